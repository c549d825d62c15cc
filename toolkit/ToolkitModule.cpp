/*
 * ResetToolkitModule puts the toolkit's shared globals back to their starting values.
 * ToolkitModuleChanges names each group that differs from those values, one per line, or gives ""
 * when there are none. The two functions must list the same groups with the same values.
 */
#include "toolkit/ToolkitModule.h"

#include "toolkit/GameFonts.h"
#include "toolkit/TButton.h"
#include "toolkit/TGeneratorBank.h"
#include "toolkit/TextState.h"
#include "toolkit/ToolkitSound.h"
#include "toolkit/ToolkitText.h"

void ResetToolkitModule() {
    TextShadowX = 2.0f;
    TextShadowY = 2.0f;
    TextShadowAlpha = 0.5f;
    TextAlpha = 1.0f;
    DraggedButton = nullptr;
    GeneratorBank.Clear();
    ClearGameFonts();
    ToolkitTextLookup = nullptr;
    ToolkitTextExists = nullptr;
    ToolkitSoundPlayer = nullptr;
}

std::string ToolkitModuleChanges() {
    std::string changes;
    // These are exact comparisons against the values ResetToolkitModule writes.
    if (TextShadowX != 2.0f || TextShadowY != 2.0f || TextShadowAlpha != 0.5f || TextAlpha != 1.0f)
        changes += "the text state\n";
    if (DraggedButton) changes += "DraggedButton\n";
    if (GeneratorBank.Count() > 0) changes += "GeneratorBank\n";
    if (GameFontCount() > 0) changes += "the game fonts\n";
    if (ToolkitTextLookup || ToolkitTextExists || ToolkitSoundPlayer)
        changes += "the text and sound lookups\n";
    return changes;
}
