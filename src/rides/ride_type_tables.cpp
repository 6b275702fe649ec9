/*
 * Holds the per-type constants of the rides as parallel arrays, so one ride type picks the same
 * row number in each, and answers which operating modes and train types a type may use. Rows stand
 * in RideTypeId order, and named constants higher up supply the rows that several types share. The
 * mode and train type lists vary in length, so they are packed end to end; their start positions
 * are worked out at compile time and checked against the number of types. The two list lookups
 * test the ride type themselves, whereas code that reads an array directly needs RideTypeValid
 * first.
 */
#include <array>
#include <cstddef>

#include "people/shop_items.h"
#include "rides/ride_type.h"

namespace {

// Builds an availability word by setting one bit per group number. For example Groups({20}) gives
// 0x00100000, and Groups({1, 2, 8, 15, 16}) gives 0x2 + 0x4 + 0x100 + 0x8000 + 0x10000 =
// 0x00018106. A group number has to lie between 0 and 31; the highest in TrackFeatureGroup is 28,
// so three more fit before the word must grow.
constexpr uint32_t Groups(std::initializer_list<int> groups) {
    uint32_t word = 0;
    // Bits are merged with "or", so the order of the groups does not matter and a group listed
    // twice does no harm. The shifted 1 is unsigned, which keeps group 31 well defined.
    for (int group : groups)
        word |= 1u << group;
    return word;
}

// Flag words of the kinds of ride; a row that differs says so.
constexpr uint32_t FlagsSteelCoaster = 0x7c1046b7;
// Differs from the steel word in one bit, 0x00040000, which is RideTypeFlagNoWallsBeside. The two
// words are written out separately, so a flag meant for both kinds has to be added to both.
constexpr uint32_t FlagsWoodenCoaster = 0x7c1446b7;
// Comes to 0x3c1046b7. It follows a change to FlagsSteelCoaster by itself, but the rows of types
// 15 and 44 spell out 0x7c1046b7 as a number and have to be changed by hand.
constexpr uint32_t FlagsSmallCoaster = FlagsSteelCoaster & ~RideTypeFlagLargeCurves;
// Has the three colour flags, synchronised stations, waiting times, vehicles, long circuits and
// track designs. It leaves out the roller coaster bit and the bits for speed and G, drops, data
// logging and riding again, which the coaster words have.
constexpr uint32_t FlagsTransport = 0x1c004027;
// Here each station piece is a station of its own (0x08) and a train needs a rider to leave
// (0x800). Unlike the coaster and transport words it lacks RideTypeFlagLongCircuit.
constexpr uint32_t FlagsTower = 0x3404480f;
// The observation tower uses the plain tower word; type 12 adds three bits to it, 0x80, 0x200 and
// 0x100000, which turns 0x3404480f into 0x34144a8f. A change to FlagsTower therefore reaches both
// rides.
constexpr uint32_t FlagsThrillTower =
    FlagsTower | RideTypeFlagShowsSpeedAndG | RideTypeFlagDataLogging | RideTypeFlagRideAgain;
// Clears 0x40000000 and 0x20 from the wooden word, giving 0x3c144697, so this coaster still keeps
// walls from standing beside its track but offers neither large curves nor synchronised stations.
constexpr uint32_t FlagsRodentCoaster =
    FlagsWoodenCoaster & ~(RideTypeFlagLargeCurves | RideTypeFlagSynchronisedStations);
// Combines RideTypeFlagSinglePiece with RideTypeFlagNoTrackNeeded, so construction selects the
// ride whole. RideTypeFlagHasVehicles is set too, which is what separates these rides from the
// stalls below.
constexpr uint32_t FlagsFlatRide = 0x041c890f; // with music
// Comes to 0x0454890f, for types 38, 39 and 47. Without the music bit these types must also have
// NoMusic in RideTypeMusicLists, which they do; the added bit makes the game say that a guest "is
// in" the ride.
constexpr uint32_t FlagsFlatRideIndoors = (FlagsFlatRide & ~RideTypeFlagMusic) | RideTypeFlagGuestIsIn;
// The main colour is the only one of the three colours that can be chosen here, and the vehicle
// bit is absent. The row of type 28 writes the same value as a number, so a change here does not
// reach it.
constexpr uint32_t FlagsFoodStall = 0x0086a909;
// Comes to 0x0006a909, a shop that sells nothing to eat. The drink stall adds
// RideTypeFlagSellsDrink to it, while types 34 and 43 use it as it stands.
constexpr uint32_t FlagsStall = FlagsFoodStall & ~RideTypeFlagSellsFood;

} // namespace

// clang-format off

// Flags; the operation option's range (launch speed, laps, swings, rotations or time by mode); the
// highest booster speed offered in construction; the acceleration that powered pieces give.
const RideTypeInfoRecord RideTypeInfo[RideTypeCount] = {
    {FlagsWoodenCoaster, 0, 0, 0, 0},                                           // 0
    {FlagsSteelCoaster, 0, 0, 0, 0},                                            // 1
    {FlagsSmallCoaster, 0, 0, 0, 0},                                            // 2
    {FlagsSteelCoaster, 0, 0, 0, 0},                                            // 3
    {FlagsSmallCoaster, 0, 0, 0, 0},                                            // 4
    {FlagsTransport, 0, 0, 0, 0},                                               // 5
    {FlagsTransport, 0, 0, 0, 0},                                               // 6
    {FlagsSmallCoaster, 0, 0, 0, 0},                                            // 7
    {0x1c044845, 0, 0, 0, 0},                                                   // 8
    {FlagsRodentCoaster, 0, 0, 0, 0},                                           // 9
    {FlagsSteelCoaster, 0, 0, 0, 0},                                            // 10
    {0x14104007, 0, 0, 0, 0},                                                   // 11
    {FlagsThrillTower, 10, 40, 0, 0},                                           // 12
    {FlagsSmallCoaster, 0, 0, 0, 0},                                            // 13
    {FlagsTower, 0, 0, 0, 0},                                                   // 14
    {0x7c1046b7, 10, 27, 26, 9},                                                // 15
    {0x3c105687, 0, 0, 0, 0},                                                   // 16
    {FlagsSteelCoaster, 0, 0, 0, 0},                                            // 17
    {0x34004007, 1, 4, 0, 0},                                                   // 18
    {FlagsSteelCoaster, 10, 27, 30, 9},                                         // 19
    {0x10442808, 1, 16, 0, 0},                                                  // 20
    {0x0014a90b, 0, 0, 0, 0},                                                   // 21
    {0x34140805, 1, 10, 0, 0},                                                  // 22
    {0x3c104687, 0, 0, 0, 0},                                                   // 23
    {0x3c104287, 0, 0, 0, 0},                                                   // 24
    {0x040c890f, 20, 180, 0, 0},                                                // 25
    {FlagsFlatRide, 7, 25, 0, 0},                                               // 26
    {FlagsFlatRide, 7, 15, 0, 0},                                               // 27
    {0x0086a909, 0, 0, 0, 0},                                                   // 28
    {FlagsFoodStall, 0, 0, 0, 0},                                               // 29
    {FlagsStall | RideTypeFlagSellsDrink, 0, 0, 0, 0},                          // 30
    {FlagsFoodStall, 0, 0, 0, 0},                                               // 31
    {FlagsFoodStall, 0, 0, 0, 0},                                               // 32
    {FlagsFlatRide, 4, 25, 0, 0},                                               // 33
    {FlagsStall, 0, 0, 0, 0},                                                   // 34
    {0x0006a908, 0, 0, 0, 0},                                                   // 35
    {0x0266a908, 4, 4, 0, 0},                                                   // 36
    {FlagsFlatRide, 1, 3, 0, 0},                                                // 37
    {FlagsFlatRideIndoors, 0, 0, 0, 0},                                         // 38
    {FlagsFlatRideIndoors, 0, 0, 0, 0},                                         // 39
    {FlagsFlatRide | RideTypeFlagGuestIsIn, 0, 0, 0, 0},                        // 40
    {FlagsFlatRide & ~RideTypeFlagMusic, 0, 0, 0, 0},                           // 41
    {FlagsSmallCoaster & ~RideTypeFlagSynchronisedStations, 10, 40, 30, 12},    // 42
    {FlagsStall, 0, 0, 0, 0},                                                   // 43
    {0x7c1046b7, 10, 27, 26, 9},                                                // 44
    {FlagsFoodStall, 0, 0, 0, 0},                                               // 45
    {FlagsFlatRide, 4, 20, 0, 0},                                               // 46
    {FlagsFlatRideIndoors, 0, 0, 0, 0},                                         // 47
    {FlagsFoodStall, 0, 0, 0, 0},                                               // 48
};

// Highest track above ground (4-unit steps, 255 none); clearance added above every track block
// (world units); vehicle height above the track; heaviest train (<< 8); guest height on board;
// new-ride category; cost factor of the price estimate; value bonus.
const RideTypeLimitsRecord RideTypeLimits[RideTypeCount] = {
    {24, 24, 8, 100, 5, NewRideCategoryRollerCoaster, 50, 100}, // 0
    {25, 29, 9, 100, 7, NewRideCategoryRollerCoaster, 50, 95},  // 1
    {24, 24, 29, 100, 5, NewRideCategoryRollerCoaster, 45, 90},  // 2
    {27, 29, 29, 100, 5, NewRideCategoryRollerCoaster, 55, 95},  // 3
    {16, 20, 4, 80, 5, NewRideCategoryRollerCoaster, 35, 85},   // 4
    {10, 32, 5, 150, 5, NewRideCategoryTransport, 30, 50},      // 5
    {12, 32, 8, 150, 5, NewRideCategoryTransport, 35, 50},      // 6
    {24, 24, 24, 90, 5, NewRideCategoryRollerCoaster, 45, 90},   // 7
    {255, 16, 0, 60, 2, NewRideCategoryWater, 5, 40},           // 8
    {12, 24, 4, 60, 5, NewRideCategoryRollerCoaster, 35, 85},   // 9
    {24, 24, 7, 100, 5, NewRideCategoryRollerCoaster, 45, 90},  // 10
    {6, 24, 4, 80, 5, NewRideCategoryGentle, 20, 50},           // 11
    {60, 32, 3, 255, 0, NewRideCategoryThrill, 40, 70},         // 12
    {20, 24, 5, 100, 5, NewRideCategoryRollerCoaster, 40, 90},  // 13
    {60, 32, 3, 255, 0, NewRideCategoryGentle, 35, 45},         // 14
    {35, 24, 5, 100, 5, NewRideCategoryRollerCoaster, 50, 95},  // 15
    {18, 24, 5, 80, 3, NewRideCategoryWater, 30, 60},           // 16
    {21, 24, 4, 100, 5, NewRideCategoryRollerCoaster, 45, 90},  // 17
    {40, 32, 28, 100, 0, NewRideCategoryTransport, 35, 45},      // 18
    {28, 24, 8, 100, 5, NewRideCategoryRollerCoaster, 50, 95},  // 19
    {6, 24, 0, 255, 0, NewRideCategoryGentle, 8, 40},           // 20
    {15, 0, 0, 255, 0, NewRideCategoryGentle, 5, 40},           // 21
    {7, 16, 2, 60, 2, NewRideCategoryThrill, 20, 55},           // 22
    {18, 24, 7, 100, 3, NewRideCategoryWater, 30, 70},          // 23
    {10, 24, 14, 100, 3, NewRideCategoryWater, 30, 70},          // 24
    {9, 0, 2, 255, 0, NewRideCategoryGentle, 1, 35},            // 25
    {12, 0, 7, 255, 0, NewRideCategoryThrill, 4, 50},           // 26
    {12, 0, 7, 255, 0, NewRideCategoryThrill, 5, 60},           // 27
    {12, 0, 0, 255, 0, NewRideCategoryShop, 1, 15},             // 28
    {12, 0, 0, 255, 0, NewRideCategoryShop, 1, 15},             // 29
    {12, 0, 0, 255, 0, NewRideCategoryShop, 1, 15},             // 30
    {12, 0, 0, 255, 0, NewRideCategoryShop, 1, 15},             // 31
    {12, 0, 0, 255, 0, NewRideCategoryShop, 1, 15},             // 32
    {12, 0, 3, 255, 0, NewRideCategoryGentle, 3, 45},           // 33
    {12, 0, 0, 255, 0, NewRideCategoryShop, 1, 15},             // 34
    {12, 0, 0, 255, 0, NewRideCategoryShop, 1, 15},             // 35
    {12, 0, 0, 255, 0, NewRideCategoryShop, 1, 5},              // 36
    {16, 0, 3, 255, 0, NewRideCategoryGentle, 4, 45},           // 37
    {12, 0, 3, 255, 0, NewRideCategoryThrill, 6, 50},           // 38
    {12, 0, 3, 255, 0, NewRideCategoryGentle, 5, 45},           // 39
    {12, 0, 3, 255, 0, NewRideCategoryThrill, 5, 55},           // 40
    {12, 0, 3, 255, 0, NewRideCategoryThrill, 3, 35},           // 41
    {40, 24, 4, 100, 5, NewRideCategoryRollerCoaster, 45, 90},  // 42
    {12, 0, 0, 255, 0, NewRideCategoryShop, 1, 15},             // 43
    {55, 24, 8, 100, 5, NewRideCategoryRollerCoaster, 42, 95},  // 44
    {12, 0, 0, 255, 0, NewRideCategoryShop, 1, 15},             // 45
    {9, 0, 3, 255, 0, NewRideCategoryGentle, 3, 40},            // 46
    {12, 0, 3, 255, 0, NewRideCategoryGentle, 5, 45},           // 47
    {12, 0, 0, 255, 0, NewRideCategoryShop, 1, 15},             // 48
};

// Items sold (first, second; ShopItemNone for none) and default prices of the admission or first
// item and of the second item (the on-ride photo on rides that can have one).
const RideTypeShopItemsRecord RideTypeShopItems[RideTypeCount] = {
    {ShopItemNone, ShopItemNone, 20, 20},                   // 0
    {ShopItemNone, ShopItemNone, 20, 20},                   // 1
    {ShopItemNone, ShopItemNone, 20, 0},                    // 2
    {ShopItemNone, ShopItemNone, 20, 20},                   // 3
    {ShopItemNone, ShopItemNone, 15, 20},                   // 4
    {ShopItemNone, ShopItemNone, 10, 0},                    // 5
    {ShopItemNone, ShopItemNone, 10, 0},                    // 6
    {ShopItemNone, ShopItemNone, 15, 0},                    // 7
    {ShopItemNone, ShopItemNone, 10, 0},                    // 8
    {ShopItemNone, ShopItemNone, 15, 0},                    // 9
    {ShopItemNone, ShopItemNone, 15, 0},                    // 10
    {ShopItemNone, ShopItemNone, 10, 0},                    // 11
    {ShopItemNone, ShopItemNone, 15, 0},                    // 12
    {ShopItemNone, ShopItemNone, 20, 0},                    // 13
    {ShopItemNone, ShopItemNone, 10, 0},                    // 14
    {ShopItemNone, ShopItemNone, 20, 20},                   // 15
    {ShopItemNone, ShopItemNone, 15, 0},                    // 16
    {ShopItemNone, ShopItemNone, 20, 20},                   // 17
    {ShopItemNone, ShopItemNone, 10, 0},                    // 18
    {ShopItemNone, ShopItemNone, 20, 20},                   // 19
    {ShopItemNone, ShopItemNone, 10, 0},                    // 20
    {ShopItemNone, ShopItemNone, 10, 0},                    // 21
    {ShopItemNone, ShopItemNone, 20, 0},                    // 22
    {ShopItemNone, ShopItemNone, 15, 0},                    // 23
    {ShopItemNone, ShopItemNone, 15, 0},                    // 24
    {ShopItemNone, ShopItemNone, 15, 0},                    // 25
    {ShopItemNone, ShopItemNone, 15, 0},                    // 26
    {ShopItemNone, ShopItemNone, 20, 0},                    // 27
    {ShopItemIceCream, ShopItemNone, 9, 0},                 // 28
    {ShopItemFries, ShopItemNone, 15, 0},                   // 29
    {ShopItemDrink, ShopItemNone, 11, 0},                   // 30
    {ShopItemCottonCandy, ShopItemNone, 8, 0},              // 31
    {ShopItemBurger, ShopItemNone, 18, 0},                  // 32
    {ShopItemNone, ShopItemNone, 10, 0},                    // 33
    {ShopItemBalloon, ShopItemNone, 13, 0},                 // 34
    {ShopItemParkMap, ShopItemUmbrella, 6, 25},             // 35
    {ShopItemNone, ShopItemNone, 0, 0},                     // 36
    {ShopItemNone, ShopItemNone, 10, 0},                    // 37
    {ShopItemNone, ShopItemNone, 20, 0},                    // 38
    {ShopItemNone, ShopItemNone, 15, 0},                    // 39
    {ShopItemNone, ShopItemNone, 20, 0},                    // 40
    {ShopItemNone, ShopItemNone, 10, 0},                    // 41
    {ShopItemNone, ShopItemNone, 20, 0},                    // 42
    {ShopItemCuddlyToy, ShopItemNone, 28, 0},               // 43
    {ShopItemNone, ShopItemNone, 20, 20},                   // 44
    {ShopItemPizza, ShopItemNone, 20, 0},                   // 45
    {ShopItemNone, ShopItemNone, 10, 0},                    // 46
    {ShopItemNone, ShopItemNone, 15, 0},                    // 47
    {ShopItemPopcorn, ShopItemNone, 12, 0},                 // 48
};

// Price of the track per piece multiplier, and of the supports per 4-unit step of height.
const RideTypePriceRecord RideTypePriceTable[RideTypeCount] = {
    {75, 7},  {90, 5},  {95, 5},  {100, 5}, {70, 4},  {65, 5},  {70, 5},  {85, 5},  // 0-7
    {55, 5},  {65, 5},  {85, 5},  {60, 4},  {50, 2},  {70, 4},  {50, 2},  {90, 5},  // 8-15
    {70, 4},  {80, 6},  {70, 4},  {95, 5},  {55, 2},  {60, 2},  {62, 4},  {75, 4},  // 16-23
    {70, 4},  {55, 2},  {75, 2},  {95, 2},  {500, 0}, {500, 0}, {500, 0}, {500, 0}, // 24-31
    {500, 0}, {65, 2},  {500, 0}, {500, 0}, {400, 0}, {90, 2},  {120, 2}, {110, 2}, // 32-39
    {90, 2},  {55, 2},  {110, 5}, {500, 0}, {105, 5}, {500, 0}, {70, 2},  {100, 2}, // 40-47
    {500, 0},                                                                       // 48
};

// How much excitement, intensity and nausea each weigh in the ride's value.
const RideTypeValueWeightsRecord RideTypeValueWeights[RideTypeCount] = {
    {50, 30, 10}, {50, 30, 10}, {50, 30, 10}, {50, 30, 10}, {50, 30, 10}, {70, 6, 0},   // 0-5
    {70, 6, 0},   {50, 30, 10}, {70, 6, 0},   {50, 30, 10}, {50, 30, 10}, {70, 10, 0},  // 6-11
    {45, 45, 25}, {50, 30, 10}, {80, 10, 0},  {50, 30, 10}, {50, 30, 10}, {50, 30, 10}, // 12-17
    {70, 6, 0},   {50, 30, 10}, {50, 0, 0},   {50, 10, 0},  {120, 20, 0}, {80, 34, 6},  // 18-23
    {72, 26, 6},  {40, 20, 0},  {50, 30, 10}, {50, 35, 20}, {0, 0, 0},    {0, 0, 0},    // 24-29
    {0, 0, 0},    {0, 0, 0},    {0, 0, 0},    {50, 10, 0},  {0, 0, 0},    {0, 0, 0},    // 30-35
    {0, 0, 0},    {60, 20, 10}, {50, 20, 10}, {50, 20, 10}, {50, 50, 10}, {40, 20, 10}, // 36-41
    {52, 38, 10}, {0, 0, 0},    {52, 38, 10}, {0, 0, 0},    {50, 30, 30}, {50, 25, 0},  // 42-47
    {0, 0, 0},                                                                          // 48
};

// Bit n: breakdown reason n can happen (0 safety cut-out, 1-4 restraints and doors, 5 vehicle
// malfunction, 6 brake failure, 7 control failure).
const uint32_t RideTypeBreakdownReasons[RideTypeCount] = {
    0x67, 0x67, 0x67, 0x67, 0x67, 0x21, 0x39, 0x67, // 0-7
    0x20, 0x61, 0x61, 0x21, 0x27, 0x61, 0x21, 0x67, // 8-15
    0x01, 0x67, 0x01, 0x67, 0,    0x01, 0x20, 0x41, // 16-23
    0x41, 0x01, 0x01, 0x01, 0,    0,    0,    0,    // 24-31
    0,    0x81, 0,    0,    0,    0x01, 0x01, 0x01, // 32-39
    0x01, 0x01, 0x27, 0,    0x67, 0,    0x01, 0x01, // 40-47
    0,                                              // 48
};

// Bit 0x10: a chain lift may be built on steep pieces.
const uint8_t RideTypeTrackFlags[RideTypeCount] = {
    0,    0x10, 0, 0x10, 0x10, 0, 0, 0x10, 0, 0, 0, 0, 0, 0, 0, 0x10, // 0-15
    0,    0x10, 0, 0x10, 0,    0, 0, 0,    0, 0, 0, 0, 0, 0, 0, 0,    // 16-31
    0,    0,    0, 0,    0,    0, 0, 0,    0, 0, 0, 0, 0x10, 0, 0, 0, // 32-47
    0,                                                                // 48
};

// The availability groups of special track pieces that each type offers.
const uint32_t RideTypeTrackFeatureAvailability[RideTypeCount] = {
    Groups({1, 2, 3, 6, 8, 9, 11, 13, 15, 16, 21, 22, 24, 26, 27}),                         // 0
    Groups({1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 15, 16, 18, 19, 24, 26}),                   // 1
    Groups({1, 2, 3, 5, 8, 11, 15, 16, 24}),                                                // 2
    Groups({1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 15, 16, 17, 18, 19, 24, 26}),               // 3
    Groups({1, 2, 3, 4, 6, 8, 9, 11, 14, 15, 16, 23, 24, 26}),                              // 4
    Groups({1, 2, 8, 15, 16}),                                                              // 5
    Groups({1, 2, 8, 13, 15, 16}),                                                          // 6
    Groups({1, 2, 3, 4, 5, 8, 9, 11, 14, 15, 16, 24}),                                      // 7
    Groups({1, 2, 14, 15, 16}),                                                             // 8
    Groups({1, 2, 3, 8, 9, 14, 15, 24}),                                                    // 9
    Groups({1, 2, 3, 5, 6, 8, 9, 11, 15, 16, 21, 22, 24}),                                  // 10
    Groups({1, 2, 8, 14, 15}),                                                              // 11
    Groups({20}),                                                                           // 12
    Groups({1, 2, 3, 6, 8, 15, 16, 21, 22, 24}),                                            // 13
    Groups({20}),                                                                           // 14
    Groups({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16, 18, 19, 21, 22, 24, 25, 26}), // 15
    Groups({1, 2, 8, 14, 15, 16}),                                                          // 16
    Groups({1, 2, 3, 4, 6, 8, 9, 11, 13, 15, 16, 21, 22, 24, 26}),                          // 17
    Groups({1, 2, 8, 9}),                                                                   // 18
    Groups({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15, 16, 17, 18, 19, 24, 25, 26}),        // 19
    0,                                                                                      // 20
    0,                                                                                      // 21
    Groups({1, 2, 8, 14, 15, 16}),                                                          // 22
    Groups({1, 2, 3, 8, 9, 15, 16}),                                                        // 23
    Groups({1, 2, 8, 15, 16}),                                                              // 24
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,                                      // 25-41
    Groups({1, 2, 25, 28}),                                                                 // 42
    0,                                                                                      // 43
    Groups({1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 15, 16, 18, 19, 24, 25, 26, 28}),           // 44
    0, 0, 0, 0,                                                                             // 45-48
};

namespace {
// Values are positional: base 10, chain lift 80, length 20, photo 40, booster 80, brake 20, train
// 10, car 3, station 40. Photo, booster and brake cost the same 40, 80 and 20 in each record
// below, so the kinds of ride differ only in the other six terms. Type 44 has its own row that
// matches this one except for 11 per train.
constexpr RideTypeRunningCostRecord CostCoaster = {10, 80, 20, 40, 80, 20, 10, 3, 40};
// Used by types 5 and 6. Against a coaster the base rises from 10 to 50 while the chain lift costs
// nothing and a station falls from 40 to 25, so a short line is dominated by its base.
constexpr RideTypeRunningCostRecord CostRailway = {50, 0, 20, 40, 80, 20, 10, 3, 25};
// Shared by the car ride (11) and the chairlift (18). It is the railway record with 4 instead of
// 10 per train and 20 instead of 25 per station.
constexpr RideTypeRunningCostRecord CostCableRide = {50, 0, 20, 40, 80, 20, 4, 3, 20};
// Used by types 23 and 24. The water slide (16) has the same numbers except for a chain lift cost
// of 0, which is why its row is written out in the table.
constexpr RideTypeRunningCostRecord CostWaterRide = {20, 80, 20, 40, 80, 20, 4, 3, 30};
// Only boat hire uses this. Length, cars and stations cost nothing, so of the terms that depend on
// the fleet only the 4 per train is left, and a larger lake circuit does not raise the length
// term.
constexpr RideTypeRunningCostRecord CostBoats = {50, 0, 0, 40, 80, 20, 4, 0, 0};
// Serves types 12, 14, 22 and 25. It matches the boats except for 5 per train, so adding vehicles
// raises the cost but extending the track or the stations does not.
constexpr RideTypeRunningCostRecord CostCars = {50, 0, 0, 40, 80, 20, 5, 0, 0};
// With nothing per train, car, station or unit of length, the base of 50 is what such a ride costs
// however it is set up. Shops and stalls take this record too, as do the maze and the spiral
// slide, so raising the base here raises it for them as well.
constexpr RideTypeRunningCostRecord CostFlat = {50, 0, 0, 40, 80, 20, 0, 0, 0};
} // namespace

// Running cost terms: base, per chain lift, per 1,024 units of track, on-ride photo section, per
// booster, per brake, per train, per car, per station.
const RideTypeRunningCostRecord RideTypeRunningCostTable[RideTypeCount] = {
    CostCoaster,   CostCoaster, CostCoaster, CostCoaster, CostCoaster, CostRailway,   CostRailway, // 0-6
    CostCoaster,   CostBoats,   CostCoaster, CostCoaster, CostCableRide, CostCars,    CostCoaster, // 7-13
    CostCars,      CostCoaster, {20, 0, 20, 40, 80, 20, 4, 3, 30}, CostCoaster, CostCableRide,     // 14-18
    CostCoaster,   CostFlat,    CostFlat,    CostCars,    CostWaterRide, CostWaterRide, CostCars,  // 19-25
    CostFlat,      CostFlat,    CostFlat,    CostFlat,    CostFlat,    CostFlat,    CostFlat,      // 26-32
    CostFlat,      CostFlat,    CostFlat,    CostFlat,    CostFlat,    CostFlat,    CostFlat,      // 33-39
    CostFlat,      CostFlat,    CostCoaster, CostFlat,                                           // 40-43
    {10, 80, 20, 40, 80, 20, 11, 3, 40},                                                         // 44
    CostFlat,      CostFlat,    CostFlat,    CostFlat,                                           // 45-48
};

namespace {
// These are ids in the game's text table, so the numbers must follow that table; the six nouns
// occupy the consecutive ids 1447 to 1452.
constexpr uint16_t TextNounTrain = 1447;
constexpr uint16_t TextNounBoat = 1448;
constexpr uint16_t TextNounCar = 1449;
constexpr uint16_t TextNounLog = 1450;
constexpr uint16_t TextNounStation = 1451;
// Paired with the boat noun for boat hire only. The other two types that call their vehicles
// boats, 16 and 24, still speak of a station.
constexpr uint16_t TextNounDockingPlatform = 1452;
// The three shared records are named after their vehicle noun and all use the ordinary station
// noun. A type that needs another pair writes it out in its row, as types 8 and 23 do.
constexpr RideTypeNounsRecord Train = {TextNounTrain, TextNounStation};
constexpr RideTypeNounsRecord Car = {TextNounCar, TextNounStation};
constexpr RideTypeNounsRecord Boat = {TextNounBoat, TextNounStation};
} // namespace

// Shops and stalls have no vehicles but still get a row, filled with Car, so that the index stays
// equal to the ride type. Leaving a row out would compile: each later type would take its
// neighbour's nouns and the last one would end up with text ids 0 and 0.
const RideTypeNounsRecord RideTypeNouns[RideTypeCount] = {
    Train, Train, Train, Train, Train, Train, Train, Train,                    // 0-7
    {TextNounBoat, TextNounDockingPlatform}, Car, Train, Car, Car, Train, Car, // 8-14
    Train, Boat, Train, Car, Train, Car, Car, Car,                             // 15-22
    {TextNounLog, TextNounStation}, Boat,                                      // 23-24
    Car, Car, Car, Car, Car, Car, Car, Car, Car, Car, Car, Car, Car, Car, Car, // 25-39
    Car, Car, Train, Car, Train, Car, Car, Car, Car,                           // 40-48
};

namespace {
// Each triple is in the order main, additional, supports, and the numbers are colour indices. With
// four entries this is the longest of the preset arrays; the rest have one to three.
constexpr RideColourPreset PresetsCoaster[] = {{7, 14, 26}, {21, 20, 2}, {18, 1, 6}, {24, 25, 15}};
// Types 0, 9 and 17 share these. The choice of presets is independent of the flag words: type 17
// has the steel coaster flags but takes its colours from here.
constexpr RideColourPreset PresetsWooden[] = {{3, 24, 3}, {26, 3, 26}, {17, 2, 23}};
// Covers the railroad, the monorail and the chairlift, the same three types that RideTypeLimits
// puts in the transport category.
constexpr RideColourPreset PresetsTransport[] = {{21, 2, 21}, {1, 8, 1}, {23, 24, 26}};
// Covers types 8, 16, 23 and 24, which are also the four types in the water category of the new
// ride window.
constexpr RideColourPreset PresetsWater[] = {{10, 11, 2}, {5, 8, 14}, {12, 2, 12}};
// Not every type of the gentle category draws from here: the maze has its own array below. An
// entry changed here alters the starting colours of nine types, among them the observation tower
// and the Ferris wheel.
constexpr RideColourPreset PresetsGentle[] = {{14, 17, 21}, {23, 12, 2}, {6, 10, 8}};
// Used by the seven types of the thrill category, 12, 22, 26, 27, 38, 40 and 41, so a new one of
// these starts in one of just two schemes.
constexpr RideColourPreset PresetsThrill[] = {{26, 20, 1}, {5, 24, 14}};
// Only the main colour differs between the entries. That fits the stall flag words, which let the
// player choose the main colour but not the additional or support colour.
constexpr RideColourPreset PresetsStall[] = {{20, 2, 2}, {26, 2, 2}, {14, 2, 2}};
// The maze's flags, 0x10442808, contain none of the three colour bits, so its colours cannot be
// chosen. One entry is still needed: with a count of 1 the random draw can only give this triple,
// while a count of 0 would leave it nothing to draw from.
constexpr RideColourPreset PresetsMaze[] = {{14, 17, 16}};

// Takes the array by reference so that N is deduced from it, and the count cannot drift from the
// contents when a preset is added: four coaster presets give a count of 4. The result only points
// at the array, which therefore has to live as long as the table, as the namespace-scope arrays
// above do. The count is 8 bits wide, so 255 entries is the limit.
template <size_t N> constexpr RideTypeColourPresetList Presets(const RideColourPreset (&presets)[N]) {
    return {static_cast<uint8_t>(N), presets};
}
} // namespace

// Track colour presets: main, additional and support colour; a new ride takes one at random.
const RideTypeColourPresetList RideTypeTrackColourPresets[RideTypeCount] = {
    Presets(PresetsWooden),    Presets(PresetsCoaster), Presets(PresetsCoaster),   // 0-2
    Presets(PresetsCoaster),   Presets(PresetsCoaster), Presets(PresetsTransport), // 3-5
    Presets(PresetsTransport), Presets(PresetsCoaster), Presets(PresetsWater),     // 6-8
    Presets(PresetsWooden),    Presets(PresetsCoaster), Presets(PresetsGentle),    // 9-11
    Presets(PresetsThrill),    Presets(PresetsCoaster), Presets(PresetsGentle),    // 12-14
    Presets(PresetsCoaster),   Presets(PresetsWater),   Presets(PresetsWooden),    // 15-17
    Presets(PresetsTransport), Presets(PresetsCoaster), Presets(PresetsMaze),      // 18-20
    Presets(PresetsGentle),    Presets(PresetsThrill),  Presets(PresetsWater),     // 21-23
    Presets(PresetsWater),     Presets(PresetsGentle),  Presets(PresetsThrill),    // 24-26
    Presets(PresetsThrill),    Presets(PresetsStall),   Presets(PresetsStall),     // 27-29
    Presets(PresetsStall),     Presets(PresetsStall),   Presets(PresetsStall),     // 30-32
    Presets(PresetsGentle),    Presets(PresetsStall),   Presets(PresetsStall),     // 33-35
    Presets(PresetsStall),     Presets(PresetsGentle),  Presets(PresetsThrill),    // 36-38
    Presets(PresetsGentle),    Presets(PresetsThrill),  Presets(PresetsThrill),    // 39-41
    Presets(PresetsCoaster),   Presets(PresetsStall),   Presets(PresetsCoaster),   // 42-44
    Presets(PresetsStall),     Presets(PresetsGentle),  Presets(PresetsGentle),    // 45-47
    Presets(PresetsStall),                                                         // 48
};

namespace {
// Each number is a style and also the music record to stream, so it must stay below
// RideMusicStyleCount, which is 14; the highest in these arrays is 10. With a single entry the
// merry-go-round plays style 0 whatever is drawn.
constexpr uint8_t MusicFairground[] = {0};
// Order has no meaning inside these arrays, because a ride draws one of the styles. Repeating a
// number would make that style more likely in an even draw.
constexpr uint8_t MusicBumperCars[] = {2, 3, 5, 6};
// Style 0 is a real style, here and in several other arrays, so a zero cannot mark the end of a
// list. That is why the length travels beside the pointer.
constexpr uint8_t MusicSwingingShip[] = {0, 1, 4};
constexpr uint8_t MusicInverterShip[] = {1, 4, 7};
constexpr uint8_t MusicFerrisWheel[] = {0, 2, 8};
// The gravitron is the only ride flagged as one that guests are "in" which also has music; the
// indoor rides built from FlagsFlatRideIndoors have none.
constexpr uint8_t MusicGravitron[] = {3, 7, 9};
constexpr uint8_t MusicScrambledEggs[] = {0, 2, 10};

// Works like Presets: the length comes from the array type, so MusicBumperCars yields a count of 4
// and a pointer to its first style. The styles are not copied, and a count above 255 would be cut
// to 8 bits by the cast.
template <size_t N> constexpr RideTypeMusicList Music(const uint8_t (&styles)[N]) {
    return {static_cast<uint8_t>(N), styles};
}
// The pointer is null, so a reader has to test the count, or RideTypeFlagMusic, before touching
// styles. The two agree in these tables: exactly the types with the music flag (25, 26, 27, 33,
// 37, 40 and 46) have a list. Setting the flag on another type therefore calls for a list in its
// row as well.
constexpr RideTypeMusicList NoMusic = {0, nullptr};
} // namespace

// Music styles a ride with music draws from.
const RideTypeMusicList RideTypeMusicLists[RideTypeCount] = {
    NoMusic, NoMusic, NoMusic, NoMusic, NoMusic, NoMusic, NoMusic, NoMusic, NoMusic, NoMusic, // 0-9
    NoMusic, NoMusic, NoMusic, NoMusic, NoMusic, NoMusic, NoMusic, NoMusic, NoMusic, NoMusic, // 10-19
    NoMusic, NoMusic, NoMusic, NoMusic, NoMusic,                                              // 20-24
    Music(MusicBumperCars), Music(MusicSwingingShip), Music(MusicInverterShip),               // 25-27
    NoMusic, NoMusic, NoMusic, NoMusic, NoMusic,                                              // 28-32
    Music(MusicFairground), NoMusic, NoMusic, NoMusic, Music(MusicFerrisWheel),               // 33-37
    NoMusic, NoMusic, Music(MusicGravitron), NoMusic, NoMusic, NoMusic, NoMusic, NoMusic,     // 38-45
    Music(MusicScrambledEggs), NoMusic, NoMusic,                                              // 46-48
};

namespace {
// The index is track direction x 16 + entrance or exit direction x 4 + step, so each source row of
// eight covers two entrance directions. Track direction 1, entrance direction 1, step 0 is 16 + 4
// = 20, the offset {56, -24}. Step 3 is the same point for all four entrance directions of one
// track direction, for example {32, 32} for direction 0 and {0, 0} for direction 2: there the
// paths meet. The 64 is repeated by hand as the count in row 21, so both must change together.
constexpr RidePersonOffset SpiralSlidePersonOffsets[64] = {
    {56, 8},   {8, 8},    {8, 32},   {32, 32}, {8, 8},    {8, 8},    {8, 32},  {32, 32},
    {8, 32},   {8, 32},   {8, 32},   {32, 32}, {8, 56},   {8, 32},   {8, 32},  {32, 32},
    {56, 24},  {32, 24},  {32, 24},  {32, 0},  {56, -24}, {56, 24},  {32, 24}, {32, 0},
    {8, 24},   {32, 24},  {32, 24},  {32, 0},  {32, 24},  {32, 24},  {32, 24}, {32, 0},
    {24, 0},   {24, 0},   {24, 0},   {0, 0},   {24, -24}, {24, 0},   {24, 0},  {0, 0},
    {-24, -24}, {24, -24}, {24, 0},  {0, 0},   {24, 24},  {24, 0},   {24, 0},  {0, 0},
    {24, 8},   {0, 8},    {0, 8},    {0, 32},  {0, 8},    {0, 8},    {0, 8},   {0, 32},
    {-24, 8},  {0, 8},    {0, 8},    {0, 32},  {-24, 56}, {-24, 8},  {0, 8},   {0, 32},
};
// Every type except the spiral slide has this entry. The pointer is null, so the phase has to be
// checked against the count before an offset is read; with a count of 0 no phase passes.
constexpr RideTypePersonOffsetList NoOffsets = {0, nullptr};
} // namespace

// Where guests walk on the spiral slide, by phase: track direction (bits 4-5), the entrance or exit
// direction (bits 2-3) and the step (bits 0-1); world units from the station tile's corner.
const RideTypePersonOffsetList RideTypePersonOffsets[RideTypeCount] = {
    NoOffsets, NoOffsets, NoOffsets, NoOffsets, NoOffsets, NoOffsets, NoOffsets, NoOffsets, // 0-7
    NoOffsets, NoOffsets, NoOffsets, NoOffsets, NoOffsets, NoOffsets, NoOffsets, NoOffsets, // 8-15
    NoOffsets, NoOffsets, NoOffsets, NoOffsets, NoOffsets,                                  // 16-20
    {64, SpiralSlidePersonOffsets},                                                         // 21
    NoOffsets, NoOffsets, NoOffsets, NoOffsets, NoOffsets, NoOffsets, NoOffsets, NoOffsets, // 22-29
    NoOffsets, NoOffsets, NoOffsets, NoOffsets, NoOffsets, NoOffsets, NoOffsets, NoOffsets, // 30-37
    NoOffsets, NoOffsets, NoOffsets, NoOffsets, NoOffsets, NoOffsets, NoOffsets, NoOffsets, // 38-45
    NoOffsets, NoOffsets, NoOffsets,                                                        // 46-48
};

namespace {

// A short name to keep the lists below readable. The value 0xff can mark the end because it lies
// far above the 30 modes and 53 train types, whereas 0 could not: it is both RideModeNormal and a
// train type of the wooden coaster.
constexpr uint8_t End = RideTypeListEnd;

// Allowed operating modes, one list per type in type order, the default first. Shuttle Mode is
// for the trains that drive themselves either way: at the end of the line they turn their motor
// round and come back.
constexpr uint8_t ModeLists[] = {
    RideModeContinuousCircuit, End,                                               // 0
    RideModeContinuousCircuit, End,                                               // 1
    RideModeContinuousCircuit, End,                                               // 2
    RideModeContinuousCircuit, End,                                               // 3
    RideModeContinuousCircuit, End,                                               // 4
    RideModeContinuousCircuit, RideModeShuttle, RideModeStationToStation, End,    // 5
    RideModeContinuousCircuit, RideModeShuttle, RideModeStationToStation, End,    // 6
    RideModeContinuousCircuit, End,                                               // 7
    RideModeBoatHire, End,                                                        // 8
    RideModeContinuousCircuit, End,                                               // 9
    RideModeContinuousCircuit, End,                                               // 10
    RideModeContinuousCircuit, End,                                               // 11
    RideModeVerticalLaunch, End,                                                  // 12
    RideModeContinuousCircuit, End,                                               // 13
    RideModeRotatingLift, End,                                                    // 14
    RideModeContinuousCircuit, RideModePoweredLaunch, RideModeReverseInclineLaunchedShuttle, End, // 15
    RideModeContinuousCircuit, End,                                               // 16
    RideModeContinuousCircuit, End,                                               // 17
    RideModeStationToStation, End,                                                // 18
    RideModeContinuousCircuit, RideModePoweredLaunch, RideModeReverseInclineLaunchedShuttle, End, // 19
    RideModeNormal, End,                                                          // 20
    RideModeUnlimitedRidesPerAdmission, RideModeSingleRidePerAdmission, End,      // 21
    RideModeRace, RideModeContinuousCircuit, End,                                 // 22
    RideModeContinuousCircuit, End,                                               // 23
    RideModeContinuousCircuit, End,                                               // 24
    RideModeBumperCar, End,                                                       // 25
    RideModeSwing, End,                                                           // 26
    RideModeSwing, End,                                                           // 27
    RideModeNormal, End,                                                          // 28
    RideModeNormal, End,                                                          // 29
    RideModeNormal, End,                                                          // 30
    RideModeNormal, End,                                                          // 31
    RideModeNormal, End,                                                          // 32
    RideModeRotation, End,                                                        // 33
    RideModeNormal, End,                                                          // 34
    RideModeNormal, End,                                                          // 35
    RideModeNormal, End,                                                          // 36
    RideModeForwardRotation, RideModeBackwardRotation, End,                       // 37
    RideModeFilm1, RideModeFilm2, End,                                            // 38
    RideMode3DFilm1, RideMode3DFilm2, RideMode3DFilm3, End,                       // 39
    RideModeBeginners, RideModeIntense, RideModeBerserk, End,                     // 40
    RideModeSpaceRings, End,                                                      // 41
    RideModeReverseInclineLaunchedShuttle, RideModeLimPoweredLaunch, End,         // 42
    RideModeNormal, End,                                                          // 43
    RideModeContinuousCircuit, RideModePoweredLaunch, End,                        // 44
    RideModeNormal, End,                                                          // 45
    RideModeRotation, End,                                                        // 46
    RideModeHauntedHouse, End,                                                    // 47
    RideModeNormal, End,                                                          // 48
};

// Allowed train types (names: texts 994 + train type), one list per type in type order, the
// default first; shops, stalls and other rides without trains have empty lists.
constexpr uint8_t TrainTypeLists[] = {
    0, 1, End,                  // 0
    2, End,                     // 1
    3, End,                     // 2
    4, End,                     // 3
    5, 44, End,                 // 4
    6, 42, End,                 // 5
    7, 43, End,                 // 6
    8, End,                     // 7
    9, 10, 11, 47, 48, 49, End, // 8
    12, End,                    // 9
    13, End,                    // 10
    14, 45, 46, End,            // 11
    15, End,                    // 12
    16, End,                    // 13
    17, End,                    // 14
    18, 19, 52, End,            // 15
    20, End,                    // 16
    21, 51, End,                // 17
    22, End,                    // 18
    23, End,                    // 19
    24, End,                    // 20
    25, End,                    // 21
    26, End,                    // 22
    27, 50, End,                // 23
    28, End,                    // 24
    29, End,                    // 25
    30, End,                    // 26
    31, End,                    // 27
    End, End, End, End, End,    // 28-32
    32, End,                    // 33
    End, End, End,              // 34-36
    33, End,                    // 37
    34, End,                    // 38
    35, End,                    // 39
    36, End,                    // 40
    37, End,                    // 41
    38, End,                    // 42
    End,                        // 43
    39, End,                    // 44
    End,                        // 45
    40, End,                    // 46
    41, End,                    // 47
    End,                        // 48
};

// clang-format on

// Where each type's list starts within a run of lists.
template <size_t N> constexpr std::array<uint16_t, RideTypeCount> ListStarts(const uint8_t (&lists)[N]) {
    // Zero-filled first, because a constexpr function may need every element initialised and
    // because fewer lists than types would otherwise leave entries unset.
    std::array<uint16_t, RideTypeCount> starts{};
    size_t list = 0;
    // Position of the first element of the list being scanned, which is also the position of its
    // end mark when that list is empty.
    size_t start = 0;
    // One pass over the whole run; only end marks cause work. In ModeLists the marks at 1, 3, 5, 7
    // and 9 close types 0 to 4, so type 5 starts at 10. Its three modes and mark fill 10 to 13,
    // and type 6 starts at 14.
    for (size_t i = 0; i < N; i++) {
        if (lists[i] != End) continue;
        // The start is stored when the list closes, so a last list without its end mark is never
        // recorded. The bound keeps a surplus list from writing past the array; the surplus is
        // then reported by the count check further down instead.
        if (list < RideTypeCount) starts[list] = static_cast<uint16_t>(start);
        list++;
        // The next list begins right behind the mark. Where marks follow each other directly, as
        // for types 28 to 32 in TrainTypeLists, each one is an empty list of its own: their starts
        // are 71, 72, 73, 74 and 75.
        start = i + 1;
    }
    return starts;
}
// Counts end marks, not values, so an empty list counts as one and a list with its mark missing
// does not count at all.
template <size_t N> constexpr size_t ListCount(const uint8_t (&lists)[N]) {
    size_t count = 0;
    for (uint8_t value : lists)
        count += value == End;
    // The comparison in the loop adds 1 for an end mark and 0 for anything else, so this is the
    // number of closed lists.
    return count;
}
// Stops the build when an end mark is missing or a type has been added without a mode list. A
// forgotten mark joins two lists, giving one fewer than the number of types, and would shift every
// later type by one. Lists in the wrong order are not noticed, since only the number is compared.
static_assert(ListCount(ModeLists) == RideTypeCount);
// The same check for train types. It matters most here, because a type without trains still needs
// its lone end mark, which is easy to leave out.
static_assert(ListCount(TrainTypeLists) == RideTypeCount);
// Computed at compile time, so a lookup costs one index and no scan, and the positions are ready
// even while other static objects are being initialised. Editing a list needs no change here. 16
// bits per start are ample for runs this short.
constexpr std::array<uint16_t, RideTypeCount> ModeListStarts = ListStarts(ModeLists);
constexpr std::array<uint16_t, RideTypeCount> TrainTypeListStarts = ListStarts(TrainTypeLists);

} // namespace

// Finds the start of the type's list and returns a pointer into the constant table, which stays
// valid for the whole run and is not the caller's to free. Type 5 gives &ModeLists[10], where
// continuous circuit comes first. Each mode list holds at least one mode, so for a known type the
// first element is always a usable default.
const uint8_t* RideTypeAllowedModes(uint8_t rideType) {
    // The type is tested before it is used as an index, so a value read from a file gives null
    // here instead of a read past ModeListStarts.
    return RideTypeValid(rideType) ? &ModeLists[ModeListStarts[rideType]] : nullptr;
}

// Works like the mode lookup, but the list may be empty: type 28 gives &TrainTypeLists[71], which
// is already the end mark. A caller that takes the first element as the default train type has to
// compare it with RideTypeListEnd first, besides testing for null.
const uint8_t* RideTypeAllowedTrainTypes(uint8_t rideType) {
    return RideTypeValid(rideType) ? &TrainTypeLists[TrainTypeListStarts[rideType]] : nullptr;
}

// Walks the list from its start until it finds the value or reaches the mark. It accepts the
// result of either lookup directly, so a mode can be checked with
// RideTypeListHas(RideTypeAllowedModes(type), mode) even when the type is unknown.
bool RideTypeListHas(const uint8_t* list, uint8_t value) {
    // Null means the ride type was unknown, and nothing is allowed for it. The end mark is not a
    // member of its own list, so asking for 0xff is answered with false.
    if (list == nullptr || value == RideTypeListEnd) return false;
    // There is no length to stop at, so a list without its mark would be read on into whatever
    // follows. The lists are short, six train types at the most, for boat hire, so a linear search
    // is enough.
    for (; *list != RideTypeListEnd; list++)
        if (*list == value) return true;
    // Reached when the mark came before a match, which for an empty list happens at once, before
    // anything has been compared.
    return false;
}
