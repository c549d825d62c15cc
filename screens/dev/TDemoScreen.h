#pragma once

#include <memory>
#include <string>

#include "framework/TScreen.h"
#include "screens/ScreenId.h"
#include "toolkit/TButton.h"

// Developer builds: proves the frame loop to the window checks with a card that moves at the
// fixed logic rate, a fade to its partner screen on a click, pause with P and Escape to the
// exit screen; a "Gallery" button leads to the widget gallery.
class TDemoScreen : public TScreen {
public:
    TDemoScreen(const std::string& screenName, ScreenId partner, int r, int g, int b);

    std::shared_ptr<TButton> GalleryButton;
    float cardX = 100;
    float cardSpeed = 2.0f;  // virtual units per logic tick
    int ticks = 0;

    void Start() override;
    void Logic() override;
    void Draw() override;
    void Kill() override;

private:
    ScreenId partner;
    int red, green, blue;
};
