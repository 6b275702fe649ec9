#pragma once
// The overlay drawn over a finished frame (rain, the drag image).

void DrawOverlay();
void RemoveOverlay();
