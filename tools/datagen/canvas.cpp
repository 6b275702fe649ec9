/*
 * Fills triangles on a canvas of one byte per pixel and encodes finished canvases as plain,
 * compressed or row-run pixels. FormFits tells whether a canvas suits a form; EncodeImage does not
 * ask it, so the caller has to do so first. EncodeImage then picks the encoder and reports the
 * matching sprite flags.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>

#include "gfx/sprite.h"

void Canvas::FillTriangle(float ax, float ay, float bx, float by, float cx, float cy, uint8_t colour) {
    const int minX = static_cast<int>(std::floor(std::min({ax, bx, cx})));
    const int maxX = static_cast<int>(std::ceil(std::max({ax, bx, cx})));
    const int minY = static_cast<int>(std::floor(std::min({ay, by, cy})));
    const int maxY = static_cast<int>(std::ceil(std::max({ay, by, cy})));
    // Twice the signed area of the triangle p, q and the point; its sign tells on which side of
    // the edge the point lies.
    const auto edge = [](float px, float py, float qx, float qy, float x, float y) {
        return (qx - px) * (y - py) - (qy - py) * (x - px);
    };
    for (int y = minY; y <= maxY; y++) {
        for (int x = minX; x <= maxX; x++) {
            const float px = x + 0.5f, py = y + 0.5f;
            const float e0 = edge(ax, ay, bx, by, px, py);
            const float e1 = edge(bx, by, cx, cy, px, py);
            const float e2 = edge(cx, cy, ax, ay, px, py);
            // Either sign will do, so the corners may run in either direction. For (0,0), (4,0),
            // (0,4) the centre of pixel (1,1) gives 6, 4 and 6 and is filled; pixel (3,3) gives
            // 14, -12 and 14 and is not.
            if ((e0 >= 0 && e1 >= 0 && e2 >= 0) || (e0 <= 0 && e1 <= 0 && e2 <= 0)) Set(x, y, colour);
        }
    }
}

namespace {

// Greedy: a back reference where one of a few likely distances repeats at least 3 bytes.
std::vector<uint8_t> Compress(const std::vector<uint8_t>& input, int width) {
    std::vector<uint8_t> out;
    std::vector<uint8_t> literals;
    const auto flush = [&] {
        size_t at = 0;
        while (at < literals.size()) {
            // A count stays below 0x80, since the high bit marks a back reference.
            const size_t count = std::min<size_t>(0x7f, literals.size() - at);
            out.push_back(static_cast<uint8_t>(count));
            out.insert(out.end(), literals.begin() + at, literals.begin() + at + count);
            at += count;
        }
        literals.clear();
    };
    const int candidates[] = {1, 2, 4, width, width * 2};
    size_t position = 0;
    while (position < input.size()) {
        size_t bestLength = 0;
        int bestDistance = 0;
        for (int distance : candidates) {
            // A distance has 11 bits, hence 2047, and may not reach back before the start of the
            // input.
            if (distance <= 0 || distance > 2047 || size_t(distance) > position) continue;
            size_t length = 0;
            // The match may run into the bytes it produces: ten equal bytes become one literal and
            // a reference of length 9 at distance 1, so a decoder must copy forwards byte by byte.
            while (length < 16 && position + length < input.size() &&
                   input[position + length] == input[position + length - distance])
                length++;
            if (length > bestLength) {
                bestLength = length;
                bestDistance = distance;
            }
        }
        // A reference takes two bytes, so only 3 or more save space. Waiting literals go out first
        // to keep the order.
        if (bestLength >= 3) {
            flush();
            // Length 3 at distance 1 gives 0xE8 0x01; length 16 at distance 640 gives 0x82 0x80.
            out.push_back(static_cast<uint8_t>(0x80 | ((32 - bestLength) << 3) | (bestDistance >> 8)));
            out.push_back(static_cast<uint8_t>(bestDistance & 0xff));
            position += bestLength;
        } else {
            literals.push_back(input[position++]);
        }
    }
    flush();
    return out;
}

// A table of 16-bit row offsets, low byte first, then runs of length, column and pixels. Colour 0
// is left out: the row 0 7 7 0 9 becomes 02 01 07 07 81 04 09, the high bit marking its last run.
std::vector<uint8_t> RowRuns(const Canvas& canvas) {
    std::vector<uint8_t> out(size_t(canvas.height) * 2);
    for (int y = 0; y < canvas.height; y++) {
        const size_t offset = out.size();
        out[y * 2] = static_cast<uint8_t>(offset & 0xff);
        out[y * 2 + 1] = static_cast<uint8_t>(offset >> 8);
        size_t lastHead = SIZE_MAX;
        int x = 0;
        while (x < canvas.width) {
            if (canvas.Get(x, y) == 0) {
                x++;
                continue;
            }
            int length = 0;
            while (x + length < canvas.width && length < 0x7f && canvas.Get(x + length, y) != 0) length++;
            lastHead = out.size();
            out.push_back(static_cast<uint8_t>(length));
            out.push_back(static_cast<uint8_t>(x));
            for (int i = 0; i < length; i++) out.push_back(canvas.Get(x + i, y));
            x += length;
        }
        // An empty row still needs an end mark, so it gets a last run of length 0.
        if (lastHead == SIZE_MAX) {
            out.push_back(0x80);
            out.push_back(0);
        } else {
            out[lastHead] |= 0x80;
        }
    }
    return out;
}

} // namespace

bool FormFits(const Canvas& canvas, PixelForm form) {
    switch (form) {
    case PixelForm::Plain: return true;
    case PixelForm::Compressed: return size_t(canvas.width) * canvas.height <= SpriteDecodeBufferSize;
    // A run's column is one byte, so x ends at 255. At that width 78 rows pass (59904) and 79 do
    // not (60672).
    case PixelForm::RowRuns: return canvas.width <= 256 && canvas.width * canvas.height * 3 < 60000;
    }
    return false;
}

std::vector<uint8_t> EncodeImage(const Canvas& canvas, PixelForm form, uint16_t* flags) {
    switch (form) {
    case PixelForm::Compressed:
        *flags = SpriteFlagCompressed;
        return Compress(canvas.pixels, canvas.width);
    case PixelForm::RowRuns:
        *flags = SpriteFlagRowRuns;
        return RowRuns(canvas);
    case PixelForm::Plain: break;
    }
    *flags = 0;
    return canvas.pixels;
}
