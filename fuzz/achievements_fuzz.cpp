// A player's achievements ("<name>.achievements"), read as the game reads them when the
// player is chosen, then one more earned and the list written. An input of odd length is also
// its own backup, so both the fallback and its refusal are tried.
#include "framework/ProfileSelection.h"
#include "framework/TGame.h"
#include "framework/TProfile.h"
#include "fuzz/FuzzSupport.h"
#include "progression/ProgressionModule.h"
#include "progression/TProfileBinding.h"
#include "progression/TSteamAchievementList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FreshGame();
    ResetProgressionModule();
    TProfileBinding::Install();
    fuzz::ClearScratch("profiles");
    Game->ProfileName = "Fuzz";
    fuzz::Run([&] {
        LoadCurrentProfile();
        if (!Game->CurrentProfile) return;
        fuzz::WriteScratch("profiles/Fuzz.achievements", data, size);
        if (size % 2) fuzz::WriteScratch("profiles/Fuzz.achievements-backup", data, size);
        TSteamAchievementList list;
        list.Now = [] { return std::string("2026-12-14 10:00:00"); };
        list.LoadAchievements();
        for (const auto& a : list.Achievements()) list.GetAchievement(a.name);
        list.SetAchievement("Tea", 1, 1, 1);
        list.SavePending();
        list.LoadAchievements();
    });
    Game.reset();
    ResetProgressionModule();
    return 0;
}
