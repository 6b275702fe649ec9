/*
 * Moves guests and staff over the map step by step and decides at each tile where they go next.
 * PersonPathStep drives it: PersonMoveStep walks toward the destination point,
 * GuestChooseDirection sets a new one on arrival, and a step that crosses into another tile goes
 * to StepOntoTile, which moves the person, turns it back or puts a guest into a state such as
 * queuing or buying. At junctions PathFindDirection runs a bounded search along the paths and
 * notes in the person which ways were tried. PathStepResult and PathStepRideExit carry the outcome
 * to the caller and must be read before another step is taken.
 */
#include "people/path_walking.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "core/effects.h"
#include "core/entrance.h"
#include "core/footpath.h"
#include "core/game_state_image.h"
#include "core/map.h"
#include "core/random.h"
#include "park/finance.h"
#include "park/news.h"
#include "park/park.h"
#include "people/guest.h"
#include "people/person_sprites.h"
#include "people/ride_choice.h"
#include "people/shop_items.h"
#include "people/staff_work.h"
#include "people/thoughts.h"
#include "rides/ride.h"
#include "rides/ride_type.h"
#include "ui/sound.h"
#include "ui/window_invalidate.h"

// Flags for the latest PersonPathStep, which clears them at its start.
uint16_t PathStepResult = 0;
// Set when a step meets a ride exit and not cleared afterwards, so it is valid only together with
// the PathStepOntoRideExit flag of the same step.
const MapElement* PathStepRideExit = nullptr;
// Counted over all the directions tried in one PathFindDirection call, which resets it.
int PathSearchNodesVisited = 0;

namespace {

// Together with the upper limit this keeps walkers off the outermost tiles: 32 to 4063 covers
// tiles 1 to 126.
constexpr int32_t MapWalkLow = 32;
constexpr int32_t MapWalkHigh = 0xfdf;
constexpr int PathSearchStepsMost = 200;
constexpr int PathLookAheadTiles = 25;
constexpr uint8_t VomitFrame = 15;
// The sprite direction of a step, by whether it goes along x and whether toward greater values.
constexpr uint8_t WalkDirections[2][2] = {{24, 8}, {0, 16}};
constexpr uint8_t SoundVomitFirst = 0x18;
constexpr uint16_t TextCantFindExitNews = 1994;
constexpr uint16_t TextIsInTheLine = 1996;
constexpr uint16_t TextIsOn = 1997;
constexpr uint16_t TextIsIn = 1998;
constexpr uint16_t TextHasLeftThePark = 2000;
// As a packed tile this would be 255, 255, which lies outside the walkable range, so an empty
// memory slot matches no real junction.
constexpr uint16_t PathMemoryNone = 0xffff;
// A guest in a line minds the one ahead only within this many height units of it.
constexpr int QueueAheadHeightReach = 10;
// On a new path tile a guest counts the walkers within this many height units of it, and the
// litter within this many world units.
constexpr int CrowdHeightReach = 16;
// Walkers on the tile (the guest among them) that make it crowded.
constexpr int CrowdCount = 10;
constexpr int LitterSeenHeightReach = 16;

// The exits the search follows out of a path, by the path's corner and edge byte: a path whose
// corners are filled is part of a wider area and is left only by its open sides.
constexpr std::array<uint8_t, 256> PathSearchExitMaskBuild() {
    std::array<uint8_t, 256> table{};
    for (int byte = 0; byte < 256; byte++) {
        // The upper four bits are the filled corners and the lower four the joined edges.
        const int corners = byte >> 4;
        const int edges = byte & 0x0f;
        uint8_t mask = 0x0f;
        // With corners 0x3 and edges 0x7 the mask drops bit 1, and the search follows 0x7 & 0xd =
        // 0x5.
        if (corners == 0x3 && (edges == 0x7 || edges == 0xf)) mask = 0x0d;
        if (corners == 0x6 && (edges == 0xe || edges == 0xf)) mask = 0x0b;
        if (corners == 0x9 && (edges == 0xb || edges == 0xf)) mask = 0x0e;
        if (corners == 0xc && (edges == 0xd || edges == 0xf)) mask = 0x07;
        if (corners == 0x7) mask = 0x09;
        if (corners == 0xb) mask = 0x0c;
        if (corners == 0xd) mask = 0x06;
        if (corners == 0xe) mask = 0x03;
        // In the middle of a wide area no exit is left. The search ends on such a tile, and a
        // person standing there gets no direction from PathFindDirection.
        if (corners == 0xf && edges == 0xf) mask = 0;
        table[byte] = mask;
    }
    return table;
}
constexpr std::array<uint8_t, 256> PathSearchExitMask = PathSearchExitMaskBuild();

uint8_t EdgesToSearch(const MapElement& path) {
    return path.PathEdges() & PathSearchExitMask[path.PathEdgesAndCorners()];
}

int32_t TileStep(int32_t tile, uint8_t direction, bool yAxis) {
    return tile + (yAxis ? DirectionDeltaTable[direction].y : DirectionDeltaTable[direction].x) / TileSize;
}

// A path on the tile that joins from `direction` at `height`; queue paths only when allowed.
MapElement* JoiningPath(int32_t tileX, int32_t tileY, uint8_t height, uint8_t direction, bool queues) {
    return TileFind(tileX, tileY, [&](const MapElement& element) {
        if (!PathMeets(element, height, direction)) return false;
        if (element.PathType() == FootpathTypeQueue && !queues) return false;
        // The path must have an edge back toward where the walker comes from: entering in
        // direction 1, that is bit 3.
        return (element.PathEdges() & (1u << ((direction + 2) & 3))) != 0;
    });
}

// --- Search ------------------------------------------------------------------------------------

struct SearchState {
    PathGoal goal;
    // The best score met so far and the steps it took, shared by all branches from one starting
    // direction.
    int bestScore;
    int bestSteps;
    // A common budget for all branches, so branches searched early can use up what later ones
    // would need.
    int nodesLeft;
};

// Distance in tiles, with the shorter axis counted half, plus the height difference. Six tiles by
// three at equal height is 6 + 1 + 0 = 7. The result is 0 only on the goal tile at the goal's
// height.
int GoalScore(const PathGoal& goal, int32_t tileX, int32_t tileY, uint8_t height) {
    const int dx = std::abs(tileX - (goal.x >> 5));
    const int dy = std::abs(tileY - (goal.y >> 5));
    return std::max(dx, dy) + std::min(dx, dy) / 2 + std::abs(int(height) - int(goal.z));
}

// Follows a path in a loop while it has a single way on and calls itself only where it branches.
// The result is left in `search`: the nearest point reached counts, so a goal out of reach still
// yields a best direction.
void PathSearchStep(SearchState& search, int32_t tileX, int32_t tileY, uint8_t height, uint8_t direction,
                    int steps, int depth) {
    bool straight = false;
    for (;;) {
        tileX = TileStep(tileX, direction, false);
        tileY = TileStep(tileY, direction, true);
        if (++steps > PathSearchStepsMost || search.nodesLeft <= 0) return;
        search.nodesLeft--;
        PathSearchNodesVisited++;
        const int score = GoalScore(search.goal, tileX, tileY, height);
        // Scored before a path is looked for, because the goal can be a ride's entrance or exit
        // tile, where the walk over paths stops.
        if (score < search.bestScore || (score == search.bestScore && steps < search.bestSteps)) {
            search.bestScore = score;
            search.bestSteps = steps;
        }
        if (score == 0) return;
        const MapElement* path = JoiningPath(tileX, tileY, height, direction, search.goal.queues);
        if (path == nullptr) return;
        // The way back is left out, or the search would run to and fro between two tiles.
        const uint8_t exits = uint8_t(EdgesToSearch(*path) & ~(1u << ((direction + 2) & 3)));
        if (exits == 0) return;
        // Clearing the lowest set bit leaves nothing exactly when there is one exit.
        if ((exits & (exits - 1)) == 0) {
            direction = uint8_t(__builtin_ctz(exits));
            // Taken from the edge being left, so that the search follows slopes up and down.
            height = EdgeHeight(*path, direction);
            straight = true;
            continue;
        }
        // A junction costs 2 when plain path led to it and 1 when it comes right after another, so
        // wide or dense layouts use up depth more slowly. With depth 8 and plain path between
        // them, four junctions are passed and the fifth ends the branch.
        depth -= straight ? 2 : 1;
        if (depth < 0) return;
        for (uint8_t exit = 0; exit < 4; exit++)
            if (exits & (1u << exit))
                PathSearchStep(search, tileX, tileY, EdgeHeight(*path, exit), exit, steps, depth);
        return;
    }
}

// How many junctions deep the search looks; a lost guest may find its bearings again here.
int PathSearchDepth(Entity& person) {
    PersonRecord& fields = PersonOf(person);
    if (fields.personKind == PersonKindStaff) return 16;
    if (fields.guestFlags & GuestFlagLost) {
        // About one chance in nine (7282 of 65536) per search to stop being lost. This search
        // still goes the full depth, and the change is why the function takes a person it can
        // modify.
        if (Random16() <= 0x1c71) fields.guestFlags &= uint16_t(~GuestFlagLost);
        return 16;
    }
    const bool leaving = (fields.guestFlags & GuestFlagLeavingPark) != 0;
    // A leaving guest searches deeper once its countdown has started to run down from 90.
    if (leaving && fields.lostCountdown < 90) return 16;
    if (fields.items & ShopItemBit(ShopItemParkMap)) return 14;
    return leaving ? 12 : 8;
}

// x in the low byte and y in the high byte, the same layout as the ride's station tiles.
uint16_t PackedTileOf(int32_t x, int32_t y) {
    return uint16_t((x >> 5) | ((y >> 5) << 8));
}

// --- Stepping onto a tile -----------------------------------------------------------------------

void QueueJoin(Entity& guest, uint8_t ride, uint8_t station, uint8_t subState) {
    // Sub-state 10 is passed by a guest joining on the queue path, 11 by one that walked straight
    // up to the ride's entrance.
    PersonRecord& fields = PersonOf(guest);
    fields.currentRide = ride;
    fields.currentStation = station;
    QueueAddPerson(guest, ride, station);
    PersonStateSet(guest, PersonStateQueuing, subState);
    fields.daysQueuing = 0;
    fields.queueTime = 0;
    if (fields.guestFlags & GuestFlagTracked) GuestNewsAdd(TextIsInTheLine, guest, ride);
}

void GuestSurroundings(Entity& guest, const MapElement& path) {
    PersonRecord& fields = PersonOf(guest);
    // Vandalism seen on the last tiles.
    const uint8_t vandalism = uint8_t(((fields.vandalismHistory << 1) & 0x3e) |
                                      (FootpathAdditionIsBroken(path.PathAddition()) ? 1 : 0));
    // The low six bits hold one flag for each of the last six tiles, the newest in bit 0; the top
    // two hold a level from 0 to 3. A history of 000101 followed by a broken addition becomes
    // 001011.
    uint8_t vandalismLevel = fields.vandalismHistory >> 6;
    if ((vandalism & 0x3f) != 0 && vandalismLevel == 0) {
        // One chance in six per tile. The level then goes to 3 and blocks another complaint until
        // it has fallen back to 0, at one chance in fifteen per tile, which takes about 45 tiles
        // on average.
        if (Random16() <= 0x2aaa) {
            PersonInsertThought(guest, ThoughtVandalism, ThoughtArgumentNone);
            fields.happinessTarget = AddCapped(fields.happinessTarget, -17);
            vandalismLevel = 3;
        }
    } else if (vandalismLevel != 0 && Random16() <= 0x1111) {
        vandalismLevel--;
    }
    fields.vandalismHistory = uint8_t(vandalism | vandalismLevel << 6);

    int crowd = 0;
    int litter = 0;
    int vomit = 0;
    // Walkers are counted only up to a crowd: past it, only the tile's litter is still wanted, and the
    // walk ends once every piece of it has been seen.
    const int litterOnTile = EntityLitterInBucket[EntitySpatialBucket(guest.x, guest.y)];
    int litterSeen = 0;
    EntitiesAtUntil(guest.x, guest.y, [&](Entity& other) {
        if (other.type == EntityTypeLitter) {
            // Counted before the height test, since the total for the tile takes no account of
            // height. Otherwise a piece on another level would keep the early end from being
            // reached.
            litterSeen++;
            // Kinds 0 and 1 are the ones PersonActionStep leaves when a guest throws up.
            if (std::abs(other.z - guest.z) <= LitterSeenHeightReach) (other.kind <= 1 ? vomit : litter)++;
        } else if (crowd < CrowdCount && other.type == EntityTypePerson &&
                   PersonOf(other).state == PersonStateWalking &&
                   std::abs(other.z - guest.z) <= CrowdHeightReach * HeightUnitWorldZ) {
            crowd++;
        }
        return crowd >= CrowdCount && litterSeen >= litterOnTile;
    });
    // A crowd draws a complaint one time in three.
    if (crowd >= CrowdCount && fields.state == PersonStateWalking && Random16() <= 0x5555) {
        PersonInsertThought(guest, ThoughtCrowded, ThoughtArgumentNone);
        fields.happinessTarget = AddCapped(fields.happinessTarget, -14);
    }
    // Two bits per tile for the last three tiles, each count capped at 3. With 000110 stored and
    // five new pieces the result is 011011, whose total is 3 + 2 + 1 = 6; from 3 on it counts as
    // bad.
    auto history = [](uint8_t byte, int count) { return uint8_t(((byte << 2) & 0x3c) | std::min(count, 3)); };
    auto total = [](uint8_t byte) { return (byte & 3) + ((byte >> 2) & 3) + ((byte >> 4) & 3); };
    uint8_t litterBits = history(fields.litterHistory, litter);
    uint8_t vomitBits = history(fields.vomitHistory, vomit);
    uint8_t litterLevel = fields.litterHistory >> 6;
    uint8_t vomitLevel = fields.vomitHistory >> 6;
    const bool vomitBad = total(vomitBits) >= 3;
    const bool litterBad = total(litterBits) >= 3;
    if ((vomitBad && vomitLevel == 0) || (litterBad && litterLevel == 0)) {
        if (Random16() <= 0x2aaa) {
            // When both are bad the thought is about the vomit, and only its level is raised.
            PersonInsertThought(guest, vomitBad ? ThoughtPathDisgusting : ThoughtBadLitter,
                                ThoughtArgumentNone);
            fields.happinessTarget = AddCapped(fields.happinessTarget, -17);
            (vomitBad ? vomitLevel : litterLevel) = 3;
        }
    }
    // Unlike the vandalism level, these fall only once the last three tiles are no longer bad.
    if (litterLevel != 0 && !litterBad && Random16() <= 0x1111) litterLevel--;
    if (vomitLevel != 0 && !vomitBad && Random16() <= 0x1111) vomitLevel--;
    fields.litterHistory = uint8_t(litterBits | litterLevel << 6);
    fields.vomitHistory = uint8_t(vomitBits | vomitLevel << 6);
}

bool StepOntoPath(Entity& person, MapElement& path, int16_t x, int16_t y) {
    PersonRecord& fields = PersonOf(person);
    const bool guest = PersonIsGuest(person);
    const bool queuePath = path.PathType() == FootpathTypeQueue;
    if (guest && fields.state == PersonStateQueuing &&
        (!queuePath || path.PathQueueRide() != fields.currentRide)) {
        // A guest that steps off its own ride's queue leaves the line first and is then placed on
        // the new tile as usual.
        QueueRemovePerson(person);
        PersonStateSet(person, PersonStateReset, 0);
    } else if (guest && fields.state == PersonStateWalking && queuePath &&
               path.PathQueueRide() != FootpathQueueRideNone && path.PathQueueRide() != fields.rideLookedAt) {
        const uint8_t ride = path.PathQueueRide();
        const uint8_t station = path.PathQueueStation();
        if (!GuestConsiderRide(person, ride, station, ConsiderJoinBehind)) {
            // Remembering the refused ride keeps the guest from weighing it again: next time this
            // branch is skipped and the queue is walked like a plain path.
            fields.rideLookedAt = ride;
            PersonTurnBack(person);
            return false;
        }
        QueueJoin(person, ride, station, 10);
        // The destination was set while walking, with a tolerance of up to 9; in a line the guest
        // has to keep closer to the middle.
        fields.destinationTolerance = 2;
    }
    // Rounded down to the tile's origin, the form PersonPathStep compares against to notice a
    // change of tile.
    fields.tileX = int16_t(x & ~31);
    fields.tileY = int16_t(y & ~31);
    fields.tileHeight = path.baseHeight;
    // The slope is kept with the person, so steps within the tile get their height without looking
    // the path up again.
    fields.footing = uint8_t(path.PathSlope() & 7);
    EntityMove(person, x, y,
               int16_t(path.baseHeight * HeightUnitWorldZ + FootpathSlopeHeightAt(path.PathSlope(), x, y)));
    // Comes after the move, because it looks for litter and walkers around the guest's new
    // position.
    if (guest) GuestSurroundings(person, path);
    return true;
}

// Returns false on every way through: the guest stays on the path tile and only its state or
// direction changes.
bool StepOntoShop(Entity& guest, uint8_t rideIndex) {
    PersonRecord& fields = PersonOf(guest);
    RideRecord* ride = RideGet(rideIndex);
    fields.deadEndCounter = 0;
    // A shop that is closed or was just refused, or a guest that is not simply walking, ends in a
    // turn back.
    if (ride == nullptr || ride->status != RideStatusOpen || rideIndex == fields.rideLookedAt ||
        fields.state != PersonStateWalking) {
        PersonTurnBack(guest);
        return false;
    }
    const uint32_t flags = RideTypeInfo[ride->type].flags;
    if (flags & RideTypeFlagEnteredLikeRide) {
        if (!GuestConsiderRide(guest, rideIndex, 0xff, 0)) {
            fields.rideLookedAt = rideIndex;
            PersonTurnBack(guest);
            return false;
        }
        GuestPay(guest, ride->price, PersonSpendingRideTickets, ExpenditureRideTickets);
        ride->totalProfit += ride->price;
        fields.currentRide = rideIndex;
        // tileX and tileY still name the path tile, so this is the centre of the tile ahead, where
        // the ride stands.
        DestinationSet(fields, TileCentre(fields.tileX) + DirectionDeltaTable[fields.walkingDirection].x,
                       TileCentre(fields.tileY) + DirectionDeltaTable[fields.walkingDirection].y, 3);
        PersonStateSet(guest, PersonStateEnteringRide, 19);
        fields.timeOnRide = 0;
        // Stops at the field's highest value instead of wrapping to 0.
        if (ride->customersThisPeriod < 0xffff) ride->customersThisPeriod++;
        if (fields.guestFlags & GuestFlagTracked)
            GuestNewsAdd((flags & RideTypeFlagGuestIsIn) ? TextIsIn : TextIsOn, guest, rideIndex);
        return false;
    }
    // The guest has reached what it was looking for and need not search for it any more.
    if (fields.targetRide == rideIndex) fields.targetRide = PersonRideNone;
    fields.currentRide = rideIndex;
    // The destination is the guest's own position, so it counts as arrived at once and does not
    // walk on.
    DestinationSet(fields, guest.x, guest.y, fields.destinationTolerance);
    PersonStateSet(guest, PersonStateBuying, 0);
    return false;
}

bool StepOntoParkEntrance(Entity& guest, const MapElement& entrance, int16_t x, int16_t y) {
    PersonRecord& fields = PersonOf(guest);
    ParkRecord& park = GameState.parkRecord;
    const uint8_t direction = fields.walkingDirection;
    // The centre of the tile just past the entrance, where a guest let through walks next.
    const int32_t beyondX = TileCentre(x) + DirectionDeltaTable[direction].x;
    const int32_t beyondY = TileCentre(y) + DirectionDeltaTable[direction].y;
    // Only part 0 of the entrance can be walked through; the other parts turn guests back.
    if (entrance.ParkEntrancePart() != 0) {
        PersonTurnBack(guest);
        return false;
    }
    if (fields.state == PersonStateEnteringPark) {
        const bool open = (park.flags & 1) != 0;
        const bool pathBeyond =
            JoiningPath(beyondX >> 5, beyondY >> 5, entrance.baseHeight, direction, false) != nullptr;
        int32_t fee = park.entranceFee;
        // Only voucher kinds 0 and 2 count here. With a fee of 30, kind 0 makes it 0 and kind 2
        // makes it 15.
        const bool voucher = (fields.items & ShopItemBit(ShopItemVoucher)) && fields.voucherKind <= 2 &&
                             fields.voucherKind != 1;
        if (voucher) fee = fields.voucherKind == 0 ? 0 : fee / 2;
        // A closed park, no path behind the entrance or too little cash all send the guest away
        // again. The voucher has not been touched at this point, so it is kept.
        if (!open || !pathBeyond || fee > fields.cash) {
            PersonStateSet(guest, PersonStateLeavingPark, 0);
            fields.phase = 1;
            // The guard keeps the count from going below zero.
            if (park.guestsHeadingForPark > 0) park.guestsHeadingForPark--;
            PersonTurnBack(guest);
            return false;
        }
        if (voucher) {
            fields.items &= uint16_t(~ShopItemBit(ShopItemVoucher));
            fields.voucherKind = 0xff;
        }
        // Only a guest who paid something counts a ride's value at a quarter.
        if (fee > 0) {
            GuestPay(guest, fee, PersonSpendingParkEntry, ExpenditureParkEntranceTickets);
            park.admissionsIncome += fee;
            fields.guestFlags |= GuestFlagPaidEntrance;
        }
        park.totalAdmissions++;
        WindowInvalidateByClass(WindowClassPark);
        fields.phase = 1;
        DestinationSet(fields, beyondX, beyondY, 7);
        EntityMove(guest, x, y, guest.z);
        return true;
    }
    const bool closed = (park.flags & 1) == 0;
    // From the inside, only guests who are leaving may pass, or any walking guest once the park is
    // closed.
    if (fields.state == PersonStateWalking && ((fields.guestFlags & GuestFlagLeavingPark) || closed)) {
        DestinationSet(fields, beyondX, beyondY, 9);
        PersonStateSet(guest, PersonStateLeavingPark, 0);
        fields.phase = 0;
        if (fields.guestFlags & GuestFlagTracked) GuestNewsAdd(TextHasLeftThePark, guest);
        EntityMove(guest, x, y, guest.z);
        return true;
    }
    PersonTurnBack(guest);
    return false;
}

bool StepOntoRideEntrance(Entity& guest, const MapElement& entrance) {
    PersonRecord& fields = PersonOf(guest);
    const uint8_t ride = entrance.EntranceRide();
    if (fields.state == PersonStateQueuing) {
        // A queuing guest has come to the entrance: it stops on the spot, and the sub-state
        // records that it is there.
        fields.subState = 11;
        DestinationSet(fields, guest.x, guest.y, fields.destinationTolerance);
        return false;
    }
    // Passing guests are turned back if they are not simply walking or have already refused this
    // ride.
    if (fields.state != PersonStateWalking || ride == fields.rideLookedAt) {
        PersonTurnBack(guest);
        return false;
    }
    fields.deadEndCounter = 0;
    const uint8_t station = entrance.EntranceStation();
    if (!GuestConsiderRide(guest, ride, station, 0)) {
        fields.rideLookedAt = ride;
        PersonTurnBack(guest);
        return false;
    }
    QueueJoin(guest, ride, station, 11);
    DestinationSet(fields, guest.x, guest.y, fields.destinationTolerance);
    return false;
}

bool StepOntoLand(Entity& person, int16_t x, int16_t y) {
    PersonRecord& fields = PersonOf(person);
    const MapElement* surface = MapSurfaceAt(x, y);
    // In height units: guests manage a difference of 3 between their height and the land, other
    // persons 32.
    const int reach = PersonIsGuest(person) ? 3 : 32;
    if (surface == nullptr || std::abs(int(surface->baseHeight) - person.z / HeightUnitWorldZ) > reach) {
        PersonTurnBack(person);
        return false;
    }
    // Comes before the check for water and obstacles, so a guest turned back by those has already
    // lost its place in the line.
    if (fields.state == PersonStateQueuing) {
        QueueRemovePerson(person);
        PersonStateSet(person, PersonStateReset, 0);
    }
    if (!TileStandableCheck(x >> 5, y >> 5) || surface->SurfaceWaterLevel() != 0) {
        PersonTurnBack(person);
        return false;
    }
    fields.tileX = int16_t(x & ~31);
    fields.tileY = int16_t(y & ~31);
    fields.tileHeight = surface->baseHeight;
    fields.footing = PersonFootingLand;
    EntityMove(person, x, y, int16_t(surface->baseHeight * HeightUnitWorldZ));
    return true;
}

bool StepOntoTile(Entity& person, int16_t x, int16_t y) {
    PersonRecord& fields = PersonOf(person);
    if (x < MapWalkLow || y < MapWalkLow || x > MapWalkHigh || y > MapWalkHigh) {
        // Only persons outside the park report the border to the caller; others are just turned
        // back.
        if (fields.outsidePark) PathStepResult |= PathStepMapBorder;
        PersonTurnBack(person);
        return false;
    }
    // Elements from five height units below the person to one above count as being in its way: at
    // height 14 that is 9 to 15.
    const int low = std::max(0, person.z / HeightUnitWorldZ - 5);
    const int high = person.z / HeightUnitWorldZ + 1;
    MapElement* first = MapTileFirstAt(x, y);
    // A tile's elements lie one after another, and the one marked as last ends the walk. The first
    // that fits decides the step.
    for (MapElement* element = first; element != nullptr; element++) {
        const int base = element->baseHeight;
        if (base >= low && base <= high && !element->IsGhost()) {
            switch (element->Type()) {
            case MapElementTypePath:
                return StepOntoPath(person, *element, x, y);
            case MapElementTypeTrack: {
                const RideRecord* ride = RideGet(element->TrackRide());
                // Leaves only the switch, so the elements after this piece of track are still
                // examined.
                if (ride == nullptr || !(RideTypeInfo[ride->type].flags & RideTypeFlagShop)) break;
                if (!PersonIsGuest(person)) {
                    PersonTurnBack(person);
                    return false;
                }
                return StepOntoShop(person, element->TrackRide());
            }
            case MapElementTypeEntrance:
                // Nobody walks in at an exit by this route. The step is reported instead, which is
                // how an arriving mechanic learns that it has reached the ride.
                if (element->EntranceKindOf() == EntranceKindRideExit) {
                    PathStepResult |= PathStepOntoRideExit;
                    PathStepRideExit = element;
                    PersonTurnBack(person);
                    return false;
                }
                if (!PersonIsGuest(person)) {
                    PersonTurnBack(person);
                    return false;
                }
                if (element->EntranceKindOf() == EntranceKindRideEntrance)
                    return StepOntoRideEntrance(person, *element);
                return StepOntoParkEntrance(person, *element, x, y);
            default:
                break;
            }
        }
        if (element->IsLastForTile()) break;
    }
    // No path, shop or entrance at this height, so the tile is tried as open land.
    return StepOntoLand(person, x, y);
}

// --- Direction choice ---------------------------------------------------------------------------

void ChooseOnLand(Entity& person) {
    PersonRecord& fields = PersonOf(person);
    const uint8_t first = uint8_t(RandomNext() & 3);
    // The fourth direction, taken untested if the three tried are blocked: starting from 2, the
    // loop tests 2, 3 and 0, and 1 is left.
    uint8_t direction = uint8_t((first + 3) & 3);
    const int32_t tileX = fields.tileX >> 5;
    const int32_t tileY = fields.tileY >> 5;
    for (int tries = 0; tries < 3; tries++) {
        const uint8_t candidate = uint8_t((first + tries) & 3);
        if (!LandStepOpen(tileX, tileY, fields.tileHeight, candidate)) continue;
        direction = candidate;
        break;
    }
    fields.walkingDirection = direction;
    // The random tolerance of 2 to 9 makes walkers turn at different points of the tile.
    DestinationSet(fields, TileCentre(fields.tileX) + DirectionDeltaTable[direction].x,
                   TileCentre(fields.tileY) + DirectionDeltaTable[direction].y,
                   uint8_t(2 + (RandomNext() & 7)));
}

PathGoal ParkEntranceGoal() {
    const ParkRecord& park = GameState.parkRecord;
    // The height is converted from world units because GoalScore compares height units. The last
    // value keeps queue paths out of this search.
    return {park.entranceX, park.entranceY, uint8_t(park.entranceZ / HeightUnitWorldZ), false};
}

// The goal of a guest heading for a ride: the entrance of its nearest station (the exit where the
// station has none); false when the ride has no station to head for.
bool RideGoal(const Entity& guest, const RideRecord& ride, PathGoal& goal) {
    const PersonRecord& fields = PersonOf(guest);
    int best = -1;
    int alternative = -1;
    int bestDistance = INT32_MAX;
    for (int station = 0; station < RideStationCount; station++) {
        uint16_t tile = ride.stationEntrance[station];
        if (tile == RideStationNone) tile = ride.stationExit[station];
        // Both a way in and a track start are needed for a station to count.
        if (tile == RideStationNone || ride.stationStart[station] == RideStationNone) continue;
        const int distance =
            std::abs((tile & 0xff) - (fields.tileX >> 5)) + std::abs((tile >> 8) - (fields.tileY >> 5));
        if (distance < bestDistance) {
            // The alternative is the best station so far when a nearer one replaces it, or else
            // the first farther one met; it need not be the second nearest.
            alternative = best;
            best = station;
            bestDistance = distance;
        } else if (alternative < 0) {
            alternative = station;
        }
    }
    if (best < 0) return false;
    // With this flag set, guests who have been on an odd number of rides take the alternative,
    // which spreads them over two stations.
    if ((ride.departFlags & 0x20) && (fields.ridesRiddenCount & 1) && alternative >= 0) best = alternative;
    uint16_t tile = ride.stationEntrance[best];
    if (tile == RideStationNone) tile = ride.stationExit[best];
    // Queue paths are allowed here, since the way to a ride's entrance can lead along its line.
    goal = {(tile & 0xff) * TileSize, (tile >> 8) * TileSize, ride.stationHeight[best], true};
    return true;
}

void LostChecks(Entity& guest) {
    // The two checks after this share lostCountdown but exclude each other by the leaving flag, so
    // it falls by at most one per call.
    GuestDeadEndCount(guest);
    GuestLostTargetCheck(guest);
    GuestLostExitCheck(guest);
}

// The mask needs at least one of its low four bits set, or the loop would not end. The odds are
// uneven: with mask 0011, starts 0, 2 and 3 all lead to direction 0 and only start 1 to direction
// 1.
uint8_t RandomOf(uint8_t mask) {
    uint8_t direction = uint8_t(RandomNext() & 3);
    while (!(mask & (1u << direction)))
        direction = (direction + 1) & 3;
    return direction;
}

} // namespace

MapElement* PersonPathElement(const PersonRecord& fields) {
    // The height tells apart paths stacked on one tile. The result is null once the path has been
    // removed or rebuilt at another height.
    return TileFind(fields.tileX >> 5, fields.tileY >> 5, [&](const MapElement& element) {
        return element.Type() == MapElementTypePath && element.baseHeight == fields.tileHeight;
    });
}

// --- Moving -------------------------------------------------------------------------------------

namespace {

// One frame of the action playing on. Out of line, so that the walking step saves no registers for it.
[[gnu::noinline]] void PersonActionStep(Entity& person) {
    PersonRecord& fields = PersonOf(person);
    fields.actionFrame++;
    // Past its last frame the action is cleared, and the next call of PersonMoveStep walks again.
    if (fields.actionFrame >= PersonActionFrameCount(fields.action)) {
        fields.action = PersonActionNone;
        fields.actionFrame = 0;
        fields.animationFrame = 0;
        PersonUpdateActionSprite(person);
        return;
    }
    fields.animationFrame = PersonActionAnimationFrame(fields.action, fields.actionFrame);
    // The effects come at one frame in the middle of the action, so an action cut short before it
    // leaves no litter and changes no mood.
    if (fields.action == PersonActionThrowUp && fields.actionFrame == VomitFrame) {
        fields.hunger /= 2;
        fields.nauseaTarget /= 2;
        fields.nausea = AddCapped(fields.nausea, -30);
        fields.windowRefresh |= PersonRefreshMood;
        // The person's index picks one of two kinds, and GuestSurroundings counts both as vomit.
        LitterCreate(person.x, person.y, person.z, person.direction, uint8_t(person.index & 1));
        SoundPlay(uint8_t(SoundVomitFirst + (RandomNext() & 3)), SoundWhereMapPosition, person.x, person.y,
                  person.z);
    }
}

} // namespace

bool PersonMoveStep(Entity& person, int16_t& x, int16_t& y) {
    PersonRecord& fields = PersonOf(person);
    x = person.x;
    y = person.y;
    // Any action below this value is still playing and holds the person in place.
    if (fields.action >= PersonActionIdle) {
        const int dx = fields.destinationX - person.x;
        const int dy = fields.destinationY - person.y;
        // The only way to return false. The position handed back is just a proposal; moving the
        // entity is left to the caller.
        if (std::abs(dx) + std::abs(dy) <= fields.destinationTolerance) return false;
        // A step never passes the destination, so a tolerance of 0 is reached. Whether it goes
        // along x or y changes from walker to walker: it is selected, not branched on.
        const int alongX = std::abs(dx) >= std::abs(dy);
        // At most 2 units per call, along the axis with more left to go. With 5 in x and -3 in y
        // the steps are +2 and +2 in x, then -2 in y.
        x = int16_t(x + std::clamp(dx, -2, 2) * alongX);
        y = int16_t(y + std::clamp(dy, -2, 2) * (1 - alongX));
        person.direction = WalkDirections[alongX][(alongX ? dx : dy) > 0];
        const uint8_t frames = PersonWalkFrameCount(fields.spriteType, fields.actionSpriteType);
        // The division only for a counter past the count (a sprite type just changed).
        int frame = fields.walkFrameCounter + 1;
        if (frame > frames) frame %= frames;
        // Kept below the frame count: with 6 frames, counter 5 gives 6 and wraps to 0.
        fields.walkFrameCounter = uint8_t(frame == frames ? 0 : frame);
        fields.animationFrame = fields.walkFrameCounter;
        return true;
    }
    PersonActionStep(person);
    return true;
}

void PersonTurnBack(Entity& person) {
    PersonRecord& fields = PersonOf(person);
    // Flips to the opposite direction: 1 becomes 3 and 3 becomes 1.
    fields.walkingDirection ^= 2;
    DestinationSet(fields, TileCentre(fields.tileX), TileCentre(fields.tileY), 5);
}

bool PersonPathStep(Entity& person) {
    PersonRecord& fields = PersonOf(person);
    PathStepResult = 0;
    if (fields.action == PersonActionIdle) {
        fields.action = PersonActionNone;
        PersonUpdateActionSprite(person);
    }
    if (fields.state == PersonStateQueuing) {
        if (fields.queueTime < 0xffff) fields.queueTime++;
        // The person ahead matters only at about the same height; where a line passes over itself,
        // someone on another level must not stop it.
        if (const Entity* ahead = PersonGet(fields.personAhead);
            ahead != nullptr && std::abs(ahead->z - person.z) <= QueueAheadHeightReach * HeightUnitWorldZ) {
            const int dx = std::abs(ahead->x - person.x);
            const int dy = std::abs(ahead->y - person.y);
            const int distance = std::max(dx, dy) + std::min(dx, dy) / 2;
            const bool sameTile =
                (ahead->x & ~31) == (person.x & ~31) && (ahead->y & ~31) == (person.y & ~31);
            const bool inFront =
                (ahead->direction == person.direction) && ((person.direction == 0 && ahead->x < person.x) ||
                                                           (person.direction == 16 && ahead->x > person.x) ||
                                                           (person.direction == 8 && ahead->y > person.y) ||
                                                           (person.direction == 24 && ahead->y < person.y));
            // The guest waits within 7 units in any case, or within 12 when the one ahead is on
            // the same tile, facing the same way and in front. An offset of 10 by 4 counts as 10 +
            // 2 = 12.
            if (distance <= 7 || (distance < 13 && sameTile && inFront)) {
                PersonUseIdleSprite(person, PersonActionSpriteWait);
                return false;
            }
        }
    }
    int16_t x, y;
    if (!PersonMoveStep(person, x, y)) {
        PathStepResult |= PathStepArrived;
        const uint8_t state = fields.state;
        GuestChooseDirection(person);
        // Choosing a direction can also change the state; the step then ends here, unless the
        // person is now queuing.
        if (fields.state != state && fields.state != PersonStateQueuing) return false;
        // Tries again with the new destination, so arriving does not cost a call without movement.
        if (!PersonMoveStep(person, x, y)) return false;
    }
    // Still on the same tile: the height follows from the stored tile height and slope, with no
    // search of the map.
    if ((x & ~31) == fields.tileX && (y & ~31) == fields.tileY) {
        int32_t z = fields.tileHeight * HeightUnitWorldZ;
        if ((fields.footing & PersonFootingLandMask) == 0)
            z += FootpathSlopeHeightAt(fields.footing & 7, x, y);
        EntityMove(person, x, y, int16_t(z));
        return true;
    }
    return StepOntoTile(person, x, y);
}

void GuestChooseDirection(Entity& person) {
    if (!PersonIsGuest(person)) {
        StaffChooseDirection(person);
        return;
    }
    PersonRecord& fields = PersonOf(person);
    // Null on land, and also when the path underneath is gone; both are handled as open ground.
    const MapElement* path = (fields.footing & PersonFootingLandMask) ? nullptr : PersonPathElement(fields);
    if (path == nullptr || path->PathEdges() == 0) {
        ChooseOnLand(person);
        return;
    }
    // The way the guest came from: walking in direction 1, that is bit 3. It is used only when
    // there is no other edge.
    const uint8_t back = uint8_t(1u << ((fields.walkingDirection + 2) & 3));
    uint8_t edges = uint8_t(path->PathEdges() & ~back);
    if (edges == 0) {
        // The lost counters move only at dead ends, so a guest on a through path does not get any
        // more lost.
        LostChecks(person);
        PersonDirectionTake(person, uint8_t((fields.walkingDirection + 2) & 3));
        return;
    }
    if ((edges & (edges - 1)) == 0) {
        PersonDirectionTake(person, uint8_t(__builtin_ctz(edges)));
        return;
    }
    if (fields.outsidePark) {
        PathGoal goal = ParkEntranceGoal();
        if (fields.state == PersonStateLeavingPark) {
            // Leaving guests are split over two arrival points by their index; if the chosen one
            // is not set, the first is used.
            const GuestArrivalPoint& point = GameState.parkRecord.arrivalPoints[person.index & 1];
            const GuestArrivalPoint& spawn =
                point.x != ArrivalPointNone ? point : GameState.parkRecord.arrivalPoints[0];
            goal = {spawn.x, spawn.y, uint8_t(spawn.height * 4), false};
        }
        const int direction = PathFindDirection(person, goal);
        PersonDirectionTake(person, direction >= 0 ? uint8_t(direction) : RandomOf(edges));
        return;
    }
    const bool leaving = (fields.guestFlags & GuestFlagLeavingPark) != 0;
    if ((fields.items & ShopItemBit(ShopItemParkMap)) && fields.action >= PersonActionIdle) {
        const uint16_t draw = Random16();
        // About one junction in forty leads to a look at the map, or one in seven when the guest
        // is leaving or has a ride in mind.
        if (draw < 0x666 || ((leaving || fields.targetRide != PersonRideNone) && draw <= 0x2492)) {
            PersonActionStart(person, PersonActionReadMap);
        }
    }
    // Guests without food or drink look down each way first, except for about one time in thirty.
    if (!(fields.items & ShopItemsFoodOrDrink) && Random16() >= 0x888) {
        uint8_t kept = edges;
        for (uint8_t direction = 0; direction < 4; direction++) {
            if (!(edges & (1u << direction))) continue;
            const PathLookAheadResult ahead =
                PathLookAhead(fields.tileX >> 5, fields.tileY >> 5, EdgeHeight(*path, direction), direction);
            if (ahead.kind == PathAheadDeadEnd || ahead.kind == PathAheadRideExit)
                kept &= uint8_t(~(1u << direction));
        }
        // If every way is a dead end or an exit, the choice stays as it was, because RandomOf
        // below needs at least one edge.
        if (kept != 0) edges = kept;
    }
    int direction = -1;
    // Without an entrance there is no way out to look for.
    if (leaving && GameState.parkRecord.entranceX != EntranceNone) {
        direction = PathFindDirection(person, ParkEntranceGoal());
    } else if (const RideRecord* ride = RideGet(fields.targetRide);
               ride != nullptr && ride->status == RideStatusOpen) {
        PathGoal goal;
        if (RideGoal(person, *ride, goal)) direction = PathFindDirection(person, goal);
    }
    // The search considers all of the path's edges, so it may name the way back or one dropped
    // above; a random remaining edge is taken then.
    if (direction < 0 || !(edges & (1u << direction))) direction = RandomOf(edges);
    PersonDirectionTake(person, uint8_t(direction));
}

// Follows a path that has a single way on and reports what stands at its end. It gives up after 25
// tiles, which also ends a walk round a closed loop.
PathLookAheadResult PathLookAhead(int32_t tileX, int32_t tileY, uint8_t height, uint8_t direction) {
    for (int tiles = 0; tiles < PathLookAheadTiles; tiles++) {
        tileX = TileStep(tileX, direction, false);
        tileY = TileStep(tileY, direction, true);
        const uint8_t facing = uint8_t((direction + 2) & 3);
        const MapElement* found = TileFind(tileX, tileY, [&](const MapElement& element) {
            if (element.Type() == MapElementTypeEntrance) {
                // A ride's entrance or exit counts only facing the path; the park entrance from any side.
                const bool rideWay = element.EntranceKindOf() != EntranceKindParkEntrance;
                return element.baseHeight == height && (!rideWay || EntranceOpensTowards(element, facing));
            }
            if (element.Type() == MapElementTypeTrack) {
                const RideRecord* ride = RideGet(element.TrackRide());
                return element.baseHeight == height && ride != nullptr &&
                       (RideTypeInfo[ride->type].flags & RideTypeFlagShop);
            }
            // Path types are not told apart, so the look ahead runs along queue paths too.
            return PathMeets(element, height, direction) && (element.PathEdges() & (1u << facing));
        });
        if (found == nullptr) return {PathAheadDeadEnd, PersonRideNone};
        if (found->Type() == MapElementTypeTrack) return {PathAheadRideEntrance, found->TrackRide()};
        if (found->Type() == MapElementTypeEntrance) {
            switch (found->EntranceKindOf()) {
            case EntranceKindRideExit:
                return {PathAheadRideExit, found->EntranceRide()};
            case EntranceKindRideEntrance:
                return {PathAheadRideEntrance, found->EntranceRide()};
            default:
                return {PathAheadParkEntrance, PersonRideNone};
            }
        }
        const uint8_t exits = uint8_t(found->PathEdges() & ~(1u << facing));
        if (exits == 0) return {PathAheadDeadEnd, PersonRideNone};
        // More than one way on: which of them is better is for the search to decide, not for this
        // function.
        if (exits & (exits - 1)) return {PathAheadJunction, PersonRideNone};
        direction = uint8_t(__builtin_ctz(exits));
        height = EdgeHeight(*found, direction);
    }
    return {PathAheadFar, PersonRideNone};
}

bool PathWalkToward(Entity& person, const PathGoal& goal) {
    PersonRecord& fields = PersonOf(person);
    const MapElement* path = (fields.footing & PersonFootingLandMask) ? nullptr : PersonPathElement(fields);
    // False tells the caller that there is no joined path here and that no direction was set.
    if (path == nullptr || path->PathEdges() == 0) return false;
    const uint8_t back = uint8_t(1u << ((fields.walkingDirection + 2) & 3));
    const uint8_t edges = uint8_t(path->PathEdges() & ~back);
    if (edges == 0) {
        PersonDirectionTake(person, uint8_t((fields.walkingDirection + 2) & 3));
        return true;
    }
    // The search runs only where there is a choice; a single way on is taken directly and leaves
    // no trace in the path memory.
    int direction = (edges & (edges - 1)) == 0 ? __builtin_ctz(edges) : PathFindDirection(person, goal);
    if (direction < 0 || !(edges & (1u << direction))) direction = RandomOf(edges);
    PersonDirectionTake(person, uint8_t(direction));
    return true;
}

void PathFindReset(Entity& person) {
    PathMemory& memory = PersonOf(person).pathMemory;
    memory.goalTile = PathMemoryNone;
    memory.goalHeight = 0;
    memory.nextSlot = 0;
    // 0x0f marks all four directions of a junction as still untried.
    for (PathJunctionMemory& junction : memory.junctions)
        junction = {PathMemoryNone, 0, 0x0f};
}

int PathFindDirection(Entity& person, const PathGoal& goal) {
    PersonRecord& fields = PersonOf(person);
    PathSearchNodesVisited = 0;
    // Asked for before the path is looked up, so a lost guest's chance to recover is drawn even
    // when there is no path.
    const int depth = PathSearchDepth(person);
    const MapElement* path = PersonPathElement(fields);
    if (path == nullptr) return -1;
    PathMemory& memory = fields.pathMemory;
    const uint16_t goalTile = PackedTileOf(goal.x, goal.y);
    // Directions tried for one goal say nothing about another, so a new goal starts with an empty
    // memory.
    if (memory.goalTile != goalTile || memory.goalHeight != goal.z) {
        PathFindReset(person);
        memory.goalTile = goalTile;
        memory.goalHeight = goal.z;
    }
    const uint16_t here = PackedTileOf(fields.tileX, fields.tileY);
    PathJunctionMemory* slot = nullptr;
    for (PathJunctionMemory& junction : memory.junctions)
        if (junction.tile == here && junction.height == fields.tileHeight) slot = &junction;
    if (slot == nullptr) {
        // The four slots are reused in turn, so a fifth junction overwrites the one recorded
        // first, which then counts as new again.
        slot = &memory.junctions[memory.nextSlot & 3];
        memory.nextSlot = uint8_t((memory.nextSlot + 1) & 3);
        *slot = {here, fields.tileHeight, 0x0f};
    }
    // Directions taken on earlier visits are left out, which stops a person from circling between
    // the same junctions. When none is left the result is -1 and the callers here choose at
    // random.
    const uint8_t candidates = EdgesToSearch(*path) & slot->directionsLeft;
    if (candidates == 0) return -1;
    int chosen = -1;
    if ((candidates & (candidates - 1)) == 0) {
        chosen = __builtin_ctz(candidates);
    } else {
        const int count = __builtin_popcount(candidates);
        // Higher than any score a search starts with, so the first candidate is taken in any case
        // and `chosen` is valid for the shift below.
        int bestScore = INT32_MAX;
        int bestSteps = INT32_MAX;
        for (uint8_t direction = 0; direction < 4; direction++) {
            if (!(candidates & (1u << direction))) continue;
            // The node budget is divided evenly: with three candidates each may visit a third of
            // it, so one large area can't starve the others.
            SearchState search{goal, 0xffff, 0xff, PathSearchNodeCap / count};
            PathSearchStep(search, fields.tileX >> 5, fields.tileY >> 5, EdgeHeight(*path, direction),
                           direction, 0, depth);
            // With equal scores the direction that got there in fewer steps wins.
            if (search.bestScore < bestScore ||
                (search.bestScore == bestScore && search.bestSteps < bestSteps)) {
                bestScore = search.bestScore;
                bestSteps = search.bestSteps;
                chosen = direction;
            }
        }
    }
    slot->directionsLeft &= uint8_t(~(1u << chosen));
    return chosen;
}

// A wall blocks when it reaches above the walker's height and starts no more than 4 units over it:
// at height 14, its base is at most 18 and its top above 14.
bool WallBlocksEdge(int32_t tileX, int32_t tileY, uint8_t height, uint8_t direction) {
    return TileFind(tileX, tileY, [&](const MapElement& element) {
               return element.Type() == MapElementTypeWall && element.Direction() == direction &&
                      element.baseHeight <= height + 4 && element.clearanceHeight > height;
           }) != nullptr;
}

bool TileStandableCheck(int32_t tileX, int32_t tileY) {
    // The outermost ring of tiles is never standable, which matches the walking limits at the top.
    if (tileX < 1 || tileY < 1 || tileX >= MapSize - 1 || tileY >= MapSize - 1) return false;
    const MapElement* surface = MapSurfaceAt(tileX * TileSize, tileY * TileSize);
    if (surface == nullptr || surface->SurfaceWaterLevel() != 0) return false;
    const uint8_t land = surface->baseHeight;
    return TileFind(tileX, tileY, [&](const MapElement& element) {
               const uint8_t type = element.Type();
               // Land and paths are no obstacles, and walls are left to WallBlocksEdge because
               // they close only one edge.
               if (type == MapElementTypeSurface || type == MapElementTypeWall || type == MapElementTypePath)
                   return false;
               // Anything reaching into the 8 height units above the land blocks it: over land at
               // 14, a base of 21 does and one of 22 does not.
               return element.baseHeight < land + 8 && element.clearanceHeight > land;
           }) == nullptr;
}

bool PersonFootingFind(Entity& person) {
    const PersonRecord& fields = PersonOf(person);
    const bool onLand = (fields.footing & PersonFootingLandMask) != 0;
    // The ground must still be there at the height the person stepped onto. If it was removed or
    // changed, the person starts to fall.
    const MapElement* ground = TileFind(fields.tileX >> 5, fields.tileY >> 5, [&](const MapElement& element) {
        return element.Type() == (onLand ? MapElementTypeSurface : MapElementTypePath) &&
               element.baseHeight == fields.tileHeight;
    });
    if (ground != nullptr) return true;
    PersonStateSet(person, PersonStateFalling, 0);
    return false;
}

void GuestDeadEndCount(Entity& guest) {
    if (GameState.parkRecord.ridesInUse < 2) return;
    PersonRecord& fields = PersonOf(guest);
    if (++fields.deadEndCounter < 254) return;
    // The first complaint comes at 254. Going back to 220 rather than 0 brings the next one after
    // 34 more dead ends.
    fields.deadEndCounter = 220;
    PersonInsertThought(guest, ThoughtLost, ThoughtArgumentNone);
    fields.happinessTarget = AddCapped(fields.happinessTarget, -30);
}

void GuestLostTargetCheck(Entity& guest) {
    PersonRecord& fields = PersonOf(guest);
    if (fields.targetRide == PersonRideNone || (fields.guestFlags & GuestFlagLeavingPark)) return;
    if (fields.lostCountdown > 0) fields.lostCountdown--;
    // Two complaints on the way down, at 60 and 30; at 0 the guest gives the ride up.
    if (fields.lostCountdown == 60 || fields.lostCountdown == 30) {
        PersonInsertThought(guest, ThoughtCantFind, fields.targetRide);
        fields.happinessTarget = AddCapped(fields.happinessTarget, -30);
    }
    if (fields.lostCountdown == 0) {
        fields.targetRide = PersonRideNone;
        WindowInvalidateByClass(WindowClassPerson, guest.index);
    }
}

void GuestLostExitCheck(Entity& guest) {
    PersonRecord& fields = PersonOf(guest);
    if (!(fields.guestFlags & GuestFlagLeavingPark)) return;
    if (fields.lostCountdown > 0) fields.lostCountdown--;
    const uint8_t countdown = fields.lostCountdown;
    // A leaving guest complains once more at 1, just before the news message at 0.
    if (countdown == 60 || countdown == 30 || countdown == 1) {
        PersonInsertThought(guest, ThoughtCantFindExit, ThoughtArgumentNone);
        fields.happinessTarget = AddCapped(fields.happinessTarget, -30);
    }
    if (countdown == 0) {
        // Starts over, so the message returns for as long as the guest finds no way out.
        fields.lostCountdown = 90;
        GuestNewsAdd(TextCantFindExitNews, guest);
    }
}

void PersonDirectionTake(Entity& person, uint8_t direction) {
    PersonRecord& fields = PersonOf(person);
    fields.walkingDirection = direction & 3;
    const int32_t x = TileCentre(fields.tileX) + DirectionDeltaTable[direction & 3].x;
    const int32_t y = TileCentre(fields.tileY) + DirectionDeltaTable[direction & 3].y;
    // Queuing guests get the smallest tolerance to keep the line in place; others turn at a random
    // 2 to 9 units from the centre.
    const uint8_t tolerance = fields.state == PersonStateQueuing ? 2 : uint8_t(2 + (RandomNext() & 7));
    // The map ends at 4095 (0xfff). A path edge pointing off it is not followed, and a direction
    // over land is chosen instead.
    if (x < 0 || y < 0 || x > 0xfff || y > 0xfff) {
        ChooseOnLand(person);
        return;
    }
    DestinationSet(fields, x, y, tolerance);
}

bool LandStepOpen(int32_t tileX, int32_t tileY, uint8_t height, uint8_t direction) {
    const int32_t nextX = TileStep(tileX, direction, false);
    const int32_t nextY = TileStep(tileY, direction, true);
    // A wall on the shared edge may belong to either tile, so it is looked for on both: leaving in
    // direction 1 means edge 1 here and edge 3 on the next tile.
    return !WallBlocksEdge(tileX, tileY, height, direction) &&
           !WallBlocksEdge(nextX, nextY, height, uint8_t((direction + 2) & 3)) &&
           TileStandableCheck(nextX, nextY);
}
