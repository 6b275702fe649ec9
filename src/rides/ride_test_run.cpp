// The measurements a ride's first test run takes from its measuring train.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "core/entity.h"
#include "core/map.h"
#include "rides/ride.h"
#include "rides/ride_type.h"
#include "rides/track_pieces.h"
#include "rides/vehicle.h"
#include "rides/vehicle_motion.h"

namespace {

// Test state bits (ride +0xb8).
enum TestStateFlag : uint16_t {
    // Set while the car is below the land surface, so that one stretch under cover raises the
    // crossing count once.
    TestStateUnderCover = 0x0001,
    TestStateLeftTurn = 0x0002,
    TestStateRightTurn = 0x0004,
    TestStateBankedTurn = 0x0008,
    TestStateSlopedTurn = 0x0010,
    TestStateDescending = 0x0020,
    TestStateOnChain = 0x0040,
    TestStateDescendingBackward = 0x0080,
};
// Cleared together when a turn ends, so the next one does not inherit its side, bank or slope.
constexpr uint16_t TestStateTurn =
    TestStateLeftTurn | TestStateRightTurn | TestStateBankedTurn | TestStateSlopedTurn;

// Special elements (ride +0x85): bits 0-4 count helices, the high bits mark water features.
constexpr uint8_t SpecialRapids = 0x20;
constexpr uint8_t SpecialWaterfall = 0x40;
constexpr uint8_t SpecialWhirlpool = 0x80;
constexpr uint8_t PieceRapids = 0x71;
constexpr uint8_t PieceWaterSplash = 0x75;
constexpr uint8_t PieceWaterfall = 0x70;
constexpr uint8_t PieceWhirlpool = 0x78;
constexpr int32_t SplashSpeed = 0xb0000;

// Samples at or below this speed add neither to the speed sum nor to the section time, so a
// standing train does not pull the average down.
constexpr int32_t SampledSpeedLeast = 0x8000;
// Lets the sample counter wrap at 32, so one update in 32 adds to the average speed and the
// section time.
constexpr uint8_t SampleCounterMask = 31;
constexpr int16_t RestingVerticalG = 100;
// Stored with NoHeight when a test starts, so that the first position of the car differs from the
// last one and is measured.
constexpr uint16_t NoTile = 0xffff;
constexpr uint8_t NoHeight = 0xff;

// A packed count in `bits` bits at `shift`, raised by one up to its most.
template <typename Word> Word CountRaise(Word word, int shift, int bits) {
    // A full field is left alone, since one more would carry into the field above it. With shift 5
    // and 3 bits, 0x20 holds a count of 1 and becomes 0x40, while 0xe0 holds 7 and stays.
    const unsigned mask = (1u << bits) - 1;
    const unsigned count = (unsigned(word) >> shift) & mask;
    if (count == mask) return word;
    return Word(word + (Word(1) << shift));
}

// A measured length grows by a step's distance; a length from a file never runs past the most.
void LengthAdd(int32_t& length, int32_t distance) {
    length = int32_t(std::min<int64_t>(int64_t{length} + distance, INT32_MAX));
}

// The last tile sits in the second pair of bytes of testRunWordsBA; memcpy reads it without
// assuming alignment.
uint16_t LastTile(const RideRecord& ride) {
    uint16_t tile;
    std::memcpy(&tile, ride.testRunWordsBA + 2, sizeof tile);
    return tile;
}
void LastTileSet(RideRecord& ride, uint16_t tile) {
    std::memcpy(ride.testRunWordsBA + 2, &tile, sizeof tile);
}

// The length of a turn that ended, counted by its length in the word of its kind.
void TurnCount(RideRecord& ride) {
    const uint16_t state = ride.measurementFlags;
    // The length is the number of further positions measured after the turn's first, so 0 is a
    // turn seen at one position only.
    const unsigned length = ride.ratingCounts[0] >> 11;
    ride.measurementFlags = uint16_t(state & ~TestStateTurn);
    // Bank goes before slope: a turn with both counts in the banked word. Its length still follows
    // the sloped rule below, so from length 3 it goes to bits 11-15 there. The plain word never
    // takes such a count, which leaves its top five bits free for the running length.
    uint16_t& word = (state & TestStateBankedTurn)   ? ride.ratingCounts[1]
                     : (state & TestStateSlopedTurn) ? ride.ratingCounts[2]
                                                     : ride.ratingCounts[0];
    // Long sloped turns have counts of their own; other long turns count with the two-piece ones.
    const bool sloped = state & TestStateSlopedTurn;
    if (length == 0)
        word = CountRaise<uint16_t>(word, 0, 5);
    else if (length == 1)
        word = CountRaise<uint16_t>(word, 5, 3);
    else if (length == 2 || !sloped)
        word = CountRaise<uint16_t>(word, 8, 3);
    else
        word = CountRaise<uint16_t>(word, 11, 5);
}

void TurnsMeasure(RideRecord& ride, uint16_t pieceFlags) {
    const uint16_t state = ride.measurementFlags;
    // A turn goes on only in the same direction. A change from left to right falls through: the
    // old turn is counted and a new one starts in the same call.
    if (((state & TestStateLeftTurn) && (pieceFlags & TrackPieceFlagLeftTurn)) ||
        ((state & TestStateRightTurn) && (pieceFlags & TrackPieceFlagRightTurn))) {
        // The turn goes on: its length is kept in the top bits of the first count word.
        if ((ride.ratingCounts[0] >> 11) < 31) ride.ratingCounts[0] = uint16_t(ride.ratingCounts[0] + 0x800);
        return;
    }
    if (state & (TestStateLeftTurn | TestStateRightTurn)) TurnCount(ride);
    if (!(pieceFlags & (TrackPieceFlagLeftTurn | TrackPieceFlagRightTurn))) return;
    // Bank and slope are taken from the first position of the turn and not changed by later ones.
    uint16_t started = (pieceFlags & TrackPieceFlagLeftTurn) ? TestStateLeftTurn : TestStateRightTurn;
    if (pieceFlags & TrackPieceFlagBankedTurn) started |= TestStateBankedTurn;
    if (pieceFlags & TrackPieceFlagSlopedTurn) started |= TestStateSlopedTurn;
    ride.measurementFlags = uint16_t(ride.measurementFlags | started);
    // Sets the running length to 0 and keeps the plain turn counts in the lower 11 bits.
    ride.ratingCounts[0] &= 0x7ff;
}

// A drop runs while the car goes down, forward on falling pieces or backward on rising ones.
void DropsMeasure(RideRecord& ride, uint16_t pieceFlags, int32_t velocity, uint8_t height) {
    struct DropKind {
        uint16_t state;
        uint16_t other;
        uint16_t pieceFlag;
        bool forward;
    };
    constexpr DropKind Kinds[2] = {
        {TestStateDescending, TestStateDescendingBackward, TrackPieceFlagDown, true},
        {TestStateDescendingBackward, TestStateDescending, TrackPieceFlagUp, false},
    };
    for (const DropKind& kind : Kinds) {
        const bool falling = (pieceFlags & kind.pieceFlag) && (kind.forward ? velocity >= 0 : velocity <= 0);
        if (ride.measurementFlags & kind.state) {
            if (falling) continue;
            ride.measurementFlags = uint16_t(ride.measurementFlags & ~kind.state);
            // The difference is stored in 8 bits, so an end above the start must be left out: from
            // 20 down to 8 gives 12, but 20 to 25 would wrap to 251.
            if (height <= ride.dropStartHeight)
                ride.highestDropHeight =
                    std::max<uint8_t>(ride.highestDropHeight, uint8_t(ride.dropStartHeight - height));
        } else if (falling) {
            ride.measurementFlags = uint16_t((ride.measurementFlags & ~kind.other) | kind.state);
            // The drop is counted as it starts, in the low six bits; its height is known only when
            // it ends, in the branch above.
            ride.dropsAndChainLifts = CountRaise<uint8_t>(ride.dropsAndChainLifts, 0, 6);
            ride.dropStartHeight = height;
        }
    }
}

// What the car's piece adds as it comes onto a new tile or height.
void PieceMeasure(RideRecord& ride, Entity& firstCar) {
    const VehicleFields& car = VehicleOf(firstCar);
    const uint8_t piece = uint8_t(car.trackTypeAndDirection >> 2);
    const uint16_t tile = uint16_t(((car.trackX / TileSize) & 0xff) | ((car.trackY / TileSize) & 0xff) << 8);
    const uint8_t height = uint8_t(car.trackZ / HeightUnitWorldZ);
    // A car can stay on one tile and height for many updates; without this test each of them would
    // count the same turn, drop or inversion again.
    if (tile == LastTile(ride) && height == ride.testRunByteCF) return;
    LastTileSet(ride, tile);
    ride.testRunByteCF = height;
    if (!TrackPieceValid(piece)) return;
    const uint16_t flags = TrackPieceFlags[piece];

    // Chain lifts use the top two bits of the byte, so they stop at 3. The state bit makes a lift
    // over several positions count once.
    if (car.trainFlags & VehicleFlagOnLiftHill) {
        if (!(ride.measurementFlags & TestStateOnChain))
            ride.dropsAndChainLifts = CountRaise<uint8_t>(ride.dropsAndChainLifts, 6, 2);
        ride.measurementFlags |= TestStateOnChain;
    } else {
        ride.measurementFlags = uint16_t(ride.measurementFlags & ~TestStateOnChain);
    }
    // Water features are single bits, so passing a second one of the same kind changes nothing. A
    // splash piece counts as rapids only when taken fast enough.
    if (piece == PieceRapids || (piece == PieceWaterSplash && car.velocity >= SplashSpeed))
        ride.specialTrackElements |= SpecialRapids;
    if (piece == PieceWaterfall) ride.specialTrackElements |= SpecialWaterfall;
    if (piece == PieceWhirlpool) ride.specialTrackElements |= SpecialWhirlpool;

    TurnsMeasure(ride, flags);
    DropsMeasure(ride, flags, car.velocity, height);
    if (flags & TrackPieceFlagInversion)
        ride.undercoverAndInversions = CountRaise<uint8_t>(ride.undercoverAndInversions, 0, 5);
    // Stops at 31, because one more would carry into the rapids bit.
    if (flags & TrackPieceFlagHelix)
        ride.specialTrackElements = CountRaise<uint8_t>(ride.specialTrackElements, 0, 5);
}

void UnderCoverMeasure(RideRecord& ride, Entity& firstCar, int32_t distance) {
    // A car off the map has no tile to look up and is treated as in the open.
    const MapElement* surface = firstCar.x == EntityOffMap ? nullptr : MapSurfaceAt(firstCar.x, firstCar.y);
    if (surface == nullptr || surface->baseHeight * HeightUnitWorldZ <= firstCar.z) {
        ride.measurementFlags = uint16_t(ride.measurementFlags & ~TestStateUnderCover);
        return;
    }
    if (!(ride.measurementFlags & TestStateUnderCover)) {
        ride.measurementFlags |= TestStateUnderCover;
        // The count takes the low five bits. Bits 0x20 and 0x40 note that the car was pitched or
        // banked at the moment it went under, and stay set for the rest of the test.
        ride.undergroundCrossings = CountRaise<uint8_t>(ride.undergroundCrossings, 0, 5);
        if (VehiclePitch(firstCar) != 0) ride.undergroundCrossings |= 0x20;
        if (VehicleBank(firstCar) != 0) ride.undergroundCrossings |= 0x40;
    }
    // Moving backward gives a negative distance, which is not taken off the length.
    if (distance >= 0) LengthAdd(ride.undergroundLength, distance);
}

void ForcesMeasure(RideRecord& ride, Entity& firstCar) {
    const VehicleForces forces = VehicleGForces(firstCar);
    // Halves the gap between the last value and the new reading: from 100, two readings of 300
    // give 200 and then 250. The extremes below use these smoothed values, so a single spike
    // counts only in part.
    ride.smoothedVerticalG = int16_t((forces.vertical + ride.smoothedVerticalG) >> 1);
    ride.smoothedLateralG = int16_t((forces.lateral + ride.smoothedLateralG) >> 1);
    ride.highestVerticalG = std::max(ride.highestVerticalG, ride.smoothedVerticalG);
    ride.lowestVerticalG = std::min(ride.lowestVerticalG, ride.smoothedVerticalG);
    // The absolute value makes forces to the left and to the right count alike.
    ride.highestLateralG = std::max<int16_t>(ride.highestLateralG, int16_t(std::abs(ride.smoothedLateralG)));
}

} // namespace

// Puts every running sum, count and state bit back to its start, which the updates rely on because
// they only add to or compare with what is stored. Highest and lowest vertical G both begin at the
// resting value, so neither shows an extreme until the train has felt one.
void RideTestStart(uint8_t rideIndex, Entity& firstCar) {
    RideRecord* ride = RideGet(rideIndex);
    if (ride == nullptr) return;
    ride->lifecycleFlags |= RideLifecycleTestInProgress;
    ride->lifecycleFlags &= uint16_t(~RideLifecycleRatedWithoutMeasurements);
    VehicleOf(firstCar).trainFlags |= VehicleFlagMeasuring;
    ride->highestSpeed = 0;
    ride->averageSpeed = 0;
    ride->testRunCounters[0] = 0;
    ride->testRunCounters[1] = 0;
    for (int station = 0; station < RideStationCount; station++) {
        ride->stationSectionLength[station] = 0;
        ride->stationSectionTime[station] = 0;
    }
    ride->measurementFlags = 0;
    for (uint16_t& count : ride->ratingCounts)
        count = 0;
    ride->undercoverAndInversions = 0;
    ride->dropsAndChainLifts = 0;
    ride->highestDropHeight = 0;
    ride->undergroundLength = 0;
    ride->testRunWordCC[0] = ride->testRunWordCC[1] = 0;
    ride->undergroundCrossings = 0;
    ride->specialTrackElements = 0;
    ride->highestVerticalG = RestingVerticalG;
    ride->lowestVerticalG = RestingVerticalG;
    ride->highestLateralG = 0;
    ride->smoothedVerticalG = RestingVerticalG;
    ride->smoothedLateralG = 0;
    LastTileSet(*ride, NoTile);
    ride->testRunByteCF = NoHeight;
    ride->windowInvalidateFlags |= RideWindowMain;
}

void RideTestStatisticsUpdate(Entity& firstCar) {
    VehicleFields& car = VehicleOf(firstCar);
    RideRecord* ride = RideGet(car.ride);
    if (ride == nullptr) return;
    // A travelling boat ends the test at once: the ride gets its results flag together with the
    // mark that no measurements stand behind it.
    if (car.status == VehicleStatusTravellingBoat) {
        ride->lifecycleFlags |= RideLifecycleTestResults | RideLifecycleRatedWithoutMeasurements;
        ride->lifecycleFlags &= uint16_t(~RideLifecycleTestInProgress);
        car.trainFlags &= uint16_t(~VehicleFlagMeasuring);
        ride->windowInvalidateFlags |= RideWindowMain;
        return;
    }
    // The absolute value of INT32_MIN does not fit in 32 bits, so it is replaced by the largest
    // speed.
    const int32_t speed = car.velocity == INT32_MIN ? INT32_MAX : std::abs(car.velocity);
    // A section number out of range is measured as section 0 rather than indexing past the arrays.
    const uint8_t section = ride->testRunCounters[0] < RideStationCount ? ride->testRunCounters[0] : 0;
    ride->testRunCounters[1] = uint8_t((ride->testRunCounters[1] + 1) & SampleCounterMask);
    ride->highestSpeed = std::max(ride->highestSpeed, speed);
    if (ride->testRunCounters[1] == 0 && speed > SampledSpeedLeast) {
        // During the test averageSpeed holds the sum of the samples; RideTestFinished turns it
        // into the mean.
        ride->averageSpeed = int32_t(std::min<int64_t>(int64_t{ride->averageSpeed} + speed, INT32_MAX));
        if (ride->stationSectionTime[section] < UINT16_MAX) ride->stationSectionTime[section]++;
    }
    const int64_t coming =
        std::clamp<int64_t>(int64_t{car.acceleration} + car.velocity, INT32_MIN, INT32_MAX);
    // Clamping and shifting first keep the product within 32 bits. A coming velocity of 0x40000
    // gives 256 * 42 = 10,752.
    const int32_t distance = int32_t(coming >> 10) * 42;
    // Section lengths grow in the first lap only, so further laps do not add the same track again.
    if (distance >= 0 && car.laps == 0) LengthAdd(ride->stationSectionLength[section], distance);
    if (RideTypeValid(ride->type) && (RideTypeInfo[ride->type].flags & RideTypeFlagShowsSpeedAndG))
        ForcesMeasure(*ride, firstCar);
    PieceMeasure(*ride, firstCar);
    UnderCoverMeasure(*ride, firstCar, distance);
}

void RideTestFinished(uint8_t rideIndex, Entity& firstCar) {
    RideRecord* ride = RideGet(rideIndex);
    // Done before the null test, so the car stops measuring even when its ride is gone.
    VehicleOf(firstCar).trainFlags &= uint16_t(~VehicleFlagMeasuring);
    if (ride == nullptr) return;
    ride->lifecycleFlags &= uint16_t(~RideLifecycleTestInProgress);
    ride->lifecycleFlags |= RideLifecycleTestResults;
    int32_t time = 0;
    for (int station = 0; station < RideStationCount; station++)
        if (ride->stationStart[station] != RideStationNone) time += ride->stationSectionTime[station];
    // Section times count the same samples that went into the sum: samples of 4, 5 and 6 give 15
    // over 3, so 5. The least divisor of 1 covers a test without a sample. A second call would
    // divide the mean again.
    ride->averageSpeed /= std::max(time, 1);
    ride->windowInvalidateFlags |= RideWindowMain;
}
