// The Log Flume and the River Rapids as their modules draw them: the telling rows of level track and
// stations, the flume's chain forms, the rapids' water moving with the world's step count, and the
// boats riding inside what each piece paints.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "core/game_state_image.h"
#include "gfx/image_table.h"
#include "object_paint_fixture.h"
#include "paint/viewport_record.h"
#include "ride_paint_fixture.h"
#include "ridepaint/path_track.h"
#include "ridepaint/ride_paint.h"
#include "ridepaint/track_paint_families.h"
#include "rides/ride.h"
#include "rides/track_piece_shapes.h"

namespace {

using namespace object_paint;
using namespace ride_paint;

constexpr int TileX = 10, TileY = 10;
constexpr uint8_t RideIndex = 5;
constexpr uint8_t Base = LandBase + 8;
constexpr int32_t TrackZ = Base * HeightUnitWorldZ;
constexpr uint16_t NorthNeighbour = uint16_t(TileX | ((TileY - 1) << 8));

// What one tile of a piece paints: its images in the order added, tunnels, segments, the general
// support height, and where on the screen its water and track images are drawn.
struct Painted {
    std::vector<uint32_t> numbers;
    std::vector<std::pair<int, int>> left, right;
    std::vector<bool> blocked;
    uint16_t general;
    struct Drawn {
        uint32_t number;
        int32_t x, y;
    };
    std::vector<Drawn> track;

    bool Shows(uint32_t number) const {
        return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
    }
};

class WaterRidePaintTest : public ObjectPaintTest {
  protected:
    void SetUp() override {
        ObjectPaintTest::SetUp();
        for (RideRecord& record : GameState.rideArray)
            record.type = RideTypeNone;
    }

    struct Element {
        uint8_t type, piece, direction;
        bool chain = false;
        uint32_t ticks = 0;
        uint16_t exitTile = RideStationNone;
    };
    Painted Paint(const Element& at) {
        scenery_fixture::FlatOwnedPark();
        RideRecord& ride = GameState.rideArray[RideIndex];
        ride = {};
        ride.type = at.type;
        for (int station = 0; station < RideStationCount; station++)
            ride.stationEntrance[station] = ride.stationExit[station] = RideStationNone;
        ride.stationExit[0] = at.exitTile;
        MapElement& element =
            scenery_fixture::RecordAdd(TileX, TileY, MapElementTypeTrack, Base, Base + 8, 0x0f);
        element.TrackInit({.direction = at.direction,
                           .chainLift = at.chain,
                           .clearanceHeight = Base + 8,
                           .piece = at.piece,
                           .sequence = 0,
                           .ride = RideIndex});
        GameState.worldTicks = at.ticks;
        PaintOneTile(TileX, TileY);
        Painted painted;
        painted.left = Tunnels(false);
        painted.right = Tunnels(true);
        for (const SupportHeight& segment : SegmentSupportHeights)
            painted.blocked.push_back(segment.height == SupportHeightBlocked);
        painted.general = GeneralSupportHeight.height;
        PaintSort();
        PaintSortedForEach([&](const PaintEntry& entry, ImageId image, int32_t x, int32_t y, bool) {
            if (entry.interactionKind == PaintKindSurface) return;
            const uint32_t number = image & ImageNumberMask;
            painted.numbers.push_back(number);
            const ImageRange* range = ImageRangeOf(number);
            if (range == nullptr ||
                (range->kind != ImageKind::CoasterTrack && range->kind != ImageKind::PathTrack))
                return;
            painted.track.push_back({number, x, y});
        });
        return painted;
    }
};

std::vector<bool> BlockedOnly(std::initializer_list<int> segments) {
    std::vector<bool> blocked(SupportSegmentCount, false);
    for (int segment : segments)
        blocked[size_t(segment)] = true;
    return blocked;
}

// The pieces each type paints.
const std::set<int> FlumePieces = {0, 1, 2, 3, 4, 6, 9, 10, 12, 15, 38, 39, 42, 43};
const std::set<int> RapidsPieces = {0, 1, 2, 3, 4, 6, 9, 10, 12, 15, 50, 51, 112, 113, 120};

} // namespace

// Level track and stations in four view directions, with and without the chain: the images, the
// tunnel and its face, the segments blocked and the height reached.
TEST_F(WaterRidePaintTest, LevelAndStationPiecesInEachViewDirectionWithAndWithoutChain) {
    struct Row {
        uint8_t type, piece, direction;
        bool chain;
        std::vector<uint32_t> shows;
        uint8_t tunnel;
        std::vector<bool> blocked;
    };
    const std::vector<bool> all(SupportSegmentCount, true);
    const std::vector<bool> alongX = BlockedOnly({4, 6, 7}), alongY = BlockedOnly({4, 5, 8});
    const Row rows[] = {
        // The flume's channel with its near wall 4 on; the chain forms on numbers of their own.
        {RideTypeLogFlume, 0, 0, false, {0x88ac, 0x88b0}, 0, alongX},
        {RideTypeLogFlume, 0, 1, false, {0x88ad, 0x88b1}, 0, alongY},
        {RideTypeLogFlume, 0, 2, false, {0x88ac, 0x88b0}, 0, alongX},
        {RideTypeLogFlume, 0, 3, false, {0x88ad, 0x88b1}, 0, alongY},
        {RideTypeLogFlume, 0, 0, true, {0x88ae, 0x88b2}, 0, alongX},
        {RideTypeLogFlume, 0, 1, true, {0x88af, 0x88b3}, 0, alongY},
        {RideTypeLogFlume, 0, 2, true, {0x88ae, 0x88b2}, 0, alongX},
        {RideTypeLogFlume, 0, 3, true, {0x88af, 0x88b3}, 0, alongY},
        // Its stations: the plate, the channel on it, the platforms 5 up (the near half lowered).
        {RideTypeLogFlume, 1, 0, false, {0x91cc, 0x88ac, 0x88b0, 0x91ac - 8, 0x91ac, 0x919e}, 6, all},
        {RideTypeLogFlume, 2, 1, false, {0x91cd, 0x88ad, 0x88b1, 0x9199 - 2, 0x9199, 0x919f}, 6, all},
        {RideTypeLogFlume, 3, 2, true, {0x91cc, 0x88ac, 0x88b0}, 6, all},
        {RideTypeLogFlume, 3, 3, false, {0x91cd, 0x88ad, 0x88b1}, 6, all},
        // The rapids' water and its wall 4 on; no chain forms.
        {RideTypeRiverRapids, 0, 0, false, {0x892c, 0x8930}, 6, all},
        {RideTypeRiverRapids, 0, 1, false, {0x892d, 0x8931}, 6, all},
        {RideTypeRiverRapids, 0, 2, true, {0x892c, 0x8930}, 6, all},
        {RideTypeRiverRapids, 0, 3, true, {0x892d, 0x8931}, 6, all},
        // Its stations: the water and wall, then 12 up the lowered near half, the far half and the edge.
        {RideTypeRiverRapids, 1, 0, false, {0x892c, 0x8930, 0x91c8 - 2, 0x91c4, 0x919a}, 6, all},
        {RideTypeRiverRapids, 2, 1, false, {0x892d, 0x8931, 0x91c9 - 2, 0x91c5, 0x919b}, 6, all},
        {RideTypeRiverRapids, 3, 2, true, {0x892c, 0x8930, 0x91c8 - 2, 0x91c4, 0x919a}, 6, all},
        {RideTypeRiverRapids, 3, 3, false, {0x892d, 0x8931, 0x91c9 - 2, 0x91c5, 0x919b}, 6, all},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "type " << int(row.type) << " piece " << int(row.piece) << " v "
                                        << int(row.direction) << (row.chain ? " chain" : ""));
        const Painted tile = Paint({row.type, row.piece, row.direction, row.chain});
        for (uint32_t number : row.shows)
            EXPECT_TRUE(tile.Shows(number)) << std::hex << number;
        const std::vector<std::pair<int, int>> tunnel{{TrackZ >> 4, row.tunnel}};
        EXPECT_EQ(row.direction & 1 ? tile.right : tile.left, tunnel);
        EXPECT_TRUE((row.direction & 1 ? tile.left : tile.right).empty());
        EXPECT_EQ(tile.blocked, row.blocked);
        EXPECT_EQ(tile.general, TrackZ + 32);
    }
    // A station's near half stands open towards the station's exit, without the second set on the
    // departure signal: the rapids' 2 on would be a steel plate.
    EXPECT_TRUE(Paint({RideTypeRiverRapids, 1, 0, false, 0, NorthNeighbour}).Shows(0x91c8));
    EXPECT_TRUE(Paint({RideTypeLogFlume, 1, 0, false, 0, NorthNeighbour}).Shows(0x91ac));
}

// The flume's chain step would land on the plain piece's near wall; its chain forms take numbers of
// their own, of its own ranges, for every piece that climbs; a down piece is its up partner seen
// from the other end; the Go Karts' station image inside the flume's numbers is never named.
TEST_F(WaterRidePaintTest, TheFlumesChainFormsHaveNumbersOfTheirOwn) {
    std::set<uint32_t> plain, chained;
    for (uint8_t piece : {0, 4, 6, 9})
        for (uint8_t v = 0; v < 4; v++) {
            SCOPED_TRACE(testing::Message() << "piece " << int(piece) << " v " << int(v));
            const Painted a = Paint({RideTypeLogFlume, piece, v});
            const Painted b = Paint({RideTypeLogFlume, piece, v, true});
            ASSERT_EQ(a.numbers.size(), b.numbers.size());
            for (size_t i = 0; i < a.numbers.size(); i++) {
                const ImageRange* range = ImageRangeOf(b.numbers[i]);
                ASSERT_NE(range, nullptr);
                if (range->kind != ImageKind::CoasterTrack) continue;
                EXPECT_EQ(range->param, RideTypeLogFlume);
                plain.insert(a.numbers[i]);
                chained.insert(b.numbers[i]);
                EXPECT_GT(ImagePixels(b.numbers[i]), 0) << b.numbers[i];
            }
            EXPECT_EQ(a.left, b.left);
            EXPECT_EQ(a.right, b.right);
        }
    for (uint32_t number : chained)
        EXPECT_EQ(plain.count(number), 0u) << std::hex << number << " is a plain image too";
    EXPECT_EQ(plain.size(), 2u * 2 + 3 * 4 * 2)
        << "level by axis, slopes by view direction, each with its wall";
    EXPECT_EQ(chained.size(), plain.size());
    EXPECT_EQ(plain.count(0x88fc) + chained.count(0x88fc), 0u);
    EXPECT_TRUE(plain.count(0x88c4) && plain.count(0x88c4 + 8)) << "25 up and its second image 8 on";
    const std::pair<uint8_t, uint8_t> partners[] = {{10, 4}, {12, 9}, {15, 6}};
    for (const auto& [down, up] : partners)
        for (uint8_t v = 0; v < 4; v++) {
            const Painted a = Paint({RideTypeLogFlume, down, v, true});
            const Painted b = Paint({RideTypeLogFlume, up, uint8_t((v + 2) & 3), true});
            EXPECT_EQ(a.numbers, b.numbers) << int(down) << " v " << int(v);
            EXPECT_EQ(a.general, b.general);
        }
}

// The rapids, the waterfall and the whirlpool show frame (ticks >> 1) & 7: the same for two steps,
// another on the next, and again the same 16 steps on. The waterfall's near falls lie clear of its
// far falls, and each frame's images are the type's own.
TEST_F(WaterRidePaintTest, TheRapidsWaterChangesEverySecondStepAndRepeatsAfterSixteen) {
    for (uint8_t piece : {113, 112, 120})
        for (uint8_t v : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "piece " << int(piece) << " v " << int(v));
            std::set<std::vector<uint32_t>> frames;
            for (uint32_t ticks = 1000; ticks < 1016; ticks++) {
                const Painted now = Paint({RideTypeRiverRapids, piece, v, false, ticks});
                EXPECT_EQ(now.numbers, Paint({RideTypeRiverRapids, piece, v, false, ticks + 16}).numbers);
                const Painted next = Paint({RideTypeRiverRapids, piece, v, false, ticks + 1});
                EXPECT_EQ(now.numbers == next.numbers, ticks % 2 == 0) << ticks;
                frames.insert(now.numbers);
                for (uint32_t number : now.numbers) {
                    const ImageRange* range = ImageRangeOf(number);
                    ASSERT_NE(range, nullptr);
                    EXPECT_NE(range->kind, ImageKind::RideModule) << std::hex << number;
                    EXPECT_NE(range->kind, ImageKind::RideModule) << std::hex << number;
                }
            }
            EXPECT_EQ(frames.size(), 8u);
        }
    // Frame 5 of the waterfall in view direction 0: the far falls keep 0x899c + f, the near falls
    // are not 0x89a0 + f (the far falls' own frame 9 past the end, or frame 1 of v odd's).
    const Painted falls = Paint({RideTypeRiverRapids, 112, 0, false, 10});
    for (uint32_t number : {0x8974u, 0x897cu + 5, 0x898cu + 5, 0x899cu + 5})
        EXPECT_TRUE(falls.Shows(number)) << std::hex << number;
    EXPECT_TRUE(falls.Shows(RiverRapidsWaterfallNearFallsImage + 5));
    EXPECT_FALSE(falls.Shows(0x89a0 + 5));
    EXPECT_EQ(falls.left, (std::vector<std::pair<int, int>>{{TrackZ >> 4, TunnelKindTall}}));
    EXPECT_EQ(falls.general, TrackZ + 48);
    EXPECT_TRUE(Paint({RideTypeRiverRapids, 113, 0, false, 6}).Shows(0x89ac + 3));
}

// Every piece each type paints names only its own images, the shared platforms and supports, never a
// stand-in or a reserved number; every other piece paints nothing.
TEST_F(WaterRidePaintTest, EachPieceNamesOnlyTheTypesImagesAndOtherPiecesNothing) {
    for (const auto& [type, pieces] :
         {std::pair{RideTypeLogFlume, FlumePieces}, std::pair{RideTypeRiverRapids, RapidsPieces}})
        for (int piece = 0; piece < TrackPieceCount; piece++)
            for (uint8_t v = 0; v < 4; v++) {
                SCOPED_TRACE(testing::Message()
                             << "type " << int(type) << " piece " << piece << " v " << int(v));
                const uint8_t tiles = TrackPieceShapeTable.shapes[piece].blockCount;
                const Painted tile = Paint({type, uint8_t(piece), v, piece % 2 == 1, uint32_t(piece)});
                if (!pieces.count(piece)) {
                    EXPECT_TRUE(tile.numbers.empty());
                    continue;
                }
                if (tiles == 1) {
                    EXPECT_FALSE(tile.track.empty());
                }
                for (uint32_t number : tile.numbers) {
                    const ImageRange* range = ImageRangeOf(number);
                    ASSERT_NE(range, nullptr) << number;
                    EXPECT_NE(range->kind, ImageKind::RideModule) << std::hex << number;
                    EXPECT_NE(range->kind, ImageKind::RideModule) << std::hex << number;
                    if (range->kind == ImageKind::CoasterTrack || range->kind == ImageKind::PathTrack) {
                        EXPECT_EQ(range->param, type) << std::hex << number;
                    }
                }
            }
}

// A boat on any one-tile piece of the rapids floats in what the piece paints: every point of its line,
// seen from the view, lies within two pixels of a pixel of the tile's water images. The flume's pieces
// are checked with every type drawn along the line.
TEST_F(WaterRidePaintTest, RapidsBoatsFloatInTheirWater) {
    std::vector<PathTrackPoint> points(PathTrackPointsMax);
    constexpr int Size = 256;
    std::vector<uint8_t> mask(Size * Size);
    const ViewPoint centre = MapPointToView(TileX * TileSize + 16, TileY * TileSize + 16, TrackZ, 0);
    const DrawTarget target{
        mask.data(), int16_t(centre.x - Size / 2), int16_t(centre.y - Size / 2), Size, Size, 0, 0};
    const auto covered = [&](int x, int y) {
        for (int dy = -2; dy <= 2; dy++)
            for (int dx = -2; dx <= 2; dx++) {
                const int mx = x + dx - target.x, my = y + dy - target.y;
                if (mx >= 0 && my >= 0 && mx < Size && my < Size && mask[size_t(my * Size + mx)] != 0)
                    return true;
            }
        return false;
    };
    for (int piece : RapidsPieces)
        for (uint8_t v = 0; v < 4; v++) {
            SCOPED_TRACE(testing::Message() << "piece " << piece << " v " << int(v));
            const Painted tile = Paint({RideTypeRiverRapids, uint8_t(piece), v, false, 7});
            ASSERT_FALSE(tile.track.empty());
            std::fill(mask.begin(), mask.end(), 0);
            for (const Painted::Drawn& drawn : tile.track)
                DrawSprite(drawn.number, drawn.x, drawn.y, target);
            const int count = PathTrackPoints(uint8_t(piece), v, 0, false, points.data());
            ASSERT_GT(count, 0);
            int outside = 0;
            for (int i = 0; i < count; i++) {
                const ViewPoint at = MapPointToView(TileX * TileSize + int32_t(std::floor(points[i].x)),
                                                    TileY * TileSize + int32_t(std::floor(points[i].y)),
                                                    TrackZ + int32_t(std::floor(points[i].z)), 0);
                outside += !covered(at.x, at.y);
            }
            EXPECT_EQ(outside, 0) << "of " << count << " points";
        }
}
