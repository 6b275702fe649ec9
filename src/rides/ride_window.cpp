// The ride window: one window per ride, its eight pages chosen by tabs; and what every page shares.
#include "rides/ride_window.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "gfx/sprite.h"
#include "gfx/text_draw.h"
#include "gfx/text_format.h"
#include "rides/ride_commands.h"
#include "rides/ride_type.h"
#include "rides/ride_window_pages.h"
#include "paint/vehicle_paint.h"
#include "rides/vehicle.h"
#include "rides/vehicle_types.h"
#include "ui/tooltip.h"
#include "ui/widget_draw.h"
#include "ui/window_manager.h"

// Switches a ride's window between pages by pointing the same window record at another entry of
// this table. Page changes go through PageSet, which finds the window by ride number and swaps its
// tables. The openers for a station or a vehicle first turn their target into a list row, kept as
// selectedView in the window's state next to the page number. The remaining functions are shared
// steps for clicks, captions, refreshes, dropdowns, text and the train preview. Entry order must
// agree with the page numbers, the tab widgets and PageRefreshFlags.
const WindowDefinition* const RideWindowPageTables[RideWindowPageCount] = {
    &RideWindowMainPage,         &RideWindowVehiclePage, &RideWindowOperationPage, &RideWindowColourPage,
    &RideWindowMeasurementsPage, &RideWindowGraphsPage,  &RideWindowIncomePage,    &RideWindowCustomersPage};

namespace {

// The ride's refresh flags that each page answers.
constexpr uint8_t PageRefreshFlags[RideWindowPageCount] = {
    RideWindowMain | RideWindowStatus, 0, RideWindowMaintenance, 0, 0, 0, RideWindowIncome, RideWindowCustomers};

// Installs the page's tables; the window keeps its place and size.
void PageSet(uint8_t ride, uint8_t page) {
    // This happens even if the ride has no window open. The lookup comes after it, so the pointer
    // reflects whatever the close left behind.
    if (page == RideWindowPageVehicle) WindowCloseByClass(WindowClassRideConstruction, ride);
    WindowRecord* w = WindowFind(WindowClassRide, ride);
    if (w == nullptr || page >= RideWindowPageCount) return;
    // Marked for redraw here with the old size and again at the end with the new one.
    WindowInvalidate(w);
    const WindowDefinition& page_ = *RideWindowPageTables[page];
    RideWindowStateOf(*w).page = page;
    w->definition = &page_;
    w->widgets = page_.widgets;
    w->enabledWidgets = page_.enabledWidgets;
    w->holdRepeatWidgets = page_.holdRepeatWidgets;
    // These bits are numbered by widget, so bits left from the previous page would land on
    // unrelated widgets of the new one.
    w->pressedWidgets = 0;
    w->disabledWidgets = 0;
    w->width = RideWindowWidth;
    w->height = RideWindowHeight;
    // Sent only once the page number, definition and widgets all belong to the new page.
    WindowSendRefresh(*w);
    RideWindowViewUpdate(*w);
    WindowInvalidate(w);
}

// The ride's window, made when there is none.
WindowRecord* WindowOpenFor(uint8_t ride) {
    if (RideGet(ride) == nullptr) return nullptr;
    // A window that is already open keeps its page and state; only a new one runs through the
    // reset below.
    if (WindowBringToFrontByClass(WindowClassRide, ride)) return WindowFind(WindowClassRide, ride);
    WindowRecord* w = WindowCreate(RideWindowMainPage);
    if (w == nullptr) return nullptr;
    // The number must be set before PageSet, which finds the window by class and ride number.
    w->number = ride;
    RideWindowStateOf(*w) = {};
    WindowScrollsInit(*w);
    PageSet(ride, RideWindowPageMain);
    return WindowFind(WindowClassRide, ride);
}

// On the main page, showing the view of that list row.
void OpenOnView(uint8_t ride, uint8_t view) {
    WindowRecord* w = WindowOpenFor(ride);
    if (w == nullptr) return;
    // Compared before selectedView is overwritten, or the view would always match. A window
    // already showing this view is not set up again.
    const bool again = RideWindowStateOf(*w).page == RideWindowPageMain && RideWindowStateOf(*w).selectedView == view;
    RideWindowStateOf(*w).selectedView = view;
    if (!again) PageSet(ride, RideWindowPageMain);
}

} // namespace

// A null result means the window has just been closed, so the caller must return without touching
// w.
RideRecord* RideWindowRide(WindowRecord& w) {
    RideRecord* ride = RideGet(uint8_t(w.number));
    if (ride == nullptr) WindowClose(&w);
    return ride;
}

// True means the click is dealt with, and after the close box w is no longer open. False leaves
// the widget to the page's own handler.
bool RideWindowCommonMouseUp(WindowRecord& w, WidgetIndex widget) {
    if (widget == RideWidgetCloseBox) {
        WindowClose(&w);
        return true;
    }
    if (widget < RideWidgetTabFirst || widget >= RideWidgetPageFirst) return false;
    // Tabs stand in page order, so the third tab gives 2, the operation page. Clicking the tab
    // already shown changes nothing but still counts as handled.
    const uint8_t page = uint8_t(widget - RideWidgetTabFirst);
    if (page != RideWindowStateOf(w).page) PageSet(uint8_t(w.number), page);
    return true;
}

void RideWindowCommonPrepare(WindowRecord& w, const RideRecord& ride) {
    RideTextArguments caption;
    caption.Name(ride);
    // FormatArgs is shared, so the caption's words last only until something else writes there.
    std::memcpy(FormatArgs, caption.bytes, sizeof caption.bytes);
    // All tab bits are cleared first, so that just the current page's tab is drawn pressed.
    w.pressedWidgets &= ~RideWindowTabsMask;
    w.pressedWidgets |= 1u << (RideWidgetTabFirst + RideWindowStateOf(w).page);
}

void RideWindowCommonPeriodicUpdate(WindowRecord& w) {
    RideRecord* ride = RideWindowRide(w);
    if (ride == nullptr) return;
    RideWindowState& s = RideWindowStateOf(w);
    // The frame counter wraps from 255 to 0.
    s.tabFrame = uint8_t(s.tabFrame + 1);
    WidgetInvalidate(w, WidgetIndex(RideWidgetTabFirst + s.page));
    const uint8_t flags = PageRefreshFlags[s.page % RideWindowPageCount];
    if (ride->windowInvalidateFlags & flags) {
        // Only the bits this page answers are cleared. A customers bit raised while the income
        // page is shown stays set until the customers page takes it.
        ride->windowInvalidateFlags &= uint8_t(~flags);
        WindowInvalidate(&w);
    }
}

void RideWindowDropdownOpen(WindowRecord& w, WidgetIndex box, int count) {
    const WidgetRecord& owner = w.widgets[box];
    // Widget edges are inclusive, hence the added 1: top 50 and bottom 61 give a height of 12.
    DropdownOpen(count, owner.colour, w.x + owner.left, w.y + owner.top, owner.bottom - owner.top + 1,
                 owner.right - owner.left - 3, true);
    // Cleared after opening, so callers must set their rows, checks and disabled bits after this
    // call.
    DropdownItems.disabled = 0;
    DropdownItems.checked = 0;
}

// Each value picks its text by offset from textFirst. With values 2, 5, 7 and current 5, row 1 is
// checked and shows textFirst + 5. If current is absent no row is checked; if it occurs twice the
// last row wins.
void RideWindowDropdownOfValues(WindowRecord& w, WidgetIndex box, const uint8_t* values, int count,
                                uint16_t textFirst, uint8_t current) {
    if (count == 0) return;
    RideWindowDropdownOpen(w, box, count);
    for (int row = 0; row < count && row < DropdownItemCapacity; row++) {
        RideWindowDropdownRow(row, uint16_t(textFirst + values[row]));
        if (values[row] == current) DropdownItems.checked = uint64_t{1} << row;
    }
}

void RideWindowDropdownRow(int row, uint16_t text, uint16_t argument0, uint16_t argument1, uint16_t argument2) {
    if (row < 0 || row >= DropdownItemCapacity) return;
    // The row's own text is a wrapper, and the wanted text travels as its first argument, which
    // leaves three words for that text's arguments.
    DropdownItems.texts[row] = DropdownTextArgument;
    const uint16_t words[4] = {text, argument0, argument1, argument2};
    std::memcpy(DropdownItems.arguments[row], words, sizeof words);
}

// Positions are relative to the window. The result is the y of the next line, so calls can be
// chained: 60 returns 70. Null arguments give a block of zeros; otherwise a full RideTextArguments
// block is read.
int32_t RideWindowText(const WindowRecord& w, const DrawTarget& target, int32_t x, int32_t y, uint16_t text,
                       const uint8_t* arguments) {
    uint8_t block[FormatArgsSize]{};
    if (arguments != nullptr) std::memcpy(block, arguments, sizeof RideTextArguments::bytes);
    DrawTextIdClipped(text, block, WindowTextColour, w.x + x, w.y + y, RideWindowWidth - x - 4, target);
    return y + 10;
}

// The last parameter is the width in pixels kept free at the right. A box from 100 to 200 with 12
// reserved leaves 86 for text.
void RideWindowBoxText(const WindowRecord& w, const DrawTarget& target, WidgetIndex box, uint16_t text,
                       const RideTextArguments& words, int32_t buttons) {
    uint8_t block[FormatArgsSize]{};
    std::memcpy(block, words.bytes, sizeof words.bytes);
    const WidgetRecord& owner = w.widgets[box];
    DrawTextIdClipped(text, block, WindowTextColour, w.x + owner.left + 2, w.y + owner.top + 1,
                      owner.right - owner.left - 2 - buttons, target);
}

namespace {

// The car facing the screen's right: between heading 0 (towards -x) and 4 (towards +y).
constexpr uint8_t PreviewDirection = 2;

// The colour pair of a car, as RideVehicleColoursApply gives it.
const RideVehicleColour& CarColours(const RideRecord& ride, int train, int car) {
    // The low two bits choose the pair: 1 goes by train, 2 by car, and the others use pair 0 for
    // the whole ride. The clamp keeps the index inside the colour array.
    const int scheme = ride.vehicleColourScheme & 3;
    const int pair = scheme == 2 ? std::min(car, RideTrainCount - 1) : scheme == 1 ? train : 0;
    return ride.vehicleColours[std::clamp(pair, 0, RideTrainCount - 1)];
}

// The level car's image of the vehicle type, without colours; 0 for the types drawn by their ride.
uint32_t CarImage(uint8_t vehicleType) {
    // 0 also stands for an invalid type or a missing record, and the preview skips such cars.
    if (!VehicleTypeValid(vehicleType)) return 0;
    const VehicleImageBoxEntry& entry = VehicleImageBoxTable[vehicleType];
    const int s = VehicleSpriteIndex(0, 0, PreviewDirection);
    if (entry.records == nullptr || entry.frameCount == 0 || s < 0 || s >= entry.recordCount) return 0;
    return entry.records[s].image;
}

} // namespace

void RideWindowTrainPreview(const WindowRecord& w, const DrawTarget& target, WidgetIndex box, const RideRecord& ride,
                            int train) {
    if (!TrainTypeValid(ride.trainType) || !(RideTypeInfo[ride.type].flags & RideTypeFlagHasVehicles)) return;
    const WidgetRecord& area = w.widgets[box];
    // The clip lies one pixel inside the box, so a long train cannot paint over the border.
    const std::optional<DrawTarget> inside =
        DrawingClipKeep(target, w.x + area.left + 1, w.y + area.top + 1, w.x + area.right - 1, w.y + area.bottom - 1);
    if (!inside) return;
    // The clamp also bounds the writes to images below.
    const int cars = std::clamp<int>(ride.requestedCarsPerTrain, 1, RideCarsPerTrainMost);
    // The cars' widths first, so the train stands centred.
    uint32_t images[RideCarsPerTrainMost]{};
    int32_t width = 0;
    for (int car = 0; car < cars; car++) {
        images[car] = CarImage(TrainTypeCarVehicleType(ride.trainType, car, cars));
        if (images[car] != 0 && images[car] < SpriteCount) width += SpriteTable[images[car]].width + 1;
    }
    // Starts at the right end of the centred train. Three cars 20 wide make 63, so x starts 31
    // right of centre and the cars' left edges fall at +10, -11 and -32.
    int32_t x = w.x + (area.left + area.right) / 2 + width / 2;
    const int32_t middle = w.y + (area.top + area.bottom) / 2;
    // The front car leads at the right.
    for (int car = 0; car < cars; car++) {
        if (images[car] == 0 || images[car] >= SpriteCount) continue;
        const SpriteElement& element = SpriteTable[images[car]];
        x -= element.width + 1;
        const RideVehicleColour& colours = CarColours(ride, train, car);
        DrawSprite(ImageIdWithTwoRemaps(images[car], uint8_t(colours.body & 0x7F), colours.trim),
                   x - element.xOffset, middle - element.height / 2 - element.yOffset, *inside);
    }
}

RideTextArguments& RideTextArguments::Word(uint16_t value) {
    // A word that does not fit is dropped, but the offset still advances, so later words are
    // dropped too instead of sliding into the wrong place.
    if (offset + 2 <= int(sizeof bytes)) std::memcpy(bytes + offset, &value, sizeof value);
    offset += 2;
    return *this;
}
RideTextArguments& RideTextArguments::Long(int32_t value) {
    // Low word first: 0x00012345 is stored as 0x2345, then 0x0001.
    return Word(uint16_t(uint32_t(value))).Word(uint16_t(uint32_t(value) >> 16));
}
RideTextArguments& RideTextArguments::Name(const RideRecord& ride) {
    // The name takes three words, so whatever is appended next starts six bytes further on.
    return Word(ride.name).Word(ride.nameArgument1).Word(ride.nameArgument2);
}

void RideWindowOpen(uint8_t ride) {
    WindowRecord* w = WindowOpenFor(ride);
    if (w != nullptr && RideWindowStateOf(*w).page != RideWindowPageMain) PageSet(ride, RideWindowPageMain);
}

void RideWindowOpenForStation(uint8_t ride, uint8_t station) {
    const RideRecord* record = RideGet(ride);
    if (record == nullptr) return;
    if (RideTypeInfo[record->type].flags & RideTypeFlagNoStationChoice) return RideWindowOpen(ride);
    // Rows: overall, one per train, then one per station that stands.
    int row = 1 + record->trainCount;
    // Only standing stations before the wanted one add a row. With two trains and stations 0 and 2
    // standing, station 2 gets row 3 + 1 = 4.
    for (int s = 0; s < RideStationCount && s < station; s++)
        if (record->stationStart[s] != RideStationNone) row++;
    OpenOnView(ride, uint8_t(row));
}

void RideWindowOpenForVehicle(uint16_t vehicle) {
    const Entity* car = VehicleGet(vehicle);
    if (car == nullptr) return;
    const uint8_t ride = VehicleOf(*car).ride;
    const RideRecord* record = RideGet(ride);
    if (record == nullptr) return;
    for (int train = 0; train < record->trainCount && train < RideTrainCount; train++) {
        Entity* first = VehicleGet(record->vehicles[train]);
        if (first == nullptr) continue;
        bool holds = false;
        // The ride stores only the first car of each train, so the whole train is walked to find a
        // car further back.
        TrainForEachCar(*first, [&](Entity& c) { holds |= c.index == vehicle; });
        // Row 0 is the overall view, so train 0 is row 1.
        if (holds) return OpenOnView(ride, uint8_t(1 + train));
    }
    RideWindowOpen(ride);
}

bool RideCreateAndOpenWindow(uint8_t rideType) {
    uint8_t ride = 0;
    if (RideCreateSend(rideType, ride) == GameCommandFailure) return false;
    RideWindowOpen(ride);
    // Acts as a click on the main page's construction button, which is why the window is opened on
    // that page first. If no window could be opened the result is still true, as the ride exists.
    if (WindowRecord* w = WindowFind(WindowClassRide, ride)) WindowSendMouseUp(*w, RideWindowConstructionButton);
    return true;
}

void RideWindowsClose(uint8_t ride, bool keepConstruction) {
    if (!keepConstruction) WindowCloseByClass(WindowClassRideConstruction, ride);
    WindowCloseByClass(WindowClassRide, ride);
    WindowCloseByClass(WindowClassDemolishRidePrompt, ride);
    // Closed by class alone, without a ride number.
    WindowCloseByClass(WindowClassMarketingCampaign);
}

void RideWindowColourVehicleReset(uint8_t ride) {
    WindowRecord* w = WindowFind(WindowClassRide, ride);
    // Other pages keep their selection; only a window showing the colour page is reset and
    // redrawn.
    if (w == nullptr || RideWindowStateOf(*w).page != RideWindowPageColour) return;
    RideWindowStateOf(*w).selectedVehicle = 0;
    WindowInvalidate(w);
}

