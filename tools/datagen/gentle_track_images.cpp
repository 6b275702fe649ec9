// The Chairlift's and the Go Karts' own images, drawn along each piece's line over the tile: the two
// cables 8 either side of it and 28 above, the wheel a terminal turns them round; the karts' lane
// between striped kerbs, the near kerb apart so that the painter can draw it last.
#include <cmath>

#include "datagen.h"
#include "gfx/image_table.h"
#include "picture.h"
#include "ridepaint/gentle_track.h"
#include "ridepaint/path_track.h"
#include "rides/ride_type.h"

namespace {

constexpr float Pi = 3.14159265f;
constexpr Paint Trim = {RampSecondary};
constexpr Paint White = {RampCream};
constexpr Paint Steel = {RampGrey};
constexpr float CableAcross = 8, CableRise = 28;
constexpr float LaneHalfWidth = 11;

PathTrackPoint Points[PathTrackPointsMax];

// The points of the line from `from` on, an eighth of the way from one to the next at a time, so
// that what is drawn across the line leaves no gaps on the outside of a turn; the line runs on a unit
// past its last point and before its first, to meet the next tile's.
template <typename Draw> void AlongLine(int count, int from, Draw draw) {
    if (count <= from) return;
    const auto beyond = [&](const PathTrackPoint& end, float reach, int index) {
        for (float t = 0.25f; t <= 1.0f; t += 0.25f) {
            PathTrackPoint p = end;
            p.x += end.alongX * t * reach;
            p.y += end.alongY * t * reach;
            p.z += end.alongZ * t * reach;
            draw(p, index);
        }
    };
    beyond(Points[from], -1, from);
    for (int i = from; i < count; i++) {
        const PathTrackPoint& a = Points[i];
        const PathTrackPoint& b = Points[i + 1 < count ? i + 1 : i];
        for (float t = 0; t < (i + 1 < count ? 1.0f : 0.125f); t += 0.125f) {
            PathTrackPoint p = a;
            p.x += (b.x - a.x) * t;
            p.y += (b.y - a.y) * t;
            p.z += (b.z - a.z) * t;
            // The way along turns smoothly too: on the outside of a turn a jump would leave gaps.
            p.alongX += (b.alongX - a.alongX) * t;
            p.alongY += (b.alongY - a.alongY) * t;
            p.alongZ += (b.alongZ - a.alongZ) * t;
            draw(p, i);
        }
    }
    beyond(Points[count - 1], 1, count - 1);
}

// The way across the line at a point, level and to its right.
void Across(const PathTrackPoint& point, float& nx, float& ny) {
    nx = -point.alongY;
    ny = point.alongX;
    const float length = std::sqrt(nx * nx + ny * ny);
    if (length > 0) {
        nx /= length;
        ny /= length;
    }
}

// The cables over the points of a piece's line from `from` on.
void Cables(Picture& picture, int count, int from = 0) {
    AlongLine(count, from, [&](const PathTrackPoint& p, int) {
        float nx, ny;
        Across(p, nx, ny);
        for (float side : {-CableAcross, CableAcross}) {
            picture.Plot(p.x + nx * side, p.y + ny * side, p.z + CableRise, Trim.Shade(4));
            picture.Plot(p.x + nx * side, p.y + ny * side, p.z + CableRise + 0.5f, Trim.Shade(8));
        }
    });
}

// The wheel the cables turn round at a terminal, on its post in the tile's middle: the half away from
// the viewer with the post, or the near half; four spokes turned a quarter of their spacing a frame.
void Wheel(Picture& picture, uint32_t frame, bool front) {
    const auto nearViewer = [](float dx, float dy) { return dx + dy >= 0; };
    if (!front) Box(picture, 15, 15, 4, 2, 2, CableRise - 4, Steel);
    for (float a = 0; a < 2 * Pi; a += 0.05f) {
        const float dx = CableAcross * std::cos(a), dy = CableAcross * std::sin(a);
        if (nearViewer(dx, dy) != front) continue;
        for (float h = 0; h <= 1.5f; h += 0.5f)
            picture.Plot(16 + dx, 16 + dy, CableRise + h, RemapPaint.Shade(h > 1 ? 9 : 6));
    }
    for (int spoke = 0; spoke < 4; spoke++) {
        const float a = float(spoke) * Pi / 2 + float(frame) * Pi / 8;
        for (float r = 0; r < CableAcross; r += 0.5f) {
            const float dx = r * std::cos(a), dy = r * std::sin(a);
            if (nearViewer(dx, dy) != front) continue;
            picture.Plot(16 + dx, 16 + dy, CableRise + 1, Trim.Shade(7));
        }
    }
}

// A fence along x (or y) from the image point: a rail on posts, 32 long.
void Fence(Picture& picture, bool alongY) {
    Box(picture, 0, 0, 5, alongY ? 1 : 32, alongY ? 32 : 1, 1, Trim);
    for (float t = 0; t <= 32; t += 8)
        Box(picture, alongY ? 0 : t, alongY ? t : 0, 0, 1, 1, 5, Trim);
}

void ChairliftImage(Picture& picture, uint32_t image) {
    if (image >= ChairliftWheelImage) {
        const uint32_t at = image - ChairliftWheelImage;
        return Wheel(picture, at % ChairliftWheelFrames, at >= ChairliftWheelFrames);
    }
    if (image == ChairliftFenceAlongXImage) return Fence(picture, false);
    if (image == ChairliftFenceAlongYImages[1]) return Fence(picture, true);
    if (image == ChairliftPostImage) return Box(picture, 0, 0, 0, 1, 1, 7, Trim);
    if (image >= ChairliftTurnCableImage)
        return Cables(picture, PathTrackPoints(PieceOneTileTurnLeft, uint8_t(image - ChairliftTurnCableImage), 0,
                                               false, Points));
    if (image >= ChairliftSlopeCableImage) {
        constexpr uint8_t SlopePieces[3] = {4, 6, 9};
        const uint32_t at = image - ChairliftSlopeCableImage;
        return Cables(picture, PathTrackPoints(SlopePieces[at / 4], uint8_t(at % 4), 0, false, Points));
    }
    if (image >= ChairliftCableToWheelImage) {
        // From the tile's middle on to its edge in the view direction given.
        const int count = PathTrackPoints(0, uint8_t(image - ChairliftCableToWheelImage), 0, false, Points);
        return Cables(picture, count, count / 2);
    }
    Cables(picture, PathTrackPoints(0, uint8_t(image - ChairliftCableImage), 0, false, Points));
}

// --- Go Karts ----------------------------------------------------------------------------------------

// What a kart image holds: the lane with the far kerb, the near kerb alone, or the start gantry.
enum class KartPart : uint8_t { Lane, NearKerb, Gantry };

// The lane between its kerbs over the points of a piece's line; the kerb nearer the viewer at a
// point (the larger x + y) is the near one. Stations paint the grid's start line across the lane.
void KartTrack(Picture& picture, int count, KartPart part, bool startLine) {
    AlongLine(count, 0, [&](const PathTrackPoint& p, int i) {
        float nx, ny;
        Across(p, nx, ny);
        const bool rightIsNear = nx + ny > 0 || (nx + ny == 0 && nx > 0);
        for (float w = -LaneHalfWidth - 1.5f; w <= LaneHalfWidth + 1.5f; w += 0.5f) {
            const float x = p.x + nx * w, y = p.y + ny * w;
            const bool kerb = std::fabs(w) > LaneHalfWidth;
            if (!kerb) {
                if (part != KartPart::Lane) continue;
                const bool line = (std::fabs(w) < 0.6f && i % 8 < 4) || (startLine && std::abs(i - count / 2) <= 1);
                picture.Plot(x, y, p.z, line ? White.Shade(10) : RemapPaint.Shade(5));
                continue;
            }
            const bool near = (w > 0) == rightIsNear;
            if (near != (part == KartPart::NearKerb)) continue;
            const Paint stripe = (i / 4) % 2 == 0 ? Trim : White;
            for (float h = 0; h <= 1.5f; h += 0.5f)
                picture.Plot(x, y, p.z + h, stripe.Shade(h > 1 ? 9 : 6));
        }
    });
}

// The start gantry over the grid: a post either side of the lane and a beam with its lights.
void KartGantry(Picture& picture, int count) {
    const PathTrackPoint& p = Points[count / 2];
    float nx, ny;
    Across(p, nx, ny);
    for (float side : {-LaneHalfWidth - 1, LaneHalfWidth + 1})
        Box(picture, p.x + nx * side - 0.5f, p.y + ny * side - 0.5f, p.z, 1, 1, 18, Steel);
    for (float w = -LaneHalfWidth - 1; w <= LaneHalfWidth + 1; w += 0.5f)
        for (float h = 18; h <= 20; h += 0.5f)
            picture.Plot(p.x + nx * w, p.y + ny * w, p.z + h, Trim.Shade(h > 19.5f ? 9 : 6));
    for (float w : {-4.0f, 0.0f, 4.0f})
        Ball(picture, p.x + nx * w, p.y + ny * w, p.z + 17, 1, Paint{RampRed});
}

void GoKartsImage(Picture& picture, uint32_t image) {
    const auto within = [image](uint32_t first, uint32_t count) { return image >= first && image < first + count; };
    for (uint8_t v = 0; v < 4; v++)
        if (image == GoKartsStationGantryImages[v]) return KartGantry(picture, PathTrackPoints(0, v, 0, false, Points));
    if (within(GoKartsLevelImage, 2) || within(GoKartsLevelKerbImage, 2)) {
        const bool kerb = image >= GoKartsLevelKerbImage;
        const uint8_t v = uint8_t(image - (kerb ? GoKartsLevelKerbImage : GoKartsLevelImage));
        return KartTrack(picture, PathTrackPoints(0, v, 0, false, Points), kerb ? KartPart::NearKerb : KartPart::Lane,
                         false);
    }
    if (within(GoKartsStationImage, 4) || within(GoKartsStationKerbImage, 4)) {
        const bool kerb = image >= GoKartsStationKerbImage;
        const uint8_t v = uint8_t(image - (kerb ? GoKartsStationKerbImage : GoKartsStationImage));
        return KartTrack(picture, PathTrackPoints(0, v, 0, false, Points), kerb ? KartPart::NearKerb : KartPart::Lane,
                         true);
    }
    if (within(GoKartsTurnImage, 8)) {
        const bool kerb = image >= GoKartsTurnKerbImage;
        const uint8_t v = uint8_t(image - (kerb ? GoKartsTurnKerbImage : GoKartsTurnImage));
        return KartTrack(picture, PathTrackPoints(PieceOneTileTurnLeft, v, 0, false, Points),
                         kerb ? KartPart::NearKerb : KartPart::Lane, false);
    }
    constexpr uint8_t SlopePieces[3] = {4, 6, 9};
    const bool kerb = image >= GoKartsSlopeImage + GoKartsSlopeKerbStep;
    const uint32_t at = image - GoKartsSlopeImage - (kerb ? GoKartsSlopeKerbStep : 0);
    if (at >= 12) return;
    KartTrack(picture, PathTrackPoints(SlopePieces[at / 4], uint8_t(at % 4), 0, false, Points),
              kerb ? KartPart::NearKerb : KartPart::Lane, false);
}

} // namespace

void WriteGentleTrackImage(ImageWriter& writer, Picture& picture, const ImageRange& range, uint32_t image) {
    if (range.param == RideTypeChairlift) ChairliftImage(picture, image);
    if (range.param == RideTypeGoKarts) GoKartsImage(picture, image);
    picture.Put(writer, image);
}
