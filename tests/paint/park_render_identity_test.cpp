// Every stand-in park as the player sees it, in every rotation and zoom, pinned to the pixels the
// game drew before its drawing was made fast. A change meant to change how the parks look updates
// these hashes and says so; a change of speed must leave them as they are.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/entity.h"
#include "core/map.h"
#include "paint/land_height.h"
#include "paint/paint_run.h"
#include "paint/viewport_record.h"
#include "paint/viewport_render.h"
#include "park/saved_game.h"
#include "park/scenario_index.h"
#include "support/game_data.h"

namespace {

constexpr int ViewWidth = 640;
constexpr int ViewHeight = 480;

struct ParkRenders {
    const char* fileName;
    uint64_t hashes[4][3]; // by rotation, then zoom
};

const ParkRenders StandInParkRenders[] = {
    {"SC0.SC4",
     {{0x6368239925da8200ull, 0x494f5349aeea2ef4ull, 0x13ce16a6f0669f76ull},
      {0xcd173d7b71b41599ull, 0xc3b5c1aae1ee9800ull, 0x8b65ab2305123032ull},
      {0x967ca77bf19598aaull, 0xbc799f16385190f9ull, 0x1f8f4a84004c0b1full},
      {0xa4dcc1ed23c324d5ull, 0x8d2c66d3e819568full, 0xf01d758fc4a86cbbull}}},
    {"SC1.SC4",
     {{0xe2218412f3bf1d57ull, 0xb30da0365abe77caull, 0x624ddb533091ead5ull},
      {0x139428ceb08fc8acull, 0xbe244aea32b236beull, 0x34cd235d3863fba0ull},
      {0x6ede9ac6ccae56e0ull, 0x2181051b69d5eefcull, 0xea4df38d1ae4caf6ull},
      {0x77980822c2e0803aull, 0x9db6eaa58288a1a1ull, 0x7647e5e5b21d72f7ull}}},
    {"SC2.SC4",
     {{0xb6c222dadb026699ull, 0x9cfde5a387e34673ull, 0xd7f968c613ba9906ull},
      {0x627d3e7037db91ffull, 0xabad782866bf8270ull, 0x1ef14ae7941614daull},
      {0xe78366fb43c842efull, 0x4a502104926dba1aull, 0x224c4aaca0f56b96ull},
      {0x79dbf01b4d94ff0eull, 0x094ef9223d2fdba6ull, 0x4799747f7ab002beull}}},
};

uint64_t Fnv1a(const std::vector<uint8_t>& bytes) {
    uint64_t hash = 0xcbf29ce484222325ull;
    for (uint8_t byte : bytes)
        hash = (hash ^ byte) * 0x100000001b3ull;
    return hash;
}

// The park's entrance in the middle of the view, as a loaded park first shows itself.
std::vector<uint8_t> RenderPark(uint8_t rotation, uint8_t zoom) {
    std::vector<uint8_t> pixels(size_t(ViewWidth) * ViewHeight, 0);
    const DrawTarget screen = {pixels.data(), 0, 0, ViewWidth, ViewHeight, 0, 0};
    CurrentRotation = rotation;
    EntitiesScreenBoundsRefresh();
    ViewportRecord viewport = ViewportMake(0, 0, ViewWidth, ViewHeight, 0, 0, zoom);
    const ParkRecord& park = GameState.parkRecord;
    const ViewPoint origin = ViewportCentreOnMap(viewport, park.entranceX, park.entranceY,
                                                 LandHeightAt(park.entranceX, park.entranceY).z);
    viewport.viewX = int16_t(origin.x);
    viewport.viewY = int16_t(origin.y);
    ViewportRender(viewport, screen);
    return pixels;
}

TEST(ParkRenderIdentity, EveryStandInParkDrawsTheSamePixelsInEveryRotationAndZoom) {
    LoadGameDataForTest();
    for (const ParkRenders& expected : StandInParkRenders) {
        ASSERT_TRUE(FileNameBufferSet(ScenarioFolderPath(expected.fileName).c_str()));
        ASSERT_EQ(ScenarioLoad(), FileResult::Done) << expected.fileName;
        TilePointersRebuild();
        EntitySpatialRebuild();
        for (uint8_t rotation = 0; rotation < 4; rotation++)
            for (uint8_t zoom = 0; zoom < 3; zoom++) {
                const uint64_t hash = Fnv1a(RenderPark(rotation, zoom));
                EXPECT_EQ(hash, expected.hashes[rotation][zoom])
                    << expected.fileName << " rotation " << int(rotation) << " zoom " << int(zoom);
            }
    }
    CurrentRotation = 0;
}

} // namespace
