// Painting a full 1024 x 768 view of the park at zoom 0, in frames per second: once with the
// game's own painters, once with every tile drawn as a land image so the paint run has work in
// full whatever the painters draw so far, and once over a busy landscape: hills, a lake with its
// faces, the park's fence, gridlines and ownership marks, and rows of ride supports.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "core/entity.h"
#include "core/game_command.h"
#include "core/land.h"
#include "core/land_rights.h"
#include "core/map.h"
#include "gfx/sprite.h"
#include "paint/paint_run.h"
#include "paint/supports.h"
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

// Ride pieces above the land stand on supports: wooden in even rows, metal in odd ones.
void SupportedPiecePaint(MapElement&, uint8_t, int32_t z) {
    if ((PaintTileY >> 5) & 1) {
        MetalSupportsPaint(4, 0, z, 0, 0);
        MetalSupportsPaint(1, 3, z, 0, 0);
    } else {
        WoodenSupportsPaint(uint8_t((PaintTileX >> 5) & 1), z, 0, 0);
    }
    PaintInteractionKind = PaintKindRide;
    PaintAddImage(0x5886, 0, 0, int16_t(z), 32, 32, 2);
}

// The busy landscape around the map's middle, built once.
void BusyLandscape() {
    static bool built = false;
    if (built) return;
    built = true;
    constexpr int WaterRaise = 25;
    constexpr uint16_t Free = GameCommandFlagApply | GameCommandFlagFree;
    for (int y = 0; y < MapSize; y++)
        for (int x = 0; x < MapSize; x++) {
            const bool owned = x >= 48 && x <= 80 && y >= 48 && y <= 80;
            MapTileFirst(x, y)->SetSurfaceOwnership(owned ? OwnershipLandOwned : OwnershipLandForSale);
        }
    for (int y = 1; y < MapSize - 1; y++)
        for (int x = 1; x < MapSize - 1; x++)
            ParkFenceUpdate(x * TileSize, y * TileSize);
    for (int i = 0; i < 6; i++) {
        GameCommandArgs args;
        args.x = 56 * TileSize;
        args.y = 56 * TileSize;
        MapAreaPack(args, 56 * TileSize, 56 * TileSize, 66 * TileSize, 64 * TileSize);
        GameCommandExecute(WaterRaise, Free, args);
    }
    for (int y = 58; y <= 74; y += 2)
        for (int x = 50; x <= 78; x++) {
            const MapElement* surface = MapTileFirst(x, y);
            const uint8_t top = uint8_t(std::max<int>(surface->baseHeight, surface->SurfaceWaterLevel() * 4) + 24);
            MapElement* piece = MapElementInsert(x * TileSize, y * TileSize, top, 0);
            if (piece == nullptr) continue;
            piece->SetType(MapElementTypeTrack);
            piece->clearanceHeight = uint8_t(top + 4);
        }
}

void PaintView(benchmark::State& state, bool grass, bool busy = false) {
    if (!LoadData()) {
        state.SkipWithError("no data set beside the benchmark");
        return;
    }
    const MapElementPainter saved = MapElementPaintTable[MapElementTypeSurface];
    const MapElementPainter savedTrack = MapElementPaintTable[MapElementTypeTrack];
    if (grass) MapElementPaintTable[MapElementTypeSurface] = GrassPaint;
    if (busy) {
        BusyLandscape();
        MapElementPaintTable[MapElementTypeTrack] = SupportedPiecePaint;
    }
    std::vector<uint8_t> pixels(ScreenWidth * ScreenHeight);
    const DrawTarget screen = {pixels.data(), 0, 0, ScreenWidth, ScreenHeight, 0, 0};
    const uint16_t viewFlags = busy ? ViewFlagGridlines | ViewFlagLandOwnership : 0;
    ViewportRecord viewport = ViewportMake(0, 0, ScreenWidth, ScreenHeight, 0, 0, 0, viewFlags);
    const ViewPoint origin = ViewportCentreOnMap(viewport, 2048, 2048, 64);
    viewport.viewX = int16_t(origin.x);
    viewport.viewY = int16_t(origin.y);
    for (auto _ : state) {
        ViewportRender(viewport, screen);
        benchmark::DoNotOptimize(pixels.data());
        benchmark::ClobberMemory();
    }
    MapElementPaintTable[MapElementTypeSurface] = saved;
    MapElementPaintTable[MapElementTypeTrack] = savedTrack;
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_PaintView(benchmark::State& state) {
    PaintView(state, false);
}
void BM_PaintViewAllGrass(benchmark::State& state) {
    PaintView(state, true);
}
void BM_PaintViewBusyLandscape(benchmark::State& state) {
    PaintView(state, false, true);
}

} // namespace

BENCHMARK(BM_PaintView)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintViewAllGrass)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintViewBusyLandscape)->Unit(benchmark::kMillisecond);
