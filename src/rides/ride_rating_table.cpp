/*
 * Turns a ride's measurements into excitement, intensity and nausea, and also sets its running
 * cost, reliability decline factor and length share. RideRatingsCalculate picks the
 * RideRatingTable row for the ride's type, and the row's kind chooses the path: tracked rides need
 * test results, mazes, bumper cars and flat rides are rated from their settings, and stalls get
 * just a running cost. The term functions return raw contributions, which the row's 16.16 factors
 * weigh before its bases are added. Surroundings and running cost also read the statistics in
 * GameState.rideRatingCalcState, so those must describe the same ride. Sums stay in 32 bits and
 * are clamped when stored.
 */
#include "rides/ride_rating_table.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "core/game_state_image.h"
#include "core/map.h"
#include "rides/ride_ratings.h"
#include "rides/ride_type.h"

namespace {

// x times a 16.16 factor; the product is taken in 64 bits so no input can overflow it.
constexpr int32_t Scale(int64_t x, int32_t factor) {
    // The shift rounds towards minus infinity, so small negative products become -1 rather than 0.
    // Each call drops its own fraction, so adding scaled parts can give less than scaling their
    // sum.
    return int32_t((x * factor) >> 16);
}
// Gives the 16.16 form of a decimal factor, cutting off what does not fit: 2.5 becomes 163840, or
// 0x28000.
constexpr int32_t Fixed(double value) {
    return int32_t(value * 65536);
}

// The lower limits are 0 and the one upper limit is INT16_MAX, so ordinary measurements miss none
// of them and the ratings are not halved.
constexpr RideRatingRequirements NoRequirements{0, 0, INT16_MAX, 0, 0};
// Speed and first section length are in 16.16 like the ride's own fields: 0xa0000 is 10 and
// 0x1720000 is 370.
constexpr RideRatingRequirements CoasterRequirements{24, 0xa0000, 10, 0x1720000, 2};
constexpr RideRatingRequirements SmallCoasterRequirements{16, 0x70000, 40, 0x1720000, 2};
constexpr RideRatingFactors None{0, 0, 0};

// The type 0 inputs every coaster takes: length, cars, speeds and time.
constexpr RideRatingRow CoasterInputs{
    .kind = RideRatingKindTracked,
    .lengthExcitement = 0x369,
    .carsExcitement = 0x2db6d,
    .highestSpeed = {0xacf9, 0x159f2, 0x8a60},
    .averageSpeed = {0x58e38, 0xa0000, 0},
    .timeExcitement = 0x6666,
    .requirements = CoasterRequirements,
};

// The shared terms' factors of the two families of coaster: wood and steel.
constexpr RideRatingRow WoodenTerms{.gForces = {0x7000, 0x8ba2, 0xc1f0},
                                    .specialElements = {0x687d, 0xa9c2, 0xb2b5},
                                    .drops = {0x9f49, 0xb6db, 0xc000},
                                    .partialLength = {0x4141, 0x7777, 0x8924},
                                    .surroundings = 0x575f,
                                    .stationArea = 0x2b93};
constexpr RideRatingRow SteelTerms{.gForces = {0x6000, 0x8ba2, 0xc1f0},
                                   .specialElements = {0x687d, 0x87cf, 0xb2b5},
                                   .drops = {0x71c7, 0xb6db, 0xc000},
                                   .partialLength = {0x3c3c, 0x8000, 0x8924},
                                   .surroundings = 0x4ea2,
                                   .stationArea = 0x1a25};

// Starts from CoasterInputs and copies over just the six shared terms, so any other field set in
// WoodenTerms or SteelTerms would be lost unless a line is added here for it.
constexpr RideRatingRow Coaster(const RideRatingRow& terms, uint8_t decline, RideRatingFactors bases,
                                RideRatingRequirements requirements = CoasterRequirements) {
    RideRatingRow row = CoasterInputs;
    row.declineFactor = decline;
    row.gForces = terms.gForces;
    row.specialElements = terms.specialElements;
    row.drops = terms.drops;
    row.partialLength = terms.partialLength;
    row.surroundings = terms.surroundings;
    row.stationArea = terms.stationArea;
    row.bases = bases;
    row.requirements = requirements;
    return row;
}
constexpr RideRatingRow Wooden(uint8_t decline, RideRatingFactors bases) {
    return Coaster(WoodenTerms, decline, bases);
}
constexpr RideRatingRow Steel(uint8_t decline, RideRatingFactors bases,
                              RideRatingRequirements requirements = CoasterRequirements) {
    return Coaster(SteelTerms, decline, bases, requirements);
}

// Trains and lifts that carry guests about the park: the view matters more than the speed.
constexpr RideRatingRow Transport(uint8_t decline, int32_t surroundings, int32_t stationArea,
                                  RideRatingFactors bases) {
    return {.kind = RideRatingKindTracked,
            .declineFactor = decline,
            .lengthExcitement = 0x1b4,
            .carsExcitement = 0x8000,
            .highestSpeed = {0x8000, 0x8000, 0x2000},
            .averageSpeed = {0x20000, 0x10000, 0},
            .timeExcitement = 0x6666,
            .surroundings = surroundings,
            .stationArea = stationArea,
            .bases = bases,
            .requirements = NoRequirements};
}

// Tracked rides of the water and gentle kinds: speed, drops and the water features, mildly.
constexpr RideRatingRow Gentle(uint8_t decline, RideRatingFactors special, RideRatingFactors drops,
                               RideRatingFactors bases) {
    // Fields left out here, such as gForces and partialLength, keep the row type's defaults; a
    // ride that needs them sets them on its own copy, as WhoaBelly does with gForces.
    return {.kind = RideRatingKindTracked,
            .declineFactor = decline,
            .lengthExcitement = 0x1b4,
            .highestSpeed = {0x8000, 0x4000, 0x2000},
            .averageSpeed = {0x20000, 0x8000, 0},
            .timeExcitement = 0x6666,
            .specialElements = special,
            .drops = drops,
            .surroundings = 0x5000,
            .stationArea = 0x2000,
            .bases = bases,
            .requirements = NoRequirements};
}

// The option factors multiply the ride's operationOption. The lengthShare is written to the ride
// as it stands, because no underground length is measured for these rides; it must fit in three
// bits.
constexpr RideRatingRow Flat(uint8_t decline, int32_t stationArea, RideRatingFactors bases,
                             RideRatingFactors option = None, uint8_t lengthShare = 0) {
    return {.kind = RideRatingKindFlat,
            .declineFactor = decline,
            .stationArea = stationArea,
            .option = option,
            .bases = bases,
            .requirements = NoRequirements,
            .lengthShareStored = lengthShare};
}

// The kind alone matters here: RideRatingsCalculate updates the running cost and returns before it
// reads any factor or base.
constexpr RideRatingRow Stall{.kind = RideRatingKindStall, .requirements = NoRequirements};

// The lambda is called at once, which lets a constant row be built from a shared one and then
// adjusted field by field.
constexpr RideRatingRow WoodenRollerCoaster = [] {
    RideRatingRow row = Wooden(19, {300, 250, 200});
    row.trainAndMusicBonus = true;
    return row;
}();

constexpr RideRatingRow SteelRollerCoaster = [] {
    RideRatingRow row = Steel(15, {300, 50, 20});
    // Replaces the usual 15 while the ride is in powered launch mode.
    row.declineFactorPoweredLaunch = 20;
    return row;
}();

constexpr RideRatingRow MiniatureRailroad = [] {
    RideRatingRow row = Transport(11, 0x45e5, 0x51b3, {250, 0, 0});
    // The excitement factor is negative, -6425 or about -0.098, so underground stretches lower the
    // excitement: a term of 100 gives -10 after rounding down. The cast is needed because the
    // literal is unsigned and braces refuse a narrowing conversion.
    row.partialLength = {int32_t(0xffffe6e7), 0x1999, 0x5b6d};
    // This is 200 in 16.16, and the one requirement in this row that is raised above
    // NoRequirements.
    row.requirements.firstSectionLeast = 0xc80000;
    // From six eighths of the length underground, RideRatingsCalculate cuts the stored excitement
    // to a quarter.
    row.quarterExcitementAtLengthShare = 6;
    return row;
}();

// A drop tower and its gentle sister: the climb and the fall.
constexpr RideRatingRow WhoaBelly = [] {
    RideRatingRow row = Gentle(10, None, {0x9000, 0xb6db, 0xc000}, {200, 200, 100});
    row.highestSpeed = {0x10000, 0x20000, 0x10000};
    row.gForces = {0x4000, 0x8000, 0x8000};
    return row;
}();

constexpr RideRatingRow GoKarts = [] {
    RideRatingRow row = Gentle(16, None, None, {140, 130, 50});
    row.highestSpeed = {0x10000, 0x14000, 0x4000};
    row.gForces = {0x2000, 0x4000, 0x4000};
    return row;
}();

constexpr RideRatingRow ReverseWhoaBelly = [] {
    RideRatingRow row = Steel(19, {220, 100, 60}, NoRequirements);
    // Zero means there is no separate factor, so powered launch mode also uses the 19 given above.
    row.declineFactorPoweredLaunch = 0;
    return row;
}();

} // namespace

// clang-format off
const RideRatingRow RideRatingTable[RideTypeCount] = {
    WoodenRollerCoaster,                                                       // 0
    Steel(17, {300, 120, 80}),                                                 // 1 Stand-Up
    Steel(18, {290, 60, 80}),                                                  // 2 Suspended
    Steel(17, {320, 120, 60}),                                                 // 3 Inverted
    Steel(15, {250, 40, 20}, SmallCoasterRequirements),                        // 4 Steel Mini
    MiniatureRailroad,                                                         // 5
    Transport(10, 0x5000, 0x3000, {200, 0, 0}),                                // 6 Monorail
    Steel(16, {280, 80, 60}),                                                  // 7 Suspended Single-Rail
    Gentle(7, None, None, {150, 10, 0}),                                       // 8 Boat Hire
    Wooden(16, {280, 120, 80}),                                                // 9 Wooden Crazy Rodent
    Steel(15, {300, 50, 20}),                                                  // 10 Single-Rail
    Gentle(8, None, None, {150, 20, 10}),                                      // 11 Car Ride
    WhoaBelly,                                                                 // 12
    Steel(17, {280, 60, 40}, SmallCoasterRequirements),                        // 13 Bobsled
    Gentle(7, None, {0x4000, 0, 0}, {150, 10, 0}),                             // 14 Observation Tower
    SteelRollerCoaster,                                                        // 15
    Gentle(15, None, {0x8000, 0x8000, 0x8000}, {220, 100, 80}),                // 16 Water Slide
    Steel(16, {280, 40, 20}, SmallCoasterRequirements),                        // 17 Mine Train
    Transport(14, 0x5000, 0x4000, {160, 20, 10}),                              // 18 Chairlift
    Steel(15, {300, 80, 40}),                                                  // 19 Steel Corkscrew
    {.kind = RideRatingKindMaze, .declineFactor = 8, .stationArea = 0x5726,
     .bases = {130, 50, 0}, .requirements = NoRequirements},                   // 20 Hedge Maze
    Flat(8, 0x4000, {150, 60, 10}),                                            // 21 Spiral Slide
    GoKarts,                                                                   // 22
    Gentle(15, {0x687d, 0x5000, 0x6000}, {0x9000, 0x6000, 0x6000}, {240, 80, 40}),  // 23 Log Flume
    Gentle(16, {0x687d, 0x5000, 0x8000}, {0x8000, 0x6000, 0x6000}, {240, 100, 60}), // 24 River Rapids
    {.kind = RideRatingKindBumperCars, .declineFactor = 16, .stationArea = 0x15c9,
     .bases = {130, 50, 35}, .requirements = NoRequirements, .lengthShareStored = 7}, // 25 Bumper Cars
    Flat(10, 0x2b93, {150, 190, 220}, {0x20000, 0x60000, 0x60000}),            // 26 Swinging Ship
    Flat(16, 0x2b93, {250, 270, 274}),                                         // 27 Swinging Inverter Ship
    Stall, Stall, Stall, Stall, Stall,                                         // 28-32
    Flat(9, 0x4000, {60, 15, 30}, {0x10000, 0x8000, 0x8000}),                  // 33 Merry-Go-Round
    Stall, Stall, Stall,                                                       // 34-36
    Flat(6, 0x4000, {60, 25, 30}, {0x80000, 0, 0}),                            // 37 Ferris Wheel
    Flat(10, 0x2000, {200, 250, 200}, None, 7),                                // 38 Motion Simulator
    Flat(8, 0x2000, {200, 60, 20}, None, 7),                                   // 39 3D Cinema
    Flat(12, 0x2000, {200, 400, 480}),                                         // 40 Gravitron
    Flat(7, 0x620a, {150, 210, 650}),                                          // 41 Space Rings
    ReverseWhoaBelly,                                                          // 42
    Stall,                                                                     // 43
    Steel(16, {320, 150, 80}),                                                 // 44 Vertical
    Stall,                                                                     // 45
    Flat(11, 0x3000, {110, 60, 100}, {0x10000, 0x10000, 0x18000}),             // 46 Scrambled Eggs
    Flat(8, 0x2000, {340, 50, 10}, None, 7),                                   // 47 Haunted House
    Stall,                                                                     // 48
};
// clang-format on

namespace {

// In the term lists: a count plus `extra` when it is not 0, at most `most`.
int32_t Bumped(uint16_t count, int extra, int most) {
    // A zero count stays zero, while the first one already earns the extra. With extra 10 and most
    // 20, a count of 1 gives 11, and 10 or more gives 20.
    return std::min(count == 0 ? 0 : count + extra, most);
}

// Each section loses its 16.16 fraction before it is added. The sum is held in 64 bits and capped
// so that the return value cannot wrap.
int32_t WholeSectionLengths(const RideRecord& ride) {
    int64_t total = 0;
    for (const int32_t length : ride.stationSectionLength)
        total += length >> 16;
    return int32_t(std::min<int64_t>(total, INT32_MAX));
}

int32_t SectionTimes(const RideRecord& ride) {
    int32_t total = 0;
    for (const uint16_t time : ride.stationSectionTime)
        total += time;
    return total;
}

// Returns the lowest station index in use, or -1 when there is none, which
// RideRatingStationAreaTerm turns into a term of 0.
int FirstStation(const RideRecord& ride) {
    for (int station = 0; station < RideStationCount; station++)
        if (ride.stationStart[station] != RideStationNone) return station;
    return -1;
}

// Running totals, wider than the stored ratings and allowed to go negative on the way, because
// negative terms may be outweighed by later ones. StoredRating does the clamping at the end.
struct Ratings {
    int32_t excitement = 0;
    int32_t intensity = 0;
    int32_t nausea = 0;

    // With two arguments the term is weighed by 16.16 factors; with one, the overload below adds
    // the numbers as plain rating points. Both take RideRatingFactors, so passing a row's factors
    // alone would add huge values.
    void Add(RideRatingContribution term, const RideRatingFactors& factors) {
        excitement += Scale(term.excitement, factors.excitement);
        intensity += Scale(term.intensity, factors.intensity);
        nausea += Scale(term.nausea, factors.nausea);
    }
    void Add(const RideRatingFactors& amounts) {
        excitement += amounts.excitement;
        intensity += amounts.intensity;
        nausea += amounts.nausea;
    }
    void Halve() {
        excitement >>= 1;
        intensity >>= 1;
        nausea >>= 1;
    }
};

// Each comparison counts as 0 or 1, so the result runs from 0 to 5. The lowest G has an upper
// limit: a ride misses it by never going low enough. Just the first station's section is measured,
// and the drop count is the low six bits of its field.
int RequirementsMissed(const RideRecord& ride, const RideRatingRequirements& requirements) {
    const int32_t firstSection = ride.stationSectionLength[0];
    return (ride.highestDropHeight < requirements.highestDropLeast) +
           (ride.highestSpeed < requirements.highestSpeedLeast) +
           (ride.lowestVerticalG > requirements.lowestVerticalGMost) +
           (firstSection < requirements.firstSectionLeast) +
           ((ride.dropsAndChainLifts & 0x3f) < requirements.dropsLeast);
}

// Adds up the weighted terms of a tested ride and then its bases. The halving must stay last,
// since it is meant to cut the bases and bonuses too: an excitement of 600 with two requirements
// missed ends at 150.
Ratings TrackedRatings(const RideRecord& ride, const RideRatingRow& row) {
    Ratings ratings;
    // Length stops counting at 6000, which with the coaster factor 0x369 is worth 79 points.
    ratings.excitement += Scale(std::min(WholeSectionLengths(ride), 6000), row.lengthExcitement);
    if (row.trainAndMusicBonus) {
        constexpr uint8_t ReversedTrainType = 16;
        if (ride.trainType == ReversedTrainType) ratings.Add({7, 75, 80});
        if (ride.departFlags & RideDepartSynchroniseOrMusic) ratings.Add({40, 5, 0});
    }
    // The first car earns nothing, and the max keeps a count of 0 from taking points away. Seven
    // cars on a coaster give 6 times 0x2db6d, or 17 points.
    ratings.excitement += Scale(std::max(ride.carsPerTrain - 1, 0), row.carsExcitement);
    // Just the whole part of the 16.16 speed is used. With the coaster factors a speed of 25 adds
    // 16 excitement, 33 intensity and 13 nausea.
    ratings.Add({ride.highestSpeed >> 16, ride.highestSpeed >> 16, ride.highestSpeed >> 16},
                row.highestSpeed);
    ratings.Add({ride.averageSpeed >> 16, ride.averageSpeed >> 16, 0}, row.averageSpeed);
    ratings.excitement += Scale(std::min(SectionTimes(ride), 150), row.timeExcitement);
    ratings.Add(RideRatingGForceTerm(ride), row.gForces);
    ratings.Add(RideRatingSpecialElementsTerm(ride), row.specialElements);
    ratings.Add(RideRatingDropsTerm(ride), row.drops);
    ratings.Add(RideRatingPartialLengthTerm(ride), row.partialLength);
    // This term takes no ride: it reads the shared statistics, which must already have been
    // gathered for this one.
    ratings.excitement += Scale(RideRatingSurroundingsTerm(), row.surroundings);
    ratings.excitement += Scale(RideRatingStationAreaTerm(ride), row.stationArea);
    ratings.Add(row.bases);
    for (int missed = RequirementsMissed(ride, row.requirements); missed > 0; missed--)
        ratings.Halve();
    return ratings;
}

// Rates rides that need no test run, so of the row it uses just the kind, option, station area
// factor and bases; length, speed and requirement fields have no effect here.
Ratings UntestedRatings(const RideRecord& ride, const RideRatingRow& row) {
    Ratings ratings;
    if (row.kind == RideRatingKindMaze) {
        // The tile count is capped at 100, and intensity takes half of it. A hedge maze at the cap
        // reaches 230 excitement and 100 intensity with its bases, before the station area is
        // added.
        ratings.excitement = std::min<int32_t>(ride.slidePersonOrMazeTiles, 100);
        ratings.intensity = ratings.excitement / 2;
    } else if (row.kind == RideRatingKindBumperCars) {
        constexpr int CrowdedCars = 4;
        ratings.excitement = ride.operationOption;
        ratings.intensity = ride.operationOption / 2;
        // The bonus is a single step: the fourth car brings all 80 points and further cars bring
        // nothing.
        if (ride.trainCount >= CrowdedCars) ratings.excitement += 40 + 40;
    } else {
        const int32_t option = ride.operationOption;
        // With the Swinging Ship's factors of 2, 6 and 6, an option of 10 adds 20 excitement, 60
        // intensity and 60 nausea.
        ratings.Add({option, option, option}, row.option);
    }
    ratings.excitement += Scale(RideRatingStationAreaTerm(ride), row.stationArea);
    ratings.Add(row.bases);
    return ratings;
}

// Clamps before narrowing, so a negative total is stored as 0 and a huge one as 32767 instead of
// wrapping round.
int16_t StoredRating(int32_t rating) {
    return int16_t(std::clamp(rating, 0, int32_t{INT16_MAX}));
}

// The top three bits hold the share and the low five the inversion count, which must survive
// because RideRatingSpecialElementsTerm reads it. Storing 6 in 0x43 gives 0xc3. A share above 7
// would lose its high bits.
void LengthShareStore(RideRecord& ride, uint8_t share) {
    ride.undercoverAndInversions = uint8_t((ride.undercoverAndInversions & 0x1f) | (share << 5));
}

} // namespace

RideRatingContribution RideRatingGForceTerm(const RideRecord& ride) {
    const int32_t highest = ride.highestVerticalG;
    const int32_t lowest = ride.lowestVerticalG;
    const int32_t lateral = ride.highestLateralG;
    RideRatingContribution term{};
    term.excitement += Scale(highest, 0x147a);
    term.intensity += Scale(highest, 0xcccc);
    term.nausea += Scale(highest, 0x428f);
    // Both numbers are negative, so G below zero adds excitement, up to 59 points at -250. A
    // positive lowest G adds nothing.
    term.excitement += Scale(std::max(std::min(lowest, 0), -250), int32_t(0xffffc290));
    // The neutral point is 100: a lowest G of 0 adds 79 intensity, and one above 100 takes some
    // away.
    term.intensity += Scale(lowest - 100, int32_t(0xffff3334));
    term.nausea += Scale(lowest - 100, int32_t(0xffffc71d));
    term.excitement += Scale(std::min(lateral, 150), 0x6666);
    if (lateral > 280) {
        term.intensity += 375;
        term.nausea += 200;
    }
    // This comes on top of the step at 280. A lateral G of 320 thus gives 375 + 850 + 320 = 1545
    // intensity and 200 + 400 + 106 = 706 nausea from lateral force alone. The halving affects
    // this term's excitement, not the ride's total, and must follow the three additions to
    // excitement above.
    if (lateral > 310) {
        term.intensity += 850;
        term.nausea += 400;
        term.excitement >>= 1;
    }
    term.intensity += lateral;
    term.nausea += Scale(lateral, 0x5555);
    return term;
}

RideRatingContribution RideRatingSpecialElementsTerm(const RideRecord& ride) {
    RideRatingContribution term{};
    const uint8_t special = ride.specialTrackElements;
    if (special & 0x20) term = {term.excitement + 50, term.intensity + 30, term.nausea + 20};
    if (special & 0x40) term = {term.excitement + 55, term.intensity + 30, term.nausea};
    if (special & 0x80) term = {term.excitement + 35, term.intensity + 20, term.nausea + 23};
    // The low five bits of the byte are a count, next to the three flags tested above. Excitement
    // stops growing at 9 and intensity at 11, while nausea starts with the sixth and adds 20 each
    // up to 200.
    const int32_t helices = special & 0x1f;
    term.excitement += Scale(std::min(helices, 9), 0x3e38e);
    term.intensity += Scale(std::min(helices, 11), 0x245d1);
    term.nausea += std::min(std::max(helices - 5, 0), 10) * 20;

    // The turn counts: long, middle and short turns of a word, with their factors.
    struct TurnFactors {
        int shift;
        int bits;
        RideRatingFactors factors;
    };
    struct TurnWord {
        TurnFactors parts[3];
    };
    constexpr TurnWord Words[2] = {
        {{{8, 3, {Fixed(2.5), Fixed(1.25), Fixed(5)}},
          {5, 3, {Fixed(3), Fixed(0.75), Fixed(3.125)}},
          {0, 5, {0xf7bd, 0x5294, 0xa529}}}},
        {{{8, 3, {Fixed(3.75), Fixed(1.25), Fixed(5)}},
          {5, 3, {Fixed(3.75), Fixed(0.75), Fixed(3.125)}},
          {0, 5, {0x12108, 0x5294, 0xbdef}}}},
    };
    for (int word = 0; word < 2; word++)
        for (const TurnFactors& part : Words[word].parts) {
            // Cuts one packed count out of the word. For 0x143 the parts are 1, 2 and 3, and with
            // the first word's factors they add 2, 6 and 2 excitement. These counts have no cap
            // beyond their field widths.
            const int32_t count = (ride.ratingCounts[word] >> part.shift) & ((1 << part.bits) - 1);
            term.excitement += Scale(count, part.factors.excitement);
            term.intensity += Scale(count, part.factors.intensity);
            term.nausea += Scale(count, part.factors.nausea);
        }
    // The third word is packed differently, with a count in its top five bits, and its counts are
    // capped. The top count gives up to 30 excitement but up to 60 nausea, as its nausea cap is
    // twice as high; nothing here adds intensity.
    const uint16_t sloped = ride.ratingCounts[2];
    const int32_t longSloped = sloped >> 11;
    term.excitement += Scale(std::min(longSloped, 4), Fixed(7.5));
    term.nausea += Scale(std::min(longSloped, 8), Fixed(7.5));
    term.excitement += Scale(std::min((sloped >> 8) & 7, 6), 0x42aaa);
    term.excitement += Scale(std::min((sloped >> 5) & 7, 6), 0x3aaaa);
    term.excitement += Scale(std::min(sloped & 0x1f, 7), 0x2db6d);

    // The mask leaves out the length share kept in the top three bits. Excitement stops at six
    // inversions, but intensity and nausea keep growing: three inversions add 79, 150 and 64.
    const int32_t inversions = ride.undercoverAndInversions & 0x1f;
    term.excitement += Scale(std::min(inversions, 6), 0x1aaaaa);
    term.intensity += inversions * 50;
    term.nausea += Scale(inversions, 0x15aaaa);
    return term;
}

// Excitement counts at most nine drops, while intensity and nausea count them all. Four drops with
// a highest of 40 give 44 + 9 = 53 excitement, 56 + 19 = 75 intensity and 40 + 6 = 46 nausea.
RideRatingContribution RideRatingDropsTerm(const RideRecord& ride) {
    const int32_t drops = ride.dropsAndChainLifts & 0x3f;
    const int32_t highest = ride.highestDropHeight;
    return {Scale(std::min(drops, 9), 0xb1c71) + Scale(highest, 0x3e80),
            Scale(drops, 0xe2aaa) + Scale(highest, 0x7d00), drops * 10 + Scale(highest, 0x2800)};
}

RideRatingContribution RideRatingPartialLengthTerm(const RideRecord& ride) {
    const int32_t length = ride.undergroundLength >> 16;
    RideRatingContribution term{Scale(std::min(length, 1000), 0x23d7), Scale(std::min(length, 2000), 0x2666),
                                Scale(std::min(length, 1000), Fixed(0.25))};
    uint16_t crossings;
    static_assert(sizeof crossings == sizeof ride.testRunWordCC);
    // The value is kept as raw bytes, so it is copied out rather than read through a cast pointer,
    // which could break alignment and aliasing rules. The assertion above stops the build if the
    // sizes ever differ.
    std::memcpy(&crossings, ride.testRunWordCC, sizeof crossings);
    term.excitement += Scale(crossings, 0x7684b);
    const uint8_t underground = ride.undergroundCrossings;
    if (underground & 0x40) term = {term.excitement + 20, term.intensity, term.nausea + 15};
    if (underground & 0x20) term = {term.excitement + 20, term.intensity, term.nausea + 15};
    // The low five bits are a count, separate from the two flags above; from 11 upwards it is
    // worth 129 points.
    term.excitement += Scale(std::min(underground & 0x1f, 11), 0xbd174);
    return term;
}

// Turns the gathered statistics into one excitement figure. Each count has its own cap, so no
// single feature can dominate, and some entries matter only by being present at all.
int32_t RideRatingSurroundingsTerm() {
    const uint16_t* s = GameState.rideRatingCalcState.statistics;
    int32_t e = 0;
    e += Scale(std::min<int32_t>(s[StatOverWater], 60), 0xaaaa);
    e += Scale(std::min<int32_t>(s[StatWaterAtPiece], 22), 0x245d1);
    e += Scale(std::min<int32_t>(s[StatWaterJustBelow], 10), Fixed(2));
    e += Scale(std::min<int32_t>(s[StatWaterFarBelow], 40), Fixed(0.625));
    e += Scale(std::min<int32_t>(s[StatAtGroundLevel], 70), 0x1b6db);
    // Unlike Bumped, this adds the 8 even to a count of zero, so the line gives at least 50
    // points, and 75 from a count of 4.
    e += Scale(std::min<int32_t>(s[StatQueueBelow] + 8, 12), Fixed(6.25));
    if (s[StatQueueTouchingBelow] != 0) e += 40;
    if (s[StatQueueTouchingAbove] != 0) e += 45;
    // One such path gives 11 times 3.75, or 41 points; ten or more give 75.
    e += Scale(Bumped(s[StatPathTouchingBelow], 10, 20), Fixed(3.75));
    e += Scale(Bumped(s[StatPathTouchingAbove], 10, 20), Fixed(4.25));
    e += Scale(Bumped(s[StatOwnTrackTouching], 10, 15), 0x35555);
    e += Scale(std::min<int32_t>(s[StatOwnTrackNear], 5), Fixed(6));
    e += Scale(Bumped(s[StatOtherRideOnTile], 10, 15), 0x2aaaa);
    e += Scale(Bumped(s[StatOtherRideTouching], 10, 15), 0x4aaaa);
    e += Scale(std::min<int32_t>(s[StatOtherRideNear], 5), Fixed(9));
    e += Scale(std::min<int32_t>(s[StatSceneryBeside], 35), 0x16db6);
    e += Scale(std::min<int32_t>(s[StatSceneryBelowBeside], 35), 0xdb6d);
    if (s[StatOwnStationTouching] != 0) e += 55;
    if (s[StatOwnStationNear] != 0) e += 25;
    // The smaller extra and cap make this nearly a yes or no: one crossing gives 100 points, two
    // or more give 120.
    e += Scale(Bumped(s[StatLoopCrossingTrack], 4, 6), Fixed(20));
    e += Scale(Bumped(s[StatLoopCrossingPath], 4, 6), Fixed(15));
    if (s[StatLoopThroughLoop] != 0) e += 100;
    e += Scale(Bumped(s[StatUnderLoop], 4, 6), Fixed(10));
    e += Scale(Bumped(s[StatPathBeside], 10, 20), Fixed(1.75));
    e += Scale(Bumped(s[StatOtherRideBeside], 10, 20), Fixed(2.25));
    e += Scale(Bumped(s[StatLandRisingBeside], 10, 20), Fixed(2.5));
    return e;
}

// Scores the scenery around the ride's first station, or around the entrance for a hedge maze. It
// returns 0 when that place is not set or has no map elements, and a fixed 40 when the station
// lies below the surface, in which case no scenery is counted.
int32_t RideRatingStationAreaTerm(const RideRecord& ride) {
    constexpr int Reach = 5; // tiles each way: 11 x 11
    constexpr int MostScenery = 47;
    constexpr int32_t Underground = 40;
    const int station = ride.type == RideTypeHedgeMaze ? 0 : FirstStation(ride);
    if (station < 0) return 0;
    const uint16_t tile =
        ride.type == RideTypeHedgeMaze ? ride.stationEntrance[0] : ride.stationStart[station];
    if (tile == RideStationNone) return 0;
    // A tile is packed with x in the low byte and y in the high byte: 0x3214 is x 20, y 50.
    const int tileX = tile & 0xff;
    const int tileY = tile >> 8;
    const MapElement* surface = MapTileFirst(tileX, tileY);
    if (surface == nullptr) return 0;
    if (surface->baseHeight > ride.stationHeight[station]) return Underground;
    int count = 0;
    for (int y = tileY - Reach; y <= tileY + Reach; y++)
        for (int x = tileX - Reach; x <= tileX + Reach; x++) {
            // Near the map edge part of the square falls outside, and those tiles must be skipped
            // before their elements are looked up.
            if (!TileInMap(x, y)) continue;
            // A tile's elements lie one after another, and the last is known just by its flag, so
            // the test comes after the element has been counted.
            for (const MapElement* element = MapTileFirst(x, y);; element++) {
                const uint8_t type = element->Type();
                if (type == MapElementTypeSmallScenery || type == MapElementTypeLargeScenery) count++;
                if (element->IsLastForTile()) break;
            }
        }
    return 5 * std::min(count, MostScenery);
}

// Every threshold reached takes a quarter of what is left, so the cuts compound. At intensity 1250
// three apply, and 400 excitement falls to 300, 225 and then 169.
int32_t RideRatingIntensityPenalty(int32_t excitement, int32_t intensity) {
    for (const int32_t threshold : {1000, 1100, 1200, 1320, 1450})
        if (intensity >= threshold) excitement -= excitement >> 2;
    return excitement;
}

uint8_t RideRatingLengthShareEighths(const RideRecord& ride) {
    int64_t total = 0;
    for (const int32_t length : ride.stationSectionLength)
        total += length;
    // Dividing by an eighth of the total gives the share directly: 620 underground out of 800 is
    // 620 / 100, so 6. The check below prevents a division by zero when the track has no measured
    // length, and the cap of 7 fits the three bits LengthShareStore has.
    const int64_t eighth = total >> 3;
    if (eighth <= 0) return 0;
    return uint8_t(std::min<int64_t>(7, std::max<int64_t>(ride.undergroundLength, 0) / eighth));
}

void RideRunningCostUpdate(RideRecord& ride) {
    const RideTypeRunningCostRecord& terms = RideTypeRunningCostTable[ride.type];
    const uint16_t* statistics = GameState.rideRatingCalcState.statistics;
    int64_t cost = terms.base;
    // The bits above the six-bit drop count hold the chain lifts.
    cost += int64_t{terms.perChainLift} * (ride.dropsAndChainLifts >> 6);
    // The length price is per 1024 units, and it is multiplied before the shift so that short
    // rides keep their share.
    cost += (int64_t{WholeSectionLengths(ride)} * terms.perLengthUnit) >> 10;
    if (ride.lifecycleFlags & RideLifecycleOnRidePhoto) cost += terms.onRidePhoto;
    cost += int64_t{terms.perBooster} * statistics[StatBoosters];
    cost += int64_t{terms.perBrake} * statistics[StatBrakes];
    cost += int64_t{terms.perTrain} * ride.trainCount;
    cost += int64_t{terms.perCar} * ride.carsPerTrain;
    cost += int64_t{terms.perStation} * ride.stationCount;
    // Scales the sum by 10/16, so 160 becomes 100. The cap keeps a real cost from ever equalling
    // RideRunningCostUnknown and from wrapping when narrowed.
    ride.runningCost = uint16_t(std::min<int64_t>((cost * 10) >> 4, RideRunningCostUnknown - 1));
    ride.windowInvalidateFlags |= RideWindowIncome;
}

void RideRatingsCalculate(uint8_t index) {
    RideRecord* found = RideGet(index);
    if (found == nullptr) return;
    RideRecord& ride = *found;
    // The table is indexed straight by type, so its rows must stay in the order of the type
    // numbers.
    const RideRatingRow& row = RideRatingTable[ride.type];
    if (row.kind == RideRatingKindStall) {
        RideRunningCostUpdate(ride);
        return;
    }
    Ratings ratings;
    uint8_t share = row.lengthShareStored;
    if (row.kind == RideRatingKindTracked) {
        // Without test results nothing is written, so the earlier ratings, running cost and
        // decline factor all stay as they were.
        if (!(ride.lifecycleFlags & RideLifecycleTestResults)) return;
        ratings = TrackedRatings(ride, row);
        share = RideRatingLengthShareEighths(ride);
    } else {
        // These rides have no test run to wait for, so they are marked as having results right
        // here.
        ride.lifecycleFlags |= RideLifecycleTestResults | RideLifecycleRatedWithoutMeasurements;
        ratings = UntestedRatings(ride, row);
    }
    ride.reliabilityDeclineFactor = ride.mode == RideModePoweredLaunch && row.declineFactorPoweredLaunch != 0
                                        ? row.declineFactorPoweredLaunch
                                        : row.declineFactor;
    // Uses the full 32-bit totals, so it must come before StoredRating clamps them.
    ratings.excitement = RideRatingIntensityPenalty(ratings.excitement, ratings.intensity);
    ride.excitement = StoredRating(ratings.excitement);
    ride.intensity = StoredRating(ratings.intensity);
    ride.nausea = StoredRating(ratings.nausea);
    RideRunningCostUpdate(ride);
    LengthShareStore(ride, share);
    // Works on the stored excitement, after the intensity penalty and the clamp. For the Miniature
    // Railroad, 480 with a share of 6 or 7 becomes 120; a row value of 0 turns the rule off.
    if (row.quarterExcitementAtLengthShare != 0 && share >= row.quarterExcitementAtLengthShare)
        ride.excitement = int16_t(ride.excitement / 4);
}
