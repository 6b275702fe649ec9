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
     {{0xf91f60616a91a812ull, 0x48a34ed50bdce1c0ull, 0xe5ddfc1ed94b310aull},
      {0x83a9a2d7cf9928edull, 0xdeccd66763518ebfull, 0x6d8feb2b4d7482e9ull},
      {0xf95916ad13cb57a4ull, 0xe904b4724a026ca4ull, 0xda394b637e40043aull},
      {0x5cce4fe5659600d0ull, 0xd6d3e543bcf5e9b3ull, 0x3832444033fa8c24ull}}},
    {"SC1.SC4",
     {{0x83a40b26c6242f7dull, 0xa1835780e0ef458aull, 0x27e0f09bd61d423dull},
      {0x0bd8c36f24478848ull, 0xe0e510a93cc65b49ull, 0x4323253187df5fcfull},
      {0x1c3d9b99ce06c79aull, 0x59fe31c34c44b8d5ull, 0xe1acb24945eea3c3ull},
      {0xafdf4bf8a1d8791full, 0x274af243edeccbb1ull, 0x4f9750093bf33f9cull}}},
    {"SC2.SC4",
     {{0xebebecb0078a8323ull, 0xed5c25f4f2f19aa7ull, 0x31b65ffc6008cc54ull},
      {0xe3faa82a777df163ull, 0xfa208275d788b5b7ull, 0x863f42295cb0de72ull},
      {0xde5c71c38fdce7f4ull, 0x550ec619ecc6d7cdull, 0xe1f33e15ba78c19bull},
      {0x98c159f8dafc5f74ull, 0x657184eddbdef736ull, 0x57cfa54ccafc5651ull}}},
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
