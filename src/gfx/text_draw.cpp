#include "gfx/text_draw.h"

void DrawTextIdCentred(const DrawTarget&, uint16_t, int32_t, int32_t, uint8_t) {}
int32_t MeasureTextWidth(const char*) {
    return 0;
}
