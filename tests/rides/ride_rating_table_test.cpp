// The rating routines of the ride types: the wooden coaster's in full from set test results, the
// shared terms' edges, the rides rated without a test run, and every type against its kind.
#include <gtest/gtest.h>

#include <string>

#include "rating_fixture.h"
#include "ride_fixture.h"
#include "rides/ride_rating_table.h"
#include "rides/ride_ratings.h"

namespace {

constexpr uint8_t TestRide = 0;

// A ride of the type with station 0 on flat land and nothing around it, and the walk's
// statistics cleared, as a walk over bare land leaves them.
RideRecord& FixtureRide(uint8_t type) {
    ride_fixture::EmptyPark();
    GameState.rideRatingCalcState = RideRatingCalcState{};
    RideRecord& ride = ride_fixture::RideAdd(TestRide, type);
    ride.trainCount = 1;
    ride.carsPerTrain = 4;
    ride.trainType = 0;
    return ride;
}

using rating_fixture::TestResultsSet;

struct Rated {
    int excitement;
    int intensity;
    int nausea;
};
Rated RatingsOf(const RideRecord& ride) {
    return {ride.excitement, ride.intensity, ride.nausea};
}

} // namespace

// Length 1,000, four cars, top speed 20, average 12, time 100, G forces 2.50, -0.30 and 1.20,
// four drops, the highest 40; the land bare, so the surroundings give only the queue term's
// constant 8. Worked through the terms and factors by hand: 519, 680 and 343.
TEST(RideRatingTable, TheWoodenCoasterFromSetMeasurements) {
    RideRecord& ride = FixtureRide(RideTypeWoodenRollerCoaster);
    TestResultsSet(ride);
    RideRatingsCalculate(TestRide);
    EXPECT_EQ(ride.excitement, 519);
    EXPECT_EQ(ride.intensity, 680);
    EXPECT_EQ(ride.nausea, 343);
    EXPECT_EQ(ride.reliabilityDeclineFactor, 19);
}

// One drop, a top speed under 10 and a first section (the whole length) of 300: the terms give 482,
// 635 and 315, halved three times.
TEST(RideRatingTable, EachMissedRequirementHalvesAllThree) {
    RideRecord& ride = FixtureRide(RideTypeWoodenRollerCoaster);
    TestResultsSet(ride);
    ride.dropsAndChainLifts = 1;
    ride.highestSpeed = 9 << 16;
    ride.stationSectionLength[0] = 300 << 16;
    RideRatingsCalculate(TestRide);
    EXPECT_EQ(ride.excitement, 482 / 8);
    EXPECT_EQ(ride.intensity, 635 / 8);
    EXPECT_EQ(ride.nausea, 315 / 8);
}

TEST(RideRatingTable, ACoasterWithoutATestRunIsNotRated) {
    RideRecord& ride = FixtureRide(RideTypeWoodenRollerCoaster);
    TestResultsSet(ride);
    ride.lifecycleFlags &= uint16_t(~RideLifecycleTestResults);
    RideRatingsCalculate(TestRide);
    RideValueUpdate(TestRide);
    EXPECT_EQ(ride.excitement, -1);
    EXPECT_EQ(ride.value, 0xffff);
    EXPECT_EQ(ride.runningCost, RideRunningCostUnknown);
}

TEST(RideRatingTable, HighIntensityTakesAQuarterOffExcitementAtEachThreshold) {
    struct Case {
        int32_t intensity;
        int32_t excitement;
    };
    for (const Case& c : {Case{999, 1000}, Case{1000, 750}, Case{1100, 563}, Case{1200, 423}, Case{1320, 318},
                          Case{1450, 239}, Case{5000, 239}})
        EXPECT_EQ(RideRatingIntensityPenalty(1000, c.intensity), c.excitement) << c.intensity;
}

TEST(RideRatingTable, LateralGAbove310HalvesTheGTermsExcitementAndAdds1225Intensity) {
    RideRecord& ride = FixtureRide(RideTypeWoodenRollerCoaster);
    ride.highestVerticalG = 100;
    ride.lowestVerticalG = 100;
    auto term = [&](int16_t lateral) {
        ride.highestLateralG = lateral;
        return RideRatingGForceTerm(ride);
    };
    const RideRatingContribution calm = term(280), strong = term(310), violent = term(311);
    EXPECT_EQ(strong.intensity - calm.intensity, 375 + 30);
    EXPECT_EQ(violent.intensity - calm.intensity, 375 + 850 + 31);
    EXPECT_EQ(violent.nausea - strong.nausea, 400);
    EXPECT_EQ(strong.excitement, calm.excitement);
    EXPECT_EQ(violent.excitement, strong.excitement / 2);
}

TEST(RideRatingTable, TheHedgeMazeIsRatedBySizeWithoutATestRun) {
    struct Case {
        uint16_t tiles;
        Rated ratings;
    };
    for (const Case& c : {Case{60, {60 + 130, 30 + 50, 0}}, Case{500, {100 + 130, 50 + 50, 0}}}) {
        RideRecord& ride = FixtureRide(RideTypeHedgeMaze);
        ride.slidePersonOrMazeTiles = c.tiles;
        ride.undercoverAndInversions = 0xe0;
        RideRatingsCalculate(TestRide);
        const Rated rated = RatingsOf(ride);
        EXPECT_EQ(rated.excitement, c.ratings.excitement) << c.tiles;
        EXPECT_EQ(rated.intensity, c.ratings.intensity);
        EXPECT_EQ(rated.nausea, c.ratings.nausea);
        EXPECT_EQ(ride.lifecycleFlags & (RideLifecycleTestResults | RideLifecycleRatedWithoutMeasurements),
                  RideLifecycleTestResults | RideLifecycleRatedWithoutMeasurements);
        EXPECT_EQ(ride.undercoverAndInversions >> 5, 0);
        EXPECT_EQ(ride.reliabilityDeclineFactor, 8);
    }
}

TEST(RideRatingTable, BumperCarsByTimeWithABonusForFourCarsOrMore) {
    for (const uint8_t cars : {3, 4}) {
        RideRecord& ride = FixtureRide(RideTypeBumperCars);
        ride.operationOption = 60;
        ride.trainCount = cars;
        RideRatingsCalculate(TestRide);
        EXPECT_EQ(ride.excitement, 60 + 130 + (cars >= 4 ? 80 : 0)) << int(cars);
        EXPECT_EQ(ride.intensity, 30 + 50);
        EXPECT_EQ(ride.nausea, 35);
        EXPECT_EQ(ride.undercoverAndInversions >> 5, 7);
    }
}

TEST(RideRatingTable, StallsGetOnlyARunningCost) {
    RideRecord& ride = FixtureRide(RideTypeBurgerBar);
    ride.trainCount = 0;
    ride.carsPerTrain = 0;
    RideRatingsCalculate(TestRide);
    RideValueUpdate(TestRide);
    EXPECT_EQ(ride.excitement, -1);
    EXPECT_EQ(ride.value, 0xffff);
    // Base 50, nothing else: 50 x 10 / 16.
    EXPECT_EQ(ride.runningCost, 31);
}

TEST(RideRatingTable, RunningCostAndLengthShareOfACoaster) {
    RideRecord& ride = FixtureRide(RideTypeWoodenRollerCoaster);
    TestResultsSet(ride);
    ride.dropsAndChainLifts = 4 | (2 << 6); // two chain lifts
    ride.undergroundLength = 300 << 16;
    GameState.rideRatingCalcState.statistics[StatBrakes] = 2;
    RideRatingsCalculate(TestRide);
    // 10 + 2 x 80 + 1,000 x 20 / 1,024 + 2 brakes x 20 + a train 10 + 4 cars x 3 + a station 40.
    EXPECT_EQ(ride.runningCost, (10 + 160 + 19 + 40 + 10 + 12 + 40) * 10 / 16);
    EXPECT_EQ(ride.undercoverAndInversions >> 5, 2) << "300 of 1,000 is two eighths and more";
}

TEST(RideRatingTable, ThePoweredLaunchWearsTheSteelCoasterFaster) {
    RideRecord& ride = FixtureRide(RideTypeSteelRollerCoaster);
    TestResultsSet(ride);
    RideRatingsCalculate(TestRide);
    EXPECT_EQ(ride.reliabilityDeclineFactor, 15);
    ride.mode = RideModePoweredLaunch;
    RideRatingsCalculate(TestRide);
    EXPECT_EQ(ride.reliabilityDeclineFactor, 20);
}

TEST(RideRatingTable, TheMiniatureRailroadWantsALongSectionAndDaylight) {
    RideRecord& ride = FixtureRide(RideTypeMiniatureRailroad);
    TestResultsSet(ride);
    RideRatingsCalculate(TestRide);
    const Rated open = RatingsOf(ride);
    ride.undergroundLength = 800 << 16; // six eighths under cover
    RideRatingsCalculate(TestRide);
    EXPECT_LE(ride.excitement, open.excitement / 4 + 1);
    ride.undergroundLength = 0;
    ride.stationSectionLength[0] = 150 << 16;
    RideRatingsCalculate(TestRide);
    EXPECT_LT(ride.excitement, open.excitement * 2 / 3) << "a short first section halves the ratings";
}

// Every rated type, from the same set test results: known ratings that are not negative, a
// running cost, a decline factor; and the kinds in order, gentle and transport rides below every
// coaster in intensity.
TEST(RideRatingTable, EveryTypeIsRatedAsItsKind) {
    int highestGentleIntensity = 0;
    int lowestCoasterIntensity = INT32_MAX;
    for (int type = 0; type < RideTypeCount; type++) {
        RideRecord& ride = FixtureRide(uint8_t(type));
        TestResultsSet(ride);
        RideRatingsCalculate(TestRide);
        const std::string name = "type " + std::to_string(type);
        EXPECT_NE(ride.runningCost, RideRunningCostUnknown) << name;
        if (RideRatingTable[type].kind == RideRatingKindStall) {
            EXPECT_EQ(ride.excitement, -1) << name;
            continue;
        }
        EXPECT_GE(ride.excitement, 0) << name;
        EXPECT_GE(ride.intensity, 0) << name;
        EXPECT_GE(ride.nausea, 0) << name;
        EXPECT_GT(ride.excitement + ride.intensity + ride.nausea, 0) << name;
        EXPECT_GT(ride.reliabilityDeclineFactor, 0) << name;
        const uint8_t category = RideTypeLimits[type].newRideCategory;
        if (category == NewRideCategoryGentle || category == NewRideCategoryTransport)
            highestGentleIntensity = std::max<int>(highestGentleIntensity, ride.intensity);
        if (category == NewRideCategoryRollerCoaster)
            lowestCoasterIntensity = std::min<int>(lowestCoasterIntensity, ride.intensity);
    }
    EXPECT_LT(highestGentleIntensity, lowestCoasterIntensity);
}

TEST(RideRatingTable, RatingsFromAFileOutOfRangeAreClampedNeverUnknown) {
    RideRecord& ride = FixtureRide(RideTypeWoodenRollerCoaster);
    TestResultsSet(ride);
    ride.highestSpeed = INT32_MAX;
    ride.averageSpeed = INT32_MAX;
    ride.lowestVerticalG = INT16_MAX;
    ride.highestVerticalG = INT16_MIN;
    ride.stationSectionLength[0] = ride.stationSectionLength[1] = INT32_MAX;
    RideRatingsCalculate(TestRide);
    EXPECT_GE(ride.excitement, 0);
    EXPECT_GE(ride.intensity, 0);
    EXPECT_GE(ride.nausea, 0);
}
