/*
 * Runs the text code against loaded game data: measuring, wrapping and truncating strings, drawing
 * them, and building scrolling sign images. The fixture resets the global font before a test,
 * because measuring starts from it. Expected widths are summed from GlyphWidthTable at run time,
 * so limits such as "this text plus the dots" follow the loaded glyphs. Drawing tests render into
 * a small byte buffer where 0 means untouched, then count colours or look for the outermost drawn
 * pixels. Sign tests turn the returned image number into a cache index and read that entry's
 * pixels, which later calls may replace.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "gfx/sprite.h"
#include "gfx/text_draw.h"
#include "support/game_data.h"

namespace {

class TextDraw : public ::testing::Test {
  protected:
    // FontBase is global, so a font left behind by an earlier test would shift the widths measured
    // here. Advance defaults to the same font B.
    void SetUp() override {
        LoadGameDataForTest();
        FontBase = FontBaseB;
    }
    // A font's widths start at the space, so 'A' (0x41) is entry 33 of its font. The cast keeps
    // bytes from 0x80 up from becoming negative indexes where char is signed.
    static int32_t Advance(char c, uint16_t font = FontBaseB) {
        return GlyphWidthTable[font + static_cast<uint8_t>(c) - 0x20];
    }
    // The lines of a wrapped buffer.
    static std::vector<std::string> Lines(const char* buffer, int32_t breaks) {
        // Wrapped lines lie back to back, each ended by a 0: "aa", 0, "aa", 0 with one break gives
        // two strings. A break count larger than the real one would walk past the text.
        std::vector<std::string> lines;
        for (int32_t i = 0; i <= breaks; i++) {
            lines.emplace_back(buffer);
            buffer += lines.back().size() + 1;
        }
        return lines;
    }
};

// A 200 x 40 target with one byte per pixel, row after row, so pixel (x, y) is at y * 200 + x. The
// target points into the vector, so pixels must be declared first, and a copied Screen would still
// draw into the original's pixels.
struct Screen {
    std::vector<uint8_t> pixels = std::vector<uint8_t>(200 * 40, 0);
    DrawTarget target{pixels.data(), 0, 0, 200, 40, 0, 0};
    int Count(uint8_t colour) const { return int(std::count(pixels.begin(), pixels.end(), colour)); }
    // Columns holding any drawn pixel: first and last.
    std::pair<int, int> Columns() const {
        // The start values lie outside the screen on opposite sides, so a blank screen returns
        // {200, -1}. Index 2005 is row 10, column 5.
        int first = 200, last = -1;
        for (int i = 0; i < int(pixels.size()); i++)
            if (pixels[i] != 0) {
                first = std::min(first, i % 200);
                last = std::max(last, i % 200);
            }
        return {first, last};
    }
};

// The table is read as four bytes per colour code, so code 3 starts at byte 12. The tests below
// use byte 0 as the letter colour and byte 1 as the outline colour.
const uint8_t* TextColour(int code) {
    return SpriteData(TextColourTableImage).data() + code * 4;
}

} // namespace

TEST_F(TextDraw, GlyphWidthsComeFromTheGlyphImages) {
    for (uint16_t font : {FontBaseA, FontBaseB, FontBaseSmall, FontBaseLarge}) {
        // The small and large fonts advance one pixel more than their glyph image is wide; the
        // other two advance by exactly the image width.
        const int widening = (font == FontBaseSmall || font == FontBaseLarge) ? 1 : 0;
        for (int c = 0x20; c <= 0xFF; c++) {
            const int width = GlyphWidthTable[font + c - 0x20];
            // These bytes take no room. The colour codes used below, 0x8f and 0x92, fall in this
            // range.
            if (c >= 0x7B && c <= 0x9E) {
                EXPECT_EQ(width, 0) << "font " << font << " byte " << c;
            } else {
                EXPECT_EQ(width, SpriteTable[GlyphImageFirst + font + c - 0x20].width + widening) << font << " " << c;
                if (c != ' ') {
                    EXPECT_GT(width, 0) << font << " " << c;
                }
            }
        }
    }
    // The signs' column font: a small "I" is one full column, a space is empty.
    const uint8_t* column = ColumnFont['I' - 0x20];
    // A glyph here is eight bytes, one per column, with the bits as its rows. Four or more set
    // bits in one byte make the upright stroke.
    EXPECT_TRUE(std::any_of(column, column + 8, [](uint8_t bits) { return __builtin_popcount(bits) >= 4; }));
    EXPECT_TRUE(std::all_of(ColumnFont[0], ColumnFont[0] + 8, [](uint8_t bits) { return bits == 0; }));
}

TEST_F(TextDraw, MeasuringFollowsFontChangesAndInlineImages) {
    EXPECT_EQ(MeasureTextWidth(""), 0);
    // The last pixel of the final advance is dropped once per text, not once per glyph, and an
    // empty text gives 0 rather than -1.
    EXPECT_EQ(MeasureTextWidth("A"), Advance('A') - 1);
    EXPECT_EQ(MeasureTextWidth("AB"), Advance('A') + Advance('B') - 1);
    // The literal is split because B is a hex digit and would otherwise be read as part of the
    // escape. Byte 0x07 selects the small font for what follows.
    EXPECT_EQ(MeasureTextWidth("A\x07" "B"), Advance('A') + Advance('B', FontBaseSmall) - 1);
    EXPECT_EQ(FontBase, FontBaseB); // measuring leaves the font alone
    // Colour codes take no room; an inline image counts its width.
    EXPECT_EQ(MeasureTextWidth("\x8f" "A"), Advance('A') - 1);
    // 0x17 is followed by four bytes, lowest first, so two of the zeros belong to the image number
    // and only the last one ends the text.
    const char image[] = {'A', 0x17, char(0xB8), char(0x95), 0, 0, 0}; // image 0x95B8
    EXPECT_EQ(MeasureTextWidth(image), Advance('A') + SpriteTable[0x95B8].width - 1);
}

TEST_F(TextDraw, WrappingBreaksAtSpacesOrBeforeTheLetterThatOverflows) {
    const int32_t a = Advance('a');
    struct Case {
        const char* text;
        int32_t width;
        std::vector<std::string> lines;
    };
    // A break at a space replaces it with a 0, while a break inside a word has to insert one and
    // lengthens the text. In the fourth case 5 letters and a space hold "aa aa"; the next word
    // overflows at its first letter, so the break goes back to the space before it. Byte 0x05
    // forces a break even though the width has plenty of room.
    const Case cases[] = {
        {"aaaa aaaa", 6 * a, {"aaaa", "aaaa"}},
        {"aaaaaaaaaa", 6 * a, {"aaaaaa", "aaaa"}},
        {"aaaa aaaa", 20 * a, {"aaaa aaaa"}},
        {"aa aa aa aa", 5 * a + Advance(' '), {"aa aa", "aa aa"}},
        {"aa\x05" "aa", 20 * a, {"aa", "aa"}},
        {"aaa", 0, {"a", "a", "a"}}, // a letter wider than the width still takes a line of its own
    };
    for (const Case& c : cases) {
        char buffer[TextBufferSize] = {};
        std::strcpy(buffer, c.text);
        const WrapResult result = WrapTextToWidth(buffer, c.width);
        EXPECT_EQ(result.lineBreaks + 1, int32_t(c.lines.size())) << c.text;
        EXPECT_EQ(Lines(buffer, result.lineBreaks), c.lines) << c.text;
    }
    char fontChange[TextBufferSize] = "aa\x07" "aa";
    // The result also reports the font in force at the end of the text, here changed by the 0x07
    // in the middle.
    EXPECT_EQ(WrapTextToWidth(fontChange, 100).fontBase, FontBaseSmall);
}

TEST_F(TextDraw, WrappingNeverWritesPastItsBuffer) {
    // A full buffer of letters in a width of one letter: every break would need a byte more.
    std::vector<char> buffer(32, 'a');
    // That leaves 31 letters. One per line would need 31 terminators, 62 bytes in all, but the
    // buffer has 32, so wrapping has to stop early.
    buffer.back() = 0;
    const WrapResult result = WrapTextToWidth(buffer.data(), Advance('a'), int32_t(buffer.size()));
    EXPECT_EQ(buffer.back(), 0);
    EXPECT_GE(result.lineBreaks, 0);
    // What is left is whole lines of one letter and a terminated remainder.
    const auto lines = Lines(buffer.data(), result.lineBreaks);
    // The last line is left out because it may hold several letters that could no longer be split.
    for (size_t i = 0; i + 1 < lines.size(); i++) EXPECT_EQ(lines[i], "a");
}

TEST_F(TextDraw, TruncationCutsWhereTheTextAndTheDotsFit) {
    char fits[TextBufferSize] = "Park";
    EXPECT_EQ(TruncateTextToWidth(fits, 200), MeasureTextWidth("Park"));
    EXPECT_STREQ(fits, "Park");

    const char* longText = "A very long name for a ride";
    for (int32_t width : {30, 60, 100}) {
        char text[TextBufferSize];
        std::strcpy(text, longText);
        const int32_t drawn = TruncateTextToWidth(text, width);
        const std::string result = text;
        // This must stop the test on failure: with a shorter result, size() - 3 would wrap round
        // to a huge position and substr would throw.
        ASSERT_GE(result.size(), 3u) << width;
        EXPECT_EQ(result.substr(result.size() - 3), "...") << width;
        EXPECT_EQ(std::string(longText).substr(0, result.size() - 3), result.substr(0, result.size() - 3)) << width;
        EXPECT_LE(drawn, width) << width;
        EXPECT_EQ(drawn, MeasureTextWidth(text)) << width;
    }
}

// Where the cut falls, as bytes: the walk counts glyphs in the font in force, sets its running width
// at 0x01, passes colour codes and inline images whole, and puts "..." (in the font in force) at the
// last place where the text and the dots still fit.
TEST_F(TextDraw, TruncationPutsTheDotsAtTheLastPlaceTheyFit) {
    using namespace std::string_literals;
    // Sums whole advances, without the pixel MeasureTextWidth drops at the end. Truncation
    // compares against this sum, so "AbWW" is cut at one pixel less, although that equals its
    // measured width.
    auto width = [](const char* letters, uint16_t font = FontBaseB) {
        int32_t sum = 0;
        for (const char* c = letters; *c != 0; c++)
            sum += Advance(*c, font);
        return sum;
    };
    const int32_t dots = 3 * Advance('.');
    const int32_t smallDots = 3 * Advance('.', FontBaseSmall);
    // One wide letter is narrower than the dots, two are wider.
    ASSERT_LE(Advance('W'), dots);
    ASSERT_GT(2 * Advance('W'), dots);
    // Counted in font B the small letters and dots would cut elsewhere.
    ASSERT_NE(width("cd", FontBaseSmall) + smallDots, width("cd") + dots);
    const uint32_t image = 0x95B8;
    // Built from single chars because the image number contains zero bytes, which a C string
    // literal would end at.
    const std::string inlineImage = "\x17"s + char(image & 0xff) + char(image >> 8) + '\0' + '\0';
    // The position after 0x01 is a single byte, so this sum has to stay within 255.
    const int32_t moveTo = width("Ab") + 4;
    struct Case {
        const char* name;
        std::string text;
        int32_t width;
        std::string result;
    };
    // Limits are written as the kept text plus the dots, so one pixel less must move the cut back.
    // In the case where 0x01 goes past the width, it sets the running width to Ab + dots + 3
    // against a limit of Ab + dots + 2, one pixel too far, so the code itself is cut away. In the
    // last case the result is longer than the input: "ABWW" is 4 bytes and "AB..." is 5, so the
    // dots overwrite the old terminator.
    const Case cases[] = {
        {"a text that fits stays whole", "Park", width("Park"), "Park"},
        {"one pixel less than its glyphs cuts it", "AbWW", width("AbWW") - 1, "Ab..."},
        {"the cut leaves room for the dots", "Ride Runner", width("Ride") + dots, "Ride..."},
        {"a pixel less moves the cut a letter back", "Ride Runner", width("Ride") + dots - 1, "Rid..."},
        {"a space before the cut stays", "Ride Runner", width("Ride ") + dots, "Ride ..."},
        {"a colour code before the cut stays", "\x8fRide Runner", width("Ride") + dots, "\x8fRide..."},
        {"0x01 sets the running width", "Ab\x01"s + char(moveTo) + "Value", moveTo + Advance('V') + dots,
         "Ab\x01"s + char(moveTo) + "V..."},
        {"0x01 past the width cuts before it", "Ab\x01"s + char(width("Ab") + dots + 3) + "c",
         width("Ab") + dots + 2, "Ab..."},
        {"a font change counts the letters and the dots in the new font", "Ab"s + TEXT_FONT_SMALL + "cdefgh",
         width("Ab") + width("cd", FontBaseSmall) + smallDots, "Ab"s + TEXT_FONT_SMALL + "cd..."},
        {"an inline image is passed whole", "Go" + inlineImage + "Karts",
         width("Go") + SpriteTable[image].width + dots, "Go" + inlineImage + "..."},
        {"a short text takes the dots past its own end", "ABWW", width("AB") + dots, "AB..."},
    };
    for (const Case& c : cases) {
        char buffer[TextBufferSize] = {};
        // Copied by length because strcpy would stop at the zeros inside the inline image. The
        // zeroed buffer supplies the terminator.
        std::memcpy(buffer, c.text.data(), c.text.size());
        const int32_t drawn = TruncateTextToWidth(buffer, c.width);
        // Comparing one byte more than the result checks the terminator as well, and the explicit
        // length takes in zeros inside the image code.
        EXPECT_EQ(std::string(buffer, c.result.size() + 1), c.result + '\0') << c.name;
        EXPECT_EQ(drawn, MeasureTextWidth(c.result.c_str())) << c.name;
    }
}

// A text that fills its buffer is cut early enough for "...", its 0 within the buffer.
TEST_F(TextDraw, TruncationNeverWritesPastItsBuffer) {
    std::vector<char> buffer(TextBufferSize, 'W');
    buffer.back() = 0;
    // The width allows 253 letters before the dots, and two further letters would exceed it. The
    // expected text keeps TextBufferSize - 4 letters, leaving three bytes for the dots and one for
    // the 0.
    const int32_t width = 253 * Advance('W') + 3 * Advance('.');
    ASSERT_GT(2 * Advance('W'), 3 * Advance('.'));
    TruncateTextToWidth(buffer.data(), width, int32_t(buffer.size()));
    EXPECT_EQ(std::string(buffer.data()), std::string(TextBufferSize - 4, 'W') + "...");
}

TEST_F(TextDraw, ColourCodesAndTheOutlineSetTheGlyphColours) {
    const uint8_t* red = TextColour(3);
    const uint8_t* green = TextColour(4);
    Screen plain, outlined, switched, fixed;
    DrawString(3, 2, 2, "II", plain.target);
    EXPECT_GT(plain.Count(red[0]), 0);
    EXPECT_EQ(plain.Count(red[1]), 0);
    // All drawn pixels have the letter colour, so nothing else was painted.
    EXPECT_EQ(plain.Count(red[0]), int(plain.pixels.size()) - plain.Count(0));

    DrawString(3 | TextColourOutline, 2, 2, "II", outlined.target);
    // The outline may only add pixels around the letters; it must not cover any of their own.
    EXPECT_EQ(outlined.Count(red[0]), plain.Count(red[0]));
    EXPECT_GT(outlined.Count(red[1]), 0);

    DrawString(3, 2, 2, "I\x92I", switched.target); // colour code 0x92 = colour 4
    EXPECT_GT(switched.Count(red[0]), 0);
    EXPECT_GT(switched.Count(green[0]), 0);

    DrawString(TextColourWindow | 1, 2, 2, "I\x92I", fixed.target); // a window colour ignores the codes
    EXPECT_EQ(fixed.Count(green[0]), 0);
    // Window colour 1 takes its letter pixels from entry 249 of remap table 1. Both letters share
    // that colour, so the count matches the plain "II".
    EXPECT_EQ(fixed.Count(RemapTable(1)[245 + 4]), plain.Count(red[0]));
}

TEST_F(TextDraw, TextOutsideTheTargetDrawsNothingAndLimitedTextStops) {
    Screen far, limited;
    DrawString(3, 300, 2, "Park", far.target);
    DrawString(3, 2, -40, "Park", far.target);
    EXPECT_EQ(far.Count(0), int(far.pixels.size()));

    // The return value is what remains of the limit: 2 - 2 = 0 here, and 5 - 2 = 3 below, where
    // the text ends first.
    EXPECT_EQ(DrawStringLimited(3, 2, 2, "IIII", limited.target, 2), 0);
    Screen two;
    DrawString(3, 2, 2, "II", two.target);
    EXPECT_EQ(limited.pixels, two.pixels);
    Screen all;
    EXPECT_EQ(DrawStringLimited(3, 2, 2, "II", all.target, 5), 3);
}

TEST_F(TextDraw, TextIdsDrawCentredRightAlignedAndUnderlined) {
    Screen centred, right, underlined;
    const char* text = "Gyrovale"; // text 2951
    const int32_t width = MeasureTextWidth(text);
    DrawTextIdCentred(2951, nullptr, 3, 100, 2, centred.target);
    auto [first, last] = centred.Columns();
    // The tolerance allows for blank columns at the sides of the outer glyphs.
    EXPECT_NEAR((first + last) / 2.0, 100, 2.0);

    DrawTextIdRightAligned(2951, nullptr, 3, 150, 2, right.target);
    EXPECT_LE(right.Columns().second, 150);
    EXPECT_GE(right.Columns().first, 150 - width - 1);

    DrawTextIdUnderlined(2951, nullptr, 3, 10, 2, underlined.target);
    // The underline is 10 rows below the text's y of 2, in row 12, and must cover the full
    // measured width without gaps.
    for (int x = 10; x < 10 + width; x++) EXPECT_EQ(underlined.pixels[12 * 200 + x], TextColour(3)[0]) << x;
}

TEST_F(TextDraw, SignImagesAreCachedByTheirWholeKey) {
    const uint32_t args[2] = {5, 6};
    const uint32_t first = ScrollingTextImage(2951, args, 0, 1, 0);
    EXPECT_GE(first, ScrollingTextImageFirst);
    EXPECT_LT(first, ScrollingTextImageFirst + ScrollingTextCacheSize);
    EXPECT_EQ(ScrollingTextImage(2951, args, 0, 1, 0), first);
    EXPECT_NE(ScrollingTextImage(2951, args, 1, 1, 0), first); // another scroll offset
    const uint32_t otherArgs[2] = {5, 7};
    // Only the second argument differs, so the key has to compare the argument values, not just
    // the text id.
    EXPECT_NE(ScrollingTextImage(2951, otherArgs, 0, 1, 0), first);
    // A nonzero last argument returns one fixed image instead of a cache slot.
    EXPECT_EQ(ScrollingTextImage(2951, args, 0, 1, 1), ScrollingTextZoomedImage);

    // Sixteen other signs push the least recently used one out.
    for (uint16_t offset = 100; offset < 100 + ScrollingTextCacheSize; offset++) ScrollingTextImage(2951, args, offset, 1, 0);
    // The rebuilt sign may land in any slot, so the entry is looked up from the number returned
    // now, not from the first one.
    const uint32_t again = ScrollingTextImage(2951, args, 0, 1, 0);
    const ScrollingTextEntry& entry = ScrollingTextCache[again - ScrollingTextImageFirst];
    EXPECT_EQ(entry.scrollOffset, 0);
    // The sign image draws as a 64 x 32 image of the game.
    EXPECT_EQ(SpriteTable[again].width, ScrollingTextWidth);
    EXPECT_EQ(SpriteTable[again].height, ScrollingTextHeight);
    EXPECT_TRUE(SpriteTable[again].flags & SpriteFlagTransparent); // only the letters cover the scene
}

TEST_F(TextDraw, ASignRepeatsItsTextAlongThePathAndAnEmptyTextEnds) {
    // Path 0 has 24 columns; "May" (text 2053) is shorter, so the text comes round again.
    const uint32_t image = ScrollingTextImage(2053, nullptr, 0, 0, 0);
    const ScrollingTextEntry& entry = ScrollingTextCache[image - ScrollingTextImageFirst];
    int textColumns = 0;
    for (const char* c = "May"; *c; c++) textColumns += GlyphWidthTable[FontBaseSmall + *c - 0x20];
    // With a text of 24 columns or more the comparison loop would not run and the test would prove
    // nothing.
    ASSERT_LT(textColumns, 24);
    // Each value is a pixel offset into the 64 wide image: 803 is row 12, column 35, and 122 is
    // row 1, column 58. The text climbs one row for every two columns.
    const uint16_t path0[24] = {803, 804, 741, 742, 679, 680, 617, 618, 555, 556, 493, 494,
                                431, 432, 369, 370, 307, 308, 245, 246, 183, 184, 121, 122};
    // Column k of the path shows column k mod textColumns of the text.
    for (int k = textColumns; k < 24; k++) {
        for (int row = 0; row < 8; row++) {
            const bool early = entry.image[path0[k % textColumns] + 64 * row] != 0;
            const bool late = entry.image[path0[k] + 64 * row] != 0;
            EXPECT_EQ(early, late) << "column " << k << " row " << row;
        }
    }
    // Two blank columns also compare equal, so this makes sure that something was drawn.
    EXPECT_GT(std::count_if(entry.image, entry.image + sizeof entry.image, [](uint8_t p) { return p != 0; }), 0);

    // No text at all: the sign stays blank and the call returns.
    const uint32_t blank = ScrollingTextImage(0x9000, nullptr, 3, 2, 0);
    const ScrollingTextEntry& empty = ScrollingTextCache[blank - ScrollingTextImageFirst];
    EXPECT_TRUE(std::all_of(empty.image, empty.image + sizeof empty.image, [](uint8_t p) { return p == 0; }));
    // An unknown scroll path draws nothing either.
    const uint32_t unknown = ScrollingTextImage(2053, nullptr, 0, 9, 0);
    EXPECT_NE(unknown, ScrollingTextZoomedImage);
}

TEST_F(TextDraw, WrappedTextIsCentredLineByLineAndAsABlock) {
    // Text 2952 is wider than 120 pixels: it takes several lines of 10 pixels, centred on (100, 20).
    Screen screen;
    const int32_t height = DrawWrappedTextIdCentred(2952, nullptr, 3, 100, 20, 120, screen.target);
    const int lines = height / 10;
    ASSERT_GE(lines, 2);
    // Each line after the first raises the block by half a line: two lines start at 15, three at
    // 10.
    const int blockTop = 20 - 5 * (lines - 1);
    int top = 40, bottom = -1;
    for (int i = 0; i < int(screen.pixels.size()); i++)
        if (screen.pixels[i] != 0) {
            top = std::min(top, i / 200);
            bottom = std::max(bottom, i / 200);
        }
    EXPECT_GE(top, blockTop - 1);
    EXPECT_LE(top, blockTop + 3);
    EXPECT_LE(bottom, blockTop + 10 * lines);
    for (int line = 0; line < lines; line++) {
        int first = 200, last = -1;
        // A tall block can reach beyond the screen: four lines cover rows 5 to 44, six start at
        // -5. The bounds on y keep the index inside the pixels.
        for (int y = blockTop + line * 10; y < blockTop + (line + 1) * 10 && y < 40; y++)
            for (int x = 0; x < 200; x++)
                if (y >= 0 && screen.pixels[y * 200 + x] != 0) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
        EXPECT_LE(last - first, 121) << line;
        EXPECT_NEAR((first + last) / 2.0, 100, 3.0) << line;
    }
}

TEST_F(TextDraw, WavyTextMovesEachDrawnGlyphByItsOffset) {
    Screen flat, wavy;
    const int8_t level[] = {0, 0, 0};
    const int8_t down[] = {0, 5, 0};
    DrawStringWavy(3, 2, 2, "III", flat.target, level);
    DrawStringWavy(3, 2, 2, "III", wavy.target, down);
    // The second glyph starts one advance after x = 2. Only its own columns are scanned, so its
    // unmoved neighbours cannot affect the top row found.
    const int second = 2 + Advance('I');
    int flatTop = 40, wavyTop = 40;
    for (int y = 0; y < 40; y++)
        for (int x = second; x < second + Advance('I') - 1; x++) {
            if (flat.pixels[y * 200 + x] != 0) flatTop = std::min(flatTop, y);
            if (wavy.pixels[y * 200 + x] != 0) wavyTop = std::min(wavyTop, y);
        }
    // A positive offset moves the glyph down. If neither text drew anything, both tops would stay
    // 40 and this would fail.
    EXPECT_EQ(wavyTop, flatTop + 5);
}
