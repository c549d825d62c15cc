// The options and instructions screens over the generated data folder.
#include <gtest/gtest.h>

#include <string>

#include "framework/Keyboard.h"
#include "framework/TGameText.h"
#include "framework/TImageBank.h"
#include "framework/TProfile.h"
#include "framework/TSoundBank.h"
#include "platform/Keys.h"
#include "screens/pages/TInstructionsScreen.h"
#include "screens/pages/TOptionsScreen.h"
#include "tests/screens/PlayScreenFixture.h"

namespace {

// Builds on the play-screen fixture with the menu basics, and registers a title probe plus the
// real options and instructions screens.
class OptionsScreenTest : public PlayScreenTest {
protected:
    void SetUp() override {
        PlayScreenTest::SetUp();
        UseMenuBasics();
        Screens().Put(ScreenId::Title, title);
        Screens().Put(ScreenId::Options, options);
        Screens().Put(ScreenId::Instructions, instructions);
    }
    void TearDown() override {
        // Both screens are killed before the base TearDown releases the play screen.
        options.Kill();
        instructions.Kill();
        PlayScreenTest::TearDown();
    }
    void Open(TScreen& s) {
        s.PreStart();
        // The frame loop's fade-in is not run here, so the flag is cleared by hand.
        Game->GameFade.Active = 0;
    }
    void Step(TScreen& s) {
        s.Logic();
        // The mouse hit and the keyboard are cleared after each step, so a click or key counts for
        // one step only.
        Game->Mouse.ClearMouseHit();
        FlushKeyboard();
    }
    void Press(TScreen& s, int key) {
        // Raises the hit count for the key that this one Step reads.
        KeyHitCounts[static_cast<size_t>(key)]++;
        Step(s);
    }
    void ClickAt(TScreen& s, float x, float y) {
        Game->Mouse.MoveTo(static_cast<int>(x), static_cast<int>(y));
        // Holds button 1 and recomputes the totals, so the next Logic sees a new press.
        Game->Mouse.h1 = 1;
        Game->Mouse.CalcButtonTotals();
        Step(s);
    }
    void ClickBox(const std::shared_ptr<TCheckBox>& box) {
        // Clicks the centre of the box.
        ClickAt(options, box->x + box->GetWidth() / 2.0f, box->y + box->GetHeight() / 2.0f);
    }

    ProbeScreen title{"title"};
    TOptionsScreen options;
    TInstructionsScreen instructions;
};

TEST_F(OptionsScreenTest, TheBorderlessBoxDoesNothingInFullScreen) {
    // In full screen, a click on the borderless box changes neither the setting nor the box.
    Game->FullScreen = 1;
    Game->BorderlessWindow = 0;
    Open(options);
    ClickBox(options.BorderlessCheckBox);
    EXPECT_EQ(Game->BorderlessWindow, 0);
    EXPECT_EQ(options.BorderlessCheckBox->state, 0);
}

TEST_F(OptionsScreenTest, TheSoundSamplePlaysOnceWhileItIsStillPlaying) {
    Open(options);
    auto& slider = *options.SoundSlider;
    // Presses at 30% of the slider to start the sample; the second press at 60% must reuse the
    // same playing channel.
    ClickAt(options, slider.x + slider.w * 0.3f, slider.y + slider.h / 2.0f);
    ASSERT_TRUE(options.ChannelClick);
    auto first = options.ChannelClick;
    ASSERT_TRUE(first->Playing());
    ClickAt(options, slider.x + slider.w * 0.6f, slider.y + slider.h / 2.0f);
    EXPECT_EQ(options.ChannelClick, first) << "no second sample over the first";
    // A press at 60% of the width gives about 60, give or take 6.
    EXPECT_NEAR(Game->SoundVolume, 60, 6);
}

TEST_F(OptionsScreenTest, TheTipsBoxSwitchesTheTipsOffAndOn) {
    SaveData->showTips = 1;
    Open(options);
    ClickBox(options.TipsCheckBox);
    EXPECT_EQ(SaveData->showTips, 0);
    ClickBox(options.TipsCheckBox);
    EXPECT_EQ(SaveData->showTips, 1) << "and on again";
}

// Each choice is on disk as it is made, before the options are left: the tips and the plain
// cards in the profile, a volume in the settings once its slider is let go.
TEST_F(OptionsScreenTest, EachChoiceIsKeptOnDiskAsItIsMade) {
    UsePlayerOnDisk("Tess");
    // The settings file is placed in the test folder, where it is read back below as rosewick.ini.
    Game->Ini.FileName = dir.File("rosewick");
    SaveData->showTips = 1;
    SaveData->plainCards = 0;
    Open(options);
    ClickBox(options.TipsCheckBox);
    ClickBox(options.PlainCardsCheckBox);
    ReloadPlayerFromDisk();
    EXPECT_EQ(SaveData->showTips, 0);
    EXPECT_EQ(SaveData->plainCards, 1);

    auto& slider = *options.MusicSlider;
    ClickAt(options, slider.x + slider.w * 0.25f, slider.y + slider.h / 2.0f);
    // Releasing button 1 and stepping is what writes the volume to the settings.
    Game->Mouse.h1 = 0;
    Game->Mouse.CalcButtonTotals();
    Step(options);  // let go
    const int volume = Game->MusicVolume;
    // Looks for the whole "MUSIC VOLUME=" line with the value the slider left.
    EXPECT_NE(testsupport::ReadFile(dir.Path() / "rosewick.ini")
                  .find("\nMUSIC VOLUME=" + std::to_string(volume) + "\n"),
              std::string::npos);
}

TEST_F(OptionsScreenTest, LeavingWithPlainCardsChangedRedrawsTheHandsCards) {
    // The faces, decorated and plain, as the loader keeps them.
    for (int v = 1; v <= 13; ++v)
        for (char suit : {'h', 'd', 's', 'c'}) {
            std::string n = std::to_string(v) + suit;
            ImageBank.Load("Cards/" + n);
            // The plain face is loaded under the card name plus "p": for 5 of hearts,
            // "Cards/plain/5h" is loaded as "5hp".
            ImageBank.Load("Cards/plain/" + n, n + "p");
        }
    UseOpenLayout(5, 2);
    ASSERT_NO_FATAL_FAILURE(StartHand(5, 2));
    auto card = Tableau().front();
    auto before = card->image;
    ASSERT_TRUE(before);
    // The options return to the play screen, so Escape leads back to the running hand.
    Screens().Put(ScreenId::Play, *screen);
    options.ReturnTo(ScreenId::Play);
    Open(options);
    ClickBox(options.PlainCardsCheckBox);
    ASSERT_EQ(SaveData->plainCards, 1);
    Press(options, platform::keys::ESCAPE);
    EXPECT_EQ(Game->DestinationTScreen, screen.get()) << "back to the hand";
    // Leaving with the box changed swaps the card's image pointer.
    EXPECT_NE(card->image, before) << "the card shows its plain face";
}

TEST_F(OptionsScreenTest, TheInstructionsStopAtTheFirstAndTheLastPage) {
    Open(instructions);
    EXPECT_EQ(instructions.currentPage, 1);
    Press(instructions, platform::keys::PAGEUP);
    EXPECT_EQ(instructions.currentPage, 1);
    // Twelve presses go past the last page, to show that paging stops there.
    for (int i = 0; i < 12; ++i) Press(instructions, platform::keys::PAGEDOWN);
    EXPECT_EQ(instructions.currentPage, TInstructionsScreen::MAX_PAGES);
    EXPECT_TRUE(instructions.pageImage) << "page 9 has its picture";
    // The last page is 9: its text is "Instructions 9", and LEFT then goes to 8.
    EXPECT_EQ(instructions.pageText, GameText.FindString("Instructions 9"));
    Press(instructions, platform::keys::LEFT);
    EXPECT_EQ(instructions.currentPage, 8);
    Press(instructions, platform::keys::ESCAPE);
    EXPECT_EQ(Game->DestinationTScreen, &title);
}

}  // namespace
