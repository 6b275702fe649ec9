#pragma once
// The dialog font: one DejaVu face rendered to one-bit rows at build time, drawn by the platform
// for its dialogs and its GDI text, on 32-bit frames and 8-bit surfaces alike.
#include <cstdint>
#include <string_view>
#include <vector>

struct DialogFontGlyph {
    uint8_t advance;
    uint32_t rows[16]; // bit x set: pixel x from the pen is drawn
};

#include "platform/dialog_font_glyphs.inc"

// A rectangle of pixels; right and bottom are not part of it.
struct PixelRect {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
};

template <typename Pixel> struct PixelArea {
    Pixel* pixels;
    int32_t width;
    int32_t height;
    int32_t pitch; // pixels from one row to the next
};

// The pen advance of a character (Latin-1); characters below the first draw nothing.
int32_t DialogGlyphAdvance(uint8_t character);
int32_t DialogTextWidth(std::string_view text);
// The lines of `text` ("\n" ends one) wrapped at spaces to fit `width`; a word wider than the
// width stands alone on its line.
std::vector<std::string_view> DialogTextWrap(std::string_view text, int32_t width);

// Draws `text` with the top of its line at y, inside both the area and `clip`.
template <typename Pixel>
void DialogTextDraw(PixelArea<Pixel> area, PixelRect clip, int32_t x, int32_t y, std::string_view text,
                    Pixel colour) {
    if (clip.left < 0) clip.left = 0;
    if (clip.top < 0) clip.top = 0;
    if (clip.right > area.width) clip.right = area.width;
    if (clip.bottom > area.height) clip.bottom = area.height;
    for (const char c : text) {
        const auto character = uint8_t(c);
        if (character < DialogFontFirst) continue;
        const DialogFontGlyph& glyph = DialogFontGlyphs[character - DialogFontFirst];
        for (int32_t row = 0; row < DialogFontLineHeight; row++) {
            const int32_t py = y + row;
            if (py < clip.top || py >= clip.bottom || glyph.rows[row] == 0) continue;
            for (int32_t bit = 0; bit < 32; bit++) {
                const int32_t px = x + bit;
                if ((glyph.rows[row] >> bit & 1) && px >= clip.left && px < clip.right)
                    area.pixels[py * area.pitch + px] = colour;
            }
        }
        x += glyph.advance;
    }
}
