#include "paint/paint_run.h"

uint8_t CurrentRotation;
