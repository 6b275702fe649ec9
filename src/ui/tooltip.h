#pragma once
// Tooltips and dropdown lists: two small stick-to-front windows of the window manager.
#include <cstdint>

#include "gfx/text_format.h"
#include "ui/window.h"

struct TooltipStateRecord {
    WindowClass windowClass; // 0xFF: none tracked
    uint16_t number;
    WidgetIndex widget;
    int32_t lastX;
    int32_t lastY;
    uint16_t hoverTime;    // ms
    uint16_t sinceVisible; // ms; 0xFFFF after start-up
};
extern TooltipStateRecord TooltipState;

inline constexpr int DropdownItemCapacity = 40;
// A row that shows the text id in its arguments; checked, the next text shows it with a mark.
inline constexpr uint16_t DropdownTextArgument = 666;
inline constexpr uint16_t DropdownTextArgumentChecked = DropdownTextArgument + 1;
inline constexpr int DropdownItemArgumentsSize = 8;
struct DropdownItemsRecord {
    uint16_t count;
    int16_t highlighted;                  // -1 none
    uint16_t texts[DropdownItemCapacity]; // 0: a separator line
    uint8_t arguments[DropdownItemCapacity][DropdownItemArgumentsSize];
    uint64_t disabled; // bit n: item n cannot be chosen; wide enough for every row
    uint64_t checked;  // bit n: item n shows its text id + 1
};
extern DropdownItemsRecord DropdownItems;

void TooltipReset();
void TooltipTimeAdvance(uint16_t ms);
// The tooltip timing of one move event in the normal input state.
void TooltipTiming(WindowRecord* w, WidgetIndex widget, int32_t x, int32_t y);
void TooltipTrack(WindowClass windowClass, uint16_t number, WidgetIndex widget);
void TooltipPointerRemember(int32_t x, int32_t y);
void TooltipOpen(WindowRecord* w, WidgetIndex widget, int32_t x, int32_t y);
void TooltipClose();

// Opens an empty list of count items (more than 40 are cut) under, above or beside the owner; the
// caller fills the items.
void DropdownOpen(int count, uint8_t colour, int32_t ownerX, int32_t ownerY, int32_t ownerHeight,
                  int32_t width, bool ignoreFirstRelease);
// The item row under the point, or -1; with choosable, separators and disabled rows give -1 too.
int16_t DropdownRowAt(const WindowRecord& list, int32_t x, int32_t y, bool choosable);
void DropdownHighlight(int16_t row);
