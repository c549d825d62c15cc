/*
 * Runs blocking fade loops that draw an image whose alpha follows elapsed time, with an optional
 * panning, zooming background and a channel whose volume follows the same ratio. Init sets the
 * length, image and channel and restarts the clock. FadeDo then loops until Length has passed
 * (returning 1) or a key, click or termination cuts it short (returning -1). WaitForTime holds the
 * image at full strength for a given time. Each pass updates Elapsed, derives Ratio, moves the
 * background, and Draw clears the screen, draws and flips. Time comes through the Now member, set
 * to platform::Clock::Millisecs.
 */
#include "framework/TFade.h"

#include <algorithm>

#include "framework/Globals.h"
#include "framework/Keyboard.h"
#include "framework/TGame.h"
#include "platform/Clock.h"

TFade::TFade() : Now(&platform::Clock::Millisecs) {}

float TFade::NowMs() const {
    return static_cast<float>(Now());
}

void TFade::Init(float lengthMs, std::shared_ptr<platform::Image> image,
                 std::shared_ptr<platform::Channel> channel) {
    Length = lengthMs;
    Image = std::move(image);
    Channel = std::move(channel);
    Reset();
}

void TFade::Reset() {
    StartTime = LastTime = NowMs();
    Elapsed = 0;
}

void TFade::CentreImage() {
    if (!Image) return;
    // Centres the image on the 1024x768 screen using integer coordinates.
    X = (1024 - Image->Width()) / 2;
    Y = (768 - Image->Height()) / 2;
}

bool TFade::InputHit() {
    Game->DoPeekEvent();
    bool hit = AnyKeyHit() || Game->Mouse.mh != 0 || Game->TerminatedEvent;
    return hit;
}

void TFade::RestoreState() {
    auto& gfx = *Game->Gfx;
    gfx.SetBlend(platform::BlendMode::Solid);
    gfx.SetAlpha(1.0f);
    gfx.SetColor(255, 255, 255);
}

int TFade::FadeDo(int out) {
    Out = out;
    // Keys and clicks already pending are flushed, so only input made during the fade ends it
    // early.
    Game->FlushKeysAndMouse();
    while (true) {
        // This test runs before Elapsed is updated, so the last frame drawn already had Ratio
        // clamped to its end value (1, or 0 when fading out).
        if (Elapsed > Length) {
            RestoreState();
            return 1;
        }
        if (InputHit()) {
            RestoreState();
            return -1;
        }
        float now = NowMs();
        Elapsed = now - StartTime;
        // Example: with Length 500, a frame 100 ms in gives Ratio 0.2 fading in and 0.8 fading
        // out; a Length of 0 jumps straight to the end value.
        Ratio = Length > 0 ? std::clamp(Elapsed / Length, 0.0f, 1.0f) : 1.0f;
        if (Out) Ratio = 1.0f - Ratio;
        if (Background) MoveBackground(now, Elapsed);
        Draw();
    }
}

void TFade::MoveBackground(float now, float elapsed) {
    // LastTime is set by Reset, so the first step covers the time since Init; the speeds are per
    // second.
    float step = (now - LastTime) / 1000.0f;
    BackgroundX += step * BackgroundXSpeed;
    BackgroundY += step * BackgroundYSpeed;
    BackgroundZoom += step * BackgroundZoomSpeed;
    if (Out == -1) {
        BackgroundAlpha = 1;
    } else if (Out == 0) {
        BackgroundAlpha = BackgroundFadeTime > 0 ? std::min(1.0f, elapsed / BackgroundFadeTime) : 1;
    } else if (Out == 1) {
        // Fading out, the background keeps its alpha until the last BackgroundFadeTime of Length.
        // Example: Length 1000 and BackgroundFadeTime 200 at 900 ms give 1 - 100/200 = 0.5.
        BackgroundAlpha =
            BackgroundFadeTime > 0
                ? std::max(0.0f, 1 - (elapsed - (Length - BackgroundFadeTime)) / BackgroundFadeTime)
                : 0;
    }
    LastTime = now;
}

int TFade::WaitForTime(float ms) {
    Out = -1;
    Reset();
    // With Ratio 1 the image stays fully shown, and Out -1 keeps the background at full alpha.
    Ratio = 1;
    while (true) {
        // Returns 0 once ms has passed, unlike FadeDo's 1, and -1 on input.
        if (Elapsed > ms) return 0;
        if (InputHit()) return -1;
        float now = NowMs();
        Elapsed = now - StartTime;
        if (Background) MoveBackground(now, Elapsed);
        Draw();
    }
}

void TFade::Draw() {
    auto& gfx = *Game->Gfx;
    Game->ClsWithColor();
    if (Background) {
        gfx.SetBlend(platform::BlendMode::Alpha);
        gfx.SetScale(BackgroundZoom, BackgroundZoom);
        gfx.SetAlpha(BackgroundAlpha);
        // The offsets are multiplied by the zoom, so BackgroundX and BackgroundY stay in unscaled
        // image pixels.
        gfx.DrawImage(*Background, -BackgroundX * BackgroundZoom, -BackgroundY * BackgroundZoom);
        gfx.SetScale(1, 1);
    }
    if (Image) {
        gfx.SetBlend(platform::BlendMode::Alpha);
        gfx.SetAlpha(Ratio);
        gfx.DrawImage(*Image, static_cast<float>(X), static_cast<float>(Y));
    }
    gfx.SetAlpha(1.0f);
    // Volume rises and falls with the image's alpha, scaled by the player's sound setting.
    if (Channel) Channel->SetVolume(Ratio * (Game->SoundVolume / 100.0f));
    gfx.Flip(FlipSync);
}

void TFade::Full() {
    // Draws a single frame at the end value without touching the clock or Elapsed.
    Ratio = 1;
    Draw();
}

void TFade::Zero() {
    Ratio = 0;
    Draw();
}
