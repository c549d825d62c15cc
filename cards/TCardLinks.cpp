/*
 * Provides the fallback objects each card link answers with until the game wires a provider, and
 * the global CardLinks that holds the four links. Each fallback is a field-less implementation in
 * an anonymous namespace that lives for the whole program, so the constexpr constructor can bind
 * the links to them and the global can be constant-initialised. Most fallback calls do nothing and
 * queries answer -1, 0 or false. The screen fallback still does two things: it lifts the stock and
 * tableau input blocks, and it plays sounds through the toolkit.
 */
#include "cards/TCardLinks.h"

#include "cards/TPlayState.h"
#include "toolkit/ToolkitSound.h"

namespace {

class TNoPlayScreen final : public TPlayScreenLink {
public:
    void EndHand() override {}
    void FlushMouse() override {}
    bool EndComboButtonActive() const override { return false; }
    void ClickEndCombo() override {}
    void StartEffect(TCardEffect, const TCard&) override {}
    void SetKeyPointer(bool) override {}
    // Clears only the two PlayState blocks the cards set themselves; any other block a wired
    // screen keeps is left alone.
    void UnblockInput() override {
        PlayState.BlockStockInput = 0;
        PlayState.BlockTableauInput = 0;
    }
    void SetPowerupPointer(const std::string&, TPowerupKind) override {}
    void ClearPowerupPointer() override {}
    void DisableUndo() override {}
    // Only the name and volume are passed on, so pan and rate are dropped.
    void PlaySound(const std::string& name, float volume, float, float) override {
        PlayToolkitSound(name, volume);
    }
};

class TNoPlayer final : public TPlayerLink {
public:
    void LogCoinCollected(int, int) override {}
    void IncreaseCombo() override {}
    void ClearCombo() override {}
    void RestoreCombo() override {}
    int UndosRemaining() const override { return 0; }
    void FoundStoryItem() override {}
    void UsedPowerup(TPowerupKind) override {}
};

class TNoSavedProgress final : public TSavedProgressLink {
public:
    // Every fan slot reads -1 (empty) and no value has a slot, so wildcard code sees an empty fan.
    int GetFanSlot(int) const override { return -1; }
    int InsertWildcard(TCard&) override { return 1; }
    void RemoveWildcard(int) override {}
    int FanSlotValue(int) const override { return -1; }
    bool IsPurchased(int) const override { return false; }
    bool UsesPlainCards() const override { return false; }
};

// Without the tutorial (tools, tests) play shows no tips.
class TNoTips final : public TTipsLink {
public:
    void FadeTips() override {}
    void ShowStockTip() override {}
    void ShowUndoTip() override {}
    void ShowWildcardTip() override {}
    void ShowJokerTip() override {}
};

// These live at namespace scope for the whole run, so the links that refer to them from the
// constructor below never outlive them.
TNoPlayScreen NoPlayScreen;
TNoPlayer NoPlayer;
TNoSavedProgress NoSavedProgress;
TNoTips NoTips;

}  // namespace

constexpr TCardLinks::TCardLinks()
    : Screen(NoPlayScreen), Player(NoPlayer), Progress(NoSavedProgress), Tips(NoTips) {}

// Constant-initialised: usable by any object's constructor or destructor, whatever the order.
constinit TCardLinks CardLinks;

// AllWired needs all four links to report wired, while AnyWired needs just one.
bool TCardLinks::AllWired() const {
    return Screen.IsWired() && Player.IsWired() && Progress.IsWired() && Tips.IsWired();
}

bool TCardLinks::AnyWired() const {
    return Screen.IsWired() || Player.IsWired() || Progress.IsWired() || Tips.IsWired();
}

void TCardLinks::Reset() {
    Screen.Reset();
    Player.Reset();
    Progress.Reset();
    Tips.Reset();
}
