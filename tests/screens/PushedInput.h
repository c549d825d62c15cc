#pragma once

#include <gtest/gtest.h>

#include <string>

#include "framework/TGame.h"
#include "platform/Event.h"

// Input a player gives, put on the window system's own queue so the frame loop reads it.
namespace pushed {

// A left click at a position in virtual units.
inline void Click(int vx, int vy) {
    int wx = 0, wy = 0;
    Game->VirtualToWindow(vx, vy, wx, wy);
    using T = platform::Event::Type;
    ASSERT_TRUE(platform::Input::Push({T::MouseMove, 0, wx, wy}));
    ASSERT_TRUE(platform::Input::Push({T::MouseDown, 1, wx, wy}));
    ASSERT_TRUE(platform::Input::Push({T::MouseUp, 1, wx, wy}));
}

inline void Key(int code) {
    using T = platform::Event::Type;
    ASSERT_TRUE(platform::Input::Push({T::KeyDown, code, 0, 0}));
    ASSERT_TRUE(platform::Input::Push({T::KeyUp, code, 0, 0}));
}

// Typed text, one character event each (ASCII).
inline void Type(const std::string& text) {
    for (char c : text)
        ASSERT_TRUE(platform::Input::Push({platform::Event::Type::KeyChar, c, 0, 0}));
}

}  // namespace pushed
