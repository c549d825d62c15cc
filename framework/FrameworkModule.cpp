/*
 * Puts the framework's module-wide state back to its start values and reports which parts still
 * differ from them. ResetFrameworkModule kills and drops the game, then resets the globals,
 * keyboard, injected events, asset banks, profile settings and hooks, date language, both random
 * streams and the error log's repeat memory. FrameworkModuleChanges compares the same set against
 * the same start values. The two must be kept in step: a value reset to anything other than what
 * the check expects is reported as left over straight after a reset.
 */
#include "framework/FrameworkModule.h"

#include <algorithm>

#include "framework/AssetBanks.h"
#include "framework/Globals.h"
#include "framework/Keyboard.h"
#include "framework/Messages.h"
#include "framework/ProfileSelection.h"
#include "framework/TDateTime.h"
#include "framework/TEventSource.h"
#include "framework/TGame.h"
#include "framework/TGameChannel.h"
#include "framework/TGameImage.h"
#include "framework/TGameText.h"
#include "framework/TImageBank.h"
#include "framework/TProfile.h"
#include "framework/TRandom.h"
#include "framework/TSoundBank.h"
#include "framework/TTrimDataMap.h"

namespace {

// The streams' seeds as the program starts, before the game seeds them.
constexpr uint64_t START_SEED = 1;

// Appends one name per line, so several changes read as a list.
void Note(std::string& changes, bool changed, const char* name) {
    if (changed) changes += std::string(name) + "\n";
}

}  // namespace

void ResetAssetBanks() {
    // The banks get fresh default instances, so nothing they held carries over.
    ImageBank = TImageBank();
    SoundBank = TSoundBank();
    GameText.Clear();
    TrimDataMap.Clear();
    GameChannel.reset();
    FatalMissingAssets = 1;
    PrecacheImages = 0;
    PointerSparkleImage.reset();
}

void ResetFrameworkModule() {
    // The game is killed before the shared pointer is released, because reset alone would only
    // drop this one reference.
    if (Game) Game->Kill();
    Game.reset();
    VirtualWidth = VIRTUAL_WIDTH_DEFAULT;
    VirtualHeight = VIRTUAL_HEIGHT_DEFAULT;
    Delta = 0;
    FadeLength = 500;
    FlipSync = 1;
    GraphicsOpen = 0;
    StartupStep = 0;
    UseSystemInput = 0;
    // These literals must equal the ones FrameworkModuleChanges compares against, or a fresh reset
    // reports "AppVersion, GameTitle".
    AppVersion = "1.20";
    GameTitle = "Rosewick";
    SharedDataPath.clear();
    LogErrors = 1;
    MessageTextScale = 1.0f;
    QuitFlag = 0;
    // The check below expects KeyHitCounts and KeyDownStates all zero and CharQueue with nothing
    // unread.
    FlushKeyboard();
    TEventSource::ClearInjected();
    ResetAssetBanks();
    TProfile::ProfileExtension = "dat";
    TProfile::ProfileHintMarker = 0;
    TProfile::ProfileUseBackup = 0;
    TProfile::ProfileCreatedHook = nullptr;
    TProfile::ProfileHintShownHook = nullptr;
    TProfile::ProfileSavedHook = nullptr;
    TProfile::ProfileSaveFailedHook = nullptr;
    ProfileRecordSaveFunction = nullptr;
    ProfileRecordLoadFunction = nullptr;
    TDateTime::Language = TDateTime::lngEnglish;
    // Both streams get START_SEED, the value GetSeed is compared to below, so a test that reseeds
    // either stream shows up as "RulesRandom, EffectsRandom".
    RulesRandom.Seed(START_SEED);
    EffectsRandom.Seed(START_SEED);
    // Without this, the first AppendErrorLog after a reset could be swallowed as a repeat of an
    // entry logged before it.
    ForgetErrorLogRepeats();
}

// Example: a test that leaves Delta at 16 and QuitFlag at 1 gives "Delta\nQuitFlag\n"; a clean
// state gives "".
std::string FrameworkModuleChanges() {
    std::string changes;
    Note(changes, Game != nullptr, "Game");
    Note(changes, VirtualWidth != VIRTUAL_WIDTH_DEFAULT || VirtualHeight != VIRTUAL_HEIGHT_DEFAULT,
         "VirtualWidth, VirtualHeight");
    Note(changes, Delta != 0, "Delta");
    Note(changes, FadeLength != 500, "FadeLength");
    Note(changes, FlipSync != 1, "FlipSync");
    Note(changes, GraphicsOpen != 0, "GraphicsOpen");
    Note(changes, StartupStep != 0, "StartupStep");
    Note(changes, UseSystemInput != 0, "UseSystemInput");
    Note(changes, AppVersion != "1.20" || GameTitle != "Rosewick", "AppVersion, GameTitle");
    Note(changes, !SharedDataPath.empty(), "SharedDataPath");
    Note(changes, LogErrors != 1 || MessageTextScale != 1.0f, "LogErrors, MessageTextScale");
    Note(changes, QuitFlag != 0, "QuitFlag");
    const auto zero = [](const auto& keys) {
        // all_of is true on an empty range, so an empty key array counts as zero.
        return std::all_of(keys.begin(), keys.end(), [](int k) { return k == 0; });
    };
    Note(changes, !zero(KeyHitCounts) || !zero(KeyDownStates) || CharQueue.Unread() != 0,
         "the keyboard");
    Note(changes, TEventSource::HasInjected(), "scripted events");
    // The counts convert to bool, so any bank holding even one entry is reported.
    Note(changes, ImageBank.Count() || SoundBank.Count() || GameText.Count() || TrimDataMap.Count(),
         "ImageBank, SoundBank, GameText, TrimDataMap");
    Note(changes,
         FatalMissingAssets != 1 || PrecacheImages != 0 || PointerSparkleImage || GameChannel,
         "the asset settings");
    Note(changes,
         TProfile::ProfileExtension != "dat" || TProfile::ProfileHintMarker ||
             TProfile::ProfileUseBackup || TProfile::ProfileCreatedHook ||
             TProfile::ProfileHintShownHook || TProfile::ProfileSavedHook ||
             TProfile::ProfileSaveFailedHook || ProfileRecordSaveFunction ||
             ProfileRecordLoadFunction,
         "the profiles' hooks");
    Note(changes, TDateTime::Language != TDateTime::lngEnglish, "TDateTime::Language");
    Note(changes, RulesRandom.GetSeed() != START_SEED || EffectsRandom.GetSeed() != START_SEED,
         "RulesRandom, EffectsRandom");
    return changes;
}
