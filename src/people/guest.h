#pragma once
// Guests: the person step and the guest globals.
#include <cstddef>
#include <cstdint>

#include "people/person.h"

// Guest ride sub-state: out of the car.
inline constexpr uint8_t GuestSubStateLeaveVehicle = 7;

void GuestsStep();
void GuestNumberReset();
void PeopleReset();
// Guests sitting on the tile at this height stand up and walk on: what they sat on has changed.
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
// Whether the person's name is hidden special name 0..4; the names are not read yet, so none is.
bool GuestHasSpecialName(uint16_t person, uint8_t specialName);
