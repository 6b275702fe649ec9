// Land, water and path tiles as true isometric shapes, with their faces, overlays and fences.
// Screen x = world y - world x, screen y = (world x + world y) / 2 - world z; a tile is 32 world
// units square, so its flat surface is a 64 x 32 diamond. Corners: 0 (32, 32), 1 (32, 0),
// 2 (0, 0), 3 (0, 32); a raised corner is 16 higher, the doubly raised corner of a steep slope 32.
#include <algorithm>
#include <cmath>
#include <functional>

#include "datagen.h"
#include "gfx/image_table.h"

namespace {

// The slope (corner bits, steep bit 4) that each surface image index shows.
// Level land with all four corners raised is stored as a higher base, so image 15 shows the steep
// slope whose doubly raised corner is the far one.
constexpr uint8_t SlopeOfImageIndex[19] = {0, 2, 1, 3, 8, 10, 9, 11, 4, 6, 5, 7, 12, 14, 13, 30, 27, 23, 29};
// The slopes of the four sloped water images (index 1..4).
constexpr uint8_t WaterSlopeOfImageIndex[5] = {0, 13, 7, 11, 14};

struct CornerHeights {
    float h[4];
    int maxRaise;
};

CornerHeights HeightsOfSlope(uint8_t slope) {
    CornerHeights heights{{0, 0, 0, 0}, 0};
    for (int corner = 0; corner < 4; corner++)
        if (slope & (1 << corner)) heights.h[corner] = 16;
    if (slope & 0x10) {
        for (int corner = 0; corner < 4; corner++)
            if (!(slope & (1 << corner))) heights.h[(corner + 2) & 3] = 32;
    }
    heights.maxRaise = static_cast<int>(*std::max_element(heights.h, heights.h + 4));
    return heights;
}

float HeightAt(const CornerHeights& c, float wx, float wy) {
    const float u = wx / 32, v = wy / 32;
    return c.h[2] * (1 - u) * (1 - v) + c.h[1] * u * (1 - v) + c.h[3] * (1 - u) * v + c.h[0] * u * v;
}

// The colour of a surface point: world position, the slope there, and how far from the tile edge.
using SurfaceColour = std::function<uint8_t(float wx, float wy, float dhdx, float dhdy)>;

// A surface over the world rectangle [x0, x1) x [y0, y1) of the tile.
void PutSurface(ImageWriter& writer, uint32_t image, const CornerHeights& heights, float x0, float y0, float x1,
                float y1, const SurfaceColour& colour) {
    Canvas canvas(65, 33 + heights.maxRaise);
    const float step = 0.25f;
    for (float wx = x0; wx < x1; wx += step) {
        for (float wy = y0; wy < y1; wy += step) {
            const float h = HeightAt(heights, wx, wy);
            const float dhdx = HeightAt(heights, std::min(wx + 1, 32.f), wy) - HeightAt(heights, std::max(wx - 1, 0.f), wy);
            const float dhdy = HeightAt(heights, wx, std::min(wy + 1, 32.f)) - HeightAt(heights, wx, std::max(wy - 1, 0.f));
            const int sx = static_cast<int>(std::floor(wy - wx + 32));
            const int sy = static_cast<int>(std::floor((wx + wy) / 2 - h + heights.maxRaise));
            const uint8_t pixel = colour(wx, wy, dhdx, dhdy);
            if (pixel != 0) canvas.Set(sx, sy, pixel);
        }
    }
    writer.Put(image, canvas, FormFor(image, canvas), -32, static_cast<int16_t>(-heights.maxRaise));
}

int SlopeShade(float dhdx, float dhdy) {
    // Light from the upper left of the screen: land rising towards -x is lit, towards -y shaded.
    return static_cast<int>(std::lround(7 + dhdx * 0.9f - dhdy * 0.9f));
}

bool NearEdge(float wx, float wy, float x0, float y0, float x1, float y1, float width) {
    return wx < x0 + width || wy < y0 + width || wx >= x1 - width || wy >= y1 - width;
}

constexpr uint8_t SurfaceRamps[8] = {RampGrass, RampSand, RampBrown, RampGrey, RampDarkRed, RampGrass, RampGrass, RampGrass};

void PutSurfaceImage(ImageWriter& writer, uint32_t image, int slopeIndex, int style, int variant) {
    const CornerHeights heights = HeightsOfSlope(SlopeOfImageIndex[slopeIndex]);
    PutSurface(writer, image, heights, 0, 0, 32, 32, [=](float wx, float wy, float dhdx, float dhdy) -> uint8_t {
        const bool edge = wx < 0.75f || wy < 0.75f;
        if (variant == 2) return edge ? Ramp(RampGrey, 9) : 0;
        int ramp = SurfaceRamps[style];
        if (style == 5) {
            const bool cell = (wx < 16) != (wy < 16);
            ramp = (cell != (variant == 3)) ? RampGreen : RampCream;
        }
        int shade = SlopeShade(dhdx, dhdy);
        if (variant == 1 && edge) shade -= 3;
        return Ramp(ramp, shade);
    });
}

void PutGrass(ImageWriter& writer, uint32_t image, int index) {
    const int set = index / 19;
    const CornerHeights heights = HeightsOfSlope(SlopeOfImageIndex[index % 19]);
    PutSurface(writer, image, heights, 0, 0, 32, 32, [=](float wx, float wy, float dhdx, float dhdy) -> uint8_t {
        int shade = SlopeShade(dhdx, dhdy);
        const int cell = static_cast<int>(wx) * 31 + static_cast<int>(wy) * 17 + set * 7;
        if ((cell * 2654435761u >> 28) < uint32_t(2 + set / 4)) shade -= 2; // longer grass, more tufts
        if ((set & 1) && (wx < 0.75f || wy < 0.75f)) shade -= 3;
        return Ramp(RampGrass, shade);
    });
}

void PutOverlay(ImageWriter& writer, uint32_t image, int index) {
    const CornerHeights heights = HeightsOfSlope(SlopeOfImageIndex[index % 19]);
    PutSurface(writer, image, heights, 0, 0, 32, 32, [](float wx, float wy, float, float) -> uint8_t {
        const bool ring = NearEdge(wx, wy, 0, 0, 32, 32, 1.5f);
        const bool hatch = (static_cast<int>(wx + wy) % 6) == 0;
        return ring || hatch ? static_cast<uint8_t>(RemapRangeFirst + 6) : 0;
    });
}

// The construction arrow flat on the ground: a shaft and a head pointing from the tile's middle
// along one world direction (0 -x, 1 +y, 2 +x, 3 -y; 4 + d diagonally between d and d + 1), with a
// dark rim so it reads on grass and on track alike.
void PutMapArrow(ImageWriter& writer, uint32_t image, int index) {
    constexpr float Towards[8][2] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}, {-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
    const bool diagonal = index >= 8;
    const float* towards = Towards[(index & 3) + (diagonal ? 4 : 0)];
    const float length = diagonal ? std::sqrt(2.f) : 1.f;
    const float fx = towards[0] / length, fy = towards[1] / length;
    const float tip = diagonal ? 18 : 14, tail = diagonal ? -14 : -12;
    constexpr float HeadBase = 2, HeadHalfWidth = 10, ShaftHalfWidth = 4;
    const auto inside = [=](float a, float b, float shrink) {
        b = std::abs(b);
        if (a >= HeadBase && a <= tip - shrink)
            return b <= (HeadHalfWidth - shrink) * (tip - shrink - a) / (tip - shrink - HeadBase);
        return a >= tail + shrink && a < HeadBase + shrink && b <= ShaftHalfWidth - shrink;
    };
    PutSurface(writer, image, HeightsOfSlope(0), 0, 0, 32, 32,
               [=](float wx, float wy, float, float) -> uint8_t {
                   const float dx = wx - 16, dy = wy - 16;
                   const float a = dx * fx + dy * fy, b = dx * fy - dy * fx;
                   if (!inside(a, b, 0)) return 0;
                   return inside(a, b, 1.5f) ? Ramp(RampYellow, 9) : Ramp(RampOrange, 2);
               });
}

void PutWater(ImageWriter& writer, uint32_t image, int index, bool glass) {
    const CornerHeights heights = HeightsOfSlope(WaterSlopeOfImageIndex[index]);
    PutSurface(writer, image, heights, 0, 0, 32, 32, [=](float wx, float wy, float, float) -> uint8_t {
        if (glass) return 1;
        return static_cast<uint8_t>(230 + (static_cast<int>(wx * 0.5f) + 2 * static_cast<int>(wy * 0.5f)) % 5);
    });
}

// One piece of a land or water face: the band of z between bottom(t) and top(t) along an edge.
void PutFacePiece(ImageWriter& writer, uint32_t image, int piece, uint8_t ramp, int shade, bool water) {
    const bool alongY = piece < 5;
    const int shape = piece % 5;
    Canvas canvas(34, 34);
    for (float t = 0; t <= 1.0f; t += 1.0f / 128) {
        float bottom = 0, top = 16;
        switch (shape) {
        case 1: top = 16 * (1 - t); break;
        case 2: top = 16 * t; break;
        case 3: bottom = 16 * (1 - t); break;
        case 4: bottom = 16 * t; break;
        default: break;
        }
        // One unit below the piece as well: no gap where it meets the land in front.
        for (float z = bottom - 1; z <= top; z += 0.25f) {
            const float sx = alongY ? 32 * t : 32 - 32 * t;
            const float sy = 16 * t - z + 16;
            const int stripe = static_cast<int>(z) % 8 == 0 ? -2 : 0;
            const uint8_t pixel = water ? static_cast<uint8_t>(235 + static_cast<int>(z / 3) % 5)
                                        : Ramp(ramp, shade + stripe);
            canvas.Set(static_cast<int>(sx), static_cast<int>(sy), pixel);
        }
    }
    writer.Put(image, canvas, FormFor(image, canvas), static_cast<int16_t>(alongY ? 0 : -32), -16);
}

void PutFaceSetImage(ImageWriter& writer, uint32_t image, int index, int style) {
    constexpr uint8_t FaceRamps[4] = {RampBrown, RampDarkRed, RampGrey, RampLightBlue};
    const uint8_t ramp = FaceRamps[style & 3];
    if (index < 10) return PutFacePiece(writer, image, index, ramp, index < 5 ? 5 : 7, false);
    if (index < 20) return PutFacePiece(writer, image, index - 10, ramp, 0, true);
    if (index < 30) return PutFacePiece(writer, image, index - 20, ramp, index < 25 ? 3 : 4, false);
    if (index < 36) {
        // Land outlines along a back edge, its far end 16 lower, level or 16 higher.
        const int k = index - 30;
        const bool edgeB = k < 3;
        const int rise = (k % 3 - 1) * 16;
        Canvas canvas(34, 50);
        for (float t = 0; t <= 1.0f; t += 1.0f / 64) {
            const float sx = edgeB ? 32 * t : 32 - 32 * t;
            const float sy = 16 * t - rise * t + 16;
            canvas.Set(static_cast<int>(sx), static_cast<int>(sy), Ramp(RampGrey, 2));
        }
        return writer.Put(image, canvas, FormFor(image, canvas), static_cast<int16_t>(edgeB ? 0 : -32), -16);
    }
    // Tunnels: 12 types x (left back, left front, right back, right front), dark arches.
    const int part = (index - 36) % 4;
    Canvas canvas(20, 26);
    for (int y = 0; y < 26; y++)
        for (int x = 0; x < 20; x++) {
            const float dx = (x - 9.5f) / 10, dy = (y - 12.0f) / 13;
            const bool inside = y >= 12 ? std::abs(dx) <= 1 : dx * dx + dy * dy <= 1;
            if (!inside) continue;
            const bool rim = std::abs(dx) > 0.8f || (y < 12 && dx * dx + dy * dy > 0.7f);
            if (part % 2 == 1 && !rim) continue;
            canvas.Set(x, y, rim ? Ramp(ramp, 4) : Ramp(RampGrey, 0));
        }
    writer.Put(image, canvas, FormFor(image, canvas), part < 2 ? 6 : -26, -20);
}

// A park fence along one tile edge, from the image point (the edge's first corner) 30 units along
// x (images 0, 2, 4) or along y (1, 3, 5): level, first end raised, second end raised.
void PutFence(ImageWriter& writer, uint32_t image, int index) {
    const bool alongX = index % 2 == 0;
    const int rise = index / 2; // 0 level, 1 first end 16 higher, 2 second end 16 higher
    constexpr int OriginY = 27;
    const int originX = alongX ? 31 : 1;
    Canvas canvas(34, 45);
    for (float u = 0; u <= 30; u += 0.25f) {
        const float t = u / 30;
        const float ground = rise == 1 ? 16 * (1 - t) : rise == 2 ? 16 * t : 0;
        const float sx = originX + (alongX ? -u : u);
        const float sy = OriginY + u / 2 - ground;
        const bool post = std::fmod(u, 7.5f) < 0.6f;
        for (int k = 1; k <= 10; k++) {
            if (!post && k != 5 && k != 9) continue;
            canvas.Set(static_cast<int>(sx), static_cast<int>(sy) - k, Ramp(RampBrown, post ? 3 : 7));
        }
    }
    writer.Put(image, canvas, FormFor(image, canvas), static_cast<int16_t>(-originX), -OriginY);
}

} // namespace

void WriteTerrainImages(ImageWriter& writer) {
    for (const ImageRange& range : ImageTable()) {
        for (uint32_t i = 0; i < range.count; i++) {
            const uint32_t image = range.first + i;
            const int index = static_cast<int>(i);
            switch (range.kind) {
            case ImageKind::Surface: PutSurfaceImage(writer, image, index, range.param / 4, range.param % 4); break;
            case ImageKind::Grass: PutGrass(writer, image, index); break;
            case ImageKind::SurfaceOverlay: PutOverlay(writer, image, index); break;
            case ImageKind::MapArrow: PutMapArrow(writer, image, index); break;
            case ImageKind::FaceSet: PutFaceSetImage(writer, image, index, range.param); break;
            case ImageKind::Water: PutWater(writer, image, index, range.param == 1); break;
            case ImageKind::Path: WritePathImage(writer, image, index, range.param / 2, range.param % 2); break;
            case ImageKind::Fence: PutFence(writer, image, index); break;
            default: break;
            }
        }
    }
}
