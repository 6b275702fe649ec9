// Litter: what guests drop on the paths, until the staff sweep it or building clears it.
#include <array>
#include <cstdlib>
#include <cstring>

#include "core/effects.h"
#include "core/game_state_image.h"
#include "core/land_rights.h"
#include "core/map.h"

namespace {

constexpr uint8_t LitterHalfWidth = 6;
constexpr uint8_t LitterHeightAbove = 6;
constexpr uint8_t LitterHeightBelow = 3;
constexpr uint8_t LitterDirection = 1;
// Litter lands this far from the point it was dropped at; a tile step is eight times as long.
constexpr int32_t LitterDropDivisor = 8;
// A path takes the litter that lands within this height above its base.
constexpr int32_t PathLitterHeight = 32;
constexpr int32_t RemoveAtHeightRange = 32;
constexpr int32_t SweepHeightRange = 16;
constexpr int32_t SweepReach = 8;

bool PathUnder(int32_t x, int32_t y, int32_t z) {
    MapElement* element = MapTileFirstAt(x, y);
    for (int walked = 0; element != nullptr && walked < MapElementCount; walked++, element++) {
        if (element->Type() == MapElementTypePath && !element->IsMarked()) {
            const int32_t base = element->baseHeight * HeightUnitWorldZ;
            if (base <= z && z < base + PathLitterHeight) return true;
        }
        if (element->IsLastForTile()) break;
    }
    return false;
}

// The litter dropped last; ages count back from now, so the tick counter may wrap. Among litter
// dropped in the same tick, the first in the list.
Entity* NewestLitter() {
    Entity* newest = nullptr;
    uint32_t newestAge = 0;
    EntityListForEach(EntityListLitter, [&](Entity& entity) {
        const uint32_t age = GameState.worldTicks - LitterOf(entity).creationTick;
        if (newest == nullptr || age < newestAge) {
            newest = &entity;
            newestAge = age;
        }
    });
    return newest;
}

// Frees the litter of the tile at world x, y that `near` picks. The bucket walk must not free, so
// the picks are gathered first.
template <typename Near> int LitterRemoveWhere(int32_t x, int32_t y, Near near) {
    if (!WorldInMap(x, y)) return 0;
    std::array<uint16_t, EntityCount> picked;
    int count = 0;
    EntitiesAtForEach(int16_t(x), int16_t(y), [&](Entity& entity) {
        if (entity.type == EntityTypeLitter && near(entity)) picked[count++] = entity.index;
    });
    for (int i = 0; i < count; i++) {
        if (Entity* entity = EntityGet(picked[i])) EntityFree(*entity);
    }
    return count;
}

} // namespace

void LitterCreate(int32_t x, int32_t y, int32_t z, uint8_t direction, uint8_t kind) {
    if (kind >= LitterKindCount) return;
    const WorldDelta drop = DirectionDeltaTable[(direction >> 3) & 3];
    x += drop.x / LitterDropDivisor;
    y += drop.y / LitterDropDivisor;
    if (!WorldInMap(x, y) || z < 0 || z > INT16_MAX) return;
    if (LandBuildRightsCheck(x, y, z) || !PathUnder(x, y, z)) return;

    if (EntityListLength(EntityListLitter) >= LitterCap) {
        if (Entity* newest = NewestLitter()) EntityFree(*newest);
    }
    Entity* entity = EntityAllocate(0);
    if (entity == nullptr) return;
    std::memset(entity->kindHeadBytes, 0, sizeof entity->kindHeadBytes);
    std::memset(entity->kindBytes, 0, sizeof entity->kindBytes);
    entity->type = EntityTypeLitter;
    entity->kind = kind;
    entity->direction = LitterDirection;
    entity->halfWidth = LitterHalfWidth;
    entity->heightAbove = LitterHeightAbove;
    entity->heightBelow = LitterHeightBelow;
    LitterOf(*entity).creationTick = GameState.worldTicks;
    EntityMove(*entity, int16_t(x), int16_t(y), int16_t(z));
    EntityListMove(*entity, EntityListLitter);
}

void LitterRemoveAt(int32_t x, int32_t y, int32_t z) {
    LitterRemoveWhere(x, y,
                      [z](const Entity& entity) { return std::abs(entity.z - z) <= RemoveAtHeightRange; });
}

int LitterFindNear(int32_t x, int32_t y, int32_t z) {
    return LitterRemoveWhere(x, y, [x, y, z](const Entity& entity) {
        return std::abs(entity.z - z) <= SweepHeightRange && std::abs(entity.x - x) <= SweepReach &&
               std::abs(entity.y - y) <= SweepReach;
    });
}
