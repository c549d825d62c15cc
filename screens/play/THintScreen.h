#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/TScreen.h"
#include "toolkit/TAnimation.h"
#include "toolkit/TMenu.h"

class TBitmapFont;
class TGameImage;

// A numbered hint on a parchment scroll that unrolls over the play screen as a hand that brings
// something new begins; a click anywhere, or OK, rolls it up again. The play screen owns it.
class THintScreen : public TScreen {
public:
    static constexpr int UNROLL_MS = 600;
    static constexpr int PAGE_WIDTH = 440;
    // The body's first line (its middle) below the scroll's top, and the step to the next.
    static constexpr float BODY_DROP = 300;
    static constexpr float BODY_GAP = 24;
    // The profile's hint numbers that remember a scroll was read: this plus the hint.
    static constexpr int PROFILE_HINT_BASE = 60;

    int Active = 0;
    std::string ActivateSound = "SlideIn", DeactivateSound = "SlideOut";
    int ExitGame = 0;
    TAnimation Unroll;
    int rollingUp = 0;
    std::shared_ptr<TGameImage> Frame, Back, Icon;
    int Hint = 0;
    float MenuY = 0;
    std::shared_ptr<TBitmapFont> HintFont, HeaderFont;
    int MouseState = 0;
    int PageWidth = PAGE_WIDTH;
    std::vector<std::string> Text;
    std::shared_ptr<TMenu> Buttons;

    // The hint a hand offers (0: none): the first hand of each new thing.
    static int HintForHand(int chapter, int hand);

    // Shown when the hint has pictures and words; false when there is nothing to show.
    bool Show(int hint, int playSound);
    void Hide();
    void RollUp();
    void SetText();
    void SetMenuY();
    float GetTopY() const;
    // 1 on the step the scroll has rolled up and gone.
    int Manage();
    void Logic() override { Manage(); }
    void Draw() override;
    void Kill() override;

private:
    void LoadSpecial();
    float Ratio() const;
    int loaded = 0;
};
