// Effects, litter, animations and the tile step as the building commands bring them about.
#include <gtest/gtest.h>

#include <vector>

#include "core/effects.h"
#include "core/footpath.h"
#include "core/game_command.h"
#include "core/map_animation.h"
#include "effects_fixture.h"
#include "park/finance.h"
#include "park/pause.h"
#include "rides/ride.h"
#include "support/state_snapshot.h"

using namespace effects_fixture;

namespace {

constexpr GameCommand CommandFootpathPlace = GameCommand::FootpathPlace;
constexpr GameCommand CommandFootpathRemove = GameCommand::FootpathRemove;
constexpr uint8_t Tarmac = 1;
constexpr uint8_t FountainAddition = PathAdditionFountain;
constexpr uint8_t TestRide = 3;
// Applies the change to the map but leaves the park's money alone, so tests about other things see
// no money effect.
constexpr uint16_t Free = GameCommandFlagApply | GameCommandFlagFree;

// The flat owned park with money, no rides but ride 3, and the game running.
void Park() {
    FlatOwnedPark();
    park_builder::RidesAndNamesClear();
    park_builder::CashSet(1000000);
    // A stand-in ride without track or stations, for queues to belong to.
    for (RideRecord& ride : GameState.rideArray)
        for (uint16_t& tile : ride.stationEntrance)
            tile = TilePositionNone;
    // Set after the loop has taken all station entrances off the map; the queue test then gives
    // this ride one entrance of its own.
    GameState.rideArray[TestRide].type = 5;
}

// Returns what the command returns: its cost, or GameCommandFailure. The path lies at the height
// of the flat land. Pass flags of 0 to ask for the cost alone.
int32_t Place(int tileX, int tileY, uint8_t type, uint8_t addition = 0, uint16_t flags = Free) {
    GameCommandArgs args = FootpathPlaceArgs(tileX, tileY, LandBase, type, 0, addition);
    return GameCommandExecute(CommandFootpathPlace, flags, args);
}

int32_t Remove(int tileX, int tileY, uint16_t flags = Free) {
    GameCommandArgs args = FootpathRemoveArgs(tileX, tileY, LandBase);
    return GameCommandExecute(CommandFootpathRemove, flags, args);
}

// Collects the list from head to tail; a kind of -1 takes all kinds. The pointers lead into the
// entity records themselves, so they show later changes to a record, including its being freed.
std::vector<Entity*> ListOf(EntityList list, int kind = -1) {
    std::vector<Entity*> found;
    EntityListForEach(list, [&](Entity& entity) {
        if (kind < 0 || entity.kind == kind) found.push_back(&entity);
    });
    return found;
}

} // namespace

TEST(EffectsThroughCommands, BuildingAPathShowsItsCostRisingOnlyWhenApplied) {
    Park();
    GameStateSnapshot before;
    // Without the apply flag the command works out its cost and must write nothing, which the
    // snapshot taken just before shows.
    const int32_t cost = Place(64, 64, Tarmac, 0, 0);
    ASSERT_GT(cost, 0);
    EXPECT_TRUE(before.Unchanged());

    // The applied command has to charge exactly what the query announced.
    ASSERT_EQ(Place(64, 64, Tarmac, 0, GameCommandFlagApply), cost);
    const std::vector<Entity*> money = ListOf(EntityListEffects, EffectKindMoney);
    ASSERT_EQ(money.size(), 1u);
    EXPECT_EQ(int32_t{EffectOf(*money[0]).moneyAmount}, -cost);
    // Dividing by the tile size leaves the effect free to start anywhere within the tile.
    EXPECT_EQ(money[0]->x / TileSize, 64);
    EXPECT_EQ(money[0]->y / TileSize, 64);

    // The free flag books nothing and shows nothing.
    ASSERT_EQ(Place(65, 64, Tarmac, 0, Free), cost);
    EXPECT_EQ(ListOf(EntityListEffects).size(), 1u);
}

TEST(EffectsThroughCommands, AQueueLineAnimatesUntilItIsRemoved) {
    Park();
    MapElement* entrance = MapElementInsert(10 * TileSize, 10 * TileSize, LandBase, MapElementQuartersMask);
    // Its queue leaves towards +x.
    entrance->EntranceInit({.direction = 0,
                            .clearanceHeight = LandBase + 20,
                            .kind = EntranceKindRideEntrance,
                            .ride = TestRide});
    // The tile is packed with x in the low byte and y in the high byte, here 0x0a0a for (10, 10).
    // The queue needs it to find the ride's entrance.
    GameState.rideArray[TestRide].stationEntrance[0] = uint16_t(10 | (10 << 8));

    ASSERT_NE(Place(11, 10, FootpathTypeQueue), GameCommandFailure);
    ASSERT_NE(Place(12, 10, FootpathTypeQueue), GameCommandFailure);
    // The screen moved on to the line's new end; the next step drops the record left behind.
    ASSERT_EQ(GameState.mapAnimationCount, 2);
    // Placing a path adds its record at once, but a record that has lost its screen stays until
    // this step looks at it. That is why the count is 2 before and 1 after.
    AnimatedObjectsStep();
    ASSERT_EQ(GameState.mapAnimationCount, 1);
    EXPECT_EQ(GameState.mapAnimationList[0].type, MapAnimationQueueLine);
    EXPECT_EQ(uint16_t{GameState.mapAnimationList[0].x}, 12 * TileSize);

    ASSERT_NE(Remove(12, 10), GameCommandFailure);
    // The step comes before the check for the same reason: removal alone may leave the record of
    // tile 12 on the list.
    AnimatedObjectsStep();
    // The shortened line carries its screen on its new last tile.
    for (int i = 0; i < GameState.mapAnimationCount; i++)
        EXPECT_NE(uint16_t{GameState.mapAnimationList[i].x}, 12 * TileSize);
}

TEST(EffectsThroughCommands, RemovingAPathTakesItsLitter) {
    Park();
    ASSERT_NE(Place(64, 64, Tarmac), GameCommandFailure);
    ASSERT_NE(Place(65, 64, Tarmac), GameCommandFailure);
    // One piece of each of the five kinds on both tiles, ten in all. The second tile is the
    // control: its five pieces must outlive the removal next door.
    for (uint8_t kind = 0; kind < LitterKindCount; kind++) {
        LitterCreate(64 * TileSize + 16, 64 * TileSize + 16, LandZ, 0, kind);
        LitterCreate(65 * TileSize + 16, 64 * TileSize + 16, LandZ, 0, kind);
    }
    ASSERT_EQ(EntityListLength(EntityListLitter), 10);
    ASSERT_NE(Remove(64, 64), GameCommandFailure);
    const std::vector<Entity*> left = ListOf(EntityListLitter);
    ASSERT_EQ(left.size(), 5u);
    for (const Entity* litter : left)
        EXPECT_EQ(litter->x / TileSize, 65);
    // Litter taken away by a command must also be unlinked from its list and counted as free.
    EXPECT_TRUE(EntityTableValidate(GameState));
}

TEST(EffectsThroughCommands, TheTileStepCutsGrassUnderANewPathAndStartsItsFountain) {
    Park();
    SurfaceOfTile(64, 64).SetSurfaceGrassLength(GrassLengthLongest);
    ASSERT_NE(Place(64, 64, Tarmac, FountainAddition), GameCommandFailure);
    // Placing the path leaves the grass as it was; cutting it is the work of the tile step below.
    EXPECT_EQ(SurfaceOfTile(64, 64).SurfaceGrassLength(), GrassLengthLongest);
    GameState.stepCounter = 0; // the pattern of four jets
    // From this cursor the next tile step visits tile (64, 64), so a single call is enough to
    // reach the path.
    GameState.mapTileStepCursor = 3;
    MapTileStep();
    EXPECT_EQ(SurfaceOfTile(64, 64).SurfaceGrassLength(), GrassCut);
    EXPECT_EQ(ListOf(EntityListEffects, EffectKindFountainJet).size(), 4u);
}
