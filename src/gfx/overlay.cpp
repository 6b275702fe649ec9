#include "gfx/overlay.h"

void DrawOverlay() {}
void RemoveOverlay() {}
