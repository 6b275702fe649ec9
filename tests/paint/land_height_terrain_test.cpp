// The height of land shaped by the player's land tool: smooth across every tile border where the
// land itself is joined.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/land_fixture.h"
#include "core/random.h"
#include "paint/land_height.h"

namespace {

// World z of a surface's corner 0 (31, 31), 1 (31, 0), 2 (0, 0) or 3 (0, 31).
int32_t CornerZ(int tileX, int tileY, int corner) {
    const MapElement& surface = Surface(tileX, tileY);
    const uint8_t slope = surface.SurfaceSlope();
    int32_t z = surface.baseHeight * 4 + ((slope >> corner) & 1) * 16;
    if ((slope & 0x10) && !((slope >> ((corner + 2) & 3)) & 1)) z += 16;
    return z;
}

TEST(LandHeightTerrain, IsContinuousAcrossTilesOfRandomLandToolTerrain) {
    FlatPark();
    // Random hills and hollows, each raised or lowered smoothly over a small area.
    for (int i = 0; i < 120; i++) {
        const int x = OwnedFirst + 4 + int(RandomNext() % 20), y = OwnedFirst + 4 + int(RandomNext() % 20);
        const int size = int(RandomNext() % 3);
        const uint32_t direction = (RandomNext() & 1) ? 1 : uint32_t(-1);
        Command(GameCommand::LandSmoothRaiseLower, AreaArgs(x, y, x + size, y + size, direction),
                GameCommandFlagApply | GameCommandFlagFree);
    }
    int joined = 0, sloped = 0;
    for (int a = OwnedFirst; a < OwnedLast; a++)
        for (int b = OwnedFirst; b <= OwnedLast; b++) {
            // Tile (a, b) and the next along x meet on a's corners 1, 0 and the next's 2, 3; the last
            // point of one tile and the first of the next lie one unit apart, so the land may differ
            // there by one step of the slope.
            if (CornerZ(a, b, 1) == CornerZ(a + 1, b, 2) && CornerZ(a, b, 0) == CornerZ(a + 1, b, 3)) {
                joined++;
                for (int along = 0; along < 32; along++) {
                    const int32_t dz = LandHeightAt((a + 1) * 32, b * 32 + along).z -
                                       LandHeightAt((a + 1) * 32 - 1, b * 32 + along).z;
                    EXPECT_LE(std::abs(dz), 2) << "x border of " << a << "," << b << " at " << along;
                    sloped += dz != 0;
                }
            }
            // Tile (b, a) and the next along y meet on corners 3, 0 and 2, 1.
            if (CornerZ(b, a, 3) == CornerZ(b, a + 1, 2) && CornerZ(b, a, 0) == CornerZ(b, a + 1, 1)) {
                joined++;
                for (int along = 0; along < 32; along++) {
                    const int32_t dz = LandHeightAt(b * 32 + along, (a + 1) * 32).z -
                                       LandHeightAt(b * 32 + along, (a + 1) * 32 - 1).z;
                    EXPECT_LE(std::abs(dz), 2) << "y border of " << b << "," << a << " at " << along;
                }
            }
        }
    EXPECT_GT(joined, 1000);
    EXPECT_GT(sloped, 100); // the terrain is not flat
}

} // namespace
