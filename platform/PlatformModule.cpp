/*
 * Puts the platform layer's module-wide state back to how the program starts, and reports which
 * parts of that state still differ from it. Both functions check the same things: whether the
 * audio device is open, and what the wallpaper's two helper hooks hold.
 */
#include "platform/PlatformModule.h"

#include "platform/AudioDevice.h"
#include "platform/Wallpaper.h"

namespace platform {

namespace {

// The wallpaper's helpers as the program starts.
bool DefaultHelpers() {
    // std::function::target gives null unless the hook holds a plain function pointer of exactly
    // this type, so a lambda put in its place counts as a change.
    const auto* run =
        Wallpaper::Run.target<int (*)(const std::vector<std::string>&, std::string*)>();
    const auto* has = Wallpaper::HasProgram.target<bool (*)(const std::string&)>();
    return run && *run == &Wallpaper::RunProgram && has && *has == &Wallpaper::ProgramExists;
}

}  // namespace

void ResetPlatformModule() {
    AudioDevice::Close();
    Wallpaper::Run = Wallpaper::RunProgram;
    Wallpaper::HasProgram = Wallpaper::ProgramExists;
}

std::string PlatformModuleChanges() {
    std::string changes;
    if (AudioDevice::IsOpen()) changes += "the audio device\n";
    if (!DefaultHelpers()) changes += "the wallpaper's helpers\n";
    return changes;
}

}  // namespace platform
