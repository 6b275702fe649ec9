#include "rides/vehicle.h"

#include <algorithm>
#include <cstdlib>

#include "core/game_state_image.h"
#include "core/map.h"
#include "core/scenery_command.h"
#include "people/guest.h"
#include "rides/breakdowns.h"
#include "rides/ride.h"
#include "rides/ride_type.h"
#include "rides/track_pieces.h"
#include "rides/trains.h"
#include "rides/vehicle_free_motion.h"
#include "rides/vehicle_motion.h"
#include "rides/vehicle_states.h"
#include "ui/sound.h"

namespace {

// Station speeds: trains creep in and out of stations at this speed, pushed or braked toward it.
constexpr int32_t StationSpeed = 0x20364;
constexpr int32_t StationAcceleration = 0xce2;
// Below this a train counts as standing: a train stopping against another waits, one arriving
// counts its time at the station.
constexpr int32_t StandingSpeed = 0x1828b;
// Arriving trains brake twice as hard above this.
constexpr int32_t FastArrivalSpeed = 0x180000;
// Chain lifts pull a train up at this rate to this speed.
constexpr int32_t LiftAcceleration = 0x3cb3;
constexpr int32_t LiftSpeed = 0x25f04;
// A gently powered train is held by a safety cut-out only on a gentle climb at a crawl.
constexpr uint8_t CutOutHoldPitch = 2;
constexpr int32_t CutOutHoldSpeed = 0x20000;

// Waiting at the station: steps before a train without riders' rules may leave, steps per unit
// of the waiting time settings.
constexpr uint16_t LoadingStepsLeast = 20;
constexpr uint16_t StepsPerWaitingUnit = 32;
// Departure flags of a ride.
enum DepartLoad : uint8_t { LoadQuarter = 0, LoadHalf = 1, LoadThreeQuarters = 2, LoadFull = 3, LoadAny = 4 };

// The departure countdown a station gets as a train leaves it.
constexpr uint8_t DepartureCountdown = 3;

// Sub-states of the track statuses.
enum WaitingToLoadSubState : uint8_t { LoadingClaimStation = 0, Loading = 1, LoadingCloseRestraints = 2 };
enum UnloadingSubState : uint8_t { UnloadingOpenDoors = 0, UnloadingWaitEmpty = 1 };
enum TravellingSubState : uint8_t { TravellingBackward = 0, TravellingForward = 1, TravellingHeldAtTop = 2 };
enum ArrivingSubState : uint8_t { ArrivingForward = 0, ArrivingBackward = 1 };
enum DepartingSubState : uint8_t { DepartingStart = 0, DepartingRunning = 1 };

// How long a rotating lift's cabin rests at the top of its tower.
constexpr uint16_t TowerTopRestSteps = 150;
// Bumping cars that stand in the station short of its end wait this long before unloading there.
constexpr uint16_t BumperStationWaitSteps = 40;
// A race train stopped this long behind another in the station counts as in.
constexpr uint8_t RaceQueueSteps = 40;

// Sounds.
constexpr uint8_t SoundTrainDeparting = 0x13;
constexpr uint8_t SoundRideLaunch = 0x17;

// Flat modes: the status a departing train goes to, and the sub-state it starts with.
struct FlatDeparture {
    uint8_t status;
    uint8_t subState;
};
constexpr FlatDeparture TrackDeparture = {VehicleStatusDeparting, DepartingStart};
constexpr FlatDeparture DepartureByMode[RideModeCount] = {
    TrackDeparture,                          // 0 normal
    TrackDeparture,                          // 1 continuous circuit
    TrackDeparture,                          // 2 reverse-incline launched shuttle
    TrackDeparture,                          // 3 powered launch
    TrackDeparture,                          // 4 shuttle
    TrackDeparture,                          // 5 boat hire
    TrackDeparture,                          // 6 vertical launch
    TrackDeparture,                          // 7 rotating lift
    TrackDeparture,                          // 8 station to station
    TrackDeparture,                          // 9 single ride per admission
    TrackDeparture,                          // 10 unlimited rides per admission
    TrackDeparture,                          // 11
    TrackDeparture,                          // 12 race
    {VehicleStatusTravellingBumperCar, 0},   // 13 bumper cars
    {VehicleStatusSwinging, 0},              // 14 swing
    TrackDeparture,                          // 15
    {VehicleStatusRotating, 0},              // 16 rotation
    {VehicleStatusRotatingWheel, 0},         // 17 forward rotation
    {VehicleStatusRotatingWheel, 0},         // 18 backward rotation
    {VehicleStatusSimulatorOperating, 0},    // 19 film 1
    {VehicleStatusShowingFilm, 0},           // 20 3D film 1
    {VehicleStatusSpaceRingsRotating, 0},    // 21 space rings
    {VehicleStatusTopSpinOperating, 0},      // 22 beginners
    TrackDeparture,                          // 23 LIM-powered launch
    {VehicleStatusSimulatorOperating, 1},    // 24 film 2
    {VehicleStatusShowingFilm, 1},           // 25 3D film 2
    {VehicleStatusShowingFilm, 2},           // 26 3D film 3
    {VehicleStatusTopSpinOperating, 1},      // 27 intense
    {VehicleStatusTopSpinOperating, 2},      // 28 berserk
    {VehicleStatusHauntedHouseOperating, 0}, // 29 haunted house
};

// The wheel's start: its interval and countdown both begin at this.
constexpr uint8_t WheelStartInterval = 8;

// The modes whose car rides up a tower and back down to its base.
bool TowerMode(uint8_t mode) {
    return mode == RideModeVerticalLaunch || mode == RideModeRotatingLift;
}

// Toward the end of the station at station speed, forward or backward.
void StationSpeedApply(VehicleStep& step, bool backward) {
    VehicleFields& car = *step.car;
    const int32_t velocity = backward ? -car.velocity : car.velocity;
    if (velocity <= StationSpeed) {
        if (!(step.typeFlags & VehicleTypeFlagPowered))
            car.acceleration = backward ? -StationAcceleration : StationAcceleration;
        return;
    }
    car.velocity -= car.velocity / 16;
    car.acceleration = 0;
}

struct TrainCounts {
    int riders;
    int seatsGiven;
    int capacity;
};
TrainCounts TrainCountsOf(Entity& firstCar) {
    TrainCounts counts{0, 0, 0};
    TrainForEachCar(firstCar, [&](Entity& entity) {
        const VehicleFields& car = VehicleOf(entity);
        counts.riders += car.ridersSeated;
        counts.seatsGiven += car.seatsGiven;
        counts.capacity += car.seats & VehicleSeatsMask;
    });
    return counts;
}

// The ride's track record under the car: on the tile of its current piece, at that piece's height.
const MapElement* CarTrackElement(const VehicleFields& car) {
    return TileRecordFind(car.trackX, car.trackY, [&](const MapElement& element) {
        return element.Type() == MapElementTypeTrack && element.TrackRide() == car.ride &&
               element.baseHeight * HeightUnitWorldZ == car.trackZ;
    });
}

// The train's ride-side test: one more station section measured, or the test done.
void TestSectionCount(VehicleStep& step) {
    RideRecord& ride = *step.ride;
    if (!(step.car->trainFlags & VehicleFlagMeasuring) || (ride.lifecycleFlags & RideLifecycleTestResults))
        return;
    uint8_t& section = ride.testRunCounters[0];
    if (section + 1 < std::min<int>(ride.stationCount, RideStationCount))
        section++;
    else
        RideTestFinished(step.rideIndex, *step.firstCar);
}

// Another train of the ride stands at this train's station, arriving or unloading.
bool AnotherTrainAtStation(VehicleStep& step, uint8_t station) {
    const RideRecord& ride = *step.ride;
    for (int train = 0; train < std::min<int>(ride.trainCount, RideTrainCount); train++) {
        Entity* head = VehicleGet(ride.vehicles[train]);
        if (head == nullptr || head == step.firstCar) continue;
        const VehicleFields& other = VehicleOf(*head);
        if (other.station == station &&
            (other.status == VehicleStatusMovingToEndOfStation || other.status == VehicleStatusUnloading))
            return true;
    }
    return false;
}

// The riders a train waits for before it may leave by the ride's load setting.
int LoadTarget(uint8_t load, int capacity) {
    switch (load) {
    // The shares are rounded down, as three quarters is.
    case LoadQuarter:
        return capacity / 4;
    case LoadHalf:
        return capacity / 2;
    case LoadThreeQuarters:
        return (capacity / 2 + capacity) / 2;
    case LoadAny:
        return 1;
    default:
        return capacity;
    }
}

bool ReadyToDepart(VehicleStep& step, const TrainCounts& counts, uint8_t station) {
    const RideRecord& ride = *step.ride;
    const uint32_t typeFlags = RideTypeInfo[ride.type].flags;
    const uint16_t time = step.car->timeAtStation;
    if (!(typeFlags & RideTypeFlagDepartsWithRider)) {
        if (time < LoadingStepsLeast) return false;
    } else if (counts.riders == 0) {
        return false;
    }
    if (!(typeFlags & RideTypeFlagWaitingTimes)) return true;
    const uint8_t depart = ride.departFlags;
    if ((depart & RideDepartMinimumWait) && time < ride.minimumWaitingTime * StepsPerWaitingUnit) return false;
    if ((depart & RideDepartMaximumWait) && time > ride.maximumWaitingTime * StepsPerWaitingUnit) return true;
    if ((depart & RideDepartLeaveIfAnother) && AnotherTrainAtStation(step, station)) return true;
    if (depart & RideDepartWaitForLoad)
        return counts.riders >= LoadTarget(depart & RideDepartLoadMask, counts.capacity);
    return true;
}

void DepartureCountdownReload(VehicleStep& step) {
    RideDepartureCountdownReload(*step.ride, VehicleStation(step));
}

// A chain lift pulls the train up, unless a safety cut-out holds it there.
void LiftApply(VehicleStep& step, VehicleMotionResult result) {
    VehicleFields& car = *step.car;
    if (!(result.flags & VehicleMotionOnLift)) {
        car.soundFlags &= uint16_t(~VehicleSoundFlagLift);
        return;
    }
    car.soundFlags |= VehicleSoundFlagLift;
    if (car.velocity >= 0) {
        if (car.velocity <= LiftSpeed) car.acceleration = LiftAcceleration;
    } else if (car.velocity >= -LiftSpeed) {
        car.acceleration = -LiftAcceleration;
    }
    if (step.breakdown == BreakdownSafetyCutOut) {
        car.trainFlags |= VehicleFlagSafetyHold;
        car.soundFlags &= uint16_t(~VehicleSoundFlagLift);
    }
}

// Status 0.
void StateMovingToEndOfStation(VehicleStep& step) {
    VehicleFields& car = *step.car;
    const uint8_t mode = step.ride->mode;
    if (RideModeIsFlatRide(mode)) {
        car.velocity = 0;
        car.acceleration = 0;
        car.station = 0;
        VehicleStatusSet(step, VehicleStatusWaitingToLoad, LoadingClaimStation);
        return;
    }
    StationSpeedApply(step, TowerMode(mode));
    VehicleMovingToEndOfStationMotion(step, VehicleTrackMotion(*step.firstCar));
}

// Status 1.
void StateWaitingToLoad(VehicleStep& step) {
    VehicleFields& car = *step.car;
    RideRecord& ride = *step.ride;
    car.velocity = 0;
    const uint8_t station = VehicleStation(step);
    const uint8_t train = uint8_t(TrainIndexOf(ride, *step.firstCar));
    if (car.subState == LoadingClaimStation) {
        if (!VehicleRestraintsOpen(step)) return;
        // A train that holds the station already (as a saved game may have it) takes it again.
        const uint8_t loading = ride.trainAtStation[station];
        if (loading != 0xff && loading != train) return;
        ride.trainAtStation[station] = train;
        car.subState = Loading;
        car.timeAtStation = 0;
        return;
    }
    if (car.subState == Loading) {
        if (car.timeAtStation != UINT16_MAX) car.timeAtStation++;
        car.trainFlags &= uint16_t(~VehicleFlagReadyToDepart);
        const TrainCounts counts = TrainCountsOf(*step.firstCar);
        if (ReadyToDepart(step, counts, station)) car.trainFlags |= VehicleFlagReadyToDepart;
        // Nobody is left behind on the platform with a seat given.
        if (counts.riders != counts.seatsGiven) return;
        const bool running =
            ride.status == RideStatusOpen && !(ride.lifecycleFlags & RideLifecycleBrokenDown);
        if (running && !(car.trainFlags & VehicleFlagReadyToDepart)) return;
        if (ride.trainAtStation[station] == train) ride.trainAtStation[station] = 0xff;
        if (!running && ride.status == RideStatusClosed && counts.riders == 0) {
            VehicleStatusSet(step, VehicleStatusUnloading, UnloadingOpenDoors);
            return;
        }
        car.subState = LoadingCloseRestraints;
        return;
    }
    if (!VehicleRestraintsClose(step)) return;
    car.velocity = 0;
    car.trainFlags &= uint16_t(~VehicleFlagWaitingForSync);
    if (ride.departFlags & RideDepartSynchroniseOrMusic) car.trainFlags |= VehicleFlagWaitingForSync;
    VehicleStatusSet(step, VehicleStatusWaitingToDepart, 0);
}

bool AnyRiders(Entity& firstCar) {
    return TrainCountsOf(firstCar).riders != 0;
}

void Depart(VehicleStep& step) {
    VehicleFields& car = *step.car;
    const uint8_t mode = step.ride->mode;
    const FlatDeparture departure = mode < RideModeCount ? DepartureByMode[mode] : TrackDeparture;
    car.laps = 0;
    if (departure.status == VehicleStatusDeparting) {
        VehicleStatusSet(step, VehicleStatusDeparting, DepartingStart);
        return;
    }
    if (departure.status == VehicleStatusRotatingWheel) {
        // The wheel turns from where it stands; the interval and its countdown start slow.
        car.swingAngle = uint16_t(WheelStartInterval | WheelStartInterval << 8);
        VehicleStatusSet(step, departure.status, VehiclePitch(*step.firstCar));
        return;
    }
    VehiclePitch(*step.firstCar) = 0;
    VehicleBank(*step.firstCar) = 0;
    car.swingAngle = 0xffff;
    VehicleStatusSet(step, departure.status, departure.subState);
}

// Status 2.
void StateWaitingToDepart(VehicleStep& step) {
    VehicleFields& car = *step.car;
    RideRecord& ride = *step.ride;
    const bool brokenForGood = (ride.lifecycleFlags & RideLifecycleBrokenDown) &&
                               !(ride.breakdownReason >= BreakdownRestraintsStuckClosed &&
                                 ride.breakdownReason <= BreakdownDoorsStuckOpen);
    if (ride.status != RideStatusOpen || brokenForGood) {
        if (car.vehicleType == VehicleTypeFerrisWheelCar) {
            const int pair = VehiclePlatformSeatPair(*step.firstCar);
            if (car.riders[pair * 2] != EntityNone || car.riders[pair * 2 + 1] != EntityNone) {
                VehicleStatusSet(step, VehicleStatusUnloading, UnloadingOpenDoors);
                return;
            }
            // Riders elsewhere on the wheel come round to the platform first.
            if (car.ridersSeated != 0) {
                Depart(step);
                return;
            }
        } else if (AnyRiders(*step.firstCar)) {
            VehicleStatusSet(step, VehicleStatusUnloading, UnloadingOpenDoors);
            return;
        }
    }
    if (!(ride.stationDeparture[VehicleStation(step)] & RideStationSignal)) return;
    if ((RideTypeInfo[ride.type].flags & RideTypeFlagSynchronisedStations) &&
        (ride.departFlags & RideDepartSynchroniseOrMusic) && (car.trainFlags & VehicleFlagWaitingForSync) &&
        !VehicleSyncCheck(step))
        return;
    Depart(step);
}

// Status 3.
void StateDeparting(VehicleStep& step) {
    VehicleFields& car = *step.car;
    RideRecord& ride = *step.ride;
    if (car.subState == DepartingStart) {
        // A train chosen for a malfunction breaks the ride down as it would leave, once.
        if ((car.trainFlags & VehicleFlagFaultyTrain) && step.breakdown != BreakdownNone) {
            RideBreakdownTakeEffect(step.rideIndex, VehicleStation(step));
            car.velocity = 0;
            return;
        }
        car.subState = DepartingRunning;
        if (car.vehicleType == VehicleTypeRailroadLocomotive)
            SoundPlay(SoundTrainDeparting, SoundWhereMapPosition, step.firstCar->x, step.firstCar->y,
                      step.firstCar->z);
        if (car.vehicleType == VehicleTypeWhoaBellyCar)
            SoundPlay(SoundRideLaunch, SoundWhereMapPosition, step.firstCar->x, step.firstCar->y,
                      step.firstCar->z);
        if (!(ride.lifecycleFlags & RideLifecycleTestResults)) {
            if (car.trainFlags & VehicleFlagMeasuring)
                TestSectionCount(step);
            else if (!(ride.lifecycleFlags & RideLifecycleTestInProgress))
                RideTestStart(step.rideIndex, *step.firstCar);
        }
    }
    switch (ride.mode) {
    case RideModeReverseInclineLaunchedShuttle:
        if (car.velocity > -StationSpeed) car.acceleration = -StationAcceleration;
        break;
    case RideModePoweredLaunch:
    case RideModeVerticalLaunch:
    case RideModeLimPoweredLaunch: {
        const int32_t launchSpeed = int32_t{ride.operationOption} << 16;
        if (car.velocity < launchSpeed) car.acceleration = launchSpeed / 16;
        break;
    }
    default:
        if (!(step.typeFlags & VehicleTypeFlagPowered) && car.velocity <= StationSpeed)
            car.acceleration = StationAcceleration;
        break;
    }
    VehicleDepartingMotion(step, VehicleTrackMotion(*step.firstCar));
}

// Status 4.
void StateTravelling(VehicleStep& step) {
    VehicleFields& car = *step.car;
    VehicleStallNews(*step.firstCar);
    if (car.subState == TravellingHeldAtTop) {
        car.velocity = 0;
        car.acceleration = 0;
        if (car.timeAtStation != 0) {
            car.timeAtStation--;
            return;
        }
        // The rest over, the chain that wound the cabin up lets it down.
        car.subState = TravellingBackward;
        car.velocity = -LiftAcceleration;
    }
    VehicleTravellingMotion(step, VehicleTrackMotion(*step.firstCar));
}

// Brakes at the station hold unless they have failed there and no mechanic has mended them.
bool StationBrakesWork(VehicleStep& step) {
    const RideRecord& ride = *step.ride;
    return !((ride.lifecycleFlags & RideLifecycleBrokenDown) &&
             ride.breakdownReason == BreakdownBrakesFailure && ride.mechanicStation == step.car->station &&
             ride.mechanicStatus != MechanicStatusHasFixedStationBrakes);
}

// Status 5.
void StateArriving(VehicleStep& step) {
    VehicleFields& car = *step.car;
    if (RideModeIsFlatRide(step.ride->mode)) {
        VehicleStatusSet(step, VehicleStatusUnloading, UnloadingOpenDoors);
        return;
    }
    const bool brakes = StationBrakesWork(step);
    const bool backward = car.subState == ArrivingBackward;
    const int32_t speed = backward ? -car.velocity : car.velocity;
    if (speed <= StationSpeed) {
        if (!(step.typeFlags & VehicleTypeFlagPowered))
            car.acceleration = backward ? -StationAcceleration : StationAcceleration;
    } else if (brakes) {
        const int32_t braking = car.velocity / 16;
        car.velocity -= speed > FastArrivalSpeed ? braking * 2 : braking;
        car.acceleration = 0;
    }
    VehicleArrivingMotion(step, VehicleTrackMotion(*step.firstCar));
}

// Lets the riders of the seats out; returns how many were not on their way out already.
int RidersLeave(Entity& entity, int firstSeat, int seatCount) {
    VehicleFields& car = VehicleOf(entity);
    int letOut = 0;
    for (int seat = firstSeat; seat < firstSeat + seatCount && seat < VehicleSeatCount; seat++) {
        Entity* person = EntityGet(car.riders[seat]);
        if (person == nullptr || person->type != EntityTypePerson) continue;
        if (PersonOf(*person).state == PersonStateLeavingRide) continue;
        PersonStateSet(*person, PersonStateLeavingRide, GuestSubStateLeaveVehicle);
        letOut++;
    }
    return letOut;
}

// Status 6.
void StateUnloading(VehicleStep& step) {
    VehicleFields& car = *step.car;
    // Any sub-state but the last (a damaged file may hold one) is still opening the doors.
    if (car.subState != UnloadingWaitEmpty && VehicleRestraintsOpen(step)) car.subState = UnloadingWaitEmpty;
    TrainForEachCar(*step.firstCar, [&](Entity& entity) {
        VehicleFields& fields = VehicleOf(entity);
        if (fields.restraintPosition != 0xff || fields.seatsGiven == 0) return;
        if (fields.vehicleType == VehicleTypeFerrisWheelCar) {
            // Only the pair of seats at the platform gets out; the wheel brings round the others.
            // The riders stay in their seats until their turn to walk off comes: count each once.
            const int pair = VehiclePlatformSeatPair(entity);
            fields.seatsGiven = uint8_t(std::max(fields.seatsGiven - RidersLeave(entity, pair * 2, 2), 0));
            return;
        }
        fields.seatsGiven = 0;
        RidersLeave(entity, 0, fields.seats & VehicleSeatsMask);
    });
    if (car.subState != UnloadingWaitEmpty) return;
    bool empty = true;
    TrainForEachCar(*step.firstCar, [&](Entity& entity) {
        const VehicleFields& fields = VehicleOf(entity);
        empty = empty && fields.ridersSeated == fields.seatsGiven;
    });
    if (!empty) return;
    TestSectionCount(step);
    VehicleStatusSet(step, VehicleStatusMovingToEndOfStation, 0);
}

void StateTravellingBoat(VehicleStep& step) {
    VehicleStateTravellingBoat(*step.firstCar);
}

void StateCrash(VehicleStep& step) {
    VehicleStateCrash(*step.firstCar);
}

// The safety cut-out holds powered trains where they are.
void SafetyCutOutHold(VehicleStep& step) {
    if (step.breakdown != BreakdownSafetyCutOut || !(step.typeFlags & VehicleTypeFlagPowered)) return;
    VehicleFields& car = *step.car;
    if ((step.typeFlags & VehicleTypeFlagGentleMotor) &&
        !(VehiclePitch(*step.firstCar) == CutOutHoldPitch && car.velocity <= CutOutHoldSpeed))
        return;
    car.trainFlags |= VehicleFlagSafetyHold;
}

// Whether the walk of the vehicle list may go on to this entity.
bool OnVehicleList(const Entity& entity) {
    return entity.type == EntityTypeVehicle && entity.list == EntityListVehicles;
}

} // namespace

const VehicleStateHandler VehicleStateTable[VehicleStatusCount] = {
    StateMovingToEndOfStation,         // 0
    StateWaitingToLoad,                // 1
    StateWaitingToDepart,              // 2
    StateDeparting,                    // 3
    StateTravelling,                   // 4
    StateArriving,                     // 5
    StateUnloading,                    // 6
    StateTravellingBoat,               // 7
    StateCrash,                        // 8 crashing
    StateCrash,                        // 9 crashed
    VehicleStateTravellingBumperCar,   // 10
    VehicleStateSwinging,              // 11
    VehicleStateRotating,              // 12
    VehicleStateRotatingWheel,         // 13
    VehicleStateSimulatorOperating,    // 14
    VehicleStateShowingFilm,           // 15
    VehicleStateSpaceRingsRotating,    // 16
    VehicleStateTopSpinOperating,      // 17
    VehicleStateHauntedHouseOperating, // 18
};

bool RideModeIsFlatRide(uint8_t mode) {
    return mode == RideModeBumperCar || mode == RideModeSwing ||
           (mode >= RideModeRotation && mode <= RideModeBeginners) ||
           (mode >= RideModeFilm2 && mode <= RideModeHauntedHouse);
}

void RideDepartureCountdownReload(RideRecord& ride, uint8_t station) {
    if (ride.mode == RideModeRace || station >= RideStationCount) return;
    uint8_t countdown = DepartureCountdown;
    if (ride.departFlags & RideDepartMinimumWait)
        countdown =
            std::clamp<uint8_t>(ride.minimumWaitingTime, DepartureCountdown, RideStationCountdownHeld);
    uint8_t& departure = ride.stationDeparture[station];
    departure = uint8_t((departure & RideStationSignal) | countdown);
}

bool VehicleStepBegin(Entity& firstCar, VehicleStep& step) {
    VehicleFields& car = VehicleOf(firstCar);
    RideRecord* ride = RideGet(car.ride);
    if (ride == nullptr || !VehicleTypeValid(car.vehicleType)) return false;
    step.firstCar = &firstCar;
    step.car = &car;
    step.ride = ride;
    step.rideIndex = car.ride;
    step.breakdown = RideBreakdownReasonNow(*ride);
    step.typeFlags = VehicleTypeInfo[car.vehicleType].flags;
    return true;
}

uint8_t VehicleStation(VehicleStep& step) {
    if (step.car->station >= RideStationCount) step.car->station = 0;
    return step.car->station;
}

void VehicleStatusSet(VehicleStep& step, uint8_t status, uint8_t subState) {
    step.car->status = status;
    step.car->subState = subState;
    VehicleInvalidateRideWindow(*step.firstCar);
}

void VehicleInvalidateRideWindow(Entity& firstCar) {
    RideRecord* ride = RideGet(VehicleOf(firstCar).ride);
    if (ride != nullptr) ride->windowInvalidateFlags |= RideWindowMain;
}

void VehicleMovingToEndOfStationMotion(VehicleStep& step, VehicleMotionResult result) {
    VehicleFields& car = *step.car;
    const uint8_t mode = step.ride->mode;
    if (TowerMode(mode)) {
        if (result.flags & VehicleMotionTrackEnd) {
            car.velocity = 0;
            car.acceleration = 0;
            VehicleStatusSet(step, VehicleStatusWaitingToLoad, LoadingClaimStation);
        }
        return;
    }
    if (result.flags & VehicleMotionBumpedForward) {
        car.velocity = 0;
        car.acceleration = 0;
        if (car.subState != UINT8_MAX) car.subState++;
        if (mode == RideModeRace && car.subState >= RaceQueueSteps) {
            VehicleStatusSet(step, VehicleStatusWaitingToLoad, LoadingClaimStation);
            return;
        }
    } else if (car.velocity > StandingSpeed) {
        car.subState = 0;
    }
    if (!(result.flags & VehicleMotionStationStop)) return;
    if (result.station < RideStationCount) car.station = result.station;
    car.velocity = 0;
    car.acceleration = 0;
    VehicleStatusSet(step, VehicleStatusWaitingToLoad, LoadingClaimStation);
}

void VehicleDepartingMotion(VehicleStep& step, VehicleMotionResult result) {
    VehicleFields& car = *step.car;
    RideRecord& ride = *step.ride;
    if (result.flags & VehicleMotionTrackEnd) {
        switch (ride.mode) {
        case RideModeBoatHire:
            // The boat's start clears its time out and restarts the station's countdown.
            VehicleStatusSet(step, VehicleStatusTravellingBoat, 0);
            BoatHireStart(*step.firstCar);
            return;
        case RideModeReverseInclineLaunchedShuttle:
            car.velocity = -car.velocity;
            break;
        case RideModeShuttle:
            car.trainFlags ^= VehicleFlagReversing;
            car.velocity = 0;
            car.acceleration = 0;
            break;
        default:
            break;
        }
    }
    LiftApply(step, result);
    if (result.flags & VehicleMotionOnStation) return;
    if (ride.mode == RideModeVerticalLaunch && car.velocity < int32_t{ride.operationOption} << 16) return;
    DepartureCountdownReload(step);
    car.stepsSinceStation = 0;
    VehicleStatusSet(step, VehicleStatusTravelling,
                     car.velocity < 0 ? TravellingBackward : TravellingForward);
}

namespace {

// A rotating lift's cabin at the top of its tower: the tower piece under it carries the chain.
bool AtTowerTop(const VehicleFields& car) {
    const MapElement* element = CarTrackElement(car);
    return element != nullptr && element->TrackType() == TrackPieceTowerSection &&
           element->TrackHasChainLift();
}

} // namespace

void VehicleTravellingMotion(VehicleStep& step, VehicleMotionResult result) {
    VehicleFields& car = *step.car;
    RideRecord& ride = *step.ride;
    if (result.flags & VehicleMotionDerail) {
        VehicleTrainDerail(*step.firstCar);
        return;
    }
    if (result.flags & VehicleMotionCrash) {
        VehicleTrainCrash(*step.firstCar);
        return;
    }
    // Lifts met on the circuit pull as they do out of the station.
    LiftApply(step, result);
    if (result.flags & VehicleMotionTrackEnd) {
        if (ride.mode == RideModeRotatingLift && AtTowerTop(car)) {
            car.velocity = 0;
            car.acceleration = 0;
            car.subState = TravellingHeldAtTop;
            car.timeAtStation = TowerTopRestSteps;
            return;
        }
        if (ride.mode == RideModeBoatHire) {
            // Past the platform the track runs out onto the lake.
            VehicleStatusSet(step, VehicleStatusTravellingBoat, 0);
            BoatOntoWater(*step.firstCar);
            return;
        }
        if (ride.mode == RideModeShuttle) {
            car.trainFlags ^= VehicleFlagReversing;
            car.velocity = 0;
            car.acceleration = 0;
        }
    }
    if (!(result.flags & VehicleMotionOnStation)) return;
    if (ride.mode == RideModeReverseInclineLaunchedShuttle && car.velocity >= 0) return;
    car.timeAtStation = 0;
    VehicleStatusSet(step, VehicleStatusArriving, car.velocity < 0 ? ArrivingBackward : ArrivingForward);
}

void VehicleArrivingMotion(VehicleStep& step, VehicleMotionResult result) {
    VehicleFields& car = *step.car;
    RideRecord& ride = *step.ride;
    const bool brakes = StationBrakesWork(step);
    if ((result.flags & VehicleMotionCrash) && !brakes) {
        VehicleTrainCrash(*step.firstCar);
        return;
    }
    if ((result.flags & VehicleMotionStationStop) && !brakes) {
        // The train runs through the station and round the circuit again.
        VehicleStatusSet(step, VehicleStatusDeparting, DepartingRunning);
        return;
    }
    if (std::abs(int64_t{car.velocity}) > StandingSpeed)
        car.timeAtStation = 0;
    else if (car.timeAtStation != UINT16_MAX)
        car.timeAtStation++;
    // A train comes in at the platform's end; a bumping car held up behind others in the station
    // counts as in once it has stood there a while. A tower's car comes down to the foot of its
    // tower, where it stood to load: its base has no platform end.
    const bool bumper = step.typeFlags & VehicleTypeFlagBumper;
    const bool atTowerFoot = TowerMode(ride.mode) && car.subState == ArrivingBackward &&
                             (result.flags & VehicleMotionTrackEnd);
    if (!(result.flags & VehicleMotionStationStop) && !atTowerFoot &&
        !(bumper && car.timeAtStation >= BumperStationWaitSteps))
        return;
    const MapElement* element = CarTrackElement(car);
    if (element != nullptr && TrackPieceIsStation(element->TrackType()))
        car.station = element->TrackStationIndex();
    if (car.laps != UINT8_MAX) car.laps++;
    if (car.vehicleType == VehicleTypeWhoaBellyCar && car.laps < 2) {
        SoundPlay(SoundRideLaunch, SoundWhereMapPosition, step.firstCar->x, step.firstCar->y,
                  step.firstCar->z);
        VehicleStatusSet(step, VehicleStatusDeparting, DepartingRunning);
        return;
    }
    if (ride.mode == RideModeRace && (ride.lifecycleFlags & RideLifecycleRaceInProgress)) {
        VehicleStatusSet(step, VehicleStatusDeparting, DepartingRunning);
        return;
    }
    car.velocity = 0;
    car.acceleration = 0;
    VehicleStatusSet(step, VehicleStatusUnloading, UnloadingOpenDoors);
}

namespace {

// The station piece of another ride (or this one) beside the station's start tile.
const MapElement* SyncNeighbourFind(int32_t x, int32_t y, uint8_t height) {
    return TileRecordFind(x, y, [&](const MapElement& element) {
        if (element.Type() != MapElementTypeTrack) return false;
        const uint8_t piece = element.TrackType();
        if (piece < TrackPieceStationEnd || piece > TrackPieceStationMiddle) return false;
        if (element.baseHeight != height && std::abs(element.baseHeight - height) != 4) return false;
        const RideRecord* other = RideGet(element.TrackRide());
        return other != nullptr && (other->departFlags & RideDepartSynchroniseOrMusic);
    });
}

} // namespace

bool VehicleSyncCheck(VehicleStep& step) {
    VehicleFields& car = *step.car;
    const RideRecord& ride = *step.ride;
    const uint8_t station = VehicleStation(step);
    const uint16_t start = ride.stationStart[station];
    if (start == RideStationNone) return false;
    const int32_t x = (start & 0xff) * TileSize;
    const int32_t y = (start >> 8) * TileSize;
    const uint8_t height = ride.stationHeight[station];
    const MapElement* own = TileRecordFind(x, y, [&](const MapElement& element) {
        return element.Type() == MapElementTypeTrack && element.TrackRide() == step.rideIndex &&
               element.baseHeight == height;
    });
    if (own == nullptr) return false;
    const uint8_t direction = own->Direction();
    const MapElement* found = nullptr;
    for (const uint8_t side : {uint8_t((direction + 1) & 3), uint8_t((direction + 3) & 3)}) {
        found = SyncNeighbourFind(x + DirectionDeltaTable[side].x, y + DirectionDeltaTable[side].y, height);
        if (found != nullptr) break;
    }
    if (found == nullptr) return false;
    const uint8_t otherIndex = found->TrackRide();
    const uint8_t otherStation = found->TrackStationIndex();
    RideRecord& other = *RideGet(otherIndex);
    if (!(other.lifecycleFlags & RideLifecycleTrainsExist)) return false;
    const int trains = std::min<int>(other.trainCount, RideTrainCount);
    for (int train = 0; train < trains; train++) {
        Entity* head = VehicleGet(other.vehicles[train]);
        if (head == nullptr || head == step.firstCar) continue;
        VehicleFields& partner = VehicleOf(*head);
        if (partner.status == VehicleStatusWaitingToDepart && partner.subState == 0 &&
            (partner.trainFlags & VehicleFlagWaitingForSync) && partner.station == otherStation) {
            partner.trainFlags &= uint16_t(~VehicleFlagWaitingForSync);
            car.trainFlags &= uint16_t(~VehicleFlagWaitingForSync);
            return true;
        }
    }
    bool go;
    if (otherIndex == step.rideIndex) {
        int travelling = 0;
        go = true;
        for (int train = 0; train < trains; train++) {
            Entity* head = VehicleGet(other.vehicles[train]);
            if (head == nullptr) continue;
            const VehicleFields& each = VehicleOf(*head);
            if (each.status == VehicleStatusTravelling) {
                travelling++;
                continue;
            }
            const bool waitingHere =
                each.station == station && (each.status == VehicleStatusMovingToEndOfStation ||
                                            each.status == VehicleStatusWaitingToDepart);
            go = go && waitingHere;
        }
        go = go && travelling * 2 < trains;
    } else {
        go = (other.lifecycleFlags & RideLifecycleBrokenDown) || other.status == RideStatusClosed;
    }
    if (go) car.trainFlags &= uint16_t(~VehicleFlagWaitingForSync);
    return go;
}

void VehicleUpdate(Entity& firstCar) {
    VehicleStep step;
    if (!VehicleStepBegin(firstCar, step)) return;
    if (step.car->trainFlags & VehicleFlagMeasuring) RideTestStatisticsUpdate(firstCar);
    SafetyCutOutHold(step);
    // A status this game does not know (a damaged file) stands still.
    if (step.car->status < VehicleStatusCount) VehicleStateTable[step.car->status](step);
    // The handler may have taken the train away (a crash closing its ride).
    if (!OnVehicleList(firstCar)) return;
    VehicleSoundsUpdate(firstCar);
}

void VehiclesUpdate() {
    uint16_t index = EntityListHead(EntityListVehicles);
    for (int steps = 0; steps < EntityCount; steps++) {
        Entity* entity = EntityGet(index);
        // A train freed by the one before it ends the walk for this step.
        if (entity == nullptr || !OnVehicleList(*entity)) return;
        index = entity->nextInList;
        VehicleUpdate(*entity);
    }
}

Entity* RideTrainCar(const RideRecord& ride, uint8_t train, uint8_t car) {
    if (train >= RideTrainCount || car >= TrainCarsMost) return nullptr;
    Entity* found = VehicleGet(ride.vehicles[train]);
    for (int index = 0; found != nullptr && index < car; index++)
        found = VehicleGet(VehicleOf(*found).nextCar);
    return found;
}
