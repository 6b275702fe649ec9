// A park with paths, a queue line, path furniture, scenery, walls and a park entrance, built with
// the game's commands and rendered in every rotation and zoom as pictures another program reads.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/footpath.h"
#include "core/game_state_image.h"
#include "core/large_scenery.h"
#include "core/scenery_command.h"
#include "core/small_scenery.h"
#include "core/walls.h"
#include "gfx/graphics.h"
#include "gfx/screenshot.h"
#include "object_paint_fixture.h"
#include "park/park.h"
#include "platform/display.h"
#include "rides/ride.h"
#include "support/park_builder.h"
#include "support/pcx_check.h"

namespace {

using namespace object_paint;
namespace fs = std::filesystem;

constexpr uint16_t Free = GameCommandFlagApply | GameCommandFlagFree;

void PathPlace(int tileX, int tileY, uint8_t height, uint8_t type, uint8_t addition = 0) {
    ASSERT_NE(FootpathPlaceSend(tileX, tileY, height, type, 0, addition, Free), GameCommandFailure)
        << "path at " << tileX << "," << tileY;
}

void SmallSceneryPlaceAt(int tileX, int tileY, uint8_t type, uint8_t quarter = 0) {
    ASSERT_NE(
        SmallSceneryPlaceSend(World(tileX), World(tileY), type, quarter, TextCannotConstructThisHere, Free),
        GameCommandFailure)
        << "scenery at " << tileX << "," << tileY;
}

void WallPlaceAt(int tileX, int tileY, uint8_t edge, uint8_t type, uint8_t colour = WallNoColour) {
    ASSERT_NE(
        WallPlaceSend(World(tileX), World(tileY), edge, type, colour, TextCannotConstructThisHere, Free),
        GameCommandFailure);
}

// A ride's entrance at the end of the queue line, the queue's banner naming the ride. The ride has
// no track: the picture shows only the painters of things that stand on the land.
void RideEntranceAdd(int tileX, int tileY, uint8_t ride) {
    OpenRideOnly(ride);
    EntranceRecordAdd(tileX, tileY, EntranceKindRideEntrance, 2, 0, ride);
}

// A lane of tarmac with lamps and benches, a queue line beside it, a square of crazy paving, a row
// of trees, flowers and shrubs, a fenced lawn, a temple and the park entrance.
void ObjectParkBuild() {
    for (int x = 6; x <= 14; x++)
        PathPlace(x, 10, LandBase, 1, x % 2 == 0 ? 1 : 4);
    for (int y = 11; y <= 14; y++)
        PathPlace(10, y, LandBase, 1, y == 12 ? 3 : 0);
    ASSERT_TRUE(park_builder::PathLineBuild({7, 12}, {9, 12}, LandBase, FootpathTypeQueue, Free));
    for (int y = 12; y <= 13; y++)
        ASSERT_TRUE(park_builder::PathLineBuild({11, y}, {12, y}, LandBase, 3, Free));
    for (int x = 6; x <= 14; x += 2)
        SmallSceneryPlaceAt(x, 8, uint8_t(x % 3 == 0 ? 0x12 : 0x00));
    SmallSceneryPlaceAt(7, 8, 0x3d);
    SmallSceneryPlaceAt(9, 8, 0x28, 0);
    SmallSceneryPlaceAt(9, 8, 0x29, 2);
    SmallSceneryPlaceAt(13, 8, 0x57);
    for (int x = 6; x <= 8; x++) {
        WallPlaceAt(x, 14, 1, 0);
        WallPlaceAt(x, 13, 3, 5, 3);
    }
    ASSERT_NE(LargeSceneryPlaceSend(World(12), World(15), 0, 2, 7, 12, TextCannotConstructThisHere, Free),
              GameCommandFailure);
    // The park entrance's three tiles across y, facing -x, standing on the path network's end.
    ASSERT_TRUE(park_builder::ParkEntranceBuild({5, 10}, LandBase, 0, Free));
    RideEntranceAdd(6, 12, 1);
    for (int x = 7; x <= 9; x++) {
        MapElement* queue = MapTileFirst(x, 12) + 1;
        queue->SetPathQueueRide(1);
        queue->SetPathHasQueueBanner(x == 7);
        queue->SetPathQueueBannerDirection(2);
    }
    GameState.parkRecord.flags = ParkFlagOpen;
}

class ObjectParkRender : public ObjectPaintTest {
  protected:
    void SetUp() override {
        ObjectPaintTest::SetUp();
        LoadPalette();
        const char* keep = std::getenv("GYROVALE_RENDER_DIR");
        directory = keep != nullptr
                        ? fs::path(keep)
                        : fs::temp_directory_path() / ("gyrovale_park_" + std::to_string(getpid()));
        keepFiles = keep != nullptr;
        fs::create_directories(directory);
    }
    void TearDown() override {
        if (!keepFiles) fs::remove_all(directory);
        ObjectPaintTest::TearDown();
    }
    fs::path directory;
    bool keepFiles = false;
};

std::vector<uint8_t> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST_F(ObjectParkRender, EveryRotationAndZoomIsWrittenAsAPictureThatReadsBackTheSame) {
    ObjectParkBuild();
    const bool convert = ConvertAvailable();
    constexpr int Width = 400, Height = 300;
    for (uint8_t zoom = 0; zoom <= 2; zoom++) {
        for (uint8_t rotation = 0; rotation < 4; rotation++) {
            CurrentRotation = rotation;
            std::vector<uint8_t> screen(Width * Height, 0);
            const DrawTarget target = {screen.data(), 0, 0, Width, Height, 0, 0};
            ViewportRecord viewport = ViewportMake(0, 0, Width, Height, 0, 0, zoom);
            const ViewPoint origin = ViewportCentreOnMap(viewport, World(10) + 16, World(11) + 16, LandZ);
            viewport.viewX = int16_t(origin.x);
            viewport.viewY = int16_t(origin.y);
            ViewportRender(viewport, target);

            // Something of each painter's colours shows: not a blank picture.
            const auto painted =
                std::count_if(screen.begin(), screen.end(), [](uint8_t p) { return p != 0; });
            EXPECT_GT(painted, Width * Height / 4) << "zoom " << int(zoom) << " rotation " << int(rotation);

            const std::string name = "park_z" + std::to_string(zoom) + "_r" + std::to_string(rotation);
            const fs::path pcx = directory / (name + ".pcx");
            ASSERT_TRUE(PcxWrite(pcx.string().c_str(), {screen.data(), Width, Height, Width, PaletteBuffer}));
            if (!convert) continue;
            const fs::path rgb = directory / (name + ".rgb");
            const std::string command =
                "convert '" + pcx.string() + "' -depth 8 'rgb:" + rgb.string() + "' 2>&1";
            ASSERT_EQ(std::system(command.c_str()), 0) << command;
            const std::vector<uint8_t> read = ReadFile(rgb);
            ASSERT_EQ(read.size(), size_t(Width) * Height * 3);
            int wrong = 0;
            for (int i = 0; i < Width * Height; i++) {
                const uint8_t colour = screen[i];
                if (read[i * 3] != PaletteBuffer[colour * 4 + 2] ||
                    read[i * 3 + 1] != PaletteBuffer[colour * 4 + 1] ||
                    read[i * 3 + 2] != PaletteBuffer[colour * 4 + 0])
                    wrong++;
            }
            EXPECT_EQ(wrong, 0) << name;
        }
    }
    if (!convert)
        GTEST_SKIP() << "ImageMagick's convert is not installed: pictures written but not read back";
}

} // namespace
