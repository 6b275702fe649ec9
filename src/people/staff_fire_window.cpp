// The prompt that asks before a staff member is sacked.
#include <cstring>

#include "gfx/graphics.h"
#include "gfx/text_draw.h"
#include "gfx/text_format.h"
#include "people/person.h"
#include "people/person_window.h"
#include "people/staff.h"
#include "ui/widget_draw.h"
#include "ui/window_manager.h"

namespace {

// The size serves the widget layout, the window definition and the centring in
// StaffFireConfirmOpen alike.
constexpr int16_t Width = 200;
constexpr int16_t Height = 100;
constexpr uint8_t Colour = 22 | ColourTranslucent;
constexpr uint16_t TextCaption = 1684;  // "Sack staff"
constexpr uint16_t TextQuestion = 1686; // "Are you sure you want to sack \x82?"
constexpr uint16_t TextYes = 1685;
constexpr uint16_t TextCancel = 962;

// The names are positions in the table below, so both must keep the same order; click handling and
// the enabled mask rely on it.
enum Widget : uint8_t { Frame, Caption, CloseBox, Yes, Cancel, WidgetCount };
constexpr WidgetRecord Widgets[] = {
    FrameWidget(Colour, Width, Height),
    CaptionWidget(Colour, Width, TextCaption),
    CloseBoxWidget(Colour, Width),
    MakeWidget(WidgetType::TextButton, Colour, 10, 94, 80, 91, TextYes),
    MakeWidget(WidgetType::TextButton, Colour, 105, 189, 80, 91, TextCancel),
    WidgetEnd(),
};
// The extra entry is the end marker, which has no name in the enum.
static_assert(std::size(Widgets) == WidgetCount + 1);

// The member the prompt asks about; a prompt whose member is gone, or no staff member, closes.
const Entity* Member(WindowRecord& w) {
    const Entity* member = StaffMemberGet(w.number);
    if (member == nullptr) WindowClose(&w);
    return member;
}

void OnMouseUp(WindowRecord& w, WidgetIndex widget) {
    switch (widget) {
    case CloseBox:
    case Cancel:
        WindowClose(&w);
        break;
    case Yes:
        // The member is looked up again, as it may have gone while the prompt was open. After a
        // successful sacking the prompt is not closed here; the next update finds no member and
        // closes it.
        if (Member(w) != nullptr) StaffFireSend(w.number);
        break;
    default:
        break;
    }
}

void OnUpdate(WindowRecord& w) {
    Member(w);
}

void Draw(WindowRecord& w, const DrawTarget& target) {
    WindowDraw(w, target);
    // Drawing uses the plain lookup instead of Member, so a window is not closed in the middle of
    // being drawn.
    const Entity* member = StaffMemberGet(w.number);
    if (member == nullptr) return;
    uint8_t block[FormatArgsSize]{};
    const uint16_t name = member->nameTextId;
    const uint32_t number = PersonOf(*member).number;
    // The text arguments are packed without padding: the name's text id in bytes 0 and 1, the
    // number in bytes 2 to 5. Copying bytes avoids a misaligned 32-bit write at offset 2.
    std::memcpy(block, &name, sizeof name);
    std::memcpy(block + 2, &number, sizeof number);
    // The centre is half the window's width, and wrapping at 196 leaves 2 pixels free on either
    // side.
    DrawWrappedTextIdCentred(TextQuestion, block, WindowTextColour, w.x + 100, w.y + 47, 196, target);
}

constexpr WindowEvents Events{.mouseUp = OnMouseUp, .update = OnUpdate};
constexpr WindowDefinition Definition{.windowClass = WindowClassFireStaffPrompt,
                                      .width = Width,
                                      .height = Height,
                                      .widgets = Widgets,
                                      .enabledWidgets = (1u << CloseBox) | (1u << Yes) | (1u << Cancel),
                                      .events = &Events,
                                      .draw = Draw};

} // namespace

void StaffFireConfirmOpen(uint16_t member) {
    if (StaffMemberGet(member) == nullptr) return;
    // A prompt already open for this member is raised instead of opening a second one.
    if (WindowBringToFrontByClass(WindowClassFireStaffPrompt, member)) return;
    const int32_t x = ScreenWidth / 2 - Width / 2;
    // The top edge is kept at 30 or lower on the screen: a height of 480 gives 190, but a height
    // of 150 would give 25 and is moved to 30.
    const int32_t y = ScreenHeight / 2 - Height / 2 < 30 ? 30 : ScreenHeight / 2 - Height / 2;
    WindowRecord* w = WindowCreateAt(Definition, x, y, Width, Height, WindowCreateTransparent);
    // The update and draw handlers find the member through this number, so it must be set as soon
    // as the window exists.
    if (w != nullptr) w->number = member;
}
