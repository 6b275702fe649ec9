// Track designs: command 46's test pass of the stand-in coaster's design, as the design tool runs
// it whenever the pointer moves to another tile, meant to stay under 1 ms; and listing a tracks
// folder of 500 designs, as "Build this..." does, meant to stay under 100 ms. Release build.
#include <benchmark/benchmark.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "coaster_build.h"
#include "park/park_record.h"
#include "park/saved_game.h"
#include "park/startup_paths.h"
#include "platform/files.h"
#include "rides/track_design.h"

namespace {

constexpr char StandInDesign[] = "Gyro Twister.TD4";
constexpr int ListedDesigns = 500;

// Leaves the design in TrackDesignBuffer, where both benchmarks expect it. The file is read only
// if its path was accepted into the file name buffer, which is how the reader learns what to open.
bool StandInDesignRead() {
    StartupPaths();
    const std::string path = TracksFolder() + StandInDesign;
    return FileNameBufferSet(path.c_str()) && TrackDesignFileRead() == FileResult::Done;
}

void BM_TrackDesignPlaceTest(benchmark::State& state) {
    if (!StandInDesignRead()) {
        state.SkipWithError("no stand-in design; is the data beside the build?");
        return;
    }
    coaster_build::FlatOwnedLand();
    const int32_t x = 64 * TileSize, y = 64 * TileSize;
    const int32_t z = TrackDesignPlaceHeight(x, y, 0);
    uint8_t ride = RideNone;
    // Sent once before timing, so that the cost can be reported as a counter; the timed calls
    // repeat the same request.
    state.counters["cost"] = TrackDesignPlaceSend(x, y, z, 0, ride, GameCommandFlagSkipCashCheck);
    for (auto _ : state) {
        const int32_t cost = TrackDesignPlaceSend(x, y, z, 0, ride, GameCommandFlagSkipCashCheck);
        benchmark::DoNotOptimize(cost);
        if (cost == GameCommandFailure) state.SkipWithError("the design does not fit the flat park");
    }
}
BENCHMARK(BM_TrackDesignPlaceTest)->Unit(benchmark::kMicrosecond);

void BM_TrackDesignListBuild(benchmark::State& state) {
    if (!StandInDesignRead()) {
        state.SkipWithError("no stand-in design; is the data beside the build?");
        return;
    }
    // A copy of its own, since the shared buffer is filled again from it before each write and its
    // ride and train types are needed later.
    const TrackDesign design = TrackDesignBuffer;
    const std::string install = "/tmp/gyrovale_bench_designs_" + std::to_string(getpid()) + "/";
    mkdir(install.c_str(), 0755);
    InstallDirectorySet(install);
    mkdir(TracksFolder().c_str(), 0755);
    for (int index = 0; index < ListedDesigns; index++) {
        const std::string path = TracksFolder() + "Design " + std::to_string(index) + ".TD4";
        // Every file starts from the same design, whatever the previous write left in the buffer.
        TrackDesignBuffer = design;
        if (!FileNameBufferSet(path.c_str()) || TrackDesignFileWrite() != FileResult::Done) {
            state.SkipWithError("cannot write the designs");
            return;
        }
    }
    ParkRecord& park = GameState.parkRecord;
    // One bit per train type, 32 to a word: type 37 is bit 5 of word 1. With the train invented
    // and every track feature bit set, the park has what the design needs.
    park.vehicleTypesInvented[design.trainType / 32] |= 1u << (design.trainType % 32);
    park.trackFeatureAvailability[design.rideType] = 0xffffffffu;
    for (auto _ : state) {
        const int listed = TrackDesignListBuild(design.rideType);
        // Checked on every pass, so a list that comes out short marks the run as failed instead of
        // passing for a fast one.
        if (listed != ListedDesigns) state.SkipWithError("the list lost a design");
    }
    std::system(("rm -rf '" + install + "'").c_str());
}
BENCHMARK(BM_TrackDesignListBuild)->Unit(benchmark::kMillisecond);

} // namespace
