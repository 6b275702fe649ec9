/*
 * Runs the game through GameHarness and checks two global byte buffers: ScreenBufferBits for the
 * first picture and PaletteBuffer for the colours. Each test runs one frame before it looks at
 * either. The palette tests then call the loading and cycling functions directly and compare the
 * entries with colours read straight from the palette images. A flash keeps its progress in
 * PaletteFlashState, so the order of CyclePalette calls within a test matters.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "core/game_state_image.h"
#include "core/game_tick.h"
#include "core/intro.h"
#include "gfx/graphics.h"
#include "gfx/sprite.h"
#include "platform/display.h"
#include "platform/error_report.h"
#include "platform/host/headless/headless_host.h"
#include "support/game_data.h"
#include "support/harness.h"

namespace {

// Blue, green, red of a palette entry as PaletteBuffer holds it.
std::array<uint8_t, 3> Entry(int entry) {
    return {PaletteBuffer[entry * 4], PaletteBuffer[entry * 4 + 1], PaletteBuffer[entry * 4 + 2]};
}

// Palette images pack three bytes to a colour, while PaletteBuffer places its entries four bytes
// apart, hence the two strides.
std::array<uint8_t, 3> ImageColour(uint32_t image, int colour) {
    const auto data = SpriteData(image);
    return {data[colour * 3], data[colour * 3 + 1], data[colour * 3 + 2]};
}

} // namespace

TEST(Graphics, TheGameStartsOnTheGeneratedDataAndReachesTheTitle) {
    GameHarness game;
    game.RunFrames(1);
    ASSERT_EQ(ErrorReportPending, 0) << ErrorReportText;
    // The notice's two texts stand on the intro background, centred at rows 180 and 195.
    const uint8_t* screen = ScreenBufferBits;
    int textPixels = 0;
    for (int y = 180; y < 205; y++)
        for (int x = 0; x < ScreenWidth; x++)
            textPixels += screen[y * ScreenBufferStride + x] != 10;
    EXPECT_GT(textPixels, 100);
    EXPECT_EQ(screen[100 * ScreenBufferStride + 5], 10);
    game.RunUntilTitle();
    EXPECT_EQ(IntroState, IntroGameRuns);
    EXPECT_TRUE(game.running());
}

TEST(Graphics, LoadPaletteCopiesTheGameColoursAndScalingFades) {
    GameHarness game;
    game.RunFrames(1);
    LoadPalette();
    // Entries 10 to 245 hold image colours 0 to 235, so entry 110 below is image colour 100.
    for (int entry = 10; entry <= 245; entry++) EXPECT_EQ(Entry(entry), ImageColour(PaletteImage, entry - 10)) << entry;
    LoadPaletteScaled(PaletteImage, 128);
    const auto full = ImageColour(PaletteImage, 100);
    // A scale of 128 halves a component and rounds down: 201 gives 100.
    EXPECT_EQ(Entry(110)[2], full[2] * 128 / 256);
    LoadPaletteScaled(PaletteImage, 0);
    EXPECT_EQ(Entry(110), (std::array<uint8_t, 3>{0, 0, 0}));
}

TEST(Graphics, CyclingTakesEveryThirdRingColourAndAFlashLastsOneFrame) {
    GameHarness game;
    game.RunFrames(1);
    LoadPalette();
    PlayTimeMs = 0;
    GameState.weatherState.currentGloom = 0;
    CyclePalette();
    for (int i = 0; i < 5; i++) {
        // The ring is read in steps of three, so i = 4 expects ring colour 12 at entry 234.
        EXPECT_EQ(Entry(230 + i), ImageColour(PaletteRingImage, 3 * i)) << i;
        EXPECT_EQ(Entry(235 + i), ImageColour(PaletteRingImage + 3, 3 * i)) << i;
    }
    for (int i = 0; i < 3; i++) EXPECT_EQ(Entry(240 + i), ImageColour(PaletteRingImage + 6, i)) << i;
    // Gloom level 2 takes the third variant of each ring.
    GameState.weatherState.currentGloom = 2;
    CyclePalette();
    EXPECT_EQ(Entry(230), ImageColour(PaletteRingImage + 2, 0));

    const auto before = Entry(20);
    PaletteFlashState = 1;
    CyclePalette();
    const auto flash = Entry(20);
    // Half the distance to 255 goes: a component of 55 becomes 255 - 200 / 2 = 155.
    for (int c = 0; c < 3; c++) EXPECT_EQ(flash[c], 255 - (255 - before[c]) / 2);
    EXPECT_EQ(PaletteFlashState, 2);
    CyclePalette();
    EXPECT_EQ(Entry(20), before);
    EXPECT_EQ(PaletteFlashState, 0);
}
