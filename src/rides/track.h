#pragma once
// Track pieces on the map: finding a piece's records, the walks from a piece to its neighbours,
// station platforms, and the commands that build and remove pieces.
#include <cstdint>

#include "core/game_command.h"
#include "core/map_element.h"

inline constexpr uint16_t TextPartlyAboveAndBelowGround =
    916;                                              // "Can't build partly above and partly below ground"
inline constexpr uint16_t TextNoMoreStations = 980;   // "No more stations allowed on this ride"
inline constexpr uint16_t TextPlatformTooLong = 1110; // "Station platform too long!"
inline constexpr uint16_t TextOnlyUnderwater = 1114;  // "Can only build this underwater!"
inline constexpr uint16_t TextNotUnderwater = 1115;   // "Can't build this underwater!"
inline constexpr uint16_t TextOnlyOnWater = 1116;     // "Can only build this on water!"
inline constexpr uint16_t TextTooSteepForLiftHill = 1493; // "Too steep for lift hill"
inline constexpr uint16_t TextOneOnRidePhoto = 1745;      // "Only one on-ride photo section allowed per ride"

// Track records stand from z 16 up, to a top of at most 252.
inline constexpr int32_t TrackLowestZ = 16;
inline constexpr int32_t TrackHighestTop = 252;
inline constexpr int TrackPlatformLongest = 12;

// Whether a wall may stand on edge 0..3 (relative to the record's direction) of a track record:
// the piece's tile must leave that edge free and the ride's type must allow walls beside it.
bool TrackPieceAllowsWall(const MapElement& element, uint8_t relativeEdge);
// Whether a path may join a track record on its side 0..3 (relative to the record's direction):
// pieces that guests walk onto, like a stall, open some sides to paths.
bool TrackPieceConnectsToPath(const MapElement& element, uint8_t relativeSide);

// The origin of the piece a track record belongs to, in world units.
struct TrackPieceOrigin {
    int32_t x;
    int32_t y;
    int32_t z;
    uint8_t piece;
    uint8_t direction;
};
// False when the record is not a track record of a known piece and block, or its ride is unknown.
bool TrackPieceOriginOf(int32_t x, int32_t y, const MapElement& element, TrackPieceOrigin& origin);
// The track record of `ride` on the tile at world x, y with this base height, piece, direction
// and block, or nullptr.
MapElement* TrackBlockFind(int32_t x, int32_t y, uint8_t baseHeight, uint8_t piece, uint8_t direction,
                           uint8_t block, uint8_t ride);

// Where a walk from a piece arrived. Found: `element` is the neighbouring piece's first block
// (next) or last block (previous), x, y, z its origin and `direction` its direction. Not found:
// `element` is nullptr and x, y, z and `direction` (0..7) tell where a neighbouring piece would
// join: the tile and height it would start from (next) or end on (previous). A record that is no
// sound track piece gives direction TrackWalkInvalid.
struct TrackWalkResult {
    MapElement* element;
    int32_t x;
    int32_t y;
    int32_t z;
    uint8_t direction;
};
inline constexpr uint8_t TrackWalkInvalid = 0xff;
// x, y: the world position of the record's tile.
TrackWalkResult TrackNextPiece(int32_t x, int32_t y, const MapElement& element);
TrackWalkResult TrackPreviousPiece(int32_t x, int32_t y, const MapElement& element);

// Station platforms. True (failure, with the message) when a new station piece at the tile at
// world x, y may not join its neighbours; with the apply flag it does so, renumbering the platform
// and registering it with the ride.
bool TrackStationPlaceCheck(int32_t x, int32_t y, uint8_t baseHeight, uint8_t direction, uint8_t ride,
                            uint16_t flags);
// The same for the station piece at world x, y that is about to be removed: the platform around
// it falls into the pieces ahead and behind.
bool TrackStationCheck(int32_t x, int32_t y, uint8_t baseHeight, uint8_t direction, uint8_t ride,
                       uint16_t flags);

// The TrackPiecePlace command. x, y: the piece's origin (world); z: its height (world) in the low 16 bits,
// the speed of brakes or boosters in bits 16-23; values: ride, piece, direction 0..3, chain lift.
int32_t TrackPiecePlace(uint16_t flags, GameCommandArgs& args);
// The TrackPieceRemove command. x, y, z: any block of the piece (world); values: piece, direction, that
// block.
int32_t TrackPieceRemove(uint16_t flags, GameCommandArgs& args);
// The TrackBrakeSpeedSet command. x, y, z: a brake or booster piece (world); values: piece, speed.
int32_t TrackBrakeSpeedSet(uint16_t flags, GameCommandArgs& args);

GameCommandArgs TrackPiecePlaceArgs(int32_t x, int32_t y, int32_t z, uint8_t ride, uint8_t piece,
                                    uint8_t direction, bool chainLift = false, uint8_t speed = 0);
GameCommandArgs TrackPieceRemoveArgs(int32_t x, int32_t y, int32_t z, uint8_t piece, uint8_t direction,
                                     uint8_t block = 0);

inline constexpr uint16_t TextCantRemoveTrack = 944;       // "Can't remove this..."
inline constexpr uint16_t TextCantConstructThisHere = 945; // "Can't construct this here..."
inline constexpr uint16_t TextCantChangeSpeed = 1408;      // "Can't change speed..."
// The construction window's senders.
int32_t TrackPiecePlaceSend(int32_t x, int32_t y, int32_t z, uint8_t ride, uint8_t piece, uint8_t direction,
                            bool chainLift, uint8_t speed, uint16_t flags = GameCommandFlagApply);
int32_t TrackPieceRemoveSend(int32_t x, int32_t y, int32_t z, uint8_t piece, uint8_t direction, uint8_t block,
                             uint16_t flags = GameCommandFlagApply);
int32_t TrackBrakeSpeedSetSend(int32_t x, int32_t y, int32_t z, uint8_t piece, uint8_t speed,
                               uint16_t flags = GameCommandFlagApply);
