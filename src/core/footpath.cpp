/*
 * Joins footpath, entrance and track records to the tiles around them and labels queue lines with
 * the ride station they lead to. A change first detaches a record with FootpathNeighboursUpdate
 * and later joins one with QueueConnectionsUpdate. Both clear the labels of queue lines running
 * through the record and note the affected rides in the shared QueueRideListed flags.
 * QueueRideListProcess then walks each noted ride's queues again from its station entrances, so it
 * has to run after the joins are in place. Edges and corners are stored on the path at each end of
 * a join, so both ends are updated together.
 */
#include "core/footpath.h"

#include "core/game_state_image.h"
#include "core/map.h"
#include "core/map_animation.h"
#include "core/walls.h"
#include "people/guest.h"
#include "rides/ride.h"
#include "rides/track.h"

namespace {

// A queue walk visits each path record once at most, unless a broken map leads it round a loop
// that misses its first path.
constexpr int QueueChainStepLimit = MapElementCount;

// Only the order of these values counts. PriorityNone has to stay the lowest, because the search
// for a neighbour starts from it and accepts only something greater.
constexpr uint8_t PriorityEntrance = 8;
constexpr uint8_t PriorityOpenQueue = 3;
constexpr uint8_t PriorityPath = 2;
constexpr uint8_t PriorityTrack = 1;
constexpr uint8_t PriorityNone = 0;

// Rides whose queue labels must be walked again; filled and emptied within one command.
bool QueueRideListed[RideCount];

// The mask also wraps negative turns: direction 0 turned by -1 gives 3.
uint8_t TurnedBy(uint8_t direction, int turn) {
    return uint8_t((direction + turn) & 3);
}

// Corners use bits 4 to 7, above the four edge bits. Corner n lies between sides n and n + 1, so
// corner 2 is 0x40; larger numbers wrap round.
uint8_t CornerBit(uint8_t corner) {
    return uint8_t(0x10 << (corner & 3));
}

// Looks at the low four bits only, so corner bits passed in would not be counted.
uint8_t EdgeCount(uint8_t edges) {
    return uint8_t(((edges >> 0) & 1) + ((edges >> 1) & 1) + ((edges >> 2) & 1) + ((edges >> 3) & 1));
}

bool IsPath(const MapElement& element) {
    return element.Type() == MapElementTypePath;
}

bool IsQueue(const MapElement& element) {
    return IsPath(element) && element.PathType() == FootpathTypeQueue;
}

bool IsSloped(const MapElement& path) {
    return (path.PathSlope() & FootpathSloped) != 0;
}

uint8_t SlopeDirection(const MapElement& path) {
    return path.PathSlope() & FootpathSlopeDirectionMask;
}

// Opposite directions have the same lowest bit, so differing bits mean the slope runs at right
// angles. A path rising towards 1 is across for 0 and 2, where its sides cannot be joined.
bool SlopedAcross(const MapElement& path, uint8_t direction) {
    return IsSloped(path) && (SlopeDirection(path) & 1) != (direction & 1);
}

// Whether a record may join a neighbour in `direction` at all.
bool RecordOpensTowards(const MapElement& record, uint8_t direction) {
    switch (record.Type()) {
    case MapElementTypePath:
        return !SlopedAcross(record, direction);
    case MapElementTypeEntrance:
        return EntranceOpensTowards(record, direction);
    case MapElementTypeTrack:
        // Subtracting the record's direction turns a map direction into a side of the unrotated
        // track piece.
        return TrackPieceConnectsToPath(record, TurnedBy(direction, -record.Direction()));
    default:
        return false;
    }
}

// Ids outside the array are dropped. Listing a ride twice does no harm, since this is only a flag.
void QueueRideListAdd(uint8_t ride) {
    if (ride < RideCount) QueueRideListed[ride] = true;
}

struct TilePosition {
    int32_t x;
    int32_t y;
};

// A tile is 32 world units wide, so world x 100 lies on tile 3.
TilePosition TileOf(int32_t x, int32_t y) {
    return {x >> 5, y >> 5};
}

TilePosition Neighbour(TilePosition tile, uint8_t direction) {
    return {tile.x + DirectionDeltaTable[direction].x / TileSize,
            tile.y + DirectionDeltaTable[direction].y / TileSize};
}

// The walk of a queue chain starting on `tile`, entered heading `direction` at `height`.
void ChainWalk(TilePosition tile, uint8_t height, uint8_t direction, uint8_t ride, uint8_t station) {
    // Remembering where the walk began lets a closed ring of queue paths stop after one round.
    const MapElement* first = nullptr;
    MapElement* last = nullptr;
    TilePosition lastTile{};
    uint8_t lastDirection = 0;
    for (int step = 0; step < QueueChainStepLimit; step++) {
        // A chain passes only between paths joined to each other.
        MapElement* path = TileFind(tile.x, tile.y, [&](const MapElement& element) {
            return PathMeets(element, height, direction) &&
                   (element.PathEdges() & (1 << TurnedBy(direction, 2))) != 0;
        });
        // Ends the chain at a gap, at an ordinary path, or back at the start. The test comes
        // before the labels are written, so an ordinary path is left untouched.
        if (path == nullptr || !IsQueue(*path) || path == first) break;
        if (first == nullptr) first = path;
        path->SetPathHasQueueBanner(false);
        path->SetPathQueueRide(ride);
        path->SetPathQueueStation(station);
        last = path;
        lastTile = tile;
        lastDirection = direction;

        const uint8_t edges = path->PathEdges();
        // Straight on is preferred, then each side turn. Going back is not tried, because that is
        // the edge the walk came in by.
        const int turns[3] = {0, 1, -1};
        bool moved = false;
        for (int turn : turns) {
            const uint8_t next = TurnedBy(direction, turn);
            if (!(edges & (1 << next))) continue;
            // A slope changes the height of the walk. A path with base 10 rising towards the exit
            // is left at 14, and the next path has to meet that height.
            height = EdgeHeight(*path, next);
            tile = Neighbour(tile, next);
            direction = next;
            moved = true;
            break;
        }
        if (!moved) break;
    }
    // A clearing walk stops here: the loop has already removed the banners, and no new one is
    // wanted.
    if (ride == FootpathQueueRideNone || last == nullptr) return;
    last->SetPathHasQueueBanner(true);
    // This is the heading by which the last path was entered, not the way out of it.
    last->SetPathQueueBannerDirection(lastDirection);
    MapAnimationAdd(lastTile.x * TileSize, lastTile.y * TileSize, last->baseHeight, MapAnimationQueueLine);
}

// Clears the queue labels that run through a queue line or start at a ride entrance, and lists
// their ride for labelling again.
void QueueLabelsClear(TilePosition tile, MapElement& record) {
    if (IsQueue(record)) {
        // The ride has to be read before the label is overwritten below, or it would not be
        // labelled again.
        QueueRideListAdd(record.PathQueueRide());
        for (uint8_t direction = 0; direction < 4; direction++) {
            if (!(record.PathEdges() & (1 << direction))) continue;
            // The record may sit in the middle of a line, so every joined side is walked. The walk
            // needs the neighbour's edge back to this record, so labels must be cleared before
            // edges are.
            ChainWalk(Neighbour(tile, direction), EdgeHeight(record, direction), direction,
                      FootpathQueueRideNone, 0);
        }
        // The walks start on the neighbouring tiles, so the record's own label is cleared
        // separately.
        record.SetPathQueueRide(FootpathQueueRideNone);
        record.SetPathHasQueueBanner(false);
        return;
    }
    if (record.Type() == MapElementTypeEntrance && record.EntranceKindOf() == EntranceKindRideEntrance) {
        QueueRideListAdd(record.EntranceRide());
        const uint8_t side = EntranceQueueSide(record.Direction());
        ChainWalk(Neighbour(tile, side), record.baseHeight, side, FootpathQueueRideNone, 0);
    }
}

bool FlatNonQueuePathAt(const MapElement& element, uint8_t height) {
    return IsPath(element) && !IsQueue(element) && !IsSloped(element) && element.baseHeight == height;
}

// How much a record in `direction` wants the neighbouring record `element`.
uint8_t ConnectionPriority(const MapElement& element, uint8_t height, uint8_t direction) {
    // The neighbour is asked about the side that faces the record, which is opposite to the
    // direction of travel.
    const uint8_t back = TurnedBy(direction, 2);
    switch (element.Type()) {
    case MapElementTypeEntrance:
        return element.baseHeight == height && EntranceOpensTowards(element, back) ? PriorityEntrance
                                                                                   : PriorityNone;
    case MapElementTypePath:
        if (!PathMeets(element, height, direction)) return PriorityNone;
        // A queue line with a free end is wanted first; joined at both ends it is a path like any other.
        return IsQueue(element) && EdgeCount(element.PathEdges()) < 2 ? PriorityOpenQueue : PriorityPath;
    case MapElementTypeTrack:
        // Track is compared by base height alone, and its facing side is turned into the piece's
        // own rotation.
        return element.baseHeight == height &&
                       TrackPieceConnectsToPath(element, TurnedBy(back, -element.Direction()))
                   ? PriorityTrack
                   : PriorityNone;
    default:
        return PriorityNone;
    }
}

// The best neighbour found in one direction. There is at most one per direction, so four slots are
// enough.
struct Candidate {
    uint8_t direction;
    uint8_t priority;
    MapElement* element;
};

// Tests the four two-by-two blocks that contain the record. A corner is filled only when the other
// three tiles also hold flat, non-queue paths at the same height. The caller has to make sure that
// the record itself is such a path.
void CornersFill(TilePosition tile, MapElement& record) {
    const uint8_t height = record.baseHeight;
    for (uint8_t direction = 0; direction < 4; direction++) {
        const uint8_t side = TurnedBy(direction, 1);
        const TilePosition ahead = Neighbour(tile, direction);
        const TilePosition diagonal = Neighbour(ahead, side);
        const TilePosition beside = Neighbour(tile, side);
        auto flat = [&](const MapElement& element) { return FlatNonQueuePathAt(element, height); };
        MapElement* aheadPath = TileFind(ahead.x, ahead.y, flat);
        MapElement* diagonalPath = TileFind(diagonal.x, diagonal.y, flat);
        MapElement* besidePath = TileFind(beside.x, beside.y, flat);
        if (aheadPath == nullptr || diagonalPath == nullptr || besidePath == nullptr) continue;
        // The four corners meet at the middle of the block. For direction 0 the record gets 0x10,
        // the path ahead 0x20, the diagonal one 0x40 and the one beside 0x80.
        record.SetPathEdgesAndCorners(record.PathEdgesAndCorners() | CornerBit(direction));
        aheadPath->SetPathEdgesAndCorners(aheadPath->PathEdgesAndCorners() |
                                          CornerBit(TurnedBy(direction, 1)));
        diagonalPath->SetPathEdgesAndCorners(diagonalPath->PathEdgesAndCorners() |
                                             CornerBit(TurnedBy(direction, 2)));
        besidePath->SetPathEdgesAndCorners(besidePath->PathEdgesAndCorners() |
                                           CornerBit(TurnedBy(direction, 3)));
    }
}

} // namespace

bool EntranceOpensTowards(const MapElement& entrance, uint8_t direction) {
    const uint8_t kind = entrance.EntranceKindOf();
    // Keeps the table index within the kinds that have a row.
    if (kind > EntranceKindParkEntrance) return false;
    const uint8_t part = entrance.ParkEntrancePart();
    // The table is written for an unrotated entrance. A ride entrance with direction 1 has bit 2
    // set, so it opens towards 3: (3 - 1) & 3 is 2.
    const uint8_t side = TurnedBy(direction, -entrance.Direction());
    return (EntranceConnectionTable[kind][part] & (1 << side)) != 0;
}

void QueueRideListReset() {
    for (bool& listed : QueueRideListed)
        listed = false;
}

void QueueRideListProcess() {
    for (int ride = 0; ride < RideCount; ride++) {
        if (!QueueRideListed[ride]) continue;
        // Cleared before the checks below, so the list ends up empty even when a ride no longer
        // exists.
        QueueRideListed[ride] = false;
        const RideRecord& record = GameState.rideArray[ride];
        if (record.type == RideTypeNone) continue;
        for (uint8_t station = 0; station < RideStationCount; station++) {
            const uint16_t position = record.stationEntrance[station];
            if (position == TilePositionNone) continue;
            // The low byte is x and the high byte is y: 0x0503 is tile 3, 5.
            const TilePosition tile{position & 0xff, position >> 8};
            // The station stores only a tile, so the entrance record is looked up for its height
            // and direction. Matching ride and station tells it apart from other entrances on that
            // tile.
            const MapElement* entrance = TileFind(tile.x, tile.y, [&](const MapElement& element) {
                return element.Type() == MapElementTypeEntrance &&
                       element.EntranceKindOf() == EntranceKindRideEntrance &&
                       element.EntranceRide() == ride && element.EntranceStation() == station;
            });
            if (entrance == nullptr) continue;
            const uint8_t side = EntranceQueueSide(entrance->Direction());
            // If the first path has no edge towards the entrance, the walk ends at once and labels
            // nothing.
            ChainWalk(Neighbour(tile, side), entrance->baseHeight, side, uint8_t(ride), station);
        }
    }
}

void QueueChainFollow(int32_t x, int32_t y, uint8_t height, uint8_t direction, uint8_t ride,
                      uint8_t station) {
    // A start outside the map is ignored.
    if (!WorldInMap(x, y)) return;
    ChainWalk(TileOf(x, y), height, direction & 3, ride, station & 7);
}

void FootpathNeighboursUpdate(int32_t x, int32_t y, MapElement& record) {
    const TilePosition tile = TileOf(x, y);
    // Has to come first: the walks follow the edges that are cleared further down.
    QueueLabelsClear(tile, record);
    for (uint8_t direction = 0; direction < 4; direction++) {
        if (IsPath(record) && SlopedAcross(record, direction)) continue;
        const uint8_t height = EdgeHeight(record, direction);
        const TilePosition ahead = Neighbour(tile, direction);
        MapElement* path = TileFind(ahead.x, ahead.y, [&](const MapElement& element) {
            return PathMeets(element, height, direction);
        });
        if (path != nullptr) {
            const uint8_t back = TurnedBy(direction, 2);
            // Clears the edge facing the record and the corners at both ends of that side. For
            // direction 0 these are edge 2 and corners 1 and 2, together 0x64.
            const uint8_t cleared =
                uint8_t((1 << back) | CornerBit(TurnedBy(direction, 1)) | CornerBit(back));
            path->SetPathEdgesAndCorners(path->PathEdgesAndCorners() & ~cleared);
            // Also catches a queue line that lies next to the record without being joined to it,
            // which the label clearing above does not reach.
            if (IsQueue(*path)) QueueRideListAdd(path->PathQueueRide());
        }
        // The diagonal tile shares just one corner point with the record, so a single corner bit
        // is cleared there.
        const TilePosition diagonal = Neighbour(ahead, TurnedBy(direction, 1));
        MapElement* diagonalPath = TileFind(diagonal.x, diagonal.y, [&](const MapElement& element) {
            return IsPath(element) && !IsSloped(element) && element.baseHeight == height;
        });
        if (diagonalPath != nullptr)
            diagonalPath->SetPathEdgesAndCorners(diagonalPath->PathEdgesAndCorners() &
                                                 ~CornerBit(TurnedBy(direction, 2)));
    }
    // Left until last because the label walks needed these edges. Other record types keep no edges
    // of their own.
    if (IsPath(record)) record.SetPathEdgesAndCorners(0);
}

void QueueConnectionsUpdate(int32_t x, int32_t y, MapElement& record) {
    const TilePosition tile = TileOf(x, y);
    QueueLabelsClear(tile, record);

    Candidate candidates[4];
    int count = 0;
    for (uint8_t direction = 0; direction < 4; direction++) {
        if (!RecordOpensTowards(record, direction)) continue;
        const uint8_t height = EdgeHeight(record, direction);
        const TilePosition ahead = Neighbour(tile, direction);
        Candidate best{direction, PriorityNone, nullptr};
        // Returning false makes the search go through all records on the tile. The strict
        // comparison keeps the first among equals.
        TileFind(ahead.x, ahead.y, [&](MapElement& element) {
            const uint8_t priority = ConnectionPriority(element, height, direction);
            if (priority > best.priority) best = {direction, priority, &element};
            return false;
        });
        if (best.element == nullptr) continue;
        // Insertion keeps directions in order among equals.
        int slot = count++;
        // Sorts by falling priority: a path (2) to direction 0, an entrance (8) to 1 and an open
        // queue (3) to 2 are joined in the order 1, 2, 0.
        while (slot > 0 && candidates[slot - 1].priority < best.priority) {
            candidates[slot] = candidates[slot - 1];
            slot--;
        }
        candidates[slot] = best;
    }
    // A queue line has two ends at most, so only the two most wanted neighbours are kept.
    if (IsQueue(record) && count > 2) count = 2;

    for (int i = 0; i < count; i++) {
        const Candidate& candidate = candidates[i];
        MapElement& neighbour = *candidate.element;
        const TilePosition ahead = Neighbour(tile, candidate.direction);
        // Copied now because the record may have moved by the time the wall removal uses the
        // height.
        const uint8_t neighbourHeight = neighbour.baseHeight;
        if (IsPath(neighbour)) {
            // The join is written on both sides: for direction 0 the neighbour gets edge 2 and the
            // record edge 0.
            neighbour.SetPathEdgesAndCorners(neighbour.PathEdgesAndCorners() |
                                             (1 << TurnedBy(candidate.direction, 2)));
            // The neighbour's line may now continue through this record, so its ride has to be
            // labelled again.
            if (IsQueue(neighbour)) QueueRideListAdd(neighbour.PathQueueRide());
        }
        // A line newly joined to a ride entrance is labelled from it.
        if (neighbour.Type() == MapElementTypeEntrance &&
            neighbour.EntranceKindOf() == EntranceKindRideEntrance)
            QueueRideListAdd(neighbour.EntranceRide());
        if (IsPath(record))
            record.SetPathEdgesAndCorners(record.PathEdgesAndCorners() | (1 << candidate.direction));
        PathElementsChangedAt(ahead.x, ahead.y, neighbourHeight);
        // Removing a wall moves the neighbour's later records; it is not touched again.
        WallsRemoveInHeightRange(ahead.x, ahead.y, neighbourHeight * HeightUnitWorldZ);
    }

    // Looks up the surrounding paths afresh instead of using the candidates, whose pointers may be
    // stale after walls were removed.
    if (IsPath(record) && !IsQueue(record) && !IsSloped(record)) CornersFill(tile, record);
}
