// Presenting the screen through the real window's host, on SDL's dummy video driver.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "platform/display.h"
#include "platform/host/sdl/sdl_host.h"
#include "platform/main_loop.h"

namespace {

// Opens display mode `mode` on the dummy driver's 1024 x 768 desktop.
bool PresentSetUp(benchmark::State& state, int mode) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::string error;
    if (!SdlHostStart(&error)) {
        state.SkipWithError(error.c_str());
        return false;
    }
    Host = SdlHost();
    PlatformStartup("");
    if (!SetDisplayMode(mode)) {
        state.SkipWithError("the display mode did not open");
        SdlHostStop();
        return false;
    }
    InvalidateWindowArea(nullptr);
    for (int y = 0; y < ScreenBufferHeight; y++)
        for (int x = 0; x < ScreenBufferWidth; x++)
            ScreenBufferBits[y * ScreenBufferStride + x] = uint8_t(x ^ y);
    return true;
}

void PresentTearDown() {
    ReleaseDisplay();
    SdlHostStop();
}

// A tenth of the blocks of a 1024 x 768 screen, spread over it.
void MarkTenthOfBlocks() {
    int block = 0;
    for (int y = 0; y < 768; y += PlatformDirtyBlockHeight)
        for (int x = 0; x < 1024; x += PlatformDirtyBlockWidth)
            if (block++ % 10 == 0) InvalidateScreenRect(x, y, x + 1, y + 1);
}

// Presents display mode `state.range(0)` over and over, each time after `mark`.
template <typename Mark> void PresentEach(benchmark::State& state, Mark mark) {
    if (!PresentSetUp(state, int(state.range(0)))) return;
    for (auto _ : state) {
        mark();
        PresentDirtyBlocks();
    }
    PresentTearDown();
}

void BM_PresentFullFrame(benchmark::State& state) {
    PresentEach(state, [] { FullRedrawFlag = 1; });
}
// Full screen 1024 x 768 (the processor copy), and the window (its 640 x 480 client, by blits).
BENCHMARK(BM_PresentFullFrame)->Arg(5)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_PresentTenthOfBlocks(benchmark::State& state) {
    PresentEach(state, MarkTenthOfBlocks);
}
BENCHMARK(BM_PresentTenthOfBlocks)->Arg(5)->Arg(1)->Unit(benchmark::kMicrosecond);

// A frame in play: the palette's animated colours change every frame, so the whole screen is
// shown in the new colours along with the blocks.
void BM_PresentTenthOfBlocksWithPaletteCycle(benchmark::State& state) {
    uint8_t shade = 0;
    PresentEach(state, [&shade] {
        PaletteBuffer[230 * 4] = shade++;
        SetPaletteEntries(230, 1);
        MarkTenthOfBlocks();
    });
}
BENCHMARK(BM_PresentTenthOfBlocksWithPaletteCycle)->Arg(5)->Arg(1)->Unit(benchmark::kMicrosecond);

// The same area as one band across the top of the screen (16 columns x 10 rows of blocks), and a
// single block: what the spread costs over the area itself, and what any present costs.
void BM_PresentTenthAsOneBand(benchmark::State& state) {
    PresentEach(state, [] { InvalidateScreenRect(0, 0, 1023, 75); });
}
BENCHMARK(BM_PresentTenthAsOneBand)->Arg(5)->Unit(benchmark::kMicrosecond);

void BM_PresentOneBlock(benchmark::State& state) {
    PresentEach(state, [] { InvalidateScreenRect(500, 300, 501, 301); });
}
BENCHMARK(BM_PresentOneBlock)->Arg(5)->Unit(benchmark::kMicrosecond);

} // namespace
