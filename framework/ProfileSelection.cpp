#include "framework/ProfileSelection.h"

#include <filesystem>
#include <string_view>

#include "framework/AssetBanks.h"
#include "framework/TGame.h"
#include "framework/TGameText.h"
#include "framework/TProfile.h"
#include "framework/Utf8.h"

std::function<void(std::ostream&)> ProfileRecordSaveFunction;
std::function<int(std::istream&)> ProfileRecordLoadFunction;

namespace {

// Characters a file name may not hold on the systems the game runs on, and the marks the
// name field refuses besides.
constexpr std::string_view UNSAFE_CHARS = "\"|*\\/:;~?<>,+=%";

// A profile file has name, or name in another letter case (A-Z).
bool ProfileNameTaken(const std::string& name) {
    std::error_code error;
    const std::string wanted = AssetKey(name + ".dat");
    for (const auto& entry : std::filesystem::directory_iterator(Game->ProfilePath, error))
        if (AssetKey(entry.path().filename().string()) == wanted) return true;
    return false;
}

}  // namespace

std::string ProfileNameProblem(const std::string& name) {
    if (name.find_first_not_of(' ') == std::string::npos) return "Profile Name Empty";
    const int length = Utf8Length(name);
    if (length < 0) return "Profile Name Characters";
    if (length > MAX_PROFILE_NAME_LENGTH) return "Profile Name Too Long";
    for (char c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F || UNSAFE_CHARS.find(c) != std::string_view::npos)
            return "Profile Name Characters";
    }
    if (name.front() == '.' || name.find("..") != std::string::npos) return "Profile Name Dot";
    return "";
}

int LoadCurrentProfile() {
    if (!ProfileNameProblem(Game->ProfileName).empty()) return 0;
    Game->CurrentProfile = TProfile::Create(Game->ProfileName);
    Game->CurrentProfile->SaveUserFunction = ProfileRecordSaveFunction;
    Game->CurrentProfile->LoadUserFunction = ProfileRecordLoadFunction;
    if (!Game->SaveProfileFunction)
        Game->SaveProfileFunction = [] {
            if (Game->CurrentProfile) Game->CurrentProfile->Save();
        };
    Game->CurrentProfile->Load();
    return 1;
}

int SelectProfile(const std::string& name) {
    if (!ProfileNameProblem(name).empty()) return 0;
    Game->ProfileName = name;
    LoadCurrentProfile();
    Game->IniUpdate(1);
    return 1;
}

int ProfileNameCheck(const std::string& name, std::string& message) {
    if (std::string problem = ProfileNameProblem(name); !problem.empty()) {
        message = GameText.FindString(problem);
        return -1;
    }
    // "Anne" and "anne" would be one person's two profiles (and one file on some systems).
    if (ProfileNameTaken(name)) {
        message = GameText.FindString("Profile Exists");
        return -1;
    }
    message = "";
    return 1;
}
