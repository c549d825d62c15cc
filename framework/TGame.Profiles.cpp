/*
 * Lists, counts and deletes the player profile files in ProfilePath, each one a ".dat" file whose
 * stem is the profile's name. All three methods use IsProfileFile as the one test of what counts
 * as a profile.
 */
#include "framework/TGame.h"

#include <algorithm>
#include <filesystem>

#include "framework/AssetBanks.h"
#include "framework/Messages.h"
#include "framework/ProfileSelection.h"

namespace {

// A profile file: extension "dat" and a name before it (".dat" alone is not a profile).
bool IsProfileFile(const std::filesystem::directory_entry& entry) {
    const std::filesystem::path& p = entry.path();
    return p.extension() == ".dat" && !p.stem().empty() && p.stem() != ".dat";
}

}  // namespace

void TGame::DeleteAllProfiles() {
    std::error_code ec;
    std::filesystem::directory_iterator it(ProfilePath, ec);
    if (ec) return;
    for (const auto& entry : it) {
        std::error_code removeError;
        // A file that cannot be removed stays where it is without a report, and the loop goes on
        // with the rest.
        if (IsProfileFile(entry)) std::filesystem::remove(entry.path(), removeError);
    }
}

int TGame::ProfileFolderInUse() {
    std::error_code ec;
    std::filesystem::directory_iterator it(ProfilePath, ec);
    if (ec) ShowMessage("Failed to read directory '" + ProfilePath + "'", 1, 1);
    for (const auto& entry : it)
        if (IsProfileFile(entry)) return 1;
    return 0;
}

std::vector<std::string> TGame::ProfileNames() const {
    std::vector<std::string> names;
    std::error_code ec;
    std::filesystem::directory_iterator it(ProfilePath, ec);
    if (ec) return names;
    for (const auto& entry : it) {
        if (!IsProfileFile(entry)) continue;
        std::string name = entry.path().stem().string();
        // Names that ProfileNameProblem objects to are left out, so a profile file can exist on
        // disk without being listed.
        if (ProfileNameProblem(name).empty()) names.push_back(name);
    }
    // Ordered by AssetKey first. Two names with the same key fall back to plain string order, so
    // the list comes out the same on every call.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        std::string ka = AssetKey(a), kb = AssetKey(b);
        return ka != kb ? ka < kb : a < b;
    });
    return names;
}
