#pragma once
// Cars that leave the track's position lists: bumper cars driving about their floor and hired boats
// sailing about the lake until they come back to the return tile.
//
// Both keep their wanted heading (or pending turn) in the low byte of the track progress and a
// sub-step counter in its high byte. A hired boat keeps its current tile in the track tile fields
// and its target tile, packed x | y << 8, in the piece word.
#include <cstdint>

#include "core/entity.h"

// One step of a bumper car (status 10).
void VehicleBumperCarMotion(Entity& car);
// Puts each car of a new bumper-car ride on a spot of its own on the ride's floor, so that no two
// start on top of each other.
void BumperCarsSpread(uint8_t ride);

// A boat that has just left the station (status 3 in boat hire mode) goes out on the water.
void BoatHireStart(Entity& boat);
// A boat at the end of its track (leaving the station, or further on in status 4) turns off it
// onto the water: its tile and the tile ahead become where it is and where it sails to.
void BoatOntoWater(Entity& boat);
// One step of a hired boat (status 7): its stall check and its motion; back on the track it is in
// status 4 again.
void VehicleStateTravellingBoat(Entity& boat);
// The motion of a hired boat for one step.
void BoatHireMotion(Entity& boat);
// Picks the next tile to sail to, for a boat facing image direction `facing` (the way back is not
// taken while there is another way).
void BoatChooseTarget(Entity& boat, uint8_t facing);
// Whether a boat at `height` (height units) may sail onto the tile at world x, y: on the map, its
// water surface at that height, and nothing else within 4 units of it.
bool BoatTileAllowed(int32_t x, int32_t y, int32_t height);
