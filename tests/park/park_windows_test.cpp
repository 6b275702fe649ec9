// The park, finances, new campaign, research and messages windows as a player uses them: the toolbar
// buttons that open them, the fee, opening and naming the park, buying land, the loan, campaigns,
// research funding and the archived news.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "core/game_state_image.h"
#include "core/land_rights.h"
#include "core/map.h"
#include "gfx/game_text.h"
#include "gfx/text_format.h"
#include "park/finance.h"
#include "park/finance_window.h"
#include "park/news.h"
#include "park/news_window.h"
#include "park/park.h"
#include "park/park_window.h"
#include "park/research.h"
#include "park/scenario_index.h"
#include "support/bare_land.h"
#include "support/park_builder.h"
#include "support/window_readers.h"
#include "ui/gridlines.h"
#include "ui/input.h"
#include "ui/park_game_fixture.h"
#include "ui/toolbars.h"
#include "ui/viewport_manager.h"
#include "ui/window_manager.h"

using namespace park_builder;

namespace {

// Widget numbers as --windows lists them.
constexpr int16_t ParkTabFirst = 4, ParkOpen = 13, ParkClose = 14, ParkBuyLand = 15, ParkBuyRights = 16,
                  ParkRename = 18, FeeIncrease = 12, FeeDecrease = 13, ChartButton = 11;
// A name ending in First is the base of a run of widgets: the page, campaign or category number is
// added to it, so campaign 2 would be widget 9 + 2 = 11.
constexpr int16_t FinanceTabFirst = 4, LoanIncrease = 11, LoanDecrease = 12, CampaignFirst = 9;
constexpr int16_t CampaignSubjectArrow = 4, CampaignStart = 7;
constexpr int16_t ResearchTabFirst = 4, FundingArrow = 8, PriorityFirst = 10;

// Kept at file scope because the hook is handed only a text id and has no way to reach the
// fixture.
std::set<uint16_t> TextsExpanded;
void TextExpanded(uint16_t textId) {
    TextsExpanded.insert(textId);
}

// Drives the windows by widget number and reads back what a player would see: which page is open,
// how many windows of a class exist, which texts get painted and what the park is called.
class ParkWindows : public ParkGame {
  protected:
    ParkRecord& Park() { return GameState.parkRecord; }
    // Runs one frame after the click so that its effects are in place when the test looks. The
    // assertion leaves only this helper, so the calling test goes on after a failed click.
    void Click(WindowClass windowClass, int16_t widget) {
        ASSERT_TRUE(game.ClickWidget(windowClass, 0, widget)) << "class " << int(windowClass) << " widget " << widget;
        game.RunFrames(1);
    }
    // Gives -1 both when no window of the class is open and when the open one has no page
    // definition. A test expecting -1 therefore needs Count as well to know that the window is
    // there.
    int Page(WindowClass windowClass) {
        const WindowRecord* w = WindowFind(windowClass);
        return w != nullptr && w->definition != nullptr ? w->definition->page : -1;
    }
    int Count(WindowClass windowClass) {
        int count = 0;
        for (const WindowSeen& seen : WindowsInZOrder())
            count += seen.windowClass == windowClass;
        return count;
    }
    // Collects the ids of the texts one full repaint expands. The whole screen is invalidated
    // first, since text that has not changed would otherwise not be drawn again. The set is
    // emptied before the hook goes in, and the hook is removed right after the paint, so texts
    // expanded at other times do not get into the result.
    std::set<uint16_t> TextsPainted() {
        ScreenInvalidateAll();
        TextsExpanded.clear();
        TextExpandedHook = TextExpanded;
        game.Screen();
        TextExpandedHook = nullptr;
        return TextsExpanded;
    }
    // The name is a text id plus four bytes of arguments, so it has to be formatted before it can
    // be compared. The bytes are copied out first, and the formatter works on the copy and not on
    // the park record.
    std::string ParkName() {
        uint8_t block[4];
        std::memcpy(block, &Park().nameArgument, 4);
        FormatArguments arguments = FormatArgumentsOver(block, sizeof block);
        char name[TextBufferSize];
        FormatText(Park().nameTextId, arguments, name);
        return name;
    }
    // Chooses a row of the dropdown the arrow opens.
    void Choose(WindowClass windowClass, int16_t arrow, int row) {
        Click(windowClass, arrow);
        const WindowRecord* list = WindowFind(WindowClassDropdown);
        ASSERT_NE(list, nullptr);
        // Rows are 10 pixels high and begin 6 below the list's top; the extra 4 aims at the
        // middle. Row 0 is clicked at y + 10, row 2 at y + 30.
        game.Click(list->x + 10, list->y + 6 + row * 10 + 4);
        game.RunFrames(1);
    }
};

TEST_F(ParkWindows, EveryToolbarButtonOpensItsWindowOnItsPage) {
    struct Case {
        WindowClass owner;
        int16_t widget;
        WindowClass opens;
        int page;
    };
    const Case cases[] = {
        {WindowClassTopToolbar, TopToolbarFinances, WindowClassFinances, FinanceWindowPageAccounts},
        {WindowClassTopToolbar, TopToolbarResearch, WindowClassResearch, 1},
        {WindowClassTopToolbar, TopToolbarPark, WindowClassPark, ParkWindowPageEntrance},
        {WindowClassTopToolbar, TopToolbarMessages, WindowClassRecentMessages, -1},
        {WindowClassBottomToolbar, 2, WindowClassFinances, FinanceWindowPageAccounts},
        {WindowClassBottomToolbar, 3, WindowClassPark, ParkWindowPageGuests},
        {WindowClassBottomToolbar, 4, WindowClassPark, ParkWindowPageRating},
        {WindowClassBottomToolbar, 5, WindowClassRecentMessages, -1},
    };
    for (const Case& c : cases) {
        // Several cases open the same class, so the window left by an earlier case is closed
        // first; otherwise it could satisfy the count without the button having done anything.
        WindowCloseByClass(c.opens);
        Click(c.owner, c.widget);
        EXPECT_EQ(Count(c.opens), 1) << "class " << int(c.owner) << " widget " << c.widget;
        // The messages window has no pages, so its expected page is -1 and the count above is what
        // shows that it opened.
        EXPECT_EQ(Page(c.opens), c.page) << "class " << int(c.owner) << " widget " << c.widget;
    }
}

TEST_F(ParkWindows, TheFeeStepsByTenWithinNoneToOneThousand) {
    struct Case {
        uint16_t from;
        int16_t button;
        uint16_t expected;
    };
    // The steps that would leave the range are cut at its ends: 995 + 10 stops at 1000, and 5 - 10
    // stops at 0 where a 16-bit fee would wrap to 65531. The last two cases are plain steps in the
    // middle.
    const Case cases[] = {{995, FeeIncrease, 1000}, {1000, FeeIncrease, 1000}, {5, FeeDecrease, 0},
                          {0, FeeDecrease, 0},      {100, FeeIncrease, 110},   {100, FeeDecrease, 90}};
    ParkWindowOpenEntrancePage();
    game.RunFrames(1);
    Click(WindowClassPark, int16_t(ParkTabFirst + ParkWindowPageFee));
    ASSERT_EQ(Page(WindowClassPark), ParkWindowPageFee);
    for (const Case& c : cases) {
        // The starting fee is set by command because clicks of ten could not reach values such as
        // 995 from a multiple of ten.
        ASSERT_NE(ParkEntranceFeeSetSend(c.from, 0), GameCommandFailure);
        Click(WindowClassPark, c.button);
        EXPECT_EQ(Park().entranceFee, c.expected) << "from " << c.from;
    }
}

TEST_F(ParkWindows, TheLightsOpenAndCloseTheParkAndTheNameIsTheTypedOne) {
    ParkWindowOpenEntrancePage();
    game.RunFrames(1);
    Click(WindowClassPark, ParkOpen);
    EXPECT_TRUE(Park().flags & ParkFlagOpen);
    Click(WindowClassPark, ParkClose);
    EXPECT_FALSE(Park().flags & ParkFlagOpen);

    const std::string before = ParkName();
    Click(WindowClassPark, ParkRename);
    ASSERT_TRUE(game.Answer("Sunny Hollow"));
    game.RunFrames(1);
    EXPECT_EQ(ParkName(), "Sunny Hollow");
    // An empty name is refused and the park keeps its name.
    Click(WindowClassPark, ParkRename);
    ASSERT_TRUE(game.Answer(""));
    game.RunFrames(1);
    EXPECT_EQ(ParkName(), "Sunny Hollow");
    // Had the park been called Sunny Hollow from the start, the comparisons above would prove
    // nothing about the typed name.
    EXPECT_NE(before, ParkName());
}

TEST_F(ParkWindows, TheObjectivePageOpensOverAnotherPageInTheSameWindow) {
    ParkWindowOpenRatingPage();
    game.RunFrames(1);
    ParkWindowOpenObjectivePage();
    game.RunFrames(1);
    // Asking for another page must switch the open window, not add a second one of the class.
    EXPECT_EQ(Count(WindowClassPark), 1);
    EXPECT_EQ(Page(WindowClassPark), ParkWindowPageObjective);
    ParkWindowOpenAwardsPage();
    game.RunFrames(1);
    EXPECT_EQ(Page(WindowClassPark), ParkWindowPageAwards);
}

TEST_F(ParkWindows, TheChartNameIsOfferedOnlyAfterAnAchievementAndAnEmptyOneChangesNothing) {
    ParkWindowOpenObjectivePage();
    game.RunFrames(1);
    const WindowRecord* w = WindowFind(WindowClassPark);
    ASSERT_NE(w, nullptr);
    // Before the objective is achieved the button's place holds an empty widget, so there is
    // nothing to click.
    EXPECT_EQ(w->widgets[ChartButton].type, WidgetType::Empty);

    // The flag is set by hand in place of playing the scenario to its goal; the window offers the
    // button from the flag.
    Park().flags |= ParkFlagObjectiveAchieved;
    const uint16_t slot = GameState.scenarioNumber;
    // The scenario number indexes the chart names below, so it has to be a real slot before
    // anything is written there.
    ASSERT_LT(slot, ScenarioSlotCount);
    // Cleared so that a zero first byte after the empty answer means that nothing was stored.
    std::memset(ScenarioIndex.chartNames[slot], 0, ScenarioChartNameSize);
    // The window needs a frame to turn the empty widget into a button before it can be clicked.
    game.RunFrames(1);
    Click(WindowClassPark, ChartButton);
    ASSERT_TRUE(game.Answer(""));
    game.RunFrames(1);
    // The flag survives an empty answer, which is why the button can be clicked a second time
    // below.
    EXPECT_TRUE(Park().flags & ParkFlagObjectiveAchieved);
    EXPECT_EQ(ScenarioIndex.chartNames[slot][0], 0);

    Click(WindowClassPark, ChartButton);
    ASSERT_TRUE(game.Answer("A player whose name goes on and on and on"));
    game.RunFrames(1);
    EXPECT_FALSE(Park().flags & ParkFlagObjectiveAchieved);
    // The 41 characters typed are cut to 31, so the stored name ends after "goes on and".
    EXPECT_EQ(std::string(ScenarioIndex.chartNames[slot]), std::string("A player whose name goes on and on and on", 31));
}

TEST_F(ParkWindows, ObjectivesAwardsAndParkSizeShowTheirTexts) {
    ParkWindowOpenObjectivePage();
    game.RunFrames(1);
    // A type out of range reads as none.
    Park().objectiveType = 9;
    EXPECT_TRUE(TextsPainted().count(2414));
    Park().objectiveType = ObjectiveParkValue;
    EXPECT_TRUE(TextsPainted().count(2416));

    ParkWindowOpenAwardsPage();
    for (AwardSlot& slot : Park().awardSlots)
        slot = {};
    // With no award in any slot the page shows text 2865 in place of a list.
    EXPECT_TRUE(TextsPainted().count(2865));
    // An award type out of range is not drawn.
    Park().awardSlots[0] = {5, 9};
    EXPECT_TRUE(TextsPainted().count(2865));
    // Slot 0 still holds the award of type 9, so this also shows that an undrawable award is
    // passed over and does not end the list. The second field is the type: 3 gives text 2480 + 3 =
    // 2483.
    Park().awardSlots[1] = {5, 3};
    std::set<uint16_t> shown = TextsPainted();
    EXPECT_FALSE(shown.count(2865));
    EXPECT_TRUE(shown.count(2480 + 3));

    WindowRecord* w = WindowFind(WindowClassPark);
    ASSERT_NE(w, nullptr);
    Click(WindowClassPark, int16_t(ParkTabFirst + ParkWindowPageStatistics));
    // The measurement setting is a global that outlives the test, so it is kept here and put back
    // at the end.
    const uint8_t saved = MeasurementSetting;
    MeasurementSetting = 0;
    EXPECT_TRUE(TextsPainted().count(2342));
    MeasurementSetting = 1;
    EXPECT_TRUE(TextsPainted().count(2341));
    MeasurementSetting = saved;
}

TEST_F(ParkWindows, TheBuyLandToolBuysTheTileUnderThePointerAndHoldsTheGridlinesWhileActive) {
    ParkWindowOpenEntrancePage();
    game.RunFrames(1);
    // The show counts may already be held by something else, so the checks compare with these
    // starting values.
    const uint8_t gridlines = GridlinesShowCount, ownership = LandOwnershipShowCount;
    // The park window covers the view's upper left; the tile is searched in what stays in sight.
    WindowRecord* w = WindowFind(WindowClassPark);
    ASSERT_NE(w, nullptr);
    // The move is relative: x stays, and the window's bottom comes to 480 - 34 = 446. A window 200
    // high at y 50 is moved by 196 and ends up at y 246.
    WindowMove(*w, 0, 480 - 34 - w->height - w->y);
    const ScreenPoint at = BareOwnedLandOnScreen();
    ASSERT_GE(at.x, 0);
    const TilePart tile = ScreenToTileQuarterOrCentre(at.x, at.y);
    // The search returns land the park already owns, so the tile is put up for sale first;
    // otherwise there would be nothing to buy.
    MapSurfaceAt(tile.x, tile.y)->SetSurfaceOwnership(OwnershipLandForSale);
    Park().landPrice = 200;

    Click(WindowClassPark, ParkBuyLand);
    EXPECT_TRUE(InputFlags & InputFlagToolActive);
    EXPECT_EQ(GridlinesShowCount, gridlines + 1);
    EXPECT_EQ(LandOwnershipShowCount, ownership + 1);

    // Short of cash: "Not enough cash - requires ...", nothing bought.
    CashSet(100);
    game.Hover(at.x, at.y, 1);
    game.Click(at.x, at.y);
    game.RunFrames(1);
    EXPECT_EQ(ErrorWindowShown().message, TextNotEnoughCashRequires);
    EXPECT_FALSE(MapSurfaceAt(tile.x, tile.y)->SurfaceOwnership() & OwnershipLandOwned);
    // Closed here so that the error does not stay open through the purchase that follows.
    ErrorWindowDismiss();
    game.RunFrames(1);

    CashSet(10000);
    game.Hover(at.x, at.y, 1);
    game.Click(at.x, at.y);
    game.RunFrames(1);
    EXPECT_TRUE(MapSurfaceAt(tile.x, tile.y)->SurfaceOwnership() & OwnershipLandOwned);
    // Exactly one tile's price is taken, so the hover and the click together bought only once.
    EXPECT_EQ(Park().cash, 10000 - 200);

    // The rights tool takes over; the land display is given back.
    Click(WindowClassPark, ParkBuyRights);
    EXPECT_EQ(LandOwnershipShowCount, ownership);
    EXPECT_EQ(ConstructionRightsShowCount, 1);
    // Switching tools leaves the gridlines held once, not twice. If the second tool added its hold
    // without the first giving its own back, the count would be 2 above the start and the grid
    // would stay on after closing.
    EXPECT_EQ(GridlinesShowCount, gridlines + 1);
    // Closing the window has to end the tool as well and give back the holds it took, which the
    // counts below confirm.
    WindowCloseByClass(WindowClassPark);
    game.RunFrames(1);
    EXPECT_FALSE(InputFlags & InputFlagToolActive);
    EXPECT_EQ(GridlinesShowCount, gridlines);
    EXPECT_EQ(ConstructionRightsShowCount, 0);
}

TEST_F(ParkWindows, TheBuyToolSendsNothingForAPointOffTheMap) {
    ParkWindowOpenEntrancePage();
    game.RunFrames(1);
    Click(WindowClassPark, ParkBuyLand);
    WindowRecord* w = WindowFind(WindowClassPark);
    ASSERT_NE(w, nullptr);
    // Scrolled to the map's corner, the view's upper left shows nothing of the map.
    WindowScrollToLocation(Main(), 0, 0, 0);
    // Gives the view time to finish scrolling before points in it are used.
    game.RunFrames(60);
    const int32_t cash = Park().cash;
    // The events go straight to the window's tool handler, both the press and the drag, so each
    // path has to cope with a point that has no tile.
    WindowSendToolDown(*w, ParkBuyLand, {Main().x + 2, Main().y + 40});
    WindowSendToolDrag(*w, ParkBuyLand, {Main().x + 4, Main().y + 42});
    game.RunFrames(1);
    EXPECT_EQ(Park().cash, cash);
    // Unchanged cash alone would also fit a purchase that was sent and refused; no error window
    // shows that none was sent.
    EXPECT_FALSE(ErrorWindowShown().open);
}

TEST_F(ParkWindows, TheLoanStepsWithinTheBankAndTheCash) {
    FinanceWindowOpen();
    game.RunFrames(1);
    // Leaves room for exactly one step of 10000: the first increase reaches the limit and the
    // second is refused.
    Park().maximumLoan = Park().loan + 10000;
    const int32_t loan = Park().loan, cash = Park().cash;
    Click(WindowClassFinances, LoanIncrease);
    EXPECT_EQ(Park().loan, loan + 10000);
    EXPECT_EQ(Park().cash, cash + 10000);
    Click(WindowClassFinances, LoanIncrease);
    EXPECT_EQ(ErrorWindowShown().message, TextBankRefusesLoan);
    EXPECT_EQ(Park().loan, loan + 10000);
    ErrorWindowDismiss();
    game.RunFrames(1);
    // Paying back takes a whole step of 10000, so 5000 in cash is too little and the loan stays as
    // it was.
    CashSet(5000);
    Click(WindowClassFinances, LoanDecrease);
    EXPECT_EQ(ErrorWindowShown().message, TextNotEnoughCashAvailable);
    EXPECT_EQ(Park().loan, loan + 10000);
}

TEST_F(ParkWindows, APageAboveTheLastOpensTheAccountsAndTheAccountsShowTheNewestMonth) {
    FinanceWindowOpenPage(9);
    game.RunFrames(1);
    EXPECT_EQ(Page(WindowClassFinances), FinanceWindowPageAccounts);
    const WindowRecord* w = WindowFind(WindowClassFinances);
    ASSERT_NE(w, nullptr);
    // The list must really be wider than its view, or the check for being scrolled to the end
    // would hold trivially with an offset of 0.
    EXPECT_GT(w->scrolls[0].horizontalOffset, 0);
    // The visible width is the widget's width without its border. A list from 3 to 503 shows 499
    // pixels, so content 800 wide must be scrolled by 301 to end at its right edge.
    EXPECT_EQ(w->scrolls[0].horizontalOffset + (w->widgets[9].right - w->widgets[9].left - 1),
              w->scrolls[0].contentWidth);
    FinanceWindowOpenPage(FinanceWindowPageMarketing);
    game.RunFrames(1);
    EXPECT_EQ(Page(WindowClassFinances), FinanceWindowPageMarketing);
}

TEST_F(ParkWindows, ACampaignStartsOnlyOnceItsRideIsChosen) {
    RidePark ridePark;
    ASSERT_TRUE(ParkWithRideBuild(ridePark));
    FinanceWindowOpenPage(FinanceWindowPageMarketing);
    game.RunFrames(1);
    Click(WindowClassFinances, int16_t(CampaignFirst + CampaignFreeRides));
    ASSERT_NE(WindowFind(WindowClassMarketingCampaign), nullptr);
    // No ride has been chosen yet, so this click must start nothing and the window must stay open
    // for the choice below.
    Click(WindowClassMarketingCampaign, CampaignStart);
    EXPECT_EQ(Park().marketingCampaignWeeks[CampaignFreeRides], 0);
    Choose(WindowClassMarketingCampaign, CampaignSubjectArrow, 0);
    // Read just before starting, so the difference afterwards is the campaign's price for one
    // week.
    const int32_t cash = Park().cash;
    Click(WindowClassMarketingCampaign, CampaignStart);
    // The weeks and the flag for the first week share one field, so a fresh campaign of one week
    // is not a plain 1.
    EXPECT_EQ(Park().marketingCampaignWeeks[CampaignFreeRides], 1 | MarketingFirstWeekFlag);
    EXPECT_EQ(Park().marketingCampaignSubject[CampaignFreeRides], ridePark.ride);
    EXPECT_EQ(Park().cash, cash - MarketingWeeklyCost[CampaignFreeRides]);
    EXPECT_EQ(WindowFind(WindowClassMarketingCampaign), nullptr);
}

TEST_F(ParkWindows, ResearchFundingAndPrioritiesAreSetAndNoFundingHasNoDate) {
    Button(TopToolbarResearch);
    ASSERT_EQ(Page(WindowClassResearch), 1);
    Choose(WindowClassResearch, FundingArrow, 0);
    EXPECT_EQ(Park().researchFundingLevel, 0);
    const uint8_t priorities = Park().researchPriorities;
    Click(WindowClassResearch, int16_t(PriorityFirst + 2));
    // Each button flips one bit, here bit 2 (1 << 2 = 4). The exclusive or makes the check
    // independent of whether the category was switched on before.
    EXPECT_EQ(Park().researchPriorities, priorities ^ 4);
    // The funding is still at level 0 here, which is what makes the other page show no date.
    Click(WindowClassResearch, int16_t(ResearchTabFirst + 0));
    EXPECT_TRUE(TextsPainted().count(2267)); // "Unknown"
}

TEST_F(ParkWindows, MessagesAreOldestFirstScrolledToTheEndAndTheirButtonsActAfterFourFrames) {
    RidePark ridePark;
    ASSERT_TRUE(ParkWithRideBuild(ridePark));
    // Each message is archived as soon as it is added. With the award message added last there are
    // 13 new ones, and the award is the newest.
    for (int k = 0; k < 12; k++) {
        NewsAdd(NewsTypeRide, 2062, ridePark.ride);
        NewsArchiveHead();
    }
    NewsAdd(NewsTypeAwards, 2858, 0);
    NewsArchiveHead();
    Button(TopToolbarMessages);
    WindowRecord* w = WindowFind(WindowClassRecentMessages);
    ASSERT_NE(w, nullptr);
    const ScrollArea& area = w->scrolls[0];
    // The offset plus the visible height equals the content height, so the window opens with the
    // newest message in sight.
    EXPECT_EQ(area.verticalOffset + (w->widgets[3].bottom - w->widgets[3].top - 1), area.contentHeight);

    // The last row's subject button: the awards page opens four frames after the press.
    const int32_t lastRowTop = w->y + w->widgets[3].top + 1 + area.contentHeight - 42 - area.verticalOffset;
    game.Click(w->x + w->widgets[3].left + 1 + 328 + 12, lastRowTop + 9 + 12);
    game.RunFrames(1);
    // One frame after the click the page must still be closed, so the delay is checked from both
    // sides.
    EXPECT_EQ(WindowFind(WindowClassPark), nullptr);
    game.RunFrames(4);
    EXPECT_EQ(Page(WindowClassPark), ParkWindowPageAwards);

    // The ride gone, its messages keep their text but lose their buttons.
    NewsSubjectRemoved(NewsTypeRide, ridePark.ride);
    // Stops at 12 because the award message, stored after the ride's messages, has a different
    // subject.
    for (int k = 0; k < 12; k++)
        EXPECT_TRUE(GameState.newsArchive[k].flags & NewsItemSubjectGone);
}

} // namespace
