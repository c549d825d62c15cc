#include "fuzz/FuzzSupport.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "framework/Globals.h"
#include "framework/TGame.h"
#include "toolkit/TBitmapFont.h"

namespace fs = std::filesystem;

namespace fuzz {

namespace {

// A folder of this process's own, gone when the process ends normally.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (fs::temp_directory_path() / "rosewick-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        path = pattern + "/";
    }
    ~ScratchFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string path;
};

}  // namespace

const std::string& Scratch() {
    static const ScratchFolder folder;
    return folder.path;
}

void FreshGame() {
    GraphicsOpen = 0;
    StartupStep = 0;
    QuitFlag = 0;
    Delta = 1.0f;
    // The log is written as in the game, and cleared so a long run does not fill the disk.
    LogErrors = 1;
    std::error_code ec;
    fs::remove(Scratch() + "ErrorLog.txt", ec);
    Game = std::make_unique<TGame>();
    Game->UseCorrectPath = 1;
    Game->SubPath = Scratch();
    SharedDataPath = Game->SubPath;
    Game->DataPrefix = Scratch() + "app/";
    Game->SetTextPath(Scratch() + "text");
    Game->SetLevelsPath(Scratch() + "levels");
    Game->SetFontPath(Scratch() + "fonts");
    Game->SetImagePath(Scratch() + "graphics");
    Game->SetProfilePath(Scratch() + "profiles");
    Game->Ini.RetryDelayMs = 0;
    Game->FixedRateLogic.Now = [] { return int64_t{1000}; };
    Game->FixedRateLogic.Create();
    Game->FixedRateLogic.SetDefaultFramerate(200);
    Game->FixedRateLogic.Init();
}

std::string WriteScratch(const std::string& name, const uint8_t* data, size_t size) {
    const fs::path path = Scratch() + name;
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path.string();
}

void ClearScratch(const std::string& folder) {
    const fs::path path = Scratch() + folder;
    std::error_code ec;
    fs::remove_all(path, ec);
    fs::create_directories(path);
}

std::shared_ptr<TBitmapFont> VariedFont() {
    auto font = std::make_shared<TBitmapFont>();
    for (int c = 1; c < TBitmapFont::DIRECT_SLOTS; ++c) {
        font->xAdvance[static_cast<size_t>(c)] = 6 + c % 9;
        font->height[static_cast<size_t>(c)] = 20;
    }
    return font;
}

}  // namespace fuzz

// The game's headless defaults, as in its tests: no message box waits for a click, no sound
// card is needed.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    setenv("ROSEWICK_NO_MESSAGE_BOX", "1", 0);
    fuzz::Scratch();
    return 0;
}
