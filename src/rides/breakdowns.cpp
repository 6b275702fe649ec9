/*
 * Takes a ride from the draw of a breakdown reason through the fault, the call for a mechanic and
 * the repair, and separately reports rides that guests cannot reach or leave. A chosen reason is
 * first marked pending on the ride. Once it takes effect the ride counts as broken down, and
 * repeated updates look for a mechanic until one is on the way. The steps share no state but the
 * ride record, where lifecycleFlags says what is wrong and mechanicStatus how far the answer has
 * got, so the two must change together. The repair and the inspection each clear their own flags
 * and give back some reliability.
 */
#include "rides/breakdowns.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "core/entity.h"
#include "core/footpath.h"
#include "core/game_state_image.h"
#include "core/land_rights.h"
#include "core/map.h"
#include "core/random.h"
#include "gfx/text_format.h"
#include "park/news.h"
#include "people/person.h"
#include "people/staff.h"
#include "rides/ride.h"
#include "rides/ride_type.h"
#include "rides/track_pieces.h"
#include "rides/vehicle.h"

namespace {

// Relative weights indexed by breakdown reason, not percentages: only the reasons a ride allows
// are summed, so the same weight means a larger chance on a ride with fewer reasons.
constexpr uint8_t BreakdownReasonWeights[BreakdownReasonCount] = {25, 12, 10, 13, 10, 6, 3, 3};
constexpr uint8_t BrakesFailureWeightInRain = 30;
// The boat hire breaks down only with these boats.
constexpr uint8_t BoatHireTrainTypesThatBreak[] = {9, 15};

constexpr uint16_t PendingOrBroken = RideLifecycleBreakdownPending | RideLifecycleBrokenDown;
constexpr uint16_t MechanicNeeded = PendingOrBroken | RideLifecycleInspectionDue;
// A crashed ride takes no new breakdown, and one already pending or in effect is not replaced by
// another.
constexpr uint16_t NoNewBreakdown = PendingOrBroken | RideLifecycleCrashed;
constexpr uint8_t MaintenanceWindowFlags = RideWindowMain | RideWindowStatus | RideWindowMaintenance;
constexpr uint16_t FaultFlags = VehicleFlagSafetyHold | VehicleFlagFaultyCar | VehicleFlagFaultyTrain;
// Once the call counter has gone round it keeps counting through its last sixteen values.
constexpr uint8_t CallCounterWrap = 0xf0;

constexpr uint16_t TextRideHasBrokenDown = 1991;       // "\x82 has broken down"
constexpr uint16_t TextRideHasCrashed = 1992;          // "\x82 has crashed!"
constexpr uint16_t TextRideStillNotFixed = 1993;       // "\x82 still hasn't been fixed" ...
constexpr uint16_t TextGuestsCantGetToEntrance = 2871; // "Guests can't get to the entrance of \x82 !" ...
constexpr uint16_t TextNoPathFromExit = 2872;          // "\x82 has no path leading from it's exit !" ...
// Counted in reachability checks, not in time: after a report the ride sits out the next three
// checks and is tested again on the fourth.
constexpr uint8_t ReachabilityNewsPause = 3;

// The name goes in at byte 0 and its two 16-bit arguments follow from byte 2 as one 32-bit value,
// the first in the low half. They are set before the item is added, and each text used here has
// one place for them.
void RideNewsAdd(uint8_t rideIndex, const RideRecord& ride, uint16_t textId) {
    FormatArgsSet16(0, ride.name);
    FormatArgsSet32(2, uint32_t{ride.nameArgument1} | uint32_t{ride.nameArgument2} << 16);
    NewsAdd(NewsTypeRide, textId, rideIndex);
}

// Fills the bit mask of reasons, bit n for reason n, and returns whether any is left. The mask is
// written even when the answer is false.
bool RideBreakdownReasonsAllowed(const RideRecord& ride, uint8_t& reasons) {
    reasons = uint8_t(RideTypeBreakdownReasons[ride.type]);
    if (ride.type == RideTypeBoatHire &&
        std::find(std::begin(BoatHireTrainTypesThatBreak), std::end(BoatHireTrainTypesThatBreak),
                  ride.trainType) == std::end(BoatHireTrainTypesThatBreak))
        reasons = 0;
    return reasons != 0;
}

// Where a mechanic is sent: the centre of the exit tile of the ride's mechanic station, or of the
// station's start tile when it has no exit (and then no patrol area holds it back).
bool MechanicTarget(const RideRecord& ride, int32_t& x, int32_t& y, bool& exitTile) {
    const uint8_t station = ride.mechanicStation & 3;
    uint16_t tile = ride.stationExit[station];
    exitTile = tile != RideStationNone;
    if (!exitTile) tile = ride.stationStart[station];
    // With neither an exit nor a start tile there is nowhere to go, and the call is given up
    // without changing the ride.
    if (tile == RideStationNone) return false;
    // A packed tile holds x in its low byte and y in its high byte, so 0x0503 is tile 3, 5. Adding
    // 16 moves from the tile's corner to its centre.
    x = (tile & 0xff) * TileSize + 16;
    y = (tile >> 8) * TileSize + 16;
    return true;
}

// An inspection may only take a mechanic who is patrolling. A repair may also pull one away from
// an inspection he is heading to, as long as his subState is still below 4. His orders must allow
// the job in either case.
bool MechanicCanAnswer(const Entity& person, bool inspection) {
    const PersonRecord& fields = PersonOf(person);
    if (fields.personKind != PersonKindStaff || fields.staffKind != StaffKindMechanic) return false;
    if (person.x == EntityOffMap) return false;
    if (inspection)
        return fields.state == PersonStatePatrolling && (fields.staffOrders & MechanicOrderInspect);
    const bool free = fields.state == PersonStatePatrolling ||
                      (fields.state == PersonStateHeadingToInspect && fields.subState < 4);
    return free && (fields.staffOrders & MechanicOrderFix);
}

void MechanicCall(uint8_t rideIndex, RideRecord& ride) {
    int32_t x, y;
    bool exitTile;
    if (!MechanicTarget(ride, x, y, exitTile)) return;
    // A pending or active breakdown makes the call a repair; otherwise it is for an inspection.
    const bool inspection = !(ride.lifecycleFlags & PendingOrBroken);
    const bool patrolTest = exitTile && !LandOwnedCheck(x, y);
    Entity* nearest = nullptr;
    int nearestDistance = INT32_MAX;
    EntityListForEach(EntityListPeople, [&](Entity& person) {
        if (person.type != EntityTypePerson || !MechanicCanAnswer(person, inspection)) return;
        if (patrolTest && StaffInPatrolArea(person, x, y)) return;
        // Distance is the larger of the two axis differences, so 96 across and 32 along counts as
        // 96. On a tie the first one found stays.
        const int distance = std::max(std::abs(person.x - x), std::abs(person.y - y));
        if (distance < nearestDistance) {
            nearest = &person;
            nearestDistance = distance;
        }
    });
    // With nobody free mechanicStatus stays as it was, so the next update tries again.
    if (nearest == nullptr) return;
    PersonStateSet(*nearest, inspection ? PersonStateHeadingToInspect : PersonStateAnswering, 0);
    PersonRecord& fields = PersonOf(*nearest);
    // The link is stored on both sides, ride and mechanic, because MechanicStillComing compares
    // them on later updates.
    fields.currentRide = rideIndex;
    fields.currentStation = ride.mechanicStation;
    ride.mechanicStatus = MechanicStatusHeading;
    ride.mechanic = nearest->index;
}

// The stored index alone proves nothing: the person must still be a mechanic, still be on his way
// and still have this ride as his goal. If any of these fails, the caller looks for someone else.
bool MechanicStillComing(uint8_t rideIndex, const RideRecord& ride) {
    const Entity* mechanic = StaffMemberGet(ride.mechanic);
    if (mechanic == nullptr) return false;
    const PersonRecord& fields = PersonOf(*mechanic);
    return fields.staffKind == StaffKindMechanic &&
           (fields.state == PersonStateHeadingToInspect || fields.state == PersonStateAnswering) &&
           fields.currentRide == rideIndex;
}

// Reliability regained: up to half (a repair) or a quarter (an inspection) of what was lost, by chance.
void ReliabilityRegain(RideRecord& ride, int share) {
    // The high byte of reliability is the percentage, capped at 100 so the loss cannot turn
    // negative. At 60 with a share of 2 the factor is 20, and the random byte gives 0 to 5100,
    // just under 20 percent. The division drops fractions, so at 99 nothing is regained.
    const int percent = std::min(ride.reliability >> 8, 100);
    ride.reliability = uint16_t(ride.reliability + (RandomNext() & 0xff) * ((100 - percent) / share));
}

// The path a guest would need beside a tile, for an element at `height` facing `direction`: the
// neighbour behind its back must hold a path that meets it at that height.
bool PathBeside(int32_t x, int32_t y, uint8_t height, uint8_t direction) {
    // The delta is subtracted because the neighbour lies behind the element's back; the path is
    // then tested from the opposite direction. A neighbour off the map counts as no path, and
    // ghost elements are ignored.
    const int32_t tileX = (x - DirectionDeltaTable[direction].x) / TileSize;
    const int32_t tileY = (y - DirectionDeltaTable[direction].y) / TileSize;
    if (!TileInMap(tileX, tileY)) return false;
    return TileFind(tileX, tileY, [&](const MapElement& element) {
               return !element.IsGhost() && PathMeets(element, height, uint8_t(direction ^ 2));
           }) != nullptr;
}

bool ShopReachable(const RideRecord& ride) {
    int32_t x, y;
    const MapElement* track = RideStationElement(ride, 0, x, y);
    // A shop whose track cannot be found or has an unknown piece number counts as reachable, so no
    // news is raised about it.
    if (track == nullptr || track->TrackType() >= TrackPieceCount) return true;
    const uint8_t sides = TrackPieceProperties[track->TrackType()][0] & TrackPropertySidesMask;
    // Rotates the four-bit side mask by the track's direction. With direction 1, 0b0001 becomes
    // 0b0010, and 0b1000 wraps round to 0b0001 through the right shift.
    const uint8_t turned =
        uint8_t(((sides << track->Direction()) | (sides >> (4 - track->Direction()))) & 0x0f);
    // PathBeside looks behind the direction it is given, so the side is reversed to test the tile
    // on that side. One open side with a path is enough.
    for (uint8_t side = 0; side < 4; side++)
        if ((turned & (1u << side)) && PathBeside(x, y, track->baseHeight, uint8_t(side ^ 2))) return true;
    return false;
}

// Whether a guest can walk to the station's entrance or from its exit (kind EntranceKindRide...).
bool RideEntranceExitReachable(const RideRecord& ride, int station, uint16_t tile, uint8_t kind) {
    // A station without this entrance or exit has nothing to reach and passes, as does one whose
    // element is not found at the station's height.
    if (tile == RideStationNone) return true;
    const int32_t x = (tile & 0xff) * TileSize;
    const int32_t y = (tile >> 8) * TileSize;
    const MapElement* element = TileFind(tile & 0xff, tile >> 8, [&](const MapElement& candidate) {
        return candidate.Type() == MapElementTypeEntrance && candidate.EntranceKindOf() == kind &&
               candidate.baseHeight == ride.stationHeight[station];
    });
    return element == nullptr || PathBeside(x, y, element->baseHeight, element->Direction());
}

// The news of a ride guests cannot get to or away from, or 0 when they can.
uint16_t RideUnreachableNews(const RideRecord& ride) {
    if (RideTypeInfo[ride.type].flags & RideTypeFlagShop)
        return ShopReachable(ride) ? 0 : TextGuestsCantGetToEntrance;
    // Unused stations are skipped, and the first problem ends the search. Within a station a
    // blocked entrance is reported before a blocked exit.
    for (int station = 0; station < RideStationCount; station++) {
        if (ride.stationStart[station] == RideStationNone) continue;
        if (!RideEntranceExitReachable(ride, station, ride.stationEntrance[station],
                                       EntranceKindRideEntrance))
            return TextGuestsCantGetToEntrance;
        if (!RideEntranceExitReachable(ride, station, ride.stationExit[station], EntranceKindRideExit))
            return TextNoPathFromExit;
    }
    return 0;
}

} // namespace

// The first station with an exit wins. Without any, station 0 is returned and MechanicTarget falls
// back on its start tile.
uint8_t RideMechanicStationChoose(const RideRecord& ride) {
    for (int station = 0; station < RideStationCount; station++)
        if (ride.stationExit[station] != RideStationNone) return uint8_t(station);
    return 0;
}

// A weighted draw that leaves the ride unchanged; RideBreakdownStart applies the result.
uint8_t RideBreakdownChoose(uint8_t rideIndex) {
    const RideRecord* ride = RideGet(rideIndex);
    uint8_t reasons = 0;
    if (ride == nullptr || !RideBreakdownReasonsAllowed(*ride, reasons)) return BreakdownNone;
    uint8_t weights[BreakdownReasonCount];
    std::copy(std::begin(BreakdownReasonWeights), std::end(BreakdownReasonWeights), weights);
    if (GameState.weatherState.currentEffect != 0)
        weights[BreakdownBrakesFailure] = BrakesFailureWeightInRain;
    int sum = 0;
    for (uint8_t reason = 0; reason < BreakdownReasonCount; reason++)
        if (reasons & (1u << reason)) sum += weights[reason];
    // Scales a random byte to 0 up to sum - 1. If only reasons 0 and 2 are allowed, in dry
    // weather, the sum is 35 and a byte of 200 gives 27; taking off 25 leaves 2, taking off 10
    // goes below zero, so reason 2 is chosen.
    int draw = int(((RandomNext() & 0xff) * uint32_t(sum)) >> 8);
    for (uint8_t reason = 0; reason < BreakdownReasonCount; reason++) {
        if (!(reasons & (1u << reason))) continue;
        draw -= weights[reason];
        if (draw < 0) return reason;
    }
    return BreakdownNone;
}

void RideBreakdownStart(uint8_t rideIndex, uint8_t reason) {
    RideRecord* ride = RideGet(rideIndex);
    if (ride == nullptr || reason >= BreakdownReasonCount || (ride->lifecycleFlags & NoNewBreakdown)) return;
    // A due inspection is dropped when a breakdown begins, since the repair takes its place.
    ride->lifecycleFlags =
        uint16_t((ride->lifecycleFlags & ~RideLifecycleInspectionDue) | RideLifecycleBreakdownPending);
    ride->breakdownReason = reason;
    ride->mechanicStatus = MechanicStatusPending;
    ride->breakdownSoundCounter = 0;
    ride->mechanicCallCounter = 0;
    // These three reasons concern the station and not a car, so the mechanic's station is fixed
    // now and RideMechanicCallUpdate puts the breakdown into effect. The other reasons go on to
    // pick a train or car.
    switch (reason) {
    case BreakdownSafetyCutOut:
    case BreakdownBrakesFailure:
    case BreakdownControlFailure:
        ride->mechanicStation = RideMechanicStationChoose(*ride);
        return;
    default:
        break;
    }
    const uint32_t draw = RandomNext();
    // One draw serves twice: its low byte picks the train and bits 16 to 23 the car. A byte of 200
    // with 4 trains gives 3, and the index always stays below the count.
    ride->brokenTrain = uint8_t(((draw & 0xff) * ride->trainCount) >> 8);
    const bool wholeTrain = reason == BreakdownVehicleMalfunction;
    ride->brokenCar = wholeTrain ? 0 : uint8_t((((draw >> 16) & 0xff) * ride->carsPerTrain) >> 8);
    // The chosen train and car are recorded even when no trains exist; only the mark on the car
    // itself needs them.
    if (!(ride->lifecycleFlags & RideLifecycleTrainsExist)) return;
    if (Entity* car = RideTrainCar(*ride, ride->brokenTrain, ride->brokenCar))
        VehicleOf(*car).trainFlags |= wholeTrain ? VehicleFlagFaultyTrain : VehicleFlagFaultyCar;
}

// The broken-down flag is tested first, so repeated calls add the news only once. The pending flag
// stays set beside it until RideMechanicFixed clears both.
void RideBreakdownTakeEffect(uint8_t rideIndex, uint8_t station) {
    RideRecord* ride = RideGet(rideIndex);
    if (ride == nullptr || (ride->lifecycleFlags & RideLifecycleBrokenDown)) return;
    ride->lifecycleFlags |= RideLifecycleBrokenDown;
    ride->windowInvalidateFlags |= MaintenanceWindowFlags;
    ride->mechanicStatus = MechanicStatusCalled;
    ride->mechanicStation = station;
    ride->lastBreakdownReason = ride->breakdownReason;
    RideNewsAdd(rideIndex, *ride, TextRideHasBrokenDown);
}

void RideCrashedNews(uint8_t rideIndex, uint8_t) {
    const RideRecord* ride = RideGet(rideIndex);
    if (ride != nullptr) RideNewsAdd(rideIndex, *ride, TextRideHasCrashed);
}

void RideMechanicCallUpdate(uint8_t rideIndex) {
    RideRecord* ride = RideGet(rideIndex);
    if (ride == nullptr) return;
    if (ride->lifecycleFlags & RideLifecycleBrokenDown) {
        // News comes whenever the low four bits are zero, at 16, 32 and so on to 240. After 255
        // the counter returns to 240, which keeps the rhythm of one item every sixteen calls.
        ride->mechanicCallCounter =
            ride->mechanicCallCounter == 0xff ? CallCounterWrap : uint8_t(ride->mechanicCallCounter + 1);
        const bool atWork = ride->mechanicStatus == MechanicStatusFixing ||
                            ride->mechanicStatus == MechanicStatusHasFixedStationBrakes;
        if ((ride->mechanicCallCounter & 0x0f) == 0 && !atWork)
            RideNewsAdd(rideIndex, *ride, TextRideStillNotFixed);
    }
    switch (ride->mechanicStatus) {
    case MechanicStatusPending:
        if (!(ride->lifecycleFlags & RideLifecycleBreakdownPending)) return;
        // Only these reasons take effect from here; a faulty train or car stays pending through
        // this update. The search for a mechanic starts on the next call, when the status is
        // Called.
        if (ride->breakdownReason == BreakdownSafetyCutOut ||
            ride->breakdownReason == BreakdownBrakesFailure ||
            ride->breakdownReason == BreakdownControlFailure)
            RideBreakdownTakeEffect(rideIndex, ride->mechanicStation);
        return;
    case MechanicStatusHeading:
        // When the mechanic is no longer coming, the status drops back and a replacement is sought
        // in the same update.
        if (MechanicStillComing(rideIndex, *ride)) return;
        ride->mechanicStatus = MechanicStatusCalled;
        [[fallthrough]];
    case MechanicStatusCalled:
        // A ride type that has no breakdown reasons needs no mechanic, so its flags are cleared
        // instead of calling one.
        if (RideTypeBreakdownReasons[ride->type] == 0) {
            ride->lifecycleFlags &= uint16_t(~MechanicNeeded);
            return;
        }
        MechanicCall(rideIndex, *ride);
        return;
    default:
        return;
    }
}

void RideMechanicFixed(uint8_t rideIndex) {
    RideRecord* ride = RideGet(rideIndex);
    if (ride == nullptr) return;
    ride->lifecycleFlags &= uint16_t(~MechanicNeeded);
    ride->windowInvalidateFlags |= MaintenanceWindowFlags;
    if (ride->lifecycleFlags & RideLifecycleTrainsExist) {
        // Every car of every train is cleared, not just the recorded one, so no fault mark
        // outlives the repair. Empty train slots are skipped.
        for (uint16_t first : ride->vehicles) {
            Entity* head = VehicleGet(first);
            if (head == nullptr) continue;
            TrainForEachCar(*head, [](Entity& car) { VehicleOf(car).trainFlags &= uint16_t(~FaultFlags); });
        }
    }
    ReliabilityRegain(*ride, 2);
}

// Clears only the inspection flag, so a breakdown that is pending or in effect stays. The share of
// 4 gives back at most half as much reliability as a repair.
void RideMechanicInspected(uint8_t rideIndex) {
    RideRecord* ride = RideGet(rideIndex);
    if (ride == nullptr) return;
    ride->lifecycleFlags &= uint16_t(~RideLifecycleInspectionDue);
    ReliabilityRegain(*ride, 4);
    ride->timeSinceInspection = 0;
    ride->windowInvalidateFlags |= MaintenanceWindowFlags;
}

void RideReachabilityCheck() {
    for (int index = 0; index < RideCount; index++) {
        RideRecord* ride = RideGet(uint8_t(index));
        if (ride == nullptr) continue;
        // The pause runs down before the open test, so it also passes while the ride is closed.
        if (ride->reachabilityNewsPause != 0) {
            ride->reachabilityNewsPause--;
            continue;
        }
        if (ride->status != RideStatusOpen) continue;
        const uint16_t news = RideUnreachableNews(*ride);
        if (news == 0) continue;
        RideNewsAdd(uint8_t(index), *ride, news);
        ride->reachabilityNewsPause = ReachabilityNewsPause;
        // At most one ride is reported per call. Rides with higher numbers wait for the next one,
        // and their pauses do not count down in this call.
        return;
    }
}
