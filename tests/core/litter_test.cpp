/*
 * Checks how litter is created, replaced at the cap and removed, by calling the effects code on a
 * flat park and reading the entity lists back. Each test lays its paths first, since litter lands
 * only where a path stands on owned land. LitterCreate works on the global GameState and stamps
 * each piece with worldTicks, so a test that checks the stamps sets that clock before the drop.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "core/effects.h"
#include "effects_fixture.h"
#include "support/state_snapshot.h"

using namespace effects_fixture;

namespace {

// Gathers pointers in list order. They point at the live entities, so they must be used before
// litter is added or removed.
std::vector<Entity*> Litter() {
    std::vector<Entity*> found;
    EntityListForEach(EntityListLitter, [&](Entity& entity) { found.push_back(&entity); });
    return found;
}

constexpr int32_t TileX = 64 * TileSize;
constexpr int32_t TileY = 64 * TileSize;

} // namespace

TEST(Litter, IsDroppedOnlyOnAPathWhereTheParkMayBuild) {
    struct Case {
        const char* name;
        int32_t x, y, z;
        uint8_t direction;
        uint8_t kind;
        uint8_t ownership;
        bool created;
        int32_t landX, landY;
    };
    const int32_t mid = 16;
    // A drop moves 4 units to a side that fits direction / 8: 0 gives -x, 8 gives +y, 23 gives +x
    // and 31 gives -y. The path is looked for where the piece ends up, so x offset 2 with
    // direction 0 lands at -2, on the neighbouring tile, and fails. Heights from LandZ to LandZ +
    // 31 count as on the path.
    const Case cases[] = {
        {"on the path", TileX + mid, TileY + mid, LandZ, 0, 2, OwnershipLandOwned, true, TileX + 12,
         TileY + mid},
        {"moved +y", TileX + mid, TileY + mid, LandZ, 8, 0, OwnershipLandOwned, true, TileX + mid,
         TileY + 20},
        {"moved +x", TileX + mid, TileY + mid, LandZ, 23, 4, OwnershipLandOwned, true, TileX + 20,
         TileY + mid},
        {"moved -y", TileX + mid, TileY + mid, LandZ + 31, 31, 1, OwnershipLandOwned, true, TileX + mid,
         TileY + 12},
        {"moved off the path's tile", TileX + 2, TileY + mid, LandZ, 0, 0, OwnershipLandOwned, false, 0, 0},
        {"above the path", TileX + mid, TileY + mid, LandZ + 32, 0, 0, OwnershipLandOwned, false, 0, 0},
        {"below the path", TileX + mid, TileY + mid, LandZ - 1, 0, 0, OwnershipLandOwned, false, 0, 0},
        {"unowned land", TileX + mid, TileY + mid, LandZ, 0, 0, 0, false, 0, 0},
        {"rights at the surface", TileX + mid, TileY + mid, LandZ, 0, 0, OwnershipConstructionRightsOwned,
         false, 0, 0},
        {"unknown kind", TileX + mid, TileY + mid, LandZ, 0, 5, OwnershipLandOwned, false, 0, 0},
        {"off the map", -20, TileY, LandZ, 0, 0, OwnershipLandOwned, false, 0, 0},
    };
    for (const Case& c : cases) {
        FlatOwnedPark();
        SurfaceOfTile(64, 64).SetSurfaceOwnership(c.ownership);
        PathAdd(64, 64, LandBase);
        GameState.worldTicks = 777;
        // Taken after the setup and just before the call, so that Unchanged covers only what
        // LitterCreate does.
        GameStateSnapshot before;
        LitterCreate(c.x, c.y, c.z, c.direction, c.kind);
        const std::vector<Entity*> litter = Litter();
        if (!c.created) {
            EXPECT_TRUE(litter.empty()) << c.name;
            EXPECT_TRUE(before.Unchanged()) << c.name;
            continue;
        }
        ASSERT_EQ(litter.size(), 1u) << c.name;
        const Entity& dropped = *litter[0];
        EXPECT_EQ(dropped.type, EntityTypeLitter);
        EXPECT_EQ(dropped.kind, c.kind);
        EXPECT_EQ(int32_t{dropped.x}, c.landX) << c.name;
        EXPECT_EQ(int32_t{dropped.y}, c.landY) << c.name;
        EXPECT_EQ(int32_t{dropped.z}, c.z);
        EXPECT_EQ(dropped.halfWidth, 6);
        EXPECT_EQ(dropped.heightAbove, 6);
        EXPECT_EQ(dropped.heightBelow, 3);
        EXPECT_EQ(uint32_t{LitterOf(const_cast<Entity&>(dropped)).creationTick}, 777u);
        EXPECT_EQ(EntityListLength(EntityListNew), 0);
        EXPECT_TRUE(EntityTableValidate(GameState));
    }
}

TEST(Litter, AtTheCapTheNewestMakesRoom) {
    FlatOwnedPark();
    PathAdd(64, 64, LandBase);
    // Dropped at ticks 1000..1499, but not in that order along the list.
    for (int i = 0; i < LitterCap; i++) {
        // 7 and the cap of 500 share no factor, so each tick is used once. Drop 357 gets 2499 %
        // 500 = 499, tick 1499, while the last drop, 499, gets only tick 1493.
        GameState.worldTicks = 1000 + uint32_t((i * 7) % LitterCap);
        LitterCreate(TileX + 16, TileY + 16, LandZ, 0, uint8_t(i % LitterKindCount));
    }
    ASSERT_EQ(EntityListLength(EntityListLitter), LitterCap);

    // Each drop replaces the newest: first the one from tick 1499, then the drop before it.
    for (uint32_t tick : {2000u, 2001u}) {
        GameState.worldTicks = tick;
        LitterCreate(TileX + 16, TileY + 16, LandZ, 0, 3);
    }
    EXPECT_EQ(EntityListLength(EntityListLitter), LitterCap);
    std::vector<uint32_t> ticks;
    for (Entity* litter : Litter())
        ticks.push_back(LitterOf(*litter).creationTick);
    std::sort(ticks.begin(), ticks.end());
    EXPECT_EQ(ticks.front(), 1000u);
    // Ticks 1000 to 1498 remain at indexes 0 to 498, followed by 2001. Tick 2000 is gone because
    // the second drop replaced it.
    EXPECT_EQ(ticks[LitterCap - 2], 1498u);
    EXPECT_EQ(ticks.back(), 2001u);
    EXPECT_TRUE(EntityTableValidate(GameState));
}

TEST(Litter, RemovalTakesTheLitterNearAHeightOrAPoint) {
    FlatOwnedPark();
    PathAdd(64, 64, LandBase);
    PathAdd(64, 64, LandBase + 12);
    PathAdd(65, 64, LandBase);
    const int32_t upper = LandZ + 48;
    LitterCreate(TileX + 16, TileY + 16, LandZ, 8, 0);      // (2064, 2068, 56)
    LitterCreate(TileX + 16, TileY + 16, upper, 8, 1);      // (2064, 2068, 104)
    // On the first piece's tile but 14 units away in x, so removal by tile takes both while a
    // sweep near the first leaves this one.
    LitterCreate(TileX + 2, TileY + 30, LandZ, 24, 2);      // (2050, 2074, 56)
    LitterCreate(TileX + 32 + 16, TileY + 16, LandZ, 8, 3); // the next tile
    ASSERT_EQ(EntityListLength(EntityListLitter), 4);

    struct Case {
        const char* name;
        bool sweep;
        int32_t x, y, z;
        int left;
    };
    // At LandZ + 32 the two lower pieces are 32 away and the upper one 16, so all three go; at
    // LandZ + 33 only the upper is in reach. The first sweep is 4 off in x and y and 16 in height,
    // and still finds the first piece.
    const Case cases[] = {
        {"32 above the lower litter", false, TileX, TileY, LandZ + 32, 1},
        {"33 above it", false, TileX, TileY, LandZ + 33, 3},
        {"the upper path", false, TileX + 31, TileY + 31, upper, 3},
        {"off the map", false, -32, TileY, LandZ, 4},
        {"sweep within 8", true, TileX + 12, TileY + 24, LandZ + 16, 3},
        {"sweep 9 away", true, TileX + 16, TileY + 20 - 9, LandZ, 4},
        {"sweep 17 below", true, TileX + 16, TileY + 20, upper - 17, 4},
    };
    for (const Case& c : cases) {
        const auto snapshot = std::make_unique<GameStateImage>(GameState);
        if (c.sweep)
            LitterFindNear(c.x, c.y, c.z);
        else
            LitterRemoveAt(c.x, c.y, c.z);
        EXPECT_EQ(EntityListLength(EntityListLitter), c.left) << c.name;
        EXPECT_TRUE(EntityTableValidate(GameState)) << c.name;
        // Puts the four pieces back for the next row. The rebuild has to follow, so that it works
        // from the restored entities.
        GameState = *snapshot;
        EntitySpatialRebuild();
    }
}
