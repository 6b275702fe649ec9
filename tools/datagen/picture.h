#pragma once
// Pictures drawn from world-space shapes with a depth buffer, in the image's own frame: screen x =
// y - x, screen y = (x + y) / 2 - z, so that the image point is the world point (0, 0, 0).
#include <algorithm>
#include <cmath>
#include <vector>

#include "datagen.h"

// --- Drawing shapes with a depth buffer ----------------------------------------------------------

// Pixels are gathered in a picture larger than any image first; the bounds of what was drawn become
// the image's size and offsets.
struct Picture {
    static constexpr int Size = 320;
    static constexpr int CentreX = 160;
    static constexpr int CentreY = 200;
    std::vector<uint8_t> pixels = std::vector<uint8_t>(Size * Size, 0);
    std::vector<float> depth = std::vector<float>(Size * Size, -1e9f);
    int left = Size, top = Size, right = -1, bottom = -1;

    // A world point of the image's frame, nearer the viewer the larger x + y + z.
    void Plot(float x, float y, float z, uint8_t colour) {
        const int sx = static_cast<int>(std::floor(y - x)) + CentreX;
        const int sy = static_cast<int>(std::floor((x + y) / 2 - z)) + CentreY;
        if (sx < 0 || sy < 0 || sx >= Size || sy >= Size) return;
        const float d = x + y + z;
        const size_t at = size_t(sy) * Size + size_t(sx);
        if (d < depth[at]) return;
        depth[at] = d;
        pixels[at] = colour;
        left = std::min(left, sx);
        right = std::max(right, sx);
        top = std::min(top, sy);
        bottom = std::max(bottom, sy);
    }
    // Writes the image and clears what it drew, ready for the next.
    void Put(ImageWriter& writer, uint32_t image) {
        if (right < 0) {
            left = right = CentreX;
            top = bottom = CentreY;
        }
        Canvas canvas(right - left + 1, bottom - top + 1);
        for (int y = top; y <= bottom; y++)
            for (int x = left; x <= right; x++) {
                const size_t at = size_t(y) * Size + size_t(x);
                canvas.Set(x - left, y - top, pixels[at]);
                pixels[at] = 0;
                depth[at] = -1e9f;
            }
        writer.Put(image, canvas, FormFor(image, canvas), static_cast<int16_t>(left - CentreX),
                   static_cast<int16_t>(top - CentreY));
        left = top = Size;
        right = bottom = -1;
    }
};

// A colour of a ramp, or of the remappable range when the image takes its colour from the game.
struct Paint {
    int ramp; // -1: the primary remap range
    uint8_t Shade(int shade) const {
        if (ramp < 0) return static_cast<uint8_t>(RemapRangeFirst + std::clamp(shade / 2, 0, 11));
        return Ramp(ramp, shade);
    }
};
inline constexpr Paint RemapPaint = {-1};

// A box from (x, y, z) with lengths and height; the three faces the viewer sees, shaded.
inline void Box(Picture& picture, float x, float y, float z, float lengthX, float lengthY, float height,
                Paint paint, float rise = 0, bool riseAlongX = true) {
    const float step = 0.5f;
    // rise: the top and bottom climb by this much from the start to the end of the run axis.
    const auto lift = [&](float px, float py) {
        const float u =
            riseAlongX ? (lengthX > 0 ? (px - x) / lengthX : 0) : (lengthY > 0 ? (py - y) / lengthY : 0);
        return rise * u;
    };
    for (float px = x; px <= x + lengthX; px += step)
        for (float py = y; py <= y + lengthY; py += step)
            picture.Plot(px, py, z + height + lift(px, py), paint.Shade(9));
    for (float pz = 0; pz <= height; pz += step) {
        for (float py = y; py <= y + lengthY; py += step)
            picture.Plot(x + lengthX, py, z + pz + lift(x + lengthX, py), paint.Shade(5));
        for (float px = x; px <= x + lengthX; px += step)
            picture.Plot(px, y + lengthY, z + pz + lift(px, y + lengthY), paint.Shade(7));
    }
}

// A ball, lit from the upper left.
inline void Ball(Picture& picture, float cx, float cy, float cz, float radius, Paint paint) {
    const float step = 0.7f / std::max(radius, 1.0f);
    for (float a = 0; a < 6.2832f; a += step)
        for (float b = -1.5708f; b <= 1.5708f; b += step) {
            const float nx = std::cos(b) * std::cos(a), ny = std::cos(b) * std::sin(a), nz = std::sin(b);
            const int shade = static_cast<int>(std::lround(6 + 3 * nz + 1.5f * (ny - nx)));
            picture.Plot(cx + radius * nx, cy + radius * ny, cz + radius * nz, paint.Shade(shade));
        }
}

// An upright cone, as a conifer's crown.
inline void Cone(Picture& picture, float cx, float cy, float z, float radius, float height, Paint paint) {
    for (float h = 0; h <= height; h += 0.5f) {
        const float r = radius * (1 - h / height);
        const float step = 0.7f / std::max(r, 1.0f);
        for (float a = 0; a < 6.2832f; a += step) {
            const float nx = std::cos(a), ny = std::sin(a);
            const int shade = static_cast<int>(std::lround(6 + 2 * (ny - nx)));
            picture.Plot(cx + r * nx, cy + r * ny, z + h, paint.Shade(shade));
        }
    }
}

// A flat ride's or stall's own image of a FlatRidePart range (flat_ride_images.cpp).
void FlatRidePartImage(Picture& picture, const ImageRange& range, uint32_t image);
struct ImageRange;
// One image of track drawn along its cars' line (path_track_images.cpp).
void WritePathTrackImage(ImageWriter& writer, Picture& picture, const ImageRange& range, uint32_t image);
// One of the station pieces the tracked types share (path_track_images.cpp).
void WriteStationPlatformImage(ImageWriter& writer, Picture& picture, uint32_t image);
// One of a tower ride's parts (path_track_images.cpp).
void WriteTowerImage(ImageWriter& writer, Picture& picture, const ImageRange& range, uint32_t image);
// One of the Chairlift's or the Go Karts' own images (gentle_track_images.cpp).
void WriteGentleTrackImage(ImageWriter& writer, Picture& picture, const ImageRange& range, uint32_t image);
// One of the transport rides' own numbered track images (path_track_images.cpp).
void WriteTransportTrackImage(ImageWriter& writer, Picture& picture, const ImageRange& range, uint32_t image);
// One of the Log Flume's or River Rapids' own images; false for another type's (water_ride_images.cpp).
bool WaterRideImage(Picture& picture, const ImageRange& range, uint32_t image);
