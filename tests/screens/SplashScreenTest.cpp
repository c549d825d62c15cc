// The start-up splashes, run on a stepped clock: seconds of fading take milliseconds.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "framework/Globals.h"
#include "framework/TEventSource.h"
#include "framework/TFatalExit.h"
#include "platform/Keys.h"
#include "platform/Pixmap.h"
#include "screens/frontdoor/TSplashScreen.h"
#include "tests/screens/ShippedDataFixture.h"

namespace fs = std::filesystem;

// Tests of the start-up splashes; each test can replace the data folder with small pictures of its
// own and act at chosen times through onTick.
class SplashScreenTest : public ShippedDataTest {
protected:
    // Each clock read advances 50 ms, so a 4000 ms splash takes about 80 reads.
    static constexpr int64_t STEP_MS = 50;

    void SetUp() override {
        ShippedDataTest::SetUp();
        // Kept before UseOwnData repoints DataPrefix, so OwnMaker can still copy the shipped
        // sound.
        shipped = Game->DataPrefix;
        // Flips without waiting: the dummy display would pace them to 60 a second.
        savedFlipSync = FlipSync;
        FlipSync = 0;
        // Each reading of the clock moves it on a step; the test may act at given times.
        Game->FixedRateLogic.Now = [this] {
            now += STEP_MS;
            // onTick receives the time since Run's start; the third read after the start, for
            // example, passes 150.
            if (onTick) onTick(now - start);
            return now;
        };
    }

    void TearDown() override {
        FlipSync = savedFlipSync;
        ShippedDataTest::TearDown();
    }

    // Runs what from a fresh start of the clock; returns its "Splash: " lines.
    std::vector<std::string> Run(const std::function<void()>& what) {
        // Elapsed then measures only this run, whatever earlier runs did to the clock.
        start = now;
        testing::internal::CaptureStdout();
        what();
        std::string out = testing::internal::GetCapturedStdout();
        std::vector<std::string> lines;
        size_t at = 0;
        // If the last line has no newline, end is npos, substr takes the rest, and the next find
        // from npos ends the loop.
        while ((at = out.find("Splash: ", at)) != std::string::npos) {
            size_t end = out.find('\n', at);
            lines.push_back(out.substr(at, end - at));
            at = end;
        }
        return lines;
    }
    static std::vector<std::string> Shown(const std::vector<std::string>& lines) {
        std::vector<std::string> shown;
        for (const auto& line : lines)
            if (line.rfind("Splash: shown ", 0) == 0) shown.push_back(line.substr(14));
        return shown;
    }
    int64_t Elapsed() const { return now - start; }

    // A data folder of our own in the temp folder, with small pictures: the dummy display
    // draws a full-screen background slowly.
    void UseOwnData() {
        // The folder is removed first so that files from an earlier case cannot be found.
        fs::remove_all(dir.Path() / "data");
        // The trailing slash lets relative names such as "data/quellborne.png" be appended
        // directly.
        Game->DataPrefix = dir.Path().string() + "/";
        fs::create_directories(dir.Path() / "data");
    }
    void OwnMaker(bool background) {
        UseOwnData();
        // A 60 by 30 logo and, when asked for, a 128 by 96 background; the sound is copied from
        // the shipped data.
        Picture("data/quellborne.png", 60, 30);
        if (background) Picture("data/splashbg.jpg", 128, 96);
        fs::copy_file(shipped + "data/splashsound.wav", dir.Path() / "data/splashsound.wav");
    }
    void Picture(const std::string& relative, int w = 32, int h = 16) {
        fs::create_directories((dir.Path() / relative).parent_path());
        platform::Pixmap pixmap(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                uint8_t* p = pixmap.At(x, y);
                // Every pixel gets the same opaque colour, since only the file's presence and size
                // matter.
                p[0] = 200, p[1] = 160, p[2] = 90, p[3] = 255;
            }
        std::string error;
        // A failed save fails the test with the writer's message; callers wrap Picture in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(pixmap.SavePng((dir.Path() / relative).string(), 1, false, error)) << error;
    }

    std::string shipped;
    int savedFlipSync = 0;
    int64_t start = 0;
    // Left empty unless a test sets it, and reset after each run so it cannot outlive the splash
    // it samples.
    std::function<void(int64_t)> onTick;
};

TEST_F(SplashScreenTest, TheShippedMakerSplashHasItsLogoSoundAndBackground) {
    TSplashScreen splash;
    ASSERT_EQ(splash.InitMaker(), 1);
    ASSERT_NE(splash.Image, nullptr);
    // The shipped logo is 600 pixels wide.
    EXPECT_EQ(splash.Image->Width(), 600);
    EXPECT_NE(splash.background, nullptr);
    EXPECT_TRUE(splash.Sound && splash.Sample);
}

TEST_F(SplashScreenTest, TheMakerFadesItsLogoAndSoundInOverItsBackgroundWhenThereIsOne) {
    struct Case {
        bool background;
        const char* shown;
    };
    for (const Case c : {Case{true, "Splash: shown data/quellborne.png over data/splashbg.jpg"},
                         Case{false, "Splash: shown data/quellborne.png"}}) {
        SCOPED_TRACE(c.shown);
        ASSERT_NO_FATAL_FAILURE(OwnMaker(c.background));
        // A volume of 80 gives a channel volume of 0.8 while the logo is held.
        Game->SoundVolume = 80;
        TSplashScreen splash;
        ASSERT_EQ(splash.InitMaker(), 1);
        EXPECT_EQ(splash.background != nullptr, c.background);
        // Without a background, every background speed and the background fade time are 0.
        EXPECT_FLOAT_EQ(splash.BackgroundXSpeed, c.background ? 20 : 0);
        EXPECT_FLOAT_EQ(splash.BackgroundYSpeed, c.background ? 10 : 0);
        EXPECT_FLOAT_EQ(splash.BackgroundZoomSpeed, c.background ? 0.02f : 0);
        EXPECT_FLOAT_EQ(splash.BackgroundFadeTime, c.background ? 250 : 0);
        ASSERT_TRUE(splash.Sound && splash.Sample);

        std::vector<float> volumes;
        onTick = [&](int64_t) {
            // Samples the channel's volume on each clock read, recording -1 while there is no
            // channel.
            volumes.push_back(splash.Channel ? splash.Channel->Volume() : -1);
        };
        int result = 0;
        auto lines = Run([&] { result = splash.DoSplash(); });
        onTick = nullptr;

        EXPECT_EQ(result, 1);
        // 1750 in, 750 held, 1500 out.
        EXPECT_GE(Elapsed(), 4000);
        EXPECT_LT(Elapsed(), 4000 + 10 * STEP_MS);
        // At 50 ms per read, 4000 ms gives roughly 80 samples, so more than 40 shows the sound was
        // followed throughout.
        ASSERT_GT(volumes.size(), 40u);
        EXPECT_NEAR(volumes[1], 0.0f, 0.05f) << "the sound starts silent";
        // The middle sample falls near 2000 ms, inside the 750 ms hold that follows the 1750 ms
        // fade-in.
        EXPECT_FLOAT_EQ(volumes[volumes.size() / 2], 0.8f) << "at full while the logo is held";
        EXPECT_NEAR(volumes.back(), 0.0f, 0.05f) << "and fades out with it";
        EXPECT_EQ(splash.Image, nullptr) << "cleaned up";
        EXPECT_EQ(splash.Channel, nullptr);
        EXPECT_EQ(lines, (std::vector<std::string>{c.shown, "Splash: full data/quellborne.png",
                                                   "Splash: ended data/quellborne.png"}));
    }
}

TEST_F(SplashScreenTest, AClickOrAKeyCutsTheSplashShortInAnyPhase) {
    struct Case {
        const char* what;
        int64_t at;  // ms after the start
        std::function<void()> input;
        bool reachedFull;
    };
    const Case cases[] = {
        {"a click while fading in", 1000, [] { TEventSource::InjectClick(300, 300); }, false},
        {"Escape while held", 2000, [] { TEventSource::InjectKey(platform::keys::ESCAPE); }, true},
        {"Enter while fading out", 3000, [] { TEventSource::InjectKey(platform::keys::ENTER); },
         true},
        {"Space while fading out", 3900, [] { TEventSource::InjectKey(platform::keys::SPACE); },
         true},
    };
    ASSERT_NO_FATAL_FAILURE(OwnMaker(true));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TSplashScreen splash;
        ASSERT_EQ(splash.InitMaker(), 1);
        bool given = false;
        onTick = [&](int64_t t) {
            // The input is given only once, on the first tick at or after the case's time.
            if (!given && t >= c.at) c.input(), given = true;
        };
        int result = 0;
        auto lines = Run([&] { result = splash.DoSplash(); });
        onTick = nullptr;
        // Cleared so that an input the splash did not consume cannot reach the next case.
        TEventSource::ClearInjected();

        // A cut-short splash returns -1 instead of 1.
        EXPECT_EQ(result, -1);
        // Within four steps, 200 ms, of the input, the splash has stopped.
        EXPECT_LT(Elapsed(), c.at + 4 * STEP_MS) << "it stopped at once";
        EXPECT_EQ(splash.Image, nullptr);
        EXPECT_EQ(splash.background, nullptr);
        EXPECT_EQ(splash.Channel, nullptr) << "the sound stops with it";
        EXPECT_EQ(UseSystemInput, 0);
        // The click at 1000 ms falls inside the 1750 ms fade-in, before the "full" line, so only
        // two lines appear; the other cases come after it and give three.
        ASSERT_EQ(lines.size(), c.reachedFull ? 3u : 2u);
        EXPECT_EQ(lines.back(), "Splash: cut short data/quellborne.png");
    }
}

TEST_F(SplashScreenTest, ThePartnerLogoIsShownWhenPresentAndOtherwiseAsTheCallerSays) {
    struct Case {
        std::vector<std::string> files;
        int number, skipWhenAbsent, result;
        const char* shown;  // nothing shown when empty
    };
    // Fields are the files present, the logo number, whether to skip when no logo is found, the
    // expected result and the expected shown line.
    const Case cases[] = {
        {{}, 0, 1, 0, ""},
        {{}, 0, 0, 1, "a blank screen"},
        {{"data/portallogo2.jpg"}, 2, 1, 1, "data/portallogo2.jpg"},
        {{"data/portallogo.png", "data/portallogo.jpg"}, 0, 1, 1, "data/portallogo.png"},
        {{"data/portallogo2.png"}, 0, 1, 0, ""},
    };
    int i = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(++i);
        UseOwnData();
        for (const auto& f : c.files) ASSERT_NO_FATAL_FAILURE(Picture(f));
        int result = 0;
        auto lines = Run([&] {
            // The three 1000 ms times add up to the 3000 ms that the shown cases must take.
            result = TSplashScreen::PartnerSplash(c.number, c.skipWhenAbsent, 1000, 1000, 1000);
        });
        EXPECT_EQ(result, c.result);
        if (c.result == 0) {
            EXPECT_TRUE(lines.empty());
            // A skipped logo reads no time from the clock.
            EXPECT_EQ(Elapsed(), 0);
        } else {
            EXPECT_EQ(Shown(lines), std::vector<std::string>{c.shown});
            EXPECT_GE(Elapsed(), 3000) << "its own times";
            EXPECT_LT(Elapsed(), 3000 + 10 * STEP_MS);
        }
    }
}

TEST_F(SplashScreenTest, FolderSplashesRunInNumberOrderUpToTheFirstGap) {
    struct Case {
        std::vector<std::string> files;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {{"splash1.png", "splash3.png"}, {"splash1.png"}},
        {{"splash2.png", "splash3.png"}, {}},
        {{".dat", "readme.txt", "splash2.jpg", "Splash2.png", "splash1.jpg", "splash10.png"},
         {"splash1.jpg", "Splash2.png"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.files.front());
        UseOwnData();
        fs::create_directories(dir.Path() / "data/splashes");
        for (const auto& f : c.files) ASSERT_NO_FATAL_FAILURE(Picture("data/splashes/" + f));
        int count = -1;
        auto lines = Run([&] { count = TSplashScreen::FolderSplashes("splashes"); });
        // The returned count is the number of splashes shown.
        EXPECT_EQ(count, static_cast<int>(c.shown.size()));
        std::vector<std::string> expected;
        for (const auto& f : c.shown) expected.push_back("data/splashes/" + f);
        EXPECT_EQ(Shown(lines), expected);
    }
}

TEST_F(SplashScreenTest, AFolderThatCannotBeReadIsFatal) {
    UseOwnData();
    // A plain file stands where the folder is expected, the second way the read can fail.
    testsupport::WriteFile(dir.Path() / "data/notafolder", "splash1.png");
    for (const std::string folder : {"nowhere", "notafolder"}) {
        SCOPED_TRACE(folder);
        TEventSource::InjectKey(platform::keys::SPACE);  // closes the message panel
        const std::string message =
            "Failed to read splash folder '" + dir.Path().string() + "/data/" + folder + "'";
        try {
            TSplashScreen::FolderSplashes(folder);
            ADD_FAILURE() << "no fatal message";
        } catch (const TFatalExit& e) {
            // The fatal message names the full path of the folder that could not be read.
            EXPECT_EQ(std::string(e.what()), message);
        }
        // The same message is also written to ErrorLog.txt in the data folder.
        EXPECT_NE(testsupport::ReadFile(dir.Path() / "ErrorLog.txt").find(message),
                  std::string::npos);
        TEventSource::ClearInjected();
    }
}

TEST_F(SplashScreenTest, TheStartUpShowsTheMakerThenTheSplashFolderOnlyWhenItIsThere) {
    struct Case {
        bool folder;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {false, {"data/quellborne.png"}},
        {true, {"data/quellborne.png", "data/splashes/splash1.png"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        ASSERT_NO_FATAL_FAILURE(OwnMaker(false));
        if (c.folder) {
            ASSERT_NO_FATAL_FAILURE(Picture("data/splashes/splash1.png"));
        }
        // The partner logo is absent from the folder, so only the maker's logo and any folder
        // splashes appear.
        auto lines = Run([] { TSplashScreen::StartupSequence(); });
        EXPECT_EQ(Shown(lines), c.shown) << "and no partner logo, which the game does not ship";
    }
}
