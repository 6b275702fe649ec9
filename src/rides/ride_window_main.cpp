// The ride window's main page: a view of the ride, its status and the lights that open, test and
// close it, and the buttons to build, rename, find and demolish it.
#include <cstring>

#include "core/entity.h"
#include "core/map.h"
#include "gfx/text_draw.h"
#include "gfx/text_format.h"
#include "paint/land_height.h"
#include "paint/viewport_render.h"
#include "rides/ride_commands.h"
#include "rides/ride_status.h"
#include "rides/ride_type.h"
#include "rides/ride_construction.h"
#include "rides/ride_window.h"
#include "rides/ride_window_pages.h"
#include "ui/prompt_window.h"
#include "ui/tooltip.h"
#include "ui/viewport_manager.h"
#include "ui/widget_draw.h"
#include "ui/window_manager.h"

namespace {

// Shows a ride in a small viewport, with lights to set its status and buttons to build, rename,
// find and demolish it. The selected row of the view dropdown, kept in the window's state, drives
// the page: row 0 is the overall view, then come the trains, then the standing stations. The
// dropdown, its text, the locate button and the viewport count rows with the same helpers, so a
// row means the same to them all. The handlers that change the selection then call
// RideWindowViewUpdate, which drops the old viewport and builds the new one.
constexpr uint16_t TextOverallView = 978;
constexpr uint16_t TextNameTitle = 1130;
constexpr uint16_t TextNamePrompt = 1131;

// The three lights must stay together and in the order of LightStatus, since both the click and
// the pressed state use the distance from OpenLight.
enum Widget : uint8_t {
    Viewport = RideWidgetPageFirst,
    ViewBox,
    ViewArrow,
    OpenLight,
    TestLight,
    CloseLight,
    StatusLine,
    Construction,
    Name,
    Locate,
    Demolish,
    WidgetCount
};

constexpr int16_t Right = 228;
constexpr int16_t ButtonLeft = 231;
constexpr int16_t ButtonRight = 254;
constexpr WidgetRecord ImageButton(int16_t top, int16_t bottom, uint32_t image, uint16_t tooltip) {
    return MakeWidget(WidgetType::ImageButton, RideWindowPanelColour, ButtonLeft, ButtonRight, top, bottom, image,
                      tooltip);
}
constexpr auto Widgets = RideWindowWidgets<int(WidgetCount) - RideWidgetPageFirst>({
    MakeWidget(WidgetType::Viewport, RideWindowPanelColour, 3, Right, 60, 173, WidgetContentBorder),
    RideDropdownBox(3, Right, 46, 979),
    RideDropdownArrow(Right, 46, 979),
    ImageButton(46, 59, ImageRideLightFirst + 0, 991),
    ImageButton(60, 73, ImageRideLightFirst + 1, 990),
    ImageButton(74, 87, ImageRideLightFirst + 2, 989),
    MakeWidget(WidgetType::LabelBox, RideWindowPanelColour, 3, Right, 176, 189),
    ImageButton(90, 113, ImageRideConstruction, 972),
    ImageButton(114, 137, ImageRideRename, 1128),
    ImageButton(138, 161, ImageLocate, 1111),
    ImageButton(162, 185, ImageRideDemolish, 974),
});
static_assert(Widgets.size() == WidgetCount + 1);
// The header gives this number to other code that presses the button, so a widget added before
// Construction must change it as well.
static_assert(Construction == RideWindowConstructionButton);

constexpr uint32_t Enabled = RideWindowCommonEnabled | (1u << ViewBox) | (1u << ViewArrow) | (1u << OpenLight) |
                             (1u << TestLight) | (1u << CloseLight) | (1u << Construction) | (1u << Name) |
                             (1u << Locate) | (1u << Demolish);

// Statuses the lights set, from the open light on.
constexpr uint8_t LightStatus[3] = {RideStatusOpen, RideStatusTesting, RideStatusClosed};

bool HasViewChoice(const RideRecord& ride) {
    return !(RideTypeInfo[ride.type].flags & RideTypeFlagNoStationChoice);
}

int TrainRows(const RideRecord& ride) {
    return HasViewChoice(ride) ? ride.trainCount < RideTrainCount ? ride.trainCount : RideTrainCount : 0;
}

// The stations that stand, in order; their count.
int StationsStanding(const RideRecord& ride, uint8_t (&stations)[RideStationCount]) {
    // Packs the standing stations to the front: if 0 and 2 stand, the array begins 0, 2 and the
    // count is 2. Entries past the count are not written, so callers must stay below it.
    int count = 0;
    if (!HasViewChoice(ride)) return 0;
    for (int s = 0; s < RideStationCount; s++)
        if (ride.stationStart[s] != RideStationNone) stations[count++] = uint8_t(s);
    return count;
}

int ViewRows(const RideRecord& ride) {
    uint8_t stations[RideStationCount];
    // At least 1, for the overall view. Two trains and two stations make five rows: 0, then 1 and
    // 2, then 3 and 4.
    return 1 + TrainRows(ride) + StationsStanding(ride, stations);
}

// The row's text and its number.
void ViewRowText(const RideRecord& ride, int row, uint16_t& text, uint16_t& number) {
    number = 0;
    text = TextOverallView;
    if (row == 0) return;
    const int trains = TrainRows(ride);
    if (row <= trains) {
        text = RideTypeNouns[ride.type].vehicle;
        number = uint16_t(row);
        return;
    }
    uint8_t stations[RideStationCount];
    const int count = StationsStanding(ride, stations);
    // With two trains and stations 0 and 2 standing, row 4 gives index 1, which is station 2,
    // shown as number 3.
    const int index = row - 1 - trains;
    if (index < count) {
        text = RideTypeNouns[ride.type].station;
        number = uint16_t(stations[index] + 1);
    }
}

void SendStatus(WindowRecord& w, uint8_t status) {
    const RideRecord* ride = RideWindowRide(w);
    if (ride == nullptr) return;
    RideTextArguments title;
    // Three empty words come before the name. FormatArgs is shared with other texts, so it is
    // filled directly before the command is sent.
    title.Word(0).Word(0).Word(0).Name(*ride);
    std::memcpy(FormatArgs, title.bytes, sizeof title.bytes);
    // The light is not pressed here; Prepare follows the ride's status, so the light changes once
    // the status has.
    RideSetStatusSend(uint8_t(w.number), status);
}

void NameAsk(WindowRecord& w, const RideRecord& ride) {
    // The prompt's text block is the name's own arguments.
    RideTextArguments current;
    current.Word(ride.nameArgument1).Word(ride.nameArgument2);
    std::memset(FormatArgs, 0, 24);
    std::memcpy(FormatArgs + 16, current.bytes, 8);
    // Name goes along as the widget, and OnTextInput checks for it when the text comes back.
    TextPromptOpen(TextNameTitle, TextNamePrompt, ride.name, Name, w);
}

// The map point the view shows; false for none.
bool ViewTarget(const RideRecord& ride, int row, int32_t& x, int32_t& y, int32_t& z) {
    uint16_t tile = ride.overviewTile;
    const int trains = TrainRows(ride);
    // Train rows fall through to the overview tile, as row 0 does; callers that want the car
    // itself look it up first.
    if (row > trains) {
        uint8_t stations[RideStationCount];
        const int count = StationsStanding(ride, stations);
        const int index = row - 1 - trains;
        if (index >= count) return false;
        if (!TileWorld(ride.stationStart[stations[index]], x, y)) return false;
        x += 16;
        y += 16;
        z = ride.stationHeight[stations[index]] * 4;
        return true;
    }
    if (!TileWorld(tile, x, y)) return false;
    x += 16;
    y += 16;
    // Read after the shift by 16, so the height belongs to the point that is shown.
    z = LandHeightAt(x, y).z;
    return true;
}

void OnMouseUp(WindowRecord& w, WidgetIndex widget) {
    if (RideWindowCommonMouseUp(w, widget)) return;
    RideRecord* ride = RideWindowRide(w);
    if (ride == nullptr) return;
    const uint8_t number = uint8_t(w.number);
    switch (widget) {
    case OpenLight:
    case TestLight:
    case CloseLight:
        SendStatus(w, LightStatus[widget - OpenLight]);
        break;
    case Construction:
        if (const TrackPieceOnMap first = RideTrackFindFirst(number); first.element != nullptr)
            RideConstructionStart(first.x, first.y, *first.element);
        else
            RideConstructionFirstPiece(number);
        break;
    case Name:
        NameAsk(w, *ride);
        break;
    case Locate: {
        int32_t x = 0, y = 0, z = 0;
        const int row = RideWindowStateOf(w).selectedView;
        if (row >= 1 && row <= TrainRows(*ride)) {
            // A train is found where its car is now. If the car does not exist, the overall view's
            // point is used instead.
            if (const Entity* car = EntityGet(ride->vehicles[row - 1])) {
                x = car->x, y = car->y, z = car->z;
            } else if (!ViewTarget(*ride, 0, x, y, z)) {
                break;
            }
        } else if (!ViewTarget(*ride, row, x, y, z)) {
            break;
        }
        if (WindowRecord* main = MainWindowGet()) WindowScrollToLocation(*main, x, y, z);
        break;
    }
    case Demolish:
        DemolishRideWindowOpen(number);
        break;
    default:
        break;
    }
}

void OnMouseDown(WindowRecord& w, WidgetIndex widget) {
    if (widget != ViewArrow) return;
    const RideRecord* ride = RideWindowRide(w);
    if (ride == nullptr) return;
    const int rows = ViewRows(*ride);
    RideWindowDropdownOpen(w, ViewBox, rows);
    const int trains = TrainRows(*ride);
    for (int row = 0; row < rows; row++) {
        uint16_t text, number;
        ViewRowText(*ride, row, text, number);
        RideWindowDropdownRow(row, text, number);
    }
    // Without trains on the ride their rows are disabled and not left out, so the station rows
    // after them keep their numbers.
    if (!(ride->lifecycleFlags & RideLifecycleTrainsExist))
        for (int row = 1; row <= trains; row++)
            DropdownItems.disabled |= uint64_t{1} << row;
    // The selection can be past the end until OnRefresh resets it. The remainder keeps the shift
    // within the rows, and rows is never 0.
    DropdownItems.checked = uint64_t{1} << (RideWindowStateOf(w).selectedView % rows);
}

void OnDropdown(WindowRecord& w, int16_t item, WidgetIndex owner) {
    if (owner != ViewArrow || item < 0) return;
    const RideRecord* ride = RideWindowRide(w);
    // The ride may have lost a train or station while the list was open, so the row is checked
    // against the present count.
    if (ride == nullptr || item >= ViewRows(*ride)) return;
    RideWindowStateOf(w).selectedView = uint8_t(item);
    RideWindowViewUpdate(w);
    WindowInvalidate(&w);
}

void OnTextInput(WindowRecord& w, WidgetIndex widget, const char* text) {
    if (widget != Name || text == nullptr) return;
    if (RideWindowRide(w) == nullptr) return;
    RideRenameSend(uint8_t(w.number), text);
}

void OnRefresh(WindowRecord& w) {
    const RideRecord* ride = RideGet(uint8_t(w.number));
    if (ride != nullptr && RideWindowStateOf(w).selectedView >= ViewRows(*ride)) {
        // Trains or stations went and the selected row with them, so the page returns to the
        // overall view.
        RideWindowStateOf(w).selectedView = 0;
        RideWindowViewUpdate(w);
    }
}

void Prepare(WindowRecord& w) {
    const RideRecord* ride = RideGet(uint8_t(w.number));
    if (ride == nullptr) return;
    w.pressedWidgets = 0;
    for (int light = 0; light < 3; light++)
        if (ride->status == LightStatus[light]) w.pressedWidgets |= 1u << (OpenLight + light);
    RideWindowCommonPrepare(w, *ride);
}

void Draw(WindowRecord& w, const DrawTarget& target) {
    WindowDraw(w, target);
    const RideRecord* ride = RideGet(uint8_t(w.number));
    if (ride == nullptr) return;
    if (w.viewport != nullptr) ViewportRender(*w.viewport, target);
    uint16_t text, number;
    ViewRowText(*ride, RideWindowStateOf(w).selectedView, text, number);
    RideTextArguments row;
    row.Word(number);
    const WidgetRecord& box = w.widgets[ViewBox];
    DrawTextIdClipped(text, row.bytes, WindowTextColour, w.x + box.left + 2, w.y + box.top + 1,
                      box.right - box.left - 14, target);
    const RideStatusTextRecord status = RideStatusText(*ride);
    RideTextArguments words;
    for (int i = 0; i < status.argumentWords; i++)
        words.Word(status.arguments[i]);
    const WidgetRecord& line = w.widgets[StatusLine];
    // A full-size block with zeros after the words, so a text that reads further arguments finds
    // zeros.
    uint8_t block[FormatArgsSize]{};
    std::memcpy(block, words.bytes, sizeof words.bytes);
    DrawTextIdCentredClipped(status.text, block, WindowTextColour, w.x + (line.left + line.right + 1) / 2,
                             w.y + line.top + 2, line.right - line.left - 2, target);
}

constexpr WindowEvents Events{.mouseUp = OnMouseUp,
                              .refresh = OnRefresh,
                              .mouseDown = OnMouseDown,
                              .dropdown = OnDropdown,
                              .periodicUpdate = RideWindowCommonPeriodicUpdate,
                              .textInput = OnTextInput};

} // namespace

const WindowDefinition RideWindowMainPage = RideWindowPageDefinition(RideWindowPageMain, Widgets.data(), Enabled, 0, &Events, Prepare, Draw);

void RideWindowViewUpdate(WindowRecord& w) {
    if (w.viewport != nullptr) {
        w.viewport->width = 0;
        w.viewport = nullptr;
    }
    w.followedEntity = FollowedEntityNone;
    // The old viewport is dropped before this test, so a change to another page leaves none
    // behind.
    if (RideWindowStateOf(w).page != RideWindowPageMain) return;
    const RideRecord* ride = RideGet(uint8_t(w.number));
    if (ride == nullptr) return;
    // The index holds for the main page's widgets, so w.widgets must already be that list.
    const WidgetRecord& view = w.widgets[Viewport];
    const int32_t x = w.x + view.left + 1, y = w.y + view.top + 1;
    // One pixel inside the widget's edge on each side: 3 to 228 gives a width of 224, and 60 to
    // 173 a height of 112.
    const int32_t width = view.right - view.left - 1, height = view.bottom - view.top - 1;
    const int row = RideWindowStateOf(w).selectedView;
    if (row >= 1 && row <= TrainRows(*ride) && EntityGet(ride->vehicles[row - 1]) != nullptr) {
        ViewportCreateFollowing(w, x, y, width, height, 0, ride->vehicles[row - 1]);
        return;
    }
    int32_t mapX = 0, mapY = 0, mapZ = 0;
    // A train row without its car is shown as row 0; if there is no point to show, the window
    // stays without a viewport.
    if (!ViewTarget(*ride, row <= TrainRows(*ride) ? 0 : row, mapX, mapY, mapZ)) return;
    ViewportCreate(w, x, y, width, height, 1, mapX, mapY, mapZ);
    w.followedEntity = FollowedEntityNone;
}
