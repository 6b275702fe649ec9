#pragma once
// Hedge maze construction: a maze tile is one track element of the maze piece whose bytes 5-6 hold
// its sixteen hedge bits, four for each quarter of the tile.
#include <cstdint>

#include "core/game_command.h"

// What command 37 does at its quarter.
enum MazeOperation : uint8_t {
    MazeOperationBuild = 0, // carve the quarter and the hedge towards the direction's side
    MazeOperationMove = 1,  // changes nothing
    MazeOperationFill = 2,  // fill the quarter on the direction's side in again
};
// The direction argument of command 37 when there is none (the first tile).
inline constexpr uint8_t MazeDirectionNone = 4;
// A new tile is all hedge.
inline constexpr uint16_t MazeAllHedges = 0xffff;

// Carves, moves over or fills in one quarter of a maze, quarter-tile by quarter-tile.
int32_t MazeTrackSet(uint16_t flags, GameCommandArgs& args);
GameCommandArgs MazeTrackSetArgs(int32_t x, int32_t y, int32_t z, uint8_t ride, uint8_t operation,
                                 uint8_t direction);
int32_t MazeTrackSetSend(int32_t x, int32_t y, int32_t z, uint8_t ride, uint8_t operation, uint8_t direction,
                         uint16_t flags);

// Writes a whole maze tile with the given hedges (track designs build mazes this way).
int32_t MazeTrackFill(uint16_t flags, GameCommandArgs& args);
GameCommandArgs MazeTrackFillArgs(int32_t x, int32_t y, int32_t z, uint8_t ride, uint16_t hedges);
int32_t MazeTrackFillSend(int32_t x, int32_t y, int32_t z, uint8_t ride, uint16_t hedges, uint16_t flags);
