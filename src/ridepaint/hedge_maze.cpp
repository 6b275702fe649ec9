// The Hedge Maze: each tile's hedges from its wall mask, turned by the view direction, on dirt.
#include <cstdint>

#include "core/map_element.h"
#include "gfx/image_table.h"
#include "paint/paint_run.h"
#include "paint/supports.h"
#include "ridepaint/ride_paint.h"

namespace {

constexpr uint8_t PieceMaze = 101;

// One hedge: drawn when any of the tested bits of the turned mask is set.
struct Hedge {
    uint16_t bits;
    uint32_t image;
    int8_t x, y; // image offset
    uint8_t lengthX, lengthY;
    int8_t boxX, boxY; // box start
};

// In the order they are drawn: the hedges, then the posts where they meet.
constexpr Hedge Hedges[] = {
    {0x0008, MazeHedgeCornerImage, 2, 2, 10, 10, 3, 3},
    {0x0080, MazeHedgeCornerImage, 2, 18, 10, 10, 3, 19},
    {0x0800, MazeHedgeCornerImage, 18, 18, 10, 10, 19, 19},
    {0x8000, MazeHedgeCornerImage, 18, 2, 10, 10, 19, 3},
    {0x0001, MazeHedgeNearAlongXImage, 2, 0, 10, 1, 3, 1},
    {0x2000, MazeHedgeNearAlongXImage, 18, 0, 10, 1, 19, 1},
    {0x0020, MazeHedgeFarAlongXImage, 2, 30, 10, 1, 3, 30},
    {0x0100, MazeHedgeFarAlongXImage, 18, 30, 10, 1, 19, 30},
    {0x0002, MazeHedgeNearAlongYImage, 0, 2, 1, 10, 1, 3},
    {0x0010, MazeHedgeNearAlongYImage, 0, 18, 1, 10, 1, 19},
    {0x1000, MazeHedgeFarAlongYImage, 30, 2, 1, 10, 30, 3},
    {0x0200, MazeHedgeFarAlongYImage, 30, 18, 1, 10, 30, 19},
    {0x0004, MazeHedgeInnerAlongXImage, 2, 14, 10, 4, 3, 14},
    {0x0400, MazeHedgeInnerAlongXImage, 18, 14, 10, 4, 19, 14},
    {0x4000, MazeHedgeInnerAlongYImage, 14, 2, 4, 10, 14, 3},
    {0x0040, MazeHedgeInnerAlongYImage, 14, 18, 4, 10, 14, 19},
    {0x0003, MazeHedgeCornerPostImage, 0, 0, 1, 1, 1, 1},
    {0x0030, MazeHedgeCornerPostImage, 0, 30, 1, 1, 1, 30},
    {0x0300, MazeHedgeCornerPostImage, 30, 30, 1, 1, 30, 30},
    {0x3000, MazeHedgeCornerPostImage, 30, 0, 1, 1, 30, 1},
    {0x6001, MazeHedgeEdgePostImages[1], 14, 0, 2, 1, 15, 1},
    {0x0160, MazeHedgeEdgePostImages[3], 14, 30, 2, 1, 15, 30},
    {0x0016, MazeHedgeEdgePostImages[0], 0, 14, 1, 2, 1, 15},
    {0x1600, MazeHedgeEdgePostImages[2], 30, 14, 1, 2, 30, 15},
    {0x4444, MazeHedgeCentrePostImage, 14, 14, 2, 2, 15, 15},
};

} // namespace

uint16_t MazeMaskInView(uint16_t mask, uint8_t viewDirection) {
    const unsigned turn = 4u * (viewDirection & 3);
    return uint16_t((mask << turn) | (mask >> ((16 - turn) & 15)));
}

namespace {

// The maze tile's bytes 5-6 are all hedge bits: it has no tile number to read.
void MazePaint(const TrackPaintInput& input) {
    const int16_t z = int16_t(input.z);
    PaintBoxOffset = {0, 0, z};
    PaintAddImage(MazeGroundImage, 0, 0, z, 32, 32, 0);
    WoodenSupportsPaint((CurrentRotation & 1) ? 0 : 1, input.z, 0, StallSupportColourFlags);
    const uint16_t mask = MazeMaskInView(input.element.MazeHedgeMask(), input.direction);
    for (const Hedge& hedge : Hedges) {
        if (!(mask & hedge.bits)) continue;
        const uint8_t height = hedge.image == MazeHedgeCentrePostImage ? 8 : 9;
        PaintBoxOffset = {hedge.boxX, hedge.boxY, int16_t(z + 2)};
        PaintAddImageBox(hedge.image, hedge.x, hedge.y, int16_t(z + 2), hedge.lengthX, hedge.lengthY,
                         int8_t(height));
    }
    // Guests walk the middle of the tile, below the hedges' tops.
    SupportSegmentsSet(SupportSegmentsAll & ~uint16_t(1u << 4), SupportHeightBlocked, 0);
    SupportSegmentsSet(uint16_t(1u << 4), uint16_t(input.z + 12), SupportSlopeFlatTop);
    GeneralSupportHeightRaise(uint16_t(input.z + 32), SupportSlopeFlatTop);
}

constexpr DirectionPaintTable MazeDirections = EachDirection(MazePaint);
constexpr auto MazePieces = OnePieceTable<PieceMaze>(&MazeDirections);

} // namespace

constexpr TrackElementPaintTable HedgeMazeModule{MazePieces.data(), PieceMaze + 1};
