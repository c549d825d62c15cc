// The game-finished screen, and the road to it from chapter 20's last hand.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/Keyboard.h"
#include "framework/TGameText.h"
#include "framework/TProfile.h"
#include "framework/TSoundBank.h"
#include "platform/Keys.h"
#include "platform/Pixmap.h"
#include "progression/TStoryMode.h"
#include "screens/pages/TGameFinishedScreen.h"
#include "screens/play/TLevelCompleteScreen.h"
#include "tests/progression/FakeProgressLinks.h"
#include "tests/screens/PlayScreenFixture.h"

namespace {

class GameFinishedTest : public PlayScreenTest {
protected:
    void SetUp() override {
        PlayScreenTest::SetUp();
        UseMenuBasics();
        Game->MaxLevels = 20;
        events.WireAll();
        // Set after WireAll so that each unlocked achievement is recorded by name for the tests to
        // compare.
        events.onUnlockAchievement = [this](const std::string& n) { achievements.push_back(n); };
        Screens().Put(ScreenId::Map, map);
    }
    void TearDown() override {
        finished.Kill();
        PlayScreenTest::TearDown();
    }
    void Show() {
        finished.PreStart();
        // The fade is turned off so the steps that follow run the screen at once.
        Game->GameFade.Active = 0;
    }
    void Step() {
        finished.Logic();
        Game->Mouse.ClearMouseHit();
        FlushKeyboard();
    }

    ProbeScreen map{"map"};
    TGameFinishedScreen finished;
    TFakeProgressLinks events;
    std::vector<std::string> achievements;
};

TEST_F(GameFinishedTest, TheDifficultyPlayedIsRecordedOnceOnShowingAndOKLeadsToTheMap) {
    struct Case {
        int timer;
        const char* achievement;
    } cases[] = {{0, "BeatNormal"}, {1, "BeatHard"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.achievement);
        achievements.clear();
        SaveData->timer = c.timer;
        Game->DestinationTScreen = nullptr;
        Show();
        // Recorded by PreStart itself, before any tick.
        EXPECT_EQ(achievements, std::vector<std::string>{c.achievement});
        // A thousand ticks check both that the award is not repeated and that the screen never
        // leaves by itself.
        for (int i = 0; i < 1000; ++i) Step();
        EXPECT_EQ(achievements, std::vector<std::string>{c.achievement}) << "once, not per tick";
        EXPECT_EQ(Game->DestinationTScreen, nullptr) << "it waits for the player";
        auto ok = finished.Buttons->FindButton("ok");
        ASSERT_TRUE(ok);
        Game->Mouse.MoveTo(static_cast<int>(ok->x + ok->w / 2.0f),
                           static_cast<int>(ok->y + ok->h / 2.0f));
        // A press at the OK button's centre, registered as a hit for the next Logic.
        Game->Mouse.h1 = 1;
        Game->Mouse.CalcButtonTotals();
        Step();
        EXPECT_EQ(Game->DestinationTScreen, &map);
        Game->GameFade.Finish();
        // Finishing the fade and killing the screen let the second case show it afresh.
        finished.Kill();
    }
}

TEST_F(GameFinishedTest, TheCoupleFadesInAfterAPauseThenTheWordsAndEscapeLeaves) {
    Show();
    EXPECT_EQ(finished.Character,
              TGameFinishedScreen::CHARACTER_BELLA | TGameFinishedScreen::CHARACTER_EDMUND);
    ASSERT_TRUE(finished.MessageLabel);
    EXPECT_EQ(finished.MessageLabel->WordWrap, TGameFinishedScreen::MESSAGE_WIDTH);
    EXPECT_GE(finished.MessageLabel->TotalLines, 3);
    EXPECT_LE(finished.MessageLabel->TotalLines, 7) << "the words fit above the couple";
    // The pause before the couple, in ticks; two ticks short of it their alpha must still be zero,
    // and ten ticks later it must be part way.
    const int delay = static_cast<int>(Game->CalcAnimLength(TGameFinishedScreen::DELAY_MS));
    for (int i = 0; i < delay - 2; ++i) Step();
    EXPECT_EQ(finished.CharacterAlpha(), 0) << "the churchyard alone at first";
    for (int i = 0; i < 10; ++i) Step();
    EXPECT_GT(finished.CharacterAlpha(), 0);
    EXPECT_LT(finished.CharacterAlpha(), 1);
    EXPECT_EQ(finished.MessageAlpha(), 0) << "the words wait for the couple";
    // The hohoho sound waits until both fades are done.
    EXPECT_EQ(Count("hohoho"), 0);
    // Both remaining fades in ticks, plus ten of slack, bring each alpha to exactly 1 and play
    // hohoho once.
    const int rest = static_cast<int>(Game->CalcAnimLength(TGameFinishedScreen::CHARACTER_FADE_MS +
                                                           TGameFinishedScreen::MESSAGE_FADE_MS));
    for (int i = 0; i < rest + 10; ++i) Step();
    EXPECT_EQ(finished.CharacterAlpha(), 1);
    EXPECT_EQ(finished.MessageAlpha(), 1);
    EXPECT_EQ(Count("hohoho"), 1);
    // Drawn once with everything faded in, so the draw runs at full alpha.
    finished.Draw();
    KeyHitCounts[platform::keys::ESCAPE]++;
    Step();
    EXPECT_EQ(Game->DestinationTScreen, &map);
}

// Chapter 20's last hand ended at once, its panel passed and its closing scene skipped.
class RoadToTheEndTest : public GameFinishedTest {
protected:
    void SetUp() override {
        GameFinishedTest::SetUp();
        auto folder = dir.Path() / "portraits";
        std::filesystem::create_directories(folder);
        platform::Pixmap p(120, 300);
        std::string error;
        // A blank 120 by 300 picture is saved as Anna.png, so the script's #left,Anna line finds a
        // portrait file.
        ASSERT_TRUE(p.SavePng((folder / "Anna.png").string(), 1, false, error)) << error;
        StoryMode.PortraitFolder = folder.string() + "/";
        StoryMode.Parse("#chapter,20,end\n#left,Anna\n#left,text\nAnd so to the wedding.\n#end\n");
        Screens().Put(ScreenId::Finished, finished);
        screen->HandFinished = nullptr;  // the panel scores the hand, as in the game
    }
    // One key hit followed by one tick of the play screen.
    void Press(int key) {
        KeyHitCounts[static_cast<size_t>(key)]++;
        Tick();
    }
};

TEST_F(RoadToTheEndTest, AfterChapterTwentysClosingSceneTheRoadLeadsToTheFinishedScreen) {
    Player->Unlocked = 20;
    UseOpenLayout(20, 10);
    ASSERT_NO_FATAL_FAILURE(StartHand(20, 10));
    // Ctrl+J: the hand ends as if cleared.
    KeyDownStates[platform::keys::LCONTROL] = 1;
    KeyHitCounts['J'] = 1;
    screen->SpecificKeys();
    KeyDownStates[platform::keys::LCONTROL] = 0;
    ASSERT_EQ(screen->JumpToLevelEndUsed, 1);
    auto& panel = *screen->LevelComplete;
    // Up to 2000 ticks for the hand-complete panel to become active.
    for (int i = 0; i < 2000 && !panel.Active; ++i) Tick();
    ASSERT_TRUE(panel.Active);
    // Escape acts as OK once the panel has slid in; then the closing scene.
    for (int i = 0; i < 40 && !StoryMode.enabled; ++i) {
        for (int t = 0; t < 100 && !StoryMode.enabled; ++t) Tick();
        if (!StoryMode.enabled && !Game->Fading()) Press(platform::keys::ESCAPE);
    }
    ASSERT_TRUE(StoryMode.enabled) << "no closing scene";
    // The game-finished hook has fired exactly once by the time the closing scene starts.
    EXPECT_EQ(gameFinished, 1);
    EXPECT_EQ(Game->DestinationTScreen, nullptr) << "nowhere yet while the scene plays";
    // Escape is pressed only once the scene is playing.
    for (int i = 0; i < 400 && !StoryMode.Playing(); ++i) Tick();
    Press(platform::keys::ESCAPE);
    for (int i = 0; i < 400 && Game->DestinationTScreen == nullptr; ++i) Tick();
    EXPECT_EQ(Game->DestinationTScreen, &finished);
}

}  // namespace
