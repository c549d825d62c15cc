/*
 * Checks the shop table and the rules built on it: each entry's ID, image and layer kind, the
 * drawing and strip orders, headdress discounts, chapter and requirement gating, purchases and
 * their gold, gloves replacing layers, the all-purchased achievement and powerup levels. Each test
 * starts from a reset progression module with fake links wired. Unlocked achievements are recorded
 * in a vector, and chapters are opened up to 20. Teardown resets again so the global save data and
 * player do not carry into the next test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "progression/ProgressionModule.h"
#include "progression/ShopItem.h"
#include "progression/TPlayer.h"
#include "progression/TSaveData.h"
#include "tests/progression/FakeProgressLinks.h"

namespace {

class ShopTest : public ::testing::Test {
protected:
    // The achievement hook is set after WireAll, so WireAll cannot overwrite it, and the reset
    // comes first so the wiring lands on fresh state.
    void SetUp() override {
        ResetProgressionModule();
        events.WireAll();
        events.onUnlockAchievement = [this](const std::string& n) { achievements.push_back(n); };
        // Twenty open chapters put every item's chapter in reach, Blue Walls' chapter 16 included,
        // unless a test lowers it as the gating test does.
        Player->Unlocked = 20;
    }
    void TearDown() override { ResetProgressionModule(); }

    TFakeProgressLinks events;
    std::vector<std::string> achievements;
};

// Every ID from 1 to COUNT adds to exactly one of the two counts, so if both counts pass, COUNT is
// 44; that is why 45 is tested as outside the table further down.
TEST_F(ShopTest, TheTableHoldsThirtyOneItemsAndThirteenLayers) {
    int sold = 0, layers = 0;
    for (int i = 1; i <= ShopItem::COUNT; ++i) {
        const ShopItem& item = ShopItem::At(i);
        EXPECT_EQ(item.PurchaseID, i);
        EXPECT_FALSE(item.ImageFile.empty()) << i;
        (item.IsLayer() ? layers : sold)++;
        // The check compares two booleans: layers must have no sale image, and items for sale must
        // have one.
        EXPECT_EQ(item.SaleImageFile.empty(), item.IsLayer()) << i;
    }
    EXPECT_EQ(sold, 31);
    EXPECT_EQ(layers, 13);
    // Every entry is drawn once and every item for sale is in the strip once.
    std::vector<int> drawn(SHOP_ITEM_SLOTS, 0), strip(SHOP_ITEM_SLOTS, 0);
    // The orders hold IDs used directly as indexes, so slot 0 may be counted but is never checked.
    for (int i : ShopItem::DrawingOrder()) drawn[static_cast<size_t>(i)]++;
    for (int i : ShopItem::StripOrder()) strip[static_cast<size_t>(i)]++;
    for (int i = 1; i <= ShopItem::COUNT; ++i) {
        EXPECT_EQ(drawn[static_cast<size_t>(i)], 1) << i;
        // A layer is drawn but must not appear in the strip.
        EXPECT_EQ(strip[static_cast<size_t>(i)], ShopItem::At(i).IsLayer() ? 0 : 1) << i;
    }
}

TEST_F(ShopTest, TheHeaddressesDiscountEveryPrice) {
    struct Case {
        std::vector<int> bought;
        int price;
    };
    // Sheet Music costs 667.
    for (const Case& c : {Case{{}, 667}, Case{{SHOP_HEADDRESS1}, 600},
                          Case{{SHOP_HEADDRESS1, SHOP_HEADDRESS2}, 500}}) {
        // Purchases are cleared each round so one case's headdresses do not discount the next.
        SaveData->shopPurchases.fill(0);
        for (int i : c.bought) SaveData->SetShopItemStatus(i, ShopItem::PURCHASED);
        // The expected price drops by 67 with the first headdress and by 100 more with the second:
        // 667, 600, 500.
        EXPECT_EQ(ShopItem::At(SHOP_SHEET_MUSIC).GetCost(), c.price);
    }
}

TEST_F(ShopTest, AnItemIsOnSaleFromItsChapterOnlyAndWaitsForItsRequirement) {
    // Overrides SetUp's twenty open chapters so later chapters are shut, and gives plentiful gold
    // so only chapter and requirement decide what is on sale.
    Player->Unlocked = 5;
    SaveData->goldCollected = 100000;
    EXPECT_EQ(SaveData->GetShopItemStatus(SHOP_PORTRAIT1), ShopItem::AVAILABLE);
    // Portrait2 is on sale from chapter 3 but needs Portrait1.
    EXPECT_EQ(SaveData->GetShopItemStatus(SHOP_PORTRAIT2), ShopItem::AVAILABLE);
    // GetPrereqs gives the ID of the unbought requirement, and PurchaseItem refuses with 0 while
    // it is missing.
    EXPECT_EQ(SaveData->GetPrereqs(SHOP_PORTRAIT2), SHOP_PORTRAIT1);
    EXPECT_EQ(SaveData->PurchaseItem(SHOP_PORTRAIT2), 0);
    // The window (chapter 6) is not on sale in chapter 5, whatever the gold.
    EXPECT_EQ(SaveData->GetShopItemStatus(SHOP_WINDOW), ShopItem::UNAVAILABLE);
    EXPECT_EQ(SaveData->PurchaseItem(SHOP_WINDOW), 0);
    // Blue Walls' requirement (the window) met by hand does not put it on sale before 16.
    SaveData->SetShopItemStatus(SHOP_WINDOW, ShopItem::PURCHASED);
    EXPECT_EQ(SaveData->GetShopItemStatus(SHOP_BLUE_WALLS), ShopItem::UNAVAILABLE);

    const int gold = SaveData->goldCollected;
    // A sale returns 1 and takes the item's cost, here 750; afterwards GetPrereqs gives -1,
    // meaning no requirement is missing.
    EXPECT_EQ(SaveData->PurchaseItem(SHOP_PORTRAIT1), 1);
    EXPECT_EQ(SaveData->goldCollected, gold - 750);
    EXPECT_EQ(SaveData->GetPrereqs(SHOP_PORTRAIT2), -1);
    EXPECT_EQ(SaveData->PurchaseItem(SHOP_PORTRAIT1), 0) << "bought once";
    // Not enough gold: no sale, nothing taken.
    SaveData->goldCollected = 9999;
    // With Portrait1 bought, the refusal can only come from gold, so Portrait2 costs more than
    // 9999.
    EXPECT_FALSE(SaveData->CanPurchaseItem(SHOP_PORTRAIT2));
    EXPECT_EQ(SaveData->PurchaseItem(SHOP_PORTRAIT2), 0);
    EXPECT_EQ(SaveData->goldCollected, 9999);
    // Outside the table.
    for (int i : {-1, 0, 45, 1000}) {
        // IDs below 1 or above COUNT give status 0 and no sale instead of reaching the table.
        EXPECT_EQ(SaveData->GetShopItemStatus(i), 0);
        EXPECT_EQ(SaveData->PurchaseItem(i), 0);
    }
}

TEST_F(ShopTest, GlovesCoverBothHandsAndReplaceTheBareArm) {
    SaveData->goldCollected = 100000;
    EXPECT_FALSE(SaveData->IsReplaced(31));
    // ASSERT ends the test if this purchase fails, since every later check depends on it.
    ASSERT_EQ(SaveData->PurchaseItem(SHOP_GLOVES1), 1);
    EXPECT_TRUE(SaveData->IsPurchased(34)) << "the right glove's layer";
    EXPECT_TRUE(SaveData->IsReplaced(31)) << "the bare arm is hidden";
    EXPECT_FALSE(SaveData->IsReplaced(34));
    // The second pair marks layer 34 and the first pair itself as replaced.
    ASSERT_EQ(SaveData->PurchaseItem(SHOP_GLOVES2), 1);
    EXPECT_TRUE(SaveData->IsPurchased(36));
    EXPECT_TRUE(SaveData->IsReplaced(34));
    EXPECT_TRUE(SaveData->IsReplaced(SHOP_GLOVES1));
}

TEST_F(ShopTest, BuyingTheLastItemReportsPurchasedAllOnce) {
    SaveData->goldCollected = 1000000;
    std::vector<int> order(ShopItem::StripOrder().begin(), ShopItem::StripOrder().end());
    // Requirements first: the strip order puts some items before theirs, so go round.
    for (int round = 0; round < 5; ++round)
        for (int i : order) SaveData->PurchaseItem(i);
    // Later rounds' purchases return 0, so a single recorded name shows that the achievement fires
    // on the last item only and is never repeated.
    EXPECT_TRUE(SaveData->AllItemsPurchased());
    EXPECT_EQ(achievements, std::vector<std::string>{"PurchasedAll"});
}

TEST_F(ShopTest, PowerupLevelsFollowTheirItems) {
    struct Case {
        int shopID;
        std::vector<int> bought;
        int level;
    };
    // Pianoforte leaves the harpist at level 1, the gold phoenix raises the phoenix to 2, and the
    // gold cupid alone gives level 2 without the plain cupid.
    for (const Case& c : {Case{SHOP_HARPIST, {}, 0}, Case{SHOP_HARPIST, {SHOP_HARPIST}, 1},
                          Case{SHOP_HARPIST, {SHOP_HARPIST, SHOP_PIANOFORTE}, 1},
                          Case{SHOP_PHOENIX, {SHOP_PHOENIX}, 1},
                          Case{SHOP_PHOENIX, {SHOP_PHOENIX, SHOP_PHOENIX_GOLD}, 2},
                          Case{SHOP_CUPID, {SHOP_CUPID_GOLD}, 2}, Case{SHOP_CUPID, {}, 0}}) {
        SaveData->shopPurchases.fill(0);
        for (int i : c.bought) SaveData->SetShopItemStatus(i, ShopItem::PURCHASED);
        EXPECT_EQ(SaveData->GetHUDBonusLevel(c.shopID), c.level) << c.shopID;
    }
}

}  // namespace
