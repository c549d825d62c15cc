// The layers this test program links, checked after every test (see TestMain).
#include "tests/framework/FrameworkModules.h"

namespace {
const bool registered = testsupport::RegisterModules(FrameworkModules());
}  // namespace
