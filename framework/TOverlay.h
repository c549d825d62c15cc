#pragma once

// Something shown above whatever screen is current (a passing notice). The frame loop runs
// its Logic after the screen's, while the game is not paused, and draws it over the screen,
// under the pause dim, the fade and the pointer. Set as Game->Overlay by its owner; it takes
// itself off when it goes.
class TOverlay {
public:
    TOverlay() = default;
    TOverlay(const TOverlay&) = delete;
    TOverlay& operator=(const TOverlay&) = delete;

    virtual void Logic() = 0;
    virtual void Draw() = 0;

protected:
    virtual ~TOverlay();
};
