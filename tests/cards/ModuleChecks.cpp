// The layers this test program links, checked after every test (see TestMain).
#include "cards/CardsModule.h"
#include "framework/FrameworkModule.h"
#include "platform/PlatformModule.h"
#include "tests/TestSupport.h"
#include "toolkit/ToolkitModule.h"

namespace {
const bool registered = testsupport::RegisterModules({
    {"platform", platform::PlatformModuleChanges, platform::ResetPlatformModule},
    {"framework", FrameworkModuleChanges, ResetFrameworkModule},
    {"toolkit", ToolkitModuleChanges, ResetToolkitModule},
    {"cards", CardsModuleChanges, ResetCardsModule},
});
}  // namespace
