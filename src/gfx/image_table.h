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
    StandInTrack,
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
    {19, 0x6393, 1296},        // Steel Corkscrew Roller Coaster
    {1, 0x68A3, 778},          // Stand-Up Roller Coaster, then past the steel photo set
    {1, 0x75FF, 150},
    {3, 0x6BAD, 1128},         // Inverted Roller Coaster
    {2, 0x7015, 265},          // Suspended Roller Coaster
    {2, 0x3BCC, 223},
};
constexpr const PathTrackImageBlock& PathTrackImageBlockOf(uint8_t rideType) {
    for (const PathTrackImageBlock& block : PathTrackImageBlocks)
        if (block.rideType == rideType) return block;
    return PathTrackImageBlocks[0];
}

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

// --- Stand-in track: the images of the module that draws every ride type still without its own ----
// Slabs: level along the view's x and y, then for each direction the slab rises towards (0..3) its
// four rises (8, 16, 32, 64 world units over the tile); the whole set again with a chain lift.
inline constexpr uint32_t StandInTrackFirst = 0x2880;
inline constexpr int StandInRiseCount = 4;
inline constexpr int StandInSlabCount = 2 + 4 * StandInRiseCount;
inline constexpr uint32_t StandInChainFirst = StandInTrackFirst + StandInSlabCount;
// Station platforms: half along x, along y; fence along x, along y; each level and lowered,
// and again on the departure signal.
inline constexpr uint32_t StandInPlatformFirst = StandInChainFirst + StandInSlabCount;
inline constexpr int StandInPlatformCount = 16;
// Booths by height class (29, 45, 61, 77 high) and view direction; the kiosk by view direction.
inline constexpr uint32_t StandInBoothFirst = StandInPlatformFirst + StandInPlatformCount;
inline constexpr int StandInBoothHeights[4] = {29, 45, 61, 77};
inline constexpr uint32_t StandInKioskFirst = StandInBoothFirst + 16;
// Flat-ride floors: centre, edge along x, edge along y, corner; fences along x and y.
inline constexpr uint32_t StandInFloorFirst = StandInKioskFirst + 4;
inline constexpr int StandInFloorCount = 6;
// A flat ride's structure turned in 32 steps by its vehicle; a tower section and its cap.
inline constexpr uint32_t StandInStructureFirst = StandInFloorFirst + StandInFloorCount;
inline constexpr int StandInStructureFrames = 32;
inline constexpr uint32_t StandInTowerFirst = StandInStructureFirst + StandInStructureFrames;
inline constexpr uint32_t StandInTrackEnd = StandInTowerFirst + 2;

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
