// The park window: the entrance with its view and buttons, the rating and guest graphs, the entrance
// fee, statistics, the objective and the awards, one page per tab.
#include "park/park_window.h"

#include <algorithm>

#include "core/entity.h"
#include "core/date.h"
#include "core/game_state_image.h"
#include "core/land_rights.h"
#include "core/land_tool.h"
#include "core/map.h"
#include "gfx/interface_images.h"
#include "gfx/sprite.h"
#include "gfx/text_draw.h"
#include "paint/land_height.h"
#include "paint/screen_pick.h"
#include "paint/viewport_render.h"
#include "park/park_window_graph.h"
#include "park/park.h"
#include "park/research.h"
#include "park/park_window_tabs.h"
#include "park/scenario_index.h"
#include "people/person.h"
#include "rides/ride.h"
#include "ui/gridlines.h"
#include "ui/input.h"
#include "ui/map_selection.h"
#include "ui/prompt_window.h"
#include "ui/viewport_manager.h"
#include "ui/widget_draw.h"
#include "ui/window_manager.h"

namespace {

constexpr int16_t Width = 230;
constexpr int16_t Height = 174;
constexpr uint8_t Colour = 1;
constexpr uint8_t PanelColour = 24;

constexpr uint16_t TextCaptionArgument = 863;
constexpr uint16_t TextCantRenamePark = 1693;
constexpr uint16_t TextParkNameTitle = 1694;
constexpr uint16_t TextParkNamePrompt = 1695;
constexpr uint16_t TextParkRating = 2035;
constexpr uint16_t TextGuestsInPark = 2038;
constexpr uint16_t TextRideCount = 2339;
constexpr uint16_t TextStaffCount = 2340;
constexpr uint16_t TextParkSizeMetric = 2341;
constexpr uint16_t TextParkSizeImperial = 2342;
constexpr uint16_t TextYourObjective = 2413;
// The text for an objective is this id plus its type, so the texts must stay in the order of the
// types.
constexpr uint16_t TextObjectiveFirst = 2414; // + objective type
constexpr uint16_t TextObjectiveAchieved = 2794;
constexpr uint16_t TextObjectiveFailed = 2795;
constexpr uint16_t TextChartButton = 2796;
constexpr uint16_t TextChartTitle = 2797;
constexpr uint16_t TextChartPrompt = 2798;
constexpr uint16_t TextTotalAdmissions = 2836;
constexpr uint16_t TextAdmissionsIncome = 2837;
constexpr uint16_t TextNoRecentAwards = 2865;
constexpr uint16_t TextAmount = 2463;
constexpr uint16_t TextCount = 2467;
constexpr uint16_t TextEntranceFee = 2466;
constexpr uint16_t TextTabTooltipFirst = 2468; // + page
constexpr uint16_t TextOpenPark = 2475, TextClosePark = 2476, TextBuyLand = 2477, TextBuyRights = 2478,
                   TextRenamePark = 2479, TextLocate = 1111;
// The award names follow one another by type. AwardTypeCount bounds the type before it is added.
constexpr uint16_t TextAwardNameFirst = 2480; // + award type
constexpr uint16_t TextIncrease = 1286, TextDecrease = 1287;
constexpr uint16_t TextEmpty = 0;

constexpr int AwardTypeCount = 7;
// Money is in tenths, so one click moves the fee by one whole currency unit.
constexpr uint16_t FeeStep = 10;
// A park of 100 tiles reads as 1000 in metric or 11000 in imperial units.
constexpr int32_t MetresPerTile = 10, SquareFeetPerTile = 110;
constexpr int32_t ObjectiveTextWidth = 221;

// Indexed by page number, so the order must follow ParkWindowPage. The guests page borrows its
// picture from the ride tabs, which breaks the run of park tab images.
constexpr uint32_t TabImages[ParkWindowPageCount] = {
    ImageParkTabFirst + 0, ImageParkTabFirst + 1, ImageRideTabFirst + 7 /* the ride's customers */, ImageParkTabFirst + 3,
    ImageParkTabFirst + 4, ImageParkTabFirst + 5, ImageParkTabFirst + 6};
constexpr uint16_t TabTooltips[ParkWindowPageCount] = {
    TextTabTooltipFirst + 0, TextTabTooltipFirst + 1, TextTabTooltipFirst + 2, TextTabTooltipFirst + 3,
    TextTabTooltipFirst + 4, TextTabTooltipFirst + 5, TextTabTooltipFirst + 6};
constexpr TabbedWindowShape Shape{Width,         Height,   Colour,      PanelColour,
                                  TextCaptionArgument, ParkWindowPageCount, TabImages, TabTooltips};
constexpr uint32_t CommonEnabled = TabbedCommonEnabled(ParkWindowPageCount);

// Joins a page's own widgets to the frame and tabs that the pages share. Callers spell out N
// because it can't be deduced from a braced list.
template <size_t N> constexpr auto PageWidgets(const std::array<WidgetRecord, N>& own) {
    return TabbedWindowWidgets<ParkWindowPageCount>(Shape, own);
}

// The window's words in its record.
struct State {
    uint8_t page;
    // Wraps from 255 to 0.
    uint8_t tabFrame;
    // The tile the buy tool bought last during one press, so a drag buys each tile once.
    int32_t lastToolX;
    int32_t lastToolY;
    // Where the entrance view looks when the park has no entrance.
    int32_t viewX, viewY, viewZ;
};
// The state lives inside the window record and not in an object of its own, so OpenOnPage has to
// clear it when it creates the window.
State& StateOf(WindowRecord& w) {
    return WindowStateOf<State>(w);
}

// Declared early because the table behind it points at the page handlers, which are defined
// further down.
const WindowDefinition* PageDefinition(int page);

// Declared early because CommonMouseUp hands it to the tab code, while its body needs functions of
// the entrance and objective pages.
void PageSet(WindowRecord& w, uint8_t page);

// --- What every page shares ----------------------------------------------------------------------------

bool CommonMouseUp(WindowRecord& w, WidgetIndex widget) {
    // True means the click was dealt with here, and a page with buttons of its own then stops.
    // PageSet is passed along so that a click on a tab can change the page.
    return TabbedWindowCommonMouseUp(w, widget, ParkWindowPageCount, StateOf(w).page, PageSet);
}

// Sets up the caption and the pressed state for a page. A page that adds pressed buttons must call
// this first, because it clears the whole mask.
void CommonPrepare(WindowRecord& w) {
    const ParkRecord& park = GameState.parkRecord;
    TextWords caption;
    caption.Word(park.nameTextId).Long(int32_t(park.nameArgument));
    // The caption text takes the park's name from the shared format arguments, so they are filled
    // again each time the window is prepared.
    std::memcpy(FormatArgs, caption.bytes, 8);
    w.pressedWidgets = 0;
    TabbedWindowTabsPress(w, ParkWindowPageCount, StateOf(w).page);
}

void CommonPeriodicUpdate(WindowRecord& w) {
    State& s = StateOf(w);
    s.tabFrame = uint8_t(s.tabFrame + 1);
    // Redraws the current page's tab and leaves the rest of the window alone.
    WidgetInvalidate(w, WidgetIndex(TabbedTabFirst + s.page));
}

// Checks the tool's owner as well as the active flag, so closing this window doesn't put away a
// tool that belongs to another kind of window.
void CommonClose(WindowRecord& w) {
    // The buy tools release what they show before the window goes.
    if ((InputFlags & InputFlagToolActive) && ToolState.windowClass == w.windowClass) ToolCancel();
}

// --- Page 0: entrance ----------------------------------------------------------------------------------

namespace entrance {

// Positions in the widget table. They continue after the shared widgets, and their order must
// match the entries in Widgets, because handlers and bit masks use these numbers.
enum Widget : uint8_t { View = ParkWidgetPageFirst, Status, Open, Close, BuyLand, BuyRights, Locate, Rename, Count };
static_assert(View == 11 && Rename == 18);

constexpr int16_t ButtonLeft = 205, ButtonRight = 228, ViewRight = 202;
constexpr WidgetRecord Button(int16_t top, int16_t bottom, uint32_t image, uint16_t tooltip) {
    return MakeWidget(WidgetType::ImageButton, PanelColour, ButtonLeft, ButtonRight, top, bottom, image, tooltip);
}
// The order here gives each widget its number. The assert below catches a missing or extra entry,
// but not two that have changed places.
constexpr auto Widgets = PageWidgets<Count - ParkWidgetPageFirst>({
    MakeWidget(WidgetType::Viewport, PanelColour, 3, ViewRight, 46, 159, WidgetContentBorder),
    MakeWidget(WidgetType::LabelBox, PanelColour, 3, ViewRight, 161, 171),
    Button(46, 59, ImageParkOpen, TextOpenPark),
    Button(60, 73, ImageParkClose, TextClosePark),
    Button(74, 97, ImageBuyLand, TextBuyLand),
    Button(98, 121, ImageBuyConstructionRights, TextBuyRights),
    Button(122, 145, ImageLocate, TextLocate),
    Button(146, 169, ImageParkRename, TextRenamePark),
});
static_assert(Widgets.size() == Count + 1);
// View and Status are left out because they show something and take no clicks.
constexpr uint32_t Enabled = CommonEnabled | (1u << Open) | (1u << Close) | (1u << BuyLand) | (1u << BuyRights) |
                             (1u << Locate) | (1u << Rename);

bool EntranceExists() {
    return GameState.parkRecord.entranceX != EntranceNone;
}

// The map point the view shows: the entrance, or the point kept for it.
void ViewTarget(WindowRecord& w, int32_t& x, int32_t& y, int32_t& z) {
    const ParkRecord& park = GameState.parkRecord;
    State& s = StateOf(w);
    // The entrance's place is copied into the state each time. If the entrance is later removed,
    // the view goes on looking at the spot where it last stood.
    if (EntranceExists()) {
        // The record holds the tile's corner; half a tile is added to aim at its middle.
        s.viewX = park.entranceX + TileSize / 2;
        s.viewY = park.entranceY + TileSize / 2;
        s.viewZ = park.entranceZ;
    }
    x = s.viewX, y = s.viewY, z = s.viewZ;
}

// Rebuilds the entrance view from the widget's rectangle, so w.widgets must already be this page's
// table. PageSet calls it after switching.
void ViewMake(WindowRecord& w) {
    if (w.viewport != nullptr) {
        // The width is zeroed through the pointer before the pointer is dropped, so the old
        // viewport is left with no width.
        w.viewport->width = 0;
        w.viewport = nullptr;
    }
    const WidgetRecord& view = w.widgets[View];
    int32_t x, y, z;
    ViewTarget(w, x, y, z);
    // Leaves a one-pixel border. The widget spans 3 to 202, which is 200 pixels, and the viewport
    // gets 202 - 3 - 1 = 198 of them, starting at 4.
    ViewportCreate(w, w.x + view.left + 1, w.y + view.top + 1, view.right - view.left - 1, view.bottom - view.top - 1,
                   1, x, y, z);
}

// Treats anything but BuyLand as the rights button, so pass it one of the two buy buttons.
constexpr uint8_t ToolOperation(WidgetIndex widget) {
    return widget == BuyLand ? LandRightsBuyLand : LandRightsBuyConstructionRights;
}

// Starts a buy tool and turns on the gridlines and the overlay that goes with it. OnToolAbort
// releases the same pair, so a change to one function needs the same change in the other.
void ToolStart(WindowRecord& w, WidgetIndex widget) {
    // Returning here matters: acquiring the displays again while the tool is being put away would
    // leave an acquire without its release.
    if (ToolSet(w, widget, CursorPlace)) return; // pressed again: the tool is put away
    GridlinesShowAcquire();
    if (widget == BuyLand)
        LandOwnershipShowAcquire();
    else
        ConstructionRightsShowAcquire();
    // PickNone stands for "no tile bought in this press".
    StateOf(w).lastToolX = PickNone;
}

// The corner of the map tile under the pointer; false off the map.
bool TileUnder(ScreenPoint at, int32_t& x, int32_t& y) {
    const MapPoint point = ScreenToMapTerrain(at.x, at.y);
    // Points outside the map are turned down before rounding, so callers get a tile corner or
    // nothing.
    if (point.x == PickNone || point.x < 0 || point.y < 0 || point.x > MapWorldLimit || point.y > MapWorldLimit)
        return false;
    // Clears the low bits to reach the corner, which needs TileSize to be a power of two. With
    // tiles of 32 units, 75 would become 64.
    x = point.x & ~(TileSize - 1);
    y = point.y & ~(TileSize - 1);
    return true;
}

void OnToolUpdate(WindowRecord&, WidgetIndex, ScreenPoint at) {
    // Invalidated before the flag is cleared, while the old selection is still known; otherwise
    // its highlight could stay on the screen.
    MapSelectionInvalidate();
    MapSelectionFlags &= ~MapSelectionFlagRectangle;
    int32_t x, y;
    if (!TileUnder(at, x, y)) return;
    // The same corner given twice marks a single tile.
    ToolSelectionShow({x, y, x, y}, MapSelectionTypeFull);
}

// Sends one purchase for the tile under the pointer. OnToolDown and OnToolDrag both come here, so
// holding the button while moving buys along the way.
void Buy(WindowRecord& w, WidgetIndex widget, ScreenPoint at) {
    int32_t x, y;
    if (!TileUnder(at, x, y)) return;
    State& s = StateOf(w);
    // Drag events repeat while the pointer stays on one tile; this keeps them from sending the
    // same purchase again.
    if (x == s.lastToolX && y == s.lastToolY) return;
    // Noted before sending, so a refused purchase isn't tried again until the pointer changes tile
    // or the button is pressed anew.
    s.lastToolX = x, s.lastToolY = y;
    const uint8_t operation = ToolOperation(widget);
    LandRightsBuySend(x, y, operation, operation == LandRightsBuyLand ? TextCantBuyLand : TextCantBuyConstructionRights);
}

// Forgets the last tile first, so a new press on the same tile counts as a new attempt.
void OnToolDown(WindowRecord& w, WidgetIndex widget, ScreenPoint at) {
    StateOf(w).lastToolX = PickNone;
    Buy(w, widget, at);
}

// Moves the highlight before buying, so the marked tile is the one being asked for.
void OnToolDrag(WindowRecord& w, WidgetIndex widget, ScreenPoint at) {
    OnToolUpdate(w, widget, at);
    Buy(w, widget, at);
}

void OnToolUp(WindowRecord& w, WidgetIndex, ScreenPoint) {
    StateOf(w).lastToolX = PickNone;
}

// The widget tells which overlay ToolStart acquired. Releasing the other one would leave the two
// displays out of balance.
void OnToolAbort(WindowRecord&, WidgetIndex widget) {
    GridlinesShowRelease();
    if (widget == BuyLand)
        LandOwnershipShowRelease();
    else
        ConstructionRightsShowRelease();
}

void NameAsk(WindowRecord& w) {
    const ParkRecord& park = GameState.parkRecord;
    // Clears old arguments first, then puts the name's argument at byte 16; the other bytes stay
    // zero.
    std::memset(FormatArgs, 0, 24);
    std::memcpy(FormatArgs + 16, &park.nameArgument, sizeof park.nameArgument);
    // Rename is passed as the widget, and OnTextInput checks for it when the answer comes back.
    TextPromptOpen(TextParkNameTitle, TextParkNamePrompt, park.nameTextId, Rename, w);
}

void OnMouseUp(WindowRecord& w, WidgetIndex widget) {
    if (CommonMouseUp(w, widget)) return;
    switch (widget) {
    case Open:
    case Close:
        // Sends the wanted state and not a toggle: Open on a park that is already open asks for
        // open again.
        ParkOpenSetSend(widget == Open, TextCannotChangeThis);
        break;
    case BuyLand:
    case BuyRights:
        ToolStart(w, widget);
        break;
    case Locate: {
        int32_t x, y, z;
        // Uses the same target as the small view, so the button also works in a park without an
        // entrance.
        ViewTarget(w, x, y, z);
        if (WindowRecord* main = MainWindowGet()) WindowScrollToLocation(*main, x, y, z);
        break;
    }
    case Rename:
        NameAsk(w);
        break;
    default:
        break;
    }
}

void OnTextInput(WindowRecord&, WidgetIndex widget, const char* text) {
    // A null text is ignored and the park keeps its name.
    if (widget != Rename || text == nullptr) return;
    ParkRenameSend(text, TextCantRenamePark);
}

void Prepare(WindowRecord& w) {
    CommonPrepare(w);
    // Marks one of the two buttons to show the park's state. It has to follow CommonPrepare, which
    // clears the mask.
    w.pressedWidgets |= 1u << ((GameState.parkRecord.flags & ParkFlagOpen) ? Open : Close);
    const WidgetIndex tool = WindowToolWidget(w);
    // The tool is compared with both buy buttons before it is used as a shift count, so a value
    // that stands for no tool never gets there.
    if (tool == BuyLand || tool == BuyRights) w.pressedWidgets |= 1u << tool;
}

void Draw(WindowRecord& w, const DrawTarget& target) {
    WindowDraw(w, target);
    // Drawn after the window, whose background would otherwise cover the view.
    if (w.viewport != nullptr) ViewportRender(*w.viewport, target);
    const WidgetRecord& line = w.widgets[Status];
    const uint16_t text = (GameState.parkRecord.flags & ParkFlagOpen) ? TextParkOpen : TextParkClosed;
    // With the label from 3 to 202 the text is centred on 103 and clipped to 197 pixels.
    DrawTextIdCentredClipped(text, nullptr, WindowTextColour, w.x + (line.left + line.right + 1) / 2, w.y + line.top + 1,
                             line.right - line.left - 2, target);
}

constexpr WindowEvents Events{.close = CommonClose,
                              .mouseUp = OnMouseUp,
                              .periodicUpdate = CommonPeriodicUpdate,
                              .toolUpdate = OnToolUpdate,
                              .toolDown = OnToolDown,
                              .toolDrag = OnToolDrag,
                              .toolUp = OnToolUp,
                              .toolAbort = OnToolAbort,
                              .textInput = OnTextInput};

} // namespace entrance

// --- Pages 1 and 2: the rating and guest graphs -------------------------------------------------------

namespace graphs {

// Pages 1 and 2 share this widget table and the Draw below; the page number in the state decides
// what is shown.
enum Widget : uint8_t { Graph = ParkWidgetPageFirst, Count };
constexpr auto Widgets = PageWidgets<Count - ParkWidgetPageFirst>({
    MakeWidget(WidgetType::LabelBox, PanelColour, 3, Width - 4, 60, Height - 4),
});
static_assert(Widgets.size() == Count + 1);

void OnMouseUp(WindowRecord& w, WidgetIndex widget) {
    CommonMouseUp(w, widget);
}

void Draw(WindowRecord& w, const DrawTarget& target) {
    WindowDraw(w, target);
    const ParkRecord& park = GameState.parkRecord;
    const bool rating = StateOf(w).page == ParkWindowPageRating;
    TextWords words;
    // The rating goes in as 16 bits and the guest count as 32, so keep each branch matched to the
    // text it feeds.
    if (rating)
        words.Word(park.parkRating);
    else
        words.Long(park.guestsInPark);
    WindowTextLine(w, target, 5, 47, rating ? TextParkRating : TextGuestsInPark, words);
    const WidgetRecord& box = w.widgets[Graph];
    // Four pixels in from the box on each side: a box from 3 to 226 gives a graph from 7 to 222.
    const HistoryGraphBox area{w.x + box.left + 4, w.y + box.top + 4, w.x + box.right - 4, w.y + box.bottom - 4};
    // One routine serves both, since the two histories have the same length, byte size and 0xFF
    // marker.
    HistoryGraphDrawBytes(area, rating ? park.parkRatingHistory : park.guestCountHistory, ByteHistoryLength, target);
}

constexpr WindowEvents Events{.close = CommonClose, .mouseUp = OnMouseUp, .periodicUpdate = CommonPeriodicUpdate};

} // namespace graphs

// --- Page 3: the entrance fee --------------------------------------------------------------------------

namespace fee {

enum Widget : uint8_t { Value = ParkWidgetPageFirst, Increase, Decrease, Count };
static_assert(Value == 11 && Decrease == 13);

// The two buttons lie inside the value box: the box spans 110 to 222, Decrease 196 to 208 and
// Increase 209 to 221.
constexpr auto Widgets = PageWidgets<Count - ParkWidgetPageFirst>({
    MakeWidget(WidgetType::LabelBox, PanelColour, 110, Width - 8, 48, 59),
    MakeWidget(WidgetType::TextButton, PanelColour, Width - 21, Width - 9, 49, 58, TextIncrease),
    MakeWidget(WidgetType::TextButton, PanelColour, Width - 34, Width - 22, 49, 58, TextDecrease),
});
static_assert(Widgets.size() == Count + 1);
// Used twice in the page table, to enable the buttons and to make them repeat while held.
constexpr uint32_t Steps = (1u << Increase) | (1u << Decrease);

void OnMouseUp(WindowRecord& w, WidgetIndex widget) {
    CommonMouseUp(w, widget);
}

// Acts on the press and not the release, so that holding a button can repeat the step. Each call
// starts from the fee now in the record.
void OnMouseDown(WindowRecord&, WidgetIndex widget) {
    const uint16_t fee = GameState.parkRecord.entranceFee;
    uint16_t next = fee;
    if (widget == Increase) next = uint16_t(std::min<int>(fee + FeeStep, EntranceFeeHighest));
    // The subtraction is done in int and limited before narrowing. A fee of 5 becomes -5 and then
    // 0, where 16-bit arithmetic would wrap to 65531.
    if (widget == Decrease) next = uint16_t(std::max<int>(fee - FeeStep, 0));
    // Nothing is sent when the fee is already at its limit or when another widget was pressed.
    if (next != fee) ParkEntranceFeeSetSend(next, TextCannotChangeThis);
}

void Draw(WindowRecord& w, const DrawTarget& target) {
    WindowDraw(w, target);
    const ParkRecord& park = GameState.parkRecord;
    WindowTextLine(w, target, 5, 49, TextEntranceFee);
    const WidgetRecord& box = w.widgets[Value];
    TextWords fee;
    fee.Long(park.entranceFee);
    // The 30 pixels keep the amount clear of the buttons: it starts at 112 and may be 82 wide,
    // ending at 194, before Decrease at 196.
    DrawTextIdClipped(TextAmount, fee.bytes, WindowTextColour, w.x + box.left + 2, w.y + box.top + 1,
                      box.right - box.left - 30, target);
    // Each row names its own value text, because admissions are a plain count and income is money.
    const struct {
        int32_t y;
        uint16_t label;
        uint16_t valueText;
        int32_t value;
    } Lines[] = {{70, TextTotalAdmissions, TextCount, park.totalAdmissions},
                 {82, TextAdmissionsIncome, TextAmount, park.admissionsIncome}};
    for (const auto& line : Lines) {
        WindowTextLine(w, target, 5, line.y, line.label);
        TextWords value;
        value.Long(line.value);
        DrawTextIdRightAligned(line.valueText, value.bytes, WindowTextColour, w.x + Width - 8, w.y + line.y, target);
    }
}

constexpr WindowEvents Events{.close = CommonClose,
                              .mouseUp = OnMouseUp,
                              .mouseDown = OnMouseDown,
                              .periodicUpdate = CommonPeriodicUpdate};

} // namespace fee

// --- Page 4: statistics --------------------------------------------------------------------------------

namespace statistics {

// No widgets of its own; the page draws text into the shared frame.
constexpr auto Widgets = PageWidgets<0>({});

// Counts the ride slots in use, whether or not the ride is open.
int RidesExisting() {
    int count = 0;
    for (int ride = 0; ride < RideCount; ride++)
        count += RideGet(uint8_t(ride)) != nullptr;
    return count;
}

int StaffInPark() {
    int count = 0;
    // Staff and guests share one list, so this walks everybody at each draw and counts those who
    // aren't guests.
    EntityListForEach(EntityListPeople, [&](Entity& person) { count += !PersonIsGuest(person); });
    return count;
}

void OnMouseUp(WindowRecord& w, WidgetIndex widget) {
    CommonMouseUp(w, widget);
}

void Draw(WindowRecord& w, const DrawTarget& target) {
    WindowDraw(w, target);
    const ParkRecord& park = GameState.parkRecord;
    const bool metric = MeasurementSetting != 0;
    TextWords size;
    size.Long(park.parkSize * (metric ? MetresPerTile : SquareFeetPerTile));
    // WindowTextLine returns the y for the next line, which places the ride and staff counts
    // below.
    int32_t y = WindowTextLine(w, target, 5, 48, metric ? TextParkSizeMetric : TextParkSizeImperial, size);
    TextWords rides;
    rides.Word(uint16_t(RidesExisting()));
    y = WindowTextLine(w, target, 5, y, TextRideCount, rides);
    TextWords staff;
    staff.Word(uint16_t(StaffInPark()));
    WindowTextLine(w, target, 5, y, TextStaffCount, staff);
}

constexpr WindowEvents Events{.close = CommonClose, .mouseUp = OnMouseUp, .periodicUpdate = CommonPeriodicUpdate};

} // namespace statistics

// --- Page 5: the objective -----------------------------------------------------------------------------

namespace objective {

enum Widget : uint8_t { Chart = ParkWidgetPageFirst, Count };
static_assert(Chart == 11);

constexpr auto Widgets = PageWidgets<Count - ParkWidgetPageFirst>({
    MakeWidget(WidgetType::TextButton, PanelColour, 7, Width - 8, Height - 20, Height - 7, TextChartButton),
});
// The same page while there is no achievement to enter: the button is not there.
constexpr auto WidgetsNoChart = PageWidgets<Count - ParkWidgetPageFirst>({
    MakeWidget(WidgetType::Empty, PanelColour, 7, Width - 8, Height - 20, Height - 7),
});
// Both tables need the same size and numbering, because ChartButtonShow swaps one for the other
// while the window is open.
static_assert(Widgets.size() == Count + 1 && WidgetsNoChart.size() == Count + 1);

bool ChartOffered() {
    return GameState.parkRecord.flags & ParkFlagObjectiveAchieved;
}

void OnMouseUp(WindowRecord& w, WidgetIndex widget) {
    if (CommonMouseUp(w, widget)) return;
    // Asks again whether the chart is offered instead of relying on the button having been
    // visible.
    if (widget != Chart || !ChartOffered()) return;
    std::memset(FormatArgs, 0, 24);
    // Opens with an empty text; the answer returns to OnTextInput under the Chart number.
    TextPromptOpen(TextChartTitle, TextChartPrompt, TextEmpty, Chart, w);
}

void OnTextInput(WindowRecord& w, WidgetIndex widget, const char* text) {
    if (widget != Chart || text == nullptr) return;
    ScenarioChartNameEnter(text);
    WindowInvalidate(&w);
}

// The button comes and goes with the achievement, frame by frame, so clicks meet what is drawn.
void ChartButtonShow(WindowRecord& w) {
    const WidgetRecord* widgets = ChartOffered() ? Widgets.data() : WidgetsNoChart.data();
    // Comparing the table pointers shows whether anything changed. Without this test the window
    // would be redrawn at each update.
    if (w.widgets == widgets) return;
    w.widgets = widgets;
    WindowInvalidate(&w);
}

void Prepare(WindowRecord& w) {
    // Done first, so the rest of the preparation works on the table that will be drawn.
    ChartButtonShow(w);
    CommonPrepare(w);
}

// The lowest-numbered ride type invented; 0 when none is.
uint16_t FirstRideTypeInvented() {
    const ParkRecord& park = GameState.parkRecord;
    // Type 37 is looked up as bit 5 of word 1. A result of 0 can mean either type 0 or none at
    // all.
    for (int type = 0; type < 256; type++)
        if (park.rideTypesInvented[type / 32] & (1u << (type % 32))) return uint16_t(type);
    return 0;
}

void Draw(WindowRecord& w, const DrawTarget& target) {
    WindowDraw(w, target);
    const ParkRecord& park = GameState.parkRecord;
    int32_t y = WindowTextLine(w, target, 5, 48, TextYourObjective);
    // An unknown type falls back to ObjectiveNone, since the type is added to a text id below and
    // would otherwise pick an unrelated text.
    const uint8_t type = park.objectiveType <= ObjectiveBuildTheBest ? park.objectiveType : uint8_t(ObjectiveNone);
    // The deadline: October of the objective year; the check comes at the start of the next month.
    const uint16_t deadline = uint16_t(std::max(MonthsPerYear * park.objectiveYear - 1, 0));
    TextWords words;
    // Each case adds the arguments in the order its text uses them; types without arguments fall
    // to the default.
    switch (type) {
    case ObjectiveGuestsAndRating:
        words.Word(park.objectiveGuests).Word(deadline);
        break;
    case ObjectiveParkValue:
        words.Long(park.objectiveParkValue).Word(deadline);
        break;
    case ObjectiveBuildTheBest:
        // The ride's name is passed as a text id, found by adding the type to the first ride name.
        words.Word(uint16_t(FirstRideTypeInvented() + RideTypeNameFirstText));
        break;
    default:
        break;
    }
    // The wrapped text's height is added to y with a gap of 6, so the outcome sits below however
    // many lines the objective took.
    y += DrawWrappedTextId(uint16_t(TextObjectiveFirst + type), words.bytes, WindowTextColour, w.x + 5, w.y + y,
                           ObjectiveTextWidth, target) +
         6;
    // Must come before the value is used, because the undecided marker is a number that would
    // otherwise be printed as money.
    if (park.objectiveOutcome == ObjectiveUndecided) return;
    TextWords value;
    value.Long(park.objectiveOutcome);
    // The field is either the failed marker or the company value reached, so anything but the
    // marker counts as achieved.
    const uint16_t outcome = park.objectiveOutcome == ObjectiveFailed ? TextObjectiveFailed : TextObjectiveAchieved;
    DrawWrappedTextId(outcome, value.bytes, WindowTextColour, w.x + 5, w.y + y, ObjectiveTextWidth, target);
}

// The update handler keeps the chart button in step with the park's flag while the page stays
// open.
constexpr WindowEvents Events{.close = CommonClose,
                              .mouseUp = OnMouseUp,
                              .periodicUpdate = CommonPeriodicUpdate,
                              .update = ChartButtonShow,
                              .textInput = OnTextInput};

} // namespace objective

// --- Page 6: awards ------------------------------------------------------------------------------------

namespace awards {

constexpr auto Widgets = PageWidgets<0>({});
// Four awards start at 48, 74, 100 and 126; the last row ends at 152, inside the window's height
// of 174.
constexpr int32_t RowHeight = 26;

void OnMouseUp(WindowRecord& w, WidgetIndex widget) {
    CommonMouseUp(w, widget);
}

void Draw(WindowRecord& w, const DrawTarget& target) {
    WindowDraw(w, target);
    int32_t y = 48;
    int shown = 0;
    for (const AwardSlot& slot : GameState.parkRecord.awardSlots) {
        // Skips empty slots and types without a name or picture. As y moves on only after a drawn
        // row, skipped slots leave no gap.
        if (slot.monthsLeft == 0 || slot.awardType >= AwardTypeCount) continue;
        DrawSprite(ImageAwardFirst + slot.awardType, w.x + 5, w.y + y, target);
        DrawTextIdClipped(uint16_t(TextAwardNameFirst + slot.awardType), nullptr, WindowTextColour, w.x + 34,
                          w.y + y + 8, Width - 40, target);
        y += RowHeight;
        shown++;
    }
    // Counts drawn rows and not filled slots, so the message also appears when each filled slot
    // has an unknown type.
    if (shown == 0) WindowTextLine(w, target, 6, 48, TextNoRecentAwards);
}

constexpr WindowEvents Events{.close = CommonClose, .mouseUp = OnMouseUp, .periodicUpdate = CommonPeriodicUpdate};

} // namespace awards

constexpr uint32_t NoScroll = 0;
// Builds one page's definition with the window class and size the pages share; the arguments are
// what differs.
constexpr WindowDefinition Page(ParkWindowPage page, const WidgetRecord* widgets, uint32_t enabled,
                                uint32_t holdRepeat, const WindowEvents* events, void (*prepare)(WindowRecord&),
                                void (*draw)(WindowRecord&, const DrawTarget&)) {
    return {.windowClass = WindowClassPark,
            .width = Width,
            .height = Height,
            .widgets = widgets,
            .enabledWidgets = enabled,
            .holdRepeatWidgets = holdRepeat,
            .events = events,
            .prepare = prepare,
            .draw = draw,
            .page = int8_t(page)};
}

// Must stay in page number order, because PageDefinition uses the number as an index. The rating
// and guests entries differ in that number alone.
constexpr WindowDefinition Pages[ParkWindowPageCount] = {
    Page(ParkWindowPageEntrance, entrance::Widgets.data(), entrance::Enabled, NoScroll, &entrance::Events,
         entrance::Prepare, entrance::Draw),
    Page(ParkWindowPageRating, graphs::Widgets.data(), CommonEnabled, NoScroll, &graphs::Events, CommonPrepare,
         graphs::Draw),
    Page(ParkWindowPageGuests, graphs::Widgets.data(), CommonEnabled, NoScroll, &graphs::Events, CommonPrepare,
         graphs::Draw),
    Page(ParkWindowPageFee, fee::Widgets.data(), CommonEnabled | fee::Steps, fee::Steps, &fee::Events, CommonPrepare,
         fee::Draw),
    Page(ParkWindowPageStatistics, statistics::Widgets.data(), CommonEnabled, NoScroll, &statistics::Events,
         CommonPrepare, statistics::Draw),
    Page(ParkWindowPageObjective, objective::Widgets.data(), CommonEnabled | (1u << objective::Chart), NoScroll,
         &objective::Events, objective::Prepare, objective::Draw),
    Page(ParkWindowPageAwards, awards::Widgets.data(), CommonEnabled, NoScroll, &awards::Events, CommonPrepare,
         awards::Draw),
};

const WindowDefinition* PageDefinition(int page) {
    // The remainder keeps a number that isn't negative inside the table: 9 would give page 2.
    return &Pages[page % ParkWindowPageCount];
}

// Switches the window to a page, with an out-of-range number leading to the entrance. The order
// matters: the page's widget table is installed first, then the page is noted, and then the
// entrance or objective page does its own setup on that table.
void PageSet(WindowRecord& w, uint8_t page) {
    if (page >= ParkWindowPageCount) page = ParkWindowPageEntrance;
    TabbedWindowPageSet(w, *PageDefinition(page));
    StateOf(w).page = page;
    if (page == ParkWindowPageEntrance) entrance::ViewMake(w);
    // The definition starts with the chart button in place, so it is swapped out at once if there
    // is no achievement.
    if (page == ParkWindowPageObjective) objective::ChartButtonShow(w);
}

// The map point under the middle of the main view, where the entrance view looks without an entrance.
void ViewStartAtMainView(State& s) {
    // The middle of the map is the fallback for when there is no main view or its centre doesn't
    // meet the terrain.
    s.viewX = s.viewY = MapSize * TileSize / 2;
    s.viewZ = 0;
    if (WindowRecord* main = MainWindowGet(); main != nullptr && main->viewport != nullptr) {
        const ViewportRecord& v = *main->viewport;
        const MapPoint point = ScreenToMapTerrain(v.screenX + v.width / 2, v.screenY + v.height / 2);
        // The three values are replaced together, so a failed pick never mixes with the fallback.
        if (point.x != PickNone) s.viewX = point.x, s.viewY = point.y, s.viewZ = point.z;
    }
}

// Shows the park window on the given page, reusing an open one. Just one exists at a time, found
// by its class.
void OpenOnPage(uint8_t page) {
    WindowRecord* w = WindowFind(WindowClassPark);
    if (w != nullptr) {
        WindowBringToFront(w);
        // Looked up again because the pointer might not survive a change in the window order.
        w = WindowFind(WindowClassPark);
    } else {
        w = WindowCreate(Pages[ParkWindowPageEntrance]);
        if (w == nullptr) return;
        w->number = 0;
        // Cleared before the view's start is stored, which would otherwise be wiped again.
        StateOf(*w) = {};
        ViewStartAtMainView(StateOf(*w));
        // A page number that matches no page, so the test below runs PageSet even for the
        // entrance. With the cleared value 0 it would be skipped and the entrance view never made.
        StateOf(*w).page = 0xFF;
    }
    // A window already on the wanted page is just brought forward and keeps its view.
    if (w != nullptr && StateOf(*w).page != page) PageSet(*w, page);
}

} // namespace

// The openers differ only in the page they pass. The fee and statistics pages have none here and
// are reached through their tabs.
void ParkWindowOpenEntrancePage() {
    OpenOnPage(ParkWindowPageEntrance);
}
void ParkWindowOpenRatingPage() {
    OpenOnPage(ParkWindowPageRating);
}
void ParkWindowOpenGuestsPage() {
    OpenOnPage(ParkWindowPageGuests);
}
void ParkWindowOpenObjectivePage() {
    OpenOnPage(ParkWindowPageObjective);
}
void ParkWindowOpenAwardsPage() {
    OpenOnPage(ParkWindowPageAwards);
}
