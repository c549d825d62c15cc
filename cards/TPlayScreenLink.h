#pragma once
#include <string>

#include "cards/TCardEffect.h"
#include "cards/TPowerupKind.h"

class TCard;

// What the cards and powerups need of the play screen (TGameScreen): its buttons, pointer,
// effects and sounds. Reached through CardLinks.Screen.
class TPlayScreenLink {
public:
    TPlayScreenLink() = default;
    TPlayScreenLink(const TPlayScreenLink&) = delete;
    TPlayScreenLink& operator=(const TPlayScreenLink&) = delete;

    // The tableau is empty and nothing moves: the hand is over.
    virtual void EndHand() = 0;
    virtual void FlushMouse() = 0;
    virtual bool EndComboButtonActive() const = 0;
    // Space on an empty stock presses "End Combo".
    virtual void ClickEndCombo() = 0;
    virtual void StartEffect(TCardEffect effect, const TCard& card) = 0;
    // The key cursor while a key waits for its lock, and back to the normal one.
    virtual void SetKeyPointer(bool key) = 0;
    // Lifts the stock and tableau blocks, and whatever block the screen adds.
    virtual void UnblockInput() = 0;
    // The armed powerup's cursor, and back to normal.
    virtual void SetPowerupPointer(const std::string& cursorImage, TPowerupKind kind) = 0;
    virtual void ClearPowerupPointer() = 0;
    // Greys out "Undo".
    virtual void DisableUndo() = 0;
    virtual void PlaySound(const std::string& name, float volume, float pan, float rate) = 0;

    void Sound(const std::string& name, float volume = 1.0f, float pan = 0, float rate = 1.0f) {
        PlaySound(name, volume, pan, rate);
    }

protected:
    virtual ~TPlayScreenLink();
};
