#pragma once

#include <string>

// The framework's module-wide objects (the globals, the keyboard, the scripted events, the
// application object, the banks, the profile's hooks, the random streams, the error log's
// memory) back to how the program starts. One call for tests and tools.
void ResetFrameworkModule();
// Empties ImageBank, SoundBank, GameText and the trim data, drops GameChannel and puts the
// asset switches back to their start values (part of the above; a restart uses it alone).
void ResetAssetBanks();
// The names of those that differ from how the program starts, one a line ("" when none do):
// what a test left behind.
std::string FrameworkModuleChanges();
