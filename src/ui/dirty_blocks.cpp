#include "ui/dirty_blocks.h"

void ScreenInvalidateAll() {}
