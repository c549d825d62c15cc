// The play screen's buttons, undo, and the combo with its banking into the multiplier.
#include "screens/play/TGameScreen.h"

#include <algorithm>

#include "cards/THUDPowerup.h"
#include "cards/TLevel.h"
#include "cards/TPlayState.h"
#include "framework/Diagnostics.h"
#include "framework/Globals.h"
#include "framework/Keyboard.h"
#include "framework/TGame.h"
#include "platform/Keys.h"
#include "progression/TPlayer.h"
#include "progression/TProgressLinks.h"
#include "progression/TSaveData.h"
#include "screens/play/TInGameMenu.h"
#include "toolkit/GameDialogs.h"
#include "toolkit/GameEffects.h"
#include "toolkit/GameFonts.h"
#include "toolkit/ToolkitSound.h"
#include "toolkit/ToolkitText.h"

namespace {
const TColor CAPTION{62, 16, 0};
}  // namespace

// --- Buttons --------------------------------------------------------------------------------

std::shared_ptr<TButton> TGameScreen::MakeButton(const std::string& image, float x, float y,
                                                 int useMenuPath, int downMs, float glow) {
    // Every HUD button is built the same way: the image name is also the base for its "MO" image
    // and for its pressed image (name plus "_down", held for downMs), and glow is the fixed glow
    // level passed to SetFixedGlowOnMO.
    auto b =
        TButton::CreateSpecial(image, image + "MO", "ButtonMO", "buttonclick", x, y, useMenuPath);
    b->LoadMouseClick(image + "_down", downMs);
    b->SetFixedGlowOnMO(glow, 0.005f, 0);
    return b;
}

// Start calls this on every start, so each start replaces the previous buttons. End Combo and End
// Hand share the stock pile's top-left corner; ManageButtons only activates End Hand while End
// Combo is inactive, so the two are never active together.
void TGameScreen::LoadButtons() {
    UndoButton = MakeButton("HUD/Undo", UNDO_X, UNDO_Y, 0, 200, 0.2f);
    UndoButton->LoadDisabled("HUD/Undo_disabled", 0);
    // The caption starts as "1"; ResetButtons then sets it from Player->UndosLeft through
    // SetUndoButtonCaption.
    UndoButton->SetupCaption("1", 1, TColor::Create(CAPTION.R, CAPTION.G, CAPTION.B), nullptr,
                             FindGameFont("Button"), nullptr);

    float stockLeft = static_cast<float>(STOCK_X - TCard::HALF_WIDTH);
    float stockTop = static_cast<float>(STOCK_Y - TCard::HALF_HEIGHT);
    EndComboButton = MakeButton("HUD/End Combo", stockLeft, stockTop, 0, 150, 0.25f);
    EndHandButton = MakeButton("HUD/End Hand", stockLeft, stockTop, 0, 150, 0.25f);
    SkipStoryButton = MakeButton("HUD/Skip Story", 860, 708, 0, 150, 0.2f);
    // Start hands this button to StoryMode. It begins hidden.
    SkipStoryButton->Active = 0;

    MenuButton = MakeButton("Menu", 904, 6, 1, 200, 0.2f);
    GoalsButton = MakeButton("Goals", 784, 8, 1, 200, 0.2f);
}

void TGameScreen::ResetButtons() {
    // The loop runs over pointers to the shared_ptr members, so one test skips any button that is
    // not loaded. Clearing click and "MO" state keeps a press from the last hand from firing in
    // the new one.
    for (auto* b : {&UndoButton, &EndComboButton, &EndHandButton, &MenuButton, &GoalsButton})
        if (*b) {
            (*b)->ClearClick();
            (*b)->ClearMouseOver();
        }
    if (EndComboButton) EndComboButton->Active = 0;
    if (EndHandButton) EndHandButton->Active = 0;
    // Menu and Goals are turned back on here because StartOutroAnim turns them off at the end of
    // every hand.
    if (MenuButton) MenuButton->Active = 1;
    if (GoalsButton) GoalsButton->Active = 1;
    PlayState.endHandButtonVisible = 0;
    SetUndoButtonCaption();
}

void TGameScreen::SetUndoButtonCaption() {
    // Does nothing until the button, its caption and the player all exist. A negative count is
    // shown as 0.
    if (!UndoButton || !UndoButton->Caption || !Player) return;
    UndoButton->Caption->SetText(std::to_string(std::max(0, Player->UndosLeft)));
}

void TGameScreen::SetUndoButtonState(int enabled) {
    // This only records the flag. ManageButtons works out the button's Disabled state from it on
    // every tick.
    PlayState.undoEnabled = enabled;
}

void TGameScreen::ShowEndHandButton() {
    // This only sets the flag. ManageButtons makes the button Active only when there is no combo,
    // no outro and no top stock card.
    PlayState.endHandButtonVisible = 1;
}

void TGameScreen::HideEndHandButton() {
    PlayState.endHandButtonVisible = 0;
    if (EndHandButton) EndHandButton->Active = 0;
}

bool TGameScreen::EndComboActive() const {
    return EndComboButton && EndComboButton->Active;
}

// Returns 1 when a button used up the tick; Logic then skips the player, tutorial, powerups and
// cards for that tick. Menu (or Escape) and Goals respond even while cards move or animations
// block input. Undo, End Combo and End Hand respond only when nothing is busy. While the outro
// runs, no button responds.
int TGameScreen::ManageButtons() {
    bool busy = CurrentLevel->CountMoving(1) > 0 || OutroRunning() ||
                PlayState.HUDPowerupBlockInput || THUDPowerup::HUDPowerupIsActive() ||
                EndComboAnimActive || BlockInput || PlayState.HUDPowerupBlockInput != 0;
    // The undo button shows whether an undo is possible right now.
    if (UndoButton) UndoButton->Disabled = (PlayState.undoEnabled && Player->UndosLeft > 0) ? 0 : 1;
    // For example, with the flag set and no combo, End Hand stays inactive while a top stock card
    // exists and becomes active once the stock is empty.
    if (EndHandButton)
        EndHandButton->Active = PlayState.endHandButtonVisible && !EndComboActive() &&
                                !OutroRunning() && !CurrentLevel->topStockCard;
    if (OutroRunning()) return 0;

    if ((MenuButton && MenuButton->Manage()) || KeyHit(platform::keys::ESCAPE)) {
        if (MenuButton) MenuButton->ClearClick();
        InGameMenu->Show(1);
        return 1;
    }
    if (GoalsButton && GoalsButton->Manage()) {
        GoalsButton->ClearClick();
        OpenGoals();
        return 1;
    }
    // This test comes after Menu and Goals, so pausing and reading the goals stay possible while
    // cards are in flight.
    if (busy) return 0;
    if (UndoButton && UndoButton->Manage()) {
        UndoButton->ClearClick();
        UndoClicked();
        return 1;
    }
    if (EndComboButton && EndComboButton->Active && EndComboButton->Manage()) {
        EndComboButton->ClearClick();
        StartEndComboAnim();
        return 1;
    }
    if (EndHandButton && EndHandButton->Active && EndHandButton->Manage()) {
        EndHandButton->ClearClick();
        EndHand();
        return 1;
    }
    return 0;
}

// --- Undo -----------------------------------------------------------------------------------

void TGameScreen::UndoClicked() {
    // The count is spent before the animation starts, and undo stays off until something calls
    // SetUndoButtonState(1). For example, UndosLeft 3 becomes 2 and the caption reads "2".
    if (!PlayState.undoEnabled || !Player || Player->UndosLeft <= 0) return;
    Player->UndosLeft--;
    SetUndoButtonCaption();
    SetUndoButtonState(0);
    StartUndo();
}

// Picks one of three cases in order: a combo banked with the stock empty, a wildcard just moved
// from the stock to a fan, or else the top foundation card goes back where it came from. The
// animated cases block all input, which stays blocked until UnblockInput or ClearAll clears it.
void TGameScreen::StartUndo() {
    auto& list = *CurrentLevel->cardList;
    if (Player->ComboEndedWithNoStockCards) {
        // The combo banked with the stock empty comes back to be played on.
        Player->ComboEndedWithNoStockCards = 0;
        // Restoring the combo needs no animation, so input is never blocked on this path.
        HideEndHandButton();
        Player->RestoreCombo();
        Say("Undo: combo restored");
        return;
    }
    // The wildcard must still sit on a fan. Both flags are cleared before the animation, so a
    // second undo cannot replay this move.
    if (list.lastMoveWasStockWildcardToFan && list.lastFanWildcard && list.lastFanWildcard->fan) {
        auto w = list.lastFanWildcard;
        list.lastMoveWasStockWildcardToFan = 0;
        list.lastFanWildcard = nullptr;
        BlockInput = 1;
        PlayState.BlockStockInput = PlayState.BlockTableauInput = 1;
        w->StartFanToStockAnim();
        PlayToolkitSound("flip");
        PlayToolkitSound("arcundo");
        Say("Undo: wildcard back to the stock");
        return;
    }
    auto top = CurrentLevel->topFoundationCard;
    // With no foundation card, it returns before blocking any input.
    if (!top) return;
    BlockInput = 1;
    PlayState.BlockStockInput = PlayState.BlockTableauInput = 1;
    // fromStock and fromFan choose the destination. Only the tableau case also calls
    // UndoTableauPlay on the player.
    if (top->fromStock) {
        top->StartFoundationToStockAnim();
        Say("Undo: card back to the stock");
    } else if (top->fromFan) {
        top->StartFoundationToFanAnim();
        Say("Undo: wildcard back to the fan");
    } else {
        top->StartFoundationToTableauAnim();
        PlayToolkitSound("arcundo");
        Player->UndoTableauPlay();
        Say("Undo: card back to the tableau");
    }
}

// --- Combo ----------------------------------------------------------------------------------

void TGameScreen::PlaceEndComboButton() {
    // The button's left edge follows the top stock card's x minus half a card width, or the
    // stock's home x when the stock is empty. Its top edge is always the stock's top. For example,
    // a top card at x 300 puts the left edge at 300 - HALF_WIDTH.
    if (!EndComboButton) return;
    auto top = CurrentLevel ? CurrentLevel->topStockCard : nullptr;
    float cx = top ? top->x : static_cast<float>(STOCK_X);
    EndComboButton->SetPosition(cx - TCard::HALF_WIDTH,
                                static_cast<float>(STOCK_Y - TCard::HALF_HEIGHT));
}

// The panel slides in as comboPanelCounter runs from 0 to 90. The top stock card leaves play, so a
// click there reaches End Combo instead. comboTipShown is set here, and neither ClearAll nor
// ClearCounters clears it, so the tip appears at most once per screen object. It also needs tips
// turned on and no message open.
void TGameScreen::StartCombo() {
    showComboPanel = 1;
    comboPanelCounter.Init(0, 90, 1.5f, 1);
    PlaceEndComboButton();
    if (EndComboButton) {
        EndComboButton->Active = 1;
        EndComboButton->ClearClick();
    }
    if (CurrentLevel && CurrentLevel->topStockCard) CurrentLevel->topStockCard->inPlay = 0;
    if (EndHandButton) EndHandButton->Active = 0;
    PlayToolkitSound("slidein");
    PlayToolkitSound("combostart");
    if (SaveData && SaveData->showTips && !comboTipShown && !question.Has("message")) {
        comboTipShown = 1;
        AskMessage(CreateMessageDialog(ToolkitText("Combo Started Header"),
                                       ToolkitText("Combo Started Body")));
        Say("Tip: combo message");
    }
}

void TGameScreen::HideComboPanel() {
    // The slide-out (90 to 180) and its sound run only if the panel was showing, so a second call
    // cannot replay them.
    if (showComboPanel) {
        comboPanelCounter.Init(90, 180, 1.5f, 1);
        PlayToolkitSound("slideout");
    }
    showComboPanel = 0;
    if (EndComboButton) EndComboButton->Active = 0;
    if (CurrentLevel && CurrentLevel->topStockCard) CurrentLevel->topStockCard->inPlay = 1;
}

// Snaps the panel hidden with no animation. Counter and ratio are zeroed so that Logic's
// showComboPanel || Counter > 0 test stops advancing it.
void TGameScreen::ResetComboPanel() {
    showComboPanel = 0;
    comboPanelCounter.Init(0, 90, 1.5f, 1);
    comboPanelCounter.Counter = 0;
    comboPanelCounter.ratio = 0;
    if (EndComboButton) EndComboButton->Active = 0;
}

// The guard stops a second bank from starting while one runs. The stage count is Combo - ComboMin
// + 1, floored at 0. For example, Combo 7 with ComboMin 3 gives 5 stages, and Combo 2 gives 0.
void TGameScreen::StartEndComboAnim() {
    if (!EndComboActive() || EndComboAnimActive) return;
    HideComboPanel();
    // HideComboPanel just put the top stock card back in play, so this line takes it out again for
    // the length of the banking.
    if (CurrentLevel && CurrentLevel->topStockCard) CurrentLevel->topStockCard->inPlay = 0;
    BlockInput = 1;
    PlayState.BlockStockInput = PlayState.BlockTableauInput = 1;
    Player->IncreaseMultiplierValue = std::max(0, Player->Combo - Player->ComboMin + 1);
    EffectEndOfCombo(TopEffects, 512, COMBO_PANEL_Y - COMBO_PANEL_SLIDE_RANGE / 2.0f);
    PlayToolkitSound("comboend");
    EndComboAnimCounter = Game->CalcAnimLength(END_COMBO_ANIM_LENGTH);
    EndComboAnimActive = 1;
    auto& achievements = *ProgressLinks.Achievements;
    // Asked first, so a store service hears of the first combo only once.
    if (!achievements.GetAchievement("ComboFirst") &&
        achievements.SetAchievement("ComboFirst", 0, 0, 0) > 0)
        achievements.SaveAchievements();
    // Combo > 19 means a run of 20 or more cards; the next test means 35 or more.
    if (Player->Combo > 19) ProgressLinks.Achievements->UnlockAchievement("Combo20");
    if (Player->Combo > 34) ProgressLinks.Achievements->UnlockAchievement("Combo35");
    Say("Combo banked: " + std::to_string(Player->Combo) + " cards, " +
        std::to_string(Player->IncreaseMultiplierValue) + " stages");
}

void TGameScreen::ManageEndComboAnim() {
    if (!EndComboAnimActive) return;
    // Delta is subtracted each tick, and the countdown ends the animation once it reaches zero or
    // below.
    EndComboAnimCounter -= Delta;
    if (EndComboAnimCounter <= 0) StopEndComboAnim();
}

void TGameScreen::StopEndComboAnim() {
    EndComboAnimActive = 0;
    EndComboAnimCounter = 0;
    int n = Player->IncreaseMultiplierValue;
    // Stages are capped at the room left on the gauge. For example, with the gauge two below
    // MAX_MULTIPLIER_STAGE, a 5-stage bank becomes 2 pearls.
    n = std::min(n, TPlayer::MAX_MULTIPLIER_STAGE - Player->MultiplierStage);
    Player->IncreaseMultiplierValue = std::max(0, n);
    // With nothing to add, the bank finishes at once, with no pearls.
    if (n <= 0) {
        PlayToolkitSound("pearl");
        StopEndComboAnimPart2();
        return;
    }
    pearlFlights.clear();
    // One flight per stage, each starting PEARL_GAP_MS after the one before. For i = 0, 1 and 2
    // the delays are 0, one gap and two gaps, scaled by CalcAnimLength.
    for (int i = 0; i < n; ++i) {
        PearlFlight f;
        f.stage = Player->MultiplierStage + i;
        f.delay = Game->CalcAnimLength(static_cast<float>(PEARL_GAP_MS * i));
        pearlFlights.push_back(f);
    }
}

// Each flight first spends its delay, then advances t until it reaches the flight length, and
// lands with a sound. all stays true only when every flight has landed. The stages are then added
// in one step by StopEndComboAnimPart2.
void TGameScreen::ManagePearls() {
    if (pearlFlights.empty()) return;
    float flight = Game->CalcAnimLength(PEARL_FLIGHT_MS);
    bool all = true;
    for (auto& f : pearlFlights) {
        if (f.landed) continue;
        if (f.delay > 0) {
            f.delay -= Delta;
            all = false;
            continue;
        }
        f.t += Delta;
        if (f.t >= flight) {
            f.landed = 1;
            PlayToolkitSound("shortpearl");
        } else {
            all = false;
        }
    }
    if (all) {
        pearlFlights.clear();
        StopEndComboAnimPart2();
    }
}

// Adds the stages, zeroes Combo and lifts all input blocks. It then ends one of three ways. During
// an outro it clears the combo. With the stock empty it shows End Hand and sets the mark that
// StartUndo's first case reads. Otherwise it puts the top stock card back in play and draws the
// next card.
void TGameScreen::StopEndComboAnimPart2() {
    int before = Player->MultiplierStage;
    // The banked run stays the last combo, so undoing the draw that follows gives it back.
    int banked = Player->Combo;
    Player->IncreaseMultiplier(Player->IncreaseMultiplierValue);
    Player->IncreaseMultiplierValue = 0;
    Player->Combo = 0;
    Player->lastCombo = banked;
    BlockInput = 0;
    PlayState.BlockStockInput = PlayState.BlockTableauInput = 0;
    if (OutroRunning()) {
        Player->ClearCombo();
    } else if (!CurrentLevel->topStockCard) {
        ShowEndHandButton();
        Player->ComboEndedWithNoStockCards = 1;
    } else {
        CurrentLevel->topStockCard->inPlay = 1;
        CurrentLevel->DrawCardFromStock(0);
        // This is written again after DrawCardFromStock, so lastCombo holds the banked run
        // whatever the draw did.
        Player->lastCombo = banked;
        PlayState.StockPileDelay = Game->CalcAnimLength(200);
        Player->ComboEndedWithNoStockCards = 0;
    }
    int after = Player->MultiplierStage;
    // Reported whenever the gauge stands at the mark (a stage the shop gave counts too);
    // a second report changes nothing.
    if (after >= TPlayer::MULTIPLIER_2X_STAGE)
        ProgressLinks.Achievements->UnlockAchievement("Multiplier2x");
    if (after >= TPlayer::MAX_MULTIPLIER_STAGE)
        ProgressLinks.Achievements->UnlockAchievement("Multiplier5x");
    // Unlike the achievement, the effect plays only when this bank takes the gauge across the
    // maximum.
    if (before < TPlayer::MAX_MULTIPLIER_STAGE && after >= TPlayer::MAX_MULTIPLIER_STAGE)
        EffectFiveTimesMultiplier(TopEffects, MULTIPLIER_X, MULTIPLIER_Y);
}

// While banking, the gauge shows the real stage plus the pearls that have landed, capped at the
// maximum. For example, stage 3 with 2 of 4 pearls landed shows 5. The real stage only rises in
// StopEndComboAnimPart2, and pearlFlights is cleared at that moment, so the shown value never
// jumps back.
int TGameScreen::ShownStage() const {
    if (!Player) return 0;
    if (Banking()) {
        int landed = 0;
        for (const auto& f : pearlFlights)
            if (f.landed) landed++;
        return std::min(TPlayer::MAX_MULTIPLIER_STAGE, Player->MultiplierStage + landed);
    }
    return Player->MultiplierStage;
}

int TGameScreen::ShownGold() const {
    // Without a player, the value shown is 0.
    return Player ? Player->GetReducedGoldValue() : 0;
}
