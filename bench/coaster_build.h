#pragma once
// Coasters built for the benchmarks through the game's own commands, each from a list of pieces
// laid where the track walk says the next one goes, on a flat park that owns all its land.
#include <utility>
#include <vector>

#include "core/entity.h"
#include "core/entrance.h"
#include "core/game_command.h"
#include "core/game_state_image.h"
#include "core/land_rights.h"
#include "core/map.h"
#include "park/finance.h"
#include "rides/ride.h"
#include "rides/ride_commands.h"
#include "rides/ride_type.h"
#include "rides/track.h"
#include "rides/track_pieces.h"
#include "rides/trains.h"
#include "rides/vehicle.h"
#include "rides/vehicle_paths.h"

namespace coaster_build {

inline constexpr uint8_t Land = 4;
inline constexpr int32_t TrackZ = 16;
inline constexpr int StartTileX = 20;
inline constexpr int RowsApart = 6;
inline constexpr uint16_t Free = GameCommandFlagApply | GameCommandFlagFree;
inline constexpr uint8_t NoRide = 0xff;

// A piece and whether it carries a chain lift.
using Pieces = std::vector<std::pair<uint8_t, bool>>;

inline void FlatOwnedLand() {
    MapFlatOwnedLay(Land);
    FinanceReset();
    RideStoreReset();
    EntityStoreReset();
    VehiclePathsGenerate();
}

// A new ride of the type with the pieces from startTileX on row tileY heading -x; NoRide when a
// command failed.
inline uint8_t CoasterBuild(uint8_t type, int tileY, const Pieces& pieces, int startTileX = StartTileX) {
    GameCommandArgs create = RideCommandArgs(type);
    if (GameCommandExecute(GameCommand::RideCreate, Free, create) == GameCommandFailure) return NoRide;
    const uint8_t rideIndex = uint8_t(create.output);
    int32_t x = startTileX * TileSize;
    int32_t y = tileY * TileSize;
    int32_t z = TrackZ;
    uint8_t direction = 0;
    for (const auto& [piece, chain] : pieces) {
        z -= TrackPieceCoordinatesTable[piece].startZ;
        GameCommandArgs place = TrackPiecePlaceArgs(x, y, z, rideIndex, piece, direction, chain);
        if (GameCommandExecute(GameCommand::TrackPiecePlace, Free, place) == GameCommandFailure)
            return NoRide;
        const uint8_t lastBlock = uint8_t(TrackPieceBlockCount(piece) - 1);
        const TrackBlockRecord& block = RideTrackBlockTables[piece][lastBlock];
        const TrackOffset offset = TrackOffsetRotate(block.x, block.y, direction);
        const MapElement* last =
            TrackBlockFind(x + offset.x, y + offset.y, uint8_t((z + block.z) / HeightUnitWorldZ), piece,
                           direction, lastBlock, rideIndex);
        if (last == nullptr) return NoRide;
        const TrackWalkResult next = TrackNextPiece(x + offset.x, y + offset.y, *last);
        x = next.x;
        y = next.y;
        z = next.z;
        direction = next.direction & 3;
    }
    return rideIndex;
}

// The platform, a U-turn, a chain lift up three slopes and the drop down again, a U-turn and the
// straight back into the platform.
inline Pieces HillCircuit() {
    Pieces pieces{{1, false},  {1, false},  {1, false},  {42, false}, {42, false}, {6, true},
                  {4, true},   {4, true},   {4, true},   {9, true},   {0, false},  {12, false},
                  {10, false}, {10, false}, {10, false}, {15, false}, {42, false}, {42, false}};
    for (int tile = 3; tile < 11; tile++)
        pieces.push_back({0, false});
    return pieces;
}

// A steel coaster on the hill circuit with as many trains of as many cars as it takes; its index,
// or NoRide.
inline uint8_t CoasterWithTrainsBuild(int tileY, int startTileX = StartTileX) {
    const uint8_t rideIndex = CoasterBuild(RideTypeSteelRollerCoaster, tileY, HillCircuit(), startTileX);
    if (rideIndex == NoRide) return NoRide;
    RideRecord& ride = GameState.rideArray[rideIndex];
    ride.trainType = RideTypeAllowedTrainTypes(ride.type)[0];
    ride.requestedTrainCount = RideTrainCount;
    ride.requestedCarsPerTrain = TrainCarsMost;
    RideVehiclesUpdateSettings(rideIndex);
    RideVehiclesCreate(rideIndex, true);
    return rideIndex;
}

// The entrance and the exit of a coaster built from startTileX on row tileY, beside the first and
// the last tile of its station on whichever side the circuit leaves free.
inline bool CoasterEntranceExitBuild(uint8_t rideIndex, int tileY, int startTileX = StartTileX) {
    struct Side {
        int rows;
        uint8_t direction; // towards the station
    };
    for (const Side side : {Side{1, 3}, Side{-1, 1}}) {
        const int32_t y = (tileY + side.rows) * TileSize;
        if (RideEntranceExitPlaceSend(startTileX * TileSize, y, rideIndex, EntranceKindRideEntrance, 0,
                                      side.direction, Free) == GameCommandFailure)
            continue;
        return RideEntranceExitPlaceSend((startTileX - 2) * TileSize, y, rideIndex, EntranceKindRideExit, 0,
                                         side.direction, Free) != GameCommandFailure;
    }
    return false;
}

} // namespace coaster_build
