#include "core/water_tool.h"

void WaterToolButtonClick(WindowRecord&, WidgetIndex) {}
void WaterToolUpdate(WindowRecord&, WidgetIndex, ScreenPoint) {}
void WaterToolDown(WindowRecord&, WidgetIndex, ScreenPoint) {}
void WaterToolDrag(WindowRecord&, WidgetIndex, ScreenPoint) {}
void WaterToolUp(WindowRecord&, WidgetIndex, ScreenPoint) {}
void WaterToolAbort(WindowRecord&, WidgetIndex) {}
bool WaterToolIsActive() { return false; }
