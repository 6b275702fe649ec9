/*
 * Draws bevelled boxes and takes clips on a small byte canvas, then checks single pixels and the
 * geometry of the clipped target.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ui/widget_draw.h"

namespace {

struct Canvas {
    // 0xEE marks pixels that nothing has drawn on. The vector is declared before target because
    // target takes its address during construction.
    std::vector<uint8_t> pixels = std::vector<uint8_t>(20 * 10, 0xEE);
    DrawTarget target{pixels.data(), 0, 0, 20, 10, 0, 0};
    uint8_t At(int x, int y) const { return pixels[y * 20 + x]; }
};

} // namespace

TEST(WidgetDraw, RaisedAndInsetBoxesShadeTheirEdgesOppositeWays) {
    ColourShadeTableBuild();
    const uint8_t colour = 7;
    struct Case {
        uint8_t style;
        int topLeft, bottomRight, inside;
    };
    const Case cases[] = {{0, 7, 3, 5}, {BevelInset, 3, 7, 6}, {BevelInset | BevelLightFill, 3, 7, 5}};
    for (const Case& c : cases) {
        Canvas canvas;
        // The bounds are inclusive: the box is columns 2 to 11 and rows 1 to 8, so columns 1 and
        // 12 must keep 0xEE.
        BevelBoxDraw(2, 11, 1, 8, colour, c.style, canvas.target);
        EXPECT_EQ(canvas.At(2, 4), ColourShade(colour, c.topLeft)) << int(c.style);
        EXPECT_EQ(canvas.At(6, 1), ColourShade(colour, c.topLeft)) << int(c.style);
        EXPECT_EQ(canvas.At(11, 4), ColourShade(colour, c.bottomRight)) << int(c.style);
        EXPECT_EQ(canvas.At(6, 8), ColourShade(colour, c.bottomRight)) << int(c.style);
        EXPECT_EQ(canvas.At(6, 4), ColourShade(colour, c.inside)) << int(c.style);
        EXPECT_EQ(canvas.At(1, 4), 0xEE) << int(c.style);
        EXPECT_EQ(canvas.At(12, 4), 0xEE) << int(c.style);
    }
    Canvas hollow;
    BevelBoxDraw(2, 11, 1, 8, colour, BevelNoFill, hollow.target);
    EXPECT_EQ(hollow.At(6, 4), 0xEE);
}

TEST(WidgetDraw, AClipGivesItsOwnTargetAndNoneWhenEmpty) {
    Canvas canvas;
    // Only 5 of the 10 columns and rows lie on the 20 x 10 canvas. The clip starts at byte 5 * 20
    // + 15 = 115, and after 5 pixels a row skips 15 to reach the next.
    const std::optional<DrawTarget> clipped = DrawingClipSet(canvas.target, 15, 5, 10, 10);
    ASSERT_TRUE(clipped.has_value());
    EXPECT_EQ(clipped->width, 5);
    EXPECT_EQ(clipped->height, 5);
    EXPECT_EQ(clipped->bits, canvas.pixels.data() + 5 * 20 + 15);
    EXPECT_EQ(clipped->rowSkip, 15);
    // A second clip leaves the first as it was.
    EXPECT_FALSE(DrawingClipSet(canvas.target, 30, 0, 5, 5).has_value());
    EXPECT_EQ(clipped->width, 5);
}
