#pragma once

#include "cards/TPowerupKind.h"

// What the cards and powerups need of the player (TPlayer): gold, the combo, undo and the
// record of powerups used. Reached through CardLinks.Player.
class TPlayerLink {
public:
    TPlayerLink() = default;
    TPlayerLink(const TPlayerLink&) = delete;
    TPlayerLink& operator=(const TPlayerLink&) = delete;

    // Gold a card paid (negative when undone) and the coins it flies as.
    virtual void LogCoinCollected(int amount, int coins) = 0;
    virtual void IncreaseCombo() = 0;
    virtual void ClearCombo() = 0;
    virtual void RestoreCombo() = 0;
    virtual int UndosRemaining() const = 0;
    virtual void FoundStoryItem() = 0;
    virtual void UsedPowerup(TPowerupKind kind) = 0;

protected:
    virtual ~TPlayerLink();
};
