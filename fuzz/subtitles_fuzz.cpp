// The intro's subtitles ("IntroSubtitles.txt"): read, checked, wrapped to the intro's width
// and played for a while.
#include "fuzz/FuzzSupport.h"
#include "toolkit/TSubtitles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FreshGame();
    fuzz::WriteScratch("text/IntroSubtitles.txt", data, size);
    fuzz::Run([] {
        auto subtitles =
            TSubtitles::Create("IntroSubtitles.txt", 512, 690, 900, fuzz::VariedFont(), 400);
        if (!subtitles) return;
        subtitles->EndTime();
        for (int tick = 0; tick < 200; ++tick) subtitles->Manage();
    });
    return 0;
}
