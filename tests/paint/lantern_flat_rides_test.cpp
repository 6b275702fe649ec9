// Lantern Junction's rides by the entrance, the Scrambled Eggs, the Haunted House and the pizza and
// popcorn stalls, as the player finds them: open with their doors and vehicles, and a click on each
// ride finding its vehicle or its stall. The pictures of the four rotations are kept for a look when
// GYROVALE_RENDER_DIR names a folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "gfx/screenshot.h"
#include "paint/screen_pick.h"
#include "paint/viewport_record.h"
#include "paint/viewport_render.h"
#include "paint_fixture.h"
#include "rides/ride_type.h"
#include "rides/vehicle.h"
#include "scenario_view_fixture.h"

namespace {

namespace fs = std::filesystem;

constexpr char JunctionScenario[] = "SC19.SC4";
constexpr int ViewWidth = 1024, ViewHeight = 768;
// The main walk just inside the park entrance, between the two rides.
constexpr int CentreTileX = 63, CentreTileY = 119;

class LanternFlatRides : public ::testing::Test {
  protected:
    void SetUp() override { ScenarioOpenForView(JunctionScenario); }
    void TearDown() override {
        ViewportArray[0] = {};
        CurrentRotation = 0;
    }

    static ViewportRecord& View(uint8_t rotation) {
        CurrentRotation = rotation;
        EntitiesScreenBoundsRefresh();
        ViewportRecord& viewport = ViewportArray[0];
        viewport = ViewportOnTile(ViewWidth, ViewHeight, CentreTileX, CentreTileY, 0);
        return viewport;
    }
};

// A point from the middle of the tile a ride's station starts on, in world units.
struct WorldPoint {
    int32_t x, y, z;
};
WorldPoint FromStation(const RideRecord& ride, int32_t along, int32_t rise) {
    const int32_t x = (ride.stationStart[0] & 0xff) * TileSize + TileSize / 2 + along;
    const int32_t y = (ride.stationStart[0] >> 8) * TileSize + TileSize / 2 + along;
    return {x, y, ride.stationHeight[0] * HeightUnitWorldZ + rise};
}

TEST_F(LanternFlatRides, EachStandsOpenAndAClickFindsItsVehicleOrItsStall) {
    struct Case {
        uint8_t type;
        int32_t along, rise; // towards the viewer and above the base: inside the structure or booth
        bool vehicle;
    };
    const Case cases[] = {
        {RideTypeScrambledEggs, 0, 16, true},
        {RideTypeHauntedHouse, 24, 20, true},
        {RideTypePizzaStall, 0, 30, false},
        {RideTypePopcornStall, 0, 30, false},
    };
    const char* keep = std::getenv("GYROVALE_RENDER_DIR");
    std::vector<uint8_t> screen(size_t(ViewWidth) * ViewHeight);
    for (uint8_t rotation = 0; rotation < 4; rotation++) {
        ViewportRecord& viewport = View(rotation);
        std::fill(screen.begin(), screen.end(), uint8_t{0});
        ViewportRender(viewport, {screen.data(), 0, 0, ViewWidth, ViewHeight, 0, 0});
        if (keep == nullptr) continue;
        const std::string name = "lantern_flat_r" + std::to_string(rotation) + ".pcx";
        EXPECT_TRUE(PcxWrite((fs::path(keep) / name).string().c_str(),
                             {screen.data(), ViewWidth, ViewHeight, ViewWidth, PaletteBuffer}));
    }
    // Seen from the entrance's side nothing of the park stands in front of them.
    ViewportRecord& viewport = View(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << int(c.type));
        const RideRecord* ride = FirstRideOfType(c.type);
        ASSERT_NE(ride, nullptr);
        EXPECT_EQ(ride->status, RideStatusOpen);
        if (c.vehicle) {
            EXPECT_NE(ride->stationEntrance[0], TilePositionNone);
            EXPECT_NE(ride->stationExit[0], TilePositionNone);
            ASSERT_NE(VehicleGet(ride->vehicles[0]), nullptr);
        }
        const WorldPoint at = FromStation(*ride, c.along, c.rise);
        const ViewPoint point = MapPointToView(at.x, at.y, at.z, 0);
        const PickResult pick = ScreenPick(point.x - viewport.viewX, point.y - viewport.viewY, 0);
        if (c.vehicle) {
            EXPECT_EQ(pick.kind, PaintKindEntity);
            EXPECT_EQ(pick.object.entity, VehicleGet(ride->vehicles[0]));
        } else {
            EXPECT_EQ(pick.kind, PaintKindRide);
            ASSERT_NE(pick.object.element, nullptr);
            EXPECT_EQ(pick.object.element->TrackRide(), ride - GameState.rideArray);
        }
    }
}

} // namespace
