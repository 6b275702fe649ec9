#pragma once
// The windows that always exist beside the main view: the two game toolbars and the title screen's
// menu and logo, with the view options and the main view's zoom and rotation that they drive.
#include <cstdint>
#include <vector>

enum TopToolbarWidget : uint8_t {
    TopToolbarPause,
    TopToolbarFileMenu,
    TopToolbarSound,
    TopToolbarZoomOut,
    TopToolbarZoomIn,
    TopToolbarRotate,
    TopToolbarViewOptions,
    TopToolbarMap,
    TopToolbarLand,
    TopToolbarWater,
    TopToolbarScenery,
    TopToolbarFootpath,
    TopToolbarNewRide,
    TopToolbarFinances,
    TopToolbarResearch,
    TopToolbarRideList,
    TopToolbarPark,
    TopToolbarGuests,
    TopToolbarStaff,
    TopToolbarMessages,
    TopToolbarWidgetCount,
};

// The game's name under a small coaster: the title screen's logo, shown in the about box too.
inline constexpr uint32_t TitleLogoImage = 0x95C6;

enum TitleMenuWidget : uint8_t {
    TitleMenuStartNewGame,
    TitleMenuLoadSavedGame,
    TitleMenuShowTutorial,
    TitleMenuExit,
    TitleMenuWidgetCount,
};

// View options menu items; 2 and 7 are separators.
inline constexpr int ViewOptionCount = 12;
inline constexpr int ViewOptionGridlines = 8;
// The main view flag each menu item toggles (0: a separator).
inline constexpr uint16_t ViewOptionFlags[ViewOptionCount] = {0x0001, 0x0080, 0,      0x0002, 0x0004, 0x0008,
                                                              0x1000, 0,      0x0100, 0x0010, 0x0020, 0x0040};

// Where a news item's subject is on the map; x is NewsLocationNone when it has no place.
inline constexpr int32_t NewsLocationNone = 0x8000;
struct NewsLocation {
    int32_t x;
    int32_t y;
    int32_t z;
};
NewsLocation NewsItemLocation(uint8_t type, uint32_t subject);
// What the bottom toolbar's side panels draw, in screen pixels (inclusive): the cash, the guest count,
// the rating bar, the date, the temperature, then each picture shown, as much of it as is drawn.
struct BottomToolbarBox {
    int32_t left, top, right, bottom;
};
enum BottomToolbarPicture : uint8_t {
    BottomToolbarRatingLeftEnd,
    BottomToolbarRatingRightEnd,
    BottomToolbarWeather,
    BottomToolbarNextWeatherArrow,
    BottomToolbarNextWeather,
    BottomToolbarPictureCount,
};
std::vector<BottomToolbarBox> BottomToolbarItemBoxes();
// The bottom toolbar's right panel and news buttons follow its width.
void BottomToolbarWidthSet(int32_t width);

// Frames until the screenshot the file menu asked for is taken; the keyboard handler counts it down,
// so that the menu has closed before the picture is taken.
extern uint8_t ScreenshotCountdown;

void TopToolbarOpen();
void BottomToolbarOpen();
void TitleWindowsOpen();
// Lays the toolbars and title windows out for the screen size; they stay at least 640 wide.
void ToolbarsResize();
// Flips the main view's flag of a view options item and redraws it; the gridlines item is also
// saved as a setting.
void ViewOptionToggle(int item);
// The top toolbar's zoom, on the main view (its rotation is MainWindowRotate).
void MainWindowZoom(int step);
// Every open window is told the view turned, the last one first.
void WindowsNotifyRotation();
