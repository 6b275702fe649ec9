// Command 46: a whole ride built from the design buffer, and the walk over a design's layout that
// tests, builds, marks or lifts it.
#include <cstring>

#include "core/entrance.h"
#include "core/game_state_image.h"
#include "core/land.h"
#include "core/map.h"
#include "park/pause.h"
#include "rides/maze.h"
#include "rides/ride_commands.h"
#include "rides/ride_construction.h"
#include "rides/ride_type.h"
#include "rides/track.h"
#include "rides/track_design.h"
#include "rides/track_pieces.h"
#include "ui/map_selection.h"

namespace {

// A surface corner raised adds one land step; a steep slope another.
constexpr int32_t SurfaceStepZ = 16;
// A water level counts in steps of this height, so level 5 stands at 80 and can be compared
// directly with a land height.
constexpr int32_t WaterLevelZ = 16;
// Track stands on whole steps of this height.
constexpr int32_t PlaceHeightStep = 16;

// The flags a nested command keeps from the design's own.
constexpr uint16_t NestedFlagsMask =
    GameCommandFlagSkipCashCheck | GameCommandFlagNoErrorWindow | GameCommandFlagFree | GameCommandFlagGhost;

// How many tiles stand in MapSelectionTiles before its end marker. SelectionStart must reset it
// before a new marking, or the new tiles would be added to the old ones.
int MapSelectionCount;

// Empties the list by putting the end marker in its first slot, so the list is well formed even
// when every tile of a design lies off the map and none is added.
void SelectionStart() {
    MapSelectionCount = 0;
    MapSelectionTiles[0].x = MapSelectionTilesEnd;
}

// Adds one tile to the marking. Positions off the map are dropped, the rest are rounded down to
// the corner of their tile, and a tile already listed is skipped, since blocks of several pieces
// can stand on one tile at different heights.
void SelectionAdd(int32_t x, int32_t y) {
    if (!WorldInMap(x, y)) return;
    const uint16_t tileX = uint16_t(x & ~(TileSize - 1)), tileY = uint16_t(y & ~(TileSize - 1));
    for (int index = 0; index < MapSelectionCount; index++)
        if (MapSelectionTiles[index].x == tileX && MapSelectionTiles[index].y == tileY) return;
    // A full list drops further tiles without a failure, so a very large design is marked only in
    // part. The marker after the last tile goes to index MapSelectionTileCapacity, so the array
    // needs one slot more than its capacity.
    if (MapSelectionCount == MapSelectionTileCapacity) return;
    MapSelectionTiles[MapSelectionCount++] = {tileX, tileY};
    // The end marker moves along with each tile added, which keeps the list terminated at every
    // moment.
    MapSelectionTiles[MapSelectionCount].x = MapSelectionTilesEnd;
}

// Shows the finished list. The invalidation runs on both sides of the flag change, once with the
// flag as it was and once with it set.
void SelectionFinish() {
    MapSelectionInvalidate();
    MapSelectionFlags |= MapSelectionFlagTiles;
    MapSelectionInvalidate();
}

// Turns a maze tile's 16 hedge bits by rotating them left four bits for each quarter turn, so bits
// leaving the top come back at the bottom. With direction 1, 0x1234 becomes 0x2341. With direction
// 0 both shifts are 0 and the value is combined with itself, unchanged.
uint16_t HedgesTurned(uint16_t hedges, uint8_t direction) {
    const int shift = 4 * (direction & 3);
    return uint16_t((hedges << shift) | (hedges >> ((16 - shift) & 15)));
}

// How far a block at height z must rise to stand clear of the surface of the tile at world x, y.
int32_t RaiseFor(int32_t x, int32_t y, int32_t z) {
    // With the surface at 96 and the block at 80 the answer is 16. A block already clear gives
    // zero or less, which the callers drop by keeping the maximum with a raise that starts at 0.
    return TrackDesignSurfaceHeight(x, y) - z;
}

// Walks a maze design. Its entry list holds the maze tiles first and then two more entries for the
// doors, hence the loop to tiles + 2. Depending on mode the result is a raise, the summed cost or
// GameCommandFailure; marking tiles leaves the cost at 0.
int32_t MazePlace(uint8_t mode, uint8_t ride, const TrackDesignOrigin& origin, uint16_t flags) {
    const TrackDesign& design = TrackDesignBuffer;
    const TrackDesignMazeEntry* entries = TrackDesignMazeEntries(design);
    const int tiles = TrackDesignMazeTileCount(design);
    // Testing and building run the same commands and differ only in this flag, so the test pass
    // meets the same checks and costs as the build.
    const uint16_t apply = mode == TrackDesignPlaceBuild ? GameCommandFlagApply : 0;
    int32_t cost = 0, raise = 0;
    for (int index = 0; index < tiles + 2; index++) {
        const TrackDesignMazeEntry& entry = entries[index];
        // Entries are stored in whole tiles relative to the design's origin, so they are scaled to
        // world units and then turned with the design.
        const TrackOffset offset = TrackOffsetRotate(entry.x * TileSize, entry.y * TileSize, origin.direction);
        const int32_t x = origin.x + offset.x, y = origin.y + offset.y;
        if (mode == TrackDesignPlaceSelect) {
            SelectionAdd(x, y);
            continue;
        }
        if (mode == TrackDesignPlaceRaise) {
            // Only maze tiles count towards the raise; the two door entries are left out.
            if (index < tiles && WorldInMap(x, y)) raise = std::max(raise, RaiseFor(x, y, origin.z));
            continue;
        }
        int32_t result;
        if (index < tiles) {
            // For a maze tile the two bytes form one word, byte2 low and byte3 high: 0x34 and 0x12
            // give 0x1234. In the door entries byte2 holds a direction instead.
            const uint16_t hedges = HedgesTurned(uint16_t(entry.byte2 | entry.byte3 << 8), origin.direction);
            GameCommandArgs args = MazeTrackFillArgs(x, y, origin.z, ride, hedges);
            result = GameCommandExecute(GameCommand::MazeTrackFill, uint16_t(flags | apply), args);
        } else {
            // The entry right after the tiles is placed as kind 0 and the last one as kind 1, so
            // the order of these two entries decides which door is which.
            const uint8_t kind = index == tiles ? 0 : 1;
            const uint8_t direction = uint8_t((entry.byte2 + origin.direction) & 3);
            // The test pass asks only whether the door could stand at the maze's height.
            GameCommandArgs args = apply ? RideEntranceExitPlaceArgs(x, y, ride, kind, 0, direction)
                                         : RideEntranceExitPlaceArgs(x, y, uint32_t(origin.z / 16), kind,
                                                                     EntranceHeightProbe, direction);
            result = GameCommandExecute(GameCommand::RideEntranceExitPlaceCommand, uint16_t(flags | apply), args);
        }
        // The first refusal ends the walk. In a build, whatever was placed before it is still on
        // the map; TrackDesignPlace demolishes the ride to remove it.
        if (result == GameCommandFailure) return GameCommandFailure;
        cost += result;
    }
    return mode == TrackDesignPlaceRaise ? raise : cost;
}

// Walks a tracked design with a cursor of position, height and travel direction. Each piece is
// laid so that its start meets the cursor, and its end then moves the cursor on. The design stores
// only piece types and flags, so every position depends on all the pieces before it, and all modes
// must advance the cursor alike.
int32_t TrackPlace(uint8_t mode, uint8_t ride, const TrackDesignOrigin& origin, uint16_t flags) {
    const TrackDesignPieceEntry* pieces = TrackDesignPieces(TrackDesignBuffer);
    const uint16_t apply = mode == TrackDesignPlaceBuild ? GameCommandFlagApply : 0;
    int32_t x = origin.x, y = origin.y, z = origin.z;
    uint8_t travel = origin.direction & 3;
    int32_t cost = 0, raise = 0;
    // The list ends at its end marker or at TrackDesignPiecesMost, whichever comes first, so a
    // full list needs no marker.
    for (int index = 0; index < TrackDesignPiecesMost && pieces[index].piece != TrackDesignPieceEnd; index++) {
        const uint8_t piece = pieces[index].piece;
        // The piece number indexes the coordinate and block tables below, so it has to be checked
        // before either is read.
        if (!TrackPieceValid(piece)) return GameCommandFailure;
        const uint8_t flagsByte = pieces[index].flags;
        const TrackPieceCoordinates& coordinates = TrackPieceCoordinatesTable[piece];
        // The quarter turn that makes the piece's own start direction match the travel direction.
        // Only the low two bits survive, so the diagonal bit drops out: travel 6 and start
        // direction 4 give 2.
        const uint8_t direction = uint8_t((travel - coordinates.startDirection) & 3);
        // The height of the piece's origin, chosen so that its start lies at the cursor. With z
        // 112 and startZ 16 the origin is at 96, and an endZ of 48 then leaves the cursor at 144.
        const int32_t pieceZ = z - coordinates.startZ;
        if (mode == TrackDesignPlaceSelect || mode == TrackDesignPlaceRaise) {
            for (const TrackBlockRecord* block = RideTrackBlockTables[piece]; block->index != TrackBlockListEnd;
                 block++) {
                const TrackOffset offset = TrackOffsetRotate(block->x, block->y, direction);
                if (mode == TrackDesignPlaceSelect) {
                    // Blocks flagged as the inner part of a curve are left out of the marking,
                    // though they still count when the raise is measured.
                    if (!(block->flags & TrackBlockInnerCurve)) SelectionAdd(x + offset.x, y + offset.y);
                } else if (WorldInMap(x + offset.x, y + offset.y)) {
                    // The block needing the largest rise decides for the whole design, because all
                    // pieces are lifted together and keep their heights relative to each other.
                    raise = std::max(raise, RaiseFor(x + offset.x, y + offset.y, pieceZ + block->z));
                }
            }
        } else {
            // One flags byte carries both the chain lift bit and a small data value, which is
            // doubled before it goes to the command: a stored 5 is passed as 10.
            GameCommandArgs args = TrackPiecePlaceArgs(x, y, pieceZ, ride, piece, direction,
                                                       (flagsByte & TrackDesignPieceChainLift) != 0,
                                                       uint8_t((flagsByte & TrackDesignPieceDataMask) * 2));
            const int32_t result = GameCommandExecute(GameCommand::TrackPiecePlace, uint16_t(flags | apply), args);
            if (result == GameCommandFailure) return GameCommandFailure;
            cost += result;
        }
        // The end offset and end direction are stored for the unturned piece, so both get the same
        // turn as the piece itself.
        const TrackOffset end = TrackOffsetRotate(coordinates.endX, coordinates.endY, direction);
        const uint8_t next = TrackDirectionRotate(coordinates.endDirection, direction);
        x += end.x;
        y += end.y;
        z = pieceZ + coordinates.endZ;
        // Without this flag the next piece begins on the neighbouring tile, so the cursor takes
        // one more step in the new travel direction. With it, the next piece starts on the tile
        // where this one ended.
        if (!(next & TrackDirectionSameTile)) {
            x += DirectionDeltaTable[next & 3].x;
            y += DirectionDeltaTable[next & 3].y;
        }
        // Higher bits may stay in the travel direction, as the masks on the next round keep only
        // the low two.
        travel = next;
    }
    return mode == TrackDesignPlaceRaise ? raise : cost;
}

// The ride's settings as the design holds them, each through its command.
void SettingsApply(uint8_t ride, uint16_t flags) {
    const TrackDesign& design = TrackDesignBuffer;
    // The incoming flags never carry the apply bit, so it is added here. The results of these
    // commands are not looked at: a refused setting leaves the built track standing.
    const uint16_t apply = uint16_t(flags | GameCommandFlagApply);
    auto operating = [&](uint8_t which, uint8_t value) {
        GameCommandArgs args = RideCommandArgs(ride, which, value);
        GameCommandExecute(GameCommand::RideSetOperatingSetting, apply, args);
    };
    auto vehicles = [&](uint8_t which, uint8_t value) {
        GameCommandArgs args = RideCommandArgs(ride, which, value);
        GameCommandExecute(GameCommand::RideSetVehicles, apply, args);
    };
    operating(RideOperatingMode, design.mode);
    vehicles(RideVehicleSettingTrainType, design.trainType);
    vehicles(RideVehicleSettingTrains, design.trainCount);
    vehicles(RideVehicleSettingCarsPerTrain, design.carsPerTrain);
    operating(RideOperatingDepartFlags, design.departFlags);
    operating(RideOperatingMinimumWait, design.minimumWaitingTime);
    operating(RideOperatingMaximumWait, design.maximumWaitingTime);
    operating(RideOperatingOption, design.operationOption);
    RideRecord& record = GameState.rideArray[ride];
    // Only the low two bits belong to the scheme and the others are kept: 0xA5 with scheme 2
    // becomes 0xA6.
    record.vehicleColourScheme = uint8_t((record.vehicleColourScheme & ~3) | (design.colourScheme & 3));
    record.trackMainColour = design.trackMainColour;
    record.trackAdditionalColour = design.trackAdditionalColour;
    record.supportColour = design.supportColour;
    // The length is that of the record's array, so the design's array must hold at least as many
    // bytes.
    std::memcpy(record.vehicleColours, design.vehicleColours, sizeof record.vehicleColours);
}

} // namespace

// Gives the height on which track can stand on a tile: the top of its land or its water, whichever
// is higher. With land at 64 and water level 5, which is 80, the answer is 80.
int32_t TrackDesignSurfaceHeight(int32_t x, int32_t y) {
    // Tiles off the map count as height 0; the check must precede MapSurfaceAt, whose result is
    // dereferenced at once.
    if (!WorldInMap(x, y)) return 0;
    const MapElement& surface = *MapSurfaceAt(x, y);
    const uint8_t slope = surface.SurfaceSlope();
    int32_t height = surface.baseHeight * HeightUnitWorldZ;
    if (slope & 0x0f) height += SurfaceStepZ;
    if (slope & SlopeSteep) height += SurfaceStepZ;
    return std::max(height, surface.SurfaceWaterLevel() * WaterLevelZ);
}

// Runs the walk that fits the ride type, and opens and closes the tile marking around it in select
// mode. It works on TrackDesignBuffer, so a design must have been read first. In raise mode the
// answer is rounded up to a whole step, 20 becoming 32 while 16 stays 16, and anything not above
// zero gives 0.
int32_t TrackDesignPlacePieces(uint8_t mode, uint8_t ride, TrackDesignOrigin origin, uint16_t flags) {
    if (mode == TrackDesignPlaceSelect) SelectionStart();
    const int32_t result = TrackDesignBuffer.rideType == RideTypeHedgeMaze ? MazePlace(mode, ride, origin, flags)
                                                                           : TrackPlace(mode, ride, origin, flags);
    if (mode == TrackDesignPlaceSelect) SelectionFinish();
    if (mode == TrackDesignPlaceRaise && result > 0)
        return (result + PlaceHeightStep - 1) / PlaceHeightStep * PlaceHeightStep;
    return mode == TrackDesignPlaceRaise ? 0 : result;
}

// Measures the raise with the design standing at the surface height of the given tile, then adds
// it to that height. A design whose blocks already clear the land therefore stands right on that
// surface. No ride is needed, because raise mode sends no commands.
int32_t TrackDesignPlaceHeight(int32_t x, int32_t y, uint8_t direction) {
    const int32_t ground = TrackDesignSurfaceHeight(x, y);
    return ground +
           TrackDesignPlacePieces(TrackDesignPlaceRaise, RideNone,
                                  {x & ~(TileSize - 1), y & ~(TileSize - 1), ground, uint8_t(direction & 3)});
}

// Carries out the command: checks the request, asks whether a ride can be created, really creates
// it, then tests or builds the layout on it. A test is undone, a failed build is demolished, and
// only a complete build receives its settings and reports its ride in args.output.
int32_t TrackDesignPlace(uint16_t flags, GameCommandArgs& args) {
    const int32_t x = args.x & ~(TileSize - 1), y = args.y & ~(TileSize - 1);
    // Only the low 16 bits are the height and they are signed, so 0xfff0 is read as -16.
    const int32_t z = int16_t(args.z & 0xffff);
    // The middle of the tile. It is stored again at the end, so the position left behind is this
    // command's own, whatever the nested commands set.
    const GameCommandPositionRecord position{int16_t(x + TileSize / 2), int16_t(y + TileSize / 2), int16_t(z)};
    GameCommandPosition = position;
    if (!(flags & GameCommandFlagNoErrorWindow) && GamePausedNow())
        return GameCommandFail(TextNotAllowedWhilePaused);
    TrackDesign& design = TrackDesignBuffer;
    // Both checks come before anything is created, so a refusal here leaves the game state as it
    // was.
    if (!WorldInMap(x, y) || !TrackDesignCheck(design)) return GameCommandFail(TextCannotChangeThis);
    // The direction is not among the command's arguments but is taken from RideConstruction;
    // TrackDesignPlaceSend stores it there first.
    const TrackDesignOrigin origin{x, y, z, uint8_t(RideConstruction.position.direction & 3)};
    // The apply bit is stripped here and added again only where a nested command must really act,
    // also during a test pass.
    const uint16_t nested = uint16_t(flags & NestedFlagsMask);
    const bool apply = (flags & GameCommandFlagApply) != 0;

    GameCommandArgs create = RideCommandArgs(design.rideType);
    // This first call does not apply. It finds out whether a ride can be made and which one, so
    // that its record can be copied before the second call writes to it.
    if (GameCommandExecute(GameCommand::RideCreate, nested, create) == GameCommandFailure)
        return GameCommandFailure;
    const uint8_t ride = uint8_t(create.output);
    // The test pass builds on a ride made as the apply pass makes it, then puts back every byte it took.
    const RideRecord rideBefore = GameState.rideArray[ride];
    // Restoring the random state after a test keeps the random sequence where it was, however
    // often the pointer tool runs the test.
    const RandomStateRecord randomBefore = GameState.randomState;
    if (GameCommandExecute(GameCommand::RideCreate, uint16_t(nested | GameCommandFlagApply), create) ==
        GameCommandFailure)
        return GameCommandFailure;
    // The ride exists by now in both passes, so the piece commands can work on a real ride number
    // during a test as well.
    const int32_t cost = TrackDesignPlacePieces(apply ? TrackDesignPlaceBuild : TrackDesignPlaceTest, ride, origin,
                                                nested);
    if (!apply) {
        GameState.rideArray[ride] = rideBefore;
        GameState.randomState = randomBefore;
    } else if (cost == GameCommandFailure) {
        // Paused or not, nothing of a design that could not be built stays.
        GameCommandArgs demolish = RideCommandArgs(ride);
        GameCommandExecute(GameCommand::RideDemolish,
                           uint16_t(nested | GameCommandFlagApply | GameCommandFlagNoErrorWindow), demolish);
    } else {
        // Settings come last, once the whole layout stands.
        SettingsApply(ride, nested);
        args.output = ride;
    }
    GameCommandPosition = position;
    return cost;
}

// Sends the design command. The direction travels through RideConstruction, which TrackDesignPlace
// reads, so it has to be set before sending. On failure the caller's ride stays untouched, and
// only after a build does it name the new ride.
int32_t TrackDesignPlaceSend(int32_t x, int32_t y, int32_t z, uint8_t direction, uint8_t& ride, uint16_t flags) {
    RideConstruction.position.direction = uint8_t(direction & 3);
    GameCommandArgs args = GameCommandArgsAt(x, y, z);
    const int32_t result = GameCommandSend(GameCommand::TrackDesignPlace, TextCantCreateRide, flags, args);
    if (result != GameCommandFailure) ride = uint8_t(args.output);
    return result;
}
