// Saving and loading the whole game state image through the file codec, in a Release build.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <string>

#include "bench_folder.h"
#include "core/game_state_image.h"
#include "core/game_tick.h"
#include "park/saved_game.h"

namespace {

// A fresh world, with noise where the image holds raw data, so that the coder meets long runs and
// long literal stretches alike; the load checks take it as a scenario.
void BusyImage() {
    WorldReset();
    std::mt19937 random(7);
    for (RideMeasurementSlot& slot : GameState.rideMeasurementSlots)
        for (int i = 0; i < RideMeasurementSampleCount; i += 3) {
            slot.speed[i] = uint8_t(random());
            slot.height[i] = uint8_t(random());
        }
    for (uint8_t& byte : GameState.unusedBlock0)
        byte = uint8_t(random());
    GameState.scenarioNumber = 1;
}

std::string BenchFile() {
    return bench_folder::BenchFile("BENCH.SC4");
}

void BM_ScenarioSave(benchmark::State& state) {
    BusyImage();
    const std::string path = BenchFile();
    FileNameBufferSet(path.c_str());
    for (auto _ : state)
        if (ScenarioSave() != FileResult::Done) state.SkipWithError("the save failed");
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(sizeof(GameStateImage)));
    std::remove(path.c_str());
}
BENCHMARK(BM_ScenarioSave)->Unit(benchmark::kMillisecond);

void BM_ScenarioLoad(benchmark::State& state) {
    BusyImage();
    const std::string path = BenchFile();
    FileNameBufferSet(path.c_str());
    ScenarioSave();
    for (auto _ : state)
        if (ScenarioLoad() != FileResult::Done) state.SkipWithError("the load failed");
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(sizeof(GameStateImage)));
    std::remove(path.c_str());
}
BENCHMARK(BM_ScenarioLoad)->Unit(benchmark::kMillisecond);

} // namespace
