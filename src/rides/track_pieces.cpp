/*
 * Builds, at compile time, the per-piece lookup tables for the track pieces from two sources that
 * share one index: the hand-written rows in PieceRows and the geometry in TrackPieceShapeTable.
 * Small constexpr functions take a piece number, and sometimes a block number, and compute one
 * entry; PerPiece and MakePerBlock run them over the whole range. The results are exposed at the
 * end through references to constant arrays, with two small queries beside them. Static assertions
 * check the shapes, the follow-up codes, selected entries and the size of the special list, so a
 * row and a shape that disagree stop the build. A new or changed piece therefore has to be edited
 * in both sources under the same number.
 */
#include "rides/track_pieces.h"

namespace {

// BlockProperties switches on this value to choose the side and station bits of each block.
// PropertiesStall also sets the path bit, which WallEdges reads to keep the guests' side open.
enum PropertiesKind : uint8_t {
    PropertiesNone,
    PropertiesPlatform, // entrances beside the platform on both sides
    PropertiesMaze,     // entrances on every side
    PropertiesBase,     // a flat ride's base: entrances on its outer sides
    PropertiesStall,    // guests come from a path in front
    PropertiesTower,    // entrances around the base but not on its first tile
};

// The hand-written columns of a piece; the rest is derived from its shape.
struct PieceRow {
    // Groups 1 to 31 are counted for every ride type in SpecialPiecesMostOffered, while
    // TrackGroupRideTypeOnly plus a ride type ties the piece to that one type.
    uint8_t group;
    uint8_t startCurve;
    // A code from TrackCurvePieceFirst upwards names the single piece that may follow, except
    // TrackCurveNeverConnects, which marks pieces that join nothing. CodesAgree checks the named
    // piece against this row.
    uint8_t endCurve;
    // Besides being copied to the definitions, this decides through OriginOffset whether the piece
    // gets the half-height bit, so changing it can change the flags too.
    uint8_t startSlope;
    // ShapeSound compares this with the end height of the shape; a slope that doesn't suit that
    // height fails the build.
    uint8_t endSlope;
    uint8_t startBank;
    uint8_t endBank;
    int8_t previewOffset;
    uint16_t flags; // without the half-height bit, which follows from the heights
    // A multiplier of 1.0 becomes 65536 in the price table.
    double price;
    uint16_t name; // game text of a special element's name
    PropertiesKind properties;
};

// Group, curve start and end, slope start and end, bank start and end, preview offset, flags,
// price multiplier, name, entrance sides.
constexpr PieceRow PieceRows[TrackPieceCount] = {
    {0x00, 0, 0, 0, 0, 0, 0, 0, 0x1000, 1.0, 0, PropertiesNone},           // 0
    {0x02, 17, 17, 0, 0, 0, 0, 0, 0x0000, 1.5, 2880, PropertiesPlatform},  // 1 Station platform
    {0x00, 17, 17, 0, 0, 0, 0, 0, 0x0000, 1.5, 0, PropertiesPlatform},     // 2
    {0x00, 17, 17, 0, 0, 0, 0, 0, 0x0000, 1.5, 0, PropertiesPlatform},     // 3
    {0x00, 0, 0, 2, 2, 0, 0, 0, 0x1040, 1.21875, 0, PropertiesNone},       // 4
    {0x00, 0, 0, 4, 4, 0, 0, 0, 0x1440, 1.75, 0, PropertiesNone},          // 5
    {0x00, 0, 0, 0, 2, 0, 0, 0, 0x1040, 1.125, 0, PropertiesNone},         // 6
    {0x00, 0, 0, 2, 4, 0, 0, 0, 0x1440, 1.5, 0, PropertiesNone},           // 7
    {0x00, 0, 0, 4, 2, 0, 0, 0, 0x1440, 1.5, 0, PropertiesNone},           // 8
    {0x00, 0, 0, 2, 0, 0, 0, 0, 0x1040, 1.125, 0, PropertiesNone},         // 9
    {0x00, 0, 0, 6, 6, 0, 0, 0, 0x1020, 1.21875, 0, PropertiesNone},       // 10
    {0x00, 0, 0, 8, 8, 0, 0, 0, 0x1420, 1.75, 0, PropertiesNone},          // 11
    {0x00, 0, 0, 0, 6, 0, 0, 0, 0x1020, 1.125, 0, PropertiesNone},         // 12
    {0x00, 0, 0, 6, 8, 0, 0, 0, 0x1420, 1.5, 0, PropertiesNone},           // 13
    {0x00, 0, 0, 8, 6, 0, 0, 0, 0x1420, 1.5, 0, PropertiesNone},           // 14
    {0x00, 0, 0, 6, 0, 0, 0, 0, 0x1020, 1.125, 0, PropertiesNone},         // 15
    {0x00, 1, 1, 0, 0, 0, 0, 0, 0x0002, 3.92699, 0, PropertiesNone},       // 16
    {0x00, 2, 2, 0, 0, 0, 0, 0, 0x0004, 3.92699, 0, PropertiesNone},       // 17
    {0x00, 0, 1, 0, 0, 0, 2, 0, 0x0000, 1.0625, 0, PropertiesNone},        // 18
    {0x00, 0, 2, 0, 0, 0, 4, 0, 0x0000, 1.0625, 0, PropertiesNone},        // 19
    {0x00, 1, 0, 0, 0, 2, 0, 0, 0x0000, 1.0625, 0, PropertiesNone},        // 20
    {0x00, 2, 0, 0, 0, 4, 0, 0, 0x0000, 1.0625, 0, PropertiesNone},        // 21
    {0x00, 1, 1, 0, 0, 2, 2, 0, 0x000a, 4.17241, 0, PropertiesNone},       // 22
    {0x00, 2, 2, 0, 0, 4, 4, 0, 0x000c, 4.17241, 0, PropertiesNone},       // 23
    {0x00, 1, 0, 0, 2, 2, 0, 0, 0x0040, 1.1875, 0, PropertiesNone},        // 24
    {0x00, 2, 0, 0, 2, 4, 0, 0, 0x0040, 1.1875, 0, PropertiesNone},        // 25
    {0x00, 0, 1, 2, 0, 0, 2, 0, 0x0040, 1.1875, 0, PropertiesNone},        // 26
    {0x00, 0, 2, 2, 0, 0, 4, 0, 0x0040, 1.1875, 0, PropertiesNone},        // 27
    {0x00, 1, 0, 0, 6, 2, 0, 0, 0x0020, 1.1875, 0, PropertiesNone},        // 28
    {0x00, 2, 0, 0, 6, 4, 0, 0, 0x0020, 1.1875, 0, PropertiesNone},        // 29
    {0x00, 0, 1, 6, 0, 0, 2, 0, 0x0020, 1.1875, 0, PropertiesNone},        // 30
    {0x00, 0, 2, 6, 0, 0, 4, 0, 0x0020, 1.1875, 0, PropertiesNone},        // 31
    {0x00, 1, 1, 0, 0, 2, 2, 0, 0x0000, 1.125, 0, PropertiesNone},         // 32
    {0x00, 2, 2, 0, 0, 4, 4, 0, 0x0000, 1.125, 0, PropertiesNone},         // 33
    {0x00, 1, 1, 2, 2, 0, 0, 0, 0x0052, 4.5, 0, PropertiesNone},           // 34
    {0x00, 2, 2, 2, 2, 0, 0, 0, 0x0054, 4.5, 0, PropertiesNone},           // 35
    {0x00, 1, 1, 6, 6, 0, 0, 0, 0x0032, 4.5, 0, PropertiesNone},           // 36
    {0x00, 2, 2, 6, 6, 0, 0, 0, 0x0034, 4.5, 0, PropertiesNone},           // 37
    {0x0d, 0, 0, 0, 0, 0, 0, 0, 0x0000, 3.5, 2881, PropertiesNone},        // 38 'S' bend (Left)
    {0x0d, 0, 0, 0, 0, 0, 0, 0, 0x0000, 3.5, 2882, PropertiesNone},        // 39 'S' bend (Right)
    {0x07, 0, 0, 2, 6, 0, 0, -48, 0x0080, 7.5, 2883, PropertiesNone},      // 40 Vertical Loop (Left)
    {0x07, 0, 0, 2, 6, 0, 0, -48, 0x0080, 7.5, 2884, PropertiesNone},      // 41 Vertical Loop (Right)
    {0x00, 3, 3, 0, 0, 0, 0, 0, 0x3002, 2.35619, 0, PropertiesNone},       // 42
    {0x00, 4, 4, 0, 0, 0, 0, 0, 0x3004, 2.35619, 0, PropertiesNone},       // 43
    {0x00, 3, 3, 0, 0, 2, 2, 0, 0x000a, 2.5, 0, PropertiesNone},           // 44
    {0x00, 4, 4, 0, 0, 4, 4, 0, 0x000c, 2.5, 0, PropertiesNone},           // 45
    {0x00, 3, 3, 2, 2, 0, 0, 0, 0x3052, 2.75, 0, PropertiesNone},          // 46
    {0x00, 4, 4, 2, 2, 0, 0, 0, 0x3054, 2.75, 0, PropertiesNone},          // 47
    {0x00, 3, 3, 6, 6, 0, 0, 0, 0x3032, 2.75, 0, PropertiesNone},          // 48
    {0x00, 4, 4, 6, 6, 0, 0, 0, 0x3034, 2.75, 0, PropertiesNone},          // 49
    {0x00, 5, 5, 0, 0, 0, 0, 0, 0x3002, 1.25, 0, PropertiesNone},          // 50
    {0x00, 6, 6, 0, 0, 0, 0, 0, 0x3004, 1.25, 0, PropertiesNone},          // 51
    {0x11, 0, 71, 0, 0, 0, 15, 0, 0x0080, 3.0, 2885, PropertiesNone},      // 52 In-Line Twist (Left)
    {0x11, 0, 70, 0, 0, 0, 15, 0, 0x0080, 3.0, 2886, PropertiesNone},      // 53 In-Line Twist (Right)
    {0x11, 69, 0, 0, 0, 15, 0, 0, 0x0080, 3.0, 2885, PropertiesNone},      // 54 In-Line Twist (Left)
    {0x11, 68, 0, 0, 0, 15, 0, 0, 0x0080, 3.0, 2886, PropertiesNone},      // 55 In-Line Twist (Right)
    {0x12, 0, 73, 2, 0, 0, 15, 64, 0x00c0, 4.5, 2887, PropertiesNone},     // 56 Half Loop
    {0x12, 72, 0, 0, 6, 15, 0, -64, 0x00a0, 4.5, 2887, PropertiesNone},    // 57 Half Loop
    {0x13, 0, 77, 0, 0, 0, 15, 0, 0x00c0, 3.5, 2888, PropertiesNone},      // 58 Half Corkscrew (Left)
    {0x13, 0, 76, 0, 0, 0, 15, 0, 0x00c0, 3.5, 2889, PropertiesNone},      // 59 Half Corkscrew (Right)
    {0x13, 75, 0, 0, 0, 15, 0, 0, 0x00a0, 3.5, 2888, PropertiesNone},      // 60 Half Corkscrew (Left)
    {0x13, 74, 0, 0, 0, 15, 0, 0, 0x00a0, 3.5, 2889, PropertiesNone},      // 61 Half Corkscrew (Right)
    {0x00, 0, 0, 0, 4, 0, 0, 0, 0x1440, 1.5, 0, PropertiesNone},           // 62
    {0x00, 0, 0, 4, 0, 0, 0, 0, 0x1440, 1.5, 0, PropertiesNone},           // 63
    {0x00, 0, 0, 0, 8, 0, 0, 0, 0x1420, 1.5, 0, PropertiesNone},           // 64
    {0x00, 0, 0, 8, 0, 0, 0, 0, 0x1420, 1.5, 0, PropertiesNone},           // 65
    {0x14, 0, 83, 0, 10, 0, 0, 0, 0x0000, 8.0, 2890, PropertiesTower},     // 66 Tower Base
    {0x14, 82, 83, 10, 10, 0, 0, 0, 0x0000, 1.5, 2891, PropertiesNone},    // 67 Tower Vertical Section
    {0x00, 0, 0, 0, 0, 0, 0, 0, 0x0000, 1.0, 0, PropertiesNone},           // 68
    {0x00, 0, 0, 2, 2, 0, 0, 0, 0x0040, 1.21875, 0, PropertiesNone},       // 69
    {0x00, 0, 0, 4, 4, 0, 0, 0, 0x0440, 1.75, 0, PropertiesNone},          // 70
    {0x00, 0, 0, 0, 2, 0, 0, 0, 0x0040, 1.125, 0, PropertiesNone},         // 71
    {0x00, 0, 0, 2, 4, 0, 0, 0, 0x0440, 1.5, 0, PropertiesNone},           // 72
    {0x00, 0, 0, 4, 2, 0, 0, 0, 0x0440, 1.5, 0, PropertiesNone},           // 73
    {0x00, 0, 0, 2, 0, 0, 0, 0, 0x0040, 1.125, 0, PropertiesNone},         // 74
    {0x00, 0, 0, 6, 6, 0, 0, 0, 0x0020, 1.21875, 0, PropertiesNone},       // 75
    {0x00, 0, 0, 8, 8, 0, 0, 0, 0x0420, 1.75, 0, PropertiesNone},          // 76
    {0x00, 0, 0, 0, 6, 0, 0, 0, 0x0020, 1.125, 0, PropertiesNone},         // 77
    {0x00, 0, 0, 6, 8, 0, 0, 0, 0x0420, 1.5, 0, PropertiesNone},           // 78
    {0x00, 0, 0, 8, 6, 0, 0, 0, 0x0420, 1.5, 0, PropertiesNone},           // 79
    {0x00, 0, 0, 6, 0, 0, 0, 0, 0x0020, 1.125, 0, PropertiesNone},         // 80
    {0x00, 1, 1, 0, 0, 0, 0, 0, 0x0002, 3.92699, 0, PropertiesNone},       // 81
    {0x00, 2, 2, 0, 0, 0, 0, 0, 0x0004, 3.92699, 0, PropertiesNone},       // 82
    {0x00, 0, 0, 0, 0, 0, 0, 0, 0x0000, 3.5, 2881, PropertiesNone},        // 83 'S' bend (Left)
    {0x00, 0, 0, 0, 0, 0, 0, 0, 0x0000, 3.5, 2882, PropertiesNone},        // 84 'S' bend (Right)
    {0x00, 3, 3, 0, 0, 0, 0, 0, 0x0002, 2.35619, 0, PropertiesNone},       // 85
    {0x00, 4, 4, 0, 0, 0, 0, 0, 0x0004, 2.35619, 0, PropertiesNone},       // 86
    {0x15, 103, 103, 0, 0, 2, 2, 0, 0x084a, 5.0, 2892, PropertiesNone},    // 87 Helix Up (Small)
    {0x15, 104, 104, 0, 0, 4, 4, 0, 0x084c, 5.0, 2892, PropertiesNone},    // 88 Helix Up (Small)
    {0x15, 105, 105, 0, 0, 2, 2, 0, 0x082a, 5.0, 2893, PropertiesNone},    // 89 Helix Down (Small)
    {0x15, 106, 106, 0, 0, 4, 4, 0, 0x082c, 5.0, 2893, PropertiesNone},    // 90 Helix Down (Small)
    {0x15, 107, 107, 0, 0, 2, 2, 0, 0x084a, 9.0, 2894, PropertiesNone},    // 91 Helix Up (Large)
    {0x15, 108, 108, 0, 0, 4, 4, 0, 0x084c, 9.0, 2894, PropertiesNone},    // 92 Helix Up (Large)
    {0x15, 109, 109, 0, 0, 2, 2, 0, 0x082a, 9.0, 2895, PropertiesNone},    // 93 Helix Down (Large)
    {0x15, 110, 110, 0, 0, 4, 4, 0, 0x082c, 9.0, 2895, PropertiesNone},    // 94 Helix Down (Large)
    {0x00, 3, 3, 4, 4, 0, 0, 0, 0x3452, 2.0, 0, PropertiesNone},           // 95
    {0x00, 4, 4, 4, 4, 0, 0, 0, 0x3454, 2.0, 0, PropertiesNone},           // 96
    {0x00, 3, 3, 8, 8, 0, 0, 0, 0x3432, 2.0, 0, PropertiesNone},           // 97
    {0x00, 4, 4, 8, 8, 0, 0, 0, 0x3434, 2.0, 0, PropertiesNone},           // 98
    {0x18, 115, 115, 0, 0, 0, 0, 0, 0x0000, 1.375, 2896, PropertiesNone},  // 99 Brakes
    {0x19, 116, 116, 0, 0, 0, 0, 0, 0x0000, 3.0, 2897, PropertiesNone},    // 100 Booster
    {0x00, 0, 0, 0, 0, 0, 0, 0, 0x0200, 1.0, 0, PropertiesMaze},           // 101
    {0x16, 118, 118, 0, 0, 2, 2, 0, 0x084a, 4.5, 2894, PropertiesNone},    // 102 Helix Up (Large)
    {0x16, 119, 119, 0, 0, 4, 4, 0, 0x084c, 4.5, 2894, PropertiesNone},    // 103 Helix Up (Large)
    {0x16, 120, 120, 0, 0, 2, 2, 0, 0x082a, 4.5, 2895, PropertiesNone},    // 104 Helix Down (Large)
    {0x16, 121, 121, 0, 0, 4, 4, 0, 0x082c, 4.5, 2895, PropertiesNone},    // 105 Helix Down (Large)
    {0x17, 122, 122, 0, 0, 0, 0, 0, 0x0842, 4.25, 2898, PropertiesNone},   // 106 Helix Up (Left)
    {0x17, 123, 123, 0, 0, 0, 0, 0, 0x0844, 4.25, 2899, PropertiesNone},   // 107 Helix Up (Right)
    {0x17, 124, 124, 0, 0, 0, 0, 0, 0x0822, 4.25, 2900, PropertiesNone},   // 108 Helix Down (Left)
    {0x17, 125, 125, 0, 0, 0, 0, 0, 0x0824, 4.25, 2901, PropertiesNone},   // 109 Helix Down (Right)
    {0xff, 255, 255, 0, 0, 0, 0, 0, 0x0000, 4.0, 2902, PropertiesBase},    // 110 Base size 2 x 2
    {0xff, 255, 255, 0, 0, 0, 0, 0, 0x0000, 16.0, 2903, PropertiesBase},   // 111 Base size 4 x 4
    {0x98, 128, 128, 0, 0, 0, 0, 0, 0x0000, 2.1875, 2904, PropertiesNone}, // 112 Waterfalls
    {0x98, 129, 129, 0, 0, 0, 0, 0, 0x0000, 2.1875, 2905, PropertiesNone}, // 113 Rapids
    {0x1a, 0, 0, 0, 0, 0, 0, 0, 0x0200, 3.0, 2906, PropertiesNone},        // 114 On-Ride Photo Section
    {0xff, 255, 255, 0, 0, 0, 0, 0, 0x0000, 8.0, 2907, PropertiesBase},    // 115 Base size 2 x 4
    {0xff, 255, 255, 0, 0, 0, 0, 0, 0x0000, 5.0, 2908, PropertiesBase},    // 116 Base size 5 x 1
    {0x1b, 0, 0, 0, 0, 0, 0, 0, 0x0000, 5.5, 2909, PropertiesNone},        // 117 Water Splash
    {0xff, 255, 255, 0, 0, 0, 0, 0, 0x0000, 1.0, 0, PropertiesStall},      // 118
    {0xff, 255, 255, 0, 0, 0, 0, 0, 0x0000, 4.0, 2910, PropertiesBase},    // 119 Base size 4 x 1
    {0x98, 136, 136, 0, 0, 0, 0, 0, 0x0000, 2.1875, 2911, PropertiesNone}, // 120 Whirlpool
    {0xff, 255, 255, 0, 0, 0, 0, 0, 0x0000, 1.0, 0, PropertiesStall},      // 121
    {0xff, 255, 255, 0, 0, 0, 0, 0, 0x0000, 4.0, 2910, PropertiesBase},    // 122 Base size 4 x 1
    {0xff, 255, 255, 0, 0, 0, 0, 0, 0x0000, 9.0, 0, PropertiesBase},       // 123
    {0xaa, 0, 141, 0, 10, 0, 0, 0, 0x0040, 7.5, 2912, PropertiesNone},     // 124 Slope up to Vertical
    {0xaa, 140, 141, 10, 10, 0, 0, 0, 0x0040, 1.5, 2913, PropertiesNone},  // 125 Vertical Track
    {0x00, 0, 0, 10, 10, 0, 0, 0, 0x0040, 1.5, 0, PropertiesNone},         // 126
    {0x00, 0, 0, 18, 18, 0, 0, 0, 0x0020, 1.5, 0, PropertiesNone},         // 127
    {0x00, 0, 0, 4, 10, 0, 0, 0, 0x0040, 1.75, 0, PropertiesNone},         // 128
    {0x00, 0, 0, 18, 8, 0, 0, 0, 0x0020, 1.75, 0, PropertiesNone},         // 129
    {0x00, 0, 0, 10, 4, 0, 0, 0, 0x0040, 1.75, 0, PropertiesNone},         // 130
    {0x00, 0, 0, 8, 18, 0, 0, 0, 0x0020, 1.75, 0, PropertiesNone},         // 131
    {0xac, 0, 0, 0, 8, 0, 0, 0, 0x0420, 2.0, 2914, PropertiesNone},        // 132 Holding Brake for Drop
    {0x00, 7, 7, 0, 0, 0, 0, 0, 0x0002, 2.75, 0, PropertiesNone},          // 133
    {0x00, 8, 8, 0, 0, 0, 0, 0, 0x0004, 2.75, 0, PropertiesNone},          // 134
    {0x00, 7, 7, 0, 0, 0, 0, 0, 0x0002, 2.75, 0, PropertiesNone},          // 135
    {0x00, 8, 8, 0, 0, 0, 0, 0, 0x0004, 2.75, 0, PropertiesNone},          // 136
    {0x00, 7, 7, 0, 0, 2, 2, 0, 0x000a, 2.875, 0, PropertiesNone},         // 137
    {0x00, 8, 8, 0, 0, 4, 4, 0, 0x000c, 2.875, 0, PropertiesNone},         // 138
    {0x00, 7, 7, 0, 0, 2, 2, 0, 0x000a, 2.875, 0, PropertiesNone},         // 139
    {0x00, 8, 8, 0, 0, 4, 4, 0, 0x000c, 2.875, 0, PropertiesNone},         // 140
    {0x00, 0, 0, 0, 0, 0, 0, 0, 0x1000, 1.375, 0, PropertiesNone},         // 141
    {0x00, 0, 0, 2, 2, 0, 0, 0, 0x1040, 1.671875, 0, PropertiesNone},      // 142
    {0x00, 0, 0, 4, 4, 0, 0, 0, 0x1440, 2.40625, 0, PropertiesNone},       // 143
    {0x00, 0, 0, 0, 2, 0, 0, 0, 0x1040, 1.546875, 0, PropertiesNone},      // 144
    {0x00, 0, 0, 2, 4, 0, 0, 0, 0x1440, 2.0625, 0, PropertiesNone},        // 145
    {0x00, 0, 0, 4, 2, 0, 0, 0, 0x1440, 2.0625, 0, PropertiesNone},        // 146
    {0x00, 0, 0, 2, 0, 0, 0, 0, 0x1040, 1.546875, 0, PropertiesNone},      // 147
    {0x00, 0, 0, 6, 6, 0, 0, 0, 0x1020, 1.671875, 0, PropertiesNone},      // 148
    {0x00, 0, 0, 8, 8, 0, 0, 0, 0x1420, 2.40625, 0, PropertiesNone},       // 149
    {0x00, 0, 0, 0, 6, 0, 0, 0, 0x1020, 1.546875, 0, PropertiesNone},      // 150
    {0x00, 0, 0, 6, 8, 0, 0, 0, 0x1420, 2.0625, 0, PropertiesNone},        // 151
    {0x00, 0, 0, 8, 6, 0, 0, 0, 0x1420, 2.0625, 0, PropertiesNone},        // 152
    {0x00, 0, 0, 6, 0, 0, 0, 0, 0x1020, 1.546875, 0, PropertiesNone},      // 153
    {0x00, 0, 0, 0, 4, 0, 0, 0, 0x1440, 2.0625, 0, PropertiesNone},        // 154
    {0x00, 0, 0, 4, 0, 0, 0, 0, 0x1440, 2.0625, 0, PropertiesNone},        // 155
    {0x00, 0, 0, 0, 8, 0, 0, 0, 0x1420, 2.0625, 0, PropertiesNone},        // 156
    {0x00, 0, 0, 8, 0, 0, 0, 0, 0x1420, 2.0625, 0, PropertiesNone},        // 157
    {0x00, 0, 7, 0, 0, 0, 2, 0, 0x0000, 1.46875, 0, PropertiesNone},       // 158
    {0x00, 0, 8, 0, 0, 0, 4, 0, 0x0000, 1.46875, 0, PropertiesNone},       // 159
    {0x00, 7, 0, 0, 0, 2, 0, 0, 0x0000, 1.46875, 0, PropertiesNone},       // 160
    {0x00, 8, 0, 0, 0, 4, 0, 0, 0x0000, 1.46875, 0, PropertiesNone},       // 161
    {0x00, 7, 0, 0, 2, 2, 0, 0, 0x0040, 1.625, 0, PropertiesNone},         // 162
    {0x00, 8, 0, 0, 2, 4, 0, 0, 0x0040, 1.625, 0, PropertiesNone},         // 163
    {0x00, 0, 7, 2, 0, 0, 2, 0, 0x0040, 1.625, 0, PropertiesNone},         // 164
    {0x00, 0, 8, 2, 0, 0, 4, 0, 0x0040, 1.625, 0, PropertiesNone},         // 165
    {0x00, 7, 0, 0, 6, 2, 0, 0, 0x0020, 1.625, 0, PropertiesNone},         // 166
    {0x00, 8, 0, 0, 6, 4, 0, 0, 0x0020, 1.625, 0, PropertiesNone},         // 167
    {0x00, 0, 7, 6, 0, 0, 2, 0, 0x0020, 1.625, 0, PropertiesNone},         // 168
    {0x00, 0, 8, 6, 0, 0, 4, 0, 0x0020, 1.625, 0, PropertiesNone},         // 169
    {0x00, 7, 7, 0, 0, 2, 2, 0, 0x0000, 1.546875, 0, PropertiesNone},      // 170
    {0x00, 8, 8, 0, 0, 4, 4, 0, 0x0000, 1.546875, 0, PropertiesNone},      // 171
};

using Shape = TrackPieceShape;
// Shorthand for the shape array. PieceRows and this array are indexed by the same piece number.
constexpr const Shape* Shapes = TrackPieceShapeTable.shapes;

// Joints of 25- and 60-degree track lie 8 units off the 16-unit grid of level and vertical track.
constexpr int JointOffset(uint8_t slope) {
    // Level and vertical slopes fall through to 0, so a piece from level to 25 degrees has to gain
    // 8 units modulo 16.
    return (slope == TrackSlopeUp25 || slope == TrackSlopeUp60 || slope == TrackSlopeDown25 ||
            slope == TrackSlopeDown60)
               ? 8
               : 0;
}

// Height of the piece's origin above the 16-unit grid, 0 to 15, found by working back from the
// joint at its start to its first block's base.
constexpr int OriginOffset(int piece) {
    // The remainder of a negative number is negative in C++, hence the added 16 and the second
    // remainder. Piece 10 starts at height 16 on a falling 25-degree joint: 8 - 16 = -8, which
    // becomes 8, so its origin lies half a step off the grid.
    return ((JointOffset(PieceRows[piece].startSlope) - Shapes[piece].startZ) % 16 + 16) % 16;
}

// Heights are ignored: a block far above or below on that tile counts as well.
constexpr bool BlockAt(const Shape& shape, int tileX, int tileY) {
    // The scan has to stop at blockCount, because the unused entries are zero-filled and would
    // read as further blocks on tile 0, 0.
    for (int i = 0; i < shape.blockCount; i++)
        if (shape.blocks[i].tileX == tileX && shape.blocks[i].tileY == tileY) return true;
    return false;
}

// Sides 0..3 of a block that face no other block of the piece.
constexpr uint8_t OuterSides(const Shape& shape, int block) {
    // Bit n stands for side n in the numbering of DirectionStep: 0 is -x, 1 is +y, 2 is +x and 3
    // is -y.
    uint8_t sides = 0;
    for (int side = 0; side < 4; side++) {
        // In the 2 x 2 base of piece 110, block 0 has neighbours at +y and +x, so sides 1 and 2
        // drop out and sides 0 and 3 remain, giving 0x09.
        const auto step = track_shape::DirectionStep[side];
        if (!BlockAt(shape, shape.blocks[block].tileX + step.x, shape.blocks[block].tileY + step.y))
            sides = uint8_t(sides | (1 << side));
    }
    return sides;
}

// Combines side bits in the low nibble with the station bit 0x10 and, for stalls, a path bit.
// Sides are given for direction 0, as in the shapes.
constexpr uint8_t BlockProperties(int piece, int block) {
    const Shape& shape = Shapes[piece];
    // MakePerBlock asks for all TrackBlocksMax slots of each piece, so slots past the last block
    // must come out as 0 here.
    if (block >= shape.blockCount) return 0;
    switch (PieceRows[piece].properties) {
    case PropertiesPlatform:
        // 0x0a is sides 1 and 3, the two long sides of a platform whose track runs along x. The
        // first block adds the station bit 0x10, which TrackPieceIsStation looks for.
        return block == 0 ? 0x1a : 0x0a;
    case PropertiesMaze:
        // All four sides plus the station bit, since a maze tile can be entered from everywhere.
        return 0x1f;
    case PropertiesBase:
        // Sides between two tiles of the base are left out, so entrances stay on its rim. Block 0
        // of piece 110 gets 0x09 for its sides and 0x10 for the station, together 0x19.
        return uint8_t(OuterSides(shape, block) | (block == 0 ? TrackPropertyStation : 0));
    case PropertiesStall:
        // The stall is served from side 0, which is -x before the piece is turned.
        return TrackPropertyPath | TrackPropertyStation | 0x01;
    case PropertiesTower:
        // Block 0 has an open side at +x, yet gets the station bit alone, which keeps entrances
        // off it. The middle tile, the last block, has neighbours on all four sides and so comes
        // out as 0.
        return block == 0 ? TrackPropertyStation : OuterSides(shape, block);
    default:
        return 0;
    }
}

// Walls may stand on the outer edges of a block, except where the track runs in or out and where
// a path joins.
constexpr uint8_t WallEdges(int piece, int block) {
    // The result uses the same side bits as OuterSides, before the piece is turned.
    const Shape& shape = Shapes[piece];
    // Keeps the unused slots of the wall table at 0, as BlockProperties does for its own table.
    if (block >= shape.blockCount) return 0;
    uint8_t edges = OuterSides(shape, block);
    // Flat-ride and stall bases carry TrackCurveNeverConnects as their end curve. No track runs
    // through them, so their start and end directions must not open an edge.
    const bool connects = PieceRows[piece].endCurve != TrackCurveNeverConnects;
    // Track heading in direction d enters across the opposite side, d + 2. A piece starting in
    // direction 0 therefore loses edge 2, at +x. A diagonal or same-tile start crosses no edge of
    // the block, so nothing is cleared.
    if (connects && block == 0 && !(shape.startDirection & TrackDirectionSameTile))
        edges = uint8_t(edges & ~(1 << ((shape.startDirection + 2) & 3)));
    // The exit lies on the side the track heads for. The left turn of piece 16 ends in direction
    // 3, so its last block loses edge 3, at -y. A one-tile piece passes both tests and loses both
    // edges.
    if (connects && block == shape.blockCount - 1 && !(shape.endDirection & TrackDirectionSameTile))
        edges = uint8_t(edges & ~(1 << (shape.endDirection & 3)));
    // Block 0 tells whether the piece takes a path at all; the edges removed are then the ones
    // named by this block's own side bits.
    if (BlockProperties(piece, 0) & TrackPropertyPath)
        edges = uint8_t(edges & ~(BlockProperties(piece, block) & TrackPropertySidesMask));
    return edges;
}

// Two blocks of a piece on one tile must not share a quarter at the same height, or the piece
// would stand in its own way.
constexpr bool BlocksApart(const Shape& shape) {
    // Each pair is tested once, with j starting after i, so a block is never compared with itself.
    for (int i = 0; i < shape.blockCount; i++)
        for (int j = i + 1; j < shape.blockCount; j++) {
            const TrackShapeBlock& a = shape.blocks[i];
            const TrackShapeBlock& b = shape.blocks[j];
            // Only the low nibble says which quarters are occupied. The two halves of piece 125
            // share a tile and a height range, but 0x0c and 0x03 have no quarter in common and so
            // pass.
            if (a.tileX != b.tileX || a.tileY != b.tileY || !(a.quarters & b.quarters & 0x0f)) continue;
            // The ranges are half-open: a block may begin exactly where another ends. In the twist
            // of piece 52 the blocks on a tile span 0 to 8 and 40 to 72, so they don't meet. The
            // tower section's blocks of clearance 0, at heights 0 and 32, pass too.
            if (a.z < b.z + b.clearance && b.z < a.z + a.clearance) return false;
        }
    return true;
}

// Checks the promises that other code makes use of for one piece. The order matters at the start,
// since the block count must be at least 1 before the first and last blocks are looked at.
constexpr bool ShapeSound(int piece) {
    const Shape& shape = Shapes[piece];
    const PieceRow& row = PieceRows[piece];
    if (shape.blockCount < 1 || shape.blockCount > TrackBlocksMax) return false;
    // The walks find a piece by its first block at the origin and its last block at its end;
    // removal finds the first block at the origin's height.
    if (shape.blocks[0].tileX != 0 || shape.blocks[0].tileY != 0) return false;
    // Joined and Reversed compute the end tile separately from the blocks, so the two could drift
    // apart; here they must agree.
    const TrackShapeBlock& last = shape.blocks[shape.blockCount - 1];
    if (last.tileX != shape.endTileX || last.tileY != shape.endTileY) return false;
    // Shapes are stored heading in direction 0, or 4 for diagonals. Reversed turns its result back
    // for this reason.
    if ((shape.startDirection & 3) != 0) return false;
    // The end joint must lie on the grid its slope calls for, or the next piece would not meet it.
    // Piece 62 starts level, so its origin offset is 0; it climbs 24 to a 60-degree joint, and 0 +
    // 24 - 8 = 16 is a whole step.
    if ((OriginOffset(piece) + shape.endZ - JointOffset(row.endSlope)) % 16 != 0) return false;
    // OriginOffset and the placement heights count from the first block's base, so that base must
    // be the zero height.
    if (shape.blocks[0].z != 0) return false;
    for (int i = 0; i < shape.blockCount; i++)
        if (shape.blocks[i].z % 4 != 0) return false;
    return BlocksApart(shape);
}

// Stops at the first piece that fails. The build error names no piece number, so look first at the
// shape or row changed last.
constexpr bool AllShapesSound() {
    for (int piece = 0; piece < TrackPieceCount; piece++)
        if (!ShapeSound(piece)) return false;
    return true;
}
static_assert(AllShapesSound());

// One record more than TrackBlocksMax leaves room for the end marker. The 4 x 4 base of piece 111
// fills all 16 block slots, and its marker goes into the seventeenth.
struct BlockLists {
    TrackBlockRecord records[TrackPieceCount][TrackBlocksMax + 1];
};

// Turns the shapes into lists that are read up to an end marker instead of by a count.
constexpr BlockLists MakeBlockLists() {
    BlockLists lists{};
    for (int piece = 0; piece < TrackPieceCount; piece++) {
        const Shape& shape = Shapes[piece];
        for (int i = 0; i < shape.blockCount; i++) {
            const TrackShapeBlock& block = shape.blocks[i];
            // A tile is 32 world units wide, so tile -2 becomes -64. Heights and clearances are in
            // world units already and are copied unchanged.
            lists.records[piece][i] = {uint8_t(i), int16_t(block.tileX * 32), int16_t(block.tileY * 32),
                                       block.z,    block.clearance,           block.quarters,
                                       block.flags};
        }
        // Closes the list right after the last block. The records beyond it stay zero and don't
        // belong to the piece.
        lists.records[piece][shape.blockCount] = {TrackBlockListEnd, 0, 0, 0, 0, 0, 0};
    }
    return lists;
}
// BlockListPointers holds addresses into this table, so it has to be a namespace-scope object and
// not a temporary.
constexpr BlockLists BlockListTable = MakeBlockLists();

// Calls make once for each piece number and collects the results. The array is wrapped in a struct
// because a function cannot return a plain array.
template <typename T, typename Make> constexpr auto PerPiece(Make make) {
    struct Table {
        T values[TrackPieceCount];
    } table{};
    for (int piece = 0; piece < TrackPieceCount; piece++)
        table.values[piece] = make(piece);
    return table;
}

constexpr auto Definitions = PerPiece<TrackElementDefinition>([](int piece) {
    const PieceRow& row = PieceRows[piece];
    // The definition takes each end value before its start value, the reverse of PieceRow. The
    // curve, slope and bank fields are all uint8_t, so a swapped pair would compile without
    // complaint.
    return TrackElementDefinition{row.group,      row.endCurve, row.startCurve, row.endSlope,
                                  row.startSlope, row.endBank,  row.startBank,  row.previewOffset};
});
// Adds the half-height bit to the hand-written flags where the origin lies 8 units off the grid.
// Piece 4 starts on a 25-degree joint at height 0, so 0x1040 becomes 0x1140.
constexpr auto Flags = PerPiece<uint16_t>([](int piece) {
    return uint16_t(PieceRows[piece].flags | (OriginOffset(piece) == 8 ? TrackPieceFlagHalfHeight : 0));
});
// Heights stay relative to the piece's origin, while the end tile is converted to world units:
// piece 16 ends on tile -2, -2, stored as -64, -64.
constexpr auto Coordinates = PerPiece<TrackPieceCoordinates>([](int piece) {
    const Shape& shape = Shapes[piece];
    return TrackPieceCoordinates{
        shape.startDirection, shape.endDirection,           shape.startZ,
        shape.endZ,           int16_t(shape.endTileX * 32), int16_t(shape.endTileY * 32)};
});
// Prices are fixed-point numbers with 16 fraction bits, and adding 0.5 rounds these positive
// values to the nearest. 1.21875 gives exactly 79872; 3.92699 gives about 257359.2, stored as
// 257359.
constexpr auto Prices =
    PerPiece<int32_t>([](int piece) { return int32_t(PieceRows[piece].price * 65536.0 + 0.5); });
constexpr auto Names = PerPiece<uint16_t>([](int piece) { return PieceRows[piece].name; });

struct PerBlock {
    uint8_t values[TrackPieceCount][TrackBlocksMax];
};
// Fills every slot up to TrackBlocksMax, also those past a piece's last block, and relies on make
// to return 0 for them.
constexpr PerBlock MakePerBlock(uint8_t (*make)(int, int)) {
    PerBlock table{};
    for (int piece = 0; piece < TrackPieceCount; piece++)
        for (int block = 0; block < TrackBlocksMax; block++)
            table.values[piece][block] = make(piece, block);
    return table;
}
constexpr PerBlock PropertiesTable = MakePerBlock(BlockProperties);
constexpr PerBlock WallEdgeTable = MakePerBlock(WallEdges);

// Rows the placement rules and the other tables rely on.
static_assert(Flags.values[0] == 0x1000 && Flags.values[4] == 0x1140 && Flags.values[5] == 0x1540);
// Pieces 10 and 40 start on 25-degree joints and gain 0x0100; piece 6 starts level and does not.
static_assert(Flags.values[6] == 0x1040 && Flags.values[10] == 0x1120 && Flags.values[40] == 0x0180);
static_assert(Flags.values[56] == 0x01c0 && Flags.values[58] == 0x00c0 && Flags.values[124] == 0x0040);
static_assert(PropertiesTable.values[1][0] == 0x1a && PropertiesTable.values[110][0] == 0x19);
// Block 0 of the tower base must show the station bit and no sides, unlike the maze tile, which
// has all of them.
static_assert(PropertiesTable.values[101][0] == 0x1f && PropertiesTable.values[66][0] == 0x10);
static_assert(Shapes[16].blockCount == 7 && Shapes[40].blockCount == 10 && Shapes[56].blockCount == 4);
static_assert(Shapes[58].blockCount == 3 && Shapes[66].blockCount == 9 && Shapes[110].blockCount == 4);
static_assert(Shapes[124].blockCount == 7 && Shapes[38].blockCount == 4);
static_assert(Prices.values[16] == 257359 && Prices.values[4] == 79872);

// A piece that names the one piece that may follow it ends with the codes that piece starts with,
// on the same kind of joint; climbing pieces climb and falling pieces fall.
constexpr bool CodesAgree() {
    for (int piece = 0; piece < TrackPieceCount; piece++) {
        const PieceRow& row = PieceRows[piece];
        const Shape& shape = Shapes[piece];
        // Pieces without the up or down flag are not tested, so a loop may start and end at the
        // same height.
        if ((row.flags & TrackPieceFlagUp) && shape.endZ <= shape.startZ) return false;
        if ((row.flags & TrackPieceFlagDown) && shape.endZ >= shape.startZ) return false;
        // Plain curve codes leave the choice of the next piece open, and pieces that never connect
        // have no next one, so neither has anything to compare.
        if (row.endCurve < TrackCurvePieceFirst || row.endCurve == TrackCurveNeverConnects) continue;
        // Piece 56 ends with code 73 and TrackCurvePieceFirst is 16, so it names piece 57, which
        // starts with the same slope 0 and bank 15. A piece may also name itself, as tower section
        // 67 does with code 83.
        const int next = row.endCurve - TrackCurvePieceFirst;
        // The range test must come before next is used as an index.
        if (next >= TrackPieceCount) return false;
        if (PieceRows[next].startSlope != row.endSlope || PieceRows[next].startBank != row.endBank)
            return false;
        // Both sides of the joint must agree on whether the next piece begins on the same tile or
        // one tile further. The tower base ends with the bit and the section starts with it.
        if ((Shapes[next].startDirection ^ shape.endDirection) & TrackDirectionSameTile) return false;
    }
    return true;
}
static_assert(CodesAgree());

// Every piece one ride type could be offered at once (all its researchable groups and its own
// pieces) fits the construction window's special list.
constexpr int SpecialPiecesMostOffered() {
    // Gives an upper bound: groups 1 to 31 are counted for every ride type, whether or not that
    // type can use them, and the pieces tied to the type are added.
    int most = 0;
    for (int rideType = 0; rideType < 0x7f; rideType++) {
        int count = 0;
        for (const PieceRow& row : PieceRows)
            if ((row.group >= 1 && row.group < 32) || row.group == TrackGroupRideTypeOnly + rideType) count++;
        // Keeps the largest count over the ride types. The shared groups contribute the same
        // number each time, so only the type-specific pieces make a difference.
        most = count > most ? count : most;
    }
    return most;
}
// A new row in a shared group raises the count for every ride type and may call for a larger
// TrackSpecialPiecesMost.
static_assert(SpecialPiecesMostOffered() <= TrackSpecialPiecesMost);

// Each entry points to the first record of its piece's list; the reader goes on from there to the
// end marker.
constexpr auto BlockListPointers = PerPiece<const TrackBlockRecord*>(
    [](int piece) { return static_cast<const TrackBlockRecord*>(BlockListTable.records[piece]); });

} // namespace

// The tables have internal linkage, and these references give other files access without copying
// them. They are bound during constant initialization, so static constructors elsewhere can read
// them in any order.
const TrackElementDefinition (&TrackElementDefinitionTable)[TrackPieceCount] = Definitions.values;
const uint16_t (&TrackPieceFlags)[TrackPieceCount] = Flags.values;
// Indexed by piece, then by block; slots past the last block hold 0.
const uint8_t (&TrackPieceProperties)[TrackPieceCount][TrackBlocksMax] = PropertiesTable.values;
const TrackBlockRecord* const (&RideTrackBlockTables)[TrackPieceCount] = BlockListPointers.values;
const TrackPieceCoordinates (&TrackPieceCoordinatesTable)[TrackPieceCount] = Coordinates.values;
const int32_t (&TrackPiecePriceTable)[TrackPieceCount] = Prices.values;
const uint16_t (&TrackElementSpecialTextTable)[TrackPieceCount] = Names.values;
const uint8_t (&TrackPieceWallEdges)[TrackPieceCount][TrackBlocksMax] = WallEdgeTable.values;

int TrackPieceBlockCount(uint8_t piece) {
    // A uint8_t can hold 255 while the table ends at 171, so the number is checked before it is
    // used as an index. An invalid piece has 0 blocks, and a loop over them does nothing.
    return TrackPieceValid(piece) ? TrackPieceShapeTable.shapes[piece].blockCount : 0;
}

bool TrackPieceIsStation(uint8_t piece) {
    // The first block speaks for the whole piece, because BlockProperties puts the station bit
    // there for every kind that has one. An invalid number gives false before the table is read.
    return TrackPieceValid(piece) && (TrackPieceProperties[piece][0] & TrackPropertyStation) != 0;
}
