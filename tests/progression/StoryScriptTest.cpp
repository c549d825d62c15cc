// The story script as the game reads it: which commands each kind of line makes.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/Globals.h"
#include "framework/TGame.h"
#include "framework/Utf8.h"
#include "progression/ProgressionModule.h"
#include "progression/TStoryMode.h"
#include "tests/TestSupport.h"
#include "toolkit/ToolkitText.h"

namespace {

// One command as "chapter/start side character mirror |text|".
std::string Describe(const TStoryData& d) {
    // chapterStart prints as a number, 1 for an opening scene and 0 for a closing one in the cases
    // below. A text command has an empty character, hence the double space before its text.
    return std::to_string(d.chapter) + "/" + std::to_string(d.chapterStart) + " " +
           (d.side == TStoryData::LEFT_SIDE ? "L" : "R") + " " + d.character +
           (d.mirror ? " mirror" : "") + " |" + d.text + "|";
}

std::vector<std::string> Read(const std::string& script) {
    // The case loop relies on each Parse starting from an empty list, so each call yields only its
    // own script's commands.
    StoryMode.Parse(script);
    std::vector<std::string> out;
    for (const auto& d : StoryMode.storyDataList) out.push_back(Describe(d));
    return out;
}

class StoryScriptTest : public ::testing::Test {
protected:
    // Resets the global modules so one test's parsed scenes and problems do not reach the next.
    void TearDown() override { testsupport::ResetModules(); }
};

struct ScriptCase {
    const char* name;
    std::string script;
    std::vector<std::string> commands;
};

TEST_F(StoryScriptTest, EachKindOfLineMakesItsCommands) {
    // Character lines give commands with empty text, and text lines are joined with CR LF into one
    // command. The closing-scene cases give start 0, and text or characters with no current scene,
    // or after an unparsable chapter, make no command.
    const ScriptCase cases[] = {
        {"a scene: characters, then their lines joined with a line break",
         "#chapter,3,start\n#left,Anna\n#right,Ben,mirror\n#left,text\nGood evening.\nHow warm it "
         "is.\n#right,text\nIndeed.\n#end\n",
         {"3/1 L Anna ||", "3/1 R Ben mirror ||", "3/1 L  |Good evening.\r\nHow warm it is.|",
          "3/1 R  |Indeed.|"}},
        {"words with nobody set to say them are dropped",
         "#chapter,1,start\nA stray line.\n#left,Anna\nAnother stray.\n#left,text\nSpoken.\n",
         {"1/1 L Anna ||", "1/1 L  |Spoken.|"}},
        {"any word but start is the closing scene; spaces and case are forgiven",
         "  #Chapter , 12 , end  \n #RIGHT, Ben , Mirror\n#right , TEXT\n  Farewell.  \n",
         {"12/0 R Ben mirror ||", "12/0 R  |Farewell.|"}},
        {"#end stops the reading",
         "#chapter,2,start\n#left,text\nOne.\n#end\n#left,text\nTwo.\n",
         {"2/1 L  |One.|"}},
        {"an unknown command is passed over and ends a speech",
         "#chapter,2,end\n#left,text\nOne.\n#bow\nlost\n#left,Cleo\n",
         {"2/0 L  |One.|", "2/0 L Cleo ||"}},
        {"windows line ends, a byte-order mark and blank lines",
         "\xEF\xBB\xBF#chapter,4,start\r\n\r\n#left,text\r\nFirst.\r\n\r\nSecond.\r\n",
         {"4/1 L  |First.\r\nSecond.|"}},
        {"a speech with no words is no command", "#chapter,5,start\n#left,text\n#right,text\n", {}},
        {"the lines after a chapter that is not a number go with it, not to the scene before",
         "#chapter,6,start\n#left,Anna\n#chapter,six,end\n#left,Ben\n#chapter,7,start\n"
         "#left,Cleo\n",
         {"6/1 L Anna ||", "7/1 L Cleo ||"}},
    };
    // Stdout is captured only to keep the parser's messages out of the test output; the text is
    // discarded, but the Get call is still needed to end the capture.
    for (const auto& c : cases) {
        testing::internal::CaptureStdout();
        auto commands = Read(c.script);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(commands, c.commands) << c.name;
    }
}

TEST_F(StoryScriptTest, AnUnknownCommandIsReportedByNameFileAndLine) {
    testing::internal::CaptureStdout();
    // The unknown command sits on the second line, so lines count from 1; story.txt is the name
    // reported even for a parsed string.
    Read("#chapter,1,start\n#dance,Anna\n");
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Story file story.txt, line 2: invalid command: #dance\n"),
              std::string::npos)
        << out;
}

// A speech is bounded by what a bubble shows: a longer one (even one of megabytes) skips its
// scene, named with its file and line, and the other scenes play.
TEST_F(StoryScriptTest, ASpeechTooLongOrNotTextSkipsItsSceneOnly) {
    // The expected message puts one character past this length at 301, so the limit is 300
    // characters, and exactly the limit is accepted.
    const std::string longest(TStoryMode::MAX_SPEECH_CHARACTERS, 'a');
    struct Case {
        std::string speech, problem;
    } cases[] = {
        {longest, ""},
        {longest + "a", "story.txt, line 8: a speech of 301 characters, more than a bubble shows"},
        {std::string(3900000, 'w'),
         "story.txt, line 8: a speech of 3900000 characters, more than a bubble shows"},
        {"caf\xC3\xA9 au lait", ""},
        {"half \xC3 a letter\x01",
         "story.txt, line 8: a speech that is not UTF-8 text: \"half "
         "\\xC3 a letter\\x01\""},
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStdout();
        Read(
            "#chapter,1,start\n#left,Anna\n#left,text\nHello.\n#chapter,2,start\n#left,Anna\n"
            "#left,text\n" +
            c.speech + "\n#chapter,3,start\n#left,Anna\n");
        testing::internal::GetCapturedStdout();
        EXPECT_TRUE(StoryMode.HasScene(1, 1));
        EXPECT_TRUE(StoryMode.HasScene(3, 1));
        EXPECT_EQ(StoryMode.HasScene(2, 1), c.problem.empty()) << c.problem;
        const auto& problems = StoryMode.Problems();
        if (c.problem.empty()) {
            // The streamed front() runs only when the check fails, that is when the list is not
            // empty.
            EXPECT_TRUE(problems.empty()) << problems.front();
            continue;
        }
        ASSERT_EQ(problems.size(), 2u);
        // rfind from position 0 checks that the first problem begins with the expected text,
        // allowing more after it.
        EXPECT_EQ(problems[0].rfind("Story file " + c.problem, 0), 0u) << problems[0];
        // The second problem is the notice that the whole scene was skipped, naming where it
        // starts.
        EXPECT_EQ(problems[1],
                  "Story file story.txt: the chapter 2 opening scene (from line 5) "
                  "is skipped");
    }
}
TEST_F(StoryScriptTest, ScenesAreFoundByChapterAndWhichEnd) {
    // HasScene takes the chapter and 1 for the opening scene or 0 for the closing one.
    Read("#chapter,1,start\n#left,Anna\n#chapter,2,end\n#right,Ben\n");
    EXPECT_TRUE(StoryMode.HasScene(1, 1));
    EXPECT_FALSE(StoryMode.HasScene(1, 0));
    EXPECT_TRUE(StoryMode.HasScene(2, 0));
    EXPECT_FALSE(StoryMode.HasScene(3, 1));
}

// The script read from the game's text folder, its speakers checked against the portraits and
// the names of the game text.
class StoryFileTest : public StoryScriptTest {
protected:
    // Every path points into a fresh temporary folder, so the script, the portraits and
    // ErrorLog.txt are read and written there only.
    void SetUp() override {
        Game = std::make_unique<TGame>();
        Game->SubPath = dir.Path().string() + "/";
        SharedDataPath = Game->SubPath;
        Game->TextPath = dir.File("text") + "/";
        Game->ImagePath = dir.File("graphics") + "/";
        for (const char* name : {"Anna", "Ben"})
            testsupport::WriteFile(
                dir.Path() / "graphics" / "characters" / (name + std::string(".png")),
                "a portrait");
        // An empty Nameless.png still counts as a portrait, since that speaker's expected problem
        // is only the missing name.
        testsupport::WriteFile(dir.Path() / "graphics" / "characters" / "Nameless.png", "");
        // Only these three name keys exist: Cleo has a name but no portrait file, and Zed has
        // neither, with the portrait reported.
        ToolkitTextExists = [](const std::string& key) {
            return key == "Name Anna" || key == "Name Ben" || key == "Name Cleo";
        };
    }
    // Loads text as story.txt; what was printed.
    std::string Load(const std::string& text) {
        // Stderr is captured and dropped too; only stdout is returned, for the checks on what the
        // player was told.
        testsupport::WriteFile(dir.Path() / "text" / "story.txt", text);
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        StoryMode.Load();
        testing::internal::GetCapturedStderr();
        return testing::internal::GetCapturedStdout();
    }
    std::string Log() const { return testsupport::ReadFile(dir.Path() / "ErrorLog.txt"); }

    testsupport::TempDir dir;
};

const char* const GOOD_SCENES =
    "#chapter,1,start\n#left,Anna\n#left,text\nGood evening.\n"
    "#chapter,3,end\n#right,Ben\n#right,text\nGood night.\n";

// A speaker the game cannot show drops that scene only, with a line in the log that names
// the file and the line; the player is told once.
TEST_F(StoryFileTest, ASpeakerWithoutAPortraitOrANameSkipsTheirSceneOnly) {
    const struct {
        const char* speaker;
        const char* problem;
    } cases[] = {
        {"Zed", "the speaker Zed has no portrait (characters/Zed.png)"},
        {"Cleo", "the speaker Cleo has no portrait (characters/Cleo.png)"},
        {"Nameless", "the speaker Nameless has no name in the game text (\"Name Nameless\")"},
    };
    for (const auto& c : cases) {
        // The log is removed each round so the checks find only this round's lines.
        std::filesystem::remove(dir.Path() / "ErrorLog.txt");
        const std::string out =
            Load(std::string(GOOD_SCENES) + "#chapter,2,start\n#left,Anna\n#right," + c.speaker +
                 "\n#right,text\nWho am I?\n");
        EXPECT_TRUE(StoryMode.HasScene(1, 1));
        EXPECT_TRUE(StoryMode.HasScene(3, 0));
        EXPECT_FALSE(StoryMode.HasScene(2, 1)) << c.speaker;
        // A loaded file is named by its full path under the text folder, unlike a parsed string.
        const std::string where = "Story file " + Game->TextPath + "story.txt, line 11: ";
        EXPECT_NE(out.find(where + c.problem), std::string::npos) << out;
        EXPECT_NE(Log().find(where + c.problem), std::string::npos) << Log();
        EXPECT_NE(Log().find("the chapter 2 opening scene (from line 9) is skipped"),
                  std::string::npos);
    }
}

// Junk, a damaged part or a file past the size read costs only the scenes it touches, and
// every message is printable text.
TEST_F(StoryFileTest, JunkAndOversizedFilesKeepTheirGoodScenes) {
    std::string junk;
    // A spread of byte values that includes control bytes and bytes that are not valid UTF-8.
    for (int i = 0; i < 4000; ++i) junk += static_cast<char>((i * 7919) % 256);
    // Chapter 4 never survives. Either junk spoils its speech, or a run of MAX_SCRIPT_BYTES inside
    // it pushes the file past the size read, while scenes 1 and 3 stay.
    const struct {
        const char* what;
        std::string text;
        bool chapter3;
    } cases[] = {
        {"junk before the scenes", junk + "\n" + GOOD_SCENES, true},
        {"junk inside a speech",
         std::string(GOOD_SCENES) +
             "#chapter,4,start\n#left,Anna\n"
             "#left,text\n" +
             junk + "\n",
         true},
        {"past the size read",
         std::string(GOOD_SCENES) + "#chapter,4,start\n#left,Anna\n" +
             std::string(TStoryMode::MAX_SCRIPT_BYTES, 'x') + "\n",
         true},
    };
    for (const auto& c : cases) {
        Load(c.text);
        EXPECT_TRUE(StoryMode.HasScene(1, 1)) << c.what;
        EXPECT_EQ(StoryMode.HasScene(3, 0), c.chapter3) << c.what;
        EXPECT_FALSE(StoryMode.HasScene(4, 1)) << c.what;
        // Each message stays within 300 bytes, is valid UTF-8 because Utf8Length is not negative,
        // and holds no byte below 0x20, so junk never reaches a message raw.
        for (const std::string& problem : StoryMode.Problems()) {
            EXPECT_LE(problem.size(), 300u) << c.what;
            EXPECT_GE(Utf8Length(problem), 0) << c.what << ": " << problem;
            EXPECT_TRUE(std::none_of(problem.begin(), problem.end(),
                                     [](char ch) { return ch >= 0 && ch < 0x20; }))
                << c.what << ": " << problem;
        }
    }
}

TEST_F(StoryFileTest, AGoodScriptLoadsWithoutAWord) {
    Load(GOOD_SCENES);
    // A clean script gives no problems, and the log reads back empty.
    EXPECT_TRUE(StoryMode.Problems().empty());
    EXPECT_EQ(Log(), "");
}

}  // namespace
