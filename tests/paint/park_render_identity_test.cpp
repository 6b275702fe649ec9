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
     {{0x641fee471a14a01eull, 0x6334e9401183edecull, 0x1027fccff6b46b6eull},
      {0xcf5739a64083e7fdull, 0x1aa53f56273ad7f7ull, 0x8a295cc7d4822a31ull},
      {0x0dc1238e18b3c9f4ull, 0xd5e3101e66dd9a28ull, 0x990578943c63a37eull},
      {0x93359606295336f4ull, 0x24910c6b2fad7c73ull, 0x33727d23a076a258ull}}},
    {"SC1.SC4",
     {{0xd41b18e704ae23b9ull, 0x114b40779abc75c6ull, 0x33f1187136aa8b9dull},
      {0x119b130d604a0310ull, 0xb00b4a50ba8fc8ddull, 0x7909487d3ea2cbe3ull},
      {0xd6b6df110e6035eeull, 0x49434fa84a17bda1ull, 0x1e1ff7f4f2e62debull},
      {0x44ee5ef4c2c4ae13ull, 0x6c5a6da0942006e5ull, 0x15d389979a65bca0ull}}},
    {"SC2.SC4",
     {{0x575103380a5cce47ull, 0x70e9d11ab9637a7bull, 0xbf6f9557fe0b3b48ull},
      {0xed79b08a03d3552full, 0xcbb9bfd9d28fa746ull, 0x2ec73c461dd439ceull},
      {0xbf492a16ff87136cull, 0x37ef861564111461ull, 0x1e23be7b7fe8f4b7ull},
      {0x7d0b38c5e427820cull, 0x40d567ca98255c81ull, 0xd87ee2d1bb06ef77ull}}},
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
