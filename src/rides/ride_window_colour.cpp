// The ride window's colour page: the track's and supports' colours, the vehicles' colour scheme and
// each vehicle's colours.
#include <algorithm>
#include <cstring>

#include "gfx/text_draw.h"
#include "rides/ride_commands.h"
#include "rides/ride_type.h"
#include "rides/ride_window_pages.h"
#include "ui/tooltip.h"
#include "ui/widget_draw.h"
#include "ui/window_manager.h"

namespace {

// Lets the player recolour a ride through dropdowns and previews one of its trains. Pressing an
// arrow fills its dropdown and ticks the current value; the picked row comes back to OnDropdown,
// which sends a command for a colour or scheme but keeps a vehicle choice in the window's own
// state. That choice is read through SelectedVehicle, which puts it back in range. Prepare must
// have run before Draw, since it sets the disabled bits by which Draw leaves out texts.
constexpr uint16_t TextColourNameFirst = 875;
constexpr int ColourRows = WindowColourCount;
constexpr uint16_t TextNumbered = 1; // "\x82 ~"
constexpr uint16_t TextNounCar = 1449;

// The schemes the dropdown offers, as RideVehicleColoursApply reads them: one colour pair for the
// whole ride, one per train, one per car. Scheme 3 colours as scheme 0.
enum Scheme : uint8_t { SchemeWholeRide, SchemePerTrain, SchemePerCar, SchemesOffered };
constexpr uint16_t SchemeTexts[SchemesOffered] = {1206, 1207, 1208};

// Each arrow must directly follow its box: OnMouseDown and Draw find the box at the arrow's number
// less one, and Prepare disables both with a shifted 3. The order must also match the rows of
// Widgets.
enum Widget : uint8_t {
    TrackMainBox = RideWidgetPageFirst,
    TrackMainArrow,
    TrackAdditionalBox,
    TrackAdditionalArrow,
    SupportBox,
    SupportArrow,
    SchemeBox,
    SchemeArrow,
    VehicleBox,
    VehicleArrow,
    BodyBox,
    BodyArrow,
    TrimBox,
    TrimArrow,
    Preview,
    WidgetCount
};

constexpr auto Widgets = RideWindowWidgets<int(WidgetCount) - RideWidgetPageFirst>({
    RideDropdownBox(7, 126, 50, 1190),
    RideDropdownArrow(126, 50, 1190),
    RideDropdownBox(130, 248, 50, 1191),
    RideDropdownArrow(248, 50, 1191),
    RideDropdownBox(7, 126, 65, 1192),
    RideDropdownArrow(126, 65, 1192),
    RideDropdownBox(7, 248, 100, 1193),
    RideDropdownArrow(248, 100, 1193),
    RideDropdownBox(7, 248, 115, 1194),
    RideDropdownArrow(248, 115, 1194),
    RideDropdownBox(7, 126, 130, 1190),
    RideDropdownArrow(126, 130, 1190),
    RideDropdownBox(130, 248, 130, 1191),
    RideDropdownArrow(248, 130, 1191),
    MakeWidget(WidgetType::LabelBox, RideWindowPanelColour, 7, 248, 146, 189, WidgetContentBorder),
});
static_assert(Widgets.size() == WidgetCount + 1);

// 0x3FFF is fourteen set bits, the seven pairs from TrackMainBox to TrimArrow; Preview comes
// fifteenth and is left out.
constexpr uint32_t Enabled = RideWindowCommonEnabled | (0x3FFFu << TrackMainBox);

// What each dropdown sets, by its arrow.
struct ColourChoiceRecord {
    WidgetIndex arrow;
    uint8_t which;
};
// The scheme and vehicle arrows have no entry, so ChoiceOf gives null for them and the handlers go
// on to their own branches.
constexpr ColourChoiceRecord ColourChoices[] = {
    {TrackMainArrow, RideAppearanceTrackMain}, {TrackAdditionalArrow, RideAppearanceTrackAdditional},
    {SupportArrow, RideAppearanceSupports},    {BodyArrow, RideAppearanceBody},
    {TrimArrow, RideAppearanceTrim},
};

// Keeps the low two bits, so a stored 6 reads as 2, one pair per car. The fallback for 3 keeps the
// result a valid index into SchemeTexts.
Scheme SchemeOf(const RideRecord& ride) {
    const uint8_t scheme = ride.vehicleColourScheme & 3;
    return scheme < SchemesOffered ? Scheme(scheme) : SchemeWholeRide;
}

// The colour pairs the scheme uses: the vehicle choice offers one row each.
int VehicleCount(const RideRecord& ride) {
    switch (SchemeOf(ride)) {
    case SchemePerTrain:
        // At least 1, so that pair 0 can be selected even when the ride has no trains: a count of
        // 0 still gives one row.
        return std::clamp<int>(ride.trainCount, 1, RideTrainCount);
    case SchemePerCar:
        return std::clamp<int>(ride.carsPerTrain, 1, RideTrainCount);
    default:
        return 1;
    }
}

// What the scheme colours one pair of: a train (the type's noun) or a car.
uint16_t VehicleNoun(const RideRecord& ride) {
    return SchemeOf(ride) == SchemePerCar ? TextNounCar : RideTypeNouns[ride.type].vehicle;
}

void SchemeRow(int row, const RideRecord& ride) {
    RideWindowDropdownRow(row, SchemeTexts[row], RideTypeNouns[ride.type].vehicle);
}

// Reading also repairs: a selection past the scheme's count is set to 0 in the window's state.
// With index 3 selected, a change to a scheme with two pairs makes the next call store and return
// 0.
uint8_t SelectedVehicle(WindowRecord& w, const RideRecord& ride) {
    uint8_t& selected = RideWindowStateOf(w).selectedVehicle;
    if (selected >= VehicleCount(ride)) selected = 0;
    return selected;
}

uint8_t ColourOf(WindowRecord& w, const RideRecord& ride, uint8_t which) {
    const RideVehicleColour& vehicle = ride.vehicleColours[SelectedVehicle(w, ride)];
    switch (which) {
    case RideAppearanceTrackMain:
        return ride.trackMainColour;
    case RideAppearanceTrackAdditional:
        return ride.trackAdditionalColour;
    case RideAppearanceSupports:
        return ride.supportColour;
    case RideAppearanceBody:
        return vehicle.body;
    default:
        return vehicle.trim;
    }
}

const ColourChoiceRecord* ChoiceOf(WidgetIndex arrow) {
    for (const ColourChoiceRecord& choice : ColourChoices)
        if (choice.arrow == arrow) return &choice;
    return nullptr;
}

void OnMouseUp(WindowRecord& w, WidgetIndex widget) {
    RideWindowCommonMouseUp(w, widget);
}

void OnMouseDown(WindowRecord& w, WidgetIndex widget) {
    const RideRecord* ride = RideWindowRide(w);
    if (ride == nullptr) return;
    if (const ColourChoiceRecord* choice = ChoiceOf(widget)) {
        RideWindowDropdownOpen(w, WidgetIndex(widget - 1), ColourRows);
        for (int row = 0; row < ColourRows; row++)
            RideWindowDropdownRow(row, uint16_t(TextColourNameFirst + row));
        const uint8_t current = ColourOf(w, *ride, choice->which);
        if (current < ColourRows) DropdownItems.checked = uint64_t{1} << current;
        return;
    }
    if (widget == SchemeArrow) {
        RideWindowDropdownOpen(w, SchemeBox, SchemesOffered);
        for (int row = 0; row < SchemesOffered; row++)
            SchemeRow(row, *ride);
        DropdownItems.checked = uint64_t{1} << SchemeOf(*ride);
    } else if (widget == VehicleArrow) {
        const int rows = VehicleCount(*ride);
        RideWindowDropdownOpen(w, VehicleBox, rows);
        for (int row = 0; row < rows; row++)
            RideWindowDropdownRow(row, TextNumbered, VehicleNoun(*ride), uint16_t(row + 1));
        DropdownItems.checked = uint64_t{1} << SelectedVehicle(w, *ride);
    }
}

// The ride may have changed while the dropdown was open, so it is looked up again and a vehicle
// row is checked against the present count. A negative item changes nothing.
void OnDropdown(WindowRecord& w, int16_t item, WidgetIndex owner) {
    const RideRecord* ride = RideWindowRide(w);
    if (ride == nullptr || item < 0) return;
    const uint8_t number = uint8_t(w.number);
    if (const ColourChoiceRecord* choice = ChoiceOf(owner)) {
        if (item < ColourRows)
            RideSetAppearanceSend(number, choice->which, uint8_t(item), SelectedVehicle(w, *ride));
    } else if (owner == SchemeArrow && item < SchemesOffered) {
        RideSetAppearanceSend(number, RideAppearanceColourScheme, uint8_t(item), 0);
        // Called for its side effect: it puts the selection back to 0 when the ride as it now
        // stands has too few pairs for it.
        SelectedVehicle(w, *ride);
    } else if (owner == VehicleArrow && item < VehicleCount(*ride)) {
        // No command goes out, as the choice belongs to this window and not to the ride; the page
        // must therefore ask for its own redraw.
        RideWindowStateOf(w).selectedVehicle = uint8_t(item);
        WindowInvalidate(&w);
    }
}

void Prepare(WindowRecord& w) {
    const RideRecord* ride = RideGet(uint8_t(w.number));
    if (ride == nullptr) return;
    SelectedVehicle(w, *ride);
    const uint32_t flags = RideTypeInfo[ride->type].flags;
    // Built from zero each time, so a box comes back once its reason to be disabled is gone. Each
    // 3u covers a box and its arrow.
    uint32_t disabled = 0;
    if (!(flags & RideTypeFlagMainColour)) disabled |= 3u << TrackMainBox;
    if (!(flags & RideTypeFlagAdditionalColour)) disabled |= 3u << TrackAdditionalBox;
    if (!(flags & RideTypeFlagSupportColour)) disabled |= 3u << SupportBox;
    if (!(flags & RideTypeFlagHasVehicles)) disabled |= (3u << SchemeBox) | (3u << VehicleBox) | (3u << BodyBox) | (3u << TrimBox);
    // With one pair there is nothing to choose. Draw tests the same count before it writes the
    // vehicle's text.
    if (VehicleCount(*ride) < 2) disabled |= 3u << VehicleBox;
    w.disabledWidgets = disabled;
    w.pressedWidgets = 0;
    RideWindowCommonPrepare(w, *ride);
}

void Draw(WindowRecord& w, const DrawTarget& target) {
    WindowDraw(w, target);
    const RideRecord* ride = RideGet(uint8_t(w.number));
    if (ride == nullptr) return;
    for (const ColourChoiceRecord& choice : ColourChoices) {
        const uint8_t colour = ColourOf(w, *ride, choice.which);
        if (w.disabledWidgets & (1u << (choice.arrow - 1))) continue;
        RideWindowBoxText(w, target, WidgetIndex(choice.arrow - 1), uint16_t(TextColourNameFirst + colour % ColourRows));
    }
    // The scheme box is disabled just for rides without vehicles, so the preview and the vehicle
    // texts are left out together.
    if (w.disabledWidgets & (1u << SchemeBox)) return;
    // Only under one pair per train is the selection a train's index; under one per car it counts
    // cars, so train 0 is shown.
    RideWindowTrainPreview(w, target, Preview, *ride, SchemeOf(*ride) == SchemePerTrain ? SelectedVehicle(w, *ride) : 0);
    RideWindowBoxText(w, target, SchemeBox, SchemeTexts[SchemeOf(*ride)],
                      RideTextArguments().Word(RideTypeNouns[ride->type].vehicle));
    if (VehicleCount(*ride) > 1)
        RideWindowBoxText(w, target, VehicleBox, TextNumbered,
                          RideTextArguments().Word(VehicleNoun(*ride)).Word(SelectedVehicle(w, *ride) + 1));
}

constexpr WindowEvents Events{.mouseUp = OnMouseUp,
                              .mouseDown = OnMouseDown,
                              .dropdown = OnDropdown,
                              .periodicUpdate = RideWindowCommonPeriodicUpdate};

} // namespace

const WindowDefinition RideWindowColourPage = RideWindowPageDefinition(RideWindowPageColour, Widgets.data(), Enabled, 0, &Events, Prepare, Draw);
