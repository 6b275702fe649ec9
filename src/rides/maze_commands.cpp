#include "core/effects.h"
#include "core/footpath.h"
#include "core/game_state_image.h"
#include "core/land_rights.h"
#include "core/large_scenery.h"
#include "core/map.h"
#include "core/map_clearance.h"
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

} // namespace

int32_t MazeTrackFill(uint16_t flags, GameCommandArgs& args) {
    const int32_t x = args.x & ~(TileSize - 1), y = args.y & ~(TileSize - 1);
    const int32_t z = int16_t(args.z & 0xffff);
    GameCommandPosition = {int16_t(x + TileSize / 2), int16_t(y + TileSize / 2), int16_t(z)};
    if (!MapElementSpaceEnsure()) return GameCommandFailure;
    if (!(flags & GameCommandFlagNoErrorWindow) && GamePausedNow())
        return GameCommandFail(TextNotAllowedWhilePaused);
    // Track designs drive this command, so every argument is checked here.
    const uint32_t rideIndex = args.values[0];
    if (rideIndex >= uint32_t(RideCount) || GameState.rideArray[rideIndex].type != RideTypeHedgeMaze)
        return GameCommandFail(TextCantConstructThisHere);
    if (!WorldInMap(x, y) || z < 0 || z / HeightUnitWorldZ + MazeTileHeight > 0xff)
        return GameCommandFail(TextCantConstructThisHere);
    RideRecord& ride = GameState.rideArray[rideIndex];
    const uint16_t hedges = uint16_t((args.values[1] & 0xff) | ((args.values[2] & 0xff) << 8));
    const bool apply = (flags & GameCommandFlagApply) != 0;
    if (apply && !(flags & GameCommandFlagNoErrorWindow)) {
        LitterRemoveAt(x, y, z);
        WallsRemoveInHeightRange(x, y, z);
    }
    if (LandBuildRightsCheck(x, y, z)) return GameCommandFailure;
    const int32_t land = MapSurfaceAt(x, y)->baseHeight;
    const uint8_t limit = RideTypeSupportHeightLimit(RideTypeHedgeMaze);
    if (((z + 32) / HeightUnitWorldZ - land) / HeightUnitWorldZ > limit)
        return GameCommandFail(TextTooHighForSupports);
    const uint8_t base = uint8_t(z / HeightUnitWorldZ);
    if (MapClearanceCheck(x, y, base, uint8_t(base + MazeTileHeight), WholeTileQuarters))
        return GameCommandFailure;
    if (ClearanceResult & ClearancePartlyInWater) return GameCommandFail(TextNotUnderwater);
    if (ClearanceResult & ClearanceUnderground) return GameCommandFail(TextCanOnlyBuildAboveGround);
    const int64_t price = int64_t(RideTypePriceTable[RideTypeHedgeMaze].trackPriceFactor) *
                              TrackPiecePriceTable[TrackPieceMaze] >>
                          16;
    const int32_t cost = int32_t(price / 2) * 10;
    if (!apply) return cost;

    const uint8_t recordFlags =
        uint8_t(WholeTileQuarters | ((flags & GameCommandFlagGhost) ? MapElementGhost : 0));
    MapElement* element = MapElementInsert(x, y, base, recordFlags);
    if (element == nullptr) return GameCommandFailure;
    element->TrackInit({.direction = 0,
                        .clearanceHeight = uint8_t(base + MazeTileHeight),
                        .piece = TrackPieceMaze,
                        .sequence = 0,
                        .ride = uint8_t(rideIndex)});
    element->SetMazeHedgeMask(hedges);
    MapPositionInvalidate(x, y);
    ride.slidePersonOrMazeTiles++;
    ride.stationHeight[0] = base;
    ride.stationStart[0] = 0;
    if (ride.slidePersonOrMazeTiles == 1)
        ride.overviewTile = uint16_t((x / TileSize) | ((y / TileSize) << 8));
    return cost;
}

GameCommandArgs MazeTrackFillArgs(int32_t x, int32_t y, int32_t z, uint8_t ride, uint16_t hedges) {
    return GameCommandArgsAt(x, y, z, ride, hedges & 0xff, hedges >> 8);
}

int32_t MazeTrackFillSend(int32_t x, int32_t y, int32_t z, uint8_t ride, uint16_t hedges, uint16_t flags) {
    GameCommandArgs args = MazeTrackFillArgs(x, y, z, ride, hedges);
    return GameCommandSend(GameCommand::MazeTrackFill, TextCantConstructThisHere, flags, args);
}
