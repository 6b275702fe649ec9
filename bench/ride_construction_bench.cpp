// A frame of the construction window's work on a coaster of about 200 pieces in a busy park, its
// walks full of guests, the arrow after the coaster's one end: the buttons brought up to date and
// greyed, a change of the blinking phase (placing or taking away the ghost, every frame here rather
// than every sixth), and the preview painted. Release build, one core; it should stay within 0.5 ms.
#include <benchmark/benchmark.h>

#include <vector>

#include "busy_park.h"
#include "coaster_build.h"
#include "core/game_tick.h"
#include "gfx/graphics.h"
#include "park/startup_paths.h"
#include "rides/ride_construction.h"
#include "rides/ride_construction_window.h"
#include "rides/vehicle.h"
#include "ui/dirty_blocks.h"
#include "ui/window_manager.h"

namespace {

using namespace busy_park;
using namespace coaster_build;

constexpr int Width = 640;
constexpr int Height = 480;
constexpr int Guests = 2000;
// Below the avenue's side walks: the serpentine's rows step towards -y from here.
constexpr int SerpentineTileY = 124;

// Rows of straight track joined by U-turns, alternately left and right.
Pieces Serpentine() {
    Pieces pieces(3, {TrackPieceStationEnd, false});
    for (int row = 0; row < 13; row++) {
        for (int k = 0; k < 14; k++)
            pieces.push_back({TrackPieceFlat, false});
        const uint8_t turn = row % 2 == 0 ? 42 : 43;
        pieces.push_back({turn, false});
        pieces.push_back({turn, false});
    }
    return pieces;
}

void BM_RideConstructionFrame(benchmark::State& state) {
    StartupPaths();
    LoadGraphicsData();
    FlatOwnedLand();
    const uint8_t ride = CoasterBuild(RideTypeSteelRollerCoaster, SerpentineTileY, Serpentine());
    if (ride == NoRide) return state.SkipWithError("the serpentine could not be built");
    ParkWalks();
    GuestsOnTheWalks(Guests);
    // The guests spread out along the walks.
    for (int step = 0; step < 256; step++) {
        GameState.stepCounter++;
        GuestsStep();
        VehiclesUpdate();
    }
    static std::vector<uint8_t> pixels(Width * Height);
    ScreenDrawTarget = {pixels.data(), 0, 0, Width, Height, 0, 0};
    ScreenWidth = Width;
    ScreenHeight = Height;
    ScreenValid = 1;
    WindowSystemInit();
    DirtyBlocksGeometryUpdate(Width, Height, 64);
    const TrackPieceOnMap first = RideTrackFindFirst(ride);
    if (first.element == nullptr) return state.SkipWithError("no track");
    RideConstructionStart(first.x, first.y, *first.element);
    // Back along the platform to the free end before it.
    for (int step = 0; step < 4 && RideConstruction.mode == ConstructionModeSelected; step++)
        RideConstructionPrevious();
    if (RideConstruction.mode != ConstructionModeForwards && RideConstruction.mode != ConstructionModeBackwards)
        return state.SkipWithError("the arrow found no free end");
    WindowRecord* w = WindowFind(WindowClassRideConstruction);
    if (w == nullptr) return state.SkipWithError("the window did not open");
    state.counters["pieces"] = double(Serpentine().size());
    int guests = 0;
    EntityListForEach(EntityListPeople,
                      [&](Entity& person) { guests += PersonOf(person).personKind == PersonKindGuest; });
    state.counters["guests"] = guests;
    int ghostsPlaced = 0;
    for (auto _ : state) {
        RideConstructionPieceWidgets();
        WindowSendRefresh(*w);
        RideConstruction.blinkCountdown = 0;
        RideConstructionMarkerStep();
        ghostsPlaced += (RideConstruction.markerFlags & ConstructionMarkerGhostPlaced) != 0;
        TrackPieceChoice choice;
        if (TrackPieceChoose(choice))
            TrackPiecePreviewPaint(ScreenDrawTarget, 1, 165, 161, 333, choice.ride, choice.piece, choice.direction,
                                   0);
        benchmark::ClobberMemory();
    }
    // Every other frame places the ghost.
    state.counters["ghosts"] = benchmark::Counter(ghostsPlaced, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RideConstructionFrame)->Unit(benchmark::kMicrosecond);

} // namespace
