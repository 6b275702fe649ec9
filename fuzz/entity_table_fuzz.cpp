// Entity tables as a saved game may bring them: a store the game made, with the input's byte edits
// in its record heads and list tables. A table the validator accepts must survive the store's own
// work without a fault and stay valid.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>

#include "core/entity.h"
#include "core/game_state_image.h"

namespace {

// Starts each input from the same 40-entity store, applies four-byte edits to it and asks the
// validator about the result. A refused table ends the run quietly; an accepted one goes through
// allocations, moves, list changes and frees, and must then validate again or the process aborts.
// Every step works on the global GameState, so the store has to be repopulated first to clear what
// the previous input left.
constexpr int EditedHeadBytes = 0x24;
constexpr int ListTableBytes = 2 * EntityListCount * 2;

void Populate() {
    EntityStoreReset();
    const EntityType types[] = {EntityTypeVehicle, EntityTypePerson, EntityTypeEffect, EntityTypeLitter};
    const EntityList lists[] = {EntityListVehicles, EntityListPeople, EntityListEffects, EntityListLitter};
    for (int i = 0; i < 40; i++) {
        Entity* entity = EntityAllocate(0);
        entity->type = types[i % 4];
        EntityMove(*entity, static_cast<int16_t>(i * 90), static_cast<int16_t>(i * 40), 0);
        // Entities 0, 5, 10 and so on, 8 of the 40, stay where allocation left them.
        if (i % 5 != 0) EntityListMove(*entity, lists[i % 4]);
    }
}

void Edit(uint16_t record, uint8_t byte, uint8_t value) {
    // The extra value past the last record stands for the list tables, so one 16-bit number
    // reaches both.
    const int target = record % (EntityCount + 1);
    if (target == EntityCount) {
        reinterpret_cast<uint8_t*>(GameState.entityListHeads)[byte % ListTableBytes] = value;
    } else {
        reinterpret_cast<uint8_t*>(&GameState.entityArray[target])[byte % EditedHeadBytes] = value;
    }
}

void Exercise() {
    EntitySpatialRebuild();
    for (int i = 0; i < 8; i++) {
        Entity* entity = EntityAllocate(i % 2 ? EntityAllocateEffect : 0);
        // A null result only ends the allocations early; it does not count as a failure.
        if (entity == nullptr) break;
        entity->type = i % 2 ? EntityTypeEffect : EntityTypeLitter;
        EntityMove(*entity, static_cast<int16_t>(i * 500), 100, 0);
        EntityListMove(*entity, i % 2 ? EntityListEffects : EntityListLitter);
    }
    for (EntityList list : {EntityListVehicles, EntityListPeople, EntityListNew}) {
        EntityListForEach(list, [](Entity& entity) {
            EntityMove(entity, static_cast<int16_t>(entity.x + 40), entity.y, entity.z);
        });
    }
    EntitiesScreenBoundsRefresh();
    EntityListForEach(EntityListEffects, [](Entity& entity) { EntityFree(entity); });
    EntityFreeListClear();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Populate();
    // A tail shorter than four bytes is ignored.
    for (size_t at = 0; at + 4 <= size; at += 4)
        Edit(static_cast<uint16_t>(data[at] | data[at + 1] << 8), data[at + 2], data[at + 3]);
    if (!EntityTableValidate(GameState)) return 0;
    Exercise();
    if (!EntityTableValidate(GameState)) std::abort();
    return 0;
}
