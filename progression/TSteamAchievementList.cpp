#include "progression/TSteamAchievementList.h"

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string_view>

#include "framework/Diagnostics.h"
#include "framework/Messages.h"
#include "framework/ProfileSelection.h"
#include "framework/TDateTime.h"
#include "framework/TGame.h"
#include "framework/TIniFile.h"
#include "framework/TProfile.h"
#include "framework/TRetry.h"

namespace {

std::string LocalTime() {
    return TDateTime::Get_String(*TDateTime::Create(), "YYYY-MM-DD HH:NN:SS");
}

// "YYYY-MM-DD HH:NN:SS" with digits where the letters are.
bool IsTimeStamp(const std::string& s) {
    static const std::string shape = "0000-00-00 00:00:00";
    if (s.size() != shape.size()) return false;
    for (size_t i = 0; i < s.size(); ++i) {
        const bool digit = s[i] >= '0' && s[i] <= '9';
        if (shape[i] == '0' ? !digit : s[i] != shape[i]) return false;
    }
    return true;
}

}  // namespace

namespace {

constexpr bool IsPlayerFileExtension(std::string_view extension) {
    for (std::string_view known : TProfile::PLAYER_FILE_EXTENSIONS)
        if (extension == known) return true;
    return false;
}

}  // namespace

// The list's files are among the player's, so no name can give one of them to another player.
static_assert(std::string_view(TSteamAchievementList::EXTENSION) == "achievements" &&
              IsPlayerFileExtension("achievements") &&
              IsPlayerFileExtension("achievements-backup") &&
              IsPlayerFileExtension("achievements-bad"));

TSteamAchievementList::TSteamAchievementList() {
    for (const char* name : NAMES) AddAchievement(name);
}

TSteamAchievementList::~TSteamAchievementList() = default;

int TSteamAchievementList::AddAchievement(const std::string& name) {
    if (Find(name)) return 0;
    list.push_back({name, 0, ""});
    return 1;
}

const TSteamAchievementList::TAchievement* TSteamAchievementList::Find(
    const std::string& name) const {
    for (const TAchievement& a : list)
        if (a.name == name) return &a;
    return nullptr;
}

TSteamAchievementList::TAchievement* TSteamAchievementList::FindMutable(const std::string& name) {
    return const_cast<TAchievement*>(Find(name));
}

int TSteamAchievementList::GetAchievement(const std::string& name) {
    const TAchievement* a = Find(name);
    return a && a->earned ? 1 : 0;
}

int TSteamAchievementList::SetAchievement(const std::string& name, int a, int, int) {
    TAchievement* achievement = FindMutable(name);
    if (!achievement || achievement->earned) return 0;
    achievement->earned = 1;
    achievement->when = Now ? Now() : LocalTime();
    unsaved = 1;
    unannounced.push_back(name);
    if (a) SaveAchievements();
    if (Earned) Earned(*achievement);
    return 1;
}

std::string TSteamAchievementList::FilePath(const std::string& extension) {
    if (!Game || !Game->CurrentProfile) return "";
    return Game->CurrentProfile->FilePath(std::string(EXTENSION) +
                                          (extension == EXTENSION ? "" : "-" + extension));
}

std::string TSteamAchievementList::LegacyFilePath(const std::string& extension) {
    if (!Game || !Game->CurrentProfile) return "";
    return Game->CurrentProfile->FilePath(std::string(EXTENSION) + "." + extension);
}

void TSteamAchievementList::RemoveFiles(const std::string& profileName) {
    // Only a name that is a plain file name reaches the disk.
    if (!Game || !ProfileNameProblem(profileName).empty()) return;
    TProfile::RemovePlayerFiles(profileName);
    // Earlier versions kept the backup and the damaged copy as "<name>.achievements.backup"
    // and ".bad": the files of a player named "<name>.achievements", when there is one.
    const std::string legacy = profileName + "." + EXTENSION;
    std::error_code ec;
    if (!std::filesystem::exists(Game->ProfilePath + legacy + ".dat", ec))
        TProfile::RemovePlayerFiles(legacy);
}

void TSteamAchievementList::ClearEarned() {
    for (TAchievement& a : list) {
        a.earned = 0;
        a.when.clear();
    }
    unsaved = 0;
    unannounced.clear();
}

int TSteamAchievementList::SaveAchievements() {
    const int written = WriteFile();
    // Said once the list has been written (or its save has failed and will be tried again):
    // a kill after the line finds the list with it.
    for (const std::string& name : unannounced) Say("Achievement", name);
    unannounced.clear();
    return written;
}

int TSteamAchievementList::WriteFile() {
    const std::string path = FilePath();
    if (path.empty()) return 0;
    std::ostringstream text;
    text << FILE_HEADER << "\n";
    for (const TAchievement& a : list)
        if (a.earned) text << a.name << " " << a.when << "\n";
    std::error_code ec;
    // The file being replaced was read whole (a damaged one was set aside), so it is the
    // last good copy.
    if (std::filesystem::exists(path, ec)) TIniFile::CopyAtomically(path, FilePath("backup"));
    const std::string body = text.str();
    if (!TRetry::Run([&] { return TIniFile::WriteAtomically(path, body) ? 1 : 0; },
                     Game->Ini.RetryDelayMs)) {
        // Still unsaved: written at the next save of the profile. The player hears of it once,
        // as of a profile that could not be saved.
        AppendErrorLog("Could not create file '" + path + "'");
        if (!saveFailureTold && SaveFailed) SaveFailed(path);
        saveFailureTold = true;
        return 0;
    }
    unsaved = 0;
    saveFailureTold = false;
    return 1;
}

int TSteamAchievementList::SavePending() {
    if (!unsaved) return 1;
    return SaveAchievements();
}

std::string TSteamAchievementList::ReadFile(const std::string& path) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) return "it cannot be read.";
    if (size > MAX_FILE_BYTES) return "it is far too large (" + std::to_string(size) + " bytes).";
    std::vector<std::string> lines;
    if (!TIniFile::ReadLines(path, lines)) return "it cannot be read.";
    if (lines.empty() || lines[0] != FILE_HEADER) return "it does not start as it should.";
    std::vector<TAchievement> read = list;
    for (TAchievement& a : read) a = {a.name, 0, ""};
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.empty()) continue;
        const size_t space = line.find(' ');
        const std::string name = line.substr(0, space);
        const std::string when = space == std::string::npos ? "" : line.substr(space + 1);
        const std::string where = "line " + std::to_string(i + 1);
        TAchievement* found = nullptr;
        for (TAchievement& a : read)
            if (a.name == name) found = &a;
        if (!found) return where + " names no achievement.";
        if (!IsTimeStamp(when)) return where + " has no time it was earned.";
        found->earned = 1;
        found->when = when;
    }
    // Applied only once the whole file has been read, so a damaged file changes nothing.
    list = std::move(read);
    return "";
}

int TSteamAchievementList::LoadAchievements() {
    ClearEarned();
    const std::string path = FilePath();
    std::error_code ec;
    if (path.empty() || !std::filesystem::exists(path, ec)) return 1;
    const std::string problem = ReadFile(path);
    if (problem.empty()) return 1;
    return Recover(problem);
}

int TSteamAchievementList::Recover(const std::string& reason) {
    const std::string path = FilePath(), bad = FilePath("bad"), backup = FilePath("backup");
    ShowMessage("The achievements of " + Game->CurrentProfile->Name +
                    " could not be read: " + reason + " The file is kept as '" + bad + "'.",
                0, 1);
    std::error_code ec;
    std::filesystem::rename(path, bad, ec);
    // An earlier version's backup is only ours when it reads as a list of achievements.
    for (const std::string& from : {backup, LegacyFilePath("backup")}) {
        if (std::filesystem::exists(from, ec) && ReadFile(from).empty() &&
            TIniFile::CopyAtomically(from, path)) {
            ShowMessage("Loaded backup achievements.", 0, 1);
            return 0;
        }
    }
    ClearEarned();
    return 0;
}
