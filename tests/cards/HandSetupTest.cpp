/*
 * Tests how THandSetup::Deal and the level's pack building and lock check set up a hand, using the
 * CardsTest fixture's level, card list, seeded RulesRandom and fake links. The setup reports its
 * decisions on standard output (thrown keys, removed locks, wildcard chances, refused deals), so
 * most tests capture that text and search it. Deal is expected to retry a deal that fails its
 * check, return how many deals it tried, and throw TFatalExit once none of its attempts pass.
 * Seeding RulesRandom before each deal makes every outcome repeatable for its seed.
 */
#include "cards/ShopItemID.h"
#include "cards/THandSetup.h"
#include "framework/TFatalExit.h"
#include "tests/cards/CardsFixture.h"

namespace {

// Only gives these fixture tests their own suite name.
class HandSetupTest : public CardsTest {};

TEST_F(HandSetupTest, NoLockCountersPassAtOnce) {
    AddTableau(5, 300, 300);
    EXPECT_TRUE(Level().RegalLocksAreBeatable(0));
}

// The key at (100, 300) with a Jack added over it, and one card locked for one court card away at
// 600. With no lock on the table the key must be thrown away and the locked card's counter
// removed, as the two printed lines confirm.
TEST_F(HandSetupTest, KeyWithoutLocksIsThrownAway) {
    auto key = AddTableau(0, 100, 300);
    key->specialType = TCard::SPECIAL_KEY;
    key->normal = 0;
    AddTableau(11, 105, 300);  // a Jack on the key
    auto locked = AddTableau(4, 600, 300);
    // All three counter copies are set to 1 together, so the check sees the same counter whichever
    // copy it reads.
    locked->lockCounter = locked->testLockCounter = locked->originalLockCounter = 1;
    testing::internal::CaptureStdout();
    EXPECT_TRUE(Level().RegalLocksAreBeatable(1));
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("THROW AWAY KEY"), std::string::npos) << out;
    EXPECT_NE(out.find("REGAL REMOVED: Value=1"), std::string::npos) << out;
}

// The lock lies 5 pixels right of the Jack and is added after it, so it covers the Jack; the check
// must print LOCK REMOVED and pass. The jack variable only names the card, and the void cast below
// keeps it from being reported unused.
TEST_F(HandSetupTest, KeyOpensALockThatCoversACourtCard) {
    auto jack = AddTableau(11, 600, 300);
    auto lock = AddTableau(0, 605, 300);
    lock->specialType = TCard::SPECIAL_LOCK;
    lock->normal = 0;
    auto key = AddTableau(0, 100, 300);
    key->specialType = TCard::SPECIAL_KEY;
    key->normal = 0;
    auto locked = AddTableau(4, 900, 300);
    locked->lockCounter = locked->testLockCounter = locked->originalLockCounter = 1;
    testing::internal::CaptureStdout();
    EXPECT_TRUE(Level().RegalLocksAreBeatable(1));
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("LOCK REMOVED"), std::string::npos) << out;
    (void)jack;
}

// Three tutorial hands share one row of eight face-up cards 110 pixels apart (x 80 to 850), which
// leaves 24-pixel gaps between 86-wide cards so none covers another. Chapter 1 must leave more
// than one valid play, chapter 3 must start the tableau with a court card one step from the
// foundation, and chapter 4 must end it with a card one step from the foundation.
TEST_F(HandSetupTest, FixedTutorialHandsMeetTheirChecks) {
    // A flat row of face-up cards: every card is free.
    std::string row;
    // Each line is x, y, face up, rotation, bow and lock counter, the field order LevelTest's
    // FieldsOfALine checks.
    for (int i = 0; i < 8; ++i) row += std::to_string(80 + i * 110) + ",300,1,0,0,0\n";
    for (auto [c, h] : {std::pair{1, 1}, {3, 3}, {4, 1}}) {
        WriteLevel(c, h, row);
        // Seeds 11, 33 and 41 (c × 10 + h) give each hand its own repeatable deal.
        RulesRandom.Seed(static_cast<uint64_t>(c * 10 + h));
        testing::internal::CaptureStdout();
        // The returned count must match the attempts line Deal prints.
        int attempts = THandSetup::Deal(Level(), c, h);
        std::string out = testing::internal::GetCapturedStdout();
        EXPECT_GE(attempts, 1);
        EXPECT_NE(out.find("LEVEL CREATION ATTEMPTS=" + std::to_string(attempts)),
                  std::string::npos);
        int f = Level().topFoundationCard->value;
        if (c == 1) {
            EXPECT_GT(Level().CountValidPlays(), 1);
        }
        if (c == 3) {
            auto first = List().GetFirstTableauCard();
            EXPECT_TRUE(first->IsCourt());
            EXPECT_TRUE(TCardList::OneStep(first->value, f));
        }
        if (c == 4) {
            EXPECT_TRUE(TCardList::OneStep(List().GetLastTableauCard()->value, f));
        }
        // Free cards are turned up and the coins placed.
        for (const auto& card : List().cards)
            if (card->tableau) {
                EXPECT_EQ(card->inPlay, 1);
                EXPECT_EQ(card->goldAward, 10);
            }
    }
}

// Thirty bowed lines (fifth field 1) set in three rows of ten, x 60 to 915 and y 150, 300, 450.
// Whatever Deal refuses along the way, no tableau card may end up both a wildcard and bowed.
TEST_F(HandSetupTest, BowedWildcardIsDealtAgain) {
    // Every line bowed: any wildcard dealt onto the tableau is refused.
    std::string rows;
    for (int i = 0; i < 30; ++i)
        rows += std::to_string(60 + (i % 10) * 95) + "," + std::to_string(150 + (i / 10) * 150) +
                ",1,0,1,0\n";
    WriteLevel(2, 1, rows);
    RulesRandom.Seed(5);
    testing::internal::CaptureStdout();
    THandSetup::Deal(Level(), 2, 1);
    // The output is taken only to end the capture.
    testing::internal::GetCapturedStdout();
    for (const auto& c : List().cards)
        if (c->tableau) {
            EXPECT_FALSE(c->wildcard && c->bow);
        }
}

// Fan slots 0 to 2 hold saved values 3, 4 and 5 and the rest -1, and chapter 2 hand 1's pack is
// built under thirty seeds. Each pack must hold at least one wildcard with a value above zero, and
// each build must print the chance as 10000.
TEST_F(HandSetupTest, ChapterTwoHandOneAlwaysDealsAWildcard) {
    std::array<int, 11> fan;
    fan.fill(-1);
    fan[0] = 3;
    fan[1] = 4;
    fan[2] = 5;
    // The hook reads the array by reference, so these values hold for every BuildPack below.
    links.onFanSlotValue = [&](int s) { return fan[static_cast<size_t>(s)]; };
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        RulesRandom.Seed(seed);
        testing::internal::CaptureStdout();
        auto pack = Level().BuildPack(2, 1);
        std::string out = testing::internal::GetCapturedStdout();
        int wild = 0;
        for (const auto& c : pack)
            if (c->wildcard && c->value > 0) wild++;
        EXPECT_GE(wild, 1) << seed;
        EXPECT_NE(out.find("Wildcard Chance=10000"), std::string::npos);
    }
}

// Each case sets which shop items count as bought, builds the pack and looks for the printed
// chance as text, so a change in its wording fails here as well. The event line must be printed
// only in the two cases marked true, chapter 3 hand 2 and chapter 5 hand 4.
TEST_F(HandSetupTest, WildcardChancesAndTheEventLine) {
    struct Case {
        int chapter, hand;
        std::vector<int> items;
        const char* chance;
        bool eventLine;
    } cases[] = {
        {2, 2, {}, "Wildcard Chance=7500", false},
        {2, 3, {SHOP_FAN3}, "Wildcard Chance=4000", false},
        {3, 1, {}, "Wildcard Chance=4000", false},
        {3, 2, {SHOP_FAN2}, "Wildcard Chance=4800", true},
        {5, 4, {SHOP_FAN2, SHOP_FAN3}, "Wildcard Chance=6000", true},
    };
    for (const auto& k : cases) {
        // Captures k by reference and is replaced on every pass, so it always answers for the
        // current case's item list.
        links.onShopItemBought = [&](int i) {
            return std::find(k.items.begin(), k.items.end(), i) != k.items.end();
        };
        testing::internal::CaptureStdout();
        Level().BuildPack(k.chapter, k.hand);
        std::string out = testing::internal::GetCapturedStdout();
        EXPECT_NE(out.find(k.chance), std::string::npos) << out;
        EXPECT_EQ(out.find("Event Card Chance=-1") != std::string::npos, k.eventLine) << out;
    }
    // Chapter 1 adds nothing.
    testing::internal::CaptureStdout();
    // Chapter 1 hand 2 must give exactly the 52 cards of the pack and print nothing at all.
    EXPECT_EQ(Level().BuildPack(1, 2).size(), 52u);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

// Seeds 1 to 12 each deal this hand. For every seed the refusal line must be printed exactly
// attempts − 1 times, and the first three cards must include a court card; at least one seed must
// need more than one deal, so the retry path is exercised.
TEST_F(HandSetupTest, UnbeatableDealsAreRetriedUntilOnePasses) {
    // Three free cards and a card locked for one court card: a deal passes only when a free
    // card is a Jack, Queen or King.
    WriteLevel(5, 2, "100,300,1,0,0,0\n300,300,1,0,0,0\n500,300,1,0,0,0\n800,300,0,0,0,1\n");
    int retried = 0;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        RulesRandom.Seed(seed);
        testing::internal::CaptureStdout();
        int attempts = THandSetup::Deal(Level(), 5, 2);
        std::string out = testing::internal::GetCapturedStdout();
        int refusals = 0;
        // Searching again from at + 1 counts every occurrence of the phrase once.
        for (size_t at = out.find("Regal locks not beatable. Reloading."); at != std::string::npos;
             at = out.find("Regal locks not beatable. Reloading.", at + 1))
            refusals++;
        EXPECT_EQ(refusals, attempts - 1);
        if (attempts > 1) retried++;
        int courts = 0;
        for (int i = 0; i < 3; ++i)
            courts += List().cards[static_cast<size_t>(i)]->IsCourt() ? 1 : 0;
        EXPECT_GE(courts, 1) << seed;
    }
    EXPECT_GT(retried, 0);  // some seed needed more than one deal
}

// A lesson's layout that can never pass its check (here 1-1 with a single card, never two
// plays) used to be dealt for ever; it ends like any other, naming its file.
TEST_F(HandSetupTest, AFixedHandsLayoutThatCanNeverPassIsFatalNamingTheFile) {
    // One card gives at most one valid play, so hand 1-1 never passes its check. Deal must print
    // the tutorial refusal 999 times and then throw TFatalExit with a message naming the layout
    // file.
    WriteLevel(1, 1, "100,300,1,0,0,0\n");
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    std::string said;
    try {
        THandSetup::Deal(Level(), 1, 1);
        ADD_FAILURE() << "expected a fatal exit";
    } catch (const TFatalExit& e) {
        said = e.what();
    }
    std::string out = testing::internal::GetCapturedStdout();
    testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("1-1.txt' cannot be dealt as hand 1-1 needs (tutorial check)"),
              std::string::npos)
        << said;
    size_t n = 0;
    for (size_t at = out.find("No valid plays on tutorial level"); at != std::string::npos;
         at = out.find("No valid plays on tutorial level", at + 1))
        n++;
    EXPECT_EQ(n, 999u);
}

// A layout is read and judged once, not at each of its thousand deals: every bad line is
// told once, on standard error and in the log.
TEST_F(HandSetupTest, ALayoutsBadLinesAreToldOnceHoweverManyDealsItTakes) {
    // One good line and 300 unreadable ones. Although the hand is dealt until the fatal exit, each
    // skipped line must be reported exactly once both on standard error and in ErrorLog.txt, and
    // the log must stay under 100000 bytes.
    std::string layout = "100,300,1,0,0,0\n";
    for (int i = 0; i < 300; ++i) layout += "bad line " + std::to_string(i) + "\n";
    WriteLevel(1, 1, layout);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_THROW(THandSetup::Deal(Level(), 1, 1), TFatalExit);
    testing::internal::GetCapturedStdout();
    const std::string said = testing::internal::GetCapturedStderr();
    const std::string log = testsupport::ReadFile(dir.Path() / "ErrorLog.txt");
    // Counts every occurrence of what in text, searching on from one past each match.
    auto count = [](const std::string& text, const std::string& what) {
        size_t n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            n++;
        return n;
    };
    EXPECT_EQ(count(said, "; the line is skipped"), 300u);
    EXPECT_EQ(count(log, "; the line is skipped"), 300u);
    EXPECT_EQ(count(log, "line 2: cannot read \"bad line 0\""), 1u);
    EXPECT_LT(log.size(), 100000u) << "each line once, not once a deal";
}

TEST_F(HandSetupTest, AHandThatCanNeverPassIsFatal) {
    // The second line is face down with a lock counter of 9 and only one other card on the layout,
    // and this hand is expected never to pass. Deal must print the refusal 999 times and then
    // throw with the fixed message.
    WriteLevel(6, 1, "100,300,1,0,0,0\n800,300,0,0,0,9\n");
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    try {
        THandSetup::Deal(Level(), 6, 1);
        ADD_FAILURE() << "expected a fatal exit";
    } catch (const TFatalExit& e) {
        EXPECT_STREQ(e.what(), "Sorry: Failed to generate beatable level in 1000 attempts");
    }
    std::string out = testing::internal::GetCapturedStdout();
    testing::internal::GetCapturedStderr();
    size_t n = 0;
    for (size_t at = out.find("Regal locks not beatable"); at != std::string::npos;
         at = out.find("Regal locks not beatable", at + 1))
        n++;
    EXPECT_EQ(n, 999u);
}

}  // namespace
