#pragma once
// Guests in parks built through the commands, and the game steps that move them.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/game_state_image.h"
#include "core/map.h"
#include "people/guest.h"
#include "people/staff.h"
#include "rides/ride.h"
#include "rides/vehicle.h"
#include "support/park_builder.h"

namespace guest_fixture {

using park_builder::Tile;
using park_builder::World;

// Flat land at `height` with no rides, people or names the player gave, guests numbered from 1.
inline void EmptyParkLay(uint8_t height) {
    park_builder::FlatParkLay({.height = height});
    park_builder::RidesAndNamesClear();
    GameState.nextGuestNumber = 1;
    PeopleNamesRebuild();
}

// The steps of the game that move guests and trains: the park's own arrivals are left out.
inline void Step() {
    GameState.stepCounter++;
    GameState.worldTicks++;
    GuestsStep();
    VehiclesUpdate();
    RidesStep();
}

// A guest inside the park standing at the centre of the tile at `height` (height units), about
// to land and walk on.
inline Entity& GuestInside(Tile tile, uint8_t height) {
    Entity& guest = *GuestCreate(World(tile.x) + 16, World(tile.y) + 16, height * HeightUnitWorldZ);
    PersonRecord& fields = PersonOf(guest);
    fields.outsidePark = 0;
    fields.parkEntryTicks = int32_t(GameState.worldTicks);
    fields.tileX = int16_t(World(tile.x));
    fields.tileY = int16_t(World(tile.y));
    fields.tileHeight = height;
    GameState.parkRecord.guestsHeadingForPark--;
    GameState.parkRecord.guestsInPark++;
    return guest;
}

// A staff member of `kind` hired through the command onto the centre of the tile at `height`
// (height units); EntityNone, with the refusal reported, when the game refuses.
inline uint16_t StaffHireOnTile(uint8_t kind, Tile tile, uint8_t height) {
    uint16_t hired = EntityNone;
    EXPECT_NE(StaffHireSend(World(tile.x) + 16, World(tile.y) + 16, height * HeightUnitWorldZ, kind, &hired),
              GameCommandFailure)
        << GameCommandErrorText;
    return hired;
}

// The length of a station's queue chain, walked from its last person; -1 for a broken chain.
inline int QueueChainLength(const RideRecord& ride, uint8_t station) {
    int length = 0;
    for (const Entity* person = PersonGet(ride.queueLast[station]); person != nullptr;
         person = PersonGet(PersonOf(*person).personAhead)) {
        if (++length > EntityCount) return -1;
    }
    return length;
}

} // namespace guest_fixture
