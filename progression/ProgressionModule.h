#pragma once

// The cards' and the progression's module-wide objects back to how the program starts, with a
// fresh player and saved progress (neither wired), and no story loaded. One call for tests and
// tools.
void ResetProgressionModule();
