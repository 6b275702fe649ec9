// Floating texts of a paint run: drawn after the images, at their screen point, each character
// moved down by its entry of the wobble table.
#include <gtest/gtest.h>

#include <vector>

#include "paint/paint_run.h"
#include "support/game_data.h"

namespace {

// The topmost row of the target that holds a drawn pixel, or -1.
int TopRow(const std::vector<uint8_t>& pixels, int width, int height) {
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++)
            if (pixels[y * width + x] != 0) return y;
    return -1;
}

std::vector<uint8_t> DrawMoney(const int8_t* wobble, uint16_t zoom) {
    constexpr int Width = 120, Height = 40;
    std::vector<uint8_t> pixels(Width * Height, 0);
    // The strip target in view units; texts are placed at zoom 0 whatever the strip's zoom.
    const DrawTarget strip = {pixels.data(),
                              int16_t(-10 << zoom),
                              int16_t(-20 << zoom),
                              int16_t(Width << zoom),
                              int16_t(Height << zoom),
                              0,
                              zoom};
    PaintDrawTarget = &strip;
    PaintPoolEnd = PaintPoolSize;
    PaintSessionReset();
    PaintTileOrigin = {0, 0};
    EXPECT_NE(PaintAddString(1425, 12345, 0, 0, wobble, 0, 0), nullptr);
    PaintSort();
    PaintDraw();
    PaintDrawStrings();
    return pixels;
}

TEST(PaintStrings, TextsAreDrawnAtTheirPointAndFollowTheWobble) {
    LoadGameDataForTest();
    const int8_t flat[32] = {};
    int8_t lowered[32];
    for (int8_t& offset : lowered)
        offset = 5;
    const std::vector<uint8_t> straight = DrawMoney(flat, 0);
    const int top = TopRow(straight, 120, 40);
    ASSERT_GE(top, 20); // at or below the text's point
    EXPECT_EQ(TopRow(DrawMoney(lowered, 0), 120, 40), top + 5);
    // A zoomed strip divides its own rectangle, so the text lands on the same pixels.
    EXPECT_EQ(DrawMoney(flat, 1), straight);
}

} // namespace
