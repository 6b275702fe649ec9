#pragma once
// What the tools mark on the land: a rectangle of tiles in one selection style, a list of single
// tiles, and the staff member or staff type whose patrol area the land shows. Run-time state of
// the tools, not saved.
#include <cstdint>

enum MapSelectionFlag : uint16_t {
    MapSelectionFlagRectangle = 0x01,
    MapSelectionFlagTiles = 0x02,
    MapSelectionFlagArrow = 0x04,
    MapSelectionFlagTilesHighlighted = 0x08,
};

// Selection styles of the rectangle.
inline constexpr uint8_t MapSelectionTypeCorner0 = 0; // 0-3: one corner
inline constexpr uint8_t MapSelectionTypeFull = 4;
inline constexpr uint8_t MapSelectionTypeWater = 5;
inline constexpr uint8_t MapSelectionTypeEdge0 = 6;     // 6-9: one edge
inline constexpr uint8_t MapSelectionTypeQuarter0 = 10; // 10-13: one quarter
inline constexpr uint8_t MapSelectionTypeLast = 13;

struct MapSelectionRectangle {
    int16_t x1; // world units, tile corners, inclusive
    int16_t y1;
    int16_t x2;
    int16_t y2;
};

struct MapSelectionTile {
    uint16_t x; // world units; 0xffff ends the list
    uint16_t y;
};
inline constexpr int MapSelectionTileCapacity = 300;
inline constexpr uint16_t MapSelectionTilesEnd = 0xffff;
// Bit 15: the rest is a staff kind whose patrol areas are shown together.
inline constexpr uint16_t HighlightedEntityNone = 0xffff;
inline constexpr uint16_t HighlightedEntityStaffKind = 0x8000;

extern uint16_t MapSelectionFlags;
extern uint8_t MapSelectionType;
extern MapSelectionRectangle MapSelectionRect;
extern MapSelectionTile MapSelectionTiles[MapSelectionTileCapacity + 1];
// The arrow that shows where and which way the next piece goes, while MapSelectionFlagArrow is set.
struct MapArrowRecord {
    int16_t x; // world units
    int16_t y;
    int16_t z;
    uint8_t direction; // 0..3 along the tile axes; 8..11 diagonal, 8 + d between d and d + 1
};
extern MapArrowRecord MapArrow;
// The arrow's direction byte for a construction direction (0..3 along the tile axes, 4..7 diagonal).
constexpr uint8_t MapArrowDirectionOf(uint8_t direction) {
    return direction & 4 ? uint8_t(direction + 4) : direction;
}
extern uint16_t HighlightedEntity;

// No selection, no tile list, nothing highlighted.
void MapSelectionReset();
// Marks the selected rectangle's tiles and the tile list for redraw.
void MapSelectionInvalidate();
