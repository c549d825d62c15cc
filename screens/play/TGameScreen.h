#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cards/TPlayScreenLink.h"
#include "framework/TScreen.h"
#include "progression/TPlayEventsLink.h"
#include "screens/play/TPanelHost.h"
#include "toolkit/TAnimation.h"
#include "toolkit/TButton.h"
#include "toolkit/TDialogOK.h"
#include "toolkit/TDialogYesNo.h"
#include "toolkit/TLabel.h"
#include "toolkit/TParticleList.h"
#include "toolkit/TQuestion.h"
#include "toolkit/TSineCounter.h"

class TCard;
class TInGameMenu;
class THintScreen;
class TLevelCompleteScreen;
class TGameImage;
class TBitmapFont;

// The play screen: deals each hand, runs its intro, lets the player play until the tableau
// is clear or the hand is ended, runs the outro and hands over to what follows the hand.
// It owns the bottom panel's buttons, the input blocks that hold the player back while cards
// fly, the sound triggers of a logic step, the pointer and the heads-up display.
class TGameScreen : public TScreen,
                    public TPlayScreenLink,
                    public TPlayEventsLink,
                    public TPanelHost {
public:
    static constexpr int BIG_TEXT_OFFSET_X = 60;
    static constexpr int UNDO_X = 637;
    static constexpr int UNDO_Y = 629;
    static constexpr int COMBO_PANEL_SLIDE_RANGE = 53;
    static constexpr int COMBO_PANEL_Y = 535;
    static constexpr int MULTIPLIER_X = 183;
    static constexpr int MULTIPLIER_Y = 45;
    static constexpr int GaugeX = 42;
    static constexpr int GaugeY = 466;
    static constexpr int MAX_PEARLS = 30;
    static constexpr int INTRO_LENGTH = 2000;
    static constexpr int INTRO_PHASE2 = 1000;
    static constexpr int STORY_ITEM_REVEAL_LENGTH = 1600;
    static constexpr int END_COMBO_ANIM_LENGTH = 500;
    static constexpr int PEARL_GAP_MS = 100;
    static constexpr int PEARL_FLIGHT_MS = 350;

    struct Point {
        float x = 0, y = 0;
    };

    TGameScreen();
    ~TGameScreen() override;

    // --- Scene
    std::string BackgroundFileName;
    // --- Input
    int BlockInput = 0;
    // --- Presentation state
    // The hand was ended by the jump key: it counts as perfect.
    int JumpToLevelEndUsed = 0;
    int showComboPanel = 0;
    int showStoryOnHand1 = 1;
    float AutoHintCounter = 0;
    TSineCounter comboPanelCounter;
    int introAnimLength = INTRO_LENGTH;
    int introAnimPhase2Start = INTRO_PHASE2;
    int wellDoneLength = 2000;
    float EndComboAnimCounter = 0;
    int EndComboAnimActive = 0;
    // --- Buttons
    std::shared_ptr<TButton> UndoButton, EndComboButton, EndHandButton, SkipStoryButton;
    std::shared_ptr<TButton> MenuButton, GoalsButton;
    // --- Animations
    TAnimation IntroAnim, WaitForFlipAnim, OutroAnim, WellDoneAnim;
    // --- Messages
    int ShownStartMessage = 0, shownNewItemMessage = 0;
    // The questions over the hand, in turn: a word of the story or a tip ("message"), the
    // chapter's goals ("goals"), the offer of plain cards ("plaincards").
    TQuestion question;
    // The pause panel, opened by "Menu" or Escape during play.
    std::unique_ptr<TInGameMenu> InGameMenu;
    // The scroll that explains something new as its first hand begins.
    std::unique_ptr<THintScreen> HintScreen;
    // Offered once, in chapter 2's second hand.
    TDialogOK* MessageDialog() const { return question.Asking<TDialogOK>("message"); }
    TDialog* GoalsDialog() const { return question.Asking<TDialog>("goals"); }
    TDialogYesNo* plainCardsDialog() const { return question.Asking<TDialogYesNo>("plaincards"); }
    // Profile hint numbers of the once-only offers.
    static constexpr int PLAIN_CARDS_HINT = 83;
    std::shared_ptr<TLabel> toolTip;
    int lastToolTip = -1;
    // --- Pointer
    int PointerPowerupType = -1;
    // --- Panel images
    std::shared_ptr<TGameImage> BottomPanelImage, TopPanelImage, MultiplierPanelImage,
        MultiplierGlowImage, MultiplierGlowOverlayImage, PearlImage, ComboPanelImage,
        UndoButtonDecoration, BellaImage, PowerupsBackground, CoinImage;
    std::shared_ptr<TBitmapFont> HUDFont, TitleFont, NumberFont, TipFont;
    // --- Gauge
    std::array<Point, MAX_PEARLS> PearlCoords{};
    // --- Sound triggers of this step (besides the cards' own)
    int TriggerGoldCoin = 0;
    float TriggerGoldCoinPan = 0;
    float TriggerCardLandCounter = 0;
    // --- Effects: under the HUD (cards) and over it (coins, pearls)
    TParticleList Effects;
    TParticleList TopEffects;

    // The hand-complete panel, shown over the play screen when a hand's outro ends.
    std::unique_ptr<TLevelCompleteScreen> LevelComplete;
    // Replaces the panel as what follows a hand (tests that only play).
    std::function<void()> HandFinished;
    // Reports what the screen did, one line each ("Hand started: 1-1", "Hand ended: ...").

    // --- TScreen
    void Load() override;
    void Start() override;
    // Back from the options or instructions opened from the in-game menu: the hand goes on.
    void CoreStart() override;
    void Kill() override;
    void Logic() override;
    void Draw() override;
    void SpecificKeys() override;
    int SetEscDestination() override;

    // --- What the hand-complete panel asks
    std::string HandBackground() const override;
    int CardsLeft() const override;
    bool ShownNewItemMessage() const override;
    void SetShowStoryOnHand1(int show) override;
    void StartClosingStory(int chapter) override;

    // --- The hand
    void StartLevel();
    void RestartLevel();
    void EndHand() override;
    // The program ends during a hand: the profile keeps the player's chapter but, unless the
    // hand-complete panel shows, none of the abandoned hand's gains (its gold, best combo,
    // multiplier stage or story item would count again when it is replayed).
    void AbandonHand();
    void JumpToChapter(int chapter);
    void JumpToHand(int hand);
    void StartIntroAnim();
    // The hand's hint scroll, once per profile and only with tips on; true when shown.
    bool StartHintScreen();
    void ManageIntroAnim();
    void StopIntroAnim();
    int StartOutroAnim();
    void ManageOutroAnim();
    void StopOutroAnim();
    bool IntroRunning() const;
    bool OutroRunning() const;
    float GetIntroOutroRatio() const;

    // --- Buttons and undo
    int ManageButtons();
    void ResetButtons();
    void SetUndoButtonCaption() override;
    void SetUndoButtonState(int enabled);
    void ShowEndHandButton();
    void HideEndHandButton();
    void UndoClicked();
    void StartUndo();

    // --- Combo and multiplier
    void StartCombo() override;
    void HideComboPanel() override;
    void ResetComboPanel();
    void StartEndComboAnim();
    void ManageEndComboAnim();
    void StopEndComboAnim();
    void StopEndComboAnimPart2();
    bool EndComboActive() const;
    bool Banking() const { return EndComboAnimActive || !pearlFlights.empty(); }

    // --- Pointer, effects, sounds
    void SetPointerImage(const std::shared_ptr<TGameImage>& image, int powerup, int animated);
    void RestorePointer();
    void StartCardEffect(int effect, const TCard& card);
    void ManageGoldParticles();
    void ProcessSoundTriggers();
    void ClearSoundTriggers();
    void ClearCounters();
    void ClearAll();
    void EndStoryItemRevealed();
    // The story's find of this hand, once half its tableau is cleared.
    void ManageNewItemMessage();
    void OpenGoals();
    int ManageToolTip();

    // --- Drawing
    void LoadBackground();
    void LoadMusic(int chapter, int play);
    void DrawHUD();
    void DrawHUDTopLayer();
    void DrawPearls(float offsetY);
    void DrawStatusText();
    void FillPearlCoords();
    float GetTopHUDY() const;
    float GetBottomHUDOffsetY() const;

    // --- What the cards and the progress call on the screen (wired in WireGame)
    void FlushMouse() override;
    bool EndComboButtonActive() const override { return EndComboActive(); }
    void ClickEndCombo() override;
    void StartEffect(TCardEffect effect, const TCard& card) override;
    void SetKeyPointer(bool key) override;
    void UnblockInput() override;
    void SetPowerupPointer(const std::string& cursorImage, TPowerupKind kind) override;
    void ClearPowerupPointer() override { RestorePointer(); }
    void DisableUndo() override { SetUndoButtonState(0); }
    void PlaySound(const std::string& name, float volume, float pan, float rate) override;
    // Announced at once with the goals dialog, unless the list is open.
    void GoalCompleted(int goalIndex) override;

    // The stage the multiplier panel shows (the banked stage, or one in progress).
    int ShownStage() const;
    // The gold counter: collected gold whose coins have landed.
    int ShownGold() const;
    int Chapter() const { return chapter; }
    int Hand() const { return hand; }
    // Ticks since the hand's play began (for tests and the log).
    int ticksInHand = 0;

private:
    struct PearlFlight {
        int stage = 0;
        float delay = 0;
        float t = 0;
        int landed = 0;
    };
    void LoadButtons();
    // A button from its picture, its "MO" and "_down" pictures, glowing on hover.
    static std::shared_ptr<TButton> MakeButton(const std::string& image, float x, float y,
                                               int useMenuPath, int downMs, float glow);
    // A word of the story or a tip over the hand; once read, a hand whose last card it
    // announced ends.
    void AskMessage(std::shared_ptr<TDialog> message);
    bool MenuOpen() const;
    // The story mode lets go of this screen's button and hooks.
    void ReleaseStory();
    void ManageStoryItemReveal();
    void ManagePearls();
    void PlaceEndComboButton();
    int StarsForCardsLeft(int left) const;
    void DrawButtons();

    int chapter = 1;
    int hand = 1;
    enum IntroStage {
        INTRO_FLYING_ON = 0,
        INTRO_CARDS_SHOWN = 1,
        INTRO_FLIPS_WAITED = 2,
        INTRO_MESSAGE_OFFERED = 3
    };
    IntroStage introStage = INTRO_FLYING_ON;
    int outroStarted = 0;
    int goalsOfferedThisHand = 0;
    int dealtTableau = 0;
    int newItemChecked = 0;
    int comboTipShown = 0;
    float storyItemCounter = 0;
    std::vector<PearlFlight> pearlFlights;
    std::vector<float> goldParticleDelays;
    int loaded = 0;
    int musicChapter = 0;
};
