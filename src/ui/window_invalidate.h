#pragma once
// How the game tells the windows that what they show has changed. The rest of the game knows the
// windows only by class and number, through these routines.
#include <cstdint>

using WindowClass = uint8_t;
enum : WindowClass {
    WindowClassMainView = 0x00,
    WindowClassTopToolbar = 0x01,
    WindowClassBottomToolbar = 0x02,
    WindowClassTooltip = 0x05,
    WindowClassDropdown = 0x06,
    WindowClassAbout = 0x08,
    WindowClassCredits = 0x09,
    WindowClassMusicCredits = 0x0A,
    WindowClassRide = 0x0B,
    WindowClassError = 0x0C,
    WindowClassRideConstruction = 0x0D,
    WindowClassUnsavedGamePrompt = 0x0E,
    WindowClassRideList = 0x0F,
    WindowClassNewRide = 0x10,
    WindowClassDemolishRidePrompt = 0x11,
    WindowClassScenery = 0x12,
    WindowClassOptions = 0x13,
    WindowClassFootpath = 0x14,
    WindowClassLand = 0x15,
    WindowClassWater = 0x16,
    WindowClassPerson = 0x17,
    WindowClassGuestList = 0x18,
    WindowClassStaffList = 0x19,
    WindowClassFireStaffPrompt = 0x1A,
    WindowClassPark = 0x1B,
    WindowClassFinances = 0x1C,
    WindowClassTitleMenu = 0x1D,
    WindowClassRecentMessages = 0x1E,
    WindowClassResearch = 0x1F,
    WindowClassScenarioSelection = 0x20,
    WindowClassTrackDesignChoice = 0x21,
    WindowClassTrackDesignPlacement = 0x22,
    WindowClassMarketingCampaign = 0x23,
    WindowClassKeyboardShortcuts = 0x24,
    WindowClassChangeShortcut = 0x25,
    WindowClassMap = 0x26,
    WindowClassTitleLogo = 0x27,
};

// A window number that matches every window of a class.
inline constexpr uint32_t WindowNumberAny = 0x10000;

// Widgets of the bottom toolbar that the simulation's changes mark for redraw.
inline constexpr uint8_t BottomToolbarLeftPanel = 1;   // cash, guests and park rating
inline constexpr uint8_t BottomToolbarNewsArea = 6;    // the news ticker
inline constexpr uint8_t BottomToolbarRightPanel = 10; // date and weather

// Every open window of the class with that number (or any number) is redrawn whole.
void WindowInvalidateByClass(WindowClass windowClass, uint32_t number = WindowNumberAny);
// Only one widget of those windows is redrawn.
void WindowWidgetInvalidateByClass(WindowClass windowClass, uint8_t widget,
                                   uint32_t number = WindowNumberAny);
