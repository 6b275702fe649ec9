/*
 * Turns each frame's pointer position and button events into window, widget, scroll, drag and tool
 * actions. InputProcess passes the queued buttons and then a move to InputStateMachine, where the
 * handler for the current InputState decides what the event means and which state follows. A press
 * stores the window's class and number, not a pointer, and later events look the window up again,
 * because handlers may close or reorder windows. When that window is gone the state falls back to
 * reset, which the next event turns into normal.
 */
#include "ui/input.h"

#include <algorithm>
#include <optional>

#include "core/game_tick.h"
#include "core/intro.h"
#include "gfx/graphics.h"
#include "paint/paint_run.h"
#include "park/input_playback.h"
#include "park/leave_game.h"
#include "park/pause.h"
#include "platform/input_events.h"
#include "platform/main_window.h"
#include "rides/ride_construction.h"
#include "rides/ride_window.h"
#include "rides/vehicle.h"
#include "ui/map_remove_click.h"
#include "ui/map_selection.h"
#include "ui/sound.h"
#include "ui/status_text.h"
#include "ui/tooltip.h"
#include "ui/viewport_manager.h"
#include "ui/window_manager.h"

uint8_t InputState;
uint16_t InputFlags;
uint16_t InputEventFlags;
PressedWidgetRecord PressedWidget;
DragWindowRecord DragWindow;
ToolStateRecord ToolState;
ScrollPressRecord ScrollPress;
uint8_t CurrentCursor;
uint32_t CursorChangeCount;

namespace {

constexpr WindowClass ClassNone = 0xFF;
constexpr uint8_t SoundClick = 4;
constexpr uint8_t SoundRelease = 5;
constexpr int32_t CaptionDragTop = 31;
constexpr int32_t CaptionDragBottomBand = 36;
// Side of the square in a resizable window's bottom right corner that starts a resize: in a window
// 200 wide at x 0 it begins at x 181.
constexpr int32_t ResizeGrip = 19;

// The pointer position that relative capture measures movement from.
CursorPositionRecord CaptureLast;

PointerEvent FromPlatform(uint32_t type) {
    switch (type) {
    case MouseLeftDown:
        return PointerEvent::LeftPress;
    case MouseRightDown:
        return PointerEvent::RightPress;
    case MouseLeftUp:
        return PointerEvent::LeftRelease;
    default:
        return PointerEvent::RightRelease;
    }
}

int32_t ClampX(int32_t x) {
    // The inner max keeps the upper bound at 0 when there is no screen size yet; std::clamp needs
    // a lower bound that isn't above the upper.
    return std::clamp(x, 0, std::max(0, ScreenWidth - 1));
}

int32_t ClampY(int32_t y) {
    return std::clamp(y, 0, std::max(0, ScreenHeight - 1));
}

// The pointer's position for this frame: the platform's, or the recording's while one plays back
// (the real pointer is moved there); while recording it is written down.
void CursorPositionRead() {
    RecordedPointer at{};
    if (InputRecordMode == InputRecordPlayback && InputPlaybackCursorRead(&at)) {
        CursorPosition = {at.x, at.y};
        // Recorded positions are relative to the window, so the window's own position is added for
        // the real pointer.
        SetCursorPosition(WindowPositionX + at.x, WindowPositionY + at.y);
        return;
    }
    // The recording gets the clamped position, while CursorPosition keeps the raw one.
    if (InputRecordMode == InputRecordRecording)
        InputRecordCursorWrite({ClampX(CursorPosition.x), ClampY(CursorPosition.y)});
}

struct ReadEvent {
    PointerEvent event;
    int32_t x;
    int32_t y;
};

// The next button event of this frame, or none. During playback the recording supplies them, and
// a button the player presses ends playback and is used; while recording each one is written down,
// and the end of the frame's events too.
std::optional<ReadEvent> MouseEventRead() {
    const MouseEvent* real = PopMouseEvent();
    if (real != nullptr) InputPlaybackStop();
    if (real == nullptr && InputRecordMode == InputRecordPlayback) {
        uint8_t kind = 0;
        RecordedPointer at{};
        if (InputPlaybackEventRead(&kind, &at)) return ReadEvent{PointerEvent(kind), at.x, at.y};
        // The mode is read again because the failed read may have ended playback. If it is still
        // on, only this frame's events are used up.
        if (InputRecordMode == InputRecordPlayback) return std::nullopt;
        // The recording ended: the platform's events again, from this call on.
        real = PopMouseEvent();
    }
    if (real == nullptr) {
        InputRecordEventWrite(0, {});
        return std::nullopt;
    }
    // Clamped before it is written down, so playback hands the state machine the same coordinates
    // as the live run.
    const ReadEvent read{FromPlatform(real->type), ClampX(real->x), ClampY(real->y)};
    InputRecordEventWrite(uint8_t(read.event), {read.x, read.y});
    return read;
}

bool WidgetEnabled(const WindowRecord& w, WidgetIndex i) {
    // The masks have 32 bits, and shifting 1u by 32 or more is undefined. Widgets from 32 up
    // therefore count as enabled here and as not disabled in WidgetDisabled.
    if (i >= 32) return true;
    return (w.enabledWidgets & (1u << i)) && !(w.disabledWidgets & (1u << i));
}

bool WidgetDisabled(const WindowRecord& w, WidgetIndex i) {
    return i < 32 && (w.disabledWidgets & (1u << i));
}

WindowRecord* PressedWindow() {
    return WindowFind(PressedWidget.windowClass, PressedWidget.number);
}

WindowRecord* DraggedWindow() {
    return WindowFind(DragWindow.windowClass, DragWindow.number);
}

// Sets the point that drags are measured from. Moves, resizes and thumb drags advance it at each
// step; a right drag leaves it alone, so RightClickOnMap still finds the place of the press there.
void DragRemember(const WindowRecord& w, WidgetIndex widget, int32_t x, int32_t y) {
    DragWindow.windowClass = w.windowClass;
    DragWindow.number = w.number;
    DragWindow.widget = widget;
    DragWindow.lastX = x;
    DragWindow.lastY = y;
}

// The content pixels in view: the widget's inner size, less 11 for the other direction's bar. A
// widget from 0 to 200 with a vertical bar shows 200 - 0 - 1 - 11 = 188 across. It reads
// ScrollPress.scrollIndex, so that must be set and in range.
int32_t VisibleSize(const WindowRecord& w, WidgetIndex widget, bool horizontal) {
    const WidgetRecord& r = w.widgets[widget];
    const ScrollArea& area = w.scrolls[ScrollPress.scrollIndex];
    if (horizontal) return r.right - r.left - 1 - ((area.flags & ScrollFlagVerticalBar) ? 11 : 0);
    return r.bottom - r.top - 1 - ((area.flags & ScrollFlagHorizontalBar) ? 11 : 0);
}

// Arrows move the offset by 2, the track by one visible page, both kept between 0 and the limit.
// With 500 of content and 188 visible the limit is 312, so a page right from 200 stops at 312, not
// 388.
void ScrollPartAct(WindowRecord& w, WidgetIndex widget, ScrollPart part) {
    ScrollArea& area = w.scrolls[ScrollPress.scrollIndex];
    // Relies on the enum's order: the horizontal parts come first, ending with the thumb.
    const bool horizontal = part <= ScrollPart::HorizontalThumb;
    int32_t& offset = horizontal ? area.horizontalOffset : area.verticalOffset;
    const int32_t content = horizontal ? area.contentWidth : area.contentHeight;
    const int32_t visible = VisibleSize(w, widget, horizontal);
    const int32_t limit = std::max(0, content - visible);
    switch (part) {
    case ScrollPart::LeftArrow:
    case ScrollPart::UpArrow:
        offset = std::max(0, offset - 2);
        area.flags |= part == ScrollPart::LeftArrow ? ScrollFlagLeftArrowHeld : ScrollFlagUpArrowHeld;
        break;
    case ScrollPart::RightArrow:
    case ScrollPart::DownArrow:
        offset = std::max(0, std::min(offset + 2, limit));
        area.flags |= part == ScrollPart::RightArrow ? ScrollFlagRightArrowHeld : ScrollFlagDownArrowHeld;
        break;
    case ScrollPart::TrackLeft:
    case ScrollPart::TrackAbove:
        offset = std::max(0, offset - visible);
        break;
    case ScrollPart::TrackRight:
    case ScrollPart::TrackBelow:
        offset = std::max(0, std::min(offset + visible, limit));
        break;
    default:
        // A press on a thumb moves nothing by itself; StateScrollBar follows the drag.
        return;
    }
    WindowScrollThumbsUpdate(w, ScrollPress.scrollIndex, widget);
    WidgetInvalidate(w, widget);
}

void ScrollPressBegin(WindowRecord& w, WidgetIndex widget, int32_t x, int32_t y) {
    // The state is set even when no scroll part is hit, so the press belongs to this widget until
    // the button is released.
    InputState = InputStateScrollBar;
    PressedWidget = {w.windowClass, w.number, widget, 0};
    DragRemember(w, widget, x, y);
    const ScrollHit hit = ScrollPartAtPoint(w, widget, x, y);
    ScrollPress = {hit.part, WindowScrollIndex(w, widget)};
    // A widget without a scroll area of its own stops here, and StateScrollBar then ignores its
    // moves too.
    if (ScrollPress.scrollIndex >= WindowScrollCount) return;
    if (hit.part == ScrollPart::Contents) {
        WindowSendScrollMouseDown(w, ScrollPress.scrollIndex, hit.content);
        return;
    }
    if (hit.part == ScrollPart::None) return;
    // The window hears of the press before the offset changes.
    WindowSendScrollBarDown(w, ScrollPress.scrollIndex, hit.part);
    ScrollPartAct(w, widget, hit.part);
}

// The type of the widget under the pointer picks the next state: caption, frame corner, viewport
// and scroll view each start their own kind of drag, and anything else is pressed like a button if
// it is enabled. The window and widget passed in are replaced by fresh lookups.
void NormalLeftPress(WindowRecord* w, WidgetIndex i, int32_t x, int32_t y) {
    WindowCloseByClass(WindowClassError, 0);
    WindowCloseByClass(WindowClassTooltip);
    // The error window may have lain under the pointer: look again.
    w = WindowFindAt(x, y);
    if (w == nullptr) return;
    WindowBringToFront(w);
    // Bringing a window to the front can move its record within the array, so the old pointer
    // can't be relied on.
    w = WindowFindAt(x, y);
    if (w == nullptr) return;
    i = WidgetAtPoint(*w, x, y);
    if (i == WidgetNone) return;
    const WidgetRecord& widget = w->widgets[i];
    switch (widget.type) {
    case WidgetType::Caption:
        InputState = InputStateWindowMove;
        DragRemember(*w, i, x, y);
        return;
    case WidgetType::Frame:
        if ((w->flags & WindowFlagResizable) && x >= w->x + w->width - ResizeGrip &&
            y >= w->y + w->height - ResizeGrip) {
            InputState = InputStateWindowResize;
            DragRemember(*w, i, x, y);
        }
        return;
    case WidgetType::Viewport:
        InputState = InputStateViewportLeft;
        DragRemember(*w, i, x, y);
        if (InputFlags & InputFlagToolActive) {
            if (WindowRecord* tool = WindowFind(ToolState.windowClass, ToolState.number)) {
                WindowSendToolDown(*tool, ToolState.widget, {x, y});
                // Remembers that the tool got this press. If the tool is cancelled before the
                // release, StateViewportLeft sees the flag and doesn't treat the release as a
                // click on the map.
                InputFlags |= InputFlagToolDownSent;
            }
        }
        return;
    case WidgetType::ScrollView:
        ScrollPressBegin(*w, i, x, y);
        return;
    default:
        break;
    }
    if (!WidgetEnabled(*w, i)) return;
    SoundPlay(SoundClick, w->x + (widget.left + widget.right) / 2);
    // The hold count starts at 1 because 0 means the pointer has left the widget, which stops the
    // repeat.
    PressedWidget = {w->windowClass, w->number, i, 1};
    InputFlags |= InputFlagWidgetShownPressed;
    // Set before the window is told, so a mouse down handler that chooses another state has the
    // last word.
    InputState = InputStateWidgetPressed;
    WidgetInvalidate(*w, i);
    WindowSendMouseDown(*w, i);
}

// Starts a view drag, only on a viewport and never in title mode. From here until the release,
// StateViewportRight is given distances instead of positions.
void NormalRightPress(WindowRecord* w, WidgetIndex i, int32_t x, int32_t y) {
    WindowCloseByClass(WindowClassTooltip);
    if (w == nullptr) return;
    WindowBringToFront(w);
    w = WindowFindAt(x, y);
    if (w == nullptr || TitleModeActive()) return;
    i = WidgetAtPoint(*w, x, y);
    if (i == WidgetNone || w->widgets[i].type != WidgetType::Viewport) return;
    w->flags &= ~WindowFlagSmoothScroll;
    InputState = InputStateViewportRight;
    DragRemember(*w, i, x, y);
    DragWindow.rightDragTimer = 0;
    // Movement is counted from the frame's pointer position, the same source InputProcess takes
    // its differences from.
    CaptureLast = CursorPosition;
    InputFlags |= InputFlagRelativeCapture;
}

void StateNormal(WindowRecord* w, WidgetIndex i, int32_t x, int32_t y, PointerEvent event) {
    switch (event) {
    case PointerEvent::LeftPress:
        NormalLeftPress(w, i, x, y);
        break;
    case PointerEvent::RightPress:
        NormalRightPress(w, i, x, y);
        break;
    case PointerEvent::Move:
        if (w != nullptr && i != WidgetNone && w->widgets[i].type == WidgetType::ScrollView) {
            const ScrollHit hit = ScrollPartAtPoint(*w, i, x, y);
            // Only the contents report the pointer to the window; the bars don't.
            if (hit.part == ScrollPart::Contents && WindowScrollIndex(*w, i) < WindowScrollCount)
                WindowSendScrollMouseOver(*w, WindowScrollIndex(*w, i), hit.content);
        }
        TooltipTiming(w, i, x, y);
        break;
    // A release in the normal state has no press to finish, so it is ignored.
    default:
        break;
    }
}

void TrackAfterRelease(WidgetIndex widget) {
    TooltipTrack(PressedWidget.windowClass, PressedWidget.number, widget);
}

// Ends a press. The window gets its mouse up only if the pointer is still on the same widget and
// that widget isn't disabled; sliding off before letting go cancels the click.
void PressedRelease(WindowRecord& p, WindowRecord* w, WidgetIndex i, int32_t x) {
    SoundPlay(SoundRelease,
              w != nullptr && i != WidgetNone ? w->x + (w->widgets[i].left + w->widgets[i].right) / 2 : x);
    // Leaving the pressed state is enough to make WindowHeldWidget return none, so the redraw
    // below shows the widget released even where the flag stays set.
    InputState = InputStateNormal;
    TrackAfterRelease(PressedWidget.widget);
    if (w == &p && i == PressedWidget.widget && !WidgetDisabled(p, i)) {
        WidgetInvalidate(p, i);
        WindowSendMouseUp(p, i);
        return;
    }
    PressedWidget.holdCount = 0;
    if (InputFlags & InputFlagWidgetShownPressed) {
        InputFlags &= ~InputFlagWidgetShownPressed;
        WidgetInvalidate(p, PressedWidget.widget);
    }
}

// Serves a held widget and an open dropdown list alike, since both belong to PressedWidget. Moves
// update the pressed look or the highlighted row; a release, or a right press while the list is
// open, settles the outcome.
void StatePressed(WindowRecord* w, WidgetIndex i, int32_t x, int32_t y, PointerEvent event) {
    WindowRecord* p = PressedWindow();
    if (p == nullptr) {
        InputState = InputStateReset;
        return;
    }
    const bool overPressed = w == p && i == PressedWidget.widget && !WidgetDisabled(*p, i);
    if (event == PointerEvent::Move) {
        if (overPressed) {
            // Rises once per move. Starting from 1 it reaches 16 after fifteen moves, and a
            // repeating widget then gets another mouse down at 16, 20, 24 and so on. After the
            // pointer has left, the count stays 0 and coming back doesn't resume the repeat.
            if (PressedWidget.holdCount != 0) PressedWidget.holdCount++;
            if (i < 32 && (p->holdRepeatWidgets & (1u << i)) && PressedWidget.holdCount >= 16 &&
                PressedWidget.holdCount % 4 == 0)
                WindowSendMouseDown(*p, i);
            // Redrawn only when the look changes, not on every move.
            if (!(InputFlags & InputFlagWidgetShownPressed)) {
                InputFlags |= InputFlagWidgetShownPressed;
                WidgetInvalidate(*p, i);
            }
            return;
        }
        PressedWidget.holdCount = 0;
        if (InputState == InputStateWidgetPressed) {
            if (InputFlags & InputFlagWidgetShownPressed) {
                InputFlags &= ~InputFlagWidgetShownPressed;
                WidgetInvalidate(*p, PressedWidget.widget);
            }
        } else if (w != nullptr && w->windowClass == WindowClassDropdown) {
            DropdownHighlight(DropdownRowAt(*w, x, y, true));
        }
        return;
    }
    if (event == PointerEvent::LeftRelease && InputState == InputStateWidgetPressed) {
        PressedRelease(*p, w, i, x);
        return;
    }
    if (InputState != InputStateDropdown ||
        (event != PointerEvent::LeftRelease && event != PointerEvent::RightPress))
        return;
    // A choice of -1 with chosen set means the release was on the owning widget itself; the
    // window's dropdown handler gets the -1.
    int16_t choice = -1;
    bool chosen = false;
    if (w != nullptr && w->windowClass == WindowClassDropdown) {
        choice = DropdownRowAt(*w, x, y, true);
        chosen = choice >= 0;
    } else if (w == p && i == PressedWidget.widget) {
        // With this flag the release of the click that opened the list leaves it open, and the
        // next release on the widget counts.
        if ((InputFlags & InputFlagDropdownIgnoreFirstRelease) &&
            !(InputFlags & InputFlagDropdownFirstReleaseSeen)) {
            InputFlags |= InputFlagDropdownFirstReleaseSeen;
            return;
        }
        chosen = true;
    }
    if (chosen) {
        WindowCloseByClass(WindowClassDropdown);
        if (InputFlags & InputFlagWidgetShownPressed) {
            InputFlags &= ~InputFlagWidgetShownPressed;
            WidgetInvalidate(*p, PressedWidget.widget);
        }
        InputState = InputStateNormal;
        TrackAfterRelease(PressedWidget.widget);
        // Saved before the handler runs, because it may close the owner or start another press.
        // All three lookups are repeated afterwards for the same reason.
        const WindowClass ownerClass = PressedWidget.windowClass;
        const uint16_t ownerNumber = PressedWidget.number;
        WindowSendDropdown(*p, choice, PressedWidget.widget);
        p = WindowFind(ownerClass, ownerNumber);
        w = WindowFindAt(x, y);
        i = w != nullptr ? WidgetAtPoint(*w, x, y) : WidgetNone;
    }
    // Also closes the list when nothing was chosen. PressedRelease then sends a mouse up as well
    // if the pointer is over the owning widget.
    WindowCloseByClass(WindowClassDropdown);
    if (p != nullptr)
        PressedRelease(*p, w, i, x);
    else
        InputState = InputStateReset;
}

// The window a move or resize works on, for a move or the release that ends it; null otherwise.
WindowRecord* DragStep(PointerEvent event) {
    WindowRecord* d = DraggedWindow();
    if (d == nullptr) {
        InputState = InputStateReset;
        return nullptr;
    }
    // The release still returns the window, so the last bit of movement is applied before the drag
    // ends.
    if (event == PointerEvent::LeftRelease) {
        InputState = InputStateNormal;
        TooltipTrack(DragWindow.windowClass, DragWindow.number, DragWindow.widget);
    } else if (event != PointerEvent::Move) {
        return nullptr;
    }
    return d;
}

void StateWindowMove(int32_t x, int32_t y, PointerEvent event) {
    WindowRecord* d = DragStep(event);
    if (d == nullptr) return;
    // Keeps the caption within reach: on a screen 480 high, y stays between 31 and 444. The
    // clamped y is also what is remembered, so a pointer that went up to 10 and comes back to 31
    // doesn't move the window.
    y = std::clamp(y, CaptionDragTop, ScreenHeight - CaptionDragBottomBand);
    WindowMove(*d, x - DragWindow.lastX, y - DragWindow.lastY);
    DragWindow.lastX = x;
    DragWindow.lastY = y;
}

void StateWindowResize(int32_t x, int32_t y, PointerEvent event) {
    WindowRecord* d = DragStep(event);
    if (d == nullptr) return;
    const int32_t dx = x - DragWindow.lastX, dy = y - DragWindow.lastY;
    if (dx == 0 && dy == 0) return;
    // Marked at the old size here and at the new size below, so the area a shrinking window gives
    // up is repainted too.
    WindowInvalidate(d);
    d->width = int16_t(std::clamp<int32_t>(d->width + dx, d->minWidth, d->maxWidth));
    d->height = int16_t(std::clamp<int32_t>(d->height + dy, d->minHeight, d->maxHeight));
    WindowSendRefresh(*d);
    // The refresh handler may have closed the window.
    if ((d = DraggedWindow()) == nullptr) return;
    WindowPrepare(*d);
    for (ScrollArea& area : d->scrolls)
        area.contentWidth = area.contentHeight = 0xFFFF;
    WindowInvalidate(d);
    DragWindow.lastX = x;
    DragWindow.lastY = y;
}

// A car opens its ride's window and asks for construction there, a piece of track starts
// construction on that piece; anything else is removed when the player is building.
void RightClickOnMap() {
    // Uses the position of the press; the pointer may have moved since.
    const ClickPickResult pick = MapTooltipText(DragWindow.lastX, DragWindow.lastY);
    if (pick.kind == PaintKindEntity && pick.entity != nullptr && pick.entity->type == EntityTypeVehicle) {
        const uint8_t ride = VehicleOf(*pick.entity).ride;
        RideWindowOpenForVehicle(pick.entity->index);
        // Looked up by ride, and nothing is pressed if the window didn't open.
        if (WindowRecord* w = WindowFind(WindowClassRide, ride)) WindowSendMouseUp(*w, RideWindowConstructionButton);
        return;
    }
    if (pick.kind == PaintKindRide && pick.element != nullptr && pick.element->Type() == MapElementTypeTrack) {
        RideConstructionStart(pick.x, pick.y, *pick.element);
        return;
    }
    MapObjectRemoveClick(DragWindow.lastX, DragWindow.lastY);
}

// Tells a drag from a click by time and movement. The timer adds up the frame times, and any
// movement that shifts the view sets it to 1000; a release at 500 or less is a click. Three still
// frames of 100 ms give 300 and so click, while a single pixel of drag rules it out.
void StateViewportRight(int32_t dx, int32_t dy, PointerEvent event) {
    WindowRecord* d = DraggedWindow();
    if (d == nullptr) {
        InputState = InputStateReset;
        return;
    }
    if (event == PointerEvent::Move) {
        DragWindow.rightDragTimer = uint16_t(std::min(DragWindow.rightDragTimer + FrameDeltaMs, 0xFFFF));
        if (d->viewport == nullptr) {
            InputState = InputStateReset;
            return;
        }
        // In a locked view movement is ignored, so only the time held decides.
        if ((dx == 0 && dy == 0) || (d->flags & WindowFlagViewLocked)) return;
        DragWindow.rightDragTimer = 1000;
        // Scales screen pixels to view units: at zoom 2, a movement of 5 becomes 20.
        d->viewTargetX = int16_t(d->viewTargetX + (dx << d->viewport->zoom));
        d->viewTargetY = int16_t(d->viewTargetY + (dy << d->viewport->zoom));
        return;
    }
    if (event != PointerEvent::RightRelease) return;
    InputState = InputStateReset;
    InputFlags &= ~InputFlagRelativeCapture;
    if (DragWindow.rightDragTimer <= 500) RightClickOnMap();
}

void StateViewportLeft(WindowRecord* w, int32_t x, int32_t y, PointerEvent event) {
    WindowRecord* d = DraggedWindow();
    if (d == nullptr) {
        InputState = InputStateReset;
        return;
    }
    const bool tool = InputFlags & InputFlagToolActive;
    WindowRecord* toolWindow = tool ? WindowFind(ToolState.windowClass, ToolState.number) : nullptr;
    if (event == PointerEvent::Move) {
        if (d->viewport == nullptr) {
            InputState = InputStateReset;
            return;
        }
        // The tool gets drags only while the pointer is over the window where the press began.
        if (w == d && toolWindow != nullptr) WindowSendToolDrag(*toolWindow, ToolState.widget, {x, y});
        return;
    }
    if (event != PointerEvent::LeftRelease) return;
    // Reset rather than normal, because the next event then clears InputFlagToolDownSent for the
    // following press.
    InputState = InputStateReset;
    if (w != d) return;
    if (toolWindow != nullptr)
        WindowSendToolUp(*toolWindow, ToolState.widget, {x, y});
    else if (!tool && !(InputFlags & InputFlagToolDownSent))
        ViewportLeftClick(x, y);
}

void StateScrollBar(WindowRecord* w, WidgetIndex i, int32_t x, int32_t y, PointerEvent event) {
    WindowRecord* p = PressedWindow();
    if (p == nullptr) {
        InputState = InputStateReset;
        return;
    }
    // The index is limited so that the release below has a valid area even for a widget without
    // one.
    ScrollArea& area = p->scrolls[std::min(ScrollPress.scrollIndex, WindowScrollCount - 1)];
    const WidgetIndex s = PressedWidget.widget;
    if (event == PointerEvent::LeftRelease) {
        InputState = InputStateReset;
        area.flags &= ~ScrollFlagsHeld;
        WidgetInvalidate(*p, s);
        return;
    }
    if (event != PointerEvent::Move || ScrollPress.scrollIndex >= WindowScrollCount) return;
    // Off the widget the parts stop looking held, but the state stays, so coming back takes the
    // press up again.
    if (w != p || i != s) {
        area.flags &= ~ScrollFlagsHeld;
        WidgetInvalidate(*p, s);
        return;
    }
    if (ScrollPress.part == ScrollPart::HorizontalThumb || ScrollPress.part == ScrollPart::VerticalThumb) {
        const bool horizontal = ScrollPress.part == ScrollPart::HorizontalThumb;
        const int32_t track = ScrollTrackLength(p->widgets[s], area, horizontal);
        const int32_t d = horizontal ? x - DragWindow.lastX : y - DragWindow.lastY;
        int32_t& offset = horizontal ? area.horizontalOffset : area.verticalOffset;
        const int32_t content = horizontal ? area.contentWidth : area.contentHeight;
        // A track of no length moves nothing rather than divide by it.
        if (track > 0) {
            const int32_t limit = std::max(0, content - VisibleSize(*p, s, horizontal));
            // The thumb's travel is scaled up to the content: with 500 of content on a track of
            // 100, 10 pixels move the offset by 50. The product is taken in 64 bits so that it
            // can't overflow.
            offset = std::clamp<int32_t>(int32_t(offset + int64_t(d) * content / track), 0, limit);
        }
        area.flags |= horizontal ? ScrollFlagHorizontalThumbHeld : ScrollFlagVerticalThumbHeld;
        // The next step is measured from here; otherwise the same movement would be added again on
        // each move.
        DragWindow.lastX = x;
        DragWindow.lastY = y;
        WindowScrollThumbsUpdate(*p, ScrollPress.scrollIndex, s);
        WidgetInvalidate(*p, s);
        return;
    }
    // An arrow repeats only while the pointer stays on the part that was pressed.
    if (ScrollPartAtPoint(*p, s, x, y).part != ScrollPress.part) {
        area.flags &= ~ScrollFlagsHeld;
        return;
    }
    switch (ScrollPress.part) {
    case ScrollPart::LeftArrow:
    case ScrollPart::RightArrow:
    case ScrollPart::UpArrow:
    case ScrollPart::DownArrow:
        // Another 2 pixels per move, so a held arrow keeps scrolling. The track has no case here
        // and pages once per press.
        ScrollPartAct(*p, s, ScrollPress.part);
        break;
    default:
        break;
    }
}

} // namespace

// Drops any press, drag or tool without telling the windows, unlike ToolCancel, which sends the
// tool's window an abort.
void InputReset() {
    InputState = InputStateReset;
    InputFlags = 0;
    PressedWidget = {ClassNone, 0, WidgetNone, 0};
    DragWindow = {};
    ToolState = {};
    ScrollPress = {ScrollPart::None, 0};
    MapSelectionReset();
}

void InputStateMachine(int32_t x, int32_t y, PointerEvent event) {
    // Must come before the window lookup: in this state x and y are distances, not a place on the
    // screen.
    if (InputState == InputStateViewportRight) {
        StateViewportRight(x, y, event);
        return;
    }
    WindowRecord* w = WindowFindAt(x, y);
    const WidgetIndex i = w != nullptr ? WidgetAtPoint(*w, x, y) : WidgetNone;
    switch (InputState) {
    // Falls through with the same event, so a press that arrives in the reset state isn't lost.
    case InputStateReset:
        TooltipTrack(ClassNone, 0, WidgetNone);
        TooltipPointerRemember(x, y);
        InputState = InputStateNormal;
        InputFlags &= ~InputFlagToolDownSent;
        [[fallthrough]];
    case InputStateNormal:
        StateNormal(w, i, x, y, event);
        break;
    case InputStateWidgetPressed:
    case InputStateDropdown:
        StatePressed(w, i, x, y, event);
        break;
    case InputStateWindowMove:
        StateWindowMove(x, y, event);
        break;
    case InputStateViewportLeft:
        StateViewportLeft(w, x, y, event);
        break;
    case InputStateScrollBar:
        StateScrollBar(w, i, x, y, event);
        break;
    case InputStateWindowResize:
        StateWindowResize(x, y, event);
        break;
    default:
        // A state without a handler starts over with the next event.
        InputState = InputStateReset;
        break;
    }
}

void InputProcess() {
    if (InputEventFlags & InputEventCloseRequested) {
        // Cleared first, so one request sends one command.
        InputEventFlags &= ~InputEventCloseRequested;
        LeaveGameSend(LeaveGameQuit);
    }
    // Without a valid screen only the close request is handled; button events stay queued.
    if (!ScreenValid) return;
    // From the top window down. Handlers may close windows and shorten the array, so the index is
    // checked again before each use.
    for (int i = int(WindowEnd - WindowArray) - 1; i >= 0; i--) {
        if (WindowArray + i >= WindowEnd) continue;
        WindowScrollsUpdate(WindowArray[i]);
        if (WindowArray + i < WindowEnd) WindowSendRefresh(WindowArray[i]);
    }
    if (GamePausedNow()) WindowFrameCounter++;
    // Comes before the buttons because a right press anchors its capture at CursorPosition, and
    // because recording and playback must take position and events in the same order.
    CursorPositionRead();
    while (const std::optional<ReadEvent> read = MouseEventRead()) {
        const PointerEvent pointer = read->event;
        // A left press while the intro runs ends it and goes no further.
        if (IntroRunning()) {
            if (pointer == PointerEvent::LeftPress) {
                IntroSkip();
                continue;
            }
        }
        if (InputFlags & InputFlagRelativeCapture) {
            // During a right drag the other buttons are dropped.
            if (pointer != PointerEvent::RightRelease) continue;
            // Movement up to the release is delivered first, then the release with none. A capture
            // last at 100 and released at 104 moves the view by 4 before it ends.
            InputStateMachine(read->x - CaptureLast.x, read->y - CaptureLast.y, PointerEvent::Move);
            CaptureLast = {read->x, read->y};
            InputStateMachine(0, 0, PointerEvent::RightRelease);
            continue;
        }
        InputStateMachine(read->x, read->y, pointer);
    }
    if (InputFlags & InputFlagRelativeCapture) {
        // Headless and windowed alike: the movement is the difference of the pointer positions.
        InputStateMachine(CursorPosition.x - CaptureLast.x, CursorPosition.y - CaptureLast.y,
                          PointerEvent::Move);
        // A captured frame ends here, so neither the cursor shape nor the tool is updated during
        // the drag.
        CaptureLast = CursorPosition;
        return;
    }
    const int32_t x = ClampX(CursorPosition.x), y = ClampY(CursorPosition.y);
    // Sent every uncaptured frame, even with the pointer at rest: held widgets, held scroll arrows
    // and tooltip timing advance on it.
    InputStateMachine(x, y, PointerEvent::Move);
    CursorUpdate(x, y);
    ToolUpdateSend(x, y);
}

// Works as a toggle: asking for the tool that is already active cancels it and returns true; false
// means the new tool is now active.
bool ToolSet(const WindowRecord& w, WidgetIndex widget, uint8_t cursor) {
    if ((InputFlags & InputFlagToolActive) && ToolState.windowClass == w.windowClass &&
        ToolState.number == w.number && ToolState.widget == widget) {
        ToolCancel();
        return true;
    }
    // Cancelled before ToolState is overwritten, since ToolCancel finds the old tool's window
    // through it.
    ToolCancel();
    InputFlags |= InputFlagToolActive;
    InputFlags &= ~InputFlagBuildingTool;
    ToolState = {w.number, w.windowClass, cursor, widget};
    return false;
}

void ToolCancel() {
    if (!(InputFlags & InputFlagToolActive)) return;
    // Cleared before the abort is sent, so a handler that calls ToolCancel itself returns at once.
    InputFlags &= ~InputFlagToolActive;
    MapSelectionInvalidate();
    MapSelectionFlags = 0;
    if (ToolState.widget < 0) return;
    if (WindowRecord* w = WindowFind(ToolState.windowClass, ToolState.number)) {
        WidgetInvalidate(*w, ToolState.widget);
        WindowSendToolAbort(*w, ToolState.widget);
    }
}

void ToolUpdateSend(int32_t x, int32_t y) {
    if (!(InputFlags & InputFlagToolActive)) return;
    WindowRecord* w = WindowFind(ToolState.windowClass, ToolState.number);
    if (w == nullptr) {
        // The tool's window has closed, so the tool ends with it.
        ToolCancel();
        return;
    }
    WindowSendToolUpdate(*w, ToolState.widget, {x, y});
}

void CursorUpdate(int32_t x, int32_t y) {
    uint8_t cursor = CursorArrow;
    // Cleared each time; away from a viewport MapTooltipText isn't called and it stays at none.
    MapTooltipArgs[0] = MapTooltipNone;
    if (WindowRecord* w = WindowFindAt(x, y)) {
        const WidgetIndex i = WidgetAtPoint(*w, x, y);
        if (i != WidgetNone) {
            const WidgetRecord& widget = w->widgets[i];
            if (widget.type == WidgetType::Viewport) {
                if (InputFlags & InputFlagToolActive)
                    cursor = ToolState.cursor;
                else if (ViewportClickPick(x, y).kind != 0)
                    cursor = CursorHand;
                MapTooltipText(x, y);
            }
            if (widget.type == WidgetType::Frame && (w->flags & WindowFlagResizable) &&
                x >= w->x + w->width - ResizeGrip && y >= w->y + w->height - ResizeGrip)
                cursor = CursorResize;
        }
    }
    // The resize cursor stays even when the pointer outruns the corner, for instance once the size
    // limit is reached.
    if (InputState == InputStateWindowResize) cursor = CursorResize;
    if (cursor == CurrentCursor) return;
    CurrentCursor = cursor;
    CursorChangeCount++;
}

// Bars are tested before the contents because they lie inside the widget's rectangle. With both
// bars and a widget from 0 to 200, the horizontal bar has its left arrow below 11, its right arrow
// from 179 to 188, and from 189 the dead corner where the bars meet.
ScrollHit ScrollPartAtPoint(const WindowRecord& w, WidgetIndex scrollWidget, int32_t x, int32_t y) {
    const WidgetRecord& s = w.widgets[scrollWidget];
    const int scrollIndex = std::min(WindowScrollIndex(w, scrollWidget), WindowScrollCount - 1);
    const ScrollArea& area = w.scrolls[scrollIndex];
    const int32_t left = w.x + s.left, right = w.x + s.right, top = w.y + s.top, bottom = w.y + s.bottom;
    const bool hasH = area.flags & ScrollFlagHorizontalBar, hasV = area.flags & ScrollFlagVerticalBar;
    if (hasH && y >= bottom - 11) {
        const int32_t limit = right - (hasV ? 11 : 0);
        if (x < left + 11) return {ScrollPart::LeftArrow, {}};
        if (x >= limit) return {ScrollPart::None, {}};
        if (x >= limit - 10) return {ScrollPart::RightArrow, {}};
        // Thumb positions count from the widget's left edge, arrow included.
        if (x < left + area.horizontalThumbStart) return {ScrollPart::TrackLeft, {}};
        if (x > left + area.horizontalThumbEnd) return {ScrollPart::TrackRight, {}};
        return {ScrollPart::HorizontalThumb, {}};
    }
    if (hasV && x >= right - 11) {
        const int32_t limit = bottom - (hasH ? 11 : 0);
        if (y < top + 11) return {ScrollPart::UpArrow, {}};
        if (y >= limit) return {ScrollPart::None, {}};
        if (y >= limit - 10) return {ScrollPart::DownArrow, {}};
        if (y < top + area.verticalThumbStart) return {ScrollPart::TrackAbove, {}};
        if (y > top + area.verticalThumbEnd) return {ScrollPart::TrackBelow, {}};
        return {ScrollPart::VerticalThumb, {}};
    }
    // The one pixel border at the left and top belongs to no part.
    if (x - left - 1 < 0 || y - top - 1 < 0) return {ScrollPart::None, {}};
    // Takes off the border and adds the scroll offset: x 51 in a widget at 0, scrolled by 200, is
    // content column 250.
    return {ScrollPart::Contents, {x - left - 1 + area.horizontalOffset, y - top - 1 + area.verticalOffset}};
}

// None while the pointer has slid off the widget, even though the press itself goes on.
WidgetIndex WindowHeldWidget(const WindowRecord& w) {
    if ((InputState == InputStateWidgetPressed || InputState == InputStateDropdown) &&
        (InputFlags & InputFlagWidgetShownPressed) && PressedWidget.windowClass == w.windowClass &&
        PressedWidget.number == w.number)
        return PressedWidget.widget;
    return WidgetNone;
}

// Unlike a held widget, this lasts until the tool is cancelled, wherever the pointer is.
WidgetIndex WindowToolWidget(const WindowRecord& w) {
    if ((InputFlags & InputFlagToolActive) && ToolState.windowClass == w.windowClass &&
        ToolState.number == w.number)
        return ToolState.widget;
    return WidgetNone;
}
