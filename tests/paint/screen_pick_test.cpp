// Picking and the screen to map conversions, on land shaped with the land commands.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "core/entity.h"
#include "core/land_fixture.h"
#include "core/random.h"
#include "paint/land_height.h"
#include "paint/screen_pick.h"
#include "paint/viewport_render.h"
#include "paint_fixture.h"
#include "support/game_data.h"

namespace {
// Checks that screen points lead back to the map points they came from. The fixture shapes a mound
// and a hollow, swaps in simple painters and puts one viewport on screen; a test then projects a
// map point forward and asks the pick or a conversion to undo it. Viewport slot 0, the view
// rotation and the paint view flags are shared globals, so the rotation is set before the viewport
// is centred. A last test does the same on random hills with the real surface painter.
constexpr int RaiseWholeTile = 4;
// The element type sits above the two low bits of a record's first byte, which are left zero here.
constexpr uint8_t SmallSceneryRecord = MapElementTypeSmallScenery << 2;
// The viewport does not start at the screen's origin, so a conversion that forgot its screen
// position would give wrong points.
constexpr int16_t ScreenLeft = 20;
constexpr int16_t ScreenTop = 30;

// A small scenery stand-in: a block with a see-through centre pixel above the tile's centre. It
// shows only where see-through scenery is off, so a pick tells which view flags it painted with.
void HoledSceneryPaint(MapElement&, uint8_t, int32_t z) {
    // With this flag set nothing is added, so a pick at the same point falls through to the land.
    if (PaintViewFlags & ViewFlagSeeThroughScenery) return;
    PaintInteractionKind = PaintKindSmallScenery;
    // The image stands 8 units above the land, and the tests aim at FlatLand * 4 + 8 for that
    // reason. A change of one needs a change of the other.
    PaintAddImage(HoledImage, 16, 16, int16_t(z + 8), 2, 2, 10);
}

class ScreenPickTest : public ::testing::Test {
  protected:
    void SetUp() override {
        InstallPaintImages();
        FlatPark();
        EntityStoreReset();
        ASSERT_NE(Command(GameCommand::LandRaise, AreaArgs(20, 20, 25, 25, RaiseWholeTile)),
                  GameCommandFailure);
        // Lies inside the area raised just before, so tiles 22 to 24 by 21 to 23 end up one step
        // above the mound round them. The order of the two commands does not matter to the tiles
        // outside it.
        ASSERT_NE(Command(GameCommand::LandRaise, AreaArgs(22, 21, 24, 23, RaiseWholeTile)),
                  GameCommandFailure);
        ASSERT_NE(Command(GameCommand::LandLower, AreaArgs(30, 14, 33, 16, RaiseWholeTile)),
                  GameCommandFailure);
        // The real painters are kept before the table entries are replaced, so that TearDown can
        // restore them.
        savedSurface = MapElementPaintTable[MapElementTypeSurface];
        savedScenery = MapElementPaintTable[MapElementTypeSmallScenery];
        MapElementPaintTable[MapElementTypeSurface] = DiamondSurfacePaint;
        MapElementPaintTable[MapElementTypeSmallScenery] = HoledSceneryPaint;
        CurrentRotation = 0;
    }
    void TearDown() override {
        MapElementPaintTable[MapElementTypeSurface] = savedSurface;
        MapElementPaintTable[MapElementTypeSmallScenery] = savedScenery;
        for (ViewportRecord& slot : ViewportArray)
            slot = {};
        CurrentRotation = 0;
    }

    // The main viewport, centred on a map point.
    ViewportRecord& MainViewport(uint8_t zoom, int32_t x, int32_t y, uint16_t flags = 0) {
        // Slot 0 is filled in place and returned by reference, so tests can change the live
        // viewport or compare its address with the one a conversion reports.
        ViewportRecord& viewport = ViewportArray[0];
        viewport = ViewportMake(ScreenLeft, ScreenTop, 640, 480, 0, 0, zoom, flags);
        // The viewport is made with a view origin of 0, 0 first, because centring needs its size
        // and zoom before the real origin can be worked out.
        const ViewPoint origin = ViewportCentreOnMap(viewport, x, y, LandHeightAt(x, y).z);
        viewport.viewX = int16_t(origin.x);
        viewport.viewY = int16_t(origin.y);
        return viewport;
    }

    // The forward projection that the tests invert: map to view, view to an offset in the
    // viewport, scaled by the zoom, then moved to the viewport's place on screen. At zoom 2 a
    // point 40 view units right of the view's left edge lands at 40 >> 2 = 10, so at screen x 30.
    // The shift drops up to 3 units there, which is why callers allow some slack.
    static ViewPoint ScreenPointOf(const ViewportRecord& viewport, int32_t x, int32_t y, int32_t z) {
        const ViewPoint view = MapPointToView(x, y, z, CurrentRotation);
        return {((view.x - viewport.viewX) >> viewport.zoom) + viewport.screenX,
                ((view.y - viewport.viewY) >> viewport.zoom) + viewport.screenY};
    }

    // A flat tile that nothing in front of it can hide.
    static bool Unhidden(int tileX, int tileY) {
        const MapElement& surface = Surface(tileX, tileY);
        if (surface.SurfaceSlope() != 0) return false;
        // Looks at the eight neighbours rather than just the ones in front, since which of them is
        // in front changes with the rotation. Callers must stay at least one tile inside the map.
        for (int dy = -1; dy <= 1; dy++)
            for (int dx = -1; dx <= 1; dx++)
                if (Surface(tileX + dx, tileY + dy).baseHeight > surface.baseHeight) return false;
        return true;
    }

    // The painters that SetUp replaced, held until TearDown.
    MapElementPainter savedSurface = nullptr;
    MapElementPainter savedScenery = nullptr;
};

TEST_F(ScreenPickTest, AProjectedTileCentrePicksBackTheSameTileInEveryRotationAndZoom) {
    for (uint8_t rotation = 0; rotation < 4; rotation++) {
        for (uint8_t zoom = 0; zoom <= 2; zoom++) {
            CurrentRotation = rotation;
            const ViewportRecord& viewport = MainViewport(zoom, 24 * 32, 22 * 32);
            // Counts the tiles really tested, so the loops cannot pass by skipping everything.
            int checked = 0;
            for (int tileY = 12; tileY <= 36; tileY++) {
                for (int tileX = 12; tileX <= 36; tileX++) {
                    if (!Unhidden(tileX, tileY)) continue;
                    const int32_t x = tileX * 32 + 16, y = tileY * 32 + 16;
                    const ViewPoint screen = ScreenPointOf(viewport, x, y, LandHeightAt(x, y).z);
                    if (!ViewportHoldsPoint(viewport, screen.x, screen.y)) continue;
                    const PickResult pick = ScreenPick(screen.x, screen.y, 0);
                    ASSERT_EQ(pick.kind, PaintKindSurface) << tileX << "," << tileY;
                    // Compares the element's address, so a pick that finds some other tile's land
                    // fails even when the kind is right.
                    EXPECT_EQ(pick.object.element, &Surface(tileX, tileY));
                    const MapPoint point = ScreenToMapTerrain(screen.x, screen.y);
                    ASSERT_NE(point.x, PickNone);
                    // Clearing the low five bits gives the tile's corner: 562 & ~31 is 544, which
                    // is tile 17.
                    EXPECT_EQ(point.x & ~31, tileX * 32)
                        << tileX << "," << tileY << " r" << int(rotation) << " zoom " << int(zoom);
                    EXPECT_EQ(point.y & ~31, tileY * 32)
                        << tileX << "," << tileY << " r" << int(rotation) << " zoom " << int(zoom);
                    // One screen pixel covers more map units as the view zooms out, so the slack
                    // is 2, 4 and 8 for the three zooms.
                    const int slack = 2 << zoom;
                    EXPECT_LE(std::abs(point.x - x), slack);
                    EXPECT_LE(std::abs(point.y - y), slack);
                    EXPECT_EQ(point.viewport, &viewport);
                    checked++;
                }
            }
            // Unzoomed, the viewport shows a smaller part of the map, so fewer tiles are expected.
            EXPECT_GT(checked, zoom == 0 ? 40 : 100) << "rotation " << int(rotation) << " zoom " << int(zoom);
        }
    }
}

TEST_F(ScreenPickTest, APickSeesThroughTransparentPixelsAndSkipsIgnoredKinds) {
    const int tile = 12;
    // Adds a record whose clearance is four height steps above its base, on flat land away from
    // the mound and the hollow.
    MapElement* scenery =
        AddRecord(tile, tile, {SmallSceneryRecord, 0x0f, FlatLand, FlatLand + 4, {0, 0, 0, 0}});
    ASSERT_NE(scenery, nullptr);
    MainViewport(0, tile * 32 + 16, tile * 32 + 16);
    const ViewPoint hole = ScreenPointOf(ViewportArray[0], tile * 32 + 16, tile * 32 + 16, FlatLand * 4 + 8);
    struct Case {
        int dx, dy;
        uint16_t ignore;
        uint8_t kind;
    };
    // PickIgnoreKind makes a mask of kinds to leave out and PickOnly turns it round. The last case
    // therefore ignores everything but footpaths, and as there is none here the kind stays 0.
    const Case cases[] = {
        {0, 0, 0, PaintKindSurface},                                     // the hole shows the land
        {2, 1, 0, PaintKindSmallScenery},                                // the block itself
        {2, 1, PickIgnoreKind(PaintKindSmallScenery), PaintKindSurface}, // the land under the block
        {2, 1, PickOnly(PickIgnoreKind(PaintKindFootpath)), 0},          // nothing of the kind asked for
    };
    for (const Case& c : cases) {
        const PickResult pick = ScreenPick(hole.x + c.dx, hole.y + c.dy, c.ignore);
        EXPECT_EQ(pick.kind, c.kind) << c.dx << "," << c.dy << " ignoring " << c.ignore;
        if (pick.kind == PaintKindSmallScenery) {
            // The tile's first record is its land, and the scenery comes right after it.
            EXPECT_EQ(pick.object.element, MapTileFirst(tile, tile) + 1);
        }
        if (pick.kind != 0) {
            // A pick reports the tile's corner, not the point clicked: 12 * 32 = 384 on both axes.
            EXPECT_EQ(pick.x, tile * 32);
            EXPECT_EQ(pick.y, tile * 32);
        }
    }
}

TEST_F(ScreenPickTest, APickPaintsWithTheViewFlagsOfTheViewportUnderThePoint) {
    const int tile = 12;
    ASSERT_NE(AddRecord(tile, tile, {SmallSceneryRecord, 0x0f, FlatLand, FlatLand + 4, {0, 0, 0, 0}}),
              nullptr);
    ViewportRecord& main = MainViewport(0, tile * 32 + 16, tile * 32 + 16);
    // A second viewport elsewhere on screen shows scenery see-through and is rendered last.
    ViewportArray[1] = ViewportMake(700, 0, 100, 100, int16_t(main.viewX + 270), int16_t(main.viewY + 190), 0,
                                    ViewFlagSeeThroughScenery);
    std::vector<uint8_t> pixels(800 * 600);
    const DrawTarget screen = {pixels.data(), 0, 0, 800, 600, 0, 0};
    ViewportRender(ViewportArray[1], screen);
    // Shows that the render left the second viewport's flags in the global. A pick that painted
    // with whatever was there would miss the block in the main viewport.
    ASSERT_EQ(PaintViewFlags, ViewFlagSeeThroughScenery);
    const ViewPoint block = ScreenPointOf(main, tile * 32 + 16, tile * 32 + 16, FlatLand * 4 + 8);
    EXPECT_EQ(ScreenPick(block.x + 2, block.y + 1, 0).kind, PaintKindSmallScenery);
    // The same block seen through the second viewport: its offset in the main view, less the 270
    // and 190 between the two views, added to that viewport's screen position.
    EXPECT_EQ(ScreenPick(700 + (block.x - ScreenLeft - 270) + 2, block.y - ScreenTop - 190 + 1, 0).kind,
              PaintKindSurface);
}

TEST_F(ScreenPickTest, NoViewportOrNothingUnderThePointGivesNoResult) {
    MainViewport(0, 24 * 32, 22 * 32);
    // One pixel left of the viewport. The next line tests the first column past its right edge, as
    // 20 + 640 = 660 is already outside.
    EXPECT_EQ(ScreenPick(ScreenLeft - 1, ScreenTop + 5, 0).kind, 0);
    EXPECT_EQ(ScreenToMapTerrain(ScreenLeft + 640, ScreenTop + 5).x, PickNone);
    // A conversion that finds nothing says so with PickNone in x, so callers test x before they
    // use the rest.
    EXPECT_EQ(ScreenToTileEdge(5, 5).x, PickNone);
    EXPECT_EQ(ScreenToMapAtHeight(5, 5, 0).x, PickNone);
    // Looking past the map's corner: no land to pick, and the height plane lies off the map.
    ViewportArray[0] = ViewportMake(0, 0, 100, 100, -50, -3000, 0);
    EXPECT_EQ(ScreenToMapTerrain(50, 50).x, PickNone);
    EXPECT_EQ(ScreenToMapAtHeight(50, 50, 0).x, PickNone);
}

TEST_F(ScreenPickTest, TheHeightPlaneConversionInvertsTheProjection) {
    for (uint8_t rotation = 0; rotation < 4; rotation++) {
        CurrentRotation = rotation;
        const ViewportRecord& viewport = MainViewport(0, 1000, 1200);
        // The point is off the tile's centre and above the ground, so a conversion that snapped to
        // tiles or ignored the height would miss it.
        const ViewPoint screen = ScreenPointOf(viewport, 1010, 1190, 96);
        // A screen point alone fits a whole line of map points. The height picks one of them, so
        // it has to be the 96 used for the projection.
        const MapPoint point = ScreenToMapAtHeight(screen.x, screen.y, 96);
        EXPECT_LE(std::abs(point.x - 1010), 1) << int(rotation);
        EXPECT_LE(std::abs(point.y - 1190), 1) << int(rotation);
    }
}

TEST_F(ScreenPickTest, QuartersAndEdgesSplitTheTileAsTheToolsExpect) {
    struct Case {
        int32_t fx, fy;
        uint8_t quarter, edge;
    };
    // For quarters, x splits between 16 and 17 but y between 15 and 16, so 16, 16 is in quarter 3
    // and 17, 15 in quarter 1. Edges split along the diagonals: where x + y is under 32 the larger
    // x gives edge 3 and the larger y edge 0, otherwise edge 1 or 2. So 18, 20 has sum 38 with y
    // larger, which is edge 1.
    const Case cases[] = {
        {16, 16, 3, 2}, {17, 16, 0, 2}, {17, 15, 1, 2}, {16, 15, 2, 3}, {5, 3, 2, 3},
        {20, 18, 0, 2}, {3, 5, 2, 0},   {18, 20, 0, 1}, {31, 0, 1, 3},  {0, 31, 3, 0},
    };
    for (const Case& c : cases) {
        // 640 and 320 are multiples of 32, so the place within the tile is exactly fx, fy.
        EXPECT_EQ(TileQuarterOf(640 + c.fx, 320 + c.fy), c.quarter) << c.fx << "," << c.fy;
        EXPECT_EQ(TileEdgeOf(640 + c.fx, 320 + c.fy), c.edge) << c.fx << "," << c.fy;
    }
    // Through the screen: a tile's centre is its centre, a point near a corner one of its quarters.
    const ViewportRecord& viewport = MainViewport(0, 12 * 32 + 16, 12 * 32 + 16);
    const ViewPoint centre = ScreenPointOf(viewport, 12 * 32 + 16, 12 * 32 + 16, FlatLand * 4);
    const TilePart middle = ScreenToTileQuarterOrCentre(centre.x, centre.y);
    EXPECT_EQ(middle.x, 12 * 32);
    // Part 4 stands for the centre, next to the quarters 0 to 3.
    EXPECT_EQ(middle.part, 4);
    // The point 28, 4 within the tile has high x and low y, which is quarter 1. Its sum is exactly
    // 32, so by the rule in the table it belongs to edge 2, not 3.
    const ViewPoint corner = ScreenPointOf(viewport, 12 * 32 + 28, 12 * 32 + 4, FlatLand * 4);
    const TilePart quarter = ScreenToTileQuarter(corner.x, corner.y);
    EXPECT_EQ(quarter.y, 12 * 32);
    EXPECT_EQ(quarter.part, 1);
    EXPECT_EQ(ScreenToTileEdge(corner.x, corner.y).part, 2);
}

TEST_F(ScreenPickTest, TurningTwiceEachWayKeepsTheMapPointAtTheCentre) {
    ViewportRecord& viewport = MainViewport(0, 22 * 32 + 16, 22 * 32 + 16);
    // Captures the viewport by reference, so a later call reads the view as the turns have left
    // it.
    const auto centreOnMap = [&] {
        return ScreenToMapTerrain(viewport.screenX + viewport.width / 2,
                                  viewport.screenY + viewport.height / 2);
    };
    const MapPoint before = centreOnMap();
    ASSERT_NE(before.x, PickNone);
    // The rotation goes 0, 1, 2, 1, 0. Each turn works out the view origin again from the map
    // point at the centre, so small rounding could add up; the test allows 2 units after four
    // turns.
    ViewRotateNext(viewport);
    EXPECT_EQ(CurrentRotation, 1);
    ViewRotateNext(viewport);
    ViewRotatePrevious(viewport);
    ViewRotatePrevious(viewport);
    EXPECT_EQ(CurrentRotation, 0);
    const MapPoint after = centreOnMap();
    EXPECT_LE(std::abs(after.x - before.x), 2);
    EXPECT_LE(std::abs(after.y - before.y), 2);
    // Off the land the view centre's map point comes from the land under the view ray instead.
    ViewportArray[0] = ViewportMake(0, 0, 100, 100, -50, -3000, 0);
    // Turning back from rotation 0 wraps to 3, and this must work even though the centre of this
    // view shows no land.
    ViewRotatePrevious(ViewportArray[0]);
    EXPECT_EQ(CurrentRotation, 3);
}

TEST_F(ScreenPickTest, ZoomKeepsTheCentreAndStopsAtItsLimits) {
    ViewportRecord& viewport = MainViewport(0, 22 * 32, 22 * 32);
    const ViewportRecord start = viewport;
    ViewportZoomIn(viewport);
    // Zooming in at the closest zoom must leave the whole record untouched, so the records are
    // compared byte for byte with a copy.
    EXPECT_EQ(std::memcmp(&viewport, &start, sizeof(start)), 0);
    ViewportZoomOut(viewport);
    ViewportZoomOut(viewport);
    EXPECT_EQ(viewport.zoom, 2);
    EXPECT_EQ(int{viewport.viewWidth}, 640 * 4);
    // The view's width grows from 640 to 2560, so its left edge must move 960 units left for the
    // middle to stay where it was.
    EXPECT_EQ(viewport.viewX + viewport.viewWidth / 2, start.viewX + start.viewWidth / 2);
    EXPECT_EQ(viewport.viewY + viewport.viewHeight / 2, start.viewY + start.viewHeight / 2);
    const ViewportRecord widest = viewport;
    ViewportZoomOut(viewport);
    EXPECT_EQ(std::memcmp(&viewport, &widest, sizeof(widest)), 0);
    ViewportZoomIn(viewport);
    ViewportZoomIn(viewport);
    // Zooming back in restores the starting record exactly, with no drift in the view origin.
    EXPECT_EQ(std::memcmp(&viewport, &start, sizeof(start)), 0);
}

} // namespace

// Hills and hollows made with the land tool, painted by the real surface painter with the stand-in
// images: every tile centre that the view shows picks back as its own tile, and the terrain
// conversion finds the point again, in every rotation and zoom.
TEST(ScreenPickTerrain, RandomLandToolTerrainPicksBackInEveryRotationAndZoom) {
    LoadGameDataForTest();
    FlatPark();
    EntityStoreReset();
    // A fixed seed gives the same hills in each run, so a failure can be repeated.
    GameState.randomState = {0x1234567, 0x89abcdef};
    for (int i = 0; i < 80; i++) {
        const int x = OwnedFirst + 4 + int(RandomNext() % 20), y = OwnedFirst + 4 + int(RandomNext() % 20);
        const int size = int(RandomNext() % 3);
        // One random bit chooses between raising and lowering; lowering is passed as -1 in an
        // unsigned argument.
        const uint32_t direction = (RandomNext() & 1) ? 1 : uint32_t(-1);
        // The result is not checked, as a refused edit merely leaves the land as it was. The slope
        // count below decides whether the terrain is rough enough.
        Command(GameCommand::LandSmoothRaiseLower, AreaArgs(x, y, x + size, y + size, direction),
                GameCommandFlagApply | GameCommandFlagFree);
    }
    int slopedTiles = 0;
    for (int tileY = OwnedFirst; tileY <= OwnedLast; tileY++)
        for (int tileX = OwnedFirst; tileX <= OwnedLast; tileX++)
            slopedTiles += Surface(tileX, tileY).SurfaceSlope() != 0;
    // On nearly flat land the picks would prove little, so the test stops here if too few tiles
    // slope.
    ASSERT_GT(slopedTiles, 100) << "the terrain is not hilly";

    for (uint8_t rotation = 0; rotation < 4; rotation++) {
        for (uint8_t zoom = 0; zoom <= ViewportZoomMax; zoom++) {
            CurrentRotation = rotation;
            ViewportRecord& viewport = ViewportArray[0];
            viewport = ViewportMake(20, 30, 640, 480, 0, 0, zoom);
            const int32_t middle = (OwnedFirst + OwnedLast) / 2 * TileSize + 16;
            const ViewPoint origin =
                ViewportCentreOnMap(viewport, middle, middle, LandHeightAt(middle, middle).z);
            viewport.viewX = int16_t(origin.x);
            viewport.viewY = int16_t(origin.y);
            // Two counts: tile centres inside the viewport, and those whose pick found their own
            // land. Hidden centres count against the second, which must reach 95 in 100: with 400
            // shown, at least 380.
            int shown = 0, pickedBack = 0;
            for (int tileY = OwnedFirst; tileY <= OwnedLast; tileY++) {
                for (int tileX = OwnedFirst; tileX <= OwnedLast; tileX++) {
                    const int32_t x = tileX * TileSize + 16, y = tileY * TileSize + 16;
                    const ViewPoint view = MapPointToView(x, y, LandHeightAt(x, y).z, rotation);
                    const int32_t screenX = ((view.x - viewport.viewX) >> zoom) + viewport.screenX;
                    const int32_t screenY = ((view.y - viewport.viewY) >> zoom) + viewport.screenY;
                    if (!ViewportHoldsPoint(viewport, screenX, screenY)) continue;
                    shown++;
                    // Land nearer the eye may hide the point.
                    const PickResult pick = ScreenPick(screenX, screenY, 0);
                    // Another tile's land in front is allowed here, so the tile is passed over and
                    // not failed. The checks below run for tiles that were truly picked.
                    if (pick.kind != PaintKindSurface || pick.object.element != &Surface(tileX, tileY))
                        continue;
                    pickedBack++;
                    EXPECT_EQ(pick.x, tileX * TileSize);
                    EXPECT_EQ(pick.y, tileY * TileSize);
                    const MapPoint point = ScreenToMapTerrain(screenX, screenY);
                    ASSERT_NE(point.x, PickNone) << tileX << "," << tileY;
                    EXPECT_EQ(point.x & ~31, tileX * TileSize)
                        << tileX << "," << tileY << " r" << int(rotation) << " zoom " << int(zoom);
                    EXPECT_EQ(point.y & ~31, tileY * TileSize)
                        << tileX << "," << tileY << " r" << int(rotation) << " zoom " << int(zoom);
                    // One screen pixel spans more of the map where the land slopes away.
                    const int slack = 3 << zoom;
                    EXPECT_LE(std::abs(point.x - x), slack) << tileX << "," << tileY;
                    EXPECT_LE(std::abs(point.y - y), slack) << tileX << "," << tileY;
                }
            }
            // Guards against a view aimed away from the land, where the share of tiles picked back
            // would say nothing.
            EXPECT_GT(shown, zoom == 0 ? 100 : 400) << "rotation " << int(rotation) << " zoom " << int(zoom);
            // Smooth hills hide few tile centres.
            EXPECT_GE(pickedBack * 100, shown * 95) << "rotation " << int(rotation) << " zoom " << int(zoom)
                                                    << ": " << pickedBack << " of " << shown;
        }
    }
    // This test has no fixture to clean up after it, so it clears the viewport and the rotation
    // itself.
    ViewportArray[0] = {};
    CurrentRotation = 0;
}
