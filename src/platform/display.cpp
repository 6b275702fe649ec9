#include "platform/display.h"

uint8_t FullRedrawFlag;
