#include "rides/vehicle_paths.h"

#include <vector>

#include "core/map.h"
#include "rides/track_pieces.h"
#include "rides/vehicle_path_generate.h"

namespace {

struct PathSlot {
    uint32_t first = 0;
    uint16_t count = 0;
};

// The lists of one piece by path kind and direction. Kinds a piece does not change share the
// centre line's records.
struct PieceLists {
    bool built = false;
    uint8_t sameAs = 0; // a piece with the same geometry whose lists these are (covered track)
    const VehiclePositionRecord* records = nullptr;
    std::vector<VehiclePositionRecord> ownRecords; // only when the pool had no room left
    PathSlot slots[VehiclePathKindCount][4];
};

// Built once per piece type, on the first ask (VehiclePathsGenerate builds all); constant data
// after that, so nothing a saved game holds. Start-up no longer builds them all: that was half of
// it, and a park asks for the few pieces it is built from. Set up before any code runs (every
// member starts empty), so that a car's every step asks for it without a first-use check.
constinit PieceLists VehicleSubpositionTables[TrackPieceCount];

// The first ask may come in a game step, which takes no memory: the lists are laid in a pool with
// room for every piece's (355,052 records in all).
constexpr size_t RecordPoolSize = size_t{1} << 19;
VehiclePositionRecord RecordPool[RecordPoolSize];
size_t RecordPoolUsed;
bool RecordPoolOverflowed;

VehiclePositionRecord* RecordsTake(PieceLists& lists, size_t count) {
    if (RecordPoolSize - RecordPoolUsed >= count) {
        VehiclePositionRecord* records = RecordPool + RecordPoolUsed;
        RecordPoolUsed += count;
        return records;
    }
    RecordPoolOverflowed = true;
    lists.ownRecords.resize(count);
    return lists.ownRecords.data();
}

const PieceLists& PieceBuilt(uint8_t piece) {
    PieceLists& lists = VehicleSubpositionTables[piece];
    if (lists.built) return VehicleSubpositionTables[lists.sameAs];
    lists.sameAs = piece;
    for (uint8_t earlier = 0; earlier < piece; earlier++)
        if (VehiclePathsSameLine(earlier, piece)) {
            lists.sameAs = earlier;
            break;
        }
    if (lists.sameAs != piece) {
        const PieceLists& same = PieceBuilt(lists.sameAs);
        lists.built = true;
        return same;
    }
    static VehiclePathLists generated;
    VehiclePathGenerate(piece, generated);
    size_t total = 0;
    for (int count : generated.counts)
        total += size_t(count) * 4;
    VehiclePositionRecord* records = RecordsTake(lists, total);
    lists.records = records;
    uint32_t used = 0;
    for (int kind = 0; kind < VehiclePathKindCount; kind++) {
        const int count = generated.counts[kind];
        for (uint8_t direction = 0; direction < 4; direction++) {
            if (count == 0) {
                lists.slots[kind][direction] = lists.slots[VehiclePathCentre][direction];
                continue;
            }
            lists.slots[kind][direction] = {used, uint16_t(count)};
            for (int i = 0; i < count; i++)
                records[used++] = VehiclePositionRotate(generated.records[kind][i], direction);
        }
    }
    lists.built = true;
    return lists;
}

} // namespace

VehiclePath VehiclePathTable[VehiclePathListCount][VehiclePathKindCount];

VehiclePath VehiclePathBuild(uint8_t pathKind, uint8_t piece, uint8_t direction) {
    const PieceLists& lists = PieceBuilt(piece);
    for (int kind = 0; kind < VehiclePathKindCount; kind++)
        for (int turn = 0; turn < 4; turn++) {
            const PathSlot& slot = lists.slots[kind][turn];
            VehiclePathTable[piece << 2 | turn][kind] = {lists.records + slot.first, slot.count};
        }
    return VehiclePathTable[piece << 2 | (direction & 3)][pathKind];
}

void VehiclePathsGenerate() {
    for (int piece = 0; piece < TrackPieceCount; piece++)
        VehiclePathBuild(VehiclePathCentre, uint8_t(piece), 0);
}

bool VehiclePathsPooled() {
    return !RecordPoolOverflowed;
}

namespace {

struct Point {
    int32_t x;
    int32_t y;
    int32_t z;
};

// A piece placed with its origin at `origin`, in direction 0..3.
struct Placed {
    uint8_t piece;
    uint8_t direction;
    Point origin;
};

Point WorldOf(const Placed& placed, const VehiclePositionRecord& record) {
    return {placed.origin.x + record.x, placed.origin.y + record.y, placed.origin.z + record.z};
}

Point FirstOf(uint8_t kind, const Placed& placed) {
    return WorldOf(placed, VehiclePathGet(kind, placed.piece, placed.direction).records[0]);
}

Point LastOf(uint8_t kind, const Placed& placed) {
    const VehiclePath path = VehiclePathGet(kind, placed.piece, placed.direction);
    return WorldOf(placed, path.records[path.count - 1]);
}

// One unit apart on some axis and at most one on each.
bool Adjacent(Point a, Point b) {
    const int32_t dx = a.x > b.x ? a.x - b.x : b.x - a.x;
    const int32_t dy = a.y > b.y ? a.y - b.y : b.y - a.y;
    const int32_t dz = a.z > b.z ? a.z - b.z : b.z - a.z;
    return dx <= 1 && dy <= 1 && dz <= 1 && (dx | dy | dz) != 0;
}

bool Connects(uint8_t piece) {
    return TrackElementDefinitionTable[piece].endCurve != TrackCurveNeverConnects;
}

// Whether `next` may follow `piece`: the codes of the joint agree and a piece that names its
// follower is followed by it.
bool JoinLegal(uint8_t piece, uint8_t next) {
    const TrackElementDefinition& a = TrackElementDefinitionTable[piece];
    const TrackElementDefinition& b = TrackElementDefinitionTable[next];
    if (!Connects(piece) || !Connects(next)) return false;
    if (a.endSlope != b.startSlope || a.endBank != b.startBank) return false;
    return a.endCurve < TrackCurvePieceFirst || a.endCurve - TrackCurvePieceFirst == next;
}

// Lanes the racing kinds end and start on: 0 left, 1 right.
int LaneAtEnd(uint8_t kind) {
    return kind == VehiclePathLaneLeft || kind == VehiclePathLaneToLeft ? 0 : 1;
}
int LaneAtStart(uint8_t kind) {
    return kind == VehiclePathLaneLeft || kind == VehiclePathLaneToRight ? 0 : 1;
}

VehiclePathFault Fault(uint8_t kind, const Placed& a, const Placed* b, uint16_t record, const char* what) {
    return {kind,
            a.piece,
            a.direction,
            b != nullptr ? b->piece : VehiclePathNoPiece,
            b != nullptr ? b->direction : uint8_t(0),
            record,
            what};
}

VehiclePathFault JoinFault(const Placed& a, const Placed& b) {
    if (!Adjacent(LastOf(VehiclePathCentre, a), FirstOf(VehiclePathCentre, b)))
        return Fault(VehiclePathCentre, a, &b, 0, "the next piece's list does not begin where this one ends");
    if (!VehiclePathOffsetsApply(a.piece) || !VehiclePathOffsetsApply(b.piece))
        return Fault(0, a, nullptr, 0, nullptr);
    for (uint8_t kind : {VehiclePathCableOut, VehiclePathLaneLeft, VehiclePathLaneRight,
                         VehiclePathLaneToRight, VehiclePathLaneToLeft})
        for (uint8_t nextKind : {VehiclePathCableOut, VehiclePathLaneLeft, VehiclePathLaneRight,
                                 VehiclePathLaneToRight, VehiclePathLaneToLeft}) {
            const bool cable = kind == VehiclePathCableOut;
            if (cable != (nextKind == VehiclePathCableOut)) continue;
            if (!cable && LaneAtEnd(kind) != LaneAtStart(nextKind)) continue;
            if (!Adjacent(LastOf(kind, a), FirstOf(nextKind, b)))
                return Fault(kind, a, &b, 0, "a side line does not carry on into the next piece");
        }
    // Back along the returning cable, and round the wheels at either end.
    if (!Adjacent(LastOf(VehiclePathCableBack, b), FirstOf(VehiclePathCableBack, a)))
        return Fault(VehiclePathCableBack, b, &a, 0, "the returning cable does not carry on backwards");
    if (!Adjacent(LastOf(VehiclePathCableOut, a), FirstOf(VehiclePathEndWheel, b)) ||
        !Adjacent(LastOf(VehiclePathEndWheel, b), FirstOf(VehiclePathCableBack, a)))
        return Fault(VehiclePathEndWheel, b, &a, 0, "the end wheel does not join the cables");
    if (!Adjacent(LastOf(VehiclePathCableBack, b), FirstOf(VehiclePathStartWheel, a)) ||
        !Adjacent(LastOf(VehiclePathStartWheel, a), FirstOf(VehiclePathCableOut, b)))
        return Fault(VehiclePathStartWheel, a, &b, 0, "the start wheel does not join the cables");
    return Fault(0, a, nullptr, 0, nullptr);
}

VehiclePathFault StepFault() {
    for (uint8_t kind = 0; kind < VehiclePathKindCount; kind++)
        for (int piece = 0; piece < TrackPieceCount; piece++)
            for (uint8_t direction = 0; direction < 4; direction++) {
                const Placed placed{uint8_t(piece), direction, {0, 0, 0}};
                const VehiclePath path = VehiclePathGet(kind, uint8_t(piece), direction);
                if (path.count == 0) return Fault(kind, placed, nullptr, 0, "an empty list");
                for (uint16_t i = 0; i < path.count; i++) {
                    const VehiclePositionRecord& record = path.records[i];
                    if (record.direction > 31 || record.pitch >= 112 || record.bank >= 15)
                        return Fault(kind, placed, nullptr, i, "an image out of range");
                    if (i > 0 && !Adjacent(WorldOf(placed, path.records[i - 1]), WorldOf(placed, record)))
                        return Fault(kind, placed, nullptr, i, "a step of more than one unit, or none");
                }
            }
    return {0, VehiclePathNoPiece, 0, VehiclePathNoPiece, 0, 0, nullptr};
}

// The highest record of a list, the first of them where several stand equally high.
int HighestRecord(const VehiclePath& path) {
    int highest = 0;
    for (int i = 1; i < path.count; i++)
        if (path.records[i].z > path.records[highest].z) highest = i;
    return highest;
}

bool TopAt(uint8_t piece, int progress) {
    const VehiclePath path = VehiclePathGet(VehiclePathCentre, piece, 0);
    return path.count > progress && path.records[progress].z == path.records[HighestRecord(path)].z;
}

// The progress values the motion reads on particular pieces lie on them.
VehiclePathFault LengthFault() {
    const auto fault = [](uint8_t piece, const char* what) {
        return Fault(VehiclePathCentre, Placed{piece, 0, {0, 0, 0}}, nullptr, 0, what);
    };
    for (uint8_t kind = 0; kind < VehiclePathKindCount; kind++)
        if (VehiclePathGet(kind, TrackPieceStationEnd, 0).count <= VehiclePathStationStopLatest)
            return fault(TrackPieceStationEnd, "the station end is shorter than its stopping point");
    if (VehiclePathGet(VehiclePathCentre, VehiclePathHoldingBrakePiece, 0).count <=
        VehiclePathHoldingBrakeHold)
        return fault(VehiclePathHoldingBrakePiece, "the holding brake is shorter than where it holds");
    if (VehiclePathGet(VehiclePathCentre, VehiclePathWaterSplashPiece, 0).count !=
        VehiclePathWaterSplashLength)
        return fault(VehiclePathWaterSplashPiece, "the water splash is not five tiles of records");
    for (uint8_t piece : {TrackPieceLeftVerticalLoop, TrackPieceRightVerticalLoop})
        if (!TopAt(piece, VehiclePathLoopTopProgress))
            return fault(piece, "the loop's top is not where its radius is least");
    if (VehiclePathGet(VehiclePathCentre, VehiclePathHalfLoopUpPiece, 0).count !=
            VehiclePathLoopTopProgress + 1 ||
        !TopAt(VehiclePathHalfLoopUpPiece, VehiclePathLoopTopProgress))
        return fault(VehiclePathHalfLoopUpPiece, "the half loop up does not end at its top");
    if (!TopAt(VehiclePathHalfLoopDownPiece, 0))
        return fault(VehiclePathHalfLoopDownPiece, "the half loop down does not begin at its top");
    return fault(VehiclePathNoPiece, nullptr);
}

} // namespace

VehiclePathFault VehiclePathsValidate() {
    VehiclePathFault fault = StepFault();
    if (fault.what != nullptr) return fault;
    fault = LengthFault();
    if (fault.what != nullptr) return fault;
    for (int piece = 0; piece < TrackPieceCount; piece++) {
        if (!Connects(uint8_t(piece))) continue;
        const TrackPieceCoordinates& end = TrackPieceCoordinatesTable[piece];
        for (uint8_t direction = 0; direction < 4; direction++) {
            // Where the next piece starts, as the walk from piece to piece finds it.
            const TrackOffset offset = TrackOffsetRotate(end.endX, end.endY, direction);
            const uint8_t heading = TrackDirectionRotate(end.endDirection, direction);
            Point start{offset.x, offset.y, end.endZ};
            if (!(heading & TrackDirectionSameTile)) {
                start.x += DirectionDeltaTable[heading & 3].x;
                start.y += DirectionDeltaTable[heading & 3].y;
            }
            const Placed a{uint8_t(piece), direction, {0, 0, 0}};
            for (int next = 0; next < TrackPieceCount; next++) {
                if (!JoinLegal(uint8_t(piece), uint8_t(next))) continue;
                const TrackPieceCoordinates& begin = TrackPieceCoordinatesTable[next];
                for (uint8_t nextDirection = 0; nextDirection < 4; nextDirection++) {
                    if (TrackDirectionRotate(begin.startDirection, nextDirection) != heading) continue;
                    const Placed b{uint8_t(next), nextDirection, {start.x, start.y, start.z - begin.startZ}};
                    fault = JoinFault(a, b);
                    if (fault.what != nullptr) return fault;
                }
            }
        }
    }
    return {0, VehiclePathNoPiece, 0, VehiclePathNoPiece, 0, 0, nullptr};
}
