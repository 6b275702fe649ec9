/*
 * Shows a small centred box with a title and an optional message, which closes itself after a
 * number of periodic updates. Opening copies the format arguments into the window's state, and
 * Draw formats from that copy, so FormatArgs can be reused while the box is up.
 */
#include "ui/error_window.h"

#include <cstring>

#include "gfx/graphics.h"
#include "gfx/text_draw.h"
#include "ui/widget_draw.h"
#include "ui/window_manager.h"

namespace {

constexpr int16_t ErrorWidth = 240;
constexpr int16_t ErrorHeight = 42;
constexpr uint8_t ErrorColour = ColourTranslucent | 22;
constexpr uint8_t ErrorSecondsShown = 7;
constexpr int32_t ErrorTextWidth = 238;

enum Widget : uint8_t { Panel, WidgetCount };
constexpr WidgetRecord Widgets[] = {MakeWidget(WidgetType::ImageButton, ErrorColour, 0, ErrorWidth - 1, 0,
                                               ErrorHeight - 1, WidgetContentNone),
                                    WidgetEnd()};
// The extra record is the end marker; the enum and the table must grow together.
static_assert(std::size(Widgets) == WidgetCount + 1);

void OnPeriodicUpdate(WindowRecord& w) {
    ErrorWindowState& state = WindowStateOf<ErrorWindowState>(w);
    // Counts updates since opening and closes on the seventh. The state belongs to the window, so
    // it must not be used after the close.
    if (++state.seconds >= ErrorSecondsShown) WindowClose(&w);
}

void Draw(WindowRecord& w, const DrawTarget& target) {
    WindowDraw(w, target);
    ErrorWindowState& state = WindowStateOf<ErrorWindowState>(w);
    // A title alone sits 16 pixels down; with a message it moves up to 6 and the message goes at
    // 26.
    const bool hasMessage = state.message != ErrorWindowNoMessage;
    // However long the texts, they stay inside the box.
    const std::optional<DrawTarget> inside =
        DrawingClipKeep(target, w.x, w.y, w.x + w.width - 1, w.y + w.height - 1);
    if (!inside) return;
    // The message's arguments follow the title's: the title formats from the start of the block.
    DrawWrappedTextIdCentred(state.title, state.arguments, WindowTextColour, w.x + 120,
                             w.y + (hasMessage ? 6 : 16), ErrorTextWidth, *inside);
    if (hasMessage)
        DrawWrappedTextIdCentred(state.message, state.arguments, WindowTextColour, w.x + 120, w.y + 26,
                                 ErrorTextWidth, *inside);
}

constexpr WindowEvents Events{.periodicUpdate = OnPeriodicUpdate};
constexpr WindowDefinition Definition{.windowClass = WindowClassError,
                                      .width = ErrorWidth,
                                      .height = ErrorHeight,
                                      .widgets = Widgets,
                                      .creationFlags = WindowCreateStickToFront | WindowCreateTransparent,
                                      .events = &Events,
                                      .draw = Draw};

} // namespace

void ErrorWindowOpen(uint16_t title, uint16_t message) {
    ErrorWindowState state{title, message, {}, 0};
    // Copied before windows are closed or created, so whatever those calls do to FormatArgs can't
    // change this error's text.
    std::memcpy(state.arguments, FormatArgs, sizeof state.arguments);
    WindowCloseByClass(WindowClassError);
    // Centred: on a 640 x 480 screen the corner is at 200, 219.
    WindowRecord* w =
        WindowCreateAt(Definition, (ScreenWidth - ErrorWidth) / 2, (ScreenHeight - ErrorHeight) / 2,
                       ErrorWidth, ErrorHeight, Definition.creationFlags);
    // Without a window the error is dropped.
    if (w != nullptr) WindowStateOf<ErrorWindowState>(*w) = state;
}
