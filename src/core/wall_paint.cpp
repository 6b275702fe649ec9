#include "paint/tile_paint.h"

void PaintWall(MapElement&, uint8_t, int32_t) {}
