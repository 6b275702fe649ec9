// Painting a full 1024 x 768 view of the park at zoom 0, in frames per second: once with the
// game's own painters, once with every tile drawn as a land image so the paint run has work in
// full whatever the painters draw so far.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/entity.h"
#include "core/map.h"
#include "gfx/sprite.h"
#include "paint/paint_run.h"
#include "paint/tile_paint.h"
#include "paint/viewport_render.h"
#include "park/startup_paths.h"

namespace {

constexpr int ScreenWidth = 1024;
constexpr int ScreenHeight = 768;
constexpr uint32_t GrassImage = 0x5194;

bool LoadData() {
    static const bool loaded = [] {
        StartupPaths();
        LoadGraphicsData();
        MapReset();
        EntityStoreReset();
        RandomTerrain();
        return GraphicsDataBase != nullptr;
    }();
    return loaded;
}

void GrassPaint(MapElement&, uint8_t, int32_t z) {
    PaintInteractionKind = PaintKindSurface;
    PaintAddImage(GrassImage, 0, 0, int16_t(z), 32, 32, -1);
}

void PaintView(benchmark::State& state, bool grass) {
    if (!LoadData()) {
        state.SkipWithError("no data set beside the benchmark");
        return;
    }
    const MapElementPainter saved = MapElementPaintTable[MapElementTypeSurface];
    if (grass) MapElementPaintTable[MapElementTypeSurface] = GrassPaint;
    std::vector<uint8_t> pixels(ScreenWidth * ScreenHeight);
    const DrawTarget screen = {pixels.data(), 0, 0, ScreenWidth, ScreenHeight, 0, 0};
    ViewportRecord viewport = ViewportMake(0, 0, ScreenWidth, ScreenHeight, 0, 0, 0);
    const ViewPoint origin = ViewportCentreOnMap(viewport, 2048, 2048, 64);
    viewport.viewX = int16_t(origin.x);
    viewport.viewY = int16_t(origin.y);
    for (auto _ : state) {
        ViewportRender(viewport, screen);
        benchmark::DoNotOptimize(pixels.data());
        benchmark::ClobberMemory();
    }
    MapElementPaintTable[MapElementTypeSurface] = saved;
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_PaintView(benchmark::State& state) {
    PaintView(state, false);
}
void BM_PaintViewAllGrass(benchmark::State& state) {
    PaintView(state, true);
}

} // namespace

BENCHMARK(BM_PaintView)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintViewAllGrass)->Unit(benchmark::kMillisecond);
