// The map element store on a crowded map, in a Release build.
#include <benchmark/benchmark.h>

#include <cstring>

#include "core/game_state_image.h"
#include "core/map.h"

namespace {

// Every tile holds its surface and two records: 49,152 - 16 slots short of full.
void CrowdedMap() {
    std::memset(GameState.mapElementStore, MapElementFreeSlot, sizeof(GameState.mapElementStore));
    uint32_t slot = 0;
    for (int tile = 0; tile < MapTileCount; tile++) {
        int length = slot + 3 + (MapTileCount - tile - 1) <= uint32_t(MapElementCount) - 64 ? 3 : 1;
        for (int i = 0; i < length; i++) {
            MapElement element{0, 0, uint8_t(8 * i + 4), uint8_t(8 * i + 8), {}};
            if (i > 0) element.SetType(MapElementTypeSmallScenery);
            element.SetLastForTile(i == length - 1);
            GameState.mapElementStore[slot++] = element;
        }
    }
    TilePointersRebuild();
}

// Insert a record on a tile of the crowded map and remove it again: each pair moves a run to the
// store's end, so the store keeps running short and compaction and rewrites are paid in turn.
void BM_MapElementInsertRemove(benchmark::State& state) {
    CrowdedMap();
    uint32_t tile = 0;
    for (auto _ : state) {
        tile = (tile * 97 + 31) & (MapTileCount - 1);
        int32_t x = int32_t(tile % MapSize) * TileSize;
        int32_t y = int32_t(tile / MapSize) * TileSize;
        MapElement* element = MapElementInsert(x, y, 10, 0x0f);
        element->SetType(MapElementTypeSmallScenery);
        MapElementRemove(element);
        MapCompactStep();
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_MapElementInsertRemove);

void BM_MapElementsDefragment(benchmark::State& state) {
    CrowdedMap();
    for (auto _ : state)
        MapElementsDefragment();
}
BENCHMARK(BM_MapElementsDefragment);

void BM_MapReset(benchmark::State& state) {
    for (auto _ : state)
        MapReset();
}
BENCHMARK(BM_MapReset);

} // namespace
