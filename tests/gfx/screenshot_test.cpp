// Screenshots: the PCX coding, the file numbering, and a picture another program reads back.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "gfx/draw_target.h"
#include "gfx/graphics.h"
#include "gfx/screenshot.h"
#include "park/startup_paths.h"
#include "platform/display.h"
#include "support/pcx_check.h"

namespace {

namespace fs = std::filesystem;

// Gives each test a scratch folder of its own and a known palette. ScreenOver points the global
// screen at a buffer the test owns, so that buffer must outlive every call that reads the screen.
class ScreenshotTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process number keeps test processes that run at the same time out of each other's
        // folders.
        directory = fs::temp_directory_path() / ("gyrovale_shot_" + std::to_string(getpid()));
        fs::create_directories(directory);
        for (int colour = 0; colour < 256; colour++) {
            // The three components follow different rules, so swapped channels show up. Red wraps
            // at 256: colour 200 has blue 200, green 55 and red 1400 mod 256 = 120.
            PaletteBuffer[colour * 4 + 0] = uint8_t(colour);       // blue
            PaletteBuffer[colour * 4 + 1] = uint8_t(255 - colour); // green
            PaletteBuffer[colour * 4 + 2] = uint8_t(colour * 7);   // red
        }
    }
    void TearDown() override {
        fs::remove_all(directory);
        // The test's pixel buffer is already gone here while ScreenDrawTarget still points at it,
        // so the screen is marked as not valid.
        ScreenValid = 0;
    }

    // A picture of one row of the given pixels, written and read back as bytes.
    std::vector<uint8_t> Written(const std::vector<uint8_t>& pixels, int32_t width, int32_t height) {
        const std::string path = (directory / "picture.pcx").string();
        // An expectation, since the asserting form can't be used in a function that returns a
        // value. The fourth number is the pitch, here equal to the width.
        EXPECT_TRUE(PcxWrite(path.c_str(), {pixels.data(), width, height, width, PaletteBuffer}));
        return ReadFile(path);
    }
    static std::vector<uint8_t> ReadFile(const std::string& path) {
        // Binary mode keeps the bytes as they are on every platform. A file that can't be opened
        // gives an empty vector.
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Points the screen at a buffer.
    void ScreenOver(std::vector<uint8_t>& pixels, int32_t width, int32_t height, int32_t pitch) {
        // The target stores the bytes to skip after each row, not the pitch: 208 - 200 = 8.
        ScreenDrawTarget = {pixels.data(), 0, 0, int16_t(width), int16_t(height), uint16_t(pitch - width), 0};
        ScreenWidth = width;
        ScreenHeight = height;
        ScreenValid = 1;
    }
    fs::path directory;
};

// Cuts off the header and the 769 bytes at the end, one mark byte and 256 colours of three bytes.
// The file must be at least that long, or the iterators cross.
std::vector<uint8_t> PixelCodes(const std::vector<uint8_t>& file) {
    return {file.begin() + PcxHeaderSize, file.end() - 769};
}

TEST_F(ScreenshotTest, RowsAreCodedInRunsThatNeverCrossARow) {
    struct Case {
        const char* name;
        std::vector<uint8_t> pixels;
        int32_t width, height;
        std::vector<uint8_t> codes;
    };
    // A run is 0xC0 plus its length, then the colour, with at most 63 pixels: 300 = 4 * 63 + 48,
    // so four 0xFF codes and one 0xF0. A lone pixel of 0xC0 or more would read as a run code, so
    // 0xC5 needs a run of one, while 0xBF can stand alone.
    const Case cases[] = {
        {"300 equal pixels",
         std::vector<uint8_t>(300, 5),
         300,
         1,
         {0xFF, 5, 0xFF, 5, 0xFF, 5, 0xFF, 5, 0xF0, 5}},
        {"a single high pixel", {0xC5}, 1, 1, {0xC1, 0xC5}},
        {"single low pixels as they are", {1, 2, 0xBF, 3}, 4, 1, {1, 2, 0xBF, 3}},
        {"equal rows", {7, 7, 7, 7}, 2, 2, {0xC2, 7, 0xC2, 7}},
        {"a run ends with its row", {9, 9, 9, 9, 9, 9}, 3, 2, {0xC3, 9, 0xC3, 9}},
    };
    for (const Case& c : cases) {
        const std::vector<uint8_t> file = Written(c.pixels, c.width, c.height);
        // Guards the iterator arithmetic in PixelCodes against a short file.
        ASSERT_GT(file.size(), PcxHeaderSize + 769) << c.name;
        EXPECT_EQ(PixelCodes(file), c.codes) << c.name;
    }
}

TEST_F(ScreenshotTest, TheHeaderAndPaletteDescribeTheScreen) {
    std::vector<uint8_t> pixels(640 * 480, 3);
    const std::vector<uint8_t> file = Written(pixels, 640, 480);
    // Words are stored low byte first.
    const auto word = [&](size_t at) { return file[at] | file[at + 1] << 8; };
    EXPECT_EQ(file[0], 0x0A);
    EXPECT_EQ(file[1], 5);
    EXPECT_EQ(file[2], 1);
    EXPECT_EQ(file[3], 8);
    EXPECT_EQ(word(4), 0);
    EXPECT_EQ(word(6), 0);
    // The header holds the last column and row, not the size: 640 x 480 gives 639 and 479.
    EXPECT_EQ(word(8), 639);
    EXPECT_EQ(word(10), 479);
    EXPECT_EQ(word(12), 64);
    EXPECT_EQ(word(14), 64);
    EXPECT_EQ(file[65], 1);
    EXPECT_EQ(word(66), 640);
    const size_t palette = file.size() - 769;
    EXPECT_EQ(file[palette], PcxPaletteMark);
    for (int colour : {0, 1, 200, 255}) {
        // The file keeps colours as red, green, blue, the reverse of PaletteBuffer.
        EXPECT_EQ(file[palette + 1 + colour * 3], uint8_t(colour * 7)) << colour;
        EXPECT_EQ(file[palette + 2 + colour * 3], uint8_t(255 - colour)) << colour;
        EXPECT_EQ(file[palette + 3 + colour * 3], uint8_t(colour)) << colour;
    }
}

TEST_F(ScreenshotTest, TheNextScreenshotTakesTheFirstFreeNumber) {
    InstallDirectorySet(directory.string());
    std::vector<uint8_t> pixels(32 * 16, 1);
    ScreenOver(pixels, 32, 16, 32);
    // Only the presence of the two files matters for the numbering, not what they contain.
    std::ofstream(directory / "SCR1.PCX") << "x";
    std::ofstream(directory / "SCR2.PCX") << "x";
    // The result is the number used. The file written here takes number 3, so the next call must
    // return 4.
    EXPECT_EQ(SaveScreenshot(), 3u);
    EXPECT_TRUE(fs::exists(directory / "SCR3.PCX"));
    EXPECT_EQ(SaveScreenshot(), 4u);
    // Nowhere to write: a failure, reported as such.
    InstallDirectorySet((directory / "missing").string());
    EXPECT_EQ(SaveScreenshot(), 0u);
    ScreenValid = 0;
    // The folder exists and can be written, so the failure comes from the invalid screen alone.
    EXPECT_FALSE(ScreenWrite((directory / "none.pcx").string().c_str()));
}

// The picture a screen shows, as another program reads it: the pixels of a drawn screen that is
// wider than its rows (a pitch beyond the width), with long runs, high values and single pixels.
TEST_F(ScreenshotTest, ImageMagickReadsTheScreenBackAsTheSamePicture) {
    if (!ConvertAvailable()) GTEST_SKIP() << "ImageMagick's convert is not installed";
    constexpr int32_t Width = 200, Height = 120, Pitch = 208;
    // Eight bytes at the end of each row keep this filler. If the writer took them for picture
    // pixels, or stepped by the width, the rows would no longer match.
    std::vector<uint8_t> pixels(size_t(Pitch) * Height, 0xEE);
    ScreenOver(pixels, Width, Height, Pitch);
    // Row 0 holds runs of eight equal pixels, and further down the product makes neighbours
    // differ. The sum wraps at 256.
    for (int32_t y = 0; y < Height; y++)
        for (int32_t x = 0; x < Width; x++)
            pixels[size_t(y) * Pitch + x] = uint8_t((x * y) / 7 + (x >> 3));
    FillRect(10, 150, 20, 60, 0xC7, ScreenDrawTarget);
    FillRect(0, 199, 100, 100, 0x00, ScreenDrawTarget);
    // Drawn last, so the line of 0xFF crosses the rectangle and breaks up its runs.
    DrawLine(0, 119, 199, 0, 0xFF, ScreenDrawTarget);

    const std::string pcx = (directory / "screen.pcx").string();
    ASSERT_TRUE(ScreenWrite(pcx.c_str()));
    EXPECT_EQ(PcxReadBackMismatches(pcx, pixels.data(), Width, Height, Pitch, PaletteBuffer), 0);
}

} // namespace
