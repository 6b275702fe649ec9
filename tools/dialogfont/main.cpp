// Writes the dialog font: the Latin-1 characters of one DejaVu face as one-bit rows, for the
// dialogs that the platform draws over the game's picture.
//   gyrovale_dialogfont FONT_FILE PIXEL_SIZE LINE_HEIGHT BASELINE OUTPUT
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Turns a font face into C++ source text: main opens the face at the given pixel size, has Render
// rasterise the character codes in rising order, and prints each result as one table entry. An
// entry's index is therefore its code less FirstCharacter, so 'A' (0x41) lands at 33.
constexpr int FirstCharacter = 0x20;
constexpr int CharacterCount = 0x100 - FirstCharacter;
// Pixels at or beyond this column are dropped, which also keeps the shift in Render below the
// word's width.
constexpr int MaxWidth = 32; // a row is one 32-bit word

struct Glyph {
    int advance;
    std::vector<unsigned> rows;
};

// A character that fails to load still yields lineHeight empty rows and advance 0, so later
// entries keep their index.
Glyph Render(FT_Face face, int character, int lineHeight, int baseline) {
    Glyph glyph{0, std::vector<unsigned>(size_t(lineHeight), 0u)};
    if (FT_Load_Char(face, FT_ULong(character), FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) return glyph;
    const FT_GlyphSlot slot = face->glyph;
    // The advance is in 64ths of a pixel; adding 32 rounds to nearest, so 480 (7.5 pixels) gives
    // 8.
    glyph.advance = int((slot->advance.x + 32) >> 6);
    const FT_Bitmap& bitmap = slot->bitmap;
    for (unsigned row = 0; row < bitmap.rows; row++) {
        // bitmap_top counts upwards from the baseline while y counts downwards: baseline 12 and
        // top 9 put the first row at y 3.
        const int y = baseline - slot->bitmap_top + int(row);
        if (y < 0 || y >= lineHeight) continue;
        for (unsigned column = 0; column < bitmap.width; column++) {
            const int x = slot->bitmap_left + int(column);
            if (x < 0 || x >= MaxWidth) continue;
            // FreeType packs the leftmost pixel in the high bit, but the output holds x 0 in the
            // lowest bit.
            if (bitmap.buffer[row * unsigned(bitmap.pitch) + column / 8] & (0x80 >> (column % 8)))
                glyph.rows[size_t(y)] |= 1u << x;
        }
    }
    return glyph;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s FONT_FILE PIXEL_SIZE LINE_HEIGHT BASELINE OUTPUT\n", argv[0]);
        return 2;
    }
    const int pixelSize = std::atoi(argv[2]);
    const int lineHeight = std::atoi(argv[3]);
    const int baseline = std::atoi(argv[4]);
    FT_Library library;
    FT_Face face;
    if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, argv[1], 0, &face) != 0 ||
        FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixelSize)) != 0) {
        std::fprintf(stderr, "%s: cannot load %s\n", argv[0], argv[1]);
        return 1;
    }
    // Opened only once the font has loaded, so a bad font leaves an existing output untouched.
    FILE* out = std::fopen(argv[5], "w");
    if (out == nullptr) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[5]);
        return 1;
    }
    std::fprintf(out, "// Written at build time by gyrovale_dialogfont from %s.\n", argv[1]);
    std::fprintf(out, "inline constexpr int DialogFontLineHeight = %d;\n", lineHeight);
    std::fprintf(out, "inline constexpr int DialogFontBaseline = %d;\n", baseline);
    std::fprintf(out, "inline constexpr int DialogFontFirst = %d;\n", FirstCharacter);
    std::fprintf(out, "inline constexpr DialogFontGlyph DialogFontGlyphs[%d] = {\n", CharacterCount);
    for (int character = FirstCharacter; character < 0x100; character++) {
        const Glyph glyph = Render(face, character, lineHeight, baseline);
        std::fprintf(out, "    {%d, {", glyph.advance);
        for (int row = 0; row < lineHeight; row++)
            std::fprintf(out, "%s0x%x", row == 0 ? "" : ", ", glyph.rows[size_t(row)]);
        std::fprintf(out, "}},\n");
    }
    std::fprintf(out, "};\n");
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    // Closing flushes buffered text, so a failure here must reach the exit status.
    return std::fclose(out) == 0 ? 0 : 1;
}
