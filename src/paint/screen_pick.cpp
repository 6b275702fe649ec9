/*
 * Finds what lies under a screen point by painting the map into a one-pixel target and hit-testing
 * sprites there instead of drawing them. ScreenPick leaves its findings in the shared pick
 * variables and returns a copy of most of them. The conversions choose which kinds may be hit,
 * refine the picked tile to a map point along the view ray, and reduce that to a quarter or an
 * edge. That refinement reads the view point of the latest pick, so no other pick may come in
 * between. The rotation commands use the same conversions to hold a viewport's centre.
 */
#include "paint/screen_pick.h"

#include <algorithm>
#include <cstdlib>

#include "core/entity.h"
#include "core/footpath.h"
#include "core/map.h"
#include "paint/land_height.h"
#include "paint/viewport_render.h"

// Zeroed at the start of a pick, even one outside every viewport. The tile, object and byte keep
// an earlier hit's values, so they count only while this is not 0.
uint8_t PickKind;
uint8_t PickKindByte;
PaintPoint16 PickTile;
PaintObject PickObject;
uint16_t PickIgnoreMask;
ViewPoint PickViewPoint;

void PaintHitDraw() {
    const DrawTarget& target = *PaintDrawTarget;
    PaintSortedForEach([&](const PaintEntry& entry, ImageId image, int32_t x, int32_t y, bool) {
        SpriteHitTest(image, x, y, target);
        const uint8_t kind = entry.interactionKind;
        // A later hit overwrites an earlier one, so the sprite drawn last wins. The range is
        // tested before the mask because PickIgnoreKind shifts by kind - 1, which would be
        // negative for kind 0.
        if (SpriteHitFlag && kind >= PaintKindSurface && kind <= PaintKindLargeScenery &&
            !(PickIgnoreMask & PickIgnoreKind(kind))) {
            PickKind = kind;
            PickKindByte = entry.interactionByte;
            PickTile = {entry.tileX, entry.tileY};
            PickObject = entry.object;
        }
    });
}

PickResult ScreenPick(int32_t x, int32_t y, uint16_t ignoreMask) {
    PickIgnoreMask = ignoreMask;
    PickKind = 0;
    ViewportRecord* viewport = ViewportFindAt(x, y);
    // A null viewport tells the caller the point was in no viewport; a miss inside one still
    // returns that viewport, with kind 0.
    if (viewport == nullptr) return {0, 0, 0, {}, nullptr};

    const uint8_t zoom = std::min<uint8_t>(viewport->zoom, ViewportZoomMax);
    // Clears the low zoom bits: at zoom 2, 5 pixels into a viewport with viewX 3 gives 20 + 3 =
    // 23, aligned to 20.
    const int32_t mask = ~((1 << zoom) - 1);
    PickViewPoint = {(((x - viewport->screenX) << zoom) + viewport->viewX) & mask,
                     (((y - viewport->screenY) << zoom) + viewport->viewY) & mask};
    // The painters see what this viewport shows, not what the viewport rendered last showed.
    PaintViewFlags = viewport->viewFlags;
    uint8_t pixel = 0;
    PaintStripTarget = {&pixel, int16_t(PickViewPoint.x), int16_t(PickViewPoint.y), 1, 1, 0, zoom};
    // The pool and session are reset before the painters add entries, and the entries are sorted
    // before the hit test, which relies on back-to-front order.
    PaintPoolEnd = PaintPoolSize;
    PaintDrawTarget = &PaintStripTarget;
    PaintSessionReset();
    PaintViewportTiles();
    PaintSort();
    PaintHitDraw();
    if (PickKind == 0) return {0, 0, 0, {}, viewport};
    return {PickKind, PickTile.x, PickTile.y, PickObject, viewport};
}

namespace {

// Inverts the view projection for a known height. In rotation 0, view (64, 100) at z 16 gives map
// (84, 148), and back again 148 - 84 = 64 and (84 + 148) / 2 - 16 = 100. The other rotations turn
// that point about the map origin.
ViewPoint ViewToMapAtHeight(uint8_t rotation, int32_t viewX, int32_t viewY, int32_t z) {
    const int32_t half = viewX >> 1;
    switch (rotation & 3) {
    case 0:
        return {viewY + z - half, viewY + z + half};
    case 1:
        return {-half - viewY - z, viewY + z - half};
    case 2:
        return {half - viewY - z, -half - viewY - z};
    default:
        return {half + viewY + z, half - viewY - z};
    }
}

MapPoint NoPoint() {
    return {PickNone, 0, 0, nullptr};
}

// Follows the view ray down onto the picked tile: four inversions at the height found by the last
// (the land under it, or a fixed height), each clamped into the tile, then a fifth for the result.
MapPoint RefineWithinTile(const PickResult& pick, bool fixedHeight, int32_t z) {
    const int32_t minX = pick.x, minY = pick.y, maxX = pick.x + 31, maxY = pick.y + 31;
    // The land at the tile's middle is the first guess; a fixed height needs none.
    if (!fixedHeight) z = LandHeightAt(minX + 16, minY + 16).z;
    ViewPoint point{};
    for (int i = 0; i < 5; i++) {
        point = ViewToMapAtHeight(CurrentRotation, PickViewPoint.x, PickViewPoint.y, z);
        point.x = std::clamp(point.x, minX, maxX);
        point.y = std::clamp(point.y, minY, maxY);
        // The fifth pass leaves z alone, so the z returned is the height the final point was
        // computed with.
        if (i < 4 && !fixedHeight) z = LandHeightAt(point.x, point.y).z;
    }
    return {point.x, point.y, z, pick.viewport};
}

TilePart TileEdgePart(const MapPoint& point, MapElement* element) {
    if (point.x == PickNone) return {PickNone, 0, 0, nullptr};
    return {point.x & ~31, point.y & ~31, TileEdgeOf(point.x, point.y), element};
}

} // namespace

MapPoint ScreenToMapTerrain(int32_t x, int32_t y) {
    const PickResult pick = ScreenPick(x, y, PickOnly(PickIgnoreKind(PaintKindSurface)));
    if (pick.kind == 0) return NoPoint();
    return RefineWithinTile(pick, false, 0);
}

// Starts from height 0 and repeats inversion and land lookup five times. Nothing is clamped to a
// tile or the map, so the point can lie outside it.
MapPoint ViewToMap(uint8_t rotation, int32_t viewX, int32_t viewY) {
    ViewPoint point = ViewToMapAtHeight(rotation, viewX, viewY, 0);
    int32_t z = 0;
    for (int i = 0; i < 5; i++) {
        z = LandHeightAt(point.x, point.y).z;
        point = ViewToMapAtHeight(rotation, viewX, viewY, z);
    }
    return {point.x, point.y, LandHeightAt(point.x, point.y).z, nullptr};
}

// One inversion suffices because the height is given. The view point is not aligned to the zoom,
// and a point off the map counts as no result.
MapPoint ScreenToMapAtHeight(int32_t x, int32_t y, int32_t height) {
    ViewportRecord* viewport = ViewportFindAt(x, y);
    if (viewport == nullptr) return NoPoint();
    const uint8_t zoom = std::min<uint8_t>(viewport->zoom, ViewportZoomMax);
    const int32_t viewX = ((x - viewport->screenX) << zoom) + viewport->viewX;
    const int32_t viewY = ((y - viewport->screenY) << zoom) + viewport->viewY;
    const ViewPoint point = ViewToMapAtHeight(CurrentRotation, viewX, viewY, height);
    if (!WorldInMap(point.x, point.y)) return NoPoint();
    return {point.x, point.y, height, viewport};
}

// World (40, 20) has fx 8 and fy 20, so quarter 3. An fx of exactly 16 belongs to the low side, an
// fy of 16 to the high side.
uint8_t TileQuarterOf(int32_t x, int32_t y) {
    const int32_t fx = x & 31, fy = y & 31;
    if (fx > 16) return fy >= 16 ? 0 : 1;
    return fy < 16 ? 2 : 3;
}

// Edge 0 is the low x side, 1 high y, 2 high x and 3 low y. For (20, 5), fx >= fy and the sum 25
// is below 32, so edge 3.
uint8_t TileEdgeOf(int32_t x, int32_t y) {
    const int32_t fx = x & 31, fy = y & 31;
    if (fx >= fy) return fx + fy < 32 ? 3 : 2;
    return fx + fy < 32 ? 0 : 1;
}

TilePart ScreenToTileQuarterOrCentre(int32_t x, int32_t y) {
    const MapPoint point = ScreenToMapTerrain(x, y);
    if (point.x == PickNone) return {PickNone, 0, 0, nullptr};
    const int32_t tileX = point.x & ~31, tileY = point.y & ~31;
    // The centre is the square with both offsets from 9 to 23 within the tile; it takes precedence
    // over the quarters.
    const bool centre = std::abs(tileX + 16 - point.x) <= 7 && std::abs(tileY + 16 - point.y) <= 7;
    return {tileX, tileY, centre ? uint8_t(4) : TileQuarterOf(point.x, point.y), nullptr};
}

TilePart ScreenToTileQuarter(int32_t x, int32_t y) {
    const MapPoint point = ScreenToMapTerrain(x, y);
    if (point.x == PickNone) return {PickNone, 0, 0, nullptr};
    return {point.x & ~31, point.y & ~31, TileQuarterOf(point.x, point.y), nullptr};
}

TilePart ScreenToTileEdge(int32_t x, int32_t y) {
    return TileEdgePart(ScreenToMapTerrain(x, y), nullptr);
}

TilePart ScreenToTileEdgeOnSurfaceOrPath(int32_t x, int32_t y) {
    const PickResult pick =
        ScreenPick(x, y, PickOnly(PickIgnoreKind(PaintKindSurface) | PickIgnoreKind(PaintKindFootpath)));
    if (pick.kind == 0) return {PickNone, 0, 0, nullptr};
    MapElement* element = pick.object.element;
    if (pick.kind == PaintKindFootpath && element != nullptr) {
        // A path is treated as a level plane, raised by 8 when sloped, so the land height beneath
        // a raised path does not shift the point.
        const int32_t z =
            element->baseHeight * HeightUnitWorldZ + ((element->PathSlope() & FootpathSloped) ? 8 : 0);
        return TileEdgePart(RefineWithinTile(pick, true, z), element);
    }
    return TileEdgePart(RefineWithinTile(pick, false, 0), element);
}

// An entrance answers with the side its path connects to, whichever part of it was hit. Anything
// else is picked again without the ride kind, so the surface or path behind a ride can be found.
TilePart ScreenToPathEdge(int32_t x, int32_t y) {
    const PickResult pick =
        ScreenPick(x, y,
                   PickOnly(PickIgnoreKind(PaintKindSurface) | PickIgnoreKind(PaintKindRide) |
                            PickIgnoreKind(PaintKindFootpath)));
    MapElement* element = pick.object.element;
    if (pick.kind == PaintKindRide && element != nullptr && element->Type() == MapElementTypeEntrance) {
        const uint8_t kind = element->EntranceKindOf();
        const uint8_t part = element->ParkEntrancePart();
        const uint8_t connections =
            kind < std::size(EntranceConnectionTable) ? EntranceConnectionTable[kind][part] & 0x0f : 0;
        if (connections != 0) {
            // The lowest connection bit is turned by the element's direction: bit 2 with direction
            // 3 gives 5 & 3 = edge 1. The loop ends because connections is not 0.
            uint8_t bit = 0;
            while (!(connections & (1 << bit)))
                bit++;
            return {pick.x, pick.y, uint8_t((bit + element->Direction()) & 3), element};
        }
    }
    return ScreenToTileEdgeOnSurfaceOrPath(x, y);
}

TilePart ScreenToMapSurfaceOrWater(int32_t x, int32_t y) {
    const PickResult pick =
        ScreenPick(x, y, PickOnly(PickIgnoreKind(PaintKindSurface) | PickIgnoreKind(PaintKindWater)));
    if (pick.kind == 0) return {PickNone, 0, 0, nullptr};
    MapElement* element = pick.object.element;
    if (pick.kind == PaintKindWater && element != nullptr)
        return TileEdgePart(RefineWithinTile(pick, true, element->SurfaceWaterLevel() * 16), element);
    return TileEdgePart(RefineWithinTile(pick, false, 0), element);
}

namespace {

void ViewRotate(ViewportRecord& viewport, int step) {
    const int32_t centreX = viewport.screenX + viewport.width / 2;
    const int32_t centreY = viewport.screenY + viewport.height / 2;
    MapPoint point = ScreenToMapTerrain(centreX, centreY);
    // Another viewport may lie over this one's centre, or nothing may be hit there. The centre is
    // then worked out from the view rectangle instead.
    if (point.x == PickNone || point.viewport != &viewport) {
        point = ViewToMap(CurrentRotation, viewport.viewX + viewport.viewWidth / 2,
                          viewport.viewY + viewport.viewHeight / 2);
    } else {
        // The refined z can belong to the point before the last inversion, so the land is read
        // again at the final point.
        point.z = LandHeightAt(point.x, point.y).z;
    }
    // The centre point must be found before this changes, since its conversion uses the old
    // rotation. The mask wraps both ways: 0 - 1 becomes 3.
    CurrentRotation = uint8_t((CurrentRotation + step) & 3);
    const ViewPoint origin = ViewportCentreOnMap(viewport, point.x, point.y, point.z);
    viewport.viewX = int16_t(origin.x);
    viewport.viewY = int16_t(origin.y);
    EntitiesScreenBoundsRefresh();
}

} // namespace

void ViewRotateNext(ViewportRecord& viewport) {
    ViewRotate(viewport, 1);
}

void ViewRotatePrevious(ViewportRecord& viewport) {
    ViewRotate(viewport, -1);
}

void ViewportZoomIn(ViewportRecord& viewport) {
    if (viewport.zoom == 0) return;
    viewport.zoom--;
    viewport.viewWidth = int16_t(viewport.viewWidth / 2);
    viewport.viewHeight = int16_t(viewport.viewHeight / 2);
    // The width is already halved, so this moves by a quarter of the old one: 0..640 becomes
    // 160..480, still centred on 320.
    viewport.viewX = int16_t(viewport.viewX + viewport.viewWidth / 2);
    viewport.viewY = int16_t(viewport.viewY + viewport.viewHeight / 2);
}

void ViewportZoomOut(ViewportRecord& viewport) {
    if (viewport.zoom >= ViewportZoomMax) return;
    viewport.zoom++;
    // Moves by half the old width, so it must come before the doubling: 160..480 becomes 0..640.
    viewport.viewX = int16_t(viewport.viewX - viewport.viewWidth / 2);
    viewport.viewY = int16_t(viewport.viewY - viewport.viewHeight / 2);
    viewport.viewWidth = int16_t(viewport.viewWidth * 2);
    viewport.viewHeight = int16_t(viewport.viewHeight * 2);
}
