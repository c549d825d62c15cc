// A player's profile: the header, the hints and the saved-progress record, loaded as the
// game selects a player, then read into the player and the chapter's goals. An input of odd
// length is also its own backup, so both the fallback and its refusal are tried.
//
// No profile ships with the game: with ROSEWICK_FUZZ_SEEDS set to a folder, the first run
// writes seeds there with the game's own writer (a new player and one well into the story).
#include <cstdlib>
#include <filesystem>

#include "framework/ProfileSelection.h"
#include "framework/TGame.h"
#include "framework/TProfile.h"
#include "fuzz/FuzzSupport.h"
#include "progression/ProgressionModule.h"
#include "progression/TPlayer.h"
#include "progression/TProfileBinding.h"
#include "progression/TSaveData.h"

namespace {

void WriteSeeds(const std::string& folder) {
    namespace fs = std::filesystem;
    fs::create_directories(folder);
    for (int played : {0, 1}) {
        fuzz::FreshGame();
        ResetProgressionModule();
        TProfileBinding::Install();
        fuzz::ClearScratch("profiles");
        Game->ProfileName = "Seed";
        LoadCurrentProfile();
        if (played) {
            TProfile& profile = *Game->CurrentProfile;
            profile.CurrentLevel = 7;
            profile.LockedLevel = 8;
            profile.Score = 41250;
            profile.HintsShown[3] = 1;
            SaveData->hand = 4;
            SaveData->timer = 1;
            SaveData->goldCollected = 1250;
            SaveData->wildcards[0] = 5;
            SaveData->wildcards[1] = 12;
            SaveData->shopPurchases[2] = 1;
            SaveData->chapterStars[0] = 3;
            SaveData->chapterPerfects[1] = 1;
            SaveData->powerupCharges[0] = 2;
            profile.Save();
        }
        fs::copy_file(Game->CurrentProfile->FilePath(),
                      folder + "/" + (played ? "played.dat" : "new.dat"),
                      fs::copy_options::overwrite_existing);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool seeded = false;
    if (!seeded) {
        seeded = true;
        if (const char* folder = std::getenv("ROSEWICK_FUZZ_SEEDS")) WriteSeeds(folder);
    }
    fuzz::FreshGame();
    ResetProgressionModule();
    TProfileBinding::Install();
    fuzz::ClearScratch("profiles");
    fuzz::WriteScratch("profiles/Fuzz.dat", data, size);
    if (size % 2) fuzz::WriteScratch("profiles/Fuzz.backup", data, size);
    Game->ProfileName = "Fuzz";
    fuzz::Run([] {
        LoadCurrentProfile();
        if (!Game->CurrentProfile) return;
        Player->ReadProfile(Game->CurrentProfile.get(), 0);
        SaveData->CreateGoals();
        SaveData->CountChapterStars();
        SaveData->CountChapterPerfects();
    });
    Game.reset();
    ResetProgressionModule();
    return 0;
}
