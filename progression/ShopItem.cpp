/*
 * Builds the shop's table from a fixed row list and keeps it as one function-local static, built
 * on the first call to Table. Entries are addressed by index 1..44, which is also each entry's
 * PurchaseID, while index 0 stays a default entry. ReplaceBy and Requires link entries into
 * upgrade chains. DrawingOrder and StripOrder give the fixed orders of the room's layers and of
 * the sale strip. GetCost derives prices by reading the saved progress for the headdress
 * discounts.
 */
#include "progression/ShopItem.h"

#include <cmath>

#include "progression/TSaveData.h"

namespace {

// One entry's data; nudgeX and nudgeY become the centre offset.
struct Row {
    int index;
    int cost, chapter;
    float x, y;
    const char* image;
    const char* sale;
    int replaceBy, required;
    const char* name;
    int nudgeX, nudgeY;
};

// Cost -1: a fixed layer of the room, never sold.
const Row ROWS[] = {
    {1, 5333, 16, 0, 0, "bluewalls", "button_bluewalls", -1, 7, "Blue Walls", -108, 0},
    {2, 0, 17, 889, 203, "MirrorReflection1", "button_mirror", -1, -1, "Mirror", 0, 0},
    {3, 750, 3, 311, 278, "Portrait1", "button_portrait1", -1, -1, "Portrait1", 0, 0},
    {4, 10000, 3, 625, 278, "Portrait2", "button_portrait2", -1, 3, "Portrait2", 0, 0},
    {5, 1800, 8, 49, 94, "Candelabra1", "button_candelabra1", -1, -1, "Left Candelabra", 0, 0},
    {6, 1800, 18, 889, 94, "Candelabra2", "button_candelabra2", -1, 5, "Right Candelabra", 0, 0},
    {7, 4000, 6, 0, 0, "WindowAndCurtains", "button_window", -1, -1, "Window", 0, 0},
    {8, 1500, 10, 0, 370, "FeastTable", "button_feasttable", -1, -1, "Feast Table", -20, -20},
    {9, 0, 13, 132, 446, "Teapot", "button_teapot", -1, 8, "Teapot", -7, 0},
    {10, 20000, 19, 411, 0, "Chandelier", "button_chandelier", -1, -1, "Chandelier", 41, 0},
    {11, 900, 4, 556, 338, "Harpist", "button_harpist", -1, -1, "Harpist", 12, -40},
    {12, 950, 7, 630, 411, "Pianoforte", "button_pianoforte", -1, 11, "Pianoforte", -30, -30},
    {13, 667, 18, 690, 421, "SheetMusic", "button_sheetmusic", -1, 12, "Sheet Music", 0, 0},
    {14, 1500, 4, 720, 598, "CardTable", "button_cardtable", -1, -1, "Card Table", -48, 0},
    {15, 4800, 11, 956, 347, "Wig", "button_wig", -1, -1, "Wig", -13, -4},
    {16, 1200, 11, 898, 384, "Tray", "button_tray", -1, -1, "Tray", 4, 0},
    {17, 0, 2, 40, 471, "fan1", "button_fan1", 18, -1, "Fan1", 0, 5},
    {18, 4000, 4, 47, 475, "fan2", "button_fan2", 19, 17, "Fan2", 0, 0},
    {19, 0, 20, 46, 472, "fan3", "button_fan3", -1, 18, "Fan3", 0, 0},
    {20, -1, -1, 430, 251, "WoodenDoor", "", 22, -1, "", 0, 0},
    {21, -1, -1, 406, 212, "ConservatoryWoodFix", "", -1, -1, "", 0, 0},
    {22, 5000, 6, 425, 242, "Conservatory", "button_conservatory", -1, -1, "Conservatory", 0, 0},
    {23, -1, -1, 922, 343, "FootmanDefault", "", 16, -1, "", 0, 0},
    {24, -1, -1, 922, 343, "FootmanTrayHand", "", -1, -1, "", 0, 0},
    {25, 3000, 9, 308, 168, "Phoenix", "button_phoenix1", 26, -1, "Phoenix", 0, 0},
    {26, 4444, 13, 308, 168, "PhoenixGold", "button_phoenix2", -1, 25, "Phoenix Gold", 0, 0},
    {27, 0, 3, 624, 169, "Cupid", "button_cupid1", 28, -1, "Cupid", 0, 0},
    {28, 3333, 13, 624, 169, "CupidGold", "button_cupid2", -1, 27, "Cupid Gold", 0, 0},
    {29, -1, -1, 1, 278, "Character", "", 37, -1, "", 0, 0},
    {30, -1, -1, 1, 278, "CharacterHead", "", -1, -1, "", 0, 0},
    {31, -1, -1, 1, 278, "Arm", "", 34, -1, "", 0, 0},
    {32, -1, -1, 1, 278, "ArmGloved", "", -1, -1, "", 0, 0},
    {33, 800, 2, 9, 418, "Gloves1 left", "button_gloves1", 35, -1, "Gloves 1", 0, 0},
    {34, -1, -1, 9, 418, "Gloves1 right", "", 36, -1, "", 0, 0},
    {35, 1778, 15, 9, 418, "Gloves2 left", "button_gloves2", -1, 33, "Gloves 2", 0, 0},
    {36, -1, -1, 9, 418, "Gloves2 right", "", -1, -1, "", 0, 0},
    {37, 400, 2, -2, 363, "BallDress", "button_balldress", -1, -1, "Ballroom Dress", -90, 0},
    {38, 0, 5, 50, 358, "necklace", "button_necklace", -1, -1, "Necklace", 2, 0},
    {39, 1056, 14, 50, 328, "earring", "button_earrings", -1, 38, "Earrings", 3, -2},
    {40, 1000, 12, 38, 280, "headdress1 with hair", "button_headdress1", -1, -1, "Headdress1", -12,
     2},
    {41, 1667, 17, 38, 277, "headdress2 with hair", "button_headdress2", -1, 40, "Headdress2", -12,
     2},
    {42, -1, -1, 0, 398, "TablesAndFireplace", "", -1, -1, "", 0, 0},
    {43, -1, -1, 0, 268, "CharacterShadows", "", -1, -1, "", 0, 0},
    {44, -1, -1, 321, 364, "Vases", "", -1, -1, "", 0, 0},
};

}  // namespace

std::array<ShopItem, SHOP_ITEM_SLOTS> ShopItem::BuildTable() {
    std::array<ShopItem, SHOP_ITEM_SLOTS> t{};
    for (const Row& r : ROWS) {
        // r.index chooses the slot, so the list's order does not matter and each index must be
        // below SHOP_ITEM_SLOTS; Description and the pictures stay empty.
        ShopItem& item = t[static_cast<size_t>(r.index)];
        item.Cost = r.cost;
        item.LevelAvailable = r.chapter;
        item.Coords = {r.x, r.y};
        item.ImageFile = r.image;
        item.SaleImageFile = r.sale;
        // Fan1 (17) is replaced by Fan2 (18), which requires 17 and is replaced in turn by Fan3
        // (19); Fan3 requires 18.
        item.ReplaceBy = r.replaceBy;
        item.Requires = r.required;
        item.PurchaseID = r.index;
        item.Name = r.name;
        item.SetCentreOffset(r.nudgeX, r.nudgeY);
    }
    return t;
}

std::array<ShopItem, SHOP_ITEM_SLOTS>& ShopItem::Table() {
    // Built once on the first call; later calls and At share this array, so changes such as loaded
    // pictures persist until ResetTable.
    static std::array<ShopItem, SHOP_ITEM_SLOTS> table = BuildTable();
    return table;
}

void ShopItem::ResetTable() {
    Table() = BuildTable();
}

bool ShopItem::TableAsBuilt() {
    // The defaulted == also compares the picture pointers and the glow, so any loaded image or
    // glow makes this false.
    return Table() == BuildTable();
}

ShopItem& ShopItem::At(int index) {
    auto& t = Table();
    // An index outside the table gives entry 0, the empty one, which counts as a layer.
    if (index < 0 || index >= SHOP_ITEM_SLOTS) return t[0];
    return t[static_cast<size_t>(index)];
}

int ShopItem::GetCost() const {
    // Headdress2 takes precedence over headdress1, rounding half up: 5333 with headdress2 bought
    // gives floor(3999.75 + 0.5) = 4000, and 667 with only headdress1 gives floor(600.3 + 0.5) =
    // 600.
    if (SaveData && SaveData->IsPurchased(SHOP_HEADDRESS2))
        return static_cast<int>(std::floor(Cost * 0.75 + 0.5));
    if (SaveData && SaveData->IsPurchased(SHOP_HEADDRESS1))
        return static_cast<int>(std::floor(Cost * 0.9 + 0.5));
    return Cost;
}

const std::array<int, ShopItem::COUNT>& ShopItem::DrawingOrder() {
    // Each index 1..44 appears exactly once.
    static const std::array<int, COUNT> order = {
        1, 2,  42, 43, 20, 21, 22, 23, 24, 16, 15, 25, 26, 27, 28, 3,  4,  44, 5,  6,  7,  8,
        9, 10, 11, 12, 13, 14, 29, 30, 33, 35, 37, 17, 18, 19, 31, 32, 34, 36, 38, 39, 40, 41};
    return order;
}

const std::array<int, 31>& ShopItem::StripOrder() {
    // The 31 entries are exactly the rows with a cost of 0 or more, each listed once; layers are
    // left out.
    static const std::array<int, 31> order = {17, 27, 38, 9,  2,  19, 37, 33, 3,  4,  11,
                                              14, 18, 7,  22, 12, 5,  25, 8,  16, 15, 40,
                                              28, 26, 39, 35, 1,  41, 13, 6,  10};
    return order;
}
