// The story as it ships: every scene plays to its end through the real story mode, every
// character it names has a portrait and a name, and every dialog has its words and picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "framework/Keyboard.h"
#include "framework/TGame.h"
#include "framework/TGameText.h"
#include "framework/TImageBank.h"
#include "platform/Keys.h"
#include "progression/LevelDialogs.h"
#include "progression/ProgressionModule.h"
#include "progression/TPlayer.h"
#include "progression/TStoryMode.h"
#include "tests/screens/ShippedDataFixture.h"
#include "toolkit/GameFonts.h"
#include "toolkit/ToolkitSound.h"
#include "toolkit/ToolkitText.h"

namespace {

// Each test gets a fresh fixture, so missing holds only the text keys asked for since this SetUp.
// The lookup lambda below captures this, which is why TearDown clears it before the fixture goes
// away.
class ShippedStoryTest : public ShippedDataTest {
protected:
    void SetUp() override {
        ShippedDataTest::SetUp();
        ResetProgressionModule();
        GameText.Read("gametext.txt");
        // A key the game text lacks is recorded and still passed to FindString, so play goes on
        // and the test reports the gap afterwards.
        ToolkitTextLookup = [this](const std::string& key) {
            if (!GameText.Contains(key)) missing.insert(key);
            return GameText.FindString(key);
        };
        ToolkitSoundPlayer = [](const std::string&, float) {};
        LoadGameFonts();
        ImageBank.Load("Dialogs/DialogLeft");
        ImageBank.Load("Dialogs/DialogRight");
        StoryMode.Load();
    }
    // The lookup and sound hooks are reset so that no later code calls a lambda bound to this
    // destroyed fixture's missing set.
    void TearDown() override {
        ResetProgressionModule();
        ToolkitTextLookup = nullptr;
        ToolkitSoundPlayer = nullptr;
        GameText.Clear();
        ShippedDataTest::TearDown();
    }
    // Checks the file on disk under the resolved image path, not whether the bank has loaded it.
    bool Exists(const std::string& imageFile) const {
        return std::filesystem::exists(Game->ResolveDataPath(Game->ImagePath + imageFile));
    }

    std::set<std::string> missing;
};

TEST_F(ShippedStoryTest, EveryChapterOpensAndClosesWithAScenePlayedToItsEnd) {
    ASSERT_FALSE(StoryMode.storyDataList.empty()) << "no story script shipped";
    for (int chapter = 1; chapter <= MAX_CHAPTERS; ++chapter) {
        // 1 plays the chapter's opening scene and 0 its closing one, as the trace label shows.
        for (int start : {1, 0}) {
            SCOPED_TRACE("chapter " + std::to_string(chapter) + (start ? " opening" : " closing"));
            ASSERT_TRUE(StoryMode.HasScene(chapter, start));
            int spoken = 0;
            for (const auto& d : StoryMode.storyDataList)
                if (d.chapter == chapter && d.chapterStart == start && d.Spoken()) spoken++;
            EXPECT_GE(spoken, 4);
            EXPECT_LE(spoken, 12);

            int ended = 0, shown = 0;
            // Both callbacks bump the same counter, so ended == 1 means the scene ended exactly
            // once, whichever end it is.
            StoryMode.OpeningSceneEnded = [&] { ended++; };
            StoryMode.ClosingSceneEnded = [&] { ended++; };
            testing::internal::CaptureStdout();
            StoryMode.Show(chapter, start);
            std::string last;
            // The 20000-tick bound turns a scene that never ends into a failure rather than a
            // hang.
            for (int tick = 0; tick < 20000 && !ended; ++tick) {
                std::string line = StoryMode.ShownText();
                // A line is counted when its text first differs from the last one seen. Each tick
                // that shows text while ManageCharacters(1) is false presses Enter by raising its
                // hit count, and FlushKeyboard follows every tick.
                if (!line.empty() && !StoryMode.ManageCharacters(1)) {
                    if (line != last) {
                        shown++;
                        // The words fit their bubble: at most four lines in the story's hand.
                        auto speaker = StoryMode.GetCurrentCharacter();
                        EXPECT_LE(speaker->textLabel->TotalLines, 4) << line;
                        EXPECT_FALSE(speaker->nameLabel->Text.empty());
                        last = line;
                    }
                    KeyHitCounts[platform::keys::ENTER]++;
                }
                StoryMode.Manage();
                // Drawing on every 64th tick runs the draw path without slowing the loop.
                if (tick % 64 == 0) {
                    StoryMode.Draw();
                    Game->Gfx->Flip(0);
                }
                FlushKeyboard();
            }
            std::string out = testing::internal::GetCapturedStdout();
            EXPECT_EQ(ended, 1) << out;
            // Two spoken lines in a row with identical text would count as one shown, so shown
            // would fall short of spoken.
            EXPECT_EQ(shown, spoken) << out;
            EXPECT_EQ(out.find("has nobody on its side"), std::string::npos) << out;
            EXPECT_EQ(out.find("Story: no portrait"), std::string::npos) << out;
            StoryMode.Reset();
        }
    }
}

TEST_F(ShippedStoryTest, EveryCharacterHasAPortraitAFrameAndAName) {
    std::set<std::string> cast;
    for (const auto& d : StoryMode.storyDataList)
        if (!d.character.empty()) cast.insert(d.character);
    // The script's distinct non-empty character names must number from 5 to 8.
    EXPECT_GE(cast.size(), 5u);
    EXPECT_LE(cast.size(), 8u);
    for (const std::string& name : cast) {
        EXPECT_TRUE(Exists("characters/" + name + ".png")) << name;
        EXPECT_TRUE(Exists("DialogImages/Frame " + name + ".png")) << name;
        EXPECT_FALSE(ToolkitText("Name " + name).empty()) << name;
        EXPECT_GE(TStoryMode::CharacterOffsetX(name), -70) << name;
        EXPECT_LE(TStoryMode::CharacterOffsetX(name), 15) << name;
    }
    // The message is built only on failure, when missing is non-empty, and it names the first key
    // in sorted order.
    EXPECT_TRUE(missing.empty()) << *missing.begin();
}

TEST_F(ShippedStoryTest, EveryDialogOfTheTableHasItsWordsAndItsPicture) {
    LevelDialogs::CreateDialogData();
    const auto& rows = LevelDialogs::Rows();
    EXPECT_EQ(rows.size(), 36u);
    // This reports keys looked up during SetUp and CreateDialogData that the game text lacks.
    for (const std::string& key : missing) ADD_FAILURE() << "no text " << key;
    for (const auto& row : rows) {
        EXPECT_FALSE(row.title.empty());
        EXPECT_FALSE(row.text.empty());
        EXPECT_TRUE(Exists("DialogImages/" + row.PictureFile + ".png")) << row.PictureFile;
    }
}

}  // namespace
