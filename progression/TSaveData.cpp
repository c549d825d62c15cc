/*
 * Holds a profile's saved progress in one shared object: difficulty, next hand, gold, shop
 * statuses, the sorted wildcard fan, powerup charges and the current chapter's per-hand statistics
 * and goals. Save writes a fixed sequence of 32-bit little-endian integers. Load reads the same
 * sequence, checks every value against the range tables, and only then applies it, so the field
 * order in Save, the range tables and Load must change together. Chapter goals are built from a
 * fixed table by chapter and difficulty. Fan edits also move the matching cards on the table, and
 * some purchases and gold totals unlock achievements through ProgressLinks.
 */
#include "progression/TSaveData.h"

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <iterator>
#include <string>

#include "cards/ShopItemID.h"
#include "cards/TCard.h"
#include "cards/THUDPowerup.h"
#include "cards/TLevel.h"
#include "framework/Diagnostics.h"
#include "framework/Messages.h"
#include "progression/ShopItem.h"
#include "progression/TGameState.h"
#include "progression/TGoalCombo.h"
#include "progression/TGoalGold.h"
#include "progression/TGoalMultiplier.h"
#include "progression/TGoalPerfects.h"
#include "progression/TGoalStars.h"
#include "progression/TGoalStoryItem.h"
#include "progression/TPlayer.h"
#include "progression/TProgressLinks.h"

// Made at start-up with the constructor's defaults: an empty fan and nothing purchased. The
// profile-created hook calls Init for a new profile.
std::shared_ptr<TSaveData> SaveData = std::make_shared<TSaveData>();

namespace {

// Writes the value's two's-complement bits low byte first, so the layout does not depend on the
// host. For example, 300 becomes 2c 01 00 00 and -1 becomes ff ff ff ff.
void WriteInt(std::ostream& out, int32_t v) {
    auto u = static_cast<uint32_t>(v);
    char b[4] = {static_cast<char>(u & 0xff), static_cast<char>((u >> 8) & 0xff),
                 static_cast<char>((u >> 16) & 0xff), static_cast<char>((u >> 24) & 0xff)};
    out.write(b, 4);
}

// Keeps the card shown at a fan position in step with the stored values after a shift. With no
// level, no card list or no card at that slot, only the stored values move.
void MoveFanCard(int from, int to) {
    if (!CurrentLevel || !CurrentLevel->cardList) return;
    if (auto card = CurrentLevel->cardList->GetCardAtWildcardSlot(from)) {
        card->fanSlot = to;
        card->SetFanCoords();
    }
}

// A chapter's goal: its kind and the target at normal and at hard difficulty (a story-item
// goal gives the item's number for both).
struct GoalRow {
    // Rows left out of a chapter's initializer keep these defaults. A chapter with two goals
    // therefore has a third row of type -1, which MakeGoal turns into nullptr.
    int type = -1;  // -1: no goal
    int normal = 0, hard = 0;
};
// One-letter names, used only to keep the table below in columns.
constexpr int C = TGoal::COMBO, M = TGoal::MULTIPLIER, P = TGoal::PERFECTS, S = TGoal::STARS,
              G = TGoal::GOLD, I = TGoal::STORY_ITEM;
// clang-format off
constexpr GoalRow CHAPTER_GOALS[MAX_CHAPTERS][TSaveData::MAX_GOALS] = {
    {{I, 1, 1}},
    {{I, 2, 2},   {C, 6, 8}},
    {{S, 4, 9},   {G, 1200, 1700}},
    {{I, 3, 3},   {P, 2, 5}},
    {{S, 10, 19}, {M, 6, 9}},
    {{P, 4, 6},   {G, 4000, 4800}},
    {{I, 4, 4},   {S, 15, 20},  {C, 10, 13}},
    {{I, 5, 5},   {M, 10, 13},  {G, 3300, 3800}},
    {{I, 6, 6},   {P, 5, 6},    {C, 12, 15}},
    {{P, 6, 7},   {S, 20, 24}},
    {{M, 12, 14}, {G, 4000, 4600}},
    {{I, 7, 7},   {S, 20, 23},  {C, 14, 16}},
    {{P, 7, 8},   {M, 13, 15},  {G, 4300, 4800}},
    {{I, 8, 8},   {S, 24, 26},  {M, 18, 21}},
    {{P, 7, 8},   {C, 16, 18},  {G, 4700, 5100}},
    {{I, 9, 9},   {S, 24, 26},  {C, 18, 20}},
    {{S, 25, 27}, {M, 20, 21},  {G, 5000, 5300}},
    {{P, 8, 9},   {S, 27, 28},  {C, 22, 26}},
    {{I, 10, 10}, {P, 8, 9},    {M, 25, 30}},
    {{S, 27, 30}, {C, 25, 35},  {G, 5700, 6000}},
};
// clang-format on

std::shared_ptr<TGoal> MakeGoal(const GoalRow& row, int hard) {
    // A nonzero hard picks the hard column; CreateGoals passes the difficulty flag timer. For
    // example, chapter 2's combo goal is 6 at normal and 8 at hard.
    int value = hard ? row.hard : row.normal;
    std::shared_ptr<TGoal> goal;
    switch (row.type) {
        case TGoal::COMBO:
            goal = std::make_shared<TGoalCombo>(value);
            break;
        case TGoal::MULTIPLIER:
            goal = std::make_shared<TGoalMultiplier>(value);
            break;
        case TGoal::PERFECTS:
            goal = std::make_shared<TGoalPerfects>(value);
            break;
        case TGoal::STARS:
            goal = std::make_shared<TGoalStars>(value);
            break;
        case TGoal::GOLD:
            goal = std::make_shared<TGoalGold>(value);
            break;
        case TGoal::STORY_ITEM:
            // The item's number is the same in both columns, so the difficulty does not matter
            // here.
            goal = std::make_shared<TGoalStoryItem>(row.normal);
            break;
        default:
            // Unknown types, including the -1 of an unused row, give nullptr without creating or
            // initialising anything.
            return nullptr;
    }
    // Each goal is initialised once here, before CreateGoals stores it.
    goal->Init();
    return goal;
}
}  // namespace

// The remaining fields take their defaults from the class definition.
TSaveData::TSaveData() {
    wildcards.fill(-1);
    shopPurchases.fill(0);
}

void TSaveData::Init() {
    Say("Init Data");
    gaugeLevel = 0;
    showTips = 1;
    // The difficulty flag, which CreateGoals reads as normal (0) or hard, starts from timedMode.
    timer = timedMode;
    hand = 1;
    plainCards = 0;
    recordCombo = 0;
    goldCollected = 0;
    wildcards.fill(-1);
    shopPurchases.fill(0);
    powerupCharges.fill(0);
    // Charges are cleared both in the record and in the HUD powerups, so neither keeps an old
    // profile's value.
    for (TPowerupKind kind : ALL_POWERUPS) THUDPowerup::SetCharge(kind, 0);
    goals.fill(nullptr);
    totalGoals = 0;
    // No shop bonus here: a new profile has just had every purchase cleared.
    ClearChapterStats(0);
    ClearHandStats();
}

// Writes 7 head values, the fan, the shop statuses, the powerup charges, 10 perfect/stars pairs
// and 4 tail values. This order must match kHead, kPerfect, kStars, kTail and Load.
int TSaveData::Save(std::ostream& out) const {
    for (int v : {gaugeLevel, showTips, timer, hand, plainCards, recordCombo, goldCollected})
        WriteInt(out, v);
    for (int v : wildcards) WriteInt(out, v);
    for (int v : shopPurchases) WriteInt(out, v);
    for (TPowerupKind kind : ALL_POWERUPS) {
        // The live charge once the powerups exist; before that, what the record read.
        const auto slot = static_cast<size_t>(PowerupSlot(kind));
        WriteInt(out,
                 THUDPowerup::Powerups[slot] ? THUDPowerup::GetCharge(kind) : powerupCharges[slot]);
    }
    // Per hand, its perfect flag is followed by its stars; they are interleaved rather than
    // written as two blocks.
    for (int i = 0; i < CHAPTER_HANDS; ++i) {
        WriteInt(out, chapterPerfects[static_cast<size_t>(i)]);
        WriteInt(out, chapterStars[static_cast<size_t>(i)]);
    }
    for (int v : {chapterGold, chapterStoryItemFound, chapterMaxCombo, chapterMaxMultiplierSlot})
        WriteInt(out, v);
    // A failed write anywhere leaves the stream false, so the result is 0.
    return out ? 1 : 0;
}

namespace {

// What the game itself ever writes, field by field; anything else is a damaged record.
struct FieldRange {
    const char* name;
    // The number of consecutive record values that share this range; lo and hi are both inclusive.
    int count;
    int lo, hi;
};

constexpr int MAX_COUNTER = 1000000;

// Listed in Save's order. "difficulty" is the timer field, and -1 in a fan slot marks it empty.
const FieldRange kHead[] = {
    {"gauge level", 1, 0, MAX_COUNTER},
    {"tips", 1, 0, 1},
    {"difficulty", 1, 0, 1},
    {"hand", 1, 1, TSaveData::CHAPTER_HANDS},
    {"plain cards", 1, 0, 1},
    {"record combo", 1, 0, MAX_COUNTER},
    {"gold", 1, 0, TSaveData::MAX_GOLD},
    {"fan slot", TSaveData::MAX_WILDCARD_SLOTS, -1, 13},
    {"shop item", TSaveData::SHOP_ITEMS, ShopItem::UNAVAILABLE, ShopItem::PURCHASED},
    {"powerup charge", POWERUP_COUNT, 0, MAX_COUNTER},
};
// Then, hand by hand, whether it was perfect and its stars.
constexpr FieldRange kPerfect = {"perfect hand", TSaveData::CHAPTER_HANDS, 0, 1};
// Perfect flags and stars alternate hand by hand, so these two ranges are checked in turn rather
// than listed in kHead.
constexpr FieldRange kStars = {"hand's stars", TSaveData::CHAPTER_HANDS, 0, 3};
const FieldRange kTail[] = {
    {"chapter gold", 1, 0, TSaveData::MAX_GOLD},
    {"story item found", 1, 0, 1},
    {"chapter's best combo", 1, 0, MAX_COUNTER},
    {"chapter's best multiplier", 1, 0, MAX_COUNTER},
};
// Adding a field means updating this sum, RECORD_VALUES, Save, Load and the tables together.
static_assert(7 + TSaveData::MAX_WILDCARD_SLOTS + TSaveData::SHOP_ITEMS + POWERUP_COUNT +
                      2 * TSaveData::CHAPTER_HANDS + 4 ==
                  TSaveData::RECORD_VALUES,
              "the ranges cover the record");

// Builds the reason with a 1-based position only for repeated fields. A fan value of 20 at index 2
// gives "fan slot 3 holds 20, outside -1 to 13", while a bad tips value gives "tips holds 2,
// outside 0 to 1".
bool InRange(const FieldRange& f, int index, int value, std::string& why) {
    if (value >= f.lo && value <= f.hi) return true;
    why = std::string(f.name) + (f.count > 1 ? " " + std::to_string(index + 1) : "") + " holds " +
          std::to_string(value) + ", outside " + std::to_string(f.lo) + " to " +
          std::to_string(f.hi);
    return false;
}

// Walks the record in its stored order; false with why at the first value out of range.
bool RecordInRange(const int* v, std::string& why) {
    // k walks v in record order and reaches exactly RECORD_VALUES, so v must hold a whole record.
    int k = 0;
    for (const FieldRange& f : kHead)
        for (int i = 0; i < f.count; ++i)
            if (!InRange(f, i, v[k++], why)) return false;
    for (int h = 0; h < TSaveData::CHAPTER_HANDS; ++h) {
        if (!InRange(kPerfect, h, v[k++], why)) return false;
        if (!InRange(kStars, h, v[k++], why)) return false;
    }
    for (const FieldRange& f : kTail)
        if (!InRange(f, 0, v[k++], why)) return false;
    return true;
}

}  // namespace

int TSaveData::Load(std::istream& in) {
    unsigned char bytes[RECORD_BYTES];
    in.read(reinterpret_cast<char*>(bytes), RECORD_BYTES);
    // A short read returns 0 with every field untouched, although the bytes that were read are
    // consumed from the stream.
    if (in.gcount() != RECORD_BYTES) return 0;
    int v[RECORD_VALUES];
    for (int i = 0; i < RECORD_VALUES; ++i) {
        const unsigned char* b = bytes + i * 4;
        // Reassembles the value low byte first, the inverse of WriteInt.
        uint32_t u = static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
                     static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24;
        v[i] = static_cast<int32_t>(u);
    }
    // Checked whole before any of it is taken: a damaged record changes nothing and the
    // profile falls back to its backup.
    std::string why;
    // The reason goes to standard error and to the error log before failing.
    if (!RecordInRange(v, why)) {
        const std::string text = "Saved progress is damaged: " + why + ".";
        std::cerr << text << std::endl;
        AppendErrorLog(text);
        return 0;
    }
    int k = 0;
    gaugeLevel = v[k++];
    showTips = v[k++];
    timer = v[k++];
    hand = v[k++];
    plainCards = v[k++];
    recordCombo = v[k++];
    goldCollected = v[k++];
    for (int& w : wildcards) w = v[k++];
    for (int& s : shopPurchases) s = v[k++];
    // Each loaded charge is kept in the record and also pushed to its HUD powerup.
    for (TPowerupKind kind : ALL_POWERUPS) {
        int& charge = powerupCharges[static_cast<size_t>(PowerupSlot(kind))];
        charge = v[k++];
        THUDPowerup::SetCharge(kind, charge);
    }
    for (int i = 0; i < CHAPTER_HANDS; ++i) {
        chapterPerfects[static_cast<size_t>(i)] = v[k++];
        chapterStars[static_cast<size_t>(i)] = v[k++];
    }
    chapterGold = v[k++];
    chapterStoryItemFound = v[k++];
    chapterMaxCombo = v[k++];
    chapterMaxMultiplierSlot = v[k++];
    return 1;
}

// Only the chapter totals are snapshotted; RevertChapterStats restores them and clears the
// reverted hand's own entries.
void TSaveData::BackupChapterStats() {
    Say("BACKUP CHAPTER STATS");
    backupChapterGold = chapterGold;
    backupChapterStoryItemFound = chapterStoryItemFound;
    backupChapterMaxCombo = chapterMaxCombo;
    backupChapterMaxMultiplierSlot = chapterMaxMultiplierSlot;
}

// The earrings take precedence over the necklace, starting the best multiplier slot at 5 rather
// than 2. The backup takes the same value, so a reverted hand keeps the bonus.
void TSaveData::ClearChapterStats(int applyShopBonus) {
    Say("CLEAR CHAPTER STATS");
    chapterPerfects.fill(0);
    chapterStars.fill(0);
    chapterGold = 0;
    chapterStoryItemFound = 0;
    chapterMaxCombo = 0;
    chapterMaxMultiplierSlot = 0;
    if (applyShopBonus) {
        if (IsPurchased(SHOP_EARRINGS))
            chapterMaxMultiplierSlot = 5;
        else if (IsPurchased(SHOP_NECKLACE))
            chapterMaxMultiplierSlot = 2;
    }
    backupChapterGold = 0;
    backupChapterStoryItemFound = 0;
    backupChapterMaxCombo = 0;
    backupChapterMaxMultiplierSlot = chapterMaxMultiplierSlot;
}

void TSaveData::ClearHandStats() {
    // Resets the per-hand flags without touching any chapter totals.
    chapterMaxComboWasModified = 0;
    chapterMaxMultiplierSlotWasModified = 0;
    chapterMaxMultiplierSlotPreviousValue = 0;
}

void TSaveData::RevertChapterStats(int h) {
    Say("Reverting Chapter Stats");
    chapterGold = backupChapterGold;
    chapterStoryItemFound = backupChapterStoryItemFound;
    chapterMaxCombo = backupChapterMaxCombo;
    chapterMaxMultiplierSlot = backupChapterMaxMultiplierSlot;
    // h is 1-based: h = 3 clears index 2. An h outside 1..CHAPTER_HANDS restores only the chapter
    // totals.
    if (h >= 1 && h <= CHAPTER_HANDS) {
        chapterPerfects[static_cast<size_t>(h - 1)] = 0;
        chapterStars[static_cast<size_t>(h - 1)] = 0;
    }
}

int TSaveData::CountChapterPerfects() const {
    int n = 0;
    // Counts hands with any nonzero perfect flag, not the sum of the flags.
    for (int p : chapterPerfects)
        if (p) n++;
    return n;
}

int TSaveData::CountChapterStars() const {
    int n = 0;
    // A plain sum: stars of 3, 2 and then zeros give 5.
    for (int s : chapterStars) n += s;
    return n;
}

// --- The chapter's goals ---------------------------------------------------------------

int TSaveData::StoryItemOfChapter(int chapter) {
    // Chapters are 1-based. The first story-item row gives the result, so chapter 4 gives 3, and
    // chapter 3, which has none, gives 0.
    if (chapter < 1 || chapter > MAX_CHAPTERS) return 0;
    for (const GoalRow& row : CHAPTER_GOALS[chapter - 1])
        if (row.type == I) return row.normal;
    return 0;
}

void TSaveData::CreateGoals() {
    // Without a player the chapter is 0, so the early return keeps the previous goals and count.
    int chapter = Player ? Player->Level : 0;
    if (chapter < 1 || chapter > MAX_CHAPTERS) return;
    goals.fill(nullptr);
    totalGoals = 0;
    for (const GoalRow& row : CHAPTER_GOALS[chapter - 1]) {
        auto goal = MakeGoal(row, timer);
        // Rows are packed from the front, so stopping at the first empty row keeps the goals
        // contiguous and totalGoals equal to their number.
        if (!goal) break;
        goals[static_cast<size_t>(totalGoals++)] = std::move(goal);
    }
}

int TSaveData::AllGoalsComplete() const {
    // The loop never runs with no goals, so the result is then 1.
    for (int i = 0; i < totalGoals; ++i)
        if (!GoalComplete(i)) return 0;
    return 1;
}

int TSaveData::GoalComplete(int index) const {
    // Also bounded by MAX_GOALS, so an oversized totalGoals cannot index past the array.
    if (index < 0 || index >= totalGoals || index >= MAX_GOALS) return 0;
    const auto& goal = goals[static_cast<size_t>(index)];
    return goal && goal->Complete() ? 1 : 0;
}

int TSaveData::GetGoalIndex(int goalType) const {
    for (int i = 0; i < totalGoals && i < MAX_GOALS; ++i) {
        const auto& goal = goals[static_cast<size_t>(i)];
        // The first matching goal wins.
        if (goal && goal->goalType == goalType) return i;
    }
    return -1;
}

int TSaveData::GetComboGoalIndex() const {
    return GetGoalIndex(TGoal::COMBO);
}
int TSaveData::GetMultiplierGoalIndex() const {
    return GetGoalIndex(TGoal::MULTIPLIER);
}
int TSaveData::GetPerfectsGoalIndex() const {
    return GetGoalIndex(TGoal::PERFECTS);
}
int TSaveData::GetStarsGoalIndex() const {
    return GetGoalIndex(TGoal::STARS);
}
int TSaveData::GetGoldGoalIndex() const {
    return GetGoalIndex(TGoal::GOLD);
}
int TSaveData::GetStoryItemGoalIndex() const {
    return GetGoalIndex(TGoal::STORY_ITEM);
}

// --- The wildcard fan -------------------------------------------------------------------

int TSaveData::CountEmptyFanSlots() const {
    // An empty slot holds -1.
    int n = 0;
    for (int w : wildcards)
        if (w == -1) n++;
    return n;
}

int TSaveData::CountFullFanSlots() const {
    return MAX_WILDCARD_SLOTS - CountEmptyFanSlots();
}

int TSaveData::GetEmptyFanSlot() const {
    for (int i = 0; i < MAX_WILDCARD_SLOTS; ++i)
        if (wildcards[static_cast<size_t>(i)] == -1) return i;
    return -1;
}

int TSaveData::GetFanSlot(int value) const {
    // An empty fan always places the card first.
    if (wildcards[0] == -1) return 0;
    // A full fan has no slot to offer.
    if (CountEmptyFanSlots() == 0) return -1;
    for (int i = 0; i < MAX_WILDCARD_SLOTS; ++i) {
        int w = wildcards[static_cast<size_t>(i)];
        // Returns the first empty slot or the first larger value, so equal values stay in arrival
        // order. With 2, 5, 9 stored, the value 5 gets slot 2 and the value 1 gets slot 0.
        if (w == -1 || w > value) return i;
    }
    return -1;
}

int TSaveData::InsertWildcard(TCard& card) {
    int slot = card.fanSlot;
    Say("insert slot " + std::to_string(slot));
    // Aborts when the fan is full or card.fanSlot lies outside the fan, leaving everything
    // unchanged.
    if (CountEmptyFanSlots() == 0 || slot < 0 || slot >= MAX_WILDCARD_SLOTS) {
        Say("insert aborted");
        return 0;
    }
    // Shifts from the end down to slot, so nothing is overwritten before it moves. The last value
    // dropped is -1, because an empty slot exists and empty slots sit last. Inserting at 1 into 2,
    // 5, 9 moves 9 to 3 and 5 to 2.
    for (int i = MAX_WILDCARD_SLOTS - 2; i >= slot; --i) {
        wildcards[static_cast<size_t>(i + 1)] = wildcards[static_cast<size_t>(i)];
        MoveFanCard(i, i + 1);
    }
    wildcards[static_cast<size_t>(slot)] = card.value;
    // Fires only on the insert that fills the last empty slot.
    if (CountEmptyFanSlots() == 0) ProgressLinks.Achievements->UnlockAchievement("FanFull");
    return 1;
}

void TSaveData::RemoveWildcard(int slot) {
    Say("remove slot " + std::to_string(slot));
    if (slot < 0 || slot >= MAX_WILDCARD_SLOTS) return;
    // Shifts the later values left one place; writing -1 last keeps the empty slots at the end.
    for (int i = slot; i < MAX_WILDCARD_SLOTS - 1; ++i) {
        wildcards[static_cast<size_t>(i)] = wildcards[static_cast<size_t>(i + 1)];
        MoveFanCard(i + 1, i);
    }
    wildcards[MAX_WILDCARD_SLOTS - 1] = -1;
}

void TSaveData::PrintWildcardSlots() const {
    for (int i = 0; i < MAX_WILDCARD_SLOTS; ++i)
        Say("w" + std::to_string(i) + "=" + std::to_string(wildcards[static_cast<size_t>(i)]));
}

// --- Shop and gold ----------------------------------------------------------------------

void TSaveData::TryUnlockItem(int index) {
    // Index 0 and layers are never unlocked here. An item becomes available once Player->Unlocked
    // reaches its LevelAvailable.
    if (index < 1 || index >= SHOP_ITEMS) return;
    const ShopItem& item = ShopItem::At(index);
    auto& status = shopPurchases[static_cast<size_t>(index)];
    if (status == ShopItem::UNAVAILABLE && !item.IsLayer() && Player &&
        Player->Unlocked >= item.LevelAvailable)
        status = ShopItem::AVAILABLE;
}

int TSaveData::GetShopItemStatus(int index) {
    if (index < 0 || index >= SHOP_ITEMS) return 0;
    // Non-const because reading a status may first unlock that item.
    TryUnlockItem(index);
    return shopPurchases[static_cast<size_t>(index)];
}

int TSaveData::GetPrereqs(int index) const {
    if (index < 1 || index >= SHOP_ITEMS) return -1;
    int required = ShopItem::At(index).Requires;
    // Returns -1 both for no requirement and for one already bought.
    return required < 0 || IsPurchased(required) ? -1 : required;
}

bool TSaveData::IsReplaced(int index) const {
    if (index < 1 || index >= SHOP_ITEMS) return false;
    int by = ShopItem::At(index).ReplaceBy;
    return by >= 0 && IsPurchased(by);
}

bool TSaveData::CanPurchaseItem(int index) {
    // The item must be available, with no missing prerequisite and enough gold.
    if (GetShopItemStatus(index) != ShopItem::AVAILABLE || GetPrereqs(index) >= 0) return false;
    return GoldAvailable() >= ShopItem::At(index).GetCost();
}

int TSaveData::PurchaseItem(int index) {
    if (!CanPurchaseItem(index)) return 0;
    // The cost is taken before the status changes.
    SpendGold(ShopItem::At(index).GetCost());
    SetShopItemStatus(index, ShopItem::PURCHASED);
    // The gloves cover both hands: the right one is a layer of its own.
    if (index == SHOP_GLOVES1) SetShopItemStatus(SHOP_LAYER_GLOVES1_RIGHT, ShopItem::PURCHASED);
    if (index == SHOP_GLOVES2) SetShopItemStatus(SHOP_LAYER_GLOVES2_RIGHT, ShopItem::PURCHASED);
    // Checked after the glove layers are set, so the last purchase can unlock the achievement.
    if (AllItemsPurchased()) ProgressLinks.Achievements->UnlockAchievement("PurchasedAll");
    return 1;
}

bool TSaveData::AllItemsPurchased() const {
    // Starts at 1 and skips layers, matching the items TryUnlockItem handles.
    for (int i = 1; i < SHOP_ITEMS; ++i)
        if (!ShopItem::At(i).IsLayer() && !IsPurchased(i)) return false;
    return true;
}

int TSaveData::GetHUDBonusLevel(int shopID) const {
    // The harpist has a single level. Every other item's upgrade is expected at shopID + 1 and is
    // checked first, so owning both gives 2.
    if (shopID == SHOP_HARPIST) return IsPurchased(SHOP_HARPIST) ? 1 : 0;
    if (IsPurchased(shopID + 1)) return 2;
    return IsPurchased(shopID) ? 1 : 0;
}

void TSaveData::SetShopItemStatus(int index, int status) {
    if (index < 0 || index >= SHOP_ITEMS) return;
    shopPurchases[static_cast<size_t>(index)] = status;
}

int TSaveData::AddGold(int total, int amount) {
    // In 64 bits, then kept within what a record may hold.
    const int64_t sum = static_cast<int64_t>(total) + amount;
    return static_cast<int>(std::clamp<int64_t>(sum, 0, MAX_GOLD));
}

void TSaveData::AddChapterGold(int amount) {
    chapterGold = AddGold(chapterGold, amount);
}

void TSaveData::CollectGold(int amount) {
    // The achievement fires only on the coin that carries the bank past the mark. 24990 plus 20
    // gives 25010 and unlocks it; a later rise from 25010 does not.
    int before = goldCollected;
    goldCollected = AddGold(goldCollected, amount);
    // A bank standing exactly on the mark still earns it on the next coin.
    if (before <= SAVE_GOLD_ACHIEVEMENT && goldCollected > SAVE_GOLD_ACHIEVEMENT)
        ProgressLinks.Achievements->UnlockAchievement("Save25000");
}

void TSaveData::SpendGold(int amount) {
    // A negative amount counts as 0, so spending never adds gold. Overspending leaves 0.
    goldCollected = AddGold(goldCollected, -std::max(amount, 0));
}
