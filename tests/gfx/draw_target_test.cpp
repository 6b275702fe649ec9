#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gfx/draw_target.h"
#include "support/sprite_fixture.h"

namespace {

// A target over its own buffer, and its rows as strings of '.' and '#' for readable expectations.
struct Canvas {
    std::vector<uint8_t> pixels;
    DrawTarget target;
    Canvas(int16_t x, int16_t y, int16_t width, int16_t height, uint16_t zoom = 0)
        : pixels(size_t(width >> zoom) * (height >> zoom), 0), target{pixels.data(), x, y, width, height, 0, zoom} {}
    std::string Rows() const {
        std::string out;
        const int columns = target.width >> target.zoom;
        for (size_t i = 0; i < pixels.size(); i++) {
            out += pixels[i] == 0 ? '.' : pixels[i] == 7 ? '#' : '?';
            if ((i + 1) % columns == 0) out += '\n';
        }
        return out;
    }
};

} // namespace

TEST(FillRect, FillsTheInclusiveRectangleClippedToTheTarget) {
    struct Case {
        int16_t left, right, top, bottom;
        const char* rows;
    };
    const Case cases[] = {
        {1, 1, 1, 1, "......\n.#....\n......\n"},  // one pixel
        {2, 1, 0, 2, "......\n......\n......\n"},  // left = right + 1: nothing
        {-5, 2, 1, 7, "......\n###...\n###...\n"}, // clipped at the left and the bottom
        {4, 9, -3, 0, "....##\n......\n......\n"},
        {6, 9, 0, 2, "......\n......\n......\n"}, // wholly right of the target
        {0, 5, 0, 2, "######\n######\n######\n"},
    };
    for (const Case& c : cases) {
        Canvas canvas(0, 0, 6, 3);
        FillRect(c.left, c.right, c.top, c.bottom, 7, canvas.target);
        EXPECT_EQ(canvas.Rows(), c.rows) << c.left << ".." << c.right << ", " << c.top << ".." << c.bottom;
    }
    // In a target whose corner is not at the origin.
    Canvas offset(10, 20, 4, 2);
    FillRect(5, 11, 21, 30, 7, offset.target);
    EXPECT_EQ(offset.Rows(), "....\n##..\n");
}

TEST(FillRect, CheckerboardKeepsItsPhaseWhenClipped) {
    Canvas whole(0, 0, 5, 3), clipped(0, 0, 5, 3), clippedTop(0, 0, 5, 3);
    FillRect(0, 4, 0, 2, 7 | FillCheckerboard, whole.target);
    EXPECT_EQ(whole.Rows(), "#.#.#\n.#.#.\n#.#.#\n");
    // One column cut at the left, top row kept: the first visible row starts with a skipped pixel.
    FillRect(-1, 4, 0, 2, 7 | FillCheckerboard, clipped.target);
    EXPECT_EQ(clipped.Rows(), ".#.#.\n#.#.#\n.#.#.\n");
    FillRect(-1, 4, -1, 2, 7 | FillCheckerboard, clippedTop.target);
    EXPECT_EQ(clippedTop.Rows(), "#.#.#\n.#.#.\n#.#.#\n");
}

TEST(FillRect, TranslucentFillRemapsWhatIsThereAtEveryZoom) {
    SpriteFixture fixture;
    fixture.SetRemap(43, {{0, 7}, {5, 6}});
    ASSERT_TRUE(fixture.Install());
    Canvas canvas(0, 0, 4, 2);
    canvas.pixels = {5, 5, 1, 0, 0, 5, 5, 5};
    FillRect(1, 2, 0, 1, 43 | FillTranslucent, canvas.target);
    EXPECT_EQ(canvas.pixels, (std::vector<uint8_t>{5, 6, 1, 0, 0, 6, 6, 5}));
    // At zoom 1 the rectangle and the row are halved: columns 2..5 of 8 are pixels 1..2.
    Canvas zoomed(0, 0, 8, 4, 1);
    FillRect(2, 5, 0, 3, 43 | FillTranslucent, zoomed.target);
    EXPECT_EQ(zoomed.Rows(), ".##.\n.##.\n");
}

TEST(DrawLine, WalksFromLeftToRightAndLeavesTheEndPointOut) {
    struct Case {
        int16_t x1, y1, x2, y2;
        const char* rows;
    };
    const Case cases[] = {
        {0, 0, 4, 0, "####..\n......\n......\n......\n"},
        {0, 0, 0, 0, "......\n......\n......\n......\n"},
        {0, 0, 4, 2, "##....\n..##..\n......\n......\n"},
        {4, 2, 0, 0, "##....\n..##..\n......\n......\n"}, // the same line given the other way
        {1, 0, 1, 3, ".#....\n.#....\n.#....\n......\n"},  // steep: one pixel a row
        {0, 3, 3, 0, "......\n..#...\n.#....\n#.....\n"},  // rising
        {-4, 1, 10, 1, "......\n######\n......\n......\n"}, // clipped both sides
        {-4, -1, -1, 3, "......\n......\n......\n......\n"}, // wholly left
    };
    for (const Case& c : cases) {
        Canvas canvas(0, 0, 6, 4);
        DrawLine(c.x1, c.y1, c.x2, c.y2, 7, canvas.target);
        EXPECT_EQ(canvas.Rows(), c.rows) << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
    }
}

TEST(ClearDrawTarget, FillsOnlyTheTargetsRows) {
    std::vector<uint8_t> buffer(4 * 3, 0);
    // A 2 x 2 window into a buffer 4 wide: row skip 2.
    ClearDrawTarget(DrawTarget{buffer.data() + 5, 0, 0, 2, 2, 2, 0}, 7);
    EXPECT_EQ(buffer, (std::vector<uint8_t>{0, 0, 0, 0, 0, 7, 7, 0, 0, 7, 7, 0}));
}
