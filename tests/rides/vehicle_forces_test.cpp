#include <gtest/gtest.h>

#include <vector>

#include "circuit_fixture.h"
#include "rides/vehicle_paths.h"

using namespace circuit_fixture;

namespace {

Entity& LoneCar() {
    EntityStoreReset();
    Entity& entity = *EntityAllocate(0);
    entity.type = EntityTypeVehicle;
    VehicleOf(entity).nextCar = EntityNone;
    return entity;
}

} // namespace

TEST(VehicleGForces, FromThePitchBankAndTheRadiusOfThePiece) {
    // At rest on the level a rider feels 1 g (the cosine tables stop a hair short of 1.0).
    constexpr int32_t Speed = 0x60000;
    constexpr int32_t Resting = 655359;
    struct Case {
        const char* what;
        uint8_t piece;
        uint16_t progress;
        uint8_t pitch;
        uint8_t bank;
        int32_t velocity;
        VehicleForces expected;
    };
    const Case cases[] = {
        {"level at rest", 0, 0, 0, 0, 0, {99, 0}},
        {"level, fast", 0, 0, 0, 0, Speed, {99, 0}},
        {"foot of a fall", 15, 10, 0, 0, Speed, {(Resting + Speed * 98 / 103) * 10 >> 16, 0}},
        {"the same backward", 15, 10, 0, 0, -Speed, {(Resting + Speed * 98 / 103) * 10 >> 16, 0}},
        {"over a crest", 9, 10, 0, 0, Speed, {(Resting - Speed * 98 / 103) * 10 >> 16, 0}},
        {"a left turn", 42, 10, 0, 0, Speed, {99, (Speed * 98 / 59) * 10 >> 16}},
        {"a right turn", 43, 10, 0, 0, Speed, {99, -((Speed * 98 / 59) * 10 >> 16) - 1}},
        {"upside down", 0, 0, 16, 0, 0, {-100, 0}},
        {"the top of a half loop, whose radius runs out",
         VehiclePathHalfLoopUpPiece,
         211,
         0,
         0,
         Speed,
         {99, 0}},
        {"a pitch image past the table", 0, 0, 200, 200, 0, {99, 0}},
        {"an unknown piece", 250, 0, 0, 0, Speed, {99, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Entity& entity = LoneCar();
        VehicleFields& car = VehicleOf(entity);
        car.trackTypeAndDirection = uint16_t(c.piece << 2);
        car.trackProgress = c.progress;
        car.velocity = c.velocity;
        VehiclePitch(entity) = c.pitch;
        VehicleBank(entity) = c.bank;
        const VehicleForces forces = VehicleGForces(entity);
        EXPECT_EQ(forces.vertical, c.expected.vertical);
        EXPECT_EQ(forces.lateral, c.expected.lateral);
    }
}

TEST(VehicleSwingUpdate, SuspendedCarsSwingOutOnCurvesAndSettleOnStraights) {
    Entity& entity = LoneCar();
    VehicleFields& car = VehicleOf(entity);
    car.vehicleType = 4;
    car.velocity = 0x80000;
    car.trackTypeAndDirection = uint16_t(42 << 2);
    int32_t widest = 0;
    for (int step = 0; step < 200; step++) {
        VehicleSwingUpdate(entity);
        widest = std::max(widest, std::abs(int32_t(int8_t(car.swingPosition))));
        ASSERT_LE(std::abs(car.suspendedSwingSpeed), 0x600);
    }
    EXPECT_GT(widest, 8);
    EXPECT_NE(car.swingFrame, 0);
    car.trackTypeAndDirection = 0;
    for (int step = 0; step < 2000; step++)
        VehicleSwingUpdate(entity);
    EXPECT_LE(std::abs(int32_t(int8_t(car.swingPosition))), 1);
    EXPECT_LE(std::abs(car.suspendedSwingSpeed), 500);
}

TEST(VehicleSpinUpdate, CurvesSetSpinningCarsTurningNoFasterThanTheirRate) {
    Entity& entity = LoneCar();
    VehicleFields& car = VehicleOf(entity);
    car.vehicleType = 7;
    car.velocity = 0x80000;
    car.trackTypeAndDirection = uint16_t(42 << 2);
    std::vector<uint8_t> frames;
    for (int step = 0; step < 300; step++) {
        VehicleSpinUpdate(entity);
        ASSERT_LE(std::abs(int16_t(car.swingSpeed)), 0xc71);
        if (frames.empty() || frames.back() != car.swingFrame) frames.push_back(car.swingFrame);
    }
    EXPECT_GT(frames.size(), 8u) << "it turned round more than once";
    car.vehicleType = 250;
    const uint16_t angle = car.swingAngle;
    VehicleSpinUpdate(entity);
    EXPECT_EQ(car.swingAngle, angle) << "an unknown vehicle type is left alone";
}

TEST(VehicleTrackMotion, ChairsRideOutAlongOneCableRoundTheWheelsAndBackAlongTheOther) {
    FlatPark(Land);
    EntityStoreReset();
    RideRecord& ride = MakeRide(RideTypeChairlift);
    std::vector<CircuitPiece> pieces{{TrackPieceStationEnd}};
    for (int i = 0; i < 4; i++)
        pieces.push_back({TrackPieceFlat});
    pieces.push_back({TrackPieceStationEnd});
    const std::vector<BuiltPiece> built = BuildTrack(pieces, 16);
    ASSERT_EQ(built.size(), pieces.size());
    // The wheels turn on the two end pieces.
    ride.chairliftBullwheelTile[0] = uint16_t(built.front().x / TileSize | (built.front().y / TileSize) << 8);
    ride.chairliftBullwheelTile[1] = uint16_t(built.back().x / TileSize | (built.back().y / TileSize) << 8);
    ride.chairliftBullwheelHeight[0] = ride.chairliftBullwheelHeight[1] = 4;
    ride.trainType = RideTypeAllowedTrainTypes(ride.type)[0];
    ride.trainCount = 1;
    ride.carsPerTrain = 1;
    ride.operationOption = 4;
    ASSERT_TRUE(RideVehiclesCreate(TestRide, true));
    Entity& chair = TrainHead(ride);
    std::vector<uint8_t> kinds{VehicleOf(chair).trackPathKind};
    for (int step = 0; step < 3000; step++) {
        const VehicleMotionResult result = VehicleTrackMotion(chair);
        ASSERT_FALSE(result.flags & VehicleMotionTrackEnd)
            << "step " << step << " piece " << int(PieceOf(VehicleOf(chair)));
        EXPECT_EQ(VehicleOf(chair).velocity, 4 << 16) << "chairs go at the set speed";
        if (VehicleOf(chair).trackPathKind != kinds.back()) kinds.push_back(VehicleOf(chair).trackPathKind);
    }
    ASSERT_GE(kinds.size(), 5u);
    // Whatever end it starts at, it goes round the same loop of cables and wheels.
    const std::vector<uint8_t> loop{VehiclePathCableOut, VehiclePathEndWheel, VehiclePathCableBack,
                                    VehiclePathStartWheel};
    const auto at = std::find(loop.begin(), loop.end(), kinds[0]);
    ASSERT_NE(at, loop.end());
    size_t offset = size_t(at - loop.begin());
    for (size_t i = 0; i < kinds.size(); i++)
        EXPECT_EQ(kinds[i], loop[(offset + i) % loop.size()]) << i;

    // A safety cut-out stops the chairs.
    ride.lifecycleFlags |= RideLifecycleBrokenDown;
    ride.breakdownReason = 0;
    VehicleTrackMotion(chair);
    EXPECT_EQ(VehicleOf(chair).velocity, 0);
}
