/*
 * Checks TCard on its own and inside the current level's card list: its defaults, image names,
 * pan, spin, blocking, and the animations that move it between tableau, foundation, stock and fan.
 * Each test lays cards with AddTableau or SetFoundation and swaps callbacks in the faked links to
 * count coins, combos, sounds or story finds. It then steps logic with Manage or RunUntilIdle and
 * reads the card's fields and the shared PlayState counters. Fan tests install a FakeFan whose
 * lambdas capture it, so it must stay alive for as long as the card calls it.
 */
#include <cmath>

#include "tests/cards/CardsFixture.h"

namespace {

// Adds nothing to the fixture; it only gives these tests their own suite name.
class CardTest : public CardsTest {};

TEST_F(CardTest, NewCardAndWildcardDefaults) {
    TCard c;
    EXPECT_EQ(c.visibleW, 86);
    EXPECT_EQ(c.visibleH, 128);
    EXPECT_EQ(c.normal, 1);
    EXPECT_EQ(c.fanSlot, -1);
    // These flags are expected to be 0 or 1, so a zero sum stands for all of them being unset.
    EXPECT_EQ(c.faceUp + c.inPlay + c.wildcard + c.specialType + c.lockCounter + c.bow, 0);
    EXPECT_EQ(c.tableau + c.stock + c.foundation + c.fan + c.moving, 0);

    // Value 0 makes a joker, which clears normal. A wildcard of value 7 keeps its value and is not
    // a joker.
    auto joker = TCard::CreateWildCard(0);
    EXPECT_EQ(joker->wildcard, 1);
    EXPECT_EQ(joker->normal, 0);
    EXPECT_TRUE(joker->IsJoker());
    auto w7 = TCard::CreateWildCard(7);
    EXPECT_EQ(w7->value, 7);
    EXPECT_FALSE(w7->IsJoker());
}

// Wildcards take a "w" prefix unless their value is 0, which gives "joker". Special types 1 to 3
// have fixed names, and type 4 appends the value. Plain cards are switched on only for the suit-2
// case.
TEST_F(CardTest, ImageNamesByKind) {
    struct Case {
        int value, suit, wildcard, special, plain;
        const char* name;
    } cases[] = {
        {1, 0, 0, 0, 0, "1h"},         {13, 3, 0, 0, 0, "13c"},      {12, 2, 0, 0, 1, "12sp"},
        {7, 1, 0, 0, 0, "7d"},         {7, 0, 1, 0, 0, "w7"},        {0, 0, 1, 0, 0, "joker"},
        {0, 0, 0, 1, 0, "key card"},   {0, 0, 0, 2, 0, "lock card"}, {0, 0, 0, 3, 0, "event card"},
        {3, 0, 0, 4, 0, "storyitem3"},
    };
    for (const auto& k : cases) {
        TCard c;
        c.value = k.value;
        c.suit = k.suit;
        c.wildcard = k.wildcard;
        c.specialType = k.special;
        // Reassigned on each pass, so FaceImageName reads the plain flag of the current case
        // through the reference to k.
        links.onPlainCards = [&] { return k.plain != 0; };
        EXPECT_EQ(c.FaceImageName(), k.name);
    }
}

// Both hands of a chapter must give the same back, and the static BackImageName must follow the
// index of the loaded level.
TEST_F(CardTest, CardBacksByChapter) {
    struct Case {
        int chapter, back;
    } cases[] = {{1, 1}, {2, 0}, {3, 0}, {5, 1}, {12, 1}, {17, 1}, {20, 1}, {19, 0}};
    for (const auto& k : cases) {
        for (int hand = 1; hand <= 2; ++hand) {
            Level().Load(k.chapter, hand);
            EXPECT_EQ(Level().cardBackIndex, k.back) << "chapter " << k.chapter;
            EXPECT_EQ(TCard::BackImageName(), "Card Back" + std::to_string(k.back));
        }
    }
}

// The four points fit pan = x / 512 - 1. For example, 256 / 512 - 1 = -0.5.
TEST_F(CardTest, PanFollowsX) {
    TCard c;
    for (auto [x, pan] :
         {std::pair{0.0f, -1.0f}, {512.0f, 0.0f}, {1024.0f, 1.0f}, {256.0f, -0.5f}}) {
        c.x = x;
        EXPECT_FLOAT_EQ(c.CalcPan(), pan);
    }
}

TEST_F(CardTest, CardsFlippingInOneTickSoundOnceAtTheirMeanPan) {
    // Flips and flips back alike: the screen plays the sum over the count.
    auto left = AddTableau(1, 256, 300, 0);
    auto alsoLeft = AddTableau(2, 256, 500, 0);
    auto right = AddTableau(3, 1024, 300, 1);
    left->StartFlipAnim(1);
    alsoLeft->StartFlipAnim(1);
    EXPECT_EQ(PlayState.flipSoundTrigger, 2);
    // The pan sum is -0.5 + -0.5 = -1 over 2 flips, a mean of -0.5.
    EXPECT_FLOAT_EQ(PlayState.flipSoundPan / PlayState.flipSoundTrigger, -0.5f);
    right->StartFlipBackAnim();
    EXPECT_EQ(PlayState.flipSoundTrigger, 3);
    // Adding pan 1 makes the sum 0 over 3 flips, a mean of 0.
    EXPECT_FLOAT_EQ(PlayState.flipSoundPan / PlayState.flipSoundTrigger, 0.0f);
}

// The sign of dx picks the direction of the spin. At least 720 degrees is added, then enough to
// land on the target angle.
TEST_F(CardTest, TotalRotationSpinsAtLeastTwoTurnsAndEndsOnTheTarget) {
    struct Case {
        float dx, angle;
        int toTableau;
        float total;
    } cases[] = {
        {1, 0, 0, 720},   {1, 30, 0, 1050},  {1, -30, 0, 750},   {1, 30, 1, 750},
        {-1, 0, 0, -720}, {-1, 30, 0, -750}, {-1, 30, 1, -1050}, {-1, -30, 1, -750},
    };
    for (const auto& k : cases) {
        TCard c;
        c.dx = k.dx;
        // Example: dx 1, angle 30, to the foundation gives 720 + 330 = 1050, and 30 + 1050 = 1080
        // is upright. Back to the tableau, 750 ≡ 30 mod 360.
        float t = c.CalcTotalRotation(k.angle, k.toTableau);
        EXPECT_FLOAT_EQ(t, k.total) << k.dx << " " << k.angle << " " << k.toTableau;
        // To the foundation the spin ends upright; back to the tableau on the laid-out angle.
        float end = k.toTableau ? t : k.angle + t;
        float want = k.toTableau ? k.angle : 0;
        // fmod keeps the sign of its first argument. The 3600 offset lifts totals as low as -1050
        // into positive range, so a whole number of turns gives 0 rather than -0.
        EXPECT_NEAR(std::fmod(end - want + 3600.0f, 360.0f), 0.0f, 1e-3f);
    }
}

// Width and height are 86 by 128, so under at (500,300) and over at (520,320) overlap. The later
// card in the list blocks the earlier one, and apart at x 800 touches neither.
TEST_F(CardTest, LaterOverlappingTableauCardBlocks) {
    auto under = AddTableau(5, 500, 300);
    auto over = AddTableau(6, 520, 320);
    auto apart = AddTableau(7, 800, 300);
    EXPECT_FALSE(under->IsUnblocked());
    EXPECT_TRUE(over->IsUnblocked());
    EXPECT_TRUE(apart->IsUnblocked());
    EXPECT_TRUE(under->IsBottomOfStack());
    EXPECT_FALSE(over->IsBottomOfStack());
    // A card with a lock counter is blocked even with nothing on it.
    apart->lockCounter = 2;
    EXPECT_FALSE(apart->IsUnblocked());
    // A story item's square covers more than a card's outline would.
    auto beside = AddTableau(8, 300, 300);
    // This x is 106 from beside's, more than a card's width of 86. Only the 190 square reaches
    // across the gap.
    auto item = AddTableau(0, 300 + 86 + 20, 300);
    item->specialType = TCard::SPECIAL_STORY;
    item->visibleW = item->visibleH = 190;
    EXPECT_FALSE(beside->IsUnblocked());
    item->visibleW = TCard::WIDTH;
    item->visibleH = TCard::HEIGHT;
    EXPECT_TRUE(beside->IsUnblocked());
}

// The flip lasts 60 steps. The face turns on the first step past the halfway ratio, and the card
// comes into play at the end.
TEST_F(CardTest, FlipTurnsTheFaceAtHalfWayAndNarrows) {
    auto c = AddTableau(4, 300, 300, 0);
    c->StartFlipAnim(1);
    EXPECT_EQ(PlayState.flipSoundTrigger, 1);
    float steps = Game->CalcAnimLength(TCard::FLIP_ANIM_LENGTH);  // 60 at 5 ms a step
    ASSERT_FLOAT_EQ(steps, 60.0f);
    for (int i = 0; i < 30; ++i) c->Manage();
    EXPECT_EQ(c->faceUp, 0);  // ratio exactly 0.5: not yet past it
    float sx, sy;
    ASSERT_TRUE(c->FlipScale(sx, sy));
    EXPECT_NEAR(sx, 0.0f, 1e-5f);
    // At the midpoint the card is drawn edge-on, with a width scale of 0 and a height scale of
    // 1.1.
    EXPECT_NEAR(sy, 1.1f, 1e-5f);
    c->Manage();
    EXPECT_EQ(c->faceUp, 1);
    EXPECT_EQ(c->inPlay, 0);
    for (int i = 0; i < 29; ++i) c->Manage();
    EXPECT_EQ(c->inPlay, 1);
    EXPECT_FALSE(c->FlipScale(sx, sy));
}

// The foundation holds a 5, so the face-up 6 can be played. The callbacks count 10 coins times 1
// and a single combo increase.
TEST_F(CardTest, TableauPlayArcsOntoTheFoundation) {
    SetFoundation(5);
    auto c = AddTableau(6, 200, 300, 1, 20);
    c->inPlay = 1;
    c->goldAward = 10;
    int coins = 0;
    links.onLogCoinCollected = [&](int amount, int n) { coins += amount * n; };
    int combos = 0;
    links.onIncreaseCombo = [&] { combos++; };
    c->StartTableauToFoundationAnim(1, 1, 1, 1);
    EXPECT_EQ(coins, 10);
    EXPECT_EQ(combos, 1);
    EXPECT_EQ(c->foundation, 1);
    EXPECT_EQ(c->tableau, 0);
    // The foundation top and the list's last card change as soon as the flight starts, long before
    // the card lands.
    EXPECT_EQ(Level().topFoundationCard, c);
    EXPECT_EQ(List().cards.back(), c);
    EXPECT_EQ(PlayState.BlockStockInput, 1);
    EXPECT_FLOAT_EQ(c->ygravity, 0.08f);
    float minY = c->y;
    // The flight lasts 130 steps: the card is still moving after 129 and has landed after the
    // 130th.
    for (int i = 0; i < 129; ++i) {
        c->Manage();
        minY = std::min(minY, c->y);
    }
    EXPECT_EQ(c->moving, 1);
    EXPECT_LT(minY, 300.0f);  // it rises before it falls
    // One step before the end it is close to the foundation.
    EXPECT_NEAR(c->x, FOUNDATION_X, 8.0f);
    EXPECT_NEAR(c->y, FOUNDATION_Y, 16.0f);
    c->Manage();
    EXPECT_EQ(c->moving, 0);
    EXPECT_FLOAT_EQ(c->x, FOUNDATION_X);
    EXPECT_FLOAT_EQ(c->y, FOUNDATION_Y);
    // The card leaves the tableau at 20 degrees and lands upright, which matches the foundation
    // case of CalcTotalRotation.
    EXPECT_FLOAT_EQ(c->Rotation, 0);
    EXPECT_EQ(PlayState.BlockStockInput, 0);
    EXPECT_EQ(PlayState.undoEnabled, 1);
    EXPECT_EQ(PlayState.landSoundTrigger, 1);
}

// c at (210,310) lies over the face-down 9 at (200,300). Playing it and then calling UnblockCards
// turns the 9 up.
TEST_F(CardTest, UndoFlightReturnsHomeAndTakesTheCoinBack) {
    SetFoundation(5);
    auto under = AddTableau(9, 200, 300, 0);
    auto c = AddTableau(6, 210, 310, 1, -15);
    c->inPlay = 1;
    c->goldAward = 10;
    under->goldAward = 10;
    int gold = 0;
    links.onLogCoinCollected = [&](int amount, int) { gold += amount; };
    c->StartTableauToFoundationAnim(1, 1, 1, 1);
    List().UnblockCards(*c);
    EXPECT_EQ(gold, 0);  // it covered a card, so it paid nothing
    RunUntilIdle();
    EXPECT_EQ(under->faceUp, 1);
    EXPECT_EQ(under->inPlay, 1);
    // Undo flies the card back to the coordinates and rotation stored by AddTableau.
    c->StartFoundationToTableauAnim();
    RunUntilIdle();
    EXPECT_EQ(c->tableau, 1);
    EXPECT_FLOAT_EQ(c->x, 210);
    EXPECT_FLOAT_EQ(c->y, 310);
    EXPECT_FLOAT_EQ(c->Rotation, -15);
    // Gold is still 0, so undo logged no negative amount through onLogCoinCollected.
    EXPECT_EQ(gold, 0);
    EXPECT_EQ(Level().topFoundationCard->value, 5);
    // The card it uncovered is turned back down.
    EXPECT_EQ(under->faceUp, 0);
    EXPECT_EQ(under->inPlay, 0);
}

TEST_F(CardTest, WiggleRestoresTheLaidOutRotation) {
    auto c = AddTableau(3, 300, 300, 1, 12);
    // The wiggle is an offset the drawing code reads through WiggleOffset. After 110 steps the
    // counter has run out.
    c->Wiggle(0);
    for (int i = 0; i < 30; ++i) c->Manage();
    EXPECT_NE(c->WiggleOffset(), 0.0f);
    EXPECT_LE(std::fabs(c->WiggleOffset()), 10.0f);
    EXPECT_FLOAT_EQ(c->Rotation, 12);  // the offset is drawn, never stored
    for (int i = 0; i < 80; ++i) c->Manage();
    EXPECT_FLOAT_EQ(c->wiggleCounter, 0);
    EXPECT_FLOAT_EQ(c->WiggleOffset(), 0);
    EXPECT_FLOAT_EQ(c->Rotation, 12);
}

// The InvalidClick sound plays on both calls, but the wiggle starts only while tableau input is
// not blocked.
TEST_F(CardTest, InvalidClickWigglesUnlessInputIsBlocked) {
    std::vector<std::string> sounds;
    links.onPlaySound = [&](const std::string& n, float, float, float) { sounds.push_back(n); };
    auto c = AddTableau(3, 300, 300);
    c->InvalidClick();
    EXPECT_GT(c->wiggleCounter, 0);
    c->ClearWiggle();
    PlayState.BlockTableauInput = 1;
    c->InvalidClick();
    EXPECT_FLOAT_EQ(c->wiggleCounter, 0);
    EXPECT_EQ(sounds, (std::vector<std::string>{"InvalidClick", "InvalidClick"}));
}

TEST_F(CardTest, RevealBuildsAfterItsDelayAndFades) {
    TCard c;
    // After 51 boosts the delay has reached 1 and alpha is still 0. The next 100 boosts add 0.005
    // each, giving 0.5.
    for (int i = 0; i < 51; ++i) c.BoostReveal();
    EXPECT_FLOAT_EQ(c.revealAlphaDelay, 1.0f);
    EXPECT_FLOAT_EQ(c.revealAlpha, 0.0f);
    for (int i = 0; i < 100; ++i) c.BoostReveal();
    EXPECT_NEAR(c.revealAlpha, 0.5f, 1e-4f);
    // 26 fades take both the alpha of 0.5 and the delay of 1 back to 0.
    for (int i = 0; i < 26; ++i) c.FadeReveal();
    EXPECT_FLOAT_EQ(c.revealAlpha, 0.0f);
    EXPECT_FLOAT_EQ(c.revealAlphaDelay, 0.0f);
}

TEST_F(CardTest, CopyFieldsCopiesIdentityAlwaysAndTheRestOnRequest) {
    TCard src;
    src.value = 11;
    src.suit = 2;
    src.lockCounter = 3;
    src.originalLockCounter = 4;
    src.specialType = 0;
    src.x = 100;
    src.y = 200;
    src.Rotation = 33;
    src.bow = 1;
    src.goldAward = 10;
    src.tableau = 1;
    src.fanSlot = 4;
    TCard some;
    // With both flags 0, only identity and the lock counters are copied; position, bow and tableau
    // stay at their defaults.
    src.CopyFields(some, 0, 0);
    EXPECT_EQ(some.value, 11);
    EXPECT_EQ(some.suit, 2);
    EXPECT_EQ(some.lockCounter, 3);
    EXPECT_EQ(some.originalLockCounter, 4);
    EXPECT_FLOAT_EQ(some.x, 0);
    EXPECT_EQ(some.bow, 0);
    EXPECT_EQ(some.tableau, 0);
    auto all = src.MakeCopy();
    EXPECT_FLOAT_EQ(all->x, 100);
    // MakeCopy also sets the original coordinates from the source's x and y, not from the source's
    // own ox and oy.
    EXPECT_FLOAT_EQ(all->ox, 100);
    EXPECT_FLOAT_EQ(all->oy, 200);
    EXPECT_FLOAT_EQ(all->Rotation, 33);
    EXPECT_EQ(all->bow, 1);
    EXPECT_EQ(all->goldAward, 10);
    EXPECT_EQ(all->tableau, 1);
    EXPECT_EQ(all->fanSlot, 4);
}

// The first play of a bowed card pays nothing and leaves an unbowed copy in its place, recorded as
// lastBowCard. Playing that copy pays the 10 and clears the record.
TEST_F(CardTest, BowedCardLeavesAnUnbowedCopyAndPaysOnlyTheSecondTime) {
    SetFoundation(5);
    auto c = AddTableau(6, 300, 300);
    c->bow = c->originalBow = 1;
    c->inPlay = 1;
    c->goldAward = 10;
    int gold = 0;
    links.onLogCoinCollected = [&](int amount, int) { gold += amount; };
    c->StartTableauToFoundationAnim(1, 1, 1, 1);
    ASSERT_TRUE(List().lastBowCard);
    auto copy = List().lastBowCard;
    EXPECT_EQ(copy->bow, 0);
    EXPECT_EQ(copy->tableau, 1);
    EXPECT_FLOAT_EQ(copy->x, 300);
    EXPECT_EQ(c->bow, 0);
    EXPECT_EQ(gold, 0);
    RunUntilIdle();
    copy->StartTableauToFoundationAnim(1, 1, 1, 1);
    EXPECT_EQ(gold, 10);
    EXPECT_FALSE(List().lastBowCard);
}

TEST_F(CardTest, UndoOfABowedPlayTakesTheCopyAway) {
    SetFoundation(5);
    auto under = AddTableau(9, 300, 300, 1);
    auto c = AddTableau(6, 310, 300, 1);
    auto other = AddTableau(2, 800, 300, 1);
    c->bow = c->originalBow = 1;
    c->inPlay = 1;
    c->StartTableauToFoundationAnim(1, 1, 1, 1);
    List().UnblockCards(*c);
    RunUntilIdle();
    // The count is the foundation 5, the three tableau cards and the bow copy: 5. Undo removes the
    // copy, leaving 4.
    EXPECT_EQ(List().Count(), 5);
    c->StartFoundationToTableauAnim();
    RunUntilIdle();
    EXPECT_EQ(List().Count(), 4);
    EXPECT_EQ(c->bow, 1);
    EXPECT_FALSE(List().lastBowCard);
    // Back in its own place, between the card it covers and the later one.
    EXPECT_EQ(List().GetCardIndex(c.get()), List().GetCardIndex(under.get()) + 1);
    EXPECT_LT(List().GetCardIndex(c.get()), List().GetCardIndex(other.get()));
    EXPECT_EQ(Level().topFoundationCard->value, 5);
}

TEST_F(CardTest, UncoveringAStoryItemFindsItFaceUpOrDown) {
    for (int face : {1, 0}) {
        // The loop reuses one fixture, so the list and PlayState are cleared before each face
        // state.
        List().Clear();
        PlayState.ResetState();
        SetFoundation(5);
        auto story = AddTableau(2, 300, 300, face);
        story->specialType = TCard::SPECIAL_STORY;
        story->normal = 0;
        story->visibleW = story->visibleH = 190;
        auto c = AddTableau(6, 320, 300, 1);
        int found = 0;
        links.onStoryItemFound = [&] { found++; };
        c->inPlay = 1;
        c->StartTableauToFoundationAnim(1, 1, 1, 1);
        List().UnblockCards(*c);
        EXPECT_EQ(found, 1) << face;
        // The story item is taken out of the list whether it was face up or down. Afterwards undo
        // stays off.
        EXPECT_EQ(List().GetCardIndex(story.get()), -1);
        EXPECT_EQ(c->thisCardRevealedStoryItem, 1);
        EXPECT_EQ(PlayState.storyItemAnimInProgress, 1);
        RunUntilIdle();
        EXPECT_EQ(PlayState.undoEnabled, 0);  // finding it cannot be undone
    }
}

// A fan of 11 sorted slots for the tests of this layer.
struct FakeFan {
    // Each slot holds -1 when empty, and filled slots are kept in ascending order of value.
    std::array<int, 11> slots;
    FakeFan(TFakeLinks& links, int filled) {
        slots.fill(-1);
        // Each prefilled slot holds a 5. For example, filled 2 gives {5, 5, -1, ...}.
        for (int i = 0; i < filled; ++i) slots[static_cast<size_t>(i)] = 5;
        // Returns 0 for an empty fan and -1 for a full one. Otherwise it returns the first slot
        // that is empty or holds a greater value. Example: with {5, 5} and value 9, slot 2.
        links.onGetFanSlot = [this](int v) {
            if (slots[0] == -1) return 0;
            if (slots[10] != -1) return -1;
            for (int i = 0; i < 11; ++i)
                if (slots[static_cast<size_t>(i)] == -1 || slots[static_cast<size_t>(i)] > v)
                    return i;
            return -1;
        };
        // Refuses with 0 when the last slot is taken. Otherwise it shifts slots fanSlot..9 one
        // place right and writes the card's value at fanSlot.
        links.onInsertWildcard = [this](TCard& card) {
            if (slots[10] != -1) return 0;
            for (int i = 9; i >= card.fanSlot; --i)
                slots[static_cast<size_t>(i + 1)] = slots[static_cast<size_t>(i)];
            slots[static_cast<size_t>(card.fanSlot)] = card.value;
            return 1;
        };
        links.onFanSlotValue = [this](int s) { return slots[static_cast<size_t>(s)]; };
    }
};

// All 11 slots are full, so the tableau wildcard is refused, stays on the tableau and wiggles.
TEST_F(CardTest, TableauWildcardIntoAFullFanIsRefused) {
    FakeFan fan(links, 11);
    auto w = TCard::CreateWildCard(4);
    List().AddLast(w);
    w->tableau = 1;
    w->inPlay = 1;
    w->faceUp = 1;
    EXPECT_EQ(w->StartTableauToFanAnim(), 0);
    EXPECT_EQ(w->tableau, 1);
    EXPECT_GT(w->wiggleCounter, 0);
}

TEST_F(CardTest, StockWildcardIntoAFullFanTakesSlotZeroAndIsDropped) {
    FakeFan fan(links, 11);
    SetFoundation(5);
    auto w = TCard::CreateWildCard(4);
    List().AddLast(w);
    w->PlaceOnStock(0);
    w->StartStockToFoundationAnim();
    // The fake returns -1 for a full fan, yet after 100 steps the card's fanSlot reads 0. The
    // insert then fails because slot 10 is taken, and the card is removed from the list.
    RunUntilIdle(100);
    EXPECT_EQ(w->fanSlot, 0);
    RunUntilIdle();
    // The fan could not take it, so it left the hand.
    EXPECT_EQ(List().GetCardIndex(w.get()), -1);
}

TEST_F(CardTest, TableauWildcardExpandsPausesAndFliesToItsSlot) {
    // With {5, 5} filled, the 9 is given slot 2.
    FakeFan fan(links, 2);
    auto w = TCard::CreateWildCard(9);
    List().AddLast(w);
    w->tableau = 1;
    w->inPlay = 1;
    w->faceUp = 1;
    w->x = 400;
    w->y = 300;
    ASSERT_EQ(w->StartTableauToFanAnim(), 1);
    for (int i = 0; i < 40; ++i) w->Manage();  // 200 ms
    EXPECT_FLOAT_EQ(w->ScaleX, 1.5f);
    for (int i = 0; i < 100; ++i) w->Manage();  // 500 ms pause
    // Through the expand and the pause the card keeps its tableau x. Only its scale changes.
    EXPECT_FLOAT_EQ(w->x, 400);
    RunUntilIdle();
    EXPECT_EQ(w->fan, 1);
    EXPECT_EQ(w->fanSlot, 2);
    EXPECT_EQ(fan.slots[2], 9);
    // The card lands on the x that TLevel computes for slot 2, back at scale 1 and still in play.
    EXPECT_FLOAT_EQ(w->x, TLevel::CalcFanWildcardX(2));
    EXPECT_FLOAT_EQ(w->ScaleX, 1.0f);
    EXPECT_EQ(w->inPlay, 1);
}

TEST_F(CardTest, RemoveLockCounterFreesAnUncoveredCard) {
    // The face-down 8 has nothing on it, so removing its only lock starts a flip that brings it
    // into play.
    auto c = AddTableau(8, 300, 300, 0);
    c->lockCounter = 1;
    c->RemoveLockCounter();
    EXPECT_EQ(c->lockCounter, 0);
    EXPECT_GT(c->flipCounter, 0);
    RunUntilIdle();
    EXPECT_EQ(c->faceUp, 1);
    EXPECT_EQ(c->inPlay, 1);
    // A covered one waits for its cover to go.
    auto d = AddTableau(8, 600, 300, 1);
    // The 2 laid at x 610 covers d, so d stays out of play once its lock is gone.
    AddTableau(2, 610, 300, 1);
    d->lockCounter = 1;
    d->RemoveLockCounter();
    EXPECT_EQ(d->inPlay, 0);
}

// With no lock anywhere, picking up the key returns 1 but removes the key, does not turn the
// pointer into a key, and plays "keywasted".
TEST_F(CardTest, KeyWithoutAnyLockIsWasted) {
    auto key = AddTableau(0, 300, 300);
    key->specialType = TCard::SPECIAL_KEY;
    key->normal = 0;
    key->inPlay = 1;
    std::vector<std::string> sounds;
    links.onPlaySound = [&](const std::string& n, float, float, float) { sounds.push_back(n); };
    EXPECT_EQ(key->StartPickupKey(), 1);
    EXPECT_EQ(PlayState.PointerIsKey, 0);
    EXPECT_EQ(List().GetCardIndex(key.get()), -1);
    EXPECT_EQ(sounds.back(), "keywasted");
}

TEST_F(CardTest, KeyWithOnlyCoveredLocksIsAnInvalidClick) {
    auto lock = AddTableau(0, 300, 300);
    lock->specialType = TCard::SPECIAL_LOCK;
    lock->normal = 0;
    // This 2 lies over the lock, which is not in play, so the key has no lock it can reach.
    AddTableau(2, 310, 300);
    auto key = AddTableau(0, 700, 300);
    key->specialType = TCard::SPECIAL_KEY;
    key->normal = 0;
    key->inPlay = 1;
    EXPECT_EQ(key->StartPickupKey(), 0);
    EXPECT_EQ(key->tableau, 1);
    // Putting the lock in play is enough for the key to be taken, even though the 2 still lies on
    // it.
    lock->inPlay = 1;
    EXPECT_EQ(key->StartPickupKey(), 1);
    EXPECT_EQ(PlayState.PointerIsKey, 1);
    // Unlocking with the key puts the pointer back.
    lock->StartUnlockLock();
    EXPECT_EQ(PlayState.PointerIsKey, 0);
    EXPECT_EQ(List().GetCardIndex(lock.get()), -1);
}

}  // namespace
