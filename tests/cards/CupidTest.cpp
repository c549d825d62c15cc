/*
 * Drives the Cupid HUD powerup through the PowerupTest fixture. Arming buys the item (plus the
 * gold version for level 2), lays the table, charges it fully and clicks its button. After that,
 * ClickTable aims at cards, and Tick or RunUntilQuiet lets the arrows land. Level 1 arms one arrow
 * and level 2 arms two. A hit removes the card from the list without playing it to the foundation,
 * turns over what it covered and leaves the card burning. A click on nothing cancels the shot if
 * no arrow has flown yet, and wastes the remaining arrow otherwise. The fixture's pointer, sounds,
 * used, combo and handEnded record what each step did.
 */
#include <cmath>

#include "cards/ShopItemID.h"
#include "tests/cards/PowerupFixture.h"

namespace {

class CupidTest : public PowerupTest {
protected:
    // Cupid bought (and its gold version at level 2), charged and armed.
    void Arm(int level) {
        Buy({SHOP_CUPID});
        if (level >= 2) Buy({SHOP_CUPID_GOLD});
        LayTable();
        Cupid().ChargeFully();
        ASSERT_EQ(ClickButton(Cupid()), 1);
    }
    // Everything Cupid sets while working must be cleared at the end: no arrows left or flying,
    // all three input blocks released, Cupid no longer armed and the cursor empty.
    void ExpectFinished() {
        EXPECT_EQ(Cupid().isActive, 0);
        EXPECT_EQ(Cupid().arrowsLeft, 0);
        EXPECT_EQ(Cupid().arrowsInAir, 0);
        EXPECT_EQ(PlayState.HUDPowerupBlockInput, 0);
        EXPECT_EQ(PlayState.BlockStockInput, 0);
        EXPECT_EQ(PlayState.BlockTableauInput, 0);
        EXPECT_FALSE(THUDPowerup::CupidArmed());
        EXPECT_TRUE(pointer.empty());
    }
};

TEST_F(CupidTest, FlightTimeShortensTowardsTheBow) {
    struct Case {
        int x, y, ms;
    } cases[] = {
        {500, 300, 500},  // right of x 400: the full flight
        {400, 700, 500},  // x 400 is not below 400
        {900, 760, 500},  //
        {200, 100, 375},  // (200 / 400) / 2 + 0.5 = 0.75
        {0, 0, 250},      //
        {399, 234, 499},  // y at g = 768 / 2 - 150 is not below it
        {200, 500, 188},  // 375 x (1 - 266 / 534)
        {100, 634, 78},   // 312.5 x (1 - 400 / 534)
        {0, 768, 0},      // at the bow itself
    };
    // Only x below 400 shortens the flight. The base runs from 250 ms at x 0 to 500 ms at x 400. A
    // y past g = H / 2 - 150 then scales it by 1 - (y - g) / (H - g).
    for (const auto& k : cases)
        EXPECT_EQ(TCupidHUD::ArrowFlightMs(k.x, k.y, 768), k.ms) << k.x << "," << k.y;
    // The screen height moves g: on a 600-high screen g is 150.
    EXPECT_EQ(TCupidHUD::ArrowFlightMs(200, 150, 600), 375);
    // 375 x (1 - 225 / 450) = 187.5, and the result is cut to 187, not rounded.
    EXPECT_EQ(TCupidHUD::ArrowFlightMs(200, 375, 600), 187);
}

TEST_F(CupidTest, ArmingSetsTheCursorByLevel) {
    struct Case {
        int level, arrows;
        const char* cursor;
    } cases[] = {{1, 1, "OneArrowCursor"}, {2, 2, "TwoArrowCursor"}};
    for (const auto& k : cases) {
        FreshHand();
        Arm(k.level);
        EXPECT_EQ(Cupid().arrowsLeft, k.arrows);
        EXPECT_EQ(pointer, k.cursor);
        EXPECT_TRUE(THUDPowerup::CupidArmed());
        EXPECT_TRUE(THUDPowerup::HUDPowerupIsActive());
        // Armed is not working: the cards still take clicks.
        EXPECT_EQ(PlayState.HUDPowerupBlockInput, 0);
        EXPECT_EQ(Heard("buttonclick"), 1);
        sounds.clear();
        // Disarms before the next case, which FreshHand and Arm start again.
        Cupid().RevertArrow();
    }
}

TEST_F(CupidTest, AnArrowTakesTheCardOffWithoutPlayingIt) {
    Arm(1);
    int fadeTips = 0;
    links.onFadeTips = [&] { fadeTips++; };
    auto top = Level().topFoundationCard;
    auto target = cover;  // the 10 over the face-down 8
    float x = target->x, y = target->y;
    ClickTable(x, y);
    EXPECT_EQ(target->targeted, 1);
    EXPECT_EQ(Cupid().arrowsInAir, 1);
    EXPECT_EQ(Cupid().arrowsLeft, 0);
    EXPECT_TRUE(pointer.empty());
    EXPECT_EQ(PlayState.HUDPowerupBlockInput, 1);
    EXPECT_EQ(Heard("arrow2"), 1);
    // Firing plays two sounds, turns undo off and records one Cupid use.
    EXPECT_EQ(Heard("arrow"), 1);
    EXPECT_EQ(PlayState.undoEnabled, 0);
    EXPECT_EQ(used, std::vector<TPowerupKind>{TPowerupKind::Cupid});
    // The arrow flies its time, counted from the click's step.
    int ticks = static_cast<int>(std::ceil(Game->CalcAnimLength(
        TCupidHUD::ArrowFlightMs(static_cast<int>(x), static_cast<int>(y), VirtualHeight))));
    // Counting the click's own step, the card is still there after ticks - 1 steps, and the
    // ticks-th step removes it.
    Tick(ticks - 2);
    ASSERT_TRUE(List().Find(target.get()));
    EXPECT_EQ(target->tableau, 1);
    Tick(1);
    EXPECT_FALSE(List().Find(target.get()));
    // The foundation top is unchanged and no combo is counted: the shot card is removed, not
    // played.
    EXPECT_EQ(Level().topFoundationCard, top);
    EXPECT_EQ(combo, 0);
    EXPECT_EQ(Cupid().CurrentCharge, 0);
    EXPECT_EQ(fadeTips, 1);
    // The card it covered turns over and comes into play.
    EXPECT_GT(covered->flipCounter, 0);
    ExpectFinished();
    RunUntilQuiet();
    EXPECT_EQ(covered->faceUp, 1);
    EXPECT_EQ(covered->inPlay, 1);
    // It burns away over 420 ms.
    EXPECT_EQ(THUDPowerup::BurningCards().size(), 1u);
    // The burn list holds the card for BURN_LENGTH's worth of steps, then empties.
    Tick(static_cast<int>(Game->CalcAnimLength(THUDPowerup::BURN_LENGTH)));
    EXPECT_EQ(THUDPowerup::BurningCards().size(), 0u);
    EXPECT_TRUE(List().lastFlipped.empty());
}

TEST_F(CupidTest, LevelTwoRefusesTheSameCardAndWastesTheArrowOnEmptyTable) {
    Arm(2);
    auto target = row[3];
    ClickTable(target->x, target->y);
    EXPECT_EQ(Cupid().arrowsLeft, 1);
    EXPECT_EQ(pointer, "OneArrowCursor");
    EXPECT_EQ(PlayState.HUDPowerupBlockInput, 0);
    sounds.clear();
    // A card that is already targeted refuses a second arrow with InvalidClick, and no arrow is
    // spent on it.
    ClickTable(target->x, target->y);
    EXPECT_EQ(sounds, std::vector<std::string>{"InvalidClick"});
    EXPECT_EQ(Cupid().arrowsLeft, 1);
    EXPECT_EQ(Cupid().arrowsInAir, 1);
    ClickTable(900, 480);  // nothing there
    EXPECT_EQ(Cupid().arrowsLeft, 0);
    EXPECT_EQ(Cupid().arrowWasWasted, 1);
    EXPECT_TRUE(pointer.empty());
    EXPECT_EQ(PlayState.HUDPowerupBlockInput, 1);  // the first arrow is still on its way
    RunUntilQuiet();
    EXPECT_FALSE(List().Find(target.get()));
    // One arrow hit and one was wasted, so 23 of the 45 full charge remain. Two hits leave 0.
    EXPECT_EQ(Cupid().CurrentCharge, 23);
    ExpectFinished();
    EXPECT_EQ(used, std::vector<TPowerupKind>{TPowerupKind::Cupid});
}

TEST_F(CupidTest, LevelTwoShootsTwoCards) {
    Arm(2);
    auto a = row[0], b = row[5];
    ClickTable(a->x, a->y);
    ClickTable(b->x, b->y);
    EXPECT_EQ(Cupid().arrowsInAir, 2);
    EXPECT_EQ(PlayState.HUDPowerupBlockInput, 1);
    RunUntilQuiet();
    EXPECT_FALSE(List().Find(a.get()));
    EXPECT_FALSE(List().Find(b.get()));
    EXPECT_EQ(Cupid().CurrentCharge, 0);
    ExpectFinished();
}

TEST_F(CupidTest, EachArrowFiredStartsTheCupidEffectAtItsCardAndARefusalNone) {
    Arm(2);
    std::vector<const TCard*> aimedAt;
    links.onStartEffect = [&](TCardEffect effect, const TCard& card) {
        if (effect == TCardEffect::Cupid) aimedAt.push_back(&card);
    };
    auto a = row[0], b = row[5];
    ClickTable(a->x, a->y);
    // The effect starts at the click, once per arrow fired. Refused and empty clicks start none.
    EXPECT_EQ(aimedAt, std::vector<const TCard*>{a.get()}) << "as the arrow leaves the bow";
    ClickTable(a->x, a->y);  // refused: already targeted
    ClickTable(900, 480);    // no card there
    EXPECT_EQ(aimedAt.size(), 1u);
    FreshHand();
    Arm(2);
    // The handler is set again after FreshHand and Arm, before the two-card case is checked.
    links.onStartEffect = [&](TCardEffect effect, const TCard& card) {
        if (effect == TCardEffect::Cupid) aimedAt.push_back(&card);
    };
    aimedAt.clear();
    a = row[0];
    b = row[5];
    ClickTable(a->x, a->y);
    ClickTable(b->x, b->y);
    EXPECT_EQ(aimedAt, (std::vector<const TCard*>{a.get(), b.get()}));
}

TEST_F(CupidTest, AClickOnNoCardCancelsAnUnusedShot) {
    struct Case {
        int level;
    } cases[] = {{1}, {2}};
    for (const auto& k : cases) {
        FreshHand();
        Arm(k.level);
        ClickTable(900, 480);
        EXPECT_EQ(Cupid().isActive, 0) << k.level;
        EXPECT_EQ(Cupid().arrowWasWasted, 0);
        // A click on nothing before any arrow flies keeps the full 45 and records no use.
        EXPECT_EQ(Cupid().CurrentCharge, 45);  // the charge stays for another try
        EXPECT_TRUE(pointer.empty());
        EXPECT_TRUE(used.empty());
    }
}

TEST_F(CupidTest, AClickOnAButtonWhileArmedKeepsTheArrow) {
    Arm(1);
    // The press goes through Game->Mouse and one Tick instead of ClickTable, and Cupid must still
    // be armed after it.
    Game->Mouse.x = 50;
    Game->Mouse.y = 700;
    Game->Mouse.h1 = 1;
    Tick();
    EXPECT_TRUE(THUDPowerup::CupidArmed());
}

TEST_F(CupidTest, SpecialAndStockCardsAreNoTargets) {
    Arm(1);
    auto key = std::make_shared<TCard>();
    key->specialType = TCard::SPECIAL_KEY;
    key->normal = 0;
    key->tableau = 1;
    key->faceUp = key->inPlay = 1;
    key->x = 850;
    key->y = 450;
    List().AddLast(key);
    sounds.clear();
    // Special cards and the stock top each answer with InvalidClick. The arrow is kept, and the
    // key is neither targeted nor removed.
    ClickTable(key->x, key->y);
    auto stock = Level().topStockCard;
    ClickTable(stock->x, stock->y);
    EXPECT_EQ(Heard("InvalidClick"), 2);
    EXPECT_EQ(Cupid().arrowsLeft, 1);
    EXPECT_TRUE(List().Find(key.get()));
    EXPECT_EQ(key->targeted, 0);
}

TEST_F(CupidTest, ABowedCardLeavesItsCopy) {
    Arm(1);
    auto target = row[1];
    target->bow = target->originalBow = 1;
    int count = List().Count();
    ClickTable(target->x, target->y);
    RunUntilQuiet();
    EXPECT_FALSE(List().Find(target.get()));
    // The count is unchanged because the copy replaces the shot card. The copy sits just after
    // row[0], unbowed, on the tableau and not targeted.
    EXPECT_EQ(List().Count(), count);
    auto copy = List().ValueAtIndex(List().GetCardIndex(row[0].get()) + 1);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->value, target->value);
    EXPECT_EQ(copy->bow, 0);
    EXPECT_EQ(copy->tableau, 1);
    EXPECT_EQ(copy->targeted, 0);
}

TEST_F(CupidTest, TheLastArrowIsWastedWhenNoTargetIsLeft) {
    Buy({SHOP_CUPID, SHOP_CUPID_GOLD});
    SetFoundation(5);
    auto only = AddTableau(9, 300, 200);
    AddStock(3);
    List().EnableAllTopCards();
    // Cleared after laying the table, so only the end of this hand is counted.
    handEnded = 0;
    Cupid().ChargeFully();
    ASSERT_EQ(ClickButton(Cupid()), 1);
    ClickTable(only->x, only->y);
    RunUntilQuiet();
    // The hand is over when the tableau is empty; the second arrow had nothing left.
    EXPECT_EQ(handEnded, 1);
    // The hand ends once the only tableau card is shot. The second arrow is wasted, which leaves
    // 23 of the charge.
    EXPECT_EQ(Cupid().CurrentCharge, 23);
    ExpectFinished();
}

}  // namespace
