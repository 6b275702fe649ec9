// Cable Creek's coasters, built as a player builds them, as the player sees them
// (showcase_fixture.h): the stand-up, corkscrew, suspended and inverted circuits and the reverse
// whoa belly shuttle.
#include "showcase_fixture.h"

namespace {

using namespace showcase;

constexpr char CableCreekScenario[] = "SC12.SC4";
// On the main walk between the circuits and the shuttle.
constexpr int CentreTileX = 63, CentreTileY = 115;

constexpr uint8_t CoasterTypes[] = {
    RideTypeStandUpRollerCoaster,   RideTypeSteelCorkscrewRollerCoaster,   RideTypeSuspendedRollerCoaster,
    RideTypeInvertedRollerCoaster, RideTypeReverseWhoaBellyRollerCoaster,
};

class CableCreek : public ShowcasePark {
  protected:
    void SetUp() override { Load(CableCreekScenario); }
};

TEST_F(CableCreek, EveryCoasterStandsOpenWithItsDoorsAndTrains) {
    for (uint8_t type : CoasterTypes) {
        SCOPED_TRACE(testing::Message() << "type " << int(type));
        const RideRecord* ride = RideOfType(type);
        ASSERT_NE(ride, nullptr);
        EXPECT_EQ(ride->status, RideStatusOpen);
        EXPECT_NE(ride->stationEntrance[0], TilePositionNone);
        EXPECT_NE(ride->stationExit[0], TilePositionNone);
        EXPECT_GT(ride->trainCount, 0);
    }
}

// Every view shows the coasters' own track, never a stand-in's; a click on the line of any of their
// track tiles on the screen finds that piece.
TEST_F(CableCreek, EachCoasterIsDrawnFromItsOwnImagesAndEveryPieceIsFoundByAClickInEveryRotation) {
    ViewsCheck("cable_creek", CentreTileX, CentreTileY, CoasterTypes, 60);
}

} // namespace
