#pragma once
#include <memory>

#include "framework/TScreen.h"
#include "toolkit/TMenu.h"
#include "toolkit/TScrollingText.h"

class TBitmapFont;

// The people and the libraries behind the game, scrolling without end over the night garden.
// Reached from the options; Escape, a click anywhere or OK goes back there.
class TCreditsScreen : public TScreen {
public:
    static constexpr float TEXT_Y = 50;
    static constexpr int LINES_ON_SCREEN = 15;
    static constexpr int LINE_GAP = 38;
    // Inside the frame and clear of the trellises on either side.
    static constexpr int TEXT_WIDTH = 640;
    static constexpr int OK_DROP = 20;

    std::shared_ptr<TScrollingText> credits;
    std::shared_ptr<TBitmapFont> creditsFont;
    std::shared_ptr<TMenu> Buttons;
    // The screen to return to when none opened this one.
    TScreen* DefaultReturn = nullptr;

    TCreditsScreen() { name = "credits"; }

    void Load() override;
    void Start() override;
    void Kill() override;
    void Logic() override;
    void Draw() override;
    int SetEscDestination() override;

    void Close();

private:
    TScreen* Return() const;
    // Set in Load: the options' music makes way for our own until we go back.
    bool ownMusic = false;
};
