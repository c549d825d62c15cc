#pragma once

#include <vector>

#include "progression/ProgressionModule.h"
#include "tests/TestSupport.h"
#include "tests/cards/CardsModules.h"

// The layers a test program of this layer links, the lowest first.
inline std::vector<testsupport::ModuleCheck> ProgressionModules() {
    auto modules = CardsModules();
    modules.push_back({"progression", ProgressionModuleChanges, ResetProgressionModule});
    return modules;
}
