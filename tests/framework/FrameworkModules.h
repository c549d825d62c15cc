#pragma once

#include <vector>

#include "framework/FrameworkModule.h"
#include "tests/TestSupport.h"
#include "tests/platform/PlatformModules.h"

// The layers a test program of this layer links, the lowest first.
inline std::vector<testsupport::ModuleCheck> FrameworkModules() {
    auto modules = PlatformModules();
    modules.push_back({"framework", FrameworkModuleChanges, ResetFrameworkModule});
    return modules;
}
