/*
 * Shows the land tool's settings and lets the player change them. The window keeps no copy of its
 * own: clicks write ToolSize and the two style variables, Prepare turns the styles back into
 * pressed buttons, and Draw shows the size. Window and tool end together, since closing the window
 * cancels the tool and an update that finds the tool inactive closes the window.
 */
#include "core/land_window.h"

#include <iterator>

#include "core/land_tool.h"
#include "gfx/interface_images.h"
#include "gfx/sprite.h"
#include "ui/input.h"
#include "ui/widget_draw.h"
#include "ui/window_manager.h"

namespace {

constexpr uint8_t Colour = 24;
constexpr int16_t Width = 52;
constexpr int16_t Height = 388;
constexpr uint16_t TextTitle = 2411;
constexpr uint16_t TextSmaller = 2407;
constexpr uint16_t TextLarger = 2408;
constexpr uint16_t TextSurfaceStyleFirst = 2303;
constexpr uint16_t TextEdgeStyleFirst = 2309;

// These are indices into Widgets, so both must keep the same order. Six surface and four edge
// buttons put SurfaceFirst at 6, EdgeFirst at 12 and WidgetCount at 16.
enum Widget : uint8_t {
    Frame,
    Caption,
    CloseBox,
    SizeImage,
    Smaller,
    Larger,
    SurfaceFirst,
    EdgeFirst = SurfaceFirst + SurfaceStyleCount,
    WidgetCount = EdgeFirst + EdgeStyleCount,
};

constexpr int16_t StyleTop = 68;
constexpr int16_t StyleStep = 31;

constexpr WidgetRecord StyleButton(int index, uint32_t image, uint16_t tooltip) {
    // Each button is one pixel shorter than the step, which leaves a gap. Index 6 spans 254 to 283
    // and index 7 starts at 285; the last, index 9, ends at 376, inside the height of 388.
    const int16_t top = int16_t(StyleTop + StyleStep * index);
    return MakeWidget(WidgetType::ImageButton, Colour, 4, 47, top, int16_t(top + StyleStep - 2), image,
                      tooltip);
}

constexpr WidgetRecord Widgets[] = {
    MakeWidget(WidgetType::Frame, Colour, 0, Width - 1, 0, Height - 1),
    MakeWidget(WidgetType::Caption, Colour, 1, Width - 2, 1, 14, TextTitle),
    MakeWidget(WidgetType::CloseBox, Colour, Width - 13, Width - 3, 2, 13),
    MakeWidget(WidgetType::Image, Colour, 10, 41, 17, 48),
    MakeWidget(WidgetType::ImageButton, Colour, 4, 23, 50, 63, ImageSmallerArea, TextSmaller),
    MakeWidget(WidgetType::ImageButton, Colour, 28, 47, 50, 63, ImageLargerArea, TextLarger),
    StyleButton(0, ImageSurfaceStyleFirst + 0, TextSurfaceStyleFirst + 0),
    StyleButton(1, ImageSurfaceStyleFirst + 1, TextSurfaceStyleFirst + 1),
    StyleButton(2, ImageSurfaceStyleFirst + 2, TextSurfaceStyleFirst + 2),
    StyleButton(3, ImageSurfaceStyleFirst + 3, TextSurfaceStyleFirst + 3),
    StyleButton(4, ImageSurfaceStyleFirst + 4, TextSurfaceStyleFirst + 4),
    StyleButton(5, ImageSurfaceStyleFirst + 5, TextSurfaceStyleFirst + 5),
    StyleButton(6, ImageEdgeStyleFirst + 0, TextEdgeStyleFirst + 0),
    StyleButton(7, ImageEdgeStyleFirst + 1, TextEdgeStyleFirst + 1),
    StyleButton(8, ImageEdgeStyleFirst + 2, TextEdgeStyleFirst + 2),
    StyleButton(9, ImageEdgeStyleFirst + 3, TextEdgeStyleFirst + 3),
    WidgetEnd(),
};
// The extra one is the WidgetEnd entry. This catches a missing or surplus row, but not rows in the
// wrong order.
static_assert(std::size(Widgets) == WidgetCount + 1);

// Sets the bits from SurfaceFirst up to the last widget: 0xffff without its low six bits is
// 0xffc0. The shifts need WidgetCount to stay below 32.
constexpr uint32_t StyleButtonsMask = ((1u << WidgetCount) - 1) & ~((1u << SurfaceFirst) - 1);
constexpr uint32_t EnabledMask = (1u << CloseBox) | (1u << Smaller) | (1u << Larger) | StyleButtonsMask;

// A style button chooses its style, or, pressed again, no change of that style.
uint8_t StyleToggled(uint8_t chosen, uint8_t style) {
    return chosen == style ? StyleKeep : style;
}

void OnMouseUp(WindowRecord& w, WidgetIndex widget) {
    if (widget == CloseBox) {
        // Returns at once, so the record is not used after closing.
        WindowClose(&w);
        return;
    }
    // The limits keep the size within 0 to 5; without the lower one, the unsigned value would wrap
    // from 0 to 255.
    if (widget == Smaller && ToolSize > LandToolSizeSmallest) ToolSize--;
    if (widget == Larger && ToolSize < ToolSizeLargest) ToolSize++;
    // The distance from the group's first button is the style number, so buttons must follow the
    // order of the styles.
    if (widget >= SurfaceFirst && widget < EdgeFirst)
        LandToolSurfaceStyle = StyleToggled(LandToolSurfaceStyle, uint8_t(widget - SurfaceFirst));
    if (widget >= EdgeFirst && widget < WidgetCount)
        LandToolEdgeStyle = StyleToggled(LandToolEdgeStyle, uint8_t(widget - EdgeFirst));
    WindowInvalidate(&w);
}

void OnClose(WindowRecord&) {
    // The test keeps this from cancelling a different tool that has become active in the meantime.
    if (LandToolIsActive()) ToolCancel();
}

void OnUpdate(WindowRecord& w) {
    // The tool can end without this window, for instance by a second click on its toolbar button.
    if (!LandToolIsActive()) WindowClose(&w);
}

void Prepare(WindowRecord& w) {
    uint32_t pressed = 0;
    // Surface style 2 presses bit 8. A value beyond the count presses nothing, where an unchecked
    // one could set the bit of a button in another group.
    if (LandToolSurfaceStyle < SurfaceStyleCount) pressed |= 1u << (SurfaceFirst + LandToolSurfaceStyle);
    if (LandToolEdgeStyle < EdgeStyleCount) pressed |= 1u << (EdgeFirst + LandToolEdgeStyle);
    w.pressedWidgets = pressed;
}

void Draw(WindowRecord& w, const DrawTarget& target) {
    // The window goes first, so that the size picture lands on top of it.
    WindowDraw(w, target);
    ToolSizeImageDraw(w, SizeImage, target);
}

constexpr WindowEvents Events{.close = OnClose, .mouseUp = OnMouseUp, .update = OnUpdate};
constexpr WindowDefinition Definition{.windowClass = WindowClassLand,
                                      .width = Width,
                                      .height = Height,
                                      .widgets = Widgets,
                                      .enabledWidgets = EnabledMask,
                                      .events = &Events,
                                      .prepare = Prepare,
                                      .draw = Draw};

} // namespace

void ToolSizeImageDraw(const WindowRecord& w, WidgetIndex image, const DrawTarget& target) {
    const WidgetRecord& widget = w.widgets[image];
    // Sprites from ImageToolSizeFirst must follow the sizes in order, starting with size 0. Widget
    // positions are relative to the window, hence the added w.x and w.y.
    DrawSprite(ImageId(ImageToolSizeFirst + ToolSize), w.x + widget.left, w.y + widget.top, target);
}

void LandWindowOpen() {
    WindowOpenOrFront(Definition);
}
