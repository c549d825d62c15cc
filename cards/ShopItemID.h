#pragma once

// The shop's items by their index in the saved record's purchases and in the shop's table.
// The values are the profile file's and never change. The LAYER_ names are pictures of the
// ballroom shown with an item, never sold; indices named nowhere are layers nothing tests.
enum ShopItemID : int {
    SHOP_BLUE_WALLS = 1,
    SHOP_MIRROR = 2,
    SHOP_PORTRAIT1 = 3,
    SHOP_PORTRAIT2 = 4,
    SHOP_LEFT_CANDELABRA = 5,
    SHOP_RIGHT_CANDELABRA = 6,
    SHOP_WINDOW = 7,
    SHOP_FEAST_TABLE = 8,
    SHOP_TEAPOT = 9,
    SHOP_CHANDELIER = 10,
    SHOP_HARPIST = 11,  // the Lyre
    SHOP_PIANOFORTE = 12,
    SHOP_SHEET_MUSIC = 13,
    SHOP_CARD_TABLE = 14,
    SHOP_WIG = 15,
    SHOP_TRAY = 16,
    SHOP_FAN1 = 17,
    SHOP_FAN2 = 18,
    SHOP_FAN3 = 19,
    SHOP_LAYER_CONSERVATORY_WOOD = 21,  // the conservatory's frame before the blue walls
    SHOP_CONSERVATORY = 22,
    SHOP_LAYER_FOOTMAN_TRAY_HAND = 24,
    SHOP_PHOENIX = 25,
    SHOP_PHOENIX_GOLD = 26,
    SHOP_CUPID = 27,
    SHOP_CUPID_GOLD = 28,
    SHOP_LAYER_ARM_GLOVED = 32,
    SHOP_GLOVES1 = 33,
    SHOP_LAYER_GLOVES1_RIGHT = 34,  // the gloves cover both hands: the right is its own layer
    SHOP_GLOVES2 = 35,
    SHOP_LAYER_GLOVES2_RIGHT = 36,
    SHOP_BALLROOM_DRESS = 37,
    SHOP_NECKLACE = 38,
    SHOP_EARRINGS = 39,
    SHOP_HEADDRESS1 = 40,
    SHOP_HEADDRESS2 = 41,
};

// Slots of the record's purchases: index 0 holds no item.
inline constexpr int SHOP_ITEM_SLOTS = 45;
