// The ride step over a full ride store, in a Release build.
#include <benchmark/benchmark.h>

#include "core/game_state_image.h"
#include "core/map.h"
#include "rides/ride.h"
#include "rides/ride_type.h"

namespace {

constexpr uint8_t LandBase = 14;

// Every record used, open, each with a station piece on its own tile.
void FullRideStore() {
    // One element per tile, each the last of its tile, fills the front of the store; the rest is
    // set free, leaving room for the station pieces inserted below.
    for (int i = 0; i < MapTileCount; i++)
        GameState.mapElementStore[i] = MapElement{0, MapElementLastForTile, LandBase, LandBase, {}};
    for (int i = MapTileCount; i < MapElementCount; i++)
        GameState.mapElementStore[i].SetFree();
    // The store was just filled by hand, so the tile pointers are rebuilt before MapElementInsert
    // works on those tiles.
    TilePointersRebuild();
    RideStoreReset();
    for (int number = 0; number < RideCount; number++) {
        RideRecord& ride = GameState.rideArray[number];
        ride.type = static_cast<uint8_t>(number % RideTypeCount);
        ride.mode = RideTypeAllowedModes(ride.type)[0];
        ride.status = RideStatusOpen;
        // A hundred rides to a row keeps the tiles distinct: ride 123 stands on tile (23, 1),
        // packed as 23 | 1 << 8 = 279.
        const int tileX = number % 100;
        const int tileY = number / 100;
        ride.stationStart[0] = static_cast<uint16_t>(tileX | tileY << 8);
        // Only station 0 exists, matching the single piece laid for each ride.
        for (int station = 1; station < RideStationCount; station++)
            ride.stationStart[station] = RideStationNone;
        ride.stationHeight[0] = LandBase;
        ride.reliability = 0x64ff;
        ride.reliabilityDeclineFactor = 10;
        ride.runningCost = 20;
        MapElement& piece = *MapElementInsert(tileX * TileSize, tileY * TileSize, LandBase, 0x0f);
        piece.SetType(MapElementTypeTrack);
        piece.clearanceHeight = LandBase + 4;
        piece.SetTrackRide(static_cast<uint8_t>(number));
    }
}

} // namespace

static void BM_RidesStepFullStore(benchmark::State& state) {
    FullRideStore();
    for (auto _ : state) {
        // RidesStep runs alone here, so the counter is advanced by hand, giving each iteration a
        // new step number.
        GameState.stepCounter++;
        RidesStep();
    }
    // An item is one ride, not one step.
    state.SetItemsProcessed(state.iterations() * RideCount);
}
BENCHMARK(BM_RidesStepFullStore);
