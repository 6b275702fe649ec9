#include "paint/tile_paint.h"

void PaintSmallScenery(MapElement&, uint8_t, int32_t) {}
