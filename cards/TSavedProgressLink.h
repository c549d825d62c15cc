#pragma once

class TCard;

// What the cards and powerups need of the saved progress (TSaveData): the wildcard fan, the
// shop's purchases and the plain-cards option. Reached through CardLinks.Progress.
class TSavedProgressLink {
public:
    TSavedProgressLink() = default;
    TSavedProgressLink(const TSavedProgressLink&) = delete;
    TSavedProgressLink& operator=(const TSavedProgressLink&) = delete;

    // The fan slot a wildcard of this value goes to, -1 when none is free.
    virtual int GetFanSlot(int value) const = 0;
    // 1 when the card was kept in its fan slot.
    virtual int InsertWildcard(TCard& card) = 0;
    virtual void RemoveWildcard(int slot) = 0;
    // The value kept in a fan slot, -1 when empty.
    virtual int FanSlotValue(int slot) const = 0;
    virtual bool IsPurchased(int shopItem) const = 0;
    virtual bool UsesPlainCards() const = 0;

protected:
    virtual ~TSavedProgressLink();
};
