// Station platforms: station pieces of one ride, height and direction on consecutive tiles form a
// platform. Its last tile (piece 1) is registered with the ride as the station's start, its first
// is piece 2 and the tiles between are piece 3.
#include "core/game_state_image.h"
#include "core/map.h"
#include "core/scenery_command.h"
#include "rides/ride_type.h"
#include "rides/track.h"
#include "rides/track_pieces.h"
#include "ui/viewport.h"

namespace {

struct PlatformTile {
    int32_t x;
    int32_t y;
};

// The station piece of the platform on the tile, or nullptr.
MapElement* PlatformPieceAt(PlatformTile tile, uint8_t baseHeight, uint8_t direction, uint8_t ride) {
    return TileRecordFind(tile.x, tile.y, [&](const MapElement& element) {
        return !element.IsMarked() && element.Type() == MapElementTypeTrack && element.TrackRide() == ride &&
               element.baseHeight == baseHeight && element.Direction() == direction &&
               element.TrackType() >= TrackPieceStationEnd && element.TrackType() <= TrackPieceStationMiddle;
    });
}

PlatformTile Stepped(PlatformTile tile, uint8_t direction, int steps) {
    return {tile.x + DirectionDeltaTable[direction].x * steps,
            tile.y + DirectionDeltaTable[direction].y * steps};
}

uint16_t PackedTile(PlatformTile tile) {
    return uint16_t((tile.x / TileSize) | ((tile.y / TileSize) << 8));
}

void StationUnregister(RideRecord& ride, PlatformTile tile, uint8_t baseHeight) {
    const uint16_t packed = PackedTile(tile);
    for (int station = 0; station < RideStationCount; station++) {
        if (ride.stationStart[station] != packed || ride.stationHeight[station] != baseHeight) continue;
        ride.stationStart[station] = RideStationNone;
        if (ride.stationCount > 0) ride.stationCount--;
        return;
    }
}

void StationRegister(RideRecord& ride, PlatformTile tile, uint8_t baseHeight, uint8_t length) {
    for (int station = 0; station < RideStationCount; station++) {
        if (ride.stationStart[station] != RideStationNone) continue;
        ride.stationStart[station] = PackedTile(tile);
        ride.stationHeight[station] = baseHeight;
        ride.stationDeparture[station] = 1;
        ride.stationLength[station] = length;
        ride.stationCount++;
        return;
    }
}

// Counts the platform pieces from `from` on, `steps` apart, unregistering the platform ends met
// when asked. A platform read from a file may be longer than any built one, so the count stops at
// the map's size.
int PlatformCount(PlatformTile from, uint8_t direction, int step, uint8_t baseHeight, uint8_t ride,
                  bool unregister) {
    int count = 0;
    for (PlatformTile tile = from; count < MapSize; tile = Stepped(tile, direction, step)) {
        MapElement* piece = PlatformPieceAt(tile, baseHeight, direction, ride);
        if (piece == nullptr) break;
        if (unregister && piece->TrackType() == TrackPieceStationEnd)
            StationUnregister(GameState.rideArray[ride], tile, baseHeight);
        count++;
    }
    return count;
}

void PieceRetype(PlatformTile tile, uint8_t baseHeight, uint8_t direction, uint8_t ride, uint8_t piece) {
    MapElement* element = PlatformPieceAt(tile, baseHeight, direction, ride);
    if (element == nullptr) return;
    element->SetTrackType(piece);
    MapPositionInvalidate(tile.x, tile.y);
}

// Makes the `count` tiles from `first` (the platform's beginning) forward one platform.
void PlatformForm(PlatformTile first, int count, uint8_t baseHeight, uint8_t direction, uint8_t ride) {
    if (count <= 0) return;
    const PlatformTile end = Stepped(first, direction, count - 1);
    for (int index = 0; index < count; index++) {
        const uint8_t piece = index == count - 1 ? TrackPieceStationEnd
                              : index == 0       ? TrackPieceStationBegin
                                                 : TrackPieceStationMiddle;
        PieceRetype(Stepped(first, direction, index), baseHeight, direction, ride, piece);
    }
    StationRegister(GameState.rideArray[ride], end, baseHeight, uint8_t(count));
}

bool Refuse(uint16_t text) {
    GameCommandErrorText = text;
    return true;
}

bool PiecesAreStations(uint8_t ride) {
    const uint8_t rideType = GameState.rideArray[ride].type;
    return RideTypeValid(rideType) && (RideTypeInfo[rideType].flags & RideTypeFlagStationPerPiece);
}

} // namespace

bool TrackStationPlaceCheck(int32_t x, int32_t y, uint8_t baseHeight, uint8_t direction, uint8_t ride,
                            uint16_t flags) {
    if (ride >= RideCount) return Refuse(TextNoMoreStations);
    direction &= 3;
    RideRecord& record = GameState.rideArray[ride];
    const bool apply = (flags & GameCommandFlagApply) != 0;
    const PlatformTile tile{x & ~(TileSize - 1), y & ~(TileSize - 1)};
    if (PiecesAreStations(ride)) {
        if (record.stationCount >= RideStationCount) return Refuse(TextNoMoreStations);
        if (apply) StationRegister(record, tile, baseHeight, 0);
        return false;
    }
    // Only the apply pass forgets the neighbouring platforms, which it joins into one.
    const int behind = PlatformCount(Stepped(tile, direction, -1), direction, -1, baseHeight, ride, apply);
    const int ahead = PlatformCount(Stepped(tile, direction, 1), direction, 1, baseHeight, ride, apply);
    if (behind == 0 && ahead == 0 && record.stationCount >= RideStationCount)
        return Refuse(TextNoMoreStations);
    const int count = 1 + behind + ahead;
    if (count > TrackPlatformLongest) return Refuse(TextPlatformTooLong);
    if (apply) PlatformForm(Stepped(tile, direction, -behind), count, baseHeight, direction, ride);
    return false;
}

bool TrackStationCheck(int32_t x, int32_t y, uint8_t baseHeight, uint8_t direction, uint8_t ride,
                       uint16_t flags) {
    if (ride >= RideCount) return false;
    direction &= 3;
    RideRecord& record = GameState.rideArray[ride];
    const bool apply = (flags & GameCommandFlagApply) != 0;
    const PlatformTile tile{x & ~(TileSize - 1), y & ~(TileSize - 1)};
    if (PiecesAreStations(ride)) {
        if (apply) StationUnregister(record, tile, baseHeight);
        return false;
    }
    // The piece itself is counted with the tiles behind it: a platform end being removed is
    // unregistered too.
    const int withPiece = PlatformCount(tile, direction, -1, baseHeight, ride, apply);
    const int behind = withPiece > 0 ? withPiece - 1 : 0;
    const int ahead = PlatformCount(Stepped(tile, direction, 1), direction, 1, baseHeight, ride, apply);
    if (!apply) {
        if (behind > 0 && ahead > 0 && record.stationCount >= RideStationCount)
            return Refuse(TextNoMoreStations);
        return false;
    }
    // A station piece that is no platform piece (a ride's base) is a station of its own.
    StationUnregister(record, tile, baseHeight);
    // Either side may be empty; only platform tiles are rewritten.
    PlatformForm(Stepped(tile, direction, 1), ahead, baseHeight, direction, ride);
    PlatformForm(Stepped(tile, direction, -behind), behind, baseHeight, direction, ride);
    return false;
}
