// Track drawn along its cars' line: for each image of a module drawn that way, the stretch of the
// centre line over the image's tile, dressed in the type's look. Ties and troughs take the track's
// main colour, rails and spines its additional colour, so the ride's colours show.
#include <cmath>

#include "datagen.h"
#include "gfx/image_table.h"
#include "picture.h"
#include "ridepaint/boat_hire.h"
#include "ridepaint/path_track.h"
#include "rides/ride_type.h"

namespace {

constexpr Paint Trim = {RampSecondary};
constexpr Paint Chain = {RampGrey};

struct Frame {
    float px, py, pz;       // the point on the line
    float nx, ny, nz;       // across, to the left
    float ux, uy, uz;       // up from the track
    float lift;             // the line runs this far below the track's lowest part
    void Plot(Picture& picture, float across, float up, uint8_t colour) const {
        up += lift;
        picture.Plot(px + nx * across + ux * up, py + ny * across + uy * up, pz + nz * across + uz * up, colour);
    }
};

// The frame at a point: across to the left and up, as the cars ride the track there.
Frame FrameAt(const PathTrackPoint& point) {
    return {point.x,     point.y,   point.z,   point.leftX, point.leftY,
            point.leftZ, point.upX, point.upY, point.upZ,   0};
}

void Tube(Picture& picture, const Frame& f, float across, float up, float radius, Paint paint) {
    for (float a = 0; a < 6.2832f; a += 0.4f)
        f.Plot(picture, across + radius * std::cos(a), up + radius * std::sin(a),
               paint.Shade(int(6 + 3 * std::sin(a))));
}

// How far above the line each look's lowest part stands: cars ride on the line at the track's base.
float LiftOf(PathTrackStyle style) {
    switch (style) {
    case PathTrackStyle::Steel:
    case PathTrackStyle::Monorail:
        return 6;
    case PathTrackStyle::StandUp:
        return 8;
    case PathTrackStyle::Hanging:
        return PathHangingRise;
    case PathTrackStyle::CarRide:
        return 2;
    case PathTrackStyle::VerticalSteel:
        return 7;
    case PathTrackStyle::HangingRail:
        return 0;
    case PathTrackStyle::Flume:
        return 2;
    default:
        return 4;
    }
}

// A railway's two parts, which its level track draws as two images: sleepers on a bed of ballast,
// and the two rails over them.
void SleepersDraw(Picture& picture, const Frame& f, int index) {
    for (float w = -4.5f; w <= 4.5f; w += 1.5f)
        if ((index + int(w * 2)) % 3 == 0) f.Plot(picture, w, -3.5f, Paint{RampGrey}.Shade(5 + index % 3));
    if (index % 2 == 0)
        for (float w = -5.5f; w <= 5.5f; w += 0.5f)
            f.Plot(picture, w, -2.5f, RemapPaint.Shade(std::abs(w) > 5 ? 4 : 6));
}
void RailsDraw(Picture& picture, const Frame& f) {
    for (float w : {-3.0f, 3.0f}) {
        f.Plot(picture, w, -1.5f, Trim.Shade(6));
        f.Plot(picture, w, -1.0f, Paint{RampGrey}.Shade(11));
    }
}

void StretchDraw(Picture& picture, PathTrackStyle style, Frame f, int index, bool chain) {
    if (style == PathTrackStyle::Hanging) {
        // Two rails with the beam they hang from over them; the cars swing below.
        f.lift = PathHangingRise;
        for (float h = 0; h <= 5; h += 0.5f)
            f.Plot(picture, 0, h, Trim.Shade(4));
        Tube(picture, f, -4, 0, 1, RemapPaint);
        Tube(picture, f, 4, 0, 1, RemapPaint);
        Tube(picture, f, 0, 5, 1.5f, Trim);
        if (index % 4 == 0)
            for (float w = -4; w <= 4; w += 0.5f)
                f.Plot(picture, w, 1 + 3 * (1 - std::abs(w) / 4), Trim.Shade(5));
        if (chain && index % 2 == 0) f.Plot(picture, 0, 1.5f, Chain.Shade(3));
        return;
    }
    // The keel under the track's middle runs down to the line itself, where the cars ride.
    for (float h = 0; h <= LiftOf(style) && style != PathTrackStyle::HangingRail; h += 0.5f)
        f.Plot(picture, 0, h, RemapPaint.Shade(3));
    f.lift = LiftOf(style);
    const bool tie = index % 3 == 0;
    switch (style) {
    case PathTrackStyle::Wooden:
    case PathTrackStyle::Mine: {
        const bool mine = style == PathTrackStyle::Mine;
        if (tie || (mine && index % 3 == 1))
            for (float w = mine ? -7.0f : -6.0f; w <= (mine ? 7.0f : 6.0f); w += 0.5f) {
                f.Plot(picture, w, -2.5f, RemapPaint.Shade(mine ? 4 : 6));
                if (mine) f.Plot(picture, w, -3.5f, RemapPaint.Shade(3));
            }
        for (float w : {-4.5f, -4.0f, 4.0f, 4.5f}) {
            f.Plot(picture, w, -1.0f, Trim.Shade(9));
            f.Plot(picture, w, -1.5f, Trim.Shade(6));
        }
        break;
    }
    case PathTrackStyle::StandUp:
        // A taller spine, ribbed more often, for riders who stand.
        Tube(picture, f, 0, -6.5f, 1.5f, Trim);
        Tube(picture, f, 0, -3.5f, 1, Trim);
        if (index % 3 == 0)
            for (float w = -4; w <= 4; w += 0.5f)
                f.Plot(picture, w, -1.5f - 5 * (1 - std::abs(w) / 4), Trim.Shade(5));
        [[fallthrough]];
    case PathTrackStyle::Steel:
        Tube(picture, f, -4, -1, 1, RemapPaint);
        Tube(picture, f, 4, -1, 1, RemapPaint);
        Tube(picture, f, 0, -4.5f, 1.5f, Trim);
        if (index % 4 == 0)
            for (float w = -4; w <= 4; w += 0.5f)
                f.Plot(picture, w, -1.5f - 3 * (1 - std::abs(w) / 4), Trim.Shade(5));
        break;
    case PathTrackStyle::SingleRail:
        for (float w = -1; w <= 1; w += 0.5f)
            for (float h = -3; h <= -1; h += 0.5f)
                f.Plot(picture, w, h, RemapPaint.Shade(h > -1.5f ? 9 : 6));
        if (index % 4 == 0)
            for (float w = -4; w <= 4; w += 0.5f)
                f.Plot(picture, w, -3.5f, Trim.Shade(7));
        break;
    case PathTrackStyle::CarRide:
        for (float w = -5; w <= 5; w += 0.5f)
            f.Plot(picture, w, -1.5f, RemapPaint.Shade(index % 8 < 4 || std::abs(w) > 1 ? 7 : 10));
        for (float w : {-6.0f, 6.0f})
            for (float h = -1.5f; h <= 0.5f; h += 0.5f)
                f.Plot(picture, w, h, Trim.Shade(8));
        break;
    case PathTrackStyle::Railway:
        SleepersDraw(picture, f, index);
        RailsDraw(picture, f);
        break;
    case PathTrackStyle::Monorail:
        // A box beam, its top where the cars sit, its sides banded every few steps.
        for (float w = -3; w <= 3; w += 0.5f) {
            f.Plot(picture, w, -1.0f, Trim.Shade(10));
            f.Plot(picture, w, -6.5f, RemapPaint.Shade(4));
        }
        for (float w : {-3.0f, 3.0f})
            for (float h = -6.5f; h <= -1; h += 0.5f)
                f.Plot(picture, w, h, RemapPaint.Shade(index % 6 == 0 ? 4 : 8));
        break;
    case PathTrackStyle::Trough:
    case PathTrackStyle::Slide:
        for (float w = -7; w <= 7; w += 0.5f) {
            const float h = -3 + 6 * (w / 7) * (w / 7);
            f.Plot(picture, w, h, RemapPaint.Shade(std::abs(w) > 6 ? 9 : 6));
            if (style == PathTrackStyle::Slide && std::abs(w) < 4.5f)
                f.Plot(picture, w, -2.0f, Ramp(RampLightBlue, (index + int(w)) % 5 == 0 ? 10 : 7));
        }
        if (tie)
            for (float h = -3.5f; h <= -3; h += 0.5f)
                f.Plot(picture, 0, h, Trim.Shade(6));
        break;
    case PathTrackStyle::VerticalSteel:
        // Four tubes on wide ties, the cars' seats hanging out either side.
        for (float across : {-5.0f, -3.0f, 3.0f, 5.0f})
            Tube(picture, f, across, -1, 0.8f, RemapPaint);
        if (index % 3 == 0)
            for (float w = -6; w <= 6; w += 0.5f)
                f.Plot(picture, w, -2.5f, Trim.Shade(std::abs(w) > 5 ? 9 : 6));
        for (float h = -6; h <= -2.5f; h += 0.5f)
            f.Plot(picture, 0, h, Trim.Shade(5));
        break;
    case PathTrackStyle::MiniSteel:
        Tube(picture, f, -3, -1, 0.7f, RemapPaint);
        Tube(picture, f, 3, -1, 0.7f, RemapPaint);
        if (index % 3 == 0)
            for (float w = -3; w <= 3; w += 0.5f)
                f.Plot(picture, w, -2.0f, Trim.Shade(6));
        break;
    case PathTrackStyle::HangingRail:
        // The rail above the cars' roofs, a hanger down to each car's pivot every few steps.
        for (float w = -1; w <= 1; w += 0.5f)
            for (float h = 14; h <= 17; h += 0.5f)
                f.Plot(picture, w, h, RemapPaint.Shade(h > 16.5f ? 10 : 7));
        if (index % 4 == 0)
            for (float h = 11; h < 14; h += 0.5f)
                f.Plot(picture, 0, h, Trim.Shade(6));
        if (chain && index % 2 == 0) f.Plot(picture, 0, 17.5f, Chain.Shade(3));
        return;
    case PathTrackStyle::Flume:
        // A square channel: floor, water, and a wall either side.
        for (float w = -7; w <= 7; w += 0.5f) {
            f.Plot(picture, w, -2, Trim.Shade(5));
            f.Plot(picture, w, 0, Ramp(RampLightBlue, (index + int(w)) % 7 == 0 ? 10 : 7));
        }
        // The walls are drawn a little either way along the line, so that they stay whole round a turn.
        for (float s : {-0.5f, 0.0f, 0.5f}) {
            Frame g = f;
            g.px += (f.ny * f.uz - f.nz * f.uy) * s;
            g.py += (f.nz * f.ux - f.nx * f.uz) * s;
            g.pz += (f.nx * f.uy - f.ny * f.ux) * s;
            for (float h = -2; h <= 4; h += 0.5f)
                for (float w : {-7.5f, 7.5f})
                    g.Plot(picture, w, h, RemapPaint.Shade(h >= 3 ? 9 : 6));
        }
    case PathTrackStyle::Hanging:
        break;
    }
    if (chain && index % 2 == 0) f.Plot(picture, 0, -0.5f, Chain.Shade(3));
}

PathTrackPoint Points[2 * PathTrackPointsMax];

} // namespace

// The points of another tile of a piece, moved into the frame of the tile drawn.
int PointsOfTileSeenFrom(uint8_t piece, uint8_t direction, uint8_t sequence, uint8_t from, PathTrackPoint* points) {
    const TrackPieceShape& shape = TrackPieceShapeTable.shapes[piece];
    const int count = PathTrackPoints(piece, direction, sequence, false, points);
    const TrackShapeBlock& a = shape.blocks[sequence];
    const TrackShapeBlock& b = shape.blocks[from];
    const track_shape::TileStep at = track_shape::Rotate(a.tileX, a.tileY, direction);
    const track_shape::TileStep origin = track_shape::Rotate(b.tileX, b.tileY, direction);
    for (int i = 0; i < count; i++) {
        points[i].x += float((at.x - origin.x) * 32);
        points[i].y += float((at.y - origin.y) * 32);
        points[i].z += float(a.z - b.z);
    }
    return count;
}

// A tower foot over the tile: four posts with braces, as high as vertical track climbs.
void FootDraw(Picture& picture) {
    for (float post : {3.0f, 28.0f})
        for (float other : {3.0f, 28.0f})
            Box(picture, post, other, 0, 1, 1, 32, Trim);
    for (float h = 4; h < 32; h += 8)
        Box(picture, 3, 3, h, 26, 26, 0.5f, RemapPaint);
}

// The part chained to a named image: the lattice of columns and braces under the track.
void LatticeDraw(Picture& picture, const PathTrackPoint* points, int count) {
    for (int i = 0; i < count; i += 3)
        for (float h = -10; h <= 0; h += 1)
            picture.Plot(points[i].x, points[i].y, points[i].z + h, Trim.Shade(4 + (int(h) / 4 + 3) % 3));
    if (count == 0) FootDraw(picture);
}

void WritePathTrackImage(ImageWriter& writer, Picture& picture, const ImageRange& range, uint32_t image) {
    const PathTrackModule* module = PathTrackModuleOf(range.param);
    PathTrackImage shown{};
    if (module != nullptr && PathTrackImageOf(*module, image, shown)) {
        // Vertical track stands on the edge of its tile: the line over it is drawn whole, its foot
        // on the tile beside it.
        const bool vertical = shown.piece == PathVerticalWithFootPiece;
        if (vertical && shown.sequence == 0) {
            FootDraw(picture);
        } else {
            int count = PathTrackPoints(shown.piece, shown.direction, shown.sequence,
                                        PathDrawnWhole(shown.piece) || vertical, Points);
            if (shown.alsoSequence >= 0)
                count += PointsOfTileSeenFrom(shown.piece, shown.direction, uint8_t(shown.alsoSequence),
                                              shown.sequence, Points + count);
            if (shown.second) {
                LatticeDraw(picture, Points, count);
            } else {
                for (int i = 0; i < count; i++)
                    StretchDraw(picture, module->style, FrameAt(Points[i]), i, shown.chain);
            }
        }
    }
    picture.Put(writer, image);
}

namespace {

// The level track of one view direction whose stretch of line an image of the transport rides shows.
int LevelPoints(uint8_t viewDirection) {
    return PathTrackPoints(0, viewDirection, 0, false, Points);
}

// A lane on the water: the water between two ropes on floats; the far rope with the water in the first
// image, the near rope in the second.
void WaterLaneDraw(Picture& picture, int count, bool nearSide) {
    // The far side is the one further back in the view: smaller x + y.
    float depth = 0;
    for (int i = 0; i < count; i++) {
        const Frame f = FrameAt(Points[i]);
        depth += f.nx + f.ny;
    }
    const float farSide = depth > 0 ? -1.0f : 1.0f;
    const float side = nearSide ? -farSide : farSide;
    for (int i = 0; i < count; i++) {
        const Frame f = FrameAt(Points[i]);
        if (!nearSide)
            for (float w = -9; w <= 9; w += 0.5f)
                f.Plot(picture, w, 0, Ramp(RampLightBlue, (i + int(w * 2)) % 7 == 0 ? 11 : 8));
        f.Plot(picture, side * 11, 1, Trim.Shade(7));
        if (i % 6 == 0) {
            f.Plot(picture, side * 11, 1.5f, RemapPaint.Shade(9));
            f.Plot(picture, side * 11, 2, RemapPaint.Shade(7));
        }
    }
}

} // namespace

// The transport rides' own numbered track: the railroad's level sleepers and, chained over them, its
// rails; the monorail's level beam; the boats' water lanes over level pieces and one-tile turns.
void WriteTransportTrackImage(ImageWriter& writer, Picture& picture, const ImageRange& range, uint32_t image) {
    if (range.param == RideTypeMiniatureRailroad) {
        const bool rails = image >= MiniatureRailroadRailImages[0];
        const uint8_t v = rails ? uint8_t(image == MiniatureRailroadRailImages[1]) : uint8_t(image - range.first);
        const int count = LevelPoints(v);
        for (int i = 0; i < count; i++) {
            Frame f = FrameAt(Points[i]);
            f.lift = LiftOf(PathTrackStyle::Railway);
            if (rails) {
                RailsDraw(picture, f);
            } else {
                f.Plot(picture, 0, -f.lift, RemapPaint.Shade(3));
                SleepersDraw(picture, f, i);
            }
        }
    } else if (range.param == RideTypeMonorail) {
        const int count = LevelPoints(uint8_t(image - range.first));
        for (int i = 0; i < count; i++)
            StretchDraw(picture, PathTrackStyle::Monorail, FrameAt(Points[i]), i, false);
    } else if (range.param == RideTypeBoatHire) {
        for (uint8_t piece : {uint8_t(0), uint8_t(50), uint8_t(51)})
            for (uint8_t v = 0; v < 4; v++) {
                const uint32_t first = BoatHireWaterImage(piece, v);
                if (image != first && image != first + 1) continue;
                WaterLaneDraw(picture, PathTrackPoints(piece, v, 0, false, Points), image == first + 1);
                picture.Put(writer, image);
                return;
            }
    }
    picture.Put(writer, image);
}

// The station pieces every tracked type shares, drawn from where their boxes start: platform halves
// along the view's x or y (with a low kerb where the edge is closed and a green lamp on the departure
// signal), plates under the station track, the edge and the fence.
void WriteStationPlatformImage(ImageWriter& writer, Picture& picture, uint32_t image) {
    struct Platform {
        uint32_t image;
        bool alongY, closed, signal;
    };
    constexpr Platform Platforms[] = {
        {0x9197, true, true, false},   {0x9199, true, false, false}, {0x919B, true, false, true},
        {0x91A4, false, true, false},  {0x91A6, false, true, true},  {0x91AC, false, false, false},
        {0x91AE, false, false, true},
    };
    const auto platform = [&](bool alongY, bool closed, bool signal) {
        Box(picture, 0, 0, 0, alongY ? 8 : 32, alongY ? 32 : 8, 1, RemapPaint);
        for (float t = 0; t < 32; t += 4)
            Box(picture, alongY ? 0 : t, alongY ? t : 0, 1, alongY ? 8 : 0.5f, alongY ? 0.5f : 8, 0, Trim);
        if (closed) Box(picture, 0, 0, 1, alongY ? 1 : 32, alongY ? 32 : 1, 1.5f, Paint{RampGrey});
        if (signal) Box(picture, alongY ? 3 : 26, alongY ? 26 : 3, 1, 2, 2, 3, Paint{RampGreen});
    };
    bool drawn = false;
    for (const Platform& p : Platforms)
        if (p.image == image) {
            platform(p.alongY, p.closed, p.signal);
            drawn = true;
        }
    if (!drawn) {
        const bool alongY = image & 1;
        if (image == 0x919A || image == 0x919E || image == 0x919F || image == BoatHireEdgeImage ||
            image == BoatHireEdgeImage + 1) {
            // The edge rail and the fence: a rail on posts along the platform's far side.
            const bool fenceAlongY = image == 0x919F || image == BoatHireEdgeImage + 1;
            Box(picture, 0, 0, 5, fenceAlongY ? 1 : 32, fenceAlongY ? 32 : 1, 1, Trim);
            for (float t = 0; t <= 32; t += 8)
                Box(picture, fenceAlongY ? 0 : t, fenceAlongY ? t : 0, 0, 1, 1, 5, Trim);
        } else if (image >= 0x91CA) {
            // Plates under the station track: the whole tile for the photo section's.
            const bool whole = image == PhotoPlateImage;
            Box(picture, 0, 0, 0, whole || !alongY ? 32 : 28, whole || alongY ? 32 : 28, 1, Paint{RampGrey});
        } else {
            platform(alongY, false, false);
        }
    }
    picture.Put(writer, image);
}

// A tower ride's parts: the foot and sections a column over the tile's middle (the Observation
// Tower's banded), the cap a pyramid, the base's floor in squares, its fences a rail on posts.
void WriteTowerImage(ImageWriter& writer, Picture& picture, const ImageRange& range, uint32_t image) {
    const bool banded = range.param == 14;
    switch (image - range.first) {
    case 0:
        Box(picture, 8, 8, 3, 16, 16, 27, Trim);
        break;
    case 1:
        Box(picture, 10, 10, 0, 12, 12, 31, RemapPaint);
        if (banded) Box(picture, 10, 10, 14, 12, 12, 3, Trim);
        break;
    case 2:
        for (float h = 0; h <= 8; h += 0.5f)
            Box(picture, 8 + h / 2, 8 + h / 2, 32 + h, 16 - h, 16 - h, 0.5f, Trim);
        break;
    case 3:
        for (float x = 0; x < 32; x += 0.5f)
            for (float y = 0; y < 32; y += 0.5f)
                picture.Plot(x, y, 1, (int(x) / 8 + int(y) / 8) % 2 == 0 ? RemapPaint.Shade(8) : RemapPaint.Shade(6));
        break;
    default: {
        const bool alongX = image - range.first == 4;
        Box(picture, 0, 0, 5, alongX ? 32 : 1, alongX ? 1 : 32, 1, Trim);
        for (float t = 0; t <= 32; t += 8)
            Box(picture, alongX ? t : 0, alongX ? 0 : t, 0, 1, 1, 5, Trim);
        break;
    }
    }
    picture.Put(writer, image);
}
