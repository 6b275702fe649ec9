#include "paint/tile_paint.h"

void VehiclePaint(Entity&, uint8_t, int32_t) {}
