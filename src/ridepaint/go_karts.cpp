// The Go Karts: a wide lane between kerbs on wooden trestles, the near kerb drawn right after the lane;
// the stations add the start gantry over the grid.
#include <algorithm>
#include <array>

#include "core/map_element.h"
#include "gfx/image_table.h"
#include "paint/paint_run.h"
#include "paint/supports.h"
#include "ridepaint/gentle_track.h"
#include "ridepaint/path_track.h"
#include "ridepaint/ride_paint.h"
#include "ridepaint/track_paint_families.h"
#include "rides/track_piece_shapes.h"

namespace {

// The lane and its kerbs fill the tile but 4 on either side of the line.
constexpr int16_t LaneEdge = 4, LaneWidth = 24;

// The images of a straight tile, one after the other in a box across the lane, turned for odd view
// directions; the first alone takes the box, the others are chained to it.
void LaneImagesAdd(std::initializer_list<uint32_t> images, uint8_t v, int32_t z, uint8_t rise) {
    const bool odd = v & 1;
    PaintBoxOffset = {int16_t(odd ? LaneEdge : 0), int16_t(odd ? 0 : LaneEdge), int16_t(z)};
    const int16_t lengthX = odd ? LaneWidth : 32, lengthY = odd ? 32 : LaneWidth;
    const int8_t height = int8_t(2 + rise);
    bool first = true;
    for (uint32_t image : images) {
        if (first) {
            PaintAddImageBox(TrackColoured(image), 0, 0, int16_t(z), lengthX, lengthY, height);
        } else {
            PaintAddImageChained(TrackColoured(image), 0, 0, int16_t(z), lengthX, lengthY, height);
        }
        first = false;
    }
}

// Supports, tunnel, segments and height of a one-tile piece: every piece stands on the wooden kind
// along its view direction.
void UnderPaint(const TrackPaintInput& input, SlopeShape shape, uint8_t seen, bool down) {
    const uint8_t v = input.direction & 3;
    const int32_t z = input.z;
    WoodenSupportsPaint(v & 1, z, WoodenSpecialTop(shape, v, down), SupportImageColourFlags);
    const SlopeTunnel tunnel = SlopeTunnelOf(TunnelFamily::Square, shape, seen);
    TunnelListAppend(v & 1, uint8_t(std::max<int32_t>(0, z + tunnel.z) >> 4), tunnel.kind);
    SupportSegmentsSet(SupportSegmentsAll, SupportHeightBlocked, 0);
    GeneralSupportHeightRaise(uint16_t(z + SlopeClearances[uint8_t(shape)]), SupportSlopeFlatTop);
}

void StraightPaint(const TrackPaintInput& input) {
    const StraightPieceShape piece = StraightPieceShapeOf(input.element.TrackType());
    if (!piece.straight || input.sequence != 0) return;
    const uint8_t v = input.direction & 3;
    const uint8_t seen = uint8_t((v + (piece.down ? 2 : 0)) & 3);
    if (piece.shape == SlopeShape::Level) {
        LaneImagesAdd({GoKartsLevelImage + (v & 1), GoKartsLevelKerbImage + (v & 1)}, v, input.z, 0);
    } else {
        const uint32_t image = GoKartsSlopeImage + 4u * GentleSlopeSlot(piece.shape) + seen;
        LaneImagesAdd({image, image + GoKartsSlopeKerbStep}, v, input.z, SlopeRises[uint8_t(piece.shape)]);
    }
    UnderPaint(input, piece.shape, seen, piece.down);
}

void StationPaint(const TrackPaintInput& input) {
    if (input.sequence != 0) return;
    const uint8_t v = input.direction & 3;
    LaneImagesAdd({GoKartsStationImage + v, GoKartsStationKerbImage + v, GoKartsStationGantryImages[v]}, v,
                  input.z, 0);
    UnderPaint(input, SlopeShape::Level, v, false);
}

void TurnPaint(const TrackPaintInput& input) {
    if (input.sequence != 0) return;
    const uint8_t v = input.direction & 3;
    const uint8_t arc = OneTileTurnArc(input.element.TrackType(), v);
    const int16_t z = int16_t(input.z);
    PaintBoxOffset = {0, 0, z};
    PaintAddImageBox(TrackColoured(GoKartsTurnImage + arc), 0, 0, z, 32, 32, 2);
    PaintAddImageChained(TrackColoured(GoKartsTurnKerbImage + arc), 0, 0, z, 32, 32, 2);
    UnderPaint(input, SlopeShape::Level, v, false);
}

} // namespace

constexpr TrackElementPaintTable GoKartsModule = GentleTrackTables<StraightPaint, StationPaint, TurnPaint>::table;
