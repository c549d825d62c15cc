#pragma once
#include <string>

// Where an achievement earned in play or progress is reported. Reached through
// ProgressLinks.Achievements.
class TAchievementsLink {
public:
    TAchievementsLink() = default;
    TAchievementsLink(const TAchievementsLink&) = delete;
    TAchievementsLink& operator=(const TAchievementsLink&) = delete;

    // 1 when name is already earned.
    virtual int GetAchievement(const std::string& name) = 0;
    // Reports name as earned; 1 when it was not earned before. a, b and c are for a store's
    // achievement service: non-zero a also writes the list at once, 0 leaves the write to the
    // caller's SaveAchievements (several reports in a row write once).
    virtual int SetAchievement(const std::string& name, int a, int b, int c) = 0;
    virtual int SaveAchievements() = 0;
    // Writes the list when something earned is not yet on disk (a save that failed is tried
    // again at every save of the profile); 1 when nothing is left unwritten.
    virtual int SavePending() = 0;
    // Reads the current player's earned achievements (called whenever the player changes).
    virtual int LoadAchievements() = 0;

    // The usual report: earned and written at once.
    int UnlockAchievement(const std::string& name) { return SetAchievement(name, 1, 1, 1); }

protected:
    virtual ~TAchievementsLink();
};
