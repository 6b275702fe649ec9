#pragma once
// Small scenery: objects on one tile or one quarter of a tile (trees, flowers, statues, signs).
#include <cstdint>

#include "core/game_command.h"
#include "core/map_animation.h"
#include "core/map_element.h"

// Object flags.
enum SmallSceneryFlag : uint16_t {
    SmallSceneryFullTile = 0x01,
    SmallSceneryBlocksSupports = 0x02, // nothing below may hang supports through it
    SmallSceneryNeedsLevelLand = 0x04,
    SmallSceneryDirectional = 0x08, // faces SceneryRotation; otherwise a random way
    SmallSceneryAnimated = 0x10,
    SmallSceneryShowsAge = 0x20, // a garden: later images from age 40 and 55, young again when watered
    SmallSceneryTwoColours = 0x80,
};

struct SmallSceneryObject {
    uint16_t flags;
    uint8_t height; // world units
    uint8_t unused;
    uint16_t nameText;
    uint16_t baseImage;
};

// Prices in tens of money units.
struct SmallSceneryPrice {
    int16_t price;
    int16_t removalPrice; // negative: a refund
};

struct QuarterOffset {
    uint8_t x;
    uint8_t y;
};

inline constexpr int SmallSceneryTypeCount = 138;
// Four images per object (one per direction), four more for each age step, and sixteen
// animation frames for animated objects, in table order.
inline constexpr uint16_t SmallSceneryImageFirst = 0x1000;
inline constexpr int32_t SceneryPriceUnit = 10;
// Objects taller than this cannot be removed while landscaping is forbidden.
inline constexpr uint8_t SmallSceneryProtectedHeight = 64;
// Age from which an age-showing object shows its older images.
inline constexpr uint8_t SmallSceneryAgeOld = 40;
inline constexpr uint8_t SmallSceneryAgeOldest = 55;

extern const SmallSceneryObject SmallSceneryObjectTable[SmallSceneryTypeCount];
extern const SmallSceneryPrice SmallSceneryPriceTable[SmallSceneryTypeCount];
// Centre of quarter 0..3 within its tile. Quarter q occupies quarter bit (q xor 2).
inline constexpr QuarterOffset QuarterOffsetTable[4] = {{7, 7}, {7, 23}, {23, 23}, {23, 7}};

constexpr uint8_t QuarterBitOf(uint8_t quarter) {
    return uint8_t(1 << ((quarter ^ 2) & 3));
}

// Whether objects of the type are gardens that age and that handymen water.
inline bool SmallSceneryIsGarden(uint8_t objectType) {
    return objectType < SmallSceneryTypeCount &&
           (SmallSceneryObjectTable[objectType].flags & SmallSceneryShowsAge);
}

// The name text of a small scenery object type, or 0xffff for an unknown type.
uint16_t SmallSceneryNameText(uint8_t objectType);

// The SmallSceneryRemove and SmallSceneryPlace commands.
// x, y: the tile; z: the record's base height; values[0]: the record's byte 0; values[1]: its bytes
// 4-7, byte 4 lowest.
int32_t SmallSceneryRemove(uint16_t flags, GameCommandArgs& args);
// x, y: the tile; values[0]: object type; values[1]: quarter 0..3 (quarter objects only).
int32_t SmallSceneryPlace(uint16_t flags, GameCommandArgs& args);
// The scenery tool's sender; quarter only for quarter-tile objects.
int32_t SmallSceneryPlaceSend(int32_t x, int32_t y, uint8_t objectType, uint8_t quarter, uint16_t errorTitle,
                              uint16_t flags = GameCommandFlagApply);
// Removes exactly `record` of the tile at world x, y.
int32_t SmallSceneryRemoveSend(int32_t x, int32_t y, const MapElement& record,
                               uint16_t flags = GameCommandFlagApply);
// The view's remove click on a small scenery record of the tile at world x, y.
void SmallSceneryRemoveClicked(int32_t x, int32_t y, const MapElement& record);
