#pragma once
// The window manager: up to eleven windows in z-order, their creation, placement, closing, finding,
// invalidation and scroll areas, and the per-frame and per-step update passes.
#include <cstdint>

#include "ui/window.h"
#include "ui/window_system.h"

extern WindowRecord WindowArray[WindowSlotCount];
extern WindowRecord* WindowEnd; // past the last open window
extern uint16_t WindowSecondTimer;
extern uint32_t WindowFrameCounter;

// Places the window automatically, then creates it.
WindowRecord* WindowCreate(const WindowDefinition& definition);
// Null only when every slot holds a window that may not be closed for room.
WindowRecord* WindowCreateAt(const WindowDefinition& definition, int32_t x, int32_t y, int32_t width,
                             int32_t height, uint32_t creationFlags);
// Brings an open window of the class (number 0) to the front, or creates it automatically placed.
WindowRecord* WindowOpenOrFront(const WindowDefinition& definition);
// The automatic placement of a new window of that size.
ScreenPoint WindowPlacementFind(int32_t width, int32_t height);
void WindowClose(WindowRecord* w);
void WindowCloseByClass(WindowClass windowClass, uint32_t number = WindowNumberAny);
WindowRecord* WindowFind(WindowClass windowClass, uint32_t number = WindowNumberAny);
WindowRecord* MainWindowGet();
WindowRecord* WindowFindAt(int32_t x, int32_t y);
WidgetIndex WidgetAtPoint(WindowRecord& w, int32_t x, int32_t y);
void WindowBringToFront(WindowRecord* w);
bool WindowBringToFrontByClass(WindowClass windowClass, uint32_t number = 0);
void WindowInvalidate(const WindowRecord* w);
void WidgetInvalidate(const WindowRecord& w, WidgetIndex widget);
void WidgetsDisabledSet(WindowRecord& w, uint32_t mask);
void WindowMove(WindowRecord& w, int32_t dx, int32_t dy);
void WindowsPushAside(const WindowRecord& w);
void WindowsKeepOnScreen();
int WindowWidgetCount(const WindowRecord& w);
// The scroll index of a scroll-view widget: how many scroll views come before it.
int WindowScrollIndex(const WindowRecord& w, WidgetIndex widget);

void WindowScrollsInit(WindowRecord& w);
void WindowScrollsUpdate(WindowRecord& w);
// The length of a scroll bar's track between its arrows.
int32_t ScrollTrackLength(const WidgetRecord& widget, const ScrollArea& area, bool horizontal);
void WindowScrollThumbsUpdate(WindowRecord& w, int scrollIndex, WidgetIndex widget);

// Event senders: each looks the slot up in the window's handler table.
void WindowSendClose(WindowRecord& w);
void WindowSendMouseUp(WindowRecord& w, WidgetIndex widget);
void WindowSendRefresh(WindowRecord& w);
void WindowSendMouseDown(WindowRecord& w, WidgetIndex widget);
void WindowSendDropdown(WindowRecord& w, int16_t item, WidgetIndex owner);
void WindowSendPeriodicUpdate(WindowRecord& w);
void WindowSendUpdate(WindowRecord& w);
void WindowSendToolUpdate(WindowRecord& w, WidgetIndex widget, ScreenPoint at);
void WindowSendToolDown(WindowRecord& w, WidgetIndex widget, ScreenPoint at);
void WindowSendToolDrag(WindowRecord& w, WidgetIndex widget, ScreenPoint at);
void WindowSendToolUp(WindowRecord& w, WidgetIndex widget, ScreenPoint at);
void WindowSendToolAbort(WindowRecord& w, WidgetIndex widget);
ScrollSize WindowSendScrollGetSize(WindowRecord& w, int scrollIndex);
void WindowSendScrollMouseDown(WindowRecord& w, int scrollIndex, ScreenPoint content);
void WindowSendScrollMouseOver(WindowRecord& w, int scrollIndex, ScreenPoint content);
void WindowSendTextInput(WindowRecord& w, WidgetIndex widget, const char* text);
void WindowSendViewportRotate(WindowRecord& w);
void WindowSendScrollBarDown(WindowRecord& w, int scrollIndex, ScrollPart part);
bool WindowSendTooltip(WindowRecord& w, WidgetIndex widget);
void WindowPrepare(WindowRecord& w);
// The window's paint: WindowDraw and its own contents.
void WindowPaint(WindowRecord& w, const DrawTarget& target);

// Once per frame, after the game steps: redraw, view updates, the one-second event, highlights.
void WindowsUpdate();
// Once per game step: the frame counter, tooltip time, OnUpdate, the text prompt.
void WindowsFrameUpdate();
