// The coaster showcase, one ride of each coaster and tower type built as a player builds them, as
// the player sees it (showcase_fixture.h).
#include "showcase_fixture.h"

namespace {

using namespace showcase;

constexpr char ShowcaseScenario[] = "SC10.SC4";
// Where the main walk meets the cross walk, between the two rows of coasters.
constexpr int CentreTileX = 63, CentreTileY = 105;

constexpr uint8_t ShowcaseTypes[] = {
    RideTypeWoodenRollerCoaster,
    RideTypeWoodenCrazyRodentRollerCoaster,
    RideTypeSingleRailRollerCoaster,
    RideTypeCarRide,
    RideTypeWhoaBelly,
    RideTypeBobsledRollerCoaster,
    RideTypeObservationTower,
    RideTypeSteelRollerCoaster,
    RideTypeWaterSlide,
    RideTypeMineTrainRollerCoaster,
};

class CoasterShowcase : public ShowcasePark {
  protected:
    void SetUp() override { Load(ShowcaseScenario); }
};

TEST_F(CoasterShowcase, EveryTypeStandsOpenWithItsDoorsAndTrains) {
    OpenWithDoorsAndTrainsCheck(ShowcaseTypes);
}

// Every view shows the rides' own track, never a stand-in's; a click on the line of any track tile on
// the screen finds that piece.
TEST_F(CoasterShowcase, EachRideIsDrawnFromItsOwnImagesAndEveryPieceIsFoundByAClickInEveryRotation) {
    ViewsCheck("showcase", CentreTileX, CentreTileY, ShowcaseTypes, 150);
}

} // namespace
