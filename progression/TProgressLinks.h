#pragma once
#include "framework/TLink.h"
#include "progression/TAchievementsLink.h"
#include "progression/TPlayEventsLink.h"

// Every call out of the progression layer to the objects above it; wired with the cards'
// links in one place (screens/GameWiring.cpp). Unwired, the play screen's events go nowhere
// and an achievement is only written to standard output as "Achievement: <name>".
class TProgressLinks {
public:
    constexpr TProgressLinks();
    TProgressLinks(const TProgressLinks&) = delete;
    TProgressLinks& operator=(const TProgressLinks&) = delete;

    TLink<TPlayEventsLink> Screen;
    TLink<TAchievementsLink> Achievements;

    bool AllWired() const { return Screen.IsWired() && Achievements.IsWired(); }
    void Reset() {
        Screen.Reset();
        Achievements.Reset();
    }
};

extern TProgressLinks ProgressLinks;
