#pragma once

#include <vector>

#include "cards/CardsModule.h"
#include "tests/TestSupport.h"
#include "tests/toolkit/ToolkitModules.h"

// The layers a test program of this layer links, the lowest first.
inline std::vector<testsupport::ModuleCheck> CardsModules() {
    auto modules = ToolkitModules();
    modules.push_back({"cards", CardsModuleChanges, ResetCardsModule});
    return modules;
}
