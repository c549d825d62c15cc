#pragma once

// The shop's items by their index in the saved record's purchases and in the shop's table.
// The values are the profile file's and never change. Indices not named here are picture
// layers of the ballroom that are never sold.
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
    SHOP_CONSERVATORY = 22,
    SHOP_PHOENIX = 25,
    SHOP_PHOENIX_GOLD = 26,
    SHOP_CUPID = 27,
    SHOP_CUPID_GOLD = 28,
    SHOP_GLOVES1 = 33,
    SHOP_GLOVES2 = 35,
    SHOP_BALLROOM_DRESS = 37,
    SHOP_NECKLACE = 38,
    SHOP_EARRINGS = 39,
    SHOP_HEADDRESS1 = 40,
    SHOP_HEADDRESS2 = 41,
};

// Slots of the record's purchases: index 0 holds no item.
inline constexpr int SHOP_ITEM_SLOTS = 45;
