#pragma once

#include <string>

namespace platform {

// The platform layer's module-wide objects that the game or its tests change (the audio
// device, the wallpaper's helpers) back to how the program starts.
void ResetPlatformModule();
// The names of those that differ from how the program starts, one a line ("" when none do).
std::string PlatformModuleChanges();

}  // namespace platform
