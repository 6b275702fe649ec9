#pragma once
// The constant tables of the 172 track piece types, indexed by piece type. The geometry columns
// (blocks, coordinates, entrance sides, wall edges) are derived from TrackPieceShapeTable.
#include <cstddef>
#include <cstdint>

#include "rides/track_piece_shapes.h"

// Piece types named by the placement rules.
enum TrackPiece : uint8_t {
    TrackPieceFlat = 0,
    TrackPieceStationEnd = 1,
    TrackPieceStationBegin = 2,
    TrackPieceStationMiddle = 3,
    TrackPieceLeftVerticalLoop = 40,
    TrackPieceRightVerticalLoop = 41,
    TrackPieceTowerBase = 66,
    TrackPieceTowerSection = 67,
    TrackPieceBrakes = 99,
    TrackPieceBooster = 100,
    TrackPieceMaze = 101,
    TrackPieceWaterfalls = 112,
    TrackPieceRapids = 113,
    TrackPieceOnRidePhoto = 114,
    TrackPieceWhirlpool = 120,
};

// Slope codes, bank codes and the curve codes that are not piece numbers.
enum TrackSlope : uint8_t {
    TrackSlopeFlat = 0,
    TrackSlopeUp25 = 2,
    TrackSlopeUp60 = 4,
    TrackSlopeDown25 = 6,
    TrackSlopeDown60 = 8,
    TrackSlopeUp90 = 10,
    TrackSlopeDown90 = 18,
};
enum TrackBank : uint8_t {
    TrackBankNone = 0,
    TrackBankLeft = 2,
    TrackBankRight = 4,
    TrackBankUpsideDown = 15,
};
inline constexpr uint8_t TrackCurvePieceFirst = 0x10; // 0x10 + p names piece p
inline constexpr uint8_t TrackCurveNeverConnects = 0xff;
// Availability group 0x80 + t: offered on ride type t only; 0xff never.
inline constexpr uint8_t TrackGroupRideTypeOnly = 0x80;
// The most special pieces a ride type is offered at once: the rows of the construction window's
// dropdown of special pieces.
inline constexpr int TrackSpecialPiecesMost = 40;

enum TrackPieceFlag : uint16_t {
    TrackPieceFlagOnlyUnderwater = 0x0001,
    TrackPieceFlagLeftTurn = 0x0002,
    TrackPieceFlagRightTurn = 0x0004,
    TrackPieceFlagBankedTurn = 0x0008,
    TrackPieceFlagSlopedTurn = 0x0010,
    TrackPieceFlagDown = 0x0020,
    TrackPieceFlagUp = 0x0040,
    TrackPieceFlagInversion = 0x0080,
    TrackPieceFlagHalfHeight = 0x0100,
    TrackPieceFlagOnlyAboveGround = 0x0200,
    TrackPieceFlagSteepForLift = 0x0400,
    TrackPieceFlagHelix = 0x0800,
    TrackPieceFlagLiftHill = 0x1000,
    TrackPieceFlagLiftHillCurved = 0x2000,
};

// Bits of a block's byte in TrackPieceProperties.
inline constexpr uint8_t TrackPropertySidesMask = 0x0f; // sides (in direction 0) for an entrance or exit
inline constexpr uint8_t TrackPropertyStation = 0x10;   // byte 0 only
inline constexpr uint8_t TrackPropertyPath = 0x20;      // byte 0 only: paths join the sides above

#pragma pack(push, 1)
struct TrackElementDefinition {
    uint8_t group;
    uint8_t endCurve;
    uint8_t startCurve;
    uint8_t endSlope;
    uint8_t startSlope;
    uint8_t endBank;
    uint8_t startBank;
    int8_t previewOffset;
};

struct TrackBlockRecord {
    uint8_t index; // 0xff ends a list
    int16_t x;     // world units in direction 0, from the piece's origin
    int16_t y;
    int16_t z;
    uint8_t clearance;
    uint8_t quarters;
    uint8_t flags;
};

struct TrackPieceCoordinates {
    uint8_t startDirection;
    uint8_t endDirection;
    int16_t startZ;
    int16_t endZ;
    int16_t endX;
    int16_t endY;
};
#pragma pack(pop)
static_assert(sizeof(TrackElementDefinition) == 8);
static_assert(sizeof(TrackBlockRecord) == 10);
static_assert(offsetof(TrackBlockRecord, clearance) == 7);
static_assert(sizeof(TrackPieceCoordinates) == 10);
static_assert(offsetof(TrackPieceCoordinates, endX) == 6);

inline constexpr uint8_t TrackBlockListEnd = 0xff;

// The tables are references to arrays built at compile time from the shapes and the piece rows.
extern const TrackElementDefinition (&TrackElementDefinitionTable)[TrackPieceCount];
extern const uint16_t (&TrackPieceFlags)[TrackPieceCount];
extern const uint8_t (&TrackPieceProperties)[TrackPieceCount][TrackBlocksMax];
// Per piece its blocks, ended by a record whose index is TrackBlockListEnd.
extern const TrackBlockRecord* const (&RideTrackBlockTables)[TrackPieceCount];
extern const TrackPieceCoordinates (&TrackPieceCoordinatesTable)[TrackPieceCount];
extern const int32_t (&TrackPiecePriceTable)[TrackPieceCount]; // 16.16
extern const uint16_t (&TrackElementSpecialTextTable)[TrackPieceCount];
// Per piece and block, bit e: a wall may stand on edge e (in direction 0).
extern const uint8_t (&TrackPieceWallEdges)[TrackPieceCount][TrackBlocksMax];

constexpr bool TrackPieceValid(uint32_t piece) {
    return piece < uint32_t(TrackPieceCount);
}
int TrackPieceBlockCount(uint8_t piece);
bool TrackPieceIsStation(uint8_t piece);

// An offset in world units turned from direction 0 to direction 0..3.
struct TrackOffset {
    int32_t x;
    int32_t y;
};
constexpr TrackOffset TrackOffsetRotate(int32_t x, int32_t y, uint8_t direction) {
    switch (direction & 3) {
    case 0:
        return {x, y};
    case 1:
        return {y, -x};
    case 2:
        return {-x, -y};
    default:
        return {-y, x};
    }
}
// A piece direction 0..7 turned by an element's direction 0..3.
constexpr uint8_t TrackDirectionRotate(uint8_t pieceDirection, uint8_t direction) {
    return uint8_t((pieceDirection & TrackDirectionSameTile) | ((pieceDirection + direction) & 3));
}
