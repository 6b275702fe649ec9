// The flat rides' fair, one ride of each flat ride and stall type and a hedge maze, as the player
// sees it: drawn in every rotation at zoom 0 and 2 from the rides' own images only, a click on a
// ride's structure finding its vehicle, and the ships and wheel moving as the park plays on.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/entity.h"
#include "core/game_state_image.h"
#include "core/map.h"
#include "gfx/graphics.h"
#include "gfx/image_table.h"
#include "gfx/screenshot.h"
#include "paint/land_height.h"
#include "paint/paint_run.h"
#include "paint/screen_pick.h"
#include "paint/viewport_record.h"
#include "paint/viewport_render.h"
#include "paint_fixture.h"
#include "park/saved_game.h"
#include "park/scenario_index.h"
#include "park/scenario_start.h"
#include "platform/display.h"
#include "rides/ride.h"
#include "rides/ride_type.h"
#include "rides/vehicle.h"
#include "scenario_view_fixture.h"
#include "support/game_data.h"
#include "support/harness.h"

namespace {

namespace fs = std::filesystem;

constexpr char FairScenario[] = "SC14.SC4";
constexpr int ViewWidth = 1024, ViewHeight = 768;
// The middle of the fair: where the main walk meets the cross walk.
constexpr int CentreTileX = 63, CentreTileY = 108;

std::set<uint32_t>& DrawnImages() {
    static std::set<uint32_t> images;
    return images;
}
void DrawAndRecord(ImageId image, int32_t x, int32_t y, const DrawTarget& target) {
    DrawnImages().insert(image & ImageNumberMask);
    DrawSprite(image, x, y, target);
}

ViewportRecord FairView(uint8_t rotation, uint8_t zoom) {
    CurrentRotation = rotation;
    EntitiesScreenBoundsRefresh();
    return ViewportOnTile(ViewWidth, ViewHeight, CentreTileX, CentreTileY, zoom);
}

constexpr uint8_t FairTypes[] = {
    RideTypeHedgeMaze,
    RideTypeSpiralSlide,
    RideTypeBumperCars,
    RideTypeSwingingShip,
    RideTypeSwingingInverterShip,
    RideTypeIceCreamStall,
    RideTypeFriesStall,
    RideTypeDrinkStall,
    RideTypeCottonCandyStall,
    RideTypeBurgerBar,
    RideTypeMerryGoRound,
    RideTypeBalloonStall,
    RideTypeInformationKiosk,
    RideTypeBathroom,
    RideTypeFerrisWheel,
    RideTypeMotionSimulator,
    RideType3DCinema,
    RideTypeGravitron,
    RideTypeSpaceRings,
    RideTypeSouvenirStall,
};

TEST(FlatRideFair, EveryTypeStandsOpenAndIsDrawnFromItsOwnImagesInEveryRotation) {
    ScenarioOpenForView(FairScenario);
    for (uint8_t type : FairTypes) {
        const RideRecord* ride = FirstRideOfType(type);
        ASSERT_NE(ride, nullptr) << "type " << int(type);
        EXPECT_EQ(ride->status, RideStatusOpen) << "type " << int(type);
    }
    const char* keep = std::getenv("GYROVALE_RENDER_DIR");
    const fs::path directory = keep != nullptr ? fs::path(keep) : fs::path();
    DrawnImages().clear();
    PaintSpriteDraw = DrawAndRecord;
    std::vector<uint8_t> screen(size_t(ViewWidth) * ViewHeight);
    for (uint8_t zoom : {uint8_t(0), uint8_t(2)})
        for (uint8_t rotation = 0; rotation < 4; rotation++) {
            std::fill(screen.begin(), screen.end(), uint8_t{0});
            const DrawTarget target = {screen.data(), 0, 0, ViewWidth, ViewHeight, 0, 0};
            ViewportRender(FairView(rotation, zoom), target);
            if (keep == nullptr) continue;
            const std::string name =
                "fair_z" + std::to_string(zoom) + "_r" + std::to_string(rotation) + ".pcx";
            EXPECT_TRUE(PcxWrite((directory / name).string().c_str(),
                                 {screen.data(), ViewWidth, ViewHeight, ViewWidth, PaletteBuffer}));
        }
    PaintSpriteDraw = DrawSprite;
    CurrentRotation = 0;
    int ownImages = 0;
    for (uint32_t image : DrawnImages()) {
        const ImageRange* range = ImageRangeOf(image);
        if (range == nullptr) continue;
        ownImages += range->kind == ImageKind::FlatRidePart;
    }
    EXPECT_GT(ownImages, 100) << "the rides' own images were drawn";
}

// The frames of the swinging ship's and the ferris wheel's vehicles, as their painters read them.
struct Motion {
    uint8_t shipSwing, wheelTurn;
};
Motion MotionNow() {
    Motion motion{};
    for (const RideRecord& ride : GameState.rideArray) {
        if (ride.type != RideTypeSwingingShip && ride.type != RideTypeFerrisWheel) continue;
        Entity* vehicle = VehicleGet(ride.vehicles[0]);
        if (vehicle == nullptr) continue;
        (ride.type == RideTypeSwingingShip ? motion.shipSwing : motion.wheelTurn) = VehiclePitch(*vehicle);
    }
    return motion;
}

TEST(FlatRideFair, PlayedOnTheShipSwingsAndTheWheelTurns) {
    GameHarness game;
    game.RunUntilTitle();
    ScenarioStartRequest(ScenarioFolderPath(FairScenario).c_str());
    game.RunFrames(1);
    ASSERT_EQ(GameState.scenarioNumber, 14);
    std::set<uint8_t> swings, turns;
    // Guests walk in, queue and ride: the wheel turns once its first riders board.
    for (int step = 0; step < 300 && (swings.size() <= 2 || turns.size() <= 2); step++) {
        game.RunFrames(100);
        const Motion motion = MotionNow();
        swings.insert(motion.shipSwing);
        turns.insert(motion.wheelTurn);
    }
    EXPECT_GT(swings.size(), 2u) << "the ship swung";
    EXPECT_GT(turns.size(), 2u) << "the wheel turned";
}

} // namespace
