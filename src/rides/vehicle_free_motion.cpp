#include "rides/vehicle_free_motion.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "core/game_state_image.h"
#include "core/map.h"
#include "core/random.h"
#include "core/scenery_command.h"
#include "rides/breakdowns.h"
#include "rides/ride.h"
#include "rides/ride_type.h"
#include "rides/track_pieces.h"
#include "rides/trains.h"
#include "rides/vehicle.h"
#include "rides/vehicle_paths.h"
#include "rides/vehicle_physics_tables.h"
#include "rides/vehicle_states.h"
#include "rides/vehicle_types.h"
#include "ui/viewport.h"

namespace {

// Image directions: free cars keep to the 16 even ones.
constexpr uint8_t DirectionMask = 31;
constexpr uint8_t HeadingMask = 0x1e;
constexpr uint8_t HalfTurn = 16;
constexpr uint8_t HeadingTurnStep = 2;
constexpr int HeadingsPerTileDirection = 8;

// A car that leaves the station on the water has already come this far.
constexpr int32_t BoatLaunchDistance = 2 * VehicleStepCostLargest;
// Sub-steps one car may take in one step; a speed or remainder from a damaged file stops there.
constexpr int SubStepsMost = 64;

// Both kinds of car are squares this many world units from their centre to their side; two cars
// touch when their centres are closer than twice that on both axes. Cars whose heights differ by
// this much or more pass above each other.
constexpr int32_t FreeCarHalfSize = 8;
constexpr int32_t FreeCarHeightApart = 16;
// Bumper cars keep this far from the floor's fence.
constexpr int32_t BumperFloorMargin = 2;
// Spots of new bumper cars on their floor, this far apart.
constexpr int32_t BumperStartSpacing = 2 * FreeCarHalfSize + 4;

// Steering of bumper cars: the chance of a turn per steering step, the bounces that follow a bump
// and the speed from which a bump pushes the cars apart.
constexpr uint16_t BumperTurnChance = 0xb21;
constexpr uint8_t BumperCounterTurnLeftBit = 0x40;
constexpr int8_t BumperCarBounceTurns = 1;
constexpr int8_t BumperEdgeBounceTurns = 6;
constexpr int BumperCarBounceRandomBit = 22;
constexpr int BumperEdgeBounceRandomBit = 29;
constexpr int32_t BumperPushSpeed = 0x20000;
// A pending bounce heading has bit 0 set, so that heading 0 is not read as none.
constexpr uint8_t BounceMark = 0x01;

// Hired boats.
constexpr uint8_t BoatSailing = 0;
constexpr uint8_t BoatReturning = 1;
constexpr int32_t BoatTargetReach = 12;
constexpr int32_t BoatAxisRatio = 4;
constexpr uint8_t BoatTurnMoreThan = 8;
constexpr int32_t BoatClearance = 4;   // height units between a boat and anything on its tile
constexpr int32_t WaterLevelUnits = 4; // a surface's water level counts in fours of height units
constexpr uint16_t BoatPreferReturnBit = 0x8000;
constexpr uint16_t SoundFlagClimbing = 0x0002;
// The tile directions a boat tries, from its first choice: that one, a quarter turn either way, the
// opposite.
constexpr uint8_t BoatTurnsTried[] = {0, 1, 3, 2};

// Headings 4, 12, 20, 28 between the axes, by the signs of x and y (negative, positive).
constexpr uint8_t DiagonalHeadings[2][2] = {{28, 4}, {20, 12}}; // [x positive][y positive]

// Departure countdown after a train leaves its station.

// The low byte of the track progress: a bumper car's pending turn (signed) or a boat's wanted
// heading; its high byte: the sub-step counter.
constexpr size_t HeadingByte = offsetof(VehicleFields, trackProgress);
uint8_t& WantedHeading(Entity& entity) {
    return entity.kindBytes[HeadingByte];
}
uint8_t& StepCounter(Entity& entity) {
    return entity.kindBytes[HeadingByte + 1];
}
int8_t PendingTurn(Entity& entity) {
    return int8_t(WantedHeading(entity));
}
void PendingTurnSet(Entity& entity, int turn) {
    WantedHeading(entity) = uint8_t(int8_t(turn));
}

int32_t ClampToInt32(int64_t value) {
    return int32_t(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

bool RideHeldBySafetyCutOut(uint8_t rideIndex) {
    const RideRecord* ride = RideGet(rideIndex);
    return ride == nullptr || RideBreakdownReasonNow(*ride) == BreakdownSafetyCutOut;
}

uint16_t VehicleTypeFlagsOf(const VehicleFields& car) {
    return VehicleTypeValid(car.vehicleType) ? VehicleTypeInfo[car.vehicleType].flags : 0;
}

// The distance a speed covers in one step, in remainder units.
int32_t StepDistance(int32_t velocity) {
    return (velocity >> 10) * 42;
}
void RemainderAdd(VehicleFields& car, int32_t distance) {
    car.remainder = ClampToInt32(int64_t{car.remainder} + distance);
}

// Water and air slow a free car, and a powered one's motor drives it toward its speed.
int32_t FreeMotionAcceleration(const VehicleFields& car) {
    const int64_t velocity = car.velocity;
    const int64_t scaled = velocity >> 8;
    const int64_t drag = (velocity >> 1) + ((velocity < 0 ? -scaled * scaled : scaled * scaled) >> 5);
    int64_t acceleration = car.mass != 0 ? -drag / car.mass : 0;
    if (VehicleTypeFlagsOf(car) & VehicleTypeFlagPowered) {
        int64_t target = int64_t{car.runValue} << 14;
        if (car.trainFlags & VehicleFlagReversing) target = -target;
        const int64_t divisor = (int64_t{car.runValue} * car.mass) >> 2;
        if (divisor != 0) acceleration += (target - velocity) * 2 * car.power / divisor;
    }
    return ClampToInt32(acceleration);
}

struct Spot {
    int32_t x;
    int32_t y;
};

Spot FreeStep(Spot from, uint8_t index) {
    const VehicleFreeMoveStep& step = VehicleFreeMoveSteps[index & DirectionMask];
    return {from.x + step.x, from.y + step.y};
}

int32_t ChebyshevDistance(Spot a, Spot b) {
    return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y));
}

// Another car that a free car moving from `from` to `to` would run into: a car of its own ride or
// a hired boat, touching the new spot and not left behind by the move (cars that already overlap,
// as from a damaged file, may always draw apart).
Entity* FreeCarBlocker(Entity& mover, Spot from, Spot to) {
    constexpr int32_t reach = 2 * FreeCarHalfSize;
    const uint8_t ride = VehicleOf(mover).ride;
    Entity* blocker = nullptr;
    const int32_t firstTileX = std::max(to.x - reach, 0) / TileSize;
    const int32_t lastTileX = std::min(to.x + reach, MapWorldLimit) / TileSize;
    const int32_t firstTileY = std::max(to.y - reach, 0) / TileSize;
    const int32_t lastTileY = std::min(to.y + reach, MapWorldLimit) / TileSize;
    for (int32_t tileX = firstTileX; tileX <= lastTileX && blocker == nullptr; tileX++)
        for (int32_t tileY = firstTileY; tileY <= lastTileY && blocker == nullptr; tileY++)
            EntitiesAtForEach(int16_t(tileX * TileSize), int16_t(tileY * TileSize), [&](Entity& other) {
                if (blocker != nullptr || &other == &mover || other.type != EntityTypeVehicle) return;
                const VehicleFields& car = VehicleOf(other);
                if (car.ride != ride && car.status != VehicleStatusTravellingBoat) return;
                if (std::abs(other.z - mover.z) >= FreeCarHeightApart) return;
                const Spot at{other.x, other.y};
                if (ChebyshevDistance(to, at) >= reach) return;
                if (ChebyshevDistance(to, at) > ChebyshevDistance(from, at)) return;
                blocker = &other;
            });
    return blocker;
}

void EntityMoveTo(Entity& entity, Spot spot) {
    EntityInvalidate(entity);
    EntityMove(entity, int16_t(spot.x), int16_t(spot.y), entity.z);
    EntityInvalidate(entity);
}

// The spots a bumper car's centre may take: the tiles of its piece less the fence and the car.
struct FloorArea {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
};

bool BumperFloorArea(const VehicleFields& car, FloorArea& area) {
    const uint8_t piece = uint8_t(car.trackTypeAndDirection >> 2);
    const uint8_t direction = uint8_t(car.trackTypeAndDirection & 3);
    if (!TrackPieceValid(piece)) return false;
    const TrackBlockRecord* blocks = RideTrackBlockTables[piece];
    area = {INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (int block = 0; block < TrackBlocksMax && blocks[block].index != TrackBlockListEnd; block++) {
        const TrackOffset offset = TrackOffsetRotate(blocks[block].x, blocks[block].y, direction);
        const int32_t x = car.trackX + offset.x;
        const int32_t y = car.trackY + offset.y;
        area = {std::min(area.left, x), std::min(area.top, y), std::max(area.right, x + TileSize - 1),
                std::max(area.bottom, y + TileSize - 1)};
    }
    constexpr int32_t inset = FreeCarHalfSize + BumperFloorMargin;
    area = {area.left + inset, area.top + inset, area.right - inset, area.bottom - inset};
    return area.left <= area.right && area.top <= area.bottom;
}

bool FloorHolds(const FloorArea& area, Spot spot) {
    return WorldInMap(spot.x, spot.y) && spot.x >= area.left && spot.x <= area.right && spot.y >= area.top &&
           spot.y <= area.bottom;
}

void BumperCarSteer(Entity& entity) {
    const int turn = PendingTurn(entity);
    int change = 0;
    if (turn != 0) {
        change = turn > 0 ? HeadingTurnStep : -HeadingTurnStep;
        PendingTurnSet(entity, turn > 0 ? turn - 1 : turn + 1);
    } else if ((RandomNext() & 0xffff) <= BumperTurnChance) {
        change = (StepCounter(entity) & BumperCounterTurnLeftBit) ? -HeadingTurnStep : HeadingTurnStep;
    }
    entity.direction = uint8_t((entity.direction + change) & HeadingMask);
}

// A bump at speed throws the car two units along the bounce heading, where there is room.
void BumperCarBounceApply(Entity& entity, const FloorArea* area, Spot& position) {
    VehicleFields& car = VehicleOf(entity);
    const uint8_t bounce = car.blockedSteps;
    if (!(bounce & BounceMark)) return;
    car.blockedSteps = 0;
    const uint8_t heading = bounce & HeadingMask;
    const Spot to = FreeStep(FreeStep(position, heading), heading | 1);
    if (area != nullptr && FloorHolds(*area, to) && FreeCarBlocker(entity, position, to) == nullptr)
        position = to;
}

void BumperCarBump(Entity& entity, Entity* other, int32_t speed) {
    VehicleFields& car = VehicleOf(entity);
    car.velocity = 0;
    car.remainder = 0;
    const uint32_t random = RandomNext();
    const uint8_t heading = entity.direction & HeadingMask;
    const uint8_t back = uint8_t(((heading + HalfTurn) & HeadingMask) | BounceMark);
    if (other != nullptr) {
        PendingTurnSet(entity, (random >> BumperCarBounceRandomBit) & 1 ? BumperCarBounceTurns
                                                                        : -BumperCarBounceTurns);
        if (speed >= BumperPushSpeed) {
            VehicleOf(*other).blockedSteps = uint8_t(heading | BounceMark);
            car.blockedSteps = back;
        }
        return;
    }
    PendingTurnSet(entity, (random >> BumperEdgeBounceRandomBit) & 1 ? BumperEdgeBounceTurns
                                                                     : -BumperEdgeBounceTurns);
    if (speed >= BumperPushSpeed) car.blockedSteps = back;
}

Spot TileCentre(int32_t tileX, int32_t tileY) {
    return {tileX * TileSize + TileSize / 2, tileY * TileSize + TileSize / 2};
}

uint16_t PackTile(int32_t tileX, int32_t tileY) {
    return uint16_t((tileX & 0xff) | (tileY & 0xff) << 8);
}

// The heading from a point toward an offset: along an axis when the other offset is small, else
// the diagonal between.
uint8_t HeadingToward(int32_t dx, int32_t dy) {
    const int32_t alongX = std::abs(dx);
    const int32_t alongY = std::abs(dy);
    if (alongX > BoatAxisRatio * alongY) return dx < 0 ? 0 : 16;
    if (alongY > BoatAxisRatio * alongX) return dy > 0 ? 8 : 24;
    return DiagonalHeadings[dx > 0][dy > 0];
}

uint8_t TileDirectionOf(uint8_t heading) {
    return uint8_t(((heading + HeadingsPerTileDirection / 2) / HeadingsPerTileDirection) & 3);
}

int32_t BoatHeight(const VehicleFields& boat) {
    return boat.trackZ / HeightUnitWorldZ;
}

// The tile a boat sails on (the track tile fields hold its world corner).
struct BoatTile {
    int32_t x;
    int32_t y;
};
BoatTile BoatTileOf(const VehicleFields& boat) {
    return {boat.trackX / TileSize, boat.trackY / TileSize};
}

// The track piece of the ride at the height on a tile, for a boat coming back to it.
const MapElement* ReturnPieceFind(uint8_t rideIndex, int32_t x, int32_t y, int32_t height) {
    return TileRecordFind(x, y, [&](const MapElement& element) {
        return element.Type() == MapElementTypeTrack && element.TrackRide() == rideIndex &&
               element.baseHeight == height && TrackPieceValid(element.TrackType());
    });
}

// Back on the return tile: the boat takes the first position of the piece there and follows the
// track again. False when the tile holds no piece of the ride or the spot is taken.
bool BoatRejoinTrack(Entity& entity, const RideRecord& ride, Spot from, int32_t tileX, int32_t tileY) {
    VehicleFields& boat = VehicleOf(entity);
    const int32_t x = tileX * TileSize;
    const int32_t y = tileY * TileSize;
    const MapElement* piece = ReturnPieceFind(boat.ride, x, y, BoatHeight(boat));
    if (piece == nullptr) return false;
    const uint8_t direction = ride.boatHireReturnDirection & 3;
    const VehiclePath path = VehiclePathGet(boat.trackPathKind, piece->TrackType(), direction);
    Spot spot{x + TileSize / 2, y + TileSize / 2};
    if (path.count > 0) spot = {x + path.records[0].x, y + path.records[0].y};
    if (FreeCarBlocker(entity, from, spot) != nullptr) return false;
    boat.trackX = int16_t(x);
    boat.trackY = int16_t(y);
    boat.trackTypeAndDirection = uint16_t(piece->TrackType() << 2 | direction);
    boat.trackProgress = 0;
    boat.remainder = 0;
    boat.status = VehicleStatusTravelling;
    VehicleInvalidateRideWindow(entity);
    entity.direction =
        path.count > 0 ? path.records[0].direction : uint8_t(direction * HeadingsPerTileDirection);
    EntityMoveTo(entity, spot);
    return true;
}

enum class ReturnApproach { Waiting, Rejoined, NotThere };

// A boat coming back meets its return tile: it first lines up with the track, one unit per step,
// then rejoins it.
ReturnApproach BoatApproachReturnTile(Entity& entity, Spot& position, int32_t tileX, int32_t tileY) {
    VehicleFields& boat = VehicleOf(entity);
    const RideRecord* ride = RideGet(boat.ride);
    if (ride == nullptr || boat.subState != BoatReturning || !TileInMap(tileX, tileY) ||
        PackTile(tileX, tileY) != ride->boatHireReturnTile)
        return ReturnApproach::NotThere;
    const Spot centre = TileCentre(tileX, tileY);
    const bool acrossY = !(ride->boatHireReturnDirection & 1);
    const int32_t off = acrossY ? centre.y - position.y : centre.x - position.x;
    if (off != 0) {
        const int32_t unit = off > 0 ? 1 : -1;
        const Spot to = acrossY ? Spot{position.x, position.y + unit} : Spot{position.x + unit, position.y};
        if (FreeCarBlocker(entity, position, to) == nullptr) position = to;
        boat.remainder = 0;
        return ReturnApproach::Waiting;
    }
    if (!BoatRejoinTrack(entity, *ride, position, tileX, tileY)) {
        boat.remainder = 0;
        return ReturnApproach::Waiting;
    }
    return ReturnApproach::Rejoined;
}

// Turns the boat toward its wanted heading on even sub-steps; a long turn keeps the counter even so
// that the next sub-step turns again.
void BoatTurn(Entity& entity) {
    uint8_t& counter = StepCounter(entity);
    if (counter & 1) return;
    const uint8_t wanted = WantedHeading(entity) & HeadingMask;
    const uint8_t away = uint8_t((wanted - entity.direction) & DirectionMask);
    if (away != 0) {
        const int change = away <= HalfTurn ? HeadingTurnStep : -HeadingTurnStep;
        entity.direction = uint8_t((entity.direction + change) & HeadingMask);
    }
    const int left = (wanted - entity.direction) & DirectionMask;
    if (std::min(left, int{DirectionMask} + 1 - left) > BoatTurnMoreThan) counter--;
}

} // namespace

void VehicleBumperCarMotion(Entity& entity) {
    VehicleFields& car = VehicleOf(entity);
    const bool held = RideHeldBySafetyCutOut(car.ride);
    car.velocity = held ? 0 : ClampToInt32(int64_t{car.velocity} + car.acceleration);
    car.acceleration = 0;
    RemainderAdd(car, StepDistance(car.velocity));
    if ((GameState.stepCounter & 1) == 0) BumperCarSteer(entity);
    entity.direction &= HeadingMask;

    FloorArea area;
    const bool hasFloor = BumperFloorArea(car, area);
    const Spot start{entity.x, entity.y};
    Spot position = start;
    BumperCarBounceApply(entity, hasFloor ? &area : nullptr, position);
    for (int subStep = 0; subStep < SubStepsMost && car.remainder >= VehicleStepCostLargest; subStep++) {
        uint8_t& counter = StepCounter(entity);
        counter++;
        const uint8_t index = uint8_t(entity.direction | (counter & 1));
        const Spot to = FreeStep(position, index);
        Entity* other = FreeCarBlocker(entity, position, to);
        if (other == nullptr && hasFloor && FloorHolds(area, to)) {
            position = to;
            car.remainder -= VehicleFreeMoveSteps[index].cost;
            continue;
        }
        BumperCarBump(entity, other, car.velocity);
        break;
    }
    // A remainder from a damaged file that outlasted the sub-steps is not carried on.
    car.remainder = std::min(car.remainder, VehicleStepCostLargest - 1);
    if (position.x != start.x || position.y != start.y) EntityMoveTo(entity, position);
    car.acceleration = FreeMotionAcceleration(car);
}

void BumperCarsSpread(uint8_t rideIndex) {
    RideRecord* ride = RideGet(rideIndex);
    if (ride == nullptr) return;
    int place = 0;
    for (uint16_t slot : ride->vehicles) {
        Entity* entity = VehicleGet(slot);
        if (entity == nullptr) continue;
        FloorArea area;
        if (!BumperFloorArea(VehicleOf(*entity), area)) continue;
        const int32_t columns = (area.right - area.left) / BumperStartSpacing + 1;
        const int32_t rows = (area.bottom - area.top) / BumperStartSpacing + 1;
        const int32_t spot = place++ % (columns * rows);
        entity->direction = uint8_t((spot * HeadingsPerTileDirection) & HeadingMask);
        EntityMoveTo(*entity, {area.left + spot % columns * BumperStartSpacing,
                               area.top + spot / columns * BumperStartSpacing});
    }
}

bool BoatTileAllowed(int32_t x, int32_t y, int32_t height) {
    if (!WorldInMap(x, y)) return false;
    const MapElement* surface = MapSurfaceAt(x, y);
    if (surface == nullptr || surface->SurfaceWaterLevel() * WaterLevelUnits != height) return false;
    // Land as high as the water's level leaves no water to sail on.
    if (surface->baseHeight >= height) return false;
    const MapElement* inTheWay = TileRecordFind(x, y, [&](const MapElement& element) {
        return &element != surface && element.baseHeight < height + BoatClearance &&
               element.clearanceHeight + BoatClearance > height;
    });
    return inTheWay == nullptr;
}

void BoatChooseTarget(Entity& entity, uint8_t facing) {
    VehicleFields& boat = VehicleOf(entity);
    const BoatTile tile = BoatTileOf(boat);
    const RideRecord* ride = RideGet(boat.ride);
    const bool hasReturn = ride != nullptr && ride->boatHireReturnTile != TilePositionNone;
    if (hasReturn) {
        const WorldDelta ahead = DirectionDeltaTable[ride->boatHireReturnDirection & 3];
        const int32_t aheadX = tile.x + ahead.x / TileSize;
        const int32_t aheadY = tile.y + ahead.y / TileSize;
        if (TileInMap(aheadX, aheadY) && PackTile(aheadX, aheadY) == ride->boatHireReturnTile) {
            boat.subState = BoatReturning;
            boat.trackTypeAndDirection = ride->boatHireReturnTile;
            return;
        }
    }
    boat.subState = BoatSailing;
    const uint8_t back = uint8_t((TileDirectionOf(facing) + 2) & 3);
    const uint32_t random = RandomNext();
    uint8_t first = uint8_t(random & 3);
    if (hasReturn && (random & BoatPreferReturnBit)) {
        const uint16_t home = ride->boatHireReturnTile;
        const WorldDelta ahead = DirectionDeltaTable[ride->boatHireReturnDirection & 3];
        const Spot centre = TileCentre(home & 0xff, home >> 8);
        const int32_t dx = centre.x - ahead.x - entity.x;
        const int32_t dy = centre.y - ahead.y - entity.y;
        first = std::abs(dx) > std::abs(dy) ? (dx < 0 ? 0 : 2) : (dy > 0 ? 1 : 3);
    }
    for (uint8_t turn : BoatTurnsTried) {
        const uint8_t direction = uint8_t((first + turn) & 3);
        if (direction == back) continue;
        const int32_t x = tile.x * TileSize + DirectionDeltaTable[direction].x;
        const int32_t y = tile.y * TileSize + DirectionDeltaTable[direction].y;
        if (BoatTileAllowed(x, y, BoatHeight(boat))) {
            boat.trackTypeAndDirection = PackTile(x / TileSize, y / TileSize);
            return;
        }
    }
    const int32_t behindX = tile.x + DirectionDeltaTable[back].x / TileSize;
    const int32_t behindY = tile.y + DirectionDeltaTable[back].y / TileSize;
    boat.trackTypeAndDirection =
        TileInMap(behindX, behindY) ? PackTile(behindX, behindY) : PackTile(tile.x, tile.y);
}

void BoatHireStart(Entity& entity) {
    VehicleFields& boat = VehicleOf(entity);
    boat.stepsSinceStation = 0;
    if (RideRecord* ride = RideGet(boat.ride)) RideDepartureCountdownReload(*ride, boat.station);
    BoatOntoWater(entity);
}

void BoatOntoWater(Entity& entity) {
    VehicleFields& boat = VehicleOf(entity);
    const int32_t tileX = std::clamp<int32_t>(entity.x, 0, MapWorldLimit) / TileSize;
    const int32_t tileY = std::clamp<int32_t>(entity.y, 0, MapWorldLimit) / TileSize;
    const WorldDelta ahead = DirectionDeltaTable[TileDirectionOf(entity.direction)];
    const int32_t targetX = std::clamp<int32_t>(tileX + ahead.x / TileSize, 0, MapSize - 1);
    const int32_t targetY = std::clamp<int32_t>(tileY + ahead.y / TileSize, 0, MapSize - 1);
    boat.trackX = int16_t(tileX * TileSize);
    boat.trackY = int16_t(tileY * TileSize);
    boat.trackTypeAndDirection = PackTile(targetX, targetY);
    WantedHeading(entity) = entity.direction & HeadingMask;
    StepCounter(entity) = 0;
    boat.subState = BoatSailing;
    RemainderAdd(boat, BoatLaunchDistance);
    boat.status = VehicleStatusTravellingBoat;
}

void VehicleStateTravellingBoat(Entity& entity) {
    VehicleStallNews(entity);
    if (entity.type != EntityTypeVehicle || VehicleOf(entity).status != VehicleStatusTravellingBoat) return;
    BoatHireMotion(entity);
}

void BoatHireMotion(Entity& entity) {
    VehicleFields& boat = VehicleOf(entity);
    boat.velocity = ClampToInt32(int64_t{boat.velocity} + boat.acceleration);
    boat.acceleration = 0;
    RemainderAdd(boat, StepDistance(boat.velocity));
    entity.direction &= HeadingMask;

    const Spot start{entity.x, entity.y};
    Spot position = start;
    for (int subStep = 0; subStep < SubStepsMost && boat.remainder >= VehicleStepCostLargest; subStep++) {
        boat.soundFlags &= uint16_t(~SoundFlagClimbing);
        StepCounter(entity)++;
        const uint16_t target = boat.trackTypeAndDirection;
        const Spot centre = TileCentre(target & 0xff, target >> 8);
        WantedHeading(entity) = HeadingToward(centre.x - position.x, centre.y - position.y);
        // The boat heads for a target it has come close to until the next sub-step.
        if (std::abs(centre.x - position.x) + std::abs(centre.y - position.y) <= BoatTargetReach)
            BoatChooseTarget(entity, entity.direction);
        BoatTurn(entity);
        const bool facingWanted = entity.direction == WantedHeading(entity);

        const uint8_t index = uint8_t(entity.direction | (StepCounter(entity) & 1));
        const Spot to = FreeStep(position, index);
        if (FreeCarBlocker(entity, position, to) != nullptr) {
            boat.remainder = 0;
            if (facingWanted) BoatChooseTarget(entity, uint8_t(entity.direction ^ HalfTurn));
            break;
        }
        const int32_t tileX = to.x >> 5;
        const int32_t tileY = to.y >> 5;
        if (to.x < 0 || to.y < 0 || tileX != boat.trackX / TileSize || tileY != boat.trackY / TileSize) {
            if (!BoatTileAllowed(to.x, to.y, BoatHeight(boat))) {
                const ReturnApproach approach = BoatApproachReturnTile(entity, position, tileX, tileY);
                if (approach == ReturnApproach::Rejoined) {
                    boat.acceleration = FreeMotionAcceleration(boat);
                    return;
                }
                boat.remainder = 0;
                if (approach == ReturnApproach::NotThere && facingWanted)
                    BoatChooseTarget(entity, entity.direction);
                break;
            }
            boat.trackX = int16_t(tileX * TileSize);
            boat.trackY = int16_t(tileY * TileSize);
        }
        position = to;
        boat.remainder -= VehicleFreeMoveSteps[index].cost;
    }
    boat.remainder = std::min(boat.remainder, VehicleStepCostLargest - 1);
    if (position.x != start.x || position.y != start.y) EntityMoveTo(entity, position);
    boat.acceleration = FreeMotionAcceleration(boat);
}
