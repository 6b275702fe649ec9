/*
 * Gives tests a screen backed by a plain pixel buffer and windows whose handlers write what they
 * are told into the global TestWindows. Constructing a WindowScreen resets the window system, the
 * dirty grid and that log, so it has to come before any window is opened. Redraw then paints what
 * has become dirty, and the destructor resets the window system and detaches the buffer.
 */
#include "support/window_fixture.h"

#include <cstring>

#include "gfx/graphics.h"
#include "platform/host/headless/headless_host.h"
#include "ui/dirty_blocks.h"
#include "ui/widget_draw.h"
#include "ui/window_manager.h"

TestWindowLog TestWindows;

namespace {

// Appends to both lists, so that the same position in each describes one event; events without a
// widget hold WidgetNone there.
void Log(WindowEvent event, WidgetIndex widget = WidgetNone) {
    TestWindows.events.push_back(event);
    TestWindows.widgets.push_back(widget);
}

// The order must match TestWidget, whose values index this table. Edges are left, right, top,
// bottom and inclusive: 0 to 199 is 200 pixels wide.
constexpr WidgetRecord Widgets[] = {MakeWidget(WidgetType::Frame, 1, 0, 199, 0, 149),
                                    MakeWidget(WidgetType::Caption, 1, 1, 198, 1, 14, 0),
                                    MakeWidget(WidgetType::CloseBox, 1, 187, 197, 2, 13, 0),
                                    MakeWidget(WidgetType::TextButton, 1, 10, 89, 20, 33, 0, 0),
                                    MakeWidget(WidgetType::ScrollView, 1, 10, 189, 40, 139, 3),
                                    WidgetEnd()};
// The extra entry is the end marker, which TestWidgetCount does not include.
static_assert(std::size(Widgets) == TestWidgetCount + 1);

// Two handlers use the widget slot for something else: dropdown stores the chosen item, and
// textInput stores 0 for null text and 1 otherwise. Asking for the scroll size is not logged.
constexpr WindowEvents Events{
    .close = [](WindowRecord&) { Log(WindowEvent::OnClose); },
    .mouseUp = [](WindowRecord&, WidgetIndex widget) { Log(WindowEvent::OnMouseUp, widget); },
    .mouseDown = [](WindowRecord&, WidgetIndex widget) { Log(WindowEvent::OnMouseDown, widget); },
    .dropdown = [](WindowRecord&, int16_t item, WidgetIndex) { Log(WindowEvent::OnDropdown, item); },
    .periodicUpdate = [](WindowRecord&) { Log(WindowEvent::OnPeriodicUpdate); },
    .scrollGetSize =
        [](WindowRecord&, int) {
            // Larger than the scroll view's 180 x 100 in both directions, so there is content to
            // scroll either way.
            return ScrollSize{600, 400};
        },
    .textInput = [](WindowRecord&, WidgetIndex,
                    const char* text) { Log(WindowEvent::OnTextInput, text == nullptr ? 0 : 1); },
};

// Counts the paint before the ordinary drawing, so tests can tell whether a redraw reached a
// window.
void Draw(WindowRecord& w, const DrawTarget& target) {
    TestWindows.paints++;
    WindowDraw(w, target);
}

// One bit per widget index, here bits 2, 3 and 4; the frame and caption stay out.
constexpr uint32_t Enabled = (1u << TestCloseBox) | (1u << TestButton) | (1u << TestScroll);

} // namespace

const WindowDefinition TestWindowDefinition{.windowClass = TestWindowClassA,
                                            .width = 200,
                                            .height = 150,
                                            .widgets = Widgets,
                                            .enabledWidgets = Enabled,
                                            .holdRepeatWidgets = 1u << TestButton,
                                            .events = &Events,
                                            .draw = Draw};
// Shares the handlers and the log with the first window, and an entry does not say which window it
// came from. The button has no hold-repeat here.
const WindowDefinition TestTransparentDefinition{.windowClass = TestWindowClassB,
                                                 .width = 200,
                                                 .height = 150,
                                                 .widgets = Widgets,
                                                 .enabledWidgets = Enabled,
                                                 .creationFlags = WindowCreateTransparent,
                                                 .events = &Events,
                                                 .draw = Draw};

// The definition and its widgets are static, so they outlive the call. It has no handlers, so it
// adds nothing to the log.
WindowRecord* OpenBackdrop() {
    static constexpr WidgetRecord Widgets[] = {MakeWidget(WidgetType::Frame, 1, 0, 639, 0, 479), WidgetEnd()};
    static constexpr WindowDefinition Backdrop{
        .windowClass = TestWindowClassC, .width = 640, .height = 480, .widgets = Widgets};
    return WindowCreateAt(Backdrop, 0, 0, 640, 480, WindowCreateStickToBack);
}

WindowScreen::WindowScreen() : pixels(640 * 480, 0) {
    // A screen someone watches: each frame's update paints what is dirty.
    Host = HeadlessHost();
    HeadlessReset();
    HeadlessWatchedSet(true);
    // The target points straight into the vector's storage, so pixels must not be resized while
    // the screen exists.
    ScreenDrawTarget = {pixels.data(), 0, 0, 640, 480, 0, 0};
    ScreenWidth = 640;
    ScreenHeight = 480;
    ScreenValid = 1;
    WindowSystemInit();
    DirtyBlocksGeometryUpdate(640, 480, 64);
    // Cleared after the window system and grid geometry are set up, so that the first redraw
    // starts with no blocks marked.
    std::memset(DirtyGrid.blocks, 0, sizeof DirtyGrid.blocks);
    PresentedRects.count = 0;
    TestWindows = {};
}

WindowScreen::~WindowScreen() {
    WindowSystemInit();
    ScreenValid = 0;
    // The pixels are freed right after this body, and the global target would otherwise keep
    // pointing at them.
    ScreenDrawTarget = {};
}

void WindowScreen::Redraw() {
    // Zeroed first, so that afterwards the list holds the rectangles of this redraw alone.
    PresentedRects.count = 0;
    DirtyBlocksRedraw();
}
