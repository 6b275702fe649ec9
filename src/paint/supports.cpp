/*
 * Paints the wooden and metal supports under whatever stands on a tile, working from support
 * heights and slopes that are kept per tile. The tile is reset first, then the setters record how
 * high the ground or a built surface reaches, and the support painters fill the gap from there up
 * to a given height. Wooden supports cover the tile and read the general height; metal ones stand
 * at one of nine segments and write back to the segment table, so the order of metal calls affects
 * later ones. The tunnel lists are shared state that is reset along with the heights.
 */
#include "paint/supports.h"

#include <algorithm>
#include <cstring>

#include "paint/paint_run.h"
#include "paint/viewport_record.h"

// The height and slope byte that a metal support starts from at each segment. Metal supports
// change it as they are painted.
SupportHeight SegmentSupportHeights[SupportSegmentCount];
GeneralSupportHeightRecord GeneralSupportHeight;
// 0xffff means no water; otherwise it decides where the wooden posts are split.
uint16_t PaintWaterHeight;
// The extra slot holds the end mark when the list is full.
TunnelEntry TunnelListLeft[TunnelListCapacity + 1];
TunnelEntry TunnelListRight[TunnelListCapacity + 1];
uint8_t TunnelCountLeft;
uint8_t TunnelCountRight;
uint8_t TunnelVertical;

// Must run before a tile's heights are recorded, or the last tile's supports and tunnels carry
// over. The general flags become 0, so both kinds of support stay hidden until
// GeneralSupportHasBase is set.
void PaintTileSupportsReset() {
    // Copied whole: every tile a strip reaches is reset, and nine stores of two fields each cost more.
    static constexpr SupportHeight Blocked[SupportSegmentCount] = {
        {SupportHeightBlocked, 0}, {SupportHeightBlocked, 0}, {SupportHeightBlocked, 0},
        {SupportHeightBlocked, 0}, {SupportHeightBlocked, 0}, {SupportHeightBlocked, 0},
        {SupportHeightBlocked, 0}, {SupportHeightBlocked, 0}, {SupportHeightBlocked, 0}};
    std::memcpy(SegmentSupportHeights, Blocked, sizeof Blocked);
    GeneralSupportHeight = {SupportHeightBlocked, 0, 0};
    PaintWaterHeight = 0xffff;
    TunnelCountLeft = 0;
    TunnelCountRight = 0;
    TunnelListLeft[0] = {TunnelEndMark, TunnelEndMark};
    TunnelListRight[0] = {TunnelEndMark, TunnelEndMark};
    TunnelVertical = TunnelEndMark;
}

// Bit n selects segment n, so 0x11 sets segments 0 and 4. It overwrites whatever was there, even a
// greater height.
void SupportSegmentsSet(uint16_t segments, uint16_t height, uint8_t slope) {
    for (int segment = 0; segment < SupportSegmentCount; segment++)
        if (segments & (1 << segment)) SegmentSupportHeights[segment] = {height, slope};
}

// Height and slope change together, and only for a greater height; at an equal height the earlier
// slope stays.
void GeneralSupportHeightRaise(uint16_t height, uint8_t slope) {
    if (GeneralSupportHeight.height >= height) return;
    GeneralSupportHeight.height = height;
    GeneralSupportHeight.slope = slope;
}

// The end mark is rewritten after each entry, so the list can be walked without its count. An
// entry for a full list is dropped.
void TunnelListAppend(bool rightFace, uint8_t height, uint8_t type) {
    TunnelEntry* list = rightFace ? TunnelListRight : TunnelListLeft;
    uint8_t& count = rightFace ? TunnelCountRight : TunnelCountLeft;
    if (count >= TunnelListCapacity) return;
    list[count] = {height, type};
    list[count + 1] = {TunnelEndMark, TunnelEndMark};
    count++;
}

namespace {

// Wooden supports.

struct WoodenSupportImages {
    // A post piece 32 units high, used only from a foot on a multiple of 32.
    uint32_t full;
    // A post piece 16 units high, for the steps where a full one does not fit.
    uint32_t half;
    uint32_t flatFoot;
    uint32_t slopeFoot; // 0: the type draws its flat foot on slopes too
};
constexpr WoodenSupportImages WoodenSupportImageTable[WoodenSupportTypeCount] = {
    {0x5886, 0x5887, 0x5888, 0x58D9}, {0x5884, 0x5885, 0x5888, 0x58C3}, {0x58EF, 0x58F0, 0x58F1, 0x58FB},
    {0x58F2, 0x58F3, 0x58F4, 0x5911}, {0x58F5, 0x58F6, 0x58F7, 0x5927}, {0x58F8, 0x58F9, 0x58FA, 0x593D},
    {0x5966, 0x5967, 0x5969, 0x59A4}, {0x5964, 0x5965, 0x5968, 0x598E}, {0x59BA, 0x59BB, 0x59BC, 0x59C6},
    {0x59BD, 0x59BE, 0x59BF, 0x59DC}, {0x59C0, 0x59C1, 0x59C2, 0x59F2}, {0x59C3, 0x59C4, 0x59C5, 0x5A08},
};

// The sloped foot image of a slope byte, from the type's slope foot base; -1 for a slope byte that
// has none (all four corners raised is level ground, and bytes no land has).
constexpr int8_t WoodenSlopeFootOffset(uint8_t slope) {
    // Slope 0x1D gives 16, so a type with base 0x58D9 draws 0x58E9, and its upper half 0x58ED. The
    // four steep lower images are followed by the four upper ones.
    if (slope >= 1 && slope <= 14) return int8_t(slope - 1);
    switch (slope) {
    case 0x17: return 14;
    case 0x1B: return 17;
    case 0x1D: return 16;
    case 0x1E: return 15;
    default: return -1;
    }
}
// A steep foot is two images, the second this far above the first in the image table.
constexpr uint32_t WoodenSteepFootUpperImage = 4;

// The offsets and lengths shape the sorting box only; the image is placed at the tile's origin on
// top of the posts.
struct WoodenSupportTop {
    uint8_t x;
    uint8_t y;
    int8_t z;
    uint8_t lengthX;
    uint8_t lengthY;
    uint8_t height;
    bool chain; // drawn right after the caller's last entry
    bool enabled;
};
constexpr WoodenSupportTop WoodenTopPlain = {0, 0, 0, 1, 1, 8, false, true};
constexpr WoodenSupportTop WoodenTopLow = {0, 0, 0, 1, 1, 4, false, true};
constexpr WoodenSupportTop WoodenTopAlongY = {10, 0, 0, 10, 32, 44, true, true};
constexpr WoodenSupportTop WoodenTopAlongX = {0, 10, 0, 32, 10, 44, true, true};
constexpr int WoodenSupportTopCount = 26;
// Top n is record n - 1.
constexpr WoodenSupportTop WoodenSupportTopTable[WoodenSupportTopCount] = {
    WoodenTopPlain,  WoodenTopPlain,  WoodenTopPlain,  WoodenTopPlain,  WoodenTopPlain,
    WoodenTopPlain,  WoodenTopPlain,  WoodenTopPlain,  WoodenTopPlain,  WoodenTopPlain,
    WoodenTopPlain,  WoodenTopPlain,  WoodenTopPlain,  WoodenTopAlongY, WoodenTopAlongX,
    WoodenTopPlain,  WoodenTopPlain,  WoodenTopAlongY, WoodenTopAlongX, WoodenTopPlain,
    WoodenTopPlain,  {10, 0, 2, 10, 32, 76, true, true}, {0, 10, 2, 32, 10, 76, true, true},
    WoodenTopPlain,  WoodenTopLow,    WoodenTopLow,
};
// The image base of the special tops, by wooden type; 0 = the type has none.
constexpr uint32_t WoodenSupportTopImageBase[WoodenSupportTypeCount] = {0x5893, 0x5893, 0, 0, 0, 0,
                                                                        0x596A, 0x596A, 0, 0, 0, 0};

// Callers report success when this is true, with nothing drawn, so hidden supports do not look
// like supports that could not be built.
bool SupportsHidden() {
    return (PaintViewFlags & ViewFlagNoSupports) != 0 || !(GeneralSupportHeight.flags & GeneralSupportHasBase);
}

// The two variants differ in the sloped feet's box heights, and in whether a type without sloped
// feet draws its flat foot when no step remains.
struct WoodenVariant {
    // Height of the sorting box of a sloped foot; the upper image of a steep foot uses 11 in both
    // variants.
    int8_t slopeFootHeight;
    bool flatFootNeedsStep;
};

PaintEntry* WoodenFootAdd(ImageId image, int32_t z, int8_t height) {
    // The box starts 2 above the image. The offset is set before the entry is added because it is
    // passed through a global.
    PaintBoxOffset = {0, 0, int16_t(z + 2)};
    return PaintAddImageBox(image, 0, 0, int16_t(z), 32, 32, height);
}

// Builds upward: a foot to suit the ground, posts in steps of 16 units, then an optional special
// top. foot is the height reached so far and steps is what remains, so each piece must advance
// both together.
SupportPaintResult WoodenSupportsPaintWith(const WoodenVariant& variant, uint8_t type, int32_t topZ,
                                           uint8_t specialTop, ImageId colourFlags) {
    if (SupportsHidden()) return {true, false};
    if (type >= WoodenSupportTypeCount) return {false, false};
    const WoodenSupportImages& images = WoodenSupportImageTable[type];
    // Rounds the base up to a multiple of 16: a height of 40 gives 48. With topZ 112 that leaves 4
    // steps, and a remainder below 16 in topZ is dropped.
    int32_t foot = (int32_t{GeneralSupportHeight.height} + 15) & ~15;
    if (topZ < foot) return {false, false};
    int32_t steps = (topZ - foot) / 16;
    bool drawn = false;

    const uint8_t slope = GeneralSupportHeight.slope;
    const int8_t footOffset = WoodenSlopeFootOffset(slope & 0x1f);
    // A built surface takes a level foot, which uses up no step whatever the slope bits say.
    if (slope & SupportSlopeFlatTop) {
        drawn |= PaintAddImage(images.flatFoot | colourFlags, 0, 0, int16_t(foot - 2), 32, 32, 0) != nullptr;
    } else if ((slope & SupportSlopeSteep) && footOffset >= 0) {
        // A steep foot is 32 units high, so with less room nothing is drawn and the call fails.
        if (steps < 2) return {false, drawn};
        if (images.slopeFoot != 0) {
            const ImageId image = (images.slopeFoot + uint32_t(footOffset)) | colourFlags;
            drawn |= WoodenFootAdd(image, foot, variant.slopeFootHeight) != nullptr;
            drawn |= WoodenFootAdd(image + WoodenSteepFootUpperImage, foot + 16, 11) != nullptr;
            foot += 32;
        } else {
            // Without sloped images the foot is put level at the upper end of the slope, where the
            // posts begin.
            foot += 32;
            drawn |= PaintAddImage(images.flatFoot | colourFlags, 0, 0, int16_t(foot - 2), 32, 32, 0) != nullptr;
        }
        steps -= 2;
    } else if ((slope & 0x0f) != 0 && footOffset >= 0) {
        if (images.slopeFoot != 0) {
            const ImageId image = (images.slopeFoot + uint32_t(footOffset)) | colourFlags;
            drawn |= WoodenFootAdd(image, foot, variant.slopeFootHeight) != nullptr;
            foot += 16;
        } else {
            foot += 16;
            if (!variant.flatFootNeedsStep || steps > 0)
                drawn |= PaintAddImage(images.flatFoot | colourFlags, 0, 0, int16_t(foot - 2), 32, 32, 0) !=
                         nullptr;
        }
        // This can reach -1 when there was no step to begin with; the loop below tests for more
        // than 0 and then draws no post.
        steps--;
    }

    while (steps > 0) {
        // Water halfway up a full piece forces half pieces, so a joint falls exactly at the water
        // level.
        const bool waterAbove = PaintWaterHeight != 0xffff && int32_t{PaintWaterHeight} == foot + 16;
        // From foot 48 with 4 steps and no water: a half piece to 64, a full one to 96 and a half
        // one to 112.
        if (foot % 32 == 0 && steps >= 2 && !waterAbove) {
            // The last piece gets a lower box, 23 instead of 28 here and 7 instead of 12 for a
            // half, which leaves more room below whatever is painted at the top.
            drawn |= PaintAddImage(images.full | colourFlags, 0, 0, int16_t(foot), 32, 32, steps == 2 ? 23 : 28) !=
                     nullptr;
            foot += 32;
            steps -= 2;
        } else {
            drawn |= PaintAddImage(images.half | colourFlags, 0, 0, int16_t(foot), 32, 32, steps == 1 ? 7 : 12) !=
                     nullptr;
            foot += 16;
            steps--;
        }
    }

    const uint32_t topBase = WoodenSupportTopImageBase[type];
    // Reached after the posts are complete, so a missing top still counts as success.
    if (specialTop == 0 || specialTop > WoodenSupportTopCount || topBase == 0) return {true, drawn};
    const WoodenSupportTop& top = WoodenSupportTopTable[specialTop - 1];
    if (!top.enabled) return {true, drawn};
    // Top 14 of a type with base 0x5893 is image 0x58A0, and its record is number 13 in the table.
    const ImageId image = (topBase + specialTop - 1) | colourFlags;
    PaintBoxOffset = {int16_t(top.x), int16_t(top.y), int16_t(foot + top.z)};
    // With no last entry to attach to, a chained top is added as a sorted entry of its own.
    if (top.chain && PaintLastEntry != nullptr) {
        PaintEntry* entry = PaintAddImageUnsorted(image, 0, 0, int16_t(foot), top.lengthX, top.lengthY, int8_t(top.height));
        if (entry != nullptr) {
            // The new entry takes over the old link before it is linked in; the other way round it
            // would point to itself and the chain would never end.
            entry->chained = PaintLastEntry->chained;
            PaintLastEntry->chained = entry;
            drawn = true;
        }
    } else {
        drawn |= PaintAddImageBox(image, 0, 0, int16_t(foot), top.lengthX, top.lengthY, int8_t(top.height)) != nullptr;
    }
    return {true, drawn};
}

// Metal supports.

struct MetalSupportType {
    uint32_t foot; // 0: none
    // Image of a column piece 1 unit long; longer pieces follow up to 16, then one variant of the
    // 16-unit piece.
    uint32_t columnBase;
    uint8_t drop; // how far below the top a hanging support's crossbeam runs
    uint8_t crossbeams; // row of MetalCrossbeamImages
};
constexpr MetalSupportType MetalSupportTypeTable[MetalSupportTypeCount] = {
    {0x5806, 0x57F5, 6, 0}, {0x582A, 0x5819, 3, 1}, {0x583D, 0x5819, 3, 1}, {0x5861, 0x5850, 6, 0},
    {0, 0x5953, 3, 1},      {0, 0x5953, 3, 1},      {0, 0x57B1, 6, 2},      {0, 0x57C2, 6, 2},
    {0, 0x57D3, 6, 3},      {0, 0x57E4, 6, 3},      {0, 0x57A0, 4, 4},
};
// The column is the direction of the beam, as in MetalCrossbeams.
constexpr uint32_t MetalCrossbeamImages[5][8] = {
    {0x5874, 0x5875, 0x5874, 0x5875, 0x5876, 0x5877, 0x5876, 0x5877},
    {0x5878, 0x5879, 0x5878, 0x5879, 0x587A, 0x587B, 0x587A, 0x587B},
    {0x587C, 0x5881, 0x587C, 0x5881, 0x587E, 0x5883, 0x587E, 0x5883},
    {0x5880, 0x587D, 0x5880, 0x587D, 0x5882, 0x587F, 0x5882, 0x587F},
    {0x587C, 0x587D, 0x587C, 0x587D, 0x587E, 0x587F, 0x587E, 0x587F},
};

// Offset from the segment's point and size of a crossbeam's box.
struct Crossbeam {
    int8_t x;
    int8_t y;
    uint8_t lengthX;
    uint8_t lengthY;
};
// Directions 0-3 reach half a tile, 4-7 a whole tile.
constexpr Crossbeam MetalCrossbeams[8] = {
    {-15, -1, 18, 3}, {0, -2, 3, 18}, {-2, -1, 18, 3}, {-1, -15, 3, 18},
    {-26, -1, 32, 3}, {0, -2, 3, 32}, {-2, -1, 32, 3}, {-1, -26, 3, 32},
};
constexpr int MetalCrossbeamHalfDirections = 4;

// The foot image of a segment slope byte; bytes no land has get the level foot.
constexpr uint8_t MetalFootSlopeOffset(uint8_t slope) {
    // The steep slopes are not in the order the wooden feet use, so the two functions cannot share
    // a table.
    if (slope <= 14) return slope;
    switch (slope) {
    case 0x17: return 15;
    case 0x1B: return 16;
    case 0x1D: return 17;
    case 0x1E: return 18;
    default: return 0;
    }
}

struct SupportNeighbour {
    uint8_t segment;
    uint8_t direction;
};
// Neighbours are in order of preference, each with the direction of the beam that reaches it.
// Half-tile beams come before whole-tile ones in every row, which the half-only check in
// MetalSupportsPaintWith relies on.
constexpr SupportNeighbour SupportSegmentNeighbourTable[SupportSegmentCount][4] = {
    {{5, 2}, {6, 1}, {1, 6}, {2, 5}}, {{7, 1}, {5, 0}, {3, 5}, {0, 4}}, {{6, 3}, {8, 2}, {0, 7}, {3, 6}},
    {{8, 0}, {7, 3}, {2, 4}, {1, 7}}, {{5, 3}, {6, 0}, {8, 1}, {7, 2}}, {{1, 2}, {0, 0}, {4, 1}, {8, 5}},
    {{0, 3}, {2, 1}, {4, 2}, {7, 6}}, {{3, 1}, {1, 3}, {4, 0}, {6, 4}}, {{2, 0}, {3, 2}, {4, 3}, {5, 7}},
};
constexpr uint8_t SupportSegmentCentre = 4;

SupportNeighbour SupportCandidate(uint8_t segment, int candidate) {
    // The centre's neighbours are listed for rotation 0 and turn with the view.
    if (segment == SupportSegmentCentre) candidate = (candidate + CurrentRotation) & 3;
    return SupportSegmentNeighbourTable[segment][candidate];
}

using SupportAdder = PaintEntry* (*)(ImageId, int8_t, int8_t, int16_t, int16_t, int16_t, int8_t);

// Has the signature of SupportAdder, so a column can be painted with its box offset set to the
// position of each piece.
PaintEntry* ColumnPieceBoxAdd(ImageId image, int8_t x, int8_t y, int16_t z, int16_t lengthX, int16_t lengthY,
                              int8_t height) {
    PaintBoxOffset = {x, y, z};
    return PaintAddImageBox(image, x, y, z, lengthX, lengthY, height);
}

// Column pieces from z up to top: first to the next multiple of 16, then up to 16 long each.
bool MetalColumnPaint(const MetalSupportType& kind, SupportSegmentPoint point, int32_t z, int32_t top,
                      ImageId colourFlags, SupportAdder add) {
    bool drawn = false;
    // Starts at -1 so that the first piece, which may be short, is not yet counted.
    int piecesAfterFirst = -1;
    while (z < top) {
        // From 54 to 112 the pieces end at 64, 80, 96 and 112, and the first is 10 long, image
        // columnBase + 9. When z is not below top nothing is drawn.
        const int32_t end = std::min((z & ~15) + 16, top);
        const int32_t length = end - z;
        uint32_t image = kind.columnBase + uint32_t(length) - 1;
        // The fifth piece and each fourth one after it use the variant image, provided they are a
        // full 16 long.
        if (piecesAfterFirst >= 0 && length == 16 && (piecesAfterFirst + 1) % 4 == 0) image++;
        drawn |= add(image | colourFlags, point.x, point.y, int16_t(z), 0, 0, int8_t(length - 1)) != nullptr;
        piecesAfterFirst++;
        z = end;
    }
    return drawn;
}

// Stands a column on the segment itself if its recorded height is not above topZ. Otherwise it
// looks for a lower neighbour, lays a crossbeam from the segment towards it and stands the column
// there.
SupportPaintResult MetalSupportsPaintWith(bool halfCrossbeamsOnly, uint8_t segment, uint8_t type, int32_t topZ,
                                          int32_t extraHeight, ImageId colourFlags) {
    if (SupportsHidden()) return {true, false};
    if (segment >= SupportSegmentCount || type >= MetalSupportTypeCount) return {false, false};
    const MetalSupportType& kind = MetalSupportTypeTable[type];
    bool drawn = false;

    int32_t columnTop = topZ;
    uint8_t standing = segment;
    bool hanging = false;
    if (topZ < int32_t{SegmentSupportHeights[segment].height}) {
        // The beam and the column under it end below topZ by the type's drop. A beam below height
        // 0 is skipped and still counts as success.
        columnTop = topZ - kind.drop;
        if (columnTop < 0) return {true, false};
        int found = -1;
        // The first neighbour strictly lower than the beam wins, not the lowest one.
        for (int candidate = 0; candidate < 4; candidate++)
            if (int32_t{SegmentSupportHeights[SupportCandidate(segment, candidate).segment].height} < columnTop) {
                found = candidate;
                break;
            }
        if (found < 0) return {false, false};
        const SupportNeighbour neighbour = SupportCandidate(segment, found);
        // Half-tile neighbours are tried first, so finding a whole-tile one means that none of
        // them would do.
        if (halfCrossbeamsOnly && neighbour.direction >= MetalCrossbeamHalfDirections) return {false, false};
        const Crossbeam& beam = MetalCrossbeams[neighbour.direction];
        const SupportSegmentPoint point = SupportSegmentPoints[segment];
        const ImageId image = MetalCrossbeamImages[kind.crossbeams][neighbour.direction] | colourFlags;
        drawn |= PaintAddImage(image, int8_t(point.x + beam.x), int8_t(point.y + beam.y), int16_t(columnTop),
                               beam.lengthX, beam.lengthY, 1) != nullptr;
        standing = neighbour.segment;
        hanging = true;
    }

    // A reference, because the height of the segment that carries the column is replaced further
    // down.
    SupportHeight& ground = SegmentSupportHeights[standing];
    const SupportSegmentPoint point = SupportSegmentPoints[standing];
    int32_t bottom = ground.height;
    // The foot takes up 6 units, so it needs that much room, and a built surface has none. On
    // ground at 48 the column then starts at 54.
    if (!(ground.slope & SupportSlopeFlatTop) && columnTop - bottom >= 6 && kind.foot != 0) {
        const ImageId foot = (kind.foot + MetalFootSlopeOffset(ground.slope)) | colourFlags;
        drawn |= PaintAddImage(foot, point.x, point.y, int16_t(bottom), 0, 0, 5) != nullptr;
        bottom += 6;
    }
    drawn |= MetalColumnPaint(kind, point, bottom, columnTop, colourFlags, PaintAddImage);
    // Must follow the column, which starts from the old height. A segment used directly is blocked
    // for later supports, while a neighbour that carried a beam becomes a flat surface at topZ.
    ground = {hanging ? uint16_t(topZ) : SupportHeightBlocked, SupportSlopeFlatTop};

    // Continues the same column above its top, with pieces that carry their own box offset.
    if (extraHeight > 0)
        drawn |= MetalColumnPaint(kind, point, columnTop, columnTop + extraHeight, colourFlags, ColumnPieceBoxAdd);
    return {true, drawn};
}

} // namespace

// Draws the flat foot of a type without sloped feet even when no step is left above a gentle
// slope.
SupportPaintResult WoodenSupportsPaint(uint8_t type, int32_t topZ, uint8_t specialTop, ImageId colourFlags) {
    return WoodenSupportsPaintWith({11, false}, type, topZ, specialTop, colourFlags);
}

// Gives sloped feet a box only 3 high and leaves out that flat foot unless a step remains.
SupportPaintResult WoodenSupportsPaintB(uint8_t type, int32_t topZ, uint8_t specialTop, ImageId colourFlags) {
    return WoodenSupportsPaintWith({3, true}, type, topZ, specialTop, colourFlags);
}

// May reach across a whole tile for a segment to stand on.
SupportPaintResult MetalSupportsPaint(uint8_t segment, uint8_t type, int32_t topZ, int32_t extraHeight,
                                      ImageId colourFlags) {
    return MetalSupportsPaintWith(false, segment, type, topZ, extraHeight, colourFlags);
}

// Fails where only a whole-tile crossbeam would reach a standing segment.
SupportPaintResult MetalSupportsPaintB(uint8_t segment, uint8_t type, int32_t topZ, int32_t extraHeight,
                                       ImageId colourFlags) {
    return MetalSupportsPaintWith(true, segment, type, topZ, extraHeight, colourFlags);
}
