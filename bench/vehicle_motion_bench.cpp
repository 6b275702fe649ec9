// Twenty coasters with their trains full, driven lap after lap by the track motion, in a Release
// build: steps per second of all of them together.
#include <benchmark/benchmark.h>

#include <vector>

#include "coaster_build.h"
#include "core/entity.h"
#include "core/game_command.h"
#include "core/game_state_image.h"
#include "core/land_rights.h"
#include "core/map.h"
#include "park/finance.h"
#include "rides/ride.h"
#include "rides/ride_commands.h"
#include "rides/ride_type.h"
#include "rides/track.h"
#include "rides/track_pieces.h"
#include "rides/trains.h"
#include "rides/vehicle.h"
#include "rides/vehicle_motion.h"
#include "rides/vehicle_paths.h"

namespace {

using namespace coaster_build;

constexpr int Coasters = 20;

// The pushes of the train's status on this plain circuit: the platform's drive and the chain.
void DriveStep(Entity& head) {
    const VehicleMotionResult result = VehicleTrackMotion(head);
    VehicleFields& train = VehicleOf(head);
    if ((result.flags & VehicleMotionOnLift) && train.velocity < 0x25f04)
        train.acceleration = 0x3cb3;
    else if ((result.flags & VehicleMotionOnStation) && train.velocity < 0x20364)
        train.acceleration = 0xce2;
}

void CoastersRun(benchmark::State& state) {
    FlatOwnedLand();
    for (int coaster = 0; coaster < Coasters; coaster++)
        CoasterWithTrainsBuild(4 + coaster * RowsApart);
    std::vector<Entity*> trains;
    int cars = 0;
    for (int rideIndex = 0; rideIndex < RideCount; rideIndex++) {
        const RideRecord* ride = RideGet(uint8_t(rideIndex));
        if (ride == nullptr) continue;
        for (uint16_t first : ride->vehicles)
            if (Entity* head = VehicleGet(first)) {
                trains.push_back(head);
                for (Entity* car = head; car != nullptr; car = VehicleGet(VehicleOf(*car).nextCar))
                    cars++;
            }
    }
    // Let the trains spread round their circuits before measuring.
    for (int step = 0; step < 2000; step++)
        for (Entity* head : trains)
            DriveStep(*head);
    for (auto _ : state)
        for (Entity* head : trains)
            DriveStep(*head);
    state.counters["trains"] = double(trains.size());
    state.counters["cars"] = double(cars);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(CoastersRun)->Unit(benchmark::kMicrosecond);
// The same park stepped a fixed number of times, so that instruction counts (callgrind) compare.
BENCHMARK(CoastersRun)->Name("CoastersRunCounted")->Iterations(2000)->Unit(benchmark::kMicrosecond);

} // namespace
