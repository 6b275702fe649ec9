/*
 * Takes a guest through a ride visit one small step per call, from the front of the queue to the
 * ground beyond the exit. GuestRideSubStateRun picks a handler by sub-state; the handler walks the
 * guest towards its destination and, on arrival, sets the next destination and sub-state. A seat
 * is reserved in the car's rider list at the queue front and checked again before the guest walks
 * to it and before it boards. Rides without vehicles branch off to the maze or slide walks, and
 * facilities use three sub-states of their own. Leaving a car, and several failed walks, lead to
 * GuestHeadForExit.
 */
#include "people/guest_ride.h"

#include <algorithm>
#include <cstdlib>

#include "core/game_state_image.h"
#include "core/map.h"
#include "core/random.h"
#include "park/finance.h"
#include "people/guest.h"
#include "people/guest_ride_walks.h"
#include "people/path_walking.h"
#include "people/person_sprites.h"
#include "people/ride_choice.h"
#include "people/shop_items.h"
#include "people/thoughts.h"
#include "rides/ride.h"
#include "rides/ride_type.h"
#include "rides/trains.h"
#include "rides/vehicle.h"
#include "rides/vehicle_types.h"
#include "ui/sound.h"

namespace {

constexpr uint8_t SoundFlush = 0x24;
constexpr uint16_t TextIsOn = 1997;
constexpr uint16_t TextIsIn = 1998;
constexpr uint16_t TextHasLeft = 1999;
// Bounds both arrays in CarsWithSeats. Further cars with seats are left out of the choice, but the
// cars already collected remain usable.
constexpr int CarsCollectedMost = 32;
// The top two bits of the random number, so both are set one time in four. The car pick uses the
// low 16 bits, which keeps the two choices apart.
constexpr uint32_t FrontCarBits = 0xc0000000;
// The guest pays once this near the boarding point.
constexpr int BoardingPointNear = 16;
// How far into the station from the entrance's centre a guest waits for its car.
constexpr int BoardingPointInward = 21;
// The ride that carries this guest up to the car in steps lifts it with the floor near the car.
constexpr int FloorRiseReach = 15;
// Seats around a flat ride's centre, on a ring of radius 16 by sixteenths of a turn, drawn in to
// SeatRingReach.
constexpr WorldDelta SeatRing[16] = {
    {16, 0},  {15, 6},   {11, 11},   {6, 15},   {0, 16},  {-6, 15}, {-11, 11}, {-15, 6},
    {-16, 0}, {-15, -6}, {-11, -11}, {-6, -15}, {0, -16}, {6, -15}, {11, -11}, {15, -6},
};
// Applied as sixteenths of the ring's radius of 16, so an offset of 16 becomes 12 and one of 11
// becomes 8, dropping the fraction.
constexpr int SeatRingReach = 12;
// Steps of the walk up to a flat ride's seat and of the walk from it.
constexpr uint8_t SeatWalkSteps = 3;
// The low two bits of the phase hold the number of seat-walk points already reached. The walks
// write these bits alone and keep the rest of the phase.
constexpr uint8_t PhaseStepMask = 3;

// Sum of the two axis distances, not the straight line: 3 across and 4 down count as 7.
int Distance(const Entity& guest, int32_t x, int32_t y) {
    return std::abs(guest.x - x) + std::abs(guest.y - y);
}

// The train and car numbers were stored when the seat was reserved. The result can be null, so
// each caller tests it before use.
Entity* GuestCar(const PersonRecord& fields, const RideRecord& ride) {
    return RideTrainCar(ride, fields.currentTrain, fields.currentCar);
}

// Decides between the two kinds of visit: a reserved seat in a car, or a place on a maze or slide
// limited by a head count. An invalid ride type counts as having no vehicles, which also keeps it
// from indexing the type table.
bool TypeHasVehicles(const RideRecord& ride) {
    return RideTypeValid(ride.type) && !(RideTypeInfo[ride.type].flags & RideTypeFlagNoStationChoice);
}

// An invalid vehicle type gives no flags, so such a car is boarded and left like an ordinary one.
uint16_t CarTypeFlags(const Entity& car) {
    const uint8_t type = VehicleOf(car).vehicleType;
    return VehicleTypeValid(type) ? VehicleTypeInfo[type].flags : 0;
}

// The guest goes back to the head of its queue: the old first in line now waits behind it.
void RejoinQueueFront(Entity& guest, RideRecord& ride) {
    PersonRecord& fields = PersonOf(guest);
    const uint8_t station = fields.currentStation & 3;
    // The queue is linked from its last guest forwards through personAhead, so finding the front
    // means walking the whole chain. The step limit ends the walk even if the links form a loop.
    Entity* first = PersonGet(ride.queueLast[station]);
    for (int steps = 0; first != nullptr && steps < EntityCount; steps++) {
        Entity* ahead = PersonGet(PersonOf(*first).personAhead);
        if (ahead == nullptr) break;
        first = ahead;
    }
    // With an empty queue the guest becomes its last member as well as its first. Otherwise the
    // old front guest is linked behind it and queueLast stays as it was.
    if (first != nullptr)
        PersonOf(*first).personAhead = guest.index;
    else
        ride.queueLast[station] = guest.index;
    fields.personAhead = EntityNone;
    if (ride.queueLength[station] < 255) ride.queueLength[station]++;
    // GuestQueueFront lets a guest who refuses the price leave the queue only while this is zero,
    // so a rejoined guest can still walk away.
    fields.destinationTolerance = 0;
    PersonStateSet(guest, PersonStateQueuingFront, GuestRideQueueFront);
}

bool PriceRefused(Entity& guest, const RideRecord& ride) {
    PersonRecord& fields = PersonOf(guest);
    // A free ride or a valid voucher skips every money test below, even for a guest with no cash.
    if (ride.price == 0 || GuestHasFreeRideVoucher(guest, fields.currentRide)) return false;
    uint8_t thought = ThoughtTypeNone;
    // The first reason that applies becomes the thought. A value of 0xffff turns off the value
    // test; otherwise the price may reach twice the value, so with a value of 20 a price of 40 is
    // accepted and 41 refused.
    if (fields.cash <= 0)
        thought = ThoughtSpentMoney;
    else if (ride.price > fields.cash)
        thought = ThoughtCantAffordRide;
    else if (ride.value != 0xffff && ride.value * 2 < ride.price)
        thought = ThoughtBadValueRide;
    if (thought == ThoughtTypeNone) return false;
    PersonInsertThought(guest, thought, fields.currentRide);
    return true;
}

// The seat a car has for the next guest, or -1: the next one in turn, or on a ferris wheel a free
// seat of the pair at the platform.
int FreeSeat(Entity& car) {
    const VehicleFields& fields = VehicleOf(car);
    // The seat count is capped at the size of the riders array, since the returned seat is used as
    // an index into it.
    const int seats = std::min<int>(fields.seats & VehicleSeatsMask, VehicleSeatCount);
    // seatsGiven is both the number of seats handed out and the index of the next one. With 4
    // seats and 2 given, the answer is seat 2; with 4 given it is -1.
    if (fields.vehicleType != VehicleTypeFerrisWheelCar)
        return fields.seatsGiven < seats ? fields.seatsGiven : -1;
    // Pair p covers seats 2p and 2p + 1, so pair 3 offers seats 6 and 7. Occupancy is read from
    // the riders themselves, because seats on the wheel empty and fill pair by pair rather than in
    // one sequence.
    const int pair = VehiclePlatformSeatPair(car);
    for (int seat = pair * 2; seat < pair * 2 + 2 && seat < seats; seat++)
        if (fields.riders[seat] == EntityNone) return seat;
    return -1;
}

// The cars of a train standing to load that have a seat left, and their numbers along the train.
struct CarsWithSeats {
    Entity* cars[CarsCollectedMost];
    uint8_t numbers[CarsCollectedMost];
    int count = 0;
};

void CollectCarsWithSeats(Entity& head, CarsWithSeats& found) {
    uint8_t number = 0;
    TrainForEachCar(head, [&](Entity& car) {
        if (found.count < CarsCollectedMost && FreeSeat(car) >= 0) {
            found.cars[found.count] = &car;
            found.numbers[found.count++] = number;
        }
        // Full cars are counted too, so a stored number is the car's position in the train and not
        // its place in the collected list. If car 0 is full, the first entry has number 1.
        number++;
    });
}

// The train a guest at the front may board, with its cars that have seats; false when none.
bool TrainToBoard(const RideRecord& ride, uint8_t station, uint8_t& train, CarsWithSeats& found) {
    if (ride.mode == RideModeRace || ride.mode == RideModeBumperCar) {
        // Every car races for itself: the first one loading with a seat left, until the start.
        if (ride.lifecycleFlags & RideLifecycleRaceInProgress) return false;
        for (uint8_t candidate = 0; candidate < RideTrainCount; candidate++) {
            Entity* head = VehicleGet(ride.vehicles[candidate]);
            // Only the head's status is read; it stands for the whole train.
            if (head == nullptr || VehicleOf(*head).status != VehicleStatusWaitingToLoad) continue;
            CollectCarsWithSeats(*head, found);
            // Nothing was added for a full train, so the same empty collection can be passed on to
            // the next candidate.
            if (found.count == 0) continue;
            train = candidate;
            return true;
        }
        return false;
    }
    train = ride.trainAtStation[station];
    // A train number outside the vehicles array means no train is at this station, so the guest
    // goes on waiting.
    if (train >= RideTrainCount) return false;
    Entity* head = VehicleGet(ride.vehicles[train]);
    if (head == nullptr || VehicleOf(*head).status != VehicleStatusWaitingToLoad) return false;
    CollectCarsWithSeats(*head, found);
    return found.count > 0;
}

// Where a guest waits for its car: the entrance's centre moved into the station.
WorldDelta BoardingPoint(const RideRecord& ride, uint8_t station) {
    const uint16_t packed = ride.stationEntrance[station & 3];
    const MapElement* entrance = StationEntranceElement(packed, EntranceKindRideEntrance);
    const WorldDelta centre = StationTileCentre(packed);
    const uint8_t direction = entrance != nullptr ? entrance->Direction() : 0;
    // The entrance's direction points into the station. If its element is not found, direction 0
    // is used, so the guest still gets a point to walk to.
    return {centre.x + DirectionDeltaTable[direction].x * BoardingPointInward / TileSize,
            centre.y + DirectionDeltaTable[direction].y * BoardingPointInward / TileSize};
}

void GuestQueueFront(Entity& guest, RideRecord& ride) {
    PersonRecord& fields = PersonOf(guest);
    const uint8_t station = fields.currentStation & 3;
    CarsWithSeats found;
    uint8_t train = 0xff;
    // A place is looked for before the price is considered, so a guest forms no price thought
    // while the ride is full. Returning early leaves the guest in the queue to try again on a
    // later call.
    if (!TypeHasVehicles(ride)) {
        // The limit is one more than the operation option: with an option of 3, four guests may be
        // on the ride and a fifth waits.
        if (ride.guestsOnRide >= ride.operationOption + 1) return;
    } else if (!TrainToBoard(ride, station, train, found)) {
        return;
    }
    if (PriceRefused(guest, ride)) {
        // A refusing guest leaves the queue only once its destination tolerance is zero. Until
        // then it keeps its place, and the price is judged again on later calls.
        if (fields.destinationTolerance == 0) {
            QueueRemovePerson(guest);
            PersonStateSet(guest, PersonStateFalling, 0);
        }
        return;
    }
    if (found.count > 0) {
        const uint32_t random = RandomNext();
        // Scales 16 random bits to 0 .. count - 1: with 3 cars and low bits of 0x8000, the result
        // is 1. The front-car rule below picks entry 0, which is the first car with a seat left
        // and may not be the train's first.
        int pick = int((random & 0xffff) * uint32_t(found.count) >> 16);
        // Riders of the rides that show speed and forces like the front car now and then.
        if ((RideTypeInfo[ride.type].flags & RideTypeFlagShowsSpeedAndG) &&
            (random & FrontCarBits) == FrontCarBits)
            pick = 0;
        VehicleFields& car = VehicleOf(*found.cars[pick]);
        // The car was collected because it had a seat, so -1 does not reach this cast. The seat
        // must be read before seatsGiven goes up, since that would move on to the next one.
        const uint8_t seat = uint8_t(FreeSeat(*found.cars[pick]));
        car.seatsGiven++;
        // This entry is the reservation that SeatStillOurs looks for. The guest's mass and the
        // seated count are added only on boarding, so a reserved seat does not yet count as a
        // seated rider.
        car.riders[seat] = guest.index;
        car.riderColours[seat] = fields.tshirtColour;
        fields.currentTrain = train;
        fields.currentCar = found.numbers[pick];
        fields.currentSeat = seat;
    }
    const WorldDelta point = BoardingPoint(ride, station);
    DestinationSet(fields, point.x, point.y, 2);
    QueueRemovePerson(guest);
    PersonStateSet(guest, PersonStateEnteringRide, GuestRideApproach);
    fields.boardingCountdown = 0;
    fields.timeOnRide = 0;
}

void GuestPayForRide(Entity& guest, RideRecord& ride) {
    PersonRecord& fields = PersonOf(guest);
    if (GuestHasFreeRideVoucher(guest, fields.currentRide)) {
        // The voucher is used up here and the ticket price is not charged. PriceRefused only
        // looked at it, so a guest who waits keeps it.
        fields.items &= uint16_t(~ShopItemBit(ShopItemVoucher));
        fields.voucherKind = 0xff;
    } else if (ride.price > 0) {
        // The ride is credited with the change in cashSpent, so its profit follows what GuestPay
        // recorded instead of assuming the full price.
        const int32_t before = fields.cashSpent;
        GuestPay(guest, ride.price, PersonSpendingRideTickets, ExpenditureRideTickets);
        ride.totalProfit += fields.cashSpent - before;
    }
    // Records half the guest's queuing days, rounded up, plus one: 0 days give 1 and 5 days give
    // 4. The cap makes the value fit a byte.
    ride.queueTime[fields.currentStation & 3] = uint8_t(std::min(255, (fields.daysQueuing + 3) / 2));
    if (fields.guestFlags & GuestFlagTracked)
        GuestNewsAdd((RideTypeInfo[ride.type].flags & RideTypeFlagGuestIsIn) ? TextIsIn : TextIsOn, guest,
                     fields.currentRide);
    if (ride.type == RideTypeSpiralSlide) PersonSetPose(guest, PersonPoseSlideMat);
}

// Whether the guest's seat is still its own in a car standing at the station to load.
bool SeatStillOurs(const Entity& guest, const RideRecord& ride, Entity*& car) {
    const PersonRecord& fields = PersonOf(guest);
    car = GuestCar(fields, ride);
    // The seat number is checked here because it indexes the riders array below; a car that is
    // gone also counts as a lost seat.
    if (car == nullptr || fields.currentSeat >= VehicleSeatCount) return false;
    Entity* head = VehicleGet(ride.vehicles[fields.currentTrain]);
    return head != nullptr && VehicleOf(*head).status == VehicleStatusWaitingToLoad &&
           VehicleOf(*car).riders[fields.currentSeat] == guest.index;
}

// A flat ride's seat: on a ring around the car's centre, narrow enough for a ride one tile wide.
WorldDelta FlatRideSeat(const Entity& car, uint8_t seat) {
    // At least one seat is assumed, so the division below cannot be by zero. Seat 5 of 8 takes
    // ring entry 10, (-11, -11), which is drawn in to (-8, -8) from the car's centre.
    const int seats = std::max(1, VehicleOf(car).seats & VehicleSeatsMask);
    const WorldDelta ring = SeatRing[(seat * 16 / seats) & 15];
    return {car.x + ring.x * SeatRingReach / 16, car.y + ring.y * SeatRingReach / 16};
}

// Step `step` (1 .. SeatWalkSteps) of the walk between a point and the seat, counted from the point.
WorldDelta SeatWalkPoint(WorldDelta from, WorldDelta seat, int step) {
    // From 100 to 130 the three steps give 110, 120 and 130. Multiplying before dividing keeps the
    // rounding small, and the last step lands exactly on the seat.
    return {from.x + (seat.x - from.x) * step / SeatWalkSteps,
            from.y + (seat.y - from.y) * step / SeatWalkSteps};
}

void GuestAtBoardingPoint(Entity& guest, RideRecord& ride) {
    PersonRecord& fields = PersonOf(guest);
    if (!TypeHasVehicles(ride)) {
        // Rides with no vehicles count their customer here, since no car will do it; the count
        // stops at its maximum instead of wrapping to zero.
        if (ride.customersThisPeriod < 0xffff) ride.customersThisPeriod++;
        GuestRideExperience(guest, fields.currentRide, 0);
        if (ride.type == RideTypeHedgeMaze)
            GuestMazeEnter(guest, ride);
        else
            GuestSlideEnter(guest, ride);
        return;
    }
    Entity* car;
    // The train may have left, or the seat may have changed hands, while the guest was walking and
    // paying.
    if (!SeatStillOurs(guest, ride, car)) {
        RejoinQueueFront(guest, ride);
        return;
    }
    const uint16_t typeFlags = CarTypeFlags(*car);
    if (typeFlags & VehicleTypeFlagPersonPositions) {
        // Phase 0 means the guest is heading for point 1; GuestWalkUpToCar counts on from there.
        fields.phase = 0;
        const WorldDelta point = SeatWalkPoint(BoardingPoint(ride, fields.currentStation),
                                               FlatRideSeat(*car, fields.currentSeat), 1);
        DestinationSet(fields, point.x, point.y, 2);
        fields.subState = GuestRideUpToCar;
        return;
    }
    if (typeFlags & VehicleTypeFlagWalkToCar) {
        DestinationSet(fields, car->x, car->y, 15);
    } else {
        // Seats run along the car from its front, in pairs side by side.
        const int along = int(fields.currentSeat / 2) * 4 - 4;
        const uint8_t facing = uint8_t((car->direction / 8) & 3);
        DestinationSet(fields, car->x + DirectionDeltaTable[facing].x * along / 32,
                       car->y + DirectionDeltaTable[facing].y * along / 32, 3);
    }
    fields.subState = GuestRideToCar;
}

// Up to a flat ride's car in steps; on the simulator the floor lifts the guest near the cabin.
void GuestWalkUpToCar(Entity& guest, RideRecord& ride) {
    PersonRecord& fields = PersonOf(guest);
    Entity* car = GuestCar(fields, ride);
    if (car == nullptr) {
        GuestHeadForExit(guest, ride, guest.x, guest.y);
        return;
    }
    if (!GuestWalkOn(guest)) {
        // The larger axis distance sets the lift, one unit up for each unit nearer. At 15 the
        // guest is on the floor; at 5 it is 10 above it.
        const int near = std::max(std::abs(guest.x - car->x), std::abs(guest.y - car->y));
        if (ride.type == RideTypeMotionSimulator && near <= FloorRiseReach) {
            const int32_t floor = ride.stationHeight[fields.currentStation & 3] * HeightUnitWorldZ;
            EntityMove(guest, guest.x, guest.y, int16_t(floor + FloorRiseReach - near));
        }
        return;
    }
    // Arriving at point 1 with phase 0 makes the step 1 and the next target point 2. After point 2
    // the target is point 3, the seat itself, and arriving there starts boarding.
    const uint8_t step = uint8_t((fields.phase & PhaseStepMask) + 1);
    if (step >= SeatWalkSteps) {
        fields.subState = GuestRideBoard;
        return;
    }
    fields.phase = uint8_t((fields.phase & ~PhaseStepMask) | step);
    const WorldDelta point = SeatWalkPoint(BoardingPoint(ride, fields.currentStation),
                                           FlatRideSeat(*car, fields.currentSeat), step + 1);
    DestinationSet(fields, point.x, point.y, 2);
}

void GuestBoardVehicle(Entity& guest, RideRecord& ride) {
    PersonRecord& fields = PersonOf(guest);
    Entity* car;
    // Checked once more because the walk to the car takes time; past this point the guest adds its
    // mass to the car.
    if (!SeatStillOurs(guest, ride, car)) {
        RejoinQueueFront(guest, ride);
        return;
    }
    VehicleFields& carFields = VehicleOf(*car);
    carFields.mass = uint16_t(carFields.mass + fields.mass);
    carFields.ridersSeated++;
    // A seated guest is taken off the map by its x alone. GuestLeaveVehicle tests for this value
    // when it needs a place to put the guest back.
    EntityMove(guest, EntityOffMap, guest.y, guest.z);
    PersonStateSet(guest, PersonStateOnRide, GuestRideOnRide);
    GuestRideExperience(guest, fields.currentRide, 0);
}

// The exit's centre and the way out through it, away from the station.
bool ExitWay(const RideRecord& ride, uint8_t station, WorldDelta& centre, uint8_t& outward) {
    const uint16_t packed = ride.stationExit[station & 3];
    const MapElement* exit = StationEntranceElement(packed, EntranceKindRideExit);
    if (exit == nullptr) return false;
    centre = StationTileCentre(packed);
    // The exit's direction points into the station, so half a turn gives the way out: 3 becomes 1.
    outward = uint8_t((exit->Direction() + 2) & 3);
    return true;
}

// Where a guest of a flat ride stops before the exit: the exit's centre moved into the station.
bool ExitPathEnd(const RideRecord& ride, uint8_t station, WorldDelta& end) {
    WorldDelta centre;
    uint8_t outward;
    if (!ExitWay(ride, station, centre, outward)) return false;
    const uint8_t inward = uint8_t((outward + 2) & 3);
    end = {centre.x + DirectionDeltaTable[inward].x * BoardingPointInward / TileSize,
           centre.y + DirectionDeltaTable[inward].y * BoardingPointInward / TileSize};
    return true;
}

// Out of a flat ride's car: from the seat in steps to the exit, the way it came in.
void GuestExitPathStart(Entity& guest, RideRecord& ride, const Entity& car) {
    PersonRecord& fields = PersonOf(guest);
    const WorldDelta seat = FlatRideSeat(car, fields.currentSeat);
    WorldDelta end;
    if (!ExitPathEnd(ride, fields.currentStation, end)) {
        GuestHeadForExit(guest, ride, seat.x, seat.y);
        return;
    }
    const int32_t z = ride.stationHeight[fields.currentStation & 3] * HeightUnitWorldZ;
    // The guest was off the map during the ride, so it is put back at its seat, at station height,
    // before it can walk.
    EntityMove(guest, int16_t(seat.x), int16_t(seat.y), int16_t(z));
    fields.phase = 0;
    const WorldDelta point = SeatWalkPoint(seat, end, 1);
    DestinationSet(fields, point.x, point.y, 2);
    PersonStateSet(guest, PersonStateLeavingRide, GuestRideExitPath);
}

void GuestWalkExitPath(Entity& guest, RideRecord& ride) {
    PersonRecord& fields = PersonOf(guest);
    if (!GuestWalkOn(guest)) return;
    const uint8_t step = uint8_t((fields.phase & PhaseStepMask) + 1);
    WorldDelta end;
    Entity* car = GuestCar(fields, ride);
    // Counts like the walk up to the car, but from the seat to the path's end. After the third
    // point, or if the car or the exit is gone, the guest makes for the exit from where it stands.
    if (step >= SeatWalkSteps || car == nullptr || !ExitPathEnd(ride, fields.currentStation, end)) {
        GuestHeadForExit(guest, ride, guest.x, guest.y);
        return;
    }
    fields.phase = uint8_t((fields.phase & ~PhaseStepMask) | step);
    const WorldDelta point = SeatWalkPoint(FlatRideSeat(*car, fields.currentSeat), end, step + 1);
    DestinationSet(fields, point.x, point.y, 2);
}

void GuestLeaveVehicle(Entity& guest, RideRecord& ride) {
    PersonRecord& fields = PersonOf(guest);
    Entity* car = GuestCar(fields, ride);
    int32_t x = guest.x;
    int32_t y = guest.y;
    if (car != nullptr && fields.currentSeat < VehicleSeatCount) {
        VehicleFields& carFields = VehicleOf(*car);
        // Mass and seated count are undone only if the seat still names this guest, so nobody
        // else's boarding is taken off the car. Both stop at zero.
        if (carFields.riders[fields.currentSeat] == guest.index) {
            carFields.riders[fields.currentSeat] = EntityNone;
            if (carFields.ridersSeated > 0) carFields.ridersSeated--;
            carFields.mass = uint16_t(std::max(0, carFields.mass - fields.mass));
        }
        if (CarTypeFlags(*car) & VehicleTypeFlagPersonPositions) {
            GuestExitPathStart(guest, ride, *car);
            return;
        }
        x = car->x;
        y = car->y;
    }
    // Without a car to step out of, a guest still off the map is placed at the station's start
    // tile.
    if (x == EntityOffMap) {
        const WorldDelta start = StationTileCentre(ride.stationStart[fields.currentStation & 3]);
        x = start.x;
        y = start.y;
    }
    GuestHeadForExit(guest, ride, x, y);
}

void GuestAtRideExit(Entity& guest, RideRecord& ride) {
    PersonRecord& fields = PersonOf(guest);
    // A photo sale is counted only when the purchase call reports no refusal, and it is settled
    // before the exit is looked up.
    if ((ride.lifecycleFlags & RideLifecycleOnRidePhoto) &&
        !GuestBuyItemRefuses(guest, ShopItemOnRidePhoto, fields.currentRide, ride.secondPrice))
        ride.secondItemSales++;
    WorldDelta centre;
    uint8_t outward;
    if (!ExitWay(ride, fields.currentStation, centre, outward)) {
        PersonStateSet(guest, PersonStateFalling, 0);
        return;
    }
    // The target lies beyond the exit's centre on the outward side, so the guest is clear of the
    // exit before the visit ends.
    DestinationSet(fields, centre.x + DirectionDeltaTable[outward].x * 20 / 32,
                   centre.y + DirectionDeltaTable[outward].y * 20 / 32, 2);
    fields.subState = GuestRideOutOfExit;
}

void GuestLeaveRideExit(Entity& guest) {
    PersonRecord& fields = PersonOf(guest);
    if (!GuestWalkOn(guest)) return;
    GuestRideExperience(guest, fields.currentRide, 1);
    if (fields.guestFlags & GuestFlagTracked) GuestNewsAdd(TextHasLeft, guest, fields.currentRide);
    fields.rideLookedAt = PersonRideNone;
    PersonStateSet(guest, PersonStateFalling, 0);
}

void GuestFacility(Entity& guest, RideRecord& ride) {
    PersonRecord& fields = PersonOf(guest);
    if (fields.subState == GuestRideFacilityIn) {
        if (GuestWalkOn(guest)) fields.subState = GuestRideFacilityUse;
        return;
    }
    if (fields.subState == GuestRideFacilityUse) {
        // The need falls by one per call, so the length of the stay depends on how great it was on
        // entering. The flush and the happiness gain come on the first call that finds it at zero.
        if (fields.bathroom > 0) {
            fields.bathroom--;
            return;
        }
        SoundPlay(SoundFlush, SoundWhereMapPosition, guest.x, guest.y, guest.z);
        fields.happinessTarget = uint8_t(std::min(255, fields.happinessTarget + 30));
        fields.happiness = fields.happinessTarget;
        ThoughtRemoveSatisfied(guest, ride.type);
        // Flipping bit 1 turns the guest right round: 1 becomes 3 and 2 becomes 0.
        fields.walkingDirection ^= 2;
        DestinationSet(fields, TileCentre(fields.tileX), TileCentre(fields.tileY), 3);
        fields.subState = GuestRideFacilityOut;
        return;
    }
    const bool arrived = GuestWalkOn(guest);
    const bool offTile = (guest.x & ~31) == fields.tileX && (guest.y & ~31) == fields.tileY;
    if (!arrived && !offTile) return;
    PersonStateSet(guest, PersonStateWalking, 0);
    if (ride.totalCustomers < UINT32_MAX) ride.totalCustomers++;
    ride.windowInvalidateFlags |= RideWindowMain;
    // Happiness is reduced to its top two bits for the record, so 200 is stored as 3.
    RideSatisfactionRecord(fields.currentRide, uint8_t(fields.happiness >> 6));
}

} // namespace

// Takes one step and returns true once there is no step left to take. Height is kept, so callers
// that change level must set it themselves.
bool GuestWalkOn(Entity& guest) {
    int16_t x, y;
    if (!PersonMoveStep(guest, x, y)) return true;
    EntityMove(guest, x, y, guest.z);
    return false;
}

WorldDelta StationTileCentre(uint16_t packed) {
    // The low byte is the x tile and the high byte the y tile: 0x0503 is tile 3, 5.
    return {(packed & 0xff) * TileSize + TileSize / 2, (packed >> 8) * TileSize + TileSize / 2};
}

const MapElement* StationEntranceElement(uint16_t packed, uint8_t kind) {
    // The marker for no station must be caught before it is unpacked as a tile. Null also comes
    // back when the tile has no element of that kind, so callers must handle it.
    if (packed == RideStationNone) return nullptr;
    return TileFind(packed & 0xff, packed >> 8, [&](const MapElement& element) {
        return element.Type() == MapElementTypeEntrance && element.EntranceKindOf() == kind;
    });
}

void GuestHeadForExit(Entity& guest, const RideRecord& ride, int32_t fromX, int32_t fromY) {
    PersonRecord& fields = PersonOf(guest);
    const int32_t z = ride.stationHeight[fields.currentStation & 3] * HeightUnitWorldZ;
    // The move comes before the exit is looked up, so a guest coming off a car is back on the map
    // at station height even if the ride has no exit.
    EntityMove(guest, int16_t(fromX), int16_t(fromY), int16_t(z));
    WorldDelta centre;
    uint8_t outward;
    if (!ExitWay(ride, fields.currentStation, centre, outward)) {
        // No exit: the guest lands where it stands.
        PersonStateSet(guest, PersonStateFalling, 0);
        return;
    }
    fields.walkingDirection = outward;
    DestinationSet(fields, centre.x, centre.y, 2);
    PersonStateSet(guest, PersonStateLeavingRide, GuestRideToExit);
}

void GuestRideSubStateRun(Entity& guest) {
    PersonRecord& fields = PersonOf(guest);
    RideRecord* ride = RideGet(fields.currentRide);
    if (ride == nullptr) {
        // Guests at the queue front are still linked into the queue and must be unlinked before
        // their state changes, or the guests behind would keep pointing at them.
        if (fields.state == PersonStateQueuingFront) QueueRemovePerson(guest);
        PersonStateSet(guest, PersonStateFalling, 0);
        return;
    }
    // Closing a ride turns away only guests still at the queue front; those already past it carry
    // on through their sub-states.
    if (fields.state == PersonStateQueuingFront && ride->status != RideStatusOpen) {
        QueueRemovePerson(guest);
        PersonStateSet(guest, PersonStateFalling, 0);
        return;
    }
    switch (fields.subState) {
    case GuestRideQueueFront:
        GuestQueueFront(guest, *ride);
        return;
    case GuestRideApproach:
        // The arrival result is ignored because nearness to the boarding point decides when to
        // pay. The rest of the walk is finished under GuestRideBoardingPoint, so payment happens
        // once per approach.
        GuestWalkOn(guest);
        if (Distance(guest, fields.destinationX, fields.destinationY) <= BoardingPointNear)
            fields.subState = GuestRidePay;
        return;
    case GuestRidePay:
        GuestPayForRide(guest, *ride);
        fields.subState = GuestRideBoardingPoint;
        return;
    case GuestRideBoardingPoint:
        if (GuestWalkOn(guest)) GuestAtBoardingPoint(guest, *ride);
        return;
    case GuestRideToCar:
        if (GuestWalkOn(guest)) fields.subState = GuestRideBoard;
        return;
    case GuestRideBoard:
        GuestBoardVehicle(guest, *ride);
        return;
    case GuestRideOnRide:
        // A seated guest does nothing for itself; it moves again once its sub-state becomes
        // GuestRideLeaveCar.
        return;
    case GuestRideLeaveCar:
        GuestLeaveVehicle(guest, *ride);
        return;
    case GuestRideToExit:
        if (GuestWalkOn(guest)) fields.subState = GuestRideAtExit;
        return;
    case GuestRideAtExit:
        GuestAtRideExit(guest, *ride);
        return;
    case GuestRideUpToCar:
        GuestWalkUpToCar(guest, *ride);
        return;
    case GuestRideExitPath:
        GuestWalkExitPath(guest, *ride);
        return;
    case GuestRideSlideWalk:
        GuestSlideWalk(guest, *ride);
        return;
    case GuestRideSlideTop:
        GuestSlideTop(guest, *ride);
        return;
    case GuestRideSlideDown:
        GuestSlideDown(guest, *ride);
        return;
    case GuestRideMaze:
        GuestMazeWalk(guest, *ride);
        return;
    case GuestRideOutOfExit:
        GuestLeaveRideExit(guest);
        return;
    case GuestRideFacilityIn:
    case GuestRideFacilityUse:
    case GuestRideFacilityOut:
        GuestFacility(guest, *ride);
        return;
    default:
        // 10 and 11 have no handler (and never load).
        return;
    }
}
