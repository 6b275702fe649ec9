// The maze commands: carving, moving over and filling in quarters (37), and whole tiles (48).
#include "core/effects.h"
#include "core/footpath.h"
#include "core/game_state_image.h"
#include "core/land_rights.h"
#include "core/large_scenery.h"
#include "core/map.h"
#include "core/map_clearance.h"
#include "core/scenery_command.h"
#include "core/walls.h"
#include "park/pause.h"
#include "rides/maze.h"
#include "rides/ride.h"
#include "rides/ride_type.h"
#include "rides/track.h"
#include "rides/track_pieces.h"
#include "ui/viewport.h"

namespace {

// A maze tile stands 32 world units high over its whole tile.
constexpr uint8_t MazeTileHeight = 8;
constexpr uint8_t WholeTileQuarters = 0x0f;
constexpr uint16_t MazeCentreBits = 0x8888;
constexpr int32_t QuarterSize = TileSize / 2;
constexpr uint8_t NoHedge = 0xff;

// The hedge on side d of the quarter whose centre bit is q is entry q + d: the side towards the
// position minus DirectionDeltaTable[d].
constexpr uint8_t MazeHedgeTowards[19] = {0, 0, 0, 14, 0, 1, 2, 6, 2, 4, 5, 9, 10, 6, 8, 12, 13, 14, 10};
// By hedge bit: the same hedge as the neighbouring tile holds it, and the direction of that tile;
// hedges inside the tile have neither.
constexpr uint8_t MazeHedgeCounterpart[16] = {5,  12, NoHedge, NoHedge, 9, 0, NoHedge, NoHedge,
                                              13, 4,  NoHedge, NoHedge, 1, 8, NoHedge, NoHedge};
constexpr uint8_t MazeHedgeNeighbourDirection[16] = {3, 0, NoHedge, NoHedge, 0, 1, NoHedge, NoHedge,
                                                     1, 2, NoHedge, NoHedge, 2, 3, NoHedge, NoHedge};

// The centre bit of the quarter a position lies in: (0, 0) 3, (0, 16) 7, (16, 16) 11, (16, 0) 15.
uint8_t QuarterCentreBit(int32_t x, int32_t y) {
    const bool highX = (x & (TileSize - 1)) >= QuarterSize, highY = (y & (TileSize - 1)) >= QuarterSize;
    if (highX) return highY ? 11 : 15;
    return highY ? 7 : 3;
}

// The ride's maze tile at the tile of world x, y and that base height; nullptr off the map.
MapElement* MazeTileFind(int32_t x, int32_t y, uint8_t base, uint8_t ride) {
    if (!WorldInMap(x, y)) return nullptr;
    return TileRecordFind(x, y, [&](const MapElement& e) {
        return e.Type() == MapElementTypeTrack && e.TrackType() == TrackPieceMaze && e.TrackRide() == ride &&
               e.baseHeight == base;
    });
}

// Sets or clears hedge bit `hedge` of the ride's maze tile at world x, y, when there is one.
void MazeHedgeChange(int32_t x, int32_t y, uint8_t base, uint8_t ride, uint8_t hedge, bool set) {
    MapElement* tile = MazeTileFind(x, y, base, ride);
    if (tile == nullptr) return;
    const uint16_t bit = uint16_t(1u << hedge);
    tile->SetMazeHedgeMask(set ? uint16_t(tile->MazeHedgeMask() | bit)
                               : uint16_t(tile->MazeHedgeMask() & ~bit));
    MapPositionInvalidate(x & ~(TileSize - 1), y & ~(TileSize - 1));
}

// The checks every maze command makes before it looks at the tile: room in the store, the pause,
// the ride, the map, the land and the supports. On the apply pass litter and walls give way.
int32_t MazeCommandBegin(uint16_t flags, uint32_t rideIndex, int32_t x, int32_t y, int32_t z) {
    if (!MapElementSpaceEnsure()) return GameCommandFailure;
    if (!(flags & GameCommandFlagNoErrorWindow) && GamePausedNow())
        return GameCommandFail(TextNotAllowedWhilePaused);
    // Track designs and scripts drive these commands, so every argument is checked here.
    if (rideIndex >= uint32_t(RideCount) || GameState.rideArray[rideIndex].type != RideTypeHedgeMaze)
        return GameCommandFail(TextCantConstructThisHere);
    if (!WorldInMap(x, y) || z < 0 || z / HeightUnitWorldZ + MazeTileHeight > 0xff)
        return GameCommandFail(TextCantConstructThisHere);
    if ((flags & GameCommandFlagApply) && !(flags & GameCommandFlagNoErrorWindow)) {
        LitterRemoveAt(x, y, z);
        WallsRemoveInHeightRange(x, y, z);
    }
    if (LandBuildRightsCheck(x, y, z)) return GameCommandFailure;
    const int32_t land = MapSurfaceAt(x, y)->baseHeight;
    const uint8_t limit = RideTypeSupportHeightLimit(RideTypeHedgeMaze);
    if (((z + 32) / HeightUnitWorldZ - land) / HeightUnitWorldZ > limit)
        return GameCommandFail(TextTooHighForSupports);
    return 0;
}

// The checks and the price of a new tile.
int32_t MazeNewTileCost(int32_t x, int32_t y, uint8_t base) {
    if (MapClearanceCheck(x, y, base, uint8_t(base + MazeTileHeight), WholeTileQuarters))
        return GameCommandFailure;
    if (ClearanceResult & ClearancePartlyInWater) return GameCommandFail(TextNotUnderwater);
    if (ClearanceResult & ClearanceUnderground) return GameCommandFail(TextCanOnlyBuildAboveGround);
    const int64_t price = int64_t(RideTypePriceTable[RideTypeHedgeMaze].trackPriceFactor) *
                              TrackPiecePriceTable[TrackPieceMaze] >>
                          16;
    return int32_t(price / 2) * 10;
}

// Inserts a maze tile and counts it for the ride, whose one station stands at its height.
MapElement* MazeTileInsert(int32_t x, int32_t y, uint8_t base, uint8_t rideIndex, uint16_t hedges,
                           uint16_t flags) {
    const uint8_t recordFlags =
        uint8_t(WholeTileQuarters | ((flags & GameCommandFlagGhost) ? MapElementGhost : 0));
    MapElement* element = MapElementInsert(x, y, base, recordFlags);
    if (element == nullptr) return nullptr;
    element->TrackInit({.direction = 0,
                        .clearanceHeight = uint8_t(base + MazeTileHeight),
                        .piece = TrackPieceMaze,
                        .sequence = 0,
                        .ride = rideIndex});
    element->SetMazeHedgeMask(hedges);
    MapPositionInvalidate(x, y);
    RideRecord& ride = GameState.rideArray[rideIndex];
    ride.slidePersonOrMazeTiles++;
    ride.stationHeight[0] = base;
    ride.stationStart[0] = 0;
    return element;
}

uint16_t TilePositionOf(int32_t x, int32_t y) {
    return uint16_t((x / TileSize) | ((y / TileSize) << 8));
}

// Fills the quarter at world x, y of the ride's maze: the quarter, its two inner hedges and its two
// edge hedges, which the neighbouring tiles get back too. Nothing where no maze tile stands.
void MazeQuarterFill(int32_t x, int32_t y, uint8_t base, uint8_t ride) {
    MapElement* tile = MazeTileFind(x, y, base, ride);
    if (tile == nullptr) return;
    const uint8_t q = QuarterCentreBit(x, y);
    const uint8_t filled[5] = {q, uint8_t((q - 1) & 15), uint8_t((q - 5) & 15), uint8_t((q - 2) & 15),
                               uint8_t((q - 3) & 15)};
    uint16_t mask = tile->MazeHedgeMask();
    for (uint8_t bit : filled)
        mask = uint16_t(mask | (1u << bit));
    tile->SetMazeHedgeMask(mask);
    const int32_t tileX = x & ~(TileSize - 1), tileY = y & ~(TileSize - 1);
    MapPositionInvalidate(tileX, tileY);
    for (uint8_t edge : {filled[3], filled[4]}) {
        const WorldDelta towards = DirectionDeltaTable[MazeHedgeNeighbourDirection[edge]];
        MazeHedgeChange(tileX + towards.x, tileY + towards.y, base, ride, MazeHedgeCounterpart[edge], true);
    }
}

// A tile whose four quarters are all filled goes, and with it one tile of the ride's count.
void MazeTileRemoveWhenFilled(int32_t x, int32_t y, uint8_t base, uint8_t rideIndex) {
    MapElement* tile = MazeTileFind(x, y, base, rideIndex);
    if (tile == nullptr || (tile->MazeHedgeMask() & MazeCentreBits) != MazeCentreBits) return;
    MapPositionInvalidate(x & ~(TileSize - 1), y & ~(TileSize - 1));
    MapElementRemove(tile);
    RideStationsReassign(rideIndex);
    RideRecord& ride = GameState.rideArray[rideIndex];
    if (ride.slidePersonOrMazeTiles > 0) ride.slidePersonOrMazeTiles--;
}

} // namespace

int32_t MazeTrackSet(uint16_t flags, GameCommandArgs& args) {
    const int32_t x = args.x & ~(QuarterSize - 1), y = args.y & ~(QuarterSize - 1);
    const int32_t z = int16_t(args.z & 0xffff);
    GameCommandPosition = {int16_t(x + QuarterSize / 2), int16_t(y + QuarterSize / 2), int16_t(z)};
    const uint32_t rideIndex = args.values[0];
    const uint32_t operation = args.values[1];
    const uint32_t direction = args.values[2];
    if (operation > MazeOperationFill || direction > MazeDirectionNone)
        return GameCommandFail(TextCantConstructThisHere);
    if (MazeCommandBegin(flags, rideIndex, x, y, z) == GameCommandFailure) return GameCommandFailure;
    const uint8_t ride = uint8_t(rideIndex);
    const uint8_t base = uint8_t(z / HeightUnitWorldZ);
    const int32_t tileX = x & ~(TileSize - 1), tileY = y & ~(TileSize - 1);
    const bool apply = (flags & GameCommandFlagApply) != 0;

    int32_t cost = 0;
    MapElement* tile = MazeTileFind(x, y, base, ride);
    if (tile == nullptr) {
        if (operation != MazeOperationBuild) return GameCommandFail(GameCommandNoText);
        cost = MazeNewTileCost(tileX, tileY, base);
        if (cost == GameCommandFailure || !apply) return cost;
        tile = MazeTileInsert(tileX, tileY, base, ride, MazeAllHedges, flags);
        if (tile == nullptr) return GameCommandFailure;
        if (direction == MazeDirectionNone)
            GameState.rideArray[ride].overviewTile = TilePositionOf(tileX, tileY);
    }
    if (!apply) return cost;

    if (operation == MazeOperationBuild) {
        const uint8_t q = QuarterCentreBit(x, y);
        tile->SetMazeHedgeMask(uint16_t(tile->MazeHedgeMask() & ~(1u << q)));
        if (direction != MazeDirectionNone) {
            const uint8_t hedge = MazeHedgeTowards[q + direction];
            tile->SetMazeHedgeMask(uint16_t(tile->MazeHedgeMask() & ~(1u << hedge)));
            if (MazeHedgeCounterpart[hedge] != NoHedge) {
                const WorldDelta back = DirectionDeltaTable[direction];
                MazeHedgeChange(tileX - back.x, tileY - back.y, base, ride, MazeHedgeCounterpart[hedge],
                                false);
            }
        }
    }
    MapPositionInvalidate(tileX, tileY);
    if (operation == MazeOperationFill && direction != MazeDirectionNone) {
        const WorldDelta back = DirectionDeltaTable[direction];
        const int32_t filledX = x - back.x / 2, filledY = y - back.y / 2;
        MazeQuarterFill(filledX, filledY, base, ride);
        MazeTileRemoveWhenFilled(tileX, tileY, base, ride);
        // The quarter may lie in the neighbouring tile, which its last quarter empties too.
        MazeTileRemoveWhenFilled(filledX, filledY, base, ride);
    }
    return cost;
}

GameCommandArgs MazeTrackSetArgs(int32_t x, int32_t y, int32_t z, uint8_t ride, uint8_t operation,
                                 uint8_t direction) {
    return GameCommandArgsAt(x, y, z, ride, operation, direction);
}

int32_t MazeTrackSetSend(int32_t x, int32_t y, int32_t z, uint8_t ride, uint8_t operation, uint8_t direction,
                         uint16_t flags) {
    GameCommandArgs args = MazeTrackSetArgs(x, y, z, ride, operation, direction);
    return GameCommandSend(GameCommand::MazeTrackSet, TextCantConstructThisHere, flags, args);
}

int32_t MazeTrackFill(uint16_t flags, GameCommandArgs& args) {
    const int32_t x = args.x & ~(TileSize - 1), y = args.y & ~(TileSize - 1);
    const int32_t z = int16_t(args.z & 0xffff);
    GameCommandPosition = {int16_t(x + TileSize / 2), int16_t(y + TileSize / 2), int16_t(z)};
    const uint32_t rideIndex = args.values[0];
    if (MazeCommandBegin(flags, rideIndex, x, y, z) == GameCommandFailure) return GameCommandFailure;
    const uint16_t hedges = uint16_t((args.values[1] & 0xff) | ((args.values[2] & 0xff) << 8));
    const uint8_t base = uint8_t(z / HeightUnitWorldZ);
    const int32_t cost = MazeNewTileCost(x, y, base);
    if (cost == GameCommandFailure || !(flags & GameCommandFlagApply)) return cost;
    if (MazeTileInsert(x, y, base, uint8_t(rideIndex), hedges, flags) == nullptr) return GameCommandFailure;
    RideRecord& ride = GameState.rideArray[rideIndex];
    if (ride.slidePersonOrMazeTiles == 1) ride.overviewTile = TilePositionOf(x, y);
    return cost;
}

GameCommandArgs MazeTrackFillArgs(int32_t x, int32_t y, int32_t z, uint8_t ride, uint16_t hedges) {
    return GameCommandArgsAt(x, y, z, ride, hedges & 0xff, hedges >> 8);
}

int32_t MazeTrackFillSend(int32_t x, int32_t y, int32_t z, uint8_t ride, uint16_t hedges, uint16_t flags) {
    GameCommandArgs args = MazeTrackFillArgs(x, y, z, ride, hedges);
    return GameCommandSend(GameCommand::MazeTrackFill, TextCantConstructThisHere, flags, args);
}
