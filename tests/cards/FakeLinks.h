/*
 * Gives tests one object that takes the place of the play screen, the player, the saved progress
 * and the tips behind CardLinks. WireAll points all four links at it, and game code calling
 * through those links then reaches this object. Each public std::function field is a hook a test
 * may set: a set hook receives the call and its arguments, while an unset one leaves the method to
 * its default (nothing done, zero, false, -1, or 1 for InsertWildcard). FlushMouse and
 * SetKeyPointer do nothing, EndComboButtonActive is always false, and UnblockInput writes
 * PlayState directly. Each call reads its hook anew, so hooks may be set or changed at any point
 * after wiring.
 */
#pragma once

#include <functional>
#include <string>

#include "cards/TCardLinks.h"
#include "cards/TPlayState.h"
#include "toolkit/ToolkitSound.h"

class TCard;

// Stands in for the play screen, the player, the saved progress and the tips: each call goes
// to the test's function when one is set, otherwise it answers as the unwired game does.
class TFakeLinks final : public TPlayScreenLink,
                         public TPlayerLink,
                         public TSavedProgressLink,
                         public TTipsLink {
public:
    // Points each of the four CardLinks slots at this one object, so a single fake answers all
    // four interfaces; until this runs, calls made through CardLinks do not come here.
    void WireAll() {
        CardLinks.Screen.Wire(*this);
        CardLinks.Player.Wire(*this);
        CardLinks.Progress.Wire(*this);
        CardLinks.Tips.Wire(*this);
    }

    // --- Play screen
    std::function<void()> onEndHand, onClickEndCombo, onClearPowerupPointer, onDisableUndo;
    std::function<void(TCardEffect, const TCard&)> onStartEffect;
    std::function<void(const std::string&, TPowerupKind)> onSetPowerupPointer;
    std::function<void(const std::string&, float, float, float)> onPlaySound;
    void EndHand() override { Call(onEndHand); }
    void FlushMouse() override {}
    bool EndComboButtonActive() const override { return false; }
    void ClickEndCombo() override { Call(onClickEndCombo); }
    void StartEffect(TCardEffect effect, const TCard& card) override {
        if (onStartEffect) onStartEffect(effect, card);
    }
    void SetKeyPointer(bool) override {}
    // Has no hook: it zeroes both input blocks in the shared PlayState, so code waiting on input
    // sees it unblocked without any test setup.
    void UnblockInput() override {
        PlayState.BlockStockInput = 0;
        PlayState.BlockTableauInput = 0;
    }
    void SetPowerupPointer(const std::string& image, TPowerupKind kind) override {
        if (onSetPowerupPointer) onSetPowerupPointer(image, kind);
    }
    void ClearPowerupPointer() override { Call(onClearPowerupPointer); }
    void DisableUndo() override { Call(onDisableUndo); }
    // Without a hook the sound still goes to PlayToolkitSound, which receives only the name and
    // volume; pan and rate are dropped on that path.
    void PlaySound(const std::string& name, float volume, float pan, float rate) override {
        if (onPlaySound)
            onPlaySound(name, volume, pan, rate);
        else
            PlayToolkitSound(name, volume);
    }

    // --- Player
    std::function<void(int, int)> onLogCoinCollected;
    std::function<void()> onIncreaseCombo, onClearCombo, onRestoreCombo, onStoryItemFound;
    std::function<int()> onUndosLeft;
    std::function<void(TPowerupKind)> onUsedPowerup;
    void LogCoinCollected(int amount, int coins) override {
        if (onLogCoinCollected) onLogCoinCollected(amount, coins);
    }
    void IncreaseCombo() override { Call(onIncreaseCombo); }
    void ClearCombo() override { Call(onClearCombo); }
    void RestoreCombo() override { Call(onRestoreCombo); }
    // With no hook the player has zero undos left.
    int UndosRemaining() const override { return onUndosLeft ? onUndosLeft() : 0; }
    void FoundStoryItem() override { Call(onStoryItemFound); }
    void UsedPowerup(TPowerupKind kind) override {
        if (onUsedPowerup) onUsedPowerup(kind);
    }

    // --- Saved progress
    std::function<int(int)> onGetFanSlot, onFanSlotValue;
    std::function<int(TCard&)> onInsertWildcard;
    std::function<void(int)> onRemoveWildcard;
    std::function<bool(int)> onShopItemBought;
    std::function<bool()> onPlainCards;
    // Both GetFanSlot and FanSlotValue answer -1 without a hook, the same value the tests use to
    // mark an empty fan slot.
    int GetFanSlot(int value) const override { return onGetFanSlot ? onGetFanSlot(value) : -1; }
    int InsertWildcard(TCard& card) override {
        // Without a hook every insertion returns 1, whatever card is passed.
        return onInsertWildcard ? onInsertWildcard(card) : 1;
    }
    void RemoveWildcard(int slot) override {
        if (onRemoveWildcard) onRemoveWildcard(slot);
    }
    int FanSlotValue(int slot) const override { return onFanSlotValue ? onFanSlotValue(slot) : -1; }
    // Both answers are false unless a hook is set and returns true; the && keeps an empty
    // std::function from being called, which would throw std::bad_function_call.
    bool IsPurchased(int item) const override { return onShopItemBought && onShopItemBought(item); }
    bool UsesPlainCards() const override { return onPlainCards && onPlainCards(); }

    // --- Tips
    std::function<void()> onFadeTips, onShowStockTip, onShowUndoTip, onShowWildcardTip,
        onShowJokerTip;
    void FadeTips() override { Call(onFadeTips); }
    void ShowStockTip() override { Call(onShowStockTip); }
    void ShowUndoTip() override { Call(onShowUndoTip); }
    void ShowWildcardTip() override { Call(onShowWildcardTip); }
    void ShowJokerTip() override { Call(onShowJokerTip); }

private:
    // Runs a void hook only when one is set, so the many void overrides share one emptiness check.
    static void Call(const std::function<void()>& f) {
        if (f) f();
    }
};
