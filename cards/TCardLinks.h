#pragma once
#include "cards/TPlayScreenLink.h"
#include "cards/TPlayerLink.h"
#include "cards/TSavedProgressLink.h"
#include "cards/TTipsLink.h"
#include "framework/TLink.h"

// Every call out of the cards layer to the objects above it goes through one of these links;
// the game wires them all in one place (screens/GameWiring.cpp). Unwired, a link answers with
// its fallback: no screen plays toolkit sounds and lifts only the card blocks, no player or
// saved progress answers 0 / empty / not bought, no tutorial shows nothing.
class TCardLinks {
public:
    constexpr TCardLinks();
    TCardLinks(const TCardLinks&) = delete;
    TCardLinks& operator=(const TCardLinks&) = delete;

    TLink<TPlayScreenLink> Screen;
    TLink<TPlayerLink> Player;
    TLink<TSavedProgressLink> Progress;
    TLink<TTipsLink> Tips;

    // All four wired, to a provider or on purpose to the fallback.
    bool AllWired() const;
    bool AnyWired() const;
    // Every link unwired (tests, and the game's end).
    void Reset();
};

extern TCardLinks CardLinks;
