// The per-step work of effects, litter and the tile step, in a Release build.
#include <benchmark/benchmark.h>

#include "core/effects.h"
#include "core/game_state_image.h"
#include "core/land_rights.h"
#include "core/map.h"
#include "core/map_animation.h"

namespace {

constexpr uint8_t LandBase = 14;

void FlatOwnedMap() {
    EntityStoreReset();
    for (int i = 0; i < MapTileCount; i++)
        GameState.mapElementStore[i] =
            MapElement{0, MapElementLastForTile, LandBase, LandBase, {0, 0, 1, OwnershipLandOwned}};
    for (int i = MapTileCount; i < MapElementCount; i++)
        GameState.mapElementStore[i].SetFree();
    TilePointersRebuild();
}

} // namespace

// A crash's worth of debris, clouds and flares stepped until they are all gone.
static void BM_CrashEffectsLife(benchmark::State& state) {
    FlatOwnedMap();
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        for (int i = 0; i < count; i++) {
            CrashParticleCreate(2048 + i, 2048, 200, 1, 2);
            ExplosionCloudCreate(2048, 2048 + i, 60);
        }
        while (EntityListLength(EntityListEffects) != 0) {
            GameState.stepCounter++;
            MiscEntitiesStep();
        }
    }
    state.SetItemsProcessed(state.iterations() * count * 2);
}
BENCHMARK(BM_CrashEffectsLife)->Arg(10)->Arg(200);

// Dropping litter on a full park: each drop first finds the oldest of 500.
static void BM_LitterDropAtTheCap(benchmark::State& state) {
    FlatOwnedMap();
    MapElement& path = *MapElementInsert(2048, 2048, LandBase, 0x0f);
    path.SetType(MapElementTypePath);
    for (auto _ : state) {
        GameState.worldTicks++;
        LitterCreate(2064, 2064, LandBase * 4, 0, 1);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LitterDropAtTheCap);

// One step of the tile step over a map of growing grass.
static void BM_MapTileStep(benchmark::State& state) {
    FlatOwnedMap();
    for (auto _ : state)
        MapTileStep();
    state.SetItemsProcessed(state.iterations() * MapTileStepTilesPerStep);
}
BENCHMARK(BM_MapTileStep);
