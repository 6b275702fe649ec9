#pragma once
// What is drawn over a finished frame and taken away at the start of the next, so the windows
// underneath never redraw for it: the drag image and the rain.
#include <cstdint>

#include "gfx/sprite.h"
#include "platform/display.h" // ScreenRect

inline constexpr ImageId DragImageNone = 0xffffffff;
inline constexpr int SaveUnderCapacity = 8192;
// No new row of drops starts once this many pixels are saved.
inline constexpr int SaveUnderRowLimit = 7992;
inline constexpr int RainPatternSize = 32;

struct DragImageRecord {
    ImageId image; // DragImageNone: none
    int16_t x;
    int16_t y;
};
extern DragImageRecord DragImage;

// Each entry: screen offset << 8 | the pixel that was there.
extern uint32_t SaveUnderList[SaveUnderCapacity];
extern uint16_t SaveUnderCount;

struct RainPattern {
    uint8_t width;
    uint8_t height;
    struct Row {
        uint8_t column; // 0xff: no drop in this row
        uint8_t colour;
    } rows[RainPatternSize];
};
extern const RainPattern RainPatternTable;

using RainDrawer = void (*)(const ScreenRect& rect);
// By rain level 0..3.
extern const RainDrawer RainDrawTable[4];

void RainDrawLight(const ScreenRect& rect);
void RainDrawHeavy(const ScreenRect& rect);
void RainPatternDraw(const RainPattern& pattern, int32_t xPhase, int32_t yPhase, const ScreenRect& rect);

void DrawOverlay();
void RemoveOverlay();
