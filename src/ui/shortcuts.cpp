/*
 * Turns keyboard and cursor state into game actions once a frame. Held keys set the modifier bits
 * and scroll the main view, while queued presses are combined with those bits into a word and
 * looked up in the settings' key table. The matching action runs a routine, toggles a view option
 * or clicks a top toolbar button. While the change window is open, the next usable key is stored
 * as a shortcut instead. A pending screenshot is counted down in the same frame step.
 */
#include "ui/shortcuts.h"

#include <cstring>

#include "core/game_tick.h"
#include "core/intro.h"
#include "gfx/graphics.h"
#include "gfx/overlay.h"
#include "gfx/screenshot.h"
#include "gfx/text_format.h"
#include "park/input_playback.h"
#include "park/settings.h"
#include "platform/input_events.h"
#include "ui/error_window.h"
#include "ui/input.h"
#include "ui/toolbars.h"
#include "ui/tooltip.h"
#include "ui/window_manager.h"
#include "ui/window_system.h"

uint8_t ModifierKeys;
uint8_t ShortcutChangeAction;

namespace {

constexpr uint8_t KeyShift = 0x10;
constexpr uint8_t KeyControl = 0x11;
// Codes from 0xFF up are refused, so the later cast to uint8_t loses nothing and no pressed key
// can form the word 0xFFFF, which means unassigned.
constexpr uint32_t KeyCodeLimit = 0xFF;
// Keyboard device codes of the modifiers and the arrows.
constexpr uint8_t ScanLeftShift = 0x2A, ScanRightShift = 0x36;
constexpr uint8_t ScanLeftControl = 0x1D, ScanRightControl = 0x9D;
// These index KeyboardState and are a different numbering from the virtual key codes in
// DefaultKeys.
constexpr uint8_t ScanLeft = 0xCB, ScanRight = 0xCD, ScanUp = 0xC8, ScanDown = 0xD0;
constexpr int32_t ScrollStep = 8;

// Virtual key codes in action order, parallel to Actions. The first two share Backspace, 0x08, and
// are told apart by the shift bit alone: words 0x008 and 0x108.
constexpr ShortcutKeyRecord DefaultKeys[ShortcutActionCount] = {{0x08, 0}, {0x08, ShortcutModifierShift},
                                                                {0x1B, 0}, {0x13, 0},
                                                                {0x21, 0}, {0x22, 0},
                                                                {0x0D, 0}, {'Z', 0},
                                                                {'1', 0},  {'2', 0},
                                                                {'3', 0},  {'4', 0},
                                                                {'5', 0},  {'6', 0},
                                                                {'7', 0},  {'8', 0},
                                                                {'9', 0},  {'0', 0},
                                                                {0x70, 0}, {0x71, 0},
                                                                {0x72, 0}, {0x73, 0},
                                                                {0x74, 0}, {'F', 0},
                                                                {'D', 0},  {'R', 0},
                                                                {'P', 0},  {'G', 0},
                                                                {'S', 0},  {'M', 0},
                                                                {0x09, 0}};

// What each action does: a routine of its own, a top toolbar button or a view options item.
enum class ShortcutKind : uint8_t { Routine, ToolbarButton, ViewOption };
// routine is called for the Routine kind and is null for the others, which use value instead.
struct ShortcutAction {
    ShortcutKind kind;
    int8_t value; // the button or the item
    void (*routine)();
};

// Besides dropdowns, closes at most one window: the search runs from the last record to the first
// and passes over those held at the back or front.
void CloseTopmost() {
    WindowCloseByClass(WindowClassDropdown);
    for (WindowRecord* w = WindowEnd - 1; w >= WindowArray; w--) {
        if (w->flags & (WindowFlagStickToBack | WindowFlagStickToFront)) continue;
        WindowClose(w);
        return;
    }
}

void CloseFloating() {
    WindowCloseByClass(WindowClassDropdown);
    WindowsCloseFloating();
}

// An error window takes the key first, so the tool stays active until a press that finds no error
// showing.
void CancelConstruction() {
    if (WindowFind(WindowClassError) != nullptr) {
        WindowCloseByClass(WindowClassError);
        return;
    }
    ToolCancel();
}

// The rotate button of the open building window: the scenery window's, a construction window's or
// the track design choice's, the first that can take it.
void RotateConstructionObject() {
    struct Candidate {
        WindowClass windowClass;
        WidgetIndex widget;
        uint16_t refusedTooltip;
    };
    // The order is the priority. A ride construction window whose button shows tooltip 0x6C8 is
    // passed over, and the search goes on to the track design choice.
    constexpr Candidate Candidates[] = {{WindowClassScenery, 17, TooltipNone},
                                        {WindowClassRideConstruction, 32, 0x6C8},
                                        {WindowClassTrackDesignChoice, 4, TooltipNone}};
    for (const Candidate& c : Candidates) {
        WindowRecord* w = WindowFind(c.windowClass);
        // The count is checked before the widget is indexed, since an open window may currently
        // have fewer widgets.
        if (w == nullptr || c.widget >= WindowWidgetCount(*w)) continue;
        const WidgetRecord& widget = w->widgets[c.widget];
        if ((w->disabledWidgets & (1u << c.widget)) || widget.type == WidgetType::Empty) continue;
        if (c.refusedTooltip != TooltipNone && widget.tooltip == c.refusedTooltip) continue;
        WindowSendMouseUp(*w, c.widget);
        return;
    }
}

// The index is the action number, shared with DefaultKeys, Settings.shortcutKeys and the name
// texts, so moving an entry means moving it in all of them. Entry 7, for example, is
// RotateConstructionObject, with default key 'Z' and name text 2507.
constexpr ShortcutAction Actions[ShortcutActionCount] = {
    {ShortcutKind::Routine, 0, CloseTopmost},
    {ShortcutKind::Routine, 0, CloseFloating},
    {ShortcutKind::Routine, 0, CancelConstruction},
    {ShortcutKind::ToolbarButton, TopToolbarPause, nullptr},
    {ShortcutKind::ToolbarButton, TopToolbarZoomOut, nullptr},
    {ShortcutKind::ToolbarButton, TopToolbarZoomIn, nullptr},
    {ShortcutKind::ToolbarButton, TopToolbarRotate, nullptr},
    {ShortcutKind::Routine, 0, RotateConstructionObject},
    {ShortcutKind::ViewOption, 0, nullptr},
    {ShortcutKind::ViewOption, 1, nullptr},
    {ShortcutKind::ViewOption, 3, nullptr},
    {ShortcutKind::ViewOption, 4, nullptr},
    {ShortcutKind::ViewOption, 5, nullptr},
    {ShortcutKind::ViewOption, 6, nullptr},
    {ShortcutKind::ViewOption, 8, nullptr},
    {ShortcutKind::ViewOption, 9, nullptr},
    {ShortcutKind::ViewOption, 10, nullptr},
    {ShortcutKind::ViewOption, 11, nullptr},
    {ShortcutKind::ToolbarButton, TopToolbarLand, nullptr},
    {ShortcutKind::ToolbarButton, TopToolbarWater, nullptr},
    {ShortcutKind::ToolbarButton, TopToolbarScenery, nullptr},
    {ShortcutKind::ToolbarButton, TopToolbarFootpath, nullptr},
    {ShortcutKind::ToolbarButton, TopToolbarNewRide, nullptr},
    {ShortcutKind::ToolbarButton, TopToolbarFinances, nullptr},
    {ShortcutKind::ToolbarButton, TopToolbarResearch, nullptr},
    {ShortcutKind::ToolbarButton, TopToolbarRideList, nullptr},
    {ShortcutKind::ToolbarButton, TopToolbarPark, nullptr},
    {ShortcutKind::ToolbarButton, TopToolbarGuests, nullptr},
    {ShortcutKind::ToolbarButton, TopToolbarStaff, nullptr},
    {ShortcutKind::ToolbarButton, TopToolbarMessages, nullptr},
    {ShortcutKind::ToolbarButton, TopToolbarMap, nullptr},
};

void ActionRun(int action) {
    const ShortcutAction& a = Actions[action];
    switch (a.kind) {
    case ShortcutKind::Routine:
        a.routine();
        break;
    case ShortcutKind::ViewOption:
        ViewOptionToggle(a.value);
        break;
    case ShortcutKind::ToolbarButton:
        // The key sends the toolbar the event of a button release, so the toolbar's own handler
        // does the work. Without a toolbar the key does nothing.
        if (WindowRecord* toolbar = WindowFind(WindowClassTopToolbar)) {
            WindowInvalidate(toolbar);
            WindowSendMouseUp(*toolbar, a.value);
        }
        break;
    }
}

void ScreenshotTake() {
    // Zero means no screenshot is pending. A countdown of 2 becomes 1 on the first frame and
    // returns, then reaches 0 on the second and saves.
    if (ScreenshotCountdown == 0 || --ScreenshotCountdown != 0) return;
    DrawOverlay();
    const uint32_t number = SaveScreenshot();
    if (number != 0) {
        // The message window formats its text each time it is drawn, so the name outlives this call.
        static char name[32];
        uint8_t block[8] = {};
        // The number fills the first four bytes of the argument block and the rest stay zero. The
        // finished name is then registered as a string, whose id becomes the first argument of the
        // message.
        std::memcpy(block, &number, sizeof number);
        FormatArguments arguments = FormatArgumentsOver(block, sizeof block);
        FormatText(TextScreenshotFileName, arguments, name);
        FormatArgsSet32(0, FormatStringRegister(name));
        ErrorWindowOpen(TextScreenshotSaved, ErrorWindowNoMessage);
    } else {
        ErrorWindowOpen(TextScreenshotFailed, ErrorWindowNoMessage);
    }
    RemoveOverlay();
}

// Moves the main view one step; false when it cannot move.
void MainViewScroll(int32_t dx, int32_t dy) {
    WindowRecord* main = MainWindowGet();
    if (main == nullptr || main->viewport == nullptr || (main->flags & WindowFlagViewLocked) ||
        TitleModeActive())
        return;
    // The step doubles with each zoom level: at zoom 0 it is 8 units, and dx = -1 at zoom 2 moves
    // the target by -32.
    main->viewTargetX = int16_t(main->viewTargetX + ((dx * ScrollStep) << main->viewport->zoom));
    main->viewTargetY = int16_t(main->viewTargetY + ((dy * ScrollStep) << main->viewport->zoom));
    InputFlags |= InputFlagViewMoved;
}

void EdgeScroll() {
    // The edges scroll only with InputRecordMode at 0, the setting on, a nonzero display mode and
    // a known cursor position.
    if (InputRecordMode != 0 || !Settings.edgeScrolling || Settings.displayMode == 0 || !CursorPositionKnown)
        return;
    const int32_t x = CursorPosition.x, y = CursorPosition.y;
    // The four tests are independent, so a cursor in a corner scrolls both ways and the view moves
    // diagonally.
    if (x == 0) MainViewScroll(-1, 0);
    if (x == ScreenWidth - 1) MainViewScroll(1, 0);
    if (y == 0) MainViewScroll(0, -1);
    if (y == ScreenHeight - 1) MainViewScroll(0, 1);
}

void ModifiersAndArrows() {
    // Rebuilt from zero each frame, so no modifier stays set when the keyboard state is not valid.
    ModifierKeys = 0;
    if (!KeyboardStateValid) return;
    auto down = [](uint8_t scan) { return (KeyboardState[scan] & 0x80) != 0; };
    if (down(ScanLeftShift) || down(ScanRightShift)) ModifierKeys |= ShortcutModifierShift;
    if (down(ScanLeftControl) || down(ScanRightControl)) ModifierKeys |= ShortcutModifierControl;
    // Modifiers are read even while InputRecordMode is nonzero; only the arrow scrolling is left
    // out then.
    if (InputRecordMode != 0) return;
    if (down(ScanLeft)) MainViewScroll(-1, 0);
    if (down(ScanRight)) MainViewScroll(1, 0);
    if (down(ScanUp)) MainViewScroll(0, -1);
    if (down(ScanDown)) MainViewScroll(0, 1);
}

void KeyAssign(uint8_t key) {
    const uint16_t word = uint16_t(key | ModifierKeys << 8);
    // Takes the key from any action that has it, so two actions never share a word by assignment.
    // This must come before the new key is stored, or the new entry would be cleared too. Giving
    // plain 'F' to action 0 leaves action 23 without a key.
    for (int i = 0; i < ShortcutActionCount; i++)
        if (ShortcutKeyWord(i) == word) Settings.shortcutKeys[i] = {ShortcutKeyNone, ShortcutKeyNone};
    if (ShortcutChangeAction < ShortcutActionCount)
        Settings.shortcutKeys[ShortcutChangeAction] = {key, ModifierKeys};
    // Closing the change window also ends the capture: KeyPressed looks for that window to decide
    // whether a key is assigned or acted on.
    WindowCloseByClass(WindowClassChangeShortcut);
    WindowInvalidateByClass(WindowClassKeyboardShortcuts);
    SaveSettings();
}

void KeyPressed(uint32_t key) {
    // Shift and control count only as modifiers. Without this test, holding shift for a
    // combination would itself be assigned as the new key.
    if (key >= KeyCodeLimit || key == KeyShift || key == KeyControl) return;
    // Tested first, so a key being assigned neither stops a recording nor skips the intro.
    if (WindowFind(WindowClassChangeShortcut) != nullptr) {
        KeyAssign(uint8_t(key));
        return;
    }
    // A key takes control back from a playing recording; keys are never recorded.
    if (InputRecordMode != InputRecordOff) {
        InputPlaybackStop();
        return;
    }
    if (TitleModeActive()) {
        if (!IntroRunning()) return;
        // Read before IntroSkip, which may change the state. In title mode a key does nothing
        // without a running intro; otherwise it skips, and goes on to its shortcut only if the
        // notice was waiting.
        const bool noticeWaits = IntroState == IntroNoticeWait;
        IntroSkip();
        if (!noticeWaits) return;
    }
    const uint16_t word = uint16_t(key | ModifierKeys << 8);
    for (int i = 0; i < ShortcutActionCount; i++) {
        if (ShortcutKeyWord(i) != word) continue;
        ActionRun(i);
        return;
    }
}

} // namespace

void ShortcutKeysInit() {
    ShortcutKeysReset();
    ModifierKeys = 0;
}

void ShortcutKeysReset() {
    // Copies the whole table as bytes, so both arrays need the same record type and length.
    // Nothing is saved here; the caller does that.
    std::memcpy(Settings.shortcutKeys, DefaultKeys, sizeof DefaultKeys);
}

uint16_t ShortcutKeyWord(int action) {
    if (action < 0 || action >= ShortcutActionCount) return ShortcutUnassigned;
    const ShortcutKeyRecord& k = Settings.shortcutKeys[action];
    // The modifier goes in the high byte: 'Z', 0x5A, with shift gives 0x15A. KeyAssign and
    // KeyPressed build their words the same way, so the values compare directly.
    return uint16_t(k.key | k.modifier << 8);
}

void ShortcutKeysProcess() {
    ScreenshotTake();
    EdgeScroll();
    // Must run before the queue is emptied, because KeyPressed combines each key with
    // ModifierKeys. All presses handled in one frame therefore share the modifiers held at this
    // point.
    ModifiersAndArrows();
    while (const KeyEvent* event = PopKeyEvent())
        KeyPressed(event->virtualKey);
}
