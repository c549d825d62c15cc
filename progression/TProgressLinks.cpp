#include "progression/TProgressLinks.h"

#include <cstdio>

#include "framework/Diagnostics.h"

namespace {

class TNoPlayEvents final : public TPlayEventsLink {
public:
    void StartCombo() override {}
    void HideComboPanel() override {}
    void SetUndoButtonCaption() override {}
    void GoalCompleted(int) override {}
};

// Without the game's list (tools, tests) a report is only written where a run's log goes.
class TLoggedAchievements final : public TAchievementsLink {
public:
    int GetAchievement(const std::string&) override { return 0; }
    int SetAchievement(const std::string& name, int, int, int) override {
        Say("Achievement", name);
        return 0;
    }
    int SaveAchievements() override { return 0; }
    int SavePending() override { return 1; }
    int LoadAchievements() override { return 0; }
};

TNoPlayEvents NoPlayEvents;
TLoggedAchievements LoggedAchievements;

}  // namespace

constexpr TProgressLinks::TProgressLinks()
    : Screen(NoPlayEvents), Achievements(LoggedAchievements) {}

// Constant-initialised: usable by any object's constructor or destructor, whatever the order.
constinit TProgressLinks ProgressLinks;
