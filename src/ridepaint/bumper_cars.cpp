// The Bumper Cars: sixteen tiles of floor with fences under a roof of glass panes, high enough for
// paths and supports to pass beneath.
#include "gfx/image_table.h"
#include "paint/paint_run.h"
#include "paint/supports.h"
#include "ridepaint/ride_paint.h"

namespace {

constexpr uint8_t PieceBumperBase = 111;
constexpr uint8_t RoofGlassColour = 40;

void BumperCarsPaint(const TrackPaintInput& input) {
    if (input.sequence >= 16) return;
    const uint8_t v = input.direction & 3;
    WoodenSupportsPaint(v & 1, input.z, 0, FloorSupportColourFlags);
    const int16_t z = int16_t(input.z);
    PaintBoxOffset = {1, 1, z};
    PaintAddImageBox(BumperCarsFloorImage | SupportImageColourFlags, 0, 0, z, 30, 30, 1);
    const uint32_t alongX = BumperCarsFenceImageFirst, alongY = BumperCarsFenceImageFirst + 1;
    OuterFencesPaint(input, {alongY, alongX, alongY, alongX}, input.z);
    // The roof panes repeat in a 2 x 2 pattern over the base.
    const PieceTilePosition at = PieceTileFromBack(input);
    const uint32_t pane = uint32_t((at.x & 1) + 2 * (at.y & 1));
    if (PaintAddImage((BumperCarsRoofImageFirst + pane) | TrackImageColourFlags | ImageIdTwoRemaps, 0, 0,
                      int16_t(z + 30), 32, 32, 2) != nullptr)
        PaintAttachImage(ImageIdGlassIn(BumperCarsGlassImageFirst + pane, RoofGlassColour), 0, 0);
    SupportSegmentsSet(SupportSegmentsAll, uint16_t(input.z + 36), SupportSlopeFlatTop);
    GeneralSupportHeightRaise(uint16_t(input.z + 48), SupportSlopeFlatTop);
}

constexpr DirectionPaintTable BumperCarsDirections = EachDirection(BumperCarsPaint);
constexpr auto BumperCarsPieces = OnePieceTable<PieceBumperBase>(&BumperCarsDirections);

} // namespace

constexpr TrackElementPaintTable BumperCarsModule{BumperCarsPieces.data(), PieceBumperBase + 1};
