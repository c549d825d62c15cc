#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "progression/TAchievementsLink.h"

// The game's 17 achievements and which of them the current player has earned, and when. No
// store service is connected: the list keeps each player's in a small text file beside their
// profile, written whole or not at all, the last good copy kept as its backup. A damaged file
// is reported, set aside and replaced by its backup (or by an empty list); the profile itself
// is never touched.
class TSteamAchievementList final : public TAchievementsLink {
public:
    static constexpr int COUNT = 17;
    // In the order the list shows them.
    static constexpr const char* NAMES[COUNT] = {
        "BeatNormal",   "BeatHard", "Perfect10", "Multiplier2x", "Multiplier5x", "ComboFirst",
        "Combo20",      "Combo35",  "Gold5000",  "Gold6000",     "Stars20",      "PurchasedAll",
        "PowerupsUsed", "FanFull",  "Save25000", "VisitLondon",  "Tea"};
    // The file beside the profile: Name + "." + EXTENSION (and "-backup", "-bad" after it).
    static constexpr const char* EXTENSION = "achievements";
    static constexpr const char* FILE_HEADER = "Rosewick achievements 1";
    // Far beyond any list the game writes: a larger file is not one of ours.
    static constexpr std::uintmax_t MAX_FILE_BYTES = 16 * 1024;

    struct TAchievement {
        std::string name;
        int earned = 0;
        // Local time it was earned, "YYYY-MM-DD HH:NN:SS".
        std::string when;
    };

    // Adds the 17 names; nothing is earned until LoadAchievements reads a player's file.
    TSteamAchievementList();
    ~TSteamAchievementList() override;

    // 1 when name was added, 0 when the list already has it.
    int AddAchievement(const std::string& name);
    int GetAchievement(const std::string& name) override;
    // Reads the current player's file (none earned without a player or a file). 0 when the
    // file was damaged: it was reported and set aside, and the backup, if any, read instead.
    int LoadAchievements() override;
    // An unknown name or one already earned changes nothing and returns 0.
    int SetAchievement(const std::string& name, int a, int b, int c) override;
    // Writes the current player's file (nothing without a player); 1 when written. A failure
    // is logged and told through SaveFailed once until a save succeeds, and the list stays
    // unsaved for SavePending.
    int SaveAchievements() override;
    int SavePending() override;

    const std::vector<TAchievement>& Achievements() const { return list; }
    const TAchievement* Find(const std::string& name) const;
    // A deleted player's files go with them, so a new player of that name starts afresh.
    static void RemoveFiles(const std::string& profileName);
    // The current player's file, or "" without one ("backup", "bad": its copies).
    static std::string FilePath(const std::string& extension = EXTENSION);
    // Where an earlier version kept the copies ("<name>.achievements.backup").
    static std::string LegacyFilePath(const std::string& extension);

    // Told of each achievement as it is newly earned (the game shows it).
    std::function<void(const TAchievement&)> Earned;
    // Told, with the file's path, when a save could not be made (once until one is).
    std::function<void(const std::string&)> SaveFailed;
    // The time stamp for a newly earned one (tests fix it); local time by default.
    std::function<std::string()> Now;

private:
    TAchievement* FindMutable(const std::string& name);
    void ClearEarned();
    // The list to the current player's file; 1 when written.
    int WriteFile();
    // Reads path into the list; "" when read, else what is wrong with the file.
    std::string ReadFile(const std::string& path);
    // The damaged file is kept as ".bad"; the backup, when there is one, is read instead.
    int Recover(const std::string& reason);

    std::vector<TAchievement> list;
    int unsaved = 0;
    bool saveFailureTold = false;
    // Earned since the last save: each is printed when the list has been written.
    std::vector<std::string> unannounced;
};
