/*
 * Deals a hand and checks the deal. Deal reads the layout once, then deals it from fresh shuffles
 * until CheckDeal returns an empty reason. It then unblocks the top cards and spreads gold over
 * the stacks. CheckDeal refuses a deal with a bowed wildcard or event card, or with lock counters
 * that cannot be cleared. It also holds hands 1-1, 3-3 and 4-1 to their own opening conditions.
 */
#include "cards/THandSetup.h"

#include "cards/TLevel.h"
#include "framework/Diagnostics.h"
#include "framework/Messages.h"

namespace {
bool PlaysOn(int v, int f) {
    return TCardList::OneStep(v, f);
}
}  // namespace

// The hands whose opening is held to a special condition in CheckDeal: 1-1, 3-3 and 4-1.
bool THandSetup::IsFixedHand(int c, int h) {
    return (c == 1 && h == 1) || (c == 3 && h == 3) || (c == 4 && h == 1);
}

// Returns a short tag naming the first check that failed ("bow", "regal", "tutorial", "court" or
// "step"), or "" when the deal passes. The tag then goes into Deal's failure message.
std::string THandSetup::CheckDeal(TLevel& level, int c, int h) {
    for (const auto& card : level.cardList->cards)
        if ((card->wildcard || card->specialType == TCard::SPECIAL_EVENT) && card->bow) {
            Say("Invalid bow card detected. Reloading.");
            return "bow";
        }
    // The argument 1 makes the lock-counter play-out write each of its steps to the log.
    if (!level.RegalLocksAreBeatable(1)) {
        Say("Regal locks not beatable. Reloading.");
        return "regal";
    }
    const TCard* top = level.topFoundationCard.get();
    // The tutorial hand needs at least two valid opening plays.
    if (c == 1 && h == 1 && level.CountValidPlays() <= 1) {
        Say("No valid plays on tutorial level. Reloading.");
        return "tutorial";
    }
    if (c == 3 && h == 3) {
        auto first = level.cardList->GetFirstTableauCard();
        // Hand 3-3 must open with a court card on the first tableau card that plays one step from
        // the foundation card; a missing card or foundation also refuses the deal.
        if (!first || !top || !first->IsCourt() || !PlaysOn(first->value, top->value))
            return "court";
    }
    if (c == 4 && h == 1) {
        auto last = level.cardList->GetLastTableauCard();
        // Hand 4-1 needs its last tableau card to be an ordinary, non-special card that plays one
        // step from the foundation.
        if (!last || !top || !last->normal || last->specialType != 0 ||
            !PlaysOn(last->value, top->value))
            return "step";
    }
    return "";
}

int THandSetup::Deal(TLevel& level, int c, int h) {
    int attempts = 0;
    std::string refused;
    // Read and judged once: every attempt deals on the same layout.
    level.ReadLayout(c, h);
    for (int i = 0;; ++i) {
        // refused still holds the previous attempt's tag here, so the message names the check that
        // failed last.
        if (i >= MAX_ATTEMPTS - 1) {
            // The lessons' hands are dealt until their check passes; one whose layout can never
            // pass (a damaged or missing file) must still end, and say where the fault lies.
            if (!IsFixedHand(c, h))
                ShowMessage("Sorry: Failed to generate beatable level in 1000 attempts", 1, 1);
            ShowMessage("The layout '" + TLevel::LevelFileName(c, h) +
                            "' cannot be dealt as hand " + std::to_string(c) + "-" +
                            std::to_string(h) + " needs (" + refused +
                            " check) in 1000 attempts; the game's data may be damaged.",
                        1, 1);
        }
        level.LoadFromLayout(c, h);
        // attempts counts the deals made, one more than the loop index.
        attempts = i + 1;
        refused = CheckDeal(level, c, h);
        if (refused.empty()) break;
    }
    Say("LEVEL CREATION ATTEMPTS=" + std::to_string(attempts));
    // Unblocking and gold are applied only to the deal that passed, never to a refused one.
    level.cardList->UnblockAllTopCards();
    int gold = level.cardList->ApplyGoldToStacks();
    Say("Gold Total," + std::to_string(c) + "," + std::to_string(h) + "," + std::to_string(gold));
    return attempts;
}
