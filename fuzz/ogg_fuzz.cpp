// A sound file through the loader every sound and piece of music takes (Ogg Vorbis seeds; the
// loader tells the kinds apart by content).
#include "fuzz/FuzzSupport.h"
#include "platform/Sample.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzz::WriteScratch("sound/sound.ogg", data, size);
    std::string error;
    platform::Sample::Load(path, false, error);
    return 0;
}
