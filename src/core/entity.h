#pragma once
// The entity store, its lists and the spatial index.
//
// Every vehicle car, person, effect and piece of litter is one 256-byte record of the fixed entity
// array, addressed by its index. Records sit on exactly one of six index-linked lists, and every
// used record is also chained into the spatial bucket of the tile it stands on.
#include <cstddef>
#include <cstdint>

struct GameStateImage;

inline constexpr int EntityCount = 5000;
inline constexpr int EntityListCount = 6;
inline constexpr uint16_t EntityNone = 0xffff;

// Records held back from effects, so that a shower of effects never starves guests and trains.
inline constexpr int EntityEffectReserve = 300;

// x of an entity that is not on the map; also the left screen bound of one not on screen.
inline constexpr int16_t EntityOffMap = -0x8000;

// Buckets: one per map tile, tile x major, and one more for everything off the map.
inline constexpr int EntityMapTiles = 128;
inline constexpr int EntityOffMapBucket = EntityMapTiles * EntityMapTiles;
inline constexpr int EntitySpatialBucketCount = EntityOffMapBucket + 1;

enum EntityType : uint8_t {
    EntityTypeVehicle = 0,
    EntityTypePerson = 1,
    EntityTypeEffect = 2,
    EntityTypeLitter = 3,
    EntityTypeFree = 0xff,
};

// A list is named by the byte offset of its head in the list head table, as records store it.
enum EntityList : uint8_t {
    EntityListFree = 0,
    EntityListVehicles = 2,
    EntityListPeople = 4,
    EntityListEffects = 6,
    EntityListLitter = 8,
    EntityListNew = 10,
};

// EntityAllocate flags.
inline constexpr uint8_t EntityAllocateEffect = 0x02;

#pragma pack(push, 1)

// The head shared by every kind; the bytes from 0x1f to 0x21 and from 0x24 on belong to the kind
// (vehicle, person, effect or litter), which gives them names in its own record.
struct Entity {
    uint8_t type;            // EntityType
    uint8_t kind;            // kind within the type
    uint16_t nextInBucket;   // EntityNone = end of the spatial chain
    uint16_t nextInList;     // EntityNone = last
    uint16_t previousInList; // EntityNone = first
    uint8_t list;            // EntityList
    uint8_t heightAbove;     // screen extent above the entity's point
    uint16_t index;          // own index in the array
    uint16_t flags;
    int16_t x; // EntityOffMap = not on the map
    int16_t y;
    int16_t z;
    uint8_t halfWidth;
    uint8_t heightBelow;
    // Screen bounds in the unzoomed view of the current rotation; left = EntityOffMap = not on screen.
    int16_t screenLeft;
    int16_t screenTop;
    int16_t screenRight;
    int16_t screenBottom;
    uint8_t direction; // 0..31, eight per quarter turn
    uint8_t kindHeadBytes[3];
    uint16_t nameTextId; // 0 = none; a user string is freed with the entity
    uint8_t kindBytes[220];
};

#pragma pack(pop)

static_assert(sizeof(Entity) == 256);
static_assert(offsetof(Entity, nextInBucket) == 0x02);
static_assert(offsetof(Entity, nextInList) == 0x04);
static_assert(offsetof(Entity, list) == 0x08);
static_assert(offsetof(Entity, index) == 0x0a);
static_assert(offsetof(Entity, x) == 0x0e);
static_assert(offsetof(Entity, halfWidth) == 0x14);
static_assert(offsetof(Entity, screenLeft) == 0x16);
static_assert(offsetof(Entity, direction) == 0x1e);
static_assert(offsetof(Entity, nameTextId) == 0x22);
static_assert(offsetof(Entity, kindBytes) == 0x24);

// Heads of the spatial buckets. Not saved: rebuilt by EntitySpatialRebuild after a load.
extern uint16_t EntitySpatialIndex[EntitySpatialBucketCount];
// Each chained record's nextInBucket, kept beside the heads and rebuilt with them: a walk along a
// crowded tile's chain reads its links from here, and so need not wait on each record in turn.
extern uint16_t EntityNextInBucket[EntityCount];
// How many litter records each bucket chains, kept and rebuilt with the heads: a walk that wants
// only litter past some point can stop once it has seen them all.
extern uint16_t EntityLitterInBucket[EntitySpatialBucketCount];

// The first record of the store in the game state; fixed for the program's life.
extern Entity* const EntityStore;

// The record at an index, or null for EntityNone or any index past the array. Inline: every walk
// over a list and every step of a person or car asks for records by index.
inline Entity* EntityGet(uint16_t index) {
    return index < EntityCount ? EntityStore + index : nullptr;
}

// An empty store: every record free, the free list in index order.
void EntityStoreReset();
// A record from the free list, on the "new" list (or the effects list for EntityAllocateEffect),
// off the map. Null when there is no record to give; then nothing has changed.
Entity* EntityAllocate(uint8_t flags);
void EntityListMove(Entity& entity, EntityList list);
// Returns the record to the free list; freeing a free record does nothing.
void EntityFree(Entity& entity);
// Moves the entity, keeping its spatial bucket and screen bounds up to date.
void EntityMove(Entity& entity, int16_t x, int16_t y, int16_t z);
// Rebuilds the buckets, and forgets what the step keeps beside the records.
void EntitySpatialRebuild();
// Zero-fills every free record except its links, so a saved image holds no stale data.
void EntityFreeListClear();
// Recomputes every used entity's screen bounds, after the view rotation changed.
void EntitiesScreenBoundsRefresh();
// How many entities may be created at once without eating into the effects' reserve.
uint16_t EntityFreeSlotsUnreserved();
// The bucket of a world position; positions outside the map share the off-map bucket. Inline: every
// walk over a tile's entities starts here.
inline uint16_t EntitySpatialBucket(int16_t x, int16_t y) {
    constexpr int worldSize = EntityMapTiles * 32;
    if (x < 0 || x >= worldSize || y < 0 || y >= worldSize) return EntityOffMapBucket;
    return static_cast<uint16_t>((x >> 5) * EntityMapTiles + (y >> 5));
}
uint16_t EntityListHead(EntityList list);
uint16_t EntityListLength(EntityList list);

// Whether an entity table read from a file can be used: links in range, lists without cycles and
// of their stated lengths, every record on exactly one list that fits its type.
bool EntityTableValidate(const GameStateImage& image);

// Calls visit(Entity&) for each entity of a list, front to back. The next link is read before each
// call, so visit may free the entity or move it to another list (but not the one after it). Never
// walks more than the store.
template <typename Visit> void EntityListForEach(EntityList list, Visit visit) {
    uint16_t index = EntityListHead(list);
    for (int steps = 0; steps < EntityCount; steps++) {
        Entity* entity = EntityGet(index);
        if (entity == nullptr) return;
        index = entity->nextInList;
        visit(*entity);
    }
}

// Calls visit(Entity&) for each entity in the spatial bucket of a world position, newest first, until
// visit returns true. visit must not move or free entities. Never walks more than the store.
template <typename Visit> void EntitiesAtUntil(int16_t x, int16_t y, Visit visit) {
    uint16_t index = EntitySpatialIndex[EntitySpatialBucket(x, y)];
    for (int steps = 0; steps < EntityCount; steps++) {
        Entity* entity = EntityGet(index);
        if (entity == nullptr || visit(*entity)) return;
        index = EntityNextInBucket[index];
    }
}

// Calls visit(Entity&) for each entity in the spatial bucket of a world position, newest first.
// visit must not move or free entities.
template <typename Visit> void EntitiesAtForEach(int16_t x, int16_t y, Visit visit) {
    EntitiesAtUntil(x, y, [&](Entity& entity) {
        visit(entity);
        return false;
    });
}

// Calls visit(Entity&) for each entity on the map within `reach` world units of x, y on both axes,
// walking only the buckets of the tiles that square covers. visit must not move or free entities.
template <typename Visit> void EntitiesWithinForEach(int32_t x, int32_t y, int32_t reach, Visit visit) {
    constexpr int32_t last = EntityMapTiles - 1;
    const int32_t firstTileX = x - reach < 0 ? 0 : (x - reach) >> 5;
    const int32_t firstTileY = y - reach < 0 ? 0 : (y - reach) >> 5;
    const int32_t lastTileX = (x + reach) >> 5 > last ? last : (x + reach) >> 5;
    const int32_t lastTileY = (y + reach) >> 5 > last ? last : (y + reach) >> 5;
    for (int32_t tileX = firstTileX; tileX <= lastTileX; tileX++) {
        for (int32_t tileY = firstTileY; tileY <= lastTileY; tileY++) {
            EntitiesAtForEach(int16_t(tileX << 5), int16_t(tileY << 5), [&](Entity& entity) {
                const int32_t dx = entity.x - x;
                const int32_t dy = entity.y - y;
                if (dx >= -reach && dx <= reach && dy >= -reach && dy <= reach) visit(entity);
            });
        }
    }
}
