#include "core/entity.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "core/game_state_image.h"
#include "gfx/user_strings.h"
#include "paint/paint_run.h"
#include "people/thoughts.h"

uint16_t EntitySpatialIndex[EntitySpatialBucketCount];
uint16_t EntityNextInBucket[EntityCount];
uint16_t EntityLitterInBucket[EntitySpatialBucketCount];

namespace {

// Beside the chains, and rebuilt with them: the bucket each record is chained into (EntityNone for
// none) and the record before it there (EntityNone for the first), so that leaving a crowded tile
// costs no walk along its chain.
uint16_t BucketOfRecord[EntityCount];
uint16_t PreviousInBucket[EntityCount];
// Litter counted into its bucket's EntityLitterInBucket when chained there: a record's type may
// change while it is chained, so leaving takes off what was counted, not what the type says now.
bool LitterCounted[EntityCount];

// Settings of a freshly allocated record.
constexpr uint8_t AllocatedHalfWidth = 16;
constexpr uint8_t AllocatedHeightAbove = 20;
constexpr uint8_t AllocatedHeightBelow = 8;

int ListSlot(uint8_t list) {
    return list / 2;
}

// The head and length tables sit unaligned in the packed image: read and write them by value.
uint16_t ListHead(uint8_t list) {
    return GameState.entityListHeads[ListSlot(list)];
}

void ListHeadSet(uint8_t list, uint16_t head) {
    GameState.entityListHeads[ListSlot(list)] = head;
}

uint16_t ListLength(uint8_t list) {
    return GameState.entityListCounts[ListSlot(list)];
}

void ListLengthAdd(uint8_t list, int delta) {
    GameState.entityListCounts[ListSlot(list)] = static_cast<uint16_t>(ListLength(list) + delta);
}

void ListUnlink(Entity& entity) {
    const uint16_t previous = entity.previousInList;
    const uint16_t next = entity.nextInList;
    if (Entity* before = EntityGet(previous))
        before->nextInList = next;
    else
        ListHeadSet(entity.list, next);
    if (Entity* after = EntityGet(next)) after->previousInList = previous;
    ListLengthAdd(entity.list, -1);
}

void ListPushFront(Entity& entity, uint8_t list) {
    const uint16_t head = ListHead(list);
    entity.nextInList = head;
    entity.previousInList = EntityNone;
    if (Entity* first = EntityGet(head)) first->previousInList = entity.index;
    ListHeadSet(list, entity.index);
    ListLengthAdd(list, 1);
    entity.list = list;
}

void BucketPushFront(Entity& entity, uint16_t bucket) {
    const uint16_t head = EntitySpatialIndex[bucket];
    entity.nextInBucket = head;
    EntityNextInBucket[entity.index] = head;
    if (head < EntityCount) PreviousInBucket[head] = entity.index;
    PreviousInBucket[entity.index] = EntityNone;
    BucketOfRecord[entity.index] = bucket;
    EntitySpatialIndex[bucket] = entity.index;
    LitterCounted[entity.index] = entity.type == EntityTypeLitter;
    EntityLitterInBucket[bucket] = uint16_t(EntityLitterInBucket[bucket] + LitterCounted[entity.index]);
}

// An entity missing from its bucket (one never linked) is left as it is.
void BucketUnlink(const Entity& entity, uint16_t bucket) {
    const uint16_t target = entity.index;
    if (BucketOfRecord[target] != bucket) return;
    const uint16_t previous = PreviousInBucket[target];
    const uint16_t next = entity.nextInBucket;
    if (Entity* before = EntityGet(previous)) {
        before->nextInBucket = next;
        EntityNextInBucket[previous] = next;
    } else {
        EntitySpatialIndex[bucket] = next;
    }
    if (next < EntityCount) PreviousInBucket[next] = previous;
    BucketOfRecord[target] = EntityNone;
    EntityLitterInBucket[bucket] = uint16_t(EntityLitterInBucket[bucket] - LitterCounted[target]);
    LitterCounted[target] = false;
}

void ScreenBoundsUpdate(Entity& entity, int16_t x, int16_t y, int16_t z) {
    if (x == EntityOffMap) {
        entity.screenLeft = EntityOffMap;
        return;
    }
    const ViewPoint point = MapPointToView(x, y, z, CurrentRotation);
    entity.screenLeft = static_cast<int16_t>(point.x - entity.halfWidth);
    entity.screenRight = static_cast<int16_t>(point.x + entity.halfWidth);
    entity.screenTop = static_cast<int16_t>(point.y - entity.heightAbove);
    entity.screenBottom = static_cast<int16_t>(point.y + entity.heightBelow);
}

bool TypeFitsList(uint8_t type, int listSlot) {
    switch (listSlot * 2) {
    case EntityListFree:
        return type == EntityTypeFree;
    case EntityListVehicles:
        return type == EntityTypeVehicle;
    case EntityListPeople:
        return type == EntityTypePerson;
    case EntityListEffects:
        return type == EntityTypeEffect;
    case EntityListLitter:
        return type == EntityTypeLitter;
    default:
        return type <= EntityTypeLitter; // the "new" list also holds the trailing cars of trains
    }
}

} // namespace

Entity* const EntityStore = GameState.entityArray;

uint16_t EntityListHead(EntityList list) {
    return ListHead(list);
}

uint16_t EntityListLength(EntityList list) {
    return ListLength(list);
}

void EntityStoreReset() {
    GameState.frameCounter = 0;
    std::memset(GameState.entityArray, 0, sizeof(GameState.entityArray));
    for (int slot = 0; slot < EntityListCount; slot++) {
        GameState.entityListHeads[slot] = EntityNone;
        GameState.entityListCounts[slot] = 0;
    }
    for (int index = 0; index < EntityCount; index++) {
        Entity& entity = GameState.entityArray[index];
        entity.type = EntityTypeFree;
        entity.index = static_cast<uint16_t>(index);
        entity.list = EntityListFree;
        entity.previousInList = index == 0 ? EntityNone : static_cast<uint16_t>(index - 1);
        entity.nextInList = index == EntityCount - 1 ? EntityNone : static_cast<uint16_t>(index + 1);
    }
    ListHeadSet(EntityListFree, 0);
    GameState.entityListCounts[ListSlot(EntityListFree)] = EntityCount;
    EntitySpatialRebuild();
}

Entity* EntityAllocate(uint8_t flags) {
    const int freeCount = ListLength(EntityListFree);
    Entity* entity = EntityGet(ListHead(EntityListFree));
    if (entity == nullptr || freeCount == 0) return nullptr;
    if (flags & EntityAllocateEffect) {
        // With more effects alive than the reserve the threshold goes negative; the free list
        // itself must still hold a record, which the check above makes sure of.
        if (freeCount <= EntityEffectReserve - ListLength(EntityListEffects)) return nullptr;
        EntityListMove(*entity, EntityListEffects);
    } else {
        EntityListMove(*entity, EntityListNew);
    }
    entity->x = EntityOffMap;
    entity->y = EntityOffMap;
    entity->z = 0;
    BucketPushFront(*entity, EntityOffMapBucket);
    entity->nameTextId = 0;
    entity->halfWidth = AllocatedHalfWidth;
    entity->heightAbove = AllocatedHeightAbove;
    entity->heightBelow = AllocatedHeightBelow;
    entity->flags = 0;
    entity->screenLeft = EntityOffMap;
    return entity;
}

void EntityListMove(Entity& entity, EntityList list) {
    if (entity.list == list) return;
    ListUnlink(entity);
    ListPushFront(entity, list);
}

void EntityFree(Entity& entity) {
    if (entity.list == EntityListFree) return;
    EntityListMove(entity, EntityListFree);
    UserStringFree(entity.nameTextId);
    entity.type = EntityTypeFree;
    BucketUnlink(entity, EntitySpatialBucket(entity.x, entity.y));
}

namespace {

// Rechains a moved entity from the bucket of where it was. Kept out of line, and called last, so
// that the common move within a tile saves no registers for it.
[[gnu::noinline]] void BucketMoveFrom(Entity& entity, int16_t oldX, int16_t oldY) {
    const uint16_t oldBucket = EntitySpatialBucket(oldX, oldY);
    const uint16_t newBucket = EntitySpatialBucket(entity.x, entity.y);
    if (oldBucket != newBucket) {
        BucketUnlink(entity, oldBucket);
        BucketPushFront(entity, newBucket);
    }
}

} // namespace

void EntityMove(Entity& entity, int16_t x, int16_t y, int16_t z) {
    const int16_t oldX = entity.x;
    const int16_t oldY = entity.y;
    ScreenBoundsUpdate(entity, x, y, z);
    entity.x = x;
    entity.y = y;
    entity.z = z;
    // Most moves stay on their tile, and so in their bucket: the map's bounds are tile edges, so
    // two points of one tile are both on the map or both off it.
    if ((((oldX ^ x) | (oldY ^ y)) & ~31) != 0) BucketMoveFrom(entity, oldX, oldY);
}

void EntitySpatialRebuild() {
    ThoughtsCountingOnForget();
    for (uint16_t& head : EntitySpatialIndex)
        head = EntityNone;
    for (uint16_t& bucket : BucketOfRecord)
        bucket = EntityNone;
    for (uint16_t& count : EntityLitterInBucket)
        count = 0;
    for (Entity& entity : GameState.entityArray) {
        if (entity.type != EntityTypeFree) BucketPushFront(entity, EntitySpatialBucket(entity.x, entity.y));
    }
}

void EntityFreeListClear() {
    Entity cleared;
    std::memset(&cleared, 0, sizeof(Entity));
    cleared.type = EntityTypeFree;
    cleared.list = EntityListFree;
    EntityListForEach(EntityListFree, [&cleared](Entity& entity) {
        cleared.nextInList = entity.nextInList;
        cleared.previousInList = entity.previousInList;
        cleared.index = entity.index;
        // Most free records are still clear from the last save: reading them costs less than
        // writing them again.
        if (std::memcmp(&entity, &cleared, sizeof(Entity)) != 0) std::memcpy(&entity, &cleared, sizeof(Entity));
    });
}

void EntitiesScreenBoundsRefresh() {
    for (Entity& entity : GameState.entityArray) {
        if (entity.type != EntityTypeFree) EntityMove(entity, entity.x, entity.y, entity.z);
    }
}

uint16_t EntityFreeSlotsUnreserved() {
    const int freeCount = ListLength(EntityListFree);
    const int unreserved = freeCount - EntityEffectReserve + ListLength(EntityListEffects);
    // Effects beyond the reserve must not promise records the free list does not hold.
    return static_cast<uint16_t>(std::clamp(unreserved, 0, freeCount));
}

bool EntityTableValidate(const GameStateImage& image) {
    std::array<bool, EntityCount> seen{};
    int listed = 0;
    for (int slot = 0; slot < EntityListCount; slot++) {
        uint16_t previous = EntityNone;
        uint16_t index = image.entityListHeads[slot];
        int length = 0;
        // Each step marks a record not seen before, so this ends within EntityCount steps.
        while (index != EntityNone) {
            if (index >= EntityCount || seen[index]) return false;
            seen[index] = true;
            const Entity& entity = image.entityArray[index];
            if (entity.index != index || entity.list != slot * 2 || entity.previousInList != previous)
                return false;
            if (!TypeFitsList(entity.type, slot)) return false;
            previous = index;
            index = entity.nextInList;
            length++;
        }
        if (length != image.entityListCounts[slot]) return false;
        listed += length;
    }
    return listed == EntityCount;
}
