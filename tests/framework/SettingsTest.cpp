/*
 * Checks how the framework reads, mends and writes its settings file, and how start-up reacts to
 * the previous run. Small parameterised suites pin down TIniLine::Parse, TGame::SettingsFileStem
 * and TRetry::Run by example. The SettingsTest fixture puts the settings file in the temporary
 * folder and the shipped data/Default.ini in an "app" folder below it. Each test then calls
 * ReadSettings, IniUpdate, Ini.Save or CheckGoodExit and inspects the rewritten file, standard
 * output, standard error and the log. CleanShutdown runs CheckGoodExit before ReadSettings, which
 * must run in that order with the folder created between them.
 */
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "framework/Messages.h"
#include "framework/TIniFile.h"
#include "framework/TIniLine.h"
#include "framework/TRetry.h"
#include "tests/framework/FrameworkFixture.h"

namespace fs = std::filesystem;

namespace {

// One input line and the name and value that parsing it must give.
struct ParseCase {
    const char* line;
    const char* name;
    const char* value;
};

class IniLineParse : public ::testing::TestWithParam<ParseCase> {};

// Parsing splits at the first '=' only and upper-cases the name. A line without '=' is all name
// with an empty value.
TEST_P(IniLineParse, SplitsAtTheFirstEqualsAndUpperCasesTheName) {
    const ParseCase& c = GetParam();
    TIniLine line = TIniLine::Parse(c.line);
    EXPECT_EQ(line.Name, c.name);
    EXPECT_EQ(line.Value, c.value);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, IniLineParse,
    ::testing::Values(ParseCase{"full screen=0", "FULL SCREEN", "0"},
                      // The space stays part of the name, so the key no longer matches.
                      ParseCase{"FULL SCREEN =0", "FULL SCREEN ", "0"},
                      ParseCase{"PROFILE NAME=Anne=Marie", "PROFILE NAME", "Anne=Marie"},
                      ParseCase{"no equals sign", "NO EQUALS SIGN", ""},
                      ParseCase{"SOUND=", "SOUND", ""}));

// An executable path and the settings file stem expected from it.
struct StemCase {
    const char* executable;
    const char* stem;
};

class SettingsFileStem : public ::testing::TestWithParam<StemCase> {};

// As the examples show, both '/' and '\' end the folder part, and ".exe" and ".debug" are removed
// whatever their case.
TEST_P(SettingsFileStem, DropsFolderExtensionAndDebugWord) {
    EXPECT_EQ(TGame::SettingsFileStem(GetParam().executable), GetParam().stem);
}

INSTANTIATE_TEST_SUITE_P(Names, SettingsFileStem,
                         ::testing::Values(StemCase{"rosewick", "rosewick"},
                                           StemCase{"/opt/games/rosewick", "rosewick"},
                                           StemCase{"Rosewick.exe", "Rosewick"},
                                           StemCase{"Rosewick.debug.exe", "Rosewick"},
                                           StemCase{"C:\\Games\\Rosewick.DEBUG.EXE", "Rosewick"}));

// Run keeps calling while the attempt returns 0, up to five calls, and returns 1 at the first
// attempt that returns 1.
TEST(RetryTest, FiveAttemptsAndARaisingAttemptCountsAsAFailure) {
    int calls = 0;
    EXPECT_EQ(TRetry::Run(
                  [&] {
                      ++calls;
                      // The exception on the first call is counted as a failed attempt. It is not
                      // passed out, so calls 2 to 5 still happen.
                      if (calls == 1) throw std::runtime_error("busy");
                      return 0;
                  },
                  0),
              0);
    EXPECT_EQ(calls, 5);
    calls = 0;
    // Succeeds on the third call, so Run stops there and makes no fourth or fifth call.
    EXPECT_EQ(TRetry::Run([&] { return ++calls == 3 ? 1 : 0; }, 0), 1);
    EXPECT_EQ(calls, 3);
}

}  // namespace

// Settings in a temp shared folder; the game's own data folder (with data/Default.ini) in
// another.
class SettingsTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // A zero retry delay keeps the repeated failing saves in these tests from waiting between
        // attempts.
        Game->Ini.RetryDelayMs = 0;
        // DataPrefix points at the "app" folder, where WriteDefaults puts data/Default.ini.
        Game->DataPrefix = dir.File("app") + "/";
        fs::create_directories(dir.Path() / "app" / "data");
    }

    // The same base path, without ".ini", is what the failed-save test gives to Ini.FileName.
    std::string SettingsPath() const { return Game->SettingsBasePath() + ".ini"; }
    void WriteSettings(const std::string& text) { testsupport::WriteFile(SettingsPath(), text); }
    void WriteDefaults(const std::string& text) {
        testsupport::WriteFile(dir.Path() / "app" / "data" / "Default.ini", text);
    }
    // The error log lives in the temporary folder's root, the same folder the settings file uses.
    std::string Log() const { return testsupport::ReadFile(dir.Path() / "ErrorLog.txt"); }
    bool Exists(const std::string& file) const { return fs::exists(dir.Path() / file); }
};

TEST_F(SettingsTest, FileValuesReplaceDefaultsMatchingKeysByTheirUpperCase) {
    // Starts at 1 so that reading 0 shows the file value replaced it.
    Game->FullScreen = 1;
    // Trace: "music volume =5" parses to the name "MUSIC VOLUME " with a trailing space, so it
    // matches no key. PARTICLES appears twice, and the second value, 20, is the one kept.
    WriteSettings(
        "full screen=0\nmusic volume =5\nPROFILE NAME=Anne=Marie\nSOUND VOLUME=loud\n"
        "BOGUS=1\nPARTICLES=10\nPARTICLES=20\n");
    Game->ReadSettings();
    EXPECT_EQ(Game->FullScreen, 0);
    EXPECT_EQ(Game->MusicVolume, 100) << "a space before = is part of the name";
    EXPECT_EQ(Game->ProfileName, "Anne=Marie");
    EXPECT_EQ(Game->SoundVolume, 0) << "text that is not a number reads as 0";
    EXPECT_EQ(Game->Particles, 20) << "a later duplicate wins";

    // Rewritten in canonical form: every key, upper case, in table order, unknown keys gone.
    const std::string file = testsupport::ReadFile(SettingsPath());
    // rfind with position 0 works as a starts-with check, so the file must open with VERSION NO
    // and then FULL SCREEN.
    EXPECT_EQ(file.rfind("VERSION NO=1.20\nFULL SCREEN=0\nWIDESCREEN=", 0), 0u) << file;
    EXPECT_NE(file.find("\nPROFILE NAME=Anne=Marie\n"), std::string::npos);
    EXPECT_NE(file.find("\nCUSTOM MOUSE POINTER=1\n"), std::string::npos);
    EXPECT_EQ(file.find("BOGUS"), std::string::npos);
    // Each written line ends in '\n', so 27 newlines means 27 lines, with the unknown BOGUS gone.
    EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 27);
}

// A value out of its range is clamped (a volume, an amount) or not taken (a switch, a
// choice: the shipped default stays), said on standard output, and written back mended.
TEST_F(SettingsTest, ValuesOutOfRangeAreClampedOrDroppedAndWrittenBackMended) {
    // The defaults give the values a rejected switch or choice falls back to, such as FULL SCREEN
    // 0 and the OpenAL driver.
    WriteDefaults("FULL SCREEN=0\nMUSIC VOLUME=60\nSOUND DRIVER=OpenAL Generic Software\n");
    WriteSettings(
        "MUSIC VOLUME=2147483647\nSOUND VOLUME=-40\nPARTICLES=-5\nFULL SCREEN=7\n"
        "SCREENSHAKE=101\nSOUND DRIVER=Gramophone\nWINDOWED PROCESS PRIORITY=9\n"
        "FULL SCREEN THREAD PRIORITY=-99\nSPEECH VOLUME=55\n");
    // Range messages go to standard output, so it is captured around the read.
    testing::internal::CaptureStdout();
    Game->ReadSettings();
    const std::string said = testing::internal::GetCapturedStdout();
    const struct {
        const char* key;
        int value;
        const char* line;
    } cases[] = {
        {"MUSIC VOLUME", 100, "MUSIC VOLUME=2147483647 is outside 0 to 100: set to 100"},
        {"SOUND VOLUME", 0, "SOUND VOLUME=-40 is outside 0 to 100: set to 0"},
        {"PARTICLES", 0, "PARTICLES=-5 is outside 0 to 100: set to 0"},
        {"FULL SCREEN", 0, "FULL SCREEN=7 is outside 0 to 1: kept 0"},
        {"SCREENSHAKE", 100, "SCREENSHAKE=101 is outside 0 to 100: set to 100"},
        {"WINDOWED PROCESS PRIORITY", 0, "WINDOWED PROCESS PRIORITY=9 is outside 0 to 2: kept 0"},
        {"FULL SCREEN THREAD PRIORITY", -15,
         "FULL SCREEN THREAD PRIORITY=-99 is outside -15 to 15: set to -15"},
        {"SPEECH VOLUME", 55, nullptr},
    };
    const std::string file = testsupport::ReadFile(SettingsPath());
    for (const auto& c : cases) {
        // The leading '\n' makes the key match at the start of a line only, not as the tail of a
        // longer key.
        EXPECT_NE(file.find("\n" + std::string(c.key) + "=" + std::to_string(c.value) + "\n"),
                  std::string::npos)
            << c.key << " in\n"
            << file;
        // Only values that were out of range have a message to find.
        if (c.line) {
            EXPECT_NE(said.find(c.line), std::string::npos) << c.line << " in\n" << said;
        }
    }
    EXPECT_EQ(Game->MusicVolume, 100);
    EXPECT_EQ(Game->FullScreen, 0);
    EXPECT_EQ(Game->SoundDriver, "OpenAL Generic Software");
    EXPECT_NE(said.find("SOUND DRIVER=Gramophone is no sound driver"), std::string::npos) << said;
    EXPECT_EQ(said.find("SPEECH VOLUME"), std::string::npos) << "a good value says nothing";
}

// A file with nothing of ours in it is rebuilt from the shipped defaults, not from the
// values the program starts with.
TEST_F(SettingsTest, AFileOfJunkIsRebuiltFromTheShippedDefaults) {
    WriteDefaults("MUSIC VOLUME=42\nSOUND VOLUME=17\nFULL SCREEN=0\n");
    std::string junk;
    // Builds 3000 bytes that the test expects the reader to treat as holding no settings.
    for (int i = 0; i < 3000; ++i) junk += static_cast<char>((i * 131) % 256);
    WriteSettings(junk);
    // Set to 1 so that reading 0 proves the rebuild took the shipped defaults rather than the
    // starting values.
    Game->FullScreen = 1;
    testing::internal::CaptureStdout();
    Game->ReadSettings();
    const std::string said = testing::internal::GetCapturedStdout();
    EXPECT_EQ(Game->MusicVolume, 42);
    EXPECT_EQ(Game->SoundVolume, 17);
    EXPECT_EQ(Game->FullScreen, 0);
    const std::string file = testsupport::ReadFile(SettingsPath());
    // MUSIC VOLUME=42 followed by SPEECH VOLUME shows the rebuilt file is in table order and
    // carries the defaults' value.
    EXPECT_NE(file.find("\nMUSIC VOLUME=42\nSPEECH VOLUME="), std::string::npos) << file;
    EXPECT_NE(said.find("holds no settings: rebuilt from the shipped defaults"), std::string::npos)
        << said;
}

TEST_F(SettingsTest, TheVersionWrittenIsAlwaysTheProgramsOwn) {
    // Lines end in CRLF, and the file claims version 0.9.
    WriteSettings("VERSION NO=0.9\r\nMUSIC VOLUME=33\r\n");
    Game->ReadSettings();
    EXPECT_EQ(Game->MusicVolume, 33) << "a file saved on Windows reads the same";
    // The rewrite stamps the program's own version in place of 0.9.
    Game->IniUpdate(0);
    EXPECT_NE(testsupport::ReadFile(SettingsPath()).find("VERSION NO=1.20\n"), std::string::npos);
}

TEST_F(SettingsTest, WithoutASettingsFileTheDefaultsFileIsCopied) {
    WriteDefaults("MUSIC VOLUME=42\nFULL SCREEN=0\n");
    Game->ReadSettings();
    EXPECT_EQ(Game->MusicVolume, 42);
    EXPECT_EQ(Game->FullScreen, 0);
    // SOUND VOLUME is absent from the defaults, so it keeps 100, and the copy written out includes
    // it.
    EXPECT_EQ(Game->SoundVolume, 100) << "keys the defaults lack keep the built-in value";
    EXPECT_NE(testsupport::ReadFile(SettingsPath()).find("SOUND VOLUME=100\n"), std::string::npos);
}

TEST_F(SettingsTest, TheShippedDefaultsStartWindowed) {
    testsupport::WriteFile(dir.Path() / "app" / "data" / "Default.ini",
                           testsupport::ReadFile(ROSEWICK_SOURCE_DIR "/data/Default.ini"));
    Game->FullScreen = 1;
    Game->ReadSettings();
    EXPECT_EQ(Game->FullScreen, 0);
    EXPECT_EQ(Game->CustomMousePointer, 1);
}

TEST_F(SettingsTest, AFailedSaveLeavesTheOldFileWholeAndSaysSo) {
    WriteSettings("MUSIC VOLUME=33\n");
    fs::create_directory(SettingsPath() + ".tmp");  // the save cannot write beside it
    // Save needs FileName set and the values filled in first, since this test skips ReadSettings.
    Game->Ini.FileName = Game->SettingsBasePath();
    Game->IniFill();
    auto shown = [](const std::string& said) {
        // Counts the failure messages in captured standard error.
        size_t n = 0;
        for (size_t at = said.find("Failed to save file"); at != std::string::npos;
             at = said.find("Failed to save file", at + 1))
            n++;
        return n;
    };
    testing::internal::CaptureStderr();
    // A failed save returns 0 and leaves the old file byte for byte.
    EXPECT_EQ(Game->Ini.Save(), 0);
    EXPECT_EQ(testsupport::ReadFile(SettingsPath()), "MUSIC VOLUME=33\n");
    EXPECT_EQ(Log(), "") << "a failed save is shown, not logged";
    // A full disk fails every save of a start-up: one message does.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Game->Ini.Save(), 0);
    // Four failed saves in a row print one message in total.
    EXPECT_EQ(shown(testing::internal::GetCapturedStderr()), 1u);
    // Once a save gets through, a new failure is news again.
    fs::remove(SettingsPath() + ".tmp");
    // A save that succeeds returns 1 and re-arms the message, so the next failure prints again.
    EXPECT_EQ(Game->Ini.Save(), 1);
    fs::create_directory(SettingsPath() + ".tmp");
    testing::internal::CaptureStderr();
    EXPECT_EQ(Game->Ini.Save(), 0);
    EXPECT_EQ(shown(testing::internal::GetCapturedStderr()), 1u);
}

TEST_F(SettingsTest, DisplayChangesLeaveAMarkerAndAGoodExitLeavesAnother) {
    // A save with argument 0 writes the file but no marker. Argument 1 also leaves inichanged.dat.
    Game->IniUpdate(0);
    EXPECT_FALSE(Exists("inichanged.dat"));
    EXPECT_TRUE(fs::exists(SettingsPath()));
    Game->IniUpdate(1);
    EXPECT_TRUE(Exists("inichanged.dat"));
    TGame::MakeGoodExit();
    EXPECT_TRUE(Exists("GoodExit.dat"));
}

TEST_F(SettingsTest, PathSettersEndInASlashAndProfilesLiveInTheSharedFolder) {
    // XDG_DATA_HOME points the shared folder at the temporary folder, and it is unset at the end
    // so later tests do not inherit it.
    setenv("XDG_DATA_HOME", dir.File("xdg").c_str(), 1);
    Game->UseCorrectPath = 1;
    Game->CorrectPathID = 26;
    Game->DataPrefix = "/games/rosewick/";
    Game->SetSubPathWrapper("Quellborne/Rosewick", 1);
    // The shared folder is the XDG data folder plus the given sub-path, ending in '/'.
    EXPECT_EQ(Game->SubPath, dir.File("xdg") + "/Quellborne/Rosewick/");
    EXPECT_EQ(SharedDataPath, Game->SubPath);
    EXPECT_EQ(Game->ProfilePath, Game->SubPath + "profiles/");
    // Image and level paths are built from DataPrefix, not from the shared folder.
    EXPECT_EQ(Game->ImagePath, "/games/rosewick/Data/graphics/");
    EXPECT_EQ(Game->LevelsPath, "/games/rosewick/Data/levels/");
    Game->SetFontPath("fonts\\");
    // A path that already ends in a separator is kept as given.
    EXPECT_EQ(Game->FontPath, "fonts\\");
    Game->SetSubPath("", 0);
    EXPECT_EQ(Game->SubPath, dir.File("xdg") + "/") << "an empty sub-path is the folder itself";
    unsetenv("XDG_DATA_HOME");
}

// How the previous run ended, and what this start must then do.
struct ShutdownCase {
    // goodExit, iniChanged and sharedFolderExisted set up the files left by the previous run.
    // restored and windowed are the expected results.
    const char* name;
    bool goodExit, iniChanged, sharedFolderExisted;
    bool restored, windowed;
};

class CleanShutdown : public SettingsTest, public ::testing::WithParamInterface<ShutdownCase> {};

TEST_P(CleanShutdown, RestoresAndStartsWindowedAsThePreviousRunEnded) {
    const ShutdownCase& c = GetParam();
    // The defaults differ from the saved values (MUSIC VOLUME 60 against 7), so the result shows
    // which set was used.
    WriteDefaults("FULL SCREEN=1\nMUSIC VOLUME=60\nPROFILE NAME=\n");
    if (c.sharedFolderExisted) {
        // The lower-case "profile name" also checks that keys match by their upper case.
        WriteSettings("FULL SCREEN=1\nMUSIC VOLUME=7\nprofile name=Clara\n");
        if (c.goodExit) testsupport::WriteFile(dir.Path() / "GoodExit.dat", "");
        if (c.iniChanged) testsupport::WriteFile(dir.Path() / "inichanged.dat", "");
    } else {
        // A folder that does not exist yet stands for a first run, with no settings or markers.
        Game->SubPath = dir.File("fresh") + "/";
        SharedDataPath = Game->SubPath;
    }
    Game->CheckGoodExit();
    fs::create_directories(Game->SubPath);  // what start-up does between the two
    Game->ReadSettings();

    // Both markers are gone after start-up in every case.
    EXPECT_FALSE(fs::exists(Game->SubPath + "GoodExit.dat"));
    EXPECT_FALSE(fs::exists(Game->SubPath + "inichanged.dat"));
    if (c.sharedFolderExisted) {
        // Trace "KilledAfterADisplayChange": no GoodExit.dat but inichanged.dat present gives
        // volume 60 from the defaults. The profile name stays Clara, and FULL SCREEN is forced to
        // 0 and logged.
        EXPECT_EQ(Game->MusicVolume, c.restored ? 60 : 7);
        EXPECT_EQ(Game->ProfileName, "Clara") << "the player stays selected";
    } else {
        EXPECT_EQ(Game->MusicVolume, 60) << "the first run takes the defaults";
    }
    // A run that ended without GoodExit.dat in an existing folder starts windowed even without a
    // display change. A first run does not.
    EXPECT_EQ(Game->FullScreen, c.windowed ? 0 : 1);
    const std::string log = testsupport::ReadFile(Game->SubPath + "ErrorLog.txt");
    EXPECT_EQ(log.find("Starting in Windowed mode due to incorrect shutdown.") != std::string::npos,
              c.windowed);
    if (c.windowed) {
        // The forced windowed start is also written back to the settings file.
        EXPECT_NE(testsupport::ReadFile(SettingsPath()).find("FULL SCREEN=0\n"), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(
    PreviousRuns, CleanShutdown,
    ::testing::Values(ShutdownCase{"EndedCleanly", true, false, true, false, false},
                      ShutdownCase{"EndedCleanlyAfterADisplayChange", true, true, true, false,
                                   false},
                      ShutdownCase{"KilledAfterADisplayChange", false, true, true, true, true},
                      ShutdownCase{"KilledWithoutAChange", false, false, true, false, true},
                      ShutdownCase{"FirstRunEver", false, false, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });
