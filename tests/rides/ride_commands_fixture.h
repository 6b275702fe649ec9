#pragma once
// A flat owned park without rides, and rides built in it through the game's own command senders.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/entrance.h"
#include "core/game_state_image.h"
#include "core/land_fixture.h"
#include "gfx/user_strings.h"
#include "park/park.h"
#include "rides/ride_commands.h"
#include "rides/track_fixture.h"
#include "support/park_builder.h"

namespace ride_commands_fixture {

using track_fixture::Land;
using track_fixture::World;

inline constexpr int32_t TrackZ = 32; // 4 units above the land
inline constexpr uint8_t StationHeight = TrackZ / HeightUnitWorldZ;
// The oval's station runs from (OvalX, OvalY) towards -x.
inline constexpr int OvalX = 30;
inline constexpr int OvalY = 20;

inline void EmptyPark() {
    park_builder::FlatParkLay({.height = Land});
    park_builder::RidesAndNamesClear();
    park_builder::CashSet(1000000);
    // Ride prices follow whether the park charges for entry.
    GameState.parkRecord.entranceFee = 0;
    GameState.parkRecord.objectiveType = 0;
}

inline int32_t RunCommand(GameCommand command, GameCommandArgs args, uint16_t flags = GameCommandFlagApply) {
    return GameCommandExecute(command, flags, args);
}

// A new ride of the type; its number.
inline uint8_t NewRide(uint8_t type = track_fixture::TrackRideType()) {
    uint8_t ride = 0;
    park_builder::RideOfTypeBuild(type, ride);
    return ride;
}

using park_builder::OvalPieces;
using park_builder::PlacedPiece;

// Builds pieces one after another, each where the walk from the one before says the next starts.
// Returns the total cost, or GameCommandFailure.
inline int32_t BuildRun(uint8_t ride, const std::vector<uint8_t>& pieces, int32_t x, int32_t y, int32_t z,
                        uint8_t direction, std::vector<PlacedPiece>* placed = nullptr) {
    return park_builder::TrackRunBuild(ride, pieces, {x, y, z, direction}, placed);
}

inline int32_t BuildOval(uint8_t ride, const std::vector<uint8_t>& pieces = OvalPieces,
                         std::vector<PlacedPiece>* placed = nullptr) {
    return BuildRun(ride, pieces, World(OvalX), World(OvalY), TrackZ, 0, placed);
}

// A straight line from the oval's start towards -x.
inline int32_t BuildLine(uint8_t ride, const std::vector<uint8_t>& pieces) {
    return BuildRun(ride, pieces, World(OvalX), World(OvalY), TrackZ, 0);
}

inline int32_t PlaceEntrance(uint8_t ride, int tileX, int tileY, uint8_t kind, uint8_t direction,
                             uint8_t station = 0, uint16_t flags = GameCommandFlagApply) {
    return RideEntranceExitPlaceSend(World(tileX), World(tileY), ride, kind, station, direction, flags);
}

// The entrance and exit of the oval's station, on the side away from the circuit.
inline void OvalEntranceAndExit(uint8_t ride) {
    ASSERT_TRUE(
        park_builder::RideEntranceExitBuild(ride, {OvalX - 1, OvalY + 1}, EntranceKindRideEntrance, 3));
    ASSERT_TRUE(park_builder::RideEntranceExitBuild(ride, {OvalX - 2, OvalY + 1}, EntranceKindRideExit, 3));
}

// A ride whose oval stands complete with its entrance and exit in the empty park, still closed.
inline uint8_t ClosedOval() {
    EmptyPark();
    const uint8_t ride = NewRide();
    EXPECT_NE(BuildOval(ride), GameCommandFailure);
    OvalEntranceAndExit(ride);
    return ride;
}

// An entrance below and an exit above the start tile of every station of the ride.
inline void EntrancesForEveryStation(uint8_t ride) {
    const RideRecord& record = GameState.rideArray[ride];
    for (int station = 0; station < RideStationCount; station++) {
        const uint16_t start = record.stationStart[station];
        if (start == RideStationNone) continue;
        const int x = start & 0xff;
        const int y = start >> 8;
        ASSERT_TRUE(park_builder::RideEntranceExitBuild(ride, {x, y + 1}, EntranceKindRideEntrance, 3,
                                                        uint8_t(station)));
        ASSERT_TRUE(
            park_builder::RideEntranceExitBuild(ride, {x, y - 1}, EntranceKindRideExit, 1, uint8_t(station)));
    }
}

inline int32_t SetStatus(uint8_t ride, uint8_t status, uint16_t flags = GameCommandFlagApply) {
    return RideSetStatusSend(ride, status, flags);
}

// Every map record that belongs to the ride: track pieces, entrances and exits.
inline int RecordsOfRide(uint8_t ride) {
    int count = 0;
    for (int y = 0; y < MapSize; y++)
        for (int x = 0; x < MapSize; x++)
            for (const MapElement* element = MapTileFirst(x, y);; element++) {
                if (element->Type() == MapElementTypeTrack && element->TrackRide() == ride) count++;
                if (element->Type() == MapElementTypeEntrance && element->EntranceKindOf() <= 1 &&
                    element->EntranceRide() == ride)
                    count++;
                if (element->IsLastForTile()) break;
            }
    return count;
}

inline std::string RideName(uint8_t ride) {
    char name[256];
    RideNameFormat(ride, name, sizeof name);
    return name;
}

} // namespace ride_commands_fixture
