#pragma once
#include <string>

// Where an achievement earned in play or progress is unlocked. Reached through
// ProgressLinks.Achievements.
class TAchievementsLink {
public:
    TAchievementsLink() = default;
    TAchievementsLink(const TAchievementsLink&) = delete;
    TAchievementsLink& operator=(const TAchievementsLink&) = delete;

    virtual void UnlockAchievement(const std::string& name) = 0;

protected:
    virtual ~TAchievementsLink();
};
