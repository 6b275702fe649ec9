// Restraints and doors of the cars at the station, and the breakdowns that show in them.
#include <algorithm>
#include <cstdlib>

#include "rides/breakdowns.h"
#include "rides/vehicle_states.h"
#include "ui/viewport.h"

namespace {

constexpr uint8_t RestraintsClosed = 0;
constexpr uint8_t RestraintsOpen = 0xff;
constexpr int RestraintsStep = 20;

// A swinging car lets its riders in or out only once it hangs nearly still: its swing this slow,
// its position (signed, 0 hanging straight down) within this band.
constexpr int SwingSettledSpeed = 500;
constexpr int SwingSettledBand = 8;
// An unsettled car loses this share of its swing speed and moves this much toward the middle per
// step.
constexpr int SwingSettleDivisor = 4;
constexpr int SwingSettlePositionStep = 4;

bool SwingSettled(const VehicleFields& car) {
    return std::abs(int{car.suspendedSwingSpeed}) <= SwingSettledSpeed &&
           std::abs(int{int8_t(car.swingPosition)}) <= SwingSettledBand;
}

void SwingSettle(VehicleFields& car) {
    car.suspendedSwingSpeed = int16_t(car.suspendedSwingSpeed - car.suspendedSwingSpeed / SwingSettleDivisor);
    const int position = int8_t(car.swingPosition);
    const int moved = position > 0 ? std::max(position - SwingSettlePositionStep, 0)
                                   : std::min(position + SwingSettlePositionStep, 0);
    car.swingPosition = uint8_t(int8_t(moved));
}

// A car marked faulty while its ride's pending breakdown is one of the two reasons: the breakdown
// shows now (once), and the car does not move its restraints.
bool FaultyCarHolds(VehicleStep& step, const VehicleFields& car, uint8_t restraintsReason,
                    uint8_t doorsReason) {
    if (!(car.trainFlags & VehicleFlagFaultyCar)) return false;
    if (step.breakdown != restraintsReason && step.breakdown != doorsReason) return false;
    RideBreakdownTakeEffect(step.rideIndex, VehicleStation(step));
    return true;
}

} // namespace

bool VehicleRestraintsOpen(VehicleStep& step) {
    bool open = true;
    TrainForEachCar(*step.firstCar, [&](Entity& entity) {
        VehicleFields& car = VehicleOf(entity);
        const bool swings = VehicleTypeValid(car.vehicleType) &&
                            (VehicleTypeInfo[car.vehicleType].flags & VehicleTypeFlagSwinging);
        if (swings && !SwingSettled(car)) {
            SwingSettle(car);
            open = false;
            return;
        }
        if (car.restraintPosition == RestraintsOpen) return;
        if (FaultyCarHolds(step, car, BreakdownRestraintsStuckClosed, BreakdownDoorsStuckClosed)) {
            open = false;
            return;
        }
        car.restraintPosition =
            uint8_t(std::min(car.restraintPosition + RestraintsStep, int{RestraintsOpen}));
        EntityInvalidate(entity);
        open = open && car.restraintPosition == RestraintsOpen;
    });
    return open;
}

bool VehicleRestraintsClose(VehicleStep& step) {
    bool closed = true;
    TrainForEachCar(*step.firstCar, [&](Entity& entity) {
        VehicleFields& car = VehicleOf(entity);
        if (car.restraintPosition == RestraintsClosed) return;
        if (FaultyCarHolds(step, car, BreakdownRestraintsStuckOpen, BreakdownDoorsStuckOpen)) {
            closed = false;
            return;
        }
        car.restraintPosition =
            uint8_t(std::max(car.restraintPosition - RestraintsStep, int{RestraintsClosed}));
        EntityInvalidate(entity);
        closed = closed && car.restraintPosition == RestraintsClosed;
    });
    return closed;
}
