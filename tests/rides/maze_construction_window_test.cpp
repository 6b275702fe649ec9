// Building a hedge maze as a player does: the new maze's first tile placed with the tool, the
// window's three modes and four direction buttons in every view rotation, the blinking cursor,
// the pause, and closing the window with and without a maze built.
#include <gtest/gtest.h>

#include "construction_game_fixture.h"
#include "core/game_state_image.h"
#include "core/land.h"
#include "gfx/interface_images.h"
#include "paint/paint_run.h"
#include "paint/screen_pick.h"
#include "park/pause.h"
#include "rides/maze.h"
#include "rides/ride.h"
#include "rides/ride_construction.h"
#include "rides/ride_type.h"
#include "rides/ride_window.h"
#include "rides/track.h"
#include "rides/track_pieces.h"
#include "support/park_builder.h"
#include "ui/input.h"
#include "ui/map_selection.h"
#include "ui/sound.h"
#include "ui/viewport_manager.h"
#include "ui/window_manager.h"

using namespace park_builder;

namespace {

// Drives the maze construction window through simulated clicks and checks the state they leave
// behind. Each test starts from a new maze, usually with its first tile already placed, then
// presses mode and direction buttons. Results are read back from the map elements, the global
// construction state, the window's widget masks and the map selection. The cursor moves half a
// tile, 16 world units, per press, so a tile has four quarters, and a cleared bit in its hedge
// mask means carved. The helpers act on the ride that the latest new maze created, so one must
// exist before tiles or hedges are read.
enum : int16_t {
    CloseBox = 2,
    BuildMode = 6,
    MoveMode = 7,
    FillMode = 8,
    BuildGroup = 23,
    UpperRight = 24,
    LowerRight = 25,
    LowerLeft = 26,
    UpperLeft = 27,
};
// The widget numbers double as bit positions in the window's disabled and pressed masks. Three
// mode bits from 6 and four direction bits from 24 give 0x0f0001c0.
constexpr uint32_t ModeAndDirectionButtons = 0x7u << BuildMode | 0xfu << UpperRight;

constexpr Tile Start = {22, 25};

class MazeConstructionWindowTest : public ConstructionGame {
  protected:
    // The greyed buttons, as the window is drawn.
    uint32_t Greyed() {
        // The refresh comes first so that the mask is read for the present construction state and
        // not for an earlier one.
        WindowSendRefresh(*Window());
        return Window()->disabledWidgets;
    }
    // A new maze from the new ride window's "Build this...": its window open with the tool.
    void NewMaze() {
        // The helper returns void because the ASSERT macros leave the function with a plain
        // return.
        ASSERT_TRUE(RideCreateAndOpenWindow(RideTypeHedgeMaze));
        game.RunFrames(1);
        ASSERT_NE(Window(), nullptr);
        // The construction window's number is the ride's index. Tiles() and Hedges() filter by it,
        // so a second call in one test moves them on to the newer maze.
        ride = uint8_t(Window()->number);
        ASSERT_EQ(RideConstruction.mode, ConstructionModeFirstPiece);
    }
    void NewMazeWithItsFirstTile() {
        NewMaze();
        ClickOnTile(Start);
        ASSERT_EQ(Tiles(), 1) << GameCommandErrorText;
    }
    int Tiles() const {
        int tiles = 0;
        // Scans the whole element store instead of one tile, so a piece laid in the wrong place is
        // counted too. Free slots are ruled out before their type is looked at.
        for (const MapElement& e : GameState.mapElementStore)
            tiles += !e.IsFree() && e.Type() == MapElementTypeTrack && e.TrackRide() == ride;
        return tiles;
    }
    uint16_t Hedges(Tile tile) const {
        const MapElement* e = TileFind(tile.x, tile.y, [&](const MapElement& e) {
            return e.Type() == MapElementTypeTrack && e.TrackRide() == ride &&
                   e.TrackType() == TrackPieceMaze;
        });
        // Zero stands for a tile without this maze. No mask expected in these tests is zero, so a
        // missing tile cannot pass for a carved one.
        return e == nullptr ? 0 : e->MazeHedgeMask();
    }
    // The defaulted equality lets one EXPECT_EQ compare both world coordinates.
    struct Cursor {
        int32_t x, y;
        bool operator==(const Cursor&) const = default;
    };
    static Cursor CursorAt() { return {RideConstruction.position.x, RideConstruction.position.y}; }
    // Whether the sound of building plays now.
    static bool BuildSoundPlaying() {
        SoundChannelsPoll();
        const SoundChannelsView view = SoundChannelsNow();
        for (uint16_t id : view.effects)
            if (id == SoundLandMoved) return true;
        return false;
    }
    // Lets earlier building sounds run out, so that a sound heard afterwards belongs to the next
    // press. The limit of 400 frames turns a sound that never ends into a failure instead of a
    // hang.
    void BuildSoundFade() {
        for (int frame = 0; frame < 400 && BuildSoundPlaying(); frame++)
            game.RunFrames(1);
        ASSERT_FALSE(BuildSoundPlaying());
    }
};

TEST_F(MazeConstructionWindowTest, TheFirstTileGoesDownWithTheToolAndWakesTheButtons) {
    NewMaze();
    EXPECT_EQ(Window()->widgets[UpperRight].content, ImageMazeDirectionFirst) << "the maze's own window";
    EXPECT_EQ(Greyed() & ModeAndDirectionButtons, ModeAndDirectionButtons);
    // Until the first tile is down, the map tool belongs to this window, which is why ClickOnTile
    // places a piece.
    EXPECT_TRUE(ToolState.windowClass == WindowClassRideConstruction && ToolState.widget == BuildGroup);

    ClickOnTile(Start);
    ASSERT_EQ(Tiles(), 1) << GameCommandErrorText;
    EXPECT_EQ(Hedges(Start), 0xfff7) << "all hedge but the quarter the cursor stands on";
    const RideRecord& record = GameState.rideArray[ride];
    // The tile is packed with x in the low byte and y in the high byte: 22 and 25 give 0x1916.
    EXPECT_EQ(record.overviewTile, uint16_t(Start.x | (Start.y << 8)));
    EXPECT_EQ(RideConstruction.mode, ConstructionModeMazeBuild);
    EXPECT_EQ(CursorAt(), (Cursor{World(Start.x), World(Start.y)}));
    EXPECT_EQ(Greyed() & ModeAndDirectionButtons, 0u);
    EXPECT_EQ(Window()->pressedWidgets & (0x7u << BuildMode), 1u << BuildMode);
    EXPECT_FALSE(InputFlags & InputFlagToolActive);
}

TEST_F(MazeConstructionWindowTest, BuildCarvesMoveOnlyMovesAndFillInPlantsBehindTheCursor) {
    NewMazeWithItsFirstTile();
    BuildSoundFade();
    // Two quarters towards the lower right, +y in this rotation: into the next tile.
    Press(LowerRight);
    EXPECT_TRUE(BuildSoundPlaying());
    Press(LowerRight);
    const Tile next = {Start.x, Start.y + 1};
    EXPECT_EQ(Tiles(), 2);
    // From 0xfff7, where only bit 3 is clear, the two presses also clear bits 2, 5 and 7. Bit 5 is
    // this tile's side of the hedge on the shared edge; bit 0 is the next tile's side.
    EXPECT_EQ(Hedges(Start), 0xff53) << "both quarters and the hedges between them carved";
    EXPECT_EQ(Hedges(next), 0xfff6);
    EXPECT_EQ(CursorAt(), (Cursor{World(next.x), World(next.y)}));

    Press(MoveMode);
    EXPECT_EQ(RideConstruction.mode, ConstructionModeMazeMove);
    EXPECT_EQ(Window()->pressedWidgets & (0x7u << BuildMode), 1u << MoveMode);
    BuildSoundFade();
    Press(UpperLeft);
    EXPECT_EQ(CursorAt(), (Cursor{World(Start.x), World(Start.y) + 16}));
    EXPECT_EQ(Hedges(Start), 0xff53);
    EXPECT_EQ(Hedges(next), 0xfff6);
    EXPECT_FALSE(BuildSoundPlaying()) << "moving makes no sound";
    // Moving needs a maze tile under the target but no open path: this quarter was never carved.
    Press(LowerLeft);
    EXPECT_EQ(CursorAt(), (Cursor{World(Start.x) + 16, World(Start.y) + 16}));
    // Another 16 units would reach x + 32, the neighbouring tile, which holds no maze.
    Press(LowerLeft);
    EXPECT_EQ(CursorAt(), (Cursor{World(Start.x) + 16, World(Start.y) + 16}))
        << "off the maze: nowhere to move";

    // Filling in plants the quarter the cursor leaves; the next tile's last open quarter takes
    // the tile away.
    Press(UpperRight);
    // The move just before brought the cursor back to the first tile's second quarter, so filling
    // in starts on the carved path.
    Press(FillMode);
    Press(LowerRight);
    EXPECT_EQ(Tiles(), 2);
    EXPECT_EQ(Hedges(Start), 0xfff7) << "only the first quarter is open again";
    EXPECT_EQ(Hedges(next), 0xfff7) << "the hedge between the tiles grows back on both sides";
    Press(LowerRight);
    EXPECT_EQ(Tiles(), 1);
    EXPECT_EQ(GameState.rideArray[ride].slidePersonOrMazeTiles, 1);
    // The cursor still takes its step, ending over ground that no longer holds a maze tile.
    EXPECT_EQ(CursorAt(), (Cursor{World(next.x), World(next.y) + 16}));
}

TEST_F(MazeConstructionWindowTest, TheDirectionButtonsPointTheSameWayOnScreenInEveryRotation) {
    NewMazeWithItsFirstTile();
    struct Button {
        int16_t widget;
        int right, down; // the sign of the cursor's move on screen
    };
    // In this order the four steps trace a closed square, so the cursor is back where it began
    // before the view turns and does not drift between rotations.
    constexpr Button Buttons[] = {
        {UpperRight, 1, -1}, {LowerRight, 1, 1}, {LowerLeft, -1, 1}, {UpperLeft, -1, -1}};
    for (int rotation = 0; rotation < 4; rotation++) {
        ASSERT_EQ(CurrentRotation, rotation);
        for (const Button& button : Buttons) {
            SCOPED_TRACE(testing::Message() << "rotation " << rotation << ", button " << button.widget);
            // Both points are projected at the same height, so the difference on screen comes from
            // the horizontal step alone.
            const ViewPoint before = MapPointToView(RideConstruction.position.x, RideConstruction.position.y,
                                                    LandZ, CurrentRotation);
            Press(button.widget);
            const ViewPoint after = MapPointToView(RideConstruction.position.x, RideConstruction.position.y,
                                                   LandZ, CurrentRotation);
            EXPECT_EQ(after.x > before.x ? 1 : -1, button.right);
            EXPECT_EQ(after.y > before.y ? 1 : -1, button.down);
        }
        ViewRotateNext(*Main().viewport);
        game.RunFrames(1);
    }
}

TEST_F(MazeConstructionWindowTest, WhilePausedBuildingIsRefusedButMovingAndFillingInRun) {
    NewMazeWithItsFirstTile();
    Press(LowerRight);
    Press(LowerRight);
    // Steps back to the first tile's second quarter. The press refused below aims at the first
    // quarter, which is already open, so building is refused even with nothing left to carve.
    Press(UpperLeft);
    ASSERT_EQ(Tiles(), 2);
    const uint16_t carved = Hedges(Start);
    GamePaused |= GamePausedFlag;
    Press(UpperLeft);
    EXPECT_EQ(CursorAt(), (Cursor{World(Start.x), World(Start.y) + 16})) << "building is refused";
    EXPECT_NE(WindowFind(WindowClassError), nullptr);
    Press(MoveMode);
    Press(LowerRight);
    EXPECT_EQ(CursorAt(), (Cursor{World(Start.x), World(Start.y) + 32}));
    Press(FillMode);
    Press(UpperLeft);
    EXPECT_EQ(CursorAt(), (Cursor{World(Start.x), World(Start.y) + 16}));
    EXPECT_EQ(Tiles(), 1) << "the next tile's quarter filled in behind the cursor";
    // Only bit 5 returns: 0xff53 becomes 0xff73, and the tile's own two quarters stay open.
    EXPECT_EQ(Hedges(Start), carved | 0x0020) << "and its edge hedge grows back on this side";
    // The pause state is global, so it is cleared here to keep it from reaching later tests.
    GamePaused = 0;
}

TEST_F(MazeConstructionWindowTest, TheCursorBlinksWithTheMarkOfItsQuarter) {
    NewMazeWithItsFirstTile();
    Press(MoveMode);
    struct Step {
        int16_t button; // at rotation 0: lower left +x, lower right +y, upper right -x, upper left -y
        uint8_t kind;
    };
    // From the first quarter the steps visit (16, 0), (16, 16), (0, 16) and (0, 0) within the
    // tile, so the selection rectangle stays on the same tile while the mark's kind changes.
    for (const Step& step :
         {Step{LowerLeft, 7}, Step{LowerRight, 6}, Step{UpperRight, 5}, Step{UpperLeft, 4}}) {
        SCOPED_TRACE(step.kind);
        Press(step.button);
        int shown = 0;
        for (int frame = 0; frame < 12; frame++) {
            game.RunFrames(1);
            // The kind and the rectangle are checked only in frames where the mark is lit.
            // Counting lit frames leaves open at which point of the blink the count starts.
            if (!(MapSelectionFlags & MapSelectionFlagRectangle)) continue;
            shown++;
            EXPECT_EQ(MapSelectionType, step.kind);
            EXPECT_EQ(MapSelectionRect.x1, World(Start.x));
            EXPECT_EQ(MapSelectionRect.y2, World(Start.y));
        }
        EXPECT_EQ(shown, 6) << "on for six frames in twelve";
    }
}

TEST_F(MazeConstructionWindowTest, ClosingBeforeTheFirstTileDemolishesTheMazeAfterItOpensItsWindow) {
    NewMaze();
    Press(CloseBox);
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(RideGet(ride), nullptr) << "a maze with nothing built goes";

    // Creates a second maze, and the ride index now refers to it. With a tile placed, closing
    // keeps the ride and opens its ride window.
    NewMazeWithItsFirstTile();
    Press(CloseBox);
    EXPECT_NE(RideGet(ride), nullptr);
    ASSERT_NE(WindowFind(WindowClassRide, ride), nullptr);
    EXPECT_FALSE(MapSelectionFlags & MapSelectionFlagRectangle) << "the cursor goes with the window";

    // The ride window's construction button opens the maze window on the maze, ready to build.
    ASSERT_TRUE(game.ClickWidget(WindowClassRide, ride, RideWindowConstructionButton));
    game.RunFrames(1);
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Window()->widgets[UpperRight].content, ImageMazeDirectionFirst);
    EXPECT_EQ(RideConstruction.mode, ConstructionModeMazeBuild);
    EXPECT_EQ(CursorAt(), (Cursor{World(Start.x), World(Start.y)}));
    EXPECT_EQ(Greyed() & ModeAndDirectionButtons, 0u);
}

} // namespace
