#pragma once
// The land tool on the map: the top toolbar's land button owns it; its window chooses size and styles.
#include "ui/window.h"

// The toolbar's land button: cancels the land tool when it is active, else starts it with size 1
// and opens the land window.
void LandToolButtonClick(WindowRecord& toolbar, WidgetIndex widget);
void LandToolUpdate(WindowRecord& toolbar, WidgetIndex widget, ScreenPoint at);
void LandToolDown(WindowRecord& toolbar, WidgetIndex widget, ScreenPoint at);
void LandToolDrag(WindowRecord& toolbar, WidgetIndex widget, ScreenPoint at);
void LandToolUp(WindowRecord& toolbar, WidgetIndex widget, ScreenPoint at);
void LandToolAbort(WindowRecord& toolbar, WidgetIndex widget);
bool LandToolIsActive();
