// Rebuilding the scenario index over a full set of scenario files, as a start-up after the files
// changed does; meant to stay under 250 ms in a Release build.
#include <benchmark/benchmark.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "core/entity.h"
#include "core/game_state_image.h"
#include "core/map.h"
#include "park/saved_game.h"
#include "park/scenario_index.h"
#include "park/startup_paths.h"

namespace {

constexpr int ScenarioFileCount = 22;

// A scenarios folder of its own holding 22 copies of a stand-in park under the numbers 0..21.
std::string ScenarioFolderMake() {
    StartupPaths();
    if (!FileNameBufferSet(ScenarioFolderPath("SC0.SC4").c_str()) || ScenarioLoad() != FileResult::Done)
        return {};
    TilePointersRebuild();
    EntitySpatialRebuild();
    const std::string install = "/tmp/gyrovale_bench_index_" + std::to_string(getpid()) + "/";
    mkdir(install.c_str(), 0755);
    mkdir((install + "Scenarios").c_str(), 0755);
    InstallDirectorySet(install);
    for (int number = 0; number < ScenarioFileCount; number++) {
        GameState.scenarioNumber = uint16_t(number);
        const std::string name = "SC" + std::to_string(number) + ".SC4";
        if (!FileNameBufferSet(ScenarioFolderPath(name.c_str()).c_str()) ||
            ScenarioSave() != FileResult::Done)
            return {};
    }
    return install;
}

void BM_ScenarioIndexRebuild(benchmark::State& state) {
    const std::string install = ScenarioFolderMake();
    if (install.empty()) {
        state.SkipWithError("no stand-in scenario to copy; is the data beside the build?");
        return;
    }
    for (auto _ : state)
        ScenarioIndexRebuild();
    if (ScenarioIndex.fileCount != ScenarioFileCount) state.SkipWithError("the index lost a file");
    std::system(("rm -rf '" + install + "'").c_str());
}
BENCHMARK(BM_ScenarioIndexRebuild)->Unit(benchmark::kMillisecond);

} // namespace
