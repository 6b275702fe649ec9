// The coasters whose track is drawn along its cars' line, each built as a player builds it (an oval
// with its station, then a run of slopes and turns beside it), seen in four rotations: the track
// shows only the type's own images and the shared platforms, never the stand-in's; the pictures are
// kept for a look when GYROVALE_RENDER_DIR names a folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/entity.h"
#include "core/map.h"
#include "gfx/graphics.h"
#include "gfx/image_table.h"
#include "gfx/screenshot.h"
#include "gfx/sprite.h"
#include "paint/viewport_render.h"
#include "platform/display.h"
#include "paint_fixture.h"
#include "ridepaint/path_track.h"
#include "rides/ride.h"
#include "support/game_data.h"
#include "support/park_builder.h"

namespace {

namespace fs = std::filesystem;
using park_builder::World;

// Both tests use this size for the view and for the screen buffer, so the two must change
// together. The view is painted in strips 32 wide, so a view starting on a multiple of 32 takes 25
// of them, and one starting elsewhere takes a narrower strip at its edge.
constexpr int Width = 800, Height = 600;

// One ride type and the pieces laid for it, in building order, by TrackRunBuild from a start next
// to the station oval.
struct Showcase {
    uint8_t type;
    std::vector<uint8_t> run; // beside the oval, heading -x
};

// The runs differ by type: the car ride and the crazy rodent coaster take pieces 50 and 51 where
// the others take 16, 17, 38 and 39. A type added here adds four pictures and must reach the draw
// count the test asks for in each rotation.
const Showcase Showcases[] = {
    {RideTypeWoodenRollerCoaster, {0, 6, 4, 9, 16, 0, 17, 0, 42, 43, 38, 39, 0}},
    {RideTypeWoodenCrazyRodentRollerCoaster, {0, 6, 4, 9, 0, 42, 43, 0, 50, 51, 0}},
    {RideTypeSingleRailRollerCoaster, {0, 6, 4, 9, 0, 16, 17, 0, 42, 43, 38, 39, 0}},
    {RideTypeCarRide, {0, 6, 4, 9, 0, 42, 43, 0, 50, 51, 0}},
    {RideTypeBobsledRollerCoaster, {0, 6, 4, 9, 0, 16, 17, 0, 42, 43, 38, 39, 0}},
    {RideTypeSteelRollerCoaster, {0, 6, 4, 9, 0, 16, 17, 0, 42, 43, 38, 39, 0}},
    {RideTypeWaterSlide, {0, 6, 4, 9, 0, 16, 17, 0, 42, 43, 38, 39, 0}},
    {RideTypeMineTrainRollerCoaster, {0, 6, 4, 9, 0, 16, 17, 0, 42, 43, 38, 39, 0}},
    {RideTypeVerticalRollerCoaster, {0, 6, 4, 9, 0, 16, 17, 0, 42, 43, 38, 39, 0}},
    {RideTypeSteelMiniRollerCoaster, {0, 6, 4, 9, 0, 16, 17, 0, 42, 43, 38, 39, 0}},
    {RideTypeSuspendedSingleRailRollerCoaster, {0, 6, 4, 9, 0, 16, 17, 0, 42, 43, 38, 39, 0}},
    {RideTypeMiniatureRailroad, {0, 6, 4, 9, 0, 16, 17, 0, 42, 43, 38, 39, 0}},
    {RideTypeMonorail, {0, 6, 4, 9, 0, 16, 17, 0, 42, 43, 38, 39, 0}},
};

// Loads the game data and the palette before each test and settles where pictures go. A folder
// named in the environment is kept afterwards; otherwise a temporary one is made and removed
// again.
class CoasterTrackRender : public ::testing::Test {
  protected:
    void SetUp() override {
        LoadGameDataForTest();
        LoadPalette();
        const char* keep = std::getenv("GYROVALE_RENDER_DIR");
        // The process id in the name keeps test processes that run at the same time out of each
        // other's folder.
        directory = keep != nullptr ? fs::path(keep)
                                    : fs::temp_directory_path() / ("gyrovale_coasters_" + std::to_string(getpid()));
        keepFiles = keep != nullptr;
        fs::create_directories(directory);
    }
    void TearDown() override {
        // The guard matters: remove_all on a folder named by the user would delete everything else
        // in it too.
        if (!keepFiles) fs::remove_all(directory);
        // The rotation is a global that both tests leave at 3, so it goes back to 0 for whichever
        // test runs next.
        CurrentRotation = 0;
    }
    fs::path directory;
    bool keepFiles = false;
};

// The thirteen types in four rotations make 52 views. Each is rendered twice, first into a
// recorder to check which images are used and then into the buffer for the picture.
TEST_F(CoasterTrackRender, EachTypeShowsItsOwnTrackInEveryRotation) {
    for (const Showcase& showcase : Showcases) {
        park_builder::RidePark park;
        park_builder::RideParkLayout layout;
        layout.rideType = showcase.type;
        ASSERT_TRUE(park_builder::ParkWithRideBuild(park, layout)) << int(showcase.type);
        // The run starts one tile before the station in x and eight tiles along in y, at ground
        // height. The view below is centred between this line and the station so that both are in
        // sight.
        const park_builder::TrackPlacement start = {World(layout.stationX - 1), World(layout.stationY + 8),
                                                    layout.land.height * HeightUnitWorldZ, 0};
        park_builder::TrackRunBuild(park.ride, showcase.run, start);
        for (uint8_t rotation = 0; rotation < 4; rotation++) {
            CurrentRotation = rotation;
            // A fresh zeroed buffer for each rotation keeps the last picture from showing through
            // where nothing is painted.
            std::vector<uint8_t> screen(size_t(Width) * Height, 0);
            const DrawTarget target = {screen.data(), 0, 0, Width, Height, 0, 0};
            // The viewport is made at origin 0, 0 first because the centring needs its size; the
            // origin that comes back is then stored in it.
            ViewportRecord viewport = ViewportMake(0, 0, Width, Height, 0, 0, 0);
            const ViewPoint origin = ViewportCentreOnMap(viewport, World(layout.stationX - 4),
                                                         World(layout.stationY + 2), layout.land.height * 4);
            viewport.viewX = int16_t(origin.x);
            viewport.viewY = int16_t(origin.y);
            // The entities' screen bounds depend on the rotation, so they are worked out again
            // after each change of it and before rendering.
            EntitiesScreenBoundsRefresh();
            int own = 0;
            {
            // The inner block ends the recorder's life before the second render. While it lives,
            // draws are recorded and no pixels reach the buffer, so the picture would stay blank.
            DrawRecorder recorder;
            ViewportRender(viewport, target);
            for (const RecordedDraw& draw : RecordedDraws()) {
                const uint32_t image = draw.image & ImageNumberMask;
                const ImageRange* range = ImageRangeOf(image);
                // An image outside the known ranges ends the test here, before the range is read
                // through a null pointer.
                ASSERT_NE(range, nullptr) << image;
                EXPECT_NE(range->kind, ImageKind::RideModule) << int(showcase.type) << " " << range->what;
                // The comparison adds 1 or 0. It counts draws and not different images, so a piece
                // painted in three strips adds three.
                own += range->kind == ImageKind::PathTrack && range->param == showcase.type;
            }
            }
            EXPECT_GT(own, 20) << "type " << int(showcase.type) << " rotation " << int(rotation);
            const std::string name =
                "coaster_t" + std::to_string(showcase.type) + "_r" + std::to_string(rotation) + ".pcx";
            // The recorder drew nothing: draw again for the picture.
            ViewportRender(viewport, target);
            ASSERT_TRUE(PcxWrite((directory / name).string().c_str(), {screen.data(), Width, Height, Width, PaletteBuffer}));
        }
    }
}

} // namespace

namespace {

// The view is painted in strips a tile wide: a diagonal piece, drawn whole, shows in each strip its
// image crosses, not only in the strip of the tile it is drawn for.
TEST_F(CoasterTrackRender, ADiagonalPieceShowsInEveryStripItCrosses) {
    // The monorail is used because the test needs its diagonal piece, number 141. The recorded
    // draws of that piece are grouped by position, and the strips found are compared with those
    // its image must cross.
    park_builder::RidePark park;
    park_builder::RideParkLayout layout;
    layout.rideType = RideTypeMonorail;
    ASSERT_TRUE(park_builder::ParkWithRideBuild(park, layout));
    const park_builder::TrackPlacement start = {World(layout.stationX - 1), World(layout.stationY + 8),
                                                layout.land.height * HeightUnitWorldZ, 0};
    // A ring of four right turns, each through a diagonal piece: one diagonal piece in each direction.
    park_builder::TrackRunBuild(park.ride, {0, 134, 141, 136, 134, 141, 136, 134, 141, 136, 134, 141, 136}, start);
    // Gathers the images of piece 141 over four values of v and four sequences, 16 at most. A
    // result of 0 means no image for that combination and is left out.
    std::set<uint32_t> diagonal;
    for (uint8_t v = 0; v < 4; v++)
        for (uint8_t sequence = 0; sequence < 4; sequence++)
            if (const uint32_t image = PathTrackImageNumber(MonorailPath, 141, v, sequence, false)) diagonal.insert(image);
    // One buffer serves all rotations because a recorder is alive during each render and nothing
    // is written to it.
    std::vector<uint8_t> screen(size_t(Width) * Height, 0);
    for (uint8_t rotation = 0; rotation < 4; rotation++) {
        SCOPED_TRACE(testing::Message() << "rotation " << int(rotation));
        CurrentRotation = rotation;
        ViewportRecord viewport = ViewportMake(0, 0, Width, Height, 0, 0, 0);
        const ViewPoint origin = ViewportCentreOnMap(viewport, World(layout.stationX - 4), World(layout.stationY + 6),
                                                     layout.land.height * 4);
        viewport.viewX = int16_t(origin.x);
        viewport.viewY = int16_t(origin.y);
        EntitiesScreenBoundsRefresh();
        DrawRecorder recorder;
        ViewportRender(viewport, {screen.data(), 0, 0, Width, Height, 0, 0});
        // Each diagonal piece on the screen, by where its image stands, with the strips that drew it.
        struct Drawn {
            uint32_t image;
            std::set<int32_t> strips;
        };
        // Draws of one piece in several strips share the same x and y, so the position joins them
        // into one entry.
        std::map<std::pair<int32_t, int32_t>, Drawn> pieces;
        for (const RecordedDraw& draw : RecordedDraws())
            if (diagonal.count(draw.image & ImageNumberMask)) {
                Drawn& drawn = pieces[{draw.x, draw.y}];
                drawn.image = draw.image & ImageNumberMask;
                // The left edge of the draw target tells which strip was being painted.
                drawn.strips.insert(draw.target.x);
            }
        // The ring has four diagonal pieces, but the view need not hold them all. Two are enough
        // to keep the loop below from passing on an empty map.
        EXPECT_GE(pieces.size(), 2u);
        for (const auto& [at, drawn] : pieces) {
            const SpriteElement& sprite = SpriteTable[drawn.image];
            // The sprite's offset leads from the draw position to the image's left edge. Both ends
            // are cut to the view, as no strip is painted outside it; right is one past the last
            // column.
            const int32_t left = std::max<int32_t>(at.first + sprite.xOffset, viewport.viewX);
            const int32_t right = std::min<int32_t>(at.first + sprite.xOffset + sprite.width, viewport.viewX + Width);
            // Clearing the low five bits rounds down to a strip's start: an image from 70 to 135
            // needs strips 64, 96 and 128. The first strip of a view that starts at 10 begins at
            // 10 and not at 0, hence the max.
            for (int32_t strip = left & ~31; strip < right; strip += 32)
                EXPECT_EQ(drawn.strips.count(std::max(strip, int32_t(viewport.viewX))), 1u)
                    << "the piece at " << at.first << ", " << at.second << " in the strip at " << strip;
        }
    }
}

} // namespace
