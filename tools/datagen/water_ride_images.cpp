// The Log Flume's and the River Rapids' own images: channels of water drawn across each piece's boat
// line, so that the boats float in them. The flume's channel is narrow and square, its near wall a
// second image; the rapids' channel is wide and low, with white water that runs on from frame to frame,
// falls of water either side of the waterfall and a swirl in the whirlpool.
#include <algorithm>
#include <cmath>

#include "datagen.h"
#include "gfx/image_table.h"
#include "picture.h"
#include "ridepaint/path_track.h"
#include "rides/ride_type.h"

namespace {

constexpr Paint Trim = {RampSecondary};
constexpr Paint Stone = {RampGrey};
constexpr float Pi = 3.14159265f;

uint8_t Water(int shade) {
    return Ramp(RampLightBlue, shade);
}
uint8_t Foam(int shade) {
    return Ramp(RampGrey, 9 + shade % 3);
}

PathTrackPoint Points[PathTrackPointsMax];

// A point of the line with the level direction across it, pointing to the side of the piece nearer
// the viewer (the same side over the whole piece, so that a turn keeps its near wall on one side).
struct LinePoint {
    float x, y, z;
    float acrossX, acrossY;
    float along; // units from the line's start
};

// Calls draw(point) at every quarter unit of the line of a one-tile piece seen in a view direction.
template <typename Draw> void AlongLine(uint8_t piece, uint8_t direction, Draw draw) {
    const int count = PathTrackPoints(piece, direction, 0, false, Points);
    const auto across = [&](const PathTrackPoint& p, float& nx, float& ny) {
        nx = -p.alongY;
        ny = p.alongX;
        const float length = std::sqrt(nx * nx + ny * ny);
        if (length > 0) {
            nx /= length;
            ny /= length;
        }
    };
    float nearness = 0;
    for (int i = 0; i < count; i++) {
        float nx, ny;
        across(Points[i], nx, ny);
        nearness += nx + ny;
    }
    const float side = nearness < 0 ? -1.0f : 1.0f;
    for (int i = 0; i < count; i++) {
        const PathTrackPoint& p = Points[i];
        const PathTrackPoint& q = Points[i + 1 < count ? i + 1 : i];
        float nx, ny, qx, qy;
        across(p, nx, ny);
        across(q, qx, qy);
        // The direction across turns smoothly too, so that the outer wall of a turn stays whole.
        for (float t = 0; t < 1; t += 0.125f) {
            const float ax = nx + (qx - nx) * t, ay = ny + (qy - ny) * t;
            const float length = std::max(std::sqrt(ax * ax + ay * ay), 0.01f);
            draw(LinePoint{p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t, p.z + (q.z - p.z) * t,
                           ax / length * side, ay / length * side, float(i) + t});
        }
    }
}

void PlotAcross(Picture& picture, const LinePoint& p, float across, float up, uint8_t colour) {
    picture.Plot(p.x + p.acrossX * across, p.y + p.acrossY * across, p.z + up, colour);
}

// A channel's floor and water between walls `half` either side of the line; the walls run from the
// floor to `wallTop`. The far wall is drawn with the water, the near one only when asked.
struct Channel {
    float half;
    float wallTop;
    Paint wall;
};
constexpr Channel Flume{7, 5, RemapPaint};
constexpr Channel Rapids{11, 8, Stone};

enum class Part { Water, NearWall, Floor };

void ChannelDraw(Picture& picture, uint8_t piece, uint8_t direction, const Channel& channel, Part part,
                 bool chain = false) {
    AlongLine(piece, direction, [&](const LinePoint& p) {
        if (part == Part::NearWall) {
            for (float h = -1; h <= channel.wallTop; h += 0.5f)
                PlotAcross(picture, p, channel.half + 0.5f, h,
                           channel.wall.Shade(h >= channel.wallTop - 1 ? 9 : 6));
            return;
        }
        for (float w = -channel.half; w <= channel.half; w += 0.5f) {
            PlotAcross(picture, p, w, -1.5f, Trim.Shade(5));
            if (part == Part::Water)
                PlotAcross(picture, p, w, 0.5f, Water(int(p.along + w) % 7 == 0 ? 10 : 7));
        }
        for (float h = -1.5f; h <= channel.wallTop; h += 0.5f)
            PlotAcross(picture, p, -channel.half - 0.5f, h,
                       channel.wall.Shade(h >= channel.wallTop - 1 ? 9 : 5));
        if (chain && int(p.along * 2) % 4 < 2) PlotAcross(picture, p, 0, -0.5f, Ramp(RampGrey, 3));
    });
}

// White water over the channel, its crests moving a step along the line each frame.
void WhiteWaterDraw(Picture& picture, uint8_t direction, int frame, bool swirl) {
    AlongLine(0, direction, [&](const LinePoint& p) {
        for (float w = -Rapids.half; w <= Rapids.half; w += 0.5f) {
            PlotAcross(picture, p, w, -1.5f, Trim.Shade(5));
            bool crest;
            if (swirl) {
                const float cx = p.x + p.acrossX * w - 16, cy = p.y + p.acrossY * w - 16;
                const float angle = std::atan2(cy, cx) + std::sqrt(cx * cx + cy * cy) / 3 - frame * Pi / 4;
                crest = std::sin(angle * 2) > 0.6f;
            } else {
                crest = int(p.along + 4 * frame + std::abs(w) * 0.7f) % 8 < 2;
            }
            PlotAcross(picture, p, w, crest ? 1.5f : 0.5f, crest ? Foam(int(w)) : Water(6));
        }
        for (float h = -1.5f; h <= Rapids.wallTop; h += 0.5f)
            PlotAcross(picture, p, -Rapids.half - 0.5f, h, Stone.Shade(h >= Rapids.wallTop - 1 ? 9 : 5));
    });
}

// A sheet of falling water along one side of the channel, from well above the walls to the water,
// its streaks falling a step each frame; or the foam where it lands.
void FallsDraw(Picture& picture, uint8_t direction, int frame, float side, bool foamOnly) {
    AlongLine(0, direction, [&](const LinePoint& p) {
        if (foamOnly) {
            for (float h = 0; h <= 3; h += 0.5f)
                PlotAcross(picture, p, side * (Rapids.half - 1.5f), h,
                           Foam(int(p.along) + int(h * 2) + frame));
            return;
        }
        for (float h = 1; h <= 36; h += 0.5f) {
            const bool streak = (int(h) + 3 * frame + int(p.along) % 5) % 6 < 2;
            PlotAcross(picture, p, side * (Rapids.half - 1), h, streak ? Foam(int(h)) : Water(8));
        }
    });
}

bool LogFlumeImage(Picture& picture, uint32_t image) {
    if (image >= LogFlumeLevelImage && image < LogFlumeLevelImage + 8) {
        const uint32_t at = image - LogFlumeLevelImage;
        const bool second = at >= LogFlumeSecondStep;
        ChannelDraw(picture, 0, uint8_t(at & 1), Flume, second ? Part::NearWall : Part::Water, (at & 2) != 0);
        return true;
    }
    if (image >= LogFlumeSlopeImage && image < LogFlumeSlopeImagesEnd) {
        constexpr uint8_t Pieces[3] = {4, 6, 9};
        const uint32_t at = (image - LogFlumeSlopeImage) % LogFlumeSlopeBlock;
        const uint8_t piece = Pieces[(image - LogFlumeSlopeImage) / LogFlumeSlopeBlock];
        const bool second = at >= LogFlumeSlopeSecondStep, chain = at % 8 >= 4;
        ChannelDraw(picture, piece, uint8_t(at & 3), Flume, second ? Part::NearWall : Part::Water, chain);
        return true;
    }
    return false;
}

bool RiverRapidsImage(Picture& picture, uint32_t image) {
    const auto inside = [&](uint32_t first, uint32_t count) {
        return image >= first && image < first + count;
    };
    constexpr uint32_t Frames = RiverRapidsFrameCount;
    if (inside(RiverRapidsLevelImage, 2 + RiverRapidsWallStep)) {
        const uint32_t at = image - RiverRapidsLevelImage;
        ChannelDraw(picture, 0, uint8_t(at & 1), Rapids,
                    at >= RiverRapidsWallStep ? Part::NearWall : Part::Water);
    } else if (inside(RiverRapidsSlopeImage, 3 * RiverRapidsSlopeBlock)) {
        constexpr uint8_t Pieces[3] = {4, 6, 9};
        const uint32_t at = (image - RiverRapidsSlopeImage) % RiverRapidsSlopeBlock;
        ChannelDraw(picture, Pieces[(image - RiverRapidsSlopeImage) / RiverRapidsSlopeBlock], uint8_t(at & 3),
                    Rapids, at >= RiverRapidsWallStep ? Part::NearWall : Part::Water);
    } else if (inside(RiverRapidsTurnImage, 8)) {
        const uint32_t at = image - RiverRapidsTurnImage;
        ChannelDraw(picture, 50, uint8_t(at & 3), Rapids,
                    at >= RiverRapidsWallStep ? Part::NearWall : Part::Water);
    } else if (inside(RiverRapidsWaterfallChannelImage, 2)) {
        ChannelDraw(picture, 0, uint8_t(image & 1), Rapids, Part::Floor);
    } else if (inside(RiverRapidsWaterfallWaterImage, 2 * Frames)) {
        const uint32_t at = image - RiverRapidsWaterfallWaterImage;
        WhiteWaterDraw(picture, uint8_t(at / Frames), int(at % Frames), false);
    } else if (inside(RiverRapidsWaterfallNearWaterImage, 2 * Frames)) {
        const uint32_t at = image - RiverRapidsWaterfallNearWaterImage;
        FallsDraw(picture, uint8_t(at / Frames), int(at % Frames), 1, true);
    } else if (inside(RiverRapidsWaterfallFarFallsImage, 2 * Frames)) {
        const uint32_t at = image - RiverRapidsWaterfallFarFallsImage;
        FallsDraw(picture, uint8_t(at / Frames), int(at % Frames), -1, false);
    } else if (inside(RiverRapidsWaterfallNearFallsImage, 2 * Frames)) {
        const uint32_t at = image - RiverRapidsWaterfallNearFallsImage;
        FallsDraw(picture, uint8_t(at / Frames), int(at % Frames), 1, false);
    } else if (inside(RiverRapidsRapidsImage, 2 * RiverRapidsRapidsOddStep)) {
        const uint32_t at = (image - RiverRapidsRapidsImage) % RiverRapidsRapidsOddStep;
        const uint8_t axis = uint8_t((image - RiverRapidsRapidsImage) / RiverRapidsRapidsOddStep);
        if (at == Frames) {
            ChannelDraw(picture, 0, axis, Rapids, Part::NearWall);
        } else {
            WhiteWaterDraw(picture, axis, int(at), false);
        }
    } else if (inside(RiverRapidsWhirlpoolImage, 2 * Frames)) {
        const uint32_t at = image - RiverRapidsWhirlpoolImage;
        WhiteWaterDraw(picture, uint8_t(at / Frames), int(at % Frames), true);
    } else {
        return false;
    }
    return true;
}

} // namespace

bool WaterRideImage(Picture& picture, const ImageRange& range, uint32_t image) {
    if (range.param == RideTypeLogFlume) return LogFlumeImage(picture, image);
    if (range.param == RideTypeRiverRapids) return RiverRapidsImage(picture, image);
    return false;
}
