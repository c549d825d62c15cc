// The layers this test program links, checked after every test (see TestMain).
#include "tests/screens/ScreensModules.h"

namespace {
const bool registered = testsupport::RegisterModules(ScreensModules());
}  // namespace
