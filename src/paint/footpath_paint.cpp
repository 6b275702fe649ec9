#include "paint/tile_paint.h"

void PaintPath(MapElement&, uint8_t, int32_t) {}
