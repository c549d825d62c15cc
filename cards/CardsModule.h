#pragma once

#include <string>

// The cards layer's module-wide objects back to how the program starts: the shared play
// state, every link unwired, no powerups, no current level. One call for tests and tools.
void ResetCardsModule();
// The names of those that differ from how the program starts, one a line ("" when none do).
std::string CardsModuleChanges();
