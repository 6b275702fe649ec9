// Twenty coasters with their trains full, driven lap after lap by the track motion, in a Release
// build: steps per second of all of them together.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/entity.h"
#include "core/game_command.h"
#include "core/game_state_image.h"
#include "core/land_rights.h"
#include "core/map.h"
#include "park/finance.h"
#include "rides/ride.h"
#include "rides/ride_commands.h"
#include "rides/ride_type.h"
#include "rides/track.h"
#include "rides/track_pieces.h"
#include "rides/trains.h"
#include "rides/vehicle.h"
#include "rides/vehicle_motion.h"
#include "rides/vehicle_paths.h"

namespace {

constexpr int Coasters = 20;
constexpr uint8_t Land = 4;
constexpr int32_t TrackZ = 16;
constexpr int StartTileX = 20;
constexpr int RowsApart = 6;
constexpr uint16_t Free = GameCommandFlagApply | GameCommandFlagFree;

// The platform, a U-turn, a chain lift up three slopes and the drop down again, a U-turn and the
// straight back into the platform.
std::vector<std::pair<uint8_t, bool>> HillCircuit() {
    std::vector<std::pair<uint8_t, bool>> pieces{
        {1, false},  {1, false},  {1, false},  {42, false}, {42, false}, {6, true},
        {4, true},   {4, true},   {4, true},   {9, true},   {0, false},  {12, false},
        {10, false}, {10, false}, {10, false}, {15, false}, {42, false}, {42, false}};
    for (int tile = 3; tile < 11; tile++)
        pieces.push_back({0, false});
    return pieces;
}

void FlatOwnedLand() {
    MapReset();
    for (int y = 0; y < MapSize; y++)
        for (int x = 0; x < MapSize; x++) {
            MapElement& surface = *MapTileFirst(x, y);
            surface = MapElement{0, MapElementLastForTile, Land, Land, {0, 0, 1, 0}};
            surface.SetSurfaceOwnership(OwnershipLandOwned);
        }
    FinanceReset();
    RideStoreReset();
    EntityStoreReset();
    VehiclePathsGenerate();
}

void CoasterBuild(int tileY) {
    GameCommandArgs create = RideCommandArgs(RideTypeSteelRollerCoaster);
    if (GameCommandExecute(GameCommand::RideCreate, Free, create) == GameCommandFailure) return;
    const uint8_t rideIndex = uint8_t(create.output);
    int32_t x = StartTileX * TileSize;
    int32_t y = tileY * TileSize;
    int32_t z = TrackZ;
    uint8_t direction = 0;
    for (const auto& [piece, chain] : HillCircuit()) {
        z -= TrackPieceCoordinatesTable[piece].startZ;
        GameCommandArgs place = TrackPiecePlaceArgs(x, y, z, rideIndex, piece, direction, chain);
        if (GameCommandExecute(GameCommand::TrackPiecePlace, Free, place) == GameCommandFailure) return;
        const uint8_t lastBlock = uint8_t(TrackPieceBlockCount(piece) - 1);
        const TrackBlockRecord& block = RideTrackBlockTables[piece][lastBlock];
        const TrackOffset offset = TrackOffsetRotate(block.x, block.y, direction);
        const MapElement* last =
            TrackBlockFind(x + offset.x, y + offset.y, uint8_t((z + block.z) / HeightUnitWorldZ), piece,
                           direction, lastBlock, rideIndex);
        if (last == nullptr) return;
        const TrackWalkResult next = TrackNextPiece(x + offset.x, y + offset.y, *last);
        x = next.x;
        y = next.y;
        z = next.z;
        direction = next.direction & 3;
    }
    RideRecord& ride = GameState.rideArray[rideIndex];
    ride.trainType = RideTypeAllowedTrainTypes(ride.type)[0];
    ride.requestedTrainCount = RideTrainCount;
    ride.requestedCarsPerTrain = TrainCarsMost;
    RideVehiclesUpdateSettings(rideIndex);
    RideVehiclesCreate(rideIndex, true);
}

// The pushes of the train's status on this plain circuit: the platform's drive and the chain.
void DriveStep(Entity& head) {
    const VehicleMotionResult result = VehicleTrackMotion(head);
    VehicleFields& train = VehicleOf(head);
    if ((result.flags & VehicleMotionOnLift) && train.velocity < 0x25f04)
        train.acceleration = 0x3cb3;
    else if ((result.flags & VehicleMotionOnStation) && train.velocity < 0x20364)
        train.acceleration = 0xce2;
}

void CoastersRun(benchmark::State& state) {
    FlatOwnedLand();
    for (int coaster = 0; coaster < Coasters; coaster++)
        CoasterBuild(4 + coaster * RowsApart);
    std::vector<Entity*> trains;
    int cars = 0;
    for (int rideIndex = 0; rideIndex < RideCount; rideIndex++) {
        const RideRecord* ride = RideGet(uint8_t(rideIndex));
        if (ride == nullptr) continue;
        for (uint16_t first : ride->vehicles)
            if (Entity* head = VehicleGet(first)) {
                trains.push_back(head);
                for (Entity* car = head; car != nullptr; car = VehicleGet(VehicleOf(*car).nextCar))
                    cars++;
            }
    }
    // Let the trains spread round their circuits before measuring.
    for (int step = 0; step < 2000; step++)
        for (Entity* head : trains)
            DriveStep(*head);
    for (auto _ : state)
        for (Entity* head : trains)
            DriveStep(*head);
    state.counters["trains"] = double(trains.size());
    state.counters["cars"] = double(cars);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(CoastersRun)->Unit(benchmark::kMicrosecond);

} // namespace
