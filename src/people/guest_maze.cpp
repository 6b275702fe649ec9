// The hedge maze: guests wander from point to point of the maze tiles, through the gaps the hedges
// leave, until a step takes them onto the exit. Each tile has four points, numbered 3, 7, 11 and
// 15 by the hedge positions they sit among; the phase holds the point walked to.
#include "core/random.h"
#include "people/guest_ride_walks.h"
#include "people/person_sprites.h"
#include "rides/track_pieces.h"

namespace {

constexpr uint8_t PhaseLeaving = 0x10;
constexpr uint8_t PointMask = 0x0f;
constexpr uint8_t PointTolerance = 3;
constexpr uint8_t ScratchEnergyLeast = 64;
constexpr uint32_t ScratchChance = 0x97b;
constexpr uint32_t OtherWayBit = 1u << 26;

// By point (3, 7, 11, 15 as 0..3): where it lies on the tile, the hedge bit closing each of the four
// directions out of it, and the point a step that way reaches.
constexpr WorldDelta PointPositions[4] = {{8, 8}, {8, 24}, {24, 24}, {24, 8}};
constexpr uint8_t PointHedgeBits[4][4] = {{1, 2, 14, 0}, {4, 5, 6, 2}, {6, 8, 9, 10}, {14, 10, 12, 13}};
constexpr uint8_t PointAfterStep[4][4] = {{15, 7, 15, 7}, {11, 3, 11, 3}, {7, 15, 7, 15}, {3, 11, 3, 11}};

int PointIndex(uint8_t point) {
    return (point >> 2) & 3;
}

const MapElement* MazePieceAt(int32_t x, int32_t y, uint8_t ride, uint8_t height) {
    return TileFind(x / TileSize, y / TileSize, [&](const MapElement& element) {
        return element.Type() == MapElementTypeTrack && element.TrackRide() == ride &&
               element.baseHeight == height && element.TrackType() == TrackPieceMaze;
    });
}

bool RideExitAt(int32_t x, int32_t y, uint8_t ride) {
    return TileFind(x / TileSize, y / TileSize, [&](const MapElement& element) {
               return element.Type() == MapElementTypeEntrance &&
                      element.EntranceKindOf() == EntranceKindRideExit && element.EntranceRide() == ride;
           }) != nullptr;
}

void ScratchHeadMaybe(Entity& guest) {
    const PersonRecord& fields = PersonOf(guest);
    if (fields.action < PersonActionIdle || fields.energy < ScratchEnergyLeast) return;
    if ((RandomNext() & 0xffff) > ScratchChance) return;
    PersonActionStart(guest, PersonActionScratchHead);
}

// At a point: a way through the hedges, then the next point, the exit, or a turn on the spot.
void MazePointReached(Entity& guest, const RideRecord& ride) {
    PersonRecord& fields = PersonOf(guest);
    const uint8_t height = ride.stationHeight[fields.currentStation & 3];
    const MapElement* piece =
        MazePieceAt(fields.destinationX, fields.destinationY, fields.currentRide, height);
    if (piece == nullptr) {
        GuestHeadForExit(guest, ride, guest.x, guest.y);
        return;
    }
    const int point = PointIndex(fields.phase);
    const uint16_t hedges = piece->MazeHedgeMask();
    uint8_t open = 0;
    for (int direction = 0; direction < 4; direction++)
        if (!(hedges & (1u << PointHedgeBits[point][direction]))) open |= uint8_t(1 << direction);
    if (open == 0) return;
    const uint8_t back = uint8_t(1 << ((fields.walkingDirection + 2) & 3));
    if (open != back) open &= uint8_t(~back);
    uint8_t direction = uint8_t(RandomNext() & 3);
    while (!(open & (1 << direction)))
        direction = uint8_t((direction + 1) & 3);
    const int32_t x = fields.destinationX + DirectionDeltaTable[direction].x / 2;
    const int32_t y = fields.destinationY + DirectionDeltaTable[direction].y / 2;
    if (MazePieceAt(x, y, fields.currentRide, height) != nullptr) {
        fields.walkingDirection = direction;
        fields.phase = PointAfterStep[point][direction];
        DestinationSet(fields, x, y, PointTolerance);
        return;
    }
    if (RideExitAt(x, y, fields.currentRide)) {
        // Out along the exit's middle.
        const bool alongX = (direction & 1) == 0;
        fields.walkingDirection = direction;
        fields.phase = PhaseLeaving;
        DestinationSet(fields, alongX ? x : TileCentre(x), alongX ? TileCentre(y) : y, PointTolerance);
        return;
    }
    fields.walkingDirection = uint8_t((fields.walkingDirection + 1) & 3);
}

} // namespace

void GuestMazeEnter(Entity& guest, const RideRecord& ride) {
    PersonRecord& fields = PersonOf(guest);
    const uint16_t packed = ride.stationEntrance[fields.currentStation & 3];
    const MapElement* entrance = StationEntranceElement(packed, EntranceKindRideEntrance);
    const uint8_t way = entrance != nullptr ? entrance->Direction() : 0;
    uint8_t direction = uint8_t((way + 1) & 3);
    uint8_t point = uint8_t((4 * way + 11) & PointMask);
    if (RandomNext() & OtherWayBit) {
        direction = uint8_t((direction + 2) & 3);
        point = uint8_t((point + 4) & PointMask);
    }
    const int32_t cornerX = (packed & 0xff) * TileSize + DirectionDeltaTable[way].x;
    const int32_t cornerY = (packed >> 8) * TileSize + DirectionDeltaTable[way].y;
    fields.walkingDirection = direction;
    fields.phase = point;
    DestinationSet(fields, cornerX + PointPositions[PointIndex(point)].x,
                   cornerY + PointPositions[PointIndex(point)].y, PointTolerance);
    fields.subState = GuestRideMaze;
}

void GuestMazeWalk(Entity& guest, RideRecord& ride) {
    PersonRecord& fields = PersonOf(guest);
    if (!GuestWalkOn(guest)) {
        ScratchHeadMaybe(guest);
        return;
    }
    if (fields.phase == PhaseLeaving) {
        GuestHeadForExit(guest, ride, guest.x, guest.y);
        return;
    }
    MazePointReached(guest, ride);
}
