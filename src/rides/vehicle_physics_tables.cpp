/*
 * Works out at compile time the angle, gravity and cosine of each pitch and bank image, the steps
 * of free movement by heading, and the curve radii of track pieces. The tables depend on each
 * other in order: pitch angles are recovered from the given gravities, then gravities and cosines
 * without a given value are worked out from those angles. Cosines end up as fractions of 2^31 and
 * angles as tenths of a degree. References at the end expose the arrays without copying them,
 * while radii go through a function because some change with progress along the piece.
 */
#include "rides/vehicle_physics_tables.h"

#include "rides/track_piece_shapes.h"

namespace {

constexpr double Pi = 3.14159265358979323846;

// Sine of an angle in degrees, good to well below one part in 2^31 for a constant table.
constexpr double SineDegrees(double degrees) {
    // Bring the angle within half a turn of zero, so that one fold below is enough.
    while (degrees > 180.0)
        degrees -= 360.0;
    while (degrees < -180.0)
        degrees += 360.0;
    // Sine is symmetric about 90 degrees, so 150 becomes 30. Keeping x within pi/2 lets the short
    // series converge.
    if (degrees > 90.0) degrees = 180.0 - degrees;
    if (degrees < -90.0) degrees = -180.0 - degrees;
    const double x = degrees * Pi / 180.0;
    double term = x;
    double sum = x;
    for (int n = 1; n < 14; n++) {
        // Each Taylor term comes from the one before: n = 1 turns x into -x^3/6, n = 2 turns that
        // into x^5/120.
        term *= -x * x / double((2 * n) * (2 * n + 1));
        sum += term;
    }
    return sum;
}

constexpr double CosineDegrees(double degrees) {
    return SineDegrees(degrees + 90.0);
}

// Halves go away from zero, since the cast drops the fraction: -2.5 becomes -3. The result must
// fit 32 bits.
constexpr int32_t Round(double value) {
    return int32_t(value < 0 ? value - 0.5 : value + 0.5);
}

// Fraction of 2^31: 0.5 gives 0x40000000. Exactly 1.0 would be one more than an int32_t holds, so
// it becomes the largest value; -1.0 fits as the smallest.
constexpr int32_t Scaled(double value) {
    if (value >= 1.0) return 0x7fffffff;
    const double scaled = value * 2147483648.0;
    return scaled <= -2147483648.0 ? int32_t(-2147483647 - 1) : Round(scaled);
}

constexpr int16_t Tenths(double degrees) {
    return int16_t(Round(degrees * 10.0));
}

// The loop climbs through 9-15 to 16 (upside down) and falls through 23-17.
constexpr int32_t GivenGravity[24] = {0,      -124548, -243318, -416016, -546342, 124548,  243318,  416016,
                                      546342, -617604, -642000, -620172, -555972, -453894, -321000, -166278,
                                      0,      617604,  642000,  620172,  555972,  453894,  321000,  166278};
// The largest magnitude in the given table, reached at images 10 and 18, where the track is
// vertical.
constexpr double GravityAtRightAngle = 642000.0;

// Diagonal track climbs 16 over a diagonal step of 32 x 1.414; the transitions half as steeply.
constexpr double DiagonalGentle = 14.85;
constexpr double DiagonalSteep = 46.69;
constexpr double DiagonalTransition = 7.43;

// Images no step below writes, such as 0 and 44-49, keep the angle 0 and so count as level.
constexpr auto PitchAngles = [] {
    struct Table {
        int16_t values[VehiclePitchImageCount];
    } t{};
    // The slope and loop images: the angle whose sine the given gravity is.
    for (int pitch = 1; pitch < 24; pitch++) {
        // Climbing has negative gravity but a positive angle, hence the sign change.
        const double ratio = -GivenGravity[pitch] / GravityAtRightAngle;
        double low = -90.0, high = 90.0;
        // Sine rises throughout -90..90, so halving the interval closes in on the angle; 60
        // halvings leave far less than a tenth of a degree.
        for (int i = 0; i < 60; i++) {
            const double mid = (low + high) / 2;
            (SineDegrees(mid) < ratio ? low : high) = mid;
        }
        double angle = (low + high) / 2;
        // The search cannot leave -90..90, so images past the vertical take the other angle with
        // the same sine. Image 14 has ratio 0.5: 30 becomes 150, stored as 1500. Image 22 likewise
        // goes from -30 to -150.
        if (pitch >= 11 && pitch <= 16) angle = 180.0 - angle;
        if (pitch >= 19) angle = -180.0 - angle;
        t.values[pitch] = Tenths(angle);
    }
    // Images 24-43 are four runs of five, 30 degrees apart, two rising and two falling: image 31
    // (group 1, step 2) is 900, image 41 is -900.
    for (int group = 0; group < 4; group++)
        for (int step = 0; step < 5; step++)
            t.values[24 + group * 5 + step] = Tenths((group < 2 ? 30.0 : -30.0) * (step + 1));
    const double diagonal[6] = {DiagonalTransition,  DiagonalGentle,  DiagonalSteep,
                                -DiagonalTransition, -DiagonalGentle, -DiagonalSteep};
    for (int i = 0; i < 6; i++)
        t.values[50 + i] = Tenths(diagonal[i]);
    return t;
}();

// Given gravities are kept exactly; the others use the angle already rounded to tenths. Image 24,
// at 300 tenths, gives -321000, the same as image 14.
constexpr auto Gravity = [] {
    struct Table {
        int32_t values[VehiclePitchImageCount];
    } t{};
    for (int pitch = 0; pitch < VehiclePitchImageCount; pitch++)
        t.values[pitch] = pitch < 24
                              ? GivenGravity[pitch]
                              : Round(-GravityAtRightAngle * SineDegrees(PitchAngles.values[pitch] / 10.0));
    return t;
}();

constexpr double GivenPitchCosines[44] = {
    1.0,   0.981, 0.925,  0.762, 0.525,  0.981,  0.925,  0.762, 0.525,         // level, up, down
    0.027, 0.0,   -0.259, -0.5,  -0.707, -0.866, -0.966, -1.0,                 // a loop up and over
    0.027, 0.0,   -0.259, -0.5,  -0.707, -0.866, -0.966,                       // and down
    0.866, 0.5,   0.0,    -0.5,  -0.866, 0.866,  0.5,    0.0,   -0.5,  -0.866, // corkscrews
    0.866, 0.5,   0.0,    -0.5,  -0.866, 0.866,  0.5,    0.0,   -0.5,  -0.866};

constexpr auto PitchCosines = [] {
    struct Table {
        int32_t values[VehiclePitchImageCount];
    } t{};
    // The given cosines cover images 0-43, so this limit must match that array's length. Later
    // images use their angle.
    for (int pitch = 0; pitch < VehiclePitchImageCount; pitch++)
        t.values[pitch] =
            Scaled(pitch < 44 ? GivenPitchCosines[pitch] : CosineDegrees(PitchAngles.values[pitch] / 10.0));
    return t;
}();

// In the same order as BankAngles, so the two must change together: bank 7 is 1000 tenths, and the
// cosine of 100 degrees is -0.174. Opposite banks share a cosine.
constexpr double GivenBankCosines[VehicleBankImageCount] = {1.0,   0.976, 0.906,  0.976,  0.906,
                                                            0.643, 0.259, -0.174, -0.574, -0.866,
                                                            0.643, 0.259, -0.174, -0.574, -0.866};

constexpr auto BankCosines = [] {
    struct Table {
        int32_t values[VehicleBankImageCount];
    } t{};
    for (int bank = 0; bank < VehicleBankImageCount; bank++)
        t.values[bank] = Scaled(GivenBankCosines[bank]);
    return t;
}();

constexpr int16_t BankAngles[VehicleBankImageCount] = {0,    125,  250,  -125, -250,  500,   750,  1000,
                                                       1250, 1500, -500, -750, -1000, -1250, -1500};

// Entries go in pairs, an even heading and the odd one after it. On an axis or diagonal both are
// equal; in between, the even entry steps along the axis and the odd one diagonally. The third
// value is about 1.414 times larger for a diagonal step.
constexpr auto FreeMoveSteps = [] {
    struct Table {
        VehicleFreeMoveStep values[32];
    } t{};
    constexpr int8_t AxisX[4] = {-1, 0, 1, 0};
    constexpr int8_t AxisY[4] = {0, 1, 0, -1};
    for (int heading = 0; heading < 32; heading += 2) {
        // Headings 2 short of an axis round up to it: 6 gives axis 1, and 30 wraps round to axis
        // 0.
        const int axis = (heading + 2) / 8 % 4; // the nearer axis heading for the ones between
        const int eighth = heading / 4;         // 0..7: even on an axis, odd on a diagonal
        VehicleFreeMoveStep axisStep{AxisX[axis], AxisY[axis], 0x220c};
        const int first = eighth / 2 % 4;
        const int second = (first + 1) % 4;
        const VehicleFreeMoveStep diagonalStep{int8_t(AxisX[first] + AxisX[second]),
                                               int8_t(AxisY[first] + AxisY[second]), 0x3027};
        if (heading % 8 == 0) {
            t.values[heading] = t.values[heading + 1] = axisStep;
        } else if (heading % 8 == 4) {
            t.values[heading] = t.values[heading + 1] = diagonalStep;
        } else {
            // Between an axis and a diagonal: the diagonal is the one on the same side of the axis.
            const int diagonalEighth = heading % 8 == 2 ? eighth + 1 : eighth;
            // Heading 2 moves up to eighth 1 and heading 6 is already in it, so both get the
            // diagonal between axes 0 and 1, (-1, 1).
            const int d1 = diagonalEighth / 2 % 4;
            const int d2 = (d1 + 1) % 4;
            t.values[heading] = axisStep;
            t.values[heading + 1] = {int8_t(AxisX[d1] + AxisX[d2]), int8_t(AxisY[d1] + AxisY[d2]), 0x3027};
        }
    }
    return t;
}();
// These checks pin both sides of a diagonal and the wrap past heading 28, where a slip in the
// index arithmetic would show.
static_assert(FreeMoveSteps.values[2].x == -1 && FreeMoveSteps.values[2].y == 0);
static_assert(FreeMoveSteps.values[3].x == -1 && FreeMoveSteps.values[3].y == 1);
static_assert(FreeMoveSteps.values[6].x == 0 && FreeMoveSteps.values[6].y == 1);
static_assert(FreeMoveSteps.values[7].x == -1 && FreeMoveSteps.values[7].y == 1);
static_assert(FreeMoveSteps.values[16].x == 1 && FreeMoveSteps.values[29].x == -1);
static_assert(FreeMoveSteps.values[29].y == -1 && FreeMoveSteps.values[30].x == -1);

// Radii of the pieces whose radius does not change along them.
struct RadiusRow {
    // A 0 here or in the lateral radius means no term for that direction.
    int16_t vertical;
    int16_t lateral;
    // Unlisted places are filled with 0 and skipped. A full row of eight has no ending 0; further
    // pieces need another row.
    uint8_t pieces[8]; // ended by 0: the flat piece has no radius
};

// A piece in two rows would take the later one. Pieces whose radius varies are handled in
// VehicleTrackRadiiGet, whose cases come before this table.
constexpr RadiusRow RadiusRows[] = {
    {103, 0, {6, 15, 24, 25, 30, 31, 71, 80}},
    {-103, 0, {9, 12, 26, 27, 28, 29, 74, 77}},
    {82, 0, {7, 14, 72, 79}},
    {-82, 0, {8, 13, 73, 78}},
    {56, 0, {62, 65}},
    {-56, 0, {63, 64, 132}},
    {120, 0, {124}},
    {110, 0, {128, 129}},
    {-110, 0, {130, 131}},
    {113, 0, {144, 153, 162, 163, 168, 169}},
    {-113, 0, {147, 150, 164, 165, 166, 167}},
    {95, 0, {145, 152}},
    {-95, 0, {146, 151}},
    {60, 0, {154, 157}},
    {-60, 0, {155, 156}},
    {0, 98, {16, 34, 36, 52, 54, 81, 106, 108}},
    {0, -98, {17, 35, 37, 53, 55, 82, 107, 109}},
    {0, 59, {42, 46, 48, 85}},
    {0, -59, {43, 47, 49, 86}},
    {0, 88, {95, 97}},
    {0, -88, {96, 98}},
    {0, 45, {50}},
    {0, -45, {51}},
    {0, 137, {133, 135}},
    {0, -137, {134, 136}},
    {200, 160, {22, 91, 93, 102, 104}},
    {200, -160, {23, 92, 94, 103, 105}},
    {100, 100, {44, 87, 89}},
    {100, -100, {45, 88, 90}},
    {52, 70, {58, 61}},
    {52, -70, {59, 60}},
    {270, 200, {137, 139}},
    {270, -200, {138, 140}},
};

struct RadiusTable {
    VehicleTrackRadii values[TrackPieceCount];
};

// Turns the rows into one entry per piece, so a lookup needs no search. Pieces in no row stay at
// {0, 0}.
constexpr RadiusTable FixedRadii = [] {
    RadiusTable t{};
    for (const RadiusRow& row : RadiusRows)
        for (uint8_t piece : row.pieces)
            if (piece != 0) t.values[piece] = {row.vertical, row.lateral};
    return t;
}();

} // namespace

// The references bind to constant arrays, so they are ready before any start-up code runs.
const int16_t (&VehiclePitchAngleTable)[VehiclePitchImageCount] = PitchAngles.values;
const int32_t (&VehiclePitchGravityTable)[VehiclePitchImageCount] = Gravity.values;
const int32_t (&VehiclePitchCosineTable)[VehiclePitchImageCount] = PitchCosines.values;
const int32_t (&VehicleBankCosineTable)[VehicleBankImageCount] = BankCosines.values;
const int16_t (&VehicleBankAngleTable)[VehicleBankImageCount] = BankAngles;
const VehicleFreeMoveStep (&VehicleFreeMoveSteps)[32] = FreeMoveSteps.values;

VehicleTrackRadii VehicleTrackRadiiGet(uint8_t piece, uint16_t progress) {
    const int32_t p = progress;
    switch (piece) {
    case 117: // the water splash dips and climbs out again
        if (p < 32) return {-150, 0};
        if (p < 64) return {150, 0};
        if (p < 96) return {0, 0};
        if (p < 128) return {150, 0};
        return {-150, 0};
    case 40:
    // The distance from progress 155 is halved and added to the least radius: 105 at progress 0,
    // 28 at 155. Division drops the half, so 154 and 156 give 28 too.
    case 41: // tightest at the top of the loop
        return {(p > 155 ? p - 155 : 155 - p) / 2 + 28, 0};
    case 56: // past the top the formula reaches 0, which is no term
        // The piece's list ends at progress 155, so the radius falls from 105 to 28; the formula
        // would reach 0 at 211.
        return {(155 - p) / 2 + 28, 0};
    case 57:
        // The reverse of piece 56: it starts at the top with 28 and widens to 105 at progress 155.
        return {p / 2 + 28, 0};
    case 38:
    case 83:
        // The curve changes sides at progress 48, so the sign flips there; pieces 39 and 84 mirror
        // it.
        return {0, p < 48 ? 98 : -98};
    case 39:
    case 84:
        return {0, p < 48 ? -98 : 98};
    default:
        // Progress does not matter here. A piece number beyond the table gets no radius instead of
        // reading past its end.
        return piece < TrackPieceCount ? FixedRadii.values[piece] : VehicleTrackRadii{0, 0};
    }
}
