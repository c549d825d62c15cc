#pragma once

#include <string>

// The screens' module-wide objects (the table of screens, the tutorial, the game finished
// mark) back to how the program starts. One call for tests and tools.
void ResetScreensModule();
// The names of those that differ from how the program starts, one a line ("" when none do).
std::string ScreensModuleChanges();
