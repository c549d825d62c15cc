#pragma once

#include <string>

// The toolkit's module-wide objects (the text state, the button being dragged, the particle
// generators, the fonts, the text and sound lookups the game installs) back to how the
// program starts. One call for tests and tools.
void ResetToolkitModule();
// The names of those that differ from how the program starts, one a line ("" when none do).
std::string ToolkitModuleChanges();
