/*
 * Drives staff members through patrols and jobs as a state machine kept in the person record.
 * StaffStateRun calls the handler for the current state; when a patrolling handyman arrives at a
 * tile, a job may start, which sets the new state, a destination on that same tile and, for bins
 * and gardens, the side or neighbour to serve in `phase`. The job's handler walks there, plays its
 * action or follows its points, changes the map and leaves through WorkDone. StaffChooseDirection
 * separately picks the way out of a tile. The two meet in `staffDecisions`, which the handyman's
 * choice of way raises and StaffWorkCounted clears, so mowing waits for a stretch without counted
 * work.
 */
#include "people/staff_work.h"

#include <cstdlib>
#include <iterator>

#include "core/effects.h"
#include "core/entity.h"
#include "core/footpath.h"
#include "core/map.h"
#include "core/map_animation.h"
#include "core/random.h"
#include "core/small_scenery.h"
#include "people/guest.h"
#include "people/mechanic.h"
#include "people/path_walking.h"
#include "people/person.h"
#include "people/person_sprites.h"
#include "people/staff.h"
#include "ui/viewport.h"
#include "ui/window_invalidate.h"

namespace {

// The sweep takes effect when its action reaches this frame, not when the action starts or ends.
constexpr uint8_t SweepFrame = 8;
// Strokes per sweeping job; each one plays the whole action and collects litter on its own.
constexpr uint8_t SweepCount = 2;
constexpr uint8_t EmptyBinFrame = 11;
constexpr uint8_t WorkPointTolerance = 3;
constexpr uint8_t SweepTolerance = 5;

// Litter a handyman heads for: by |dx| + |dy| + 4 |dz| from it, no further than this.
constexpr int32_t LitterSearchReach = 96;
// Litter on the handyman's tile within this many height units of it is swept at once.
constexpr int32_t LitterTileHeightReach = 16;
// Grass up to this many height units above or below a handyman is worth walking to.
constexpr int GrassHeightReach = 4;
// Gardens within this many height units of the handyman's tile, and how old they must be: the first
// five neighbours looked at need the older age, the last three the younger.
constexpr int GardenHeightReach = 8;
constexpr uint8_t GardenAgeThirsty = 55;
constexpr uint8_t GardenAgeDry = 40;
constexpr int GardenNeighboursThirstyFirst = 5;

struct TilePoint {
    int16_t x;
    int16_t y;
};
// The points a mower walks on a tile, from its corner, in order.
constexpr TilePoint MowingPoints[] = {{28, 28}, {28, 4}, {20, 4}, {20, 28},
                                      {12, 28}, {12, 4}, {4, 4},  {4, 28}};
constexpr uint8_t MowingPointCount = std::size(MowingPoints);
// The eight neighbour tiles: the four walking directions, then the diagonals.
constexpr WorldDelta NeighbourDeltas[8] = {{-32, 0},  {0, 32},  {32, 0},   {0, -32},
                                           {-32, 32}, {32, 32}, {32, -32}, {-32, -32}};
// Where a handyman stands on its own tile to water the garden of each neighbour, from the corner.
constexpr TilePoint WateringPoints[8] = {{4, 16}, {16, 28}, {28, 16}, {16, 4},
                                         {4, 28}, {28, 28}, {28, 4},  {4, 4}};
// The walking direction a handyman faces to water each neighbour's garden.
constexpr uint8_t WateringFacing[8] = {0, 1, 2, 3, 0, 2, 2, 0};

bool OnLand(const PersonRecord& fields) {
    return (fields.footing & PersonFootingLandMask) != 0;
}

// Relies on the order of the action numbers: everything below PersonActionIdle is an action in
// progress, everything from it upward means none is running.
bool ActionRunning(const PersonRecord& fields) {
    return fields.action < PersonActionIdle;
}

// Advances the running action by a frame, ending it after its last.
void ActionStep(Entity& member) {
    // The position PersonMoveStep hands back is dropped, so a member stays where it stands while
    // its action plays.
    int16_t x, y;
    PersonMoveStep(member, x, y);
}

// One step toward the destination on the member's own tile; false once there.
bool WalkOnTile(Entity& member) {
    int16_t x, y;
    if (!PersonMoveStep(member, x, y)) return false;
    const PersonRecord& fields = PersonOf(member);
    // The height comes from the tile, not from the member's old z. On a path the slope at the new
    // x and y is added; on land the tile height is used as it is.
    int32_t z = fields.tileHeight * HeightUnitWorldZ;
    if (!OnLand(fields)) z += FootpathSlopeHeightAt(fields.footing & 7, x, y);
    EntityMove(member, x, y, int16_t(z));
    return true;
}

void FacingSet(Entity& member, uint8_t direction) {
    // A quarter turn is 8 steps of the entity's direction, so direction 3 becomes 24. The mask
    // lets callers pass a value with higher bits set.
    member.direction = uint8_t((direction & 3) * 8);
}

void TileRedraw(int32_t x, int32_t y, uint8_t baseHeight) {
    const int32_t base = baseHeight * HeightUnitWorldZ;
    MapPositionRangeInvalidate(x, y, base + 32, base);
}

// Shared end of the handyman's jobs, whether or not the work was counted. The pose is put back
// here because StaffMowing changes it; without this the member would leave the lawn still in the
// mower pose.
void WorkDone(Entity& member) {
    PersonStateSet(member, PersonStateReset, 0);
    PersonSetPose(member, PersonPoseNormal);
}

// Grass a handyman mows: not cut since it last grew (paths keep the grass under them freshly cut).
bool GrassMowable(const MapElement& surface) {
    return surface.SurfaceStyle() == 0 && (surface.SurfaceGrassLength() & GrassLengthMask) > GrassCut;
}

// The directions a member may walk from its tile: inside its patrol area, along the path's edges
// or, on land, onto standable land without a wall between.
uint8_t WalkableDirections(const Entity& member) {
    const PersonRecord& fields = PersonOf(member);
    // Starts from the patrol directions as a bit per direction; the steps below only clear bits,
    // never add any.
    uint8_t allowed = StaffPatrolDirections(member, fields.tileX, fields.tileY);
    const MapElement* path = OnLand(fields) ? nullptr : PersonPathElement(fields);
    // A path with edges decides by its edges alone. A path without any edge, or no path element at
    // all, falls through to the land test, so the member isn't held on an isolated piece of path.
    if (path != nullptr && path->PathEdges() != 0) return uint8_t(allowed & path->PathEdges());
    for (uint8_t direction = 0; direction < 4; direction++) {
        if ((allowed & (1u << direction)) &&
            !LandStepOpen(fields.tileX >> 5, fields.tileY >> 5, fields.tileHeight, direction))
            allowed &= uint8_t(~(1u << direction));
    }
    return allowed;
}

// A random allowed direction other than the way back; the way back only when nothing else is left.
void PatrolWander(Entity& member, uint8_t allowed) {
    // Directions run in a circle of four, so two further on is the opposite one: walking 1 gives
    // back 3.
    const uint8_t back = uint8_t((PersonOf(member).walkingDirection + 2) & 3);
    uint8_t choices = uint8_t(allowed & ~(1u << back));
    if (choices == 0) choices = allowed;
    if (choices == 0) {
        // With nothing allowed, the member still turns round instead of being left without a
        // direction, even though `back` is not in the allowed set.
        PersonDirectionTake(member, back);
        return;
    }
    // Draws a start and moves up to the first direction present in `choices`. With directions 0
    // and 3 allowed while walking 1, back is 3 and only 0 is left; a draw of 2 goes to 3, then
    // wraps to 0. The loop ends only because `choices` has one of its low four bits set.
    uint8_t direction = uint8_t(RandomNext() & 3);
    while (!(choices & (1u << direction)))
        direction = (direction + 1) & 3;
    PersonDirectionTake(member, direction);
}

// The direction of the nearest litter inside the member's area, or -1 when none is near.
int LitterDirection(const Entity& member) {
    // One more than the reach, so litter at exactly 96 still counts and an untouched value
    // afterwards means none was found.
    int best = LitterSearchReach + 1;
    int32_t bestDx = 0, bestDy = 0;
    EntitiesWithinForEach(member.x, member.y, LitterSearchReach, [&](Entity& litter) {
        if (litter.type != EntityTypeLitter) return;
        const int32_t dx = litter.x - member.x;
        const int32_t dy = litter.y - member.y;
        // Height weighs four times as much as ground distance, which favours litter on the same
        // level. With dx -40, dy 20 and a height difference of 8 the distance is 40 + 20 + 32 =
        // 92, just within reach.
        const int distance = std::abs(dx) + std::abs(dy) + 4 * std::abs(litter.z - member.z);
        if (distance >= best || StaffInPatrolArea(member, litter.x, litter.y)) return;
        best = distance;
        bestDx = dx;
        bestDy = dy;
    });
    if (best > LitterSearchReach) return -1;
    // Reduces the offset to the axis with the larger part, x winning a tie; dx -40 with dy 20
    // gives direction 0. The result ignores walls and path edges, so the caller must test it
    // against the walkable directions.
    if (std::abs(bestDx) >= std::abs(bestDy)) return bestDx < 0 ? 0 : 2;
    return bestDy > 0 ? 1 : 3;
}

// A neighbour tile of grass to mow inside the member's area that it can step onto, or -1.
int GrassDirection(const Entity& member) {
    const PersonRecord& fields = PersonOf(member);
    // A random first neighbour keeps the choice from favouring one direction when several have
    // long grass; the search then takes the first that passes, not the longest grass.
    const uint8_t first = uint8_t(RandomNext() & 3);
    for (uint8_t tries = 0; tries < 4; tries++) {
        const uint8_t direction = uint8_t((first + tries) & 3);
        const int32_t x = fields.tileX + DirectionDeltaTable[direction].x;
        const int32_t y = fields.tileY + DirectionDeltaTable[direction].y;
        const MapElement* surface = MapSurfaceAt(x, y);
        if (surface == nullptr || !GrassMowable(*surface) ||
            std::abs(int(surface->baseHeight) - int(fields.tileHeight)) > GrassHeightReach)
            continue;
        if (StaffInPatrolArea(member, x, y) ||
            !LandStepOpen(fields.tileX >> 5, fields.tileY >> 5, fields.tileHeight, direction))
            continue;
        return direction;
    }
    return -1;
}

void HandymanChooseDirection(Entity& member) {
    PersonRecord& fields = PersonOf(member);
    // Stops at 255 instead of wrapping to 0, which would make a handyman long without work wait
    // again before mowing. Counting comes before the test below, so the twelfth decision already
    // qualifies.
    if (fields.staffDecisions < 0xff) fields.staffDecisions++;
    const uint8_t allowed = WalkableDirections(member);
    if (fields.staffOrders & HandymanOrderSweep) {
        const int direction = LitterDirection(member);
        // The sign is tested before the shift because -1 means no litter. Litter lying in a
        // direction that can't be walked is passed over, and the choice goes on to grass or
        // wandering.
        if (direction >= 0 && (allowed & (1u << direction))) {
            PersonDirectionTake(member, uint8_t(direction));
            return;
        }
    }
    if ((fields.staffOrders & HandymanOrderMow) && fields.staffDecisions >= HandymanDecisionsBeforeMowing) {
        // Needs no test against `allowed`, since GrassDirection checks the step onto the land
        // itself.
        const int direction = GrassDirection(member);
        if (direction >= 0) {
            PersonDirectionTake(member, uint8_t(direction));
            return;
        }
    }
    PatrolWander(member, allowed);
}

void EntertainerAct(Entity& entertainer) {
    PersonRecord& fields = PersonOf(entertainer);
    // Leaves before drawing, so a running act is neither restarted nor costs a random number.
    if (ActionRunning(fields)) return;
    // Two of eight draws start an act, 0 a wave and 1 a joyful one, so an idle entertainer
    // performs at about one decision in four. The guests are cheered at once, not at some frame of
    // the action.
    const uint32_t draw = RandomNext() & 7;
    if (draw > 1) return;
    PersonActionStart(entertainer, draw == 0 ? PersonActionWave : PersonActionJoy);
    EntertainerPerform(entertainer);
}

// --- The handyman's jobs ------------------------------------------------------------------------

Entity* LitterOnTile(const Entity& member) {
    const PersonRecord& fields = PersonOf(member);
    Entity* found = nullptr;
    EntitiesAtForEach(fields.tileX, fields.tileY, [&](Entity& litter) {
        // The visit can't be stopped early, so the null test keeps the first match.
        if (found == nullptr && litter.type == EntityTypeLitter &&
            std::abs(litter.z - member.z) <= LitterTileHeightReach * HeightUnitWorldZ)
            found = &litter;
    });
    return found;
}

// The first garden on the tile within reach of the height and at least `age` old.
MapElement* GardenAt(int32_t x, int32_t y, uint8_t height, uint8_t age) {
    return TileFind(x >> 5, y >> 5, [&](const MapElement& element) {
        return element.Type() == MapElementTypeSmallScenery &&
               SmallSceneryIsGarden(element.SmallSceneryType()) &&
               std::abs(int(element.baseHeight) - int(height)) <= GardenHeightReach &&
               element.SmallSceneryAge() >= age;
    });
}

// Like the other job starters, returns true only after it has changed the state, which tells
// HandymanWorkFind to look no further. On false the member is left as it was.
bool SweepingStart(Entity& member) {
    const Entity* litter = LitterOnTile(member);
    if (litter == nullptr) return false;
    PersonStateSet(member, PersonStateSweeping, 0);
    DestinationSet(PersonOf(member), litter->x, litter->y, SweepTolerance);
    return true;
}

bool MowingStart(Entity& member) {
    PersonRecord& fields = PersonOf(member);
    // Waits for the same number of decisions as HandymanChooseDirection, so a handyman crossing
    // long grass soon after other work leaves it. Finishing a lawn clears the count too, so
    // neighbouring tiles aren't mown back to back.
    if (fields.staffDecisions < HandymanDecisionsBeforeMowing || !OnLand(fields)) return false;
    const MapElement* surface = MapSurfaceAt(fields.tileX, fields.tileY);
    if (surface == nullptr || !GrassMowable(*surface)) return false;
    PersonStateSet(member, PersonStateMowing, 0);
    DestinationSet(fields, fields.tileX + MowingPoints[0].x, fields.tileY + MowingPoints[0].y,
                   WorkPointTolerance);
    return true;
}

bool EmptyingBinStart(Entity& member) {
    PersonRecord& fields = PersonOf(member);
    const MapElement* path = OnLand(fields) ? nullptr : PersonPathElement(fields);
    if (path == nullptr || !FootpathAdditionIsLitterBin(path->PathAddition())) return false;
    for (uint8_t side = 0; side < 4; side++) {
        // A side joined to another path is skipped, and so is a bin that is only partly filled.
        // The lowest numbered side that passes is served; others wait for a later job.
        if ((path->PathEdges() & (1u << side)) || path->PathLitterBinLevel(side) != LitterBinFull) continue;
        PersonStateSet(member, PersonStateEmptyingBin, 0);
        // Kept for the whole job: StaffEmptyingBin takes both the facing and the bin to empty from
        // it.
        fields.phase = side;
        const LitterBinStandPoint stand = LitterBinStandPoints[side];
        DestinationSet(fields, fields.tileX + stand.x, fields.tileY + stand.y, WorkPointTolerance);
        return true;
    }
    return false;
}

bool WateringStart(Entity& member) {
    PersonRecord& fields = PersonOf(member);
    // The random start also decides which neighbours face the stricter age. Starting at 6,
    // neighbours 6, 7, 0, 1 and 2 need age 55, while 3, 4 and 5 need only 40, so a garden aged 45
    // is found in some searches and missed in others.
    const uint8_t first = uint8_t(RandomNext() & 7);
    for (int looked = 0; looked < 8; looked++) {
        const uint8_t neighbour = uint8_t((first + looked) & 7);
        const uint8_t age = looked < GardenNeighboursThirstyFirst ? GardenAgeThirsty : GardenAgeDry;
        const int32_t x = fields.tileX + NeighbourDeltas[neighbour].x;
        const int32_t y = fields.tileY + NeighbourDeltas[neighbour].y;
        if (GardenAt(x, y, fields.tileHeight, age) == nullptr) continue;
        PersonStateSet(member, PersonStateWatering, 0);
        // Indexes the neighbour, standing point and facing tables alike, so their eight entries
        // must keep the same order.
        fields.phase = neighbour;
        const TilePoint point = WateringPoints[neighbour];
        DestinationSet(fields, fields.tileX + point.x, fields.tileY + point.y, WorkPointTolerance);
        return true;
    }
    return false;
}

// At a reached tile inside its area, a handyman takes the first job its orders allow.
void HandymanWorkFind(Entity& member) {
    const PersonRecord& fields = PersonOf(member);
    if (StaffInPatrolArea(member, fields.tileX, fields.tileY)) return;
    // The order of the tests is the priority: litter, grass, bins, gardens. Mowing needs land and
    // emptying needs a path, so those two never compete on one tile.
    const uint8_t orders = fields.staffOrders;
    if ((orders & HandymanOrderSweep) && SweepingStart(member)) return;
    if ((orders & HandymanOrderMow) && MowingStart(member)) return;
    if ((orders & HandymanOrderEmptyBins) && EmptyingBinStart(member)) return;
    if (orders & HandymanOrderWater) WateringStart(member);
}

// --- State handlers ------------------------------------------------------------------------------

void StaffPatrolling(Entity& member) {
    PersonRecord& fields = PersonOf(member);
    if (!PersonCheckFooting(member)) return;
    PersonPathStep(member);
    // The step can itself change the state, so it is read again after the call; a job must not be
    // started over whatever state was just set. Work is looked for only on arrival, not on every
    // step across the tile.
    if (!(PathStepResult & PathStepArrived) || fields.state != PersonStatePatrolling) return;
    if (OnLand(fields) && PersonWaterFallCheck(member)) return;
    if (fields.staffKind == StaffKindHandyman) HandymanWorkFind(member);
}

void StaffMowing(Entity& member) {
    PersonRecord& fields = PersonOf(member);
    if (!PersonCheckFooting(member) || WalkOnTile(member)) return;
    // `subState` is the index of the point being walked to. The mower pose begins on reaching the
    // first point, so the approach to it is made in the previous pose.
    if (fields.subState == 0) PersonSetPose(member, PersonPoseMower);
    // Arriving at point 0 sends the member to point 1, and so on; arriving at point 7 raises the
    // index to 8, which equals the count and ends the round.
    if (++fields.subState < MowingPointCount) {
        const TilePoint point = MowingPoints[fields.subState];
        DestinationSet(fields, fields.tileX + point.x, fields.tileY + point.y, WorkPointTolerance);
        return;
    }
    // The grass is cut in one go after the last point. The surface is looked up afresh and its
    // style tested again, since the land may have changed during the walk; if it no longer fits,
    // the job ends uncounted.
    MapElement* surface = MapSurfaceAt(fields.tileX, fields.tileY);
    if (surface != nullptr && surface->SurfaceStyle() == 0) {
        surface->SetSurfaceGrassLength(0);
        TileRedraw(fields.tileX, fields.tileY, surface->baseHeight);
        StaffWorkCounted(member, StaffWorkLawnsMown);
    }
    WorkDone(member);
}

void StaffSweeping(Entity& member) {
    PersonRecord& fields = PersonOf(member);
    if (ActionRunning(fields)) {
        ActionStep(member);
        // Tested after the step, so it sees the frame just reached. Matching one exact frame ties
        // the effect to a single moment of each stroke.
        if (fields.action != PersonActionStaffSweep || fields.actionFrame != SweepFrame) return;
        // The result is used as the number of pieces to add. Zero skips the call, so a stroke that
        // gets nothing doesn't clear `staffDecisions`.
        if (const int swept = LitterFindNear(member.x, member.y, member.z))
            StaffWorkCounted(member, StaffWorkLitterSwept, swept);
        return;
    }
    // Only the first stroke walks to the litter; later ones start where the member stands.
    if (fields.subState == 0 && (!PersonCheckFooting(member) || WalkOnTile(member))) return;
    // `subState` counts strokes begun. It goes from 0 to 1 at the litter and to 2 after the first
    // action; when the second action ends, this test finishes the job.
    if (fields.subState >= SweepCount) {
        WorkDone(member);
        return;
    }
    fields.subState++;
    PersonActionStart(member, PersonActionStaffSweep);
}

void StaffEmptyingBin(Entity& member) {
    PersonRecord& fields = PersonOf(member);
    if (ActionRunning(fields)) {
        ActionStep(member);
        if (fields.action != PersonActionStaffEmptyBin || fields.actionFrame != EmptyBinFrame) return;
        // The path is fetched again at the emptying frame because it or its bin may have gone
        // since the job began. In that case the action plays on and nothing is counted.
        MapElement* path = PersonPathElement(fields);
        if (path == nullptr || !FootpathAdditionIsLitterBin(path->PathAddition())) return;
        path->SetPathLitterBinLevel(fields.phase & 3, LitterBinEmpty);
        TileRedraw(fields.tileX, fields.tileY, path->baseHeight);
        StaffWorkCounted(member, StaffWorkBinsEmptied);
        return;
    }
    // Reached with no action running, a nonzero `subState` means the emptying action has finished.
    if (fields.subState != 0) {
        WorkDone(member);
        return;
    }
    if (!PersonCheckFooting(member) || WalkOnTile(member)) return;
    FacingSet(member, fields.phase);
    fields.subState = 1;
    PersonActionStart(member, PersonActionStaffEmptyBin);
}

void StaffWatering(Entity& member) {
    PersonRecord& fields = PersonOf(member);
    if (ActionRunning(fields)) {
        ActionStep(member);
        return;
    }
    // The mask keeps the index within the eight-entry tables.
    const uint8_t neighbour = fields.phase & 7;
    if (fields.subState == 0) {
        if (!PersonCheckFooting(member) || WalkOnTile(member)) return;
        FacingSet(member, WateringFacing[neighbour]);
        fields.subState = 1;
        PersonActionStart(member, PersonActionStaffWatering);
        return;
    }
    const int32_t x = fields.tileX + NeighbourDeltas[neighbour].x;
    const int32_t y = fields.tileY + NeighbourDeltas[neighbour].y;
    // Age 0 accepts a garden of any age, as the age was already judged when the job started.
    // Unlike the other jobs with an action, the effect comes after the action has ended, and a
    // garden gone by then is simply not counted.
    if (MapElement* garden = GardenAt(x, y, fields.tileHeight, 0)) {
        garden->SetSmallSceneryAge(0);
        TileRedraw(x, y, garden->baseHeight);
        StaffWorkCounted(member, StaffWorkGardensWatered);
    }
    WorkDone(member);
}

using StaffStateHandler = void (*)(Entity&);
// Indexed by person state; the guests' states have no handler here.
constexpr StaffStateHandler StaffStateTable[PersonStateCount] = {
    GuestFalling,
    PersonReset,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    StaffPatrolling,
    StaffMowing,
    StaffSweeping,
    nullptr,
    nullptr,
    MechanicAnswering,
    MechanicFixing,
    nullptr,
    nullptr,
    StaffEmptyingBin,
    nullptr,
    StaffWatering,
    MechanicHeadingToInspect,
    MechanicInspecting,
};

} // namespace

void StaffStateRun(Entity& member) {
    // The state is copied before the call because the handler may change it. States beyond the
    // table, and those with an empty entry in it, do nothing.
    const uint8_t state = PersonOf(member).state;
    if (state >= PersonStateCount) return;
    if (StaffStateHandler handler = StaffStateTable[state]) handler(member);
}

void StaffUpdate(Entity& member) {
    const PersonRecord& fields = PersonOf(member);
    // Only guards have a sprite type that depends on their state; other kinds leave at once.
    if (fields.staffKind != StaffKindSecurityGuard) return;
    const uint8_t spriteType = fields.state == PersonStatePatrolling ? SecurityGuardSpriteTypePatrolling
                                                                     : SecurityGuardSpriteTypeStill;
    // Sets the type only when it differs, so a guard that stays in one state isn't given the same
    // sprite type at each update.
    if (fields.spriteType != spriteType) PersonSpriteTypeSet(member, spriteType);
}

void StaffChooseDirection(Entity& member) {
    // The mechanic's code is asked first for every kind; true means it has already dealt with the
    // direction, and nothing more may be chosen.
    if (MechanicChooseDirection(member)) return;
    switch (PersonOf(member).staffKind) {
    case StaffKindHandyman:
        HandymanChooseDirection(member);
        return;
    case StaffKindEntertainer:
        // Performing doesn't replace the choice of way: the entertainer goes on to the common
        // wandering below.
        EntertainerAct(member);
        break;
    default:
        break;
    }
    PatrolWander(member, WalkableDirections(member));
}

void EntertainerPerform(const Entity& entertainer) {
    EntitiesWithinForEach(entertainer.x, entertainer.y, EntertainerReach, [&](Entity& person) {
        if (person.type != EntityTypePerson || !PersonIsGuest(person) ||
            std::abs(person.z - entertainer.z) > EntertainerHeightReach * HeightUnitWorldZ)
            return;
        PersonRecord& guest = PersonOf(person);
        if (guest.state == PersonStateWalking) {
            // Raises the target, not the present happiness. Guests in states other than walking
            // and queuing are unaffected.
            guest.happinessTarget = AddCapped(guest.happinessTarget, 4);
        } else if (guest.state == PersonStateQueuing) {
            // Compares before subtracting because the field is unsigned: 500 becomes 300, while
            // 150 becomes 0 instead of wrapping to a huge wait.
            guest.queueTime = uint16_t(guest.queueTime > 200 ? guest.queueTime - 200 : 0);
            guest.happinessTarget = AddCapped(guest.happinessTarget, 3);
        }
    });
}

bool SecurityGuardNear(const Entity& person) {
    bool found = false;
    EntitiesWithinForEach(person.x, person.y, SecurityGuardReach, [&](Entity& other) {
        if (other.type != EntityTypePerson) return;
        const PersonRecord& fields = PersonOf(other);
        // Neither the guard's height nor its state is tested, so a guard on another level or not
        // patrolling counts as well.
        if (fields.personKind == PersonKindStaff && fields.staffKind == StaffKindSecurityGuard) found = true;
    });
    return found;
}

void StaffStateChanged(const Entity& member) {
    WindowInvalidateByClass(WindowClassPerson, member.index);
    WindowInvalidateByClass(WindowClassStaffList);
}

void StaffWorkCounted(Entity& member, StaffWorkCount count, int amount) {
    PersonRecord& fields = PersonOf(member);
    // Added as an int and then capped, so a full count stays at its top: 65530 plus 10 gives 65535
    // instead of wrapping to 4. Only the upper end is capped, so `amount` must not be negative
    // enough to bring the total below zero.
    const int total = fields.spending[count] + amount;
    fields.spending[count] = uint16_t(total > 0xffff ? 0xffff : total);
    fields.windowRefresh |= PersonRefreshStaffWork;
    // Any counted work restarts the wait before mowing, not just a mown lawn.
    fields.staffDecisions = 0;
}
