#pragma once
// The scenery tool on the map: places the scenery window's chosen item under the pointer.
#include "ui/window.h"

// The toolbar's scenery button: toggles the scenery tool; when it turns on, opens the scenery window.
void SceneryToolButtonClick(WindowRecord& toolbar, WidgetIndex widget);
void SceneryToolUpdate(WindowRecord& toolbar, WidgetIndex widget, ScreenPoint at);
void SceneryToolDown(WindowRecord& toolbar, WidgetIndex widget, ScreenPoint at);
void SceneryToolDrag(WindowRecord& toolbar, WidgetIndex widget, ScreenPoint at);
void SceneryToolUp(WindowRecord& toolbar, WidgetIndex widget, ScreenPoint at);
void SceneryToolAbort(WindowRecord& toolbar, WidgetIndex widget);
// Whether the toolbar's scenery tool is the active tool.
bool ToolbarWidget10IsActive();
