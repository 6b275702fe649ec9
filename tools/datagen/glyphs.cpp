// The four fonts, rendered from DejaVu: letter pixels 1, outline pixels 2.
#include <ft2build.h>
#include FT_FREETYPE_H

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
// and 0xB5 is the euro sign.
bool HasGlyph(int byte) {
    return byte < 0x7B || byte > 0x9E;
}

FT_ULong CodePoint(int byte) {
    return byte == 0xB5 ? 0x20AC : static_cast<FT_ULong>(byte);
}

Canvas RenderGlyph(FT_Face face, const FontRecipe& recipe, int byte) {
    int advance = recipe.pixelSize / 3;
    Canvas glyph;
    if (HasGlyph(byte) && FT_Load_Char(face, CodePoint(byte), FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) == 0) {
        const FT_GlyphSlot slot = face->glyph;
        advance = static_cast<int>((slot->advance.x + 32) >> 6);
        // One column more than the advance for the outline; fonts A and B space their glyphs by it.
        glyph = Canvas(std::max(1, advance + 1), recipe.lineHeight);
        const FT_Bitmap& bitmap = slot->bitmap;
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
