// Reads a player's profile as the game does, changing no file, and prints what the kill soak
// compares between runs: "chapter=C hand=H gold=G". Exit 1 (and the reason on standard
// error) when the profile is missing or the game would find it damaged.
//   build/bench_profile_probe PROFILE-FILE
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <istream>
#include <memory>

#include "framework/Globals.h"
#include "framework/TGame.h"
#include "framework/TProfile.h"
#include "progression/ProgressionModule.h"
#include "progression/TSaveData.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_profile_probe PROFILE-FILE\n");
        return 2;
    }
    setenv("ROSEWICK_NO_MESSAGE_BOX", "1", 1);
    LogErrors = 0;  // the folder under test gets no error log of ours
    std::filesystem::path file = argv[1];
    if (!std::filesystem::is_regular_file(file)) {
        std::fprintf(stderr, "no profile at %s\n", file.c_str());
        return 1;
    }
    Game = std::make_unique<TGame>();
    Game->ProfilePath = file.parent_path().string() + "/";
    TProfile::ProfileExtension = file.extension().string().substr(1);
    ResetProgressionModule();
    TProfile profile;
    profile.Name = file.stem().string();
    profile.LoadUserFunction = [](std::istream& in) { return SaveData->Load(in); };
    // One attempt, no backup: a damaged file is reported, never repaired.
    if (!profile.LoadAttempt()) return 1;
    std::printf("chapter=%d hand=%d gold=%d\n", profile.CurrentLevel, SaveData->hand,
                SaveData->GoldAvailable());
    Game.reset();
    return 0;
}
