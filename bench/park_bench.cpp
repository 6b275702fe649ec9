// The figures a player feels, over the busiest stand-in park as the game loads it: a full 1024 x 768
// view at each zoom, a redraw of a tenth of the screen, a saved-game round trip, and the whole game
// step of a park of twenty coasters loaded from a saved file; and the flat rides' fair, every flat
// ride and stall type, and the coaster showcase, every coaster and tower type, each in a full view at
// zoom 0. Release build, one core.
#include <benchmark/benchmark.h>


#include <cstdio>
#include <string>
#include <vector>

#include "bench_folder.h"
#include "coaster_build.h"
#include "core/entity.h"
#include "core/game_tick.h"
#include "core/intro.h"
#include "core/map.h"
#include "gfx/graphics.h"
#include "paint/land_height.h"
#include "paint/paint_run.h"
#include "paint/viewport_record.h"
#include "paint/viewport_render.h"
#include "park/saved_game.h"
#include "park/scenario_index.h"
#include "park/scenario_start.h"
#include "platform/error_report.h"
#include "platform/host/headless/headless_host.h"
#include "platform/input_events.h"
#include "platform/main_loop.h"
#include "ui/dirty_blocks.h"
#include "ui/window_manager.h"
#include "ui/window_system.h"

namespace {

constexpr int ViewWidth = 1024;
constexpr int ViewHeight = 768;
constexpr const char* BusiestPark = "SC2.SC4"; // the coaster park, with its trains and guests
constexpr const char* FlatRideFair = "SC14.SC4";
constexpr const char* CoasterShowcase = "SC10.SC4"; // one ride of each coaster and tower type
constexpr const char* CableCreek = "SC12.SC4";      // the chairlift, karts, water rides and hanging coasters

// Boots to the title world once, then starts the park afresh for each benchmark.
bool ParkStarted(const char* park = BusiestPark) {
    static const bool booted = [] {
        Host = HeadlessHost();
        HeadlessReset();
        ErrorReportReset();
        InputEventsReset();
        for (int frame = 0; frame < 5000 && !(InitDone && IntroState == IntroGameRuns); frame++) {
            GameTick();
            Host->frameEnd();
        }
        return InitDone && IntroState == IntroGameRuns;
    }();
    if (!booted) return false;
    ScenarioStartRequest(ScenarioFolderPath(park).c_str());
    HeadlessClockSet(LastFrameTime + GameStepMs);
    GameTick();
    return !TitleModeActive();
}

ViewportRecord ParkViewport(uint8_t zoom) {
    ViewportRecord viewport = ViewportMake(0, 0, ViewWidth, ViewHeight, 0, 0, zoom);
    const ParkRecord& park = GameState.parkRecord;
    const ViewPoint origin = ViewportCentreOnMap(viewport, park.entranceX, park.entranceY,
                                                 LandHeightAt(park.entranceX, park.entranceY).z);
    viewport.viewX = int16_t(origin.x);
    viewport.viewY = int16_t(origin.y);
    return viewport;
}

void BM_ParkView(benchmark::State& state) {
    if (!ParkStarted()) return state.SkipWithError("the stand-in park did not start");
    std::vector<uint8_t> pixels(ViewWidth * ViewHeight);
    const DrawTarget screen = {pixels.data(), 0, 0, ViewWidth, ViewHeight, 0, 0};
    const ViewportRecord viewport = ParkViewport(uint8_t(state.range(0)));
    for (auto _ : state) {
        ViewportRender(viewport, screen);
        benchmark::DoNotOptimize(pixels.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ParkView)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The started park played on for a number of frames.
void PlayOn(int frames) {
    for (int frame = 0; frame < frames; frame++) {
        HeadlessClockSet(LastFrameTime + GameStepMs);
        GameTick();
    }
}

// A full view at zoom 0 centred on a tile, drawn over and over.
void ViewAtZoomZeroRender(benchmark::State& state, int tileX, int tileY) {
    std::vector<uint8_t> pixels(ViewWidth * ViewHeight);
    const DrawTarget screen = {pixels.data(), 0, 0, ViewWidth, ViewHeight, 0, 0};
    ViewportRecord viewport = ViewportMake(0, 0, ViewWidth, ViewHeight, 0, 0, 0);
    const int32_t x = tileX * TileSize + 16, y = tileY * TileSize + 16;
    const ViewPoint origin = ViewportCentreOnMap(viewport, x, y, LandHeightAt(x, y).z);
    viewport.viewX = int16_t(origin.x);
    viewport.viewY = int16_t(origin.y);
    for (auto _ : state) {
        ViewportRender(viewport, screen);
        benchmark::DoNotOptimize(pixels.data());
        benchmark::ClobberMemory();
    }
}

// The fair's rides around the crossing of its walks, played on until its rides run: target 2 ms.
void BM_FlatRideFairView(benchmark::State& state) {
    if (!ParkStarted(FlatRideFair)) return state.SkipWithError("the flat rides' fair did not start");
    PlayOn(3000);
    ViewAtZoomZeroRender(state, 63, 108);
}
BENCHMARK(BM_FlatRideFairView)->Unit(benchmark::kMillisecond);

// The coaster showcase's eight coasters and two towers around the crossing of its walks, played on
// until their trains run: target 2 ms.
void BM_CoasterShowcaseView(benchmark::State& state) {
    if (!ParkStarted(CoasterShowcase)) return state.SkipWithError("the coaster showcase did not start");
    PlayOn(3000);
    ViewAtZoomZeroRender(state, 63, 106);
}
BENCHMARK(BM_CoasterShowcaseView)->Unit(benchmark::kMillisecond);

// Lantern Junction's rides around the crossing of its walks, its vertical, mini and single-rail
// coasters below the cross walk, played on until their trains run: target 2 ms.
void BM_LanternJunctionView(benchmark::State& state) {
    if (!ParkStarted("SC19.SC4")) return state.SkipWithError("Lantern Junction did not start");
    PlayOn(3000);
    ViewAtZoomZeroRender(state, 63, 108);
}
BENCHMARK(BM_LanternJunctionView)->Unit(benchmark::kMillisecond);
// Cable Creek's stand-up, corkscrew, suspended and inverted coasters and its shuttle around the main
// walk below the cross walk, played on until their trains run: target 2 ms.
void BM_CableCreekView(benchmark::State& state) {
    if (!ParkStarted(CableCreek)) return state.SkipWithError("Cable Creek did not start");
    PlayOn(3000);
    ViewAtZoomZeroRender(state, 63, 115);
}
BENCHMARK(BM_CableCreekView)->Unit(benchmark::kMillisecond);

// A band across the middle of a 1024 x 768 screen, a tenth of it, marked dirty and redrawn by the
// windows that own its blocks, as the window manager redraws what changed in a frame: the main
// window's view of the park here.
void BM_ParkViewTenth(benchmark::State& state) {
    if (!ParkStarted()) return state.SkipWithError("the stand-in park did not start");
    static std::vector<uint8_t> pixels(ViewWidth * ViewHeight);
    ScreenDrawTarget = {pixels.data(), 0, 0, ViewWidth, ViewHeight, 0, 0};
    ::ScreenWidth = ViewWidth;
    ::ScreenHeight = ViewHeight;
    ScreenValid = 1;
    WindowSystemInit();
    DirtyBlocksGeometryUpdate(ViewWidth, ViewHeight, 64);
    MainWindowsCreate();
    WindowRecord* main = MainWindowGet();
    if (main == nullptr || main->viewport == nullptr) return state.SkipWithError("no main view");
    const ViewportRecord park = ParkViewport(0);
    main->viewport->viewX = park.viewX;
    main->viewport->viewY = park.viewY;
    DirtyBlocksRedraw();
    constexpr int32_t BandTop = ViewHeight / 2, BandBottom = BandTop + ViewHeight / 10;
    for (auto _ : state) {
        ScreenRectInvalidate(0, BandTop, ViewWidth, BandBottom);
        DirtyBlocksRedraw();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ParkViewTenth)->Unit(benchmark::kMillisecond);

std::string BenchFile() {
    return bench_folder::BenchFile("BENCH.SV4");
}

// Loading a saved game ends the frame it runs in; the frame is abandoned by throwing.
FileResult LoadSavedGameInFrame() {
    try {
        return LoadSavedGame();
    } catch (...) {
        return FileResult::Done;
    }
}

void BM_SavedGameRoundTrip(benchmark::State& state) {
    if (!ParkStarted()) return state.SkipWithError("the stand-in park did not start");
    const std::string path = BenchFile();
    FileNameBufferSet(path.c_str());
    for (auto _ : state) {
        if (SaveGame() != FileResult::Done) state.SkipWithError("the save failed");
        if (LoadSavedGameInFrame() != FileResult::Done) state.SkipWithError("the load failed");
    }
    std::remove(path.c_str());
}
BENCHMARK(BM_SavedGameRoundTrip)->Unit(benchmark::kMillisecond);

// Frames of four game steps each of a park of twenty coasters with their trains under test,
// saved to a file after it ran a while and loaded from it.
void BM_SavedParkStep(benchmark::State& state) {
    using namespace coaster_build;
    constexpr int Coasters = 20;
    if (!ParkStarted()) return state.SkipWithError("the stand-in park did not start");
    FlatOwnedLand();
    int testing = 0;
    for (int coaster = 0; coaster < Coasters; coaster++) {
        const uint8_t ride = CoasterWithTrainsBuild(4 + coaster * RowsApart);
        if (ride != NoRide && CoasterEntranceExitBuild(ride, 4 + coaster * RowsApart) &&
            RideSetStatusSend(ride, RideStatusTesting) != GameCommandFailure)
            testing++;
    }
    if (testing != Coasters) return state.SkipWithError("the coasters did not go into testing");
    for (int frame = 0; frame < 200; frame++) {
        HeadlessClockSet(LastFrameTime + 4 * GameStepMs);
        GameTick();
    }
    const std::string path = BenchFile();
    FileNameBufferSet(path.c_str());
    if (SaveGame() != FileResult::Done || LoadSavedGameInFrame() != FileResult::Done)
        return state.SkipWithError("the park did not save and load");
    std::remove(path.c_str());
    for (auto _ : state) {
        HeadlessClockSet(LastFrameTime + 4 * GameStepMs);
        GameTick();
    }
    int trains = 0;
    for (int rideIndex = 0; rideIndex < RideCount; rideIndex++)
        if (const RideRecord* ride = RideGet(uint8_t(rideIndex)))
            for (uint16_t head : ride->vehicles)
                trains += VehicleGet(head) != nullptr;
    state.counters["trains"] = double(trains);
    state.SetItemsProcessed(state.iterations() * 4);
}
BENCHMARK(BM_SavedParkStep)->Unit(benchmark::kMicrosecond);

} // namespace
