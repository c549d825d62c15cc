// The pause panel over a hand in progress: Escape, its slide, its buttons and leaving the hand.
#include <gtest/gtest.h>

#include <string>

#include "framework/Keyboard.h"
#include "framework/TGameText.h"
#include "framework/TProfile.h"
#include "platform/Keys.h"
#include "screens/play/TInGameMenu.h"
#include "tests/screens/PlayScreenFixture.h"

namespace {

class InGameMenuTest : public PlayScreenTest {
protected:
    void SetUp() override {
        PlayScreenTest::SetUp();
        GameText.Read("gametext.txt");
        ToolkitTextLookup = [](const std::string& key) { return GameText.FindString(key); };
        Game->CurrentProfile = TProfile::Create("Tess");
        SaveData->showTips = 0;
        Screens().Put(ScreenId::Play, *screen);
        Screens().Put(ScreenId::Title, title);
        Screens().Put(ScreenId::Options, options);
        Screens().Put(ScreenId::Instructions, instructions);
        UseOpenLayout(5, 3);
        ASSERT_NO_FATAL_FAILURE(StartHand(5, 3));
    }
    void TearDown() override {
        // The lookup reads the global GameText, so it is cleared before the text is emptied.
        ToolkitTextLookup = nullptr;
        GameText.Clear();
        PlayScreenTest::TearDown();
    }
    TInGameMenu& Menu() { return *screen->InGameMenu; }
    void Press(int key) {
        // Counting one hit in KeyHitCounts and then running a frame lets that frame's logic see
        // the key once.
        KeyHitCounts[static_cast<size_t>(key)]++;
        Tick();
    }
    void AwaitStill() {
        // This allows at most 400 frames for the slide to settle; the assert then fails the test
        // instead of letting it run on with a moving menu.
        for (int i = 0; i < 400 && Menu().Sliding(); ++i) Tick();
        ASSERT_FALSE(Menu().Sliding());
    }
    void ClickMenu(const std::string& name) {
        // Buttons are found by their internal names, such as "saveandexit", "options" and "help".
        ClickButton(Menu().Buttons->FindButton(name));
        Tick();
    }

    // These probes stand for the screens the menu can lead to, so tests can compare
    // DestinationTScreen with their addresses.
    ProbeScreen title{"title"}, options{"options"}, instructions{"instructions"};
};

TEST_F(InGameMenuTest, EscapeOpensTheMenuAndASecondEscapeClosesIt) {
    Press(platform::keys::ESCAPE);
    ASSERT_TRUE(Menu().Active);
    ASSERT_NO_FATAL_FAILURE(AwaitStill());
    EXPECT_FLOAT_EQ(Menu().GetRatio(), 1);
    // The framework never sees it: nothing fades, the hand stays.
    EXPECT_EQ(Game->IgnoreEscapeKey, 1);
    Press(platform::keys::ESCAPE);
    EXPECT_TRUE(Menu().FadeOut.Active);
    for (int i = 0; i < 400 && Menu().Active; ++i) Tick();
    EXPECT_FALSE(Menu().Active);
    EXPECT_FALSE(Game->GameFade.Active);
    EXPECT_EQ(Game->DestinationTScreen, nullptr);
    EXPECT_EQ(static_cast<int>(Tableau().size()), OPEN_CARDS) << "the hand is as it was";
}

TEST_F(InGameMenuTest, HiddenHalfWayInItSlidesBackFromWhereItIs) {
    Press(platform::keys::ESCAPE);
    // After 20 frames the fade-in is partway, and the asserts pin the ratio between 0.1 and 0.99,
    // so the reversal below starts from a mid-slide position.
    for (int i = 0; i < 20; ++i) Tick();
    ASSERT_TRUE(Menu().FadeIn.Active);
    float shown = Menu().GetRatio();
    ASSERT_GT(shown, 0.1f);
    ASSERT_LT(shown, 0.99f);
    Press(platform::keys::ESCAPE);
    EXPECT_NEAR(Menu().GetRatio(), shown, 0.05f) << "no jump when it turns back";
    Tick();
    EXPECT_LT(Menu().GetRatio(), shown);
}

TEST_F(InGameMenuTest, LeavingTheHandKeepsItsPlaceAndGoesToTheTitle) {
    Press(platform::keys::ESCAPE);
    ASSERT_NO_FATAL_FAILURE(AwaitStill());
    ClickMenu("saveandexit");
    ASSERT_TRUE(Menu().QuitDialog());
    EXPECT_EQ(Menu().QuitDialog()->Slide, 3) << "the question comes up from the bottom";
    for (int i = 0; i < 200 && Menu().QuitDialog()->Transitioning; ++i) Tick();
    // Adding the letter's offset from 'A' to KEY_A gives the Y key, which answers yes to the quit
    // question.
    Press(platform::keys::KEY_A + ('Y' - 'A'));
    for (int i = 0; i < 200 && Menu().QuitDialog(); ++i) Tick();
    EXPECT_EQ(Game->DestinationTScreen, &title);
    // Level 5 and hand 3 from SetUp must survive leaving, both in the live objects and in the
    // profile's CurrentLevel.
    EXPECT_EQ(Player->Level, 5);
    EXPECT_EQ(SaveData->hand, 3);
    EXPECT_EQ(Game->CurrentProfile->CurrentLevel, 5);
}

TEST_F(InGameMenuTest, OptionsAndInstructionsReturnToTheHandAsItWas) {
    // Each pass opens the menu, goes away through one button and comes back, so both buttons are
    // checked against the same hand.
    for (const char* button : {"options", "help"}) {
        Press(platform::keys::ESCAPE);
        ASSERT_NO_FATAL_FAILURE(AwaitStill());
        ClickMenu(button);
        TScreen* opened =
            std::string(button) == "options" ? static_cast<TScreen*>(&options) : &instructions;
        EXPECT_EQ(Game->DestinationTScreen, opened) << button;
        EXPECT_EQ(screen->StopKill, 1) << "the hand is kept while away";
        // Away through the frame loop, and back again: the hand goes on where it was, the menu
        // still open over it.
        auto first = Tableau().front();
        Game->SuspendedEvent = 0;
        for (int i = 0; i < 400 && Game->CurrentTScreen != opened; ++i) Game->LogicWrapper();
        ASSERT_EQ(Game->CurrentTScreen, opened) << button;
        // The return is driven by hand with FadeTo; the loop waits until the play screen is
        // current and no fade is running, capped at 400 frames.
        Game->FadeTo(screen.get());
        for (int i = 0; i < 400 && (Game->CurrentTScreen != screen.get() || Game->Fading()); ++i)
            Game->LogicWrapper();
        ASSERT_EQ(Game->CurrentTScreen, screen.get()) << button;
        EXPECT_EQ(screen->StopKill, 0);
        // The same front card pointer shows the tableau was kept, not dealt again, while the other
        // screen was up.
        EXPECT_EQ(Tableau().front(), first) << button;
        EXPECT_FALSE(screen->IntroRunning()) << button;
        Press(platform::keys::ESCAPE);
        for (int i = 0; i < 400 && Menu().Active; ++i) Tick();
        ASSERT_FALSE(Menu().Active);
    }
}

}  // namespace
