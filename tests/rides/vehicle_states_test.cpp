#include <gtest/gtest.h>

#include <vector>

#include "park/news.h"
#include "ride_commands_fixture.h"
#include "rides/breakdowns.h"
#include "rides/flat_ride_motion_lists.h"
#include "rides/trains.h"
#include "rides/vehicle.h"
#include "rides/vehicle_states.h"

using namespace ride_commands_fixture;
using ride_fixture::Guest;
using ride_fixture::Seat;

namespace {

// Flat rides stand on a square base of three by three tiles round (FlatX, FlatY).
constexpr uint8_t FlatRidePiece = 123;
constexpr int FlatX = 30;
constexpr int FlatY = 20;

// A flat ride of the type built, given its entrance and exit and opened through the commands.
uint8_t OpenFlatRide(uint8_t type) {
    EmptyPark();
    const uint8_t ride = NewRide(type);
    EXPECT_NE(track_fixture::Place(World(FlatX), World(FlatY), Land * HeightUnitWorldZ, FlatRidePiece, 0,
                                   GameCommandFlagApply, false, 0, ride),
              GameCommandFailure)
        << GameCommandErrorText;
    park_builder::RideEntranceExitBuild(ride, {FlatX - 1, FlatY + 2}, EntranceKindRideEntrance, 3);
    park_builder::RideEntranceExitBuild(ride, {FlatX + 1, FlatY + 2}, EntranceKindRideExit, 3);
    EXPECT_EQ(SetStatus(ride, RideStatusOpen), 0) << GameCommandErrorText;
    return ride;
}

// The oval of the ride commands' tests, open, its first train standing in the station as one that
// has just arrived: waiting to load.
uint8_t OpenOvalWithTrainLoading() {
    const uint8_t ride = ClosedOval();
    EXPECT_EQ(SetStatus(ride, RideStatusOpen), 0) << GameCommandErrorText;
    VehicleFields& car = VehicleOf(*VehicleGet(GameState.rideArray[ride].vehicles[0]));
    car.status = VehicleStatusWaitingToLoad;
    car.subState = 0;
    return ride;
}

Entity& FirstCar(uint8_t ride, int train = 0) {
    return *VehicleGet(GameState.rideArray[ride].vehicles[train]);
}

// One game step of what moves trains: the vehicles, then the rides' stations.
void GameStep() {
    GameState.stepCounter++;
    VehiclesUpdate();
    RidesStep();
}

// Guests told to leave their car get out, as their own step would have them do.
void RidersGetOut(Entity& carEntity) {
    VehicleFields& car = VehicleOf(carEntity);
    for (uint16_t& seat : car.riders) {
        Entity* person = EntityGet(seat);
        if (person == nullptr || PersonOf(*person).state != PersonStateLeavingRide) continue;
        seat = EntityNone;
        car.ridersSeated--;
    }
}

// The statuses the ride's first train goes through, from the one it stands in, until `done` or
// `limit` steps.
template <typename Done> std::vector<uint8_t> StatusTrace(uint8_t ride, int limit, Done done) {
    Entity& head = FirstCar(ride);
    std::vector<uint8_t> trace = {VehicleOf(head).status};
    for (int step = 0; step < limit && !done(trace); step++) {
        GameStep();
        RidersGetOut(head);
        if (VehicleOf(head).status != trace.back()) trace.push_back(VehicleOf(head).status);
    }
    return trace;
}

} // namespace

// A flat ride's train takes a rider, runs its show and comes back to the platform to load again.
TEST(VehicleStates, AFlatRideRunsItsShowAndLoadsAgain) {
    struct Case {
        uint8_t rideType;
        uint8_t operating;
    };
    const Case cases[] = {
        {RideTypeMerryGoRound, VehicleStatusRotating},
        {RideTypeScrambledEggs, VehicleStatusRotating},
        {RideTypeSwingingShip, VehicleStatusSwinging},
        {RideTypeSwingingInverterShip, VehicleStatusSwinging},
        {RideTypeFerrisWheel, VehicleStatusRotatingWheel},
        {RideTypeMotionSimulator, VehicleStatusSimulatorOperating},
        {RideType3DCinema, VehicleStatusShowingFilm},
        {RideTypeSpaceRings, VehicleStatusSpaceRingsRotating},
        {RideTypeGravitron, VehicleStatusTopSpinOperating},
        {RideTypeHauntedHouse, VehicleStatusHauntedHouseOperating},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.rideType));
        const uint8_t ride = OpenFlatRide(c.rideType);
        ASSERT_TRUE(GameState.rideArray[ride].lifecycleFlags & RideLifecycleTrainsExist);
        Entity& head = FirstCar(ride);
        Entity& person = Guest();
        PersonOf(person).state = PersonStateOnRide;
        PersonOf(person).currentRide = ride;
        Seat(head, person);
        if (c.rideType == RideTypeFerrisWheel) {
            // The wheel stops a pair of seats further round than it started: the rider sits there.
            VehicleOf(head).riders[0] = EntityNone;
            VehicleOf(head).riders[30] = person.index;
        }
        auto backToLoading = [](const std::vector<uint8_t>& trace) {
            return trace.size() > 2 && trace.back() == VehicleStatusWaitingToLoad;
        };
        const std::vector<uint8_t> trace = StatusTrace(ride, 40000, backToLoading);
        const std::vector<uint8_t> expected = {VehicleStatusMovingToEndOfStation,
                                               VehicleStatusWaitingToLoad,
                                               VehicleStatusWaitingToDepart,
                                               c.operating,
                                               VehicleStatusArriving,
                                               VehicleStatusUnloading,
                                               VehicleStatusMovingToEndOfStation,
                                               VehicleStatusWaitingToLoad};
        EXPECT_EQ(trace, expected);
        EXPECT_EQ(PersonOf(person).state, PersonStateLeavingRide);
        EXPECT_EQ(PersonOf(person).subState, GuestSubStateLeaveVehicle);
        EXPECT_EQ(VehicleOf(head).ridersSeated, 0);
        EXPECT_EQ(VehicleOf(head).restraintPosition, 0xff) << "the doors stand open for the next riders";
    }
}

// An empty flat ride's train waits: these rides never run without a rider.
TEST(VehicleStates, AnEmptyFlatRideWaitsForItsFirstRider) {
    const uint8_t ride = OpenFlatRide(RideTypeMerryGoRound);
    const std::vector<uint8_t> trace =
        StatusTrace(ride, 500, [](const std::vector<uint8_t>&) { return false; });
    EXPECT_EQ(trace, (std::vector<uint8_t>{VehicleStatusMovingToEndOfStation, VehicleStatusWaitingToLoad}));
    EXPECT_EQ(GameState.rideArray[ride].trainAtStation[0], 0) << "the train holds the station while loading";
}

// When a loading train may leave, counted from the step it took the station.
TEST(VehicleStates, ALoadingTrainLeavesByTheRidesWaitingSettings) {
    constexpr int Never = -1;
    struct Case {
        const char* what;
        uint8_t departFlags;
        uint8_t minimumWait;
        uint8_t maximumWait;
        int seatTakenAt; // the given seat's guest sits down this many steps after the train took the station
        int leavesAt;
    };
    const Case cases[] = {
        {"no settings: after 20 steps", 0, 0, 0, 0, 20},
        {"no settings: never before the given seat is taken", 0, 0, 0, 50, 50},
        {"waits for a full train", 0x08 | 3, 0, 0, 30, Never},
        {"waits for any rider", 0x08 | 4, 0, 0, 30, 30},
        {"full load, but at most 0 waiting", 0x80 | 0x08 | 3, 0, 0, 30, 30},
        {"at least 2 waiting: 64 steps", 0x40, 2, 0, 0, 64},
        {"at least 2 waiting and any rider", 0x40 | 0x08 | 4, 2, 0, 70, 70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const uint8_t ride = OpenOvalWithTrainLoading();
        RideRecord& record = GameState.rideArray[ride];
        record.departFlags = c.departFlags;
        record.minimumWaitingTime = c.minimumWait;
        record.maximumWaitingTime = c.maximumWait;
        Entity& head = FirstCar(ride);
        VehicleFields& car = VehicleOf(head);
        int step = 0;
        for (; step < 100 && car.subState == 0; step++)
            VehiclesUpdate();
        ASSERT_EQ(car.subState, 1) << "the doors opened and the train took the station";
        EXPECT_EQ(record.trainAtStation[0], 0);
        // A guest is given the seat now and walks to it.
        Entity& person = Guest();
        car.riders[0] = person.index;
        car.seatsGiven = 1;
        int leftAt = Never;
        for (int since = 1; since <= 200 && leftAt == Never; since++) {
            if (since == c.seatTakenAt || (c.seatTakenAt == 0 && since == 1)) car.ridersSeated = 1;
            VehiclesUpdate();
            if (car.subState != 1) leftAt = since;
        }
        EXPECT_EQ(leftAt, c.leavesAt);
        if (leftAt != Never) {
            EXPECT_EQ(record.trainAtStation[0], 0xff) << "the station is free for the next";
        }
    }
}

// A train waiting for a load leaves once its riders make up the share of its seats (rounded
// down) that the ride asks for.
TEST(VehicleStates, ATrainWaitingForALoadLeavesWithItsShare) {
    constexpr int Seats = 7;
    struct Case {
        const char* what;
        uint8_t load;
        int riders;
        bool leaves;
    };
    const Case cases[] = {
        {"a quarter", 0, 1, true},      {"short of a quarter", 0, 0, false},
        {"half", 1, 3, true},           {"short of half", 1, 2, false},
        {"three quarters", 2, 5, true}, {"short of three quarters", 2, 4, false},
        {"full", 3, 7, true},           {"short of full", 3, 6, false},
        {"any rider", 4, 1, true},      {"no rider", 4, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const uint8_t ride = OpenOvalWithTrainLoading();
        GameState.rideArray[ride].departFlags = uint8_t(0x08 | c.load);
        Entity& head = FirstCar(ride);
        TrainForEachCar(head, [](Entity& each) { VehicleOf(each).seats = 0; });
        VehicleFields& car = VehicleOf(head);
        car.seats = Seats;
        car.ridersSeated = uint8_t(c.riders);
        car.seatsGiven = uint8_t(c.riders);
        for (int step = 0; step < 100 && car.subState <= 1; step++)
            VehiclesUpdate();
        EXPECT_EQ(car.subState > 1, c.leaves);
    }
}

// A train that may not run empties at the platform; a testing ride's empty train sets off.
TEST(VehicleStates, ATrainThatMayNotRunUnloadsInsteadOfDeparting) {
    struct Case {
        const char* what;
        uint8_t status;
        uint16_t lifecycle;
        bool riders;
        uint8_t reached;
    };
    const Case cases[] = {
        {"closed with riders", RideStatusClosed, 0, true, VehicleStatusUnloading},
        {"closed and empty", RideStatusClosed, 0, false, VehicleStatusUnloading},
        {"broken down with riders", RideStatusOpen, RideLifecycleBrokenDown, true, VehicleStatusUnloading},
        {"testing and empty", RideStatusTesting, 0, false, VehicleStatusDeparting},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const uint8_t ride = OpenOvalWithTrainLoading();
        RideRecord& record = GameState.rideArray[ride];
        Entity& head = FirstCar(ride);
        if (c.riders) Seat(head, Guest());
        record.status = c.status;
        record.lifecycleFlags |= c.lifecycle;
        record.breakdownReason = BreakdownVehicleMalfunction;
        const std::vector<uint8_t> trace =
            StatusTrace(ride, 300, [&](const std::vector<uint8_t>& t) { return t.back() == c.reached; });
        ASSERT_EQ(trace.back(), c.reached);
        if (c.reached == VehicleStatusUnloading) {
            for (uint8_t status : trace)
                EXPECT_NE(status, VehicleStatusDeparting);
        }
    }
}

// Arriving at the station: the brakes stop the train unless they have failed there.
TEST(VehicleStates, ABrokenStationBrakeSendsTheTrainRoundAgain) {
    struct Case {
        const char* what;
        uint16_t lifecycle;
        uint8_t mechanicStation;
        uint8_t mechanicStatus;
        uint8_t status;
        uint8_t subState;
    };
    const Case cases[] = {
        {"brakes work", 0, 0, MechanicStatusCalled, VehicleStatusUnloading, 0},
        {"brakes failed here", RideLifecycleBrokenDown, 0, MechanicStatusCalled, VehicleStatusDeparting, 1},
        {"brakes failed at another station", RideLifecycleBrokenDown, 1, MechanicStatusCalled,
         VehicleStatusUnloading, 0},
        {"the mechanic has mended them", RideLifecycleBrokenDown, 0, MechanicStatusHasFixedStationBrakes,
         VehicleStatusUnloading, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const uint8_t ride = OpenOvalWithTrainLoading();
        RideRecord& record = GameState.rideArray[ride];
        record.lifecycleFlags |= c.lifecycle;
        record.breakdownReason = BreakdownBrakesFailure;
        record.mechanicStation = c.mechanicStation;
        record.mechanicStatus = c.mechanicStatus;
        VehicleFields& car = VehicleOf(FirstCar(ride));
        car.status = VehicleStatusArriving;
        car.subState = 0;
        car.velocity = 0x8000;
        VehicleStep step;
        ASSERT_TRUE(VehicleStepBegin(FirstCar(ride), step));
        VehicleArrivingMotion(step, {VehicleMotionStationStop, 0});
        EXPECT_EQ(car.status, c.status);
        EXPECT_EQ(car.subState, c.subState);
    }
}

// An arriving train unloads at the platform's end, not behind a train still standing there; a
// bumping car held up in the station counts as in after standing 40 steps; a tower's car coming
// down unloads at the foot of its tower, where its track ends.
TEST(VehicleStates, AnArrivingTrainUnloadsAtThePlatformsEnd) {
    constexpr int Never = -1;
    constexpr uint8_t BumpingCar = 30;
    ASSERT_TRUE(VehicleTypeInfo[BumpingCar].flags & VehicleTypeFlagBumper);
    struct Case {
        const char* what;
        bool bumping;
        int32_t velocity;
        uint16_t motion;
        int unloadsAt; // steps
        uint8_t mode = RideModeContinuousCircuit;
        uint8_t subState = 0;
    };
    const Case cases[] = {
        {"a train at the platform's end", false, 0x8000, VehicleMotionStationStop, 1},
        {"a train held up behind another", false, 0x8000, VehicleMotionBumpedForward, Never},
        {"a train standing short of the end", false, 0, 0, Never},
        {"a bumping car at the platform's end", true, 0x20000, VehicleMotionStationStop, 1},
        {"a bumping car held up behind another", true, 0x8000, VehicleMotionBumpedForward, 40},
        {"a bumping car standing short of the end", true, 0, 0, 40},
        {"a bumping car still rolling in", true, 0x20000, 0, Never},
        {"a lookout cabin down at its tower's foot", false, -0x8000, VehicleMotionTrackEnd, 1,
         RideModeRotatingLift, 1},
        {"a launched car down at its tower's foot", false, -0x8000, VehicleMotionTrackEnd, 1,
         RideModeVerticalLaunch, 1},
        {"a tower's car still coming down", false, -0x8000, VehicleMotionOnStation, Never,
         RideModeVerticalLaunch, 1},
        {"a circuit's train backed into an end of its track", false, -0x8000, VehicleMotionTrackEnd, Never,
         RideModeContinuousCircuit, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const uint8_t ride = OpenOvalWithTrainLoading();
        VehicleFields& car = VehicleOf(FirstCar(ride));
        if (c.bumping) car.vehicleType = BumpingCar;
        GameState.rideArray[ride].mode = c.mode;
        car.status = VehicleStatusArriving;
        car.subState = c.subState;
        car.timeAtStation = 0;
        car.laps = 0;
        VehicleStep step;
        ASSERT_TRUE(VehicleStepBegin(FirstCar(ride), step));
        int unloadsAt = Never;
        for (int steps = 1; steps <= 200 && unloadsAt == Never; steps++) {
            car.velocity = c.velocity;
            VehicleArrivingMotion(step, {c.motion, 0});
            if (car.status != VehicleStatusArriving) unloadsAt = steps;
        }
        EXPECT_EQ(unloadsAt, c.unloadsAt);
        if (unloadsAt != Never) {
            EXPECT_EQ(car.status, VehicleStatusUnloading);
            EXPECT_EQ(car.laps, 1);
        }
    }
}

// Coming into the station an unpowered train is pushed at station speed, a powered one drives in
// under its own power; brakes that have failed leave a fast train as fast as it came.
TEST(VehicleStates, AnArrivingTrainIsPushedInUnlessPowered) {
    constexpr uint8_t PoweredCar = 19;
    ASSERT_TRUE(VehicleTypeInfo[PoweredCar].flags & VehicleTypeFlagPowered);
    struct Case {
        const char* what;
        bool powered;
        uint8_t subState;
        int32_t velocity;
        int32_t velocityAfter;
    };
    const Case cases[] = {
        {"unpowered", false, 0, 0x10000, 0x10000 + 0xce2},
        {"unpowered, backward", false, 1, -0x10000, -0x10000 - 0xce2},
        {"powered", true, 0, 0x10000, 0x10000},
        {"fast", false, 0, 0x30000, 0x30000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const uint8_t ride = OpenOvalWithTrainLoading();
        RideRecord& record = GameState.rideArray[ride];
        // The brakes have failed here, so that the train does not stop at the platform's end.
        record.lifecycleFlags |= RideLifecycleBrokenDown;
        record.breakdownReason = BreakdownBrakesFailure;
        record.mechanicStation = 0;
        record.mechanicStatus = MechanicStatusCalled;
        Entity& head = FirstCar(ride);
        VehicleFields& car = VehicleOf(head);
        if (c.powered) car.vehicleType = PoweredCar;
        car.station = 0;
        car.status = VehicleStatusArriving;
        car.subState = c.subState;
        car.velocity = c.velocity;
        car.acceleration = 0;
        VehicleUpdate(head);
        EXPECT_EQ(int32_t{car.velocity}, c.velocityAfter);
    }
}

// Restraints and doors: a car marked faulty sets its ride's pending breakdown off once, as it
// closes (stuck open) or opens (stuck closed), and stays as it is.
TEST(VehicleStates, AFaultyCarBreaksTheRideDownOnceAndStays) {
    struct Case {
        const char* what;
        uint8_t reason;
        uint8_t status;
        uint8_t subState;
        uint8_t restraints;
    };
    const Case cases[] = {
        {"restraints stuck open while closing", BreakdownRestraintsStuckOpen, VehicleStatusWaitingToLoad, 2,
         0xff},
        {"doors stuck open while closing", BreakdownDoorsStuckOpen, VehicleStatusWaitingToLoad, 2, 0xff},
        {"restraints stuck closed while unloading", BreakdownRestraintsStuckClosed, VehicleStatusUnloading, 0,
         0},
        {"doors stuck closed while unloading", BreakdownDoorsStuckClosed, VehicleStatusUnloading, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const uint8_t ride = OpenOvalWithTrainLoading();
        RideRecord& record = GameState.rideArray[ride];
        record.lifecycleFlags |= RideLifecycleBreakdownPending;
        record.breakdownReason = c.reason;
        Entity& head = FirstCar(ride);
        VehicleFields& car = VehicleOf(head);
        Seat(head, Guest());
        car.status = c.status;
        car.subState = c.subState;
        // Every car but the faulty second one moves its restraints as usual.
        std::vector<Entity*> cars;
        TrainForEachCar(head, [&](Entity& each) { cars.push_back(&each); });
        ASSERT_GE(cars.size(), 2u);
        for (Entity* each : cars)
            VehicleOf(*each).restraintPosition = c.restraints;
        VehicleOf(*cars[1]).trainFlags |= VehicleFlagFaultyCar;

        GameStep();
        EXPECT_TRUE(record.lifecycleFlags & RideLifecycleBrokenDown);
        EXPECT_EQ(record.mechanicStatus, MechanicStatusCalled);
        EXPECT_EQ(record.lastBreakdownReason, c.reason);
        EXPECT_EQ(record.mechanicStation, car.station);
        // The mechanic is on the way: the breakdown does not start again. Only the train steps: the
        // ride's own step would find no mechanic on the way in this park and call one anew.
        record.mechanicStatus = MechanicStatusHeading;
        for (int step = 0; step < 100; step++)
            VehicleUpdate(head);
        EXPECT_EQ(record.mechanicStatus, MechanicStatusHeading);
        EXPECT_EQ(VehicleOf(*cars[1]).restraintPosition, c.restraints) << "the faulty car is stuck";
        EXPECT_NE(VehicleOf(*cars[0]).restraintPosition, c.restraints) << "the others moved";
        EXPECT_EQ(car.status, c.status) << "the train stays";
        EXPECT_EQ(car.ridersSeated, 1);
    }
}

// A train chosen for a malfunction breaks its ride down as it would leave, and waits there.
TEST(VehicleStates, AMalfunctioningTrainBreaksDownAsItDeparts) {
    const uint8_t ride = OpenOvalWithTrainLoading();
    RideRecord& record = GameState.rideArray[ride];
    record.lifecycleFlags |= RideLifecycleBreakdownPending;
    record.breakdownReason = BreakdownVehicleMalfunction;
    VehicleFields& car = VehicleOf(FirstCar(ride));
    car.trainFlags |= VehicleFlagFaultyTrain;
    car.status = VehicleStatusDeparting;
    car.subState = 0;
    car.velocity = 0x10000;
    VehicleUpdate(FirstCar(ride));
    EXPECT_TRUE(record.lifecycleFlags & RideLifecycleBrokenDown);
    EXPECT_EQ(record.lastBreakdownReason, BreakdownVehicleMalfunction);
    record.mechanicStatus = MechanicStatusHeading;
    for (int step = 0; step < 50; step++)
        VehicleUpdate(FirstCar(ride));
    EXPECT_EQ(record.mechanicStatus, MechanicStatusHeading) << "broken down once";
    EXPECT_EQ(car.status, VehicleStatusDeparting);
    EXPECT_EQ(car.subState, 0);
    EXPECT_EQ(int32_t{car.velocity}, 0);
    // Mended: the mark is gone and the train goes.
    car.trainFlags &= uint16_t(~VehicleFlagFaultyTrain);
    record.lifecycleFlags &= uint16_t(~(RideLifecycleBreakdownPending | RideLifecycleBrokenDown));
    VehicleUpdate(FirstCar(ride));
    EXPECT_NE(car.subState, 0);
}

// A safety cut-out holds powered trains at once, gently powered ones only crawling up a slope.
TEST(VehicleStates, ASafetyCutOutHoldsPoweredTrains) {
    struct Case {
        const char* what;
        uint8_t rideType;
        uint8_t pitch;
        int32_t velocity;
        bool held;
    };
    const Case cases[] = {
        {"unpowered coaster", track_fixture::TrackRideType(), 0, 0x10000, false},
        {"go kart", RideTypeGoKarts, 0, 0x10000, true},
        {"railroad on the flat", RideTypeMiniatureRailroad, 0, 0x10000, false},
        {"railroad crawling up", RideTypeMiniatureRailroad, 2, 0x20000, true},
        {"railroad climbing fast", RideTypeMiniatureRailroad, 2, 0x20001, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EmptyPark();
        const uint8_t ride = NewRide(c.rideType);
        RideRecord& record = GameState.rideArray[ride];
        record.trainType = RideTypeAllowedTrainTypes(c.rideType)[0];
        record.trainCount = 0;
        VehicleFields& car = ride_fixture::TrainAdd(record, VehicleStatusTravelling);
        Entity& head = FirstCar(ride);
        car.ride = ride;
        car.vehicleType = TrainTypeCarVehicleType(record.trainType, 0, 1);
        VehiclePitch(head) = c.pitch;
        car.velocity = c.velocity;
        record.lifecycleFlags |= RideLifecycleBrokenDown;
        record.breakdownReason = BreakdownSafetyCutOut;
        VehicleUpdate(head);
        EXPECT_EQ((car.trainFlags & VehicleFlagSafetyHold) != 0, c.held);
    }
}

// Records from a damaged file: no status, sub-state, station or vehicle type out of range selects
// a handler or reads past a table, and the shows still end.
TEST(VehicleStates, DamagedRecordsStandStillOrEndTheirRun) {
    struct Case {
        const char* what;
        uint8_t rideType;
        uint8_t status;
        uint8_t subState;
        uint16_t position;
        bool ends; // the run ends within the bound
    };
    const Case cases[] = {
        {"unknown status", RideTypeMerryGoRound, 200, 0, 0, false},
        {"loading at a station past the four", RideTypeMerryGoRound, VehicleStatusWaitingToLoad, 0, 0, true},
        {"swing size past the largest", RideTypeSwingingShip, VehicleStatusSwinging, 9, 0xffff, true},
        {"rotation phase past slowing", RideTypeMerryGoRound, VehicleStatusRotating, 7, 0xffff, true},
        {"rotation position past the list", RideTypeMerryGoRound, VehicleStatusRotating, 2, 5000, true},
        {"top spin programme past berserk", RideTypeGravitron, VehicleStatusTopSpinOperating, 5, 0xffff,
         true},
        {"film past the third", RideType3DCinema, VehicleStatusShowingFilm, 4, 0xffff, true},
        {"wheel start past its images", RideTypeFerrisWheel, VehicleStatusRotatingWheel, 200, 0x0808, true},
        {"show past its end", RideTypeHauntedHouse, VehicleStatusHauntedHouseOperating, 0, 0x7000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const uint8_t ride = OpenFlatRide(c.rideType);
        GameState.rideArray[ride].status = RideStatusClosed;
        Entity& head = FirstCar(ride);
        VehicleFields& car = VehicleOf(head);
        car.status = c.status;
        car.subState = c.subState;
        car.swingAngle = c.position;
        car.station = 9;
        bool ended = false;
        for (int step = 0; step < 20000 && !ended; step++) {
            VehicleUpdate(head);
            ended = car.status == VehicleStatusArriving || car.status == VehicleStatusUnloading;
        }
        EXPECT_EQ(ended, c.ends);
        if (c.status == VehicleStatusWaitingToLoad) {
            EXPECT_LT(car.station, RideStationCount);
        }
    }
    // A car of a vehicle type the game does not know is left alone.
    const uint8_t ride = OpenFlatRide(RideTypeMerryGoRound);
    VehicleFields& car = VehicleOf(FirstCar(ride));
    car.vehicleType = 200;
    car.status = VehicleStatusRotating;
    VehicleUpdate(FirstCar(ride));
    EXPECT_EQ(car.status, VehicleStatusRotating);
}

namespace {

// A train of one car of the vehicle type on a new ride, travelling at the velocity.
Entity& LoneCar(uint8_t rideType, uint8_t vehicleType, int32_t velocity) {
    EmptyPark();
    const uint8_t ride = NewRide(rideType);
    RideRecord& record = GameState.rideArray[ride];
    record.trainCount = 0;
    VehicleFields& car = ride_fixture::TrainAdd(record, VehicleStatusTravelling);
    car.ride = ride;
    car.vehicleType = vehicleType;
    car.velocity = velocity;
    car.soundId = VehicleSoundNone;
    car.secondSoundId = VehicleSoundNone;
    car.scream = VehicleSoundNone;
    return FirstCar(ride);
}

} // namespace

// The running sound swells in with speed and fades out when the train slows; the second slot
// carries the lift's sound.
TEST(VehicleSounds, SlotsFadeBetweenSounds) {
    const uint8_t coasterCar =
        TrainTypeCars[RideTypeAllowedTrainTypes(RideTypeSteelRollerCoaster)[0]].defaultCar;
    const VehicleTypeSoundsRecord& sounds = VehicleTypeSounds[coasterCar];
    ASSERT_NE(sounds.running, VehicleSoundNone);
    Entity& head = LoneCar(RideTypeSteelRollerCoaster, coasterCar, 0x30000);
    VehicleFields& car = VehicleOf(head);

    VehicleSoundsUpdate(head);
    EXPECT_EQ(car.soundId, sounds.running);
    const int target = 0xd0 + (0x20000 >> 15);
    EXPECT_EQ(car.soundVolume, target / 4) << "a new sound comes in quietly";
    VehicleSoundsUpdate(head);
    EXPECT_EQ(car.soundVolume, target / 4 + 15);
    for (int step = 0; step < 20; step++)
        VehicleSoundsUpdate(head);
    EXPECT_EQ(car.soundVolume, target);

    // Standing: the sound fades by 9 a step and stops below 0x50.
    car.velocity = 0x10000;
    int steps = 0;
    for (; car.soundId != VehicleSoundNone && steps < 100; steps++) {
        const uint8_t before = car.soundVolume;
        VehicleSoundsUpdate(head);
        if (car.soundId != VehicleSoundNone) {
            EXPECT_EQ(car.soundVolume, before - 9);
        }
    }
    EXPECT_EQ(steps, (target - 0x50) / 9 + 1);
    EXPECT_EQ(car.soundVolume, 0);

    // On a lift the second slot plays the lift.
    car.soundFlags |= VehicleSoundFlagLift;
    VehicleSoundsUpdate(head);
    EXPECT_EQ(car.secondSoundId, sounds.second);
    EXPECT_EQ(car.secondSoundVolume, 0xf3 / 4);
}

// Riders scream once per drop, from their car's set, when there are enough of them to.
TEST(VehicleSounds, RidersScreamOnDropsAndWhistlesBlowNowAndThen) {
    const uint8_t coasterCar =
        TrainTypeCars[RideTypeAllowedTrainTypes(RideTypeSteelRollerCoaster)[0]].defaultCar;
    Entity& head = LoneCar(RideTypeSteelRollerCoaster, coasterCar, 0x30000);
    VehicleFields& car = VehicleOf(head);
    car.ridersSeated = 16; // more than any draw of 0..15: a scream every drop
    const struct {
        const char* what;
        uint8_t pitch;
        int32_t velocity;
        bool screams;
    } cases[] = {
        {"level", 0, 0x30000, false},
        {"down a slope", 6, 0x30000, true},
        {"down too slowly", 6, 0x2b000, false},
        {"backward down a climb", 2, -0x30000, true},
        {"down a loop's far side", 20, 0x30000, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        car.scream = VehicleSoundNone;
        VehiclePitch(head) = c.pitch;
        car.velocity = c.velocity;
        VehicleSoundsUpdate(head);
        EXPECT_EQ(car.scream != VehicleSoundNone, c.screams);
        if (c.screams) {
            const uint8_t scream = car.scream;
            EXPECT_TRUE(scream == 3 || scream == 7 || scream == 8 || scream == 9 || scream == 10 ||
                        scream == 11 || scream == 35)
                << int(scream);
            VehicleSoundsUpdate(head);
            EXPECT_EQ(car.scream, scream) << "one scream for the whole drop";
            VehiclePitch(head) = 0;
            VehicleSoundsUpdate(head);
            EXPECT_EQ(car.scream, VehicleSoundNone) << "the drop is over";
        }
    }
    // A scream comes in at full volume at once, as the running sound's slot does not.
    car.scream = VehicleSoundNone;
    car.secondSoundId = VehicleSoundNone;
    VehiclePitch(head) = 6;
    car.velocity = 0x30000;
    VehicleSoundsUpdate(head);
    ASSERT_NE(car.scream, VehicleSoundNone);
    EXPECT_EQ(car.secondSoundId, car.scream);
    EXPECT_EQ(car.secondSoundVolume, 0xff);

    // No riders, no screams.
    car.ridersSeated = 0;
    VehiclePitch(head) = 6;
    car.velocity = 0x30000;
    VehicleSoundsUpdate(head);
    EXPECT_EQ(car.scream, VehicleSoundNone);

    // A locomotive at speed whistles now and then: each period ends a whistle and may blow another
    // at once; the whistle lasts the period.
    Entity& engine = LoneCar(RideTypeMiniatureRailroad, VehicleTypeRailroadLocomotive, 0x40000);
    VehicleFields& locomotive = VehicleOf(engine);
    int whistles = 0;
    for (int period = 0; period < 64; period++) {
        GameState.stepCounter = uint32_t(period * 128);
        const bool slotFree = locomotive.secondSoundId == VehicleSoundNone;
        VehicleSoundsUpdate(engine);
        const uint8_t whistle = locomotive.scream;
        EXPECT_TRUE(whistle == 0x12 || whistle == VehicleSoundNone) << int(whistle);
        whistles += whistle == 0x12;
        if (whistle == 0x12 && slotFree) {
            EXPECT_EQ(locomotive.secondSoundId, 0x12);
            EXPECT_EQ(locomotive.secondSoundVolume, 0xff) << "a whistle blows at full volume at once";
        }
        GameState.stepCounter++;
        VehicleSoundsUpdate(engine);
        EXPECT_EQ(locomotive.scream, whistle);
        if (whistle == 0x12) {
            EXPECT_EQ(locomotive.secondSoundId, 0x12);
        }
    }
    EXPECT_GT(whistles, 4);
    EXPECT_LT(whistles, 40);
    // Below the whistling speed a whistle ends with its period and no other blows.
    for (int period = 64; period < 96; period++) {
        GameState.stepCounter = uint32_t(period * 128);
        locomotive.scream = 0x12;
        locomotive.velocity = 0x3ffff;
        VehicleSoundsUpdate(engine);
        EXPECT_EQ(locomotive.scream, VehicleSoundNone);
    }
}

// The pitch rises coming toward the viewer and falls going away, within a signed byte.
TEST(VehicleSounds, FrequencyShiftFollowsSpeedAndHeading) {
    const struct {
        uint8_t direction;
        int32_t velocity;
        int8_t shift;
    } cases[] = {
        {12, 0x100000, 64},    {28, 0x100000, -64},     {4, 0x100000, 0},   {20, 0x100000, 0},
        {12, 0x7fffffff, 127}, {12, -0x7fffffff, -127}, {28, 0x40000, -16},
    };
    for (const auto& c : cases) {
        Entity& head = LoneCar(RideTypeSteelRollerCoaster, 0, c.velocity);
        head.direction = c.direction;
        VehicleSoundsUpdate(head);
        EXPECT_EQ(VehicleOf(head).soundFrequencyShift, c.shift) << int(c.direction) << " " << c.velocity;
    }
}

// The swings rise from hanging still to each side and back; the turns climb through every image,
// slowly at the ends of a run; every list ends with its marker and reads it past its end.
TEST(FlatRideMotionLists, ShapesOfTheSwingsAndTurns) {
    const int peaks[FlatRideSwingListCount][2] = {{3, -3}, {5, -5},   {7, -7},   {9, -9},
                                                  {7, -7}, {15, -15}, {25, -25}, {36, -35}};
    for (int list = 0; list < FlatRideSwingListCount; list++) {
        SCOPED_TRACE(list);
        const int length = FlatRideSwingLengths[list];
        int highest = 0, lowest = 0;
        for (int t = 0; t < length; t++) {
            const int pitch = int8_t(FlatRideSwingEntry(list, uint32_t(t)));
            ASSERT_NE(FlatRideSwingEntry(list, uint32_t(t)), FlatRideSwingEnd);
            highest = std::max(highest, pitch);
            lowest = std::min(lowest, pitch);
            if (t < length / 2) {
                EXPECT_GE(pitch, 0) << t;
            } else {
                EXPECT_LE(pitch, 0) << t;
            }
        }
        EXPECT_EQ(int8_t(FlatRideSwingEntry(list, 0)), 0);
        EXPECT_EQ(highest, peaks[list][0]);
        EXPECT_EQ(lowest, peaks[list][1]);
        EXPECT_EQ(FlatRideSwingEntry(list, uint32_t(length)), FlatRideSwingEnd);
        EXPECT_EQ(FlatRideSwingEntry(list, 0xffffffffu), FlatRideSwingEnd);
    }
    EXPECT_EQ(FlatRideSwingEntry(FlatRideSwingListCount, 0), FlatRideSwingEnd);
    for (const bool eggs : {false, true}) {
        for (int list = 0; list < FlatRideRotationListCount; list++) {
            SCOPED_TRACE(list);
            const int length = FlatRideRotationLengths[eggs][list];
            int previous = 0, repeats = 0, firstRepeats = 0;
            for (int t = 0; t < length; t++) {
                const int image = FlatRideRotationEntry(eggs, list, uint32_t(t));
                ASSERT_TRUE(image == previous || image == previous + 1) << t;
                repeats = image == previous ? repeats + 1 : 1;
                if (image == 0) firstRepeats = repeats;
                previous = image;
            }
            EXPECT_EQ(previous, eggs ? 215 : 127);
            EXPECT_EQ(firstRepeats, list == 0 ? 20 : 3);
            EXPECT_EQ(repeats, list == 2 ? 20 : 3);
            EXPECT_EQ(FlatRideRotationEntry(eggs, list, uint32_t(length)), FlatRideListEnd);
        }
    }
    for (uint32_t t = 0; t < FlatRideSimulatorLength; t++)
        ASSERT_LE(FlatRideSimulatorEntry(t), 34);
    EXPECT_EQ(FlatRideSimulatorEntry(FlatRideSimulatorLength), FlatRideListEnd);
    for (uint32_t t = 0; t < FlatRideSpaceRingsLength; t++)
        ASSERT_LE(FlatRideSpaceRingsEntry(t), 87);
    EXPECT_EQ(FlatRideSpaceRingsEntry(FlatRideSpaceRingsLength), FlatRideListEnd);
    for (int list = 0; list < FlatRideTopSpinListCount; list++) {
        for (uint32_t t = 0; t < FlatRideTopSpinLengths[list]; t++) {
            const FlatRidePitchBank images = FlatRideTopSpinEntry(list, t);
            ASSERT_LE(images.pitch, 47);
            ASSERT_LE(images.bank, 15);
        }
        EXPECT_EQ(FlatRideTopSpinEntry(list, FlatRideTopSpinLengths[list]).pitch, FlatRideListEnd);
    }
}

namespace {

// A flat ride's train sent off on its run as the station would, closed or open.
Entity& FlatRun(uint8_t rideType, uint8_t option, uint8_t status) {
    const uint8_t ride = OpenFlatRide(rideType);
    RideRecord& record = GameState.rideArray[ride];
    record.operationOption = option;
    record.stationDeparture[0] |= RideStationSignal;
    Entity& head = FirstCar(ride);
    VehicleOf(head).status = VehicleStatusWaitingToDepart;
    VehicleUpdate(head);
    record.status = status;
    return head;
}

// Steps the train until its run ends; the steps it took.
int RunToEnd(Entity& head, int limit = 100000) {
    int steps = 0;
    while (VehicleOf(head).status != VehicleStatusArriving && steps < limit) {
        GameState.stepCounter++;
        VehicleUpdate(head);
        steps++;
    }
    return steps;
}

} // namespace

// The ride's setting decides how many swings, turns or rounds a run has; a ride closed meanwhile
// ends its run sooner.
TEST(VehicleStates, FlatRidesRunAsManyRoundsAsTheRideIsSetTo) {
    struct Case {
        const char* what;
        uint8_t rideType;
        uint8_t option;
        uint8_t status;
        uint8_t laps;
    };
    // The setting counts every swing or turn of a run, those speeding up and slowing down too.
    const Case cases[] = {
        {"a ship set to 10 swings", RideTypeSwingingShip, 10, RideStatusOpen, 10},
        {"a ship set to 20 swings", RideTypeSwingingShip, 20, RideStatusOpen, 20},
        {"a closed ship swings itself out", RideTypeSwingingShip, 20, RideStatusClosed, 1},
        {"a merry-go-round set to 5 turns", RideTypeMerryGoRound, 5, RideStatusOpen, 5},
        {"a closed merry-go-round stops", RideTypeMerryGoRound, 5, RideStatusClosed, 3},
        {"a wheel set to 3 rounds", RideTypeFerrisWheel, 3, RideStatusOpen, 3},
        {"a closed wheel stops at once", RideTypeFerrisWheel, 3, RideStatusClosed, 0},
        // Only an open ride's swings and turns grow; the wheel slows only once its ride is closed.
        {"a ship on test swings itself out", RideTypeSwingingShip, 20, RideStatusTesting, 1},
        {"a merry-go-round on test stops", RideTypeMerryGoRound, 5, RideStatusTesting, 3},
        {"a wheel on test turns its rounds", RideTypeFerrisWheel, 3, RideStatusTesting, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Entity& head = FlatRun(c.rideType, c.option, c.status);
        ASSERT_GE(VehicleOf(head).status, VehicleStatusSwinging);
        const int steps = RunToEnd(head);
        EXPECT_EQ(VehicleOf(head).status, VehicleStatusArriving) << steps;
        EXPECT_EQ(VehicleOf(head).laps, c.laps);
    }
}

// The programmes run to their ends and the films and the show for their lengths: a list of N
// images shows for N steps, and the step after ends the run.
TEST(VehicleStates, ShowsRunForTheirLengths) {
    struct Case {
        uint8_t rideType;
        uint8_t mode;
        int steps;
    };
    const Case cases[] = {
        {RideTypeMotionSimulator, RideModeFilm1, FlatRideSimulatorLength + 1},
        {RideTypeMotionSimulator, RideModeFilm2, FlatRideSimulatorLength + 1},
        {RideType3DCinema, RideMode3DFilm1, 5000 + 1},
        {RideType3DCinema, RideMode3DFilm2, 6000 + 1},
        {RideType3DCinema, RideMode3DFilm3, 7000 + 1},
        {RideTypeSpaceRings, RideModeSpaceRings, FlatRideSpaceRingsLength + 1},
        {RideTypeGravitron, RideModeBeginners, 562 + 1},
        {RideTypeGravitron, RideModeIntense, 698 + 1},
        {RideTypeGravitron, RideModeBerserk, 944 + 1},
        {RideTypeHauntedHouse, RideModeHauntedHouse, 1500 + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.mode));
        const uint8_t ride = OpenFlatRide(c.rideType);
        RideRecord& record = GameState.rideArray[ride];
        record.mode = c.mode;
        record.stationDeparture[0] |= RideStationSignal;
        Entity& head = FirstCar(ride);
        VehicleOf(head).status = VehicleStatusWaitingToDepart;
        VehicleUpdate(head);
        ASSERT_GE(VehicleOf(head).status, VehicleStatusSimulatorOperating);
        EXPECT_EQ(RunToEnd(head), c.steps);
    }
}

// Bumper cars drive while their ride's run lasts, counting its time; once it is over they stop
// where they are and let their riders out.
TEST(VehicleStates, BumperCarsDriveWhileTheRunLasts) {
    constexpr uint8_t FloorPiece = 111;
    for (const bool running : {true, false}) {
        SCOPED_TRACE(running);
        EmptyPark();
        const uint8_t ride = NewRide(RideTypeBumperCars);
        ASSERT_NE(track_fixture::Place(World(FlatX), World(FlatY), TrackZ, FloorPiece, 0,
                                       GameCommandFlagApply, false, 0, ride),
                  GameCommandFailure)
            << GameCommandErrorText;
        RideRecord& record = GameState.rideArray[ride];
        record.mode = RideModeBumperCar;
        record.trainCount = 1;
        ASSERT_TRUE(RideVehiclesCreate(ride, true)) << GameCommandErrorText;
        if (running) record.lifecycleFlags |= RideLifecycleRaceInProgress;
        Entity& head = FirstCar(ride);
        VehicleFields& car = VehicleOf(head);
        car.status = VehicleStatusTravellingBumperCar;
        car.subState = 0xff;
        car.laps = 0;
        car.velocity = 0x60000; // a step of the floor each game step
        head.direction = 16;    // toward the middle of the floor
        const int16_t x = head.x, y = head.y;
        VehicleUpdate(head);
        if (running) {
            EXPECT_EQ(car.status, VehicleStatusTravellingBumperCar);
            EXPECT_TRUE(head.x != x || head.y != y) << "the car drove on";
            EXPECT_EQ(car.subState, 0);
            EXPECT_EQ(car.laps, 1) << "the running time's high byte";
        } else {
            EXPECT_EQ(car.status, VehicleStatusUnloading);
            EXPECT_EQ(head.x, x);
            EXPECT_EQ(head.y, y);
            EXPECT_EQ(int32_t{car.velocity}, 0);
        }
    }
}

// A safety cut-out stops the rotating rides where they are; swings carry on.
TEST(VehicleStates, ASafetyCutOutHoldsFlatRidesButNotSwings) {
    for (const uint8_t rideType :
         {RideTypeMerryGoRound, RideTypeFerrisWheel, RideTypeMotionSimulator, RideType3DCinema,
          RideTypeSpaceRings, RideTypeGravitron, RideTypeHauntedHouse, RideTypeSwingingShip}) {
        SCOPED_TRACE(int(rideType));
        Entity& head = FlatRun(rideType, 10, RideStatusOpen);
        RideRecord& record = GameState.rideArray[VehicleOf(head).ride];
        record.lifecycleFlags |= RideLifecycleBreakdownPending;
        record.breakdownReason = BreakdownSafetyCutOut;
        const uint16_t position = VehicleOf(head).swingAngle;
        for (int step = 0; step < 50; step++)
            VehicleUpdate(head);
        EXPECT_EQ(VehicleOf(head).swingAngle != position, rideType == RideTypeSwingingShip);
    }
}

// Out of control, a rotating ride keeps turning, faster, until it is mended.
TEST(VehicleStates, AControlFailureKeepsARideTurning) {
    Entity& head = FlatRun(RideTypeMerryGoRound, 2, RideStatusOpen);
    RideRecord& record = GameState.rideArray[VehicleOf(head).ride];
    record.lifecycleFlags |= RideLifecycleBrokenDown;
    record.breakdownReason = BreakdownControlFailure;
    record.breakdownSoundCounter = 0xff; // four more images a step
    EXPECT_EQ(RunToEnd(head, 20000), 20000) << "still turning";
    EXPECT_GT(VehicleOf(head).laps, 100);
    EXPECT_EQ(VehicleOf(head).subState, 1);
    record.lifecycleFlags &= uint16_t(~RideLifecycleBrokenDown);
    EXPECT_LT(RunToEnd(head, 20000), 20000);
}

// What the track statuses make of what the train's motion met.
TEST(VehicleStates, TrackStatusesFollowTheMotion) {
    enum Handler { MovingToEnd, Departing, Travelling };
    struct Case {
        const char* what;
        Handler handler;
        uint8_t mode;
        uint8_t subState;
        int32_t velocity;
        uint16_t motion;
        uint8_t station;
        uint8_t status; // expected
        uint8_t subStateAfter;
    };
    constexpr uint8_t Circuit = RideModeContinuousCircuit;
    const Case cases[] = {
        {"reaches the platform's end", MovingToEnd, Circuit, 0, 0x10000, VehicleMotionStationStop, 2,
         VehicleStatusWaitingToLoad, 0},
        {"queues behind a train", MovingToEnd, Circuit, 5, 0x10000, VehicleMotionBumpedForward, 0,
         VehicleStatusMovingToEndOfStation, 6},
        {"a race train long in the queue counts as in", MovingToEnd, RideModeRace, 39, 0x10000,
         VehicleMotionBumpedForward, 0, VehicleStatusWaitingToLoad, 0},
        {"moving again", MovingToEnd, Circuit, 5, 0x20000, 0, 0, VehicleStatusMovingToEndOfStation, 0},
        {"a launched train backs to the platform's end", MovingToEnd, RideModeVerticalLaunch, 0, -0x10000,
         VehicleMotionTrackEnd, 0, VehicleStatusWaitingToLoad, 0},
        {"still on the platform", Departing, Circuit, 1, 0x10000, VehicleMotionOnStation, 0,
         VehicleStatusDeparting, 1},
        {"off the platform", Departing, Circuit, 1, 0x10000, 0, 0, VehicleStatusTravelling, 1},
        {"off the platform backward", Departing, Circuit, 1, -0x10000, 0, 0, VehicleStatusTravelling, 0},
        {"launched too slowly yet", Departing, RideModeVerticalLaunch, 1, 0x10000, 0, 0,
         VehicleStatusDeparting, 1},
        {"a hired boat takes to the water", Departing, RideModeBoatHire, 1, 0x10000,
         VehicleMotionTrackEnd | VehicleMotionOnStation, 0, VehicleStatusTravellingBoat, 0},
        {"a hired boat at the end of its track turns onto the water", Travelling, RideModeBoatHire, 1,
         0x10000, VehicleMotionTrackEnd, 0, VehicleStatusTravellingBoat, 0},
        {"into the station", Travelling, Circuit, 1, 0x30000, VehicleMotionOnStation, 0,
         VehicleStatusArriving, 0},
        {"backward into the station", Travelling, Circuit, 0, -0x30000, VehicleMotionOnStation, 0,
         VehicleStatusArriving, 1},
        {"a shuttle passes the station forward", Travelling, RideModeReverseInclineLaunchedShuttle, 1,
         0x30000, VehicleMotionOnStation, 0, VehicleStatusTravelling, 1},
        {"thrown off the track", Travelling, Circuit, 1, 0x30000, VehicleMotionDerail, 0,
         VehicleStatusCrashing, 0},
        {"crashed", Travelling, Circuit, 1, 0x30000, VehicleMotionCrash, 0, VehicleStatusCrashed, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const uint8_t ride = OpenOvalWithTrainLoading();
        GameState.rideArray[ride].mode = c.mode;
        GameState.rideArray[ride].operationOption = 5;
        VehicleFields& car = VehicleOf(FirstCar(ride));
        car.status = c.handler == MovingToEnd ? VehicleStatusMovingToEndOfStation
                     : c.handler == Departing ? VehicleStatusDeparting
                                              : VehicleStatusTravelling;
        car.subState = c.subState;
        car.velocity = c.velocity;
        VehicleStep step;
        ASSERT_TRUE(VehicleStepBegin(FirstCar(ride), step));
        const VehicleMotionResult result = {c.motion, c.station};
        if (c.handler == MovingToEnd) VehicleMovingToEndOfStationMotion(step, result);
        if (c.handler == Departing) VehicleDepartingMotion(step, result);
        if (c.handler == Travelling) VehicleTravellingMotion(step, result);
        EXPECT_EQ(car.status, c.status);
        EXPECT_EQ(car.subState, c.subStateAfter);
        if (c.motion & VehicleMotionStationStop) {
            EXPECT_EQ(car.station, c.station);
            EXPECT_EQ(int32_t{car.velocity}, 0);
        }
    }
}

// Leaving the platform starts the station's departure countdown again, keeping its signal.
TEST(VehicleStates, ALeavingTrainRestartsTheDepartureCountdown) {
    const struct {
        const char* what;
        uint8_t mode;
        uint8_t departFlags;
        uint8_t minimumWait;
        uint8_t departure; // expected
    } cases[] = {
        {"three by default", RideModeContinuousCircuit, 0, 60, 0x80 | 3},
        {"the minimum wait", RideModeContinuousCircuit, 0x40, 60, 0x80 | 60},
        {"the minimum wait, at least 3", RideModeContinuousCircuit, 0x40, 1, 0x80 | 3},
        {"the minimum wait, at most 127", RideModeContinuousCircuit, 0x40, 250, 0x80 | 0x7f},
        {"a race leaves it alone", RideModeRace, 0, 0, 0x80 | 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const uint8_t ride = OpenOvalWithTrainLoading();
        RideRecord& record = GameState.rideArray[ride];
        record.mode = c.mode;
        record.departFlags = c.departFlags;
        record.minimumWaitingTime = c.minimumWait;
        record.stationDeparture[0] = 0x80 | 9;
        VehicleFields& car = VehicleOf(FirstCar(ride));
        car.status = VehicleStatusDeparting;
        car.subState = 1;
        car.velocity = 0x10000;
        VehicleStep step;
        ASSERT_TRUE(VehicleStepBegin(FirstCar(ride), step));
        VehicleDepartingMotion(step, {0, 0});
        EXPECT_EQ(record.stationDeparture[0], c.departure);
        EXPECT_EQ(uint16_t{car.stepsSinceStation}, 0);
    }
}

// A chain lift pulls the train up, and holds it where a safety cut-out strikes.
TEST(VehicleStates, ALiftPullsTheTrainUpUnlessTheSafetyCutsOut) {
    for (const bool cutOut : {false, true}) {
        SCOPED_TRACE(cutOut);
        const uint8_t ride = OpenOvalWithTrainLoading();
        RideRecord& record = GameState.rideArray[ride];
        if (cutOut) {
            record.lifecycleFlags |= RideLifecycleBrokenDown;
            record.breakdownReason = BreakdownSafetyCutOut;
        }
        VehicleFields& car = VehicleOf(FirstCar(ride));
        car.status = VehicleStatusTravelling;
        car.velocity = 0x10000;
        car.acceleration = -0x1000;
        VehicleStep step;
        ASSERT_TRUE(VehicleStepBegin(FirstCar(ride), step));
        VehicleTravellingMotion(step, {VehicleMotionOnLift, 0});
        EXPECT_EQ(int32_t{car.acceleration}, 0x3cb3);
        EXPECT_EQ((car.soundFlags & VehicleSoundFlagLift) != 0, !cutOut);
        EXPECT_EQ((car.trainFlags & VehicleFlagSafetyHold) != 0, cutOut);
        // At the lift's speed it pulls no harder; off the lift its sound stops.
        car.velocity = 0x30000;
        car.acceleration = 0;
        VehicleTravellingMotion(step, {VehicleMotionOnLift, 0});
        EXPECT_EQ(int32_t{car.acceleration}, 0);
        VehicleTravellingMotion(step, {0, 0});
        EXPECT_FALSE(car.soundFlags & VehicleSoundFlagLift);
    }
}

namespace {

// A ride whose one station piece stands on the tile, with a train of one car waiting there to
// leave together with a neighbour.
VehicleFields& SyncRide(uint8_t& ride, int tileY, uint8_t departFlags) {
    ride = NewRide();
    EXPECT_NE(track_fixture::Place(World(20), World(tileY), TrackZ, TrackPieceStationEnd, 0,
                                   GameCommandFlagApply, false, 0, ride),
              GameCommandFailure)
        << GameCommandErrorText;
    RideRecord& record = GameState.rideArray[ride];
    record.departFlags = departFlags;
    record.status = RideStatusOpen;
    record.trainCount = 0;
    VehicleFields& car = ride_fixture::TrainAdd(record, VehicleStatusWaitingToDepart);
    car.ride = ride;
    car.vehicleType = TrainTypeCarVehicleType(RideTypeAllowedTrainTypes(record.type)[0], 0, 1);
    car.trainFlags = VehicleFlagWaitingForSync;
    return car;
}

} // namespace

// Trains of stations side by side wait for each other and leave together.
TEST(VehicleSyncCheck, StationsSideBySideDepartTogether) {
    struct Case {
        const char* what;
        uint8_t neighbourDepartFlags;
        uint8_t neighbourStatus;
        uint16_t neighbourLifecycle;
        uint8_t neighbourTrainStatus;
        bool neighbourTrains;
        bool departs;
    };
    const Case cases[] = {
        {"both waiting", 0x20, RideStatusOpen, 0, VehicleStatusWaitingToDepart, true, true},
        {"the neighbour's train is out", 0x20, RideStatusOpen, 0, VehicleStatusTravelling, true, false},
        {"the neighbour is closed", 0x20, RideStatusClosed, 0, VehicleStatusTravelling, true, true},
        {"the neighbour has broken down", 0x20, RideStatusOpen, RideLifecycleBrokenDown,
         VehicleStatusTravelling, true, true},
        {"the neighbour has no trains", 0x20, RideStatusOpen, 0, VehicleStatusWaitingToDepart, false, false},
        {"the neighbour does not synchronise", 0, RideStatusClosed, 0, VehicleStatusWaitingToDepart, true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EmptyPark();
        uint8_t ride;
        uint8_t neighbour;
        VehicleFields& car = SyncRide(ride, 20, 0x20);
        VehicleFields& other = SyncRide(neighbour, 21, c.neighbourDepartFlags);
        RideRecord& neighbourRecord = GameState.rideArray[neighbour];
        ASSERT_EQ(GameState.rideArray[ride].stationStart[0], 20 | 20 << 8);
        neighbourRecord.status = c.neighbourStatus;
        neighbourRecord.lifecycleFlags |= c.neighbourLifecycle;
        if (!c.neighbourTrains) neighbourRecord.lifecycleFlags &= uint16_t(~RideLifecycleTrainsExist);
        other.status = c.neighbourTrainStatus;
        VehicleStep step;
        ASSERT_TRUE(VehicleStepBegin(FirstCar(ride), step));
        EXPECT_EQ(VehicleSyncCheck(step), c.departs);
        EXPECT_EQ((car.trainFlags & VehicleFlagWaitingForSync) == 0, c.departs);
        if (c.neighbourTrainStatus == VehicleStatusWaitingToDepart && c.departs) {
            EXPECT_FALSE(other.trainFlags & VehicleFlagWaitingForSync) << "both go";
        }
    }
}
