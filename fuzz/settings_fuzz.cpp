// The settings file, read at start-up as the game reads it (and rewritten in canonical form).
#include "framework/TGame.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FreshGame();
    const std::string path = Game->SettingsBasePath() + ".ini";
    fuzz::WriteScratch(path.substr(fuzz::Scratch().size()), data, size);
    fuzz::Run([] { Game->ReadSettings(); });
    return 0;
}
