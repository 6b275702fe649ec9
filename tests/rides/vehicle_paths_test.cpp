#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "core/scenery_command.h"
#include "rides/vehicle_paths.h"
#include "rides/vehicle_physics_tables.h"
#include "track_fixture.h"

using namespace track_fixture;

namespace {

struct WorldPoint {
    int32_t x;
    int32_t y;
    int32_t z;
};

// Where a record of a piece's list lies on the map.
WorldPoint WorldOf(const TrackPieceOrigin& origin, const VehiclePositionRecord& record) {
    return {origin.x + record.x, origin.y + record.y, origin.z + record.z};
}

bool Adjacent(WorldPoint a, WorldPoint b) {
    const int32_t dx = std::abs(a.x - b.x), dy = std::abs(a.y - b.y), dz = std::abs(a.z - b.z);
    return dx <= 1 && dy <= 1 && dz <= 1 && (dx | dy | dz) != 0;
}

std::string Describe(const VehiclePathFault& fault) {
    return testing::PrintToString(fault.what != nullptr ? fault.what : "none") + " kind " +
           std::to_string(fault.pathKind) + " piece " + std::to_string(fault.piece) + " direction " +
           std::to_string(fault.direction) + " next " + std::to_string(fault.nextPiece) + " direction " +
           std::to_string(fault.nextDirection) + " record " + std::to_string(fault.record);
}

} // namespace

TEST(VehiclePaths, ValidatorPassesOverEveryPieceDirectionAndJoin) {
    const VehiclePathFault fault = VehiclePathsValidate();
    EXPECT_EQ(fault.what, nullptr) << Describe(fault);
}

// Lists are built on a piece's first ask, which may come in a game step: every piece's must fit the
// fixed pool, so that building them never takes memory there.
TEST(VehiclePaths, EveryPieceIsBuiltInTheFixedPool) {
    VehiclePathsGenerate();
    EXPECT_TRUE(VehiclePathsPooled());
}

// A straight piece runs from the tile's far edge to its near edge along the middle, 32 records, and
// turns with the piece about the middle of the tile.
TEST(VehiclePaths, StraightTrackCrossesItsTileInEveryDirection) {
    struct Case {
        uint8_t direction;
        WorldPoint first;
        WorldPoint last;
        uint8_t image;
    };
    const Case cases[] = {
        {0, {31, 16, 0}, {0, 16, 0}, 0},
        {1, {16, 0, 0}, {16, 31, 0}, 8},
        {2, {0, 15, 0}, {31, 15, 0}, 16},
        {3, {15, 31, 0}, {15, 0, 0}, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "direction " << int(c.direction));
        const VehiclePath path = VehiclePathGet(VehiclePathCentre, TrackPieceFlat, c.direction);
        ASSERT_EQ(path.count, 32);
        const VehiclePositionRecord first = path.records[0];
        const VehiclePositionRecord last = path.records[31];
        EXPECT_EQ(int(first.x), c.first.x);
        EXPECT_EQ(int(first.y), c.first.y);
        EXPECT_EQ(int(last.x), c.last.x);
        EXPECT_EQ(int(last.y), c.last.y);
        EXPECT_EQ(int(last.z), 0);
        for (int i = 0; i < path.count; i++) {
            EXPECT_EQ(path.records[i].direction, c.image);
            EXPECT_EQ(path.records[i].pitch, 0);
            EXPECT_EQ(path.records[i].bank, 0);
        }
    }
}

TEST(VehiclePaths, UnknownKindsAndPiecesGiveEmptyLists) {
    EXPECT_EQ(VehiclePathGet(VehiclePathKindCount, 0, 0).count, 0);
    EXPECT_EQ(VehiclePathGet(0, TrackPieceCount, 0).count, 0);
    EXPECT_EQ(VehiclePathGet(0, 0xff, 0).count, 0);
    // Only the low two bits of a direction count.
    EXPECT_EQ(VehiclePathGet(0, 16, 5).records, VehiclePathGet(0, 16, 1).records);
}

// The motion counts progress on particular pieces: where cars stop at a station, where a holding
// brake takes the train, the water splash's stretches and the radius of loops.
TEST(VehiclePaths, ListsAreAsLongAsTheMotionCountsOnThem) {
    for (uint8_t kind = 0; kind < VehiclePathKindCount; kind++)
        EXPECT_GT(VehiclePathGet(kind, TrackPieceStationEnd, 0).count, VehiclePathStationStopLatest) << "kind " << int(kind);
    EXPECT_GT(VehiclePathGet(0, VehiclePathHoldingBrakePiece, 0).count, VehiclePathHoldingBrakeHold);
    EXPECT_EQ(VehiclePathGet(0, VehiclePathWaterSplashPiece, 0).count, 160);

    const auto highest = [](const VehiclePath& path) {
        int16_t z = path.records[0].z;
        for (int i = 1; i < path.count; i++)
            z = std::max<int16_t>(z, path.records[i].z);
        return z;
    };
    for (uint8_t piece : {TrackPieceLeftVerticalLoop, TrackPieceRightVerticalLoop}) {
        const VehiclePath loop = VehiclePathGet(0, piece, 0);
        ASSERT_GT(loop.count, VehiclePathLoopTopProgress);
        const VehiclePositionRecord top = loop.records[VehiclePathLoopTopProgress];
        EXPECT_EQ(top.z, highest(loop)) << "piece " << int(piece);
        EXPECT_EQ(top.pitch, 16) << "upside down at the top";
    }
    const VehiclePath up = VehiclePathGet(0, VehiclePathHalfLoopUpPiece, 0);
    ASSERT_EQ(up.count, VehiclePathLoopTopProgress + 1);
    EXPECT_EQ(up.records[VehiclePathLoopTopProgress].z, highest(up));
    const VehiclePath down = VehiclePathGet(0, VehiclePathHalfLoopDownPiece, 0);
    EXPECT_EQ(down.records[0].z, highest(down));
    EXPECT_EQ(down.records[0].pitch, 16);
}

// Pitch images follow the line: what gravity gives over a list, step by step, is about what the
// height it climbs or drops is worth. A pitch image on the wrong side of level, or a loop image
// out of turn, makes trains gain or lose speed for nothing.
TEST(VehiclePaths, GravityAlongEveryListMatchesItsHeightChange) {
    const double perUnitOfHeight = 642000.0 * VehicleStepCostTable[4];
    for (int piece = 0; piece < TrackPieceCount; piece++) {
        const VehiclePath path = VehiclePathGet(0, uint8_t(piece), 0);
        const int rise = path.records[path.count - 1].z - path.records[0].z;
        if (std::abs(rise) < 16) continue;
        double work = 0;
        for (int i = 1; i < path.count; i++) {
            const VehiclePositionRecord a = path.records[i - 1];
            const VehiclePositionRecord b = path.records[i];
            const int axes = (a.x != b.x ? 1 : 0) | (a.y != b.y ? 2 : 0) | (a.z != b.z ? 4 : 0);
            work += double(VehiclePitchGravityTable[b.pitch]) * VehicleStepCostTable[axes];
        }
        const double expected = -perUnitOfHeight * rise;
        EXPECT_NEAR(work / expected, 1.0, 0.3) << "piece " << piece << " rises " << rise;
    }
}

TEST(VehiclePaths, ImagesFollowSlopesTurnsAndRolls) {
    // Climbing and falling straight: the gentle slope image both ways.
    EXPECT_EQ(VehiclePathGet(0, 4, 0).records[16].pitch, 2);
    EXPECT_EQ(VehiclePathGet(0, 10, 0).records[16].pitch, 6);
    EXPECT_EQ(VehiclePathGet(0, 5, 2).records[32].pitch, 4);
    // A large left turn heading -x ends heading -y.
    const VehiclePath turn = VehiclePathGet(0, 16, 0);
    EXPECT_EQ(turn.records[0].direction, 0);
    EXPECT_EQ(turn.records[turn.count - 1].direction, 24);
    // A banked turn leans left throughout; a right one right.
    EXPECT_EQ(VehiclePathGet(0, 22, 0).records[40].bank, 2);
    EXPECT_EQ(VehiclePathGet(0, 23, 0).records[40].bank, 4);
    // A half twist ends upside down: turned over by pitch and facing back.
    for (uint8_t piece : {52, 53}) {
        const VehiclePath twist = VehiclePathGet(0, piece, 1);
        const VehiclePositionRecord end = twist.records[twist.count - 1];
        EXPECT_EQ(end.pitch, 16) << int(piece);
        EXPECT_EQ(end.direction, 8 + 16) << int(piece);
    }
    // Up a loop the pitch runs through vertical and on over the top; the way the car faces holds.
    const VehiclePath loop = VehiclePathGet(0, TrackPieceLeftVerticalLoop, 3);
    std::vector<int> pitches;
    for (int i = 0; i < loop.count; i++) {
        EXPECT_EQ(loop.records[i].direction, 24) << "record " << i;
        if (pitches.empty() || pitches.back() != loop.records[i].pitch)
            pitches.push_back(loop.records[i].pitch);
    }
    const std::vector<int> overTheTop = {9, 10, 11, 12, 13, 14, 15, 16, 23, 22, 21, 20, 19, 18, 17};
    EXPECT_NE(std::search(pitches.begin(), pitches.end(), overTheTop.begin(), overTheTop.end()),
              pitches.end());
}

// Covered track rides exactly as the open piece it stands for; the left and right twists do not.
TEST(VehiclePaths, PiecesOfOneShapeShareTheirLists) {
    EXPECT_EQ(VehiclePathGet(0, 69, 2).records, VehiclePathGet(0, 4, 2).records);
    EXPECT_EQ(VehiclePathGet(5, 81, 1).records, VehiclePathGet(5, 16, 1).records);
    EXPECT_NE(VehiclePathGet(0, 52, 0).records[60].bank, VehiclePathGet(0, 53, 0).records[60].bank);
}

// Chairlift cables keep right both ways and turn round at the wheels; racing lanes run side by
// side and a lane change ends on the other lane.
TEST(VehiclePaths, CablesAndLanesRunBesideTheCentreLine) {
    const VehiclePath out = VehiclePathGet(VehiclePathCableOut, TrackPieceFlat, 0);
    const VehiclePath back = VehiclePathGet(VehiclePathCableBack, TrackPieceFlat, 0);
    EXPECT_EQ(out.records[0].y, 16 + VehiclePathCableOffset);
    EXPECT_EQ(back.records[0].y, 16 - VehiclePathCableOffset);
    EXPECT_EQ(back.records[0].x, 1);
    EXPECT_EQ(back.records[back.count - 1].x, 32);
    EXPECT_EQ(back.records[0].direction, 16);

    const VehiclePath endWheel = VehiclePathGet(VehiclePathEndWheel, TrackPieceStationEnd, 0);
    EXPECT_EQ(endWheel.records[0].y, out.records[0].y);
    EXPECT_EQ(endWheel.records[endWheel.count - 1].y, 16 - VehiclePathCableOffset);
    EXPECT_EQ(endWheel.records[endWheel.count - 1].direction, 16);
    const VehiclePath startWheel = VehiclePathGet(VehiclePathStartWheel, TrackPieceStationEnd, 0);
    EXPECT_EQ(startWheel.records[0].y, back.records[0].y);
    EXPECT_EQ(startWheel.records[startWheel.count - 1].y, out.records[out.count - 1].y);
    EXPECT_EQ(startWheel.records[startWheel.count - 1].direction, 0);

    const VehiclePath left = VehiclePathGet(VehiclePathLaneLeft, TrackPieceFlat, 0);
    const VehiclePath right = VehiclePathGet(VehiclePathLaneRight, TrackPieceFlat, 0);
    const VehiclePath change = VehiclePathGet(VehiclePathLaneToRight, TrackPieceFlat, 0);
    EXPECT_EQ(right.records[10].y - left.records[10].y, 2 * VehiclePathLaneOffset);
    EXPECT_EQ(change.records[0].y, left.records[0].y);
    EXPECT_EQ(change.records[change.count - 1].y, right.records[right.count - 1].y);
}

// A circuit built as a player builds it: each piece is found from the one before by the track
// walk, and a car on any line that rides both pieces steps from the last record of one to the
// first record of the next.
TEST(VehiclePaths, CarsStepFromPieceToPieceAlongTrackBuiltOnTheMap) {
    TrackPark();
    const uint8_t circuit[] = {1,   1,   6,   4,   4,  9,  0,  16, 12,  10, 15, 42, 0,
                               133, 141, 141, 136, 18, 22, 20, 0,  100, 99, 0,  17};
    struct Placed {
        int32_t x;
        int32_t y;
        int32_t z;
        uint8_t direction;
    };
    std::vector<Placed> placed;
    Placed at{World(34), World(30), 96, 0};
    for (uint8_t piece : circuit) {
        ASSERT_NE(Place(at.x, at.y, at.z, piece, at.direction), GameCommandFailure)
            << "piece " << int(piece) << " at tile " << at.x / TileSize << ", " << at.y / TileSize << ": "
            << GameCommandErrorText;
        placed.push_back(at);
        const int last = TrackPieceBlockCount(piece) - 1;
        const TrackBlockRecord& block = RideTrackBlockTables[piece][last];
        const TrackOffset offset = TrackOffsetRotate(block.x, block.y, at.direction);
        const MapElement* lastBlock = BlockAt(at.x, at.y, at.z, piece, at.direction, uint8_t(last));
        ASSERT_NE(lastBlock, nullptr) << int(piece);
        const TrackWalkResult open = TrackNextPiece(at.x + offset.x, at.y + offset.y, *lastBlock);
        ASSERT_EQ(open.element, nullptr);
        const uint8_t next = circuit[std::min(placed.size(), std::size(circuit) - 1)];
        at = {open.x, open.y, open.z - TrackPieceCoordinatesTable[next].startZ, uint8_t(open.direction & 3)};
    }

    // The platform renumbers its pieces, so each piece is found again by its first block.
    const auto firstBlock = [](const Placed& p) {
        return TileRecordFind(p.x, p.y, [&](const MapElement& element) {
            return element.Type() == MapElementTypeTrack && element.TrackSequence() == 0 &&
                   element.Direction() == p.direction && element.baseHeight * HeightUnitWorldZ == p.z;
        });
    };
    for (size_t i = 0; i + 1 < placed.size(); i++) {
        SCOPED_TRACE(testing::Message()
                     << "join " << i << ": piece " << int(circuit[i]) << " then " << int(circuit[i + 1]));
        const MapElement* element = firstBlock(placed[i]);
        ASSERT_NE(element, nullptr);
        TrackPieceOrigin here;
        ASSERT_TRUE(TrackPieceOriginOf(placed[i].x, placed[i].y, *element, here));
        const int last = TrackPieceBlockCount(here.piece) - 1;
        const TrackBlockRecord& block = RideTrackBlockTables[here.piece][last];
        const TrackOffset offset = TrackOffsetRotate(block.x, block.y, here.direction);
        const MapElement* lastBlock =
            BlockAt(placed[i].x, placed[i].y, placed[i].z, here.piece, here.direction, uint8_t(last));
        ASSERT_NE(lastBlock, nullptr);
        const TrackWalkResult next = TrackNextPiece(here.x + offset.x, here.y + offset.y, *lastBlock);
        ASSERT_NE(next.element, nullptr);
        TrackPieceOrigin there;
        ASSERT_TRUE(TrackPieceOriginOf(next.x, next.y, *next.element, there));

        std::vector<uint8_t> kinds = {VehiclePathCentre};
        if (VehiclePathOffsetsApply(here.piece) && VehiclePathOffsetsApply(there.piece))
            kinds.insert(kinds.end(), {VehiclePathCableOut, VehiclePathLaneLeft, VehiclePathLaneRight});
        for (uint8_t kind : kinds) {
            const VehiclePath from = VehiclePathGet(kind, here.piece, here.direction);
            const VehiclePath to = VehiclePathGet(kind, there.piece, there.direction);
            EXPECT_TRUE(Adjacent(WorldOf(here, from.records[from.count - 1]), WorldOf(there, to.records[0])))
                << "kind " << int(kind);
        }
    }
}
