/*
 * Runs the window that shapes a hedge maze with a cursor that moves half a tile at a time. The
 * mode buttons choose between building, moving and filling in, and a direction button sends the
 * matching maze command and moves the cursor when it succeeds. Mode, cursor position and blink
 * state live in the shared RideConstruction, which the tools for the first piece and the entrances
 * work with too. The update handler therefore compares the mode with the active tool on each call,
 * and then steps the blinking mark.
 */
#include "rides/maze_construction_window.h"

#include <iterator>

#include "core/land.h"
#include "core/map.h"
#include "gfx/interface_images.h"
#include "gfx/text_format.h"
#include "paint/paint_run.h"
#include "rides/maze.h"
#include "rides/ride.h"
#include "rides/ride_construction.h"
#include "rides/ride_construction_window.h"
#include "rides/ride_entrance_exit_tool.h"
#include "rides/track.h"
#include "ui/input.h"
#include "ui/map_selection.h"
#include "ui/sound.h"
#include "ui/window_manager.h"

namespace {

constexpr uint8_t Colour = 0x14;
constexpr int16_t Width = 166;
constexpr int16_t Height = 200;
constexpr uint16_t TextCaption = 917;
constexpr uint16_t TextMode = 1731;
constexpr uint16_t TextBuild = 1732;
constexpr uint16_t TextBuildModeTip = 1733;
constexpr uint16_t TextMoveModeTip = 1734;
constexpr uint16_t TextFillModeTip = 1735;
constexpr uint16_t TextDirectionTip = 1736;
constexpr uint16_t TextEntrance = 1435;
constexpr uint16_t TextExit = 1436;
constexpr uint16_t TextEntranceTip = 1437;
constexpr uint16_t TextExitTip = 1438;
constexpr int8_t BlinkFrames = 5; // the cursor blinks every 6 frames

// Widgets 4, 5 and 9 to 22 stand empty.
enum Widget : WidgetIndex {
    Frame,
    Caption,
    CloseBox,
    ModeGroup,
    BuildMode = 6,
    MoveMode,
    FillMode,
    BuildGroup = 23,
    // The four direction buttons must stay consecutive and in this order, because DirectionPress
    // turns the distance from DirectionFirst into a direction.
    DirectionFirst,
    DirectionLast = DirectionFirst + 3,
    EntranceGroup,
    EntranceButton,
    ExitButton,
    WidgetCount,
};
// The first-piece tool binds to the build group.
static_assert(BuildGroup == RideConstructionBuildArea);

constexpr WidgetRecord Image(int16_t l, int16_t r, int16_t t, int16_t b, uint32_t image, uint16_t tip) {
    return MakeWidget(WidgetType::ImageButton, Colour, l, r, t, b, image, tip);
}
constexpr WidgetRecord Empty() {
    return MakeWidget(WidgetType::Empty, Colour, 0, 0, 0, 0);
}

constexpr WidgetRecord Widgets[] = {
    FrameWidget(Colour, Width, Height),
    CaptionWidget(Colour, Width, TextCaption),
    CloseBoxWidget(Colour, Width),
    MakeWidget(WidgetType::GroupBox, Colour, 3, 162, 17, 71, TextMode),
    Empty(),
    Empty(),
    Image(35, 66, 29, 60, ImageMazeBuildMode, TextBuildModeTip),
    Image(67, 98, 29, 60, ImageMazeMoveMode, TextMoveModeTip),
    Image(99, 130, 29, 60, ImageMazeFillMode, TextFillModeTip),
    // clang-format off
    Empty(), Empty(), Empty(), Empty(), Empty(), Empty(), Empty(),
    Empty(), Empty(), Empty(), Empty(), Empty(), Empty(), Empty(),
    // clang-format on
    MakeWidget(WidgetType::GroupBox, Colour, 3, 162, 80, 166, TextBuild),
    Image(83, 131, 96, 124, ImageMazeDirectionFirst + 0, TextDirectionTip),
    Image(83, 131, 125, 153, ImageMazeDirectionFirst + 1, TextDirectionTip),
    Image(34, 82, 125, 153, ImageMazeDirectionFirst + 2, TextDirectionTip),
    Image(34, 82, 96, 124, ImageMazeDirectionFirst + 3, TextDirectionTip),
    MakeWidget(WidgetType::GroupBox, Colour, 3, 162, 168, 195),
    MakeWidget(WidgetType::TextButton, Colour, 9, 78, 178, 189, TextEntrance, TextEntranceTip),
    MakeWidget(WidgetType::TextButton, Colour, 87, 156, 178, 189, TextExit, TextExitTip),
    WidgetEnd(),
};
static_assert(std::size(Widgets) == WidgetCount + 1);
// The size check cannot tell where the empty rows stand. These three rows pin the table to the
// enum on both sides of the long empty run.
static_assert(Widgets[FillMode].content == ImageMazeFillMode &&
              Widgets[BuildGroup].type == WidgetType::GroupBox &&
              Widgets[DirectionFirst].content == ImageMazeDirectionFirst);

// A widget's bit in the 32-bit masks. ExitButton, the highest button, is widget 30, so one more
// widget is the last that fits.
constexpr uint32_t Bit(int widget) {
    return 1u << widget;
}
constexpr uint32_t ModeButtons = Bit(BuildMode) | Bit(MoveMode) | Bit(FillMode);
constexpr uint32_t DirectionButtons =
    Bit(DirectionFirst) | Bit(DirectionFirst + 1) | Bit(DirectionFirst + 2) | Bit(DirectionFirst + 3);
constexpr uint32_t EnabledMask =
    Bit(CloseBox) | ModeButtons | DirectionButtons | Bit(EntranceButton) | Bit(ExitButton);

// What a direction button does in each maze mode: the command's operation and flags. Moving and
// filling in are sent without the error window, so they also run while the game is paused.
struct MazeModeAction {
    uint8_t mode;
    uint8_t operation;
    uint16_t flags;
    bool sound;
};
// Rows are found by their mode, not by their place. In a mode without a row the direction buttons
// do nothing.
constexpr MazeModeAction ModeActions[] = {
    {ConstructionModeMazeBuild, MazeOperationBuild, GameCommandFlagApply, true},
    {ConstructionModeMazeMove, MazeOperationMove, GameCommandFlagApply | GameCommandFlagNoErrorWindow, false},
    {ConstructionModeMazeFill, MazeOperationFill, GameCommandFlagApply | GameCommandFlagNoErrorWindow, true},
};

// The selection kind that marks the cursor's quarter, by its offsets within the tile.
uint8_t MarkerKind(int32_t x, int32_t y) {
    // The cursor moves in steps of 16 on tiles of 32, so each offset is either 0 or 16 and a test
    // against 0 tells the halves apart.
    const bool highX = (x & (TileSize - 1)) != 0, highY = (y & (TileSize - 1)) != 0;
    if (highX && highY) return 6;
    if (highY) return 5;
    if (highX) return 7;
    return MapSelectionTypeFull;
}

// Relies on the build, move and fill modes being consecutive, as do OnMouseDown and
// MazeConstructionWidgetsUpdate, which convert between mode and button by subtraction.
bool MazeMode(uint8_t mode) {
    return mode >= ConstructionModeMazeBuild && mode <= ConstructionModeMazeFill;
}

void CursorBlinkStep() {
    RideConstructionState& c = RideConstruction;
    if (!MazeMode(c.mode)) return;
    // From 5 the countdown passes 4, 3, 2, 1 and 0, and the sixth call reaches -1 and flips the
    // mark. A countdown of 0 flips it on the very next call.
    if (--c.blinkCountdown >= 0) return;
    c.blinkCountdown = BlinkFrames;
    c.markerFlags ^= ConstructionMarkerPhase;
    // The selection is redrawn both before and after the change, so the old look is wiped as well
    // as the new one drawn.
    MapSelectionInvalidate();
    if (c.markerFlags & ConstructionMarkerPhase) {
        const int16_t x = int16_t(c.position.x & ~(TileSize - 1)),
                      y = int16_t(c.position.y & ~(TileSize - 1));
        MapSelectionRect = {x, y, x, y};
        MapSelectionType = MarkerKind(c.position.x, c.position.y);
        MapSelectionFlags |= MapSelectionFlagRectangle;
    } else {
        MapSelectionFlags &= ~MapSelectionFlagRectangle;
    }
    MapSelectionInvalidate();
}

// Sends the command for the quarter next to the cursor in the pressed direction. MazeTrackSet
// opens or fills on the side opposite to the direction, which is where the cursor comes from:
// building opens the hedge between the two quarters, and filling in closes the quarter the cursor
// leaves.
void DirectionPress(WidgetIndex widget) {
    RideConstructionState& c = RideConstruction;
    MazeCursorMarkerRemove();
    const MazeModeAction* action = nullptr;
    for (const MazeModeAction& row : ModeActions)
        if (row.mode == c.mode) action = &row;
    if (action == nullptr) return;
    // The buttons stand for directions on the screen; the map turns under them.
    const uint8_t direction = uint8_t((widget - DirectionFirst - CurrentRotation) & 3);
    // Half a table step is one quarter. With CurrentRotation 1, the first button gives (0 - 1) & 3
    // = direction 3.
    const int32_t x = c.position.x + DirectionDeltaTable[direction].x / 2;
    const int32_t y = c.position.y + DirectionDeltaTable[direction].y / 2;
    // On failure the cursor stays where it was. Moving and filling in fail when the target has no
    // tile of this maze at the cursor's height, so only building can lead the cursor out onto new
    // ground.
    if (MazeTrackSetSend(x, y, c.position.z, c.ride, action->operation, direction, action->flags) ==
        GameCommandFailure)
        return;
    c.position.x = int16_t(x);
    c.position.y = int16_t(y);
    if (action->sound) SoundPlay(SoundLandMoved, SoundWhereMapPosition, x, y, c.position.z);
}

void OnMouseDown(WindowRecord&, WidgetIndex widget) {
    if (widget < BuildMode || widget > FillMode) return;
    RideConstruction.mode = uint8_t(ConstructionModeMazeBuild + (widget - BuildMode));
    MazeConstructionWidgetsUpdate();
}

void OnMouseUp(WindowRecord& w, WidgetIndex widget) {
    switch (widget) {
    case CloseBox:
        WindowClose(&w);
        break;
    case EntranceButton:
    case ExitButton:
        // CursorBlinkStep does nothing in the entrance and exit mode, so a mark still lit at this
        // point would not be blinked off.
        MazeCursorMarkerRemove();
        RideEntranceExitToolStart(w, widget, widget == ExitButton);
        break;
    default:
        if (widget >= DirectionFirst && widget <= DirectionLast) DirectionPress(widget);
        break;
    }
}

// Until the first piece stands there is no cursor to steer, so the mode and direction buttons are
// disabled. Every other mode clears the whole disabled mask.
void OnRefresh(WindowRecord& w) {
    w.disabledWidgets =
        RideConstruction.mode == ConstructionModeFirstPiece ? ModeButtons | DirectionButtons : 0;
}

void OnUpdate(WindowRecord& w) {
    RideConstructionState& c = RideConstruction;
    const WidgetIndex tool = WindowToolWidget(w);
    // The first-piece mode lasts only as long as its tool. Once the tool is gone the window
    // closes, and the handler returns at once so that it does not use the window afterwards.
    if (c.mode == ConstructionModeFirstPiece && tool != BuildGroup) {
        WindowClose(&w);
        return;
    }
    // When the entrance or exit tool has ended, the mode from before it comes back, and the mode
    // buttons have to be refreshed to show it.
    if (c.mode == ConstructionModeEntranceExit && tool != EntranceButton && tool != ExitButton) {
        c.mode = c.modeBeforeEntrance;
        MazeConstructionWidgetsUpdate();
    }
    if ((c.mode == ConstructionModeForwards || c.mode == ConstructionModeBackwards ||
         c.mode == ConstructionModeSelected) &&
        tool != WidgetNone)
        ToolCancel();
    CursorBlinkStep();
}

void OnToolUpdate(WindowRecord&, WidgetIndex widget, ScreenPoint at) {
    if (widget == BuildGroup)
        RideConstructionFirstPieceToolUpdate(at.x, at.y);
    else if (widget == EntranceButton || widget == ExitButton)
        RideEntranceExitToolUpdate(at);
}

void OnToolDown(WindowRecord&, WidgetIndex widget, ScreenPoint at) {
    if (widget == BuildGroup)
        RideConstructionFirstPieceToolDown(at.x, at.y);
    else if (widget == EntranceButton || widget == ExitButton)
        RideEntranceExitToolDown(at);
}

// The second argument tells whether the ride is still unbuilt: it has no record, or no overview
// tile. MazeTrackSet sets that tile when it places the first piece, the one sent without a
// direction.
void OnClose(WindowRecord& w) {
    MazeCursorMarkerRemove();
    const uint8_t ride = uint8_t(w.number);
    const RideRecord* record = RideGet(ride);
    RideConstructionWindowClosed(ride, record == nullptr || record->overviewTile == TilePositionNone);
}

void Prepare(WindowRecord&) {
    const RideRecord* ride = RideGet(RideConstruction.ride);
    // Without a ride the type counts as 0, so the argument becomes 257.
    FormatArgsSet16(4, uint16_t(257 + (ride != nullptr ? ride->type : 0)));
}

constexpr WindowEvents Events{.close = OnClose,
                              .mouseUp = OnMouseUp,
                              .refresh = OnRefresh,
                              .mouseDown = OnMouseDown,
                              .update = OnUpdate,
                              .toolUpdate = OnToolUpdate,
                              .toolDown = OnToolDown};
constexpr WindowDefinition Definition{.windowClass = WindowClassRideConstruction,
                                      .width = Width,
                                      .height = Height,
                                      .widgets = Widgets,
                                      .enabledWidgets = EnabledMask,
                                      .events = &Events,
                                      .prepare = Prepare};

} // namespace

// The ride is not passed in here, while OnClose reads it from the window's number, so the number
// has to be set after creation.
WindowRecord* MazeConstructionWindowCreate() {
    return WindowCreateAt(Definition, 0, 32, Width, Height, WindowCreateProtected);
}

void MazeConstructionWidgetsUpdate() {
    WindowRecord* w = WindowFind(WindowClassRideConstruction);
    // Windows of this class can have another definition, whose widgets the mode bits would not
    // fit, so only this one is touched.
    if (w == nullptr || w->definition != &Definition) return;
    const uint8_t mode = RideConstruction.mode;
    w->pressedWidgets &= ~ModeButtons;
    // Filling in is the build mode plus 2, which presses widget 6 + 2 = 8. Outside the three maze
    // modes no mode button stays pressed.
    if (MazeMode(mode)) w->pressedWidgets |= Bit(BuildMode + (mode - ConstructionModeMazeBuild));
    WindowInvalidate(w);
}

// Takes the cursor's mark off the map. The redraw is asked for while the selection is still
// flagged, before the flag goes. Clearing the phase and the countdown together makes the next
// blink step in a maze mode show the mark at once, at the cursor's new position after a move.
void MazeCursorMarkerRemove() {
    RideConstructionState& c = RideConstruction;
    MapSelectionInvalidate();
    MapSelectionFlags &= ~MapSelectionFlagRectangle;
    c.markerFlags &= ~ConstructionMarkerPhase;
    c.blinkCountdown = 0;
}
