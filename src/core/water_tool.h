#pragma once
// The water tool on the map: the top toolbar's water button owns it; its window chooses its size.
#include "ui/window.h"

inline constexpr uint8_t WaterToolSizeSmallest = 1;

// The toolbar's water button: cancels the water tool when it is active, else starts it
// and opens the water window.
void WaterToolButtonClick(WindowRecord& toolbar, WidgetIndex widget);
void WaterToolUpdate(WindowRecord& toolbar, WidgetIndex widget, ScreenPoint at);
void WaterToolDown(WindowRecord& toolbar, WidgetIndex widget, ScreenPoint at);
void WaterToolDrag(WindowRecord& toolbar, WidgetIndex widget, ScreenPoint at);
void WaterToolUp(WindowRecord& toolbar, WidgetIndex widget, ScreenPoint at);
void WaterToolAbort(WindowRecord& toolbar, WidgetIndex widget);
bool WaterToolIsActive();
