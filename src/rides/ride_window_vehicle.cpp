// The ride window's vehicle page: the train type, how many trains and how many cars each.
#include <algorithm>

#include "gfx/text_draw.h"
#include "rides/ride_commands.h"
#include "rides/ride_type.h"
#include "rides/ride_window_pages.h"
#include "rides/vehicle_types.h"
#include "ui/tooltip.h"
#include "ui/widget_draw.h"
#include "ui/window_manager.h"

namespace {

constexpr uint16_t TextTrainTypeFirst = 994; // train type names by train type
// "1 train", "2 trains", in the type's own noun; "1 car per train", "7 cars per train".
constexpr uint16_t TextTrainsOne = 1880, TextTrainsMany = 1881;
constexpr uint16_t TextCarsOne = 1914, TextCarsMany = 1916;

// The number goes in first and the ride type's noun second, the same order the dropdown rows use.
// The cars box calls this too, passing its car count as `trains`.
RideTextArguments TrainsWords(const RideRecord& ride, int trains) {
    return RideTextArguments().Word(uint16_t(trains)).Word(RideTypeNouns[ride.type].vehicle);
}
uint16_t TrainsText(int trains) {
    return trains == 1 ? TextTrainsOne : TextTrainsMany;
}
uint16_t CarsText(int cars) {
    return cars == 1 ? TextCarsOne : TextCarsMany;
}

// Numbering continues from RideWidgetPageFirst, and the order has to match the rows of the Widgets
// table below, because a widget is known by its index alone.
enum Widget : uint8_t {
    TrainTypeBox = RideWidgetPageFirst,
    TrainTypeArrow,
    Preview,
    TrainsBox,
    TrainsArrow,
    CarsBox,
    CarsArrow,
    WidgetCount
};

constexpr auto Widgets = RideWindowWidgets<int(WidgetCount) - RideWidgetPageFirst>({
    RideDropdownBox(7, 248, 50),
    RideDropdownArrow(248, 50),
    MakeWidget(WidgetType::LabelBox, RideWindowPanelColour, 7, 248, 66, 131, WidgetContentBorder),
    RideDropdownBox(7, 120, 140),
    RideDropdownArrow(120, 140),
    RideDropdownBox(128, 248, 140),
    RideDropdownArrow(248, 140),
});
// The table carries one entry more than the enum counts, so adding a widget to one and not the
// other stops the build.
static_assert(Widgets.size() == WidgetCount + 1);

// Preview is left out of the mask; both the box and the arrow of each dropdown are in it.
constexpr uint32_t Enabled = RideWindowCommonEnabled | (1u << TrainTypeBox) | (1u << TrainTypeArrow) |
                             (1u << TrainsBox) | (1u << TrainsArrow) | (1u << CarsBox) | (1u << CarsArrow);

// Copies the ride type's list up to its end marker or until the array is full, and returns the
// number of rows. A ride type without a list gives 0. Opening the dropdown and handling the choice
// both call this, so that row n means types[n] in both places.
int TrainTypeRows(const RideRecord& ride, uint8_t (&types)[DropdownItemCapacity]) {
    const uint8_t* list = RideTypeAllowedTrainTypes(ride.type);
    int count = 0;
    for (; list != nullptr && list[count] != RideTypeListEnd && count < DropdownItemCapacity; count++)
        types[count] = list[count];
    return count;
}

// An unknown train type, or one whose table entry says 0, still gives 1, so a train has at least
// one car.
int CarsLowest(const RideRecord& ride) {
    return ride.trainType < TrainTypeCount ? std::max<int>(1, TrainTypeInfo[ride.trainType].carsLowest) : 1;
}
// The result is held between CarsLowest and RideCarsPerTrainMost: a table entry with lowest 3 and
// highest 2 gives 3, which keeps at least one row in the dropdown. std::clamp needs the lowest
// count to be no greater than RideCarsPerTrainMost.
int CarsHighest(const RideRecord& ride) {
    const int highest = ride.trainType < TrainTypeCount ? TrainTypeInfo[ride.trainType].carsHighest : 1;
    return std::clamp<int>(highest, CarsLowest(ride), int(RideCarsPerTrainMost));
}

void OnMouseUp(WindowRecord& w, WidgetIndex widget) {
    RideWindowCommonMouseUp(w, widget);
}

void OnMouseDown(WindowRecord& w, WidgetIndex widget) {
    const RideRecord* ride = RideWindowRide(w);
    if (ride == nullptr) return;
    switch (widget) {
    case TrainTypeArrow: {
        uint8_t types[DropdownItemCapacity];
        RideWindowDropdownOfValues(w, TrainTypeBox, types, TrainTypeRows(*ride, types), TextTrainTypeFirst,
                                   ride->trainType);
        break;
    }
    case TrainsArrow: {
        // Row 0 stands for one train, and a maximum of 0 still opens a single row.
        const int rows = std::clamp<int>(ride->maximumTrains, 1, RideTrainCount);
        RideWindowDropdownOpen(w, TrainsBox, rows);
        for (int row = 0; row < rows; row++)
            RideWindowDropdownRow(row, TrainsText(row + 1), uint16_t(row + 1), RideTypeNouns[ride->type].vehicle);
        // Three requested trains tick bit 2. A count of 0 has no row, and without the test the
        // shift would be by -1.
        if (ride->requestedTrainCount >= 1) DropdownItems.checked = uint64_t{1} << (ride->requestedTrainCount - 1);
        break;
    }
    case CarsArrow: {
        const int lowest = CarsLowest(*ride);
        const int rows = CarsHighest(*ride) - lowest + 1;
        RideWindowDropdownOpen(w, CarsBox, rows);
        for (int row = 0; row < rows; row++)
            RideWindowDropdownRow(row, CarsText(lowest + row), uint16_t(lowest + row), RideTypeNouns[ride->type].vehicle);
        // Rows start at the lowest count, not at 1: with 2 to 6 cars there are five rows, and 4
        // requested cars tick row 2. A requested count outside the range sets no tick here.
        const int current = ride->requestedCarsPerTrain - lowest;
        if (current >= 0 && current < rows) DropdownItems.checked = uint64_t{1} << current;
        break;
    }
    default:
        break;
    }
}

// Turns the chosen row back into a value by the same rule that filled the list in OnMouseDown,
// then sends it as a command; the ride record is not written here. A negative item means there is
// no row to act on.
void OnDropdown(WindowRecord& w, int16_t item, WidgetIndex owner) {
    const RideRecord* ride = RideWindowRide(w);
    if (ride == nullptr || item < 0) return;
    const uint8_t number = uint8_t(w.number);
    switch (owner) {
    case TrainTypeArrow: {
        uint8_t types[DropdownItemCapacity];
        // The list is built again from the ride's present type, so the row is checked against its
        // current length before it is used as an index.
        if (item < TrainTypeRows(*ride, types))
            RideSetVehiclesSend(number, RideVehicleSettingTrainType, types[item]);
        break;
    }
    case TrainsArrow:
        RideSetVehiclesSend(number, RideVehicleSettingTrains, uint8_t(item + 1));
        break;
    case CarsArrow:
        // With a lowest count of 2, row 2 sends 4 cars.
        RideSetVehiclesSend(number, RideVehicleSettingCarsPerTrain, uint8_t(CarsLowest(*ride) + item));
        break;
    default:
        break;
    }
}

void Prepare(WindowRecord& w) {
    const RideRecord* ride = RideGet(uint8_t(w.number));
    if (ride == nullptr) return;
    w.pressedWidgets = 0;
    uint8_t types[DropdownItemCapacity];
    // With one train type or none there is nothing to choose, so box and arrow are disabled. The
    // mask is assigned before the common step, since assigning it afterwards would wipe any bits
    // set there.
    w.disabledWidgets = TrainTypeRows(*ride, types) > 1 ? 0 : (1u << TrainTypeBox) | (1u << TrainTypeArrow);
    RideWindowCommonPrepare(w, *ride);
}

void Draw(WindowRecord& w, const DrawTarget& target) {
    WindowDraw(w, target);
    const RideRecord* ride = RideGet(uint8_t(w.number));
    if (ride == nullptr) return;
    // A train type outside the table has no name text, so its box stays without words.
    if (ride->trainType < TrainTypeCount)
        RideWindowBoxText(w, target, TrainTypeBox, uint16_t(TextTrainTypeFirst + ride->trainType));
    RideWindowBoxText(w, target, TrainsBox, TrainsText(ride->requestedTrainCount), TrainsWords(*ride, ride->requestedTrainCount));
    RideWindowBoxText(w, target, CarsBox, CarsText(ride->requestedCarsPerTrain),
                      TrainsWords(*ride, ride->requestedCarsPerTrain));
    RideWindowTrainPreview(w, target, Preview, *ride, 0);
}

constexpr WindowEvents Events{.mouseUp = OnMouseUp,
                              .mouseDown = OnMouseDown,
                              .dropdown = OnDropdown,
                              .periodicUpdate = RideWindowCommonPeriodicUpdate};

} // namespace

const WindowDefinition RideWindowVehiclePage = RideWindowPageDefinition(RideWindowPageVehicle, Widgets.data(), Enabled, 0, &Events, Prepare, Draw);
