/*
 * Builds small parks for tests, from bare land up to an open park with a working ride. FlatParkLay
 * writes the game's state directly and so must come first; what stands on the land is then mostly
 * built with the game's own commands, which can refuse. A refusal is generally recorded as a test
 * failure with the command's error text and returned as false, and the builders stop there without
 * undoing what already stands. The two park builders chain these steps in a fixed order: land,
 * park entrance, path, ride, its entrance and exit, queue, opening, and last a reset of the books.
 */
#include "support/park_builder.h"

#include <gtest/gtest.h>

#include "core/entity.h"
#include "core/entrance.h"
#include "core/footpath.h"
#include "core/game_state_image.h"
#include "core/land_rights.h"
#include "gfx/user_strings.h"
#include "paint/paint_run.h"
#include "park/finance.h"
#include "park/park.h"
#include "park/pause.h"
#include "people/staff.h"
#include "rides/ride.h"
#include "rides/ride_commands.h"
#include "rides/ride_type.h"
#include "rides/track.h"
#include "rides/track_pieces.h"

namespace park_builder {

namespace {

constexpr int32_t FixtureLandPrice = 300;
constexpr int32_t FixtureConstructionRightsPrice = 120;

// True means the command failed. ADD_FAILURE is not fatal, so the caller has to return by itself.
// The error text is global, so this must be asked before another command is sent.
bool Refused(int32_t result, const char* what, int tileX, int tileY) {
    if (result != GameCommandFailure) return false;
    ADD_FAILURE() << what << " at " << tileX << "," << tileY << " refused: text " << GameCommandErrorText;
    return true;
}

int Step(int from, int to) {
    return from < to ? 1 : from > to ? -1 : 0;
}

} // namespace

// Rewrites the whole element store: first one surface per tile in TileIndex order, then free
// elements to the end. Whatever stood on the map before is gone, and pointers to old elements no
// longer mean the same thing.
void FlatParkLay(const ParkLand& land) {
    for (int y = 0; y < MapSize; y++)
        for (int x = 0; x < MapSize; x++) {
            // Both bounds are inclusive and serve for x and y alike, so the owned land is a
            // square.
            const bool owned =
                x >= land.ownedFirst && x <= land.ownedLast && y >= land.ownedFirst && y <= land.ownedLast;
            MapElement& surface = GameState.mapElementStore[TileIndex(x, y)];
            // The surface is the tile's one element, so it must also be marked as the last.
            surface.flags = MapElementLastForTile;
            surface.SurfaceInit({.baseHeight = land.height,
                                 .clearanceHeight = land.height,
                                 .grassLength = land.grassLength,
                                 .ownership = uint8_t(owned ? OwnershipLandOwned : 0)});
        }
    for (int i = MapTileCount; i < MapElementCount; i++)
        GameState.mapElementStore[i].SetFree();
    // The tile pointers can be rebuilt only once the store holds its new contents. The animation
    // count and the two cursors below belonged to the old map and start again from zero.
    TilePointersRebuild();
    GameState.mapAnimationCount = 0;
    GameState.mapTileStepCursor = 0;
    GameState.mapCompactCursor = 0;

    // Entities, staff and finance go back to their start as well, and the park record gets fixed
    // prices, so that a test does not depend on the scenario loaded before it.
    EntityStoreReset();
    StaffReset();
    FinanceReset();
    ParkRecord& park = GameState.parkRecord;
    park.flags = 0;
    park.landPrice = FixtureLandPrice;
    park.constructionRightsPrice = FixtureConstructionRightsPrice;
    park.entranceX = EntranceNone;
    park.guestsInPark = 0;
    park.guestsHeadingForPark = 0;
    // Later commands start in a game that is not paused, with no other command counted as under
    // way.
    GamePaused = 0;
    GameCommandNesting = 0;
    CurrentRotation = 0;
}

void RidesAndNamesClear() {
    RideStoreReset();
    UserStringsReset();
}

void CashSet(int32_t cash) {
    GameState.parkRecord.cash = cash;
}

// Builds both end tiles and works in either direction: from (5, 9) to (5, 7) places y 9, 8 and 7.
// Equal ends give a single tile. At the first refusal it returns false, and the tiles placed so
// far stay.
bool PathLineBuild(Tile from, Tile to, uint8_t height, uint8_t type, uint16_t flags) {
    const int stepX = Step(from.x, to.x), stepY = Step(from.y, to.y);
    if (stepX != 0 && stepY != 0) {
        ADD_FAILURE() << "a path line runs along a row or a column";
        return false;
    }
    // The end is tested after placing, which is why the last tile is built too. The loop reaches
    // it because at most one of the steps differs from zero.
    for (Tile tile = from;; tile = {tile.x + stepX, tile.y + stepY}) {
        if (Refused(FootpathPlaceSend(tile.x, tile.y, height, type, 0, FootpathAdditionNone, flags), "path",
                    tile.x, tile.y))
            return false;
        if (tile.x == to.x && tile.y == to.y) return true;
    }
}

// The command takes the height in units four times as large as those of the path commands, so land
// at 16 is sent as 4.
bool ParkEntranceBuild(Tile middle, uint8_t height, uint8_t direction, uint16_t flags) {
    const int32_t result = ParkEntrancePlaceSend(World(middle.x), World(middle.y), height / 4, direction,
                                                 TextCannotChangeThis, flags);
    return !Refused(result, "park entrance", middle.x, middle.y);
}

// The new ride's number comes back through ride; use it only when the result is true.
bool RideOfTypeBuild(uint8_t type, uint8_t& ride) {
    if (RideCreateSend(type, ride) != GameCommandFailure) return true;
    ADD_FAILURE() << "new ride of type " << int(type) << " refused: text " << GameCommandErrorText;
    return false;
}

// Picks the type with the highest support height limit among those with neither of the two flags.
// Only a strictly higher limit replaces the choice, so the lowest number wins a tie. At least one
// type has to pass the filter for the result to be a valid type.
uint8_t TrackRideType() {
    int best = -1;
    for (int type = 0; type < RideTypeCount; type++) {
        if (RideTypeInfo[type].flags & (RideTypeFlagOnWater | RideTypeFlagStationPerPiece)) continue;
        if (best < 0 || RideTypeSupportHeightLimit(uint8_t(type)) > RideTypeSupportHeightLimit(uint8_t(best)))
            best = type;
    }
    return uint8_t(best);
}

// The position is the piece's origin, not the block's. The block's offset is stored for direction
// 0, so it is turned to the piece's direction before it is added, and the height goes from world
// units to element units for the search.
MapElement* TrackBlockAt(int32_t x, int32_t y, int32_t z, uint8_t piece, uint8_t direction, uint8_t block,
                         uint8_t ride) {
    const TrackBlockRecord& record = RideTrackBlockTables[piece][block];
    const TrackOffset offset = TrackOffsetRotate(record.x, record.y, direction);
    return TrackBlockFind(x + offset.x, y + offset.y, uint8_t((z + record.z) / HeightUnitWorldZ), piece,
                          direction, block, ride);
}

// Moves `at` from the origin of a placed piece to where the next one begins, by finding the
// piece's last block on the map and walking on from it. If that block is not found, `at` is left
// unchanged.
bool TrackNextPieceStart(TrackPlacement& at, uint8_t piece, uint8_t ride) {
    const uint8_t lastBlock = uint8_t(TrackPieceBlockCount(piece) - 1);
    const MapElement* last = TrackBlockAt(at.x, at.y, at.z, piece, at.direction, lastBlock, ride);
    if (last == nullptr) return false;
    const TrackBlockRecord& block = RideTrackBlockTables[piece][lastBlock];
    const TrackOffset offset = TrackOffsetRotate(block.x, block.y, at.direction);
    const TrackWalkResult next = TrackNextPiece(at.x + offset.x, at.y + offset.y, *last);
    // Only the low two bits are kept, as a direction is one of four quarter turns: 5 becomes 1.
    at = {next.x, next.y, next.z, uint8_t(next.direction & 3)};
    return true;
}

// Lays the pieces end to end and returns the sum of their costs, or GameCommandFailure. It records
// no test failure itself, so the caller must check the result. After a failure the earlier pieces
// still stand, and placed lists those that were accepted.
int32_t TrackRunBuild(uint8_t ride, const std::vector<TrackRunPiece>& pieces, TrackPlacement start,
                      std::vector<PlacedPiece>* placed) {
    int32_t cost = 0;
    TrackPlacement at = start;
    for (const TrackRunPiece& run : pieces) {
        // A piece may begin above or below its own origin. Taking its startZ off makes its
        // beginning meet the end of the piece before: with a startZ of 8, the origin goes 8 lower.
        at.z -= TrackPieceCoordinatesTable[run.piece].startZ;
        const int32_t result =
            TrackPiecePlaceSend(at.x, at.y, at.z, ride, run.piece, at.direction, run.chain, run.speed);
        if (result == GameCommandFailure) return result;
        cost += result;
        if (placed != nullptr) placed->push_back({at.x, at.y, at.z, run.piece, at.direction, result});
        if (!TrackNextPieceStart(at, run.piece, ride)) return GameCommandFailure;
    }
    return cost;
}

int32_t TrackRunBuild(uint8_t ride, const std::vector<uint8_t>& pieces, TrackPlacement start,
                      std::vector<PlacedPiece>* placed) {
    std::vector<TrackRunPiece> run;
    // Only the piece number is given; chain and speed keep the defaults of TrackRunPiece.
    for (const uint8_t piece : pieces)
        run.push_back({piece});
    return TrackRunBuild(ride, run, start, placed);
}

// The kind decides between entrance and exit, both in the command and in the failure message.
bool RideEntranceExitBuild(uint8_t ride, Tile tile, uint8_t kind, uint8_t direction, uint8_t station,
                           uint16_t flags) {
    const int32_t result =
        RideEntranceExitPlaceSend(World(tile.x), World(tile.y), ride, kind, station, direction, flags);
    return !Refused(result, kind == EntranceKindRideExit ? "ride exit" : "ride entrance", tile.x, tile.y);
}

bool RideStatusSet(uint8_t ride, uint8_t status) {
    if (RideSetStatusSend(ride, status) != GameCommandFailure) return true;
    ADD_FAILURE() << "status " << int(status) << " of ride " << int(ride) << " refused: text "
                  << GameCommandErrorText;
    return false;
}

bool ParkOpen() {
    if (ParkOpenSetSend(true, TextCannotChangeThis) != GameCommandFailure) return true;
    ADD_FAILURE() << "opening the park refused: text " << GameCommandErrorText;
    return false;
}

// Piece numbers in the order they are laid, each starting where the one before it ended.
const std::vector<uint8_t> OvalPieces = {1, 1, 1, 0, 16, 0, 0, 16, 0, 0, 0, 0, 16, 0, 0, 16};

// Builds a park whose path runs along pathRowY, with the ride's entrance and exit on the side of
// the station facing it. With stationX 20, stationY 25 and pathRowY 30, the entrance is at (20,
// 26) and the exit at (18, 26). The row must be at least stationY + 3, so that a queue tile fits
// between, and exitX must lie beyond ownedFirst to meet the path.
bool ParkWithRideBuild(RidePark& park, const RideParkLayout& layout) {
    park = {};
    FlatParkLay(layout.land);
    RidesAndNamesClear();
    CashSet(layout.cash);
    const uint8_t height = layout.land.height;
    const int row = layout.pathRowY;
    const int stationX = layout.stationX;
    const int exitX = stationX - 2;

    park.parkEntrance = {layout.land.ownedFirst, row};
    if (!ParkEntranceBuild(park.parkEntrance, height, 0)) return false;
    if (!PathLineBuild({park.parkEntrance.x + 1, row}, {stationX, row}, height, 1)) return false;
    for (int x = park.parkEntrance.x + 1; x <= stationX; x++)
        park.path.push_back({x, row});

    // RideTypeNone leaves the choice of type to TrackRideType.
    const uint8_t rideType = layout.rideType == RideTypeNone ? TrackRideType() : layout.rideType;
    if (!RideOfTypeBuild(rideType, park.ride)) return false;
    const TrackPlacement start = {World(stationX), World(layout.stationY), height * HeightUnitWorldZ, 0};
    if (TrackRunBuild(park.ride, OvalPieces, start, &park.track) == GameCommandFailure) {
        ADD_FAILURE() << "the oval refused: text " << GameCommandErrorText;
        return false;
    }
    park.rideEntrance = {stationX, layout.stationY + 1};
    park.rideExit = {exitX, layout.stationY + 1};
    if (!RideEntranceExitBuild(park.ride, park.rideEntrance, EntranceKindRideEntrance, 3)) return false;
    if (!RideEntranceExitBuild(park.ride, park.rideExit, EntranceKindRideExit, 3)) return false;

    // The queue is built from the path towards the ride, and park.queue lists it in that order:
    // with the row at 30 and the entrance at 26, y runs 29, 28, 27.
    if (!PathLineBuild({stationX, row - 1}, {stationX, park.rideEntrance.y + 1}, height, FootpathTypeQueue))
        return false;
    for (int y = row - 1; y > park.rideEntrance.y; y--)
        park.queue.push_back({stationX, y});
    if (!PathLineBuild({exitX, row - 1}, {exitX, park.rideExit.y + 1}, height, 1)) return false;
    // The exit's tiles are added to park.path after those of the main row, so that list is not one
    // straight line.
    for (int y = row - 1; y > park.rideExit.y; y--)
        park.path.push_back({exitX, y});

    if (!RideStatusSet(park.ride, RideStatusOpen) || !ParkOpen()) return false;
    // The building was paid for: the books start afresh.
    FinanceReset();
    // Building spent some of the cash, so the amount asked for is set again.
    CashSet(layout.cash);
    return true;
}

namespace {

// The tiles the ride's track stands on, within four tiles of (x, y).
bool RideFootprint(FlatRidePark& park, int x, int y) {
    // The bounds start inside out, so the first tile found sets all four. If none is found, right
    // is still -1 and the result is false.
    park.left = park.top = MapSize;
    park.right = park.bottom = -1;
    for (int tileY = y - 4; tileY <= y + 4; tileY++)
        for (int tileX = x - 4; tileX <= x + 4; tileX++) {
            // The ride's number is compared too, so that track of another ride does not widen the
            // bounds.
            const bool ours = TileFind(tileX, tileY, [&](const MapElement& e) {
                                  return e.Type() == MapElementTypeTrack && e.TrackRide() == park.ride;
                              }) != nullptr;
            if (!ours) continue;
            park.left = std::min(park.left, tileX);
            park.right = std::max(park.right, tileX);
            park.top = std::min(park.top, tileY);
            park.bottom = std::max(park.bottom, tileY);
        }
    return park.right >= 0;
}

} // namespace

// Builds a ride from copies of one piece, then puts the entrance below its left column and the
// exit below its right one. A ride covering 20 to 22 both ways gets them at (20, 23) and (22, 23),
// and with rowY 27 the queue covers y 26 to 24. The row must be at least bottom + 3, and both
// columns must lie between 11 and 35, where the main path runs.
bool FlatRideParkBuild(FlatRidePark& park, const FlatRideParkLayout& layout) {
    park = {};
    FlatParkLay({.height = layout.height});
    RidesAndNamesClear();
    CashSet(1000000);
    const int row = layout.rowY;
    if (!ParkEntranceBuild({10, row}, layout.height, 0) ||
        !PathLineBuild({11, row}, {35, row}, layout.height, 1))
        return false;
    // At least one tile is needed, because the first is also the centre of the footprint search;
    // the whole ride must lie within four tiles of it.
    if (!RideOfTypeBuild(layout.type, park.ride) || layout.pieceTiles.empty()) return false;
    for (const Tile& tile : layout.pieceTiles)
        if (TrackPiecePlaceSend(World(tile.x), World(tile.y), layout.height * HeightUnitWorldZ, park.ride,
                                layout.piece, layout.direction, false, 0) == GameCommandFailure) {
            ADD_FAILURE() << "piece " << int(layout.piece) << " refused at " << tile.x << ", " << tile.y;
            return false;
        }
    if (layout.type == RideTypeHedgeMaze) {
        // The maze's construction keeps it one station whatever its pieces; placed one by one as
        // track, each would count as a station of its own.
        RideRecord& ride = GameState.rideArray[park.ride];
        // Station 0 is left as it is; the others are emptied to agree with the count of one set
        // below.
        for (int station = 1; station < RideStationCount; station++)
            ride.stationStart[station] = RideStationNone;
        ride.stationCount = 1;
    }
    // With a single column, the entrance and the exit would fall on the same tile.
    if (!RideFootprint(park, layout.pieceTiles[0].x, layout.pieceTiles[0].y) || park.right == park.left) {
        ADD_FAILURE() << "the ride is not two tiles wide";
        return false;
    }
    park.entrance = {park.left, park.bottom + 1};
    park.exit = {park.right, park.bottom + 1};
    if (!RideEntranceExitBuild(park.ride, park.entrance, EntranceKindRideEntrance, 3) ||
        !RideEntranceExitBuild(park.ride, park.exit, EntranceKindRideExit, 3))
        return false;
    if (!PathLineBuild({park.entrance.x, row - 1}, {park.entrance.x, park.entrance.y + 1}, layout.height,
                       FootpathTypeQueue) ||
        !PathLineBuild({park.exit.x, row - 1}, {park.exit.x, park.exit.y + 1}, layout.height, 1))
        return false;
    // The mode is set before the ride opens; RideModeNone keeps the one the ride already has.
    if (layout.mode != RideModeNone &&
        RideSetOperatingSettingSend(park.ride, RideOperatingMode, layout.mode, TextCannotChangeThis) ==
            GameCommandFailure) {
        ADD_FAILURE() << "mode " << int(layout.mode) << " refused: text " << GameCommandErrorText;
        return false;
    }
    if (!RideStatusSet(park.ride, RideStatusOpen) || !ParkOpen()) return false;
    FinanceReset();
    CashSet(1000000);
    return true;
}

} // namespace park_builder
