#pragma once
// The state a tile's painters share while it is painted: how high things already stand under each
// of nine points of the tile, the general support foot, the water surface and the tunnels cut into
// the tile's two visible faces. Reset by PaintTile before the tile's first element.
#include <cstdint>

inline constexpr int SupportSegmentCount = 9;
inline constexpr uint16_t SupportHeightBlocked = 0xffff;
inline constexpr int TunnelListCapacity = 32;
inline constexpr uint8_t TunnelEndMark = 0xff;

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

// Segment bits for SupportSegmentsSet: bit n = segment n.
inline constexpr uint16_t SupportSegmentsAll = 0x1ff;
inline constexpr uint8_t SupportSlopeFlatTop = 0x20;

// Sets the listed segments to a height and slope (SupportHeightBlocked: nothing may stand there).
void SupportSegmentsSet(uint16_t segments, uint16_t height, uint8_t slope);
// Raises the general support foot to height with the slope when it stood lower.
void GeneralSupportHeightRaise(uint16_t height, uint8_t slope);
// Appends a tunnel to the left or right face's list; a full list keeps its entries.
void TunnelListAppend(bool rightFace, uint8_t height, uint8_t type);

// Wooden supports of a type 0..11 from the general support foot up to topZ, with an optional
// special top piece (0 none), in the colour flags of an ImageId. False when the top lies below the
// foot.
bool WoodenSupportsPaint(uint8_t type, int32_t topZ, uint8_t specialTop, uint32_t colourFlags);
