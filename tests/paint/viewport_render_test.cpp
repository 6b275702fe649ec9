// Viewport rendering: strips and region parts, the map edge, underground and gloomy views, entities.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>
#include <vector>

#include "core/entity.h"
#include "core/game_state_image.h"
#include "core/map.h"
#include "paint/viewport_render.h"
#include "paint_fixture.h"
#include "ui/map_selection.h"

namespace {

// Renders small viewports over an empty map and checks either the draws that a DrawRecorder
// collects or the pixels themselves. A test places a view with ViewportMake, gets a cleared buffer
// from Screen and calls ViewportRender. Rotation, gloom, the map and the entities are shared
// globals, so they are set afresh before each test; the gloom test, for one, ends with gloom at 1.
class ViewportRenderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        InstallPaintImages();
        MapReset();
        EntityStoreReset();
        CurrentRotation = 0;
        GameState.weatherState.currentGloom = 0;
    }
    void TearDown() override { CurrentRotation = 0; }

    // A screen buffer of the viewport's size at the origin.
    DrawTarget Screen(const ViewportRecord& viewport) {
        // The assign both resizes and clears the buffer. The returned target points into it, so a
        // target from an earlier call must not be used after the next one.
        pixels.assign(size_t(viewport.width) * size_t(viewport.height), 0);
        return {pixels.data(), 0, 0, viewport.width, viewport.height, 0, 0};
    }
    std::vector<uint8_t> pixels;
};

using StripKey = std::tuple<int, int, int, int>; // x, y, width, height

// Many draws share a strip, and the set folds them into one rectangle. A strip in which nothing
// was drawn does not appear, so callers that expect full coverage look at a place where every
// strip has something to draw.
std::set<StripKey> StripsDrawn() {
    std::set<StripKey> strips;
    for (const RecordedDraw& draw : RecordedDraws())
        strips.insert({draw.target.x, draw.target.y, draw.target.width, draw.target.height});
    return strips;
}

// Off the map's low corner every tile is map edge, so every strip draws something.
TEST_F(ViewportRenderTest, TallRegionsRenderInPartsOfAtMost384Units) {
    struct Case {
        int16_t height;
        std::vector<int> partHeights;
    };
    const Case cases[] = {
        {700, {384, 316}},
        {384, {384}},
        {1200, {384, 384, 384, 48}}, // more than one further part: none may be left to one pass
    };
    for (const Case& c : cases) {
        const ViewportRecord viewport = ViewportMake(0, 0, 64, c.height, -32, -4000, 0);
        const DrawTarget screen = Screen(viewport);
        DrawRecorder recorder;
        ViewportRender(viewport, screen);
        std::set<StripKey> expected;
        int top = -4000;
        // Two 32-wide strips cover the 64 columns from -32, and each is cut at the same heights.
        // For 700 the second part starts at -4000 + 384 = -3616 and takes the remaining 316.
        for (int height : c.partHeights) {
            expected.insert({-32, top, 32, height});
            expected.insert({0, top, 32, height});
            top += height;
        }
        EXPECT_EQ(StripsDrawn(), expected) << c.height;
    }
}

TEST_F(ViewportRenderTest, AnUnalignedLeftEdgeGivesANarrowerFirstStrip) {
    const ViewportRecord viewport = ViewportMake(0, 0, 64, 100, -20, -4000, 0);
    const DrawTarget screen = Screen(viewport);
    DrawRecorder recorder;
    ViewportRender(viewport, screen);
    // Strips break at multiples of 32 in view coordinates, not at the viewport's edge: from -20 to
    // 44 that gives widths 20, 32 and 12, which add up to 64.
    const std::set<StripKey> expected = {{-20, -4000, 20, 100}, {0, -4000, 32, 100}, {32, -4000, 12, 100}};
    EXPECT_EQ(StripsDrawn(), expected);
    // Each strip's pixels start at its own column of the screen.
    for (const RecordedDraw& draw : RecordedDraws())
        EXPECT_EQ(draw.target.bits - pixels.data(), draw.target.x + 20);
}

TEST_F(ViewportRenderTest, PositionsOutsideTheMapShowTheEdgeImageAtHeight16) {
    struct Case {
        int32_t tileX, tileY;
    };
    // Being outside on one axis is enough, as with 0, -32. The last position, 4064, is tile 127,
    // which shows the edge image as well.
    const Case tiles[] = {{-64, -64}, {0, -32}, {4096 + 64, 2048}, {2048, 4064}};
    for (uint8_t rotation = 0; rotation < 4; rotation++) {
        CurrentRotation = rotation;
        for (const Case& tile : tiles) {
            // The origin is the tile's corner furthest from the viewer.
            const int32_t ox = tile.tileX + (rotation == 1 || rotation == 2 ? 32 : 0);
            const int32_t oy = tile.tileY + (rotation >= 2 ? 32 : 0);
            const ViewPoint point = MapPointToView(ox, oy, 16, rotation);
            const ViewportRecord viewport =
                ViewportMake(0, 0, 128, 128, int16_t(point.x - 64), int16_t(point.y - 64), 0);
            const DrawTarget screen = Screen(viewport);
            DrawRecorder recorder;
            ViewportRender(viewport, screen);
            // One match is enough: neighbouring tiles draw the edge image too, and a tile that
            // spans two strips draws it in both.
            const bool found =
                std::any_of(RecordedDraws().begin(), RecordedDraws().end(), [&](const RecordedDraw& d) {
                    return d.image == MapEdgeImage && d.x == point.x && d.y == point.y;
                });
            EXPECT_TRUE(found) << "tile " << tile.tileX << "," << tile.tileY << " rotation " << int(rotation);
        }
    }
}

TEST_F(ViewportRenderTest, UndergroundViewClearsAndGloomDarkensEveryStrip) {
    SpriteFixture fixture;
    // The two entries tell the order of the steps apart. An underground view in gloom must end at
    // 11, which happens when the clear comes first and the remap after it; the other way round
    // would leave the plain background colour.
    fixture.SetRemap(42, {{0, 5}, {UndergroundBackgroundColour, 11}});
    ASSERT_TRUE(fixture.Install());
    struct Case {
        uint16_t flags;
        uint8_t gloom;
        uint8_t pixel;
    };
    const Case cases[] = {
        {0, 0, 0},
        {ViewFlagUnderground, 0, UndergroundBackgroundColour},
        {0, 1, 5},
        {ViewFlagUnderground, 1, 11},
    };
    for (const Case& c : cases) {
        GameState.weatherState.currentGloom = c.gloom;
        // On the map, where the painters (empty here) draw nothing themselves.
        const ViewportRecord viewport = ViewportMake(0, 0, 100, 60, -50, 1900, 0, c.flags);
        const DrawTarget screen = Screen(viewport);
        ViewportRender(viewport, screen);
        // The view runs from -50 to 50, so it has cut strips at both ends, and a strip that missed
        // its clear or its gloom would leave wrong pixels here.
        EXPECT_TRUE(std::all_of(pixels.begin(), pixels.end(), [&](uint8_t p) { return p == c.pixel; }))
            << "flags " << c.flags << " gloom " << int(c.gloom);
    }
}

TEST_F(ViewportRenderTest, ARectangleOutsideTheViewportOrTargetRendersNothing) {
    ViewportRecord viewport = ViewportMake(10, 10, 50, 50, -32, -4000, 0);
    std::vector<uint8_t> buffer(200 * 200, 0);
    const DrawTarget screen = {buffer.data(), 0, 0, 200, 200, 0, 0};
    DrawRecorder recorder;
    ViewportRenderClipped(viewport, screen, 100, 100, 150, 150);
    // The viewport covers 10 to 60 and this rectangle ends at 10, so the two touch without
    // overlapping: right and bottom edges are exclusive.
    ViewportRenderClipped(viewport, screen, 0, 0, 10, 200);
    EXPECT_TRUE(RecordedDraws().empty());
    // A viewport that reaches past the target is clipped to it.
    viewport = ViewportMake(150, 150, 100, 100, -32, -4000, 0);
    ViewportRender(viewport, screen);
    // From column 150 the 200-wide target has room for 50 of the viewport's 100 columns, so no
    // strip may reach past view x -32 + 50 = 18.
    for (const RecordedDraw& draw : RecordedDraws())
        EXPECT_LE(draw.target.x + draw.target.width, -32 + 50);
}

// The painter table takes a plain function, which has no test object to count in, so the count
// lives out here and is cleared for each zoom.
int EntitiesPainted;
void CountingEntityPaint(Entity&, uint8_t, int32_t) {
    EntitiesPainted++;
}

TEST_F(ViewportRenderTest, EntitiesArePaintedBelowZoom2Only) {
    Entity* person = EntityAllocate(0);
    ASSERT_NE(person, nullptr);
    person->type = EntityTypePerson;
    EntityListMove(*person, EntityListPeople);
    EntityMove(*person, 2000, 2000, 112);
    // The table is shared by all painting, so the real painter is kept and put back at the end.
    EntityPainter saved = EntityPaintTable[EntityTypePerson];
    EntityPaintTable[EntityTypePerson] = CountingEntityPaint;
    const ViewPoint point = MapPointToView(2000, 2000, 112, 0);
    for (uint8_t zoom = 0; zoom <= 2; zoom++) {
        EntitiesPainted = 0;
        ViewportRecord viewport = ViewportMake(0, 0, 64, 64, 0, 0, zoom);
        // The view's size depends on the zoom and is known once ViewportMake has run, so the view
        // is centred on the person afterwards.
        viewport.viewX = int16_t(point.x - viewport.viewWidth / 2);
        viewport.viewY = int16_t(point.y - viewport.viewHeight / 2);
        const DrawTarget screen = Screen(viewport);
        ViewportRender(viewport, screen);
        // The exact count is left open, since a person near a strip's border can be painted in
        // more than one strip.
        if (zoom < 2)
            EXPECT_GT(EntitiesPainted, 0) << int(zoom);
        else
            EXPECT_EQ(EntitiesPainted, 0);
    }
    EntityPaintTable[EntityTypePerson] = saved;
}

// The arrow lies on the tile that holds its position, turned by the view: bits 0-1 of its byte
// are the direction, the rest picks the set (8: diagonal).
TEST_F(ViewportRenderTest, TheArrowMarkerStandsOnItsTileTurnedByTheView) {
    SpriteFixture fixture;
    for (uint32_t image = MapArrowImage; image < MapArrowImage + 12; image++)
        fixture.Put(image, DiamondPixels(), 64, 32, SpriteFlagTransparent, -32, 0);
    ASSERT_TRUE(fixture.Install());
    struct Case {
        uint8_t direction;
        uint8_t rotation;
        uint32_t image;
    };
    // The rotation is added to the low two bits and wraps at 4, while the set stays: 11 is set 8
    // with direction 3, and at rotation 2 that becomes 8 + ((3 + 2) & 3) = 9.
    const Case cases[] = {
        {0, 0, MapArrowImage},     {3, 1, MapArrowImage},      {2, 3, MapArrowImage + 1},
        {8, 0, MapArrowImage + 8}, {11, 2, MapArrowImage + 9}, {9, 3, MapArrowImage + 8},
    };
    constexpr int32_t TileX = 2048, TileY = 1024, Z = 112;
    for (const Case& c : cases) {
        CurrentRotation = c.rotation;
        MapArrow = {TileX + 5, TileY + 27, Z, c.direction}; // anywhere on the tile
        // The offsets 5 and 27 must vanish: the arrow is drawn from its tile's far corner, which
        // moves by 32 on x at rotations 1 and 2 and on y at 2 and 3.
        const int32_t ox = TileX + (c.rotation == 1 || c.rotation == 2 ? 32 : 0);
        const int32_t oy = TileY + (c.rotation >= 2 ? 32 : 0);
        const ViewPoint point = MapPointToView(ox, oy, Z, c.rotation);
        const ViewportRecord viewport =
            ViewportMake(0, 0, 256, 256, int16_t(point.x - 128), int16_t(point.y - 128), 0);
        const DrawTarget screen = Screen(viewport);
        // Both passes keep the same MapArrow, so the flag alone decides whether it is drawn.
        for (const bool shown : {true, false}) {
            MapSelectionFlags = shown ? MapSelectionFlagArrow : 0;
            DrawRecorder recorder;
            ViewportRender(viewport, screen);
            std::vector<RecordedDraw> arrows;
            for (const RecordedDraw& d : RecordedDraws())
                if (d.image >= MapArrowImage && d.image < MapArrowImage + 12) arrows.push_back(d);
            if (!shown) {
                EXPECT_TRUE(arrows.empty()) << "hidden";
                continue;
            }
            // Once in each strip it reaches, always the same image at the same point.
            ASSERT_FALSE(arrows.empty())
                << "direction " << int(c.direction) << " rotation " << int(c.rotation);
            for (const RecordedDraw& arrow : arrows) {
                EXPECT_EQ(arrow.image, c.image)
                    << "direction " << int(c.direction) << " rotation " << int(c.rotation);
                EXPECT_EQ(arrow.x, point.x);
                EXPECT_EQ(arrow.y, point.y);
            }
        }
    }
    MapSelectionFlags = 0;
}

} // namespace
