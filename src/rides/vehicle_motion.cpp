#include "rides/vehicle_motion.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "core/effects.h"
#include "core/game_state_image.h"
#include "core/map.h"
#include "core/random.h"
#include "rides/breakdowns.h"
#include "rides/ride.h"
#include "rides/ride_type.h"
#include "rides/track.h"
#include "rides/track_pieces.h"
#include "rides/vehicle.h"
#include "rides/vehicle_paths.h"
#include "rides/vehicle_physics_tables.h"
#include "rides/vehicle_types.h"
#include "ui/viewport.h"

namespace {

// Pieces that act on the cars riding them.
constexpr uint8_t PieceSmallTurnLeft = 0x32;
constexpr uint8_t PieceSmallTurnRight = 0x33;
constexpr uint8_t PieceForceCheckFirst = 0x44; // the tower and vertical pieces skip the force check
constexpr uint8_t PieceForceCheckLast = 0x56;

// One step's distance is (velocity >> 10) x 42.
constexpr int32_t DistancePerSpeedUnit = 42;
// A car never walks more records in one step than this, whatever speed a file gives it.
constexpr int RecordStepsMost = 512;

constexpr int32_t BumpCrashSpeed = 0xe0000;
constexpr int32_t CreepSpeed = 0x10000;
constexpr int32_t NegativeForceLimit = -70;
constexpr int32_t NegativeForceLimitClimbing = -35;
constexpr uint8_t PitchSteepDown = 8;

constexpr int HoldingBrakeStart = 8;
constexpr uint8_t HoldingBrakeSteps = 90;
constexpr int8_t HoldingBrakeRelease = -70;
constexpr int32_t BrakeFactor = -16;

// Where the front car stops on the station's end piece, by the kind of car.
constexpr int StationStopProgress = 17;
constexpr int StationStopProgressSetSpeed = 6;
constexpr int StationStopProgressBumper = 20;
constexpr int StationStopProgressBumperRightLane = 18;

constexpr int WaterSplashFirst = 48;
constexpr int WaterSplashLast = 128;

// Lane changes of racing cars: a random 16-bit value at most this moves the car over.
constexpr uint32_t LaneChangeChance = 0xa3d;
constexpr uint32_t LaneChangeChanceBumped = 0x8000;

constexpr uint16_t SteamFlags = VehicleTypeFlagFrameImage | VehicleTypeFlagFrameRiders;
constexpr int32_t SteamPuffHeight = 24;

constexpr int32_t Clamp32(int64_t value) {
    return int32_t(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

uint8_t BreakdownReasonThisStep(const RideRecord* ride) {
    return ride == nullptr ? BreakdownNone : RideBreakdownReasonNow(*ride);
}

bool BrakesWork(const RideRecord* ride) {
    return BreakdownReasonThisStep(ride) != BreakdownBrakesFailure ||
           ride->mechanicStatus == MechanicStatusHasFixedStationBrakes;
}

int32_t PitchGravity(uint8_t pitch) {
    return pitch < VehiclePitchImageCount ? VehiclePitchGravityTable[pitch] : 0;
}

// The cars of a train, first to last; a chain from a file ends at anything that is no vehicle of
// the ride and is never longer than the longest train.
struct TrainCars {
    Entity* cars[TrainCarsMost];
    int count;
};

// The car behind `car` in a train of the ride that has `counted` cars so far, or null at its end.
Entity* TrainCarAfter(const Entity& car, uint8_t ride, int counted) {
    if (counted >= TrainCarsMost) return nullptr;
    Entity* next = VehicleGet(VehicleOf(car).nextCar);
    return next != nullptr && VehicleOf(*next).ride == ride ? next : nullptr;
}

TrainCars TrainCarsOf(Entity& firstCar) {
    // Only the cars counted are read; clearing the rest cost every train a block store each step.
    TrainCars train;
    train.count = 0;
    const uint8_t ride = VehicleOf(firstCar).ride;
    for (Entity* car = &firstCar; car != nullptr; car = TrainCarAfter(*car, ride, train.count))
        train.cars[train.count++] = car;
    return train;
}

bool TrainHas(const TrainCars& train, const Entity* car) {
    return std::find(train.cars, train.cars + train.count, car) != train.cars + train.count;
}

// The first car of the train a car belongs to, found through the cars ahead.
Entity* TrainHeadOf(Entity& car) {
    Entity* at = &car;
    for (int cars = 0; at != nullptr && cars < TrainCarsMost; cars++) {
        if (at->kind == VehicleKindHead) return at;
        at = VehicleGet(VehicleOf(*at).carAhead);
    }
    return nullptr;
}

// Everything one call of the motion works with.
struct VehicleMotionScratch {
    Entity* firstCar;
    RideRecord* ride;
    uint8_t breakdownReason;
    int32_t heightOffset; // of the ride type's cars above their records
    bool forward;         // chosen by the speed at the start of the step, whatever a bump makes of it
    int32_t velocity;
    int32_t distance;
    uint16_t flags;
    uint8_t station;
    int64_t accelerationSum;
    int64_t massSum;
    int carCount;
    bool allLevel;
    bool levelBoosts; // the ride's level track boosts its cars like a booster
};

// A car's place along the track: its piece and the record of the piece's list it stands on.
struct TrackPlace {
    TrackPieceOrigin origin;
    uint8_t pathKind;
    VehiclePath path;
    int32_t record;
};

struct WorldPoint {
    int32_t x;
    int32_t y;
    int32_t z;
};

WorldPoint PlacePoint(const TrackPlace& place, int32_t record) {
    const VehiclePositionRecord& at = place.path.records[record];
    return {place.origin.x + at.x, place.origin.y + at.y, place.origin.z + at.z};
}

int32_t StepCost(WorldPoint from, WorldPoint to) {
    const int axes = (from.x != to.x) | (from.y != to.y) << 1 | (from.z != to.z) << 2;
    return VehicleStepCostTable[axes];
}

bool PlaceOfCar(const VehicleFields& car, TrackPlace& place) {
    // The piece is the byte above the direction's two bits; what lies above it is not read.
    const uint32_t list = car.trackTypeAndDirection & 0x3ff;
    if (list >= uint32_t(VehiclePathListCount) || car.trackPathKind >= VehiclePathKindCount) return false;
    place = {{car.trackX, car.trackY, car.trackZ, uint8_t(list >> 2), uint8_t(list & 3)},
             car.trackPathKind,
             VehiclePathOfList(car.trackPathKind, list),
             car.trackProgress};
    if (place.path.count == 0) return false;
    place.record = std::min<int32_t>(place.record, place.path.count - 1);
    return true;
}

// The track record of the piece a car rides: its first block, on the piece's first tile.
MapElement* PieceElementOf(const TrackPieceOrigin& origin, uint8_t ride) {
    const TrackBlockRecord& first = RideTrackBlockTables[origin.piece][0];
    const TrackOffset offset = TrackOffsetRotate(first.x, first.y, origin.direction);
    const int32_t z = origin.z + first.z;
    if (z < 0 || z % HeightUnitWorldZ != 0 || z / HeightUnitWorldZ > 0xff) return nullptr;
    return TrackBlockFind(origin.x + offset.x, origin.y + offset.y, uint8_t(z / HeightUnitWorldZ),
                          origin.piece, origin.direction, 0, ride);
}

struct TileAndHeight {
    uint16_t tile;
    uint8_t height;
};

TileAndHeight PieceTileOf(const TrackPieceOrigin& origin) {
    const TrackBlockRecord& first = RideTrackBlockTables[origin.piece][0];
    const TrackOffset offset = TrackOffsetRotate(first.x, first.y, origin.direction);
    const int32_t x = (origin.x + offset.x) / TileSize;
    const int32_t y = (origin.y + offset.y) / TileSize;
    return {uint16_t((x & 0xff) | (y & 0xff) << 8), uint8_t((origin.z + first.z) / HeightUnitWorldZ)};
}

// The chairlift's returning lines run against the track's order.
bool PathRunsBackward(uint8_t pathKind) {
    return pathKind == VehiclePathCableBack || pathKind == VehiclePathEndWheel;
}

bool PathIsChairlift(uint8_t pathKind) {
    return pathKind >= VehiclePathCableOut && pathKind <= VehiclePathStartWheel;
}

// The path kind a car keeps as it leaves a piece: round a wheel it carries on along the other cable,
// across a lane change it carries on in the new lane.
uint8_t PathKindBeyond(uint8_t pathKind) {
    switch (pathKind) {
    case VehiclePathEndWheel:
        return VehiclePathCableBack;
    case VehiclePathStartWheel:
        return VehiclePathCableOut;
    case VehiclePathLaneToRight:
        return VehiclePathLaneRight;
    case VehiclePathLaneToLeft:
        return VehiclePathLaneLeft;
    default:
        return pathKind;
    }
}

// The piece beyond a car's piece in the way it moves.
struct PieceBeyond {
    MapElement* element; // null: no piece the car may enter
    bool openEnd;        // nothing at all joins there
    TrackPieceOrigin origin;
};

PieceBeyond PieceBeyondFind(const TrackPlace& place, uint8_t ride, bool forward) {
    PieceBeyond beyond{nullptr, false, {}};
    MapElement* element = PieceElementOf(place.origin, ride);
    if (element == nullptr) return beyond;
    const TrackBlockRecord& first = RideTrackBlockTables[place.origin.piece][0];
    const TrackOffset offset = TrackOffsetRotate(first.x, first.y, place.origin.direction);
    const int32_t tileX = place.origin.x + offset.x;
    const int32_t tileY = place.origin.y + offset.y;
    const bool alongTrack = forward != PathRunsBackward(place.pathKind);
    const TrackWalkResult walk =
        alongTrack ? TrackNextPiece(tileX, tileY, *element) : TrackPreviousPiece(tileX, tileY, *element);
    if (walk.element == nullptr) {
        beyond.openEnd = walk.direction != TrackWalkInvalid;
        return beyond;
    }
    const uint8_t nextPiece = walk.element->TrackType();
    if (!TrackPieceValid(nextPiece)) return beyond;
    // Pieces meet only where the slope and bank of their ends agree.
    const TrackElementDefinition& from = TrackElementDefinitionTable[place.origin.piece];
    const TrackElementDefinition& to = TrackElementDefinitionTable[nextPiece];
    const bool joined = alongTrack ? from.endSlope == to.startSlope && from.endBank == to.startBank
                                   : from.startSlope == to.endSlope && from.startBank == to.endBank;
    if (!joined) return beyond;
    beyond.element = walk.element;
    beyond.origin = {walk.x, walk.y, walk.z, nextPiece, uint8_t(walk.direction & 3)};
    return beyond;
}

bool LaneChangeAllowed(uint8_t piece, const RideRecord* ride) {
    if (piece == TrackPieceFlat) return true;
    const bool station = piece >= TrackPieceStationEnd && piece <= TrackPieceStationMiddle;
    return station && ride != nullptr && (ride->lifecycleFlags & RideLifecycleRaceInProgress);
}

// The path kind a car takes on the piece it enters: chairs go round a wheel at either end.
uint8_t PathKindOnEntering(uint8_t pathKind, const TrackPieceOrigin& origin, const RideRecord* ride) {
    if (!PathIsChairlift(pathKind) || ride == nullptr) return pathKind;
    const TileAndHeight at = PieceTileOf(origin);
    if (at.tile == ride->chairliftBullwheelTile[1] && at.height == ride->chairliftBullwheelHeight[1])
        return VehiclePathEndWheel;
    if (at.tile == ride->chairliftBullwheelTile[0] && at.height == ride->chairliftBullwheelHeight[0])
        return VehiclePathStartWheel;
    return pathKind;
}

// Racing cars now and then move over to the other lane as they enter a level piece; a car that
// bumped into another is the more likely to.
void LaneChangeMaybe(VehicleFields& car, TrackPlace& place, const RideRecord* ride) {
    if (!(VehicleTypeInfo[car.vehicleType].flags & VehicleTypeFlagBumper)) return;
    if (place.pathKind != VehiclePathLaneLeft && place.pathKind != VehiclePathLaneRight) return;
    if (!LaneChangeAllowed(place.origin.piece, ride)) return;
    const uint32_t chance = (car.trainFlags & VehicleFlagBumped) ? LaneChangeChanceBumped : LaneChangeChance;
    car.trainFlags &= uint16_t(~VehicleFlagBumped);
    if ((RandomNext() & 0xffff) > chance) return;
    const uint8_t changing = uint8_t(place.pathKind + 2);
    const VehiclePath path = VehiclePathGet(changing, place.origin.piece, place.origin.direction);
    if (path.count == 0) return;
    place.pathKind = changing;
    place.path = path;
    place.record = 0;
}

// What the car takes on as it enters a piece: the chain, the brake or booster speed, the photo.
void PieceEnter(VehicleMotionScratch& scratch, VehicleFields& car, bool lastCar, bool forward,
                MapElement& element, const TrackPlace& place) {
    const bool wasOnChain = car.trainFlags & VehicleFlagOnLiftHill;
    if (element.TrackHasChainLift())
        car.trainFlags |= VehicleFlagOnLiftHill;
    else
        car.trainFlags &= uint16_t(~VehicleFlagOnLiftHill);
    if (wasOnChain && !element.TrackHasChainLift() && lastCar && !forward)
        scratch.flags |= VehicleMotionLiftLeftBackward;
    car.trackTypeAndDirection = uint16_t(place.origin.piece << 2 | place.origin.direction);
    car.trackX = int16_t(place.origin.x);
    car.trackY = int16_t(place.origin.y);
    car.trackZ = int16_t(place.origin.z);
    car.trackPathKind = place.pathKind;
    car.pieceSpeed = uint8_t(element.TrackPieceData() * 2);
    if (place.origin.piece == TrackPieceOnRidePhoto) {
        element.SetTrackPieceData(3);
        MapPositionInvalidate(place.origin.x, place.origin.y);
    }
}

// The record a car would step to next: the next of its list, or the first of the piece beyond.
// `stopped` when the track does not go on, `openEnd` when nothing at all joins there.
struct RecordStep {
    TrackPlace place;
    MapElement* entered; // the piece entered, or null when the step stays on the piece
    bool stopped;
    bool openEnd;
};

RecordStep RecordStepFind(const VehicleFields& car, const TrackPlace& place, bool forward,
                          const RideRecord* ride) {
    RecordStep step{place, nullptr, false, false};
    if (forward && place.record + 1 < place.path.count) {
        step.place.record++;
        return step;
    }
    if (!forward && place.record > 0) {
        step.place.record--;
        return step;
    }
    const PieceBeyond beyond = PieceBeyondFind(place, car.ride, forward);
    if (beyond.element == nullptr) {
        step.stopped = true;
        step.openEnd = beyond.openEnd;
        return step;
    }
    TrackPlace next{beyond.origin, PathKindBeyond(place.pathKind), {}, 0};
    next.pathKind = PathKindOnEntering(next.pathKind, next.origin, ride);
    next.path = VehiclePathGet(next.pathKind, next.origin.piece, next.origin.direction);
    if (next.path.count == 0) {
        step.stopped = true;
        return step;
    }
    next.record = forward ? 0 : next.path.count - 1;
    step.place = next;
    step.entered = beyond.element;
    return step;
}

// A bump into another train: the car stops short, the trains share their speeds.
void BumpApply(VehicleMotionScratch& scratch, Entity& other, bool forward, uint16_t carFlags) {
    VehicleFields& first = VehicleOf(*scratch.firstCar);
    first.trainFlags |= VehicleFlagBumped;
    scratch.flags |= forward ? VehicleMotionBumpedForward : VehicleMotionBumpedBackward;
    Entity* otherHead = TrainHeadOf(other);
    const int32_t otherVelocity = otherHead != nullptr ? VehicleOf(*otherHead).velocity : 0;
    const int64_t relative = int64_t{scratch.velocity} - otherVelocity;
    if (!(carFlags & VehicleTypeFlagNoBumpCrash) && (relative > BumpCrashSpeed || relative < -BumpCrashSpeed))
        scratch.flags |= VehicleMotionCrash;
    if (carFlags & VehicleTypeFlagBumper) {
        scratch.velocity -= scratch.velocity / 4;
        return;
    }
    if (otherHead != nullptr) VehicleOf(*otherHead).velocity = scratch.velocity >> 1;
    scratch.velocity = otherVelocity >> 1;
}

// The records a car walked in one step: their gravity summed, how many, and the remainder left.
struct CarWalked {
    int64_t gravity;
    int64_t records;
    int64_t remainder;
};

// Walks one car from its place as far as the remainder pays, step by step. Kept out of line: in a
// step most cars walk no record at all, and the walk's many live values would burden each of them.
[[gnu::noinline]] CarWalked CarWalkRecords(VehicleMotionScratch& scratch, Entity& entity, bool leading,
                                           bool lastCar, TrackPlace& place, int64_t remainder) {
    VehicleFields& car = VehicleOf(entity);
    const bool forward = scratch.forward;
    const uint16_t carFlags = VehicleTypeInfo[car.vehicleType].flags;
    // The sums live in locals until the end: kept in the result, every store through `place` and
    // `scratch` made the compiler write them back to memory at each record.
    int64_t gravity = 0;
    int64_t records = 0;
    int64_t left = remainder;
    int steps = 0;
    for (; steps < RecordStepsMost; steps++) {
        const RecordStep step = RecordStepFind(car, place, forward, scratch.ride);
        if (step.stopped) {
            // The car waits at the end of the track; the cars behind it move no further than it did.
            scratch.flags |= VehicleMotionTrackEnd;
            if (step.openEnd && !(carFlags & VehicleTypeFlagNoBumpCrash) &&
                (scratch.velocity > BumpCrashSpeed || scratch.velocity < -BumpCrashSpeed))
                scratch.flags |= VehicleMotionCrash;
            scratch.distance = Clamp32(scratch.distance - left);
            left = 0;
            scratch.velocity = 0;
            break;
        }
        const WorldPoint from = PlacePoint(place, place.record);
        const WorldPoint to = PlacePoint(step.place, step.place.record);
        const int32_t cost = forward ? StepCost(from, to) : StepCost(to, from);
        if (forward ? left < cost : -left < cost) break;
        if (leading) {
            Entity* other = VehicleCollisionCheck(entity, forward, to.x, to.y, to.z + scratch.heightOffset);
            if (other != nullptr) {
                const int64_t setBack = forward ? left + 1 : left - 1;
                scratch.distance = Clamp32(scratch.distance - setBack);
                left -= setBack;
                BumpApply(scratch, *other, forward, carFlags);
                break;
            }
        }
        left += forward ? -cost : cost;
        place = step.place;
        if (step.entered != nullptr) {
            if (forward) LaneChangeMaybe(car, place, scratch.ride);
            PieceEnter(scratch, car, lastCar, forward, *step.entered, place);
        }
        gravity += PitchGravity(place.path.records[place.record].pitch);
        records++;
    }
    // A file's speed beyond what the walk may pay for is dropped at the car's record.
    if (steps == RecordStepsMost) left = 0;
    return {gravity, records, left};
}

// Whether a car with this remainder walks at all: not until it pays for the dearest step.
bool CarWalks(const VehicleMotionScratch& scratch, int64_t remainder) {
    return scratch.forward ? remainder >= VehicleStepCostLargest : remainder <= -VehicleStepCostLargest;
}

// A car that walks no record keeps the remainder and stands where it stood. Returns the gravity of
// its pitch.
int32_t CarStand(Entity& entity, int32_t record, int64_t remainder) {
    VehicleFields& car = VehicleOf(entity);
    car.remainder = int32_t(std::clamp<int64_t>(remainder, -VehicleStepCostLargest, VehicleStepCostLargest));
    car.trackProgress = uint16_t(record);
    return PitchGravity(VehiclePitch(entity));
}

// Walks one car through the records its remainder pays for. Returns the average gravity of the
// records it stood on.
int32_t CarWalk(VehicleMotionScratch& scratch, Entity& entity, bool leading, bool lastCar,
                TrackPlace& place) {
    VehicleFields& car = VehicleOf(entity);
    const int64_t remainder = int64_t{car.remainder} + scratch.distance;
    if (!CarWalks(scratch, remainder)) return CarStand(entity, place.record, remainder);
    const int64_t standing = PitchGravity(VehiclePitch(entity));
    // The walk works on a copy, so that the place of a car that stands stays in registers.
    TrackPlace walking = place;
    const CarWalked walked = CarWalkRecords(scratch, entity, leading, lastCar, walking, remainder);
    place = walking;
    car.remainder =
        int32_t(std::clamp<int64_t>(walked.remainder, -VehicleStepCostLargest, VehicleStepCostLargest));
    car.trackProgress = uint16_t(place.record);
    return int32_t((standing + walked.gravity) / (walked.records + 1));
}

// Whether every coordinate of a point lies within -0x7fff..0x7fff, an entity's range.
bool WithinEntityRange(const WorldPoint& at) {
    const auto within = [](int32_t value) { return uint32_t(value + 0x7fff) <= 0xfffe; };
    return within(at.x) && within(at.y) && within(at.z);
}

// Whether the car's entity stands at the point (one within an entity's range) with the image
// direction, pitch and bank of the record.
bool CarShownAt(Entity& entity, const WorldPoint& at, const VehiclePositionRecord& record) {
    return entity.x == at.x && entity.y == at.y && entity.z == at.z && entity.direction == record.direction &&
           VehiclePitch(entity) == record.pitch && VehicleBank(entity) == record.bank;
}

// The car's entity takes the place, image direction, pitch and bank of its record.
void CarShow(const VehicleMotionScratch& scratch, Entity& entity, const TrackPlace& place) {
    const VehiclePositionRecord& record = place.path.records[place.record];
    WorldPoint at = PlacePoint(place, place.record);
    at.z += scratch.heightOffset;
    // Only a place from a file lies beyond an entity's range: one test spares every other car three clamps.
    if (!WithinEntityRange(at))
        at = {std::clamp(at.x, -0x7fff, 0x7fff), std::clamp(at.y, -0x7fff, 0x7fff),
              std::clamp(at.z, -0x7fff, 0x7fff)};
    if (CarShownAt(entity, at, record)) return;
    EntityInvalidate(entity);
    entity.direction = record.direction;
    VehiclePitch(entity) = record.pitch;
    VehicleBank(entity) = record.bank;
    EntityMove(entity, int16_t(at.x), int16_t(at.y), int16_t(at.z));
    EntityInvalidate(entity);
}

// The station whose platform ends at the piece, or RideStationCount.
uint8_t StationOfPiece(const RideRecord& ride, const TrackPieceOrigin& origin) {
    const TileAndHeight at = PieceTileOf(origin);
    for (uint8_t station = 0; station < RideStationCount; station++)
        if (ride.stationStart[station] == at.tile && ride.stationHeight[station] == at.height) return station;
    return RideStationCount;
}

int StationStopProgressOf(uint16_t carFlags, uint8_t pathKind) {
    if (carFlags & VehicleTypeFlagSetSpeed) return StationStopProgressSetSpeed;
    if (carFlags & VehicleTypeFlagBumper)
        return pathKind == VehiclePathLaneRight ? StationStopProgressBumperRightLane
                                                : StationStopProgressBumper;
    return StationStopProgress;
}

// The pieces that speed or slow the cars on them, so that a car on any other passes with one test.
enum PieceAction : uint8_t {
    PieceActionNone,
    PieceActionBrakes,
    PieceActionBoosts,
    PieceActionLevel, // boosts the cars of the rides whose level track is powered
    PieceActionHoldingBrake,
};
constexpr auto PieceActions = [] {
    std::array<uint8_t, TrackPieceCount> actions{};
    actions[TrackPieceBrakes] = PieceActionBrakes;
    actions[TrackPieceBooster] = PieceActionBoosts;
    actions[TrackPieceFlat] = PieceActionLevel;
    actions[VehiclePathHoldingBrakePiece] = PieceActionHoldingBrake;
    return actions;
}();

// What a brake, a booster or a holding brake does to a car on it; returns the car's acceleration.
[[gnu::noinline]] int64_t PieceSpeedAct(VehicleMotionScratch& scratch, Entity& entity, uint8_t action,
                                        const TrackPlace& place, int64_t acceleration) {
    const int64_t velocity = scratch.velocity;
    const int64_t pieceSpeed = int64_t{VehicleOf(entity).pieceSpeed} << 16;
    switch (action) {
    case PieceActionBrakes:
        if (pieceSpeed < velocity && BrakesWork(scratch.ride)) acceleration = BrakeFactor * velocity;
        break;
    case PieceActionLevel:
        if (!scratch.levelBoosts) break;
        [[fallthrough]];
    case PieceActionBoosts:
        if (pieceSpeed > velocity && scratch.ride != nullptr && RideTypeValid(scratch.ride->type))
            acceleration = int64_t{RideTypeInfo[scratch.ride->type].poweredAcceleration} << 16;
        break;
    case PieceActionHoldingBrake: {
        VehicleFields& first = VehicleOf(*scratch.firstCar);
        if (&entity == scratch.firstCar && !(first.trainFlags & VehicleFlagHoldingBrake) &&
            place.record >= HoldingBrakeStart) {
            acceleration = BrakeFactor * velocity;
            if (place.record >= VehiclePathHoldingBrakeHold) {
                first.trainFlags |= VehicleFlagHoldingBrake;
                first.holdingBrakeCountdown = HoldingBrakeSteps;
            }
        }
        break;
    }
    default:
        break;
    }
    return acceleration;
}

// The front car on a station's end piece: whether it has reached the platform's stopping point.
// Out of line: a train meets it once a lap.
[[gnu::noinline]] void StationStopCheck(VehicleMotionScratch& scratch, const VehicleFields& car,
                                        const TrackPlace& place) {
    const int stop = StationStopProgressOf(VehicleTypeInfo[car.vehicleType].flags, place.pathKind);
    const bool reached = scratch.forward ? place.record > stop : place.record <= VehiclePathStationStopLatest;
    const uint8_t station = StationOfPiece(*scratch.ride, place.origin);
    if (reached && station < RideStationCount) {
        scratch.flags |= VehicleMotionStationStop;
        scratch.station = station;
    }
}

// What the piece under a car does to it this step; returns the car's acceleration.
int64_t PieceAct(VehicleMotionScratch& scratch, Entity& entity, bool frontCar, const TrackPlace& place,
                 int64_t acceleration) {
    VehicleFields& car = VehicleOf(entity);
    const uint8_t piece = place.origin.piece;
    // Most cars stand on pieces that do nothing: one test passes them by.
    const uint8_t action = PieceActions[piece];
    if (action != PieceActionNone) acceleration = PieceSpeedAct(scratch, entity, action, place, acceleration);
    if (TrackPieceProperties[piece][0] & TrackPropertyStation) {
        scratch.flags |= VehicleMotionOnStation;
        if (frontCar && piece == TrackPieceStationEnd && scratch.ride != nullptr)
            StationStopCheck(scratch, car, place);
    }
    if (car.trainFlags & VehicleFlagOnLiftHill) scratch.flags |= VehicleMotionOnLift;
    return acceleration;
}

// A steam locomotive's wheels turn with the distance, and it puffs once per turn.
void SteamUpdate(const VehicleMotionScratch& scratch, Entity& entity) {
    VehicleFields& car = VehicleOf(entity);
    const uint32_t turned =
        (car.frameAccumulator & 0xffff) + uint32_t(std::abs(int64_t{scratch.distance}) >> 2);
    car.frameAccumulator = (car.frameAccumulator & 0xffff0000u) | (turned & 0xffff);
    if (turned <= 0xffff) return;
    car.animationFrame = uint8_t((car.animationFrame + 1) & 7);
    if (car.animationFrame == 0) SmokeEffectCreate(entity.x, entity.y, entity.z + SteamPuffHeight);
}

// A car's spin, swing and steam for the step. Out of line: most cars have none of them.
[[gnu::noinline]] void CarAnimate(const VehicleMotionScratch& scratch, Entity& entity, uint16_t carFlags) {
    if (carFlags & VehicleTypeFlagSpinning) VehicleSpinUpdate(entity);
    if (carFlags & VehicleTypeFlagSwinging) VehicleSwingUpdate(entity);
    if ((carFlags & SteamFlags) == SteamFlags) SteamUpdate(scratch, entity);
}

// What a car that stands on its place at the end of its walk adds to the train's step: its show,
// what its piece does to it, and its share of the train's sums.
void CarSettle(VehicleMotionScratch& scratch, Entity& entity, const TrackPlace& place, int64_t acceleration) {
    CarShow(scratch, entity, place);
    const bool frontCar = &entity == scratch.firstCar;
    acceleration = PieceAct(scratch, entity, frontCar, place, acceleration);
    VehicleFields& car = VehicleOf(entity);
    if (!frontCar) car.acceleration = Clamp32(acceleration);
    scratch.accelerationSum += acceleration;
    scratch.massSum += car.mass;
    scratch.carCount++;
    if (VehiclePitch(entity) != 0) scratch.allLevel = false;
}

// A car's whole step: its spin, swing and steam, its walk along the records, its show and what its
// piece does to it. Out of line: most cars in most steps take CarStandStill's short way instead.
[[gnu::noinline]] void CarMove(VehicleMotionScratch& scratch, Entity& entity, bool leading, bool lastCar) {
    VehicleFields& car = VehicleOf(entity);
    if (!VehicleTypeValid(car.vehicleType)) return;
    const uint16_t carFlags = VehicleTypeInfo[car.vehicleType].flags;
    if (carFlags & (VehicleTypeFlagSpinning | VehicleTypeFlagSwinging | SteamFlags))
        CarAnimate(scratch, entity, carFlags);
    TrackPlace place;
    if (!PlaceOfCar(car, place)) {
        // A car whose piece is unknown stays where it is; the train stops behind it.
        scratch.flags |= VehicleMotionTrackEnd;
        scratch.velocity = 0;
        scratch.distance = 0;
        return;
    }
    CarSettle(scratch, entity, place, CarWalk(scratch, entity, leading, lastCar, place));
}

// Shows a car at the place its fields give. Out of line: a car that stood still is nearly always
// shown there already.
[[gnu::noinline]] void CarShowAtPlace(const VehicleMotionScratch& scratch, Entity& entity) {
    TrackPlace place;
    if (PlaceOfCar(VehicleOf(entity), place)) CarShow(scratch, entity, place);
}

// What the cars that stood still add to their train's step, kept apart until the train's loop ends
// so that they stay in registers.
struct StillCarSums {
    int64_t acceleration;
    int64_t mass;
    int count;
    bool onLift;
    bool allLevel;
};

// The step of a car that walks no record, has nothing to animate and stands on a piece that does
// nothing to it and is no station: most cars in most steps, so kept lean. Gives false, having
// changed nothing, for any other car; CarMove takes those.
inline bool CarStandStill(const VehicleMotionScratch& scratch, Entity& entity, bool frontCar,
                          StillCarSums& sums) {
    VehicleFields& car = VehicleOf(entity);
    if (!VehicleTypeValid(car.vehicleType)) return false;
    if (VehicleTypeInfo[car.vehicleType].flags &
        (VehicleTypeFlagSpinning | VehicleTypeFlagSwinging | SteamFlags))
        return false;
    const uint32_t list = car.trackTypeAndDirection & 0x3ff;
    if (list >= uint32_t(VehiclePathListCount)) return false;
    // Most cars ride the centre line: its list is read before the car's path kind is known, so that
    // the wait for the kind's far byte of the car does not hold up the wait for the list.
    VehiclePath path = VehiclePathTable[list][VehiclePathCentre];
    const uint8_t pathKind = car.trackPathKind;
    if (pathKind != VehiclePathCentre) {
        if (pathKind >= VehiclePathKindCount) return false;
        path = VehiclePathTable[list][pathKind];
    }
    if (path.count == 0) return false;
    const uint8_t piece = uint8_t(list >> 2);
    const uint8_t action = PieceActions[piece];
    if ((action != PieceActionNone && (action != PieceActionLevel || scratch.levelBoosts)) ||
        (TrackPieceProperties[piece][0] & TrackPropertyStation))
        return false;
    const int64_t remainder = int64_t{car.remainder} + scratch.distance;
    if (CarWalks(scratch, remainder)) return false;
    const int32_t record = std::min<int32_t>(car.trackProgress, path.count - 1);
    const int64_t acceleration = CarStand(entity, record, remainder);
    const VehiclePositionRecord& at = path.records[record];
    const WorldPoint point{car.trackX + at.x, car.trackY + at.y, car.trackZ + at.z + scratch.heightOffset};
    // A car already shown at its record, as a standing car nearly always is, is left alone.
    if (!WithinEntityRange(point) || !CarShownAt(entity, point, at)) CarShowAtPlace(scratch, entity);
    if (!frontCar) car.acceleration = Clamp32(acceleration);
    sums.acceleration += acceleration;
    sums.mass += car.mass;
    sums.count++;
    sums.onLift |= (car.trainFlags & VehicleFlagOnLiftHill) != 0;
    sums.allLevel &= VehiclePitch(entity) == 0;
    return true;
}

// The powered speed a train aims at on the piece under its first car.
int64_t MotorTarget(const VehicleFields& first) {
    int64_t target = first.runValue;
    const uint8_t piece = uint8_t(first.trackTypeAndDirection >> 2);
    if (piece == PieceSmallTurnRight)
        target = first.trackPathKind == VehiclePathLaneRight ? target / 2 : target * 3 / 4;
    else if (piece == PieceSmallTurnLeft && first.trackPathKind == VehiclePathLaneLeft)
        target /= 2;
    return target;
}

int64_t MotorTerm(const VehicleMotionScratch& scratch, Entity& firstCar, uint16_t carFlags) {
    VehicleFields& first = VehicleOf(firstCar);
    const int64_t target = MotorTarget(first);
    const int64_t divisor = target * scratch.massSum / 4;
    // No speed to aim at or no body to push: the motor gives nothing.
    if (divisor <= 0) return 0;
    int64_t aim = target << 14;
    if (first.trainFlags & VehicleFlagReversing) aim = -aim;
    int64_t motor = (aim - scratch.velocity) * (2 * int64_t{first.power}) / divisor;
    if ((carFlags & VehicleTypeFlagGentleMotor) && motor < 0) motor /= 16;
    if (carFlags & VehicleTypeFlagSwinging)
        first.suspendedSwingSpeed = int16_t(std::clamp<int32_t>(first.suspendedSwingSpeed, -0x200, 0x200));
    const uint8_t pitch = VehiclePitch(firstCar);
    if (pitch != 0 && motor < 0) {
        motor = 0;
        if ((carFlags & VehicleTypeFlagSwinging) && pitch == 2) first.suspendedSwingSpeed = 0;
    }
    return motor;
}

// The train's acceleration for its next step from what its cars met.
int32_t TrainAcceleration(const VehicleMotionScratch& scratch, Entity& firstCar) {
    const VehicleFields& first = VehicleOf(firstCar);
    const int64_t velocity = scratch.velocity;
    int64_t acceleration = 0;
    if (scratch.carCount > 0) acceleration = (scratch.accelerationSum / scratch.carCount) * 21 >> 9;
    acceleration -= velocity >> 12;
    const int64_t speed = velocity >> 8;
    const int64_t drag = (velocity < 0 ? -speed * speed : speed * speed) >> 4;
    if (scratch.massSum > 0) acceleration -= drag / scratch.massSum;
    const uint16_t carFlags = VehicleTypeInfo[first.vehicleType].flags;
    const int64_t motor = (carFlags & VehicleTypeFlagPowered) ? MotorTerm(scratch, firstCar, carFlags) : 0;
    // A standing train on the level does not creep.
    if (scratch.allLevel && velocity <= CreepSpeed && velocity >= -CreepSpeed) acceleration = 0;
    acceleration += motor;
    const uint16_t progress = first.trackProgress;
    if ((first.trackTypeAndDirection >> 2) == VehiclePathWaterSplashPiece && progress >= WaterSplashFirst &&
        progress <= WaterSplashLast)
        acceleration -= velocity >> 6;
    return Clamp32(acceleration);
}

// The force check of cars that throw their riders out under too much negative force.
bool NegativeForceExcessive(Entity& firstCar) {
    const VehicleFields& first = VehicleOf(firstCar);
    const uint8_t piece = uint8_t(first.trackTypeAndDirection >> 2);
    if (piece >= PieceForceCheckFirst && piece <= PieceForceCheckLast) return false;
    const uint8_t pitch = VehiclePitch(firstCar);
    const int32_t vertical = VehicleGForces(firstCar).vertical;
    if (PitchGravity(pitch) >= 0) return vertical <= NegativeForceLimit;
    return pitch != PitchSteepDown && vertical <= NegativeForceLimitClimbing;
}

} // namespace

namespace {

// Whether a car of the ride standing at x, y, z touches `other`, a car of its ride still on the
// track. Cars touch a little before their spacing, so that trains set out nose to tail stand clear.
bool CarsTouch(const VehicleFields& car, Entity& other, int32_t x, int32_t y, int32_t z) {
    if (other.type != EntityTypeVehicle || other.x == EntityOffMap) return false;
    const VehicleFields& them = VehicleOf(other);
    if (them.ride != car.ride || them.status == VehicleStatusCrashing || them.status == VehicleStatusCrashed)
        return false;
    const int64_t apart =
        std::abs(int64_t{x} - other.x) + std::abs(int64_t{y} - other.y) + std::abs(int64_t{z} - other.z);
    const int64_t touching = (int64_t{car.spacing} + them.spacing) * 3 / 8;
    return apart * VehicleStepCostTable[1] < touching;
}

} // namespace

Entity* VehicleCollisionCheck(Entity& carEntity, bool forward, int32_t x, int32_t y, int32_t z) {
    VehicleFields& car = VehicleOf(carEntity);
    Entity* other = VehicleGet(forward ? car.carAhead : car.carBehind);
    if (other == nullptr || other == &carEntity || !CarsTouch(car, *other, x, y, z)) return nullptr;
    Entity* head = TrainHeadOf(carEntity);
    if (head != nullptr && TrainHas(TrainCarsOf(*head), other)) return nullptr;
    return other;
}

namespace {

// Moves the cars of a train going forward, first to last, and gathers them in `train`. Each car is
// moved as the chain reaches it, so that fetching the next car from memory overlaps the work on this
// one. Out of line, so that the cars' loop keeps the registers to itself.
[[gnu::noinline]] void TrainMoveForward(VehicleMotionScratch& scratch, TrainCars& train) {
    const uint8_t ride = VehicleOf(*scratch.firstCar).ride;
    StillCarSums still{0, 0, 0, false, true};
    train.count = 0;
    for (Entity* car = scratch.firstCar; car != nullptr;) {
        train.cars[train.count++] = car;
        Entity* next = TrainCarAfter(*car, ride, train.count);
        if (!CarStandStill(scratch, *car, car == scratch.firstCar, still))
            CarMove(scratch, *car, train.count == 1, next == nullptr);
        car = next;
    }
    scratch.accelerationSum += still.acceleration;
    scratch.massSum += still.mass;
    scratch.carCount += still.count;
    if (still.onLift) scratch.flags |= VehicleMotionOnLift;
    if (!still.allLevel) scratch.allLevel = false;
}

} // namespace

VehicleMotionResult VehicleTrackMotion(Entity& firstCar) {
    VehicleFields& first = VehicleOf(firstCar);
    if (!VehicleTypeValid(first.vehicleType)) return {VehicleMotionTrackEnd, 0};
    RideRecord* ride = RideGet(first.ride);
    const uint16_t firstFlags = VehicleTypeInfo[first.vehicleType].flags;
    const bool levelBoosts = ride != nullptr && ride->type == RideTypeReverseWhoaBellyRollerCoaster;
    VehicleMotionScratch scratch{
        &firstCar, ride, BreakdownReasonThisStep(ride), 0, true, 0, 0, 0, 0, 0, 0, 0, true, levelBoosts};
    if (ride != nullptr && RideTypeValid(ride->type))
        scratch.heightOffset = RideTypeLimits[ride->type].vehicleHeightOffset;

    if ((firstFlags & VehicleTypeFlagNegativeForceCheck) && NegativeForceExcessive(firstCar))
        scratch.flags |= VehicleMotionDerail;
    if (firstFlags & VehicleTypeFlagSetSpeed) {
        first.velocity = ride == nullptr || scratch.breakdownReason == BreakdownSafetyCutOut
                             ? 0
                             : int32_t{ride->operationOption} << 16;
        first.acceleration = 0;
    }
    int64_t velocity = int64_t{first.velocity} + first.acceleration;
    if (first.trainFlags & VehicleFlagSafetyHold) velocity = 0;
    if (first.trainFlags & VehicleFlagHoldingBrake) {
        first.holdingBrakeCountdown--;
        if (int8_t(first.holdingBrakeCountdown) >= 0) {
            velocity = 0;
            first.acceleration = 0;
        } else if (int8_t(first.holdingBrakeCountdown) == HoldingBrakeRelease) {
            first.trainFlags &= uint16_t(~VehicleFlagHoldingBrake);
        }
    }
    scratch.velocity = Clamp32(velocity);
    scratch.forward = scratch.velocity >= 0;
    scratch.distance = (scratch.velocity >> 10) * DistancePerSpeedUnit;

    TrainCars train;
    if (scratch.forward) {
        TrainMoveForward(scratch, train);
    } else {
        train = TrainCarsOf(firstCar);
        for (int i = train.count - 1; i >= 0; i--)
            CarMove(scratch, *train.cars[i], i == train.count - 1, i == train.count - 1);
    }

    const bool bumped = scratch.flags & (VehicleMotionBumpedForward | VehicleMotionBumpedBackward);
    first.blockedSteps = bumped ? uint8_t(std::min(first.blockedSteps + 1, 199)) : 0;
    first.velocity = scratch.velocity;
    first.acceleration = TrainAcceleration(scratch, firstCar);
    for (int i = 1; i < train.count; i++)
        VehicleOf(*train.cars[i]).velocity = scratch.velocity;
    return {scratch.flags, scratch.station};
}
