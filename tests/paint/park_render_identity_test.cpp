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
     {{0xac390adc10de1c53ull, 0x661a988e22fa1051ull, 0xc8962a8c67d97206ull},
      {0x83a9a2d7cf9928edull, 0x622b3c69ed390ebcull, 0x7d2e804e2d59f1bcull},
      {0x6df2195e28298ac1ull, 0xab7ef169ff75cbf1ull, 0xdd4f6b11beb5f059ull},
      {0x5cce4fe5659600d0ull, 0x56e0c879bc5514eeull, 0xabb9c429b8b33332ull}}},
    {"SC1.SC4",
     {{0xa86f61ac18d36702ull, 0xcbb9cf1549e1b475ull, 0xbe1c00c37289b3ceull},
      {0x0bd8c36f24478848ull, 0x9e7d6cadc6868055ull, 0x360635c5cb790d2bull},
      {0x2c93cb2ac913c9deull, 0x6ddbb5ad1ac9f8deull, 0x8b11cafc3d33eafcull},
      {0xafdf4bf8a1d8791full, 0xf853d40b385918a1ull, 0x3b81af57722ffd1bull}}},
    {"SC2.SC4",
     {{0x4d50a96fb23b49c8ull, 0xc2308ba0a2e34555ull, 0xf64cf14c33664b90ull},
      {0xe3faa82a777df163ull, 0xfd74eb0836946df5ull, 0x7510339de4f3f8bbull},
      {0xc9485fcc0891c99bull, 0x118200bb60d657ecull, 0x9d5cbae506d7b878ull},
      {0x98c159f8dafc5f74ull, 0x18ce9f170e5f9318ull, 0x0f39782ae85c4cd6ull}}},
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
