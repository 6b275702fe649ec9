#include "people/guest_ride.h"

#include <algorithm>
#include <cstdlib>

#include "core/game_state_image.h"
#include "core/map.h"
#include "core/random.h"
#include "park/finance.h"
#include "people/guest.h"
#include "people/path_walking.h"
#include "people/person_sprites.h"
#include "people/ride_choice.h"
#include "people/shop_items.h"
#include "people/thoughts.h"
#include "rides/ride.h"
#include "rides/ride_type.h"
#include "rides/trains.h"
#include "rides/vehicle.h"
#include "ui/sound.h"

namespace {

constexpr uint8_t SubQueueFront = 0;
constexpr uint8_t SubApproach = 1;
constexpr uint8_t SubPay = 2;
constexpr uint8_t SubBoardingPoint = 3;
constexpr uint8_t SubToCar = 4;
constexpr uint8_t SubBoard = 5;
constexpr uint8_t SubOnRide = 6;
constexpr uint8_t SubLeaveCar = 7;
constexpr uint8_t SubToExit = 8;
constexpr uint8_t SubAtExit = 9;
constexpr uint8_t SubWithoutVehicles = 14;
constexpr uint8_t SubOutOfExit = 18;
constexpr uint8_t SubFacilityIn = 19;
constexpr uint8_t SubFacilityUse = 20;
constexpr uint8_t SubFacilityOut = 21;
constexpr uint8_t SoundFlush = 0x24;
constexpr uint16_t TextIsOn = 1997;
constexpr uint16_t TextIsIn = 1998;
constexpr uint16_t TextHasLeft = 1999;
constexpr int CarsCollectedMost = 32;
// The guest pays once this near the boarding point.
constexpr int BoardingPointNear = 16;
// Rounds a guest takes on a ride without vehicles, in periodic steps while hidden.
constexpr uint8_t RoundSteps = 64;

// Walks on toward the destination; true on arrival.
bool WalkOn(Entity& guest) {
    int16_t x, y;
    if (!PersonMoveStep(guest, x, y)) return true;
    EntityMove(guest, x, y, guest.z);
    return false;
}

int Distance(const Entity& guest, int32_t x, int32_t y) {
    return std::abs(guest.x - x) + std::abs(guest.y - y);
}

const MapElement* EntranceElement(uint16_t packed, uint8_t kind) {
    if (packed == RideStationNone) return nullptr;
    return TileFind(packed & 0xff, packed >> 8, [&](const MapElement& element) {
        return element.Type() == MapElementTypeEntrance && element.EntranceKindOf() == kind;
    });
}

Entity* GuestCar(const PersonRecord& fields, const RideRecord& ride) {
    if (fields.currentTrain >= RideTrainCount) return nullptr;
    Entity* car = VehicleGet(ride.vehicles[fields.currentTrain]);
    for (int index = 0; car != nullptr && index < fields.currentCar; index++)
        car = VehicleGet(VehicleOf(*car).nextCar);
    return car;
}

bool TypeHasVehicles(const RideRecord& ride) {
    return RideTypeValid(ride.type) && !(RideTypeInfo[ride.type].flags & RideTypeFlagNoStationChoice);
}

// The guest goes back to the head of its queue: the old first in line now waits behind it.
void RejoinQueueFront(Entity& guest, RideRecord& ride) {
    PersonRecord& fields = PersonOf(guest);
    const uint8_t station = fields.currentStation & 3;
    Entity* first = PersonGet(ride.queueLast[station]);
    for (int steps = 0; first != nullptr && steps < EntityCount; steps++) {
        Entity* ahead = PersonGet(PersonOf(*first).personAhead);
        if (ahead == nullptr) break;
        first = ahead;
    }
    if (first != nullptr)
        PersonOf(*first).personAhead = guest.index;
    else
        ride.queueLast[station] = guest.index;
    fields.personAhead = EntityNone;
    if (ride.queueLength[station] < 255) ride.queueLength[station]++;
    fields.destinationTolerance = 0;
    PersonStateSet(guest, PersonStateQueuingFront, SubQueueFront);
}

bool PriceRefused(Entity& guest, const RideRecord& ride) {
    PersonRecord& fields = PersonOf(guest);
    if (ride.price == 0 || GuestHasFreeRideVoucher(guest, fields.currentRide)) return false;
    uint8_t thought = ThoughtTypeNone;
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

void GuestQueueFront(Entity& guest, RideRecord& ride) {
    PersonRecord& fields = PersonOf(guest);
    const uint8_t station = fields.currentStation & 3;
    Entity* cars[CarsCollectedMost];
    uint8_t carNumbers[CarsCollectedMost];
    int count = 0;
    uint8_t train = 0xff;
    if (!TypeHasVehicles(ride)) {
        if (ride.guestsOnRide >= ride.operationOption + 1) return;
    } else {
        train = ride.trainAtStation[station];
        if (train >= RideTrainCount) return;
        Entity* head = VehicleGet(ride.vehicles[train]);
        if (head == nullptr || VehicleOf(*head).status != VehicleStatusWaitingToLoad) return;
        uint8_t number = 0;
        TrainForEachCar(*head, [&](Entity& car) {
            const VehicleFields& fieldsOfCar = VehicleOf(car);
            if (count < CarsCollectedMost &&
                fieldsOfCar.seatsGiven < (fieldsOfCar.seats & VehicleSeatsMask)) {
                cars[count] = &car;
                carNumbers[count++] = number;
            }
            number++;
        });
        if (count == 0) return;
    }
    if (PriceRefused(guest, ride)) {
        if (fields.destinationTolerance == 0) {
            QueueRemovePerson(guest);
            PersonStateSet(guest, PersonStateFalling, 0);
        }
        return;
    }
    if (count > 0) {
        const int pick = int((RandomNext() & 0xffff) * uint32_t(count) >> 16);
        VehicleFields& car = VehicleOf(*cars[pick]);
        const uint8_t seat = car.seatsGiven++;
        car.riders[seat] = guest.index;
        car.riderColours[seat] = fields.tshirtColour;
        fields.currentTrain = train;
        fields.currentCar = carNumbers[pick];
        fields.currentSeat = seat;
    }
    const MapElement* entrance = EntranceElement(ride.stationEntrance[station], EntranceKindRideEntrance);
    const uint16_t packed = ride.stationEntrance[station];
    const int32_t centreX = (packed & 0xff) * TileSize + 16;
    const int32_t centreY = (packed >> 8) * TileSize + 16;
    const uint8_t direction = entrance != nullptr ? entrance->Direction() : 0;
    DestinationSet(fields, centreX + DirectionDeltaTable[direction].x * 21 / 32,
                   centreY + DirectionDeltaTable[direction].y * 21 / 32, 2);
    QueueRemovePerson(guest);
    PersonStateSet(guest, PersonStateEnteringRide, SubApproach);
    fields.boardingCountdown = 0;
    fields.timeOnRide = 0;
}

void GuestPayForRide(Entity& guest, RideRecord& ride) {
    PersonRecord& fields = PersonOf(guest);
    if (GuestHasFreeRideVoucher(guest, fields.currentRide)) {
        fields.items &= uint16_t(~ShopItemBit(ShopItemVoucher));
        fields.voucherKind = 0xff;
    } else if (ride.price > 0) {
        const int32_t before = fields.cashSpent;
        GuestPay(guest, ride.price, PersonSpendingRideTickets, ExpenditureRideTickets);
        ride.totalProfit += fields.cashSpent - before;
    }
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
    if (car == nullptr || fields.currentSeat >= VehicleSeatCount) return false;
    Entity* head = VehicleGet(ride.vehicles[fields.currentTrain]);
    return head != nullptr && VehicleOf(*head).status == VehicleStatusWaitingToLoad &&
           VehicleOf(*car).riders[fields.currentSeat] == guest.index;
}

void GuestAtBoardingPoint(Entity& guest, RideRecord& ride) {
    PersonRecord& fields = PersonOf(guest);
    if (!TypeHasVehicles(ride)) {
        if (ride.customersThisPeriod < 0xffff) ride.customersThisPeriod++;
        GuestRideExperience(guest, fields.currentRide, 0);
        fields.currentCar = 0;
        fields.slideWait = 0;
        PersonStateSet(guest, PersonStateEnteringRide, SubWithoutVehicles);
        EntityMove(guest, EntityOffMap, guest.y, guest.z);
        return;
    }
    Entity* car;
    if (!SeatStillOurs(guest, ride, car)) {
        RejoinQueueFront(guest, ride);
        return;
    }
    const VehicleFields& carFields = VehicleOf(*car);
    const uint16_t typeFlags =
        carFields.vehicleType < VehicleTypeCount ? VehicleTypeInfo[carFields.vehicleType].flags : 0;
    if (typeFlags & VehicleTypeFlagWalkToCar) {
        DestinationSet(fields, car->x, car->y, 15);
    } else {
        // Seats run along the car from its front, in pairs side by side.
        const int along = int(fields.currentSeat / 2) * 4 - 4;
        const uint8_t facing = uint8_t((car->direction / 8) & 3);
        DestinationSet(fields, car->x + DirectionDeltaTable[facing].x * along / 32,
                       car->y + DirectionDeltaTable[facing].y * along / 32, 3);
    }
    fields.subState = SubToCar;
}

void GuestBoardVehicle(Entity& guest, RideRecord& ride) {
    PersonRecord& fields = PersonOf(guest);
    Entity* car;
    if (!SeatStillOurs(guest, ride, car)) {
        RejoinQueueFront(guest, ride);
        return;
    }
    VehicleFields& carFields = VehicleOf(*car);
    carFields.mass = uint16_t(carFields.mass + fields.mass);
    carFields.ridersSeated++;
    EntityMove(guest, EntityOffMap, guest.y, guest.z);
    PersonStateSet(guest, PersonStateOnRide, SubOnRide);
    GuestRideExperience(guest, fields.currentRide, 0);
}

// The exit's centre and the way out through it, away from the station.
bool ExitWay(const RideRecord& ride, uint8_t station, int32_t& centreX, int32_t& centreY, uint8_t& outward) {
    const MapElement* exit = EntranceElement(ride.stationExit[station & 3], EntranceKindRideExit);
    if (exit == nullptr) return false;
    const uint16_t packed = ride.stationExit[station & 3];
    centreX = (packed & 0xff) * TileSize + 16;
    centreY = (packed >> 8) * TileSize + 16;
    outward = uint8_t((exit->Direction() + 2) & 3);
    return true;
}

void GuestHeadForExit(Entity& guest, const RideRecord& ride, int32_t fromX, int32_t fromY) {
    PersonRecord& fields = PersonOf(guest);
    const int32_t z = ride.stationHeight[fields.currentStation & 3] * HeightUnitWorldZ;
    EntityMove(guest, int16_t(fromX), int16_t(fromY), int16_t(z));
    int32_t centreX, centreY;
    uint8_t outward;
    if (!ExitWay(ride, fields.currentStation, centreX, centreY, outward)) {
        // No exit: the guest lands where it stands.
        PersonStateSet(guest, PersonStateFalling, 0);
        return;
    }
    fields.walkingDirection = outward;
    DestinationSet(fields, centreX, centreY, 2);
    PersonStateSet(guest, PersonStateLeavingRide, SubToExit);
}

void GuestLeaveVehicle(Entity& guest, RideRecord& ride) {
    PersonRecord& fields = PersonOf(guest);
    Entity* car = GuestCar(fields, ride);
    int32_t x = guest.x;
    int32_t y = guest.y;
    if (car != nullptr && fields.currentSeat < VehicleSeatCount) {
        VehicleFields& carFields = VehicleOf(*car);
        if (carFields.riders[fields.currentSeat] == guest.index) {
            carFields.riders[fields.currentSeat] = EntityNone;
            if (carFields.ridersSeated > 0) carFields.ridersSeated--;
            carFields.mass = uint16_t(std::max(0, carFields.mass - fields.mass));
        }
        x = car->x;
        y = car->y;
    }
    if (x == EntityOffMap) {
        const uint16_t start = ride.stationStart[fields.currentStation & 3];
        x = (start & 0xff) * TileSize + 16;
        y = (start >> 8) * TileSize + 16;
    }
    GuestHeadForExit(guest, ride, x, y);
}

void GuestAtRideExit(Entity& guest, RideRecord& ride) {
    PersonRecord& fields = PersonOf(guest);
    if ((ride.lifecycleFlags & RideLifecycleOnRidePhoto) &&
        !GuestBuyItemRefuses(guest, ShopItemOnRidePhoto, fields.currentRide, ride.secondPrice))
        ride.secondItemSales++;
    int32_t centreX, centreY;
    uint8_t outward;
    if (!ExitWay(ride, fields.currentStation, centreX, centreY, outward)) {
        PersonStateSet(guest, PersonStateFalling, 0);
        return;
    }
    DestinationSet(fields, centreX + DirectionDeltaTable[outward].x * 20 / 32,
                   centreY + DirectionDeltaTable[outward].y * 20 / 32, 2);
    fields.subState = SubOutOfExit;
}

void GuestLeaveRideExit(Entity& guest, RideRecord& ride) {
    PersonRecord& fields = PersonOf(guest);
    if (!WalkOn(guest)) return;
    GuestRideExperience(guest, fields.currentRide, 1);
    if (fields.guestFlags & GuestFlagTracked) GuestNewsAdd(TextHasLeft, guest, fields.currentRide);
    (void)ride;
    fields.rideLookedAt = PersonRideNone;
    PersonStateSet(guest, PersonStateFalling, 0);
}

// Rides without vehicles: the guest is hidden while it goes round, then comes out at the exit.
void GuestWithoutVehicles(Entity& guest, RideRecord& ride) {
    PersonRecord& fields = PersonOf(guest);
    if (++fields.slideWait < RoundSteps) return;
    fields.slideWait = 0;
    const bool again = ride.status == RideStatusOpen && ride.mode != 9 && fields.currentCar < 15 &&
                       fields.currentCar < (RandomNext() & 15);
    fields.currentCar++;
    if (again) return;
    const uint16_t start = ride.stationStart[fields.currentStation & 3];
    GuestHeadForExit(guest, ride, (start & 0xff) * TileSize + 16, (start >> 8) * TileSize + 16);
}

void GuestFacility(Entity& guest, RideRecord& ride) {
    PersonRecord& fields = PersonOf(guest);
    if (fields.subState == SubFacilityIn) {
        if (WalkOn(guest)) fields.subState = SubFacilityUse;
        return;
    }
    if (fields.subState == SubFacilityUse) {
        if (fields.bathroom > 0) {
            fields.bathroom--;
            return;
        }
        SoundPlay(SoundFlush, SoundWhereMapPosition, guest.x, guest.y, guest.z);
        fields.happinessTarget = uint8_t(std::min(255, fields.happinessTarget + 30));
        fields.happiness = fields.happinessTarget;
        ThoughtRemoveSatisfied(guest, ride.type);
        fields.walkingDirection ^= 2;
        DestinationSet(fields, TileCentre(fields.tileX), TileCentre(fields.tileY), 3);
        fields.subState = SubFacilityOut;
        return;
    }
    const bool arrived = WalkOn(guest);
    const bool offTile = (guest.x & ~31) == fields.tileX && (guest.y & ~31) == fields.tileY;
    if (!arrived && !offTile) return;
    PersonStateSet(guest, PersonStateWalking, 0);
    if (ride.totalCustomers < UINT32_MAX) ride.totalCustomers++;
    ride.windowInvalidateFlags |= RideWindowMain;
    RideSatisfactionRecord(fields.currentRide, uint8_t(fields.happiness >> 6));
}

} // namespace

void GuestRideSubStateRun(Entity& guest) {
    PersonRecord& fields = PersonOf(guest);
    RideRecord* ride = RideGet(fields.currentRide);
    if (ride == nullptr) {
        if (fields.state == PersonStateQueuingFront) QueueRemovePerson(guest);
        PersonStateSet(guest, PersonStateFalling, 0);
        return;
    }
    if (fields.state == PersonStateQueuingFront && ride->status != RideStatusOpen) {
        QueueRemovePerson(guest);
        PersonStateSet(guest, PersonStateFalling, 0);
        return;
    }
    switch (fields.subState) {
    case SubQueueFront:
        GuestQueueFront(guest, *ride);
        return;
    case SubApproach:
        WalkOn(guest);
        if (Distance(guest, fields.destinationX, fields.destinationY) <= BoardingPointNear)
            fields.subState = SubPay;
        return;
    case SubPay:
        GuestPayForRide(guest, *ride);
        fields.subState = SubBoardingPoint;
        return;
    case SubBoardingPoint:
        if (WalkOn(guest)) GuestAtBoardingPoint(guest, *ride);
        return;
    case SubToCar:
        if (WalkOn(guest)) fields.subState = SubBoard;
        return;
    case SubBoard:
        GuestBoardVehicle(guest, *ride);
        return;
    case SubOnRide:
        return;
    case SubLeaveCar:
        GuestLeaveVehicle(guest, *ride);
        return;
    case SubToExit:
        if (WalkOn(guest)) fields.subState = SubAtExit;
        return;
    case SubAtExit:
        GuestAtRideExit(guest, *ride);
        return;
    case SubWithoutVehicles:
        GuestWithoutVehicles(guest, *ride);
        return;
    case SubOutOfExit:
        GuestLeaveRideExit(guest, *ride);
        return;
    case SubFacilityIn:
    case SubFacilityUse:
    case SubFacilityOut:
        GuestFacility(guest, *ride);
        return;
    default:
        // Sub-states whose walks are not built yet send the guest back to the ground; 10 and 11
        // have no handler at all.
        if (fields.subState < GuestRideSubStateCount && fields.subState != 10 && fields.subState != 11)
            GuestHeadForExit(
                guest, *ride,
                guest.x == EntityOffMap ? (ride->stationStart[0] & 0xff) * TileSize + 16 : guest.x,
                guest.x == EntityOffMap ? (ride->stationStart[0] >> 8) * TileSize + 16 : guest.y);
        return;
    }
}
