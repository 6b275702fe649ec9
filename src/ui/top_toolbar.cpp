// The top toolbar: twenty buttons for the game, the view, the tools and the park's windows.
#include <algorithm>
#include <array>
#include <cstring>

#include "core/footpath_window.h"
#include "core/game_state_image.h"
#include "core/land_tool.h"
#include "core/scenery_map_tool.h"
#include "core/water_tool.h"
#include "gfx/graphics.h"
#include "gfx/interface_images.h"
#include "gfx/sprite.h"
#include "paint/screen_pick.h"
#include "park/finance_window.h"
#include "park/about_window.h"
#include "park/file_menu.h"
#include "park/leave_game.h"
#include "park/news_window.h"
#include "park/park_window.h"
#include "park/pause.h"
#include "park/research_window.h"
#include "park/settings.h"
#include "people/guest_list_window.h"
#include "people/staff_list_window.h"
#include "rides/new_ride_window.h"
#include "rides/ride_list_window.h"
#include "ui/input.h"
#include "ui/map_window.h"
#include "ui/options_window.h"
#include "ui/sound.h"
#include "ui/toolbars.h"
#include "ui/tooltip.h"
#include "ui/widget_draw.h"
#include "ui/window_manager.h"
#include "ui/window_system.h"

// Set to ScreenshotDelayFrames when the screenshot row of the file menu is chosen; the menu
// handler itself takes no picture.
uint8_t ScreenshotCountdown;

namespace {

constexpr int16_t ToolbarMinimumWidth = 640;
constexpr int16_t ButtonSize = 30;
// Tooltip texts run in step with the widget index, so the third button (index 2) gets 642. Moving
// a button in the order changes which text it shows.
constexpr uint16_t TooltipFirst = 640; // "Pause Game", then one per button in order
constexpr uint8_t ToolbarColour = 7;
constexpr uint8_t FillColour = 10;
constexpr uint8_t CheckerColour = 24;
constexpr uint8_t ViewOptionsColour = 22;
constexpr int16_t ViewOptionsWidth = 160;
constexpr uint8_t ScreenshotDelayFrames = 10;

// Left edge and image of each button, in widget order.
struct ButtonRecord {
    int16_t left;
    uint32_t image;
};
// The position in this table is the widget index, so the order must match the TopToolbar
// constants. Neighbours stand 30 apart, with wider gaps before 104, 267 and 430 that divide the
// bar into groups. The last button covers 610 to 639 and so ends exactly at the minimum width.
constexpr ButtonRecord Buttons[TopToolbarWidgetCount] = {
    {0, ImagePauseButton},          {30, ImageFileMenuButton}, {60, ImageSoundOn},
    {104, ImageZoomOutButton},      {134, ImageZoomInButton},  {164, ImageRotateButton},
    {194, ImageViewOptionsButton},  {224, ImageMapButton},     {267, ImageLandButton},
    {297, ImageWaterButton},        {327, ImageSceneryButton}, {357, ImageFootpathButton},
    {387, ImageNewRideButton},      {430, ImageFinancesButton}, {460, ImageResearchButton},
    {490, ImageRideListButton},     {520, ImageParkButton},    {550, ImageGuestsButton},
    {580, ImageStaffButton},        {610, ImageMessagesButton}};

// Builds one widget per button plus the end marker, hence the extra array element. Right and
// bottom edges are inclusive: the button at 104 reaches 104 + 30 - 1 = 133.
constexpr auto WidgetsBuild() {
    std::array<WidgetRecord, TopToolbarWidgetCount + 1> widgets{};
    for (int i = 0; i < TopToolbarWidgetCount; i++)
        widgets[i] = MakeWidget(WidgetType::ToolbarImage, ToolbarColour, Buttons[i].left,
                                int16_t(Buttons[i].left + ButtonSize - 1), 0, ButtonSize - 1,
                                Buttons[i].image, uint16_t(TooltipFirst + i));
    widgets[TopToolbarWidgetCount] = WidgetEnd();
    return widgets;
}
// The sound button's image follows the sound switch.
std::array<WidgetRecord, TopToolbarWidgetCount + 1> Widgets = WidgetsBuild();

// The widget masks have 32 bits, so the index must stay below 32.
constexpr uint32_t Bit(int widget) {
    return 1u << widget;
}
// Sets one bit per button: for twenty buttons (1 << 20) - 1 gives bits 0 to 19.
constexpr uint32_t EnabledWidgets = (1u << TopToolbarWidgetCount) - 1;

constexpr int16_t FileMenuWidth = 140;
// "Underground View" and the following items' names; separators have none.
constexpr uint16_t ViewOptionTexts[ViewOptionCount] = {706, 707, 0,   708, 709, 710,
                                                       711, 0,   712, 713, 714, 715};

// Stores the real text id as an argument of the generic row text, so that the row can switch to
// the checked form without losing its name. For 706 the row's text becomes 666 and its first
// argument 706; when checked it is shown through 667. A text id of 0 stays 0 and makes a
// separator.
void DropdownRowSet(int row, uint16_t argumentText) {
    DropdownItems.texts[row] = argumentText == 0 ? 0 : DropdownTextArgument;
    // The arguments are raw bytes, so the id is copied in bytewise; it fills two of the row's
    // eight.
    std::memcpy(DropdownItems.arguments[row], &argumentText, sizeof argumentText);
}

// Turns the button's window-relative edges into screen coordinates. The owner's height is bottom -
// top + 1 because the bottom edge is inclusive: 29 - 0 + 1 = 30. The final true makes the list
// ignore the first release, which belongs to the press that opened it.
void DropdownUnder(const WindowRecord& w, WidgetIndex widget, int count, uint8_t colour, int16_t width) {
    const WidgetRecord& r = w.widgets[widget];
    DropdownOpen(count, colour, w.x + r.left, w.y + r.top, r.bottom - r.top + 1, width, true);
}

// The list must be opened before its rows are set, because opening starts it empty. The row
// numbers filled here are the ones FileMenuChoose receives back.
void FileMenuOpen(const WindowRecord& w) {
    DropdownUnder(w, TopToolbarFileMenu, FileMenuRowCount, ToolbarColour, FileMenuWidth);
    for (int row = 0; row < FileMenuRowCount; row++)
        DropdownRowSet(row, FileMenuRowTexts[row]);
}

// The design saved is that of the ride whose window the player looked at last.
void TopmostRideDesignSave() {
    // Later entries of the window array lie further in front, so the search runs backwards and
    // stops at the first ride window. WindowEnd is one past the last window, which is why the step
    // down comes before the access. With no ride window open, nothing is asked.
    for (WindowRecord* w = WindowEnd; w != WindowArray;) {
        --w;
        if (w->windowClass == WindowClassRide) {
            TrackDesignSaveAsk(uint8_t(w->number));
            return;
        }
    }
}

// The row is the index into FileMenuRowTexts. A row without a case here, such as a separator, has
// no effect.
void FileMenuChoose(int row) {
    switch (row) {
    case FileMenuLoadGame:
        LeaveGameSend(LeaveGameLoad);
        break;
    case FileMenuSaveGame:
        SaveGameAsk();
        break;
    case FileMenuSaveTrackDesign:
        TopmostRideDesignSave();
        break;
    case FileMenuNewGame:
        LeaveGameSend(LeaveGameTitle);
        break;
    case FileMenuScreenshot:
        ScreenshotCountdown = ScreenshotDelayFrames;
        break;
    case FileMenuOptions:
        OptionsWindowOpen();
        break;
    case FileMenuAbout:
        AboutWindowOpen();
        break;
    case FileMenuQuitGame:
        LeaveGameSend(LeaveGameQuit);
        break;
    default:
        break;
    }
}

void ViewOptionsMenuOpen(const WindowRecord& w) {
    DropdownUnder(w, TopToolbarViewOptions, ViewOptionCount, ViewOptionsColour, ViewOptionsWidth);
    const WindowRecord* main = MainWindowGet();
    // Without a main view the list still opens, but no row is checked.
    const uint16_t flags = main != nullptr && main->viewport != nullptr ? main->viewport->viewFlags : 0;
    for (int item = 0; item < ViewOptionCount; item++) {
        DropdownRowSet(item, ViewOptionTexts[item]);
        // An item whose flag is 0 has no view state to show and stays unchecked. The shifted one
        // is 64 bits wide to match the mask, which has a bit for each possible row.
        if (ViewOptionFlags[item] != 0 && (flags & ViewOptionFlags[item]))
            DropdownItems.checked |= uint64_t{1} << item;
    }
    // Starts with the first row highlighted instead of none (-1).
    DropdownItems.highlighted = 0;
}

// Works as a switch: the first click opens the window, and a click while it is open cancels the
// current tool and then closes the window.
void FootpathButton() {
    if (WindowFind(WindowClassFootpath) == nullptr) {
        FootpathWindowOpen();
        return;
    }
    ToolCancel();
    WindowCloseByClass(WindowClassFootpath);
}

// The buttons whose windows come from the other parts of the game, in widget order from 12.
constexpr void (*ParkWindowOpeners[])() = {
    NewRideWindowOpen,          FinanceWindowOpen,   ResearchWindowOpenPage1, RideListWindowOpen,
    ParkWindowOpenEntrancePage, GuestListWindowOpen, StaffListWindowOpen, NewsWindowOpen};
// Keeps the table in step with the buttons: 20 - 12 = 8 openers. A button added at the end without
// an opener stops the build instead of reading past the table.
static_assert(std::size(ParkWindowOpeners) == TopToolbarWidgetCount - TopToolbarNewRide);

// Acts on release. The file menu and view options buttons have no case here because they open
// their lists in OnMouseDown; the range test in the default branch also keeps them away from the
// opener table.
void OnMouseUp(WindowRecord& w, WidgetIndex widget) {
    switch (widget) {
    case TopToolbarPause:
        PauseToggleSend();
        break;
    case TopToolbarSound:
        SoundToggle();
        // Prepare chooses the sound image and pressed state from the switch, so the bar has to be
        // redrawn after the change.
        WindowInvalidate(&w);
        break;
    case TopToolbarZoomOut:
        // A positive step zooms out and a negative one zooms in; MainWindowZoom looks only at the
        // sign.
        MainWindowZoom(1);
        break;
    case TopToolbarZoomIn:
        MainWindowZoom(-1);
        break;
    case TopToolbarRotate:
        MainWindowRotate();
        break;
    case TopToolbarMap:
        MapWindowOpen();
        break;
    case TopToolbarLand:
        LandToolButtonClick(w, widget);
        break;
    case TopToolbarWater:
        WaterToolButtonClick(w, widget);
        break;
    case TopToolbarScenery:
        SceneryToolButtonClick(w, widget);
        break;
    case TopToolbarFootpath:
        FootpathButton();
        break;
    default:
        if (widget >= TopToolbarNewRide && widget < TopToolbarWidgetCount)
            ParkWindowOpeners[widget - TopToolbarNewRide]();
        break;
    }
}

// The two list buttons react to the press, so the player can hold the button, move to a row and
// release there.
void OnMouseDown(WindowRecord& w, WidgetIndex widget) {
    if (widget == TopToolbarFileMenu) FileMenuOpen(w);
    if (widget == TopToolbarViewOptions) ViewOptionsMenuOpen(w);
}

// The owner tells which list the row belongs to, since both lists report here. A negative item
// means no row was chosen.
void OnDropdown(WindowRecord&, int16_t item, WidgetIndex owner) {
    if (owner == TopToolbarFileMenu && item >= 0) FileMenuChoose(item);
    if (owner == TopToolbarViewOptions && item >= 0) ViewOptionToggle(item);
}

// Brings the button states in line with the main view and the pause state. Zoom 0 is the closest
// view, so zooming in is disabled there and zooming out at ViewportZoomMax. With no main view,
// both zoom buttons and the rotate button are disabled.
void OnRefresh(WindowRecord& w) {
    const WindowRecord* main = MainWindowGet();
    uint32_t disabled = 0;
    if (main == nullptr || main->viewport == nullptr)
        disabled = Bit(TopToolbarZoomOut) | Bit(TopToolbarZoomIn) | Bit(TopToolbarRotate);
    else if (main->viewport->zoom == 0)
        disabled = Bit(TopToolbarZoomIn);
    else if (main->viewport->zoom >= ViewportZoomMax)
        disabled = Bit(TopToolbarZoomOut);
    WidgetsDisabledSet(w, disabled);
    const uint32_t pressed = GamePausedNow() ? Bit(TopToolbarPause) : 0;
    // Compares only the pause bit, so the bar is redrawn when the pause state changes and not on
    // each refresh.
    if ((w.pressedWidgets & Bit(TopToolbarPause)) != pressed) {
        w.pressedWidgets = (w.pressedWidgets & ~Bit(TopToolbarPause)) | pressed;
        WindowInvalidate(&w);
    }
}

// Derives the footpath and sound bits afresh from the open window and the sound switch. The other
// pressed bits, including the pause bit kept by OnRefresh, pass through unchanged. The sound
// button appears pressed while sound is off.
void Prepare(WindowRecord& w) {
    Widgets[TopToolbarSound].content = SoundsAreOn() ? ImageSoundOn : ImageSoundOff;
    uint32_t pressed = w.pressedWidgets & ~(Bit(TopToolbarFootpath) | Bit(TopToolbarSound));
    if (WindowFind(WindowClassFootpath) != nullptr) pressed |= Bit(TopToolbarFootpath);
    if (!SoundsAreOn()) pressed |= Bit(TopToolbarSound);
    w.pressedWidgets = pressed;
}

void Draw(WindowRecord& w, const DrawTarget& target) {
    // The layers go from back to front: a solid fill, the checkerboard over it, the widgets, and
    // last the staff figure. Both fills use inclusive right and bottom edges, hence the - 1.
    FillRect(w.x, int16_t(w.x + w.width - 1), w.y, int16_t(w.y + w.height - 1), FillColour, target);
    FillRect(w.x, int16_t(w.x + w.width - 1), w.y, int16_t(w.y + w.height - 1),
             ColourShade(CheckerColour, 1) | FillCheckerboard, target);
    WindowDraw(w, target);
    const WidgetRecord& staff = w.widgets[TopToolbarStaff];
    const uint8_t* uniform = GameState.parkRecord.staffUniformColours;
    // The staff button's figure wears the park's current uniform colours, so it is drawn here as a
    // remapped sprite. It must follow WindowDraw or the button's face would cover it.
    DrawSprite(ImageIdWithTwoRemaps(ImageStaffFigure, uniform[0], uniform[1]), w.x + staff.left,
               w.y + staff.top, target);
}

// Land, water and scenery tools share this window, so each tool event is passed on by the widget
// the tool belongs to. A new tool button needs a line in all five of these handlers.
void ToolUpdate(WindowRecord& w, WidgetIndex widget, ScreenPoint at) {
    if (widget == TopToolbarLand) LandToolUpdate(w, widget, at);
    if (widget == TopToolbarWater) WaterToolUpdate(w, widget, at);
    if (widget == TopToolbarScenery) SceneryToolUpdate(w, widget, at);
}
void ToolDown(WindowRecord& w, WidgetIndex widget, ScreenPoint at) {
    if (widget == TopToolbarLand) LandToolDown(w, widget, at);
    if (widget == TopToolbarWater) WaterToolDown(w, widget, at);
    if (widget == TopToolbarScenery) SceneryToolDown(w, widget, at);
}
void ToolDrag(WindowRecord& w, WidgetIndex widget, ScreenPoint at) {
    if (widget == TopToolbarLand) LandToolDrag(w, widget, at);
    if (widget == TopToolbarWater) WaterToolDrag(w, widget, at);
    if (widget == TopToolbarScenery) SceneryToolDrag(w, widget, at);
}
void ToolUp(WindowRecord& w, WidgetIndex widget, ScreenPoint at) {
    if (widget == TopToolbarLand) LandToolUp(w, widget, at);
    if (widget == TopToolbarWater) WaterToolUp(w, widget, at);
    if (widget == TopToolbarScenery) SceneryToolUp(w, widget, at);
}
void ToolAbort(WindowRecord& w, WidgetIndex widget) {
    if (widget == TopToolbarLand) LandToolAbort(w, widget);
    if (widget == TopToolbarWater) WaterToolAbort(w, widget);
    if (widget == TopToolbarScenery) SceneryToolAbort(w, widget);
}

constexpr WindowEvents Events{.mouseUp = OnMouseUp,
                              .refresh = OnRefresh,
                              .mouseDown = OnMouseDown,
                              .dropdown = OnDropdown,
                              .toolUpdate = ToolUpdate,
                              .toolDown = ToolDown,
                              .toolDrag = ToolDrag,
                              .toolUp = ToolUp,
                              .toolAbort = ToolAbort};
// The width here is only the minimum; TopToolbarOpen passes the width actually used.
constexpr WindowDefinition Definition{.windowClass = WindowClassTopToolbar,
                                      .width = ToolbarMinimumWidth,
                                      .height = ButtonSize,
                                      .widgets = Widgets.data(),
                                      .enabledWidgets = EnabledWidgets,
                                      .creationFlags = WindowCreateStickToFront,
                                      .events = &Events,
                                      .prepare = Prepare,
                                      .draw = Draw};

} // namespace

void TopToolbarOpen() {
    // The bar spans the whole screen, but its buttons keep their fixed places: on a screen 1024
    // wide, the part from 640 to 1023 is background. On a screen narrower than 640 the bar runs
    // past the right edge.
    WindowCreateAt(Definition, 0, 0, std::max<int32_t>(ScreenWidth, ToolbarMinimumWidth), ButtonSize,
                   Definition.creationFlags);
}

void ViewOptionToggle(int item) {
    // Separators have a flag of 0 and are turned away here, together with item numbers outside the
    // list.
    if (item < 0 || item >= ViewOptionCount || ViewOptionFlags[item] == 0) return;
    WindowRecord* main = MainWindowGet();
    if (main == nullptr || main->viewport == nullptr) return;
    main->viewport->viewFlags ^= ViewOptionFlags[item];
    // The grid lines choice is also saved, and new viewports read it from the settings when they
    // are created. The other options last only as long as the view's flags.
    if (item == ViewOptionGridlines) {
        Settings.landGridLines = (main->viewport->viewFlags & ViewOptionFlags[item]) ? 1 : 0;
        SaveSettings();
    }
    WindowInvalidate(main);
}

void MainWindowZoom(int step) {
    WindowRecord* main = MainWindowGet();
    if (main == nullptr || main->viewport == nullptr) return;
    ViewportRecord& v = *main->viewport;
    const uint8_t before = v.zoom;
    if (step > 0)
        ViewportZoomOut(v);
    else
        ViewportZoomIn(v);
    // At either end of the zoom range the level does not change, so there is nothing to redraw.
    if (v.zoom == before) return;
    // Zooming moves the view's corner. The scroll target must move with it, or the next
    // ViewportUpdate would pull the view back to the old corner.
    main->viewTargetX = v.viewX;
    main->viewTargetY = v.viewY;
    WindowInvalidate(main);
}

void MainWindowRotate() {
    WindowRecord* main = MainWindowGet();
    if (main == nullptr || main->viewport == nullptr) return;
    ViewRotateNext(*main->viewport);
    // As after zooming, the target takes over the new corner so that the view does not scroll away
    // from it.
    main->viewTargetX = main->viewport->viewX;
    main->viewTargetY = main->viewport->viewY;
    WindowInvalidate(main);
    // Comes last, so the windows are told once the main view already has its new rotation.
    WindowsNotifyRotation();
}

void WindowsNotifyRotation() {
    // A handler may close windows, so WindowEnd is read again before each call. If five windows
    // were open and the call for index 4 leaves three, index 3 is skipped and the walk goes on at
    // 2.
    for (int i = int(WindowEnd - WindowArray) - 1; i >= 0; i--)
        if (WindowArray + i < WindowEnd) WindowSendViewportRotate(WindowArray[i]);
}
