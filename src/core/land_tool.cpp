#include "core/land_tool.h"

void LandToolButtonClick(WindowRecord&, WidgetIndex) {}
void LandToolUpdate(WindowRecord&, WidgetIndex, ScreenPoint) {}
void LandToolDown(WindowRecord&, WidgetIndex, ScreenPoint) {}
void LandToolDrag(WindowRecord&, WidgetIndex, ScreenPoint) {}
void LandToolUp(WindowRecord&, WidgetIndex, ScreenPoint) {}
void LandToolAbort(WindowRecord&, WidgetIndex) {}
bool LandToolIsActive() { return false; }
