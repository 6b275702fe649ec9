// The module of every ride type that has no painting module of its own yet: each piece's tiles come
// from the track piece shapes and are painted plainly through the shared steps: a track slab at the
// tile's height and slope in the ride's colours, supports, tunnels and segments, platforms on
// stations, booths for stalls, floors and a turning structure for flat rides. A ride type's own
// module replaces its entry in RideTypePaintTable when it arrives.
#include <algorithm>
#include <cstdlib>

#include "core/entity.h"
#include "core/map_element.h"
#include "gfx/image_table.h"
#include "paint/paint_run.h"
#include "paint/supports.h"
#include "ridepaint/ride_paint.h"
#include "rides/ride.h"
#include "rides/track_piece_shapes.h"
#include "rides/vehicle.h"

namespace {

// Gives every track piece a plain painter and every ride type a module. StandInPiecesMake maps
// piece numbers to painters, and RideTypePaintTableMake maps ride types to modules, with
// StandInModule wherever no other is set. Ordinary track goes from its piece shape through
// SlabStep to TrackPieceStepPaint, while bases, towers and mazes lay a floor with FloorPaint and
// then raise the support height themselves. StandInPaint reaches the plain painters directly,
// whatever module the ride's type has.
constexpr uint8_t PieceStationEnd = 1, PieceStationBegin = 2, PieceStationMiddle = 3;
constexpr uint8_t PieceTowerBase = 66, PieceTowerSection = 67, PieceMaze = 101;
constexpr uint8_t PieceStall = 118, PieceKiosk = 121, PieceSquareBase = 123;
constexpr uint8_t FlatBasePieces[] = {110, 111, 115, 116, 119, 122};
constexpr uint8_t StandInTunnelKind = 6;
// Shared by the square base and the other flat bases, so structures on both keep the same height
// clear.
constexpr uint8_t FlatRideHeight = 64;

// Decides between wooden and metal supports in SlabStep.
bool IsWoodenType(uint8_t rideType) {
    return rideType == RideTypeWoodenRollerCoaster || rideType == RideTypeWoodenCrazyRodentRollerCoaster;
}

// The slab of a tile that climbs `rise` world units towards the view's side `towards`.
uint32_t SlabImage(int rise, uint8_t direction) {
    // Level track looks the same from opposite ends, so two images are enough, picked by the
    // direction's low bit. Slopes need one set per side climbed towards, and a descent counts as a
    // climb towards the opposite side: rise -16 in direction 1 gives side 3 and step 1.
    if (rise == 0) return StandInTrackFirst + (direction & 1);
    const uint8_t towards = uint8_t(rise > 0 ? direction : direction ^ 2) & 3;
    const int height = std::abs(rise);
    // Rises are rounded up to the next of four slopes, and anything above 32 takes the steepest.
    const int step = height <= 8 ? 0 : height <= 16 ? 1 : height <= 32 ? 2 : 3;
    return StandInTrackFirst + 2 + towards * StandInRiseCount + uint32_t(step);
}

// How far the track climbs over the piece's tile: to the next tile's height, or the piece's end.
int TileRise(const TrackPieceShape& shape, uint8_t sequence) {
    // The sequence must lie inside the piece, which ShapeTile checks first. With tiles at heights
    // 0 and 16 and an end height of 48, the first tile climbs 16 and the second 32.
    const int next = sequence + 1 < shape.blockCount ? shape.blocks[sequence + 1].z : shape.endZ;
    return next - shape.blocks[sequence].z;
}

// Which way the track runs over the piece's tile, in the piece's own frame: towards the next tile,
// or out along the piece's end on its last tile.
uint8_t TileHeading(const TrackPieceShape& shape, uint8_t sequence) {
    if (sequence + 1 < shape.blockCount) {
        const TrackShapeBlock& here = shape.blocks[sequence];
        const TrackShapeBlock& next = shape.blocks[sequence + 1];
        for (uint8_t heading = 0; heading < 4; heading++)
            if (next.tileX - here.tileX == track_shape::DirectionStep[heading].x &&
                next.tileY - here.tileY == track_shape::DirectionStep[heading].y)
                return heading;
        // The next tile is not a direct neighbour on one of the four sides, as on a diagonal, so
        // the piece's own direction stands in.
        return 0;
    }
    // A piece that ends on the same tile has no side to leave by and keeps heading 0; otherwise
    // the low two bits name the side.
    return (shape.endDirection & TrackDirectionSameTile) ? 0 : uint8_t(shape.endDirection & 3);
}

TrackPieceStep SlabStep(const TrackPaintInput& input, int rise, uint8_t clearance, bool endTile,
                        uint8_t heading = 0) {
    // Fills in everything TrackPieceStepPaint needs for one tile. The image is turned by the view
    // and the heading together, but the box by the heading alone, because the view's turn is
    // applied later.
    const uint8_t type = input.ride.type;
    TrackPieceStep step{};
    step.image = SlabImage(rise, uint8_t((input.direction + heading) & 3));
    // Chained track uses a second set of slabs, one whole set further on.
    step.chainStep = StandInSlabCount;
    // The box lies along the tile's own heading; the step turns it again for odd view directions.
    const bool across = heading & 1;
    // The slab is 20 wide and centred on the tile, from 6 to 26, and runs the full 32 along its
    // heading.
    step.boxX = across ? 6 : 0;
    step.boxY = across ? 0 : 6;
    step.lengthX = across ? 20 : 32;
    step.lengthY = across ? 32 : 20;
    // The box grows with the slope but stops at 3 + 64 = 67, which keeps it well within uint8_t.
    step.height = uint8_t(3 + std::min(std::abs(rise), 64));
    if (type == RideTypeBoatHire) {
        step.supportKind = TrackSupportNone;
    } else if (IsWoodenType(type)) {
        step.supportKind = TrackSupportWooden;
        step.supportAlongTrack = true;
    } else {
        step.supportKind = TrackSupportMetal;
    }
    // Only the first and last tiles of a piece can meet a tunnel mouth, so tiles between them ask
    // for none.
    step.tunnelKind = endTile ? StandInTunnelKind : TunnelNone;
    step.segments = SupportSegmentsAll;
    // Low shapes still keep at least 32 units clear above the track.
    step.clearance = std::max<uint8_t>(clearance, 32);
    return step;
}

// Finds the piece's shape and also checks the sequence, so a caller that gets a pointer may index
// blocks with it. The track type is used as an index unchecked here and must be below
// TrackPieceCount, as StandInPaint makes sure.
const TrackPieceShape* ShapeTile(const TrackPaintInput& input) {
    const TrackPieceShape& shape = TrackPieceShapeTable.shapes[input.element.TrackType()];
    return input.sequence < shape.blockCount ? &shape : nullptr;
}

void StandInPiece(const TrackPaintInput& input) {
    const TrackPieceShape* shape = ShapeTile(input);
    if (shape == nullptr) return;
    // A piece of one tile is both first and last, so it counts as an end.
    const bool endTile = input.sequence == 0 || input.sequence + 1 == shape->blockCount;
    TrackPieceStepPaint(SlabStep(input, TileRise(*shape, input.sequence),
                                 shape->blocks[input.sequence].clearance, endTile,
                                 TileHeading(*shape, input.sequence)),
                        input);
}

void StandInStation(const TrackPaintInput& input) {
    if (input.sequence != 0) return;
    TrackPieceStep step = SlabStep(input, 0, 32, true);
    // The station slab has no chained form, so the step set by SlabStep is cleared.
    step.chainStep = 0;
    TrackPieceStepPaint(step, input);
    constexpr StationImages Platforms{StandInPlatformFirst + 4, StandInPlatformFirst + 8, 4, 5};
    // Platforms come after the slab, over the same tile.
    StationPlatformsPaint(input, Platforms);
}

// Stalls stand 45 high; the bathroom 61.
uint8_t StallHeight(uint8_t rideType) {
    return rideType == RideTypeBathroom ? 61 : 45;
}

void StandInStall(const TrackPaintInput& input) {
    if (input.sequence != 0) return;
    const uint8_t height = StallHeight(input.ride.type);
    // The booth images come in fours by height class: seen from direction 3, the bathroom takes
    // image 2 * 4 + 3 = 11 and any other stall 1 * 4 + 3 = 7.
    const int heightClass = height == 61 ? 2 : 1;
    StallPaint(input, StandInBoothFirst + uint32_t(heightClass * 4 + input.direction), height);
}

void StandInKiosk(const TrackPaintInput& input) {
    if (input.sequence != 0) return;
    // The direction is added to the first image unmasked, so it must already be 0 to 3.
    StallPaint(input, StandInKioskFirst + input.direction, 45);
}

// A plain structure turned by the ride's vehicle: 32 frames of its heading and pitch.
void StandInStructure(const TrackPaintInput& input, int8_t offsetX, int8_t offsetY) {
    Entity* vehicle = StructureInteractionBegin(input.ride);
    // Without a vehicle the structure rests at the first frame of the view's quarter, in the
    // ride's own first colours. A vehicle replaces both the frame and the colours.
    uint32_t frame = input.direction * 8;
    uint8_t body = input.ride.vehicleColours[0].body, trim = input.ride.vehicleColours[0].trim;
    if (vehicle != nullptr) {
        // Heading quarters and view rotation add up before the pitch: heading 16 and rotation 3
        // with pitch 5 give (2 + 3) * 8 + 5 = 45, which the mask below wraps to 13. The mask works
        // as a remainder only while the frame count is a power of two.
        frame = (((vehicle->direction & 31) >> 3) + CurrentRotation) * 8 + VehiclePitch(*vehicle);
        body = VehicleOf(*vehicle).colours[0];
        trim = VehicleOf(*vehicle).colours[1];
    }
    const int16_t z = int16_t(input.z + 3);
    PaintBoxOffset = {int16_t(offsetX + 16), int16_t(offsetY + 16), z};
    PaintAddImageBox(ImageIdWithTwoRemaps(StandInStructureFirst + (frame & (StandInStructureFrames - 1)),
                                          uint8_t(body & 0x7f), trim),
                     offsetX, offsetY, z, 24, 24, 47);
    StructureInteractionEnd();
}

// Picks the painter by ride type. Both named types have modules of their own in the table below,
// so these cases are reached through StandInPaint.
StructurePainter StructureOf(uint8_t rideType) {
    switch (rideType) {
    case RideType3DCinema:
        return CinemaStructurePaint;
    case RideTypeMerryGoRound:
        return MerryGoRoundStructurePaint;
    default:
        return StandInStructure;
    }
}

// Only the first six members are given; the rest keep their defaults.
constexpr FloorImages StandInFloor{StandInFloorFirst,     StandInFloorFirst + 1, StandInFloorFirst + 2,
                                   StandInFloorFirst + 3, StandInFloorFirst + 4, StandInFloorFirst + 5};

void StandInSquareRide(const TrackPaintInput& input) {
    SquareRidePaint(input, StandInFloor, StructureOf(input.ride.type), FlatRideHeight);
}

// Lays the supports beneath the floor, then the floor, then marks all segments blocked so that no
// supports pass through it. It leaves the general support height to its callers, which raise it by
// different amounts.
void FloorPaint(const TrackPaintInput& input) {
    WoodenSupportsPaint(input.direction & 1, input.z, 0, FloorSupportColourFlags);
    PaintBoxOffset = {0, 0, int16_t(input.z)};
    PaintAddImageBox(StandInFloor.centre | TrackImageColourFlags, 0, 0, int16_t(input.z), 32, 32, 1);
    SupportSegmentsSet(SupportSegmentsAll, SupportHeightBlocked, 0);
}

// The other flat-ride bases: a floor on each tile and the structure over the middle of the base,
// from every tile so that each strip of the view finds it.
void StandInFlatBase(const TrackPaintInput& input) {
    const TrackPieceShape* shape = ShapeTile(input);
    if (shape == nullptr) return;
    FloorPaint(input);
    // The bounds start from the piece's origin tile, so (0, 0) always counts as part of the base.
    int lowX = 0, highX = 0, lowY = 0, highY = 0;
    for (int i = 0; i < shape->blockCount; i++) {
        lowX = std::min<int>(lowX, shape->blocks[i].tileX);
        highX = std::max<int>(highX, shape->blocks[i].tileX);
        lowY = std::min<int>(lowY, shape->blocks[i].tileY);
        highY = std::max<int>(highY, shape->blocks[i].tileY);
    }
    const TrackShapeBlock& block = shape->blocks[input.sequence];
    // The middle of the base measured from this tile, in world units of 32 a tile: on a base with
    // tileX 0 to 3, tile 2 gets 3 * 16 - 64 = -16.
    const int centreX = (lowX + highX) * 16 - block.tileX * 32;
    const int centreY = (lowY + highY) * 16 - block.tileY * 32;
    // The offset is still in the piece's own frame and has to be turned to the view before
    // painting. The result is passed on as int8_t, which limits how large a base can be.
    const track_shape::TileStep turned = track_shape::Rotate(centreX, centreY, input.direction);
    StructureOf(input.ride.type)(input, turned.x, turned.y);
    GeneralSupportHeightRaise(uint16_t(input.z + FlatRideHeight), SupportSlopeFlatTop);
}

// Paints the floor on each of the base's tiles and keeps 32 units clear above it; the tower's
// sections are separate pieces.
void StandInTowerBase(const TrackPaintInput& input) {
    const TrackPieceShape* shape = ShapeTile(input);
    if (shape == nullptr) return;
    FloorPaint(input);
    GeneralSupportHeightRaise(uint16_t(input.z + 32), SupportSlopeFlatTop);
}

void StandInTowerSection(const TrackPaintInput& input) {
    // Only the first two tiles of a section have anything to paint.
    if (input.sequence >= 2) return;
    TowerSectionPaint(input, StandInTowerFirst, StandInTowerFirst + 1);
}

// A maze is one tile here, shown as bare floor with no walls.
void StandInMaze(const TrackPaintInput& input) {
    if (input.sequence != 0) return;
    FloorPaint(input);
    GeneralSupportHeightRaise(uint16_t(input.z + 32), SupportSlopeFlatTop);
}

// StandInPieces keeps pointers to these tables, so they have to be static and not local to the
// function that fills it.
constexpr DirectionPaintTable PieceDirections = EachDirection(StandInPiece);
constexpr DirectionPaintTable StationDirections = EachDirection(StandInStation);
constexpr DirectionPaintTable StallDirections = EachDirection(StandInStall);
constexpr DirectionPaintTable KioskDirections = EachDirection(StandInKiosk);
constexpr DirectionPaintTable SquareDirections = EachDirection(StandInSquareRide);
constexpr DirectionPaintTable FlatBaseDirections = EachDirection(StandInFlatBase);
constexpr DirectionPaintTable TowerBaseDirections = EachDirection(StandInTowerBase);
constexpr DirectionPaintTable TowerSectionDirections = EachDirection(StandInTowerSection);
constexpr DirectionPaintTable MazeDirections = EachDirection(StandInMaze);

constexpr std::array<const DirectionPaintTable*, TrackPieceCount> StandInPiecesMake() {
    std::array<const DirectionPaintTable*, TrackPieceCount> pieces{};
    // Filling first means that no entry is null, so StandInPaint can follow the pointer without a
    // test. The special pieces must be set after this or the fill would undo them.
    pieces.fill(&PieceDirections);
    pieces[PieceStationEnd] = pieces[PieceStationBegin] = pieces[PieceStationMiddle] = &StationDirections;
    pieces[PieceStall] = &StallDirections;
    pieces[PieceKiosk] = &KioskDirections;
    pieces[PieceSquareBase] = &SquareDirections;
    for (uint8_t piece : FlatBasePieces)
        pieces[piece] = &FlatBaseDirections;
    pieces[PieceTowerBase] = &TowerBaseDirections;
    pieces[PieceTowerSection] = &TowerSectionDirections;
    pieces[PieceMaze] = &MazeDirections;
    return pieces;
}
constexpr auto StandInPieces = StandInPiecesMake();
constexpr TrackElementPaintTable StandInModule{StandInPieces.data(), TrackPieceCount};

constexpr std::array<const TrackElementPaintTable*, RideTypeCount> RideTypePaintTableMake() {
    std::array<const TrackElementPaintTable*, RideTypeCount> table{};
    // The default goes in before anything else, so a type not named below still has a module;
    // assignments made before this line would be lost.
    table.fill(&StandInModule);
    table[RideTypeWoodenRollerCoaster] = &WoodenRollerCoasterModule;
    // The flat rides and stalls.
    table[RideTypeHedgeMaze] = &HedgeMazeModule;
    table[RideTypeSpiralSlide] = &SpiralSlideModule;
    table[RideTypeBumperCars] = &BumperCarsModule;
    table[RideTypeSwingingShip] = &SwingingShipModule;
    table[RideTypeSwingingInverterShip] = &InverterShipModule;
    for (uint8_t stall :
         {RideTypeIceCreamStall, RideTypeFriesStall, RideTypeDrinkStall, RideTypeCottonCandyStall,
          RideTypeBurgerBar, RideTypeBalloonStall, RideTypeBathroom, RideTypeSouvenirStall})
        table[stall] = &StallModule;
    // The kiosk is set apart from the stalls because it is built from another piece, number 121
    // and not 118.
    table[RideTypeInformationKiosk] = &KioskModule;
    table[RideTypeMerryGoRound] = &MerryGoRoundModule;
    table[RideTypeFerrisWheel] = &FerrisWheelModule;
    table[RideTypeMotionSimulator] = &MotionSimulatorModule;
    table[RideType3DCinema] = &CinemaModule;
    table[RideTypeGravitron] = &GravitronModule;
    table[RideTypeSpaceRings] = &SpaceRingsModule;
    table[RideTypeWoodenCrazyRodentRollerCoaster] = &WoodenCrazyRodentRollerCoasterModule;
    table[RideTypeSingleRailRollerCoaster] = &SingleRailRollerCoasterModule;
    table[RideTypeCarRide] = &CarRideModule;
    table[RideTypeBobsledRollerCoaster] = &BobsledRollerCoasterModule;
    table[RideTypeSteelRollerCoaster] = &SteelRollerCoasterModule;
    table[RideTypeWaterSlide] = &WaterSlideModule;
    table[RideTypeMineTrainRollerCoaster] = &MineTrainRollerCoasterModule;
    // Both tower rides share one module.
    table[RideTypeWhoaBelly] = table[RideTypeObservationTower] = &TowerRideModule;
    table[RideTypeChairlift] = &ChairliftModule;
    table[RideTypeGoKarts] = &GoKartsModule;
    table[RideTypeVerticalRollerCoaster] = &VerticalRollerCoasterModule;
    table[RideTypeSteelMiniRollerCoaster] = &SteelMiniRollerCoasterModule;
    table[RideTypeSuspendedSingleRailRollerCoaster] = &SuspendedSingleRailRollerCoasterModule;
    table[RideTypeMiniatureRailroad] = &MiniatureRailroadModule;
    table[RideTypeMonorail] = &MonorailModule;
    table[RideTypeBoatHire] = &BoatHireModule;
    table[RideTypeScrambledEggs] = &ScrambledEggsModule;
    table[RideTypeHauntedHouse] = &HauntedHouseModule;
    // These stalls need no module of their own, since StallModule finds its images by ride type.
    table[RideTypePizzaStall] = table[RideTypePopcornStall] = &StallModule;
    table[RideTypeLogFlume] = &LogFlumeModule;
    table[RideTypeRiverRapids] = &RiverRapidsModule;
    table[RideTypeSteelCorkscrewRollerCoaster] = &SteelCorkscrewRollerCoasterModule;
    table[RideTypeStandUpRollerCoaster] = &StandUpRollerCoasterModule;
    table[RideTypeSuspendedRollerCoaster] = &SuspendedRollerCoasterModule;
    table[RideTypeInvertedRollerCoaster] = &InvertedRollerCoasterModule;
    table[RideTypeReverseWhoaBellyRollerCoaster] = &ReverseWhoaBellyRollerCoasterModule;
    return table;
}

} // namespace

// Paints any ride's piece plainly, without looking at RideTypePaintTable. Piece numbers past the
// table paint nothing, and the direction is masked to pick one of four painters.
void StandInPaint(const TrackPaintInput& input) {
    const uint8_t piece = input.element.TrackType();
    if (piece >= TrackPieceCount) return;
    (*StandInPieces[piece])[input.direction & 3](input);
}

// Built at compile time, so it is ready before any code runs and needs no set-up call.
constexpr std::array<const TrackElementPaintTable*, RideTypeCount> RideTypePaintTable =
    RideTypePaintTableMake();
