#pragma once

#include <memory>

#include "platform/InstanceLock.h"
#include "progression/TSteamAchievementList.h"
#include "screens/TAchievementsScreen.h"
#include "screens/TCreditsScreen.h"
#include "screens/TDemoScreen.h"
#include "screens/TGalleryScreen.h"
#include "screens/TGameFinishedScreen.h"
#include "screens/TGameLoader.h"
#include "screens/TGameScreen.h"
#include "screens/TInstructionsScreen.h"
#include "screens/TIntroScreen.h"
#include "screens/TMapScreen.h"
#include "screens/TNoticeToast.h"
#include "screens/TOptionsScreen.h"
#include "screens/TShopScreen.h"
#include "screens/TTitleScreen.h"

// The program from its entry to its end: the start-up sequence, the frame loop, shutdown.
class TProgram {
public:
    TProgram() = default;
    ~TProgram();
    TProgram(const TProgram&) = delete;
    TProgram& operator=(const TProgram&) = delete;

    // Returns the process exit code.
    int Main();

    // Start-up up to the first frame (single instance, folders, settings, audio, graphics,
    // loading). False when another copy runs.
    bool Startup();

    // The loading sequence Startup runs (its hooks may be set before Startup).
    TGameLoader& Loader() { return loader; }

    TGameScreen* GameScreen() { return game.get(); }
    TTitleScreen* TitleScreen() { return title.get(); }
    TMapScreen* MapScreen() { return map.get(); }
    TOptionsScreen* OptionsScreen() { return options.get(); }
    TInstructionsScreen* InstructionsScreen() { return instructions.get(); }
    TShopScreen* ShopScreen() { return shop.get(); }
    TIntroScreen* IntroScreen() { return intro.get(); }
    TCreditsScreen* CreditsScreen() { return credits.get(); }
    TGameFinishedScreen* FinishedScreen() { return finished.get(); }
    TSteamAchievementList* Achievements() { return achievements.get(); }
    TNoticeToast* Toast() { return toast.get(); }
    TAchievementsScreen* AchievementsScreen() { return achievementsPage.get(); }

    // Developer builds dealing a hand at start-up (ROSEWICK_START) play as this player when
    // nobody has played yet.
    static constexpr const char* DEVELOPER_PROFILE_NAME = "Player";

private:
    void LoadAssets();
    void LoadPlayerProgress();
    void ApplyDebugStart();

    platform::InstanceLock instanceLock;
    TGameLoader loader;
    std::unique_ptr<TSteamAchievementList> achievements;
    std::unique_ptr<TNoticeToast> toast;
    std::unique_ptr<TAchievementsScreen> achievementsPage;
    std::unique_ptr<TDemoScreen> demoA;
    std::unique_ptr<TDemoScreen> demoB;
    std::unique_ptr<TGalleryScreen> gallery;
    std::unique_ptr<TGameScreen> game;
    std::unique_ptr<TTitleScreen> title;
    std::unique_ptr<TMapScreen> map;
    std::unique_ptr<TIntroScreen> intro;
    std::unique_ptr<TShopScreen> shop;
    std::unique_ptr<TOptionsScreen> options;
    std::unique_ptr<TInstructionsScreen> instructions;
    std::unique_ptr<TCreditsScreen> credits;
    std::unique_ptr<TGameFinishedScreen> finished;
    int debugChapter = 0, debugHand = 0, debugShopAll = 0;
};
