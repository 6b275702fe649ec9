// The new campaign window: the ride or item a campaign is for, its length and cost, and the button
// that starts it.
#include "park/marketing_campaign_window.h"

#include <cstring>

#include "core/game_state_image.h"
#include "gfx/text_draw.h"
#include "park/finance.h"
#include "park/park_window_tabs.h"
#include "people/shop_items.h"
#include "rides/ride.h"
#include "rides/ride_type.h"
#include "ui/tooltip.h"
#include "ui/widget_draw.h"
#include "ui/window_manager.h"

namespace {

constexpr int16_t Width = 350;
constexpr int16_t Height = 107;
constexpr uint8_t Colour = 19;

constexpr uint16_t TextCaptionArgument = 863;
constexpr uint16_t TextDescriptionFirst = 2434; // + type
constexpr uint16_t TextWeeksFirst = 2446;       // + weeks - 1
constexpr uint16_t TextCostPerWeek = 2453;
constexpr uint16_t TextTotalCost = 2454;
constexpr uint16_t TextChooseOne = 2427;
constexpr uint16_t TextLengthOfTime = 2442;
constexpr uint16_t TextStart = 2443;
constexpr uint16_t TextRide = 2444, TextItem = 2445;
constexpr uint16_t TextArrow = 725;
constexpr uint8_t NoSubject = 0xFF;
constexpr uint8_t NoArguments[DropdownItemArgumentsSize] = {};
// Ride types that are shops or facilities: no campaign is run for them.
constexpr uint32_t NotARideFlags = 0x3820000;

// The values index both widget tables below and give the bit numbers in Enabled, so a new widget
// goes into the enum and both tables at the same place. Count is the number of widgets; each table
// holds one entry more, for WidgetEnd.
enum Widget : uint8_t { Frame, Caption, CloseBox, SubjectBox, SubjectArrow, WeeksBox, WeeksArrow, Start, Count };

// Box and Arrow take the same right and top, so that the arrow lies inside its box: Box(100, 341,
// 24) covers 100 to 341 by 24 to 35, and Arrow(341, 24) covers 330 to 340 by 25 to 34.
// WidgetsNoSubject spells out these same numbers for its empty places.
constexpr WidgetRecord Box(int16_t left, int16_t right, int16_t top) {
    return MakeWidget(WidgetType::DropdownBox, Colour, left, right, top, int16_t(top + 11));
}
constexpr WidgetRecord Arrow(int16_t right, int16_t top) {
    return MakeWidget(WidgetType::TextButton, Colour, int16_t(right - 11), int16_t(right - 1), int16_t(top + 1),
                      int16_t(top + 10), TextArrow);
}
constexpr WidgetRecord Widgets[] = {
    FrameWidget(Colour, Width, Height),
    CaptionWidget(Colour, Width, TextCaptionArgument),
    CloseBoxWidget(Colour, Width),
    Box(100, 341, 24),
    Arrow(341, 24),
    Box(100, 250, 41),
    Arrow(250, 41),
    MakeWidget(WidgetType::TextButton, Colour, 14, 335, 86, 99, TextStart),
    WidgetEnd(),
};
static_assert(std::size(Widgets) == Count + 1);
// The park's own campaigns have no subject to choose.
constexpr WidgetRecord WidgetsNoSubject[] = {
    FrameWidget(Colour, Width, Height),
    CaptionWidget(Colour, Width, TextCaptionArgument),
    CloseBoxWidget(Colour, Width),
    MakeWidget(WidgetType::Empty, Colour, 100, 341, 24, 35),
    MakeWidget(WidgetType::Empty, Colour, 330, 340, 25, 34),
    Box(100, 250, 41),
    Arrow(250, 41),
    MakeWidget(WidgetType::TextButton, Colour, 14, 335, 86, 99, TextStart),
    WidgetEnd(),
};
static_assert(std::size(WidgetsNoSubject) == Count + 1);
// Serves both tables. With WidgetsNoSubject the subject bits stay set, and OnMouseDown turns the
// arrow away through NeedsSubject.
constexpr uint32_t Enabled =
    (1u << CloseBox) | (1u << SubjectBox) | (1u << SubjectArrow) | (1u << WeeksBox) | (1u << WeeksArrow) | (1u << Start);

// Lives in the window record. The weeks run from 1 to MarketingLongestWeeks: weeks - 1 is used as
// a shift and as a text offset, so 0 must not get in.
struct State {
    uint8_t type;
    uint8_t weeks;
    uint8_t subject; // a ride or an item; NoSubject until chosen
};
State& StateOf(WindowRecord& w) {
    return WindowStateOf<State>(w);
}

bool NeedsSubject(uint8_t type) {
    return CampaignHasRide(type) || type == CampaignFreeFoodOrDrink;
}

// The rides a campaign may be for, or the food and drink the park's stalls sell, in order.
int SubjectsList(uint8_t type, uint8_t (&subjects)[DropdownItemCapacity]) {
    int count = 0;
    if (CampaignHasRide(type)) {
        // Subjects come out in ride order, and the list stops growing once the dropdown's capacity
        // is reached.
        for (int ride = 0; ride < RideCount && count < DropdownItemCapacity; ride++) {
            const RideRecord* record = RideGet(uint8_t(ride));
            if (record != nullptr && !(RideTypeInfo[record->type].flags & NotARideFlags))
                subjects[count++] = uint8_t(ride);
        }
        return count;
    }
    // One bit for each item, so an item sold by several stalls is listed once, and the rows follow
    // item numbers rather than the order of the stalls.
    uint16_t sold = 0;
    for (int ride = 0; ride < RideCount; ride++) {
        const RideRecord* record = RideGet(uint8_t(ride));
        if (record == nullptr) continue;
        for (const uint8_t item : {RideTypeShopItems[record->type].firstItem, RideTypeShopItems[record->type].secondItem})
            if (ShopItemValid(item)) sold |= ShopItemBit(item);
    }
    // Drops whatever else the stalls sell that is neither food nor drink.
    sold &= ShopItemsFoodOrDrink;
    for (uint8_t item = 0; item < ShopItemCount; item++)
        if (sold & ShopItemBit(item)) subjects[count++] = item;
    return count;
}

// A chosen subject that is no longer there counts as not chosen.
bool SubjectStillThere(uint8_t type, uint8_t subject) {
    uint8_t subjects[DropdownItemCapacity];
    const int count = SubjectsList(type, subjects);
    for (int i = 0; i < count; i++)
        if (subjects[i] == subject) return true;
    return false;
}

// Opens the list with the box's own height and a width that follows it: the subject box gives 341
// - 100 - 3 = 238. Both masks are cleared here, so a caller sets its checked row only after this
// call.
void DropdownUnder(WindowRecord& w, WidgetIndex box, int count) {
    const WidgetRecord& owner = w.widgets[box];
    DropdownOpen(count, owner.colour, w.x + owner.left, w.y + owner.top, owner.bottom - owner.top + 1,
                 owner.right - owner.left - 3, true);
    DropdownItems.disabled = 0;
    DropdownItems.checked = 0;
}

// The row's text is an argument itself: the id fills the first two bytes and that text's own
// arguments follow. DropdownItemArgumentsSize - 2 bytes are read from `arguments`, whatever the
// text uses.
void Row(int row, uint16_t text, const uint8_t* arguments) {
    DropdownItems.texts[row] = DropdownTextArgument;
    std::memset(DropdownItems.arguments[row], 0, DropdownItemArgumentsSize);
    std::memcpy(DropdownItems.arguments[row], &text, sizeof text);
    std::memcpy(DropdownItems.arguments[row] + 2, arguments, DropdownItemArgumentsSize - 2);
}

void OnMouseUp(WindowRecord& w, WidgetIndex widget) {
    State& s = StateOf(w);
    if (widget == CloseBox) {
        WindowClose(&w);
        return;
    }
    if (widget != Start) return;
    // Tested again at the click, since a ride can be gone, or an item no longer sold, since
    // Prepare last set the button's state.
    if (NeedsSubject(s.type) && (s.subject == NoSubject || !SubjectStillThere(s.type, s.subject))) return;
    // A campaign without a subject sends 0, so the NoSubject marker does not reach the command.
    const uint8_t subject = NeedsSubject(s.type) ? s.subject : 0;
    // A refused command leaves the window open with its choices as they were.
    if (MarketingCampaignStartSend(s.type, s.weeks, subject, GameCommandNoText) != GameCommandFailure)
        WindowClose(&w);
}

void OnMouseDown(WindowRecord& w, WidgetIndex widget) {
    State& s = StateOf(w);
    if (widget == WeeksArrow) {
        DropdownUnder(w, WeeksBox, MarketingLongestWeeks);
        for (int row = 0; row < MarketingLongestWeeks; row++)
            Row(row, uint16_t(TextWeeksFirst + row), NoArguments);
        // Bit 0 stands for one week, so 3 weeks check bit 2, the third row.
        DropdownItems.checked = uint64_t{1} << (s.weeks - 1);
        return;
    }
    if (widget != SubjectArrow || !NeedsSubject(s.type)) return;
    uint8_t subjects[DropdownItemCapacity];
    const int count = SubjectsList(s.type, subjects);
    // With nothing to choose from, no empty dropdown is opened.
    if (count == 0) return;
    DropdownUnder(w, SubjectBox, count);
    for (int row = 0; row < count; row++) {
        uint8_t name[8]{};
        MarketingSubjectNameArguments(s.type, subjects[row], name);
        // The subject's name arrives as a text id followed by its arguments; Row takes the two
        // apart.
        uint16_t text;
        std::memcpy(&text, name, sizeof text);
        Row(row, text, name + 2);
        if (subjects[row] == s.subject) DropdownItems.checked = uint64_t{1} << row;
    }
}

void OnDropdown(WindowRecord& w, int16_t item, WidgetIndex owner) {
    State& s = StateOf(w);
    // A negative item is no choice and changes nothing.
    if (item < 0) return;
    if (owner == WeeksArrow && item < MarketingLongestWeeks) s.weeks = uint8_t(item + 1);
    if (owner == SubjectArrow) {
        // Only the row number comes back, so the list is built again by the rules that filled the
        // dropdown. A row past its end leaves the subject alone.
        uint8_t subjects[DropdownItemCapacity];
        if (item < SubjectsList(s.type, subjects)) s.subject = subjects[item];
    }
    WindowInvalidate(&w);
}

void Prepare(WindowRecord& w) {
    State& s = StateOf(w);
    // Chosen anew at each call from the type, because the definition itself always starts with
    // Widgets.
    w.widgets = NeedsSubject(s.type) ? Widgets : WidgetsNoSubject;
    TextWords caption;
    caption.Word(uint16_t(TextDescriptionFirst + s.type));
    // The caption widget shows TextCaptionArgument, which takes the id of the real text from the
    // start of FormatArgs: type 2 gives 2434 + 2 = 2436.
    std::memcpy(FormatArgs, caption.bytes, 2);
    // Worked out afresh rather than stored, so Start goes grey when the chosen subject disappears
    // and can be used again if it comes back.
    const bool ready = !NeedsSubject(s.type) || (s.subject != NoSubject && SubjectStillThere(s.type, s.subject));
    w.disabledWidgets = ready ? 0 : 1u << Start;
}

void Draw(WindowRecord& w, const DrawTarget& target) {
    WindowDraw(w, target);
    State& s = StateOf(w);
    if (NeedsSubject(s.type)) {
        WindowTextLine(w, target, 14, 25, CampaignHasRide(s.type) ? TextRide : TextItem);
        const WidgetRecord& box = w.widgets[SubjectBox];
        TextWords subject;
        // Falls back to the prompt for a vanished subject, in step with the test that disables
        // Start. The stored subject is left as it is.
        if (s.subject != NoSubject && SubjectStillThere(s.type, s.subject)) {
            MarketingSubjectNameArguments(s.type, s.subject, subject.bytes);
        } else {
            subject.Word(TextChooseOne);
        }
        // The caption's text serves here too, as a holder for any text id with its arguments. The
        // width keeps clear of the arrow: text starts at 102, may run 341 - 100 - 14 = 227, and so
        // ends at 329, just before the arrow at 330.
        DrawTextIdClipped(TextCaptionArgument, subject.bytes, WindowTextColour, w.x + box.left + 2, w.y + box.top + 1,
                          box.right - box.left - 14, target);
    }
    WindowTextLine(w, target, 14, 42, TextLengthOfTime);
    const WidgetRecord& weeks = w.widgets[WeeksBox];
    // Week texts start at one week, so 3 weeks show text 2446 + 3 - 1 = 2448.
    DrawTextIdClipped(uint16_t(TextWeeksFirst + s.weeks - 1), nullptr, WindowTextColour, w.x + weeks.left + 2,
                      w.y + weeks.top + 1, weeks.right - weeks.left - 14, target);
    TextWords perWeek, total;
    perWeek.Long(MarketingWeeklyCost[s.type]);
    total.Long(MarketingWeeklyCost[s.type] * s.weeks);
    WindowTextLine(w, target, 14, 60, TextCostPerWeek, perWeek);
    WindowTextLine(w, target, 14, 72, TextTotalCost, total);
}

constexpr WindowEvents Events{.mouseUp = OnMouseUp, .mouseDown = OnMouseDown, .dropdown = OnDropdown};
constexpr WindowDefinition Definition{.windowClass = WindowClassMarketingCampaign,
                                      .width = Width,
                                      .height = Height,
                                      .widgets = Widgets,
                                      .enabledWidgets = Enabled,
                                      .events = &Events,
                                      .prepare = Prepare,
                                      .draw = Draw};

} // namespace

// The range is checked before anything is closed, so a bad type leaves an open campaign window
// alone. It also guards the later uses of the type, which index MarketingWeeklyCost and offset the
// caption's text id with no check of their own.
void MarketingCampaignWindowOpen(uint8_t type) {
    if (type >= MarketingCampaignTypeCount) return;
    WindowCloseByClass(WindowClassMarketingCampaign);
    WindowRecord* w = WindowCreate(Definition);
    if (w == nullptr) return;
    w->number = 0;
    // Starts at one week with nothing chosen, so Start stays disabled until a subject is picked,
    // or is ready at once for a campaign that needs none.
    StateOf(*w) = {type, 1, NoSubject};
}
