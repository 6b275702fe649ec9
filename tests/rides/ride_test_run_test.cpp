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
    return Circuit(back, 4 + 14);
}

// One lap at a steady speed, measured the way a testing train is: the statistics before each step.
void MeasuredLap(Entity& head) {
    VehicleFields& train = VehicleOf(head);
    bool leftPlatformEnd = false;
    for (int step = 0; step < 20000; step++) {
        train.velocity = TestSpeed;
        train.acceleration = 0;
        RideTestStatisticsUpdate(head);
        const VehicleMotionResult result = VehicleTrackMotion(head);
        ASSERT_FALSE(result.flags & (VehicleMotionCrash | VehicleMotionTrackEnd)) << step;
        if (PieceOf(train) != TrackPieceStationEnd) leftPlatformEnd = true;
        if (leftPlatformEnd && PieceOf(train) == TrackPieceStationEnd) return;
    }
    FAIL() << "the train did not come round";
}

} // namespace

TEST(RideTestRun, MeasuresSpeedDropsInversionsTurnsAndForces) {
    RideRecord& ride = RideOnTrack(RideTypeSteelRollerCoaster, LoopingCircuit(), 1, 2);
    Entity& head = TrainHead(ride);
    ride.highestSpeed = 12345;
    ride.dropsAndChainLifts = 0xff;
    ride.lifecycleFlags |= RideLifecycleRatedWithoutMeasurements;

    RideTestStart(TestRide, head);
    EXPECT_TRUE(ride.lifecycleFlags & RideLifecycleTestInProgress);
    EXPECT_FALSE(ride.lifecycleFlags & RideLifecycleRatedWithoutMeasurements);
    EXPECT_TRUE(Train(ride).trainFlags & VehicleFlagMeasuring);
    EXPECT_EQ(ride.highestSpeed, 0);
    EXPECT_EQ(ride.dropsAndChainLifts, 0);
    EXPECT_EQ(ride.highestVerticalG, 100);
    EXPECT_EQ(ride.lowestVerticalG, 100);

    MeasuredLap(head);
    EXPECT_EQ(ride.highestSpeed, TestSpeed);
    EXPECT_EQ(ride.undercoverAndInversions & 0x1f, 2) << "two loops";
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
    EXPECT_EQ(ride.undergroundCrossings & 0x1f, 1);
    EXPECT_GT(ride.undergroundLength, 0);
}

TEST(RideTestRun, AHiredBoatEndsTheTestAtOnceAndAnEmptyRunAveragesNothing) {
    RideRecord& ride = RideOnTrack(RideTypeSteelRollerCoaster, LoopingCircuit(), 1, 1);
    Entity& head = TrainHead(ride);
    RideTestStart(TestRide, head);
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
