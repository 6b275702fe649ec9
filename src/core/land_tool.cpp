/*
 * Turns mouse input on the map into land commands, and holds the selection, drag and ownership
 * helpers that tools share. Hovering stores the area under the pointer as the map selection, a
 * press paints the chosen styles on it, and each drag step then raises or lowers that same area
 * until release. The area is kept nowhere else, so press and drag do nothing without a selection.
 * ToolState.cursor marks the phase: while it is CursorToolDragging, hovering leaves the selection
 * alone.
 */
#include "core/land_tool.h"

#include <algorithm>

#include "core/land_window.h"
#include "core/water.h"
#include "paint/screen_pick.h"
#include "ui/gridlines.h"
#include "ui/input.h"
#include "ui/map_selection.h"
#include "ui/window_manager.h"

uint8_t ToolSize = 1;
uint8_t LandToolSurfaceStyle = StyleKeep;
uint8_t LandToolEdgeStyle = StyleKeep;

namespace {

constexpr uint16_t TextCantRaiseLand = 1055;      // "Can't raise land here..."
constexpr uint16_t TextCantLowerLand = 1056;      // "Can't lower land here..."
constexpr uint16_t TextCantChangeLandType = 1057; // "Can't change land type..."
constexpr int32_t DragStepAtZoom0 = 16;
constexpr int32_t LastTileCorner = (MapSize - 1) * TileSize;

ToolbarToolOwner LandToolOwner = {WindowClassTopToolbar, 0, 8};

// Screen y from which the next drag step is measured.
int32_t DragReferenceY;

// Where the land commands show their cost and play their sound.
void SelectionCentre(const MapArea& area, int32_t& x, int32_t& y) {
    // The average of two tile corners is itself corner-based, so half a tile is added to reach the
    // middle. With 32-unit tiles, corners 64 and 96 give 96, the edge the two tiles share.
    x = (area.x1 + area.x2) / 2 + TileSize / 2;
    y = (area.y1 + area.y2) / 2 + TileSize / 2;
}

} // namespace

MapArea ToolSquareAround(int32_t x, int32_t y, int size) {
    const int s = std::max(size, 1);
    // Steps back half a tile for each tile beyond the first, then rounds down to a corner. With
    // 32-unit tiles, size 3 at x 80 gives 48, then 32, and the square covers corners 32, 64 and
    // 96.
    const int32_t x1 = (x - (16 * s - 16)) & ~(TileSize - 1);
    const int32_t y1 = (y - (16 * s - 16)) & ~(TileSize - 1);
    // Each corner is clamped separately, so at the map's edge the square shrinks instead of moving
    // inwards: size 3 at x 16 runs from -32 to 32 and is cut to 0 to 32.
    return {std::clamp(x1, 0, LastTileCorner), std::clamp(y1, 0, LastTileCorner),
            std::clamp(x1 + TileSize * (s - 1), 0, LastTileCorner),
            std::clamp(y1 + TileSize * (s - 1), 0, LastTileCorner)};
}

void ToolSelectionShow(const MapArea& area, uint8_t type) {
    MapSelectionRect = {int16_t(area.x1), int16_t(area.y1), int16_t(area.x2), int16_t(area.y2)};
    MapSelectionType = type;
    MapSelectionFlags |= MapSelectionFlagRectangle;
    MapSelectionInvalidate();
}

bool ToolSelectionHeld(MapArea& area) {
    if (!(MapSelectionFlags & MapSelectionFlagRectangle)) return false;
    area = {MapSelectionRect.x1, MapSelectionRect.y1, MapSelectionRect.x2, MapSelectionRect.y2};
    return true;
}

bool ToolOwnedBy(const ToolbarToolOwner& owner) {
    return (InputFlags & InputFlagToolActive) && ToolState.windowClass == owner.windowClass &&
           ToolState.number == owner.number && ToolState.widget == owner.widget;
}

void ToolDragStart(ScreenPoint at) {
    DragReferenceY = at.y;
}

int ToolDragStep(ScreenPoint at) {
    // Off the map view no step is taken and the reference stays, so the distance counts once the
    // pointer is back.
    WindowRecord* w = WindowFindAt(at.x, at.y);
    if (w == nullptr || w->viewport == nullptr) return 0;
    const WidgetIndex widget = WidgetAtPoint(*w, at.x, at.y);
    if (widget == WidgetNone || w->widgets[widget].type != WidgetType::Viewport) return 0;
    const int32_t step = DragStepAtZoom0 >> std::min<uint8_t>(w->viewport->zoom, ViewportZoomMax);
    if (at.y <= DragReferenceY - step) {
        // Moves by one step and not to the pointer, so a fast drag is worked off over several
        // calls. From reference 200 with the pointer at 160 and zoom 0, two calls return 1 and the
        // third returns 0, with 8 pixels left over.
        DragReferenceY -= step;
        return 1;
    }
    if (at.y >= DragReferenceY + step) {
        DragReferenceY += step;
        return -1;
    }
    return 0;
}

void LandToolButtonClick(WindowRecord& toolbar, WidgetIndex widget) {
    // Recorded before the test below, so that the test asks about the button just clicked.
    LandToolOwner = {toolbar.windowClass, toolbar.number, widget};
    if (LandToolIsActive()) {
        ToolCancel();
        return;
    }
    // These two acquires are paired with the releases in LandToolAbort; a change to one side needs
    // the same change on the other.
    ViewFlagBit7Acquire();
    GridlinesShowAcquire();
    ToolSet(toolbar, widget, CursorLand);
    InputFlags |= InputFlagBuildingTool;
    ToolSize = 1;
    LandWindowOpen();
}

void LandToolUpdate(WindowRecord&, WidgetIndex, ScreenPoint at) {
    MapSelectionInvalidate();
    if (ToolState.cursor == CursorToolDragging) return;
    // Cleared before picking, so a pointer off the map leaves no area for LandToolDown to act on.
    MapSelectionFlags &= ~MapSelectionFlagRectangle;
    if (ToolSize == 1) {
        const TilePart tile = ScreenToTileQuarterOrCentre(at.x, at.y);
        if (tile.x == PickNone) return;
        // At size 1 the picked part of the tile becomes the selection type, which LandToolDrag
        // passes on to the raise and lower commands.
        ToolSelectionShow(ToolSquareAround(tile.x + 16, tile.y + 16, 1), tile.part);
        return;
    }
    const MapPoint point = ScreenToMapTerrain(at.x, at.y);
    if (point.x == PickNone) return;
    ToolSelectionShow(ToolSquareAround(point.x, point.y, ToolSize), MapSelectionTypeFull);
}

void LandToolDown(WindowRecord&, WidgetIndex, ScreenPoint at) {
    MapArea area;
    if (!ToolSelectionHeld(area)) return;
    // Styles are painted once, at the press; the drag that follows changes only heights.
    SetSurfaceStyleSend(area, LandToolSurfaceStyle, LandToolEdgeStyle, TextCantChangeLandType);
    ToolState.cursor = CursorToolDragging;
    ToolDragStart(at);
}

void LandToolDrag(WindowRecord&, WidgetIndex, ScreenPoint at) {
    MapArea area;
    if (ToolState.cursor != CursorToolDragging || !ToolSelectionHeld(area)) return;
    const int step = ToolDragStep(at);
    if (step == 0) return;
    int32_t x, y;
    SelectionCentre(area, x, y);
    // Size 0 has one smoothing command that takes the direction as a signed step; other sizes use
    // separate raise and lower commands.
    if (ToolSize == 0) {
        LandSmoothRaiseLowerSend(x, y, area, step, step > 0 ? TextCantRaiseLand : TextCantLowerLand);
    } else if (step > 0) {
        LandRaiseSend(x, y, area, MapSelectionType, TextCantRaiseLand);
    } else {
        LandLowerSend(x, y, area, MapSelectionType, TextCantLowerLand);
    }
}

void LandToolUp(WindowRecord&, WidgetIndex, ScreenPoint) {
    MapSelectionInvalidate();
    MapSelectionFlags &= ~MapSelectionFlagRectangle;
    // Leaving the dragging cursor lets LandToolUpdate pick areas again.
    ToolState.cursor = CursorLand;
}

void LandToolAbort(WindowRecord&, WidgetIndex) {
    ViewFlagBit7Release();
    GridlinesShowRelease();
}

bool LandToolIsActive() {
    return ToolOwnedBy(LandToolOwner);
}
