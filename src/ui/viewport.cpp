#include "ui/viewport.h"

void EntityInvalidate(const Entity&) {}
void EntityInvalidateZoom0(const Entity&) {}
void MapPositionInvalidate(int32_t, int32_t) {}
void MapPositionRangeInvalidate(int32_t, int32_t, int32_t, int32_t) {}
void MapPositionRangeInvalidateZoom0(int32_t, int32_t, int32_t, int32_t) {}
void MapPositionRangeInvalidateZoom01(int32_t, int32_t, int32_t, int32_t) {}
