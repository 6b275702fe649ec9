/*
 * Creates effects directly, through a command or through the tile step, then advances them one
 * step at a time and checks where they go, what they start and when their records are freed. Most
 * tests lay a fresh flat park first, which also empties the entity store, so the first effect
 * found is the one just made. Lifetimes are exact step counts, so a change to an animation's speed
 * or length shows here. GameState and CurrentRotation are shared by all tests, and a test that
 * depends on the month, the step counter or the rotation sets it beforehand.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

#include "core/effects.h"
#include "core/game_command.h"
#include "core/random.h"
#include "effects_fixture.h"
#include "paint/paint_run.h"
#include "support/state_snapshot.h"

using namespace effects_fixture;

namespace {

// A kind of -1 takes all kinds. The pointers stay usable after a record is freed, because records
// live in a fixed array, but the record may by then belong to another entity.
std::vector<Entity*> Effects(int kind = -1) {
    std::vector<Entity*> found;
    EntityListForEach(EntityListEffects, [&](Entity& entity) {
        if (kind < 0 || entity.kind == kind) found.push_back(&entity);
    });
    return found;
}

// One game step's worth of effect work.
void Step() {
    // The counter advances first, so the effects see the number of the step they are in.
    GameState.stepCounter++;
    MiscEntitiesStep();
}

// Steps until no effect is left; the steps it took, or -1 past the limit.
int StepsUntilGone(int limit) {
    for (int steps = 1; steps <= limit; steps++) {
        Step();
        // Looked at after the step, so the result is the number of the step that freed the last
        // effect. Effects started on the way count too, which lets a test detect a follow-on by a
        // longer time.
        if (EntityListLength(EntityListEffects) == 0) return steps;
    }
    return -1;
}

bool InBucketOf(const Entity& entity) {
    bool found = false;
    // Compares addresses, so another entity in the same bucket does not count as a match.
    EntitiesAtForEach(entity.x, entity.y, [&](Entity& other) { found |= &other == &entity; });
    return found;
}

// The middle of tile (64, 64), well away from the map edges.
constexpr int32_t CentreX = 64 * TileSize + 16;
constexpr int32_t CentreY = 64 * TileSize + 16;

} // namespace

TEST(Effects, EachKindLivesItsTimeAndIsFreed) {
    struct Case {
        const char* name;
        std::function<void()> create;
        uint8_t kind;
        uint8_t halfWidth, heightAbove, heightBelow;
        int32_t startZ;
        // The step in which the effect is freed, counted from 1.
        int steps;
    };
    const int32_t z = LandZ + 40;
    // For the rising balloon, 0x55 is 85 and the fraction passes 256 on steps 4, 7, 10 and 13:
    // three steps make 255, one short. With the 5 frames of bursting that gives 18. The second
    // balloon starts out bursting and needs just those 5.
    const Case cases[] = {
        {"smoke", [&] { SmokeEffectCreate(CentreX, CentreY, z); }, EffectKindSmoke, 20, 18, 16, z, 56},
        {"money", [&] { MoneyEffectCreate(-250, CentreX, CentreY, z); }, EffectKindMoney, 64, 20, 30, z, 110},
        {"cloud", [&] { ExplosionCloudCreate(CentreX, CentreY, z); }, EffectKindExplosionCloud, 44, 32, 34,
         z + 4, 36},
        {"flare", [&] { ExplosionFlareCreate(CentreX, CentreY, z); }, EffectKindExplosionFlare, 33, 51, 16,
         z + 3, 85},
        {"splash", [&] { CrashSplashCreate(CentreX, CentreY, z); }, EffectKindCrashSplash, 25, 85, 8, z + 4,
         124},
        {"jet", [&] { FountainJetCreate(CentreX, CentreY, z, 1, 0, 0); }, EffectKindFountainJet, 33, 36, 12,
         z, 26},
        // Rising from 970: four rises (one each 256 / 0x55 steps) reach 974 at step 13, then 5 frames.
        {"balloon", [&] { MiscEffectCreateKind7(CentreX, CentreY, 970, 3, BalloonRising); },
         EffectKindBalloon, 13, 22, 11, 970, 18},
        {"burst balloon", [&] { MiscEffectCreateKind7(CentreX, CentreY, z, 3, BalloonBursting); },
         EffectKindBalloon, 13, 22, 11, z, 5},
    };
    for (const Case& c : cases) {
        FlatOwnedPark();
        c.create();
        std::vector<Entity*> created = Effects();
        // An assertion, because the next line takes the first element and must not run on an empty
        // vector.
        ASSERT_EQ(created.size(), 1u) << c.name;
        const Entity& effect = *created[0];
        EXPECT_EQ(effect.type, EntityTypeEffect) << c.name;
        EXPECT_EQ(effect.kind, c.kind) << c.name;
        EXPECT_EQ(effect.halfWidth, c.halfWidth) << c.name;
        EXPECT_EQ(effect.heightAbove, c.heightAbove) << c.name;
        EXPECT_EQ(effect.heightBelow, c.heightBelow) << c.name;
        EXPECT_EQ(int32_t{effect.z}, c.startZ) << c.name;
        EXPECT_TRUE(InBucketOf(effect)) << c.name;
        // The limit is far above the longest life in the table, 124 steps, so -1 can only mean
        // that the effect was not freed.
        EXPECT_EQ(StepsUntilGone(1000), c.steps) << c.name;
        // All records are free again, so the effect left nothing else behind.
        EXPECT_EQ(EntityListLength(EntityListFree), EntityCount) << c.name;
        // The free count alone would not show a stale link from the bucket the effect was standing
        // in.
        EXPECT_EQ(EntitySpatialIndex[EntitySpatialBucket(CentreX, CentreY)], EntityNone) << c.name;
        EXPECT_TRUE(EntityTableValidate(GameState)) << c.name;
    }
}

TEST(Effects, SmokeRisesAboutEveryThirdStepAndOnlyAboveTheLand) {
    FlatOwnedPark();
    // Neither call makes an effect: smoke at the height of the land counts as not above it. One
    // unit higher is enough.
    SmokeEffectCreate(CentreX, CentreY, LandZ);
    SmokeEffectCreate(CentreX, CentreY, LandZ - 8);
    EXPECT_EQ(EntityListLength(EntityListEffects), 0);

    SmokeEffectCreate(CentreX, CentreY, LandZ + 1);
    Entity& smoke = *Effects()[0];
    // 30 * 0x5555 is 655350, just under ten times 65536, so the tenth rise has not come yet. Three
    // steps add up to 65535, one short of a carry, which puts the first rise on step 4.
    for (int i = 0; i < 30; i++)
        Step();
    // 30 steps of 0x5555 carry 9 times.
    EXPECT_EQ(int32_t{smoke.z}, LandZ + 1 + 9);
}

TEST(Effects, ACommandCostingMoneyShowsItRisingFromTheCommandPosition) {
    FlatOwnedPark();
    // The direction the money moves depends on the rotation, and the expected positions below hold
    // for rotation 0.
    CurrentRotation = 0;
    GameState.parkRecord.cash = 10000;
    GameCommandArgs args;
    // Stands in for a real command: it reports where the work took place and what it cost, which
    // is all that the money effect is made from.
    auto handler = [](uint16_t, GameCommandArgs&) -> int32_t {
        GameCommandPosition = {CentreX, CentreY, LandZ};
        return 250;
    };
    // The handler is passed in directly, so the test needs no real command and no map change. The
    // apply flag is needed for the effect to appear.
    ASSERT_EQ(GameCommandRun({GameCommand::Count, handler, GameCommandBooksNothing, false},
                             GameCommandFlagApply, args),
              250);
    std::vector<Entity*> money = Effects(EffectKindMoney);
    ASSERT_EQ(money.size(), 1u);
    Entity& effect = *money[0];
    // A cost is shown as a negative amount.
    EXPECT_EQ(int32_t{EffectOf(effect).moneyAmount}, -250);
    EXPECT_EQ(int32_t{effect.x}, CentreX);
    EXPECT_EQ(int32_t{effect.y}, CentreY);
    // The command's effect starts ten units above the reported position.
    EXPECT_EQ(int32_t{effect.z}, LandZ + 10);

    // Up the screen in rotation 0 is +x, -y; one unit every second step.
    for (int i = 0; i < 109; i++)
        Step();
    // 109 steps at one unit every second step give 54 units, rounded down. Height stays the same:
    // the rise is made by moving over the ground towards the top of the screen.
    EXPECT_EQ(int32_t{effect.x}, CentreX + 54);
    EXPECT_EQ(int32_t{effect.y}, CentreY - 54);
    EXPECT_EQ(int32_t{effect.z}, LandZ + 10);
    EXPECT_LT(uint16_t{EffectOf(effect).wobblePhase}, MoneyWobblePhases);
    // Step 110 is the last, in agreement with the money row of the lifetime table.
    Step();
    EXPECT_EQ(EntityListLength(EntityListEffects), 0);
}

TEST(Effects, MoneyRisesUpTheScreenInEveryRotation) {
    // Each row is the one before it turned by a quarter, (x, y) becoming (-y, x).
    const int32_t expected[4][2] = {{1, -1}, {1, 1}, {-1, 1}, {-1, -1}};
    for (uint8_t rotation = 0; rotation < 4; rotation++) {
        FlatOwnedPark();
        CurrentRotation = rotation;
        MoneyEffectCreate(100, CentreX, CentreY, LandZ);
        Entity& effect = *Effects()[0];
        Step();
        // Money moves on every second step, so one step alone would show no change.
        Step();
        EXPECT_EQ(effect.x - CentreX, expected[rotation][0]) << int(rotation);
        EXPECT_EQ(effect.y - CentreY, expected[rotation][1]) << int(rotation);
    }
    // The rotation is global and outlives this test, so it goes back to 0 for those that follow.
    CurrentRotation = 0;
}

TEST(Effects, NothingIsCreatedOffTheMapOrFromTheReserve) {
    FlatOwnedPark();
    // Ordinary records take all but the reserve: no effect may start.
    while (EntityListLength(EntityListFree) > EntityEffectReserve) {
        // Allocation without the effect flag ignores the reserve, but the loop stops at it. No
        // effect is alive, so the room left for effects is then exactly 0.
        Entity* entity = EntityAllocate(0);
        ASSERT_NE(entity, nullptr);
        entity->type = EntityTypeLitter;
        EntityListMove(*entity, EntityListLitter);
    }
    // A random number drawn here would make the snapshot differ although no effect was created.
    GameState.stepCounter = 0; // the fountain pattern that draws no random number
    GameStateSnapshot before;
    MoneyEffectCreate(-250, CentreX, CentreY, LandZ);
    CrashParticleCreate(CentreX, CentreY, LandZ, 1, 2);
    FountainJetsStart(CentreX, CentreY, LandBase);
    // On this same dry land a creature can be created when there is room, so it is the reserve
    // that refuses it here.
    WaterCreatureCreate(CentreX, CentreY);
    EXPECT_TRUE(before.Unchanged());

    // The store is empty again, so from here on the position alone is the reason for a refusal.
    FlatOwnedPark();
    GameStateSnapshot empty;
    MoneyEffectCreate(-250, -1, CentreY, LandZ);
    // One past the limit is off the map; MapWorldLimit itself is still on it, as the debris test
    // below relies on.
    MoneyEffectCreate(-250, CentreX, MapWorldLimit + 1, LandZ);
    ExplosionCloudCreate(int32_t{MapOffMapX}, 0, 0);
    // The x and y are good, but a height of 40000 does not fit the signed 16-bit z of an entity.
    MiscEffectCreateKind7(CentreX, CentreY, 40000, 1, BalloonRising);
    EXPECT_TRUE(empty.Unchanged());
}

TEST(Effects, DebrisBouncesOnLandAndEndsInWaterWithAFlare) {
    // Flat land at z 56; a lake with its surface at z 80 over the middle of the map.
    for (bool water : {false, true}) {
        FlatOwnedPark();
        // Level 5 puts the surface at z 80, between the land at 56 and the debris starting at 96,
        // so it has to fall through the surface.
        if (water) Lake(54, 54, 74, 74, 5);
        CrashParticleCreate(CentreX, CentreY, LandZ + 40, 4, 7);
        Entity& debris = *Effects()[0];
        // Copied before the first step, because the record may change or be reused once the debris
        // is gone. The range checked below is 140 plus 0 to 127.
        const uint16_t lifetime = EffectOf(debris).counter;
        EXPECT_GE(lifetime, 140);
        EXPECT_LE(lifetime, 267);
        EXPECT_LT(EffectOf(debris).subType, 5);
        EXPECT_EQ(EffectOf(debris).colours[0], 4);
        EXPECT_EQ(EffectOf(debris).colours[1], 7);

        int32_t lowest = debris.z;
        bool bounced = false;
        int steps = 0;
        // The limit of 300 is above the longest lifetime, 267, so the loop ends even if the debris
        // is never freed.
        while (!Effects(EffectKindCrashParticle).empty() && steps < 300) {
            const int32_t velocity = EffectOf(debris).velocityZ;
            Step();
            steps++;
            // The step may have freed the record, or given it to the flare that follows, so its
            // fields no longer describe the debris. The step is already counted at this point,
            // which makes the total equal the lifetime on land.
            if (debris.type != EntityTypeEffect || debris.kind != EffectKindCrashParticle) break;
            lowest = std::min<int32_t>(lowest, debris.z);
            // A bounce is a downward speed before the step and an upward one after it.
            bounced |= velocity < 0 && EffectOf(debris).velocityZ > 0;
            EXPECT_LT(uint16_t{EffectOf(debris).phase}, 0xc00);
        }
        if (water) {
            std::vector<Entity*> flares = Effects(EffectKindExplosionFlare);
            ASSERT_EQ(flares.size(), 1u);
            // The flare starts 3 above the height it is given, here the water surface and not the
            // land below.
            EXPECT_EQ(int32_t{flares[0]->z}, 80 + 3);
            // Fewer steps than the shortest lifetime, so the water ended the debris and not its
            // age.
            EXPECT_LT(steps, 140);
        } else {
            // It touches the land but is at no step seen below it.
            EXPECT_EQ(lowest, LandZ);
            EXPECT_TRUE(bounced);
            EXPECT_EQ(steps, lifetime);
            EXPECT_TRUE(Effects().empty());
        }
        EXPECT_TRUE(EntityTableValidate(GameState));
    }
}

TEST(Effects, DebrisLeavingTheMapIsFreed) {
    struct Case {
        int32_t x, y;
        int32_t velocityX, velocityY;
    };
    const Case cases[] = {
        {1, CentreY, -0x40000, 0},
        {MapWorldLimit - 1, CentreY, 0x40000, 0},
        {CentreX, 0, 0, -0x20000},
        {CentreX, MapWorldLimit, 0, 0x20000},
    };
    for (const Case& c : cases) {
        FlatOwnedPark();
        CrashParticleCreate(c.x, c.y, LandZ + 20, 1, 1);
        Entity& debris = *Effects()[0];
        // Replaces the speeds set at creation with one that points outwards. The start is on the
        // edge or one unit inside, so a single step takes the debris over it.
        EffectOf(debris).velocityX = c.velocityX;
        EffectOf(debris).velocityY = c.velocityY;
        Step();
        EXPECT_EQ(debris.type, EntityTypeFree) << c.x << "," << c.y;
        // Freeing has to unlink it here as well, or the bucket for positions off the map would
        // keep a free record.
        EXPECT_EQ(EntitySpatialIndex[EntityOffMapBucket], EntityNone);
        EXPECT_TRUE(EntityTableValidate(GameState));
    }
}

TEST(Effects, AnEffectOfAnUnknownKindFromAFileIsFreed) {
    FlatOwnedPark();
    ExplosionCloudCreate(CentreX, CentreY, LandZ);
    // A kind that no effect has, written into an otherwise good record. It must be freed, since a
    // record that no step handles would stay in use for good.
    Effects()[0]->kind = 40;
    Step();
    EXPECT_EQ(EntityListLength(EntityListEffects), 0);
    EXPECT_TRUE(EntityTableValidate(GameState));
}

TEST(FountainJets, ThePatternOfTheTimeSetsHowManyJetsStart) {
    struct Case {
        // The pattern number, the count of jets it starts and the flags they all carry.
        uint32_t pattern;
        size_t jets;
        uint8_t flags;
    };
    const Case cases[] = {{0, 4, 8}, {1, 1, 3}, {2, 2, 16}, {3, 1, 5},
                          {4, 2, 2}, {5, 1, 7}, {6, 1, 0},  {7, 1, 1}};
    for (const Case& c : cases) {
        FlatOwnedPark();
        PathAdd(64, 64, LandBase, 5);
        // The pattern is kept above the low 11 bits of the step counter; pattern 3, for example,
        // stands at step 6144.
        GameState.stepCounter = c.pattern << 11;
        GameState.mapTileStepCursor = 3; // the tile step's visit to tile (64, 64)
        MapTileStep();
        std::vector<Entity*> jets = Effects(EffectKindFountainJet);
        ASSERT_EQ(jets.size(), c.jets) << c.pattern;
        for (Entity* jet : jets) {
            // Every jet starts on a corner of the fountain's tile, at the path's height.
            EXPECT_EQ(jet->x % 32, 0);
            EXPECT_EQ(jet->y % 32, 0);
            // 2048 is 64 * 32, the near edge of the tile, and 2080 the far edge.
            EXPECT_TRUE(jet->x == 2048 || jet->x == 2080) << jet->x;
            EXPECT_TRUE(jet->y == 2048 || jet->y == 2080) << jet->y;
            EXPECT_EQ(int32_t{jet->z}, LandZ);
            // The top bit tells on which side of the edge the jet runs and may differ between jets
            // of one pattern, so it is masked off.
            EXPECT_EQ(EffectOf(*jet).jetFlags & 0x7f, c.flags) << c.pattern;
            // Directions divide the circle into 32, so multiples of 8 are the four quarter turns
            // along tile edges.
            EXPECT_EQ(jet->direction % 8, 0);
        }
    }
}

TEST(FountainJets, AJetPassesOnToTheFountainsItsFlagsChoose) {
    // Fountains on tiles (64, 64) and (63, 64); a jet runs from the corner (2080, 2048) towards -x
    // along the edge of tile 64 and lands on the corner (2048, 2048) it shares with tile 63.
    struct Case {
        uint8_t flags;
        uint16_t generation;
        std::set<std::pair<uint8_t, uint8_t>> followOns; // direction, side flag
        // Going straight on keeps the generation, while turning back or fanning out adds one. That
        // count is what ends the chain: the table has no follow-on for bouncing at 7 or for
        // fanning out at 3.
        uint16_t nextGeneration;
    };
    const Case cases[] = {
        {0x08, 0, {}, 0},
        {0x02, 0, {{0, 0}}, 0},                    // straight on, along tile 63
        {0x10, 0, {{16, 0}}, 1},                   // back along tile 64
        {0x10, 7, {}, 0},                          // bounced enough
        {0x04, 0, {{0, 0}, {8, 0}, {8, 0x80}}, 1}, // every fountain but the one behind
        {0x04, 3, {}, 0},                          // fanned out enough
        {0x03, 0, {{0, 0}}, 0},                    // early, and straight on
    };
    for (const Case& c : cases) {
        FlatOwnedPark();
        PathAdd(64, 64, LandBase, 5);
        PathAdd(63, 64, LandBase, 5);
        FountainJetCreate(2080, 2048, LandZ, 0, c.flags, c.generation);
        Entity& jet = *Effects()[0];
        // 26 * 160 / 256 is 16.25, the first step in frame 16; 18 * 160 / 256 is 11.25, the first
        // in frame 11. One step earlier gives 15.6 and 10.6.
        const int spawnStep = (c.flags & 1) ? 18 : 26; // frame 11 or 16 at 0xa0 a step
        for (int step = 1; step < spawnStep; step++)
            Step();
        // Nothing may start before its step, so the count is checked right before it and the new
        // jets are collected right after.
        ASSERT_EQ(Effects().size(), 1u) << int(c.flags);
        Step();
        std::set<std::pair<uint8_t, uint8_t>> followOns;
        for (Entity* next : Effects()) {
            // With the early flag the first jet can still be in the air when the next ones start,
            // and it is not a follow-on.
            if (next == &jet) continue;
            EXPECT_EQ(int32_t{next->x}, 2048);
            EXPECT_EQ(int32_t{next->y}, 2048);
            EXPECT_EQ(uint16_t{EffectOf(*next).generation}, c.nextGeneration);
            EXPECT_EQ(EffectOf(*next).jetFlags & 0x7f, c.flags);
            followOns.insert({next->direction, uint8_t(EffectOf(*next).jetFlags & 0x80)});
        }
        // Compared as sets, because the order in which the jets are created does not matter.
        EXPECT_EQ(followOns, c.followOns) << int(c.flags);
    }
}

TEST(FountainJets, AJetFindsNoFountainAtAnotherHeight) {
    for (uint8_t flags : {0x00, 0x02, 0x04, 0x10}) {
        FlatOwnedPark();
        PathAdd(64, 64, LandBase + 2, 5);
        PathAdd(63, 64, LandBase + 2, 5);
        FountainJetCreate(2080, 2048, LandZ, 0, flags, 0);
        // 26 steps is the life of one jet by itself; a follow-on would have kept the list occupied
        // for longer. The fountains stand two height units above the jet, so none of the flag
        // values may find them.
        EXPECT_EQ(StepsUntilGone(100), 26) << int(flags);
    }
}

TEST(WaterCreatures, AFlockNeedsAnOwnedLakeInTheMiddleOfTheMap) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        bool spawns;
    };
    const Case cases[] = {
        {"lake", [] { Lake(20, 20, 107, 107, 5); }, true},
        {"dry land", [] {}, false},
        {"unowned lake",
         [] {
             Lake(20, 20, 107, 107, 5);
             // The water stays as in the first case, so ownership is the one difference that stops
             // the flock.
             for (int y = 0; y < MapSize; y++)
                 for (int x = 0; x < MapSize; x++)
                     SurfaceOfTile(x, y).SetSurfaceOwnership(0);
         },
         false},
        // Water in every third column: at most 21 of any 7 x 7 tiles are wet.
        {"ponds",
         [] {
             for (int x = 20; x < 108; x += 3)
                 Lake(x, 20, x, 107, 5);
         },
         false},
    };
    for (const Case& c : cases) {
        FlatOwnedPark();
        c.arrange();
        const bool spawned = WaterCreaturesSpawn();
        // The return value and the creatures on the effect list have to agree.
        EXPECT_EQ(spawned, c.spawns) << c.name;
        const std::vector<Entity*> creatures = Effects(EffectKindWaterCreature);
        if (!c.spawns) {
            EXPECT_TRUE(creatures.empty()) << c.name;
            continue;
        }
        EXPECT_GE(creatures.size(), 2u);
        EXPECT_LE(creatures.size(), 5u);
        for (const Entity* creature : creatures) {
            // Each comes in from a map edge at flight height, facing into the map.
            const int32_t x = creature->x, y = creature->y;
            // Within two tiles of an edge, on any side.
            const bool onEdge = x < 64 || y < 64 || x > MapWorldLimit - 64 || y > MapWorldLimit - 64;
            EXPECT_TRUE(onEdge) << x << "," << y;
            EXPECT_EQ(int32_t{creature->z}, WaterCreatureFlightHeight);
            EXPECT_EQ(creature->direction % 8, 0);
        }
    }
}

TEST(WaterCreatures, TheyLandOnTheLakeStayOnItAndLeaveTheMapInAutumn) {
    FlatOwnedPark();
    Lake(20, 20, 107, 107, 5); // surface at z 80
    GameState.dateMonth = 0;
    // The loop has no body: a spawn may fail to find a place, so it is tried up to 100 times until
    // one succeeds.
    for (int tries = 0; tries < 100 && !WaterCreaturesSpawn(); tries++) {
    }
    std::vector<Entity*> flock = Effects(EffectKindWaterCreature);
    ASSERT_FALSE(flock.empty());

    // Long enough for the flock to cross the map and settle, which the state checks below confirm.
    for (int step = 0; step < 4000; step++)
        Step();
    for (Entity* creature : flock) {
        ASSERT_EQ(creature->type, EntityTypeEffect);
        EXPECT_NE(EffectOf(*creature).state, WaterCreatureArriving);
        EXPECT_NE(EffectOf(*creature).state, WaterCreatureLeaving);
        // The lake surface, 5 * 16. Height alone could be reached in passing over land, so the
        // tile below is checked for water too.
        EXPECT_EQ(int32_t{creature->z}, 80);
        const MapElement& below = *MapSurfaceAt(creature->x, creature->y);
        EXPECT_EQ(below.SurfaceWaterLevel(), 5);
    }
    EXPECT_TRUE(EntityTableValidate(GameState));

    // The only thing changed is the month, and the whole flock must react to it.
    GameState.dateMonth = 6;
    // A result of -1 would mean that some creature was still there at the limit.
    EXPECT_GT(StepsUntilGone(20000), 0);
    EXPECT_TRUE(EntityTableValidate(GameState));
}

TEST(WaterCreatures, ACreatureWithNoWaterAtItsTargetFliesOff) {
    FlatOwnedPark();
    WaterCreatureCreate(CentreX, CentreY);
    Entity& creature = *Effects()[0];
    bool left = false;
    int32_t highest = 0;
    // The loop ends early once the record has been freed; the limit stops a creature that never
    // leaves.
    for (int step = 0; step < 6000 && creature.type == EntityTypeEffect; step++) {
        Step();
        left |= EffectOf(creature).state == WaterCreatureLeaving;
        highest = std::max<int32_t>(highest, creature.z);
    }
    EXPECT_TRUE(left);
    EXPECT_EQ(creature.type, EntityTypeFree);
    // Looking for water and climbing away again must not carry it above the height it arrived at.
    EXPECT_LE(highest, WaterCreatureFlightHeight);
    EXPECT_TRUE(EntityTableValidate(GameState));
}

TEST(WaterCreatures, RemovingThemLeavesOtherEffects) {
    FlatOwnedPark();
    WaterCreatureCreate(CentreX, CentreY);
    // The cloud is created between the two creatures, so on the list it has one on either side and
    // the removal has to pass over it and go on.
    ExplosionCloudCreate(CentreX, CentreY, LandZ);
    WaterCreatureCreate(CentreX, CentreY);
    WaterCreaturesRemove();
    std::vector<Entity*> left = Effects();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0]->kind, EffectKindExplosionCloud);
}
