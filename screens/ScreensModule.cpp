#include "screens/ScreensModule.h"

#include "screens/TLevelCompleteScreen.h"
#include "screens/TScreenTable.h"
#include "screens/TTutorial.h"

void ResetScreensModule() {
    Screens().Clear();
    Tutorial.Reset();
    gameFinished = 0;
}

std::string ScreensModuleChanges() {
    std::string changes;
    if (!Screens().Empty()) changes += "the table of screens\n";
    if (!Tutorial.AsStarted()) changes += "Tutorial\n";
    if (gameFinished) changes += "gameFinished\n";
    return changes;
}
