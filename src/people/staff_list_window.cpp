// The staff list: one tab per kind of staff, hiring, the uniform colour and the patrol-area finder.
#include "people/staff_list_window.h"

#include <cstdlib>
#include <cstring>

#include "core/game_state_image.h"
#include "core/game_tick.h"
#include "core/map.h"
#include "core/water.h"
#include "gfx/draw_target.h"
#include "gfx/image_table.h"
#include "gfx/interface_images.h"
#include "gfx/sprite.h"
#include "gfx/text_draw.h"
#include "gfx/text_format.h"
#include "paint/screen_pick.h"
#include "park/park.h"
#include "people/person_window.h"
#include "people/staff.h"
#include "ui/dirty_blocks.h"
#include "ui/error_window.h"
#include "ui/gridlines.h"
#include "ui/input.h"
#include "ui/map_selection.h"
#include "ui/map_window.h"
#include "ui/tooltip.h"
#include "ui/viewport.h"
#include "ui/widget_draw.h"
#include "ui/window_manager.h"

// Runs the window that lists the park's staff one kind at a time, and starts hiring, recolouring
// and patrol lookups from it. StaffListTab picks the kind and outlives the window; the handlers
// read it through Kind(), and MembersForEach turns it into numbered rows, so drawing, clicking and
// counting agree on who is in which row. Prepare puts the kind's widget table in place, and
// OnScrollGetSize stores the count that Draw and OnScrollMouseOver use. The finder borrows the
// gridlines, a view flag and HighlightedEntity from the rest of the interface, and FinderRelease
// gives them back.
uint8_t StaffListTab;

namespace {

constexpr int16_t Width = 320;
constexpr int16_t Height = 270;
constexpr uint8_t FrameColour = 9;
constexpr uint8_t Colour = 7;
constexpr int32_t RowHeight = 10;
// Stands for no highlighted row. Zero could not serve, because row 0 is a real row.
constexpr uint16_t RowNone = 0xFFFF;
constexpr uint8_t RowTextColour = 0x21;
constexpr uint8_t HighlightTextColour = 0x22;
constexpr uint32_t HighlightFill = 0x200002A;
constexpr int ColourCount = 27;

constexpr uint16_t TextCaption = 1504;       // "Staff"
constexpr uint16_t TextHireFirst = 1675;     // + kind: "Hire new Handyman", ...
constexpr uint16_t TextCost = 1923;          // "Cost: \x95\x81 per month"
constexpr uint16_t TextUniformColour = 1752; // "Uniform color:"
constexpr uint16_t TextKindCount = 1928;     // "\x82: \x90~"
constexpr uint16_t TextPluralFirst = 1924;   // + kind: "Handymen", ...
constexpr uint16_t TextNoneInPark = 1952;    // "No \x82 in park yet!"
constexpr uint16_t TextColourNameFirst = 875;
constexpr uint16_t TextPersonName = 863;

// The values index the Widgets table and number the bits of the enabled and pressed masks, so
// their order must match the table's. The tabs follow the order of the staff kinds: a tab minus
// TabHandymen is its kind.
enum Widget : uint8_t { Frame, Caption, CloseBox, Panel, TabHandymen, TabMechanics, TabGuards, TabEntertainers,
                        List, ColourBox, ColourArrow, Hire, Finder, Map, WidgetCount };

// A tab covers 35 pixels with both edges counted, so lefts 35 apart put the tabs edge to edge: 4
// to 38, then 39 to 73.
constexpr WidgetRecord Tab(int16_t left, uint16_t tooltip) {
    return MakeWidget(WidgetType::ImageButton, Colour, left, int16_t(left + 34), 18, 47, WidgetContentNone, tooltip);
}
constexpr WidgetRecord Widgets[] = {
    FrameWidget(FrameColour, Width, Height),
    CaptionWidget(FrameColour, Width, TextCaption),
    CloseBoxWidget(FrameColour, Width),
    MakeWidget(WidgetType::ImageButton, Colour, 2, 317, 47, 267),
    Tab(4, 2025),
    Tab(39, 2026),
    Tab(74, 2027),
    Tab(109, 2028),
    MakeWidget(WidgetType::ScrollView, Colour, 5, 314, 76, 264, 3),
    MakeWidget(WidgetType::DropdownBox, Colour, 130, 162, 62, 73),
    MakeWidget(WidgetType::TextButton, Colour, 151, 161, 63, 72, 874, 1751),
    MakeWidget(WidgetType::TextButton, FrameColour, 165, 309, 18, 30, TextHireFirst, 2013),
    MakeWidget(WidgetType::ImageButton, Colour, 267, 290, 50, 73, ImagePatrolArea, 2012),
    MakeWidget(WidgetType::ImageButton, Colour, 291, 314, 50, 73, ImageShowOnMap, 2840),
    WidgetEnd(),
};
// The extra entry is WidgetEnd. This catches a missing or surplus row, but not two rows in the
// wrong order.
static_assert(std::size(Widgets) == WidgetCount + 1);
// Bit 2 is the close box, bits 4 to 7 the tabs and bits 9 to 13 the colour box through the map
// button: 0x4 + 0xF0 + 0x3E00 = 0x3EF4.
constexpr uint32_t Enabled = 0x3EF4;
static_assert(Enabled == ((1u << CloseBox) | (0xFu << TabHandymen) | (0x1Fu << ColourBox)));

// The kinds' tables with what differs by kind already in place: the hire button's text, and no
// uniform colour for entertainers.
constexpr auto WidgetsFor(uint8_t kind) {
    std::array<WidgetRecord, WidgetCount + 1> widgets{};
    for (int i = 0; i <= WidgetCount; i++)
        widgets[i] = Widgets[i];
    // Kind 2 gets text 1675 + 2 = 1677, so the hire texts must stay consecutive and in kind order.
    widgets[Hire].content = uint32_t(TextHireFirst + kind);
    // Emptied rather than removed, so the widgets after them keep their numbers.
    if (kind == StaffKindEntertainer) widgets[ColourBox].type = widgets[ColourArrow].type = WidgetType::Empty;
    return widgets;
}
// Built at compile time and kept for the whole run, which lets Prepare hand the window a plain
// pointer into it.
constexpr std::array<std::array<WidgetRecord, WidgetCount + 1>, StaffKindCount> WidgetsOfKind{
    WidgetsFor(0), WidgetsFor(1), WidgetsFor(2), WidgetsFor(3)};

// Per-window data, reached through WindowStateOf. highlighted is a row number or RowNone,
// memberCount dates from the last OnScrollGetSize, and frame runs from 0 to 23.
struct State {
    uint16_t highlighted;
    uint16_t memberCount;
    uint8_t frame;
};

// A tab out of range reads as kind 0, so the result can index the tables by kind without a further
// check.
uint8_t Kind() {
    return StaffListTab < StaffKindCount ? StaffListTab : 0;
}

// The members of the shown kind in list order; visit(member, row).
template <typename Visit> void MembersForEach(Visit visit) {
    // Only matching members are counted, so rows run 0, 1, 2 without gaps. A visit that returns
    // early has still used up its row, and it ends that visit, not the walk.
    int row = 0;
    EntityListForEach(EntityListPeople, [&](Entity& person) {
        if (person.type != EntityTypePerson || PersonIsGuest(person) || PersonOf(person).staffKind != Kind()) return;
        visit(person, row++);
    });
}

// Undoes the steps of the Finder case in OnMouseUp. The gridlines and the view flag are acquired
// and released in pairs, so this must run once for each start of the finder.
void FinderRelease() {
    GridlinesShowRelease();
    ViewFlagBit7Release();
    HighlightedEntity = HighlightedEntityNone;
    ScreenInvalidateAll();
}

void OnMouseUp(WindowRecord& w, WidgetIndex widget) {
    switch (widget) {
    case CloseBox:
        WindowClose(&w);
        break;
    case Map:
        MapWindowOpen();
        break;
    case Hire: {
        uint16_t hired = EntityNone;
        // The hire is sent with EntityOffMap as its position, so the new member has no place on
        // the map yet. On failure the case ends before hired is used.
        if (StaffHireSend(EntityOffMap, 0, 0, Kind(), &hired) == GameCommandFailure) break;
        StaffWindowOpen(hired);
        // Looked up by class after another window has opened, so the redraw does not depend on w
        // still referring to the list.
        if (WindowRecord* list = WindowFind(WindowClassStaffList)) WindowInvalidate(list);
        break;
    }
    case Finder:
        // A true result ends the case before anything is acquired, which keeps the acquires below
        // matched with FinderRelease.
        if (ToolSet(w, Finder, CursorPlace)) break;
        GridlinesShowAcquire();
        ViewFlagBit7Acquire();
        // The marker names a whole kind, not one entity. It is fixed at this moment and would be
        // out of date after a change of tab, so OnMouseDown cancels the tool then.
        HighlightedEntity = uint16_t(HighlightedEntityStaffKind | Kind());
        ScreenInvalidateAll();
        break;
    default:
        break;
    }
}

void OnMouseDown(WindowRecord& w, WidgetIndex widget) {
    if (widget >= TabHandymen && widget <= TabEntertainers) {
        // Pressing the tab already shown keeps the scroll position and a running finder.
        if (widget - TabHandymen == Kind()) return;
        StaffListTab = uint8_t(widget - TabHandymen);
        WindowInvalidate(&w);
        w.scrolls[0].verticalOffset = 0;
        if (WindowToolWidget(w) != WidgetNone) ToolCancel();
        return;
    }
    if (widget != ColourArrow || Kind() == StaffKindEntertainer) return;
    const WidgetRecord& box = w.widgets[ColourBox];
    DropdownOpen(ColourCount, box.colour, w.x + box.left, w.y + box.top, box.bottom - box.top + 1, 100, true);
    DropdownItems.disabled = 0;
    // Row and colour number are the same: row 3 shows text 875 + 3 = 878 and comes back to
    // OnDropdown as item 3. The second bound keeps the writes inside the dropdown's fixed arrays.
    for (int row = 0; row < ColourCount && row < DropdownItemCapacity; row++) {
        DropdownItems.texts[row] = DropdownTextArgument;
        const uint16_t text = uint16_t(TextColourNameFirst + row);
        std::memcpy(DropdownItems.arguments[row], &text, sizeof text);
    }
    // The remainder keeps the shift within the rows; a stored 30 would tick row 3.
    DropdownItems.checked = uint64_t{1} << (GameState.parkRecord.staffUniformColours[Kind()] % ColourCount);
}

void OnDropdown(WindowRecord&, int16_t item, WidgetIndex owner) {
    // Items outside 0 to 26 are dropped before the cast to uint8_t, which would turn -1 into 255.
    if (owner != ColourArrow || item < 0 || item >= ColourCount || Kind() == StaffKindEntertainer) return;
    StaffColourSetSend(Kind(), uint8_t(item), GameCommandNoText);
}

void OnClose(WindowRecord& w) {
    if (WindowToolWidget(w) != WidgetNone) ToolCancel();
}

void OnUpdate(WindowRecord& w) {
    State& state = WindowStateOf<State>(w);
    // Draw drops the low two bits, so each picture lasts four updates: frames 0 to 3 give step 0,
    // 4 to 7 give step 4, and so on up to step 20.
    state.frame = uint8_t((state.frame + 1) % 24);
    WidgetInvalidate(w, WidgetIndex(TabHandymen + Kind()));
    BlinkFlags |= 4;
    // Marking is redone at each update, so a new hire or a change of tab needs no handling of its
    // own. Guests keep their flags as they are.
    EntityListForEach(EntityListPeople, [&](Entity& person) {
        if (person.type != EntityTypePerson || PersonIsGuest(person)) return;
        if (PersonOf(person).staffKind == Kind())
            person.flags |= PersonFlagMapHighlight;
        else
            person.flags &= uint16_t(~PersonFlagMapHighlight);
    });
}

// The patrol-area finder: the nearest member of the kind whose area holds the tile, or the nearest
// of the kind anywhere when no area holds it.
void OnToolDown(WindowRecord& w, WidgetIndex widget, ScreenPoint at) {
    if (widget != Finder) return;
    const TilePart tile = ScreenToTileEdge(at.x, at.y);
    // A click that hits no tile, or one outside the map, leaves the finder active for another try.
    if (tile.x == PickNone || !WorldInMap(tile.x, tile.y)) return;
    const bool inUnion = PatrolMapBlockSet(StaffKindPatrolMapFirst + Kind(), tile.x, tile.y);
    const Entity* nearest = nullptr;
    int32_t best = 0;
    MembersForEach([&](Entity& member, int) {
        // EntityOffMap in x is a marker, not a coordinate, and would make the distance below
        // meaningless.
        if (member.x == EntityOffMap) return;
        if (inUnion) {
            const uint8_t slot = PersonOf(member).staffSlot;
            if (slot >= StaffMemberSlotCount || !(GameState.staffSlotFlags[slot] & StaffSlotHasPatrolArea)) return;
            if (StaffInPatrolArea(member, tile.x, tile.y)) return;
        }
        // The distance adds both axes: 64 away in x and 32 in y gives 96. The strict comparison
        // lets the earlier member in list order win a tie.
        const int32_t distance = std::abs(member.x - tile.x) + std::abs(member.y - tile.y);
        if (nearest == nullptr || distance < best) nearest = &member, best = distance;
    });
    if (nearest == nullptr) {
        FormatArgsSet16(0, uint16_t(TextPluralFirst + Kind()));
        ErrorWindowOpen(TextNoneInPark, 0xFFFF);
        return;
    }
    const uint16_t member = nearest->index;
    // The finder ends before the member's window opens, because the button press below starts the
    // patrol tool, which sets HighlightedEntity for itself; a later FinderRelease would wipe that.
    ToolCancel();
    (void)w;
    StaffWindowOpen(member);
    // The window may have failed to open, so it is looked up first. The press lands in the Patrol
    // case of the staff window, which works only on the view page that StaffWindowOpen shows.
    if (WindowRecord* memberWindow = WindowFind(WindowClassPerson, member))
        WindowSendMouseUp(*memberWindow, StaffWindowPatrolButton);
}

void OnToolAbort(WindowRecord&, WidgetIndex widget) {
    if (widget == Finder) FinderRelease();
}

ScrollSize OnScrollGetSize(WindowRecord& w, int) {
    State& state = WindowStateOf<State>(w);
    int count = 0;
    MembersForEach([&](Entity&, int) { count++; });
    state.memberCount = uint16_t(count);
    // The highlight is dropped at each size query and set again by OnScrollMouseOver while the
    // pointer is on a row. Otherwise it would stay behind after the pointer left the list.
    if (state.highlighted != RowNone) {
        state.highlighted = RowNone;
        WindowInvalidate(&w);
    }
    const int32_t height = count * RowHeight;
    const WidgetRecord& list = w.widgets[List];
    // The list shows 264 - 76 + 1 = 189 pixels. With 30 members the limit is 300 - 189 + 21 = 132;
    // with 10 it comes to -68 and is raised to 0. An offset left too large by a shrinking list is
    // pulled back to it.
    int32_t limit = height - (list.bottom - list.top + 1) + 21;
    if (limit < 0) limit = 0;
    if (w.scrolls[0].verticalOffset > limit) {
        w.scrolls[0].verticalOffset = limit;
        WindowInvalidate(&w);
    }
    // The width leaves room for the status text, which ScrollDraw clips at 175 + 220 = 395.
    return {420, height};
}

void OnScrollMouseOver(WindowRecord& w, int, ScreenPoint content) {
    State& state = WindowStateOf<State>(w);
    const int32_t row = content.y / RowHeight;
    // Returning when the row is unchanged avoids a redraw for each small pointer move.
    if (row < 0 || row >= state.memberCount || row == state.highlighted) return;
    state.highlighted = uint16_t(row);
    WindowInvalidate(&w);
}

void OnScrollMouseDown(WindowRecord&, int, ScreenPoint content) {
    const int32_t row = content.y / RowHeight;
    // Stays EntityNone for a click below the last row. The window is opened after the walk, so
    // opening it cannot disturb the iteration.
    uint16_t chosen = EntityNone;
    MembersForEach([&](Entity& member, int r) {
        if (r == row) chosen = member.index;
    });
    if (chosen != EntityNone) StaffWindowOpen(chosen);
}

void Prepare(WindowRecord& w) {
    w.widgets = WidgetsOfKind[Kind()].data();
    // The bits of all the tabs are cleared before one is set, so exactly one is pressed whatever
    // was shown before.
    w.pressedWidgets &= ~(0xFu << TabHandymen);
    w.pressedWidgets |= 1u << (TabHandymen + Kind());
}

void Draw(WindowRecord& w, const DrawTarget& target) {
    WindowDraw(w, target);
    const State& state = WindowStateOf<State>(w);
    for (uint8_t kind = 0; kind < StaffKindCount; kind++) {
        const WidgetRecord& tab = w.widgets[TabHandymen + kind];
        // Only the shown kind's tab walks; the others stand at step 0.
        const uint32_t step = kind == Kind() ? uint32_t(state.frame & ~3) : 0;
        const int32_t x = w.x + (tab.left + tab.right) / 2, bottom = w.y + tab.bottom;
        if (kind == StaffKindEntertainer) {
            DrawSprite(PersonWalkFirst(4) + 1 + step, x, bottom - 5, target);
            continue;
        }
        const uint8_t colour = GameState.parkRecord.staffUniformColours[kind];
        DrawSprite(ImageIdWithTwoRemaps(PersonWalkFirst(StaffSpriteTypeTable[kind]) + 1 + step, colour, colour), x,
                   bottom - 7, target);
    }
    uint8_t block[FormatArgsSize]{};
    const int32_t wage = StaffWageTable[Kind()];
    std::memcpy(block, &wage, sizeof wage);
    DrawTextIdClipped(TextCost, block, WindowTextColour, w.x + 165, w.y + 33, 150, target);
    if (Kind() != StaffKindEntertainer) {
        DrawTextIdClipped(TextUniformColour, nullptr, WindowTextColour, w.x + 8, w.y + w.widgets[ColourBox].top + 1,
                          120, target);
        // The swatch: the uniform's colour filling the box left of its arrow.
        const WidgetRecord& box = w.widgets[ColourBox];
        const uint8_t uniform = uint8_t(GameState.parkRecord.staffUniformColours[Kind()] % ColourCount);
        // With the box from 130 to 162, the fill runs from 132 to 149 and stops short of the arrow
        // at 151.
        FillRect(int16_t(w.x + box.left + 2), int16_t(w.x + box.right - 13), int16_t(w.y + box.top + 2),
                 int16_t(w.y + box.bottom - 2), ColourShade(uniform, 5), target);
    }
    std::memset(block, 0, sizeof block);
    const uint16_t plural = uint16_t(TextPluralFirst + Kind());
    // TextKindCount takes a text id at offset 0 and a 16-bit count at offset 2.
    std::memcpy(block, &plural, sizeof plural);
    std::memcpy(block + 2, &state.memberCount, sizeof state.memberCount);
    DrawTextIdClipped(TextKindCount, block, WindowTextColour, w.x + 8, w.y + 51, 250, target);
}

void ScrollDraw(WindowRecord& w, int, const DrawTarget& target) {
    FillRect(target.x, int16_t(target.x + target.width - 1), target.y, int16_t(target.y + target.height - 1),
             ColourShade(Colour, 4), target);
    const State& state = WindowStateOf<State>(w);
    MembersForEach([&](Entity& member, int row) {
        const int32_t y = row * RowHeight;
        // Rows outside the strip being drawn are skipped before their texts are formatted; the
        // return ends this row only.
        if (y > target.y + target.height || y + RowHeight < target.y) return;
        uint8_t colour = RowTextColour;
        if (row == state.highlighted) {
            FillRect(0, 310, int16_t(y), int16_t(y + RowHeight - 1), HighlightFill, target);
            colour = HighlightTextColour;
        }
        const PersonRecord& fields = PersonOf(member);
        uint8_t block[FormatArgsSize]{};
        // The 2-byte name id and the 4-byte number lie back to back, as the text reads them. The
        // number at offset 2 is not aligned for its size, hence the byte copies.
        std::memcpy(block, &member.nameTextId, 2);
        std::memcpy(block + 2, &fields.number, 4);
        DrawTextIdClipped(TextPersonName, block, colour, 1, y, 107, target);
        const PersonText status = PersonStatusTextArgs(member);
        std::memset(block, 0, sizeof block);
        std::memcpy(block, status.arguments, sizeof status.arguments);
        DrawTextIdClipped(status.textId, block, colour, 175, y, 220, target);
        const uint8_t slot = fields.staffSlot;
        if (slot < StaffMemberSlotCount && (GameState.staffSlotFlags[slot] & StaffSlotHasPatrolArea))
            DrawSprite(ImageStaffHasPatrolArea, 110, y, target);
        switch (fields.staffKind) {
        case StaffKindHandyman:
        case StaffKindMechanic: {
            const uint32_t first =
                fields.staffKind == StaffKindHandyman ? ImageHandymanOrderFirst : ImageMechanicOrderFirst;
            // Each order bit has a fixed column, 9 pixels apart from 125, so bit 2 is drawn at 143
            // whether or not the lower bits are set.
            const int orders = fields.staffKind == StaffKindHandyman ? 4 : 2;
            for (int bit = 0; bit < orders; bit++)
                if (fields.staffOrders & (1u << bit)) DrawSprite(first + uint32_t(bit), 125 + 9 * bit, y, target);
            break;
        }
        case StaffKindEntertainer:
            // A sprite type outside the costume range would pick an unrelated picture, so such a
            // member gets none.
            if (fields.spriteType >= EntertainerCostumeSpriteTypeFirst &&
                fields.spriteType < EntertainerCostumeSpriteTypeFirst + EntertainerCostumeCount)
                DrawSprite(ImageCostumeFirst + fields.spriteType - EntertainerCostumeSpriteTypeFirst, 125, y, target);
            break;
        default:
            break;
        }
    });
}

constexpr WindowEvents Events{.close = OnClose,
                              .mouseUp = OnMouseUp,
                              .mouseDown = OnMouseDown,
                              .dropdown = OnDropdown,
                              .update = OnUpdate,
                              .toolDown = OnToolDown,
                              .toolAbort = OnToolAbort,
                              .scrollGetSize = OnScrollGetSize,
                              .scrollMouseDown = OnScrollMouseDown,
                              .scrollMouseOver = OnScrollMouseOver};
// Widgets is the table the window is created with; Prepare then replaces it with the kind's own.
constexpr WindowDefinition Definition{.windowClass = WindowClassStaffList,
                                      .width = Width,
                                      .height = Height,
                                      .widgets = Widgets,
                                      .enabledWidgets = Enabled,
                                      .events = &Events,
                                      .prepare = Prepare,
                                      .draw = Draw,
                                      .scrollDraw = ScrollDraw};

} // namespace

void StaffListWindowOpen() {
    if (WindowBringToFrontByClass(WindowClassStaffList)) return;
    WindowRecord* w = WindowCreate(Definition);
    if (w == nullptr) return;
    // The highlight has to be set explicitly, as a zeroed state would highlight row 0.
    WindowStateOf<State>(*w) = {RowNone, 0, 0};
    WindowScrollsInit(*w);
}

void StaffListTabReset() {
    StaffListTab = 0;
}
