/*
 * Runs the intro screen over the shipped data, with a probe screen registered in the map's place.
 * It checks the ways out to the map, the timing of the card burn and the fit of the shipped
 * subtitles. The fixture records the name of every sound played, loads the game fonts and the
 * burning-card animation, and then starts the intro with its opening fade finished. Tests speak in
 * milliseconds and turn them into frame counts through Ticks.
 */
#include <string>
#include <vector>

#include "framework/TEventSource.h"
#include "framework/TImageBank.h"
#include "platform/Keys.h"
#include "screens/frontdoor/TIntroScreen.h"
#include "tests/screens/ShippedDataFixture.h"
#include "toolkit/GameFonts.h"
#include "toolkit/TBitmapFont.h"
#include "toolkit/ToolkitSound.h"

namespace {

// The intro over the generated data folder, leading to a probe in the map's place.
class IntroScreenTest : public ShippedDataTest {
protected:
    void SetUp() override {
        ShippedDataTest::SetUp();
        // Only the sound names are kept, so a test can compare the whole list of sounds played
        // against an expected one.
        ToolkitSoundPlayer = [this](const std::string& n, float) { sounds.push_back(n); };
        LoadGameFonts();
        ImageBank.LoadAnim("Particles/BurningCard", 200, 350, 0, 40);
        Screens().Put(ScreenId::Map, map);
        intro.PreStart();
        // Finishing the fade at once means the ticks counted below start with the intro fully
        // shown.
        Game->GameFade.Finish();
    }
    void TearDown() override {
        intro.Kill();
        ToolkitSoundPlayer = nullptr;
        ShippedDataTest::TearDown();
    }
    void Run(int ticks) {
        for (int i = 0; i < ticks; ++i) Game->LogicWrapper();
    }
    // Ticks until the screen change to the probe; false when it never comes.
    bool RunToMap(int limit) {
        for (int i = 0; i < limit && Game->CurrentTScreen != &map; ++i) Game->LogicWrapper();
        return Game->CurrentTScreen == &map;
    }
    int Ticks(int ms) const {
        // CalcAnimLength turns a length in milliseconds into a number of frames.
        return static_cast<int>(Game->CalcAnimLength(static_cast<float>(ms)));
    }

    TIntroScreen intro;
    ProbeScreen map{"map"};
    std::vector<std::string> sounds;
};

}  // namespace

TEST_F(IntroScreenTest, ThePlayerSkipsToTheMapWithAClickEnterOrSpace) {
    struct Case {
        const char* what;
        int key;  // 0 = a click
    } cases[] = {{"click", 0}, {"Enter", platform::keys::ENTER}, {"Space", platform::keys::SPACE}};
    for (const Case& c : cases) {
        // After an earlier case has left for the map, the intro is started again, so every case
        // begins on the intro itself.
        if (Game->CurrentTScreen != &intro) {
            intro.PreStart();
            Game->GameFade.Finish();
        }
        sounds.clear();
        // Three seconds in, the skip lands in the middle of the animation rather than at its
        // start.
        Run(Ticks(3000));
        ASSERT_EQ(Game->CurrentTScreen, &intro) << c.what;
        if (c.key)
            TEventSource::InjectKey(c.key);
        else
            TEventSource::InjectClick(500, 400);
        Run(2);
        EXPECT_EQ(Game->DestinationTScreen, &map) << c.what;
        // A skip plays exactly one sound, the button click, and nothing else.
        EXPECT_EQ(sounds, std::vector<std::string>{"Buttonclick"}) << c.what;
        EXPECT_TRUE(RunToMap(Ticks(1000))) << c.what;
    }
}

TEST_F(IntroScreenTest, TheEndOfTheAnimationLeadsToTheMap) {
    EXPECT_EQ(TIntroScreen::TotalMs(), 77500);
    // Ten frames short of 77500 ms the last phase is running and nothing is fading yet; the map
    // must follow within one more second, with no sound played on the way.
    Run(Ticks(TIntroScreen::TotalMs()) - 10);
    EXPECT_EQ(intro.Phase(), TIntroScreen::PHASE_FADE_LOGO);
    EXPECT_FALSE(Game->Fading());
    EXPECT_TRUE(RunToMap(Ticks(1000)));
    EXPECT_TRUE(sounds.empty());
}

TEST_F(IntroScreenTest, TheCardBurnsThreeQuartersOfASecondIntoScene15) {
    while (intro.Phase() < TIntroScreen::PHASE_FADE_OUT_SUNSET) Run(1);
    EXPECT_EQ(intro.burnStarted, 0);
    Run(Ticks(TIntroScreen::BURN_DELAY_MS) - 1);
    EXPECT_EQ(intro.burnStarted, 0);
    Run(1);
    EXPECT_EQ(intro.burnStarted, 1);
    EXPECT_EQ(intro.Phase(), TIntroScreen::PHASE_FADE_OUT_SUNSET);
    EXPECT_EQ(intro.particles.Count(), 1);
    EXPECT_FLOAT_EQ(intro.burnCounterMax, Game->CalcAnimLength(TIntroScreen::BURN_MS));
}

TEST_F(IntroScreenTest, TheShippedSubtitlesFitTheIntroAndTheScreen) {
    ASSERT_TRUE(intro.subtitles);
    const TSubtitles& subs = *intro.subtitles;
    // The checks require ten subtitle entries, all ending before the intro does. Each entry may
    // have at most three text lines, and each line may be no wider than SUBTITLE_WIDTH in the
    // subtitle font.
    EXPECT_EQ(subs._linesCount, 10);
    EXPECT_LE(subs.EndTime(), Ticks(TIntroScreen::TotalMs()));
    for (const TSubtitle& s : subs._lines) {
        EXPECT_LE(s.textArray.size(), 3u) << s.textArray.front();
        for (const std::string& line : s.textArray)
            EXPECT_LE(subs._font->StringWidth(line), TIntroScreen::SUBTITLE_WIDTH) << line;
    }
}
