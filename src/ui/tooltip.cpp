/*
 * Runs two pop-up windows, the tooltip and the dropdown list, largely from shared state.
 * TooltipTiming compares the widget under the pointer with the one in TooltipState, counts the
 * hover time and opens or closes the tooltip; TooltipOpen measures the text, places the box and
 * copies the arguments into the window. DropdownOpen creates the list and then clears its texts
 * and marks, so a caller must fill in DropdownItems after it returns. Drawing, hit testing and
 * highlighting then all read DropdownItems.
 */
#include "ui/tooltip.h"

#include <algorithm>
#include <cstring>

#include "core/game_tick.h"
#include "gfx/graphics.h"
#include "gfx/text_codes.h"
#include "gfx/text_draw.h"
#include "ui/input.h"
#include "ui/widget_draw.h"
#include "ui/window_manager.h"

TooltipStateRecord TooltipState = {0xFF, 0, WidgetNone, 0, 0, 0, 0xFFFF};
DropdownItemsRecord DropdownItems;

namespace {

// Held in TooltipState.windowClass while no widget is tracked; TooltipTiming chooses its branch by
// it.
constexpr WindowClass ClassNone = 0xFF;
constexpr uint16_t TooltipShowMs = 6000;
constexpr uint16_t TooltipWaitMs = 1000;
constexpr uint16_t TooltipRecentMs = 500;
constexpr int32_t TooltipMaxWidth = 200;
constexpr uint8_t TooltipOutlineColour = 0;
constexpr uint8_t TooltipFillColour = 0x5C;
// Black without an outline, unless the text asks for another colour.
constexpr uint8_t TooltipTextColour = 0;
constexpr uint8_t DropdownHighlightText = 0x22;
constexpr uint32_t DropdownHighlightFill = FillTranslucent | 0x28;

// What a tooltip window keeps to paint itself after FormatArgs changed.
struct TooltipWindowState {
    uint16_t text;
    uint8_t arguments[FormatArgsSize];
};

enum TooltipWidget : uint8_t { TooltipPanel, TooltipWidgetCount };
// Not constant, because TooltipOpen writes the panel's right and bottom edges to fit each text.
WidgetRecord TooltipWidgets[] = {MakeWidget(WidgetType::ImageButton, 1, 0, 199, 0, 13, WidgetContentBorder),
                                 WidgetEnd()};
static_assert(std::size(TooltipWidgets) == TooltipWidgetCount + 1);

// Holds the age at zero while the tooltip window is open, so the time since it was visible grows
// only once it has gone.
void TooltipUpdate(WindowRecord&) {
    TooltipState.sinceVisible = 0;
}

void TooltipDraw(WindowRecord& w, const DrawTarget& target) {
    const int32_t right = w.x + w.width - 1, bottom = w.y + w.height - 1;
    FillRect(w.x, right, w.y, bottom, TooltipOutlineColour, target);
    // Drawn one pixel further in on each side, which leaves the first fill showing as the outline.
    FillRect(w.x + 1, right - 1, w.y + 1, bottom - 1, TooltipFillColour, target);
    TooltipWindowState& state = WindowStateOf<TooltipWindowState>(w);
    // The box was sized in the small font; so is the text drawn, and never past the outline.
    const std::optional<DrawTarget> inside = DrawingClipKeep(target, w.x + 1, w.y + 1, right - 1, bottom - 1);
    if (!inside) return;
    DrawWrappedTextIdCentredSmall(state.text, state.arguments, TooltipTextColour, w.x + w.width / 2,
                                  w.y + w.height / 2 - 5, 197, *inside);
}

constexpr WindowEvents TooltipEvents{.update = TooltipUpdate};
constexpr WindowDefinition TooltipDefinition{.windowClass = WindowClassTooltip,
                                             .width = 200,
                                             .height = 14,
                                             .widgets = TooltipWidgets,
                                             .creationFlags = WindowCreateStickToFront,
                                             .events = &TooltipEvents,
                                             .draw = TooltipDraw};

enum DropdownWidget : uint8_t { DropdownPanel, DropdownWidgetCount };
WidgetRecord DropdownWidgets[] = {MakeWidget(WidgetType::ImageButton, 0, 0, 0, 0, 0, WidgetContentNone),
                                  WidgetEnd()};
static_assert(std::size(DropdownWidgets) == DropdownWidgetCount + 1);

void DropdownDraw(WindowRecord& w, const DrawTarget& target) {
    WindowDraw(w, target);
    const uint8_t colour = DropdownWidgets[DropdownPanel].colour;
    const int32_t listWidth = w.width;
    const std::optional<DrawTarget> inside =
        DrawingClipKeep(target, w.x + 1, w.y + 1, w.x + listWidth - 2, w.y + w.height - 2);
    if (!inside) return;
    for (int k = 0; k < DropdownItems.count; k++) {
        // Rows are 10 pixels high below a margin of 6. DropdownRowAt uses the same numbers, so
        // both must change together.
        const int32_t top = w.y + 6 + 10 * k;
        const uint16_t text = DropdownItems.texts[k];
        if (text == 0) {
            const int32_t y = w.y + 10 + 10 * k;
            uint32_t light = ColourShade(colour, 3), dark = ColourShade(colour, 7);
            // A translucent list takes translucent fills for these lines in place of the solid
            // shades.
            if (colour & ColourTranslucent) {
                light = FillTranslucent | (0x28 + 1);
                dark = FillTranslucent | (0x28 + 2);
            }
            FillRect(w.x + 2, w.x + listWidth - 3, y, y, light, target);
            FillRect(w.x + 2, w.x + listWidth - 3, y + 1, y + 1, dark, target);
            continue;
        }
        uint8_t textColour = WindowTextColour;
        // Tested before the disabled bit, so a row that is both is drawn as highlighted.
        if (k == DropdownItems.highlighted) {
            FillRect(w.x + 2, w.x + listWidth - 3, top, top + 9, DropdownHighlightFill, target);
            textColour = DropdownHighlightText;
        } else if (DropdownItems.disabled & (uint64_t{1} << k)) {
            textColour = uint8_t((colour & 0x7F) | TextColourWindow);
        }
        // A checked item shows the text id after its own, so an item that can be checked needs its
        // checked form at the next id.
        const uint16_t shown = uint16_t(text + ((DropdownItems.checked >> k) & 1));
        DrawTextIdClipped(shown, DropdownItems.arguments[k], textColour, w.x + 3, top, listWidth - 5,
                          *inside);
    }
}

constexpr WindowDefinition DropdownDefinition{.windowClass = WindowClassDropdown,
                                              .width = 0,
                                              .height = 0,
                                              .widgets = DropdownWidgets,
                                              .creationFlags = WindowCreateStickToFront,
                                              .draw = DropdownDraw};

} // namespace

void TooltipReset() {
    TooltipState = {ClassNone, 0, WidgetNone, 0, 0, 0, 0xFFFF};
}

void TooltipTimeAdvance(uint16_t ms) {
    // Stops at 0xFFFF, since a sum that wrapped round would look like a tooltip seen a moment ago.
    TooltipState.sinceVisible = uint16_t(std::min<uint32_t>(TooltipState.sinceVisible + ms, 0xFFFF));
}

void TooltipTrack(WindowClass windowClass, uint16_t number, WidgetIndex widget) {
    TooltipState.windowClass = windowClass;
    TooltipState.number = number;
    TooltipState.widget = widget;
    TooltipState.hoverTime = 0;
}

void TooltipPointerRemember(int32_t x, int32_t y) {
    TooltipState.lastX = x;
    TooltipState.lastY = y;
    TooltipState.hoverTime = 0;
}

void TooltipTiming(WindowRecord* w, WidgetIndex widget, int32_t x, int32_t y) {
    if (TooltipState.windowClass != ClassNone) {
        if (w != nullptr && w->windowClass == TooltipState.windowClass && w->number == TooltipState.number &&
            widget == TooltipState.widget) {
            TooltipState.hoverTime = uint16_t(std::min(TooltipState.hoverTime + FrameDeltaMs, 0xFFFF));
            // Only the window closes; the widget stays tracked, so the tooltip does not come back
            // until the pointer has left it.
            if (TooltipState.hoverTime >= TooltipShowMs) WindowCloseByClass(WindowClassTooltip);
            return;
        }
        // The pointer has moved to something else. This call only closes; a later one can open the
        // next tooltip.
        TooltipClose();
        return;
    }
    // Once 500 ms have passed since the last tooltip, each movement restarts the hover count, so
    // the pointer has to rest.
    if (TooltipState.sinceVisible >= TooltipRecentMs &&
        (x != TooltipState.lastX || y != TooltipState.lastY)) {
        TooltipPointerRemember(x, y);
        return;
    }
    TooltipState.hoverTime = uint16_t(std::min(TooltipState.hoverTime + FrameDeltaMs, 0xFFFF));
    // A recently seen tooltip waives the wait: at an age of 800 ms the next opens at once, at 1200
    // ms it takes 1000 ms of hovering.
    const uint16_t wait = TooltipState.sinceVisible > TooltipWaitMs ? TooltipWaitMs : 0;
    if (TooltipState.hoverTime < wait) return;
    TooltipOpen(w, widget, x, y);
    // Runs even when nothing was opened, so the hover count starts again before the next attempt.
    TooltipPointerRemember(x, y);
}

void TooltipOpen(WindowRecord* w, WidgetIndex widget, int32_t x, int32_t y) {
    if (w == nullptr || widget == WidgetNone) return;
    WindowPrepare(*w);
    if (w->widgets[widget].tooltip == TooltipNone) return;
    // Tracked before the window is asked, so if it refuses it is not asked again while the pointer
    // stays on the widget.
    TooltipTrack(w->windowClass, w->number, widget);
    const uint16_t text = w->widgets[widget].tooltip;
    if (!WindowSendTooltip(*w, widget)) return;

    FormatTextToBuffer(text);
    // The font must be set before measuring, as the box is sized for small text.
    FontBase = FontBaseSmall;
    const int32_t textWidth = MeasureTextWidth(TextBuffer);
    int32_t width = textWidth + 4, height = 14;
    if (width > TooltipMaxWidth) {
        // A text 400 pixels wide gets 400 / 171 + 1 = 3 lines, in a box 200 wide and 34 high.
        const int32_t lines = textWidth / 171 + 1;
        width = TooltipMaxWidth;
        height = 10 * lines + 4;
    }
    for (const char* c = TextBuffer; *c != 0; c++)
        if (uint8_t(*c) == TextCodeNewLine) {
            // Each new line in the text adds a row and draws the width towards 50: 150 becomes
            // 100.
            height += 10;
            width = (width + 50) / 2;
        }
    int32_t top = std::max(y + 26, 22);
    // Too low on the screen, the box goes above the pointer: with height 480 and y 440, 466
    // exceeds 448, so top becomes 406.
    if (top > ScreenHeight - 32) {
        top = y - 34;
        if (top > ScreenHeight - 32) top = ScreenHeight - 32;
    }
    // The inner maximum keeps the upper bound from going below zero, which std::clamp does not
    // allow, when the box is wider than the screen.
    const int32_t left = std::clamp(x - width / 2, 0, std::max(0, ScreenWidth - width));
    TooltipWidgets[TooltipPanel].right = int16_t(width - 1);
    TooltipWidgets[TooltipPanel].bottom = int16_t(height - 1);
    WindowCloseByClass(WindowClassTooltip);
    WindowRecord* tip = WindowCreateAt(TooltipDefinition, left, top, width, height, WindowCreateStickToFront);
    if (tip == nullptr) return;
    TooltipWindowState& state = WindowStateOf<TooltipWindowState>(*tip);
    state.text = text;
    std::memcpy(state.arguments, FormatArgs, sizeof state.arguments);
    TooltipState.sinceVisible = 0;
}

void TooltipClose() {
    WindowCloseByClass(WindowClassTooltip);
    // Clearing the widget as well lets TooltipTiming open a tooltip again, unlike the timeout,
    // which closes the window alone.
    TooltipTrack(ClassNone, 0, WidgetNone);
}

void DropdownOpen(int count, uint8_t colour, int32_t ownerX, int32_t ownerY, int32_t ownerHeight,
                  int32_t width, bool ignoreFirstRelease) {
    count = std::clamp(count, 0, DropdownItemCapacity);
    // Both flags are cleared first, so the release state of an earlier list does not carry over.
    InputFlags &= ~(InputFlagDropdownIgnoreFirstRelease | InputFlagDropdownFirstReleaseSeen);
    if (ignoreFirstRelease) InputFlags |= InputFlagDropdownIgnoreFirstRelease;
    WindowCloseByClass(WindowClassDropdown);
    DropdownItems.count = uint16_t(count);
    DropdownWidgets[DropdownPanel].colour = colour;
    // Ten pixels a row plus margins of 6 above and below: 5 items make 62.
    const int32_t height = 10 * count + 12;
    DropdownWidgets[DropdownPanel].bottom = int16_t(height - 1);
    int32_t x = ownerX, y = ownerY + ownerHeight;
    // The list goes below its owner if it fits, else above it, else beside it at the top of the
    // screen.
    if (y + height > ScreenHeight || y < 0) {
        y = ownerY - height;
        if (y < 0 || y + height > ScreenHeight) {
            x = ownerX + width + 3;
            y = 0;
        }
    }
    const int32_t listWidth = width + 4;
    DropdownWidgets[DropdownPanel].right = int16_t(listWidth - 1);
    if (x < 0) x = 0;
    if (x + listWidth > ScreenWidth) x = ScreenWidth - listWidth;
    const uint32_t flags =
        WindowCreateStickToFront | ((colour & ColourTranslucent) ? WindowCreateTransparent : 0);
    WindowCreateAt(DropdownDefinition, x, y, listWidth, height, flags);
    // Removes the previous list's texts; a row the caller leaves at zero is drawn as a separator.
    std::memset(DropdownItems.texts, 0, sizeof DropdownItems.texts);
    DropdownItems.highlighted = -1;
    DropdownItems.disabled = 0;
    DropdownItems.checked = 0;
    InputState = InputStateDropdown;
}

// Gives -1 for no row; with choosable set, disabled rows and separators count as none too.
int16_t DropdownRowAt(const WindowRecord& list, int32_t x, int32_t y, bool choosable) {
    // The margin is tested before dividing, because -5 / 10 is 0 and would name the first row.
    if (x < list.x || x >= list.x + list.width || y - list.y - 6 < 0) return -1;
    const int32_t row = (y - list.y - 6) / 10;
    if (row >= DropdownItems.count) return -1;
    if (choosable && ((DropdownItems.disabled >> row) & 1)) return -1;
    if (choosable && DropdownItems.texts[row] == 0) return -1;
    return int16_t(row);
}

void DropdownHighlight(int16_t row) {
    // A negative row leaves the highlight where it was, and an unchanged one saves a repaint.
    if (row < 0 || row == DropdownItems.highlighted) return;
    DropdownItems.highlighted = row;
    WindowInvalidateByClass(WindowClassDropdown);
}
