/*
 * Draws texts glyph by glyph, measures, truncates and wraps them, and renders scrolling sign texts
 * into cached images. The DrawTextId family formats a text into the shared TextBuffer, sets
 * FontBase, adjusts the text in place where needed and ends in DrawStringCore, which reads it
 * through TextWalker. FontBase, TextColourRemap and TextDrawFlags are global: codes inside a text
 * change them, and the change outlasts the call. FontMetricsInit has to run first, with the sprite
 * table loaded, since glyph widths and sign columns come from tables it fills. Signs go through
 * ScrollingTextImage, which on a cache miss has RenderScrollingText lay the text along a pixel
 * path.
 */
#include "gfx/text_draw.h"

#include <algorithm>
#include <cstring>

#include "gfx/sprite.h"
#include "gfx/text_codes.h"

// Start of the current font within both GlyphWidthTable and the glyph images, a multiple of
// GlyphsPerFont: 0, 224, 448 or 672.
uint16_t FontBase = FontBaseB;
uint8_t GlyphWidthTable[4 * GlyphsPerFont];
// One byte per pixel column of a small-font glyph, with bit 0 as the top row: 0x05 lights rows 0
// and 2.
uint8_t ColumnFont[GlyphsPerFont][8];
// Maps glyph pixel values to colours: entry 1 is the body, entry 2 the outline, where 0 stands for
// no outline.
uint8_t TextColourRemap[256];
uint8_t TextDrawFlags;
ScrollingTextEntry ScrollingTextCache[ScrollingTextCacheSize];

namespace {

// Bytes from the first format code to here take no room in any font.
constexpr uint8_t NoWidthLast = 0x9E;

// Far enough out that no glyph of any font can reach into the target from there.
constexpr int32_t GlyphReach = 26;
// Vertical counterpart, measured from the top of a line: with target.y at 100, a line at y 81
// counts as hidden and one at 82 is drawn.
constexpr int32_t LineReach = 19;

// Raised once per unzoomed ScrollingTextImage call and stamped into the entry used, so the
// smallest lastUse marks the entry idle for longest.
uint32_t ScrollingTextUseCounter;
// Colour written for lit sign pixels; it holds over from one pass over the text to the next until
// a colour code changes it.
uint8_t ScrollingTextColour;

// Ends a path. It also has bit 15 set, the mark for a column that is not drawn, so it has to be
// tested before that bit.
constexpr uint16_t PathEnd = 0xFFFF;
// Each entry is where the top pixel of one text column goes in the 64 x 32 sign image, as x + 64 *
// y. 803 is x 35, y 12; 804 is x 36 in the same row; 741 is x 37, y 11, so this path climbs one
// row every two columns.
constexpr uint16_t ScrollingTextPath0[] = {803, 804, 741, 742, 679, 680, 617, 618, 555, 556, 493, 494, 431,
                                           432, 369, 370, 307, 308, 245, 246, 183, 184, 121, 122, PathEnd};
// Mirrors the slope of path 0: from 69 (x 5, y 1) the text goes down one row every two columns.
constexpr uint16_t ScrollingTextPath1[] = {69,  70,  135, 136, 201, 202, 267, 268, 333, 334, 399, 400, 465,
                                           466, 531, 532, 597, 598, 663, 664, 729, 730, 795, 796, PathEnd};
// Goes down from x 12, y 1 to the lowest row at x 32, y 10, then climbs again to x 50, y 1.
constexpr uint16_t ScrollingTextPath2[] = {76,  77,  142, 143, 208, 209, 274, 275, 340, 341, 406, 407, 472, 473,
                                           538, 539, 604, 605, 670, 671, 672, 609, 610, 547, 548, 485, 486, 423,
                                           424, 361, 362, 299, 300, 237, 238, 175, 176, 113, 114, PathEnd};
// Runs down from x 16, y 0 to x 48, y 16, with some steps of one or three columns per row in place
// of two.
constexpr uint16_t ScrollingTextPath3[] = {16,  81,  82,  147, 212, 213, 278, 343, 344, 409, 410, 475,
                                           476, 541, 542, 607, 608, 673, 674, 739, 740, 805, 806, 871,
                                           872, 937, 938, 939, 1004, 1005, 1006, 1071, 1072, PathEnd};
// Climbs from x 15, y 17 to x 48, y 0.
constexpr uint16_t ScrollingTextPath4[] = {1103, 1104, 1041, 1042, 1043, 980, 981, 982, 919, 920, 857, 858,
                                           795,  796,  733,  734,  671,  672, 609, 610, 547, 548, 485, 486,
                                           423,  424,  361,  298,  299,  236, 173, 174, 111, 48,  PathEnd};
// Indexed by an entry's scrollPath, so the order matters to callers.
constexpr const uint16_t* ScrollingTextPathTable[] = {ScrollingTextPath0, ScrollingTextPath1, ScrollingTextPath2,
                                                      ScrollingTextPath3, ScrollingTextPath4};
// Has to match the table's length: RenderScrollingText checks scrollPath against it before
// indexing.
constexpr int ScrollingTextPathCount = 5;

// Builds the value byte by byte, lowest first, so the source needs no alignment and the host's
// byte order plays no part: 1E 5A 00 00 gives 0x5A1E.
uint32_t LoadU32(const uint8_t* bytes) {
    return uint32_t{bytes[0]} | (uint32_t{bytes[1]} << 8) | (uint32_t{bytes[2]} << 16) | (uint32_t{bytes[3]} << 24);
}

bool IsFontCode(uint8_t code) {
    return code >= TextCodeFontSmall && code <= TextCodeFontA;
}

// Call it after IsFontCode has accepted the code; anything unknown falls through to font A.
uint16_t FontForCode(uint8_t code) {
    switch (code) {
    case TextCodeFontSmall: return FontBaseSmall;
    case TextCodeFontLarge: return FontBaseLarge;
    case TextCodeFontB: return FontBaseB;
    default: return FontBaseA;
    }
}

// The character must be 0x20 or above, or the index falls before the font's own part of the table.
// For 'A' (0x41) in FontBaseB the index is 224 + 65 - 32 = 257.
uint8_t GlyphAdvance(uint16_t font, uint8_t character) {
    return GlyphWidthTable[font + character - 0x20];
}

// Uses the same index as GlyphAdvance, counted from GlyphImageFirst, so widths and images stay in
// step.
uint32_t GlyphImage(uint16_t font, uint8_t character) {
    return GlyphImageFirst + font + character - 0x20;
}

// A text as a series of tokens: a printable byte, or a control code with its parameter bytes
// (which may be 0: an inline image's id usually holds zero bytes).
struct TextWalker {
    // Points at the next unread token. Parameter bytes have to be complete, because a control code
    // steps over its full count without looking for a 0 among them.
    const uint8_t* at;

    // The bytes are read as unsigned because the range tests depend on it: in a signed char 0x8E
    // is negative and would compare below 0x20.
    explicit TextWalker(const char* text) : at(reinterpret_cast<const uint8_t*>(text)) {}

    // The next token's first byte and its parameters; false at the terminating 0.
    bool Next(uint8_t* code, const uint8_t** params) {
        if (*at == 0) return false;
        *code = *at++;
        *params = at;
        // MoveXY (0x11), for example, moves on by three bytes in all: the code above and two
        // parameters here.
        at += TextControlParameterCount(*code);
        return true;
    }
};

bool IsPrintable(uint8_t code) {
    return code >= 0x20;
}

// The advance of a printable byte or an inline image in the given font; 0 for other codes.
int32_t TokenAdvance(uint8_t code, const uint8_t* params, uint16_t font) {
    // The id may carry flag bits, so they are masked off before indexing. An image number outside
    // the sprite table takes no room.
    if (code == TextCodeInlineImage) {
        const uint32_t image = LoadU32(params) & ImageNumberMask;
        return image < SpriteCount ? SpriteTable[image].width : 0;
    }
    // Control codes stop here because the width table starts at 0x20. Format and colour codes
    // pass, but FontMetricsInit gave them width 0.
    if (!IsPrintable(code)) return 0;
    return GlyphAdvance(font, code);
}

uint8_t WindowColourShade(uint8_t windowColour, int shade) {
    // The window colours' shades sit in entries 245..252 of their remap tables.
    return RemapTable(windowColour)[245 + shade];
}

// Entries are four bytes apart and the first two are used here: body colour, then outline colour.
// Returns null for a colour number of 14 or more or a table too short, and callers then keep the
// colour they have.
const uint8_t* TextColourEntry(uint8_t colourCode) {
    const auto data = SpriteData(TextColourTableImage);
    const size_t at = size_t{colourCode} * 4;
    if (colourCode >= TextColourCount || data.size() < at + 2) return nullptr;
    return data.data() + at;
}

void SetColourCode(uint8_t colourCode) {
    const uint8_t* entry = TextColourEntry(colourCode);
    if (entry == nullptr) return;
    TextColourRemap[1] = entry[0];
    TextColourRemap[2] = (TextDrawFlags & TextDrawFlagOutline) ? entry[1] : 0;
}

// Replaces the flags as a whole, so a fixed window colour from an earlier text does not linger.
// 0x25, for example, means colour code 5 with an outline.
void SetTextColour(uint8_t colour) {
    // Both keep values also have the outline and window bits set, so they must be caught before
    // those bits are read.
    if (colour == TextColourKeep || colour == TextColourKeepUnclipped) return;
    TextDrawFlags = (colour & TextColourOutline) ? TextDrawFlagOutline : 0;
    if (colour & TextColourWindow) {
        TextDrawFlags |= TextDrawFlagFixedColour;
        // Shades 4 and 6 are remap entries 249 and 251. The fixed-colour flag set above makes
        // DrawStringCore pass over colour codes in the text.
        TextColourRemap[1] = WindowColourShade(colour & 0x1F, 4);
        TextColourRemap[2] = WindowColourShade(colour & 0x1F, 6);
        return;
    }
    SetColourCode(colour & 0x1F);
}

// Half steps round down in whole pixels: 3 for the small font, 9 for the large one and 5 for the
// others.
int32_t LineStep(uint16_t font, bool half) {
    const int32_t full = FontLineHeight(font);
    return half ? full / 2 : full;
}

// What one call of the string drawer may additionally do.
struct StringDrawOptions {
    bool unclipped;
    int32_t* limit;         // glyphs and images still to draw, or null
    const int8_t* yOffsets; // wavy text, or null
};

// Walks the string once, keeping the pen in x and y and applying codes to the global font and
// colour state as they come. Glyphs are drawn in the font in force at that point, so FontBase must
// be set before the call and may differ after it.
void DrawStringCore(uint8_t colour, int32_t x, int32_t y, const char* string, const DrawTarget& target,
                    StringDrawOptions options) {
    const int32_t right = target.x + target.width;
    const int32_t bottom = target.y + target.height;
    // Quick rejection of texts outside the target, taking none to reach over 1280 pixels right or
    // 480 down from its start. It returns before any font or colour state changes.
    // TextColourKeepUnclipped bypasses the test.
    if (colour != TextColourKeepUnclipped &&
        (x >= right || x + 1280 <= target.x || y >= bottom || y + 480 <= target.y))
        return;
    SetTextColour(colour);

    // Line breaks return to startX, and the move codes count from this start rather than from the
    // current pen.
    const int32_t startX = x;
    const int32_t startY = y;
    bool restOfLineSkipped = false;
    TextWalker walker(string);
    uint8_t code;
    const uint8_t* params = nullptr;
    while (walker.Next(&code, &params)) {
        // Tested before each token, so once the limit is used up the codes that follow no longer
        // take effect either.
        if (options.limit != nullptr && *options.limit <= 0) return;
        switch (code) {
        case TextCodeMoveX:
            x = startX + params[0];
            continue;
        case TextCodeRemapColour:
            if (!(TextDrawFlags & TextDrawFlagFixedColour)) {
                // 0xF9 is 249, the same entry that WindowColourShade gives for shade 4.
                TextColourRemap[1] = RemapTable(params[0])[0xF9];
                TextColourRemap[2] = (TextDrawFlags & TextDrawFlagOutline) ? 1 : 0;
            }
            continue;
        case TextCodeNewLine:
        case TextCodeHalfLine:
            x = startX;
            // The step follows the font in force at the break, which a font code earlier in the
            // line may have changed.
            y += LineStep(FontBase, code == TextCodeHalfLine);
            restOfLineSkipped = false;
            continue;
        // This changes the flag alone; the outline entry of TextColourRemap follows with the next
        // colour code.
        case TextCodeOutlineOn: TextDrawFlags |= TextDrawFlagOutline; continue;
        case TextCodeOutlineOff: TextDrawFlags &= ~TextDrawFlagOutline; continue;
        case TextCodeMoveXY:
            x = startX + params[0];
            y = startY + params[1];
            restOfLineSkipped = false;
            continue;
        default: break;
        }
        if (IsFontCode(code)) {
            FontBase = FontForCode(code);
            continue;
        }
        if (code >= TextCodeFirstColour && code <= TextCodeLastColour) {
            if (!(TextDrawFlags & TextDrawFlagFixedColour)) SetColourCode(code - TextCodeFirstColour);
            continue;
        }
        // Format codes left in the text and the unused bytes up to 0x9E draw nothing, matching
        // their width of 0. The inline image code lies below 0x20 and needs its own exception.
        if (code != TextCodeInlineImage && (!IsPrintable(code) || (code >= TextCodeFirstFormat && code <= NoWidthLast)))
            continue;

        // A glyph or an inline image.
        const bool lineHidden = y + LineReach <= target.y || y >= bottom;
        // Skipped glyphs move no pen, but the loop goes on, since later codes may start a new line
        // or change font and colour.
        if (lineHidden || restOfLineSkipped) continue;
        if (x >= right) {
            restOfLineSkipped = true;
            continue;
        }
        const int32_t advance = TokenAdvance(code, params, FontBase);
        // Inline images take an offset from the table too, though it is not added to their y.
        const int8_t wave = options.yOffsets != nullptr ? *options.yOffsets++ : 0;
        // Glyphs too far left are not drawn, yet they still advance the pen, take a wave offset
        // and count toward the limit.
        if (x + GlyphReach >= target.x) {
            if (code == TextCodeInlineImage) {
                DrawSprite(LoadU32(params), x, y, target);
            } else {
                // Set afresh for each glyph, so none depends on what an inline image drawn before
                // it left in these globals.
                DrawFlags = ImageIdRemap;
                CurrentRemap = TextColourRemap;
                DrawSpriteNoRemap(GlyphImage(FontBase, code), x, y + wave, target);
            }
        }
        if (options.limit != nullptr) --*options.limit;
        x += advance;
    }
}

// The end of one line of a wrapped text: its terminating 0, stepping over parameter bytes.
const char* LineEnd(const char* line) {
    TextWalker walker(line);
    uint8_t code;
    const uint8_t* params;
    while (walker.Next(&code, &params)) {}
    return reinterpret_cast<const char*>(walker.at);
}

// Overwrites TextBuffer, so an earlier text there is lost. A block that is given must hold
// argsSize bytes.
void FormatIntoTextBuffer(uint16_t textId, const void* args, size_t argsSize) {
    FormatArguments arguments = args != nullptr ? FormatArgumentsOver(static_cast<const uint8_t*>(args), argsSize)
                                                : FormatArgsCursor();
    FormatText(textId, arguments, TextBuffer);
}

void FormatIntoTextBuffer(uint16_t textId, const void* args) {
    FormatIntoTextBuffer(textId, args, FormatArgsSize);
}

// Takes its colours from TextColourRemap, so the text has to be drawn first. A second line, one
// pixel right and down, serves as the outline.
void Underline(int32_t x, int32_t y, int32_t width, const DrawTarget& target) {
    // Limits coordinates before narrowing them: 40000 becomes 32767, where a plain cast would wrap
    // to -25536.
    const auto clamp16 = [](int32_t v) { return static_cast<int16_t>(std::clamp(v, -32768, 32767)); };
    DrawLine(clamp16(x), clamp16(y + 10), clamp16(x + width), clamp16(y + 10), TextColourRemap[1], target);
    if (TextColourRemap[2] != 0)
        DrawLine(clamp16(x + 1), clamp16(y + 11), clamp16(x + width + 1), clamp16(y + 11), TextColourRemap[2], target);
}

// Draws the lines of a wrapped TextBuffer; centred lines are centred on x.
int32_t DrawWrappedLines(WrapResult wrap, uint16_t fontBase, uint8_t colour, int32_t x, int32_t y, bool centred,
                         int32_t* limit, const DrawTarget& target) {
    const int32_t lineHeight = FontLineHeight(wrap.fontBase);
    const char* line = TextBuffer;
    FontBase = fontBase;
    // Each break ends one line, so there is one line more than there are breaks.
    for (int32_t i = 0; i <= wrap.lineBreaks; i++) {
        const int32_t lineX = centred ? x - MeasureTextWidth(line) / 2 : x;
        DrawStringCore(colour, lineX, y, line, target, {false, limit, nullptr});
        // Later lines keep the current colours, so a colour code in one line carries on into the
        // next.
        colour = TextColourKeep;
        y += lineHeight;
        // The byte after a line's 0 starts the next line. After the last line the pointer is not
        // read again.
        line = LineEnd(line) + 1;
    }
    return lineHeight * (wrap.lineBreaks + 1);
}

// Wraps before placing, because the top depends on the number of breaks. The limit is shared by
// the lines, while the returned height covers them all, drawn or not.
int32_t DrawWrappedCentred(uint16_t textId, const void* args, uint16_t fontBase, uint8_t colour, int32_t x,
                           int32_t y, int32_t width, int32_t* limit, const DrawTarget& target) {
    FormatIntoTextBuffer(textId, args);
    FontBase = fontBase;
    const WrapResult wrap = WrapTextToWidth(TextBuffer, width);
    // A single line stays at y. With two breaks and a line height of 10 the top is y - 10, putting
    // the lines at y - 10, y and y + 10.
    const int32_t top = y - (FontLineHeight(wrap.fontBase) / 2) * wrap.lineBreaks;
    return DrawWrappedLines(wrap, fontBase, colour, x, top, true, limit, target);
}

} // namespace

// --- Fonts ----------------------------------------------------------------------------------

int32_t FontLineHeight(uint16_t fontBase) {
    switch (fontBase) {
    case FontBaseSmall: return 6;
    case FontBaseLarge: return 18;
    default: return 10;
    }
}

// Fills the width table and small-font columns, empties the sign cache and selects the default
// font. It draws glyphs through TextColourRemap and leaves its own values there.
void FontMetricsInit() {
    for (int font = 0; font < 4; font++) {
        const uint16_t base = static_cast<uint16_t>(font * GlyphsPerFont);
        const bool widened = base == FontBaseSmall || base == FontBaseLarge;
        // An int counter is needed: a uint8_t would wrap after 0xFF and the loop would not end.
        for (int c = 0x20; c <= 0xFF; c++) {
            uint8_t width = 0;
            if (c < TextCodeFirstFormat || c > NoWidthLast) {
                // Small and large glyphs get one pixel more than their sprite width as spacing.
                width = static_cast<uint8_t>(SpriteTable[GlyphImage(base, static_cast<uint8_t>(c))].width + (widened ? 1 : 0));
            }
            GlyphWidthTable[base + c - 0x20] = width;
        }
    }

    // The small font as 8 x 8 bit columns, for the signs.
    uint8_t scratch[8 * 8];
    const DrawTarget scratchTarget = {scratch, 0, 0, 8, 8, 0, 0};
    // With entry 1 as the sole nonzero one, body pixels come out as 1 and outline pixels as 0, so
    // the bit test below picks up the body alone.
    std::memset(TextColourRemap, 0, sizeof TextColourRemap);
    TextColourRemap[1] = 1;
    for (int c = 0; c < GlyphsPerFont; c++) {
        std::memset(scratch, 0, sizeof scratch);
        DrawFlags = ImageIdRemap;
        CurrentRemap = TextColourRemap;
        DrawSpriteNoRemap(GlyphImage(FontBaseSmall, static_cast<uint8_t>(c + 0x20)), 0, 0, scratchTarget);
        for (int column = 0; column < 8; column++) {
            uint8_t bits = 0;
            for (int row = 0; row < 8; row++) bits |= static_cast<uint8_t>((scratch[row * 8 + column] & 1) << row);
            ColumnFont[c][column] = bits;
        }
    }

    for (int i = 0; i < ScrollingTextCacheSize; i++) {
        ScrollingTextCache[i].textId = 0xFFFF;
        ScrollingTextCache[i].lastUse = 0;
        // Ties image ids 0x3F0 to 0x3FF to the 16 entries, just below ScrollingTextZoomedImage at
        // 0x400.
        SpriteSetRuntimeImage(ScrollingTextImageFirst + i, ScrollingTextCache[i].image, ScrollingTextWidth,
                              ScrollingTextHeight);
    }
    ScrollingTextUseCounter = 0;
    // Signs take their colour from the codes in their texts; until the first one, colour code 0.
    if (const uint8_t* colour = TextColourEntry(0)) ScrollingTextColour = colour[0];
    FontBase = FontBaseB;
}

// --- Drawing strings ------------------------------------------------------------------------

void DrawString(uint8_t colour, int32_t x, int32_t y, const char* string, const DrawTarget& target) {
    DrawStringCore(colour, x, y, string, target, {false, nullptr, nullptr});
}

// count is a local copy that the drawer lowers, so the result can be passed on as the limit for a
// following string.
int32_t DrawStringLimited(uint8_t colour, int32_t x, int32_t y, const char* string, const DrawTarget& target,
                          int32_t count) {
    DrawStringCore(colour, x, y, string, target, {false, &count, nullptr});
    return count;
}

// The table's length is not checked: it needs one entry for each glyph or inline image the text
// can draw.
void DrawStringWavy(uint8_t colour, int32_t x, int32_t y, const char* string, const DrawTarget& target,
                    const int8_t* yOffsets) {
    DrawStringCore(colour, x, y, string, target, {false, nullptr, yOffsets});
}

// --- Measuring, wrapping, truncating --------------------------------------------------------

int32_t MeasureTextWidth(const char* string) {
    uint16_t font = FontBase;
    int32_t width = 0;
    TextWalker walker(string);
    uint8_t code;
    const uint8_t* params = nullptr;
    while (walker.Next(&code, &params)) {
        if (IsFontCode(code)) font = FontForCode(code);
        else width += TokenAdvance(code, params, font);
    }
    // Leaves out the last pixel of the final advance; an empty text gives 0 rather than -1.
    return width > 0 ? width - 1 : 0;
}

// Replaces spaces and newline codes with 0, which turns the buffer into consecutive strings for
// DrawWrappedLines. With a width of 50 and 6-pixel characters, "aaaa bbbb" reaches 54 at the last
// b, so the space becomes 0 and the new line already holds 18 pixels.
WrapResult WrapTextToWidth(char* string, int32_t width, int32_t bufferSize) {
    uint8_t* text = reinterpret_cast<uint8_t*>(string);
    size_t length = static_cast<size_t>(LineEnd(string) - string);
    uint16_t font = FontBase;
    int32_t breaks = 0;
    int32_t lineWidth = 0;
    // Width since the last space: what moves to the new line when the break is made at that space.
    int32_t widthAfterSpace = 0;
    uint8_t* lastSpace = nullptr;
    uint8_t* at = text;
    while (*at != 0) {
        const uint8_t code = *at;
        const int count = TextControlParameterCount(code);
        if (code == TextCodeNewLine) {
            *at++ = 0;
            breaks++;
            lineWidth = widthAfterSpace = 0;
            lastSpace = nullptr;
            continue;
        }
        if (IsFontCode(code)) font = FontForCode(code);
        const int32_t advance = TokenAdvance(code, at + 1, font);
        const bool printable = code == TextCodeInlineImage || (IsPrintable(code) && advance > 0);
        // A line keeps at least one character, even one wider than the limit, so each break leaves
        // progress behind it.
        if (printable && lineWidth > 0 && lineWidth + advance > width) {
            if (lastSpace != nullptr) {
                *lastSpace = 0;
                lineWidth = widthAfterSpace;
            } else {
                // Make room for a break before this character, within the buffer.
                if (length + 2 > size_t(bufferSize)) {
                    *at = 0;
                    break;
                }
                // The count includes the terminating 0, and memmove is required because the two
                // ranges overlap.
                std::memmove(at + 1, at, length - (at - text) + 1);
                *at++ = 0;
                length++;
                lineWidth = 0;
            }
            breaks++;
            lastSpace = nullptr;
            widthAfterSpace = 0;
        }
        lineWidth += advance;
        widthAfterSpace += advance;
        if (code == ' ') {
            lastSpace = at;
            widthAfterSpace = 0;
        }
        at += 1 + count;
    }
    return {breaks, font};
}

// Remembers the last cut that leaves room for the dots and uses it once the text proves too wide.
// With width 50, 3-pixel dots and 6-pixel characters, the ninth character overflows at 54 and the
// cut is after the sixth, at 36, as 36 + 9 fits.
int32_t TruncateTextToWidth(char* string, int32_t width, int32_t bufferSize) {
    uint8_t* text = reinterpret_cast<uint8_t*>(string);
    uint16_t font = FontBase;
    int32_t ellipsis = 3 * GlyphAdvance(font, '.');
    int32_t running = 0;
    size_t cut = 0;
    // The last place where "..." and its 0 still fit in the buffer, for a cut too near its end.
    size_t lastRoomy = 0;
    size_t at = 0;
    while (text[at] != 0) {
        if (at + 4 <= size_t(bufferSize)) lastRoomy = at;
        const uint8_t code = text[at];
        const int count = TextControlParameterCount(code);
        if (IsFontCode(code)) {
            font = FontForCode(code);
            // The dots are drawn in the font in force at the cut, so their width changes with it.
            ellipsis = 3 * GlyphAdvance(font, '.');
        }
        if (code == TextCodeMoveX) running = text[at + 1];
        else running += TokenAdvance(code, text + at + 1, font);
        if (running > width) {
            const size_t end = cut + 4 <= size_t(bufferSize) ? cut : std::min(cut, lastRoomy);
            // Copies the dots with their 0. They may reach past the text's old end, so the buffer
            // must really have bufferSize bytes.
            std::memcpy(text + end, "...", 4);
            return MeasureTextWidth(string);
        }
        at += 1 + count;
        if (running <= width - ellipsis) cut = at;
    }
    return MeasureTextWidth(string);
}

// --- The DrawTextId family ------------------------------------------------------------------

void DrawTextId(uint16_t textId, const void* args, uint8_t colour, int32_t x, int32_t y, const DrawTarget& target) {
    FormatIntoTextBuffer(textId, args);
    FontBase = FontBaseB;
    DrawString(colour, x, y, TextBuffer, target);
}

void DrawTextIdFontA(uint16_t textId, const void* args, uint8_t colour, int32_t x, int32_t y,
                     const DrawTarget& target) {
    FormatIntoTextBuffer(textId, args);
    FontBase = FontBaseA;
    DrawString(colour, x, y, TextBuffer, target);
}

void DrawTextIdClipped(uint16_t textId, const void* args, uint8_t colour, int32_t x, int32_t y, int32_t width,
                       const DrawTarget& target) {
    FormatIntoTextBuffer(textId, args);
    FontBase = FontBaseB;
    // Shortens TextBuffer itself, so the drawing below needs no width.
    TruncateTextToWidth(TextBuffer, width);
    DrawString(colour, x, y, TextBuffer, target);
}

void DrawTextIdCentredClipped(uint16_t textId, const void* args, uint8_t colour, int32_t x, int32_t y,
                              int32_t width, const DrawTarget& target) {
    FormatIntoTextBuffer(textId, args);
    FontBase = FontBaseB;
    const int32_t drawn = TruncateTextToWidth(TextBuffer, width);
    // Centres on drawn - 1: a width of 40 starts at x - 19, where DrawTextIdCentred gives x - 20.
    // A width of 0 leaves x as it is, as -1 / 2 is 0.
    DrawString(colour, x - (drawn - 1) / 2, y, TextBuffer, target);
}

void DrawTextIdRightAligned(uint16_t textId, const void* args, uint8_t colour, int32_t x, int32_t y,
                            const DrawTarget& target) {
    FormatIntoTextBuffer(textId, args);
    FontBase = FontBaseB;
    DrawString(colour, x - MeasureTextWidth(TextBuffer), y, TextBuffer, target);
}

void DrawTextIdCentred(uint16_t textId, const void* args, uint8_t colour, int32_t x, int32_t y,
                       const DrawTarget& target) {
    FormatIntoTextBuffer(textId, args);
    FontBase = FontBaseB;
    DrawString(colour, x - MeasureTextWidth(TextBuffer) / 2, y, TextBuffer, target);
}

void DrawTextIdCentredMax(uint16_t textId, const void* args, uint8_t colour, int32_t x, int32_t y,
                          int32_t maxWidth, const DrawTarget& target) {
    FormatIntoTextBuffer(textId, args);
    FontBase = FontBaseB;
    const int32_t width = MeasureTextWidth(TextBuffer);
    // A text exactly maxWidth wide is still drawn. On return TextBuffer holds the formatted text
    // either way.
    if (width > maxWidth) return;
    DrawString(colour, x - width / 2, y, TextBuffer, target);
}

void DrawTextIdUnderlined(uint16_t textId, const void* args, uint8_t colour, int32_t x, int32_t y,
                          const DrawTarget& target) {
    FormatIntoTextBuffer(textId, args);
    FontBase = FontBaseB;
    // Measured before drawing, because font codes in the text can change FontBase and with it the
    // starting font of a later measurement.
    const int32_t width = MeasureTextWidth(TextBuffer);
    DrawString(colour, x, y, TextBuffer, target);
    Underline(x, y, width, target);
}

void DrawTextIdRightUnderlined(uint16_t textId, const void* args, uint8_t colour, int32_t x, int32_t y,
                               const DrawTarget& target) {
    FormatIntoTextBuffer(textId, args);
    FontBase = FontBaseB;
    const int32_t width = MeasureTextWidth(TextBuffer);
    DrawString(colour, x - width, y, TextBuffer, target);
    Underline(x - width, y, width, target);
}

void DrawTextIdCentredUnderlined(uint16_t textId, const void* args, uint8_t colour, int32_t x, int32_t y,
                                 const DrawTarget& target) {
    FormatIntoTextBuffer(textId, args);
    FontBase = FontBaseB;
    const int32_t width = MeasureTextWidth(TextBuffer);
    DrawString(colour, x - width / 2, y, TextBuffer, target);
    Underline(x - width / 2, y, width, target);
}

int32_t DrawWrappedTextIdCentred(uint16_t textId, const void* args, uint8_t colour, int32_t x, int32_t y,
                                 int32_t width, const DrawTarget& target) {
    return DrawWrappedCentred(textId, args, FontBaseB, colour, x, y, width, nullptr, target);
}

int32_t DrawWrappedTextIdCentredSmall(uint16_t textId, const void* args, uint8_t colour, int32_t x, int32_t y,
                                      int32_t width, const DrawTarget& target) {
    return DrawWrappedCentred(textId, args, FontBaseSmall, colour, x, y, width, nullptr, target);
}

int32_t DrawWrappedTextIdCentredLimited(uint16_t textId, const void* args, uint8_t colour, int32_t x, int32_t y,
                                        int32_t width, int32_t count, const DrawTarget& target) {
    // count is this call's own copy, so the number left over does not reach the caller.
    return DrawWrappedCentred(textId, args, FontBaseB, colour, x, y, width, &count, target);
}

int32_t DrawWrappedTextId(uint16_t textId, const void* args, uint8_t colour, int32_t x, int32_t y, int32_t width,
                          const DrawTarget& target) {
    FormatIntoTextBuffer(textId, args);
    FontBase = FontBaseB;
    const WrapResult wrap = WrapTextToWidth(TextBuffer, width);
    return DrawWrappedLines(wrap, FontBaseB, colour, x, y, false, nullptr, target);
}

// --- Scrolling signs ------------------------------------------------------------------------

namespace {

// Feeds the text's columns one by one to the path entries, starting over at the text's end until
// the path is full. A path number out of range leaves the image blank.
void RenderScrollingText(ScrollingTextEntry& entry) {
    if (entry.scrollPath >= ScrollingTextPathCount) return;
    const uint16_t* path = ScrollingTextPathTable[entry.scrollPath];
    // May exceed the text's length: with 40 columns and an offset of 50, the first pass and 10
    // columns of the second are dropped, so the sign starts at column 10.
    int32_t toDrop = entry.scrollOffset;
    for (;;) {
        bool anyColumn = false;
        TextWalker walker(TextBuffer);
        uint8_t code;
        const uint8_t* params = nullptr;
        while (walker.Next(&code, &params)) {
            // Colour codes take effect even among dropped columns, so the first visible column has
            // the right colour.
            if (code >= TextCodeFirstColour && code <= TextCodeLastColour) {
                if (const uint8_t* colour = TextColourEntry(code - TextCodeFirstColour)) ScrollingTextColour = colour[0];
                continue;
            }
            if (!IsPrintable(code)) continue;
            const int advance = GlyphAdvance(FontBaseSmall, code);
            for (int column = 0; column < advance; column++) {
                anyColumn = true;
                if (toDrop > 0) {
                    toDrop--;
                    continue;
                }
                const uint16_t offset = *path++;
                if (offset == PathEnd) return;
                if (offset & 0x8000) continue;
                // The stored glyphs are 8 columns wide; further columns of an advance stay blank
                // but still use up a path entry.
                const uint8_t bits = column < 8 ? ColumnFont[code - 0x20][column] : 0;
                for (int row = 0; row < 8; row++) {
                    const int pixel = offset + ScrollingTextWidth * row;
                    if ((bits >> row & 1) && pixel < ScrollingTextWidth * ScrollingTextHeight)
                        entry.image[pixel] = ScrollingTextColour;
                }
            }
        }
        // A text without a single column would never fill the path.
        if (!anyColumn) return;
    }
}

} // namespace

// The key is the text id, both arguments, offset and path, so each scroll step is an image of its
// own. A hit costs a search; a miss renders into the entry unused for longest and overwrites
// TextBuffer.
uint32_t ScrollingTextImage(uint16_t textId, const void* args, uint16_t scrollOffset, uint16_t scrollPath,
                            uint16_t targetZoom) {
    if (targetZoom != 0) return ScrollingTextZoomedImage;
    ScrollingTextUseCounter++;
    uint32_t arguments[2] = {0, 0};
    if (args != nullptr) std::memcpy(arguments, args, sizeof arguments);
    for (int i = 0; i < ScrollingTextCacheSize; i++) {
        ScrollingTextEntry& entry = ScrollingTextCache[i];
        if (entry.textId == textId && entry.arguments[0] == arguments[0] && entry.arguments[1] == arguments[1] &&
            entry.scrollOffset == scrollOffset && entry.scrollPath == scrollPath) {
            entry.lastUse = ScrollingTextUseCounter;
            return ScrollingTextImageFirst + i;
        }
    }
    int chosen = 0;
    // Free entries have lastUse 0 and go before used ones. On a tie the later index wins, so an
    // empty cache fills from entry 15 down to 0.
    for (int i = 1; i < ScrollingTextCacheSize; i++)
        if (ScrollingTextCache[i].lastUse <= ScrollingTextCache[chosen].lastUse) chosen = i;
    ScrollingTextEntry& entry = ScrollingTextCache[chosen];
    entry.textId = textId;
    entry.arguments[0] = arguments[0];
    entry.arguments[1] = arguments[1];
    entry.scrollOffset = scrollOffset;
    entry.scrollPath = scrollPath;
    entry.lastUse = ScrollingTextUseCounter;
    // Needed because rendering writes lit pixels alone, and the previous sign would show through.
    std::memset(entry.image, 0, sizeof entry.image);
    // Passes the local copy, so null args mean two zeros here and not the global FormatArgs as
    // elsewhere.
    FormatIntoTextBuffer(textId, arguments, sizeof arguments);
    RenderScrollingText(entry);
    return ScrollingTextImageFirst + chosen;
}
