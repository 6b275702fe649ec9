// The guest list over 4,000 guests in the park, of varied moods, statuses and thoughts: one size
// query and whole redraw of the window in each mode (argument: 0 individual, 1 summarised), and one
// regrouping of the summarised mode by each summary kind (argument: 0 statuses, 1 thoughts).
// Release build, one core; a refresh and paint should stay within 1 ms, a regrouping within 2 ms.
#include <benchmark/benchmark.h>

#include <vector>

#include "coaster_build.h"
#include "gfx/graphics.h"
#include "park/startup_paths.h"
#include "people/guest.h"
#include "people/guest_list_window.h"
#include "people/person.h"
#include "people/thoughts.h"
#include "ui/dirty_blocks.h"
#include "ui/window_manager.h"

namespace {

using namespace coaster_build;

constexpr int Width = 640;
constexpr int Height = 480;
constexpr int Guests = 4000;

// Guests spread over the land, a fifth of them on the coaster or queuing for it, each with a
// thought of its own kind.
bool GuestsMake() {
    static const bool loaded = [] {
        StartupPaths();
        LoadGraphicsData();
        return true;
    }();
    (void)loaded;
    FlatOwnedLand();
    const uint8_t ride = CoasterWithTrainsBuild(4);
    if (ride == NoRide) return false;
    PeopleReset();
    for (int i = 0; i < Guests; i++) {
        Entity* guest = GuestCreate(32 * (10 + i % 60) + 16, 32 * (10 + i / 60 % 60) + 16, Land * 8);
        if (guest == nullptr) return false;
        PersonRecord& fields = PersonOf(*guest);
        fields.outsidePark = 0;
        fields.happiness = uint8_t(i * 37);
        fields.currentRide = ride;
        fields.state = i % 5 == 0 ? PersonStateQueuing : i % 7 == 0 ? PersonStateSitting : PersonStateWalking;
        PersonInsertThought(*guest, uint8_t(i % ThoughtGoodValueItemFirst), ride);
        fields.thoughts[0].freshness = 1;
    }
    return true;
}

WindowRecord* ListOpen(uint8_t mode) {
    if (!GuestsMake()) return nullptr;
    static std::vector<uint8_t> pixels(Width * Height);
    ScreenDrawTarget = {pixels.data(), 0, 0, Width, Height, 0, 0};
    ScreenWidth = Width;
    ScreenHeight = Height;
    ScreenValid = 1;
    WindowSystemInit();
    DirtyBlocksGeometryUpdate(Width, Height, 64);
    GuestListWindowOpen();
    GuestListState.mode = mode;
    WindowRecord* w = WindowFind(WindowClassGuestList);
    if (w != nullptr) WindowScrollsInit(*w);
    DirtyBlocksRedraw();
    return w;
}

void BM_GuestListRefreshAndPaint(benchmark::State& state) {
    WindowRecord* w = ListOpen(uint8_t(state.range(0)));
    if (w == nullptr) return state.SkipWithError("the guests or the list could not be made");
    for (auto _ : state) {
        WindowSendScrollGetSize(*w, 0);
        WindowInvalidate(w);
        DirtyBlocksRedraw();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_GuestListRefreshAndPaint)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

void BM_GuestListRegroup(benchmark::State& state) {
    if (ListOpen(1) == nullptr) return state.SkipWithError("the guests or the list could not be made");
    GuestListState.summaryKind = uint8_t(state.range(0));
    for (auto _ : state) {
        GuestListState.builtKind = 0xFF;
        GuestListGroupsBuild();
        benchmark::DoNotOptimize(GuestListState.groupCount);
    }
    state.counters["groups"] = GuestListState.groupCount;
}
BENCHMARK(BM_GuestListRegroup)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

} // namespace
