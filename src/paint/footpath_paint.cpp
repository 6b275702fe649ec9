/*
 * Queues the images of one footpath with the paint run, and reports the path's tunnels and support
 * heights. PaintPath turns the element's edges, corners and slope into the view's frame once and
 * passes them on in a PathView, so the tables here are indexed without further turning. The
 * surface goes first, then the addition, the edge pieces and the queue banner. The adds depend on
 * shared state: PaintBoxOffset must be set before a box or chained add, PaintInteractionKind
 * labels the entries that follow, and a chained image hangs on the current entry.
 */
#include "paint/footpath_paint.h"

#include "core/footpath.h"
#include "core/map.h"
#include "paint/height_marks.h"
#include "paint/paint_run.h"
#include "paint/scrolling_sign.h"
#include "paint/supports.h"
#include "paint/tile_paint.h"
#include "paint/viewport_record.h"
#include "rides/ride.h"

namespace {

constexpr uint8_t PathHeightMarkRemap = 1;
constexpr uint8_t PathSupportRemap = 19;
constexpr uint32_t PathFoundationFlatImage = 0x5889;
// One image for each turned slope direction, 0x588B to 0x588E; the flat foundation before it has
// just two, picked by PathBridgeImageIndex.
constexpr uint32_t PathFoundationSlopedImage = 0x588B;
constexpr uint8_t PathSpecialTopSloped = 25;
constexpr uint8_t TunnelTypePath = 10;
constexpr uint8_t TunnelTypePathCorner = 11;

// Edges 2, 6, 8, 9, 10, 11 and 14 stand on the second foundation and support type.
constexpr uint8_t PathBridgeImageIndex[16] = {0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 1, 1, 0, 0, 1, 0};
// The land slope under a sloped path, by slope direction, that counts as the path lying on it.
constexpr uint8_t PathSlopeMatch[4] = {12, 9, 3, 6};

// Support segments that a path on the ground covers for each connected edge 0x1, 0x2, 0x4, 0x8.
constexpr uint8_t PathEdgeSegment[4] = {6, 8, 7, 5};
// Segment numbers run up to 8 here, so the mask needs more than one byte: Segment(8) is 0x100.
constexpr uint16_t Segment(int segment) {
    return uint16_t(1 << segment);
}

// --- Edge pieces -------------------------------------------------------------------------------

struct PathPiece {
    uint16_t image; // the queue line's image; other path types use it + PathPieceOtherTypes
    uint8_t x, y, lengthX, lengthY;
};
constexpr uint16_t PathPieceOtherTypes = 0x0e;
constexpr int8_t PathPieceHeight = 7;
constexpr int8_t PathPieceSlopedHeight = 23;

struct PathPieceRow {
    // False for the rows with three or four connected edges, where a flat queue line gets no
    // pieces.
    bool queueToo; // queue lines draw these pieces as well
    uint8_t count;
    PathPiece pieces[4];
};
// By turned edges. Each piece is drawn at its box corner.
constexpr PathPieceRow PathPieceTable[16] = {
    {true, 0, {}},
    {true, 2, {{0x5736, 0, 4, 28, 1}, {0x5736, 0, 28, 28, 1}}},
    {true, 2, {{0x5737, 4, 0, 1, 28}, {0x5737, 28, 0, 1, 28}}},
    {true, 3, {{0x5736, 0, 4, 28, 1}, {0x5737, 28, 0, 1, 28}, {0x573E, 0, 28, 4, 4}}},
    {true, 2, {{0x5738, 0, 4, 28, 1}, {0x5738, 0, 28, 28, 1}}},
    {true, 2, {{0x5734, 0, 4, 32, 1}, {0x5734, 0, 28, 32, 1}}},
    {true, 3, {{0x5737, 4, 0, 1, 28}, {0x5738, 0, 4, 28, 1}, {0x573F, 28, 28, 4, 4}}},
    {false, 3, {{0x5734, 0, 4, 32, 1}, {0x573E, 0, 28, 4, 4}, {0x573F, 28, 28, 4, 4}}},
    {true, 2, {{0x5735, 4, 0, 1, 28}, {0x5735, 28, 0, 1, 28}}},
    {true, 3, {{0x5735, 28, 0, 1, 28}, {0x5736, 0, 28, 28, 1}, {0x573D, 0, 0, 4, 4}}},
    {true, 2, {{0x5733, 4, 0, 1, 32}, {0x5733, 28, 0, 1, 32}}},
    {false, 3, {{0x5733, 28, 0, 1, 32}, {0x573E, 0, 28, 4, 4}, {0x573D, 0, 0, 4, 4}}},
    {true, 3, {{0x5735, 4, 0, 1, 28}, {0x5738, 0, 28, 28, 1}, {0x5740, 28, 0, 4, 4}}},
    {false, 3, {{0x5734, 0, 28, 32, 1}, {0x5740, 28, 0, 4, 4}, {0x573D, 0, 0, 4, 4}}},
    {false, 3, {{0x5733, 4, 0, 1, 32}, {0x573F, 28, 28, 4, 4}, {0x5740, 28, 0, 4, 4}}},
    {false, 4, {{0x573E, 0, 28, 4, 4}, {0x573F, 28, 28, 4, 4}, {0x5740, 28, 0, 4, 4}, {0x573D, 0, 0, 4, 4}}},
};
// Two pieces along a sloped path, by turned slope direction.
constexpr uint16_t PathSlopedPieceImage[4] = {0x573B, 0x573A, 0x573C, 0x5739};

// --- Additions ---------------------------------------------------------------------------------

struct PathPoint {
    int8_t x, y;
};
enum class AdditionLayout : uint8_t { Edges, EdgesInner, EdgesCorner, Corners };
// Indexed by AdditionLayout, so the records must stay in the enum's order. The image point places
// the picture, the box point only its sorting box; the corner layout draws its four pictures from
// the tile's origin and separates them by box alone.
struct AdditionLayoutRecord {
    PathPoint image[4];
    PathPoint box[4];
    int8_t height;
};
constexpr AdditionLayoutRecord AdditionLayouts[4] = {
    {{{2, 16}, {16, 30}, {30, 16}, {16, 2}}, {{3, 16}, {16, 29}, {29, 16}, {16, 3}}, 23},
    {{{7, 16}, {16, 25}, {25, 16}, {16, 7}}, {{7, 16}, {16, 25}, {25, 16}, {16, 7}}, 7},
    {{{7, 16}, {16, 25}, {25, 16}, {16, 7}}, {{6, 8}, {8, 23}, {23, 8}, {8, 6}}, 7},
    {{{0, 0}, {0, 0}, {0, 0}, {0, 0}}, {{3, 3}, {3, 29}, {29, 29}, {29, 3}}, 2},
};
struct PathAddition {
    AdditionLayout layout;
    // The first 0 ends the list, which is how entry 0 places no image.
    uint16_t images[4]; // for edges 0x1, 0x2, 0x4, 0x8, or the four corners
    bool fillsShow;     // a litter bin: an edge whose fill bits are 0 shows the image 4 further
};
constexpr int PathAdditionPaintCount = 14;
// By path addition; entry 0 draws only the edge pieces.
constexpr PathAddition PathItemPaintTable[PathAdditionPaintCount] = {
    {AdditionLayout::Edges, {}, false},
    {AdditionLayout::Edges, {0x56FE, 0x56FE, 0x56FE, 0x56FE}, false},
    {AdditionLayout::Edges, {0x5707, 0x5708, 0x5707, 0x5708}, false},
    {AdditionLayout::EdgesInner, {0x5715, 0x5716, 0x5713, 0x5714}, true},
    {AdditionLayout::EdgesCorner, {0x5721, 0x5722, 0x571F, 0x5720}, false},
    {AdditionLayout::Corners, {0x5727, 0x5728, 0x5729, 0x572A}, false},
    {AdditionLayout::Edges, {0x570B, 0x570C, 0x570D, 0x570E}, false},
    {AdditionLayout::Edges, {0x5703, 0x5704, 0x5703, 0x5704}, false},
    {AdditionLayout::Edges, {0x5700, 0x5701, 0x5702, 0x56FF}, false},
    {AdditionLayout::Edges, {0x5709, 0x570A, 0x5709, 0x570A}, false},
    {AdditionLayout::EdgesInner, {0x571D, 0x571E, 0x571B, 0x571C}, false},
    {AdditionLayout::EdgesCorner, {0x5725, 0x5726, 0x5723, 0x5724}, false},
    {AdditionLayout::Edges, {0x570F, 0x5710, 0x5711, 0x5712}, false},
    {AdditionLayout::Edges, {0x5705, 0x5706, 0x5705, 0x5706}, false},
};
constexpr uint16_t LitterBinFullOffset = 4;

// --- Queue banners -----------------------------------------------------------------------------

constexpr uint32_t QueueBannerImageFirst = 0x572B;
constexpr int8_t QueueBannerHeight = 21;
constexpr int16_t QueueBannerTextRise = 7;
// By turned banner direction, one point for each of the banner's two images; the first point also
// places the scrolling text.
constexpr PathPoint QueueBannerBoxTable[4][2] = {
    {{0, 2}, {0, 30}}, {{2, 31}, {30, 31}}, {{31, 2}, {31, 30}}, {{2, 0}, {30, 0}}};

// What one path's painting works from.
struct PathView {
    MapElement* element;
    int32_t z;
    // 0 is a queue line, which has fewer surface images and its own edge pieces.
    uint8_t type;
    uint8_t edges; // turned by the view
    uint8_t corners;
    bool sloped;
    uint8_t slopeDirection; // turned
    // The path does not lie on the tile's land, so it may need a foundation and blocks every
    // support segment.
    bool raised;
    bool surfacePainted;
    uint8_t zoom;
};

// Compares the stored slopes, both unturned, so the view's rotation plays no part. Base heights
// must be equal and the land slope must match exactly: a path sloped in direction 0 needs land
// slope 12, a flat path needs 0. A tile without a surface record counts as not carrying the path,
// which makes the path raised.
bool PathLiesOnLand(const MapElement& path) {
    const MapElement* surface = MapSurfaceAt(PaintTileX, PaintTileY);
    if (surface == nullptr || surface->Type() != MapElementTypeSurface ||
        surface->baseHeight != path.baseHeight)
        return false;
    const uint8_t landSlope = surface->SurfaceSlope();
    if (path.PathSlope() & FootpathSloped)
        return landSlope == PathSlopeMatch[path.PathSlope() & FootpathSlopeDirectionMask];
    return landSlope == 0;
}

// True when the tile's land stands above the path: the path runs under it. (The land's record is
// the tile's first; in the stored order of heights it would come after the path.)
bool PathUnderLand(const MapElement& path) {
    const MapElement* surface = MapSurfaceAt(PaintTileX, PaintTileY);
    return surface != nullptr && surface->Type() == MapElementTypeSurface &&
           surface->baseHeight > path.baseHeight;
}

// The same x and y place both the image and its box, but the box starts 2 above the image's z. The
// offset must be written before the add, which reads it.
void PathPieceAdd(uint32_t image, uint8_t x, uint8_t y, uint8_t lengthX, uint8_t lengthY, int8_t height,
                  int32_t z) {
    PaintBoxOffset = {int16_t(x), int16_t(y), int16_t(z + 2)};
    PaintAddImageBox(image, int8_t(x), int8_t(y), int16_t(z), lengthX, lengthY, height);
}

void PathEdgePiecesPaint(const PathView& path) {
    PaintInteractionKind = PaintKindFootpath;
    const bool queue = path.type == 0;
    // A queue line draws its pieces even on the ground; other types need them only when raised,
    // and only if the tile's surface was painted.
    if (!queue && !(path.raised && path.surfacePainted)) return;
    const uint16_t typeOffset = queue ? 0 : PathPieceOtherTypes;
    if (path.sloped) {
        const uint32_t image = PathSlopedPieceImage[path.slopeDirection] + typeOffset;
        // Even directions slope along x, so the two pieces run the length of x at y 4 and 28; odd
        // directions swap the axes.
        if (path.slopeDirection % 2 == 0) {
            PathPieceAdd(image, 0, 4, 32, 1, PathPieceSlopedHeight, path.z);
            PathPieceAdd(image, 0, 28, 32, 1, PathPieceSlopedHeight, path.z);
        } else {
            PathPieceAdd(image, 4, 0, 1, 32, PathPieceSlopedHeight, path.z);
            PathPieceAdd(image, 28, 0, 1, 32, PathPieceSlopedHeight, path.z);
        }
        return;
    }
    const PathPieceRow& row = PathPieceTable[path.edges];
    if (queue && !row.queueToo) return;
    for (int i = 0; i < row.count; i++) {
        const PathPiece& piece = row.pieces[i];
        PathPieceAdd(piece.image + typeOffset, piece.x, piece.y, piece.lengthX, piece.lengthY,
                     PathPieceHeight, path.z);
    }
}

// Draws the addition's images and then the edge pieces, which follow for entry 0 too. The edge
// pieces also set the interaction kind back to footpath, even when they draw nothing.
void PathAdditionPaint(const PathView& path, uint8_t addition) {
    PaintInteractionKind = PaintKindPathAddition;
    const PathAddition& item = PathItemPaintTable[addition];
    const AdditionLayoutRecord& layout = AdditionLayouts[int(item.layout)];
    // Half of the 16 that a sloped path rises, so the addition stands at the height of the slope's
    // middle.
    const int32_t z = path.z + (path.sloped ? 8 : 0);
    const uint8_t rotation = CurrentRotation & 3;
    const uint8_t state = path.element->PathAdditionState();
    // The state holds two bits per edge, so a view turn rotates the byte left by two: 0xC0 at
    // rotation 1 becomes 0x03, edge 3's bits now at edge 0. The & 7 turns the shift of 8 at
    // rotation 0 into 0, which leaves the state as it is.
    const uint8_t fills = uint8_t((state << (2 * rotation)) | (state >> ((8 - 2 * rotation) & 7)));
    for (int i = 0; i < 4; i++) {
        if (item.images[i] == 0) break;
        // Edge additions stand only on sides without a connection; corner additions ignore the
        // edges.
        if (item.layout != AdditionLayout::Corners && (path.edges & (1 << i))) continue;
        uint32_t image = item.images[i];
        if (item.fillsShow && ((fills >> (2 * i)) & 3) == 0) image += LitterBinFullOffset;
        PaintBoxOffset = {layout.box[i].x, layout.box[i].y, int16_t(z + 2)};
        PaintAddImageBox(image, layout.image[i].x, layout.image[i].y, int16_t(z), 1, 1, layout.height);
    }
    PathEdgePiecesPaint(path);
}

// The banner's entries carry the ride kind, so the kind must be put back at the end or whatever is
// added next would be labelled as a ride.
void QueueBannerPaint(const PathView& path) {
    PaintInteractionKind = PaintKindRide;
    const uint8_t direction = uint8_t((path.element->PathQueueBannerDirection() + CurrentRotation) & 3);
    int32_t z = path.z + 2;
    // A banner facing the way the path slopes stands at the raised end, one full rise of 16
    // higher.
    if (path.sloped && path.slopeDirection == direction) z += 16;
    for (int i = 0; i < 2; i++) {
        const PathPoint point = QueueBannerBoxTable[direction][i];
        PaintBoxOffset = {point.x, point.y, int16_t(z)};
        PaintAddImageBox(QueueBannerImageFirst + 2 * direction + i, point.x, point.y, int16_t(z), 1, 1,
                         QueueBannerHeight);
    }
    const RideRecord* ride = RideGet(path.element->PathQueueRide());
    // Only turned directions 1 and 2 show text, and direction - 1 gives the sign's last argument
    // as 0 or 1. A queue whose ride is not found keeps its banner without text.
    if ((direction == 1 || direction == 2) && ride != nullptr) {
        SignArguments arguments;
        const uint16_t text = RideSignText(*ride, arguments);
        const uint32_t image = ScrollingSignImage(text, arguments, uint16_t(direction - 1));
        const PathPoint point = QueueBannerBoxTable[direction][0];
        PaintBoxOffset = {point.x, point.y, int16_t(z + QueueBannerTextRise)};
        // Hangs on the banner's second image and so takes its place in the sort. If that image was
        // not added, there is no current entry and the text becomes an entry with the box set
        // above.
        PaintAddImageChained(image, point.x, point.y, int16_t(z + QueueBannerTextRise), 1, 1,
                             QueueBannerHeight);
    }
    PaintInteractionKind = PaintKindFootpath;
}

// Reports an opening on the two faces the table lists, at heights counted in steps of 16 world z.
// A path at z 48 gives height 3, or 4 on the face its slope rises to.
void FootpathTunnelsAdd(const PathView& path) {
    const uint8_t height = uint8_t(path.z / 16);
    const uint8_t slopeCode = path.sloped ? uint8_t(4 | path.slopeDirection) : 0;
    struct Face {
        bool right;
        uint8_t edge, corner, slopeCode;
    };
    // The right face takes edge 0x2 and slope direction 1, the left face edge 0x4 and direction 2;
    // the slope codes are 4 | direction, so a flat path's 0 matches neither.
    constexpr Face Faces[2] = {{true, 0x2, 0x1, 5}, {false, 0x4, 0x8, 6}};
    for (const Face& face : Faces) {
        if (slopeCode == face.slopeCode)
            TunnelListAppend(face.right, uint8_t(height + 1), TunnelTypePath);
        else if (path.edges & face.edge)
            TunnelListAppend(face.right, height,
                             (path.edges & face.corner) ? TunnelTypePathCorner : TunnelTypePath);
    }
}

// Raises the general support height to 32 above the path, or 48 when it slopes, then blocks the
// segments the path covers.
void PathSupportHeightsSet(const PathView& path) {
    GeneralSupportHeightRaise(uint16_t(path.z + 32 + (path.sloped ? 16 : 0)), SupportSlopeFlatTop);
    uint16_t blocked = 0;
    if (path.type == 0 || path.raised) {
        // The value 0xff is the same in every rotation, so the unturned byte will do. Such a path
        // blocks the four edge segments but not segment 4.
        blocked = SupportSegmentsAll;
    } else if (path.element->PathEdgesAndCorners() == 0xff) {
        blocked = Segment(5) | Segment(6) | Segment(7) | Segment(8);
    } else {
        // Segment 4 and one more for each connected edge: edges 0x5 block segments 4, 6 and 7, a
        // mask of 0xD0.
        blocked = Segment(4);
        for (int i = 0; i < 4; i++)
            if (path.edges & (1 << i)) blocked |= Segment(PathEdgeSegment[i]);
    }
    SupportSegmentsSet(blocked, SupportHeightBlocked, 0);
}

} // namespace

void PaintPath(MapElement& element, uint8_t, int32_t z) {
    PaintInteractionKind = PaintKindFootpath;
    const uint8_t rotation = CurrentRotation & 3;
    PathView path{};
    path.element = &element;
    path.z = z;
    path.type = element.PathType();
    path.edges = NibbleRotateLeft(element.PathEdges(), rotation);
    path.corners = NibbleRotateLeft(element.PathCorners(), rotation);
    path.sloped = (element.PathSlope() & FootpathSloped) != 0;
    // Adding first and masking afterwards wraps the direction, 3 turned once becoming 0, and drops
    // the higher slope bits.
    path.slopeDirection = uint8_t((element.PathSlope() + rotation) & 3);
    path.raised = !PathLiesOnLand(element);
    path.surfacePainted = (PaintTileFlags & PaintTileSurfacePainted) != 0;
    path.zoom = PaintDrawTarget != nullptr ? uint8_t(PaintDrawTarget->zoom) : 0;

    // Marks show only at full zoom. On a slope the mark is for the middle: z 48 gives markZ 56 and
    // mark (56 + 3) / 16 = 3.
    if ((PaintViewFlags & ViewFlagPathHeights) && path.zoom == 0) {
        const int32_t markZ = z + (path.sloped ? 8 : 0);
        PaintAddImage(HeightMarkImage(markZ, PathHeightMarkRemap), 16, 16, int16_t(markZ), 1, 1, 0);
    }

    // Without a painted surface the box stays at its smallest, whatever the connections.
    const PathBox box = path.surfacePainted ? PathBoxTable[path.edges] : PathBoxUnpainted;
    PaintBoxOffset = {box.x, box.y, int16_t(z + 1)};
    // An unknown path type has no images; it still leaves its tunnels and support heights.
    if (path.type < PathTypeImageCount) {
        // The underground set is for the underground view only, and a path with land above it
        // keeps the normal set even there.
        const bool undergroundSet = (PaintViewFlags & ViewFlagUnderground) && !PathUnderLand(element);
        uint8_t index = path.sloped ? uint8_t(PathSlopeImageFirst + path.slopeDirection)
                                    : PathImageIndex[path.corners << 4 | path.edges];
        // A queue set has 20 images, so a filled corner falls back to the plain edge image:
        // corners 1 with edges 3 gives index 20, which becomes 3. Slope indices 16 to 19 pass
        // unchanged.
        if (path.type == 0 && index >= QueueImagesPerSet) index = path.edges;
        const uint32_t image = PathTypeImageTable[path.type][undergroundSet ? 1 : 0] + index;
        if (path.raised && path.surfacePainted && !(PaintViewFlags & ViewFlagUnderground) && path.zoom == 0) {
            const uint32_t foundation = path.sloped
                                            ? PathFoundationSlopedImage + path.slopeDirection
                                            : PathFoundationFlatImage + PathBridgeImageIndex[path.edges];
            PaintAddImageBox(ImageIdWithRemap(foundation, PathSupportRemap), 0, 0, int16_t(z), box.lengthX,
                             box.lengthY, 0);
            // Chained so that surface and foundation share one place in the sort, since their
            // boxes are the same. If the foundation was not added, the surface becomes an entry of
            // its own with the offset still set.
            PaintAddImageChained(image, 0, 0, int16_t(z), box.lengthX, box.lengthY, 0);
        } else {
            PaintAddImageBox(image, 0, 0, int16_t(z), box.lengthX, box.lengthY, 0);
        }

        if (path.zoom <= 1) {
            const uint8_t addition = element.PathAddition();
            // An addition number past the table is treated as entry 0, so the edge pieces are
            // still drawn.
            PathAdditionPaint(path, addition < PathAdditionPaintCount ? addition : 0);
            if (path.type == 0 && element.PathHasQueueBanner()) QueueBannerPaint(path);
        }
    }

    FootpathTunnelsAdd(path);
    // The support type follows the turned edges, as the foundation does. The special value is 0
    // for a flat path and 25 to 28 for a sloped one; the image id passes only the remap colour.
    WoodenSupportsPaint(PathBridgeImageIndex[path.edges], z,
                        path.sloped ? uint8_t(PathSpecialTopSloped + path.slopeDirection) : 0,
                        ImageIdWithRemap(0, PathSupportRemap));
    PathSupportHeightsSet(path);
}
