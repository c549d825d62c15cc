#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "framework/TFatalExit.h"

class TBitmapFont;

// What every fuzz target shares: a scratch folder of its own, a fresh headless Game whose
// folders all point into it, and the game's fatal messages caught where the game would end.
namespace fuzz {

// The scratch folder (made once under $TMPDIR, removed at exit), ending in "/".
const std::string& Scratch();
// A fresh Game for one input: folders under Scratch(), 5 ms ticks, no window, no retries.
void FreshGame();
// Writes the input to Scratch() + name (folders made as needed); the full path.
std::string WriteScratch(const std::string& name, const uint8_t* data, size_t size);
// Empties a folder under Scratch(), making it when missing.
void ClearScratch(const std::string& folder);
// A font whose glyphs have varied widths, so text wraps as with a real one.
std::shared_ptr<TBitmapFont> VariedFont();

// Runs one parse. A fatal message is how the game refuses a bad file: it ends the program
// there, so it ends the input here. Anything else escaping is a fault and reaches libFuzzer.
template <class Parse>
void Run(Parse&& parse) {
    try {
        parse();
    } catch (const TFatalExit&) {
    }
}

}  // namespace fuzz
