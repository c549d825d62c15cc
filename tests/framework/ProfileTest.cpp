/*
 * Tests the player profile file, its backups, and name and profile selection. A saved file holds
 * five offset-encoded 32-bit words and a double. These are followed by three plain words, one
 * 4-byte word per hint, an optional marker word before the hints, and a record written by
 * SaveUserFunction. Writes go through a ".tmp" file beside the target, so a folder placed at that
 * name makes a save fail on purpose. Damaged files are copied to ".bad", and with backups on, the
 * ".backup" file takes over. ResetTypeSettings clears the type-wide settings and hooks before and
 * after each test.
 */
#include <climits>
#include <filesystem>
#include <istream>
#include <ostream>

#include "framework/ProfileSelection.h"
#include "framework/TFatalExit.h"
#include "framework/TGameText.h"
#include "framework/TIniFile.h"
#include "framework/TProfile.h"
#include "tests/framework/FrameworkFixture.h"

namespace fs = std::filesystem;

namespace {

class ProfileTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        ResetTypeSettings();
        // The record hooks are global, so they are cleared so that only tests that set them get
        // them.
        ProfileRecordSaveFunction = nullptr;
        ProfileRecordLoadFunction = nullptr;
        Game->ProfilePath = dir.File("profiles") + "/";
        // Retries are set not to wait, so tests that block writes on purpose stay fast.
        Game->Ini.RetryDelayMs = 0;
        fs::create_directories(Game->ProfilePath);
    }
    void TearDown() override {
        ResetTypeSettings();
        ProfileRecordSaveFunction = nullptr;
        ProfileRecordLoadFunction = nullptr;
        GameText.Clear();
        FrameworkTest::TearDown();
    }
    // These settings belong to the TProfile type, not to one profile. A test that changes them
    // would otherwise change every later test.
    static void ResetTypeSettings() {
        TProfile::ProfileExtension = "dat";
        TProfile::ProfileHintMarker = 0;
        TProfile::ProfileUseBackup = 0;
        TProfile::ProfileCreatedHook = nullptr;
        TProfile::ProfileHintShownHook = nullptr;
    }

    std::shared_ptr<TProfile> Make(const std::string& name) {
        auto p = TProfile::Create(name);
        // Each profile has its own retry delay, set to 0 as well.
        p->RetryDelayMs = 0;
        return p;
    }
    std::string File(const std::string& name) const { return Game->ProfilePath + name; }
    std::string Bytes(const std::string& name) const { return testsupport::ReadFile(File(name)); }
    void Put(const std::string& name, const std::string& bytes) {
        testsupport::WriteFile(File(name), bytes);
    }
    std::string ErrorLog() const { return testsupport::ReadFile(dir.Path() / "ErrorLog.txt"); }

    // Two lower-case hex digits per byte, high half first, in file order.
    static std::string Hex(const std::string& bytes) {
        static const char* digits = "0123456789abcdef";
        std::string out;
        for (unsigned char c : bytes) {
            out += digits[c >> 4];
            out += digits[c & 15];
        }
        return out;
    }
    // Four bytes, lowest first. Going through uint32_t keeps a negative value's bit pattern:
    // Int(-1) gives four 0xff bytes, Int(1) gives 01 00 00 00.
    static std::string Int(int32_t v) {
        auto u = static_cast<uint32_t>(v);
        return {static_cast<char>(u & 0xff), static_cast<char>(u >> 8 & 0xff),
                static_cast<char>(u >> 16 & 0xff), static_cast<char>(u >> 24 & 0xff)};
    }

    // A profile with every header field away from its default.
    static void Fill(TProfile& p) {
        p.CurrentLevel = 3;
        p.LockedLevel = 5;
        p.Score = 1000;
        p.Lives = 2;
        p.Kills = 7;
        p.TimeTaken = 1.5;
        p.Difficulty = 1;
        p.TipsFlag = 0;
        p.InstructionsFlag = 1;
        p.HintsShown[0] = 1;
        p.HintsShown[99] = 1;
    }
};

TEST_F(ProfileTest, SavedFileMatchesTheHandComputedLayout) {
    auto p = Make("Bob");
    Fill(*p);
    p->SaveUserFunction = [](std::ostream& out) { out << "XYZ"; };
    p->Save();

    const std::string bytes = Bytes("Bob.dat");
    // 40 header bytes, 400 hint bytes for 100 hints of 4 bytes each, and the 3 bytes of "XYZ".
    ASSERT_EQ(bytes.size(), 40u + 400u + 3u);
    // 3 + base, 5 + base + step, 1000 + base + 2 steps, 2 + base + 3 steps, 7 + base + 4 steps.
    EXPECT_EQ(Hex(bytes.substr(0, 20)), "ff124f00d2c97d008684ac007137db0047ee0901");
    EXPECT_EQ(Hex(bytes.substr(20, 8)), "000000000000f83f") << "1.5 as a little-endian double";
    // Difficulty 1, TipsFlag 0 and InstructionsFlag 1 are stored as plain little-endian words with
    // no offset.
    EXPECT_EQ(Hex(bytes.substr(28, 12)), "010000000000000001000000");
    std::string hints(400, '\0');
    hints[0] = 1;
    // Hint 99 starts at byte 99*4 = 396 of the hints block.
    hints[396] = 1;
    EXPECT_EQ(bytes.substr(40, 400), hints);
    EXPECT_EQ(bytes.substr(440), "XYZ");
    // No temporary file is left beside the profile after a successful save.
    EXPECT_FALSE(fs::exists(File("Bob.dat.tmp")));
}

TEST_F(ProfileTest, FieldsSurviveASaveAndLoadIncludingWrapAround) {
    struct Case {
        int level, locked, score, lives, kills;
    } cases[] = {
        {1, 2, 0, 3, 0},
        {21, 21, 123456, -4, 99},
        {7, 2, INT_MAX, INT_MIN, INT_MAX},  // offsets wrap past the 32-bit limits
        {-1, INT_MIN, -5182204, 0, INT_MIN + 1},
    };
    // The encoding adds an offset to each word and may wrap past the 32-bit limits. Loading must
    // undo it exactly, even for INT_MAX and INT_MIN.
    for (const Case& c : cases) {
        auto p = Make("Round");
        Fill(*p);
        p->CurrentLevel = c.level;
        p->LockedLevel = c.locked;
        p->Score = c.score;
        p->Lives = c.lives;
        p->Kills = c.kills;
        p->TimeTaken = 12345.678;
        p->Save();

        auto q = Make("Round");
        ASSERT_EQ(q->Load(), 1) << c.level;
        EXPECT_EQ(q->CurrentLevel, c.level);
        EXPECT_EQ(q->LockedLevel, c.locked);
        EXPECT_EQ(q->Score, c.score);
        EXPECT_EQ(q->Lives, c.lives);
        EXPECT_EQ(q->Kills, c.kills);
        EXPECT_EQ(q->TimeTaken, 12345.678);
        EXPECT_EQ(q->Difficulty, 1);
        EXPECT_EQ(q->TipsFlag, 0);
        EXPECT_EQ(q->HintsShown, p->HintsShown);
    }
    // INT_MAX + base + 2 steps wraps to a negative stored word.
    auto p = Make("Wrap");
    p->Score = INT_MAX;
    p->Save();
    // Bytes 8 to 12 hold the third header word, the score.
    EXPECT_EQ(Hex(Bytes("Wrap.dat").substr(8, 4)), "9d80ac80");
}

TEST_F(ProfileTest, AMissingFileIsCreatedWithTheNewProfileValues) {
    int created = 0;
    TProfile::ProfileCreatedHook = [&](TProfile& p) {
        created++;
        EXPECT_EQ(p.Name, "Newbie");
    };
    // The created hook has run once by the time Make returns. Creating a profile whose file is
    // absent writes that file with the new-profile values.
    auto p = Make("Newbie");
    p->SaveUserFunction = [](std::ostream& out) { out << "REC"; };
    // The test expects Load to succeed here without calling LoadUserFunction.
    p->LoadUserFunction = [](std::istream&) -> int {
        ADD_FAILURE() << "nothing to read";
        return 0;
    };
    EXPECT_EQ(created, 1);
    EXPECT_EQ(p->Load(), 1);
    const std::string bytes = Bytes("Newbie.dat");
    ASSERT_EQ(bytes.size(), 443u);
    // The first word is level 1 plus the base, and the word at offset 12 is 3 lives plus the base
    // and three steps.
    EXPECT_EQ(bytes.substr(0, 4), Int(1 + TProfile::ProfileBase));
    EXPECT_EQ(bytes.substr(12, 4), Int(3 + TProfile::ProfileBase + 3 * TProfile::ProfileStep));
    EXPECT_EQ(bytes.substr(440), "REC");
    // Creating the missing file is not logged as an error.
    EXPECT_EQ(ErrorLog(), "");
}

TEST_F(ProfileTest, AFileEndingInsideTheHintsLoadsWithTheRestCleared) {
    auto p = Make("Short");
    p->HintsSet(1);
    p->Save();
    // Keeps 50 whole hint words plus 2 bytes of the 51st, and drops the user record.
    Put("Short.dat", Bytes("Short.dat").substr(0, 40 + 50 * 4 + 2));

    auto q = Make("Short");
    // Hint 80 is set before loading to show that Load clears the hints the file does not reach.
    q->HintsShown[80] = 1;
    ASSERT_EQ(q->Load(), 1);
    for (int i = 0; i < TProfile::MAX_HINTS; ++i)
        EXPECT_EQ(q->HintsShown[static_cast<size_t>(i)], i < 50 ? 1 : 0) << i;
}

TEST_F(ProfileTest, TheHintMarkerIsWrittenAndChecked) {
    TProfile::ProfileHintMarker = 1;
    auto p = Make("Marked");
    p->Save();
    const std::string bytes = Bytes("Marked.dat");
    // The marker adds one 4-byte word, giving 444 bytes, and it sits at offset 40 just ahead of
    // the hints.
    ASSERT_EQ(bytes.size(), 444u);
    EXPECT_EQ(bytes.substr(40, 4), Int(16013996));
    EXPECT_EQ(Make("Marked")->Load(), 1);
}

TEST_F(ProfileTest, DamagedFilesFallBackToTheBackupAndAreKeptAsBad) {
    struct Case {
        const char* what;
        std::function<std::string(const std::string&)> damage;
        int marker;
        const char* logged;
    } cases[] = {
        {"empty", [](const std::string&) { return std::string(); }, 0, "ends inside its header"},
        {"ends in the header", [](const std::string& b) { return b.substr(0, 26); }, 0,
         "ends inside its header"},
        {"first word 0", [](const std::string& b) { return std::string(4, '\0') + b.substr(4); }, 0,
         "Profile Hero is corrupt: First int was 0."},
        {"wrong marker",
         [](const std::string& b) { return b.substr(0, 40) + Int(7) + b.substr(44); }, 1,
         "Profile Hero is corrupt: Checksum Error."},
        {"record cut short", [](const std::string& b) { return b.substr(0, b.size() - 1); }, 0,
         "saved progress in '"},
    };
    // Each case starts with an empty profile folder and no error log. A log line from an earlier
    // case can therefore never satisfy this case's checks.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(Game->ProfilePath);
        fs::create_directories(Game->ProfilePath);
        fs::remove(dir.Path() / "ErrorLog.txt");
        TProfile::ProfileUseBackup = 1;
        TProfile::ProfileHintMarker = c.marker;
        auto record = [](std::ostream& out) { out << "ABCD"; };
        // Reports failure when fewer than 4 bytes remain. A record cut short therefore counts as
        // damage as well.
        auto readRecord = [](std::istream& in) {
            char b[4];
            in.read(b, 4);
            return in.gcount() == 4 ? 1 : 0;
        };

        auto good = Make("Hero");
        Fill(*good);
        good->SaveUserFunction = record;
        // The backup is taken while the score is 1000. The main file is then saved with 2000 and
        // damaged, so a score of 1000 after loading shows the backup was used.
        good->Backup();
        good->Score = 2000;
        good->Save();
        const std::string backup = Bytes("Hero.backup");
        const std::string damaged = c.damage(Bytes("Hero.dat"));
        Put("Hero.dat", damaged);

        auto p = Make("Hero");
        p->SaveUserFunction = record;
        p->LoadUserFunction = readRecord;
        ASSERT_EQ(p->Load(), 1);
        EXPECT_EQ(p->Score, 1000) << "the backup's values";
        EXPECT_EQ(p->CurrentLevel, 3);
        // The damaged bytes are kept unchanged as "Hero.bad", and the backup's bytes become the
        // new "Hero.dat".
        EXPECT_EQ(Bytes("Hero.bad"), damaged);
        EXPECT_EQ(Bytes("Hero.dat"), backup);
        const std::string log = ErrorLog();
        EXPECT_NE(log.find(c.logged), std::string::npos) << log;
        EXPECT_NE(log.find("Loaded backup profile."), std::string::npos) << log;
    }
}

TEST_F(ProfileTest, ADamagedFileWithoutBackupIsKeptAndChangesNothing) {
    // A stored level that is minus the base writes 0 as the first word and reads as corrupt.
    auto p = Make("Lone");
    Fill(*p);
    p->CurrentLevel = -TProfile::ProfileBase;
    p->Save();
    const std::string damaged = Bytes("Lone.dat");
    EXPECT_EQ(damaged.substr(0, 4), std::string(4, '\0'));

    TProfile::ProfileUseBackup = 1;
    auto q = Make("Lone");
    // Backups are on, but no backup file exists. Load returns 0, sets loadingError, and leaves the
    // new-profile values in place.
    EXPECT_EQ(q->Load(), 0);
    EXPECT_EQ(q->loadingError, 1);
    EXPECT_EQ(q->CurrentLevel, 1) << "nothing of the damaged file is taken";
    EXPECT_EQ(q->Score, 0);
    EXPECT_EQ(Bytes("Lone.bad"), damaged) << "kept before the next save replaces it";
    EXPECT_NE(ErrorLog().find("Profile Lone is corrupt: First int was 0."), std::string::npos);
    EXPECT_NE(ErrorLog().find("Lone.bad"), std::string::npos);
}

TEST_F(ProfileTest, ABadCopyThatCouldNotBeMadeIsNotReportedAsKept) {
    auto p = Make("Lone");
    Fill(*p);
    p->CurrentLevel = -TProfile::ProfileBase;
    p->Save();
    // A folder where the copy's temporary file would go: the copy fails.
    std::filesystem::create_directories(File("Lone.bad.tmp") + "/in-the-way");

    TProfile::ProfileUseBackup = 1;
    auto q = Make("Lone");
    EXPECT_EQ(q->Load(), 0);
    EXPECT_FALSE(std::filesystem::exists(File("Lone.bad")));
    // No "kept as" line is logged when the copy was not made.
    EXPECT_EQ(ErrorLog().find("kept as"), std::string::npos) << ErrorLog();
    // Copying a file that does not exist reports failure and creates nothing.
    EXPECT_FALSE(TIniFile::CopyAtomically(File("Nobody.dat"), File("Nobody.bad")));
    EXPECT_FALSE(std::filesystem::exists(File("Nobody.bad")));
}

TEST_F(ProfileTest, AFailedSaveLeavesTheLastGoodFileAndIsLogged) {
    auto p = Make("Keep");
    Fill(*p);
    p->Save();
    const std::string before = Bytes("Keep.dat");
    fs::create_directory(File("Keep.dat.tmp"));  // nothing can be written beside the file
    p->Score = 5;
    // With the temporary file blocked, SaveAttempt returns 0. The later Save also fails and leaves
    // the earlier file's bytes untouched.
    EXPECT_EQ(p->SaveAttempt(), 0);
    p->Save();
    EXPECT_EQ(Bytes("Keep.dat"), before);
    EXPECT_NE(ErrorLog().find("Could not create file '" + File("Keep.dat") + "'"),
              std::string::npos);
}

TEST_F(ProfileTest, TheGameHearsOfAFailedSaveOnceUntilASaveSucceeds) {
    std::vector<std::string> told;
    TProfile::ProfileSaveFailedHook = [&](const std::string& path) { told.push_back(path); };
    auto p = Make("Tell");
    p->RetryDelayMs = 0;
    Fill(*p);
    p->Save();
    const std::string blocker = File("Tell.dat.tmp");
    fs::create_directory(blocker);
    p->Save();
    p->Save();
    // Two failed saves in a row call the hook once, with the profile's full path.
    EXPECT_EQ(told, std::vector<std::string>{File("Tell.dat")});
    // A backup that cannot be made leaves the profile itself whole: only the log hears.
    fs::create_directory(File("Tell.backup.tmp"));
    fs::remove(blocker);
    // The backup's own temporary file is blocked while the main save works. The hook is not
    // called, and the successful save ends the run of failures.
    p->Backup();
    p->Save();
    EXPECT_EQ(told.size(), 1u);
    fs::create_directory(blocker);
    p->Save();
    // A new failure after that success calls the hook again.
    EXPECT_EQ(told.size(), 2u);
    // This hook is not among those ResetTypeSettings clears, so the test clears it itself.
    TProfile::ProfileSaveFailedHook = nullptr;
}

TEST_F(ProfileTest, ShowHintMarksOnceAndNotifiesOnlyWhenAsked) {
    std::vector<int> notified;
    TProfile::ProfileHintShownHook = [&](int index) { notified.push_back(index); };
    auto p = Make("Hints");
    struct Case {
        int index, notify, result;
    } cases[] = {{4, 1, 1}, {4, 1, 0}, {5, 0, 1}, {5, 1, 0}, {99, 1, 1}, {100, 1, 0}, {-1, 1, 0}};
    for (const Case& c : cases) EXPECT_EQ(p->ShowHint(c.index, c.notify), c.result) << c.index;
    EXPECT_EQ(notified, (std::vector<int>{4, 99}));
    EXPECT_EQ(p->HintsShown[4], 1);
    EXPECT_EQ(p->HintsShown[5], 1);
    p->HintsSet(1);
    // After HintsSet(1) every hint counts as shown, so hint 0 returns 0.
    EXPECT_EQ(p->ShowHint(0, 1), 0);
    p->ClearHints();
    EXPECT_EQ(p->HintsShown[5], 0);
}

TEST_F(ProfileTest, ProfileNameCheckRefusesTakenNames) {
    // Parse loads the text straight from a string. The refusal message is the "Profile Exists"
    // text.
    GameText.Parse("[TEXT]\nProfile Exists\nThat name is taken.\n", "gametext.txt");
    Put("Anne.dat", "x");
    Put("Bert.backup", "x");
    std::string message = "stale";
    EXPECT_EQ(ProfileNameCheck("Anne", message), -1);
    EXPECT_EQ(message, "That name is taken.");
    // Only a ".dat" file makes a name taken; "Bert.backup" alone does not. The message is set to
    // empty when the name is free.
    EXPECT_EQ(ProfileNameCheck("Bert", message), 1);
    EXPECT_EQ(message, "");
}

TEST_F(ProfileTest, NamesThatAreNotPlainFileNamesAreRefused) {
    struct Case {
        std::string name;
        const char* problem;
    } cases[] = {
        {"Anne", ""},
        {"Mr. Darcy", ""},
        {"\xC3\x89lise", ""},  // Élise
        {std::string(24, 'a'), ""},
        {"", "Profile Name Empty"},
        {"   ", "Profile Name Empty"},
        {std::string(25, 'a'), "Profile Name Too Long"},
        {"../x", "Profile Name Characters"},
        {"a/b", "Profile Name Characters"},
        {"a\\b", "Profile Name Characters"},
        {"C:x", "Profile Name Characters"},
        {"tab\there", "Profile Name Characters"},
        {std::string("nul\0x", 5), "Profile Name Characters"},
        {"\xC3", "Profile Name Characters"},          // cut short
        {"\xC0\xAF", "Profile Name Characters"},      // an overlong '/'
        {"\xED\xA0\x80", "Profile Name Characters"},  // a surrogate
        {".hidden", "Profile Name Dot"},
        {"..", "Profile Name Dot"},
        {"a..b", "Profile Name Dot"},
    };
    // Only the "Profile Name Characters" key has text here, so only those cases check the message.
    GameText.Parse("[TEXT]\nProfile Name Characters\nNot that.\n", "gametext.txt");
    for (const Case& c : cases) {
        EXPECT_EQ(ProfileNameProblem(c.name), c.problem) << c.name;
        std::string message;
        EXPECT_EQ(ProfileNameCheck(c.name, message), *c.problem ? -1 : 1) << c.name;
        if (std::string(c.problem) == "Profile Name Characters") {
            EXPECT_EQ(message, "Not that.") << c.name;
        }
    }
}

TEST_F(ProfileTest, ANameTakenInAnotherLetterCaseIsTaken) {
    GameText.Parse("[TEXT]\nProfile Exists\nThat name is taken.\n", "gametext.txt");
    Put("Anne.dat", "x");
    std::string message;
    // The taken check ignores letter case; "Annette" is a different name and is free.
    EXPECT_EQ(ProfileNameCheck("anne", message), -1);
    EXPECT_EQ(message, "That name is taken.");
    EXPECT_EQ(ProfileNameCheck("ANNE", message), -1);
    EXPECT_EQ(ProfileNameCheck("Annette", message), 1);
}

TEST_F(ProfileTest, AnUnsafeNameLoadsNothingAndWritesNothing) {
    const auto outside = std::filesystem::path(Game->ProfilePath) / ".." / ".." / "x.dat";
    Game->ProfileName = "../../x";
    // A name that climbs out of the profile folder is refused at every step. Nothing is loaded, no
    // profile is set, nothing is written outside, and the folder still counts as unused.
    EXPECT_EQ(LoadCurrentProfile(), 0);
    EXPECT_FALSE(Game->CurrentProfile);
    EXPECT_EQ(SelectProfile("../../x"), 0);
    EXPECT_FALSE(std::filesystem::exists(outside));
    EXPECT_EQ(Game->ProfileFolderInUse(), 0);
}

TEST_F(ProfileTest, FolderInUseCountsOnlyNamedDatFiles) {
    EXPECT_EQ(Game->ProfileFolderInUse(), 0);
    // ".dat" alone has no name, and ".backup" and ".bad" files are not profiles, so none of these
    // count.
    Put(".dat", "x");
    Put("Anne.backup", "x");
    Put("Anne.bad", "x");
    EXPECT_EQ(Game->ProfileFolderInUse(), 0);
    Put("Anne.dat", "x");
    EXPECT_EQ(Game->ProfileFolderInUse(), 1);

    Game->ProfilePath = dir.File("nowhere") + "/";
    // A folder that cannot be read logs the problem and throws TFatalExit with the exact message
    // checked below.
    try {
        Game->ProfileFolderInUse();
        FAIL() << "an unreadable folder is fatal";
    } catch (const TFatalExit& e) {
        EXPECT_EQ(std::string(e.what()), "Failed to read directory '" + Game->ProfilePath + "'");
    }
    EXPECT_NE(ErrorLog().find("Failed to read directory"), std::string::npos);
}

TEST_F(ProfileTest, DeleteAllProfilesRemovesOnlyProfileFiles) {
    for (const char* f : {"Anne.dat", "Bert.dat", "Anne.backup", "Bert.bad", "notes.txt"})
        Put(f, "x");
    // Only ".dat" files are removed; backups, bad copies and other files stay.
    Game->DeleteAllProfiles();
    EXPECT_FALSE(fs::exists(File("Anne.dat")));
    EXPECT_FALSE(fs::exists(File("Bert.dat")));
    for (const char* f : {"Anne.backup", "Bert.bad", "notes.txt"})
        EXPECT_TRUE(fs::exists(File(f))) << f;
}

TEST_F(ProfileTest, SelectProfileLoadsWiresAndRemembersTheName) {
    int saves = 0, loads = 0;
    ProfileRecordSaveFunction = [&](std::ostream& out) {
        saves++;
        out << "R";
    };
    ProfileRecordLoadFunction = [&](std::istream& in) {
        loads++;
        return in.get() == 'R' ? 1 : 0;
    };
    // "Carla" has no file yet, so selecting it creates one. That saves once through the global
    // record hook: 440 header and hint bytes plus "R", giving 441.
    SelectProfile("Carla");
    ASSERT_TRUE(Game->CurrentProfile);
    EXPECT_EQ(Game->CurrentProfile->Name, "Carla");
    EXPECT_EQ(Game->ProfileName, "Carla");
    EXPECT_EQ(saves, 1) << "a new name has no file, so loading creates it";
    EXPECT_EQ(Bytes("Carla.dat").size(), 441u);
    // The chosen name is also written to the settings file as "PROFILE NAME=Carla".
    EXPECT_NE(testsupport::ReadFile(Game->SettingsBasePath() + ".ini").find("PROFILE NAME=Carla"),
              std::string::npos);

    Game->ProfileName = "Carla";
    // Loading reads the record once through the load hook and sets SaveProfileFunction. A score
    // saved through that function comes back on the next load.
    LoadCurrentProfile();
    EXPECT_EQ(loads, 1);
    ASSERT_TRUE(Game->SaveProfileFunction);
    Game->CurrentProfile->Score = 77;
    Game->SaveProfileFunction();
    EXPECT_EQ(saves, 2);
    LoadCurrentProfile();
    EXPECT_EQ(Game->CurrentProfile->Score, 77);
}

}  // namespace
