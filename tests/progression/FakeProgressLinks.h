/*
 * A single test double for both the play-screen event link and the achievements link. WireAll must
 * run before the progression code acts, so that both links in ProgressLinks point at this one
 * object. Achievement reads, saves and loads report 0, and SavePending reports 1.
 */
#pragma once

#include <functional>
#include <string>

#include "progression/TProgressLinks.h"

// Stands in for the play screen's events and the achievements: each call goes to the test's
// function when one is set, otherwise nothing happens.
class TFakeProgressLinks final : public TPlayEventsLink, public TAchievementsLink {
public:
    void WireAll() {
        ProgressLinks.Screen.Wire(*this);
        ProgressLinks.Achievements.Wire(*this);
    }

    std::function<void()> onStartCombo, onHideComboPanel, onSetUndoButtonCaption;
    std::function<void(int)> onGoalCompleted;
    std::function<void(const std::string&)> onUnlockAchievement;

    void StartCombo() override { Call(onStartCombo); }
    void HideComboPanel() override { Call(onHideComboPanel); }
    void SetUndoButtonCaption() override { Call(onSetUndoButtonCaption); }
    void GoalCompleted(int goalIndex) override {
        if (onGoalCompleted) onGoalCompleted(goalIndex);
    }
    int GetAchievement(const std::string&) override { return 0; }
    // Only the achievement's name reaches the test. The three numbers are dropped, so a test can
    // see which achievement was unlocked but not its values.
    int SetAchievement(const std::string& name, int, int, int) override {
        if (onUnlockAchievement) onUnlockAchievement(name);
        return 0;
    }
    int SaveAchievements() override { return 0; }
    int SavePending() override { return 1; }
    int LoadAchievements() override { return 0; }

private:
    static void Call(const std::function<void()>& f) {
        if (f) f();
    }
};
