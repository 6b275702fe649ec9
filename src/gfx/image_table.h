#pragma once
// Which image numbers hold what, for the game's painters and for datagen, which draws them. Data elements
// (palette, rings, remaps, text colours) and the font glyphs are listed for the record; their contents come
// from palette.cpp and glyphs.cpp.
#include <cstdint>
#include <span>

enum class ImageKind : uint8_t {
    Data,           // a table, written by palette.cpp
    Glyph,          // written by glyphs.cpp
    SignImage,      // replaced at run time by the scrolling sign cache
    Surface,        // 19 slopes; param = style * 4 + variant (0 plain, 1 gridlines, 2 underground)
    Grass,          // 19 slopes of style 0 with longer grass; param = the set
    SurfaceOverlay, // 19 slopes, an outline in the remappable range
    MapArrow,       // a flat arrow on a tile: 4 by view direction, the same 4 again, 4 diagonal
    FaceSet,        // one edge style's 84 face, water face, outline and tunnel images; param = style
    TunnelFrame,    // the four frame pieces of a vertical tunnel
    Water,          // 5 water surfaces; param 1 = glass form
    Path,           // 51 path pieces; param = path type * 2 + underground
    Fence,          // park fences: level, then the two sloping ends, per edge direction
    IntroPicture,
    WeatherSymbol,   // param = weather type
    Box,             // a plain shape filling its box, coloured by the range; param = ramp
    WoodenSection,   // a wooden type's full section, half section and (when listed) flat foot; param = type
    WoodenFlatFoot,  // param = the wooden type whose posts it carries
    WoodenSlopeFoot, // 22 feet by slope, the last four the upper halves of the steep ones; param = type
    MetalColumn,     // 16 column pieces by length, then the full piece with a joint
    MetalFoot,       // 19 feet by slope
    MetalCrossbeam,  // by crossbeam image: along x or y, half or whole tile
    Object,          // a thing standing in the park, shaped by its painter's box (object_images.cpp)
    VehicleSet,      // param = VehicleShape
    Wreck,
    Wake,              // param 1: also a splash
    Cabin,             // param = the vehicle type
    FlatRideStructure, // param 0 merry-go-round, 1 its riders, 2 cinema
    PersonSet,    // walking people by sprite type, then each figure's action animations
    RideModule,   // numbers reserved for the ride types' own modules; a module's own range inside
                  // one is the range that counts; until it comes, a plain shape
    CoasterTrack, // a ride type's own track pieces; param = the ride type
    FlatRidePart, // a flat ride's or stall's own image; param = FlatRidePartKind
    PathTrack,    // track drawn along its cars' line (ridepaint/path_track.h); param = the ride type
    StationPlatform, // the platforms, plates, edges and fences every tracked type's stations share
    TowerPart,       // a tower ride's foot, section, cap, floor and fences; param = the ride type
};

// What a range of FlatRidePart images shows.
enum FlatRidePartKind : uint8_t {
    PartSlideFloor,
    PartSlideFence,
    PartSlideGuest,
    PartSlideTower,
    PartBumperFloor,
    PartBumperRoof,
    PartBumperGlass,
    PartBumperFence,
    PartMazeHedge,
    PartShipHull,
    PartShipFrame,
    PartInverterHull,
    PartInverterFrame,
    PartStall,
    PartSquareFloor,
    PartSquareFence,
    PartWheel,
    PartWheelRider,
    PartWheelSupport,
    PartSimulatorCabin,
    PartSimulatorStairs,
    PartGravitronRotor,
    PartGravitronBase,
    PartGravitronCar,
    PartSpaceRing,
    PartEggsRotor,
    PartEggsRider,
    PartHauntedHouse,
    PartHauntedDoor,
};

struct ImageRange {
    uint32_t first;
    uint32_t count;
    ImageKind kind;
    uint8_t param;
    const char* what;
};

std::span<const ImageRange> ImageTable();
// The range an image number falls in; null for the images outside every listed range.
const ImageRange* ImageRangeOf(uint32_t image);

// The kinds of image below are drawn from the tables of this header by datagen; the painters take
// their numbers from here too, so a number is decided once.
//
// --- Cars and their riders ---------------------------------------------------------------------------
// A car set holds, for each pose, `frames` images one after the other (the animation or spin frame
// is added to the pose's image), then the twelve restraint images (four quarter headings x three
// opening steps) in the same way. A set with riders repeats all of it once for each of four rider
// pairs: the rider step is the size of one copy.
inline constexpr int VehiclePoseLevelCount = 16; // one per heading
inline constexpr int VehicleTiltClassCount = 7;  // up, steep up, down, steep down, over, banked left, right
inline constexpr int VehicleTrackPoseCount = VehiclePoseLevelCount + VehicleTiltClassCount * 4;
inline constexpr int VehicleSpinPoseCount = 16;
inline constexpr int VehicleRestraintImageCount = 12;
inline constexpr int VehicleRiderPairCount = 4;

enum VehicleShape : uint8_t {
    VehicleShapeOpenCar,
    VehicleShapeCarriage,
    VehicleShapeBoat,
    VehicleShapeChair,
    VehicleShapeLocomotive,
    VehicleShapeSpinningCar,
    VehicleShapeCount,
};

struct VehicleImageSet {
    uint16_t first;
    uint8_t poses;
    uint8_t frames;
    bool riders;
    int8_t halfLength; // of the car's box, world units
    int8_t halfWidth;
    uint8_t height;
};

constexpr uint32_t VehicleImageSetRiderStep(const VehicleImageSet& set) {
    return uint32_t(set.poses + VehicleRestraintImageCount) * set.frames;
}
constexpr uint32_t VehicleImageSetCount(const VehicleImageSet& set) {
    return VehicleImageSetRiderStep(set) * (set.riders ? 1 + VehicleRiderPairCount : 1);
}

inline constexpr uint32_t VehicleImagesFirst = 0x1700;
inline constexpr VehicleImageSet VehicleImageSets[VehicleShapeCount] = {
    {0x1700, VehicleTrackPoseCount, 1, true, 3, 6, 10}, // open coaster cars
    {0x1818, VehicleTrackPoseCount, 1, true, 3, 6, 16}, // carriages, closed cars
    {0x1930, VehicleTrackPoseCount, 1, true, 4, 5, 7},  // boats
    {0x1A48, VehicleTrackPoseCount, 1, true, 2, 4, 8},  // chairs, mats, walkers
    {0x1B60, VehicleTrackPoseCount, 8, true, 3, 6, 20}, // locomotives: eight wheel frames
    {0x2420, VehicleSpinPoseCount, 8, true, 4, 6, 10},  // spinning cars: eight spin frames
};
// Cars of a train stand about 7 world units apart: a car is a little shorter.
inline constexpr uint32_t VehicleImagesEnd = 0x2880;

// Cars drawn with the Parts' own numbers.
inline constexpr uint32_t WreckImageFirst = 0x952D; // + wreck frame 0..7
inline constexpr uint32_t WreckImageCount = 8;
inline constexpr uint32_t SplashImageFirst = 0x3D44; // + quarter x 8 + frame; shared with a wake
inline constexpr uint32_t WakeImageFirst = 0x3CC4;
inline constexpr uint32_t WakeImageCount = 32;
inline constexpr uint32_t WhoaBellyCabinImageFirst = 0x7C29; // two cabin images by opening step
inline constexpr uint32_t WhoaBellyRiderImageFirst = 0x7C31; // (quarter + pair) x 3 + step
inline constexpr uint32_t WhoaBellyImageEnd = 0x7C3D;
inline constexpr uint32_t ObservationCabinImageFirst = 0x7DD8;
inline constexpr uint32_t ObservationCabinImageEnd = 0x7DFC;
inline constexpr uint32_t CinemaStructureImageFirst = 0x9032;   // + view direction
inline constexpr uint32_t MerryGoRoundImageFirst = 0x8CF8;      // + rotation frame 0..31
inline constexpr uint32_t MerryGoRoundRiderImageFirst = 0x8D18; // + rider frame 0..67
inline constexpr uint32_t MerryGoRoundRiderImageCount = 68;

// --- Flat rides and stalls (their modules' numbers) --------------------------------------------------
// Stall booths by view direction, one run of four per stall type (the bathroom's in the order 2, 3, 0, 1).
inline constexpr uint32_t IceCreamStallImageFirst = 0x8BF4;
inline constexpr uint32_t FriesStallImageFirst = 0x8BF8;
inline constexpr uint32_t DrinkStallImageFirst = 0x8BFC;
inline constexpr uint32_t CottonCandyStallImageFirst = 0x8C00;
inline constexpr uint32_t BurgerBarImageFirst = 0x8C04;
inline constexpr uint32_t BalloonStallImageFirst = 0x8D6C;
inline constexpr uint32_t InformationKioskImageFirst = 0x8D70;
inline constexpr uint32_t BathroomImageFirst = 0x8D74;
inline constexpr uint32_t SouvenirStallImageFirst = 0x9186;
inline constexpr uint32_t PizzaStallImageFirst = 0x918A;
inline constexpr uint32_t PopcornStallImageFirst = 0x918E;
inline constexpr uint32_t StallBaseBlockImage = 0x5889; // + (v & 1)
// The 3 x 3 rides' floors (corner, edge along x, edge along y, centre) and fences by view side; the
// space rings' fences by view side.
inline constexpr uint32_t SquareFloorImageFirst = 0x8D5C;
inline constexpr uint32_t SquareFenceImageFirst = 0x8D60;
inline constexpr uint32_t SpaceRingsFenceImageFirst = 0x8D68;
// Hedge maze: the dirt ground; hedges by place. The two along the tile's near edges live apart from
// the run, where the bumper cars' fences would be.
inline constexpr uint32_t MazeGroundImage = 0x52B1;
inline constexpr uint32_t MazeHedgeCornerImage = 0x89DB;
inline constexpr uint32_t MazeHedgeInnerAlongXImage = 0x89DC;
inline constexpr uint32_t MazeHedgeInnerAlongYImage = 0x89DD;
inline constexpr uint32_t MazeHedgeNearAlongXImage = 0x89D7;
inline constexpr uint32_t MazeHedgeNearAlongYImage = 0x89D8;
inline constexpr uint32_t MazeHedgeFarAlongXImage = 0x89E0;
inline constexpr uint32_t MazeHedgeFarAlongYImage = 0x89E1;
inline constexpr uint32_t MazeHedgeCentrePostImage = 0x89E2;
inline constexpr uint32_t MazeHedgeEdgePostImages[4] = {0x89E3, 0x89E4, 0x89E5, 0x89E6};
inline constexpr uint32_t MazeHedgeCornerPostImage = 0x89E7;
// Spiral slide: floors by tile, fences along x and y, the tower (apart from the sliding frames it
// would meet) and the guest sliding down by frame.
inline constexpr uint32_t SpiralSlideFloorImageFirst = 0x87AA;
inline constexpr uint32_t SpiralSlideFenceImageFirst = 0x87AE;
inline constexpr uint32_t SpiralSlideTowerImage = 0x89D9;
inline constexpr uint32_t SpiralSlideGuestImageFirst = 0x87B0;
inline constexpr uint32_t SpiralSlideGuestFrames = 46;
// Bumper cars: floor, roof and its glass by the tile's place in a 2 x 2 pattern, fences along x and y.
inline constexpr uint32_t BumperCarsFloorImage = 0x89CE;
inline constexpr uint32_t BumperCarsRoofImageFirst = 0x89CF;
inline constexpr uint32_t BumperCarsGlassImageFirst = 0x89D3;
inline constexpr uint32_t BumperCarsFenceImageFirst = 0x89DE;
// Swinging ship: per swing frame (0..18) the hull and eight rider images for even view directions,
// then the same for odd ones; the A-frames by v & 1 (two apart).
inline constexpr uint32_t SwingingShipImageFirst = 0x89E8;
inline constexpr uint32_t SwingingShipFrameStep = 18;
inline constexpr uint32_t SwingingShipFrameCount = 19;
inline constexpr uint32_t SwingingShipFrameImage = 0x8B3E;
// Swinging inverter ship: the hull at rest by v & 1 (16 apart), then swinging by position 1..71 and
// v & 1; the frames by view direction.
inline constexpr uint32_t InverterShipRestImage = 0x8B42;
inline constexpr uint32_t InverterShipSwingImageFirst = 0x8B62;
inline constexpr uint32_t InverterShipPositionCount = 72;
inline constexpr uint32_t InverterShipFrameImageFirst = 0x8BF0;
// Ferris wheel: wheel by view direction and turn (8 each); riders by view direction and turn (128
// each); back and front supports by v & 1.
inline constexpr uint32_t FerrisWheelImageFirst = 0x8D7A;
inline constexpr uint32_t FerrisWheelRiderImageFirst = 0x8D9A;
inline constexpr uint32_t FerrisWheelSupportImageFirst = 0x8F9A;
// Motion simulator: cabin by frame and view direction, stairs and slab by view direction.
inline constexpr uint32_t MotionSimulatorImageFirst = 0x8F9E;
inline constexpr uint32_t MotionSimulatorFrameCount = 35;
inline constexpr uint32_t MotionSimulatorStairsImageFirst = 0x902A;
inline constexpr uint32_t MotionSimulatorSlabImageFirst = 0x902E;
// Gravitron: rotor by turn (48) and v & 1, base by v & 1 (two apart), car by view direction and bank
// (16), the car with its doors by view direction and step (3), then four rider pairs, each a car's
// run further on.
inline constexpr uint32_t GravitronRotorImageFirst = 0x90C2;
inline constexpr uint32_t GravitronBaseImageFirst = 0x9182;
inline constexpr uint32_t GravitronCarImageFirst = 0x4710;
inline constexpr uint32_t GravitronDoorImageFirst = 0x4750;
inline constexpr uint32_t GravitronRiderStep = 0x4C;
inline constexpr uint32_t GravitronRiderPairCount = 4;
inline constexpr uint32_t GravitronTurnCount = 48;
// Space rings: the ring by frame (4 per pitch step, 24 steps) and view direction; its rider 0x160 on.
inline constexpr uint32_t SpaceRingsImageFirst = 0x488C;
inline constexpr uint32_t SpaceRingsPitchCount = 24;
inline constexpr uint32_t SpaceRingsRiderStep = 0x160;
// Scrambled eggs: the rotor by frame (its arms look the same every 24 frames of the cars' turn); a
// pair of riders by frame of the turn (216).
inline constexpr uint32_t ScrambledEggsRotorImageFirst = 0x8C08;
inline constexpr uint32_t ScrambledEggsRotorFrames = 24;
inline constexpr uint32_t ScrambledEggsRiderImageFirst = 0x8C20;
inline constexpr uint32_t ScrambledEggsTurnFrames = 216;
// Haunted house: the building by view direction, then its door opening by view direction and step.
inline constexpr uint32_t HauntedHouseImageFirst = 0x9036;
inline constexpr uint32_t HauntedHouseDoorImageFirst = 0x903A;
inline constexpr uint32_t HauntedHouseDoorFrames = 18;

// --- Wooden Roller Coaster track (numbers of its module's block) ---------------------------------------
// Level track by v & 1 and its chain forms by view direction; brakes by v & 1; station track by v & 1.
inline constexpr uint32_t WoodenLevelImage = 0x72BF;
inline constexpr uint32_t WoodenLevelChainImage = 0x72BB;
inline constexpr uint32_t WoodenBrakesImage = 0x72C1;
inline constexpr uint32_t WoodenStationImage = 0x7397;
// Slopes by view direction, each piece's chain form a fixed step further on: level to 25 up, 25 up to
// level, 25 up, 25 to 60 up, 60 to 25 up, 60 up. The 60-degree transitions add a second image in
// view directions 0 and 1, the number after the first.
inline constexpr uint32_t WoodenLevelTo25Image = 0x7223;
inline constexpr uint32_t Wooden25ToLevelImage = 0x7227;
inline constexpr uint32_t Wooden25Image = 0x722B;
inline constexpr uint32_t Wooden25To60Images[4] = {0x722F, 0x7231, 0x7233, 0x7234};
inline constexpr uint32_t Wooden60To25Images[4] = {0x7235, 0x7237, 0x7239, 0x723A};
inline constexpr uint32_t Wooden60Image = 0x723B;
inline constexpr int WoodenSlopeChainStep = 0x22;
// The on-ride photo section: camera by v & 1 (its flash 4 further on) and the posts by v & 1.
inline constexpr uint32_t WoodenCameraImage = 0x739B;
inline constexpr uint32_t WoodenCameraPostImage = 0x73A1;
// The wooden coaster's blocks of numbers in the table: slopes and their chain forms; level, chain and
// brakes; station track, camera and posts.
inline constexpr uint32_t WoodenSlopeImagesEnd = Wooden60Image + 4 + WoodenSlopeChainStep;
inline constexpr uint32_t WoodenLevelImagesEnd = WoodenBrakesImage + 2;
inline constexpr uint32_t WoodenStationImagesEnd = WoodenCameraPostImage + 2;
// Station platforms shared by the tracked types: the near half by view direction as it stands open
// towards the station's entrance or exit (2 further on with the departure signal); the fence along
// the view's x and y.
inline constexpr uint32_t StationPlatformOpenImages[4] = {0x91AC, 0x9199, 0x91AC, 0x9199};
inline constexpr uint32_t StationFenceImage = 0x919E;
// The tower rides' parts: foot, section, cap, the base's floor, its fence along the view's x and y.
struct TowerImages {
    uint32_t foot, section, cap, floor, fenceAlongX, fenceAlongY;
};
inline constexpr TowerImages WhoaBellyTowerImages{0x7C21, 0x7C22, 0x7C23, 0x7C24, 0x7C25, 0x7C26};
// The Observation Tower's fences and foot take numbers clear of its cabin's (from 0x7DD8).
inline constexpr TowerImages ObservationTowerImages{0x7DD0, 0x7DD1, 0x7DD2, 0x7DD3, 0x7DD4, 0x7DD5};
inline constexpr uint32_t TowerImageCount = 6;
// The steel family's on-ride photo section, one set shared by types 3, 15, 17, 19 and 44: the camera
// by view direction (it looks back along the track at the cars coming, so v and v + 2 differ; v = 0
// shows 0x75F7), its flash 4 further on, then the posts by v & 1.
inline constexpr uint32_t SteelPhotoImageFirst = 0x75F5;
inline constexpr uint32_t SteelPhotoCameraImages[4] = {0x75F7, 0x75F8, 0x75F5, 0x75F6};
inline constexpr uint32_t PhotoFlashStep = 4;
inline constexpr uint32_t SteelPhotoPostImage = 0x75FD;
inline constexpr uint32_t SteelPhotoImageEnd = SteelPhotoPostImage + 2;
// The photo section's plate: the whole tile under the track.
inline constexpr uint32_t PhotoPlateImage = 0x91D0;
inline constexpr uint32_t StationPlatformImagesFirst = 0x9196;
inline constexpr uint32_t StationPlatformImagesEnd = 0x91D1;

// --- Track drawn along its cars' line: each module's images in a block of free numbers, sized by the
// pieces the module owns images for (checked where the modules are declared).
struct PathTrackImageBlock {
    uint8_t rideType;
    uint32_t first;
    uint32_t count;
};
inline constexpr PathTrackImageBlock PathTrackImageBlocks[] = {
    {0, 0x3240, 728},         // Wooden Roller Coaster: turns, banks, S-bends, diagonals, water splash
    {15, 0x3240 + 728, 1304}, // Steel Roller Coaster
    {9, 0x3240 + 2032, 188},  // Wooden Crazy Rodent Roller Coaster
    {10, 0x3240 + 2220, 152}, // Single-Rail Roller Coaster
    {11, 0x3240 + 2372, 72},  // Car Ride
    {13, 0x3D64, 648},        // Bobsled Roller Coaster
    {16, 0x3D64 + 648, 360},  // Water Slide
    {17, 0x3D64 + 1008, 1128}, // Mine Train Roller Coaster
    // The Vertical, Steel Mini and Suspended Single-Rail coasters fill the gaps between the numbers
    // their Part names first, then free numbers (the Vertical's between the windows' images); each
    // piece goes to the first block with room.
    {44, 0x8248, 48},  // Vertical Roller Coaster
    {44, 0x827C, 268},
    {44, 0x8396, 4},
    {44, 0x839E, 16},
    {44, 0x83B0, 4},
    {44, 0x83B8, 92},
    {44, 0x841A, 64},
    {44, 0x8460, 4},
    {44, 0x6161, 260}, // between the windows' images
    {44, 0x6280, 128},
    {44, 0x5FBA, 108},
    {44, 0x6099, 100},
    {44, 0x5F41, 96},
    {44, 0x5ED3, 12},
    {4, 0x79AE, 88},   // Steel Mini Roller Coaster
    {4, 0x7A18, 52},
    {4, 0x7A5D, 160},
    {4, 0x79A4, 4},
    {4, 0x7A0E, 4},
    {4, 0x7A51, 8},
    {4, 0x1298, 212},
    {7, 0x7B06, 32},   // Suspended Single-Rail Roller Coaster
    {7, 0x7B38, 16},
    {7, 0x136C, 104},
    {5, 0x4A4C, 260},          // Miniature Railroad
    {6, 0x4A4C + 260, 260},    // Monorail
    {23, 0xA10, 96},           // Log Flume: turns and S-bends (its level and slope pieces show the named numbers)
    {19, 0x6393, 1074},        // Steel Corkscrew Roller Coaster
    {1, 0x68A3, 778},          // Stand-Up Roller Coaster, then past the steel photo set
    {1, 0x75FF, 22},
    {3, 0x6BAD, 941},         // Inverted Roller Coaster
    {2, 0x7015, 265},          // Suspended Roller Coaster
    {2, 0x3BCC, 123},
};
// A type's blocks in the order listed: its first, or the one `nth` after it.
constexpr const PathTrackImageBlock& PathTrackImageBlockOf(uint8_t rideType, size_t nth = 0) {
    for (const PathTrackImageBlock& block : PathTrackImageBlocks)
        if (block.rideType == rideType && nth-- == 0) return block;
    return PathTrackImageBlocks[0];
}

// --- Chairlift (its module's numbers) ------------------------------------------------------------------
// The cable by v & 1; a terminal's cable from the wheel to the tile's edge by the view direction it
// runs in; the station's corner post; the cable over 25 up, level to 25 up and 25 up to level by
// view direction, then over the one-tile left turn; the wheel by frame (a quarter of its spokes' turn
// each) and its front half.
inline constexpr uint32_t ChairliftCableImage = 0x876C;
inline constexpr uint32_t ChairliftCableToWheelImage = 0x876E;
inline constexpr uint32_t ChairliftPostImage = 0x8772;
inline constexpr uint32_t ChairliftSlopeCableImage = 0x877C;
inline constexpr uint32_t ChairliftTurnCableImage = 0x8788;
inline constexpr uint32_t ChairliftWheelImage = 0x8794;
inline constexpr uint32_t ChairliftWheelFrontImage = 0x8798;
inline constexpr uint32_t ChairliftWheelFrames = 4;
// The stations stand on the Whoa Belly base's floor; their fences along the view's x, and along its
// y on the tile's -x side (the Whoa Belly's) and +x side.
inline constexpr uint32_t ChairliftStationFloorImage = WhoaBellyTowerImages.floor;
inline constexpr uint32_t ChairliftFenceAlongXImage = 0x7C27;
inline constexpr uint32_t ChairliftFenceAlongYImages[2] = {WhoaBellyTowerImages.fenceAlongY, 0x7C28};

// --- Go Karts (its module's numbers) ----------------------------------------------------------------
// Each piece shows the lane with its far kerb, then the near kerb chained: level by v & 1; the
// one-tile left turn by view direction; 25 up, level to 25 up and 25 up to level by view direction,
// their kerbs 0x10 on. Stations add the start gantry: the first direction's is the named number, the
// others take free numbers.
inline constexpr uint32_t GoKartsLevelImage = 0x8868;
inline constexpr uint32_t GoKartsLevelKerbImage = 0x886A;
inline constexpr uint32_t GoKartsStationImage = 0x886C;
inline constexpr uint32_t GoKartsStationKerbImage = 0x887C;
inline constexpr uint32_t GoKartsStationGantryImages[4] = {0x88FC, 0x401, 0x402, 0x403};
inline constexpr uint32_t GoKartsTurnImage = 0x8870;
inline constexpr uint32_t GoKartsTurnKerbImage = 0x8874;
inline constexpr uint32_t GoKartsSlopeImage = 0x8884;
inline constexpr uint32_t GoKartsSlopeKerbStep = 0x10;
// --- The transport rides' own numbers: level track by v & 1 (the railroad's rails chained to its
// sleepers), the boats' water lanes two images each (level by v & 1, then the one-tile turns by the
// corner they bend about), the boats' landing edge by v & 1.
inline constexpr uint32_t MiniatureRailroadLevelImage = 0x718C;
inline constexpr uint32_t MiniatureRailroadRailImages[2] = {0x798D, 0x798F};
inline constexpr uint32_t MonorailLevelImage = 0x711E;
inline constexpr uint32_t BoatHireLevelImage = 0x7B49;
inline constexpr uint32_t BoatHireTurnImage = 0x7B4D;
inline constexpr uint32_t BoatHireWaterImagesEnd = BoatHireTurnImage + 8;
inline constexpr uint32_t BoatHireLandingImage = 0x91BE;
inline constexpr uint32_t BoatHireEdgeImage = 0x91FE;
// --- Log Flume and River Rapids ----------------------------------------------------------------------
// The flume's channel by v & 1 with its near wall (the second image) 4 further on; the chain forms have
// numbers of their own, 2 on, as 4 on is the plain near wall.
inline constexpr uint32_t LogFlumeLevelImage = 0x88AC;
inline constexpr uint32_t LogFlumeSecondStep = 4;
inline constexpr int LogFlumeLevelChainStep = 2;
// Slopes: 25 up, level to 25 up, 25 up to level, each by view direction, its chain form 4 on, its
// second image 8 on and the chain form's second image 12 on.
inline constexpr uint32_t LogFlumeSlopeImage = 0x88C4;
inline constexpr uint32_t LogFlumeSlopeSecondStep = 8;
inline constexpr int LogFlumeSlopeChainStep = 4;
inline constexpr uint32_t LogFlumeSlopeBlock = 16;
inline constexpr uint32_t LogFlumeSlopeImagesEnd = LogFlumeSlopeImage + 3 * LogFlumeSlopeBlock;
// The station pieces stand on the steel family's plates.
inline constexpr uint32_t LogFlumeStationPlateImage = 0x91CC;
// The rapids' water by v & 1 with its side wall 4 further on; slopes (25 up, level to 25 up, 25 up to
// level) by view direction, each with its walls 4 on; the one-tile left turn by view direction, its
// walls 4 on.
inline constexpr uint32_t RiverRapidsLevelImage = 0x892C;
inline constexpr uint32_t RiverRapidsWallStep = 4;
inline constexpr uint32_t RiverRapidsSlopeImage = 0x8944;
inline constexpr uint32_t RiverRapidsSlopeBlock = 8;
inline constexpr uint32_t RiverRapidsTurnImage = 0x8969;
// Water frames run over 8 images, v & 1 choosing the set. The waterfall: its channel by v & 1, the
// water on it, the near water, the far falls; the near falls, whose frames 4..7 would be the far
// falls' own, take free numbers.
inline constexpr int RiverRapidsFrameCount = 8;
inline constexpr uint32_t RiverRapidsWaterfallChannelImage = 0x8974;
inline constexpr uint32_t RiverRapidsWaterfallWaterImage = 0x897C;
inline constexpr uint32_t RiverRapidsWaterfallNearWaterImage = 0x898C;
inline constexpr uint32_t RiverRapidsWaterfallFarFallsImage = 0x899C;
inline constexpr uint32_t RiverRapidsWaterfallNearFallsImage = 0xA00;
// The rapids' frames for v even and their wall, then v odd's; the whirlpool's frames by v & 1.
inline constexpr uint32_t RiverRapidsRapidsImage = 0x89AC;
inline constexpr uint32_t RiverRapidsRapidsOddStep = 9;
inline constexpr uint32_t RiverRapidsWhirlpoolImage = 0x89BE;
inline constexpr uint32_t RiverRapidsImagesEnd = RiverRapidsWhirlpoolImage + 2 * RiverRapidsFrameCount;
// The given numbers of the stand-up, corkscrew, hanging and shuttle coasters' telling pieces.
// Steel Corkscrew: level by v & 1, its chain forms from 0x8010 (+2, +2, +4, +4 by view direction),
// brakes, station track and booster by v & 1.
inline constexpr uint32_t CorkscrewLevelImage = 0x800E;
inline constexpr uint32_t CorkscrewBrakesImage = 0x8014;
inline constexpr uint32_t CorkscrewStationImage = 0x8016;
inline constexpr uint32_t CorkscrewBoosterImage = 0x8018;
// Stand-Up: level by v & 1, its chain forms 0x9a on for v = 0, 1 and 0xe0 for v = 2, 3; station track.
inline constexpr uint32_t StandUpLevelImage = 0x748F;
inline constexpr uint32_t StandUpStationImage = 0x75C9;
// Suspended: level by v & 1 and its chain forms 2 on; the unbanked helices 106-109, five tiles by
// view direction, from 0x76EE.
inline constexpr uint32_t SuspendedLevelImage = 0x7695;
inline constexpr uint32_t SuspendedHelixImage = 0x76EE;
inline constexpr uint32_t SuspendedHelixImageCount = 80;
// Inverted: level by v & 1 and its chain forms 2 on.
inline constexpr uint32_t InvertedLevelImage = 0x779F;
// The numbers the special pieces' images are known from, each run filled by the module's pieces in
// turn (each piece's first images: tile by tile, four view directions to a tile) up to the next;
// the rest of those pieces' images lie in the module's block.
struct PathImageRunSpan {
    uint32_t first, end;
};
// Stand-Up: both vertical loops; the slopes from 25 up to 25 up to level by view direction, their
// chain forms 0x9a on as the level track's in v = 0 and 1.
inline constexpr PathImageRunSpan StandUpLoopImages{0x7571, 0x75C1};
inline constexpr PathImageRunSpan StandUpSlopeImages{0x7491, 0x74A9};
inline constexpr PathImageRunSpan StandUpSlopeChainImages{0x752B, 0x7543};
// Steel Corkscrew: 25 up; the large helices; the small ones; small turns on 60-degree slopes; the
// vertical loops; the half loops; the half corkscrews; diagonal level.
inline constexpr PathImageRunSpan Corkscrew25UpImages{0x804C, 0x8050};
inline constexpr PathImageRunSpan CorkscrewLargeHelixImages{0x80EA, 0x810C};
inline constexpr PathImageRunSpan CorkscrewSmallHelixImages{0x810C, 0x8158};
inline constexpr PathImageRunSpan CorkscrewSteepTurnImages{0x8158, 0x8160};
inline constexpr PathImageRunSpan CorkscrewLoopImages{0x8160, 0x8180};
inline constexpr PathImageRunSpan CorkscrewHalfLoopImages{0x8180, 0x8190};
inline constexpr PathImageRunSpan CorkscrewHalfCorkscrewImages{0x8190, 0x81C0};
inline constexpr PathImageRunSpan CorkscrewDiagonalImages{0x81E6, 0x81EA};
// Suspended: 25 up; the large turns; straight to diagonal; the diagonals from diagonal level.
inline constexpr PathImageRunSpan Suspended25UpImages{0x76A1, 0x76A5};
inline constexpr PathImageRunSpan SuspendedLargeTurnImages{0x76CA, SuspendedHelixImage};
inline constexpr PathImageRunSpan SuspendedToDiagonalImages{0x7763, 0x7773};
inline constexpr PathImageRunSpan SuspendedDiagonalImages{0x7773, InvertedLevelImage};
// Inverted: the large helices; 25 up; small turns on 60-degree slopes; the vertical loops; the
// in-line twists; the half loops; the half corkscrews.
inline constexpr PathImageRunSpan InvertedLargeHelixImages{0x77E7, 0x77FB};
inline constexpr PathImageRunSpan Inverted25UpImages{0x77FB, 0x77FF};
inline constexpr PathImageRunSpan InvertedSteepTurnImages{0x787E, 0x7881};
inline constexpr PathImageRunSpan InvertedLoopImages{0x7881, 0x78C9};
inline constexpr PathImageRunSpan InvertedTwistImages{0x78C9, 0x78E1};
inline constexpr PathImageRunSpan InvertedHalfLoopImages{0x78E1, 0x78F1};
inline constexpr PathImageRunSpan InvertedHalfCorkscrewImages{0x78F1, 0x7921};
// Reverse Whoa Belly: level by v & 1; "Vertical Track" tile 1 and tile 0 by view direction;
// "Slope up to Vertical" by view direction and tile from 0x908E (v = 0 at 0x90A6), the images chained
// to them from 0x90AE for v = 0 and 1, and for v = 2 and 3 in free numbers.
inline constexpr uint32_t ReverseWhoaBellyLevelImage = 0x9084;
inline constexpr uint32_t ReverseWhoaBellyVerticalImage = 0x9086;
inline constexpr uint32_t ReverseWhoaBellyVerticalFootImage = 0x908A;
inline constexpr uint32_t ReverseWhoaBellyRunUpImage = 0x908E;
inline constexpr uint32_t ReverseWhoaBellyRunUpFirstImage = 0x90A6;
inline constexpr uint32_t ReverseWhoaBellyRunUpChainedImage = 0x90AE;
inline constexpr uint32_t ReverseWhoaBellyRunUpChainedLateImage = 0x3CE4;

// --- People ------------------------------------------------------------------------------------------
// An animation holds, for each frame, the four view directions one after the other: image =
// animation first + direction + frame x 4. Each sprite type (what a guest carries, a staff kind's
// uniform, an entertainer's costume) has its own walk; the other animations are shared by every sprite
// type of one figure, the carried thing left out, so that free numbers last.
inline constexpr int PersonSpriteTypeCount = 27; // the sprite types of the person sprite table
inline constexpr int PersonDirectionCount = 4;
inline constexpr int PersonActionSpriteTypes = 8; // 0 the walk, 1..7 standing, acting or sitting
inline constexpr int PersonActionSpriteFrames = 16;

enum PersonFigure : uint8_t {
    PersonFigureGuest,
    PersonFigureStaff,
    PersonFigureEntertainer,
    PersonFigureCount
};

// Sprite type 20 is the security guard on patrol, at a slow walk.
constexpr PersonFigure PersonFigureOf(int spriteType) {
    return (spriteType >= 1 && spriteType <= 3) || spriteType == 20 ? PersonFigureStaff
           : spriteType >= 4 && spriteType <= 11                    ? PersonFigureEntertainer
                                                                    : PersonFigureGuest;
}
// The laden, slow walk has twelve frames, the others eight.
constexpr int PersonWalkFrames(int spriteType) {
    return spriteType >= 12 && spriteType <= 21 ? 12 : 8;
}

inline constexpr uint32_t PersonImagesFirst = 0x2900;
constexpr uint32_t PersonWalkFirst(int spriteType) {
    uint32_t first = PersonImagesFirst;
    for (int type = 0; type < spriteType; type++)
        first += uint32_t(PersonWalkFrames(type) * PersonDirectionCount);
    return first;
}
inline constexpr uint32_t PersonActionImagesFirst = PersonWalkFirst(PersonSpriteTypeCount);
inline constexpr uint32_t PersonActionImageCount = PersonActionSpriteFrames * PersonDirectionCount;
constexpr uint32_t PersonActionFirst(PersonFigure figure, int actionSprite) {
    return PersonActionImagesFirst +
           uint32_t(figure * (PersonActionSpriteTypes - 1) + actionSprite - 1) * PersonActionImageCount;
}
inline constexpr uint32_t PersonImagesEnd = PersonActionFirst(PersonFigureCount, 1);

// What one image of the people's range shows; datagen draws from it.
struct PersonImage {
    uint8_t spriteType; // of the walk; for an action animation the figure's first sprite type
    PersonFigure figure;
    uint8_t actionSprite;
    uint8_t frame;
    uint8_t direction;
};
constexpr PersonImage PersonImageAt(uint32_t image) {
    if (image < PersonActionImagesFirst) {
        int type = 0;
        while (PersonWalkFirst(type + 1) <= image)
            type++;
        const uint32_t at = image - PersonWalkFirst(type);
        return {uint8_t(type), PersonFigureOf(type), 0, uint8_t(at / PersonDirectionCount),
                uint8_t(at % PersonDirectionCount)};
    }
    const uint32_t animation = (image - PersonActionImagesFirst) / PersonActionImageCount;
    const uint32_t at = (image - PersonActionImagesFirst) % PersonActionImageCount;
    const auto figure = PersonFigure(animation / (PersonActionSpriteTypes - 1));
    constexpr uint8_t FirstOfFigure[PersonFigureCount] = {0, 1, 4};
    return {FirstOfFigure[figure], figure, uint8_t(animation % (PersonActionSpriteTypes - 1) + 1),
            uint8_t(at / PersonDirectionCount), uint8_t(at % PersonDirectionCount)};
}

// Two images whose ranges overlap on purpose, or overlaps that a later module moves; the table's
// test accepts these and no others.
struct ImageOverlap {
    uint32_t first;
    uint32_t second;
    const char* why;
};
std::span<const ImageOverlap> ImageOverlapsRecorded();
