/*
 * Tests the behaviour all three powerups share: their fixed slots and button places, power levels
 * and required charges from shop items, charging, gauge height, hit-testing, click handling,
 * reset, glow fading and power info, and a whole hand to show that no powerup loses or duplicates
 * cards. Each test sets the fixture's bought set, which the shop hook reads, and often lays the
 * table with LayTable. It then drives play through ClickButton, ClickTable, Tick and
 * RunUntilQuiet. The observed results are powerup fields, together with the sounds and uses that
 * the fixture's hooks record.
 */
#include "cards/ShopItemID.h"
#include "cards/THandSetup.h"
#include "tests/cards/PowerupFixture.h"

namespace {

// Each kind must sit at its PowerupSlot index in Powerups; Cupid's slot 0 and Phoenix's slot 2 fix
// the order of the player's record.
TEST_F(PowerupTest, ThreePowerupsInTheirFixedOrder) {
    ASSERT_TRUE(THUDPowerup::Cupid());
    ASSERT_TRUE(THUDPowerup::Lyre());
    ASSERT_TRUE(THUDPowerup::Bird());
    for (TPowerupKind kind : ALL_POWERUPS)
        EXPECT_EQ(THUDPowerup::Powerups[static_cast<size_t>(PowerupSlot(kind))]->Kind(), kind);
    EXPECT_EQ(PowerupSlot(TPowerupKind::Cupid), 0);  // the record's order
    EXPECT_EQ(PowerupSlot(TPowerupKind::Phoenix), 2);
    // Button origins step 105 right and 14 down from one powerup to the next; the table also fixes
    // each powerup's charge, shop item and gauge border.
    struct Case {
        const THUDPowerup* p;
        int x, y, required, shop, border;
    } cases[] = {
        {&Cupid(), 0, 608, 45, 27, 30},
        {&Lyre(), 105, 622, 40, 11, 16},
        {&Bird(), 210, 636, 50, 25, 2},
    };
    for (const auto& k : cases) {
        EXPECT_EQ(k.p->HUDLocation.X, k.x);
        EXPECT_EQ(k.p->HUDLocation.Y, k.y);
        EXPECT_EQ(k.p->GetChargeRequired(), k.required);
        EXPECT_EQ(k.p->ShopID, k.shop);
        EXPECT_EQ(k.p->GaugeBottomBorder, k.border);
        EXPECT_EQ(k.p->PinCount, THUDPowerup::HUD_PIN_COUNT);
    }
}

// Assigning bought changes what the shop hook reports, so one fixture serves every case. Cupid and
// Phoenix rise to level 2 with their second item, while the Lyre stays at level 1 with items 12
// and 13. A powerup is available only when its level is above 0.
TEST_F(PowerupTest, LevelsFollowTheShopItems) {
    struct Case {
        std::set<int> items;
        int cupid, lyre, bird;
    } cases[] = {
        {{}, 0, 0, 0},           {{27}, 1, 0, 0}, {{27, 28}, 2, 0, 0}, {{11}, 0, 1, 0},
        {{11, 12, 13}, 0, 1, 0}, {{25}, 0, 0, 1}, {{25, 26}, 0, 0, 2}, {{11, 25, 26, 27}, 1, 1, 2},
    };
    for (const auto& k : cases) {
        bought = k.items;
        EXPECT_EQ(Cupid().GetPowerLevel(), k.cupid);
        EXPECT_EQ(Lyre().GetPowerLevel(), k.lyre);
        EXPECT_EQ(Bird().GetPowerLevel(), k.bird);
        EXPECT_EQ(Cupid().IsAvailable(), k.cupid > 0 ? 1 : 0);
        EXPECT_EQ(Lyre().IsAvailable(), k.lyre > 0 ? 1 : 0);
        EXPECT_EQ(Bird().IsAvailable(), k.bird > 0 ? 1 : 0);
    }
    // A powerup's items: its own, its gold version and the one after.
    for (int i = 24; i <= 31; ++i) EXPECT_EQ(Cupid().IsShopItem(i), i >= 27 && i <= 29) << i;
}

// Item 12 lowers the Lyre's charge from 40 to 32, item 13 lowers it to 25, and with both the 25
// holds.
TEST_F(PowerupTest, LyreChargeRequiredWithTheInstruments) {
    struct Case {
        std::set<int> items;
        int required;
    } cases[] = {
        {{11}, 40},
        {{11, 12}, 32},
        {{11, 13}, 25},
        {{11, 12, 13}, 25},
    };
    for (const auto& k : cases) {
        bought = k.items;
        EXPECT_EQ(Lyre().GetChargeRequired(), k.required);
        // Tests the boundary: one short of the requirement is not charged, and exactly at it is.
        Lyre().CurrentCharge = k.required - 1;
        EXPECT_FALSE(Lyre().IsCharged());
        Lyre().CurrentCharge = k.required;
        EXPECT_TRUE(Lyre().IsCharged());
    }
    // The instruments change nothing for the others.
    EXPECT_EQ(Cupid().GetChargeRequired(), 45);
    EXPECT_EQ(Bird().GetChargeRequired(), 50);
}

// Each ChargeAllPowerups call adds one to every bought powerup and stops at its requirement. The
// trigger is cleared before each call, so the sum counts the calls that filled a gauge. At 50
// plays the Lyre has filled at 32, Cupid at 45 and the Phoenix at 50, giving 3; the extra plays up
// to 80 add none.
TEST_F(PowerupTest, ChargingStopsAtTheRequiredChargeAndSignalsOnce) {
    Buy({SHOP_CUPID, SHOP_PHOENIX, SHOP_HARPIST, SHOP_PIANOFORTE});  // Lyre needs 32 here
    struct Case {
        int plays;
        int cupid, lyre, bird;
        int fullSignals;  // gauges that became full
    } cases[] = {
        {1, 1, 1, 1, 0},     {31, 31, 31, 31, 0}, {32, 32, 32, 32, 1},
        {45, 45, 32, 45, 2}, {50, 45, 32, 50, 3}, {80, 45, 32, 50, 3},
    };
    for (const auto& k : cases) {
        int signals = 0;
        for (auto& p : THUDPowerup::Powerups) p->CurrentCharge = 0;
        for (int i = 0; i < k.plays; ++i) {
            PlayState.hudChargedTrigger = 0;
            THUDPowerup::ChargeAllPowerups();
            signals += PlayState.hudChargedTrigger;
        }
        EXPECT_EQ(Cupid().CurrentCharge, k.cupid) << k.plays;
        EXPECT_EQ(Lyre().CurrentCharge, k.lyre) << k.plays;
        EXPECT_EQ(Bird().CurrentCharge, k.bird) << k.plays;
        EXPECT_EQ(signals, k.fullSignals) << k.plays;
    }
    // A powerup not bought does not charge.
    bought = {27};
    for (auto& p : THUDPowerup::Powerups) p->CurrentCharge = 0;
    THUDPowerup::ChargeAllPowerups();
    EXPECT_EQ(Cupid().CurrentCharge, 1);
    EXPECT_EQ(Lyre().CurrentCharge, 0);
    EXPECT_EQ(Bird().CurrentCharge, 0);
}

// Gauge height is the border plus int(charge / 45 × 114). For 22 that is int(55.7) + 30 = 85; for
// 44 it is 111 + 30 = 141; for 45 it is 144; for 0 only the border of 30 is left.
TEST_F(PowerupTest, PlayingTableauCardsChargesAndTheGaugeGrowsFromTheBorder) {
    Buy({SHOP_CUPID});
    LayTable();
    ClickTable(row[2]->x, row[2]->y);  // the 4 onto the 5
    RunUntilQuiet();
    EXPECT_EQ(Level().topFoundationCard, row[2]);
    EXPECT_EQ(Cupid().CurrentCharge, 1);
    struct Case {
        int charge, height;
    } cases[] = {{0, 30}, {1, 32}, {22, 85}, {44, 141}, {45, 144}};
    for (const auto& k : cases) {
        Cupid().CurrentCharge = k.charge;
        EXPECT_EQ(Cupid().GaugeHeight(), k.height) << k.charge;
    }
}

// Cupid's button covers x 3 to 103 and y 608 to 768, both ends included. The other two start 105
// and 210 further right, and 14 and 28 lower.
TEST_F(PowerupTest, ButtonRectangle) {
    struct Case {
        int x, y;
        bool in;
    } cases[] = {
        {3, 608, true},    {2, 608, false},  {103, 700, true}, {104, 700, false},
        {50, 607, false},  {50, 768, true},  {50, 769, false}, {108, 622, true},
        {107, 650, false}, {213, 636, true}, {313, 700, true}, {314, 700, false},
    };
    for (const auto& k : cases) {
        bool any = false;
        for (const auto& p : THUDPowerup::Powerups) any = any || p->PointWithin(k.x, k.y);
        EXPECT_EQ(any, k.in) << k.x << "," << k.y;
        EXPECT_EQ(THUDPowerup::OverAnyButton(k.x, k.y), k.in);
    }
    // Hover is worked out during UpdateAll from the pointer passed in, so only the button under
    // (50, 700) is marked.
    THUDPowerup::UpdateAll(1, 50, 700);
    EXPECT_EQ(Cupid().mouseOver, 1);
    EXPECT_EQ(Lyre().mouseOver, 0);
    // A click beside every button is none of theirs.
    EXPECT_EQ(THUDPowerup::ManageHUDClicks(500, 300), 0);
    EXPECT_TRUE(sounds.empty());
}

// ManageMouseClick leaves a table click untouched for the cards. A click on a ready button clears
// h1, so the card logic in the same step never sees it.
TEST_F(PowerupTest, AMouseClickOnAButtonIsTakenBeforeTheCardsSeeIt) {
    Buy({SHOP_PHOENIX});
    LayTable();
    Bird().ChargeFully();
    // On the table: left for the cards.
    Game->Mouse.x = static_cast<int>(row[2]->x);
    Game->Mouse.y = static_cast<int>(row[2]->y);
    Game->Mouse.h1 = 1;
    EXPECT_EQ(THUDPowerup::ManageMouseClick(), 0);
    EXPECT_EQ(Game->Mouse.h1, 1);
    // On the Phoenix: it fires and the click is gone.
    Game->Mouse.x = Bird().HUDLocation.X + 50;
    Game->Mouse.y = Bird().HUDLocation.Y + 50;
    EXPECT_EQ(THUDPowerup::ManageMouseClick(), 1);
    EXPECT_EQ(Game->Mouse.h1, 0);
    EXPECT_EQ(Bird().m_Active, 1);
    // No click this tick: nothing.
    EXPECT_EQ(THUDPowerup::ManageMouseClick(), 0);
}

// A click that is not bought, not charged, or made while the powerup is working returns -1 and
// plays InvalidClick.
TEST_F(PowerupTest, AButtonRefusesWhenNotReady) {
    LayTable();
    // Not bought, not charged, or bought and charged: only the last fires.
    EXPECT_EQ(ClickButton(Bird()), -1);
    Buy({SHOP_PHOENIX});
    EXPECT_EQ(ClickButton(Bird()), -1);
    EXPECT_EQ(Heard("InvalidClick"), 2);
    Bird().ChargeFully();
    EXPECT_EQ(ClickButton(Bird()), 1);
    EXPECT_EQ(Heard("buttonclick"), 1);
    EXPECT_TRUE(Bird().isActive);
    // Already working: refused.
    EXPECT_EQ(ClickButton(Bird()), -1);
    EXPECT_EQ(Heard("InvalidClick"), 3);
}

// While a card moves, every powerup refuses and keeps its full charge, and no use is recorded.
TEST_F(PowerupTest, AButtonClickedWhileCardsMovePlaysInvalidClick) {
    Buy({SHOP_CUPID, SHOP_HARPIST, SHOP_PHOENIX});
    LayTable();
    for (auto& p : THUDPowerup::Powerups) p->ChargeFully();
    ClickTable(row[2]->x, row[2]->y);  // the 4 sets off for the foundation
    ASSERT_GT(Level().CountMoving(1), 0);
    for (const auto& p : THUDPowerup::Powerups) {
        sounds.clear();
        EXPECT_EQ(ClickButton(*p), -1) << p->Kind();
        EXPECT_EQ(sounds, std::vector<std::string>{"InvalidClick"}) << p->Kind();
        EXPECT_EQ(p->isActive, 0);
        EXPECT_EQ(p->CurrentCharge, p->GetChargeRequired());
    }
    EXPECT_TRUE(used.empty());
    // A card turning over counts as moving too.
    RunUntilQuiet();
    // A card that is turning over counts as moving and blocks the button until RunUntilQuiet lets
    // the flip finish.
    row[0]->StartFlipAnim(1);
    EXPECT_EQ(ClickButton(Bird()), -1);
    RunUntilQuiet();
    EXPECT_EQ(ClickButton(Bird()), 1);
}

// A Cupid arrow in flight keeps the Phoenix from firing until everything is quiet.
TEST_F(PowerupTest, OnlyOnePowerupWorksAtATime) {
    Buy({SHOP_CUPID, SHOP_PHOENIX});
    LayTable();
    Cupid().ChargeFully();
    Bird().ChargeFully();
    ASSERT_EQ(ClickButton(Cupid()), 1);
    ClickTable(row[0]->x, row[0]->y);
    ASSERT_EQ(Cupid().arrowsInAir, 1);
    // The arrow is still flying: the Phoenix waits.
    EXPECT_EQ(ClickButton(Bird()), -1);
    RunUntilQuiet();
    EXPECT_EQ(ClickButton(Bird()), 1);
}

// ResetAll stops the Lyre halfway through its spin. It clears hover, glow and wobble, unblocks
// input and clears UseOffset on all cards, but keeps the charge.
TEST_F(PowerupTest, ResetAtHandStartKeepsTheCharge) {
    Buy({SHOP_CUPID, SHOP_HARPIST, SHOP_PHOENIX});
    LayTable();
    Lyre().ChargeFully();
    ASSERT_EQ(ClickButton(Lyre()), 1);
    Tick(10);
    Cupid().HintWobble = 1;
    Cupid().HUDGlowFactor = 0.5f;
    Cupid().mouseOver = 1;
    THUDPowerup::ResetAll();
    EXPECT_EQ(THUDPowerup::HUDPowerupIsActive(), 0);
    EXPECT_EQ(Lyre().m_Active, 0);
    EXPECT_EQ(Lyre().m_Stage, 0);
    EXPECT_EQ(Lyre().CurrentCharge, Lyre().GetChargeRequired());
    EXPECT_EQ(Cupid().HintWobble, 0);
    EXPECT_EQ(Cupid().HUDGlowFactor, 0);
    EXPECT_EQ(Cupid().mouseOver, 0);
    EXPECT_EQ(PlayState.HUDPowerupBlockInput, 0);
    for (const auto& c : List().cards) EXPECT_EQ(c->UseOffset, 0);
}

// Filling the gauge on the 45th charge sets the glow to 1. Each UpdateGlow then takes away the
// same share of what is left: if the first step removes 10%, the second removes 0.09 of the
// remaining 0.9. It does reach exactly 0.
TEST_F(PowerupTest, GlowFadesInProportionToItself) {
    Buy({SHOP_CUPID});
    Cupid().CurrentCharge = 44;
    THUDPowerup::ChargeAllPowerups();
    EXPECT_FLOAT_EQ(Cupid().HUDGlowFactor, 1.0f);
    Cupid().UpdateGlow(1);
    float first = 1.0f - Cupid().HUDGlowFactor;
    float before = Cupid().HUDGlowFactor;
    Cupid().UpdateGlow(1);
    EXPECT_NEAR(before - Cupid().HUDGlowFactor, first * before, 1e-6);
    for (int i = 0; i < 5000; ++i) Cupid().UpdateGlow(1);
    EXPECT_EQ(Cupid().HUDGlowFactor, 0);
}

TEST_F(PowerupTest, PowerInfoTellsWhichButtonsCanBePointedAt) {
    EXPECT_FALSE(THUDPowerInfo::AnyValid(THUDPowerup::GetPowerInfo()));
    Buy({SHOP_HARPIST});
    auto info = THUDPowerup::GetPowerInfo();
    ASSERT_EQ(info.size(), 3u);
    EXPECT_TRUE(THUDPowerInfo::AnyValid(info));
    // Only the Lyre, at slot 1, is bought, so only its entry is valid, and its position matches
    // the Lyre's button Y of 622.
    EXPECT_EQ(info[1].valid, 1);
    EXPECT_EQ(info[0].valid, 0);
    EXPECT_EQ(info[1].pos.Y, 622);
    EXPECT_FALSE(THUDPowerInfo::AnyValid({}));
    EXPECT_TRUE(
        THUDPowerInfo::AnyValid({THUDPowerInfo::Create(1, 2, 0), THUDPowerInfo::Create(3, 4, 7)}));
}

// Each powerup used once on a dealt hand: the hand keeps every card it had, once.
TEST_F(PowerupTest, NoCardIsLostOrDuplicatedByAnyPowerup) {
    // Thirteen tableau cards for WriteLevel, one line of six numbers each.
    const char* layout =
        "200,150,0,0,0,0\n"
        "400,150,0,-10,0,0\n"
        "600,150,0,10,0,0\n"
        "150,250,1,0,0,0\n"
        "250,250,1,0,1,0\n"
        "350,250,1,0,0,0\n"
        "450,250,1,0,0,0\n"
        "550,250,1,0,0,0\n"
        "650,250,1,0,1,0\n"
        "750,250,1,0,0,0\n"
        "300,400,1,5,0,0\n"
        "500,400,1,0,0,0\n"
        "700,400,1,-5,0,0\n";
    // Seeding from the kind makes each powerup's deal repeatable and different from the others'.
    for (TPowerupKind kind : ALL_POWERUPS) {
        RulesRandom.Seed(77 + static_cast<uint64_t>(kind));
        WriteLevel(1, 2, layout);
        Buy({SHOP_CUPID, SHOP_CUPID_GOLD, SHOP_HARPIST, SHOP_PHOENIX, SHOP_PHOENIX_GOLD});
        testing::internal::CaptureStdout();
        THandSetup::Deal(Level(), 1, 2);
        THUDPowerup::ResetAll();
        auto before = Identities();
        int countBefore = List().Count();
        std::set<const TCard*> tableauBefore;
        for (const auto& c : List().cards)
            if (c->tableau) tableauBefore.insert(c.get());
        auto& p = *THUDPowerup::Powerups[static_cast<size_t>(PowerupSlot(kind))];
        p.ChargeFully();
        ASSERT_EQ(ClickButton(p), 1) << kind;
        std::vector<std::shared_ptr<TCard>> shot;
        // Cupid needs its targets clicked, so the first two tableau cards in play are shot. The
        // Phoenix picks its own targets, which are read when it fires.
        if (kind == TPowerupKind::Cupid) {
            for (const auto& c : List().cards)
                if (c->tableau && c->inPlay && shot.size() < 2) shot.push_back(c);
            for (const auto& c : shot) ClickTable(c->x, c->y);
        } else if (kind == TPowerupKind::Phoenix) {
            shot = Bird().targets;
        }
        RunUntilQuiet();
        // The captured dealing log is thrown away; capturing only kept it out of the test output.
        testing::internal::GetCapturedStdout();
        EXPECT_TRUE(NoDuplicates()) << kind;
        EXPECT_EQ(p.isActive, 0);
        EXPECT_EQ(p.CurrentCharge, 0);
        if (kind == TPowerupKind::Lyre) {
            EXPECT_EQ(Identities(), before);
            EXPECT_EQ(List().Count(), countBefore);
        } else {
            ASSERT_EQ(shot.size(), kind == TPowerupKind::Cupid ? 2u : 3u);
            int copies = 0;
            for (const auto& c : shot) {
                EXPECT_FALSE(List().Find(c.get())) << kind;
                EXPECT_EQ(tableauBefore.count(c.get()), 1u);
                // A target with originalBow leaves a copy in the list, so it counts back toward
                // the total.
                if (c->originalBow) copies++;
            }
            // A bowed card leaves its copy behind; every other target is gone.
            EXPECT_EQ(List().Count(), countBefore - static_cast<int>(shot.size()) + copies);
            // What left the table, put back, is what was there.
            auto after = Identities();
            for (const auto& c : shot)
                if (!c->originalBow) after[{c->value, c->suit, c->specialType, c->wildcard}]++;
            EXPECT_EQ(after, before) << kind;
        }
        // Each arrow records the use again; the record is of the one kind.
        ASSERT_FALSE(used.empty());
        // There may be several entries, since each arrow records the use, but every one must be
        // this kind.
        EXPECT_EQ(std::count(used.begin(), used.end(), kind), static_cast<long>(used.size()));
        used.clear();
    }
}

}  // namespace
