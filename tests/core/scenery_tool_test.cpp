// The scenery window and tool as the player uses them: tabs, items, placing on the map, removing
// with a right click, rotation.
#include <gtest/gtest.h>

#include <cstring>

#include "core/footpath.h"
#include "core/game_state_image.h"
#include "core/large_scenery.h"
#include "core/map.h"
#include "core/scenery_map_tool.h"
#include "core/scenery_tool.h"
#include "core/scenery_window.h"
#include "core/small_scenery.h"
#include "core/walls.h"
#include "platform/host/window_messages.h"
#include "support/map_tool_game.h"
#include "ui/input.h"
#include "ui/map_selection.h"
#include "ui/tooltip.h"
#include "ui/window_manager.h"

namespace {

// Tab n is widget 4 + n of the scenery window, so tab 3 is widget 7.
constexpr int16_t SceneryTabFirstButton = 4;
constexpr int16_t SceneryItemsScroll = 16;
// The list is a grid read row by row: with nine cells to a row, index 10 is the second cell of the
// second row.
constexpr int ItemCell = 40, ItemColumns = 9;

constexpr uint16_t Oak = 0x000;
constexpr uint16_t BoxShrub = 0x028;
constexpr uint16_t FirstWall = SceneryItemWallFirst;
constexpr uint16_t FirstLargeObject = SceneryItemLargeFirst;
constexpr uint16_t Bench = SceneryItemFootpathFirst + 4;

class SceneryToolTest : public MapToolGame {
  protected:
    // The base set-up runs first, so the changes below are made to the game it leaves behind.
    void SetUp() override {
        MapToolGame::SetUp();
        // The park knows only the items the tests place.
        std::memset(GameState.parkRecord.sceneryItemsInvented, 0,
                    sizeof GameState.parkRecord.sceneryItemsInvented);
        // One bit per item, 32 to a word: the shrub, 0x028 or 40, is bit 8 of word 1.
        for (const uint16_t item : {Oak, BoxShrub, FirstWall, FirstLargeObject, Bench})
            GameState.parkRecord.sceneryItemsInvented[item / 32] |= 1u << (item % 32);
        // With both rotations at zero, a test that turns an item counts up from a known start.
        CurrentRotation = 0;
        SceneryRotation = 0;
    }

    // The player picks the item: its tab, then its cell in the list.
    void ItemChoose(uint16_t item) {
        // Searches the lists of all tabs for the item. A failed ASSERT in here leaves this helper
        // only, and the calling test goes on, so the first failure reported is the one to look at.
        int tab = 0, index = -1;
        for (; tab < SceneryTabCount && index < 0; tab++)
            for (int i = 0; SceneryTabLists[tab][i] != SceneryItemNone; i++)
                if (SceneryTabLists[tab][i] == item) index = i;
        ASSERT_GE(index, 0) << "item not offered";
        // The outer loop steps tab once more after the match before it tests index: an item found
        // in tab 3 leaves the loop with tab at 4.
        tab--;
        ASSERT_TRUE(game.ClickWidget(WindowClassScenery, 0, int16_t(SceneryTabFirstButton + tab)));
        game.RunFrames(1);
        ASSERT_EQ(SceneryTab, tab);
        // Looked up after the tab click has run its frame, so the widget positions are those of
        // the tab now open.
        const WindowRecord* w = WindowFind(WindowClassScenery);
        const WidgetRecord& scroll = w->widgets[SceneryItemsScroll];
        // Aims at the middle of the cell, one pixel inside the list's border: index 0 is 21 pixels
        // in from the left and top, index 10 is 61 from both. No scroll offset is added, so the
        // item must lie in the part of the list that shows unscrolled.
        game.Click(w->x + scroll.left + 1 + index % ItemColumns * ItemCell + ItemCell / 2,
                   w->y + scroll.top + 1 + index / ItemColumns * ItemCell + ItemCell / 2);
        game.RunFrames(1);
        // The selection is kept per tab, so it is read under the tab just opened.
        ASSERT_EQ(SceneryTabSelection[tab], item);
    }

    // Presses the tool at world point x, y on the land of the tile.
    void ClickAt(int32_t x, int32_t y) {
        // Land height is in height units and the projection takes world units, four to one.
        const ScreenPoint at = ScreenOf(x, y, LandHeight * 4);
        // The pointer rests on the spot for a frame before the press, as a player's would.
        game.Hover(at.x, at.y, 1);
        game.Click(at.x, at.y);
        game.RunFrames(1);
    }
    // Takes its own z, since a standing object is hit on its body and not on the ground beneath
    // it.
    void RightClickAt(int32_t x, int32_t y, int32_t z) {
        const ScreenPoint at = ScreenOf(x, y, z);
        game.RightClick(at.x, at.y);
        game.RunFrames(2);
    }

    // Walks the tile's records, which lie one after another, up to the one marked last, and gives
    // the first of the type or null. The result points into the map itself, so look it up again
    // after a command that changes the tile.
    static MapElement* ElementOn(int tileX, int tileY, uint8_t type) {
        for (MapElement* e = MapTileFirst(tileX, tileY); e != nullptr; e++) {
            if (e->Type() == type) return e;
            if (e->IsLastForTile()) break;
        }
        return nullptr;
    }
    // The same walk without the early return, so that a second object of the type is noticed.
    static int CountOn(int tileX, int tileY, uint8_t type) {
        int count = 0;
        for (MapElement* e = MapTileFirst(tileX, tileY); e != nullptr; e++) {
            count += e->Type() == type;
            if (e->IsLastForTile()) break;
        }
        return count;
    }
};

// SetUp invents five items and each belongs to a different tab, so five tabs show, with one item
// apiece.
TEST_F(SceneryToolTest, TabsAreShownOnlyForTabsWithInventedItems) {
    ToolbarClick(ToolbarSceneryButton);
    ASSERT_TRUE(ToolbarWidget10IsActive());
    const WindowRecord* w = WindowFind(WindowClassScenery);
    ASSERT_NE(w, nullptr);
    // Trees, shrubs, fences, walls and roofs, signs and items.
    const bool shown[SceneryTabCount] = {true,  true,  false, true,  true,  true,
                                         false, false, false, false, false, false};
    // Starts left of any button, so the first shown tab passes; after that each shown button must
    // lie further right than the one before, whatever hidden tabs come between.
    int16_t lastX = -1;
    for (int tab = 0; tab < SceneryTabCount; tab++) {
        SCOPED_TRACE(tab);
        const WidgetRecord& button = w->widgets[SceneryTabFirstButton + tab];
        EXPECT_EQ(button.type != WidgetType::Empty, shown[tab]);
        if (!shown[tab]) {
            EXPECT_EQ(SceneryTabLists[tab][0], SceneryItemNone);
            continue;
        }
        EXPECT_GT(button.left, lastX);
        lastX = button.left;
        EXPECT_NE(SceneryTabLists[tab][0], SceneryItemNone);
        // The end marker in second place means the list holds exactly one item.
        EXPECT_EQ(SceneryTabLists[tab][1], SceneryItemNone);
    }
    // A hidden tab cannot be chosen.
    SceneryWindowTabSelect(2);
    EXPECT_NE(SceneryTab, 2);
}

TEST_F(SceneryToolTest, EachItemIsPlacedWhereThePointerIsAndARightClickRemovesIt) {
    constexpr int TileX = 64, TileY = 64;
    const int32_t x = TileX * TileSize, y = TileY * TileSize;
    // The bench at the end of the test needs a path to stand on.
    ASSERT_NE(FootpathPlaceSend(TileX, TileY, LandHeight, 1, 0, 0), GameCommandFailure)
        << GameCommandErrorText;
    ToolbarClick(ToolbarSceneryButton);

    struct Case {
        const char* name;
        uint16_t item;
        // Measured from the tile's corner. The middle, 16, 16, does for whole-tile objects, 8, 24
        // falls inside one quarter, and 2, 16 lies close to the edge at x = 0, which picks the
        // wall's edge.
        int32_t fx, fy; // where in the tile the pointer is
        uint8_t type;
    };
    const Case cases[] = {
        {"tree", Oak, 16, 16, MapElementTypeSmallScenery},
        {"quarter object", BoxShrub, 8, 24, MapElementTypeSmallScenery},
        {"wall", FirstWall, 2, 16, MapElementTypeWall},
        {"large object", FirstLargeObject, 16, 16, MapElementTypeLargeScenery},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Beside the path, which stays for the bench, and up the screen, away from the window.
        const int tileX = TileX - 2, tileY = TileY;
        ItemChoose(c.item);
        ClickAt(tileX * TileSize + c.fx, tileY * TileSize + c.fy);
        MapElement* placed = ElementOn(tileX, tileY, c.type);
        ASSERT_NE(placed, nullptr);
        if (c.item == BoxShrub) {
            // The expected quarter and edge are worked out from the same point that was clicked,
            // so the table needs no separate answers.
            EXPECT_EQ(placed->Quarters(), 1 << TileQuarterOf(c.fx, c.fy));
        } else if (c.item == FirstWall) {
            // The first item of the wall range is wall type 0; large objects below count from
            // their own first item in the same way.
            EXPECT_EQ(placed->WallTypeOnEdge(TileEdgeOf(c.fx, c.fy)), 0);
        } else if (c.item == FirstLargeObject) {
            EXPECT_EQ(placed->LargeSceneryObject(), 0);
        }
        // Two height units above the object's base, in world units: a base of 10 gives 48. The
        // click then meets the object and not the land.
        const int32_t z = (placed->baseHeight + 2) * 4;
        RightClickAt(tileX * TileSize + c.fx, tileY * TileSize + c.fy, z);
        EXPECT_EQ(ElementOn(tileX, tileY, c.type), nullptr);
        // The tile next door shares the edge at x = 0, so nothing of the type may be left on that
        // side either.
        EXPECT_EQ(ElementOn(tileX - 1, tileY, c.type), nullptr);
    }

    ItemChoose(Bench);
    ClickAt(x + 16, y + 16);
    MapElement* path = ElementOn(TileX, TileY, MapElementTypePath);
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->PathAddition(), Bench - SceneryItemFootpathFirst);
    RightClickAt(x + 16, y + 16, LandHeight * 4 + 8);
    path = ElementOn(TileX, TileY, MapElementTypePath);
    // The click may take the bench or the path with it; both count as removed.
    EXPECT_TRUE(path == nullptr || path->PathAddition() == 0);
}

TEST_F(SceneryToolTest, OnePlacementPerPressAndNoRemovalWithoutABuildingTool) {
    constexpr int TileX = 64, TileY = 64;
    ToolbarClick(ToolbarSceneryButton);
    ItemChoose(BoxShrub);
    // A drag across four quarters places in the first only.
    const ScreenPoint from = ScreenOf(TileX * TileSize + 8, TileY * TileSize + 8, LandHeight * 4);
    const ScreenPoint to = ScreenOf(TileX * TileSize + 24, TileY * TileSize + 24, LandHeight * 4);
    game.Hover(from.x, from.y, 1);
    game.Drag(WM_LBUTTONDOWN, from.x, from.y, to.x, to.y, 6);
    // Holding the button and moving must not place again; a new press is needed.
    EXPECT_EQ(CountOn(TileX, TileY, MapElementTypeSmallScenery), 1);

    // Cancelling the tool also closes the scenery window, so the right click that follows finds no
    // building tool and must leave the shrub alone.
    ToolCancel();
    game.RunFrames(2);
    EXPECT_EQ(WindowFind(WindowClassScenery), nullptr);
    RightClickAt(TileX * TileSize + 8, TileY * TileSize + 8, LandHeight * 4 + 4);
    EXPECT_EQ(CountOn(TileX, TileY, MapElementTypeSmallScenery), 1);
}

TEST_F(SceneryToolTest, RestingOnAnItemShowsItsTooltipAndOnNoItemNone) {
    ToolbarClick(ToolbarSceneryButton);
    ItemChoose(Oak);
    const WindowRecord* w = WindowFind(WindowClassScenery);
    const WidgetRecord& scroll = w->widgets[SceneryItemsScroll];
    const int32_t top = w->y + scroll.top + 1 + ItemCell / 2;
    // The trees tab has one item: the second cell is empty.
    game.Hover(w->x + scroll.left + 1 + ItemCell + ItemCell / 2, top, 60);
    EXPECT_EQ(WindowFind(WindowClassTooltip), nullptr);
    // The empty cell was tried first, while no tooltip could be left over from the item; the same
    // length of rest here makes the cell the one difference.
    game.Hover(w->x + scroll.left + 1 + ItemCell / 2, top, 60);
    EXPECT_NE(WindowFind(WindowClassTooltip), nullptr);
}

TEST_F(SceneryToolTest, TheColourListsChooseTheColoursAnObjectIsPlacedIn) {
    constexpr int16_t PrimaryColourButton = 19, SecondaryColourButton = 21;
    ToolbarClick(ToolbarSceneryButton);
    ItemChoose(FirstLargeObject);
    for (const auto& [button, colour] :
         {std::pair{PrimaryColourButton, 3}, std::pair{SecondaryColourButton, 7}}) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(game.ClickWidget(WindowClassScenery, 0, button));
        game.RunFrames(1);
        const WindowRecord* list = WindowFind(WindowClassDropdown);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(DropdownItems.count, 27);
        // Rows are 10 pixels high below a 6 pixel margin, and the extra 5 aims at a row's middle:
        // colour 3 is 41 down, colour 7 is 81.
        game.Click(list->x + 10, list->y + 6 + 10 * colour + 5);
        game.RunFrames(1);
        // The list must be gone before the second button opens its own, or the lookup could find
        // the old one.
        EXPECT_EQ(WindowFind(WindowClassDropdown), nullptr);
    }
    EXPECT_EQ(SceneryPrimaryColour, 3);
    EXPECT_EQ(ScenerySecondaryColour, 7);
    constexpr int TileX = 62, TileY = 62;
    ClickAt(TileX * TileSize + 16, TileY * TileSize + 16);
    const MapElement* placed = ElementOn(TileX, TileY, MapElementTypeLargeScenery);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->LargeSceneryPrimaryColour(), 3);
    EXPECT_EQ(placed->LargeScenerySecondaryColour(), 7);
}

TEST_F(SceneryToolTest, TheRotateButtonTurnsWhatIsPlacedNext) {
    constexpr int TileX = 64, TileY = 64;
    ToolbarClick(ToolbarSceneryButton);
    ItemChoose(FirstLargeObject);
    // Four turns, to see the rotation wrap: 1, 2, 3, then 4 & 3 = 0.
    for (uint8_t turn = 1; turn <= 4; turn++) {
        SCOPED_TRACE(int(turn));
        ASSERT_TRUE(game.ClickWidget(WindowClassScenery, 0, SceneryWindowRotateButton));
        game.RunFrames(1);
        EXPECT_EQ(SceneryRotation, turn & 3);
        ClickAt(TileX * TileSize + 16, TileY * TileSize + 16);
        const MapElement* placed = ElementOn(TileX, TileY, MapElementTypeLargeScenery);
        ASSERT_NE(placed, nullptr) << GameCommandErrorText;
        // The view is unturned, so the direction on the map equals the chosen rotation.
        EXPECT_EQ(placed->Direction(), turn & 3);
        RightClickAt(TileX * TileSize + 16, TileY * TileSize + 16, (placed->baseHeight + 2) * 4);
        // An assertion that stops the test, because an object left standing would be in the way of
        // the next turn's placement.
        ASSERT_EQ(ElementOn(TileX, TileY, MapElementTypeLargeScenery), nullptr);
    }
}

} // namespace
