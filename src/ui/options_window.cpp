// The options window: every setting it shows lives in the settings block and is saved the moment it
// changes.
#include "ui/options_window.h"

#include <algorithm>
#include <cstring>

#include "gfx/graphics.h"
#include "gfx/text_draw.h"
#include "park/settings.h"
#include "platform/sound_output.h"
#include "ui/dirty_blocks.h"
#include "ui/prompt_window.h"
#include "ui/shortcuts.h"
#include "ui/sound.h"
#include "ui/tooltip.h"
#include "ui/widget_draw.h"
#include "ui/window_manager.h"

namespace {

constexpr uint8_t OptionsColour = 20;
constexpr int16_t OptionsWidth = 300;
constexpr int16_t OptionsHeight = 327;
constexpr uint16_t TextCaption = 668;
constexpr uint16_t TextArrow = 725;
constexpr uint16_t TextNone = 679;
constexpr uint16_t TextCustomizeKeys = 675;
constexpr uint16_t TooltipCustomizeKeys = 676;
constexpr uint16_t TextEdgeScrolling = 677;
constexpr uint16_t TooltipEdgeScrolling = 678;

// The settings chosen from a dropdown, in the order of their boxes.
enum Setting : uint8_t {
    SettingSoundDevice,
    SettingStereo,
    SettingMusic,
    SettingSoundQuality,
    SettingCurrency,
    SettingDistance,
    SettingTemperature,
    SettingDisplayMode,
    SettingCount
};

struct SettingRecord {
    uint16_t firstText; // the item texts follow each other; 0 for the device list
    uint8_t count;
    int16_t top; // of the dropdown box
};
// Rows stand in the order of Setting, which is also the index. A value v of a setting shows text
// firstText + v, so the texts of one setting must stay consecutive.
constexpr SettingRecord SettingTable[SettingCount] = {
    {0, 0, 31},      {680, 2, 46},  {682, 2, 61},  {684, 3, 76},
    {2354, 10, 114}, {687, 2, 146}, {689, 2, 178}, {691, 4, 210},
};
// Both tables are indexed by the chosen sound quality and need as many entries as that setting has
// rows, here 3.
constexpr uint8_t SoundQualityVehicleChannels[3] = {2, 4, 6};
constexpr uint8_t SoundQualityEffectChannels[3] = {3, 5, 6};

// Widgets: frame, caption, close box, six group boxes, eight dropdown boxes each followed by its
// button, the keys button and the check box.
enum Widget : uint8_t {
    Frame,
    Caption,
    CloseBox,
    SoundGroup,
    CurrencyGroup,
    DistanceGroup,
    TemperatureGroup,
    DisplayGroup,
    ControlsGroup,
    FirstBox,
    // The eight pairs take indices 9 to 24, so the keys button is 25 and the check box 26. All of
    // them must stay below 32 to fit the bit masks.
    CustomizeKeys = FirstBox + 2 * SettingCount,
    EdgeScrolling,
    WidgetCount
};

// Boxes lie at even distances from FirstBox and their buttons right after them: setting 2 has box
// 13 and button 14. The mouse and dropdown handlers reverse this by halving the distance.
constexpr WidgetIndex BoxOf(int setting) {
    return WidgetIndex(FirstBox + 2 * setting);
}

// Builds the widget table at compile time. Each record is placed by its enumerator, so the order
// of these lines does not matter, but every index up to the end marker has to be filled.
constexpr auto WidgetsBuild() {
    std::array<WidgetRecord, WidgetCount + 1> widgets{};
    widgets[Frame] = FrameWidget(OptionsColour, OptionsWidth, OptionsHeight);
    widgets[Caption] = CaptionWidget(OptionsColour, OptionsWidth, TextCaption);
    widgets[CloseBox] = CloseBoxWidget(OptionsColour, OptionsWidth);
    widgets[SoundGroup] = MakeWidget(WidgetType::GroupBox, OptionsColour, 3, 296, 17, 93, 669);
    widgets[CurrencyGroup] = MakeWidget(WidgetType::GroupBox, OptionsColour, 3, 296, 99, 130, 670);
    widgets[DistanceGroup] = MakeWidget(WidgetType::GroupBox, OptionsColour, 3, 296, 131, 162, 671);
    widgets[TemperatureGroup] = MakeWidget(WidgetType::GroupBox, OptionsColour, 3, 296, 163, 194, 672);
    widgets[DisplayGroup] = MakeWidget(WidgetType::GroupBox, OptionsColour, 3, 296, 195, 226, 673);
    widgets[ControlsGroup] = MakeWidget(WidgetType::GroupBox, OptionsColour, 3, 296, 227, 323, 674);
    for (int s = 0; s < SettingCount; s++) {
        const int16_t top = SettingTable[s].top;
        widgets[BoxOf(s)] =
            MakeWidget(WidgetType::DropdownBox, OptionsColour, 10, 289, top, int16_t(top + 11));
        // The arrow button sits inside the right end of its box, one pixel in from the edges.
        widgets[BoxOf(s) + 1] = MakeWidget(WidgetType::TextButton, OptionsColour, 278, 288, int16_t(top + 1),
                                           int16_t(top + 10), TextArrow);
    }
    widgets[CustomizeKeys] = MakeWidget(WidgetType::TextButton, OptionsColour, 10, 289, 243, 256,
                                        TextCustomizeKeys, TooltipCustomizeKeys);
    widgets[EdgeScrolling] = MakeWidget(WidgetType::CheckBox, OptionsColour, 10, 289, 262, 273,
                                        TextEdgeScrolling, TooltipEdgeScrolling);
    widgets[WidgetCount] = WidgetEnd();
    return widgets;
}
constexpr auto Widgets = WidgetsBuild();

// The 3u sets two neighbouring bits, the box and its button: for setting 0 these are bits 9 and
// 10.
constexpr uint32_t EnabledBuild() {
    uint32_t mask = (1u << CloseBox) | (1u << CustomizeKeys) | (1u << EdgeScrolling);
    for (int s = 0; s < SettingCount; s++)
        mask |= 3u << BoxOf(s);
    return mask;
}

// Returns the dropdown row that matches the present setting, counted from 0.
uint8_t SettingValue(int setting) {
    switch (setting) {
    case SettingStereo:
        return Settings.stereo;
    case SettingMusic:
        return Settings.music;
    case SettingSoundQuality:
        return Settings.memoryTier;
    case SettingCurrency:
        return Settings.currency;
    case SettingDistance:
        return Settings.measurement;
    case SettingTemperature:
        return Settings.temperature;
    case SettingDisplayMode:
        return Settings.displayMode;
    default:
        // Reached for the sound device. A negative index, meaning that no device is chosen, is
        // returned as row 0.
        return uint8_t(std::max(SoundDeviceIndex, 0));
    }
}

// The device list is as long as a dropdown can be.
int SoundDeviceRows() {
    // Opening the list and taking a choice both use this count, so they agree on which rows exist.
    // A negative count becomes 0.
    return std::clamp<int>(SoundDeviceCount, 0, DropdownItemCapacity);
}

// Cases that break go on to SaveSettings; those that return skip it. The value is used as a table
// index without a check, so the caller must keep it below the setting's row count, as OnDropdown
// does.
void SettingChange(int setting, uint8_t value) {
    switch (setting) {
    case SettingSoundDevice:
        SoundDeviceOpen(value);
        break;
    case SettingStereo:
        Settings.stereo = value;
        break;
    case SettingMusic:
        Settings.music = value;
        // Switching music off also has to stop what is already playing.
        if (value == 0) RideMusicStop();
        break;
    case SettingSoundQuality:
        Settings.memoryTier = value;
        // The quality also decides the channel counts: quality 1 gives 4 vehicle and 5 effect
        // channels.
        Settings.vehicleSoundChannels = SoundQualityVehicleChannels[value];
        Settings.effectSoundChannels = SoundQualityEffectChannels[value];
        break;
    case SettingCurrency:
        Settings.currency = value;
        // Amounts of money can appear in other windows too, so the whole screen is redrawn and not
        // just this window.
        ScreenInvalidateAll();
        break;
    case SettingDistance:
        Settings.measurement = value;
        ScreenInvalidateAll();
        break;
    case SettingTemperature:
        // Choosing the present unit again costs neither a redraw nor a save.
        if (value == Settings.temperature) return;
        Settings.temperature = value;
        ScreenInvalidateAll();
        break;
    case SettingDisplayMode:
        if (value == Settings.displayMode) return;
        DisplayModeChange(value);
        return; // the mode actually set is saved there
    default:
        return;
    }
    SaveSettings();
}

// The text a box shows and its argument.
void BoxText(int setting, uint8_t (&args)[8]) {
    // The arguments are packed: a two-byte text id at offset 0 and, for a device, a four-byte name
    // at offset 2. They are written with memcpy because that offset is not aligned for a 32-bit
    // value.
    std::memset(args, 0, sizeof args);
    if (setting == SettingSoundDevice) {
        // The index can be negative or lie past the list; the box then shows TextNone.
        if (SoundDeviceIndex >= 0 && SoundDeviceIndex < SoundDeviceCount) {
            const uint32_t name = FormatStringRegister(SoundDeviceList[SoundDeviceIndex].description);
            const uint16_t text = 724;
            std::memcpy(args, &text, sizeof text);
            std::memcpy(args + 2, &name, sizeof name);
        } else {
            std::memcpy(args, &TextNone, sizeof TextNone);
        }
        return;
    }
    // Distance with value 1 gives 687 + 1 = 688.
    const uint16_t text = uint16_t(SettingTable[setting].firstText + SettingValue(setting));
    std::memcpy(args, &text, sizeof text);
}

void OnMouseDown(WindowRecord& w, WidgetIndex widget) {
    // Only the arrow buttons open a list. They lie at odd distances from FirstBox: widget 12 is at
    // distance 3 and belongs to setting 1, while widget 11, its box, is turned away.
    if (widget < FirstBox + 1 || widget >= CustomizeKeys || (widget - FirstBox) % 2 != 1) return;
    const int setting = (widget - FirstBox) / 2;
    int count = SettingTable[setting].count;
    if (setting == SettingSoundDevice) {
        count = SoundDeviceRows();
        // Without devices there is nothing to list, so no dropdown opens.
        if (count == 0) return;
    }
    const WidgetRecord& box = w.widgets[BoxOf(setting)];
    // The list is placed by the box and not by the small button that was pressed. With the box
    // edges 10 and 289 the width passed is 276.
    DropdownOpen(count, OptionsColour, w.x + box.left, w.y + box.top, box.bottom - box.top + 1,
                 box.right - box.left - 3, true);
    for (int row = 0; row < count; row++) {
        if (setting == SettingSoundDevice) {
            const uint16_t text = 724;
            const uint32_t name = FormatStringRegister(SoundDeviceList[row].description);
            // The item's own text only refers to its arguments, where the real text id comes
            // first, laid out as in BoxText.
            DropdownItems.texts[row] = DropdownTextArgument;
            std::memcpy(DropdownItems.arguments[row], &text, sizeof text);
            std::memcpy(DropdownItems.arguments[row] + 2, &name, sizeof name);
        } else {
            const uint16_t text = uint16_t(SettingTable[setting].firstText + row);
            DropdownItems.texts[row] = DropdownTextArgument;
            std::memcpy(DropdownItems.arguments[row], &text, sizeof text);
        }
    }
    const uint8_t current = SettingValue(setting);
    // Bit n marks row n. A present value past the rows shown leaves no row marked, which also
    // keeps the shift within the list.
    if (current < count) DropdownItems.checked = uint64_t{1} << current;
}

void OnDropdown(WindowRecord& w, int16_t item, WidgetIndex owner) {
    // A negative item means that nothing was chosen. The owner is the widget the list was opened
    // from, so it has to lie among the boxes and buttons.
    if (item < 0 || owner <= FirstBox || owner >= CustomizeKeys) return;
    const int setting = (owner - FirstBox) / 2;
    const int count = setting == SettingSoundDevice ? SoundDeviceRows() : SettingTable[setting].count;
    // Checked against a fresh count, since the value goes on as an index into the device list or
    // the quality tables.
    if (item >= count) return;
    SettingChange(setting, uint8_t(item));
    WindowInvalidate(&w);
}

void OnMouseUp(WindowRecord& w, WidgetIndex widget) {
    switch (widget) {
    case CloseBox:
        WindowClose(&w);
        break;
    case CustomizeKeys:
        ShortcutKeysWindow();
        break;
    case EdgeScrolling:
        // Any value other than 0 counts as on and is turned to 0.
        Settings.edgeScrolling = Settings.edgeScrolling ? 0 : 1;
        SaveSettings();
        WindowInvalidate(&w);
        break;
    default:
        break;
    }
}

void Prepare(WindowRecord& w) {
    // The check mark is worked out from the setting each time, so the window keeps no copy that
    // could differ from it. The whole mask is replaced, which clears the marks of all other
    // widgets.
    w.pressedWidgets = Settings.edgeScrolling ? 1u << EdgeScrolling : 0;
}

void Draw(WindowRecord& w, const DrawTarget& target) {
    WindowDraw(w, target);
    for (int s = 0; s < SettingCount; s++) {
        uint8_t args[8];
        BoxText(s, args);
        const WidgetRecord& box = w.widgets[BoxOf(s)];
        // Drawn after the widgets to lie on top of the boxes. The width of 265 starts at 12 and
        // ends before the arrow button at 278, so a long device name is cut off there.
        DrawTextIdClipped(DropdownTextArgument, args, WindowTextColour, w.x + box.left + 2, w.y + box.top + 1,
                          box.right - box.left - 14, target);
    }
}

constexpr WindowEvents Events{.mouseUp = OnMouseUp, .mouseDown = OnMouseDown, .dropdown = OnDropdown};
constexpr WindowDefinition Definition{.windowClass = WindowClassOptions,
                                      .width = OptionsWidth,
                                      .height = OptionsHeight,
                                      .widgets = Widgets.data(),
                                      .enabledWidgets = EnabledBuild(),
                                      .events = &Events,
                                      .prepare = Prepare,
                                      .draw = Draw};

} // namespace

void OptionsWindowOpen() {
    WindowOpenOrFront(Definition);
}
