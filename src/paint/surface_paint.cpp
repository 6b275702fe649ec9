#include "paint/tile_paint.h"

void PaintSurface(MapElement&, uint8_t, int32_t) {}
