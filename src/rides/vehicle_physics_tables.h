#pragma once
// The constant tables of train motion: what a step from one position record to the next costs,
// what gravity does on each pitch image, the cosines the forces are built from, the steps of cars
// that move freely, and the radii of the track pieces.
#include <cstdint>

inline constexpr int VehiclePitchImageCount = 112;
inline constexpr int VehicleBankImageCount = 15;

// Distance cost of one record step by the axes that change (x = 1, y = 2, z = 4). A z unit is
// three quarters of an x or y unit long.
inline constexpr int32_t VehicleStepCostTable[8] = {0,      0x220c, 0x220c, 0x3027,
                                                    0x199a, 0x2a99, 0x2a99, 0x3689};
inline constexpr int32_t VehicleStepCostLargest = 0x368a; // a remainder below it walks no record
inline constexpr double VehicleZUnitLength = 0.75;

// Pitch images by angle, in tenths of a degree (positive climbing, past 90 over the top of a
// loop). 1-8 are the slopes, 9-23 the loop and vertical images, 24-43 the corkscrew images (five
// steps of 30 degrees each for left up, right up, left down, right down), 44-49 level, 50-55 the
// slopes of diagonal track (transition, gentle, steep; up then down). Images 56 and up carry no
// pitch of their own and count as level.
extern const int16_t (&VehiclePitchAngleTable)[VehiclePitchImageCount];

// Acceleration gravity gives on each pitch image (about -642,000 x sin(angle)).
extern const int32_t (&VehiclePitchGravityTable)[VehiclePitchImageCount];
// Cosines scaled by 2^31 (0x7fffffff = 1.0).
extern const int32_t (&VehiclePitchCosineTable)[VehiclePitchImageCount];
extern const int32_t (&VehicleBankCosineTable)[VehicleBankImageCount];

// Bank images by roll angle, in tenths of a degree (positive to the left). 0 level, 1-2 left,
// 3-4 right, 5-9 rolled further left, 10-14 further right.
extern const int16_t (&VehicleBankAngleTable)[VehicleBankImageCount];

// Steps of bumper cars and hired boats, by image direction | sub-step counter bit 0.
struct VehicleFreeMoveStep {
    int8_t x;
    int8_t y;
    int32_t cost;
};
extern const VehicleFreeMoveStep (&VehicleFreeMoveSteps)[32];

// The vertical and lateral radius of a piece where a car stands at `progress`; 0 is no force term.
struct VehicleTrackRadii {
    int32_t vertical;
    int32_t lateral;
};
VehicleTrackRadii VehicleTrackRadiiGet(uint8_t piece, uint16_t progress);
