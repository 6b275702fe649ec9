#pragma once
// How a person walks: one step toward its destination, what it finds on a new tile, and how guests
// choose their way at junctions.
#include <cstdint>

#include "people/person.h"

struct MapElement;

// What the last walking step did (rewritten by every PersonPathStep).
enum PathStepResultBit : uint16_t {
    PathStepArrived = 0x01,      // the destination was reached and a new direction chosen
    PathStepMapBorder = 0x02,    // a person outside the park reached the map border
    PathStepOntoRideExit = 0x04, // the step led onto a ride exit
};
extern uint16_t PathStepResult;
// The ride exit the last step led onto, while PathStepResult has PathStepOntoRideExit.
extern const MapElement* PathStepRideExit;

// The goal of PathFindDirection: world x, y and the height in height units; with PathGoalQueues
// the search may walk on queue paths (heading for a ride entrance).
struct PathGoal {
    int32_t x;
    int32_t y;
    uint8_t z;
    bool queues;
};

// Kinds PathLookAhead finds.
enum PathLookAheadKind : uint8_t {
    PathAheadDeadEnd = 0,
    PathAheadRideExit = 1,
    PathAheadRideEntrance = 2,
    PathAheadJunction = 3,
    PathAheadParkEntrance = 4,
    PathAheadFar = 5,
};
struct PathLookAheadResult {
    uint8_t kind;
    uint8_t ride;
};

// Nodes the whole search of one decision may visit, shared among the ways out of the junction.
inline constexpr int PathSearchNodeCap = 2000;

// One step toward the destination: false when the destination is within the tolerance (nothing
// moved); else true with the next position (the same one while an action plays on).
bool PersonMoveStep(Entity& person, int16_t& x, int16_t& y);
// A walking step with all that follows from it; false when the person did something other than a
// plain step (waited, turned, changed state). PathStepResult tells more.
bool PersonPathStep(Entity& person);
void GuestChooseDirection(Entity& person);
PathLookAheadResult PathLookAhead(int32_t tileX, int32_t tileY, uint8_t height, uint8_t direction);
// The direction 0..3 out of the person's junction that leads nearest the goal, or -1.
int PathFindDirection(Entity& person, const PathGoal& goal);
// Nodes the last PathFindDirection visited.
extern int PathSearchNodesVisited;
void PathFindReset(Entity& person);
// At a path tile: the way on toward the goal (the only way on, else the search's), never back
// unless there is no other; false when the person is not on a path with edges.
bool PathWalkToward(Entity& person, const PathGoal& goal);
// Whether a wall on the tile (tile units) closes its edge in `direction` at this height.
bool WallBlocksEdge(int32_t tileX, int32_t tileY, uint8_t height, uint8_t direction);
// Whether a person can stand on the bare land of the tile (tile units).
bool TileStandableCheck(int32_t tileX, int32_t tileY);
// Whether a person on land may step from the tile over its edge in `direction`: no wall on either
// side of the edge, and standable land beyond.
bool LandStepOpen(int32_t tileX, int32_t tileY, uint8_t height, uint8_t direction);
// Sets off toward the neighbour tile in `direction`; a neighbour off the map gives a way on land.
void PersonDirectionTake(Entity& person, uint8_t direction);
// The path of the tile a person walks on, at its height; null on land or when the path is gone.
MapElement* PersonPathElement(const PersonRecord& fields);
// Sends the person back the way it came, to the centre of its tile.
void PersonTurnBack(Entity& person);
// Looks for the path or land the person stands on; when it is gone the person falls, and false.
bool PersonFootingFind(Entity& person);
// The path or land a person stands on is gone: every 16th call looks for it; false after a fall.
// Inline: every walker calls it every step, and fifteen calls in sixteen only count.
inline bool PersonCheckFooting(Entity& person) {
    PersonRecord& fields = PersonOf(person);
    fields.footingCheckCounter++;
    if ((fields.footingCheckCounter & 15) != (person.index & 15)) return true;
    return PersonFootingFind(person);
}
// The lost checks at a dead end.
void GuestDeadEndCount(Entity& person);
void GuestLostTargetCheck(Entity& person);
void GuestLostExitCheck(Entity& person);
