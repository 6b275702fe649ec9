#pragma once
// The positions a car takes along every track piece: one list per path kind, piece type and
// direction, built once from the piece shapes (track_piece_shapes.h) when first asked for.
//
// A record is the car's position from the piece's tile origin (the corner of the tile its first
// block stands on, at the origin's height), one unit at most from the record before it on each
// axis. A straight piece in direction 0 runs x 31 -> 0 at y 16: 32 records. The last record of a
// piece lies one step before the first record of the piece that joins it.
#include <cstddef>
#include <cstdint>

#include "rides/track_piece_shapes.h"

inline constexpr int VehiclePathKindCount = 9;
inline constexpr int VehiclePathListCount = TrackPieceCount * 4; // index piece << 2 | direction

// Car types ride different lines over the same piece (vehicle +0xcd).
enum VehiclePathKind : uint8_t {
    VehiclePathCentre = 0,     // the track's centre line
    VehiclePathCableOut = 1,   // right of the centre: set-speed cars, a chairlift's outgoing side
    VehiclePathCableBack = 2,  // left of the centre, from the piece's end back to its start
    VehiclePathEndWheel = 3,   // in on the outgoing side, round the piece's end, back on the returning side
    VehiclePathStartWheel = 4, // in on the returning side, round the piece's start, out on the outgoing side
    VehiclePathLaneLeft = 5,   // racing lanes
    VehiclePathLaneRight = 6,
    VehiclePathLaneToRight = 7, // changing from the left lane to the right one over the piece
    VehiclePathLaneToLeft = 8,
};

// World units from the centre line to the chairlift cables and to the racing lanes.
inline constexpr int VehiclePathCableOffset = 8;
inline constexpr int VehiclePathLaneOffset = 6;

#pragma pack(push, 1)
struct VehiclePositionRecord {
    int16_t x;
    int16_t y;
    int16_t z;
    uint8_t direction; // image direction 0..31: 0 towards -x, 8 towards +y
    uint8_t pitch;     // pitch image
    uint8_t bank;      // bank image
    uint8_t spare;
};
#pragma pack(pop)
static_assert(sizeof(VehiclePositionRecord) == 10);
static_assert(offsetof(VehiclePositionRecord, direction) == 6);

struct VehiclePath {
    const VehiclePositionRecord* records;
    uint16_t count;
};

// Every list of the pieces built so far, by piece << 2 | direction as a car keeps them and by path
// kind, so that a car's step reads one entry; constant once filled. Every built list has records,
// so an empty entry is a piece not built yet: VehiclePathBuild builds it and fills its entries.
extern VehiclePath VehiclePathTable[VehiclePathListCount][VehiclePathKindCount];
VehiclePath VehiclePathBuild(uint8_t pathKind, uint8_t piece, uint8_t direction);

// The list of a path kind (below VehiclePathKindCount) on a piece and direction given as
// piece << 2 | direction (below VehiclePathListCount). A piece's lists are built on the first call.
inline VehiclePath VehiclePathOfList(uint8_t pathKind, uint32_t list) {
    const VehiclePath path = VehiclePathTable[list][pathKind];
    if (path.count != 0) [[likely]]
        return path;
    return VehiclePathBuild(pathKind, uint8_t(list >> 2), uint8_t(list & 3));
}

// The list of a path kind, piece type and direction 0..3. An unknown kind or piece gives an empty
// list (count 0). A piece's lists are built on the first call for it; VehiclePathsGenerate builds
// every piece's.
inline VehiclePath VehiclePathGet(uint8_t pathKind, uint8_t piece, uint8_t direction) {
    if (pathKind >= VehiclePathKindCount || piece >= TrackPieceCount) return {nullptr, 0};
    return VehiclePathOfList(pathKind, uint32_t(piece) << 2 | (direction & 3));
}
void VehiclePathsGenerate();
// Whether every list built so far lies in the fixed pool, so that building took no memory.
bool VehiclePathsPooled();

// Pieces whose lists offset the centre line for path kinds 1-8: the level-running pieces that
// chairlifts and racing cars are built from. Elsewhere every kind follows the centre line.
bool VehiclePathOffsetsApply(uint8_t piece);

// Pieces whose progress the motion reads, and the progress values it reads off them.
inline constexpr uint8_t VehiclePathHalfLoopUpPiece = 56;
inline constexpr uint8_t VehiclePathHalfLoopDownPiece = 57;
inline constexpr uint8_t VehiclePathWaterSplashPiece = 117;
inline constexpr uint8_t VehiclePathHoldingBrakePiece = 132;
inline constexpr int VehiclePathLoopTopProgress = 155;   // top of a vertical loop and end of a half loop up
inline constexpr int VehiclePathStationStopLatest = 22;  // a station stop going backwards
inline constexpr int VehiclePathHoldingBrakeHold = 24;   // where the holding brake takes the train
inline constexpr int VehiclePathWaterSplashLength = 160; // four stretches of 32 and the climb out

// A fault the validator found, or piece 0xff when every list is sound.
struct VehiclePathFault {
    uint8_t pathKind;
    uint8_t piece;
    uint8_t direction;
    uint8_t nextPiece; // for a join fault, else 0xff
    uint8_t nextDirection;
    uint16_t record; // for a step fault
    const char* what;
};
inline constexpr uint8_t VehiclePathNoPiece = 0xff;
// Checks every list: steps of at most one unit per axis, every legal join of two pieces continuous
// for every path kind that rides it, and the lengths the motion counts on.
VehiclePathFault VehiclePathsValidate();
