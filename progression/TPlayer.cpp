/*
 * Keeps the player's hand counters and lasting totals and ties them to the saved progress.
 * InitNewLevelStats resets a hand's counters and applies the bonuses of bought shop items. The
 * gold, combo and multiplier methods raise both the hand's values and the chapter records in
 * SaveData, and announce a goal through ProgressLinks.Screen when a change makes it met.
 * UpdateLevelEndData moves on to the next hand or chapter, and ReadProfile and WriteProfile carry
 * the lasting fields to and from a TProfile.
 */
#include "progression/TPlayer.h"

#include <algorithm>
#include <cstdio>

#include "cards/ShopItemID.h"
#include "framework/Diagnostics.h"
#include "framework/Globals.h"
#include "framework/TGame.h"
#include "framework/TProfile.h"
#include "progression/TProgressLinks.h"
#include "progression/TSaveData.h"

std::shared_ptr<TPlayer> Player = std::make_shared<TPlayer>();

namespace {

// False with no saved progress, so no shop bonus applies.
bool Bought(int index) {
    return SaveData && SaveData->IsPurchased(index);
}

// Tests one goal before and after a counter changes: the goal is announced only on the change
// that makes it met.
class GoalWatch {
public:
    // Without saved progress the goal counts as already met, so Check never announces it.
    explicit GoalWatch(int goalIndex)
        : index(goalIndex), before(SaveData ? SaveData->GoalComplete(goalIndex) : 1) {}
    void Check() const {
        if (index < 0 || before || !SaveData || !SaveData->GoalComplete(index)) return;
        ProgressLinks.Screen->GoalCompleted(index);
    }

private:
    int index;
    int before;
};

int GoldGoalIndex() {
    return SaveData ? SaveData->GetGoldGoalIndex() : -1;
}
}  // namespace

// Stage i below 30 holds 1.0 + i × 0.1 with text "1.0" to "3.9", so i = 12 gives 2.2 and "2.2";
// stage 30 jumps to 5.
TPlayer::TPlayer() {
    for (int i = 0; i < MAX_MULTIPLIER_STAGE; ++i) {
        MultiplierValues[static_cast<size_t>(i)] = 1.0f + static_cast<float>(i) * 0.1f;
        char text[8];
        std::snprintf(text, sizeof text, "%d.%d", 1 + i / 10, i % 10);
        MultiplierText[static_cast<size_t>(i)] = text;
    }
    MultiplierValues[MAX_MULTIPLIER_STAGE] = 5.0f;
    MultiplierText[MAX_MULTIPLIER_STAGE] = "5";
}

void TPlayer::InitNewLevelStats() {
    Say("INIT NEW LEVEL STATS");
    DeathCounter = 0;
    Alive = 1;
    LastTimeTaken = 9999;
    LevelKills = levelGoldInTransit = LevelScore = 0;
    LevelTimeLeft = 0;
    LevelTimeTaken = 0;
    levelGoldCollected = levelCoinsCollected = NoChecks = TimeBonus = 0;
    // The left candelabra starts each hand with 10 gold, which also counts toward the chapter.
    if (Bought(SHOP_LEFT_CANDELABRA)) {
        levelGoldCollected = 10;
        if (SaveData) SaveData->AddChapterGold(10);
    }
    // Earrings outrank the necklace: stage 5 rather than 2.
    MultiplierStage = Bought(SHOP_EARRINGS) ? 5 : Bought(SHOP_NECKLACE) ? 2 : 0;
    IncreaseMultiplierValue = 0;
    MultiplerStageTemp = 0;
    // Second gloves give 3 undos, first gloves 2, otherwise 1; the caption is refreshed once the
    // count is set.
    UndosLeft = Bought(SHOP_GLOVES2) ? 3 : Bought(SHOP_GLOVES1) ? 2 : 1;
    ProgressLinks.Screen->SetUndoButtonCaption();
    Combo = lastCombo = ComboEndedWithNoStockCards = bestCombo = storyItemFound = 0;
    UsedPowerup1 = UsedPowerup2 = UsedPowerup3 = 0;
    ComboMin = Bought(SHOP_CARD_TABLE) ? 5 : 6;
}

void TPlayer::UpdateTotals() {
    TotalTimeTaken += LevelTimeTaken;
    TotalKills += LevelKills;
    TotalScore += LevelScore;
}

void TPlayer::CalcTimeBonus() {
    int seconds = static_cast<int>(LevelTimeLeft);
    // Whole seconds left, at 600 a minute plus 10 a second: 125.7 s gives 2 × 600 + 5 × 10 = 1250.
    TimeBonus = seconds / 60 * 600 + seconds % 60 * 10;
}

void TPlayer::UpdateLevelEndData() {
    CalcTimeBonus();
    UpdateTotals();
    if (SaveData) {
        SaveData->hand += 1;
        chapterJustCompleted = 0;
        int chapter = std::clamp(Level, 1, MAX_CHAPTERS);
        // Chapter 1 has 2 hands: after its second hand the counter reaches 3, so Level becomes 2
        // and hand 1. Clamping keeps the lookup inside the 20-entry table.
        if (SaveData->hand > handsPerChapter[static_cast<size_t>(chapter - 1)]) {
            Level += 1;
            SaveData->hand = 1;
            chapterJustCompleted = 1;
        }
    }
    UnlockedBackup = Unlocked;
    if (Level > Unlocked) Unlocked = Level;
}

void TPlayer::ClearTipFlags() {
    UndoTipShown = WildcardTipShown = JokerTipShown = 0;
}

void TPlayer::UsedPowerup(TPowerupKind kind) {
    if (kind == TPowerupKind::Cupid) UsedPowerup1 = 1;
    if (kind == TPowerupKind::Lyre) UsedPowerup2 = 1;
    if (kind == TPowerupKind::Phoenix) UsedPowerup3 = 1;
    // All three kinds must be used within one hand, since InitNewLevelStats clears the flags.
    if (UsedPowerup1 && UsedPowerup2 && UsedPowerup3)
        ProgressLinks.Achievements->UnlockAchievement("PowerupsUsed");
}

void TPlayer::ManageTime() {
    float ticksPerSecond = Game->CalcAnimLength(1000);
    // Skipped when the length is not positive, which would divide by zero.
    if (ticksPerSecond > 0) LevelTimeTaken += Delta / ticksPerSecond;
}

void TPlayer::Manage() {
    ManageTime();
}

// --- Gold and combo ---------------------------------------------------------------------

void TPlayer::LogGoldCollected(int amount, int checkGoal) {
    // Without checkGoal the watch gets index -1 and announces nothing.
    GoalWatch watch(checkGoal ? GoldGoalIndex() : -1);
    levelGoldCollected += amount;
    if (SaveData) SaveData->AddChapterGold(amount);
    watch.Check();
}

void TPlayer::LogCoinCollected(int amount, int coins) {
    // The play screen puts the coin's gold in transit as the coin sets off, after this call;
    // testing here would meet the goal before the coin arrives.
    LogGoldCollected(amount, 0);
    levelCoinsCollected += coins;
}

void TPlayer::GoldLanded(int amount) {
    GoalWatch watch(GoldGoalIndex());
    // Never below 0: coins of a hand already left may still land.
    levelGoldInTransit = std::max(0, levelGoldInTransit - amount);
    watch.Check();
}

void TPlayer::IncreaseCombo() {
    Combo += 1;
    lastCombo = Combo;
    bestCombo = std::max(bestCombo, Combo);
    if (SaveData) {
        SaveData->recordCombo = std::max(SaveData->recordCombo, Combo);
        // The flag records whether this very step raised the chapter record, so UndoTableauPlay
        // can take back exactly one.
        if (Combo > SaveData->chapterMaxCombo) {
            GoalWatch watch(SaveData->GetComboGoalIndex());
            SaveData->chapterMaxCombo = Combo;
            SaveData->chapterMaxComboWasModified = 1;
            watch.Check();
        } else {
            SaveData->chapterMaxComboWasModified = 0;
        }
    }
    // Fires only when the run first reaches the minimum, not on later cards.
    if (Combo == ComboMin) ProgressLinks.Screen->StartCombo();
}

void TPlayer::ClearCombo() {
    // Clearing a live run keeps lastCombo for RestoreCombo; a second clear at 0 forgets it.
    if (Combo == 0) lastCombo = 0;
    Combo = 0;
}

void TPlayer::UndoTableauPlay() {
    // With ComboMin 6, undoing at Combo 6 leaves 5 and hides the panel.
    bool wasCombo = Combo >= ComboMin;
    Combo = std::max(0, Combo - 1);
    lastCombo = Combo;
    if (SaveData && SaveData->chapterMaxComboWasModified) {
        SaveData->chapterMaxCombo = std::max(0, SaveData->chapterMaxCombo - 1);
        SaveData->chapterMaxComboWasModified = 0;
    }
    if (wasCombo && Combo < ComboMin) ProgressLinks.Screen->HideComboPanel();
}

void TPlayer::RestoreCombo() {
    Combo = lastCombo;
    if (Combo >= ComboMin) {
        ProgressLinks.Screen->StartCombo();
        // Puts the multiplier record back to its value before the last raise.
        if (SaveData && SaveData->chapterMaxMultiplierSlotWasModified) {
            SaveData->chapterMaxMultiplierSlot = SaveData->chapterMaxMultiplierSlotPreviousValue;
            SaveData->chapterMaxMultiplierSlotWasModified = 0;
        }
        IncreaseMultiplier(ComboMin - Combo - 1);
    }
}

void TPlayer::IncreaseMultiplier(int n) {
    // Stops at either end; otherwise the stage is clamped, so stage 28 plus 5 gives 30.
    if (n == 0 || (n > 0 && MultiplierStage >= MAX_MULTIPLIER_STAGE) ||
        (n < 0 && MultiplierStage <= 0))
        return;
    MultiplierStage = std::clamp(MultiplierStage + n, 0, MAX_MULTIPLIER_STAGE);
    if (!SaveData) return;
    if (MultiplierStage > SaveData->chapterMaxMultiplierSlot) {
        GoalWatch watch(SaveData->GetMultiplierGoalIndex());
        // The old record is kept so RestoreCombo can put it back.
        SaveData->chapterMaxMultiplierSlotPreviousValue = SaveData->chapterMaxMultiplierSlot;
        SaveData->chapterMaxMultiplierSlot = MultiplierStage;
        SaveData->chapterMaxMultiplierSlotWasModified = 1;
        watch.Check();
    } else {
        SaveData->chapterMaxMultiplierSlotWasModified = 0;
    }
}

int TPlayer::GetMultiplierInProgress() const {
    // Each card from the minimum on adds a stage: with ComboMin 6, Combo 8 and stage 2, k = 3 and
    // the result is 5, capped at 30.
    int k = Combo - ComboMin + 1;
    if (k <= 0) return MultiplierStage;
    return std::min(MAX_MULTIPLIER_STAGE, MultiplierStage + k);
}

void TPlayer::FoundStoryItem() {
    storyItemFound = 1;
    if (SaveData) SaveData->chapterStoryItemFound = 1;
    // Tea is earned when the current chapter's story item is number 7.
    if (TSaveData::StoryItemOfChapter(Level) == TEA_STORY_ITEM)
        ProgressLinks.Achievements->UnlockAchievement("Tea");
}

int TPlayer::ReadProfile(TProfile* profile, int load) {
    if (!profile) return 0;
    if (load) profile->Load();
    Name = profile->Name;
    Level = profile->CurrentLevel;
    // The profile keeps the first locked chapter, one past the highest reached.
    Unlocked = profile->LockedLevel - 1;
    TotalScore = profile->Score;
    Lives = profile->Lives;
    TotalKills = profile->Kills;
    TotalTimeTaken = profile->TimeTaken;
    ClearTipFlags();
    return 1;
}

void TPlayer::WriteProfile(TProfile* profile) {
    if (!profile) return;
    profile->Name = Name;
    profile->CurrentLevel = Level;
    // Inverse of ReadProfile: the highest chapter reached plus 1.
    profile->LockedLevel = Unlocked + 1;
    profile->Score = TotalScore;
    profile->Lives = Lives;
    profile->Kills = TotalKills;
    profile->TimeTaken = TotalTimeTaken;
    profile->Save();
}

void TPlayer::ProfileGameOver(TProfile* profile, int save) {
    // LockedLevel is left alone, so every chapter reached stays unlocked.
    if (!profile) return;
    profile->Score = 0;
    profile->CurrentLevel = 1;
    if (SaveData) SaveData->hand = 1;
    profile->Lives = 3;
    profile->Kills = 0;
    profile->TimeTaken = 0;
    if (save) profile->Save();
}
