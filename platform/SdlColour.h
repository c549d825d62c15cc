/*
 * Converts the drawing state's blend mode, unit-range colours and integer colours into SDL's blend
 * modes and bytes, clamping every value into range first.
 */
#pragma once

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/BlendMode.h"

namespace platform {

// The drawing state's colour, alpha and blend in SDL's terms.

inline SDL_BlendMode ToSdl(BlendMode mode) {
    switch (mode) {
        case BlendMode::Solid:
            return SDL_BLENDMODE_NONE;
        case BlendMode::Masked:
        case BlendMode::Alpha:
            return SDL_BLENDMODE_BLEND;
        case BlendMode::Light:
            return SDL_BLENDMODE_ADD;
        case BlendMode::Overlay:
            return SDL_BLENDMODE_MOD;
    }
    // Reached only by a BlendMode value outside the listed enumerators, such as one made by a
    // cast.
    return SDL_BLENDMODE_BLEND;
}

inline Uint8 ToByte(float unit) {
    // For example, 0.5 gives lround(127.5) = 128, and 1.7 is clamped to 1, giving 255.
    return static_cast<Uint8>(std::lround(std::clamp(unit, 0.0f, 1.0f) * 255.0f));
}

inline Uint8 ClampByte(int value) {
    return static_cast<Uint8>(std::clamp(value, 0, 255));
}

}  // namespace platform
