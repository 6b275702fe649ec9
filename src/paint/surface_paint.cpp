// The land surface of a tile: its image, the overlays of the tools and view options, the cliff faces
// towards lower neighbours with their tunnels, the water and its faces, the park fences, and the
// ground heights that supports stand on.
#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cstddef>
#include <cstring>

#include "core/entity.h"
#include "core/game_state_image.h"
#include "core/land_rights.h"
#include "core/map.h"
#include "paint/height_marks.h"
#include "paint/land_height.h"
#include "paint/paint_run.h"
#include "paint/supports.h"
#include "paint/tile_paint.h"
#include "paint/viewport_record.h"
#include "paint/viewport_render.h"
#include "people/person.h"
#include "people/staff.h"
#include "ui/map_selection.h"

namespace {

// Image tables. Indexes that come from a surface record are checked against each table's size.

// The image index 0..18 of each turned slope (corner bits and the steep bit).
constexpr uint8_t SurfaceSlopeImageIndex[32] = {
    0, 2, 1, 3, 8, 10, 9, 11, 4, 6, 5, 7,  12, 14, 13, 15, //
    0, 0, 0, 0, 0, 0,  0, 17, 0, 0, 0, 16, 0,  18, 15, 0,
};
constexpr uint8_t WaterSlopeImageIndex[16] = {0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 3, 0, 1, 4, 0};

struct SurfaceStyleImages {
    uint32_t base;
    uint32_t gridlines;
    uint32_t underground;
};
constexpr SurfaceStyleImages SurfaceStyleImageTable[6] = {
    {0x5194, 0x51A7, 0x51BA}, {0x51CD, 0x51E0, 0x51F3}, {0x52B1, 0x52C4, 0x52D7},
    {0x52EA, 0x52FD, 0x5310}, {0x5206, 0x5219, 0x522C}, {0x523F, 0x5252, 0x5265},
};
// Style 5 is a checkerboard: in rotations 1 and 3 its cells must swap to stay on the same tiles.
constexpr SurfaceStyleImages SurfaceStyle5Turned = {0x5278, 0x528B, 0x529E};
constexpr uint8_t SurfaceStyleCheckerboard = 5;

// Grass of style 0 by length: mown (by rotation), then clumps and long grass (by checker cell).
constexpr uint32_t GrassMownImages[4] = {0x5382, 0x535C, 0x5382, 0x535C};
constexpr uint32_t GrassClumpImages[4] = {0x53A8, 0x53CE, 0x53F4, 0x541A};
constexpr uint32_t GrassLongImages[4] = {0x5440, 0x5466, 0x548C, 0x54B2};
constexpr uint32_t GrassGridlines = 0x13;
constexpr uint8_t GrassLengthMask = 0x07;

struct EdgeStyleImages {
    uint32_t face;
    uint32_t undergroundFace;
    uint32_t waterFace;
    uint32_t outline;
    uint32_t tunnel;
};
constexpr EdgeStyleImages EdgeStyleImageTable[4] = {
    {0x5044, 0x5058, 0x504E, 0x5062, 0x5068},
    {0x5098, 0x50AC, 0x50A2, 0x50B6, 0x50BC},
    {0x50EC, 0x5100, 0x50F6, 0x510A, 0x5110},
    {0x5140, 0x5154, 0x514A, 0x515E, 0x5164},
};
constexpr uint32_t LandOutlineCount = 6;
constexpr uint32_t TunnelImagesPerType = 4;

constexpr uint8_t HeightMarkColour = 12;
constexpr uint32_t VerticalTunnelFrameImage = 0x5040;
constexpr uint32_t PatrolAreaImage = 0x5323;
constexpr uint32_t OwnedLandImage = 0x5336;
constexpr uint32_t ConstructionRightsImage = 0x5349;
constexpr uint32_t ForSaleSignImage = 0x94F3;
constexpr uint32_t SelectionTileImage = 0x574F;
constexpr uint32_t SelectionQuarterImage = 0x5762;
constexpr uint32_t SelectionEdgeImage = 0x5775;
constexpr uint32_t WaterImage = 0x5E6C;
constexpr uint32_t WaterGlassImage = 0x5E67;
constexpr uint8_t WaterGlassColour = 27;
constexpr uint8_t UndergroundGlassColour = 42;

// The turned frame: the view rotation turns the four corner bits (and any four edge bits) left.
uint8_t TurnFourBits(uint8_t bits, uint8_t rotation) {
    bits &= 0x0f;
    return uint8_t(((bits << rotation) | (bits >> (4 - rotation))) & 0x0f);
}

uint8_t TurnedSlope(const MapElement& surface, uint8_t rotation) {
    const uint8_t slope = surface.SurfaceSlope();
    return uint8_t(TurnFourBits(slope, rotation) | (slope & SlopeSteepBit));
}

// Heights of the four corners in steps of 16: the base, + 1 raised, + 2 doubly raised.
struct CornerSteps {
    int32_t step[4];
};

CornerSteps SurfaceCornerSteps(uint8_t turnedSlope, int32_t baseStep) {
    CornerSteps corners{};
    for (int corner = 0; corner < 4; corner++)
        corners.step[corner] = baseStep + ((turnedSlope >> corner) & 1);
    const uint8_t raised = turnedSlope & SlopeCornerBits;
    if ((turnedSlope & SlopeSteepBit) && (raised == 7 || raised == 11 || raised == 13 || raised == 14)) {
        for (int corner = 0; corner < 4; corner++)
            if (!(raised & (1 << corner))) corners.step[(corner + 2) & 3] = baseStep + 2;
    }
    return corners;
}

CornerSteps FlatCornerSteps(int32_t step) {
    return {{step, step, step, step}};
}

// What lies across one edge of the tile, for its faces.
struct Neighbour {
    CornerSteps corners;
    uint8_t waterLevel;
    bool outside; // beyond the map's playable edge: flat at step 1, never water
};
constexpr int32_t OutsideLandStep = 1;

// The tile at x, y (inside the playable edge) as its neighbours' faces see it.
Neighbour SurfaceNeighbour(int32_t x, int32_t y, uint8_t rotation) {
    const MapElement* surface = LandSurfaceElementAt(x, y);
    if (surface == nullptr) return {FlatCornerSteps(OutsideLandStep), 0, true};
    return {SurfaceCornerSteps(TurnedSlope(*surface, rotation), surface->baseHeight / 4),
            surface->SurfaceWaterLevel(), false};
}

// Each tile is looked at across an edge by its four neighbours, for the land and the water faces,
// in every strip that paints them: a render works each tile out once, a fifth of the painting of a
// view at zoom 2 before. The memo is kept to 16 bytes a tile (a corner is at most 65 steps up):
// the strips reach the map's tiles in no order a cache likes.
struct NeighbourMemo {
    uint64_t render;
    int8_t steps[4];
    uint8_t waterLevel;
    uint8_t rotation;
    bool outside;
};
static_assert(sizeof(NeighbourMemo) == 16);
NeighbourMemo NeighbourMemos[MapTileCount];

// Apart from its callers, which find the memo made three times in four.
[[gnu::noinline]] void NeighbourMemoFill(NeighbourMemo& memo, int32_t x, int32_t y, uint8_t rotation) {
    const Neighbour worked = SurfaceNeighbour(x, y, rotation);
    memo.render = PaintRenderNumber;
    for (int corner = 0; corner < 4; corner++)
        memo.steps[corner] = int8_t(worked.corners.step[corner]);
    memo.waterLevel = worked.waterLevel;
    memo.rotation = rotation;
    memo.outside = worked.outside;
}

// The memo of the tile across the turned edge from the painted tile, worked out if it is not yet
// in this render; a memo of flat land at step 1 beyond the map's playable edge.
inline const NeighbourMemo& NeighbourMemoAcross(uint8_t turnedEdge, uint8_t rotation) {
    static constexpr NeighbourMemo Outside = {
        0, {OutsideLandStep, OutsideLandStep, OutsideLandStep, OutsideLandStep}, 0, 0, true};
    const WorldDelta delta = DirectionDeltaTable[(turnedEdge - rotation) & 3];
    const int32_t x = PaintTileX + delta.x;
    const int32_t y = PaintTileY + delta.y;
    constexpr int32_t Low = TileSize, High = MapWorldLimit - TileSize;
    if (!(x >= Low && x <= High && y >= Low && y <= High)) return Outside;
    NeighbourMemo& memo = NeighbourMemos[TileIndex(x / TileSize, y / TileSize)];
    if (memo.render != PaintRenderNumber || memo.rotation != rotation)
        NeighbourMemoFill(memo, x, y, rotation);
    return memo;
}

// Filled in place, field by field: a returned record was put together in bytes and read back whole,
// a stall on every face.
void NeighbourAcross(uint8_t turnedEdge, uint8_t rotation, Neighbour& neighbour) {
    if (PaintRenderNumber == 0) {
        const WorldDelta delta = DirectionDeltaTable[(turnedEdge - rotation) & 3];
        const int32_t x = PaintTileX + delta.x;
        const int32_t y = PaintTileY + delta.y;
        constexpr int32_t Low = TileSize, High = MapWorldLimit - TileSize;
        if (!(x >= Low && x <= High && y >= Low && y <= High))
            neighbour = {FlatCornerSteps(OutsideLandStep), 0, true};
        else
            neighbour = SurfaceNeighbour(x, y, rotation);
        return;
    }
    const NeighbourMemo& memo = NeighbourMemoAcross(turnedEdge, rotation);
    for (int corner = 0; corner < 4; corner++)
        neighbour.corners.step[corner] = memo.steps[corner];
    neighbour.waterLevel = memo.waterLevel;
    neighbour.outside = memo.outside;
}

// The four faces of a tile in the turned frame, in painting order.
struct FaceShape {
    uint8_t edge;
    uint8_t corners[2];          // this tile's corners on the edge
    uint8_t neighbourCorners[2]; // the neighbour's corners facing them
    uint8_t pieceOffset;         // 0: pieces base + 0..4, 5: base + 5..9
    int8_t x;
    int8_t y;
    uint8_t lengthX;
    uint8_t lengthY;
    bool front;
};
enum FaceName { FaceBackA, FaceBackB, FaceLeftFront, FaceRightFront };
constexpr FaceShape Faces[4] = {
    {3, {2, 1}, {3, 0}, 5, 0, -2, 30, 0, false},
    {0, {2, 3}, {1, 0}, 0, -2, 0, 0, 30, false},
    {2, {1, 0}, {2, 3}, 0, 30, 0, 0, 30, true},
    {1, {3, 0}, {2, 1}, 5, 0, 30, 30, 0, true},
};
// Outline images of a back face, by the rise along it (-1, 0, +1) from this index on.
constexpr uint32_t OutlineFirst[4] = {3, 0, 0, 0};

enum FacePiece {
    PieceFull = 0,
    PieceTopFirst = 1,
    PieceTopSecond = 2,
    PieceFootFirst = 3,
    PieceFootSecond = 4
};
constexpr int8_t FacePieceHeight = 15;

// A tunnel list that the front face of its side uses up.
struct TunnelList {
    TunnelEntry* entries;
    uint8_t* count;
};
constexpr TunnelList TunnelLists[2] = {{TunnelListLeft, &TunnelCountLeft},
                                       {TunnelListRight, &TunnelCountRight}};

void TunnelListRemoveFirst(const TunnelList& list) {
    if (*list.count == 0) return;
    for (int i = 0; i < *list.count; i++)
        list.entries[i] = list.entries[i + 1];
    (*list.count)--;
}

struct FacePass {
    uint32_t frontBase; // pieces of the front faces
    uint32_t backBase;  // pieces of the back faces, 0 = outline images instead
    uint32_t outline;
    uint32_t tunnel;
};

void FacePieceAdd(const FaceShape& face, uint32_t base, int piece, int32_t step) {
    PaintAddImage(base + face.pieceOffset + uint32_t(piece), face.x, face.y, int16_t(step * 16), face.lengthX,
                  face.lengthY, FacePieceHeight);
}

// Draws the tunnel of the list's first entry at step s; returns the steps it takes.
int32_t TunnelPaint(const FaceShape& face, uint32_t tunnelBase, uint8_t type, int32_t step,
                    int32_t lowerCorner) {
    if (step + TunnelTypeTable[type].height > lowerCorner) type = TunnelTypeTable[type].fallback;
    const TunnelType& tunnel = TunnelTypeTable[type];
    int32_t boxZ = step * 16 + tunnel.boxZOffset;
    if (boxZ < 16) boxZ += 16;
    const uint32_t image = tunnelBase + TunnelImagesPerType * type + (face.edge == 1 ? 2 : 0);
    const int8_t boxHeight = int8_t(tunnel.boxHeight * 16 - 1);
    const bool alongY = face.lengthY != 0;
    // The opening behind the face, then its rim on the face itself.
    PaintBoxOffset = {int16_t(alongY ? 28 : 0), int16_t(alongY ? 0 : 28), int16_t(boxZ)};
    PaintAddImageBox(image, face.x, face.y, int16_t(step * 16), alongY ? 1 : 32, alongY ? 32 : 1, boxHeight);
    PaintBoxOffset = {int16_t(alongY ? 31 : 0), int16_t(alongY ? 0 : 31), int16_t(boxZ)};
    PaintAddImageBox(image + 1, face.x, face.y, int16_t(step * 16), alongY ? 1 : 32, alongY ? 32 : 1,
                     boxHeight);
    return tunnel.height;
}

// A face that shows: from the neighbour's lower facing corner up to this tile's corners.
void FaceDraw(FaceName name, const FacePass& pass, const CornerSteps& own, int32_t baseStep,
              const CornerSteps& neighbourSteps) {
    const FaceShape& face = Faces[name];
    const int32_t first = own.step[face.corners[0]], second = own.step[face.corners[1]];
    const int32_t neighbourFirst = neighbourSteps.step[face.neighbourCorners[0]];
    const int32_t neighbourSecond = neighbourSteps.step[face.neighbourCorners[1]];

    if (!face.front && pass.backBase == 0) {
        const int32_t rise = second - first + 1;
        if (rise < 0 || rise > 2) return;
        const uint32_t index = OutlineFirst[name] + uint32_t(rise);
        if (index < LandOutlineCount)
            PaintAttachImage(pass.outline + index, 0, int16_t(-16 * (first - baseStep)));
        return;
    }
    const uint32_t base = face.front ? pass.frontBase : pass.backBase;
    int32_t step = std::min(neighbourFirst, neighbourSecond);
    if (neighbourFirst != neighbourSecond && step != first && step != second) {
        FacePieceAdd(face, base, neighbourSecond < neighbourFirst ? PieceFootFirst : PieceFootSecond, step);
        step++;
    }
    const TunnelList* tunnels = face.front ? &TunnelLists[name == FaceLeftFront ? 0 : 1] : nullptr;
    const int32_t lower = std::min(first, second);
    while (step < first && step < second) {
        if (tunnels != nullptr) {
            while (*tunnels->count > 0 && tunnels->entries[0].height < step)
                TunnelListRemoveFirst(*tunnels);
            if (*tunnels->count > 0 && tunnels->entries[0].height == step) {
                const uint8_t type = tunnels->entries[0].type;
                TunnelListRemoveFirst(*tunnels);
                if (type < TunnelTypeCount && pass.tunnel != 0) {
                    step += TunnelPaint(face, pass.tunnel, type, step, lower);
                    continue;
                }
            }
        }
        FacePieceAdd(face, base, PieceFull, step);
        step++;
    }
    if (step < first)
        FacePieceAdd(face, base, PieceTopFirst, step);
    else if (step < second)
        FacePieceAdd(face, base, PieceTopSecond, step);
}

// One face; most tiles stand no higher than their neighbours on most edges, and show none there.
inline void FacePaint(FaceName name, const FacePass& pass, const CornerSteps& own, int32_t baseStep,
                      const CornerSteps& neighbourSteps) {
    const FaceShape& face = Faces[name];
    if (own.step[face.corners[0]] <= neighbourSteps.step[face.neighbourCorners[0]] &&
        own.step[face.corners[1]] <= neighbourSteps.step[face.neighbourCorners[1]])
        return;
    FaceDraw(name, pass, own, baseStep, neighbourSteps);
}

struct SavedTunnels {
    TunnelEntry left[TunnelListCapacity + 1];
    TunnelEntry right[TunnelListCapacity + 1];
    uint8_t countLeft;
    uint8_t countRight;
};

SavedTunnels TunnelsSave() {
    SavedTunnels saved;
    std::copy(std::begin(TunnelListLeft), std::end(TunnelListLeft), saved.left);
    std::copy(std::begin(TunnelListRight), std::end(TunnelListRight), saved.right);
    saved.countLeft = std::min<uint8_t>(TunnelCountLeft, TunnelListCapacity);
    saved.countRight = std::min<uint8_t>(TunnelCountRight, TunnelListCapacity);
    return saved;
}

void TunnelsRestore(const SavedTunnels& saved) {
    std::copy(std::begin(saved.left), std::end(saved.left), TunnelListLeft);
    std::copy(std::begin(saved.right), std::end(saved.right), TunnelListRight);
    TunnelCountLeft = saved.countLeft;
    TunnelCountRight = saved.countRight;
}

// The surface image of a tile: its style's, or for grass of style 0 the image of its length.
uint32_t SurfaceImageBase(const MapElement& surface, uint8_t rotation, bool gridlines, bool underground,
                          uint8_t zoom) {
    uint8_t style = surface.SurfaceStyle();
    if (style >= std::size(SurfaceStyleImageTable)) style = 0; // styles without images draw as grass
    const SurfaceStyleImages& images = style == SurfaceStyleCheckerboard && (rotation & 1)
                                           ? SurfaceStyle5Turned
                                           : SurfaceStyleImageTable[style];
    const uint32_t styleBase = gridlines ? images.gridlines : images.base;
    if (surface.SurfaceStyle() != 0 || zoom != 0 || underground) return styleBase;

    // Length 7 is never grown: it shows as the longest grass.
    const uint8_t length = surface.SurfaceGrassLength() & GrassLengthMask;
    const uint32_t grid = gridlines ? GrassGridlines : 0;
    const int cell = ((PaintTileX >> 5) & 1) + 2 * ((PaintTileY >> 5) & 1);
    if (length == 0) return GrassMownImages[rotation] + grid;
    if (length <= 3) return styleBase;
    if (length <= 5) return GrassClumpImages[cell] + grid;
    return GrassLongImages[cell] + grid;
}

void VerticalTunnelFramePaint(int32_t z) {
    struct Frame {
        int8_t x, y;
        uint8_t lengthX, lengthY;
        int8_t zOffset, height;
    };
    // The two back pieces stand below the opening, the two front ones frame it at the surface.
    constexpr Frame Frames[4] = {
        {0, 1, 1, 30, -40, 39}, {1, 0, 30, 1, 0, 0}, {31, 1, 1, 30, 0, 0}, {1, 31, 30, 1, -40, 39}};
    for (uint32_t i = 0; i < 4; i++) {
        const Frame& f = Frames[i];
        PaintAddImage(VerticalTunnelFrameImage + i, f.x, f.y, int16_t(z + f.zOffset), f.lengthX, f.lengthY,
                      f.height);
    }
}

// The patrol area overlay's colour on this tile, or 0 for none.
uint8_t PatrolAreaColour() {
    if (HighlightedEntity == HighlightedEntityNone) return 0;
    if (HighlightedEntity & HighlightedEntityStaffKind) {
        const int kind = HighlightedEntity & 0xff;
        if (kind >= StaffKindCount) return 0;
        return PatrolMapBlockSet(StaffKindPatrolMapFirst + kind, PaintTileX, PaintTileY) ? 6 : 0;
    }
    const Entity* member = PersonGet(HighlightedEntity);
    if (member == nullptr || PersonOf(*member).personKind != PersonKindStaff) return 0;
    const uint8_t slot = PersonOf(*member).staffSlot;
    const uint8_t kind = PersonOf(*member).staffKind;
    if (slot < StaffMemberSlotCount && PatrolMapBlockSet(slot, PaintTileX, PaintTileY)) return 6;
    if (kind < StaffKindCount && PatrolMapBlockSet(StaffKindPatrolMapFirst + kind, PaintTileX, PaintTileY))
        return 1;
    return 0;
}

void ForSaleSignAdd() {
    const int32_t ground = LandHeightAt(PaintTileX + 16, PaintTileY + 16).z;
    PaintAddImageKeepingCurrent(ForSaleSignImage, 16, 16, ground + 3, 1, 1, 0);
}

bool SelectionRectCovers() {
    const MapSelectionRectangle rect = MapSelectionRect;
    return PaintTileX >= rect.x1 && PaintTileX <= rect.x2 && PaintTileY >= rect.y1 && PaintTileY <= rect.y2;
}

bool SelectionTilesHold() {
    for (int i = 0; i < MapSelectionTileCapacity && MapSelectionTiles[i].x != MapSelectionTilesEnd; i++)
        if (MapSelectionTiles[i].x == uint16_t(PaintTileX) && MapSelectionTiles[i].y == uint16_t(PaintTileY))
            return true;
    return false;
}

// The water selection lies flat on the water when there is water above the ground; where the water
// stands 16 above a steep slope's base, it shows the slope of the land that pokes out.
void WaterSelectionAdd(const MapElement& surface, uint8_t turnedSlope, uint8_t slopeIndex, int32_t z) {
    const int32_t water = surface.SurfaceWaterLevel() * WaterLevelWorldZ;
    const ImageId colour = ImageIdWithRemap(0, 33);
    if (water <= z) {
        PaintAddImageKeepingCurrent((SelectionTileImage + slopeIndex) | colour, 0, 0, z, 32, 32, 1);
        return;
    }
    uint8_t index = 0;
    if ((turnedSlope & SlopeSteepBit) && water == z + 16) {
        const uint8_t missing = uint8_t(~turnedSlope & SlopeCornerBits);
        index = SurfaceSlopeImageIndex[TurnFourBits(missing, 2)];
    }
    PaintAddImageKeepingCurrent((SelectionTileImage + index) | colour, 0, 0, water, 32, 32, 1);
}

void SelectionOverlaysAdd(const MapElement& surface, uint8_t turnedSlope, uint8_t slopeIndex, int32_t z,
                          uint8_t rotation) {
    if ((MapSelectionFlags & MapSelectionFlagRectangle) && SelectionRectCovers()) {
        const uint8_t type = MapSelectionType;
        if (type < MapSelectionTypeFull) {
            PaintAttachImage(
                ImageIdWithRemap(SelectionTileImage + slopeIndex, uint8_t(28 + ((type + rotation) & 3))), 0,
                0);
        } else if (type == MapSelectionTypeFull) {
            PaintAttachImage(ImageIdWithRemap(SelectionTileImage + slopeIndex, 32), 0, 0);
        } else if (type == MapSelectionTypeWater) {
            WaterSelectionAdd(surface, turnedSlope, slopeIndex, z);
        } else if (type < MapSelectionTypeQuarter0) {
            const uint8_t colour = uint8_t(34 + ((type - MapSelectionTypeEdge0 + rotation) & 3));
            PaintAttachImage(ImageIdWithRemap(SelectionEdgeImage + slopeIndex, colour), 0, 0);
        } else if (type <= MapSelectionTypeLast) {
            const uint8_t colour = uint8_t(28 + ((type - 9 + rotation) & 3));
            PaintAttachImage(ImageIdWithRemap(SelectionQuarterImage + slopeIndex, colour), 0, 0);
        }
    }
    if ((MapSelectionFlags & MapSelectionFlagTiles) && SelectionTilesHold()) {
        const uint8_t colour = (MapSelectionFlags & MapSelectionFlagTilesHighlighted) ? 38 : 32;
        PaintAttachImage(ImageIdWithRemap(SelectionTileImage + slopeIndex, colour), 0, 0);
    }
}

void OverlaysAdd(const MapElement& surface, uint8_t turnedSlope, uint8_t slopeIndex, int32_t z,
                 uint8_t rotation, bool underground) {
    if (const uint8_t colour = PatrolAreaColour(); colour != 0)
        PaintAttachImage(ImageIdWithRemap(PatrolAreaImage + slopeIndex, colour), 0, 0);

    const uint8_t ownership = surface.SurfaceOwnership();
    if (PaintViewFlags & ViewFlagLandOwnership) {
        if (ownership & OwnershipLandOwned)
            PaintAttachImage(OwnedLandImage + slopeIndex, 0, 0);
        else if (ownership & OwnershipLandForSale)
            ForSaleSignAdd();
    }
    if ((PaintViewFlags & ViewFlagConstructionRights) && !(ownership & OwnershipLandOwned)) {
        if (ownership & OwnershipConstructionRightsOwned)
            PaintAttachImage(ConstructionRightsImage + slopeIndex, 0, 0);
        else if (ownership & OwnershipConstructionRightsForSale)
            ForSaleSignAdd();
    }
    SelectionOverlaysAdd(surface, turnedSlope, slopeIndex, z, rotation);
    if (underground) {
        uint8_t style = surface.SurfaceStyle();
        if (style >= std::size(SurfaceStyleImageTable)) style = 0;
        const SurfaceStyleImages& images = style == SurfaceStyleCheckerboard && (rotation & 1)
                                               ? SurfaceStyle5Turned
                                               : SurfaceStyleImageTable[style];
        PaintAttachImage(images.underground + slopeIndex, 0, 0);
    }
}

// Park fences by turned fence bit: the edge's corners, the level image and the two sloping ones.
struct FenceShape {
    uint8_t corners[2];
    uint32_t level;
    uint32_t firstRaised;
    uint32_t secondRaised;
    int8_t x, y;
    uint8_t lengthX, lengthY;
    int8_t boxX, boxY;
};
constexpr FenceShape Fences[4] = {
    {{3, 0}, 0x9238, 0x923A, 0x923C, 1, 31, 30, 1, 1, 31},
    {{1, 0}, 0x9239, 0x923B, 0x923D, 31, 0, 1, 30, 31, 1},
    {{2, 1}, 0x9238, 0x923A, 0x923C, 1, 0, 30, 1, 1, 1},
    {{2, 3}, 0x9239, 0x923B, 0x923D, 1, 1, 1, 30, 1, 1},
};
constexpr int8_t FenceHeight = 9;

void FencesPaint(const MapElement& surface, uint8_t turnedSlope, const CornerSteps& corners, int32_t z,
                 uint8_t rotation) {
    const uint8_t fences = TurnFourBits(surface.SurfaceOwnership() & OwnershipFenceMask, rotation);
    if (fences == 0) return;
    PaintInteractionKind = PaintKindParkEntrance;
    const int32_t water = surface.SurfaceWaterLevel() * WaterLevelWorldZ;
    for (int bit = 0; bit < 4; bit++) {
        if (!(fences & (1 << bit))) continue;
        const FenceShape& fence = Fences[bit];
        const bool firstRaised = (turnedSlope >> fence.corners[0]) & 1;
        const bool secondRaised = (turnedSlope >> fence.corners[1]) & 1;
        uint32_t image = fence.level;
        int32_t fenceZ = z;
        if (firstRaised && secondRaised) {
            fenceZ += 16;
            if (turnedSlope & SlopeSteepBit)
                image = corners.step[fence.corners[0]] > corners.step[fence.corners[1]] ? fence.firstRaised
                                                                                        : fence.secondRaised;
        } else if (firstRaised) {
            image = fence.firstRaised;
        } else if (secondRaised) {
            image = fence.secondRaised;
        }
        if (fenceZ < water && !(PaintViewFlags & ViewFlagSeeThroughWater)) continue;
        PaintBoxOffset = {fence.boxX, fence.boxY, int16_t(fenceZ + 1)};
        PaintAddImageBox(image, fence.x, fence.y, int16_t(fenceZ), fence.lengthX, fence.lengthY, FenceHeight);
    }
}

// Ground heights under the nine segments, by turned slope: offset from the base and slope byte.
struct SegmentGround {
    uint8_t offset;
    uint8_t slope;
};
using SegmentGroundRow = SegmentGround[SupportSegmentCount];
constexpr SegmentGroundRow SurfaceSupportRows[19] = {
    {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
    {{0, 0}, {0, 1}, {0, 1}, {12, 0x1B}, {0, 1}, {0, 0}, {0, 0}, {6, 0x1B}, {6, 0x1B}},
    {{0, 2}, {12, 0x17}, {0, 0}, {0, 2}, {0, 2}, {6, 0x17}, {0, 0}, {6, 0x17}, {0, 0}},
    {{2, 3}, {14, 3}, {2, 3}, {14, 3}, {8, 3}, {8, 3}, {2, 3}, {14, 3}, {8, 3}},
    {{12, 0x1E}, {0, 4}, {0, 4}, {0, 0}, {0, 4}, {6, 0x1E}, {6, 0x1E}, {0, 0}, {0, 0}},
    {{12, 0x1E}, {0, 5}, {0, 5}, {12, 0x1B}, {0, 5}, {6, 0x1E}, {6, 0x1E}, {6, 0x1B}, {6, 0x1B}},
    {{14, 6}, {14, 6}, {2, 6}, {2, 6}, {8, 6}, {14, 6}, {8, 6}, {8, 6}, {2, 6}},
    {{16, 7}, {16, 0}, {4, 0x17}, {16, 7}, {16, 7}, {16, 0}, {10, 0x17}, {16, 0}, {10, 0x17}},
    {{0, 8}, {0, 0}, {12, 0x1D}, {0, 8}, {0, 8}, {0, 0}, {6, 0x1D}, {0, 0}, {6, 0x1D}},
    {{2, 9}, {2, 9}, {14, 9}, {14, 9}, {8, 9}, {2, 9}, {8, 9}, {8, 9}, {14, 9}},
    {{0, 0xA}, {12, 0x17}, {12, 0x1D}, {0, 0xA}, {0, 0xA}, {6, 0x17}, {6, 0x1D}, {6, 0x17}, {6, 0x1D}},
    {{4, 0x1B}, {16, 0xB}, {16, 0xB}, {16, 0}, {16, 0xB}, {10, 0x1B}, {10, 0x1B}, {16, 0}, {16, 0}},
    {{14, 0xC}, {2, 0xC}, {14, 0xC}, {2, 0xC}, {8, 0xC}, {8, 0xC}, {14, 0xC}, {2, 0xC}, {8, 0xC}},
    {{16, 0xD}, {4, 0x1D}, {16, 0}, {16, 0xD}, {16, 0xD}, {10, 0x1D}, {16, 0}, {10, 0x1D}, {16, 0}},
    {{16, 0}, {16, 0xE}, {16, 0xE}, {4, 0x1E}, {16, 0xE}, {16, 0}, {16, 0}, {10, 0x1E}, {10, 0x1E}},
    {{16, 0x17},
     {28, 0x17},
     {4, 0x17},
     {16, 0x17},
     {16, 0x17},
     {22, 0x17},
     {10, 0x17},
     {22, 0x17},
     {10, 0x17}},
    {{4, 0x1B},
     {16, 0x1B},
     {16, 0x1B},
     {28, 0x1B},
     {16, 0x1B},
     {10, 0x1B},
     {10, 0x1B},
     {22, 0x1B},
     {22, 0x1B}},
    {{16, 0x1D},
     {4, 0x1D},
     {28, 0x1D},
     {16, 0x1D},
     {16, 0x1D},
     {10, 0x1D},
     {22, 0x1D},
     {10, 0x1D},
     {22, 0x1D}},
    {{28, 0x1E},
     {16, 0x1E},
     {16, 0x1E},
     {4, 0x1E},
     {16, 0x1E},
     {22, 0x1E},
     {22, 0x1E},
     {10, 0x1E},
     {10, 0x1E}},
};
// The row of each turned slope; slopes without a row of their own stand as level ground.
constexpr uint8_t SurfaceSupportSetterTable[32] = {
    0, 1, 2, 3, 4, 5, 6, 7,  8, 9, 10, 11, 12, 13, 14, 0, //
    0, 0, 0, 0, 0, 0, 0, 15, 0, 0, 0,  16, 0,  17, 18, 0,
};

// The rows as the segments are stored, a word each (height in the low half, slope above it): every
// tile a strip reaches sets all nine, and adding the tile's height to the words sets them in a few
// vector instructions. A surface's height (at most 255 * 4) and offset never carry into the slope.
static_assert(sizeof(SupportHeight) == 4 && offsetof(SupportHeight, slope) == 2 &&
              std::endian::native == std::endian::little);
struct SegmentGroundWords {
    uint32_t word[SupportSegmentCount];
};
constexpr auto SurfaceSupportWords = [] {
    std::array<SegmentGroundWords, std::size(SurfaceSupportRows)> words{};
    for (size_t row = 0; row < words.size(); row++)
        for (int segment = 0; segment < SupportSegmentCount; segment++)
            words[row].word[segment] = SurfaceSupportRows[row][segment].offset |
                                       uint32_t(SurfaceSupportRows[row][segment].slope) << 16;
    return words;
}();

void SupportHeightsSet(uint8_t turnedSlope, int32_t z) {
    PaintInteractionKind = PaintKindSurface;
    GeneralSupportHeight.flags |= GeneralSupportHasBase;
    GeneralSupportHeight.height = uint16_t(z);
    GeneralSupportHeight.slope = turnedSlope;
    const SegmentGroundWords& row = SurfaceSupportWords[SurfaceSupportSetterTable[turnedSlope & 0x1f]];
    uint32_t words[SupportSegmentCount];
    for (int segment = 0; segment < SupportSegmentCount; segment++)
        words[segment] = row.word[segment] + uint32_t(uint16_t(z));
    std::memcpy(SegmentSupportHeights, words, sizeof words);
}

void WaterPaint(const MapElement& surface, uint8_t turnedSlope, int32_t z, const EdgeStyleImages& edges,
                const SavedTunnels& tunnels, const Neighbour (&neighbours)[4], bool underground) {
    const uint8_t level = surface.SurfaceWaterLevel();
    PaintInteractionKind = PaintKindWater;
    const int32_t water = level * WaterLevelWorldZ;
    uint32_t image = WaterImage;
    if (water - z <= 16) image += WaterSlopeImageIndex[turnedSlope & SlopeCornerBits];
    ImageId id = image;
    if (PaintViewFlags & ViewFlagSeeThroughWater)
        id = ImageIdGlassIn(image - (WaterImage - WaterGlassImage), WaterGlassColour);
    PaintAddImage(id, 0, 0, int16_t(water), 32, 32, -1);

    TunnelsRestore(tunnels);
    const FacePass pass = {underground ? edges.undergroundFace : edges.face,
                           underground ? edges.undergroundFace : edges.waterFace, edges.outline,
                           edges.tunnel};
    const CornerSteps own = FlatCornerSteps(water / 16);
    for (int name = FaceBackA; name <= FaceRightFront; name++) {
        const Neighbour& neighbour = neighbours[name];
        if (!neighbour.outside && neighbour.waterLevel == level) continue;
        FacePaint(FaceName(name), pass, own, water / 16, neighbour.corners);
    }
}

// The surface's images: everything it paints but the ground heights it leaves for supports.
void SurfaceAddsMake(MapElement& element, uint8_t turnedSlope, int32_t z) {
    const uint8_t rotation = CurrentRotation & 3;
    const bool underground = (PaintViewFlags & ViewFlagUnderground) != 0;
    const uint8_t zoom = PaintDrawTarget != nullptr ? PaintDrawTarget->zoom : 0;
    const uint8_t slopeIndex = SurfaceSlopeImageIndex[turnedSlope];

    if ((PaintViewFlags & ViewFlagLandHeights) && zoom == 0) {
        const int32_t h = LandHeightAt(PaintTileX + 16, PaintTileY + 16).z;
        PaintAddImage(HeightMarkImage(h, HeightMarkColour), 16, 16, int16_t(h + 3), 1, 1, 0);
    }

    if (TunnelVertical != TunnelEndMark && TunnelVertical == z / 16) {
        VerticalTunnelFramePaint(z);
    } else {
        const bool gridlines = (PaintViewFlags & ViewFlagGridlines) != 0;
        const uint32_t image = SurfaceImageBase(element, rotation, gridlines, underground, zoom) + slopeIndex;
        PaintAddImage(underground ? ImageIdGlassIn(image, UndergroundGlassColour) : image, 0, 0, int16_t(z),
                      32, 32, -1);
    }
    OverlaysAdd(element, turnedSlope, slopeIndex, z, rotation, underground);

    uint8_t edgeStyle = element.SurfaceEdgeStyle();
    if (edgeStyle >= std::size(EdgeStyleImageTable)) edgeStyle = 0; // styles without images draw as rock
    const EdgeStyleImages& edges = EdgeStyleImageTable[edgeStyle];
    // The water's faces use the tunnels the land's faces use up, and look at the same neighbours.
    const bool water = element.SurfaceWaterLevel() != 0;
    SavedTunnels tunnels;
    if (water) tunnels = TunnelsSave();
    Neighbour neighbours[4];
    for (int name = FaceBackA; name <= FaceRightFront; name++)
        NeighbourAcross(Faces[name].edge, rotation, neighbours[name]);
    const int32_t baseStep = z / 16;
    const CornerSteps own = SurfaceCornerSteps(turnedSlope, baseStep);
    const FacePass landPass = {underground ? edges.undergroundFace : edges.face,
                               underground ? edges.undergroundFace : 0, edges.outline, edges.tunnel};
    for (int name = FaceBackA; name <= FaceRightFront; name++)
        FacePaint(FaceName(name), landPass, own, baseStep, neighbours[name].corners);

    if (water) WaterPaint(element, turnedSlope, z, edges, tunnels, neighbours, underground);
    FencesPaint(element, turnedSlope, own, z, rotation);
}

// A surface's images hang on the map and the view alone when no tunnel waits on the tile: then a
// render works them out once, and each strip the tile reaches makes them from the record. Kept to
// a fixed store a render; tiles past it are painted as usual.
struct SurfaceRecord {
    uint64_t render;
    const MapElement* element;
    uint32_t first;
    uint16_t count;
    bool usable;
};
SurfaceRecord SurfaceRecords[MapTileCount];
constexpr uint32_t SurfaceRecordedAddsCapacity = 65536;
PaintRecordedAdd SurfaceRecordedAdds[SurfaceRecordedAddsCapacity];
uint32_t SurfaceRecordedAddsUsed;
uint64_t SurfaceRecordedAddsRender;

// Most tiles of a view are one of a few kinds: the same slope, styles, ownership and water, with
// neighbours that stand the same relative to them. A tile of a kind already recorded in the render
// takes that record moved to its own place, for under half the cost of recording it. The kind
// holds everything the surface's painter reads relative to the tile's origin and height; where it
// reads more (the tile's place in the patrol and selection overlays, absolute heights of the height
// marks, the grass's checker cell), tiles are not taken as a kind. The view's zoom, rotation and
// options are the render's own, so the slots of a render need not hold them. A slot is one cache
// line, and the slots few enough to stay in the cache: the kinds are looked up in no order a cache
// likes.
struct SurfaceKind {
    uint64_t words[5];
};
struct alignas(64) SurfaceKindSlot {
    uint64_t render;
    SurfaceKind kind;
    uint32_t first;
    uint16_t count;
    int16_t z;
    PaintPoint16 origin;
};
static_assert(sizeof(SurfaceKindSlot) == 64);
constexpr uint32_t SurfaceKindSlotCount = 2048;
SurfaceKindSlot SurfaceKindSlots[SurfaceKindSlotCount];

// A water level relative to the tile's step, in a byte: levels and steps lie within 0..65, so their
// differences, kept modulo 256, are equal exactly when the differences are; no water is 0x80.
uint8_t RelativeWater(uint8_t level, int32_t baseStep) {
    return level != 0 ? uint8_t(level - baseStep) : 0x80;
}

// A neighbour relative to the tile's step: its four corner steps less the tile's, modulo 256 in a
// byte each, its water and whether it lies outside.
typedef uint8_t FourSteps __attribute__((vector_size(4)));
uint64_t NeighbourKindOf(const NeighbourMemo& memo, int32_t baseStep) {
    // The four at once, as the lanes of one small vector.
    FourSteps steps;
    std::memcpy(&steps, memo.steps, sizeof steps);
    steps -= uint8_t(baseStep);
    uint32_t relative;
    std::memcpy(&relative, &steps, sizeof relative);
    return relative | uint64_t(RelativeWater(memo.waterLevel, baseStep)) << 32 | uint64_t(memo.outside) << 40;
}

bool SurfaceKindOf(const MapElement& element, uint8_t turnedSlope, int32_t z, SurfaceKind& kind) {
    const uint8_t zoom = PaintDrawTarget != nullptr ? PaintDrawTarget->zoom : 0;
    if (zoom == 0 || HighlightedEntity != HighlightedEntityNone ||
        (MapSelectionFlags & (MapSelectionFlagRectangle | MapSelectionFlagTiles)))
        return false;
    const uint8_t rotation = CurrentRotation & 3;
    const int32_t baseStep = z / 16;
    const uint8_t ownership = element.SurfaceOwnership();
    int32_t ground = 0;
    if (ownership & (OwnershipLandForSale | OwnershipConstructionRightsForSale))
        ground = LandHeightAt(PaintTileX + 16, PaintTileY + 16).z - z;
    kind.words[0] = uint64_t(turnedSlope) | uint64_t(element.SurfaceStyle()) << 8 |
                    uint64_t(element.SurfaceEdgeStyle()) << 16 | uint64_t(ownership) << 24 |
                    uint64_t(z & 15) << 32 |
                    uint64_t(RelativeWater(element.SurfaceWaterLevel(), baseStep)) << 40 |
                    uint64_t(uint16_t(ground)) << 48;
    for (int name = FaceBackA; name <= FaceRightFront; name++)
        kind.words[1 + name] = NeighbourKindOf(NeighbourMemoAcross(Faces[name].edge, rotation), baseStep);
    return true;
}

uint32_t SurfaceKindSlotOf(const SurfaceKind& kind) {
    uint64_t hash = 0;
    for (const uint64_t word : kind.words)
        hash = (hash ^ word) * 0x9E3779B97F4A7C15ull;
    return uint32_t(hash >> 53) % SurfaceKindSlotCount;
}

bool SurfaceKindsEqual(const SurfaceKind& a, const SurfaceKind& b) {
    uint64_t differ = 0;
    for (size_t i = 0; i < std::size(a.words); i++)
        differ |= a.words[i] ^ b.words[i];
    return differ == 0;
}

const SurfaceRecord* SurfaceRecordOf(MapElement& element, uint8_t turnedSlope, int32_t z) {
    if (PaintRenderNumber == 0 || TunnelVertical != TunnelEndMark || TunnelCountLeft != 0 ||
        TunnelCountRight != 0)
        return nullptr;
    if (MapElementIndex(&element) >= uint32_t(MapElementCount) || PaintTileX < 0 || PaintTileY < 0 ||
        PaintTileX >= MapWorldLimit || PaintTileY >= MapWorldLimit)
        return nullptr;
    SurfaceRecord& record = SurfaceRecords[TileIndex(PaintTileX / TileSize, PaintTileY / TileSize)];
    if (record.render == PaintRenderNumber && record.element == &element) return record.usable ? &record : nullptr;

    if (SurfaceRecordedAddsRender != PaintRenderNumber) {
        SurfaceRecordedAddsRender = PaintRenderNumber;
        SurfaceRecordedAddsUsed = 0;
    }
    PaintRecordedAdd* const adds = SurfaceRecordedAdds + SurfaceRecordedAddsUsed;
    const uint32_t room = SurfaceRecordedAddsCapacity - SurfaceRecordedAddsUsed;
    SurfaceKind kind;
    SurfaceKindSlot* slot = nullptr;
    if (SurfaceKindOf(element, turnedSlope, z, kind)) {
        slot = &SurfaceKindSlots[SurfaceKindSlotOf(kind)];
        if (slot->render == PaintRenderNumber && SurfaceKindsEqual(kind, slot->kind)) {
            if (slot->count <= room && PaintRecordedMove(SurfaceRecordedAdds + slot->first, slot->count, adds,
                                                         slot->origin, slot->z, PaintTileOrigin, z)) {
                record = {PaintRenderNumber, &element, SurfaceRecordedAddsUsed, slot->count, true};
                SurfaceRecordedAddsUsed += slot->count;
                return &record;
            }
            slot = nullptr;
        }
    }
    PaintRecording recording = {adds, room, 0, false};
    PaintRecorder = &recording;
    SurfaceAddsMake(element, turnedSlope, z);
    PaintRecorder = nullptr;
    record = {PaintRenderNumber, &element, SurfaceRecordedAddsUsed, uint16_t(recording.count),
              !recording.refused && recording.count <= UINT16_MAX};
    if (!record.usable) return nullptr;
    if (slot != nullptr)
        *slot = {.render = PaintRenderNumber,
                 .kind = kind,
                 .first = SurfaceRecordedAddsUsed,
                 .count = uint16_t(recording.count),
                 .z = int16_t(z),
                 .origin = PaintTileOrigin};
    SurfaceRecordedAddsUsed += recording.count;
    return &record;
}

} // namespace

void PaintSurface(MapElement& element, uint8_t, int32_t z) {
    const uint8_t turnedSlope = TurnedSlope(element, CurrentRotation & 3);
    PaintInteractionKind = PaintKindSurface;
    PaintTileFlags |= PaintTileSurfacePainted;
    if (const SurfaceRecord* record = SurfaceRecordOf(element, turnedSlope, z); record != nullptr)
        PaintRecordedMake(SurfaceRecordedAdds + record->first, record->count);
    else
        SurfaceAddsMake(element, turnedSlope, z);
    if (const uint8_t level = element.SurfaceWaterLevel(); level != 0)
        PaintWaterHeight = uint16_t(level * WaterLevelWorldZ);
    SupportHeightsSet(turnedSlope, z);
}
