// The intro's subtitles ("IntroSubtitles.txt"): read, checked, wrapped to the intro's width
// and played for a while.
#include "fuzz/FuzzSupport.h"
#include "toolkit/TBitmapFont.h"
#include "toolkit/TSubtitles.h"

namespace {

// Glyphs of varied widths, so the wrap breaks lines as with a real font.
std::shared_ptr<TBitmapFont> Font() {
    auto font = std::make_shared<TBitmapFont>();
    for (int c = 1; c < TBitmapFont::DIRECT_SLOTS; ++c) {
        font->xAdvance[static_cast<size_t>(c)] = 6 + c % 9;
        font->height[static_cast<size_t>(c)] = 20;
    }
    return font;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FreshGame();
    fuzz::WriteScratch("text/IntroSubtitles.txt", data, size);
    fuzz::Run([] {
        auto subtitles = TSubtitles::Create("IntroSubtitles.txt", 512, 690, 900, Font(), 400);
        if (!subtitles) return;
        subtitles->EndTime();
        for (int tick = 0; tick < 200; ++tick) subtitles->Manage();
    });
    return 0;
}
