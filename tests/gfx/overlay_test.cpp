// Rain over the viewports and its removal at the start of the next frame.
#include <gtest/gtest.h>

#include <vector>

#include "core/game_state_image.h"
#include "gfx/graphics.h"
#include "gfx/overlay.h"
#include "platform/display.h"
#include "support/window_fixture.h"
#include "ui/dirty_blocks.h"
#include "ui/park_game_fixture.h"
#include "ui/viewport_manager.h"
#include "ui/window_manager.h"

namespace {

class OverlayTest : public ::testing::Test {
  protected:
    void Screen(int32_t width, int32_t height) {
        pixels.assign(size_t(width) * height, 0);
        for (size_t i = 0; i < pixels.size(); i++)
            pixels[i] = uint8_t(100 + i % 7);
        ScreenDrawTarget = {pixels.data(), 0, 0, int16_t(width), int16_t(height), 0, 0};
        ScreenWidth = width;
        ScreenHeight = height;
        ScreenValid = 1;
        DirtyBlocksGeometryUpdate(width, height, 64);
        WindowSystemInit();
    }
    // A window on top of the others; with a viewport over the whole of it when asked.
    static void Window(int32_t x, int32_t y, int32_t width, int32_t height, bool viewport) {
        WindowRecord* w = WindowCreateAt(TestWindowDefinition, x, y, width, height, 0);
        ASSERT_NE(w, nullptr);
        if (viewport) {
            ASSERT_NE(ViewportCreate(*w, x, y, width, height, 0, 0, 0, 0), nullptr);
        }
    }
    void TearDown() override {
        WindowSystemInit();
        SaveUnderCount = 0;
        ScreenValid = 0;
        ScreenDrawTarget = {};
    }
    std::vector<uint8_t> pixels;
};

bool IsDrop(uint8_t pixel) {
    return pixel == 0x0C || pixel == 0x0E || pixel == 0x10;
}

TEST_F(OverlayTest, LightRainFallsInStreaksFixedToTheScreen) {
    Screen(200, 100);
    GameState.worldTicks = 0;
    GameState.weatherState.currentRainLevel = 1;
    // A viewport at an odd position: the drops keep their screen columns and rows.
    Window(3, 5, 150, 90, true);
    DrawOverlay();
    struct Case {
        int32_t x, y;
        uint8_t colour;
    };
    // Phases (8, -7) and (24, -13) at tick 0: columns 24 and 8 (mod 32), rows from 7 and 13.
    const Case drops[] = {{24, 7, 0x0C},  {24, 8, 0x0E}, {24, 9, 0x10},
                          {56, 39, 0x0C}, {8, 13, 0x0C}, {40, 15, 0x10}};
    for (const Case& d : drops)
        EXPECT_EQ(pixels[d.y * 200 + d.x], d.colour) << d.x << "," << d.y;
    EXPECT_FALSE(IsDrop(pixels[10 * 200 + 24]));
    // Nothing outside the viewport.
    for (int32_t x = 0; x < 200; x++)
        EXPECT_FALSE(IsDrop(pixels[2 * 200 + x])) << x;
    for (int32_t y = 0; y < 100; y++)
        EXPECT_FALSE(IsDrop(pixels[y * 200 + 170])) << y;
}

// A window above a viewport keeps the rain off whether or not it has a viewport of its own; one
// with a viewport is rained on through its own.
TEST_F(OverlayTest, RainOnACoveredViewportFallsAroundTheCoverOnlyOnceAndComesOffExactly) {
    for (const bool coverHasViewport : {true, false}) {
        SCOPED_TRACE(coverHasViewport);
        Screen(300, 200);
        const std::vector<uint8_t> before = pixels;
        GameState.worldTicks = 77;
        GameState.weatherState.currentRainLevel = 2;
        Window(0, 0, 300, 200, true);
        Window(100, 60, 80, 50, coverHasViewport); // above the first, in its middle
        DrawOverlay();
        int changed = 0, changedUnderCover = 0;
        for (size_t i = 0; i < pixels.size(); i++) {
            const int32_t x = int32_t(i % 300), y = int32_t(i / 300);
            changed += pixels[i] != before[i];
            if (x >= 100 && x < 180 && y >= 60 && y < 110) changedUnderCover += pixels[i] != before[i];
        }
        ASSERT_GT(changed, changedUnderCover);
        EXPECT_EQ(changedUnderCover > 0, coverHasViewport);
        // Each rained-on pixel was saved once: the covered middle was not rained on twice.
        EXPECT_EQ(SaveUnderCount, changed);
        RemoveOverlay();
        EXPECT_EQ(pixels, before);
        EXPECT_EQ(SaveUnderCount, 0);
        EXPECT_EQ(FullRedrawFlag, 1);
    }
}

TEST_F(OverlayTest, HeavyRainOnALargeScreenStaysWithinTheSaveList) {
    Screen(1024, 768);
    const std::vector<uint8_t> before = pixels;
    GameState.weatherState.currentRainLevel = 2;
    Window(0, 0, 1024, 768, true);
    DrawOverlay();
    EXPECT_GT(SaveUnderCount, SaveUnderRowLimit);
    EXPECT_LE(SaveUnderCount, SaveUnderCapacity);
    RemoveOverlay();
    EXPECT_EQ(pixels, before);
}

TEST_F(OverlayTest, NoRainLevelOrNoViewportLeavesTheScreenAlone) {
    Screen(64, 64);
    const std::vector<uint8_t> before = pixels;
    Window(0, 0, 64, 64, true);
    for (uint8_t level : {uint8_t(0), uint8_t(3), uint8_t(200)}) {
        GameState.weatherState.currentRainLevel = level;
        DrawOverlay();
        EXPECT_EQ(pixels, before) << int(level);
    }
    WindowSystemInit();
    Window(0, 0, 64, 64, false);
    GameState.weatherState.currentRainLevel = 2;
    DrawOverlay();
    EXPECT_EQ(pixels, before);
}

} // namespace

// In a park in heavy rain the drops fall on the main view, and never on a window over it that has
// no view of its own.
TEST_F(ParkGame, RainFallsOnTheViewAndNotOnAWindowOverIt) {
    game.Key(0x70); // F1: the land tool and its window
    game.RunFrames(1);
    const WindowRecord* land = WindowFind(WindowClassLand);
    ASSERT_NE(land, nullptr);
    ASSERT_EQ(land->viewport, nullptr);
    GameState.weatherState.currentRainLevel = GameState.weatherState.nextRainLevel = 2;
    game.RunFrames(1);
    ASSERT_GT(SaveUnderCount, 0);
    const int32_t rowLength = ScreenDrawTarget.width + ScreenDrawTarget.rowSkip;
    int dropsOnIt = 0;
    for (int i = 0; i < SaveUnderCount; i++) {
        const int32_t offset = int32_t(SaveUnderList[i] >> 8);
        const int32_t x = offset % rowLength, y = offset / rowLength;
        dropsOnIt += x >= land->x && x < land->x + land->width && y >= land->y &&
                     y < land->y + land->height;
    }
    EXPECT_EQ(dropsOnIt, 0);
}
