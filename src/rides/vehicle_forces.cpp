#include <cstdlib>

#include "rides/track_pieces.h"
#include "rides/vehicle.h"
#include "rides/vehicle_motion.h"
#include "rides/vehicle_physics_tables.h"

namespace {

// 1 g at a level, upright car: 0x280000 x 1.0 x 1.0, which the last scaling turns into 100.
constexpr int64_t RestingForce = 0x280000;
constexpr int64_t RadiusForceFactor = 98;
constexpr int64_t HundredthsScale = 10;

// The high half of a signed 32 x 32 bit product.
constexpr int64_t ProductHigh(int64_t a, int64_t b) {
    return (a * b) >> 32;
}

} // namespace

VehicleForces VehicleGForces(Entity& carEntity) {
    const VehicleFields& car = VehicleOf(carEntity);
    const uint8_t pitch = VehiclePitch(carEntity);
    const uint8_t bank = VehicleBank(carEntity);
    const int32_t pitchCosine = pitch < VehiclePitchImageCount ? VehiclePitchCosineTable[pitch] : 0x7fffffff;
    const int32_t bankCosine = bank < VehicleBankImageCount ? VehicleBankCosineTable[bank] : 0x7fffffff;
    int64_t vertical = ProductHigh(ProductHigh(RestingForce, pitchCosine), bankCosine);
    int64_t lateral = 0;

    const uint8_t piece = uint8_t(car.trackTypeAndDirection >> 2);
    const VehicleTrackRadii radii =
        TrackPieceValid(piece) ? VehicleTrackRadiiGet(piece, car.trackProgress) : VehicleTrackRadii{0, 0};
    const int64_t speed = std::abs(int64_t{car.velocity}) * RadiusForceFactor;
    // A radius of 0 is straight track, which adds nothing.
    if (radii.vertical != 0) vertical += speed / radii.vertical;
    if (radii.lateral != 0) lateral += speed / radii.lateral;
    return {int32_t((vertical * HundredthsScale) >> 16), int32_t((lateral * HundredthsScale) >> 16)};
}
