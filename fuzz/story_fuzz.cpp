// The story script ("story.txt"), read as the play screen reads it, then every scene it kept
// played through as a player clicks: the portraits brought on, each speech laid out in its
// bubble and taken away again.
#include <filesystem>
#include <memory>
#include <string>

#include "framework/AssetBanks.h"
#include "framework/Globals.h"
#include "framework/Keyboard.h"
#include "framework/TGame.h"
#include "fuzz/FuzzSupport.h"
#include "platform/Keys.h"
#include "platform/Pixmap.h"
#include "progression/ProgressionModule.h"
#include "progression/TStoryMode.h"
#include "toolkit/GameFonts.h"
#include "toolkit/ToolkitText.h"

namespace {

// The shipped story's cast: each has a portrait and a name, as in the game.
const char* const CAST[] = {"Bella", "Mama", "Kitty", "Edmund", "Lavinia", "LadyRosewick", "Polly"};
// The scenes' fades and slides run this much faster than in the game: each is still played
// step by step, in a few ticks.
constexpr float SPEED = 25;
constexpr int TICKS_PER_SCENE = 2000;

void WritePortraits() {
    const std::string folder = fuzz::Scratch() + "graphics/characters/";
    std::filesystem::create_directories(folder);
    platform::Pixmap portrait(8, 8);
    std::string error;
    for (const char* name : CAST) portrait.SavePng(folder + name + ".png", 1, false, error);
}

bool SceneRunning() {
    return StoryMode.Playing() || StoryMode.FadingIn() || StoryMode.FadingOut();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool cast = (WritePortraits(), true);
    (void)cast;
    fuzz::FreshGame();
    Game->CurrentSpeed = SPEED;
    FatalMissingAssets = 0;  // the bubbles' pictures are not loaded here
    ToolkitTextExists = [](const std::string& key) { return key.rfind("Name ", 0) == 0; };
    ToolkitTextLookup = [](const std::string& key) { return key.substr(5); };
    ClearGameFonts();
    AddGameFont("storyfont", fuzz::VariedFont());
    fuzz::WriteScratch("text/story.txt", data, size);
    fuzz::Run([] {
        StoryMode.Load();
        for (int chapter = 1; chapter <= 20; ++chapter)
            for (int start : {1, 0}) {
                if (!StoryMode.HasScene(chapter, start)) continue;
                StoryMode.Show(chapter, start);
                for (int tick = 0; tick < TICKS_PER_SCENE && SceneRunning(); ++tick) {
                    // Every line is read and clicked on, as soon as it can be.
                    KeyHitCounts[platform::keys::ENTER] = 1;
                    StoryMode.Manage();
                }
                StoryMode.Reset();
            }
    });
    FlushKeyboard();
    ToolkitTextExists = nullptr;
    ToolkitTextLookup = nullptr;
    ClearGameFonts();
    FatalMissingAssets = 1;
    ResetProgressionModule();
    return 0;
}
