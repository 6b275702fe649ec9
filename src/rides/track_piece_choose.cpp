// The piece the construction window's selections describe: tables from (curve, slopes, banks) to
// the 172 piece types, and where that piece's origin lies relative to the arrow.
#include <array>

#include "core/game_state_image.h"
#include "rides/ride_construction.h"
#include "rides/ride_type.h"
#include "rides/track_pieces.h"

namespace {

// Marks combinations without a piece. Piece numbers run from 0 to 171, so 0xff cannot be mistaken
// for one.
constexpr uint8_t Nothing = 0xff;

struct FirstPieceRow {
    uint8_t rideType;
    uint8_t piece;
};
// Tracked rides start with a platform piece; these types start with a base or a tower.
constexpr FirstPieceRow FirstPieceRows[] = {
    {12, 66},  {14, 66},  {20, 101}, {21, 110}, {38, 110}, {25, 111}, {26, 116}, {27, 119}, {28, 118},
    {29, 118}, {30, 118}, {31, 118}, {32, 118}, {34, 118}, {36, 118}, {43, 118}, {45, 118}, {48, 118},
    {35, 121}, {37, 122}, {33, 123}, {39, 123}, {40, 123}, {41, 123}, {46, 123}, {47, 123},
};
// Every type first gets the platform piece and the rows then overwrite their own types. The table
// is built at compile time, so a row with a ride type out of range does not compile.
constexpr auto FirstPieces = [] {
    std::array<uint8_t, RideTypeCount> table{};
    table.fill(TrackPieceStationEnd);
    for (const FirstPieceRow& row : FirstPieceRows)
        table[row.rideType] = row.piece;
    return table;
}();

struct PiecePair {
    uint8_t from;
    uint8_t to;
};
constexpr PiecePair EnclosedPairs[] = {
    {0, 68},  {4, 69},  {5, 70},  {6, 71},  {7, 72},  {8, 73},  {9, 74},  {10, 75}, {11, 76}, {12, 77},
    {13, 78}, {14, 79}, {15, 80}, {16, 81}, {17, 82}, {38, 83}, {39, 84}, {42, 85}, {43, 86},
};
// Starts with each piece standing for itself and then enters the pairs, so a piece without an
// enclosed form maps to itself: 4 gives 69, while 1 stays 1.
constexpr auto TrackEnclosedVariantTable = [] {
    std::array<uint8_t, TrackPieceCount> table{};
    for (int piece = 0; piece < TrackPieceCount; piece++)
        table[piece] = uint8_t(piece);
    for (const PiecePair& pair : EnclosedPairs)
        table[pair.from] = pair.to;
    return table;
}();

// Bank code 0, 2, 4 as an index 0, 1, 2; upside down has no index.
constexpr int BankIndex(uint8_t bank) {
    // Callers must test for -1 before indexing, and they answer it with Nothing.
    return bank == TrackBankNone ? 0 : bank == TrackBankLeft ? 1 : bank == TrackBankRight ? 2 : -1;
}

// Level straight track by start bank and end bank.
constexpr uint8_t LevelPieces[2][3][3] = {
    {{0, 18, 19}, {20, 32, Nothing}, {21, Nothing, 33}},
    {{141, 158, 159}, {160, 170, Nothing}, {161, Nothing, 171}},
};

// Which end's bank picks the piece in a row. A slope that begins on the level can only be banked
// at its start, one that ends on the level only at its end.
enum class BankedBy : uint8_t { Neither, Start, End };
struct StraightRow {
    uint8_t startSlope;
    uint8_t endSlope;
    BankedBy bankedBy;
    uint8_t pieces[3]; // by that bank: none, left, right
};
// The bank makes no difference to these pieces, so all three places hold the same one.
constexpr StraightRow Row(uint8_t s0, uint8_t s1, uint8_t piece) {
    return {s0, s1, BankedBy::Neither, {piece, piece, piece}};
}
constexpr StraightRow Row(uint8_t s0, uint8_t s1, BankedBy by, uint8_t none, uint8_t left, uint8_t right) {
    return {s0, s1, by, {none, left, right}};
}
// The search takes the first row that fits, so each pair of slopes should stand here once. Start
// slope 0 and end slope 2 with a left bank at the start give piece 24.
constexpr StraightRow StraightRows[] = {
    Row(2, 2, 4),    Row(4, 4, 5),    Row(6, 6, 10),   Row(8, 8, 11),
    Row(10, 10, 126), Row(18, 18, 127),
    Row(0, 2, BankedBy::Start, 6, 24, 25),  Row(0, 6, BankedBy::Start, 12, 28, 29),
    Row(2, 0, BankedBy::End, 9, 26, 27),    Row(6, 0, BankedBy::End, 15, 30, 31),
    Row(0, 4, 62),   Row(0, 8, 64),   Row(4, 0, 63),   Row(8, 0, 65),
    Row(2, 4, 7),    Row(4, 2, 8),    Row(6, 8, 13),   Row(8, 6, 14),
    Row(4, 10, 128), Row(10, 4, 130), Row(8, 18, 131), Row(18, 8, 129),
};
// Diagonal track has no vertical pieces.
constexpr StraightRow DiagonalRows[] = {
    Row(2, 2, 142),  Row(4, 4, 143),  Row(6, 6, 148),  Row(8, 8, 149),
    Row(0, 2, BankedBy::Start, 144, 162, 163), Row(0, 6, BankedBy::Start, 150, 166, 167),
    Row(2, 0, BankedBy::End, 147, 164, 165),   Row(6, 0, BankedBy::End, 153, 168, 169),
    Row(0, 4, 154),  Row(0, 8, 156),  Row(4, 0, 155),  Row(8, 0, 157),
    Row(2, 4, 145),  Row(4, 2, 146),  Row(6, 8, 151),  Row(8, 6, 152),
};

// Curves by selection 1..8 and column: level unbanked, level banked, slope 2, 6, 4, 8.
constexpr uint8_t CurvePieces[8][6] = {
    {16, 22, 34, 36, Nothing, Nothing},
    {17, 23, 35, 37, Nothing, Nothing},
    {42, 44, 46, 48, 95, 97},
    {43, 45, 47, 49, 96, 98},
    {50, Nothing, Nothing, Nothing, 95, 97},
    {51, Nothing, Nothing, Nothing, 96, 98},
    {133, 137, Nothing, Nothing, Nothing, Nothing},
    {134, 138, Nothing, Nothing, Nothing, Nothing},
};
// Large curves that start on a diagonal.
constexpr uint8_t DiagonalLargeCurvePieces[2][2] = {{135, 139}, {136, 140}};

// Finds the column of CurvePieces. The bank counts only on level track, where left and right share
// a column because the curve's own direction already tells them apart. Steeper transitions have no
// column and give -1.
constexpr int CurveColumn(uint8_t slope, uint8_t bank) {
    switch (slope) {
    case TrackSlopeFlat:
        return bank == TrackBankNone ? 0 : (bank == TrackBankLeft || bank == TrackBankRight) ? 1 : -1;
    case TrackSlopeUp25:
        return 2;
    case TrackSlopeDown25:
        return 3;
    case TrackSlopeUp60:
        return 4;
    case TrackSlopeDown60:
        return 5;
    default:
        return -1;
    }
}

uint8_t StraightPiece(bool diagonal, uint8_t s0, uint8_t s1, uint8_t b0, uint8_t b1) {
    // Level track is looked up apart from the slopes because both of its banks matter. On straight
    // track, a left bank at the start and none at the end give LevelPieces[0][1][0], piece 20.
    if (s0 == TrackSlopeFlat && s1 == TrackSlopeFlat) {
        const int start = BankIndex(b0), end = BankIndex(b1);
        return start < 0 || end < 0 ? Nothing : LevelPieces[diagonal][start][end];
    }
    const auto pick = [&](const auto& rows) -> uint8_t {
        for (const StraightRow& row : rows) {
            if (row.startSlope != s0 || row.endSlope != s1) continue;
            // Rows that ignore the bank always use the first place, even when a bank is upside
            // down. The others refuse upside down, which has no index.
            const int bank = row.bankedBy == BankedBy::Start ? BankIndex(b0)
                             : row.bankedBy == BankedBy::End ? BankIndex(b1)
                                                             : 0;
            return bank < 0 ? Nothing : row.pieces[bank];
        }
        return Nothing;
    };
    return diagonal ? pick(DiagonalRows) : pick(StraightRows);
}

uint8_t CurvePiece(uint8_t curve, bool startsDiagonal, uint8_t s0, uint8_t s1, uint8_t b1) {
    // Curves do not change slope along their length, so differing slopes have no piece.
    if (s0 != s1) return Nothing;
    const int column = CurveColumn(s0, b1);
    if (column < 0) return Nothing;
    if ((curve == CurveLargeLeft || curve == CurveLargeRight) && startsDiagonal)
        return DiagonalLargeCurvePieces[curve - CurveLargeLeft][column];
    // The end bank alone chooses between the plain and the banked curve: the first selection on
    // level track gives 16 unbanked and 22 banked.
    return CurvePieces[curve - CurveLeft][column];
}

// Tells whether a piece chosen directly fits the slopes and banks at its ends. Pieces not listed
// here are accepted without a check.
bool SpecialAllowed(uint8_t piece, bool backwards, uint8_t s0, uint8_t s1, uint8_t b0, uint8_t b1) {
    switch (piece) {
    case TrackPieceStationEnd:
    case 38:
    case 39:
        return s0 == TrackSlopeFlat && s1 == TrackSlopeFlat && b0 == TrackBankNone && b1 == TrackBankNone;
    case TrackPieceLeftVerticalLoop:
    case TrackPieceRightVerticalLoop:
        // A loop is entered from a gentle climb and left on a gentle descent. Building forwards
        // the known end is its start, building backwards it is its end, so only that one is
        // tested.
        return b0 == TrackBankNone && b1 == TrackBankNone &&
               (backwards ? s1 == TrackSlopeDown25 : s0 == TrackSlopeUp25);
    default:
        return true;
    }
}

// The bit that marks a diagonal direction; the low two bits still hold the quarter turn.
constexpr uint8_t DirectionDiagonal = 4;

} // namespace

uint8_t RideTypeFirstPiece(uint8_t rideType) {
    return RideTypeValid(rideType) ? FirstPieces[rideType] : uint8_t(TrackPieceStationEnd);
}

uint8_t TrackEnclosedVariant(uint8_t piece) {
    return TrackPieceValid(piece) ? TrackEnclosedVariantTable[piece] : piece;
}

// The ride type is used as an index unchecked, so callers must pass a valid one; TrackPieceChoose
// checks it first.
uint32_t RideTypeTrackFeatures(uint8_t rideType) {
    return GameState.parkRecord.trackFeatureAvailability[rideType];
}

// Turns the construction state into a piece with its place, direction and speed. It returns false,
// leaving choice untouched, when the ride is absent or the selections describe no piece. It can
// also change the state itself, by clearing a chain lift that the piece cannot carry.
bool TrackPieceChoose(TrackPieceChoice& choice) {
    RideConstructionState& c = RideConstruction;
    const RideRecord* ride = RideGet(c.ride);
    if (ride == nullptr || !RideTypeValid(ride->type)) return false;
    const bool backwards = c.mode == ConstructionModeBackwards;
    // Slopes and banks are put in the order in which a train meets them. When building backwards
    // the new piece lies before the existing track, so the current selection is its start and the
    // previous one its end.
    const uint8_t s0 = backwards ? c.slope : c.previousSlope, s1 = backwards ? c.previousSlope : c.slope;
    const uint8_t b0 = backwards ? c.bank : c.previousBank, b1 = backwards ? c.previousBank : c.bank;
    const bool diagonal = (c.position.direction & DirectionDiagonal) != 0;

    uint8_t piece = Nothing;
    if (c.curve == TrackCurveNeverConnects) return false;
    if (c.curve >= TrackCurvePieceFirst) {
        // Higher curve values name a piece directly, counted from TrackCurvePieceFirst, so the
        // slope tables are bypassed and SpecialAllowed judges the ends instead.
        piece = uint8_t(c.curve - TrackCurvePieceFirst);
        if (!TrackPieceValid(piece) || !SpecialAllowed(piece, backwards, s0, s1, b0, b1)) return false;
    } else if (c.curve == CurveStraight) {
        piece = StraightPiece(diagonal, s0, s1, b0, b1);
    } else if (c.curve <= CurveLargeRight) {
        // Backwards, the arrow stands at the curve's end. A large curve has one straight and one
        // diagonal end, so its start is the opposite of what the arrow shows.
        piece = CurvePiece(c.curve, backwards ? !diagonal : diagonal, s0, s1, b1);
    }
    if (piece == Nothing) return false;

    const uint32_t rideFlags = RideTypeInfo[ride->type].flags;
    bool chainLift = (c.chainLift & 1) != 0;
    if ((rideFlags & RideTypeFlagTrackStyles) && c.trackStyle == 1) {
        piece = TrackEnclosedVariant(piece);
        // Enclosed pieces are built without a chain lift, but the selection in the state is kept
        // for when the style changes back.
        chainLift = false;
    }
    if (chainLift) {
        const uint16_t pieceFlags = TrackPieceFlags[piece];
        const bool curvedAllowed = (RideTypeTrackFeatures(ride->type) >> TrackFeatureChainLiftCurved) & 1;
        if (!(pieceFlags & TrackPieceFlagLiftHill) ||
            (!curvedAllowed && (pieceFlags & TrackPieceFlagLiftHillCurved))) {
            chainLift = false;
            // Here the state is cleared as well, so the selection does not go on showing a lift
            // that the piece cannot have.
            c.chainLift = 0;
        }
    }
    // Stays 0 for all but brakes and boosters, which each take their own setting.
    uint32_t speed = 0;
    if (piece == TrackPieceBrakes) speed = c.brakeSpeed;
    if (piece == TrackPieceBooster) speed = c.boosterSpeed;

    const TrackPieceCoordinates& coordinates = TrackPieceCoordinatesTable[piece];
    int32_t x = c.position.x, y = c.position.y, z;
    uint8_t direction;
    if (!backwards) {
        // Forwards, the start of the piece has to lie at the arrow, so the origin is lower by the
        // start height.
        z = c.position.z - coordinates.startZ;
        direction = c.position.direction;
    } else {
        // Backwards, the end of the piece has to meet the arrow, so height and position are worked
        // back from the end.
        z = c.position.z - coordinates.endZ;
        // The arrow points away from the track, so its reverse is the heading at the piece's end.
        // With arrow direction 1, reversed to 3, end direction 3 and start direction 0, the piece
        // is laid in direction 0 and ends heading 3.
        direction = uint8_t((((c.position.direction ^ 2) - coordinates.endDirection + coordinates.startDirection) & 3) |
                            (coordinates.startDirection & DirectionDiagonal));
        const TrackOffset end = TrackOffsetRotate(coordinates.endX, coordinates.endY, direction);
        x -= end.x;
        y -= end.y;
    }
    // The height fills the low 16 bits and the speed the high ones: height 0x70 with speed 8 gives
    // 0x00080070. The mask keeps a negative height from spilling into the speed.
    choice = {c.ride,
              piece,
              uint8_t(direction & 3),
              x,
              y,
              int32_t(uint32_t(z & 0xffff) | (speed << 16)),
              chainLift};
    return true;
}
