#pragma once
// A flat park and one ride to build track for. The ride type is chosen from the ride type tables
// at run time, so the tests hold whatever the tables' values are.
#include <vector>

#include "core/game_state_image.h"
#include "core/land_fixture.h"
#include "rides/ride_fixture.h"
#include "rides/ride_type.h"
#include "rides/track.h"
#include "rides/track_pieces.h"

namespace track_fixture {

inline constexpr uint8_t Land = 4; // height units: world z 16
inline constexpr uint8_t TestRide = 0;

// A type that builds ordinary track: not on water, stations as platforms, the tallest supports.
inline uint8_t TrackRideType() {
    int best = -1;
    for (int type = 0; type < RideTypeCount; type++) {
        if (RideTypeInfo[type].flags & (RideTypeFlagOnWater | RideTypeFlagStationPerPiece)) continue;
        if (best < 0 || RideTypeSupportHeightLimit(uint8_t(type)) > RideTypeSupportHeightLimit(uint8_t(best)))
            best = type;
    }
    return uint8_t(best);
}

// A new ride of the type without any track yet, still closed.
inline RideRecord& MakeRide(uint8_t type, uint8_t index = TestRide) {
    RideRecord& ride = ride_fixture::RideAdd(index, type, false);
    ride.status = RideStatusClosed;
    return ride;
}

inline RideRecord& TrackPark() {
    FlatPark(Land);
    return MakeRide(TrackRideType());
}

inline int32_t World(int tile) {
    return tile * TileSize;
}

inline int32_t Place(int32_t x, int32_t y, int32_t z, uint8_t piece, uint8_t direction,
                     uint16_t flags = GameCommandFlagApply, bool chainLift = false, uint8_t speed = 0,
                     uint8_t ride = TestRide) {
    GameCommandArgs args = TrackPiecePlaceArgs(x, y, z, ride, piece, direction, chainLift, speed);
    return GameCommandExecute(GameCommand::TrackPiecePlace, flags, args);
}

inline int32_t Remove(int32_t x, int32_t y, int32_t z, uint8_t piece, uint8_t direction, uint8_t block = 0,
                      uint16_t flags = GameCommandFlagApply) {
    GameCommandArgs args = TrackPieceRemoveArgs(x, y, z, piece, direction, block);
    return GameCommandExecute(GameCommand::TrackPieceRemove, flags, args);
}

// The record of block `block` of a piece placed with its origin at world x, y, z.
inline MapElement* BlockAt(int32_t x, int32_t y, int32_t z, uint8_t piece, uint8_t direction,
                           uint8_t block = 0, uint8_t ride = TestRide) {
    const TrackBlockRecord& record = RideTrackBlockTables[piece][block];
    const TrackOffset offset = TrackOffsetRotate(record.x, record.y, direction);
    return TrackBlockFind(x + offset.x, y + offset.y, uint8_t((z + record.z) / HeightUnitWorldZ), piece,
                          direction, block, ride);
}

// Where the piece that follows a placed piece starts, as the track walk finds it from its last
// block; false when that block is not on the map.
inline bool NextPieceStart(int32_t& x, int32_t& y, int32_t& z, uint8_t piece, uint8_t& direction,
                           uint8_t ride = TestRide) {
    const uint8_t lastBlock = uint8_t(TrackPieceBlockCount(piece) - 1);
    const MapElement* last = BlockAt(x, y, z, piece, direction, lastBlock, ride);
    if (last == nullptr) return false;
    const TrackBlockRecord& block = RideTrackBlockTables[piece][lastBlock];
    const TrackOffset offset = TrackOffsetRotate(block.x, block.y, direction);
    const TrackWalkResult next = TrackNextPiece(x + offset.x, y + offset.y, *last);
    x = next.x;
    y = next.y;
    z = next.z;
    direction = next.direction & 3;
    return true;
}

// Every track record of a ride, in store order.
inline std::vector<const MapElement*> TrackRecords(uint8_t ride = TestRide) {
    std::vector<const MapElement*> records;
    for (int y = 0; y < MapSize; y++)
        for (int x = 0; x < MapSize; x++)
            for (const MapElement* element = MapTileFirst(x, y);; element++) {
                if (element->Type() == MapElementTypeTrack && element->TrackRide() == ride)
                    records.push_back(element);
                if (element->IsLastForTile()) break;
            }
    return records;
}

// The cost of a piece by the formula, support steps given.
inline int32_t PieceValue(uint8_t rideType, uint8_t piece, int32_t supportSteps) {
    const int64_t track =
        int64_t(RideTypePriceTable[rideType].trackPriceFactor) * TrackPiecePriceTable[piece] >> 16;
    return int32_t((track + supportSteps * RideTypePriceTable[rideType].supportPriceFactor) >> 1);
}

} // namespace track_fixture
