// The Swinging Ship and the Swinging Inverter Ship: platform tiles on metal supports and the ship,
// drawn from the tiles that carry it, swinging with the ride's vehicle.
#include <algorithm>

#include "core/entity.h"
#include "gfx/image_table.h"
#include "paint/paint_run.h"
#include "paint/supports.h"
#include "paint/vehicle_paint.h"
#include "ridepaint/ride_paint.h"
#include "rides/ride.h"
#include "rides/track_piece_shapes.h"
#include "rides/vehicle.h"

namespace {

constexpr uint8_t PieceShipBase = 116, PieceInverterBase = 119;
constexpr uint32_t ShipPlateImages[2] = {0x91CA, 0x91CF};
constexpr uint32_t InverterPlateImages[2] = {0x91D8, 0x91D7};
constexpr uint32_t PlatformImages[2] = {0x91DA, 0x91DF};

// A platform tile: its plate and two platform halves on metal columns at the tile's sides.
void PlatformTilePaint(const TrackPaintInput& input, const uint32_t (&plates)[2], uint32_t platform) {
    const uint8_t v = input.direction & 3;
    const bool odd = v & 1;
    for (uint8_t segment : {uint8_t(odd ? 6 : 5), uint8_t(odd ? 7 : 8)})
        MetalSupportsPaint(segment, 0, input.z, 0, SupportImageColourFlags);
    const int16_t z = int16_t(input.z);
    PaintBoxOffset = {0, 0, z};
    PaintAddImageBox(plates[v & 1] | SupportImageColourFlags, 0, 0, z, 32, 32, 1);
    const int16_t lengthX = odd ? 8 : 32, lengthY = odd ? 32 : 8;
    for (int16_t far : {int16_t(0), int16_t(24)}) {
        const int16_t x = odd ? far : 0, y = odd ? 0 : far;
        PaintBoxOffset = {x, y, int16_t(z + 1)};
        PaintAddImageChained(platform | SupportImageColourFlags, 0, 0, int16_t(z + 1), lengthX, lengthY, 1);
    }
}

// The offset of the ship's centre from the calling tile, given for view direction 0.
struct StructureOffset {
    int8_t x, y;
};
StructureOffset Turned(int x, int y, uint8_t v) {
    const track_shape::TileStep turned = track_shape::Rotate(x, y, v);
    return {turned.x, turned.y};
}

// The ship's box over the row: 32 x 16 across an even view, 16 x 32 across an odd one.
void ShipBox(int8_t offsetX, int8_t offsetY, uint8_t v, int16_t z) {
    PaintBoxOffset = {int16_t(offsetX + ((v & 1) ? 8 : 0)), int16_t(offsetY + ((v & 1) ? 0 : 8)), z};
}

// The swing byte turned to a hull frame: 0..9 one way, 10..18 the other; out-of-range swings stop at
// the last frame.
uint32_t ShipFrame(Entity* vehicle, uint8_t v) {
    if (vehicle == nullptr) return 0;
    int swing = int8_t(VehiclePitch(*vehicle));
    if (v >= 2) swing = -swing;
    swing = std::clamp(swing, -9, 9);
    return uint32_t(swing >= 0 ? swing : 9 - swing);
}

void ShipStructurePaint(const TrackPaintInput& input, int8_t offsetX, int8_t offsetY) {
    Entity* vehicle = StructureInteractionBegin(input.ride);
    const uint8_t v = input.direction & 3;
    const int16_t z = int16_t(input.z + 7);
    const int16_t lengthX = (v & 1) ? 16 : 32, lengthY = (v & 1) ? 32 : 16;
    const uint32_t hull =
        SwingingShipImageFirst + ((v & 1) ? 9 : 0) + ShipFrame(vehicle, v) * SwingingShipFrameStep;
    ShipBox(offsetX, offsetY, v, z);
    if (PaintAddImageBox((SwingingShipFrameImage + 2 * (v & 1)) | TrackImageColourFlags, offsetX, offsetY, z,
                         lengthX, lengthY, 80) == nullptr)
        return StructureInteractionEnd();
    PaintAddImageChained(hull | StructureColours(input.ride, vehicle), offsetX, offsetY, z, lengthX, lengthY,
                         80);
    if (vehicle != nullptr && StructureRidersShown()) {
        const VehicleFields& car = VehicleOf(*vehicle);
        for (uint32_t k = 0; k < 8 && car.ridersSeated > 2 * k; k++) {
            const uint32_t rider = hull + 1 + 2 * (k >> 1) + ((uint32_t(v) >> 1) ^ (k & 1));
            PaintAddImageChained(ImageIdWithTwoRemaps(rider, VehicleSeatColour(*vehicle, int(2 * k)) & 0x7f,
                                                      VehicleSeatColour(*vehicle, int(2 * k + 1))),
                                 offsetX, offsetY, z, lengthX, lengthY, 80);
        }
    }
    StructureInteractionEnd();
}

// The platform tiles stand between the two tiles that carry the ship; every tile draws the ship,
// so that each strip of the view finds the part over it.
void ShipPaint(const TrackPaintInput& input) {
    if (input.sequence >= 5) return;
    const uint8_t v = input.direction & 3;
    if (input.sequence == 1 || input.sequence == 4)
        WoodenSupportsPaint(v & 1, input.z, 0, SupportImageColourFlags);
    else
        PlatformTilePaint(input, ShipPlateImages, PlatformImages[v & 1]);
    constexpr int8_t Offsets[5] = {0, 64, 32, -32, -64};
    const StructureOffset at = Turned(Offsets[input.sequence], 0, v);
    ShipStructurePaint(input, at.x, at.y);
    SupportSegmentsSet(SupportSegmentsAll, SupportHeightBlocked, 0);
    GeneralSupportHeightRaise(uint16_t(input.z + 112), SupportSlopeFlatTop);
}

// The inverter's position over its full turn, 0 at rest.
uint32_t InverterPosition(Entity* vehicle, uint8_t v) {
    if (vehicle == nullptr) return 0;
    int swing = int8_t(VehiclePitch(*vehicle));
    if (v >= 2) swing = -swing;
    const int positions = int(InverterShipPositionCount);
    return uint32_t(((swing % positions) + positions) % positions);
}

void InverterStructurePaint(const TrackPaintInput& input, int8_t offsetX, int8_t offsetY) {
    Entity* vehicle = StructureInteractionBegin(input.ride);
    const uint8_t v = input.direction & 3;
    const int16_t z = int16_t(input.z + 7);
    const int16_t lengthX = (v & 1) ? 16 : 32, lengthY = (v & 1) ? 32 : 16;
    const uint32_t position = InverterPosition(vehicle, v);
    const uint32_t hull = position == 0 ? InverterShipRestImage + ((v & 1) ? 16 : 0)
                                        : InverterShipSwingImageFirst + (v & 1) + (position - 1) * 2;
    const ImageId hullImage = hull | StructureColours(input.ride, vehicle);
    const ImageId frameImage = (InverterShipFrameImageFirst + v) | TrackImageColourFlags | ImageIdTwoRemaps;
    ShipBox(offsetX, offsetY, v, z);
    // Seen from behind the frame, the hull is drawn first.
    const ImageId first = v < 2 ? frameImage : hullImage, second = v < 2 ? hullImage : frameImage;
    if (PaintAddImageBox(first, offsetX, offsetY, z, lengthX, lengthY, 127) != nullptr)
        PaintAddImageChained(second, offsetX, offsetY, z, lengthX, lengthY, 127);
    StructureInteractionEnd();
}

void InverterPaint(const TrackPaintInput& input) {
    if (input.sequence >= 4) return;
    const uint8_t v = input.direction & 3;
    if (input.sequence == 0 || input.sequence == 2)
        PlatformTilePaint(input, InverterPlateImages, PlatformImages[0]);
    constexpr int8_t Offsets[4] = {-16, 48, 16, -48};
    const StructureOffset at = Turned(Offsets[input.sequence], 0, v);
    InverterStructurePaint(input, at.x, at.y);
    SupportSegmentsSet(SupportSegmentsAll, SupportHeightBlocked, 0);
    GeneralSupportHeightRaise(uint16_t(input.z + 176), SupportSlopeFlatTop);
}

constexpr DirectionPaintTable ShipDirections = EachDirection(ShipPaint);
constexpr DirectionPaintTable InverterDirections = EachDirection(InverterPaint);
constexpr auto ShipPieces = OnePieceTable<PieceShipBase>(&ShipDirections);
constexpr auto InverterPieces = OnePieceTable<PieceInverterBase>(&InverterDirections);

} // namespace

constexpr TrackElementPaintTable SwingingShipModule{ShipPieces.data(), PieceShipBase + 1};
constexpr TrackElementPaintTable InverterShipModule{InverterPieces.data(), PieceInverterBase + 1};
