/*
 * Runs the game loader's whole sequence over the shipped data and checks what it leaves behind.
 * One test swaps each loading hook for a recorder to check the call order, the step count against
 * the bar and where the loading screen places things. The others let the real hooks run and check
 * several results: the particle generators, the fonts, the default continue button, the wait for a
 * click before the fade to the title, and that every effect finds its pictures and sounds. Each
 * test starts with the title id bound to a probe screen, which becomes the loading screen's
 * destination.
 */
#include "framework/AssetBanks.h"
#include "framework/TGameText.h"
#include "framework/TImageBank.h"
#include "framework/TLoadingScreen.h"
#include "framework/TSoundBank.h"
#include "platform/AudioDevice.h"
#include "screens/frontdoor/TClickToContinue.h"
#include "screens/frontdoor/TGameLoader.h"
#include "tests/screens/ShippedDataFixture.h"
#include "toolkit/GameEffects.h"
#include "toolkit/GameFonts.h"
#include "toolkit/TGeneratorBank.h"
#include "toolkit/TParticleList.h"
#include "toolkit/ToolkitSound.h"

namespace {

// A widget that takes no input and draws nothing, returned by the button hook so the test can
// check that the loading screen keeps that very object.
struct FakeButton : TWidget {
    int Manage(int, int) override { return 0; }
    void Draw(int, int) override {}
};

}  // namespace

// The whole loading sequence over the generated data folder, on the dummy display.
class GameLoaderTest : public ShippedDataTest {
protected:
    void SetUp() override {
        ShippedDataTest::SetUp();
        // The loading screen's destination is looked up under the title id, so a probe is
        // registered there.
        Screens().Put(ScreenId::Title, title);
    }
    void TearDown() override { ShippedDataTest::TearDown(); }

    TGameLoader loader;
    ProbeScreen title{"title"};
};

TEST_F(GameLoaderTest, LoadsEveryListInOrderAndFillsTheBarExactly) {
    std::vector<std::string> calls;
    std::string caption;
    auto button = std::make_shared<FakeButton>();
    // Each hook records its name, so the order they are called in can be compared afterwards.
    loader.RunSplashSequence = [&] { calls.push_back("splash"); };
    loader.LoadStoryTexts = [&] {
        // Checked inside the hook: the game text must already be loaded when the story texts load.
        EXPECT_FALSE(GameText.FindString("Click Text").empty()) << "the game text comes first";
        calls.push_back("story");
    };
    loader.LoadParticleList = [&](const std::vector<std::string>& names) {
        EXPECT_TRUE(ImageBank.Contains("sparklegold")) << "their pictures are loaded by then";
        calls.push_back("particles " + std::to_string(names.size()));
    };
    loader.LoadFonts = [&](const std::vector<std::string>& names) {
        calls.push_back("fonts " + std::to_string(names.size()));
    };
    loader.TitleScreenLoad = [&] { calls.push_back("title"); };
    loader.MakeClickToContinueButton = [&](auto up, auto over, auto down, auto click, auto mo,
                                           const std::string& text) -> std::shared_ptr<TWidget> {
        // All five pointers handed to the hook are non-null, and the first is 340 wide.
        EXPECT_TRUE(up && over && down && click && mo);
        EXPECT_EQ(up->w, 340);
        caption = text;
        calls.push_back("button");
        return button;
    };

    loader.Run();

    // Nine particle names and eight font names are passed, and the button comes last, after the
    // title screen loads.
    EXPECT_EQ(calls, (std::vector<std::string>{"splash", "story", "particles 9", "fonts 8", "title",
                                               "button"}));
    auto& loading = *Game->LoadingScreen;
    EXPECT_EQ(loader.StepsTaken(), TGameLoader::LOADING_STEPS);
    // The bar ends on step 247, the same count as the steps taken, so it ends exactly full.
    EXPECT_EQ(loading.LoadingBar->CurrentStep, 247);
    EXPECT_EQ(loading.Finished, 1);
    EXPECT_EQ(loading.ClickHereButton, button);
    EXPECT_EQ(caption, GameText.FindString("Click Text"));

    // Where everything sits.
    EXPECT_EQ(loading.LoadingBar->Mode, 1);
    EXPECT_EQ(loading.LoadingBar->DrawEmptyUnderFinal, 1);
    // x is 262, half of 1024 less 500, and y is 712, 56 short of 768.
    EXPECT_EQ(loading.LoadingBar->x, (1024 - 500) / 2);
    EXPECT_EQ(loading.LoadingBar->y, 768 - 56);
    EXPECT_EQ(loading.LoadingX, 512);
    EXPECT_EQ(loading.LoadingY, 674);
    EXPECT_EQ(Game->CurrentTScreen, &loading);
    EXPECT_EQ(loading.Destination, &title);
    EXPECT_EQ(Game->IgnoreEscapeKey, 1) << "Escape continues like a click";
    EXPECT_EQ(Game->MusicName, "title.ogg");
    EXPECT_EQ(Game->MusicLooped, 1);

    // The banks.
    EXPECT_EQ(ImageBank.Count(), 242u);
    EXPECT_EQ(SoundBank.Count(), 51u);
    for (const char* key : {"crow", "creak", "wind", "lightning", "SlideDown", "hohoho"})
        EXPECT_TRUE(SoundBank.Find(key))
            << key << ": the title, the map and the hint scroll play it";
    for (const char* key : {"1H", "13c", "7dP", "W13", "REGAL CARD9", "StoryItem10",
                            "storyitem10large", "Shop Item Mouse Over", "ArrowUp", "pointer",
                            "GoalsDialog", "ClickToContinueDown", "paused"})
        EXPECT_TRUE(ImageBank.Contains(key)) << key;
    EXPECT_EQ(ImageBank.Find("burningcard")->Frames(), 40);
    EXPECT_EQ(ImageBank.Find("ribbons")->Frames(), 3);
    EXPECT_EQ(ImageBank.Find("coin")->w, 27);
    EXPECT_EQ(ImageBank.Find("pointer")->midhandled, 0);
    EXPECT_EQ(ImageBank.Find("1h")->midhandled, 1);
    EXPECT_FLOAT_EQ(ImageBank.Find("BellaGUIwithFan")->image->HandleX(), -130.0f);
    EXPECT_FLOAT_EQ(SoundBank.Find("flip")->pitch, 1.1f);
    EXPECT_FLOAT_EQ(SoundBank.Find("SlideOut")->pitch, 1.25f);
    EXPECT_FLOAT_EQ(SoundBank.Find("land")->pitch, 1.0f);
    EXPECT_TRUE(SoundBank.Contains("buttonclick"));
    EXPECT_EQ(PointerSparkleImage, ImageBank.Find("clausparkle"));
    ASSERT_NE(Game->LeftBorderImage, nullptr);
    EXPECT_EQ(Game->LeftBorderImage->Width(), 256);
    EXPECT_NE(Game->RightBorderImage, nullptr);
    EXPECT_NE(Game->SpritePaused, nullptr);
    EXPECT_EQ(Game->Mouse.Active, 1);
}

TEST_F(GameLoaderTest, OnItsOwnItLoadsTheParticleListAndTheFontsAndTakesEveryStep) {
    // Stdout is captured to check that neither the particle list nor the fonts print a Loading
    // line.
    testing::internal::CaptureStdout();
    loader.Run();
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.find("Loading: particle list"), std::string::npos) << "the list is built";
    EXPECT_EQ(out.find("Loading: fonts"), std::string::npos) << "the fonts exist";

    // Every generator is in the list, and each makes a particle of its own picture that
    // moves and ends by itself.
    EXPECT_EQ(GeneratorBank.Count(), 9);
    const std::vector<std::pair<std::string, std::string>> pictures = {
        {"ClauSparkle", "clausparkle"},
        {"Sparkle", "sparkle"},
        {"sparklegold", "sparklegold"},
        {"GoldDust", "golddust"},
        {"MagicHighlight", "magichighlight"},
        {"WhiteDust", "whitedust"},
        {"RedBall", "redball"},
        {"particlering", "particlering"},
        {"Coin", "coin"}};
    for (const auto& [name, picture] : pictures) {
        SCOPED_TRACE(name);
        TParticleList list;
        // Each generator places a particle at 500, 400 in a fresh list.
        auto p = GeneratorBank.Make(name, list, 500, 400);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->image, ImageBank.Find(picture));
        int ticks = 0;
        // At most 1000 ticks, which the message below puts at 5 seconds; more than 20 ticks shows
        // that the particle lives a while before it ends.
        while (!list.Empty() && ticks < 1000) {
            list.Manage();
            ++ticks;
        }
        EXPECT_GT(ticks, 20);
        EXPECT_TRUE(list.Empty()) << "still there after 5 s";
    }

    EXPECT_NE(FindGameFont("storyfont"), nullptr);
    EXPECT_EQ(loader.StepsTaken(), 247);
    EXPECT_EQ(Game->LoadingScreen->Finished, 1);
    // Without a button hook, the loader makes a real TClickToContinue, found here by a dynamic
    // cast.
    auto button = std::dynamic_pointer_cast<TClickToContinue>(Game->LoadingScreen->ClickHereButton);
    ASSERT_NE(button, nullptr) << "the stand-in button waits for the player";
    EXPECT_FALSE(button->CaptionLines().empty());
    EXPECT_TRUE(button->UsesGameFont()) << "the caption is drawn in the Button font";
}

TEST_F(GameLoaderTest, TheLoadingScreenWaitsForAClickThenFadesToTheTitle) {
    loader.Run();
    Game->SuspendedEvent = 0;
    // Fifty ticks with no input must start no fade.
    for (int i = 0; i < 50; ++i) Game->LogicWrapper();
    EXPECT_FALSE(Game->Fading()) << "waits for the player";
    // A click injected through the event source, then up to 200 ticks for the fade to reach the
    // title screen.
    TEventSource::InjectClick(512, 725);
    for (int i = 0; i < 200 && Game->CurrentTScreen != &title; ++i) Game->LogicWrapper();
    EXPECT_EQ(Game->CurrentTScreen, &title);
}

TEST_F(GameLoaderTest, EveryEffectFindsItsPicturesAndSoundsOnceLoaded) {
    loader.Run();
    std::vector<std::string> played;
    // Every sound an effect asks for is recorded by name instead of played.
    ToolkitSoundPlayer = [&](const std::string& n, float) { played.push_back(n); };
    TParticleList list;
    // A missing picture is fatal, so getting through these is the check for the images.
    EffectBurningCard(list, 500, 400, 10);
    EffectEndOfCombo(list, 500, 400);
    EffectFiveTimesMultiplier(list, 500, 400);
    EffectCupid(list, 500, 400);
    EffectLightning(list, 500, 400);
    EffectKeyPickedUp(list, 500, 400);
    EffectLockUnlocked(list, 500, 400, 3);
    EffectLockCountersReduced(list, 500, 400);
    EffectRegalCard(list, 500, 400);
    EffectBow(list, 500, 400);
    EffectPowerupCharged(list, 500, 400);
    EffectGoalComplete(list, 500, 400);
    // Star counts 0 to 3 are each run.
    for (int stars = 0; stars <= 3; ++stars) EffectHandEndStars(list, stars, 500, 400);
    EffectHandStart();
    EffectStake(list, 500, 400);
    // Restored to null before the list is killed, so nothing after this test records into the
    // local vector.
    ToolkitSoundPlayer = nullptr;
    list.Kill();
    // Nine sounds across all the effects, each of which must be in the sound bank.
    EXPECT_EQ(played.size(), 9u);
    for (const auto& name : played) EXPECT_TRUE(SoundBank.Contains(name)) << name;
}
