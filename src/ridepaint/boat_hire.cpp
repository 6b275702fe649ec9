// The Boat Hire: lanes marked out on the water, drawn without supports, and landings at its
// stations.
#include "ridepaint/boat_hire.h"

#include <algorithm>

#include "core/map_element.h"
#include "gfx/image_table.h"
#include "paint/paint_run.h"
#include "paint/supports.h"
#include "ridepaint/path_track.h"
#include "ridepaint/ride_paint.h"
#include "ridepaint/track_paint_families.h"

namespace {

constexpr uint8_t PieceLevel = 0, PieceStationEnd = 1, PieceStationMiddle = 3;
constexpr uint8_t PieceTurnLeft = 50, PieceTurnRight = 51;

// A box given for even view directions, turned for odd ones, with the image drawn where it starts.
void BoxAdd(uint32_t image, ImageId colours, uint8_t v, int16_t y, int16_t lengthY, int32_t z, int8_t height) {
    const bool odd = v & 1;
    const int16_t x0 = odd ? y : 0, y0 = odd ? 0 : y;
    PaintBoxOffset = {x0, y0, int16_t(z)};
    PaintAddImageBox(image | colours, int8_t(x0), int8_t(y0), int16_t(z), odd ? lengthY : 32, odd ? 32 : lengthY,
                     height);
}

// A lane piece floats on the water: no support and no tunnel; it keeps the three segments under its
// middle clear of other supports.
void WaterPaint(const TrackPaintInput& input) {
    if (input.sequence != 0) return;
    const uint8_t v = input.direction & 3;
    const uint32_t image = BoatHireWaterImage(input.element.TrackType(), v);
    if (image == 0) return;
    const int16_t z = int16_t(input.z);
    for (int16_t y : {int16_t(4), int16_t(28)}) {
        PaintBoxOffset = {int16_t((v & 1) ? y : 0), int16_t((v & 1) ? 0 : y), z};
        PaintAddImageBox((image + (y == 4 ? 0 : 1)) | TrackImageColourFlags | ImageIdTwoRemaps, 0, 0, z,
                         (v & 1) ? 1 : 32, (v & 1) ? 32 : 1, 3);
    }
    constexpr uint16_t AlongX = 1u << 4 | 1u << 6 | 1u << 7, AlongY = 1u << 4 | 1u << 5 | 1u << 8;
    SupportSegmentsSet((v & 1) ? AlongY : AlongX, SupportHeightBlocked, 0);
    GeneralSupportHeightRaise(uint16_t(input.z + 16), SupportSlopeFlatTop);
}

// A station: the two landing halves (2 on with the departure signal) and the edge along the far side.
void StationPaint(const TrackPaintInput& input) {
    if (input.sequence != 0) return;
    const uint8_t v = input.direction & 3;
    const uint32_t landing = BoatHireLandingImage + (v & 1) + (input.element.TrackDepartureSignal() ? 2 : 0);
    BoxAdd(landing, SupportImageColourFlags, v, 0, 8, input.z, 1);
    BoxAdd(landing, SupportImageColourFlags, v, 24, 8, input.z, 1);
    BoxAdd(BoatHireEdgeImage + (v & 1), SupportImageColourFlags, v, 31, 1, input.z + 2, 7);
    TunnelListAppend(v & 1, uint8_t(std::max(0, input.z) >> 4), TunnelKindOf(TunnelFamily::Square, TunnelEnd::Level));
    SupportSegmentsSet(SupportSegmentsAll, SupportHeightBlocked, 0);
    GeneralSupportHeightRaise(uint16_t(input.z + 30), SupportSlopeFlatTop);
}

constexpr DirectionPaintTable WaterDirections = EachDirection(WaterPaint);
constexpr DirectionPaintTable StationDirections = EachDirection(StationPaint);

constexpr std::array<const DirectionPaintTable*, PieceTurnRight + 1> PiecesMake() {
    std::array<const DirectionPaintTable*, PieceTurnRight + 1> pieces{};
    pieces.fill(&EmptyPieceDirections);
    pieces[PieceLevel] = pieces[PieceTurnLeft] = pieces[PieceTurnRight] = &WaterDirections;
    for (uint8_t piece = PieceStationEnd; piece <= PieceStationMiddle; piece++)
        pieces[piece] = &StationDirections;
    return pieces;
}
constexpr auto Pieces = PiecesMake();

} // namespace

uint32_t BoatHireWaterImage(uint8_t piece, uint8_t viewDirection) {
    if (piece == PieceLevel) return BoatHireLevelImage + 2 * (viewDirection & 1);
    if (piece != PieceTurnLeft && piece != PieceTurnRight) return 0;
    // A left turn and a right turn bending about the same corner of the tile look alike.
    const uint8_t role = PathTrackTileOf(piece, viewDirection & 3, 0).woodenRole;
    const uint8_t corner = uint8_t(std::clamp<int>(role - int(WoodenRole::Corner0), 0, 3));
    return BoatHireTurnImage + 2 * corner;
}

constexpr TrackElementPaintTable BoatHireModule{Pieces.data(), PieceTurnRight + 1};
