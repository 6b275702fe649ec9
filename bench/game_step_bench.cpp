// Steps of the running world and the random generator, in a Release build.
#include <benchmark/benchmark.h>

#include "core/game_tick.h"
#include "core/intro.h"
#include "core/random.h"
#include "platform/host/headless/headless_host.h"
#include "platform/main_loop.h"

static void BM_RandomNext(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(RandomNext());
}
BENCHMARK(BM_RandomNext);

// Frames of four game steps each, past the intro.
static void BM_GameFrameOfFourSteps(benchmark::State& state) {
    Host = HeadlessHost();
    HeadlessReset();
    PlatformStartup("");
    while (!InitDone || IntroState != IntroGameRuns) {
        GameTick();
        Host->frameEnd();
    }
    for (auto _ : state) {
        HeadlessClockSet(LastFrameTime + 4 * GameStepMs);
        GameTick();
    }
    state.SetItemsProcessed(state.iterations() * 4);
}
BENCHMARK(BM_GameFrameOfFourSteps);
