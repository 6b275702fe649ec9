#include "paint/tile_paint.h"

void PaintTrackElement(MapElement&, uint8_t, int32_t) {}
