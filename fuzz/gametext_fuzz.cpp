// The game's texts ("gametext.txt") and the look-ups the screens make.
#include "framework/TGameText.h"
#include "fuzz/FuzzSupport.h"

// When Read raises a fatal message, Run ends the input there and the look-ups below are skipped.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FreshGame();
    fuzz::WriteScratch("text/gametext.txt", data, size);
    fuzz::Run([] {
        GameText.Read("gametext.txt");
        for (const char* key : {"Click Text", "Button OK", " Profile Name Empty ", "missing"}) {
            GameText.Contains(key);
            GameText.FindString(key);
        }
    });
    // This runs even after a fatal message, so no text carries into the next input.
    GameText.Clear();
    return 0;
}
