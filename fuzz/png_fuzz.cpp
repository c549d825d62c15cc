// A picture file through the loader every image takes (PNG seeds; the loader tells the
// kinds apart by content).
#include "fuzz/FuzzSupport.h"
#include "platform/Pixmap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzz::WriteScratch("graphics/picture.png", data, size);
    platform::Pixmap pixmap;
    std::string error;
    platform::Pixmap::Load(path, pixmap, error);
    return 0;
}
