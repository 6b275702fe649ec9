#pragma once
// The land tool on the map: the top toolbar's land button owns it; its window chooses size and styles.
#include "core/land.h"
#include "gfx/interface_images.h"
#include "ui/window.h"

// The side of the square the land and water tools work on, in tiles; land size 0 smooths a
// single tile.
extern uint8_t ToolSize;
inline constexpr uint8_t LandToolSizeSmallest = 0;
inline constexpr uint8_t ToolSizeLargest = 5;
// Draws the tool's area size in the image widget, as the land and water windows show it.
void ToolSizeImageDraw(const WindowRecord& w, WidgetIndex image, const DrawTarget& target);
// The styles the land window has chosen for the tool to paint, or StyleKeep.
extern uint8_t LandToolSurfaceStyle;
extern uint8_t LandToolEdgeStyle;

// The toolbar's land button: cancels the land tool when it is active, else starts it with size 1
// and opens the land window.
void LandToolButtonClick(WindowRecord& toolbar, WidgetIndex widget);
void LandToolUpdate(WindowRecord& toolbar, WidgetIndex widget, ScreenPoint at);
void LandToolDown(WindowRecord& toolbar, WidgetIndex widget, ScreenPoint at);
void LandToolDrag(WindowRecord& toolbar, WidgetIndex widget, ScreenPoint at);
void LandToolUp(WindowRecord& toolbar, WidgetIndex widget, ScreenPoint at);
void LandToolAbort(WindowRecord& toolbar, WidgetIndex widget);
bool LandToolIsActive();

// Shared by the land, water and scenery tools.
// The toolbar button that owns a tool, as the last click on it said.
struct ToolbarToolOwner {
    WindowClass windowClass;
    uint16_t number;
    WidgetIndex widget;
};
// Whether the active tool is that button's.
bool ToolOwnedBy(const ToolbarToolOwner& owner);
// The square of `size` tiles (at least 1) around world point x, y, cut to the map's tiles.
MapArea ToolSquareAround(int32_t x, int32_t y, int size);
// Shows the area as the map selection in that style and redraws it.
void ToolSelectionShow(const MapArea& area, uint8_t type);
// Whether the map selection holds an area, and which.
bool ToolSelectionHeld(MapArea& area);
// One step of a vertical drag on the map: +1 up, -1 down, 0 none. A step is 16 pixels at zoom 0,
// halved at each zoom; the reference point follows each step taken.
int ToolDragStep(ScreenPoint at);
void ToolDragStart(ScreenPoint at);
