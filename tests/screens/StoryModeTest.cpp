// The story's scenes and dialogs over the real play screen, the shop and the road between.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cards/TCard.h"
#include "cards/TCardList.h"
#include "framework/Keyboard.h"
#include "framework/TGameText.h"
#include "framework/TImageBank.h"
#include "framework/TProfile.h"
#include "platform/Keys.h"
#include "platform/Pixmap.h"
#include "progression/LevelDialogs.h"
#include "progression/TStoryMode.h"
#include "tests/TestSupport.h"
#include "tests/screens/PlayScreenFixture.h"

namespace {

// The play screen with the game's texts, two test portraits and a short script.
class StoryModeTest : public PlayScreenTest {
protected:
    void SetUp() override {
        PlayScreenTest::SetUp();
        GameText.Read("gametext.txt");
        ToolkitTextLookup = [](const std::string& key) { return GameText.FindString(key); };
        ImageBank.Load("Dialogs/DialogLeft");
        ImageBank.Load("Dialogs/DialogRight");
        auto folder = dir.Path() / "portraits";
        std::filesystem::create_directories(folder);
        for (const char* name : {"Anna", "Ben"}) {
            // Two 120 by 300 portraits, named as the script's speakers, are written to a temp
            // folder that the story mode reads from.
            platform::Pixmap p(120, 300);
            std::string error;
            ASSERT_TRUE(
                p.SavePng((folder / (std::string(name) + ".png")).string(), 1, false, error))
                << error;
        }
        // The trailing slash lets a speaker's name plus ".png" be appended directly.
        StoryMode.PortraitFolder = folder.string() + "/";
        Game->CurrentProfile = TProfile::Create("Tess");
        SaveData->showTips = 0;  // a new profile's tips would open dialogs of their own
        LevelDialogs::CreateDialogData();
    }
    void TearDown() override {
        ToolkitTextLookup = nullptr;
        GameText.Clear();
        PlayScreenTest::TearDown();
    }

    // Starts the chapter's first hand, whose opening scene (if any) begins.
    void Begin(int chapter) {
        // The chapter's first hand is where its opening scene, if the script has one, begins.
        Player->Level = chapter;
        SaveData->hand = 1;
        screen->Start();
        // The fade is switched off so that the following ticks reach the scene at once.
        Game->GameFade.Active = 0;
    }
    void Press(int key) {
        // One more hit is counted for the key before a single tick, so the screen handles it
        // exactly once.
        KeyHitCounts[static_cast<size_t>(key)]++;
        Tick();
    }
    // Ticks until the scene waits for a click on a line; that line.
    std::string AwaitLine() {
        for (int i = 0; i < 400; ++i) {
            // Returns once the scene plays, has text on show and ManageCharacters(1) returns 0;
            // after 400 ticks without that, gives back an empty string.
            if (StoryMode.Playing() && !StoryMode.ShownText().empty() &&
                !StoryMode.ManageCharacters(1))
                return StoryMode.ShownText();
            Tick();
        }
        return "";
    }
    void AwaitIdle() {
        // Stops as soon as the story mode is no longer enabled, or after 400 ticks.
        for (int i = 0; i < 400 && StoryMode.enabled; ++i) Tick();
    }

    // Chapter 1 has an opening and a closing scene and no other chapter has any; the tests await
    // "Good evening, Mr Ben." first, so "Nobody says this." is never the awaited line.
    static constexpr const char* SCRIPT =
        "#chapter,1,start\n"
        "#left,Anna\n"
        "Nobody says this.\n"
        "#right,Ben,mirror\n"
        "#left,text\n"
        "Good evening, Mr Ben.\n"
        "#right,text\n"
        "And to you.\n"
        "#chapter,1,end\n"
        "#left,Anna\n"
        "#left,text\n"
        "Goodnight.\n"
        "#end\n";
};

TEST_F(StoryModeTest, AnOpeningSceneFadesInSpeaksItsLinesAndLeadsIntoTheHand) {
    StoryMode.Parse(SCRIPT);
    Begin(1);
    ASSERT_TRUE(StoryMode.enabled);
    EXPECT_FALSE(screen->IntroRunning()) << "the cards wait for the story";
    // The skip button is present from the start but disabled until the fade-in ends.
    ASSERT_TRUE(screen->SkipStoryButton->Active);
    EXPECT_TRUE(screen->SkipStoryButton->Disabled);

    // Escape in the first half second is ignored: the scene fades in and plays.
    for (int i = 0; i < 20; ++i) Tick();
    Press(platform::keys::ESCAPE);
    EXPECT_TRUE(StoryMode.FadingIn());
    for (int i = 0; i < 100 && StoryMode.FadingIn(); ++i) Tick();
    ASSERT_TRUE(StoryMode.Playing());
    EXPECT_FALSE(screen->SkipStoryButton->Disabled);

    // Both come on together, from their sides, the right one turned round.
    ASSERT_TRUE(StoryMode.leftCharacter && StoryMode.rightCharacter);
    // Each speaker starts outside its resting x and slides in; the right one is mirrored by a
    // ScaleX of -1.
    EXPECT_LT(StoryMode.leftCharacter->x, TStoryMode::CHARACTER_LEFT_X);
    EXPECT_GT(StoryMode.rightCharacter->x, TStoryMode::CHARACTER_RIGHT_X);
    EXPECT_EQ(StoryMode.rightCharacter->ScaleX, -1);
    // One slide-in sound is played for each of the two speakers.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "slidein"), 2);
    // A click while they slide does not move the story on.
    ClickAt(512, 400);
    EXPECT_EQ(AwaitLine(), "Good evening, Mr Ben.");
    EXPECT_FLOAT_EQ(StoryMode.leftCharacter->x, TStoryMode::CHARACTER_LEFT_X);
    EXPECT_FLOAT_EQ(StoryMode.rightCharacter->x, TStoryMode::CHARACTER_RIGHT_X);
    EXPECT_EQ(StoryMode.leftCharacter->nameLabel->Text, GameText.FindString("Name Anna"));

    sounds.clear();
    Press(platform::keys::SPACE);
    // Space moves on to the next line and plays the button click.
    EXPECT_EQ(sounds, std::vector<std::string>{"buttonclick"});
    EXPECT_EQ(AwaitLine(), "And to you.");
    ClickAt(512, 400);
    AwaitIdle();
    EXPECT_FALSE(StoryMode.enabled);
    EXPECT_FALSE(screen->SkipStoryButton->Active);
    // Ending the scene turns off the skip button and lets the hand's intro run.
    EXPECT_TRUE(screen->IntroRunning()) << "the deal follows the scene";
}

TEST_F(StoryModeTest, EscapeOrTheSkipButtonEndTheSceneQuickly) {
    StoryMode.Parse(SCRIPT);
    for (int how = 0; how < 2; ++how) {
        Begin(1);
        ASSERT_FALSE(AwaitLine().empty());
        if (how == 0)
            Press(platform::keys::ESCAPE);
        else
            ClickButton(screen->SkipStoryButton);
        ASSERT_TRUE(StoryMode.FadingOut()) << how;
        // Both ways give the same quick fade-out of 250, scaled by CalcAnimLength.
        EXPECT_FLOAT_EQ(StoryMode.fadeLength, Game->CalcAnimLength(250)) << how;
        AwaitIdle();
        EXPECT_TRUE(screen->IntroRunning()) << how;
        // Killing the screen lets the next round begin the chapter again.
        screen->Kill();
    }
}

TEST_F(StoryModeTest, AClosingSceneWithoutCommandsIsReportedAndTheRoadGoesOn) {
    StoryMode.Parse(SCRIPT);
    Begin(2);  // chapter 2 has no scenes here: the hand deals at once
    EXPECT_FALSE(StoryMode.enabled);
    EXPECT_TRUE(screen->IntroRunning());
    int roadTaken = 0;
    // Counts how many times the closing scene hands over to the road.
    StoryMode.ClosingSceneEnded = [&] { roadTaken++; };
    testing::internal::CaptureStdout();
    // Asks for chapter 2's closing scene (start 0), which the script lacks; the missing commands
    // are printed, and the road is still taken exactly once.
    StoryMode.Show(2, 0);
    AwaitIdle();
    for (int i = 0; i < 200 && !roadTaken; ++i) Tick();
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Story file doesn't contain any commands for Chapter 2 start=0"),
              std::string::npos)
        << out;
    EXPECT_EQ(roadTaken, 1);
    EXPECT_EQ(StoryMode.gameScreenFadingOut, 1);
}

TEST_F(StoryModeTest, FindingChapterSevensStoryItemAnnouncesItsOwnStory) {
    // The story item (number 4) lies under one free card; two more cards lie apart.
    Game->LevelsPath = dir.Path().string() + "/levels/";
    // Each row is a card; the first, at x 500, carries the story item and the second, at x 500
    // too, lies over it.
    testsupport::WriteFile(dir.Path() / "levels" / "7-1.txt",
                           "500,300,1,0,0,0,4,sp4\n500,310,1,0,0,0\n150,250,1,0,0,0\n"
                           "850,250,1,0,0,0\n");
    SaveData->hand = 1;
    screen->showStoryOnHand1 = 0;
    ASSERT_NO_FATAL_FAILURE(StartHand(7, 1));
    screen->question.Drop("goals");  // the chapter's goals, shown as its first hand begins
    std::shared_ptr<TCard> cover;
    // The cover is the card at x 500 that is not the story item.
    for (const auto& c : Tableau())
        if (c->specialType != TCard::SPECIAL_STORY && c->x == 500) cover = c;
    ASSERT_TRUE(cover);
    // One above the foundation card's value, wrapping 13 to 1 (5 gives 6, 13 gives 1), so that the
    // click can play the cover.
    cover->value = CurrentLevel->topFoundationCard->value % 13 + 1;
    Click(cover);
    // Ticks until a message dialog opens, for at most 1000 ticks.
    for (int i = 0; i < 1000 && !screen->MessageDialog(); ++i) Tick();
    ASSERT_TRUE(screen->MessageDialog() && screen->MessageDialog()->TextHeader) << "no dialog";
    EXPECT_EQ(screen->MessageDialog()->TextHeader->Text,
              GameText.FindString("StoryItemFoundHeader4"));
    EXPECT_EQ(screen->MessageDialog()->Caption->Text, GameText.FindString("StoryItemFoundText4"));
    // Finding the item is recorded in the save data.
    EXPECT_TRUE(SaveData->chapterStoryItemFound);
}

TEST_F(StoryModeTest, ChapterOnesSecondHandHasItsMessageAndItsFindOncePerProfile) {
    UseOpenLayout(1, 2);
    for (int round = 0; round < 2; ++round) {
        ASSERT_NO_FATAL_FAILURE(StartHand(1, 2));
        // The message before the hand comes every time; the find only the first time.
        ASSERT_TRUE(screen->MessageDialog()) << round;
        EXPECT_EQ(screen->MessageDialog()->Caption->Text, GameText.FindString("StoryMessageText1"));
        // The pre-hand message is dropped so that the clicks below reach the cards.
        screen->question.Drop("message");
        MakeRun();
        auto cards = Tableau();
        // Clicks at most half of the tableau plus one, stopping as soon as a dialog opens.
        for (size_t i = 0; i < cards.size() / 2 + 1 && !screen->MessageDialog(); ++i) {
            Click(cards[i]);
            Settle();
        }
        if (round == 0) {
            ASSERT_TRUE(screen->MessageDialog() && screen->MessageDialog()->TextHeader);
            EXPECT_EQ(screen->MessageDialog()->TextHeader->Text,
                      GameText.FindString("FoundItemMessageHeader"));
            EXPECT_EQ(screen->MessageDialog()->Caption->Text,
                      GameText.FindString("FoundItemMessageText1"));
            EXPECT_TRUE(screen->ShownNewItemMessage());
            // The find is recorded in the profile's shown hints, which is why the second round
            // gets no dialog.
            EXPECT_EQ(Game->CurrentProfile->HintsShown[1], 1);
        } else {
            EXPECT_FALSE(screen->MessageDialog()) << "the find is told once";
        }
        screen->Kill();
    }
}

TEST_F(StoryModeTest, AChaptersShopMessageIsShownOncePerProfile) {
    EXPECT_TRUE(LevelDialogs::HasShopLevelDialog(5));
    // Fetching the dialog with 0 marks it as shown, so the checks below find none for chapter 5.
    auto first = LevelDialogs::GetShopLevelDialog(5, 0);
    ASSERT_TRUE(first && first->TextHeader);
    EXPECT_EQ(first->Caption->Text, GameText.FindString("ShopMessage4"));
    EXPECT_EQ(first->TextHeader->Text, GameText.FindString("ShopMessage4Header"));
    // Replaying the chapter: nothing more to say, and no reason to visit the shop for it.
    EXPECT_FALSE(LevelDialogs::HasShopLevelDialog(5));
    EXPECT_FALSE(LevelDialogs::GetShopLevelDialog(5, 0));
    // Passed 1, the call still gives a dialog after the message has been shown.
    EXPECT_TRUE(LevelDialogs::GetShopLevelDialog(5, 1)) << "asked to ignore the hint";
    EXPECT_FALSE(LevelDialogs::HasShopLevelDialog(1)) << "no word before chapter 2";
}

}  // namespace
