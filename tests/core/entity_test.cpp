/*
 * Exercises the entity store, whose fixed records each stand on one list by use and in one bucket
 * by map tile. Most tests build entities with Spawn, which takes the steps in order: allocate, set
 * the type, move into place, file on a list. They then compare list order, bucket order and counts
 * with the expected ones. Lists and counts are part of GameState, while the bucket heads are a
 * separate array that can be rebuilt from positions. The last group damages a good store in one
 * way at a time to show that the validator notices.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <vector>

#include "core/entity.h"
#include "core/game_state_image.h"
#include "paint/paint_run.h"
#include "support/harness.h"

namespace {

using Order = std::vector<uint16_t>;

constexpr std::array<EntityList, EntityListCount> AllLists = {
    EntityListFree, EntityListVehicles, EntityListPeople, EntityListEffects, EntityListLitter, EntityListNew,
};

// Indices from head to tail. Entities are put in at the head, so the newest comes first in the
// expected orders below.
Order ListOrder(EntityList list) {
    Order order;
    EntityListForEach(list, [&](Entity& entity) { order.push_back(entity.index); });
    return order;
}

// Order within a bucket, again newest first. Any position in the tile selects the same bucket.
Order BucketOrder(int16_t x, int16_t y) {
    Order order;
    EntitiesAtForEach(x, y, [&](Entity& entity) { order.push_back(entity.index); });
    return order;
}

// Types not named here go to the litter list, so call it with the type of a used entity only.
EntityList ListOfType(EntityType type) {
    switch (type) {
    case EntityTypeVehicle:
        return EntityListVehicles;
    case EntityTypePerson:
        return EntityListPeople;
    case EntityTypeEffect:
        return EntityListEffects;
    default:
        return EntityListLitter;
    }
}

// Creates an entity the way the kinds do: allocate, set the type, place it, file it on its list.
Entity& Spawn(EntityType type, int16_t x, int16_t y, int16_t z = 0) {
    // Effects pass the flag that holds them to the reserve; the other types may use the last
    // records.
    Entity* entity = EntityAllocate(type == EntityTypeEffect ? EntityAllocateEffect : 0);
    // Not an assertion, because ASSERT_NE can be used only in functions that return nothing.
    EXPECT_NE(entity, nullptr);
    // The type is set before the entity is filed, since the validator expects type and list to
    // agree.
    entity->type = type;
    EntityMove(*entity, x, y, z);
    EntityListMove(*entity, ListOfType(type));
    return *entity;
}

// A snapshot of everything the store owns, to show that a failed call changed nothing.
struct StoreSnapshot {
    // A byte copy of the whole game state, so even a changed link or count in a record that is not
    // under test shows up.
    std::vector<uint8_t> image;
    // The bucket heads lie outside GameState and have to be copied separately.
    std::vector<uint16_t> spatial;
    StoreSnapshot()
        : image(reinterpret_cast<const uint8_t*>(&GameState),
                reinterpret_cast<const uint8_t*>(&GameState + 1)),
          spatial(std::begin(EntitySpatialIndex), std::end(EntitySpatialIndex)) {}
    bool operator==(const StoreSnapshot&) const = default;
};

class EntityStore : public ::testing::Test {
  protected:
    void SetUp() override {
        // Moving an entity also works out its screen bounds, which depend on the rotation, so each
        // test starts from the same one.
        CurrentRotation = 0;
        EntityStoreReset();
    }
};

TEST_F(EntityStore, ResetLeavesEveryRecordFreeInIndexOrder) {
    // The first allocation takes record 0, so this mark must be gone from that record after the
    // reset.
    Spawn(EntityTypePerson, 100, 100).kindBytes[7] = 0x55;
    GameState.frameCounter = 9;
    EntityStoreReset();

    Order expected(EntityCount);
    for (int i = 0; i < EntityCount; i++)
        expected[i] = static_cast<uint16_t>(i);
    EXPECT_EQ(ListOrder(EntityListFree), expected);
    for (EntityList list : AllLists) {
        if (list == EntityListFree) continue;
        EXPECT_EQ(EntityListHead(list), EntityNone) << int{list};
        EXPECT_EQ(EntityListLength(list), 0) << int{list};
    }
    // Both the walk and the stored count are checked, as one could be right while the other is
    // not.
    EXPECT_EQ(EntityListLength(EntityListFree), EntityCount);
    EXPECT_EQ(GameState.entityArray[0].kindBytes[7], 0);
    EXPECT_EQ(uint16_t{GameState.frameCounter}, 0);
    EXPECT_TRUE(std::all_of(std::begin(EntitySpatialIndex), std::end(EntitySpatialIndex),
                            [](uint16_t head) { return head == EntityNone; }));
    EXPECT_TRUE(EntityTableValidate(GameState));
}

TEST_F(EntityStore, AllocationTakesTheFreeHeadAndSetsUpAnOffMapRecord) {
    Entity* first = EntityAllocate(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(uint16_t{first->index}, 0);
    EXPECT_EQ(uint16_t{EntityAllocate(0)->index}, 1);

    // Left-overs of an earlier entity in the same record do not survive allocation.
    first->nameTextId = 767;
    // These values differ from the ones set at allocation, and the move puts the record on the
    // map, so anything left over would show.
    first->flags = 0x80;
    first->halfWidth = 3;
    EntityMove(*first, 500, 500, 40);
    EntityFree(*first);
    Entity* again = EntityAllocate(0);
    // A freed record goes to the head of the free list, so the next allocation returns the same
    // one.
    ASSERT_EQ(again, first);

    EXPECT_EQ(int16_t{again->x}, EntityOffMap);
    EXPECT_EQ(int16_t{again->y}, EntityOffMap);
    EXPECT_EQ(int16_t{again->z}, 0);
    EXPECT_EQ(int16_t{again->screenLeft}, EntityOffMap);
    EXPECT_EQ(uint16_t{again->nameTextId}, 0);
    EXPECT_EQ(uint16_t{again->flags}, 0);
    // The default bounds, which the screen bounds test below also counts on.
    EXPECT_EQ(again->halfWidth, 16);
    EXPECT_EQ(again->heightAbove, 20);
    EXPECT_EQ(again->heightBelow, 8);
    EXPECT_EQ(again->list, EntityListNew);
    // Record 0 was allocated again last and so stands before record 1, which was never moved.
    EXPECT_EQ(ListOrder(EntityListNew), (Order{0, 1}));
    EXPECT_EQ(BucketOrder(EntityOffMap, 0), (Order{0, 1}));
    EXPECT_EQ(EntityListLength(EntityListFree), EntityCount - 2);

    Entity* effect = EntityAllocate(EntityAllocateEffect);
    ASSERT_NE(effect, nullptr);
    // An effect is filed on its own list at once and does not pass through the "new" list.
    EXPECT_EQ(effect->list, EntityListEffects);
    EXPECT_EQ(ListOrder(EntityListEffects), (Order{effect->index}));
}

// The table follows from a reserve of 300 that live effects count towards: unreserved is free plus
// effects minus 300, at least 0 and at most the free count. With 10 effects and 291 free it is 1,
// with 290 free it is 0. With 301 effects and 1 free the sum is 2, but the free list caps it at 1.
TEST(EntityReserve, EffectsStopShortOfTheLastRecordsButOthersMayTakeThem) {
    struct Case {
        int effectsAlive;
        int freeLeft;
        uint8_t flags;
        bool allocates;
        uint16_t unreserved;
    };
    const Case cases[] = {
        {0, 300, EntityAllocateEffect, false, 0},
        {0, 300, 0, true, 0},
        {0, 301, EntityAllocateEffect, true, 1},
        {10, 291, EntityAllocateEffect, true, 1},
        {10, 290, EntityAllocateEffect, false, 0},
        {0, 1, 0, true, 0},
        {0, 0, 0, false, 0},
        {0, 0, EntityAllocateEffect, false, 0},
        // More effects than the reserve: the free list is still the limit.
        {301, 1, EntityAllocateEffect, true, 1},
        {301, 0, EntityAllocateEffect, false, 0},
        {400, 0, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.effectsAlive << " effects, " << c.freeLeft << " free, flags " << int{c.flags});
        EntityStoreReset();
        // Effects come first, while there is plenty of room; after the people have filled the
        // store they would be refused.
        for (int i = 0; i < c.effectsAlive; i++)
            Spawn(EntityTypeEffect, 64, 64);
        while (EntityListLength(EntityListFree) > c.freeLeft)
            Spawn(EntityTypePerson, 96, 96);
        EXPECT_EQ(EntityFreeSlotsUnreserved(), c.unreserved);

        const StoreSnapshot before;
        Entity* entity = EntityAllocate(c.flags);
        EXPECT_EQ(entity != nullptr, c.allocates);
        // A refused allocation must leave the state untouched, while a granted one takes exactly
        // one record.
        if (entity == nullptr)
            EXPECT_TRUE(StoreSnapshot() == before);
        else
            EXPECT_EQ(EntityListLength(EntityListFree), c.freeLeft - 1);
    }
}

TEST_F(EntityStore, ListMovesRelinkBothListsAndKeepTheirCounts) {
    Entity* a = EntityAllocate(0);
    Entity* b = EntityAllocate(0);
    Entity* c = EntityAllocate(0);
    for (Entity* entity : {a, b, c})
        entity->type = EntityTypePerson;
    // The indices are 0, 1 and 2 for a, b and c, in reverse order on the list.
    EXPECT_EQ(ListOrder(EntityListNew), (Order{2, 1, 0}));

    struct Step {
        Entity* entity;
        EntityType type;
        EntityList to;
        // The four lists as they must stand after the move, from head to tail.
        Order people, vehicles, litter, fresh;
    };
    const Step steps[] = {
        {a, EntityTypePerson, EntityListPeople, {0}, {}, {}, {2, 1}},    // tail of "new"
        {c, EntityTypePerson, EntityListPeople, {2, 0}, {}, {}, {1}},    // head of "new"
        {b, EntityTypePerson, EntityListPeople, {1, 2, 0}, {}, {}, {}},  // only one left
        {c, EntityTypeVehicle, EntityListVehicles, {1, 0}, {2}, {}, {}}, // from the middle
        {b, EntityTypeLitter, EntityListLitter, {0}, {2}, {1}, {}},      // from the head
        {b, EntityTypeLitter, EntityListLitter, {0}, {2}, {1}, {}},      // already there
        {a, EntityTypeVehicle, EntityListVehicles, {}, {0, 2}, {1}, {}}, // the last one
        {c, EntityTypeVehicle, EntityListNew, {}, {0}, {1}, {2}},        // back to "new"
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << "entity " << step.entity->index << " to list " << int{step.to});
        // Set together with the move, because the validator run after each step rejects a type on
        // the wrong list.
        step.entity->type = step.type;
        EntityListMove(*step.entity, step.to);
        // All four lists are compared each time, so a move that damages a list it has no business
        // with is caught.
        EXPECT_EQ(ListOrder(EntityListPeople), step.people);
        EXPECT_EQ(ListOrder(EntityListVehicles), step.vehicles);
        EXPECT_EQ(ListOrder(EntityListLitter), step.litter);
        EXPECT_EQ(ListOrder(EntityListNew), step.fresh);
        EXPECT_TRUE(EntityTableValidate(GameState));
    }
}

TEST_F(EntityStore, FreeingReturnsTheRecordFirstInLineAndOutOfItsTile) {
    Entity& a = Spawn(EntityTypePerson, 100, 200);
    Entity& b = Spawn(EntityTypePerson, 110, 210);
    a.nameTextId = 767; // an ordinary game text, not a user string
    // Copied to show that freeing an entity with an ordinary text as its name releases nothing in
    // this table.
    const std::vector<uint8_t> userStrings(
        reinterpret_cast<const uint8_t*>(GameState.userStringTable),
        reinterpret_cast<const uint8_t*>(GameState.userStringTable + UserStringCount));
    EntityFree(a);

    EXPECT_EQ(a.type, EntityTypeFree);
    // The record becomes the head of the free list, ready to be the next one handed out.
    EXPECT_EQ(EntityListHead(EntityListFree), a.index);
    EXPECT_EQ(ListOrder(EntityListPeople), (Order{b.index}));
    // Both entities stood in tile (3, 6), so the bucket chain must close up around the one that
    // was taken out.
    EXPECT_EQ(BucketOrder(100, 200), (Order{b.index}));
    EXPECT_EQ(0, std::memcmp(userStrings.data(), GameState.userStringTable, userStrings.size()));

    // A second free of the same record must not file it twice or free its name again.
    const StoreSnapshot before;
    // Linking it a second time would make the free list run in a circle.
    EntityFree(a);
    EXPECT_TRUE(StoreSnapshot() == before);
    EXPECT_EQ(EntityAllocate(0), &a);
}

TEST_F(EntityStore, AListWalkMayFreeTheEntityItIsGiven) {
    for (int i = 0; i < 50; i++)
        Spawn(EntityTypePerson, static_cast<int16_t>(i * 40), 64);
    int visited = 0;
    // The walk must have the next link before it calls back. After EntityFree the record's own
    // link leads into the free list, and following it would not give the 50 visits expected here.
    EntityListForEach(EntityListPeople, [&](Entity& entity) {
        visited++;
        EntityFree(entity);
    });
    EXPECT_EQ(visited, 50);
    EXPECT_EQ(EntityListLength(EntityListPeople), 0);
    EXPECT_EQ(EntityListLength(EntityListFree), EntityCount);
    EXPECT_TRUE(EntityTableValidate(GameState));
}

TEST_F(EntityStore, MovesKeepEachEntityInTheBucketOfItsTile) {
    Entity& a = Spawn(EntityTypePerson, 3 * 32 + 4, 5 * 32 + 4);
    Entity& b = Spawn(EntityTypePerson, 3 * 32 + 20, 5 * 32 + 20);
    // Tile x major: the transpose of the map's own tile order.
    EXPECT_EQ(EntitySpatialIndex[3 * 128 + 5], b.index);
    // Bucket number is tile x * 128 + tile y, here 3 * 128 + 5 = 389, and b was placed later, so
    // it comes first.
    EXPECT_EQ(BucketOrder(3 * 32, 5 * 32), (Order{b.index, a.index}));

    // Within the tile nothing is relinked, even for the entity behind another.
    std::vector<uint16_t> spatial(std::begin(EntitySpatialIndex), std::end(EntitySpatialIndex));
    // x 127 and y 160 are still tile (3, 5). If the move took a out and put it back, it would come
    // before b.
    EntityMove(a, 3 * 32 + 31, 5 * 32, 8);
    EXPECT_EQ(BucketOrder(3 * 32, 5 * 32), (Order{b.index, a.index}));
    EXPECT_TRUE(std::equal(spatial.begin(), spatial.end(), std::begin(EntitySpatialIndex)));

    // x 128 is the first unit of tile 4, so now the entity changes to bucket 4 * 128 + 5 = 517.
    EntityMove(a, 4 * 32, 5 * 32, 8);
    EXPECT_EQ(BucketOrder(3 * 32, 5 * 32), (Order{b.index}));
    EXPECT_EQ(EntitySpatialIndex[4 * 128 + 5], a.index);
    EXPECT_EQ(int16_t{a.x}, 4 * 32);
    EXPECT_EQ(int16_t{a.z}, 8);

    EXPECT_EQ(EntitySpatialBucket(0, 0), 0);
    // Tile (127, 127) gives 16383, the last bucket of the map; the one for positions off the map
    // follows directly.
    EXPECT_EQ(EntitySpatialBucket(4095, 4095), EntityOffMapBucket - 1);
}

TEST_F(EntityStore, PositionsOffTheMapShareTheOffMapBucket) {
    struct Case {
        int16_t x, y;
    };
    // Each side of the map is passed by one unit and by a lot. 4095 is the last position inside,
    // so 4096 is already off.
    const Case cases[] = {{EntityOffMap, 0}, {EntityOffMap, 4000}, {-1, 10},       {4096, 10},
                          {10, -1},          {10, 4096},           {32767, 32767}, {-32000, -5}};
    Entity& entity = Spawn(EntityTypeLitter, 64, 64, 16);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        // Back onto the map first, so that each case has to move the entity out of a real tile and
        // not between two positions off the map.
        EntityMove(entity, 64, 64, 16);
        EntityMove(entity, c.x, c.y, 16);
        EXPECT_EQ(EntitySpatialBucket(c.x, c.y), EntityOffMapBucket);
        EXPECT_EQ(BucketOrder(EntityOffMap, 0), (Order{entity.index}));
        // The tile it left must be empty, or the entity would be found in two places.
        EXPECT_EQ(BucketOrder(64, 64), Order{});
    }

    // Taken off the map it is hidden and keeps the rest of its bounds.
    EntityMove(entity, 64, 64, 16);
    const int16_t top = entity.screenTop, right = entity.screenRight, bottom = entity.screenBottom;
    EntityMove(entity, EntityOffMap, 0, 0);
    // The left bound alone marks an entity as hidden, and the other three keep the values from its
    // last place.
    EXPECT_EQ(int16_t{entity.screenLeft}, EntityOffMap);
    EXPECT_EQ(int16_t{entity.screenTop}, top);
    EXPECT_EQ(int16_t{entity.screenRight}, right);
    EXPECT_EQ(int16_t{entity.screenBottom}, bottom);
    // An entity off the map is still in a bucket, and freeing it has to unlink it from there as
    // well.
    EntityFree(entity);
    EXPECT_EQ(EntitySpatialIndex[EntityOffMapBucket], EntityNone);
}

TEST_F(EntityStore, RebuildFindsEveryUsedEntityInItsBucketAgain) {
    std::vector<Entity*> entities;
    for (int i = 0; i < 200; i++) {
        // Every seventh entity stays off the map. The multipliers spread the rest over many tiles.
        const int16_t x = i % 7 == 0 ? EntityOffMap : static_cast<int16_t>((i * 97) % 4096);
        entities.push_back(
            &Spawn(i % 3 ? EntityTypePerson : EntityTypeLitter, x, static_cast<int16_t>((i * 31) % 4096)));
    }
    // Freed and moved entities leave gaps and changed chains, so the rebuild does not start from a
    // store in the order of creation.
    for (int i = 0; i < 200; i += 5)
        EntityFree(*entities[i]);
    for (int i = 1; i < 200; i += 5)
        EntityMove(*entities[i], 2000, static_cast<int16_t>(i * 13), 0);

    auto bucketOf = [] {
        // Gives for each record the bucket it was found in, or -1 if it was in none.
        std::vector<int> found(EntityCount, -1);
        for (int bucket = 0; bucket < EntitySpatialBucketCount; bucket++) {
            // EntityGet returns null for EntityNone, which ends the chain.
            for (Entity* e = EntityGet(EntitySpatialIndex[bucket]); e != nullptr;
                 e = EntityGet(e->nextInBucket)) {
                EXPECT_EQ(found[e->index], -1) << "entity " << e->index << " chained twice";
                found[e->index] = bucket;
            }
        }
        return found;
    };
    const std::vector<int> before = bucketOf();
    EntitySpatialRebuild();
    // Buckets are compared and not the order within them, which a rebuild may change.
    EXPECT_EQ(bucketOf(), before);
    for (Entity* entity : entities) {
        // The first comparison shows that nothing moved, this one that the buckets were right to
        // begin with.
        const int expected = entity->type == EntityTypeFree ? -1 : EntitySpatialBucket(entity->x, entity->y);
        EXPECT_EQ(before[entity->index], expected) << entity->index;
    }
}

// Rotation 0 gives across y - x = -33, and down (x + y) / 2 - z = 48 - 16 = 32. Default bounds of
// 16 to either side, 20 above and 8 below make -49, 12, -17 and 40. In rotation 1 half of -33 has
// to become -17, not -16, for the top to be -53.
TEST_F(EntityStore, ScreenBoundsFollowTheViewRotation) {
    struct Case {
        uint8_t rotation;
        int16_t left, top, right, bottom;
    };
    // (65, 32, 16): the odd sums show that halving rounds towards minus infinity.
    const Case cases[] = {
        {0, -49, 12, -17, 40},
        {1, -113, -53, -81, -25},
        {2, 17, -85, 49, -57},
        {3, 81, -20, 113, 8},
    };
    Entity& entity = Spawn(EntityTypePerson, 65, 32, 16);
    Entity& hidden = Spawn(EntityTypePerson, EntityOffMap, 0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.rotation});
        CurrentRotation = c.rotation;
        // Changing the rotation does not touch stored bounds, so they must be refreshed before
        // they are read.
        EntitiesScreenBoundsRefresh();
        EXPECT_EQ(int16_t{entity.screenLeft}, c.left);
        EXPECT_EQ(int16_t{entity.screenTop}, c.top);
        EXPECT_EQ(int16_t{entity.screenRight}, c.right);
        EXPECT_EQ(int16_t{entity.screenBottom}, c.bottom);
        // A refresh must leave entities off the map hidden in all four rotations.
        EXPECT_EQ(int16_t{hidden.screenLeft}, EntityOffMap);
    }
}

TEST_F(EntityStore, ClearingTheFreeListWipesAllButTheLinks) {
    Entity& used = Spawn(EntityTypePerson, 300, 300);
    used.kindBytes[100] = 0x11;
    Entity& gone = Spawn(EntityTypePerson, 200, 200);
    gone.kindBytes[100] = 0x22;
    gone.nameTextId = 767;
    gone.direction = 9;
    EntityFree(gone);
    // Kept from before the call, as the link has to survive the wipe.
    const uint16_t next = gone.nextInList;
    EntityFreeListClear();

    // Starts as all zeroes and gets just the fields that may remain. Comparing the whole record
    // then catches any other byte that was left over.
    Entity expected{};
    expected.type = EntityTypeFree;
    expected.list = EntityListFree;
    expected.index = gone.index;
    expected.nextInList = next;
    // It was freed last and so is the head of its list, with nothing before it.
    expected.previousInList = EntityNone;
    EXPECT_EQ(0, std::memcmp(&gone, &expected, sizeof(Entity)));
    // Records in use must not be touched.
    EXPECT_EQ(used.kindBytes[100], 0x11);
    EXPECT_EQ(int16_t{used.x}, 300);
    EXPECT_TRUE(EntityTableValidate(GameState));
}

// A store with something on every list, saved the way the game leaves it between frames.
void Populate() {
    EntityStoreReset();
    for (int i = 0; i < 20; i++) {
        Spawn(EntityTypeVehicle, 100, static_cast<int16_t>(i * 50));
        Spawn(EntityTypePerson, static_cast<int16_t>(i * 60), 200);
        Spawn(EntityTypeEffect, 300, 300);
        Spawn(EntityTypeLitter, 400, 400);
    }
    // The trailing cars of a train stay on the "new" list.
    for (int i = 0; i < 5; i++) {
        // These are never placed, so the store also has entities in the bucket for positions off
        // the map.
        Entity* car = EntityAllocate(0);
        car->type = EntityTypeVehicle;
        car->kind = 1;
    }
    // Puts a used record back at the head of the free list, so that list is no longer in index
    // order.
    EntityFree(*EntityGet(EntityListHead(EntityListPeople)));
}

// The index is not checked, so it must be below EntityCount.
Entity& At(uint16_t index) {
    return GameState.entityArray[index];
}

uint16_t Tail(EntityList list) {
    // The list must not be empty, since back() needs at least one element. Populate sees to that
    // for the lists used here.
    return ListOrder(list).back();
}

TEST(EntityTable, ValidatorAcceptsAStoreTheGameMade) {
    Populate();
    EXPECT_TRUE(EntityTableValidate(GameState));
    // The wipe keeps type, list, index and links, which is what the validator goes by for a free
    // record.
    EntityFreeListClear();
    EXPECT_TRUE(EntityTableValidate(GameState));
}

TEST(EntityTable, ValidatorRejectsEachCorruption) {
    // Each case breaks one rule. Where a link is changed so that a list gets longer or shorter,
    // its count is changed to match; otherwise the count would give it away and the rule under
    // test would not be reached.
    struct Case {
        const char* what;
        std::function<void()> corrupt;
    };
    const Case cases[] = {
        {"next link past the store", [] { At(Tail(EntityListPeople)).nextInList = EntityCount; }},
        {"previous link past the store", [] { At(Tail(EntityListLitter)).previousInList = 0x8000; }},
        {"list head past the store", [] { GameState.entityListHeads[2] = 0x9000; }},
        {"list that runs in a circle",
         [] {
             // A walk that follows links until EntityNone would never end here, so the validator
             // needs a bound of its own.
             const uint16_t tail = Tail(EntityListVehicles);
             At(tail).nextInList = tail;
         }},
        {"list that loops back to its head",
         [] { At(Tail(EntityListEffects)).nextInList = EntityListHead(EntityListEffects); }},
        {"count longer than the list", [] { GameState.entityListCounts[4]++; }},
        {"count shorter than the list", [] { GameState.entityListCounts[0]--; }},
        {"record on two lists",
         [] {
             // The free list now runs on into the last person and is one longer, which agrees with
             // the raised count. What remains wrong is that two lists claim the record.
             const uint16_t person = Tail(EntityListPeople);
             At(Tail(EntityListFree)).nextInList = person;
             GameState.entityListCounts[0]++;
         }},
        {"record on no list",
         [] {
             const Order litter = ListOrder(EntityListLitter);
             // Cuts off the last piece of litter and lowers the count with it, so list and count
             // agree but one record is reached from nowhere.
             At(litter[litter.size() - 2]).nextInList = EntityNone;
             GameState.entityListCounts[4]--;
         }},
        {"entity type out of range", [] { At(EntityListHead(EntityListNew)).type = 9; }},
        {"free record of a used type", [] { At(EntityListHead(EntityListFree)).type = EntityTypePerson; }},
        {"person on the vehicle list",
         [] { At(EntityListHead(EntityListVehicles)).type = EntityTypePerson; }},
        {"used record of the free type", [] { At(EntityListHead(EntityListLitter)).type = EntityTypeFree; }},
        {"list byte of another list", [] { At(EntityListHead(EntityListVehicles)).list = EntityListPeople; }},
        {"list byte past the lists", [] { At(EntityListHead(EntityListEffects)).list = 13; }},
        {"own index wrong", [] { At(Tail(EntityListPeople)).index = 4; }},
        {"previous link wrong", [] { At(Tail(EntityListVehicles)).previousInList = EntityNone; }},
    };
    for (const Case& c : cases) {
        // Built anew each time, so one case's damage cannot be what makes the next one fail.
        Populate();
        c.corrupt();
        EXPECT_FALSE(EntityTableValidate(GameState)) << c.what;
    }
}

TEST(EntityTable, TheRunningGameKeepsAValidStore) {
    GameHarness game;
    game.RunUntilTitle();
    game.RunFrames(20);
    EXPECT_TRUE(EntityTableValidate(GameState));
    // The title screen shows a park: its entities in use, every other record free.
    int used = 0;
    for (uint16_t i = 0; i < EntityCount; i++)
        used += At(i).type != EntityTypeFree;
    // Free records minus the reserve. The formula holds only while no effect is alive, since a
    // live effect counts towards the reserve and would raise the result by one.
    EXPECT_EQ(EntityFreeSlotsUnreserved(), EntityCount - EntityEffectReserve - used);
}

} // namespace
