// The Chairlift: a cable 28 above the track's base on towers where it bends, stations on a floor
// between fences, and at either end of the line a terminal where the cable turns round its wheel.
#include <algorithm>
#include <array>
#include <utility>

#include "core/map.h"
#include "core/map_element.h"
#include "gfx/image_table.h"
#include "paint/paint_run.h"
#include "paint/supports.h"
#include "paint/tile_paint.h"
#include "ridepaint/gentle_track.h"
#include "ridepaint/path_track.h"
#include "ridepaint/ride_paint.h"
#include "ridepaint/track_paint_families.h"
#include "rides/ride.h"
#include "rides/track_piece_shapes.h"

namespace {

constexpr uint8_t PieceStationEnd = 1, PieceStationBegin = 2;
constexpr uint8_t TowerSupportType = 10;
constexpr int32_t CableRise = 28;
constexpr uint8_t StationClearance = 32;

// A box given for even view directions, turned for odd ones, and its image drawn at the tile origin.
void BoxAdd(ImageId image, uint8_t v, int16_t x, int16_t y, int32_t z, int16_t lengthX, int16_t lengthY,
            int32_t boxZ, int8_t height) {
    if (v & 1) {
        std::swap(x, y);
        std::swap(lengthX, lengthY);
    }
    PaintBoxOffset = {x, y, int16_t(boxZ)};
    PaintAddImageBox(image, 0, 0, int16_t(z), lengthX, lengthY, height);
}

// The towers stand where the cable bends and reach up to its underside: the column from the
// ground to the track's base, then on to the cable over the segment. A second call at the same
// segment finds it taken and stands a second leg beside it, hung from a crossbeam the kind's drop
// lower (none where the track stands on the ground).
struct TowerHeight {
    SlopeShape shape;
    uint8_t extra;
};
constexpr TowerHeight TowerHeights[] = {
    {SlopeShape::Level, CableRise},
    {SlopeShape::LevelTo25, CableRise + 2},   // the line is 2 up over the tile's middle
    {SlopeShape::Up25ToLevel, CableRise + 6}, // and 6 up here
};
constexpr int32_t SecondLegDrop = 4;

constexpr uint8_t TowerExtraHeight(SlopeShape shape) {
    for (const TowerHeight& tower : TowerHeights)
        if (tower.shape == shape) return tower.extra;
    return 0;
}

void TowerLegsPaint(uint8_t segment, int32_t z, SlopeShape shape) {
    const uint8_t extra = TowerExtraHeight(shape);
    MetalSupportsPaint(segment, TowerSupportType, z, extra, SupportImageColourFlags);
    MetalSupportsPaint(segment, TowerSupportType, z, extra + SecondLegDrop, SupportImageColourFlags);
}

// The segments the cable runs over on a straight piece: the middle and the two along it.
constexpr uint16_t AlongSegments(uint8_t v) {
    return (v & 1) ? uint16_t(1u << 4 | 1u << 5 | 1u << 8) : uint16_t(1u << 4 | 1u << 6 | 1u << 7);
}

void StraightPaint(const TrackPaintInput& input) {
    const StraightPieceShape piece = StraightPieceShapeOf(input.element.TrackType());
    if (!piece.straight || input.sequence != 0) return;
    const uint8_t v = input.direction & 3;
    const uint8_t seen = uint8_t((v + (piece.down ? 2 : 0)) & 3);
    const int32_t z = input.z;
    const uint32_t image = piece.shape == SlopeShape::Level
                               ? ChairliftCableImage + (v & 1)
                               : ChairliftSlopeCableImage + 4u * GentleSlopeSlot(piece.shape) + seen;
    BoxAdd(TrackColoured(image), v, 0, 13, z, 32, 6, z + CableRise, int8_t(2 + SlopeRises[uint8_t(piece.shape)]));
    // The plain slopes stand on nothing: the cable hangs there between the towers at their ends.
    if (piece.shape != SlopeShape::Level && piece.shape != SlopeShape::Up25) TowerLegsPaint(4, z, piece.shape);
    const SlopeTunnel tunnel = SlopeTunnelOf(TunnelFamily::Square, piece.shape, seen);
    TunnelListAppend(v & 1, uint8_t(std::max<int32_t>(0, z + tunnel.z) >> 4), tunnel.kind);
    SupportSegmentsSet(AlongSegments(v), SupportHeightBlocked, 0);
    GeneralSupportHeightRaise(uint16_t(z + SlopeClearances[uint8_t(piece.shape)]), SupportSlopeFlatTop);
}

// The one-tile turns stand on towers at the two side segments their arc passes.
constexpr std::array<std::array<uint8_t, 2>, 4> TurnTowerSegments = {{{5, 7}, {5, 6}, {6, 8}, {7, 8}}};

void TurnPaint(const TrackPaintInput& input) {
    if (input.sequence != 0) return;
    const uint8_t v = input.direction & 3;
    const uint8_t arc = OneTileTurnArc(input.element.TrackType(), v);
    const int32_t z = input.z;
    const PathTrackTile& tile = PathTrackTileOf(PieceOneTileTurnLeft, arc, 0);
    PaintBoxOffset = {tile.box.x, tile.box.y, int16_t(z + CableRise)};
    PaintAddImageBox(TrackColoured(ChairliftTurnCableImage + arc), 0, 0, int16_t(z), tile.box.lengthX,
                     tile.box.lengthY, 2);
    for (uint8_t segment : TurnTowerSegments[arc])
        MetalSupportsPaint(segment, TowerSupportType, z, TowerExtraHeight(SlopeShape::Level),
                           SupportImageColourFlags);
    TunnelListAppend(v & 1, uint8_t(std::max<int32_t>(0, z) >> 4), TunnelKindOf(TunnelFamily::Square, TunnelEnd::Level));
    SupportSegmentsSet(tile.segments, SupportHeightBlocked, 0);
    GeneralSupportHeightRaise(uint16_t(z + StationClearance), SupportSlopeFlatTop);
}

// --- Stations ---------------------------------------------------------------------------------------

// Whether the station piece's end of the line is a terminal: the tile beyond it along the track, in
// front of the platform's end (1) or behind its beginning (2), holds none of the ride's track at this
// height or 2 lower. A tile off the map holds nothing.
bool StationIsTerminal(const TrackPaintInput& input) {
    const uint8_t piece = input.element.TrackType();
    if (piece != PieceStationEnd && piece != PieceStationBegin) return false;
    const uint8_t heading = uint8_t((input.element.Direction() + (piece == PieceStationBegin ? 2 : 0)) & 3);
    const track_shape::TileStep step = track_shape::DirectionStep[heading];
    const int32_t tileX = (PaintTileX >> 5) + step.x, tileY = (PaintTileY >> 5) + step.y;
    const uint8_t ride = input.element.TrackRide();
    const uint8_t base = input.element.baseHeight;
    const MapElement* found = TileFind(tileX, tileY, [&](const MapElement& element) {
        return element.Type() == MapElementTypeTrack && element.TrackRide() == ride &&
               (element.baseHeight == base || element.baseHeight + 2 == base);
    });
    return found == nullptr;
}

// The fences run along the track's two sides, each left out towards the station's entrance or
// exit; a post stands at each corner.
void StationFencesPaint(const TrackPaintInput& input) {
    const uint8_t v = input.direction & 3;
    const int32_t z = input.z;
    const uint8_t sides[2] = {uint8_t((v & 1) ? 0 : 1), uint8_t((v & 1) ? 2 : 3)};
    for (int k = 0; k < 2; k++) {
        const uint8_t side = sides[k];
        if (NeighbourIsStationDoor(input, side)) continue;
        const bool far = side >= 2;
        if (v & 1) {
            // Along the view's y the fence's box stands 2 in from either end.
            PaintBoxOffset = {int16_t(far ? 31 : 0), 2, int16_t(z + 4)};
            PaintAddImageBox(TrackColoured(ChairliftFenceAlongYImages[k]), int8_t(far ? 31 : 0), 0, int16_t(z + 4),
                             1, 28, 7);
        } else {
            PaintBoxOffset = {0, int16_t(far ? 31 : 0), int16_t(z + 2)};
            PaintAddImageBox(TrackColoured(ChairliftFenceAlongXImage), 0, int8_t(far ? 31 : 0), int16_t(z + 2), 32,
                             1, 7);
        }
    }
    for (int8_t x : {0, 31})
        for (int8_t y : {0, 31}) {
            PaintBoxOffset = {x, y, int16_t(z + 2)};
            PaintAddImageBox(TrackColoured(ChairliftPostImage), x, y, int16_t(z + 2), 1, 1, 7);
        }
}

// The wheel turns with the ride's end wheel accumulator: a quarter of a frame's turn per 0x4000.
void WheelPaint(const TrackPaintInput& input) {
    const uint32_t frame = uint32_t(input.ride.chairliftBullwheelRotation >> 14);
    const int32_t z = input.z;
    PaintBoxOffset = {14, 14, int16_t(z + 4)};
    PaintAddImageBox(TrackColoured(ChairliftWheelImage + frame), 0, 0, int16_t(z), 4, 4, 26);
    PaintAddImageChained(TrackColoured(ChairliftWheelFrontImage + frame), 0, 0, int16_t(z), 4, 4, 26);
}

void StationPaint(const TrackPaintInput& input) {
    if (input.sequence != 0) return;
    const uint8_t v = input.direction & 3;
    const int32_t z = input.z;
    WoodenSupportsPaint(v & 1, z, 0, FloorSupportColourFlags);
    PaintBoxOffset = {0, 0, int16_t(z)};
    PaintAddImageBox(ChairliftStationFloorImage | SupportImageColourFlags, 0, 0, int16_t(z), 32, 32, 1);
    StationFencesPaint(input);
    if (StationIsTerminal(input)) {
        // The cable comes in from the rest of the line and turns round the wheel.
        const bool end = input.element.TrackType() == PieceStationEnd;
        const uint32_t towardsLine = (v + (end ? 2u : 0u)) & 3;
        PaintBoxOffset = {0, 0, int16_t(z + CableRise)};
        PaintAddImageBox(TrackColoured(ChairliftCableToWheelImage + towardsLine), 0, 0, int16_t(z), 32, 32, 2);
        WheelPaint(input);
    } else {
        BoxAdd(TrackColoured(ChairliftCableImage + (v & 1)), v, 0, 13, z, 32, 6, z + CableRise, 2);
    }
    TunnelListAppend(v & 1, uint8_t(std::max<int32_t>(0, z) >> 4), TunnelKindOf(TunnelFamily::Square, TunnelEnd::Level));
    SupportSegmentsSet(SupportSegmentsAll, SupportHeightBlocked, 0);
    GeneralSupportHeightRaise(uint16_t(z + StationClearance), SupportSlopeFlatTop);
}

} // namespace

constexpr TrackElementPaintTable ChairliftModule = GentleTrackTables<StraightPaint, StationPaint, TurnPaint>::table;
