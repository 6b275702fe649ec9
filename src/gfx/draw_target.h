#pragma once
// A rectangle of an 8-bit pixel buffer in the coordinates of what is drawn, at one of three zooms.
#include <cstdint>

struct DrawTarget {
    uint8_t* bits; // the pixel at (x, y)
    int16_t x;
    int16_t y;
    int16_t width;  // unzoomed units
    int16_t height; // unzoomed units
    uint16_t rowSkip;
    uint16_t zoom; // 0 full size, 1 half, 2 quarter
};

void ClearDrawTarget(const DrawTarget& target, uint8_t colour);
