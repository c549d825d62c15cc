#pragma once
#include <memory>

#include "screens/pages/TPageScreen.h"
#include "toolkit/TScrollingText.h"

class TBitmapFont;

// The people and the libraries behind the game, scrolling without end over the night garden.
// Reached from the options; Escape, a click anywhere or OK goes back there.
class TCreditsScreen : public TPageScreen {
public:
    static constexpr float TEXT_Y = 50;
    static constexpr int LINES_ON_SCREEN = 15;
    static constexpr int LINE_GAP = 38;
    // Inside the frame and clear of the trellises on either side.
    static constexpr int TEXT_WIDTH = 640;
    static constexpr int OK_DROP = 20;

    std::shared_ptr<TScrollingText> credits;
    std::shared_ptr<TBitmapFont> creditsFont;

    TCreditsScreen() : TPageScreen("credits", "Credits", ScreenId::Options) {}

    void Load() override;
    void Start() override;
    void Kill() override;
    void Draw() override;

private:
    // The names keep rolling while the screen fades.
    void FadingLogic() override;
    bool AlsoLeaves() override;
    // Set in Load: the options' music makes way for our own until we go back.
    bool ownMusic = false;
};
