// Track elements: the height marks, the two colour words every ride painter uses, and the hand-over
// to the routine of the ride type, piece type, view direction and tile.
#include <algorithm>

#include "core/map_element.h"
#include "paint/height_marks.h"
#include "paint/paint_run.h"
#include "paint/tile_paint.h"
#include "paint/viewport_record.h"
#include "ridepaint/ride_paint.h"
#include "rides/ride.h"
#include "rides/track_piece_shapes.h"

namespace {

// By track piece type, bit n: tile n of the piece carries a height mark.
// clang-format off
constexpr uint16_t TrackSelectionSequenceMask[TrackPieceCount] = {
    0x1, 0x1, 0x1, 0x1, 0x1, 0x1, 0x1, 0x1,  // 0
    0x1, 0x1, 0x1, 0x1, 0x1, 0x1, 0x1, 0x1,  // 8
    0x41, 0x41, 0x1, 0x1, 0x1, 0x1, 0x41, 0x41,  // 16
    0x1, 0x1, 0x1, 0x1, 0x1, 0x1, 0x1, 0x1,  // 24
    0x1, 0x1, 0x41, 0x41, 0x41, 0x41, 0x9, 0x9,  // 32
    0x201, 0x201, 0x9, 0x9, 0x9, 0x9, 0x9, 0x9,  // 40
    0x9, 0x9, 0x1, 0x1, 0x5, 0x5, 0x5, 0x5,  // 48
    0x9, 0x9, 0x5, 0x5, 0x5, 0x5, 0x1, 0x1,  // 56
    0x1, 0x1, 0xca, 0x1, 0x1, 0x1, 0x1, 0x1,  // 64
    0x1, 0x1, 0x1, 0x1, 0x1, 0x1, 0x1, 0x1,  // 72
    0x1, 0x41, 0x41, 0x9, 0x9, 0x9, 0x9, 0x81,  // 80
    0x81, 0x81, 0x81, 0x2001, 0x2001, 0x2001, 0x2001, 0x1,  // 88
    0x1, 0x1, 0x1, 0x1, 0x1, 0xffff, 0x41, 0x41,  // 96
    0x41, 0x41, 0x41, 0x41, 0x41, 0x41, 0x1, 0x9009,  // 104
    0x1, 0x1, 0x1, 0x81, 0x1, 0x11, 0x1, 0x5,  // 112
    0x1, 0x1, 0xa, 0xca, 0x21, 0x1, 0x1, 0x1,  // 120
    0x1, 0x1, 0x1, 0x1, 0x1, 0x11, 0x11, 0x11,  // 128
    0x11, 0x11, 0x11, 0x11, 0x11, 0x1, 0x1, 0x1,  // 136
    0x1, 0x1, 0x1, 0x1, 0x8, 0x8, 0x8, 0x8,  // 144
    0x8, 0x8, 0x1, 0x1, 0x8, 0x8, 0x1, 0x1,  // 152
    0x1, 0x1, 0x1, 0x1, 0x1, 0x1, 0x8, 0x8,  // 160
    0x8, 0x8, 0x1, 0x1,  // 168
};
// clang-format on

bool TrackTileHasHeightMark(uint8_t piece, uint8_t sequence) {
    // The mask has 16 bits, so the sequence wraps: tile 16 would read bit 0. A mask of 0x41 marks
    // tiles 0 and 6. The bound on the piece is tested first and keeps an unknown piece from
    // reading past the table.
    return piece < TrackPieceCount && ((TrackSelectionSequenceMask[piece] >> (sequence & 15)) & 1) != 0;
}

void TrackHeightMarkPaint(const MapElement& element, uint8_t rideType, int32_t z) {
    // Marks show only at zoom 0, and the null test must stand before the zoom test, which reads
    // through the pointer.
    if (!(PaintViewFlags & ViewFlagTrackHeights) || PaintDrawTarget == nullptr || PaintDrawTarget->zoom != 0)
        return;
    if (!TrackTileHasHeightMark(element.TrackType(), element.TrackSequence())) return;
    // Leaves the mark out of the ride's interaction kind; PaintTrackElement sets the kind to ride
    // once this returns.
    PaintInteractionKind = PaintKindNone;
    // Adding 8 rounds to the nearest mark, 16 units apart: z 40 gives 48 / 16 = 3, z 39 gives 2. A
    // z below -8 becomes huge as unsigned and so ends at the last mark.
    const uint32_t mark = std::min<uint32_t>(uint32_t(z + 8) / 16, HeightMarkImageCount - 1);
    constexpr uint8_t MarkColour = 6;
    PaintBoxOffset = {1000, 1000, 1023};
    PaintAddImageBox(ImageIdWithRemap(HeightMarkImageFirst + mark, MarkColour), 16, 16,
                     int16_t(z + RideTypeLimits[rideType].vehicleHeightOffset + 3), 1, 1, 0);
}

} // namespace

void PaintTrackElement(MapElement& element, uint8_t direction, int32_t z) {
    const RideRecord* ride = RideGet(element.TrackRide());
    if (ride == nullptr) return;
    TrackHeightMarkPaint(element, ride->type, z);
    // Must follow the height mark, which may leave the kind at none.
    PaintInteractionKind = PaintKindRide;
    if (element.TrackIsHighlighted()) {
        TrackImageColourFlags = SupportImageColourFlags = TrackHighlightColourFlags;
    } else {
        // Image 0 makes this a word of colour bits alone; the two-remap bit is taken out again.
        // Both words must be set before the routine runs.
        TrackImageColourFlags =
            ImageIdWithTwoRemaps(0, ride->trackMainColour & 0x7f, ride->trackAdditionalColour) &
            ~ImageIdTwoRemaps;
        SupportImageColourFlags = ImageIdWithRemap(0, ride->supportColour & 0x7f);
    }
    const TrackPieceRoutine routine = TrackPieceRoutineOf(ride->type, element.TrackType(), direction);
    // A piece without a routine has had its height mark by now, if it carries one, and gets
    // nothing more.
    if (routine == nullptr) return;
    routine({element, uint8_t(direction & 3), element.TrackSequence(), element.TrackPieceData(), z, *ride});
}
