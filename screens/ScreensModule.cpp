/*
 * Resets the screens' module-wide state and names each part that differs from start-up.
 */
#include "screens/ScreensModule.h"

#include "screens/TScreenTable.h"
#include "screens/play/TLevelCompleteScreen.h"
#include "screens/play/TTutorial.h"

void ResetScreensModule() {
    Screens().Clear();
    Tutorial.Reset();
    gameFinished = 0;
}

std::string ScreensModuleChanges() {
    std::string changes;
    if (!Screens().Empty()) changes += "the table of screens\n";
    if (!Tutorial.AsStarted()) changes += "Tutorial\n";
    // Any nonzero gameFinished counts as a change, since Reset sets it to 0.
    if (gameFinished) changes += "gameFinished\n";
    return changes;
}
