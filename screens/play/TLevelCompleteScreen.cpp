/*
 * Shows the end-of-hand panel: Show saves the Escape setting and calls Start, which rates the hand
 * from the cards left, credits the chapter's gold, builds the stat strings, goal labels and grid,
 * and unrolls the panel. Each Logic step then runs one of two phases: the tally, where the unroll
 * ending saves the profile and shows OK and Retry, and OK or Retry rolls the panel up; and, after
 * the first hand of a chapter, a wallpaper step. Close applies any chapter reset or hand revert
 * before choosing the closing story, the map or the next hand, while ShowNextScreen picks the
 * game-finished screen, the shop or the map. Draw slides everything by GetTopY and also advances
 * the wallpaper step's busy counter.
 */
#include "screens/play/TLevelCompleteScreen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "framework/Diagnostics.h"
#include "framework/Globals.h"
#include "framework/Keyboard.h"
#include "framework/TGame.h"
#include "framework/TGameImage.h"
#include "framework/TImageBank.h"
#include "framework/TRandom.h"
#include "platform/Pixmap.h"
#include "platform/Wallpaper.h"
#include "progression/LevelDialogs.h"
#include "progression/ShopItem.h"
#include "progression/TGoalsDisplay.h"
#include "progression/TPlayer.h"
#include "progression/TProgressLinks.h"
#include "progression/TSaveData.h"
#include "screens/TScreenTable.h"
#include "screens/mapshop/TShopScreen.h"
#include "toolkit/GameDialogs.h"
#include "toolkit/GameEffects.h"
#include "toolkit/GameFonts.h"
#include "toolkit/TBitmapFont.h"
#include "toolkit/TLabel.h"
#include "toolkit/ToolkitSound.h"
#include "toolkit/ToolkitText.h"

// Set by SaveProfile when the last chapter has been passed and cleared again by a reset or revert;
// ShowNextScreen and SetEscDestination read it to send the player to the game-finished screen.
int gameFinished = 0;

namespace {

// Ink on the panel's cream paper.
const TColor INK{70, 34, 28};
const TColor GREY{128, 128, 128};
const TColor ROSE_INK{150, 52, 70};

constexpr float PANEL_SCALE_Y = 1.1f;
constexpr float PANEL_TOP = 18;
constexpr float HEADER_Y = 104;
// The grid: a label column, then one column per hand; three rows.
constexpr int GRID_LABEL_W = 120, GRID_COLUMN_W = 50, GRID_EDGE_W = 10, GRID_ROW_H = 33;
// The grid image is GRID_FULL_W wide; its last GRID_EDGE_W pixels are the closing edge drawn after
// however many columns a chapter has.
constexpr int GRID_FULL_W = 620, GRID_H = 100;
// Labels wider than this push the label/value split to the right; see CalcStatOffsetX.
constexpr float STAT_LABEL_MAX_W = 184;
constexpr int WALLPAPER_BOTTOM_Y = 102;

// The grid up to its closing edge: the label column and the hands' columns.
int GridBodyWidth(int hands) {
    // Capped so the body never overlaps the edge piece: 5 hands give min(120 + 250, 610) = 370,
    // while 10 hands would give 620 and are held at 610.
    return std::min(GRID_LABEL_W + GRID_COLUMN_W * hands, GRID_FULL_W - GRID_EDGE_W);
}

std::shared_ptr<TButton> MakeButton(const std::string& image, const std::string& captionKey,
                                    float centreX, float centreY) {
    auto b = TButton::CreateSpecial(image, image + "MO", "ButtonMO", "buttonclick", 0, 0, 1);
    b->LoadMouseClick(image + "_down", 350);
    b->SetFixedGlowOnMO(0.2f, 0.005f, 0);
    b->SetupCaption(ToolkitText(captionKey), 1, TColor::Create(62, 16, 0), nullptr,
                    FindGameFont("Button"), TColor::Create(82, 36, 20));
    b->Caption->AutoScale(96);
    b->SetupCaptionDown(TColor::Create(42, 0, 0), 1.0f, 2, 2);
    // The centre arguments are turned into a top-left position from the button's half sizes.
    b->MoveTo(centreX - b->w2, centreY - b->h2);
    return b;
}

float Ease(float ratio) {
    // Same quarter-sine easing as the pause menu: 0 maps to 0, 1 to 1, and 0.5 to about 0.71.
    return std::sin(std::clamp(ratio, 0.0f, 1.0f) * 1.5707963f);
}

}  // namespace

// --- Rating and gold ---------------------------------------------------------------------

TLevelCompleteScreen::Rating TLevelCompleteScreen::RateHand(int left) {
    // Zero cards left, or fewer, is a perfect three-star hand; each remaining card costs a star,
    // and three or more left earn nothing.
    if (left <= 0) return {3, 1, 500};
    if (left == 1) return {2, 0, 250};
    if (left == 2) return {1, 0, 100};
    return {0, 0, 0};
}

int TLevelCompleteScreen::BonusForStars(int stars) {
    switch (stars) {
        case 3:
            return 500;
        case 2:
            return 250;
        case 1:
            return 100;
        default:
            return 0;
    }
}

int TLevelCompleteScreen::MultiplierGold(float multiplier, int gold) {
    // The stages are whole tenths; reading them back as such keeps float noise out of the
    // rounding (1.3f is a hair under 1.3).
    double m = std::round(static_cast<double>(multiplier) * 10.0) / 10.0;
    // The rounded multiplier matters at halves: 1.3f on 5 gold gives 0.3 x 5 = 1.5, which rounds
    // to 2, but the raw float gives 1.4999998 and would round to 1. A multiplier of 1.0 gives no
    // extra gold.
    return static_cast<int>(std::floor((m - 1.0) * gold + 0.5));
}

// --- Life cycle --------------------------------------------------------------------------

TLevelCompleteScreen::TLevelCompleteScreen(TPanelHost& owner) : host(owner) {
    name = "levelcomplete";
}

void TLevelCompleteScreen::Load() {
    allowWallpaper = 1;
    // Cleared on each load; a jump straight to the level end that sets it makes Start count zero
    // cards left.
    JumpToLevelEndUsed = 0;
    Active = HIDDEN;
    LabelFont = FindGameFont("LevelEndFont");
    StatFont = FindGameFont("LevelEndFont");
    panelImage = TGameImage::Create(Game->ImagePath + "LevelEndScreen/LevelEndPanel.png", -1, 1);
    // Kept apart from the bank's copy: drawn in pieces from its corner.
    gridImage = TGameImage::Create(Game->ImagePath + "LevelEndScreen/LevelEndGrid.png", -1, 0);
    glow.Init(0, 360, 2.0f, 0);
    Unroll.Init(TRANSITION_LENGTH, 1, 1);
    // Initialised but idle until Start runs it.
    Unroll.Active = 0;
    gap = 30;
    lines = 3;
    h = lines * 30;
    colgap = 25;
}

void TLevelCompleteScreen::Kill() {
    question.Kill();
    OKButton.reset();
    RetryButton.reset();
    WallpaperButton.reset();
    ContinueButton.reset();
    Sparkles.Kill();
    Unroll.Clear();
    headerLabel.reset();
    goalsDisplay.reset();
    panelImage.reset();
    gridImage.reset();
    // The saved Escape setting is only put back if the panel was showing, since only Show saved
    // it.
    if (Active) RestoreEscapeKey();
    Active = HIDDEN;
}

void TLevelCompleteScreen::Show() {
    Active = TALLY;
    buttonsShown = false;
    // Buttons from a previous showing are dropped; the tally's are made only when the unroll ends.
    OKButton.reset();
    RetryButton.reset();
    WallpaperButton.reset();
    ContinueButton.reset();
    // The panel reads Escape itself: it stands for "OK" on the tally.
    oldIgnoreEscapeKey = Game->IgnoreEscapeKey;
    Game->IgnoreEscapeKey = 1;
    Game->FlushKeysAndMouse();
    // Restarting the fixed-rate clock keeps the logic from catching up on the time spent building
    // the panel.
    Game->FixedRateLogic.Init();
    PlayToolkitSound(ActivateSound);
    Start();
}

void TLevelCompleteScreen::Hide() {
    if (Active) RestoreEscapeKey();
    Active = HIDDEN;
    Game->FlushKeysAndMouse();
}

void TLevelCompleteScreen::RestoreEscapeKey() {
    Game->IgnoreEscapeKey = oldIgnoreEscapeKey;
}

void TLevelCompleteScreen::Start() {
    Game->MusicLoad("levelend.ogg", 1);
    Game->MusicPlay(0, 0, 0);

    // The flags and goal index are cleared before the calculations, because CalcStars and CalcGold
    // record the first newly met goal only while the index is -1.
    resetChapterFlag = revertChapterStatsFlag = 0;
    completedGoalIndex = -1;
    ShowedLevelEndMessage = 0;
    ShowShopMessage = 0;
    SetWallpaperCounter = 0;
    MessageLevel = Player->Level;
    MessageHand = SaveData->hand;
    Chapter = MessageLevel;
    SubLevel = MessageHand;
    // A jump to the level end counts as no cards left, which rates the hand perfect.
    cardsLeft = JumpToLevelEndUsed ? 0 : host.CardsLeft();

    // Order matters: CalcGold reads the star entry CalcStars just wrote, and GetStatStrings reads
    // the gold totals CalcGold computed.
    CalcStars();
    CalcGold();
    GetStatStrings();
    InitGoalsDisplay();
    Player->UpdateLevelEndData();

    SetupColumns();
    Unroll.Init(TRANSITION_LENGTH, 1, 1);
    Unroll.Start();
    SetMenuY();
    MakeSnowFlakes();
    Say("Level complete", "hand " + std::to_string(MessageHand) + " of chapter " +
                              std::to_string(MessageLevel) + ": " + std::to_string(cardsLeft) +
                              " cards left, " + std::to_string(HandGoldTotal) + " gold");
}

void TLevelCompleteScreen::CalcStars() {
    Rating r = RateHand(cardsLeft);
    // The hand number is held to 1..CHAPTER_HANDS and made 0-based, so an out-of-range hand writes
    // to the first or last entry.
    size_t i = static_cast<size_t>(std::clamp(MessageHand, 1, TSaveData::CHAPTER_HANDS) - 1);
    // A goal met by this change, and not before it, is the one the panel announces.
    auto test = [&](int goal, const std::function<void()>& change) {
        bool before = SaveData->GoalComplete(goal);
        change();
        // A negative goal index means no such goal and is ignored; a goal already met before the
        // change is not announced again.
        if (goal >= 0 && !before && SaveData->GoalComplete(goal) && completedGoalIndex == -1)
            completedGoalIndex = goal;
    };
    if (r.perfect)
        test(SaveData->GetPerfectsGoalIndex(), [&] { SaveData->chapterPerfects[i] = 1; });
    // No stars leaves the entry as the chapter's start or a retry left it: 0.
    test(SaveData->GetStarsGoalIndex(), [&] {
        // A positive rating replaces the entry whatever it held before.
        if (r.stars > 0) SaveData->chapterStars[i] = r.stars;
    });
}

void TLevelCompleteScreen::CalcGold() {
    size_t i = static_cast<size_t>(std::clamp(MessageHand, 1, TSaveData::CHAPTER_HANDS) - 1);
    // Example: two stars stored for the hand give 250 bonus; with 200 gold collected at a 1.5
    // multiplier the multiplier adds 100, so HandGoldTotal is 200 + 100 + 250 = 550.
    BonusGold = BonusForStars(SaveData->chapterStars[i]);
    int stage = std::clamp(Player->MultiplierStage, 0, TPlayer::MAX_MULTIPLIER_STAGE);
    float m = Player->MultiplierValues[static_cast<size_t>(stage)];
    int g = Player->levelGoldCollected;
    int multiplierGold = MultiplierGold(m, g);
    HandGoldTotal = multiplierGold + g + BonusGold;
    // The gold goal is checked around the credit so that a goal crossed by this hand's extra gold
    // is the one announced, if no star goal was announced first.
    int goal = SaveData->GetGoldGoalIndex();
    bool before = SaveData->GoalComplete(goal);
    // The collected gold went into the chapter's gold as the coins were won.
    SaveData->AddChapterGold(TSaveData::AddGold(multiplierGold, BonusGold));
    if (goal >= 0 && !before && SaveData->GoalComplete(goal) && completedGoalIndex == -1)
        completedGoalIndex = goal;
}

std::string TLevelCompleteScreen::GetStringForIDX(int i) const {
    static const char* const keys[TOTAL_STATS] = {"Gold", "Multiplier", "Bonus", "Hand Total",
                                                  "Chapter Total"};
    // Out-of-range indexes give an empty label.
    if (i < 0 || i >= TOTAL_STATS) return "";
    return ToolkitText(keys[i]);
}

// Indexes match GetStringForIDX: collected gold, multiplier, bonus, hand total, chapter total;
// anything else is empty.
std::string TLevelCompleteScreen::GetStatStringForIDX(int i) const {
    switch (i) {
        case 0:
            return std::to_string(Player->levelGoldCollected);
        case 1: {
            int stage = std::clamp(Player->MultiplierStage, 0, TPlayer::MAX_MULTIPLIER_STAGE);
            return Player->MultiplierText[static_cast<size_t>(stage)] + "  (" +
                   ToolkitText("Best Combo Lower Case") + ": " + std::to_string(Player->bestCombo) +
                   ")";
        }
        case 2:
            return std::to_string(BonusGold) + "  (" + ToolkitText("Cards Left Lower Case") + ": " +
                   std::to_string(cardsLeft) + ")";
        case 3:
            return std::to_string(HandGoldTotal);
        case 4:
            return std::to_string(SaveData->chapterGold);
        default:
            return "";
    }
}

void TLevelCompleteScreen::GetStatStrings() {
    for (int i = 0; i < TOTAL_STATS; ++i)
        statStrings[static_cast<size_t>(i)] = GetStatStringForIDX(i);
    CalcStatOffsetX();
}

void TLevelCompleteScreen::CalcStatOffsetX() {
    // Without a label font the split stays centred.
    StatOffsetX = 0;
    if (!LabelFont) return;
    double widest = 0;
    for (int i = 0; i < TOTAL_STATS; ++i)
        widest = std::max(widest, LabelFont->StringWidth(GetStringForIDX(i)));
    // Example: a widest label of 224 is 40 over the limit, giving an offset of 40 / 2 + 10 = 30
    // pixels right.
    if (widest > STAT_LABEL_MAX_W)
        StatOffsetX = static_cast<int>((widest - STAT_LABEL_MAX_W) / 2 + 10);
}

void TLevelCompleteScreen::InitGoalsDisplay() {
    goalsDisplay = std::make_shared<TGoalsDisplay>();
    goalsDisplay->InitGoalLabels(286, LabelFont, 26);
    // Every goal slot is tried; a slot with no label is skipped.
    for (int i = 0; i < TSaveData::MAX_GOALS; ++i)
        if (auto label = goalsDisplay->GetLabel(i)) label->Color = std::make_shared<TColor>(INK);
}

int TLevelCompleteScreen::HandsInChapter() const {
    // The chapter is held to 1..MAX_CHAPTERS before indexing the table, so a bad level cannot read
    // outside it.
    int chapter = std::clamp(MessageLevel, 1, MAX_CHAPTERS);
    return handsPerChapter[static_cast<size_t>(chapter - 1)];
}

bool TLevelCompleteScreen::ChapterLastHand() const {
    return MessageHand >= HandsInChapter();
}

void TLevelCompleteScreen::SetupColumns() {
    int hands = HandsInChapter();
    int width = GridBodyWidth(hands) + GRID_EDGE_W;
    // Example with 5 hands: width is 370 + 10 = 380, so the grid starts 190 left of centre, col1
    // is 60 in and the first hand column centre col2 is 145 in; colgap becomes the 50-pixel column
    // step.
    int left = VirtualWidth / 2 - width / 2;
    col1 = left + GRID_LABEL_W / 2;
    col2 = left + GRID_LABEL_W + GRID_COLUMN_W / 2;
    colgap = GRID_COLUMN_W;
    headerLabel =
        TLabel::CreateSpecial(ToolkitTextWith("Hand XX Complete", std::to_string(MessageHand)),
                              VirtualWidth / 2.0f, HEADER_Y, 1, 0, 1, FindGameFont("Header"));
    // Scaled down as needed so a long localised header fits 560 wide.
    headerLabel->AutoScale(560);
}

void TLevelCompleteScreen::SetMenuY() {
    MenuY = static_cast<float>(VirtualHeight - BUTTON_BOTTOM_Y + 26);
}

float TLevelCompleteScreen::GetTopY() const {
    // Outside the tally the panel is reported fully above the screen.
    if (Active != TALLY) return static_cast<float>(-VirtualHeight);
    // Unroll ratio 0 puts the panel a whole screen height up; ratio 1 puts it at 0, fully down.
    return -(1.0f - Ease(Unroll.GetRatio())) * static_cast<float>(VirtualHeight);
}

// --- Sparkles ----------------------------------------------------------------------------

void TLevelCompleteScreen::MakeSnowFlakes() {
    Sparkles.Kill();
    sparkleCounter = 0;
}

void TLevelCompleteScreen::MoveSnowFlakes() {
    // A light fall of sparkles over the panel while it is shown.
    if (Active == TALLY && !SlidingOut()) {
        // The counter runs down by the frame's Delta; when it reaches zero a sparkle is added and
        // the next wait of 90 to 200 is drawn.
        sparkleCounter -= Delta;
        if (sparkleCounter <= 0) {
            sparkleCounter = Game->CalcAnimLength(EffectsRandom.RndFloat(90, 200));
            // About 35% of sparkles use the large image, drawn less opaque and at a smaller scale
            // range.
            bool big = EffectsRandom.RndFloat(0, 1) < 0.35f;
            auto image = ImageBank.Find(big ? "ClausparkleFull" : "Sparkle");
            float x = VirtualWidth / 2.0f + EffectsRandom.RndFloat(-330, 330);
            // Sparkles start in the top 120 pixels of the panel, following it as it slides.
            float y = GetTopY() + PANEL_TOP + EffectsRandom.RndFloat(0, 120);
            float life = EffectsRandom.RndFloat(1800, 3200);
            auto p = Sparkles.AddNew(
                x, y, image, EffectsRandom.RndFloat(-0.08f, 0.08f),
                EffectsRandom.RndFloat(0.25f, 0.6f), 0, 0, 1, 1,
                EffectsRandom.RndFloat(-1.5f, 1.5f),
                big ? EffectsRandom.RndFloat(0.4f, 0.8f) : EffectsRandom.RndFloat(0.6f, 1.1f));
            p->NoOutOfBounds = 1;
            // Each sparkle's life is split 20% fading in, 50% held and 30% fading out.
            p->SetFade(life * 0.2f, life * 0.5f, life * 0.3f, 0.0f, big ? 0.8f : 1.0f);
        }
    }
    // Existing sparkles keep moving in every state, including after the rolling up has begun.
    Sparkles.Manage();
}

// --- One tick ----------------------------------------------------------------------------

void TLevelCompleteScreen::Logic() {
    if (!Active) return;
    MoveSnowFlakes();
    glow.Manage();
    if (Active == TALLY)
        ManageTally();
    else if (Active == WALLPAPER_STEP)
        ManageWallpaperStep();
}

void TLevelCompleteScreen::ManageTally() {
    bool slideInEnded = false, slideOutEnded = false;
    if (Unroll.Active && !Unroll.Finished) {
        // A reversed Unroll is the slide-in; RollUp clears Reverse, so a finish with it clear is
        // the slide-out.
        bool in = Unroll.Reverse != 0;
        if (Unroll.Manage() && Unroll.Finished) (in ? slideInEnded : slideOutEnded) = true;
    }
    // While a dialog is open the buttons are left where they are.
    if (!question.Open()) PlaceButtons();
    if (SlidingOut() && Player->chapterJustCompleted && !resetChapterFlag &&
        !revertChapterStatsFlag && Game->MusicChannel) {
        // The chapter's music follows; the hand's fades out with the panel.
        Game->MusicChannel->SetVolume(Game->GetMusicVolume() / 100.0f * Unroll.GetRatio());
    }

    if (slideInEnded) {
        // The profile is saved once per showing, on the step the panel has fully arrived, before
        // any goal effect or message.
        SaveProfile();
        ShowGoalCompleteEffect();
        if (auto message = LevelDialogs::GetPostLevelDialog(MessageLevel, MessageHand))
            question.Ask("message", message, [this](int, TDialog&) { ShowedLevelEndMessage = 1; });
        ShowTallyButtons();
    }

    // An open dialog takes the step, so the buttons cannot be pressed under it.
    if (question.Manage()) return;

    if (buttonsShown && !SlidingOut()) {
        bool escape = KeyHit(platform::keys::ESCAPE);
        int ok = OKButton->Manage();
        int retry = RetryButton->Manage();
        // Escape acts as OK: the button is clicked on screen so the press is seen, then handled
        // like a real click.
        if (escape && !ok) {
            OKButton->SimulateClick();
            ok = 1;
        }
        if (ok) {
            OKButton->ClearClick();
            Say("Level complete", "OK");
            CheckGoals();
        } else if (retry) {
            RetryButton->ClearClick();
            Say("Level complete", "Retry");
            // The revert is only flagged here; Close applies it after the panel has rolled up.
            revertChapterStatsFlag = 1;
            RollUp();
        }
    }

    if (slideOutEnded) {
        // Only a first hand with no reset or retry pending goes through the wallpaper step; every
        // other ending closes at once.
        if (MessageHand == 1 && !resetChapterFlag && !revertChapterStatsFlag) {
            Active = WALLPAPER_STEP;
            ShowWallpaperButtons();
            Say("Level complete", "wallpaper step");
        } else {
            Active = CLOSING;
            Close();
        }
    }
}

void TLevelCompleteScreen::ShowTallyButtons() {
    RetryButton = MakeButton("Retry", "Button Retry", VirtualWidth / 2.0f - BUTTON_OFFSET_X, MenuY);
    OKButton = MakeButton("OK", "Button Next", VirtualWidth / 2.0f + BUTTON_OFFSET_X, MenuY);
    // Marks this as the panel's OK button.
    OKButton->OKButton = 1;
    buttonsShown = true;
    PlaceButtons();
    // The tally took real time to build: the logic must not catch up on it.
    Game->FixedRateLogic.Init();
}

void TLevelCompleteScreen::ShowWallpaperButtons() {
    OKButton.reset();
    RetryButton.reset();
    float y = static_cast<float>(VirtualHeight - WALLPAPER_BOTTOM_Y);
    if (allowWallpaper)
        WallpaperButton = MakeButton("Wallpaper", "Set Wallpaper Button",
                                     VirtualWidth / 2.0f - BUTTON_OFFSET_X, y);
    ContinueButton = MakeButton("Continue", "Button Continue",
                                VirtualWidth / 2.0f + (allowWallpaper ? BUTTON_OFFSET_X : 0), y);
    Game->FlushKeysAndMouse();
}

void TLevelCompleteScreen::PlaceButtons() {
    // The tally's buttons ride with the panel as it slides.
    float top = GetTopY();
    for (auto* b : {&RetryButton, &OKButton}) {
        if (!*b) continue;
        // Retry stays to the left of centre and OK to the right, both at MenuY offset by the
        // panel's current top.
        float cx = VirtualWidth / 2.0f + (*b == RetryButton ? -BUTTON_OFFSET_X : BUTTON_OFFSET_X);
        (*b)->MoveTo(cx - (*b)->w2, MenuY + top - (*b)->h2);
    }
}

void TLevelCompleteScreen::ManageWallpaperStep() {
    if (question.Manage()) return;
    // SetWallpaperCounter runs 0, then 1 on a click, then 2 once Draw has shown the busy banner;
    // the slow work runs only at 2, so the banner is on screen while it happens.
    if (SetWallpaperCounter == 2) {
        SetWallpaper();
        SetWallpaperCounter = 0;
        return;
    }
    if (SetWallpaperCounter == 1) return;  // waits for the frame that shows the request
    if (WallpaperButton && WallpaperButton->Manage()) {
        WallpaperButton->ClearClick();
        Game->FlushKeysAndMouse();
        SetWallpaperCounter = 1;
        return;
    }
    bool go = ContinueButton && ContinueButton->Manage();
    // The click is cleared each step so it cannot be seen twice.
    if (ContinueButton) ContinueButton->ClearClick();
    bool keys = KeyHit(platform::keys::ENTER) | KeyHit(platform::keys::SPACE) |
                KeyHit(platform::keys::ESCAPE);
    bool click = Game->Mouse.GetLeftClick();
    // Enter, Space, Escape or any left click also continues; the Continue button is shown clicking
    // for them.
    if (!go && (keys || click) && ContinueButton) ContinueButton->SimulateClick();
    if (go || keys || click) {
        Active = CLOSING;
        Close();
    }
}

void TLevelCompleteScreen::SetWallpaper() {
    WallpaperPath = Game->ProfilePath + "Rosewick.bmp";
    WallpaperWay.clear();
    // An empty background gives the failure message; otherwise the picture is loaded and saved as
    // a bitmap in the profile folder, and only then set.
    const std::string background = host.HandBackground();
    std::string source = Game->ResolveDataPath(Game->ImagePath + background);
    platform::Pixmap picture;
    std::string error;
    std::string header = ToolkitText("Wallpaper Done Header");
    std::string body;
    if (background.empty()) {
        error = "no background";
    } else if (platform::Pixmap::Load(source, picture, error) &&
               platform::Wallpaper::SaveBmp(picture, WallpaperPath, error)) {
        WallpaperWay = platform::Wallpaper::Set(WallpaperPath);
        // An empty WallpaperWay means the file was saved but could not be set, so the message
        // gives the saved path instead.
        body = WallpaperWay.empty() ? ToolkitTextWith("Wallpaper Saved", WallpaperPath)
                                    : ToolkitText("Wallpaper Done");
        Say("Level complete", WallpaperWay.empty() ? "wallpaper saved to " + WallpaperPath
                                                   : "wallpaper set by " + WallpaperWay);
    }
    // An empty body means the background was missing, or loading or saving failed; error holds the
    // reason.
    if (body.empty()) {
        header = ToolkitText("Wallpaper Failed Header");
        body = ToolkitTextWith("Wallpaper Failed", error);
        Say("Level complete", "wallpaper failed: " + error);
    }
    // The file work can take long, so the logic clock is restarted before the message appears.
    Game->FixedRateLogic.Init();
    question.Ask("wallpaper", CreateMessageDialog(header, body), [](int, TDialog&) {
        // The key or click that closed the message does not also move on.
        Game->FlushKeysAndMouse();
    });
}

// --- Saving, goals and leaving -----------------------------------------------------------

void TLevelCompleteScreen::SaveProfile() {
    // The hand's whole total is collected here; RevertChapterStats spends the same amount if the
    // hand is retried.
    SaveData->CollectGold(HandGoldTotal);
    TProfile* profile = Game->CurrentProfile.get();
    // Passing the last level marks the game finished.
    if (Player->Level > Game->MaxLevels) {
        gameFinished = 1;
        // A new game from chapter 1 with every chapter left open; the player takes the
        // profile's fresh counters too.
        if (profile) {
            Player->ProfileGameOver(profile, 1);
            Player->ReadProfile(profile, 0);
        } else {
            Player->Level = 1;
            SaveData->hand = 1;
        }
    } else {
        gameFinished = 0;
        Player->WriteProfile(profile);
    }
    // Checks that kill the game at random moments wait for this line.
    if (profile) Say("Level complete", "progress save finished");
    // The hand's reports are written together, once, when any of them is new.
    auto& achievements = *ProgressLinks.Achievements;
    int earned = 0;
    // Thresholds: 10 perfect hands, 20 stars, and at least 5000 and 6000 chapter gold (the checks
    // are strict, so 4999 and 5999 do not count).
    if (SaveData->CountChapterPerfects() >= 10)
        earned += achievements.SetAchievement("Perfect10", 0, 0, 0);
    if (SaveData->CountChapterStars() >= 20)
        earned += achievements.SetAchievement("Stars20", 0, 0, 0);
    if (SaveData->chapterGold > 4999) earned += achievements.SetAchievement("Gold5000", 0, 0, 0);
    if (SaveData->chapterGold > 5999) earned += achievements.SetAchievement("Gold6000", 0, 0, 0);
    // earned sums what SetAchievement returned, so the save runs only when at least one is new.
    if (earned > 0) achievements.SaveAchievements();
}

void TLevelCompleteScreen::ShowGoalCompleteEffect() {
    if (completedGoalIndex == -1) return;
    PlayToolkitSound("GoalDone");
    // Without a label for the goal, the effect is placed 50 below the goals heading.
    float y = GOALS_Y + 50.0f;
    if (auto label = goalsDisplay ? goalsDisplay->GetLabel(completedGoalIndex) : nullptr)
        y = label->Y + label->CalcHeight() / 2;
    EffectGoalComplete(Sparkles, VirtualWidth / 2.0f, y);
    // Cleared after playing so the effect fires once and the goals display stops singling out that
    // goal.
    completedGoalIndex = -1;
}

void TLevelCompleteScreen::CheckGoals() {
    // The goals question is asked only on the chapter's last hand, with goals unmet and no jump to
    // the level end; every other case rolls up directly.
    if (!ChapterLastHand() || SaveData->AllGoalsComplete() || JumpToLevelEndUsed) {
        RollUp();
        return;
    }
    std::string header = ToolkitText("Failed Goals Header");
    std::shared_ptr<TDialog> failed;
    // Hard play (timer 1) only gets a message to confirm; normal play gets Retry or Next.
    if (SaveData->timer == 1)
        failed = CreateMessageDialog(header, ToolkitText("Failed Goals Body"), "Confirm");
    else
        failed = CreateQuestionDialog(header, ToolkitText("Failed Goals Body2"), "Button Retry",
                                      "Button Next");
    question.Ask("goals", failed, [this](int answer, TDialog&) {
        // Hard play always starts the chapter again; normal play lets the player choose.
        if (SaveData->timer == 1 || answer == 1) resetChapterFlag = 1;
        Say("Level complete", resetChapterFlag ? "chapter restarts" : "chapter goes on");
        RollUp();
    });
    Say("Level complete", "goals failed");
}

void TLevelCompleteScreen::RollUp() {
    // Clearing Reverse and setting the counter to its full length makes Unroll run back from fully
    // shown, which ManageTally reads as the slide-out.
    Unroll.Reverse = 0;
    Unroll.Counter = Unroll.Length[0];
    Unroll.Finished = 0;
    Unroll.Active = 1;
    // The buttons are disabled so they cannot be clicked again while the panel leaves.
    if (OKButton) OKButton->Disabled = 1;
    if (RetryButton) RetryButton->Disabled = 1;
    PlayToolkitSound(DeactivateSound);
}

void TLevelCompleteScreen::ResetChapter() {
    Player->chapterJustCompleted = 0;
    // The player returns to the chapter's first hand with the unlocks held before this hand.
    Player->Level = MessageLevel;
    SaveData->hand = 1;
    Player->Unlocked = Player->UnlockedBackup;
    // Hard play takes the chapter's gold back with it.
    if (SaveData->timer == 1) SaveData->SpendGold(SaveData->chapterGold);
    gameFinished = 0;
    Player->WriteProfile(Game->CurrentProfile.get());
}

void TLevelCompleteScreen::RevertChapterStats() {
    SaveData->RevertChapterStats(MessageHand);
    Player->chapterJustCompleted = 0;
    Player->Level = MessageLevel;
    // Unlike ResetChapter, the same hand is dealt again, and the gold SaveProfile collected for it
    // is spent back.
    SaveData->hand = MessageHand;
    Player->Unlocked = Player->UnlockedBackup;
    SaveData->SpendGold(HandGoldTotal);
    gameFinished = 0;
    Player->WriteProfile(Game->CurrentProfile.get());
    // A retried first hand does not replay the chapter's opening story.
    if (SaveData->hand == 1) host.SetShowStoryOnHand1(0);
}

void TLevelCompleteScreen::Close() {
    Active = CLOSING;
    // ResetChapter runs before the story flag is set to 1, and RevertChapterStats after, so a
    // retried first hand turns the opening story back off.
    if (resetChapterFlag) ResetChapter();
    host.SetShowStoryOnHand1(1);
    if (revertChapterStatsFlag) RevertChapterStats();
    RestoreEscapeKey();
    if (Player->chapterJustCompleted) {
        Say("Level complete", "closing story");
        host.StartClosingStory(MessageLevel);
    } else if (resetChapterFlag && Screens().Find(ScreenId::Map)) {
        // A restarted chapter begins again from the map.
        GoTo(ScreenId::Map, 0);
    } else {
        GoToHand(0);
    }
}

bool TLevelCompleteScreen::NewItemDue() const {
    // A chapter reached for the first time puts its items on sale.
    if (!Player || !SaveData || Player->Unlocked <= Player->UnlockedBackup) return false;
    for (int i = 1; i <= ShopItem::COUNT; ++i) {
        const ShopItem& item = ShopItem::At(i);
        if (!item.IsLayer() && item.LevelAvailable == Player->Unlocked && !SaveData->IsPurchased(i))
            return true;
    }
    return false;
}

void TLevelCompleteScreen::GoTo(ScreenId id, int fadeMs) {
    TScreen* screen = Screens().Find(id);
    // The screen is looked up and its name logged before the fade begins.
    Say("Level complete", "next: " + screen->name);
    Game->FadeTo(screen, fadeMs, 1);
}

void TLevelCompleteScreen::ShowNextScreen() {
    // After the last chapter the game-finished screen, three fades long; after a story dialog
    // or a new item the shop; otherwise the map. Without a map the next hand is dealt.
    bool shop = ShowedLevelEndMessage || host.ShownNewItemMessage() || NewItemDue();
    // The story has a word for the chapter ahead, said in the shop.
    ShowShopMessage = 0;
    // A finished game never goes to the shop, even with a dialog for the next level.
    if (!gameFinished && LevelDialogs::HasShopLevelDialog(Player->Level)) {
        ShowShopMessage = 1;
        shop = true;
        if (auto* shopScreen = FindScreen<TShopScreen>(ScreenId::Shop))
            shopScreen->ShowShopMessage = 1;
    }
    ScreenId next = ScreenId::Map;
    // Priority: the finished screen when the game is finished, else the shop when due, else the
    // map.
    if (gameFinished && Screens().Find(ScreenId::Finished))
        next = ScreenId::Finished;
    else if (!gameFinished && shop && Screens().Find(ScreenId::Shop))
        next = ScreenId::Shop;
    if (!Screens().Find(next)) {
        // When the chosen screen does not exist the next hand is dealt instead, with the same
        // triple fade for a finished game.
        GoToHand(gameFinished ? 3 * FadeLength : 0);
        return;
    }
    GoTo(next, gameFinished ? 3 * FadeLength : 0);
}

void TLevelCompleteScreen::GoToHand(int fadeMs) {
    // The redirection stands in for the play screen and hides this panel as it leaves.
    Redirection.Target = PlayScreen();
    Redirection.OnLeave = [this] { Hide(); };
    Say("Level complete", "next: chapter " + std::to_string(Player->Level) + " hand " +
                              std::to_string(SaveData->hand));
    Game->FadeTo(&Redirection, fadeMs, 1);
}

TScreen* TLevelCompleteScreen::PlayScreen() const {
    TScreen* play = Screens().Find(ScreenId::Play);
    // Without a registered play screen the current screen is used as the target.
    return play ? play : Game->CurrentTScreen;
}

int TLevelCompleteScreen::SetEscDestination() {
    // Escape goes to the finished screen when the game is finished, else to the map, else back to
    // the hand; every branch returns 0.
    if (auto* finished = Screens().Find(ScreenId::Finished); gameFinished && finished) {
        Game->DestinationTScreen = finished;
        return 0;
    }
    if (auto* map = Screens().Find(ScreenId::Map)) {
        Game->DestinationTScreen = map;
        return 0;
    }
    Redirection.Target = PlayScreen();
    Game->DestinationTScreen = &Redirection;
    return 0;
}

// --- Drawing -----------------------------------------------------------------------------

void TLevelCompleteScreen::DrawText(const std::shared_ptr<TBitmapFont>& font,
                                    const std::string& text, float x, float y,
                                    int alignment) const {
    if (!font) return;
    // Centred on y.
    font->Draw(text, x, y, alignment == 1, alignment == 2, 0, 0, 0, 1);
}

void TLevelCompleteScreen::Draw() {
    if (!Active) return;
    auto& g = *Game->Gfx;
    g.ResetState();
    if (Active == TALLY) {
        float top = GetTopY();
        // shown runs from 0 with the panel fully up to 1 with it in place; halfway down gives 0.5
        // and a dimming of 0.225.
        float shown = 1.0f + top / static_cast<float>(VirtualHeight);
        // The hand stays in view behind the panel, set back.
        g.SetColor(0, 0, 0);
        g.SetAlpha(0.45f * shown);
        g.DrawRect(0, 0, static_cast<float>(VirtualWidth), static_cast<float>(VirtualHeight));
        g.ResetState();
        if (panelImage) {
            g.SetScale(1.0f, PANEL_SCALE_Y);
            // The panel is stretched 10% vertically, so its half height is scaled to hang it
            // PANEL_TOP below the sliding top.
            panelImage->Draw(VirtualWidth / 2.0f, top + PANEL_TOP + panelImage->h2 * PANEL_SCALE_Y);
            g.ResetState();
        }
        if (headerLabel) headerLabel->Draw(0, top, 1);
        DrawGrid(top);
        DrawTally(top);
        DrawGoals(top);
        g.ResetState();
        for (auto* b : {&RetryButton, &OKButton})
            if (*b) (*b)->Draw();
    } else if (Active == WALLPAPER_STEP) {
        if (WallpaperButton) WallpaperButton->Draw();
        if (ContinueButton) ContinueButton->Draw();
        if (SetWallpaperCounter >= 1) {
            // One frame says what is happening before the work holds the screen.
            g.SetColor(0, 0, 0);
            g.SetAlpha(0.5f);
            g.DrawRect(0, VirtualHeight / 2.0f - 30, static_cast<float>(VirtualWidth), 60);
            g.ResetState();
            if (auto font = FindGameFont("GUIFont"))
                DrawText(font, ToolkitText("Wallpaper Busy"), VirtualWidth / 2.0f,
                         VirtualHeight / 2.0f, 1);
            // Set after the banner has been drawn, so the next Logic step does the wallpaper work
            // with the banner already on screen.
            SetWallpaperCounter = 2;
        }
    }
    g.ResetState();
    Sparkles.Draw();
    g.ResetState();
    question.Draw();
    g.ResetState();
}

void TLevelCompleteScreen::DrawGrid(float top) {
    auto& g = *Game->Gfx;
    int hands = HandsInChapter();
    float gridTop = top + GRID_Y - GRID_H / 2.0f;
    float left = static_cast<float>(col1 - GRID_LABEL_W / 2);
    if (gridImage && gridImage->image) {
        float width = static_cast<float>(GridBodyWidth(hands));
        // The body is copied from the image's left edge at the width the chapter needs.
        g.DrawSubImageRect(*gridImage->image, left, gridTop, width, GRID_H, 0, 0, width, GRID_H);
        // The closing edge of the full grid after the last column.
        float edge = GRID_FULL_W - GRID_EDGE_W;
        // The edge piece is taken from the image's last GRID_EDGE_W pixels.
        g.DrawSubImageRect(*gridImage->image, left + width - edge, gridTop, GRID_EDGE_W, GRID_H,
                           edge, 0, GRID_EDGE_W, GRID_H);
    }
    float rowY[3];
    // Row centres are half a row down each 33-pixel row: 16.5, 49.5 and 82.5 below the grid top.
    for (int r = 0; r < 3; ++r) rowY[r] = gridTop + GRID_ROW_H * (r + 0.5f);
    const char* rowKeys[3] = {"Hand", "Perfect", "Stars"};
    INK.Apply();
    for (int r = 0; r < 3; ++r) {
        if (!LabelFont) break;
        std::string text = ToolkitText(rowKeys[r]);
        // Labels are shrunk to fit the label column less 14 pixels, and never drawn above 0.8
        // scale.
        double scale = std::min(0.8, LabelFont->CalcReducedScale(text, GRID_LABEL_W - 14));
        g.SetScale(static_cast<float>(scale), static_cast<float>(scale));
        DrawText(LabelFont, text, static_cast<float>(col1), rowY[r], 1);
    }
    g.ResetState();
    for (int i = 0; i < hands; ++i) {
        float x = static_cast<float>(col2 + colgap * i);
        // Hands up to this one are in ink with their marks; later hands show only a grey number.
        bool played = i < MessageHand;
        (played ? INK : GREY).Apply();
        g.SetScale(0.8f, 0.8f);
        DrawText(LabelFont, std::to_string(i + 1), x, rowY[0], 1);
        g.ResetState();
        if (!played) continue;
        if (SaveData->chapterPerfects[static_cast<size_t>(i)]) {
            if (auto mark = ImageBank.Find("LevelEndCheckMark")) mark->Draw(x, rowY[1]);
        }
        static const char* const starImages[4] = {"NoStarsX", "BronzeStar", "SilverStars",
                                                  "GoldStars"};
        // The stored stars are held to 0..3 to pick one of the four images.
        int stars = std::clamp(SaveData->chapterStars[static_cast<size_t>(i)], 0, 3);
        if (auto image = ImageBank.Find(starImages[stars])) image->Draw(x, rowY[2]);
    }
    g.ResetState();
}

void TLevelCompleteScreen::DrawTally(float top) {
    auto& g = *Game->Gfx;
    // StatOffsetX moves the split between right-aligned labels and left-aligned values together,
    // leaving 20 pixels between them.
    float labelRight = VirtualWidth / 2.0f + StatOffsetX - 8;
    float valueLeft = VirtualWidth / 2.0f + StatOffsetX + 12;
    for (int i = 0; i < TOTAL_STATS; ++i) {
        float y = top + STATS_Y + STAT_GAP_Y * i;
        // The totals stand out from the parts they add up.
        (i >= 3 ? ROSE_INK : INK).Apply();
        DrawText(LabelFont, GetStringForIDX(i) + ":", labelRight, y, 2);
        DrawText(StatFont, statStrings[static_cast<size_t>(i)], valueLeft, y, 0);
        // A faint rule under the bonus line separates the three parts from the two totals below
        // it.
        if (i == 2) {
            g.SetColor(INK.R, INK.G, INK.B);
            g.SetAlpha(0.35f);
            g.DrawRect(VirtualWidth / 2.0f - 190, y + STAT_GAP_Y / 2.0f, 380, 1);
        }
        g.ResetState();
    }
}

void TLevelCompleteScreen::DrawGoals(float top) {
    auto& g = *Game->Gfx;
    ROSE_INK.Apply();
    DrawText(LabelFont, ToolkitText("Chapter Goals"), VirtualWidth / 2.0f, top + GOALS_Y, 1);
    g.ResetState();
    if (goalsDisplay) {
        // The goal labels take the panel's top as an offset so they slide with it.
        goalsDisplay->OffsetY = top;
        goalsDisplay->Draw(completedGoalIndex);
    }
    g.ResetState();
    INK.Apply();
    // Hung from its top, clear of a third goal line.
    if (LabelFont)
        LabelFont->DrawAligned(
            ToolkitText("Record Combo") + ": " + std::to_string(SaveData->recordCombo),
            VirtualWidth / 2.0f, top + RECORD_COMBO_Y, 1);
    g.ResetState();
}
