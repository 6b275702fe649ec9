#pragma once
// The shape of every track piece: which tiles it covers, at which heights, where it starts and where
// the next piece joins it. This is the one description of track geometry; the placement tables,
// the walks from piece to piece, the vehicle paths and the painters all derive from it.
//
// Shapes are written in direction 0: the track heads towards -x, its left is -y. Tile offsets are
// in tiles, heights in world units from the piece's origin, which is its first block's base.
// Directions 0..3 run along the tile axes; 4 + d heads diagonally between d and d + 1, and the
// next piece then begins on the very tile where this one ends.
#include <cstdint>
#include <initializer_list>

inline constexpr int TrackPieceCount = 172;
inline constexpr int TrackBlocksMax = 16;

// Block flags.
inline constexpr uint8_t TrackBlockInnerCurve = 0x01; // footprints and design tile lists leave it out
inline constexpr uint8_t TrackBlockAtOrigin = 0x02;   // the construction preview counts it at the origin

// Direction bit: diagonal, or "the next piece starts on the same tile".
inline constexpr uint8_t TrackDirectionSameTile = 0x04;

struct TrackShapeBlock {
    int8_t tileX;
    int8_t tileY;
    int16_t z;
    uint8_t clearance; // world units above the block's base
    uint8_t quarters;  // low nibble occupied quarters, high nibble where the ground may rise into it
    uint8_t flags;
};

struct TrackPieceShape {
    uint8_t blockCount = 0;
    TrackShapeBlock blocks[TrackBlocksMax] = {};
    uint8_t startDirection = 0;
    uint8_t endDirection = 0;
    int16_t startZ = 0;
    int16_t endZ = 0;
    int8_t endTileX = 0; // the tile of the last block
    int8_t endTileY = 0;
};

namespace track_shape {

struct TileStep {
    int8_t x;
    int8_t y;
};
inline constexpr TileStep DirectionStep[4] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};

constexpr TileStep Rotate(int x, int y, int turn) {
    switch (turn & 3) {
    case 0:
        return {int8_t(x), int8_t(y)};
    case 1:
        return {int8_t(y), int8_t(-x)};
    case 2:
        return {int8_t(-x), int8_t(-y)};
    default:
        return {int8_t(-y), int8_t(x)};
    }
}

constexpr uint8_t RotateNibble(unsigned nibble, int turn) {
    const unsigned t = unsigned(turn & 3);
    return uint8_t(((nibble << t) | (nibble >> (4 - t))) & 0x0f);
}

constexpr uint8_t RotateQuarters(uint8_t quarters, int turn) {
    return uint8_t(RotateNibble(quarters & 0x0f, turn) | (RotateNibble(quarters >> 4, turn) << 4));
}

constexpr uint8_t RotateDirection(uint8_t direction, int turn) {
    return uint8_t((direction & TrackDirectionSameTile) | ((direction + turn) & 3));
}

// Quarters of a y-mirrored block: (+x,+y) <-> (+x,-y), (-x,-y) <-> (-x,+y).
constexpr uint8_t MirrorNibble(unsigned n) {
    return uint8_t(((n & 1) << 1) | ((n & 2) >> 1) | ((n & 4) << 1) | ((n & 8) >> 1));
}
constexpr uint8_t MirrorQuarters(uint8_t quarters) {
    return uint8_t(MirrorNibble(quarters & 0x0f) | (MirrorNibble(quarters >> 4) << 4));
}
constexpr uint8_t MirrorDirection(uint8_t direction) {
    if (direction & TrackDirectionSameTile) return uint8_t(TrackDirectionSameTile | (3 - (direction & 3)));
    return uint8_t((4 - direction) & 3);
}

constexpr TrackPieceShape Rotated(TrackPieceShape shape, int turn) {
    for (int i = 0; i < shape.blockCount; i++) {
        TrackShapeBlock& block = shape.blocks[i];
        const TileStep at = Rotate(block.tileX, block.tileY, turn);
        block.tileX = at.x;
        block.tileY = at.y;
        block.quarters = RotateQuarters(block.quarters, turn);
    }
    const TileStep end = Rotate(shape.endTileX, shape.endTileY, turn);
    shape.endTileX = end.x;
    shape.endTileY = end.y;
    shape.startDirection = RotateDirection(shape.startDirection, turn);
    shape.endDirection = RotateDirection(shape.endDirection, turn);
    return shape;
}

// The left-hand piece of a right-hand one and back.
constexpr TrackPieceShape Mirrored(TrackPieceShape shape) {
    for (int i = 0; i < shape.blockCount; i++) {
        shape.blocks[i].tileY = int8_t(-shape.blocks[i].tileY);
        shape.blocks[i].quarters = MirrorQuarters(shape.blocks[i].quarters);
    }
    shape.endTileY = int8_t(-shape.endTileY);
    shape.startDirection = MirrorDirection(shape.startDirection);
    shape.endDirection = MirrorDirection(shape.endDirection);
    return shape;
}

// The same track travelled the other way: a down piece from an up piece, a right turn downwards
// from a left turn upwards.
constexpr TrackPieceShape Reversed(const TrackPieceShape& shape) {
    TrackPieceShape reversed;
    reversed.blockCount = shape.blockCount;
    for (int i = 0; i < shape.blockCount; i++) {
        TrackShapeBlock block = shape.blocks[shape.blockCount - 1 - i];
        block.tileX = int8_t(block.tileX - shape.endTileX);
        block.tileY = int8_t(block.tileY - shape.endTileY);
        reversed.blocks[i] = block;
    }
    reversed.startDirection = uint8_t(shape.endDirection ^ 2);
    reversed.endDirection = uint8_t(shape.startDirection ^ 2);
    reversed.startZ = shape.endZ;
    reversed.endZ = shape.startZ;
    reversed.endTileX = int8_t(-shape.endTileX);
    reversed.endTileY = int8_t(-shape.endTileY);
    // The origin stands at the height of the first block, as it does for every piece.
    const int16_t first = reversed.blocks[0].z;
    for (int i = 0; i < reversed.blockCount; i++)
        reversed.blocks[i].z = int16_t(reversed.blocks[i].z - first);
    reversed.startZ = int16_t(reversed.startZ - first);
    reversed.endZ = int16_t(reversed.endZ - first);
    return Rotated(reversed, (4 - (reversed.startDirection & 3)) & 3);
}

// Two shapes run one after the other as one piece.
constexpr TrackPieceShape Joined(TrackPieceShape first, const TrackPieceShape& second) {
    const uint8_t end = first.endDirection;
    int startX = first.endTileX;
    int startY = first.endTileY;
    if (!(end & TrackDirectionSameTile)) {
        startX += DirectionStep[end & 3].x;
        startY += DirectionStep[end & 3].y;
    }
    const TrackPieceShape turned = Rotated(second, (end - second.startDirection) & 3);
    const int lift = first.endZ - second.startZ;
    for (int i = 0; i < turned.blockCount; i++) {
        TrackShapeBlock block = turned.blocks[i];
        block.tileX = int8_t(block.tileX + startX);
        block.tileY = int8_t(block.tileY + startY);
        block.z = int16_t(block.z + lift);
        first.blocks[first.blockCount++] = block;
    }
    first.endTileX = int8_t(turned.endTileX + startX);
    first.endTileY = int8_t(turned.endTileY + startY);
    first.endDirection = turned.endDirection;
    first.endZ = int16_t(turned.endZ + lift);
    return first;
}

// A level shape made to climb `rise` evenly over its blocks, in steps of 8.
constexpr TrackPieceShape Climbing(TrackPieceShape shape, int rise) {
    const int count = shape.blockCount;
    for (int i = 0; i < count; i++) {
        const int z = (rise * i / count) / 8 * 8;
        const int next = i + 1 < count ? (rise * (i + 1) / count) / 8 * 8 : rise;
        shape.blocks[i].z = int16_t(shape.blocks[i].z + z);
        shape.blocks[i].clearance = uint8_t(shape.blocks[i].clearance + (next - z));
    }
    shape.endZ = int16_t(shape.endZ + rise);
    return shape;
}

inline constexpr uint8_t Full = 0x0f;
inline constexpr uint8_t TrackClearance = 16;

constexpr TrackShapeBlock Block(int x, int y, int z = 0, int clearance = TrackClearance,
                                uint8_t quarters = Full, uint8_t flags = 0) {
    return {int8_t(x), int8_t(y), int16_t(z), uint8_t(clearance), quarters, flags};
}

template <int N>
constexpr TrackPieceShape Shape(const TrackShapeBlock (&blocks)[N], uint8_t startDirection,
                                uint8_t endDirection, int startZ, int endZ) {
    TrackPieceShape shape;
    shape.blockCount = uint8_t(N);
    for (int i = 0; i < N; i++)
        shape.blocks[i] = blocks[i];
    shape.startDirection = startDirection;
    shape.endDirection = endDirection;
    shape.startZ = int16_t(startZ);
    shape.endZ = int16_t(endZ);
    shape.endTileX = blocks[N - 1].tileX;
    shape.endTileY = blocks[N - 1].tileY;
    return shape;
}

// One tile of straight track climbing `rise`.
constexpr TrackPieceShape Straight(int rise = 0) {
    return Climbing(Shape({Block(0, 0)}, 0, 0, 0, 0), rise);
}

constexpr TrackPieceShape StraightRun(int tiles) {
    TrackPieceShape shape;
    shape.blockCount = uint8_t(tiles);
    for (int i = 0; i < tiles; i++)
        shape.blocks[i] = Block(-i, 0);
    shape.endTileX = int8_t(-(tiles - 1));
    return shape;
}

// Left quarter turns: five tiles of track over a 3 x 3 square, three over 2 x 2, and one tile.
inline constexpr TrackPieceShape LargeLeftTurn = Shape(
    {Block(0, 0), Block(-1, 0), Block(0, -1, 0, TrackClearance, 0x08, TrackBlockInnerCurve), Block(-1, -1),
     Block(-1, -2, 0, TrackClearance, 0x08, TrackBlockInnerCurve), Block(-2, -1), Block(-2, -2)},
    0, 3, 0, 0);
inline constexpr TrackPieceShape SmallLeftTurn = Shape(
    {Block(0, 0), Block(-1, 0), Block(0, -1, 0, TrackClearance, 0x08, TrackBlockInnerCurve), Block(-1, -1)},
    0, 3, 0, 0);
inline constexpr TrackPieceShape TileLeftTurn = Shape({Block(0, 0)}, 0, 3, 0, 0);

// From straight to diagonal, turning left by an eighth.
inline constexpr TrackPieceShape EighthLeftToDiagonal =
    Shape({Block(0, 0), Block(-1, 0), Block(-1, -1, 0, TrackClearance, 0x08),
           Block(-2, 0, 0, TrackClearance, 0x02), Block(-2, -1, 0, TrackClearance, 0x0b)},
          0, 7, 0, 0);

// One diagonal step: the corner quarter of the start tile, the corners of the two tiles beside the
// shared corner, and the near quarter of the tile beyond.
inline constexpr TrackPieceShape Diagonal =
    Shape({Block(0, 0, 0, TrackClearance, 0x08), Block(-1, 0, 0, TrackClearance, 0x01),
           Block(0, 1, 0, TrackClearance, 0x04), Block(-1, 1, 0, TrackClearance, 0x02)},
          4, 4, 0, 0);

// 'S' bend to the left: one tile across over four.
inline constexpr TrackPieceShape LeftSBend =
    Shape({Block(0, 0), Block(-1, 0), Block(-2, -1), Block(-3, -1)}, 0, 0, 0, 0);

// The vertical loop: in on one lane, up its far side, over the top of the 2 x 2 square and down its
// near side onto the lane to the left, going down. The sides are blocks 2 and 7, the top 3 to 6;
// the loop turned half about the square's middle is itself, block i landing on block 9 - i. Blocks
// on one tile leave the ride type's clearance between them.
inline constexpr TrackPieceShape LeftVerticalLoop =
    Shape({Block(0, 0, 0, 32), Block(-1, 0, 16, 48), Block(-2, 0, 32, 48), Block(-1, 0, 112, 32),
           Block(-2, 0, 112, 32), Block(-1, -1, 112, 32), Block(-2, -1, 112, 32), Block(-1, -1, 32, 48),
           Block(-2, -1, 16, 48), Block(-3, -1, 0, 32)},
          0, 0, 0, 0);

// Up a half loop, ending upside down over the lane to the left, heading back.
inline constexpr TrackPieceShape HalfLoopUp = Shape(
    {Block(0, 0, 0, 32), Block(-1, 0, 16, 48), Block(-2, 0, 32, 112), Block(-1, -1, 112, 32)}, 0, 2, 0, 120);

// Half a corkscrew: turning left while rolling upside down and climbing.
inline constexpr TrackPieceShape LeftHalfCorkscrewUp =
    Shape({Block(0, 0, 0, 32), Block(-1, 0, 16, 40), Block(-1, -1, 32, 40)}, 0, 3, 0, 48);

// Half an in-line twist: three level tiles rolling upside down. Going into the roll the piece
// keeps the room above its tiles as blocks of their own, the tiles low and high, ending low.
inline constexpr TrackPieceShape HalfTwist =
    Shape({Block(0, 0, 0, 40), Block(-1, 0, 0, 40), Block(-2, 0, 0, 40)}, 0, 0, 0, 0);
inline constexpr TrackPieceShape HalfTwistIn =
    Shape({Block(0, 0, 0, 8), Block(0, 0, 40, 32), Block(-1, 0, 40, 32), Block(-2, 0, 40, 32),
           Block(-1, 0, 0, 8), Block(-2, 0, 0, 8)},
          0, 0, 0, 0);

// Vertical track stands on the edge behind its tile; each piece hands over to the tile across that
// edge, heading back, so the track climbs in place.
inline constexpr TrackPieceShape Vertical = Shape({Block(0, 0, 0, 32, 0x03)}, 0, 2, 0, 32);
// The shuttle's vertical track in two tiles on one: the foot on the near half, the track on the
// half by the edge behind.
inline constexpr TrackPieceShape VerticalWithFoot =
    Shape({Block(0, 0, 0, 32, 0x0c), Block(0, 0, 0, 32, 0x03)}, 0, 2, 0, 32);
// From 60 degrees up to vertical: the top stands on the far edge of the tile.
inline constexpr TrackPieceShape SteepToVertical = Shape({Block(0, 0, 0, 72)}, 0, 0, 0, 56);
// From vertical to 60 degrees up, leaning over from the edge behind.
inline constexpr TrackPieceShape VerticalToSteep = Shape({Block(0, 0, 0, 72)}, 0, 0, 0, 56);
// A long run-up from level track to the vertical.
inline constexpr TrackPieceShape SlopeToVertical =
    Shape({Block(0, 0, 0, 16), Block(-1, 0, 0, 24), Block(-2, 0, 8, 32), Block(-3, 0, 24, 40),
           Block(-4, 0, 48, 48), Block(-5, 0, 80, 48), Block(-6, 0, 112, 32, 0x0c)},
          0, 0, 0, 128);

// The tower: a 3 x 3 base whose middle tile carries the first section, and sections stacked on it.
// Their height is all the clearance the ride type adds, so that sections stack without a gap.
inline constexpr TrackPieceShape TowerBase =
    Shape({Block(0, 0), Block(0, 1), Block(-1, 1), Block(-2, 1), Block(-2, 0), Block(-2, -1), Block(-1, -1),
           Block(0, -1), Block(-1, 0, 0, 0)},
          0, TrackDirectionSameTile, 0, 32);
// A section is two tower tiles, one above the other; only the upper one may show the cap.
inline constexpr TrackPieceShape TowerSection = Shape({Block(0, 0, 0, 0), Block(0, 0, 32, 0)},
                                                      TrackDirectionSameTile, TrackDirectionSameTile, 0, 64);

// Flat-ride and stall bases, `alongX` by `alongY` tiles from the origin at their -x, -y corner
// towards +x and +y; the last block lies on the -x side.
constexpr TrackPieceShape Base(int alongX, int alongY) {
    TrackPieceShape shape;
    shape.blocks[shape.blockCount++] = Block(0, 0);
    for (int y = 0; y < alongY; y++)
        for (int x = alongX - 1; x >= 0; x--)
            if (x != 0 || y != 0) shape.blocks[shape.blockCount++] = Block(x, y);
    shape.endTileX = 0;
    shape.endTileY = int8_t(alongY - 1);
    return shape;
}

// The 2 x 2 base: the tiles beside the origin, then the one across the middle from it.
inline constexpr TrackPieceShape SquareBase2 = Shape({Block(0, 0), Block(0, 1), Block(1, 0), Block(1, 1)}, 0, 2, 0, 0);

// Bases whose last block lies on the +x side end towards +x, so that the tile past the end is clear.
//
// A row of tiles along x with its structure over the middle: the middle tiles first, then the ends.
inline constexpr TrackPieceShape RowBase4 = Shape({Block(0, 0), Block(-2, 0), Block(-1, 0), Block(1, 0)}, 0, 2, 0, 0);
inline constexpr TrackPieceShape RowBase5 =
    Shape({Block(0, 0), Block(-2, 0), Block(-1, 0), Block(1, 0), Block(2, 0)}, 0, 2, 0, 0);

// A 3 x 3 base around its origin: the middle, then the rows at -x, across the middle and at +x.
inline constexpr TrackPieceShape SquareBase3 =
    Shape({Block(0, 0), Block(-1, -1), Block(-1, 0), Block(-1, 1), Block(0, -1), Block(0, 1), Block(1, -1),
           Block(1, 1), Block(1, 0)},
          0, 2, 0, 0);

inline constexpr TrackPieceShape WaterSplash = StraightRun(5);

} // namespace track_shape

// The shape of each piece type.
inline constexpr auto TrackPieceShapeTable = [] {
    using namespace track_shape;
    struct Table {
        TrackPieceShape shapes[TrackPieceCount];
    } t{};
    TrackPieceShape* s = t.shapes;
    const TrackPieceShape level = Straight();
    const TrackPieceShape largeLeft = LargeLeftTurn;
    const TrackPieceShape smallLeft = SmallLeftTurn;

    s[0] = level;
    s[1] = s[2] = s[3] = level;
    s[4] = Straight(16);
    s[5] = Straight(64);
    s[6] = Straight(8);
    s[7] = Straight(32);
    s[8] = Straight(32);
    s[9] = Straight(8);
    // Down pieces are the up pieces travelled backwards.
    s[10] = Reversed(s[4]);
    s[11] = Reversed(s[5]);
    s[12] = Reversed(s[9]);
    s[13] = Reversed(s[8]);
    s[14] = Reversed(s[7]);
    s[15] = Reversed(s[6]);
    s[16] = largeLeft;
    s[17] = Mirrored(largeLeft);
    for (int piece = 18; piece <= 21; piece++)
        s[piece] = level;
    s[22] = largeLeft;
    s[23] = Mirrored(largeLeft);
    s[24] = s[25] = Straight(8);
    s[26] = s[27] = Straight(8);
    s[28] = s[29] = Reversed(s[26]);
    s[30] = s[31] = Reversed(s[24]);
    s[32] = s[33] = level;
    s[34] = Climbing(largeLeft, 64);
    s[35] = Mirrored(s[34]);
    s[36] = Reversed(s[35]);
    s[37] = Reversed(s[34]);
    s[38] = LeftSBend;
    s[39] = Mirrored(LeftSBend);
    s[40] = LeftVerticalLoop;
    s[41] = Mirrored(LeftVerticalLoop);
    s[42] = smallLeft;
    s[43] = Mirrored(smallLeft);
    s[44] = smallLeft;
    s[45] = Mirrored(smallLeft);
    s[46] = Climbing(smallLeft, 32);
    s[47] = Mirrored(s[46]);
    s[48] = Reversed(s[47]);
    s[49] = Reversed(s[46]);
    s[50] = TileLeftTurn;
    s[51] = Mirrored(TileLeftTurn);
    // Twists and corkscrews: the second half is the first travelled backwards.
    s[52] = s[53] = HalfTwistIn;
    s[54] = s[55] = Reversed(HalfTwist);
    s[56] = HalfLoopUp;
    s[57] = Reversed(HalfLoopUp);
    s[58] = LeftHalfCorkscrewUp;
    s[59] = Mirrored(LeftHalfCorkscrewUp);
    s[60] = Reversed(s[59]);
    s[61] = Reversed(s[58]);
    s[62] = Straight(24);
    s[63] = Straight(24);
    s[64] = Reversed(s[63]);
    s[65] = Reversed(s[62]);
    s[66] = TowerBase;
    s[67] = TowerSection;
    // Covered track has the shapes of the open pieces it stands for.
    s[68] = s[0];
    for (int piece = 69; piece <= 80; piece++)
        s[piece] = s[piece - 65];
    s[81] = s[16];
    s[82] = s[17];
    s[83] = s[38];
    s[84] = s[39];
    s[85] = s[42];
    s[86] = s[43];
    // Half helices: two quarter turns in a row.
    s[87] = Climbing(Joined(smallLeft, smallLeft), 16);
    s[88] = Mirrored(s[87]);
    s[89] = Reversed(s[88]);
    s[90] = Reversed(s[87]);
    s[91] = Climbing(Joined(largeLeft, largeLeft), 32);
    s[92] = Mirrored(s[91]);
    s[93] = Reversed(s[92]);
    s[94] = Reversed(s[91]);
    s[95] = Climbing(TileLeftTurn, 64);
    s[96] = Mirrored(s[95]);
    s[97] = Reversed(s[96]);
    s[98] = Reversed(s[95]);
    s[99] = s[100] = level;
    s[101] = level;
    // Quarter helices.
    for (int piece : {102, 106}) {
        s[piece] = Climbing(largeLeft, 16);
        s[piece + 1] = Mirrored(s[piece]);
        s[piece + 2] = Reversed(s[piece + 1]);
        s[piece + 3] = Reversed(s[piece]);
    }
    s[110] = SquareBase2;
    s[111] = Base(4, 4);
    s[112] = s[113] = s[114] = level;
    s[115] = Base(2, 4);
    s[116] = RowBase5;
    s[117] = WaterSplash;
    s[118] = Base(1, 1);
    s[119] = RowBase4;
    s[120] = level;
    s[121] = Base(1, 1);
    s[122] = RowBase4;
    s[123] = SquareBase3;
    s[124] = SlopeToVertical;
    s[125] = VerticalWithFoot;
    s[126] = Vertical;
    s[127] = Reversed(Vertical);
    s[128] = SteepToVertical;
    s[129] = Reversed(SteepToVertical);
    s[130] = VerticalToSteep;
    s[131] = Reversed(VerticalToSteep);
    // The holding brake stands where level track tips over into a 60-degree drop.
    s[132] = s[64];
    s[133] = EighthLeftToDiagonal;
    s[134] = Mirrored(EighthLeftToDiagonal);
    s[135] = Reversed(s[134]);
    s[136] = Reversed(s[133]);
    for (int piece = 137; piece <= 140; piece++)
        s[piece] = s[piece - 4];
    // Diagonal pieces climb like their straight forms.
    s[141] = Diagonal;
    s[142] = Climbing(Diagonal, 16);
    s[143] = Climbing(Diagonal, 64);
    s[144] = Climbing(Diagonal, 8);
    s[145] = Climbing(Diagonal, 32);
    s[146] = Climbing(Diagonal, 32);
    s[147] = Climbing(Diagonal, 8);
    s[148] = Reversed(s[142]);
    s[149] = Reversed(s[143]);
    s[150] = Reversed(s[147]);
    s[151] = Reversed(s[146]);
    s[152] = Reversed(s[145]);
    s[153] = Reversed(s[144]);
    s[154] = Climbing(Diagonal, 24);
    s[155] = Climbing(Diagonal, 24);
    s[156] = Reversed(s[155]);
    s[157] = Reversed(s[154]);
    for (int piece = 158; piece <= 161; piece++)
        s[piece] = Diagonal;
    s[162] = s[163] = s[164] = s[165] = Climbing(Diagonal, 8);
    s[166] = s[167] = s[168] = s[169] = Reversed(s[162]);
    s[170] = s[171] = Diagonal;
    // Blocks the construction preview counts at the origin.
    for (int piece : {66, 67, 115, 116, 119, 122, 123})
        for (int i = 0; i < s[piece].blockCount; i++)
            s[piece].blocks[i].flags |= TrackBlockAtOrigin;
    return t;
}();
