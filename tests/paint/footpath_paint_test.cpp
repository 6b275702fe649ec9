// Footpaths as the player sees them: the image by connection and view, queue lines with their rails
// and banners, path furniture, raised paths, and what a path leaves for the things around it.
#include <cstring>

#include "core/footpath.h"
#include "core/game_state_image.h"
#include "gfx/text_draw.h"
#include "object_paint_fixture.h"
#include "paint/footpath_paint.h"
#include "rides/ride.h"

namespace {

using namespace object_paint;

constexpr uint8_t Queue = 0;
constexpr uint8_t Tarmac = 1;
// Base of an image run that the cases index by offset: 0 to 15 for the four edge bits alone, 16
// onwards for slopes by turned direction, and 20 to 50 for edges with corners between them.
constexpr uint32_t TarmacImages = 0x5500;
constexpr uint32_t QueueImages = 0x54D8;
constexpr uint8_t TestRide = 4;
// The default tile for PathAdd and the one the tests paint. Two paths added to it without a fresh
// park in between stand on the same tile.
constexpr int TileX = 10, TileY = 10;

// A path record written straight into the map: connections are bytes of the record.
MapElement& PathAdd(uint8_t base, uint8_t type, uint8_t edgesAndCorners, uint8_t slope = 0,
                    uint8_t addition = 0, int tileX = TileX, int tileY = TileY) {
    // The path takes 8 height units above its base. One unit is 4 in z, so a path at LandBase + 8
    // lies at LandZ + 32 and ends at LandZ + 64.
    MapElement& path = scenery_fixture::RecordAdd(tileX, tileY, MapElementTypePath, base, base + 8, 0x0f);
    path.SetPathType(type);
    path.SetPathSlope(slope);
    path.SetPathAddition(addition);
    // The low four bits are the edges: 0x1 towards -x, 0x2 towards +y, 0x4 towards +x and 0x8
    // towards -y. The high four are the corners, so 0x13 joins -x, +y and the corner between them.
    path.SetPathEdgesAndCorners(edgesAndCorners);
    // No ride is set by default, so a test that wants a ride's banner must set the ride after this
    // call; set earlier it would be overwritten.
    path.SetPathQueueRide(FootpathQueueRideNone);
    return path;
}

// Each test starts with TestRide as the open ride and no signs remembered, so the banner texts it
// reads come from its own painting.
class FootpathPaintTest : public ObjectPaintTest {
  protected:
    void SetUp() override {
        ObjectPaintTest::SetUp();
        OpenRideOnly(TestRide);
        SignsForget();
    }
};

// An expected box relative to the tile's world corner. The lengths count whole units while the
// painted box's ends are inclusive, which is why the checks subtract 1.
struct BoxCase {
    const char* name;
    uint8_t edges;
    int16_t x, y, lengthX, lengthY;
};

// The path's own box reaches the tile border on its connected sides, in the view's frame.
TEST_F(FootpathPaintTest, ThePathImageFollowsItsConnectionsAndTheView) {
    struct Case {
        const char* name;
        uint8_t edgesAndCorners;
        uint8_t rotation;
        uint32_t image;
    };
    // Edges and corners turn separately within their own four bits. 0x01 in rotation 1 becomes
    // 0x02, hence image 2; 0x13 becomes 0x26, hence 21 in place of 20. In 0x11 the corner lacks
    // its second edge, so it drops out and edge image 1 remains.
    const Case cases[] = {
        {"no connection", 0x00, 0, TarmacImages + 0},
        {"one edge, turned by the view", 0x01, 1, TarmacImages + 2},
        {"a corner between two edges", 0x13, 0, TarmacImages + 20},
        {"the same corner seen turned", 0x13, 1, TarmacImages + 21},
        {"three edges and one corner", 0x17, 0, TarmacImages + 22},
        {"a corner with only one of its edges is ignored", 0x11, 0, TarmacImages + 1},
        {"four edges, one corner", 0x1f, 0, TarmacImages + 36},
        {"everything joined", 0xff, 2, TarmacImages + 50},
    };
    for (const Case& c : cases) {
        // A fresh park drops the path of the case before; otherwise both would stand on the tile
        // and an image of the earlier one could satisfy this check.
        scenery_fixture::FlatOwnedPark();
        PathAdd(LandBase, Tarmac, c.edgesAndCorners);
        CurrentRotation = c.rotation;
        const std::vector<uint32_t> images = RenderTile(TileX, TileY, LandZ);
        EXPECT_TRUE(DrewBefore(images, FlatGrassImage, c.image)) << c.name;
    }
}

TEST_F(FootpathPaintTest, AQueueLineWithCornersUsesItsEdgeImageAndSlopesRiseWithTheView) {
    // All four corner bits are set, two of them beside joined edges or not, yet a queue line has
    // no corner images: only the low bits 0x3 choose the image.
    PathAdd(LandBase, Queue, 0xf3);
    EXPECT_TRUE(Drew(RenderTile(TileX, TileY, LandZ), QueueImages + 3));

    scenery_fixture::FlatOwnedPark();
    // The low bits beside the sloped flag hold the direction of the rise. For a sloped path that
    // direction picks the image, and the edges 0x0a do not.
    PathAdd(LandBase, Tarmac, 0x0a, FootpathSloped | 1);
    CurrentRotation = 3;
    EXPECT_TRUE(Drew(RenderTile(TileX, TileY, LandZ), TarmacImages + 16 + 0)); // (1 + 3) & 3
}

// The underground view outlines the paths that no land covers and draws those under the land whole.
TEST_F(FootpathPaintTest, TheUndergroundViewOutlinesPathsAboveTheLand) {
    // The outline images are indexed by the edges just as the whole ones are, so edges 0x05 give
    // offset 5 in both checks of this test.
    PathAdd(LandBase, Tarmac, 0x05);
    EXPECT_TRUE(Drew(RenderTile(TileX, TileY, LandZ, 0, ViewFlagUnderground), 0x5533 + 5));

    scenery_fixture::FlatOwnedPark();
    // The land rises to LandBase + 8 while the path spans LandBase - 4 to LandBase + 4, so the
    // path's top stays below the surface.
    scenery_fixture::Surface(TileX, TileY).baseHeight = LandBase + 8;
    scenery_fixture::Surface(TileX, TileY).clearanceHeight = LandBase + 8;
    PathAdd(LandBase - 4, Tarmac, 0x05); // a path in a tunnel under the land
    EXPECT_TRUE(Drew(RenderTile(TileX, TileY, LandZ, 0, ViewFlagUnderground), TarmacImages + 5));
}

TEST_F(FootpathPaintTest, TheBoxReachesTheConnectedBordersUnlessNoLandWasDrawn) {
    // Unconnected sides keep a margin of 3: alone, the box runs from 3 to 3 + 26 - 1 = 28. An edge
    // towards -x moves the start to 0 and adds 3 to the length, and joining +x as well stretches
    // it to 0 + 32 - 1 = 31.
    const BoxCase cases[] = {
        {"alone", 0x0, 3, 3, 26, 26},
        {"towards -x", 0x1, 0, 3, 29, 26},
        {"along x", 0x5, 0, 3, 32, 26},
        {"four edges", 0xf, 0, 0, 32, 32},
    };
    for (const BoxCase& c : cases) {
        scenery_fixture::FlatOwnedPark();
        PathAdd(LandBase, Tarmac, c.edges);
        PaintOneTile(TileX, TileY);
        const PaintEntry* entry = EntryOf(TarmacImages + c.edges);
        ASSERT_NE(entry, nullptr) << c.name;
        EXPECT_EQ(entry->box.xStart, World(TileX) + c.x) << c.name;
        EXPECT_EQ(entry->box.yStart, World(TileY) + c.y) << c.name;
        EXPECT_EQ(entry->box.xEnd, World(TileX) + c.x + c.lengthX - 1) << c.name;
        EXPECT_EQ(entry->box.yEnd, World(TileY) + c.y + c.lengthY - 1) << c.name;
        EXPECT_EQ(entry->box.zBottom, LandZ + 1) << c.name;
    }
    // A tile drawn without its land: the path keeps to the middle whatever its connections.
    scenery_fixture::FlatOwnedPark();
    PathAdd(LandBase, Tarmac, 0xf);
    // An empty painter in the surface slot leaves the land undrawn although its element is still
    // in the map. The four edges would otherwise widen the box to 0 to 31; here it must match the
    // unconnected one, 3 to 28.
    MapElementPaintTable[MapElementTypeSurface] = [](MapElement&, uint8_t, int32_t) {};
    PaintOneTile(TileX, TileY);
    const PaintEntry* entry = EntryOf(TarmacImages + 0xf);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->box.xStart, World(TileX) + 3);
    EXPECT_EQ(entry->box.xEnd, World(TileX) + 28);
}

TEST_F(FootpathPaintTest, SupportHeightsLeftForLaterElements) {
    struct Case {
        const char* name;
        uint8_t base, type, edgesAndCorners, slope;
        uint16_t blocked; // bit n: segment n
        uint16_t general;
    };
    // General heights follow the path's top: 8 units of clearance give LandZ + 32, a base 8 units
    // higher gives LandZ + 64, and a slope adds 16 to make LandZ + 48. In the masks, 0x050 blocks
    // segments 4 and 6, and 0x1e0 blocks 5 to 8 but leaves 4 free.
    const Case cases[] = {
        {"on the ground, four edges", LandBase, Tarmac, 0x0f, 0, 0x1f0, LandZ + 32},
        {"on the ground, towards -x", LandBase, Tarmac, 0x01, 0, 0x050, LandZ + 32},
        {"joined on every edge and corner", LandBase, Tarmac, 0xff, 0, 0x1e0, LandZ + 32},
        {"a queue line on the ground", LandBase, Queue, 0x01, 0, 0x1ff, LandZ + 32},
        {"raised", LandBase + 8, Tarmac, 0x01, 0, 0x1ff, LandZ + 64},
        {"sloped on flat land is raised", LandBase, Tarmac, 0x0a, FootpathSloped | 1, 0x1ff, LandZ + 48},
    };
    for (const Case& c : cases) {
        scenery_fixture::FlatOwnedPark();
        PathAdd(c.base, c.type, c.edgesAndCorners, c.slope);
        PaintOneTile(TileX, TileY);
        for (int segment = 0; segment < SupportSegmentCount; segment++) {
            const uint16_t height = SegmentSupportHeights[segment].height;
            const bool blocked = height == SupportHeightBlocked;
            EXPECT_EQ(blocked, ((c.blocked >> segment) & 1) != 0) << c.name << " segment " << segment;
            // A segment that is not blocked must still report the land's height, so later supports
            // can start from the ground there.
            if (!blocked) {
                EXPECT_EQ(height, LandZ) << c.name << " segment " << segment;
            }
        }
        EXPECT_EQ(GeneralSupportHeight.height, c.general) << c.name;
        EXPECT_EQ(GeneralSupportHeight.slope, SupportSlopeFlatTop) << c.name;
    }
}

TEST_F(FootpathPaintTest, ARaisedPathStandsOnItsFoundationAndRailsOnlyWhenUnzoomed) {
    PathAdd(LandBase + 8, Tarmac, 0x05);
    CurrentRotation = 0;
    // The view is aimed at the path's own height, 8 units or 32 in z above the land.
    std::vector<uint32_t> images = RenderTile(TileX, TileY, LandZ + 32);
    EXPECT_TRUE(DrewBefore(images, 0x5889, TarmacImages + 5)) << "flat foundation, then the path";
    EXPECT_TRUE(Drew(images, 0x5742)) << "rails along both sides";

    images = RenderTile(TileX, TileY, LandZ + 32, 1);
    EXPECT_FALSE(Drew(images, 0x5889)) << "no foundation when zoomed";
    EXPECT_TRUE(Drew(images, 0x5742));

    images = RenderTile(TileX, TileY, LandZ + 32, 2);
    EXPECT_TRUE(Drew(images, TarmacImages + 5));
    EXPECT_FALSE(Drew(images, 0x5742)) << "no rails at the farthest zoom";

    // On the ground a path of another type has no rails; a queue line always has.
    scenery_fixture::FlatOwnedPark();
    PathAdd(LandBase, Tarmac, 0x05);
    // The queue line stands on the neighbouring tile and the same render takes in both. Its rails
    // have image 0x5734, so they cannot be mistaken for the 0x5742 a raised path would draw.
    PathAdd(LandBase, Queue, 0x05, 0, 0, TileX, TileY + 1);
    images = RenderTile(TileX, TileY, LandZ);
    EXPECT_FALSE(Drew(images, 0x5742));
    EXPECT_FALSE(Drew(images, 0x5889));
    EXPECT_TRUE(Drew(images, 0x5734));
}

TEST_F(FootpathPaintTest, RailPiecesByConnection) {
    struct Case {
        const char* name;
        uint8_t type, edges;
        std::vector<uint32_t> images; // entries in the order made, after the path itself
    };
    // Edges 0x7 leave one side open, giving one long rail 0x5742 and posts at the two corners
    // between joined edges. With 0xf no side is open, so only the four posts remain.
    const Case cases[] = {
        {"queue towards -x and +y", Queue, 0x3, {0x5736, 0x5737, 0x573E}},
        {"queue with three edges has none", Queue, 0x7, {}},
        {"raised, three edges", Tarmac, 0x7, {0x5742, 0x574C, 0x574D}},
        {"raised, four edges: four posts", Tarmac, 0xf, {0x574C, 0x574D, 0x574E, 0x574B}},
    };
    for (const Case& c : cases) {
        scenery_fixture::FlatOwnedPark();
        // Other path types have rails only when raised, so they are lifted by 8 units; a queue
        // line has them on the ground as well.
        PathAdd(c.type == Queue ? LandBase : LandBase + 8, c.type, c.edges);
        PaintOneTile(TileX, TileY);
        std::vector<uint32_t> rails;
        for (uint32_t image : EntryImages())
            if (image >= 0x5733 && image <= 0x574E) rails.push_back(image);
        // The whole list is compared, so an extra piece, a missing one or a changed order fails
        // the case.
        EXPECT_EQ(rails, c.images) << c.name;
    }
}

TEST_F(FootpathPaintTest, FurnitureStandsOnTheOpenEdges) {
    // Lamps on a path along x: only the two open sides, at their edge positions.
    PathAdd(LandBase, Tarmac, 0x05, 0, 1);
    PaintOneTile(TileX, TileY);
    // Entries carry more than the image number in the image field, so it is masked before
    // comparing.
    std::vector<const PaintEntry*> lamps;
    for (const PaintEntry* entry : Entries())
        if ((entry->image & ImageNumberMask) == 0x56FE) lamps.push_back(entry);
    ASSERT_EQ(lamps.size(), 2u);
    // Edges 0x05 join both x sides, so the lamps stand midway along x at 16, one near each open y
    // side, at 29 and 3. Their boxes start at LandZ + 2, one above the path's own.
    EXPECT_EQ(lamps[0]->box.xStart, World(TileX) + 16);
    EXPECT_EQ(lamps[0]->box.yStart, World(TileY) + 29);
    EXPECT_EQ(lamps[1]->box.yStart, World(TileY) + 3);
    EXPECT_EQ(lamps[0]->box.zBottom, LandZ + 2);
    EXPECT_EQ(lamps[0]->interactionKind, PaintKindPathAddition);

    // A litter bin shows full on the sides whose two fill bits are 0, turned with the view.
    struct Case {
        uint8_t rotation;
        uint8_t fills;
        std::vector<uint32_t> images;
    };
    // Each side has two fill bits. 0xfc clears the lowest pair, so side 0 is full and its image
    // moves up by 4, from 0x5715 to 0x5719. In rotation 1 that side takes the next place, and
    // 0x5716 becomes 0x571A.
    const Case cases[] = {
        {0, 0xff, {0x5715, 0x5716, 0x5713, 0x5714}},
        {0, 0xfc, {0x5719, 0x5716, 0x5713, 0x5714}},
        {1, 0xfc, {0x5715, 0x571A, 0x5713, 0x5714}},
    };
    for (const Case& c : cases) {
        scenery_fixture::FlatOwnedPark();
        PathAdd(LandBase, Tarmac, 0x00, 0, 3).SetPathAdditionState(c.fills);
        CurrentRotation = c.rotation;
        PaintOneTile(TileX, TileY);
        std::vector<uint32_t> bins;
        // The range spans the empty images and the full ones 4 above them, so a bin drawn in the
        // wrong state shows up in the comparison.
        for (uint32_t image : EntryImages())
            if (image >= 0x5713 && image <= 0x571A) bins.push_back(image);
        EXPECT_EQ(bins, c.images) << "rotation " << int(c.rotation) << " fills " << int(c.fills);
    }

    // Fountains' nozzles stand in the four corners whatever the connections; nothing at zoom 2.
    scenery_fixture::FlatOwnedPark();
    PathAdd(LandBase, Tarmac, 0x0f, 0, 5);
    std::vector<uint32_t> images = RenderTile(TileX, TileY, LandZ);
    for (uint32_t nozzle = 0x5727; nozzle <= 0x572A; nozzle++)
        EXPECT_TRUE(Drew(images, nozzle));
    images = RenderTile(TileX, TileY, LandZ, 2);
    EXPECT_FALSE(Drew(images, 0x5727));
}

TEST_F(FootpathPaintTest, QueueBannerScrollsTheRideNameOrClosed) {
    struct Case {
        const char* name;
        uint8_t status;
        uint16_t lifecycle;
        uint16_t text;
    };
    const Case cases[] = {
        {"open", RideStatusOpen, 0, 1231},
        {"closed", RideStatusClosed, 0, 1230},
        {"open but broken down", RideStatusOpen, RideLifecycleBrokenDown, 1230},
    };
    for (const Case& c : cases) {
        scenery_fixture::FlatOwnedPark();
        // 0xffff is neither of the expected texts, so a banner text cached by the case before
        // cannot pass for this one.
        for (ScrollingTextEntry& entry : ScrollingTextCache)
            entry.textId = 0xffff;
        GameState.rideArray[TestRide].status = c.status;
        GameState.rideArray[TestRide].lifecycleFlags = c.lifecycle;
        MapElement& path = PathAdd(LandBase, Queue, 0x05);
        path.SetPathHasQueueBanner(true);
        path.SetPathQueueBannerDirection(1); // banner facing +y
        path.SetPathQueueRide(TestRide);
        const std::vector<uint32_t> images = RenderTile(TileX, TileY, LandZ);
        // The banner is a pair of images for each direction, two numbers apart: direction 1 gives
        // offset 2, and direction 3 below gives 6.
        EXPECT_TRUE(Drew(images, 0x572B + 2) && Drew(images, 0x572C + 2)) << c.name;
        EXPECT_EQ(SignTexts(), std::vector<uint16_t>{c.text}) << c.name;
        bool signDrawn = false;
        for (uint32_t image : images)
            signDrawn |= image >= ScrollingTextImageFirst && image < 0x400;
        EXPECT_TRUE(signDrawn) << c.name;
    }
    // Facing the other way (turned direction 3) the banner has no text.
    scenery_fixture::FlatOwnedPark();
    for (ScrollingTextEntry& entry : ScrollingTextCache)
        entry.textId = 0xffff;
    MapElement& path = PathAdd(LandBase, Queue, 0x05);
    path.SetPathHasQueueBanner(true);
    path.SetPathQueueBannerDirection(3);
    path.SetPathQueueRide(TestRide);
    EXPECT_TRUE(Drew(RenderTile(TileX, TileY, LandZ), 0x572B + 6));
    EXPECT_TRUE(SignTexts().empty());
}

TEST_F(FootpathPaintTest, TunnelsWhereThePathMeetsTheVisibleFaces) {
    struct Case {
        const char* name;
        uint8_t edges, slope;
        std::vector<std::pair<int, int>> right, left;
    };
    const int h = LandZ / 16;
    // Pairs are height in steps of 16 and tunnel type. The +y edge cuts the right face and the +x
    // edge the left; -x and -y cut none but can change the type from 10 to 11. A path rising
    // towards +y meets the face 16 higher, hence h + 1, and one falling towards it stays at h.
    const Case cases[] = {
        {"towards +y", 0x2, 0, {{h, 10}}, {}},
        {"towards +y and -x", 0x3, 0, {{h, 11}}, {}},
        {"towards +x and -y", 0xc, 0, {}, {{h, 11}}},
        {"rising towards +y", 0xa, FootpathSloped | 1, {{h + 1, 10}}, {}},
        {"falling towards +y", 0xa, FootpathSloped | 3, {{h, 10}}, {}},
    };
    for (const Case& c : cases) {
        scenery_fixture::FlatOwnedPark();
        PathAdd(LandBase, Tarmac, c.edges, c.slope);
        PaintOneTile(TileX, TileY, 2); // tunnels are cut at every zoom
        EXPECT_EQ(Tunnels(true), c.right) << c.name;
        EXPECT_EQ(Tunnels(false), c.left) << c.name;
    }
}

// A tower of paths cuts more tunnels than a face's list holds: the list keeps its first entries
// and its end mark.
TEST_F(FootpathPaintTest, TunnelListsNeverRunPastTheirEnd) {
    int paths = 0;
    // The bound keeps the byte arithmetic from wrapping: the last base is at most 236, so its
    // clearance is at most 244 and the next step at most 242.
    for (uint8_t base = LandBase; base <= 236; base += 6, paths++)
        PathAdd(base, Tarmac, 0x2);
    // Without more paths than the list can hold, the checks below would pass without testing the
    // limit.
    ASSERT_GT(paths, TunnelListCapacity);
    PaintOneTile(TileX, TileY);
    EXPECT_EQ(TunnelCountRight, TunnelListCapacity);
    EXPECT_EQ(TunnelListRight[0].height, LandZ / 16);
    // The end mark sits at index TunnelListCapacity, one past the last usable entry, so the array
    // needs one slot more than its capacity.
    EXPECT_EQ(TunnelListRight[TunnelListCapacity].height, TunnelEndMark);
    EXPECT_EQ(TunnelListRight[TunnelListCapacity].type, TunnelEndMark);
}

TEST_F(FootpathPaintTest, HeightMarksShowTheLevelWhenAskedFor) {
    PathAdd(LandBase, Tarmac, 0x05);
    // The mark's image depends on the path's height, with 3 added before dividing by 16. Without
    // the view flag it must be absent, which shows that the flag brings it in below.
    EXPECT_FALSE(Drew(RenderTile(TileX, TileY, LandZ), 0x6353 + (LandZ + 3) / 16));
    const std::vector<uint32_t> images = RenderTile(TileX, TileY, LandZ, 0, ViewFlagPathHeights);
    EXPECT_TRUE(Drew(images, 0x6353 + (LandZ + 3) / 16));
    bool remapped = false;
    for (const RecordedDraw& draw : RecordedDraws())
        if ((draw.image & ImageNumberMask) == 0x6353 + (LandZ + 3) / 16)
            remapped = (draw.image >> 17 & 0x7f) == 1;
    EXPECT_TRUE(remapped);
}

// Values outside the tables are skipped or clamped, never used as indices.
TEST_F(FootpathPaintTest, UnknownTypesAndAdditionsDrawNothingOfTheirOwn) {
    MapElement& path = PathAdd(LandBase, Tarmac, 0x05);
    // The type is replaced after PathAdd has filled in the rest, so only the type is out of range.
    // The path draws nothing, yet it must still block support segments.
    path.SetPathType(9);
    PaintOneTile(TileX, TileY);
    EXPECT_EQ(EntryImages(), std::vector<uint32_t>{FlatGrassImage});
    EXPECT_EQ(SegmentSupportHeights[4].height, SupportHeightBlocked) << "it still takes its space";

    scenery_fixture::FlatOwnedPark();
    // Addition 15 has no furniture, so the queue line draws just its own image and a rail along
    // each open side.
    PathAdd(LandBase, Queue, 0x05, 0, 15);
    PaintOneTile(TileX, TileY);
    EXPECT_EQ(EntryImages(), (std::vector<uint32_t>{FlatGrassImage, QueueImages + 5, 0x5734, 0x5734}));

    // A queue line whose ride is no ride has a banner but no text.
    scenery_fixture::FlatOwnedPark();
    for (ScrollingTextEntry& entry : ScrollingTextCache)
        entry.textId = 0xffff;
    MapElement& queue = PathAdd(LandBase, Queue, 0x05);
    queue.SetPathHasQueueBanner(true);
    queue.SetPathQueueBannerDirection(1);
    queue.SetPathQueueRide(200);
    EXPECT_TRUE(Drew(RenderTile(TileX, TileY, LandZ), 0x572B + 2));
    EXPECT_TRUE(SignTexts().empty());
}

} // namespace
