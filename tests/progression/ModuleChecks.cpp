// The layers this test program links, checked after every test (see TestMain).
#include "tests/progression/ProgressionModules.h"

namespace {
const bool registered = testsupport::RegisterModules(ProgressionModules());
}  // namespace
