#pragma once
// Guests in parks built through the commands, and the game steps that move them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/entity.h"
#include "core/game_state_image.h"
#include "core/map.h"
#include "park/saved_game_validate.h"
#include "people/guest.h"
#include "people/person.h"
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

// The guests inside the park, counted one by one; staff are not guests.
inline int GuestsInside() {
    int inside = 0;
    EntityListForEach(EntityListPeople, [&](Entity& person) {
        inside += PersonIsGuest(person) && PersonIsInsidePark(person) ? 1 : 0;
    });
    return inside;
}

// What holds between any two steps of a park: whole entity lists; each ride and person within its
// tables; each station's queue chain as long as its queue length; the park's count of the guests
// inside. The first that does not hold, or an empty text.
inline std::string ParkInvariantBroken() {
    if (!EntityTableValidate(GameState)) return "the entity lists";
    for (int index = 0; index < RideCount; index++) {
        const RideRecord& ride = GameState.rideArray[index];
        if (ride.type == RideTypeNone) continue;
        const std::string which = "ride " + std::to_string(index);
        if (!RideRecordValid(ride)) return which + ": its record";
        for (int station = 0; station < RideStationCount; station++)
            if (QueueChainLength(ride, uint8_t(station)) != ride.queueLength[station])
                return which + ": the queue chain of station " + std::to_string(station);
    }
    std::string person;
    EntityListForEach(EntityListPeople, [&](Entity& entity) {
        if (person.empty() && !PersonEntityValid(entity, GameState))
            person = "person " + std::to_string(entity.index) + ": its record";
    });
    if (!person.empty()) return person;
    if (GuestsInside() != GameState.parkRecord.guestsInPark)
        return "the park counts " + std::to_string(GameState.parkRecord.guestsInPark) + " guests inside, " +
               std::to_string(GuestsInside()) + " are";
    return {};
}

} // namespace guest_fixture
