// Land surfaces as the player sees them: the surface image, the overlays, the cliff faces with their
// tunnels, water, park fences, and the ground heights left for supports.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "core/game_state_image.h"
#include "land_paint_fixture.h"

using namespace land_paint_fixture;

namespace {

constexpr int X = 20, Y = 20; // the tile under test, inside the owned land
constexpr uint32_t Grass = 0x5194;
// Each face range holds five left pieces followed by five right ones, hence the spacing of 10. The
// outline range has six images and ends where the tunnels begin.
constexpr uint32_t Face = 0x5044, UndergroundFace = 0x5058, WaterFace = 0x504E, Outline = 0x5062;
constexpr uint32_t Tunnels = 0x5068;

class SurfacePaintTest : public ::testing::Test {
  protected:
    void SetUp() override {
        LoadGameDataForTest();
        FlatPark(); // land at 16: z 64, step 4
        MapSelectionReset();
    }
    // Some tests put their own painter in the table. It has to be put back, or later tests would
    // paint track elements with it.
    void TearDown() override {
        MapElementPaintTable[MapElementTypeTrack] = PaintTrackElement;
        CurrentRotation = 0;
    }
};

// Compares the whole image id, remap and glass bits included. Attached images belong to another
// image's entry, the others have a box of their own, and the two must not be confused.
bool Holds(const std::vector<PaintedImage>& images, ImageId image, bool attached) {
    return std::any_of(images.begin(), images.end(),
                       [&](const PaintedImage& p) { return p.image == image && p.attached == attached; });
}

// The images of one range, as indexes into it with their box bottoms, in order.
std::vector<std::pair<uint32_t, int32_t>> Pieces(const std::vector<PaintedImage>& images, uint32_t first,
                                                 uint32_t count) {
    std::vector<std::pair<uint32_t, int32_t>> pieces;
    for (const PaintedImage& p : images) {
        const uint32_t number = p.image & ImageNumberMask;
        // Attached images are left out, and the number is compared without its remap. Sorting then
        // goes by index first and z second, so a foot piece 3 at 64 is listed after the full
        // pieces 0 at 80 and above.
        if (!p.attached && number >= first && number < first + count) pieces.push_back({number - first, p.z});
    }
    std::sort(pieces.begin(), pieces.end());
    return pieces;
}

// Image indexes do not follow the slope bits in order: slope 0x02 shows as +1, 0x04 as +8 and 0x03
// as +3. The view turns the slope first, so 0x01 seen from rotation 1 becomes 0x02 and shows as
// +1. A set has 19 images, +0 to +18, which is why mown grass turned once lies 0x13 further on.
TEST_F(SurfacePaintTest, TheSurfaceImageFollowsSlopeStyleGrassAndView) {
    struct Case {
        const char* name;
        uint8_t slope;
        uint8_t style;
        uint8_t grass;
        uint8_t rotation;
        uint16_t flags;
        uint8_t zoom;
        // Clumps and long grass pick their image set by whether x and y are odd or even, so these
        // cases move off the usual tile by one.
        int x, y;
        ImageId expected;
    };
    const Case cases[] = {
        {"level grass", 0, 0, 1, 0, 0, 0, X, Y, Grass},
        {"one corner, turned by the view", 0x01, 0, 1, 1, 0, 0, X, Y, Grass + 1},
        {"all four corners raised", 0x0f, 0, 1, 0, 0, 0, X, Y, Grass + 15},
        {"steep, far corner doubly raised", 0x1e, 0, 1, 0, 0, 0, X, Y, Grass + 15},
        {"the same steep slope a quarter turned", 0x1e, 0, 1, 1, 0, 0, X, Y, Grass + 18},
        {"steep, near corner doubly raised", 0x1b, 0, 1, 0, 0, 0, X, Y, Grass + 16},
        {"sand with gridlines", 0x03, 1, 1, 0, ViewFlagGridlines, 0, X, Y, 0x51E0 + 3},
        {"checkerboard", 0, 5, 1, 0, 0, 0, X, Y, 0x523F},
        {"checkerboard turned: its cells swap", 0, 5, 1, 3, 0, 0, X, Y, 0x5278},
        {"a style without images shows as grass", 0, 6, 1, 0, 0, 0, X, Y, Grass},
        {"mown grass by view", 0, 0, 0, 0, 0, 0, X, Y, 0x5382},
        {"mown grass turned", 0, 0, 0, 1, ViewFlagGridlines, 0, X, Y, 0x535C + 0x13},
        {"clumps, even cell", 0, 0, 4, 0, 0, 0, X, Y, 0x53A8},
        {"clumps, odd x cell", 0, 0, 5, 0, 0, 0, X + 1, Y, 0x53CE},
        {"long grass, odd cell both ways", 0x02, 0, 6, 0, 0, 0, X + 1, Y + 1, 0x54B2 + 1},
        {"grass length 7 shows as the longest", 0, 0, 7, 0, ViewFlagGridlines, 0, X, Y + 1, 0x549F},
        {"zoomed out, grass is the plain style", 0, 0, 6, 0, 0, 1, X, Y, Grass},
        {"underground: glass", 0x04, 0, 6, 0, ViewFlagUnderground, 0, X, Y, ImageIdGlassIn(Grass + 8, 42)},
    };
    for (const Case& c : cases) {
        FlatPark();
        MapElement& surface = Surface(c.x, c.y);
        surface.SetSurfaceSlope(c.slope);
        surface.SetSurfaceStyle(c.style);
        surface.SetSurfaceGrassLength(c.grass);
        // The surface is changed after FlatPark, which would otherwise undo it. Holds ignores
        // whatever else the tile paints, so a case states the surface image alone.
        EXPECT_TRUE(Holds(PaintOneTile(c.x, c.y, c.flags, c.rotation, c.zoom), c.expected, false)) << c.name;
    }
}

TEST_F(SurfacePaintTest, OverlaysOfTheViewAndTheToolsLieOnTheSurface) {
    struct Case {
        const char* name;
        std::function<void()> setUp;
        uint16_t flags;
        uint8_t rotation;
        ImageId image;
        bool attached;
    };
    // Both helpers return a function to be run later, since the park and the selection are reset
    // at the start of each case. They capture by value because their argument is gone by the time
    // the function runs.
    const auto own = [](uint8_t ownership) { return [=] { Surface(X, Y).SetSurfaceOwnership(ownership); }; };
    const auto select = [](uint8_t type) {
        return [=] {
            MapSelectionFlags = MapSelectionFlagRectangle;
            MapSelectionType = type;
            // Selections are in map units, 32 to a tile, so this rectangle starts on the tile
            // under test.
            MapSelectionRect = {X * 32, Y * 32, (X + 2) * 32, (Y + 2) * 32};
        };
    };
    const Case cases[] = {
        {"owned land", own(OwnershipLandOwned), ViewFlagLandOwnership, 0, 0x5336, true},
        {"land for sale: a sign 3 above the ground", own(OwnershipLandForSale), ViewFlagLandOwnership, 0,
         0x94F3, false},
        {"construction rights owned", own(OwnershipConstructionRightsOwned), ViewFlagConstructionRights, 0,
         0x5349, true},
        {"construction rights for sale", own(OwnershipConstructionRightsForSale), ViewFlagConstructionRights,
         0, 0x94F3, false},
        {"a corner selected, turned", select(2), 0, 1, ImageIdWithRemap(0x574F, 31), true},
        {"the whole tile selected", select(4), 0, 0, ImageIdWithRemap(0x574F, 32), true},
        {"an edge selected", select(7), 0, 0, ImageIdWithRemap(0x5775, 35), true},
        {"a quarter selected, turned", select(12), 0, 3, ImageIdWithRemap(0x5762, 30), true},
        {"the water selection on dry land", select(5), 0, 0, ImageIdWithRemap(0x574F, 33), false},
        {"one of the highlighted tiles",
         [] {
             MapSelectionFlags = MapSelectionFlagTiles | MapSelectionFlagTilesHighlighted;
             // A tile that does not match comes first, so the painter has to read on through the
             // list until the end entry.
             MapSelectionTiles[0] = {0, 0};
             MapSelectionTiles[1] = {X * 32, Y * 32};
             MapSelectionTiles[2] = {MapSelectionTilesEnd, 0};
         },
         0, 0, ImageIdWithRemap(0x574F, 38), true},
        {"the patrol area of a staff kind",
         [] {
             HighlightedEntity = HighlightedEntityStaffKind | 1;
             // A patrol cell covers 128 units, or 4 tiles, with 32 cells to a row. For tile 20,
             // 640 >> 7 = 5, so the cell is 5 + 32 * 5 = 165, which is bit 5 of byte 20.
             const int cell = (X * 32 >> 7) + 32 * (Y * 32 >> 7);
             GameState.patrolMaps[117].bytes[cell >> 3] |= uint8_t(1 << (cell & 7));
         },
         0, 0, ImageIdWithRemap(0x5323, 6), true},
        {"underground: the style's overlay", [] {}, ViewFlagUnderground, 0, 0x51BA, true},
    };
    for (const Case& c : cases) {
        FlatPark();
        MapSelectionReset();
        // Has to come after both resets, which would wipe out what it sets.
        c.setUp();
        const std::vector<PaintedImage> images = PaintOneTile(X, Y, c.flags, c.rotation);
        EXPECT_TRUE(Holds(images, c.image, c.attached)) << c.name;
    }

    // Nothing shows without its view flag, and owned land has no construction rights to show.
    FlatPark();
    Surface(X, Y).SetSurfaceOwnership(OwnershipLandOwned | OwnershipConstructionRightsOwned);
    // One image means the surface alone. The neighbours are level with the tile, so no cliff faces
    // are added to the count.
    EXPECT_EQ(PaintOneTile(X, Y, ViewFlagConstructionRights).size(), 1u);
    EXPECT_EQ(PaintOneTile(X, Y).size(), 1u);
}

// The mark is the height at the tile's centre divided by 16. Land at 16 has z 64, and 7 more on a
// slope still gives mark 4. Land at 20 has z 80, and with three corners raised the centre reaches
// the next step, mark 6. Land at 252 has z 1008, already mark 63, so the slope may not push it
// past the end.
TEST_F(SurfacePaintTest, HeightMarksShowTheLandAtTheTileCentreWhenZoomedIn) {
    struct Case {
        uint8_t height;
        uint8_t slope;
        uint8_t zoom;
        uint32_t mark; // 0: none
    };
    const Case cases[] = {
        {16, 0, 0, 0x6353 + 4},      {16, 0x0c, 0, 0x6353 + 4}, // the centre of a slope lies 7 up
        {20, 0x0e, 0, 0x6353 + 6},   {16, 0, 1, 0},
        {252, 0x1e, 0, 0x6353 + 63}, // the highest mark is the last there is
    };
    for (const Case& c : cases) {
        FlatPark();
        SetLand(X, Y, c.height, c.slope);
        const std::vector<PaintedImage> images = PaintOneTile(X, Y, ViewFlagLandHeights, 0, c.zoom);
        const auto mark = Pieces(images, 0x6353, 64);
        if (c.mark == 0) {
            EXPECT_TRUE(mark.empty());
            continue;
        }
        ASSERT_EQ(mark.size(), 1u) << int(c.height) << " " << int(c.slope);
        EXPECT_EQ(mark[0].first + 0x6353, c.mark) << int(c.height) << " " << int(c.slope);
        // Pieces compares numbers without the remap, so the mark's colour and its separate box are
        // checked here.
        EXPECT_TRUE(Holds(images, ImageIdWithRemap(c.mark, 12), false));
    }
}

// The sign is painted before the selection and has its own box. The selection must still attach to
// the surface, not to the sign, or it would be drawn 3 above the ground and after the sign.
TEST_F(SurfacePaintTest, ASignForSaleKeepsLaterOverlaysOnTheSurface) {
    Surface(X, Y).SetSurfaceOwnership(OwnershipLandForSale);
    MapSelectionFlags = MapSelectionFlagTiles;
    MapSelectionTiles[0] = {X * 32, Y * 32};
    MapSelectionTiles[1] = {MapSelectionTilesEnd, 0};
    const std::vector<PaintedImage> images = PaintOneTile(X, Y, ViewFlagLandOwnership);
    // Attached images come right after the image they belong to, so the selection in second place,
    // ahead of the sign, shows that it hangs on the surface.
    ASSERT_EQ(images.size(), 3u);
    EXPECT_EQ(images[0].image, Grass);
    EXPECT_EQ(images[1].image, ImageIdWithRemap(0x574F, 32));
    EXPECT_TRUE(images[1].attached);
    EXPECT_EQ(images[2].image, 0x94F3u);
    EXPECT_EQ(images[2].z, 64 + 3);
}

TEST_F(SurfacePaintTest, WaterSelectionLiesOnTheWaterAndShowsTheLandPokingThrough) {
    MapSelectionFlags = MapSelectionFlagRectangle;
    MapSelectionType = MapSelectionTypeWater;
    // Both corners are the same, which selects exactly one tile.
    MapSelectionRect = {X * 32, Y * 32, X * 32, Y * 32};
    Surface(X, Y).SetSurfaceWaterLevel(6);
    EXPECT_TRUE(Holds(PaintOneTile(X, Y), ImageIdWithRemap(0x574F, 33), false));
    // Water 16 above a steep slope's base: the missing corners' slope, turned by two corners.
    Surface(X, Y).SetSurfaceWaterLevel(5);
    // Slope 0x17 lacks corner 0x08. Turned by two corners that becomes 0x02, whose image is +1.
    // Water level 5 is z 80, just 16 above the base, so the land still pokes through.
    Surface(X, Y).SetSurfaceSlope(0x17);
    const std::vector<PaintedImage> images = PaintOneTile(X, Y);
    // Looks for the selection by its remap alone, so a wrong shape is reported as a wrong number
    // and not as a missing selection.
    const auto selection = std::find_if(images.begin(), images.end(), [](const PaintedImage& p) {
        return (p.image & ~ImageNumberMask) == ImageIdWithRemap(0, 33);
    });
    ASSERT_NE(selection, images.end());
    EXPECT_EQ(selection->image & ImageNumberMask, 0x574Fu + 1);
    EXPECT_EQ(selection->z, 80);
}

// A tile at height `step` (in steps of 16) among level neighbours at step 4, rotation 0.
TEST_F(SurfacePaintTest, CliffFacesStepDownToTheLowerNeighbour) {
    struct Case {
        const char* name;
        // Land height counts in units of 4, so 32 is z 128. The neighbours are at z 64, and the
        // face between them takes four full pieces of 16, from 64 to 112.
        uint8_t height;
        uint8_t slope;
        // Runs after the park is rebuilt and the tile is set. Tile X + 1 lies on the left face's
        // side at rotation 0. With a corner raised there, foot piece 3 fills the step at 64 and
        // full pieces start at 80.
        std::function<void()> neighbours;
        uint16_t flags;
        uint32_t leftBase;
        std::vector<std::pair<uint32_t, int32_t>> left;
        std::vector<std::pair<uint32_t, int32_t>> right;
    };
    const std::vector<std::pair<uint32_t, int32_t>> fourFull = {{0, 64}, {0, 80}, {0, 96}, {0, 112}};
    const std::vector<std::pair<uint32_t, int32_t>> fourFullRight = fourFull;
    const Case cases[] = {
        {"a plateau 4 steps up", 32, 0, [] {}, 0, Face, fourFull, fourFullRight},
        {"one raised corner at the front: top pieces only", 16, 0x01, [] {}, 0, Face, {{2, 64}}, {{2, 64}}},
        {"a neighbour with one corner raised: a foot piece first",
         32,
         0,
         [] { SetLand(X + 1, Y, 16, 0x04); },
         0,
         Face,
         {{0, 80}, {0, 96}, {0, 112}, {3, 64}},
         fourFullRight},
        {"a neighbour as high: nothing on that side",
         32,
         0,
         [] { SetLand(X + 1, Y, 32); },
         0,
         Face,
         {},
         fourFullRight},
    };
    for (const Case& c : cases) {
        FlatPark();
        SetLand(X, Y, c.height, c.slope);
        c.neighbours();
        const std::vector<PaintedImage> images = PaintOneTile(X, Y, c.flags);
        EXPECT_EQ(Pieces(images, c.leftBase, 5), c.left) << c.name;
        // The right pieces follow the left five, so with this offset both sides use the same
        // indexes: 0 is a full piece, 2 a top piece and 3 a foot piece.
        EXPECT_EQ(Pieces(images, c.leftBase + 5, 5), c.right) << c.name;
    }
}

TEST_F(SurfacePaintTest, BackEdgesShowAnOutlineExceptUnderground) {
    SetLand(X, Y, 16, 0x02); // corner 1 raised: back face A rises along its edge
    SetLand(X, Y - 1, 8);
    SetLand(X - 1, Y, 8);
    const std::vector<PaintedImage> images = PaintOneTile(X, Y);
    EXPECT_TRUE(Holds(images, Outline + 3 + 2, true));
    EXPECT_TRUE(Holds(images, Outline + 1, true));
    // Both lower neighbours are behind the tile, and above ground those edges give outlines alone.
    // The one face piece left is the front one under the raised corner.
    EXPECT_EQ(Pieces(images, Face, 10), (std::vector<std::pair<uint32_t, int32_t>>{{1, 64}}));

    const std::vector<PaintedImage> underground = PaintOneTile(X, Y, ViewFlagUnderground);
    // Back face B and the left front face, then back face A.
    EXPECT_EQ(Pieces(underground, UndergroundFace, 5),
              (std::vector<std::pair<uint32_t, int32_t>>{{0, 32}, {0, 48}, {1, 64}}));
    // The rear neighbours at height 8 have z 32, so full pieces at 32 and 48 lead up to the tile's
    // own 64. The raised corner adds a sloped piece there.
    EXPECT_EQ(Pieces(underground, UndergroundFace + 5, 5),
              (std::vector<std::pair<uint32_t, int32_t>>{{0, 32}, {0, 48}, {2, 64}}));
}

TEST_F(SurfacePaintTest, AtTheMapEdgeFacesReachDownToStepOne) {
    // The neighbour's height does not count at the border. The face starts at step 1, z 16, and
    // three full pieces bring it up to the land at 64.
    const std::vector<PaintedImage> images = PaintOneTile(MapSize - 2, Y);
    EXPECT_EQ(Pieces(images, Face, 5),
              (std::vector<std::pair<uint32_t, int32_t>>{{0, 16}, {0, 32}, {0, 48}}));
    EXPECT_TRUE(Holds(PaintOneTile(1, Y), Outline + 1, true));
}

// Elements before the surface in a tile's run cut their tunnels into its front faces.
std::vector<std::pair<bool, TunnelEntry>> TunnelsToCut;
// The paint table passes no data of the test's own, so the entries come from the global list
// above. The append call takes true for the right list, hence the negation.
void TunnelCutter(MapElement&, uint8_t, int32_t) {
    for (const auto& [left, entry] : TunnelsToCut)
        TunnelListAppend(!left, entry.height, entry.type);
}

// The face runs from step 4 to step 10, six pieces from 64 to 144, and a tunnel removes those it
// covers. Its images start at type * 4, plus 2 on the right face, so type 7 on the right gives 30
// and 31. Type 5 at step 8 finds just two steps left and is replaced by type 3, images 12 and 13.
TEST_F(SurfacePaintTest, TunnelsAreCutIntoTheFrontFaces) {
    struct Case {
        const char* name;
        std::vector<std::pair<bool, TunnelEntry>> tunnels;
        std::vector<std::pair<uint32_t, int32_t>> left; // face pieces
        std::vector<std::pair<uint32_t, int32_t>> tunnelImages;
    };
    const Case cases[] = {
        {"a tunnel at the bottom of the face",
         {{true, {4, 0}}},
         {{0, 96}, {0, 112}, {0, 128}, {0, 144}},
         {{0, 48}, {1, 48}}},
        {"too tall for the face: the fallback type",
         {{true, {8, 5}}},
         {{0, 64}, {0, 80}, {0, 96}, {0, 112}},
         {{12, 112}, {13, 112}}},
        {"an entry below the face's foot is dropped",
         {{true, {2, 1}}, {true, {6, 1}}},
         {{0, 64}, {0, 80}, {0, 144}},
         {{4, 96}, {5, 96}}},
        {"the right face's tunnel images",
         {{false, {5, 7}}},
         {{0, 64}, {0, 80}, {0, 96}, {0, 112}, {0, 128}, {0, 144}},
         {{30, 80}, {31, 80}}},
        {"a tunnel type beyond the table is never drawn",
         {{true, {4, 12}}},
         {{0, 64}, {0, 80}, {0, 96}, {0, 112}, {0, 128}, {0, 144}},
         {}},
    };
    MapElementPaintTable[MapElementTypeTrack] = TunnelCutter;
    for (const Case& c : cases) {
        FlatPark();
        SetLand(X, Y, 40); // step 10 over neighbours at step 4
        // A piece below the land, painted before the surface.
        ASSERT_NE(MapElementInsert(X * TileSize, Y * TileSize, 16, 0), nullptr);
        // The tunnels must be in the lists before the surface paints its faces, so the inserted
        // element is swapped to the front. The swap moves the last-for-tile marks too, so both are
        // set again below; the run has to end at its second element.
        MapElement* run = MapTileFirst(X, Y);
        std::swap(run[0], run[1]);
        run[0].SetType(MapElementTypeTrack);
        run[0].clearanceHeight = 20;
        run[0].SetLastForTile(false);
        run[1].SetLastForTile(true);
        // Stops the test if the order is wrong, since the tunnels would then be added too late to
        // show.
        ASSERT_EQ(MapTileFirst(X, Y)->Type(), MapElementTypeTrack);
        TunnelsToCut = c.tunnels;
        const std::vector<PaintedImage> images = PaintOneTile(X, Y);
        // A tunnel of type 0 at step 4 covers the pieces at 64 and 80, so the face resumes at 96.
        EXPECT_EQ(Pieces(images, Face, 5), c.left) << c.name;
        // Box bottoms of the tunnel images: the step's z plus the type's offset, at least 16.
        EXPECT_EQ(Pieces(images, Tunnels, 48), c.tunnelImages) << c.name;
    }
}

uint8_t VerticalTunnelStep;
void TowerSection(MapElement&, uint8_t, int32_t) {
    // Like the tunnel lists, this has to be set before the surface is painted, so the tower comes
    // first in the tile's run.
    TunnelVertical = VerticalTunnelStep;
}

TEST_F(SurfacePaintTest, ATowerThroughTheLandFramesItsOpeningInsteadOfTheSurface) {
    MapElementPaintTable[MapElementTypeTrack] = TowerSection;
    ASSERT_NE(MapElementInsert(X * TileSize, Y * TileSize, 8, 0), nullptr);
    MapElement* run = MapTileFirst(X, Y);
    std::swap(run[0], run[1]);
    run[0].SetType(MapElementTypeTrack);
    run[0].SetLastForTile(false);
    run[1].SetLastForTile(true);

    // Land at height 16 is z 64, which is step 4. When the two match, four frame images replace
    // the surface image.
    VerticalTunnelStep = 4; // the land's own step: the tower passes through here
    const std::vector<PaintedImage> images = PaintOneTile(X, Y);
    EXPECT_EQ(Pieces(images, 0x5040, 4),
              (std::vector<std::pair<uint32_t, int32_t>>{{0, 24}, {1, 64}, {2, 64}, {3, 24}}));
    EXPECT_FALSE(Holds(images, Grass, false));

    // The tower is still in the tile, but its step no longer matches the land's, so the ordinary
    // surface comes back.
    VerticalTunnelStep = 5;
    EXPECT_TRUE(Holds(PaintOneTile(X, Y), Grass, false));
}

// Level 5 is z 80, only 16 above the base. Three raised corners then reach the water or rise above
// it, so the water image takes the shape of the part left open. At level 6, z 96, even the steep
// slope's top is covered and the water is flat.
TEST_F(SurfacePaintTest, WaterLiesFlatOrFollowsTheSlopeItBarelyCovers) {
    struct Case {
        const char* name;
        uint8_t slope;
        uint8_t level;
        uint16_t flags;
        ImageId expected;
    };
    const Case cases[] = {
        {"on level ground", 0, 5, 0, 0x5E6C},
        {"one step above a steep slope", 0x17, 5, 0, 0x5E6C + 2},
        {"two steps above a steep slope", 0x17, 6, 0, 0x5E6C},
        {"seen through", 0x0b, 5, ViewFlagSeeThroughWater, ImageIdGlassIn(0x5E67 + 3, 27)},
    };
    for (const Case& c : cases) {
        FlatPark();
        // All the neighbours get the same level, so no water face is due on any side; the last
        // check in the loop relies on this.
        for (int y = Y - 1; y <= Y + 1; y++)
            for (int x = X - 1; x <= X + 1; x++)
                Surface(x, y).SetSurfaceWaterLevel(c.level);
        Surface(X, Y).SetSurfaceSlope(c.slope);
        const std::vector<PaintedImage> images = PaintOneTile(X, Y, c.flags);
        EXPECT_TRUE(Holds(images, c.expected, false)) << c.name;
        // The height is left behind for the supports, which split their sections at it.
        EXPECT_EQ(PaintWaterHeight, c.level * 16) << c.name;
        EXPECT_TRUE(Pieces(images, WaterFace, 10).empty()) << c.name;
    }
}

TEST_F(SurfacePaintTest, WaterAboveLowerNeighboursShowsItsFacesOnEverySide) {
    Surface(X, Y).SetSurfaceWaterLevel(5);
    Surface(X - 1, Y).SetSurfaceWaterLevel(5); // as high: no face towards it
    const std::vector<PaintedImage> images = PaintOneTile(X, Y);
    // The water stands at 80 over land at 64, so each face is one piece at 64. The open rear side
    // shows a piece from the water range, while the two front sides use the ordinary face pieces.
    EXPECT_EQ(Pieces(images, WaterFace, 10), (std::vector<std::pair<uint32_t, int32_t>>{{5, 64}}));
    EXPECT_EQ(Pieces(images, Face, 10), (std::vector<std::pair<uint32_t, int32_t>>{{0, 64}, {5, 64}}));
}

// A fence's box starts 1 above the lower end of its edge. With both ends raised it moves up by 16,
// from 65 to 81. On steep slope 0x1b both ends are up and one is up twice, so the fence is at 81
// and sloped as well, with the same image as for slope 0x01.
TEST_F(SurfacePaintTest, ParkFencesFollowTheEdgeTheyStandOn) {
    struct Case {
        const char* name;
        uint8_t slope;
        uint8_t fences;
        uint8_t water;
        uint16_t flags;
        uint8_t rotation;
        uint32_t image; // 0: none
        int32_t z;
    };
    const Case cases[] = {
        {"level", 0, OwnershipFencePlusY, 0, 0, 0, 0x9238, 65},
        {"turned to the next edge", 0, OwnershipFencePlusY, 0, 0, 1, 0x9239, 65},
        {"both corners raised: level, 16 higher", 0x09, OwnershipFencePlusY, 0, 0, 0, 0x9238, 81},
        {"the second corner raised", 0x01, OwnershipFencePlusY, 0, 0, 0, 0x923C, 65},
        {"the first corner raised", 0x04, OwnershipFenceMinusY, 0, 0, 0, 0x923A, 65},
        {"steep: the doubly raised end slopes", 0x1b, OwnershipFencePlusY, 0, 0, 0, 0x923C, 81},
        {"steep, the doubly raised corner first", 0x17, OwnershipFencePlusX, 0, 0, 0, 0x923B, 81},
        {"below the water", 0, OwnershipFenceMinusX, 6, 0, 0, 0, 0},
        {"below see-through water", 0, OwnershipFenceMinusX, 6, ViewFlagSeeThroughWater, 0, 0x9239, 65},
    };
    for (const Case& c : cases) {
        FlatPark();
        SetLand(X, Y, 16, c.slope, c.water);
        // Fences share the ownership value with the land rights, so this also clears any rights
        // FlatPark gave the tile.
        Surface(X, Y).SetSurfaceOwnership(c.fences);
        const std::vector<PaintedImage> images = PaintOneTile(X, Y, c.flags, c.rotation);
        const auto fences = Pieces(images, 0x9238, 6);
        if (c.image == 0) {
            // Water level 6 is z 96, above the fence at 65, so the fence is left out unless the
            // water is see-through.
            EXPECT_TRUE(fences.empty()) << c.name;
            continue;
        }
        ASSERT_EQ(fences.size(), 1u) << c.name;
        EXPECT_EQ(fences[0].first + 0x9238, c.image) << c.name;
        EXPECT_EQ(fences[0].second, c.z) << c.name;
    }
}

// Each segment gets its own height and slope, which need not be the tile's. Slope 0x17 leaves
// segment 1 at 92, 28 above the base, and slope 0x07 leaves 0x17 under segment 2. With all four
// corners raised, 0x0f, segment 3 stays at the base and counts as level.
TEST_F(SurfacePaintTest, TheGroundIsLeftForSupportsUnderEveryPoint) {
    struct Case {
        uint8_t slope;
        uint8_t rotation;
        uint8_t segment;
        SupportHeight expected;
    };
    const Case cases[] = {
        {0, 0, 4, {64, 0}},       {0x17, 0, 1, {92, 0x17}}, {0x07, 0, 2, {68, 0x17}},
        {0x01, 1, 1, {76, 0x17}}, {0x0f, 0, 3, {64, 0}},    {0x1e, 2, 0, {68, 0x1b}},
    };
    for (const Case& c : cases) {
        FlatPark();
        Surface(X, Y).SetSurfaceSlope(c.slope);
        // The images do not matter here; painting the tile leaves the support heights in globals,
        // which are read next.
        PaintOneTile(X, Y, 0, c.rotation);
        // The general height stays at the tile's base whatever the slope; the rise shows in the
        // segments.
        EXPECT_EQ(GeneralSupportHeight.height, 64);
        EXPECT_EQ(GeneralSupportHeight.flags & GeneralSupportHasBase, GeneralSupportHasBase);
        const SupportHeight segment = SegmentSupportHeights[c.segment];
        EXPECT_EQ(segment.height, c.expected.height) << int(c.slope) << " " << int(c.rotation);
        EXPECT_EQ(segment.slope, c.expected.slope) << int(c.slope) << " " << int(c.rotation);
    }
}

} // namespace
