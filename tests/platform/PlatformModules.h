#pragma once

#include <vector>

#include "platform/PlatformModule.h"
#include "tests/TestSupport.h"

// The layers a test program of this layer links, the lowest first.
inline std::vector<testsupport::ModuleCheck> PlatformModules() {
    return {{"platform", platform::PlatformModuleChanges, platform::ResetPlatformModule}};
}
