// The ride window's operation page: the mode, when trains leave, the mode's option and how often a
// mechanic inspects the ride.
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

// Shows a ride's operating settings and turns clicks into commands that change them. The handlers
// read the current value from the ride, work out the new one and send it through Setting; they
// never write to the ride or keep a copy in the window. Prepare then derives the pressed and
// disabled widgets from the ride again, and Draw adds the texts that depend on its values.
// Spinners and dropdown arrows act on mouse down, check boxes on mouse up, and a dropdown's choice
// arrives in OnDropdown under the arrow that opened it.
constexpr uint16_t TextModeFirst = 1134;
constexpr uint16_t TextLoadFirst = 1201;
constexpr uint16_t TextWaitFor = 1277;
constexpr uint16_t TextLeaveIfAnother = 1278;
constexpr uint16_t TextMinimumWait = 1281;
constexpr uint16_t TextMaximumWait = 1282;
constexpr uint16_t TextSynchronise = 1284;
constexpr uint16_t TextPlayMusic = 1283;
constexpr uint16_t TextInspectionFirst = 1940;
constexpr uint8_t WaitingTimeMost = 250;

// The order must match the rows of Widgets below, since these values index that table and also
// number the bits in the widget masks.
enum Widget : uint8_t {
    ModeBox = RideWidgetPageFirst,
    ModeArrow,
    WaitFor,
    LoadBox,
    LoadArrow,
    LeaveIfAnother,
    Option,
    OptionIncrease,
    OptionDecrease,
    MinimumWait,
    MinimumValue,
    MinimumIncrease,
    MinimumDecrease,
    MaximumWait,
    MaximumValue,
    MaximumIncrease,
    MaximumDecrease,
    Synchronise,
    InspectionBox,
    InspectionArrow,
    WidgetCount
};
// The masks are 32 bits wide and this page fills them: 12 common widgets and 20 of its own. One
// more would need wider masks.
static_assert(WidgetCount <= 32);

constexpr WidgetRecord CheckBox(int16_t left, int16_t right, int16_t top, uint32_t text) {
    return MakeWidget(WidgetType::CheckBox, RideWindowPanelColour, left, right, top, int16_t(top + 11), text);
}
// The rows with WidgetContentNone get their words in Draw, because those depend on the ride. The
// waiting time boxes span 220 to 248, which their two buttons fill, so the times appear in the
// check box words instead.
constexpr auto Widgets = RideWindowWidgets<int(WidgetCount) - RideWidgetPageFirst>({
    RideDropdownBox(7, 248, 47, 2487),
    RideDropdownArrow(248, 47, 2487),
    CheckBox(7, 100, 62, TextWaitFor),
    RideDropdownBox(104, 248, 62),
    RideDropdownArrow(248, 62),
    CheckBox(7, 248, 77, TextLeaveIfAnother),
    RideSpinnerValue(7, 92),
    RideSpinnerButton(92, true),
    RideSpinnerButton(92, false),
    CheckBox(7, 218, 107, WidgetContentNone),
    RideSpinnerValue(220, 107),
    RideSpinnerButton(107, true),
    RideSpinnerButton(107, false),
    CheckBox(7, 218, 122, WidgetContentNone),
    RideSpinnerValue(220, 122),
    RideSpinnerButton(122, true),
    RideSpinnerButton(122, false),
    CheckBox(7, 248, 137, WidgetContentNone),
    RideDropdownBox(7, 248, 156, 1951),
    RideDropdownArrow(248, 156, 1951),
});
static_assert(Widgets.size() == WidgetCount + 1);

// The same for a type whose option cannot move: the option's row stays empty.
constexpr auto WidgetsWithoutOption = [] {
    auto widgets = Widgets;
    for (int widget : {Option, OptionIncrease, OptionDecrease})
        widgets[size_t(widget)].type = WidgetType::Empty;
    return widgets;
}();

constexpr uint32_t Bit(int widget) {
    return 1u << widget;
}
constexpr uint32_t Enabled = RideWindowCommonEnabled | Bit(ModeBox) | Bit(ModeArrow) | Bit(WaitFor) | Bit(LoadBox) |
                             Bit(LoadArrow) | Bit(LeaveIfAnother) | Bit(OptionIncrease) | Bit(OptionDecrease) |
                             Bit(MinimumWait) | Bit(MinimumIncrease) | Bit(MinimumDecrease) | Bit(MaximumWait) |
                             Bit(MaximumIncrease) | Bit(MaximumDecrease) | Bit(Synchronise) | Bit(InspectionBox) |
                             Bit(InspectionArrow);
// Only the spinner buttons repeat while held; a repeating check box would flip back and forth.
constexpr uint32_t HoldRepeat = Bit(OptionIncrease) | Bit(OptionDecrease) | Bit(MinimumIncrease) |
                                Bit(MinimumDecrease) | Bit(MaximumIncrease) | Bit(MaximumDecrease);

// What the option means by mode: its error title, and its row's text with the value shown as the
// text wants it. Types without a station choice have their own.
enum class OptionShown : uint8_t { Number, Speed, GuestsAtATime };
struct OptionMeaningRecord {
    uint8_t mode;
    uint16_t title;
    uint16_t label;
    OptionShown shown;
};
constexpr OptionMeaningRecord OptionMeanings[] = {
    {RideModeStationToStation, 1408, 1406, OptionShown::Speed},
    {RideModeRace, 1714, 1713, OptionShown::Number},
    {RideModeBumperCar, 1727, 1726, OptionShown::Number},
    {RideModeSwing, 1740, 1739, OptionShown::Number},
    {RideModeRotation, 1929, 1930, OptionShown::Number},
    {RideModeForwardRotation, 1929, 1930, OptionShown::Number},
    {RideModeBackwardRotation, 1929, 1930, OptionShown::Number},
};
constexpr OptionMeaningRecord OptionMeaningDefault{0, 1409, 1407, OptionShown::Speed};
constexpr OptionMeaningRecord OptionMeaningNoStationChoice{0, 1722, 1721, OptionShown::GuestsAtATime};

// The type is asked before the mode, so a type without a station choice keeps its own meaning even
// in a mode listed above. A mode not listed falls back to the default speed meaning.
const OptionMeaningRecord& OptionMeaning(const RideRecord& ride) {
    if (RideTypeInfo[ride.type].flags & RideTypeFlagNoStationChoice) return OptionMeaningNoStationChoice;
    for (const OptionMeaningRecord& entry : OptionMeanings)
        if (entry.mode == ride.mode) return entry;
    return OptionMeaningDefault;
}

uint16_t OptionTitle(const RideRecord& ride) {
    return OptionMeaning(ride).title;
}

// The value as its row shows it: a speed the option gives in whole 16.16 units, as the
// measurements show speeds; a maze lets in one guest more than the option.
uint16_t OptionShownValue(const RideRecord& ride) {
    switch (OptionMeaning(ride).shown) {
    case OptionShown::Speed:
        // The same 9/4 scale as the measurements page without the fixed-point part: option 20
        // gives 180 >> 2 = 45, and option 7 gives 63 >> 2 = 15, rounded down.
        return uint16_t((ride.operationOption * 9) >> 2);
    case OptionShown::GuestsAtATime:
        return uint16_t(ride.operationOption + 1);
    default:
        return ride.operationOption;
    }
}

// Equal limits mean a fixed option. Prepare and Draw both ask this, so the row's widgets and its
// text vanish together.
bool OptionMoves(const RideRecord& ride) {
    const RideTypeInfoRecord& info = RideTypeInfo[ride.type];
    return info.optionLowest < info.optionHighest;
}

// Fills modes in list order and returns how many entries are valid; the rest stay unset. A type
// with no list gives 0. The dropdown is opened and answered through this same order, so a row
// number finds its mode again.
int ModeRows(const RideRecord& ride, uint8_t (&modes)[DropdownItemCapacity]) {
    const uint8_t* list = RideTypeAllowedModes(ride.type);
    int count = 0;
    for (; list != nullptr && list[count] != RideTypeListEnd && count < DropdownItemCapacity; count++)
        modes[count] = list[count];
    return count;
}

// The title heads the error message if the change is refused; the option passes its own, as its
// meaning varies.
void Setting(WindowRecord& w, uint8_t which, uint8_t value, uint16_t title = TextCantChangeOperatingMode) {
    RideSetOperatingSettingSend(uint8_t(w.number), which, value, title);
}

// Sends the whole flag byte with one bit flipped, because the check boxes and the load choice
// share it.
void FlagToggle(WindowRecord& w, const RideRecord& ride, uint8_t flag) {
    Setting(w, RideOperatingDepartFlags, uint8_t(ride.departFlags ^ flag));
}

// The step is cut at the limit: a bumper car option of 175 with a highest of 180 goes to 180, not
// 185. At the limit no command is sent. Working in int lets a step below zero be caught before the
// value is narrowed to a byte.
void OptionStep(WindowRecord& w, const RideRecord& ride, bool increase) {
    const RideTypeInfoRecord& info = RideTypeInfo[ride.type];
    const int step = ride.mode == RideModeBumperCar ? 10 : 1;
    int value = ride.operationOption;
    if (increase && value < info.optionHighest) value = std::min<int>(value + step, info.optionHighest);
    else if (!increase && value > info.optionLowest) value = std::max<int>(value - step, info.optionLowest);
    else return;
    Setting(w, RideOperatingOption, uint8_t(value), OptionTitle(ride));
}

void WaitStep(WindowRecord& w, uint8_t which, uint8_t current, bool increase) {
    // Stopping at 0 and 250 keeps the byte from wrapping, so 0 less one never becomes 255.
    if (increase ? current >= WaitingTimeMost : current == 0) return;
    Setting(w, which, uint8_t(current + (increase ? 1 : -1)));
}

void OnMouseUp(WindowRecord& w, WidgetIndex widget) {
    // The close box and tabs come first; after one of them the window may be closed or on another
    // page, so nothing here may touch it.
    if (RideWindowCommonMouseUp(w, widget)) return;
    const RideRecord* ride = RideWindowRide(w);
    if (ride == nullptr) return;
    switch (widget) {
    case WaitFor:
        FlagToggle(w, *ride, RideDepartWaitForLoad);
        break;
    case LeaveIfAnother:
        FlagToggle(w, *ride, RideDepartLeaveIfAnother);
        break;
    case MinimumWait:
        FlagToggle(w, *ride, RideDepartMinimumWait);
        break;
    case MaximumWait:
        FlagToggle(w, *ride, RideDepartMaximumWait);
        break;
    case Synchronise:
        FlagToggle(w, *ride, RideDepartSynchroniseOrMusic);
        break;
    default:
        break;
    }
}

void OnMouseDown(WindowRecord& w, WidgetIndex widget) {
    const RideRecord* ride = RideWindowRide(w);
    if (ride == nullptr) return;
    switch (widget) {
    case OptionIncrease:
    case OptionDecrease:
        OptionStep(w, *ride, widget == OptionIncrease);
        break;
    case MinimumIncrease:
    case MinimumDecrease:
        WaitStep(w, RideOperatingMinimumWait, ride->minimumWaitingTime, widget == MinimumIncrease);
        break;
    case MaximumIncrease:
    case MaximumDecrease:
        WaitStep(w, RideOperatingMaximumWait, ride->maximumWaitingTime, widget == MaximumIncrease);
        break;
    case ModeArrow: {
        uint8_t modes[DropdownItemCapacity];
        // Row r stands for modes[r], not for mode r, so the current mode is checked by value.
        RideWindowDropdownOfValues(w, ModeBox, modes, ModeRows(*ride, modes), TextModeFirst, ride->mode);
        break;
    }
    case LoadArrow:
        RideWindowDropdownOpen(w, LoadBox, 5);
        for (int row = 0; row < 5; row++)
            RideWindowDropdownRow(row, uint16_t(TextLoadFirst + row));
        // The mask has one bit per row: load 3 checks bit 3. A stored load above 4 checks the last
        // row, the same one Draw names.
        DropdownItems.checked = uint64_t{1} << std::min(ride->departFlags & RideDepartLoadMask, 4);
        break;
    case InspectionArrow:
        RideWindowDropdownOpen(w, InspectionBox, InspectionIntervalCount);
        for (int row = 0; row < InspectionIntervalCount; row++)
            RideWindowDropdownRow(row, uint16_t(TextInspectionFirst + row));
        // An interval outside the list sets no check mark, and the test also keeps the shift in
        // range.
        if (ride->inspectionInterval < InspectionIntervalCount)
            DropdownItems.checked = uint64_t{1} << ride->inspectionInterval;
        break;
    default:
        break;
    }
}

void OnDropdown(WindowRecord& w, int16_t item, WidgetIndex owner) {
    const RideRecord* ride = RideWindowRide(w);
    // A negative item means no row was chosen.
    if (ride == nullptr || item < 0) return;
    switch (owner) {
    case ModeArrow: {
        uint8_t modes[DropdownItemCapacity];
        // The list is built again, since the one made on opening is gone. The test against its
        // length keeps unset entries from being sent.
        if (item < ModeRows(*ride, modes)) Setting(w, RideOperatingMode, modes[item]);
        break;
    }
    case LoadArrow:
        // Replaces only the load bits; the check box bits in the same byte are carried over.
        if (item < 5) Setting(w, RideOperatingDepartFlags, uint8_t((ride->departFlags & ~RideDepartLoadMask) | item));
        break;
    case InspectionArrow:
        if (item < InspectionIntervalCount) Setting(w, RideOperatingInspectionInterval, uint8_t(item));
        break;
    default:
        break;
    }
}

void Prepare(WindowRecord& w) {
    const RideRecord* ride = RideGet(uint8_t(w.number));
    if (ride == nullptr) return;
    const uint32_t flags = RideTypeInfo[ride->type].flags;
    const uint8_t depart = ride->departFlags;
    // Cleared first so that an unticked flag releases its box. RideWindowCommonPrepare must stay
    // last, as it presses the page's tab and this would wipe it.
    w.pressedWidgets = 0;
    if (depart & RideDepartWaitForLoad) w.pressedWidgets |= Bit(WaitFor);
    if (depart & RideDepartLeaveIfAnother) w.pressedWidgets |= Bit(LeaveIfAnother);
    if (depart & RideDepartMinimumWait) w.pressedWidgets |= Bit(MinimumWait);
    if (depart & RideDepartMaximumWait) w.pressedWidgets |= Bit(MaximumWait);
    if (depart & RideDepartSynchroniseOrMusic) w.pressedWidgets |= Bit(Synchronise);
    uint32_t disabled = 0;
    // Leaving when another train arrives needs a second train.
    if (ride->trainCount < 2) disabled |= Bit(LeaveIfAnother);
    if (!(depart & RideDepartWaitForLoad)) disabled |= Bit(LoadBox) | Bit(LoadArrow);
    // Adds to the bits set above: a type without waiting times loses the load and waiting controls
    // whatever its flags say.
    if (!(flags & RideTypeFlagWaitingTimes))
        disabled |= Bit(WaitFor) | Bit(LoadBox) | Bit(LoadArrow) | Bit(MinimumWait) | Bit(MinimumIncrease) |
                    Bit(MinimumDecrease) | Bit(MaximumWait) | Bit(MaximumIncrease) | Bit(MaximumDecrease);
    // One check box serves both synchronising and music, so either type flag enables it; Draw
    // picks the words, with music first.
    if (!(flags & (RideTypeFlagSynchronisedStations | RideTypeFlagMusic))) disabled |= Bit(Synchronise);
    w.disabledWidgets = disabled;
    w.widgets = OptionMoves(*ride) ? Widgets.data() : WidgetsWithoutOption.data();
    RideWindowCommonPrepare(w, *ride);
}

// A check box's words beside its box.
void CheckText(const WindowRecord& w, const DrawTarget& target, WidgetIndex box, uint16_t text,
               const RideTextArguments& words) {
    const WidgetRecord& owner = w.widgets[box];
    uint8_t block[FormatArgsSize]{};
    // The formatter gets a full zeroed block, so arguments the text asks for beyond the given
    // words read as zero. FormatArgsSize must be at least the 32 bytes copied.
    std::memcpy(block, words.bytes, sizeof words.bytes);
    // Text starts 14 pixels in, past the tick box, and is clipped at the widget's right edge: a
    // box from 7 to 218 leaves 197 pixels, short of the buttons beyond it.
    DrawTextIdClipped(text, block, WindowTextColour, w.x + owner.left + 14, w.y + owner.top + 1,
                      owner.right - owner.left - 14, target);
}

void Draw(WindowRecord& w, const DrawTarget& target) {
    WindowDraw(w, target);
    const RideRecord* ride = RideGet(uint8_t(w.number));
    if (ride == nullptr) return;
    const bool music = RideTypeInfo[ride->type].flags & RideTypeFlagMusic;
    const RideTextArguments none;
    CheckText(w, target, Synchronise, music ? TextPlayMusic : TextSynchronise, none);
    RideTextArguments minimum;
    minimum.Word(ride->minimumWaitingTime);
    CheckText(w, target, MinimumWait, TextMinimumWait, minimum);
    RideTextArguments maximum;
    maximum.Word(ride->maximumWaitingTime);
    CheckText(w, target, MaximumWait, TextMaximumWait, maximum);
    // The remainder keeps an unknown mode number within the mode texts.
    RideWindowBoxText(w, target, ModeBox, uint16_t(TextModeFirst + ride->mode % RideModeCount), none);
    RideWindowBoxText(w, target, LoadBox, uint16_t(TextLoadFirst + std::min(ride->departFlags & RideDepartLoadMask, 4)), none);
    // The 28 pixels leave room for two spinner buttons; the default of 12 fits a single dropdown
    // arrow.
    if (OptionMoves(*ride))
        RideWindowBoxText(w, target, Option, OptionMeaning(*ride).label, RideTextArguments().Word(OptionShownValue(*ride)),
                          28);
    // An interval beyond the list shows the last text, though its dropdown opens without marking a
    // row for it.
    RideWindowBoxText(
        w, target, InspectionBox,
        uint16_t(TextInspectionFirst + std::min<int>(ride->inspectionInterval, InspectionIntervalCount - 1)));
}

constexpr WindowEvents Events{.mouseUp = OnMouseUp,
                              .mouseDown = OnMouseDown,
                              .dropdown = OnDropdown,
                              .periodicUpdate = RideWindowCommonPeriodicUpdate};

} // namespace

// Widgets is only the starting table; Prepare picks between the two for the ride shown.
const WindowDefinition RideWindowOperationPage = RideWindowPageDefinition(RideWindowPageOperation, Widgets.data(), Enabled, HoldRepeat, &Events, Prepare, Draw);
