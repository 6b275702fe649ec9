#pragma once
// What the pages of the ride window share: the widgets every page begins with, the window's words,
// and the events that every page answers alike. Only the ride window's own files include this.
#include <array>
#include <cstdint>

#include "rides/ride.h"
#include "gfx/interface_images.h"
#include "ui/window.h"

inline constexpr int RideWindowPageCount = 8;
inline constexpr int16_t RideWindowWidth = 256;
inline constexpr int16_t RideWindowHeight = 198;
inline constexpr uint8_t RideWindowColour = 1;
inline constexpr uint8_t RideWindowPanelColour = 24;
// Where a page's own widgets may draw.
inline constexpr int16_t RideWindowPageTop = 46;
inline constexpr int16_t RideWindowPageBottom = RideWindowHeight - 4;

enum RideWindowPage : uint8_t {
    RideWindowPageMain,
    RideWindowPageVehicle,
    RideWindowPageOperation,
    RideWindowPageColour,
    RideWindowPageMeasurements,
    RideWindowPageGraphs,
    RideWindowPageIncome,
    RideWindowPageCustomers,
};

// The widgets every page begins with; a page's own follow from RideWidgetPageFirst.
enum RideWindowCommonWidget : uint8_t {
    RideWidgetFrame,
    RideWidgetCaption,
    RideWidgetCloseBox,
    RideWidgetPagePanel,
    RideWidgetTabFirst,
    RideWidgetPageFirst = RideWidgetTabFirst + RideWindowPageCount,
};
inline constexpr uint32_t RideWindowTabsMask = ((1u << RideWindowPageCount) - 1) << RideWidgetTabFirst;
inline constexpr uint32_t RideWindowCommonEnabled = (1u << RideWidgetCloseBox) | RideWindowTabsMask;

// Graph kinds of the graphs page.
enum RideGraphKind : uint8_t { RideGraphVelocity, RideGraphAltitude, RideGraphVerticalG, RideGraphLateralG };

// The window's words in its record.
struct RideWindowState {
    uint8_t page;
    uint8_t selectedView;    // 0 overall, then trains, then stations
    uint8_t selectedVehicle; // the colour page's vehicle
    uint8_t tabFrame;        // the tab pictures' animation
    uint8_t graphKind;       // RideGraphKind
};
inline RideWindowState& RideWindowStateOf(WindowRecord& w) {
    return WindowStateOf<RideWindowState>(w);
}

// A page's widget table: the common widgets, then the page's own, then the end.
template <size_t N> constexpr auto RideWindowWidgets(const std::array<WidgetRecord, N>& own) {
    constexpr uint16_t TextArgumentOnly = 863;
    constexpr uint16_t TabTooltips[RideWindowPageCount] = {1429, 1430, 1431, 1432, 1433, 1434, 1671, 1672};
    std::array<WidgetRecord, RideWidgetPageFirst + N + 1> widgets{};
    widgets[RideWidgetFrame] = FrameWidget(RideWindowColour, RideWindowWidth, RideWindowHeight);
    widgets[RideWidgetCaption] = CaptionWidget(RideWindowColour, RideWindowWidth, TextArgumentOnly);
    widgets[RideWidgetCloseBox] = CloseBoxWidget(RideWindowColour, RideWindowWidth);
    widgets[RideWidgetPagePanel] = MakeWidget(WidgetType::ImageButton, RideWindowPanelColour, 0,
                                              RideWindowWidth - 1, 43, RideWindowHeight - 1);
    for (int tab = 0; tab < RideWindowPageCount; tab++)
        widgets[RideWidgetTabFirst + tab] =
            MakeWidget(WidgetType::ImageButton, RideWindowPanelColour, int16_t(3 + 31 * tab),
                       int16_t(33 + 31 * tab), 17, 43, ImageRideTabFirst + uint32_t(tab), TabTooltips[tab]);
    for (size_t i = 0; i < N; i++)
        widgets[RideWidgetPageFirst + i] = own[i];
    widgets[RideWidgetPageFirst + N] = WidgetEnd();
    return widgets;
}

// A dropdown's box and its arrow button over one row of the page.
constexpr WidgetRecord RideDropdownBox(int16_t left, int16_t right, int16_t top, uint16_t tooltip = TooltipNone) {
    return MakeWidget(WidgetType::DropdownBox, RideWindowPanelColour, left, right, top, int16_t(top + 11),
                      WidgetContentNone, tooltip);
}
constexpr WidgetRecord RideDropdownArrow(int16_t right, int16_t top, uint16_t tooltip = TooltipNone) {
    constexpr uint16_t TextArrow = 725;
    return MakeWidget(WidgetType::TextButton, RideWindowPanelColour, int16_t(right - 11), int16_t(right - 1),
                      int16_t(top + 1), int16_t(top + 10), TextArrow, tooltip);
}

// A spinner: its value box, then its increase and decrease buttons at the box's right end.
constexpr WidgetRecord RideSpinnerValue(int16_t left, int16_t top) {
    return MakeWidget(WidgetType::LabelBox, RideWindowPanelColour, left, 248, top, int16_t(top + 11));
}
constexpr WidgetRecord RideSpinnerButton(int16_t top, bool increase) {
    constexpr uint16_t TextIncrease = 1286, TextDecrease = 1287;
    const int16_t right = increase ? 247 : 234;
    return MakeWidget(WidgetType::TextButton, RideWindowPanelColour, int16_t(right - 12), right, int16_t(top + 1),
                      int16_t(top + 10), increase ? TextIncrease : TextDecrease);
}

// A page of the window as data.
constexpr WindowDefinition RideWindowPageDefinition(RideWindowPage page, const WidgetRecord* widgets, uint32_t enabled,
                                                    uint32_t holdRepeat, const WindowEvents* events,
                                                    void (*prepare)(WindowRecord&),
                                                    void (*draw)(WindowRecord&, const DrawTarget&)) {
    return {.windowClass = WindowClassRide,
            .width = RideWindowWidth,
            .height = RideWindowHeight,
            .widgets = widgets,
            .enabledWidgets = enabled,
            .holdRepeatWidgets = holdRepeat,
            .events = events,
            .prepare = prepare,
            .draw = draw,
            .page = int8_t(page)};
}

// The ride the window shows; a window whose ride is gone closes and null comes back.
RideRecord* RideWindowRide(WindowRecord& w);
// Every page: the close box and the tabs; true when the widget was one of them.
bool RideWindowCommonMouseUp(WindowRecord& w, WidgetIndex widget);
// Every page: the ride's name in the caption, the tab of the page pressed.
void RideWindowCommonPrepare(WindowRecord& w, const RideRecord& ride);
// Every page: the tab pictures move, the page redraws when the ride asks.
void RideWindowCommonPeriodicUpdate(WindowRecord& w);
// Opens a dropdown of `count` rows under the box widget; the caller fills the rows.
void RideWindowDropdownOpen(WindowRecord& w, WidgetIndex box, int count);
// A dropdown of `count` values, row r reading text textFirst + values[r], the current value checked.
void RideWindowDropdownOfValues(WindowRecord& w, WidgetIndex box, const uint8_t* values, int count,
                                uint16_t textFirst, uint8_t current);
// A row that shows text with up to three word arguments.
void RideWindowDropdownRow(int row, uint16_t text, uint16_t argument0 = 0, uint16_t argument1 = 0,
                           uint16_t argument2 = 0);
// Words for a text's format arguments, in order.
struct RideTextArguments {
    uint8_t bytes[32]{};
    int offset = 0;
    RideTextArguments& Word(uint16_t value);
    RideTextArguments& Long(int32_t value);
    RideTextArguments& Name(const RideRecord& ride);
};
// Draws text inside a box widget, clear of its buttons at the right (`buttons` pixels wide).
void RideWindowBoxText(const WindowRecord& w, const DrawTarget& target, WidgetIndex box, uint16_t text,
                       const RideTextArguments& words = {}, int32_t buttons = 12);
// Draws text with the arguments left aligned at the window point; returns the line below.
int32_t RideWindowText(const WindowRecord& w, const DrawTarget& target, int32_t x, int32_t y, uint16_t text,
                       const uint8_t* arguments = nullptr);

// Draws one train of the ride's train type inside the box widget, its cars side by side from the
// front, each in the colour pair the ride's scheme gives it (train: the pair of a per-train scheme).
void RideWindowTrainPreview(const WindowRecord& w, const DrawTarget& target, WidgetIndex box, const RideRecord& ride,
                            int train);

extern const WindowDefinition RideWindowMainPage;
extern const WindowDefinition RideWindowVehiclePage;
extern const WindowDefinition RideWindowOperationPage;
extern const WindowDefinition RideWindowColourPage;
extern const WindowDefinition RideWindowMeasurementsPage;
extern const WindowDefinition RideWindowGraphsPage;
extern const WindowDefinition RideWindowIncomePage;
extern const WindowDefinition RideWindowCustomersPage;
// Per page its widgets, handlers, paint and masks.
extern const WindowDefinition* const RideWindowPageTables[RideWindowPageCount];

// Page 0's view, made again for the selected view (none on other pages).
void RideWindowViewUpdate(WindowRecord& w);
