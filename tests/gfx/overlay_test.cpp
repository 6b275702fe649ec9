// Rain over the viewports and its removal at the start of the next frame.
#include <gtest/gtest.h>

#include <vector>

#include "core/game_state_image.h"
#include "gfx/graphics.h"
#include "gfx/overlay.h"
#include "paint/viewport_record.h"
#include "platform/display.h"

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
    }
    void TearDown() override {
        for (ViewportRecord& slot : ViewportArray)
            slot = {};
        SaveUnderCount = 0;
        ScreenValid = 0;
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
    ViewportArray[0] = ViewportMake(3, 5, 150, 90, 0, 0, 0);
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

TEST_F(OverlayTest, RainOnACoveredViewportFallsAroundTheCoverOnlyOnceAndComesOffExactly) {
    Screen(300, 200);
    const std::vector<uint8_t> before = pixels;
    GameState.worldTicks = 77;
    GameState.weatherState.currentRainLevel = 2;
    ViewportArray[0] = ViewportMake(0, 0, 300, 200, 0, 0, 0);
    ViewportArray[1] = ViewportMake(100, 60, 80, 50, 0, 0, 0); // above the first, in its middle
    DrawOverlay();
    int changed = 0;
    for (size_t i = 0; i < pixels.size(); i++)
        changed += pixels[i] != before[i];
    ASSERT_GT(changed, 0);
    // Each rained-on pixel was saved once: the covered middle was not rained on twice.
    EXPECT_EQ(SaveUnderCount, changed);
    RemoveOverlay();
    EXPECT_EQ(pixels, before);
    EXPECT_EQ(SaveUnderCount, 0);
    EXPECT_EQ(FullRedrawFlag, 1);
}

TEST_F(OverlayTest, HeavyRainOnALargeScreenStaysWithinTheSaveList) {
    Screen(1024, 768);
    const std::vector<uint8_t> before = pixels;
    GameState.weatherState.currentRainLevel = 2;
    ViewportArray[0] = ViewportMake(0, 0, 1024, 768, 0, 0, 0);
    DrawOverlay();
    EXPECT_GT(SaveUnderCount, SaveUnderRowLimit);
    EXPECT_LE(SaveUnderCount, SaveUnderCapacity);
    RemoveOverlay();
    EXPECT_EQ(pixels, before);
}

TEST_F(OverlayTest, NoRainLevelOrNoViewportLeavesTheScreenAlone) {
    Screen(64, 64);
    const std::vector<uint8_t> before = pixels;
    for (uint8_t level : {uint8_t(0), uint8_t(3), uint8_t(200)}) {
        GameState.weatherState.currentRainLevel = level;
        ViewportArray[0] = ViewportMake(0, 0, 64, 64, 0, 0, 0);
        DrawOverlay();
        EXPECT_EQ(pixels, before) << int(level);
    }
    ViewportArray[0] = {};
    GameState.weatherState.currentRainLevel = 2;
    DrawOverlay();
    EXPECT_EQ(pixels, before);
}

} // namespace
