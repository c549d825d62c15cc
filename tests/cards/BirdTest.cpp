/*
 * Tests of the Phoenix powerup through the Bird HUD button: how many stages and distinct targets a
 * firing picks, that it burns one target per stage, blocks input and undo while it runs, and what
 * it does with bowed cards, special cards, no free card, and the last card on the table.
 */
#include "cards/ShopItemID.h"
#include "tests/cards/PowerupFixture.h"

namespace {

class BirdTest : public PowerupTest {};

TEST_F(BirdTest, StagesBurnOneTargetEvery500Ms) {
    struct Case {
        std::set<int> items;
        int stages;
    } cases[] = {{{25}, 2}, {{25, 26}, 3}};
    for (const auto& k : cases) {
        // Each case starts from a fresh hand, so the second case's targets and sounds do not carry
        // over from the first.
        FreshHand();
        bought = k.items;
        LayTable();
        Bird().ChargeFully();
        auto top = Level().topFoundationCard;
        ASSERT_EQ(ClickButton(Bird()), 1);
        EXPECT_EQ(Bird().m_PowerSize, k.stages - 1);
        ASSERT_EQ(Bird().m_StageCount, k.stages);
        auto targets = Bird().targets;
        ASSERT_EQ(static_cast<int>(targets.size()), k.stages);
        std::set<const TCard*> distinct;
        for (const auto& t : targets) {
            distinct.insert(t.get());
            EXPECT_EQ(t->specialType, 0);
        }
        EXPECT_EQ(static_cast<int>(distinct.size()), k.stages);
        EXPECT_EQ(PlayState.HUDPowerupBlockInput, 1);
        EXPECT_EQ(PlayState.undoEnabled, 0);
        EXPECT_EQ(used, std::vector<TPowerupKind>{TPowerupKind::Phoenix});
        // Ticking one stage length moves the burn on by exactly one target.
        int stage = static_cast<int>(Game->CalcAnimLength(TBirdHUD::STAGE_LENGTH));
        for (int s = 0; s < k.stages; ++s) {
            // Stage s has burnt targets 0..s and left the rest alone.
            for (int t = 0; t < k.stages; ++t)
                EXPECT_EQ(List().Find(targets[static_cast<size_t>(t)].get()) == nullptr, t <= s)
                    << "stage " << s << " target " << t;
            // The fire sound plays once per burn, so by stage s it has been heard s + 1 times.
            EXPECT_EQ(Heard("phoenixfire"), s + 1);
            Tick(stage);
        }
        EXPECT_EQ(Bird().m_Active, 0);
        EXPECT_EQ(Bird().isActive, 0);
        EXPECT_EQ(Bird().CurrentCharge, 0);
        EXPECT_EQ(PlayState.HUDPowerupBlockInput, 0);
        // Burnt targets leave the table without landing on the foundation, so its top card is
        // unchanged and no combo builds.
        EXPECT_EQ(Level().topFoundationCard, top);
        EXPECT_EQ(combo, 0);
    }
}

TEST_F(BirdTest, LevelTwoWithOneCandidateBurnsOneCardAndFinishesAfterOneStage) {
    Buy({SHOP_PHOENIX, SHOP_PHOENIX_GOLD});
    SetFoundation(5);
    auto under = AddTableau(8, 300, 250, 0);
    auto only = AddTableau(9, 300, 280);
    // The key is in play but is never picked as a target, and the face-down 8 is not in play, so
    // only the 9 is a candidate and a single stage runs.
    auto key = AddTableau(0, 700, 250);
    key->specialType = TCard::SPECIAL_KEY;
    key->normal = 0;
    AddStock(3);
    List().EnableAllTopCards();
    ASSERT_EQ(key->inPlay, 1);
    Bird().ChargeFully();
    ASSERT_EQ(ClickButton(Bird()), 1);
    EXPECT_EQ(Bird().m_StageCount, 1);
    ASSERT_EQ(Bird().targets.size(), 1u);
    EXPECT_EQ(Bird().targets[0], only);
    EXPECT_FALSE(List().Find(only.get()));
    EXPECT_GT(under->flipCounter, 0);  // the card it covered turns over
    EXPECT_EQ(Heard("phoenixfire"), 1);
    int stage = static_cast<int>(Game->CalcAnimLength(TBirdHUD::STAGE_LENGTH));
    // The firing stays active through the whole stage and ends on the tick that completes it; no
    // second burn follows.
    Tick(stage - 1);
    EXPECT_EQ(Bird().m_Active, 1);
    Tick(1);
    EXPECT_EQ(Bird().m_Active, 0);
    EXPECT_EQ(Bird().CurrentCharge, 0);
    EXPECT_EQ(Heard("phoenixfire"), 1);
    EXPECT_TRUE(List().Find(key.get()));
    EXPECT_EQ(under->faceUp, 1);
    EXPECT_EQ(under->inPlay, 1);
}

TEST_F(BirdTest, CannotFireWithoutAFreeCard) {
    Buy({SHOP_PHOENIX});
    SetFoundation(5);
    // With no face-up card there is no target, so the click reports -1 and the powerup never
    // activates.
    AddTableau(8, 300, 250, 0);  // face down: not in play
    AddStock(3);
    Bird().ChargeFully();
    EXPECT_EQ(ClickButton(Bird()), -1);
    EXPECT_EQ(Bird().isActive, 0);
}

TEST_F(BirdTest, ABowedTargetLeavesItsCopy) {
    Buy({SHOP_PHOENIX});
    SetFoundation(5);
    auto bowed = AddTableau(9, 300, 250);
    // Burning a bowed card leaves an unbowed copy of the same value in its place, so the table is
    // not emptied and the hand does not end.
    bowed->bow = bowed->originalBow = 1;
    AddStock(3);
    List().EnableAllTopCards();
    handEnded = 0;
    Bird().ChargeFully();
    ASSERT_EQ(ClickButton(Bird()), 1);
    ASSERT_EQ(Bird().targets.size(), 1u);
    EXPECT_FALSE(List().Find(bowed.get()));
    EXPECT_EQ(Level().CountTableau(), 1);
    auto copy = List().GetFirstTableauCard();
    EXPECT_EQ(copy->value, 9);
    EXPECT_EQ(copy->bow, 0);
    RunUntilQuiet();
    EXPECT_EQ(handEnded, 0);
}

TEST_F(BirdTest, BurningTheLastCardEndsTheHand) {
    Buy({SHOP_PHOENIX});
    SetFoundation(5);
    AddTableau(9, 300, 250);
    AddTableau(2, 600, 250);
    AddStock(3);
    List().EnableAllTopCards();
    // The hand-end count is cleared first, so it counts only what this burn sets off.
    handEnded = 0;
    Bird().ChargeFully();
    ASSERT_EQ(ClickButton(Bird()), 1);
    RunUntilQuiet();
    EXPECT_EQ(Level().CountTableau(), 0);
    EXPECT_GE(handEnded, 1);  // the last burn and the finish both look
    EXPECT_EQ(Bird().m_Active, 0);
}

}  // namespace
