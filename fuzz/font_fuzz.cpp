// A bitmap font's ".fnt" description, loaded with its atlas and measured as the text
// layout measures it.
#include "framework/TGame.h"
#include "fuzz/FuzzSupport.h"
#include "platform/Pixmap.h"
#include "toolkit/TBitmapFont.h"

namespace {

// The atlas the description points into: its contents do not matter, only that it loads.
void WriteAtlas(const std::string& path) {
    static bool written = false;
    if (written) return;
    platform::Pixmap atlas(4, 4);
    std::string error;
    if (!atlas.SavePng(path, 1, false, error)) std::abort();
    written = true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FreshGame();
    const std::string fnt = fuzz::WriteScratch("fonts/Fuzz.fnt", data, size);
    const std::string base = fnt.substr(0, fnt.size() - 4);
    WriteAtlas(base + ".png");
    fuzz::Run([&] {
        auto font = TBitmapFont::Create(base);
        const std::string text = "Gold 1,250 \xE2\x80\x94 \xC3\x89t\xC3\xA9 ABCXYZ";
        font->StringWidth(text);
        font->StringHeight(text);
        font->StringHeightVertical(text);
        font->CalcReducedScale(text, 100);
        font->TruncateString(text, 60);
        font->GetLineGap();
    });
    return 0;
}
