// The main view at 1024 x 768 under eight windows: a whole redraw against a scroll of 8 pixels,
// which moves the picture and repaints only the uncovered strip.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/entity.h"
#include "core/map.h"
#include "gfx/graphics.h"
#include "gfx/sprite.h"
#include "park/startup_paths.h"
#include "ui/dirty_blocks.h"
#include "ui/viewport_manager.h"
#include "ui/window_manager.h"

namespace {

// Times two ways of bringing the main view up to date, over one shared setup. The setup points the
// draw target at a static pixel buffer, creates the main windows and eight panels, and redraws
// once before timing starts. One benchmark then invalidates the whole screen and redraws it; the
// other moves the main window's viewport sideways and back.
constexpr int Width = 1024;
constexpr int Height = 768;

constexpr WidgetRecord PanelWidgets[] = {MakeWidget(WidgetType::Frame, 1, 0, 199, 0, 149),
                                         MakeWidget(WidgetType::Caption, 1, 1, 198, 1, 14, 0), WidgetEnd()};
constexpr WindowDefinition Panel{.windowClass = 0x03, .width = 200, .height = 150, .widgets = PanelWidgets};

std::vector<uint8_t>& Screen() {
    static std::vector<uint8_t> pixels(Width * Height);
    return pixels;
}

void Setup() {
    // The static initialiser runs once per process, so a second benchmark, or another run of the
    // same one, does not load the graphics again.
    static const bool ready = [] {
        StartupPaths();
        LoadGraphicsData();
        MapReset();
        EntityStoreReset();
        return true;
    }();
    (void)ready;
    ScreenDrawTarget = {Screen().data(), 0, 0, Width, Height, 0, 0};
    ScreenWidth = Width;
    ScreenHeight = Height;
    ScreenValid = 1;
    WindowSystemInit();
    DirtyBlocksGeometryUpdate(Width, Height, 64);
    MainWindowsCreate();
    for (int i = 0; i < 8; i++)
        WindowCreate(Panel)->number = uint16_t(i);
    DirtyBlocksRedraw();
}

void BM_WholeRedraw(benchmark::State& state) {
    Setup();
    for (auto _ : state) {
        ScreenInvalidateAll();
        DirtyBlocksRedraw();
    }
}
BENCHMARK(BM_WholeRedraw)->Unit(benchmark::kMillisecond);

void BM_Scroll8(benchmark::State& state) {
    Setup();
    WindowRecord* main = MainWindowGet();
    int direction = 8;
    for (auto _ : state) {
        ViewportRecord& v = *main->viewport;
        ViewportMove(*main, v, v.viewX + direction, v.viewY);
        // Alternating +8 and -8 brings the view back after two iterations, so it does not drift
        // however long the run.
        direction = -direction;
    }
}
BENCHMARK(BM_Scroll8)->Unit(benchmark::kMillisecond);

} // namespace
