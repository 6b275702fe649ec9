#include "paint/tile_paint.h"

void MiscEntityPaint(Entity&, uint8_t, int32_t) {}
void LitterPaint(Entity&, uint8_t, int32_t) {}
