#include "paint/viewport_render.h"

#include <algorithm>
#include <climits>
#include <iterator>

#include "core/entity.h"
#include "core/game_state_image.h"
#include "core/map.h"
#include "paint/paint_run.h"
#include "paint/supports.h"
#include "paint/tile_paint.h"
#include "ui/map_selection.h"

DrawTarget PaintStripTarget;
uint64_t PaintRenderNumber;
const uint32_t WeatherGloomFillTable[4] = {0, FillTranslucent | 42, FillTranslucent | 43,
                                           FillTranslucent | 40};

MapElementPainter MapElementPaintTable[7] = {
    PaintSurface,         PaintPath, PaintTrackElement, PaintSmallScenery,
    PaintEntranceElement, PaintWall, PaintLargeScenery,
};
static_assert(std::size(MapElementPaintTable) == MapElementTypeCount);

EntityPainter EntityPaintTable[4] = {VehiclePaint, PersonPaint, MiscEntityPaint, LitterPaint};

int16_t PaintTileX;
int16_t PaintTileY;
uint8_t PaintTileFlags;

namespace {

constexpr int32_t FloorToTile(int32_t value) {
    return value & ~(TileSize - 1);
}

// The walk of one rotation: the first tile from the target's corner, then rows of two tiles (and
// the two neighbours whose entities can lean into the strip), one diagonal step per row.
struct TileWalk {
    int8_t firstXFromY, firstXFromX; // first tile = (a * ty + b * tx / 2 + c, ...)
    int8_t firstYFromY, firstYFromX;
    int8_t firstYExtra;
    int8_t secondX, secondY; // tile B relative to A, in tiles
    int8_t extraAX, extraAY; // entities only, after A's
    int8_t extraBX, extraBY; // entities only, after B's
    int8_t stepX, stepY;
    int16_t rowsExtra;
};
constexpr TileWalk TileWalks[4] = {
    {1, -1, 1, 1, 0, 0, 1, -1, 1, 1, 0, 1, 1, 1104},
    {-1, -1, 1, -1, -16, -1, 0, -1, -1, 0, 1, -1, 1, 1120},
    {-1, 1, -1, -1, 0, 0, -1, 1, -1, -1, 0, -1, -1, 1120},
    {1, 1, -1, 1, -16, 1, 0, 1, 1, 0, -1, 1, -1, 1120},
};

} // namespace

namespace {

struct TileCorner {
    int32_t depth;
    PaintPoint16 origin;
};

// The tile's origin, the corner furthest from the viewer, by rotation: its offset from the tile's
// low corner, and the signs of x and y in its depth on screen.
struct TileCornerRule {
    int8_t originX, originY;
    int8_t depthFromX, depthFromY;
};
constexpr TileCornerRule TileCornerRules[4] = {
    {0, 0, 1, 1},
    {32, 0, -1, 1},
    {32, 32, -1, -1},
    {0, 32, 1, -1},
};

// The tile's depth on screen and its origin.
TileCorner TileCornerOf(int32_t x, int32_t y) {
    const TileCornerRule& rule = TileCornerRules[CurrentRotation & 3];
    const int32_t originX = x + rule.originX, originY = y + rule.originY;
    return {(rule.depthFromX * originX + rule.depthFromY * originY) >> 1,
            {int16_t(originX), int16_t(originY)}};
}

bool TileOnMapInterior(int32_t x, int32_t y) {
    constexpr int32_t Low = TileSize;
    constexpr int32_t High = MapWorldLimit - TileSize;
    return x >= Low && x <= High && y >= Low && y <= High;
}

// The highest world z of anything on the tile: its tallest clearance, or its water surface when
// the surface stands alone.
int32_t TileTopZ(const MapElement* first, uint32_t index) {
    int32_t top = 0;
    for (const MapElement* element = first; index < MapElementCount; element++, index++) {
        top = std::max<int32_t>(top, element->clearanceHeight * HeightUnitWorldZ);
        if (element->IsLastForTile()) {
            if (element->Type() == MapElementTypeSurface && element->SurfaceWaterLevel() != 0)
                top = element->SurfaceWaterLevel() * 16;
            break;
        }
    }
    return top;
}

// Where a strip's walk may stop: at the first row that lies below the strip however high the tiles
// of it and of every later row stand. Two thirds of a walk's rows used to be looked at one tile at a
// time for nothing. Worked out once a render from the highest tile on each line of equal depth
// (16 apart); only a render that walks more strips than StripsBeforeWalkEnds does, as in a small one
// a look over the whole map costs more than it saves.
constexpr int32_t StripsBeforeWalkEnds = 64;
constexpr int32_t DepthLineFirst = -MapSize * 2; // in steps of 16, lowest in any rotation
constexpr int32_t DepthLineCount = MapSize * 4 + 1;
struct WalkEnds {
    uint64_t render;
    int32_t strips; // walked so far in the render
    bool known;
    // By depth line: the least of depth less top over it and every deeper line (off the map, and
    // the map's edge ring, stand 4 high as its edge image does).
    int32_t lowestTopFrom[DepthLineCount];
};
WalkEnds Ends;

int32_t DepthLine(int32_t depth) {
    return (depth >> 4) - DepthLineFirst;
}

void WalkEndsWorkOut() {
    int32_t top[DepthLineCount];
    std::fill(std::begin(top), std::end(top), 4);
    for (int tileY = 1; tileY < MapSize - 1; tileY++)
        for (int tileX = 1; tileX < MapSize - 1; tileX++) {
            const MapElement* first = MapTileFirst(tileX, tileY);
            int32_t& line = top[DepthLine(TileCornerOf(tileX * TileSize, tileY * TileSize).depth)];
            line = std::max(line, TileTopZ(first, MapElementIndex(first)));
        }
    int32_t lowest = INT32_MAX;
    for (int32_t line = DepthLineCount - 1; line >= 0; line--) {
        lowest = std::min(lowest, (line + DepthLineFirst) * 16 - top[line]);
        Ends.lowestTopFrom[line] = lowest;
    }
}

// Whether the walk's rows from the one of tiles at depths a and b on paint nothing into a target
// whose bottom is `bottom`; false while it is not worth knowing.
bool WalkEndsAt(int32_t a, int32_t b, int32_t bottom) {
    if (PaintRenderNumber == 0 || Ends.render != PaintRenderNumber || !Ends.known) return false;
    const int32_t line = DepthLine(std::min(a, b));
    if (line < 0) return false;
    // Past the deepest line only the map's edge, 4 high, is walked.
    const int32_t lowest = line < DepthLineCount ? Ends.lowestTopFrom[line] : std::min(a, b) - 4;
    return lowest - 32 >= bottom;
}

// Counts a strip's walk towards the render's, and works the ends out once enough have been walked.
void WalkCounted() {
    if (PaintRenderNumber == 0) return;
    if (Ends.render != PaintRenderNumber) {
        Ends.render = PaintRenderNumber;
        Ends.strips = 0;
        Ends.known = false;
    }
    if (!Ends.known && ++Ends.strips > StripsBeforeWalkEnds) {
        WalkEndsWorkOut();
        Ends.known = true;
    }
}

} // namespace

void PaintViewportTiles() {
    const DrawTarget& target = *PaintDrawTarget;
    const TileWalk& walk = TileWalks[CurrentRotation & 3];
    const int32_t tx = FloorToTile(target.x);
    const int32_t ty = FloorToTile(target.y - 16);
    int32_t x = FloorToTile(walk.firstXFromY * ty + walk.firstXFromX * (tx >> 1));
    int32_t y = FloorToTile(walk.firstYFromY * ty + walk.firstYFromX * (tx >> 1) + walk.firstYExtra);
    const int32_t rows = (target.height + walk.rowsExtra) / TileSize;
    // Entities are not drawn at the farthest zoom.
    const bool entities = target.zoom < 2;
    // Without entities and the arrow, a tile passed over paints nothing, and each row lies 32 deeper
    // than the one before.
    const bool mayEnd = !entities && !(MapSelectionFlags & MapSelectionFlagArrow);
    if (mayEnd) WalkCounted();
    const int32_t bottom = target.y + target.height;
    for (int32_t row = 0; row < rows; row++) {
        const int32_t bx = x + walk.secondX * TileSize;
        const int32_t by = y + walk.secondY * TileSize;
        if (mayEnd && WalkEndsAt(TileCornerOf(x, y).depth, TileCornerOf(bx, by).depth, bottom)) break;
        PaintTile(x, y);
        if (entities) {
            EntitiesPaintAtTile(x, y);
            EntitiesPaintAtTile(x + walk.extraAX * TileSize, y + walk.extraAY * TileSize);
        }
        PaintTile(bx, by);
        if (entities) {
            EntitiesPaintAtTile(bx, by);
            EntitiesPaintAtTile(x + walk.extraBX * TileSize, y + walk.extraBY * TileSize);
        }
        x += walk.stepX * TileSize;
        y += walk.stepY * TileSize;
    }
}

void PaintMapEdgeTile(int32_t x, int32_t y) {
    const TileCorner corner = TileCornerOf(x, y);
    const DrawTarget& target = *PaintDrawTarget;
    if (corner.depth - 16 + 32 <= target.y || corner.depth - 36 >= target.y + target.height) return;
    PaintTileOrigin = corner.origin;
    PaintInteractionKind = PaintKindNone;
    PaintAddImage(MapEdgeImage, 0, 0, 16, 32, 32, -1);
}

// The tile's elements from `first` up to the last of the tile, or `limit` of them, once the tile's
// paint state is set.
void TileElementsLoop(int32_t x, int32_t y, MapElement* first, uint32_t limit) {
    PaintTileFlags = 0;
    MapElement* element = first;
    for (uint32_t count = 0; count < limit; element++, count++) {
        const uint8_t type = element->Type();
        if (type < MapElementTypeCount) {
            PaintInteractionObject = {element, nullptr};
            const uint8_t direction = uint8_t((element->Direction() + CurrentRotation) & 3);
            MapElementPaintTable[type](*element, direction, element->baseHeight * HeightUnitWorldZ);
            PaintInteractionTile = {int16_t(x), int16_t(y)};
        }
        if (element->IsLastForTile()) break;
    }
}

// The construction arrow lies flat on its tile just above the arrow's height; the images after the
// first four point diagonally.
void MapArrowPaint(int32_t x, int32_t y) {
    if (!(MapSelectionFlags & MapSelectionFlagArrow)) return;
    if ((MapArrow.x & ~(TileSize - 1)) != x || (MapArrow.y & ~(TileSize - 1)) != y) return;
    const uint8_t arrow = MapArrow.direction;
    const ImageId image = MapArrowImage + ((CurrentRotation + arrow) & 3) + (arrow & 0xfc);
    PaintInteractionKind = PaintKindNone;
    PaintBoxOffset = {0, 0, int16_t(MapArrow.z + 3)};
    PaintAddImageBox(image, 0, 0, MapArrow.z, 32, 32, -1);
}

void PaintTile(int32_t x, int32_t y) {
    if (!TileOnMapInterior(x, y)) {
        PaintMapEdgeTile(x, y);
        return;
    }
    PaintTileX = int16_t(x);
    PaintTileY = int16_t(y);
    PaintInteractionTile = {int16_t(x), int16_t(y)};
    const TileCorner corner = TileCornerOf(x, y);
    PaintTileOrigin = corner.origin;
    MapArrowPaint(x, y);
    // Most tiles a strip walks lie wholly above or below it: they are passed over before anything
    // else is worked out. Only the elements' painters read the supports, so they are reset for them.
    const DrawTarget& target = *PaintDrawTarget;
    if (corner.depth + 52 <= target.y) return;
    MapElement* first = MapTileFirstAt(x, y);
    const uint32_t index = MapElementIndex(first);
    if (corner.depth - TileTopZ(first, index) - 32 >= target.y + target.height) return;
    PaintTileSupportsReset();
    TileElementsLoop(x, y, first, MapElementCount - index);
}

void PaintScratchTile(int32_t x, int32_t y, MapElement* elements) {
    PaintTileSupportsReset();
    PaintTileX = int16_t(x);
    PaintTileY = int16_t(y);
    PaintInteractionTile = {int16_t(x), int16_t(y)};
    PaintTileOrigin = TileCornerOf(x, y).origin;
    TileElementsLoop(x, y, elements, ScratchTileElementsMost);
}

void ViewportRenderRegion(const ViewportRecord& viewport, const DrawTarget& target, int32_t left, int32_t top,
                          int32_t right, int32_t bottom) {
    PaintViewFlags = viewport.viewFlags;
    const uint8_t zoom = std::min<uint8_t>(viewport.zoom, ViewportZoomMax);
    const int32_t mask = ~((1 << zoom) - 1);
    const int32_t width = (right - left) & mask;
    const int32_t height = (bottom - top) & mask;
    left &= mask;
    top &= mask;
    if (width <= 0 || height <= 0) return;

    const int32_t pixelX = ((left - (viewport.viewX & mask)) >> zoom) + viewport.screenX;
    const int32_t pixelY = ((top - (viewport.viewY & mask)) >> zoom) + viewport.screenY;
    const int32_t rowLength = target.width + target.rowSkip;
    uint8_t* const regionBits = target.bits + (pixelY - target.y) * rowLength + (pixelX - target.x);

    const uint8_t gloom = GameState.weatherState.currentGloom;
    const uint32_t gloomFill = gloom < std::size(WeatherGloomFillTable) ? WeatherGloomFillTable[gloom] : 0;
    for (int32_t x = left; x < left + width;) {
        const int32_t stripEnd = std::min(FloorToTile(x) + PaintStripWidth, left + width);
        const int32_t stripWidth = stripEnd - x;
        PaintStripTarget = {regionBits + ((x - left) >> zoom),
                            int16_t(x),
                            int16_t(top),
                            int16_t(stripWidth),
                            int16_t(height),
                            uint16_t(rowLength - (stripWidth >> zoom)),
                            zoom};
        if (PaintViewFlags & ViewFlagUnderground)
            ClearDrawTarget(PaintStripTarget, UndergroundBackgroundColour);
        PaintPoolEnd = PaintPoolSize;
        PaintDrawTarget = &PaintStripTarget;
        PaintSessionReset();
        PaintViewportTiles();
        PaintSort();
        PaintDraw();
        if (gloomFill != 0)
            FillRect(int16_t(x), int16_t(stripEnd - 1), int16_t(top), int16_t(top + height - 1), gloomFill,
                     PaintStripTarget);
        PaintDrawStrings();
        x = stripEnd;
    }
}

void ViewportRenderClipped(const ViewportRecord& viewport, const DrawTarget& target, int32_t left,
                           int32_t top, int32_t right, int32_t bottom) {
    if (viewport.width <= 0 || viewport.height <= 0) return;
    left = std::max({left, int32_t{viewport.screenX}, int32_t{target.x}});
    top = std::max({top, int32_t{viewport.screenY}, int32_t{target.y}});
    right = std::min({right, viewport.screenX + viewport.width, target.x + target.width});
    bottom = std::min({bottom, viewport.screenY + viewport.height, target.y + target.height});
    if (left >= right || top >= bottom) return;

    const uint8_t zoom = std::min<uint8_t>(viewport.zoom, ViewportZoomMax);
    const int32_t viewLeft = ((left - viewport.screenX) << zoom) + viewport.viewX;
    const int32_t viewRight = ((right - viewport.screenX) << zoom) + viewport.viewX;
    int32_t viewTop = ((top - viewport.screenY) << zoom) + viewport.viewY;
    const int32_t viewBottom = ((bottom - viewport.screenY) << zoom) + viewport.viewY;
    static uint64_t rendersMade;
    PaintRenderNumber = ++rendersMade;
    while (viewTop < viewBottom) {
        const int32_t partBottom = std::min(viewTop + PaintRegionMaxHeight, viewBottom);
        ViewportRenderRegion(viewport, target, viewLeft, viewTop, viewRight, partBottom);
        viewTop = partBottom;
    }
    PaintRenderNumber = 0;
}

void ViewportRender(const ViewportRecord& viewport, const DrawTarget& target) {
    ViewportRenderClipped(viewport, target, target.x, target.y, target.x + target.width,
                          target.y + target.height);
}

void EntitiesPaintAtTile(int32_t x, int32_t y) {
    const DrawTarget& target = *PaintDrawTarget;
    if (target.zoom >= 2 || x < 0 || y < 0 || x >= 0x1000 || y >= 0x1000) return;
    EntitiesAtForEach(int16_t(x), int16_t(y), [&](Entity& entity) {
        if (!(target.y + target.height > entity.screenTop && entity.screenBottom > target.y &&
              target.x + target.width > entity.screenLeft && entity.screenRight > target.x))
            return;
        if (entity.type >= std::size(EntityPaintTable)) return;
        PaintInteractionKind = PaintKindEntity;
        PaintInteractionObject = {nullptr, &entity};
        PaintTileOrigin = {entity.x, entity.y};
        const uint8_t direction = uint8_t((CurrentRotation * 8 + entity.direction) & 31);
        EntityPaintTable[entity.type](entity, direction, entity.z);
    });
}
