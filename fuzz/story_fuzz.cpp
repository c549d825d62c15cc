// The story script ("story.txt"), read as the play screen reads it.
#include "fuzz/FuzzSupport.h"
#include "progression/ProgressionModule.h"
#include "progression/TStoryMode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FreshGame();
    fuzz::WriteScratch("text/story.txt", data, size);
    fuzz::Run([] {
        StoryMode.Load();
        for (int chapter = 1; chapter <= 20; ++chapter) {
            StoryMode.HasScene(chapter, 1);
            StoryMode.HasScene(chapter, 0);
        }
    });
    ResetProgressionModule();
    return 0;
}
