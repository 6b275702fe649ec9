#include <gtest/gtest.h>

#include <algorithm>

#include "track_fixture.h"

using namespace track_fixture;

namespace {

constexpr int Origin = 24;

// A piece that may follow `piece`: it starts with the codes `piece` ends with, on the same kind of
// joint (straight or diagonal); the one with the fewest blocks, so that it stays clear of `piece`.
uint8_t FollowerOf(uint8_t piece) {
    const TrackElementDefinition& end = TrackElementDefinitionTable[piece];
    const uint8_t joint = TrackPieceCoordinatesTable[piece].endDirection & TrackDirectionSameTile;
    int best = -1;
    for (int candidate = 0; candidate < TrackPieceCount; candidate++) {
        const TrackElementDefinition& start = TrackElementDefinitionTable[candidate];
        if (start.startCurve == TrackCurveNeverConnects || candidate == TrackPieceMaze) continue;
        if (start.startSlope != end.endSlope || start.startBank != end.endBank) continue;
        if ((TrackPieceCoordinatesTable[candidate].startDirection & TrackDirectionSameTile) != joint)
            continue;
        if (best < 0 || TrackPieceBlockCount(uint8_t(candidate)) < TrackPieceBlockCount(uint8_t(best)))
            best = candidate;
    }
    return uint8_t(best);
}

// Platform pieces on their own become a platform's end.
uint8_t PlacedAs(uint8_t piece) {
    return piece == TrackPieceStationBegin || piece == TrackPieceStationMiddle ? uint8_t(TrackPieceStationEnd)
                                                                               : piece;
}

int32_t HalfHeightZ(uint8_t piece, int32_t z) {
    return z + ((TrackPieceFlags[piece] & TrackPieceFlagHalfHeight) ? 8 : 0);
}

} // namespace

// Every piece in every direction, followed by a piece that starts where it ends: the walks find
// one from the other, and removing both leaves no track behind.
TEST(TrackWalks, EveryPieceFindsItsNeighboursInEveryDirection) {
    TrackPark();
    for (int piece = 0; piece < TrackPieceCount; piece++) {
        const uint8_t follower = FollowerOf(uint8_t(piece));
        ASSERT_LT(follower, TrackPieceCount) << "piece " << piece;
        for (uint8_t direction = 0; direction < 4; direction++) {
            SCOPED_TRACE(testing::Message() << "piece " << piece << " direction " << int(direction)
                                            << " then " << int(follower));
            const int32_t x = World(Origin);
            const int32_t y = World(Origin);
            int32_t lowest = 0;
            for (int block = 0; block < TrackPieceBlockCount(uint8_t(piece)); block++)
                lowest = std::min<int32_t>(lowest, RideTrackBlockTables[piece][block].z);
            const int32_t z = HalfHeightZ(uint8_t(piece), 96 + (15 - lowest) / 16 * 16);
            ASSERT_NE(Place(x, y, z, uint8_t(piece), direction), GameCommandFailure) << GameCommandErrorText;
            const uint8_t placed = PlacedAs(uint8_t(piece));
            MapElement* last = BlockAt(x, y, z, placed, direction, uint8_t(TrackPieceBlockCount(placed) - 1));
            MapElement* first = BlockAt(x, y, z, placed, direction);
            ASSERT_NE(first, nullptr);
            ASSERT_NE(last, nullptr);

            // Nothing follows yet: the walk says where the next piece would start.
            const TrackOffset lastOffset = TrackOffsetRotate(
                RideTrackBlockTables[piece][TrackPieceBlockCount(uint8_t(piece)) - 1].x,
                RideTrackBlockTables[piece][TrackPieceBlockCount(uint8_t(piece)) - 1].y, direction);
            const TrackWalkResult open = TrackNextPiece(x + lastOffset.x, y + lastOffset.y, *last);
            ASSERT_EQ(open.element, nullptr);
            ASSERT_NE(open.direction, TrackWalkInvalid);
            const uint8_t followerDirection = open.direction & 3;
            const int32_t followerZ = open.z - TrackPieceCoordinatesTable[follower].startZ;
            ASSERT_NE(Place(open.x, open.y, followerZ, follower, followerDirection), GameCommandFailure)
                << GameCommandErrorText;

            first = BlockAt(x, y, z, placed, direction);
            last = BlockAt(x, y, z, placed, direction, uint8_t(TrackPieceBlockCount(placed) - 1));
            MapElement* next = BlockAt(open.x, open.y, followerZ, follower, followerDirection);
            ASSERT_NE(next, nullptr);
            const TrackWalkResult forward = TrackNextPiece(x + lastOffset.x, y + lastOffset.y, *last);
            EXPECT_EQ(forward.element, next);
            EXPECT_EQ(forward.x, open.x);
            EXPECT_EQ(forward.y, open.y);
            EXPECT_EQ(forward.z, followerZ);
            EXPECT_EQ(forward.direction, followerDirection);
            // Any block of a piece leads to the same neighbour.
            EXPECT_EQ(TrackNextPiece(x, y, *first).element, next);

            const TrackWalkResult back = TrackPreviousPiece(open.x, open.y, *next);
            EXPECT_EQ(back.element, last);
            EXPECT_EQ(back.x, x);
            EXPECT_EQ(back.y, y);
            EXPECT_EQ(back.z, z);
            EXPECT_EQ(back.direction, direction);

            ASSERT_NE(Remove(open.x, open.y, followerZ, follower, followerDirection), GameCommandFailure);
            ASSERT_NE(Remove(x, y, z, placed, direction), GameCommandFailure);
            ASSERT_TRUE(TrackRecords().empty());
        }
    }
}

TEST(TrackWalks, AWalkFromARecordThatIsNoTrackPieceFindsNothing) {
    TrackPark();
    MapElement path = Surface(Origin, Origin);
    path.SetType(MapElementTypePath);
    EXPECT_EQ(TrackNextPiece(World(Origin), World(Origin), path).direction, TrackWalkInvalid);
    MapElement unknown{};
    unknown.SetType(MapElementTypeTrack);
    unknown.SetTrackType(TrackPieceCount); // a piece type no table knows, as a damaged file may hold
    EXPECT_EQ(TrackPreviousPiece(World(Origin), World(Origin), unknown).direction, TrackWalkInvalid);
    unknown.SetTrackType(TrackPieceFlat);
    unknown.SetTrackSequence(3); // a block the piece does not have
    EXPECT_EQ(TrackNextPiece(World(Origin), World(Origin), unknown).direction, TrackWalkInvalid);
}

// An oval built as the construction window builds it: each piece where the walk says the next
// one starts. It closes into a circuit with one three-tile station.
TEST(TrackWalks, AnOvalBuiltPieceByPieceClosesIntoACircuit) {
    RideRecord& ride = TrackPark();
    const uint8_t pieces[] = {1, 1, 1, 0, 16, 0, 0, 16, 0, 0, 0, 0, 16, 0, 0, 16};
    int32_t x = World(30);
    int32_t y = World(20);
    int32_t z = 32;
    uint8_t direction = 0;
    int32_t cost = 0;
    struct Placed {
        int32_t x, y, z;
        uint8_t piece, direction;
    };
    std::vector<Placed> placed;
    for (size_t index = 0; index < std::size(pieces); index++) {
        const uint8_t piece = pieces[index];
        const int32_t result = Place(x, y, z, piece, direction);
        ASSERT_NE(result, GameCommandFailure) << "piece " << placed.size() << ": " << GameCommandErrorText;
        cost += result;
        placed.push_back({x, y, z, piece, direction});
        const int blocks = TrackPieceBlockCount(piece);
        const TrackOffset offset = TrackOffsetRotate(RideTrackBlockTables[piece][blocks - 1].x,
                                                     RideTrackBlockTables[piece][blocks - 1].y, direction);
        const MapElement* last = BlockAt(x, y, z, piece, direction, uint8_t(blocks - 1));
        ASSERT_NE(last, nullptr);
        const TrackWalkResult next = TrackNextPiece(x + offset.x, y + offset.y, *last);
        if (index == std::size(pieces) - 1) {
            // The last piece meets the first.
            EXPECT_EQ(next.element,
                      BlockAt(placed[0].x, placed[0].y, placed[0].z, TrackPieceStationBegin, 0));
            break;
        }
        ASSERT_EQ(next.element, nullptr)
            << "after piece " << placed.size() << " at " << next.x / 32 << "," << next.y / 32;
        x = next.x;
        y = next.y;
        z = next.z;
        direction = next.direction;
    }

    // The platform was renumbered as it grew: beginning, middle, end, and the end is the station.
    EXPECT_EQ(BlockAt(World(30), World(20), 32, TrackPieceStationBegin, 0)->TrackType(),
              TrackPieceStationBegin);
    EXPECT_NE(BlockAt(World(29), World(20), 32, TrackPieceStationMiddle, 0), nullptr);
    EXPECT_NE(BlockAt(World(28), World(20), 32, TrackPieceStationEnd, 0), nullptr);
    EXPECT_EQ(ride.stationCount, 1);
    EXPECT_EQ(uint16_t{ride.stationStart[0]}, 28 | (20 << 8));
    EXPECT_EQ(ride.stationLength[0], 3);
    EXPECT_EQ(ride.stationHeight[0], 8);
    EXPECT_EQ(uint16_t{ride.overviewTile}, 28 | (20 << 8));

    // Round the circuit: as many pieces forward as were built comes back to the start, and back.
    const MapElement* start = BlockAt(World(30), World(20), 32, TrackPieceStationBegin, 0);
    TrackWalkResult at{const_cast<MapElement*>(start), World(30), World(20), 32, 0};
    for (size_t step = 0; step < placed.size(); step++) {
        const uint8_t piece = at.element->TrackType();
        const int blocks = TrackPieceBlockCount(piece);
        const MapElement* last = BlockAt(at.x, at.y, at.z, piece, at.direction, uint8_t(blocks - 1));
        const TrackOffset offset = TrackOffsetRotate(RideTrackBlockTables[piece][blocks - 1].x,
                                                     RideTrackBlockTables[piece][blocks - 1].y, at.direction);
        at = TrackNextPiece(at.x + offset.x, at.y + offset.y, *last);
        ASSERT_NE(at.element, nullptr) << "step " << step;
    }
    EXPECT_EQ(at.element, start);
    const TrackWalkResult before = TrackPreviousPiece(World(30), World(20), *start);
    EXPECT_EQ(before.element->TrackType(), 16);

    // The price is the sum of the pieces' prices; the track stands 4 steps above the land.
    int32_t expected = 0;
    for (const Placed& piece : placed)
        expected += PieceValue(ride.type, piece.piece,
                               (32 / HeightUnitWorldZ - Land) / HeightUnitWorldZ *
                                   TrackPieceBlockCount(piece.piece)) *
                    10;
    EXPECT_EQ(cost, expected);
}
