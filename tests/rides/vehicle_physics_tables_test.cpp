#include <gtest/gtest.h>

#include <cmath>

#include "rides/vehicle_physics_tables.h"

namespace {

double Degrees(int16_t tenths) {
    return tenths / 10.0 * 3.14159265358979323846 / 180.0;
}

} // namespace

// The given slope and loop entries stand as given; every other pitch image is derived from its
// angle, so gravity is -642,000 x sin and the cosine the cosine of that same angle.
TEST(VehiclePhysicsTables, GravityAndCosinesFollowEachPitchAngle) {
    const int32_t given[] = {0,      -124548, -243318, -416016, -546342, 124548,  243318,  416016,
                             546342, -617604, -642000, -620172, -555972, -453894, -321000, -166278,
                             0,      617604,  642000,  620172,  555972,  453894,  321000,  166278};
    for (int pitch = 0; pitch < 24; pitch++)
        EXPECT_EQ(VehiclePitchGravityTable[pitch], given[pitch]) << "pitch " << pitch;
    for (int pitch = 0; pitch < VehiclePitchImageCount; pitch++) {
        const double angle = Degrees(VehiclePitchAngleTable[pitch]);
        EXPECT_NEAR(VehiclePitchGravityTable[pitch], -642000.0 * std::sin(angle), 642000 * 0.01)
            << "pitch " << pitch;
        if (pitch >= 44) {
            EXPECT_NEAR(VehiclePitchCosineTable[pitch] / 2147483648.0, std::cos(angle), 1e-6) << pitch;
        }
    }
    // Level images, and the loop's top, give no pull; climbing pulls back, falling forward.
    for (int pitch : {0, 16, 44, 49, 60, 111})
        EXPECT_EQ(VehiclePitchGravityTable[pitch], 0) << pitch;
    for (int pitch : {24, 28, 29, 33, 50, 51, 52})
        EXPECT_LT(VehiclePitchGravityTable[pitch], 0) << pitch;
    for (int pitch : {34, 38, 39, 43, 53, 54, 55})
        EXPECT_GT(VehiclePitchGravityTable[pitch], 0) << pitch;
    EXPECT_EQ(VehiclePitchCosineTable[0], 0x7fffffff);
    EXPECT_EQ(VehiclePitchCosineTable[16], int32_t(-2147483647 - 1));
    EXPECT_NEAR(VehiclePitchCosineTable[27] / 2147483648.0, -0.5, 1e-9);
    EXPECT_NEAR(VehicleBankCosineTable[14] / 2147483648.0, -0.866, 1e-9);
}

// A car whose remainder is below the largest cost may skip the record walk: no step costs more.
TEST(VehiclePhysicsTables, NoStepCostsMoreThanTheLargest) {
    for (int axes = 1; axes < 8; axes++)
        EXPECT_LT(VehicleStepCostTable[axes], VehicleStepCostLargest) << axes;
}

// Free moves: along the axes and the diagonals as they point, the headings between alternating
// the nearer axis step with the diagonal one.
TEST(VehiclePhysicsTables, FreeMovesStepTowardsTheirHeading) {
    struct Case {
        int index;
        int x;
        int y;
        int32_t cost;
    };
    const Case cases[] = {
        {0, -1, 0, 0x220c},  {1, -1, 0, 0x220c},   {8, 0, 1, 0x220c},   {16, 1, 0, 0x220c},
        {24, 0, -1, 0x220c}, {4, -1, 1, 0x3027},   {5, -1, 1, 0x3027},  {12, 1, 1, 0x3027},
        {20, 1, -1, 0x3027}, {28, -1, -1, 0x3027}, {2, -1, 0, 0x220c},  {3, -1, 1, 0x3027},
        {6, 0, 1, 0x220c},   {7, -1, 1, 0x3027},   {30, -1, 0, 0x220c}, {31, -1, -1, 0x3027},
    };
    for (const Case& c : cases) {
        const VehicleFreeMoveStep step = VehicleFreeMoveSteps[c.index];
        EXPECT_EQ(step.x, c.x) << c.index;
        EXPECT_EQ(step.y, c.y) << c.index;
        EXPECT_EQ(step.cost, c.cost) << c.index;
    }
}

TEST(VehiclePhysicsTables, RadiiByPieceAndProgress) {
    struct Case {
        uint8_t piece;
        uint16_t progress;
        int32_t vertical;
        int32_t lateral;
    };
    const Case cases[] = {
        {0, 0, 0, 0},        {6, 10, 103, 0},     {132, 3, -56, 0}, {16, 0, 0, 98},     {22, 0, 200, 160},
        {140, 0, 270, -200}, {40, 155, 28, 0},    {41, 0, 105, 0},  {40, 310, 105, 0},  {56, 0, 105, 0},
        {56, 155, 28, 0},    {56, 211, 0, 0},     {57, 0, 28, 0},   {117, 31, -150, 0}, {117, 32, 150, 0},
        {117, 100, 150, 0},  {117, 130, -150, 0}, {117, 64, 0, 0},  {38, 47, 0, 98},    {38, 48, 0, -98},
        {84, 47, 0, -98},    {171, 0, 0, 0},      {200, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const VehicleTrackRadii radii = VehicleTrackRadiiGet(c.piece, c.progress);
        EXPECT_EQ(radii.vertical, c.vertical) << int(c.piece) << " at " << c.progress;
        EXPECT_EQ(radii.lateral, c.lateral) << int(c.piece) << " at " << c.progress;
    }
}
