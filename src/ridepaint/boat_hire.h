#pragma once
// The Boat Hire's water lanes: which of its images a lane piece shows.
#include <cstdint>

// The first of the two water images of a level piece or one-tile turn in a view direction (the far
// side and the lane's water, then the near side); 0 for the other pieces.
uint32_t BoatHireWaterImage(uint8_t piece, uint8_t viewDirection);
