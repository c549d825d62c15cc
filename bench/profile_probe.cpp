// Reads a player's profile as the game does, changing no file, and prints what the kill soak
// compares between runs: "chapter=C hand=H gold=G items=I,J,..." (the shop items bought).
// Exit 1 (and the reason on standard error) when the profile is missing or the game would
// find it damaged.
//   build/bench_profile_probe PROFILE-FILE
//   build/bench_profile_probe --shop PROFILE-FILE
// --shop readies the player for a visit to the shop, as the soak needs it (nothing the game
// does): gold enough for any item, the chapter at its first hand so "Play" leads to the map,
// and, once every item of the chapters reached is bought, those bought put back on sale
// (the gifts of chapters 2 and 3 stay). Written with the game's own writer.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <istream>
#include <memory>
#include <string>

#include "cards/ShopItemID.h"
#include "framework/Globals.h"
#include "framework/TGame.h"
#include "framework/TProfile.h"
#include "progression/ProgressionModule.h"
#include "progression/ShopItem.h"
#include "progression/TPlayer.h"
#include "progression/TSaveData.h"

namespace {

constexpr int SHOP_GOLD = 20000;

std::string ItemsBought() {
    std::string items;
    for (int i = 1; i < TSaveData::SHOP_ITEMS; ++i)
        if (!ShopItem::At(i).IsLayer() && SaveData->IsPurchased(i))
            items += (items.empty() ? "" : ",") + std::to_string(i);
    return items;
}

void ReadyForTheShop(TProfile& profile) {
    Player->Unlocked = profile.LockedLevel;
    SaveData->goldCollected = std::max(SaveData->goldCollected, SHOP_GOLD);
    SaveData->hand = 1;
    bool onSale = false;
    for (int i = 1; i < TSaveData::SHOP_ITEMS; ++i)
        if (SaveData->GetShopItemStatus(i) == ShopItem::AVAILABLE) onSale = true;
    if (!onSale)
        for (int i = 1; i < TSaveData::SHOP_ITEMS; ++i)
            if (SaveData->IsPurchased(i) && !ShopItem::At(i).IsLayer() && i != SHOP_FAN1 &&
                i != SHOP_CUPID)
                SaveData->SetShopItemStatus(i, ShopItem::AVAILABLE);
}

}  // namespace

int main(int argc, char** argv) {
    const bool shop = argc == 3 && std::string(argv[1]) == "--shop";
    if (argc != 2 && !shop) {
        std::fprintf(stderr, "usage: bench_profile_probe [--shop] PROFILE-FILE\n");
        return 2;
    }
    setenv("ROSEWICK_NO_MESSAGE_BOX", "1", 1);
    LogErrors = 0;  // the folder under test gets no error log of ours
    std::filesystem::path file = argv[argc - 1];
    if (!std::filesystem::is_regular_file(file)) {
        std::fprintf(stderr, "no profile at %s\n", file.c_str());
        return 1;
    }
    Game = std::make_unique<TGame>();
    Game->ProfilePath = file.parent_path().string() + "/";
    TProfile::ProfileExtension = file.extension().string().substr(1);
    ResetProgressionModule();
    TProfile profile;
    profile.Name = file.stem().string();
    profile.LoadUserFunction = [](std::istream& in) { return SaveData->Load(in); };
    profile.SaveUserFunction = [](std::ostream& out) { SaveData->Save(out); };
    // One attempt, no backup: a damaged file is reported, never repaired.
    if (!profile.LoadAttempt()) return 1;
    if (shop) {
        ReadyForTheShop(profile);
        if (!profile.SaveAttempt()) {
            std::fprintf(stderr, "could not write %s\n", file.c_str());
            return 1;
        }
    }
    std::printf("chapter=%d hand=%d gold=%d items=%s\n", profile.CurrentLevel, SaveData->hand,
                SaveData->GoldAvailable(), ItemsBought().c_str());
    Game.reset();
    return 0;
}
