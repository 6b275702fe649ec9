#pragma once
// A flat park with an empty ride store, and rides set up the way a new ride of a type starts.
#include <cstdint>

#include "core/effects_fixture.h"
#include "core/game_state_image.h"
#include "people/guest.h"
#include "rides/ride.h"
#include "rides/ride_type.h"
#include "rides/vehicle.h"

namespace ride_fixture {

using effects_fixture::LandBase;

inline void EmptyPark() {
    effects_fixture::FlatOwnedPark();
    RideStoreReset();
    GameState.stepCounter = 0;
    GameState.dateMonth = 0;
    GameState.parkRecord.cash = 100000;
}

// A ride of `type` as a new one is set up, open, with station 0 on tile (10, 10) at the land's
// height when `withStation`; the station's track piece stands on the map.
inline RideRecord& RideAdd(uint8_t number, uint8_t type, bool withStation = true) {
    RideRecord& ride = GameState.rideArray[number];
    ride = RideRecord{};
    ride.type = type;
    ride.mode = RideTypeAllowedModes(type)[0];
    ride.status = RideStatusOpen;
    ride.overviewTile = TilePositionNone;
    for (int station = 0; station < RideStationCount; station++) {
        ride.stationStart[station] = RideStationNone;
        ride.stationEntrance[station] = RideStationNone;
        ride.stationExit[station] = RideStationNone;
        ride.trainAtStation[station] = 0xff;
    }
    for (int train = 0; train < RideTrainCount; train++)
        ride.vehicles[train] = EntityNone;
    ride.departFlags = 0xcb;
    if (RideTypeInfo[type].flags & RideTypeFlagMusic) ride.departFlags |= RideDepartSynchroniseOrMusic;
    const RideTypeInfoRecord& info = RideTypeInfo[type];
    ride.operationOption = static_cast<uint8_t>((3 * info.optionLowest + info.optionHighest) / 4);
    ride.price = RideTypeShopItems[type].firstPrice;
    ride.secondPrice = RideTypeShopItems[type].secondPrice;
    ride.measurementSlot = 0xff;
    ride.excitement = -1;
    ride.value = 0xffff;
    ride.satisfaction = 0xff;
    ride.popularity = 0xff;
    ride.musicStyle = RideMusicNone;
    ride.lastBreakdownReason = 0xff;
    ride.runningCost = RideRunningCostUnknown;
    ride.raceWinner = EntityNone;
    ride.reliability = 0x64ff;
    ride.reliabilityDeclineFactor = 1;
    ride.inspectionInterval = 2;
    ride.incomePerHour = RideMoneyPerHourUnknown;
    ride.profitPerHour = RideMoneyPerHourUnknown;
    ride.buildDate = GameState.dateMonth;
    if (withStation) {
        ride.stationCount = 1;
        ride.stationStart[0] = 10 | (10 << 8);
        ride.stationHeight[0] = LandBase;
        ride.stationExit[0] = 11 | (10 << 8);
        MapElement& piece =
            effects_fixture::RecordAdd(10, 10, MapElementTypeTrack, LandBase, uint8_t(LandBase + 4));
        piece.SetTrackType(1);
        piece.SetTrackRide(number);
    }
    return ride;
}

// The station piece of a ride made by RideAdd.
inline MapElement* StationPiece() {
    MapElement* element = MapTileFirst(10, 10);
    for (;; element++) {
        if (element->Type() == MapElementTypeTrack) return element;
        if (element->IsLastForTile()) return nullptr;
    }
}

// A train of one car on the ride, in vehicle status `status`.
inline VehicleFields& TrainAdd(RideRecord& ride, uint8_t status) {
    Entity* entity = EntityAllocate(0);
    entity->type = EntityTypeVehicle;
    VehicleFields& car = VehicleOf(*entity);
    car.status = status;
    car.nextCar = EntityNone;
    for (int seat = 0; seat < VehicleSeatCount; seat++)
        car.riders[seat] = EntityNone;
    ride.vehicles[ride.trainCount] = entity->index;
    ride.trainCount++;
    ride.lifecycleFlags |= RideLifecycleTrainsExist;
    return car;
}

// A guest inside the park, to sit in a car.
inline Entity& Guest() {
    Entity& person = *EntityAllocate(0);
    person.type = EntityTypePerson;
    EntityListMove(person, EntityListPeople);
    PersonOf(person).outsidePark = 0;
    return person;
}

// The guest takes the car's next seat and sits down in it.
inline void Seat(Entity& carEntity, Entity& person) {
    VehicleFields& car = VehicleOf(carEntity);
    car.riders[car.ridersSeated] = person.index;
    car.ridersSeated++;
    car.seatsGiven++;
}

// Runs the ride step alone, as the game step does, `steps` times.
inline void RunRideSteps(uint32_t steps) {
    for (uint32_t step = 0; step < steps; step++) {
        GameState.stepCounter++;
        RidesStep();
    }
}

// Runs the ride step up to and including the next step whose counter is a multiple of `period`.
inline void RunToMultipleOf(uint32_t period) {
    do {
        GameState.stepCounter++;
        RidesStep();
    } while (GameState.stepCounter % period != 0);
}

} // namespace ride_fixture
