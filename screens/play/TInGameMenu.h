#pragma once
#include <functional>
#include <memory>
#include <string>

#include "framework/TScreen.h"
#include "screens/ScreenId.h"
#include "toolkit/TAnimation.h"
#include "toolkit/TDialogYesNo.h"
#include "toolkit/TMenu.h"
#include "toolkit/TQuestion.h"

class TGameImage;
class TBitmapFont;

// The pause panel that slides down over the play screen: resume, options, instructions, and
// leaving the hand for the title (kept to resume). The play screen owns it and drives it.
class TInGameMenu : public TScreen {
public:
    static constexpr int SLIDE_MS = 350;
    // What Manage did this step.
    enum Result { NOTHING = 0, CARRY_ON = 1, OPENED = 2, CLOSING = 3 };

    int Active = 0;
    int MouseState = 0;
    std::string ActivateSound = "OKDialog", DeactivateSound;
    TAnimation FadeIn, FadeOut;
    float MenuY = 0;
    int RestartFlag = 0, QuitFlag = 0;
    // Whether to leave the hand for the title ("quit").
    TQuestion question;
    std::shared_ptr<TMenu> Buttons;
    std::shared_ptr<TGameImage> Back;
    std::shared_ptr<TBitmapFont> HeaderFont;

    // The screen the menu is over: the options and instructions return to it.
    TScreen* PlayScreen = nullptr;
    // Called on a Yes to the quit question, before the fade to the title: the hand is stored.
    std::function<void()> StoreHand;
    // Asked before Escape opens the menu: the play screen allows it (no dialog of its own).
    std::function<bool()> EscapeAllowed;
    // The hand restarts when the slide-out ends with RestartFlag set.
    std::function<void()> RestartHand;

    // Slide progress, 0 hidden to 1 in place.
    float GetRatio() const;
    float GetTopY() const;
    void SetMenuY();
    void Show(int playSound);
    void Hide();
    void SaveAndExit();
    bool Sliding() const { return FadeIn.Active || FadeOut.Active; }
    TDialogYesNo* QuitDialog() const { return question.Asking<TDialogYesNo>("quit"); }

    void Load() override;
    void Kill() override;
    void Logic() override { Manage(); }
    void Draw() override;
    // One step; see Result.
    int Manage();

private:
    void Layout();
    void Open(ScreenId page);
    int loaded = 0;
};
