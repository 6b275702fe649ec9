#include "park/news.h"

void NewsReset() {}
void NewsStep() {}
void NewsAdd(uint8_t, uint16_t, uint32_t) {}
