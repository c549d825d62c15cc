// The layers this test program links, checked after every test (see TestMain).
#include "tests/toolkit/ToolkitModules.h"

namespace {
const bool registered = testsupport::RegisterModules(ToolkitModules());
}  // namespace
