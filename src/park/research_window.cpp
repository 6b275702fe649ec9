// The research window: what is being developed and the last development on one page, the funding
// and the priorities on the other.
#include "park/research_window.h"

#include <cstring>

#include "core/game_state_image.h"
#include "gfx/interface_images.h"
#include "gfx/text_draw.h"
#include "park/news.h"
#include "park/news_window.h"
#include "park/park_window_tabs.h"
#include "park/research.h"
#include "ui/tooltip.h"
#include "ui/widget_draw.h"
#include "ui/window_manager.h"

namespace {

constexpr int PageCount = 2;
constexpr int16_t Width = 300;
constexpr int16_t Height = 196;
constexpr uint8_t Colour = 1;
constexpr uint8_t PanelColour = 24;

constexpr uint16_t TextCaption = 2425;
constexpr uint16_t TextArgumentOnly = 863;
// Four ids, 2255 to 2258, lie before the next text, one for each funding level.
constexpr uint16_t TextFundingFirst = 2255; // + funding level
constexpr uint16_t TextInDevelopment = 2259;
constexpr uint16_t TextLastDevelopment = 2260;
constexpr uint16_t TextResearchFunding = 2261;
constexpr uint16_t TextResearchPriorities = 2262;
constexpr uint16_t TextCostPerMonth = 2263;
constexpr uint16_t TextStageFirst = 2264; // + stage
constexpr uint16_t TextUnknown = 2267;
constexpr uint16_t TextType = 2268;
constexpr uint16_t TextExpected = 2269;
constexpr uint16_t TextKindFirst = 2270; // ride, vehicle, track, scenery
constexpr uint16_t TextDayMonth = 2048;
constexpr uint16_t TextOrdinalFirst = 778; // "1st" + day
constexpr uint16_t TextArrow = 725;
constexpr uint16_t TextTabTooltipFirst = 2274;
constexpr uint16_t TooltipShowLast = 2002;

constexpr uint32_t TabImages[PageCount] = {ImageResearchTabFirst + 0, ImageResearchTabFirst + 1};
constexpr uint16_t TabTooltips[PageCount] = {TextTabTooltipFirst + 0, TextTabTooltipFirst + 1};
constexpr TabbedWindowShape Shape{Width, Height, Colour, PanelColour, TextCaption, PageCount, TabImages, TabTooltips};
constexpr uint32_t CommonEnabled = TabbedCommonEnabled(PageCount);
// The widgets of a page follow the shared frame and tabs. With two tabs the first of them has
// index 6.
constexpr int PageFirst = TabbedTabFirst + PageCount;

template <size_t N> constexpr auto PageWidgets(const std::array<WidgetRecord, N>& own) {
    return TabbedWindowWidgets<PageCount>(Shape, own);
}

// Kept inside the window record, so it lasts as long as the window and is shared by both pages.
struct State {
    uint8_t page;
    uint8_t tabFrame;
};
State& StateOf(WindowRecord& w) {
    return WindowStateOf<State>(w);
}

// Declared ahead because the handlers of both pages reach it through CommonMouseUp, while its body
// needs the Pages table, which in turn names those handlers.
void PageSet(WindowRecord& w, uint8_t page);

// True means the click fell on a part that both pages share and has been dealt with, so the page's
// own handler must stop there.
bool CommonMouseUp(WindowRecord& w, WidgetIndex widget) {
    return TabbedWindowCommonMouseUp(w, widget, PageCount, StateOf(w).page, PageSet);
}

// Moves the tab counter on, wrapping from 255 to 0, and redraws the tab of the current page alone,
// not the whole window.
void CommonPeriodicUpdate(WindowRecord& w) {
    State& s = StateOf(w);
    s.tabFrame = uint8_t(s.tabFrame + 1);
    WidgetInvalidate(w, WidgetIndex(TabbedTabFirst + s.page));
}

// --- Page 0: development -------------------------------------------------------------------------------

namespace development {

enum Widget : uint8_t { InDevelopment = PageFirst, LastDevelopment, ShowLast, Count };
constexpr auto Widgets = PageWidgets<Count - PageFirst>({
    MakeWidget(WidgetType::GroupBox, PanelColour, 3, Width - 4, 47, 116, TextInDevelopment),
    MakeWidget(WidgetType::GroupBox, PanelColour, 3, Width - 4, 120, Height - 4, TextLastDevelopment),
    MakeWidget(WidgetType::ImageButton, PanelColour, Width - 34, Width - 11, 140, 163, ImageResearchTabFirst + 0,
               TooltipShowLast),
});
// Holds the enum and the widget list together: the array has one record more than the enum counts,
// so a widget added to just one of them stops the build.
static_assert(Widgets.size() == Count + 1);

// Asks for the name only to learn whether there is one. The eight bytes written are thrown away.
bool LastKnown() {
    uint8_t name[8]{};
    return ResearchItemNameArguments(GameState.parkRecord.lastItemInvented, name);
}

void OnMouseUp(WindowRecord& w, WidgetIndex widget) {
    if (CommonMouseUp(w, widget)) return;
    // The item is tested again here, not just in Prepare, so a click opens nothing while no last
    // development has a name.
    if (widget == ShowLast && LastKnown()) NewsItemSubjectOpen(NewsTypeResearch, GameState.parkRecord.lastItemInvented);
}

// Both masks are built afresh from the park record, so the button becomes usable as soon as an
// item has a name. ShowLast is widget 8, so its bit is 0x100.
void Prepare(WindowRecord& w) {
    w.pressedWidgets = 0;
    TabbedWindowTabsPress(w, PageCount, StateOf(w).page);
    w.disabledWidgets = LastKnown() ? 0 : 1u << ShowLast;
}

void Draw(WindowRecord& w, const DrawTarget& target) {
    WindowDraw(w, target);
    const ParkRecord& park = GameState.parkRecord;
    // A stage past the last one is drawn as stage 0, which keeps TextStageFirst + stage among the
    // stage texts.
    const uint8_t stage = park.researchStage <= ResearchStageCompleting ? park.researchStage : 0;
    // The type: nothing is chosen in the initial stage; the category while designing; the item itself at the end.
    TextWords type;
    // The order of the tests matters: the category is checked before the last branch adds it to a
    // text id, and a finished item without a name falls through to its category.
    if (stage == ResearchStageInitial || park.researchCategoryInProgress >= ResearchCategoryCount)
        type.Word(TextUnknown);
    else if (stage == ResearchStageCompleting && ResearchItemNameArguments(park.researchItemInProgress, type.bytes))
        type.offset = 8;
    else
        type.Word(uint16_t(ResearchCategoryFirstText + park.researchCategoryInProgress));
    int32_t y = WindowTextLine(w, target, 10, 60, TextType, type);
    // Each line starts at the y that the line before gave back, so a longer text above pushes the
    // lower ones down.
    y = WindowTextLine(w, target, 10, y + 2, uint16_t(TextStageFirst + stage)) + 2;
    TextWords expected;
    // With funding level 0 the date is shown as unknown even if the park record still holds a day.
    if (park.researchExpectedDay == ResearchExpectedDayUnknown || park.researchFundingLevel == 0)
        expected.Word(TextUnknown);
    else
        expected.Word(TextDayMonth).Word(uint16_t(TextOrdinalFirst + park.researchExpectedDay % 31))
            .Word(park.researchExpectedMonth);
    WindowTextLine(w, target, 10, y, TextExpected, expected);

    TextWords last;
    const uint32_t item = park.lastItemInvented;
    // The name goes in two bytes from the start, which leaves room for the word naming its kind.
    // That word is filled in only once the name is known to exist.
    if (ResearchItemNameArguments(item, last.bytes + 2)) {
        // The upper half of the item picks the kind, with scenery first here but last among the
        // texts. An item of 0x00010005 gives index 1 and so text 2270, ride; an upper half above 3
        // counts as 3.
        static constexpr uint16_t KindText[4] = {TextKindFirst + 3, TextKindFirst + 0, TextKindFirst + 1,
                                                  TextKindFirst + 2};
        std::memcpy(last.bytes, &KindText[std::min<uint32_t>(item >> 16, 3)], 2);
        DrawWrappedTextId(TextArgumentOnly, last.bytes, WindowTextColour, w.x + 10, w.y + 136, Width - 50, target);
    } else {
        WindowTextLine(w, target, 10, 136, TextUnknown);
    }
}

constexpr WindowEvents Events{.mouseUp = OnMouseUp, .periodicUpdate = CommonPeriodicUpdate};

} // namespace development

// --- Page 1: funding -----------------------------------------------------------------------------------

namespace funding {

enum Widget : uint8_t {
    FundingGroup = PageFirst,
    FundingBox,
    FundingArrow,
    PrioritiesGroup,
    PriorityFirst,
    Count = PriorityFirst + ResearchCategoryCount
};
// The check boxes are matched to priority bits by their distance from PriorityFirst, so they must
// stay together and in category order.
static_assert(FundingGroup == 6 && PriorityFirst == 10 && Count == 16);

// Rows are 12 pixels apart: category 0 covers 112 to 123 and category 5 covers 172 to 183, still
// inside the group that ends at 192.
constexpr WidgetRecord Priority(int category) {
    return MakeWidget(WidgetType::CheckBox, PanelColour, 10, Width - 10, int16_t(112 + 12 * category),
                      int16_t(123 + 12 * category), uint32_t(ResearchCategoryFirstText + category));
}
constexpr auto Widgets = PageWidgets<Count - PageFirst>({
    MakeWidget(WidgetType::GroupBox, PanelColour, 3, Width - 4, 47, 94, TextResearchFunding),
    MakeWidget(WidgetType::DropdownBox, PanelColour, 8, 160, 61, 72),
    MakeWidget(WidgetType::TextButton, PanelColour, 149, 159, 62, 71, TextArrow),
    MakeWidget(WidgetType::GroupBox, PanelColour, 3, Width - 4, 98, Height - 4, TextResearchPriorities),
    Priority(0),
    Priority(1),
    Priority(2),
    Priority(3),
    Priority(4),
    Priority(5),
});
static_assert(Widgets.size() == Count + 1);
// Six categories give 0x3F, moved up by 10 to 0xFC00, which is widgets 10 to 15.
constexpr uint32_t PrioritiesMask = ((1u << ResearchCategoryCount) - 1) << PriorityFirst;
constexpr uint32_t Enabled = CommonEnabled | (1u << FundingBox) | (1u << FundingArrow) | PrioritiesMask;

void OnMouseUp(WindowRecord& w, WidgetIndex widget) {
    if (CommonMouseUp(w, widget)) return;
    if (widget < PriorityFirst || widget >= Count) return;
    // Flips one bit and sends the whole new set: widget 12 flips bit 2. The park record is not
    // written here; the command does that and then has the window redrawn.
    ResearchPrioritiesSend(uint8_t(GameState.parkRecord.researchPriorities ^ (1u << (widget - PriorityFirst))));
}

// The list opens over the box, taking its place, row height and colour from the widget, so moving
// the box moves the list too.
void OnMouseDown(WindowRecord& w, WidgetIndex widget) {
    if (widget != FundingArrow) return;
    const WidgetRecord& box = w.widgets[FundingBox];
    DropdownOpen(ResearchFundingLevelCount, box.colour, w.x + box.left, w.y + box.top, box.bottom - box.top + 1,
                 box.right - box.left - 3, true);
    DropdownItems.disabled = 0;
    for (int level = 0; level < ResearchFundingLevelCount; level++) {
        DropdownItems.texts[level] = uint16_t(TextFundingFirst + level);
        // The level texts take no arguments, so the space for them is cleared of whatever an
        // earlier list left.
        std::memset(DropdownItems.arguments[level], 0, DropdownItemArgumentsSize);
    }
    // Ticks the present level. The remainder keeps the shift within the rows of the list.
    DropdownItems.checked = uint64_t{1} << (GameState.parkRecord.researchFundingLevel % ResearchFundingLevelCount);
}

void OnDropdown(WindowRecord&, int16_t item, WidgetIndex owner) {
    // Only a row of this list may become a level; a negative item is no choice and sends nothing.
    if (owner != FundingArrow || item < 0 || item >= ResearchFundingLevelCount) return;
    ResearchFundingLevelSend(uint8_t(item));
}

void Prepare(WindowRecord& w) {
    w.pressedWidgets = 0;
    TabbedWindowTabsPress(w, PageCount, StateOf(w).page);
    // Bit 0 of the priorities presses widget 10, bit 5 widget 15. The mask stops stray bits from
    // pressing anything else.
    w.pressedWidgets |= uint32_t(GameState.parkRecord.researchPriorities & ResearchCategoriesAll) << PriorityFirst;
}

void Draw(WindowRecord& w, const DrawTarget& target) {
    WindowDraw(w, target);
    const uint8_t level = GameState.parkRecord.researchFundingLevel % ResearchFundingLevelCount;
    const WidgetRecord& box = w.widgets[FundingBox];
    // The text starts at 10 and may be 138 wide, so it ends at 148, just short of the arrow button
    // at 149.
    DrawTextIdClipped(uint16_t(TextFundingFirst + level), nullptr, WindowTextColour, w.x + box.left + 2,
                      w.y + box.top + 1, box.right - box.left - 14, target);
    // Four weeks of the weekly charge.
    TextWords cost;
    // The division comes first and drops any remainder, so an entry of 403 would show as 400.
    cost.Long(ResearchCostTable[level] / 4 * 4);
    WindowTextLine(w, target, 10, 78, TextCostPerMonth, cost);
}

constexpr WindowEvents Events{.mouseUp = OnMouseUp,
                              .mouseDown = OnMouseDown,
                              .dropdown = OnDropdown,
                              .periodicUpdate = CommonPeriodicUpdate};

} // namespace funding

constexpr WindowDefinition Page(uint8_t page, const WidgetRecord* widgets, uint32_t enabled, const WindowEvents* events,
                                void (*prepare)(WindowRecord&), void (*draw)(WindowRecord&, const DrawTarget&)) {
    return {.windowClass = WindowClassResearch,
            .width = Width,
            .height = Height,
            .widgets = widgets,
            .enabledWidgets = enabled,
            .events = events,
            .prepare = prepare,
            .draw = draw,
            .page = int8_t(page)};
}
// PageSet picks the entry by page number, so the order here must match the numbers passed to Page.
constexpr WindowDefinition Pages[PageCount] = {
    Page(0, development::Widgets.data(), CommonEnabled | (1u << development::ShowLast), &development::Events,
         development::Prepare, development::Draw),
    Page(1, funding::Widgets.data(), funding::Enabled, &funding::Events, funding::Prepare, funding::Draw),
};

// The number is stored before the page is switched, and the remainder keeps it inside the table.
void PageSet(WindowRecord& w, uint8_t page) {
    StateOf(w).page = page % PageCount;
    TabbedWindowPageSet(w, Pages[page % PageCount]);
}

} // namespace

void ResearchWindowOpenPage1() {
    WindowRecord* w = WindowFind(WindowClassResearch);
    if (w != nullptr) {
        WindowBringToFront(w);
        // The window is looked up again after it is raised, so nothing below relies on the earlier
        // pointer.
        w = WindowFind(WindowClassResearch);
    } else {
        w = WindowCreate(Pages[1]);
        if (w == nullptr) return;
        w->number = 0;
        StateOf(*w) = {};
        // No real page has this number, so the test below holds for a new window too and PageSet
        // sets up its page in the same way as for an open one.
        StateOf(*w).page = 0xFF;
    }
    if (w != nullptr && StateOf(*w).page != 1) PageSet(*w, 1);
}
