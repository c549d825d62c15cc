#pragma once

// What the player and the saved progress tell the play screen (TGameScreen) during a hand:
// the combo panel, the undo caption and a goal just met. Reached through ProgressLinks.Screen.
class TPlayEventsLink {
public:
    TPlayEventsLink() = default;
    TPlayEventsLink(const TPlayEventsLink&) = delete;
    TPlayEventsLink& operator=(const TPlayEventsLink&) = delete;

    // A run reached the combo minimum.
    virtual void StartCombo() = 0;
    // Hides the combo panel and deactivates "End Combo".
    virtual void HideComboPanel() = 0;
    virtual void SetUndoButtonCaption() = 0;
    // A goal of the chapter (its index in the goal list) has just become met mid-hand.
    virtual void GoalCompleted(int goalIndex) = 0;

protected:
    virtual ~TPlayEventsLink();
};
