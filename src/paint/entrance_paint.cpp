#include "paint/tile_paint.h"

void PaintEntranceElement(MapElement&, uint8_t, int32_t) {}
