#pragma once
// The items shops sell and guests carry: one bit each in a guest's items word. Names are texts
// 1785 + item, with an article 1817 + item.
#include <cstdint>

enum ShopItem : uint8_t {
    ShopItemBalloon = 0,
    ShopItemCuddlyToy = 1,
    ShopItemParkMap = 2,
    ShopItemOnRidePhoto = 3,
    ShopItemUmbrella = 4,
    ShopItemDrink = 5,
    ShopItemBurger = 6,
    ShopItemFries = 7,
    ShopItemIceCream = 8,
    ShopItemCottonCandy = 9,
    ShopItemEmptyCan = 10,
    ShopItemRubbish = 11,
    ShopItemEmptyBurgerBox = 12,
    ShopItemPizza = 13,
    ShopItemVoucher = 14,
    ShopItemPopcorn = 15,
    ShopItemNone = 0xff,
};
inline constexpr int ShopItemCount = 16;
inline constexpr uint16_t ShopItemNameFirst = 1785;

constexpr bool ShopItemValid(uint8_t item) {
    return item < ShopItemCount;
}

// What an item costs the park, and what it is worth to a guest in normal, hot (21 degrees or more)
// and cold (11 or less) weather.
struct ShopItemRecord {
    int16_t cost;
    int16_t value;
    int16_t valueHot;
    int16_t valueCold;
};

inline constexpr ShopItemRecord ShopItemTable[ShopItemCount] = {
    {3, 14, 14, 14}, {15, 30, 30, 30}, {1, 7, 7, 8},   {2, 30, 30, 30}, {20, 35, 25, 50}, {3, 12, 20, 10},
    {5, 19, 19, 22}, {4, 16, 16, 18},  {4, 10, 15, 6}, {3, 9, 9, 6},    {0, 0, 0, 0},     {0, 0, 0, 0},
    {0, 0, 0, 0},    {6, 21, 21, 25},  {0, 0, 0, 0},   {5, 13, 13, 11},
};

// Steps a guest takes to finish the item.
inline constexpr uint8_t ShopItemEatingTime[ShopItemCount] = {
    0, 0, 0, 0, 0, 100, 150, 120, 60, 50, 0, 0, 0, 150, 0, 75,
};

// Item masks of a guest's items word.
inline constexpr uint16_t ShopItemsFood = 0xa3c0;
inline constexpr uint16_t ShopItemsFoodOrDrink = 0xa3e0;
inline constexpr uint16_t ShopItemsLitter = 0x1c00;
inline constexpr uint16_t ShopItemsSouvenirs = 0x001f;

constexpr uint16_t ShopItemBit(uint8_t item) {
    return uint16_t(1u << item);
}

// What is left in hand when the item is finished (ShopItemNone: nothing).
inline constexpr uint8_t ShopItemLeftover[ShopItemCount] = {
    ShopItemNone,           ShopItemNone,    ShopItemNone, ShopItemNone,    ShopItemNone, ShopItemEmptyCan,
    ShopItemEmptyBurgerBox, ShopItemRubbish, ShopItemNone, ShopItemNone,    ShopItemNone, ShopItemNone,
    ShopItemNone,           ShopItemRubbish, ShopItemNone, ShopItemRubbish,
};
// The litter kind an item leaves when dropped (ShopItemNone: it is not litter).
inline constexpr uint8_t ShopItemLitterKind[ShopItemCount] = {
    ShopItemNone,
    ShopItemNone,
    ShopItemNone,
    ShopItemNone,
    ShopItemNone,
    ShopItemNone,
    ShopItemNone,
    ShopItemNone,
    ShopItemNone,
    ShopItemNone,
    2,
    3,
    4,
    ShopItemNone,
    ShopItemNone,
    ShopItemNone,
};
