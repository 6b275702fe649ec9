// The landscaping commands over the largest tool areas, in a Release build.
#include <benchmark/benchmark.h>

#include "core/game_command.h"
#include "core/game_state_image.h"
#include "core/land.h"
#include "core/land_rights.h"
#include "core/map.h"
#include "park/pause.h"

namespace {

constexpr uint16_t ApplyFree = GameCommandFlagApply | GameCommandFlagFree;

// Flat land at 40 over the whole map, all of it the park's.
void OwnedFlatMap() {
    MapReset();
    for (int y = 0; y < MapSize; y++) {
        for (int x = 0; x < MapSize; x++)
            *MapTileFirst(x, y) = MapElement{0, MapElementLastForTile, 40, 40, {0, 0, 1, OwnershipLandOwned}};
    }
    GameState.parkRecord.flags = 0;
    if (GamePausedNow()) PauseToggle();
}

GameCommandArgs Area(int tileX, int tileY, int side, uint32_t third) {
    GameCommandArgs args;
    args.x = tileX * TileSize;
    args.y = tileY * TileSize;
    const int32_t last = (side - 1) * TileSize;
    MapAreaPack(args, args.x, args.y, args.x + last, args.y + last);
    args.values[2] = third;
    return args;
}

// A 16 x 16 area raised and lowered again: 256 nested height changes each way.
void BM_LandRaiseLowerArea(benchmark::State& state) {
    OwnedFlatMap();
    for (auto _ : state) {
        GameCommandArgs raise = Area(40, 40, 16, LandModeWholeTile);
        GameCommandArgs lower = raise;
        benchmark::DoNotOptimize(GameCommandExecute(GameCommand::LandRaise, ApplyFree, raise));
        benchmark::DoNotOptimize(GameCommandExecute(GameCommand::LandLower, ApplyFree, lower));
    }
}
BENCHMARK(BM_LandRaiseLowerArea);

// A one-tile smoothing raise and lower: eight rings of neighbours compared each way.
void BM_LandSmoothOneTile(benchmark::State& state) {
    OwnedFlatMap();
    for (auto _ : state) {
        GameCommandArgs raise = Area(60, 60, 1, 1);
        GameCommandArgs lower = Area(60, 60, 1, uint32_t(-1));
        benchmark::DoNotOptimize(GameCommandExecute(GameCommand::LandSmoothRaiseLower, ApplyFree, raise));
        benchmark::DoNotOptimize(GameCommandExecute(GameCommand::LandSmoothRaiseLower, ApplyFree, lower));
    }
}
BENCHMARK(BM_LandSmoothOneTile);

// Water raised and lowered over a 16 x 16 area.
void BM_WaterRaiseLowerArea(benchmark::State& state) {
    OwnedFlatMap();
    for (auto _ : state) {
        GameCommandArgs raise = Area(40, 40, 16, 0);
        GameCommandArgs lower = raise;
        benchmark::DoNotOptimize(GameCommandExecute(GameCommand::WaterRaise, ApplyFree, raise));
        benchmark::DoNotOptimize(GameCommandExecute(GameCommand::WaterLower, ApplyFree, lower));
    }
}
BENCHMARK(BM_WaterRaiseLowerArea);

} // namespace
