/*
 * Turns mouse events on the map into water raise and lower commands. Hovering selects a square of
 * ToolSize tiles, pressing freezes that selection, and dragging sends one command for each nonzero
 * drag step. The tool's cursor doubles as the drag state shared by the handlers. Starting the tool
 * acquires the see-through water view and the gridlines, and aborting it releases both.
 */
#include "core/water_tool.h"

#include "core/land_tool.h"
#include "core/water.h"
#include "core/water_window.h"
#include "paint/screen_pick.h"
#include "ui/gridlines.h"
#include "ui/input.h"
#include "ui/map_selection.h"
#include "ui/window_manager.h"

namespace {

constexpr uint16_t TextCantRaiseWater = 1058; // "Can't raise water level here..."
constexpr uint16_t TextCantLowerWater = 1059; // "Can't lower water level here..."

ToolbarToolOwner WaterToolOwner = {WindowClassTopToolbar, 0, 9};

} // namespace

void WaterToolButtonClick(WindowRecord& toolbar, WidgetIndex widget) {
    // Stored before the test below, which compares the active tool with this owner.
    WaterToolOwner = {toolbar.windowClass, toolbar.number, widget};
    if (WaterToolIsActive()) {
        ToolCancel();
        return;
    }
    ViewFlagBit7Acquire();
    GridlinesShowAcquire();
    ToolSet(toolbar, widget, CursorWater);
    InputFlags |= InputFlagBuildingTool;
    ToolSize = 1;
    WaterToolWindowOpen();
}

void WaterToolUpdate(WindowRecord&, WidgetIndex, ScreenPoint at) {
    MapSelectionInvalidate();
    // The selection stays fixed during a drag, so the commands keep acting on the area first
    // pressed.
    if (ToolState.cursor == CursorToolDragging) return;
    MapSelectionFlags &= ~MapSelectionFlagRectangle;
    const TilePart tile = ScreenToMapSurfaceOrWater(at.x, at.y);
    // The old selection is already cleared, so pointing off the map leaves none.
    if (tile.x == PickNone) return;
    ToolSelectionShow(ToolSquareAround(tile.x + TileSize / 2, tile.y + TileSize / 2, ToolSize),
                      MapSelectionTypeWater);
}

void WaterToolDown(WindowRecord&, WidgetIndex, ScreenPoint at) {
    MapArea area;
    if (!ToolSelectionHeld(area)) return;
    ToolState.cursor = CursorToolDragging;
    ToolDragStart(at);
}

void WaterToolDrag(WindowRecord&, WidgetIndex, ScreenPoint at) {
    MapArea area;
    if (ToolState.cursor != CursorToolDragging || !ToolSelectionHeld(area)) return;
    const int step = ToolDragStep(at);
    if (step > 0) WaterRaiseSend(area, TextCantRaiseWater);
    if (step < 0) WaterLowerSend(area, TextCantLowerWater);
}

void WaterToolUp(WindowRecord&, WidgetIndex, ScreenPoint) {
    MapSelectionInvalidate();
    MapSelectionFlags &= ~MapSelectionFlagRectangle;
    ToolState.cursor = CursorWater;
}

// Must release exactly what WaterToolButtonClick acquired, because both are shared counts.
void WaterToolAbort(WindowRecord&, WidgetIndex) {
    ViewFlagBit7Release();
    GridlinesShowRelease();
}

bool WaterToolIsActive() {
    return ToolOwnedBy(WaterToolOwner);
}
