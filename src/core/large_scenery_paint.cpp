#include "paint/tile_paint.h"

void PaintLargeScenery(MapElement&, uint8_t, int32_t) {}
