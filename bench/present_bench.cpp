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

void BM_PresentFullFrame(benchmark::State& state) {
    if (!PresentSetUp(state, int(state.range(0)))) return;
    for (auto _ : state) {
        FullRedrawFlag = 1;
        PresentDirtyBlocks();
    }
    PresentTearDown();
}
// Full screen 1024 x 768 (the processor copy), and the window (its 640 x 480 client, by blits).
BENCHMARK(BM_PresentFullFrame)->Arg(5)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_PresentTenthOfBlocks(benchmark::State& state) {
    if (!PresentSetUp(state, int(state.range(0)))) return;
    for (auto _ : state) {
        MarkTenthOfBlocks();
        PresentDirtyBlocks();
    }
    PresentTearDown();
}
BENCHMARK(BM_PresentTenthOfBlocks)->Arg(5)->Arg(1)->Unit(benchmark::kMicrosecond);

// A frame in play: the palette's animated colours change every frame, so the whole screen is
// shown in the new colours along with the blocks.
void BM_PresentTenthOfBlocksWithPaletteCycle(benchmark::State& state) {
    if (!PresentSetUp(state, int(state.range(0)))) return;
    uint8_t shade = 0;
    for (auto _ : state) {
        PaletteBuffer[230 * 4] = shade++;
        SetPaletteEntries(230, 1);
        MarkTenthOfBlocks();
        PresentDirtyBlocks();
    }
    PresentTearDown();
}
BENCHMARK(BM_PresentTenthOfBlocksWithPaletteCycle)->Arg(5)->Arg(1)->Unit(benchmark::kMicrosecond);

// The same area as one band across the top of the screen, and a single block: what the spread
// costs over the area itself, and what every present costs whatever it shows.
void BM_PresentTenthAsOneBand(benchmark::State& state) {
    if (!PresentSetUp(state, int(state.range(0)))) return;
    for (auto _ : state) {
        InvalidateScreenRect(0, 0, 1023, 75); // 16 columns x 10 rows of blocks
        PresentDirtyBlocks();
    }
    PresentTearDown();
}
BENCHMARK(BM_PresentTenthAsOneBand)->Arg(5)->Unit(benchmark::kMicrosecond);

void BM_PresentOneBlock(benchmark::State& state) {
    if (!PresentSetUp(state, int(state.range(0)))) return;
    for (auto _ : state) {
        InvalidateScreenRect(500, 300, 501, 301);
        PresentDirtyBlocks();
    }
    PresentTearDown();
}
BENCHMARK(BM_PresentOneBlock)->Arg(5)->Unit(benchmark::kMicrosecond);

} // namespace
