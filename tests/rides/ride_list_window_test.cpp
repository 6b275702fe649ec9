// The ride list as a player uses it: the information shown, the sorts, the rows, and every ride
// opened or closed at once.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "core/game_state_image.h"
#include "core/game_tick.h"
#include "gfx/graphics.h"
#include "gfx/interface_images.h"
#include "gfx/sprite.h"
#include "gfx/text_draw.h"
#include "gfx/text_format.h"
#include "park/pause.h"
#include "park/scenario_index.h"
#include "park/scenario_start.h"
#include "park/startup_paths.h"
#include "rides/ride.h"
#include "rides/ride_commands.h"
#include "rides/ride_list_window.h"
#include "rides/ride_type.h"
#include "support/harness.h"
#include "support/window_readers.h"
#include "ui/shortcuts.h"
#include "ui/toolbars.h"
#include "ui/window_manager.h"

namespace {

constexpr int16_t InfoArrow = 6, SortButton = 7, CloseAllButton = 8, OpenAllButton = 9, ListView = 10;
constexpr uint16_t TextCantOpen = 983;
constexpr uint8_t MerryGoRound = 33;

// A stand-in park started from the title screen, its objective put away.
class RideListTest : public ::testing::Test {
  protected:
    void SetUp() override { Start("SC0.SC4"); }
    void Start(const char* scenario) {
        game.RunUntilTitle();
        ScenarioStartRequest(ScenarioFolderPath(scenario).c_str());
        game.RunFrames(2);
        ASSERT_FALSE(TitleModeActive());
        WindowCloseByClass(WindowClassPark);
        ShortcutKeysReset();
        game.Hover(320, 240, 1);
    }
    void Button(int widget) {
        game.ClickWidget(WindowClassTopToolbar, 0, int16_t(widget));
        game.RunFrames(1);
    }
    WindowRecord* Window() { return WindowFind(WindowClassRideList); }
    void Click(int16_t widget) {
        ASSERT_TRUE(game.ClickWidget(WindowClassRideList, 0, widget));
        game.RunFrames(1);
    }
    // Chooses the information from the list's dropdown, as a player would.
    void Show(uint8_t info) {
        Click(InfoArrow);
        const WindowRecord* list = WindowFind(WindowClassDropdown);
        ASSERT_NE(list, nullptr);
        game.Click(list->x + 10, list->y + 6 + info * 10 + 4);
        game.RunFrames(1);
        ASSERT_EQ(RideListInfoType, info);
    }
    // The list's rides as the next frame paints them (a paused game refreshes the list as it paints).
    std::vector<uint8_t> Rows() {
        game.Screen();
        const std::span<const uint8_t> rows = RideListRows();
        return {rows.begin(), rows.end()};
    }
    // The screen point in the middle of a row of the list, `x` from the list's left.
    ScreenPoint RowPoint(int row, int32_t x = 20) {
        const WindowRecord* w = Window();
        const WidgetRecord& list = w->widgets[ListView];
        return {w->x + list.left + 1 + x, w->y + list.top + 1 + row * 10 + 5};
    }
    uint8_t NewRide(uint8_t type) {
        uint8_t ride = RideNone;
        EXPECT_NE(RideCreateSend(type, ride), GameCommandFailure);
        return ride;
    }
    void Pause(bool paused) {
        if (GamePausedNow() != paused) PauseToggleSend();
        ASSERT_EQ(GamePausedNow(), paused);
    }
    // The park's own rides go; new ones of the type, named, take numbers from 0.
    std::vector<uint8_t> RidesMade(const std::vector<const char*>& names) {
        for (int number = 0; number < RideCount; number++)
            if (RideGet(uint8_t(number)) != nullptr) RideDemolishSend(uint8_t(number));
        std::vector<uint8_t> made;
        for (const char* name : names) {
            made.push_back(NewRide(MerryGoRound));
            EXPECT_NE(RideRenameSend(made.back(), name), GameCommandFailure);
        }
        return made;
    }
    std::string Name(uint8_t ride) {
        char name[TextBufferSize];
        RideNameFormat(ride, name, sizeof name);
        return name;
    }

    GameHarness game;
};

class RideListCoasterPark : public RideListTest {
  protected:
    void SetUp() override { Start("SC2.SC4"); }
};

// The row's information as the list draws it.
std::string InfoShown(const RideRecord& ride, uint8_t info) {
    const RideListInfoText text = RideListInfoOf(ride, info);
    if (text.text == RideListInfoNone) return "";
    FormatArguments arguments = FormatArgumentsOver(text.arguments, sizeof text.arguments);
    char output[TextBufferSize];
    FormatText(text.text, arguments, output);
    return output;
}

} // namespace

// Four rides whose figures and names each order them differently; ties keep the rides' order.
TEST_F(RideListTest, EachSortOrdersTheRidesByItsFigureLargerFirstAndNamesInTextOrder) {
    const std::vector<uint8_t> made = RidesMade({"Cobra", "Apple", "Dragon", "Bumper"});
    ASSERT_EQ(made, (std::vector<uint8_t>{0, 1, 2, 3}));
    Pause(true);
    RideRecord* a = RideGet(0);
    RideRecord* b = RideGet(1);
    RideRecord* c = RideGet(2);
    RideRecord* d = RideGet(3);
    // Queues count only at stations with an entrance: B's long one has none.
    a->stationEntrance[0] = 0x0505, a->queueLength[0] = 3;
    b->queueLength[0] = 9;
    c->stationEntrance[0] = c->stationEntrance[2] = 0x0606, c->queueLength[0] = c->queueLength[2] = 2;
    d->stationEntrance[1] = 0x0707, d->queueLength[1] = 1;
    a->queueTime[0] = 5, b->queueTime[3] = 7, c->queueTime[0] = 2, d->queueTime[1] = 5;
    a->popularity = 10, b->popularity = 5, c->popularity = 20, d->popularity = 0;
    a->satisfaction = 1, b->satisfaction = 30, c->satisfaction = 15, d->satisfaction = 30;
    a->reliability = 0x5000, b->reliability = 0x6400, c->reliability = 0x2000, d->reliability = 0x5001;
    a->downtime = 3, b->downtime = 0, c->downtime = 50, d->downtime = 7;
    a->profitPerHour = -500, b->profitPerHour = RideMoneyPerHourUnknown;
    c->profitPerHour = 1200, d->profitPerHour = 0;
    Button(TopToolbarRideList);
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Rows(), (std::vector<uint8_t>{1, 3, 0, 2})) << "opened sorted by name";
    const struct {
        uint8_t info;
        std::vector<uint8_t> order;
    } cases[] = {
        {RideListInfoQueueLength, {2, 0, 3, 1}}, {RideListInfoQueueTime, {1, 0, 3, 2}},
        {RideListInfoPopularity, {2, 0, 1, 3}},  {RideListInfoSatisfaction, {1, 3, 2, 0}},
        {RideListInfoReliability, {1, 3, 0, 2}}, {RideListInfoDownTime, {2, 3, 0, 1}},
        {RideListInfoProfit, {2, 3, 0, 1}},      {RideListInfoStatus, {1, 3, 0, 2}},
    };
    for (const auto& c : cases) {
        Show(c.info);
        Click(SortButton);
        EXPECT_EQ(Rows(), c.order) << "information " << int(c.info);
    }
}

// Figures change all the time; the list keeps its order until "Sort", a new name, or a ride made or
// demolished, even one demolished and another made between two refreshes.
TEST_F(RideListTest, TheOrderHoldsUntilSortARenameOrAChangeInTheRides) {
    RidesMade({"A", "B", "C", "D"});
    Pause(true);
    const uint8_t popularity[4] = {10, 5, 20, 0};
    for (int ride = 0; ride < 4; ride++)
        RideGet(uint8_t(ride))->popularity = popularity[ride];
    Button(TopToolbarRideList);
    Show(RideListInfoPopularity);
    EXPECT_EQ(Rows(), (std::vector<uint8_t>{0, 1, 2, 3})) << "a new information alone does not sort";
    Click(SortButton);
    EXPECT_EQ(Rows(), (std::vector<uint8_t>{2, 0, 1, 3}));

    RideGet(3)->popularity = 40;
    game.RunFrames(3);
    EXPECT_EQ(Rows(), (std::vector<uint8_t>{2, 0, 1, 3})) << "a figure changed";
    ASSERT_NE(RideRenameSend(1, "Bee"), GameCommandFailure);
    game.RunFrames(1);
    EXPECT_EQ(Rows(), (std::vector<uint8_t>{3, 2, 0, 1})) << "renamed";

    RideGet(0)->popularity = 60;
    Pause(false);
    ASSERT_NE(RideDemolishSend(1), GameCommandFailure);
    game.RunFrames(1);
    EXPECT_EQ(Rows(), (std::vector<uint8_t>{0, 3, 2})) << "one ride fewer";

    // Ride 3 goes and the new ride takes the free number 1: the count is as it was.
    RideGet(2)->popularity = 90;
    ASSERT_NE(RideDemolishSend(3), GameCommandFailure);
    ASSERT_EQ(NewRide(MerryGoRound), 1);
    RideGet(1)->popularity = 1;
    game.RunFrames(1);
    EXPECT_EQ(Rows(), (std::vector<uint8_t>{2, 0, 1}));
}

// What each information shows of a ride, with the "Unknown" forms and the rows left empty.
TEST(RideListInfo, EachInformationShowsItsTextsAndWarnsOfABreakdownOrCrash) {
    RideRecord ride{};
    ride.type = MerryGoRound;
    ride.status = RideStatusOpen;
    for (int station = 0; station < RideStationCount; station++)
        ride.stationEntrance[station] = RideStationNone;
    RideRecord stall = ride;
    stall.type = 30; // a drink stall
    const struct Case {
        const char* what;
        void (*set)(RideRecord&);
        uint8_t info;
        const char* shown;
        bool warning;
    } cases[] = {
        {"open", [](RideRecord&) {}, RideListInfoStatus, "0 people on ride", false},
        {"closed", [](RideRecord& r) { r.status = RideStatusClosed; }, RideListInfoStatus, "Closed", false},
        {"broken down", [](RideRecord& r) { r.lifecycleFlags = RideLifecycleBrokenDown; }, RideListInfoStatus,
         "Broken Down", true},
        {"crashed", [](RideRecord& r) { r.lifecycleFlags = RideLifecycleCrashed; }, RideListInfoStatus,
         "Crashed!", true},
        {"no queue", [](RideRecord&) {}, RideListInfoQueueLength, "Nobody in queue line", false},
        {"one queuing", [](RideRecord& r) { r.stationEntrance[0] = 0x0101, r.queueLength[0] = 1; },
         RideListInfoQueueLength, "1 person in queue line", false},
        {"two stations queuing",
         [](RideRecord& r) {
             r.stationEntrance[0] = r.stationEntrance[1] = 0x0101;
             r.queueLength[0] = 1, r.queueLength[1] = 40;
         },
         RideListInfoQueueLength, "41 people in queue line", false},
        {"no queue time", [](RideRecord&) {}, RideListInfoQueueTime, "0 minutes queue time", false},
        {"one minute", [](RideRecord& r) { r.queueTime[2] = 1; }, RideListInfoQueueTime,
         "1 minute queue time", false},
        {"the longest queue time", [](RideRecord& r) { r.queueTime[1] = 4, r.queueTime[3] = 9; },
         RideListInfoQueueTime, "9 minutes queue time", false},
        {"popularity unknown", [](RideRecord& r) { r.popularity = 0xff; }, RideListInfoPopularity,
         "Popularity: Unknown", false},
        {"popularity", [](RideRecord& r) { r.popularity = 12; }, RideListInfoPopularity, "Popularity: 48%",
         false},
        {"satisfaction unknown", [](RideRecord& r) { r.satisfaction = 0xff; }, RideListInfoSatisfaction,
         "Satisfaction: Unknown", false},
        {"satisfaction", [](RideRecord& r) { r.satisfaction = 19; }, RideListInfoSatisfaction,
         "Satisfaction: 95%", false},
        {"reliability", [](RideRecord& r) { r.reliability = 0x57c0; }, RideListInfoReliability,
         "Reliability: 87%", false},
        {"down-time", [](RideRecord& r) { r.downtime = 14; }, RideListInfoDownTime, "Down-Time: 14%", false},
        {"profit unknown", [](RideRecord& r) { r.profitPerHour = RideMoneyPerHourUnknown; },
         RideListInfoProfit, "", false},
        {"profit", [](RideRecord& r) { r.profitPerHour = 12340; }, RideListInfoProfit,
         "Profit: 12340 per hour", false},
        {"a loss", [](RideRecord& r) { r.profitPerHour = -250; }, RideListInfoProfit, "Profit: -250 per hour",
         false},
    };
    // Money in the currency set: the figures above stand for it.
    const auto money = [](std::string shown) {
        for (const int32_t tenths : {12340, -250}) {
            const size_t at = shown.find(std::to_string(tenths));
            if (at == std::string::npos) continue;
            char formatted[32];
            FormatMoneyWhole(tenths, formatted, sizeof formatted);
            shown.replace(at, std::to_string(tenths).size(), formatted);
        }
        return shown;
    };
    for (const Case& c : cases) {
        RideRecord shown = ride;
        c.set(shown);
        EXPECT_EQ(InfoShown(shown, c.info), money(c.shown)) << c.what;
        EXPECT_EQ(RideListInfoOf(shown, c.info).warning, c.warning) << c.what;
    }
    // Shops and stalls break down never: no reliability or down-time.
    EXPECT_EQ(InfoShown(stall, RideListInfoReliability), "");
    EXPECT_EQ(InfoShown(stall, RideListInfoDownTime), "");
    EXPECT_EQ(InfoShown(stall, RideListInfoStatus), "Open");
}

// On screen: a broken-down and a crashed ride's status in red, the others not; the row under the
// pointer lit; a click on a row opens that ride's window.
TEST_F(RideListTest, RowsShowTheWarningColourTheHoveredRowAndOpenTheirRide) {
    RidesMade({"A", "B", "C"});
    Pause(true);
    RideGet(0)->lifecycleFlags |= RideLifecycleBrokenDown;
    RideGet(2)->lifecycleFlags |= RideLifecycleCrashed;
    Button(TopToolbarRideList);
    const uint8_t red = SpriteData(TextColourTableImage)[3 * 4];
    const auto redPixels = [&](const std::vector<uint8_t>& screen, int row, int32_t from, int32_t to) {
        int count = 0;
        for (int32_t y = RowPoint(row).y - 5; y < RowPoint(row).y + 5; y++)
            for (int32_t x = RowPoint(row, from).x; x < RowPoint(row, to).x; x++)
                count += screen[size_t(y * ScreenWidth + x)] == red;
        return count;
    };
    game.Hover(RowPoint(1).x, RowPoint(1).y, 1);
    std::vector<uint8_t> screen = game.Screen();
    const std::vector<uint8_t> expected = {0, 1, 2};
    ASSERT_EQ(Rows(), expected);
    EXPECT_GT(redPixels(screen, 0, 160, 300), 20) << "broken down";
    EXPECT_EQ(redPixels(screen, 1, 160, 300), 0) << "closed";
    EXPECT_GT(redPixels(screen, 2, 160, 300), 20) << "crashed";
    EXPECT_EQ(redPixels(screen, 0, 0, 150), 0) << "the name is not a warning";
    // The hovered row is lit past its texts; the others keep the list's colour there.
    const auto at = [&](ScreenPoint p) { return screen[size_t(p.y * ScreenWidth + p.x)]; };
    EXPECT_NE(at(RowPoint(1, 290)), at(RowPoint(0, 290)));
    EXPECT_EQ(at(RowPoint(0, 290)), at(RowPoint(2, 290)));
    game.Hover(RowPoint(2).x, RowPoint(2).y, 1);
    screen = game.Screen();
    EXPECT_NE(at(RowPoint(2, 290)), at(RowPoint(1, 290)));

    game.Click(RowPoint(2).x, RowPoint(2).y);
    game.RunFrames(1);
    EXPECT_NE(WindowFind(WindowClassRide, 2), nullptr);
    EXPECT_EQ(WindowFind(WindowClassRide, 0), nullptr);
}

// In the coaster park: "Close All" closes every ride; with one ride that cannot open among them,
// "Open All" shows that ride's error and opens all the others. The buttons' pictures follow.
TEST_F(RideListCoasterPark, OpenAllShowsTheErrorOfTheRideThatCannotOpenAndOpensTheOthers) {
    std::vector<uint8_t> rides;
    for (int number = 0; number < RideCount; number++)
        if (RideGet(uint8_t(number)) != nullptr) rides.push_back(uint8_t(number));
    ASSERT_GE(rides.size(), 4u);
    Button(TopToolbarRideList);
    const auto image = [&](int16_t widget) {
        game.Screen();
        return Window()->widgets[widget].content;
    };
    EXPECT_EQ(image(CloseAllButton), ImageRideListCloseAll);
    Click(CloseAllButton);
    for (uint8_t ride : rides)
        EXPECT_EQ(RideGet(ride)->status, RideStatusClosed) << Name(ride);
    EXPECT_EQ(image(CloseAllButton), ImageRideListCloseAll + 1) << "no ride is open";
    EXPECT_EQ(image(OpenAllButton), ImageRideListOpenAll);

    // A new ride without track takes the number of a demolished one, among the others.
    const uint8_t gone = rides[1];
    ASSERT_NE(RideDemolishSend(gone), GameCommandFailure);
    const uint8_t unbuilt = NewRide(RideGet(rides[0])->type);
    ASSERT_EQ(unbuilt, gone);
    game.RunFrames(1);
    Click(OpenAllButton);
    const ErrorWindowSeen error = ErrorWindowShown();
    ASSERT_TRUE(error.open);
    EXPECT_EQ(error.title, TextCantOpen);
    EXPECT_EQ(error.titleShown, "Can't open " + Name(unbuilt) + "...");
    for (uint8_t ride : rides)
        EXPECT_EQ(RideGet(ride)->status, ride == unbuilt ? RideStatusClosed : RideStatusOpen) << Name(ride);
    EXPECT_EQ(image(OpenAllButton), ImageRideListOpenAll) << "one ride is still closed";
    EXPECT_EQ(image(CloseAllButton), ImageRideListCloseAll);
    ErrorWindowDismiss();
    ASSERT_NE(RideDemolishSend(unbuilt), GameCommandFailure);
    EXPECT_EQ(image(OpenAllButton), ImageRideListOpenAll + 1) << "every ride is open";
}
