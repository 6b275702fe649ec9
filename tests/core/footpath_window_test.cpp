// The footpath window as the player uses it: building on land with its tool, starting a bridge at
// an edge, and building, locking and removing piece by piece.
#include <gtest/gtest.h>

#include "core/footpath.h"
#include "core/footpath_window.h"
#include "core/land.h"
#include "core/map.h"
#include "paint/land_height.h"
#include "platform/host/window_messages.h"
#include "support/map_tool_game.h"
#include "support/window_readers.h"
#include "ui/input.h"
#include "ui/window_manager.h"

namespace {

// Widget indices within the footpath window. They serve both as the click target in `Press` and as
// bit positions in `disabledWidgets`, so a change in the window's widget order breaks both uses.
// The four direction buttons are consecutive, 11 to 14.
constexpr int16_t QueueButton = 4;
constexpr int16_t TarmacButton = 5;
constexpr int16_t DirectionFirstButton = 11;
constexpr int16_t SlopeUpButton = 18;
constexpr int16_t ConstructButton = 19;
constexpr int16_t RemoveButton = 20;
constexpr int16_t LandToolButton = 22;
constexpr int16_t BridgeToolButton = 23;
constexpr int TileX = 64, TileY = 64;

class FootpathWindowTest : public MapToolGame {
  protected:
    // The path type is set before the toolbar click so that each test opens the window with a
    // known ordinary path. The click leaves the window open with its land tool active, which the
    // first test confirms.
    void SetUp() override {
        MapToolGame::SetUp();
        CurrentRotation = 0;
        FootpathSelectedType = 1;
        ToolbarClick(ToolbarFootpathButton);
    }
    // The assertion leaves only this helper, so a failed click is recorded but the calling test
    // carries on. The extra frame lets the window act on the click before anything is checked.
    void Press(int16_t button) {
        ASSERT_TRUE(game.ClickWidget(WindowClassFootpath, 0, button));
        game.RunFrames(1);
    }
    // `fx` and `fy` are offsets inside the tile. The height is read at that exact point, because
    // on sloped land the screen position depends on it. The bridge tests pass 30, 16 to land near
    // the +x edge.
    void ClickOnTile(int tileX, int tileY, int32_t fx = 16, int32_t fy = 16) {
        const int32_t x = tileX * TileSize + fx, y = tileY * TileSize + fy;
        const ScreenPoint at = ScreenOf(x, y, LandHeightAt(x, y).z);
        game.Hover(at.x, at.y, 1);
        game.Click(at.x, at.y);
        game.RunFrames(1);
    }
    // Walks the tile's consecutive elements up to the one marked last. Ghosts are skipped, so a
    // preview never counts as a built path. The result is the first match, or null when the tile
    // has none.
    static MapElement* PathOn(int tileX, int tileY) {
        for (MapElement* e = MapTileFirst(tileX, tileY); e != nullptr; e++) {
            if (e->Type() == MapElementTypePath && !(e->flags & MapElementGhost)) return e;
            if (e->IsLastForTile()) break;
        }
        return nullptr;
    }
    // Starts building piece by piece from the tile's edge.
    void BridgeStart(int tileX, int tileY, int32_t fx, int32_t fy) {
        Press(BridgeToolButton);
        ClickOnTile(tileX, tileY, fx, fy);
    }
};

TEST_F(FootpathWindowTest, TheButtonOpensTheLandToolAndAQueueTypeBecomesAPath) {
    EXPECT_NE(WindowFind(WindowClassFootpath), nullptr);
    EXPECT_EQ(InputRead().toolClass, WindowClassFootpath);
    EXPECT_EQ(InputRead().toolWidget, LandToolButton);
    // The piece controls wait for building piece by piece.
    EXPECT_TRUE(WindowFind(WindowClassFootpath)->disabledWidgets & (1u << ConstructButton));

    // Set while the window is open, so the value checked at the end comes from closing and
    // reopening: the first toolbar click closes the window, the second opens it with type 1.
    FootpathSelectedType = FootpathTypeQueue;
    ToolbarClick(ToolbarFootpathButton);
    EXPECT_EQ(WindowFind(WindowClassFootpath), nullptr);
    ToolbarClick(ToolbarFootpathButton);
    EXPECT_EQ(FootpathSelectedType, 1);
}

TEST_F(FootpathWindowTest, OnLandSlopedAlongASideThePathRisesTowardsIt) {
    struct Case {
        uint8_t landSlope;
        uint8_t pathSlope; // 0xff: refused
    };
    // The land slope has one bit per raised corner. 3 raises corners 0 and 1, which share edge 2,
    // so the path slopes in direction 2; 12 raises corners 2 and 3 and gives direction 0. A single
    // raised corner, as in 1, has no side to rise towards and is refused.
    const Case cases[] = {{0, 0},
                          {3, FootpathSloped | 2},
                          {6, FootpathSloped | 3},
                          {9, FootpathSloped | 1},
                          {12, FootpathSloped | 0},
                          {1, 0xff}};
    // Two columns down the screen, clear of the windows, far enough apart that no path hides the next.
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.landSlope));
        const int row = index % 6, column = index / 6;
        // Index 0 gives tile (70, 70) and index 5 gives (60, 60). A seventh case would start the
        // second column at (66, 74).
        const int tileX = TileX + 6 - 2 * row - 4 * column, tileY = TileY + 6 - 2 * row + 4 * column;
        index++;
        Surface(tileX, tileY).SetSurfaceSlope(c.landSlope);
        // Clears any earlier error, so the message checked below belongs to this click.
        ErrorWindowDismiss();
        ClickOnTile(tileX, tileY);
        const MapElement* path = PathOn(tileX, tileY);
        if (c.pathSlope == 0xff) {
            EXPECT_EQ(path, nullptr);
            EXPECT_EQ(ErrorWindowShown().message, TextLandSlopeUnsuitable);
            continue;
        }
        ASSERT_NE(path, nullptr);
        EXPECT_EQ(path->PathSlope(), c.pathSlope);
        EXPECT_EQ(path->PathType(), 1);
    }
}

TEST_F(FootpathWindowTest, AfterARefusalADragPlacesNothingUntilReleased) {
    // Only the first tile of the drag is unsuitable. The others stay empty because of the refusal
    // at the press, and the final click on the last tile shows that it could have been built on.
    Surface(TileX, TileY).SetSurfaceSlope(1);
    const ScreenPoint from = TileCentreOnScreen(TileX, TileY);
    const ScreenPoint to = TileCentreOnScreen(TileX, TileY + 3);
    game.Hover(from.x, from.y, 1);
    game.Drag(WM_LBUTTONDOWN, from.x, from.y, to.x, to.y, 6);
    for (int y = TileY; y <= TileY + 3; y++)
        EXPECT_EQ(PathOn(TileX, y), nullptr) << y;
    // Released: the next press builds again.
    ClickOnTile(TileX, TileY + 3);
    EXPECT_NE(PathOn(TileX, TileY + 3), nullptr);
}

TEST_F(FootpathWindowTest, ADragOverFlatLandBuildsEveryTileItCrossesAndAQueueIsAQueue) {
    Press(QueueButton);
    const ScreenPoint from = TileCentreOnScreen(TileX, TileY);
    const ScreenPoint to = TileCentreOnScreen(TileX, TileY - 3);
    game.Hover(from.x, from.y, 1);
    game.Drag(WM_LBUTTONDOWN, from.x, from.y, to.x, to.y, 12);
    for (int y = TileY - 3; y <= TileY; y++) {
        const MapElement* path = PathOn(TileX, y);
        ASSERT_NE(path, nullptr) << y;
        EXPECT_EQ(path->PathType(), FootpathTypeQueue);
    }
}

TEST_F(FootpathWindowTest, ARightClickRemovesAPathWhileTheWindowIsOpen) {
    ClickOnTile(TileX, TileY);
    ASSERT_NE(PathOn(TileX, TileY), nullptr);
    const ScreenPoint at = TileCentreOnScreen(TileX, TileY);
    game.RightClick(at.x, at.y);
    game.RunFrames(2);
    EXPECT_EQ(PathOn(TileX, TileY), nullptr);
}

TEST_F(FootpathWindowTest, ABridgeAtAnEdgeWithBothCornersRaisedStartsOneStepUp) {
    // Edge 2 (+x) of the tile: its corners 0 and 1 raised.
    Surface(TileX, TileY).SetSurfaceSlope(0x03);
    BridgeStart(TileX, TileY, 30, 16);
    // Picking the edge ends the tool and enables the construct button, but builds nothing yet. The
    // first piece goes on the tile beyond the edge, here `TileX + 1`.
    EXPECT_FALSE(InputFlags & InputFlagToolActive);
    EXPECT_FALSE(WindowFind(WindowClassFootpath)->disabledWidgets & (1u << ConstructButton));
    Press(ConstructButton);
    const MapElement* path = PathOn(TileX + 1, TileY);
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->baseHeight, LandHeight + LandStep);

    // On level land the bridge starts at the land.
    BridgeStart(TileX - 4, TileY, 30, 16);
    Press(ConstructButton);
    ASSERT_NE(PathOn(TileX - 3, TileY), nullptr);
    EXPECT_EQ(PathOn(TileX - 3, TileY)->baseHeight, LandHeight);
}

TEST_F(FootpathWindowTest, AfterASlopedPieceOnlyItsDirectionIsOfferedUntilItIsRemoved) {
    BridgeStart(TileX, TileY, 30, 16);
    Press(ConstructButton);
    Press(SlopeUpButton);
    Press(ConstructButton);
    const MapElement* up = PathOn(TileX + 2, TileY);
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(up->PathSlope(), FootpathSloped | 2);
    const WindowRecord* w = WindowFind(WindowClassFootpath);
    // With the last piece sloped in direction 2, only bit 13 (11 + 2) may be clear.
    for (int k = 0; k < 4; k++)
        EXPECT_EQ((w->disabledWidgets >> (DirectionFirstButton + k)) & 1, k == 2 ? 0u : 1u) << k;
    // A locked direction button cannot be pressed.
    Press(DirectionFirstButton + 1);
    Press(ConstructButton);
    EXPECT_NE(PathOn(TileX + 3, TileY), nullptr);
    EXPECT_EQ(PathOn(TileX + 2, TileY + 1), nullptr);

    // Removing the previous piece takes the last one away and lifts the lock.
    Press(RemoveButton);
    EXPECT_EQ(PathOn(TileX + 3, TileY), nullptr);
    EXPECT_NE(PathOn(TileX + 2, TileY), nullptr);
    // The mask covers bits 11 to 14. All four directions are free again even though the sloped
    // piece is now the last one standing.
    EXPECT_EQ(WindowFind(WindowClassFootpath)->disabledWidgets & (0xfu << DirectionFirstButton), 0u);
    Press(RemoveButton);
    EXPECT_EQ(PathOn(TileX + 2, TileY), nullptr);
    EXPECT_NE(PathOn(TileX + 1, TileY), nullptr);
    Press(RemoveButton);
    EXPECT_EQ(PathOn(TileX + 1, TileY), nullptr);
}

TEST_F(FootpathWindowTest, ATunnelShowsTheViewUndergroundUntilTheWindowCloses) {
    // Cleared first, so that the flag seen later can only come from the tunnel.
    MainWindowGet()->viewport->viewFlags &= ~ViewFlagUnderground;
    // A hill beyond the next tile.
    for (int y = TileY - 1; y <= TileY + 1; y++)
        for (int x = TileX + 2; x <= TileX + 4; x++) {
            // The raised block starts at `TileX + 2`. The first piece therefore lies in the open
            // at `TileX + 1`, and the second, still at `LandHeight`, runs two steps below the
            // hill's surface.
            Surface(x, y).baseHeight = LandHeight + 2 * LandStep;
            Surface(x, y).clearanceHeight = LandHeight + 2 * LandStep;
        }
    BridgeStart(TileX, TileY, 30, 16);
    Press(ConstructButton);
    EXPECT_FALSE(MainWindowGet()->viewport->viewFlags & ViewFlagUnderground);
    Press(ConstructButton);
    const MapElement* tunnel = PathOn(TileX + 2, TileY);
    ASSERT_NE(tunnel, nullptr) << GameCommandErrorText;
    EXPECT_EQ(tunnel->baseHeight, LandHeight);
    EXPECT_TRUE(MainWindowGet()->viewport->viewFlags & ViewFlagUnderground);
    ASSERT_TRUE(game.ClickWidget(WindowClassFootpath, 0, 2));
    game.RunFrames(1);
    EXPECT_FALSE(MainWindowGet()->viewport->viewFlags & ViewFlagUnderground);
}

TEST_F(FootpathWindowTest, CancellingTheToolClosesTheWindowButBuildingPieceByPieceDoesNot) {
    for (const int16_t tool : {LandToolButton, BridgeToolButton}) {
        SCOPED_TRACE(tool);
        // The first pass ends with the window closed, so the second has to open it again.
        if (WindowFind(WindowClassFootpath) == nullptr) ToolbarClick(ToolbarFootpathButton);
        Press(tool);
        // Taking up the land tool cancels the footpath tool, and the window closes with it. The
        // second click on the same button below puts the land tool away before the next pass.
        ToolbarClick(ToolbarLandButton);
        game.RunFrames(1);
        EXPECT_EQ(WindowFind(WindowClassFootpath), nullptr);
        ToolbarClick(ToolbarLandButton);
    }
    ToolbarClick(ToolbarFootpathButton);
    // After the edge is picked no footpath tool is active, so taking up the land tool has nothing
    // of this window's to cancel.
    BridgeStart(TileX, TileY, 30, 16);
    ToolbarClick(ToolbarLandButton);
    game.RunFrames(1);
    EXPECT_NE(WindowFind(WindowClassFootpath), nullptr);
}

TEST_F(FootpathWindowTest, TheBlinkingPreviewIsAGhostThatNeverStays) {
    // Left by closing the window, or by opening it again on its land tool (as its shortcut does).
    for (const bool close : {true, false}) {
        SCOPED_TRACE(close ? "closed" : "opened again");
        BridgeStart(TileX, TileY, 30, 16);
        // Until the preview is a ghost on the map.
        bool ghostSeen = false;
        // The preview comes and goes, so this stops at the first frame that shows it. The window
        // is then closed or reopened while the ghost is really on the map. `PathOn` cannot be used
        // here because it skips ghosts.
        for (int frame = 0; frame < 30 && !ghostSeen; frame++) {
            game.RunFrames(1);
            for (MapElement* e = MapTileFirst(TileX + 1, TileY); e != nullptr; e++) {
                if (e->Type() == MapElementTypePath) ghostSeen |= e->IsGhost();
                if (e->IsLastForTile()) break;
            }
        }
        ASSERT_TRUE(ghostSeen);
        if (close) {
            ASSERT_TRUE(game.ClickWidget(WindowClassFootpath, 0, 2));
            game.RunFrames(1);
            EXPECT_EQ(WindowFind(WindowClassFootpath), nullptr);
            ToolbarClick(ToolbarFootpathButton);
        } else {
            // Called while the window is still open, unlike the toolbar button, which would close
            // it.
            FootpathWindowOpen();
            game.RunFrames(12);
            EXPECT_EQ(InputRead().toolWidget, LandToolButton);
        }
        // Checks every element without filtering ghosts, so neither a leftover preview nor a real
        // path may remain. The second pass also relies on this, as it starts from the same tile.
        for (MapElement* e = MapTileFirst(TileX + 1, TileY); e != nullptr; e++) {
            EXPECT_NE(e->Type(), MapElementTypePath);
            if (e->IsLastForTile()) break;
        }
    }
}

} // namespace
