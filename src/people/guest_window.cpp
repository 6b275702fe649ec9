// The guest window: a view of the guest and its six pages of moods, history, money, thoughts and
// what it carries, with tracking, renaming and the pick-up tool.
#include <algorithm>
#include <cstring>
#include <optional>

#include "core/game_state_image.h"
#include "gfx/interface_images.h"
#include "gfx/text_draw.h"
#include "gfx/text_format.h"
#include "park/pause.h"
#include "people/guest.h"
#include "people/person_window.h"
#include "people/person_window_pages.h"
#include "people/shop_items.h"
#include "people/thoughts.h"
#include "rides/ride.h"
#include "ui/input.h"
#include "ui/prompt_window.h"
#include "ui/widget_draw.h"
#include "ui/window_manager.h"

namespace {

constexpr int PageCount = 6;
constexpr int16_t Width = 194;
constexpr int16_t Height = 158;
constexpr uint8_t FrameColour = 18;
constexpr uint8_t Colour = 22;

constexpr uint16_t TextNameTitle = 1483;     // "Guest's Name"
constexpr uint16_t TextNamePrompt = 1484;    // "Type new name for this guest:-"

// The order matches the tab widgets, the entries of Pages and those of GuestWindowPageTables,
// since a page number is used as an index into them.
enum Page : uint8_t { PageView, PageStats, PageHistory, PageFinance, PageThoughts, PageInventory };

// These ten widgets stand first on all six pages. PageFirst is therefore 10, the number of the
// first widget that belongs to one page alone.
enum CommonWidget : uint8_t { Frame, Caption, CloseBox, Panel, TabView, TabStats, TabHistory, TabFinance,
                              TabThoughts, TabInventory, PageFirst };
enum ViewWidget : uint8_t { StatusLine = PageFirst, Viewport, ThoughtLine, Tracking, Locate, Rename, PickUp,
                            ViewWidgetCount };

constexpr std::array<uint16_t, PageCount> TabTooltips{2003, 2005, 2006, 2007, 2008, 2009};
// Both edges are inclusive: 165 to 188 and top to top + 23 make a square of 24 pixels.
constexpr WidgetRecord Button(int16_t top, uint32_t image, uint16_t tooltip) {
    return MakeWidget(WidgetType::ImageButton, Colour, 165, 188, top, int16_t(top + 23), image, tooltip);
}
// The seven records must stay in the order of ViewWidget from StatusLine on, because the handlers
// and drawing code find them by those numbers. The assertion below checks only how many there are.
constexpr auto ViewWidgets = PersonWindowWidgets<PageCount, int(ViewWidgetCount) - int(PageFirst)>(
    Width, Height, FrameColour, Colour, TabTooltips,
    std::array<WidgetRecord, int(ViewWidgetCount) - int(PageFirst)>{
        MakeWidget(WidgetType::CentredText, Colour, 5, 162, 49, 60),
        MakeWidget(WidgetType::Viewport, Colour, 5, 162, 61, 142, WidgetContentBorder),
        MakeWidget(WidgetType::CentredText, Colour, 5, 162, 144, 154),
        Button(129, ImageGuestTracking, 1995),
        Button(105, ImageLocate, 1111),
        Button(81, ImagePersonRename, 1129),
        Button(57, ImagePersonPickUp, 1681),
    });
static_assert(ViewWidgets.size() == ViewWidgetCount + 1);
constexpr auto OtherWidgets = PersonWindowWidgets<PageCount, 0>(Width, Height, FrameColour, Colour, TabTooltips, {});
static_assert(OtherWidgets.size() == PageFirst + 1);

// One bit per widget number: bit 2 is the close box, bits 4 to 9 are the tabs and bits 13 to 16
// are the four buttons. A widget added before any of these shifts the bits, which the assertion
// catches.
constexpr uint32_t ViewEnabled = 0x1E3F4;
constexpr uint32_t OtherEnabled = 0x3F4;
static_assert(ViewEnabled == ((1u << CloseBox) | (0x3Fu << TabView) | (0xFu << Tracking)));

// Words for a text's format arguments, in order.
struct Arguments {
    uint8_t bytes[FormatArgsSize]{};
    int offset = 0;
    // The offset moves on even when a word does not fit, so once the buffer is full all later
    // words are dropped too and nothing is written past its end.
    Arguments& Word(uint16_t value) {
        if (offset + 2 <= int(sizeof bytes)) std::memcpy(bytes + offset, &value, 2);
        offset += 2;
        return *this;
    }
    // The low half goes first: 0x00012345 is stored as 0x2345 and then 0x0001, taking two word
    // places.
    Arguments& Long(int32_t value) { return Word(uint16_t(uint32_t(value))).Word(uint16_t(uint32_t(value) >> 16)); }
    Arguments& Of(const PersonText& text) {
        for (uint16_t word : text.arguments)
            Word(word);
        return *this;
    }
    // Three words are written whether or not the ride exists, so whatever follows keeps its place.
    Arguments& RideName(uint8_t ride) {
        const RideRecord* record = RideGet(ride);
        if (record == nullptr) return Word(0).Word(0).Word(0);
        return Word(record->name).Word(record->nameArgument1).Word(record->nameArgument2);
    }
    // One word and one long fill three word places, the same as RideName, so either can end an
    // item line.
    Arguments& ParkName() {
        return Word(GameState.parkRecord.nameTextId).Long(int32_t(GameState.parkRecord.nameArgument));
    }
};

Entity* Guest(WindowRecord& w) {
    return PersonWindowPerson(w, false);
}

// Drawing and Prepare use this lookup by number. It gives null once the number no longer belongs
// to a guest, and the callers then leave out everything about the guest.
const Entity* GuestIfAny(const WindowRecord& w) {
    const Entity* person = PersonGet(w.number);
    return person != nullptr && PersonIsGuest(*person) ? person : nullptr;
}

// Text drawn at a point of the page, left aligned, clipped to the panel; the next line's y.
int32_t PageText(const WindowRecord& w, const DrawTarget& target, int32_t x, int32_t y, uint16_t text,
                 const Arguments& arguments = {}) {
    // The clip width shrinks as x grows, so the text always ends at 190 from the window's left
    // edge: x of 4 leaves 186 pixels, x of 8 leaves 182.
    DrawTextIdClipped(text, arguments.bytes, WindowTextColour, w.x + x, w.y + y, Width - 4 - x, target);
    return y + 10;
}

// ---- Every page ----------------------------------------------------------------------------------

void PickUpRefresh(WindowRecord& w, const Entity& guest) {
    // The button exists only on the view page, so its bit must not be touched while another page's
    // widgets are in use.
    if (PersonWindowStateOf(w).page != PageView) return;
    const uint32_t disabled = PersonPickUpAllowed(guest) ? 0 : 1u << PickUp;
    // The exclusive or is non-zero only when the button's state changes, which spares a redraw on
    // each refresh. It has to be tested before the new state is stored.
    if ((w.disabledWidgets ^ disabled) & (1u << PickUp)) WindowInvalidate(&w);
    w.disabledWidgets = (w.disabledWidgets & ~(1u << PickUp)) | disabled;
}

void PageShow(WindowRecord& w, uint8_t page, bool fromTab) {
    if (fromTab)
        PersonWindowTabPress(w, GuestWindowPageTables, PageCount, page);
    else
        PersonWindowPageSet(w, GuestWindowPageTables, PageCount, page);
}

void OnMouseUp(WindowRecord& w, WidgetIndex widget) {
    if (widget == CloseBox) return WindowClose(&w);
    // Tabs are handled before the guest is looked up, so they work without one. TabFinance is
    // widget 7 and TabView 4, which gives page 3, PageFinance.
    if (widget >= TabView && widget <= TabInventory) return PageShow(w, uint8_t(widget - TabView), true);
    Entity* guest = Guest(w);
    if (guest == nullptr || PersonWindowStateOf(w).page != PageView) return;
    switch (widget) {
    case Tracking:
        // Only the flag is flipped here. Prepare works out the pressed look of the button from it.
        PersonOf(*guest).guestFlags ^= GuestFlagTracked;
        WindowInvalidate(&w);
        break;
    case Locate:
        PersonWindowLocate(w);
        break;
    case Rename:
        // The format arguments are shared, so words left by earlier text are cleared before the
        // guest's number goes in at byte 16. Both steps must come before the prompt opens with the
        // guest's name text.
        std::memset(FormatArgs, 0, 24);
        FormatArgsSet32(16, PersonOf(*guest).number);
        // Rename is passed along as the widget, and OnTextInput accepts text only under that
        // number.
        TextPromptOpen(TextNameTitle, TextNamePrompt, guest->nameTextId, Rename, w);
        break;
    case PickUp:
        PersonPickUpPress(w, *guest, PickUp);
        break;
    default:
        break;
    }
}

void OnUpdate(WindowRecord& w) {
    PersonWindowState& s = PersonWindowStateOf(w);
    // This counter drives the moving tab pictures in TabsDraw, so their speed is counted in calls
    // of this handler.
    s.frame++;
    WidgetInvalidate(w, WidgetIndex(TabView + s.page));
    // The stats tab shows the guest's face, which can change whichever page is open, so it is
    // redrawn along with the shown page's tab.
    WidgetInvalidate(w, TabStats);
    Entity* guest = Guest(w);
    if (guest == nullptr) return;
    PersonRecord& fields = PersonOf(*guest);
    switch (s.page) {
    case PageView:
        // The thought line moves two pixels per update. ViewDraw sets the offset back to 0 when
        // there is no thought to show.
        s.tickerOffset = uint16_t(s.tickerOffset + 2);
        break;
    case PageStats:
        // This page is redrawn on every update, so the mood flag is simply cleared without being
        // tested.
        fields.windowRefresh &= uint8_t(~PersonRefreshMood);
        WindowInvalidate(&w);
        break;
    case PageHistory:
        // HistoryDraw shows the elapsed ticks shifted right by 11, a number that steps only when
        // the low 11 bits return to 0, so a redraw is needed only then.
        if (((GameState.worldTicks - uint32_t(fields.parkEntryTicks)) & 2047) == 0) WindowInvalidate(&w);
        break;
    default:
        break;
    }
}

void OnRefresh(WindowRecord& w) {
    Entity* guest = Guest(w);
    if (guest == nullptr) return;
    PersonRecord& fields = PersonOf(*guest);
    switch (PersonWindowStateOf(w).page) {
    case PageView:
        PickUpRefresh(w, *guest);
        WidgetInvalidate(w, StatusLine);
        PersonWindowViewUpdate(w, *guest, Viewport);
        break;
    case PageThoughts:
        // The flag is cleared as it is acted on, giving one redraw per change. While another page
        // is open this handler leaves it set, so the change is picked up once the thoughts page is
        // shown.
        if (fields.windowRefresh & PersonRefreshThoughts) {
            fields.windowRefresh &= uint8_t(~PersonRefreshThoughts);
            WindowInvalidate(&w);
        }
        break;
    case PageInventory:
        if (fields.windowRefresh & PersonRefreshItems) {
            fields.windowRefresh &= uint8_t(~PersonRefreshItems);
            WindowInvalidate(&w);
        }
        break;
    default:
        break;
    }
}

void OnViewportRotate(WindowRecord& w) {
    // Widget number 11 is a viewport only on the view page; the other pages have no widget with
    // that number.
    if (PersonWindowStateOf(w).page != PageView) return;
    if (Entity* guest = Guest(w)) PersonWindowViewUpdate(w, *guest, Viewport);
}

void OnTextInput(WindowRecord& w, WidgetIndex widget, const char* text) {
    // A null text or a guest that is gone sends nothing. The new name is passed on with the
    // person's number and is not written to the guest here.
    if (widget != Rename || text == nullptr || Guest(w) == nullptr) return;
    GuestRenameSend(w.number, text);
}

void OnToolUpdate(WindowRecord& w, WidgetIndex widget, ScreenPoint at) {
    if (widget == PickUp) PersonPickUpToolUpdate(w, at, true);
}
void OnToolDown(WindowRecord& w, WidgetIndex widget, ScreenPoint at) {
    if (widget == PickUp) PersonPickUpToolDown(w, at);
}
void OnToolAbort(WindowRecord& w, WidgetIndex widget) {
    if (widget == PickUp) PersonPickUpToolAbort(w);
}

void Prepare(WindowRecord& w) {
    const Entity* guest = GuestIfAny(w);
    if (guest == nullptr) return;
    PersonWindowCommonPrepare(w, *guest, PageCount);
    if (PersonWindowStateOf(w).page == PageView) {
        // The bit is cleared and then set again from the guest's flag before each draw, so the
        // button follows the flag whatever changed it.
        w.pressedWidgets &= ~(1u << Tracking);
        if (PersonOf(*guest).guestFlags & GuestFlagTracked) w.pressedWidgets |= 1u << Tracking;
    }
}

// The tab pictures, the shown page's one moving.
void TabsDraw(const WindowRecord& w, const DrawTarget& target, const Entity& guest) {
    // The state accessor takes a window that may be changed, hence the cast; the state is only
    // read here.
    const PersonWindowState& s = PersonWindowStateOf(const_cast<WindowRecord&>(w));
    const uint32_t frame = s.frame;
    const uint8_t page = s.page;
    // The still picture is the first one. On its own page the tab swaps between the next two every
    // 16 updates.
    PersonWindowImageOnWidget(w, target, TabView,
                              page == PageView ? ImagePersonViewTab + 1 + ((frame >> 4) & 1) : ImagePersonViewTab);
    uint32_t face = PersonFaceImages(guest).large;
    if (page == PageStats) {
        // Only these three faces move, each through pictures that follow its first one. At frame
        // 40 a very sick face is at picture 10, from 40 >> 2, and a sick one at picture 1, from
        // (40 >> 3) & 3.
        if (face == ImageGuestFaceVerySick) face = ImageGuestFaceVerySick + ((frame >> 2) & 15);
        else if (face == ImageGuestFaceSick) face = ImageGuestFaceSick + ((frame >> 3) & 3);
        else if (face == ImageGuestFaceAngry) face = ImageGuestFaceAngry + ((frame >> 3) & 3);
    }
    PersonWindowImageOnWidget(w, target, TabStats, face);
    // Seven pictures are not a power of two, so a remainder is needed where the tabs below use a
    // mask. Each picture lasts four updates.
    PersonWindowImageOnWidget(w, target, TabHistory,
                              ImageGuestHistoryTab + (page == PageHistory ? (frame >> 2) % 7 : 0));
    PersonWindowImageOnWidget(w, target, TabFinance,
                              ImageGuestFinanceTab + (page == PageFinance ? (frame >> 1) & 7 : 0));
    PersonWindowImageOnWidget(w, target, TabThoughts,
                              ImageGuestThoughtsTab + (page == PageThoughts ? (frame >> 1) & 7 : 0));
    PersonWindowImageOnWidget(w, target, TabInventory, ImageGuestInventoryTab);
}

// Draws the widgets and tabs; the guest when it is still a guest.
const Entity* CommonDraw(WindowRecord& w, const DrawTarget& target) {
    // The widgets are drawn even without a guest, and before the tab pictures, which would
    // otherwise be covered. A null result tells the page to draw nothing more.
    WindowDraw(w, target);
    const Entity* guest = GuestIfAny(w);
    if (guest != nullptr) TabsDraw(w, target, *guest);
    return guest;
}

// ---- Page 0: the view ------------------------------------------------------------------------------

void ViewDraw(WindowRecord& w, const DrawTarget& target) {
    const Entity* guest = CommonDraw(w, target);
    if (guest == nullptr) return;
    PersonWindowViewDraw(w, target);
    const WidgetRecord& status = w.widgets[StatusLine];
    const PersonText line = PersonStatusTextArgs(*guest);
    DrawTextIdCentredClipped(line.textId, Arguments().Of(line).bytes, WindowTextColour, w.x + (status.left + status.right + 1) / 2,
                             w.y + status.top, status.right - status.left, target);
    PersonWindowState& s = PersonWindowStateOf(w);
    const PersonRecord& fields = PersonOf(*guest);
    // The list ends at the first empty entry. The first thought with freshness 1 is shown and the
    // rest are passed over.
    for (const ThoughtRecord& thought : fields.thoughts) {
        if (thought.type == ThoughtTypeNone) break;
        if (thought.freshness != 1) continue;
        const WidgetRecord& box = w.widgets[ThoughtLine];
        const int32_t width = box.right - box.left;
        const std::optional<DrawTarget> clip =
            DrawingClipKeep(target, w.x + box.left, w.y + box.top, w.x + box.right, w.y + box.bottom);
        // With no part of the box inside the target there is nothing to draw. Returning here keeps
        // the offset, so a partial redraw elsewhere does not restart the moving line.
        if (!clip) return;
        const PersonText text = ThoughtTextArgs(thought.type, thought.argument);
        // The text starts at the right edge of the box and moves left: with the box from 5 to 162,
        // an offset of 0 puts it at 162 and an offset of 100 at 62.
        DrawTextId(text.textId, Arguments().Of(text).bytes, WindowTextColour, w.x + box.left + width - s.tickerOffset,
                   w.y + box.top, *clip);
        return;
    }
    // Reached only when no thought has freshness 1, so the next such thought starts from the right
    // edge.
    s.tickerOffset = 0;
}

// ---- Page 1: moods and needs ----------------------------------------------------------------------

struct StatsBar {
    uint16_t label;
    uint8_t colour;
};
// Rows follow the indexes that GuestStatsBarsOf fills: happiness, energy, hunger, thirst, nausea,
// bathroom. Moving a row here without moving its value there would put a label on the wrong bar.
constexpr StatsBar StatsBars[6] = {{1607, 11}, {1609, 11}, {1610, 24}, {1611, 24}, {1608, 24}, {1612, 24}};

void StatsDraw(WindowRecord& w, const DrawTarget& target) {
    const Entity* guest = CommonDraw(w, target);
    if (guest == nullptr) return;
    const WidgetRecord& panel = w.widgets[Panel];
    const int32_t x = panel.left + 4;
    int32_t y = panel.top + 4;
    // Bit 3 of the step counter hides blinking bars for eight steps and shows them for eight. In a
    // paused game they stay visible.
    const bool blinkOff = (GameState.stepCounter & 8) && !GamePausedNow();
    const GuestStatsBars bars = GuestStatsBarsOf(*guest);
    for (int line = 0; line < 6; line++, y += 10) {
        PageText(w, target, x, y, StatsBars[line].label);
        // The frame is drawn before the blink test, so only the filling disappears.
        BevelBoxDraw(w.x + x + 60, w.x + x + 60 + 121, w.y + y + 1, w.y + y + 9, Colour, BevelInset | BevelNoFill,
                     target);
        if (bars.blinks[line] && blinkOff) continue;
        // Values up to 255 are scaled to at most 117 pixels. A value of 6 gives 2 and is not
        // drawn, while 10, the floor for happiness and energy, gives 4, so those two bars never
        // look empty.
        const int32_t length = bars.values[line] * 118 / 256;
        if (length > 2)
            BevelBoxDraw(w.x + x + 62, w.x + x + 62 + length - 1, w.y + y + 2, w.y + y + 8, StatsBars[line].colour, 0,
                         target);
    }
    y += 10;
    BevelBoxDraw(w.x + x, w.x + x + 180, w.y + y - 5, w.y + y - 4, Colour, BevelInset, target);
    y = PageText(w, target, x, y, 1602);
    const PersonRecord& fields = PersonOf(*guest);
    // The low four bits hold the minimum and the high four the maximum: 0x73 means 3 to 7. A
    // minimum of 0 or a maximum of 15 counts as no limit on that side and gets a text with one
    // number.
    const uint8_t minimum = fields.intensityPreference & 15, maximum = fields.intensityPreference >> 4;
    if (minimum == 0)
        y = PageText(w, target, x + 4, y, 1603, Arguments().Word(maximum));
    else if (maximum == 15)
        y = PageText(w, target, x + 4, y, 1605, Arguments().Word(minimum));
    else
        y = PageText(w, target, x + 4, y, 1604, Arguments().Word(minimum).Word(maximum));
    // The argument is itself a text number, one of the four from 2396 to 2399. The mask keeps it
    // within them.
    PageText(w, target, x + 4, y, 1606, Arguments().Word(uint16_t(2396 + (fields.nauseaTolerance & 3))));
}

// ---- Page 2: history ------------------------------------------------------------------------------

void HistoryDraw(WindowRecord& w, const DrawTarget& target) {
    const Entity* guest = CommonDraw(w, target);
    if (guest == nullptr) return;
    const PersonRecord& fields = PersonOf(*guest);
    // With an entry tick of -1 there is no time to count from, so the page stays blank below the
    // tabs.
    if (fields.parkEntryTicks == -1) return;
    const WidgetRecord& panel = w.widgets[Panel];
    const int32_t x = panel.left + 4;
    int32_t y = panel.top + 14;
    y = PageText(w, target, x, y, 2301, Arguments().Word(fields.ridesRiddenCount));
    y = PageText(w, target, x, y, 2298, Arguments().Word(fields.foodBought));
    y = PageText(w, target, x, y, 2299, Arguments().Word(fields.drinksBought));
    y = PageText(w, target, x, y, 2300, Arguments().Word(fields.souvenirsBought));
    // Unsigned subtraction keeps the difference right when the tick counter wraps. A unit is 2048
    // ticks, so 10000 ticks show as 4.
    const uint32_t minutes = (GameState.worldTicks - uint32_t(fields.parkEntryTicks)) >> 11;
    PageText(w, target, x, y + 10, 1489, Arguments().Word(uint16_t(minutes)));
}

// ---- Page 3: money --------------------------------------------------------------------------------

void FinanceDraw(WindowRecord& w, const DrawTarget& target) {
    const Entity* guest = CommonDraw(w, target);
    if (guest == nullptr) return;
    const PersonRecord& fields = PersonOf(*guest);
    const WidgetRecord& panel = w.widgets[Panel];
    const int32_t x = panel.left + 4;
    int32_t y = panel.top + 14;
    y = PageText(w, target, x, y, 1488, Arguments().Long(fields.cash));
    y = PageText(w, target, x, y, 1487, Arguments().Long(fields.cashSpent));
    // Leaves a gap between the two groups, with the dividing line drawn in the middle of it.
    y += 20;
    BevelBoxDraw(w.x + x, w.x + x + 180, w.y + y - 10, w.y + y - 9, Colour, BevelInset, target);
    // The four texts from 2294 to 2297 run in the order of the spending array.
    for (int kind = 0; kind < 4; kind++)
        y = PageText(w, target, x, y, uint16_t(2294 + kind), Arguments().Long(fields.spending[kind]));
}

// ---- Page 4: thoughts -----------------------------------------------------------------------------

void ThoughtsDraw(WindowRecord& w, const DrawTarget& target) {
    const Entity* guest = CommonDraw(w, target);
    if (guest == nullptr) return;
    const WidgetRecord& panel = w.widgets[Panel];
    const int32_t x = panel.left + 4;
    int32_t y = PageText(w, target, x, panel.top + 4, 1586);
    for (const ThoughtRecord& thought : PersonOf(*guest).thoughts) {
        if (thought.type == ThoughtTypeNone) break;
        // A freshness of 0 skips just this thought, unlike an empty type, which ends the list.
        if (thought.freshness == 0) continue;
        const PersonText text = ThoughtTextArgs(thought.type, thought.argument);
        y += DrawWrappedTextId(text.textId, Arguments().Of(text).bytes, WindowTextColour, w.x + x, w.y + y,
                               panel.right - panel.left - 8, target);
        // The test comes after drawing, because the height of a wrapped text is known only then.
        // Another thought is started only if at least 32 pixels remain above the panel's bottom.
        if (y > panel.bottom - 32) break;
    }
}

// ---- Page 5: what the guest carries ---------------------------------------------------------------

// The line of an item: its picture and name, or what it names.
Arguments ItemLine(const PersonRecord& fields, uint8_t item) {
    Arguments words;
    // The picture takes the first two word places, the item's name text the third, and that text's
    // own arguments come after.
    words.Long(int32_t(ImageShopItemFirst + item));
    if (item == ShopItemOnRidePhoto) return words.Word(uint16_t(1849 + item)).RideName(fields.photoRide);
    if (item != ShopItemVoucher) return words.Word(uint16_t(1849 + item)).ParkName();
    const uint8_t kind = fields.voucherKind;
    // A voucher of a kind or subject no table holds names the item alone.
    if (kind > 3) return words.Word(uint16_t(1849 + item)).ParkName();
    words.Word(uint16_t(2428 + kind));
    // Kind 1 names a ride and kind 3 another item, while kinds 0 and 2 name the park. When the
    // ride or item is not valid, the line is built afresh, because the voucher text has already
    // been added to these words.
    if (kind == 1) {
        if (RideGet(fields.voucherSubject) == nullptr) return Arguments().Long(int32_t(ImageShopItemFirst + item))
                                                                .Word(uint16_t(1849 + item)).ParkName();
        return words.RideName(fields.voucherSubject);
    }
    if (kind == 3) {
        if (!ShopItemValid(fields.voucherSubject))
            return Arguments().Long(int32_t(ImageShopItemFirst + item)).Word(uint16_t(1849 + item)).ParkName();
        return words.Word(uint16_t(1785 + fields.voucherSubject));
    }
    return words.ParkName();
}

void InventoryDraw(WindowRecord& w, const DrawTarget& target) {
    const Entity* guest = CommonDraw(w, target);
    if (guest == nullptr) return;
    const PersonRecord& fields = PersonOf(*guest);
    const WidgetRecord& panel = w.widgets[Panel];
    const int32_t x = panel.left + 4;
    int32_t y = PageText(w, target, x, panel.top + 2, 1865);
    int lines = 0;
    // Items are listed by number and the limit is eight items, not eight rows of text, since a
    // long name may wrap.
    for (uint8_t item = 0; item < ShopItemCount && lines < 8; item++) {
        if (!(fields.items & ShopItemBit(item))) continue;
        const Arguments words = ItemLine(fields, item);
        y += DrawWrappedTextId(1936, words.bytes, WindowTextColour, w.x + x, w.y + y, panel.right - panel.left - 8,
                               target);
        lines++;
    }
    // No item was found, so y still stands just below the heading and the line for empty hands
    // goes there.
    if (lines == 0) PageText(w, target, x, y, 2302);
}

constexpr WindowEvents ViewEvents{.mouseUp = OnMouseUp,
                                  .refresh = OnRefresh,
                                  .update = OnUpdate,
                                  .toolUpdate = OnToolUpdate,
                                  .toolDown = OnToolDown,
                                  .toolAbort = OnToolAbort,
                                  .textInput = OnTextInput,
                                  .viewportRotate = OnViewportRotate};
// Tools, text input and viewport turning belong to widgets of the view page, so the other five
// pages leave those handlers unset.
constexpr WindowEvents OtherEvents{.mouseUp = OnMouseUp, .refresh = OnRefresh, .update = OnUpdate};

// The view page alone has its own widgets, enabled bits and events; the other five share one set
// and differ only in page number and draw function.
constexpr WindowDefinition PageDefinition(Page page, void (*draw)(WindowRecord&, const DrawTarget&)) {
    const bool view = page == PageView;
    return {.windowClass = WindowClassPerson,
            .width = Width,
            .height = Height,
            .widgets = view ? ViewWidgets.data() : OtherWidgets.data(),
            .enabledWidgets = view ? ViewEnabled : OtherEnabled,
            .events = view ? &ViewEvents : &OtherEvents,
            .prepare = Prepare,
            .draw = draw,
            .page = int8_t(page)};
}
constexpr WindowDefinition Pages[PageCount] = {
    PageDefinition(PageView, ViewDraw),         PageDefinition(PageStats, StatsDraw),
    PageDefinition(PageHistory, HistoryDraw),   PageDefinition(PageFinance, FinanceDraw),
    PageDefinition(PageThoughts, ThoughtsDraw), PageDefinition(PageInventory, InventoryDraw),
};

} // namespace

GuestStatsBars GuestStatsBarsOf(const Entity& guest) {
    const PersonRecord& fields = PersonOf(guest);
    // Turns a need into bar units: anything up to 32 counts as 0, and the cap limits the top. A
    // hunger of 190 or more gives 158 * 51 / 32 = 251.
    const auto need = [](uint8_t value, int cap, int scale) {
        return std::max(0, std::min(int(value), cap) - 32) * scale / 32;
    };
    GuestStatsBars bars{};
    bars.values[0] = std::max(10, int(fields.happiness));
    // Energy of 32 or less would give zero or a negative number, so the floor of 10 applies.
    // Energy of 128 gives 255.
    bars.values[1] = std::max(10, (int(fields.energy) - 32) * 85 / 32);
    // Hunger and thirst are stored the other way round, with low numbers meaning a greater need,
    // so the result is taken from 255. A stored hunger of 32 fills the bar, and one of 190 leaves
    // 4.
    bars.values[2] = 255 - need(fields.hunger, 190, 51);
    bars.values[3] = 255 - need(fields.thirst, 190, 51);
    bars.values[4] = need(fields.nausea, 255, 36);
    bars.values[5] = need(fields.bathroom, 210, 45);
    // Happiness and energy blink when low, the four needs when high. For hunger, a stored 85 gives
    // 171 and blinks, while 86 gives 169 and does not.
    bars.blinks[0] = bars.values[0] < 50;
    bars.blinks[1] = bars.values[1] < 50;
    bars.blinks[2] = bars.values[2] > 170;
    bars.blinks[3] = bars.values[3] > 170;
    bars.blinks[4] = bars.values[4] > 120;
    bars.blinks[5] = bars.values[5] > 160;
    return bars;
}

// Entries must stay in Page order, because tab presses and page changes pass this table on
// together with a page number.
const WindowDefinition* const GuestWindowPageTables[PageCount] = {&Pages[0], &Pages[1], &Pages[2],
                                                                  &Pages[3], &Pages[4], &Pages[5]};

void GuestWindowOpen(uint16_t person) {
    const Entity* guest = PersonGet(person);
    if (guest == nullptr || !PersonIsGuest(*guest)) return;
    WindowRecord* w = WindowFind(WindowClassPerson, person);
    if (w != nullptr) {
        WindowBringToFront(w);
        // The window is looked up again after the order of windows has changed, so the pointer
        // from before is not relied on.
        w = WindowFind(WindowClassPerson, person);
    } else {
        w = WindowCreate(Pages[PageView]);
        if (w == nullptr) return;
        w->number = person;
        // A new window's state is cleared and given no view target before the page is set, so the
        // page change starts from known values.
        PersonWindowStateOf(*w) = {};
        PersonWindowStateOf(*w).viewTarget = PersonViewNone;
    }
    // This runs for a window that was already open too, so opening a guest again always returns to
    // the view page.
    PersonWindowPageSet(*w, GuestWindowPageTables, PageCount, PageView);
}
