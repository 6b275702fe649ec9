/*
 * Runs the game for thousands of frames with effects, litter and water creatures being created all
 * the time, and checks the entity store after each round. The title screen is loaded first to get
 * a running game, then its map is replaced by flat land with a lake, fountains and a row of path.
 * Two checks work together: the table validator covers records and lists, and the helper here
 * covers the spatial buckets.
 */
#include <gtest/gtest.h>

#include "core/effects.h"
#include "core/game_command.h"
#include "core/map_animation.h"
#include "core/random.h"
#include "effects_fixture.h"
#include "support/harness.h"

using namespace effects_fixture;

namespace {

// Every used entity sits in the bucket of its position, and no bucket holds a free one.
bool SpatialIndexConsistent() {
    for (const Entity& entity : GameState.entityArray) {
        if (entity.type == EntityTypeFree) continue;
        bool found = false;
        // Searches the bucket that the entity's present position selects, so a position changed
        // without relinking shows up as a miss.
        EntitiesAtForEach(entity.x, entity.y, [&](Entity& other) { found |= other.index == entity.index; });
        if (!found) return false;
    }
    for (uint16_t head : EntitySpatialIndex) {
        // An empty bucket holds EntityNone, which has to be ruled out before the value is used as
        // an index.
        if (head != EntityNone && GameState.entityArray[head].type == EntityTypeFree) return false;
    }
    return true;
}

} // namespace

TEST(EffectsSoak, ManyStepsWithEffectsAliveKeepTheEntityTableValid) {
    GameHarness game;
    game.RunUntilTitle();
    FlatOwnedPark();
    Lake(40, 40, 90, 90, 5);
    for (int y = 20; y < 24; y++)
        for (int x = 20; x < 24; x++)
            PathAdd(x, y, LandBase, 5);
    for (int x = 30; x < 36; x++)
        PathAdd(x, 20, LandBase);
    GameState.dateMonth = 0;

    const uint32_t stepsBefore = GameState.stepCounter;
    for (int round = 0; round < 120; round++) {
        // One random number serves three uses: bits 0 to 11 give x, bits 12 to 23 give y, both 0
        // to 4095, and the signed upper half gives the amount.
        const uint32_t r = RandomNext();
        const int32_t x = int32_t(r & 0xfff);
        const int32_t y = int32_t((r >> 12) & 0xfff);
        MoneyEffectCreate(int32_t(r) >> 16, x, y, LandZ + 10);
        // Debris starts in turn beside the low and the high x edge, so that some of it leaves the
        // map.
        for (int i = 0; i < 8; i++)
            CrashParticleCreate((i & 1) ? 2 : MapWorldLimit - 2, y, LandZ + 30, 3, 4);
        // Above the lake, whose surface is at z 80, so this piece can come down in water.
        CrashParticleCreate(65 * 32, 65 * 32, 120, 1, 2);
        SmokeEffectCreate(x, y, LandZ + 8);
        ExplosionCloudCreate(x, y, LandZ);
        CrashSplashCreate(x, y, LandZ);
        MiscEffectCreateKind7(x, y, LandZ + 9, 2, round & 1);
        // The range of 192 units is six tiles of 32, which matches the path row from tile 30 to
        // 35.
        for (int i = 0; i < 10; i++)
            LitterCreate(30 * 32 + int32_t(RandomNext() % 192), 20 * 32 + 16, LandZ, uint8_t(i * 3),
                         uint8_t(i % 5));
        if (round % 10 == 0) WaterCreaturesSpawn();
        // Halfway through, the month changes to one in which the water creatures leave, so both
        // arrivals and departures are covered.
        if (round == 60) GameState.dateMonth = 6;
        game.RunFrames(25);
        ASSERT_TRUE(EntityTableValidate(GameState)) << round;
        ASSERT_TRUE(SpatialIndexConsistent()) << round;
    }
    EXPECT_GT(GameState.stepCounter - stepsBefore, 2000u);
    EXPECT_LE(EntityListLength(EntityListLitter), LitterCap);
    EXPECT_GT(EntityListLength(EntityListLitter), 0);
    for (const Entity& entity : GameState.entityArray) {
        if (entity.type == EntityTypeEffect || entity.type == EntityTypeLitter) {
            // Whatever left the map must have been freed, not parked outside it.
            EXPECT_TRUE(WorldInMap(entity.x, entity.y)) << entity.index;
        }
    }
}
