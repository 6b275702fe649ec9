// Track elements through their ride's module: height marks, colour words, the dispatch, and the
// stand-in module's pieces, stations, towers, stalls and flat rides.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "core/entity.h"
#include "core/game_state_image.h"
#include "gfx/image_table.h"
#include "gfx/interface_images.h"
#include "object_paint_fixture.h"
#include "paint/height_marks.h"
#include "paint/viewport_record.h"
#include "ride_paint_fixture.h"
#include "ridepaint/path_track.h"
#include "ridepaint/ride_paint.h"
#include "ridepaint/track_paint_families.h"
#include "rides/ride.h"
#include "rides/track_piece_shapes.h"
#include "rides/vehicle.h"

namespace {

using namespace object_paint;
using namespace ride_paint;

constexpr int TileX = 10, TileY = 10;
constexpr uint8_t RideIndex = 3;

std::vector<ImageKind> TrackKinds() {
    return {ImageKind::FlatRideStructure, ImageKind::Object,
            ImageKind::WoodenSection, ImageKind::WoodenFlatFoot,    ImageKind::WoodenSlopeFoot,
            ImageKind::MetalColumn,   ImageKind::MetalFoot,         ImageKind::MetalCrossbeam,
            ImageKind::Box,           ImageKind::RideModule,        ImageKind::CoasterTrack,
            ImageKind::FlatRidePart,  ImageKind::Surface,           ImageKind::PathTrack,
            ImageKind::Water,         ImageKind::StationPlatform,   ImageKind::TowerPart};
}

class TrackPaintTest : public ObjectPaintTest {
  protected:
    void SetUp() override {
        ObjectPaintTest::SetUp();
        EntityStoreReset();
        for (RideRecord& record : GameState.rideArray)
            record.type = RideTypeNone;
    }

    RideRecord& RideOfType(uint8_t type) {
        RideRecord& ride = GameState.rideArray[RideIndex];
        ride = {};
        ride.type = type;
        ride.trackMainColour = 4;
        ride.trackAdditionalColour = 7;
        ride.supportColour = 11;
        ride.vehicleColours[0] = {12, 14};
        for (int station = 0; station < RideStationCount; station++)
            ride.stationEntrance[station] = ride.stationExit[station] = RideStationNone;
        for (uint16_t& vehicle : ride.vehicles)
            vehicle = EntityNone;
        return ride;
    }

    MapElement& TrackAdd(int tileX, int tileY, uint8_t piece, uint8_t direction, uint8_t sequence,
                         uint8_t base = LandBase, uint8_t clearance = LandBase + 8) {
        MapElement& element =
            scenery_fixture::RecordAdd(tileX, tileY, MapElementTypeTrack, base, clearance, 0x0f);
        element.TrackInit({.direction = direction,
                           .clearanceHeight = clearance,
                           .piece = piece,
                           .sequence = sequence,
                           .ride = RideIndex});
        return element;
    }

    // The ride's vehicle, turned and pitched, with riders.
    Entity& RideVehicle(RideRecord& ride, uint8_t direction, uint8_t pitch, uint8_t riders) {
        Entity* entity = EntityAllocate(0);
        EXPECT_NE(entity, nullptr);
        entity->type = EntityTypeVehicle;
        entity->direction = direction;
        VehiclePitch(*entity) = pitch;
        VehicleFields& car = VehicleOf(*entity);
        car.ride = RideIndex;
        car.vehicleType = 49;
        car.colours[0] = 20;
        car.colours[1] = 21;
        car.ridersSeated = riders;
        for (uint16_t& rider : car.riders)
            rider = EntityNone;
        ride.lifecycleFlags |= RideLifecycleTrainsExist;
        ride.vehicles[0] = entity->index;
        return *entity;
    }

    // The images of the tile but the land's.
    std::vector<AddedImage> TileImages(int tileX = TileX, int tileY = TileY, uint8_t zoom = 0) {
        PaintOneTile(tileX, tileY, zoom);
        std::vector<AddedImage> images = RunImages();
        std::erase_if(images, [](const AddedImage& a) { return a.interactionKind == PaintKindSurface; });
        return images;
    }
};

} // namespace

// Ride type x piece type (and two past the last) x view direction x tile (and one past the last),
// in all four rotations: never a fault; every image named exists, shows something and is a track,
// support, booth or structure image.
class TrackPaintSweep : public TrackPaintTest {
  protected:
    void Sweep(const std::vector<uint8_t>& types) {
        NamedImages named;
        MapElement& element = TrackAdd(TileX, TileY, 0, 0, 0, LandBase + 4, LandBase + 12);
        for (uint8_t type : types) {
            RideRecord& ride = RideOfType(type);
            ride.stationEntrance[0] = uint16_t(TileX | ((TileY - 1) << 8));
            if (type % 2 == 0) RideVehicle(ride, uint8_t(type % 32), uint8_t(type % 5), 9);
            for (int piece = 0; piece < TrackPieceCount + 2; piece++)
                for (uint8_t direction = 0; direction < 4; direction++)
                    for (uint8_t sequence = 0; sequence <= 16; sequence++) {
                        element.SetTrackType(uint8_t(piece == TrackPieceCount + 1 ? 255 : piece));
                        element.SetTrackSequence(sequence & 15);
                        element.SetDirection(direction);
                        element.SetTrackHasChainLift(piece % 3 == 0);
                        element.SetTrackDepartureSignal(sequence % 2 == 1);
                        CurrentRotation = uint8_t((piece + sequence) & 3);
                        for (const AddedImage& added : TileImages())
                            named.Add(added.image);
                    }
        }
        CurrentRotation = 0;
        EXPECT_GT(named.seen.size(), size_t{60}) << "the pieces were painted";
        named.Check(TrackKinds(), "track");
    }
};

TEST_F(TrackPaintSweep, EveryRideTypePieceDirectionAndTileNamesOnlyItsImages) {
    std::vector<uint8_t> types;
    for (int type = 0; type < RideTypeCount; type++)
        types.push_back(uint8_t(type));
    Sweep(types);
}

namespace {

TEST_F(TrackPaintTest, HeightMarksShowOnMarkedTilesAtZoomZeroOnly) {
    struct Case {
        const char* name;
        uint8_t piece, sequence, base, zoom;
        uint16_t viewFlags;
        bool marked;
    };
    const Case cases[] = {
        {"level track at base 14", 0, 0, 14, 0, ViewFlagTrackHeights, true},
        {"the same without the view flag", 0, 0, 14, 0, 0, false},
        {"the same at zoom 1", 0, 0, 14, 1, ViewFlagTrackHeights, false},
        {"the same at zoom 2", 0, 0, 14, 2, ViewFlagTrackHeights, false},
        {"a large turn's tile 6 carries one", 16, 6, 14, 0, ViewFlagTrackHeights, true},
        {"its tile 1 does not", 16, 1, 14, 0, ViewFlagTrackHeights, false},
        {"the maze marks every tile", 101, 9, 14, 0, ViewFlagTrackHeights, true},
    };
    for (const Case& c : cases) {
        scenery_fixture::FlatOwnedPark();
        RideOfType(RideTypeSteelRollerCoaster);
        TrackAdd(TileX, TileY, c.piece, 0, c.sequence, c.base, uint8_t(c.base + 8));
        PaintViewFlags = c.viewFlags;
        const std::vector<AddedImage> images = TileImages(TileX, TileY, c.zoom);
        const ImageId mark = ImageIdWithRemap(HeightMarkImageFirst + 4, 6);
        const bool shown = std::any_of(images.begin(), images.end(), [&](const AddedImage& a) {
            return a.image == mark && a.interactionKind == PaintKindNone;
        });
        EXPECT_EQ(shown, c.marked) << c.name;
    }
    PaintViewFlags = 0;
}

TEST_F(TrackPaintTest, ColourWordsComeFromTheRideOrTheHighlight) {
    RideOfType(RideTypeSuspendedRollerCoaster);
    MapElement& element = TrackAdd(TileX, TileY, 0, 0, 0, LandBase + 8, LandBase + 16);
    const std::vector<AddedImage> plain = TileImages();
    ASSERT_GT(plain.size(), size_t{1});
    for (const AddedImage& added : plain) {
        const bool track = (added.image & ImageNumberMask) == SuspendedLevelImage;
        EXPECT_EQ(added.image & ~ImageNumberMask, track ? 0xA0000000u | 4u << 17 | 7u << 24 : ImageIdWithRemap(0, 11))
            << (track ? "the track" : "the support");
    }
    element.typeAndDirection |= MapElementTrackHighlighted;
    for (const AddedImage& added : TileImages()) {
        EXPECT_EQ((added.image >> 17) & 0x7f, uint32_t{RemapSingleIndex}) << (added.image & ImageNumberMask);
        EXPECT_EQ(added.interactionKind, PaintKindRide);
    }
}

TEST_F(TrackPaintTest, NothingIsPaintedForARideNotInUseAPieceOrTileOutsideItsTables) {
    struct Case {
        const char* name;
        uint8_t rideType, piece, sequence;
    };
    const Case cases[] = {
        {"a ride not in use", RideTypeNone, 0, 0},
        {"a piece type past the table", RideTypeSteelRollerCoaster, TrackPieceCount, 0},
        {"piece type 255", RideTypeSteelRollerCoaster, 255, 0},
        {"a level piece's second tile", RideTypeSteelRollerCoaster, 0, 1},
        {"a small turn's fifth tile", RideTypeSteelRollerCoaster, 42, 4},
        {"a stall's second tile", RideTypeIceCreamStall, 118, 1},
        {"a 3 x 3 ride's tenth tile", RideTypeMerryGoRound, 123, 9},
    };
    for (const Case& c : cases) {
        scenery_fixture::FlatOwnedPark();
        RideOfType(c.rideType);
        TrackAdd(TileX, TileY, c.piece, 0, c.sequence);
        EXPECT_TRUE(TileImages().empty()) << c.name;
    }
    EXPECT_EQ(TrackPieceRoutineOf(RideTypeCount, 0, 0), nullptr);
}

TEST_F(TrackPaintTest, StationPlatformEdgeIsOpenOnlyTowardsTheStationsDoors) {
    struct Case {
        const char* name;
        uint8_t rotation, direction;
        int doorX, doorY; // beside the station tile
        bool exit, signal;
        bool open;
    };
    const Case cases[] = {
        {"the exit on the near side", 0, 0, TileX, TileY - 1, true, false, true},
        {"the entrance on the near side", 0, 0, TileX, TileY - 1, false, false, true},
        {"the entrance on the far side", 0, 0, TileX, TileY + 1, false, false, false},
        {"no door", 0, 0, -1, -1, false, false, false},
        {"along y, the exit on the near side", 0, 1, TileX - 1, TileY, true, false, true},
        {"turned once, the exit beside", 1, 3, TileX, TileY - 1, true, false, true},
        {"departure signal, no door", 0, 0, -1, -1, false, true, false},
    };
    for (const Case& c : cases) {
        scenery_fixture::FlatOwnedPark();
        RideRecord& ride = RideOfType(RideTypeSuspendedRollerCoaster);
        const uint16_t door = c.doorX < 0 ? RideStationNone : uint16_t(c.doorX | (c.doorY << 8));
        (c.exit ? ride.stationExit : ride.stationEntrance)[0] = door;
        MapElement& element = TrackAdd(TileX, TileY, 1, c.direction, 0);
        element.SetTrackDepartureSignal(c.signal);
        CurrentRotation = c.rotation;
        const std::vector<uint32_t> numbers = ImageNumbers(TileImages());
        CurrentRotation = 0;
        // The near half by view direction, 2 on with the signal, lowered where no door is beside it.
        const uint8_t v = uint8_t((c.direction + c.rotation) & 3);
        const uint32_t nearImage =
            StationPlatformOpenImages[v] + (c.signal ? 2 : 0) - (c.open ? 0 : ((v & 1) ? 2 : 8));
        EXPECT_NE(std::find(numbers.begin(), numbers.end(), nearImage), numbers.end()) << c.name;
    }
}

TEST_F(TrackPaintTest, AStackOfTowerSectionsShowsOneCapOnTheTopmost) {
    RideOfType(RideTypeObservationTower);
    for (int section = 0; section < 3; section++)
        TrackAdd(TileX, TileY, 67, 0, 0, uint8_t(LandBase + 8 * section),
                 uint8_t(LandBase + 8 * section + 8));
    const std::vector<uint32_t> numbers = ImageNumbers(TileImages());
    EXPECT_EQ(std::count(numbers.begin(), numbers.end(), ObservationTowerImages.section), 3);
    EXPECT_EQ(std::count(numbers.begin(), numbers.end(), ObservationTowerImages.cap), 1);
    EXPECT_EQ(TunnelVertical, (LandBase * HeightUnitWorldZ + 2 * 32 + 32) >> 4) << "the topmost section's";
}

class SquareRideTest : public TrackPaintTest {
  protected:
    void SquareAdd() {
        const TrackPieceShape& shape = TrackPieceShapeTable.shapes[123];
        for (uint8_t block = 0; block < 9; block++)
            TrackAdd(TileX + shape.blocks[block].tileX, TileY + shape.blocks[block].tileY, 123, 0, block);
    }
};

TEST_F(SquareRideTest, MerryGoRoundRidersAtRotationFrameZero) {
    RideRecord& ride = RideOfType(RideTypeMerryGoRound);
    Entity& vehicle = RideVehicle(ride, 0, 0, 3);
    SquareAdd();
    const std::vector<AddedImage> images = TileImages(TileX - 1, TileY - 1); // a corner draws it
    std::vector<uint32_t> structure;
    for (const AddedImage& added : images)
        if (ImageRangeOf(added.image & ImageNumberMask)->kind == ImageKind::FlatRideStructure) {
            structure.push_back(added.image & ImageNumberMask);
            EXPECT_EQ(added.object.entity, &vehicle) << "a click on the structure picks the vehicle";
        }
    EXPECT_EQ(structure, (std::vector<uint32_t>{MerryGoRoundImageFirst, MerryGoRoundRiderImageFirst + 19}));
    // Without trains the structure stands at frame 0 and no one rides.
    ride.lifecycleFlags = 0;
    structure.clear();
    for (const AddedImage& added : TileImages(TileX - 1, TileY - 1))
        if (ImageRangeOf(added.image & ImageNumberMask)->kind == ImageKind::FlatRideStructure)
            structure.push_back(added.image & ImageNumberMask);
    EXPECT_EQ(structure, std::vector<uint32_t>{MerryGoRoundImageFirst});
}

} // namespace

namespace {

// The wooden coaster's telling pieces as its module draws them: what a tile shows, the tunnel it cuts
// and the heights it leaves.
struct WoodenTile {
    std::vector<uint32_t> numbers;
    std::vector<std::pair<int, int>> left, right;
    uint16_t general;
    bool allBlocked;
};

class WoodenCoasterPaintTest : public TrackPaintTest {
  protected:
    WoodenTile Paint(uint8_t piece, uint8_t direction, bool chain = false, uint8_t timer = 0) {
        scenery_fixture::FlatOwnedPark();
        RideOfType(RideTypeWoodenRollerCoaster);
        MapElement& element = TrackAdd(TileX, TileY, piece, direction, 0, LandBase + 8, LandBase + 16);
        element.SetTrackHasChainLift(chain);
        element.SetTrackPieceData(timer);
        WoodenTile tile;
        tile.numbers = ImageNumbers(TileImages());
        tile.left = Tunnels(false);
        tile.right = Tunnels(true);
        tile.general = GeneralSupportHeight.height;
        tile.allBlocked =
            std::all_of(std::begin(SegmentSupportHeights), std::end(SegmentSupportHeights),
                        [](const SupportHeight& s) { return s.height == SupportHeightBlocked; });
        return tile;
    }
    static bool Shows(const WoodenTile& tile, uint32_t number) {
        return std::find(tile.numbers.begin(), tile.numbers.end(), number) != tile.numbers.end();
    }
};

constexpr int32_t TrackZ = (LandBase + 8) * HeightUnitWorldZ;

} // namespace

TEST_F(WoodenCoasterPaintTest, LevelStationAndBrakesInEachViewDirectionWithAndWithoutChain) {
    struct Row {
        uint8_t piece, direction;
        bool chain;
        uint32_t track;
    };
    const Row rows[] = {
        {0, 0, false, 0x72bf},  {0, 1, false, 0x72c0}, {0, 2, false, 0x72bf}, {0, 3, false, 0x72c0},
        {0, 0, true, 0x72bb},   {0, 1, true, 0x72bc},  {0, 2, true, 0x72bd},  {0, 3, true, 0x72be},
        {1, 0, false, 0x7397},  {2, 1, false, 0x7398}, {3, 2, false, 0x7397}, {1, 3, true, 0x7398},
        {99, 0, false, 0x72c1}, {99, 1, true, 0x72c2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "piece " << int(row.piece) << " v " << int(row.direction)
                                        << (row.chain ? " chain" : ""));
        const WoodenTile tile = Paint(row.piece, row.direction, row.chain);
        EXPECT_TRUE(Shows(tile, row.track));
        const std::vector<std::pair<int, int>> tunnel{{TrackZ >> 4, 6}};
        EXPECT_EQ(row.direction & 1 ? tile.right : tile.left, tunnel);
        EXPECT_TRUE((row.direction & 1 ? tile.left : tile.right).empty());
        EXPECT_TRUE(tile.allBlocked);
        EXPECT_EQ(tile.general, TrackZ + 32);
        for (uint32_t number : tile.numbers)
            EXPECT_NE(ImageRangeOf(number)->kind, ImageKind::RideModule) << number;
    }
    // The station's platforms: open towards its exit, lowered elsewhere; two on with the signal.
    const WoodenTile closed = Paint(1, 0);
    EXPECT_TRUE(Shows(closed, 0x91ac - 8));
    EXPECT_EQ(std::count(closed.numbers.begin(), closed.numbers.end(), 0x91acu), 1) << "the far half";
    GameState.rideArray[RideIndex].stationExit[0] = uint16_t(TileX | ((TileY - 1) << 8));
    const std::vector<uint32_t> open = ImageNumbers(TileImages());
    EXPECT_EQ(std::count(open.begin(), open.end(), 0x91acu), 2) << "the near half open, the far half";
    EXPECT_TRUE(Shows(Paint(2, 1), 0x9199 - 2)) << "lowered by 2 along y";
}

TEST_F(WoodenCoasterPaintTest, SlopesClimbWithTheirTunnelsAndADownPieceIsItsUpPartnerSeenFromTheOtherEnd) {
    struct Row {
        uint8_t piece, direction;
        uint32_t image;
        uint8_t tunnel;
        int tunnelZ;
        int clearance;
    };
    const Row rows[] = {
        {4, 0, 0x722b, 7, 0, 56}, {4, 2, 0x722d, 8, 8, 56}, {6, 0, 0x7223, 6, 0, 48},
        {6, 3, 0x7226, 8, 0, 48}, {9, 1, 0x7228, 7, 0, 40}, {5, 0, 0x723b, 7, 0, 104},
        {7, 0, 0x722f, 7, 0, 72}, {8, 1, 0x7237, 7, 0, 72},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "piece " << int(row.piece) << " v " << int(row.direction));
        const WoodenTile tile = Paint(row.piece, row.direction);
        EXPECT_TRUE(Shows(tile, row.image));
        EXPECT_FALSE(Shows(tile, row.image + WoodenSlopeChainStep));
        EXPECT_TRUE(Shows(Paint(row.piece, row.direction, true), row.image + WoodenSlopeChainStep));
        const std::vector<std::pair<int, int>> tunnel{{(TrackZ + row.tunnelZ) >> 4, row.tunnel}};
        EXPECT_EQ(row.direction & 1 ? tile.right : tile.left, tunnel);
        EXPECT_EQ(tile.general, TrackZ + row.clearance);
    }
    // The 60-degree transitions add the number after the first in view directions 0 and 1 only.
    EXPECT_TRUE(Shows(Paint(7, 0), 0x7230));
    EXPECT_TRUE(Shows(Paint(8, 1), 0x7238));
    EXPECT_EQ(Paint(7, 2).numbers.size() + 1, Paint(7, 0).numbers.size());
    // Each down piece in view direction v is its up partner in v + 2: images, tunnels and heights.
    const std::pair<uint8_t, uint8_t> partners[] = {{10, 4}, {11, 5}, {12, 9}, {13, 8}, {14, 7}, {15, 6}};
    for (const auto& [down, up] : partners)
        for (uint8_t v = 0; v < 4; v++) {
            SCOPED_TRACE(testing::Message() << "piece " << int(down) << " v " << int(v));
            const WoodenTile a = Paint(down, v), b = Paint(up, uint8_t((v + 2) & 3));
            EXPECT_EQ(a.numbers, b.numbers);
            EXPECT_EQ(a.left, b.left);
            EXPECT_EQ(a.right, b.right);
            EXPECT_EQ(a.general, b.general);
        }
    EXPECT_EQ(WoodenSpecialTop(SlopeShape::Up25, 0, true), WoodenSpecialTop(SlopeShape::Up25, 2));
    EXPECT_EQ(WoodenSpecialTop(SlopeShape::LevelTo60, 1), 30);
    EXPECT_EQ(WoodenSpecialTop(SlopeShape::Level, 3), 0);
}

TEST_F(WoodenCoasterPaintTest, ThePhotoCameraFlashesWhileTheTimerRuns) {
    struct Row {
        uint8_t direction, timer;
        uint32_t camera;
    };
    const Row rows[] = {{0, 0, 0x739b}, {0, 3, 0x739f}, {1, 0, 0x739c}, {3, 15, 0x73a0}};
    for (const Row& row : rows) {
        const WoodenTile tile = Paint(114, row.direction, false, row.timer);
        EXPECT_TRUE(Shows(tile, row.camera)) << int(row.direction) << " timer " << int(row.timer);
        EXPECT_EQ(std::count(tile.numbers.begin(), tile.numbers.end(), 0x73a1u + (row.direction & 1)), 2);
        EXPECT_EQ((row.direction & 1 ? tile.right : tile.left),
                  (std::vector<std::pair<int, int>>{{TrackZ >> 4, TunnelKindTall}}));
    }
}

// Every piece the wooden coaster draws itself shows only its own numbers and the shared ones, in
// every view direction; the pieces the type has no use for draw nothing.
TEST_F(WoodenCoasterPaintTest, ItsOwnPiecesNameNoStandInNumberAndOthersDrawNothing) {
    std::set<uint32_t> checked;
    const auto painted = [](int piece) {
        return piece <= 39 || (piece >= 42 && piece <= 49) || piece == 99 || piece == 114 || piece == 117 ||
               (piece >= 133 && piece <= 153) || (piece >= 158 && piece < TrackPieceCount);
    };
    for (int piece = 0; piece < TrackPieceCount + 1; piece++)
        for (uint8_t direction = 0; direction < 4; direction++)
            for (bool chain : {false, true}) {
                SCOPED_TRACE(testing::Message() << "piece " << piece << " v " << int(direction));
                const WoodenTile tile = Paint(uint8_t(piece), direction, chain);
                if (!painted(piece)) {
                    EXPECT_TRUE(tile.numbers.empty());
                    continue;
                }
                EXPECT_FALSE(tile.numbers.empty());
                for (uint32_t number : tile.numbers) {
                    const ImageRange* range = ImageRangeOf(number);
                    ASSERT_NE(range, nullptr) << number;
                    EXPECT_NE(range->kind, ImageKind::RideModule) << number;
                    if (checked.insert(number).second) {
                        EXPECT_GT(ImagePixels(number), 0) << number;
                    }
                }
            }
}

// --- Track drawn along its cars' line --------------------------------------------------------------

namespace {

class PathTrackPaintTest : public TrackPaintTest {
  protected:
    // Every tile of every piece each module whose cars ride on top of its track paints.
    template <typename Visit> static void ForEachPaintedTile(Visit visit) {
        for (const PathTrackModule* module : PathTrackModules())
            for (int piece = 0; piece < TrackPieceCount && module->style != PathTrackStyle::HangingRail; piece++) {
                if (!module->painted[size_t(piece)]) continue;
                for (uint8_t v = 0; v < 4; v++)
                    for (uint8_t sequence = 0; sequence < TrackPieceShapeTable.shapes[piece].blockCount; sequence++)
                        visit(*module, uint8_t(piece), v, sequence);
            }
    }
    // The numbers a tile of a piece shows, with its segments and tunnels.
    struct Tile {
        std::vector<AddedImage> images;
        std::vector<uint32_t> numbers;
        std::vector<std::pair<int, int>> left, right;
        std::vector<uint16_t> segments;
        uint16_t general;
    };
    Tile Paint(uint8_t type, uint8_t piece, uint8_t direction, uint8_t sequence, bool chain = false,
               uint8_t timer = 0) {
        scenery_fixture::FlatOwnedPark();
        RideOfType(type);
        MapElement& element = TrackAdd(TileX, TileY, piece, direction, sequence, LandBase + 8, LandBase + 16);
        element.SetTrackHasChainLift(chain);
        element.SetTrackPieceData(timer);
        return TilePainted();
    }
    // What the tile of the element standing there paints.
    Tile TilePainted() {
        Tile tile;
        tile.images = TileImages();
        tile.numbers = ImageNumbers(tile.images);
        tile.left = Tunnels(false);
        tile.right = Tunnels(true);
        for (const SupportHeight& segment : SegmentSupportHeights)
            tile.segments.push_back(segment.height);
        tile.general = GeneralSupportHeight.height;
        return tile;
    }
};

bool SharedPlatform(uint32_t number) {
    return number >= StationPlatformImagesFirst && number < StationPlatformImagesEnd;
}

// An image of the type's own track: in one of its blocks or at a number its Part names.
bool OwnTrackImage(uint8_t type, uint32_t number) {
    const ImageRange* range = ImageRangeOf(number);
    return range != nullptr && range->kind == ImageKind::PathTrack && range->param == type;
}

} // namespace

// For each type drawn along the line: every piece it paints shows, over its tiles and in every view
// direction, images of the type's own blocks or named numbers (or the wooden coaster's telling
// numbers), supports and the shared platforms only; the pieces it has no use for paint nothing on any
// tile.
TEST_F(PathTrackPaintTest, EveryPieceOfEachTypeShowsItsOwnImagesAndOthersNothing) {
    for (const PathTrackModule* module : PathTrackModules()) {
        const TrackPieceRoutine noRoutine = nullptr;
        // One element turned into each piece, direction and tile in turn: a park made once per type.
        scenery_fixture::FlatOwnedPark();
        RideOfType(module->rideType);
        MapElement& element = TrackAdd(TileX, TileY, 0, 0, 0, LandBase + 8, LandBase + 16);
        for (int piece = 0; piece < TrackPieceCount; piece++) {
            const TrackPieceShape& shape = TrackPieceShapeTable.shapes[piece];
            const bool painted = TrackPieceRoutineOf(module->rideType, uint8_t(piece), 0) != noRoutine &&
                                 (module->painted[size_t(piece)] || module->rideType == RideTypeWoodenRollerCoaster);
            for (uint8_t direction = 0; direction < 4; direction++) {
                SCOPED_TRACE(testing::Message() << "type " << int(module->rideType) << " piece " << piece << " v "
                                                << int(direction));
                int own = 0, all = 0;
                for (uint8_t sequence = 0; sequence < std::max<uint8_t>(shape.blockCount, 1); sequence++) {
                    element.SetTrackType(uint8_t(piece));
                    element.SetDirection(direction);
                    element.SetTrackSequence(sequence);
                    element.SetTrackHasChainLift(piece % 2 == 0);
                    for (uint32_t number : ImageNumbers(TileImages())) {
                        const ImageRange* range = ImageRangeOf(number);
                        ASSERT_NE(range, nullptr) << number;
                        EXPECT_NE(range->kind, ImageKind::RideModule) << number;
                        EXPECT_NE(range->kind, ImageKind::RideModule) << number << " " << range->what;
                        own += OwnTrackImage(module->rideType, number) ||
                               range->kind == ImageKind::CoasterTrack || SharedPlatform(number);
                        all++;
                    }
                }
                if (!module->painted[size_t(piece)] && module->rideType != RideTypeWoodenRollerCoaster) {
                    EXPECT_EQ(all, 0);
                } else if (painted && module->painted[size_t(piece)]) {
                    EXPECT_GT(own, 0);
                }
            }
        }
    }
}

// A car on any piece sits on the track: every point of the line over a tile, seen from the view,
// falls inside the image that tile shows (within two pixels: a down piece shows its up partner seen
// from the other end, whose line runs one unit aside).

// The ten types drawn by their own modules, each with the pieces its Part lists: every listed piece
// shows, over its tiles and in each view direction, images of the type's own (its block of numbers,
// its telling numbers, its tower parts) or of the shared sets (station platforms and plates, the
// steel family's photo camera), on its supports, and nothing else; every other piece paints nothing;
// every number named exists and shows something.
TEST_F(PathTrackPaintTest, EveryListedPieceOfTheTenTypesShowsOnlyItsOwnAndTheSharedImages) {
    struct Listed {
        uint8_t type;
        std::vector<std::pair<int, int>> pieces;
    };
    const Listed listed[] = {
        {RideTypeWoodenRollerCoaster,
         {{0, 39}, {42, 49}, {99, 99}, {114, 114}, {117, 117}, {133, 153}, {158, 171}}},
        {RideTypeWoodenCrazyRodentRollerCoaster, {{0, 15}, {42, 43}, {46, 51}, {62, 65}}},
        {RideTypeSingleRailRollerCoaster, {{0, 4}, {6, 6}, {9, 10}, {12, 12}, {15, 17}, {38, 39}, {42, 43}}},
        {RideTypeCarRide, {{0, 4}, {6, 6}, {9, 10}, {12, 12}, {15, 15}, {42, 43}, {50, 51}}},
        {RideTypeWhoaBelly, {{66, 67}}},
        {RideTypeBobsledRollerCoaster,
         {{0, 4}, {6, 6}, {9, 10}, {12, 12}, {15, 33}, {38, 39}, {42, 45}, {87, 94}}},
        {RideTypeObservationTower, {{66, 67}}},
        {RideTypeSteelRollerCoaster, {{0, 49}, {56, 61}, {87, 100}, {114, 114}, {133, 153}, {158, 171}}},
        {RideTypeWaterSlide, {{0, 17}, {38, 39}, {42, 43}, {68, 86}}},
        {RideTypeMineTrainRollerCoaster,
         {{0, 39}, {42, 49}, {87, 94}, {99, 99}, {114, 114}, {133, 153}, {158, 171}}},
    };
    const std::vector<ImageKind> supports = {ImageKind::WoodenSection,   ImageKind::WoodenFlatFoot,
                                             ImageKind::WoodenSlopeFoot, ImageKind::MetalColumn,
                                             ImageKind::MetalFoot,       ImageKind::MetalCrossbeam};
    // The supports' images, and the special tops that lie among them.
    uint32_t supportsFirst = UINT32_MAX, supportsEnd = 0;
    for (const ImageRange& range : ImageTable())
        if (std::find(supports.begin(), supports.end(), range.kind) != supports.end()) {
            supportsFirst = std::min(supportsFirst, range.first);
            supportsEnd = std::max(supportsEnd, range.first + range.count);
        }
    const auto isSupport = [&](const ImageRange& range) {
        return std::find(supports.begin(), supports.end(), range.kind) != supports.end() ||
               (range.kind == ImageKind::Box && range.first >= supportsFirst && range.first < supportsEnd);
    };
    NamedImages named;
    for (const Listed& type : listed) {
        const PathTrackModule* module = PathTrackModuleOf(type.type);
        const auto ownNumber = [&](uint32_t number, const ImageRange& range) {
            if (module != nullptr) {
                const PathTrackImageBlock& block = PathTrackImageBlockOf(type.type);
                if (number >= block.first && number < block.first + block.count) return true;
            }
            if (range.kind == ImageKind::StationPlatform) return true;
            if (range.kind == ImageKind::TowerPart || range.kind == ImageKind::CoasterTrack)
                return range.param == type.type ||
                       (number >= SteelPhotoImageFirst && number < SteelPhotoImageEnd &&
                        type.type == RideTypeMineTrainRollerCoaster);
            // The wooden coaster's water splash.
            return range.kind == ImageKind::Water && type.type == RideTypeWoodenRollerCoaster;
        };
        scenery_fixture::FlatOwnedPark();
        RideOfType(type.type);
        MapElement& element = TrackAdd(TileX, TileY, 0, 0, 0, LandBase + 8, LandBase + 16);
        for (int piece = 0; piece < TrackPieceCount; piece++) {
            const bool isListed = std::any_of(type.pieces.begin(), type.pieces.end(), [&](const auto& range) {
                return piece >= range.first && piece <= range.second;
            });
            const uint8_t tiles = std::max<uint8_t>(TrackPieceShapeTable.shapes[piece].blockCount, 1);
            for (uint8_t direction = 0; direction < 4; direction++) {
                SCOPED_TRACE(testing::Message()
                             << "type " << int(type.type) << " piece " << piece << " v " << int(direction));
                int own = 0, all = 0;
                for (uint8_t sequence = 0; sequence < tiles; sequence++) {
                    element.SetTrackType(uint8_t(piece));
                    element.SetTrackSequence(sequence);
                    element.SetDirection(direction);
                    element.SetTrackHasChainLift(piece % 2 == 0);
                    for (uint32_t number : ImageNumbers(TileImages())) {
                        all++;
                        named.Add(number);
                        const ImageRange* range = ImageRangeOf(number);
                        ASSERT_NE(range, nullptr) << number;
                        if (isSupport(*range)) continue;
                        EXPECT_TRUE(ownNumber(number, *range)) << number << " is " << range->what;
                        own++;
                    }
                }
                if (isListed) {
                    EXPECT_GT(own, 0);
                } else {
                    EXPECT_EQ(all, 0);
                }
            }
        }
    }
    std::vector<ImageKind> kinds = supports;
    for (ImageKind kind : {ImageKind::Box, ImageKind::PathTrack, ImageKind::CoasterTrack,
                           ImageKind::StationPlatform, ImageKind::TowerPart, ImageKind::Water})
        kinds.push_back(kind);
    named.Check(kinds, "the ten types' pieces");
}

// The steel family's photo section: the whole-tile plate, the type's level track, two posts and the
// camera of the one shared set, showing its flash while the photo timer runs; the tunnel of the type's
// family, every segment blocked.
TEST_F(PathTrackPaintTest, TheSteelPhotoCameraFlashesWhileTheTimerRunsOnAPlateBetweenTwoPosts) {
    struct Row {
        uint8_t type, direction, timer;
        uint32_t camera, post;
        uint8_t tunnel;
    };
    const Row rows[] = {
        {RideTypeSteelRollerCoaster, 0, 0, 0x75f7, 0x75fd, 0},
        {RideTypeSteelRollerCoaster, 0, 3, 0x75fb, 0x75fd, 0},
        {RideTypeSteelRollerCoaster, 1, 0, 0x75f8, 0x75fe, 0},
        {RideTypeSteelRollerCoaster, 2, 15, 0x75f9, 0x75fd, 0},
        {RideTypeMineTrainRollerCoaster, 3, 0, 0x75f6, 0x75fe, 6},
        {RideTypeMineTrainRollerCoaster, 3, 1, 0x75fa, 0x75fe, 6},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "type " << int(row.type) << " v " << int(row.direction)
                                        << " timer " << int(row.timer));
        const Tile tile = Paint(row.type, 114, row.direction, 0, false, row.timer);
        const auto count = [&](uint32_t number) {
            return std::count(tile.numbers.begin(), tile.numbers.end(), number);
        };
        EXPECT_EQ(count(row.camera), 1);
        EXPECT_EQ(count(row.timer != 0 ? row.camera - 4 : row.camera + 4), 0) << "one camera image only";
        EXPECT_EQ(count(row.post), 2);
        EXPECT_EQ(count(PathTrackImageNumber(*PathTrackModuleOf(row.type), 0, row.direction, 0, false)), 1);
        const auto plate = std::find_if(tile.images.begin(), tile.images.end(), [](const AddedImage& a) {
            return (a.image & ImageNumberMask) == 0x91d0;
        });
        ASSERT_NE(plate, tile.images.end());
        EXPECT_EQ(plate->image, 0x200091d0u);
        EXPECT_EQ(row.direction & 1 ? tile.right : tile.left,
                  (std::vector<std::pair<int, int>>{{TrackZ >> 4, row.tunnel}}));
        EXPECT_TRUE((row.direction & 1 ? tile.left : tile.right).empty());
        EXPECT_TRUE(std::all_of(tile.segments.begin(), tile.segments.end(),
                                [](uint16_t h) { return h == SupportHeightBlocked; }));
        EXPECT_EQ(tile.general, TrackZ + 32);
        for (uint32_t number : {row.camera, row.post}) {
            const ImageRange* range = ImageRangeOf(number);
            ASSERT_NE(range, nullptr);
            EXPECT_EQ(range->kind, ImageKind::CoasterTrack) << range->what;
            EXPECT_GT(ImagePixels(number), 0);
        }
    }
    // The shared set is one range of the image table, numbered from 0x75f5.
    EXPECT_EQ(ImageRangeOf(0x75f5), ImageRangeOf(0x75fe));
    EXPECT_EQ(ImageRangeOf(0x75f5)->first, 0x75f5u);
}

// The track is drawn in the frame its cars ride in: upright on level track, leaning 25 degrees into
// a banked piece's side, upside down at a loop's top and a corkscrew's end; a tile whose track hangs
// upside down reaches below the cars' line.
TEST_F(PathTrackPaintTest, TheTrackLeansWithItsCarsAndTurnsOverInLoopsAndCorkscrews) {
    std::vector<PathTrackPoint> points(PathTrackPointsMax);
    struct Row {
        uint8_t piece;
        float lowestUp, highestUp; // the up vector's height over the whole piece
        float leftRise;            // the left side's height at the piece's middle
    };
    const float lean = std::sin(25.0f * 3.14159265f / 180);
    const Row rows[] = {
        {0, 1, 1, 0},                                            // level
        {32, std::cos(25.0f * 3.14159265f / 180), 0.91f, -lean}, // banked level, left side down
        {33, std::cos(25.0f * 3.14159265f / 180), 0.91f, lean},  // and right
        {40, -1, 1, 0},                                          // vertical loop: over the top
        {58, -1, 1, 0}, // half corkscrew into the upside-down position
        {56, -1, 1, 0}, // half loop up
    };
    for (const Row& row : rows)
        for (uint8_t v = 0; v < 4; v++) {
            SCOPED_TRACE(testing::Message() << "piece " << int(row.piece) << " v " << int(v));
            float lowest = 2, highest = -2;
            bool hanging = false;
            const TrackPieceShape& shape = TrackPieceShapeTable.shapes[row.piece];
            std::vector<PathTrackPoint> all;
            for (uint8_t sequence = 0; sequence < shape.blockCount; sequence++) {
                const int count = PathTrackPoints(row.piece, v, sequence, false, points.data());
                all.insert(all.end(), points.begin(), points.begin() + count);
                const PathTrackTile& tile = PathTrackTileOf(row.piece, v, sequence);
                bool inverted = false;
                for (int i = 0; i < count; i++)
                    inverted = inverted || points[size_t(i)].upZ < -0.1f;
                if (tile.crossed) {
                    EXPECT_EQ(tile.upright, !inverted) << "tile " << int(sequence);
                    float lowestZ = 1e6f;
                    for (int i = 0; i < count; i++)
                        lowestZ = std::min(lowestZ, points[size_t(i)].z);
                    EXPECT_LE(tile.lowZ, int(std::floor(lowestZ)) - (inverted ? PathTrackHangingDepth : 0));
                }
                hanging = hanging || inverted;
            }
            ASSERT_FALSE(all.empty());
            for (const PathTrackPoint& p : all) {
                lowest = std::min(lowest, p.upZ);
                highest = std::max(highest, p.upZ);
                // The frame stays square.
                EXPECT_NEAR(p.upX * p.leftX + p.upY * p.leftY + p.upZ * p.leftZ, 0, 0.01f);
                EXPECT_NEAR(p.upX * p.alongX + p.upY * p.alongY + p.upZ * p.alongZ, 0, 0.05f);
            }
            EXPECT_NEAR(lowest, row.lowestUp, 0.1f);
            EXPECT_NEAR(highest, row.highestUp, 0.1f);
            EXPECT_EQ(hanging, row.lowestUp < 0);
            if (row.piece == 32 || row.piece == 33) {
                EXPECT_NEAR(all[all.size() / 2].leftZ, row.leftRise, 0.05f);
            }
        }
}

// A car on any piece sits on the track: every point of the line over a tile, seen from the view,
// falls inside the image that tile shows (within two pixels: a down piece shows its up partner seen
// from the other end, whose line runs one unit aside).
TEST_F(PathTrackPaintTest, CarsSitOnTheTrack) {
    std::vector<PathTrackPoint> points(PathTrackPointsMax);
    ForEachPaintedTile([&](const PathTrackModule& module, uint8_t piece, uint8_t v, uint8_t sequence) {
        const uint32_t image = PathTrackImageNumber(module, piece, v, sequence, false);
        if (image == 0 || PathTrackHangs(module)) return; // hanging cars ride below their track
        const SpriteElement& sprite = SpriteTable[image];
        const int count = PathTrackPoints(piece, v, sequence, PathDrawnWhole(piece), points.data());
        int outside = 0;
        for (int i = 0; i < count; i++) {
            const int x = int(std::floor(points[i].y - points[i].x));
            const int y = int(std::floor((points[i].x + points[i].y) / 2 - points[i].z));
            outside += x < sprite.xOffset - 2 || x > sprite.xOffset + sprite.width + 1 ||
                       y < sprite.yOffset - 2 || y > sprite.yOffset + sprite.height + 1;
        }
        EXPECT_EQ(outside, 0) << "type " << int(module.rideType) << " piece " << int(piece) << " v " << int(v)
                              << " tile " << int(sequence);
    });
}

// A car on any piece sits on what the piece paints: for every piece of each type drawn by its own
// module, in every view direction and over every tile, each point of the cars' line falls inside the
// screen rectangle of one of the track images that tile's element paints (within two pixels, as
// above), whichever routine, the module's own or the shared one, paints it.
TEST_F(PathTrackPaintTest, CarsSitOnWhatEachTilePaints) {
    std::vector<PathTrackPoint> points(PathTrackPointsMax);
    struct Rect {
        int left, top, right, bottom;
    };
    constexpr uint8_t Base = LandBase + 8;
    // One element turned into each tile in turn: a park made once per type.
    MapElement* element = nullptr;
    uint8_t builtFor = RideTypeNone;
    ForEachPaintedTile([&](const PathTrackModule& module, uint8_t piece, uint8_t v, uint8_t sequence) {
        if (PathTrackHangs(module)) return; // hanging cars ride below their track
        SCOPED_TRACE(testing::Message() << "type " << int(module.rideType) << " piece " << int(piece) << " v "
                                        << int(v) << " tile " << int(sequence));
        if (builtFor != module.rideType) {
            scenery_fixture::FlatOwnedPark();
            RideOfType(module.rideType);
            element = &TrackAdd(TileX, TileY, piece, v, sequence, Base, Base + 8);
            builtFor = module.rideType;
        }
        element->SetTrackType(piece);
        element->SetDirection(v);
        element->SetTrackSequence(sequence);
        PaintOneTile(TileX, TileY);
        PaintSort();
        std::vector<Rect> rects;
        PaintSortedForEach([&](const PaintEntry&, ImageId image, int32_t x, int32_t y, bool) {
            const uint32_t number = image & ImageNumberMask;
            const ImageRange* range = ImageRangeOf(number);
            if (range == nullptr || (range->kind != ImageKind::CoasterTrack && range->kind != ImageKind::PathTrack &&
                                     range->kind != ImageKind::StationPlatform))
                return;
            const SpriteElement& sprite = SpriteTable[number];
            rects.push_back({int(x) + sprite.xOffset, int(y) + sprite.yOffset, int(x) + sprite.xOffset + sprite.width,
                             int(y) + sprite.yOffset + sprite.height});
        });
        const int count = PathTrackPoints(piece, v, sequence, PathDrawnWhole(piece), points.data());
        if (count > 0 && PathTrackImageNumber(module, piece, v, sequence, false) != 0) {
            EXPECT_FALSE(rects.empty()) << "the tile paints no track";
        }
        int outside = 0;
        for (int i = 0; i < count && !rects.empty(); i++) {
            const ViewPoint at = MapPointToView(TileX * TileSize + int32_t(std::floor(points[i].x)),
                                                TileY * TileSize + int32_t(std::floor(points[i].y)),
                                                Base * HeightUnitWorldZ + int32_t(std::floor(points[i].z)), 0);
            outside += std::none_of(rects.begin(), rects.end(), [&](const Rect& r) {
                return at.x >= r.left - 2 && at.x <= r.right + 1 && at.y >= r.top - 2 && at.y <= r.bottom + 1;
            });
        }
        EXPECT_EQ(outside, 0) << "of " << count << " points";
    });
}

// The Water Slide's covered pieces block what their open twins block and cut the same tunnels; every
// type's stations stand on the shared platforms.
TEST_F(PathTrackPaintTest, CoveredTwinsBlockAsTheOpenPiecesAndStationsShareThePlatforms) {
    const std::pair<uint8_t, uint8_t> twins[] = {{0, 68}, {4, 69}, {16, 81}, {38, 83}, {42, 85}};
    for (const auto& [open, covered] : twins)
        for (uint8_t v = 0; v < 4; v++)
            for (uint8_t sequence = 0; sequence < TrackPieceShapeTable.shapes[open].blockCount; sequence++) {
                SCOPED_TRACE(testing::Message() << "piece " << int(open) << " v " << int(v) << " tile "
                                                << int(sequence));
                const Tile a = Paint(RideTypeWaterSlide, open, v, sequence);
                const Tile b = Paint(RideTypeWaterSlide, covered, v, sequence);
                EXPECT_EQ(a.segments, b.segments);
                EXPECT_EQ(a.left, b.left);
                EXPECT_EQ(a.right, b.right);
            }
    for (const PathTrackModule* module : PathTrackModules()) {
        if (module->rideType == RideTypeWoodenRollerCoaster) continue;
        const Tile station = Paint(module->rideType, 2, 1, 0);
        EXPECT_TRUE(std::any_of(station.numbers.begin(), station.numbers.end(), SharedPlatform))
            << int(module->rideType);
    }
}

// A Whoa Belly and an Observation Tower of one height differ only in their images: every tile of the
// base and of a section blocks, cuts and raises the same, drawing as many images in the same boxes;
// the base's middle tile carries the foot and two sections, and the outer tiles leave their fence
// out towards the station's entrance.
TEST_F(TrackPaintTest, TheTwoTowerRidesDifferOnlyInTheirImages) {
    struct Seen {
        std::vector<uint32_t> numbers;
        std::vector<uint16_t> segments;
        uint8_t vertical;
        uint16_t general;
    };
    const auto paint = [&](uint8_t type, uint8_t piece, uint8_t direction, uint8_t sequence) {
        scenery_fixture::FlatOwnedPark();
        RideRecord& ride = RideOfType(type);
        ride.stationEntrance[0] = uint16_t(TileX | ((TileY - 1) << 8));
        TrackAdd(TileX, TileY, piece, direction, sequence);
        Seen seen{ImageNumbers(TileImages()), {}, TunnelVertical, GeneralSupportHeight.height};
        for (const SupportHeight& segment : SegmentSupportHeights)
            seen.segments.push_back(segment.height);
        return seen;
    };
    for (uint8_t direction = 0; direction < 4; direction++)
        for (uint8_t piece : {66, 67})
            for (uint8_t sequence = 0; sequence < TrackPieceShapeTable.shapes[piece].blockCount; sequence++) {
                SCOPED_TRACE(testing::Message() << "piece " << int(piece) << " v " << int(direction) << " tile "
                                                << int(sequence));
                const Seen whoa = paint(RideTypeWhoaBelly, piece, direction, sequence);
                const Seen tower = paint(RideTypeObservationTower, piece, direction, sequence);
                EXPECT_EQ(whoa.numbers.size(), tower.numbers.size());
                EXPECT_NE(whoa.numbers, tower.numbers);
                EXPECT_EQ(whoa.segments, tower.segments);
                EXPECT_EQ(whoa.vertical, tower.vertical);
                EXPECT_EQ(whoa.general, tower.general);
                if (piece == 66 && sequence == 8) {
                    EXPECT_EQ(std::count(tower.numbers.begin(), tower.numbers.end(), ObservationTowerImages.section), 2);
                    EXPECT_EQ(std::count(tower.numbers.begin(), tower.numbers.end(), ObservationTowerImages.foot), 1);
                }
            }
    // The tile at the base's (0, -1) corner in view direction 0 has outer sides towards -y and +x; the
    // entrance stands on its -y side.
    const Seen corner = paint(RideTypeWhoaBelly, 66, 0, 7);
    EXPECT_EQ(std::count(corner.numbers.begin(), corner.numbers.end(), WhoaBellyTowerImages.fenceAlongX), 0);
}

// --- The Vertical, Steel Mini and Suspended Single-Rail coasters ----------------------------------

namespace {

// What a tile of one of the three types shows, cuts and leaves, with the metal kinds of the columns
// it stands on (read from their feet) and the tile's vertical tunnel mark.
struct CoasterTile {
    std::vector<uint32_t> numbers;
    std::vector<std::pair<int, int>> left, right;
    std::set<int> supportKinds;
    bool anySupport;
    uint16_t blocked;
    uint16_t general;
    uint8_t vertical;
};

class LanternCoasterPaintTest : public TrackPaintTest {
  protected:
    CoasterTile Paint(uint8_t type, uint8_t piece, uint8_t direction, bool chain = false, uint8_t sequence = 0) {
        scenery_fixture::FlatOwnedPark();
        RideOfType(type);
        MapElement& element = TrackAdd(TileX, TileY, piece, direction, sequence, LandBase + 8, LandBase + 16);
        element.SetTrackHasChainLift(chain);
        CoasterTile tile{};
        tile.numbers = ImageNumbers(TileImages());
        tile.left = Tunnels(false);
        tile.right = Tunnels(true);
        for (uint32_t number : tile.numbers) {
            const ImageRange* range = ImageRangeOf(number);
            if (range == nullptr) continue;
            tile.anySupport = tile.anySupport || range->kind == ImageKind::MetalColumn ||
                              range->kind == ImageKind::MetalFoot || range->kind == ImageKind::MetalCrossbeam;
            // The feet of the metal kinds 1, 2 and 3 lie in runs of their own.
            constexpr std::pair<uint32_t, int> Feet[] = {{0x582A, 1}, {0x583D, 2}, {0x5861, 3}};
            for (const auto& [first, kind] : Feet)
                if (number >= first && number < first + 19) tile.supportKinds.insert(kind);
        }
        for (int s = 0; s < SupportSegmentCount; s++)
            if (SegmentSupportHeights[s].height == SupportHeightBlocked) tile.blocked |= uint16_t(1u << s);
        tile.general = GeneralSupportHeight.height;
        tile.vertical = TunnelVertical;
        return tile;
    }
    static bool Shows(const CoasterTile& tile, uint32_t number) {
        return std::find(tile.numbers.begin(), tile.numbers.end(), number) != tile.numbers.end();
    }
};

constexpr int32_t CoasterZ = (LandBase + 8) * HeightUnitWorldZ;
constexpr uint16_t Segments(std::initializer_list<int> list) {
    uint16_t bits = 0;
    for (int s : list)
        bits = uint16_t(bits | (1u << s));
    return bits;
}

} // namespace

// Level track and stations of each type in the four view directions, with the chain and without:
// the image, the column kind, the tunnel and its face, the segments and the general support.
TEST_F(LanternCoasterPaintTest, LevelAndStationPiecesInEachViewDirectionWithAndWithoutChain) {
    struct Row {
        uint8_t type, piece, direction;
        bool chain;
        uint32_t track;
        int supportKind;
        int tunnel;
        uint16_t blocked; // 0: not checked
        int general;
    };
    const uint16_t all = SupportSegmentsAll;
    const Row rows[] = {
        // Vertical: level 0x8242 / 0x8243, the chain forms 0x14c on for v = 0, 1 and 0x14e on for 2, 3.
        {44, 0, 0, false, 0x8242, 3, 6, 0, 32},
        {44, 0, 1, false, 0x8243, 3, 6, 0, 32},
        {44, 0, 2, false, 0x8242, 3, 6, 0, 32},
        {44, 0, 3, false, 0x8243, 3, 6, 0, 32},
        {44, 0, 0, true, 0x838E, 3, 6, 0, 32},
        {44, 0, 1, true, 0x838F, 3, 6, 0, 32},
        {44, 0, 2, true, 0x8390, 3, 6, 0, 32},
        {44, 0, 3, true, 0x8391, 3, 6, 0, 32},
        // Its stations show their own track on the plate, with or without the chain.
        {44, 1, 0, false, 0x8246, 3, 6, all, 32},
        {44, 2, 1, false, 0x8247, 3, 6, all, 32},
        {44, 3, 2, true, 0x8246, 3, 6, all, 32},
        {44, 2, 3, true, 0x8247, 3, 6, all, 32},
        {44, 99, 1, false, 0x8245, 3, 6, 0, 32},
        // Steel Mini: kind 1 along the view's x, 2 along its y; the chain 0x6a on; stations on kind 3.
        {4, 0, 0, false, 0x799D, 1, 0, 0, 32},
        {4, 0, 1, false, 0x799E, 2, 0, 0, 32},
        {4, 0, 2, false, 0x799D, 1, 0, 0, 32},
        {4, 0, 3, false, 0x799E, 2, 0, 0, 32},
        {4, 0, 0, true, 0x7A07, 1, 0, 0, 32},
        {4, 0, 1, true, 0x7A08, 2, 0, 0, 32},
        {4, 0, 2, true, 0x7A07, 1, 0, 0, 32},
        {4, 0, 3, true, 0x7A08, 2, 0, 0, 32},
        {4, 1, 0, false, 0x799D, 3, 6, all, 32},
        {4, 2, 1, true, 0x799E, 3, 6, all, 32},
        // Suspended Single-Rail: the chain 0x32 on; three segments blocked; stations on kind 3.
        {7, 0, 0, false, 0x7AFD, 1, 0, Segments({4, 6, 7}), 48},
        {7, 0, 1, false, 0x7AFE, 2, 0, Segments({4, 5, 8}), 48},
        {7, 0, 2, false, 0x7AFD, 1, 0, Segments({4, 6, 7}), 48},
        {7, 0, 3, false, 0x7AFE, 2, 0, Segments({4, 5, 8}), 48},
        {7, 0, 0, true, 0x7B2F, 1, 0, Segments({4, 6, 7}), 48},
        {7, 0, 3, true, 0x7B30, 2, 0, Segments({4, 5, 8}), 48},
        {7, 3, 2, false, 0x7AFD, 3, 6, all, 32},
        {7, 1, 1, true, 0x7AFE, 3, 6, all, 32},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "type " << int(row.type) << " piece " << int(row.piece) << " v "
                                        << int(row.direction) << (row.chain ? " chain" : ""));
        const CoasterTile tile = Paint(row.type, row.piece, row.direction, row.chain);
        EXPECT_TRUE(Shows(tile, row.track));
        EXPECT_EQ(tile.supportKinds, std::set<int>{row.supportKind});
        const std::vector<std::pair<int, int>> tunnel{{CoasterZ >> 4, row.tunnel}};
        EXPECT_EQ(row.direction & 1 ? tile.right : tile.left, tunnel);
        EXPECT_TRUE((row.direction & 1 ? tile.left : tile.right).empty());
        if (row.blocked != 0) {
            EXPECT_EQ(tile.blocked, row.blocked);
        }
        EXPECT_EQ(tile.general, CoasterZ + row.general);
        for (uint32_t number : tile.numbers)
            EXPECT_NE(ImageRangeOf(number)->kind, ImageKind::RideModule) << number;
        if (row.piece >= 1 && row.piece <= 3) {
            // The plate under the track, and platforms: the Vertical's own, the others' shared ones.
            const uint32_t plates = row.type == 44 ? 0x91CA : row.type == 4 ? 0x91CC : 0x91CE;
            EXPECT_TRUE(Shows(tile, plates + (row.direction & 1)));
            if (row.type == 44) {
                EXPECT_TRUE(Shows(tile, 0x91C8u + (row.direction & 1)));
            }
        }
    }
    // The Vertical's near platform drops 2 where no door stands beside it.
    EXPECT_TRUE(Shows(Paint(44, 2, 0), 0x91C8 - 2));
}

// 25 up and the other named pieces: their numbers by view direction and chain; a down piece is its up
// partner seen from the other end.
TEST_F(LanternCoasterPaintTest, NamedSlopesAndTheDiagonalTransitionShowTheirNumbers) {
    struct Row {
        uint8_t type, piece, direction;
        bool chain;
        uint8_t sequence;
        uint32_t image;
    };
    const Row rows[] = {
        {44, 4, 0, false, 0, 0x8278}, {44, 4, 3, false, 0, 0x827B}, {44, 4, 1, true, 0, 0x8278 + 0x122 + 1},
        {44, 10, 0, false, 0, 0x827A}, {44, 128, 1, false, 0, 0x83AF}, {44, 126, 0, false, 0, 0x83B6},
        {4, 4, 0, false, 0, 0x799F},  {4, 4, 1, false, 0, 0x79AB},   {4, 4, 2, false, 0, 0x79A3},
        {4, 4, 3, false, 0, 0x79AD},  {4, 4, 3, true, 0, 0x79AD + 0x6A}, {4, 62, 2, false, 0, 0x7A4F},
        {4, 62, 0, true, 0, 0x7A4D + 12}, {7, 4, 0, false, 0, 0x7AFF}, {7, 4, 1, true, 0, 0x7B05 + 0x32},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "type " << int(row.type) << " piece " << int(row.piece) << " v "
                                        << int(row.direction) << (row.chain ? " chain" : ""));
        EXPECT_TRUE(Shows(Paint(row.type, row.piece, row.direction, row.chain, row.sequence), row.image));
    }
    // The Vertical's 25-degree pieces clear 56 above their base.
    EXPECT_EQ(Paint(44, 4, 1).general, CoasterZ + 56);
    EXPECT_EQ(Paint(44, 10, 2).general, CoasterZ + 56);
    // The diagonal level to 60 up is drawn whole: 0x8416 + v, chain 0x46 on, shown from each of its
    // tiles so that every strip of the view it crosses finds it.
    for (uint8_t v = 0; v < 4; v++)
        for (bool chain : {false, true}) {
            int shown = 0;
            for (uint8_t sequence = 0; sequence < 4; sequence++)
                shown += Shows(Paint(44, 154, v, chain, sequence), (chain ? 0x845Cu : 0x8416u) + v);
            EXPECT_EQ(shown, 4) << "v " << int(v) << (chain ? " chain" : "");
        }
}

// The vertical pieces stand on nothing; the straight vertical track and the pieces meeting it at
// their top mark the vertical tunnel as towers do; the 60-degree ends cut the square tunnel.
TEST_F(LanternCoasterPaintTest, VerticalPiecesDrawNoSupportAndMarkTheVerticalTunnel) {
    struct Row {
        uint8_t piece;
        bool marks;
        int tunnel; // -1 none
        int general;
    };
    const Row rows[] = {
        {126, true, -1, 32}, {127, true, -1, 32}, {128, true, 7, 56},
        {129, true, -1, 56}, {130, false, -1, 56}, {131, false, 8, 56},
    };
    for (const Row& row : rows)
        for (uint8_t v = 0; v < 4; v++) {
            SCOPED_TRACE(testing::Message() << "piece " << int(row.piece) << " v " << int(v));
            const CoasterTile tile = Paint(44, row.piece, v);
            EXPECT_FALSE(tile.numbers.empty());
            EXPECT_FALSE(tile.anySupport);
            EXPECT_EQ(tile.vertical, row.marks ? uint8_t((CoasterZ + 32) >> 4) : uint8_t(0xff));
            const std::vector<std::pair<int, int>> tunnel =
                row.tunnel < 0 ? std::vector<std::pair<int, int>>{}
                               : std::vector<std::pair<int, int>>{{CoasterZ >> 4, row.tunnel}};
            EXPECT_EQ(v & 1 ? tile.right : tile.left, tunnel);
            EXPECT_TRUE((v & 1 ? tile.left : tile.right).empty());
            EXPECT_EQ(tile.general, CoasterZ + row.general);
        }
}

// The holding brake shows its two images, the first from 0x838a and never one of the level track's
// chain forms 0x838e..0x8391 after them, on a kind 3 column.
TEST_F(LanternCoasterPaintTest, TheHoldingBrakeStaysClearOfTheLevelTracksChainForms) {
    for (uint8_t v = 0; v < 4; v++)
        for (bool chain : {false, true}) {
            SCOPED_TRACE(testing::Message() << "v " << int(v) << (chain ? " chain" : ""));
            const CoasterTile tile = Paint(44, 132, v, chain);
            EXPECT_TRUE(Shows(tile, 0x838Au + v));
            std::vector<uint32_t> track;
            for (uint32_t number : tile.numbers)
                if (ImageRangeOf(number)->kind == ImageKind::PathTrack) track.push_back(number);
            EXPECT_EQ(track.size(), 2u);
            for (uint32_t number : track)
                EXPECT_FALSE(number >= 0x838E && number <= 0x8391) << number;
            EXPECT_EQ(tile.supportKinds, std::set<int>{3});
            EXPECT_EQ(tile.general, CoasterZ + 72);
            const int kind = v < 2 ? 6 : 7;
            ASSERT_EQ((v & 1 ? tile.right : tile.left).size(), 1u);
            EXPECT_EQ((v & 1 ? tile.right : tile.left)[0].second, kind);
        }
}

// --- The transport rides: Miniature Railroad, Monorail, Boat Hire ------------------------------------

namespace {

class TransportRidePaintTest : public TrackPaintTest {
  protected:
    struct Seen {
        std::vector<uint32_t> numbers;
        std::vector<std::pair<int, int>> left, right;
        uint16_t blocked; // bits of the segments blocked
        uint16_t general;
        int wooden, metal; // support images
    };
    Seen Paint(uint8_t type, uint8_t piece, uint8_t direction, bool chain = false, bool signal = false) {
        scenery_fixture::FlatOwnedPark();
        RideOfType(type);
        MapElement& element = TrackAdd(TileX, TileY, piece, direction, 0, LandBase + 8, LandBase + 16);
        element.SetTrackHasChainLift(chain);
        element.SetTrackDepartureSignal(signal);
        Seen seen{ImageNumbers(TileImages()), Tunnels(false), Tunnels(true), 0, GeneralSupportHeight.height, 0, 0};
        for (int s = 0; s < SupportSegmentCount; s++)
            if (SegmentSupportHeights[s].height == SupportHeightBlocked) seen.blocked |= uint16_t(1u << s);
        for (uint32_t number : seen.numbers) {
            const ImageKind kind = ImageRangeOf(number)->kind;
            seen.wooden += kind == ImageKind::WoodenSection || kind == ImageKind::WoodenFlatFoot;
            seen.metal += kind == ImageKind::MetalColumn || kind == ImageKind::MetalFoot;
        }
        return seen;
    }
    static int Count(const Seen& seen, uint32_t number) {
        return int(std::count(seen.numbers.begin(), seen.numbers.end(), number));
    }
};

constexpr int32_t RaisedZ = (LandBase + 8) * HeightUnitWorldZ;

} // namespace

// The level and station pieces of the three types in four view directions, with and without the chain
// lift (which none of them shows): the track images, the plate or landing, supports, the square
// tunnel on the face the piece crosses, the segments blocked and the general support.
TEST_F(TransportRidePaintTest, LevelAndStationPiecesInEachViewDirectionWithAndWithoutChain) {
    struct Row {
        const char* name;
        uint8_t type, piece;
        uint32_t images[3]; // for v = 0; + step for odd v (0: none)
        uint32_t oddStep[3];
        bool wooden, metal;
        int tunnel; // -1: none
        uint16_t blockedEven, blockedOdd;
        int clearance;
    };
    const uint16_t all = SupportSegmentsAll;
    const Row rows[] = {
        {"railroad level", RideTypeMiniatureRailroad, 0, {0x718c, 0x798d, 0}, {1, 2, 0}, true, false, 6,
         Segments({4, 6, 7}), Segments({4, 5, 8}), 32},
        {"railroad station", RideTypeMiniatureRailroad, 2, {0x91cc, 0x718c, 0x798d}, {1, 1, 2}, true, false, 6, all,
         all, 30},
        {"monorail level", RideTypeMonorail, 0, {0x711e, 0, 0}, {1, 0, 0}, false, true, 6, Segments({4, 6, 7}),
         Segments({4, 5, 8}), 32},
        {"monorail station", RideTypeMonorail, 1, {0x91cc, 0x711e, 0}, {1, 1, 0}, false, true, 6, all, all, 32},
        {"boat level", RideTypeBoatHire, 0, {0x7b49, 0x7b4a, 0}, {2, 2, 0}, false, false, -1, Segments({4, 6, 7}),
         Segments({4, 5, 8}), 16},
        {"boat station", RideTypeBoatHire, 3, {0x91be, 0x91fe, 0}, {1, 1, 0}, false, false, 6, all, all, 30},
    };
    for (const Row& row : rows)
        for (uint8_t v = 0; v < 4; v++)
            for (bool chain : {false, true}) {
                SCOPED_TRACE(testing::Message() << row.name << " v " << int(v) << (chain ? " chain" : ""));
                const Seen seen = Paint(row.type, row.piece, v, chain);
                for (int i = 0; i < 3; i++)
                    if (row.images[i] != 0) {
                        EXPECT_GE(Count(seen, row.images[i] + (v & 1) * row.oddStep[i]), 1) << i;
                    }
                EXPECT_EQ(seen.wooden > 0, row.wooden);
                EXPECT_EQ(seen.metal > 0, row.metal);
                const std::vector<std::pair<int, int>> tunnel =
                    row.tunnel < 0 ? std::vector<std::pair<int, int>>{}
                                   : std::vector<std::pair<int, int>>{{RaisedZ >> 4, row.tunnel}};
                EXPECT_EQ((v & 1) ? seen.right : seen.left, tunnel);
                EXPECT_TRUE(((v & 1) ? seen.left : seen.right).empty());
                EXPECT_EQ(seen.blocked, (v & 1) ? row.blockedOdd : row.blockedEven);
                EXPECT_EQ(seen.general, RaisedZ + row.clearance);
                for (uint32_t number : seen.numbers) {
                    const ImageKind kind = ImageRangeOf(number)->kind;
                    EXPECT_NE(kind, ImageKind::RideModule) << number;
                    EXPECT_NE(kind, ImageKind::RideModule) << number;
                }
            }
}

// A Boat Hire lane piece floats: no support at all, even far above the land, no tunnel, and only the
// three segments under its middle blocked; its two images, the far one first; the landing halves step
// on with the departure signal; the one-tile turns bend about the four corners, a left turn showing
// the images of the right turn that bends about the same corner.
TEST_F(TransportRidePaintTest, BoatHireLanesFloatAndTheLandingsFollowTheSignal) {
    for (uint8_t v = 0; v < 4; v++) {
        const Seen level = Paint(RideTypeBoatHire, 0, v);
        EXPECT_EQ(level.numbers, (std::vector<uint32_t>{0x7b49u + 2 * (v & 1), 0x7b4au + 2 * (v & 1)}));
        EXPECT_TRUE(level.left.empty() && level.right.empty());
        const Seen signal = Paint(RideTypeBoatHire, 1, v, false, true);
        EXPECT_EQ(Count(signal, 0x91c0u + (v & 1)), 2) << "both landing halves";
        EXPECT_EQ(Count(signal, 0x91beu + (v & 1)), 0);
    }
    std::set<uint32_t> turns;
    for (uint8_t piece : {50, 51})
        for (uint8_t v = 0; v < 4; v++) {
            const Seen turn = Paint(RideTypeBoatHire, piece, v);
            ASSERT_EQ(turn.numbers.size(), 2u);
            EXPECT_EQ(turn.numbers[1], turn.numbers[0] + 1);
            EXPECT_GE(turn.numbers[0], 0x7b4du);
            EXPECT_LT(turn.numbers[1], 0x7b55u);
            EXPECT_EQ(turn.wooden + turn.metal, 0);
            EXPECT_TRUE(turn.left.empty() && turn.right.empty());
            turns.insert(turn.numbers[0]);
        }
    EXPECT_EQ(turns, (std::set<uint32_t>{0x7b4d, 0x7b4f, 0x7b51, 0x7b53}));
    // The pieces a boat has no use for draw nothing; the table ends after the turns.
    for (int piece = 4; piece < TrackPieceCount; piece++)
        if (piece != 50 && piece != 51) {
            EXPECT_TRUE(Paint(RideTypeBoatHire, uint8_t(piece), uint8_t(piece & 3)).numbers.empty()) << piece;
        }
    EXPECT_EQ(TrackPieceRoutineOf(RideTypeBoatHire, 52, 0), nullptr);
}

// The boats ride inside their lanes: every point of a lane piece's line, seen from the view, falls
// inside the screen rectangle of one of the tile's images.
TEST_F(TransportRidePaintTest, BoatsRideInsideTheirLanes) {
    std::vector<PathTrackPoint> points(PathTrackPointsMax);
    for (uint8_t piece : {0, 50, 51})
        for (uint8_t v = 0; v < 4; v++) {
            SCOPED_TRACE(testing::Message() << "piece " << int(piece) << " v " << int(v));
            scenery_fixture::FlatOwnedPark();
            RideOfType(RideTypeBoatHire);
            TrackAdd(TileX, TileY, piece, v, 0, LandBase, LandBase + 4);
            PaintOneTile(TileX, TileY);
            PaintSort();
            std::vector<std::array<int, 4>> rects;
            PaintSortedForEach([&](const PaintEntry&, ImageId image, int32_t x, int32_t y, bool) {
                const SpriteElement& sprite = SpriteTable[image & ImageNumberMask];
                if (ImageRangeOf(image & ImageNumberMask)->kind != ImageKind::CoasterTrack) return;
                rects.push_back({int(x) + sprite.xOffset, int(y) + sprite.yOffset,
                                 int(x) + sprite.xOffset + sprite.width, int(y) + sprite.yOffset + sprite.height});
            });
            ASSERT_EQ(rects.size(), 2u);
            const int count = PathTrackPoints(piece, v, 0, false, points.data());
            int outside = 0;
            for (int i = 0; i < count; i++) {
                const ViewPoint at = MapPointToView(TileX * TileSize + int32_t(std::floor(points[i].x)),
                                                    TileY * TileSize + int32_t(std::floor(points[i].y)),
                                                    LandZ + int32_t(std::floor(points[i].z)), 0);
                outside += std::none_of(rects.begin(), rects.end(), [&](const std::array<int, 4>& r) {
                    return at.x >= r[0] - 1 && at.x <= r[2] && at.y >= r[1] - 1 && at.y <= r[3];
                });
            }
            EXPECT_GT(count, 0);
            EXPECT_EQ(outside, 0);
        }
}

// A railroad down slope shows its up partner seen from the other end and cuts the high end's tunnel;
// the Monorail's S-bends cut the low round tunnel where its other pieces cut the square one.
TEST_F(TransportRidePaintTest, RailroadSlopesAndMonorailBendsKeepTheirOwnTunnels) {
    struct Row {
        uint8_t type, piece, v;
        int kind;
    };
    const Row rows[] = {
        {RideTypeMonorail, 38, 0, 0},         {RideTypeMonorail, 39, 0, 0},
        {RideTypeMonorail, 42, 0, 6},         {RideTypeMiniatureRailroad, 4, 0, 7},
        {RideTypeMiniatureRailroad, 10, 0, 8},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "type " << int(row.type) << " piece " << int(row.piece));
        const Seen seen = Paint(row.type, row.piece, row.v);
        ASSERT_FALSE(seen.left.empty());
        EXPECT_EQ(seen.left.front().second, row.kind);
    }
    // A down slope in v shows its up partner of v + 2.
    for (uint8_t v = 0; v < 4; v++) {
        const Seen down = Paint(RideTypeMiniatureRailroad, 10, v), up = Paint(RideTypeMiniatureRailroad, 4, uint8_t((v + 2) & 3));
        EXPECT_EQ(down.numbers, up.numbers) << int(v);
    }
}
// --- The stand-up, corkscrew, hanging and shuttle coasters -------------------------------------

namespace {

class CoasterModulePaintTest : public PathTrackPaintTest {
  protected:
    // The track images of a tile with their boxes from the tile's corner and base, after the sort.
    struct Drawn {
        uint32_t number;
        int x, y, z, lengthX, lengthY, height;
    };
    std::vector<Drawn> TrackDrawn(uint8_t type, uint8_t piece, uint8_t direction, uint8_t sequence,
                                  bool trackOnly = true, uint8_t timer = 0) {
        scenery_fixture::FlatOwnedPark();
        RideOfType(type);
        constexpr uint8_t Base = LandBase + 8;
        TrackAdd(TileX, TileY, piece, direction, sequence, Base, Base + 8).SetTrackPieceData(timer);
        PaintOneTile(TileX, TileY);
        PaintSort();
        std::vector<Drawn> drawn;
        PaintSortedForEach([&](const PaintEntry& entry, ImageId image, int32_t, int32_t, bool) {
            const uint32_t number = image & ImageNumberMask;
            const ImageRange* range = ImageRangeOf(number);
            if (trackOnly && (range == nullptr || range->kind != ImageKind::PathTrack)) return;
            const PaintBox& box = entry.box;
            drawn.push_back({number, box.xStart - TileX * TileSize, box.yStart - TileY * TileSize,
                             box.zBottom - Base * HeightUnitWorldZ, box.xEnd - box.xStart + 1,
                             box.yEnd - box.yStart + 1, box.zTop - box.zBottom});
        });
        return drawn;
    }
    static bool Has(const std::vector<uint32_t>& numbers, uint32_t number) {
        return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
    }
    static int KindCount(const std::vector<uint32_t>& numbers, ImageKind kind) {
        return int(std::count_if(numbers.begin(), numbers.end(), [&](uint32_t number) {
            const ImageRange* range = ImageRangeOf(number);
            return range != nullptr && range->kind == kind;
        }));
    }
};

} // namespace

// The telling rows: the level piece plain and with its chain lift and a station, in each view
// direction, show the numbers the types are known by and cut their family's tunnel on the face of
// v & 1; the stations stand on their plates and cut the square tunnel, or the tall one when the track
// hangs.
TEST_F(CoasterModulePaintTest, LevelAndStationPiecesInEachViewDirectionWithAndWithoutChain) {
    struct Row {
        uint8_t type;
        uint32_t level[4], chain[4], station[4], plate;
        uint8_t levelTunnel, stationTunnel;
    };
    const Row rows[] = {
        {RideTypeSteelCorkscrewRollerCoaster, {0x800E, 0x800F, 0x800E, 0x800F}, {0x8010, 0x8011, 0x8012, 0x8013},
         {0x8016, 0x8017, 0x8016, 0x8017}, 0x91CA, 0, 6},
        {RideTypeStandUpRollerCoaster, {0x748F, 0x7490, 0x748F, 0x7490}, {0x7529, 0x752A, 0x756F, 0x7570},
         {0x75C9, 0x75CA, 0x75C9, 0x75CA}, 0x91CA, 0, 6},
        {RideTypeSuspendedRollerCoaster, {0x7695, 0x7696, 0x7695, 0x7696}, {0x7697, 0x7698, 0x7697, 0x7698},
         {0x7695, 0x7696, 0x7695, 0x7696}, 0x91CE, 3, 9},
        {RideTypeInvertedRollerCoaster, {0x779F, 0x77A0, 0x779F, 0x77A0}, {0x77A1, 0x77A2, 0x77A1, 0x77A2},
         {0x779F, 0x77A0, 0x779F, 0x77A0}, 0x91CE, 3, 9},
        {RideTypeReverseWhoaBellyRollerCoaster, {0x9084, 0x9085, 0x9084, 0x9085}, {0x9084, 0x9085, 0x9084, 0x9085},
         {0x9084, 0x9085, 0x9084, 0x9085}, 0x91CC, 6, 6},
    };
    for (const Row& row : rows)
        for (uint8_t v = 0; v < 4; v++)
            for (bool chain : {false, true}) {
                SCOPED_TRACE(testing::Message() << "type " << int(row.type) << " v " << int(v) << " chain " << chain);
                const Tile level = Paint(row.type, 0, v, 0, chain);
                EXPECT_TRUE(Has(level.numbers, (chain ? row.chain : row.level)[v]));
                const auto& levelFace = (v & 1) ? level.right : level.left;
                ASSERT_EQ(levelFace.size(), 1u);
                EXPECT_EQ(levelFace[0].second, row.levelTunnel);
                const Tile station = Paint(row.type, 2, v, 0, chain);
                EXPECT_TRUE(Has(station.numbers, row.station[v]));
                EXPECT_TRUE(Has(station.numbers, row.plate + (v & 1)));
                const auto& stationFace = (v & 1) ? station.right : station.left;
                ASSERT_FALSE(stationFace.empty());
                EXPECT_EQ(stationFace[0].second, row.stationTunnel);
                EXPECT_GT(KindCount(station.numbers, ImageKind::StationPlatform), 1);
            }
}

// The hanging level piece: v = 2 and 3 draw just as v = 0 and 1, the track 29 above the base in a box
// 32 x 20 x 3, 6 in from the side, on a column at the middle; the general support 48 up.
TEST_F(CoasterModulePaintTest, AHangingLevelPieceDrawsAboveItsBaseAndHalfTheViewsRepeat) {
    for (uint8_t type : {RideTypeSuspendedRollerCoaster, RideTypeInvertedRollerCoaster})
        for (uint8_t v = 0; v < 4; v++) {
            SCOPED_TRACE(testing::Message() << "type " << int(type) << " v " << int(v));
            const std::vector<Drawn> drawn = TrackDrawn(type, 0, v, 0);
            ASSERT_EQ(drawn.size(), 1u);
            const std::vector<Drawn> half = TrackDrawn(type, 0, v & 1, 0);
            EXPECT_EQ(drawn[0].number, half[0].number);
            const bool odd = v & 1;
            EXPECT_EQ(drawn[0].z, 29);
            EXPECT_EQ(drawn[0].height, 3);
            EXPECT_EQ(drawn[0].x, odd ? 6 : 0);
            EXPECT_EQ(drawn[0].y, odd ? 0 : 6);
            EXPECT_EQ(GeneralSupportHeight.height, (LandBase + 8) * HeightUnitWorldZ + 48);
            const Tile tile = Paint(type, 0, v, 0);
            EXPECT_GT(KindCount(tile.numbers, ImageKind::MetalColumn), 0) << "the column";
        }
}

// The suspended coaster's unbanked helix up left (106) in view direction 0, row by row: the images
// counting down from 0x76F2 over the five tiles that draw, their boxes, the columns on the first and
// last tiles, the tunnel on the first, the general support 48 up everywhere.
TEST_F(CoasterModulePaintTest, TheSuspendedHelixRowByRow) {
    struct Row {
        uint32_t image; // 0: none
        int x, y, z, lengthX, lengthY;
        bool column, tunnel;
    };
    const Row rows[7] = {
        {0x76F2, 0, 6, 35, 32, 20, true, true}, {0, 0, 0, 0, 0, 0, false, false},
        {0x76F1, 0, 0, 43, 32, 16, false, false}, {0x76F0, 0, 16, 43, 16, 16, false, false},
        {0, 0, 0, 0, 0, 0, false, false},         {0x76EF, 16, 0, 43, 16, 32, false, false},
        {0x76EE, 6, 0, 43, 20, 32, true, false},
    };
    for (uint8_t sequence = 0; sequence < 7; sequence++) {
        SCOPED_TRACE(testing::Message() << "tile " << int(sequence));
        const Row& row = rows[sequence];
        const std::vector<Drawn> drawn = TrackDrawn(RideTypeSuspendedRollerCoaster, 106, 0, sequence);
        EXPECT_EQ(GeneralSupportHeight.height, (LandBase + 8) * HeightUnitWorldZ + 48);
        if (row.image == 0) {
            EXPECT_TRUE(drawn.empty());
        } else {
            ASSERT_EQ(drawn.size(), 1u);
            EXPECT_EQ(drawn[0].number, row.image);
            EXPECT_EQ(drawn[0].x, row.x);
            EXPECT_EQ(drawn[0].y, row.y);
            EXPECT_EQ(drawn[0].z, row.z);
            EXPECT_EQ(drawn[0].lengthX, row.lengthX);
            EXPECT_EQ(drawn[0].lengthY, row.lengthY);
            EXPECT_EQ(drawn[0].height, 3);
        }
        const Tile tile = Paint(RideTypeSuspendedRollerCoaster, 106, 0, sequence);
        EXPECT_EQ(KindCount(tile.numbers, ImageKind::MetalColumn) > 0, row.column);
        EXPECT_EQ(tile.left.size(), row.tunnel ? 1u : 0u);
        if (row.tunnel) {
            EXPECT_EQ(tile.left[0].second, 3);
        }
    }
}

// Hanging slopes hang from a column and cut the inverted family's low and high tunnels; the steep pieces hang from nothing. A suspended station cuts the tall tunnel where an upright
// steel station cuts the square one.
TEST_F(CoasterModulePaintTest, HangingSlopesStationsAndSteepPieces) {
    for (uint8_t type : {RideTypeSuspendedRollerCoaster, RideTypeInvertedRollerCoaster}) {
        SCOPED_TRACE(testing::Message() << "type " << int(type));
        // 25 up meets its start face at its low end, 25 down at its high end.
        const Tile up = Paint(type, 4, 0, 0);
        EXPECT_GT(KindCount(up.numbers, ImageKind::MetalColumn), 0);
        ASSERT_EQ(up.left.size(), 1u);
        EXPECT_EQ(up.left[0].second, 4);
        const Tile down = Paint(type, 10, 0, 0);
        ASSERT_EQ(down.left.size(), 1u);
        EXPECT_EQ(down.left[0].second, 5);
        for (uint8_t steep : {5, 7, 11, 14}) {
            const Tile tile = Paint(type, steep, 1, 0);
            EXPECT_EQ(KindCount(tile.numbers, ImageKind::MetalColumn) + KindCount(tile.numbers, ImageKind::MetalFoot), 0)
                << int(steep);
            EXPECT_EQ(KindCount(tile.numbers, ImageKind::PathTrack), 1) << int(steep);
        }
        for (const Drawn& drawn : TrackDrawn(type, 4, 0, 0))
            EXPECT_GE(drawn.z, PathHangingRise) << "the track stands above the base";
    }
    EXPECT_EQ(Paint(RideTypeSuspendedRollerCoaster, 1, 0, 0).left[0].second, 9);
    EXPECT_EQ(Paint(RideTypeSteelRollerCoaster, 1, 0, 0).left[0].second, 6);
}

// The inverted coaster's photo section: the steel family's one set over its hanging track, the posts
// and the camera (its flash while the photo timer runs) standing at the track's height beside it, the
// plate on the ground under the cars; columns either side reach the structure, the inverted family's
// level tunnel, every segment blocked, the general support 61 up. The upright steel set stands 3 up.
TEST_F(CoasterModulePaintTest, TheInvertedPhotoSectionHangsTheSteelCameraAtItsTrack) {
    struct Row {
        uint8_t type, v, timer;
        int track, posts, general;
        uint8_t tunnel;
    };
    const Row rows[] = {
        {RideTypeInvertedRollerCoaster, 0, 0, 29, 32, 61, 3},  {RideTypeInvertedRollerCoaster, 1, 5, 29, 32, 61, 3},
        {RideTypeInvertedRollerCoaster, 2, 15, 29, 32, 61, 3}, {RideTypeInvertedRollerCoaster, 3, 0, 29, 32, 61, 3},
        {RideTypeSteelRollerCoaster, 0, 0, 3, 3, 32, 0},
    };
    constexpr uint8_t Photo = 114;
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "type " << int(row.type) << " v " << int(row.v) << " timer "
                                        << int(row.timer));
        const uint32_t camera = SteelPhotoCameraImages[row.v] + (row.timer != 0 ? PhotoFlashStep : 0);
        const uint32_t post = SteelPhotoPostImage + (row.v & 1);
        const uint32_t track = PathTrackImageNumber(*PathTrackModuleOf(row.type), 0, row.v, 0, false);
        int cameras = 0, posts = 0, tracks = 0, plates = 0;
        for (const Drawn& drawn : TrackDrawn(row.type, Photo, row.v, 0, false, row.timer)) {
            if (drawn.number == camera || drawn.number == post) {
                EXPECT_EQ(drawn.z, row.posts) << drawn.number;
                EXPECT_EQ(drawn.height, 19) << drawn.number;
                (drawn.number == camera ? cameras : posts)++;
            } else if (drawn.number == track) {
                EXPECT_EQ(drawn.z, row.track);
                tracks++;
            } else if (drawn.number == PhotoPlateImage) {
                EXPECT_EQ(drawn.z, 0);
                EXPECT_EQ(drawn.lengthX, 32);
                EXPECT_EQ(drawn.lengthY, 32);
                plates++;
            }
            EXPECT_NE(drawn.number, SteelPhotoCameraImages[row.v] + (row.timer != 0 ? 0 : PhotoFlashStep))
                << "one camera image only";
        }
        EXPECT_EQ(cameras, 1);
        EXPECT_EQ(posts, 2);
        EXPECT_EQ(tracks, 1);
        EXPECT_EQ(plates, 1);
        EXPECT_EQ(GeneralSupportHeight.height, (LandBase + 8) * HeightUnitWorldZ + row.general);
        const Tile tile = Paint(row.type, Photo, row.v, 0, false, row.timer);
        EXPECT_EQ(KindCount(tile.numbers, ImageKind::MetalColumn) > 0, true) << "the columns";
        const auto& face = (row.v & 1) ? tile.right : tile.left;
        ASSERT_EQ(face.size(), 1u);
        EXPECT_EQ(face[0].second, row.tunnel);
        EXPECT_EQ(tile.segments, std::vector<uint16_t>(SupportSegmentCount, SupportHeightBlocked));
    }
}

// The inverted coaster's half loops clear 64 above every tile's base; its small turns on 60-degree
// slopes hang from no column, clear 104 and cut the inverted family's low and high tunnels.
TEST_F(CoasterModulePaintTest, TheInvertedHalfLoopsAndSteepTurnsClearAsTheirRows) {
    constexpr int32_t Base = (LandBase + 8) * HeightUnitWorldZ;
    for (uint8_t v = 0; v < 4; v++) {
        SCOPED_TRACE(testing::Message() << "v " << int(v));
        for (uint8_t piece : {56, 57})
            for (uint8_t sequence = 0; sequence < 4; sequence++)
                EXPECT_EQ(Paint(RideTypeInvertedRollerCoaster, piece, v, sequence).general, Base + 64)
                    << int(piece) << " tile " << int(sequence);
        for (uint8_t piece : {95, 96, 97, 98}) {
            const Tile tile = Paint(RideTypeInvertedRollerCoaster, piece, v, 0);
            EXPECT_EQ(tile.general, Base + 104) << int(piece);
            EXPECT_EQ(KindCount(tile.numbers, ImageKind::MetalColumn) + KindCount(tile.numbers, ImageKind::MetalFoot), 0)
                << int(piece);
            std::vector<int> kinds;
            for (const auto& tunnel : tile.left)
                kinds.push_back(tunnel.second);
            for (const auto& tunnel : tile.right)
                kinds.push_back(tunnel.second);
            for (int kind : kinds)
                EXPECT_TRUE(kind == 4 || kind == 5) << int(piece) << " kind " << kind;
            EXPECT_FALSE(kinds.empty()) << int(piece);
        }
    }
}

// The special pieces of the stand-up, corkscrew and hanging coasters draw the numbers they are known by:
// each number is drawn by its piece in its view direction, lies in its type's track and is no window's
// image, and holds a picture of the piece.
TEST_F(CoasterModulePaintTest, EachSpecialPieceDrawsTheNumberItIsKnownBy) {
    struct Row {
        uint8_t type, piece, v;
        uint32_t number;
    };
    constexpr uint8_t StandUp = RideTypeStandUpRollerCoaster, Corkscrew = RideTypeSteelCorkscrewRollerCoaster,
                      Suspended = RideTypeSuspendedRollerCoaster, Inverted = RideTypeInvertedRollerCoaster;
    const Row rows[] = {
        {StandUp, 40, 0, 0x7571},   {Corkscrew, 4, 0, 0x804C},  {Corkscrew, 4, 1, 0x804D},
        {Corkscrew, 4, 2, 0x804E},  {Corkscrew, 4, 3, 0x804F},  {Corkscrew, 91, 0, 0x80EA},
        {Corkscrew, 87, 0, 0x810C}, {Corkscrew, 95, 0, 0x8158}, {Corkscrew, 40, 0, 0x8160},
        {Corkscrew, 56, 0, 0x8180}, {Corkscrew, 58, 0, 0x8190}, {Corkscrew, 141, 0, 0x81E6},
        {Suspended, 4, 0, 0x76A1},  {Suspended, 4, 3, 0x76A4},  {Suspended, 16, 0, 0x76CA},
        {Suspended, 133, 0, 0x7763}, {Suspended, 141, 0, 0x7773}, {Inverted, 102, 0, 0x77E7},
        {Inverted, 4, 0, 0x77FB},   {Inverted, 4, 3, 0x77FE},   {Inverted, 95, 0, 0x787E},
        {Inverted, 40, 0, 0x7881},  {Inverted, 52, 0, 0x78C9},  {Inverted, 56, 0, 0x78E1},
        {Inverted, 58, 0, 0x78F1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "type " << int(row.type) << " piece " << int(row.piece) << " v "
                                        << int(row.v));
        int drawn = 0;
        for (uint8_t sequence = 0; sequence < TrackPieceShapeTable.shapes[row.piece].blockCount; sequence++)
            drawn += Has(Paint(row.type, row.piece, row.v, sequence).numbers, row.number);
        EXPECT_GT(drawn, 0);
        const ImageRange* range = ImageRangeOf(row.number);
        ASSERT_NE(range, nullptr);
        EXPECT_EQ(range->kind, ImageKind::PathTrack) << range->what;
        EXPECT_EQ(range->param, row.type) << range->what;
        EXPECT_EQ(InterfaceImageOf(row.number), nullptr);
        EXPECT_GT(ImagePixels(row.number), 0);
        PathTrackImage shown{};
        ASSERT_TRUE(PathTrackImageOf(*PathTrackModuleOf(row.type), row.number, shown));
        EXPECT_EQ(shown.piece, row.piece);
        EXPECT_EQ(shown.direction, row.v);
    }
    // The stand-up's slopes take their chain forms 0x9a further on, as its level track does in v = 0
    // and 1; the down slopes show their up partners.
    for (uint8_t piece : {4, 5, 6, 7, 8, 9, 10, 15})
        for (uint8_t v = 0; v < 4; v++) {
            SCOPED_TRACE(testing::Message() << "stand-up piece " << int(piece) << " v " << int(v));
            const uint32_t plain = PathTrackImageNumber(StandUpRollerCoasterPath, piece, v, 0, false);
            EXPECT_GE(plain, 0x7491u);
            EXPECT_LT(plain, 0x7529u);
            EXPECT_TRUE(Has(Paint(StandUp, piece, v, 0, true).numbers, plain + 0x9A));
        }
}

// A Steel Corkscrew piece and the steel coaster's piece of that id cover the same segments, stand on the
// same supports and cut the same tunnels, only their track images differ.
TEST_F(CoasterModulePaintTest, CorkscrewAndSteelPiecesCoverTheSameGround) {
    const auto supports = [](const std::vector<uint32_t>& numbers) {
        std::vector<uint32_t> kept;
        for (uint32_t number : numbers) {
            const ImageRange* range = ImageRangeOf(number);
            if (range != nullptr && range->kind != ImageKind::PathTrack && range->kind != ImageKind::StationPlatform)
                kept.push_back(number);
        }
        return kept;
    };
    // One element on a flat park, turned from piece to piece; only the ride's type changes between the two.
    scenery_fixture::FlatOwnedPark();
    RideRecord& ride = RideOfType(RideTypeSteelRollerCoaster);
    MapElement& element = TrackAdd(TileX, TileY, 0, 0, 0, LandBase + 8, LandBase + 16);
    const auto Turned = [&](uint8_t type, uint8_t piece, uint8_t v, uint8_t sequence) {
        ride.type = type;
        element.SetTrackType(piece);
        element.SetDirection(v);
        element.SetTrackSequence(sequence);
        return TilePainted();
    };
    for (int piece = 0; piece < TrackPieceCount; piece++) {
        if (!SteelRollerCoasterPath.painted[size_t(piece)]) continue;
        EXPECT_TRUE(SteelCorkscrewRollerCoasterPath.painted[size_t(piece)]) << piece;
        for (uint8_t v = 0; v < 4; v++)
            for (uint8_t sequence = 0; sequence < TrackPieceShapeTable.shapes[piece].blockCount; sequence++) {
                SCOPED_TRACE(testing::Message() << "piece " << piece << " v " << int(v) << " tile " << int(sequence));
                const Tile steel = Turned(RideTypeSteelRollerCoaster, uint8_t(piece), v, sequence);
                const Tile corkscrew = Turned(RideTypeSteelCorkscrewRollerCoaster, uint8_t(piece), v, sequence);
                EXPECT_EQ(steel.segments, corkscrew.segments);
                EXPECT_EQ(steel.left, corkscrew.left);
                EXPECT_EQ(steel.right, corkscrew.right);
                EXPECT_EQ(supports(steel.numbers), supports(corkscrew.numbers));
            }
    }
}

// The shuttle: of the two tiles of "Vertical Track" only the second writes the vertical tunnel (the
// land opens round the track), and neither stands on a support; every tile of "Slope up to Vertical"
// draws its track and the part chained to it on a trestle.
TEST_F(CoasterModulePaintTest, OnlyTheSecondTileOfVerticalTrackOpensTheLand) {
    constexpr uint8_t Vertical = 125, RunUp = 124;
    for (uint8_t v = 0; v < 4; v++) {
        SCOPED_TRACE(testing::Message() << "v " << int(v));
        const uint8_t expected = uint8_t(((LandBase + 8) * HeightUnitWorldZ + 32) >> 4);
        Paint(RideTypeReverseWhoaBellyRollerCoaster, Vertical, v, 0);
        EXPECT_EQ(TunnelVertical, TunnelEndMark);
        const Tile track = Paint(RideTypeReverseWhoaBellyRollerCoaster, Vertical, v, 1);
        EXPECT_EQ(TunnelVertical, expected);
        EXPECT_TRUE(Has(track.numbers, 0x9086u + v));
        EXPECT_EQ(KindCount(track.numbers, ImageKind::WoodenSection) + KindCount(track.numbers, ImageKind::MetalColumn), 0);
        EXPECT_TRUE(Has(Paint(RideTypeReverseWhoaBellyRollerCoaster, Vertical, v, 0).numbers, 0x908Au + v));
        for (uint8_t sequence = 0; sequence < 7; sequence++) {
            const Tile tile = Paint(RideTypeReverseWhoaBellyRollerCoaster, RunUp, v, sequence);
            EXPECT_EQ(KindCount(tile.numbers, ImageKind::PathTrack), 2) << int(sequence);
            EXPECT_EQ(tile.segments, std::vector<uint16_t>(SupportSegmentCount, SupportHeightBlocked));
        }
    }
    EXPECT_TRUE(Has(Paint(RideTypeReverseWhoaBellyRollerCoaster, RunUp, 0, 0).numbers, 0x90A6));
    EXPECT_TRUE(Has(Paint(RideTypeReverseWhoaBellyRollerCoaster, RunUp, 0, 6).numbers, 0x90AC));
}

// Every ride type is drawn by a module of its own: no entry of the table is left empty.
TEST(RideTypePaintTableTest, EveryRideTypeHasAModule) {
    for (int type = 0; type < RideTypeCount; type++)
        EXPECT_NE(RideTypePaintTable[size_t(type)], nullptr) << "ride type " << type;
}

// The Vertical's booster is the Steel Corkscrew's, by v & 1.
TEST_F(LanternCoasterPaintTest, TheVerticalsBoosterIsTheSteelCorkscrews) {
    for (uint8_t v = 0; v < 4; v++)
        EXPECT_TRUE(Shows(Paint(RideTypeVerticalRollerCoaster, 100, v), CorkscrewBoosterImage + (v & 1u))) << int(v);
}
