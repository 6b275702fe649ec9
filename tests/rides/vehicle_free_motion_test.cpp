#include "rides/vehicle_free_motion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <vector>

#include "core/entity.h"
#include "core/land_fixture.h"
#include "rides/ride.h"
#include "rides/ride_commands_fixture.h"
#include "rides/trains.h"
#include "rides/vehicle.h"
#include "rides/vehicle_physics_tables.h"
#include "rides/vehicle_types.h"

using namespace ride_commands_fixture;

namespace {

// ---- Bumper cars ----

constexpr int FloorTile = 20;
constexpr uint8_t FloorPiece = 111; // the 4 x 4 base
constexpr int FloorTiles = 4;
// A bumper car is 16 world units across.
constexpr int32_t CarSize = 16;
constexpr int32_t Speed2 = 0x20000;

struct Floor {
    int32_t left, top, right, bottom; // world bounds of the floor's tiles
};
constexpr Floor BumperFloor = {FloorTile * TileSize, FloorTile* TileSize,
                               (FloorTile + FloorTiles) * TileSize - 1,
                               (FloorTile + FloorTiles) * TileSize - 1};

bool CarOnFloor(const Entity& car) {
    return car.x - CarSize / 2 >= BumperFloor.left && car.x + CarSize / 2 <= BumperFloor.right &&
           car.y - CarSize / 2 >= BumperFloor.top && car.y + CarSize / 2 <= BumperFloor.bottom;
}

bool CarsOverlap(const Entity& a, const Entity& b) {
    return std::abs(a.x - b.x) < CarSize && std::abs(a.y - b.y) < CarSize;
}

// A bumper-car ride built and given its cars through the game's commands, running.
std::vector<Entity*> BumperCarRide(int cars) {
    EmptyPark();
    const uint8_t ride = NewRide(RideTypeBumperCars);
    EXPECT_NE(track_fixture::Place(World(FloorTile), World(FloorTile), TrackZ, FloorPiece, 0,
                                   GameCommandFlagApply, false, 0, ride),
              GameCommandFailure)
        << GameCommandErrorText;
    RideRecord& record = GameState.rideArray[ride];
    EXPECT_EQ(RunCommand(GameCommand::RideSetVehicles,
                         RideCommandArgs(ride, RideVehicleSettingTrains, uint32_t(cars))),
              0);
    record.trainCount = uint8_t(cars);
    EXPECT_TRUE(RideVehiclesCreate(ride, true)) << GameCommandErrorText;
    std::vector<Entity*> result;
    for (int train = 0; train < record.trainCount; train++) {
        Entity* car = VehicleGet(record.vehicles[train]);
        EXPECT_NE(car, nullptr);
        if (car == nullptr) continue;
        VehicleOf(*car).status = VehicleStatusTravellingBumperCar;
        result.push_back(car);
    }
    return result;
}

void BumperStep(const std::vector<Entity*>& cars) {
    GameState.stepCounter++;
    for (Entity* car : cars)
        VehicleBumperCarMotion(*car);
}

int8_t PendingTurn(Entity& car) {
    return int8_t(VehicleOf(car).trackProgress & 0xff);
}

// ---- Hired boats ----

constexpr int LakeFirstX = 12;
constexpr int LakeLastX = 36;
constexpr int LakeFirstY = 12;
constexpr int LakeLastY = OvalY;
constexpr int32_t BoatHeight = 8; // the lake's water: land at 4, one step of water
constexpr int ReturnTileX = OvalX;
constexpr int TrackEndTileX = OvalX - 3;
constexpr int IslandX = 24;
constexpr int IslandY = 17;
constexpr int PondX = 14;
constexpr int PondY = 14;

// A lake with an island and a pond at another level in it, and a boat hire whose track runs from
// its return tile at (OvalX, OvalY) through a two-tile station toward -x, opened by the player.
uint8_t BoatHireOnALake() {
    EmptyPark();
    EXPECT_NE(Command(GameCommand::WaterRaise, AreaArgs(LakeFirstX, LakeFirstY, LakeLastX, LakeLastY)),
              GameCommandFailure);
    EXPECT_EQ(Surface(20, 15).SurfaceWaterLevel() * 4, BoatHeight);
    SetLand(IslandX, IslandY, 12);
    SetLand(PondX, PondY, 4, 0, 3);
    const uint8_t ride = NewRide(RideTypeBoatHire);
    EXPECT_NE(BuildRun(ride, {0, 1, 1, 0}, World(ReturnTileX), World(OvalY), BoatHeight * 4, 0),
              GameCommandFailure)
        << GameCommandErrorText;
    EXPECT_NE(PlaceEntrance(ride, OvalX - 1, OvalY + 1, EntranceKindRideEntrance, 3), GameCommandFailure);
    EXPECT_NE(PlaceEntrance(ride, OvalX - 2, OvalY + 1, EntranceKindRideExit, 3), GameCommandFailure);
    EXPECT_EQ(SetStatus(ride, RideStatusOpen), 0) << GameCommandErrorText;
    return ride;
}

// The first boat of the ride, put at the far end of the track as it runs off it onto the water.
Entity& BoatAtTrackEnd(uint8_t ride) {
    Entity& boat = *VehicleGet(GameState.rideArray[ride].vehicles[0]);
    VehicleFields& fields = VehicleOf(boat);
    fields.trackX = int16_t(World(TrackEndTileX));
    fields.trackY = int16_t(World(OvalY));
    fields.velocity = 0x10000;
    boat.direction = 0;
    EntityMove(boat, int16_t(World(TrackEndTileX)), int16_t(World(OvalY) + 16), boat.z);
    return boat;
}

bool OnRideTrack(int tileX, int tileY) {
    return tileY == OvalY && tileX >= TrackEndTileX && tileX <= ReturnTileX;
}

bool TileHasWaterAt(int tileX, int tileY, int32_t height) {
    const MapElement* surface = MapTileFirst(tileX, tileY);
    return surface != nullptr && surface->SurfaceWaterLevel() * 4 == height && surface->baseHeight < height;
}

// The game's own step for vehicles and rides.
void GameStep() {
    GameState.stepCounter++;
    VehiclesUpdate();
    RidesStep();
}

} // namespace

// Cars driving about a full floor for a long while: inside the fence, never on top of each other,
// and bumping both into each other and into the fence.
TEST(VehicleBumperCarMotion, CarsStayOnTheFloorApartAndBounceOffEachOtherAndTheFence) {
    const std::vector<Entity*> cars = BumperCarRide(8);
    ASSERT_EQ(cars.size(), 8u);
    int carBumps = 0;
    int fenceBumps = 0;
    std::vector<int32_t> travelled(cars.size(), 0);
    for (int step = 0; step < 6000; step++) {
        std::vector<int32_t> before;
        for (Entity* car : cars)
            before.push_back(VehicleOf(*car).velocity);
        BumperStep(cars);
        for (size_t i = 0; i < cars.size(); i++) {
            Entity& car = *cars[i];
            ASSERT_TRUE(CarOnFloor(car))
                << "step " << step << " car " << i << " at " << car.x << "," << car.y;
            for (size_t j = i + 1; j < cars.size(); j++)
                ASSERT_FALSE(CarsOverlap(car, *cars[j])) << "step " << step << " cars " << i << ", " << j;
            const int turn = std::abs(PendingTurn(car));
            if (before[i] > 0 && VehicleOf(car).velocity == 0) {
                carBumps += turn == 1;
                fenceBumps += turn == 6;
            }
            travelled[i] += VehicleOf(car).velocity > 0;
        }
    }
    EXPECT_GT(carBumps, 0);
    EXPECT_GT(fenceBumps, 0);
    for (int32_t moving : travelled)
        EXPECT_GT(moving, 3000) << "every car spends most of the run driving";
}

// A car at speed thrown back from what it hits; a slow one only stops and turns away.
TEST(VehicleBumperCarMotion, ABumpStopsTheCarAndAtSpeedPushesItBack) {
    struct Case {
        const char* what;
        int32_t speed;
        bool intoOtherCar;
        int turns; // the turn count after the bump
        bool pushedBack;
    };
    const Case cases[] = {
        {"fast into the fence", 3 * 0x10000, false, 6, true},
        {"slow into the fence", Speed2 - 1, false, 6, false},
        {"fast into another car", 3 * 0x10000, true, 1, true},
        {"slow into another car", 0x18000, true, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<Entity*> cars = BumperCarRide(2);
        Entity& car = *cars[0];
        Entity& other = *cars[1];
        // Heading 0 runs toward -x: the car stands just inside the fence, or just behind the other.
        const int16_t y = int16_t(BumperFloor.top + 64);
        const int16_t x = int16_t(BumperFloor.left + 80);
        EntityMove(other, int16_t(x - CarSize), c.intoOtherCar ? y : int16_t(y + 40), other.z);
        EntityMove(car, c.intoOtherCar ? x : int16_t(BumperFloor.left + CarSize / 2 + 2), y, car.z);
        car.direction = 0;
        other.direction = 16;
        VehicleFields& fields = VehicleOf(car);
        fields.velocity = c.speed;
        fields.acceleration = 0;
        fields.remainder = VehicleStepCostLargest; // the bump comes on this step
        VehicleOf(other).velocity = 0;
        GameState.stepCounter = 1; // no steering on this step
        const int16_t startX = car.x;
        for (int step = 0; step < 8 && fields.velocity != 0; step++) {
            GameState.stepCounter += 2;
            VehicleBumperCarMotion(car);
        }
        EXPECT_EQ(fields.velocity, 0);
        EXPECT_EQ(std::abs(PendingTurn(car)), c.turns);
        const int16_t stoppedX = car.x;
        EXPECT_LE(stoppedX, startX);
        fields.acceleration = 0;
        GameState.stepCounter++;
        VehicleBumperCarMotion(car);
        EXPECT_EQ(car.x > stoppedX, c.pushedBack) << "the bounce throws the car back the way it came";
        if (c.intoOtherCar && c.pushedBack) {
            const int16_t otherX = other.x;
            VehicleOf(other).acceleration = 0;
            VehicleBumperCarMotion(other);
            EXPECT_LT(other.x, otherX) << "the car hit is pushed on";
        }
        EXPECT_FALSE(CarsOverlap(car, other));
    }
}

// A safety cut-out holds every car where it is; other breakdowns let them drive on.
TEST(VehicleBumperCarMotion, ASafetyCutOutHoldsTheCarsStill) {
    struct Case {
        uint16_t lifecycle;
        uint8_t reason;
        bool moves;
    };
    const Case cases[] = {
        {RideLifecycleBrokenDown, 0, false},
        {RideLifecycleBreakdownPending, 0, false},
        {RideLifecycleBrokenDown, 7, true},
        {0, 0, true}, // a reason left from an old breakdown holds nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lifecycle << " reason " << int(c.reason));
        const std::vector<Entity*> cars = BumperCarRide(4);
        for (int step = 0; step < 100; step++)
            BumperStep(cars);
        RideRecord& ride = GameState.rideArray[VehicleOf(*cars[0]).ride];
        ride.lifecycleFlags |= c.lifecycle;
        ride.breakdownReason = c.reason;
        std::vector<std::pair<int16_t, int16_t>> before;
        for (Entity* car : cars)
            before.push_back({car->x, car->y});
        for (int step = 0; step < 500; step++)
            BumperStep(cars);
        bool moved = false;
        for (size_t i = 0; i < cars.size(); i++) {
            moved |= before[i] != std::make_pair(cars[i]->x, cars[i]->y);
            if (!c.moves) {
                EXPECT_EQ(VehicleOf(*cars[i]).velocity, 0);
            }
        }
        EXPECT_EQ(moved, c.moves);
    }
}

// Records from a damaged file: a car's heading, counters, speeds, mass, type and piece out of range.
TEST(VehicleBumperCarMotion, DamagedRecordsKeepTheCarOnItsFloor) {
    struct Case {
        const char* what;
        void (*damage)(Entity&);
        bool mayMove;
    };
    const Case cases[] = {
        {"heading", [](Entity& car) { car.direction = 0xff; }, true},
        {"pending bounce", [](Entity& car) { VehicleOf(car).blockedSteps = 0xff; }, true},
        {"pending turn", [](Entity& car) { VehicleOf(car).trackProgress = 0xff80; }, true},
        {"speed", [](Entity& car) { VehicleOf(car).velocity = INT32_MAX; }, true},
        {"backward speed", [](Entity& car) { VehicleOf(car).velocity = INT32_MIN; }, true},
        {"remainder", [](Entity& car) { VehicleOf(car).remainder = INT32_MAX; }, true},
        {"acceleration", [](Entity& car) { VehicleOf(car).acceleration = INT32_MAX; }, true},
        {"no mass", [](Entity& car) { VehicleOf(car).mass = 0; }, true},
        {"no speed setting", [](Entity& car) { VehicleOf(car).runValue = 0; }, true},
        {"vehicle type", [](Entity& car) { VehicleOf(car).vehicleType = 250; }, true},
        {"piece", [](Entity& car) { VehicleOf(car).trackTypeAndDirection = 0xffff; }, false},
        {"floor off the map", [](Entity& car) { VehicleOf(car).trackX = 0x7ff0; }, false},
        {"ride", [](Entity& car) { VehicleOf(car).ride = 200; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<Entity*> cars = BumperCarRide(3);
        Entity& car = *cars[0];
        c.damage(car);
        const int16_t x = car.x;
        const int16_t y = car.y;
        for (int step = 0; step < 300; step++)
            BumperStep(cars);
        EXPECT_TRUE(CarOnFloor(car)) << car.x << "," << car.y;
        if (!c.mayMove) {
            EXPECT_TRUE(car.x == x && car.y == y);
        }
        EXPECT_EQ(car.direction % 2, 0);
    }
}

// ---- Hired boats ----

TEST(BoatTileAllowed, OnlyOpenWaterAtTheBoatsHeight) {
    BoatHireOnALake();
    const uint8_t path = MapElementTypePath << 2;
    AddRecord(30, 14, {path, 0, BoatHeight + 2, BoatHeight + 4, {}}); // a low bridge
    AddRecord(31, 14, {path, 0, BoatHeight + 4, BoatHeight + 6, {}}); // a bridge high enough
    AddRecord(32, 14, {path, 0, 2, BoatHeight - 4, {}});              // a tunnel well below
    AddRecord(33, 14, {path, 0, 2, BoatHeight - 3, {}});              // a tunnel just below
    struct Case {
        const char* what;
        int tileX, tileY;
        int32_t height;
        bool allowed;
    };
    const Case cases[] = {
        {"open water", 20, 15, BoatHeight, true},
        {"open water, another height", 20, 15, BoatHeight + 4, false},
        {"dry land", 20, LakeLastY + 2, BoatHeight, false},
        {"an island", IslandX, IslandY, BoatHeight, false},
        {"a pond at another level", PondX, PondY, BoatHeight, false},
        {"the ride's own track", ReturnTileX, OvalY, BoatHeight, false},
        {"under a low bridge", 30, 14, BoatHeight, false},
        {"under a high bridge", 31, 14, BoatHeight, true},
        {"over a deep tunnel", 32, 14, BoatHeight, true},
        {"over a shallow tunnel", 33, 14, BoatHeight, false},
        {"off the map", -1, 15, BoatHeight, false},
        {"past the map's far edge", MapSize, 15, BoatHeight, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BoatTileAllowed(World(c.tileX), World(c.tileY) + 5, c.height), c.allowed) << c.what;
}

TEST(BoatHireStart, TheBoatGoesOutOnTheWaterAndTheStationCountsDownAgain) {
    struct Case {
        uint8_t mode;
        uint8_t departFlags;
        uint8_t minimumWait;
        uint8_t countdown; // 0xff: left as it was
    };
    const Case cases[] = {
        {RideModeBoatHire, 0x00, 10, 3},     {RideModeBoatHire, 0x40, 1, 3}, {RideModeBoatHire, 0x40, 10, 10},
        {RideModeBoatHire, 0x40, 200, 0x7f}, {RideModeRace, 0x40, 10, 0xff},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "flags " << int(c.departFlags) << " wait " << int(c.minimumWait));
        const uint8_t ride = BoatHireOnALake();
        RideRecord& record = GameState.rideArray[ride];
        record.mode = c.mode;
        record.departFlags = c.departFlags;
        record.minimumWaitingTime = c.minimumWait;
        record.stationDeparture[0] = 0x80 | 0x55;
        Entity& boat = BoatAtTrackEnd(ride);
        VehicleFields& fields = VehicleOf(boat);
        fields.station = 0;
        fields.stepsSinceStation = 77;
        fields.remainder = 100;
        BoatHireStart(boat);
        EXPECT_EQ(fields.status, VehicleStatusTravellingBoat);
        EXPECT_EQ(fields.stepsSinceStation, 0);
        EXPECT_EQ(fields.remainder, 100 + 2 * VehicleStepCostLargest);
        EXPECT_EQ(fields.trackX, World(TrackEndTileX));
        EXPECT_EQ(fields.trackY, World(OvalY));
        EXPECT_EQ(fields.trackTypeAndDirection, (TrackEndTileX - 1) | OvalY << 8) << "the tile ahead";
        EXPECT_EQ(record.stationDeparture[0], 0x80 | (c.countdown == 0xff ? 0x55 : c.countdown));
    }
}

// A hired boat let loose sails the lake, never onto land, the island, the pond or the track, and
// finds its way back to the return tile, where it follows the track again.
TEST(BoatHireMotion, ABoatSailsTheLakeAndComesBackToItsTrack) {
    const uint8_t ride = BoatHireOnALake();
    const RideRecord& record = GameState.rideArray[ride];
    ASSERT_EQ(record.boatHireReturnTile, ReturnTileX | OvalY << 8);
    Entity& boat = BoatAtTrackEnd(ride);
    VehicleFields& fields = VehicleOf(boat);
    BoatHireStart(boat);
    const int16_t z = boat.z;
    int step = 0;
    int tilesVisited = 0;
    int lastTile = -1;
    for (; step < 200000 && fields.status == VehicleStatusTravellingBoat; step++) {
        VehicleStateTravellingBoat(boat);
        ASSERT_TRUE(WorldInMap(boat.x, boat.y));
        const int tileX = boat.x / TileSize;
        const int tileY = boat.y / TileSize;
        if (fields.status == VehicleStatusTravellingBoat) {
            ASSERT_TRUE(OnRideTrack(tileX, tileY) || TileHasWaterAt(tileX, tileY, BoatHeight))
                << "step " << step << " tile " << tileX << "," << tileY;
        }
        ASSERT_NE(tileX * 1000 + tileY, IslandX * 1000 + IslandY);
        ASSERT_EQ(boat.z, z);
        tilesVisited += tileX * 1000 + tileY != lastTile;
        lastTile = tileX * 1000 + tileY;
    }
    ASSERT_EQ(fields.status, VehicleStatusTravelling) << "after " << step << " steps";
    EXPECT_GT(tilesVisited, 3);
    EXPECT_EQ(fields.trackX, World(ReturnTileX));
    EXPECT_EQ(fields.trackY, World(OvalY));
    EXPECT_EQ(fields.trackTypeAndDirection, TrackPieceFlat << 2 | record.boatHireReturnDirection);
    EXPECT_EQ(fields.trackProgress, 0);
    EXPECT_EQ(boat.y, World(OvalY) + 16) << "lined up with the track";
    EXPECT_EQ(boat.x / TileSize, ReturnTileX);
}

// A boat coming home off the track's line first lines up with it, and waits while another boat
// stands where it would rejoin the track.
TEST(BoatHireMotion, AtTheReturnTileTheBoatLinesUpAndWaitsForRoom) {
    const uint8_t ride = BoatHireOnALake();
    const RideRecord& record = GameState.rideArray[ride];
    Entity& boat = BoatAtTrackEnd(ride);
    VehicleFields& fields = VehicleOf(boat);
    fields.trackX = int16_t(World(ReturnTileX + 1));
    EntityMove(boat, int16_t(World(ReturnTileX + 1) + 16), int16_t(World(OvalY) + 9), boat.z);
    BoatHireStart(boat);
    Entity& other = *VehicleGet(record.vehicles[2]);
    EntityMove(other, int16_t(World(ReturnTileX) + 31), int16_t(World(OvalY) + 16), boat.z);
    for (int step = 0; step < 300; step++) {
        VehicleStateTravellingBoat(boat);
        ASSERT_EQ(fields.status, VehicleStatusTravellingBoat) << step;
        ASSERT_EQ(boat.x / TileSize, ReturnTileX + 1);
        ASSERT_FALSE(CarsOverlap(boat, other));
    }
    EXPECT_EQ(fields.subState, 1) << "coming home";
    EntityMove(other, EntityOffMap, 0, 0);
    GameState.rideArray[ride].windowInvalidateFlags = 0;
    int step = 0;
    for (; step < 300 && fields.status == VehicleStatusTravellingBoat; step++)
        VehicleStateTravellingBoat(boat);
    EXPECT_EQ(fields.status, VehicleStatusTravelling);
    EXPECT_TRUE(record.windowInvalidateFlags & RideWindowMain) << "the ride window shows the new status";
    EXPECT_EQ(boat.y, World(OvalY) + 16);
    EXPECT_EQ(boat.x / TileSize, ReturnTileX);
}

// Two boats out at once keep clear of each other and both come home.
TEST(BoatHireMotion, TwoBoatsKeepClearOfEachOther) {
    const uint8_t ride = BoatHireOnALake();
    const RideRecord& record = GameState.rideArray[ride];
    Entity& first = BoatAtTrackEnd(ride);
    BoatHireStart(first);
    Entity& second = *VehicleGet(record.vehicles[1]);
    bool secondOut = false;
    int home = 0;
    for (int step = 0; step < 300000 && home < 2; step++) {
        if (VehicleOf(first).status == VehicleStatusTravellingBoat) VehicleStateTravellingBoat(first);
        if (!secondOut &&
            std::abs(first.x - World(TrackEndTileX)) + std::abs(first.y - (World(OvalY) + 16)) > 40) {
            VehicleOf(second).trackX = int16_t(World(TrackEndTileX));
            VehicleOf(second).trackY = int16_t(World(OvalY));
            second.direction = 0;
            EntityMove(second, int16_t(World(TrackEndTileX)), int16_t(World(OvalY) + 16), first.z);
            BoatHireStart(second);
            secondOut = true;
        }
        if (secondOut && VehicleOf(second).status == VehicleStatusTravellingBoat)
            VehicleStateTravellingBoat(second);
        if (secondOut) {
            ASSERT_FALSE(CarsOverlap(first, second)) << "step " << step;
        }
        home = (VehicleOf(first).status == VehicleStatusTravelling) +
               (secondOut && VehicleOf(second).status == VehicleStatusTravelling);
        // A boat home leaves the way free: the track takes it off toward the station.
        for (Entity* boat : {&first, &second})
            if (VehicleOf(*boat).status == VehicleStatusTravelling) EntityMove(*boat, EntityOffMap, 0, 0);
    }
    EXPECT_EQ(home, 2);
}

// Water with no way out, and water at the map's edge: the boat stays on it, and each step ends.
TEST(BoatHireMotion, ABoatWithNowhereToGoStaysOnItsWater) {
    struct Case {
        const char* what;
        int firstX, firstY, lastX, lastY; // the water
        int startX, startY;
        uint8_t direction;
    };
    const Case cases[] = {
        {"a pond of one tile", 60, 60, 60, 60, 60, 60, 0},
        {"a channel at the map's edge, facing off the map", 0, 60, 0, 66, 0, 63, 0},
        {"the map's corner, facing off the map", MapSize - 2, MapSize - 2, MapSize - 1, MapSize - 1,
         MapSize - 1, MapSize - 1, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const uint8_t ride = BoatHireOnALake();
        for (int x = c.firstX; x <= c.lastX; x++)
            for (int y = c.firstY; y <= c.lastY; y++)
                SetLand(x, y, 4, 0, 2);
        Entity& boat = BoatAtTrackEnd(ride);
        VehicleFields& fields = VehicleOf(boat);
        fields.trackX = int16_t(World(c.startX));
        fields.trackY = int16_t(World(c.startY));
        boat.direction = c.direction;
        EntityMove(boat, int16_t(World(c.startX) + 16), int16_t(World(c.startY) + 16), boat.z);
        BoatHireStart(boat);
        for (int step = 0; step < 5000; step++) {
            VehicleStateTravellingBoat(boat);
            ASSERT_EQ(fields.status, VehicleStatusTravellingBoat);
            const int tileX = boat.x / TileSize;
            const int tileY = boat.y / TileSize;
            ASSERT_TRUE(WorldInMap(boat.x, boat.y)) << step;
            ASSERT_TRUE(tileX >= c.firstX && tileX <= c.lastX && tileY >= c.firstY && tileY <= c.lastY)
                << "step " << step << " tile " << tileX << "," << tileY;
        }
    }
}

// Records from a damaged file: the boat's target, tile, heading, counters, mass and ride out of
// range. The boat neither leaves the map nor sails onto land.
TEST(BoatHireMotion, DamagedRecordsKeepTheBoatOnTheWater) {
    struct Case {
        const char* what;
        void (*damage)(Entity&);
    };
    const Case cases[] = {
        {"target off the map", [](Entity& boat) { VehicleOf(boat).trackTypeAndDirection = 0xffff; }},
        {"tile off the map", [](Entity& boat) { VehicleOf(boat).trackX = -0x8000; }},
        {"heading", [](Entity& boat) { boat.direction = 0xff; }},
        {"counters", [](Entity& boat) { VehicleOf(boat).trackProgress = 0xffff; }},
        {"speed", [](Entity& boat) { VehicleOf(boat).velocity = INT32_MAX; }},
        {"remainder", [](Entity& boat) { VehicleOf(boat).remainder = INT32_MAX; }},
        {"no mass", [](Entity& boat) { VehicleOf(boat).mass = 0; }},
        {"no speed setting", [](Entity& boat) { VehicleOf(boat).runValue = 0; }},
        {"vehicle type", [](Entity& boat) { VehicleOf(boat).vehicleType = 250; }},
        {"returning with no return tile",
         [](Entity& boat) {
             VehicleOf(boat).subState = 1;
             GameState.rideArray[VehicleOf(boat).ride].boatHireReturnTile = TilePositionNone;
         }},
        {"ride", [](Entity& boat) { VehicleOf(boat).ride = 200; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const uint8_t ride = BoatHireOnALake();
        Entity& boat = BoatAtTrackEnd(ride);
        BoatHireStart(boat);
        for (int step = 0; step < 200; step++)
            VehicleStateTravellingBoat(boat);
        c.damage(boat);
        for (int step = 0; step < 2000 && VehicleOf(boat).status == VehicleStatusTravellingBoat; step++) {
            VehicleStateTravellingBoat(boat);
            ASSERT_TRUE(WorldInMap(boat.x, boat.y)) << step;
            const int tileX = boat.x / TileSize;
            const int tileY = boat.y / TileSize;
            ASSERT_TRUE(OnRideTrack(tileX, tileY) || TileHasWaterAt(tileX, tileY, BoatHeight))
                << "step " << step << " tile " << tileX << "," << tileY;
        }
    }
}

// The wanted heading of a sub-step points at the target the boat had when it began; a target come
// within reach is replaced for the sub-steps after.
TEST(BoatHireMotion, ABoatNearItsTargetStillHeadsForItThisSubStep) {
    constexpr int TileX = 20;
    constexpr int TileY = 15;
    const uint8_t ride = BoatHireOnALake();
    Entity& boat = BoatAtTrackEnd(ride);
    VehicleFields& fields = VehicleOf(boat);
    BoatHireStart(boat);
    fields.trackX = int16_t(World(TileX));
    fields.trackY = int16_t(World(TileY));
    const uint16_t target = TileX | TileY << 8;
    fields.trackTypeAndDirection = target;
    // Eight units along x and three along y from the centre: the diagonal toward -x, -y.
    EntityMove(boat, int16_t(World(TileX) + 16 + 8), int16_t(World(TileY) + 16 + 3), boat.z);
    boat.direction = 28;
    fields.trackProgress = 0;
    fields.velocity = 0;
    fields.acceleration = 0;
    fields.remainder = VehicleStepCostLargest; // one sub-step
    BoatHireMotion(boat);
    EXPECT_EQ(fields.trackProgress & 0xff, 28) << "the heading toward the target reached";
    EXPECT_NE(fields.trackTypeAndDirection, target) << "a new target for the next sub-step";
}

// A boat hire opened through the game's commands, run by the game's vehicle step: every boat
// leaves the platform, runs off the end of its track onto the lake, sails it, rejoins the track at
// the return tile, comes into the station to unload and goes out again.
TEST(BoatHireRuns, EveryBoatSailsTheLakeAndComesBackToTheStationAgainAndAgain) {
    const uint8_t ride = BoatHireOnALake();
    // On test the boats go out without riders.
    ASSERT_EQ(SetStatus(ride, RideStatusClosed), 0);
    ASSERT_EQ(SetStatus(ride, RideStatusTesting), 0) << GameCommandErrorText;
    const RideRecord& record = GameState.rideArray[ride];
    ASSERT_GE(record.trainCount, 2);
    std::vector<Entity*> boats;
    for (int train = 0; train < record.trainCount; train++)
        boats.push_back(VehicleGet(record.vehicles[train]));
    std::vector<std::vector<uint8_t>> traces(boats.size());
    std::vector<std::vector<int32_t>> sailingApart(boats.size(), std::vector<int32_t>(boats.size(), -1));
    for (int step = 0; step < 12000; step++) {
        GameStep();
        for (size_t i = 0; i < boats.size(); i++) {
            Entity& boat = *boats[i];
            const uint8_t status = VehicleOf(boat).status;
            if (traces[i].empty() || traces[i].back() != status) traces[i].push_back(status);
            if (status != VehicleStatusTravellingBoat) {
                for (size_t j = i + 1; j < boats.size(); j++)
                    sailingApart[i][j] = -1;
                continue;
            }
            ASSERT_TRUE(OnRideTrack(boat.x / TileSize, boat.y / TileSize) ||
                        TileHasWaterAt(boat.x / TileSize, boat.y / TileSize, BoatHeight))
                << "boat " << i << " step " << step << " at " << boat.x << "," << boat.y;
            // A boat turning off the track may come out beside one still near the track's end;
            // two boats that touch on the water only ever draw apart.
            for (size_t j = i + 1; j < boats.size(); j++) {
                const int32_t apart =
                    std::max(std::abs(boat.x - boats[j]->x), std::abs(boat.y - boats[j]->y));
                const bool bothSailing = VehicleOf(*boats[j]).status == VehicleStatusTravellingBoat;
                if (bothSailing && apart < CarSize && sailingApart[i][j] >= 0) {
                    ASSERT_GE(apart, sailingApart[i][j]) << "step " << step << " boats " << i << ", " << j;
                }
                sailingApart[i][j] = bothSailing ? apart : -1;
            }
        }
    }
    // From its first departure on, each boat goes round the same statuses.
    const std::vector<uint8_t> round = {VehicleStatusDeparting,
                                        VehicleStatusTravelling,
                                        VehicleStatusTravellingBoat,
                                        VehicleStatusTravelling,
                                        VehicleStatusArriving,
                                        VehicleStatusUnloading,
                                        VehicleStatusMovingToEndOfStation,
                                        VehicleStatusWaitingToLoad,
                                        VehicleStatusWaitingToDepart};
    for (size_t i = 0; i < boats.size(); i++) {
        SCOPED_TRACE(testing::Message() << "boat " << i);
        const std::vector<uint8_t>& trace = traces[i];
        size_t first = 0;
        while (first < trace.size() && trace[first] != VehicleStatusDeparting)
            first++;
        for (size_t at = first; at < trace.size(); at++)
            ASSERT_EQ(trace[at], round[(at - first) % round.size()]) << "status " << at << " of the trace";
        EXPECT_GE((trace.size() - first) / round.size(), 2u) << "rounds";
    }
}

// A bumper-car ride opened through the game's commands, run by the game's vehicle step: the cars
// drive about the floor for the whole run, which lasts the ride's time setting, and at its end
// stop where they are until the next run.
TEST(BumperCarRuns, CarsDriveWhileTheRunLastsAndStopAtItsEnd) {
    EmptyPark();
    const uint8_t ride = NewRide(RideTypeBumperCars);
    ASSERT_NE(track_fixture::Place(World(FloorTile), World(FloorTile), Land * HeightUnitWorldZ, FloorPiece, 0,
                                   GameCommandFlagApply, false, 0, ride),
              GameCommandFailure)
        << GameCommandErrorText;
    ASSERT_NE(PlaceEntrance(ride, FloorTile - 1, FloorTile + 2, EntranceKindRideEntrance, 3),
              GameCommandFailure)
        << GameCommandErrorText;
    ASSERT_NE(PlaceEntrance(ride, FloorTile - 1, FloorTile + 1, EntranceKindRideExit, 3), GameCommandFailure)
        << GameCommandErrorText;
    RideRecord& record = GameState.rideArray[ride];
    ASSERT_EQ(RunCommand(GameCommand::RideSetVehicles, RideCommandArgs(ride, RideVehicleSettingTrains, 4)),
              0);
    // On test the cars go without riders.
    ASSERT_EQ(SetStatus(ride, RideStatusTesting), 0) << GameCommandErrorText;
    ASSERT_EQ(record.mode, RideModeBumperCar);
    ASSERT_EQ(record.trainCount, 4) << "a floor holds several cars";
    const int runSteps = record.operationOption * 32;
    std::vector<Entity*> cars;
    for (int train = 0; train < record.trainCount; train++)
        cars.push_back(VehicleGet(record.vehicles[train]));

    int runs = 0;
    int runLength = 0;
    int stepsMoving = 0;
    std::vector<std::pair<int16_t, int16_t>> stoppedAt;
    for (int step = 0; step < 3 * runSteps + 1000 && runs < 2; step++) {
        const uint8_t before = VehicleOf(*cars[0]).status;
        const int16_t firstX = cars[0]->x;
        const int16_t firstY = cars[0]->y;
        GameStep();
        const uint8_t status = VehicleOf(*cars[0]).status;
        if (status == VehicleStatusTravellingBumperCar) {
            runLength++;
            stepsMoving += cars[0]->x != firstX || cars[0]->y != firstY;
            for (Entity* car : cars) {
                ASSERT_EQ(VehicleOf(*car).status, VehicleStatusTravellingBumperCar)
                    << "the cars run together";
                ASSERT_TRUE(CarOnFloor(*car)) << "step " << step;
            }
        } else if (before == VehicleStatusTravellingBumperCar) {
            // The run's end: every car stops where it is and lets its riders out.
            EXPECT_EQ(status, VehicleStatusUnloading);
            EXPECT_NEAR(runLength, runSteps, 2);
            EXPECT_GT(stepsMoving, runSteps / 2) << "the car drives most of the run";
            stepsMoving = 0;
            runs++;
            runLength = 0;
            stoppedAt.clear();
            for (Entity* car : cars) {
                EXPECT_EQ(VehicleOf(*car).velocity, 0);
                EXPECT_EQ(VehicleOf(*car).status, VehicleStatusUnloading);
                stoppedAt.push_back({car->x, car->y});
            }
        } else if (!stoppedAt.empty()) {
            for (size_t i = 0; i < cars.size(); i++)
                ASSERT_EQ(std::make_pair(cars[i]->x, cars[i]->y), stoppedAt[i]) << "car " << i << " stays";
        }
        if (status == VehicleStatusTravellingBumperCar && runLength == runSteps / 2) {
            // Half way through the cars are going; one that has just bumped may stand for a step.
            int going = 0;
            for (Entity* car : cars)
                going += VehicleOf(*car).velocity > 0;
            EXPECT_GE(going, int(cars.size()) - 1);
        }
    }
    EXPECT_EQ(runs, 2);
}
