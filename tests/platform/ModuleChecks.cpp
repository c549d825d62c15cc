// The layers this test program links, checked after every test (see TestMain).
#include "platform/PlatformModule.h"
#include "tests/TestSupport.h"

namespace {
const bool registered = testsupport::RegisterModules({
    {"platform", platform::PlatformModuleChanges, platform::ResetPlatformModule},
});
}  // namespace
