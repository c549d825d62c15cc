// The trim offsets of the packed pictures ("TrimData.txt").
#include "framework/TTrimDataMap.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FreshGame();
    const std::string path = fuzz::WriteScratch("graphics/TrimData.txt", data, size);
    TTrimDataMap map;
    fuzz::Run([&] {
        map.LoadDataFile(path);
        map.Find("Cards/Back.png", 1);
    });
    return 0;
}
