// The ride window as a player uses it: opened from the view, its tabs, lights, name, prices and
// waiting times, and the prompt before demolishing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>

#include "core/date.h"
#include "core/game_state_image.h"
#include "gfx/graphics.h"
#include "gfx/game_text.h"
#include "gfx/interface_images.h"
#include "gfx/text_format.h"
#include "gfx/user_strings.h"
#include "park/park.h"
#include "platform/host/window_messages.h"
#include "rides/ride.h"
#include "people/guest.h"
#include "people/person.h"
#include "rides/ride_commands.h"
#include "rides/ride_measurements.h"
#include "rides/ride_status.h"
#include "rides/ride_type.h"
#include "rides/ride_window.h"
#include "rides/ride_window_pages.h"
#include "rides/vehicle_types.h"
#include "support/park_builder.h"
#include "support/window_fixture.h"
#include "support/window_readers.h"
#include "ui/park_game_fixture.h"
#include "ui/tooltip.h"
#include "ui/viewport_manager.h"
#include "ui/window_manager.h"

using namespace park_builder;

namespace {

// Widget indexes within the ride window and the demolish prompt. One number stands for different
// widgets on different pages: 14 is the view list's arrow on the main page, the first price's
// decrease on the income page and a departure box on the operation page. A test therefore has to
// show the right page before it clicks, or it hits another widget without any error.
constexpr int16_t OpenLight = 15, TestLight = 16, CloseLight = 17, NameButton = 20, DemolishButton = 22;
constexpr int16_t PromptDemolish = 3, PromptCancel = 4;
constexpr int16_t MinimumIncrease = 23, MinimumDecrease = 24, MaximumIncrease = 27, MaximumDecrease = 28;
constexpr int16_t FirstIncrease = 13, FirstDecrease = 14;
constexpr int16_t ViewArrow = 14, TrainsArrow = 16;
constexpr int16_t WaitFor = 14, LeaveIfAnother = 17, OptionIncrease = 19, OptionDecrease = 20, MinimumWait = 21,
                  MaximumWait = 25;
constexpr int16_t TrackMainArrow = 13, SchemeArrow = 19;

// The text ids expanded while the hook is set.
std::set<uint16_t> TextsExpanded;
// The hook takes a plain function, which cannot capture, so what it gathers sits at namespace
// scope. Being a set, it tells only whether a text was expanded and not how often, which is why
// the tests compare count() with 0 or 1.
void TextExpanded(uint16_t textId) {
    TextsExpanded.insert(textId);
}

// Each test starts from a freshly built park with one ride, and the helpers work on it by clicks
// followed by a frame. They look the ride and its window up by park.ride at every call, so once
// NewRideShow changes that number they all follow to the new ride.
class RideWindowTest : public ParkGame {
  protected:
    // The base class comes first because the park is built inside the game it sets up. A failed
    // ASSERT here makes the test framework skip the test body, so no test runs on a half-built
    // park.
    void SetUp() override {
        ParkGame::SetUp();
        ASSERT_TRUE(ParkWithRideBuild(park));
        game.RunFrames(1);
    }
    // The lookup is dereferenced unchecked, so it may be used only while the ride exists. After a
    // demolition RideGet gives null, and that test asks RideGet itself.
    RideRecord& Ride() { return *RideGet(park.ride); }
    // Null when the ride's window is not open. Tests fetch it again after steps that may close or
    // replace the window instead of keeping an old pointer.
    WindowRecord* Window() { return WindowFind(WindowClassRide, park.ride); }
    // Fails when the widget cannot be clicked, but an ASSERT in a helper leaves only the helper:
    // the test itself goes on with the record unchanged. The frame after the click gives the game
    // time to act on it before the caller reads the result.
    void Click(int16_t widget, WindowClass windowClass = WindowClassRide) {
        ASSERT_TRUE(game.ClickWidget(windowClass, park.ride, widget));
        game.RunFrames(1);
    }
    // The tabs lie in page order from RideWidgetTabFirst, so page n is reached through widget
    // RideWidgetTabFirst + n, whichever page is showing.
    void PageShow(int page) { Click(int16_t(RideWidgetTabFirst + page)); }
    // Clicks the middle of the tile in the main view.
    void ClickOnTile(Tile tile) {
        // A tile is 32 world units wide, so adding 16 aims at its centre. The scroll takes several
        // frames; the loop runs until the view's x reaches its target, and the limit of 200 frames
        // keeps a scroll that never arrives from hanging the test. After it the tile lies under
        // the middle of the view, where the pointer is moved and clicked.
        WindowScrollToLocation(Main(), World(tile.x) + 16, World(tile.y) + 16, 32);
        const ViewportRecord& v = *Main().viewport;
        for (int frame = 0; frame < 200 && v.viewX != Main().viewTargetX; frame++)
            game.RunFrames(1);
        game.Hover(v.screenX + v.width / 2, v.screenY + v.height / 2, 1);
        game.Click(v.screenX + v.width / 2, v.screenY + v.height / 2);
        game.RunFrames(1);
    }
    // Opens the dropdown of the arrow and chooses the row, as a player would.
    void Choose(int16_t arrow, int row) {
        Click(arrow);
        const WindowRecord* list = WindowFind(WindowClassDropdown);
        ASSERT_NE(list, nullptr);
        // Rows are 10 pixels high and start 6 below the list's top; the last 4 lands near a row's
        // middle. Row 2 is thus clicked at y + 6 + 20 + 4, 30 below the top.
        game.Click(list->x + 10, list->y + 6 + row * 10 + 4);
        game.RunFrames(1);
    }
    // The text ids the ride window's next paint shows.
    std::set<uint16_t> TextsPainted() {
        // The window is invalidated first because an unchanged window would not be painted, and
        // its texts would not be expanded. The hook is set only around the paint, so texts from
        // earlier or later frames stay out. It is given no window, so texts of anything else
        // painted in that moment are gathered as well.
        WindowInvalidate(Window());
        TextsExpanded.clear();
        TextExpandedHook = TextExpanded;
        game.Screen();
        TextExpandedHook = nullptr;
        return TextsExpanded;
    }
    // A new ride of the type becomes the one looked at, its window open on the page in place of the
    // last one's.
    void NewRideShow(uint8_t type, RideWindowPage page) {
        // The old window is closed while park.ride still holds its number; after the assignment
        // below it could no longer be found that way. Should the creation fail, the helper returns
        // with the old ride still current but its window closed.
        WindowCloseByClass(WindowClassRide, park.ride);
        uint8_t ride = 0;
        ASSERT_NE(RideCreateSend(type, ride), GameCommandFailure) << int(type);
        park.ride = ride;
        RideWindowOpen(ride);
        game.RunFrames(1);
        PageShow(page);
    }
    // Brings the ride to the closed state that vehicle and mode changes ask for. The window is
    // left open, so a caller can go straight on to PageShow.
    void Close() {
        RideWindowOpen(park.ride);
        game.RunFrames(1);
        Click(CloseLight);
        ASSERT_EQ(Ride().status, RideStatusClosed);
    }
    // Filled by ParkWithRideBuild. NewRideShow replaces only the ride number in it; the track and
    // path stay those of the first ride.
    RidePark park;
};

TEST_F(RideWindowTest, AClickOnTheStationOpensTheWindowOnThatStationAndEveryTabKeepsItsSize) {
    const PlacedPiece& station = park.track.front();
    ClickOnTile({station.x / 32, station.y / 32});
    WindowRecord* w = Window();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(RideWindowStateOf(*w).page, RideWindowPageMain);
    // The view choice counts the overall view as 0, then the trains from 1, then the stations.
    // With two trains the first station is therefore 3, that is 1 + trainCount.
    EXPECT_EQ(RideWindowStateOf(*w).selectedView, 1 + Ride().trainCount);
    EXPECT_NE(w->viewport, nullptr);
    // A second click brings the same window forward.
    ClickOnTile({station.x / 32, station.y / 32});
    // Counts windows by class alone, so a second ride window would be noticed even if it carried
    // another number.
    int open = 0;
    for (const WindowSeen& seen : WindowsInZOrder())
        open += seen.windowClass == WindowClassRide;
    EXPECT_EQ(open, 1);
    // The pages are walked downwards because the window starts on the main page: the first tab
    // clicked is then a real change, and the walk ends on page 0, where the view that the other
    // pages went without must be back.
    for (int page = RideWindowPageCount - 1; page >= 0; page--) {
        PageShow(page);
        w = Window();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(RideWindowStateOf(*w).page, page);
        EXPECT_EQ(w->width, RideWindowWidth);
        EXPECT_EQ(w->height, RideWindowHeight);
        // Only the main page has a view.
        EXPECT_EQ(w->viewport != nullptr, page == RideWindowPageMain) << page;
    }
}

// Every tab and button of every page, and of the demolish prompt, shows a picture of the interface's
// list, each page's tab its own.
TEST_F(RideWindowTest, EveryPageShowsOnlyListedPictures) {
    RideWindowOpen(park.ride);
    game.RunFrames(1);
    // Walks the widgets up to the End entry and looks up each image button's picture, leaving out
    // those with no content or only a border. The mask strips the bits of the content that are not
    // part of the image number. It returns how many pictures it looked at, so that a page on which
    // nothing was checked does not pass.
    const auto check = [](const WindowRecord& w, const char* name) {
        int images = 0;
        for (int i = 0; w.widgets[i].type != WidgetType::End; i++) {
            const WidgetRecord& widget = w.widgets[i];
            if (widget.type != WidgetType::ImageButton || widget.content == WidgetContentNone ||
                widget.content == WidgetContentBorder)
                continue;
            images++;
            EXPECT_NE(InterfaceImageOf(widget.content & ImageNumberMask), nullptr) << name << " widget " << i;
        }
        return images;
    };
    for (int page = 0; page < RideWindowPageCount; page++) {
        PageShow(page);
        const WindowRecord* w = Window();
        ASSERT_NE(w, nullptr);
        // Each page carries the whole row of tabs, so at least one picture per page must have been
        // found.
        EXPECT_GE(check(*w, "ride window"), RideWindowPageCount) << "page " << page;
        // Compared without the mask: the shown page's tab must hold exactly its own image number,
        // with no further bits set.
        EXPECT_EQ(w->widgets[RideWidgetTabFirst + page].content, ImageRideTabFirst + uint32_t(page));
    }
    DemolishRideWindowOpen(park.ride);
    game.RunFrames(1);
    const WindowRecord* prompt = WindowFind(WindowClassDemolishRidePrompt, park.ride);
    ASSERT_NE(prompt, nullptr);
    // The count is not used here, since the prompt has no row of tabs to set a lower limit.
    check(*prompt, "demolish prompt");
}

TEST_F(RideWindowTest, TheLightsCloseTestAndOpenTheRide) {
    RideWindowOpen(park.ride);
    game.RunFrames(1);
    const struct {
        int16_t light;
        uint8_t status;
    } cases[] = {{CloseLight, RideStatusClosed}, {TestLight, RideStatusTesting}, {OpenLight, RideStatusOpen}};
    for (const auto& c : cases) {
        Click(c.light);
        EXPECT_EQ(Ride().status, c.status) << c.light;
        EXPECT_FALSE(ErrorWindowShown().open);
    }
}

TEST_F(RideWindowTest, OpeningWithoutAnEntranceShowsWhy) {
    RideWindowOpen(park.ride);
    game.RunFrames(1);
    Click(CloseLight);
    ASSERT_EQ(Ride().status, RideStatusClosed);
    const uint16_t entrance = Ride().stationEntrance[0];
    // The entrance is taken away in the record itself, so the ride differs from one that can open
    // in this point alone. The ride was closed before, so that the click on the open light asks
    // for a real change.
    Ride().stationEntrance[0] = RideStationNone;
    Click(OpenLight);
    EXPECT_EQ(Ride().status, RideStatusClosed);
    const ErrorWindowSeen error = ErrorWindowShown();
    EXPECT_TRUE(error.open);
    EXPECT_EQ(error.title, 983);
    EXPECT_EQ(error.message, TextEntranceNotBuilt);
    // After the change above there are only EXPECTs and a helper whose ASSERT does not leave the
    // test, so the entrance is put back even when a check fails.
    Ride().stationEntrance[0] = entrance;
}

TEST_F(RideWindowTest, RenamingThroughThePrompt) {
    RideWindowOpen(park.ride);
    game.RunFrames(1);
    // Kept for the case that is refused. That case has to come first in the list, because the
    // later ones give the ride a name of its own and the default would no longer be there to
    // compare with.
    const uint16_t defaultName = Ride().name;
    struct Case {
        std::string typed;
        std::string name; // empty: the name stays
        uint16_t error;
    };
    // In order: an empty answer is refused with a message, an ordinary name is taken as typed, 40
    // letters are cut to UserStringLengthLimit, and the bytes 0x90 and 0x82 are dropped while the
    // letters around them stay. The L after \x90 is no hexadecimal digit, so the escape ends
    // before it.
    const Case cases[] = {
        {"", "", TextInvalidRideName},
        {"Big Dipper", "Big Dipper", 0},
        {std::string(40, 'x'), std::string(UserStringLengthLimit, 'x'), 0},
        {"Red\x90Loop\x82", "RedLoop", 0},
    };
    for (const Case& c : cases) {
        Click(NameButton);
        ASSERT_TRUE(game.Answer(c.typed.c_str()));
        game.RunFrames(2);
        const ErrorWindowSeen error = ErrorWindowShown();
        if (c.error != 0) {
            EXPECT_TRUE(error.open);
            EXPECT_EQ(error.message, c.error);
            EXPECT_EQ(Ride().name, defaultName);
            // Dismissed before the next case, which expects no error window and would otherwise
            // see this one.
            ErrorWindowDismiss();
            continue;
        }
        EXPECT_FALSE(error.open) << c.typed;
        // A typed name is stored as a user string and the ride keeps its id. The id is checked
        // first so that the text is read only for an id of that kind.
        ASSERT_TRUE(UserStringIdIs(Ride().name));
        EXPECT_STREQ(UserStringText(Ride().name), c.name.c_str());
    }
}

TEST_F(RideWindowTest, TheDemolishPromptCancelsOrDemolishesAndBooksTheRefund) {
    RideWindowOpen(park.ride);
    game.RunFrames(1);
    Click(DemolishButton);
    WindowRecord* prompt = WindowFind(WindowClassDemolishRidePrompt, park.ride);
    ASSERT_NE(prompt, nullptr);
    // The prompt is centred as a box 200 wide and 100 high, but its top never goes above 30. A
    // screen 480 high puts it at 240 - 50 = 190; one 150 high would give 25, which becomes 30.
    EXPECT_EQ(prompt->x, ScreenWidth / 2 - 100);
    EXPECT_EQ(prompt->y, std::max<int32_t>(ScreenHeight / 2 - 50, 30));
    Click(PromptCancel, WindowClassDemolishRidePrompt);
    EXPECT_EQ(WindowFind(WindowClassDemolishRidePrompt, park.ride), nullptr);
    EXPECT_NE(RideGet(park.ride), nullptr);

    Click(DemolishButton);
    // Read once the prompt is open and just before the demolition, so the comparison below sees
    // little else than the refund.
    const int32_t cash = GameState.parkRecord.cash;
    Click(PromptDemolish, WindowClassDemolishRidePrompt);
    // The demolition takes the ride, the prompt and the ride's own window with it. From here on
    // Ride() may not be called, as it would dereference null.
    EXPECT_EQ(RideGet(park.ride), nullptr);
    EXPECT_EQ(WindowFind(WindowClassDemolishRidePrompt, park.ride), nullptr);
    EXPECT_EQ(Window(), nullptr);
    EXPECT_GT(GameState.parkRecord.cash, cash);
}

TEST_F(RideWindowTest, WaitingTimesStopAtTheirBoundsAndKeepMinimumAtMostMaximum) {
    RideWindowOpen(park.ride);
    game.RunFrames(1);
    PageShow(RideWindowPageOperation);
    // The limits are written straight into the record, which saves some 250 clicks. At 0 and 250
    // one more step outwards must change nothing.
    Ride().minimumWaitingTime = 0;
    Ride().maximumWaitingTime = 250;
    Click(MinimumDecrease);
    Click(MaximumIncrease);
    EXPECT_EQ(Ride().minimumWaitingTime, 0);
    EXPECT_EQ(Ride().maximumWaitingTime, 250);
    Ride().minimumWaitingTime = 10;
    Ride().maximumWaitingTime = 10;
    // Raising the minimum past the maximum pushes the maximum along: 10 and 10 become 11 and 11.
    // The two decreases then pull the minimum down with the maximum, through 10 and 10 to 9 and 9.
    Click(MinimumIncrease);
    EXPECT_EQ(Ride().minimumWaitingTime, 11);
    EXPECT_EQ(Ride().maximumWaitingTime, 11);
    Click(MaximumDecrease);
    Click(MaximumDecrease);
    EXPECT_EQ(Ride().maximumWaitingTime, 9);
    EXPECT_EQ(Ride().minimumWaitingTime, 9);
}

TEST_F(RideWindowTest, TheFirstPriceMovesByOneBetweenZeroAndTwoHundred) {
    RideWindowOpen(park.ride);
    game.RunFrames(1);
    PageShow(RideWindowPageIncome);
    struct Case {
        uint16_t from;
        int16_t button;
        uint16_t to;
    };
    // Both ends are tried in both directions: a step outwards leaves 0 and 200 as they are, a step
    // inwards gives 1 and 199. A button that did nothing at all would fail the inward cases.
    const Case cases[] = {{0, FirstDecrease, 0}, {0, FirstIncrease, 1}, {200, FirstIncrease, 200}, {200, FirstDecrease, 199}};
    for (const Case& c : cases) {
        Ride().price = c.from;
        Click(c.button);
        EXPECT_EQ(Ride().price, c.to) << c.from << " " << c.button;
    }
}

TEST_F(RideWindowTest, TheViewListOffersTrainsOnlyWhileTheyExist) {
    RideWindowOpen(park.ride);
    game.RunFrames(1);
    // Closing and then opening the ride brings it to a state with trains on the track, which the
    // flag below confirms. Without them the train rows would be disabled in both rounds and the
    // difference would not show.
    Click(CloseLight);
    Click(OpenLight);
    ASSERT_TRUE(Ride().lifecycleFlags & RideLifecycleTrainsExist);
    const int trains = Ride().trainCount;
    ASSERT_GT(trains, 0);
    for (const bool open : {true, false}) {
        if (!open) Click(CloseLight);
        Click(ViewArrow);
        const std::vector<DropdownRowSeen> rows = DropdownRowsRead();
        // One row for the overall view, one for each train and one for the single station. The
        // train rows are still listed when the ride is closed, only disabled, so row numbers do
        // not shift between the rounds.
        ASSERT_EQ(rows.size(), size_t(1 + trains + 1)) << open;
        for (int row = 1; row <= trains; row++)
            EXPECT_EQ(rows[row].disabled, !open) << row;
        EXPECT_FALSE(rows.back().disabled);
        // A point outside the list: no row is chosen, and the next round can open the list afresh.
        game.Click(5, 470);
        game.RunFrames(1);
    }
    // Choosing the station shows it.
    Choose(ViewArrow, 1 + trains);
    EXPECT_EQ(RideWindowStateOf(*Window()).selectedView, 1 + trains);
    EXPECT_NE(Window()->viewport, nullptr);
}

TEST_F(RideWindowTest, VehicleAndModeChangesWaitForTheRideToClose) {
    RideWindowOpen(park.ride);
    game.RunFrames(1);
    Click(OpenLight);
    PageShow(RideWindowPageVehicle);
    const uint8_t trains = Ride().requestedTrainCount;
    // Row 0 stands for one train, as rows count from 0 and trains from 1. While the ride is open
    // the request must stay as it was and the error window must give the reason.
    Choose(TrainsArrow, 0);
    EXPECT_EQ(Ride().requestedTrainCount, trains);
    ErrorWindowSeen error = ErrorWindowShown();
    EXPECT_TRUE(error.open);
    EXPECT_EQ(error.title, 1104);
    EXPECT_EQ(error.message, 987);
    ErrorWindowDismiss();
    // The lights are on the main page only, so the test has to go back there to close the ride
    // before it tries the same row again.
    PageShow(RideWindowPageMain);
    Click(CloseLight);
    PageShow(RideWindowPageVehicle);
    Choose(TrainsArrow, 0);
    EXPECT_EQ(Ride().requestedTrainCount, 1);
    EXPECT_FALSE(ErrorWindowShown().open);
}

TEST_F(RideWindowTest, OperationChecksToggleTheirDepartureBitsAndTheOptionKeepsToTheTypesBounds) {
    Close();
    PageShow(RideWindowPageOperation);
    struct Toggle {
        int16_t box;
        uint8_t bit;
    };
    // Each box flips one bit of departFlags and leaves the rest alone, which the exclusive or
    // checks in both directions: 0x48 with a click on WaitFor gives 0x40, and 0x40 gives 0x48.
    const Toggle toggles[] = {{WaitFor, 0x08}, {MinimumWait, 0x40}, {MaximumWait, 0x80}};
    for (const Toggle& t : toggles) {
        const uint8_t before = Ride().departFlags;
        Click(t.box);
        EXPECT_EQ(Ride().departFlags, before ^ t.bit) << t.box;
    }
    // One train: leaving when another arrives is not offered.
    if (Ride().trainCount < 2) {
        const uint8_t before = Ride().departFlags;
        Click(LeaveIfAnother);
        EXPECT_EQ(Ride().departFlags, before);
    }
    const RideTypeInfoRecord& info = RideTypeInfo[Ride().type];
    struct Step {
        uint8_t from;
        int16_t button;
        uint8_t to;
    };
    // The bounds come from the type's own record. A step outwards from either bound is held there,
    // and a step inwards from the lowest moves by exactly one.
    const Step steps[] = {{info.optionHighest, OptionIncrease, info.optionHighest},
                          {info.optionLowest, OptionDecrease, info.optionLowest},
                          {info.optionLowest, OptionIncrease, uint8_t(info.optionLowest + 1)}};
    for (const Step& step : steps) {
        Ride().operationOption = step.from;
        Click(step.button);
        EXPECT_EQ(Ride().operationOption, step.to) << int(step.from);
    }
}

TEST_F(RideWindowTest, ColourRowsSetTheTrackAndTheScheme) {
    RideWindowOpen(park.ride);
    game.RunFrames(1);
    PageShow(RideWindowPageColour);
    // Colour rows follow the colour numbers, so row 5 sets colour 5. The scheme is kept in the low
    // two bits of its byte; the mask leaves out the other bits, which this choice is not about.
    Choose(TrackMainArrow, 5);
    EXPECT_EQ(Ride().trackMainColour, 5);
    Choose(SchemeArrow, 2);
    EXPECT_EQ(Ride().vehicleColourScheme & 3, 2);
}

TEST_F(RideWindowTest, TheWindowListNamesThePageAndThePressedTab) {
    RideWindowOpen(park.ride);
    game.RunFrames(1);
    PageShow(RideWindowPageIncome);
    const WindowRecord& w = *Window();
    const std::string list = WindowListSeen();
    char line[96];
    // The line holds class, number, position, size and page. The 256 and 198 are written out
    // instead of taken from the window, so a change of its size shows up here as well.
    std::snprintf(line, sizeof line, "window %d %d %d %d 256 198 %d\n", WindowClassRide, park.ride, w.x, w.y,
                  int(RideWindowPageIncome));
    EXPECT_NE(list.find(line), std::string::npos) << list;
    const WidgetRecord& tab = w.widgets[int(RideWidgetTabFirst) + int(RideWindowPageIncome)];
    // Corners are listed in screen coordinates, the window's position plus the widget's offset, so
    // a reader of the list can click at their average. A window at x 100 with a tab from 3 to 33
    // lists 103 and 133. The closing 1 marks the tab as pressed.
    std::snprintf(line, sizeof line, "widget %d %d %d %d %d %d 0 1\n", int(RideWidgetTabFirst) + int(RideWindowPageIncome),
                  int(tab.type), w.x + tab.left, w.y + tab.top, w.x + tab.right, w.y + tab.bottom);
    EXPECT_NE(list.find(line), std::string::npos) << list;
    // Windows without pages say so.
    EXPECT_NE(list.find(" -1\nwidget"), std::string::npos);
}

TEST_F(RideWindowTest, ARaceWinnerIsNamedByNumberOrByName) {
    Entity* guest = GuestCreate(World(park.path.front().x) + 16, World(park.path.front().y) + 16, 32);
    ASSERT_NE(guest, nullptr);
    // The state of a race that is over: race mode, open, the in-progress bit off and the winner
    // given by entity index. It is set by hand, as a real race would take many frames.
    Ride().mode = RideModeRace;
    Ride().status = RideStatusOpen;
    Ride().lifecycleFlags &= uint16_t(~RideLifecycleRaceInProgress);
    Ride().raceWinner = guest->index;
    const uint32_t number = PersonOf(*guest).number;
    RideStatusTextRecord status = RideStatusText(Ride());
    EXPECT_EQ(status.text, 1715);
    // The guest's number has 32 bits and the arguments hold 16 each, the low half first. Number
    // 70000 is stored as 4464 and 1, since 4464 + 65536 = 70000.
    EXPECT_EQ(status.arguments[0] | uint32_t(status.arguments[1]) << 16, number);
    guest->nameTextId = UserStringAllocate("Ann", 0);
    status = RideStatusText(Ride());
    EXPECT_EQ(status.text, 1716);
    // For a named guest the first argument is the id of the name, no longer half of a number,
    // which is why another text goes with it.
    EXPECT_EQ(status.arguments[0], guest->nameTextId);
    // A winner gone from the people is not named.
    guest->type = EntityTypeVehicle;
    // The index still leads to an entity, but one that is no person. The type is put back
    // afterwards, so the entity is a guest again when the test ends.
    EXPECT_NE(RideStatusText(Ride()).text, 1716);
    guest->type = EntityTypePerson;
}

// Every page of a ride of each type, half of them with test results, is painted without a fault,
// and every game text it shows exists.
TEST_F(RideWindowTest, EveryPageOfEveryTypePaints) {
    TextsExpanded.clear();
    // The hook stays set for the whole loop instead of going through TextsPainted, which empties
    // the set each time; here the texts of all pages and types have to add up.
    TextExpandedHook = TextExpanded;
    for (int type = 0; type < RideTypeCount; type++) {
        uint8_t ride = 0;
        ASSERT_NE(RideCreateSend(uint8_t(type), ride), GameCommandFailure) << type;
        RideRecord& record = *RideGet(ride);
        if (type % 2 == 0) {
            record.lifecycleFlags |= RideLifecycleTestResults;
            // Values chosen for the edges: ratings on both sides of 1280, where the wording
            // changes, the largest speed a signed 32-bit number holds and four stations. Types
            // with odd numbers keep a new ride's values, so pages without results are painted too.
            record.excitement = int16_t(type * 40);
            record.intensity = 1279;
            record.nausea = 1280;
            record.highestSpeed = 0x7FFFFFFF;
            record.stationCount = 4;
        }
        RideWindowOpen(ride);
        for (int page = 0; page < RideWindowPageCount; page++) {
            ASSERT_TRUE(game.ClickWidget(WindowClassRide, ride, int16_t(RideWidgetTabFirst + page)));
            // The colour read is of no interest; asking for a pixel has the page painted while it
            // is showing, before the next tab replaces it.
            game.PixelAt(0, 0);
            const WindowRecord* w = WindowFind(WindowClassRide, ride);
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(RideWindowStateOf(*const_cast<WindowRecord*>(w)).page, page);
        }
        WindowCloseByClass(WindowClassRide, ride);
    }
    TextExpandedHook = nullptr;
    // Guards the check below: if the hook were never called, the set would be empty and the loop
    // would pass without looking at a single text.
    EXPECT_GT(TextsExpanded.size(), 100u);
    // Text 0 is what an argument nobody gave reads as: it draws nothing.
    for (uint16_t text : TextsExpanded)
        if (text != 0 && text < UserStringIdFirst) {
            // Only ids below UserStringIdFirst are game texts. Those above it are names held
            // elsewhere, which this lookup is not for.
            EXPECT_FALSE(GameTextView(text).empty()) << "text " << text << " is drawn";
        }
}

TEST_F(RideWindowTest, AWindowWhoseRideIsGoneClosesAtItsNextEvent) {
    RideWindowOpen(park.ride);
    game.RunFrames(1);
    PageShow(RideWindowPageCustomers);
    ASSERT_NE(Window(), nullptr);
    // The ride is emptied in its record and no demolish command is sent, so nothing tells the
    // window. It has to find out by itself when an event reaches it.
    Ride().type = RideTypeNone;
    game.RunFrames(40); // the once-a-second update reaches it
    EXPECT_EQ(Window(), nullptr);
}

TEST_F(RideWindowTest, AChangeOfTrainsShowsTheFirstVehicleOnTheColourPage) {
    Close();
    PageShow(RideWindowPageColour);
    // The second vehicle is selected directly in the window's state. No frame runs between the
    // command and the check, so the selection must be reset by the command itself and not by a
    // later update.
    RideWindowStateOf(*Window()).selectedVehicle = 1;
    ASSERT_NE(RideSetVehiclesSend(park.ride, RideVehicleSettingTrains, 1), GameCommandFailure);
    EXPECT_EQ(RideWindowStateOf(*Window()).selectedVehicle, 0);
}

TEST_F(RideWindowTest, InBumperCarModeTheOptionMovesByTenWithinTheTypesBounds) {
    uint8_t ride = 0;
    ASSERT_NE(RideCreateSend(RideTypeBumperCars, ride), GameCommandFailure);
    RideRecord& record = *RideGet(ride);
    ASSERT_EQ(record.mode, RideModeBumperCar);
    RideWindowOpen(ride);
    game.RunFrames(1);
    // This ride is not park.ride, so the helper Click, which uses that number, would press a
    // button of another window. The clicks here name the ride themselves.
    ASSERT_TRUE(game.ClickWidget(WindowClassRide, ride, int16_t(int(RideWidgetTabFirst) + int(RideWindowPageOperation))));
    game.RunFrames(1);
    const RideTypeInfoRecord& info = RideTypeInfo[RideTypeBumperCars];
    struct Step {
        int from;
        int16_t button;
        int to;
    };
    // Steps of ten are cut off at the bounds and not refused. Were the bounds 20 and 180, an
    // increase from 175 would give 180 and a decrease from 25 would give 20, while 20 goes up to
    // 30.
    const Step steps[] = {{info.optionLowest, OptionIncrease, info.optionLowest + 10},
                          {info.optionLowest, OptionDecrease, info.optionLowest},
                          {info.optionHighest - 5, OptionIncrease, info.optionHighest},
                          {info.optionLowest + 5, OptionDecrease, info.optionLowest}};
    for (const Step& step : steps) {
        record.operationOption = uint8_t(step.from);
        ASSERT_TRUE(game.ClickWidget(WindowClassRide, ride, step.button));
        game.RunFrames(1);
        EXPECT_EQ(record.operationOption, step.to) << step.from << " " << step.button;
    }
}

// A type with flag 0x2000 offers only the overall view, though the ride has trains and a station.
TEST_F(RideWindowTest, ATypeWithoutStationChoiceOffersOnlyTheOverallView) {
    RideWindowOpen(park.ride);
    game.RunFrames(1);
    ASSERT_GT(Ride().trainCount, 0);
    int type = 0;
    while (type < RideTypeCount && !(RideTypeInfo[type].flags & RideTypeFlagNoStationChoice))
        type++;
    ASSERT_LT(type, RideTypeCount);
    const uint8_t own = Ride().type;
    // Only the type in the record is exchanged, so the trains and the station remain and their
    // rows cannot be missing for want of them. The ASSERT before it makes sure that the search
    // ended inside the table.
    Ride().type = uint8_t(type);
    Click(ViewArrow);
    EXPECT_EQ(DropdownRowsRead().size(), 1u);
    Ride().type = own;
}

// Choosing the vehicle page closes the ride's construction window and no other ride's.
TEST_F(RideWindowTest, TheVehicleTabClosesTheRidesConstructionWindow) {
    static WindowDefinition construction = TestWindowDefinition;
    construction.windowClass = WindowClassRideConstruction;
    // Clear of where the ride window opens.
    WindowRecord* other = WindowCreateAt(construction, 530, 330, 100, 50, 0);
    ASSERT_NE(other, nullptr);
    // The windows are created without a ride number and get theirs here. They differ only in that
    // number, so the test shows that the close looks at it and not just at the class.
    other->number = uint16_t(park.ride + 1);
    WindowRecord* own = WindowCreateAt(construction, 530, 385, 100, 50, 0);
    ASSERT_NE(own, nullptr);
    own->number = park.ride;
    RideWindowOpen(park.ride);
    game.RunFrames(1);
    // Another tab is clicked first, to show that the construction window goes because of the
    // vehicle page and not because of any change of page.
    PageShow(RideWindowPageColour);
    EXPECT_NE(WindowFind(WindowClassRideConstruction, park.ride), nullptr);
    PageShow(RideWindowPageVehicle);
    EXPECT_EQ(WindowFind(WindowClassRideConstruction, park.ride), nullptr);
    EXPECT_NE(WindowFind(WindowClassRideConstruction, uint16_t(park.ride + 1)), nullptr);
}

// For a type with music the synchronise box reads "Play music" and toggles the same bit.
TEST_F(RideWindowTest, PlayMusicTogglesBitFive) {
    constexpr int16_t Synchronise = 29;
    ASSERT_TRUE(RideTypeInfo[RideTypeMerryGoRound].flags & RideTypeFlagMusic);
    NewRideShow(RideTypeMerryGoRound, RideWindowPageOperation);
    // The window keeps one bit per widget index, so the box is bit 29 of the mask, here and in
    // pressedWidgets below.
    EXPECT_FALSE(Window()->disabledWidgets & (1u << Synchronise));
    const std::set<uint16_t> shown = TextsPainted();
    EXPECT_EQ(shown.count(1284), 0u) << "the synchronise words are not shown";
    EXPECT_EQ(shown.count(1915), 0u) << "the tooltip's words are not the box's";
    const bool before = Ride().departFlags & RideDepartSynchroniseOrMusic;
    // Two clicks, first away from the starting state and then back to it, so both directions are
    // tested whichever state a new ride starts in. The pressed bit must agree with the record each
    // time.
    for (const bool set : {!before, before}) {
        Click(Synchronise);
        EXPECT_EQ((Ride().departFlags & RideDepartSynchroniseOrMusic) != 0, set);
        EXPECT_EQ((Window()->pressedWidgets >> Synchronise) & 1, set ? 1u : 0u);
    }
}

TEST_F(RideWindowTest, ExcitementReadsExtremeBelow1280AndUltraExtremeFrom1280) {
    constexpr uint16_t TextExtreme = 2404, TextUltraExtreme = 2405;
    Ride().lifecycleFlags |= RideLifecycleTestResults;
    // The painted texts do not say which row they belong to. With intensity and nausea at 0
    // neither can supply the words looked for, so a hit must come from the excitement.
    Ride().intensity = 0;
    Ride().nausea = 0;
    RideWindowOpen(park.ride);
    game.RunFrames(1);
    PageShow(RideWindowPageMeasurements);
    struct Case {
        int16_t excitement;
        uint16_t shown, notShown;
    };
    // 1279 and 1280 are the two sides of the limit. 0x7FFF is the largest value the field holds
    // and must still read as the top word.
    for (const Case& c : {Case{1279, TextExtreme, TextUltraExtreme}, Case{1280, TextUltraExtreme, TextExtreme},
                          Case{0x7FFF, TextUltraExtreme, TextExtreme}}) {
        Ride().excitement = c.excitement;
        const std::set<uint16_t> shown = TextsPainted();
        EXPECT_EQ(shown.count(c.shown), 1u) << c.excitement;
        EXPECT_EQ(shown.count(c.notShown), 0u) << c.excitement;
    }
}

// With all eight slots taken, a ninth ride's graph takes the slot asked for least recently.
TEST_F(RideWindowTest, ANinthRidesGraphTakesTheLeastRecentlyAskedSlot) {
    // Frees whatever slot the park's own ride holds, so that only the nine new rides compete for
    // the eight slots.
    RideMeasurementFree(park.ride);
    uint8_t rides[RideMeasurementSlotCount + 1];
    for (uint8_t& ride : rides) {
        ASSERT_NE(RideCreateSend(Ride().type, ride), GameCommandFailure);
        ASSERT_TRUE(RideTypeInfo[RideGet(ride)->type].flags & RideTypeFlagDataLogging);
    }
    // Showing and painting the graphs page is what asks for the ride's slot. The window is then
    // closed so that this ride stops asking, and the frames in between give each ride a different
    // time of asking; without them the order of age would not be settled.
    const auto showGraph = [&](uint8_t ride) {
        RideWindowOpen(ride);
        game.RunFrames(1);
        ASSERT_TRUE(game.ClickWidget(WindowClassRide, ride, int16_t(int(RideWidgetTabFirst) + int(RideWindowPageGraphs))));
        game.RunFrames(1);
        game.PixelAt(0, 0);
        WindowCloseByClass(WindowClassRide, ride);
        game.RunFrames(2);
    };
    for (int k = 0; k < RideMeasurementSlotCount; k++)
        showGraph(rides[k]);
    for (int k = 0; k < RideMeasurementSlotCount; k++)
        ASSERT_LT(RideGet(rides[k])->measurementSlot, RideMeasurementSlotCount) << k;
    // The first ride's graph is looked at again: the second's slot is now the oldest.
    showGraph(rides[0]);
    // Read before the ninth ride asks, because afterwards this ride has no slot to compare with.
    // By now the rides from longest unasked to latest are 1, 2 and so on to 7, then 0, so the
    // second ride must lose its slot and the first must keep its own.
    const uint8_t oldest = RideGet(rides[1])->measurementSlot;
    showGraph(rides[RideMeasurementSlotCount]);
    EXPECT_EQ(RideGet(rides[RideMeasurementSlotCount])->measurementSlot, oldest);
    EXPECT_EQ(RideGet(rides[1])->measurementSlot, RideMeasurementNone);
    EXPECT_LT(RideGet(rides[0])->measurementSlot, RideMeasurementSlotCount);
}

// The ride's income flag redraws the income page once: the flag is cleared and the page presented.
TEST_F(RideWindowTest, TheIncomeFlagRedrawsTheIncomePageOnce) {
    RideWindowOpen(park.ride);
    game.RunFrames(1);
    PageShow(RideWindowPageIncome);
    // Lets the redraws that follow from opening the page run out, so that what is presented later
    // can be put down to the flag.
    game.RunFrames(40);
    Ride().windowInvalidateFlags |= RideWindowIncome | RideWindowCustomers;
    const WindowRecord& w = *Window();
    const int32_t x = w.x + w.width / 2, y = w.y + 150; // the profit lines
    bool presented = false;
    // Runs until the income flag is gone, for at most 40 frames. The rectangles are read after
    // each paint, so those of the very frame that clears the flag are still looked at before the
    // loop ends.
    for (int frame = 0; frame < 40 && (Ride().windowInvalidateFlags & RideWindowIncome); frame++) {
        game.PixelAt(0, 0);
        for (const PresentedRectSeen& r : PresentedRead())
            presented = presented || (x >= r.left && x <= r.right && y >= r.top && y <= r.bottom);
    }
    EXPECT_FALSE(Ride().windowInvalidateFlags & RideWindowIncome);
    EXPECT_TRUE(presented);
    EXPECT_TRUE(Ride().windowInvalidateFlags & RideWindowCustomers) << "another page's flag is left";
}


// The dropdown rows of the vehicle, operation and colour pages, each chosen as a player would, and
// the setting it leaves on the ride.
TEST_F(RideWindowTest, DropdownRowsSetTheirSettings) {
    constexpr int16_t CarsArrow = 18, ModeArrow = 13, LoadArrow = 16, InspectionArrow = 31;
    constexpr int16_t TrackAdditionalArrow = 15, SupportArrow = 17, BodyArrow = 23, TrimArrow = 25;
    Close();
    const uint8_t* modes = RideTypeAllowedModes(Ride().type);
    ASSERT_NE(modes, nullptr);
    ASSERT_NE(modes[1], RideTypeListEnd) << "the fixture's type offers two modes";
    Ride().departFlags |= 0x08; // the load is offered while the ride waits for one
    // A train type may give a lowest count of 0, but a train has at least one car, so row 0 then
    // stands for 1.
    const uint8_t carsLowest = std::max<uint8_t>(1, TrainTypeInfo[Ride().trainType].carsLowest);
    struct Case {
        RideWindowPage page;
        int16_t arrow;
        int row;
        int (*setting)(const RideRecord&);
        int expected;
    };
    // The colour rows 7, 9, 11 and 13 all differ, so a choice that ends up in the wrong field is
    // noticed. The lambdas capture nothing and therefore convert to the plain function pointer
    // each case holds.
    const Case cases[] = {
        {RideWindowPageVehicle, CarsArrow, 0, [](const RideRecord& r) { return int(r.requestedCarsPerTrain); }, carsLowest},
        {RideWindowPageOperation, LoadArrow, 2, [](const RideRecord& r) { return r.departFlags & 7; }, 2},
        {RideWindowPageOperation, InspectionArrow, 4, [](const RideRecord& r) { return int(r.inspectionInterval); }, 4},
        {RideWindowPageOperation, ModeArrow, 1, [](const RideRecord& r) { return int(r.mode); }, modes[1]},
        {RideWindowPageColour, TrackAdditionalArrow, 7, [](const RideRecord& r) { return int(r.trackAdditionalColour); }, 7},
        {RideWindowPageColour, SupportArrow, 9, [](const RideRecord& r) { return int(r.supportColour); }, 9},
        {RideWindowPageColour, BodyArrow, 11, [](const RideRecord& r) { return int(r.vehicleColours[0].body); }, 11},
        {RideWindowPageColour, TrimArrow, 13, [](const RideRecord& r) { return int(r.vehicleColours[0].trim); }, 13},
    };
    for (const Case& c : cases) {
        PageShow(c.page);
        Choose(c.arrow, c.row);
        EXPECT_EQ(c.setting(Ride()), c.expected) << "page " << int(c.page) << " widget " << c.arrow;
        EXPECT_FALSE(ErrorWindowShown().open) << c.arrow;
    }
}

// The option's row says what the option sets in the ride's mode; a type whose option cannot move
// shows no row at all.
TEST_F(RideWindowTest, TheOptionRowNamesWhatItSetsByMode) {
    // The full list is checked for each case: the case's own label must be painted and the other
    // six must not, so a row that showed two labels would fail.
    constexpr uint16_t Labels[] = {1406, 1407, 1713, 1721, 1726, 1739, 1930};
    struct Case {
        uint8_t type;
        uint8_t mode;
        uint16_t label; // 0: no row
    };
    const Case cases[] = {
        {RideTypeSteelRollerCoaster, RideModePoweredLaunch, 1407},
        {RideTypeSteelRollerCoaster, RideModeStationToStation, 1406},
        {RideTypeSteelRollerCoaster, RideModeRace, 1713},
        {RideTypeSteelRollerCoaster, RideModeBumperCar, 1726},
        {RideTypeSteelRollerCoaster, RideModeSwing, 1739},
        {RideTypeSteelRollerCoaster, RideModeForwardRotation, 1930},
        {RideTypeHedgeMaze, RideModeNormal, 1721},
        {RideTypeWoodenRollerCoaster, RideModeContinuousCircuit, 0},
    };
    for (const Case& c : cases) {
        NewRideShow(c.type, RideWindowPageOperation);
        // The mode goes straight into the record, past any check of what the type offers, so one
        // coaster type can be shown in modes such as swing. TextsPainted then repaints the page
        // with it.
        Ride().mode = c.mode;
        const std::set<uint16_t> shown = TextsPainted();
        for (uint16_t label : Labels)
            EXPECT_EQ(shown.count(label), label == c.label ? 1u : 0u) << int(c.type) << " mode " << int(c.mode) << " " << label;
        // A row that is not shown must lose its buttons as well as its words; as Empty widgets
        // they are no longer there to be clicked.
        for (int16_t widget : {OptionIncrease, OptionDecrease})
            EXPECT_EQ(Window()->widgets[widget].type == WidgetType::Empty, c.label == 0) << int(c.type);
    }
}

// Ride time and length name every station's section, " / " between them; the G forces only show
// for a type that measures them.
TEST_F(RideWindowTest, MeasurementsShowEveryStationsSectionAndGForcesOnlyWhereMeasured) {
    constexpr uint16_t TimeThen = 1394, Time = 1395, LengthThen = 1397, Length = 1398, PositiveG = 1400;
    // Both bits matter: one says that there are results, the other that a rating was given without
    // measuring. The cast is needed because the bit operations give an int.
    Ride().lifecycleFlags = uint16_t((Ride().lifecycleFlags | RideLifecycleTestResults) & ~RideLifecycleRatedWithoutMeasurements);
    Ride().excitement = 500;
    ASSERT_TRUE(RideTypeInfo[Ride().type].flags & RideTypeFlagShowsSpeedAndG);
    RideWindowOpen(park.ride);
    game.RunFrames(1);
    PageShow(RideWindowPageMeasurements);
    // A section with another after it uses the "Then" text, and the last one uses the plain text.
    // One station paints only the plain ones; two stations paint both kinds.
    std::set<uint16_t> shown = TextsPainted();
    for (uint16_t text : {Time, Length, PositiveG})
        EXPECT_EQ(shown.count(text), 1u) << text;
    EXPECT_EQ(shown.count(TimeThen) + shown.count(LengthThen), 0u) << "one station: nothing follows its figures";
    // A second station, in the last slot.
    Ride().stationStart[3] = Ride().stationStart[0];
    shown = TextsPainted();
    for (uint16_t text : {TimeThen, Time, LengthThen, Length})
        EXPECT_EQ(shown.count(text), 1u) << text;
    int type = 0;
    while (type < RideTypeCount && (RideTypeInfo[type].flags & RideTypeFlagShowsSpeedAndG))
        type++;
    // Only the type changes and the results stay, so the G force line can disappear for no other
    // reason than the type's flag.
    Ride().type = uint8_t(type);
    EXPECT_EQ(TextsPainted().count(PositiveG), 0u);
}

// The graphs page says why it draws nothing: a type that logs nothing, or logging that waits for
// the next train to leave its station, in the type's own words.
TEST_F(RideWindowTest, TheGraphsPageSaysWhyItDrawsNothing) {
    constexpr uint16_t NotAvailable = 1445, WillStart = 1446;
    // Without a slot there are no samples, so the page has to explain itself. The type here does
    // log, which makes the message the one about logging still to begin.
    RideMeasurementFree(park.ride);
    RideWindowOpen(park.ride);
    game.RunFrames(1);
    PageShow(RideWindowPageGraphs);
    std::set<uint16_t> shown = TextsPainted();
    EXPECT_EQ(shown.count(WillStart), 1u);
    // The vehicle and station words are texts of their own, put in as arguments, so they show up
    // in the set by their ids.
    EXPECT_EQ(shown.count(RideTypeNouns[Ride().type].vehicle), 1u);
    EXPECT_EQ(shown.count(RideTypeNouns[Ride().type].station), 1u);
    ASSERT_FALSE(RideTypeInfo[RideTypeMerryGoRound].flags & RideTypeFlagDataLogging);
    NewRideShow(RideTypeMerryGoRound, RideWindowPageGraphs);
    shown = TextsPainted();
    EXPECT_EQ(shown.count(NotAvailable), 1u);
    EXPECT_EQ(shown.count(WillStart), 0u);
}

// The graphs page keeps its ride's slot asked for at each update, though nothing is drawn, so that
// logging starts; and once drawn, its graph area is drawn again as the slot fills.
TEST_F(RideWindowTest, TheGraphsPageKeepsLoggingAndRedrawsItsGraph) {
    constexpr int16_t Graph = 12;
    RideMeasurementFree(park.ride);
    RideWindowOpen(park.ride);
    game.RunFrames(1);
    PageShow(RideWindowPageGraphs);
    game.RunFrames(40); // the once-a-second update
    // A ride with no slot holds RideMeasurementNone, which is not below the slot count, so this
    // comparison alone tells that one was given. No paint was asked for up to here.
    EXPECT_LT(Ride().measurementSlot, RideMeasurementSlotCount);
    game.PixelAt(0, 0);
    const WindowRecord& w = *Window();
    const WidgetRecord& area = w.widgets[Graph];
    const int32_t x = w.x + (area.left + area.right) / 2, y = w.y + (area.top + area.bottom) / 2;
    bool presented = false;
    // Ends at the first presented rectangle that covers the middle of the graph. Both edges count
    // as inside.
    for (int frame = 0; frame < 40 && !presented; frame++) {
        game.PixelAt(0, 0);
        for (const PresentedRectSeen& r : PresentedRead())
            presented = presented || (x >= r.left && x <= r.right && y >= r.top && y <= r.bottom);
    }
    EXPECT_TRUE(presented);
}

// A ride's admission has one price row; a shop selling two items has two, each named by its item
// with what one earns. Held, an increase repeats at the window manager's counts.
TEST_F(RideWindowTest, TheIncomePageShowsTheRidesOwnPricesByName) {
    constexpr uint16_t Admission = 1872, ItemPrice = 1873, ProfitPerItem = 1874, ParkMap = 1787, Umbrella = 1789;
    constexpr int16_t SecondPrice = 15, SecondIncrease = 16;
    RideWindowOpen(park.ride);
    game.RunFrames(1);
    PageShow(RideWindowPageIncome);
    // The second row's price box and button must be of the Empty type, not merely disabled, since
    // a ride with one price has no second row.
    EXPECT_EQ(Window()->widgets[SecondPrice].type, WidgetType::Empty);
    EXPECT_EQ(Window()->widgets[SecondIncrease].type, WidgetType::Empty);
    std::set<uint16_t> shown = TextsPainted();
    EXPECT_EQ(shown.count(Admission), 1u);
    EXPECT_EQ(shown.count(ItemPrice) + shown.count(ProfitPerItem), 0u);

    // Held: the press raises it, then each fourth count of the hold from 16 on. The hold counts once
    // in the press's frame and once a frame after it.
    const WindowRecord& w = *Window();
    const WidgetRecord& increase = w.widgets[FirstIncrease];
    const int32_t x = w.x + (increase.left + increase.right) / 2, y = w.y + (increase.top + increase.bottom) / 2;
    struct Hold {
        int frames;
        int raised;
    };
    // As the cases show, a hold of n frames reaches count n + 2. 13 frames end at 15, one short of
    // the first repeat; 14 reach 16 and give one; 30 reach 32 and repeat at 16, 20, 24, 28 and 32,
    // five more on top of the press.
    for (const Hold& hold : {Hold{10, 1}, Hold{13, 1}, Hold{14, 2}, Hold{30, 1 + 5}}) {
        Ride().price = 10;
        // The drag starts and ends at the same point, so the button is simply held down over the
        // widget.
        game.Drag(WM_LBUTTONDOWN, x, y, x, y, hold.frames);
        game.RunFrames(1);
        EXPECT_EQ(Ride().price, 10 + hold.raised) << hold.frames << " frames";
    }

    NewRideShow(RideTypeInformationKiosk, RideWindowPageIncome);
    EXPECT_NE(Window()->widgets[SecondPrice].type, WidgetType::Empty);
    shown = TextsPainted();
    for (uint16_t text : {ItemPrice, ProfitPerItem, ParkMap, Umbrella})
        EXPECT_EQ(shown.count(text), 1u) << text;
    EXPECT_EQ(shown.count(Admission), 0u);
    const uint16_t second = Ride().secondPrice;
    Click(SecondIncrease);
    // The second row's button must change the second price; the record keeps the two apart.
    EXPECT_EQ(Ride().secondPrice, second + 1);
}

// The customers page: a ride's queue time, a shop's sales by item, and the age in years.
TEST_F(RideWindowTest, TheCustomersPageShowsItsFiguresForRidesAndShops) {
    constexpr uint16_t PerHour = 1866, Sold = 1867, Total = 1868, ThisYear = 1869, LastYear = 1870, YearsAgo = 1871;
    constexpr uint16_t QueueMinute = 1270, QueueMinutes = 1271, ParkMap = 1787;
    RideWindowOpen(park.ride);
    game.RunFrames(1);
    PageShow(RideWindowPageCustomers);
    std::set<uint16_t> shown = TextsPainted();
    for (uint16_t text : {PerHour, Total})
        EXPECT_EQ(shown.count(text), 1u) << text;
    // The queue time uses one text for a single minute and another for several. The sum is checked
    // because either may be right, but exactly one must be painted.
    EXPECT_EQ(shown.count(QueueMinute) + shown.count(QueueMinutes), 1u);
    EXPECT_EQ(shown.count(Sold), 0u);
    struct Age {
        int monthsAgo;
        uint16_t text;
    };
    const uint16_t today = GameState.dateMonth;
    // A date ten years in leaves room to go back three years without falling below 0. The real
    // date is kept and put back before the shop is created.
    GameState.dateMonth = 10 * MonthsPerYear;
    // The age counts months elapsed, not changes of year: the date is the first month of a year,
    // yet a ride built MonthsPerYear - 1 months earlier still reads as this year. A full
    // MonthsPerYear makes it last year, and a build date in the future also reads as this year.
    for (const Age& age : {Age{0, ThisYear}, Age{MonthsPerYear - 1, ThisYear}, Age{MonthsPerYear, LastYear},
                           Age{3 * MonthsPerYear, YearsAgo}, Age{-MonthsPerYear, ThisYear}}) {
        Ride().buildDate = uint16_t(GameState.dateMonth - age.monthsAgo);
        shown = TextsPainted();
        for (uint16_t text : {ThisYear, LastYear, YearsAgo})
            EXPECT_EQ(shown.count(text), text == age.text ? 1u : 0u) << age.monthsAgo << " " << text;
    }
    GameState.dateMonth = today;

    NewRideShow(RideTypeInformationKiosk, RideWindowPageCustomers);
    shown = TextsPainted();
    EXPECT_EQ(shown.count(Sold), 1u);
    EXPECT_EQ(shown.count(ParkMap), 1u);
    EXPECT_EQ(shown.count(QueueMinute) + shown.count(QueueMinutes), 0u);
}

// The vehicle choice offers one row per colour pair the scheme uses, and the chosen vehicle stays
// among them when the scheme changes.
TEST_F(RideWindowTest, TheVehicleChoiceFollowsTheScheme) {
    constexpr int16_t VehicleBox = 20, VehicleArrow = 21;
    Close();
    // Two trains are asked for so that scheme 1, with one colour pair per train, has something to
    // choose from. The ride was closed before because trains cannot be changed while it is open.
    ASSERT_NE(RideSetVehiclesSend(park.ride, RideVehicleSettingTrains, 2), GameCommandFailure);
    RideWindowOpen(park.ride);
    game.RunFrames(1);
    PageShow(RideWindowPageColour);
    struct Case {
        int scheme;
        int rows; // 1: the choice is not offered
    };
    // Scheme 1 has a pair for each train, scheme 2 one for each car of a train and scheme 0 one
    // for the whole ride. The counts are read once, before the first round. Scheme 0 comes last so
    // that a high selection from scheme 2 must fall back to 0.
    for (const Case& c : {Case{1, Ride().trainCount}, Case{2, Ride().carsPerTrain}, Case{0, 1}}) {
        Choose(SchemeArrow, c.scheme);
        ASSERT_EQ(Ride().vehicleColourScheme & 3, c.scheme);
        // The page is painted once under the new scheme before its state is read, so that the
        // selection and the disabled bit belong to that scheme.
        game.PixelAt(0, 0);
        EXPECT_LT(RideWindowStateOf(*Window()).selectedVehicle, c.rows) << c.scheme;
        EXPECT_EQ((Window()->disabledWidgets >> VehicleBox) & 1, c.rows < 2 ? 1u : 0u) << c.scheme;
        if (c.rows < 2) continue;
        Click(VehicleArrow);
        EXPECT_EQ(DropdownRowsRead().size(), size_t(c.rows)) << c.scheme;
        game.Click(5, 470);
        game.RunFrames(1);
        // The last vehicle is chosen, and stays chosen only while the next scheme has it.
        Choose(VehicleArrow, c.rows - 1);
        // With four cars this picks vehicle 3 under scheme 2; the next round's first check then
        // demands a number below that scheme's count.
        EXPECT_EQ(RideWindowStateOf(*Window()).selectedVehicle, c.rows - 1);
    }
}

} // namespace
