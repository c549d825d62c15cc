/*
 * A black screen that hands control straight back to its Target with a short fade, calling OnLeave
 * once on the way out. If a fade is still running when it starts, Logic retries every tick until
 * leaving is possible; with no Target it never leaves.
 */
#include "screens/play/TRedirectionScreen.h"

#include <cstdio>

#include "framework/Diagnostics.h"
#include "framework/Globals.h"
#include "framework/TGame.h"

TRedirectionScreen::TRedirectionScreen() {
    name = "redirection";
}

void TRedirectionScreen::Start() {
    // Cleared on each Start so a reused screen leaves again.
    left = false;
    TScreen::Start();
    Say("Screen started", name);
    Leave();
}

void TRedirectionScreen::Logic() {
    // The fade that brought us here may still be ending on the first tick.
    if (!left) Leave();
}

void TRedirectionScreen::Leave() {
    if (!Target || Game->Fading()) return;
    left = true;
    if (OnLeave) OnLeave();
    Game->FadeTo(Target, FADE_MS, 0);
}

void TRedirectionScreen::Draw() {
    Game->Gfx->ResetState();
    Game->Gfx->SetColor(0, 0, 0);
    Game->Gfx->DrawRect(0, 0, static_cast<float>(VirtualWidth), static_cast<float>(VirtualHeight));
    Game->Gfx->ResetState();
}

int TRedirectionScreen::SetEscDestination() {
    // Escape goes to the target, or to the exit screen when no target is set.
    Game->DestinationTScreen = Target ? Target : Game->ExitScreen.get();
    return FADE_MS;
}
