/*
 * Checks that WireGame ties each link in CardLinks and ProgressLinks to the screen, Player or
 * SaveData it is given, and that each link comes unwired when the object it points at goes away.
 * The fixture resets the progression module both before and after each test, so no wiring carries
 * over from one test to the next. The second test also shows an unwired link still answering
 * through its fallbacks. It also shows that a provider going away unwires a link only when it is
 * the one that link was wired to.
 */
#include <gtest/gtest.h>

#include <memory>

#include "cards/ShopItemID.h"
#include "cards/TCardLinks.h"
#include "cards/THUDPowerup.h"
#include "progression/ProgressionModule.h"
#include "progression/TPlayer.h"
#include "progression/TProgressLinks.h"
#include "progression/TSaveData.h"
#include "screens/GameWiring.h"
#include "screens/play/TGameScreen.h"

namespace {

class GameWiringTest : public ::testing::Test {
protected:
    // Resetting here as well as in TearDown is what lets the first EXPECT_FALSE(GameFullyWired())
    // hold whatever test ran before.
    void SetUp() override { ResetProgressionModule(); }
    void TearDown() override { ResetProgressionModule(); }
};

TEST_F(GameWiringTest, EveryLinkIsWiredToTheGamesObjects) {
    EXPECT_FALSE(GameFullyWired());
    auto screen = std::make_unique<TGameScreen>();
    WireGame(*screen);
    EXPECT_TRUE(GameFullyWired());
    EXPECT_TRUE(CardLinks.Screen.IsWiredTo(*screen));
    EXPECT_TRUE(CardLinks.Player.IsWiredTo(*Player));
    EXPECT_TRUE(CardLinks.Progress.IsWiredTo(*SaveData));
    EXPECT_TRUE(ProgressLinks.Screen.IsWiredTo(*screen));
    // The powerups exist before any profile is read, so its charges have somewhere to go.
    EXPECT_TRUE(THUDPowerup::Cupid() && THUDPowerup::Lyre() && THUDPowerup::Bird());
}

TEST_F(GameWiringTest, AProviderThatGoesUnwiresItself) {
    auto screen = std::make_unique<TGameScreen>();
    WireGame(*screen);
    screen.reset();
    EXPECT_FALSE(CardLinks.Screen.IsWired());
    EXPECT_FALSE(ProgressLinks.Screen.IsWired());
    // Assigning fresh objects releases the Player and SaveData that WireGame wired in, and that is
    // what unwires these two links.
    Player = std::make_shared<TPlayer>();
    SaveData = std::make_shared<TSaveData>();
    EXPECT_FALSE(CardLinks.Player.IsWired());
    EXPECT_FALSE(CardLinks.Progress.IsWired());
    // Calls then reach the fallbacks: nothing bought, no fan, no undos.
    EXPECT_FALSE(CardLinks.Progress->IsPurchased(SHOP_BLUE_WALLS));
    EXPECT_EQ(CardLinks.Progress->FanSlotValue(0), -1);
    EXPECT_EQ(CardLinks.Player->UndosRemaining(), 0);
    // Another provider's going leaves the wired one alone.
    auto first = std::make_unique<TGameScreen>();
    auto second = std::make_unique<TGameScreen>();
    // Only second is wired; first never was, so resetting first must not touch the screen link.
    WireGame(*second);
    first.reset();
    EXPECT_TRUE(CardLinks.Screen.IsWiredTo(*second));
}

}  // namespace
