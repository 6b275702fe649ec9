// The keyboard shortcuts window lists the 31 actions with their keys; a press on a row opens the
// change window, which takes the next key pressed.
#include <cstring>

#include "gfx/draw_target.h"
#include "gfx/game_text.h"
#include "gfx/text_draw.h"
#include "park/settings.h"
#include "ui/shortcuts.h"
#include "ui/widget_draw.h"
#include "ui/window_manager.h"

namespace {

constexpr uint8_t ShortcutsColour = 20;
constexpr int16_t ShortcutsWidth = 340;
constexpr int16_t ShortcutsHeight = 240;
// Drawing, the scroll height and the row under the cursor all use this value, so they stay in step
// when it changes.
constexpr int32_t RowHeight = 10;
constexpr int32_t KeyColumn = ShortcutsKeyColumn;
constexpr int32_t HighlightRight = ShortcutsRowRight;
constexpr uint8_t RowNone = 0xFF;
constexpr uint8_t RowTextColour = 0x21;
constexpr uint8_t HighlightTextColour = 0x22;
constexpr uint32_t HighlightFill = 0x200002A;
constexpr uint16_t TextCaption = 695;
constexpr uint16_t TooltipRows = 696;
constexpr uint16_t TextResetKeys = 697;
constexpr uint16_t TooltipResetKeys = 698;
constexpr uint16_t TextNameColon = 703;
constexpr uint16_t TextShift = 701;
constexpr uint16_t TextControl = 702;

// The values index Widgets, so both must keep the same order.
enum Widget : uint8_t { Frame, Caption, CloseBox, Rows, ResetKeys, WidgetCount };
constexpr WidgetRecord Widgets[] = {
    FrameWidget(ShortcutsColour, ShortcutsWidth, ShortcutsHeight),
    CaptionWidget(ShortcutsColour, ShortcutsWidth, TextCaption),
    CloseBoxWidget(ShortcutsColour, ShortcutsWidth),
    MakeWidget(WidgetType::ScrollView, ShortcutsColour, 4, 335, 18, 215, 2, TooltipRows),
    MakeWidget(WidgetType::TextButton, ShortcutsColour, 4, 153, 220, 231, TextResetKeys, TooltipResetKeys),
    WidgetEnd()};
// The extra entry is the end marker. This catches a missing or surplus widget, but not two in the
// wrong order.
static_assert(std::size(Widgets) == WidgetCount + 1);

// Kept in the window's own state storage and filled in by ShortcutKeysWindow. rowCount bounds both
// the drawing and the mouse handling.
struct State {
    uint8_t rowCount;
    uint8_t highlighted; // RowNone: none
};

void OnMouseUp(WindowRecord& w, WidgetIndex widget) {
    if (widget == CloseBox) WindowClose(&w);
    if (widget == ResetKeys) {
        // The defaults replace all the keys without asking and are saved at once. The redraw is
        // needed because the rows read their keys straight from the settings.
        ShortcutKeysReset();
        SaveSettings();
        WindowInvalidate(&w);
    }
}

ScrollSize OnScrollGetSize(WindowRecord&, int) {
    // 31 rows of 10 pixels give a height of 310; the width of 0 asks for no sideways scrolling.
    return {0, ShortcutActionCount * RowHeight};
}

void OnScrollMouseOver(WindowRecord& w, int, ScreenPoint content) {
    State& state = WindowStateOf<State>(w);
    const int32_t row = content.y / RowHeight;
    // A move within the same row returns early, so the window is redrawn only when the highlight
    // changes. Content y 57 is row 5, and y 310 or more is past the last row and leaves the
    // highlight where it was.
    if (row < 0 || row >= state.rowCount || row == state.highlighted) return;
    state.highlighted = uint8_t(row);
    WindowInvalidate(&w);
}

void OnScrollMouseDown(WindowRecord& w, int, ScreenPoint content) {
    const int32_t row = content.y / RowHeight;
    if (row < 0 || row >= WindowStateOf<State>(w).rowCount) return;
    // The list is not sorted or filtered, so the row number is the action number.
    ShortcutChangeWindowOpen(uint8_t(row));
}

void ScrollDraw(WindowRecord& w, int, const DrawTarget& target) {
    // The right and bottom edges are inclusive, hence the - 1.
    FillRect(target.x, int16_t(target.x + target.width - 1), target.y, int16_t(target.y + target.height - 1),
             ColourShade(ShortcutsColour, 4), target);
    const State& state = WindowStateOf<State>(w);
    for (int row = 0; row < state.rowCount; row++) {
        const int32_t y = row * RowHeight;
        // Skips rows wholly outside the part being redrawn. With target.y 100 and height 50, row 8
        // ends at 90 and is skipped, while rows 9 to 15 are drawn, including the two that just
        // touch the edges.
        if (y > target.y + target.height || y + RowHeight < target.y) continue;
        uint8_t colour = RowTextColour;
        if (row == state.highlighted) {
            // Filled before the text, which would otherwise be covered. Row 3 fills y 30 to 39.
            FillRect(0, HighlightRight, int16_t(y), int16_t(y + RowHeight - 1), HighlightFill, target);
            colour = HighlightTextColour;
        }
        uint8_t args[8] = {};
        const uint16_t name = uint16_t(ShortcutActionNameFirst + row);
        // The text takes the action's name as an argument: a 16-bit text id in the first two
        // bytes, 2507 for row 7.
        std::memcpy(args, &name, sizeof name);
        // The limit of 182 keeps a long name out of the key column, which starts at 183.
        DrawTextIdClipped(TextNameColon, args, colour, 1, y, KeyColumn - 1, target);
        const ShortcutKeyRecord& key = Settings.shortcutKeys[row];
        // An action without a key shows its name alone; there is no key code to turn into a name.
        if (key.key == ShortcutKeyNone) continue;
        int32_t x = KeyColumn;
        // Both modifiers held when the key was given: both are named.
        if (key.modifier & ShortcutModifierShift) {
            DrawTextId(TextShift, nullptr, colour, x, y, target);
            // Each prefix moves x by its measured width, so the next prefix or the key name
            // follows directly whatever the length of the text.
            x += MeasureTextWidth(GameTextGet(TextShift));
        }
        if (key.modifier & ShortcutModifierControl) {
            DrawTextId(TextControl, nullptr, colour, x, y, target);
            x += MeasureTextWidth(GameTextGet(TextControl));
        }
        // Key code 0x5A, 90, gives text 2621.
        DrawTextId(uint16_t(ShortcutKeyNameFirst + key.key), nullptr, colour, x, y, target);
    }
}

constexpr WindowEvents Events{.mouseUp = OnMouseUp,
                              .scrollGetSize = OnScrollGetSize,
                              .scrollMouseDown = OnScrollMouseDown,
                              .scrollMouseOver = OnScrollMouseOver};
// The rows need no enabled bit here: their presses arrive through the scroll events, while the two
// buttons use mouseUp.
constexpr WindowDefinition Definition{.windowClass = WindowClassKeyboardShortcuts,
                                      .width = ShortcutsWidth,
                                      .height = ShortcutsHeight,
                                      .widgets = Widgets,
                                      .enabledWidgets = (1u << CloseBox) | (1u << ResetKeys),
                                      .events = &Events,
                                      .scrollDraw = ScrollDraw};

// The change window.
constexpr uint8_t ChangeColour = 20;
constexpr int16_t ChangeWidth = 250;
constexpr int16_t ChangeHeight = 60;
constexpr uint16_t TextChangeCaption = 699;
constexpr uint16_t TextPressNewKey = 700;
constexpr uint16_t TextQuotedName = 704;
constexpr int32_t ChangeTextWidth = 242;

enum ChangeWidget : uint8_t { ChangeFrame, ChangeCaption, ChangeCloseBox, ChangeWidgetCount };
constexpr WidgetRecord ChangeWidgets[] = {FrameWidget(ChangeColour, ChangeWidth, ChangeHeight),
                                          CaptionWidget(ChangeColour, ChangeWidth, TextChangeCaption),
                                          CloseBoxWidget(ChangeColour, ChangeWidth), WidgetEnd()};
static_assert(std::size(ChangeWidgets) == ChangeWidgetCount + 1);

void ChangeMouseUp(WindowRecord& w, WidgetIndex widget) {
    if (widget == ChangeCloseBox) WindowClose(&w);
}

void ChangeDraw(WindowRecord& w, const DrawTarget& target) {
    // The frame and caption go first, so that the two texts land on top of them.
    WindowDraw(w, target);
    uint8_t args[8] = {};
    // Read at each draw rather than kept in the window, so ShortcutChangeAction must stay
    // unchanged while the window is open.
    const uint16_t name = uint16_t(ShortcutActionNameFirst + ShortcutChangeAction);
    std::memcpy(args, &name, sizeof name);
    DrawTextIdCentred(TextPressNewKey, nullptr, WindowTextColour, w.x + ChangeWidth / 2, w.y + 20, target);
    DrawWrappedTextIdCentred(TextQuotedName, args, WindowTextColour, w.x + ChangeWidth / 2, w.y + 30 + 6,
                             ChangeTextWidth, target);
}

// There is no key handler: KeyPressed in the shortcut code finds this window by its class and
// takes the key for it.
constexpr WindowEvents ChangeEvents{.mouseUp = ChangeMouseUp};
constexpr WindowDefinition ChangeDefinition{.windowClass = WindowClassChangeShortcut,
                                            .width = ChangeWidth,
                                            .height = ChangeHeight,
                                            .widgets = ChangeWidgets,
                                            .enabledWidgets = 1u << ChangeCloseBox,
                                            .events = &ChangeEvents,
                                            .draw = ChangeDraw};

} // namespace

void ShortcutKeysWindow() {
    // Keeps to one window; an open one comes forward with its scroll position and highlight
    // untouched.
    if (WindowBringToFrontByClass(WindowClassKeyboardShortcuts)) return;
    WindowRecord* w = WindowCreate(Definition);
    if (w == nullptr) return;
    // RowNone, 0xFF, lies beyond the last row, 30, so nothing is highlighted until the mouse moves
    // over the list.
    WindowStateOf<State>(*w) = {ShortcutActionCount, RowNone};
    WindowScrollsInit(*w);
}

void ShortcutChangeWindowOpen(uint8_t action) {
    // Runs before the range check, so an action out of range still closes the open change window.
    WindowCloseByClass(WindowClassChangeShortcut);
    if (action >= ShortcutActionCount) return;
    // Set before the window exists, because both its drawing and the key assignment read it. If
    // the window cannot be created, no key is captured and shortcuts work as before.
    ShortcutChangeAction = action;
    WindowCreate(ChangeDefinition);
}
