// The four fonts, rendered from DejaVu: letter pixels 1, outline pixels 2.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "datagen.h"
#include "gfx/text_draw.h"

namespace {

struct FontRecipe {
    uint16_t base;
    const char* file;
    int pixelSize;
    int lineHeight; // the glyph images are this high (the small font: 8, for the sign columns)
    int baseline;   // rows above the baseline
};

constexpr FontRecipe FontRecipes[] = {
    {FontBaseA, "DejaVuSansCondensed.ttf", 9, 10, 8},
    {FontBaseB, "DejaVuSans.ttf", 9, 10, 8},
    {FontBaseSmall, "DejaVuSansCondensed.ttf", 7, 7, 6},
    {FontBaseLarge, "DejaVuSans-Bold.ttf", 15, 18, 14},
};

// The single-byte character set: Latin-1, but the bytes taken by format and colour codes draw nothing,
// and a few bytes are the game's own signs: the euro, the scroll and dropdown arrows and the tick.
bool HasGlyph(int byte) {
    return byte < 0x7B || byte > 0x9E;
}

struct SignGlyph {
    int byte;
    FT_ULong codePoint;
};

constexpr SignGlyph SignGlyphs[] = {
    {0xB5, 0x20AC}, // euro
    {0xA0, 0x25B2}, // up arrow
    {0xAA, 0x25BC}, // down arrow
    {0xAF, 0x25B6}, // right arrow
    {0xBE, 0x25C0}, // left arrow
    {0xD4, 0x2713}, // tick
};

FT_ULong CodePoint(int byte) {
    for (const SignGlyph& sign : SignGlyphs)
        if (sign.byte == byte) return sign.codePoint;
    return static_cast<FT_ULong>(byte);
}

Canvas RenderGlyph(FT_Face face, const FontRecipe& recipe, int byte) {
    int advance = recipe.pixelSize / 3;
    Canvas glyph;
    if (HasGlyph(byte) && FT_Load_Char(face, CodePoint(byte), FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) == 0) {
        const FT_GlyphSlot slot = face->glyph;
        advance = static_cast<int>((slot->advance.x + 32) >> 6);
        const FT_Bitmap& bitmap = slot->bitmap;
        // The outline needs one column right of the letter, and the next letter starts after it. In
        // fonts A and B, which window texts were sized for, a letter that leaves that column free in
        // its own advance takes no more room; the others always add the column.
        const int letterEnd = slot->bitmap_left + static_cast<int>(bitmap.width);
        const bool windowFont = recipe.base == FontBaseA || recipe.base == FontBaseB;
        glyph = Canvas(windowFont ? std::max({1, advance, letterEnd + 1}) : std::max(1, advance + 1),
                       recipe.lineHeight);
        for (unsigned row = 0; row < bitmap.rows; row++) {
            for (unsigned column = 0; column < bitmap.width; column++) {
                const uint8_t byteBits = bitmap.buffer[row * bitmap.pitch + column / 8];
                if (byteBits & (0x80 >> (column % 8)))
                    glyph.Set(slot->bitmap_left + static_cast<int>(column),
                              recipe.baseline - slot->bitmap_top + static_cast<int>(row), 1);
            }
        }
    } else {
        glyph = Canvas(HasGlyph(byte) ? advance : 1, recipe.lineHeight);
    }
    if (!HasGlyph(byte)) return glyph;
    // The outline: every empty pixel next to a letter pixel.
    Canvas outlined = glyph;
    for (int y = 0; y < glyph.height; y++)
        for (int x = 0; x < glyph.width; x++)
            if (glyph.Get(x, y) == 0 && (glyph.Get(x - 1, y) == 1 || glyph.Get(x + 1, y) == 1 ||
                                         glyph.Get(x, y - 1) == 1 || glyph.Get(x, y + 1) == 1))
                outlined.Set(x, y, 2);
    return outlined;
}

} // namespace

void WriteGlyphImages(ImageWriter& writer, const std::string& fontDirectory) {
    FT_Library library;
    if (FT_Init_FreeType(&library) != 0) {
        std::fprintf(stderr, "datagen: FreeType does not start\n");
        std::exit(1);
    }
    for (const FontRecipe& recipe : FontRecipes) {
        const std::string path = fontDirectory + "/" + recipe.file;
        FT_Face face;
        if (FT_New_Face(library, path.c_str(), 0, &face) != 0) {
            std::fprintf(stderr, "datagen: cannot read the font %s\n", path.c_str());
            std::exit(1);
        }
        FT_Set_Pixel_Sizes(face, 0, recipe.pixelSize);
        for (int byte = 0x20; byte <= 0xFF; byte++) {
            Canvas glyph = RenderGlyph(face, recipe, byte);
            // Fonts A and B advance by the image width, the others by width + 1.
            const bool widened = recipe.base == FontBaseSmall || recipe.base == FontBaseLarge;
            if (widened && glyph.width > 1) {
                Canvas narrower(glyph.width - 1, glyph.height);
                for (int y = 0; y < glyph.height; y++)
                    for (int x = 0; x < narrower.width; x++) narrower.Set(x, y, glyph.Get(x, y));
                glyph = narrower;
            }
            const uint32_t image = GlyphImageFirst + recipe.base + byte - 0x20;
            // Row runs draw every run pixel through a remap, so an outline switched off (remapped
            // to 0) would show: glyphs are plain or compressed.
            writer.Put(image, glyph, image % 2 ? PixelForm::Compressed : PixelForm::Plain, 0, 0);
        }
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
}
