#include "core/small_scenery.h"

#include "core/scenery_tool.h"

namespace {

constexpr uint16_t Full = SmallSceneryFullTile;
constexpr uint16_t Blocks = SmallSceneryBlocksSupports;
constexpr uint16_t Level = SmallSceneryNeedsLevelLand;
constexpr uint16_t Facing = SmallSceneryDirectional;
constexpr uint16_t Animated = SmallSceneryAnimated;
constexpr uint16_t Ages = SmallSceneryShowsAge;
constexpr uint16_t TwoColours = SmallSceneryTwoColours;

// Objects are named by the scenery set that offers them.
constexpr uint16_t SetName(int set) {
    return uint16_t(ScenerySetNameTextFirst + set);
}
constexpr uint16_t Image(int offset) {
    return uint16_t(SmallSceneryImageFirst + offset);
}

} // namespace

// Stand-in objects, grouped by scenery set.
const SmallSceneryObject SmallSceneryObjectTable[SmallSceneryTypeCount] = {
    {Full | Blocks, 128, 0, SetName(0), Image(0)},                              // 0x00 Oak
    {Full | Blocks, 120, 0, SetName(0), Image(4)},                              // 0x01 Red oak
    {Full | Blocks, 128, 0, SetName(0), Image(8)},                              // 0x02 Beech
    {Full | Blocks, 120, 0, SetName(0), Image(12)},                             // 0x03 Copper beech
    {Full | Blocks, 112, 0, SetName(0), Image(16)},                             // 0x04 Ash
    {Full | Blocks, 104, 0, SetName(0), Image(20)},                             // 0x05 Silver birch
    {Full | Blocks, 96, 0, SetName(0), Image(24)},                              // 0x06 Weeping willow
    {Full | Blocks, 128, 0, SetName(0), Image(28)},                             // 0x07 Horse chestnut
    {Full | Blocks, 120, 0, SetName(0), Image(32)},                             // 0x08 Sweet chestnut
    {Full | Blocks, 112, 0, SetName(0), Image(36)},                             // 0x09 Lime
    {Full | Blocks, 136, 0, SetName(0), Image(40)},                             // 0x0a Plane
    {Full | Blocks, 120, 0, SetName(0), Image(44)},                             // 0x0b Sycamore
    {Full | Blocks, 104, 0, SetName(0), Image(48)},                             // 0x0c Maple
    {Full | Blocks, 96, 0, SetName(0), Image(52)},                              // 0x0d Red maple
    {Full | Blocks, 144, 0, SetName(0), Image(56)},                             // 0x0e Cedar
    {Full | Blocks, 136, 0, SetName(0), Image(60)},                             // 0x0f Scots pine
    {Full | Blocks, 128, 0, SetName(0), Image(64)},                             // 0x10 Corsican pine
    {Full | Blocks, 112, 0, SetName(0), Image(68)},                             // 0x11 Stone pine
    {Full | Blocks, 144, 0, SetName(0), Image(72)},                             // 0x12 Norway spruce
    {Full | Blocks, 128, 0, SetName(0), Image(76)},                             // 0x13 Blue spruce
    {Full | Blocks, 136, 0, SetName(0), Image(80)},                             // 0x14 Fir
    {Full | Blocks, 120, 0, SetName(0), Image(84)},                             // 0x15 Larch
    {Full | Blocks, 80, 0, SetName(0), Image(88)},                              // 0x16 Yew
    {Full | Blocks, 112, 0, SetName(0), Image(92)},                             // 0x17 Cypress
    {Full | Blocks, 152, 0, SetName(0), Image(96)},                             // 0x18 Poplar
    {Full | Blocks, 160, 0, SetName(0), Image(100)},                            // 0x19 Lombardy poplar
    {Full | Blocks, 96, 0, SetName(0), Image(104)},                             // 0x1a Alder
    {Full | Blocks, 136, 0, SetName(0), Image(108)},                            // 0x1b Elm
    {Full | Blocks, 104, 0, SetName(0), Image(112)},                            // 0x1c Hornbeam
    {Full | Blocks, 88, 0, SetName(0), Image(116)},                             // 0x1d Rowan
    {Full | Blocks, 80, 0, SetName(0), Image(120)},                             // 0x1e Cherry
    {Full | Blocks, 72, 0, SetName(0), Image(124)},                             // 0x1f Apple
    {Full | Blocks, 80, 0, SetName(0), Image(128)},                             // 0x20 Pear
    {Full | Blocks, 88, 0, SetName(0), Image(132)},                             // 0x21 Magnolia
    {Full | Blocks, 80, 0, SetName(0), Image(136)},                             // 0x22 Holly
    {Full | Blocks, 120, 0, SetName(0), Image(140)},                            // 0x23 Monkey puzzle
    {Full | Blocks, 128, 0, SetName(0), Image(144)},                            // 0x24 Palm
    {Full | Blocks, 96, 0, SetName(0), Image(148)},                             // 0x25 Fan palm
    {Full | Blocks, 128, 0, SetName(0), Image(152)},                            // 0x26 Palm pair
    {Full | Blocks, 104, 0, SetName(0), Image(156)},                            // 0x27 Dead tree
    {0, 16, 0, SetName(1), Image(160)},                                         // 0x28 Box shrub
    {0, 16, 0, SetName(1), Image(164)},                                         // 0x29 Round bush
    {0, 16, 0, SetName(1), Image(168)},                                         // 0x2a Conifer shrub
    {Full | Blocks | Level | Animated, 32, 0, SetName(1), Image(172)},          // 0x2b Small fountain
    {0, 16, 0, SetName(1), Image(192)},                                         // 0x2c Fern
    {0, 24, 0, SetName(1), Image(196)},                                         // 0x2d Tall grass
    {0, 24, 0, SetName(1), Image(200)},                                         // 0x2e Reeds
    {Full | Blocks, 24, 0, SetName(1), Image(204)},                             // 0x2f Boulder
    {Full | Blocks, 24, 0, SetName(1), Image(208)},                             // 0x30 Rock pile
    {Facing, 24, 0, SetName(1), Image(212)},                                    // 0x31 Stone urn
    {Facing, 24, 0, SetName(1), Image(216)},                                    // 0x32 Stone ball
    {Facing, 40, 0, SetName(1), Image(220)},                                    // 0x33 Small topiary
    {Facing, 40, 0, SetName(1), Image(224)},                                    // 0x34 Topiary bird
    {Facing, 40, 0, SetName(1), Image(228)},                                    // 0x35 Topiary cone
    {Facing, 24, 0, SetName(1), Image(232)},                                    // 0x36 Birdbath
    {Facing, 24, 0, SetName(1), Image(236)},                                    // 0x37 Planter
    {Facing, 24, 0, SetName(1), Image(240)},                                    // 0x38 Sundial
    {Facing, 24, 0, SetName(1), Image(244)},                                    // 0x39 Lantern post
    {Facing | Animated, 48, 0, SetName(1), Image(248)},                         // 0x3a Windmill ornament
    {Facing | TwoColours, 40, 0, SetName(1), Image(268)},                       // 0x3b Hanging basket post
    {Facing, 24, 0, SetName(1), Image(272)},                                    // 0x3c Gnome
    {Full | Level | Ages, 8, 0, SetName(2), Image(276)},                        // 0x3d Tulip bed
    {Full | Level | Ages, 8, 0, SetName(2), Image(288)},                        // 0x3e Rose bed
    {Full | Level | Ages, 8, 0, SetName(2), Image(300)},                        // 0x3f Daffodil bed
    {Full | Level | Ages, 8, 0, SetName(2), Image(312)},                        // 0x40 Mixed flower bed
    {Level | Ages, 8, 0, SetName(2), Image(324)},                               // 0x41 Flower border
    {Full | Blocks | Level | Ages | TwoColours, 16, 0, SetName(2), Image(336)}, // 0x42 Raised flower bed
    {Facing, 32, 0, SetName(5), Image(348)},                                    // 0x43 Litter bin sign
    {Facing, 32, 0, SetName(5), Image(352)},                                    // 0x44 Park bench (stone)
    {Facing, 32, 0, SetName(5), Image(356)},                                    // 0x45 Street lamp
    {Facing, 32, 0, SetName(5), Image(360)},                                    // 0x46 Signpost
    {Facing, 32, 0, SetName(5), Image(364)},                                    // 0x47 Information board
    {Full | Blocks | Level | Facing, 96, 0, SetName(5), Image(368)},            // 0x48 Clock tower
    {Facing | TwoColours, 88, 0, SetName(5), Image(372)},                       // 0x49 Flag pole
    {0, 16, 0, SetName(5), Image(376)},                                         // 0x4a Bollard
    {Full | Level | Facing, 16, 0, SetName(5), Image(380)},                     // 0x4b Picnic table
    {Facing | TwoColours, 48, 0, SetName(5), Image(384)},                       // 0x4c Telephone box
    {Facing, 32, 0, SetName(5), Image(388)},                                    // 0x4d Post box
    {Facing, 32, 0, SetName(5), Image(392)},                                    // 0x4e Water pump
    {Full | Blocks | Facing | Animated, 48, 0, SetName(5), Image(396)},         // 0x4f Animated sign
    {Facing, 32, 0, SetName(5), Image(416)},                                    // 0x50 Notice board
    {Facing, 32, 0, SetName(5), Image(420)},                                    // 0x51 Vending machine
    {Facing, 32, 0, SetName(5), Image(424)},                                    // 0x52 Drinking fountain
    {Facing, 32, 0, SetName(5), Image(428)},                                    // 0x53 Sign: This Way
    {Facing, 32, 0, SetName(5), Image(432)},                                    // 0x54 Barrel
    {Full | Blocks | Facing, 64, 0, SetName(6), Image(436)},                    // 0x55 Column
    {Full | Blocks | Level | Animated, 48, 0, SetName(6), Image(440)},          // 0x56 Classical fountain
    {Full | Blocks | Facing, 64, 0, SetName(6), Image(460)},                    // 0x57 Statue
    {Facing, 32, 0, SetName(6), Image(464)},                                    // 0x58 Classical urn
    {Full | Blocks | Facing, 112, 0, SetName(6), Image(468)},                   // 0x59 Obelisk
    {Full | Blocks | Facing, 64, 0, SetName(6), Image(472)},                    // 0x5a Classical fountain
    {0, 40, 0, SetName(7), Image(476)},                                         // 0x5b Cactus
    {Full | Blocks, 72, 0, SetName(7), Image(480)},                             // 0x5c Tall cactus
    {Facing, 24, 0, SetName(7), Image(484)},                                    // 0x5d Wagon wheel
    {Facing, 24, 0, SetName(7), Image(488)},                                    // 0x5e Hitching post
    {Full | Level | Facing, 16, 0, SetName(7), Image(492)},                     // 0x5f Water trough
    {Full | Blocks, 112, 0, SetName(8), Image(496)},                            // 0x60 Jungle palm
    {Full | Blocks, 64, 0, SetName(8), Image(500)},                             // 0x61 Banana plant
    {Full | Blocks, 88, 0, SetName(8), Image(504)},                             // 0x62 Bamboo
    {0, 24, 0, SetName(8), Image(508)},                                         // 0x63 Jungle fern
    {0, 32, 0, SetName(8), Image(512)},                                         // 0x64 Giant leaf plant
    {Facing, 40, 0, SetName(8), Image(516)},                                    // 0x65 Tiki torch
    {Full | Blocks | Facing, 72, 0, SetName(8), Image(520)},                    // 0x66 Tribal mask pole
    {Full | Blocks, 120, 0, SetName(8), Image(524)},                            // 0x67 Vine tree
    {Facing, 16, 0, SetName(9), Image(528)},                                    // 0x68 Gravestone
    {Facing, 24, 0, SetName(9), Image(532)},                                    // 0x69 Cross gravestone
    {Facing, 16, 0, SetName(9), Image(536)},                                    // 0x6a Skeleton
    {0, 16, 0, SetName(9), Image(540)},                                         // 0x6b Pumpkin
    {Full | Blocks, 104, 0, SetName(9), Image(544)},                            // 0x6c Gnarled tree
    {Full | Level | Facing, 24, 0, SetName(9), Image(548)},                     // 0x6d Cauldron
    {Facing, 32, 0, SetName(9), Image(552)},                                    // 0x6e Gargoyle
    {Facing, 32, 0, SetName(10), Image(556)},                                   // 0x6f Snowman
    {Full | Blocks, 128, 0, SetName(10), Image(560)},                           // 0x70 Snowy fir
    {Full | Blocks, 112, 0, SetName(10), Image(564)},                           // 0x71 Snowy pine
    {Full | Blocks | Level, 32, 0, SetName(10), Image(568)},                    // 0x72 Ice block
    {Facing, 40, 0, SetName(10), Image(572)},                                   // 0x73 Ice crystal
    {Facing, 24, 0, SetName(10), Image(576)},                                   // 0x74 Penguin statue
    {Facing, 40, 0, SetName(11), Image(580)},                                   // 0x75 Satellite dish
    {Full | Blocks | Facing, 128, 0, SetName(11), Image(584)},                  // 0x76 Radio mast
    {Full | Blocks | Level | Facing, 64, 0, SetName(11), Image(588)},           // 0x77 Fuel tank
    {Facing, 40, 0, SetName(11), Image(592)},                                   // 0x78 Robot
    {0, 24, 0, SetName(11), Image(596)},                                        // 0x79 Alien plant
    {0, 24, 0, SetName(11), Image(600)},                                        // 0x7a Crater rock
    {Facing, 40, 0, SetName(11), Image(604)},                                   // 0x7b Space lamp
    {Full | Blocks | Facing, 96, 0, SetName(11), Image(608)},                   // 0x7c Antenna
    {Full | Blocks | Level | Facing, 64, 0, SetName(11), Image(612)},           // 0x7d Planet globe
    {Facing, 40, 0, SetName(11), Image(616)},                                   // 0x7e Star sign
    {Full | Blocks | Facing, 128, 0, SetName(11), Image(620)},                  // 0x7f Rocket model
    {0, 24, 0, SetName(11), Image(624)},                                        // 0x80 Moon rock
    {Full | Blocks | Level | Facing, 64, 0, SetName(11), Image(628)},           // 0x81 Capsule
    {Full | Blocks | Level | Facing, 64, 0, SetName(11), Image(632)},           // 0x82 Radar
    {Facing, 40, 0, SetName(11), Image(636)},                                   // 0x83 Solar panel
    {Facing, 40, 0, SetName(11), Image(640)},                                   // 0x84 Laser post
    {Facing, 40, 0, SetName(11), Image(644)},                                   // 0x85 Space barrel
    {Facing | TwoColours, 48, 0, SetName(11), Image(648)},                      // 0x86 Beacon
    {0, 24, 0, SetName(11), Image(652)},                                        // 0x87 Crystal cluster
    {Facing, 40, 0, SetName(11), Image(656)},                                   // 0x88 Alien statue
    {0, 24, 0, SetName(11), Image(660)},                                        // 0x89 Meteorite
};

const SmallSceneryPrice SmallSceneryPriceTable[SmallSceneryTypeCount] = {
    {7, 1},    // 0x00
    {7, 1},    // 0x01
    {9, 1},    // 0x02
    {6, 1},    // 0x03
    {7, 1},    // 0x04
    {8, 1},    // 0x05
    {6, 1},    // 0x06
    {8, 1},    // 0x07
    {8, 1},    // 0x08
    {6, 1},    // 0x09
    {8, 1},    // 0x0a
    {8, 1},    // 0x0b
    {6, 1},    // 0x0c
    {7, 1},    // 0x0d
    {9, 1},    // 0x0e
    {7, 1},    // 0x0f
    {8, 1},    // 0x10
    {8, 1},    // 0x11
    {7, 1},    // 0x12
    {8, 1},    // 0x13
    {9, 1},    // 0x14
    {6, 1},    // 0x15
    {6, 1},    // 0x16
    {8, 1},    // 0x17
    {7, 1},    // 0x18
    {9, 1},    // 0x19
    {8, 1},    // 0x1a
    {7, 1},    // 0x1b
    {7, 1},    // 0x1c
    {7, 1},    // 0x1d
    {5, 1},    // 0x1e
    {6, 1},    // 0x1f
    {7, 1},    // 0x20
    {5, 1},    // 0x21
    {6, 1},    // 0x22
    {8, 1},    // 0x23
    {7, 1},    // 0x24
    {7, 1},    // 0x25
    {9, 1},    // 0x26
    {6, 1},    // 0x27
    {2, 0},    // 0x28
    {2, 0},    // 0x29
    {2, 0},    // 0x2a
    {25, -5},  // 0x2b
    {2, 0},    // 0x2c
    {2, 0},    // 0x2d
    {2, 0},    // 0x2e
    {3, 0},    // 0x2f
    {3, 0},    // 0x30
    {4, -1},   // 0x31
    {4, -1},   // 0x32
    {5, 0},    // 0x33
    {5, 0},    // 0x34
    {5, 0},    // 0x35
    {4, -1},   // 0x36
    {4, -1},   // 0x37
    {4, -1},   // 0x38
    {4, -1},   // 0x39
    {12, -3},  // 0x3a
    {5, -1},   // 0x3b
    {4, -1},   // 0x3c
    {3, 0},    // 0x3d
    {4, 0},    // 0x3e
    {3, 0},    // 0x3f
    {4, 0},    // 0x40
    {2, 0},    // 0x41
    {6, -1},   // 0x42
    {5, -1},   // 0x43
    {5, -1},   // 0x44
    {5, -1},   // 0x45
    {5, -1},   // 0x46
    {5, -1},   // 0x47
    {40, -10}, // 0x48
    {8, -2},   // 0x49
    {1, 0},    // 0x4a
    {8, -2},   // 0x4b
    {10, -1},  // 0x4c
    {5, -1},   // 0x4d
    {5, -1},   // 0x4e
    {15, -3},  // 0x4f
    {5, -1},   // 0x50
    {5, -1},   // 0x51
    {5, -1},   // 0x52
    {5, -1},   // 0x53
    {5, -1},   // 0x54
    {12, -3},  // 0x55
    {35, -8},  // 0x56
    {12, -3},  // 0x57
    {6, -1},   // 0x58
    {15, -3},  // 0x59
    {12, -3},  // 0x5a
    {3, 0},    // 0x5b
    {5, 1},    // 0x5c
    {3, -1},   // 0x5d
    {3, -1},   // 0x5e
    {5, -1},   // 0x5f
    {6, 1},    // 0x60
    {5, 1},    // 0x61
    {5, 1},    // 0x62
    {2, 0},    // 0x63
    {3, 0},    // 0x64
    {4, -1},   // 0x65
    {8, -2},   // 0x66
    {7, 1},    // 0x67
    {3, -1},   // 0x68
    {3, -1},   // 0x69
    {4, -1},   // 0x6a
    {2, 0},    // 0x6b
    {6, 1},    // 0x6c
    {6, -1},   // 0x6d
    {8, -2},   // 0x6e
    {5, -1},   // 0x6f
    {7, 1},    // 0x70
    {7, 1},    // 0x71
    {6, -1},   // 0x72
    {6, -1},   // 0x73
    {5, -1},   // 0x74
    {8, -2},   // 0x75
    {20, -5},  // 0x76
    {15, -4},  // 0x77
    {8, -2},   // 0x78
    {5, -1},   // 0x79
    {5, -1},   // 0x7a
    {8, -2},   // 0x7b
    {20, -5},  // 0x7c
    {15, -4},  // 0x7d
    {8, -2},   // 0x7e
    {20, -5},  // 0x7f
    {5, -1},   // 0x80
    {15, -4},  // 0x81
    {15, -4},  // 0x82
    {8, -2},   // 0x83
    {8, -2},   // 0x84
    {8, -2},   // 0x85
    {9, -2},   // 0x86
    {5, -1},   // 0x87
    {8, -2},   // 0x88
    {5, -1},   // 0x89
};

uint16_t SmallSceneryNameText(uint8_t objectType) {
    if (objectType >= SmallSceneryTypeCount) return 0xffff;
    return SmallSceneryObjectTable[objectType].nameText;
}
