// The ride window of a coaster with two trains and test results, its graph slot full: one whole
// redraw of the window on each of its eight pages (argument: the page), as the window manager does
// when the page changes. Release build, one core; each should stay within 0.3 ms.
#include <benchmark/benchmark.h>

#include <vector>

#include "coaster_build.h"
#include "gfx/graphics.h"
#include "park/startup_paths.h"
#include "rides/ride_measurements.h"
#include "rides/ride_window.h"
#include "rides/ride_window_pages.h"
#include "ui/dirty_blocks.h"
#include "ui/window_manager.h"

namespace {

using namespace coaster_build;

constexpr int Width = 640;
constexpr int Height = 480;

// The coaster's window on the page, alone on the screen; null when the coaster could not be built.
WindowRecord* RideWindowOnPage(int page) {
    static const bool loaded = [] {
        StartupPaths();
        LoadGraphicsData();
        return true;
    }();
    (void)loaded;
    FlatOwnedLand();
    const uint8_t ride = CoasterWithTrainsBuild(4);
    if (ride == NoRide) return nullptr;
    RideRecord& record = GameState.rideArray[ride];
    record.lifecycleFlags |= RideLifecycleTestResults;
    record.excitement = 650;
    record.intensity = 480;
    record.nausea = 300;
    record.highestSpeed = 24 << 16;
    record.averageSpeed = 14 << 16;
    record.highestVerticalG = 300;
    // A full slot: every sample of a run up and down a hill.
    RideMeasurementSlot& slot = GameState.rideMeasurementSlots[0];
    slot.ride = ride;
    slot.flags = RideMeasurementRecording | RideMeasurementGForces;
    slot.sampleCount = RideMeasurementSampleCount;
    for (int k = 0; k < RideMeasurementSampleCount; k++) {
        slot.speed[k] = uint8_t(k * 7 % 200);
        slot.height[k] = uint8_t(k % 160);
        slot.verticalG[k] = int8_t(k % 60 - 30);
        slot.lateralG[k] = int8_t(k % 40 - 20);
    }
    record.measurementSlot = 0;

    static std::vector<uint8_t> pixels(Width * Height);
    ScreenDrawTarget = {pixels.data(), 0, 0, Width, Height, 0, 0};
    ScreenWidth = Width;
    ScreenHeight = Height;
    ScreenValid = 1;
    WindowSystemInit();
    DirtyBlocksGeometryUpdate(Width, Height, 64);
    RideWindowOpen(ride);
    WindowRecord* w = WindowFind(WindowClassRide, ride);
    if (w == nullptr) return nullptr;
    WindowSendMouseUp(*w, WidgetIndex(RideWidgetTabFirst + page));
    DirtyBlocksRedraw();
    return RideWindowStateOf(*w).page == page ? w : nullptr;
}

void BM_RideWindowPage(benchmark::State& state) {
    WindowRecord* w = RideWindowOnPage(int(state.range(0)));
    if (w == nullptr) return state.SkipWithError("the coaster's window did not open on the page");
    for (auto _ : state) {
        WindowInvalidate(w);
        DirtyBlocksRedraw();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RideWindowPage)->DenseRange(0, RideWindowPageCount - 1)->Unit(benchmark::kMicrosecond);

} // namespace
