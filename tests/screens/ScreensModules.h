#pragma once

#include <vector>

#include "screens/ScreensModule.h"
#include "tests/TestSupport.h"
#include "tests/progression/ProgressionModules.h"

// The layers a test program of this layer links, the lowest first.
inline std::vector<testsupport::ModuleCheck> ScreensModules() {
    auto modules = ProgressionModules();
    modules.push_back({"screens", ScreensModuleChanges, ResetScreensModule});
    return modules;
}
