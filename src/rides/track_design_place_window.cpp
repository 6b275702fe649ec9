// The window with the picture of the chosen design, titled with its name.
#include <cstring>
#include <iterator>

#include "gfx/graphics.h"
#include "gfx/text_format.h"
#include "rides/track_design.h"
#include "ui/widget_draw.h"
#include "ui/window_manager.h"

namespace {

constexpr uint8_t Colour = 1;
constexpr int16_t Width = 262;
constexpr int16_t Height = 222;
constexpr int16_t PictureLeft = 3;
constexpr int16_t PictureTop = 17;
constexpr uint16_t TextTitle = 2334;

// The order must match the Widgets array below, since these values serve as widget indexes.
enum Widget : uint8_t { Frame, Caption, CloseBox, WidgetCount };
constexpr WidgetRecord Widgets[] = {
    FrameWidget(Colour, Width, Height),
    CaptionWidget(Colour, Width, TextTitle),
    CloseBoxWidget(Colour, Width),
    WidgetEnd(),
};
// The array holds one entry more than the enum because of its closing WidgetEnd.
static_assert(std::size(Widgets) == WidgetCount + 1);

void OnMouseUp(WindowRecord& w, WidgetIndex widget) {
    if (widget == CloseBox) WindowClose(&w);
}

// The caption is the design's name: the file name up to its first dot.
void Prepare(WindowRecord&) {
    // Static, because the caption is drawn after this function has returned and the registered
    // name must still be there.
    static char name[TrackDesignNameSize];
    const char* path = FileNameBuffer;
    // Each separator moves the start past it, so the part after the last slash or backslash
    // remains: "a/b/Big.Loop.x" gives "Big" once the name is cut at its first dot.
    for (const char* c = FileNameBuffer; *c != 0; c++)
        if (*c == '/' || *c == '\\') path = c + 1;
    // An overlong name is cut to leave room for the terminator.
    const size_t length = strnlen(path, sizeof name - 1);
    std::memcpy(name, path, length);
    name[length] = 0;
    if (char* dot = std::strchr(name, '.')) *dot = 0;
    FormatArgsSet32(0, FormatStringRegister(name));
}

// The picture's pixels straight onto the target, 0 left transparent.
void PictureDraw(int32_t left, int32_t top, const DrawTarget& target) {
    // The picture is copied pixel for pixel without scaling, so it is drawn only at normal zoom.
    if (!TrackDesignPreview.present || target.zoom != 0) return;
    for (int32_t row = 0; row < TrackDesignPreviewHeight; row++) {
        // Screen rows become rows of the target, and those outside it are skipped before any
        // address is formed.
        const int32_t y = top + row - target.y;
        if (y < 0 || y >= target.height) continue;
        // A line in memory is longer than the visible width by rowSkip, so both make up the
        // stride.
        uint8_t* line = target.bits + y * (target.width + target.rowSkip);
        const uint8_t* pixels = TrackDesignPreview.pixels + row * TrackDesignPreviewWidth;
        for (int32_t column = 0; column < TrackDesignPreviewWidth; column++) {
            const int32_t x = left + column - target.x;
            if (x >= 0 && x < target.width && pixels[column] != 0) line[x] = pixels[column];
        }
    }
}

// The picture goes on after the widgets, or the frame would cover it.
void Draw(WindowRecord& w, const DrawTarget& target) {
    WindowDraw(w, target);
    PictureDraw(w.x + PictureLeft, w.y + PictureTop, target);
}

constexpr WindowEvents Events{.mouseUp = OnMouseUp};
constexpr WindowDefinition Definition{.windowClass = WindowClassTrackDesignPlacement,
                                      .width = Width,
                                      .height = Height,
                                      .widgets = Widgets,
                                      .enabledWidgets = 1u << CloseBox,
                                      .events = &Events,
                                      .prepare = Prepare,
                                      .draw = Draw};

} // namespace

// Replaces a picture window already open, and opens none when no picture was read.
void TrackDesignPlaceWindowOpen() {
    WindowCloseByClass(WindowClassTrackDesignPlacement);
    if (!TrackDesignPreview.present) return;
    const int32_t x = ScreenWidth / 2 - Width / 2;
    // Centred, but never higher than 30: a screen 480 high gives 240 - 111 = 129, while one 240
    // high would give 9 and gets 30.
    const int32_t y = ScreenHeight / 2 - Height / 2 < 30 ? 30 : ScreenHeight / 2 - Height / 2;
    WindowCreateAt(Definition, x, y, Width, Height, 0);
}
