// The construction window's picture of the piece that would be built: the piece's blocks painted
// from scratch records around a point far from the map's land, centred in the build area.
#include <algorithm>

#include "core/map.h"
#include "paint/paint_run.h"
#include "paint/tile_paint.h"
#include "rides/ride_construction.h"
#include "rides/ride_type.h"
#include "rides/track_pieces.h"

namespace {

// Where the piece stands while it is painted: tile 64, 64 at height 512.
constexpr int32_t PreviewX = 0x800;
constexpr int32_t PreviewY = 0x800;
constexpr int32_t PreviewZ = 0x200;

} // namespace

void TrackPiecePreviewPaint(const DrawTarget& target, int32_t left, int32_t top, int32_t right, int32_t bottom,
                            uint8_t ride, uint8_t piece, uint8_t direction, uint16_t speed) {
    const RideRecord* record = RideGet(ride);
    if (record == nullptr || !RideTypeValid(record->type) || !TrackPieceValid(piece)) return;
    // The area within the target, in screen pixels.
    const int32_t clipLeft = std::max<int32_t>(left, target.x), clipTop = std::max<int32_t>(top, target.y);
    const int32_t clipRight = std::min<int32_t>(right, target.x + target.width);
    const int32_t clipBottom = std::min<int32_t>(bottom, target.y + target.height);
    if (clipLeft >= clipRight || clipTop >= clipBottom || target.zoom != 0) return;

    // The point between the origin and the last block, at the last block's height less the piece's
    // preview offset, lands mid-area and 16 pixels below its middle.
    const TrackBlockRecord* blocks = RideTrackBlockTables[piece];
    const int count = TrackPieceBlockCount(piece);
    const TrackBlockRecord& last = blocks[count - 1];
    const bool lastAtOrigin = (last.flags & TrackBlockAtOrigin) != 0;
    const TrackOffset lastOffset =
        TrackOffsetRotate(lastAtOrigin ? 0 : last.x, lastAtOrigin ? 0 : last.y, direction & 3);
    const ViewPoint centre =
        MapPointToView(PreviewX + 16 + lastOffset.x / 2, PreviewY + 16 + lastOffset.y / 2,
                       PreviewZ + last.z - TrackElementDefinitionTable[piece].previewOffset, CurrentRotation);
    const int32_t viewLeft = centre.x - (right - left) / 2, viewTop = centre.y - (bottom - top) / 2 - 16;
    const int32_t rowLength = target.width + target.rowSkip;
    const DrawTarget area{target.bits + (clipTop - target.y) * rowLength + (clipLeft - target.x),
                          int16_t(viewLeft + clipLeft - left),
                          int16_t(viewTop + clipTop - top),
                          int16_t(clipRight - clipLeft),
                          int16_t(clipBottom - clipTop),
                          uint16_t(rowLength - (clipRight - clipLeft)),
                          0};

    const uint16_t viewFlags = PaintViewFlags;
    const DrawTarget* previousTarget = PaintDrawTarget;
    PaintViewFlags = 0;
    PaintDrawTarget = &area;
    PaintPoolEnd = PaintPoolSize;
    PaintSessionReset();
    const uint8_t clearanceAdded = RideTypeLimits[record->type].clearanceAdded;
    for (int block = 0; block < count; block++) {
        const TrackBlockRecord& b = blocks[block];
        const TrackOffset offset = TrackOffsetRotate(b.x, b.y, direction & 3);
        MapElement scratch[1] = {};
        const uint8_t base = uint8_t((PreviewZ + b.z) / HeightUnitWorldZ);
        scratch[0].baseHeight = base;
        scratch[0].TrackInit({.direction = uint8_t(direction & 3),
                              .chainLift = false,
                              .clearanceHeight = uint8_t(base + (b.clearance + clearanceAdded) / HeightUnitWorldZ),
                              .piece = piece,
                              .sequence = uint8_t(block),
                              .ride = ride});
        if (piece == TrackPieceBrakes || piece == TrackPieceBooster)
            scratch[0].SetTrackPieceData(uint8_t((speed >> 1) & 0x0f));
        scratch[0].SetLastForTile(true);
        PaintScratchTile(PreviewX + offset.x, PreviewY + offset.y, scratch);
    }
    PaintSort();
    PaintDraw();
    PaintViewFlags = viewFlags;
    PaintDrawTarget = previousTarget;
}
