// The staff member window: a view of the member with its sack, locate, patrol-area and pick-up
// buttons; its orders or costume; and its wage and work done.
#include <cstring>

#include "core/game_state_image.h"
#include "gfx/interface_images.h"
#include "gfx/text_draw.h"
#include "gfx/text_format.h"
#include "core/water.h"
#include "paint/screen_pick.h"
#include "people/person_window.h"
#include "people/person_window_pages.h"
#include "people/staff.h"
#include "ui/dirty_blocks.h"
#include "ui/gridlines.h"
#include "ui/input.h"
#include "ui/map_selection.h"
#include "ui/tooltip.h"
#include "ui/viewport.h"
#include "ui/widget_draw.h"
#include "ui/window_manager.h"

namespace {

// Runs the window of one staff member, found through the window's number, as separate pages for
// the view, the orders and the statistics. PageShow switches pages through StaffWindowPageTables;
// Prepare then chooses the widget table for the page and the kind of staff, and the page's draw
// function fills it in. Orders, costumes and patrol blocks are sent as commands, and the window
// shows their effect when it next reads the member. The pages reuse the same widget numbers after
// the tabs, so OnMouseUp, which they share, checks the page before it acts on such a number.
constexpr int PageCount = 3;
constexpr int16_t Width = 190;
constexpr int16_t Height = 148;
constexpr uint8_t FrameColour = 9;
constexpr uint8_t Colour = 7;

enum Page : uint8_t { PageView, PageOrders, PageStatistics };

// The part common to the pages. PageFirst is 8, where each page's own widgets begin, so number 8
// is the viewport on one page and the first check box on another.
enum CommonWidget : uint8_t { Frame, Caption, CloseBox, Panel, TabView, TabOrders, TabStatistics, TabUnused,
                              PageFirst };
enum ViewWidget : uint8_t { Viewport = PageFirst, StatusLine, Sack, Locate, Patrol, PickUp, ViewWidgetCount };
enum OrdersWidget : uint8_t { Check0 = PageFirst, Check1, Check2, Check3, CostumeBox, CostumeArrow,
                              OrdersWidgetCount };

constexpr std::array<uint16_t, 4> TabTooltips{2004, 2010, 2368, TooltipNone};
// Tab 7 has no page: it is never drawn.
template <size_t N> constexpr auto WithoutUnusedTab(std::array<WidgetRecord, N> widgets) {
    // Emptied, not removed: the entry keeps its place, so the page's own widgets still start at
    // number 8.
    widgets[TabUnused].type = WidgetType::Empty;
    return widgets;
}
// A button is 24 pixels high, so the tops 47, 71, 95 and 119 stack the four without gaps.
constexpr WidgetRecord Button(int16_t top, uint32_t image, uint16_t tooltip) {
    return MakeWidget(WidgetType::ImageButton, Colour, 161, 184, top, int16_t(top + 23), image, tooltip);
}
constexpr auto ViewWidgets = WithoutUnusedTab(PersonWindowWidgets<4, int(ViewWidgetCount) - int(PageFirst)>(
    Width, Height, FrameColour, Colour, TabTooltips,
    std::array<WidgetRecord, int(ViewWidgetCount) - int(PageFirst)>{
        MakeWidget(WidgetType::Viewport, Colour, 5, 158, 47, 132, WidgetContentBorder),
        MakeWidget(WidgetType::CentredText, Colour, 5, 158, 134, 144),
        Button(119, ImageStaffSack, 1680),
        Button(95, ImageLocate, 1111),
        Button(71, ImagePatrolArea, 1683),
        Button(47, ImagePersonPickUp, 1681),
    }));
static_assert(ViewWidgets.size() == ViewWidgetCount + 1);
// The staff list's finder presses this button by number from outside, so the two constants must
// change together.
static_assert(Patrol == StaffWindowPatrolButton);
// Empty at first; OrdersWidgetsFor turns on as many boxes as the kind has orders.
constexpr WidgetRecord CheckBox(int16_t top) {
    return MakeWidget(WidgetType::Empty, Colour, 7, 182, top, int16_t(top + 11));
}
// The costume box takes the same rows as the fourth check box, 101 to 112. They do not clash,
// because entertainers, who get the costume box, have an order count of 0.
constexpr auto OrdersWidgets = WithoutUnusedTab(PersonWindowWidgets<4, int(OrdersWidgetCount) - int(PageFirst)>(
    Width, Height, FrameColour, Colour, TabTooltips,
    std::array<WidgetRecord, int(OrdersWidgetCount) - int(PageFirst)>{
        CheckBox(50), CheckBox(67), CheckBox(84), CheckBox(101),
        MakeWidget(WidgetType::Empty, Colour, 7, 182, 101, 112),
        MakeWidget(WidgetType::Empty, Colour, 171, 181, 102, 111, 874, 2011),
    }));
static_assert(OrdersWidgets.size() == OrdersWidgetCount + 1);
constexpr auto StatisticsWidgets =
    WithoutUnusedTab(PersonWindowWidgets<4, 0>(Width, Height, FrameColour, Colour, TabTooltips, {}));

// Two entries are enough, because kinds 2 and 3 have an order count of 0 and the loop that indexes
// this array does not run for them.
constexpr uint16_t TextOrdersFirst[2] = {1687, 1937}; // handymen, mechanics
constexpr uint8_t OrderCount[StaffKindCount] = {4, 2, 0, 0};

// The orders page of a kind: its check boxes, or the entertainer's costume dropdown.
constexpr auto OrdersWidgetsFor(uint8_t kind) {
    auto widgets = OrdersWidgets;
    for (int order = 0; order < OrderCount[kind]; order++) {
        widgets[Check0 + order].type = WidgetType::CheckBox;
        // A mechanic's second order gets 1937 + 1 = 1938, so the texts of a kind must be
        // consecutive and in bit order.
        widgets[Check0 + order].content = uint32_t(TextOrdersFirst[kind] + order);
    }
    if (kind == StaffKindEntertainer) {
        widgets[CostumeBox].type = WidgetType::DropdownBox;
        widgets[CostumeArrow].type = WidgetType::TextButton;
    }
    return widgets;
}
// One finished table per kind, in kind order, since Prepare indexes it by kind. The guards' entry
// has neither check boxes nor costume widgets.
constexpr std::array<decltype(OrdersWidgets), StaffKindCount> OrdersWidgetsOf{
    OrdersWidgetsFor(0), OrdersWidgetsFor(1), OrdersWidgetsFor(2), OrdersWidgetsFor(3)};

// A security guard has no orders: its statistics tab takes the orders tab's place, which is not
// drawn.
template <size_t N> constexpr auto GuardTabs(std::array<WidgetRecord, N> widgets) {
    // Only the place on screen changes. The statistics tab keeps its widget number, so OnMouseUp
    // still turns it into page 2.
    widgets[TabOrders].type = WidgetType::Empty;
    widgets[TabStatistics].left = widgets[TabOrders].left;
    widgets[TabStatistics].right = widgets[TabOrders].right;
    return widgets;
}
constexpr auto GuardViewWidgets = GuardTabs(ViewWidgets);
constexpr auto GuardStatisticsWidgets = GuardTabs(StatisticsWidgets);

constexpr uint32_t ViewEnabled = 0x3C74;
// Bits 8 to 13 cover the check boxes and the costume widgets together, whatever the kind; those a
// kind does not use have type Empty in its table.
constexpr uint32_t OrdersEnabled = 0x3F74;
constexpr uint32_t StatisticsEnabled = 0x74;
static_assert(ViewEnabled == ((1u << CloseBox) | (7u << TabView) | (0xFu << Sack)));

constexpr uint16_t TextCostumeFirst = 1748;
constexpr uint16_t TextWages = 2369;
constexpr uint16_t TextEmployed = 2370;

Entity* Member(WindowRecord& w) {
    return PersonWindowPerson(w, true);
}
// The lookup used for preparing and drawing. It gives null when the number names nobody or names a
// guest, and callers must be ready for that.
const Entity* MemberIfAny(const WindowRecord& w) {
    const Entity* person = PersonGet(w.number);
    return person != nullptr && !PersonIsGuest(*person) ? person : nullptr;
}

// The tabs shown left to right: view, then orders unless a guard, then statistics.
uint32_t DisabledTabs(const Entity& member) {
    uint32_t disabled = 1u << TabUnused;
    if (PersonOf(member).staffKind == StaffKindSecurityGuard) disabled |= 1u << TabOrders;
    return disabled;
}

// Rebuilds the whole mask from the member. PickUp is number 13, which on the orders page is the
// costume arrow, so its bit may be set only on the view page. A redraw is requested just when that
// bit changes, not at each call.
void DisabledRefresh(WindowRecord& w, const Entity& member) {
    uint32_t disabled = DisabledTabs(member);
    if (PersonWindowStateOf(w).page == PageView && !PersonPickUpAllowed(member)) disabled |= 1u << PickUp;
    if ((w.disabledWidgets ^ disabled) & (1u << PickUp)) WindowInvalidate(&w);
    w.disabledWidgets = disabled;
}

// The page is switched first, because the press at the end works only once the view page is
// current: OnMouseUp ignores PickUp on the other pages. A window that already has a tool active
// keeps it.
void PageShow(WindowRecord& w, uint8_t page, bool fromTab) {
    if (fromTab)
        PersonWindowTabPress(w, StaffWindowPageTables, PageCount, page);
    else
        PersonWindowPageSet(w, StaffWindowPageTables, PageCount, page);
    const Entity* member = MemberIfAny(w);
    // A member still waiting to be placed takes the pick-up tool again on its view page.
    if (page == PageView && member != nullptr && PersonOf(*member).state == PersonStatePicked &&
        WindowToolWidget(w) == WidgetNone)
        WindowSendMouseUp(w, PickUp);
}

// The patrol tool shows the member's area on the land while it is active.
void PatrolToolRelease() {
    // Undoes the Patrol case of OnMouseUp. The gridlines and the view flag are acquired there once
    // per start, so each start needs exactly one release.
    GridlinesShowRelease();
    ViewFlagBit7Release();
    HighlightedEntity = HighlightedEntityNone;
    ScreenInvalidateAll();
}

void OnMouseUp(WindowRecord& w, WidgetIndex widget) {
    // Closing and changing tabs come before the member lookup, so they do not depend on the member
    // being found.
    if (widget == CloseBox) return WindowClose(&w);
    if (widget >= TabView && widget <= TabStatistics) return PageShow(w, uint8_t(widget - TabView), true);
    Entity* member = Member(w);
    if (member == nullptr) return;
    const uint8_t page = PersonWindowStateOf(w).page;
    if (page == PageOrders && widget >= Check0 && widget <= Check3) {
        // The command carries the full set of orders with one bit flipped: with orders 5, a click
        // on Check1 sends 5 ^ 2 = 7. The tick itself is set in Prepare from the member's orders,
        // not by the click.
        StaffSetOrdersSend(w.number, uint8_t(PersonOf(*member).staffOrders ^ (1u << (widget - Check0))));
        return;
    }
    // Below here the numbers mean the view page's buttons; on the orders page 12 and 13 are the
    // costume box and its arrow.
    if (page != PageView) return;
    switch (widget) {
    case Sack:
        StaffFireConfirmOpen(w.number);
        break;
    case Locate:
        PersonWindowLocate(w);
        break;
    case Patrol:
        // A true result leaves before anything is acquired, so PatrolToolRelease has nothing extra
        // to give back.
        if (ToolSet(w, Patrol, CursorPatrol)) return;
        GridlinesShowAcquire();
        ViewFlagBit7Acquire();
        // A single member's number here, where the staff list's finder stores a marker for a whole
        // kind.
        HighlightedEntity = w.number;
        ScreenInvalidateAll();
        break;
    case PickUp:
        PersonPickUpPress(w, *member, PickUp);
        break;
    default:
        break;
    }
}

void OnMouseDown(WindowRecord& w, WidgetIndex widget) {
    if (widget != CostumeArrow || PersonWindowStateOf(w).page != PageOrders) return;
    const Entity* member = Member(w);
    if (member == nullptr) return;
    const WidgetRecord& box = w.widgets[CostumeBox];
    DropdownOpen(EntertainerCostumeCount, box.colour, w.x + box.left, w.y + box.top, box.bottom - box.top + 1,
                 box.right - box.left - 3, true);
    DropdownItems.disabled = 0;
    DropdownItems.checked = 0;
    // The row is the costume number: row 2 shows text 1748 + 2 = 1750, and OnDropdown receives it
    // as item 2.
    for (int row = 0; row < EntertainerCostumeCount; row++) {
        DropdownItems.texts[row] = DropdownTextArgument;
        const uint16_t text = uint16_t(TextCostumeFirst + row);
        std::memcpy(DropdownItems.arguments[row], &text, sizeof text);
    }
    const int current = PersonOf(*member).spriteType - EntertainerCostumeSpriteTypeFirst;
    // A sprite type outside the costumes leaves no row ticked. The test also keeps the shift count
    // from being negative.
    if (current >= 0 && current < EntertainerCostumeCount) DropdownItems.checked = uint64_t{1} << current;
}

void OnDropdown(WindowRecord& w, int16_t item, WidgetIndex owner) {
    // Rejects an item that is no costume before it is narrowed to a byte, and a choice that
    // arrives when the member is no longer found.
    if (owner != CostumeArrow || item < 0 || item >= EntertainerCostumeCount || Member(w) == nullptr) return;
    // The costume travels in the same one-byte command as the orders, with StaffOrdersCostume
    // or-ed in to mark the value as a costume number.
    StaffSetOrdersSend(w.number, uint8_t(StaffOrdersCostume | item));
}

void OnUpdate(WindowRecord& w) {
    Entity* member = Member(w);
    if (member == nullptr) return;
    PersonWindowState& s = PersonWindowStateOf(w);
    // Counts updates for the tab pictures. Only the current page's tab is redrawn for it, because
    // TabsDraw keeps the other tabs still.
    s.frame++;
    WidgetInvalidate(w, WidgetIndex(TabView + s.page));
    if (s.page != PageStatistics) return;
    // This handler leaves the flag set while another page is shown, so work done meanwhile leads
    // to a single redraw once the statistics page is open.
    if ((PersonOf(*member).windowRefresh & PersonRefreshStaffWork)) {
        PersonOf(*member).windowRefresh &= uint8_t(~PersonRefreshStaffWork);
        WindowInvalidate(&w);
    }
}

void OnRefresh(WindowRecord& w) {
    Entity* member = Member(w);
    if (member == nullptr) return;
    // Whether the member may be picked up can change while the window is open, so the button is
    // checked again at each refresh.
    DisabledRefresh(w, *member);
    if (PersonWindowStateOf(w).page == PageView) PersonWindowViewUpdate(w, *member, Viewport);
}

void OnViewportRotate(WindowRecord& w) {
    if (PersonWindowStateOf(w).page != PageView) return;
    if (Entity* member = Member(w)) PersonWindowViewUpdate(w, *member, Viewport);
}

void OnClose(WindowRecord& w) {
    // A patrol or pick-up tool started from this window must not outlive it; OnToolAbort holds the
    // clean-up for both.
    if (WindowToolWidget(w) != WidgetNone) ToolCancel();
}

void OnToolUpdate(WindowRecord& w, WidgetIndex widget, ScreenPoint at) {
    if (widget == PickUp) PersonPickUpToolUpdate(w, at, false);
}

void OnToolDown(WindowRecord& w, WidgetIndex widget, ScreenPoint at) {
    if (widget == PickUp) return PersonPickUpToolDown(w, at);
    if (widget != Patrol) return;
    const TilePart tile = ScreenToTileEdge(at.x, at.y);
    // The command toggles the block of a tile on the map only.
    if (tile.x == PickNone || !WorldInMap(tile.x, tile.y)) return;
    // The tool is left active after the click, so several blocks can be toggled one after another.
    StaffPatrolAreaSend(tile.x, tile.y, w.number);
}

void OnToolAbort(WindowRecord& w, WidgetIndex widget) {
    // The two tools are undone differently: the pick-up has its own abort in the person window
    // code, while the patrol tool gives back the gridlines, the view flag and the highlight.
    if (widget == PickUp) return PersonPickUpToolAbort(w);
    if (widget == Patrol) PatrolToolRelease();
}

void Prepare(WindowRecord& w) {
    const Entity* member = MemberIfAny(w);
    // Without a member the window keeps the widgets it already has.
    if (member == nullptr) return;
    PersonWindowCommonPrepare(w, *member, 3);
    const PersonRecord& fields = PersonOf(*member);
    // A kind out of range falls back to 0, because it indexes OrdersWidgetsOf and OrderCount
    // below.
    const uint8_t kind = fields.staffKind < StaffKindCount ? fields.staffKind : 0;
    const uint8_t page = PersonWindowStateOf(w).page;
    // The orders page has a table for each kind. On the other pages only guards need one of their
    // own, for the moved statistics tab, and the other kinds use the table in the page's
    // definition.
    const WidgetRecord* widgets = page == PageOrders ? OrdersWidgetsOf[kind].data()
                                  : kind != StaffKindSecurityGuard ? w.definition->widgets
                                  : page == PageView ? GuardViewWidgets.data() : GuardStatisticsWidgets.data();
    // Comparing addresses is enough, since the tables are constants that last for the whole run.
    // The scroll setup is redone only when the table really changes, not at each preparation.
    if (w.widgets != widgets) {
        w.widgets = widgets;
        WindowScrollsInit(w);
    }
    if (page != PageOrders) return;
    for (int order = 0; order < OrderCount[kind]; order++) {
        const uint32_t bit = 1u << (Check0 + order);
        // Bits are set or cleared one by one, so those from the common preparation survive. A
        // handyman with orders 5 has boxes 8 and 10 pressed and 9 and 11 released.
        w.pressedWidgets = fields.staffOrders & (1u << order) ? w.pressedWidgets | bit : w.pressedWidgets & ~bit;
    }
}

void TabsDraw(WindowRecord& w, const DrawTarget& target, const Entity& member) {
    const PersonWindowState& s = PersonWindowStateOf(w);
    const uint32_t frame = s.frame;
    // Only the current page's tab is animated. The view tab alternates between two pictures every
    // 16 updates, the orders tab runs through 8 at two updates each and the statistics tab through
    // 7 at four each. At frame 9 the offset would be 1, 4 or 2 respectively.
    PersonWindowImageOnWidget(w, target, TabView,
                              s.page == PageView ? ImagePersonViewTab + 1 + ((frame >> 4) & 1) : ImagePersonViewTab);
    // A guard's statistics tab sits where the orders tab would be, so drawing both would put one
    // picture over the other.
    if (PersonOf(member).staffKind != StaffKindSecurityGuard)
        PersonWindowImageOnWidget(w, target, TabOrders,
                                  ImageStaffOrdersTab + (s.page == PageOrders ? (frame >> 1) & 7 : 0));
    PersonWindowImageOnWidget(w, target, TabStatistics,
                              ImageGuestHistoryTab + (s.page == PageStatistics ? (frame >> 2) % 7 : 0));
}

const Entity* CommonDraw(WindowRecord& w, const DrawTarget& target) {
    // The window itself is drawn even without a member; the null result then tells the caller to
    // add nothing more.
    WindowDraw(w, target);
    const Entity* member = MemberIfAny(w);
    if (member != nullptr) TabsDraw(w, target, *member);
    return member;
}

void OrdersDraw(WindowRecord& w, const DrawTarget& target) {
    CommonDraw(w, target);
    const Entity* member = MemberIfAny(w);
    if (member == nullptr || PersonOf(*member).staffKind != StaffKindEntertainer) return;
    // The costume box shows the costume worn.
    const WidgetRecord& box = w.widgets[CostumeBox];
    const uint16_t text = uint16_t(TextCostumeFirst + PersonOf(*member).spriteType - EntertainerCostumeSpriteTypeFirst);
    // The text starts at 7 + 2 = 9 and is clipped to 182 - 7 - 14 = 161 pixels, so it ends by 170,
    // just before the arrow at 171.
    DrawTextIdClipped(text, nullptr, WindowTextColour, w.x + box.left + 2, w.y + box.top + 1,
                      box.right - box.left - 14, target);
}

void ViewDraw(WindowRecord& w, const DrawTarget& target) {
    const Entity* member = CommonDraw(w, target);
    if (member == nullptr) return;
    PersonWindowViewDraw(w, target);
    const PersonText status = PersonStatusTextArgs(*member);
    // Zeroed first, so any bytes past the copied arguments have a defined value when the text is
    // formatted.
    uint8_t block[FormatArgsSize]{};
    std::memcpy(block, status.arguments, sizeof status.arguments);
    const WidgetRecord& line = w.widgets[StatusLine];
    // With the line from 5 to 158, the centre is (5 + 158 + 1) / 2 = 82 from the window's left
    // edge.
    DrawTextIdCentredClipped(status.textId, block, WindowTextColour, w.x + (line.left + line.right + 1) / 2,
                             w.y + line.top, line.right - line.left, target);
}

void StatisticsDraw(WindowRecord& w, const DrawTarget& target) {
    const Entity* member = CommonDraw(w, target);
    if (member == nullptr) return;
    const PersonRecord& fields = PersonOf(*member);
    const WidgetRecord& panel = w.widgets[Panel];
    const int32_t x = w.x + panel.left + 4, width = panel.right - panel.left - 8;
    int32_t y = w.y + panel.top + 4;
    // The kind also indexes StaffWageTable, so a value out of range is replaced by 0 here too.
    const uint8_t kind = fields.staffKind < StaffKindCount ? fields.staffKind : 0;
    uint8_t block[FormatArgsSize]{};
    const int32_t wage = StaffWageTable[kind];
    std::memcpy(block, &wage, sizeof wage);
    DrawTextIdClipped(TextWages, block, WindowTextColour, x, y, width, target);
    const uint16_t months = uint16_t(fields.parkEntryTicks);
    // Only the low 16 bits of the field are shown. The block is not cleared after the wage, so a
    // text drawn from here on should read no more than the two bytes just copied.
    std::memcpy(block, &months, sizeof months);
    DrawTextIdClipped(TextEmployed, block, WindowTextColour, x, y += 10, width, target);
    y += 15;
    // Pairs a text with an entry of the member's spending array, which for staff holds counts of
    // work done.
    struct Count {
        uint16_t text;
        uint8_t spending;
    };
    constexpr Count Handyman[4] = {{2371, 0}, {2372, 1}, {2373, 2}, {2374, 3}};
    // Entry 1 is listed above entry 0, so the order of the lines is not the order in which the
    // counts are stored.
    constexpr Count Mechanic[2] = {{2376, 1}, {2375, 0}};
    // Guards and entertainers have no counts: the pointer is null, but lines is 0 as well, so the
    // loop never reads it.
    const Count* counts = kind == StaffKindHandyman ? Handyman : kind == StaffKindMechanic ? Mechanic : nullptr;
    const int lines = kind == StaffKindHandyman ? 4 : kind == StaffKindMechanic ? 2 : 0;
    for (int line = 0; line < lines; line++, y += 10) {
        std::memcpy(block, &fields.spending[counts[line].spending], sizeof(uint16_t));
        DrawTextIdClipped(counts[line].text, block, WindowTextColour, x, y, width, target);
    }
}

// The tool and rotation handlers are set for this page alone, because the viewport and the patrol
// and pick-up buttons exist only here.
constexpr WindowEvents ViewEvents{.close = OnClose,
                                  .mouseUp = OnMouseUp,
                                  .refresh = OnRefresh,
                                  .update = OnUpdate,
                                  .toolUpdate = OnToolUpdate,
                                  .toolDown = OnToolDown,
                                  .toolAbort = OnToolAbort,
                                  .viewportRotate = OnViewportRotate};
constexpr WindowEvents OrdersEvents{.close = OnClose,
                                    .mouseUp = OnMouseUp,
                                    .refresh = OnRefresh,
                                    .mouseDown = OnMouseDown,
                                    .dropdown = OnDropdown,
                                    .update = OnUpdate};
constexpr WindowEvents StatisticsEvents{.close = OnClose, .mouseUp = OnMouseUp, .refresh = OnRefresh,
                                        .update = OnUpdate};

// The pages share one window class, size and Prepare, so a change of page alters only the widgets,
// enabled bits, events and drawing.
constexpr WindowDefinition PageDefinition(Page page, const WidgetRecord* widgets, uint32_t enabled,
                                          const WindowEvents* events,
                                          void (*draw)(WindowRecord&, const DrawTarget&)) {
    return {.windowClass = WindowClassPerson,
            .width = Width,
            .height = Height,
            .widgets = widgets,
            .enabledWidgets = enabled,
            .events = events,
            .prepare = Prepare,
            .draw = draw,
            .page = int8_t(page)};
}
// Indexed by page number, so the order must follow the Page enum.
constexpr WindowDefinition Pages[PageCount] = {
    PageDefinition(PageView, ViewWidgets.data(), ViewEnabled, &ViewEvents, ViewDraw),
    PageDefinition(PageOrders, OrdersWidgets.data(), OrdersEnabled, &OrdersEvents, OrdersDraw),
    PageDefinition(PageStatistics, StatisticsWidgets.data(), StatisticsEnabled, &StatisticsEvents, StatisticsDraw),
};

} // namespace

// The form in which the shared person window helpers take the pages. The index is the page number
// that OnMouseUp works out from the tab.
const WindowDefinition* const StaffWindowPageTables[PageCount] = {&Pages[0], &Pages[1], &Pages[2]};

// Keeps to one window per member and ends on the view page, even if the open window was on
// another. Through PageShow this can start the pick-up tool at once, when the member is still
// waiting to be placed.
void StaffWindowOpen(uint16_t member) {
    const Entity* person = StaffMemberGet(member);
    if (person == nullptr) return;
    WindowRecord* w = WindowFind(WindowClassPerson, member);
    if (w != nullptr) {
        WindowBringToFront(w);
        // Looked up again, because the pointer from before the reordering may no longer refer to
        // this member's window.
        w = WindowFind(WindowClassPerson, member);
    } else {
        w = WindowCreate(Pages[PageView]);
        if (w == nullptr) return;
        // The number has to be set before PageShow, which finds the member through it.
        w->number = member;
        PersonWindowStateOf(*w) = {};
        PersonWindowStateOf(*w).viewTarget = PersonViewNone;
    }
    PageShow(*w, PageView, false);
}
