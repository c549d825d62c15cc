#pragma once

#include <vector>

#include "tests/TestSupport.h"
#include "tests/framework/FrameworkModules.h"
#include "toolkit/ToolkitModule.h"

// The layers a test program of this layer links, the lowest first.
inline std::vector<testsupport::ModuleCheck> ToolkitModules() {
    auto modules = FrameworkModules();
    modules.push_back({"toolkit", ToolkitModuleChanges, ResetToolkitModule});
    return modules;
}
