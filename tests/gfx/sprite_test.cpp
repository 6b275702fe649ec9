/*
 * Draws small hand-made images into byte buffers and compares the result with pixels worked out by
 * hand. A drawing test puts images and remaps into a SpriteFixture and installs it, which replaces
 * the global tables that DrawSprite and SpriteHitTest read, so installing must come before
 * drawing. TestTarget supplies the buffer, filled with 0xEE so that untouched pixels can be told
 * from drawn ones. The later tests feed in damaged data and files and check that loading refuses
 * them, and that ids without a picture draw nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "gfx/sprite.h"
#include "park/startup_paths.h"
#include "platform/error_report.h"
#include "support/sprite_fixture.h"

namespace {

constexpr int PictureWidth = 10;
// Odd on purpose: at zoom 1 and 2 the height doesn't divide, which brings in the rule for dropped
// top rows.
constexpr int PictureHeight = 7;
constexpr uint32_t PlainImage = 100;
constexpr uint32_t CompressedImage = 101;
constexpr uint32_t RowRunImage = 102;

// Transparent holes, remappable pixels and one empty row (row 3).
std::vector<uint8_t> Picture() {
    std::vector<uint8_t> pixels(PictureWidth * PictureHeight);
    for (int y = 0; y < PictureHeight; y++)
        for (int x = 0; x < PictureWidth; x++) {
            // Runs from 20 to 89, so an ordinary pixel is never 0 and neighbours differ.
            uint8_t value = static_cast<uint8_t>(20 + x + y * 10);
            // Punches a slanting pattern of holes, for example at columns 0 and 5 of row 0.
            if ((x * 7 + y * 13) % 5 == 0 || y == 3) value = 0;
            // Placed after the holes so that column 4 is filled in every row but row 3. Its
            // colours, 0xF3 to 0xF9, lie in the range that remaps recolour.
            if (x == 4 && y != 3) value = static_cast<uint8_t>(0xF3 + y);
            pixels[y * PictureWidth + x] = value;
        }
    return pixels;
}

// Stores one picture three times with the same size and offsets, so any difference between the
// drawn results comes from the pixel form.
SpriteFixture PictureInThreeForms() {
    SpriteFixture fixture;
    const auto pixels = Picture();
    fixture.Put(PlainImage, pixels, PictureWidth, PictureHeight, SpriteFlagTransparent, 2, -1);
    fixture.Put(CompressedImage, CompressLiterally(pixels), PictureWidth, PictureHeight,
                SpriteFlagTransparent | SpriteFlagCompressed, 2, -1);
    fixture.Put(RowRunImage, EncodeRowRuns(pixels, PictureWidth, PictureHeight), PictureWidth, PictureHeight,
                SpriteFlagRowRuns, 2, -1);
    return fixture;
}

// A target of width x height unzoomed units over its own buffer, filled with a marker.
struct TestTarget {
    // Must stay above target: members are initialised in the order they are declared, and target
    // takes the address of this buffer. A copied TestTarget would still draw into the original's
    // pixels.
    std::vector<uint8_t> pixels;
    DrawTarget target;
    TestTarget(int16_t x, int16_t y, int16_t width, int16_t height, uint16_t zoom, uint8_t fill = 0xEE)
        : pixels(size_t(width >> zoom) * (height >> zoom), fill), target{pixels.data(), x, y,   width,
                                                                         height,        0, zoom} {}
    // Column and row count buffer pixels, not unzoomed units: at zoom 1 a target 24 wide has rows
    // of 12.
    uint8_t At(int column, int row) const { return pixels[row * (target.width >> target.zoom) + column]; }
};

} // namespace

TEST(Sprite, OneImageInEachPixelFormDrawsTheSameClippedAtEveryZoom) {
    ASSERT_TRUE(PictureInThreeForms().Install());
    struct Position {
        int32_t x, y;
    };
    // One position well inside, the others hanging over an edge or missing the 24 x 16 target
    // altogether, such as x = 30.
    const Position positions[] = {{4, 4}, {-5, -3}, {20, 13}, {-11, 5}, {30, 2}, {7, -8}};
    for (uint16_t zoom = 0; zoom <= 2; zoom++) {
        // The position moves along with the origin, so the picture meets the same edges both
        // times. An error in handling the target's own corner shows at 8.
        for (int16_t origin : {0, 8}) {
            for (Position p : positions) {
                TestTarget plain(origin, origin, 24, 16, zoom), compressed(origin, origin, 24, 16, zoom),
                    rowRuns(origin, origin, 24, 16, zoom);
                DrawSprite(PlainImage, p.x + origin, p.y + origin, plain.target);
                DrawSprite(CompressedImage, p.x + origin, p.y + origin, compressed.target);
                DrawSprite(RowRunImage, p.x + origin, p.y + origin, rowRuns.target);
                // The plain form serves as the measure for the other two.
                EXPECT_EQ(plain.pixels, compressed.pixels) << "zoom " << zoom << " at " << p.x << "," << p.y;
                EXPECT_EQ(plain.pixels, rowRuns.pixels) << "zoom " << zoom << " at " << p.x << "," << p.y;
            }
        }
    }
    // And what is drawn is the picture: at zoom 0 pixel for pixel, at zoom 1 every second one.
    const auto pixels = Picture();
    TestTarget full(0, 0, 24, 16, 0);
    DrawSprite(RowRunImage, 0, 1, full.target); // offsets (2, -1): the picture's corner lands on (2, 0)
    for (int y = 0; y < PictureHeight; y++)
        for (int x = 0; x < PictureWidth; x++) {
            const uint8_t s = pixels[y * PictureWidth + x];
            // Holes keep the marker, since a row-run image draws nothing where it has no run.
            EXPECT_EQ(full.At(x + 2, y), s != 0 ? s : 0xEE) << x << "," << y;
        }
    // The offset of 2 units becomes one column at zoom 1, which is the 1 + in each column below.
    // Target column 2 is thus picture column 1 of the halved image, taken from source column 2.
    TestTarget half(0, 0, 24, 16, 1);
    DrawSprite(PlainImage, 0, 1, half.target);
    // Odd height: the first row is dropped, rows 1, 3, 5 are kept; columns 0, 2, 4, ...
    EXPECT_EQ(half.At(1 + 1, 0), pixels[1 * PictureWidth + 2]);
    EXPECT_EQ(half.At(1 + 2, 2), pixels[5 * PictureWidth + 4]);
    EXPECT_EQ(half.At(1 + 0, 1), 0xEE); // row 3 is empty
}

// Draws the same row at x = -3 as runs and as an opaque image, to compare what happens to the gaps
// when the first three columns are cut off.
TEST(Sprite, LeftClippingDropsColumnsAndCutsRowRuns) {
    SpriteFixture fixture;
    // One row: a run at column 1 (11, 12, 13) and one at column 5 (15, 16).
    fixture.Put(200, {2, 0, 0x03, 1, 11, 12, 13, 0x82, 5, 15, 16}, 8, 1, SpriteFlagRowRuns);
    fixture.Put(201, {0, 11, 12, 13, 0, 15, 16, 0}, 8, 1, 0);
    ASSERT_TRUE(fixture.Install());

    TestTarget runs(0, 0, 8, 1, 0);
    DrawSprite(200, -3, 0, runs.target);
    // Column 3 lands on 0, so the first run loses two of its three pixels and keeps 13. The run
    // from column 5 moves whole to column 2, and column 4 between them isn't drawn.
    EXPECT_EQ((std::vector<uint8_t>{13, 0xEE, 15, 16, 0xEE, 0xEE, 0xEE, 0xEE}), runs.pixels);
    TestTarget opaque(0, 0, 8, 1, 0);
    DrawSprite(201, -3, 0, opaque.target);
    // The opaque form writes its zeros too, over columns 1 and 4. The image ends there, so the
    // last three pixels keep the marker.
    EXPECT_EQ((std::vector<uint8_t>{13, 0, 15, 16, 0, 0xEE, 0xEE, 0xEE}), opaque.pixels);
}

TEST(Sprite, RowRunsDrawTheirEmptyPixelsAndLaterRunsOverEarlierOnesAtEveryZoom) {
    SpriteFixture fixture;
    // Four equal rows of eight: one run holding an empty pixel at column 4, and two runs of which
    // the second covers columns 3 to 5 of the first.
    std::vector<uint8_t> withEmpty(8), overlapping(8);
    // Row offsets follow the eight bytes of the row table: ten bytes a row in the first image, 13
    // in the second. The largest is 8 + 3 * 13 = 47, so the high bytes can stay 0.
    for (int row = 0; row < 4; row++) {
        withEmpty[row * 2] = uint8_t(8 + row * 10);
        overlapping[row * 2] = uint8_t(8 + row * 13);
    }
    for (int row = 0; row < 4; row++) {
        // 0x88 is one run of eight pixels that ends the row. In the other image 0x06 doesn't end
        // it, so the run of three at column 3 follows and covers 14, 15 and 16.
        withEmpty.insert(withEmpty.end(), {0x88, 0, 11, 12, 13, 14, 0, 16, 17, 18});
        overlapping.insert(overlapping.end(), {0x06, 0, 11, 12, 13, 14, 15, 16, 0x83, 3, 31, 32, 33});
    }
    fixture.Put(210, withEmpty, 8, 4, SpriteFlagRowRuns);
    fixture.Put(211, overlapping, 8, 4, SpriteFlagRowRuns);
    ASSERT_TRUE(fixture.Install());
    constexpr uint8_t E = 0xEE;
    // One list for each zoom, taking every column, every second or every fourth. Overlapping runs
    // at zoom 1 give columns 0, 2, 4 and 6: 11, 13, 32 from the later run, then the marker. All
    // rows are equal, so the choice of rows doesn't matter here.
    const std::vector<uint8_t> expected[2][3] = {
        {{11, 12, 13, 14, 0, 16, 17, 18}, {11, 13, 0, 17}, {11, 0}},
        {{11, 12, 13, 31, 32, 33, E, E}, {11, 13, 32, E}, {11, 32}},
    };
    for (int image = 0; image < 2; image++)
        for (uint16_t zoom = 0; zoom <= 2; zoom++)
            for (int time = 0; time < 2; time++) { // the second draw from what the first kept
                TestTarget target(0, 0, 8, 4, zoom);
                DrawSprite(uint32_t(210 + image), 0, 0, target.target);
                for (int row = 0; row < 4 >> zoom; row++) {
                    const std::vector<uint8_t> drawn(target.pixels.begin() + row * (8 >> zoom),
                                                     target.pixels.begin() + (row + 1) * (8 >> zoom));
                    EXPECT_EQ(drawn, expected[image][zoom]) << "image " << image << " zoom " << zoom;
                }
            }
}

// Rows that hold nothing but empty pixels must make no difference to where the others land,
// whichever edge cuts the picture. The expected pixel is worked out afresh for each target
// position.
TEST(Sprite, EmptyRowsAboveAndBelowAPictureStayUndrawnWhereverItIsCut) {
    SpriteFixture fixture;
    // Rows 0, 1 and 5 empty; rows 2 to 4 hold row * 10 + column + 1, with a hole at (1, 3).
    std::vector<uint8_t> pixels(4 * 6, 0);
    for (int row = 2; row <= 4; row++)
        for (int column = 0; column < 4; column++)
            pixels[row * 4 + column] = uint8_t(row * 10 + column + 1);
    pixels[3 * 4 + 1] = 0;
    fixture.Put(220, pixels, 4, 6, SpriteFlagTransparent);
    // An image with no drawn pixel at all, put over the first to show that it leaves the picture
    // alone.
    fixture.Put(221, std::vector<uint8_t>(4 * 6, 0), 4, 6, SpriteFlagTransparent);
    fixture.SetRemap(5, {{0, 0x77}}); // a remap that gives the empty pixel a colour draws every row
    ASSERT_TRUE(fixture.Install());
    // The positions begin and end with 0, so the whole picture is drawn again after the cut ones.
    for (const ImageId remap : {0u, ImageIdWithRemap(0, 5)})
        for (int32_t y : {0, -3, 2, -5, 5, 0}) {
            TestTarget target(0, 0, 4, 6, 0);
            DrawSprite(220 | remap, 0, y, target.target);
            DrawSprite(221, 0, y, target.target);
            for (int row = 0; row < 6; row++)
                for (int column = 0; column < 4; column++) {
                    // The picture row that falls on this target row. It may lie outside 0 to 5,
                    // where neither the picture nor the remap has any effect.
                    const int from = row - y;
                    const uint8_t s = from >= 0 && from < 6 ? pixels[from * 4 + column] : 0;
                    // With the remap, empty pixels inside the picture take 0x77; outside it the
                    // marker stays.
                    const uint8_t empty = from >= 0 && from < 6 && remap != 0 ? 0x77 : 0xEE;
                    EXPECT_EQ(target.At(column, row), s != 0 ? s : empty)
                        << "remap " << remap << " y " << y << " at " << column << "," << row;
                }
        }
}

// Both streams have a copy longer than its distance, so the decoder must read bytes that the same
// copy has just produced.
TEST(Sprite, CompressedBackReferenceOfDistanceOneRepeatsTheLastByte) {
    SpriteFixture fixture;
    // One literal, then 0x80 0x01: 32 - (0x80 >> 3) = 16 bytes from one back, which makes the 17
    // pixels. In the second stream 0xA0 gives 12 bytes from two back, and with two literals that
    // makes 14.
    fixture.Put(300, {0x01, 0x42, 0x80, 0x01}, 17, 1, SpriteFlagCompressed);
    // A back reference that repeats a pattern of two bytes, shorter than its length.
    fixture.Put(301, {0x02, 7, 9, 0xA0, 0x02}, 14, 1, SpriteFlagCompressed);
    ASSERT_TRUE(fixture.Install());
    TestTarget target(0, 0, 17, 1, 0);
    DrawSprite(300, 0, 0, target.target);
    EXPECT_EQ(std::vector<uint8_t>(17, 0x42), target.pixels);
    TestTarget pattern(0, 0, 14, 1, 0);
    DrawSprite(301, 0, 0, pattern.target);
    EXPECT_EQ((std::vector<uint8_t>{7, 9, 7, 9, 7, 9, 7, 9, 7, 9, 7, 9, 7, 9}), pattern.pixels);
}

// Draws more full-size images than the decoded store has room for, then returns to earlier ones.
// An image that isn't held any longer, or whose place another has taken, must still come out in
// its own colour.
TEST(Sprite, CompressedImagesPastTheDecodedStoreDrawTheSame) {
    // Distinct streams of the largest size, a few more than the store holds decoded.
    constexpr uint16_t Width = 256, Height = SpriteDecodeBufferSize / Width;
    constexpr uint32_t First = 2000;
    // The store's limit divided by one image's size is the most it can hold at once; three more
    // can't all fit.
    constexpr uint32_t Count = SpriteDecodedStoreLimit / SpriteDecodeBufferSize + 3;
    SpriteFixture fixture;
    for (uint32_t i = 0; i < Count; i++) {
        // The colour is 1 + i % 250, so it is never 0 and every pixel of a transparent image gets
        // drawn.
        std::vector<uint8_t> stream = {0x01, uint8_t(1 + i % 250)};
        for (int copies = 0; copies < SpriteDecodeBufferSize / 16; copies++)
            stream.insert(stream.end(), {0x80, 0x01}); // 16 more of the byte before
        fixture.Put(First + i, stream, Width, Height, SpriteFlagCompressed | SpriteFlagTransparent);
    }
    ASSERT_TRUE(fixture.Install());
    // First, last, middle, last but one, then the last again, so the draws jump about and one
    // image is drawn a second time.
    for (uint32_t i : {0u, Count - 1, Count / 2, Count - 2, Count - 1}) {
        TestTarget target(0, 0, Width, Height, 0);
        DrawSprite(First + i, 0, 0, target.target);
        EXPECT_EQ(target.pixels, std::vector<uint8_t>(target.pixels.size(), uint8_t(1 + i % 250))) << i;
    }
}

TEST(Sprite, ImagesPastTheZoomedStoreDrawTheSameAtEveryZoom) {
    // Each row repeats sixteen colours of its own image, so a sample from the wrong image, row or
    // column shows; a few more images than the zoom 1 store holds.
    constexpr uint16_t Width = 256, Height = SpriteDecodeBufferSize / Width;
    constexpr uint32_t First = 2000;
    // At zoom 1 each image takes a quarter of its pixels, which is why half the width times half
    // the height divides the limit.
    constexpr uint32_t Count = SpriteZoomedStoreLimit / (Width / 2 * Height / 2) + 3;
    // At most 1 + 199 + 15 = 215, so the sum neither wraps nor gives the empty value 0.
    const auto colour = [](uint32_t image, int column) { return uint8_t(1 + image % 200 + column % 16); };
    SpriteFixture fixture;
    for (uint32_t i = 0; i < Count; i++) {
        // Sixteen literal bytes come first, because the copies that follow reach sixteen back and
        // need them all in place.
        std::vector<uint8_t> stream = {0x10};
        for (int column = 0; column < 16; column++)
            stream.push_back(colour(i, column));
        for (int copies = 0; copies < SpriteDecodeBufferSize / 16; copies++)
            stream.insert(stream.end(), {0x80, 0x10}); // the sixteen before, again
        fixture.Put(First + i, stream, Width, Height, SpriteFlagCompressed | SpriteFlagTransparent);
    }
    ASSERT_TRUE(fixture.Install());
    for (uint16_t zoom : {1, 2}) {
        for (uint32_t i = 0; i < Count; i++) {
            TestTarget target(0, 0, Width, Height, zoom);
            // Every image is drawn, even those not checked below, because the drawing is what
            // fills the store.
            DrawSprite(First + i, 0, 0, target.target);
            // Checks the last four images and every 97th, enough to cover both early images and
            // those past the limit without comparing them all.
            if (i < Count - 4 && i % 97 != 0) continue;
            // The first and last row and column catch errors at the edges. The colour expected is
            // that of the source column: column 5 at zoom 2 comes from column 20, which is colour
            // 4 of the sixteen.
            for (int row : {0, (Height >> zoom) - 1})
                for (int column : {0, 1, 5, (Width >> zoom) - 1})
                    ASSERT_EQ(target.At(column, row), colour(i, column << zoom))
                        << "image " << i << " zoom " << zoom << " at " << column << "," << row;
        }
    }
}

// Uses one image with colours from both remap ranges and from outside them, drawn with two remaps,
// with the single-table index and with one remap.
TEST(Sprite, TwoRemapsRecolourOnlyTheirRanges) {
    SpriteFixture fixture;
    std::vector<std::pair<uint8_t, uint8_t>> five, twelve;
    // Two tables over the same twelve colours but with different results, 100 to 111 and 150 to
    // 161, so each output names the table it came from.
    for (int k = 0; k < 12; k++) {
        five.push_back({static_cast<uint8_t>(0xF3 + k), static_cast<uint8_t>(100 + k)});
        twelve.push_back({static_cast<uint8_t>(0xF3 + k), static_cast<uint8_t>(150 + k)});
    }
    five.push_back({0x40, 0x41}); // outside the ranges: a two-remap image never uses it
    fixture.SetRemap(5, five);
    fixture.SetRemap(12, twelve);
    fixture.SetRemap(RemapSingleIndex, {{0xF3, 200}, {0xCA, 222}, {0x40, 0x44}});
    fixture.Put(400, {0xF3, 0xF8, 0xFE, 0xCA, 0xD0, 0xD5, 0x40, 0x01}, 8, 1, SpriteFlagTransparent);
    ASSERT_TRUE(fixture.Install());

    TestTarget two(0, 0, 8, 1, 0);
    DrawSprite(ImageIdWithTwoRemaps(400, 5, 12), 0, 0, two.target);
    // 0xF8 is five into the first range and gives 105. 0xD0 is six into the range from 0xCA and
    // takes the second table's entry for 0xF3 + 6, 156. The 0x40 stays, though the first table has
    // an entry for it.
    EXPECT_EQ((std::vector<uint8_t>{100, 105, 111, 150, 156, 161, 0x40, 0x01}), two.pixels);

    TestTarget single(0, 0, 8, 1, 0);
    DrawSprite(ImageIdWithTwoRemaps(400, RemapSingleIndex, 12), 0, 0, single.target);
    // With this first index the second remap is ignored and one table serves every colour: 0xCA
    // gives 222 and 0x40 gives 0x44.
    EXPECT_EQ((std::vector<uint8_t>{200, 0xF8, 0xFE, 222, 0xD0, 0xD5, 0x44, 0x01}), single.pixels);

    TestTarget one(0, 0, 8, 1, 0);
    DrawSprite(ImageIdWithRemap(400, 5), 0, 0, one.target);
    // One remap applies its whole table, so 0x40 now changes to 0x41 while 0xCA, which the table
    // leaves alone, stays.
    EXPECT_EQ((std::vector<uint8_t>{100, 105, 111, 0xCA, 0xD0, 0xD5, 0x41, 0x01}), one.pixels);
}

TEST(Sprite, GlassRecoloursWhatLiesUnderTheImage) {
    SpriteFixture fixture;
    std::vector<std::pair<uint8_t, uint8_t>> darker;
    // Each colour goes down by one; 0 is left out because it has nothing below it.
    for (int d = 1; d < 256; d++)
        darker.push_back({static_cast<uint8_t>(d), static_cast<uint8_t>(d - 1)});
    fixture.SetRemap(42, darker);
    fixture.Put(500, {0, 9, 9, 0}, 4, 1, SpriteFlagTransparent);
    fixture.Put(501, {2, 0, 0x82, 1, 5, 7}, 4, 1, SpriteFlagRowRuns); // a run over columns 1..2
    fixture.Put(502, {9, 9, 9, 9}, 4, 1, 0);                          // opaque: glass draws nothing
    ASSERT_TRUE(fixture.Install());

    const auto under = [] { return TestTarget(0, 0, 4, 1, 0, 50); };
    TestTarget plain = under();
    DrawSprite(ImageIdGlassIn(500, 42), 0, 0, plain.target);
    // The image's 9 only marks where the glass lies. The result, 49, comes from the 50 underneath.
    EXPECT_EQ((std::vector<uint8_t>{50, 49, 49, 50}), plain.pixels);
    TestTarget runs = under();
    // Four values into a buffer of four: target already points at this storage, so a longer list
    // could move it and leave the pointer stale.
    runs.pixels = {50, 60, 70, 80};
    DrawSprite(ImageIdGlassIn(501, 42), 0, 0, runs.target);
    // The run's own values 5 and 7 play no part: 60 becomes 59 and 70 becomes 69.
    EXPECT_EQ((std::vector<uint8_t>{50, 59, 69, 80}), runs.pixels);
    TestTarget opaque = under();
    DrawSprite(ImageIdGlassIn(502, 42), 0, 0, opaque.target);
    EXPECT_EQ(std::vector<uint8_t>(4, 50), opaque.pixels);
}

// Image 600 has to vanish in zoomed views and 601 has to give way to 602, a 2 x 2 picture in
// another colour that shows which one was drawn.
TEST(Sprite, ZoomedViewsHideOrSwapFlaggedImages) {
    SpriteFixture fixture;
    fixture.Put(600, std::vector<uint8_t>(16, 55), 4, 4, SpriteFlagTransparent | SpriteFlagHiddenWhenZoomed);
    fixture.Put(601, std::vector<uint8_t>(16, 55), 4, 4, SpriteFlagTransparent | SpriteFlagHalfSizeWhenZoomed,
                0, 0, 602);
    fixture.Put(602, std::vector<uint8_t>(4, 77), 2, 2, SpriteFlagTransparent);
    ASSERT_TRUE(fixture.Install());

    TestTarget full(0, 0, 8, 8, 0), zoomed(0, 0, 8, 8, 1);
    DrawSprite(600, 0, 0, full.target);
    DrawSprite(600, 0, 0, zoomed.target);
    EXPECT_EQ(full.At(0, 0), 55);
    EXPECT_EQ(zoomed.pixels, std::vector<uint8_t>(16, 0xEE));

    TestTarget half(0, 0, 8, 8, 1), quarter(0, 0, 16, 16, 2);
    // Kept to show that the drawing halves a copy of the target and not the caller's own.
    const DrawTarget before = half.target;
    DrawSprite(601, 4, 2, half.target);
    // The 2 x 2 half-size image lands at (2, 1) of the halved target, whose pixels are the zoom-1 ones.
    EXPECT_EQ(half.At(2, 1), 77);
    EXPECT_EQ(half.At(3, 2), 77);
    EXPECT_EQ(half.At(1, 1), 0xEE);
    EXPECT_EQ(half.At(2, 3), 0xEE);
    EXPECT_EQ(0, std::memcmp(&before, &half.target, sizeof before));
    DrawSprite(601, 0, 0, quarter.target);
    // At zoom 2 the swap uses up one level. The smaller image has no half-size image of its own,
    // so it is sampled at zoom 1 and its 2 x 2 pixels come down to one.
    EXPECT_EQ(quarter.At(0, 0), 77);
}

// Asks about one point at a time through a target of a single pixel placed at the point.
TEST(Sprite, HitTestFindsOnlyPixelsThatWouldBeDrawn) {
    SpriteFixture fixture;
    fixture.Put(700, {0, 9, 9, 9}, 2, 2, SpriteFlagTransparent);
    fixture.Put(701, {9, 9, 9, 9}, 2, 2, 0);
    fixture.Put(702, {2, 0, 0x81, 1, 5}, 2, 1, SpriteFlagRowRuns); // one run pixel at column 1
    fixture.Put(703, {9, 9, 9, 9}, 2, 2, SpriteFlagTransparent | SpriteFlagHiddenWhenZoomed);
    fixture.SetRemap(3, {{9, 0}});
    ASSERT_TRUE(fixture.Install());
    struct Case {
        ImageId image;
        int16_t x, y;
        uint16_t zoom;
        uint8_t hit;
    };
    const Case cases[] = {
        {700, 0, 0, 0, 0},                      // the transparent corner
        {700, 1, 1, 0, 1},                      // an opaque pixel
        {ImageIdGlassIn(700, 3), 1, 1, 0, 1},   // glass is ignored
        {ImageIdWithRemap(700, 3), 1, 1, 0, 0}, // remapped to 0: nothing would show
        {701, 0, 0, 0, 1},
        {ImageIdWithRemap(701, 3), 0, 0, 0, 0}, // plain, not transparent, with a remap: never
        {702, 1, 0, 0, 1},
        {702, 0, 0, 0, 0},
        {700, 5, 5, 0, 0}, // outside the image
        {703, 0, 0, 1, 0}, // hidden when zoomed
        {703, 0, 0, 0, 1},
    };
    for (const Case& c : cases) {
        uint8_t pixel = 0xEE;
        // Neither 0 nor 1, so a test that leaves the flag unset can't pass as either answer.
        SpriteHitFlag = 0xAA;
        SpriteHitTest(c.image, 0, 0, DrawTarget{&pixel, c.x, c.y, 1, 1, 0, c.zoom});
        EXPECT_EQ(SpriteHitFlag, c.hit) << std::hex << c.image << " at " << c.x << "," << c.y;
        // Testing for a hit must not draw, even where it finds one.
        EXPECT_EQ(pixel, 0xEE);
    }
}

// Starts each case from a sound image 800, spoils one thing and expects both the checker and
// Install to refuse it. Reading such data would go outside its buffers while drawing, where there
// is no longer a check to stop it in the reference forms above.
TEST(SpriteData, ReaderRefusesDataThatPointsOutsideItself) {
    struct Case {
        const char* what;
        // Lambdas without captures convert to a plain function pointer, so each case can carry its
        // own damage.
        void (*spoil)(SpriteFixture&);
    };
    const Case cases[] = {
        {"data offset past the end",
         [](SpriteFixture& f) { f.index[800].data = uint32_t(f.data.size() + 1); }},
        {"plain pixels past the end",
         [](SpriteFixture& f) {
             f.Put(800, {1, 2, 3}, 2, 2, 0);
         }},
        {"back reference before the start",
         [](SpriteFixture& f) {
             // The stream opens with a back reference, when there is no earlier byte to copy.
             f.Put(800, {0x80, 0x05}, 4, 4, 2);
         }},
        {"back reference of distance 0",
         [](SpriteFixture& f) {
             // After one literal the copy's distance is 0, which would read the very byte it is
             // about to write.
             f.Put(800, {0x01, 7, 0x80, 0x00}, 4, 1, 2);
         }},
        {"compressed stream cut short",
         [](SpriteFixture& f) {
             // Five literals are announced and two are there.
             f.Put(800, {0x05, 1, 2}, 4, 4, 2);
         }},
        {"decoded size beyond the buffer",
         [](SpriteFixture& f) {
             f.Put(800, {0x01, 7, 0x80, 0x01}, 200, 200, 2);
         }},
        {"row offset past the end",
         [](SpriteFixture& f) {
             f.Put(800, {0xff, 0xff}, 4, 1, 4);
         }},
        {"run past the image width",
         [](SpriteFixture& f) {
             // Three pixels from column 2 would reach column 4 of a row whose last column is 3.
             f.Put(800, {2, 0, 0x83, 2, 1, 1, 1}, 4, 1, 4);
         }},
        {"run pixels past the end",
         [](SpriteFixture& f) {
             // Row 0 starts at byte 2 as it should, but its run promises four pixels and the data
             // ends after one.
             f.Put(800, {2, 0, 0x84, 0, 1}, 4, 1, 4);
         }},
        {"row table cut short", [](SpriteFixture& f) { f.Put(800, {2}, 4, 1, 4); }},
        {"half-size image out of range", [](SpriteFixture& f) { f.Put(800, {9}, 1, 1, 0x10, 0, 0, 40000); }},
        {"two pixel forms at once",
         [](SpriteFixture& f) {
             // 6 joins the 2 and 4 of the cases above, so the data claims to be both a compressed
             // stream and row runs.
             f.Put(800, {0x01, 9}, 1, 1, 6);
         }},
        {"a remap shorter than a table",
         [](SpriteFixture& f) { f.index[RemapIndexTable[7]].data = uint32_t(f.data.size() - 10); }},
    };
    SpriteFixture good;
    good.Put(800, {9}, 1, 1, 0);
    ASSERT_TRUE(good.Install());
    // A copy of the record that the sound fixture installed, for comparison after each refusal.
    const SpriteElement installed = SpriteTable[800];
    for (const Case& c : cases) {
        SpriteFixture spoilt;
        spoilt.data.push_back(0);
        spoilt.Put(800, {9}, 1, 1, 0);
        c.spoil(spoilt);
        EXPECT_FALSE(GraphicsDataValid(spoilt.IndexBytes(), spoilt.data)) << c.what;
        EXPECT_FALSE(spoilt.Install()) << c.what;
        // A refused Install must leave the earlier table in place, not half replaced.
        EXPECT_EQ(0, std::memcmp(&installed, &SpriteTable[800], sizeof installed)) << c.what;
    }
    auto shortIndex = good.IndexBytes();
    // The index has to be complete to the byte; one missing at the end is enough to refuse it.
    shortIndex.pop_back();
    EXPECT_FALSE(GraphicsDataValid(shortIndex, good.data));
}

namespace {

// A file that can't be opened reads as empty, so callers check the size before they use the bytes.
std::vector<uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

} // namespace

// Puts damaged copies of the real files in a scratch folder, loads from there and expects the same
// fatal report for each kind of damage.
TEST(SpriteData, TruncatedOrCorruptedFilesStopStartUpWithTheGraphicsError) {
    StartupPaths();
    // Read before the loop points the install folder elsewhere, since the path depends on it.
    const auto index = ReadFile(DataFilePath(DataFileImageIndex));
    const auto data = ReadFile(DataFilePath(DataFileImages));
    // The cases index into these bytes without further checks, so a wrong size must end the test
    // here.
    ASSERT_EQ(index.size(), SpriteIndexFileSize);
    ASSERT_FALSE(data.empty());

    struct Case {
        const char* what;
        std::vector<uint8_t> index;
        std::vector<uint8_t> data;
        bool indexPresent;
    };
    auto corruptIndex = index;
    // Records are 16 bytes long, so 64 bytes overwrite four of them.
    for (size_t i = 0x5A1E * 16; i < 0x5A1E * 16 + 64; i++)
        corruptIndex[i] = 0xFF; // glyph records
    auto corruptData = data;
    for (size_t i = 0; i < corruptData.size(); i += 7)
        corruptData[i] = 0x80; // back references everywhere
    const Case cases[] = {
        {"no index file", {}, data, false},
        {"index cut in half", {index.begin(), index.begin() + index.size() / 2}, data, true},
        {"data cut short", index, {data.begin(), data.begin() + 1000}, true},
        {"records overwritten", corruptIndex, data, true},
        {"data overwritten", index, corruptData, true},
    };
    const auto directory =
        std::filesystem::temp_directory_path() / ("gyrovale-sprites-" + std::to_string(getpid()));
    for (const Case& c : cases) {
        // Each case starts with an empty folder, so the case without an index can't find one left
        // from before.
        std::filesystem::remove_all(directory);
        std::filesystem::create_directories(directory / "Data");
        if (c.indexPresent) WriteFile(directory / "Data/KVG1I.DAT", c.index);
        WriteFile(directory / "Data/KVG1.DAT", c.data);
        InstallDirectorySet(directory.string());
        // Clears the report of the case before; otherwise its pending flag and text could make
        // this one pass.
        ErrorReportReset();
        bool abandoned = false;
        try {
            // Expected to leave by an exception. Returning normally would keep abandoned false and
            // fail the case.
            LoadGraphicsData();
        } catch (...) {
            abandoned = true; // the fatal error leaves the frame
        }
        EXPECT_TRUE(abandoned) << c.what;
        EXPECT_EQ(ErrorReportPending, 1) << c.what;
        EXPECT_STREQ(ErrorReportCaption, "Game Initialization Failed") << c.what;
        EXPECT_STREQ(ErrorReportText, "Unable to access graphic data file") << c.what;
    }
    std::filesystem::remove_all(directory);
}

TEST(Sprite, AnImageIdNoImageHoldsDrawsNothingAndHitsNothing) {
    SpriteFixture fixture;
    fixture.Put(710, {9, 9, 9, 9}, 2, 2, SpriteFlagTransparent);
    ASSERT_TRUE(fixture.Install());
    // Image 711 is in the table but holds no picture; the others lie past its end, with remaps whose
    // indexes no table has.
    const ImageId ids[] = {711,
                           uint32_t(SpriteCount),
                           uint32_t(SpriteCount) + 1000,
                           ImageNumberMask,
                           ImageIdWithRemap(ImageNumberMask, 0x7F),
                           ImageIdWithTwoRemaps(uint32_t(SpriteCount), 0x7F, 0x1F),
                           ImageIdGlassIn(uint32_t(SpriteCount), 0x7F)};
    // Every id is drawn and hit-tested at each zoom, so a path that checks the number at one zoom
    // but not another is caught.
    for (const ImageId id : ids)
        for (uint16_t zoom = 0; zoom <= 2; zoom++) {
            // The target spans -64 to 63 both ways around the drawing point, so stray pixels near
            // it would land inside and show.
            TestTarget t(-64, -64, 128, 128, zoom);
            DrawSprite(id, 0, 0, t.target);
            EXPECT_TRUE(std::all_of(t.pixels.begin(), t.pixels.end(), [](uint8_t p) { return p == 0xEE; }))
                << std::hex << id << " zoom " << zoom;
            SpriteHitFlag = 0xAA;
            SpriteHitTest(id, 0, 0, t.target);
            // The earlier 0xAA must be replaced by 0: an id without a picture gives a clear no,
            // not an untouched flag.
            EXPECT_EQ(SpriteHitFlag, 0) << std::hex << id << " zoom " << zoom;
            // Numbers past the table's end must have no data at all. Image 711 lies inside the
            // table and is exempt.
            EXPECT_TRUE(SpriteData(id & ImageNumberMask).empty() || (id & ImageNumberMask) < SpriteCount);
        }
}
