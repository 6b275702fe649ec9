#include "core/small_scenery.h"

#include "core/scenery_tool.h"

// Stand-in objects, grouped by the scenery set that offers them; each is named by its set.
const SmallSceneryObject SmallSceneryObjectTable[SmallSceneryTypeCount] = {
    {SmallSceneryFullTile | SmallSceneryBlocksSupports, 128, 0, ScenerySetNameTextFirst + 0, SmallSceneryImageFirst + 0}, // 0x00 Oak
    {SmallSceneryFullTile | SmallSceneryBlocksSupports, 120, 0, ScenerySetNameTextFirst + 0, SmallSceneryImageFirst + 4}, // 0x01 Red oak
    {SmallSceneryFullTile | SmallSceneryBlocksSupports, 128, 0, ScenerySetNameTextFirst + 0, SmallSceneryImageFirst + 8}, // 0x02 Beech
    {SmallSceneryFullTile | SmallSceneryBlocksSupports, 120, 0, ScenerySetNameTextFirst + 0, SmallSceneryImageFirst + 12}, // 0x03 Copper beech
    {SmallSceneryFullTile | SmallSceneryBlocksSupports, 112, 0, ScenerySetNameTextFirst + 0, SmallSceneryImageFirst + 16}, // 0x04 Ash
    {SmallSceneryFullTile | SmallSceneryBlocksSupports, 104, 0, ScenerySetNameTextFirst + 0, SmallSceneryImageFirst + 20}, // 0x05 Silver birch
    {SmallSceneryFullTile | SmallSceneryBlocksSupports, 96, 0, ScenerySetNameTextFirst + 0, SmallSceneryImageFirst + 24}, // 0x06 Weeping willow
    {SmallSceneryFullTile | SmallSceneryBlocksSupports, 128, 0, ScenerySetNameTextFirst + 0, SmallSceneryImageFirst + 28}, // 0x07 Horse chestnut
    {SmallSceneryFullTile | SmallSceneryBlocksSupports, 120, 0, ScenerySetNameTextFirst + 0, SmallSceneryImageFirst + 32}, // 0x08 Sweet chestnut
    {SmallSceneryFullTile | SmallSceneryBlocksSupports, 112, 0, ScenerySetNameTextFirst + 0, SmallSceneryImageFirst + 36}, // 0x09 Lime
    {SmallSceneryFullTile | SmallSceneryBlocksSupports, 136, 0, ScenerySetNameTextFirst + 0, SmallSceneryImageFirst + 40}, // 0x0a Plane
    {SmallSceneryFullTile | SmallSceneryBlocksSupports, 120, 0, ScenerySetNameTextFirst + 0, SmallSceneryImageFirst + 44}, // 0x0b Sycamore
    {SmallSceneryFullTile | SmallSceneryBlocksSupports, 104, 0, ScenerySetNameTextFirst + 0, SmallSceneryImageFirst + 48}, // 0x0c Maple
    {SmallSceneryFullTile | SmallSceneryBlocksSupports, 96, 0, ScenerySetNameTextFirst + 0, SmallSceneryImageFirst + 52}, // 0x0d Red maple
    {SmallSceneryFullTile | SmallSceneryBlocksSupports, 144, 0, ScenerySetNameTextFirst + 0, SmallSceneryImageFirst + 56}, // 0x0e Cedar
    {SmallSceneryFullTile | SmallSceneryBlocksSupports, 136, 0, ScenerySetNameTextFirst + 0, SmallSceneryImageFirst + 60}, // 0x0f Scots pine
    {SmallSceneryFullTile | SmallSceneryBlocksSupports, 128, 0, ScenerySetNameTextFirst + 0, SmallSceneryImageFirst + 64}, // 0x10 Corsican pine
    {SmallSceneryFullTile | SmallSceneryBlocksSupports, 112, 0, ScenerySetNameTextFirst + 0, SmallSceneryImageFirst + 68}, // 0x11 Stone pine
    {SmallSceneryFullTile | SmallSceneryBlocksSupports, 144, 0, ScenerySetNameTextFirst + 0, SmallSceneryImageFirst + 72}, // 0x12 Norway spruce
    {SmallSceneryFullTile | SmallSceneryBlocksSupports, 128, 0, ScenerySetNameTextFirst + 0, SmallSceneryImageFirst + 76}, // 0x13 Blue spruce
    {SmallSceneryFullTile | SmallSceneryBlocksSupports, 136, 0, ScenerySetNameTextFirst + 0, SmallSceneryImageFirst + 80}, // 0x14 Fir
    {SmallSceneryFullTile | SmallSceneryBlocksSupports, 120, 0, ScenerySetNameTextFirst + 0, SmallSceneryImageFirst + 84}, // 0x15 Larch
    {SmallSceneryFullTile | SmallSceneryBlocksSupports, 80, 0, ScenerySetNameTextFirst + 0, SmallSceneryImageFirst + 88}, // 0x16 Yew
    {SmallSceneryFullTile | SmallSceneryBlocksSupports, 112, 0, ScenerySetNameTextFirst + 0, SmallSceneryImageFirst + 92}, // 0x17 Cypress
    {SmallSceneryFullTile | SmallSceneryBlocksSupports, 152, 0, ScenerySetNameTextFirst + 0, SmallSceneryImageFirst + 96}, // 0x18 Poplar
    {SmallSceneryFullTile | SmallSceneryBlocksSupports, 160, 0, ScenerySetNameTextFirst + 0, SmallSceneryImageFirst + 100}, // 0x19 Lombardy poplar
    {SmallSceneryFullTile | SmallSceneryBlocksSupports, 96, 0, ScenerySetNameTextFirst + 0, SmallSceneryImageFirst + 104}, // 0x1a Alder
    {SmallSceneryFullTile | SmallSceneryBlocksSupports, 136, 0, ScenerySetNameTextFirst + 0, SmallSceneryImageFirst + 108}, // 0x1b Elm
    {SmallSceneryFullTile | SmallSceneryBlocksSupports, 104, 0, ScenerySetNameTextFirst + 0, SmallSceneryImageFirst + 112}, // 0x1c Hornbeam
    {SmallSceneryFullTile | SmallSceneryBlocksSupports, 88, 0, ScenerySetNameTextFirst + 0, SmallSceneryImageFirst + 116}, // 0x1d Rowan
    {SmallSceneryFullTile | SmallSceneryBlocksSupports, 80, 0, ScenerySetNameTextFirst + 0, SmallSceneryImageFirst + 120}, // 0x1e Cherry
    {SmallSceneryFullTile | SmallSceneryBlocksSupports, 72, 0, ScenerySetNameTextFirst + 0, SmallSceneryImageFirst + 124}, // 0x1f Apple
    {SmallSceneryFullTile | SmallSceneryBlocksSupports, 80, 0, ScenerySetNameTextFirst + 0, SmallSceneryImageFirst + 128}, // 0x20 Pear
    {SmallSceneryFullTile | SmallSceneryBlocksSupports, 88, 0, ScenerySetNameTextFirst + 0, SmallSceneryImageFirst + 132}, // 0x21 Magnolia
    {SmallSceneryFullTile | SmallSceneryBlocksSupports, 80, 0, ScenerySetNameTextFirst + 0, SmallSceneryImageFirst + 136}, // 0x22 Holly
    {SmallSceneryFullTile | SmallSceneryBlocksSupports, 120, 0, ScenerySetNameTextFirst + 0, SmallSceneryImageFirst + 140}, // 0x23 Monkey puzzle
    {SmallSceneryFullTile | SmallSceneryBlocksSupports, 128, 0, ScenerySetNameTextFirst + 0, SmallSceneryImageFirst + 144}, // 0x24 Palm
    {SmallSceneryFullTile | SmallSceneryBlocksSupports, 96, 0, ScenerySetNameTextFirst + 0, SmallSceneryImageFirst + 148}, // 0x25 Fan palm
    {SmallSceneryFullTile | SmallSceneryBlocksSupports, 128, 0, ScenerySetNameTextFirst + 0, SmallSceneryImageFirst + 152}, // 0x26 Palm pair
    {SmallSceneryFullTile | SmallSceneryBlocksSupports, 104, 0, ScenerySetNameTextFirst + 0, SmallSceneryImageFirst + 156}, // 0x27 Dead tree
    {0, 16, 0, ScenerySetNameTextFirst + 1, SmallSceneryImageFirst + 160}, // 0x28 Box shrub
    {0, 16, 0, ScenerySetNameTextFirst + 1, SmallSceneryImageFirst + 164}, // 0x29 Round bush
    {0, 16, 0, ScenerySetNameTextFirst + 1, SmallSceneryImageFirst + 168}, // 0x2a Conifer shrub
    {SmallSceneryFullTile | SmallSceneryBlocksSupports | SmallSceneryNeedsLevelLand | SmallSceneryAnimated, 32, 0, ScenerySetNameTextFirst + 1, SmallSceneryImageFirst + 172}, // 0x2b Small fountain
    {0, 16, 0, ScenerySetNameTextFirst + 1, SmallSceneryImageFirst + 192}, // 0x2c Fern
    {0, 24, 0, ScenerySetNameTextFirst + 1, SmallSceneryImageFirst + 196}, // 0x2d Tall grass
    {0, 24, 0, ScenerySetNameTextFirst + 1, SmallSceneryImageFirst + 200}, // 0x2e Reeds
    {SmallSceneryFullTile | SmallSceneryBlocksSupports, 24, 0, ScenerySetNameTextFirst + 1, SmallSceneryImageFirst + 204}, // 0x2f Boulder
    {SmallSceneryFullTile | SmallSceneryBlocksSupports, 24, 0, ScenerySetNameTextFirst + 1, SmallSceneryImageFirst + 208}, // 0x30 Rock pile
    {SmallSceneryDirectional, 24, 0, ScenerySetNameTextFirst + 1, SmallSceneryImageFirst + 212}, // 0x31 Stone urn
    {SmallSceneryDirectional, 24, 0, ScenerySetNameTextFirst + 1, SmallSceneryImageFirst + 216}, // 0x32 Stone ball
    {SmallSceneryDirectional, 40, 0, ScenerySetNameTextFirst + 1, SmallSceneryImageFirst + 220}, // 0x33 Small topiary
    {SmallSceneryDirectional, 40, 0, ScenerySetNameTextFirst + 1, SmallSceneryImageFirst + 224}, // 0x34 Topiary bird
    {SmallSceneryDirectional, 40, 0, ScenerySetNameTextFirst + 1, SmallSceneryImageFirst + 228}, // 0x35 Topiary cone
    {SmallSceneryDirectional, 24, 0, ScenerySetNameTextFirst + 1, SmallSceneryImageFirst + 232}, // 0x36 Birdbath
    {SmallSceneryDirectional, 24, 0, ScenerySetNameTextFirst + 1, SmallSceneryImageFirst + 236}, // 0x37 Planter
    {SmallSceneryDirectional, 24, 0, ScenerySetNameTextFirst + 1, SmallSceneryImageFirst + 240}, // 0x38 Sundial
    {SmallSceneryDirectional, 24, 0, ScenerySetNameTextFirst + 1, SmallSceneryImageFirst + 244}, // 0x39 Lantern post
    {SmallSceneryDirectional | SmallSceneryAnimated, 48, 0, ScenerySetNameTextFirst + 1, SmallSceneryImageFirst + 248}, // 0x3a Windmill ornament
    {SmallSceneryDirectional | SmallSceneryTwoColours, 40, 0, ScenerySetNameTextFirst + 1, SmallSceneryImageFirst + 268}, // 0x3b Hanging basket post
    {SmallSceneryDirectional, 24, 0, ScenerySetNameTextFirst + 1, SmallSceneryImageFirst + 272}, // 0x3c Gnome
    {SmallSceneryFullTile | SmallSceneryNeedsLevelLand | SmallSceneryShowsAge, 8, 0, ScenerySetNameTextFirst + 2, SmallSceneryImageFirst + 276}, // 0x3d Tulip bed
    {SmallSceneryFullTile | SmallSceneryNeedsLevelLand | SmallSceneryShowsAge, 8, 0, ScenerySetNameTextFirst + 2, SmallSceneryImageFirst + 288}, // 0x3e Rose bed
    {SmallSceneryFullTile | SmallSceneryNeedsLevelLand | SmallSceneryShowsAge, 8, 0, ScenerySetNameTextFirst + 2, SmallSceneryImageFirst + 300}, // 0x3f Daffodil bed
    {SmallSceneryFullTile | SmallSceneryNeedsLevelLand | SmallSceneryShowsAge, 8, 0, ScenerySetNameTextFirst + 2, SmallSceneryImageFirst + 312}, // 0x40 Mixed flower bed
    {SmallSceneryNeedsLevelLand | SmallSceneryShowsAge, 8, 0, ScenerySetNameTextFirst + 2, SmallSceneryImageFirst + 324}, // 0x41 Flower border
    {SmallSceneryFullTile | SmallSceneryBlocksSupports | SmallSceneryNeedsLevelLand | SmallSceneryShowsAge | SmallSceneryTwoColours, 16, 0, ScenerySetNameTextFirst + 2, SmallSceneryImageFirst + 336}, // 0x42 Raised flower bed
    {SmallSceneryDirectional, 32, 0, ScenerySetNameTextFirst + 5, SmallSceneryImageFirst + 348}, // 0x43 Litter bin sign
    {SmallSceneryDirectional, 32, 0, ScenerySetNameTextFirst + 5, SmallSceneryImageFirst + 352}, // 0x44 Park bench (stone)
    {SmallSceneryDirectional, 32, 0, ScenerySetNameTextFirst + 5, SmallSceneryImageFirst + 356}, // 0x45 Street lamp
    {SmallSceneryDirectional, 32, 0, ScenerySetNameTextFirst + 5, SmallSceneryImageFirst + 360}, // 0x46 Signpost
    {SmallSceneryDirectional, 32, 0, ScenerySetNameTextFirst + 5, SmallSceneryImageFirst + 364}, // 0x47 Information board
    {SmallSceneryFullTile | SmallSceneryBlocksSupports | SmallSceneryNeedsLevelLand | SmallSceneryDirectional, 96, 0, ScenerySetNameTextFirst + 5, SmallSceneryImageFirst + 368}, // 0x48 Clock tower
    {SmallSceneryDirectional | SmallSceneryTwoColours, 88, 0, ScenerySetNameTextFirst + 5, SmallSceneryImageFirst + 372}, // 0x49 Flag pole
    {0, 16, 0, ScenerySetNameTextFirst + 5, SmallSceneryImageFirst + 376}, // 0x4a Bollard
    {SmallSceneryFullTile | SmallSceneryNeedsLevelLand | SmallSceneryDirectional, 16, 0, ScenerySetNameTextFirst + 5, SmallSceneryImageFirst + 380}, // 0x4b Picnic table
    {SmallSceneryDirectional | SmallSceneryTwoColours, 48, 0, ScenerySetNameTextFirst + 5, SmallSceneryImageFirst + 384}, // 0x4c Telephone box
    {SmallSceneryDirectional, 32, 0, ScenerySetNameTextFirst + 5, SmallSceneryImageFirst + 388}, // 0x4d Post box
    {SmallSceneryDirectional, 32, 0, ScenerySetNameTextFirst + 5, SmallSceneryImageFirst + 392}, // 0x4e Water pump
    {SmallSceneryFullTile | SmallSceneryBlocksSupports | SmallSceneryDirectional | SmallSceneryAnimated, 48, 0, ScenerySetNameTextFirst + 5, SmallSceneryImageFirst + 396}, // 0x4f Animated sign
    {SmallSceneryDirectional, 32, 0, ScenerySetNameTextFirst + 5, SmallSceneryImageFirst + 416}, // 0x50 Notice board
    {SmallSceneryDirectional, 32, 0, ScenerySetNameTextFirst + 5, SmallSceneryImageFirst + 420}, // 0x51 Vending machine
    {SmallSceneryDirectional, 32, 0, ScenerySetNameTextFirst + 5, SmallSceneryImageFirst + 424}, // 0x52 Drinking fountain
    {SmallSceneryDirectional, 32, 0, ScenerySetNameTextFirst + 5, SmallSceneryImageFirst + 428}, // 0x53 Sign: This Way
    {SmallSceneryDirectional, 32, 0, ScenerySetNameTextFirst + 5, SmallSceneryImageFirst + 432}, // 0x54 Barrel
    {SmallSceneryFullTile | SmallSceneryBlocksSupports | SmallSceneryDirectional, 64, 0, ScenerySetNameTextFirst + 6, SmallSceneryImageFirst + 436}, // 0x55 Column
    {SmallSceneryFullTile | SmallSceneryBlocksSupports | SmallSceneryNeedsLevelLand | SmallSceneryAnimated, 48, 0, ScenerySetNameTextFirst + 6, SmallSceneryImageFirst + 440}, // 0x56 Classical fountain
    {SmallSceneryFullTile | SmallSceneryBlocksSupports | SmallSceneryDirectional, 64, 0, ScenerySetNameTextFirst + 6, SmallSceneryImageFirst + 460}, // 0x57 Statue
    {SmallSceneryDirectional, 32, 0, ScenerySetNameTextFirst + 6, SmallSceneryImageFirst + 464}, // 0x58 Classical urn
    {SmallSceneryFullTile | SmallSceneryBlocksSupports | SmallSceneryDirectional, 112, 0, ScenerySetNameTextFirst + 6, SmallSceneryImageFirst + 468}, // 0x59 Obelisk
    {SmallSceneryFullTile | SmallSceneryBlocksSupports | SmallSceneryDirectional, 64, 0, ScenerySetNameTextFirst + 6, SmallSceneryImageFirst + 472}, // 0x5a Classical fountain
    {0, 40, 0, ScenerySetNameTextFirst + 7, SmallSceneryImageFirst + 476}, // 0x5b Cactus
    {SmallSceneryFullTile | SmallSceneryBlocksSupports, 72, 0, ScenerySetNameTextFirst + 7, SmallSceneryImageFirst + 480}, // 0x5c Tall cactus
    {SmallSceneryDirectional, 24, 0, ScenerySetNameTextFirst + 7, SmallSceneryImageFirst + 484}, // 0x5d Wagon wheel
    {SmallSceneryDirectional, 24, 0, ScenerySetNameTextFirst + 7, SmallSceneryImageFirst + 488}, // 0x5e Hitching post
    {SmallSceneryFullTile | SmallSceneryNeedsLevelLand | SmallSceneryDirectional, 16, 0, ScenerySetNameTextFirst + 7, SmallSceneryImageFirst + 492}, // 0x5f Water trough
    {SmallSceneryFullTile | SmallSceneryBlocksSupports, 112, 0, ScenerySetNameTextFirst + 8, SmallSceneryImageFirst + 496}, // 0x60 Jungle palm
    {SmallSceneryFullTile | SmallSceneryBlocksSupports, 64, 0, ScenerySetNameTextFirst + 8, SmallSceneryImageFirst + 500}, // 0x61 Banana plant
    {SmallSceneryFullTile | SmallSceneryBlocksSupports, 88, 0, ScenerySetNameTextFirst + 8, SmallSceneryImageFirst + 504}, // 0x62 Bamboo
    {0, 24, 0, ScenerySetNameTextFirst + 8, SmallSceneryImageFirst + 508}, // 0x63 Jungle fern
    {0, 32, 0, ScenerySetNameTextFirst + 8, SmallSceneryImageFirst + 512}, // 0x64 Giant leaf plant
    {SmallSceneryDirectional, 40, 0, ScenerySetNameTextFirst + 8, SmallSceneryImageFirst + 516}, // 0x65 Tiki torch
    {SmallSceneryFullTile | SmallSceneryBlocksSupports | SmallSceneryDirectional, 72, 0, ScenerySetNameTextFirst + 8, SmallSceneryImageFirst + 520}, // 0x66 Tribal mask pole
    {SmallSceneryFullTile | SmallSceneryBlocksSupports, 120, 0, ScenerySetNameTextFirst + 8, SmallSceneryImageFirst + 524}, // 0x67 Vine tree
    {SmallSceneryDirectional, 16, 0, ScenerySetNameTextFirst + 9, SmallSceneryImageFirst + 528}, // 0x68 Gravestone
    {SmallSceneryDirectional, 24, 0, ScenerySetNameTextFirst + 9, SmallSceneryImageFirst + 532}, // 0x69 Cross gravestone
    {SmallSceneryDirectional, 16, 0, ScenerySetNameTextFirst + 9, SmallSceneryImageFirst + 536}, // 0x6a Skeleton
    {0, 16, 0, ScenerySetNameTextFirst + 9, SmallSceneryImageFirst + 540}, // 0x6b Pumpkin
    {SmallSceneryFullTile | SmallSceneryBlocksSupports, 104, 0, ScenerySetNameTextFirst + 9, SmallSceneryImageFirst + 544}, // 0x6c Gnarled tree
    {SmallSceneryFullTile | SmallSceneryNeedsLevelLand | SmallSceneryDirectional, 24, 0, ScenerySetNameTextFirst + 9, SmallSceneryImageFirst + 548}, // 0x6d Cauldron
    {SmallSceneryDirectional, 32, 0, ScenerySetNameTextFirst + 9, SmallSceneryImageFirst + 552}, // 0x6e Gargoyle
    {SmallSceneryDirectional, 32, 0, ScenerySetNameTextFirst + 10, SmallSceneryImageFirst + 556}, // 0x6f Snowman
    {SmallSceneryFullTile | SmallSceneryBlocksSupports, 128, 0, ScenerySetNameTextFirst + 10, SmallSceneryImageFirst + 560}, // 0x70 Snowy fir
    {SmallSceneryFullTile | SmallSceneryBlocksSupports, 112, 0, ScenerySetNameTextFirst + 10, SmallSceneryImageFirst + 564}, // 0x71 Snowy pine
    {SmallSceneryFullTile | SmallSceneryBlocksSupports | SmallSceneryNeedsLevelLand, 32, 0, ScenerySetNameTextFirst + 10, SmallSceneryImageFirst + 568}, // 0x72 Ice block
    {SmallSceneryDirectional, 40, 0, ScenerySetNameTextFirst + 10, SmallSceneryImageFirst + 572}, // 0x73 Ice crystal
    {SmallSceneryDirectional, 24, 0, ScenerySetNameTextFirst + 10, SmallSceneryImageFirst + 576}, // 0x74 Penguin statue
    {SmallSceneryDirectional, 40, 0, ScenerySetNameTextFirst + 11, SmallSceneryImageFirst + 580}, // 0x75 Satellite dish
    {SmallSceneryFullTile | SmallSceneryBlocksSupports | SmallSceneryDirectional, 128, 0, ScenerySetNameTextFirst + 11, SmallSceneryImageFirst + 584}, // 0x76 Radio mast
    {SmallSceneryFullTile | SmallSceneryBlocksSupports | SmallSceneryNeedsLevelLand | SmallSceneryDirectional, 64, 0, ScenerySetNameTextFirst + 11, SmallSceneryImageFirst + 588}, // 0x77 Fuel tank
    {SmallSceneryDirectional, 40, 0, ScenerySetNameTextFirst + 11, SmallSceneryImageFirst + 592}, // 0x78 Robot
    {0, 24, 0, ScenerySetNameTextFirst + 11, SmallSceneryImageFirst + 596}, // 0x79 Alien plant
    {0, 24, 0, ScenerySetNameTextFirst + 11, SmallSceneryImageFirst + 600}, // 0x7a Crater rock
    {SmallSceneryDirectional, 40, 0, ScenerySetNameTextFirst + 11, SmallSceneryImageFirst + 604}, // 0x7b Space lamp
    {SmallSceneryFullTile | SmallSceneryBlocksSupports | SmallSceneryDirectional, 96, 0, ScenerySetNameTextFirst + 11, SmallSceneryImageFirst + 608}, // 0x7c Antenna
    {SmallSceneryFullTile | SmallSceneryBlocksSupports | SmallSceneryNeedsLevelLand | SmallSceneryDirectional, 64, 0, ScenerySetNameTextFirst + 11, SmallSceneryImageFirst + 612}, // 0x7d Planet globe
    {SmallSceneryDirectional, 40, 0, ScenerySetNameTextFirst + 11, SmallSceneryImageFirst + 616}, // 0x7e Star sign
    {SmallSceneryFullTile | SmallSceneryBlocksSupports | SmallSceneryDirectional, 128, 0, ScenerySetNameTextFirst + 11, SmallSceneryImageFirst + 620}, // 0x7f Rocket model
    {0, 24, 0, ScenerySetNameTextFirst + 11, SmallSceneryImageFirst + 624}, // 0x80 Moon rock
    {SmallSceneryFullTile | SmallSceneryBlocksSupports | SmallSceneryNeedsLevelLand | SmallSceneryDirectional, 64, 0, ScenerySetNameTextFirst + 11, SmallSceneryImageFirst + 628}, // 0x81 Capsule
    {SmallSceneryFullTile | SmallSceneryBlocksSupports | SmallSceneryNeedsLevelLand | SmallSceneryDirectional, 64, 0, ScenerySetNameTextFirst + 11, SmallSceneryImageFirst + 632}, // 0x82 Radar
    {SmallSceneryDirectional, 40, 0, ScenerySetNameTextFirst + 11, SmallSceneryImageFirst + 636}, // 0x83 Solar panel
    {SmallSceneryDirectional, 40, 0, ScenerySetNameTextFirst + 11, SmallSceneryImageFirst + 640}, // 0x84 Laser post
    {SmallSceneryDirectional, 40, 0, ScenerySetNameTextFirst + 11, SmallSceneryImageFirst + 644}, // 0x85 Space barrel
    {SmallSceneryDirectional | SmallSceneryTwoColours, 48, 0, ScenerySetNameTextFirst + 11, SmallSceneryImageFirst + 648}, // 0x86 Beacon
    {0, 24, 0, ScenerySetNameTextFirst + 11, SmallSceneryImageFirst + 652}, // 0x87 Crystal cluster
    {SmallSceneryDirectional, 40, 0, ScenerySetNameTextFirst + 11, SmallSceneryImageFirst + 656}, // 0x88 Alien statue
    {0, 24, 0, ScenerySetNameTextFirst + 11, SmallSceneryImageFirst + 660}, // 0x89 Meteorite
};

const SmallSceneryPrice SmallSceneryPriceTable[SmallSceneryTypeCount] = {
    {7, 1}, // 0x00
    {7, 1}, // 0x01
    {9, 1}, // 0x02
    {6, 1}, // 0x03
    {7, 1}, // 0x04
    {8, 1}, // 0x05
    {6, 1}, // 0x06
    {8, 1}, // 0x07
    {8, 1}, // 0x08
    {6, 1}, // 0x09
    {8, 1}, // 0x0a
    {8, 1}, // 0x0b
    {6, 1}, // 0x0c
    {7, 1}, // 0x0d
    {9, 1}, // 0x0e
    {7, 1}, // 0x0f
    {8, 1}, // 0x10
    {8, 1}, // 0x11
    {7, 1}, // 0x12
    {8, 1}, // 0x13
    {9, 1}, // 0x14
    {6, 1}, // 0x15
    {6, 1}, // 0x16
    {8, 1}, // 0x17
    {7, 1}, // 0x18
    {9, 1}, // 0x19
    {8, 1}, // 0x1a
    {7, 1}, // 0x1b
    {7, 1}, // 0x1c
    {7, 1}, // 0x1d
    {5, 1}, // 0x1e
    {6, 1}, // 0x1f
    {7, 1}, // 0x20
    {5, 1}, // 0x21
    {6, 1}, // 0x22
    {8, 1}, // 0x23
    {7, 1}, // 0x24
    {7, 1}, // 0x25
    {9, 1}, // 0x26
    {6, 1}, // 0x27
    {2, 0}, // 0x28
    {2, 0}, // 0x29
    {2, 0}, // 0x2a
    {25, -5}, // 0x2b
    {2, 0}, // 0x2c
    {2, 0}, // 0x2d
    {2, 0}, // 0x2e
    {3, 0}, // 0x2f
    {3, 0}, // 0x30
    {4, -1}, // 0x31
    {4, -1}, // 0x32
    {5, 0}, // 0x33
    {5, 0}, // 0x34
    {5, 0}, // 0x35
    {4, -1}, // 0x36
    {4, -1}, // 0x37
    {4, -1}, // 0x38
    {4, -1}, // 0x39
    {12, -3}, // 0x3a
    {5, -1}, // 0x3b
    {4, -1}, // 0x3c
    {3, 0}, // 0x3d
    {4, 0}, // 0x3e
    {3, 0}, // 0x3f
    {4, 0}, // 0x40
    {2, 0}, // 0x41
    {6, -1}, // 0x42
    {5, -1}, // 0x43
    {5, -1}, // 0x44
    {5, -1}, // 0x45
    {5, -1}, // 0x46
    {5, -1}, // 0x47
    {40, -10}, // 0x48
    {8, -2}, // 0x49
    {1, 0}, // 0x4a
    {8, -2}, // 0x4b
    {10, -1}, // 0x4c
    {5, -1}, // 0x4d
    {5, -1}, // 0x4e
    {15, -3}, // 0x4f
    {5, -1}, // 0x50
    {5, -1}, // 0x51
    {5, -1}, // 0x52
    {5, -1}, // 0x53
    {5, -1}, // 0x54
    {12, -3}, // 0x55
    {35, -8}, // 0x56
    {12, -3}, // 0x57
    {6, -1}, // 0x58
    {15, -3}, // 0x59
    {12, -3}, // 0x5a
    {3, 0}, // 0x5b
    {5, 1}, // 0x5c
    {3, -1}, // 0x5d
    {3, -1}, // 0x5e
    {5, -1}, // 0x5f
    {6, 1}, // 0x60
    {5, 1}, // 0x61
    {5, 1}, // 0x62
    {2, 0}, // 0x63
    {3, 0}, // 0x64
    {4, -1}, // 0x65
    {8, -2}, // 0x66
    {7, 1}, // 0x67
    {3, -1}, // 0x68
    {3, -1}, // 0x69
    {4, -1}, // 0x6a
    {2, 0}, // 0x6b
    {6, 1}, // 0x6c
    {6, -1}, // 0x6d
    {8, -2}, // 0x6e
    {5, -1}, // 0x6f
    {7, 1}, // 0x70
    {7, 1}, // 0x71
    {6, -1}, // 0x72
    {6, -1}, // 0x73
    {5, -1}, // 0x74
    {8, -2}, // 0x75
    {20, -5}, // 0x76
    {15, -4}, // 0x77
    {8, -2}, // 0x78
    {5, -1}, // 0x79
    {5, -1}, // 0x7a
    {8, -2}, // 0x7b
    {20, -5}, // 0x7c
    {15, -4}, // 0x7d
    {8, -2}, // 0x7e
    {20, -5}, // 0x7f
    {5, -1}, // 0x80
    {15, -4}, // 0x81
    {15, -4}, // 0x82
    {8, -2}, // 0x83
    {8, -2}, // 0x84
    {8, -2}, // 0x85
    {9, -2}, // 0x86
    {5, -1}, // 0x87
    {8, -2}, // 0x88
    {5, -1}, // 0x89
};

uint16_t SmallSceneryNameText(uint8_t objectType) {
    if (objectType >= SmallSceneryTypeCount) return 0xffff;
    return SmallSceneryObjectTable[objectType].nameText;
}
