/*
 * Checks the player's progression rules against the global Player and SaveData, which
 * ResetProgressionModule rebuilds before and after each test. The fixture wires the fake progress
 * links so that achievement and combo events reach test lambdas, and it swallows stdout. The tests
 * cover hands per chapter, how scoring a hand moves the hand and chapter counters, per-hand stats
 * with shop bonuses, the multiplier table, a powerup achievement, coin and combo logging through
 * the card links, and the time bonus.
 */
#include <gtest/gtest.h>

#include "cards/TCardLinks.h"
#include "progression/ProgressionModule.h"
#include "progression/TPlayer.h"
#include "progression/TSaveData.h"
#include "tests/progression/FakeProgressLinks.h"

namespace {

class PlayerTest : public ::testing::Test {
protected:
    // Resetting first gives each test a fresh Player and SaveData; wiring afterwards points the
    // links at this fixture's fake.
    void SetUp() override {
        ResetProgressionModule();
        events.WireAll();
        testing::internal::CaptureStdout();
    }
    // Reading the captured output ends the capture before the next test starts its own.
    void TearDown() override {
        testing::internal::GetCapturedStdout();
        ResetProgressionModule();
    }

    TFakeProgressLinks events;
};

// The hands total 180; the first three chapters hold 2, 3 and 5 hands, and the twentieth holds 10.
TEST_F(PlayerTest, ChaptersHaveTheirHands) {
    int total = 0;
    for (int h : handsPerChapter) total += h;
    EXPECT_EQ(total, 180);
    EXPECT_EQ(handsPerChapter[0], 2);
    EXPECT_EQ(handsPerChapter[1], 3);
    EXPECT_EQ(handsPerChapter[2], 5);
    EXPECT_EQ(handsPerChapter[19], 10);
}

TEST_F(PlayerTest, ScoringAHandAdvancesHandAndChapter) {
    // Each case gives level, hand and unlocked before scoring, then the expected level, hand,
    // just-completed flag and unlocked. For {3, 5, 3}, chapter 3 has 5 hands, so hand 5 is its
    // last: play moves to chapter 4, hand 1, and unlocked rises to 4. With unlocked already at 9
    // it stays 9, and hand 4 of 5 only moves on to hand 5.
    struct Case {
        int level, hand, unlocked;
        int level2, hand2, just, unlocked2;
    } cases[] = {
        {3, 5, 3, 4, 1, 1, 4}, {3, 5, 9, 4, 1, 1, 9},      {3, 4, 3, 3, 5, 0, 3},
        {1, 2, 1, 2, 1, 1, 2}, {20, 10, 20, 21, 1, 1, 21}, {4, 1, 4, 4, 2, 0, 4},
    };
    for (const auto& k : cases) {
        Player->Level = k.level;
        Player->Unlocked = k.unlocked;
        SaveData->hand = k.hand;
        Player->UpdateLevelEndData();
        EXPECT_EQ(Player->Level, k.level2) << k.level << "-" << k.hand;
        EXPECT_EQ(SaveData->hand, k.hand2) << k.level << "-" << k.hand;
        EXPECT_EQ(Player->chapterJustCompleted, k.just) << k.level << "-" << k.hand;
        EXPECT_EQ(Player->Unlocked, k.unlocked2) << k.level << "-" << k.hand;
        // In every case the unlocked value from before scoring is kept as the backup.
        EXPECT_EQ(Player->UnlockedBackup, k.unlocked);
    }
}

TEST_F(PlayerTest, NewHandStatsWithShopBonuses) {
    // Each case lists the bought shop items and the expected starting gold, multiplier stage,
    // undos and combo minimum. Whatever the items, the per-hand counters set below are cleared and
    // LastTimeTaken returns to 9999.
    struct Case {
        std::vector<int> items;
        int gold, stage, undos, comboMin;
    } cases[] = {
        {{}, 0, 0, 1, 6},   {{5}, 10, 0, 1, 6},     {{38}, 0, 2, 1, 6}, {{38, 39}, 0, 5, 1, 6},
        {{33}, 0, 0, 2, 6}, {{33, 35}, 0, 0, 3, 6}, {{14}, 0, 0, 1, 5},
    };
    for (const auto& k : cases) {
        // A fresh record for each case keeps items bought in one case out of the next.
        SaveData = std::make_shared<TSaveData>();
        for (int i : k.items) SaveData->SetShopItemStatus(i, 2);
        Player->Combo = 9;
        Player->levelCoinsCollected = 4;
        Player->UsedPowerup2 = 1;
        Player->LastTimeTaken = 5;
        Player->InitNewLevelStats();
        EXPECT_EQ(Player->levelGoldCollected, k.gold);
        EXPECT_EQ(SaveData->chapterGold, k.gold);
        EXPECT_EQ(Player->MultiplierStage, k.stage);
        EXPECT_EQ(Player->UndosLeft, k.undos);
        EXPECT_EQ(Player->ComboMin, k.comboMin);
        EXPECT_EQ(Player->Combo, 0);
        EXPECT_EQ(Player->levelCoinsCollected, 0);
        EXPECT_EQ(Player->UsedPowerup2, 0);
        EXPECT_EQ(Player->LastTimeTaken, 9999);
    }
}

// Entries 0 to 29 rise in tenths from 1.0, and the last entry jumps to 5, whose text has no
// decimal place.
TEST_F(PlayerTest, MultiplierTable) {
    EXPECT_FLOAT_EQ(Player->MultiplierValues[0], 1.0f);
    EXPECT_FLOAT_EQ(Player->MultiplierValues[15], 2.5f);
    EXPECT_FLOAT_EQ(Player->MultiplierValues[29], 3.9f);
    EXPECT_FLOAT_EQ(Player->MultiplierValues[30], 5.0f);
    EXPECT_EQ(Player->MultiplierText[0], "1.0");
    EXPECT_EQ(Player->MultiplierText[29], "3.9");
    EXPECT_EQ(Player->MultiplierText[30], "5");
}

TEST_F(PlayerTest, AllThreePowerupsInOneHand) {
    std::vector<std::string> got;
    events.onUnlockAchievement = [&](const std::string& n) { got.push_back(n); };
    Player->UsedPowerup(TPowerupKind::Cupid);
    Player->UsedPowerup(TPowerupKind::Phoenix);
    // Two of the three kinds are not enough; the achievement arrives only with the third.
    EXPECT_TRUE(got.empty());
    Player->UsedPowerup(TPowerupKind::Lyre);
    EXPECT_EQ(got, std::vector<std::string>{"PowerupsUsed"});
}

TEST_F(PlayerTest, CoinsAndComboThroughTheCardLinks) {
    // Wiring makes the card layer's player link call this Player, as the game does.
    CardLinks.Player.Wire(*Player);
    Player->InitNewLevelStats();
    CardLinks.Player->LogCoinCollected(10, 1);
    CardLinks.Player->LogCoinCollected(10, 1);
    EXPECT_EQ(Player->levelGoldCollected, 20);
    EXPECT_EQ(Player->levelCoinsCollected, 2);
    EXPECT_EQ(SaveData->chapterGold, 20);
    // Each coin adds its gold to both the hand and the chapter. An undo logs negative gold and
    // count, so one coin comes off.
    CardLinks.Player->LogCoinCollected(-10, -1);  // an undo
    EXPECT_EQ(Player->levelCoinsCollected, 1);
    int started = 0;
    events.onStartCombo = [&] { started++; };
    // Six steps start the combo only once and make 6 both the best and the record.
    for (int i = 0; i < 6; ++i) CardLinks.Player->IncreaseCombo();
    EXPECT_EQ(started, 1);
    EXPECT_EQ(Player->bestCombo, 6);
    EXPECT_EQ(SaveData->recordCombo, 6);
    EXPECT_EQ(Player->GetMultiplierInProgress(), 1);
    CardLinks.Player->FoundStoryItem();
    EXPECT_EQ(Player->storyItemFound, 1);
    EXPECT_EQ(SaveData->chapterStoryItemFound, 1);
}

TEST_F(PlayerTest, TimeBonusFromTheTimeLeft) {
    // 125.7 s is 2 whole minutes at 600 each plus 5 whole seconds at 10 each, with the fraction
    // dropped: 1250.
    Player->LevelTimeLeft = 125.7f;  // 2 minutes 5 seconds
    Player->CalcTimeBonus();
    EXPECT_EQ(Player->TimeBonus, 2 * 600 + 5 * 10);
}

}  // namespace
