// The Whoa Belly and the Observation Tower: one module drawn with either type's images. A 3 x 3 base
// with a floor and fences round its outer sides, the tower's foot on its middle tile with two
// sections standing on it, and sections stacked on those, the topmost capped.
#include <array>

#include "core/map_element.h"
#include "gfx/image_table.h"
#include "paint/paint_run.h"
#include "paint/supports.h"
#include "ridepaint/ride_paint.h"
#include "rides/ride.h"
#include "rides/track_piece_shapes.h"

namespace {

// Paints the two track pieces of a tower ride through one table indexed by piece type, choosing
// the image set from the ride's type on every call. The base painter lays supports and a floor on
// each tile, then either stacks the foot and two sections on the middle tile or fences the sides
// that face outwards. Stacked section pieces go to a shared tower routine. Each painter finishes
// its tile by recording which support segments are blocked and how high the tile reaches, so the
// images come first and the support state after them.
constexpr uint8_t PieceTowerBase = 66, PieceTowerSection = 67;
constexpr uint8_t BaseMiddleTile = 8;

// Any type other than the Observation Tower falls back to the Whoa Belly images.
const TowerImages& ImagesOf(const RideRecord& ride) {
    return ride.type == RideTypeObservationTower ? ObservationTowerImages : WhoaBellyTowerImages;
}

// Where a tile of the base lies from its middle, in the view's frame (-1..1 each way).
track_shape::TileStep BaseOffset(uint8_t sequence, uint8_t direction) {
    // Indexes the shape's blocks unchecked, so the caller must first test sequence against
    // blockCount. Subtracting the middle tile before rotating makes the signs of the result tell
    // which view sides face outwards.
    const TrackPieceShape& shape = TrackPieceShapeTable.shapes[PieceTowerBase];
    const TrackShapeBlock& tile = shape.blocks[sequence];
    const TrackShapeBlock& middle = shape.blocks[BaseMiddleTile];
    return track_shape::Rotate(tile.tileX - middle.tileX, tile.tileY - middle.tileY, direction);
}

void SectionImagesPaint(uint32_t image, int32_t z) {
    PaintBoxOffset = {8, 8, int16_t(z)};
    PaintAddImageBox(image | TrackImageColourFlags | ImageIdTwoRemaps, 0, 0, int16_t(z), 2, 2, 30);
}

void TowerBasePaint(const TrackPaintInput& input) {
    const TrackPieceShape& shape = TrackPieceShapeTable.shapes[PieceTowerBase];
    if (input.sequence >= shape.blockCount) return;
    const TowerImages& images = ImagesOf(input.ride);
    const uint8_t v = input.direction & 3;
    const int32_t z = input.z;
    WoodenSupportsPaint(1, z, 0, SupportImageColourFlags);
    PaintBoxOffset = {0, 0, int16_t(z)};
    PaintAddImageBox(images.floor | SupportImageColourFlags, 0, 0, int16_t(z), 32, 32, 1);
    if (input.sequence == BaseMiddleTile) {
        // The foot, then the first two sections standing on it.
        PaintBoxOffset = {8, 8, int16_t(z + 3)};
        PaintAddImageBox(images.foot | TrackImageColourFlags | ImageIdTwoRemaps, 0, 0, int16_t(z + 3), 2, 2, 27);
        SectionImagesPaint(images.section, z + 32);
        SectionImagesPaint(images.section, z + 64);
        SupportSegmentsSet(SupportSegmentsAll, SupportHeightBlocked, 0);
        // The vertical tunnel height is kept in steps of 16: z = 64 gives (64 + 32) >> 4 = 6.
        TunnelVertical = uint8_t((z + 32) >> 4);
        GeneralSupportHeightRaise(uint16_t(z + 32), SupportSlopeFlatTop);
        return;
    }
    const track_shape::TileStep at = BaseOffset(input.sequence, v);
    struct Side {
        bool outer;
        uint8_t viewSide;
        int8_t x, y;
        uint8_t lengthX, lengthY;
        uint32_t image;
        uint16_t segments;
    };
    // An edge tile matches one row and a corner tile two. Neighbouring rows share a corner
    // segment, so masks must be joined with OR: a tile at (-1, -1) gives 0x045 | 0x023 = 0x067,
    // with bit 0 in both.
    const Side sides[4] = {
        {at.x < 0, 0, 2, 0, 1, 32, images.fenceAlongY, 0x045},
        {at.y < 0, 1, 0, 2, 32, 1, images.fenceAlongX, 0x023},
        {at.x > 0, 2, 29, 0, 1, 32, images.fenceAlongY, 0x08a},
        {at.y > 0, 3, 0, 29, 32, 1, images.fenceAlongX, 0x10c},
    };
    uint16_t outer = 0;
    for (const Side& side : sides) {
        if (!side.outer) continue;
        // Collected before the door test, so a side left open for a station door still blocks its
        // segments.
        outer |= side.segments;
        if (NeighbourIsStationDoor(input, side.viewSide)) continue;
        PaintBoxOffset = {side.x, side.y, int16_t(z + 2)};
        PaintAddImageChained(side.image | TrackImageColourFlags, side.x, side.y, int16_t(z + 2), side.lengthX,
                             side.lengthY, 7);
    }
    SupportSegmentsSet(outer, SupportHeightBlocked, 0);
    // The segments away from the outer sides stay open to supports, at the floor's height plus 2.
    SupportSegmentsSet(uint16_t(SupportSegmentsAll & ~outer), uint16_t(z + 2), 0x20);
    GeneralSupportHeightRaise(uint16_t(z + 32), SupportSlopeFlatTop);
}

void TowerSectionPieceTilePaint(const TrackPaintInput& input) {
    if (input.sequence >= 2) return;
    const TowerImages& images = ImagesOf(input.ride);
    TowerSectionPaint(input, images.section, images.cap);
}

void EmptyPaint(const TrackPaintInput&) {}

constexpr DirectionPaintTable EmptyDirections = EachDirection(EmptyPaint);
constexpr DirectionPaintTable BaseDirections = EachDirection(TowerBasePaint);
constexpr DirectionPaintTable SectionDirections = EachDirection(TowerSectionPieceTilePaint);

constexpr std::array<const DirectionPaintTable*, PieceTowerSection + 1> PiecesMake() {
    std::array<const DirectionPaintTable*, PieceTowerSection + 1> pieces{};
    // Every slot below the base piece gets a painter that draws nothing, so a lookup within the
    // table never yields a null pointer.
    pieces.fill(&EmptyDirections);
    pieces[PieceTowerBase] = &BaseDirections;
    pieces[PieceTowerSection] = &SectionDirections;
    return pieces;
}
constexpr auto Pieces = PiecesMake();

} // namespace

constexpr TrackElementPaintTable TowerRideModule{Pieces.data(), uint8_t(Pieces.size())};
