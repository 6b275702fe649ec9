// The land and water tools as the player uses them: the toolbar's buttons, their windows, and
// drags on the main view.
#include <gtest/gtest.h>

#include "core/land.h"
#include "core/land_tool.h"
#include "core/water_tool.h"
#include "platform/host/window_messages.h"
#include "support/map_tool_game.h"
#include "ui/gridlines.h"
#include "ui/input.h"
#include "ui/map_selection.h"
#include "ui/window_manager.h"

namespace {

// The land window's buttons.
constexpr int16_t LandSmaller = 4;
// Style n sits on button LandSurfaceFirst + n, so a click on widget 7 chooses surface style 1.
constexpr int16_t LandSurfaceFirst = 6;
// Counted like the surface buttons: widget 14 is LandEdgeFirst + 2 and chooses edge style 2.
constexpr int16_t LandEdgeFirst = 12;
// The button for a smaller size is the one before it, WaterLarger - 1.
constexpr int16_t WaterLarger = 5;

class LandToolTest : public MapToolGame {
  protected:
    static constexpr int TileX = 64, TileY = 64;
    // A vertical drag of the tool from the tile's centre, `pixels` upwards (negative: downwards).
    void DragFromTile(int pixels, int frames) {
        // The screen position is worked out from the view as it stands, so a test must move or
        // zoom the view before it calls this.
        const ScreenPoint at = TileCentreOnScreen(TileX, TileY);
        game.Hover(at.x, at.y, 1);
        // Screen y grows downwards, so 40 pixels end at at.y - 40, above the tile, and -16 ends 16
        // pixels below it.
        game.Drag(WM_LBUTTONDOWN, at.x, at.y, at.x, at.y - pixels, frames);
    }
    bool MainViewGridlines() const { return MainWindowGet()->viewport->viewFlags & ViewFlagGridlines; }
};

TEST_F(LandToolTest, TheButtonOpensTheWindowAtSizeOneAndAgainCancelsAndCloses) {
    // A size other than 1 is set first, so that the check for 1 below proves that opening the
    // window resets it.
    ToolSize = 4;
    ToolbarClick(ToolbarLandButton);
    EXPECT_TRUE(LandToolIsActive());
    EXPECT_NE(WindowFind(WindowClassLand), nullptr);
    EXPECT_EQ(ToolSize, 1);
    EXPECT_TRUE(InputFlags & InputFlagBuildingTool);
    EXPECT_TRUE(MainViewGridlines());

    ToolbarClick(ToolbarLandButton);
    EXPECT_FALSE(LandToolIsActive());
    EXPECT_EQ(WindowFind(WindowClassLand), nullptr);
    // The gridlines are counted, not just switched, so the tool has to give back exactly what it
    // took: the count returns to 0 and the view's flag goes with it.
    EXPECT_EQ(GridlinesShowCount, 0);
    EXPECT_FALSE(MainViewGridlines());
}

TEST_F(LandToolTest, ClosingTheWindowCancelsTheToolAndAnotherToolClosesTheWindow) {
    ToolbarClick(ToolbarLandButton);
    // This closes the window itself instead of pressing the toolbar button again; the tool has to
    // end on this path too, within one frame.
    ASSERT_TRUE(game.ClickWidget(WindowClassLand, 0, 2));
    game.RunFrames(1);
    EXPECT_FALSE(LandToolIsActive());
    EXPECT_EQ(GridlinesShowCount, 0);

    // The land tool is left active here, so the water button has to displace it and not merely
    // open a second window.
    ToolbarClick(ToolbarLandButton);
    ToolbarClick(ToolbarWaterButton);
    game.RunFrames(2);
    EXPECT_EQ(WindowFind(WindowClassLand), nullptr);
    EXPECT_NE(WindowFind(WindowClassWater), nullptr);
    EXPECT_TRUE(WaterToolIsActive());
    // The land tool gave its counts back as the water tool took its own.
    EXPECT_EQ(GridlinesShowCount, 1);
    // The water tool sees through the water; cancelled, it no longer does.
    EXPECT_TRUE(MainWindowGet()->viewport->viewFlags & ViewFlagSeeThroughWater);
    ToolbarClick(ToolbarWaterButton);
    EXPECT_FALSE(MainWindowGet()->viewport->viewFlags & ViewFlagSeeThroughWater);
    EXPECT_FALSE(MainViewGridlines());
}

// The two results fit 16 pixels a step at zoom 0 and 8 at zoom 1: 40 / 16 gives two whole steps
// with 8 pixels left over, and 40 / 8 gives five.
TEST_F(LandToolTest, AFortyPixelDragUpRaisesTwiceAtZoomZeroAndFiveTimesAtZoomOne) {
    struct Case {
        int zoom;
        int raises;
    };
    for (const Case c : {Case{0, 2}, Case{1, 5}}) {
        SCOPED_TRACE(c.zoom);
        // Both cases run on the same map, so the tile is put back to flat land height; otherwise
        // the second would start two steps too high.
        Surface(TileX, TileY).baseHeight = LandHeight;
        Surface(TileX, TileY).clearanceHeight = LandHeight;
        MainViewCentreOnTile(TileX, TileY, c.zoom);
        ToolbarClick(ToolbarLandButton);
        ASSERT_TRUE(LandToolIsActive());
        DragFromTile(40, 20);
        EXPECT_EQ(Surface(TileX, TileY).baseHeight, LandHeight + c.raises * LandStep);
        EXPECT_EQ(Surface(TileX, TileY).SurfaceSlope(), 0);
        // Its neighbours stay where they were: size 1 raises one tile.
        EXPECT_EQ(Surface(TileX + 1, TileY).baseHeight, LandHeight);
        // The button toggles the tool, so it must be off again here, or the next pass's click
        // would cancel it instead of starting it.
        ToolbarClick(ToolbarLandButton);
    }
}

TEST_F(LandToolTest, ADragDownLowersAndTheSelectionIsLetGoOnRelease) {
    ToolbarClick(ToolbarLandButton);
    // Sixteen pixels downwards make one step, the same distance that raises by one step when
    // dragged up.
    DragFromTile(-16, 4);
    EXPECT_EQ(Surface(TileX, TileY).baseHeight, LandHeight - LandStep);
    EXPECT_EQ(ToolState.cursor, 17);
}

TEST_F(LandToolTest, SizeZeroSmoothsTheLandAround) {
    ToolbarClick(ToolbarLandButton);
    // The window opens at size 1, so a single press of the smaller button reaches 0, a size the
    // water window does not offer.
    ASSERT_TRUE(game.ClickWidget(WindowClassLand, 0, LandSmaller));
    game.RunFrames(1);
    ASSERT_EQ(ToolSize, 0);
    DragFromTile(16, 4);
    // The tile itself rises by a full step and stays flat; only the land around it is bent to meet
    // it.
    EXPECT_EQ(Surface(TileX, TileY).baseHeight, LandHeight + LandStep);
    EXPECT_EQ(Surface(TileX, TileY).SurfaceSlope(), 0);
    // The ring around slopes up to it.
    for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {1, 1}}) {
        SCOPED_TRACE(testing::Message() << dx << "," << dy);
        EXPECT_EQ(Surface(TileX + dx, TileY + dy).baseHeight, LandHeight);
        EXPECT_NE(Surface(TileX + dx, TileY + dy).SurfaceSlope(), 0);
    }
}

TEST_F(LandToolTest, StyleButtonsPaintWhatTheyChooseAndPressedAgainKeepTheTile) {
    ToolbarClick(ToolbarLandButton);
    ASSERT_TRUE(game.ClickWidget(WindowClassLand, 0, LandSurfaceFirst + 1));
    ASSERT_TRUE(game.ClickWidget(WindowClassLand, 0, LandEdgeFirst + 2));
    game.RunFrames(1);
    // The whole mask is compared, so bits 7 and 14 must be set and no other: (1 << 7) | (1 << 14)
    // = 16512.
    EXPECT_EQ(WindowFind(WindowClassLand)->pressedWidgets,
              (1u << (LandSurfaceFirst + 1)) | (1u << (LandEdgeFirst + 2)));
    const ScreenPoint at = TileCentreOnScreen(TileX, TileY);
    game.Hover(at.x, at.y, 1);
    // A click without a drag paints but moves no land, which is why the base height is checked
    // along with the two styles.
    game.Click(at.x, at.y);
    game.RunFrames(1);
    EXPECT_EQ(Surface(TileX, TileY).SurfaceStyle(), 1);
    EXPECT_EQ(Surface(TileX, TileY).SurfaceEdgeStyle(), 2);
    EXPECT_EQ(Surface(TileX, TileY).baseHeight, LandHeight);

    // Both styles let go: a click changes nothing.
    ASSERT_TRUE(game.ClickWidget(WindowClassLand, 0, LandSurfaceFirst + 1));
    ASSERT_TRUE(game.ClickWidget(WindowClassLand, 0, LandEdgeFirst + 2));
    game.RunFrames(1);
    // Pressing a chosen button a second time puts its style back to StyleKeep, the value that
    // tells the command to leave that style alone.
    EXPECT_EQ(LandToolSurfaceStyle, StyleKeep);
    EXPECT_EQ(LandToolEdgeStyle, StyleKeep);
    // A fresh tile is used because the first one already has style 1; here anything other than 0
    // would mean that the click painted.
    const ScreenPoint next = TileCentreOnScreen(TileX + 1, TileY);
    game.Hover(next.x, next.y, 1);
    game.Click(next.x, next.y);
    game.RunFrames(1);
    EXPECT_EQ(Surface(TileX + 1, TileY).SurfaceStyle(), 0);
}

TEST_F(LandToolTest, SelectionsAtTheMapEdgeStayOnTheMap) {
    struct Case {
        int tile;
        bool water;
    };
    for (const Case c : {Case{1, false}, Case{MapSize - 2, false}, Case{1, true}, Case{MapSize - 2, true}}) {
        SCOPED_TRACE(testing::Message() << c.tile << (c.water ? " water" : " land"));
        MainViewCentreOnTile(c.tile, c.tile, 0);
        ToolbarClick(c.water ? ToolbarWaterButton : ToolbarLandButton);
        const WindowClass windowClass = c.water ? WindowClassWater : WindowClassLand;
        // Land gets five presses and water four. Four lead from size 1 to 5, so land's extra press
        // also checks that the size stops at the largest.
        if (!c.water) {
            ASSERT_TRUE(game.ClickWidget(windowClass, 0, 5));
            game.RunFrames(1);
        }
        for (int i = 0; i < 4; i++) {
            ASSERT_TRUE(game.ClickWidget(windowClass, 0, 5));
            game.RunFrames(1);
        }
        ASSERT_EQ(ToolSize, ToolSizeLargest);
        const ScreenPoint at = TileCentreOnScreen(c.tile, c.tile);
        game.Hover(at.x, at.y, 2);
        ASSERT_TRUE(MapSelectionFlags & MapSelectionFlagRectangle);
        // The corners are tile origins, so the largest one allowed is that of the last tile,
        // (MapSize - 1) * TileSize, not the map's full width.
        for (const int16_t corner :
             {MapSelectionRect.x1, MapSelectionRect.y1, MapSelectionRect.x2, MapSelectionRect.y2}) {
            EXPECT_GE(corner, 0);
            EXPECT_LE(corner, (MapSize - 1) * TileSize);
        }
        // Five tiles around the pointer's, less the two beyond the map's edge.
        EXPECT_EQ(MapSelectionRect.x2 - MapSelectionRect.x1, 3 * TileSize);
        // The tool is off before the next case, whose toolbar click would otherwise cancel it when
        // the same button comes twice running.
        ToolCancel();
        game.RunFrames(1);
    }
}

TEST_F(LandToolTest, WaterDragsRaiseAndLowerTheWater) {
    ToolbarClick(ToolbarWaterButton);
    ASSERT_TRUE(WaterToolIsActive());
    EXPECT_EQ(ToolSize, 1);
    DragFromTile(40, 10);
    // Water levels count in units of four height units, hence the factor. Dry land gains its first
    // water one step above the ground, so two steps give LandHeight + 2 * LandStep.
    EXPECT_EQ(Surface(TileX, TileY).SurfaceWaterLevel() * 4, LandHeight + 2 * LandStep);
    EXPECT_EQ(Surface(TileX + 1, TileY).SurfaceWaterLevel(), 0);

    DragFromTile(-16, 4);
    EXPECT_EQ(Surface(TileX, TileY).SurfaceWaterLevel() * 4, LandHeight + LandStep);
    DragFromTile(-16, 4);
    // One more step down would bring the water level with the land, and that is stored as 0, no
    // water, rather than as LandHeight / 4.
    EXPECT_EQ(Surface(TileX, TileY).SurfaceWaterLevel(), 0);
}

TEST_F(LandToolTest, TheWaterWindowSizesAreOneToFive) {
    ToolbarClick(ToolbarWaterButton);
    // Four presses already reach the largest size, so the last two must change nothing; the loop
    // below does the same at size 1.
    for (int i = 0; i < 6; i++) {
        ASSERT_TRUE(game.ClickWidget(WindowClassWater, 0, WaterLarger));
        game.RunFrames(1);
    }
    EXPECT_EQ(ToolSize, ToolSizeLargest);
    for (int i = 0; i < 6; i++) {
        ASSERT_TRUE(game.ClickWidget(WindowClassWater, 0, WaterLarger - 1));
        game.RunFrames(1);
    }
    EXPECT_EQ(ToolSize, 1);
    // A three-tile square raises three by three tiles.
    ASSERT_TRUE(game.ClickWidget(WindowClassWater, 0, WaterLarger));
    ASSERT_TRUE(game.ClickWidget(WindowClassWater, 0, WaterLarger));
    game.RunFrames(1);
    DragFromTile(16, 4);
    // The five by five block takes in the tiles just outside the square, so water that spreads too
    // far fails as surely as water that is missing.
    for (int dy = -2; dy <= 2; dy++)
        for (int dx = -2; dx <= 2; dx++) {
            const bool inside = std::abs(dx) <= 1 && std::abs(dy) <= 1;
            EXPECT_EQ(Surface(TileX + dx, TileY + dy).SurfaceWaterLevel() != 0, inside) << dx << "," << dy;
        }
}

} // namespace
