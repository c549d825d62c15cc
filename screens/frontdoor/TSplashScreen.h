#pragma once

#include <memory>
#include <string>

#include "framework/TFade.h"
#include "platform/Channel.h"
#include "platform/Image.h"
#include "platform/Sample.h"

// One start-up splash: a picture (and a sound) fading in, held, fading out over the clear
// colour, with an optional drifting background. It runs its own drawing loop before the
// frame loop exists; its time comes from the fixed-rate clock's millisecond source.
class TSplashScreen {
public:
    // Data files, relative to the data prefix.
    static constexpr const char* MAKER_IMAGE = "data/quellborne.png";
    static constexpr const char* MAKER_SOUND = "data/splashsound.wav";
    static constexpr const char* MAKER_BACKGROUND = "data/splashbg.jpg";
    static constexpr const char* PARTNER_IMAGE = "data/portallogo";
    // A distributor's own pictures, "splash1.png", "splash2.jpg", ... in this data subfolder.
    static constexpr const char* SPLASH_FOLDER = "splashes";

    static constexpr float MAKER_TIME_IN = 1750, MAKER_TIME_FULL = 750, MAKER_TIME_OUT = 1500;
    static constexpr float OTHER_TIME_IN = 1000, OTHER_TIME_FULL = 2000, OTHER_TIME_OUT = 1000;
    static constexpr float MAKER_DRIFT_X = 20, MAKER_DRIFT_Y = 10, MAKER_ZOOM = 0.02f;
    static constexpr float MAKER_BACKGROUND_FADE = 250;

    std::shared_ptr<platform::Image> Image;
    std::shared_ptr<platform::Sample> Sample;
    int Sound = 0;
    // Playback rate in Hz; 0 plays the sound as recorded.
    float SampleRate = 0;
    int FadeSound = 1;
    std::shared_ptr<platform::Channel> Channel;
    TFade fade;
    float TimeIn = OTHER_TIME_IN, TimeFull = OTHER_TIME_FULL, TimeOut = OTHER_TIME_OUT;
    int OriginalPolledInputState = 0;
    std::shared_ptr<platform::Image> background;
    // Pixels and zoom per second; the background fades in and out over BackgroundFadeTime ms.
    float BackgroundXSpeed = 0, BackgroundYSpeed = 0, BackgroundZoomSpeed = 0;
    float BackgroundFadeTime = 0;

    TSplashScreen() = default;
    ~TSplashScreen();
    TSplashScreen(const TSplashScreen&) = delete;
    TSplashScreen& operator=(const TSplashScreen&) = delete;

    // image and sound are relative to the data prefix; an empty sound plays none. 0 when
    // the picture is absent or unreadable (nothing is kept then), else 1.
    int Init(const std::string& image, const std::string& sound = "", float sampleRate = 0,
             int fadeSound = 1);
    void InitTimes(float in, float full, float out);
    // Blocks until the splash has faded out (1) or a click or key cut it short (-1); cleans
    // up in either case.
    int DoSplash();
    void CleanUp();

    // The maker's logo, sound and times, over its drifting background when the data has
    // one. 0 when the logo is absent.
    int InitMaker();
    // InitMaker, then DoSplash.
    static int MakerSplash();
    // "data/portallogo" + number (none when 0) + ".png" or ".jpg". When neither exists:
    // skipped (0) when skipWhenAbsent, else its times run over the blank screen.
    static int PartnerSplash(int number, int skipWhenAbsent, float in = OTHER_TIME_IN,
                             float full = OTHER_TIME_FULL, float out = OTHER_TIME_OUT);
    // "splash1", "splash2", ... (".png" or ".jpg") of "data/" + subfolder in number order,
    // up to the first number missing; returns how many were shown. A folder that cannot be
    // read is fatal.
    static int FolderSplashes(const std::string& subfolder);
    // What the game shows at start-up: the maker, the partner when its logo ships, and the
    // splash folder when the data has one.
    static void StartupSequence();

private:
    // The data prefix joined with a data-relative name.
    static std::string DataFile(const std::string& name);
    // The data-relative name of the picture, for the log.
    std::string imageName;
    std::string backgroundName;
};
