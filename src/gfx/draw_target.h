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

// Fill modes, in the same word as the colour (bits 0-7).
inline constexpr uint32_t FillCheckerboard = 0x01000000;
inline constexpr uint32_t FillTranslucent = 0x02000000; // colour & 0x7f is a remap index

void ClearDrawTarget(const DrawTarget& target, uint8_t colour);
// Fills left..right, top..bottom (inclusive, target coordinates) in a colour and fill mode.
void FillRect(int16_t left, int16_t right, int16_t top, int16_t bottom, uint32_t colour, const DrawTarget& target);
// A line of the pixels from (x1, y1) towards (x2, y2), the end point itself left out.
void DrawLine(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint8_t colour, const DrawTarget& target);
