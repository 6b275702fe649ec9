/*
 * Keeps the open windows packed at the front of one fixed array whose order is also the stacking
 * order, bottom first. Creating, closing and raising a window shift whole records, so a kept
 * WindowRecord pointer may name another window afterwards; WindowClose and WindowFindAt therefore
 * look their window up again by class and number once a handler has run. Behaviour comes from each
 * window's definition, reached through the WindowSend functions, WindowPrepare and WindowPaint.
 * Changes only mark screen areas, and WindowsUpdate has them redrawn.
 */
#include "ui/window_manager.h"

#include <algorithm>
#include <cstring>

#include "core/game_tick.h"
#include "gfx/graphics.h"
#include "platform/host/host.h"
#include "ui/dirty_blocks.h"
#include "ui/input.h"
#include "ui/prompt_window.h"
#include "ui/sound.h"
#include "ui/tooltip.h"
#include "ui/viewport_manager.h"
#include "ui/widget_draw.h"

// The slots below WindowEnd are in use without gaps; those from WindowEnd on may hold stale
// records and must not be read as windows.
WindowRecord WindowArray[WindowSlotCount];
WindowRecord* WindowEnd = WindowArray;
uint16_t WindowSecondTimer;
uint32_t WindowFrameCounter;

namespace {

constexpr uint8_t SoundWindowOpen = 40;
constexpr int32_t PlacementTop = 30;
// Rows left free under a window placed in a bottom corner: on a 480-row screen a window 100 high
// starts at row 344.
constexpr int32_t PlacementBottomBand = 36;

// Tests the position only: null and anything outside the used slots are refused, but a kept
// pointer that passes may by now name a different window.
bool IsOpen(const WindowRecord* w) {
    return w != nullptr && w >= WindowArray && w < WindowEnd;
}

// The comparisons are strict, so rectangles that merely touch do not overlap: a window at x 0 with
// width 100 leaves column 100 free.
bool Overlaps(int32_t x, int32_t y, int32_t width, int32_t height, const WindowRecord& w) {
    return x < w.x + w.width && x + width > w.x && y < w.y + w.height && y + height > w.y;
}

// Windows that stick to the back are not counted, so a new window may be placed over them.
bool OverlapsAnyWindow(int32_t x, int32_t y, int32_t width, int32_t height) {
    for (WindowRecord* w = WindowArray; w < WindowEnd; w++)
        if (!(w->flags & WindowFlagStickToBack) && Overlaps(x, y, width, height, *w)) return true;
    return false;
}

bool Fits(int32_t x, int32_t y, int32_t width, int32_t height) {
    return x >= 0 && y >= PlacementTop && x + width <= ScreenWidth && y + height <= ScreenHeight &&
           !OverlapsAnyWindow(x, y, width, height);
}

// Lets a window hang off the sides and the bottom, but not over other windows. With width 200 on a
// 640-wide screen x may run from -50 to 540, which leaves at least 150 columns visible at the left
// and 100 at the right.
bool FitsLoosely(int32_t x, int32_t y, int32_t width, int32_t height) {
    return x >= -(width / 4) && x <= ScreenWidth - 2 * (width / 4) && y >= PlacementTop &&
           y <= ScreenHeight - height / 4 && !OverlapsAnyWindow(x, y, width, height);
}

// The lowest window that may be closed to make room, or null.
WindowRecord* EvictionCandidate() {
    for (WindowRecord* w = WindowArray; w < WindowEnd; w++)
        if (!(w->flags & (WindowFlagStickToBack | WindowFlagStickToFront | WindowFlagProtected))) return w;
    return nullptr;
}

// Keeps the array in three bands: stick-to-back windows lowest, ordinary ones above them,
// stick-to-front ones on top. A new window enters at the top of its own band.
WindowRecord* InsertionSlot(uint32_t creationFlags) {
    WindowRecord* slot = WindowEnd;
    if (creationFlags & WindowCreateStickToFront) return slot;
    if (creationFlags & WindowCreateStickToBack) {
        while (slot > WindowArray && !((slot - 1)->flags & WindowFlagStickToBack))
            slot--;
        return slot;
    }
    while (slot > WindowArray && ((slot - 1)->flags & WindowFlagStickToFront))
        slot--;
    return slot;
}

// A window without a definition or event table gets a shared empty table, so the senders only have
// to test the one handler they want.
const WindowEvents& EventsOf(const WindowRecord& w) {
    static constexpr WindowEvents None{};
    return w.definition != nullptr && w.definition->events != nullptr ? *w.definition->events : None;
}

// Moves a window and its viewport by the offset, redrawing where it was and where it is.
void WindowShift(WindowRecord& w, int32_t dx, int32_t dy) {
    if (dx == 0 && dy == 0) return;
    // The old area has to be marked before the coordinates change; the call at the end marks the
    // new one.
    WindowInvalidate(&w);
    w.x = int16_t(w.x + dx);
    w.y = int16_t(w.y + dy);
    // The viewport holds its own screen position, not one relative to the window, so it must move
    // by the same offset.
    if (w.viewport != nullptr) {
        w.viewport->screenX = int16_t(w.viewport->screenX + dx);
        w.viewport->screenY = int16_t(w.viewport->screenY + dy);
    }
    WindowInvalidate(&w);
}

// Maps a content offset to a pixel along the bar, with offset 0 at 11. A track of 100 and content
// of 400 put offset 200 at 200 * 100 / 400 + 11 = 61. The 64-bit offset keeps the product from
// overflowing, and empty content skips the division by zero.
int32_t ThumbPosition(int64_t offset, int32_t track, int32_t content) {
    return content == 0 ? 11 : int32_t(offset * track / content + 11);
}

} // namespace

void WindowSystemInit() {
    ColourShadeTableBuild();
    // The records are wiped without sending close events, so the windows' close handlers do not
    // run here.
    std::memset(WindowArray, 0, sizeof WindowArray);
    WindowEnd = WindowArray;
    ViewportsReset();
    InputReset();
    TooltipReset();
    TextPromptClose();
}

// Tries the screen corners, then spots beside each open window, then the same with looser limits,
// and at last a cascade from the top left. The first spot that fits is taken.
ScreenPoint WindowPlacementFind(int32_t width, int32_t height) {
    const int32_t w = width, h = height;
    const ScreenPoint corners[] = {{0, 32},
                                   {0, ScreenHeight - PlacementBottomBand - h},
                                   {ScreenWidth - w, 32},
                                   {ScreenWidth - w, ScreenHeight - PlacementBottomBand - h}};
    ScreenPoint found{};
    bool placed = false;
    for (const ScreenPoint& p : corners)
        if (!placed && Fits(p.x, p.y, w, h)) found = p, placed = true;
    // The first pass tries all eight spots around each window and demands a full fit; the second
    // tries only the first four but accepts a window partly off the screen.
    for (int pass = 0; pass < 2 && !placed; pass++) {
        for (WindowRecord* o = WindowArray; o < WindowEnd && !placed; o++) {
            if (o->flags & WindowFlagStickToBack) continue;
            const int32_t X = o->x, Y = o->y, WW = o->width, WH = o->height;
            // Right, left, below and above, first lined up with the window's top or left edge,
            // then with its bottom or right edge. The gap is 2 pixels: beside a window at x 100
            // with width 200, the right-hand spot starts at 302.
            const ScreenPoint around[] = {{X + WW + 2, Y},          {X - w - 2, Y},
                                          {X, Y + WH + 2},          {X, Y - h - 2},
                                          {X + WW + 2, Y + WH - h}, {X - w - 2, Y + WH - h},
                                          {X + WW - w, Y + WH + 2}, {X + WW - w, Y - h - 2}};
            const int candidates = pass == 0 ? 8 : 4;
            for (int i = 0; i < candidates && !placed; i++) {
                const ScreenPoint p = around[i];
                if (pass == 0 ? Fits(p.x, p.y, w, h) : FitsLoosely(p.x, p.y, w, h)) found = p, placed = true;
            }
        }
    }
    if (!placed) {
        found = {0, 32};
        // Steps on while some window has its corner exactly here, and rescans from the bottom
        // because a window already passed may sit at the new spot. Windows at (0, 32) and (5, 37)
        // give (10, 42). The spot only moves down and right, so the loop ends.
        for (bool moved = true; moved;) {
            moved = false;
            for (WindowRecord* o = WindowArray; o < WindowEnd; o++)
                if (o->x == found.x && o->y == found.y) {
                    found.x += 5, found.y += 5, moved = true;
                    break;
                }
        }
    }
    // The loose pass may have picked a spot past a side, so x is pulled back: 540 with width 200
    // on a 640-wide screen becomes 440. The row is left as found.
    if (found.x < 0) found.x = 0;
    if (found.x + w > ScreenWidth) found.x -= found.x + w - ScreenWidth;
    return found;
}

WindowRecord* WindowCreate(const WindowDefinition& definition) {
    // The place is chosen before WindowCreateAt closes anything for room, so a window evicted
    // there still counted as an obstacle.
    const ScreenPoint at = WindowPlacementFind(definition.width, definition.height);
    return WindowCreateAt(definition, at.x, at.y, definition.width, definition.height,
                          definition.creationFlags);
}

// Only the addresses of the definition and its widget table are kept, so both must outlive the
// window. Records from the chosen slot up move by one, which makes earlier pointers to them name
// other windows. The new window's number starts as 0.
WindowRecord* WindowCreateAt(const WindowDefinition& definition, int32_t x, int32_t y, int32_t width,
                             int32_t height, uint32_t creationFlags) {
    // A window opened by the OnClose of a window closed for room finds no room: it does not close
    // another in turn, so eviction cannot chain without end.
    static bool evicting = false;
    // One close is normally enough, but the close handler may open a window that fills the slot
    // again, so the loop repeats up to a limit.
    for (int pass = 0; WindowEnd == WindowArray + WindowSlotCount; pass++) {
        WindowRecord* evicted = EvictionCandidate();
        if (evicted == nullptr || evicting || pass >= WindowSlotCount) return nullptr;
        evicting = true;
        WindowClose(evicted);
        evicting = false;
    }
    WindowRecord* slot = InsertionSlot(creationFlags);
    // The loop above has left at least one free slot for this shift. Source and destination
    // overlap, hence memmove.
    std::memmove(slot + 1, slot, (WindowEnd - slot) * sizeof(WindowRecord));
    WindowRecord& w = *slot;
    std::memset(&w, 0, sizeof w);
    w.definition = &definition;
    w.windowClass = definition.windowClass;
    // Creation flags from bit 8 up become the window's own flags, so creation bit 8 is stored as
    // bit 0; the low eight bits only matter during creation.
    w.flags = uint16_t(creationFlags >> 8);
    if (!(w.flags & (WindowFlagStickToBack | WindowFlagStickToFront))) {
        WindowHighlightCountdownSet(w, 3);
        SoundPlay(SoundWindowOpen, x + width / 2);
    }
    w.x = int16_t(x);
    w.y = int16_t(y);
    w.width = int16_t(width);
    w.height = int16_t(height);
    // Minimum and maximum both start at the current size; a window meant to be resized has to
    // widen that range afterwards.
    w.minWidth = w.maxWidth = int16_t(width);
    w.minHeight = w.maxHeight = int16_t(height);
    w.widgets = definition.widgets;
    w.enabledWidgets = definition.enabledWidgets;
    w.holdRepeatWidgets = definition.holdRepeatWidgets;
    w.followedEntity = FollowedEntityNone;
    // The window is counted as open before it is prepared, so a prepare handler that searches for
    // it can find it.
    WindowEnd++;
    WindowPrepare(w);
    WindowInvalidate(&w);
    return &w;
}

// A window already open keeps its scroll positions. Only a new one has its scroll areas set up,
// since WindowCreate does not do that. Returns null when no slot could be had.
WindowRecord* WindowOpenOrFront(const WindowDefinition& definition) {
    if (WindowBringToFrontByClass(definition.windowClass, 0)) return WindowFind(definition.windowClass, 0);
    WindowRecord* w = WindowCreate(definition);
    if (w != nullptr) WindowScrollsInit(*w);
    return w;
}

// The close handler runs while the window is still in the array. It may open, close or raise
// windows, so the record is looked up again before it is removed; a pointer held by the caller is
// not valid for this window afterwards.
void WindowClose(WindowRecord* w) {
    if (!IsOpen(w)) return;
    const WindowClass windowClass = w->windowClass;
    const uint16_t number = w->number;
    WindowSendClose(*w);
    w = WindowFind(windowClass, number);
    // Null here means the handler has already closed this window itself.
    if (w == nullptr) return;
    if (w->viewport != nullptr) {
        w->viewport->width = 0;
        w->viewport = nullptr;
    }
    // Has to come before the records shift, after which w names the next window up.
    WindowInvalidate(w);
    // Closes the gap: with five windows open, removing index 1 moves three records down. For the
    // top window the count is 0.
    std::memmove(w, w + 1, (WindowEnd - w - 1) * sizeof(WindowRecord));
    WindowEnd--;
    ActiveViewportListBuild();
}

// Starts the search anew after each close because the records have shifted. It ends only when no
// match is left, so a close handler must not keep opening matching windows.
void WindowCloseByClass(WindowClass windowClass, uint32_t number) {
    while (WindowRecord* w = WindowFind(windowClass, number))
        WindowClose(w);
}

void WindowsCloseFloating() {
    WindowCloseByClass(WindowClassDropdown);
    // The windows to close are taken first: one that opens another as it closes does not keep the
    // loop going.
    struct Floating {
        WindowClass windowClass;
        uint16_t number;
    };
    Floating floating[WindowSlotCount];
    int count = 0;
    for (WindowRecord* w = WindowEnd; w > WindowArray;) {
        w--;
        if (!(w->flags & (WindowFlagStickToBack | WindowFlagStickToFront)))
            floating[count++] = {w->windowClass, w->number};
    }
    // A window that went away with an earlier one is not found, and WindowClose ignores the null.
    for (int i = 0; i < count; i++)
        WindowClose(WindowFind(floating[i].windowClass, floating[i].number));
}

// Right and bottom edges are exclusive. A window without a viewport keeps the all-zero rectangle
// from the initialisation.
WindowStackAreas WindowStackAreasRead() {
    WindowStackAreas stack{};
    for (const WindowRecord* w = WindowArray; w < WindowEnd; w++) {
        WindowScreenArea& area = stack.windows[stack.count++];
        area.window = {w->x, w->y, w->x + w->width, w->y + w->height};
        if (const ViewportRecord* v = w->viewport)
            area.viewport = {v->screenX, v->screenY, v->screenX + v->width, v->screenY + v->height};
    }
    return stack;
}

// Searches from the bottom, so among several matches the lowest in the stack is returned.
// WindowNumberAny lies just above the 16-bit range, so no 16-bit number can equal it.
WindowRecord* WindowFind(WindowClass windowClass, uint32_t number) {
    for (WindowRecord* w = WindowArray; w < WindowEnd; w++)
        if (w->windowClass == windowClass && (number == WindowNumberAny || w->number == number)) return w;
    return nullptr;
}

WindowRecord* MainWindowGet() {
    return WindowFind(WindowClassMainView);
}

// Takes the topmost window under the point and sends it a refresh, which may move or close it. The
// window is then found and tested again, and if it no longer covers the point the search restarts,
// at most 12 times in all before giving null.
WindowRecord* WindowFindAt(int32_t x, int32_t y) {
    for (int searches = 0; searches <= WindowSlotCount; searches++) {
        WindowRecord* found = nullptr;
        for (WindowRecord* w = WindowEnd; w > WindowArray;) {
            w--;
            if (x >= w->x && x < w->x + w->width && y >= w->y && y < w->y + w->height) {
                found = w;
                break;
            }
        }
        if (found == nullptr) return nullptr;
        const WindowClass windowClass = found->windowClass;
        const uint16_t number = found->number;
        WindowSendRefresh(*found);
        // A window that closed itself on the refresh: search again.
        WindowRecord* again = WindowFind(windowClass, number);
        if (again != nullptr && x >= again->x && x < again->x + again->width && y >= again->y &&
            y < again->y + again->height)
            return again;
    }
    return nullptr;
}

// Prepares the window first, as that may change its widgets or disabled mask. The scan does not
// stop at the first hit: where widgets overlap, the later one in the table wins. Widget edges are
// inclusive, so left 10 to right 20 covers 11 columns.
WidgetIndex WidgetAtPoint(WindowRecord& w, int32_t x, int32_t y) {
    WindowPrepare(w);
    WidgetIndex hit = WidgetNone;
    for (WidgetIndex i = 0; w.widgets != nullptr && w.widgets[i].type != WidgetType::End; i++) {
        const WidgetRecord& widget = w.widgets[i];
        if (widget.type == WidgetType::Empty) continue;
        // Only the first 32 widgets have a bit in the mask, so later ones are never skipped as
        // disabled.
        if (i < 32 && (w.disabledWidgets & (1u << i))) continue;
        if (x >= w.x + widget.left && x <= w.x + widget.right && y >= w.y + widget.top &&
            y <= w.y + widget.bottom)
            hit = i;
    }
    // A hit on a dropdown box is passed to the widget after it, which must therefore directly
    // follow the box in the table.
    if (hit != WidgetNone && w.widgets[hit].type == WidgetType::DropdownBox) hit++;
    return hit;
}

void WindowBringToFront(WindowRecord* w) {
    if (!IsOpen(w)) return;
    if (!(w->flags & (WindowFlagStickToBack | WindowFlagStickToFront))) {
        // An ordinary window rises to just below the stick-to-front ones: from A, B, C, T with T
        // in front, raising A gives B, C, A, T. The caller's pointer then names B.
        WindowRecord* top = WindowEnd - 1;
        while (top > w && (top->flags & WindowFlagStickToFront))
            top--;
        if (top > w) {
            WindowRecord moving = *w;
            std::memmove(w, w + 1, (top - w) * sizeof(WindowRecord));
            *top = moving;
            w = top;
            WindowInvalidate(w);
        }
    }
    // Keeps at least 20 columns in view at the left: x -190 with width 200 ends at 10, so the
    // window shifts right by 10.
    if (w->x + w->width < 20) WindowShift(*w, 20 - (w->x + w->width), 0);
}

bool WindowBringToFrontByClass(WindowClass windowClass, uint32_t number) {
    WindowRecord* w = WindowFind(windowClass, number);
    if (w == nullptr) return false;
    // The highlight is set before the raise, since w may name another window afterwards; the
    // countdown travels with the record.
    WindowHighlightCountdownSet(*w, 3);
    WindowInvalidate(w);
    WindowBringToFront(w);
    return true;
}

void WindowInvalidate(const WindowRecord* w) {
    if (w == nullptr) return;
    ScreenRectInvalidate(w->x, w->y, w->x + w->width, w->y + w->height);
}

// Widget edges are inclusive and the marked rectangle's far edges exclusive, hence the + 1.
// Indexes outside the table and hidden widgets are ignored.
void WidgetInvalidate(const WindowRecord& w, WidgetIndex widget) {
    if (widget < 0 || widget >= WindowWidgetCount(w)) return;
    const WidgetRecord& r = w.widgets[widget];
    if (r.left == WidgetLeftHidden) return;
    ScreenRectInvalidate(w.x + r.left, w.y + r.top, w.x + r.right + 1, w.y + r.bottom + 1);
}

void WindowInvalidateByClass(WindowClass windowClass, uint32_t number) {
    for (WindowRecord* w = WindowArray; w < WindowEnd; w++)
        if (w->windowClass == windowClass && (number == WindowNumberAny || w->number == number))
            WindowInvalidate(w);
}

void WindowWidgetInvalidateByClass(WindowClass windowClass, uint8_t widget, uint32_t number) {
    for (WindowRecord* w = WindowArray; w < WindowEnd; w++)
        if (w->windowClass == windowClass && (number == WindowNumberAny || w->number == number))
            WidgetInvalidate(*w, widget);
}

// The mask replaces the old one whole, but only widgets whose bit flipped are redrawn: going from
// binary 0110 to 0011 marks widgets 0 and 2.
void WidgetsDisabledSet(WindowRecord& w, uint32_t mask) {
    const uint32_t changed = w.disabledWidgets ^ mask;
    if (changed == 0) return;
    w.disabledWidgets = mask;
    for (int i = 0; i < 32; i++)
        if (changed & (1u << i)) WidgetInvalidate(w, WidgetIndex(i));
}

void WindowMove(WindowRecord& w, int32_t dx, int32_t dy) {
    WindowShift(w, dx, dy);
}

// Moves each overlapping ordinary window to 3 columns right of w: with w ending at 300, one at x
// 250 goes to 303. Nothing moves if that would leave 10 columns or fewer before the screen's edge.
// Pass the record in the array, not a copy, because w is told apart by its address.
void WindowsPushAside(const WindowRecord& w) {
    const int32_t right = w.x + w.width;
    if (right + 13 >= ScreenWidth) return;
    for (WindowRecord* o = WindowArray; o < WindowEnd; o++) {
        if (o == &w || (o->flags & (WindowFlagStickToBack | WindowFlagStickToFront))) continue;
        if (!Overlaps(o->x, o->y, o->width, o->height, w)) continue;
        WindowShift(*o, right + 3 - o->x, 0);
    }
}

// Brings back windows whose top-left corner is within 10 pixels of the right or bottom edge, or
// past it. They are laid out in a cascade, the first at (8, 38), the next at (16, 46). Windows
// with a stick flag may lie 34 rows lower before they are moved.
void WindowsKeepOnScreen() {
    int32_t p = 8;
    for (WindowRecord* w = WindowArray; w < WindowEnd; w++) {
        const int32_t band = (w->flags & (WindowFlagStickToBack | WindowFlagStickToFront)) ? 34 : 0;
        if (w->x + 10 >= ScreenWidth || w->y + 10 - band >= ScreenHeight) {
            WindowShift(*w, p - w->x, p + 30 - w->y);
            p += 8;
        }
    }
}

// Walks the table to its End marker, which every table must have; a null table counts as 0.
int WindowWidgetCount(const WindowRecord& w) {
    int count = 0;
    while (w.widgets != nullptr && w.widgets[count].type != WidgetType::End)
        count++;
    return count;
}

int WindowScrollIndex(const WindowRecord& w, WidgetIndex widget) {
    int index = 0;
    for (WidgetIndex i = 0; i < widget; i++)
        if (w.widgets[i].type == WidgetType::ScrollView) index++;
    return index;
}

// Areas go to scroll views by order: the first view in the table uses scrolls[0], the next
// scrolls[1], and views beyond WindowScrollCount get none. Resetting the area also returns its
// offsets to 0.
void WindowScrollsInit(WindowRecord& w) {
    int scrollIndex = 0;
    const int widgetCount = WindowWidgetCount(w);
    for (WidgetIndex i = 0; i < widgetCount && scrollIndex < WindowScrollCount; i++) {
        const WidgetRecord& widget = w.widgets[i];
        if (widget.type != WidgetType::ScrollView) continue;
        ScrollArea& area = w.scrolls[scrollIndex];
        area = {};
        const ScrollSize size = WindowSendScrollGetSize(w, scrollIndex);
        area.contentWidth = size.width;
        area.contentHeight = size.height;
        // Bit 0 of content asks for a horizontal bar and bit 1 for a vertical one, so 3 gives
        // both. The flags must be set before the thumbs are computed, because bars without a flag
        // are skipped there.
        if (widget.content & 1) area.flags |= ScrollFlagHorizontalBar;
        if (widget.content & 2) area.flags |= ScrollFlagVerticalBar;
        WindowScrollThumbsUpdate(w, scrollIndex, i);
        scrollIndex++;
    }
}

// Unlike WindowScrollsInit this keeps offsets and flags. A new size counts only along a direction
// that has a bar, and only then are the thumbs recomputed and the window redrawn.
void WindowScrollsUpdate(WindowRecord& w) {
    int scrollIndex = 0;
    const int widgetCount = WindowWidgetCount(w); // once, not per widget: every window, every frame
    for (WidgetIndex i = 0; i < widgetCount && scrollIndex < WindowScrollCount; i++) {
        if (w.widgets[i].type != WidgetType::ScrollView) continue;
        ScrollArea& area = w.scrolls[scrollIndex];
        const ScrollSize size = WindowSendScrollGetSize(w, scrollIndex);
        bool changed = false;
        if ((area.flags & ScrollFlagHorizontalBar) && area.contentWidth != size.width)
            area.contentWidth = size.width, changed = true;
        if ((area.flags & ScrollFlagVerticalBar) && area.contentHeight != size.height)
            area.contentHeight = size.height, changed = true;
        if (changed) {
            WindowScrollThumbsUpdate(w, scrollIndex, i);
            WindowInvalidate(&w);
        }
        scrollIndex++;
    }
}

// A view from left 0 to right 200 has a track of 179, or 168 when both bars are present and the
// other one takes its 11 pixels.
int32_t ScrollTrackLength(const WidgetRecord& widget, const ScrollArea& area, bool horizontal) {
    const bool both = (area.flags & ScrollFlagHorizontalBar) && (area.flags & ScrollFlagVerticalBar);
    const int32_t span = horizontal ? widget.right - widget.left : widget.bottom - widget.top;
    return span - 21 - (both ? 11 : 0);
}

void WindowScrollThumbsUpdate(WindowRecord& w, int scrollIndex, WidgetIndex widget) {
    ScrollArea& area = w.scrolls[scrollIndex];
    const WidgetRecord& r = w.widgets[widget];
    auto thumb = [&](bool horizontal, int32_t offset, int32_t content, int32_t& start, int32_t& end) {
        const int32_t track = ScrollTrackLength(r, area, horizontal);
        // The thumb's end lies a visible size past its start: the track plus what the arrows take.
        const int32_t visible = track + 19;
        start = ThumbPosition(offset, track, content);
        // With a track of 179, content of 400 and offset 0, the thumb runs from 11 to 198 * 179 /
        // 400 + 11 = 99. Content of 100 would put the end at 365, so it is held to 189.
        end = std::min(ThumbPosition(int64_t(offset) + visible, track, content), track + 10);
    };
    if (area.flags & ScrollFlagHorizontalBar)
        thumb(true, area.horizontalOffset, area.contentWidth, area.horizontalThumbStart,
              area.horizontalThumbEnd);
    if (area.flags & ScrollFlagVerticalBar)
        thumb(false, area.verticalOffset, area.contentHeight, area.verticalThumbStart, area.verticalThumbEnd);
}

// Here and in the senders below, an event without a handler in the window's table is simply
// dropped.
void WindowSendClose(WindowRecord& w) {
    if (auto f = EventsOf(w).close) f(w);
}
void WindowSendMouseUp(WindowRecord& w, WidgetIndex widget) {
    if (auto f = EventsOf(w).mouseUp) f(w, widget);
}
void WindowSendRefresh(WindowRecord& w) {
    if (auto f = EventsOf(w).refresh) f(w);
}
void WindowSendMouseDown(WindowRecord& w, WidgetIndex widget) {
    if (auto f = EventsOf(w).mouseDown) f(w, widget);
}
void WindowSendDropdown(WindowRecord& w, int16_t item, WidgetIndex owner) {
    if (auto f = EventsOf(w).dropdown) f(w, item, owner);
}
void WindowSendPeriodicUpdate(WindowRecord& w) {
    if (auto f = EventsOf(w).periodicUpdate) f(w);
}
void WindowSendUpdate(WindowRecord& w) {
    if (auto f = EventsOf(w).update) f(w);
}
void WindowSendToolUpdate(WindowRecord& w, WidgetIndex widget, ScreenPoint at) {
    if (auto f = EventsOf(w).toolUpdate) f(w, widget, at);
}
void WindowSendToolDown(WindowRecord& w, WidgetIndex widget, ScreenPoint at) {
    if (auto f = EventsOf(w).toolDown) f(w, widget, at);
}
void WindowSendToolDrag(WindowRecord& w, WidgetIndex widget, ScreenPoint at) {
    if (auto f = EventsOf(w).toolDrag) f(w, widget, at);
}
void WindowSendToolUp(WindowRecord& w, WidgetIndex widget, ScreenPoint at) {
    if (auto f = EventsOf(w).toolUp) f(w, widget, at);
}
void WindowSendToolAbort(WindowRecord& w, WidgetIndex widget) {
    if (auto f = EventsOf(w).toolAbort) f(w, widget);
}
ScrollSize WindowSendScrollGetSize(WindowRecord& w, int scrollIndex) {
    if (auto f = EventsOf(w).scrollGetSize) return f(w, scrollIndex);
    // Without a handler the content counts as empty, which ThumbPosition allows for.
    return {0, 0};
}
void WindowSendScrollMouseDown(WindowRecord& w, int scrollIndex, ScreenPoint content) {
    if (auto f = EventsOf(w).scrollMouseDown) f(w, scrollIndex, content);
}
void WindowSendScrollMouseOver(WindowRecord& w, int scrollIndex, ScreenPoint content) {
    if (auto f = EventsOf(w).scrollMouseOver) f(w, scrollIndex, content);
}
void WindowSendTextInput(WindowRecord& w, WidgetIndex widget, const char* text) {
    if (auto f = EventsOf(w).textInput) f(w, widget, text);
}
void WindowSendViewportRotate(WindowRecord& w) {
    if (auto f = EventsOf(w).viewportRotate) f(w);
}
void WindowSendScrollBarDown(WindowRecord& w, int scrollIndex, ScrollPart part) {
    if (auto f = EventsOf(w).scrollBarDown) f(w, scrollIndex, part);
}
bool WindowSendTooltip(WindowRecord& w, WidgetIndex widget) {
    if (auto f = EventsOf(w).tooltip) return f(w, widget);
    // Only a handler can answer false; a window without one gets true.
    return true;
}

// The prepare and draw handlers sit in the definition itself, not in its event table, so EventsOf
// is not used for them.
void WindowPrepare(WindowRecord& w) {
    if (w.definition != nullptr && w.definition->prepare != nullptr) w.definition->prepare(w);
}

void WindowPaint(WindowRecord& w, const DrawTarget& target) {
    // The text colour is shared by all windows, so it is set again here before a window with
    // widgets draws.
    if (w.widgets != nullptr && w.widgets[0].type != WidgetType::End) WindowTextColour = 0x22;
    // A draw handler replaces WindowDraw altogether and must call it itself if it wants the
    // standard drawing.
    if (w.definition != nullptr && w.definition->draw != nullptr)
        w.definition->draw(w, target);
    else
        WindowDraw(w, target);
}

// Handlers may open and close windows while these walk the array, so each step re-reads the end
// and the walk goes by index from the top.
template <class Visit> void ForEachWindowTopDown(Visit visit) {
    for (int i = int(WindowEnd - WindowArray) - 1; i >= 0; i--) {
        // A handler may have closed several windows: with six open, one at index 5 that closes
        // three leaves indexes 4 and 3 past the end.
        if (WindowArray + i >= WindowEnd) continue;
        visit(WindowArray[i]);
    }
}

// Without a valid screen the whole pass is skipped, so the second timer and the highlights stand
// still too. The redraw comes before the handlers, so areas they mark wait for a later redraw.
void WindowsUpdate() {
    if (!ScreenValid) return;
    PresentedRects.count = 0;
    DirtyBlocksGeometryUpdate(ScreenDrawTarget.width, ScreenDrawTarget.height, DirtyGrid.blockWidth);
    // Painting is for the eye: unwatched, the blocks stay marked for the first frame someone sees.
    if (Host->watched()) DirtyBlocksRedraw();
    for (int i = 0; WindowArray + i < WindowEnd; i++)
        if (WindowArray[i].viewport != nullptr) ViewportUpdate(WindowArray[i]);
    WindowSecondTimer = uint16_t(WindowSecondTimer + FrameDeltaMs);
    // The timer restarts from 0 and drops the excess: reaching 1010 leaves 0, not 10.
    if (WindowSecondTimer >= 1000) {
        WindowSecondTimer = 0;
        ForEachWindowTopDown([](WindowRecord& w) { WindowSendPeriodicUpdate(w); });
    }
    ForEachWindowTopDown([](WindowRecord& w) {
        const uint8_t countdown = WindowHighlightCountdown(w);
        if (countdown == 0) return;
        WindowHighlightCountdownSet(w, countdown - 1);
        // A countdown of 3 lasts three updates. The window is redrawn on the step from 1 to 0 so
        // that the highlight disappears.
        if (countdown == 1) WindowInvalidate(&w);
    });
}

// Does not test ScreenValid as WindowsUpdate does, so update handlers run even without a screen.
// The prompt is polled last, after every window has had its update.
void WindowsFrameUpdate() {
    WindowFrameCounter++;
    TooltipTimeAdvance(FrameDeltaMs);
    ForEachWindowTopDown([](WindowRecord& w) { WindowSendUpdate(w); });
    TextPromptPoll();
}
