#include "ui/dirty_blocks.h"

void ScreenInvalidateAll() {}
void ScreenRectInvalidate(int32_t, int32_t, int32_t, int32_t) {}
