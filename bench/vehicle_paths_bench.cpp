// Drawing every piece's car position lists from the piece shapes, which the game does once at
// start-up, and checking them all, in a Release build.
#include <benchmark/benchmark.h>

#include "rides/track_piece_shapes.h"
#include "rides/vehicle_path_generate.h"
#include "rides/vehicle_paths.h"

namespace {

void VehiclePathsGenerateAll(benchmark::State& state) {
    static VehiclePathLists lists;
    for (auto _ : state) {
        for (int piece = 0; piece < TrackPieceCount; piece++) {
            VehiclePathGenerate(uint8_t(piece), lists);
            benchmark::DoNotOptimize(lists.counts[0]);
        }
    }
}
BENCHMARK(VehiclePathsGenerateAll)->Unit(benchmark::kMillisecond);

void VehiclePathsValidateAll(benchmark::State& state) {
    VehiclePathsGenerate();
    for (auto _ : state)
        benchmark::DoNotOptimize(VehiclePathsValidate().what);
}
BENCHMARK(VehiclePathsValidateAll)->Unit(benchmark::kMillisecond);

} // namespace
