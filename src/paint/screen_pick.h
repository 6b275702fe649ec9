#pragma once
// What lies under a point of the screen, found by painting the one pixel under it with a hit test
// in place of drawing; and the conversions of screen points into map points, tiles, quarters and
// edges that the tools build on. Also the view commands that turn and zoom a viewport.
#include <cstdint>

#include "paint/paint_run.h"
#include "paint/viewport_record.h"

// x of a conversion that found nothing.
inline constexpr int32_t PickNone = 0x8000;

// Ignore-mask bit of interaction kind k (1..10).
constexpr uint16_t PickIgnoreKind(uint8_t kind) {
    return uint16_t(1u << (kind - 1));
}
// A mask that lets through only the kinds given.
constexpr uint16_t PickOnly(uint16_t kindsAllowed) {
    return uint16_t(~kindsAllowed);
}

extern uint8_t PickKind; // 0 none
extern uint8_t PickKindByte;
extern PaintPoint16 PickTile;
extern PaintObject PickObject;
extern uint16_t PickIgnoreMask;
// The view point of the last pick, aligned to its zoom.
extern ViewPoint PickViewPoint;

struct PickResult {
    uint8_t kind; // 0 none
    int16_t x;    // tile corner, world units
    int16_t y;
    PaintObject object;
    ViewportRecord* viewport;
};

struct MapPoint {
    int32_t x; // PickNone: no result
    int32_t y;
    int32_t z;
    ViewportRecord* viewport;
};

struct TilePart {
    int32_t x; // tile corner, or PickNone
    int32_t y;
    uint8_t part; // quarter 0..3 (4 the centre), or edge 0..3
    MapElement* element;
};

PickResult ScreenPick(int32_t x, int32_t y, uint16_t ignoreMask);
// Hit-tests the sorted entries into the pick variables: the front-most hit of a kind not ignored.
void PaintHitDraw();

MapPoint ScreenToMapTerrain(int32_t x, int32_t y);
// The map point of a view point on the land, found without a pick.
MapPoint ViewToMap(uint8_t rotation, int32_t viewX, int32_t viewY);
MapPoint ScreenToMapAtHeight(int32_t x, int32_t y, int32_t height);
TilePart ScreenToTileQuarterOrCentre(int32_t x, int32_t y);
TilePart ScreenToTileQuarter(int32_t x, int32_t y);
TilePart ScreenToTileEdge(int32_t x, int32_t y);
TilePart ScreenToTileEdgeOnSurfaceOrPath(int32_t x, int32_t y);
TilePart ScreenToPathEdge(int32_t x, int32_t y);
TilePart ScreenToMapSurfaceOrWater(int32_t x, int32_t y);

// Quarter 0..3 of a world point within its tile.
uint8_t TileQuarterOf(int32_t x, int32_t y);
// Edge 0..3 of a world point within its tile, by the tile's diagonals.
uint8_t TileEdgeOf(int32_t x, int32_t y);

// Turn the map a quarter turn on screen, keeping the map point at the viewport's centre there.
void ViewRotateNext(ViewportRecord& viewport);
void ViewRotatePrevious(ViewportRecord& viewport);
// Zoom by one step about the viewport's centre; nothing at the limit.
void ViewportZoomIn(ViewportRecord& viewport);
void ViewportZoomOut(ViewportRecord& viewport);
