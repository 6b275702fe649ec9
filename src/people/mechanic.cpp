/*
 * Takes a mechanic from a ride's call through the walk there and the work, until it is released
 * again. MechanicAnswering and MechanicHeadingToInspect bring it along the paths to the exit of
 * its station, then switch it to the fixing or inspecting state. From there subState is an index
 * into MechanicSteps: a call runs the current step's update, and when that reports the end,
 * NextStepBegin starts the next step set in the ride's mask. The approach goes on only while the
 * ride still has the heading status and names this mechanic, so currentRide and currentStation
 * must be set before these handlers run.
 */
#include "people/mechanic.h"

#include <cstdlib>
#include <iterator>

#include "core/entity.h"
#include "core/entrance.h"
#include "core/map.h"
#include "core/random.h"
#include "people/path_walking.h"
#include "people/person.h"
#include "people/person_sprites.h"
#include "people/staff.h"
#include "rides/breakdowns.h"
#include "rides/ride.h"
#include "rides/ride_type.h"
#include "rides/track_pieces.h"
#include "rides/vehicle.h"
#include "ui/sound.h"
#include "ui/window_invalidate.h"

namespace {

constexpr uint8_t SoundMechanicHammer = 0x22;
// Calls spent walking along the paths before the mechanic gives up. They are counted in a 16-bit
// field, so the limit has to stay within 65535.
constexpr uint16_t GiveUpSteps = 2500;
// Answering sub-states: the radio call, its end, walking to the ride, walking in at its exit.
constexpr uint8_t SubRadio = 0;
constexpr uint8_t SubRadioEnding = 1;
constexpr uint8_t SubWalking = 2;
// Value 3 has no branch of its own: WalkToRide treats whatever is not 4 as the walk along the
// paths.
constexpr uint8_t SubWalkingIn = 4;
// How far in from the exit's centre the mechanic stands to start, and where the ride's own height
// offset applies on the way in and out.
constexpr int32_t WalkInDistance = 53;
constexpr int WalkInNear = 20;
constexpr int WalkOutFar = 16;
constexpr int32_t CarStandOff = 12;
constexpr int32_t StationStandOff = 12;
constexpr int32_t ExitInside = 20;
constexpr int32_t ExitOutside = 19;

constexpr int MechanicStepCount = 15;
// Bits 7 to 10 and 12 to 14: both ends of the station with a check at each, then the exit, the
// finish and the way out. Bit 0 is clear here and in the table below, because WalkToRide starts
// step 0 itself.
constexpr uint16_t InspectionStepMask = 0x7780;
// Steps by breakdown reason: bit n, step n is done.
constexpr uint16_t MechanicStepMaskTable[8] = {0x7780, 0x7006, 0x7012, 0x700a,
                                               0x7022, 0x7042, 0x7a00, 0x7780};

// Tested after a step routine has run: once the state has changed, no further step may be started.
bool Working(const Entity& mechanic) {
    return PersonOf(mechanic).state == PersonStateInspecting || PersonOf(mechanic).state == PersonStateFixing;
}

void ResumePatrol(Entity& mechanic) {
    // The job ends through the falling state, not by setting a patrol state directly.
    PersonStateSet(mechanic, PersonStateFalling, 0);
    WindowInvalidateByClass(WindowClassPerson, mechanic.index);
}

// The mechanic's timer while it walks to a ride (the person's queue link, unused by staff).
uint16_t& WalkTimer(Entity& mechanic) {
    return PersonOf(mechanic).personAhead;
}

// Shortens a direction's one-tile delta to `units`. Multiplying first matters: 32 * 12 / 32 gives
// 12, while 12 / 32 would already have been cut to 0.
WorldDelta Scaled(uint8_t direction, int32_t units) {
    const WorldDelta delta = DirectionDeltaTable[direction & 3];
    return {delta.x * units / TileSize, delta.y * units / TileSize};
}

bool StationPiece(uint8_t piece) {
    return piece == TrackPieceStationEnd || piece == TrackPieceStationBegin ||
           piece == TrackPieceStationMiddle;
}

// A step toward the destination at a height; false on arrival.
bool WalkAt(Entity& mechanic, int32_t z) {
    int16_t x, y;
    // On arrival nothing is moved, so the mechanic keeps the height of its previous step.
    if (!PersonMoveStep(mechanic, x, y)) return false;
    EntityMove(mechanic, x, y, int16_t(z));
    return true;
}

// The sum of both axis distances, the same measure PersonMoveStep compares with the tolerance.
int DistanceToDestination(const Entity& mechanic) {
    const PersonRecord& fields = PersonOf(mechanic);
    return std::abs(fields.destinationX - mechanic.x) + std::abs(fields.destinationY - mechanic.y);
}

int32_t StationZ(const RideRecord& ride, uint8_t station) {
    return ride.stationHeight[station & 3] * HeightUnitWorldZ;
}

int32_t RideHeightOffset(const RideRecord& ride) {
    return RideTypeLimits[ride.type].guestHeightOffset;
}

// Work actions start with the mechanic facing its walking direction.
void ActionStart(Entity& mechanic, uint8_t action) {
    // Walking directions 0 to 3 become sprite directions 0, 8, 16 and 24.
    mechanic.direction = uint8_t((PersonOf(mechanic).walkingDirection & 3) * 8);
    PersonActionStart(mechanic, action);
}

// Plays the running action on by a frame; false once it has ended.
bool ActionRuns(Entity& mechanic) {
    int16_t x, y;
    // While an action runs, PersonMoveStep plays it on instead of walking, so the position it
    // returns is unchanged and can be dropped. On the last frame it clears the action, which the
    // test below picks up.
    PersonMoveStep(mechanic, x, y);
    return PersonOf(mechanic).action < PersonActionIdle;
}

// The car the breakdown names, counted along its train from the first car; null when there is none.
Entity* BrokenCar(const RideRecord& ride) {
    return RideTrainCar(ride, ride.brokenTrain, ride.brokenCar);
}

void BrokenCarFaultClear(const RideRecord& ride, uint16_t fault) {
    // Only the given fault bits are cleared. If the car can't be found nothing happens and the
    // step simply plays on.
    if (Entity* car = BrokenCar(ride)) VehicleOf(*car).trainFlags &= uint16_t(~fault);
}

// Steps 7, 9 and 10 stand by the station's track; rides whose stations are single pieces or that
// have no track skip them.
bool StationWalkSkipped(const RideRecord& ride, uint8_t station) {
    // Step 8 makes no such test, so a ride that skips the walks still gets one check, done where
    // the mechanic stands.
    return (RideTypeInfo[ride.type].flags & (RideTypeFlagStationPerPiece | RideTypeFlagNoTrackNeeded)) ||
           ride.stationStart[station & 3] == RideStationNone;
}

// Destination along the station's track direction only; the other coordinate stays.
void DestinationAlong(Entity& mechanic, int32_t x, int32_t y, uint8_t direction) {
    PersonRecord& fields = PersonOf(mechanic);
    // The coordinate that stays is the previous destination's, not the mechanic's position. A walk
    // may stop up to 2 units short, and this keeps that error from adding up over several steps.
    if (DirectionDeltaTable[direction & 3].x != 0)
        DestinationSet(fields, x, fields.destinationY, 2);
    else
        DestinationSet(fields, fields.destinationX, y, 2);
}

// --- The steps: start routines (true when the step is over at once) and update routines (true
// when the step has ended). -----------------------------------------------------------------------

using StepStart = bool (*)(Entity&, RideRecord&);
using StepUpdate = bool (*)(Entity&, RideRecord&);

// Called straight from WalkToRide, for inspections as well as repairs. From here on the status is
// no longer heading, so CallingRide would refuse this mechanic.
bool ArriveStart(Entity&, RideRecord& ride) {
    ride.mechanicStatus = MechanicStatusFixing;
    return false;
}
// Ends at once, so the first call in the work state moves on to the first step in the mask.
bool ArriveUpdate(Entity&, RideRecord&) {
    return true;
}

bool ToCarStart(Entity& mechanic, RideRecord& ride) {
    Entity* car = BrokenCar(ride);
    if (car == nullptr) return true;
    // Forward to the first car of the train or the first that stands in the station.
    for (int cars = 0; cars < TrainCarsMost; cars++) {
        const VehicleFields& fields = VehicleOf(*car);
        // The low two bits hold the direction; shifting them off leaves the piece type.
        if (car->index == ride.vehicles[ride.brokenTrain] ||
            StationPiece(uint8_t(fields.trackTypeAndDirection >> 2)))
            break;
        Entity* ahead = VehicleGet(fields.carAhead);
        // Stops at the last car that still belongs to the ride, so the link is never followed into
        // another ride's train.
        if (ahead == nullptr || VehicleOf(*ahead).ride != fields.ride) break;
        car = ahead;
    }
    if (!WorldInMap(car->x, car->y)) return true;
    PersonRecord& fields = PersonOf(mechanic);
    // Stops 12 units short of the car on the side the mechanic comes from: walking toward greater
    // x to a car at 1000, it goes to 988.
    const WorldDelta back = Scaled(fields.walkingDirection, CarStandOff);
    DestinationSet(fields, car->x - back.x, car->y - back.y, 2);
    return false;
}

// Keeps the current height, so the ride's height offset added on the way in lasts through the
// walks between the steps.
bool WalkUpdate(Entity& mechanic, RideRecord&) {
    return !WalkAt(mechanic, mechanic.z);
}

// Shared by steps 2 to 5. A repair mask that uses them sets just one, as 0x700a does with bits 1
// and 3. One random bit picks the long or the short action with even odds.
bool RestraintsStart(Entity& mechanic, RideRecord&) {
    ActionStart(mechanic, (RandomNext() & (1u << 20)) ? PersonActionStaffFixRestraintsLong
                                                      : PersonActionStaffFixRestraints);
    return false;
}
bool RestraintsUpdate(Entity& mechanic, RideRecord& ride) {
    const bool runs = ActionRuns(mechanic);
    const PersonRecord& fields = PersonOf(mechanic);
    // The fault is cleared partway through, at frame 80 of the long action or 37 of the short one.
    // When the action has ended its number is gone, so `runs` has to be tested too.
    const uint8_t frame = fields.action == PersonActionStaffFixRestraintsLong ? 80 : 37;
    if (runs && fields.actionFrame == frame) BrokenCarFaultClear(ride, VehicleFlagFaultyCar);
    return !runs;
}

bool EngineStart(Entity& mechanic, RideRecord&) {
    ActionStart(mechanic, PersonActionStaffFixVehicle);
    return false;
}
bool EngineUpdate(Entity& mechanic, RideRecord& ride) {
    const bool runs = ActionRuns(mechanic);
    // One exact frame is enough because the frame counter goes up by one per call. An action
    // shorter than this would leave the flag set.
    if (runs && PersonOf(mechanic).actionFrame == 101) BrokenCarFaultClear(ride, VehicleFlagFaultyTrain);
    return !runs;
}

bool StationFrontStart(Entity& mechanic, RideRecord& ride) {
    const uint8_t station = PersonOf(mechanic).currentStation;
    if (StationWalkSkipped(ride, station)) return true;
    int32_t x, y;
    const MapElement* piece = RideStationElement(ride, station & 3, x, y);
    if (piece == nullptr) return true;
    const uint8_t direction = piece->Direction();
    const WorldDelta along = Scaled(direction, StationStandOff);
    // 16 is the tile's centre. With the piece at x 320 and its direction toward greater x, the
    // mechanic goes to 320 + 16 + 12 = 348.
    DestinationAlong(mechanic, x + 16 + along.x, y + 16 + along.y, direction);
    return false;
}

bool StationBackStart(Entity& mechanic, RideRecord& ride) {
    const uint8_t station = PersonOf(mechanic).currentStation & 3;
    int32_t x, y;
    if (StationWalkSkipped(ride, station) || !TileWorld(ride.stationStart[station], x, y)) return true;
    const uint8_t height = ride.stationHeight[station];
    int32_t lastX = x, lastY = y;
    uint8_t direction = 0;
    bool found = false;
    // Back along the platform while its pieces go on; never off the map or round a circle for ever.
    for (int tiles = 0; tiles < MapSize && TileInMap(x / TileSize, y / TileSize); tiles++) {
        // Height and ride must both match, or the walk could run on into a neighbouring ride's
        // platform.
        const MapElement* piece = TileFind(x / TileSize, y / TileSize, [&](const MapElement& element) {
            return element.Type() == MapElementTypeTrack && element.baseHeight == height &&
                   element.TrackRide() == PersonOf(mechanic).currentRide && StationPiece(element.TrackType());
        });
        if (piece == nullptr) break;
        found = true;
        // Kept apart from x and y, which have already moved on to the next tile when the search
        // fails there.
        lastX = x;
        lastY = y;
        direction = piece->Direction();
        x -= DirectionDeltaTable[direction].x;
        y -= DirectionDeltaTable[direction].y;
    }
    if (!found) return true;
    const WorldDelta along = Scaled(direction, StationStandOff);
    // The mirror of the front end: with pieces at x 320, 288 and 256 and the direction toward
    // greater x, the goal is 256 + 16 - 12 = 260.
    DestinationAlong(mechanic, lastX + 16 - along.x, lastY + 16 - along.y, direction);
    return false;
}

bool ControlsStart(Entity& mechanic, RideRecord&) {
    ActionStart(mechanic, PersonActionStaffCheckStation);
    return false;
}
// Without the walk of step 9 this would only repeat step 8 on the same spot, so both are skipped
// together.
bool ControlsSkippableStart(Entity& mechanic, RideRecord& ride) {
    if (StationWalkSkipped(ride, PersonOf(mechanic).currentStation)) return true;
    return ControlsStart(mechanic, ride);
}
bool ActionUpdate(Entity& mechanic, RideRecord&) {
    return !ActionRuns(mechanic);
}

bool BrakesStart(Entity& mechanic, RideRecord&) {
    ActionStart(mechanic, PersonActionStaffFixGround);
    return false;
}
bool BrakesUpdate(Entity& mechanic, RideRecord& ride) {
    const bool runs = ActionRuns(mechanic);
    const uint8_t frame = PersonOf(mechanic).actionFrame;
    // A hammer blow on every sixth frame from 19 to 43.
    if (runs && (frame == 19 || frame == 25 || frame == 31 || frame == 37 || frame == 43))
        SoundPlay(SoundMechanicHammer, SoundWhereMapPosition, mechanic.x, mechanic.y, mechanic.z);
    // The ride gets this status while the action is still playing, before the finishing step.
    if (runs && frame == 40) ride.mechanicStatus = MechanicStatusHasFixedStationBrakes;
    return !runs;
}

bool ToExitStart(Entity& mechanic, RideRecord& ride) {
    PersonRecord& fields = PersonOf(mechanic);
    int32_t x, y;
    if (!TileWorld(ride.stationExit[fields.currentStation & 3], x, y)) return true;
    // walkingDirection still points inward from the exit, as WalkToRide set it; the steps turn
    // only the sprite direction.
    const WorldDelta in = Scaled(fields.walkingDirection, ExitInside);
    DestinationSet(fields, x + 16 + in.x, y + 16 + in.y, 2);
    return false;
}

bool FinishStart(Entity& mechanic, RideRecord&) {
    PersonRecord& fields = PersonOf(mechanic);
    fields.windowRefresh |= PersonRefreshStaffWork;
    // An inspection is reported and counted at once and has no closing action. A repair is counted
    // here, in the other counter, but the ride is told only in FinishUpdate, after the closing
    // action has played out.
    if (fields.state == PersonStateInspecting) {
        RideMechanicInspected(fields.currentRide);
        fields.spending[1]++;
        return true;
    }
    fields.spending[0]++;
    ActionStart(mechanic, PersonActionStaffFixDone);
    return false;
}
bool FinishUpdate(Entity& mechanic, RideRecord&) {
    if (ActionRuns(mechanic)) return false;
    RideMechanicFixed(PersonOf(mechanic).currentRide);
    return true;
}

bool LeaveStart(Entity& mechanic, RideRecord& ride) {
    PersonRecord& fields = PersonOf(mechanic);
    int32_t x, y;
    // Without an exit this last step is over at once, and NextStepBegin then releases the mechanic
    // where it stands.
    if (!TileWorld(ride.stationExit[fields.currentStation & 3], x, y)) return true;
    // 19 units from the centre against the inward direction is 3 past the tile's edge, so the walk
    // ends on the tile outside.
    const WorldDelta in = Scaled(fields.walkingDirection, ExitOutside);
    DestinationSet(fields, x + 16 - in.x, y + 16 - in.y, 2);
    return false;
}
bool LeaveUpdate(Entity& mechanic, RideRecord& ride) {
    int32_t z = StationZ(ride, PersonOf(mechanic).currentStation);
    // The ride's height offset applies until 16 units are left; after that the mechanic walks at
    // station height.
    if (DistanceToDestination(mechanic) > WalkOutFar) z += RideHeightOffset(ride);
    if (WalkAt(mechanic, z)) return false;
    ResumePatrol(mechanic);
    // False here too: ResumePatrol has already ended the work, and there is no step left to begin.
    return false;
}

struct MechanicStep {
    StepStart start;
    StepUpdate update;
};
// The index is both the sub-state and the bit number in the masks, so moving a row means changing
// the masks with it.
constexpr MechanicStep MechanicSteps[MechanicStepCount] = {
    {ArriveStart, ArriveUpdate},
    {ToCarStart, WalkUpdate},
    {RestraintsStart, RestraintsUpdate},
    {RestraintsStart, RestraintsUpdate},
    {RestraintsStart, RestraintsUpdate},
    {RestraintsStart, RestraintsUpdate},
    {EngineStart, EngineUpdate},
    {StationFrontStart, WalkUpdate},
    {ControlsStart, ActionUpdate},
    {StationBackStart, WalkUpdate},
    {ControlsSkippableStart, ActionUpdate},
    {BrakesStart, BrakesUpdate},
    {ToExitStart, WalkUpdate},
    {FinishStart, FinishUpdate},
    {LeaveStart, LeaveUpdate},
};

// A breakdown reason beyond the table falls back to the inspection's steps instead of reading past
// its end.
uint16_t StepMask(const Entity& mechanic, const RideRecord& ride) {
    if (PersonOf(mechanic).state == PersonStateInspecting ||
        ride.breakdownReason >= std::size(MechanicStepMaskTable))
        return InspectionStepMask;
    return MechanicStepMaskTable[ride.breakdownReason];
}

// Starts the steps after `step` in the mask until one takes time; past the last the work is done.
void NextStepBegin(Entity& mechanic, RideRecord& ride, uint8_t step) {
    const uint16_t mask = StepMask(mechanic, ride);
    // With mask 0x7006 and step 2 just ended, bits 3 to 11 are clear and step 12 is next.
    for (int next = step + 1; next < MechanicStepCount; next++) {
        if (!(mask & (1u << next))) continue;
        // Set before the start routine runs, so that the next call updates the step that was
        // really begun.
        PersonOf(mechanic).subState = uint8_t(next);
        if (!MechanicSteps[next].start(mechanic, ride)) return;
        if (!Working(mechanic)) return;
    }
    ResumePatrol(mechanic);
}

void MechanicWork(Entity& mechanic) {
    RideRecord* ride = RideGet(PersonOf(mechanic).currentRide);
    const uint8_t step = PersonOf(mechanic).subState;
    // The sub-state indexes the step table, so it is checked before use.
    if (ride == nullptr || step >= MechanicStepCount) {
        ResumePatrol(mechanic);
        return;
    }
    if (!MechanicSteps[step].update(mechanic, *ride) || !Working(mechanic)) return;
    NextStepBegin(mechanic, *ride, step);
}

// The ride, when the mechanic is still the one it waits for.
RideRecord* CallingRide(const Entity& mechanic) {
    const PersonRecord& fields = PersonOf(mechanic);
    RideRecord* ride = RideGet(fields.currentRide);
    // The status alone is not enough: the ride may be waiting for a different mechanic by now.
    if (ride == nullptr || ride->mechanicStatus != MechanicStatusHeading || ride->mechanic != mechanic.index)
        return nullptr;
    return ride;
}

// Walking to the ride's exit and in (sub-states 2 to 4), ending in the work of `workState`.
void WalkToRide(Entity& mechanic, RideRecord& ride, uint8_t workState) {
    PersonRecord& fields = PersonOf(mechanic);
    if (fields.subState == SubWalkingIn) {
        int32_t z = StationZ(ride, fields.currentStation);
        // Within 20 units of the goal the mechanic is lifted by the ride's height offset; at 30
        // units it still walks at station height.
        if (DistanceToDestination(mechanic) < WalkInNear) z += RideHeightOffset(ride);
        if (WalkAt(mechanic, z)) return;
        PersonStateSet(mechanic, workState, 0);
        // Step 0 is started here by hand so that the ride's status changes together with the
        // mechanic's state.
        MechanicSteps[0].start(mechanic, ride);
        WindowInvalidateByClass(WindowClassPerson, mechanic.index);
        return;
    }
    // The 2500th call gives up and puts the ride back to called, so that it no longer counts as
    // having a mechanic on the way.
    if (++WalkTimer(mechanic) >= GiveUpSteps) {
        ride.mechanicStatus = MechanicStatusCalled;
        ResumePatrol(mechanic);
        return;
    }
    if (!PersonCheckFooting(mechanic)) return;
    PersonPathStep(mechanic);
    // PathStepResult belongs to the step just taken. The exit pointer is not cleared between
    // steps, so it means something only when the flag is set.
    if (!(PathStepResult & PathStepOntoRideExit) || PathStepRideExit == nullptr) return;
    const MapElement& exit = *PathStepRideExit;
    // The exit of another ride or station: the path step has already turned the mechanic back, and
    // the walk goes on.
    if (exit.EntranceRide() != fields.currentRide || exit.EntranceStation() != (fields.currentStation & 3))
        return;
    int32_t x, y;
    if (!TileWorld(ride.stationExit[fields.currentStation & 3], x, y)) return;
    const uint8_t inward = exit.Direction();
    const WorldDelta in = Scaled(inward, WalkInDistance);
    // Replaces the direction and destination that the turn back at the exit has just set.
    fields.walkingDirection = inward;
    DestinationSet(fields, x + 16 + in.x, y + 16 + in.y, 2);
    fields.subState = SubWalkingIn;
}

} // namespace

void MechanicAnswering(Entity& mechanic) {
    RideRecord* ride = CallingRide(mechanic);
    if (ride == nullptr) {
        ResumePatrol(mechanic);
        return;
    }
    PersonRecord& fields = PersonOf(mechanic);
    switch (fields.subState) {
    case SubRadio:
        ActionStart(mechanic, PersonActionStaffAnswerCall);
        fields.subState = SubRadioEnding;
        WindowInvalidateByClass(WindowClassPerson, mechanic.index);
        return;
    case SubRadioEnding:
        if (ActionRuns(mechanic)) return;
        fields.subState = SubWalking;
        // The timer shares its field with the queue link, so it has to be zeroed before counting
        // starts.
        WalkTimer(mechanic) = 0;
        // Forgets directions tried on an earlier trip; for the same goal they would otherwise
        // still count as used up.
        PathFindReset(mechanic);
        WindowInvalidateByClass(WindowClassPerson, mechanic.index);
        return;
    default:
        WalkToRide(mechanic, *ride, PersonStateFixing);
        return;
    }
}

void MechanicHeadingToInspect(Entity& mechanic) {
    RideRecord* ride = CallingRide(mechanic);
    if (ride == nullptr || !(ride->lifecycleFlags & RideLifecycleInspectionDue)) {
        ResumePatrol(mechanic);
        return;
    }
    PersonRecord& fields = PersonOf(mechanic);
    if (ride->stationExit[fields.currentStation & 3] == RideStationNone) {
        // No mechanic can get in without an exit, so the inspection is dropped.
        ride->lifecycleFlags &= uint16_t(~RideLifecycleInspectionDue);
        ResumePatrol(mechanic);
        return;
    }
    // An inspection has no radio call; sub-state 0 only prepares the walk here.
    if (fields.subState == SubRadio) {
        WalkTimer(mechanic) = 0;
        PathFindReset(mechanic);
        fields.subState = SubWalking;
        return;
    }
    WalkToRide(mechanic, *ride, PersonStateInspecting);
}

// Fixing and inspecting run the same steps code; StepMask and FinishStart read the state to tell
// them apart.
void MechanicFixing(Entity& mechanic) {
    MechanicWork(mechanic);
}

void MechanicInspecting(Entity& mechanic) {
    MechanicWork(mechanic);
}

bool MechanicChooseDirection(Entity& mechanic) {
    const PersonRecord& fields = PersonOf(mechanic);
    // May be asked about any person: guests and other staff get false and choose their way
    // elsewhere.
    if (fields.personKind != PersonKindStaff || fields.staffKind != StaffKindMechanic) return false;
    if (fields.state != PersonStateAnswering && fields.state != PersonStateHeadingToInspect) return false;
    const RideRecord* ride = RideGet(fields.currentRide);
    if (ride == nullptr) return false;
    const uint8_t station = fields.currentStation & 3;
    uint16_t tile = ride->stationExit[station];
    // A station without an exit is approached by its starting track tile instead.
    if (tile == RideStationNone) tile = ride->stationStart[station];
    if (tile == RideStationNone) return false;
    // The packed tile holds x in the low byte and y in the high one: 0x2a10 is tile 16, 42, or
    // world position 512, 1344.
    const PathGoal goal = {(tile & 0xff) * TileSize, (tile >> 8) * TileSize, ride->stationHeight[station],
                           false};
    return PathWalkToward(mechanic, goal);
}
