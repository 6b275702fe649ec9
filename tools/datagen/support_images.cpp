// Supports under rides and paths: wooden trestle sections and their feet on every slope, metal
// column pieces, feet and crossbeams. Each is drawn in true isometric projection from the image
// point its painter gives it: screen x = world y - world x, screen y = (world x + world y) / 2 - z.
#include <algorithm>
#include <cmath>

#include "datagen.h"
#include "gfx/image_table.h"

namespace {

// A canvas whose image point sits at (originX, originY).
struct IsoCanvas {
    Canvas canvas;
    int originX;
    int originY;

    IsoCanvas(int width, int height, int x, int y) : canvas(width, height), originX(x), originY(y) {}
    void Plot(float wx, float wy, float h, uint8_t colour) {
        canvas.Set(static_cast<int>(std::floor(originX + wy - wx)),
                   static_cast<int>(std::floor(originY + (wx + wy) / 2 - h)), colour);
    }
    // A vertical post of square section from h0 to h1 at (wx, wy).
    void Post(float wx, float wy, float h0, float h1, float half, uint8_t ramp) {
        for (float h = h0; h <= h1; h += 0.5f)
            for (float d = -half; d <= half; d += 0.5f) {
                Plot(wx + half, wy + d, h, Ramp(ramp, 5));  // the face towards +x, in shade
                Plot(wx + d, wy + half, h, Ramp(ramp, 8));  // the face towards +y, lit
            }
    }
    // A straight beam between two points, about one unit thick.
    void Beam(float x0, float y0, float h0, float x1, float y1, float h1, uint8_t colour) {
        const float length = std::max({std::abs(x1 - x0), std::abs(y1 - y0), std::abs(h1 - h0), 1.0f});
        for (float t = 0; t <= 1.0f; t += 0.25f / length)
            for (float k = 0; k <= 1.0f; k += 0.5f)
                Plot(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, h0 + (h1 - h0) * t + k, colour);
    }
    void Write(ImageWriter& writer, uint32_t image) {
        writer.Put(image, canvas, FormFor(image, canvas), static_cast<int16_t>(-originX),
                   static_cast<int16_t>(-originY));
    }
};

// Heights of a slope's corners 0 (32, 32), 1 (32, 0), 2 (0, 0), 3 (0, 32), the doubly raised one 32.
float SlopeHeightAt(uint8_t slope, float wx, float wy) {
    float h[4] = {0, 0, 0, 0};
    for (int corner = 0; corner < 4; corner++)
        if (slope & (1 << corner)) h[corner] = 16;
    if (slope & 0x10)
        for (int corner = 0; corner < 4; corner++)
            if (!(slope & (1 << corner))) h[(corner + 2) & 3] = 32;
    const float u = wx / 32, v = wy / 32;
    return h[2] * (1 - u) * (1 - v) + h[1] * u * (1 - v) + h[3] * (1 - u) * v + h[0] * u * v;
}

// The two posts of a trestle bent across the tile, by orientation.
struct Bent {
    float x0, y0, x1, y1;
};
Bent BentOf(int type) {
    return type % 2 == 0 ? Bent{16, 5, 16, 27} : Bent{5, 16, 27, 16};
}

// A wooden section: posts, a cap beam and a cross brace, from the foot up `rise` units.
void PutWoodenSection(ImageWriter& writer, uint32_t image, int type, int rise) {
    IsoCanvas iso(70, 70, 35, 50);
    const Bent bent = BentOf(type);
    iso.Post(bent.x0, bent.y0, 0, rise, 1.5f, RampBrown);
    iso.Post(bent.x1, bent.y1, 0, rise, 1.5f, RampBrown);
    iso.Beam(bent.x0, bent.y0, rise - 2, bent.x1, bent.y1, rise - 2, Ramp(RampBrown, 9));
    iso.Beam(bent.x0, bent.y0, 1, bent.x1, bent.y1, rise - 3, Ramp(RampBrown, 4));
    if (rise > 16) iso.Beam(bent.x0, bent.y0, rise - 3, bent.x1, bent.y1, 1, Ramp(RampBrown, 4));
    iso.Write(writer, image);
}

void PutWoodenFlatFoot(ImageWriter& writer, uint32_t image, int type) {
    IsoCanvas iso(70, 50, 35, 30);
    const Bent bent = BentOf(type);
    for (float d = -3; d <= 3; d += 0.5f)
        for (float e = -3; e <= 3; e += 0.5f) {
            iso.Plot(bent.x0 + d, bent.y0 + e, 2, Ramp(RampGrey, 7));
            iso.Plot(bent.x1 + d, bent.y1 + e, 2, Ramp(RampGrey, 7));
        }
    iso.Write(writer, image);
}

// The slope of each sloped foot image: offsets 0..13 are slopes 1..14, then the four steep ones;
// images 18..21 are the upper halves of the steep ones.
constexpr uint8_t WoodenFootSlopes[18] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 0x17, 0x1E, 0x1D, 0x1B};

// Posts from the sloped ground up to 16 above the image point (the upper half of a steep foot
// starts 16 higher).
void PutWoodenSlopeFoot(ImageWriter& writer, uint32_t image, int type, int index) {
    const bool upper = index >= 18;
    const uint8_t slope = WoodenFootSlopes[upper ? index - 4 : index];
    const float lift = upper ? 16.0f : 0.0f;
    IsoCanvas iso(70, 80, 35, 60);
    const Bent bent = BentOf(type);
    const float g0 = SlopeHeightAt(slope, bent.x0, bent.y0) - lift;
    const float g1 = SlopeHeightAt(slope, bent.x1, bent.y1) - lift;
    if (g0 < 16) iso.Post(bent.x0, bent.y0, std::max(g0, 0.0f), 16, 1.5f, RampBrown);
    if (g1 < 16) iso.Post(bent.x1, bent.y1, std::max(g1, 0.0f), 16, 1.5f, RampBrown);
    iso.Beam(bent.x0, bent.y0, 14, bent.x1, bent.y1, 14, Ramp(RampBrown, 9));
    iso.Write(writer, image);
}

// A metal column piece `length` units long standing on the image point; the joint variant has a
// collar at its top.
void PutMetalColumn(ImageWriter& writer, uint32_t image, int length, bool joint) {
    IsoCanvas iso(12, length + 12, 6, length + 6);
    iso.Post(0, 0, 0, static_cast<float>(length - 1), 1.0f, RampGrey);
    if (joint)
        for (float d = -2; d <= 2; d += 0.5f) iso.Beam(-2, d, length - 2.0f, 2, d, length - 2.0f, Ramp(RampGrey, 10));
    iso.Write(writer, image);
}

void PutMetalFoot(ImageWriter& writer, uint32_t image) {
    IsoCanvas iso(16, 16, 8, 10);
    for (float d = -3; d <= 3; d += 0.5f)
        for (float e = -3; e <= 3; e += 0.5f) iso.Plot(d, e, 0, Ramp(RampGrey, 4));
    iso.Post(0, 0, 0, 5, 1.5f, RampGrey);
    iso.Write(writer, image);
}

// Crossbeams by image: along x or y, half a tile or a whole one, three units wide.
void PutMetalCrossbeam(ImageWriter& writer, uint32_t image, int index) {
    const bool alongX = index % 2 == 0;
    const float length = (index % 4) < 2 ? 18.0f : 32.0f;
    IsoCanvas iso(72, 30, 36, 14);
    for (float w = 0; w <= 3; w += 0.5f) {
        if (alongX)
            iso.Beam(0, w, 0, length, w, 0, Ramp(RampGrey, w < 1 ? 9 : 6));
        else
            iso.Beam(w, 0, 0, w, length, 0, Ramp(RampGrey, w < 1 ? 9 : 6));
    }
    iso.Write(writer, image);
}

} // namespace

void WriteSupportImages(ImageWriter& writer) {
    for (const ImageRange& range : ImageTable()) {
        for (uint32_t i = 0; i < range.count; i++) {
            const uint32_t image = range.first + i;
            const int index = static_cast<int>(i);
            switch (range.kind) {
            case ImageKind::WoodenSection:
                if (index < 2)
                    PutWoodenSection(writer, image, range.param, index == 0 ? 32 : 16);
                else
                    PutWoodenFlatFoot(writer, image, range.param);
                break;
            case ImageKind::WoodenFlatFoot: PutWoodenFlatFoot(writer, image, range.param); break;
            case ImageKind::WoodenSlopeFoot: PutWoodenSlopeFoot(writer, image, range.param, index); break;
            case ImageKind::MetalColumn: PutMetalColumn(writer, image, index < 16 ? index + 1 : 16, index == 16); break;
            case ImageKind::MetalFoot: PutMetalFoot(writer, image); break;
            case ImageKind::MetalCrossbeam: PutMetalCrossbeam(writer, image, index); break;
            default: break;
            }
        }
    }
}
