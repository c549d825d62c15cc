// A replayed run: the seeded deal and a scripted player over the first two chapters, through
// the hand-complete panels, print the game's own lines, which must match the stored log line
// for line. When the game's behaviour changes on purpose, rewrite the log with
//   ROSEWICK_UPDATE_REPLAY=1 build-test/test_screens --gtest_filter='*ReplayedRun*'
// and commit tests/data/replay.log with the change.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/screens/ScriptedPlayerFixture.h"

namespace {

const char* const kLogPath = ROSEWICK_SOURCE_DIR "/tests/data/replay.log";

// Lines that differ from run to run on their own (timings, memory) are left out of the log.
const std::regex kLeftOut("^(ImageBank V?RAM=|Loading finished: ).*");

std::vector<std::string> Lines(std::istream& in) {
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (!std::regex_match(line, kLeftOut)) lines.push_back(line);
    return lines;
}

}  // namespace

TEST_F(ScriptedPlayerTest, ReplayedRunPrintsTheStoredLines) {
    testing::internal::CaptureStdout();
    bool played = player->PlayChapter(1, 0) && player->PlayChapter(2, 0);
    std::istringstream out(testing::internal::GetCapturedStdout());
    ASSERT_TRUE(played) << "play got stuck: " << player->State();
    auto now = Lines(out);
    ASSERT_GT(now.size(), 10u) << "the run printed almost nothing";

    if (const char* update = std::getenv("ROSEWICK_UPDATE_REPLAY");
        update && std::string(update) == "1") {
        std::ofstream file(kLogPath, std::ios::trunc);
        for (const auto& line : now) file << line << "\n";
        ASSERT_TRUE(file.good()) << "could not write " << kLogPath;
        GTEST_SKIP() << "wrote " << now.size() << " lines to " << kLogPath;
    }
    std::ifstream file(kLogPath);
    ASSERT_TRUE(file) << "no stored log at " << kLogPath << " (ROSEWICK_UPDATE_REPLAY=1 writes it)";
    auto stored = Lines(file);
    for (size_t i = 0; i < std::max(now.size(), stored.size()); ++i) {
        std::string was = i < stored.size() ? stored[i] : "(the stored log ends)";
        std::string is = i < now.size() ? now[i] : "(the run ends)";
        ASSERT_EQ(was, is) << "line " << i + 1 << " of " << kLogPath
                           << " differs; ROSEWICK_UPDATE_REPLAY=1 rewrites the log when the "
                              "change is meant";
    }
}
