/*
 * Checks what a test run records about a ride. A start clears the old figures and sets the
 * measuring flags, each statistics update adds to the ride's record, and a finish turns the
 * gathered sums into results. Whole laps move a train round a looping circuit with an update
 * before each step, while the piece by piece table sets the car's track fields by hand and calls
 * the update alone. Every test builds its ride afresh and starts the run before measuring, since
 * the counts gather in the ride record itself.
 */
#include <gtest/gtest.h>

#include <vector>

#include "circuit_fixture.h"

using namespace circuit_fixture;

namespace {

constexpr int32_t TestSpeed = 0x80000;

// A small hill with a chain up, then a left and a right vertical loop (the second brings the track
// back onto the first's line), each between a rise and a fall.
std::vector<CircuitPiece> LoopingCircuit() {
    const std::vector<CircuitPiece> back{{6, true}, {9, true}, {12},
                                         {15},      {6},       {TrackPieceLeftVerticalLoop},
                                         {15},      {6},       {TrackPieceRightVerticalLoop},
                                         {15}};
    return Circuit(back, 4 + 12);
}

// One lap at a steady speed, measured the way a testing train is: the statistics before each step.
void MeasuredLap(Entity& head) {
    VehicleFields& train = VehicleOf(head);
    bool leftPlatformEnd = false;
    for (int step = 0; step < 20000; step++) {
        // Speed and acceleration are put back before each update, so slopes and the chain cannot
        // alter the speed that is sampled.
        train.velocity = TestSpeed;
        train.acceleration = 0;
        RideTestStatisticsUpdate(head);
        const VehicleMotionResult result = VehicleTrackMotion(head);
        // A fatal check in a helper leaves only the helper: the calling test still goes on to its
        // own checks.
        ASSERT_FALSE(result.flags & (VehicleMotionCrash | VehicleMotionTrackEnd)) << step;
        // The lap ends on coming back to the platform end, so the train must first be seen off
        // that piece; one that starts there would otherwise finish after a single step.
        if (PieceOf(train) != TrackPieceStationEnd) leftPlatformEnd = true;
        if (leftPlatformEnd && PieceOf(train) == TrackPieceStationEnd) return;
    }
    FAIL() << "the train did not come round";
}

} // namespace

TEST(RideTestRun, MeasuresSpeedDropsInversionsTurnsAndForces) {
    RideRecord& ride = RideOnTrack(RideTypeSteelRollerCoaster, LoopingCircuit(), 1, 2);
    Entity& head = TrainHead(ride);
    // Stale figures and a stale flag go in first, so the checks after the start prove that it
    // clears them.
    ride.highestSpeed = 12345;
    ride.dropsAndChainLifts = 0xff;
    ride.lifecycleFlags |= RideLifecycleRatedWithoutMeasurements;

    RideTestStart(TestRide, head);
    EXPECT_TRUE(ride.lifecycleFlags & RideLifecycleTestInProgress);
    EXPECT_FALSE(ride.lifecycleFlags & RideLifecycleRatedWithoutMeasurements);
    EXPECT_TRUE(Train(ride).trainFlags & VehicleFlagMeasuring);
    EXPECT_EQ(ride.highestSpeed, 0);
    EXPECT_EQ(ride.dropsAndChainLifts, 0);
    // Both extremes start from the same 100: a sample above it moves the highest, one below it the
    // lowest.
    EXPECT_EQ(ride.highestVerticalG, 100);
    EXPECT_EQ(ride.lowestVerticalG, 100);

    MeasuredLap(head);
    EXPECT_EQ(ride.highestSpeed, TestSpeed);
    EXPECT_EQ(ride.undercoverAndInversions & 0x1f, 2) << "two loops";
    // One byte holds two counts, drops in the low six bits and chain lifts in the top two: one
    // lift and two drops read 0x42.
    EXPECT_GE(ride.dropsAndChainLifts & 0x3f, 1);
    EXPECT_EQ(ride.dropsAndChainLifts >> 6, 1) << "one chain lift";
    EXPECT_GT(ride.highestDropHeight, 0);
    EXPECT_GT(ride.highestVerticalG, 150)
        << "pulled down into the seat at the foot of a fall and in the loops";
    EXPECT_LT(ride.lowestVerticalG, 50) << "light over the crest and at the top of the loops";
    EXPECT_GT(ride.highestLateralG, 50) << "thrown out on the turns";
    EXPECT_EQ((ride.ratingCounts[0] >> 5) & 7, 2) << "two level turns of two pieces each";
    EXPECT_EQ(ride.ratingCounts[0] & 0x1f, 0) << "and none of one piece";
    EXPECT_GT(ride.stationSectionLength[0], 0);
    EXPECT_GT(ride.stationSectionTime[0], 0);
    EXPECT_EQ(ride.undergroundLength, 0);

    RideTestFinished(TestRide, head);
    EXPECT_FALSE(ride.lifecycleFlags & RideLifecycleTestInProgress);
    EXPECT_TRUE(ride.lifecycleFlags & RideLifecycleTestResults);
    EXPECT_FALSE(Train(ride).trainFlags & VehicleFlagMeasuring);
    // Checked after the finish, which does the division; during the run the field holds the sum.
    EXPECT_EQ(ride.averageSpeed, TestSpeed) << "every sample was taken at the same speed";
}

TEST(RideTestRun, TrackBelowTheLandCountsAsCovered) {
    RideRecord& ride = RideOnTrack(RideTypeSteelRollerCoaster, LoopingCircuit(), 1, 2);
    Entity& head = TrainHead(ride);
    // Land raised over two tiles of the front straight.
    for (int tile = StartTileX + 3; tile < StartTileX + 5; tile++)
        SetLand(tile, StartTileY, Land + 8);
    RideTestStart(TestRide, head);
    MeasuredLap(head);
    // The two raised tiles adjoin, so the train goes under once, and the low five bits count one
    // stretch, not two tiles.
    EXPECT_EQ(ride.undergroundCrossings & 0x1f, 1);
    EXPECT_GT(ride.undergroundLength, 0);
}

TEST(RideTestRun, AHiredBoatEndsTheTestAtOnceAndAnEmptyRunAveragesNothing) {
    RideRecord& ride = RideOnTrack(RideTypeSteelRollerCoaster, LoopingCircuit(), 1, 1);
    Entity& head = TrainHead(ride);
    RideTestStart(TestRide, head);
    // With this status the update closes the test by itself and sets again the flag for a ride
    // rated without measurements, which the start had cleared.
    Train(ride).status = VehicleStatusTravellingBoat;
    RideTestStatisticsUpdate(head);
    EXPECT_FALSE(ride.lifecycleFlags & RideLifecycleTestInProgress);
    EXPECT_TRUE(ride.lifecycleFlags & RideLifecycleTestResults);
    EXPECT_TRUE(ride.lifecycleFlags & RideLifecycleRatedWithoutMeasurements);
    EXPECT_FALSE(Train(ride).trainFlags & VehicleFlagMeasuring);

    // No section time at all: the average is the sum itself, never a division by zero.
    RideTestStart(TestRide, head);
    ride.averageSpeed = 7;
    RideTestFinished(TestRide, head);
    EXPECT_EQ(ride.averageSpeed, 7);
}

TEST(RideTestRun, CountsTurnsDropsAndLiftsPieceByPiece) {
    // The measuring car is set on each piece in turn, one tile further on each time, as the track
    // would carry it.
    struct Visit {
        uint8_t piece;
        int32_t z = 64;
        // Below zero the car runs backward, and pieces that rise going forward become a fall.
        int32_t velocity = 0x40000;
        bool chain = false;
    };
    // Turn words count by length: bits 0 to 4 turns of one piece, bits 5 to 7 of two, bits 8 to 10
    // of three. The first word is for level turns, the second for banked, the third for sloped,
    // where a turn of four pieces counts from bit 11, hence 0x0800.
    struct Case {
        const char* what;
        std::vector<Visit> visits;
        uint16_t turns[3]; // +0xbe without the running length, +0xc0, +0xc2
        uint8_t dropsAndLifts;
        uint8_t highestDrop;
        uint8_t helices;
    };
    constexpr uint8_t Left = 42;
    constexpr uint8_t Right = 43;
    constexpr uint8_t BankedLeft = 44;
    constexpr uint8_t SlopedLeft = 48;
    constexpr uint8_t Helix = 87;
    // The two-piece count has three bits, so 7 << 5 = 0x00e0 is its most. Counting an eighth would
    // give 8 << 5 = 0x0100, which reads as one turn of three pieces.
    const std::vector<Visit> eightTwoPieceTurns = [] {
        std::vector<Visit> visits;
        for (int turn = 0; turn < 8; turn++)
            visits.insert(visits.end(), {{Left}, {Left}, {0}});
        return visits;
    }();
    // Each list ends on piece 0, which closes the turn or fall still running. Drop heights are in
    // units of four: from 64 down to 16 is 48, stored as 12.
    const Case cases[] = {
        {"one piece", {{Left}, {0}}, {0x0001, 0, 0}, 0, 0, 0},
        {"two pieces", {{Left}, {Left}, {0}}, {0x0020, 0, 0}, 0, 0, 0},
        {"three pieces", {{Left}, {Left}, {Left}, {0}}, {0x0100, 0, 0}, 0, 0, 0},
        {"four level pieces count with three",
         {{Left}, {Left}, {Left}, {Left}, {0}},
         {0x0100, 0, 0},
         0,
         0,
         0},
        {"a right turn ends a left one and starts its own", {{Left}, {Right}, {0}}, {0x0002, 0, 0}, 0, 0, 0},
        {"banked", {{BankedLeft}, {BankedLeft}, {BankedLeft}, {BankedLeft}, {0}}, {0, 0x0100, 0}, 0, 0, 0},
        {"sloped (downward), long ones apart",
         {{SlopedLeft}, {SlopedLeft}, {SlopedLeft}, {SlopedLeft}, {0}},
         {0, 0, 0x0800},
         1,
         0,
         0},
        {"two-piece turns stop counting at 7", eightTwoPieceTurns, {0x00e0, 0, 0}, 0, 0, 0},
        {"a helix is a banked turn and a special element", {{Helix}, {0}}, {0, 0x0001, 0}, 0, 0, 1},
        {"a drop forward", {{12, 64}, {10, 48}, {15, 32}, {0, 16}}, {0, 0, 0}, 1, 12, 0},
        {"a drop backward down a rise",
         {{9, 64, -0x40000}, {4, 48, -0x40000}, {6, 32, -0x40000}, {0, 16, -0x40000}},
         {0, 0, 0},
         1,
         12,
         0},
        {"a fall ending above its start is no height", {{12, 64}, {0, 80}}, {0, 0, 0}, 1, 0, 0},
        {"two lifts",
         {{4, 64, 0x20000, true}, {4, 80, 0x20000, true}, {0, 96}, {4, 96, 0x20000, true}, {0, 112}},
         {0, 0, 0},
         0x80,
         0,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RideRecord& ride = RideOnTrack(RideTypeSteelRollerCoaster, LoopingCircuit(), 1, 1);
        Entity& head = TrainHead(ride);
        VehicleFields& car = Train(ride);
        RideTestStart(TestRide, head);
        int16_t x = int16_t(car.trackX);
        for (const Visit& visit : c.visits) {
            // Two equal visits in a row, such as Left and Left, would otherwise leave the car's
            // fields just the same; the new tile sets them apart.
            x = int16_t(x - TileSize);
            car.trackX = x;
            car.trackZ = int16_t(visit.z);
            car.trackTypeAndDirection = uint16_t(visit.piece << 2);
            car.velocity = visit.velocity;
            car.acceleration = 0;
            // The lift flag is cleared as well as set: in the two lifts case the piece without a
            // chain splits the climb, and 2 << 6 gives 0x80.
            car.trainFlags = uint16_t(visit.chain ? car.trainFlags | VehicleFlagOnLiftHill
                                                  : car.trainFlags & ~VehicleFlagOnLiftHill);
            RideTestStatisticsUpdate(head);
        }
        EXPECT_EQ(ride.ratingCounts[0] & 0x7ff, c.turns[0]);
        EXPECT_EQ(ride.ratingCounts[1], c.turns[1]);
        EXPECT_EQ(ride.ratingCounts[2], c.turns[2]);
        EXPECT_EQ(ride.dropsAndChainLifts, c.dropsAndLifts);
        EXPECT_EQ(ride.highestDropHeight, c.highestDrop);
        EXPECT_EQ(ride.specialTrackElements & 0x1f, c.helices);
    }
}

TEST(RideTestRun, LengthsFromAFileStopAtTheLargestTheyHold) {
    RideRecord& ride = RideOnTrack(RideTypeSteelRollerCoaster, LoopingCircuit(), 1, 1);
    Entity& head = TrainHead(ride);
    RideTestStart(TestRide, head);
    // Underground, at speed, with lengths at their most.
    SetLand(head.x / TileSize, head.y / TileSize, Land + 8);
    // One short of the top, so a single update reaches it. The result must be exactly INT32_MAX,
    // where a plain int32_t sum going past it would overflow.
    ride.stationSectionLength[0] = INT32_MAX - 1;
    ride.undergroundLength = INT32_MAX - 1;
    Train(ride).velocity = TestSpeed;
    RideTestStatisticsUpdate(head);
    EXPECT_EQ(ride.stationSectionLength[0], INT32_MAX);
    EXPECT_EQ(ride.undergroundLength, INT32_MAX);
}
