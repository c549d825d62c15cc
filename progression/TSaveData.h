#pragma once
#include <array>
#include <iosfwd>
#include <memory>

#include "cards/ShopItemID.h"
#include "cards/TPowerupKind.h"
#include "cards/TSavedProgressLink.h"

class TCard;
class TGoal;

// The saved progress: difficulty, the hand to play next, gold, shop purchases, the wildcard
// fan, powerup charges and the statistics of the current chapter. Written to the profile as
// one record of 90 little-endian 32-bit integers.
class TSaveData : public TSavedProgressLink {
public:
    static constexpr int MAX_WILDCARD_SLOTS = 11;
    static constexpr int SHOP_ITEMS = SHOP_ITEM_SLOTS;
    static constexpr int CHAPTER_HANDS = 10;
    static constexpr int MAX_GOALS = 3;
    static constexpr int RECORD_VALUES = 90;
    static constexpr int RECORD_BYTES = RECORD_VALUES * 4;
    static constexpr int SAVE_GOLD_ACHIEVEMENT = 25000;
    // Gold never goes beyond this, so no sum of it can overflow.
    static constexpr int MAX_GOLD = 999999999;

    int gaugeLevel = 0;
    int showTips = 1;
    int timer = 0;
    int hand = 1;
    int plainCards = 0;
    int recordCombo = 0;
    int goldCollected = 0;
    std::array<int, MAX_WILDCARD_SLOTS> wildcards{};
    std::array<int, SHOP_ITEMS> shopPurchases{};
    std::array<std::shared_ptr<TGoal>, MAX_GOALS> goals{};
    int totalGoals = 0;
    std::array<int, CHAPTER_HANDS> chapterPerfects{};
    std::array<int, CHAPTER_HANDS> chapterStars{};
    int chapterGold = 0;
    int chapterStoryItemFound = 0;
    int chapterMaxCombo = 0;
    int chapterMaxMultiplierSlot = 0;
    int backupChapterGold = 0;
    int backupChapterStoryItemFound = 0;
    int backupChapterMaxCombo = 0;
    int backupChapterMaxMultiplierSlot = 0;
    int chapterMaxComboWasModified = 0;
    int chapterMaxMultiplierSlotWasModified = 0;
    int chapterMaxMultiplierSlotPreviousValue = 0;
    // The three powerup charges as last saved or loaded (Cupid, Lyre, Bird); the powerups'
    // own charges are used instead while their hooks are wired.
    std::array<int, POWERUP_COUNT> powerupCharges{};

    TSaveData();

    void Init();
    // 1 when a whole record was read and applied; 0 leaves everything as it was.
    int Load(std::istream& in);
    // 1 when the record was written.
    int Save(std::ostream& out) const;
    void BackupChapterStats();
    void ClearChapterStats(int applyShopBonus);
    void ClearHandStats();
    void RevertChapterStats(int hand);
    int CountChapterPerfects() const;
    int CountChapterStars() const;

    // --- The chapter's goals
    // Rebuilds the goals of the player's chapter at the current difficulty (timer); a chapter
    // outside 1..20 keeps the list it had.
    void CreateGoals();
    // The story item a chapter's goals hide (1..10), or 0.
    static int StoryItemOfChapter(int chapter);
    // 1 when every goal in use is met (no goals counts as met).
    int AllGoalsComplete() const;
    // Index of the first goal of that kind in use, or -1.
    int GetComboGoalIndex() const;
    int GetMultiplierGoalIndex() const;
    int GetPerfectsGoalIndex() const;
    int GetStarsGoalIndex() const;
    int GetGoldGoalIndex() const;
    int GetStoryItemGoalIndex() const;
    int GetGoalIndex(int goalType) const;
    // 1 when goal index exists and is met.
    int GoalComplete(int index) const;

    // --- The wildcard fan: sorted values, empty slots (-1) last
    int CountEmptyFanSlots() const;
    int CountFullFanSlots() const;
    int GetEmptyFanSlot() const;
    int GetFanSlot(int value) const override;
    // Stores card.value at card.fanSlot, shifting later values (and their cards on the table).
    int InsertWildcard(TCard& card) override;
    void RemoveWildcard(int slot) override;
    int FanSlotValue(int slot) const override {
        return slot >= 0 && slot < MAX_WILDCARD_SLOTS ? wildcards[static_cast<size_t>(slot)] : -1;
    }
    void PrintWildcardSlots() const;

    // --- Shop status: 0 locked, 1 available, 2 purchased
    // An item still locked becomes available once the player has reached its chapter.
    void TryUnlockItem(int index);
    // The status after TryUnlockItem; 0 outside the table.
    int GetShopItemStatus(int index);
    void SetShopItemStatus(int index, int status);
    bool IsPurchased(int index) const override {
        return index >= 0 && index < SHOP_ITEMS && shopPurchases[static_cast<size_t>(index)] == 2;
    }
    // The item that must be bought before this one, -1 when none is missing.
    int GetPrereqs(int index) const;
    // Hidden from the room: the item that replaces it is bought.
    bool IsReplaced(int index) const;
    bool CanPurchaseItem(int index);
    // Buys the item when it can be bought (gold taken, status 2); 1 when bought.
    int PurchaseItem(int index);
    // Every item for sale is bought.
    bool AllItemsPurchased() const;
    // A powerup's level from the shop: 0 none, 1 bought, 2 upgraded (the Lyre has one level).
    int GetHUDBonusLevel(int shopID) const;
    bool UsesPlainCards() const override { return plainCards != 0; }

    // --- Gold
    // total + amount kept within 0 and MAX_GOLD.
    static int AddGold(int total, int amount);
    void AddChapterGold(int amount);
    void CollectGold(int amount);
    void SpendGold(int amount);
    int GoldAvailable() const { return goldCollected; }
};

// The saved progress of the current profile.
extern std::shared_ptr<TSaveData> SaveData;
