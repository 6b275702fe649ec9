// The Ferris Wheel: a floor row of four tiles with fences, and the wheel between its two supports,
// turning with the ride's vehicle and showing the riders seated in it.
#include "core/entity.h"
#include "gfx/image_table.h"
#include "paint/paint_run.h"
#include "paint/supports.h"
#include "paint/vehicle_paint.h"
#include "people/person.h"
#include "ridepaint/ride_paint.h"
#include "rides/ride.h"
#include "rides/track_piece_shapes.h"
#include "rides/vehicle.h"

namespace {

// Each of the ride's four tiles paints its own floor and fences, then the whole wheel structure,
// shifted to the spot all four share. The structure is one chain of images, added from back
// support through wheel and riders to front support, so that later ones cover earlier ones. Wheel
// and riders take their turning position from the ride's vehicle; without one the wheel stands at
// position 0 with no riders.
constexpr uint8_t PieceWheelBase = 122;
constexpr uint32_t SeatPairCount = 16;

// A seat holds a rider when it names a person still on the ride.
bool SeatHoldsRider(const Entity& car, uint32_t seat) {
    const Entity* person = PersonGet(VehicleOf(car).riders[seat]);
    return person != nullptr && PersonOf(*person).state == PersonStateOnRide;
}

void WheelStructurePaint(const TrackPaintInput& input, int8_t offsetX, int8_t offsetY) {
    // Begin and End bracket the painting, so the early return has to call End as well.
    Entity* vehicle = StructureInteractionBegin(input.ride);
    const uint8_t v = input.direction & 3;
    const int16_t z = int16_t(input.z + 7);
    const int16_t lengthX = (v & 1) ? 16 : 32, lengthY = (v & 1) ? 32 : 16;
    const uint8_t turn = vehicle != nullptr ? VehiclePitch(*vehicle) : 0;
    // The box is 16 deep across the wheel, and the 8 centres it in the 32 wide tile.
    PaintBoxOffset = {int16_t(offsetX + ((v & 1) ? 8 : 0)), int16_t(offsetY + ((v & 1) ? 0 : 8)), z};
    const uint32_t supports = FerrisWheelSupportImageFirst + 2 * (v & 1);
    // What follows is chained to the back support: nothing when the view's strip cannot show it.
    if (PaintAddImageBox(supports | TrackImageColourFlags, offsetX, offsetY, z, lengthX, lengthY, 127) ==
        nullptr)
        return StructureInteractionEnd();
    // Eight frames per view are enough because the wheel's picture repeats every eighth step: turn
    // 13 shows frame 5.
    PaintAddImageChained((FerrisWheelImageFirst + 8 * v + (turn & 7)) | StructureColours(input.ride, vehicle),
                         offsetX, offsetY, z, lengthX, lengthY, 127);
    if (vehicle != nullptr && StructureRidersShown()) {
        for (uint32_t pair = 0; pair < SeatPairCount; pair++) {
            if (!SeatHoldsRider(*vehicle, 2 * pair)) continue;
            // Pairs sit 8 steps apart, so 16 of them fill the 128-step circle, and the mask wraps:
            // turn 20 with pair 15 gives 140, which becomes 12.
            const uint32_t rider = FerrisWheelRiderImageFirst + 128 * v + ((turn + 8 * pair) & 0x7f);
            PaintAddImageChained(ImageIdWithTwoRemaps(rider,
                                                      VehicleSeatColour(*vehicle, int(2 * pair)) & 0x7f,
                                                      VehicleSeatColour(*vehicle, int(2 * pair + 1))),
                                 offsetX, offsetY, z, lengthX, lengthY, 127);
        }
    }
    PaintAddImageChained((supports + 1) | TrackImageColourFlags, offsetX, offsetY, z, lengthX, lengthY, 127);
    StructureInteractionEnd();
}

void WheelPaint(const TrackPaintInput& input) {
    if (input.sequence >= 4) return;
    const uint8_t v = input.direction & 3;
    WoodenSupportsPaint(v & 1, input.z, 0, FloorSupportColourFlags);
    const int16_t z = int16_t(input.z);
    PaintBoxOffset = {0, 0, z};
    PaintAddImageBox((SquareFloorImageFirst + 1 + (v & 1)) | TrackImageColourFlags, 0, 0, z, 32, 32, 1);
    OuterFencesPaint(input,
                     {SquareFenceImageFirst, SquareFenceImageFirst + 1, SquareFenceImageFirst + 2,
                      SquareFenceImageFirst + 3},
                     input.z);
    // Tiles lie 32 apart along the row, and each offset cancels its tile's distance from the
    // wheel's centre: the tile at -48 uses 48. Rotate turns the shift with the view.
    constexpr int8_t Offsets[4] = {-16, 48, 16, -48};
    const track_shape::TileStep at = track_shape::Rotate(Offsets[input.sequence], 0, v);
    WheelStructurePaint(input, at.x, at.y);
    SupportSegmentsSet(SupportSegmentsAll, SupportHeightBlocked, 0);
    GeneralSupportHeightRaise(uint16_t(input.z + 176), SupportSlopeFlatTop);
}

constexpr DirectionPaintTable WheelDirections = EachDirection(WheelPaint);
constexpr auto WheelPieces = OnePieceTable<PieceWheelBase>(&WheelDirections);

} // namespace

constexpr TrackElementPaintTable FerrisWheelModule{WheelPieces.data(), PieceWheelBase + 1};
