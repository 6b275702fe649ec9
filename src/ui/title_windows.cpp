// The title screen's two windows: the menu of four big buttons and the logo.
#include <algorithm>

#include "core/intro.h"
#include "gfx/graphics.h"
#include "gfx/interface_images.h"
#include "gfx/sprite.h"
#include "park/leave_game.h"
#include "park/scenario_select_window.h"
#include "park/tutorial.h"
#include "ui/toolbars.h"
#include "ui/widget_draw.h"
#include "ui/window_manager.h"

namespace {

constexpr int16_t MenuWidth = 328;
constexpr int16_t MenuHeight = 82;
// Measured from the screen's bottom to the menu's top edge, so a menu 82 high leaves 20 pixels
// free below it.
constexpr int16_t MenuBottomGap = 102;
constexpr int16_t LogoWidth = 200;
constexpr int16_t LogoHeight = 133;
constexpr uint8_t MenuColour = 0x80 | 8;

// Four squares of 82 pixels side by side. The edges are inclusive, so 0 to 81 is one square and
// the four fill MenuWidth, 328.
constexpr WidgetRecord MenuWidgets[] = {
    MakeWidget(WidgetType::ImageButton, MenuColour, 0, 81, 0, 81, ImageStartGame, 660),    // "Start New Game"
    MakeWidget(WidgetType::ImageButton, MenuColour, 82, 163, 0, 81, ImageLoadGame, 661),  // "Load Saved Game"
    MakeWidget(WidgetType::ImageButton, MenuColour, 164, 245, 0, 81, ImageTutorial, 662), // "Show Tutorial"
    MakeWidget(WidgetType::ImageButton, MenuColour, 246, 327, 0, 81, ImageExitGame, 663), // "Exit"
    WidgetEnd()};
// The extra entry is the end marker. This checks the count only; the order must also follow
// TitleMenuWidget, since MenuMouseUp switches on the index.
static_assert(std::size(MenuWidgets) == TitleMenuWidgetCount + 1);

void MenuMouseUp(WindowRecord&, WidgetIndex widget) {
    // Clicks on the menu are dropped for as long as the intro runs.
    if (IntroRunning()) return;
    switch (widget) {
    case TitleMenuStartNewGame:
        ScenarioSelectWindowOpen();
        break;
    case TitleMenuLoadSavedGame:
        LeaveGameSend(LeaveGameLoad);
        break;
    case TitleMenuShowTutorial:
        TutorialStart();
        break;
    case TitleMenuExit:
        LeaveGameSend(LeaveGameQuit);
        break;
    default:
        break;
    }
}

constexpr WindowEvents MenuEvents{.mouseUp = MenuMouseUp};
// The enabled mask has one bit for each button: (1 << 4) - 1 is 15, bits 0 to 3.
constexpr WindowDefinition MenuDefinition{.windowClass = WindowClassTitleMenu,
                                          .width = MenuWidth,
                                          .height = MenuHeight,
                                          .widgets = MenuWidgets,
                                          .enabledWidgets = (1u << TitleMenuWidgetCount) - 1,
                                          .creationFlags = WindowCreateStickToFront,
                                          .events = &MenuEvents};

// The logo has nothing to click, so its list holds only the end marker and LogoDraw paints the
// whole window.
constexpr WidgetRecord LogoWidgets[] = {WidgetEnd()};

void LogoDraw(WindowRecord& w, const DrawTarget& target) {
    DrawSprite(TitleLogoImage, w.x, w.y, target);
}

constexpr WindowDefinition LogoDefinition{.windowClass = WindowClassTitleLogo,
                                          .width = LogoWidth,
                                          .height = LogoHeight,
                                          .widgets = LogoWidgets,
                                          .creationFlags = WindowCreateStickToFront | WindowCreateTransparent,
                                          .draw = LogoDraw};

} // namespace

void TitleWindowsOpen() {
    // On a screen 640 wide the menu starts at (640 - 328) / 2 = 156.
    WindowCreateAt(MenuDefinition, (ScreenWidth - MenuWidth) / 2, ScreenHeight - MenuBottomGap, MenuWidth,
                   MenuHeight, MenuDefinition.creationFlags);
    WindowCreateAt(LogoDefinition, ScreenWidth - LogoWidth, 0, LogoWidth, LogoHeight,
                   LogoDefinition.creationFlags);
}

void ToolbarsResize() {
    // The toolbars keep this minimum on a narrower screen, while the title windows below are
    // placed by the real screen width.
    const int32_t width = std::max<int32_t>(ScreenWidth, 640);
    if (WindowRecord* top = WindowFind(WindowClassTopToolbar)) {
        // Invalidating before and after the change repaints both the area the window had and the
        // area it takes.
        WindowInvalidate(top);
        // The minimum and maximum follow the width, so the limits agree with the new size.
        top->width = top->minWidth = top->maxWidth = int16_t(width);
        WindowInvalidate(top);
    }
    // Called outside the window check, so the width is passed on even while no bottom toolbar is
    // open.
    BottomToolbarWidthSet(width);
    if (WindowRecord* bottom = WindowFind(WindowClassBottomToolbar)) {
        WindowInvalidate(bottom);
        bottom->y = int16_t(ScreenHeight - bottom->height);
        bottom->width = bottom->minWidth = bottom->maxWidth = int16_t(width);
        WindowInvalidate(bottom);
    }
    if (WindowRecord* menu = WindowFind(WindowClassTitleMenu)) {
        WindowInvalidate(menu);
        menu->x = int16_t(ScreenWidth / 2 - MenuWidth / 2);
        // The same gap as in TitleWindowsOpen; the two must change together or the menu would jump
        // on a resize.
        menu->y = int16_t(ScreenHeight - MenuBottomGap);
        WindowInvalidate(menu);
    }
    if (WindowRecord* logo = WindowFind(WindowClassTitleLogo)) {
        WindowInvalidate(logo);
        // Only x follows the screen, as the logo stays at the top edge where it was created.
        logo->x = int16_t(ScreenWidth - LogoWidth);
        WindowInvalidate(logo);
    }
}
