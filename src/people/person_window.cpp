// What the guest and staff windows share: opening by kind, pages, the view and the pick-up tool.
#include "people/person_window.h"

#include <cstring>

#include "core/land_rights.h"
#include "core/map.h"
#include "core/map_clearance.h"
#include "gfx/graphics.h"
#include "gfx/interface_images.h"
#include "gfx/overlay.h"
#include "gfx/sprite.h"
#include "gfx/text_format.h"
#include "paint/land_height.h"
#include "paint/paint_run.h"
#include "paint/screen_pick.h"
#include "paint/viewport_render.h"
#include "park/settings.h"
#include "people/guest.h"
#include "people/person_sprites.h"
#include "people/person_window_pages.h"
#include "people/staff.h"
#include "rides/ride.h"
#include "rides/vehicle.h"
#include "ui/error_window.h"
#include "ui/input.h"
#include "ui/map_selection.h"
#include "ui/viewport.h"
#include "ui/viewport_manager.h"
#include "ui/window_manager.h"

namespace {

constexpr uint16_t TextCantPlacePerson = 1989;
constexpr int32_t PickUpPointerDrop = 16; // the person hangs below the pointer

// States in which a person may be lifted.
constexpr bool PickUpAllowedByState[PersonStateCount] = {
    true,  false, false, false, false, true, true,  false, true,  true,  true,  true,
    true,  false, false, true,  false, false, true,  true,  true,  true,  true,  false,
};

// A person set down: it falls onto what is below, with no action running.
void PersonDropAt(Entity& person, int32_t x, int32_t y, int32_t z) {
    EntityMove(person, int16_t(x), int16_t(y), int16_t(z));
    PersonStateSet(person, PersonStateFalling, 0);
    PersonRecord& fields = PersonOf(person);
    fields.action = PersonActionNone;
    fields.actionFrame = 0;
    fields.animationFrame = 0;
    PersonUpdateActionSprite(person);
    EntityInvalidate(person);
}

// The surface or path tile under the pointer, lowered to where the held person's feet are.
TilePart TileUnderHeldPerson(ScreenPoint at) {
    return ScreenToTileEdgeOnSurfaceOrPath(at.x, at.y + PickUpPointerDrop);
}

} // namespace

// Closes the window when its person is gone or of the other kind, so after a null result the
// caller must not go on using the window.
Entity* PersonWindowPerson(WindowRecord& w, bool staff) {
    Entity* person = PersonGet(w.number);
    if (person != nullptr && PersonIsGuest(*person) != staff) return person;
    WindowClose(&w);
    return nullptr;
}

// Switches the window to another page by loading that page's definition and dropping the view;
// PersonWindowViewUpdate builds a new one. An index past the last page changes nothing.
void PersonWindowPageSet(WindowRecord& w, const WindowDefinition* const* pages, int pageCount, uint8_t page) {
    if (page >= pageCount) return;
    if (WindowToolWidget(w) != WidgetNone) ToolCancel();
    PersonWindowState& s = PersonWindowStateOf(w);
    // Invalidated at the old size here and at the new size at the end, so a smaller page leaves
    // nothing of the larger one on the screen.
    WindowInvalidate(&w);
    const WindowDefinition& definition = *pages[page];
    s.page = page;
    s.frame = 0;
    s.viewTarget = PersonViewNone;
    if (w.viewport != nullptr) {
        w.viewport->width = 0;
        w.viewport = nullptr;
    }
    w.followedEntity = FollowedEntityNone;
    w.definition = &definition;
    w.widgets = definition.widgets;
    w.enabledWidgets = definition.enabledWidgets;
    w.holdRepeatWidgets = definition.holdRepeatWidgets;
    w.pressedWidgets = 0;
    w.disabledWidgets = 0;
    w.width = definition.width;
    w.height = definition.height;
    WindowScrollsInit(w);
    WindowSendRefresh(w);
    WindowInvalidate(&w);
}

void PersonWindowTabPress(WindowRecord& w, const WindowDefinition* const* pages, int pageCount, uint8_t page) {
    PersonWindowState& s = PersonWindowStateOf(w);
    // The view tab pressed on the view page: the view becomes the one sounds are placed by, or
    // stops being it.
    s.soundView = page == 0 && s.page == 0 && w.viewport != nullptr &&
                  !(w.viewport->viewFlags & ViewFlagSoundViewport);
    PersonWindowPageSet(w, pages, pageCount, page);
}

void PersonWindowCommonPrepare(WindowRecord& w, const Entity& person, int tabCount) {
    FormatArgsSet16(0, person.nameTextId);
    FormatArgsSet32(2, PersonOf(person).number);
    // One bit for each tab: five tabs give 0x1f, shifted up to the first tab widget. All are
    // released before the current page's tab is pressed.
    const uint32_t tabs = ((1u << tabCount) - 1) << PersonWidgetTabFirst;
    w.pressedWidgets &= ~tabs;
    w.pressedWidgets |= 1u << (PersonWidgetTabFirst + PersonWindowStateOf(w).page);
}

// Chooses what the view shows, then rebuilds the viewport only if that choice or the map rotation
// has changed. The choice is the person, the car it rides in, a point above its ride, or nothing.
void PersonWindowViewUpdate(WindowRecord& w, const Entity& person, WidgetIndex viewport) {
    PersonWindowState& s = PersonWindowStateOf(w);
    const PersonRecord& fields = PersonOf(person);
    uint32_t target = person.index | PersonViewEntity;
    int32_t pointZ = 0;
    const bool offMap = person.x == EntityOffMap;
    // A person leaving a ride still counts as riding while it is off the map, so the view stays
    // with the car until the person reappears.
    const bool riding = fields.state == PersonStateOnRide || fields.state == PersonStateEnteringRide ||
                        (fields.state == PersonStateLeavingRide && offMap);
    const RideRecord* ride = RideGet(fields.currentRide);
    // Someone off the map has no position to follow, so the ride itself is shown unless a train is
    // found below.
    bool pointOfRide = offMap;
    if (riding && ride != nullptr && (ride->lifecycleFlags & RideLifecycleTrainsExist) &&
        fields.currentTrain < RideTrainCount) {
        if (Entity* first = VehicleGet(ride->vehicles[fields.currentTrain])) {
            int car = 0;
            TrainForEachCar(*first, [&](Entity& c) {
                // Cars are counted from 0 at the head of the train, so a currentCar of 2 picks the
                // third.
                if (car++ == fields.currentCar) target = c.index | PersonViewEntity;
            });
            pointOfRide = false;
        }
    }
    // A held person is off the map and would otherwise get the view of its ride.
    if (fields.state == PersonStatePicked) {
        target = PersonViewNone;
    } else if (pointOfRide) {
        int32_t x = 0, y = 0;
        if (ride != nullptr && TileWorld(ride->overviewTile, x, y)) {
            x += 16;
            y += 16;
            pointZ = LandHeightAt(x, y).z + 32;
            // x goes in the low 16 bits and y above it, sharing the upper half with the tag bits.
            // Readers mask y with 0x3FFF, so it must stay below 0x4000. The height does not fit
            // and travels in viewRotation.
            target = uint32_t(x) | uint32_t(y) << 16 | PersonViewPoint;
        } else {
            target = PersonViewNone;
        }
    }
    const uint32_t rotation = uint32_t(CurrentRotation) << 8 | uint32_t(pointZ & 0xFFFF) << 16;
    // Only the rotation byte is compared; a change in the point's height alone does not rebuild
    // the view. Without a viewport the test fails, so creation is tried again on the next call.
    if (w.viewport != nullptr && target == s.viewTarget && (s.viewRotation & 0xFF00) == (rotation & 0xFF00)) return;
    // The view flags are read before the old viewport is dropped, so the player's choices carry
    // over to the new one. A first view takes only the grid lines from the settings.
    uint16_t flags = w.viewport != nullptr ? w.viewport->viewFlags
                                           : uint16_t(Settings.landGridLines == 1 ? ViewFlagGridlines : 0);
    flags = uint16_t((flags & ~ViewFlagSoundViewport) | (s.soundView ? ViewFlagSoundViewport : 0));
    if (w.viewport != nullptr) {
        w.viewport->width = 0;
        w.viewport = nullptr;
    }
    w.followedEntity = FollowedEntityNone;
    s.viewTarget = target;
    s.viewRotation = rotation;
    if (target != PersonViewNone) {
        const WidgetRecord& view = w.widgets[viewport];
        // The view lies one pixel inside the widget's frame: edges at 3 and 100 give a view from 4
        // to 99, which is 96 wide.
        const int32_t x = w.x + view.left + 1, y = w.y + view.top + 1;
        const int32_t width = view.right - view.left - 1, height = view.bottom - view.top - 1;
        ViewportRecord* made = nullptr;
        if ((target & PersonViewEntity) == PersonViewEntity)
            made = ViewportCreateFollowing(w, x, y, width, height, 0, uint16_t(target & 0xFFFF));
        else
            made = ViewportCreate(w, x, y, width, height, 0, int32_t(target & 0xFFFF), int32_t(target >> 16 & 0x3FFF),
                                  pointZ);
        // Creation can fail; the target is stored all the same, and the missing viewport makes the
        // next call try again.
        if (made != nullptr) made->viewFlags = flags;
        w.flags |= WindowFlagViewLocked;
    }
    WindowInvalidate(&w);
}

// Scrolls the main view to whatever this window last chose to show, so for a rider that is the car
// rather than the person.
void PersonWindowLocate(WindowRecord& w) {
    const PersonWindowState& s = PersonWindowStateOf(w);
    WindowRecord* main = MainWindowGet();
    if (main == nullptr || s.viewTarget == PersonViewNone) return;
    if ((s.viewTarget & PersonViewEntity) == PersonViewEntity) {
        if (const Entity* entity = EntityGet(uint16_t(s.viewTarget & 0xFFFF)))
            if (entity->x != EntityOffMap) WindowScrollToLocation(*main, entity->x, entity->y, entity->z);
        return;
    }
    // Undoes the packing of PersonWindowViewUpdate, with the height in the upper half of
    // viewRotation.
    WindowScrollToLocation(*main, int32_t(s.viewTarget & 0xFFFF), int32_t(s.viewTarget >> 16 & 0x3FFF),
                           int32_t(s.viewRotation >> 16));
}

void PersonWindowViewDraw(WindowRecord& w, const DrawTarget& target) {
    if (w.viewport == nullptr) return;
    ViewportRender(*w.viewport, target);
    if (w.viewport->viewFlags & ViewFlagSoundViewport) DrawSprite(ImageSoundViewMark, w.x + 2, w.y + 2, target);
}

void PersonWindowImageOnWidget(const WindowRecord& w, const DrawTarget& target, WidgetIndex widget, uint32_t image) {
    const WidgetRecord& box = w.widgets[widget];
    // The colour bits are stripped to index the sprite table, while the full id is still used for
    // drawing. A number outside the table counts as size 0.
    const uint32_t number = image & ImageNumberMask;
    const int32_t width = number < SpriteCount ? SpriteTable[number].width : 0;
    const int32_t height = number < SpriteCount ? SpriteTable[number].height : 0;
    // Box edges are inclusive, hence the 1: a box from 10 to 33 with an image 20 wide starts at 12
    // and leaves 2 on each side.
    DrawSprite(image, w.x + (box.left + box.right + 1 - width) / 2, w.y + (box.top + box.bottom + 1 - height) / 2,
               target);
}

bool PersonPickUpAllowed(const Entity& person) {
    const uint8_t state = PersonOf(person).state;
    return state < PersonStateCount && PickUpAllowedByState[state];
}

void PersonPickUpPress(WindowRecord& w, Entity& person, WidgetIndex widget) {
    if (!PersonPickUpAllowed(person)) return;
    if (ToolSet(w, widget, CursorPickUp)) return;
    PersonWindowState& s = PersonWindowStateOf(w);
    // Only x is saved, because the move off the map replaces x and leaves y and z in the entity
    // for PersonPickUpToolAbort.
    s.pickedX = person.x;
    s.dragCounter = 0;
    PersonResetToWalking(person);
    // Invalidated before the move, while the entity still has the place where it was drawn.
    EntityInvalidate(person);
    EntityMove(person, EntityOffMap, person.y, person.z);
    PersonStateSet(person, PersonStatePicked, 0);
    WindowInvalidate(&w);
}

void PersonPickUpToolUpdate(WindowRecord& w, ScreenPoint at, bool showTile) {
    // Called for the old selection before it changes, and again below for the new one, so both
    // tiles are redrawn.
    MapSelectionInvalidate();
    MapSelectionFlags &= uint16_t(~MapSelectionFlagRectangle);
    if (showTile) {
        const TilePart tile = TileUnderHeldPerson(at);
        if (tile.x != PickNone) {
            MapSelectionFlags |= MapSelectionFlagRectangle;
            MapSelectionType = MapSelectionTypeFull;
            MapSelectionRect = {int16_t(tile.x), int16_t(tile.y), int16_t(tile.x), int16_t(tile.y)};
        }
        MapSelectionInvalidate();
    }
    // Cleared first, so that each early return below leaves no held image at the pointer.
    DragImage.image = DragImageNone;
    const Entity* person = PersonGet(w.number);
    if (person == nullptr || ScreenPick(at.x, at.y, 0).kind == 0) return;
    PersonWindowState& s = PersonWindowStateOf(w);
    s.dragCounter = uint8_t((s.dragCounter + 1) % 48);
    const PersonRecord& fields = PersonOf(*person);
    const PersonAnimation held = PersonAnimationOf(fields.spriteType, PersonActionSpriteWave);
    if (held.frames == 0) return;
    // Each frame lasts four updates: a counter of 22 gives step 5. The remainder keeps the step
    // within the animation.
    const uint32_t frame = uint32_t(s.dragCounter / 4) % held.frames;
    DragImage.image = ImageIdWithTwoRemaps(held.first + frame * PersonDirectionCount,
                                           uint8_t(fields.tshirtColour & 0x7F), fields.trousersColour);
    DragImage.x = int16_t(at.x - 1);
    DragImage.y = int16_t(at.y + PickUpPointerDrop);
}

// Sets the person down at the centre of the tile pointed at. If the place is refused, an error is
// shown and the tool stays active, so the player can try elsewhere.
void PersonPickUpToolDown(WindowRecord& w, ScreenPoint at) {
    Entity* person = PersonGet(w.number);
    if (person == nullptr) return;
    const TilePart tile = TileUnderHeldPerson(at);
    if (tile.x == PickNone || tile.element == nullptr) return;
    const int32_t x = tile.x + 16, y = tile.y + 16;
    // Base heights count in steps of 4, and the person starts 16 above the tile: base height 14
    // gives z 72, and the clearance check then covers 18 to 20.
    const int32_t z = tile.element->baseHeight * 4 + 16;
    bool blocked = !WorldInMap(x, y) || LandBuildRightsCheck(x, y, z);
    if (!blocked && MapClearanceCheck(x, y, uint8_t(z / 4), uint8_t(z / 4 + 2), 0x0F))
        blocked = GameCommandErrorText != TextRaiseOrLowerLandFirst && GameCommandErrorText != TextFootpathInTheWay;
    if (blocked) {
        ErrorWindowOpen(TextCantPlacePerson, 0xFFFF);
        return;
    }
    // Dropped before the tool ends: PersonPickUpToolAbort puts back only a person still in the
    // picked state, so one already falling stays here.
    PersonDropAt(*person, x, y, z);
    if (PersonIsGuest(*person)) {
        PersonRecord& fields = PersonOf(*person);
        // Being moved costs a guest 10 points of target happiness, stopping at 0: 25 becomes 15
        // and 8 becomes 0.
        fields.happinessTarget = fields.happinessTarget > 10 ? uint8_t(fields.happinessTarget - 10) : 0;
    }
    ToolCancel();
    DragImage.image = DragImageNone;
}

void PersonPickUpToolAbort(WindowRecord& w) {
    DragImage.image = DragImageNone;
    MapSelectionInvalidate();
    MapSelectionFlags &= uint16_t(~MapSelectionFlagRectangle);
    Entity* person = PersonGet(w.number);
    // A person that has already left the picked state is not moved back.
    if (person == nullptr || PersonOf(*person).state != PersonStatePicked) return;
    const int32_t x = PersonWindowStateOf(w).pickedX;
    // Puts back the saved x beside the untouched y, raised by 8 so that the person falls to its
    // footing. PersonDropAt then reads the raised height.
    EntityMove(*person, int16_t(x), person->y, int16_t(person->z + 8));
    // Someone who was already off the map when lifted has no place to fall from and is not
    // dropped.
    if (x != EntityOffMap) PersonDropAt(*person, x, person->y, person->z);
}

void PersonWindowOpen(uint16_t person) {
    const Entity* entity = PersonGet(person);
    if (entity == nullptr) return;
    if (!PersonIsGuest(*entity)) return StaffWindowOpen(person);
    GuestWindowOpen(person);
}

void PersonWindowOpenOfKind(uint16_t person, bool staff) {
    const Entity* entity = PersonGet(person);
    // Opens nothing when the person is not of the kind asked for.
    if (entity == nullptr || PersonIsGuest(*entity) == staff) return;
    PersonWindowOpen(person);
}
