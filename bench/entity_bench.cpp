// The entity store's hot paths: allocation, moves between tiles and freeing, in a Release build.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/entity.h"

namespace {

// Fills the store with people spread over a square of tiles, side tiles wide.
std::vector<Entity*> Crowd(int count, int side) {
    EntityStoreReset();
    std::vector<Entity*> crowd;
    for (int i = 0; i < count; i++) {
        Entity* entity = EntityAllocate(0);
        entity->type = EntityTypePerson;
        EntityMove(*entity, static_cast<int16_t>((i % side) * 32 + 16),
                   static_cast<int16_t>((i / side % side) * 32 + 16), 0);
        EntityListMove(*entity, EntityListPeople);
        crowd.push_back(entity);
    }
    return crowd;
}

} // namespace

// One entity's whole life: allocated, placed, filed on its list, freed.
static void BM_EntityAllocateAndFree(benchmark::State& state) {
    Crowd(static_cast<int>(state.range(0)), 16);
    for (auto _ : state) {
        Entity* entity = EntityAllocate(0);
        entity->type = EntityTypeLitter;
        EntityMove(*entity, 200, 200, 8);
        EntityListMove(*entity, EntityListLitter);
        EntityFree(*entity);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EntityAllocateAndFree)->Arg(0)->Arg(4000);

// Every entity of a crowd of 4,000 steps range(1) units along x and back. range(0) is the side of
// the square of tiles they stand on: a smaller square means longer bucket chains to unlink from.
// A step of 1 stays within the tile and touches no chain.
static void BM_EntityMove(benchmark::State& state) {
    const std::vector<Entity*> crowd = Crowd(4000, static_cast<int>(state.range(0)));
    int16_t step = static_cast<int16_t>(state.range(1));
    for (auto _ : state) {
        for (Entity* entity : crowd)
            EntityMove(*entity, static_cast<int16_t>(entity->x + step), entity->y, entity->z);
        step = static_cast<int16_t>(-step);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(crowd.size()));
}
BENCHMARK(BM_EntityMove)->Args({64, 1})->Args({64, 32})->Args({16, 32});
