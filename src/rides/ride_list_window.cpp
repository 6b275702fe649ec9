/*
 * Lists the used rides in a scrolling window, a row each with the name and one chosen figure, and
 * opens or closes them all by button. RideList holds ride numbers in sorted order, so each use of
 * a row looks its ride up again. The figure shown and the key sorted by are separate: the dropdown
 * sets RideListInfoType alone, and Sort copies it to the key and rebuilds. RideListBuildSorted
 * runs on each update and before each drawing, and rebuilds when the rows no longer match the
 * rides in use. RideListInfoOf turns a figure into text for ScrollDraw.
 */
#include "rides/ride_list_window.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "gfx/interface_images.h"
#include "gfx/sprite.h"
#include "gfx/text_draw.h"
#include "gfx/text_format.h"
#include "rides/ride_commands.h"
#include "rides/ride_status.h"
#include "rides/ride_type.h"
#include "rides/ride_window.h"
#include "ui/tooltip.h"
#include "ui/widget_draw.h"
#include "ui/window_manager.h"

namespace {

constexpr int16_t Width = 340;
constexpr int16_t Height = 240;
constexpr uint8_t Colour = 1;
constexpr uint8_t PanelColour = 24;
constexpr int32_t RowHeight = 10;
constexpr uint8_t RowNone = 0xff;
constexpr uint8_t RowTextColour = 0x21;
constexpr uint8_t HighlightTextColour = 0x22;
constexpr uint8_t WarningTextColour = 0x23; // red
constexpr uint32_t HighlightFill = 0x200002A;
// Clips a long name just before InfoLeft, so it can't run into the figure.
constexpr int32_t NameWidth = 159;
constexpr int32_t InfoLeft = 160;
constexpr int32_t InfoWidth = 157;
// Window updates per round of the tab's animation; Draw scales the step down to an image number.
constexpr int TabFrameSteps = 64;

constexpr uint16_t TextCaption = 2925;
constexpr uint16_t TextCloseAll = 2926;
constexpr uint16_t TextOpenAll = 2927;
constexpr uint16_t TextSort = 2928;
constexpr uint16_t TextSortTooltip = 2832;
constexpr uint16_t TextInfoTooltip = 1909;
// The figures' names are consecutive texts in the order of the information types, so type 7 is
// text 1901.
constexpr uint16_t TextInfoFirst = 1894; // "Status", ... "Profit"
constexpr uint16_t TextArrow = 874;
constexpr uint16_t TextArgumentOnly = 863;

// Compared with the text RideStatusText returns, to pick the rows drawn in the warning colour.
constexpr uint16_t TextStatusBrokenDown = 1263;
constexpr uint16_t TextStatusCrashed = 1264;
constexpr uint16_t TextNobodyQueuing = 1267;
constexpr uint16_t TextOneQueuing = 1268;
constexpr uint16_t TextPeopleQueuing = 1269;
constexpr uint16_t TextQueueMinute = 1270;
constexpr uint16_t TextQueueMinutes = 1271;
constexpr uint16_t TextPopularityUnknown = 1902;
constexpr uint16_t TextPopularity = 1903;
constexpr uint16_t TextSatisfactionUnknown = 1904;
constexpr uint16_t TextSatisfaction = 1905;
constexpr uint16_t TextReliability = 1906;
constexpr uint16_t TextDownTime = 1907;
constexpr uint16_t TextProfit = 1908;

// Stands for "not known yet" in popularity and satisfaction. Sorting uses the raw value, so such a
// ride counts as 255 there.
constexpr uint8_t PercentUnknown = 0xff;

// Indexes the widget arrays and gives the bit numbers of the enabled and pressed masks, so the
// order must match the entries in WidgetsFor.
enum Widget : uint8_t {
    Frame,
    Caption,
    CloseBox,
    Panel,
    Tab,
    InfoBox,
    InfoArrow,
    Sort,
    CloseAll,
    OpenAll,
    List,
    WidgetCount
};

// The all-rides buttons' images: + 1 once no ride is open (close all) or every ride is (open all).
constexpr auto WidgetsFor(bool noneOpen, bool everyOpen) {
    // One entry more than the widgets, for the end marker.
    std::array<WidgetRecord, WidgetCount + 1> widgets = {
        FrameWidget(Colour, Width, Height),
        CaptionWidget(Colour, Width, TextCaption),
        CloseBoxWidget(Colour, Width),
        MakeWidget(WidgetType::ImageButton, PanelColour, 0, Width - 1, 43, Height - 1),
        MakeWidget(WidgetType::ImageButton, PanelColour, 3, 33, 17, 43),
        MakeWidget(WidgetType::DropdownBox, PanelColour, 150, 272, 46, 57, WidgetContentNone,
                   TextInfoTooltip),
        MakeWidget(WidgetType::TextButton, PanelColour, 261, 271, 47, 56, TextArrow, TextInfoTooltip),
        MakeWidget(WidgetType::TextButton, PanelColour, 276, 312, 46, 57, TextSort, TextSortTooltip),
        MakeWidget(WidgetType::ImageButton, PanelColour, 315, 338, 60, 83,
                   ImageRideListCloseAll + (noneOpen ? 1 : 0), TextCloseAll),
        MakeWidget(WidgetType::ImageButton, PanelColour, 315, 338, 86, 109,
                   ImageRideListOpenAll + (everyOpen ? 1 : 0), TextOpenAll),
        MakeWidget(WidgetType::ScrollView, PanelColour, 3, 312, 60, 236, 2),
        WidgetEnd(),
    };
    return widgets;
}
// By (no ride open) + 2 x (every ride open).
constexpr std::array<std::array<WidgetRecord, WidgetCount + 1>, 4> WidgetForms{
    WidgetsFor(false, false), WidgetsFor(true, false), WidgetsFor(false, true), WidgetsFor(true, true)};
// Frame, Caption, Panel and Tab are left out, as they take no clicks here.
constexpr uint32_t Enabled = (1u << CloseBox) | (1u << InfoBox) | (1u << InfoArrow) | (1u << Sort) |
                             (1u << CloseAll) | (1u << OpenAll) | (1u << List);

// The list's words; one ride list at most is open.
struct ListState {
    // Rows 0 to count - 1 of `rides` are valid; what lies beyond is left over from earlier builds.
    uint8_t count;
    // A row, not a ride number: after a rebuild the highlight stays in place, whichever ride is
    // there now.
    uint8_t highlighted; // RowNone none
    uint8_t sortKey;     // an information type
    uint8_t frame;       // of the tab, 0..63
    uint8_t rides[RideCount];
};
ListState RideList{0, RowNone, 0, 0, {}};

// ---- Sorting -------------------------------------------------------------------------------------

// What keys 1-7 sort by, larger first.
int32_t QueueLengthTotal(const RideRecord& ride) {
    // A station without an entrance adds nothing, whatever its queue length field holds.
    int32_t total = 0;
    for (int station = 0; station < RideStationCount; station++)
        if (ride.stationEntrance[station] != RideStationNone) total += ride.queueLength[station];
    return total;
}
int32_t QueueTimeLongest(const RideRecord& ride) {
    // The longest single queue counts, not the sum: times of 3 and 7 minutes give 7.
    return *std::max_element(std::begin(ride.queueTime), std::end(ride.queueTime));
}
int32_t Popularity(const RideRecord& ride) {
    return ride.popularity;
}
int32_t Satisfaction(const RideRecord& ride) {
    return ride.satisfaction;
}
int32_t Reliability(const RideRecord& ride) {
    return ride.reliability;
}
int32_t DownTime(const RideRecord& ride) {
    return ride.downtime;
}
int32_t ProfitPerHour(const RideRecord& ride) {
    return ride.profitPerHour;
}
// Indexed by information type. The status slot is null because that key sorts by name, so the key
// must be tested before a call through here.
constexpr int32_t (*SortValues[RideListInfoCount])(const RideRecord&) = {
    nullptr,      QueueLengthTotal, QueueTimeLongest, Popularity,
    Satisfaction, Reliability,      DownTime,         ProfitPerHour};

// Each ride's name is formatted once per sort, not once per comparison.
constexpr size_t SortNameBytes = 64;
// Both arrays are indexed by ride number, not by row. A rebuild fills just the one its key needs,
// and just for used rides.
char SortNames[RideCount][SortNameBytes];
int32_t SortValuesOf[RideCount];

// Names go in ascending byte order, values from the largest down. Equal rides don't beat each
// other, which leaves ties in ride number order.
bool Beats(uint8_t ride, uint8_t other, uint8_t key) {
    if (key == RideListInfoStatus) return std::strcmp(SortNames[ride], SortNames[other]) < 0;
    return SortValuesOf[ride] > SortValuesOf[other];
}

// Insertion sort in ride number order: each ride moves up past the rides it beats.
void ListRebuild() {
    ListState& list = RideList;
    // An unknown key falls back to sorting by name, so SortValues is never read past its end.
    const uint8_t key = list.sortKey < RideListInfoCount ? list.sortKey : uint8_t(RideListInfoStatus);
    list.count = 0;
    for (int number = 0; number < RideCount; number++) {
        const RideRecord* ride = RideGet(uint8_t(number));
        if (ride == nullptr) continue;
        if (key == RideListInfoStatus)
            RideNameFormat(uint8_t(number), SortNames[number], SortNameBytes);
        else
            SortValuesOf[number] = SortValues[key](*ride);
        // Rides 0, 1 and 2 with values 5, 9 and 7 give the rows 0, then 1 0, then 1 2 0. The
        // ride's own name or value must be stored before this loop, since Beats reads it.
        int at = list.count;
        while (at > 0 && Beats(uint8_t(number), list.rides[at - 1], key)) {
            list.rides[at] = list.rides[at - 1];
            at--;
        }
        list.rides[at] = uint8_t(number);
        list.count++;
    }
}

// A ride demolished and another made between two refreshes leave the count as it was.
bool ListHoldsOnlyUsedRides() {
    // No number is listed twice, so an equal count and no dead row mean the rows are exactly the
    // used rides. If rides 2 and 5 are listed, 5 goes and 7 is built, the count stays 2 but the
    // row holding 5 fails here.
    for (int row = 0; row < RideList.count; row++)
        if (RideGet(RideList.rides[row]) == nullptr) return false;
    return true;
}

// The ride of a row; null for a row past the list or whose ride is gone.
const RideRecord* RowRide(int32_t row, uint8_t& number) {
    // `number` is left untouched for a row outside the list, so callers must test the result
    // before using it.
    if (row < 0 || row >= RideList.count) return nullptr;
    number = RideList.rides[row];
    return RideGet(number);
}

// ---- Events --------------------------------------------------------------------------------------

// Every used ride not yet in the status gets the command, each with its own error title.
void AllRidesStatusSet(uint8_t status) {
    for (int number = 0; number < RideCount; number++) {
        const RideRecord* ride = RideGet(uint8_t(number));
        if (ride == nullptr) continue;
        // A ride neither open nor closed gets the command from both buttons.
        if (status == RideStatusClosed ? ride->status == RideStatusClosed : ride->status == RideStatusOpen)
            continue;
        // The titles skip three words to the ride's name.
        const uint16_t title[6] = {0, 0, 0, ride->name, ride->nameArgument1, ride->nameArgument2};
        // FormatArgs is shared, so the name is written anew right before each command.
        std::memcpy(FormatArgs, title, sizeof title);
        // The result isn't looked at: a refusal for one ride doesn't stop the others.
        RideSetStatusSend(uint8_t(number), status);
    }
}

void OnMouseUp(WindowRecord& w, WidgetIndex widget) {
    switch (widget) {
    case CloseBox:
        WindowClose(&w);
        break;
    case Sort:
        // The one place where the chosen figure becomes the sort key; later rebuilds keep using it
        // until the next press.
        RideList.sortKey = RideListInfoType;
        ListRebuild();
        WindowInvalidate(&w);
        break;
    case CloseAll:
        AllRidesStatusSet(RideStatusClosed);
        break;
    case OpenAll:
        AllRidesStatusSet(RideStatusOpen);
        break;
    default:
        break;
    }
}

void OnMouseDown(WindowRecord& w, WidgetIndex widget) {
    // The box and its arrow act as one control, and the menu is placed by the box whichever was
    // pressed.
    if (widget != InfoBox && widget != InfoArrow) return;
    const WidgetRecord& box = w.widgets[InfoBox];
    DropdownOpen(RideListInfoCount, box.colour, w.x + box.left, w.y + box.top, box.bottom - box.top + 1,
                 box.right - box.left - 3, true);
    DropdownItems.disabled = 0;
    for (int row = 0; row < RideListInfoCount; row++) {
        // Each item is a text that shows its argument, and the argument is the id of the figure's
        // name.
        DropdownItems.texts[row] = DropdownTextArgument;
        const uint16_t text = uint16_t(TextInfoFirst + row);
        std::memcpy(DropdownItems.arguments[row], &text, sizeof text);
    }
    // A bit mask by item; the remainder keeps the shift within the menu's items.
    DropdownItems.checked = uint64_t{1} << (RideListInfoType % RideListInfoCount);
}

void OnDropdown(WindowRecord& w, int16_t item, WidgetIndex owner) {
    // A negative item is turned away before the cast to an unsigned byte could make it a large
    // type.
    if ((owner != InfoBox && owner != InfoArrow) || item < 0 || item >= RideListInfoCount) return;
    // The rows show the new figure at once but keep their order until Sort is pressed.
    RideListInfoType = uint8_t(item);
    WindowInvalidate(&w);
}

void OnUpdate(WindowRecord& w) {
    RideList.frame = uint8_t((RideList.frame + 1) % TabFrameSteps);
    WidgetInvalidate(w, Tab);
    RideListBuildSorted();
    // Only the status has a refresh flag; the other figures change unannounced.
    if (RideListInfoType != RideListInfoStatus) WidgetInvalidate(w, List);
}

ScrollSize OnScrollGetSize(WindowRecord& w, int) {
    const int32_t height = RideList.count * RowHeight;
    const WidgetRecord& list = w.widgets[List];
    // The list shows 177 pixels (60 to 236). With 30 rides the limit is 300 - 177 + 21 = 144; with
    // 10 it would be -56, so it becomes 0.
    const int32_t limit = std::max(0, height - (list.bottom - list.top + 1) + 21);
    // When rides go, the old offset may lie beyond the shorter list and has to be pulled back.
    if (w.scrolls[0].verticalOffset > limit) {
        w.scrolls[0].verticalOffset = limit;
        WindowInvalidate(&w);
    }
    return {0, height};
}

void OnScrollMouseOver(WindowRecord& w, int, ScreenPoint content) {
    const int32_t row = content.y / RowHeight;
    // Moving within the highlighted row ends here, which spares a redraw for each pointer move.
    // Below the last row the old highlight stays.
    if (row < 0 || row >= RideList.count || row == RideList.highlighted) return;
    RideList.highlighted = uint8_t(row);
    WindowInvalidate(&w);
}

void OnScrollMouseDown(WindowRecord&, int, ScreenPoint content) {
    uint8_t number = 0;
    // The row is looked up again at the click, so one whose ride has gone since the last build
    // opens nothing.
    if (RowRide(content.y / RowHeight, number) != nullptr) RideWindowOpen(number);
}

// ---- Paint ---------------------------------------------------------------------------------------

void Prepare(WindowRecord& w) {
    // Refreshed as it is drawn too: a paused game runs no window updates.
    RideListBuildSorted();
    // An open ride clears the first, a ride in any other state the second. One open and one closed
    // ride clear both and give form 0; with no rides at all both stay true, giving form 3.
    bool noneOpen = true, everyOpen = true;
    for (int number = 0; number < RideCount; number++) {
        const RideRecord* ride = RideGet(uint8_t(number));
        if (ride == nullptr) continue;
        (ride->status == RideStatusOpen ? noneOpen : everyOpen) = false;
    }
    // The four forms differ only in the two button images, so swapping them leaves positions and
    // widget numbers unchanged.
    w.widgets = WidgetForms[(noneOpen ? 1 : 0) + (everyOpen ? 2 : 0)].data();
    // Set before each drawing so that the window's only tab shows as the selected one.
    w.pressedWidgets |= 1u << Tab;
}

void Draw(WindowRecord& w, const DrawTarget& target) {
    WindowDraw(w, target);
    const WidgetRecord& tab = w.widgets[Tab];
    // The product comes before the division, or steps below 64 would all give image 0. Step 32
    // gives the image halfway through the round.
    const uint32_t image =
        ImageRideListTabFirst + uint32_t(RideList.frame * RideListTabFrames / TabFrameSteps);
    const int32_t tabWidth = SpriteTable[image].width, tabHeight = SpriteTable[image].height;
    // Centres the image in the tab: across 3 to 33, one 31 wide starts at (3 + 33 + 1 - 31) / 2 =
    // 3.
    DrawSprite(image, w.x + (tab.left + tab.right + 1 - tabWidth) / 2,
               w.y + (tab.top + tab.bottom + 1 - tabHeight) / 2, target);
    const WidgetRecord& box = w.widgets[InfoBox];
    // The text starts at 152 and is clipped to 108 wide, which ends it just before the arrow
    // button at 261.
    DrawTextIdClipped(uint16_t(TextInfoFirst + RideListInfoType % RideListInfoCount), nullptr,
                      WindowTextColour, w.x + box.left + 2, w.y + box.top + 1, box.right - box.left - 14,
                      target);
}

void ScrollDraw(WindowRecord&, int, const DrawTarget& target) {
    // Clears just the part being redrawn; the target's coordinates here are those of the list's
    // content, as are the rows'.
    FillRect(target.x, int16_t(target.x + target.width - 1), target.y, int16_t(target.y + target.height - 1),
             ColourShade(PanelColour, 4), target);
    for (int row = 0; row < RideList.count; row++) {
        const int32_t y = row * RowHeight;
        // Rows wholly outside the redrawn part are skipped. For a part from 25 to 45, row 1 ends
        // at 20 and is skipped, rows 2 to 4 are drawn, and row 5 starts at 50 and is skipped.
        if (y > target.y + target.height || y + RowHeight < target.y) continue;
        uint8_t number = 0;
        const RideRecord* ride = RowRide(row, number);
        if (ride == nullptr) continue;
        uint8_t colour = RowTextColour;
        // The bar has to be filled before the texts, or it would be painted over them.
        if (row == RideList.highlighted) {
            FillRect(0, int16_t(InfoLeft + InfoWidth), int16_t(y), int16_t(y + RowHeight - 1), HighlightFill,
                     target);
            colour = HighlightTextColour;
        }
        uint8_t block[FormatArgsSize]{};
        // The name is a text id with two arguments, passed on as the arguments of a text that only
        // shows them.
        const uint16_t name[3] = {ride->name, ride->nameArgument1, ride->nameArgument2};
        std::memcpy(block, name, sizeof name);
        DrawTextIdClipped(TextArgumentOnly, block, colour, 0, y, NameWidth, target);
        const RideListInfoText info = RideListInfoOf(*ride, RideListInfoType);
        // No figure applies to this ride, so its row shows the name alone.
        if (info.text == RideListInfoNone) continue;
        // The name's words would otherwise remain behind the figure's arguments.
        std::memset(block, 0, sizeof block);
        std::memcpy(block, info.arguments, sizeof info.arguments);
        // A warning keeps its red even on the highlighted row.
        DrawTextIdClipped(info.text, block, info.warning ? WarningTextColour : colour, InfoLeft, y, InfoWidth,
                          target);
    }
}

constexpr WindowEvents Events{.mouseUp = OnMouseUp,
                              .mouseDown = OnMouseDown,
                              .dropdown = OnDropdown,
                              .update = OnUpdate,
                              .scrollGetSize = OnScrollGetSize,
                              .scrollMouseDown = OnScrollMouseDown,
                              .scrollMouseOver = OnScrollMouseOver};
// The first form only serves until Prepare picks the one that fits the rides.
constexpr WindowDefinition Definition{.windowClass = WindowClassRideList,
                                      .width = Width,
                                      .height = Height,
                                      .widgets = WidgetForms[0].data(),
                                      .enabledWidgets = Enabled,
                                      .events = &Events,
                                      .prepare = Prepare,
                                      .draw = Draw,
                                      .scrollDraw = ScrollDraw};

// A row's text with one number argument.
RideListInfoText WithNumber(uint16_t text, int32_t value) {
    RideListInfoText info{text, {}, false};
    std::memcpy(info.arguments, &value, sizeof value);
    return info;
}

bool IsShop(const RideRecord& ride) {
    // The type is checked before it indexes the table; one out of range counts as no shop.
    return ride.type < RideTypeCount && (RideTypeInfo[ride.type].flags & RideTypeFlagShop);
}

} // namespace

// Gives the text, its arguments and whether it is a warning. Cases that `break` end in
// RideListInfoNone: reliability and down time of shops, an unknown profit, and an unknown
// information type.
RideListInfoText RideListInfoOf(const RideRecord& ride, uint8_t infoType) {
    switch (infoType) {
    case RideListInfoStatus: {
        const RideStatusTextRecord status = RideStatusText(ride);
        RideListInfoText info{
            status.text, {}, status.text == TextStatusBrokenDown || status.text == TextStatusCrashed};
        std::memcpy(info.arguments, status.arguments, sizeof status.arguments);
        return info;
    }
    case RideListInfoQueueLength: {
        const int32_t length = QueueLengthTotal(ride);
        if (length == 0) return {TextNobodyQueuing, {}, false};
        if (length == 1) return {TextOneQueuing, {}, false};
        return WithNumber(TextPeopleQueuing, length);
    }
    case RideListInfoQueueTime: {
        const int32_t minutes = QueueTimeLongest(ride);
        // Only exactly 1 takes the singular text; 0 goes with the plural.
        return WithNumber(minutes == 1 ? TextQueueMinute : TextQueueMinutes, minutes);
    }
    case RideListInfoPopularity:
        // Tested before scaling, or 255 would be shown as 1020. A stored 20 is shown as 80.
        if (ride.popularity == PercentUnknown) return {TextPopularityUnknown, {}, false};
        return WithNumber(TextPopularity, ride.popularity * 4);
    case RideListInfoSatisfaction:
        if (ride.satisfaction == PercentUnknown) return {TextSatisfactionUnknown, {}, false};
        return WithNumber(TextSatisfaction, ride.satisfaction * 5);
    case RideListInfoReliability:
        if (IsShop(ride)) break;
        // Only the part above the low byte is shown: 23168 gives 90. Sorting compares the full
        // value, so two rides that both show 90 can still differ in order.
        return WithNumber(TextReliability, ride.reliability >> 8);
    case RideListInfoDownTime:
        if (IsShop(ride)) break;
        return WithNumber(TextDownTime, ride.downtime);
    case RideListInfoProfit:
        if (ride.profitPerHour == RideMoneyPerHourUnknown) break;
        return WithNumber(TextProfit, ride.profitPerHour);
    default:
        break;
    }
    return {RideListInfoNone, {}, false};
}

// Takes up the rides' status flags and brings the rows into line with the rides in use. It works
// without an open window too, just with nothing to redraw.
void RideListBuildSorted() {
    WindowRecord* w = WindowFind(WindowClassRideList);
    int used = 0;
    for (int number = 0; number < RideCount; number++) {
        RideRecord* ride = RideGet(uint8_t(number));
        if (ride == nullptr) continue;
        used++;
        if (!(ride->windowInvalidateFlags & RideWindowStatus)) continue;
        // Cleared once seen, so one change causes one redraw; the ride's other flags are kept.
        ride->windowInvalidateFlags &= uint8_t(~RideWindowStatus);
        if (w != nullptr) WindowInvalidate(w);
    }
    // Only a change in which rides exist leads to a rebuild. Changed figures or names leave the
    // order as it was last sorted.
    if (used == RideList.count && ListHoldsOnlyUsedRides()) return;
    ListRebuild();
    if (w != nullptr) WindowInvalidate(w);
}

void RideListEmpty() {
    // The next RideListBuildSorted then finds a count that differs and rebuilds, unless there are
    // no rides to list.
    RideList.count = 0;
}

std::span<const uint8_t> RideListRows() {
    // A view into RideList, not a copy: a later rebuild changes the rows beneath it, and its
    // length stays that of the moment it was taken.
    return {RideList.rides, RideList.count};
}

void RideListWindowOpen() {
    // A window already open keeps its figure, sort key and scroll position.
    if (WindowBringToFrontByClass(WindowClassRideList)) return;
    WindowRecord* w = WindowCreate(Definition);
    if (w == nullptr) return;
    RideListInfoType = RideListInfoStatus;
    // A zero count makes the build below sort afresh, so the key must be reset before that call. A
    // reopened window thus starts sorted by name.
    RideList.count = 0;
    RideList.highlighted = RowNone;
    RideList.sortKey = RideListInfoStatus;
    RideList.frame = 0;
    WindowScrollsInit(*w);
    RideListBuildSorted();
}
