// The Motion Simulator: a 2 x 2 floor with fences and the cabin on its stairs and slab, tilting
// with the ride's vehicle and opening its door.
#include "core/entity.h"
#include "gfx/image_table.h"
#include "paint/paint_run.h"
#include "paint/supports.h"
#include "paint/vehicle_paint.h"
#include "ridepaint/ride_paint.h"
#include "rides/ride.h"
#include "rides/vehicle.h"

namespace {

constexpr uint8_t PieceSquareBase2 = 110;

// The cabin's frame: by the door once it opens, else by the pitch; past the images, at rest.
uint32_t CabinFrame(Entity* vehicle) {
    if (vehicle == nullptr) return 0;
    const uint8_t door = VehicleOf(*vehicle).restraintPosition;
    const uint32_t frame = door >= VehicleRestraintsOpening ? uint32_t(door >> 6) : VehiclePitch(*vehicle);
    return frame < MotionSimulatorFrameCount ? frame : 0;
}

// One part of the cabin's group; a chained part goes only on a part the view's strip took.
bool Part(uint32_t image, int8_t x, int8_t y, int16_t boxX, int16_t boxY, int16_t z, int16_t lengthX,
          int16_t lengthY, bool chained, bool previousAdded = true) {
    PaintBoxOffset = {boxX, boxY, z};
    if (chained)
        return previousAdded && PaintAddImageChained(image, x, y, z, lengthX, lengthY, 44) != nullptr;
    return PaintAddImageBox(image, x, y, z, lengthX, lengthY, 44) != nullptr;
}

void CabinPaint(const TrackPaintInput& input, int8_t x, int8_t y, int16_t boxX, int16_t boxY) {
    Entity* vehicle = StructureInteractionBegin(input.ride);
    const uint8_t v = input.direction & 3;
    const int16_t z = int16_t(input.z + 2);
    const ImageId cabin =
        (MotionSimulatorImageFirst + v + 4 * CabinFrame(vehicle)) | StructureColours(input.ride, vehicle);
    const uint32_t stairs = MotionSimulatorStairsImageFirst + v, slab = MotionSimulatorSlabImageFirst + v;
    switch (v) {
    case 0:
        Part(stairs, x, y, boxX, boxY, z, 20, 20, true, Part(cabin, x, y, boxX, boxY, z, 20, 20, false));
        Part(slab, x, y, boxX, int16_t(boxY + 32), z, 20, 2, false);
        break;
    case 1:
        Part(stairs, x, y, boxX, boxY, z, 20, 20, true, Part(cabin, x, y, boxX, boxY, z, 20, 20, false));
        Part(slab, x, y, int16_t(boxX + 34), boxY, z, 2, 20, false);
        break;
    case 2:
        Part(slab, x, y, boxX, int16_t(boxY - 10), z, 20, 2, false);
        Part(cabin, x, y, boxX, int16_t(boxY + 15), z, 20, 20, true,
             Part(stairs, x, y, boxX, int16_t(boxY + 15), z, 20, 20, false));
        break;
    default:
        Part(slab, x, y, int16_t(boxX - 10), boxY, z, 2, 20, false);
        Part(cabin, x, y, int16_t(boxX + 15), boxY, z, 20, 20, true,
             Part(stairs, x, y, int16_t(boxX + 15), boxY, z, 20, 20, false));
        break;
    }
    StructureInteractionEnd();
}

void SimulatorPaint(const TrackPaintInput& input) {
    if (input.sequence >= 4) return;
    const uint8_t v = input.direction & 3;
    WoodenSupportsPaint(v & 1, input.z, 0, FloorSupportColourFlags);
    const int16_t z = int16_t(input.z);
    PaintBoxOffset = {0, 0, z};
    PaintAddImageBox(SquareFloorImageFirst | TrackImageColourFlags, 0, 0, z, 32, 32, 1);
    const uint32_t alongY = SpiralSlideFenceImageFirst, alongX = SpiralSlideFenceImageFirst + 1;
    OuterFencesPaint(input, {alongY, alongX, alongY, alongX}, input.z);
    // The three tiles in front of the back corner draw the cabin over the middle of the base.
    const PieceTilePosition at = PieceTileFromBack(input);
    if (at.x != 0 || at.y != 0)
        CabinPaint(input, int8_t(32 - 32 * at.x), int8_t(32 - 32 * at.y), int16_t(16 - 32 * at.x),
                   int16_t(16 - 32 * at.y));
    SupportSegmentsSet(SupportSegmentsAll, SupportHeightBlocked, 0);
    GeneralSupportHeightRaise(uint16_t(input.z + 128), SupportSlopeFlatTop);
}

constexpr DirectionPaintTable SimulatorDirections = EachDirection(SimulatorPaint);
constexpr auto SimulatorPieces = OnePieceTable<PieceSquareBase2>(&SimulatorDirections);

} // namespace

constexpr TrackElementPaintTable MotionSimulatorModule{SimulatorPieces.data(), PieceSquareBase2 + 1};
