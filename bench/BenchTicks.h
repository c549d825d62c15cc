#pragma once

#include <cstdio>

#include "framework/Globals.h"
#include "framework/TEventSource.h"
#include "framework/TGame.h"
#include "framework/TScreen.h"
#include "progression/TPlayer.h"
#include "progression/TSaveData.h"
#include "screens/TProgram.h"
#include "screens/frontdoor/PlayerSelection.h"
#include "screens/frontdoor/TTitleScreen.h"
#include "screens/play/TGameScreen.h"

// One logic tick of the frame loop, nothing drawn.
inline void BenchTick() {
    Game->FixedRateLogic.SetDelta(1.0f);
    Game->LogicWrapper();
}

// Ticks until screen is the current one, clicking now and then (the loading screen waits for
// a click); false when it has not come within limit ticks.
inline bool BenchReachScreen(TScreen* screen, int limit) {
    for (int i = 0; i < limit && Game->CurrentTScreen != screen; ++i) {
        if (i % 20 == 0) {
            int wx = 0, wy = 0;
            Game->VirtualToWindow(512, 725, wx, wy);
            TEventSource::InjectClick(wx, wy);
        }
        BenchTick();
    }
    return Game->CurrentTScreen == screen;
}

// The program started: from the loading screen through the title as the player name (made when
// new), tips off, to the play screen; false with a line on stderr when a step never comes.
inline bool BenchStartPlaying(const char* name) {
    if (!BenchReachScreen(FindScreen<TTitleScreen>(ScreenId::Title), 2000) || !SelectPlayer(name) ||
        !Player) {
        std::fprintf(stderr, "the title never started\n");
        return false;
    }
    SaveData->showTips = 0;
    TGameScreen* screen = FindScreen<TGameScreen>(ScreenId::Play);
    for (int i = 0; i < 2000 && Game->CurrentTScreen != screen; ++i) {
        if (!Game->Fading()) Game->FadeTo(screen);
        BenchTick();
    }
    if (Game->CurrentTScreen != screen) {
        std::fprintf(stderr, "the play screen never started\n");
        return false;
    }
    return true;
}
