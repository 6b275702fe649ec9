// The guest list: every guest in the park one per row, or grouped by what they do or think, each
// narrowed to one status or thought when a filter is set.
#include "people/guest_list_window.h"

#include <algorithm>
#include <cstring>

#include "core/game_state_image.h"
#include "core/game_tick.h"
#include "gfx/draw_target.h"
#include "gfx/image_table.h"
#include "gfx/interface_images.h"
#include "gfx/sprite.h"
#include "gfx/text_draw.h"
#include "gfx/text_format.h"
#include "people/person_window.h"
#include "people/thoughts.h"
#include "rides/ride.h"
#include "rides/ride_type.h"
#include "ui/map_window.h"
#include "ui/tooltip.h"
#include "ui/widget_draw.h"
#include "ui/window_manager.h"

// Shows the park's guests either one per row (mode 0) or gathered into groups (mode 1). The shared
// record holds mode, filter, highlight and groups and outlives the window, whose own state is just
// the tab animation. Counting, clicking and drawing in mode 0 each walk the people list through
// ListedForEach, so their row numbers agree. GuestListGroupsBuild gathers guests by text key and
// keeps the result for a while; clicking a group copies its key into the filter and returns to
// mode 0. GuestListWindowOpenFiltered sets the same kind of filter directly.
GuestListStateRecord GuestListState;

namespace {

constexpr int16_t Width = 350;
constexpr int16_t Height = 330;
constexpr uint8_t Colour = 1;
constexpr int32_t RowHeight = 10;
constexpr int32_t GroupRowHeight = 21;
constexpr uint16_t RowNone = 0xFFFF;
constexpr uint8_t RowTextColour = 0x21;
constexpr uint8_t HighlightTextColour = 0x22;
constexpr uint32_t HighlightFill = 0x200002A;
// Window updates that must pass before unchanged groupings are gathered again.
constexpr uint16_t GroupRebuildSteps = 320;

constexpr uint16_t TextCaption = 1498;       // "Guests"
constexpr uint16_t TextSummaryKindFirst = 1882; // "Actions", "Thoughts"
constexpr uint16_t TextAllSummarised = 1887;
constexpr uint16_t TextAll = 1886;
constexpr uint16_t TextGuestsStatus = 1888;
constexpr uint16_t TextGuestsThinking = 1889;
constexpr uint16_t TextGuestsThinkingAbout = 1890;
constexpr uint16_t TextTotal = 1730;
constexpr uint16_t TextGroupCount = 1885;
constexpr uint16_t TextPersonName = 863;
constexpr uint16_t TextOnRide = 1471;
constexpr uint16_t TextInRide = 1472;
constexpr uint16_t TextInLineFor = 1470;
// A wildcard in the text slot of a filter key, not a text to draw: with it only the ride arguments
// are compared.
constexpr uint16_t TextAnyThoughtOfRide = 0xFFFF;

// The order has to match Widgets. Code also adds the mode to TabIndividual, so the two tabs must
// stay adjacent, and Enabled counts on the run of five from SummaryBox to TabSummarised.
enum Widget : uint8_t { Frame, Caption, CloseBox, Panel, SummaryBox, SummaryArrow, Map, TabIndividual,
                        TabSummarised, List, WidgetCount };
constexpr WidgetRecord Widgets[] = {
    FrameWidget(Colour, Width, Height),
    CaptionWidget(Colour, Width, TextCaption),
    CloseBoxWidget(Colour, Width),
    MakeWidget(WidgetType::ImageButton, Colour, 2, 347, 47, 327),
    MakeWidget(WidgetType::DropdownBox, Colour, 126, 301, 62, 73, WidgetContentNone, 1884),
    MakeWidget(WidgetType::TextButton, Colour, 290, 300, 63, 72, 874, 1884),
    MakeWidget(WidgetType::ImageButton, Colour, 321, 344, 50, 73, ImageShowOnMap, 2839),
    MakeWidget(WidgetType::ImageButton, Colour, 4, 38, 18, 47, WidgetContentNone, 1728),
    MakeWidget(WidgetType::ImageButton, Colour, 39, 73, 18, 47, WidgetContentNone, 1729),
    MakeWidget(WidgetType::ScrollView, Colour, 5, 344, 76, 324, 3),
    WidgetEnd(),
};
static_assert(std::size(Widgets) == WidgetCount + 1);
// Bit 2 is the close box (0x4) and bits 4..8 are the run from SummaryBox (0x1F0). The list itself
// is not among them.
constexpr uint32_t Enabled = 0x1F4;
static_assert(Enabled == ((1u << CloseBox) | (0x1Fu << SummaryBox)));

// The map button shows only in the individual mode with a filter.
constexpr auto WidgetsWithoutMap = [] {
    std::array<WidgetRecord, WidgetCount + 1> widgets{};
    for (int i = 0; i <= WidgetCount; i++)
        widgets[i] = Widgets[i];
    // The entry is blanked rather than dropped, so the indices of the widgets after it stay the
    // same in both tables.
    widgets[Map].type = WidgetType::Empty;
    return widgets;
}();

struct State {
    uint8_t frame;
};

GuestListStateRecord& List_() {
    return GuestListState;
}

// Packs text id and arguments into one integer for hashing and comparing. Just eight bytes are
// read, so a field added to the key beyond them would play no part in grouping.
uint64_t KeyBits(const PersonText& key) {
    uint64_t bits;
    std::memcpy(&bits, &key, sizeof bits);
    return bits;
}

// The ride's name as the key's arguments.
PersonText RideKey(uint16_t text, const RideRecord& ride) {
    return {text, {ride.name, ride.nameArgument1, ride.nameArgument2}};
}

// The people list also holds staff and guests still outside, which are left out here.
bool Listed(const Entity& person) {
    return person.type == EntityTypePerson && PersonIsGuest(person) && PersonIsInsidePark(person);
}

// The guests the individual list shows, in list order; visit(guest, row).
template <typename Visit> void ListedForEach(Visit visit) {
    int row = 0;
    EntityListForEach(EntityListPeople, [&](Entity& person) {
        if (!Listed(person) || !GuestListFilterMatch(person)) return;
        visit(person, row++);
    });
}

// The first thought shown now or lately: freshness 1..5, stopping at an empty slot or an older one.
const ThoughtRecord* RecentThought(const PersonRecord& fields) {
    for (const ThoughtRecord& thought : fields.thoughts) {
        if (thought.type == ThoughtTypeNone || thought.freshness > 5) return nullptr;
        if (thought.freshness >= 1) return &thought;
    }
    return nullptr;
}

// Used when the contents are swapped, since the old offset means nothing in the new list.
void ListTop(WindowRecord& w) {
    w.scrolls[0].verticalOffset = 0;
    WindowInvalidate(&w);
}

// ---- Events --------------------------------------------------------------------------------------

void OnMouseUp(WindowRecord& w, WidgetIndex widget) {
    if (widget == CloseBox) WindowClose(&w);
    if (widget == Map) MapWindowOpen();
}

void OnMouseDown(WindowRecord& w, WidgetIndex widget) {
    GuestListStateRecord& list = List_();
    if (widget == TabIndividual || widget == TabSummarised) {
        const uint8_t mode = uint8_t(widget - TabIndividual);
        // The active tab still responds while a filter is set: clicking it clears the filter and
        // shows the full list again.
        if (list.mode == mode && list.filterKind == GuestListFilterNone) return;
        list.mode = mode;
        list.filterKind = GuestListFilterNone;
        // The two tab animations differ in length, 24 and 32 steps, so each starts from the
        // beginning.
        WindowStateOf<State>(w).frame = 0;
        ListTop(w);
        return;
    }
    if (widget != SummaryArrow) return;
    const WidgetRecord& box = w.widgets[SummaryBox];
    DropdownOpen(2, box.colour, w.x + box.left, w.y + box.top, box.bottom - box.top + 1, box.right - box.left - 3,
                 true);
    DropdownItems.disabled = 0;
    for (int row = 0; row < 2; row++) {
        // Each item is a generic text whose argument is the id of the text to show.
        DropdownItems.texts[row] = DropdownTextArgument;
        const uint16_t text = uint16_t(TextSummaryKindFirst + row);
        std::memcpy(DropdownItems.arguments[row], &text, sizeof text);
    }
    // A bit mask by row; masking the kind with 1 keeps it within the two rows.
    DropdownItems.checked = uint64_t{1} << (list.summaryKind & 1);
}

void OnDropdown(WindowRecord& w, int16_t item, WidgetIndex owner) {
    if (owner != SummaryArrow || item < 0 || item > 1) return;
    // Nothing is regrouped here. GuestListGroupsBuild notices that the kind differs from the one
    // it last built; in the individual list the choice only changes the column beside the names.
    List_().summaryKind = uint8_t(item);
    WindowInvalidate(&w);
}

void OnPeriodicUpdate(WindowRecord& w) {
    // Rows are read from the guests while drawing, so a regular redraw is what brings changed
    // statuses and thoughts onto the screen.
    WidgetInvalidate(w, List);
}

void OnUpdate(WindowRecord& w) {
    GuestListStateRecord& list = List_();
    // Counted in window updates, so the groups' waiting time runs only while the window exists.
    if (list.rebuildCountdown > 0) list.rebuildCountdown--;
    State& state = WindowStateOf<State>(w);
    state.frame = uint8_t((state.frame + 1) % (list.mode == 0 ? 24 : 32));
    // Only the active tab is animated, so only that one is redrawn.
    WidgetInvalidate(w, WidgetIndex(TabIndividual + list.mode));
}

void HighlightClear(WindowRecord& w) {
    GuestListStateRecord& list = List_();
    if (list.highlighted == RowNone) return;
    list.highlighted = RowNone;
    WindowInvalidate(&w);
}

void OffsetClamp(WindowRecord& w, int32_t contentHeight) {
    const WidgetRecord& box = w.widgets[List];
    // Allows 21 pixels past the end of the contents. The box is 249 high, so 100 guests (1000
    // pixels) give a limit of 772, and a list that fits gives 0.
    const int32_t limit = std::max(0, contentHeight - (box.bottom - box.top + 1) + 21);
    if (w.scrolls[0].verticalOffset > limit) {
        w.scrolls[0].verticalOffset = limit;
        WindowInvalidate(&w);
    }
}

// Does more than measure: it drops the highlight, since rows may have moved, refreshes the total
// that Draw prints, has the groups rebuilt when due, and pulls back an offset the shorter contents
// no longer allow.
ScrollSize OnScrollGetSize(WindowRecord& w, int) {
    GuestListStateRecord& list = List_();
    HighlightClear(w);
    int32_t width = 447, height = 0;
    if (list.mode == 0) {
        int count = 0;
        ListedForEach([&](Entity&, int) { count++; });
        list.lastCount = uint16_t(count);
        height = count * RowHeight;
    } else {
        // Must run before the height is worked out, which depends on the group count.
        GuestListGroupsBuild();
        width = 420;
        height = list.groupCount * GroupRowHeight;
    }
    OffsetClamp(w, height);
    return {width, height};
}

void OnScrollMouseOver(WindowRecord& w, int, ScreenPoint content) {
    GuestListStateRecord& list = List_();
    const int32_t row = content.y / (list.mode == 0 ? RowHeight : GroupRowHeight);
    // Only negative rows are refused. A row past the end may be stored, but no drawn row equals
    // it.
    if (row < 0 || row == list.highlighted) return;
    list.highlighted = uint16_t(row);
    WindowInvalidate(&w);
}

void OnScrollMouseDown(WindowRecord& w, int, ScreenPoint content) {
    GuestListStateRecord& list = List_();
    if (list.mode == 0) {
        const int32_t row = content.y / RowHeight;
        // Stays EntityNone when the click lands below the last guest, and then nothing opens.
        uint16_t chosen = EntityNone;
        ListedForEach([&](Entity& guest, int r) {
            if (r == row) chosen = guest.index;
        });
        if (chosen != EntityNone) PersonWindowOpen(chosen);
        return;
    }
    const int32_t row = content.y / GroupRowHeight;
    if (row < 0 || row >= list.groupCount) return;
    // The displayed row goes through rowOrder, as the groups themselves stay in the order they
    // were found.
    list.filter = list.groups[list.rowOrder[row]].key;
    // Filter kinds and summary kinds share their values, so the grouping in use becomes the
    // filter.
    list.filterKind = list.summaryKind;
    list.mode = 0;
    ListTop(w);
}

// ---- Paint ---------------------------------------------------------------------------------------

void Prepare(WindowRecord& w) {
    const GuestListStateRecord& list = List_();
    w.widgets = list.mode == 0 && list.filterKind != GuestListFilterNone ? Widgets : WidgetsWithoutMap.data();
    // Both tab bits are cleared before one is set, so exactly one tab looks pressed.
    w.pressedWidgets &= ~(3u << TabIndividual);
    w.pressedWidgets |= 1u << (TabIndividual + list.mode);
}

void Draw(WindowRecord& w, const DrawTarget& target) {
    WindowDraw(w, target);
    const GuestListStateRecord& list = List_();
    const State& state = WindowStateOf<State>(w);
    const WidgetRecord& individual = w.widgets[TabIndividual];
    // The image moves on by four every four updates, giving offsets 0, 4 and so on to 20 over the
    // 24-step cycle; on the inactive tab it stays at the first.
    const uint32_t walk = PersonWalkFirst(0) + 1 + (list.mode == 0 ? uint32_t(state.frame & ~3) : 0);
    DrawSprite(ImageIdWithTwoRemaps(walk, 9, 1), w.x + (individual.left + individual.right) / 2,
               w.y + individual.bottom - 7, target);
    const WidgetRecord& summarised = w.widgets[TabSummarised];
    // One image per four updates, eight over the 32-step cycle.
    const uint32_t groups = ImageGuestGroupsTab + (list.mode == 1 ? uint32_t(state.frame / 4) : 0);
    const int32_t groupsWidth = SpriteTable[groups].width, groupsHeight = SpriteTable[groups].height;
    DrawSprite(groups, w.x + (summarised.left + summarised.right + 1 - groupsWidth) / 2,
               w.y + (summarised.top + summarised.bottom + 1 - groupsHeight) / 2, target);
    const WidgetRecord& box = w.widgets[SummaryBox];
    DrawTextIdClipped(uint16_t(TextSummaryKindFirst + (list.summaryKind & 1)), nullptr, WindowTextColour,
                      w.x + box.left + 2, w.y + box.top + 1, box.right - box.left - 14, target);
    uint8_t block[FormatArgsSize]{};
    // The key is copied whole, so its text id is the heading's first argument and the text's own
    // arguments follow it.
    std::memcpy(block, &list.filter, sizeof list.filter);
    uint16_t heading = TextAll;
    if (list.mode == 1)
        heading = TextAllSummarised;
    else if (list.filterKind == GuestListFilterThought && list.filter.textId == TextAnyThoughtOfRide)
        heading = TextGuestsThinkingAbout;
    else if (list.filterKind == GuestListFilterStatus)
        heading = TextGuestsStatus;
    else if (list.filterKind == GuestListFilterThought)
        heading = TextGuestsThinking;
    // The heading stands above the dropdown's row, the total beside it, clear of the box and the
    // map button.
    DrawTextIdClipped(heading, block, WindowTextColour, w.x + 8, w.y + box.top - 11, 310, target);
    if (list.mode != 0) return;
    std::memset(block, 0, sizeof block);
    // The total comes from the last OnScrollGetSize; nothing is counted while drawing.
    std::memcpy(block, &list.lastCount, sizeof list.lastCount);
    DrawTextIdClipped(TextTotal, block, WindowTextColour, w.x + 8, w.y + box.top - 1, 110, target);
}

void IndividualDraw(const DrawTarget& target) {
    const GuestListStateRecord& list = List_();
    const bool filtered = list.filterKind != GuestListFilterNone;
    // With a filter set, drawing also decides which guests are marked for the map. Marks are first
    // taken from all guests, including those outside the park, so that ones who no longer match
    // lose theirs.
    if (filtered) {
        BlinkFlags |= 1;
        EntityListForEach(EntityListPeople, [](Entity& person) {
            if (person.type == EntityTypePerson && PersonIsGuest(person))
                person.flags &= uint16_t(~PersonFlagMapHighlight);
        });
    }
    ListedForEach([&](Entity& guest, int row) {
        // Done before the visibility test below, so guests on rows scrolled out of view are marked
        // as well.
        if (filtered) guest.flags |= PersonFlagMapHighlight;
        const int32_t y = row * RowHeight;
        if (y > target.y + target.height || y + RowHeight < target.y) return;
        uint8_t colour = RowTextColour;
        if (row == list.highlighted) {
            FillRect(0, 446, int16_t(y), int16_t(y + RowHeight - 1), HighlightFill, target);
            colour = HighlightTextColour;
        }
        const PersonRecord& fields = PersonOf(guest);
        uint8_t block[FormatArgsSize]{};
        // Name id in bytes 0-1 and number in bytes 2-5, the same layout as GuestNameArgumentsSet
        // uses.
        std::memcpy(block, &guest.nameTextId, 2);
        std::memcpy(block + 2, &fields.number, 4);
        DrawTextIdClipped(TextPersonName, block, colour, 1, y, 113, target);
        std::memset(block, 0, sizeof block);
        if (list.summaryKind == 0) {
            DrawSprite(PersonFaceImages(guest).small, 118, y, target);
            if (fields.guestFlags & GuestFlagTracked) DrawSprite(ImageGuestTrackedMark, 112, y, target);
            const PersonText status = PersonStatusTextArgs(guest);
            std::memcpy(block, status.arguments, sizeof status.arguments);
            DrawTextIdClipped(status.textId, block, colour, 133, y, 314, target);
        } else if (const ThoughtRecord* thought = RecentThought(fields)) {
            const PersonText text = ThoughtTextArgs(thought->type, thought->argument);
            std::memcpy(block, text.arguments, sizeof text.arguments);
            DrawTextIdClipped(text.textId, block, colour, 118, y, 329, target);
        }
    });
}

void GroupsDraw(WindowRecord& w, const DrawTarget& target) {
    const GuestListStateRecord& list = List_();
    for (int row = 0; row < list.groupCount; row++) {
        const int32_t y = row * GroupRowHeight;
        if (y > target.y + target.height || y + GroupRowHeight < target.y) continue;
        uint8_t colour = RowTextColour;
        if (row == list.highlighted) {
            // The highlight covers 18 of the row's 21 pixels, leaving a gap before the next group.
            FillRect(0, 446, int16_t(y), int16_t(y + 17), HighlightFill, target);
            colour = HighlightTextColour;
        }
        const GuestListGroup& group = list.groups[list.rowOrder[row]];
        // The count goes on rising after the face slots are full, so it has to be capped before it
        // indexes them.
        const int faces = std::min<int>(group.count, GuestListGroupFaceCount);
        for (int face = 0; face < faces; face++)
            DrawSprite(ImageGuestFaceSmallFirst + group.faces[face], face * 8, y + 7 + 1, target);
        uint8_t block[FormatArgsSize]{};
        std::memcpy(block, &group.key.arguments, sizeof group.key.arguments);
        DrawTextIdClipped(group.key.textId, block, colour, 0, y, 414, target);
        std::memset(block, 0, sizeof block);
        std::memcpy(block, &group.count, sizeof group.count);
        // Adding the scroll offset keeps the count at the same place in the window when the list
        // is scrolled sideways.
        DrawTextIdRightAligned(TextGroupCount, block, colour, 326 + w.scrolls[0].horizontalOffset, y, target);
    }
}

void ScrollDraw(WindowRecord& w, int, const DrawTarget& target) {
    // Just the part being redrawn is cleared; the fill bounds are inclusive, hence the - 1.
    FillRect(target.x, int16_t(target.x + target.width - 1), target.y, int16_t(target.y + target.height - 1),
             ColourShade(Colour, 4), target);
    if (List_().mode == 0)
        IndividualDraw(target);
    else
        GroupsDraw(w, target);
}

constexpr WindowEvents Events{.mouseUp = OnMouseUp,
                              .mouseDown = OnMouseDown,
                              .dropdown = OnDropdown,
                              .periodicUpdate = OnPeriodicUpdate,
                              .update = OnUpdate,
                              .scrollGetSize = OnScrollGetSize,
                              .scrollMouseDown = OnScrollMouseDown,
                              .scrollMouseOver = OnScrollMouseOver};
constexpr WindowDefinition Definition{.windowClass = WindowClassGuestList,
                                      .width = Width,
                                      .height = Height,
                                      .widgets = Widgets,
                                      .enabledWidgets = Enabled,
                                      .events = &Events,
                                      .prepare = Prepare,
                                      .draw = Draw,
                                      .scrollDraw = ScrollDraw};

} // namespace

// Grouping and filtering both take their keys from here, which is what makes a clicked group list
// the guests it counted, as long as their state holds.
PersonText GuestListGroupKey(const Entity& guest, uint8_t summaryKind) {
    if (summaryKind == GuestListFilterStatus) return PersonStatusTextArgs(guest);
    const ThoughtRecord& newest = PersonOf(guest).thoughts[0];
    // Only the first slot counts. An empty slot or a freshness above 5 gives text id 0, which
    // GuestListGroupsBuild reads as no thought.
    if (newest.type == ThoughtTypeNone || newest.freshness > 5) return {0, {0, 0, 0}};
    return ThoughtTextArgs(newest.type, newest.argument);
}

bool GuestListFilterMatch(const Entity& guest) {
    const GuestListStateRecord& list = GuestListState;
    if (list.filterKind == GuestListFilterNone) return true;
    PersonText key = GuestListGroupKey(guest, list.filterKind);
    if (list.filterKind == GuestListFilterThought && list.filter.textId == TextAnyThoughtOfRide)
        key.textId = TextAnyThoughtOfRide;
    return key == list.filter;
}

void GuestListGroupsBuild() {
    GuestListStateRecord& list = GuestListState;
    // A coarse clock that moves on once per 256 world ticks; while it stands still the groups are
    // kept.
    const uint32_t ticks = GameState.worldTicks / 256;
    const bool kindChanged = list.builtKind != list.summaryKind;
    // A new kind rebuilds at once. Otherwise both conditions are needed: the countdown has run out
    // and the coarse clock has moved since the last build.
    if (!kindChanged && !(list.rebuildCountdown == 0 && ticks != list.builtTicks)) return;
    list.builtKind = list.summaryKind;
    list.builtTicks = ticks;
    list.rebuildCountdown = GroupRebuildSteps;
    list.groupCount = 0;
    // Groups in order of their first guest; a later guest of the same key joins. An open-addressed
    // table of the keys seen finds a guest's group without a scan of the groups.
    constexpr int Slots = 512;
    int16_t slots[Slots];
    std::fill(std::begin(slots), std::end(slots), int16_t(-1));
    EntityListForEach(EntityListPeople, [&](Entity& guest) {
        if (!Listed(guest)) return;
        const PersonText key = GuestListGroupKey(guest, list.summaryKind);
        // Guests with no shown thought form no group.
        if (key.textId == 0) return;
        const uint64_t bits = KeyBits(key);
        // The top 9 bits of the product are kept, giving 0..511, so the first slot needs no
        // modulo.
        uint32_t slot = uint32_t((bits * 0x9E3779B97F4A7C15ull) >> 55);
        while (slots[slot] >= 0 && KeyBits(list.groups[slots[slot]].key) != bits)
            slot = (slot + 1) % Slots;
        if (slots[slot] < 0) {
            // With the groups full, a guest with a new key is left out, while guests of known keys
            // are still counted.
            if (list.groupCount >= GuestListGroupCapacity) return;
            slots[slot] = int16_t(list.groupCount);
            list.groups[list.groupCount++] = {key, 0, {}};
        }
        GuestListGroup& group = list.groups[slots[slot]];
        // The count before this guest is also its face slot, so the increment has to come
        // afterwards.
        if (group.count < GuestListGroupFaceCount)
            group.faces[group.count] = uint8_t(PersonFaceImages(guest).small - ImageGuestFaceSmallFirst);
        group.count++;
    });
    for (int row = 0; row < list.groupCount; row++)
        list.rowOrder[row] = uint8_t(row);
    // Sorts row numbers by count, largest first, and leaves the groups in place. Stability keeps
    // equal groups in the order of their first guest: counts 3, 7, 7 give rows 1, 2, 0.
    std::stable_sort(list.rowOrder, list.rowOrder + list.groupCount,
                     [&](uint8_t a, uint8_t b) { return list.groups[a].count > list.groups[b].count; });
}

void GuestListStateReset() {
    GuestListState = {};
    GuestListState.filterKind = GuestListFilterNone;
    GuestListState.highlighted = RowNone;
    // Matches neither summary kind, so the first build runs whatever the countdown and clock say.
    GuestListState.builtKind = 0xFF;
}

// A window already open is only brought forward, with its mode and filter untouched. A new one
// starts unfiltered in mode 0 but keeps the summary kind last chosen.
void GuestListWindowOpen() {
    if (WindowBringToFrontByClass(WindowClassGuestList)) return;
    WindowRecord* w = WindowCreate(Definition);
    if (w == nullptr) return;
    GuestListStateRecord& list = GuestListState;
    list.filterKind = GuestListFilterNone;
    list.mode = 0;
    list.highlighted = RowNone;
    list.lastCount = 0;
    WindowStateOf<State>(*w) = {0};
    WindowScrollsInit(*w);
}

void GuestListWindowOpenFiltered(GuestListFilter filter, uint8_t ride) {
    const RideRecord* record = RideGet(ride);
    // For a thought filter the ride argument holds a thought type, so a failed ride lookup matters
    // only to the other filters.
    if (filter != GuestListFilter::Thought && record == nullptr) return;
    // Comes before the filter is set, because opening a new window clears it.
    GuestListWindowOpen();
    GuestListStateRecord& list = GuestListState;
    list.mode = 0;
    switch (filter) {
    case GuestListFilter::OnRide: {
        const bool in = RideTypeInfo[record->type].flags & RideTypeFlagGuestIsIn;
        list.filterKind = GuestListFilterStatus;
        // Filter keys are compared whole, so the choice of "in" or "on" has to agree with the
        // status text such guests get, or none would match.
        list.filter = RideKey(in ? TextInRide : TextOnRide, *record);
        list.summaryKind = GuestListFilterStatus;
        break;
    }
    case GuestListFilter::InQueue:
        list.filterKind = GuestListFilterStatus;
        list.filter = RideKey(TextInLineFor, *record);
        // The summary kind follows the filter, so the column beside the names shows what the
        // guests were picked by.
        list.summaryKind = GuestListFilterStatus;
        break;
    case GuestListFilter::ThinkingAbout:
        list.filterKind = GuestListFilterThought;
        list.filter = RideKey(TextAnyThoughtOfRide, *record);
        list.summaryKind = GuestListFilterThought;
        break;
    case GuestListFilter::Thought:
        // The ride argument is the thought type here.
        list.filterKind = GuestListFilterThought;
        // The arguments are zero, so this matches only thoughts whose text carries no arguments.
        list.filter = {uint16_t(ThoughtTextFirst + ride), {0, 0, 0}};
        list.summaryKind = GuestListFilterThought;
        break;
    }
    // The window may have failed to open, in which case there is nothing to scroll back or redraw.
    if (WindowRecord* w = WindowFind(WindowClassGuestList)) ListTop(*w);
}
