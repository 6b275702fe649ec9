// The Chairlift's and the Go Karts' modules: what each piece paints in every view direction, the
// chairlift's towers and where they meet the cable, its terminals and their turning wheel, and the
// karts riding on what their pieces paint.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "core/map_element.h"
#include "gfx/image_table.h"
#include "object_paint_fixture.h"
#include "paint/supports.h"
#include "ride_paint_fixture.h"
#include "ridepaint/gentle_track.h"
#include "ridepaint/path_track.h"
#include "ridepaint/ride_paint.h"
#include "rides/ride.h"
#include "rides/ride_type.h"
#include "rides/vehicle_paths.h"

namespace {

using namespace object_paint;
using namespace ride_paint;

constexpr int TileX = 10, TileY = 10;
constexpr uint8_t RideIndex = 3;
constexpr uint8_t Raised = LandBase + 8; // high enough for the supports to show
constexpr int32_t RaisedZ = Raised * HeightUnitWorldZ;

struct Image {
    uint32_t number;
    ImageId colours;
    PaintBox box;
    int32_t screenX, screenY;
};

// What one tile paints: its images in drawing order, tunnels, segments and general support.
struct Tile {
    std::vector<Image> images;
    std::vector<std::pair<int, int>> left, right;
    std::vector<uint16_t> segments;
    uint16_t general = 0;

    std::vector<uint32_t> Numbers() const {
        std::vector<uint32_t> numbers;
        for (const Image& image : images)
            numbers.push_back(image.number);
        return numbers;
    }
    int Count(uint32_t number) const {
        return int(std::count_if(images.begin(), images.end(), [&](const Image& i) { return i.number == number; }));
    }
    bool Shows(uint32_t number) const { return Count(number) > 0; }
    std::vector<const Image*> OfKind(ImageKind kind) const {
        std::vector<const Image*> found;
        for (const Image& image : images)
            if (ImageRangeOf(image.number) != nullptr && ImageRangeOf(image.number)->kind == kind)
                found.push_back(&image);
        return found;
    }
};

class GentleTrackPaintTest : public ObjectPaintTest {
  protected:
    RideRecord& Ride(uint8_t type) {
        RideRecord& ride = OpenRideOnly(RideIndex);
        ride.type = type;
        for (int station = 0; station < RideStationCount; station++)
            ride.stationEntrance[station] = ride.stationExit[station] = RideStationNone;
        ride.chairliftBullwheelRotation = 0;
        return ride;
    }
    static MapElement& TrackAdd(int tileX, int tileY, uint8_t piece, uint8_t direction, uint8_t base,
                                uint8_t ride = RideIndex) {
        MapElement& element =
            scenery_fixture::RecordAdd(tileX, tileY, MapElementTypeTrack, base, uint8_t(base + 8), 0x0f);
        element.TrackInit(
            {.direction = direction, .clearanceHeight = uint8_t(base + 8), .piece = piece, .ride = ride});
        return element;
    }
    // A fresh park with one piece of the type on the tile; `more` adds to it before painting.
    template <typename More>
    Tile Paint(uint8_t type, uint8_t piece, uint8_t direction, uint8_t base, More more, bool chain = false) {
        scenery_fixture::FlatOwnedPark();
        Ride(type);
        TrackAdd(TileX, TileY, piece, direction, base).SetTrackHasChainLift(chain);
        more();
        return PaintNow(TileX, TileY);
    }
    Tile Paint(uint8_t type, uint8_t piece, uint8_t direction, uint8_t base = Raised, bool chain = false) {
        return Paint(type, piece, direction, base, [] {}, chain);
    }
    Tile PaintNow(int tileX, int tileY) {
        PaintOneTile(tileX, tileY);
        PaintSort();
        Tile tile;
        PaintSortedForEach([&](const PaintEntry& entry, ImageId image, int32_t x, int32_t y, bool) {
            if (entry.interactionKind == PaintKindSurface) return;
            tile.images.push_back({image & ImageNumberMask, image & ~ImageNumberMask, entry.box, x, y});
        });
        tile.left = Tunnels(false);
        tile.right = Tunnels(true);
        for (const SupportHeight& segment : SegmentSupportHeights)
            tile.segments.push_back(segment.height);
        tile.general = GeneralSupportHeight.height;
        return tile;
    }
    static std::vector<std::pair<int, int>> Tunnel(int z, int kind) { return {{z >> 4, kind}}; }
};

// The segment a support image stands over, from its box in rotation 0.
int SegmentUnder(const PaintBox& box) {
    for (int s = 0; s < SupportSegmentCount; s++)
        if (box.xStart == TileX * TileSize + SupportSegmentPoints[s].x &&
            box.yStart == TileY * TileSize + SupportSegmentPoints[s].y)
            return s;
    return -1;
}

bool OwnImage(uint8_t type, uint32_t number) {
    const ImageRange* range = ImageRangeOf(number);
    if (range == nullptr) return false;
    if (range->kind == ImageKind::CoasterTrack) return range->param == type;
    return number == ChairliftStationFloorImage || number == ChairliftFenceAlongYImages[0];
}

constexpr uint8_t GentlePieces[] = {0, 1, 2, 3, 4, 6, 9, 10, 12, 15, 50, 51};

} // namespace

// The sweep through both modules: every piece they paint shows, in each view direction and with or
// without a chain, the type's own images (or the Whoa Belly's floor and fence the chairlift's
// stations share) and supports only; a second tile and every other piece paint nothing; every number
// shows something.
TEST_F(GentleTrackPaintTest, EachPieceShowsItsTypesOwnImagesAndOtherPiecesNothing) {
    std::set<uint32_t> checked;
    for (uint8_t type : {RideTypeChairlift, RideTypeGoKarts})
        for (int piece = 0; piece < TrackPieceCount + 1; piece++)
            for (uint8_t v = 0; v < 4; v++)
                for (bool chain : {false, true}) {
                    SCOPED_TRACE(testing::Message() << "type " << int(type) << " piece " << piece << " v " << int(v));
                    const bool painted = std::find(std::begin(GentlePieces), std::end(GentlePieces), piece) !=
                                         std::end(GentlePieces);
                    const Tile tile = Paint(type, uint8_t(piece), v, Raised, chain);
                    if (!painted) {
                        EXPECT_TRUE(tile.images.empty());
                        continue;
                    }
                    int own = 0;
                    for (const Image& image : tile.images) {
                        const ImageRange* range = ImageRangeOf(image.number);
                        ASSERT_NE(range, nullptr) << image.number;
                        EXPECT_NE(range->kind, ImageKind::RideModule) << image.number;
                        EXPECT_NE(range->kind, ImageKind::RideModule) << image.number;
                        own += OwnImage(type, image.number);
                        const bool support = range->kind == ImageKind::WoodenSection ||
                                             range->kind == ImageKind::WoodenFlatFoot ||
                                             range->kind == ImageKind::MetalColumn ||
                                             range->kind == ImageKind::MetalCrossbeam || range->kind == ImageKind::Box;
                        EXPECT_TRUE(support || OwnImage(type, image.number)) << image.number << " " << range->what;
                        if (checked.insert(image.number).second) {
                            EXPECT_GT(ImagePixels(image.number), 0) << image.number;
                        }
                    }
                    EXPECT_GT(own, 0);
                }
    // Each piece is one tile: its second paints nothing.
    scenery_fixture::FlatOwnedPark();
    Ride(RideTypeGoKarts);
    MapElement& second = TrackAdd(TileX, TileY, 0, 0, Raised);
    second.SetTrackSequence(1);
    EXPECT_TRUE(PaintNow(TileX, TileY).images.empty());
}

// Level track and the station's middle in the four view directions, with and without a chain (which
// neither type has a form for): the chairlift's cable in its box 28 up; the karts' lane and kerb, the
// station's gantry; the supports, tunnels, segments and heights.
TEST_F(GentleTrackPaintTest, LevelAndStationPiecesInEachViewDirection) {
    struct Row {
        uint8_t type, piece, v;
        std::vector<uint32_t> track; // in drawing order
    };
    const Row rows[] = {
        {RideTypeChairlift, 0, 0, {0x876c}},
        {RideTypeChairlift, 0, 1, {0x876d}},
        {RideTypeChairlift, 0, 2, {0x876c}},
        {RideTypeChairlift, 0, 3, {0x876d}},
        {RideTypeGoKarts, 0, 0, {0x8868, 0x886a}},
        {RideTypeGoKarts, 0, 1, {0x8869, 0x886b}},
        {RideTypeGoKarts, 0, 2, {0x8868, 0x886a}},
        {RideTypeGoKarts, 0, 3, {0x8869, 0x886b}},
        {RideTypeGoKarts, 3, 0, {0x886c, 0x887c, 0x88fc}},
        {RideTypeGoKarts, 3, 1, {0x886d, 0x887d, GoKartsStationGantryImages[1]}},
        {RideTypeGoKarts, 1, 2, {0x886e, 0x887e, GoKartsStationGantryImages[2]}},
        {RideTypeGoKarts, 2, 3, {0x886f, 0x887f, GoKartsStationGantryImages[3]}},
    };
    for (const Row& row : rows)
        for (bool chain : {false, true}) {
            SCOPED_TRACE(testing::Message() << "type " << int(row.type) << " piece " << int(row.piece) << " v "
                                            << int(row.v) << (chain ? " chain" : ""));
            const Tile tile = Paint(row.type, row.piece, row.v, Raised, chain);
            std::vector<uint32_t> track;
            for (const Image& image : tile.images)
                if (ImageRangeOf(image.number)->kind == ImageKind::CoasterTrack) track.push_back(image.number);
            EXPECT_EQ(track, row.track);
            const bool karts = row.type == RideTypeGoKarts;
            const Image& first = *std::find_if(tile.images.begin(), tile.images.end(),
                                               [&](const Image& i) { return i.number == row.track[0]; });
            EXPECT_EQ(first.colours, TrackImageColourFlags | ImageIdTwoRemaps);
            const bool odd = row.v & 1;
            if (karts) {
                EXPECT_EQ(first.box.xStart - TileX * TileSize, odd ? 4 : 0);
                EXPECT_EQ(first.box.yStart - TileY * TileSize, odd ? 0 : 4);
                EXPECT_EQ(first.box.zBottom, RaisedZ);
                // Wooden supports along the view direction under every piece.
                for (const Image* support : tile.OfKind(ImageKind::WoodenSection))
                    EXPECT_EQ(ImageRangeOf(support->number)->param, row.v & 1);
                EXPECT_FALSE(tile.OfKind(ImageKind::WoodenSection).empty());
                EXPECT_TRUE(std::all_of(tile.segments.begin(), tile.segments.end(),
                                        [](uint16_t s) { return s == SupportHeightBlocked; }));
            } else {
                EXPECT_EQ(first.box.xStart - TileX * TileSize, odd ? 13 : 0);
                EXPECT_EQ(first.box.yStart - TileY * TileSize, odd ? 0 : 13);
                EXPECT_EQ(first.box.zBottom, RaisedZ + 28);
                EXPECT_EQ(first.box.zTop, RaisedZ + 30);
                EXPECT_TRUE(tile.OfKind(ImageKind::MetalColumn).empty()) << "the level cable needs no tower";
                EXPECT_TRUE(tile.OfKind(ImageKind::WoodenSection).empty());
                for (int s : {4, odd ? 5 : 6, odd ? 8 : 7})
                    EXPECT_EQ(tile.segments[size_t(s)], SupportHeightBlocked) << s;
            }
            EXPECT_EQ(odd ? tile.right : tile.left, Tunnel(RaisedZ, 6));
            EXPECT_TRUE((odd ? tile.left : tile.right).empty());
            EXPECT_EQ(tile.general, RaisedZ + 32);
        }
}

// The chairlift's stations: the floor on wooden supports of the fixed colour word, fences along the
// track's sides but towards the station's doors, a post at each corner; a middle tile carries the
// cable through, and a terminal its wheel.
TEST_F(GentleTrackPaintTest, ChairliftStationsStandOnTheirFloorBetweenFences) {
    struct Row {
        uint8_t v;
        int doorX, doorY; // beside the tile, or -1
        std::vector<uint32_t> fences;
    };
    const Row rows[] = {
        {0, -1, -1, {0x7c27, 0x7c27}},
        {1, -1, -1, {0x7c26, 0x7c28}},
        {2, TileX, TileY - 1, {0x7c27}},     // the door on the view's -y side
        {0, TileX, TileY + 1, {0x7c27}},     // and on its +y side
        {3, TileX - 1, TileY, {0x7c28}},     // the -x side's fence left out
        {1, TileX + 1, TileY, {0x7c26}},
        {3, TileX, TileY + 1, {0x7c26, 0x7c28}}, // a door at the tile's end: both fences stand
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "v " << int(row.v) << " door " << row.doorX << ", " << row.doorY);
        const Tile tile = Paint(RideTypeChairlift, 3, row.v, Raised, [&] {
            RideRecord& ride = GameState.rideArray[RideIndex];
            if (row.doorX >= 0) ride.stationEntrance[0] = uint16_t(row.doorX | row.doorY << 8);
            // Track either side, so that the tile is no terminal.
            const int stepX = row.v & 1 ? 0 : 1, stepY = row.v & 1 ? 1 : 0;
            TrackAdd(TileX + stepX, TileY + stepY, 0, row.v, Raised);
            TrackAdd(TileX - stepX, TileY - stepY, 0, row.v, Raised);
        });
        std::vector<uint32_t> fences;
        for (const Image& image : tile.images)
            if (image.number >= 0x7c26 && image.number <= 0x7c28) fences.push_back(image.number);
        std::sort(fences.begin(), fences.end());
        EXPECT_EQ(fences, row.fences);
        EXPECT_EQ(tile.Count(ChairliftStationFloorImage), 1);
        EXPECT_EQ(tile.Count(ChairliftPostImage), 4);
        EXPECT_EQ(tile.Count(ChairliftCableImage + (row.v & 1)), 1);
        EXPECT_FALSE(tile.Shows(ChairliftWheelImage));
        const std::vector<const Image*> supports = tile.OfKind(ImageKind::WoodenSection);
        ASSERT_FALSE(supports.empty());
        for (const Image* support : supports) {
            EXPECT_EQ(ImageRangeOf(support->number)->param, row.v & 1);
            EXPECT_EQ(support->colours, FloorSupportColourFlags);
        }
        EXPECT_EQ((row.v & 1) ? tile.right : tile.left, Tunnel(RaisedZ, 6));
        EXPECT_EQ(tile.general, RaisedZ + 32);
    }
}

// The slopes climb with the tunnels of their ends; a down piece is its up partner seen from the other
// end; the karts' kerb is 0x10 on from the lane.
TEST_F(GentleTrackPaintTest, SlopesAndTheirDownPartners) {
    struct Row {
        uint8_t piece, v;
        uint32_t cable, lane;
        int tunnelRise, tunnel, clearance;
    };
    const Row rows[] = {
        {4, 0, 0x877c, 0x8884, 0, 7, 56},  {4, 3, 0x877f, 0x8887, 8, 8, 56}, {6, 1, 0x8781, 0x8889, 0, 6, 48},
        {6, 2, 0x8782, 0x888a, 0, 8, 48},  {9, 0, 0x8784, 0x888c, 0, 7, 40}, {9, 3, 0x8787, 0x888f, 0, 6, 40},
        {10, 0, 0x877e, 0x8886, 8, 8, 56}, {12, 1, 0x8787, 0x888f, 0, 6, 40}, {15, 0, 0x8782, 0x888a, 0, 8, 48},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "piece " << int(row.piece) << " v " << int(row.v));
        const Tile lift = Paint(RideTypeChairlift, row.piece, row.v);
        EXPECT_TRUE(lift.Shows(row.cable));
        const Tile karts = Paint(RideTypeGoKarts, row.piece, row.v);
        EXPECT_EQ(karts.OfKind(ImageKind::CoasterTrack).size(), 2u);
        EXPECT_TRUE(karts.Shows(row.lane));
        EXPECT_TRUE(karts.Shows(row.lane + 0x10));
        for (const Tile* tile : {&lift, &karts}) {
            EXPECT_EQ(row.v & 1 ? tile->right : tile->left, Tunnel(RaisedZ + row.tunnelRise, row.tunnel));
            EXPECT_EQ(tile->general, RaisedZ + row.clearance);
        }
    }
}

// Towers: two calls of the chairlift's support kind at the middle of each transition, at the two
// side segments a one-tile turn passes (the right turn's pair is the left's a view direction back);
// the plain slopes stand on nothing; each tower's top meets the cable over its segment, raised or on
// the ground, level or sloped.
TEST_F(GentleTrackPaintTest, ChairliftTowersStandWhereTheCableBendsAndMeetIt) {
    struct Row {
        uint8_t piece, v;
        std::set<int> segments;
    };
    const Row rows[] = {
        {50, 0, {5, 7}}, {50, 1, {5, 6}}, {50, 2, {6, 8}}, {50, 3, {7, 8}},
        {51, 0, {7, 8}}, {51, 1, {5, 7}}, {51, 2, {5, 6}}, {51, 3, {6, 8}},
        {6, 0, {4}},     {9, 1, {4}},     {12, 2, {4}},    {15, 3, {4}},
        {4, 0, {}},      {10, 1, {}},
    };
    std::vector<PathTrackPoint> line(PathTrackPointsMax);
    for (const Row& row : rows)
        for (uint8_t base : {LandBase, Raised}) {
            SCOPED_TRACE(testing::Message() << "piece " << int(row.piece) << " v " << int(row.v) << " base "
                                            << int(base));
            const Tile tile = Paint(RideTypeChairlift, row.piece, row.v, base);
            const int count = PathTrackPoints(row.piece, row.v, 0, false, line.data());
            std::set<int> standing;
            for (const Image* column : tile.OfKind(ImageKind::MetalColumn)) {
                EXPECT_EQ(column->colours, SupportImageColourFlags);
                const int segment = SegmentUnder(column->box);
                if (segment < 0) continue;
                standing.insert(segment);
            }
            if (base == LandBase || row.segments.size() != 1) {
                EXPECT_EQ(standing, row.segments);
            } else {
                // Raised, the second call at the middle stands a second leg beside the first.
                EXPECT_EQ(standing.size(), 2u);
                EXPECT_TRUE(standing.count(4));
            }
            // Each leg reaches the cable over the segment it stands for (the second leg the middle's).
            const auto cableOver = [&](int segment) {
                const SupportSegmentPoint at = SupportSegmentPoints[segment];
                float nearest = 1e9f, lineZ = 0;
                for (int i = 0; i < count; i++) {
                    const float d = std::hypot(line[size_t(i)].x - at.x, line[size_t(i)].y - at.y);
                    if (d < nearest) {
                        nearest = d;
                        lineZ = line[size_t(i)].z;
                    }
                }
                return float(base * HeightUnitWorldZ + 28) + lineZ;
            };
            for (int segment : standing) {
                int top = 0;
                for (const Image* column : tile.OfKind(ImageKind::MetalColumn))
                    if (SegmentUnder(column->box) == segment) top = std::max<int>(top, column->box.zTop + 1);
                EXPECT_NEAR(top, cableOver(row.segments.count(segment) ? segment : 4), 1) << "segment " << segment;
            }
        }
}

// A station end is a terminal with the wheel unless the tile beyond it along the track holds the
// same ride's track at its height or 2 lower; a tile off the map holds nothing; the walk over the
// neighbour's elements stops at its last (the station itself follows it in the store).
TEST_F(GentleTrackPaintTest, AChairliftStationEndIsATerminalUnlessTheLineGoesOn) {
    struct Case {
        const char* name;
        uint8_t piece, direction;
        int tileX, tileY;
        int neighbourX, neighbourY; // -1: none
        int heightStep;             // of the neighbour's track, from the station's
        uint8_t ride;
        bool terminal;
    };
    const Case cases[] = {
        {"the end with nothing in front", 1, 0, TileX, TileY, -1, -1, 0, RideIndex, true},
        {"the end with level track in front", 1, 0, TileX, TileY, TileX - 1, TileY, 0, RideIndex, false},
        {"the end with track behind it only", 1, 0, TileX, TileY, TileX + 1, TileY, 0, RideIndex, true},
        {"the beginning with the track behind it 2 lower", 2, 0, TileX, TileY, TileX + 1, TileY, -2, RideIndex, false},
        {"the beginning with the track behind it 4 lower", 2, 0, TileX, TileY, TileX + 1, TileY, -4, RideIndex, true},
        {"the beginning with the track behind it 2 higher", 2, 0, TileX, TileY, TileX + 1, TileY, 2, RideIndex, true},
        {"another ride's track", 2, 1, TileX, TileY, TileX, TileY - 1, 0, RideIndex + 1, true},
        {"the end turned, the track in front", 1, 1, TileX, TileY, TileX, TileY + 1, 0, RideIndex, false},
        {"a middle tile is never a terminal", 3, 0, TileX, TileY, -1, -1, 0, RideIndex, false},
        {"the end on the map's last inner tile", 1, 0, 1, TileY, -1, -1, 0, RideIndex, true},
        // The map's outer tiles are never painted; their routine, called for one, looks off the map.
        {"the end on the map's -x edge", 1, 0, 0, TileY, -1, -1, 0, RideIndex, true},
        {"the beginning on the map's +x edge", 2, 0, MapSize - 1, TileY, -1, -1, 0, RideIndex, true},
        {"the end on the map's +y edge", 1, 1, TileX, MapSize - 1, -1, -1, 0, RideIndex, true},
        {"the beginning on the map's -y edge", 2, 1, TileX, 0, -1, -1, 0, RideIndex, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scenery_fixture::FlatOwnedPark();
        const RideRecord& ride = Ride(RideTypeChairlift);
        MapElement& station = TrackAdd(c.tileX, c.tileY, c.piece, c.direction, Raised);
        if (c.neighbourX >= 0)
            TrackAdd(c.neighbourX, c.neighbourY, 0, c.direction, uint8_t(Raised + c.heightStep), c.ride);
        const bool outer = c.tileX == 0 || c.tileY == 0 || c.tileX == MapSize - 1 || c.tileY == MapSize - 1;
        Tile tile;
        if (outer) {
            PaintOneTile(c.tileX == 0 ? 1 : c.tileX == MapSize - 1 ? MapSize - 2 : c.tileX,
                         c.tileY == 0 ? 1 : c.tileY == MapSize - 1 ? MapSize - 2 : c.tileY);
            PaintTileX = int16_t(World(c.tileX));
            PaintTileY = int16_t(World(c.tileY));
            const TrackPaintInput input{station, c.direction, 0, 0, RaisedZ, ride};
            PaintInteractionKind = PaintKindRide;
            TrackPieceRoutineOf(RideTypeChairlift, c.piece, c.direction)(input);
            PaintSort();
            PaintSortedForEach([&](const PaintEntry& entry, ImageId image, int32_t, int32_t, bool) {
                if (entry.interactionKind != PaintKindSurface) tile.images.push_back({image & ImageNumberMask, 0, {}, 0, 0});
            });
        } else {
            tile = PaintNow(c.tileX, c.tileY);
        }
        EXPECT_EQ(tile.Shows(ChairliftWheelImage), c.terminal);
        EXPECT_EQ(tile.Shows(ChairliftWheelFrontImage), c.terminal);
        EXPECT_EQ(tile.Shows(ChairliftCableImage + (c.direction & 1)), !c.terminal);
        if (c.terminal) {
            // The cable comes in from the line's side of the tile.
            const uint32_t towardsLine = (c.direction + (c.piece == 1 ? 2u : 0u)) & 3;
            EXPECT_TRUE(tile.Shows(ChairliftCableToWheelImage + towardsLine));
        }
    }
}

// The wheel turns with the ride's end wheel accumulator: its top two bits are the frame, of the wheel
// and its front alike, both in the box on the tile's middle.
TEST_F(GentleTrackPaintTest, TheWheelFrameFollowsTheEndWheelAccumulator) {
    const std::pair<uint16_t, uint32_t> rows[] = {{0x0000, 0}, {0x3fff, 0}, {0x4000, 1}, {0x8000, 2},
                                                  {0xbfff, 2}, {0xc000, 3}, {0xffff, 3}};
    for (const auto& [accumulator, frame] : rows) {
        SCOPED_TRACE(testing::Message() << std::hex << accumulator);
        const Tile tile = Paint(RideTypeChairlift, 2, 0, Raised, [&] {
            GameState.rideArray[RideIndex].chairliftBullwheelRotation = accumulator;
        });
        std::vector<uint32_t> wheel;
        for (const Image& image : tile.images)
            if (image.number >= ChairliftWheelImage && image.number < ChairliftWheelImage + 8) {
                wheel.push_back(image.number);
                EXPECT_EQ(image.box.xStart - TileX * TileSize, 14);
                EXPECT_EQ(image.box.zBottom, RaisedZ + 4);
                EXPECT_EQ(image.box.zTop, RaisedZ + 30);
            }
        EXPECT_EQ(wheel, (std::vector<uint32_t>{ChairliftWheelImage + frame, ChairliftWheelFrontImage + frame}));
    }
}

// A kart on any of the karts' pieces rides on what the tile paints: every point of the middle line and
// of both racing lanes, seen from the view, falls inside the screen rectangle of one of the tile's
// track images (within two pixels).
TEST_F(GentleTrackPaintTest, KartsRideOnTheirTrack) {
    for (uint8_t piece : GentlePieces)
        for (uint8_t v = 0; v < 4; v++) {
            SCOPED_TRACE(testing::Message() << "piece " << int(piece) << " v " << int(v));
            const Tile tile = Paint(RideTypeGoKarts, piece, v);
            std::vector<std::array<int, 4>> rects;
            for (const Image* image : tile.OfKind(ImageKind::CoasterTrack)) {
                const SpriteElement& sprite = SpriteTable[image->number];
                rects.push_back({image->screenX + sprite.xOffset, image->screenY + sprite.yOffset,
                                 image->screenX + sprite.xOffset + sprite.width,
                                 image->screenY + sprite.yOffset + sprite.height});
            }
            ASSERT_FALSE(rects.empty());
            int outside = 0, points = 0;
            for (uint8_t kind : {VehiclePathCentre, VehiclePathLaneLeft, VehiclePathLaneRight}) {
                const VehiclePath path = VehiclePathGet(kind, piece, v);
                for (int i = 0; i < path.count; i++, points++) {
                    const VehiclePositionRecord& r = path.records[i];
                    const ViewPoint at = MapPointToView(TileX * TileSize + r.x, TileY * TileSize + r.y, RaisedZ + r.z, 0);
                    outside += std::none_of(rects.begin(), rects.end(), [&](const std::array<int, 4>& b) {
                        return at.x >= b[0] - 2 && at.x <= b[2] + 1 && at.y >= b[1] - 2 && at.y <= b[3] + 1;
                    });
                }
            }
            EXPECT_GT(points, 60);
            EXPECT_EQ(outside, 0) << "of " << points << " points";
        }
}
