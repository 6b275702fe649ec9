// The guest and staff windows as a player uses them: the guest's pages, view, tracking, name and
// pick-up; the staff list's hiring, colours and finder; a member's orders, patrol area and sacking.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/game_state_image.h"
#include "core/land_rights.h"
#include "gfx/interface_images.h"
#include "gfx/user_strings.h"
#include "park/pause.h"
#include "people/guest.h"
#include "people/guest_list_window.h"
#include "people/person.h"
#include "people/person_window.h"
#include "people/person_window_pages.h"
#include "people/staff.h"
#include "people/staff_list_window.h"
#include "people/thoughts.h"
#include "rides/ride.h"
#include "rides/ride_window.h"
#include "rides/ride_window_pages.h"
#include "paint/land_height.h"
#include "paint/paint_run.h"
#include "paint/viewport_record.h"
#include "support/park_builder.h"
#include "support/window_readers.h"
#include "ui/input.h"
#include "ui/toolbars.h"
#include "ui/park_game_fixture.h"
#include "ui/viewport_manager.h"
#include "ui/window_manager.h"

using namespace park_builder;

namespace {

// These numbers serve twice: as the widget a click goes to, and as bit positions in a window's
// enabled, pressed and disabled masks. Both kinds of person window share one window class, so 13
// is tracking for a guest but pick-up for a staff member.
constexpr int16_t GuestTracking = 13, GuestLocate = 14, GuestRename = 15, GuestPickUp = 16;
constexpr int16_t StaffSack = 10, StaffPatrol = 12, StaffPickUp = 13;
constexpr int16_t OrdersCheckFirst = 8, CostumeArrow = 13;
constexpr int16_t ListTabFirst = 4, ListColourBox = 9, ListColourArrow = 10, ListHire = 11, ListFinder = 12;
constexpr int16_t GuestsIndividualTab = 7, GuestsSummarisedTab = 8, GuestsList = 9;
constexpr int16_t SackYes = 3;
constexpr uint16_t TextCantPlacePerson = 1989, TextNoneInPark = 1952;

// Each test starts with a built park and ride. The helpers drive the windows by simulated clicks
// and then run a frame, so a test reads the state after the game has handled the input.
class PersonWindowTest : public ParkGame {
  protected:
    // The base set-up comes first, since the ride is built into the running game it prepares; the
    // frame afterwards lets the game take in the new park before a test acts.
    void SetUp() override {
        ParkGame::SetUp();
        ASSERT_TRUE(ParkWithRideBuild(park));
        game.RunFrames(1);
    }
    Tile PathTile() const { return park.path[3]; }
    // Not a lookup: each call creates another guest, in the middle of the fourth path tile at
    // world height 32. Clearing outsidePark and stamping the entry time make it count as a guest
    // already in the park. Keep the reference if the same guest is needed again.
    Entity& Guest() {
        Entity& guest = *GuestCreate(World(PathTile().x) + 16, World(PathTile().y) + 16, 4 * 8);
        PersonRecord& fields = PersonOf(guest);
        fields.outsidePark = 0;
        fields.parkEntryTicks = int32_t(GameState.worldTicks);
        PersonStateSet(guest, PersonStateWalking, 0);
        return guest;
    }
    // Person windows are numbered by entity index, so the index finds the window; the result is
    // null while that person has none open.
    WindowRecord* PersonWindow(uint16_t person) { return WindowFind(WindowClassPerson, person); }
    // A failed ASSERT in this helper ends only the helper, not the calling test, so later checks
    // in the test still run after a missed click.
    void Click(uint16_t person, int16_t widget) {
        ASSERT_TRUE(game.ClickWidget(WindowClassPerson, person, widget));
        game.RunFrames(1);
    }
    // For windows that exist once and so carry the number 0, such as the staff and guest lists.
    void ClickIn(WindowClass windowClass, int16_t widget) {
        ASSERT_TRUE(game.ClickWidget(windowClass, 0, widget));
        game.RunFrames(1);
    }
    // The screen point of the middle of the tile once the main view has scrolled to it.
    ScreenPoint TileOnScreen(Tile tile) {
        // The height has to come from the land at the tile's middle, because the projection moves
        // a point up or down the screen with its height.
        const int32_t x = World(tile.x) + 16, y = World(tile.y) + 16, z = LandHeightAt(x, y).z;
        WindowScrollToLocation(Main(), x, y, z);
        const ViewportRecord& v = *Main().viewport;
        // Scrolling takes several frames, so this waits until the view has reached its target,
        // giving up after 200 frames. A point computed earlier would slide away from the tile
        // while the view still moved.
        for (int frame = 0; frame < 200 && (v.viewX != Main().viewTargetX || v.viewY != Main().viewTargetY); frame++)
            game.RunFrames(1);
        const ViewPoint view = MapPointToView(x, y, z, CurrentRotation);
        // The distance from the view's corner is shrunk by the zoom before the viewport's screen
        // position is added. A point 200 view units right of the corner at zoom 1 lands 100 pixels
        // right of the viewport's left edge.
        return {((view.x - v.viewX) >> v.zoom) + v.screenX, ((view.y - v.viewY) >> v.zoom) + v.screenY};
    }
    // A person held by the pick-up tool is set down on the tile: the pointer is 16 pixels above.
    void DropOn(Tile tile) {
        const ScreenPoint at = TileOnScreen(tile);
        game.Hover(at.x, at.y - 16, 2);
        game.Click(at.x, at.y - 16);
        game.RunFrames(1);
    }
    // Opens the dropdown of the arrow and chooses the row.
    void Choose(WindowClass windowClass, uint16_t number, int16_t arrow, int row) {
        ASSERT_TRUE(game.ClickWidget(windowClass, number, arrow));
        game.RunFrames(1);
        const WindowRecord* list = WindowFind(WindowClassDropdown);
        ASSERT_NE(list, nullptr);
        // Rows are 10 pixels high and begin 6 below the window's top; the last 4 put the click
        // inside the row. Row 2 is therefore clicked 6 + 20 + 4 = 30 pixels down.
        game.Click(list->x + 10, list->y + 6 + row * 10 + 4);
        game.RunFrames(1);
    }
    // Hires through the staff list and learns the new member's index from the placement tool,
    // whose number is the person it holds. The tool is still active on return, so the caller has
    // to drop the member or cancel the tool. EntityNone means no tool started.
    uint16_t Hire(uint8_t kind) {
        StaffListWindowOpen();
        game.RunFrames(1);
        ClickIn(WindowClassStaffList, int16_t(ListTabFirst + kind));
        EXPECT_EQ(StaffListTab, kind);
        ClickIn(WindowClassStaffList, ListHire);
        const InputSeen input = InputRead();
        EXPECT_TRUE(input.toolActive);
        return input.toolActive ? input.toolNumber : EntityNone;
    }
    RidePark park;
};

TEST_F(PersonWindowTest, TheGuestsAndStaffButtonsOpenTheirLists) {
    struct Case {
        int button;
        WindowClass opens;
    };
    for (const Case& c : {Case{TopToolbarGuests, WindowClassGuestList}, Case{TopToolbarStaff, WindowClassStaffList}}) {
        Button(c.button);
        EXPECT_NE(WindowFind(c.opens), nullptr) << "button " << c.button;
    }
}

// ---- Guest window ------------------------------------------------------------------------------------

TEST_F(PersonWindowTest, AClickOnAGuestOpensItsWindowAndEveryTabShowsItsPageAtTheSameSize) {
    Entity& guest = Guest();
    game.RunFrames(2);
    PersonWindowOpen(guest.index);
    game.RunFrames(1);
    WindowRecord* w = PersonWindow(guest.index);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->width, 194);
    EXPECT_EQ(w->height, 158);
    // The mask has bits 2, 4 to 9 and 13 to 16 set: the six tabs are 4 to 9, and the last four
    // bits are tracking, locate, rename and pick-up.
    EXPECT_EQ(w->enabledWidgets, 0x1E3F4u);
    EXPECT_NE(w->viewport, nullptr);
    // The view page's mask without bits 13 to 16, because those four buttons work only there.
    constexpr uint32_t TabsEnabled = 0x3F4;
    // The window opens on page 0, so counting down from 5 makes each click a real change of page
    // and ends by returning to the view page, which must get its view back.
    for (int page = 5; page >= 0; page--) {
        Click(guest.index, int16_t(4 + page));
        w = PersonWindow(guest.index);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->definition->page, page);
        EXPECT_EQ(w->width, 194);
        EXPECT_EQ(w->enabledWidgets, page == 0 ? 0x1E3F4u : TabsEnabled);
        // The mask keeps only the six tab bits, so other pressed buttons do not matter. For page 2
        // the one bit left must be bit 6.
        EXPECT_EQ(w->pressedWidgets & (0x3Fu << 4), 1u << (4 + page)) << "the page's tab is pressed";
        EXPECT_EQ(w->viewport != nullptr, page == 0) << "only the view page has a view";
    }
    // Staff pages never show a guest: the window of a guest that became a staff record closes.
    PersonOf(guest).personKind = PersonKindStaff;
    game.RunFrames(2);
    EXPECT_EQ(PersonWindow(guest.index), nullptr);
}

TEST_F(PersonWindowTest, TheStatsBarsFollowTheNeedsAndTheUrgentOnesBlink) {
    Entity& guest = Guest();
    PersonRecord& fields = PersonOf(guest);
    struct Case {
        uint8_t happiness, energy, hunger, thirst, nausea, bathroom;
        // The blink limits apply to the bar, not to the raw need. Energy 50 gives a bar of 47 and
        // blinks, while 51 gives 50 and does not. Nausea 140 gives 108 * 36 / 32 = 121, just over
        // 120, and 138 gives 119. Hunger and thirst are turned round, so a need of 255 leaves a
        // bar of 4.
        GuestStatsBars bars;
    };
    // Values, then whether each blinks: happiness and energy under 50, hunger and thirst over 170,
    // nausea over 120, bathroom over 160.
    const Case cases[] = {
        {0, 32, 255, 255, 0, 0, {{10, 10, 255 - 158 * 51 / 32, 255 - 158 * 51 / 32, 0, 0},
                                 {true, true, false, false, false, false}}},
        {200, 128, 32, 0, 255, 255, {{200, 255, 255, 255, 223 * 36 / 32, 178 * 45 / 32},
                                     {false, false, true, true, true, true}}},
        {49, 50, 130, 130, 140, 150, {{49, 47, 255 - 98 * 51 / 32, 255 - 98 * 51 / 32, 108 * 36 / 32, 118 * 45 / 32},
                                      {true, true, false, false, true, true}}},
        {50, 51, 120, 120, 138, 145, {{50, 50, 255 - 88 * 51 / 32, 255 - 88 * 51 / 32, 106 * 36 / 32, 113 * 45 / 32},
                                      {false, false, false, false, false, false}}},
    };
    for (const Case& c : cases) {
        // The needs are set and read back with no frame between, so the running game cannot shift
        // them away from the boundary values.
        fields.happiness = c.happiness, fields.energy = c.energy, fields.hunger = c.hunger;
        fields.thirst = c.thirst, fields.nausea = c.nausea, fields.bathroom = c.bathroom;
        const GuestStatsBars bars = GuestStatsBarsOf(guest);
        for (int line = 0; line < 6; line++) {
            SCOPED_TRACE("bar " + std::to_string(line) + " of happiness " + std::to_string(c.happiness));
            EXPECT_EQ(bars.values[line], c.bars.values[line]);
            EXPECT_EQ(bars.blinks[line], c.bars.blinks[line]);
        }
    }
}

TEST_F(PersonWindowTest, TheViewFollowsTheGuestOrShowsTheRideOrNothingWhileItIsHeld) {
    Entity& guest = Guest();
    PersonWindowOpen(guest.index);
    game.RunFrames(1);
    WindowRecord* w = PersonWindow(guest.index);
    ASSERT_NE(w, nullptr);
    // The target packs what is shown and how into one number: an entity index with the entity
    // flag, or a point with the point flag.
    EXPECT_EQ(PersonWindowStateOf(*w).viewTarget, guest.index | PersonViewEntity);
    // On a ride whose trains are gone, off the map: the centre of the ride's overview tile.
    RideGet(park.ride)->lifecycleFlags &= ~uint32_t(RideLifecycleTrainsExist);
    PersonRecord& fields = PersonOf(guest);
    fields.currentRide = park.ride;
    PersonStateSet(guest, PersonStateOnRide, 0);
    EntityMove(guest, EntityOffMap, guest.y, guest.z);
    // The refresh is sent directly instead of running frames, so the window reacts to exactly the
    // state set here before the game can move the guest on.
    WindowSendRefresh(*w);
    int32_t x = 0, y = 0;
    ASSERT_TRUE(TileWorld(RideGet(park.ride)->overviewTile, x, y));
    // The middle of the tile is packed with x in the low 16 bits and y above it. A tile corner at
    // (640, 320) gives 656 | 336 << 16, plus the point flag.
    EXPECT_EQ(PersonWindowStateOf(*w).viewTarget, uint32_t(x + 16) | uint32_t(y + 16) << 16 | PersonViewPoint);
    EXPECT_NE(w->viewport, nullptr);
    // On the ride but back on the map: followed again.
    EntityMove(guest, int16_t(World(PathTile().x) + 16), int16_t(World(PathTile().y) + 16), 32);
    WindowSendRefresh(*w);
    EXPECT_EQ(PersonWindowStateOf(*w).viewTarget, guest.index | PersonViewEntity);
    // Held by the player: no view.
    PersonStateSet(guest, PersonStatePicked, 0);
    WindowSendRefresh(*w);
    EXPECT_EQ(PersonWindowStateOf(*w).viewTarget, PersonViewNone);
    // Without a target the viewport itself must go, not just stop following, or the window would
    // go on showing the last place.
    EXPECT_EQ(w->viewport, nullptr);
}

TEST_F(PersonWindowTest, TrackingLocateAndRenameWorkFromTheViewPage) {
    Entity& guest = Guest();
    PersonWindowOpen(guest.index);
    game.RunFrames(1);
    Click(guest.index, GuestTracking);
    EXPECT_TRUE(PersonOf(guest).guestFlags & GuestFlagTracked);
    WindowRecord* w = PersonWindow(guest.index);
    // Pressed bits are worked out when the window is prepared for drawing, so it is prepared here
    // before the mask is read.
    WindowPrepare(*w);
    EXPECT_TRUE(w->pressedWidgets & (1u << GuestTracking));
    Click(guest.index, GuestTracking);
    EXPECT_FALSE(PersonOf(guest).guestFlags & GuestFlagTracked);

    // Zero serves as a marker: the check below only shows that locating gave the main view a new
    // target.
    Main().viewTargetX = 0;
    Click(guest.index, GuestLocate);
    EXPECT_NE(Main().viewTargetX, 0) << "the main view turns to the guest";

    Click(guest.index, GuestRename);
    ASSERT_TRUE(game.Answer("Mabel"));
    game.RunFrames(1);
    EXPECT_STREQ(PersonName(guest), "Mabel");
    // The same name again changes nothing; an empty one is refused and the name stays.
    const uint16_t named = guest.nameTextId;
    // Comparing the text id, and not just the text, shows that the same name did not allocate a
    // new string.
    Click(guest.index, GuestRename);
    ASSERT_TRUE(game.Answer("Mabel"));
    game.RunFrames(1);
    EXPECT_EQ(guest.nameTextId, named);
    Click(guest.index, GuestRename);
    ASSERT_TRUE(game.Answer(""));
    game.RunFrames(1);
    EXPECT_STREQ(PersonName(guest), "Mabel");
}

TEST_F(PersonWindowTest, APickedUpGuestIsSetDownOnAPathButNotOnLandTheParkDoesNotOwn) {
    Entity& guest = Guest();
    const int16_t startX = guest.x;
    // Being set down costs the guest 10 of this target, so starting from 100 the check at the end
    // expects 90.
    PersonOf(guest).happinessTarget = 100;
    PersonWindowOpen(guest.index);
    game.RunFrames(1);
    Click(guest.index, GuestPickUp);
    EXPECT_EQ(PersonOf(guest).state, PersonStatePicked);
    EXPECT_EQ(guest.x, EntityOffMap);
    ASSERT_TRUE(InputRead().toolActive);
    EXPECT_EQ(InputRead().toolWidget, GuestPickUp);

    // Land outside the park: refused, the tool stays.
    Tile outside{PathTile().x, PathTile().y};
    for (int x = 1; x < 60; x++)
        if (LandOwnedCheck(World(x) + 16, World(PathTile().y) + 16)) {
            // A true result is taken as land the park does not own, so the scan stops at the first
            // such tile of the path's row, from x = 1 to 59.
            outside.x = x;
            break;
        }
    // The tile began at the path's own x, so finding it unchanged means the scan met no land
    // outside the park.
    ASSERT_NE(outside.x, PathTile().x) << "the park owns the whole row";
    DropOn(outside);
    EXPECT_EQ(ErrorWindowShown().title, TextCantPlacePerson);
    // A refused drop must change nothing: the guest stays held and the tool stays active, which
    // lets the second drop below go ahead without another pick-up.
    EXPECT_EQ(PersonOf(guest).state, PersonStatePicked);
    EXPECT_TRUE(InputRead().toolActive);
    ErrorWindowDismiss();
    game.RunFrames(1);

    // A path tile: only the path stands there, which counts as clear.
    const Tile target = park.path[1];
    DropOn(target);
    EXPECT_EQ(PersonOf(guest).state, PersonStateFalling);
    // The guest lands in the middle of the tile, whichever point of it was clicked, and goes
    // through the falling state before it walks again.
    EXPECT_EQ(guest.x, World(target.x) + 16);
    EXPECT_EQ(guest.y, World(target.y) + 16);
    EXPECT_EQ(PersonOf(guest).happinessTarget, 90);
    EXPECT_FALSE(InputRead().toolActive);
    (void)startX;
}

TEST_F(PersonWindowTest, ACancelledPickUpPutsTheGuestBackAndOneLiftedFromOffTheMapStaysHeld) {
    Entity& guest = Guest();
    const int16_t startX = guest.x;
    PersonWindowOpen(guest.index);
    game.RunFrames(1);
    Click(guest.index, GuestPickUp);
    ASSERT_EQ(PersonOf(guest).state, PersonStatePicked);
    Click(guest.index, GuestPickUp); // pressed again: the tool ends
    EXPECT_FALSE(InputRead().toolActive);
    EXPECT_EQ(guest.x, startX);
    EXPECT_EQ(PersonOf(guest).state, PersonStateFalling);

    // Cancelling puts a person back where it was lifted from. Here that place is already off the
    // map, so there is nowhere to return to and the guest has to stay held.
    EntityMove(guest, EntityOffMap, guest.y, guest.z);
    PersonStateSet(guest, PersonStateWalking, 0);
    Click(guest.index, GuestPickUp);
    ASSERT_TRUE(InputRead().toolActive);
    ToolCancel();
    game.RunFrames(1);
    EXPECT_EQ(PersonOf(guest).state, PersonStatePicked);
    EXPECT_EQ(guest.x, EntityOffMap);
}

TEST_F(PersonWindowTest, AGuestOnARideCannotBeLifted) {
    Entity& guest = Guest();
    PersonOf(guest).currentRide = park.ride;
    PersonStateSet(guest, PersonStateOnRide, 0);
    PersonWindowOpen(guest.index);
    game.RunFrames(1);
    EXPECT_TRUE(PersonWindow(guest.index)->disabledWidgets & (1u << GuestPickUp));
    // The event goes to the handler of the current page, and pick-up belongs to the view page, so
    // the page is fixed at 0 first.
    PersonWindowStateOf(*PersonWindow(guest.index)).page = 0;
    // Sent straight to the window instead of clicked, so that the handler itself has to refuse and
    // not only the disabled bit checked above.
    WindowSendMouseUp(*PersonWindow(guest.index), GuestPickUp);
    EXPECT_FALSE(InputRead().toolActive);
    EXPECT_EQ(PersonOf(guest).state, PersonStateOnRide);
}

TEST_F(PersonWindowTest, ANewsSubjectFromAFileOpensOnlyALivePersonOfItsKind) {
    Entity& guest = Guest();
    PersonWindowOpenOfKind(guest.index, true);
    EXPECT_EQ(PersonWindow(guest.index), nullptr) << "a guest is no staff subject";
    // The last entity slot holds no person in this small park, so the index is in range but must
    // open nothing.
    PersonWindowOpenOfKind(uint16_t(EntityCount - 1), false);
    EXPECT_EQ(WindowFind(WindowClassPerson), nullptr);
    PersonWindowOpenOfKind(guest.index, false);
    EXPECT_NE(PersonWindow(guest.index), nullptr);
}

// ---- Guest list --------------------------------------------------------------------------------------

class GuestListTest : public PersonWindowTest {
  protected:
    WindowRecord* List() { return WindowFind(WindowClassGuestList); }
    // What the list counts now, its size query run as a paint would.
    int Rows() {
        // The counts are refreshed only when the list is asked for its scroll size, so reading
        // them without this step could give an old number. The list window must be open, as it is
        // dereferenced here.
        WindowScrollsInit(*List());
        return GuestListState.mode == 0 ? GuestListState.lastCount : GuestListState.groupCount;
    }
};

TEST_F(GuestListTest, TheRideWindowsButtonsOpenTheListFilteredToThatRidesGuests) {
    // Each of the first three guests is tied to the ride in a different way and the fourth not at
    // all, so the unfiltered list has 4 rows and each filter should leave exactly one.
    Entity& riding = Guest();
    Entity& queuing = Guest();
    Entity& thinking = Guest();
    Guest();
    PersonOf(riding).currentRide = park.ride;
    PersonStateSet(riding, PersonStateOnRide, 0);
    PersonOf(queuing).currentRide = park.ride;
    PersonOf(queuing).state = PersonStateQueuing;
    PersonInsertThought(thinking, ThoughtWasGreat, park.ride);
    GuestListWindowOpen();
    game.RunFrames(1);
    EXPECT_EQ(Rows(), 4);
    struct Case {
        int button; // the customers page's Thoughts, On ride, In queue
        uint16_t only;
    };
    const Case cases[] = {{0, thinking.index}, {1, riding.index}, {2, queuing.index}};
    for (const Case& c : cases) {
        RideWindowOpen(park.ride);
        game.RunFrames(1);
        ASSERT_TRUE(game.ClickWidget(WindowClassRide, park.ride, int16_t(int(RideWidgetTabFirst) + int(RideWindowPageCustomers))));
        game.RunFrames(1);
        ASSERT_TRUE(game.ClickWidget(WindowClassRide, park.ride, int16_t(RideWidgetPageFirst + c.button)));
        game.RunFrames(1);
        ASSERT_NE(List(), nullptr);
        SCOPED_TRACE("button " + std::to_string(c.button));
        EXPECT_EQ(GuestListState.mode, 0);
        EXPECT_EQ(Rows(), 1);
        // Together with the single row above, a match on the expected guest shows that it is the
        // one listed.
        EXPECT_TRUE(GuestListFilterMatch(*EntityGet(c.only)));
        // The map button shows with a filter.
        WindowPrepare(*List());
        EXPECT_EQ(List()->widgets[6].type, WidgetType::ImageButton);
    }
    // A thought filter reads only the newest thought while it is fresh.
    PersonOf(thinking).thoughts[0].freshness = 6;
    EXPECT_FALSE(GuestListFilterMatch(thinking));
    // The summarised tab drops the filter; pressed again it changes nothing. Twenty thoughts make
    // a list long enough to scroll.
    constexpr uint8_t Plain[20] = {1, 2, 3, 9, 13, 14, 15, 16, 19, 37, 21, 22, 26, 27, 31, 32, 33, 34, 35, 36};
    // One new guest for each thought type, with no argument, so that each type forms a group of
    // its own.
    for (uint8_t thought : Plain)
        PersonInsertThought(Guest(), thought, ThoughtArgumentNone);
    ClickIn(WindowClassGuestList, GuestsSummarisedTab);
    EXPECT_EQ(GuestListState.mode, 1);
    EXPECT_EQ(GuestListState.filterKind, GuestListFilterNone);
    Choose(WindowClassGuestList, 0, 5, 1); // "Thoughts"
    EXPECT_EQ(GuestListState.summaryKind, GuestListFilterThought);
    // Rows are 21 pixels high against a limit of 249: 11 groups take 231 and would fit, 12 take
    // 252 and scroll. Without room to scroll, the offset set next could not be kept.
    EXPECT_GT(Rows() * 21, 249) << "enough groups to scroll";
    // An offset other than 0 is the marker: had the second press of the tab reset the list, it
    // would be back at the top.
    List()->scrolls[0].verticalOffset = 5;
    ClickIn(WindowClassGuestList, GuestsSummarisedTab);
    EXPECT_EQ(List()->scrolls[0].verticalOffset, 5);
    // A thought type's filter.
    GuestListWindowOpenFiltered(GuestListFilter::Thought, ThoughtHungry);
    // The thought arrives after the list was opened with its filter, so the count below has to
    // notice a guest that began to match later.
    PersonInsertThought(queuing, ThoughtHungry, ThoughtArgumentNone);
    EXPECT_EQ(Rows(), 1);
}

TEST_F(GuestListTest, GroupsComeLargestFirstWithAtMost55FacesAndNoMoreThan240) {
    // 60 guests walking, 3 queuing: two groups of status.
    for (int i = 0; i < 63; i++) {
        Entity& guest = Guest();
        if (i < 3) {
            PersonOf(guest).currentRide = park.ride;
            PersonOf(guest).state = PersonStateQueuing;
        }
    }
    GuestListWindowOpen();
    game.RunFrames(1);
    ClickIn(WindowClassGuestList, GuestsSummarisedTab);
    ASSERT_EQ(Rows(), 2);
    // Groups stay where they were stored, and rowOrder gives the order in which they are shown, so
    // row 0 leads to the largest.
    const GuestListGroup& first = GuestListState.groups[GuestListState.rowOrder[0]];
    EXPECT_EQ(first.count, 60);
    EXPECT_EQ(GuestListState.groups[GuestListState.rowOrder[1]].count, 3);
    // With 60 guests in the group all 55 face slots are filled, so each must hold a valid small
    // face.
    for (int face = 0; face < GuestListGroupFaceCount; face++)
        EXPECT_LT(first.faces[face], GuestFaceSmallCount);

    // Nothing is rebuilt before the countdown ends, then once the world has moved on.
    int changed = 0;
    EntityListForEach(EntityListPeople, [&](Entity& guest) {
        // Ten guests change to a third status, whichever come first in the list, so a rebuild must
        // find three groups.
        if (changed++ < 10) PersonOf(guest).state = PersonStateSitting;
    });
    Rows();
    EXPECT_EQ(GuestListState.groupCount, 2);
    // Both conditions are met by hand: the countdown has run out and the world's clock has moved
    // on by 256 ticks.
    GuestListState.rebuildCountdown = 0;
    GameState.worldTicks += 256;
    EXPECT_EQ(Rows(), 3);
    // The rebuild starts the countdown again, which holds off the next one.
    EXPECT_EQ(GuestListState.rebuildCountdown, 320);

    // A click on a group filters the individual list by its key.
    const int largest = GuestListState.groups[GuestListState.rowOrder[0]].count;
    // The largest count was read from the list because the ten sitting guests could have come from
    // either group. The click 5 pixels below the list's top falls on its first row.
    const WidgetRecord& box = List()->widgets[GuestsList];
    game.Click(List()->x + box.left + 20, List()->y + box.top + 5);
    game.RunFrames(1);
    EXPECT_EQ(GuestListState.mode, 0);
    EXPECT_EQ(GuestListState.filterKind, GuestListFilterStatus);
    EXPECT_EQ(Rows(), largest);
}

TEST_F(GuestListTest, The241stDistinctThoughtIsLeftOut) {
    // 241 guests each thinking a ride was great, each of a ride of its own name.
    const RideRecord model = *RideGet(park.ride);
    for (int i = 0; i < 241; i++) {
        // The built ride keeps its record, and its turn goes to ride 241 instead. If it is ride 0,
        // guest 0 thinks of ride 241 and guest 1 of ride 1, which still makes 241 different rides.
        const uint8_t ride = uint8_t(i == park.ride ? 241 : i);
        if (ride != park.ride) GameState.rideArray[ride] = model;
        // Groups are told apart by their text, so copies of one ride need different names or their
        // thoughts would merge into a single group.
        GameState.rideArray[ride].nameArgument1 = uint16_t(i);
        Entity& guest = Guest();
        PersonInsertThought(guest, ThoughtWasGreat, ride);
        PersonOf(guest).thoughts[0].freshness = 1;
    }
    // Paused, so that no guest thinks anything else (being crowded) while the groups are counted.
    PauseToggle();
    GuestListWindowOpen();
    game.RunFrames(1);
    // Chosen before the tab is pressed, so that the first grouping is already by thought and not
    // by status.
    GuestListState.summaryKind = GuestListFilterThought;
    ClickIn(WindowClassGuestList, GuestsSummarisedTab);
    EXPECT_EQ(Rows(), GuestListGroupCapacity);
    // The one left out is the last guest's in list order.
    uint16_t last = EntityNone;
    // Each visit overwrites the index, which leaves the last guest in the list. Groups are created
    // in list order, so that guest's thought is the one that finds the table full.
    EntityListForEach(EntityListPeople, [&](Entity& guest) { last = guest.index; });
    const PersonText key = GuestListGroupKey(*EntityGet(last), GuestListFilterThought);
    for (int group = 0; group < GuestListState.groupCount; group++)
        EXPECT_FALSE(GuestListState.groups[group].key == key);
}

// ---- Staff ---------------------------------------------------------------------------------------

TEST_F(PersonWindowTest, HiringOpensTheMembersWindowWithItsPlacementToolAndTheViewPageRestartsIt) {
    const uint16_t member = Hire(StaffKindHandyman);
    ASSERT_NE(member, EntityNone);
    EXPECT_EQ(InputRead().toolClass, WindowClassPerson);
    EXPECT_EQ(InputRead().toolWidget, StaffPickUp);
    EXPECT_EQ(PersonOf(*EntityGet(member)).state, PersonStatePicked);
    // A new member has never stood anywhere, so cancelling the tool cannot put it back and it
    // stays held off the map.
    ToolCancel();
    game.RunFrames(1);
    EXPECT_EQ(PersonOf(*EntityGet(member)).state, PersonStatePicked);
    EXPECT_EQ(EntityGet(member)->x, EntityOffMap);
    // The tool restarts when the view page is opened, so the window has to leave that page and
    // return to it.
    Click(member, 6);
    Click(member, 4);
    EXPECT_TRUE(InputRead().toolActive) << "the view page takes the tool up again";
    EXPECT_EQ(InputRead().toolWidget, StaffPickUp);
    DropOn(park.path[1]);
    EXPECT_EQ(PersonOf(*EntityGet(member)).state, PersonStateFalling);
    EXPECT_EQ(EntityGet(member)->x, World(park.path[1].x) + 16);
}

TEST_F(PersonWindowTest, OrdersCostumesAndUniformColoursGoThroughTheirCommands) {
    const uint16_t handyman = Hire(StaffKindHandyman);
    // Hiring leaves the placement tool active; it is ended here so that the member stays held
    // while its orders are changed.
    ToolCancel();
    game.RunFrames(1);
    Click(handyman, 5);
    const uint8_t before = PersonOf(*EntityGet(handyman)).staffOrders;
    // The third checkbox stands for bit 2 of the orders, so a click flips the value 4 and leaves
    // the other bits alone.
    Click(handyman, int16_t(OrdersCheckFirst + 2));
    EXPECT_EQ(PersonOf(*EntityGet(handyman)).staffOrders, before ^ 4);

    const uint16_t entertainer = Hire(StaffKindEntertainer);
    ToolCancel();
    game.RunFrames(1);
    Click(entertainer, 5);
    Choose(WindowClassPerson, entertainer, CostumeArrow, 2);
    EXPECT_EQ(PersonOf(*EntityGet(entertainer)).spriteType, EntertainerCostumeSpriteTypeFirst + 2);
    // Entertainers have no uniform colour in the list.
    WindowRecord* list = WindowFind(WindowClassStaffList);
    // Hiring the entertainer left the list on that tab. Preparing the window sets the widget types
    // for it, which hides the colour box and its arrow.
    WindowPrepare(*list);
    EXPECT_EQ(list->widgets[ListColourBox].type, WidgetType::Empty);
    EXPECT_EQ(list->widgets[ListColourArrow].type, WidgetType::Empty);

    ClickIn(WindowClassStaffList, ListTabFirst + StaffKindMechanic);
    Choose(WindowClassStaffList, 0, ListColourArrow, 5);
    EXPECT_EQ(GameState.parkRecord.staffUniformColours[StaffKindMechanic], 5);
}

TEST_F(PersonWindowTest, AGuardsStatisticsTabTakesTheOrdersTabsPlace) {
    const uint16_t guard = Hire(StaffKindSecurityGuard);
    ToolCancel();
    game.RunFrames(1);
    WindowRecord* w = PersonWindow(guard);
    ASSERT_NE(w, nullptr);
    // The tabs are disabled and moved while the window is prepared, so the mask and position are
    // read only after that.
    WindowPrepare(*w);
    EXPECT_TRUE(w->disabledWidgets & (1u << 5));
    EXPECT_EQ(w->widgets[6].left, 35);
    Click(guard, 6);
    // The tab keeps its number although it has moved: widget 6 still opens page 6 - 4 = 2.
    EXPECT_EQ(PersonWindow(guard)->definition->page, 2);
}

TEST_F(PersonWindowTest, ThePatrolToolTogglesBlocksAndTheFinderOpensTheNearestMember) {
    // No handyman yet: the finder says so.
    StaffListWindowOpen();
    game.RunFrames(1);
    ClickIn(WindowClassStaffList, ListFinder);
    ASSERT_TRUE(InputRead().toolActive);
    ScreenPoint at = TileOnScreen(PathTile());
    game.Click(at.x, at.y);
    game.RunFrames(1);
    EXPECT_EQ(ErrorWindowShown().title, TextNoneInPark);
    EXPECT_NE(ErrorWindowShown().titleShown.find("Handymen"), std::string::npos);
    ErrorWindowDismiss();
    // A click that finds nobody leaves the finder active, so it is cancelled before hiring starts
    // a tool of its own.
    ToolCancel();
    game.RunFrames(1);

    const uint16_t member = Hire(StaffKindHandyman);
    DropOn(park.path[1]);
    ASSERT_EQ(PersonOf(*EntityGet(member)).state, PersonStateFalling);
    Click(member, StaffPatrol);
    ASSERT_TRUE(InputRead().toolActive);
    at = TileOnScreen(park.path[1]);
    game.Click(at.x, at.y);
    game.RunFrames(1);
    // Patrol areas are kept by staff slot, not by entity index, so the slot is needed to look up
    // both the flag and the map.
    const uint8_t slot = PersonOf(*EntityGet(member)).staffSlot;
    EXPECT_TRUE(GameState.staffSlotFlags[slot] & StaffSlotHasPatrolArea);
    EXPECT_TRUE(PatrolMapBlockSet(slot, World(park.path[1].x), World(park.path[1].y)));
    ToolCancel();
    game.RunFrames(1);
    // The member's window is closed so that finding it open later proves that the finder opened
    // it.
    WindowCloseByClass(WindowClassPerson);

    // The finder clicked on the area opens its member's window with its patrol tool.
    ClickIn(WindowClassStaffList, ListFinder);
    // The point is worked out again because the main view may have scrolled since the last click.
    at = TileOnScreen(park.path[1]);
    game.Click(at.x, at.y);
    game.RunFrames(1);
    EXPECT_NE(PersonWindow(member), nullptr);
    EXPECT_EQ(InputRead().toolClass, WindowClassPerson);
    EXPECT_EQ(InputRead().toolWidget, StaffPatrol);
}

TEST_F(PersonWindowTest, YesSacksTheMemberAndItsWindowsClose) {
    const uint16_t member = Hire(StaffKindMechanic);
    DropOn(park.path[1]);
    // The button only opens a prompt numbered after the member; the sacking itself waits for the
    // answer.
    Click(member, StaffSack);
    ASSERT_NE(WindowFind(WindowClassFireStaffPrompt, member), nullptr);
    ASSERT_TRUE(game.ClickWidget(WindowClassFireStaffPrompt, member, SackYes));
    game.RunFrames(2);
    // The index outlives the member: it no longer finds anyone, yet it is still the number under
    // which both windows would be found had they stayed open.
    EXPECT_EQ(StaffMemberGet(member), nullptr);
    EXPECT_EQ(WindowFind(WindowClassFireStaffPrompt, member), nullptr);
    EXPECT_EQ(PersonWindow(member), nullptr);
}

} // namespace
