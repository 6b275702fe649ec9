#pragma once
// Building one position list from the piece shapes; vehicle_paths.cpp keeps the lists.
#include <cstdint>

#include "rides/vehicle_paths.h"

// Longest list of one piece (a vertical loop runs to about 330 records).
inline constexpr int VehiclePathLongest = 1024;

// Writes the list of a path kind and piece in direction 0 and returns its length (at least 1).
int VehiclePathGenerate(uint8_t pathKind, uint8_t piece, VehiclePositionRecord (&records)[VehiclePathLongest]);

// A list turned from direction 0 to direction 0..3 about the centre of the origin tile.
VehiclePositionRecord VehiclePositionRotate(const VehiclePositionRecord& record, uint8_t direction);
