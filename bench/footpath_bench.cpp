// Footpath commands on a long queue line, in a Release build.
#include <benchmark/benchmark.h>

#include <cstring>

#include "core/footpath.h"
#include "core/game_state_image.h"
#include "core/land_rights.h"
#include "core/map.h"
#include "park/pause.h"

namespace {

constexpr uint8_t Land = 14;
constexpr uint8_t Ride = 0;

// A flat owned map, a ride entrance on (2, 2) facing +x, and a queue line snaking away from it
// through rows of 100 tiles: `rows` x 100 queue paths in one chain.
void LongQueue(int rows) {
    std::memset(GameState.mapElementStore, MapElementFreeSlot, sizeof(GameState.mapElementStore));
    for (int i = 0; i < MapTileCount; i++)
        GameState.mapElementStore[i] =
            MapElement{0, MapElementLastForTile, Land, Land, {0, 0, 1, OwnershipLandOwned}};
    TilePointersRebuild();
    GamePaused = 0;
    for (RideRecord& ride : GameState.rideArray)
        ride.type = RideTypeNone;
    GameState.rideArray[Ride].type = 5;
    for (uint16_t& tile : GameState.rideArray[Ride].stationEntrance)
        tile = TilePositionNone;
    MapElement* entrance = MapElementInsert(2 * TileSize, 2 * TileSize, Land, MapElementQuartersMask);
    entrance->EntranceInit({.direction = 2, .clearanceHeight = Land + 20, .ride = Ride});
    GameState.rideArray[Ride].stationEntrance[0] = uint16_t(2 | (2 << 8));
    for (int row = 0; row < rows; row++) {
        const int tileY = 2 + row * 2;
        for (int column = 0; column < 100; column++) {
            const int tileX = (row & 1) ? 102 - column : 3 + column;
            GameCommandArgs args = FootpathPlaceArgs(tileX, tileY, Land, FootpathTypeQueue, 0, 0);
            GameCommandExecute(GameCommand::FootpathPlace, GameCommandFlagApply | GameCommandFlagFree, args);
        }
        if (row + 1 < rows) {
            const int tileX = (row & 1) ? 3 : 102;
            GameCommandArgs args = FootpathPlaceArgs(tileX, tileY + 1, Land, FootpathTypeQueue, 0, 0);
            GameCommandExecute(GameCommand::FootpathPlace, GameCommandFlagApply | GameCommandFlagFree, args);
        }
    }
}

// Removing and rebuilding the path in front of the entrance clears and relabels the whole line.
void BM_QueueLineRelabel(benchmark::State& state) {
    LongQueue(int(state.range(0)));
    for (auto _ : state) {
        GameCommandArgs remove = FootpathRemoveArgs(3, 2, Land);
        GameCommandExecute(GameCommand::FootpathRemove, GameCommandFlagApply | GameCommandFlagFree, remove);
        GameCommandArgs place = FootpathPlaceArgs(3, 2, Land, FootpathTypeQueue, 0, 0);
        GameCommandExecute(GameCommand::FootpathPlace, GameCommandFlagApply | GameCommandFlagFree, place);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * 100);
}
BENCHMARK(BM_QueueLineRelabel)->Arg(1)->Arg(10);

} // namespace
