/*
 * Checks, prices and carries out the game commands that place and remove footpaths, and packs
 * their arguments for callers. Without GameCommandFlagApply a command stops at its price; with it
 * the map is changed too. A place request passes the shared checks and its own range, land rights
 * and height checks, then is routed by what stands at that height and slope: a new path, a change
 * of type or a change of addition. Building, retyping and removing run their neighbour updates
 * between QueueRideListReset and QueueRideListProcess.
 */
#include "core/effects.h"
#include "core/footpath.h"
#include "core/game_state_image.h"
#include "core/land_rights.h"
#include "core/map.h"
#include "core/map_clearance.h"
#include "core/walls.h"
#include "park/finance.h"
#include "park/pause.h"
#include "people/guest.h"

namespace {

// Supports reach this far above the land, counted to the path's top.
constexpr int32_t FootpathSupportReach = 64;
// A path below the land pays supports as if 16 units above it.
constexpr int32_t FootpathBuriedSupportSteps = 4;

struct PathTarget {
    int32_t tileX;
    int32_t tileY;
    uint8_t height;
};

int32_t WorldOf(int32_t tile) {
    return tile * TileSize;
}

// Checks shared by both commands, in their order; sets the command position and category.
// Returns 0 when the command may go on.
int32_t CommonChecks(uint16_t flags, const GameCommandArgs& args, PathTarget& target) {
    if (!WorldInMap(args.x, args.y)) return GameCommandFail(TextOffEdgeOfMap);
    target = {args.x / TileSize, args.y / TileSize, 0};
    // Set before the later refusals, so these and the caller's sound refer to the middle of this
    // tile. A z outside 0 to 255 counts as 0 for the position.
    GameCommandPosition = {int16_t(WorldOf(target.tileX) + TileSize / 2),
                           int16_t(WorldOf(target.tileY) + TileSize / 2),
                           int16_t(args.z < 0 || args.z > 255 ? 0 : args.z * HeightUnitWorldZ)};
    // Commands sent without an error window, the construction window's ghosts among them, go
    // through while the game is paused.
    if (!(flags & GameCommandFlagNoErrorWindow) && GamePausedNow())
        return GameCommandFail(TextNotAllowedWhilePaused);
    return 0;
}

// Walks the tile's records up to the one marked last and returns the first path based at the
// target height, or null. With sameSlope false the slope argument is ignored, as removal needs,
// since its arguments carry no slope.
MapElement* PathAtHeight(const PathTarget& target, bool sameSlope, uint8_t slope) {
    MapElement* element = MapTileFirst(target.tileX, target.tileY);
    for (uint32_t index = MapElementIndex(element); index < uint32_t(MapElementCount); index++) {
        MapElement& candidate = GameState.mapElementStore[index];
        if (candidate.Type() == MapElementTypePath && candidate.baseHeight == target.height &&
            (!sameSlope || candidate.PathSlope() == slope))
            return &candidate;
        if (candidate.IsLastForTile()) break;
    }
    return nullptr;
}

// Whether an addition may stand on a path of this type and slope; sets the refusal's message.
bool AdditionAllowed(uint8_t addition, uint8_t type, uint8_t slope) {
    // The table is indexed unchecked, so the addition must be below FootpathAdditionCount;
    // FootpathPlace sees to that. If both rules are broken, the slope message is the one set.
    const uint8_t additionFlags = FootpathAdditionFlags[addition];
    if ((additionFlags & FootpathAdditionNotOnSlope) && (slope & FootpathSloped)) {
        GameCommandErrorText = TextCantBuildOnSlopedFootpath;
        return false;
    }
    if ((additionFlags & FootpathAdditionNotOnQueue) && type == FootpathTypeQueue) {
        GameCommandErrorText = TextCannotPlaceOnQueueLine;
        return false;
    }
    return true;
}

// Kinds that keep a state start at 0xff, so a new addition does not depend on what the state held
// before.
void AdditionStore(MapElement& path, uint8_t addition) {
    path.SetPathAddition(addition);
    if (FootpathAdditionFlags[addition] & FootpathAdditionHasState) path.SetPathAdditionState(0xff);
}

// Handles a path that already has the wanted type and slope, leaving just the addition to differ.
// Asking for the addition it already has succeeds at no cost.
int32_t AdditionSet(uint16_t flags, MapElement& path, uint8_t addition) {
    if (path.PathAddition() == addition) {
        // A ghost must not take over an existing path: the construction window would later remove
        // that path as its ghost.
        if (flags & GameCommandFlagPathFailIfSame) return GameCommandFail(TextFootpathInTheWay);
        return 0;
    }
    if (flags & GameCommandFlagPathFailIfSame) return GameCommandFail(TextFootpathInTheWay);
    if (!AdditionAllowed(addition, path.PathType(), path.PathSlope())) return GameCommandFailure;
    // Guests walk between the things on a path's free sides; a path joined all round has none.
    if (addition != FootpathAdditionNone && addition != FootpathAdditionFountain && path.PathEdges() == 0x0f)
        return GameCommandFailure;
    if (flags & GameCommandFlagApply) AdditionStore(path, addition);
    return FootpathAdditionPrice[addition];
}

int32_t Retype(uint16_t flags, const PathTarget& target, MapElement& path, uint8_t type, uint8_t addition) {
    if (flags & GameCommandFlagPathFailIfSame) return GameCommandFail(TextFootpathInTheWay);
    // The addition must suit the path it ends up on; the new type's price covers it.
    if (!AdditionAllowed(addition, type, path.PathSlope())) return GameCommandFailure;
    if (!(flags & GameCommandFlagApply)) return FootpathRetypePrice;
    const int32_t x = WorldOf(target.tileX);
    const int32_t y = WorldOf(target.tileY);
    QueueRideListReset();
    // The neighbours are updated while the record still has its old type, the queue connections
    // once the new type is stored.
    FootpathNeighboursUpdate(x, y, path);
    path.SetPathType(type);
    // Storing the same addition again would reset its state to 0xff, so an unchanged one is left
    // alone.
    if (path.PathAddition() != addition) AdditionStore(path, addition);
    QueueConnectionsUpdate(x, y, path);
    QueueRideListProcess();
    return FootpathRetypePrice;
}

int32_t Build(uint16_t flags, const PathTarget& target, uint8_t type, uint8_t slope, uint8_t addition) {
    if (!MapElementSpaceEnsure()) return GameCommandFailure;
    const int32_t x = WorldOf(target.tileX);
    const int32_t y = WorldOf(target.tileY);
    const bool sloped = (slope & FootpathSloped) != 0;
    // A sloped path needs headroom above its raised end, hence the extra rise.
    const uint8_t top = uint8_t(target.height + FootpathClearance + (sloped ? FootpathSlopeRise : 0));
    const uint8_t quarters =
        sloped ? FootpathSlopeQuarterTable[slope & FootpathSlopeDirectionMask] : MapElementQuartersMask;
    if (MapClearanceCheck(x, y, target.height, top, quarters)) return GameCommandFailure;
    if (ClearanceResult & ClearancePartlyInWater) return GameCommandFail(TextCannotBuildUnderwater);

    const MapElement* surface = MapSurfaceAt(x, y);
    // The height is copied because the insertion further down may move records; the surface
    // pointer is not used after this line.
    const int32_t landBase = surface->baseHeight;
    if (target.height + FootpathClearance - landBase > FootpathSupportReach)
        return GameCommandFail(TextTooHighForSupports);
    // A path level with the land pays for 0 steps and one below it for 4. Above the land the
    // division drops the remainder, so a part step is not charged.
    const int32_t supportSteps =
        target.height < landBase ? FootpathBuriedSupportSteps : (target.height - landBase) / HeightUnitWorldZ;
    // A new path's addition is checked and charged like one added later.
    if (!AdditionAllowed(addition, type, slope)) return GameCommandFailure;
    const int32_t cost =
        FootpathNewPrice + FootpathSupportPrice * supportSteps + FootpathAdditionPrice[addition];
    if (!(flags & GameCommandFlagApply)) return cost;

    // A ghost leaves litter and walls alone, since they would not come back when it is removed.
    if (!(flags & GameCommandFlagNoErrorWindow)) {
        LitterRemoveAt(x, y, target.height * HeightUnitWorldZ);
        WallsRemoveInHeightRange(target.tileX, target.tileY, target.height * HeightUnitWorldZ);
    }
    const uint8_t recordFlags =
        uint8_t(MapElementQuartersMask | ((flags & GameCommandFlagGhost) ? MapElementGhost : 0));
    MapElement* path = MapElementInsert(x, y, target.height, recordFlags);
    if (path == nullptr) return GameCommandFailure;
    path->PathInit({.clearanceHeight = top,
                    .slope = slope,
                    .type = type,
                    .addition = addition,
                    .queueRide = FootpathQueueRideNone});

    QueueRideListReset();
    FootpathNeighboursUpdate(x, y, *path);
    QueueConnectionsUpdate(x, y, *path);
    QueueRideListProcess();
    return cost;
}

} // namespace

int32_t FootpathPlace(uint16_t flags, GameCommandArgs& args) {
    PathTarget target;
    if (CommonChecks(flags, args, target) == GameCommandFailure) return GameCommandFailure;
    // Kept at 32 bits until the range check: cast to a byte first, a type of 256 would pass as 0.
    const uint32_t type = args.values[0];
    uint32_t slope = args.values[1];
    const uint32_t addition = args.values[2];
    if (type >= FootpathTypeCount || addition >= FootpathAdditionCount)
        return GameCommandFail(TextCannotChangeThis);
    if (slope > (FootpathSlopeUnsuitable | FootpathSloped | FootpathSlopeDirectionMask))
        return GameCommandFail(TextLandSlopeUnsuitable);
    // A level path has no direction.
    if (!(slope & FootpathSloped)) slope &= FootpathSlopeUnsuitable;

    if (LandBuildRightsCheck(WorldOf(target.tileX), WorldOf(target.tileY), args.z * HeightUnitWorldZ))
        return GameCommandFailure;
    if (slope & FootpathSlopeUnsuitable) return GameCommandFail(TextLandSlopeUnsuitable);
    if (args.z < FootpathLowestHeight) return GameCommandFail(TextTooLow);
    if (args.z > FootpathHighestHeight) return GameCommandFail(TextTooHigh);
    target.height = uint8_t(args.z);
    if (flags & GameCommandFlagApply) PathElementsChangedAt(target.tileX, target.tileY, target.height);

    MapElement* existing = PathAtHeight(target, true, uint8_t(slope));
    // A path at this height but with another slope also counts as none here, which leaves the
    // overlap to Build's clearance check.
    if (existing == nullptr) return Build(flags, target, uint8_t(type), uint8_t(slope), uint8_t(addition));
    if (existing->PathType() == type) return AdditionSet(flags, *existing, uint8_t(addition));
    return Retype(flags, target, *existing, uint8_t(type), uint8_t(addition));
}

int32_t FootpathRemove(uint16_t flags, GameCommandArgs& args) {
    PathTarget target;
    if (CommonChecks(flags, args, target) == GameCommandFailure) return GameCommandFailure;
    if (args.z < 0 || args.z > 255) return GameCommandFail(TextCannotChangeThis);
    target.height = uint8_t(args.z);
    const int32_t x = WorldOf(target.tileX);
    const int32_t y = WorldOf(target.tileY);
    if (LandBuildRightsCheck(x, y, args.z * HeightUnitWorldZ)) return GameCommandFailure;
    MapElement* path = PathAtHeight(target, false, 0);
    // Nothing to remove earns no refund.
    if (path == nullptr) return GameCommandFail(TextCannotChangeThis);
    // A ghost costs nothing to place, so taking it away must not earn a refund.
    const int32_t result = (flags & GameCommandFlagFree) ? 0 : FootpathRemoveRefund;
    if (!(flags & GameCommandFlagApply)) return result;

    PathElementsChangedAt(target.tileX, target.tileY, target.height);
    LitterRemoveAt(x, y, target.height * HeightUnitWorldZ);
    QueueRideListReset();
    // The update works from the record, so it has to come before MapElementRemove, after which the
    // pointer must not be used.
    FootpathNeighboursUpdate(x, y, *path);
    MapElementRemove(path);
    QueueRideListProcess();
    return result;
}

// The last three values must keep the order in which FootpathPlace reads them: type, slope,
// addition.
GameCommandArgs FootpathPlaceArgs(int32_t tileX, int32_t tileY, uint8_t height, uint8_t type, uint8_t slope,
                                  uint8_t addition) {
    return GameCommandArgsAt(tileX * TileSize, tileY * TileSize, height, type, slope, addition);
}

GameCommandArgs FootpathRemoveArgs(int32_t tileX, int32_t tileY, uint8_t height) {
    return GameCommandArgsAt(tileX * TileSize, tileY * TileSize, height);
}

void FootpathRemoveClicked(int32_t x, int32_t y, const MapElement& path) {
    FootpathRemoveSend(x / TileSize, y / TileSize, path.baseHeight);
}

// Places the path again with its own type and slope but no addition, which leads FootpathPlace to
// AdditionSet.
void FootpathAdditionRemoveClicked(int32_t x, int32_t y, const MapElement& path) {
    FootpathPlaceSend(x / TileSize, y / TileSize, path.baseHeight, path.PathType(), path.PathSlope(),
                      FootpathAdditionNone, GameCommandFlagApply, TextCannotRemoveThis);
}

int32_t FootpathPlaceSend(int32_t tileX, int32_t tileY, uint8_t height, uint8_t type, uint8_t slope,
                          uint8_t addition, uint16_t flags, uint16_t errorTitle) {
    GameCommandArgs args = FootpathPlaceArgs(tileX, tileY, height, type, slope, addition);
    return GameCommandSend(GameCommand::FootpathPlace, errorTitle, flags, args);
}

int32_t FootpathRemoveSend(int32_t tileX, int32_t tileY, uint8_t height, uint16_t flags) {
    GameCommandArgs args = FootpathRemoveArgs(tileX, tileY, height);
    return GameCommandSend(GameCommand::FootpathRemove, TextCantRemoveFootpathFromHere, flags, args);
}
