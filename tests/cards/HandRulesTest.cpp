// The hand's rules that the game and the layout tool share: one table of cases each.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/THandRules.h"

namespace {

using Shape = THandRules::Shape;

// Builds a THandRules::Shape at (x, y) with a rotation and a size that defaults to 86 by 128, the
// card size every case uses unless it passes its own; the brace list fills x, y, w, h, rotation in
// that order.
Shape At(float x, float y, float rotation = 0, float w = 86, float h = 128) {
    return {x, y, w, h, rotation};
}

// Each pair is checked in both argument orders, so Overlap must be symmetric. Worked numbers: two
// 86-wide cards at x 0 and 88 leave a 2-pixel gap (88 − 86) and must not overlap, while x 84 puts
// them 2 pixels over. Vertically, 128-high cards at y 100 and 225 share 3 pixels (100 + 128 −
// 225), and at y 234 they are 6 apart.
TEST(HandRulesTest, OverlapFollowsTheTurnedRectangles) {
    struct Case {
        Shape a, b;
        bool overlap;
        const char* why;
    };
    // The last cases need the turned shapes: two 100-square boxes whose corners overlap by 5
    // pixels upright (0..100 against 95..195) must come apart once both are turned 45 into
    // diamonds, so a test on upright bounding boxes alone would give the wrong answer.
    const Case cases[] = {
        {At(0, 0), At(88, 0), false, "side by side, 2 pixels apart"},
        {At(0, 0), At(84, 0), true, "side by side, 2 pixels over"},
        {At(100, 100), At(192, 100), false, "6 pixels apart"},
        {At(100, 100), At(180, 100), true, "6 pixels over"},
        {At(100, 100), At(100, 100), true, "one on the other"},
        {At(100, 100), At(100, 225), true, "3 pixels over, one above the other"},
        {At(100, 100), At(100, 234), false, "6 pixels apart, one above the other"},
        {At(0, 0, 0, 190, 190), At(10, 10), true, "a card wholly inside a story square"},
        {At(0, 0, 0, 100, 100), At(95, 95, 0, 100, 100), true, "corners over each other"},
        {At(0, 0, 45, 100, 100), At(95, 95, 45, 100, 100), false, "the same turned: diamonds"},
        {At(0, 0), At(100, 0), false, "upright neighbours"},
        {At(0, 0), At(100, 0, 90), true, "one turned into the other"},
        {At(100, 100), At(192, 100, 30), true, "a tilt swings a corner in"},
        {At(100, 100), At(230, 230, 45), false, "corner to corner, still apart"},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(THandRules::Overlap(k.a, k.b), k.overlap) << k.why;
        EXPECT_EQ(THandRules::Overlap(k.b, k.a), k.overlap) << k.why << " (the other way)";
    }
}

// Coverers takes shapes bottom first and lists, for each card, the indices of the cards lying over
// it; card 1 at (520, 320) overlaps card 0 at (500, 300) and comes later, so cover[0] is {1}.
// IsFree then needs a zero lock counter and every coverer marked gone, and an empty gone vector
// counts no card as gone.
TEST(HandRulesTest, ACardIsFreeWithoutCounterOnceTheCardsOverItHaveGone) {
    // Bottom first: 0 lies under 1; 2 lies apart.
    const auto cover = THandRules::Coverers({At(500, 300), At(520, 320), At(800, 300)});
    ASSERT_EQ(cover.size(), 3u);
    EXPECT_EQ(cover[0], std::vector<int>{1});
    EXPECT_TRUE(cover[1].empty() && cover[2].empty());
    struct Case {
        int card, lockCounter;
        std::vector<bool> gone;
        bool free;
    } cases[] = {
        {0, 0, {}, false},                   // covered
        {0, 0, {false, true, false}, true},  // the card over it has gone
        {1, 0, {}, true},                    // on top
        {2, 2, {}, false},                   // a lock counter holds it
    };
    for (const Case& k : cases)
        EXPECT_EQ(THandRules::IsFree(k.lockCounter, cover[static_cast<size_t>(k.card)], k.gone),
                  k.free)
            << "card " << k.card;
}

// A card of a lock-counter case: where it lies, what it is.
THandRules::Card C(float x, float y, int value, int lockCounter = 0, int bow = 0,
                   THandRules::Kind kind = THandRules::ORDINARY, bool inPlay = false) {
    // Fills only the listed fields; kind defaults to ORDINARY, the card to not yet in play, and
    // the shape to the 86 by 128 size.
    THandRules::Card c;
    c.shape = At(x, y);
    c.kind = kind;
    c.value = value;
    c.bow = bow;
    c.lockCounter = lockCounter;
    c.inPlay = inPlay;
    return c;
}

// Each case lists cards bottom first and says whether every lock counter can be met. Worked trace
// of the opened-counter case: the King at 100 meets the counter of 1 on the card at (600, 190),
// opening it and freeing the Queen under it at (600, 150); the counter of 2 at 900 then has the
// King and the Queen, 2 of 2, so it passes, while a counter of 3 there has only 2 and fails. A
// bowed Queen adds one more, so 13, 13 and a bowed 12 give 4 against 3.
TEST(HandRulesTest, LockCountersNeedEnoughReachableCourtCards) {
    using R = THandRules;
    // (600,190) lies on (600,150); (605,300) on (600,300); the rest lie apart.
    struct Case {
        const char* what;
        std::vector<R::Card> cards;  // bottom first
        bool beatable;
    };
    const Case cases[] = {
        {"nothing locked", {C(100, 150, 5)}, true},
        {"two Kings and a bowed Queen make 4 of 3",
         {C(100, 150, 13), C(200, 150, 13), C(300, 150, 12, 0, 1), C(600, 150, 5),
          C(600, 190, 2, 3)},
         true},
        {"two Kings and a Queen make 3 of 3",
         {C(100, 150, 13), C(200, 150, 13), C(300, 150, 12), C(600, 150, 5), C(600, 190, 2, 3)},
         true},
        {"the third court card lies under the locked card",
         {C(100, 150, 13), C(200, 150, 13), C(300, 150, 4), C(600, 150, 12), C(600, 190, 2, 3)},
         false},
        {"a wildcard dealt as a King counts nothing",
         {C(100, 150, 13, 0, 0, R::WILDCARD), C(600, 150, 4, 1)},
         false},
        {"an opened counter frees the Queen the next counter needs",
         {C(100, 150, 13), C(600, 150, 12), C(600, 190, 3, 1), C(900, 150, 7, 2)},
         true},
        {"and no more than that",
         {C(100, 150, 13), C(600, 150, 12), C(600, 190, 3, 1), C(900, 150, 7, 3)},
         false},
        {"a key with no lock is thrown away and a Jack counts",
         {C(100, 150, 0, 0, 0, R::KEY), C(300, 150, 11), C(600, 150, 3, 1)},
         true},
        {"a key with no lock and a ten",
         {C(100, 150, 0, 0, 0, R::KEY), C(300, 150, 10), C(600, 150, 3, 1)},
         false},
        {"a key opens the lock lying on a Jack",
         {C(600, 300, 11), C(605, 300, 0, 0, 0, R::LOCK), C(100, 300, 0, 0, 0, R::KEY),
          C(900, 300, 4, 1)},
         true},
        {"without the key the lock shuts the Jack in",
         {C(600, 300, 11), C(605, 300, 0, 0, 0, R::LOCK), C(900, 300, 4, 1)},
         false},
        {"a card already in play counts though a locked card lies on it",
         {C(600, 150, 12, 0, 0, R::ORDINARY, true), C(600, 190, 5, 1)},
         true},
        {"the same card not yet in play stays shut in",
         {C(600, 150, 12), C(600, 190, 5, 1)},
         false},
    };
    // Each case runs twice, once with a callback that collects log lines and once without, and
    // both runs must give the same answer.
    for (const Case& k : cases) {
        std::vector<std::string> log;
        const bool beatable = R::LockCountersBeatable(
            k.cards, [&log](const std::string& line) { log.push_back(line); });
        EXPECT_EQ(beatable, k.beatable) << k.what;
        EXPECT_EQ(R::LockCountersBeatable(k.cards), beatable) << k.what << ": log changes nothing";
    }
}

}  // namespace
