/*
 * Shows start-up splash pictures one at a time, each as a blocking loop of its own. Init or
 * InitMaker loads the picture, an optional sound and an optional drifting background. DoSplash
 * then runs the fade in, the hold and the fade out through one TFade, and stops early when the
 * fade reports -1. CleanUp runs at the end of each splash, at each Init and in the destructor: it
 * drops every picture and sound, resets the blending and flushes input. The static helpers build
 * the start-up order from these steps: the maker's logo, the partner's logo, then a numbered
 * folder of extra pictures.
 */
#include "screens/frontdoor/TSplashScreen.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "framework/Diagnostics.h"
#include "framework/Globals.h"
#include "framework/Messages.h"
#include "framework/TGame.h"
#include "framework/TGameImage.h"
#include "framework/TGameSound.h"
#include "platform/PathResolver.h"

namespace {

// Used so FolderSplashes can match file names without regard to case; casting to unsigned char
// keeps std::tolower defined for bytes above 127.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::shared_ptr<platform::Image> PictureIfPresent(const std::string& path) {
    // Top-left handle: the fade centres the logo itself and draws the background from its corner.
    auto picture = TGameImage::CreateIfPresent(path, -1, 0);
    return picture ? picture->image : nullptr;
}

}  // namespace

TSplashScreen::~TSplashScreen() {
    CleanUp();
}

std::string TSplashScreen::DataFile(const std::string& name) {
    return Game->DataPrefix + name;
}

// Starts from nothing each time, so one splash object can be passed to Init again (PartnerSplash
// does this with .png and then .jpg) without keeping a background or name from the last call.
int TSplashScreen::Init(const std::string& image, const std::string& sound, float sampleRate,
                        int fadeSound) {
    CleanUp();
    imageName.clear();
    backgroundName.clear();
    BackgroundXSpeed = BackgroundYSpeed = BackgroundZoomSpeed = BackgroundFadeTime = 0;
    Image = PictureIfPresent(DataFile(image));
    // Returns before imageName is set, so a failed Init leaves no picture and no name; DoSplash
    // then logs "a blank screen".
    if (!Image) return 0;
    imageName = image;
    Sound = 0;
    if (!sound.empty() && platform::PathResolver::Exists(DataFile(sound))) {
        Sample = TGameSound::Create(DataFile(sound))->sound;
        // Sound is set only when a sample was really made, so DoSplash can test Sound and Sample
        // together.
        Sound = Sample != nullptr;
    }
    SampleRate = sampleRate;
    FadeSound = fadeSound;
    return 1;
}

void TSplashScreen::InitTimes(float in, float full, float out) {
    TimeIn = in;
    TimeFull = full;
    TimeOut = out;
}

int TSplashScreen::DoSplash() {
    if (!Game || !Game->Gfx) return 0;
    OriginalPolledInputState = UseSystemInput;
    UseSystemInput = 0;
    Game->ClsWithColor();
    Game->Gfx->Flip(FlipSync);

    std::string name = imageName.empty() ? "a blank screen" : imageName;
    Say("Splash", "shown " + name + (background ? " over " + backgroundName : ""));
    // Plays only when a sound was loaded and the game has sound output.
    if (Sound && Sample && Game->Sound) {
        Channel = std::make_shared<platform::Channel>();
        // A speed ratio, not a rate in Hz: a 22050 setting on a sample recorded at 44100 plays it
        // at 0.5 speed.
        if (SampleRate > 0 && Sample->Rate() > 0) Channel->SetRate(SampleRate / Sample->Rate());
        // A faded sound starts silent and rises with the picture.
        Channel->SetVolume(FadeSound ? 0.0f : Game->SoundVolume / 100.0f);
        Channel->Play(Sample);
    }

    fade.Now = Game->FixedRateLogic.Now;
    // The channel goes to the fade only when FadeSound is set, so only a faded sound has its
    // volume raised with the picture.
    fade.Init(TimeIn, Image, FadeSound ? Channel : nullptr);
    fade.CentreImage();
    fade.Background = background;
    fade.BackgroundX = fade.BackgroundY = 0;
    fade.BackgroundZoom = 1.0f;
    fade.BackgroundXSpeed = BackgroundXSpeed;
    fade.BackgroundYSpeed = BackgroundYSpeed;
    fade.BackgroundZoomSpeed = BackgroundZoomSpeed;
    fade.BackgroundFadeTime = BackgroundFadeTime;

    int result = fade.FadeDo(0);
    // A -1 from any stage skips the stages after it, so a click during the fade-in ends the splash
    // at once.
    if (result != -1) {
        Say("Splash", "full " + name);
        if (fade.WaitForTime(TimeFull) == -1) result = -1;
    }
    if (result != -1) {
        // The same fade object runs the fade-out, with TimeOut as its new length and its clock
        // reset.
        fade.Length = TimeOut;
        fade.Reset();
        result = fade.FadeDo(1);
    }
    Say("Splash", (result == -1 ? "cut short " : "ended ") + name);
    // Input polling is restored before CleanUp flushes the keys and mouse.
    UseSystemInput = OriginalPolledInputState;
    CleanUp();
    return result;
}

void TSplashScreen::CleanUp() {
    if (Channel) Channel->Stop();
    Channel = nullptr;
    fade.Channel = nullptr;
    fade.Image = nullptr;
    fade.Background = nullptr;
    Image = nullptr;
    Sample = nullptr;
    background = nullptr;
    // The fade may have stopped mid-frame with its own blending set.
    if (Game && Game->Gfx) {
        Game->Gfx->SetBlend(platform::BlendMode::Solid);
        Game->Gfx->SetAlpha(1.0f);
        Game->Gfx->SetColor(255, 255, 255);
    }
    if (Game) Game->FlushKeysAndMouse();
}

int TSplashScreen::InitMaker() {
    if (!Init(MAKER_IMAGE, MAKER_SOUND, 0, 1)) return 0;
    InitTimes(MAKER_TIME_IN, MAKER_TIME_FULL, MAKER_TIME_OUT);
    if ((background = PictureIfPresent(DataFile(MAKER_BACKGROUND)))) {
        backgroundName = MAKER_BACKGROUND;
        BackgroundXSpeed = MAKER_DRIFT_X;
        BackgroundYSpeed = MAKER_DRIFT_Y;
        BackgroundZoomSpeed = MAKER_ZOOM;
        BackgroundFadeTime = MAKER_BACKGROUND_FADE;
    }
    return 1;
}

int TSplashScreen::MakerSplash() {
    TSplashScreen splash;
    return splash.InitMaker() ? splash.DoSplash() : 0;
}

int TSplashScreen::PartnerSplash(int number, int skipWhenAbsent, float in, float full, float out) {
    std::string base = PARTNER_IMAGE + (number ? std::to_string(number) : "");
    TSplashScreen splash;
    // .jpg is tried only when .png fails. When both fail and skipWhenAbsent is 0, the splash still
    // runs its times with no picture.
    if (!splash.Init(base + ".png") && !splash.Init(base + ".jpg") && skipWhenAbsent) return 0;
    splash.InitTimes(in, full, out);
    return splash.DoSplash();
}

int TSplashScreen::FolderSplashes(const std::string& subfolder) {
    const std::string folder = "data/" + subfolder;
    const std::string path = platform::PathResolver::Resolve(DataFile(folder));
    std::error_code error;
    std::vector<std::string> names;
    // The error_code overloads keep directory errors from throwing; the loop stops at the first
    // error.
    for (std::filesystem::directory_iterator it(path, error), end; !error && it != end;
         it.increment(error)) {
        std::string name = it->path().filename().string();
        if (name == "." || name == ".." || name == ".dat") continue;
        names.push_back(name);
    }
    if (error) ShowMessage("Failed to read splash folder '" + path + "'", 1, 1);

    int shown = 0;
    // Each number is matched in turn, with .png before .jpg. With splash1.png, splash2.JPG and
    // splash4.png present, 1 and 2 are shown and the loop stops at 3, so 4 is never shown.
    for (int n = 1;; ++n) {
        std::string found;
        for (const char* ext : {".png", ".jpg"}) {
            std::string wanted = "splash" + std::to_string(n) + ext;
            for (const auto& name : names)
                if (found.empty() && Lower(name) == wanted) found = name;
        }
        if (found.empty()) break;
        TSplashScreen splash;
        // A file that matches but will not load is left out of the count, and the numbers after it
        // are still tried.
        if (splash.Init(folder + "/" + found)) {
            splash.InitTimes(OTHER_TIME_IN, OTHER_TIME_FULL, OTHER_TIME_OUT);
            splash.DoSplash();
            ++shown;
        }
    }
    return shown;
}

void TSplashScreen::StartupSequence() {
    MakerSplash();
    PartnerSplash(0, 1);
    // The folder is a distributor's addition; the game ships without one.
    if (platform::PathResolver::Exists(DataFile(std::string("data/") + SPLASH_FOLDER)))
        FolderSplashes(SPLASH_FOLDER);
}
