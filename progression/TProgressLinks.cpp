#include "progression/TProgressLinks.h"

#include <cstdio>

namespace {

class TNoPlayEvents final : public TPlayEventsLink {
public:
    void StartCombo() override {}
    void HideComboPanel() override {}
    void SetUndoButtonCaption() override {}
    void GoalCompleted(int) override {}
};

// Until achievements can be shown, an earned one is written where a run's log goes.
class TLoggedAchievements final : public TAchievementsLink {
public:
    void UnlockAchievement(const std::string& name) override {
        std::printf("Achievement: %s\n", name.c_str());
        std::fflush(stdout);
    }
};

TNoPlayEvents NoPlayEvents;
TLoggedAchievements LoggedAchievements;

}  // namespace

constexpr TProgressLinks::TProgressLinks()
    : Screen(NoPlayEvents), Achievements(LoggedAchievements) {}

// Constant-initialised: usable by any object's constructor or destructor, whatever the order.
constinit TProgressLinks ProgressLinks;
