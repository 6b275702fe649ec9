// The 3 x 3 flat rides: the Merry-Go-Round, 3D Cinema, Gravitron, Space Rings, Scrambled Eggs and
// Haunted House on the shared 3 x 3 floor, with the structures of all but the first two.
#include <algorithm>
#include <array>

#include "core/entity.h"
#include "gfx/image_table.h"
#include "paint/paint_run.h"
#include "paint/vehicle_paint.h"
#include "people/person.h"
#include "ridepaint/ride_paint.h"
#include "rides/ride.h"
#include "rides/vehicle.h"
#include "rides/vehicle_types.h"

namespace {

// Paints six flat rides tile by tile through SquareRidePaint, which gets a floor set, a height
// and, for four of them, a structure painter to place over the base. Space Rings and the Haunted
// House pass no painter and choose their own tiles afterwards, by position in the view. The
// structures painted here take their motion from the ride's vehicle and fall back to a resting
// frame when there is none. They all keep one order: StructureInteractionBegin, PaintBoxOffset, a
// first image with its box, chained images only if that one was added, and StructureInteractionEnd
// on the way out.
constexpr uint8_t PieceSquareBase = 123;

// The centre and the edges at (-1, 0) and (0, -1) show the plain floor; the other outer tiles theirs.
constexpr FloorImages SquareFloor{SquareFloorImageFirst + 3,
                                  SquareFloorImageFirst + 1,
                                  SquareFloorImageFirst + 2,
                                  SquareFloorImageFirst,
                                  0,
                                  0,
                                  SquareFenceImageFirst,
                                  SquareFloorImageFirst + 3};
// Differs from SquareFloor in the fence images alone, so a change to the shared floor tiles has to
// be made in both.
constexpr FloorImages SpaceRingsFloor{SquareFloorImageFirst + 3,
                                      SquareFloorImageFirst + 1,
                                      SquareFloorImageFirst + 2,
                                      SquareFloorImageFirst,
                                      0,
                                      0,
                                      SpaceRingsFenceImageFirst,
                                      SquareFloorImageFirst + 3};

// How far the Gravitron's car swings out along the view and how high it rides, by rotor turn.
constexpr int8_t GravitronSwing[GravitronTurnCount] = {
    0,   4,   9,   13,  17,  21,  24,  27,  29,  31,  33,  34,  34,  34,  33,  31,
    29,  27,  24,  21,  17,  13,  9,   4,   0,   -3,  -8,  -12, -16, -20, -23, -26,
    -28, -30, -32, -33, -33, -33, -32, -30, -28, -26, -23, -20, -16, -12, -8,  -3};
// Read with the same index as GravitronSwing, so the two tables must stay in step. At turn 0 the
// car is lowest, with swing 0 and lift -10; at turn 12 it is 34 out and 31 up; at turn 24 it is
// back over the centre at 73.
constexpr int8_t GravitronLift[GravitronTurnCount] = {
    -10, -10, -9, -7, -4, -1, 2,  6,  11, 16, 21, 26, 31, 37, 42, 47, 52, 57, 61, 64, 67, 70, 72, 73,
    73,  73,  72, 70, 67, 64, 61, 57, 52, 47, 42, 37, 31, 26, 21, 16, 11, 6,  2,  -1, -4, -7, -9, -10};

// Stacks the base, the rotor, the car and the riders as one chain, in that order. The rotor and
// car share one turn taken from the vehicle's pitch, so they cannot drift apart. Without a
// vehicle, turn, bank and doors are all 0 and the car hangs at its lowest point.
void GravitronStructurePaint(const TrackPaintInput& input, int8_t offsetX, int8_t offsetY) {
    Entity* vehicle = StructureInteractionBegin(input.ride);
    const RideRecord& ride = input.ride;
    const uint8_t v = input.direction & 3;
    // The remainder keeps the turn inside both motion tables, whatever pitch the vehicle holds.
    const uint32_t turn = vehicle != nullptr ? VehiclePitch(*vehicle) % GravitronTurnCount : 0;
    const uint32_t bank = vehicle != nullptr ? VehicleBank(*vehicle) % 16u : 0;
    const int16_t z = int16_t(input.z + 3);
    PaintBoxOffset = {int16_t(offsetX + 16), int16_t(offsetY + 16), z};
    const ImageId base = ImageIdWithTwoRemaps(GravitronBaseImageFirst + 2 * (v & 1),
                                              ride.trackMainColour & 0x7f, ride.supportColour);
    // The later images hang on this one, so nothing more is painted if it was not added; the
    // interaction still has to be ended on this path.
    if (PaintAddImageBox(base, offsetX, offsetY, z, 24, 24, 90) == nullptr) return StructureInteractionEnd();
    // Seen from the opposite side the rotor turns the other way, so views 2 and 3 count backwards:
    // turn 1 becomes 47 of the 48. Turn 0 is left alone, since 48 - 0 would run on into the image
    // set of the other v & 1.
    const uint32_t rotorTurn = v >= 2 && turn != 0 ? GravitronTurnCount - turn : turn;
    PaintAddImageChained(
        ImageIdWithTwoRemaps(GravitronRotorImageFirst + rotorTurn + GravitronTurnCount * (v & 1),
                             ride.trackMainColour & 0x7f, ride.trackAdditionalColour),
        offsetX, offsetY, z, 24, 24, 90);
    const uint8_t doors = vehicle != nullptr ? VehicleOf(*vehicle).restraintPosition : 0;
    // Once the restraints reach the opening range, door images replace the swinging car, three to
    // a view, moving on one image for each 64 units of restraint position. Otherwise there are 16
    // car images to a view, picked by bank.
    const uint32_t car =
        doors >= VehicleRestraintsOpening
            ? GravitronDoorImageFirst + 3 * v + uint32_t((doors - VehicleRestraintsOpening) >> 6)
            : GravitronCarImageFirst + 16 * v + bank;
    // The swing runs along one axis of the view, with its sign set by the side looked from: at
    // turn 12 the car moves 34 towards negative x for v = 0 and 34 towards positive y for v = 1.
    // Offset plus swing must stay within -128 to 127 for the casts to int8_t below.
    const int swing = GravitronSwing[turn];
    const int carX = offsetX + (v == 0 ? -swing : v == 2 ? swing : 0);
    const int carY = offsetY + (v == 1 ? swing : v == 3 ? -swing : 0);
    const int16_t carZ = int16_t(z + GravitronLift[turn]);
    const ImageId colours = StructureColours(ride, vehicle);
    PaintAddImageChained(car | colours, int8_t(carX), int8_t(carY), carZ, 24, 24, 90);
    if (vehicle != nullptr && StructureRidersShown()) {
        // A pair is drawn as soon as its first seat is taken, so 5 riders give 3 pairs. The rider
        // images are counted from the car image chosen above and so follow its bank or door frame.
        for (uint32_t pair = 0; pair < GravitronRiderPairCount && VehicleOf(*vehicle).ridersSeated > 2 * pair;
             pair++) {
            const ImageId riders = ImageIdWithTwoRemaps(car + GravitronRiderStep * (pair + 1),
                                                        VehicleSeatColour(*vehicle, int(2 * pair)) & 0x7f,
                                                        VehicleSeatColour(*vehicle, int(2 * pair + 1)));
            PaintAddImageChained(riders, int8_t(carX), int8_t(carY), carZ, 24, 24, 90);
        }
    }
    StructureInteractionEnd();
}

// The two colours of a ring's first rider: its person's shirt and trousers, or the seat's bytes.
std::array<uint8_t, 2> FirstRiderColours(const Entity& car) {
    // Only the first rider slot is looked up. The stored seat colours serve when that lookup finds
    // no person.
    const VehicleFields& fields = VehicleOf(car);
    if (const Entity* person = PersonGet(fields.riders[0]); person != nullptr)
        return {PersonOf(*person).tshirtColour, PersonOf(*person).trousersColour};
    return {fields.riderColours[0], fields.riderColours[1]};
}

// Ring k stands on its own tile; with a station, only the rings of the trains in use are there.
void SpaceRingPaint(const TrackPaintInput& input, uint8_t ring) {
    // Each ring has its own vehicle, fetched by ring number, so the rings move independently. The
    // view picks one of four images within each pitch step: pitch step 5 seen from direction 2 is
    // image 4 * 5 + 2 = 22 of the run.
    const RideRecord& ride = input.ride;
    if (ride.stationCount != 0 && ring >= ride.trainCount) return;
    Entity* vehicle = StructureInteractionBegin(ride, ring);
    const uint32_t frame = vehicle != nullptr ? 4 * (VehiclePitch(*vehicle) % SpaceRingsPitchCount) : 0;
    // Only colour scheme 1 gives each ring its own colours; under the others every ring takes the
    // first entry.
    const RideVehicleColour colours = ride.vehicleColours[(ride.vehicleColourScheme & 3) == 1 ? ring : 0];
    const uint32_t image = SpaceRingsImageFirst + (input.direction & 3) + frame;
    const int16_t z = int16_t(input.z + 3);
    // The box runs from -10 to 10 about the ring's own point, unlike the larger structures, whose
    // box offset starts from the tile offset plus 16.
    PaintBoxOffset = {-10, -10, z};
    const bool added = PaintAddImageBox(ImageIdWithTwoRemaps(image, colours.body & 0x7f, colours.trim), 0, 0,
                                        z, 20, 20, 23) != nullptr;
    if (added && vehicle != nullptr && VehicleOf(*vehicle).ridersSeated > 0) {
        const std::array<uint8_t, 2> rider = FirstRiderColours(*vehicle);
        // The rider's image lies a fixed step past the ring's own, so it matches the same view and
        // pitch.
        PaintAddImageChained(ImageIdWithTwoRemaps(image + SpaceRingsRiderStep, rider[0] & 0x7f, rider[1]), 0,
                             0, z, 20, 20, 23);
    }
    StructureInteractionEnd();
}

// The rings stand on the centre, the corner at (+1, +1) and the edges at (0, +1) and (+1, 0).
void SpaceRingsPaint(const TrackPaintInput& input) {
    // The floor goes down first with no structure painter, because the rings stand on four
    // separate tiles and not over the middle of the base.
    SquareRidePaint(input, SpaceRingsFloor, nullptr, 48);
    // The base has nine tiles, 0 to 8; a higher sequence has no position to look up.
    if (input.sequence >= 9) return;
    const SquarePosition at = SquareBasePosition(input.sequence, input.direction);
    // The index in this list is the ring number. The positions are all different, so a tile holds
    // one ring at most.
    constexpr SquarePosition RingTiles[4] = {{0, 0}, {1, 1}, {0, 1}, {1, 0}};
    for (uint8_t ring = 0; ring < 4; ring++)
        if (RingTiles[ring].x == at.x && RingTiles[ring].y == at.y) SpaceRingPaint(input, ring);
}

// The rotor turns with the view; the cars' heading and swing turn it on over the 216 frames of a turn.
uint32_t ScrambledEggsFrame(Entity* vehicle, uint8_t v) {
    // Each view starts 88 frames on from the last, which gives 0, 88, 176 and 48 for v = 0 to 3. A
    // quarter turn of heading adds 16 frames and the pitch adds its own count: v = 3, heading 8
    // and pitch 10 give 48 + 16 + 10 = 74.
    uint32_t frame = (88u * v) % ScrambledEggsTurnFrames;
    if (vehicle != nullptr)
        frame = (frame + 16u * uint32_t(vehicle->direction >> 3) + VehiclePitch(*vehicle)) %
                ScrambledEggsTurnFrames;
    return frame;
}

// Riders sit in pairs, one image a pair; the pairs go round no further than the car's seats, which
// keeps every frame inside the turn and every colour read inside the car.
void ScrambledEggsRidersPaint(const Entity& vehicle, uint32_t frame, int8_t offsetX, int8_t offsetY,
                              int16_t z) {
    const VehicleFields& car = VehicleOf(vehicle);
    // Capped twice, by the car's own seat count and by the room for seat colours, before the rider
    // count is capped by the result.
    const int seats = std::min<int>(car.seats & VehicleSeatsMask, VehicleSeatCount);
    const int riders = std::min<int>(car.ridersSeated, seats);
    for (int k = 0; k < riders; k += 2) {
        // Neighbouring pairs sit 24 frames apart and wrap at the end of the turn: from frame 200,
        // the pair at k = 2 takes (200 + 24) % 216 = 8.
        const uint32_t g = (frame + 12u * uint32_t(k)) % ScrambledEggsTurnFrames;
        // In a car with an odd number of seats the last pair has no second seat, so its second
        // colour is 0 and no seat past the end is read.
        const uint8_t secondary = k + 1 < seats ? VehicleSeatColour(vehicle, k + 1) : 0;
        PaintAddImageChained(ImageIdWithTwoRemaps(ScrambledEggsRiderImageFirst + g,
                                                  VehicleSeatColour(vehicle, k) & 0x7f, secondary),
                             offsetX, offsetY, z, 24, 24, 48);
    }
}

void ScrambledEggsStructurePaint(const TrackPaintInput& input, int8_t offsetX, int8_t offsetY) {
    Entity* vehicle = StructureInteractionBegin(input.ride);
    const uint32_t frame = ScrambledEggsFrame(vehicle, input.direction & 3);
    const int16_t z = int16_t(input.z + 7);
    PaintBoxOffset = {int16_t(offsetX + 16), int16_t(offsetY + 16), z};
    // The rotor's look repeats within a turn, so it needs only the remainder of the frame; the
    // riders get the full frame, since their images cover the whole turn.
    const ImageId rotor = (ScrambledEggsRotorImageFirst + frame % ScrambledEggsRotorFrames) |
                          StructureColours(input.ride, vehicle);
    const bool added = PaintAddImageBox(rotor, offsetX, offsetY, z, 24, 24, 48) != nullptr;
    if (added && vehicle != nullptr && StructureRidersShownCloseUp())
        ScrambledEggsRidersPaint(*vehicle, frame, offsetX, offsetY, z);
    StructureInteractionEnd();
}

// The house is drawn whole from three corners of the view, each with the box of the part it covers:
// the left corner, the front corner and the right corner.
struct HouseCorner {
    // The tile's position in the view, compared with what SquareBasePosition returns.
    SquarePosition at;
    // The box offset and lengths go to the paint calls as they are, measured from the corner tile
    // and not from the middle of the house.
    int16_t boxX, boxY, lengthX, lengthY;
};
// The first and last rows mirror each other with x and y swapped, so a change to one side's box
// needs the same change on the other.
constexpr HouseCorner HouseCorners[3] = {
    {{-1, 1}, 6, 0, 42, 24},
    {{1, 1}, -16, -16, 32, 32},
    {{1, -1}, 0, 6, 24, 42},
};

// The door opens through its frames while the show's vehicle counts them up; past the last it stays
// open rather than showing the next view's door.
uint32_t HauntedHouseDoorImage(uint8_t v, uint8_t frame) {
    // The frame must be at least 1, because 0 - 1 would wrap round to a huge step; the caller
    // draws no door at 0. Frame 1 is the first door image of view v.
    const uint32_t step = std::min<uint32_t>(frame, HauntedHouseDoorFrames) - 1;
    return HauntedHouseDoorImageFirst + HauntedHouseDoorFrames * v + step;
}

void HauntedHouseStructurePaint(const TrackPaintInput& input, const HouseCorner& corner) {
    Entity* vehicle = StructureInteractionBegin(input.ride);
    const uint8_t v = input.direction & 3;
    const uint8_t door = vehicle != nullptr ? VehiclePitch(*vehicle) : 0;
    // Moves the image back from the corner to the middle of the base, so that all three corners
    // draw the house in the same place: the corner at (-1, 1) uses the offset (32, -32).
    const int8_t offsetX = int8_t(-32 * corner.at.x), offsetY = int8_t(-32 * corner.at.y);
    const int16_t z = int16_t(input.z + 3);
    PaintBoxOffset = {corner.boxX, corner.boxY, z};
    const bool added = PaintAddImageBox(HauntedHouseImageFirst + v, offsetX, offsetY, z, corner.lengthX,
                                        corner.lengthY, 127) != nullptr;
    if (added && door > 0)
        PaintAddImageChained(HauntedHouseDoorImage(v, door), offsetX, offsetY, z, corner.lengthX,
                             corner.lengthY, 127);
    StructureInteractionEnd();
}

void ScrambledEggsPaint(const TrackPaintInput& input) {
    SquareRidePaint(input, SquareFloor, ScrambledEggsStructurePaint, 64);
}

// Lays the floor on each tile, then draws the house from those tiles whose position in the view is
// one of the three corners. The rest of the base shows floor alone.
void HauntedHousePaint(const TrackPaintInput& input) {
    SquareRidePaint(input, SquareFloor, nullptr, 128);
    if (input.sequence >= 9) return;
    const SquarePosition at = SquareBasePosition(input.sequence, input.direction);
    for (const HouseCorner& corner : HouseCorners)
        if (corner.at.x == at.x && corner.at.y == at.y) HauntedHouseStructurePaint(input, corner);
}

void MerryGoRoundPaint(const TrackPaintInput& input) {
    SquareRidePaint(input, SquareFloor, MerryGoRoundStructurePaint, 64);
}
void CinemaPaint(const TrackPaintInput& input) {
    SquareRidePaint(input, SquareFloor, CinemaStructurePaint, 128);
}
void GravitronPaint(const TrackPaintInput& input) {
    SquareRidePaint(input, SquareFloor, GravitronStructurePaint, 112);
}

// One painter serves all four view directions and reads the direction from its input. The piece
// tables below keep pointers to these tables, which must therefore live as long as the program.
constexpr DirectionPaintTable MerryGoRoundDirections = EachDirection(MerryGoRoundPaint);
constexpr DirectionPaintTable CinemaDirections = EachDirection(CinemaPaint);
constexpr DirectionPaintTable GravitronDirections = EachDirection(GravitronPaint);
constexpr DirectionPaintTable SpaceRingsDirections = EachDirection(SpaceRingsPaint);
constexpr auto MerryGoRoundPieces = OnePieceTable<PieceSquareBase>(&MerryGoRoundDirections);
constexpr auto CinemaPieces = OnePieceTable<PieceSquareBase>(&CinemaDirections);
constexpr auto GravitronPieces = OnePieceTable<PieceSquareBase>(&GravitronDirections);
constexpr auto SpaceRingsPieces = OnePieceTable<PieceSquareBase>(&SpaceRingsDirections);
constexpr DirectionPaintTable ScrambledEggsDirections = EachDirection(ScrambledEggsPaint);
constexpr DirectionPaintTable HauntedHouseDirections = EachDirection(HauntedHousePaint);
constexpr auto ScrambledEggsPieces = OnePieceTable<PieceSquareBase>(&ScrambledEggsDirections);
constexpr auto HauntedHousePieces = OnePieceTable<PieceSquareBase>(&HauntedHouseDirections);

} // namespace

// The count is one more than the piece number, 124 for piece 123, so that the square base is the
// last piece covered. These modules stand outside the unnamed namespace because RideTypePaintTable
// points to them.
constexpr TrackElementPaintTable MerryGoRoundModule{MerryGoRoundPieces.data(), PieceSquareBase + 1};
constexpr TrackElementPaintTable CinemaModule{CinemaPieces.data(), PieceSquareBase + 1};
constexpr TrackElementPaintTable GravitronModule{GravitronPieces.data(), PieceSquareBase + 1};
constexpr TrackElementPaintTable SpaceRingsModule{SpaceRingsPieces.data(), PieceSquareBase + 1};
constexpr TrackElementPaintTable ScrambledEggsModule{ScrambledEggsPieces.data(), PieceSquareBase + 1};
constexpr TrackElementPaintTable HauntedHouseModule{HauntedHousePieces.data(), PieceSquareBase + 1};
