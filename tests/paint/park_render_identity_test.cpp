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
     {{0x5d6930c7a914b268ull, 0x68ad7c9004506d94ull, 0x1288e5678458e27eull},
      {0x6190fca84e817495ull, 0x2934c01303ea871cull, 0xa8ab2b17ad475521ull},
      {0x7e1e605f0dc202daull, 0x15d584c955e1e1c8ull, 0x6c5eeb9efa057537ull},
      {0x16bca6d9956ea499ull, 0x312e03ed64f8a76full, 0x5ba7166f0d521582ull}}},
    {"SC1.SC4",
     {{0x05c9f28a85693d37ull, 0x421f3c2d69aa2ee5ull, 0x79247e29a699bcd0ull},
      {0x73e07569cef396a0ull, 0xe8e745fb56ed82b6ull, 0xa4bbea7b957741e0ull},
      {0xde5a0733a08a93b4ull, 0xd884a2418875fa45ull, 0x3b6e6c734d41afc7ull},
      {0x96c849c228d74726ull, 0x7849a8baa709c935ull, 0xf7c7e81318adc744ull}}},
    {"SC2.SC4",
     {{0xd2cb9c19f475f272ull, 0xdce7032c7228311bull, 0x62249fb9e88fe609ull},
      {0xc3f696c4081cf407ull, 0x4660e3cad3997c46ull, 0x734c0584aec34a45ull},
      {0x92ebfc0e9eccc548ull, 0x801ee3dc7cb04bc6ull, 0x0e89f0ce410325dbull},
      {0xf1e6ac5f1a2959c7ull, 0xea6e189005d68fb2ull, 0x9e1ec6bcdb6ba869ull}}},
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
