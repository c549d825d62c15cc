/*
 * Drives the three HUD powerups against the real shop record and player from RealProgressTest,
 * seeded with 5. The fixture creates all powerups after the base setup, kills them before the base
 * teardown, and records each achievement name. The tests check power levels and charge
 * requirements that follow from shop statuses, charges that round-trip through the saved record
 * and are capped, and a hand where firing all three powerups sets every used flag and unlocks
 * PowerupsUsed once.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cards/ShopItemID.h"
#include "cards/TBirdHUD.h"
#include "cards/TCupidHUD.h"
#include "cards/THUDPowerup.h"
#include "cards/TLyreHUD.h"
#include "tests/progression/RealProgressFixture.h"

namespace {

// The powerups against the real shop record and the real player.
class PowerupUseTest : public RealProgressTest {
protected:
    PowerupUseTest() : RealProgressTest(5) {}

    void SetUp() override {
        RealProgressTest::SetUp();
        events.onUnlockAchievement = [this](const std::string& n) { achievements.push_back(n); };
        THUDPowerup::CreateAll();
    }
    void TearDown() override {
        THUDPowerup::KillAll();
        RealProgressTest::TearDown();
    }

    // Adds a face-up, in-play tableau card with the given value at (x, y) to the level's card list
    // and returns it.
    std::shared_ptr<TCard> Free(int value, float x, float y) {
        auto c = std::make_shared<TCard>();
        c->value = value;
        c->tableau = 1;
        c->faceUp = c->inPlay = 1;
        c->x = x;
        c->y = y;
        CurrentLevel->cardList->AddLast(c);
        return c;
    }
    // Steps the cards and powerups one frame at a time until no powerup is active and no card
    // moves. The 3000-frame cap ends the loop if they never settle.
    void RunUntilQuiet() {
        for (int i = 0; i < 3000; ++i) {
            CurrentLevel->cardList->Manage();
            THUDPowerup::UpdateAll(Delta, 0, 0);
            bool busy = THUDPowerup::HUDPowerupIsActive() || CurrentLevel->CountMoving(1) > 0;
            if (!busy) return;
        }
    }
    // Fully charges the powerup, then clicks 50 pixels into its HUD box and returns what the click
    // reports; the tests expect 1 when it fires.
    static int Fire(THUDPowerup& p) {
        p.ChargeFully();
        return p.CheckIsClicked(p.HUDLocation.X + 50, p.HUDLocation.Y + 50);
    }

    std::vector<std::string> achievements;
};

TEST_F(PowerupUseTest, LevelsComeFromTheSavedShop) {
    auto& cupid = *THUDPowerup::Cupid();
    EXPECT_EQ(cupid.GetPowerLevel(), 0);
    // Status 1 does not raise the level. Only status 2 does, and the gold item bought on top
    // raises it to 2.
    SaveData->SetShopItemStatus(SHOP_CUPID, 1);  // offered, not bought
    EXPECT_EQ(cupid.GetPowerLevel(), 0);
    SaveData->SetShopItemStatus(SHOP_CUPID, 2);
    EXPECT_EQ(cupid.GetPowerLevel(), 1);
    SaveData->SetShopItemStatus(SHOP_CUPID_GOLD, 2);
    EXPECT_EQ(cupid.GetPowerLevel(), 2);
    SaveData->SetShopItemStatus(SHOP_HARPIST, 2);
    SaveData->SetShopItemStatus(SHOP_SHEET_MUSIC, 2);
    EXPECT_EQ(THUDPowerup::Lyre()->GetChargeRequired(), 25);
}

TEST_F(PowerupUseTest, TheSavedRecordCarriesTheCharges) {
    THUDPowerup::Cupid()->CurrentCharge = 12;
    THUDPowerup::Lyre()->CurrentCharge = 40;
    THUDPowerup::Bird()->CurrentCharge = 7;
    std::stringstream record;
    ASSERT_EQ(SaveData->Save(record), 1);
    for (const auto& p : THUDPowerup::Powerups) p->CurrentCharge = 0;
    ASSERT_EQ(SaveData->Load(record), 1);
    EXPECT_EQ(THUDPowerup::Cupid()->CurrentCharge, 12);
    EXPECT_EQ(THUDPowerup::Lyre()->CurrentCharge, 40);
    EXPECT_EQ(THUDPowerup::Bird()->CurrentCharge, 7);
    // A charge above what is needed now is cut to it.
    THUDPowerup::SetCharge(TPowerupKind::Cupid, 99);
    EXPECT_EQ(THUDPowerup::Cupid()->CurrentCharge, 45);
}

TEST_F(PowerupUseTest, UsingAllThreeInOneHandUnlocksTheAchievement) {
    for (int item : {SHOP_HARPIST, SHOP_PHOENIX, SHOP_CUPID}) SaveData->SetShopItemStatus(item, 2);
    auto top = std::make_shared<TCard>();
    top->value = 5;
    CurrentLevel->cardList->AddLast(top);
    // A foundation card of 5 and six free cards valued 2 to 7 give the powerups something to act
    // on.
    top->MarkAsFoundation(1, 1);
    for (int i = 0; i < 6; ++i) Free(2 + i, 150.0f + 120 * i, 200);
    Player->InitNewLevelStats();

    ASSERT_EQ(Fire(*THUDPowerup::Lyre()), 1);
    RunUntilQuiet();
    ASSERT_EQ(Fire(*THUDPowerup::Bird()), 1);
    RunUntilQuiet();
    EXPECT_TRUE(achievements.empty());
    ASSERT_EQ(Fire(*THUDPowerup::Cupid()), 1);
    auto target = CurrentLevel->cardList->GetFirstTableauCard();
    ASSERT_TRUE(target);
    EXPECT_EQ(THUDPowerup::Cupid()->Activate(target, 600, 300), 1);
    RunUntilQuiet();
    EXPECT_EQ(Player->UsedPowerup1, 1);
    EXPECT_EQ(Player->UsedPowerup2, 1);
    EXPECT_EQ(Player->UsedPowerup3, 1);
    EXPECT_EQ(achievements, std::vector<std::string>{"PowerupsUsed"});
    // The powerups leave three of the six free cards on the tableau.
    EXPECT_EQ(CurrentLevel->CountTableau(), 6 - 2 - 1);
}

}  // namespace
