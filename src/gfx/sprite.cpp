#include "gfx/sprite.h"

void DrawSprite(uint32_t, int32_t, int32_t, const DrawTarget&) {}
