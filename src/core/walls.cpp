#include "core/walls.h"

void WallsRemoveInHeightRange(int32_t, int32_t, int32_t) {}
