#pragma once
// A flat owned park without rides, and rides built in it through the game's own commands.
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

namespace ride_commands_fixture {

using track_fixture::Land;
using track_fixture::World;

inline constexpr int32_t TrackZ = 32; // 4 units above the land
inline constexpr uint8_t StationHeight = TrackZ / HeightUnitWorldZ;
// The oval's station runs from (OvalX, OvalY) towards -x.
inline constexpr int OvalX = 30;
inline constexpr int OvalY = 20;

inline void EmptyPark() {
    FlatPark(Land);
    RideStoreReset();
    EntityStoreReset();
    UserStringsReset();
    GameState.parkRecord.entranceX = EntranceNone;
    GameState.parkRecord.entranceFee = 0;
    GameState.parkRecord.objectiveType = 0;
    GameState.parkRecord.cash = 1000000;
}

inline int32_t RunCommand(GameCommand command, GameCommandArgs args, uint16_t flags = GameCommandFlagApply) {
    return GameCommandExecute(command, flags, args);
}

// A new ride of the type through RideCreate; its number.
inline uint8_t NewRide(uint8_t type = track_fixture::TrackRideType()) {
    GameCommandArgs args = RideCommandArgs(type);
    EXPECT_NE(GameCommandExecute(GameCommand::RideCreate, GameCommandFlagApply, args), GameCommandFailure);
    return uint8_t(args.output);
}

struct PlacedPiece {
    int32_t x, y, z;
    uint8_t piece, direction;
    int32_t cost;
};

// Builds pieces one after another with TrackPiecePlace, each where the walk from the one before says
// the next starts. Returns the total cost, or GameCommandFailure.
inline int32_t BuildRun(uint8_t ride, const std::vector<uint8_t>& pieces, int32_t x, int32_t y, int32_t z,
                        uint8_t direction, std::vector<PlacedPiece>* placed = nullptr) {
    int32_t cost = 0;
    for (const uint8_t piece : pieces) {
        const int32_t result =
            track_fixture::Place(x, y, z, piece, direction, GameCommandFlagApply, false, 0, ride);
        if (result == GameCommandFailure) return result;
        cost += result;
        if (placed != nullptr) placed->push_back({x, y, z, piece, direction, result});
        if (!track_fixture::NextPieceStart(x, y, z, piece, direction, ride)) return GameCommandFailure;
    }
    return cost;
}

// A three-tile station, straights and four quarter turns, closed into a circuit.
inline const std::vector<uint8_t> OvalPieces = {1, 1, 1, 0, 16, 0, 0, 16, 0, 0, 0, 0, 16, 0, 0, 16};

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
    return RunCommand(GameCommand::RideEntranceExitPlaceCommand,
                      RideEntranceExitPlaceArgs(World(tileX), World(tileY), ride, kind, station, direction),
                      flags);
}

// The entrance and exit of the oval's station, on the side away from the circuit.
inline void OvalEntranceAndExit(uint8_t ride) {
    ASSERT_NE(PlaceEntrance(ride, OvalX - 1, OvalY + 1, EntranceKindRideEntrance, 3), GameCommandFailure)
        << GameCommandErrorText;
    ASSERT_NE(PlaceEntrance(ride, OvalX - 2, OvalY + 1, EntranceKindRideExit, 3), GameCommandFailure)
        << GameCommandErrorText;
}

// An entrance below and an exit above the start tile of every station of the ride.
inline void EntrancesForEveryStation(uint8_t ride) {
    const RideRecord& record = GameState.rideArray[ride];
    for (int station = 0; station < RideStationCount; station++) {
        const uint16_t start = record.stationStart[station];
        if (start == RideStationNone) continue;
        const int x = start & 0xff;
        const int y = start >> 8;
        ASSERT_NE(PlaceEntrance(ride, x, y + 1, EntranceKindRideEntrance, 3, uint8_t(station)),
                  GameCommandFailure);
        ASSERT_NE(PlaceEntrance(ride, x, y - 1, EntranceKindRideExit, 1, uint8_t(station)),
                  GameCommandFailure);
    }
}

inline int32_t SetStatus(uint8_t ride, uint8_t status, uint16_t flags = GameCommandFlagApply) {
    return RunCommand(GameCommand::RideSetStatus, RideCommandArgs(ride, status), flags);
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
