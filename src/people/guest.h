#pragma once
// Guests: the person step and the guest globals.
#include <cstddef>
#include <cstdint>

#include "core/game_command.h"
#include "people/person.h"

// Guest ride sub-state: out of the car.
inline constexpr uint8_t GuestSubStateLeaveVehicle = 7;

void GuestsStep();
// The periodic update of a guest at list position `position` (once per 128 steps).
void GuestUpdate(Entity& guest, uint32_t position);
// The per-step state work: thoughts age, and the state's handler runs as the energy allows.
void PersonStateStep(Entity& person);
// The handler of the person's state (and ride sub-state), once.
void GuestStateRun(Entity& person);
// The Falling state, of guests and staff alike: down to the path or land below, or drowning.
void GuestFalling(Entity& person);
// A person on land the water has risen over falls in (state Falling); false when it stays dry.
bool PersonWaterFallCheck(Entity& person);
// The Reset state: back on the ground, a guest walks on and a staff member patrols.
void PersonReset(Entity& person);
void GuestUpdateAppearance(Entity& guest);
// The guest gives up its target and heads for the park entrance, thinking of home.
void GuestDecideToGoHome(Entity& guest);
// Whether a guest's sprite type shows it eating or drinking (what it carries is food or drink).
bool GuestSpriteTypeEats(uint8_t spriteType);
// What pleases a guest at the tile corner x, y at world height z: 0 nothing, 1 scenery, 2 clean,
// 3 fountains, 4 music.
uint8_t GuestScenicCheck(int32_t x, int32_t y, int32_t z);
// The guest's formatted name, cached at run time (rebuilt after a load).
const char* PersonName(const Entity& person);
void PeopleNamesRebuild();
// Puts the guest's name as the first format argument.
void GuestNameArgumentsSet(const Entity& guest);
// Posts news about a guest: its name is the text's first argument, the ride's name (if any) the second.
void GuestNewsAdd(uint16_t textId, const Entity& guest, uint8_t ride = 0xff);
void PeopleListInsertSorted(Entity& person);
// Leaves any queue; state Reset, pose 0.
void PersonResetToWalking(Entity& person);
// A person that drowned or fell off the world is removed; for a guest the park's counts go down.
void GuestRemoveCounted(Entity& guest);
void GuestNumberReset();
void PeopleReset();
// Guests sitting on the tile (tile units) at this height stand up and walk on: what they sat on has
// changed.
void PathElementsChangedAt(int32_t tileX, int32_t tileY, uint8_t height);

// A new guest outside the park at world x, y, z, or null when too few entities are free (then
// nothing has changed).
Entity* GuestCreate(int32_t x, int32_t y, int32_t z);
// Sends a new guest in from its arrival point: it faces `direction` (0..3) and walks to the
// destination in state EnteringPark.
void GuestEnteringParkStart(Entity& guest, uint8_t direction, int32_t destinationX, int32_t destinationY);
// A marketing voucher of `voucherKind` (the campaign type 0..3) for a ride or an item.
void GuestVoucherGive(Entity& guest, uint8_t voucherKind, uint8_t subject);
// The guest heads for this ride, with a countdown of 240, as a ride campaign asks.
void GuestRideTargetSet(Entity& guest, uint8_t ride);
// Takes a person out of the game for good, as a crash does to the riders of the train.
void PersonRemove(Entity& person);
// Every guest inside the park cheers and lets its balloon go.
void GuestsCelebrate();

// What the park rating reads of the guests inside the park: those above middling happiness, and
// those leaving that have been looking for the way out for a long time.
struct GuestMoodCounts {
    uint32_t happy;
    uint32_t lost;
};
GuestMoodCounts GuestsMoodCount();
// Whether the person's name is hidden special name 0..4.
bool GuestHasSpecialName(uint16_t person, uint8_t specialName);
// The rename command (21): three calls of 12 characters; part 1 names the person and carries
// characters 0-11, part 2 characters 12-23, part 0 characters 24-35 and makes the change.
int32_t GuestRenameCommand(uint16_t flags, GameCommandArgs& args);
int32_t GuestRenameSend(uint16_t person, const char* name);
