/*
 * Checks TSaveData: its fixed 360-byte little-endian record, range checks on load, the wildcard
 * fan, gold limits, shop statuses, per-chapter stats with their backup, and its card-link view.
 * SetUp resets the progression module, wires the fake links so achievements land in a list, and
 * creates a fresh level. TearDown puts back the global asset and mode flags the tests change.
 * Record saves a TSaveData and splits the result into 90 signed words, so two records compare as
 * vectors.
 */
#include <gtest/gtest.h>

#include <climits>
#include <sstream>
#include <vector>

#include "cards/ShopItemID.h"
#include "cards/TCardLinks.h"
#include "cards/TLevel.h"
#include "framework/AssetBanks.h"
#include "progression/ProgressionModule.h"
#include "progression/TGameState.h"
#include "progression/TPlayer.h"
#include "progression/TSaveData.h"
#include "tests/progression/FakeProgressLinks.h"

namespace {

class SaveDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Missing assets are made non-fatal for these tests; TearDown sets the flag back to 1.
        FatalMissingAssets = 0;
        ResetProgressionModule();
        events.WireAll();
        CurrentLevel = std::make_shared<TLevel>();
        events.onUnlockAchievement = [this](const std::string& n) { achievements.push_back(n); };
        testing::internal::CaptureStdout();
    }
    void TearDown() override {
        testing::internal::GetCapturedStdout();
        ResetProgressionModule();
        FatalMissingAssets = 1;
        timedMode = 1;
    }

    TFakeProgressLinks events;

    // Saving must succeed and give exactly 360 bytes. Each four bytes are rebuilt low byte first,
    // with the top byte cast to unsigned so the shift into bit 31 stays defined.
    static std::vector<int32_t> Record(const TSaveData& data) {
        std::ostringstream out;
        EXPECT_EQ(data.Save(out), 1);
        std::string bytes = out.str();
        EXPECT_EQ(bytes.size(), 360u);
        std::vector<int32_t> values;
        for (size_t i = 0; i + 4 <= bytes.size(); i += 4) {
            auto b = reinterpret_cast<const unsigned char*>(bytes.data() + i);
            values.push_back(static_cast<int32_t>(b[0] | b[1] << 8 | b[2] << 16 |
                                                  static_cast<uint32_t>(b[3]) << 24));
        }
        return values;
    }

    std::vector<std::string> achievements;
};

TEST_F(SaveDataTest, NewProfileRecordByDifficulty) {
    for (auto [choose, d] :
         {std::pair{&TGameState::SetRelaxedMode, 0}, {&TGameState::SetTimedMode, 1}}) {
        choose();
        TSaveData data;
        data.Init();
        // Word 2 holds d, 0 for relaxed and 1 for timed, and the 11 fan slots start empty at -1.
        std::vector<int32_t> want = {0, 1, d, 1, 0, 0, 0};
        want.insert(want.end(), 11, -1);
        want.insert(want.end(), 48, 0);
        want.insert(want.end(), 24, 0);
        EXPECT_EQ(Record(data), want) << "difficulty " << d;
    }
}

TEST_F(SaveDataTest, RecordIsLittleEndianAndReadsBack) {
    TSaveData data;
    data.Init();
    data.goldCollected = 0x01020304;
    data.wildcards[0] = 0;
    data.wildcards[1] = 7;
    data.shopPurchases[44] = 2;
    data.chapterStars[9] = 3;
    data.chapterPerfects[0] = 1;
    data.chapterMaxMultiplierSlot = 12;
    data.powerupCharges = {5, 6, 7};
    std::ostringstream out;
    data.Save(out);
    std::string bytes = out.str();
    // Gold is word 6, so 0x01020304 lands at bytes 24 to 27, low byte first. The next three words
    // are fan slots 1 to 3, and the third of those is still -1.
    EXPECT_EQ(bytes.substr(24, 4), std::string("\x04\x03\x02\x01", 4));
    EXPECT_EQ(bytes.substr(28, 4), std::string("\x00\x00\x00\x00", 4));
    EXPECT_EQ(bytes.substr(32, 4), std::string("\x07\x00\x00\x00", 4));
    EXPECT_EQ(bytes.substr(36, 4), std::string("\xff\xff\xff\xff", 4));

    TSaveData back;
    std::istringstream in(bytes);
    ASSERT_EQ(back.Load(in), 1);
    EXPECT_EQ(Record(back), Record(data));
    EXPECT_EQ(back.powerupCharges[2], 7);
    EXPECT_EQ(back.chapterPerfects[0], 1);
    EXPECT_EQ(back.chapterStars[9], 3);

    // A short record changes nothing.
    TSaveData kept;
    kept.goldCollected = 99;
    std::istringstream shortIn(bytes.substr(0, 100));
    // The 100-byte prefix is too short, so the gold keeps its 99.
    EXPECT_EQ(kept.Load(shortIn), 0);
    EXPECT_EQ(kept.goldCollected, 99);
}

TEST_F(SaveDataTest, FanSlotForAValue) {
    TSaveData data;
    EXPECT_EQ(data.GetFanSlot(9), 0);  // empty fan
    // The slot is the count of filled slots whose value is at most the given one. With 3 and 7 in
    // the fan, 5 goes to slot 1, 7 to slot 2 after the equal card, 2 and 0 to slot 0, and 13 to
    // slot 2. A fan with no empty slot gives -1.
    data.wildcards = {3, 7, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    struct Case {
        int value, slot;
    } cases[] = {{7, 2}, {0, 0}, {3, 1}, {5, 1}, {13, 2}, {2, 0}};
    for (const auto& k : cases) EXPECT_EQ(data.GetFanSlot(k.value), k.slot) << k.value;
    data.wildcards.fill(4);
    EXPECT_EQ(data.GetFanSlot(1), -1);
}

TEST_F(SaveDataTest, InsertAfterAnEqualValueMovesTheCardsOnTheTable) {
    TSaveData data;
    data.wildcards = {3, 7, 9, -1, -1, -1, -1, -1, -1, -1, -1};
    std::vector<std::shared_ptr<TCard>> onTable;
    for (int slot = 0; slot < 3; ++slot) {
        auto c = TCard::CreateWildCard(data.wildcards[static_cast<size_t>(slot)]);
        c->fan = 1;
        c->fanSlot = slot;
        c->SetFanCoords();
        CurrentLevel->cardList->AddLast(c);
        onTable.push_back(c);
    }
    // Inserting a second 7 at slot 2 shifts 9 to slot 3. The card already on the table for 9
    // follows it, taking slot 3 and that slot's x, while the card at slot 1 stays where it is.
    auto w = TCard::CreateWildCard(7);
    w->fanSlot = data.GetFanSlot(7);
    ASSERT_EQ(w->fanSlot, 2);
    EXPECT_EQ(data.InsertWildcard(*w), 1);
    EXPECT_EQ(data.wildcards[0], 3);
    EXPECT_EQ(data.wildcards[1], 7);
    EXPECT_EQ(data.wildcards[2], 7);
    EXPECT_EQ(data.wildcards[3], 9);
    EXPECT_EQ(onTable[2]->fanSlot, 3);
    EXPECT_FLOAT_EQ(onTable[2]->x, TLevel::CalcFanWildcardX(3));
    EXPECT_EQ(onTable[1]->fanSlot, 1);

    // Removing slot 1 shifts the later values down and empties the last slot. The table card for 9
    // returns to slot 2, leaving three filled slots with slot 3 the first empty one.
    data.RemoveWildcard(1);
    EXPECT_EQ(data.wildcards[1], 7);
    EXPECT_EQ(data.wildcards[2], 9);
    EXPECT_EQ(data.wildcards[10], -1);
    EXPECT_EQ(onTable[2]->fanSlot, 2);
    EXPECT_EQ(data.CountFullFanSlots(), 3);
    EXPECT_EQ(data.GetEmptyFanSlot(), 3);
}

TEST_F(SaveDataTest, FullFanRefusesAndFillingItIsAnAchievement) {
    TSaveData data;
    // Ten of the 11 slots are filled, so inserting 13 into the last slot fills the fan and unlocks
    // FanFull. A further insert returns 0 and leaves the fan unchanged.
    for (int i = 0; i < 10; ++i) data.wildcards[static_cast<size_t>(i)] = i + 1;
    auto w = TCard::CreateWildCard(13);
    w->fanSlot = data.GetFanSlot(13);
    EXPECT_EQ(data.InsertWildcard(*w), 1);
    EXPECT_EQ(achievements, std::vector<std::string>{"FanFull"});
    EXPECT_EQ(data.CountEmptyFanSlots(), 0);
    auto extra = TCard::CreateWildCard(2);
    extra->fanSlot = 1;
    EXPECT_EQ(data.InsertWildcard(*extra), 0);
    EXPECT_EQ(data.wildcards[1], 2);
}

// One changed word must not reach the game: the record is refused whole, naming the field.
TEST_F(SaveDataTest, AValueOutOfItsRangeRefusesTheWholeRecord) {
    TSaveData data;
    data.Init();
    std::ostringstream out;
    data.Save(out);
    const std::string good = out.str();
    struct Case {
        int word, value;
        const char* said;
    } cases[] = {
        {1, 2, "tips holds 2, outside 0 to 1"},
        {3, 0, "hand holds 0, outside 1 to 10"},
        {6, -5, "gold holds -5"},
        {7, 99, "fan slot 1 holds 99, outside -1 to 13"},
        {17, 14, "fan slot 11 holds 14"},
        {20, 7, "shop item 3 holds 7"},
        {69, 9, "hand's stars 2 holds 9"},
        {86, -1, "chapter gold holds -1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.said);
        // Each case overwrites one word of a good record, low byte first. Load must then refuse
        // it, name the field and value on stderr, and leave the target's gold at 99.
        std::string bytes = good;
        for (int i = 0; i < 4; ++i)
            bytes[static_cast<size_t>(c.word * 4 + i)] =
                static_cast<char>(static_cast<uint32_t>(c.value) >> (8 * i));
        TSaveData kept;
        kept.goldCollected = 99;
        std::istringstream in(bytes);
        testing::internal::CaptureStderr();
        EXPECT_EQ(kept.Load(in), 0);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
        EXPECT_EQ(kept.goldCollected, 99) << "nothing of it is taken";
    }
    // The ends of each range are what the game writes, and load.
    data.wildcards = {-1, 0, 13, -1, -1, -1, -1, -1, -1, -1, -1};
    data.goldCollected = TSaveData::MAX_GOLD;
    data.chapterStars[9] = 3;
    std::ostringstream edges;
    data.Save(edges);
    TSaveData back;
    std::istringstream in(edges.str());
    EXPECT_EQ(back.Load(in), 1);
    EXPECT_EQ(Record(back), Record(data));
}

TEST_F(SaveDataTest, GoldSumsStayWithinTheirLimit) {
    TSaveData data;
    // MAX_GOLD - 5 plus INT_MAX would overflow an int, yet the sum stops at MAX_GOLD. Chapter gold
    // is capped the same way, and spending more than is held leaves 0.
    data.CollectGold(TSaveData::MAX_GOLD - 5);
    data.CollectGold(INT_MAX);
    EXPECT_EQ(data.goldCollected, TSaveData::MAX_GOLD);
    data.AddChapterGold(INT_MAX);
    data.AddChapterGold(INT_MAX);
    EXPECT_EQ(data.chapterGold, TSaveData::MAX_GOLD);
    data.SpendGold(-1000);
    EXPECT_EQ(data.goldCollected, TSaveData::MAX_GOLD) << "a negative cost adds nothing";
    data.SpendGold(INT_MAX);
    EXPECT_EQ(data.goldCollected, 0);
}

TEST_F(SaveDataTest, Save25000OnlyWhenPassed) {
    TSaveData data;
    data.goldCollected = 24990;
    // 24990 + 10 reaches exactly 25000, which does not count. One more gold passes the mark, and
    // later collections do not repeat the achievement.
    data.CollectGold(10);
    EXPECT_TRUE(achievements.empty());
    data.CollectGold(1);
    EXPECT_EQ(achievements, std::vector<std::string>{"Save25000"});
    data.CollectGold(100);
    EXPECT_EQ(achievements.size(), 1u);
    // Straight past the mark counts too.
    TSaveData other;
    other.goldCollected = 24990;
    other.CollectGold(11);
    EXPECT_EQ(achievements.size(), 2u);
    data.SpendGold(30000);
    EXPECT_EQ(data.GoldAvailable(), 0);
}

TEST_F(SaveDataTest, ShopStatusOutOfRangeIsLocked) {
    TSaveData data;
    data.SetShopItemStatus(44, 2);
    data.SetShopItemStatus(45, 2);
    // Index 44 keeps its status, while 45 and -1 read as 0, even after 45 was set to 2.
    EXPECT_TRUE(data.IsPurchased(44));
    EXPECT_EQ(data.GetShopItemStatus(45), 0);
    EXPECT_EQ(data.GetShopItemStatus(-1), 0);
}

TEST_F(SaveDataTest, RetriedHandLeavesNoTrace) {
    auto& data = *SaveData;
    data.Init();
    data.hand = 2;
    data.chapterGold = 300;
    data.chapterMaxCombo = 7;
    data.chapterStoryItemFound = 0;
    data.chapterMaxMultiplierSlot = 4;
    data.chapterStars[0] = 2;
    // The backup holds the chapter totals from before the hand is played.
    data.BackupChapterStats();
    // The hand is played perfectly with three stars...
    data.chapterGold = 900;
    data.chapterMaxCombo = 12;
    data.chapterStoryItemFound = 1;
    data.chapterMaxMultiplierSlot = 9;
    data.chapterPerfects[1] = 1;
    data.chapterStars[1] = 3;
    // ...and retried.
    data.RevertChapterStats(2);
    EXPECT_EQ(data.chapterGold, 300);
    EXPECT_EQ(data.chapterMaxCombo, 7);
    EXPECT_EQ(data.chapterStoryItemFound, 0);
    EXPECT_EQ(data.chapterMaxMultiplierSlot, 4);
    EXPECT_EQ(data.chapterPerfects[1], 0);
    EXPECT_EQ(data.chapterStars[1], 0);
    EXPECT_EQ(data.chapterStars[0], 2);
    EXPECT_EQ(data.CountChapterStars(), 2);
}

TEST_F(SaveDataTest, ChapterStatsStartWithTheShopMultiplier) {
    struct Case {
        std::vector<int> items;
        int slot;
    } cases[] = {{{}, 0}, {{38}, 2}, {{39}, 5}, {{38, 39}, 5}};
    for (const auto& k : cases) {
        TSaveData data;
        for (int i : k.items) data.SetShopItemStatus(i, 2);
        data.chapterGold = 50;
        // With 1, chapter gold is zeroed and the max multiplier slot and its backup start at the
        // stage the bought items give: 0, 2, 5, or 5 with both. With 0 the slot starts at 0
        // whatever was bought.
        data.ClearChapterStats(1);
        EXPECT_EQ(data.chapterMaxMultiplierSlot, k.slot);
        EXPECT_EQ(data.backupChapterMaxMultiplierSlot, k.slot);
        EXPECT_EQ(data.chapterGold, 0);
        data.ClearChapterStats(0);
        EXPECT_EQ(data.chapterMaxMultiplierSlot, 0);
    }
}

TEST_F(SaveDataTest, CardLinksReachTheFan) {
    CardLinks.Progress.Wire(*SaveData);
    SaveData->wildcards[0] = 5;
    // The link gives the same answer as GetFanSlot: with a 5 in slot 0, value 5 goes after it to
    // slot 1.
    EXPECT_EQ(CardLinks.Progress->GetFanSlot(5), 1);
    EXPECT_EQ(CardLinks.Progress->FanSlotValue(0), 5);
    SaveData->SetShopItemStatus(SHOP_CHANDELIER, 2);
    EXPECT_TRUE(CardLinks.Progress->IsPurchased(SHOP_CHANDELIER));
    EXPECT_FALSE(CardLinks.Progress->IsPurchased(SHOP_HARPIST));
    SaveData->plainCards = 1;
    EXPECT_TRUE(CardLinks.Progress->UsesPlainCards());
}

}  // namespace
