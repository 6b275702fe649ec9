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
    OpenWithDoorsAndTrainsCheck(CoasterTypes);
}

// Every view shows the coasters' own track, never a stand-in's; a click on the line of any of their
// track tiles on the screen finds that piece.
TEST_F(CableCreek, EachCoasterIsDrawnFromItsOwnImagesAndEveryPieceIsFoundByAClickInEveryRotation) {
    ViewsCheck("cable_creek", CentreTileX, CentreTileY, CoasterTypes, 60);
}

} // namespace
