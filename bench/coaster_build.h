#pragma once
// Coasters built for the benchmarks through the game's own commands, each from a list of pieces
// laid where the track walk says the next one goes, on a flat park that owns all its land.
#include <utility>
#include <vector>

#include "core/entity.h"
#include "core/game_command.h"
#include "core/game_state_image.h"
#include "core/land_rights.h"
#include "core/map.h"
#include "park/finance.h"
#include "rides/ride.h"
#include "rides/ride_commands.h"
#include "rides/track.h"
#include "rides/track_pieces.h"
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
    MapReset();
    for (int y = 0; y < MapSize; y++)
        for (int x = 0; x < MapSize; x++) {
            MapElement& surface = *MapTileFirst(x, y);
            surface = MapElement{0, MapElementLastForTile, Land, Land, {0, 0, 1, 0}};
            surface.SetSurfaceOwnership(OwnershipLandOwned);
        }
    FinanceReset();
    RideStoreReset();
    EntityStoreReset();
    VehiclePathsGenerate();
}

// A new ride of the type with the pieces from StartTileX on row tileY heading -x; NoRide when a
// command failed.
inline uint8_t CoasterBuild(uint8_t type, int tileY, const Pieces& pieces) {
    GameCommandArgs create = RideCommandArgs(type);
    if (GameCommandExecute(GameCommand::RideCreate, Free, create) == GameCommandFailure) return NoRide;
    const uint8_t rideIndex = uint8_t(create.output);
    int32_t x = StartTileX * TileSize;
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

} // namespace coaster_build
