#pragma once

#include <string>

// The cards' and the progression's module-wide objects back to how the program starts, with a
// fresh player and saved progress (neither wired), no story loaded, no story dialogs, the
// difficulty for a new player at its start value and the shop's table as built. One call for
// tests and tools.
void ResetProgressionModule();
// The names of the progression's objects that differ from how the program starts, one a line
// ("" when none do).
std::string ProgressionModuleChanges();
