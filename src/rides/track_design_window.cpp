// The design choice window: "Build Custom Design" or one of the designs for the chosen ride type,
// the chosen design's statistics, and the tool that places it.
#include <cstring>
#include <iterator>
#include <string>

#include "core/land.h"
#include "gfx/interface_images.h"
#include "gfx/text_draw.h"
#include "gfx/text_format.h"
#include "paint/screen_pick.h"
#include "rides/ride_construction.h"
#include "rides/ride_construction_window.h"
#include "rides/ride_entrance_exit_tool.h"
#include "rides/ride_type.h"
#include "rides/ride_window.h"
#include "park/startup_paths.h"
#include "rides/track_design.h"
#include "ui/gridlines.h"
#include "ui/input.h"
#include "ui/map_selection.h"
#include "ui/sound.h"
#include "ui/widget_draw.h"
#include "ui/window_manager.h"

namespace {

constexpr uint8_t Colour = 1;
constexpr int16_t Width = 200;
constexpr int16_t Height = 380;
constexpr int16_t Top = 32;
constexpr int32_t RowHeight = 16;
constexpr int32_t LineHeight = 10;
// The list widget ends at 18 + 10 * 16 + 3 = 181, so the statistics start just below it. Changing
// the number of visible rows means moving this too.
constexpr int32_t StatisticsTop = 186;
// "Build Custom Design" waits this many frames before the ride is made.
constexpr uint8_t CloseDelay = 8;
constexpr uint8_t TextColour = 0;

constexpr uint16_t TextTitle = 2319;
constexpr uint16_t TextBuildCustom = 2320;
constexpr uint16_t TextDesignName = 2334;
constexpr uint16_t TextRotate = 1439;
constexpr uint16_t TextShowPicture = 2335;
constexpr uint16_t TextExcitement = 2321, TextIntensity = 2322, TextNausea = 2323;
constexpr uint16_t TextMaximumSpeed = 2324, TextRideLength = 2325, TextAverageSpeed = 2326;
constexpr uint16_t TextPositiveG = 2327, TextNegativeG = 2328, TextLateralG = 2329;
constexpr uint16_t TextDropHeight = 2330, TextDrops = 2331, TextInversions = 2332, TextCost = 2333;
constexpr uint16_t TextLength = 1398;

// The order must match the Widgets array, since these values are used as indexes and as bit
// positions in the enabled and disabled masks.
enum Widget : uint8_t { Frame, Caption, CloseBox, List, Rotate, ShowPicture, WidgetCount };
constexpr WidgetRecord Widgets[] = {
    FrameWidget(Colour, Width, Height),
    CaptionWidget(Colour, Width, TextTitle),
    CloseBoxWidget(Colour, Width),
    MakeWidget(WidgetType::ScrollView, Colour, 4, Width - 5, 18, 18 + 10 * RowHeight + 3, 2),
    MakeWidget(WidgetType::ImageButton, Colour, 4, 27, Height - 28, Height - 5, ImageRotate90, TextRotate),
    MakeWidget(WidgetType::ImageButton, Colour, 32, 55, Height - 28, Height - 5, ImageTrackDesignPicture,
               TextShowPicture),
    WidgetEnd(),
};
// Six widgets and the closing WidgetEnd make seven entries.
static_assert(std::size(Widgets) == WidgetCount + 1);

// Kept in the window's own storage, so it is gone once the window closes. The tool fields remember
// the last tile and direction tested, which spares repeating the test while the pointer rests.
struct State {
    int16_t selected; // row: 0 "Build Custom Design", then the designs; -1 none
    // The row under the pointer, numbered like selected, with -1 for none.
    int16_t hovered;
    uint8_t rideType;
    // Updates left until the custom ride is made; 0 means that no countdown is running.
    uint8_t closeCountdown;
    uint8_t toolDirection;
    int32_t cost; // RideConstructionCostNone until a test pass gives one
    // The tile of the last test pass, or -1 to make the next pointer update test again.
    int32_t toolX;
    int32_t toolY;
};

// The list ends at the first empty name, or at its capacity when it is full. Row numbers in the
// window are one higher than list indexes, because row 0 is the custom entry.
int DesignCount() {
    int count = 0;
    while (count < TrackDesignListMost && TrackDesignList[count][0] != 0)
        count++;
    return count;
}

// The invalidation comes first, while the flag still says that the tiles are shown.
void SelectionClear() {
    MapSelectionInvalidate();
    MapSelectionFlags &= ~MapSelectionFlagTiles;
}

// Drops the remembered test. No tile on the map has the coordinate -1, so the next OnToolUpdate
// cannot take its tile for an unchanged one and tests anew; until then no cost is shown.
void ToolForget(State& state) {
    state.toolX = state.toolY = -1;
    state.cost = RideConstructionCostNone;
}

// Gives back what the window holds: the marked tiles and the gridlines that TrackDesignWindowOpen
// acquired.
void OnClose(WindowRecord&) {
    SelectionClear();
    GridlinesShowRelease();
}

void OnMouseUp(WindowRecord& w, WidgetIndex widget) {
    State& state = WindowStateOf<State>(w);
    switch (widget) {
    case CloseBox:
        WindowClose(&w);
        return;
    case Rotate:
        // Turns a quarter further and wraps, so 3 is followed by 0.
        RideConstruction.position.direction = uint8_t((RideConstruction.position.direction + 1) & 3);
        // The marked tiles, the standing height and the result of the test all depend on the
        // direction, so the old result is dropped.
        ToolForget(state);
        WindowInvalidate(&w);
        return;
    case ShowPicture:
        TrackDesignPlaceWindowOpen();
        return;
    default:
        return;
    }
}

void OnUpdate(WindowRecord& w) {
    State& state = WindowStateOf<State>(w);
    // An idle countdown stays at 0. A running one is lowered once for each update, and the code
    // below runs on the update that brings it from 1 to 0.
    if (state.closeCountdown == 0 || --state.closeCountdown != 0) return;
    // Copied first, because the state belongs to the window that is closed on the next line.
    const uint8_t rideType = state.rideType;
    WindowClose(&w);
    RideCreateAndOpenWindow(rideType);
}

ScrollSize OnScrollGetSize(WindowRecord&, int) {
    // One row more than there are designs, for the custom entry: three designs give four rows, a
    // height of 64.
    return {0, (1 + DesignCount()) * RowHeight};
}

// Reads the design of a row into the shared buffers and arms the placing tool. The row must be 1
// or more, as row 0 has no file. If reading fails, nothing stays selected and the tool is put
// away, so a half-read design cannot be placed.
void DesignChoose(WindowRecord& w, State& state, int row) {
    const std::string path = TracksFolder() + TrackDesignList[row - 1];
    // Done before reading, so a cost found for the previous design is never shown with the new
    // one.
    ToolForget(state);
    // The path must be in place before the read, and the short circuit skips the read when the
    // path is refused. The picture window later takes its caption from the same FileNameBuffer.
    if (!FileNameBufferSet(path.c_str()) || TrackDesignFileRead() != FileResult::Done) {
        state.selected = -1;
        // The tool is cancelled only when it belongs to this list, so another window's tool is
        // left alone.
        if (WindowToolWidget(w) == List) ToolCancel();
        return;
    }
    state.selected = int16_t(row);
    TrackDesignPreviewRead(path);
    // When the tool is already active it simply goes on with the newly read design.
    if (WindowToolWidget(w) != List) ToolSet(w, List, CursorPlace);
}

void OnScrollMouseDown(WindowRecord& w, int, ScreenPoint content) {
    State& state = WindowStateOf<State>(w);
    const int row = content.y / RowHeight;
    // The sign has to be tested apart from the row: division rounds towards zero, so a y of -5
    // would also give row 0. A row equal to the design count is valid, because the first design is
    // row 1.
    if (content.y < 0 || row > DesignCount()) return;
    if (row == 0) {
        state.selected = 0;
        // The ride is not made here; OnUpdate counts down and makes it, which leaves the pressed
        // row visible for a moment.
        state.closeCountdown = CloseDelay;
        if (WindowToolWidget(w) == List) ToolCancel();
    } else {
        DesignChoose(w, state, row);
    }
    WindowInvalidate(&w);
}

void OnScrollMouseOver(WindowRecord& w, int, ScreenPoint content) {
    State& state = WindowStateOf<State>(w);
    // Positions above the first or below the last row become -1, so no row stays lit there.
    const int16_t row = content.y < 0 || content.y / RowHeight > DesignCount() ? -1 : int16_t(content.y / RowHeight);
    // The list is redrawn only when the pointer reaches another row, not on each movement.
    if (row == state.hovered) return;
    state.hovered = row;
    WidgetInvalidate(w, List);
}

// The tile under the pointer and the height the design stands at there; false when none.
bool PlaceAt(ScreenPoint at, int32_t& x, int32_t& y, int32_t& z) {
    const TilePart tile = ScreenToMapSurfaceOrWater(at.x, at.y);
    // PickNone is tested before the position is used as a tile.
    if (tile.x == PickNone || !WorldInMap(tile.x, tile.y)) return false;
    x = tile.x;
    y = tile.y;
    // The height depends on the loaded design and its direction as well as on the tile, because
    // the design is lifted until its blocks clear the land.
    z = TrackDesignPlaceHeight(x, y, RideConstruction.position.direction);
    return true;
}

// Follows the pointer: marks the tiles the design would cover and runs a test pass for its cost.
void OnToolUpdate(WindowRecord& w, WidgetIndex, ScreenPoint at) {
    State& state = WindowStateOf<State>(w);
    int32_t x, y, z;
    if (!PlaceAt(at, x, y, z)) {
        SelectionClear();
        return;
    }
    const uint8_t direction = RideConstruction.position.direction & 3;
    // A test pass creates a ride and takes it back again, so it is run only when the tile or the
    // direction has changed.
    if (x == state.toolX && y == state.toolY && direction == state.toolDirection) return;
    state.toolX = x;
    state.toolY = y;
    state.toolDirection = direction;
    TrackDesignPlacePieces(TrackDesignPlaceSelect, RideNone, {x, y, z, direction});
    uint8_t ride = RideNone;
    // The cash check is skipped so that the price can be shown even when the park cannot pay it.
    const int32_t cost = TrackDesignPlaceSend(x, y, z, direction, ride, GameCommandFlagSkipCashCheck);
    // A refused test is stored as no cost, and Draw then leaves the cost line out.
    state.cost = cost == GameCommandFailure ? RideConstructionCostNone : cost;
    WindowInvalidate(&w);
}

// Builds the design at the pointer. The tile and height are worked out afresh rather than taken
// from the last test. A failure leaves this window and its tool as they are, so another place can
// be tried.
void OnToolDown(WindowRecord& w, WidgetIndex, ScreenPoint at) {
    int32_t x, y, z;
    if (!PlaceAt(at, x, y, z)) return;
    const uint8_t direction = RideConstruction.position.direction & 3;
    uint8_t ride = RideNone;
    if (TrackDesignPlaceSend(x, y, z, direction, ride) == GameCommandFailure) return;
    SoundPlay(SoundLandMoved, SoundWhereMapPosition, x, y, z);
    // A maze design brings both of its doors with it, as MazePlace puts them up with the maze, so
    // the entrance tool is not needed afterwards.
    const bool maze = TrackDesignBuffer.rideType == RideTypeHedgeMaze;
    // From here on neither w nor its state may be used.
    WindowClose(&w);
    RideWindowOpen(ride);
    if (maze) return;
    // The track stands whole: what is left to build is its entrance and exit.
    if (WindowRecord* rideWindow = WindowFind(WindowClassRide, ride))
        WindowSendMouseUp(*rideWindow, RideWindowConstructionButton);
    // Looked up only after the button press above, which is what brings the construction window
    // up. Either window may be absent, and the step is then skipped.
    if (WindowRecord* construction = WindowFind(WindowClassRideConstruction))
        WindowSendMouseUp(*construction, RideEntranceButton);
}

// Clears the marking when the tool ends and forgets the last test, so a tool started again tests
// even on the same tile.
void OnToolAbort(WindowRecord& w, WidgetIndex) {
    ToolForget(WindowStateOf<State>(w));
    SelectionClear();
}

void Prepare(WindowRecord& w) {
    const State& state = WindowStateOf<State>(w);
    uint32_t disabled = 0;
    // Rows -1 and 0 both mean that no design is loaded, so there is nothing to turn or to picture.
    if (state.selected <= 0) disabled |= (1u << Rotate) | (1u << ShowPicture);
    // A design may also be loaded without a picture, and then it can be turned but not shown.
    if (!TrackDesignPreview.present) disabled |= 1u << ShowPicture;
    w.disabledWidgets = disabled;
}

void Draw(WindowRecord& w, const DrawTarget& target) {
    WindowDraw(w, target);
    const State& state = WindowStateOf<State>(w);
    // A row above 0 is set only after its file was read, so past this point TrackDesignBuffer
    // holds the selected design.
    if (state.selected <= 0) return;
    TrackDesignStatistic lines[TrackDesignStatisticsMost];
    // The cost from the last test is passed in because it depends on the place and is not part of
    // the design.
    const int count = TrackDesignStatisticsOf(TrackDesignBuffer, state.cost, lines);
    for (int line = 0; line < count; line++)
        DrawTextIdClipped(lines[line].text, lines[line].arguments, TextColour, w.x + 5,
                          w.y + StatisticsTop + line * LineHeight, Width - 10, target);
}

void ScrollDraw(WindowRecord& w, int, const DrawTarget& target) {
    const State& state = WindowStateOf<State>(w);
    const int rows = 1 + DesignCount();
    for (int row = 0; row < rows; row++) {
        const int32_t top = row * RowHeight;
        // Selected and hovered rows both get a box; when a row is both, the inset look of the
        // selected one wins.
        if (row == state.selected || row == state.hovered)
            BevelBoxDraw(0, Width - 22, top, top + RowHeight - 1, Colour, row == state.selected ? BevelInset : 0,
                         target);
        // Row 0 uses a text without arguments, so its buffer stays zero.
        uint8_t arguments[FormatArgsSize] = {};
        uint16_t text = TextBuildCustom;
        // The registered name is read when the row is drawn.
        char name[TrackDesignNameSize];
        if (row > 0) {
            // The file name up to its first dot.
            std::memcpy(name, TrackDesignList[row - 1], sizeof name);
            // The copy takes a fixed number of bytes, so the last one is forced to 0 before the
            // search for the dot relies on a terminator.
            name[TrackDesignNameSize - 1] = 0;
            if (char* dot = std::strchr(name, '.')) *dot = 0;
            const uint32_t handle = FormatStringRegister(name);
            // The name's handle takes the first four argument bytes, where the text expects it.
            std::memcpy(arguments, &handle, sizeof handle);
            text = TextDesignName;
        }
        DrawTextIdClipped(text, arguments, TextColour, 2, top + 2, Width - 26, target);
    }
}

constexpr WindowEvents Events{.close = OnClose,
                              .mouseUp = OnMouseUp,
                              .update = OnUpdate,
                              .toolUpdate = OnToolUpdate,
                              .toolDown = OnToolDown,
                              .toolAbort = OnToolAbort,
                              .scrollGetSize = OnScrollGetSize,
                              .scrollMouseDown = OnScrollMouseDown,
                              .scrollMouseOver = OnScrollMouseOver};
constexpr WindowDefinition Definition{.windowClass = WindowClassTrackDesignChoice,
                                      .width = Width,
                                      .height = Height,
                                      .widgets = Widgets,
                                      .enabledWidgets = (1u << CloseBox) | (1u << List) | (1u << Rotate) |
                                                        (1u << ShowPicture),
                                      .events = &Events,
                                      .prepare = Prepare,
                                      .draw = Draw,
                                      .scrollDraw = ScrollDraw};

// Little-endian argument words, in the order a text reads them.
struct Arguments {
    // Room for two longs or four words. Nothing checks the limit, so a chain of calls must not go
    // beyond 8 bytes.
    uint8_t bytes[8] = {};
    int used = 0;
    // Returning the object lets calls be chained. A value of 0x0A0B is stored as 0B, then 0A.
    Arguments& Word(uint16_t value) {
        bytes[used++] = uint8_t(value);
        bytes[used++] = uint8_t(value >> 8);
        return *this;
    }
    // The value is shifted as unsigned, so a negative one keeps its bit pattern, lowest byte
    // first.
    Arguments& Long(int32_t value) {
        for (int i = 0; i < 4; i++)
            bytes[used++] = uint8_t(uint32_t(value) >> (8 * i));
        return *this;
    }
};

} // namespace

// Fills the statistic lines in the order they are drawn and returns how many there are. Lines that
// do not apply are left out without a gap. With every condition met there are 13, so
// TrackDesignStatisticsMost must be at least that.
int TrackDesignStatisticsOf(const TrackDesign& design, int32_t cost,
                            TrackDesignStatistic (&lines)[TrackDesignStatisticsMost]) {
    int count = 0;
    auto add = [&](uint16_t text, const Arguments& arguments) {
        lines[count].text = text;
        // Copies as many bytes as a line holds, which must not be more than the 8 in Arguments.
        std::memcpy(lines[count].arguments, arguments.bytes, sizeof lines[count].arguments);
        count++;
    };
    // Ratings are scaled by ten for their text, so a stored 67 is passed as 670.
    add(TextExcitement, Arguments().Long(design.excitement * 10));
    add(TextIntensity, Arguments().Long(design.intensity * 10));
    add(TextNausea, Arguments().Long(design.nausea * 10));
    // An unknown ride type must not index RideTypeInfo; it gets no flags and so neither G nor drop
    // lines.
    const uint32_t flags = RideTypeValid(design.rideType) ? RideTypeInfo[design.rideType].flags : 0;
    if (design.rideType != RideTypeHedgeMaze) {
        // Multiplying before dividing keeps the fraction until the end: 5 * 9 / 4 gives 11, where
        // 5 / 4 * 9 would give only 9.
        add(TextMaximumSpeed, Arguments().Word(uint16_t(design.highestSpeed * 9 / 4)));
        add(TextAverageSpeed, Arguments().Word(uint16_t(design.averageSpeed * 9 / 4)));
        // The first word is the id of another text and the second the length that goes with it, so
        // their order matters.
        add(TextRideLength, Arguments().Word(TextLength).Word(design.rideLength));
    }
    if (flags & RideTypeFlagShowsSpeedAndG) {
        add(TextPositiveG, Arguments().Long(design.highestVerticalG * 32));
        add(TextNegativeG, Arguments().Long(design.lowestVerticalG * 32));
        add(TextLateralG, Arguments().Long(design.highestLateralG * 32));
    }
    if (flags & RideTypeFlagShowsDrops) {
        // Only the low six bits are the count: 0x45 gives 5.
        add(TextDrops, Arguments().Word(design.drops & 0x3f));
        add(TextDropHeight, Arguments().Word(uint16_t(design.highestDropHeight / 3)));
    }
    // The low five bits are the count, and a design without inversions gets no line for them.
    if ((design.inversions & 0x1f) != 0) add(TextInversions, Arguments().Word(design.inversions & 0x1f));
    if (cost != RideConstructionCostNone) add(TextCost, Arguments().Long(cost));
    return count;
}

// Opens the window for one ride type with nothing selected. It reads TrackDesignList as it stands,
// so the list has to be filled for that type by then.
void TrackDesignWindowOpen(uint8_t rideType) {
    // Closing the earlier window first runs its OnClose, so its hold on the gridlines is released
    // before a new one is taken.
    WindowCloseByClass(WindowClassTrackDesignChoice);
    WindowRecord* w = WindowCreateAt(Definition, 0, Top, Width, Height, 0);
    // When no window could be made, the gridlines are not acquired, as no OnClose would release
    // them.
    if (w == nullptr) return;
    State& state = WindowStateOf<State>(*w);
    state = {};
    state.selected = state.hovered = -1;
    state.rideType = rideType;
    ToolForget(state);
    // A picture left from an earlier design would otherwise be offered before any design of this
    // list is chosen.
    TrackDesignPreview.present = false;
    WindowScrollsInit(*w);
    WindowsPushAside(*w);
    GridlinesShowAcquire();
}
