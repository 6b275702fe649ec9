/*
 * Compares the constant track piece tables with values written out here, without setting up a park
 * or a ride. Rows of codes go through ExpectCodes, which reads a piece's slopes and banks from one
 * table and its kind of joint from another; the other tests read end directions, block lists and
 * block positions straight from the tables. The tests share no changing state, so their order does
 * not matter. Piece numbers index the tables directly, so a number added to a row must be below
 * TrackPieceCount.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "rides/track_pieces.h"

namespace {

// Rows are filled by position and the five codes share a type, so swapped values still compile.
// {24, 0, 2, 2, 0, false} reads: piece 24 goes from level to slope 2 while its bank goes from 2 to
// 0, from a straight joint.
struct Codes {
    uint8_t piece;
    uint8_t startSlope;
    uint8_t endSlope;
    uint8_t startBank;
    uint8_t endBank;
    bool diagonalStart;
};

void ExpectCodes(const Codes& row) {
    SCOPED_TRACE(int(row.piece));
    const TrackElementDefinition& definition = TrackElementDefinitionTable[row.piece];
    EXPECT_EQ(definition.startSlope, row.startSlope);
    EXPECT_EQ(definition.endSlope, row.endSlope);
    EXPECT_EQ(definition.startBank, row.startBank);
    EXPECT_EQ(definition.endBank, row.endBank);
    // The definition holds no sign of a diagonal start; that is a flag bit within startDirection,
    // compared with 0 to give a plain bool.
    EXPECT_EQ((TrackPieceCoordinatesTable[row.piece].startDirection & TrackDirectionSameTile) != 0,
              row.diagonalStart);
}

} // namespace

// The piece the construction window picks for each slope and bank choice must start and end with
// those codes, on a straight or a diagonal joint as chosen.
TEST(TrackPieceTables, ThePiecesOfTheChoiceTablesCarryTheirCodes) {
    // Rows that change a code come in reverse pairs, such as 131 from slope 8 to 18 and 129 from
    // 18 to 8.
    const Codes straight[] = {
        {0, 0, 0, 0, 0, false},     {32, 0, 0, 2, 2, false},   {33, 0, 0, 4, 4, false},
        {18, 0, 0, 0, 2, false},    {19, 0, 0, 0, 4, false},   {20, 0, 0, 2, 0, false},
        {21, 0, 0, 4, 0, false},    {4, 2, 2, 0, 0, false},    {5, 4, 4, 0, 0, false},
        {10, 6, 6, 0, 0, false},    {11, 8, 8, 0, 0, false},   {126, 10, 10, 0, 0, false},
        {127, 18, 18, 0, 0, false}, {6, 0, 2, 0, 0, false},    {24, 0, 2, 2, 0, false},
        {25, 0, 2, 4, 0, false},    {12, 0, 6, 0, 0, false},   {28, 0, 6, 2, 0, false},
        {29, 0, 6, 4, 0, false},    {9, 2, 0, 0, 0, false},    {26, 2, 0, 0, 2, false},
        {27, 2, 0, 0, 4, false},    {15, 6, 0, 0, 0, false},   {30, 6, 0, 0, 2, false},
        {31, 6, 0, 0, 4, false},    {62, 0, 4, 0, 0, false},   {64, 0, 8, 0, 0, false},
        {63, 4, 0, 0, 0, false},    {65, 8, 0, 0, 0, false},   {7, 2, 4, 0, 0, false},
        {8, 4, 2, 0, 0, false},     {13, 6, 8, 0, 0, false},   {14, 8, 6, 0, 0, false},
        {128, 4, 10, 0, 0, false},  {130, 10, 4, 0, 0, false}, {131, 8, 18, 0, 0, false},
        {129, 18, 8, 0, 0, false},
    };
    // The same combinations as the straight rows except those with slopes 10 and 18, for which no
    // diagonal piece is listed.
    const Codes diagonal[] = {
        {141, 0, 0, 0, 0, true}, {170, 0, 0, 2, 2, true}, {171, 0, 0, 4, 4, true}, {158, 0, 0, 0, 2, true},
        {159, 0, 0, 0, 4, true}, {160, 0, 0, 2, 0, true}, {161, 0, 0, 4, 0, true}, {142, 2, 2, 0, 0, true},
        {143, 4, 4, 0, 0, true}, {148, 6, 6, 0, 0, true}, {149, 8, 8, 0, 0, true}, {144, 0, 2, 0, 0, true},
        {162, 0, 2, 2, 0, true}, {163, 0, 2, 4, 0, true}, {150, 0, 6, 0, 0, true}, {166, 0, 6, 2, 0, true},
        {167, 0, 6, 4, 0, true}, {147, 2, 0, 0, 0, true}, {164, 2, 0, 0, 2, true}, {165, 2, 0, 0, 4, true},
        {153, 6, 0, 0, 0, true}, {168, 6, 0, 0, 2, true}, {169, 6, 0, 0, 4, true}, {154, 0, 4, 0, 0, true},
        {156, 0, 8, 0, 0, true}, {155, 4, 0, 0, 0, true}, {157, 8, 0, 0, 0, true}, {145, 2, 4, 0, 0, true},
        {146, 4, 2, 0, 0, true}, {151, 6, 8, 0, 0, true}, {152, 8, 6, 0, 0, true},
    };
    // Curves keep their codes from end to end. The last column tells only of the start: 133 has
    // false although it ends on a diagonal.
    const Codes curves[] = {
        {16, 0, 0, 0, 0, false}, {17, 0, 0, 0, 0, false}, {42, 0, 0, 0, 0, false},  {43, 0, 0, 0, 0, false},
        {50, 0, 0, 0, 0, false}, {51, 0, 0, 0, 0, false}, {133, 0, 0, 0, 0, false}, {134, 0, 0, 0, 0, false},
        {135, 0, 0, 0, 0, true}, {136, 0, 0, 0, 0, true}, {22, 0, 0, 2, 2, false},  {23, 0, 0, 4, 4, false},
        {44, 0, 0, 2, 2, false}, {45, 0, 0, 4, 4, false}, {137, 0, 0, 2, 2, false}, {138, 0, 0, 4, 4, false},
        {139, 0, 0, 2, 2, true}, {140, 0, 0, 4, 4, true}, {34, 2, 2, 0, 0, false},  {35, 2, 2, 0, 0, false},
        {46, 2, 2, 0, 0, false}, {47, 2, 2, 0, 0, false}, {36, 6, 6, 0, 0, false},  {37, 6, 6, 0, 0, false},
        {48, 6, 6, 0, 0, false}, {49, 6, 6, 0, 0, false}, {95, 4, 4, 0, 0, false},  {96, 4, 4, 0, 0, false},
        {97, 8, 8, 0, 0, false}, {98, 8, 8, 0, 0, false},
    };
    for (const Codes& row : straight)
        ExpectCodes(row);
    for (const Codes& row : diagonal)
        ExpectCodes(row);
    for (const Codes& row : curves)
        ExpectCodes(row);
}

// Turns end turned: left a quarter to direction 3, right to 1, half helices back to 2; the large
// turns an eighth, to a diagonal (4 + d heads between d and d + 1) and back.
TEST(TrackPieceTables, TurnsEndFacingTheirWay) {
    // End directions are for a piece placed in direction 0. Two eighths make a quarter: 133 ends
    // at 7, which is diagonal 3, and 135 placed in direction 3 ends at 3, as the quarter turn 16
    // does.
    const struct {
        uint8_t piece;
        uint8_t endDirection;
    } turns[] = {{16, 3},  {17, 1},  {42, 3},  {43, 1},  {50, 3}, {51, 1}, {34, 3},  {37, 1}, {36, 3},
                 {133, 7}, {134, 4}, {135, 0}, {136, 1}, {87, 2}, {91, 2}, {102, 3}, {58, 3}, {61, 1}};
    for (const auto& turn : turns)
        EXPECT_EQ(TrackPieceCoordinatesTable[turn.piece].endDirection, turn.endDirection) << int(turn.piece);
}

TEST(TrackPieceTables, EveryBlockListEndsAfterItsBlocks) {
    for (int piece = 0; piece < TrackPieceCount; piece++) {
        const int count = TrackPieceBlockCount(uint8_t(piece));
        // Callers take count - 1 as the last block, which would be -1 for an empty list.
        ASSERT_GE(count, 1);
        for (int block = 0; block < count; block++)
            EXPECT_EQ(RideTrackBlockTables[piece][block].index, block);
        EXPECT_EQ(RideTrackBlockTables[piece][count].index, TrackBlockListEnd) << piece;
        // These two tables have rows of fixed length, so the entries past a piece's last block
        // must be zero.
        for (int block = count; block < TrackBlocksMax; block++) {
            EXPECT_EQ(TrackPieceProperties[piece][block], 0);
            EXPECT_EQ(TrackPieceWallEdges[piece][block], 0);
        }
    }
    // The first number past the tables gives 0 blocks, so a caller can tell an unknown piece by
    // its count.
    EXPECT_EQ(TrackPieceBlockCount(TrackPieceCount), 0);
}

// The painters draw each tile of a piece by its block index, so the blocks stand where the painters
// put them: the tiles of the flat-ride bases in the painters' order, two stacked tiles for a tower
// section, the loop's sides at blocks 2 and 7 under its top at 3 to 6.
TEST(TrackPieceTables, BlocksStandWhereThePaintersDrawThem) {
    struct Tile {
        int x, y;
    };
    // Tiles are offsets from block 0 for a piece in direction 0, and their order is the block
    // index, so sorting a list would break it. A tile may occur twice where blocks are stacked, as
    // in piece 67, whose two blocks differ only in z.
    const struct {
        const char* name;
        uint8_t piece;
        std::vector<Tile> tiles;
    } bases[] = {
        {"2 x 2: tile 3 across the middle from tile 0", 110, {{0, 0}, {0, 1}, {1, 0}, {1, 1}}},
        {"5 x 1: the ship at tiles 1 and 4", 116, {{0, 0}, {-2, 0}, {-1, 0}, {1, 0}, {2, 0}}},
        {"4 x 1: tiles 0 and 2 in the middle", 119, {{0, 0}, {-2, 0}, {-1, 0}, {1, 0}}},
        {"4 x 1 wheel", 122, {{0, 0}, {-2, 0}, {-1, 0}, {1, 0}}},
        {"3 x 3", 123, {{0, 0}, {-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 1}, {1, 0}}},
        {"tower section", 67, {{0, 0}, {0, 0}}},
        {"in-line twist into the roll", 52, {{0, 0}, {0, 0}, {-1, 0}, {-2, 0}, {-1, 0}, {-2, 0}}},
    };
    for (const auto& base : bases) {
        SCOPED_TRACE(base.name);
        // Stops on a wrong count, since the loop below would otherwise read past the piece's own
        // blocks.
        ASSERT_EQ(TrackPieceBlockCount(base.piece), int(base.tiles.size()));
        for (size_t i = 0; i < base.tiles.size(); i++) {
            EXPECT_EQ(int(RideTrackBlockTables[base.piece][i].x), base.tiles[i].x * 32) << i;
            EXPECT_EQ(int(RideTrackBlockTables[base.piece][i].y), base.tiles[i].y * 32) << i;
        }
    }
    EXPECT_EQ(int(RideTrackBlockTables[67][1].z), 32) << "the second tower tile stands on the first";
    EXPECT_EQ(TrackPieceBlockCount(54), 3) << "out of the roll keeps three";

    for (uint8_t loop : {40, 41}) {
        SCOPED_TRACE(int(loop));
        ASSERT_EQ(TrackPieceBlockCount(loop), 10);
        const TrackBlockRecord* blocks = RideTrackBlockTables[loop];
        int top = 0;
        for (int i = 0; i < 10; i++)
            top = std::max(top, int(blocks[i].z));
        for (int i = 3; i <= 6; i++)
            EXPECT_EQ(int(blocks[i].z), top) << i;
        // The sides stand under the top, and the loop is its own half turn about its middle.
        for (int i = 0; i < 10; i++) {
            // Blocks i and 9 - i swap places in a half turn, so each pair must have the same x and
            // y sums as blocks 0 and 9. Comparing sums avoids halving them, and the heights stay
            // equal because the turn is about an upright axis.
            const TrackBlockRecord& a = blocks[i];
            const TrackBlockRecord& b = blocks[9 - i];
            EXPECT_EQ(int(a.x) + int(b.x), int(blocks[0].x) + int(blocks[9].x)) << i;
            EXPECT_EQ(int(a.y) + int(b.y), int(blocks[0].y) + int(blocks[9].y)) << i;
            EXPECT_EQ(int(a.z), int(b.z)) << i;
        }
        // Looks for a top block on the same tile, by x and y alone. Blocks 2 and 7 are themselves
        // such a pair, as 9 - 2 = 7.
        const auto under = [&](int side) {
            for (int i = 3; i <= 6; i++)
                if (blocks[i].x == blocks[side].x && blocks[i].y == blocks[side].y) return true;
            return false;
        };
        EXPECT_TRUE(under(2));
        EXPECT_TRUE(under(7));
    }
}
