/*
 * Plays wildcards into, out of and back through the fan of a real saved game. After each move it
 * checks that the saved wildcard slots in SaveData match the fan cards' values, slots and
 * positions. A move only starts an animation, so every check comes after RunUntilIdle has driven
 * the card list to rest.
 */
#include <gtest/gtest.h>

#include "cards/ShopItemID.h"
#include "tests/progression/RealProgressFixture.h"

namespace {

// The cards' fan played against the real saved fan.
class FanPlayTest : public RealProgressTest {
protected:
    FanPlayTest() : RealProgressTest(31) {}

    // Steps the card list up to 3000 times. It stops at the first step where no card is moving and
    // no wildcard has an expand or pause counter left. If the cap is reached it returns silently,
    // and the expectations that follow fail instead.
    void RunUntilIdle() {
        for (int i = 0; i < 3000; ++i) {
            CurrentLevel->cardList->Manage();
            bool busy = CurrentLevel->CountMoving(1) > 0;
            for (const auto& c : CurrentLevel->cardList->cards)
                busy = busy || c->wildcardExpandCounter > 0 || c->wildcardPauseCounter > 0;
            if (!busy) return;
        }
    }

    // Collects the cards flagged as in the fan, in card-list order. The tests index the result by
    // slot, so they rely on that order following the fan slots.
    std::vector<std::shared_ptr<TCard>> FanCards() {
        std::vector<std::shared_ptr<TCard>> out;
        for (const auto& c : CurrentLevel->cardList->cards)
            if (c->fan) out.push_back(c);
        return out;
    }
};

TEST_F(FanPlayTest, SavedFanIsDealtAndToppedUpWithBlueWalls) {
    SaveData->wildcards[0] = 6;
    SaveData->SetShopItemStatus(SHOP_BLUE_WALLS, 2);
    CurrentLevel->Load(1, 1);
    // With one saved wildcard and the shop item set, loading must leave at least two filled slots.
    // Slot i must hold saved value i, in non-decreasing order.
    EXPECT_GE(SaveData->CountFullFanSlots(), 2);
    auto fan = FanCards();
    ASSERT_EQ(static_cast<int>(fan.size()), SaveData->CountFullFanSlots());
    for (size_t i = 0; i < fan.size(); ++i) {
        EXPECT_EQ(fan[i]->fanSlot, static_cast<int>(i));
        EXPECT_EQ(fan[i]->value, SaveData->wildcards[i]);
        if (i > 0) {
            EXPECT_LE(fan[i - 1]->value, fan[i]->value);
        }
    }
}

TEST_F(FanPlayTest, WildcardFromTheTableauSlotsInAndShiftsTheFan) {
    SaveData->wildcards[0] = 3;
    SaveData->wildcards[1] = 9;
    CurrentLevel->Load(1, 1);
    auto w = TCard::CreateWildCard(5);
    CurrentLevel->cardList->AddLast(w);
    w->tableau = w->inPlay = w->faceUp = 1;
    w->x = 500;
    w->y = 300;
    ASSERT_EQ(w->StartTableauToFanAnim(), 1);
    RunUntilIdle();
    // The 5 sorts between the saved 3 and 9. It takes slot 1, and the 9 moves up to slot 2 and is
    // laid out again at slot 2's x.
    EXPECT_EQ(SaveData->wildcards[0], 3);
    EXPECT_EQ(SaveData->wildcards[1], 5);
    EXPECT_EQ(SaveData->wildcards[2], 9);
    auto fan = FanCards();
    ASSERT_EQ(fan.size(), 3u);
    EXPECT_EQ(fan[1], w);
    EXPECT_EQ(fan[2]->value, 9);
    EXPECT_EQ(fan[2]->fanSlot, 2);
    EXPECT_FLOAT_EQ(fan[2]->x, TLevel::CalcFanWildcardX(2));
    EXPECT_EQ(PlayState.undoEnabled, 0);  // a tableau wildcard's trip cannot be undone

    // Played from the fan it frees its slot and becomes the top foundation card.
    w->StartFanToFoundationAnim();
    RunUntilIdle();
    EXPECT_EQ(CurrentLevel->topFoundationCard, w);
    // Leaving slot 1 closes the gap: the 9 drops back to slot 1, and the last saved slot becomes
    // -1, the empty marker.
    EXPECT_EQ(SaveData->wildcards[1], 9);
    EXPECT_EQ(SaveData->wildcards[2], -1);
    EXPECT_EQ(fan[2]->fanSlot, 1);
    // Undo sends it back into its slot.
    w->StartFoundationToFanAnim();
    RunUntilIdle();
    EXPECT_EQ(w->fan, 1);
    EXPECT_EQ(w->fanSlot, 1);
    EXPECT_EQ(SaveData->wildcards[1], 5);
    EXPECT_EQ(fan[2]->fanSlot, 2);
    EXPECT_NE(CurrentLevel->topFoundationCard, w);
}

TEST_F(FanPlayTest, StockWildcardGoesToTheFanAndUndoSendsItBack) {
    CurrentLevel->Load(1, 1);
    auto w = TCard::CreateWildCard(8);
    CurrentLevel->cardList->AddLast(w);
    w->PlaceOnStock(0);
    w->StoreOriginalCoords();
    w->fromStock = 1;
    auto before = CurrentLevel->topFoundationCard;
    // A stock wildcard goes straight to the fan instead of the foundation. The move is recorded in
    // lastMoveWasStockWildcardToFan and lastFanWildcard, so undo can reverse it.
    CurrentLevel->DrawCardFromStock(0);
    RunUntilIdle();
    EXPECT_EQ(w->fan, 1);
    EXPECT_EQ(SaveData->wildcards[0], 8);
    EXPECT_EQ(CurrentLevel->cardList->lastMoveWasStockWildcardToFan, 1);
    EXPECT_EQ(CurrentLevel->cardList->lastFanWildcard, w);
    EXPECT_EQ(CurrentLevel->topFoundationCard, before);  // it never became the top
    EXPECT_EQ(PlayState.undoEnabled, 1);
    w->StartFanToStockAnim();
    RunUntilIdle();
    EXPECT_EQ(w->stock, 1);
    EXPECT_EQ(w->faceUp, 0);
    EXPECT_EQ(CurrentLevel->topStockCard, w);
    EXPECT_EQ(SaveData->wildcards[0], -1);
}

}  // namespace
