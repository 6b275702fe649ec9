#pragma once
// Hedge maze construction: a maze tile is one track element of the maze piece whose bytes 5-6 hold
// its sixteen hedge bits.
#include <cstdint>

#include "core/game_command.h"

// Writes a whole maze tile with the given hedges (track designs build mazes this way).
int32_t MazeTrackFill(uint16_t flags, GameCommandArgs& args);
GameCommandArgs MazeTrackFillArgs(int32_t x, int32_t y, int32_t z, uint8_t ride, uint16_t hedges);
int32_t MazeTrackFillSend(int32_t x, int32_t y, int32_t z, uint8_t ride, uint16_t hedges, uint16_t flags);
