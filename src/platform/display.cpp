#include "platform/display.h"

uint8_t FullRedrawFlag;
uint8_t PaletteBuffer[256 * 4];

// The screen is kept as palette indices and converted when presented, so nothing is sent here yet.
void SetPaletteEntries(int, int) {}
