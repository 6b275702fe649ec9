// The main view: a full-screen window at the back holding the park's viewport.
#include "core/game_state_image.h"
#include "core/game_tick.h"
#include "core/land_rights.h"
#include "core/water.h"
#include "gfx/graphics.h"
#include "paint/land_height.h"
#include "paint/paint_run.h"
#include "paint/viewport_render.h"
#include "park/settings.h"
#include "ui/gridlines.h"
#include "ui/toolbars.h"
#include "ui/viewport_manager.h"
#include "ui/widget_draw.h"
#include "ui/window_manager.h"
#include "ui/window_system.h"

namespace {

// The view starts 30 rows down and is 64 rows shorter than the screen, which leaves 34 rows below
// it: on a 480-row screen it covers rows 30 to 445.
constexpr int32_t MainViewTop = 30;
constexpr int32_t ToolbarsHeight = 64;
constexpr int32_t MapCentre = 2047;
constexpr int32_t MapCentreHeight = 512;

enum Widget : uint8_t { View, WidgetCount };
// The viewport widget spans the window; MainWindowResize keeps it so.
WidgetRecord Widgets[] = {MakeWidget(WidgetType::Viewport, 0, 0, 639, 0, 479, WidgetContentBorder),
                          WidgetEnd()};
// The table holds one record more than the enumerators, for the end marker.
static_assert(std::size(Widgets) == WidgetCount + 1);

void Draw(WindowRecord& w, const DrawTarget& target) {
    WindowDraw(w, target);
    if (w.viewport == nullptr) return;
    ViewportRender(*w.viewport, target);
}

constexpr WindowDefinition Definition{.windowClass = WindowClassMainView,
                                      .width = 640,
                                      .height = 480,
                                      .widgets = Widgets,
                                      .creationFlags = WindowCreateStickToBack,
                                      .draw = Draw};

// The window's view target is set to the restored position as well, so target and viewport agree.
// Callers make sure that the window has a viewport.
void SavedCentreRestore(WindowRecord& w, const SavedViewCentreRecord& saved) {
    ViewportSavedCentreRestore(*w.viewport, saved);
    w.viewTargetX = w.viewport->viewX;
    w.viewTargetY = w.viewport->viewY;
}

} // namespace

// Sets up either the title screen's windows or the park's. Without a main window it stops early,
// and no toolbar or title window opens.
void MainWindowsCreate() {
    const bool title = TitleModeActive();
    const int32_t top = title ? 0 : MainViewTop;
    const int32_t height = title ? ScreenHeight : ScreenHeight - ToolbarsHeight;
    // Widget edges are inclusive, hence the - 1: a 640-wide screen gives a right edge of 639.
    Widgets[View].right = int16_t(ScreenWidth - 1);
    Widgets[View].bottom = int16_t(height - 1);
    const SavedViewCentreRecord saved = GameState.savedViewCentre;
    const bool restore = !title && SavedViewCentreHeld(saved);
    // A loaded park comes back in the rotation it was saved in.
    CurrentRotation = restore ? uint8_t(saved.rotation & 3) : 0;
    WindowRecord* w = WindowCreateAt(Definition, 0, top, ScreenWidth, height, WindowCreateStickToBack);
    if (w == nullptr) return;
    // The view starts on the middle of the map; a saved centre replaces this further down.
    ViewportRecord* v =
        ViewportCreate(*w, 0, top, ScreenWidth, height, 0, MapCentre, MapCentre, MapCentreHeight);
    if (v != nullptr) {
        v->viewFlags |= ViewFlagSoundViewport;
        if (Settings.landGridLines) v->viewFlags |= ViewFlagGridlines;
    }
    ViewFlagBit7Count = 0;
    GridlinesShowCount = 0;
    LandOwnershipShowCount = 0;
    ConstructionRightsShowCount = 0;
    if (v != nullptr && restore) SavedCentreRestore(*w, saved);
    if (title) {
        TitleWindowsOpen();
    } else {
        TopToolbarOpen();
        BottomToolbarOpen();
    }
    // Runs last because it also resizes the toolbars, which have to be open by then.
    MainWindowResize();
}

void MainWindowResize() {
    if (WindowRecord* w = MainWindowGet()) {
        const int32_t height = TitleModeActive() ? ScreenHeight : ScreenHeight - ToolbarsHeight;
        WindowInvalidate(w);
        // Minimum and maximum follow the size, so the window can have no other size than this one.
        w->width = w->minWidth = w->maxWidth = int16_t(ScreenWidth);
        w->height = w->minHeight = w->maxHeight = int16_t(height);
        Widgets[View].right = int16_t(ScreenWidth - 1);
        Widgets[View].bottom = int16_t(height - 1);
        if (ViewportRecord* v = w->viewport) {
            v->width = int16_t(ScreenWidth);
            v->height = int16_t(height);
            // The view size is the screen size scaled by the zoom: at zoom 1 a 640-wide viewport
            // covers 1280 view units.
            v->viewWidth = int16_t(ScreenWidth << v->zoom);
            v->viewHeight = int16_t(height << v->zoom);
        }
        WindowInvalidate(w);
    }
    ToolbarsResize();
}

// With no main view the result is all zeros.
SavedViewCentreRecord MainViewSavedCentre() {
    const WindowRecord* w = MainWindowGet();
    if (w == nullptr || w->viewport == nullptr) return {0, 0, 0, 0};
    return ViewportSavedCentre(*w->viewport);
}

// The rotation is set before the centre is restored, the same order as in MainWindowsCreate.
void MainViewSavedCentreRestore() {
    WindowRecord* w = MainWindowGet();
    if (w == nullptr || w->viewport == nullptr) return;
    CurrentRotation = uint8_t(GameState.savedViewCentre.rotation & 3);
    SavedCentreRestore(*w, GameState.savedViewCentre);
    ViewportUpdate(*w);
    WindowInvalidate(w);
}

void MainViewCentreOnTile(int32_t tileX, int32_t tileY) {
    WindowRecord* w = MainWindowGet();
    if (w == nullptr) return;
    // Tiles are 32 units wide and the 16 aims at the middle: tile 10 gives 336.
    const int32_t x = tileX * 32 + 16, y = tileY * 32 + 16;
    WindowScrollToLocation(*w, x, y, LandHeightAt(x, y).z);
    // Cleared before the update, so that the view is placed at once instead of scrolling smoothly.
    w->flags &= uint16_t(~WindowFlagSmoothScroll);
    ViewportUpdate(*w);
}
