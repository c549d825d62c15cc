#include "screens/frontdoor/PlayerSelection.h"

#include <cstdio>

#include "framework/Diagnostics.h"
#include "framework/ProfileSelection.h"
#include "framework/TGame.h"
#include "framework/TProfile.h"
#include "platform/PathResolver.h"
#include "progression/TPlayer.h"
#include "progression/TProgressLinks.h"

int SelectPlayer(const std::string& name) {
    if (!ProfileNameProblem(name).empty()) return 0;
    // What the last player earned and could not yet write is theirs: written before the switch.
    ProgressLinks.Achievements->SavePending();
    if (!SelectProfile(name)) return 0;
    if (Player) Player->ReadProfile(Game->CurrentProfile.get(), 0);
    ProgressLinks.Achievements->LoadAchievements();
    return 1;
}

int SelectStartingPlayer() {
    std::string name = Game->ProfileName;
    // A name from the settings is a file name: one that could lead outside the profiles
    // folder is dropped rather than used.
    if (!name.empty() && !ProfileNameProblem(name).empty()) {
        Say("Profile Name in the settings refused: not a safe file name");
        name.clear();
    }
    if (name.empty() || !platform::PathResolver::Exists(Game->ProfilePath + name + ".dat")) {
        Game->ProfileName.clear();
        Game->CurrentProfile.reset();
        return 0;
    }
    // Already the settings' player: loaded without rewriting the settings.
    if (!LoadCurrentProfile()) return 0;
    if (Player) Player->ReadProfile(Game->CurrentProfile.get(), 0);
    ProgressLinks.Achievements->LoadAchievements();
    return 1;
}
