#include <algorithm>
#include <cstdlib>

#include "rides/track_pieces.h"
#include "rides/vehicle.h"
#include "rides/vehicle_motion.h"
#include "rides/vehicle_physics_tables.h"
#include "rides/vehicle_types.h"
#include "ui/viewport.h"

namespace {

// Suspended cars swing out on curves: the swing speed is pulled toward the swing the curve asks
// for, loses a little each step, and moves the swing position.
constexpr int32_t SwingSpeedMost = 0x600;
constexpr int32_t SwingPositionMost = 48; // either side of hanging straight
constexpr int32_t SwingPull = 8;
constexpr int32_t SwingDamping = 32;
constexpr int32_t SwingFramesEachSide = 6;
constexpr int32_t SwingPositionPerFrame = 8;

// Spinning cars turn at most at a rate by their type, and curves set them spinning.
constexpr int32_t SpinRate = 0xc71;
constexpr int32_t SpinRateFast = 0x138e;    // vehicle type flag 0x20
constexpr int32_t SpinRateSlow = 0x71c;     // vehicle type flag 0x200
constexpr int32_t SpinRateFastest = 0x14fa; // vehicle type flag 0x800
constexpr int32_t SpinDamping = 64;
constexpr int SpinFrameShift = 13; // eight frames a turn

struct SpinRateRow {
    uint16_t flag;
    int32_t rate;
};
constexpr SpinRateRow SpinRates[] = {
    {0x0020, SpinRateFast},
    {0x0200, SpinRateSlow},
    {VehicleTypeFlagNegativeForceCheck, SpinRateFastest},
};

// The lateral radius of the piece under the car, signed by the way the curve turns; 0 on straight track.
int32_t CurveOf(const VehicleFields& car) {
    const uint8_t piece = uint8_t(car.trackTypeAndDirection >> 2);
    if (!TrackPieceValid(piece)) return 0;
    return VehicleTrackRadiiGet(piece, car.trackProgress).lateral;
}

// The swing a curve asks for: the car hangs out by the lateral force, in swing position units.
int32_t SwingWanted(const VehicleFields& car) {
    const int32_t radius = CurveOf(car);
    if (radius == 0) return 0;
    const int64_t lateral = (std::abs(int64_t{car.velocity}) * 98 / radius * 10) >> 16;
    return int32_t(std::clamp<int64_t>(lateral / 2, -SwingPositionMost, SwingPositionMost));
}

uint8_t SwingFrameOf(int32_t position) {
    const int32_t frame = std::min(SwingFramesEachSide,
                                   (std::abs(position) + SwingPositionPerFrame - 1) / SwingPositionPerFrame);
    return uint8_t(position >= 0 ? frame : (frame == 0 ? 0 : SwingFramesEachSide + frame));
}

} // namespace

void VehicleSwingUpdate(Entity& carEntity) {
    VehicleFields& car = VehicleOf(carEntity);
    const int32_t position = int8_t(car.swingPosition);
    int32_t speed = car.suspendedSwingSpeed;
    speed += (SwingWanted(car) - position) * SwingPull;
    speed -= speed / SwingDamping;
    speed = std::clamp(speed, -SwingSpeedMost, SwingSpeedMost);
    int32_t moved = position + (speed >> 8);
    if (moved > SwingPositionMost || moved < -SwingPositionMost) {
        moved = std::clamp(moved, -SwingPositionMost, SwingPositionMost);
        speed = 0;
    }
    car.suspendedSwingSpeed = int16_t(speed);
    car.swingPosition = uint8_t(int8_t(moved));
    const uint8_t frame = SwingFrameOf(moved);
    if (frame != car.swingFrame) {
        car.swingFrame = frame;
        EntityInvalidate(carEntity);
    }
}

void VehicleSpinUpdate(Entity& carEntity) {
    VehicleFields& car = VehicleOf(carEntity);
    if (!VehicleTypeValid(car.vehicleType)) return;
    const uint16_t flags = VehicleTypeInfo[car.vehicleType].flags;
    int32_t rate = SpinRate;
    for (const SpinRateRow& row : SpinRates)
        if (flags & row.flag) rate = row.rate;
    int32_t speed = int16_t(car.swingSpeed);
    const int32_t radius = CurveOf(car);
    const int32_t push = int32_t(std::abs(int64_t{car.velocity}) >> 14);
    if (radius > 0)
        speed += push;
    else if (radius < 0)
        speed -= push;
    speed -= speed / SpinDamping;
    speed = std::clamp(speed, -rate, rate);
    car.swingSpeed = uint16_t(int16_t(speed));
    car.swingAngle = uint16_t(car.swingAngle + speed);
    const uint8_t frame = uint8_t((car.swingAngle >> SpinFrameShift) & 7);
    if (frame != car.swingFrame) {
        car.swingFrame = frame;
        EntityInvalidate(carEntity);
    }
}
