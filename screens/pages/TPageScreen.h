#pragma once

#include <memory>
#include <string>

#include "framework/TScreen.h"
#include "screens/ScreenId.h"
#include "toolkit/TButton.h"
#include "toolkit/TMenu.h"

// A page the player reads and leaves with OK or Escape: the options, the instructions, the
// credits, the achievements and the end of the story. It holds the OK button, the way back,
// the fade in and the buttons' glow while a fade runs; each page keeps only its own content.
// Its lines say "<who>: opened" and "<who>: closed for <screen>".
class TPageScreen : public TScreen {
public:
    // Opens page on the way to back: OK leads there (else to the page's default).
    static void Open(ScreenId page, ScreenId back);
    // OK leads to back, once (then to the page's default again).
    void ReturnTo(ScreenId back);

    std::shared_ptr<TMenu> Buttons;

    void Start() override;
    void Kill() override;
    void Logic() override;
    int SetEscDestination() override;
    // Back where the page leads.
    virtual void Close();

protected:
    TPageScreen(const std::string& screenName, const char* who, ScreenId defaultReturn);

    // The buttons' menu with OK centred at y (OK answers Enter), its sounds and no shadow.
    std::shared_ptr<TButton> MakeButtons(float okY, int gap = 0);
    // The page's own tick, once the buttons are managed and no fade runs.
    virtual void PageLogic() {}
    // Ticks that run while the page fades too (before anything else).
    virtual void FadingLogic() {}
    // Whether this tick leaves the page besides OK and Escape.
    virtual bool AlsoLeaves() { return false; }
    // Added to the "opened" line.
    virtual std::string OpenedNote() const { return ""; }
    // Where OK leads now.
    TScreen* Return() const;
    // The page's heading, the game text of key in the header font, centred at y.
    static void DrawHeader(const std::string& key, float y);

    const char* who;

private:
    ScreenId defaultReturn;
    ScreenId returnTo;
    bool returnSet = false;
};
