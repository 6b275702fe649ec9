#pragma once
// Parks for the tests, built as a player builds them: flat land laid directly, then paths, the park
// entrance, rides, their track, entrances and exits through the game's typed command senders.
// The builders that return bool report the step that failed as a test failure (with the command's
// error text) and return false, so a caller writes ASSERT_TRUE(...) and reads why.
#include <cstdint>
#include <vector>

#include "core/game_command.h"
#include "core/map.h"
#include "rides/ride.h"

namespace park_builder {

struct Tile {
    int x;
    int y;
};

inline int32_t World(int tile) {
    return tile * TileSize;
}

// A new park on flat grass: the tiles from ownedFirst to ownedLast on both axes owned, the others
// neither owned nor for sale.
struct ParkLand {
    uint8_t height = 16; // height units
    int ownedFirst = 10;
    int ownedLast = 40;
    uint8_t grassLength = 1;
};

// A new map of the land for the park: no people, litter, animations or entrance on it, the books
// afresh (land and rights at their fixture prices), closed, not paused, seen unrotated. Rides stay
// as they were, for the fixtures that set up rides by hand.
void FlatParkLay(const ParkLand& land = {});
// No rides and no names the player gave.
void RidesAndNamesClear();
void CashSet(int32_t cash);

// Paths of a type along a straight row or column of tiles, both ends included, on flat land at
// the height. Queues are FootpathTypeQueue.
bool PathLineBuild(Tile from, Tile to, uint8_t height, uint8_t type, uint16_t flags = GameCommandFlagApply);
// The park entrance's middle part on the tile, its three parts across the direction it faces;
// height in height units, a multiple of 4.
bool ParkEntranceBuild(Tile middle, uint8_t height, uint8_t direction, uint16_t flags = GameCommandFlagApply);

// A new ride of the type; false when the game refuses it.
bool RideOfTypeBuild(uint8_t type, uint8_t& ride);
// A type that builds ordinary track: not on water, stations as platforms, the tallest supports.
uint8_t TrackRideType();

struct TrackPlacement {
    int32_t x, y, z;
    uint8_t direction;
};
struct PlacedPiece {
    int32_t x, y, z;
    uint8_t piece, direction;
    int32_t cost;
};

// The record of block `block` of a piece placed with its origin at world x, y, z.
MapElement* TrackBlockAt(int32_t x, int32_t y, int32_t z, uint8_t piece, uint8_t direction, uint8_t block,
                         uint8_t ride);
// Where the piece after a placed one starts, as the track walk finds it from the placed piece's
// last block; false when that block is not on the map.
bool TrackNextPieceStart(TrackPlacement& at, uint8_t piece, uint8_t ride);
// A piece of a run: with the chain lift or not, and the speed of brakes and boosters.
struct TrackRunPiece {
    uint8_t piece;
    bool chain = false;
    uint8_t speed = 0;
};
// Places the pieces one after another, each where the walk from the one before says the next
// starts (the start is the joint's height: a piece whose origin lies below its start goes lower).
// Returns the total cost, or GameCommandFailure at the first refusal (not reported: track tests
// expect refusals).
int32_t TrackRunBuild(uint8_t ride, const std::vector<TrackRunPiece>& pieces, TrackPlacement start,
                      std::vector<PlacedPiece>* placed = nullptr);
int32_t TrackRunBuild(uint8_t ride, const std::vector<uint8_t>& pieces, TrackPlacement start,
                      std::vector<PlacedPiece>* placed = nullptr);

// A ride's entrance or exit (EntranceKindRideEntrance or EntranceKindRideExit) of a station.
bool RideEntranceExitBuild(uint8_t ride, Tile tile, uint8_t kind, uint8_t direction, uint8_t station = 0,
                           uint16_t flags = GameCommandFlagApply);
bool RideStatusSet(uint8_t ride, uint8_t status);
bool ParkOpen();

// A three-tile station, straights and four quarter turns, closed into a circuit; built from its
// start heading -x it turns towards -y.
extern const std::vector<uint8_t> OvalPieces;

// A park a guest can visit, everything at the land's height: the park entrance on the edge of the
// owned land facing out (-x), a tarmac path from it along one row; an oval of the track ride type
// whose three-tile station runs from (stationX, stationY) towards -x with the circuit at smaller y;
// the ride's entrance below the station's first tile, reached by a queue from the row, its exit
// below the third tile with a path back to the row; the ride and the park open, and the books
// started afresh with the layout's cash once all is built.
//
//   y = stationY        station  stationX-2 .. stationX
//   y = stationY+1      exit (stationX-2)            entrance (stationX)
//   y = stationY+2 ..   path (stationX-2)            queue (stationX)
//   y = pathRowY        the row, from the park entrance to stationX
struct RideParkLayout {
    ParkLand land = {.height = 4};
    int stationX = 30;
    int stationY = 20;
    int pathRowY = 24;
    int32_t cash = 1000000;
    uint8_t rideType = RideTypeNone; // none: TrackRideType()
};
struct RidePark {
    uint8_t ride = 0;
    Tile parkEntrance{}; // its middle part
    Tile rideEntrance{};
    Tile rideExit{};
    std::vector<Tile> path;  // the row from the park entrance, then the exit path from the row up
    std::vector<Tile> queue; // from the row to the ride's entrance
    std::vector<PlacedPiece> track;
};
bool ParkWithRideBuild(RidePark& park, const RideParkLayout& layout = {});

// A park with one ride built from pieces placed at the tiles given (a flat ride, the spiral slide,
// the maze's pieces) at least two tiles wide along its bottom row (the largest y): its entrance
// under the row's first tile and its exit under the last, both facing up into the ride, a queue and
// a walk from them down to a path row from the park entrance at (10, rowY). The mode (unless
// RideModeNone) is chosen before the ride and the park open; the books start afresh.
inline constexpr uint8_t RideModeNone = 0xff;
struct FlatRideParkLayout {
    uint8_t type = 0;
    uint8_t piece = 0;
    std::vector<Tile> pieceTiles;
    uint8_t direction = 0;
    uint8_t mode = RideModeNone;
    uint8_t height = 4;
    int rowY = 24;
};
struct FlatRidePark {
    uint8_t ride = 0;
    int left = 0, right = 0, top = 0, bottom = 0; // the tiles the ride stands on
    Tile entrance{}, exit{};
};
bool FlatRideParkBuild(FlatRidePark& park, const FlatRideParkLayout& layout);

} // namespace park_builder
