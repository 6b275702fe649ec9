#pragma once
// Building one position list from the piece shapes; vehicle_paths.cpp keeps the lists.
#include <cstdint>

#include "rides/vehicle_paths.h"

// Longest list of one piece (a vertical loop runs to about 370 records).
inline constexpr int VehiclePathLongest = 1024;

// The lists of a piece in direction 0 by path kind. A count of 0 leaves the kind to the centre
// line's list (kinds that do not change the piece); the centre line always has a record.
struct VehiclePathLists {
    VehiclePositionRecord records[VehiclePathKindCount][VehiclePathLongest];
    int counts[VehiclePathKindCount];
};
void VehiclePathGenerate(uint8_t piece, VehiclePathLists& lists);

// Whether two pieces run the same lines (covered track and the open piece it stands for).
bool VehiclePathsSameLine(uint8_t a, uint8_t b);

// A list turned from direction 0 to direction 0..3 about the centre of the origin tile.
VehiclePositionRecord VehiclePositionRotate(const VehiclePositionRecord& record, uint8_t direction);
