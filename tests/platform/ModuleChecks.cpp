// The layers this test program links, checked after every test (see TestMain).
#include "tests/platform/PlatformModules.h"

namespace {
const bool registered = testsupport::RegisterModules(PlatformModules());
}  // namespace
