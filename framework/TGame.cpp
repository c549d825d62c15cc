/*
 * Runs the game object from start-up to shutdown. Init reads the settings and picks the sound
 * driver. Run then repeats MainLogicLoop and ScreenDraw until an exit. Each logic step polls
 * events, reads keys, handles pause and suspend, and advances fades. A finished fade-out lets
 * ScreenChange hand over from CurrentTScreen to DestinationTScreen, or end the run at ExitScreen.
 * Pause, speed and sync state is shared by all of these through TGame's own fields and
 * FixedRateLogic.
 */
#include "framework/TGame.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "framework/Globals.h"
#include "framework/Keyboard.h"
#include "framework/Messages.h"
#include "framework/TEventSource.h"
#include "framework/TFatalExit.h"
#include "framework/TLoadingScreen.h"
#include "framework/TOverlay.h"
#include "framework/TRandom.h"
#include "platform/Clock.h"
#include "platform/PathResolver.h"
#include "platform/SystemInfo.h"

// The single game instance. MakeGoodExit reads it and copes with it being null.
std::unique_ptr<TGame> Game;

namespace {

// Indexed by soundDriverChoice - 1 in Init, so choices 1 to 3 map to these three names in order.
const char* const kSoundDrivers[] = {"FreeAudio", "DirectSound", "OpenAL Generic Software"};

bool CreateFolder(const std::string& path, bool withParents) {
    std::error_code ec;
    // An existing folder succeeds at once. Otherwise the folder is created and checked again, so a
    // folder made meanwhile by someone else also counts. A plain file at the path gives false.
    if (std::filesystem::is_directory(path, ec)) return true;
    if (withParents) {
        std::filesystem::create_directories(path, ec);
    } else {
        std::filesystem::create_directory(path, ec);
    }
    return std::filesystem::is_directory(path, ec);
}

}  // namespace

// Code 0 is never recorded by DoPeekEvent, which only takes codes above 0, so these actions get no
// key.
void TGame::Keys::DisableUnused() {
    volumeDown = volumeUp = 0;
    minimise = 0;
    sound = 0;
    fast = 0;
    flipSyncCycle = 0;
    timingOff = 0;
    soundDriver = 0;
}

TGame::TGame()
    : VersionNumber(AppVersion),
      LoadingScreen(std::make_unique<TLoadingScreen>()),
      ExitScreen(std::make_unique<TExitScreen>()) {
    // The paths are valid from the start, before any SetSubPath call.
    SetDefaultPaths();
}

TGame::~TGame() = default;

// ---------------------------------------------------------------------------------------------
// Start-up

void TGame::Init(int soundDriverChoice, int /*unused*/) {
    uint64_t seed = static_cast<uint64_t>(platform::Clock::Millisecs());
    RulesRandom.Seed(seed);
    // Every label is padded to eight characters.
    FixedRateLogic.Label = "Ticks   ";
    LogicTime.Label = "Logic   ";
    DrawTime.Label = "Draw    ";
    CodeTime.Label = "Code    ";
    FPS.Label = "FPS     ";

    // Created with its parents, and before ReadSettings, because with UseCorrectPath the settings
    // and markers live in SubPath.
    if (UseCorrectPath && !CreateFolder(SubPath, true))
        ShowMessage("Cannot create shared data folder " + SubPath, 1, 1);
    // The all-users folder needs no access-list grant here: the system folder is already
    // shared by its own permissions.

    ReadSettings();

    // Made without parents: the folder above it must already exist.
    if (!CreateFolder(ProfilePath, false))
        ShowMessage("Cannot create shared profiles folder " + ProfilePath, 1, 1);

    SetFlipSync();

    // A choice below 1 keeps the saved driver, turning "None" into FreeAudio. A choice of 1 to 3
    // uses the table. A higher choice changes nothing here.
    if (soundDriverChoice < 1) {
        ChangeSoundDriver(SoundDriver == "None" ? "FreeAudio" : SoundDriver);
    } else if (soundDriverChoice <= 3) {
        ChangeSoundDriver(kSoundDrivers[soundDriverChoice - 1]);
    }

    OSVersion = platform::SystemInfo::OSName();
    // On any system other than Windows XP this overrides whatever was chosen above.
    if (OSVersion != "Windows XP") {
        SoundDriver = "OpenAL Generic Software";
        ChangeSoundDriver(SoundDriver);
    }

    FixedRateLogic.Create();
    MusicChannel = std::make_shared<platform::Channel>();
    SpeechChannel = std::make_shared<platform::Channel>();
    EscapeChannel = std::make_shared<platform::Channel>();
}

// ---------------------------------------------------------------------------------------------
// Frame loop

int TGame::MainLogicLoop() {
    FixedRateLogic.Calc();
    // With NoTiming the step count is fixed at NoTimingTicks rather than measured.
    if (NoTiming) FixedRateLogic.NumTicks = NoTimingTicks;
    double ticks = FixedRateLogic.NumTicks;
    LogicTime.Start();
    // Example: 2.4 ticks give two steps with delta 1, then one with delta 0.4. An exact 3.0 gives
    // three full steps and no partial step.
    int whole = static_cast<int>(std::floor(ticks));
    for (int i = 0; i < whole; ++i) {
        FixedRateLogic.SetDelta(1.0f);
        // An exit leaves at once. LogicTime.Calc is then skipped for this frame.
        if (LogicWrapper() == -1) return -1;
    }
    double fraction = std::fmod(ticks, 1.0);
    if (fraction > 0) {
        FixedRateLogic.SetDelta(static_cast<float>(fraction));
        if (LogicWrapper() == -1) return -1;
    }
    LogicTime.Calc();
    return 1;
}

int TGame::LogicWrapper() {
    // Input is read before the exit and pause checks, so a paused or suspended game still sees
    // resume and close events.
    Mouse.ClearMouseHit();
    Mouse.Manage();
    DoPeekEvent();
    ReadKeys();
    if (InstantExit) return -1;
    // Only -1 ends the loop. Returning 0 just skips this step's game logic.
    if (Paused || Suspended) return 0;
    GameFade.Manage();
    DoScreenShake();
    if (!GameFade.Active || GameFade.AllowAnim) {
        ScreenChange();
        if ((!GameFade.Active || GameFade.AllowAnim) && CurrentTScreen) CurrentTScreen->Logic();
        // When Fade is 0, a second ScreenChange after the screen's logic takes up a transition in
        // the same step.
        if (Fade == 0) ScreenChange();
    }
    // A notice keeps its own time through fades and screen changes.
    if (Overlay) Overlay->Logic();
    return 1;
}

void TGame::MoveMouseEvent(int wx, int wy) {
    int vx = wx, vy = wy;
    if (UsingVirtualResolution) {
        WindowToVirtual(wx, wy, vx, vy);
        // In wide full screen the game's pointer stays on the 4:3 picture.
        if (FullScreen && WideScreen && CustomMousePointer) {
            // Example: a window point that maps to 1100,400 becomes 1023,400, and the real pointer
            // is moved there. Points inside the 1024x768 picture are passed on unchanged.
            int cx = std::clamp(vx, 0, 1023), cy = std::clamp(vy, 0, 767);
            if (cx != vx || cy != vy) {
                vx = cx;
                vy = cy;
                DoMoveMouse(vx, vy);
            }
        }
    }
    Mouse.MoveTo(vx, vy);
}

void TGame::DoPeekEvent() {
    using T = platform::Event::Type;
    platform::Event e;
    // Drains every waiting event each step.
    while (TEventSource::Poll(e)) {
        switch (e.type) {
            case T::Suspend:
                if (SuspendOnLossOfFocus) SuspendedEvent = 1;
                break;
            case T::Resume:
                SuspendedEvent = 0;
                break;
            case T::Terminate:
            case T::WindowClose:
                TerminatedEvent = 1;
                CloseRequested = 1;
                break;
            case T::KeyDown:
                // Codes outside 1 to COUNT - 1 are dropped, which keeps both array writes in
                // bounds.
                if (e.code > 0 && e.code < platform::keys::COUNT) {
                    // Alt+Enter counts as pressed together even when Alt is already up again
                    // by the time the keys are read.
                    if (e.code == platform::keys::ENTER && AltDown()) FullScreenChordHit = 1;
                    KeyDownStates[e.code] = 1;
                    // Counts every press, repeats included, until KeyHit reads them.
                    KeyHitCounts[e.code] += 1;
                }
                break;
            case T::KeyUp:
                if (e.code > 0 && e.code < platform::keys::COUNT) KeyDownStates[e.code] = 0;
                break;
            case T::KeyChar:
                PushChar(e.code);
                break;
            // A press also tells where the pointer is: a pointer that has not moved since the
            // window appeared has sent no motion yet.
            case T::MouseDown:
                MoveMouseEvent(e.x, e.y);
                // Only buttons 1 to 3 are passed to Mouse.
                if (e.code >= 1 && e.code <= 3) Mouse.ButtonDown(e.code);
                break;
            case T::MouseUp:
                MoveMouseEvent(e.x, e.y);
                if (e.code >= 1 && e.code <= 3) Mouse.ButtonUp(e.code);
                break;
            case T::MouseMove:
                MoveMouseEvent(e.x, e.y);
                break;
            case T::MouseWheel:
                Mouse.Wheel(e.code);
                break;
            case T::WindowResized:
                WindowResized(e.x, e.y);
                break;
            case T::WindowMoved:
            case T::None:
                break;
        }
    }
    // In a window, a suspended game that has its focus back clears the flag, so CheckWindow
    // resumes it.
    if (!FullScreen && Suspended == 1 && SuspendedEvent == 1 && Gfx && Gfx->HasFocus())
        SuspendedEvent = 0;
}

void TGame::SaveProfileOnExit() {
    // From any screen: what the player changed there (a purchase, a choice) is kept.
    if (SaveProfileFunction) SaveProfileFunction();
}

int TGame::GameTerminated() {
    if (!TerminatedEvent) return 0;
    TerminatedEvent = 0;
    // A nonzero result from TerminatedUserFunction refuses the close. The event is already
    // cleared, so only a new close event can try again.
    if (TerminatedUserFunction && TerminatedUserFunction() != 0) return 0;
    InstantExit = 1;
    SaveProfileOnExit();
    return -1;
}

int TGame::CheckWindow() {
    if (GameTerminated() == -1) return -1;
    // Suspend starts. The game is paused when the pause rules ask for it, which also mutes it.
    // Otherwise music and speech are muted directly and their states are saved.
    if (SuspendedEvent && !Suspended) {
        if ((PauseOnLossOfFocus || (PauseOnLossOfFullScreenFocus && FullScreen)) && !Paused) {
            Paused = 1;
            Pause();
        }
        if (!Paused) {
            PausedMusicState = Music;
            PausedSpeechState = Speech;
            MusicOff();
            SpeechOff();
            if (PausedUserFunction) PausedUserFunction();
        }
        Suspended = 1;
        if (UserSuspendFunction) UserSuspendFunction();
    } else if (!SuspendedEvent && Suspended == 1) {
        if (!Paused) {
            if (PausedMusicState) MusicOn();
            if (PausedSpeechState) SpeechOn();
        }
        FixedRateLogic.Init();
        Suspended = 0;
        if (UserResumeFunction) UserResumeFunction();
        FlushKeysAndMouse();
    } else if (!Suspended && !Paused) {
        // Music counts as stopped only when it is not looped, not playing, and a sample was set.
        if (!MusicLooped && MusicChannel && !MusicChannel->Playing() && MusicSample)
            MusicStopped = 1;
        if (SpeechChannel && !SpeechChannel->Playing()) SpeechStopped = 1;
        MusicFadeInManage();
        MusicFadeOutManage();
    }
    if (MusicChannel) MusicChannel->Update();
    // While suspended, each step waits 1 ms.
    if (Suspended) platform::Clock::Delay(1);
    return 0;
}

int TGame::ReadKeys() {
    using namespace platform::keys;
    if (CheckWindow() == -1) {
        // With FadeOnExit set, the exit becomes a fade to ExitScreen. InstantExit is cleared so
        // the loop keeps running until ScreenChange reaches that screen.
        if (FadeOnExit == 0) return -1;
        InstantExit = 0;
        // A close request must not be lost: a fade already running would refuse the exit
        // fade, and a paused or suspended game would never run it.
        if (Fading()) GameFade.Finish();
        if (Paused) {
            Paused = 0;
            UnPause();
        }
        SuspendedEvent = 0;
        GameFade.Init(static_cast<float>(FadeLength), 1, MusicChannel, 1, 0, nullptr);
        DestinationTScreen = ExitScreen.get();
    }
    if (Paused && Mouse.GetLeftClick()) TogglePause();
    if (BlockKeys) return 0;
    // The pause key is taken before the escape handling, so a pause and an escape in the same step
    // both act.
    if (!IgnorePauseKey && KeyHit(FrameworkKeys.pause)) TogglePause();

    // Tested with KeyHitCounts rather than KeyHit, so the press stays pending when IgnoreEscapeKey
    // is set.
    if (KeyHitCounts[ESCAPE]) {
        if (Fading()) {
            KeyHit(ESCAPE);
            // Escaping a fade-in marks it as aborted. Any fade is then finished at once.
            if (!GameFade.Out) {
                GameFade.FadeInAborted = 1;
                GameFade.AbortKey = 0;
            }
            GameFade.Finish();
        } else if (Paused) {
            KeyHit(ESCAPE);
            Paused = 0;
            UnPause();
            FlushKeysAndMouse();
        } else if (IgnoreEscapeKey) {
            // Left pending: the screen reads it itself.
        } else {
            KeyHit(ESCAPE);
            EscapeSoundPlay();
            // The screen may name its own fade length. A result of 0 uses FadeLength.
            int ms = CurrentTScreen ? CurrentTScreen->SetEscDestination() : 0;
            if (ms == 0) ms = FadeLength;
            if (FadeMusic) {
                GameFade.Init(static_cast<float>(ms), 1, MusicChannel, 1, 0, nullptr);
            } else {
                GameFade.Init(static_cast<float>(ms), 1, nullptr, 1, 0, nullptr);
                // Turning FadeMusic off spares the music for one escape fade only.
                FadeMusic = 1;
            }
        }
    }

    // Alt+Enter counts either as seen in DoPeekEvent or as Alt held now with Enter hit. The chord
    // flag is cleared each step so it fires once.
    const bool chord = FullScreenChordHit || (AltDown() && KeyHitCounts[ENTER]);
    FullScreenChordHit = 0;
    if (chord) KeyHit(ENTER);
    // The system key with Shift and the key five after KEY_A also toggles full screen.
    if (chord || (SystemKeyDown() && ShiftDown() && KeyHit(KEY_A + 5))) {
        ToggleFullScreen();
        FlushKeysAndMouse();
    }

    // The system key with the key sixteen after KEY_A exits at once, running the exit hook and
    // saving the profile.
    if (SystemKeyDown() && KeyHit(KEY_A + 16)) {
        InstantExit = 1;
        if (UserExitKeyFunction) UserExitKeyFunction();
        SaveProfileOnExit();
    }

    if (!IgnoreFrameworkKeys) ReadFrameworkKeys();
    if (!IgnoreDebugKey) ReadDebugKeys();
    if (!Paused && !Suspended && CurrentTScreen) CurrentTScreen->SpecificKeys();
    return 0;
}

void TGame::ReadFrameworkKeys() {
    auto& k = FrameworkKeys;
    auto volumes = [&](int change) {
        // Each step is 10, kept to 0 to 100. Example: 95 up gives 100, and 5 down gives 0. The
        // music channel is set to the new volume right away.
        auto clampVol = [&](int& v) { v = std::clamp(v + change, 0, 100); };
        clampVol(SoundVolume);
        clampVol(MusicVolume);
        clampVol(SpeechVolume);
        if (MusicChannel) MusicChannel->SetVolume(GetMusicVolume() / 100.0f);
    };
    if (KeyHit(k.volumeDown)) volumes(-10);
    if (KeyHit(k.volumeUp)) volumes(10);
    if (ControlDown() && KeyHit(k.quit)) {
        InstantExit = 1;
        if (UserExitKeyFunction) UserExitKeyFunction();
        SaveProfileOnExit();
    }
    if (KeyHit(k.fullScreen)) ToggleFullScreen();
    if (KeyHit(k.minimise) && Gfx) Gfx->Minimise();
    if (KeyHit(k.music)) ToggleMusic();
    if (KeyHit(k.sound)) ToggleSound();
    // Fast and slow motion shut each other off.
    if (Debug && KeyHit(k.fast)) {
        if (Fast) {
            FastOff();
        } else {
            SlowMotionOff();
            FastOn();
        }
    }
    if (Debug && KeyHit(k.slowMotion)) {
        if (SlowMotion) {
            SlowMotionOff();
        } else {
            FastOff();
            SlowMotionOn();
        }
    }
    if (KeyHit(k.screenshot)) TakeScreenshot();
    // Cycles 0, then 1, then -1, then back to 0.
    if (Debug && KeyHit(k.flipSyncCycle)) FlipSync = FlipSync == 0 ? 1 : (FlipSync == 1 ? -1 : 0);
    if (Debug && KeyHit(k.timingOff)) NoTiming = NoTiming ? 0 : 1;
    if (KeyHit(k.vsync)) ToggleVSync();
    if (KeyHit(k.driver)) SetDriver(Driver ? 0 : 1);
    if (KeyHit(k.soundDriver)) {
        // Cycles FreeAudio, DirectSound, OpenAL Generic Software, then FreeAudio again. Any other
        // driver, "None" included, goes to FreeAudio.
        std::string next = "FreeAudio";
        if (SoundDriver == "FreeAudio") next = "DirectSound";
        if (SoundDriver == "DirectSound") next = "OpenAL Generic Software";
        ChangeSoundDriver(next);
    }
    if (KeyHit(k.storeMouse)) {
        storedX = Mouse.x;
        storedY = Mouse.y;
    }
    if (KeyHit(k.printMouse)) {
        std::printf("%d,%d\n", Mouse.x, Mouse.y);
        std::fflush(stdout);
        EscapeSoundPlay();
    }
}

void TGame::ReadDebugKeys() {
    using namespace platform::keys;
    if (KeyHit(FrameworkKeys.debug)) {
        Debug = Debug ? 0 : 1;
        if (Debug) {
            DebugReset();
            // Holding Shift while debug turns on shows only the FPS.
            DebugShowFPSOnly = ShiftDown() ? 1 : 0;
        }
    }
    if (GraphicPlacement) {
        // In graphic placement the arrow keys nudge gpX and gpY by one pixel per hit.
        if (KeyHit(LEFT)) gpX -= 1;
        if (KeyHit(RIGHT)) gpX += 1;
        if (KeyHit(UP)) gpY -= 1;
        if (KeyHit(DOWN)) gpY += 1;
    }
}

void TGame::ScreenDraw() {
    DrawTime.Start();
    // NoDraw skips exactly one frame and resets itself.
    if (NoDraw) {
        NoDraw = 0;
        DrawTime.Calc();
        return;
    }
    ClsWithColor();
    DoDrawWidescreenBorders();
    if (CurrentTScreen) CurrentTScreen->Draw();
    if (Overlay) Overlay->Draw();
    // The paused display goes under the fade when no fade runs and over it while one does, so it
    // stays visible either way.
    if (!Fading()) ShowPaused();
    // FadeMouse decides whether the pointer is drawn under the fade and dims with it, or above it.
    if (FadeMouse) Mouse.Draw();
    GameFade.Draw();
    if (Fading()) ShowPaused();
    if (!FadeMouse) Mouse.Draw();
    DrawTime.Calc();
    // Run after DrawTime.Calc, so debug output is not counted in draw time.
    DebugPrint();
    PostDraw();
}

void TGame::PostDraw() {
    if (Gfx && Gfx->IsOpen()) Gfx->Flip(FlipSync);
}

void TGame::ScreenChange() {
    // Acts only once a fade-out has finished.
    if (GameFade.GetDone() != 1 || !GameFade.Out) return;
    if (!CurrentTScreen) return;
    // A screen with StopKill set is left alive.
    if (!CurrentTScreen->StopKill) CurrentTScreen->Kill();
    if (!DestinationTScreen)
        ShowMessage("Screen '" + CurrentTScreen->name + "' does not have a destination screen set!",
                    1, 1);
    LastTScreen = CurrentTScreen;
    // Reaching ExitScreen ends the run through InstantExit.
    if (DestinationTScreen == ExitScreen.get()) {
        InstantExit = 1;
        CurrentTScreen = ExitScreen.get();
    } else {
        DestinationTScreen->PreStart();
    }
    // What the last screen let go goes back to the system, not only to the heap.
    platform::SystemInfo::TrimHeap();
    // Input left over from the fade is not carried into the next screen.
    FlushKeysAndMouse();
}

void TGame::FadeIn() {
    // Direction 0 here, against 1 for the fade-outs that ScreenChange acts on.
    GameFade.Init(static_cast<float>(FadeLength), 0, nullptr, 1);
}

void TGame::FadeTo(TScreen* dest, int lengthMs, int allowAnim) {
    // Ignored while a fade runs, so the first destination asked for wins. A length of 0 or less
    // uses FadeLength.
    if (Fading()) return;
    DestinationTScreen = dest;
    GameFade.Init(static_cast<float>(lengthMs > 0 ? lengthMs : FadeLength), 1, MusicChannel,
                  allowAnim, 0, nullptr);
}

int TGame::Run() {
    try {
        while (true) {
            // QuitFlag is checked after drawing, so the last frame is shown.
            if (MainLogicLoop() == -1) break;
            ScreenDraw();
            if (QuitFlag == 1) break;
        }
    } catch (const TFatalExit&) {
        // TFatalExit passes through untouched, without the report or Shutdown.
        throw;
    } catch (const std::exception& e) {
        // Other errors are shown, logged and shut down here, and Run returns 1.
        std::string report = CrashReportText(e.what());
        platform::SystemInfo::MessageBox(GameTitle, report);
        AppendErrorLog(report);
        Shutdown();
        return 1;
    } catch (...) {
        std::string report = CrashReportText("Unknown error");
        platform::SystemInfo::MessageBox(GameTitle, report);
        AppendErrorLog(report);
        Shutdown();
        return 1;
    }
    Shutdown();
    return 0;
}

void TGame::Shutdown() {
    // The clean-exit marker is written before Kill, so the next start's CheckGoodExit counts this
    // as a clean end.
    MakeGoodExit();
    if (Gfx) Gfx->ShowPointer(true);
    Kill();
}

// ---------------------------------------------------------------------------------------------
// Pause, speed and sync

void TGame::TogglePause() {
    if (Paused) {
        Paused = 0;
        UnPause();
    } else {
        Paused = 1;
        Pause();
    }
}

void TGame::Pause() {
    // Saves the music and speech states so UnPause brings back only what was on.
    PausedMusicState = Music;
    PausedSpeechState = Speech;
    MusicOff();
    SpeechOff();
    if (PausedUserFunction) PausedUserFunction();
}

void TGame::UnPause() {
    if (PausedMusicState) MusicOn();
    if (PausedSpeechState) SpeechOn();
    if (UnPauseUserFunction) UnPauseUserFunction();
    // The timing restarts after the pause.
    FixedRateLogic.Init();
}

void TGame::SpritePausedCreate(std::shared_ptr<platform::Image> image) {
    SpritePaused = std::move(image);
    // Centres the image's handle so it draws centred on 512,384.
    if (SpritePaused) SpritePaused->MidHandle();
}

void TGame::ShowPaused() {
    if (!(Paused || Suspended) || !Gfx) return;
    auto& gfx = *Gfx;
    if (DimWhenPaused) {
        gfx.SetColor(0, 0, 0);
        gfx.SetAlpha(0.5f);
        // Dims the whole 1024x768 picture at half alpha.
        gfx.DrawRect(0, 0, 1024, 768);
    }
    gfx.SetAlpha(1.0f);
    gfx.SetColor(255, 255, 255);
    if (SpritePaused) {
        gfx.DrawImage(*SpritePaused, 512, 384);
    } else {
        // No pause art loaded yet: say it in the built-in font.
        const std::string text = "PAUSED";
        gfx.SetScale(3, 3);
        // At scale 3, the text width times 1.5 is half the drawn width. Example: text 48 wide
        // starts at 512 - 72 = 440.
        gfx.DrawText(text, 512 - platform::Graphics::TextWidth(text) * 1.5f,
                     384 - platform::Graphics::TextHeight(text) * 1.5f);
        gfx.ResetState();
    }
}

void TGame::FastOn() {
    Fast = 1;
    // The flip sync is saved and set to 0 while fast.
    LastFlipSync = FlipSync;
    FlipSync = 0;
    FixedRateLogic.Init();
    FixedRateLogic.HistoryClear();
}

void TGame::FastOff() {
    // Does nothing unless fast is on, so LastFlipSync is never restored over the current setting.
    if (Fast != 1) return;
    Fast = 0;
    FlipSync = LastFlipSync;
    FixedRateLogic.Init();
    FixedRateLogic.HistoryClear();
}

void TGame::SlowMotionOn() {
    SlowMotion = 1;
    CurrentSpeed = SlowMotionSpeed;
    // Example: a speed of 0.5 with a default of 60 gives 30 logic steps a second.
    FixedRateLogic.Framerate = SlowMotionSpeed * FixedRateLogic.FramerateDefault;
    FixedRateLogic.CalcMS();
    FixedRateLogic.Init();
}

void TGame::SlowMotionOff() {
    SlowMotion = 0;
    CurrentSpeed = 1.0f;
    FixedRateLogic.Framerate = static_cast<float>(FixedRateLogic.FramerateDefault);
    FixedRateLogic.CalcMS();
    FixedRateLogic.Init();
}

void TGame::SetFlipSync() {
    FlipSync = VSync != 0 ? 1 : 0;
}

// ---------------------------------------------------------------------------------------------
// Input helpers and time

void TGame::FlushKeysAndMouse() {
    FlushKeyboard();
    // A pending Alt+Enter is dropped along with the keys.
    FullScreenChordHit = 0;
    Mouse.ClearButtons();
}

float TGame::CalcAnimLength(float ms) const {
    // Example: 1000 ms with MS at 20 and speed 1 gives 50 frames. At speed 0.5 it gives 100.
    return ms / FixedRateLogic.MS / CurrentSpeed;
}

int TGame::CalcMilliSecsFromFrames(float frames, int useSpeed) const {
    // Example: 50 frames with MS at 20 give 1000 ms. The result is truncated toward zero.
    return static_cast<int>(frames * (useSpeed ? CurrentSpeed : 1.0f) * FixedRateLogic.MS);
}

std::string TGame::ResolveDataPath(const std::string& path) const {
    return platform::PathResolver::Resolve(path);
}

void TGame::MoveBar() {
    // Nothing is drawn without a loading screen or an open display.
    if (!LoadingScreen || !Gfx || !Gfx->IsOpen()) return;
    LoadingScreen->Progress();
    // The bar moves 247 times; drawing (and waiting for the display) on every step would
    // make loading last seconds. One frame per display refresh is all the player can see,
    // and the last step is always shown.
    const double now = platform::Clock::MillisecsPrecise();
    if (!LoadingScreen->Finished && now - LastBarFrameMs < 1000.0 / 60) return;
    // Updated only when a frame is drawn, so the 60-per-second limit counts from the last drawn
    // frame.
    LastBarFrameMs = now;
    ClsWithColor();
    LoadingScreen->Draw();
    Gfx->Flip(0);
}
