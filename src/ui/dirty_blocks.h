#pragma once
// Dirty blocks and redraw: what changes marks the screen blocks it touches, and once a frame the
// dirty blocks are repainted by the windows that own their pixels.
#include <cstdint>

inline constexpr int DirtyGridCapacity = 64 * 1024;
inline constexpr int DirtyBlockHeight = 8;

struct DirtyBlockGrid {
    int32_t columns; // rounded up, so a partial block at the right or bottom edge is covered
    int32_t rows;
    int32_t blockWidth; // 64, or 32 in the 800 x 600 mode
    int32_t columnShift;
    int32_t screenWidth; // the screen the geometry was made for
    int32_t screenHeight;
    uint8_t blocks[DirtyGridCapacity]; // 0 clean, 0xFF dirty
};
extern DirtyBlockGrid DirtyGrid;

// A rectangle handed to the display for presenting, corners inclusive.
struct PresentedRect {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
};
inline constexpr int PresentedLogSize = 256;
// The rectangles of the frame's redraw, for the headless host and tests; cleared by WindowsUpdate.
struct PresentedRectLog {
    int32_t count;
    PresentedRect rects[PresentedLogSize];
};
extern PresentedRectLog PresentedRects;

void ScreenInvalidateAll();
// Marks the blocks of a screen rectangle dirty; right and bottom excluded.
void ScreenRectInvalidate(int32_t left, int32_t top, int32_t right, int32_t bottom);
// Sets the block geometry for the screen size and marks everything dirty; nothing when unchanged.
void DirtyBlocksGeometryUpdate(int32_t screenWidth, int32_t screenHeight, int32_t blockWidth);
void DirtyBlocksRedraw();
// Repaints one rectangle at once (right and bottom excluded).
void ScreenRectRedraw(int32_t left, int32_t top, int32_t right, int32_t bottom);
