#pragma once
// A flat park and one ride to build track for, placed with the construction window's senders. The
// ride type is chosen from the ride type tables at run time, so the tests hold whatever the tables'
// values are.
#include <vector>

#include "core/land_fixture.h"

#include "core/game_state_image.h"
#include "rides/ride_fixture.h"
#include "rides/ride_type.h"
#include "rides/track.h"
#include "rides/track_pieces.h"
#include "support/park_builder.h"

namespace track_fixture {

inline constexpr uint8_t Land = 4; // height units: world z 16
inline constexpr uint8_t TestRide = 0;

using park_builder::TrackRideType;

// A new ride of the type without any track yet, still closed.
inline RideRecord& MakeRide(uint8_t type, uint8_t index = TestRide) {
    RideRecord& ride = ride_fixture::RideAdd(index, type, false);
    ride.status = RideStatusClosed;
    return ride;
}

inline RideRecord& TrackPark() {
    park_builder::FlatParkLay({.height = Land});
    return MakeRide(TrackRideType());
}

using park_builder::World;

inline int32_t Place(int32_t x, int32_t y, int32_t z, uint8_t piece, uint8_t direction,
                     uint16_t flags = GameCommandFlagApply, bool chainLift = false, uint8_t speed = 0,
                     uint8_t ride = TestRide) {
    return TrackPiecePlaceSend(x, y, z, ride, piece, direction, chainLift, speed, flags);
}

inline int32_t Remove(int32_t x, int32_t y, int32_t z, uint8_t piece, uint8_t direction, uint8_t block = 0,
                      uint16_t flags = GameCommandFlagApply) {
    return TrackPieceRemoveSend(x, y, z, piece, direction, block, flags);
}

// The record of block `block` of a piece placed with its origin at world x, y, z.
inline MapElement* BlockAt(int32_t x, int32_t y, int32_t z, uint8_t piece, uint8_t direction,
                           uint8_t block = 0, uint8_t ride = TestRide) {
    return park_builder::TrackBlockAt(x, y, z, piece, direction, block, ride);
}

// Where the piece that follows a placed piece starts; false when its last block is not on the map.
inline bool NextPieceStart(int32_t& x, int32_t& y, int32_t& z, uint8_t piece, uint8_t& direction,
                           uint8_t ride = TestRide) {
    park_builder::TrackPlacement at = {x, y, z, direction};
    if (!park_builder::TrackNextPieceStart(at, piece, ride)) return false;
    x = at.x;
    y = at.y;
    z = at.z;
    direction = at.direction;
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
