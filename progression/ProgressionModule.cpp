/*
 * Puts the cards' and the progression's module-wide objects back to their start state, and reports
 * which ones differ from it by comparing each with a freshly built counterpart.
 */
#include "progression/ProgressionModule.h"

#include <memory>
#include <sstream>

#include "cards/CardsModule.h"
#include "progression/LevelDialogs.h"
#include "progression/ShopItem.h"
#include "progression/TGameState.h"
#include "progression/TPlayer.h"
#include "progression/TProgressLinks.h"
#include "progression/TSaveData.h"
#include "progression/TStoryMode.h"

void ResetProgressionModule() {
    ResetCardsModule();
    ProgressLinks.Reset();
    Player = std::make_shared<TPlayer>();
    SaveData = std::make_shared<TSaveData>();
    StoryMode.Unload();
    LevelDialogs::Clear();
    timedMode = 1;
    ShopItem::ResetTable();
}

namespace {

// Serialises the save data into a string, so two TSaveData values compare by the bytes they would
// save.
std::string Record(const TSaveData& data) {
    std::ostringstream out(std::ios::binary);
    data.Save(out);
    return out.str();
}

}  // namespace

std::string ProgressionModuleChanges() {
    std::string changes;
    if (ProgressLinks.Screen.IsWired() || ProgressLinks.Achievements.IsWired())
        changes += "ProgressLinks\n";
    const TPlayer fresh;
    // Only level, unlocked chapter, total score and combo are compared, and other player fields
    // are not reported; a null player or null save data counts as changed.
    if (!Player || Player->Level != fresh.Level || Player->Unlocked != fresh.Unlocked ||
        Player->TotalScore != fresh.TotalScore || Player->Combo != fresh.Combo)
        changes += "Player\n";
    if (!SaveData || Record(*SaveData) != Record(TSaveData())) changes += "SaveData\n";
    if (!StoryMode.Unloaded()) changes += "StoryMode\n";
    if (!LevelDialogs::Rows().empty()) changes += "LevelDialogs\n";
    if (timedMode != 1) changes += "timedMode\n";
    if (!ShopItem::TableAsBuilt()) changes += "the shop's table\n";
    return changes;
}
