/*
 * Puts a ride's trains on the track, works out how many fit, and carries a train through a crash
 * to a wreck. Building moves a TrackCursor backward from the first station, using the counts
 * stored on the ride. nextCar chains one train from its head, while carAhead and carBehind form a
 * ring through the ride's trains. A derailed train flies car by car in VehicleStateCrash until
 * each car lands; VehicleTrainCrash makes wrecks at once. Both record the crash on the ride, which
 * can free the cars being handled, so the result must be heeded before touching them again.
 */
#include "rides/trains.h"
#include "rides/ride_commands.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "core/effects.h"
#include "core/game_command.h"
#include "core/game_state_image.h"
#include "core/map.h"
#include "core/random.h"
#include "core/scenery_command.h"
#include "gfx/text_format.h"
#include "paint/land_height.h"
#include "park/news.h"
#include "people/guest.h"
#include "rides/breakdowns.h"
#include "rides/ride.h"
#include "rides/ride_type.h"
#include "rides/track.h"
#include "rides/track_pieces.h"
#include "rides/vehicle.h"
#include "rides/vehicle_free_motion.h"
#include "rides/vehicle_paths.h"
#include "rides/vehicle_physics_tables.h"
#include "ui/sound.h"
#include "ui/viewport.h"
#include "ui/window_invalidate.h"

namespace {

constexpr uint16_t TextStationPlatform = 2880;
// The train type is added to this, so the names must stay consecutive and in train type order.
constexpr uint16_t TextTrainTypeNameFirst = 994;

constexpr uint8_t SoundCrash = 0x0e;
constexpr uint8_t SoundCrashInWater = 0x10;

// Crash countdowns: how long the ride's guests remember a crash, the longer when people died.
constexpr uint8_t CrashCountdownNoDeaths = 2;
constexpr uint8_t CrashCountdownDeaths = 8;

// Free flight and wrecks.
constexpr int32_t CrashGroundReach = 20;
constexpr int32_t CrashLowestZ = 16;
// Taken from the vertical velocity at each flying step, in 1/256 world units: after 64 steps a car
// falls 1280 / 256 = 5 units a step faster.
constexpr int16_t CrashGravity = 20;
constexpr uint16_t WreckSmokeSteps = 96;
// Compared with 16 random bits, so a step smokes with chance 5462 / 65536, about 1 in 12: some 8
// clouds over the 96 steps.
constexpr uint16_t WreckSmokeChance = 0x1555;
// Added to a 16-bit accumulator whose carry advances the frame: 65536 / 7281 is about 9 steps a
// frame.
constexpr uint16_t WreckFrameRate = 0x1c71;
constexpr uint8_t WreckFrameMask = 7;
constexpr int CrashParticles = 10;
constexpr int CrashParticlesOnGroundMost = 7;
constexpr int CrashSplashes = 5;
constexpr uint8_t WreckHalfWidth = 13;
constexpr uint8_t WreckHeightAbove = 45;
constexpr uint8_t WreckHeightBelow = 5;

// Kept in the car's subState; the first two go with status Crashing, the last with Crashed.
enum CrashSubState : uint8_t {
    CrashLeavingTrack = 0, // until clear of what it stood on
    // Gravity pulls, and reaching an occupied point ends the flight.
    CrashFlying = 1,
    CrashWreck = 2,
};

// Track path kinds a car starts on.
constexpr uint8_t PathKindSetSpeed = 1;
constexpr uint8_t PathKindBumperLeft = 5;
constexpr uint8_t PathKindBumperRight = 6;

// Image directions 0..31 as unit steps (x 256) on the map: 0 toward -x, 8 toward +y.
struct DirectionStep {
    int16_t x;
    int16_t y;
};
// 256 times the cosine of 0 to 90 degrees in eight steps. The ninth entry lets the sine be read
// from the other end as 8 - within, which is 8 when within is 0.
constexpr int16_t QuarterCosine[9] = {256, 251, 237, 213, 181, 142, 98, 50, 0};
// Takes 0..31 only, so callers mask first. Direction 10 is quarter 1, within 2: along is 237,
// across is 98, and the step is {98, 237}, mostly toward +y.
constexpr DirectionStep DirectionStepOf(int direction) {
    const int quarter = direction / 8;
    const int within = direction % 8;
    const int16_t along = QuarterCosine[within];
    const int16_t across = QuarterCosine[8 - within];
    switch (quarter) {
    case 0:
        return {int16_t(-along), across};
    case 1:
        return {across, along};
    case 2:
        return {along, int16_t(-across)};
    default:
        return {int16_t(-across), int16_t(-along)};
    }
}

// Gravity on a slope is this much times the sine of its angle.
constexpr int64_t GravityAtRightAngle = 642000;

Entity& TrainLastCar(Entity& firstCar) {
    Entity* last = &firstCar;
    TrainForEachCar(firstCar, [&](Entity& car) { last = &car; });
    return *last;
}

// Fills six bytes from the offset: the name's text and its two 16-bit arguments, the first in the
// low half. The next free argument is therefore at offset + 6.
void RideNameArguments(const RideRecord& ride, uint32_t offset) {
    FormatArgsSet16(offset, ride.name);
    FormatArgsSet32(offset + 2, uint32_t{ride.nameArgument1} | uint32_t{ride.nameArgument2} << 16);
}

// A place on the track where a car stands: the piece (its first block and origin), the record of
// the piece's list for the car's path kind, and the distance left over toward the next record.
struct TrackCursor {
    const MapElement* element;
    int32_t tileX; // world position of the element's tile
    int32_t tileY;
    // The piece's own origin and direction; the records are relative to this, not to the tile
    // above.
    TrackPieceOrigin origin;
    VehiclePath path;
    int32_t record;
    // Distance already covered past the record, from zero up; CursorBack borrows from it first and
    // lets it go negative only while it is working.
    int32_t remainder;
};

// Starts at the piece's first record with nothing left over. On false the cursor is left as it
// was.
bool CursorAt(const MapElement& element, int32_t tileX, int32_t tileY, uint8_t pathKind,
              TrackCursor& cursor) {
    TrackPieceOrigin origin;
    if (!TrackPieceOriginOf(tileX, tileY, element, origin)) return false;
    cursor = {&element, tileX, tileY, origin, VehiclePathGet(pathKind, origin.piece, origin.direction), 0, 0};
    return true;
}

struct WorldPoint {
    int32_t x;
    int32_t y;
    int32_t z;
};
// The world position of a record of the cursor's piece; a piece without records gives its origin.
WorldPoint CursorPoint(const TrackCursor& cursor, int32_t record) {
    const TrackPieceOrigin& origin = cursor.origin;
    if (cursor.path.count == 0) return {origin.x, origin.y, origin.z};
    // An index beyond either end gives the nearest record instead of reading outside the list.
    const VehiclePositionRecord& at =
        cursor.path.records[std::clamp<int32_t>(record, 0, cursor.path.count - 1)];
    return {origin.x + at.x, origin.y + at.y, origin.z + at.z};
}

// The cost depends on which axes change, not on how far: bit 0 for x, bit 1 for y, bit 2 for z. A
// step that changes x and z looks up entry 1 + 4 = 5.
int32_t StepCost(WorldPoint from, WorldPoint to) {
    const int axes = (from.x != to.x) | (from.y != to.y) << 1 | (from.z != to.z) << 2;
    return VehicleStepCostTable[axes];
}

// The cursor on the same piece for a car of another path kind.
void CursorPathKindSet(TrackCursor& cursor, uint8_t pathKind) {
    cursor.path = VehiclePathGet(pathKind, cursor.origin.piece, cursor.origin.direction);
    // Lists of different path kinds may differ in length, so the record is pulled back into the
    // new one. The inner max keeps the clamp's upper bound from falling below zero for an empty
    // list.
    cursor.record = std::clamp<int32_t>(cursor.record, 0, std::max(cursor.path.count - 1, 0));
}

// Moves the cursor back along the track by a distance, keeping the remainder a forward step would
// start from. At an open end of the track, or a piece without records, it stops.
void CursorBack(TrackCursor& cursor, int32_t distance, uint8_t pathKind) {
    // The distance is taken off at once and then repaid one step at a time until the remainder is
    // no longer negative. With remainder 3, distance 10 and a step costing 8, it goes to -7, then
    // to 1 one record back.
    cursor.remainder -= distance;
    while (cursor.remainder < 0) {
        if (cursor.record > 0) {
            cursor.remainder +=
                StepCost(CursorPoint(cursor, cursor.record - 1), CursorPoint(cursor, cursor.record));
            cursor.record--;
            continue;
        }
        // At the first record there is nothing left to step over on this piece, so the walk goes
        // to the piece before it.
        const TrackWalkResult previous = TrackPreviousPiece(cursor.tileX, cursor.tileY, *cursor.element);
        TrackCursor moved;
        bool found = previous.element != nullptr;
        if (found) {
            // The walk found the piece's last block; its tile is where the next walk starts from.
            const MapElement& element = *previous.element;
            // The table gives the block's place for an unturned piece; turning it by the element's
            // direction and adding it to the walk's position gives the tile of that block.
            const TrackBlockRecord& last = RideTrackBlockTables[element.TrackType()][element.TrackSequence()];
            const TrackOffset offset = TrackOffsetRotate(last.x, last.y, element.Direction());
            found = CursorAt(element, previous.x + offset.x, previous.y + offset.y, pathKind, moved) &&
                    moved.path.count > 0;
        }
        // The distance still owed is dropped, and the cursor stays at the first record of the
        // piece it had reached. Backing up further from here leaves it on the same spot.
        if (!found || cursor.path.count == 0) {
            cursor.remainder = 0;
            return;
        }
        // The previous piece is entered at its far end, and the step across the joint is repaid
        // like any other. If the remainder is still negative, the loop goes on inside that piece.
        moved.record = moved.path.count - 1;
        moved.remainder =
            cursor.remainder + StepCost(CursorPoint(moved, moved.record), CursorPoint(cursor, 0));
        cursor = moved;
    }
}

// The end piece of the ride's first station, with its tile.
bool FirstStationFind(uint8_t rideIndex, const RideRecord& ride, TrackCursor& cursor) {
    for (int station = 0; station < RideStationCount; station++) {
        const uint16_t start = ride.stationStart[station];
        // Unused station slots are passed over. The first used one decides the result: if no
        // matching track is found there, later stations are not tried.
        if (start == RideStationNone) continue;
        // The start packs the tile's x in the low byte and y in the high byte: 0x0a05 is tile 5,
        // 10.
        const int32_t x = (start & 0xff) * TileSize;
        const int32_t y = (start >> 8) * TileSize;
        const uint8_t height = ride.stationHeight[station];
        // Several elements can share a tile, so ride and height must match too. The piece type is
        // checked for validity before it indexes the property table.
        const MapElement* element = TileRecordFind(x, y, [&](const MapElement& candidate) {
            return candidate.Type() == MapElementTypeTrack && !candidate.IsMarked() &&
                   candidate.TrackRide() == rideIndex && candidate.baseHeight == height &&
                   TrackPieceValid(candidate.TrackType()) &&
                   (TrackPieceProperties[candidate.TrackType()][0] & TrackPropertyStation);
        });
        return element != nullptr && CursorAt(*element, x, y, VehiclePathCentre, cursor);
    }
    return false;
}

// The length of the track from the first station, round the circuit or to its open end, in car
// distance units: the record steps of every piece's centre line and the steps between pieces.
int64_t TrackLength(uint8_t rideIndex, const RideRecord& ride) {
    TrackCursor cursor;
    if (!FirstStationFind(rideIndex, ride, cursor)) return 0;
    const MapElement* start = cursor.element;
    int64_t length = 0;
    // The count of map elements bounds the walk, so a track that runs into a loop without passing
    // the start again can't hold it for ever.
    for (uint32_t pieces = 0; pieces < MapElementCount; pieces++) {
        for (int32_t record = 1; record < cursor.path.count; record++)
            length += StepCost(CursorPoint(cursor, record - 1), CursorPoint(cursor, record));
        const TrackWalkResult next = TrackNextPiece(cursor.tileX, cursor.tileY, *cursor.element);
        TrackCursor moved;
        if (next.element == nullptr || !CursorAt(*next.element, next.x, next.y, VehiclePathCentre, moved))
            break;
        // The joint is counted before the test for the start, so a full circuit includes the step
        // that closes it.
        length += StepCost(CursorPoint(cursor, cursor.path.count - 1), CursorPoint(moved, 0));
        if (next.element == start) break;
        cursor = moved;
    }
    return length;
}

// The place is train plus car, so neighbouring bumper cars take alternate sides: 0 gives kind 5, 1
// gives kind 6. The set speed flag wins when both flags are present.
uint8_t StartingPathKind(uint16_t flags, int place) {
    if (flags & VehicleTypeFlagSetSpeed) return PathKindSetSpeed;
    if (flags & VehicleTypeFlagBumper) return place % 2 == 0 ? PathKindBumperLeft : PathKindBumperRight;
    return 0;
}

// A new car of a vehicle type at the cursor, as a train leaves it in the station.
void CarSetUp(Entity& entity, uint8_t rideIndex, const RideRecord& ride, uint8_t vehicleType, bool head,
              uint8_t pathKind, const TrackCursor& cursor) {
    entity.type = EntityTypeVehicle;
    entity.kind = head ? VehicleKindHead : VehicleKindTail;
    // Cleared before any field is written, so that what isn't set below does not carry over from
    // the entity's earlier use.
    std::memset(entity.kindHeadBytes, 0, sizeof entity.kindHeadBytes);
    std::memset(entity.kindBytes, 0, sizeof entity.kindBytes);
    // Heads alone are moved to the vehicle list; the other cars are reached through nextCar from
    // their head.
    if (head) EntityListMove(entity, EntityListVehicles);

    const VehicleTypeDynamicsRecord& dynamics = VehicleTypeDynamics[vehicleType];
    const VehicleTypeInfoRecord& info = VehicleTypeInfo[vehicleType];
    entity.halfWidth = info.halfWidth;
    entity.heightAbove = info.heightAbove;
    entity.heightBelow = info.heightBelow;

    VehicleFields& car = VehicleOf(entity);
    car.ride = rideIndex;
    car.vehicleType = vehicleType;
    car.spacing = uint16_t(dynamics.spacing);
    car.mass = dynamics.mass;
    car.seats = dynamics.seats;
    car.runValue = info.runValueBase;
    car.power = info.power;
    car.soundId = VehicleSoundNone;
    car.secondSoundId = VehicleSoundNone;
    car.scream = VehicleSoundNone;
    // Seats and links hold entity indices, so empty ones must be EntityNone explicitly rather than
    // the zero left by the clearing above.
    for (uint16_t& rider : car.riders)
        rider = EntityNone;
    car.nextCar = EntityNone;
    car.carAhead = EntityNone;
    car.carBehind = EntityNone;
    car.trackPathKind = pathKind;
    car.status = VehicleStatusMovingToEndOfStation;

    const TrackPieceOrigin& origin = cursor.origin;
    // The direction takes the low two bits and the piece the rest: piece 3 in direction 2 is
    // stored as 14.
    car.trackTypeAndDirection = uint16_t(origin.piece << 2 | origin.direction);
    car.trackX = int16_t(origin.x);
    car.trackY = int16_t(origin.y);
    car.trackZ = int16_t(origin.z);
    car.trackProgress = uint16_t(cursor.record);
    car.remainder = cursor.remainder;
    // Only a platform numbers its station: elsewhere those bits hold a brake speed or a timer.
    car.station = TrackPieceIsStation(origin.piece) ? cursor.element->TrackStationIndex() : 0;
    // Four track directions map onto 32 image directions, 3 becoming 24. This stands for a piece
    // without records; otherwise the record's finer direction replaces it.
    entity.direction = uint8_t(origin.direction * 8);
    if (cursor.path.count > 0) {
        // The record must lie within the list of this path kind; CursorPathKindSet and CursorBack
        // keep it there.
        const VehiclePositionRecord& record = cursor.path.records[cursor.record];
        entity.direction = record.direction;
        VehiclePitch(entity) = record.pitch;
        VehicleBank(entity) = record.bank;
    }
    const WorldPoint point = CursorPoint(cursor, cursor.record);
    // The ride type's height offset goes into the entity's position alone; trackZ keeps the bare
    // height of the piece.
    EntityMove(entity, int16_t(point.x), int16_t(point.y),
               int16_t(point.z + RideTypeLimits[ride.type].vehicleHeightOffset));
}

// Frees every car the ride lists; cars that name another ride (a damaged file) are left alone.
void TrainsFree(uint8_t rideIndex, RideRecord& ride) {
    for (uint16_t& slot : ride.vehicles) {
        Entity* head = VehicleGet(slot);
        // The slot is emptied even when it names no vehicle, so the ride ends with no stale index.
        slot = EntityNone;
        if (head == nullptr) continue;
        TrainForEachCar(*head, [&](Entity& car) {
            if (VehicleOf(car).ride != rideIndex) return;
            // Invalidated before it is freed, while its position still tells what to redraw.
            EntityInvalidate(car);
            EntityFree(car);
        });
    }
}

// Takes the train out of the ring of cars that watch for each other: the cars ahead of and behind
// it now watch each other, and the train is a ring of its own.
void TrainUnlink(Entity& firstCar) {
    // In a ring of trains A and B, removing B makes A's last car and A's first car watch each
    // other, and B's first and last cars do the same. Both neighbours are read before a link
    // changes, and links inside the train stay.
    Entity& lastCar = TrainLastCar(firstCar);
    VehicleFields& first = VehicleOf(firstCar);
    VehicleFields& last = VehicleOf(lastCar);
    Entity* ahead = VehicleGet(first.carAhead);
    Entity* behind = VehicleGet(last.carBehind);
    // A train alone in the ring finds its own last car ahead, so there is no neighbour to patch.
    if (ahead != nullptr && ahead != &lastCar)
        VehicleOf(*ahead).carBehind = behind ? behind->index : EntityNone;
    if (behind != nullptr && behind != &firstCar)
        VehicleOf(*behind).carAhead = ahead ? ahead->index : EntityNone;
    first.carAhead = lastCar.index;
    last.carBehind = firstCar.index;
}

void CrashParticlesCreate(Entity& entity, int count) {
    const VehicleFields& car = VehicleOf(entity);
    for (int particle = 0; particle < count; particle++)
        CrashParticleCreate(entity.x, entity.y, entity.z, car.colours[0], car.colours[1]);
}

// The ride's part of a crash: the news of its first crash, the dead counted, the ride closed.
// False when closing the ride took the train away.
bool RideCrashRecord(Entity& firstCar) {
    const uint8_t rideIndex = VehicleOf(firstCar).ride;
    RideRecord* ride = RideGet(rideIndex);
    if (ride == nullptr) return true;
    // Looked up before the ride is closed, since closing may empty the slots that the search
    // compares.
    const int train = TrainIndexOf(*ride, firstCar);
    const bool first = !(ride->lifecycleFlags & RideLifecycleCrashed);
    if (first) RideCrashedNews(rideIndex, uint8_t(train));
    // Runs for later crashes of the ride as well. A second landing from the same train finds its
    // seats already emptied, so the dead are not counted twice.
    RideCrashNews(firstCar);
    if (!first) return true;
    if (ride->status != RideStatusClosed) {
        // The crashed flag is set after this, so the closing command runs while the ride is not
        // yet marked as crashed.
        RideSetStatusSend(rideIndex, RideStatusClosed, GameCommandFlagApply | GameCommandFlagNoErrorWindow);
        // A crashed ride never stays open, whatever the command made of it.
        ride->status = RideStatusClosed;
    }
    ride->lifecycleFlags |= RideLifecycleCrashed;
    ride->windowInvalidateFlags |= RideWindowMain | RideWindowStatus;
    // Closing can free the train, so the entity itself is asked whether it is still a vehicle in
    // use.
    return firstCar.type == EntityTypeVehicle && firstCar.list != EntityListFree;
}

// Status and subState must be set together, as VehicleStateCrash steps a wreck only when both
// match. Resetting wreckSteps starts the smoke period.
void WreckBegin(Entity& entity) {
    VehicleFields& car = VehicleOf(entity);
    car.status = VehicleStatusCrashed;
    car.subState = CrashWreck;
    car.wreckSteps = 0;
    entity.flags |= VehicleEntityFlagWreck;
    EntityInvalidate(entity);
}

// Both ends are included: -8 to 19 draws a remainder of 0..27 and shifts it by -8. The highest
// must not be below the lowest, or the divisor may become zero.
int32_t RandomWithin(int32_t lowest, int32_t highest) {
    return lowest + int32_t(RandomNext() % uint32_t(highest - lowest + 1));
}

void CrashLandInWater(Entity& entity) {
    VehicleFields& car = VehicleOf(entity);
    WreckBegin(entity);
    SoundPlay(SoundCrashInWater, SoundWhereMapPosition, entity.x, entity.y, entity.z);
    for (int splash = 0; splash < CrashSplashes; splash++)
        ExplosionFlareCreate(entity.x + RandomWithin(-8, 19), entity.y + RandomWithin(-8, 19), entity.z);
    CrashParticlesCreate(entity, CrashParticles);
    // A car in water is left with -1 here and one on the ground with 0. WreckStep doesn't read it,
    // so the wreck stays where it is.
    car.crashVelocity.z = -1;
}

void CrashLandOnGround(Entity& entity) {
    VehicleFields& car = VehicleOf(entity);
    WreckBegin(entity);
    SoundPlay(SoundCrash, SoundWhereMapPosition, entity.x, entity.y, entity.z);
    ExplosionCloudCreate(entity.x, entity.y, entity.z);
    CrashSplashCreate(entity.x, entity.y, entity.z);
    // A car with a half width under 7 throws just that many particles.
    CrashParticlesCreate(entity, std::min<int>(entity.halfWidth, CrashParticlesOnGroundMost));
    car.crashVelocity.z = 0;
}

// One axis of free flight: the position with its 16-bit fraction moves by the velocity in 1/256
// world units.
int32_t FlightAxisStep(int16_t position, uint16_t& fraction, int16_t velocity) {
    // The position forms the high part and the fraction the low 16 bits. From 100 and 0x8000
    // (100.5), a velocity of 192 adds 0.75: the result is 101 with fraction 0x4000. The right
    // shift rounds down, so the fraction stays positive for negative positions too.
    const int64_t fixed = (int64_t{position} << 16 | fraction) + int64_t{velocity} * 256;
    fraction = uint16_t(fixed & 0xffff);
    return int32_t(fixed >> 16);
}

enum class FlightEnd { None, Water, Ground };

// Tests where the car is now and moves it afterwards, so a landing shows up on the step after the
// move that caused it.
FlightEnd CrashFlightStep(Entity& entity) {
    VehicleFields& car = VehicleOf(entity);
    const bool occupied = MapPointOccupied(entity.x, entity.y, entity.z) != nullptr;
    // A car starts inside the track it stood on, which would end the flight at once. Occupied
    // points therefore count only after it has been clear of them once.
    if (car.subState == CrashLeavingTrack) {
        if (!occupied) car.subState = CrashFlying;
    } else if (occupied) {
        return FlightEnd::Ground;
    }
    // Comes before the land height is asked for, so that lookup gets a point on the map.
    if (!WorldInMap(entity.x, entity.y) || entity.z < CrashLowestZ) return FlightEnd::Ground;
    const LandHeight land = LandHeightAt(entity.x, entity.y);
    // Water is tested before land, as over shallow water both may be within reach. With the
    // surface at 64, a car at 80 is 16 above it and splashes.
    if (land.water != 0 && entity.z - land.water <= CrashGroundReach) return FlightEnd::Water;
    if (entity.z - land.z <= CrashGroundReach) return FlightEnd::Ground;

    const int32_t x = FlightAxisStep(entity.x, car.crashFraction.x, car.crashVelocity.x);
    const int32_t y = FlightAxisStep(entity.y, car.crashFraction.y, car.crashVelocity.y);
    const int32_t z = FlightAxisStep(entity.z, car.crashFractionZ, car.crashVelocity.z);
    // While still leaving the track a car keeps its vertical speed; gravity starts with free
    // flight. The floor keeps a long fall within 16 bits.
    if (car.subState == CrashFlying)
        car.crashVelocity.z = int16_t(std::max(car.crashVelocity.z - CrashGravity, -0x7fff));
    // Off the map the next step ends the flight; the car itself never leaves the world's range.
    EntityInvalidate(entity);
    EntityMove(entity, int16_t(std::clamp(x, -1, MapWorldLimit + 1)),
               int16_t(std::clamp(y, -1, MapWorldLimit + 1)), int16_t(std::clamp(z, -0x7fff, 0x7fff)));
    // Invalidated again at the new place; the call before the move covered the old one.
    EntityInvalidate(entity);
    return FlightEnd::None;
}

void WreckStep(Entity& entity) {
    VehicleFields& car = VehicleOf(entity);
    if (car.wreckSteps < WreckSmokeSteps) {
        car.wreckSteps++;
        const uint32_t random = RandomNext();
        if ((random & 0xffff) <= WreckSmokeChance) {
            // The low 16 bits are known to be small here, so the offsets come from higher ones.
            // Each lies in -8..7.
            const int32_t dx = int32_t((random >> 16) & 0xf) - 8;
            const int32_t dy = int32_t((random >> 24) & 0xf) - 8;
            ExplosionCloudCreate(entity.x + dx, entity.y + dy, entity.z);
        }
    }
    // Just the low half accumulates and the high half is kept. From 0xf000 the sum is 0x10c71: the
    // frame advances, 7 wrapping to 0, and 0x0c71 is carried on.
    const uint32_t accumulated = (car.frameAccumulator & 0xffff) + WreckFrameRate;
    car.frameAccumulator = (car.frameAccumulator & 0xffff0000u) | (accumulated & 0xffff);
    if (accumulated > 0xffff) car.animationFrame = uint8_t((car.animationFrame + 1) & WreckFrameMask);
}

} // namespace

// RideTrainCount means the car heads none of the ride's trains, so the result must be checked
// before it is used as an index.
int TrainIndexOf(const RideRecord& ride, const Entity& firstCar) {
    for (int train = 0; train < RideTrainCount; train++)
        if (ride.vehicles[train] == firstCar.index) return train;
    return RideTrainCount;
}

// With apply false it makes the same checks but changes nothing on the ride or the map. On failure
// GameCommandErrorText says why.
bool RideVehiclesCreate(uint8_t rideIndex, bool apply) {
    RideRecord* ride = RideGet(rideIndex);
    if (ride == nullptr || !TrainTypeValid(ride->trainType)) {
        GameCommandErrorText = TextUnableToCreateVehicles;
        return false;
    }
    TrackCursor cursor;
    if (!FirstStationFind(rideIndex, *ride, cursor)) {
        GameCommandErrorText = TextRequiresStation;
        return false;
    }
    // Counts from a file are kept within what a ride can run.
    const int trains = std::clamp<int>(ride->trainCount, 1, RideTrainCount);
    const int cars = std::clamp<int>(ride->carsPerTrain, 1, TrainCarsMost);
    if (trains * cars > EntityFreeSlotsUnreserved()) {
        GameCommandErrorText = TextUnableToCreateVehicles;
        return false;
    }
    // Trains that already exist count as success. Building again would overwrite the slots that
    // lead to them.
    if (!apply || (ride->lifecycleFlags & RideLifecycleTrainsExist)) return true;

    // The clamped counts are stored so that the ride agrees with what is built.
    ride->trainCount = uint8_t(trains);
    ride->carsPerTrain = uint8_t(cars);
    const uint8_t firstKind =
        StartingPathKind(VehicleTypeInfo[TrainTypeCarVehicleType(ride->trainType, 0, cars)].flags, 0);
    CursorPathKindSet(cursor, firstKind);
    // The last record of the station's end piece is where the front of the first train goes; the
    // rest is laid backward from there.
    cursor.record = std::max(cursor.path.count - 1, 0);
    if (ride->mode == RideModeStationToStation) CursorBack(cursor, TrackTileDistance, firstKind);
    Entity* firstOfRide = nullptr;
    Entity* previous = nullptr;
    for (int train = 0; train < trains; train++) {
        for (int car = 0; car < cars; car++) {
            const uint8_t vehicleType = TrainTypeCarVehicleType(ride->trainType, car, cars);
            const uint32_t spacing = VehicleTypeDynamics[vehicleType].spacing;
            const uint8_t pathKind = StartingPathKind(VehicleTypeInfo[vehicleType].flags, train + car);
            CursorPathKindSet(cursor, pathKind);
            // Half the spacing is backed off before the car and the rest after it, so neighbours
            // stand half of each one's spacing apart. An odd spacing of 7 splits into 3 and 4 and
            // loses nothing.
            CursorBack(cursor, int32_t(spacing / 2), pathKind);
            // The count was checked against the free records above.
            Entity& entity = *EntityAllocate(0);
            CarSetUp(entity, rideIndex, *ride, vehicleType, car == 0, pathKind, cursor);
            CursorBack(cursor, int32_t(spacing - spacing / 2), pathKind);
            if (car == 0) ride->vehicles[train] = entity.index;
            if (previous != nullptr) {
                // previous also runs from one train into the next: the ring links cross that gap,
                // but nextCar must not, or two trains would become one chain.
                if (car != 0) VehicleOf(*previous).nextCar = entity.index;
                VehicleOf(*previous).carBehind = entity.index;
                VehicleOf(entity).carAhead = previous->index;
            }
            if (firstOfRide == nullptr) firstOfRide = &entity;
            previous = &entity;
        }
    }
    // Closes the ring from the last car to the first. Both counts are at least 1, so previous is
    // set; a lone car becomes its own neighbour.
    VehicleOf(*previous).carBehind = firstOfRide->index;
    VehicleOf(*firstOfRide).carAhead = previous->index;
    // A floor has no track to string bumper cars along: each gets a spot of its own.
    if (ride->mode == RideModeBumperCar) BumperCarsSpread(rideIndex);
    ride->lifecycleFlags |= RideLifecycleTrainsExist;
    // Needs the ride's vehicle slots filled, as it finds the cars through them.
    RideVehicleColoursApply(rideIndex);
    ride->windowInvalidateFlags |= RideWindowMain;
    return true;
}

void RideVehiclesRemove(uint8_t rideIndex) {
    RideRecord* ride = RideGet(rideIndex);
    if (ride == nullptr) return;
    RideRunningReset(rideIndex);
    ride->lifecycleFlags &= uint16_t(~(RideLifecycleBreakdownPending | RideLifecycleBrokenDown));
    ride->windowInvalidateFlags |= RideWindowMain | RideWindowStatus;
    // Trains are freed whatever the flag says: a file whose flag disagrees must not leak cars.
    ride->lifecycleFlags &=
        uint16_t(~(RideLifecycleTrainsExist | RideLifecycleTestInProgress | RideLifecycleStallReported));
    TrainsFree(rideIndex, *ride);
    // TrainsFree empties the vehicle slots but not these, which would go on naming trains that are
    // gone.
    for (uint8_t& train : ride->trainAtStation)
        train = 0xff;
}

void RideTrainTypeFixCounts(uint8_t rideIndex) {
    RideRecord* ride = RideGet(rideIndex);
    if (ride == nullptr) return;
    const uint8_t* counts = TrainTypeCarCounts(ride->trainType);
    if (counts == nullptr) return;
    const int requested = ride->requestedCarsPerTrain;
    // The list must hold at least one count before its end mark. On a tie the earlier entry stays:
    // from 4, 6, 8 a request for 5 gives 4.
    uint8_t nearest = counts[0];
    for (const uint8_t* count = counts; *count != RideTypeListEnd; count++)
        if (std::abs(*count - requested) < std::abs(nearest - requested)) nearest = *count;
    ride->requestedCarsPerTrain = nearest;
}

void RideVehicleColoursApply(uint8_t rideIndex) {
    RideRecord* ride = RideGet(rideIndex);
    if (ride == nullptr) return;
    const uint8_t scheme = ride->vehicleColourScheme & 3;
    for (int train = 0; train < RideTrainCount; train++) {
        Entity* head = VehicleGet(ride->vehicles[train]);
        if (head == nullptr) continue;
        // Restarts for each train, so under scheme 2 cars at the same place in their trains match.
        // Cars beyond the last colour pair share it.
        int car = 0;
        TrainForEachCar(*head, [&](Entity& entity) {
            // Scheme 0: one colour pair for the whole ride; 1: one per train; 2: one per car.
            const int pair = scheme == 2 ? std::min(car, RideTrainCount - 1) : scheme == 1 ? train : 0;
            VehicleFields& fields = VehicleOf(entity);
            fields.colours[0] = ride->vehicleColours[pair].body;
            fields.colours[1] = ride->vehicleColours[pair].trim;
            EntityInvalidate(entity);
            car++;
        });
    }
}

// Stores limits and counts on the ride without touching cars already built. Types with a fixed
// number of trains skip the measuring of platform and track.
void RideVehiclesUpdateSettings(uint8_t rideIndex) {
    RideRecord* ride = RideGet(rideIndex);
    if (ride == nullptr || !TrainTypeValid(ride->trainType)) return;
    const TrainTypeInfoRecord& info = TrainTypeInfo[ride->trainType];
    uint8_t mostTrains = info.fixedTrains;
    uint8_t mostCars = info.carsHighest;
    if (mostTrains == TrainsFromTrack) {
        // The shortest station sets the room, since a train must fit them all. With no station the
        // room becomes 0 and the type's least number of cars remains.
        int64_t room = INT64_MAX;
        for (int station = 0; station < RideStationCount; station++)
            if (ride->stationStart[station] != RideStationNone)
                room = std::min<int64_t>(room, int64_t{ride->stationLength[station]} * TrackTileDistance);
        if (room == INT64_MAX) room = 0;
        const int64_t heaviest = int64_t{RideTypeLimits[ride->type].trainCreationValue} << 8;
        // The most cars that fit the platform and the track's strength; never fewer than the type's
        // least, so that a train always has a car.
        mostCars = info.carsLowest;
        int64_t trainLength = 0;
        // Tries the longest train first and stops at the first that fits. Length and mass are
        // summed afresh each time because a car's type can depend on the train's length.
        for (int cars = info.carsHighest; cars > info.carsLowest; cars--) {
            int64_t length = 0;
            int64_t mass = 0;
            for (int car = 0; car < cars; car++) {
                const VehicleTypeDynamicsRecord& dynamics =
                    VehicleTypeDynamics[TrainTypeCarVehicleType(ride->trainType, car, cars)];
                length += dynamics.spacing;
                mass += dynamics.mass;
            }
            if (length <= room && mass <= heaviest) {
                mostCars = uint8_t(cars);
                trainLength = length;
                break;
            }
        }
        // Zero means no longer train fitted, so the length of the shortest is worked out for the
        // division below.
        if (trainLength == 0)
            for (int car = 0; car < mostCars; car++)
                trainLength +=
                    VehicleTypeDynamics[TrainTypeCarVehicleType(ride->trainType, car, mostCars)].spacing;
        const uint8_t mode = ride->mode;
        const bool oneTrain = mode == RideModeReverseInclineLaunchedShuttle ||
                              mode == RideModePoweredLaunch || mode == RideModeShuttle ||
                              mode == RideModeLimPoweredLaunch;
        // A track length of 100000 and a train length of 30000 give 3 trains. The max prevents a
        // division by zero, and the clamp below still allows one train when no length was found.
        const int64_t fitting = TrackLength(rideIndex, *ride) / std::max<int64_t>(trainLength, 1);
        mostTrains = oneTrain ? 1 : uint8_t(std::clamp<int64_t>(fitting, 1, RideTrainCount));
    }
    ride->maximumTrains = mostTrains;
    // Least cars in the high four bits and most in the low four: 2 and 8 become 0x28. Both must
    // stay below 16.
    ride->carsPerTrainLimits = uint8_t(info.carsLowest << 4 | mostCars);
    // The requested number of trains is itself cut down, while the requested cars are limited just
    // in the result below. A longer platform can thus bring back the cars once asked for.
    ride->requestedTrainCount = std::clamp<uint8_t>(ride->requestedTrainCount, 1, mostTrains);
    const uint8_t trains = ride->requestedTrainCount;
    const uint8_t cars = std::clamp<uint8_t>(ride->requestedCarsPerTrain, info.carsLowest, mostCars);
    if (trains != ride->trainCount || cars != ride->carsPerTrain)
        ride->windowInvalidateFlags |= RideWindowMain;
    ride->trainCount = trains;
    ride->carsPerTrain = cars;
}

void VehicleStallNews(Entity& firstCar) {
    VehicleFields& car = VehicleOf(firstCar);
    const uint8_t rideIndex = car.ride;
    RideRecord* ride = RideGet(rideIndex);
    if (ride == nullptr || !(RideTypeInfo[ride->type].flags & RideTypeFlagDepartsWithRider)) return;
    if (ride->lifecycleFlags & (RideLifecycleBrokenDown | RideLifecycleCrashed)) return;
    // Stops at the top value instead of wrapping to 0, which would make a stalled train look as if
    // it had just left.
    if (car.stepsSinceStation < UINT16_MAX) car.stepsSinceStation++;
    const uint16_t limit = ride->type == RideTypeBoatHire ? VehicleStallStepsBoatHire : VehicleStallSteps;
    // The flag belongs to the ride, so one report silences its other trains too until it is
    // cleared, as RideVehiclesRemove does.
    if (car.stepsSinceStation <= limit || (ride->lifecycleFlags & RideLifecycleStallReported)) return;
    ride->lifecycleFlags |= RideLifecycleStallReported;
    FormatArgsSet16(0, uint16_t(TextTrainTypeNameFirst + ride->trainType));
    // Trains are numbered from 1 for the reader. The ride's name then fills bytes 4 to 9, which
    // puts the platform text at 10.
    FormatArgsSet16(2, uint16_t(TrainIndexOf(*ride, firstCar) + 1));
    RideNameArguments(*ride, 4);
    FormatArgsSet16(10, TextStationPlatform);
    NewsAdd(NewsTypeRide, TextTrainHasStalled, rideIndex);
}

void RideCrashNews(Entity& firstCar) {
    const uint8_t rideIndex = VehicleOf(firstCar).ride;
    RideRecord* ride = RideGet(rideIndex);
    if (ride == nullptr) return;
    int riders = 0;
    // Counted in a walk of its own, before the seats are emptied further down.
    TrainForEachCar(firstCar, [&](Entity& car) { riders += VehicleOf(car).ridersSeated; });
    // The larger value stays, so a crash without deaths doesn't shorten the memory of a deadly
    // one.
    ride->crashCountdown =
        std::max(ride->crashCountdown, riders > 0 ? CrashCountdownDeaths : CrashCountdownNoDeaths);
    if (riders > 0) {
        FormatArgsSet16(0, uint16_t(riders));
        RideNameArguments(*ride, 2);
        NewsAdd(NewsTypeRide, TextPeopleDiedInAccident, rideIndex);
    }
    ParkRecord& park = GameState.parkRecord;
    TrainForEachCar(firstCar, [&](Entity& entity) {
        VehicleFields& car = VehicleOf(entity);
        for (uint16_t& seat : car.riders) {
            Entity* person = EntityGet(seat);
            seat = EntityNone;
            // A seat may name something that is no longer a person; it is emptied but nothing is
            // removed.
            if (person == nullptr || person->type != EntityTypePerson) continue;
            // The guard against zero keeps the unsigned count from wrapping round to a huge number
            // of guests.
            if (PersonIsInsidePark(*person) && park.guestsInPark > 0) {
                park.guestsInPark = uint16_t(park.guestsInPark - 1);
                WindowWidgetInvalidateByClass(WindowClassBottomToolbar, BottomToolbarLeftPanel);
            }
            if (ride->guestsOnRide > 0) ride->guestsOnRide--;
            PersonRemove(*person);
        }
        car.ridersSeated = 0;
        car.seatsGiven = 0;
    });
}

// Gives each car its own flight from its speed and slope. Riders, news and the closing of the ride
// wait until a car lands in VehicleStateCrash.
void VehicleTrainDerail(Entity& firstCar) {
    TrainForEachCar(firstCar, [](Entity& entity) {
        VehicleFields& car = VehicleOf(entity);
        const int32_t speed = car.velocity >> 10;
        // A pitch outside the tables is treated as entry 0 rather than read past their end.
        const uint8_t pitch = VehiclePitch(entity) < VehiclePitchImageCount ? VehiclePitch(entity) : 0;
        // Along the track's pitch: the cosine (x 2^31) forward, gravity's share of its full pull up.
        const int32_t forward = int32_t(int64_t{speed} * VehiclePitchCosineTable[pitch] >> 31);
        // Climbing pitches have a negative gravity entry, hence the sign: a speed of 1000 with
        // entry -321000 gives 1000 * 321000 / 642000 = 500 upward.
        const int32_t up = int32_t(-int64_t{speed} * VehiclePitchGravityTable[pitch] / GravityAtRightAngle);
        const DirectionStep step = DirectionStepOf(entity.direction & 31);
        // The random -8..7 on each axis makes the cars of one train drift apart.
        const int32_t x = forward * step.x / 256 + int32_t(RandomNext() & 0xf) - 8;
        const int32_t y = forward * step.y / 256 + int32_t(RandomNext() & 0xf) - 8;
        const int32_t z = up + int32_t(RandomNext() & 0xf) - 8;
        car.status = VehicleStatusCrashing;
        car.subState = CrashLeavingTrack;
        car.trackTypeAndDirection = 0;
        car.crashFractionZ = 0;
        car.crashFraction = {0, 0};
        car.crashVelocity = {int16_t(std::clamp(x, -0x7fff, 0x7fff)), int16_t(std::clamp(y, -0x7fff, 0x7fff)),
                             int16_t(std::clamp(z, -0x7fff, 0x7fff))};
        car.velocity = 0;
        car.acceleration = 0;
    });
    // The remaining trains would otherwise go on watching cars that have left the track.
    TrainUnlink(firstCar);
}

void VehicleTrainCrash(Entity& firstCar) {
    // The train is crashed before the ride is closed, so that closing leaves it to be a wreck.
    TrainForEachCar(firstCar, [](Entity& entity) { VehicleOf(entity).status = VehicleStatusCrashed; });
    // On false the cars have been freed and must not be touched again.
    if (!RideCrashRecord(firstCar)) return;
    TrainForEachCar(firstCar, [](Entity& entity) {
        VehicleFields& car = VehicleOf(entity);
        WreckBegin(entity);
        SoundPlay(SoundCrash, SoundWhereMapPosition, entity.x, entity.y, entity.z);
        ExplosionCloudCreate(entity.x, entity.y, entity.z);
        CrashParticlesCreate(entity, CrashParticles);
        // A random frame and accumulator keep the wrecks from animating in step.
        car.animationFrame = uint8_t(RandomNext() & WreckFrameMask);
        car.frameAccumulator = RandomNext() & 0xffff;
        entity.halfWidth = WreckHalfWidth;
        entity.heightAbove = WreckHeightAbove;
        entity.heightBelow = WreckHeightBelow;
        car.velocity = 0;
        car.acceleration = 0;
    });
    TrainUnlink(firstCar);
}

void VehicleStateCrash(Entity& firstCar) {
    // Kept apart from the entity, which may be freed during a step; the index can still be looked
    // up afterwards.
    const uint16_t firstIndex = firstCar.index;
    Entity* car = &firstCar;
    // The bound ends the walk even if damaged links form a loop.
    for (int cars = 0; car != nullptr && cars < TrainCarsMost; cars++) {
        // Read before the step, which may free this car and its link with it.
        const uint16_t next = VehicleOf(*car).nextCar;
        VehicleFields& fields = VehicleOf(*car);
        if (fields.status == VehicleStatusCrashing) {
            const FlightEnd end = CrashFlightStep(*car);
            if (end != FlightEnd::None) {
                // The train may be taken away when its ride closes: then nothing is left to step.
                if (!RideCrashRecord(firstCar)) return;
                if (end == FlightEnd::Water)
                    CrashLandInWater(*car);
                else
                    CrashLandOnGround(*car);
            }
        } else if (fields.status == VehicleStatusCrashed && fields.subState == CrashWreck) {
            WreckStep(*car);
        }
        // Ends the walk once the train's first car is gone, as the saved next index may then
        // belong to something else.
        if (VehicleGet(firstIndex) == nullptr) return;
        car = VehicleGet(next);
    }
}
