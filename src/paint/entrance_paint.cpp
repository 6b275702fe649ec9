/*
 * Paints entrance map elements: ride entrances, ride exits and the three parts of the park
 * entrance. PaintEntranceElement picks a painter by the element's kind, after an optional height
 * mark, and then records supports and support heights for the tile. The painters hand their
 * placement to the paint calls partly through globals, PaintInteractionKind and PaintBoxOffset, so
 * these must be set before the image they belong to.
 */
#include "core/footpath.h"
#include "core/map_element.h"
#include "paint/height_marks.h"
#include "paint/paint_run.h"
#include "paint/scrolling_sign.h"
#include "paint/supports.h"
#include "paint/tile_paint.h"
#include "paint/viewport_record.h"
#include "rides/ride.h"

namespace {

constexpr uint8_t EntranceHeightMarkRemap = 2;
constexpr uint8_t EntranceSupportRemap = 19;
constexpr uint8_t TunnelTypeEntrance = 6;

// Each base is followed by one image per direction, so 0x9228 covers 0x9228..0x922B and the front
// half starts right after. A direction above 3 would run into the next set.
constexpr uint32_t RideEntranceBackImage = 0x9228;
constexpr uint32_t RideEntranceFrontImage = 0x922C;
constexpr uint32_t RideExitBackImage = 0x9230;
constexpr uint32_t RideExitFrontImage = 0x9234;
constexpr int8_t RideEntranceHeight = 75;
constexpr int8_t RideExitHeight = 43;
constexpr uint16_t RideEntranceSignPath = 2;
constexpr int32_t RideEntranceSignRise = 32;

// Both halves of a ride entrance or exit, its tunnel, and for an entrance the ride's sign.
void RideEntrancePartsPaint(const MapElement& element, uint8_t direction, int32_t z, uint32_t backImage,
                            uint32_t frontImage, int8_t height, bool sign) {
    PaintInteractionKind = PaintKindRide;
    // The halves are slabs 2 thick and 28 long. Even directions lay them along x at y offsets 2
    // and 27; odd directions lay them along y at x offsets 2 and 27.
    const bool odd = (direction & 1) != 0;
    const int16_t lengthX = odd ? 2 : 28;
    const int16_t lengthY = odd ? 28 : 2;
    PaintBoxOffset = {2, 2, int16_t(z)};
    PaintAddImageBox(backImage + direction, 0, 0, int16_t(z), lengthX, lengthY, height);
    PaintBoxOffset = {int16_t(odd ? 27 : 2), int16_t(odd ? 2 : 27), int16_t(z)};
    PaintAddImageBox(frontImage + direction, 0, 0, int16_t(z), lengthX, lengthY, height);
    TunnelListAppend(odd, uint8_t(z / 16), TunnelTypeEntrance);

    const RideRecord* ride = element.EntranceRide() != RideNone ? RideGet(element.EntranceRide()) : nullptr;
    // Exits stop here, as does an entrance without a ride record; their two halves and the tunnel
    // are already in place.
    if (!sign || ride == nullptr) return;
    SignArguments arguments;
    const uint16_t text = RideSignText(*ride, arguments);
    const int16_t signZ = int16_t(z + RideEntranceSignRise);
    PaintBoxOffset = {2, 2, signZ};
    // Chained to the front half added above, so no other image should be added between the two.
    PaintAddImageChained(ScrollingSignImage(text, arguments, RideEntranceSignPath), 0, 0, signZ, 28, 28,
                         RideEntranceHeight);
}

void PaintRideEntrance(const MapElement& element, uint8_t direction, int32_t z) {
    RideEntrancePartsPaint(element, direction, z, RideEntranceBackImage, RideEntranceFrontImage,
                           RideEntranceHeight, true);
}

void PaintRideExit(const MapElement& element, uint8_t direction, int32_t z) {
    RideEntrancePartsPaint(element, direction, z, RideExitBackImage, RideExitFrontImage, RideExitHeight,
                           false);
}

// --- The park entrance ---------------------------------------------------------------------------

constexpr int8_t ParkArchHeight = 47;
constexpr int8_t ParkSideHeight = 79;
constexpr int32_t ParkArchRise = 32;

// A flat box that runs the full 32 units along the path and is inset by 2 on both sides across it.
void ParkPathPaint(uint32_t image, bool alongX, int32_t z) {
    PaintBoxOffset = {int16_t(alongX ? 0 : 2), int16_t(alongX ? 2 : 0), int16_t(z)};
    PaintAddImageBox(image, 0, 0, int16_t(z), alongX ? 32 : 28, alongX ? 28 : 32, 0);
}

void ParkArchPaint(uint32_t image, int32_t z) {
    // Only the box is lifted, while the image itself stays at z. Starting 32 up and 47 tall, it
    // ends at z + 79, level with the side parts.
    PaintBoxOffset = {2, 2, int16_t(z + ParkArchRise)};
    PaintAddImageBox(image, 0, 0, int16_t(z), 28, 28, ParkArchHeight);
}

// The park's name on the arch facing the viewer, chained to the arch.
void ParkSignPaint(uint16_t scrollPath, int32_t signZ) {
    SignArguments arguments;
    const uint16_t text = ParkSignText(arguments);
    PaintBoxOffset = {2, 2, int16_t(signZ)};
    PaintAddImageChained(ScrollingSignImage(text, arguments, scrollPath), 0, 0, int16_t(signZ), 28, 28,
                         ParkArchHeight);
}

constexpr uint32_t ParkPathAlongXImage = 0x5505;
constexpr uint32_t ParkPathAlongYImage = 0x550A;

// Directions 0 and 3 add the path before the arch and end with the sign, which needs the arch as
// the image just before it. Directions 1 and 2 add the arch first and carry no sign.
void ParkMiddle0(int32_t z) {
    ParkPathPaint(ParkPathAlongXImage, true, z);
    ParkArchPaint(0x923E, z);
    ParkSignPaint(3, z + 81);
}
void ParkMiddle1(int32_t z) {
    ParkArchPaint(0x9241, z);
    ParkPathPaint(ParkPathAlongYImage, false, z);
}
void ParkMiddle2(int32_t z) {
    ParkArchPaint(0x9244, z);
    ParkPathPaint(ParkPathAlongXImage, true, z);
}
void ParkMiddle3(int32_t z) {
    ParkPathPaint(ParkPathAlongYImage, false, z);
    ParkArchPaint(0x9247, z);
    ParkSignPaint(4, z + 82);
}
// The image is a template argument so that every instance has the plain signature the table below
// needs.
template <uint32_t Image> void ParkSide(int32_t z) {
    PaintBoxOffset = {2, 2, int16_t(z)};
    PaintAddImageBox(Image, 0, 0, int16_t(z), 28, 28, ParkSideHeight);
}

// By part x 4 + turned direction.
constexpr void (*ParkEntrancePaintTable[ParkEntrancePartCount * 4])(int32_t) = {
    ParkMiddle0,      ParkMiddle1,      ParkMiddle2,      ParkMiddle3,
    ParkSide<0x923F>, ParkSide<0x9242>, ParkSide<0x9245>, ParkSide<0x9248>,
    ParkSide<0x9240>, ParkSide<0x9243>, ParkSide<0x9246>, ParkSide<0x9249>,
};

void PaintParkEntrance(const MapElement& element, uint8_t direction, int32_t z) {
    PaintInteractionKind = PaintKindParkEntrance;
    const uint8_t part = element.ParkEntrancePart();
    // An unknown part draws nothing here, but the caller still records supports and heights for
    // the tile.
    if (part >= ParkEntrancePartCount) return;
    // Part 1 in direction 2 gives index 6, ParkSide<0x9245>. The direction must already be 0..3,
    // which PaintEntranceElement ensures.
    ParkEntrancePaintTable[part * 4 + direction](z);
}

// Indexed by the element's kind, so the order of the rows must match the kind numbers.
constexpr void (*EntrancePaintTable[3])(const MapElement&, uint8_t,
                                        int32_t) = {PaintRideEntrance, PaintRideExit, PaintParkEntrance};

} // namespace

void PaintEntranceElement(MapElement& element, uint8_t direction, int32_t z) {
    // Stands for the height mark below; each painter then sets its own kind before adding images.
    PaintInteractionKind = PaintKindEntranceUnknown;
    const uint8_t kind = element.EntranceKindOf();
    // An unknown kind is not drawn and holds nothing up.
    if (kind >= std::size(EntrancePaintTable)) return;
    direction &= 3;
    const uint8_t part = element.ParkEntrancePart();
    // Without a draw target the zoom counts as 0, so height marks are still added.
    const uint8_t zoom = PaintDrawTarget != nullptr ? uint8_t(PaintDrawTarget->zoom) : 0;
    if ((PaintViewFlags & ViewFlagPathHeights) && zoom == 0 && EntranceConnectionTable[kind][part] != 0) {
        const int32_t markZ = z + 3;
        // The mark is drawn mid-tile at z + 3, but its box is placed separately, at the tile's
        // corner and z + 70.
        PaintBoxOffset = {31, 31, int16_t(markZ + 67)};
        PaintAddImageBox(HeightMarkImage(markZ, EntranceHeightMarkRemap), 16, 16, int16_t(markZ), 1, 1, 0);
    }
    EntrancePaintTable[kind](element, direction, z);

    WoodenSupportsPaint(direction & 1, z, 0, ImageIdWithRemap(0, EntranceSupportRemap));
    SupportSegmentsSet(SupportSegmentsAll, SupportHeightBlocked, 0);
    // The heights clear the tallest box of each kind: 48 over an exit's 43, 80 over the 75 of a
    // ride entrance and the 79 of the park entrance. At z = 32 an exit gives 80 and the others
    // 112.
    GeneralSupportHeightRaise(uint16_t(z + (kind == EntranceKindRideExit ? 48 : 80)), SupportSlopeFlatTop);
}
