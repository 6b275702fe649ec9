// Sprite drawing: a 1024 x 768 screen covered with land tiles, counted in screen pixels per second;
// and loading the graphics files, the part of start-up that is theirs.
#include <benchmark/benchmark.h>

#include <vector>

#include "gfx/sprite.h"
#include "park/startup_paths.h"

namespace {

constexpr int ScreenWidth = 1024;
constexpr int ScreenHeight = 768;
constexpr uint32_t SurfaceImages = 0x5194; // 19 slopes of grass, then more styles

bool LoadData() {
    static const bool loaded = [] {
        StartupPaths();
        LoadGraphicsData();
        return GraphicsDataBase != nullptr;
    }();
    return loaded;
}

// Every tile of a staggered grid, its images cycling through the styles and slopes.
void DrawTileScreen(const DrawTarget& target) {
    const int scale = 1 << target.zoom;
    int tile = 0;
    for (int row = -2; row * 16 < ScreenHeight * scale + 32; row++) {
        const int shift = (row & 1) * 32;
        for (int x = -64; x < ScreenWidth * scale + 64; x += 64) {
            DrawSprite(SurfaceImages + (tile++ % (19 * 9)), x + shift, row * 16, target);
        }
    }
}

void BM_DrawTileScreen(benchmark::State& state) {
    if (!LoadData()) {
        state.SkipWithError("no data set beside the benchmark");
        return;
    }
    const uint16_t zoom = static_cast<uint16_t>(state.range(0));
    std::vector<uint8_t> pixels(ScreenWidth * ScreenHeight);
    const DrawTarget target = {pixels.data(),
                               0,
                               0,
                               static_cast<int16_t>(ScreenWidth << zoom),
                               static_cast<int16_t>(ScreenHeight << zoom),
                               0,
                               zoom};
    for (auto _ : state) {
        DrawTileScreen(target);
        benchmark::DoNotOptimize(pixels.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * ScreenWidth * ScreenHeight);
    state.SetLabel("screen pixels");
}

// Mapping the image data, reading the index, checking every image and decoding the compressed ones.
void BM_LoadGraphicsData(benchmark::State& state) {
    if (!LoadData()) {
        state.SkipWithError("no data set beside the benchmark");
        return;
    }
    for (auto _ : state)
        LoadGraphicsData();
}

} // namespace

BENCHMARK(BM_DrawTileScreen)->Arg(0)->Arg(1)->Arg(2);
BENCHMARK(BM_LoadGraphicsData)->Unit(benchmark::kMillisecond);
