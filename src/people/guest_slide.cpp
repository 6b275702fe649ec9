// Rides without vehicles that guests climb: up the steps to the top, down the slide, round again or
// out by the exit. The phase holds the step (bits 0-1), the entrance's or exit's direction (bits
// 2-3) and the station's track direction (bits 4-5); while at the top the track direction sits in
// bits 2-3.
#include "core/random.h"
#include "people/guest_ride_walks.h"
#include "rides/ride_type.h"

namespace {

constexpr uint8_t StepMask = 0x03;
constexpr uint8_t StepSecondLanding = 2;
constexpr uint8_t StepTop = 3;
constexpr uint8_t WayShift = 2;
constexpr uint8_t TrackShift = 4;
constexpr uint8_t PhaseMask = 0x3f;
constexpr uint8_t RoundsMost = 0xff;
constexpr uint8_t StepTolerance = 2;
constexpr uint16_t TopWaitSteps = 30;
// How far from the exit's centre a guest coming down turns out through it.
constexpr int ExitReach = 20;

// The stages at the top: waiting a little, waiting for the slide, sliding, down at the foot and
// walking off it (the step bits then 0, not StepTop).
enum SlideStage : uint16_t {
    SlideStageWait = 0,
    SlideStageQueue = 1,
    SlideStageSliding = 2,
    SlideStageDown = 3,
};

// Where the slide lets the guest out, and where it walks to from there, by track direction.
constexpr WorldDelta SlideFoot[4] = {{25, 56}, {56, 7}, {7, -24}, {-24, 25}};
constexpr WorldDelta SlideFootWalk[4] = {{8, 56}, {56, 24}, {24, -24}, {-24, 8}};

WorldDelta StationCorner(const RideRecord& ride, uint8_t station) {
    const uint16_t packed = ride.stationStart[station & 3];
    return {(packed & 0xff) * TileSize, (packed >> 8) * TileSize};
}

bool HasPositions(const RideRecord& ride) {
    return RideTypeValid(ride.type) && RideTypePersonOffsets[ride.type].count > PhaseMask;
}

void DestinationByPhase(PersonRecord& fields, const RideRecord& ride) {
    const WorldDelta corner = StationCorner(ride, fields.currentStation);
    const RidePersonOffset offset = RideTypePersonOffsets[ride.type].offsets[fields.phase & PhaseMask];
    DestinationSet(fields, corner.x + offset.x, corner.y + offset.y, StepTolerance);
}

uint8_t TrackDirection(const RideRecord& ride, uint8_t station) {
    int32_t x, y;
    const MapElement* track = RideStationElement(ride, station & 3, x, y);
    return track != nullptr ? track->Direction() : 0;
}

uint8_t WayDirection(uint16_t packed, uint8_t kind) {
    const MapElement* element = StationEntranceElement(packed, kind);
    return element != nullptr ? element->Direction() : 0;
}

void GoOut(Entity& guest, const RideRecord& ride) {
    PersonRecord& fields = PersonOf(guest);
    const uint8_t station = fields.currentStation & 3;
    const uint8_t exit = WayDirection(ride.stationExit[station], EntranceKindRideExit);
    fields.phase = uint8_t(TrackDirection(ride, station) << TrackShift | exit << WayShift | 1);
    DestinationByPhase(fields, ride);
    PersonStateSet(guest, PersonStateLeavingRide, GuestRideSlideDown);
}

// At the second landing: a first arrival climbs on; one back from the slide may go round again.
bool ClimbsAgain(PersonRecord& fields, const RideRecord& ride) {
    if (ride.status != RideStatusOpen) return false;
    if (fields.currentCar == 0) {
        fields.currentCar = 1;
        return true;
    }
    if (fields.currentCar < RoundsMost) fields.currentCar++;
    if (ride.mode == RideModeSingleRidePerAdmission) return false;
    return fields.currentCar <= (RandomNext() & 15);
}

} // namespace

void GuestSlideEnter(Entity& guest, const RideRecord& ride) {
    PersonRecord& fields = PersonOf(guest);
    fields.currentCar = 0;
    if (!HasPositions(ride)) {
        const WorldDelta start = StationTileCentre(ride.stationStart[fields.currentStation & 3]);
        GuestHeadForExit(guest, ride, start.x, start.y);
        return;
    }
    const uint8_t station = fields.currentStation & 3;
    const uint8_t entrance = WayDirection(ride.stationEntrance[station], EntranceKindRideEntrance);
    fields.phase = uint8_t(TrackDirection(ride, station) << TrackShift | entrance << WayShift);
    DestinationByPhase(fields, ride);
    fields.subState = GuestRideSlideWalk;
}

void GuestSlideWalk(Entity& guest, RideRecord& ride) {
    PersonRecord& fields = PersonOf(guest);
    if (!HasPositions(ride)) {
        GuestHeadForExit(guest, ride, guest.x, guest.y);
        return;
    }
    if (!GuestWalkOn(guest)) return;
    const uint8_t step = fields.phase & StepMask;
    if (step == StepSecondLanding && !ClimbsAgain(fields, ride)) {
        GoOut(guest, ride);
        return;
    }
    if (step == StepTop) {
        const uint8_t track = uint8_t((fields.phase >> TrackShift) & 3);
        EntityMove(guest, EntityOffMap, guest.y, guest.z);
        fields.phase = uint8_t(track << WayShift | StepTop);
        fields.slideWait = 0;
        fields.slideStage = SlideStageWait;
        fields.subState = GuestRideSlideTop;
        return;
    }
    fields.phase = uint8_t((fields.phase & ~StepMask) | (step + 1));
    DestinationByPhase(fields, ride);
}

void GuestSlideTop(Entity& guest, RideRecord& ride) {
    PersonRecord& fields = PersonOf(guest);
    const uint8_t track = uint8_t((fields.phase >> WayShift) & 3);
    const WorldDelta corner = StationCorner(ride, fields.currentStation);
    if ((fields.phase & StepMask) != StepTop) {
        // Off the slide, walking clear of its foot.
        if (!GuestWalkOn(guest)) return;
        fields.phase = uint8_t(track << TrackShift | StepSecondLanding);
        DestinationByPhase(fields, ride);
        fields.subState = GuestRideSlideWalk;
        return;
    }
    // Only the spiral slide has a slide to wait for; any other climb comes straight down.
    if (ride.type != RideTypeSpiralSlide) fields.slideStage = SlideStageDown;
    switch (fields.slideStage) {
    case SlideStageWait:
        if (++fields.slideWait >= TopWaitSteps) fields.slideStage = SlideStageQueue;
        return;
    case SlideStageQueue:
        if (ride.slidePersonCount != 0) return;
        ride.slidePersonCount = 1;
        ride.slidePersonOrMazeTiles = guest.index;
        ride.slidePersonShirtColour = fields.tshirtColour;
        ride.slideStepCounter = 0;
        fields.slideStage = SlideStageSliding;
        return;
    case SlideStageSliding:
        return;
    default: {
        const int32_t z = ride.stationHeight[fields.currentStation & 3] * HeightUnitWorldZ;
        EntityMove(guest, int16_t(corner.x + SlideFoot[track].x), int16_t(corner.y + SlideFoot[track].y),
                   int16_t(z));
        guest.direction = uint8_t(track * 8);
        fields.phase = uint8_t(track << WayShift);
        DestinationSet(fields, corner.x + SlideFootWalk[track].x, corner.y + SlideFootWalk[track].y,
                       StepTolerance);
        return;
    }
    }
}

void GuestSlideDown(Entity& guest, RideRecord& ride) {
    PersonRecord& fields = PersonOf(guest);
    if (!GuestWalkOn(guest)) return;
    const uint8_t step = fields.phase & StepMask;
    const uint16_t exit = ride.stationExit[fields.currentStation & 3];
    const WorldDelta centre = StationTileCentre(exit);
    const uint8_t direction = WayDirection(exit, EntranceKindRideExit);
    if (step == StepTop || !HasPositions(ride)) {
        // At the exit's inner side: out through it.
        fields.subState = GuestRideAtExit;
        return;
    }
    if (step == 0) {
        fields.phase |= StepTop;
        DestinationSet(fields, centre.x + DirectionDeltaTable[direction].x * ExitReach / TileSize,
                       centre.y + DirectionDeltaTable[direction].y * ExitReach / TileSize, StepTolerance);
        return;
    }
    fields.phase = uint8_t((fields.phase & ~StepMask) | (step - 1));
    DestinationByPhase(fields, ride);
}
