#include <gtest/gtest.h>

#include "core/scenery_fixture.h"
#include "paint/land_height.h"

using namespace scenery_fixture;

TEST(LandHeight, FollowsTheSlopeInsideTheTile) {
    struct Case {
        uint8_t slope;
        int fx;
        int fy;
        int32_t added;
    };
    const Case cases[] = {
        {0x00, 31, 31, 0},  {0x0f, 0, 0, 0},    // level, and all four corners raised
        {0x01, 31, 31, 15}, {0x01, 0, 0, 0},    // corner 0 raised: only near (31, 31)
        {0x03, 31, 0, 16},  {0x03, 0, 31, 1},   // +x side raised
        {0x05, 0, 0, 15},   {0x05, 31, 31, 15}, // two opposite corners
        {0x06, 0, 0, 15},   {0x0c, 0, 31, 15},  //
        {0x07, 0, 31, 0},   {0x07, 31, 0, 16},  // three corners, the low one at (0, 31)
        {0x17, 31, 0, 32},  {0x17, 0, 31, 1},   // steep: doubly raised opposite the low corner
        {0x1e, 0, 0, 32},   {0x1e, 31, 31, 1},
    };
    for (const Case& c : cases) {
        FlatOwnedPark();
        Surface(7, 7).SetSurfaceSlope(c.slope);
        Surface(7, 7).SetSurfaceWaterLevel(3);
        const LandHeight height = LandHeightAt(7 * 32 + c.fx, 7 * 32 + c.fy);
        EXPECT_EQ(height.z, LandBase * 4 + c.added)
            << std::hex << int(c.slope) << std::dec << " " << c.fx << "," << c.fy;
        EXPECT_EQ(height.water, 48);
    }
    for (int32_t x : {-1, 4096}) {
        const LandHeight off = LandHeightAt(x, 100);
        EXPECT_EQ(off.z, 16);
        EXPECT_EQ(off.water, 0);
    }
}

TEST(LandHeight, LooksNoFurtherThanTheTilesOwnRecords) {
    FlatOwnedPark();
    // A tile whose only record is not land must not borrow the next tile's surface.
    Surface(7, 7).SetType(MapElementTypePath);
    const LandHeight height = LandHeightAt(7 * 32 + 5, 7 * 32 + 5);
    EXPECT_EQ(height.z, 16);
    EXPECT_EQ(height.water, 0);
    EXPECT_EQ(LandHeightAt(8 * 32 + 5, 7 * 32 + 5).z, LandBase * 4);
}
