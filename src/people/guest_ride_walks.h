#pragma once
// What the ride sub-states share: their numbers, walking on, and the points of a station they walk
// to. The spiral slide's and the maze's walks live in files of their own.
#include <cstdint>

#include "core/map.h"
#include "people/guest_ride.h"
#include "people/person.h"
#include "rides/ride.h"

// Walks on toward the destination; true on arrival.
bool GuestWalkOn(Entity& guest);
// The centre of a packed station tile (tile x | tile y << 8).
WorldDelta StationTileCentre(uint16_t packed);
// The ride entrance or exit record (EntranceKindRideEntrance, EntranceKindRideExit) on a packed
// station tile; null for RideStationNone or a tile without one.
const MapElement* StationEntranceElement(uint16_t packed, uint8_t kind);
// The guest walks from world x, y (at the station's height) to the exit's centre: sub-state 8.
// Without an exit it lands where it stands.
void GuestHeadForExit(Entity& guest, const RideRecord& ride, int32_t fromX, int32_t fromY);
// On its way in, at the station's start, into a ride without vehicles.
void GuestSlideEnter(Entity& guest, const RideRecord& ride);
void GuestMazeEnter(Entity& guest, const RideRecord& ride);
// Sub-states 14, 15, 16 and 17.
void GuestSlideWalk(Entity& guest, RideRecord& ride);
void GuestSlideTop(Entity& guest, RideRecord& ride);
void GuestSlideDown(Entity& guest, RideRecord& ride);
void GuestMazeWalk(Entity& guest, RideRecord& ride);
