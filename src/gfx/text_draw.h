#pragma once
// Drawing texts glyph by glyph in the game's four fonts, measuring, wrapping and truncating them,
// and the scrolling sign images.
#include <cstdint>

#include "gfx/draw_target.h"
#include "gfx/text_format.h"

inline constexpr uint32_t GlyphImageFirst = 0x5A1E;
inline constexpr uint32_t TextColourTableImage = 0x5E3B;
inline constexpr int GlyphsPerFont = 224;
inline constexpr int TextColourCount = 14;

enum FontBaseValue : uint16_t {
    FontBaseA = 0x000,
    FontBaseB = 0x0E0, // the default for drawn texts
    FontBaseSmall = 0x1C0,
    FontBaseLarge = 0x2A0,
};

enum TextDrawFlag : uint8_t {
    TextDrawFlagFixedColour = 0x01, // colour codes in the text are ignored
    TextDrawFlagOutline = 0x02,
};

// Colour byte of DrawString: values 0..13 are colour codes, with these bits.
inline constexpr uint8_t TextColourOutline = 0x20;
inline constexpr uint8_t TextColourWindow = 0x40; // bits 0-4 a window colour
inline constexpr uint8_t TextColourKeepUnclipped = 0xFE;
inline constexpr uint8_t TextColourKeep = 0xFF;

inline constexpr uint32_t ScrollingTextImageFirst = 0x3F0;
inline constexpr uint32_t ScrollingTextZoomedImage = 0x400;
inline constexpr int ScrollingTextCacheSize = 16;
inline constexpr int ScrollingTextWidth = 64;
inline constexpr int ScrollingTextHeight = 32;

extern uint16_t FontBase;
extern uint8_t GlyphWidthTable[4 * GlyphsPerFont];
extern uint8_t ColumnFont[GlyphsPerFont][8];
extern uint8_t TextColourRemap[256];
extern uint8_t TextDrawFlags;

struct ScrollingTextEntry {
    uint16_t textId; // 0xFFFF: free
    uint32_t arguments[2];
    uint16_t scrollOffset;
    uint16_t scrollPath;
    uint32_t lastUse;
    uint8_t image[ScrollingTextWidth * ScrollingTextHeight];
};
extern ScrollingTextEntry ScrollingTextCache[ScrollingTextCacheSize];

void FontMetricsInit();

void DrawString(uint8_t colour, int32_t x, int32_t y, const char* string, const DrawTarget& target);
// Draws at most count glyphs and inline images; returns the count left.
int32_t DrawStringLimited(uint8_t colour, int32_t x, int32_t y, const char* string, const DrawTarget& target,
                          int32_t count);
// Each character takes the next signed y offset of the table.
void DrawStringWavy(uint8_t colour, int32_t x, int32_t y, const char* string, const DrawTarget& target,
                    const int8_t* yOffsets);

int32_t MeasureTextWidth(const char* string);
struct WrapResult {
    int32_t lineBreaks;
    uint16_t fontBase; // the font in force at the end of the text
};
// Breaks the text in place into lines of at most width pixels; the text grows by at most one byte per
// break, and never past bufferSize bytes (a break that would not fit is not made).
WrapResult WrapTextToWidth(char* string, int32_t width, int32_t bufferSize = TextBufferSize);
// Cuts a text wider than width and ends it with "..." where the text and the dots fit, never writing
// past bufferSize bytes; returns the width of what is left.
int32_t TruncateTextToWidth(char* string, int32_t width, int32_t bufferSize = TextBufferSize);
// The pixels between lines of the given font.
int32_t FontLineHeight(uint16_t fontBase);

// The DrawTextId family formats into TextBuffer with an argument block of FormatArgsSize bytes;
// a null block means the global FormatArgs.
void DrawTextId(uint16_t textId, const void* args, uint8_t colour, int32_t x, int32_t y, const DrawTarget& target);
void DrawTextIdFontA(uint16_t textId, const void* args, uint8_t colour, int32_t x, int32_t y,
                     const DrawTarget& target);
void DrawTextIdClipped(uint16_t textId, const void* args, uint8_t colour, int32_t x, int32_t y, int32_t width,
                       const DrawTarget& target);
void DrawTextIdCentredClipped(uint16_t textId, const void* args, uint8_t colour, int32_t x, int32_t y,
                              int32_t width, const DrawTarget& target);
void DrawTextIdRightAligned(uint16_t textId, const void* args, uint8_t colour, int32_t x, int32_t y,
                            const DrawTarget& target);
void DrawTextIdCentred(uint16_t textId, const void* args, uint8_t colour, int32_t x, int32_t y,
                       const DrawTarget& target);
// Draws nothing when the text is wider than maxWidth.
void DrawTextIdCentredMax(uint16_t textId, const void* args, uint8_t colour, int32_t x, int32_t y,
                          int32_t maxWidth, const DrawTarget& target);
void DrawTextIdUnderlined(uint16_t textId, const void* args, uint8_t colour, int32_t x, int32_t y,
                          const DrawTarget& target);
void DrawTextIdRightUnderlined(uint16_t textId, const void* args, uint8_t colour, int32_t x, int32_t y,
                               const DrawTarget& target);
void DrawTextIdCentredUnderlined(uint16_t textId, const void* args, uint8_t colour, int32_t x, int32_t y,
                                 const DrawTarget& target);
// Wrapped into width, each line centred on x, the block centred on y; returns the block's height.
int32_t DrawWrappedTextIdCentred(uint16_t textId, const void* args, uint8_t colour, int32_t x, int32_t y,
                                 int32_t width, const DrawTarget& target);
// As above in the small font.
int32_t DrawWrappedTextIdCentredSmall(uint16_t textId, const void* args, uint8_t colour, int32_t x, int32_t y,
                                      int32_t width, const DrawTarget& target);
// As the first, drawing at most count characters.
int32_t DrawWrappedTextIdCentredLimited(uint16_t textId, const void* args, uint8_t colour, int32_t x, int32_t y,
                                        int32_t width, int32_t count, const DrawTarget& target);
// Wrapped into width, left aligned, from y down; returns the height drawn.
int32_t DrawWrappedTextId(uint16_t textId, const void* args, uint8_t colour, int32_t x, int32_t y, int32_t width,
                          const DrawTarget& target);

// The image of a scrolling sign for the text, its first two argument dwords (8 bytes, or null for
// none), the scroll offset and path; ScrollingTextZoomedImage when the paint target is zoomed.
uint32_t ScrollingTextImage(uint16_t textId, const void* args, uint16_t scrollOffset, uint16_t scrollPath,
                            uint16_t targetZoom);
