#pragma once

#include <array>
#include <memory>
#include <string>

#include "cards/ShopItemID.h"

class TGameImage;

// One entry of the shop's table: an item for sale (furnishing, clothes, jewels) or a fixed
// layer of the ballroom picture that is never sold (Cost and LevelAvailable -1). Index 1..44;
// its purchase state lives in the saved progress.
class ShopItem {
public:
    static constexpr int UNAVAILABLE = 0;
    static constexpr int AVAILABLE = 1;
    static constexpr int PURCHASED = 2;
    static constexpr int COUNT = SHOP_ITEM_SLOTS - 1;  // entries 1..44

    struct Point {
        float X = 0, Y = 0;
        bool operator==(const Point&) const = default;
    };

    int Cost = -1;
    int LevelAvailable = -1;
    Point Coords;
    std::string ImageFile;      // under ShopScreen/items/
    std::string SaleImageFile;  // under ShopScreen/saleImages/, empty for a layer
    int ReplaceBy = -1;         // hidden from the room once that item is bought
    int Requires = -1;          // must be bought first
    int PurchaseID = 0;
    std::string Name;  // the suffix of "ShopItemName " and "ShopItemDesc "
    std::string Description;
    std::shared_ptr<TGameImage> Image, SaleImage, SaleDownImage, HUDGlow;
    float GlowValue = 0;
    int centreOffsetX = 0, centreOffsetY = 0;

    bool IsLayer() const { return Cost < 0; }
    // The price after the headdresses' discounts (the saved progress says which are bought).
    int GetCost() const;
    void SetCentreOffset(int x, int y) {
        centreOffsetX = x;
        centreOffsetY = y;
    }

    bool operator==(const ShopItem&) const = default;

    // The whole table, index 0 empty; built on first use.
    static std::array<ShopItem, SHOP_ITEM_SLOTS>& Table();
    // Back as built: no pictures, no glow.
    static void ResetTable();
    static bool TableAsBuilt();
    static ShopItem& At(int index);
    // The room's layers in the order they are drawn, and the items for sale in the order the
    // strip shows them.
    static const std::array<int, COUNT>& DrawingOrder();
    static const std::array<int, 31>& StripOrder();

private:
    static std::array<ShopItem, SHOP_ITEM_SLOTS> BuildTable();
};
