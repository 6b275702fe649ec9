// The ride list over a full ride store, 255 rides of many types, a third of them named by the
// player: one rebuild of the list sorted by name, as a rename or a ride made or demolished asks
// for. Release build, one core; it should stay within 1 ms.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <iterator>

#include "gfx/user_strings.h"
#include "rides/ride.h"
#include "rides/ride_commands.h"
#include "rides/ride_list_window.h"
#include "ui/window_system.h"

namespace {

// Types whose default names spread over the alphabet.
constexpr uint8_t Types[] = {0, 5, 9, 15, 18, 20, 25, 28, 30, 33, 37, 41};

bool RidesMake() {
    RideStoreReset();
    UserStringsReset();
    WindowSystemInit();
    for (int number = 0; number < RideCount; number++) {
        uint8_t ride = RideNone;
        if (RideCreateSend(Types[number % std::size(Types)], ride) == GameCommandFailure) return false;
        if (number % 3 != 0) continue;
        char name[32];
        std::snprintf(name, sizeof name, "%c%c Ride %d", 'A' + number * 7 % 26, 'a' + number * 11 % 26,
                      number);
        if (RideRenameSend(ride, name) == GameCommandFailure) return false;
    }
    return true;
}

void BM_RideListSortByName(benchmark::State& state) {
    if (!RidesMake()) return state.SkipWithError("the rides could not be made");
    for (auto _ : state) {
        RideListEmpty();
        RideListBuildSorted();
        benchmark::DoNotOptimize(RideListRows().data());
    }
    if (RideListRows().size() != size_t(RideCount)) state.SkipWithError("the list does not hold every ride");
}
BENCHMARK(BM_RideListSortByName)->Unit(benchmark::kMicrosecond);

} // namespace
