/*
 * Checks how trains are sized, made, coloured, crashed, derailed, counted as stalled and removed,
 * by calling the ride functions directly and reading back the ride record and the entity store.
 * The usual path starts in CoasterOnOval, which lays an oval and has RideVehiclesUpdateSettings
 * turn the requested counts into the real ones; RideVehiclesCreate then makes the cars from those,
 * and TrainCars and VehicleEntities look at the result. The tests share the global GameState, so
 * those that make vehicles first reset both the park and the entity store. Some cases write
 * impossible values into the records, as a damaged file could hold, and expect them to be refused,
 * clamped or ignored.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "core/effects.h"
#include "core/entity.h"
#include "gfx/text_format.h"
#include "park/news.h"
#include "rides/trains.h"
#include "rides/vehicle.h"
#include "rides/vehicle_types.h"
#include "track_fixture.h"

using namespace track_fixture;

namespace {

// Both the x and the y tile of the first platform piece. The track heads towards -x from here, so
// a platform of three tiles covers x tiles 20, 19 and 18, which the position checks rely on.
constexpr int OvalTile = 20;

// A station of three tiles, a U-turn of two small turns, three straight tiles and another U-turn,
// built piece by piece where the track walk says the next piece goes.
void BuildOval(int32_t z, int platformTiles = 3) {
    // The platform is made of station end pieces alone, one for each tile.
    std::vector<uint8_t> pieces(platformTiles, TrackPieceStationEnd);
    for (uint8_t piece : {42, 42, 0, 0, 0, 42, 42})
        pieces.push_back(piece);
    // A longer platform needs an equally longer straight on the far side, or the circuit would not
    // close. The extra flats go in before the last two turns: a platform of 4 adds one, so the far
    // side has 4 as well, and a platform of 3 adds none. platformTiles must not be below 3, as the
    // count would be negative.
    pieces.insert(pieces.end() - 2, platformTiles - 3, TrackPieceFlat);
    // A failed build is recorded without stopping the caller, so later failures in a test may only
    // be the result of this one.
    EXPECT_NE(park_builder::TrackRunBuild(TestRide, pieces, {World(OvalTile), World(OvalTile), z, 0}),
              GameCommandFailure)
        << GameCommandErrorText;
}

// A coaster ride with an oval built through the track command, trains set up on the record.
RideRecord& CoasterOnOval(uint8_t trains, uint8_t cars, int32_t z = 16) {
    // The order matters: the resets clear what an earlier case left, and the track must stand
    // before the settings are updated, because the counts are fitted to it. No car exists yet on
    // return; the caller makes them with RideVehiclesCreate, after changing the record if it needs
    // to.
    FlatPark(Land);
    EntityStoreReset();
    RideRecord& ride = MakeRide(RideTypeSteelRollerCoaster);
    BuildOval(z);
    ride.trainType = RideTypeAllowedTrainTypes(ride.type)[0];
    ride.requestedTrainCount = trains;
    ride.requestedCarsPerTrain = cars;
    RideVehiclesUpdateSettings(TestRide);
    return ride;
}

// Collects a train's cars from front to back by following nextCar from the head, so index 0 is the
// first car. An empty vehicle slot gives an empty list, and the stop at 32 cars ends the walk even
// if the chain runs in a circle.
std::vector<Entity*> TrainCars(const RideRecord& ride, int train) {
    std::vector<Entity*> cars;
    for (Entity* car = VehicleGet(ride.vehicles[train]); car != nullptr && cars.size() < 32;
         car = VehicleGet(VehicleOf(*car).nextCar))
        cars.push_back(car);
    return cars;
}

// Scans the whole entity array by type rather than counting a list, because only the head of a
// train is on the vehicles list and the other cars are on another one. Cars left behind on either
// list are therefore counted.
int VehicleEntities() {
    int count = 0;
    for (Entity& entity : GameState.entityArray)
        count += entity.type == EntityTypeVehicle;
    return count;
}

using ride_fixture::Guest;
using ride_fixture::Seat;

} // namespace

TEST(RideVehiclesCreate, PutsEachTrainOnTheStationAsItsTypeSays) {
    RideRecord& ride = CoasterOnOval(2, 5);
    ASSERT_EQ(ride.trainCount, 2);
    ASSERT_EQ(ride.carsPerTrain, 5);
    // Taken before both passes, so the later drop of exactly 10 (2 trains of 5 cars) also shows
    // that the checking pass used up no entity.
    const int freeBefore = EntityListLength(EntityListFree);

    ASSERT_TRUE(RideVehiclesCreate(TestRide, false));
    EXPECT_EQ(VehicleEntities(), 0) << "the test pass only checks";

    ASSERT_TRUE(RideVehiclesCreate(TestRide, true));
    EXPECT_TRUE(ride.lifecycleFlags & RideLifecycleTrainsExist);
    EXPECT_EQ(EntityListLength(EntityListFree), freeBefore - 10);
    EXPECT_EQ(EntityListLength(EntityListVehicles), 2) << "only the first cars are stepped";

    const TrainTypeCarsRecord& types = TrainTypeCars[ride.trainType];
    // Gathers the entity index of each car of both trains. A set drops duplicates, so its final
    // size of 10 means that no entity serves as two cars.
    std::set<uint16_t> seen;
    for (int train = 0; train < 2; train++) {
        const std::vector<Entity*> cars = TrainCars(ride, train);
        ASSERT_EQ(cars.size(), 5u);
        for (size_t place = 0; place < cars.size(); place++) {
            Entity& entity = *cars[place];
            const VehicleFields& car = VehicleOf(entity);
            seen.insert(entity.index);
            EXPECT_EQ(entity.kind, place == 0 ? VehicleKindHead : VehicleKindTail);
            EXPECT_EQ(entity.list, place == 0 ? EntityListVehicles : EntityListNew);
            EXPECT_EQ(car.ride, TestRide);
            EXPECT_EQ(car.vehicleType, types.defaultCar);
            const VehicleTypeDynamicsRecord& dynamics = VehicleTypeDynamics[car.vehicleType];
            EXPECT_EQ(uint16_t{car.spacing}, dynamics.spacing);
            EXPECT_EQ(uint16_t{car.mass}, dynamics.mass);
            EXPECT_EQ(car.seats, dynamics.seats);
            EXPECT_EQ(entity.halfWidth, VehicleTypeInfo[car.vehicleType].halfWidth);
            // New trains are not yet ready to load: they start at rest in the state that first
            // moves them up to the end of the platform.
            EXPECT_EQ(car.status, VehicleStatusMovingToEndOfStation);
            EXPECT_EQ(int32_t{car.velocity}, 0);
            EXPECT_EQ(car.soundId, VehicleSoundNone);
            EXPECT_EQ(car.trackPathKind, 0);
            for (uint16_t rider : car.riders)
                EXPECT_EQ(rider, EntityNone);
            EXPECT_NE(entity.x, EntityOffMap);
        }
    }
    // The first train's cars stand on the platform, front car on its end tile, nose to tail.
    const std::vector<Entity*> first = TrainCars(ride, 0);
    // The two low bits hold the direction, so shifting by two leaves the piece type.
    EXPECT_EQ(VehicleOf(*first[0]).trackTypeAndDirection >> 2, TrackPieceStationEnd);
    for (size_t place = 0; place < first.size(); place++) {
        const Entity& car = *first[place];
        EXPECT_EQ(car.y / TileSize, OvalTile);
        // The three platform tiles are x tiles 18 to 20. All five cars must fit on them, with none
        // reaching back onto the track behind.
        EXPECT_GE(car.x / TileSize, OvalTile - 2);
        EXPECT_LE(car.x / TileSize, OvalTile);
        EXPECT_EQ(car.z, 16 + RideTypeLimits[ride.type].vehicleHeightOffset);
        if (place > 0) {
            // 0xf000 apart at 0x220c a record: seven world units.
            EXPECT_GE(car.x - first[place - 1]->x, 6) << "heading -x, each car behind the last";
            EXPECT_LE(car.x - first[place - 1]->x, 8);
        }
    }
    // Every car watches the one ahead and behind, all the cars of the ride in one ring.
    uint16_t at = ride.vehicles[0];
    // Ten steps along carBehind, one for each car of the ride, must end at the car they started
    // from. At every step the car behind must also name this one as its carAhead, so the two links
    // agree.
    for (int step = 0; step < 10; step++) {
        const VehicleFields& car = VehicleOf(*VehicleGet(at));
        EXPECT_EQ(VehicleOf(*VehicleGet(car.carBehind)).carAhead, at);
        at = car.carBehind;
    }
    EXPECT_EQ(at, ride.vehicles[0]);
    EXPECT_EQ(seen.size(), 10u);
}

TEST(RideVehiclesCreate, StationToStationTrainsStartATileBack) {
    int16_t frontX[2];
    for (const uint8_t mode : {RideModeContinuousCircuit, RideModeStationToStation}) {
        RideRecord& ride = CoasterOnOval(1, 2);
        ride.mode = mode;
        ASSERT_TRUE(RideVehiclesCreate(TestRide, true));
        // The comparison is used as the index: 0 for the continuous circuit and 1 for station to
        // station.
        frontX[mode == RideModeStationToStation] = VehicleGet(ride.vehicles[0])->x;
        RideVehiclesRemove(TestRide);
    }
    // Trains head towards -x, so a train that starts a tile further back has the larger x.
    EXPECT_EQ(frontX[1] - frontX[0], TileSize);
}

TEST(RideVehiclesCreate, TrainsWithCarsOfTheirOwnAtEachEnd) {
    // A monorail train: a cab at the front, a cab at the rear, cars between.
    FlatPark(Land);
    EntityStoreReset();
    RideRecord& ride = MakeRide(RideTypeMonorail);
    // Four platform tiles instead of the usual three, for which BuildOval also lengthens the far
    // straight by one.
    BuildOval(16, 4);
    ride.trainType = RideTypeAllowedTrainTypes(ride.type)[0];
    ride.requestedTrainCount = 1;
    ride.requestedCarsPerTrain = 5;
    RideVehiclesUpdateSettings(TestRide);
    ASSERT_TRUE(RideVehiclesCreate(TestRide, true));
    const TrainTypeCarsRecord& types = TrainTypeCars[ride.trainType];
    // Five is one of the car counts a monorail train may have, so the request stands as it is: a
    // front car, three default cars and a rear car. Comparing whole vectors checks the number of
    // cars along with their order.
    std::vector<uint8_t> expected = {types.frontCar, types.defaultCar, types.defaultCar, types.defaultCar,
                                     types.rearCar};
    std::vector<uint8_t> made;
    for (Entity* car : TrainCars(ride, 0))
        made.push_back(VehicleOf(*car).vehicleType);
    EXPECT_EQ(made, expected);
    for (Entity* car : TrainCars(ride, 0)) {
        EXPECT_TRUE(VehicleTypeInfo[VehicleOf(*car).vehicleType].flags & VehicleTypeFlagPowered);
        EXPECT_GE(VehicleOf(*car).runValue, 9) << "a powered car has a speed to aim at";
    }
}

TEST(RideVehiclesCreate, RefusedWithoutStationOrEnoughEntities) {
    // No station: nothing to put the trains on.
    FlatPark(Land);
    EntityStoreReset();
    RideRecord& bare = MakeRide(RideTypeSteelRollerCoaster);
    // The train type and the counts are valid and set by hand, so the missing station is the only
    // reason left for the refusal.
    bare.trainType = RideTypeAllowedTrainTypes(bare.type)[0];
    bare.trainCount = 1;
    bare.carsPerTrain = 4;
    EXPECT_FALSE(RideVehiclesCreate(TestRide, true));
    EXPECT_EQ(GameCommandErrorText, 981);
    EXPECT_EQ(VehicleEntities(), 0);

    // The entities kept for effects are never given to trains: one short fails, exactly enough
    // succeeds.
    RideRecord& ride = CoasterOnOval(3, 4);
    // 3 trains of 4 cars. The number is computed from the fitted counts and then asserted to be
    // 12, so a change in the fitting shows up here and not as a puzzling result further down.
    const int needed = ride.trainCount * ride.carsPerTrain;
    ASSERT_EQ(needed, 12);
    // Uses up entities until 11 unreserved slots are left, one fewer than the trains need. The
    // fillers are marked as litter, which VehicleEntities does not count, so a count of zero below
    // still means that no car was made.
    while (EntityFreeSlotsUnreserved() > needed - 1) {
        Entity& filler = *EntityAllocate(0);
        filler.type = EntityTypeLitter;
    }
    // Both the checking pass and the real one must refuse. The real one must not stop halfway
    // either: no car, no trains flag and no filled vehicle slot may be left after it.
    EXPECT_FALSE(RideVehiclesCreate(TestRide, false));
    EXPECT_FALSE(RideVehiclesCreate(TestRide, true));
    EXPECT_EQ(GameCommandErrorText, TextUnableToCreateVehicles);
    EXPECT_EQ(VehicleEntities(), 0);
    EXPECT_FALSE(ride.lifecycleFlags & RideLifecycleTrainsExist);
    EXPECT_EQ(ride.vehicles[0], EntityNone);

    // No vehicle exists at this point, so the entity taken from this list is not a car. Freeing it
    // raises the unreserved slots from 11 to 12, exactly what the trains need.
    Entity* freed = EntityGet(EntityListHead(EntityListNew));
    EntityFree(*freed);
    EXPECT_EQ(EntityFreeSlotsUnreserved(), needed);
    EXPECT_TRUE(RideVehiclesCreate(TestRide, true));
    EXPECT_EQ(VehicleEntities(), needed);
}

TEST(RideVehiclesRemove, LeavesNoVehicleBehind) {
    RideRecord& ride = CoasterOnOval(3, 4);
    ASSERT_TRUE(RideVehiclesCreate(TestRide, true));
    ASSERT_EQ(VehicleEntities(), 12);
    // Gives the removal something to clear: the station names a train, and flags are set that
    // describe trains which will soon be gone. Afterwards the station must hold 0xff, meaning no
    // train, and the flags must be off.
    ride.trainAtStation[0] = 1;
    ride.lifecycleFlags |= RideLifecycleStallReported | RideLifecycleTestInProgress | RideLifecycleBrokenDown;
    const int freeBefore = EntityListLength(EntityListFree);

    RideVehiclesRemove(TestRide);
    EXPECT_EQ(VehicleEntities(), 0);
    // The heads and the other cars are on different lists, so both must be empty and all 12
    // entities must be back on the free list.
    EXPECT_EQ(EntityListLength(EntityListVehicles), 0);
    EXPECT_EQ(EntityListLength(EntityListNew), 0);
    EXPECT_EQ(EntityListLength(EntityListFree), freeBefore + 12);
    for (uint16_t train : ride.vehicles)
        EXPECT_EQ(train, EntityNone);
    EXPECT_EQ(ride.trainAtStation[0], 0xff);
    EXPECT_EQ(ride.lifecycleFlags & (RideLifecycleTrainsExist | RideLifecycleStallReported |
                                     RideLifecycleTestInProgress | RideLifecycleBrokenDown),
              0);
    EXPECT_TRUE(ride.windowInvalidateFlags & RideWindowStatus);

    // The trains can be made again, and a second removal finds nothing to free.
    ASSERT_TRUE(RideVehiclesCreate(TestRide, true));
    RideVehiclesRemove(TestRide);
    RideVehiclesRemove(TestRide);
    EXPECT_EQ(VehicleEntities(), 0);
}

TEST(RideVehiclesRemove, LeavesAnotherRidesCarsThatAFileListsAlone) {
    RideRecord& ride = CoasterOnOval(1, 3);
    ASSERT_TRUE(RideVehiclesCreate(TestRide, true));
    const uint16_t train = ride.vehicles[0];
    RideRecord& other = MakeRide(RideTypeSteelRollerCoaster, 1);
    // Ride 1 now names a car whose own ride field says ride 0. Removing ride 1's trains must empty
    // its slot without freeing that car, or ride 0 would be left pointing at a freed entity. All 3
    // cars of ride 0 must still be there afterwards.
    other.vehicles[0] = train; // as a damaged file might have it
    other.lifecycleFlags |= RideLifecycleTrainsExist;
    RideVehiclesRemove(1);
    EXPECT_EQ(other.vehicles[0], EntityNone);
    EXPECT_EQ(VehicleEntities(), 3);
    EXPECT_NE(VehicleGet(train), nullptr);
}

// The platform and the train type bound the cars; the track's length the trains.
TEST(RideVehiclesUpdateSettings, FitsTrainsAndCarsToTheTrack) {
    // One row gives the track and the requests, then the four values expected in the record: the
    // limits the track and type allow, and the counts after the requests are fitted into them. A
    // request of 0 is raised to the lowest allowed count, as in the row that wants none and gets 1
    // train of 2 cars.
    struct Case {
        const char* what;
        uint8_t rideType;
        uint8_t mode;
        int platformTiles; // 0: no track at all
        uint8_t requestedTrains;
        uint8_t requestedCars;
        uint8_t mostTrains;
        // Two limits in one byte: the fewest cars in the high four bits and the most in the low
        // four. 0x28 allows 2 to 8 cars, so a request for 15 gives 8 and a request for 0 gives 2;
        // 0x11 allows just one.
        uint8_t carsLimits;
        uint8_t trains;
        uint8_t cars;
    };
    // Steel coaster cars are 0xf000 apart: a 3-tile platform holds 13 of them, more than the
    // type's 8. The oval round it is about 4.5 trains of 8 cars long per half, 9 trains in all; a
    // longer oval would hold more than a ride's 12.
    const Case cases[] = {
        {"long platform", RideTypeSteelRollerCoaster, RideModeContinuousCircuit, 3, 12, 8, 9, 0x28, 9, 8},
        {"longer oval", RideTypeSteelRollerCoaster, RideModeContinuousCircuit, 8, 12, 8, 12, 0x28, 12, 8},
        {"wants more than fit", RideTypeSteelRollerCoaster, RideModeContinuousCircuit, 3, 12, 15, 9, 0x28, 9,
         8},
        {"wants fewer", RideTypeSteelRollerCoaster, RideModeContinuousCircuit, 3, 2, 3, 9, 0x28, 2, 3},
        {"wants none", RideTypeSteelRollerCoaster, RideModeContinuousCircuit, 3, 0, 0, 9, 0x28, 1, 2},
        {"shuttle runs one", RideTypeSteelRollerCoaster, RideModeReverseInclineLaunchedShuttle, 3, 5, 8, 1,
         0x28, 1, 8},
        {"no station", RideTypeSteelRollerCoaster, RideModeContinuousCircuit, 0, 4, 8, 1, 0x22, 1, 2},
        {"one fixed ship", RideTypeSwingingShip, RideModeSwing, 0, 4, 8, 1, 0x11, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty park, since track left from the case before would change
        // what fits.
        FlatPark(Land);
        EntityStoreReset();
        RideRecord& ride = MakeRide(c.rideType);
        if (c.platformTiles > 0) BuildOval(16, c.platformTiles);
        // Must be set before the update, because the mode can limit the trains: on the same
        // three-tile oval the continuous circuit allows 9 and the launched shuttle 1.
        ride.mode = c.mode;
        ride.trainType = RideTypeAllowedTrainTypes(c.rideType)[0];
        ride.requestedTrainCount = c.requestedTrains;
        ride.requestedCarsPerTrain = c.requestedCars;
        RideVehiclesUpdateSettings(TestRide);
        EXPECT_EQ(ride.maximumTrains, c.mostTrains);
        EXPECT_EQ(ride.carsPerTrainLimits, c.carsLimits);
        EXPECT_EQ(ride.trainCount, c.trains);
        EXPECT_EQ(ride.carsPerTrain, c.cars);
    }
}

TEST(RideVehiclesUpdateSettings, AShortPlatformTakesShorterTrains) {
    // One platform tile holds four steel coaster cars (4 x 0xf000 of 0x44180); an open track of
    // one tile has room for one such train.
    FlatPark(Land);
    EntityStoreReset();
    RideRecord& ride = MakeRide(RideTypeSteelRollerCoaster);
    ASSERT_NE(Place(World(OvalTile), World(OvalTile), 16, TrackPieceStationEnd, 0), GameCommandFailure);
    ride.trainType = RideTypeAllowedTrainTypes(ride.type)[0];
    ride.requestedTrainCount = 6;
    ride.requestedCarsPerTrain = 8;
    RideVehiclesUpdateSettings(TestRide);
    // The lowest count is still the type's 2, but the highest has dropped from 8 to 4. A fifth car
    // would need 5 x 0xf000 = 0x4b000, more than the tile's 0x44180.
    EXPECT_EQ(ride.carsPerTrainLimits, 0x24);
    EXPECT_EQ(ride.maximumTrains, 1);
    EXPECT_EQ(ride.carsPerTrain, 4);
    EXPECT_EQ(ride.trainCount, 1);
    // A train of a type the file made up changes nothing.
    ride.trainType = 200;
    // A new request that would fit the limits. If the update went ahead in spite of the unknown
    // train type, carsPerTrain would become 2; that it stays at 4 shows the call returned without
    // touching the counts.
    ride.requestedCarsPerTrain = 2;
    RideVehiclesUpdateSettings(TestRide);
    EXPECT_EQ(ride.carsPerTrain, 4);
}

TEST(RideTrainTypeFixCounts, MovesTheRequestToTheNearestAllowedCount) {
    // Monorail trains run with 3, 5 or 7 cars; a tie goes to the shorter train.
    FlatPark(Land);
    RideRecord& ride = MakeRide(RideTypeMonorail);
    ride.trainType = RideTypeAllowedTrainTypes(ride.type)[0];
    // Makes sure the table still has 5 as the middle count, which the expected values below are
    // built on.
    ASSERT_EQ(TrainTypeCarCounts(ride.trainType)[1], 5);
    // Pairs of request and corrected request. 4 is one away from both 3 and 5 and becomes 3, and 6
    // becomes 5 in the same way. Requests outside the range go to the nearest end, so 0 gives 3
    // and 255 gives 7.
    const struct {
        uint8_t requested;
        uint8_t fixed;
    } cases[] = {{0, 3}, {1, 3}, {3, 3}, {4, 3}, {5, 5}, {6, 5}, {7, 7}, {12, 7}, {255, 7}};
    for (const auto& c : cases) {
        ride.requestedCarsPerTrain = c.requested;
        RideTrainTypeFixCounts(TestRide);
        EXPECT_EQ(ride.requestedCarsPerTrain, c.fixed) << "requested " << int(c.requested);
    }
    // Refitting with another train type: the wooden coaster's 6-seat trains run 2 to 7 cars.
    RideRecord& wooden = MakeRide(RideTypeWoodenRollerCoaster, 1);
    wooden.trainType = RideTypeAllowedTrainTypes(wooden.type)[1];
    wooden.requestedCarsPerTrain = 8;
    RideTrainTypeFixCounts(1);
    EXPECT_EQ(wooden.requestedCarsPerTrain, 7);
    // An index outside the train types gives no list of counts to choose from, so the request must
    // stay at the 7 set just before.
    wooden.trainType = 99; // from a file
    RideTrainTypeFixCounts(1);
    EXPECT_EQ(wooden.requestedCarsPerTrain, 7);
}

TEST(RideVehicleColoursApply, ByTheRidesColourScheme) {
    RideRecord& ride = CoasterOnOval(2, 3);
    // Each pair holds its own number as the first colour and that number plus 20 as the second, so
    // the colours read back from a car tell which pair it was given.
    for (int pair = 0; pair < RideTrainCount; pair++)
        ride.vehicleColours[pair] = {uint8_t(pair), uint8_t(20 + pair)};
    ASSERT_TRUE(RideVehiclesCreate(TestRide, true));
    // Scheme 0 gives every car pair 0, scheme 1 gives each train the pair of its own number, and
    // scheme 2 gives each car the pair of its place in the train. With scheme 1 the second train
    // is all 1; with scheme 2 both trains run 0, 1, 2.
    const struct {
        uint8_t scheme;
        uint8_t body[2][3]; // by train and car
    } cases[] = {{0, {{0, 0, 0}, {0, 0, 0}}}, {1, {{0, 0, 0}, {1, 1, 1}}}, {2, {{0, 1, 2}, {0, 1, 2}}}};
    for (const auto& c : cases) {
        ride.vehicleColourScheme = c.scheme;
        // Recolours cars that already exist, so one set of trains serves all three schemes.
        RideVehicleColoursApply(TestRide);
        for (int train = 0; train < 2; train++) {
            const std::vector<Entity*> cars = TrainCars(ride, train);
            for (int car = 0; car < 3; car++) {
                EXPECT_EQ(VehicleOf(*cars[car]).colours[0], c.body[train][car])
                    << "scheme " << int(c.scheme) << " train " << train << " car " << car;
                EXPECT_EQ(VehicleOf(*cars[car]).colours[1], 20 + c.body[train][car]);
            }
        }
    }
}

TEST(VehicleTrainCrash, KillsTheRidersClosesTheRideOnceAndLeavesWrecks) {
    RideRecord& ride = CoasterOnOval(2, 3);
    ASSERT_TRUE(RideVehiclesCreate(TestRide, true));
    ride.status = RideStatusOpen;
    const std::vector<Entity*> cars = TrainCars(ride, 0);
    for (Entity* car : cars)
        for (int seat = 0; seat < 2; seat++)
            Seat(*car, Guest());
    // Two guests in each of three cars makes 6 riders. The crash must take them off both counts,
    // leaving 10 - 6 = 4 in the park and none on the ride.
    GameState.parkRecord.guestsInPark = 10;
    ride.guestsOnRide = 6;
    // Both indexes are noted before the crash, while the two trains are still linked in one ring,
    // for the checks on how the ring is split.
    const uint16_t secondTrain = ride.vehicles[1];
    const uint16_t lastOfFirst = cars.back()->index;
    const int effectsBefore = EntityListLength(EntityListEffects);

    VehicleTrainCrash(*cars[0]);
    EXPECT_EQ(ride.status, RideStatusClosed);
    EXPECT_TRUE(ride.lifecycleFlags & RideLifecycleCrashed);
    EXPECT_EQ(ride.crashCountdown, 8) << "people died";
    EXPECT_EQ(GameState.parkRecord.guestsInPark, 4);
    EXPECT_EQ(ride.guestsOnRide, 0);
    for (Entity* car : cars) {
        const VehicleFields& fields = VehicleOf(*car);
        EXPECT_EQ(fields.status, VehicleStatusCrashed);
        EXPECT_EQ(fields.subState, 2);
        EXPECT_TRUE(car->flags & VehicleEntityFlagWreck);
        EXPECT_EQ(fields.ridersSeated, 0);
        for (uint16_t rider : fields.riders)
            EXPECT_EQ(rider, EntityNone);
        // A wreck has a size of its own, the same for each car whatever its vehicle type was.
        EXPECT_EQ(car->halfWidth, 13);
        EXPECT_EQ(car->heightAbove, 45);
    }
    EXPECT_GT(EntityListLength(EntityListEffects), effectsBefore) << "smoke and debris";
    // The other train now watches itself: the wreck is out of the ring.
    EXPECT_EQ(VehicleOf(*VehicleGet(secondTrain)).carAhead, TrainCars(ride, 1).back()->index);
    // The crashed train is closed into a ring of its own, its head watching its own last car, so
    // no link leads from the wreck to the train that still runs.
    EXPECT_EQ(VehicleOf(*cars[0]).carAhead, lastOfFirst);

    // A second crash of the crashed ride: the dead are counted, but the ride, opened again by the
    // player, is not closed by it.
    ride.status = RideStatusOpen;
    Seat(*VehicleGet(secondTrain), Guest());
    // Cleared so that the 8 found afterwards can only come from the second crash. That crash kills
    // one guest, taking the park from 4 to 3, while the crashed flag still set from the first one
    // keeps the ride from being closed again.
    ride.crashCountdown = 0;
    VehicleTrainCrash(*VehicleGet(secondTrain));
    EXPECT_EQ(ride.status, RideStatusOpen);
    EXPECT_EQ(ride.crashCountdown, 8);
    EXPECT_EQ(GameState.parkRecord.guestsInPark, 3);

    // The wrecks smoke for 96 steps and their frames turn all along.
    const uint8_t frame = VehicleOf(*cars[0]).animationFrame;
    // Runs well past the 96 steps of smoke, to show that the counter stops there and does not go
    // on counting.
    for (int step = 0; step < 200; step++)
        VehicleStateCrash(*cars[0]);
    EXPECT_EQ(uint16_t{VehicleOf(*cars[0]).wreckSteps}, 96);
    EXPECT_NE(VehicleOf(*cars[0]).animationFrame, frame);

    RideVehiclesRemove(TestRide);
    EXPECT_EQ(VehicleEntities(), 0);
}

// The news of a crash with riders names the ride; the ride's demolition leaves the item its text
// but takes its buttons.
TEST(VehicleTrainCrash, PostsTheNewsWithTheRidesName) {
    RideRecord& ride = CoasterOnOval(1, 2);
    ASSERT_TRUE(RideVehiclesCreate(TestRide, true));
    ride.status = RideStatusOpen;
    ride.name = 1; // the type's short name and the ride's number
    ride.nameArgument1 = uint16_t(257 + ride.type);
    ride.nameArgument2 = 3;
    // The arguments are 16 bits each, so the second one starts at byte 2. The expected name is
    // formatted here from the same text and arguments as the record holds, so the check does not
    // depend on the wording.
    FormatArgsSet16(0, ride.nameArgument1);
    FormatArgsSet16(2, ride.nameArgument2);
    const std::string name = FormatTextToBuffer(1);
    Seat(*VehicleGet(ride.vehicles[0]), Guest());
    // Empties the queue so that the news of the crash lands in slot 0, where it is looked for
    // below.
    NewsReset();

    VehicleTrainCrash(*VehicleGet(ride.vehicles[0]));
    // A reference into the queue, so the checks after NewsSubjectRemoved see the same item as it
    // was changed.
    const NewsItem& item = GameState.newsItemQueue[0];
    EXPECT_EQ(item.type, NewsTypeRide);
    EXPECT_EQ(uint32_t{item.subject}, TestRide);
    EXPECT_NE(std::string(item.text).find(name), std::string::npos) << item.text << " names " << name;
    NewsSubjectRemoved(NewsTypeRide, TestRide);
    EXPECT_TRUE(item.flags & NewsItemSubjectGone);
    EXPECT_NE(std::string(item.text).find(name), std::string::npos);
}

TEST(VehicleTrainCrash, AnEmptyTrainCrashesWithoutDeaths) {
    RideRecord& ride = CoasterOnOval(1, 2);
    ASSERT_TRUE(RideVehiclesCreate(TestRide, true));
    ride.status = RideStatusTesting;
    VehicleTrainCrash(*VehicleGet(ride.vehicles[0]));
    // With nobody killed the countdown starts at 2 instead of 8. The ride is closed all the same,
    // even though it was only testing.
    EXPECT_EQ(ride.crashCountdown, 2);
    EXPECT_EQ(ride.status, RideStatusClosed);
}

// A train that leaves the track flies until it hits the ground or the water, then lies wrecked.
TEST(VehicleTrainDerail, TheCarsFlyAndComeDownOnLandOrWater) {
    for (const bool water : {false, true}) {
        SCOPED_TRACE(water ? "over water" : "over land");
        // The track is built at height 96, well above the land at 16 and the water at 48, so the
        // cars have some way to fall.
        RideRecord& ride = CoasterOnOval(1, 3, 96);
        if (water)
            for (int y = 0; y < MapSize; y++)
                for (int x = 0; x < MapSize; x++)
                    Surface(x, y).SetSurfaceWaterLevel(3);
        ASSERT_TRUE(RideVehiclesCreate(TestRide, true));
        ride.status = RideStatusOpen;
        Entity& head = *VehicleGet(ride.vehicles[0]);
        const std::vector<Entity*> cars = TrainCars(ride, 0);
        // Facing out of the oval (+y), so that nothing of the ride is in the way.
        for (Entity* car : cars) {
            VehicleOf(*car).velocity = 0x80000;
            car->direction = 8;
        }
        Seat(*cars[1], Guest());
        GameState.parkRecord.guestsInPark = 1;

        // Derailing only changes the state of the cars and stops their speed along the track.
        // Closing the ride and counting the dead must wait until a car hits something.
        VehicleTrainDerail(head);
        for (Entity* car : cars) {
            EXPECT_EQ(VehicleOf(*car).status, VehicleStatusCrashing);
            EXPECT_EQ(int32_t{VehicleOf(*car).velocity}, 0);
        }
        EXPECT_EQ(ride.status, RideStatusOpen) << "nothing has hit anything yet";
        const int16_t startY = head.y;

        int steps = 0;
        // True once every car of the train has come down; a single car still in the air keeps the
        // loop below going.
        auto landed = [&] {
            for (Entity* car : cars)
                if (VehicleOf(*car).status != VehicleStatusCrashed) return false;
            return true;
        };
        // Only the head is passed, and that call must move all the cars of the train. The limit of
        // 5000 steps turns a train that never lands into a failure instead of an endless loop.
        for (; steps < 5000 && !landed(); steps++)
            VehicleStateCrash(head);
        ASSERT_TRUE(landed()) << "still flying after " << steps << " steps";
        EXPECT_GT(head.y, startY + 16) << "flew on the way it was going";
        EXPECT_EQ(ride.status, RideStatusClosed);
        EXPECT_TRUE(ride.lifecycleFlags & RideLifecycleCrashed);
        EXPECT_EQ(GameState.parkRecord.guestsInPark, 0);
        for (Entity* car : cars) {
            EXPECT_TRUE(car->flags & VehicleEntityFlagWreck);
            // The vertical speed of a landed wreck tells how it came down: -1 in water and 0 on
            // land.
            EXPECT_EQ(int16_t{VehicleOf(*car).crashVelocity.z}, water ? -1 : 0);
            // Water level 3 lies at height 48 and the land at 16. A wreck may rest at most 20
            // units above the surface it hit.
            EXPECT_LE(car->z, (water ? 48 : 16) + 20);
        }
    }
}

TEST(VehicleStallNews, ReportsATrainThatStaysOutOnceUntilTheRideIsReset) {
    const struct {
        uint8_t rideType;
        uint16_t limit;
    } cases[] = {{RideTypeGoKarts, 9600}, {RideTypeBoatHire, 15360}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.rideType));
        // Only rides that wait for a rider before departing keep the count, so the case would mean
        // nothing for a type without this flag.
        ASSERT_TRUE(RideTypeInfo[c.rideType].flags & RideTypeFlagDepartsWithRider);
        FlatPark(Land);
        EntityStoreReset();
        RideRecord& ride = MakeRide(c.rideType);
        VehicleFields& car = ride_fixture::TrainAdd(ride, VehicleStatusTravelling);
        Entity& head = *VehicleGet(ride.vehicles[0]);
        car.ride = TestRide;
        // Exactly as many calls as the limit must not report yet; the next one must. For go-karts
        // that is 9,600 calls in silence and the report on call 9,601.
        for (int step = 0; step < c.limit; step++)
            VehicleStallNews(head);
        EXPECT_FALSE(ride.lifecycleFlags & RideLifecycleStallReported);
        VehicleStallNews(head);
        EXPECT_TRUE(ride.lifecycleFlags & RideLifecycleStallReported);
        // More calls than a 16-bit counter can hold. A counter that wrapped would end on some
        // lower value and could pass the limit again.
        for (int step = 0; step < 70000; step++)
            VehicleStallNews(head);
        EXPECT_EQ(uint16_t{car.stepsSinceStation}, 0xffff) << "the count stops rather than wraps";
        RideVehiclesRemove(TestRide);
        EXPECT_FALSE(ride.lifecycleFlags & RideLifecycleStallReported);
    }
    // Rides whose trains may leave empty, and broken or crashed rides, keep no count.
    FlatPark(Land);
    EntityStoreReset();
    // A ride of a type that may depart empty: one call is enough to show that the count does not
    // start.
    RideRecord& coaster = MakeRide(RideTypeMiniatureRailroad);
    VehicleFields& car = ride_fixture::TrainAdd(coaster, VehicleStatusTravelling);
    car.ride = TestRide;
    VehicleStallNews(*VehicleGet(coaster.vehicles[0]));
    EXPECT_EQ(uint16_t{car.stepsSinceStation}, 0);
    RideRecord& railroad = MakeRide(RideTypeGoKarts, 1);
    VehicleFields& stuck = ride_fixture::TrainAdd(railroad, VehicleStatusTravelling);
    stuck.ride = 1;
    // Go-karts would be counted, as the cases above show, so it is the crashed flag alone that
    // keeps this count at zero.
    railroad.lifecycleFlags |= RideLifecycleCrashed;
    VehicleStallNews(*VehicleGet(railroad.vehicles[0]));
    EXPECT_EQ(uint16_t{stuck.stepsSinceStation}, 0);
}

// What a ride type's name promises of its vehicles, checked over every train type it may use.
TEST(VehicleTypeTables, EachRideTypesVehiclesRunAsItsNameSays) {
    // Calls the check for each car type in each train type the ride may use. The list of train
    // types ends with a marker value, and car places a train type does not use are skipped, as
    // they would index past the real vehicle types.
    auto everyCar = [](uint8_t rideType, auto check) {
        for (const uint8_t* train = RideTypeAllowedTrainTypes(rideType); *train != RideTypeListEnd; train++) {
            const TrainTypeCarsRecord& cars = TrainTypeCars[*train];
            for (uint8_t type : {cars.defaultCar, cars.frontCar, cars.secondCar, cars.rearCar})
                if (type != VehicleTypeNone) check(*train, type);
        }
    };
    for (int rideType = 0; rideType < RideTypeCount; rideType++) {
        SCOPED_TRACE(rideType);
        const uint32_t flags = RideTypeInfo[rideType].flags;
        everyCar(uint8_t(rideType), [&](uint8_t train, uint8_t type) {
            const uint16_t vehicleFlags = VehicleTypeInfo[type].flags;
            if (!(flags & RideTypeFlagRollerCoaster)) return;
            EXPECT_TRUE(vehicleFlags & VehicleTypeFlagScreams) << "coaster riders scream";
            // The limit is kept in units of 256, so it is shifted up before the comparison. The
            // longest train of the type is taken with every car of the mass checked, which makes
            // this the heaviest case.
            EXPECT_LE(TrainTypeInfo[train].carsHighest * VehicleTypeDynamics[type].mass,
                      RideTypeLimits[rideType].trainCreationValue << 8)
                << "a full train is not too heavy for its track";
        });
    }
    // Powered trains, boats and cars that run on their own motors.
    for (uint8_t rideType : {RideTypeMiniatureRailroad, RideTypeMonorail, RideTypeCarRide, RideTypeBoatHire,
                             RideTypeGoKarts, RideTypeBumperCars})
        everyCar(rideType, [&](uint8_t, uint8_t type) {
            EXPECT_TRUE(VehicleTypeInfo[type].flags & VehicleTypeFlagPowered) << int(rideType);
        });
    everyCar(RideTypeChairlift, [](uint8_t, uint8_t type) {
        EXPECT_TRUE(VehicleTypeInfo[type].flags & VehicleTypeFlagSetSpeed) << "the cable sets the speed";
    });
    for (uint8_t rideType : {RideTypeGoKarts, RideTypeBumperCars})
        everyCar(rideType, [](uint8_t, uint8_t type) {
            EXPECT_TRUE(VehicleTypeInfo[type].flags & VehicleTypeFlagBumper);
            EXPECT_TRUE(VehicleTypeInfo[type].flags & VehicleTypeFlagNoBumpCrash) << "bumping is the point";
        });
    everyCar(RideTypeBoatHire, [](uint8_t, uint8_t type) {
        EXPECT_TRUE(VehicleTypeInfo[type].flags & VehicleTypeFlagNoBumpCrash);
    });
    for (uint8_t rideType : {RideTypeWoodenCrazyRodentRollerCoaster, RideTypeRiverRapids})
        everyCar(rideType, [](uint8_t, uint8_t type) {
            EXPECT_TRUE(VehicleTypeInfo[type].flags & VehicleTypeFlagSpinning);
        });
    for (uint8_t rideType :
         {RideTypeSuspendedRollerCoaster, RideTypeSuspendedSingleRailRollerCoaster, RideTypeChairlift})
        everyCar(rideType, [](uint8_t, uint8_t type) {
            EXPECT_TRUE(VehicleTypeInfo[type].flags & VehicleTypeFlagSwinging);
        });
    // The vehicle types the state machine singles out belong to the rides it means.
    const struct {
        uint8_t rideType;
        uint8_t vehicleType;
    } named[] = {{RideTypeMiniatureRailroad, VehicleTypeRailroadLocomotive},
                 {RideTypeWhoaBelly, VehicleTypeWhoaBellyCar},
                 {RideTypeSwingingInverterShip, VehicleTypeSwingingInverterShip},
                 {RideTypeFerrisWheel, VehicleTypeFerrisWheelCar},
                 {RideTypeScrambledEggs, VehicleTypeScrambledEggsCar}};
    for (const auto& n : named) {
        // Looks only at the first train type the ride allows. The named vehicle may be the default
        // car or, as with a locomotive, the one at the front.
        const TrainTypeCarsRecord& cars = TrainTypeCars[RideTypeAllowedTrainTypes(n.rideType)[0]];
        EXPECT_TRUE(cars.defaultCar == n.vehicleType || cars.frontCar == n.vehicleType) << int(n.rideType);
    }
    EXPECT_EQ(VehicleTypeDynamics[VehicleTypeFerrisWheelCar].seats, VehicleSeatsPaired | 32);
    // Flat rides run one fixed train of one car.
    for (uint8_t rideType : {RideTypeSwingingShip, RideTypeMerryGoRound, RideTypeFerrisWheel,
                             RideTypeMotionSimulator, RideType3DCinema, RideTypeHauntedHouse})
        EXPECT_EQ(TrainTypeInfo[RideTypeAllowedTrainTypes(rideType)[0]].fixedTrains, 1) << int(rideType);
}

// Records from a damaged file: a train type past the table, counts past what a ride runs, rider
// slots that name nothing or no person, a chain of cars that runs in a circle.
TEST(TrainsFromAFile, AreCheckedBeforeUse) {
    RideRecord& ride = CoasterOnOval(1, 3);
    ride.trainType = 77;
    EXPECT_FALSE(RideVehiclesCreate(TestRide, true));
    EXPECT_EQ(GameCommandErrorText, TextUnableToCreateVehicles);
    EXPECT_EQ(VehicleEntities(), 0);

    ride.trainType = RideTypeAllowedTrainTypes(ride.type)[0];
    // Both counts are far above what a ride can hold. The creation must cut them down in the
    // record as well, since later code walks the vehicle slots by these counts.
    ride.trainCount = 200;
    ride.carsPerTrain = 99;
    ASSERT_TRUE(RideVehiclesCreate(TestRide, true));
    EXPECT_EQ(ride.trainCount, RideTrainCount);
    EXPECT_EQ(ride.carsPerTrain, TrainCarsMost);
    EXPECT_EQ(VehicleEntities(), RideTrainCount * TrainCarsMost);
    RideVehiclesRemove(TestRide);

    ride.trainCount = 1;
    ride.carsPerTrain = 3;
    ASSERT_TRUE(RideVehiclesCreate(TestRide, true));
    // Taken while the chain is still whole; the checks below use this list and not the links,
    // which are about to be damaged.
    const std::vector<Entity*> cars = TrainCars(ride, 0);
    // A real entity that is not a person. One rider slot will name it and another will name an
    // index that is no entity, so both kinds of wrong rider are covered.
    Entity& litter = *EntityAllocate(0);
    litter.type = EntityTypeLitter;
    VehicleOf(*cars[0]).riders[0] = 6000;
    VehicleOf(*cars[0]).riders[31] = litter.index;
    VehicleOf(*cars[1]).ridersSeated = 200;
    // The last car now leads back to the first. Derailing, crashing and removing all follow these
    // links and must still come to an end.
    VehicleOf(*cars[2]).nextCar = cars[0]->index;
    VehicleOf(*cars[0]).colours[0] = 200;
    VehiclePitch(*cars[0]) = 250;
    ride.status = RideStatusOpen;
    GameState.parkRecord.guestsInPark = 5;

    VehicleTrainDerail(*cars[0]);
    for (Entity* car : cars)
        EXPECT_EQ(VehicleOf(*car).status, VehicleStatusCrashing);
    VehicleTrainCrash(*cars[0]);
    EXPECT_EQ(GameState.parkRecord.guestsInPark, 5) << "only people inside the park are counted off";
    // The crash clears the rider slot but must leave the entity it named alone, neither freeing it
    // nor treating it as a dead guest.
    EXPECT_EQ(litter.type, EntityTypeLitter);
    for (Entity* car : cars) {
        for (uint16_t rider : VehicleOf(*car).riders)
            EXPECT_EQ(rider, EntityNone);
        EXPECT_EQ(VehicleOf(*car).ridersSeated, 0);
    }
    EXPECT_EQ(ride.status, RideStatusClosed);
    // A wreck in a state the game never writes is left as it is.
    VehicleOf(*cars[0]).subState = 9;
    VehicleStateCrash(*cars[0]);
    // The circular chain is still in place here, so the removal too must cope with it and free
    // each car.
    RideVehiclesRemove(TestRide);
    EXPECT_EQ(VehicleEntities(), 0);
}

// Racing karts start on alternate lanes; chairs hang from the cable's side of the track.
TEST(RideVehiclesCreate, KartsTakeAlternateLanesAndChairsTheCable) {
    const struct {
        uint8_t rideType;
        uint8_t trains;
        // The expected path of each train in order. Karts alternate between 5 and 6, so neighbours
        // on the grid stand in different lanes, while both chairs take path 1.
        std::vector<uint8_t> pathKinds;
    } cases[] = {{RideTypeGoKarts, 4, {5, 6, 5, 6}}, {RideTypeChairlift, 2, {1, 1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.rideType));
        FlatPark(Land);
        EntityStoreReset();
        RideRecord& ride = MakeRide(c.rideType);
        const int32_t x = World(OvalTile);
        for (int tile = 0; tile < 3; tile++)
            ASSERT_NE(Place(x - World(tile), World(OvalTile), 16, TrackPieceStationEnd, 0),
                      GameCommandFailure)
                << GameCommandErrorText;
        for (int tile = 3; tile < 8; tile++)
            ASSERT_NE(Place(x - World(tile), World(OvalTile), 16, TrackPieceFlat, 0), GameCommandFailure)
                << GameCommandErrorText;
        ride.trainType = RideTypeAllowedTrainTypes(ride.type)[0];
        // Set directly, without RideVehiclesUpdateSettings, so the number of trains is the one the
        // case asks for and not what would fit on this short open line of 8 tiles.
        ride.trainCount = c.trains;
        ride.carsPerTrain = 1;
        ASSERT_TRUE(RideVehiclesCreate(TestRide, true));
        std::vector<uint8_t> kinds;
        for (int train = 0; train < c.trains; train++)
            kinds.push_back(VehicleOf(*VehicleGet(ride.vehicles[train])).trackPathKind);
        EXPECT_EQ(kinds, c.pathKinds);
        // Off the centre line: the lanes and the cable lie beside it.
        EXPECT_NE(VehicleGet(ride.vehicles[0])->y, World(OvalTile) + 16);
    }
}
