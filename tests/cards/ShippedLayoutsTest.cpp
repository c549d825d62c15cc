/*
 * Checks every shipped level file from the build's data/levels directory as the game deals it. The
 * first test requires each hand to deal within an attempt budget and to have tableau cards. It
 * also requires a greedy player to clear less in the last five chapters than in the first five.
 * The second test reads each file with the layout tool and checks that the tool's free-card and
 * lock-counter judgements match the game's after each deal.
 */
#include <numeric>
#include <vector>

#include "cards/CardsModule.h"
#include "cards/TGreedyPlayer.h"
#include "cards/THandSetup.h"
#include "progression/TPlayer.h"
#include "tests/cards/CardsFixture.h"
#include "tools/levelgen/LayoutRules.h"
#include "tools/levelgen/LevelFile.h"

// Every shipped layout, dealt from a few seeds as the game deals it.
class ShippedLayoutsTest : public CardsTest {
protected:
    void SetUp() override {
        CardsTest::SetUp();
        Game->LevelsPath = std::string(ROSEWICK_BUILD_DIR) + "/data/levels/";
    }
};

TEST_F(ShippedLayoutsTest, EveryHandPassesItsChecksQuicklyAndLaterChaptersAreHarder) {
    // Two seeds per hand keep the run short while still dealing each layout more than once.
    constexpr int SEEDS = 2;
    // Well within the limit of 1000: a layout near it would make the game stall.
    constexpr int ENOUGH_ATTEMPTS = 250;
    // One entry per chapter holds the mean Cleared() result over that chapter's deals.
    std::vector<double> cleared(20, 0);
    testing::internal::CaptureStdout();
    for (int chapter = 1; chapter <= 20; ++chapter) {
        const int hands = handsPerChapter[chapter - 1];
        for (int hand = 1; hand <= hands; ++hand) {
            for (int seed = 0; seed < SEEDS; ++seed) {
                // Seeds are fixed per deal: chapter 3, hand 2, seed 1 gives 315, so a failure can
                // be reproduced.
                RulesRandom.Seed(static_cast<uint64_t>(chapter * 100 + hand * 7 + seed));
                ResetCardsModule();
                CurrentLevel = std::make_shared<TLevel>();
                int attempts = THandSetup::Deal(Level(), chapter, hand);
                EXPECT_LT(attempts, ENOUGH_ATTEMPTS) << chapter << "-" << hand;
                EXPECT_GT(Level().CountTableau(), 0) << chapter << "-" << hand << " has no layout";
                // Dividing each result by hands × SEEDS makes the chapter entry a mean as the sum
                // builds up.
                cleared[chapter - 1] += TGreedyPlayer::Play(Level()).Cleared() / (hands * SEEDS);
            }
        }
    }
    testing::internal::GetCapturedStdout();
    // Averages the chapters from to to, both included: (1, 5) sums entries 0 to 4 and divides by
    // 5.
    auto average = [&](int from, int to) {
        return std::accumulate(cleared.begin() + from - 1, cleared.begin() + to, 0.0) /
               (to - from + 1);
    };
    EXPECT_GT(average(1, 5), average(16, 20) + 0.15) << "the difficulty should rise";
    EXPECT_GT(average(16, 20), 0.2) << "the last chapters should still be playable";
}

// The layout tool judges the same files by the same rules: after a deal, every card the game
// finds free is free to the tool, and both answer the lock-counter check alike.
TEST_F(ShippedLayoutsTest, TheLayoutToolSeesEachDealAsTheGameDoes) {
    int checks = 0;
    testing::internal::CaptureStdout();
    for (int chapter = 1; chapter <= 20; ++chapter) {
        for (int hand = 1; hand <= handsPerChapter[chapter - 1]; ++hand) {
            LevelFile file;
            std::string error;
            ASSERT_TRUE(
                LevelFile::Read(Game->LevelsPath + LevelFile::FileName(chapter, hand), file, error))
                << error;
            // Holds the tool's list of covering cards for each card, indexed in file order.
            const auto cover = LayoutRules::Coverers(file);
            for (int seed = 0; seed < 3; ++seed) {
                const std::string at = std::to_string(chapter) + "-" + std::to_string(hand) +
                                       " seed " + std::to_string(seed);
                RulesRandom.Seed(static_cast<uint64_t>(chapter * 100 + hand * 7 + seed));
                ResetCardsModule();
                CurrentLevel = std::make_shared<TLevel>();
                Level().Load(chapter, hand);
                List().CalcListPositions();
                std::vector<int> values;
                // i counts only tableau cards, pairing the game's list with the file's cards by
                // order; the asserts make sure both counts agree.
                size_t i = 0;
                for (const auto& c : List().cards) {
                    if (!c->tableau) continue;
                    ASSERT_LT(i, file.cards.size()) << at;
                    EXPECT_EQ(c->IsUnblocked() == 1,
                              cover[i].empty() && file.cards[i].lockCounter == 0)
                        << at << " card " << i + 1;
                    // Values as the tool expects them: special cards give 0, wildcards −1, and
                    // others their value.
                    values.push_back(c->IsSpecial() ? 0 : (c->wildcard ? -1 : c->value));
                    ++i;
                }
                ASSERT_EQ(i, file.cards.size()) << at;
                EXPECT_EQ(Level().RegalLocksAreBeatable(0),
                          LayoutRules::LockCountersBeatable(file, values))
                    << at;
                ++checks;
            }
        }
    }
    testing::internal::GetCapturedStdout();
    // 180 hands across the 20 chapters, each dealt with three seeds.
    EXPECT_EQ(checks, 180 * 3);
}
