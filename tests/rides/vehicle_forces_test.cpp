// The forces riders feel, and the swing and spin of cars that hang or turn freely.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "circuit_fixture.h"
#include "rides/vehicle_paths.h"

using namespace circuit_fixture;

namespace {

// Resets the whole entity store before taking slot 0, so each call yields a fresh car and any
// reference from an earlier call is stale. EntityNone in nextCar makes the train one car long.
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
    // One below 10 * 65536, so scaling by 10 and shifting right 16 gives 99 rather than 100.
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
    // Worked for the foot of a fall: 0x60000 * 98 / 103 is 374127, added to 655359 makes 1029486,
    // and times 10 >> 16 gives 157. Over the crest the same term is subtracted, giving 42. The
    // shift rounds toward minus infinity, so the left turn's 99 becomes -100 to the right, and
    // upside down is -100 rather than -99.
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
        // The piece sits above the two low direction bits, which stay 0 here.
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
        // Read as a signed byte, so a swing to either side counts: 0xf8 is -8, a width of 8.
        widest = std::max(widest, std::abs(int32_t(int8_t(car.swingPosition))));
        ASSERT_LE(std::abs(car.suspendedSwingSpeed), 0x600);
    }
    EXPECT_GT(widest, 8);
    EXPECT_NE(car.swingFrame, 0);
    // The car keeps its speed and the swing it has built up; only the piece changes, so the
    // settling starts from a real swing.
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
        // The signed reading bounds both directions of spin: 0xf38f is -0xc71, just within the
        // limit.
        ASSERT_LE(std::abs(int16_t(car.swingSpeed)), 0xc71);
        // Only changes of frame are recorded, so 5, 5, 6, 5 adds three entries and a car that
        // never turns leaves just one.
        if (frames.empty() || frames.back() != car.swingFrame) frames.push_back(car.swingFrame);
    }
    EXPECT_GT(frames.size(), 8u) << "it turned round more than once";
    // INT32_MIN has no positive counterpart in 32 bits, so it tests the extreme where simply
    // negating the speed would overflow.
    car.velocity = INT32_MIN; // from a file: spins at its most, either way
    VehicleSpinUpdate(entity);
    EXPECT_LE(std::abs(int16_t(car.swingSpeed)), 0xc71);
    car.vehicleType = 250;
    // Taken after the type changes but before the update, while the car still carries its spin
    // speed from the steps above.
    const uint16_t angle = car.swingAngle;
    VehicleSpinUpdate(entity);
    EXPECT_EQ(car.swingAngle, angle) << "an unknown vehicle type is left alone";
}
