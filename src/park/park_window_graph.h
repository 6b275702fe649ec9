#pragma once
// The line graphs of the park and finances windows: a history, newest first in the record, drawn
// oldest at the left and newest at the right, scaled so its top value reaches the top of the box.
#include <cstdint>

#include "gfx/draw_target.h"

struct HistoryGraphBox {
    int32_t left, top, right, bottom; // screen pixels, inclusive
};

// Byte histories (0xFF: no value yet).
void HistoryGraphDrawBytes(const HistoryGraphBox& box, const uint8_t* newestFirst, int count,
                           const DrawTarget& target);
// Money histories (HistoryNoValue: none yet); a zero line is drawn when the values go below 0.
void HistoryGraphDrawMoney(const HistoryGraphBox& box, const int32_t* newestFirst, int count,
                           const DrawTarget& target);
