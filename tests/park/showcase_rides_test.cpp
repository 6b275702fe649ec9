// The showcase parks' rides that climb a tower, shoot up a spike or haul a long train uphill: each,
// opened as the park has it, goes out on its first run with riders aboard and comes home to its
// station, and its test run ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/entity.h"
#include "core/game_state_image.h"
#include "core/map.h"
#include "park/saved_game.h"
#include "park/scenario_index.h"
#include "park/startup_paths.h"
#include "rides/ride.h"
#include "rides/ride_type.h"
#include "rides/vehicle.h"
#include "scenario_load_fixture.h"

namespace {

// The heaviest guest there is.
constexpr uint16_t HeaviestRider = 76;

void GameStep() {
    GameState.stepCounter++;
    VehiclesUpdate();
    RidesStep();
}

// The rides of the type in the park.
std::vector<uint8_t> RidesOfType(uint8_t type) {
    std::vector<uint8_t> rides;
    for (int index = 0; index < RideCount; index++)
        if (GameState.rideArray[index].type == type) rides.push_back(uint8_t(index));
    return rides;
}

VehicleFields& TrainOf(uint8_t ride) {
    Entity* head = VehicleGet(GameState.rideArray[ride].vehicles[0]);
    EXPECT_NE(head, nullptr);
    return VehicleOf(*head);
}

// Every seat of the standing train taken by the heaviest guests, as a full load boards it.
void TrainFill(uint8_t ride) {
    for (Entity* car = VehicleGet(GameState.rideArray[ride].vehicles[0]); car != nullptr;
         car = VehicleGet(VehicleOf(*car).nextCar)) {
        VehicleFields& fields = VehicleOf(*car);
        const uint8_t seats = fields.seats & VehicleSeatsMask;
        fields.ridersSeated = fields.seatsGiven = seats;
        fields.mass = uint16_t(fields.mass + seats * HeaviestRider);
    }
}

// The riders walk off as the doors open.
void TrainEmpty(uint8_t ride) {
    for (Entity* car = VehicleGet(GameState.rideArray[ride].vehicles[0]); car != nullptr;
         car = VehicleGet(VehicleOf(*car).nextCar))
        VehicleOf(*car).ridersSeated = VehicleOf(*car).seatsGiven;
}

struct FirstRun {
    int steps;       // until the test run ended, or the limit
    bool tested;     // the ride has its test results
    uint8_t status;  // of its train then
};

// Runs the park's rides until each of `rides` has loaded its train, fills them, and runs on until
// all of them have finished their test runs or the steps run out; `watch` looks on after each step.
template <typename Watch>
FirstRun RunUntilTested(const std::vector<uint8_t>& rides, int limit, Watch watch) {
    std::vector<bool> filled(rides.size(), false);
    const auto allTested = [&] {
        for (const uint8_t ride : rides)
            if (!(GameState.rideArray[ride].lifecycleFlags & RideLifecycleTestResults)) return false;
        return true;
    };
    int step = 0;
    for (; step < limit && !allTested(); step++) {
        for (size_t i = 0; i < rides.size(); i++) {
            const VehicleFields& train = TrainOf(rides[i]);
            if (filled[i] && train.status == VehicleStatusUnloading) TrainEmpty(rides[i]);
            if (filled[i] || train.status != VehicleStatusWaitingToLoad || train.subState != 1) continue;
            TrainFill(rides[i]);
            filled[i] = true;
        }
        GameStep();
        watch();
    }
    return {step, allTested(), TrainOf(rides.back()).status};
}

FirstRun RunUntilTested(const std::vector<uint8_t>& rides, int limit) {
    return RunUntilTested(rides, limit, [] {});
}

} // namespace

// Rattlebrook Rails' two towers: the launched car shoots up twice, the lookout cabin is wound to the
// top and rests there; each comes back down to its tower's foot and lets its riders out there.
TEST(ShowcaseRides, EachTowersCarComesHomeToItsFoot) {
    ScenarioLoadFor("SC10.SC4");
    for (const uint8_t type : {RideTypeWhoaBelly, RideTypeObservationTower}) {
        SCOPED_TRACE(int(type));
        const std::vector<uint8_t> rides = RidesOfType(type);
        ASSERT_EQ(rides.size(), 1u);
        const uint8_t ride = rides[0];
        const Entity& car = *VehicleGet(GameState.rideArray[ride].vehicles[0]);
        int highest = car.z;
        const FirstRun run = RunUntilTested(rides, 3000, [&] { highest = std::max<int>(highest, car.z); });
        EXPECT_TRUE(run.tested) << "the car is still " << int(run.status) << " after " << run.steps << " steps";
        EXPECT_NE(run.status, VehicleStatusArriving);
        const int foot = GameState.rideArray[ride].stationHeight[0] * HeightUnitWorldZ;
        EXPECT_GT(highest, foot + 4 * TileSize) << "the car went up its tower";
        EXPECT_LT(car.z, foot + TileSize) << "the car stands at the tower's foot";
    }
}

// Cable Creek's Sky Shot launches out of its station, runs up its spike, falls back through the
// station backwards and is brought home.
TEST(ShowcaseRides, TheShuttleCoasterShootsUpItsSpikeAndComesHome) {
    ScenarioLoadFor("SC12.SC4");
    const std::vector<uint8_t> rides = RidesOfType(RideTypeReverseWhoaBellyRollerCoaster);
    ASSERT_EQ(rides.size(), 1u);
    const FirstRun run = RunUntilTested(rides, 3000);
    EXPECT_TRUE(run.tested) << "the train is still " << int(run.status) << " after " << run.steps << " steps";
    const RideRecord& ride = GameState.rideArray[rides[0]];
    EXPECT_GT(ride.highestSpeed, 10 << 16) << "launched";
}

// Lantern Junction's railroad and monorail haul their trains, every seat taken by the heaviest of
// guests, up the climb on their loops and round.
TEST(ShowcaseRides, FullTransportTrainsGetRoundTheirLoops) {
    ScenarioLoadFor("SC19.SC4");
    std::vector<uint8_t> rides = RidesOfType(RideTypeMiniatureRailroad);
    const std::vector<uint8_t> monorails = RidesOfType(RideTypeMonorail);
    rides.insert(rides.end(), monorails.begin(), monorails.end());
    ASSERT_EQ(rides.size(), 2u);
    RunUntilTested(rides, 6000);
    for (const uint8_t ride : rides) {
        const VehicleFields& train = TrainOf(ride);
        EXPECT_TRUE(GameState.rideArray[ride].lifecycleFlags & RideLifecycleTestResults)
            << "ride " << int(ride) << " in status " << int(train.status) << " on piece "
            << (train.trackTypeAndDirection >> 2) << " at " << train.trackX / TileSize << ", "
            << train.trackY / TileSize;
        EXPECT_FALSE(GameState.rideArray[ride].lifecycleFlags & RideLifecycleStallReported) << int(ride);
    }
}
