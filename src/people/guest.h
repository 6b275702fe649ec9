#pragma once
// Guests: the person step and the guest globals.
#include <cstddef>
#include <cstdint>

#include "core/entity.h"

// Person record byte: 1 while outside the park (not yet in, or gone out), 0 inside.
inline constexpr size_t PersonOutsideParkOffset = 0x2a;

// Person record bytes: the state and its sub-state, and the ride the person is on or heading for.
inline constexpr size_t PersonStateOffset = 0x2b;
inline constexpr size_t PersonSubStateOffset = 0x2c;
inline constexpr size_t PersonCurrentRideOffset = 0x68;
// Person record byte: the tshirt colour (a guest's) or the uniform colour (staff), 0..31.
inline constexpr size_t PersonTshirtColourOffset = 0x30;
inline uint8_t PersonTshirtColour(const Entity& person) {
    return person.kindBytes[PersonTshirtColourOffset - offsetof(Entity, kindBytes)];
}

// Person states named by the vehicles that carry guests.
enum PersonStateId : uint8_t {
    PersonStateQueuingFront = 2,
    PersonStateOnRide = 3,
    PersonStateLeavingRide = 4,
    PersonStateEnteringRide = 7,
};
// Guest ride sub-state: out of the car.
inline constexpr uint8_t GuestSubStateLeaveVehicle = 7;

// Changes a person's state, with the hooks every change runs: a guest leaving or entering a
// state on the ride counts off or on its ride.
void PersonStateSet(Entity& person, uint8_t state, uint8_t subState);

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
// Whether a person has come in through the park entrance and not left yet.
inline bool PersonIsInsidePark(const Entity& person) {
    return person.kindBytes[PersonOutsideParkOffset - offsetof(Entity, kindBytes)] == 0;
}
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
