#pragma once
// The decisions of a guest about rides and shops, the station queues, and paying.
#include <cstdint>

#include "people/person.h"

// GuestConsiderRide flags.
enum ConsiderFlag : uint8_t {
    ConsiderJoinBehind = 0x01,
    ConsiderSkipQueueTests = 0x02,
    ConsiderSilent = 0x04,
};

bool GuestConsiderRide(Entity& person, uint8_t ride, uint8_t station, uint8_t flags);
void GuestPickRide(Entity& person);
void GuestSeekFacility(Entity& person, uint32_t rideTypeFlag);
// Boarding (phase 0) and after riding (phase 1).
void GuestRideExperience(Entity& person, uint8_t ride, uint8_t phase);
// The boarding score of the ride for this guest, before it is applied.
int GuestBoardingScore(const Entity& person, uint8_t ride);
// true when the guest did not buy.
bool GuestBuyItemRefuses(Entity& person, uint8_t item, uint8_t shop, uint16_t price);
// The guest pays `amount` into the park under `income`, counted in its spending word.
void GuestPay(Entity& person, int32_t amount, uint8_t spending, uint8_t income);
// The guest joins the back of the station's queue.
void QueueAddPerson(Entity& person, uint8_t ride, uint8_t station);
void QueueRemovePerson(Entity& person);
// Everyone queuing for the ride, at the front too, leaves the queue and lands where it stands.
void RideEjectQueuedGuests(uint8_t ride);
void RideSatisfactionRecord(uint8_t ride, uint8_t bucket);
void RidePopularityRecord(uint8_t ride, uint8_t accepted);
// Whether the guest carries a free-ride voucher for this ride.
bool GuestHasFreeRideVoucher(const Entity& person, uint8_t ride);
