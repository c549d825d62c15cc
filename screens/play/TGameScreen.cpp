/*
 * Runs the play screen's life cycle. Load builds the screen's resources once. Start wires the
 * story and in-game menu, then StartLevel deals a hand and either plays an opening scene or starts
 * the intro animation. Logic gives each tick to the first of these that is active: hint screen,
 * story, hand-complete panel, menu, open question, intro, or play. Except when the hint screen,
 * story, panel or menu took the tick, it then advances the timed sequences (intro, outro, combo
 * banking, pearls, story item reveal). StopIntroAnim opens play, and EndHand's outro ends in
 * StopOutroAnim. ClearAll resets each hand's state before every deal.
 */
#include "screens/play/TGameScreen.h"

#include <algorithm>
#include <cstdio>
#include <iostream>

#include "cards/TCardLinks.h"
#include "cards/THUDPowerup.h"
#include "cards/THandSetup.h"
#include "cards/TLevel.h"
#include "cards/TPlayState.h"
#include "framework/Diagnostics.h"
#include "framework/Globals.h"
#include "framework/Keyboard.h"
#include "framework/TGame.h"
#include "framework/TGameImage.h"
#include "framework/TImageBank.h"
#include "framework/TProfile.h"
#include "platform/Keys.h"
#include "progression/LevelDialogs.h"
#include "progression/TDialogGoals.h"
#include "progression/TPlayer.h"
#include "progression/TProgressLinks.h"
#include "progression/TSaveData.h"
#include "progression/TStoryMode.h"
#include "screens/TScreenTable.h"
#include "screens/play/THintScreen.h"
#include "screens/play/TInGameMenu.h"
#include "screens/play/TLevelCompleteScreen.h"
#include "screens/play/TTutorial.h"
#include "toolkit/GameDialogs.h"
#include "toolkit/GameEffects.h"
#include "toolkit/GameFonts.h"
#include "toolkit/ToolkitSound.h"
#include "toolkit/ToolkitText.h"

TGameScreen::TGameScreen() {
    // The name appears in the log lines that Start and CoreStart write.
    name = "game";
}

TGameScreen::~TGameScreen() {
    // The story callbacks capture this screen, so they are dropped before the screen goes.
    ReleaseStory();
    Tutorial.Kill();
}

void TGameScreen::ReleaseStory() {
    StoryMode.Reset();
    // Also drops StoryMode's share of the skip button, which Start set to this screen's button.
    StoryMode.SkipButton.reset();
    StoryMode.OpeningSceneEnded = nullptr;
    StoryMode.ClosingSceneEnded = nullptr;
}

// --- Screen ---------------------------------------------------------------------------------

void TGameScreen::Load() {
    // The loaded flag makes later calls do nothing, so these objects survive across hands and
    // restarts.
    if (loaded) return;
    auto find = [](const std::string& key) { return ImageBank.Find(key, 1); };
    BottomPanelImage = find("BottomPanel");
    TopPanelImage = find("TopPanel");
    MultiplierPanelImage = find("MultiplierPanel");
    MultiplierGlowImage = find("MultiplierPanel5XGlow");
    MultiplierGlowOverlayImage = find("MultiplierPanel5XGlowOverlay");
    PearlImage = find("Pearl");
    ComboPanelImage = find("ComboPanel");
    UndoButtonDecoration = find("UndoDecoration");
    BellaImage = find("BellaGUIwithFan");
    PowerupsBackground = find("PowerupsBackground");
    CoinImage = find("coin");
    HUDFont = FindGameFont("GUIFont");
    TitleFont = FindGameFont("Header");
    NumberFont = FindGameFont("NumericFont");
    TipFont = FindGameFont("GUIFontSmall");
    FillPearlCoords();
    // The three powerup buttons, Cupid, Lyre and Phoenix, are made by WireGame.
    THUDPowerup::LoadAll();
    LevelComplete = std::make_unique<TLevelCompleteScreen>(*this);
    LevelComplete->Load();
    InGameMenu = std::make_unique<TInGameMenu>();
    InGameMenu->PlayScreen = this;
    // Leaving through the menu keeps the chapter in the profile, reverts the hand's stats via
    // AbandonHand, and saves the profile.
    InGameMenu->StoreHand = [this] {
        // The chapter and hand stay for a resume; what the hand had gained does not.
        AbandonHand();
        if (Player && Game->CurrentProfile) {
            Player->WriteProfile(Game->CurrentProfile.get());
            Game->CurrentProfile->Save();
        }
    };
    InGameMenu->RestartHand = [this] { RestartLevel(); };
    HintScreen = std::make_unique<THintScreen>();
    loaded = 1;
}

// --- What the hand-complete panel asks ----------------------------------------------------

std::string TGameScreen::HandBackground() const {
    return BackgroundFileName;
}

int TGameScreen::CardsLeft() const {
    return CurrentLevel ? CurrentLevel->CountTableau() : 0;
}

bool TGameScreen::ShownNewItemMessage() const {
    return shownNewItemMessage != 0;
}

void TGameScreen::SetShowStoryOnHand1(int show) {
    showStoryOnHand1 = show;
}

// When this scene ends, the ClosingSceneEnded callback set in Start sends the hand-complete panel
// on to its next screen.
void TGameScreen::StartClosingStory(int chapter) {
    LoadMusic(chapter, 1);
    StoryMode.Show(chapter, 0);
}

// The story wiring must be in place before StartLevel, which may go straight into chapter 1's
// opening scene.
void TGameScreen::Start() {
    Load();
    LoadButtons();
    Tutorial.SetImages();
    // The story plays over this screen: its skip button is ours, and its ends lead our way.
    StoryMode.Reset();
    StoryMode.SkipButton = SkipStoryButton;
    StoryMode.OpeningSceneEnded = [this] { StartIntroAnim(); };
    StoryMode.ClosingSceneEnded = [this] {
        if (LevelComplete) LevelComplete->ShowNextScreen();
    };
    TScreen::Start();
    // Escape is the screen's own: it asks about the hand rather than leaving the game.
    Game->IgnoreEscapeKey = 1;
    InGameMenu->Active = 0;
    // Back from the pass-through screen: the panel that led here is done.
    if (LevelComplete && LevelComplete->Active) LevelComplete->Hide();
    Say("Screen started: " + name);
    StartLevel();
    Game->FadeIn();
}

// StopInit is read before the base call. A first start returns right away; a resume restores
// Escape handling, the mouse and the fade without dealing again.
void TGameScreen::CoreStart() {
    bool resumed = StopInit != 0;
    TScreen::CoreStart();
    if (!resumed) return;
    ResetStops();
    Game->IgnoreEscapeKey = 1;
    Game->Mouse.On();
    Say("Screen resumed: " + name);
    Game->FadeIn();
}

bool TGameScreen::MenuOpen() const {
    // The menu's open quit question counts too, so the game stays paused while it is being
    // answered.
    return InGameMenu && (InGameMenu->Active || InGameMenu->question.Open());
}

void TGameScreen::Kill() {
    // ClearAll runs first so that effects and questions go before the buttons and menus they may
    // refer to.
    ClearAll();
    ReleaseStory();
    UndoButton.reset();
    EndComboButton.reset();
    EndHandButton.reset();
    SkipStoryButton.reset();
    MenuButton.reset();
    GoalsButton.reset();
    question.Kill();
    if (InGameMenu) InGameMenu->Kill();
    if (HintScreen) HintScreen->Kill();
    Tutorial.Kill();
    toolTip.reset();
    RestorePointer();
    TScreen::Kill();
}

int TGameScreen::SetEscDestination() {
    if (LevelComplete && LevelComplete->Active) return LevelComplete->SetEscDestination();
    // Only reached while a fade runs: the map, when there is one.
    if (auto* map = Screens().Find(ScreenId::Map)) {
        Game->DestinationTScreen = map;
        return 0;
    }
    // With no map screen, the base class chooses where Escape leads.
    return TScreen::SetEscDestination();
}

void TGameScreen::AbandonHand() {
    // The chapter is always recorded. The stats revert only when the panel is not showing, so a
    // finished hand keeps its results.
    if (Player && Game->CurrentProfile) Game->CurrentProfile->CurrentLevel = Player->Level;
    if (LevelComplete && LevelComplete->Active) return;
    if (SaveData) SaveData->RevertChapterStats(SaveData->hand);
}

// --- What the cards and the progress call ------------------------------------------------

void TGameScreen::FlushMouse() {
    Game->Mouse.ClearMouseHit();
}

void TGameScreen::ClickEndCombo() {
    // Uses the same test as the button, and also refuses while pearls are still being banked.
    if (EndComboActive() && !Banking()) StartEndComboAnim();
}

void TGameScreen::StartEffect(TCardEffect effect, const TCard& card) {
    StartCardEffect(static_cast<int>(effect), card);
}

void TGameScreen::SetKeyPointer(bool key) {
    // The key cursor is passed with -1 where a powerup kind would go.
    if (key)
        SetPointerImage(ImageBank.Find("KeyCursor", 1), -1, 0);
    else
        RestorePointer();
}

void TGameScreen::UnblockInput() {
    // Clears all three input locks that undo, banking and the story reveal set.
    PlayState.BlockStockInput = 0;
    PlayState.BlockTableauInput = 0;
    BlockInput = 0;
}

void TGameScreen::SetPowerupPointer(const std::string& cursorImage, TPowerupKind kind) {
    SetPointerImage(ImageBank.Find(cursorImage, 1), static_cast<int>(kind), 0);
}

// Only the name and volume are used; the last two arguments are ignored.
void TGameScreen::PlaySound(const std::string& name, float volume, float, float) {
    // Positioned sounds that many cards share go through the tick's triggers instead.
    PlayToolkitSound(name, volume);
}

void TGameScreen::GoalCompleted(int goalIndex) {
    // Only one goals dialog is open at a time. A goal completed while it is open is not queued.
    if (question.Has("goals")) return;
    question.Ask("goals", OpenGoalsDialog(goalIndex));
    Say("Goals: shown");
}

// --- The hand -------------------------------------------------------------------------------

void TGameScreen::StartLevel() {
    // Chapter and hand are clamped and written back, so the saved values stay in range. For
    // example, Level 0 becomes 1, and hand 9 in a 6-hand chapter becomes 6.
    if (!Player || !SaveData) return;
    chapter = std::clamp(Player->Level, 1, MAX_CHAPTERS);
    Player->Level = chapter;
    int hands = handsPerChapter[static_cast<size_t>(chapter - 1)];
    hand = std::clamp(SaveData->hand, 1, hands);
    SaveData->hand = hand;

    // Everything left from the last hand is cleared before the new deal.
    ClearAll();
    PlayState.ResetState();
    if (!CurrentLevel) CurrentLevel = std::make_shared<TLevel>();
    CurrentLevel->SetGlobals();
    THandSetup::Deal(*CurrentLevel, chapter, hand);

    SaveData->CreateGoals();
    // Chapter stats are wiped only at a chapter's first hand. The backup is taken last, after the
    // hand's clears.
    if (hand == 1) SaveData->ClearChapterStats(1);
    SaveData->ClearHandStats();
    SaveData->BackupChapterStats();
    Player->InitNewLevelStats();

    bool storyMessage = LevelDialogs::HasDialog(chapter, hand, LevelDialogInfo::PRE_LEVEL);
    // The intro gets 200 ms more when a story message or the goals will be offered during it.
    int longer = (storyMessage || (hand == 1 && chapter >= 2)) ? 200 : 0;
    introAnimLength = INTRO_LENGTH + longer;
    introAnimPhase2Start = INTRO_PHASE2 + longer;
    Game->FixedRateLogic.Init();
    RestorePointer();
    ResetButtons();
    THUDPowerup::ResetAll();
    ResetComboPanel();
    if (chapter == 7 && hand == 1) ProgressLinks.Achievements->UnlockAchievement("VisitLondon");
    LoadBackground();
    LoadMusic(chapter, 1);
    ticksInHand = 0;
    goalsOfferedThisHand = 0;
    ShownStartMessage = 0;
    newItemChecked = 0;
    // This flag is reset only at a chapter's first hand, so ShownNewItemMessage stays true for the
    // chapter's later hands.
    if (hand == 1) shownNewItemMessage = 0;
    Say("Hand started: " + std::to_string(chapter) + "-" + std::to_string(hand));
    // Cards are hidden during the scene. OpeningSceneEnded then calls StartIntroAnim.
    if (hand == 1 && showStoryOnHand1 && StoryMode.HasScene(chapter, 1)) {
        // The cards fly in after the scene.
        for (const auto& c : CurrentLevel->cardList->cards) c->visible = 0;
        StoryMode.Show(chapter, 1);
        return;
    }
    StartIntroAnim();
}

void TGameScreen::RestartLevel() {
    // The same layout with a new shuffle; the chapter's counters go back to the hand's start.
    if (SaveData) SaveData->RevertChapterStats(hand);
    Say("Hand restarted");
    StartLevel();
}

void TGameScreen::JumpToChapter(int c) {
    if (!Player || !SaveData) return;
    // Jumping ahead also unlocks the target chapter.
    Player->Level = std::clamp(c, 1, MAX_CHAPTERS);
    if (Player->Level > Player->Unlocked) Player->Unlocked = Player->Level;
    SaveData->hand = 1;
    StartLevel();
}

void TGameScreen::JumpToHand(int h) {
    if (!SaveData) return;
    // No range check is done here; StartLevel clamps h.
    SaveData->hand = h;
    StartLevel();
}

bool TGameScreen::IntroRunning() const {
    return PlayState.introAnimInProgress != 0;
}

bool TGameScreen::OutroRunning() const {
    return PlayState.outroAnimInProgress != 0;
}

bool TGameScreen::StartHintScreen() {
    // Returns false when the hand has no hint, tips are off, there is no profile, the hint was
    // already seen, or Show refuses it. The hint is marked seen only after it is shown. For
    // example, hint 3 uses slot PROFILE_HINT_BASE + 3.
    int hint = THintScreen::HintForHand(chapter, hand);
    auto profile = Game->CurrentProfile;
    if (!hint || !HintScreen || !SaveData || !SaveData->showTips || !profile) return false;
    int mark = THintScreen::PROFILE_HINT_BASE + hint;
    if (profile->HintsShown[static_cast<size_t>(mark)] == 1) return false;
    if (!HintScreen->Show(hint, 1)) return false;
    profile->ShowHint(mark, 0);
    return true;
}

void TGameScreen::StartIntroAnim() {
    // Something new in this hand: its scroll first, while the deal waits.
    StartHintScreen();
    PlayState.introAnimInProgress = 1;
    introStage = INTRO_FLYING_ON;
    IntroAnim.Init(introAnimLength);
    IntroAnim.Reset();
    CurrentLevel->FlyOnCards();
    // The dealt count is kept for ManageNewItemMessage's halfway test.
    dealtTableau = CurrentLevel->CountTableau();
    EffectHandStart();
}

// The intro moves through four stages. It leaves flying-on once no flown card still moves. It
// waits the flip time plus 50 ms. Then it offers the story message and goals once 1150 ms or less
// remain on IntroAnim's countdown. It stops when IntroAnim ends with the flips already waited.
void TGameScreen::ManageIntroAnim() {
    if (!IntroRunning()) return;
    IntroAnim.Manage();
    bool flying = false;
    for (const auto& f : CurrentLevel->flyingCards)
        if (f->moving) flying = true;
    if (introStage == INTRO_FLYING_ON && !flying) {
        CurrentLevel->EndFlyOnCards();
        CurrentLevel->cardList->FadeInStoryItem();
        CurrentLevel->cardList->FlipUpRandomCards();
        WaitForFlipAnim.Init(TCard::FLIP_ANIM_LENGTH + 50);
        WaitForFlipAnim.Reset();
        introStage = INTRO_CARDS_SHOWN;
    }
    if (introStage == INTRO_CARDS_SHOWN) {
        WaitForFlipAnim.Manage();
        if (!WaitForFlipAnim.Active) {
            CurrentLevel->cardList->RemoveRandomCards();
            introStage = INTRO_FLIPS_WAITED;
        }
    }
    if (introStage == INTRO_FLIPS_WAITED && IntroAnim.Counter <= Game->CalcAnimLength(1150)) {
        introStage = INTRO_MESSAGE_OFFERED;
        if (!ShownStartMessage) {
            if (auto message = LevelDialogs::GetPreLevelDialog(chapter, hand)) {
                ShownStartMessage = 1;
                AskMessage(message);
                Say("Story message before the hand");
            }
        }
        if (hand == 1 && chapter >= 2 && !goalsOfferedThisHand) {
            goalsOfferedThisHand = 1;
            OpenGoals();
        }
    }
    // If IntroAnim ended before the offer stage, StopIntroAnim offers the goals instead.
    if (!IntroAnim.Active && introStage >= INTRO_FLIPS_WAITED) StopIntroAnim();
}

void TGameScreen::StopIntroAnim() {
    PlayState.introAnimInProgress = 0;
    IntroAnim.Stop();
    if (introStage < INTRO_MESSAGE_OFFERED && hand == 1 && chapter >= 2 && !goalsOfferedThisHand) {
        goalsOfferedThisHand = 1;
        OpenGoals();
    }
    CurrentLevel->cardList->SetStockCardsOffsetY(0);
    CurrentLevel->cardList->SetFoundationCardsOffsetY(0);
    CurrentLevel->cardList->SetWildcardsOffsetX(0);
    // Once, in chapter 2's second hand: plain faces may read more easily.
    auto profile = Game->CurrentProfile;
    if (chapter == 2 && hand == 2 && profile && SaveData && !SaveData->plainCards &&
        profile->ShowHint(PLAIN_CARDS_HINT, 0)) {
        question.Ask("plaincards", CreateTryPlainCardsDialog(), [](int answer, TDialog&) {
            if (answer != 1 || !SaveData) return;
            SaveData->plainCards = 1;
            CurrentLevel->cardList->UpdateImages();
            Say("Plain cards chosen");
        });
        Say("Plain cards offered");
    }
    Tutorial.ShowLevelStartTip();
    // "Go": the hand is the player's.
    if (auto go = ImageBank.Find("Go", 1)) {
        // The "Go" effect shows for 450 ms, then fades over 350 ms.
        auto p = TopEffects.AddNew(512, 330, go);
        p->NoOutOfBounds = 1;
        auto show = p->AddPhase(450);
        show->Alpha = 1;
        auto fade = p->AddPhase(350);
        fade->Alpha = 1;
        fade->FadeMS = 350;
        p->KillOnFade = 0;
        p->StartPhases();
    }
    CurrentLevel->CheckLevelEnd();
}

int TGameScreen::StarsForCardsLeft(int left) const {
    // 0 or fewer cards left gives 3 stars, 1 gives 2, 2 gives 1, and 3 or more gives 0.
    return left <= 0 ? 3 : left == 1 ? 2 : left == 2 ? 1 : 0;
}

void TGameScreen::EndHand() {
    CardLinks.Tips->FadeTips();
    // When the outro is refused (intro running, outro running, or already started), the pointer
    // and reveal are left as they are.
    if (!StartOutroAnim()) return;
    RestorePointer();
    CurrentLevel->cardList->RevealOff();
}

int TGameScreen::StartOutroAnim() {
    if (IntroRunning() || OutroRunning() || outroStarted) return 0;
    outroStarted = 1;
    // A combo still running is banked before the hand is scored.
    if (EndComboActive() && !Banking()) StartEndComboAnim();
    PlayState.outroAnimInProgress = 1;
    // The jump key's hand counts as cleared.
    int left = JumpToLevelEndUsed ? 0 : CurrentLevel->CountTableau();
    // 0 or 1 cards left gives 2800 ms, 2 gives 2550 ms, and more gives 2000 ms. The J key's 0 also
    // earns 3 stars.
    wellDoneLength = left <= 1 ? 2800 : left == 2 ? 2550 : 2000;
    WellDoneAnim.Init(wellDoneLength);
    WellDoneAnim.Reset();
    // OutroAnim is prepared but left inactive at 0. ManageOutroAnim starts it once the rating is
    // done and the banking has finished.
    OutroAnim.Init(500);
    OutroAnim.Counter = 0;
    OutroAnim.Active = 0;
    Game->MusicFadeOutSet(250);
    CurrentLevel->FadeOutCards();
    if (MenuButton) MenuButton->Active = 0;
    if (GoalsButton) GoalsButton->Active = 0;
    HideEndHandButton();
    EffectHandEndStars(TopEffects, StarsForCardsLeft(left), 512, 330);
    Say("Hand ended: " + std::to_string(chapter) + "-" + std::to_string(hand) + " cards left " +
        std::to_string(left) + " gold " + std::to_string(Player ? Player->levelGoldCollected : 0));
    return 1;
}

void TGameScreen::ManageOutroAnim() {
    if (!OutroRunning()) return;
    if (WellDoneAnim.Active) {
        WellDoneAnim.Manage();
        return;
    }
    // The panels slide away once the rating has been shown and the combo banked.
    if (Banking()) return;
    // The first tick after the rating and the banking starts OutroAnim. Following ticks run it
    // until it stops.
    if (!OutroAnim.Active && OutroAnim.Counter <= 0 && !OutroAnim.Finished) {
        OutroAnim.Reset();
        return;
    }
    OutroAnim.Manage();
    if (!OutroAnim.Active) StopOutroAnim();
}

void TGameScreen::StopOutroAnim() {
    PlayState.outroAnimInProgress = 0;
    outroStarted = 0;
    // Clearing Finished lets the next hand's outro start again.
    OutroAnim.Finished = 0;
    if (Player) Player->ClearCombo();
    // A HandFinished callback, when set, takes the place of the hand-complete panel.
    if (HandFinished) {
        HandFinished();
        return;
    }
    // The panel scores the hand, saves the progress and leads on.
    LevelComplete->JumpToLevelEndUsed = JumpToLevelEndUsed;
    LevelComplete->Show();
    Say("Hand complete panel shown");
}

// 0 means the panels are off screen and 1 means they are in place. During the intro the ratio is
// the time elapsed over the phase-2 start. For example, 250 ms into a 1000 ms phase gives 0.25.
// During the outro it follows OutroAnim.Counter over its length. Between the rating and the slide,
// it is 0.
float TGameScreen::GetIntroOutroRatio() const {
    // A story scene plays on the bare table: the panels wait below and above the screen.
    if (StoryMode.enabled) return 0;
    if (IntroRunning()) {
        float len = Game->CalcAnimLength(static_cast<float>(introAnimPhase2Start));
        float done = Game->CalcAnimLength(static_cast<float>(introAnimLength)) - IntroAnim.Counter;
        return std::clamp(done / std::max(1.0f, len), 0.0f, 1.0f);
    }
    if (OutroRunning() && !WellDoneAnim.Active && OutroAnim.Active)
        return std::clamp(OutroAnim.Counter / std::max(1.0f, OutroAnim.Length[0]), 0.0f, 1.0f);
    if (OutroRunning() && !WellDoneAnim.Active && !OutroAnim.Active) return 0;
    return 1;
}

float TGameScreen::GetTopHUDY() const {
    float r = GetIntroOutroRatio();
    // Smoothstep r²(3−2r) eases the top panel from y −120 to 0. At r = 0.5 it sits at −60.
    return -(1.0f - r * r * (3 - 2 * r)) * 120.0f;
}

float TGameScreen::GetBottomHUDOffsetY() const {
    float r = GetIntroOutroRatio();
    // The bottom panel eases from 200 below to 0. At r = 0.5 the offset is 100.
    return (1.0f - r * r * (3 - 2 * r)) * 200.0f;
}

// --- One logic step -------------------------------------------------------------------------

void TGameScreen::AskMessage(std::shared_ptr<TDialog> message) {
    // Every message shares the "message" key, so only one can be open at a time.
    question.Ask("message", std::move(message), [](int, TDialog&) {
        // A find announced as the last card left waits for its message to be read.
        if (CurrentLevel) CurrentLevel->CheckLevelEnd();
    });
}

// The first active owner among hint screen, story, panel, menu, open question, intro and play
// takes the tick. ticksInHand counts only ticks of play. Effects and the timed sequences then
// advance, even while a question is open or the intro runs.
void TGameScreen::Logic() {
    TScreen::Logic();
    if (!CurrentLevel || !Player) return;
    if (HintScreen && HintScreen->Active) {
        HintScreen->Manage();
        return;
    }
    if (StoryMode.enabled) {
        // A scene has the screen to itself.
        StoryMode.Manage();
        Effects.Manage();
        TopEffects.Manage();
        ProcessSoundTriggers();
        return;
    }
    if (LevelComplete && LevelComplete->Active) {
        LevelComplete->Logic();
        Effects.Manage();
        TopEffects.Manage();
        ProcessSoundTriggers();
        return;
    }
    if (MenuOpen()) {
        // Paused: the panel, its quit question and what they lead to.
        InGameMenu->Manage();
        TopEffects.Manage();
        return;
    }
    if (question.Open()) {
        question.Manage();
    } else if (IntroRunning()) {
        KeyHit(platform::keys::ESCAPE);  // not kept for after the deal
        CurrentLevel->Manage();
    } else {
        ticksInHand++;
        if (!ManageButtons()) {
            Player->Manage();
            // A click on a tip is the tip's; the cards never see it.
            Tutorial.Manage();
            // A click on a powerup button is the button's; the cards never see it.
            THUDPowerup::ManageMouseClick();
            CurrentLevel->Manage();
            THUDPowerup::UpdateAll(Delta, Game->Mouse.x, Game->Mouse.y);
            ManageToolTip();
            ManageNewItemMessage();
        }
    }
    Effects.Manage();
    TopEffects.Manage();
    // The counter keeps advancing after the panel is hidden, until the slide-out brings it back to
    // 0.
    if (showComboPanel || comboPanelCounter.Counter > 0) comboPanelCounter.Manage();
    ManageStoryItemReveal();
    ManageGoldParticles();
    ManageIntroAnim();
    ManageOutroAnim();
    ManageEndComboAnim();
    ManagePearls();
    ProcessSoundTriggers();
}

void TGameScreen::SpecificKeys() {
    // Game->Debug counts as Ctrl being held. KeyHit('K') is only checked when J was not hit. J and
    // K need a living player.
    if (MenuOpen() || StoryMode.enabled || (Player && Player->DeathCounter > 0) || Game->Fading())
        return;
    // A quick chord may press and release Ctrl within one tick: a hit counts as held.
    using namespace platform::keys;
    bool ctrl = KeyDown(CONTROL) || KeyDown(LCONTROL) || KeyDown(RCONTROL) ||
                KeyHitCounts[LCONTROL] || KeyHitCounts[RCONTROL] || Game->Debug;
    if (!ctrl) return;
    if (KeyHit('R')) {
        FlushKeyboard();
        RestartLevel();
    } else if (bool jump = KeyHit('J'); (jump || KeyHit('K')) && Player && Player->Alive) {
        // J ends the hand as if cleared, K with the cards it has left.
        JumpToLevelEndUsed = jump ? 1 : 0;
        FlushKeyboard();
        CardLinks.Tips->FadeTips();
        EndHand();
    }
}

void TGameScreen::ManageStoryItemReveal() {
    // When no reveal runs, the counter is kept at 0, so the next reveal re-arms it.
    if (!PlayState.storyItemAnimInProgress) {
        storyItemCounter = 0;
        return;
    }
    // On the first tick of a reveal the countdown is armed and input is blocked.
    if (storyItemCounter <= 0) {
        storyItemCounter = Game->CalcAnimLength(STORY_ITEM_REVEAL_LENGTH);
        BlockInput = 1;
        return;
    }
    storyItemCounter -= Delta;
    if (storyItemCounter <= 0) EndStoryItemRevealed();
}

// With a find message, the level-end check waits for that message's answer through AskMessage.
// Without one, it runs at once.
void TGameScreen::EndStoryItemRevealed() {
    storyItemCounter = 0;
    PlayState.storyItemAnimInProgress = 0;
    CardLinks.Screen->UnblockInput();
    if (auto found = LevelDialogs::GetStoryItemDialog(chapter)) {
        AskMessage(found);
        Say("Story item found: chapter " + std::to_string(chapter));
        return;
    }
    if (CurrentLevel) CurrentLevel->CheckLevelEnd();
}

void TGameScreen::ManageNewItemMessage() {
    // Runs once per hand: newItemChecked is spent even when the hand has no mid-level dialog.
    if (newItemChecked || question.Has("message") || dealtTableau <= 0 || OutroRunning()) return;
    int left = CurrentLevel->CountTableau();
    // Fires once at most half the dealt tableau is left. For example, with 28 dealt it fires at 14
    // cards left, but not at 15.
    if (left <= 0 || left * 2 > dealtTableau) return;
    // Announced between plays, never over a card in flight.
    if (CurrentLevel->CountMoving(1) > 0 || Banking() || BlockInput ||
        PlayState.storyItemAnimInProgress)
        return;
    newItemChecked = 1;
    if (auto message = LevelDialogs::GetMidLevelDialog(chapter, hand)) {
        AskMessage(message);
        shownNewItemMessage = 1;
        Say("Story: something found in the hand");
    }
}

void TGameScreen::OpenGoals() {
    if (question.Has("goals")) return;
    // -1 is passed where GoalCompleted passes a goal's index.
    question.Ask("goals", OpenGoalsDialog(-1));
    Say("Goals: shown");
}

// Also clears the jump flag, so the next hand is scored by its real cards left.
void TGameScreen::ClearCounters() {
    EndComboAnimCounter = 0;
    EndComboAnimActive = 0;
    storyItemCounter = 0;
    pearlFlights.clear();
    goldParticleDelays.clear();
    AutoHintCounter = 0;
    outroStarted = 0;
    JumpToLevelEndUsed = 0;
}

void TGameScreen::ClearAll() {
    ClearCounters();
    Tutorial.Clear();
    ClearSoundTriggers();
    Effects.Kill();
    TopEffects.Kill();
    BlockInput = 0;
    PlayState.HUDPowerupBlockInput = 0;
    showComboPanel = 0;
    question.Kill();
    if (InGameMenu) InGameMenu->Active = 0;
    if (HintScreen) HintScreen->Active = 0;
    toolTip.reset();
    // Set to -1, which matches no tip.
    lastToolTip = -1;
}
