/*
 * Drives the map screen tick by tick over shipped data. Clicks, mouse moves and keys go in through
 * the event source, and the checks look at which chapter the map accepts, how it scrolls and
 * zooms, and where the fade sends the game. SetUp loads the words, fonts, dot pictures and slide
 * sound, records each sound played by name, and registers probe screens for play and title so a
 * fade's destination can be compared with them. Show must run before any input: it sets the
 * player's chapter and unlocked count and runs past the opening slide.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "framework/Keyboard.h"
#include "framework/TEventSource.h"
#include "framework/TGameText.h"
#include "platform/Keys.h"
#include "progression/ProgressionModule.h"
#include "progression/TPlayer.h"
#include "progression/TSaveData.h"
#include "screens/mapshop/TMapScreen.h"
#include "tests/screens/ShippedDataFixture.h"
#include "toolkit/GameFonts.h"
#include "toolkit/ToolkitSound.h"
#include "toolkit/ToolkitText.h"

namespace {

// The map over the generated data folder; the play screen and the title are probes.
class MapScreenTest : public ShippedDataTest {
protected:
    void SetUp() override {
        ShippedDataTest::SetUp();
        // Labels resolve through the shipped game text read two lines below.
        ToolkitTextLookup = [](const std::string& key) { return GameText.FindString(key); };
        // Only the name is kept and the volume is dropped; tests search this list for names such
        // as "InvalidClick".
        ToolkitSoundPlayer = [this](const std::string& n, float) { sounds.push_back(n); };
        GameText.Read("gametext.txt");
        LoadGameFonts();
        // What the loading screen loads for the map.
        for (const char* dot : {"MapDot", "MapDotMO", "MapDotCurrent", "MapDotInactive"})
            ImageBank.Load(std::string("MapScreen/") + dot);
        ImageBank.LoadNoMid("MapScreen/TopPanel");
        SoundBank.Load("MapScreen/SlideDown");
        ResetProgressionModule();
        // With the probes registered, DestinationTScreen can be checked against &play or &title.
        Screens().Put(ScreenId::Play, play);
        Screens().Put(ScreenId::Title, title);
    }
    void TearDown() override {
        // The map is killed before progression is reset and the hooks are cleared, mirroring SetUp
        // in reverse.
        map.Kill();
        ResetProgressionModule();
        GameText.Clear();
        ToolkitTextLookup = nullptr;
        ToolkitSoundPlayer = nullptr;
        ShippedDataTest::TearDown();
    }
    void Show(int level, int unlocked) {
        Player->Level = level;
        Player->Unlocked = unlocked;
        map.PreStart();
        // The fade is finished and any suspended event is cleared, so the 200 ticks start from a
        // settled game.
        Game->GameFade.Finish();
        Game->SuspendedEvent = 0;
        Run(200);  // past the opening slide
        // Sounds from the opening are dropped, so a test sees only the sounds its own input
        // caused.
        sounds.clear();
    }
    void Run(int ticks) {
        // Each tick is one call to the game's LogicWrapper, which processes injected events as
        // well as the map.
        for (int i = 0; i < ticks; ++i) Game->LogicWrapper();
    }
    // Where a chapter's dot is on the screen now.
    void DotOnScreen(int chapter, int& x, int& y) const {
        // Coords is zero-based, so chapter 14 reads Coords[13], the same entry the zoom test
        // checks.
        const auto& c = map.Coords[static_cast<size_t>(chapter - 1)];
        // The screen position is the map coordinate plus the current scroll offset; the scroll
        // stays at or below zero.
        x = static_cast<int>(c.X + map.ScrollX);
        y = static_cast<int>(c.Y + map.ScrollY);
    }
    void ClickChapter(int chapter) {
        int x = 0, y = 0;
        DotOnScreen(chapter, x, y);
        // A failure in this assertion ends only this helper, not the calling test.
        ASSERT_TRUE(x > 60 && x < VirtualWidth - 60 && y > 60 && y < VirtualHeight - 60)
            << "chapter " << chapter << " is off the middle of the screen at " << x << "," << y;
        TEventSource::InjectClick(x, y);
        Run(2);
    }
    void RunZoom() {
        // Ticks one at a time for at most 400 ticks, stopping as soon as the fade starts, which is
        // the point where the zoom hands over to the next screen.
        for (int i = 0; i < 400 && !Game->GameFade.Active; ++i) Run(1);
    }
    // Shows the chapter by scrolling the map (the mouse at an edge) until its dot is well in.
    void ScrollTo(int chapter) {
        for (int i = 0; i < 2000; ++i) {
            int x = 0, y = 0;
            DotOnScreen(chapter, x, y);
            // Each axis is chosen on its own: a dot at x 150 puts the mouse at x 5 (left edge),
            // and a dot between 200 and VirtualWidth - 200 leaves the mouse in the middle column.
            int mx = x < 200 ? 5 : x > VirtualWidth - 200 ? VirtualWidth - 5 : VirtualWidth / 2;
            int my = y < 200 ? 5 : y > VirtualHeight - 200 ? VirtualHeight - 5 : VirtualHeight / 2;
            // The loop stops once both axes fall in the middle band, or after 2000 ticks.
            if (mx == VirtualWidth / 2 && my == VirtualHeight / 2) break;
            TEventSource::Inject({platform::Event::Type::MouseMove, 0, mx, my});
            Run(1);
        }
        // Parks the mouse in the middle column at row 300 so the following clicks start from a
        // known position.
        TEventSource::Inject({platform::Event::Type::MouseMove, 0, VirtualWidth / 2, 300});
        Run(1);
    }

    ProbeScreen play{"game"};
    ProbeScreen title{"title"};
    TMapScreen map;
    std::vector<std::string> sounds;
};

TEST_F(MapScreenTest, ANewPlayerCanOnlyChooseChapterOneAndTheViewStaysOnTheMap) {
    Show(1, 1);
    ClickChapter(2);
    // ZoomIn stays at 1 when a click is refused; 0 marks an accepted chapter.
    EXPECT_EQ(map.ZoomIn, 1) << "a locked chapter is refused";
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "InvalidClick"), sounds.end());
    // Pushing the view to every corner keeps it on the map and south of the clamp.
    for (auto [mx, my] : {std::pair{2, 2}, std::pair{1020, 765}, std::pair{2, 765}}) {
        TEventSource::Inject({platform::Event::Type::MouseMove, 0, mx, my});
        // 600 ticks at each corner give the scroll time to reach its limit.
        Run(600);
        // The view never scrolls above 0 or above ScrollYMin, whichever is lower.
        EXPECT_LE(map.ScrollY, std::min(0, map.ScrollYMin));
        // The scroll range is [VirtualWidth - MapWidth, 0], so the map always covers the screen
        // horizontally.
        EXPECT_GE(map.ScrollX, VirtualWidth - map.MapWidth());
        EXPECT_LE(map.ScrollX, 0);
        EXPECT_GE(map.ScrollY, VirtualHeight - map.MapHeight());
    }
    ScrollTo(1);
    ClickChapter(1);
    EXPECT_EQ(map.ZoomIn, 0);
}

TEST_F(MapScreenTest, AnEarlierChapterStartsAtItsFirstHandAndTheDotZoomsToTheMiddle) {
    Show(16, 16);
    // Hand 3 is set to show that choosing an earlier chapter resets the hand to 1.
    SaveData->hand = 3;
    ScrollTo(14);
    ClickChapter(14);
    ASSERT_EQ(map.ZoomIn, 0);
    EXPECT_EQ(Player->Level, 14);
    EXPECT_EQ(SaveData->hand, 1);
    EXPECT_EQ(Player->Unlocked, 16) << "the furthest chapter reached stays";
    RunZoom();
    EXPECT_TRUE(Game->GameFade.Active);
    EXPECT_EQ(Game->DestinationTScreen, &play);
    EXPECT_NEAR(map.Scale, 2.0f, 0.01f);
    const auto& dot = map.Coords[13];
    // Centring means ScrollX = VirtualWidth/2 - dot.X * 2 at a scale of 2, within 1.5 units.
    EXPECT_NEAR(map.ScrollX + dot.X * map.Scale, VirtualWidth / 2.0f, 1.5f);
    EXPECT_NEAR(map.ScrollY + dot.Y * map.Scale, VirtualHeight / 2.0f, 1.5f);
    // The grown map still covers the whole screen.
    EXPECT_LE(map.ScrollX, 0);
    EXPECT_GE(map.ScrollX + map.MapWidth() * map.Scale, VirtualWidth);
}

TEST_F(MapScreenTest, AfterTheLastChapterEveryChapterStaysOpen) {
    for (int chapter : {20, 7, 1}) {
        SCOPED_TRACE(chapter);
        // Each round kills the map and finishes the fade so that Show starts fresh.
        map.Kill();
        Game->GameFade.Finish();
        // Level 1 with 20 unlocked: the first, a middle and the last chapter must all be accepted.
        Show(1, 20);
        ScrollTo(chapter);
        ClickChapter(chapter);
        EXPECT_EQ(map.ZoomIn, 0);
        EXPECT_EQ(Player->Level, chapter);
    }
}

TEST_F(MapScreenTest, TheDifficultyBoxesActAsOneChoice) {
    // Timer 1 is the hard setting, so Hard starts checked.
    SaveData->timer = 1;
    Show(1, 1);
    EXPECT_EQ(map.HardCheckBox->state, 1);
    EXPECT_EQ(map.NormalCheckBox->state, 0);
    // Clicking each box twice shows that re-clicking the checked box never leaves both boxes
    // equal.
    for (TCheckBox* box : {map.NormalCheckBox.get(), map.NormalCheckBox.get(),
                           map.HardCheckBox.get(), map.HardCheckBox.get()}) {
        // Offset by 8 units from the box's corner to land inside it.
        TEventSource::InjectClick(static_cast<int>(box->x + 8), static_cast<int>(box->y + 8));
        Run(2);
        EXPECT_NE(map.NormalCheckBox->state, map.HardCheckBox->state);
        EXPECT_EQ(SaveData->timer, map.HardCheckBox->state);
    }
}

// The difficulty chosen is on disk at once, not when the map is left.
TEST_F(MapScreenTest, AChosenDifficultyIsKeptOnDiskAtOnce) {
    UsePlayerOnDisk("Chooser");
    SaveData->timer = 0;
    Show(1, 1);
    // The sequence 1, 0, 1 makes every click change the stored value.
    for (int hard : {1, 0, 1}) {
        TCheckBox& box = hard ? *map.HardCheckBox : *map.NormalCheckBox;
        TEventSource::InjectClick(static_cast<int>(box.x + 8), static_cast<int>(box.y + 8));
        Run(2);
        // Checked in memory first, so a failed click stops the test before the reload.
        ASSERT_EQ(SaveData->timer, hard);
        ReloadPlayerFromDisk();
        EXPECT_EQ(SaveData->timer, hard);
    }
}

TEST_F(MapScreenTest, EnterPlaysTheChapterAndEscapeGoesBackToTheTitle) {
    Show(3, 4);
    TEventSource::InjectKey(platform::keys::ESCAPE);
    Run(2);
    EXPECT_TRUE(Game->GameFade.Active);
    EXPECT_EQ(Game->DestinationTScreen, &title);
    Game->GameFade.Finish();
    // The map is put back as the current screen before it is shown a second time.
    Game->CurrentTScreen = &map;

    map.Kill();
    Show(3, 4);
    // Enter accepts the current level (3) without any dot being clicked.
    TEventSource::InjectKey(platform::keys::ENTER);
    Run(2);
    EXPECT_EQ(map.ZoomIn, 0);
    EXPECT_EQ(Player->Level, 3);
    RunZoom();
    EXPECT_EQ(Game->DestinationTScreen, &play);
}

}  // namespace
