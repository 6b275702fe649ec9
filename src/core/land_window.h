#pragma once
// The land window: the land tool's area size and the surface and edge styles it paints.

#include "ui/window.h"

// Draws the tool's area size in the image widget, as the land and water windows show it.
void ToolSizeImageDraw(const WindowRecord& w, WidgetIndex image, const DrawTarget& target);

// Opens the land window, or brings the open one to the front.
void LandWindowOpen();
