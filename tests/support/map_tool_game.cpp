/*
 * Puts a running game into a flat, owned park and gives it a small toolbar window through which
 * tests reach the real map tools. A click on the toolbar travels as pointer messages through the
 * harness to OnMouseUp, which starts the land, water or scenery tool or toggles the footpath
 * window. While a tool is active, its events come back to the toolbar window and ToolOf passes
 * them on by widget number. The view helpers turn tiles and map points into screen points, so that
 * tests can aim the pointer; they read the main view as it is at the call, so a point goes stale
 * once the view moves, zooms or turns.
 */
#include "support/map_tool_game.h"

#include <iterator>

#include "core/footpath_window.h"
#include "core/game_state_image.h"
#include "core/land_tool.h"
#include "core/map.h"
#include "core/scenery_map_tool.h"
#include "core/water_tool.h"
#include "gfx/graphics.h"
#include "paint/land_height.h"
#include "park/scenario_index.h"
#include "park/scenario_start.h"
#include "park/settings.h"
#include "support/park_builder.h"
#include "ui/input.h"
#include "ui/window_manager.h"

namespace {

constexpr int16_t ButtonWidth = 20;
constexpr int ButtonCount = 12;

// Right and bottom edges are inclusive, so buttons 20 pixels apart touch without overlapping:
// button 8 spans 160 to 179.
constexpr WidgetRecord Button(int index) {
    return MakeWidget(WidgetType::ImageButton, 1, int16_t(index * ButtonWidth),
                      int16_t(index * ButtonWidth + 19), 0, 19);
}
constexpr WidgetRecord Widgets[] = {Button(0),  Button(1),  Button(2),  Button(3), Button(4),
                                    Button(5),  Button(6),  Button(7),  Button(8), Button(9),
                                    Button(10), Button(11), WidgetEnd()};
// The end marker takes one entry beyond the buttons. ButtonCount also sets the window's width and
// its enabled bits, so the table and the count must change together.
static_assert(std::size(Widgets) == ButtonCount + 1);

void OnMouseUp(WindowRecord& w, WidgetIndex widget) {
    switch (widget) {
    case ToolbarLandButton:
        LandToolButtonClick(w, widget);
        break;
    case ToolbarWaterButton:
        WaterToolButtonClick(w, widget);
        break;
    case ToolbarSceneryButton:
        SceneryToolButtonClick(w, widget);
        break;
    case ToolbarFootpathButton:
        // The button toggles: with the window open, the tool is cancelled first and the window
        // closed after it; otherwise the window is opened.
        if (WindowFind(WindowClassFootpath) != nullptr) {
            ToolCancel();
            WindowCloseByClass(WindowClassFootpath);
        } else {
            FootpathWindowOpen();
        }
        break;
    default:
        break;
    }
}

using ToolEvent = void (*)(WindowRecord&, WidgetIndex, ScreenPoint);
struct ToolEvents {
    ToolEvent update, down, drag, up;
    void (*abort)(WindowRecord&, WidgetIndex);
};
// The order must follow the button numbers from ToolbarLandButton on, because ToolOf indexes by
// the difference: button 9 less 8 gives entry 1, the water tool.
constexpr ToolEvents ToolsByButton[] = {
    {LandToolUpdate, LandToolDown, LandToolDrag, LandToolUp, LandToolAbort},
    {WaterToolUpdate, WaterToolDown, WaterToolDrag, WaterToolUp, WaterToolAbort},
    {SceneryToolUpdate, SceneryToolDown, SceneryToolDrag, SceneryToolUp, SceneryToolAbort},
};
// Returns null for widgets outside the three tool buttons, the footpath button among them, and the
// event handlers then ignore the event.
const ToolEvents* ToolOf(WidgetIndex widget) {
    if (widget < ToolbarLandButton || widget > ToolbarSceneryButton) return nullptr;
    return &ToolsByButton[widget - ToolbarLandButton];
}

constexpr WindowEvents Events{
    .mouseUp = OnMouseUp,
    .toolUpdate =
        [](WindowRecord& w, WidgetIndex i, ScreenPoint at) {
            if (const ToolEvents* tool = ToolOf(i)) tool->update(w, i, at);
        },
    .toolDown =
        [](WindowRecord& w, WidgetIndex i, ScreenPoint at) {
            if (const ToolEvents* tool = ToolOf(i)) tool->down(w, i, at);
        },
    .toolDrag =
        [](WindowRecord& w, WidgetIndex i, ScreenPoint at) {
            if (const ToolEvents* tool = ToolOf(i)) tool->drag(w, i, at);
        },
    .toolUp =
        [](WindowRecord& w, WidgetIndex i, ScreenPoint at) {
            if (const ToolEvents* tool = ToolOf(i)) tool->up(w, i, at);
        },
    .toolAbort =
        [](WindowRecord& w, WidgetIndex i) {
            if (const ToolEvents* tool = ToolOf(i)) tool->abort(w, i);
        },
};

// The enabled bits are one per button: 1 shifted left by 12, less 1, sets bits 0 to 11.
constexpr WindowDefinition ToolbarStandIn{.windowClass = ToolbarStandInClass,
                                          .width = ButtonCount * ButtonWidth,
                                          .height = 20,
                                          .widgets = Widgets,
                                          .enabledWidgets = (1u << ButtonCount) - 1,
                                          .events = &Events};

} // namespace

// The scenario is loaded before the flat park is laid, since loading it later would replace the
// park. A failed ASSERT leaves SetUp at once, and GoogleTest then skips the test's body but still
// runs TearDown.
void MapToolGame::SetUp() {
    game.RunUntilTitle();
    ScenarioStartRequest(ScenarioFolderPath("SC0.SC4").c_str());
    game.RunFrames(2);
    park_builder::FlatParkLay({.height = LandHeight, .ownedFirst = 1, .ownedLast = MapSize - 2});
    park_builder::RidesAndNamesClear();
    park_builder::CashSet(10000000);
    // The player's own gridlines setting is off, so that the tools' own use of them shows.
    Settings.landGridLines = 0;
    ASSERT_NE(MainWindowGet(), nullptr);
    ASSERT_NE(MainWindowGet()->viewport, nullptr);
    // The setting and the view's own flag are separate, so both are cleared.
    MainWindowGet()->viewport->viewFlags &= ~ViewFlagGridlines;
    MainViewCentreOnTile(64, 64, 0);
    // Out of the way of the view's centre, where the tests work.
    ASSERT_NE(WindowCreateAt(ToolbarStandIn, ScreenWidth - ToolbarStandIn.width - 10, 40,
                             ToolbarStandIn.width, ToolbarStandIn.height, 0),
              nullptr);
    game.RunFrames(1);
}

// The active tool is ended here, while the game member still exists.
void MapToolGame::TearDown() {
    ToolCancel();
}

void MapToolGame::ToolbarClick(int16_t button) {
    ASSERT_TRUE(game.ClickWidget(ToolbarStandInClass, 0, button));
    // The click is handled after the frame's steps; the windows answer in the next frame's.
    game.RunFrames(2);
}

// A negative zoom keeps the present one. The viewed extent doubles with each zoom step, so a
// viewport 640 wide covers 1280 at zoom 1, and it must be updated before the centring, which is
// given the viewport.
void MapToolGame::MainViewCentre(int32_t x, int32_t y, int32_t z, int zoom) {
    WindowRecord& main = *MainWindowGet();
    ViewportRecord& v = *main.viewport;
    if (zoom >= 0) {
        v.zoom = uint8_t(zoom);
        v.viewWidth = int16_t(v.width << zoom);
        v.viewHeight = int16_t(v.height << zoom);
    }
    const ViewPoint origin = ViewportCentreOnMap(v, x, y, z);
    // The position and the window's target are set alike, so that the view does not stand in one
    // place while its target names another.
    v.viewX = main.viewTargetX = int16_t(origin.x);
    v.viewY = main.viewTargetY = int16_t(origin.y);
    WindowInvalidate(&main);
}

void MapToolGame::MainViewCentreOnTile(int tileX, int tileY, int zoom) {
    const int32_t x = tileX * TileSize + TileSize / 2, y = tileY * TileSize + TileSize / 2;
    MainViewCentre(x, y, LandHeightAt(x, y).z, zoom);
}

// Goes from map to view coordinates, then to the screen: a point 200 view units right of viewX
// lies 100 pixels right of the viewport's edge at zoom 1. Nothing is clipped, so a point out of
// view gives a position outside the viewport.
ScreenPoint MapToolGame::ScreenOf(int32_t x, int32_t y, int32_t z) const {
    const ViewportRecord& v = *MainWindowGet()->viewport;
    const ViewPoint view = MapPointToView(x, y, z, CurrentRotation);
    return {((view.x - v.viewX) >> v.zoom) + v.screenX, ((view.y - v.viewY) >> v.zoom) + v.screenY};
}

ScreenPoint MapToolGame::TileCentreOnScreen(int tileX, int tileY) const {
    const int32_t x = tileX * TileSize + TileSize / 2, y = tileY * TileSize + TileSize / 2;
    return ScreenOf(x, y, LandHeightAt(x, y).z);
}

// Takes tile numbers and turns them into map coordinates for the lookup. The tile must have a
// surface, as those laid by FlatParkLay do. Changes through the reference change the map itself.
MapElement& MapToolGame::Surface(int tileX, int tileY) const {
    return *MapSurfaceAt(tileX * TileSize, tileY * TileSize);
}
