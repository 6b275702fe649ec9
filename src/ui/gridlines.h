#pragma once
// The users of the main view's gridlines: the land, scenery, footpath and construction tools show
// the tile grid while they are open, whatever the player's own gridlines setting says.
#include <cstdint>

extern uint8_t GridlinesShowCount;
// The first user turns the gridlines on and redraws the main view.
void GridlinesShowAcquire();
// The last user turns them off again, unless the player keeps them on.
void GridlinesShowRelease();
