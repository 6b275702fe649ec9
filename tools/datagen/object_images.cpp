// Paths by connection and the things that stand in the park: path additions and rails, entrances,
// scenery, walls, effects and litter. Each image is drawn as the shape its painter boxes it in,
// placed from the painter's image point: screen x = y - x, screen y = (x + y) / 2 - z in the image's
// own frame, so that one picture serves every rotation.
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/large_scenery.h"
#include "core/small_scenery.h"
#include "core/walls.h"
#include "datagen.h"
#include "gfx/image_table.h"
#include "paint/footpath_paint.h"
#include "picture.h"

namespace {

// --- Paths by connection -------------------------------------------------------------------------

struct Connections {
    // Bit 0 is the -x side, bit 1 +y, bit 2 +x and bit 3 -y, the same numbering as the slope
    // directions below.
    uint8_t edges;
    // Bit n fills the corner between edge n and the next edge round: bit 0 lies at -x +y, bit 3 at
    // -x -y.
    uint8_t corners;
};

// The inverse of PathImageIndex for a flat path image.
Connections ConnectionsOfImage(int index) {
    // Bits 0 to 3 of the table's subscript are the edges and bits 4 to 7 the corners, so value
    // 0x13 gives edges 0x3 and corner 0x1. If several values share an image, the lowest one wins.
    for (int value = 0; value < 256; value++)
        if (PathImageIndex[value] == index)
            return {static_cast<uint8_t>(value & 0x0f), static_cast<uint8_t>(value >> 4)};
    // An index the table doesn't hold becomes a lone centre square.
    return {0, 0};
}

// The centre square, an arm to each connected edge, and each filled corner.
bool PathCovers(Connections c, float x, float y) {
    // The tile splits into three bands per axis at 3 and 29. Coordinates outside 0 to 32 fall into
    // the outer bands, so the border test may sample beyond the tile and sees an arm as running
    // on.
    const int column = x < 3 ? 0 : x < 29 ? 1 : 2;
    const int row = y < 3 ? 0 : y < 29 ? 1 : 2;
    if (column == 1 && row == 1) return true;
    if (column == 0 && row == 1) return c.edges & 0x1;
    if (column == 1 && row == 2) return c.edges & 0x2;
    if (column == 2 && row == 1) return c.edges & 0x4;
    if (column == 1 && row == 0) return c.edges & 0x8;
    // A corner counts only when both edges beside it are connected; a corner bit without them
    // would leave a patch joined to no arm.
    if (column == 0 && row == 2) return (c.corners & 0x1) && (c.edges & 0x3) == 0x3;
    if (column == 2 && row == 2) return (c.corners & 0x2) && (c.edges & 0x6) == 0x6;
    if (column == 2 && row == 0) return (c.corners & 0x4) && (c.edges & 0xc) == 0xc;
    return (c.corners & 0x8) && (c.edges & 0x9) == 0x9;
}

// Path types beyond the sixth wrap round to the first colour.
constexpr uint8_t PathRamps[6] = {RampLightBlue, RampGrey, RampRed, RampSand, RampBrown, RampOrange};

// Draws one path image, sloped or flat. Underground images get the border alone and leave the
// surface empty. The static picture is shared by all calls and nothing here clears it, so this
// relies on Put leaving it blank, and calls must not overlap.
void PutPathImage(ImageWriter& writer, uint32_t image, int index, int type, bool underground) {
    static Picture picture;
    const int ramp = PathRamps[type % 6];
    const float step = 0.5f;
    if (index >= PathSlopeImageFirst && index < PathCornerImageFirst) {
        // Sloped: rises 16 towards direction d (0 -x, 1 +y, 2 +x, 3 -y).
        const int d = index - PathSlopeImageFirst;
        for (float x = 0; x < 32; x += step)
            for (float y = 0; y < 32; y += step) {
                // Distance from the low edge, whichever way the path rises. Halved, it is the
                // height: for d = 0 the point x = 0 gives 32 and so z = 16, while x = 16 gives z =
                // 8.
                const float along = d == 0 ? 32 - x : d == 1 ? y : d == 2 ? x : 32 - y;
                // Only the two long sides have a border. The low and high ends stay open, since
                // the path goes on there.
                const bool border = (d % 2 == 0) ? (y < 2 || y > 30) : (x < 2 || x > 30);
                if (underground && !border) continue;
                // The cast drops the half steps, so both 8.0 and 8.5 count as 8 and each joint is
                // one unit wide.
                const bool slab = static_cast<int>(along) % 8 == 0;
                picture.Plot(x, y, along / 2, Ramp(ramp, border ? 3 : slab ? 6 : 8));
            }
        return picture.Put(writer, image);
    }
    // Every index outside the slope range comes here and is turned back into the connections that
    // it stands for.
    const Connections c = ConnectionsOfImage(index);
    for (float x = 0; x < 32; x += step)
        for (float y = 0; y < 32; y += step) {
            if (!PathCovers(c, x, y)) continue;
            // A border wherever the path ends: the next point along either axis is not path.
            const bool border = !PathCovers(c, x - 1.5f, y) || !PathCovers(c, x + 1.5f, y) ||
                                !PathCovers(c, x, y - 1.5f) || !PathCovers(c, x, y + 1.5f) || x < 0.5f ||
                                y < 0.5f || x > 31.5f || y > 31.5f;
            // The border test also fires on the rim of the tile, where a connected arm merely
            // crosses into its neighbour. Leaving out the outer 1.5 units keeps a dark line from
            // appearing across the path at each tile boundary.
            const bool edgeOfTile = x < 1.5f || y < 1.5f || x > 30.5f || y > 30.5f;
            // With the -x edge unconnected, points at x = 3, 3.5 and 4 have no path 1.5 units
            // before them and become border; at 4.5 the sample falls on x = 3, which is path, so
            // the surface begins.
            const bool drawnBorder = border && !edgeOfTile;
            // A tile with all its edges and corners connected has no border inside the rim, so its
            // underground image stays empty.
            if (underground && !drawnBorder) continue;
            const bool slab = (static_cast<int>(x) % 8 == 0) || (static_cast<int>(y) % 8 == 0);
            picture.Plot(x, y, 0, Ramp(ramp, drawnBorder ? 3 : slab ? 6 : 8));
        }
    picture.Put(writer, image);
}

// --- Path additions, banners and rails -----------------------------------------------------------

void LampPost(Picture& picture, float height, uint8_t lampRamp) {
    // The height is that of the whole lamp: at 22 the pole ends at 19 and the ball, centred at
    // 20.5 with radius 1.5, fills the space from 19 to 22.
    Box(picture, 0, 0, 0, 1, 1, height - 3, Paint{RampGrey});
    Ball(picture, 0.5f, 0.5f, height - 1.5f, 1.5f, Paint{lampRamp});
}

// Rails: the pieces of queue lines and raised paths, drawn from their box corner.
struct Rail {
    uint16_t image;
    float lengthX, lengthY; // the run of the rail
    float startX, startY;   // where it starts inside its box
    // A post has a fixed size, so its run and start are not used.
    bool post;
};
// Only the first set is listed, and without 0x5739 to 0x573C, which are the slopes and are drawn
// apart.
constexpr Rail Rails[] = {
    {0x5733, 1, 32, 0, 0, false}, {0x5734, 32, 1, 0, 0, false}, {0x5735, 1, 28, 0, 0, false},
    {0x5736, 28, 1, 0, 0, false}, {0x5737, 1, 28, 0, 4, false}, {0x5738, 28, 1, 4, 0, false},
    {0x573D, 4, 4, 0, 0, true},   {0x573E, 4, 4, 0, 0, true},   {0x573F, 4, 4, 0, 0, true},
    {0x5740, 4, 4, 0, 0, true},
};
// Sloped rails by image: the direction the path rises towards.
constexpr uint8_t SlopedRailDirection[4] = {3, 1, 0, 2}; // images 0x5739..0x573C

// Two sets of fourteen images share one layout: the queue's from 0x5733, the other from 0x5741.
// Taking 0x0e off the second maps it onto the first, so 0x5747 is drawn as 0x5739 in the other
// colour. A number that matches no rail draws nothing.
void RailImage(Picture& picture, uint32_t image) {
    const bool queue = image < 0x5741;
    const uint32_t queueImage = queue ? image : image - 0x0e;
    const Paint paint{queue ? RampLightBlue : RampBrown};
    if (queueImage >= 0x5739 && queueImage <= 0x573C) {
        const int d = SlopedRailDirection[queueImage - 0x5739];
        const bool alongX = d % 2 == 0;
        // True when the height grows with the coordinate. Boxes are drawn from coordinate 0
        // upwards, so the other two directions start at 16 and fall.
        const bool risesForward = d == 1 || d == 2;
        const float startZ = risesForward ? 0 : 16;
        Box(picture, 0, 0, startZ + 3, alongX ? 32 : 1, alongX ? 1 : 32, 1, paint, risesForward ? 16 : -16,
            alongX);
        // Posts stand every eight units and follow the rail at half a unit of height per unit of
        // run: t = 8 is at z = 4 going up, or at 12 going down.
        for (float t = 0; t <= 32; t += 8) {
            const float z = startZ + (risesForward ? t / 2 : -t / 2);
            Box(picture, alongX ? t : 0, alongX ? 0 : t, z, 1, 1, 5, paint);
        }
        return;
    }
    for (const Rail& rail : Rails) {
        if (rail.image != queueImage) continue;
        if (rail.post) return Box(picture, 1, 1, 0, 2, 2, 7, paint);
        Box(picture, rail.startX, rail.startY, 4, rail.lengthX, rail.lengthY, 1, paint);
        // The longer side tells which way the rail runs, and the posts are spaced along it.
        const bool alongX = rail.lengthX > rail.lengthY;
        const float length = alongX ? rail.lengthX : rail.lengthY;
        for (float t = 0; t <= length; t += 7)
            Box(picture, rail.startX + (alongX ? t : 0), rail.startY + (alongX ? 0 : t), 0, 1, 1, 5, paint);
    }
}

// The tests go up through the image numbers and each relies on the ones before it having returned,
// so a new group must be added in numeric order. What is left at the end is a rail.
void PathItemImage(Picture& picture, uint32_t image) {
    if (image <= 0x5712) {
        // Lamps in three styles.
        const uint8_t ramp = image < 0x5707 ? RampYellow : image < 0x570B ? RampCream : RampOrange;
        return LampPost(picture, 22, ramp);
    }
    if (image <= 0x571E) {
        // Litter bins (0x5717..0x571A full), then the second set.
        const bool full = image >= 0x5717 && image <= 0x571A;
        Box(picture, -1, -1, 0, 3, 3, 6, Paint{image >= 0x571B ? RampDarkGreen : RampGreen});
        if (full) Box(picture, -0.5f, -0.5f, 6, 2, 2, 1, Paint{RampCream});
        return;
    }
    if (image <= 0x5726) {
        // Benches, lengthwise along the path edge.
        const int edge = static_cast<int>((image - 0x571F) % 4); // images for edges 0x4, 0x8, 0x1, 0x2
        // The benches for edges 0x4 and 0x1 stand on the +x and -x sides, which run along y. Image
        // 0x5720 gives edge 1, the -y side, and so a bench along x.
        const bool alongY = edge == 0 || edge == 2;
        Box(picture, alongY ? -1 : -8, alongY ? -8 : -1, 0, alongY ? 3 : 16, alongY ? 16 : 3, 4,
            Paint{image >= 0x5723 ? RampGrey : RampBrown});
        return;
    }
    if (image <= 0x572A) return Box(picture, 2, 2, 0, 2, 2, 2, Paint{RampLightBlue}); // fountain nozzles
    if (image <= 0x5732) {
        // Queue banner poles, the pair's second carries the banner cloth.
        Box(picture, 0, 0, 0, 1, 1, 20, Paint{RampGrey});
        if ((image - 0x572B) % 2 == 1) Box(picture, 0, 0, 14, 1, 1, 6, Paint{RampRed});
        return;
    }
    RailImage(picture, image);
}

// --- Scenery ---------------------------------------------------------------------------------------

constexpr uint8_t SceneryRamps[8] = {RampGrey, RampSand, RampPurple, RampOrange,
                                     RampTeal, RampPink, RampCream,  RampDarkRed};

// Trees are recognised by their flags and height: they fill the tile, block supports, have no
// direction, don't need level land and are at least 64 high.
bool IsTree(const SmallSceneryObject& object) {
    return (object.flags & SmallSceneryFullTile) && (object.flags & SmallSceneryBlocksSupports) &&
           !(object.flags & (SmallSceneryDirectional | SmallSceneryNeedsLevelLand)) && object.height >= 64;
}

// The offset counts from the object's first image. The cases are tried in order, and the plain
// block at the end takes whatever is neither an animation frame, a tree nor a flower bed.
void SmallSceneryImage(Picture& picture, int type, int offset) {
    const SmallSceneryObject& object = SmallSceneryObjectTable[type];
    const bool full = object.flags & SmallSceneryFullTile;
    const float half = full ? 12 : 5;
    const float height = object.height;
    // The image point is the box corner, one unit short of the centre.
    const float cx = 1, cy = 1;
    // For objects that show their age, offsets from 4 up are older views rather than frames, hence
    // the last condition.
    if (offset >= 4 && (object.flags & SmallSceneryAnimated) && !(object.flags & SmallSceneryShowsAge)) {
        // Animation frames: water or a turning part rising and falling with the frame.
        const int frame = offset - 4;
        // The step is about an eighth of pi, so the motion repeats after 16 frames: the lift is 4
        // at frame 0, 8 at frame 4 and 0 at frame 12. Only the moving ball goes into a frame; the
        // body is drawn at offsets 0 to 3.
        const float lift = 4 + 4 * std::sin(frame * 0.3927f);
        return Ball(picture, cx, cy, height * 0.6f + lift, 2.5f, Paint{RampLightBlue});
    }
    if (IsTree(object)) {
        const float trunk = height * 0.3f;
        Box(picture, cx - 1.5f, cy - 1.5f, 0, 3, 3, trunk, Paint{RampBrown});
        if (type % 3 == 0)
            Cone(picture, cx, cy, trunk, 10, height - trunk, Paint{RampDarkGreen});
        else
            Ball(picture, cx, cy, trunk + (height - trunk) / 2, std::min(11.0f, (height - trunk) / 2),
                 Paint{RampGreen});
        return;
    }
    if (object.flags & SmallSceneryShowsAge) {
        // Flower beds: soil and flowers that fade with age.
        constexpr uint8_t FlowerRamps[3] = {RampRed, RampOrange, RampBrown};
        // Each age has four images, one per rotation: offsets 0 to 3 are red, 4 to 7 orange, and
        // everything from 8 on brown.
        Box(picture, cx - half, cy - half, 0, 2 * half, 2 * half, 2, Paint{RampBrown});
        Box(picture, cx - half + 2, cy - half + 2, 2, 2 * half - 4, 2 * half - 4, height - 2,
            Paint{FlowerRamps[std::min(offset / 4, 2)]});
        return;
    }
    const bool green = type >= 0x28 && type <= 0x2e;
    // Recolourable objects take the remap paint even when their type is in the green range.
    const Paint paint = (object.flags & SmallSceneryTwoColours) ? RemapPaint
                        : green                                 ? Paint{RampDarkGreen}
                                                                : Paint{SceneryRamps[type % 8]};
    // This is half the block's side: 20 units across for a full tile, 6 otherwise.
    const float width = full ? 10 : 3;
    Box(picture, cx - width, cy - width, 0, 2 * width, 2 * width, height - 1, paint);
    // A mark on the face the object turns to.
    const int direction = offset % 4;
    // The mark is one unit thick, so on the far sides it starts at width - 1 to end flush with the
    // block: with width 10 both end at 11.
    const float mx = direction == 0 ? -width : direction == 2 ? width - 1 : 0;
    const float my = direction == 1 ? width - 1 : direction == 3 ? -width : 0;
    Box(picture, cx + mx, cy + my, height * 0.5f, 1, 1, 3, Paint{RampCream});
}

void LargeSceneryImage(Picture& picture, int object, int offset) {
    const LargeSceneryTile* tiles = LargeSceneryTileTable[object];
    // Offsets 0 to 3 show the whole object, for which its first tile stands in. After that come
    // four images per tile: 4 to 7 are tile 0, 8 to 11 tile 1.
    const int tile = offset < 4 ? 0 : (offset - 4) / 4;
    // Clearance is capped at 128, so a tile of 200 is drawn 127 high and one of 64 is drawn 63
    // high.
    const float height = std::min<int>(tiles[tile].clearance, 128) - 1;
    Box(picture, 2, 2, 0, 28, 28, height, RemapPaint);
    Box(picture, 2, 2, height - 4, 28, 28, 4, Paint{RampSecondary});
}

// Searches from the last object down for the first base not above the image, which needs the
// table's bases to ascend. The offset is set even when the result is -1 because the image lies
// past the object's last one.
int LargeSceneryObjectOfImage(uint32_t image, int* offset) {
    for (int object = LargeSceneryObjectCount - 1; object >= 0; object--)
        if (image >= LargeSceneryObjectTable[object].baseImage) {
            *offset = static_cast<int>(image - LargeSceneryObjectTable[object].baseImage);
            // An object of three tiles owns 4 + 12 = 16 images, offsets 0 to 15.
            return *offset < 4 + 4 * LargeSceneryTileCount(static_cast<uint16_t>(object)) ? object : -1;
        }
    return -1;
}

// The same downward search, but without an upper limit: images after the last object's base all
// count as its own, so the caller must bound the range.
int SmallSceneryTypeOfImage(uint32_t image, int* offset) {
    for (int type = SmallSceneryTypeCount - 1; type >= 0; type--)
        if (image >= SmallSceneryObjectTable[type].baseImage) {
            *offset = static_cast<int>(image - SmallSceneryObjectTable[type].baseImage);
            return type;
        }
    return -1;
}

// Variants: 0, 2, 4 run along x (level, the x = 0 end raised, the far end raised); 1, 3, 5 along y.
void WallImage(Picture& picture, int type, int variant) {
    const bool alongX = variant % 2 == 0;
    const int raised = variant / 2; // 0 level, 1 start raised, 2 end raised
    // The change of height over the whole run. A wall with its start raised begins at 16 and falls
    // to 0.
    const float rise = raised == 0 ? 0 : raised == 1 ? -16 : 16;
    const float startZ = raised == 1 ? 16 : 0;
    const Paint paint =
        (WallTypeFlags[type] & WallTypeColourable) ? RemapPaint : Paint{SceneryRamps[(type / 2) % 8]};
    const bool solid = type >= 12;
    if (solid) {
        Box(picture, 0, 0, startZ, alongX ? 30 : 1, alongX ? 1 : 30, 8, paint, rise, alongX);
        return;
    }
    Box(picture, 0, 0, startZ + 6, alongX ? 30 : 1, alongX ? 1 : 30, 1, paint, rise, alongX);
    Box(picture, 0, 0, startZ + 3, alongX ? 30 : 1, alongX ? 1 : 30, 1, paint, rise, alongX);
    for (float t = 0; t <= 30; t += 6) {
        // The posts follow the slope of the bars: with the start raised, the post at t = 12 stands
        // at 16 - 6.4 = 9.6.
        const float z = startZ + rise * t / 30;
        Box(picture, alongX ? t : 0, alongX ? 0 : t, z, 1, 1, 8, paint);
    }
}

// --- Entrances -------------------------------------------------------------------------------------

void EntranceImage(Picture& picture, uint32_t image) {
    if (image >= 0x923E) {
        // The park entrance: arches over the path (middle) and ticket booths (sides).
        const int index = static_cast<int>(image - 0x923E); // direction * 3 + part
        const int part = index % 3;
        if (part != 0) {
            Box(picture, 2, 2, 0, 28, 28, 60, Paint{RampCream});
            return Box(picture, 0, 0, 60, 32, 32, 10, Paint{RampRed});
        }
        // In odd directions the two side walls run along x, at y = 2 and y = 26, which leaves the
        // way through between them along x. Even directions swap the axes.
        const bool alongX = (index / 3) % 2 == 1;
        Box(picture, alongX ? 2 : 2, alongX ? 2 : 2, 0, alongX ? 28 : 4, alongX ? 4 : 28, 44,
            Paint{RampCream});
        Box(picture, alongX ? 2 : 26, alongX ? 26 : 2, 0, alongX ? 28 : 4, alongX ? 4 : 28, 44,
            Paint{RampCream});
        return Box(picture, 2, 2, 44, 28, 28, 10, Paint{RampRed});
    }
    // Ride entrances (0x9228 back, 0x922C front) and exits (0x9230, 0x9234), by direction.
    const int index = static_cast<int>(image - 0x9228);
    const bool exit = index >= 8;
    const bool front = (index / 4) % 2 == 1;
    const bool odd = (index % 4) % 2 == 1;
    const float height = exit ? 40 : 70;
    // The gate is a flat frame close to one side of the tile, at 2 for the back half and 27 for
    // the front half. Odd directions place it across y, even ones across x.
    const float x = odd ? (front ? 27 : 2) : 2;
    const float y = odd ? 2 : (front ? 27 : 2);
    const Paint paint{exit ? RampOrange : RampDarkBlue};
    Box(picture, x, y, 0, odd ? 2 : 4, odd ? 4 : 2, height, paint);
    Box(picture, odd ? x : 24, odd ? 24 : y, 0, odd ? 2 : 4, odd ? 4 : 2, height, paint);
    // The beam takes the top six units, over both pillars.
    Box(picture, x, y, height - 6, odd ? 2 : 28, odd ? 28 : 2, 6, paint);
}

// --- Effects and litter ----------------------------------------------------------------------------

void EffectImage(Picture& picture, uint32_t image) {
    // The subtraction is unsigned and would wrap below the first image, so call this only once the
    // range has been checked.
    const auto frameIn = [&](uint32_t first) { return static_cast<float>(image - first); };
    if (image >= 0x920D && image < 0x921B) {
        const float f = frameIn(0x920D);
        return Ball(picture, 0, 0, f, 2 + f / 3, Paint{RampGrey});
    }
    if (image >= 0x921B && image < 0x9228) {
        const float f = frameIn(0x921B);
        if (f < 8) {
            Box(picture, 0, 0, 0, 0.5f, 0.5f, 6, Paint{RampGrey});
            return Ball(picture, 0, 0, 9, 3, RemapPaint);
        }
        // Four pieces start from a square and move apart by one unit a frame: 2 apart at frame 8,
        // 6 apart at frame 12.
        for (int i = 0; i < 4; i++)
            Ball(picture, (i % 2) * (f - 6), (i / 2) * (f - 6), 9, 1, RemapPaint);
        return;
    }
    if (image >= 0x1600 && image < 0x163C) {
        // The five groups of twelve frames look alike, and every third frame is tilted by one
        // unit.
        const int frame = static_cast<int>(image - 0x1600) % 12;
        Box(picture, 0, 0, 0, 2, 2, 2, RemapPaint, frame % 3 == 0 ? 1.0f : 0.0f);
        return;
    }
    if (image >= 0x94A6 && image < 0x94B8)
        return Ball(picture, 0, 0, 8, 4 + frameIn(0x94A6) / 2, Paint{RampGrey});
    if (image >= 0x94B8 && image < 0x94D7) {
        const float f = frameIn(0x94B8);
        // The column grows by 2 a frame to its peak of 32 at frame 15, then shrinks to 2 at frame
        // 30. Frame 0 would have no height, so it is raised to 1 below.
        const float h = f < 15 ? f * 2 : (31 - f) * 2;
        return Box(picture, -2, -2, 0, 4, 4, std::max(h, 1.0f), Paint{RampLightBlue});
    }
    if (image >= 0x94D7 && image < 0x94F3)
        return Ball(picture, 0, 0, 6, 3 + frameIn(0x94D7) / 4, Paint{RampOrange});
    if (image >= 0x9535 && image < 0x9575) {
        // A jet's arc from its point to the next tile, drawn up to its frame.
        const int s = static_cast<int>(image - 0x9535) / 16;
        const float frame = static_cast<float>((image - 0x9535) % 16);
        const float dx = s == 0 ? -1.0f : s == 2 ? 1.0f : 0.0f;
        const float dy = s == 1 ? 1.0f : s == 3 ? -1.0f : 0.0f;
        // Each frame adds two units of reach: frame 0 covers t = 0 and 2, frame 15 the whole 32.
        for (float t = 0; t <= 32 * (frame + 1) / 16; t += 2) {
            const float u = t / 32;
            // The arc leaves and lands at height 0 and peaks at 16 halfway, where u = 0.5.
            Ball(picture, dx * t, dy * t, 64 * u * (1 - u), 0.8f, Paint{RampLightBlue});
        }
        return;
    }
    if (image >= 0x9575 && image < 0x957F) {
        constexpr uint8_t LitterRamps[5] = {RampCream, RampRed, RampYellow, RampGrey, RampOrange};
        // Two images per kind, both drawn alike; the ten images give kinds 0 to 4, just what the
        // table holds.
        const int kind = static_cast<int>(image - 0x9575) / 2;
        return Box(picture, -3, -3, 0, 3, 2, 1, Paint{LitterRamps[kind]});
    }
    if (image >= 0x957F && image < 0x95B7) {
        // Four images to a frame, all drawn the same. Frames 0 to 7 show the body alone; from 8
        // the wings alternate between above it on even frames and below on odd ones.
        const int frame = static_cast<int>(image - 0x957F) / 4;
        Ball(picture, 0, 0, 2, 2, Paint{RampCream});
        if (frame >= 8) {
            const float wing = (frame % 2 == 0) ? 2 : -1;
            Box(picture, -5, -1, 2 + wing, 10, 2, 0.5f, Paint{RampGrey});
        }
        return;
    }
}

void FoundationImage(Picture& picture, uint32_t image) {
    // The slab hangs from -4 to 0, so its top is level with the image point and whatever stands
    // there rests on it.
    if (image < 0x588B) return Box(picture, 0, 0, -4, 32, 32, 4, RemapPaint);
    const int d = static_cast<int>(image - 0x588B);
    const bool alongX = d % 2 == 0;
    const bool risesForward = d == 1 || d == 2;
    // The top follows the same slope as a path that rises towards d, four units of slab below it.
    Box(picture, 0, 0, (risesForward ? 0 : 16) - 4, 32, 32, 4, RemapPaint, risesForward ? 16 : -16, alongX);
}

} // namespace

void WritePathImage(ImageWriter& writer, uint32_t image, int index, int type, bool underground) {
    PutPathImage(writer, image, index, type, underground);
}

void WriteObjectImages(ImageWriter& writer) {
    // One picture serves every image in turn. It is not cleared here, so each Put must leave it
    // blank for the next.
    Picture picture;
    for (const ImageRange& range : ImageTable()) {
        if (range.kind != ImageKind::Object) continue;
        for (uint32_t image = range.first; image < range.first + range.count; image++) {
            int offset = 0;
            if (image >= SmallSceneryImageFirst && image < LargeSceneryImageFirst) {
                const int type = SmallSceneryTypeOfImage(image, &offset);
                if (type >= 0) SmallSceneryImage(picture, type, offset);
            } else if (image >= LargeSceneryImageFirst && image < WallImageFirst) {
                const int object = LargeSceneryObjectOfImage(image, &offset);
                if (object >= 0) LargeSceneryImage(picture, object, offset);
            } else if (image >= WallImageFirst && image < WallImageFirst + WallTypeCount * 6) {
                const int index = static_cast<int>(image - WallImageFirst);
                WallImage(picture, index / 6, index % 6);
            } else if (image >= 0x56FE && image < 0x574F) {
                PathItemImage(picture, image);
            } else if (image >= 0x5889 && image < 0x588F) {
                FoundationImage(picture, image);
            } else if (image >= 0x9228 && image < 0x924A) {
                EntranceImage(picture, image);
            } else {
                // Every other number falls through to the effects, which draw nothing for one
                // outside their ranges.
                EffectImage(picture, image);
            }
            // This runs even when no shape was drawn, so each image of the range is handed to the
            // writer.
            picture.Put(writer, image);
        }
    }
}
