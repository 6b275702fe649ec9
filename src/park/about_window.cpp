/*
 * Keeps at most one window of a fixed size open and paints its logo and text by hand over its
 * widgets. AboutWindowOpen passes the constant Definition to the window manager, and that ties
 * together the widget table, the enabled widgets, the mouse handler and the draw callback. Clicks
 * come back through OnMouseUp, which closes the window or opens one of the two credits windows.
 * Nothing is stored here between calls.
 */
#include "park/about_window.h"

#include <algorithm>
#include <iterator>

#include "gfx/graphics.h"
#include "gfx/sprite.h"
#include "gfx/text_draw.h"
#include "park/credits_window.h"
#include "ui/toolbars.h"
#include "ui/widget_draw.h"
#include "ui/window_manager.h"

namespace {

constexpr uint8_t Colour = 7;
constexpr int16_t Width = 400;
constexpr int16_t Height = 330;
constexpr int32_t HighestTop = 30;
constexpr int32_t LogoWidth = 200;
constexpr uint16_t TextCaption = 717;   // "About"
constexpr uint16_t TextName = 832;      // the game's name
constexpr uint16_t TextCreditLine = 833;
constexpr uint16_t TextCredits = 834;
constexpr uint16_t TextMusicCredits = 835;
constexpr char VersionText[] = "Version 1.0";
constexpr uint8_t NameColour = TextColourWindow | 2; // white
constexpr uint8_t LineColour = 0x22;

// The order must match Widgets: these values tell OnMouseUp which widget was clicked and give the
// bit positions in enabledWidgets.
enum Widget : uint8_t { Frame, Caption, CloseBox, CreditsButton, MusicCreditsButton, WidgetCount };
constexpr WidgetRecord Widgets[] = {
    FrameWidget(Colour, Width, Height),
    CaptionWidget(Colour, Width, TextCaption),
    CloseBoxWidget(Colour, Width),
    MakeWidget(WidgetType::TextButton, Colour, 40, 189, 304, 317, TextCredits),
    MakeWidget(WidgetType::TextButton, Colour, 210, 359, 304, 317, TextMusicCredits),
    WidgetEnd(),
};
// The extra entry is the WidgetEnd terminator, so a widget added to only one of the two lists
// fails to compile.
static_assert(std::size(Widgets) == WidgetCount + 1);

void OnMouseUp(WindowRecord& w, WidgetIndex widget) {
    switch (widget) {
    case CloseBox:
        WindowClose(&w);
        break;
    case CreditsButton:
        CreditsWindowOpen();
        break;
    case MusicCreditsButton:
        MusicCreditsWindowOpen();
        break;
    default:
        break;
    }
}

// Here x is the middle of the text, not its start: text 100 wide centred on 200 starts at 150.
void DrawCentred(const char* text, uint8_t colour, int32_t x, int32_t y, const DrawTarget& target) {
    DrawString(colour, x - MeasureTextWidth(text) / 2, y, text, target);
}

void Draw(WindowRecord& w, const DrawTarget& target) {
    // The widgets go first, so that the logo and the text land on top of them.
    WindowDraw(w, target);
    const int32_t centre = w.x + Width / 2;
    DrawSprite(TitleLogoImage, centre - LogoWidth / 2, w.y + 22, target);
    DrawTextIdCentred(TextName, nullptr, NameColour, centre, w.y + 172, target);
    DrawCentred(VersionText, LineColour, centre, w.y + 188, target);
    DrawTextIdCentred(TextCreditLine, nullptr, LineColour, centre, w.y + 214, target);
    DrawCentred("Shape the land, build rides, lay paths and hire staff;", LineColour, centre, w.y + 240, target);
    DrawCentred("guests come, queue, ride, eat and tell you what they think.", LineColour, centre, w.y + 252,
                target);
}

constexpr WindowEvents Events{.mouseUp = OnMouseUp};
constexpr WindowDefinition Definition{.windowClass = WindowClassAbout,
                                      .width = Width,
                                      .height = Height,
                                      .widgets = Widgets,
                                      .enabledWidgets =
                                          (1u << CloseBox) | (1u << CreditsButton) | (1u << MusicCreditsButton),
                                      .events = &Events,
                                      .draw = Draw};

} // namespace

void AboutWindowOpen() {
    if (WindowBringToFrontByClass(WindowClassAbout)) return;
    const int32_t x = (ScreenWidth - Width) / 2;
    // A screen 480 high puts the top at 75; one 360 high would give 15, which is raised to 30.
    const int32_t y = std::max(HighestTop, (ScreenHeight - Height) / 2);
    WindowCreateAt(Definition, x, y, Width, Height, 0);
}
