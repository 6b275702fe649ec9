#pragma once
// Circuits built piece by piece with the track command's sender, each piece where the track walk
// says the next one goes, with trains on them, and a stand-in for the parts of the train's status
// that push it: the station's drive and the chain lift.
#include <gtest/gtest.h>

#include <vector>

#include "core/entity.h"
#include "rides/trains.h"
#include "rides/vehicle.h"
#include "rides/vehicle_motion.h"
#include "rides/vehicle_paths.h"
#include "rides/vehicle_physics_tables.h"
#include "track_fixture.h"

namespace circuit_fixture {

using namespace track_fixture;

using CircuitPiece = park_builder::TrackRunPiece;

struct BuiltPiece {
    uint8_t piece;
    int32_t x;
    int32_t y;
    int32_t z;
    uint8_t direction;
};

// The track starts here heading -x, with room on the park's land for a long straight.
inline constexpr int StartTileX = 22;
inline constexpr int StartTileY = 25;

// Builds the pieces from the start tile at z heading direction 0; the first failure stops the build.
inline std::vector<BuiltPiece> BuildTrack(const std::vector<CircuitPiece>& pieces, int32_t z) {
    std::vector<park_builder::PlacedPiece> placed;
    park_builder::TrackRunBuild(TestRide, pieces, {World(StartTileX), World(StartTileY), z, 0}, &placed);
    if (placed.size() < pieces.size())
        ADD_FAILURE() << "piece " << int(pieces[placed.size()].piece) << ": " << GameCommandErrorText;
    std::vector<BuiltPiece> built;
    for (const park_builder::PlacedPiece& piece : placed)
        built.push_back({piece.piece, piece.x, piece.y, piece.z, piece.direction});
    return built;
}

// The pieces of a circuit: a platform of three tiles, a U-turn, the back straight, a U-turn and a
// front straight as long as the back one, into the platform again.
inline std::vector<CircuitPiece> Circuit(const std::vector<CircuitPiece>& backStraight, int backTiles) {
    std::vector<CircuitPiece> pieces(3, {TrackPieceStationEnd});
    pieces.push_back({42});
    pieces.push_back({42});
    pieces.insert(pieces.end(), backStraight.begin(), backStraight.end());
    pieces.push_back({42});
    pieces.push_back({42});
    for (int tile = 3; tile < backTiles; tile++)
        pieces.push_back({TrackPieceFlat});
    return pieces;
}

// A ride of the type on the pieces, with trains of the type's first train type created on it.
inline RideRecord& RideOnTrack(uint8_t rideType, const std::vector<CircuitPiece>& pieces, uint8_t trains,
                               uint8_t cars, int32_t z = 16) {
    FlatPark(Land);
    EntityStoreReset();
    RideRecord& ride = MakeRide(rideType);
    BuildTrack(pieces, z);
    ride.trainType = RideTypeAllowedTrainTypes(ride.type)[0];
    ride.requestedTrainCount = trains;
    ride.requestedCarsPerTrain = cars;
    RideVehiclesUpdateSettings(TestRide);
    EXPECT_TRUE(RideVehiclesCreate(TestRide, true)) << GameCommandErrorText;
    return ride;
}

inline Entity& TrainHead(const RideRecord& ride, int train = 0) {
    return *VehicleGet(ride.vehicles[train]);
}
inline VehicleFields& Train(const RideRecord& ride, int train = 0) {
    return VehicleOf(TrainHead(ride, train));
}
inline uint8_t PieceOf(const VehicleFields& car) {
    return uint8_t(car.trackTypeAndDirection >> 2);
}

// What the train's status does with a motion step's result on a plain circuit: the platform drives
// slow trains on, the chain pulls them up.
inline constexpr int32_t StationSpeed = 0x20364;
inline constexpr int32_t StationPush = 0xce2;
inline constexpr int32_t LiftSpeed = 0x25f04;
inline constexpr int32_t LiftPush = 0x3cb3;

inline VehicleMotionResult DriveStep(Entity& head) {
    const VehicleMotionResult result = VehicleTrackMotion(head);
    VehicleFields& train = VehicleOf(head);
    if ((result.flags & VehicleMotionOnLift) && train.velocity < LiftSpeed)
        train.acceleration = LiftPush;
    else if ((result.flags & VehicleMotionOnStation) && train.velocity < StationSpeed)
        train.acceleration = StationPush;
    return result;
}

// A chain lift up three slopes, a level tile at the top, a drop down the same again.
inline constexpr uint8_t FlatToUp = 6;
inline constexpr uint8_t Up = 4;
inline constexpr uint8_t UpToFlat = 9;
inline constexpr uint8_t FlatToDown = 12;
inline constexpr uint8_t Down = 10;
inline constexpr uint8_t DownToFlat = 15;
inline constexpr int HillSlopes = 3;

inline std::vector<CircuitPiece> HillPieces() {
    std::vector<CircuitPiece> back{{FlatToUp, true}};
    for (int i = 0; i < HillSlopes; i++)
        back.push_back({Up, true});
    back.push_back({UpToFlat, true});
    back.push_back({TrackPieceFlat});
    back.push_back({FlatToDown});
    for (int i = 0; i < HillSlopes; i++)
        back.push_back({Down});
    back.push_back({DownToFlat});
    return back;
}

inline std::vector<CircuitPiece> HillCircuit() {
    const std::vector<CircuitPiece> back = HillPieces();
    return Circuit(back, int(back.size()));
}

// The square of the highest speed a train can have at the foot of the hill's drop: what it carried
// over the top, and what gravity gives it along every record of the way down (speed x change of
// speed = gravity x distance, in the units of the motion).
inline double DropSpeedSquaredBound() {
    double work = 0;
    for (uint8_t piece : {FlatToDown, Down, Down, Down, DownToFlat}) {
        const VehiclePath path = VehiclePathGet(VehiclePathCentre, piece, 0);
        for (int i = 1; i < path.count; i++) {
            const VehiclePositionRecord& a = path.records[i - 1];
            const VehiclePositionRecord& b = path.records[i];
            const int axes = (a.x != b.x) | (a.y != b.y) << 1 | (a.z != b.z) << 2;
            work += double(VehiclePitchGravityTable[b.pitch]) * VehicleStepCostTable[axes];
        }
    }
    const double overTheTop = double(LiftSpeed + LiftPush);
    return overTheTop * overTheTop + 2 * work;
}

} // namespace circuit_fixture
