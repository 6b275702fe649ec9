#pragma once
// Track designs: a ride's layout and settings kept in a file, to be built again in any park.
#include <cstdint>

#include "park/saved_game.h"

// Fills the design buffer from a built, rated ride; true when the ride cannot be saved as a design.
bool TrackDesignBuildFromRide(uint8_t ride);
// Write or read the design buffer as the file named in FileNameBuffer.
FileResult TrackDesignFileWrite();
FileResult TrackDesignFileRead();
