#include "screens/TProgram.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "framework/AssetBanks.h"
#include "framework/Diagnostics.h"
#include "framework/Globals.h"
#include "framework/Keyboard.h"
#include "framework/Messages.h"
#include "framework/TFatalExit.h"
#include "framework/TGame.h"
#include "framework/TGameText.h"
#include "framework/TImageBank.h"
#include "framework/TLoadingScreen.h"
#include "framework/TProfile.h"
#include "framework/TRandom.h"
#include "framework/TSoundBank.h"
#include "platform/Clock.h"
#include "platform/PathResolver.h"
#include "platform/SystemInfo.h"
#include "progression/ShopItem.h"
#include "progression/TGameState.h"
#include "progression/TPlayer.h"
#include "progression/TProfileBinding.h"
#include "progression/TSaveData.h"
#include "screens/GameWiring.h"
#include "screens/frontdoor/TIntroScreen.h"
#include "screens/frontdoor/TTitleScreen.h"
#include "screens/mapshop/TMapScreen.h"
#include "screens/mapshop/TShopScreen.h"
#include "screens/pages/TAchievementsScreen.h"
#include "screens/pages/TCreditsScreen.h"
#include "screens/pages/TGameFinishedScreen.h"
#include "screens/pages/TInstructionsScreen.h"
#include "screens/pages/TOptionsScreen.h"
#include "screens/play/TGameScreen.h"
#ifndef NDEBUG
#include "screens/dev/TDemoScreen.h"
#include "screens/dev/TGalleryScreen.h"
#endif
#include "screens/TScreenTable.h"
#include "screens/frontdoor/PlayerSelection.h"
#include "screens/frontdoor/TSplashScreen.h"
#include "toolkit/ToolkitSound.h"
#include "toolkit/ToolkitText.h"

namespace {

uint64_t StartSeed() {
    // A fixed seed makes a run reproducible (tests, bug reports).
    if (const char* s = std::getenv("ROSEWICK_SEED")) return std::strtoull(s, nullptr, 10);
    return static_cast<uint64_t>(platform::Clock::Millisecs());
}

}  // namespace

TProgram::~TProgram() {
    // The hooks and the overlay point into this program, and its screens go with it.
    TProfile::ProfileSaveFailedHook = nullptr;
    if (Game && Game->Overlay == toast.get()) Game->Overlay = nullptr;
    Screens().Clear();
}

bool TProgram::Startup() {
    StartupStep = 2;
    if (!instanceLock.Acquire(GameTitle)) return false;
    AppVersion = "1.20";

    StartupStep = 3;
    VirtualWidth = 1024;
    VirtualHeight = 768;

    StartupStep = 4;
    GraphicsOpen = 0;
    Game = std::make_unique<TGame>();
    Game->ClsColor = TColor(0, 0, 0, 1.0f);
    Game->DataInAppBundle = 1;
    Game->CorrectPathID = 26;
    Game->DataPrefix = platform::SystemInfo::ExecutableFolder();

    StartupStep = 5;
    Game->SetSubPathWrapper("Quellborne/Rosewick", 1);

    StartupStep = 6;
    Game->CheckGoodExit();

    StartupStep = 7;
    Game->Init(0, 1);

    StartupStep = 8;
    Game->FixedRateLogic.SetDefaultFramerate(200);
    Game->Region = 0;
    Game->SubRegion = 0;
    Game->PortalSplash = 0;
    Game->WideScreen = 1;
    Game->IntroShow = 1;
    Game->Fade = 1;
    Game->IniFill();
    Game->Ini.Save();
    ImageBank.SetPath(Game->ImagePath);
    SoundBank.SetPath(Game->SoundPath);
    // Pictures reach the renderer when first drawn: a screen holds only what it shows.
    PrecacheImages = 0;
    Game->ChannelsCreate(16);
    GameChannel = Game->Channels->GetChannel();
    if (GameChannel) GameChannel->Reserved = 1;
    Game->SetEscapeSound("buttonclick");
    // The toolkit names its sounds; they play from the sound bank through the pool.
    ToolkitSoundPlayer = [](const std::string& name, float volume) {
        auto sound = SoundBank.Find(name);
        if (sound && Game && Game->Channels) Game->Channels->PlayGameSound(*sound, nullptr, volume);
    };
    // Profiles carry the saved progress and fall back to their backup when damaged.
    TProfileBinding::Install();
    // Its player-visible texts come from the game text.
    ToolkitTextLookup = [](const std::string& key) { return GameText.FindString(key); };
    ToolkitTextExists = [](const std::string& key) { return GameText.Contains(key); };
    uint64_t seed = StartSeed();
    RulesRandom.Seed(seed);
    EffectsRandom.Seed(seed ^ 0x5DEECE66Dull);

    StartupStep = 9;
    Game->IgnoreFrameworkKeys = 1;
    Game->IgnoreDebugKey = 1;
    Game->FrameworkKeys.DisableUnused();
    FadeLength = 300;
    Game->FixedRateLogic.JitterCorrection = 0;
    Game->MusicFadeIn = 0;
    Game->DebugDisplayX = Game->DebugDisplayY = 5;
    Game->SlowMotionSpeed = 0.2f;
    Game->PauseOnLossOfFullScreenFocus = 1;
    Game->MaxLevels = 20;
    Game->TerminatedUserFunction = LeaveDuringPlay;
    Game->UserExitKeyFunction = LeaveDuringPlay;

    StartupStep = 10;
    std::string eventLog = Game->SubPath + "logfile.xml";
    if (!platform::PathResolver::Exists(eventLog)) {
        std::ofstream create(eventLog);
        if (!create) ShowMessage("Cannot create " + eventLog, 1, 1);
    }

    StartupStep = 11;
    Game->UseDesktopResolution = 1;
    Game->GraphicsCreate(0);
    GraphicsOpen = 1;
    if (Game->CustomMousePointer) Game->Gfx->ShowPointer(false);
    LoadAssets();
    Game->FlushKeysAndMouse();
    Game->FixedRateLogic.Init();
    Game->NoTimingTicks = 3;
    return true;
}

void TProgram::LoadAssets() {
    AddScreens();
    // The play screen first: the cards' and the progression's links are wired to it.
    auto* game = FindScreen<TGameScreen>(ScreenId::Play);
    WireGame(*game);
    achievements = std::make_unique<TSteamAchievementList>();
    WireAchievements(*achievements);
    toast = std::make_unique<TNoticeToast>();
    Game->Overlay = toast.get();
    achievements->Earned = [this](const TSteamAchievementList::TAchievement& a) {
        toast->Show(a.name);
    };
    achievements->LoadAchievements();
    // A save the disk refuses is told once over whatever screen is up; play goes on, and the
    // next save tries again.
    TProfile::ProfileSaveFailedHook = [this](const std::string& path) {
        Say("Profile", "could not save " + path);
        toast->ShowNotice("Save Failed Caption", "Save Failed Text");
    };
    // So is a list of achievements that could not be written: it is tried again at every
    // save of the profile.
    achievements->SaveFailed = [this](const std::string& path) {
        Say("Achievements", "could not save " + path);
        toast->ShowNotice("Save Failed Caption", "Save Failed Text");
    };
    loader.TitleScreenLoad = [] { FindScreen<TTitleScreen>(ScreenId::Title)->LoadSpecial(1, 0); };
    // Checks that start the whole program may have put a quicker one in its place.
    if (!loader.RunSplashSequence) loader.RunSplashSequence = TSplashScreen::StartupSequence;
    ApplyDebugStart();
    LoadPlayerProgress();
    loader.Run();
}

// Every screen of the game, one row each, made when first asked for.
void TProgram::AddScreens() {
    auto& screens = Screens();
    screens.Add(ScreenId::Title, [] { return std::make_unique<TTitleScreen>(); });
    screens.Add(ScreenId::Intro, [] { return std::make_unique<TIntroScreen>(); });
    screens.Add(ScreenId::Map, [] { return std::make_unique<TMapScreen>(); });
    screens.Add(ScreenId::Shop, [] { return std::make_unique<TShopScreen>(); });
    screens.Add(ScreenId::Play, [] { return std::make_unique<TGameScreen>(); });
    screens.Add(ScreenId::Options, [] { return std::make_unique<TOptionsScreen>(); });
    screens.Add(ScreenId::Instructions, [] { return std::make_unique<TInstructionsScreen>(); });
    screens.Add(ScreenId::Achievements, [this] {
        auto page = std::make_unique<TAchievementsScreen>();
        page->List = achievements.get();
        return page;
    });
    screens.Add(ScreenId::Credits, [] { return std::make_unique<TCreditsScreen>(); });
    screens.Add(ScreenId::Finished, [] { return std::make_unique<TGameFinishedScreen>(); });
    AddDeveloperScreens(screens);
}

#ifndef NDEBUG
void TProgram::AddDeveloperScreens(TScreenTable& screens) {
    screens.Add(ScreenId::Demo,
                [] { return std::make_unique<TDemoScreen>("demo", ScreenId::Demo2, 40, 62, 96); });
    screens.Add(ScreenId::Demo2,
                [] { return std::make_unique<TDemoScreen>("demo2", ScreenId::Demo, 36, 90, 70); });
    screens.Add(ScreenId::Gallery, [] { return std::make_unique<TGalleryScreen>(); });
}
#else
// A player's build has no developer screens.
void TProgram::AddDeveloperScreens(TScreenTable&) {}
#endif

void TProgram::LoadPlayerProgress() {
    // The player the settings name, else the first on disk; with nobody yet, the title asks.
    SelectStartingPlayer();
    if (debugChapter > 0 && !Game->CurrentProfile) {
        TGameState::SetRelaxedMode();
        SelectPlayer(DEVELOPER_PROFILE_NAME);
    }
    if (debugChapter > 0 && Player && SaveData) {
        Player->Level = debugChapter;
        SaveData->hand = std::max(1, debugHand);
    }
    if (debugShopAll && SaveData)
        for (int i = 0; i < TSaveData::SHOP_ITEMS; ++i)
            SaveData->SetShopItemStatus(i, ShopItem::PURCHASED);
}

void TProgram::ApplyDebugStart() {
#ifndef NDEBUG
    // Developer builds: ROSEWICK_START=demo shows the demo screens (the window checks use
    // them), ROSEWICK_START=C-H deals chapter C hand H, anything else (the window checks
    // that need a developer build say "title") starts as a player's game does.
    // ROSEWICK_START=intro:MS opens the intro MS milliseconds in.
    // ROSEWICK_SHOP=all: every shop item bought.
    if (const char* shop = std::getenv("ROSEWICK_SHOP"); shop && std::string(shop) == "all")
        debugShopAll = 1;
    const char* start = std::getenv("ROSEWICK_START");
    if (!start) return;
    std::string what = start;
    if (what == "demo") {
        loader.FirstScreen = ScreenId::Demo;
        return;
    }
    if (int ms = 0; std::sscanf(start, "intro:%d", &ms) == 1) {
        FindScreen<TIntroScreen>(ScreenId::Intro)->StartAtMs = std::max(0, ms);
        loader.FirstScreen = ScreenId::Intro;
        return;
    }
    int c = 0, h = 0;
    if (std::sscanf(start, "%d-%d", &c, &h) == 2) {
        debugChapter = c;
        debugHand = h;
        loader.FirstScreen = ScreenId::Play;
    }
#endif
}

int TProgram::Main() {
    platform::SystemInfo::ReturnLargeBlocks();
    try {
        if (!Startup()) return 0;  // another copy is running
        return Game->Run();
    } catch (const TFatalExit&) {
        if (Game) Game->Kill();
        return 1;
    } catch (const std::exception& e) {
        // Failures before the frame loop: report them the same way, then end.
        std::string report = CrashReportText(e.what());
        platform::SystemInfo::MessageBox(GameTitle, report);
        AppendErrorLog(report);
        if (Game) Game->Shutdown();
        return 1;
    }
}
