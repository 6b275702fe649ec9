#include "paint/tile_paint.h"

void PersonPaint(Entity&, uint8_t, int32_t) {}
