#pragma once
// The rating routine of every ride type: one skeleton, driven by a row per type.
#include <climits>
#include <cstdint>

#include "rides/ride.h"

// How a ride type is rated.
enum RideRatingKind : uint8_t {
    RideRatingKindTracked,    // from its first test run
    RideRatingKindFlat,       // without a test run, from its setting and its station's setting
    RideRatingKindMaze,       // by its size
    RideRatingKindBumperCars, // by its time and its number of cars
    RideRatingKindStall,      // never rated: only its running cost
};

// Factors on excitement, intensity and nausea, 16.16 fixed point (negative ones shift arithmetically).
struct RideRatingFactors {
    int32_t excitement = 0;
    int32_t intensity = 0;
    int32_t nausea = 0;
};

// What a tracked ride must show; each one missed halves all three ratings. 0 (or, for the lowest
// vertical G, INT16_MAX) asks nothing.
struct RideRatingRequirements {
    uint8_t highestDropLeast = 0;            // height units
    int32_t highestSpeedLeast = 0;           // 16.16
    int16_t lowestVerticalGMost = INT16_MAX; // x 100
    int32_t firstSectionLeast = 0;           // 16.16
    uint8_t dropsLeast = 0;
};

struct RideRatingRow {
    RideRatingKind kind = {};
    uint8_t declineFactor = {};
    uint8_t declineFactorPoweredLaunch = {}; // 0: as declineFactor
    bool trainAndMusicBonus = {};            // the reversed train and the departure flag's bonus
    int32_t lengthExcitement = {};           // per unit of total length, up to 6,000
    int32_t carsExcitement = {};             // per car after the first
    RideRatingFactors highestSpeed = {};     // per whole unit of speed
    RideRatingFactors averageSpeed = {};
    int32_t timeExcitement = {}; // per unit of total time, up to 150
    RideRatingFactors gForces = {};
    RideRatingFactors specialElements = {};
    RideRatingFactors drops = {};
    RideRatingFactors partialLength = {};
    int32_t surroundings = {};     // on excitement
    int32_t stationArea = {};      // on excitement
    RideRatingFactors option = {}; // per unit of the operation option (rides without a test run)
    RideRatingFactors bases = {};
    RideRatingRequirements requirements = {};
    uint8_t lengthShareStored = {};              // rides without a test run: their share under cover
    uint8_t quarterExcitementAtLengthShare = {}; // 0: never
};

extern const RideRatingRow RideRatingTable[RideTypeCount];

// The shared terms, each the contribution to excitement, intensity and nausea before the row's
// factors.
struct RideRatingContribution {
    int32_t excitement;
    int32_t intensity;
    int32_t nausea;
};
RideRatingContribution RideRatingGForceTerm(const RideRecord& ride);
RideRatingContribution RideRatingSpecialElementsTerm(const RideRecord& ride);
RideRatingContribution RideRatingDropsTerm(const RideRecord& ride);
RideRatingContribution RideRatingPartialLengthTerm(const RideRecord& ride);
int32_t RideRatingSurroundingsTerm();
int32_t RideRatingStationAreaTerm(const RideRecord& ride);
// Takes a quarter off excitement for each intensity threshold reached.
int32_t RideRatingIntensityPenalty(int32_t excitement, int32_t intensity);
// 0..7 eighths of the ride's length under cover.
uint8_t RideRatingLengthShareEighths(const RideRecord& ride);
