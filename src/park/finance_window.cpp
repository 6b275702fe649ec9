// The finances window: the accounts of the last 16 months with the loan, the cash, park value and
// weekly profit graphs, and the marketing campaigns, one page per tab.
#include "park/finance_window.h"

#include <algorithm>

#include "core/date.h"
#include "core/game_state_image.h"
#include "gfx/interface_images.h"
#include "gfx/text_draw.h"
#include "park/finance.h"
#include "park/park_window_graph.h"
#include "park/marketing_campaign_window.h"
#include "park/park_window_tabs.h"
#include "ui/widget_draw.h"
#include "ui/window_manager.h"

namespace {

constexpr int16_t Width = 530;
constexpr int16_t Height = 260;
constexpr uint8_t Colour = 1;
constexpr uint8_t PanelColour = 24;

constexpr uint16_t TextCaption = 2424;
constexpr uint16_t TextArgumentText = 863;
constexpr uint16_t TextExpenditureIncome = 1962;
constexpr uint16_t TextCash = 2039;
constexpr uint16_t TextParkValue = 2041;
constexpr uint16_t TextCompanyValue = 2042;
constexpr uint16_t TextMonthFirst = 2051; // + month of the year
constexpr uint16_t TextCashLessLoan = 2462;
constexpr uint16_t TextParkValueGraph = 2793;
constexpr uint16_t TextWeeklyProfit = 2493;
constexpr uint16_t TextCampaignsRunning = 2419;
constexpr uint16_t TextNone = 2420;
constexpr uint16_t TextCampaignsAvailable = 2421;
constexpr uint16_t TextPerWeek = 2423;
constexpr uint16_t TextRunningCampaignFirst = 2428;     // + type
constexpr uint16_t TextCampaignDescriptionFirst = 2434; // + type
constexpr uint16_t TextWeeksRemaining = 2452;
constexpr uint16_t TextAmount = 2463;
constexpr uint16_t TextIncome = 2464;
constexpr uint16_t TextLoan = 2465;
constexpr uint16_t TextTabTooltipFirst = 2494;
constexpr uint16_t TextIncrease = 1286, TextDecrease = 1287;

constexpr uint32_t TabImages[FinanceWindowPageCount] = {ImageRideTabFirst + 6 /* the ride's income */, ImageFinancesTabFirst + 1,
                                                        ImageFinancesTabFirst + 2, ImageFinancesTabFirst + 3,
                                                        ImageFinancesTabFirst + 4};
constexpr uint16_t TabTooltips[FinanceWindowPageCount] = {TextTabTooltipFirst + 0, TextTabTooltipFirst + 1,
                                                          TextTabTooltipFirst + 2, TextTabTooltipFirst + 3,
                                                          TextTabTooltipFirst + 4};
// PageWidgets builds the frame and tabs of all five pages from this one shape, so they stay in
// place when the page changes.
constexpr TabbedWindowShape Shape{Width,       Height, Colour, PanelColour, TextCaption, FinanceWindowPageCount,
                                  TabImages, TabTooltips};
// The enabled bits of the widgets that the pages share; a page with buttons of its own adds their
// bits to these.
constexpr uint32_t CommonEnabled = TabbedCommonEnabled(FinanceWindowPageCount);

// Joins the shared widgets and a page's own ones into one array. The own ones must start at
// FinanceWidgetPageFirst, which is 4 + 5 = 9, because the pages' enums count from there.
template <size_t N> constexpr auto PageWidgets(const std::array<WidgetRecord, N>& own) {
    return TabbedWindowWidgets<FinanceWindowPageCount>(Shape, own);
}

// What the window remembers between events. The handlers and drawing code learn from page which of
// the five pages they are serving.
struct State {
    uint8_t page;
    uint8_t tabFrame;
};
State& StateOf(WindowRecord& w) {
    return WindowStateOf<State>(w);
}

// Declared early because the shared mouse handler passes it on, while its body needs the Pages
// table, which in turn needs the handlers of every page.
void PageSet(WindowRecord& w, uint8_t page);

// Returns whether the click was on a shared widget such as a tab, so that a page with buttons of
// its own knows when to look further.
bool CommonMouseUp(WindowRecord& w, WidgetIndex widget) {
    return TabbedWindowCommonMouseUp(w, widget, FinanceWindowPageCount, StateOf(w).page, PageSet);
}

// The pressed bits are rebuilt from nothing, so the tab of the page just left does not stay down.
// Clearing has to come before the current tab is pressed, or it would wipe that bit too.
void CommonPrepare(WindowRecord& w) {
    w.pressedWidgets = 0;
    TabbedWindowTabsPress(w, FinanceWindowPageCount, StateOf(w).page);
}

// The frame counter wraps from 255 to 0. Only the current page's tab is marked for redrawing, not
// the whole window.
void CommonPeriodicUpdate(WindowRecord& w) {
    State& s = StateOf(w);
    s.tabFrame = uint8_t(s.tabFrame + 1);
    WidgetInvalidate(w, WidgetIndex(TabbedTabFirst + s.page));
}

// For pages without click actions of their own. The accounts page uses it too, as its loan buttons
// act on mouse down.
void OnMouseUp(WindowRecord& w, WidgetIndex widget) {
    CommonMouseUp(w, widget);
}

// --- Page 0: the accounts ------------------------------------------------------------------------------

namespace accounts {

// The numbers are indices into Widgets below, so both must keep the same order: Table is 9, Loan
// 10, LoanIncrease 11 and LoanDecrease 12.
enum Widget : uint8_t { Table = FinanceWidgetPageFirst, Loan, LoanIncrease, LoanDecrease, Count };

// The row labels belong to the window and the amounts to the scroll view, which starts at 130, so
// the labels stay put while the months scroll. Draw and ScrollDraw share these sizes to keep their
// rows level.
constexpr int32_t LabelsRight = 128;
constexpr int32_t ColumnWidth = 80;
constexpr int32_t RowHeight = 10;
constexpr int32_t HeaderHeight = 14;
constexpr int16_t TableTop = 46, TableBottom = 211;
constexpr uint32_t ScrollHorizontal = 1;

constexpr auto Widgets = PageWidgets<Count - FinanceWidgetPageFirst>({
    MakeWidget(WidgetType::ScrollView, PanelColour, LabelsRight + 2, Width - 5, TableTop, TableBottom,
               ScrollHorizontal),
    MakeWidget(WidgetType::LabelBox, PanelColour, 60, 190, 215, 226),
    MakeWidget(WidgetType::TextButton, PanelColour, 177, 189, 216, 225, TextIncrease),
    MakeWidget(WidgetType::TextButton, PanelColour, 164, 176, 216, 225, TextDecrease),
});
// Holds only while the shared part comes to 10 records, 9 numbered before the page's own and one
// more. If the shared widgets change in number, FinanceWidgetPageFirst has to follow.
static_assert(Widgets.size() == Count + 1);
// Bits 11 and 12. The page table uses this mask twice, to enable the two buttons and to make them
// repeat while held.
constexpr uint32_t Steps = (1u << LoanIncrease) | (1u << LoanDecrease);

// With 16 months and 14 types the contents are 1280 wide and 14 + 14 x 10 = 154 high.
// ScrollToNewest depends on this width to find the right end.
ScrollSize OnScrollGetSize(WindowRecord&, int) {
    return {ExpenditureMonths * ColumnWidth, HeaderHeight + ExpenditureTypeCount * RowHeight};
}

// Each press or repeat sends one step from the loan as it stands then. A loan of 4000 is paid back
// to 0 rather than to -6000, and with no loan nothing is sent. The upper limit is not tested here,
// as LoanSet refuses a loan above the maximum.
void OnMouseDown(WindowRecord&, WidgetIndex widget) {
    const int32_t loan = GameState.parkRecord.loan;
    if (widget == LoanIncrease) LoanSetSend(loan + LoanStep);
    if (widget == LoanDecrease && loan != 0) LoanSetSend(std::max(loan - LoanStep, 0));
}

// WindowDraw goes first because the texts lie on top of the panel and the loan box. The monthly
// amounts are not drawn here but in ScrollDraw.
void Draw(WindowRecord& w, const DrawTarget& target) {
    WindowDraw(w, target);
    const ParkRecord& park = GameState.parkRecord;
    WindowTextLine(w, target, 5, TableTop + 2, TextExpenditureIncome);
    // The rows match those of ScrollDraw, moved down by the table's top and a pixel of border:
    // type 3 is at 46 + 1 + 14 + 30 = 91 here and at 44 inside the table.
    for (int category = 0; category < ExpenditureTypeCount; category++)
        WindowTextLine(w, target, 5, TableTop + 1 + HeaderHeight + category * RowHeight,
                       uint16_t(ExpenditureFirstText + category));
    WindowTextLine(w, target, 5, 216, TextLoan);
    TextWords loan;
    loan.Long(park.loan);
    const WidgetRecord& box = w.widgets[Loan];
    // The 30 taken off the width keeps a long amount clear of the two buttons inside the box: the
    // text runs from 62 to at most 162, and the left button begins at 164.
    DrawTextIdClipped(TextAmount, loan.bytes, WindowTextColour, w.x + box.left + 2, w.y + box.top + 1,
                      box.right - box.left - 30, target);
    TextWords cash, value, company;
    cash.Long(park.cash);
    value.Long(park.parkValue);
    company.Long(park.companyValue);
    WindowTextLine(w, target, 5, 232, TextCash, cash);
    WindowTextLine(w, target, 5, 244, TextParkValue, value);
    WindowTextLine(w, target, 260, 244, TextCompanyValue, company);
}

// Column c shows the month c places from the oldest of the table's 16, newest at the right.
void ScrollDraw(WindowRecord&, int, const DrawTarget& target) {
    const ParkRecord& park = GameState.parkRecord;
    // The corners of FillRect are inclusive, hence the - 1. The whole target is filled, as columns
    // before the park's first month and zero amounts draw nothing over it.
    FillRect(target.x, int16_t(target.x + target.width - 1), target.y, int16_t(target.y + target.height - 1),
             ColourShade(PanelColour, 4), target);
    for (int column = 0; column < ExpenditureMonths; column++) {
        // Row 0 of expenditureTable is the current month and higher rows are older, so the order
        // is turned round to put the newest in the last column. In month 3, column 15 shows row 0,
        // column 12 shows row 3 for month 0, and column 11 comes to month -1 and is skipped.
        const int row = ExpenditureMonths - 1 - column;
        const int month = int(GameState.dateMonth) - row;
        if (month < 0) continue; // before the park began
        // Amounts and month names end 4 pixels inside their column, at 76 for the first and 156
        // for the second, so neighbouring figures do not touch.
        const int32_t right = (column + 1) * ColumnWidth - 4;
        DrawTextIdRightUnderlined(uint16_t(TextMonthFirst + month % MonthsPerYear), nullptr, WindowTextColour, right,
                                  1, target);
        for (int category = 0; category < ExpenditureTypeCount; category++) {
            const int32_t amount = park.expenditureTable[row][category];
            // A type without movement in that month is left blank instead of showing a zero.
            if (amount == 0) continue;
            TextWords words;
            words.Long(amount);
            DrawTextIdRightAligned(amount > 0 ? TextIncome : TextAmount, words.bytes, WindowTextColour, right,
                                   HeaderHeight + category * RowHeight, target);
        }
    }
}

constexpr WindowEvents Events{.mouseUp = OnMouseUp,
                              .mouseDown = OnMouseDown,
                              .periodicUpdate = CommonPeriodicUpdate,
                              .scrollGetSize = OnScrollGetSize};

// The newest month in sight.
void ScrollToNewest(WindowRecord& w) {
    const WidgetRecord& table = w.widgets[Table];
    ScrollArea& area = w.scrolls[0];
    // Puts the content's right edge at the view's right edge: 1280 - (525 - 130 - 1) = 886. The
    // max keeps the offset from going negative if the content is narrower than the view.
    // contentWidth must already be set, so PageSet calls this after the page is in place.
    area.horizontalOffset = std::max(0, area.contentWidth - (table.right - table.left - 1));
    // The thumb does not follow a directly written offset by itself, so it is brought into line
    // here.
    WindowScrollThumbsUpdate(w, 0, Table);
}

} // namespace accounts

// --- Pages 1 to 3: graphs ------------------------------------------------------------------------------

namespace graphs {

// One layout and one Draw serve the cash, value and profit pages.
enum Widget : uint8_t { Graph = FinanceWidgetPageFirst, Count };
constexpr auto Widgets = PageWidgets<Count - FinanceWidgetPageFirst>({
    MakeWidget(WidgetType::LabelBox, PanelColour, 3, Width - 4, 60, Height - 4),
});
static_assert(Widgets.size() == Count + 1);

// The page number in the state selects both the history and the figure above it. The two
// selections must agree, and in both any page other than cash or value counts as the profit page.
void Draw(WindowRecord& w, const DrawTarget& target) {
    WindowDraw(w, target);
    const ParkRecord& park = GameState.parkRecord;
    const int page = StateOf(w).page;
    const int32_t* history = page == FinanceWindowPageCashGraph    ? park.cashHistory
                             : page == FinanceWindowPageValueGraph ? park.parkValueHistory
                                                                   : park.weeklyProfitHistory;
    TextWords now;
    uint16_t text = TextWeeklyProfit;
    if (page == FinanceWindowPageCashGraph) {
        // Cash less loan can leave the 32-bit range: -2000000000 less 1000000000 would wrap to a
        // positive figure, so it is worked out in 64 bits and clamped. The lower bound is one
        // above INT32_MIN so that the amount can still be negated.
        now.Long(int32_t(std::clamp<int64_t>(int64_t(park.cash) - park.loan, INT32_MIN + 1, INT32_MAX)));
        text = TextCashLessLoan;
    } else if (page == FinanceWindowPageValueGraph) {
        now.Long(park.parkValue);
        text = TextParkValueGraph;
    } else {
        now.Long(park.lastDailyEstimate);
    }
    WindowTextLine(w, target, 5, 47, text, now);
    const WidgetRecord& box = w.widgets[Graph];
    HistoryGraphDrawMoney({w.x + box.left + 4, w.y + box.top + 4, w.x + box.right - 4, w.y + box.bottom - 4}, history,
                          WeeklyHistoryLength, target);
}

constexpr WindowEvents Events{.mouseUp = OnMouseUp, .periodicUpdate = CommonPeriodicUpdate};

} // namespace graphs

// --- Page 4: marketing ---------------------------------------------------------------------------------

namespace marketing {

// A button's number less CampaignFirst is its campaign type, the index into the park's campaign
// arrays and MarketingWeeklyCost.
enum Widget : uint8_t { CampaignFirst = FinanceWidgetPageFirst, Count = CampaignFirst + MarketingCampaignTypeCount };
constexpr int16_t AvailableTop = 130, ButtonTop = 144, ButtonHeight = 14;

// Buttons repeat every 14 pixels and cover 13 of them, which leaves a one-pixel gap: type 2 spans
// 172 to 184 and shows text 2436.
constexpr WidgetRecord CampaignButton(int type) {
    return MakeWidget(WidgetType::TextButton, PanelColour, 8, 300, int16_t(ButtonTop + ButtonHeight * type),
                      int16_t(ButtonTop + ButtonHeight * type + 12), uint32_t(TextCampaignDescriptionFirst + type));
}
constexpr auto Widgets = PageWidgets<MarketingCampaignTypeCount>({
    CampaignButton(0),
    CampaignButton(1),
    CampaignButton(2),
    CampaignButton(3),
    CampaignButton(4),
    CampaignButton(5),
});
static_assert(Widgets.size() == Count + 1);
// Six campaign types give 0x3F, moved up by 9 to 0x7E00, one bit for each campaign button.
constexpr uint32_t Enabled = CommonEnabled | (((1u << MarketingCampaignTypeCount) - 1) << CampaignFirst);

// The shared widgets are tried first, since a click on a tab may already have changed the page.
// After that, widget 13 opens the window for type 4.
void OnMouseUp(WindowRecord& w, WidgetIndex widget) {
    if (CommonMouseUp(w, widget)) return;
    if (widget >= CampaignFirst && widget < Count) MarketingCampaignWindowOpen(uint8_t(widget - CampaignFirst));
}

// The running campaigns are listed downwards from the top, while the second list has fixed
// positions to match its buttons.
void Draw(WindowRecord& w, const DrawTarget& target) {
    WindowDraw(w, target);
    const ParkRecord& park = GameState.parkRecord;
    int32_t y = WindowTextLine(w, target, 5, 47, TextCampaignsRunning) + 2;
    int running = 0;
    for (int type = 0; type < MarketingCampaignTypeCount; type++) {
        const uint8_t weeks = park.marketingCampaignWeeks[type];
        // Zero weeks means that no campaign of this type is running, and its stored subject is
        // then ignored.
        if (weeks == 0) continue;
        TextWords name;
        name.Word(uint16_t(TextRunningCampaignFirst + type));
        // The first word holds the campaign's text, so the subject's arguments start two bytes in.
        // They take up to 8 bytes, so the block must have room for 10.
        MarketingSubjectNameArguments(uint8_t(type), park.marketingCampaignSubject[type], name.bytes + 2);
        WindowTextLine(w, target, 12, y, TextArgumentText, name);
        TextWords left;
        // Without the mask, a campaign of 3 weeks in its first week, stored as 0x83, would be
        // shown as 131 weeks.
        left.Word(uint16_t(weeks & ~MarketingFirstWeekFlag));
        // y moves on only here, after the right-hand text, so that the name and the weeks left
        // share a line.
        y = WindowTextLine(w, target, 330, y, TextWeeksRemaining, left);
        running++;
    }
    if (running == 0) WindowTextLine(w, target, 12, y, TextNone);
    WindowTextLine(w, target, 5, AvailableTop, TextCampaignsAvailable);
    for (int type = 0; type < MarketingCampaignTypeCount; type++) {
        TextWords cost;
        cost.Long(MarketingWeeklyCost[type]);
        // The extra pixel sets the price level with the text of the button beside it.
        WindowTextLine(w, target, 310, ButtonTop + ButtonHeight * type + 1, TextPerWeek, cost);
    }
}

constexpr WindowEvents Events{.mouseUp = OnMouseUp, .periodicUpdate = CommonPeriodicUpdate};

} // namespace marketing

// Fills in what the five definitions have in common. Pages without a scroll view leave scrollDraw
// null.
constexpr WindowDefinition Page(FinanceWindowPage page, const WidgetRecord* widgets, uint32_t enabled,
                                uint32_t holdRepeat, const WindowEvents* events,
                                void (*draw)(WindowRecord&, const DrawTarget&),
                                void (*scrollDraw)(WindowRecord&, int, const DrawTarget&) = nullptr) {
    return {.windowClass = WindowClassFinances,
            .width = Width,
            .height = Height,
            .widgets = widgets,
            .enabledWidgets = enabled,
            .holdRepeatWidgets = holdRepeat,
            .events = events,
            .prepare = CommonPrepare,
            .draw = draw,
            .scrollDraw = scrollDraw,
            .page = int8_t(page)};
}

// PageSet indexes this table by page number, so the entries must stand in the order of
// FinanceWindowPage. The three graph entries differ only in that number, which reaches their Draw
// through the window's state.
constexpr WindowDefinition Pages[FinanceWindowPageCount] = {
    Page(FinanceWindowPageAccounts, accounts::Widgets.data(), CommonEnabled | accounts::Steps, accounts::Steps,
         &accounts::Events, accounts::Draw, accounts::ScrollDraw),
    Page(FinanceWindowPageCashGraph, graphs::Widgets.data(), CommonEnabled, 0, &graphs::Events, graphs::Draw),
    Page(FinanceWindowPageValueGraph, graphs::Widgets.data(), CommonEnabled, 0, &graphs::Events, graphs::Draw),
    Page(FinanceWindowPageProfitGraph, graphs::Widgets.data(), CommonEnabled, 0, &graphs::Events, graphs::Draw),
    Page(FinanceWindowPageMarketing, marketing::Widgets.data(), marketing::Enabled, 0, &marketing::Events,
         marketing::Draw),
};

// The page is stored before the definition is exchanged, because prepare and draw read it from the
// state. The accounts scroll to the newest month each time they are switched to.
void PageSet(WindowRecord& w, uint8_t page) {
    if (page >= FinanceWindowPageCount) page = FinanceWindowPageAccounts;
    StateOf(w).page = page;
    TabbedWindowPageSet(w, Pages[page]);
    if (page == FinanceWindowPageAccounts) accounts::ScrollToNewest(w);
}

} // namespace

void FinanceWindowOpenPage(uint32_t page) {
    // A page number from a saved news item may be anything; the accounts stand in for one out of range.
    const uint8_t shown = page < FinanceWindowPageCount ? uint8_t(page) : uint8_t(FinanceWindowPageAccounts);
    WindowRecord* w = WindowFind(WindowClassFinances);
    if (w != nullptr) {
        WindowBringToFront(w);
        // Looked up again because bringing a window to the front can move its record, which would
        // leave the earlier pointer on another window.
        w = WindowFind(WindowClassFinances);
    } else {
        w = WindowCreate(Pages[FinanceWindowPageAccounts]);
        if (w == nullptr) return;
        w->number = 0;
        StateOf(*w) = {};
        // 0xFF matches no page, so the comparison below always calls PageSet for a new window.
        // With 0 here, opening on the accounts would skip it and the table would start at its
        // oldest month.
        StateOf(*w).page = 0xFF;
    }
    // An open window already on the wanted page is left alone, which keeps its scroll position.
    if (w != nullptr && StateOf(*w).page != shown) PageSet(*w, shown);
}

void FinanceWindowOpen() {
    FinanceWindowOpenPage(FinanceWindowPageAccounts);
}
