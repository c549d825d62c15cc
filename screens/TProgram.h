#pragma once

#include <memory>

#include "platform/InstanceLock.h"
#include "progression/TSteamAchievementList.h"
#include "screens/TNoticeToast.h"
#include "screens/TScreenTable.h"
#include "screens/frontdoor/TGameLoader.h"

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

    TSteamAchievementList* Achievements() { return achievements.get(); }
    TNoticeToast* Toast() { return toast.get(); }

    // Developer builds dealing a hand at start-up (ROSEWICK_START) play as this player when
    // nobody has played yet.
    static constexpr const char* DEVELOPER_PROFILE_NAME = "Player";

private:
    void AddScreens();
    // The widget demos and gallery the window checks use (developer builds only).
    static void AddDeveloperScreens(TScreenTable& screens);
    void LoadAssets();
    void LoadPlayerProgress();
    void ApplyDebugStart();

    platform::InstanceLock instanceLock;
    TGameLoader loader;
    std::unique_ptr<TSteamAchievementList> achievements;
    std::unique_ptr<TNoticeToast> toast;
    int debugChapter = 0, debugHand = 0, debugShopAll = 0;
};
