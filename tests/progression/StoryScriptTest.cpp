// The story script as the game reads it: which commands each kind of line makes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "progression/ProgressionModule.h"
#include "progression/TStoryMode.h"

namespace {

// One command as "chapter/start side character mirror |text|".
std::string Describe(const TStoryData& d) {
    return std::to_string(d.chapter) + "/" + std::to_string(d.chapterStart) + " " +
           (d.side == TStoryData::LEFT_SIDE ? "L" : "R") + " " + d.character +
           (d.mirror ? " mirror" : "") + " |" + d.text + "|";
}

std::vector<std::string> Read(const std::string& script) {
    StoryMode.Parse(script);
    std::vector<std::string> out;
    for (const auto& d : StoryMode.storyDataList) out.push_back(Describe(d));
    return out;
}

class StoryScriptTest : public ::testing::Test {
protected:
    void TearDown() override { ResetProgressionModule(); }
};

struct ScriptCase {
    const char* name;
    std::string script;
    std::vector<std::string> commands;
};

TEST_F(StoryScriptTest, EachKindOfLineMakesItsCommands) {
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
        {"a chapter that is not a number keeps the scene before it",
         "#chapter,6,start\n#chapter,six,end\n#left,Anna\n",
         {"6/1 L Anna ||"}},
    };
    for (const auto& c : cases) {
        testing::internal::CaptureStdout();
        auto commands = Read(c.script);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(commands, c.commands) << c.name;
    }
}

TEST_F(StoryScriptTest, AnUnknownCommandIsReportedByName) {
    testing::internal::CaptureStdout();
    Read("#chapter,1,start\n#dance,Anna\n");
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Story file contains invalid command: #dance\n"), std::string::npos) << out;
}

TEST_F(StoryScriptTest, ScenesAreFoundByChapterAndWhichEnd) {
    Read("#chapter,1,start\n#left,Anna\n#chapter,2,end\n#right,Ben\n");
    EXPECT_TRUE(StoryMode.HasScene(1, 1));
    EXPECT_FALSE(StoryMode.HasScene(1, 0));
    EXPECT_TRUE(StoryMode.HasScene(2, 0));
    EXPECT_FALSE(StoryMode.HasScene(3, 1));
}

}  // namespace
