// Trains of rides opened through the game's commands, run by the game's own vehicle step: the
// statuses push them round, the motion carries them, and the test run measures them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "circuit_fixture.h"
#include "ride_commands_fixture.h"
#include "rides/vehicle.h"

using namespace circuit_fixture;
using ride_commands_fixture::EmptyPark;
using ride_commands_fixture::NewRide;
using ride_commands_fixture::PlaceEntrance;
using ride_commands_fixture::RunCommand;
using ride_commands_fixture::SetStatus;

namespace {

constexpr uint8_t Brakes = 0x63;
constexpr uint8_t BrakeSetting = 3;

// A platform, a U-turn, a chain lift up three slopes, a drop down three, a U-turn, and a straight
// back with brakes before the platform.
std::vector<CircuitPiece> HillCircuitWithBrakes() {
    const std::vector<CircuitPiece> back = HillPieces();
    std::vector<CircuitPiece> pieces = Circuit(back, int(back.size()));
    pieces[pieces.size() - 2] = {Brakes, false, BrakeSetting};
    return pieces;
}

// The ride of the type on the pieces, with an entrance and exit beside its platform.
uint8_t RideBuiltOn(uint8_t rideType, const std::vector<CircuitPiece>& pieces, uint8_t trains, uint8_t cars) {
    EmptyPark();
    const uint8_t ride = NewRide(rideType);
    EXPECT_EQ(ride, TestRide);
    EXPECT_EQ(BuildTrack(pieces, ride_commands_fixture::TrackZ).size(), pieces.size());
    park_builder::RideEntranceExitBuild(ride, {StartTileX - 1, StartTileY + 1}, EntranceKindRideEntrance, 3);
    park_builder::RideEntranceExitBuild(ride, {StartTileX - 2, StartTileY + 1}, EntranceKindRideExit, 3);
    RideRecord& record = GameState.rideArray[ride];
    record.requestedTrainCount = trains;
    record.requestedCarsPerTrain = cars;
    RideVehiclesUpdateSettings(ride);
    return ride;
}

// The same, opened.
uint8_t OpenRideOn(uint8_t rideType, const std::vector<CircuitPiece>& pieces, uint8_t trains, uint8_t cars) {
    const uint8_t ride = RideBuiltOn(rideType, pieces, trains, cars);
    EXPECT_EQ(SetStatus(ride, RideStatusOpen), 0) << GameCommandErrorText;
    return ride;
}

void GameStep() {
    GameState.stepCounter++;
    VehiclesUpdate();
    RidesStep();
}

} // namespace

// A coaster with one train of four cars runs lap after lap for 100,000 steps on its own: it loads,
// departs, climbs the chain, falls, brakes and comes home, and its first lap is measured.
TEST(TrainRuns, ACoasterRunsItsCircuitThroughEveryStatusLapAfterLap) {
    const uint8_t ride = OpenRideOn(RideTypeSteelRollerCoaster, HillCircuitWithBrakes(), 1, 4);
    const RideRecord& record = GameState.rideArray[ride];
    ASSERT_EQ(record.status, RideStatusOpen);
    Entity& head = TrainHead(record);
    VehicleFields& train = VehicleOf(head);

    // No train may be faster than a fall from the top of the hill (a step's rounding allowed).
    const double bound = std::sqrt(DropSpeedSquaredBound()) * 1.05;
    int arrivals = 0;
    int stepsSinceArrival = 0;
    int32_t fastest = 0;
    int32_t fastestLeavingBrakes = 0;
    uint8_t previousStatus = train.status;
    uint8_t previousPiece = PieceOf(train);
    for (int step = 0; step < 100000; step++) {
        GameStep();
        ASSERT_NE(train.status, VehicleStatusCrashing) << "step " << step;
        ASSERT_NE(train.status, VehicleStatusCrashed) << "step " << step;
        ASSERT_LE(double(std::abs(train.velocity)), bound) << "step " << step;
        fastest = std::max(fastest, std::abs(train.velocity));
        const uint8_t piece = PieceOf(train);
        if (previousPiece == Brakes && piece != Brakes)
            fastestLeavingBrakes = std::max(fastestLeavingBrakes, train.velocity);
        previousPiece = piece;
        if (train.status == VehicleStatusUnloading && previousStatus != VehicleStatusUnloading) {
            arrivals++;
            stepsSinceArrival = 0;
        }
        previousStatus = train.status;
        ASSERT_LT(++stepsSinceArrival, 20000)
            << "stuck at step " << step << " in status " << int(train.status) << " on piece " << int(piece)
            << " progress " << train.trackProgress;
    }
    EXPECT_GT(arrivals, 20);
    EXPECT_FALSE(record.lifecycleFlags & RideLifecycleStallReported);
    EXPECT_FALSE(record.lifecycleFlags & RideLifecycleCrashed);
    EXPECT_GT(double(fastest), 0.8 * std::sqrt(DropSpeedSquaredBound())) << "the drop speeds the train up";
    // The brakes let the train out at no more than their speed (and a step's worth of gravity).
    EXPECT_GT(fastestLeavingBrakes, 0);
    EXPECT_LE(fastestLeavingBrakes, (int32_t{BrakeSetting} * 2 << 16) + 0x10000);

    // The first lap was a test run: its results came out and are believable.
    EXPECT_TRUE(record.lifecycleFlags & RideLifecycleTestResults);
    EXPECT_FALSE(record.lifecycleFlags & RideLifecycleTestInProgress);
    EXPECT_GE(record.highestSpeed, fastest / 2);
    EXPECT_LE(record.highestSpeed, fastest);
    EXPECT_GT(record.averageSpeed, 0);
    EXPECT_LT(record.averageSpeed, record.highestSpeed);
    EXPECT_EQ(record.dropsAndChainLifts & 0x3f, 1) << "one drop";
    EXPECT_EQ(record.dropsAndChainLifts >> 6, 1) << "one chain lift";
    EXPECT_GT(record.highestVerticalG, 100);
    EXPECT_LT(record.lowestVerticalG, 100);
}

// An open ride's empty train does not wait for riders that never come: it leaves after its
// time at the platform and runs the circuit empty.
TEST(TrainRuns, AnEmptyTrainOfAnOpenRideLeavesAfterItsTimeAtThePlatform) {
    const uint8_t ride = OpenRideOn(RideTypeSteelRollerCoaster, HillCircuitWithBrakes(), 1, 2);
    VehicleFields& train = VehicleOf(TrainHead(GameState.rideArray[ride]));
    int loadingSteps = 0;
    int step = 0;
    for (; step < 5000 && train.status != VehicleStatusDeparting; step++) {
        GameStep();
        if (train.status == VehicleStatusWaitingToLoad) loadingSteps++;
    }
    ASSERT_EQ(train.status, VehicleStatusDeparting) << "still in status " << int(train.status);
    EXPECT_GE(loadingSteps, 20);
    EXPECT_EQ(train.ridersSeated, 0);
}

// A transport ride's train goes round its statuses as a coaster's does, under its own power.
TEST(TrainRuns, ATransportRidesTrainGoesRoundItsStatuses) {
    std::vector<CircuitPiece> flat = Circuit({{TrackPieceFlat}, {TrackPieceFlat}, {TrackPieceFlat}}, 3);
    const uint8_t ride = OpenRideOn(RideTypeMiniatureRailroad, flat, 1, 3);
    const RideRecord& record = GameState.rideArray[ride];
    ASSERT_EQ(record.status, RideStatusOpen);
    const VehicleFields& train = VehicleOf(TrainHead(record));
    std::vector<uint8_t> trace{train.status};
    for (int step = 0; step < 20000 && trace.size() < 16; step++) {
        GameStep();
        if (train.status != trace.back()) trace.push_back(train.status);
    }
    const std::vector<uint8_t> round = {
        VehicleStatusWaitingToLoad,       VehicleStatusWaitingToDepart, VehicleStatusDeparting,
        VehicleStatusTravelling,          VehicleStatusArriving,        VehicleStatusUnloading,
        VehicleStatusMovingToEndOfStation};
    ASSERT_GE(trace.size(), 2 * round.size()) << "the train stopped going round";
    // After the first arrival the statuses repeat the round exactly.
    const auto first = std::find(trace.begin(), trace.end(), VehicleStatusWaitingToLoad);
    ASSERT_NE(first, trace.end());
    for (size_t i = 0; i + size_t(first - trace.begin()) < trace.size(); i++)
        EXPECT_EQ(*(first + long(i)), round[i % round.size()]) << "status " << i << " of the trace";
}

// A train that comes in while another still loads at the platform waits behind it with its riders
// and unloads only once it has moved up to the platform's end.
TEST(TrainRuns, AnArrivingTrainWaitsBehindALoadingOne) {
    const uint8_t ride = OpenRideOn(RideTypeSteelRollerCoaster, HillCircuitWithBrakes(), 2, 2);
    const RideRecord& record = GameState.rideArray[ride];
    ASSERT_EQ(record.trainCount, 2);
    VehicleFields& first = Train(record, 0);
    VehicleFields& second = Train(record, 1);
    // The first train loads while the second is out on the circuit; a guest given a seat in the
    // first is slow to sit down.
    auto loadingWhileOut = [&] {
        return first.status == VehicleStatusWaitingToLoad && first.subState == 1 &&
               second.status == VehicleStatusTravelling;
    };
    for (int step = 0; step < 20000 && !loadingWhileOut(); step++)
        GameStep();
    ASSERT_TRUE(loadingWhileOut());
    const int16_t platformX = first.trackX, platformY = first.trackY;
    first.seatsGiven = 1;
    int step = 0;
    for (; step < 20000 && second.status != VehicleStatusArriving; step++) {
        GameStep();
        ASSERT_NE(second.status, VehicleStatusUnloading) << "step " << step;
    }
    ASSERT_EQ(second.status, VehicleStatusArriving);
    for (int wait = 0; wait < 500; wait++) {
        GameStep();
        ASSERT_EQ(second.status, VehicleStatusArriving) << "the second train waits behind, step " << wait;
        ASSERT_EQ(first.status, VehicleStatusWaitingToLoad);
    }
    // The guest sits down: the first train leaves and the second moves up and unloads.
    first.seatsGiven = 0;
    for (step = 0; step < 5000 && second.status != VehicleStatusUnloading; step++)
        GameStep();
    ASSERT_EQ(second.status, VehicleStatusUnloading);
    EXPECT_EQ(second.trackX, platformX);
    EXPECT_EQ(second.trackY, platformY);
}

// Two trains share the circuit for a long run: neither crashes or sticks, and each unloads where
// the trains load, at the platform's end.
TEST(TrainRuns, TwoTrainsTakeTurnsAtThePlatform) {
    const uint8_t ride = OpenRideOn(RideTypeSteelRollerCoaster, HillCircuitWithBrakes(), 2, 2);
    const RideRecord& record = GameState.rideArray[ride];
    ASSERT_EQ(record.trainCount, 2);
    int unloadings[2] = {0, 0};
    uint8_t previous[2] = {Train(record, 0).status, Train(record, 1).status};
    int16_t platformX = -1, platformY = -1;
    for (int step = 0; step < 60000; step++) {
        GameStep();
        for (int train = 0; train < 2; train++) {
            const VehicleFields& car = Train(record, train);
            ASSERT_NE(car.status, VehicleStatusCrashing) << "step " << step;
            ASSERT_NE(car.status, VehicleStatusCrashed) << "step " << step;
            if (car.status == VehicleStatusWaitingToLoad && car.subState == 1 && platformX < 0) {
                platformX = car.trackX;
                platformY = car.trackY;
            }
            if (car.status == VehicleStatusUnloading && previous[train] != VehicleStatusUnloading) {
                unloadings[train]++;
                EXPECT_EQ(car.trackX, platformX) << "train " << train << " at step " << step;
                EXPECT_EQ(car.trackY, platformY) << "train " << train << " at step " << step;
            }
            previous[train] = car.status;
        }
    }
    EXPECT_GT(unloadings[0], 5);
    EXPECT_GT(unloadings[1], 5);
}

// A train longer than its platform reaches back onto the piece before it, whose station bits
// hold a brake speed: its cars still belong to station 0, as a loaded game requires.
TEST(TrainRuns, CarsStandingBehindThePlatformBelongToItsStation) {
    std::vector<CircuitPiece> pieces = Circuit(std::vector<CircuitPiece>(4, {TrackPieceFlat}), 4);
    pieces.back() = {Brakes, false, 14}; // a brake speed with its top station bit set
    FlatPark(Land);
    EntityStoreReset();
    RideRecord& ride = MakeRide(RideTypeSteelRollerCoaster);
    ASSERT_EQ(BuildTrack(pieces, 16).size(), pieces.size());
    ride.trainType = RideTypeAllowedTrainTypes(ride.type)[0];
    RideVehiclesUpdateSettings(TestRide);
    ride.trainCount = 1;
    ride.carsPerTrain = TrainCarsMost; // more than the platform holds
    ASSERT_TRUE(RideVehiclesCreate(TestRide, true)) << GameCommandErrorText;
    bool behind = false;
    for (Entity* car = &TrainHead(ride); car != nullptr; car = VehicleGet(VehicleOf(*car).nextCar)) {
        behind |= PieceOf(VehicleOf(*car)) == Brakes;
        EXPECT_EQ(VehicleOf(*car).station, 0);
    }
    EXPECT_TRUE(behind) << "the train reaches back onto the brakes";
}

// A line that ends: the platform and a straight out to a dead end, no circuit. Set to Shuttle
// Mode a railroad or a monorail opens on it, and its train runs out to the end, turns round,
// comes back to the platform backwards, and sets out again, trip after trip.
TEST(TrainRuns, AShuttleRunsOutToTheEndOfItsLineAndBack) {
    constexpr int LineTiles = 6;
    std::vector<CircuitPiece> line(3, {TrackPieceStationEnd});
    line.insert(line.end(), LineTiles, {TrackPieceFlat});
    for (const uint8_t rideType : {RideTypeMiniatureRailroad, RideTypeMonorail}) {
        SCOPED_TRACE(int(rideType));
        const uint8_t ride = RideBuiltOn(rideType, line, 1, 3);
        const RideRecord& record = GameState.rideArray[ride];
        EXPECT_EQ(SetStatus(ride, RideStatusOpen), GameCommandFailure);
        EXPECT_EQ(GameCommandErrorText, TextNotCompleteCircuit);
        ASSERT_EQ(RunCommand(GameCommand::RideSetOperatingSetting, RideCommandArgs(ride, RideOperatingMode, RideModeShuttle)), 0)
            << GameCommandErrorText;
        EXPECT_EQ(record.mode, RideModeShuttle);
        EXPECT_EQ(record.maximumTrains, 1);
        ASSERT_EQ(SetStatus(ride, RideStatusOpen), 0) << GameCommandErrorText;

        const VehicleFields& train = Train(record);
        const int16_t endX = int16_t(World(StartTileX - 2 - LineTiles));
        int trips = 0;
        bool reachedEnd = false;
        bool cameBackBackwards = false;
        uint8_t previousStatus = train.status;
        for (int step = 0; step < 40000 && trips < 3; step++) {
            GameStep();
            ASSERT_NE(train.status, VehicleStatusCrashing) << "step " << step;
            ASSERT_NE(train.status, VehicleStatusCrashed) << "step " << step;
            if (train.trackX == endX) reachedEnd = true;
            if (train.status == VehicleStatusArriving && previousStatus != VehicleStatusArriving)
                cameBackBackwards = train.velocity < 0;
            if (train.status == VehicleStatusUnloading && previousStatus != VehicleStatusUnloading) {
                EXPECT_TRUE(reachedEnd) << "trip " << trips << " turned back before the end";
                EXPECT_TRUE(cameBackBackwards) << "trip " << trips;
                trips++;
                reachedEnd = false;
                cameBackBackwards = false;
            }
            previousStatus = train.status;
        }
        EXPECT_EQ(trips, 3) << "the train stopped in status " << int(train.status) << " on piece "
                            << int(PieceOf(train)) << " at x " << train.trackX;
        EXPECT_FALSE(record.lifecycleFlags & RideLifecycleStallReported);
    }
}
