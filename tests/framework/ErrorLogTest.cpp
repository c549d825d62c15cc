/*
 * Tests AppendErrorLog and the code around it. Each entry is a dashed line, a date and time line
 * and the text, appended in order. Runs of identical entries collapse into "came N more times"
 * notes. The file is trimmed to its newest whole entries under ERROR_LOG_MAX_BYTES, and a huge
 * entry keeps only its start. A place that cannot be written is skipped with no output and no
 * lasting effect. Further tests cover ShowMessage's log and fatal flags, the StartupStep prefix on
 * crash reports, and the TDateTime and TwelveHourClock formatting helpers.
 */
#include <filesystem>
#include <map>
#include <ostream>
#include <regex>
#include <stdexcept>

#include "framework/Messages.h"
#include "framework/TDateTime.h"
#include "framework/TFatalExit.h"
#include "tests/framework/FrameworkFixture.h"

using ErrorLogTest = FrameworkTest;

TEST_F(ErrorLogTest, EntriesAreThreeLinesAppendedNeverTruncated) {
    AppendErrorLog("first");
    AppendErrorLog("second");
    std::string log = testsupport::ReadFile(dir.Path() / "ErrorLog.txt");
    // regex_match must match the whole file, so the log holds exactly these two entries, in the
    // order written, and nothing before or between them.
    std::regex entry(
        "-{57}\nDate: \\d\\d [A-Z][a-z]{2} \\d{4}   Time: \\d\\d:\\d\\d:\\d\\d\nfirst\n"
        "-{57}\nDate: \\d\\d [A-Z][a-z]{2} \\d{4}   Time: \\d\\d:\\d\\d:\\d\\d\nsecond\n");
    EXPECT_TRUE(std::regex_match(log, entry)) << log;
}

// A loop logging the same line must not grow the log without end: repeats are counted.
TEST_F(ErrorLogTest, ARepeatedEntryIsCountedNotWrittenAgain) {
    // Of five identical entries only the first is written. The other four become one note, and
    // that note is written before the next different entry ("other").
    for (int i = 0; i < 5; ++i) AppendErrorLog("No valid plays.");
    AppendErrorLog("other");
    // The first "again" is written and the 2N repeats after it become two notes of 1000 each. So a
    // note is written once the run reaches its limit, even with no different entry after it.
    for (int i = 0; i < 2 * ERROR_LOG_REPEATS_WRITTEN + 1; ++i) AppendErrorLog("again");
    const std::string log = testsupport::ReadFile(dir.Path() / "ErrorLog.txt");
    auto count = [&](const std::string& what) {
        size_t n = 0;
        for (size_t at = log.find(what); at != std::string::npos; at = log.find(what, at + 1)) n++;
        return n;
    };
    EXPECT_EQ(count("No valid plays."), 1u);
    EXPECT_EQ(count("(the entry above came 4 more times)"), 1u);
    EXPECT_LT(log.find("came 4 more times"), log.find("other"));
    EXPECT_EQ(count("\nagain\n"), 1u);
    EXPECT_EQ(count("(the entry above came 1000 more times)"), 2u);
    EXPECT_LT(log.size(), 2000u);
}

// A loop over many different entries (a damaged file read at every start) cannot fill the
// disk either: the log keeps its newest entries, whole, under its limit, and says so.
TEST_F(ErrorLogTest, TheLogKeepsItsNewestEntriesUnderItsLimit) {
    // The loop only stops once the file exists, has reached three quarters of the cap, and at
    // least 20000 padded entries have gone through AppendErrorLog.
    const std::string padding(200, '.');
    int written = 0;
    const auto path = dir.Path() / "ErrorLog.txt";
    while (!std::filesystem::exists(path) ||
           std::filesystem::file_size(path) < ERROR_LOG_MAX_BYTES * 3 / 4 || written < 20000)
        AppendErrorLog("entry " + std::to_string(written++) + padding);
    const std::string log = testsupport::ReadFile(path);
    EXPECT_LE(log.size(), ERROR_LOG_MAX_BYTES);
    EXPECT_GT(log.size(), ERROR_LOG_MAX_BYTES / 3);
    // Trimming removes whole entries from the front, so the file still begins at an entry's dashed
    // line.
    EXPECT_EQ(log.rfind(std::string(57, '-') + "\nDate: ", 0), 0u) << "starts with a whole entry";
    EXPECT_NE(log.find("(older entries were dropped to keep this log under 1024 KB)"),
              std::string::npos);
    EXPECT_EQ(testsupport::LastErrorLogEntry(dir.Path()),
              "entry " + std::to_string(written - 1) + padding);
    // The oldest entry is gone while the newest is kept whole as the last entry.
    EXPECT_EQ(log.find("\nentry 0."), std::string::npos);
}

TEST_F(ErrorLogTest, AnEntryQuotingAHugeTextKeepsOnlyItsStart) {
    // A 4 MiB text is cut down to its start plus a note ending in "more bytes]", so the whole
    // entry stays within about ERROR_LOG_MAX_ENTRY_BYTES.
    AppendErrorLog("Story line: " + std::string(4 * 1024 * 1024, 'x'));
    const std::string entry = testsupport::LastErrorLogEntry(dir.Path());
    EXPECT_EQ(entry.rfind("Story line: xxx", 0), 0u);
    EXPECT_LT(entry.size(), ERROR_LOG_MAX_ENTRY_BYTES + 100);
    EXPECT_NE(entry.find("more bytes]"), std::string::npos);
}

namespace {

// Every file and folder under root with its contents ("/" for a folder).
std::map<std::string, std::string> Snapshot(const std::filesystem::path& root) {
    // Keys are full paths, and a folder's value is "/", so comparing two snapshots finds any
    // added, removed or rewritten item.
    std::map<std::string, std::string> tree;
    for (const auto& e : std::filesystem::recursive_directory_iterator(root))
        tree[e.path().string()] = e.is_directory() ? "/" : testsupport::ReadFile(e.path());
    return tree;
}

// Names one unwritable setup, so a failing run reports which one failed.
struct UnwritableCase {
    const char* name;
    // Lays out the unwritable place under root and returns the shared folder to log into.
    std::string (*prepare)(const std::filesystem::path& root);
};
// gtest calls PrintTo to show a parameter, so messages name the case instead of dumping its bytes.
void PrintTo(const UnwritableCase& c, std::ostream* os) {
    *os << c.name;
}

}  // namespace

class UnwritableLog : public FrameworkTest, public ::testing::WithParamInterface<UnwritableCase> {};

// For each case AppendErrorLog must not throw, print anything or change the tree. The entry is
// then dropped: a later write to a usable folder contains only "later".
TEST_P(UnwritableLog, IsSkippedSilently) {
    SharedDataPath = GetParam().prepare(dir.Path());
    auto before = Snapshot(dir.Path());
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_NO_THROW(AppendErrorLog("lost"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(Snapshot(dir.Path()), before) << "nothing created or changed";

    // The lost entry is not held back for a later write.
    SharedDataPath = dir.File("writable") + "/";
    std::filesystem::create_directory(dir.Path() / "writable");
    AppendErrorLog("later");
    std::string log = testsupport::ReadFile(dir.Path() / "writable" / "ErrorLog.txt");
    EXPECT_NE(log.find("later"), std::string::npos);
    EXPECT_EQ(log.find("lost"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Places, UnwritableLog,
    ::testing::Values(UnwritableCase{"MissingFolder",
                                     [](const std::filesystem::path& root) {
                                         // Two levels of missing folders, so writing fails unless
                                         // the folders are created.
                                         return (root / "missing" / "folder").string() + "/";
                                     }},
                      UnwritableCase{"LogIsAFolder",
                                     [](const std::filesystem::path& root) {
                                         // A folder takes the log file's name, so the file cannot
                                         // be opened for appending.
                                         std::filesystem::create_directory(root / "ErrorLog.txt");
                                         return root.string() + "/";
                                     }},
                      UnwritableCase{"FolderIsAFile",
                                     [](const std::filesystem::path& root) {
                                         // The shared "folder" is really a file, whose contents
                                         // "kept" must stay as they are.
                                         testsupport::WriteFile(root / "shared", "kept");
                                         return (root / "shared").string() + "/";
                                     }}),
    [](const auto& info) { return std::string(info.param.name); });

// The last argument asks for logging, but LogErrors = 0 turns it off, so only "loud" reaches the
// file.
TEST_F(ErrorLogTest, MessagesLogOnlyWhenAsked) {
    ShowMessage("quiet", 0, 0);
    ShowMessage("loud", 0, 1);
    LogErrors = 0;
    ShowMessage("muted", 0, 1);
    std::string log = testsupport::ReadFile(dir.Path() / "ErrorLog.txt");
    EXPECT_EQ(log.find("quiet"), std::string::npos);
    EXPECT_NE(log.find("loud"), std::string::npos);
    EXPECT_EQ(log.find("muted"), std::string::npos);
}

TEST_F(ErrorLogTest, AFatalMessageEndsTheProgramSoASecondIsNeverLogged) {
    // The first fatal message throws TFatalExit after logging, so the second ShowMessage never
    // runs.
    auto run = [] {
        ShowMessage("first fatal", 1, 1);
        ShowMessage("second fatal", 1, 1);
    };
    EXPECT_THROW(run(), TFatalExit);
    std::string log = testsupport::ReadFile(dir.Path() / "ErrorLog.txt");
    EXPECT_NE(log.find("first fatal"), std::string::npos);
    EXPECT_EQ(log.find("second fatal"), std::string::npos);
}

TEST_F(ErrorLogTest, CrashReportsCarryTheStartupStepOnceOneIsSet) {
    // With StartupStep at 0 the text is left as it is. Any other step is put in front in
    // parentheses, as in "(11) boom".
    StartupStep = 0;
    EXPECT_EQ(CrashReportText("boom"), "boom");
    StartupStep = 11;
    EXPECT_EQ(CrashReportText("boom"), "(11) boom");
}

TEST_F(ErrorLogTest, AnErrorInsideTheFrameLoopIsReportedWithTheStepAndLogged) {
    // The frame loop must catch the exception, log it with the step prefix, still write
    // GoodExit.dat and make Run return 1.
    struct Exploding : ProbeScreen {
        using ProbeScreen::ProbeScreen;
        void Logic() override { throw std::runtime_error("the card flew off the table"); }
    } screen("boom");
    screen.PreStart();
    StartupStep = 11;
    now += 10;
    EXPECT_EQ(Game->Run(), 1);
    std::string log = testsupport::ReadFile(dir.Path() / "ErrorLog.txt");
    EXPECT_NE(log.find("\n(11) the card flew off the table\n"), std::string::npos) << log;
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "GoodExit.dat")) << "shutdown still ran";
}

// How a letter reads depends on how many times it repeats. Y works twice or four times, and M and
// D work one to four times: unpadded, padded, short name, full name. A length with no meaning
// gives an empty string. Text that is not a run of format letters, such as "at ", is copied as it
// is.
TEST(DateTimeTest, FormatLettersByRunLength) {
    TDateTime d;
    d.Set_DateTimeSerial(2026, 12, 7, 9, 5, 3);  // a Monday
    struct Case {
        const char* format;
        const char* expected;
    } cases[] = {
        {"YYYY-MM-DD HHNNSS screenshot.png", "2026-12-07 090503 screenshot.png"},
        {"YY", "26"},
        {"Y", ""},
        {"YYY", ""},
        {"YYYYY", ""},
        {"M/D", "12/7"},
        {"MMM DDD", "Dec Mon"},
        {"MMMM DDDD", "December Monday"},
        {"MMMMM", ""},
        {"H:N:S", "9:5:3"},
        {"HHH", ""},
        {"at HH", "at 09"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TDateTime::Get_String(d, c.format), c.expected) << c.format;
}

// Language is static, so it is set back to English at the end to keep later tests in English.
TEST(DateTimeTest, FrenchNamesKeepTheirSpaces) {
    TDateTime d;
    d.Set_DateSerial(2026, 2, 1);
    TDateTime::Language = TDateTime::lngFrench;
    EXPECT_EQ(TDateTime::Get_String(d, "MMMM MMM"), "F vrier F vr");
    TDateTime::Language = TDateTime::lngEnglish;
}

// The formatter pads to the given width and keeps only the last digits when the number is longer:
// width 3 turns 7 into "007", width 2 turns 2026 into "26". Adding 60 days must cross the 29-day
// February of a leap year, and 25 hours move to the next day at hour 1. Diff gives 1500 minutes,
// and compare returns −1 when the first value is earlier.
TEST(DateTimeTest, PaddingAndJulianDays) {
    EXPECT_EQ(TDateTime::Get_String_Parser_Formater(7, 3), "007");
    EXPECT_EQ(TDateTime::Get_String_Parser_Formater(2026, 2), "26");
    TDateTime d, back;
    d.Set_DateSerial(2000, 1, 1);
    EXPECT_EQ(TDateTime::Conv_Date2Julian(d), 2451545);
    TDateTime::Conv_Julian2Date(2451545 + 60, back);
    EXPECT_EQ(back.Year, 2000);
    EXPECT_EQ(back.Month, 3);
    EXPECT_EQ(back.Day, 1);
    EXPECT_EQ(TDateTime::WeekDay(d), 6);  // a Saturday
    auto later = TDateTime::Add(TDateTime::UNIT_HOUR, 25, d);
    EXPECT_EQ(later->Day, 2);
    EXPECT_EQ(later->Hour, 1);
    EXPECT_EQ(TDateTime::Diff(TDateTime::UNIT_MINUTE, d, *later), 25 * 60);
    EXPECT_EQ(d.compare(*later), -1);
}

// Hour 0 reads as 12am and hour 12 as 12pm. The leading zero of the hour is dropped.
TEST(DateTimeTest, TwelveHourClock) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"00:15", "12:15am"}, {"09:30", "9:30am"}, {"12:00", "12:00pm"}, {"23:59", "11:59pm"}};
    for (const auto& c : cases) EXPECT_EQ(TwelveHourClock(c.in), c.out) << c.in;
}
