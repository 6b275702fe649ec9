#pragma once
// The footpath window: building paths and queues piece by piece, or by dragging on the map.
#include <cstdint>

// The path type the window builds (0: queue line); the player's choice, kept while it is closed.
extern uint8_t FootpathSelectedType;

// Opens the footpath window, or brings the open one to the front; either way its land tool starts.
void FootpathWindowOpen();
