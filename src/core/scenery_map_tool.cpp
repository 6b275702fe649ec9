#include "core/scenery_map_tool.h"

void SceneryToolButtonClick(WindowRecord&, WidgetIndex) {}
void SceneryToolUpdate(WindowRecord&, WidgetIndex, ScreenPoint) {}
void SceneryToolDown(WindowRecord&, WidgetIndex, ScreenPoint) {}
void SceneryToolDrag(WindowRecord&, WidgetIndex, ScreenPoint) {}
void SceneryToolUp(WindowRecord&, WidgetIndex, ScreenPoint) {}
void SceneryToolAbort(WindowRecord&, WidgetIndex) {}
bool ToolbarWidget10IsActive() { return false; }
