// Every image of the data set drawn by the game against a plain drawer kept here as the reference:
// the image decoded from its file form pixel by pixel, then every sampled pixel put by the rule of
// its form, remap and glass. The game may draw however fast it likes; the bytes must be these.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "gfx/sprite.h"
#include "support/game_data.h"

namespace {

// Multiples of 4 divide exactly at every zoom: at zoom 2 the target is 18 x 14 pixels.
constexpr int TargetWidth = 72; // unzoomed units, a multiple of 4
constexpr int TargetHeight = 56;
// The scrolling sign images, drawn from buffers the game fills as it runs.
constexpr uint32_t SignImageFirst = 0x3F0, SignImageEnd = 0x400;

// The image in plain form with, for each pixel, whether its form draws it at all.
struct PlainImage {
    std::vector<uint8_t> pixels;
    // Kept apart from the pixel values because a row run may hold a 0 that is really drawn, which
    // a value alone couldn't tell from a gap.
    std::vector<uint8_t> drawn;
};

// The reference decoder: byte by byte, exactly as the file forms are written.
PlainImage DecodeReference(const SpriteElement& element, const uint8_t* data) {
    const size_t size = size_t{element.width} * element.height;
    PlainImage image{std::vector<uint8_t>(size, 0), std::vector<uint8_t>(size, 1)};
    if (element.flags & SpriteFlagRowRuns) {
        // Columns that no run covers stay undrawn, so this form starts from nothing and each run
        // marks its own pixels.
        std::fill(image.drawn.begin(), image.drawn.end(), 0);
        for (int row = 0; row < element.height; row++) {
            // The data opens with one two-byte offset per row, low byte first, counted from the
            // start of the data.
            const uint8_t* run = data + (data[row * 2] | data[row * 2 + 1] << 8);
            for (;;) {
                // A run is a length byte, a start column and the pixels. The top bit of the length
                // marks the row's last run: 0x83 is three pixels and the end. Later runs overwrite
                // earlier ones where they meet.
                const int length = run[0] & 0x7f;
                for (int i = 0; i < length; i++) {
                    image.pixels[row * element.width + run[1] + i] = run[2 + i];
                    image.drawn[row * element.width + run[1] + i] = 1;
                }
                // Read before run moves on, since afterwards run[0] belongs to the next run.
                const bool last = run[0] & 0x80;
                run += 2 + length;
                if (last) break;
            }
        }
    } else if (element.flags & SpriteFlagCompressed) {
        size_t produced = 0;
        while (produced < size) {
            // Below 0x80 the control byte counts literal bytes that follow. From 0x80 up it starts
            // a back reference.
            const uint8_t control = *data++;
            if (control < 0x80) {
                for (int i = 0; i < control && produced < size; i++)
                    image.pixels[produced++] = data[i];
                data += control;
            } else {
                // Larger control bytes mean shorter copies: 0x80 copies 16 bytes and 0xF8 copies
                // one. The low three bits are the top of an 11-bit distance, so 0xA2 0x05 copies
                // 12 bytes from 517 back.
                const size_t length = 32 - (control >> 3);
                const size_t distance = ((control & 7u) << 8) | *data++;
                // One byte at a time on purpose: when the distance is shorter than the length, the
                // copy reads bytes it has just written. A block copy would break such repeats.
                for (size_t i = 0; i < length && produced < size; i++, produced++)
                    image.pixels[produced] = image.pixels[produced - distance];
            }
        }
    } else {
        std::memcpy(image.pixels.data(), data, size);
    }
    return image;
}

// Points at tables it doesn't own, either the installed remap data or the caller's combined array,
// which must live as long as this is used.
struct Recolour {
    const uint8_t* table;
    size_t tables; // consecutive 256-byte tables from `table`
};

// Picks the recolouring an image id asks for. The first remap sits in bits 17 to 23 and the second
// in bits 24 to 28. The combined array is filled only for two remaps.
Recolour RecolourOf(ImageId id, std::array<uint8_t, 256>& combined) {
    const uint32_t primary = (id >> 17) & 0x7f;
    if ((id & ImageIdTwoRemaps) && primary != RemapSingleIndex) {
        // Starts from the identity, so colours outside the two ranges stay as they are. The first
        // remap then recolours 0xF3 to 0xFE, and the second remap's entries for that same range go
        // to 0xCA to 0xD5.
        for (int i = 0; i < 256; i++)
            combined[i] = uint8_t(i);
        std::memcpy(&combined[0xF3], RemapTable(primary) + 0xF3, 12);
        std::memcpy(&combined[0xCA], RemapTable((id >> 24) & 0x1f) + 0xF3, 12);
        return {combined.data(), 1};
    }
    // A remap image may hold several tables in a row; their number limits which pixel values glass
    // may use in PutReference.
    return {RemapTable(primary), SpriteData(RemapIndexTable[primary]).size() / 256};
}

// Puts one sampled pixel. The form decides first, then remap and glass. The plain form without
// transparency draws only with neither of them and only at zoom 0; otherwise it leaves the target
// alone.
void PutReference(ImageId id, const SpriteElement& element, uint8_t s, uint8_t* d, int zoom,
                  const Recolour& recolour) {
    const bool remap = id & ImageIdRemap, glass = id & ImageIdGlass;
    const uint8_t* table = recolour.table;
    if (element.flags & SpriteFlagRowRuns) {
        if (remap && glass) {
            // With both flags the pixel selects a table and the colour underneath is looked up in
            // it: 2 reads table[256 + *d]. A 0, or a number past the last table, draws nothing.
            if (s != 0 && s <= recolour.tables) *d = table[(s - 1) * 256 + *d];
        } else if (remap) {
            *d = table[s];
        } else if (glass) {
            *d = table[*d];
        } else {
            *d = s;
        }
    } else if (element.flags & SpriteFlagTransparent) {
        if (remap) {
            // The recoloured value decides, not s: a 0 that the table gives a colour is drawn, and
            // a colour mapped to 0 is left out.
            if (table[s] != 0) *d = table[s];
        } else if (glass) {
            if (s != 0) *d = table[*d];
        } else if (s != 0) {
            *d = s;
        }
    } else if (!remap && !glass && zoom == 0) {
        *d = s;
    }
}

// Settles zoom flags first, then decodes the whole image and walks its sampled pixels, clipping
// each one by itself. Slow, but with no clipping arithmetic that could share a mistake with a
// faster drawer.
void DrawReference(ImageId id, int32_t x, int32_t y, const DrawTarget& target) {
    const uint32_t number = id & ImageNumberMask;
    const SpriteElement& element = SpriteTable[number];
    const int zoom = std::min<int>(target.zoom, 2);
    // Comes before the half-size swap, so an image with both flags is hidden.
    if (zoom > 0 && (element.flags & SpriteFlagHiddenWhenZoomed)) return;
    if (zoom > 0 && (element.flags & SpriteFlagHalfSizeWhenZoomed)) {
        // Halving the position and size while lowering the zoom by one leaves the pixel grid as it
        // was: 72 units at zoom 1 and 36 at zoom 0 are both 36 columns. The bits and row skip
        // therefore stay unchanged.
        DrawTarget halved = target;
        halved.zoom = uint16_t(target.zoom - 1);
        halved.x = int16_t(target.x >> 1);
        halved.y = int16_t(target.y >> 1);
        halved.width = int16_t(target.width >> 1);
        halved.height = int16_t(target.height >> 1);
        // Only the number is replaced; remap and glass bits carry over. The call may swap again if
        // the smaller image has its own half-size flag and zoom is left.
        return DrawReference((id & ~ImageNumberMask) | element.halfSizeImage, x >> 1, y >> 1, halved);
    }
    std::array<uint8_t, 256> combined;
    const Recolour recolour = RecolourOf(id, combined);
    const PlainImage image = DecodeReference(element, SpriteData(number).data());
    const int step = 1 << zoom;
    // The offset is added before the shift: x = 1 with offset 1 at zoom 1 lands on column 1, where
    // two separate shifts would give 0.
    const int left = ((x + element.xOffset) >> zoom) - (target.x >> zoom);
    const int top = ((y + element.yOffset) >> zoom) - (target.y >> zoom);
    const int columns = target.width >> zoom, rows = target.height >> zoom;
    const int stride = columns + target.rowSkip;
    // A height that doesn't divide by the step loses rows at the top: height 7 at zoom 1 starts at
    // row 1 and keeps rows 1, 3 and 5. Columns start at 0 and round up instead, so width 7 keeps
    // 0, 2, 4 and 6.
    const int firstRow = element.height & (step - 1);
    for (int i = 0; i < element.height >> zoom; i++)
        for (int j = 0; j < (element.width + step - 1) >> zoom; j++) {
            if (top + i < 0 || top + i >= rows || left + j < 0 || left + j >= columns) continue;
            const size_t at = size_t(firstRow + i * step) * element.width + j * step;
            if (image.drawn[at])
                PutReference(id, element, image.pixels[at], target.bits + (top + i) * stride + left + j, zoom,
                             recolour);
        }
}

// A background of every colour, so that glass and transparency show in the bytes.
void FillBackground(std::vector<uint8_t>& pixels, int columns) {
    for (size_t i = 0; i < pixels.size(); i++)
        pixels[i] = uint8_t((i % columns) * 7 + (i / columns) * 3);
}

TEST(SpriteIdentity, EveryImageWithEachRemapKindAndGlassDrawsAsThePlainDecoder) {
    LoadGameDataForTest();
    int mismatches = 0;
    for (uint32_t number = 0; number < SpriteCount; number++) {
        // These images depend on what the game has last written to their buffers, so they have no
        // fixed picture to compare.
        if (number >= SignImageFirst && number < SignImageEnd) continue;
        const SpriteElement& element = SpriteTable[number];
        // The remaps follow from the image number, so the whole run covers many pairs and a
        // failure repeats exactly.
        const uint8_t primary = uint8_t(number % RemapIndexCount);
        const uint8_t secondary = uint8_t((number / 7) % 32);
        const ImageId kinds[] = {
            number,
            ImageIdWithRemap(number, primary),
            ImageIdWithTwoRemaps(number, primary, secondary),
            ImageIdGlassIn(number, primary),
            ImageIdGlassIn(number, primary) | ImageIdRemap,
        };
        for (int kind = 0; kind < int(std::size(kinds)); kind++) {
            // Each zoom by turns; clipped at the left and top, or at the right and bottom, by turns.
            const uint16_t zoom = uint16_t((number + kind) % 3);
            const int shift = int(number + kind + zoom);
            // Subtracting the offset places the picture's edge itself. An odd shift pushes about
            // half the width over the right edge; an even one moves it left by up to 18 units, so
            // shift 8 gives -3.
            const int32_t x =
                (shift % 2 ? TargetWidth - element.width / 2 : -(shift % 7) * 3) - element.xOffset;
            const int32_t y =
                (shift % 3 ? -(shift % 5) * 2 : TargetHeight - element.height / 2) - element.yOffset;
            // Origins of 0, 4 and 8 test a target that doesn't start at 0 and still divide exactly
            // at zoom 2.
            const int16_t origin = int16_t(4 * (shift % 3));
            const int columns = TargetWidth >> zoom;
            std::vector<uint8_t> game(size_t(columns) * (TargetHeight >> zoom));
            FillBackground(game, columns);
            // Copied before either drawer runs, so both start from the same background.
            std::vector<uint8_t> reference = game;
            DrawSprite(kinds[kind], x + origin, y + origin,
                       {game.data(), origin, origin, TargetWidth, TargetHeight, 0, zoom});
            DrawReference(kinds[kind], x + origin, y + origin,
                          {reference.data(), origin, origin, TargetWidth, TargetHeight, 0, zoom});
            // The count goes up for every differing pair, but only the first ten are written out,
            // which keeps a broad failure readable.
            if (game != reference && mismatches++ < 10)
                ADD_FAILURE() << "image " << number << " kind " << kind << " zoom " << zoom;
        }
    }
    EXPECT_EQ(mismatches, 0);
}

} // namespace
