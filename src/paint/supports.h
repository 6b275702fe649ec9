#pragma once
// The state a tile's painters share while it is painted: how high things already stand under each
// of nine points of the tile, the general support foot, the water surface and the tunnels cut into
// the tile's two visible faces. Reset by PaintTile before the tile's first element. Also the two
// families of support painters, wooden and metal, that stand on that state.
#include <cstdint>

#include "gfx/sprite.h"

inline constexpr int SupportSegmentCount = 9;
inline constexpr uint16_t SupportHeightBlocked = 0xffff;
inline constexpr int TunnelListCapacity = 32;
inline constexpr uint8_t TunnelEndMark = 0xff;

// Slope byte of a segment or of the general support: corner bits 0-3, the steep bit, and the flat
// top of a support that something may stand on.
inline constexpr uint8_t SupportSlopeSteep = 0x10;
inline constexpr uint8_t SupportSlopeFlatTop = 0x20;
inline constexpr uint8_t GeneralSupportHasBase = 0x01;

struct SupportHeight {
    uint16_t height; // world z up to which something already stands; 0xffff = blocked
    uint8_t slope;
};

struct GeneralSupportHeightRecord {
    uint16_t height;
    uint8_t slope;
    uint8_t flags; // bit 0: a base exists
};

struct TunnelEntry {
    uint8_t height; // z / 16
    uint8_t type;
};

extern SupportHeight SegmentSupportHeights[SupportSegmentCount];
extern GeneralSupportHeightRecord GeneralSupportHeight;
extern uint16_t PaintWaterHeight; // 0xffff: none
// Entries followed by an end mark of two 0xff bytes.
extern TunnelEntry TunnelListLeft[TunnelListCapacity + 1];
extern TunnelEntry TunnelListRight[TunnelListCapacity + 1];
extern uint8_t TunnelCountLeft;
extern uint8_t TunnelCountRight;
extern uint8_t TunnelVertical; // z / 16 of a tower section, 0xff none

void PaintTileSupportsReset();

// The nine points of a tile that supports stand on, in the turned frame of the tile.
struct SupportSegmentPoint {
    int8_t x;
    int8_t y;
};
inline constexpr SupportSegmentPoint SupportSegmentPoints[SupportSegmentCount] = {
    {4, 4}, {28, 4}, {4, 28}, {28, 28}, {16, 16}, {16, 4}, {4, 16}, {28, 16}, {16, 28},
};

// A tunnel cut into a face of the tile: its height and box in steps of 16, its box z offset, and the
// type drawn in its place when it does not fit below the tile's corners.
struct TunnelType {
    uint8_t height;
    uint8_t boxHeight;
    int8_t boxZOffset;
    uint8_t fallback;
};
inline constexpr int TunnelTypeCount = 12;
inline constexpr TunnelType TunnelTypeTable[TunnelTypeCount] = {
    {2, 3, -16, 0}, {3, 3, 0, 0},   {3, 5, -32, 0}, {3, 4, -16, 3}, {4, 4, 0, 3},    {4, 6, -48, 3},
    {2, 3, -16, 6}, {3, 3, 0, 6},   {3, 5, -32, 6}, {3, 4, -16, 6}, {2, 3, -16, 10}, {2, 3, -16, 11},
};

// Segment bits for SupportSegmentsSet: bit n = segment n.
inline constexpr uint16_t SupportSegmentsAll = 0x1ff;

// Sets the listed segments to a height and slope (SupportHeightBlocked: nothing may stand there).
void SupportSegmentsSet(uint16_t segments, uint16_t height, uint8_t slope);
// Raises the general support foot to height with the slope when it stood lower.
void GeneralSupportHeightRaise(uint16_t height, uint8_t slope);
// Appends a tunnel at world z / 16 to the left or right face's list; a full list keeps its entries.
void TunnelListAppend(bool rightFace, uint8_t height, uint8_t type);

struct SupportPaintResult {
    bool success;
    bool drawn;
};

inline constexpr int WoodenSupportTypeCount = 12;
inline constexpr int MetalSupportTypeCount = 11;

// A wooden support under the whole tile from the general support foot up to topZ, with an optional
// special top piece (0 none). colourFlags are or-ed into every image. Failure when the top lies
// below the foot (or the steep foot needs more steps than there are); nothing is drawn and success
// is reported with the no-supports view flag or without a base.
SupportPaintResult WoodenSupportsPaint(uint8_t type, int32_t topZ, uint8_t specialTop, ImageId colourFlags);
// The same, with lower boxes under the sloped feet.
SupportPaintResult WoodenSupportsPaintB(uint8_t type, int32_t topZ, uint8_t specialTop, ImageId colourFlags);

// A metal column at a segment up to topZ, then extraHeight more above it. Where something higher
// already stands on the segment, the column hangs from a crossbeam to the first lower neighbour;
// failure when there is none.
SupportPaintResult MetalSupportsPaint(uint8_t segment, uint8_t type, int32_t topZ, int32_t extraHeight,
                                      ImageId colourFlags);
// The same with half-tile crossbeams only.
SupportPaintResult MetalSupportsPaintB(uint8_t segment, uint8_t type, int32_t topZ, int32_t extraHeight,
                                       ImageId colourFlags);
