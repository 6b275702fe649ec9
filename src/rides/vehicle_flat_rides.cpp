// The flat rides' runs (statuses 10-18): bumper cars, swinging ships, rotating rides, the wheel,
// the simulator, the cinema, space rings, top spin and the haunted house.
#include <cstdlib>

#include "core/game_state_image.h"
#include "rides/breakdowns.h"
#include "rides/flat_ride_motion_lists.h"
#include "rides/ride_type.h"
#include "rides/vehicle_free_motion.h"
#include "rides/vehicle_states.h"
#include "ui/sound.h"
#include "ui/viewport.h"

namespace {

// Swings grow to full size over this many swings before the number the ride is set to.
constexpr int SwingsToFullSize = 3;
// Swing sizes run from 0 to 3 and are kept in the sub-state, which picks the motion list.
constexpr uint8_t SwingSizeLargest = 3;
// Kept in the sub-state, where it picks the motion list of the run's current phase.
enum RotationSubState : uint8_t { RotationSpeedingUp = 0, RotationTurning = 1, RotationSlowingDown = 2 };

// The wheel: images in a turn, its fastest interval, its slowest, the images it takes to stop.
constexpr int WheelImages = 128;
// Both limits are signed intervals: a positive one shrinks toward 3 while the wheel gains speed, a
// negative one grows toward -8 while it slows, and its size is the number of steps between two
// images.
constexpr int8_t WheelFastest = 3;
constexpr int8_t WheelSlowest = -8;
constexpr int WheelStopImages = 8;

// The haunted house show: its doors open at these steps and cycle through their images, every
// other step; scares and screams sound at these steps.
constexpr uint8_t HauntedDoorImages = 19;
struct HauntedHouseCue {
    uint16_t step;
    uint8_t sound; // 0xff: the doors open instead
};
constexpr uint8_t HauntedDoorsOpen = 0xff;
// Cues are matched by equality, which works because the show's position advances by exactly one
// per step.
constexpr HauntedHouseCue HauntedHouseCues[] = {
    {45, 0x2d}, {75, HauntedDoorsOpen}, {400, 0x2e}, {745, 0x2d}, {775, HauntedDoorsOpen}, {1100, 0x2f},
};

// Runs that test this return before touching their counters, so they freeze in place and go on
// from the same position afterwards.
bool CutOut(const VehicleStep& step) {
    return step.breakdown == BreakdownSafetyCutOut;
}

// The swings and turns grow only on an open ride; the wheel slows only once its ride is closed.
bool RideOpen(const VehicleStep& step) {
    return step.ride->status == RideStatusOpen;
}

// Not the opposite of RideOpen: with any other status both are false.
bool RideClosed(const VehicleStep& step) {
    return step.ride->status == RideStatusClosed;
}

// The common end of a run; bumper cars go straight to unloading instead.
void RunEnd(VehicleStep& step) {
    step.car->timeAtStation = 0;
    VehicleStatusSet(step, VehicleStatusArriving, 0);
}

// An unchanged image returns early, so a list that repeats an image costs no redraw.
void PitchShow(Entity& car, uint8_t image) {
    if (VehiclePitch(car) == image) return;
    VehiclePitch(car) = image;
    EntityInvalidate(car);
}

void BankShow(Entity& car, uint8_t image) {
    if (VehicleBank(car) == image) return;
    VehicleBank(car) = image;
    EntityInvalidate(car);
}

// The next position of a run's counter, which starts at 0xffff.
uint32_t NextPosition(const VehicleFields& car) {
    // The cast wraps the start value: 0xffff + 1 becomes 0, the first entry of a list.
    return uint16_t(car.swingAngle + 1);
}

// Stops at 255, since a wrap to 0 would make a long run look newly started.
void LapCount(VehicleFields& car) {
    if (car.laps != UINT8_MAX) car.laps++;
}

} // namespace

void VehicleStateTravellingBumperCar(VehicleStep& step) {
    VehicleFields& car = *step.car;
    if (!(step.ride->lifecycleFlags & RideLifecycleRaceInProgress)) {
        car.velocity = 0;
        car.acceleration = 0;
        VehicleStatusSet(step, VehicleStatusUnloading, 0);
        return;
    }
    VehicleBumperCarMotion(*step.firstCar);
    // The running time: sub-state low, laps high.
    car.subState++;
    // Each wrap of the low byte carries into laps: 600 steps from zero leave laps 2 and sub-state
    // 88.
    if (car.subState == 0) LapCount(car);
}

void VehicleStateSwinging(VehicleStep& step) {
    VehicleFields& car = *step.car;
    // The inverter ship's lists follow the FlatRideSwingSizes lists of the other ship.
    const int firstList = car.vehicleType == VehicleTypeSwingingInverterShip ? FlatRideSwingSizes : 0;
    // At the end of a swing the next one starts in the same step: two lists at most.
    for (int lists = 0; lists < 2; lists++) {
        // A sub-state out of range would pick a list beyond this ship's own.
        if (car.subState > SwingSizeLargest) car.subState = SwingSizeLargest;
        const uint32_t position = NextPosition(car);
        const uint8_t image = FlatRideSwingEntry(firstList + car.subState, position);
        if (image != FlatRideSwingEnd) {
            car.swingAngle = uint16_t(position);
            PitchShow(*step.firstCar, image);
            return;
        }
        car.swingAngle = 0xffff;
        LapCount(car);
        // With the ride set to 10 and size 0 at the start, the size grows after swings 1 to 3,
        // holds at 3 through swing 6, shrinks after swings 7 to 9, and the run ends after swing
        // 10. A ride that is no longer open starts shrinking at the end of its current swing.
        if (RideOpen(step) && car.laps + SwingsToFullSize < step.ride->operationOption) {
            if (car.subState < SwingSizeLargest) car.subState++;
            continue;
        }
        if (car.subState == 0) {
            RunEnd(step);
            return;
        }
        car.subState--;
    }
}

void VehicleStateRotating(VehicleStep& step) {
    if (CutOut(step)) return;
    VehicleFields& car = *step.car;
    const bool scrambledEggs = car.vehicleType == VehicleTypeScrambledEggsCar;
    const bool controlFailure = step.breakdown == BreakdownControlFailure;
    for (int lists = 0; lists < 2; lists++) {
        if (car.subState > RotationSlowingDown) car.subState = RotationSlowingDown;
        uint32_t position = NextPosition(car);
        // Out of control the cars race round; a jump past the turn's end completes it.
        if (controlFailure) position += (step.ride->breakdownSoundCounter >> 6) + 1;
        const uint8_t image = FlatRideRotationEntry(scrambledEggs, car.subState, position);
        if (image != FlatRideListEnd) {
            car.swingAngle = uint16_t(position);
            PitchShow(*step.firstCar, image);
            return;
        }
        car.swingAngle = 0xffff;
        LapCount(car);
        // Laps count finished lists, including speeding up and slowing down. Set to 3, the ride
        // plays one list of each phase; a smaller setting still plays all three. A control failure
        // sends even a slowing ride back to turning, so the run cannot end while it lasts.
        if (controlFailure || (RideOpen(step) && car.laps + 1 < step.ride->operationOption)) {
            car.subState = RotationTurning;
            continue;
        }
        if (car.subState == RotationSlowingDown) {
            RunEnd(step);
            return;
        }
        car.subState++;
    }
}

void VehicleStateRotatingWheel(VehicleStep& step) {
    if (CutOut(step)) return;
    VehicleFields& car = *step.car;
    // The swing angle holds two bytes here: the signed interval low and the steps left until the
    // next image high.
    int8_t interval = int8_t(car.swingAngle & 0xff);
    uint8_t countdown = uint8_t(car.swingAngle >> 8);
    countdown--;
    if (countdown == 0) {
        if (interval == WheelFastest) {
            countdown = uint8_t(WheelFastest);
        } else if (interval < WheelFastest) {
            // Slowing down: -3 becomes -4 and so on, held at -8.
            if (interval != WheelSlowest) interval--;
            countdown = uint8_t(-interval);
        } else {
            // Speeding up: 8 becomes 7 and so on, until 3 is reached.
            interval--;
            countdown = uint8_t(interval);
        }
        const int turn = step.ride->mode == RideModeBackwardRotation ? -1 : 1;
        // The sub-state holds the pitch from which turns are counted; the mask keeps it within the
        // 128 images.
        const uint8_t start = car.subState & (WheelImages - 1);
        const uint8_t pitch = uint8_t((VehiclePitch(*step.firstCar) + turn) & (WheelImages - 1));
        PitchShow(*step.firstCar, pitch);
        if (pitch == start) LapCount(car);
        // Slowing begins one image past the start so that it fits the stopping distance. From
        // start 0 at full speed, the interval is -3 at image 1, -4 at 2, reaches -8 at 6, and the
        // wheel stops at 8, one seat pair further on. A closed ride also waits for this image.
        const bool onePast = pitch == ((start + turn) & (WheelImages - 1));
        if (onePast && (RideClosed(step) || car.laps >= step.ride->operationOption)) {
            const int8_t magnitude = int8_t(std::abs(interval));
            interval = int8_t(-magnitude);
            countdown = uint8_t(magnitude);
        }
        // Without the cast to uint8_t a negative interval would sign-extend over the countdown; -4
        // with 4 steps left packs as 0x04fc.
        car.swingAngle = uint16_t(uint8_t(interval) | countdown << 8);
        // The interval test keeps a wheel at speed from stopping as it passes this image.
        if (interval == WheelSlowest && pitch == ((start + turn * WheelStopImages) & (WheelImages - 1))) {
            RunEnd(step);
            return;
        }
        return;
    }
    car.swingAngle = uint16_t(uint8_t(interval) | countdown << 8);
}

void VehicleStateSimulatorOperating(VehicleStep& step) {
    if (CutOut(step)) return;
    const uint32_t position = NextPosition(*step.car);
    const uint8_t image = FlatRideSimulatorEntry(position);
    // The end is tested before the position is stored, so the end mark is never shown as an image.
    if (image == FlatRideListEnd) {
        RunEnd(step);
        return;
    }
    step.car->swingAngle = uint16_t(position);
    PitchShow(*step.firstCar, image);
}

void VehicleStateShowingFilm(VehicleStep& step) {
    if (CutOut(step)) return;
    VehicleFields& car = *step.car;
    const uint32_t position = NextPosition(car);
    // The sub-state is the film's number, and it is checked first because it indexes the lengths.
    if (car.subState >= FlatRideFilmCount || position >= FlatRideFilmLengths[car.subState]) {
        RunEnd(step);
        return;
    }
    car.swingAngle = uint16_t(position);
}

void VehicleStateSpaceRingsRotating(VehicleStep& step) {
    if (CutOut(step)) return;
    const uint32_t position = NextPosition(*step.car);
    const uint8_t image = FlatRideSpaceRingsEntry(position);
    if (image == FlatRideListEnd) {
        RunEnd(step);
        return;
    }
    step.car->swingAngle = uint16_t(position);
    PitchShow(*step.firstCar, image);
}

void VehicleStateTopSpinOperating(VehicleStep& step) {
    if (CutOut(step)) return;
    const uint32_t position = NextPosition(*step.car);
    const FlatRidePitchBank images = FlatRideTopSpinEntry(step.car->subState, position);
    // The end mark is looked for in the pitch alone; the bank is not used once it is found.
    if (images.pitch == FlatRideListEnd) {
        RunEnd(step);
        return;
    }
    step.car->swingAngle = uint16_t(position);
    PitchShow(*step.firstCar, images.pitch);
    BankShow(*step.firstCar, images.bank);
}

void VehicleStateHauntedHouseOperating(VehicleStep& step) {
    if (CutOut(step)) return;
    Entity& entity = *step.firstCar;
    VehicleFields& car = *step.car;
    // The pitch serves as the door image, and 0 means that no door cycle is running.
    const uint8_t doors = VehiclePitch(entity);
    // A cue sets image 1, then every odd game step advances it through 18 and back to 0, where it
    // rests until the next door cue. This runs before the cues, so image 1 is not skipped in the
    // step that sets it.
    if (doors != 0 && (GameState.stepCounter & 1))
        PitchShow(entity, uint8_t((doors + 1) % HauntedDoorImages));
    const uint32_t position = NextPosition(car);
    if (position >= HauntedHouseShowLength) {
        RunEnd(step);
        return;
    }
    car.swingAngle = uint16_t(position);
    for (const HauntedHouseCue& cue : HauntedHouseCues) {
        if (cue.step != position) continue;
        if (cue.sound == HauntedDoorsOpen)
            PitchShow(entity, 1);
        else
            SoundPlay(cue.sound, SoundWhereMapPosition, entity.x, entity.y, entity.z);
    }
}
