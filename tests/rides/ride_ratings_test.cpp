// The ratings calculation as the game step runs it: one state per step, the walk of a ride's track
// with what it counts around each piece, and the value that follows the ratings.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "circuit_fixture.h"
#include "rating_fixture.h"
#include "ride_fixture.h"
#include "rides/ride_ratings.h"

using namespace circuit_fixture;

namespace {

// Hands out the game's own calculation state by reference, so what a test writes here is what the
// next RideRatingsStep reads.
RideRatingCalcState& Calc() {
    return GameState.rideRatingCalcState;
}

using rating_fixture::TestResultsSet;

// The index the walk turns from to ride 0: it is no ride, but it takes its step.
constexpr uint8_t IndexBeforeRide0 = 255;

// Builds the coaster and puts it in the condition the calculation accepts: open, with test
// results. Excitement is set to -1 last, since the tests take the first other value as the sign
// that the ratings were just written.
RideRecord& TestedCoaster(const std::vector<CircuitPiece>& pieces) {
    RideRecord& ride = RideOnTrack(RideTypeWoodenRollerCoaster, pieces, 1, 4);
    ride.status = RideStatusOpen;
    TestResultsSet(ride);
    ride.excitement = -1;
    return ride;
}

// Steps from just before ride 0 until its excitement is known; -1 when it never is.
int StepsUntilRated(const RideRecord& ride, int limit = 1000) {
    // Index 255 wraps to 0, so the very first step already finds ride 0 and no steps are spent on
    // empty indices.
    Calc().currentRide = IndexBeforeRide0;
    Calc().state = RideRatingsStateNextRide;
    // Counting from 1 makes the result include the step that wrote the ratings. The limit keeps a
    // ride that is never rated from looping for ever.
    for (int step = 1; step <= limit; step++) {
        RideRatingsStep();
        if (ride.excitement != -1) return step;
    }
    return -1;
}

} // namespace

TEST(RideRatingsStep, ACircuitOfNPiecesIsRatedAfterNPlusThreeSteps) {
    const std::vector<CircuitPiece> pieces = HillCircuit();
    RideRecord& ride = TestedCoaster(pieces);
    const int n = int(pieces.size());
    // One step finds the ride, one starts the walk, n walk the pieces, one rates.
    EXPECT_EQ(StepsUntilRated(ride), n + 3);
    // The statistics are still readable after the rating step, so the count can be checked once
    // the state has gone back to looking for the next ride.
    EXPECT_EQ(Calc().statistics[StatPieces], n);
    EXPECT_EQ(Calc().state, RideRatingsStateNextRide);
    EXPECT_GT(ride.excitement, 0);
    EXPECT_GT(ride.intensity, 0);
    EXPECT_GT(ride.nausea, 0);
    EXPECT_NE(ride.value, 0xffff);
    EXPECT_NE(ride.runningCost, RideRunningCostUnknown);
}

// Two flats, three platform pieces and four flats make n = 9. The walk counts 10 pieces, and with
// finding the ride, starting, turning round at the open end and rating that comes to 14 steps,
// which is n + 5.
TEST(RideRatingsStep, AnOpenTrackIsWalkedForwardThenBackwardFromTheStation) {
    // A platform of three tiles with straights on either side, never closed.
    std::vector<CircuitPiece> pieces(2, {TrackPieceFlat});
    for (int i = 0; i < 3; i++)
        pieces.push_back({TrackPieceStationEnd});
    for (int i = 0; i < 4; i++)
        pieces.push_back({TrackPieceFlat});
    RideRecord& ride = TestedCoaster(pieces);
    const int n = int(pieces.size());
    std::vector<uint8_t> states;
    Calc().currentRide = IndexBeforeRide0;
    Calc().state = RideRatingsStateNextRide;
    for (int step = 0; step < 100 && ride.excitement == -1; step++) {
        // The state is noted before the step runs, so each entry names the work that step did, and
        // the last entry is the step that wrote the ratings.
        states.push_back(Calc().state);
        RideRatingsStep();
    }
    ASSERT_NE(ride.excitement, -1);
    // The start piece is counted in both directions.
    EXPECT_EQ(Calc().statistics[StatPieces], n + 1);
    const auto restart = std::find(states.begin(), states.end(), RideRatingsStateRestartBackward);
    ASSERT_NE(restart, states.end());
    // The first two entries are the steps that find the ride and start its walk. From there up to
    // the restart each step must be a forward one, and after it each must be a backward one until
    // the rating.
    EXPECT_TRUE(
        std::all_of(states.begin() + 2, restart, [](uint8_t s) { return s == RideRatingsStateWalkForward; }));
    EXPECT_TRUE(std::all_of(restart + 1, states.end() - 1,
                            [](uint8_t s) { return s == RideRatingsStateWalkBackward; }));
    EXPECT_EQ(states.back(), RideRatingsStateCalculate);
    EXPECT_EQ(int(states.size()), n + 5);
}

// The ride has test results but no station to start a walk from. The old ratings 123 and 45 differ
// from the unknown marks -1 and 0xffff, so both a new rating and a reset to unknown would show.
TEST(RideRatingsStep, ARideWithoutAStationKeepsItsRatings) {
    ride_fixture::EmptyPark();
    RideRecord& ride = ride_fixture::RideAdd(0, RideTypeWoodenRollerCoaster, false);
    TestResultsSet(ride);
    ride.excitement = 123;
    ride.value = 45;
    Calc().currentRide = IndexBeforeRide0;
    Calc().state = RideRatingsStateNextRide;
    // Three steps are enough to take up ride 0, give it up and be looking for the next ride again.
    for (int step = 0; step < 3; step++)
        RideRatingsStep();
    EXPECT_EQ(Calc().state, RideRatingsStateNextRide);
    EXPECT_EQ(ride.excitement, 123);
    EXPECT_EQ(ride.value, 45);
}

TEST(RideRatingsStep, RideIndicesRunFrom0To255AndAStateFromAFileOutOfRangeStartsOver) {
    ride_fixture::EmptyPark();
    struct Case {
        uint8_t current;
        uint8_t state;
        uint8_t nextRide;
    };
    // The index is eight bits wide and wraps from 255 to 0. States 6 and 0xff do not exist, and
    // the step that meets one must treat it as a search at once, so index 9 moves on to 10 in that
    // same step.
    for (const Case& c :
         {Case{254, 0, 255}, Case{255, 0, 0}, Case{7, 0, 8}, Case{9, 6, 10}, Case{9, 0xff, 10}}) {
        Calc().currentRide = c.current;
        Calc().state = c.state;
        RideRatingsStep();
        EXPECT_EQ(Calc().currentRide, c.nextRide) << int(c.current) << " in state " << int(c.state);
        EXPECT_EQ(Calc().state, RideRatingsStateNextRide);
    }
    // One index a step: a full round of an empty park is 256 steps.
    Calc().currentRide = 0;
    // The loop runs its body first because the starting index is also the finishing one. The bound
    // of 1000 ends it if index 0 never comes round.
    int steps = 0;
    do {
        RideRatingsStep();
        steps++;
    } while (Calc().currentRide != 0 && steps < 1000);
    EXPECT_EQ(steps, 256);
}

// The walk is spread over many game steps, so the ride can change under it. The state must then
// return to the search, and what was gathered so far must not turn into ratings.
TEST(RideRatingsStep, ARideClosedOrDemolishedMidWalkSendsTheWalkBackToTheNextRide) {
    for (const bool demolish : {false, true}) {
        RideRecord& ride = TestedCoaster(HillCircuit());
        Calc().currentRide = IndexBeforeRide0;
        Calc().state = RideRatingsStateNextRide;
        // Five steps find the ride, start the walk and take three pieces, which leaves the walk in
        // the middle of the circuit.
        for (int step = 0; step < 5; step++)
            RideRatingsStep();
        ASSERT_EQ(Calc().state, RideRatingsStateWalkForward);
        if (demolish)
            ride.type = RideTypeNone;
        else
            ride.status = RideStatusClosed;
        RideRatingsStep();
        EXPECT_EQ(Calc().state, RideRatingsStateNextRide);
        EXPECT_EQ(ride.excitement, -1);
    }
}

// The cap bounds the walk of a track that never leads back to its start. Reaching it goes on to
// the rating instead of dropping the ride.
TEST(RideRatingsStep, AWalkThatReachesThePieceCapIsRatedOnWhatItGathered) {
    RideRecord& ride = TestedCoaster(HillCircuit());
    Calc().currentRide = IndexBeforeRide0;
    Calc().state = RideRatingsStateNextRide;
    for (int step = 0; step < 4; step++)
        RideRatingsStep();
    ASSERT_EQ(Calc().state, RideRatingsStateWalkForward);
    // Setting the count one short of the cap makes the next piece reach it, without a track of
    // that many pieces.
    Calc().statistics[StatPieces] = RideRatingsPieceCap - 1;
    RideRatingsStep();
    EXPECT_EQ(Calc().state, RideRatingsStateCalculate);
    RideRatingsStep();
    EXPECT_NE(ride.excitement, -1);
}

namespace {

using effects_fixture::LandBase;
using effects_fixture::RecordAdd;
using effects_fixture::SurfaceOfTile;

// The tile lies well inside the map, so the piece has neighbours on all four sides for the cases
// to build on.
constexpr int PieceX = 20;
constexpr int PieceY = 20;

// Every piece made here is four height units tall whatever its type, so a piece at base 22 ends at
// 26. The cases below rely on that for what touches and what does not.
MapElement& TrackAt(int tileX, int tileY, uint8_t base, uint8_t ride, uint8_t piece = TrackPieceFlat,
                    uint8_t direction = 0) {
    MapElement& element = RecordAdd(tileX, tileY, MapElementTypeTrack, base, uint8_t(base + 4));
    element.SetTrackType(piece);
    element.SetTrackRide(ride);
    element.SetDirection(direction);
    return element;
}

} // namespace

// Each case puts a piece of ride 0 heading -x on tile (20, 20) and something around it; the
// statistics named, and no others but the piece count, go up.
TEST(RideRatingsPieceStats, CountsWhatLiesAroundThePiece) {
    struct Expected {
        RideRatingStatistic statistic;
        uint16_t count;
    };
    struct Case {
        const char* name;
        uint8_t base;
        uint8_t piece;
        std::function<void()> build;
        std::vector<Expected> expected;
    };
    // A path of type 0 is what the statistics count as a queue. The footpath cases use PathAdd
    // instead and must raise the path counts only.
    auto queue = [](uint8_t base) {
        MapElement& path = RecordAdd(PieceX, PieceY, MapElementTypePath, base, uint8_t(base + 4));
        path.SetPathType(0);
    };
    // With the piece at 22 to 26, a neighbour at 18 ends exactly at its base and one at 26 starts
    // exactly at its top, so both touch. The other ride at 34 is 8 above that top. In the last
    // case the second loop has direction 1, across the first one, which has direction 0.
    const Case cases[] = {
        {"water at the piece",
         16,
         TrackPieceFlat,
         [] { effects_fixture::Lake(PieceX, PieceY, PieceX, PieceY, 4); },
         {{StatOverWater, 1}, {StatWaterAtPiece, 1}}},
        {"water 16 below",
         20,
         TrackPieceFlat,
         [] { effects_fixture::Lake(PieceX, PieceY, PieceX, PieceY, 4); },
         {{StatOverWater, 1}, {StatWaterJustBelow, 1}}},
        {"water far below",
         48,
         TrackPieceFlat,
         [] { effects_fixture::Lake(PieceX, PieceY, PieceX, PieceY, 4); },
         {{StatOverWater, 1}, {StatWaterFarBelow, 1}}},
        {"at ground level", LandBase, TrackPieceFlat, [] {}, {{StatAtGroundLevel, 1}}},
        {"on a queue",
         22,
         TrackPieceFlat,
         [&] { queue(18); },
         {{StatQueueBelow, 1}, {StatQueueTouchingBelow, 1}}},
        {"under a queue", 22, TrackPieceFlat, [&] { queue(26); }, {{StatQueueTouchingAbove, 1}}},
        {"on a footpath",
         22,
         TrackPieceFlat,
         [] { effects_fixture::PathAdd(PieceX, PieceY, 18); },
         {{StatPathTouchingBelow, 1}}},
        {"own station below, touching",
         22,
         TrackPieceFlat,
         [] { TrackAt(PieceX, PieceY, 18, 0, TrackPieceStationEnd); },
         {{StatOwnTrackTouching, 1}, {StatOwnStationTouching, 1}}},
        {"another ride 8 above",
         22,
         TrackPieceFlat,
         [] { TrackAt(PieceX, PieceY, 34, 1); },
         {{StatOtherRideOnTile, 1}, {StatOtherRideNear, 1}}},
        {"scenery beside",
         22,
         TrackPieceFlat,
         [] { RecordAdd(PieceX, PieceY + 1, MapElementTypeSmallScenery, 20, 28); },
         {{StatSceneryBeside, 1}}},
        {"scenery below, beside",
         30,
         TrackPieceFlat,
         [] { RecordAdd(PieceX, PieceY - 1, MapElementTypeSmallScenery, 20, 24); },
         {{StatSceneryBelowBeside, 1}}},
        {"path beside",
         22,
         TrackPieceFlat,
         [] { effects_fixture::PathAdd(PieceX, PieceY + 1, 20); },
         {{StatPathBeside, 1}}},
        {"another ride beside",
         22,
         TrackPieceFlat,
         [] { TrackAt(PieceX, PieceY - 1, 24, 1); },
         {{StatOtherRideBeside, 1}}},
        {"land rising beside",
         LandBase,
         TrackPieceFlat,
         [] { SurfaceOfTile(PieceX, PieceY + 1).baseHeight = 18; },
         {{StatAtGroundLevel, 1}, {StatLandRisingBeside, 1}}},
        {"brakes", 22, TrackPieceBrakes, [] {}, {{StatBrakes, 1}}},
        {"booster", 22, TrackPieceBooster, [] {}, {{StatBoosters, 1}}},
        {"a path through a loop",
         22,
         TrackPieceLeftVerticalLoop,
         [] { effects_fixture::PathAdd(PieceX - 1, PieceY, 30); },
         {{StatLoopCrossingPath, 1}}},
        {"a loop through a loop",
         22,
         TrackPieceLeftVerticalLoop,
         [] { TrackAt(PieceX, PieceY, 40, 1, TrackPieceRightVerticalLoop, 1); },
         {{StatOtherRideOnTile, 1},
          {StatOtherRideNear, 1},
          {StatLoopCrossingTrack, 1},
          {StatLoopThroughLoop, 1}}},
    };
    for (const Case& c : cases) {
        ride_fixture::EmptyPark();
        c.build();
        // The piece goes in after its surroundings, so the reference passed on is to the record
        // added last.
        MapElement& piece = TrackAt(PieceX, PieceY, c.base, 0, c.piece);
        Calc() = RideRatingCalcState{};
        // RideRatingsPieceStats gets x and y but no height, so the height of the walk has to be
        // set in the state to match the piece's base.
        Calc().currentZ = uint16_t(c.base * HeightUnitWorldZ);
        RideRatingsPieceStats(PieceX * TileSize, PieceY * TileSize, piece);
        // The single initialiser fills index 0, the piece count, and the language sets the rest to
        // zero. Because the whole array is compared, a statistic that a case does not name fails
        // the test if it rises.
        uint16_t expected[RideRatingStatisticCount] = {1};
        for (const Expected& e : c.expected)
            expected[e.statistic] = e.count;
        for (int s = 0; s < RideRatingStatisticCount; s++)
            EXPECT_EQ(Calc().statistics[s], expected[s]) << c.name << ": statistic " << s;
    }
}

// Direction 0 heads along x, so at tile (0, 0) one of its sides is at y = -1, and direction 1 puts
// one at x = -1. Directions 2 and 3 do the same past the far corner. The park is not emptied
// between passes, so pieces share a tile and only the piece count is compared.
TEST(RideRatingsPieceStats, SideTilesOffTheMapAreSkipped) {
    ride_fixture::EmptyPark();
    for (const auto& [tileX, tileY, direction] :
         {std::tuple{0, 0, 0}, std::tuple{0, 0, 1}, std::tuple{MapSize - 1, MapSize - 1, 2},
          std::tuple{MapSize - 1, MapSize - 1, 3}}) {
        MapElement& piece = TrackAt(tileX, tileY, 22, 0, TrackPieceFlat, uint8_t(direction));
        Calc() = RideRatingCalcState{};
        Calc().currentZ = 22 * HeightUnitWorldZ;
        RideRatingsPieceStats(tileX * TileSize, tileY * TileSize, piece);
        EXPECT_EQ(Calc().statistics[StatPieces], 1);
    }
}

namespace {

// A ride with all three ratings at 10.00 and no station, since the value needs only the ratings,
// the type and the build month.
RideRecord& RatedRide(uint8_t index, uint16_t buildDate) {
    RideRecord& ride = ride_fixture::RideAdd(index, RideTypeWoodenRollerCoaster, false);
    ride.buildDate = buildDate;
    ride.excitement = 1000;
    ride.intensity = 1000;
    ride.nausea = 1000;
    return ride;
}

} // namespace

// Weights 50, 30 and 10 make ratings of 10.00 each worth 48 + 29 + 9 = 86.
TEST(RideValueUpdate, ByAgeAndByTwinsOfItsType) {
    struct Case {
        const char* name;
        int ageMonths;
        bool twin;
        uint16_t value;
    };
    // Against the base of 86, a new ride is worth 30 more and one of eight to twelve months 10
    // more. At forty months a quarter is gone, 86 - 21 = 65, and a second ride of the type costs
    // the same quarter. A build month after the current one counts as new.
    const Case cases[] = {
        {"new", 0, false, 116},
        {"four months", 4, false, 116},
        {"eight months", 8, false, 96},
        {"a year", 12, false, 96},
        {"twenty months", 20, false, 86},
        {"forty", 40, false, 65},
        {"130 months", 130, false, 7},
        {"a twin", 20, true, 65},
        {"built in the future", -3, false, 116},
    };
    for (const Case& c : cases) {
        ride_fixture::EmptyPark();
        GameState.dateMonth = 200;
        // Starting from month 200 keeps the build month positive even for the oldest case, 200 -
        // 130 = 70.
        RideRecord& ride = RatedRide(0, uint16_t(200 - c.ageMonths));
        if (c.twin) RatedRide(1, 200);
        RideValueUpdate(0);
        EXPECT_EQ(ride.value, c.value) << c.name;
    }
}

TEST(RideValueUpdate, UnknownExcitementGivesNoValueAndANegativeValueIsZero) {
    ride_fixture::EmptyPark();
    RideRecord& ride = RatedRide(0, 0);
    ride.excitement = -1;
    RideValueUpdate(0);
    EXPECT_EQ(ride.value, 0xffff);
    // Only -1 means unknown, so this rating goes through the sum: about -44 + 29 + 9, which is
    // below zero. The result has to stop at 0, because stored as it is it would read as a very
    // large value.
    ride.excitement = -900; // only a file could hold it
    GameState.dateMonth = 200;
    RideValueUpdate(0);
    EXPECT_EQ(ride.value, 0);
}
