// The fixture park as a player sees it: every rotation and zoom, written as a screenshot file that
// another program reads back as the same picture.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "gfx/screenshot.h"
#include "land_paint_fixture.h"
#include "platform/display.h"
#include "support/pcx_check.h"

using namespace land_paint_fixture;

namespace {

namespace fs = std::filesystem;

// GYROVALE_PICTURES names a directory to keep the pictures in, for looking at them.
fs::path PictureDirectory() {
    if (const char* keep = std::getenv("GYROVALE_PICTURES")) return keep;
    return fs::temp_directory_path() / ("gyrovale_land_" + std::to_string(getpid()));
}

TEST(LandView, TheFixtureParkShowsWholeInEveryRotationAndZoom) {
    LoadGameDataForTest();
    LoadPalette();
    FixtureLandPark();
    const fs::path directory = PictureDirectory();
    fs::create_directories(directory);
    const bool convert = ConvertAvailable();
    constexpr int Width = 480, Height = 360;
    for (uint8_t rotation = 0; rotation < 4; rotation++)
        for (uint8_t zoom = 0; zoom < 3; zoom++) {
            const std::string name = "land_r" + std::to_string(rotation) + "_z" + std::to_string(zoom);
            const std::vector<uint8_t> pixels = RenderView(Width, Height, rotation, zoom, 0);
            // Land everywhere in view: a pixel nothing was drawn on is a hole in the ground.
            if (zoom < 2) {
                EXPECT_EQ(std::count(pixels.begin(), pixels.end(), 0), 0) << name;
            }
            // The pond's cycled water colours.
            const auto water =
                std::count_if(pixels.begin(), pixels.end(), [](uint8_t c) { return c >= 230 && c <= 242; });
            EXPECT_GT(water, zoom == 0 ? 2000 : 100) << name;

            const std::string pcx = (directory / (name + ".pcx")).string();
            ASSERT_TRUE(PcxWrite(pcx.c_str(), {pixels.data(), Width, Height, Width, PaletteBuffer})) << pcx;
            if (convert) {
                EXPECT_EQ(PcxReadBackMismatches(pcx, pixels.data(), Width, Height, Width, PaletteBuffer), 0)
                    << name;
            }
        }
    if (std::getenv("GYROVALE_PICTURES") == nullptr) fs::remove_all(directory);
}

// A render may keep what it reads of the land for its own strips, never for the next render: land
// filled in after one view is seen filled in by the next, as a view from another side first shows.
TEST(LandView, LandChangedAfterARenderShowsChangedInTheNext) {
    LoadGameDataForTest();
    constexpr int Width = 320, Height = 240;
    for (uint8_t zoom = 0; zoom < 3; zoom++) {
        FlatPark();
        SetLand(CentreTile, CentreTile, FlatLand - 8); // a pit, with faces down into it all round
        const std::vector<uint8_t> pit = RenderView(Width, Height, 0, zoom, 0);
        SetLand(CentreTile, CentreTile, FlatLand);
        const std::vector<uint8_t> filled = RenderView(Width, Height, 0, zoom, 0);
        RenderView(Width, Height, 1, zoom, 0);
        EXPECT_EQ(filled, RenderView(Width, Height, 0, zoom, 0)) << "zoom " << int(zoom);
        EXPECT_NE(filled, pit) << "zoom " << int(zoom);
    }
}

// The view as the strips painted one by one outside a render draw it: each works every tile out
// afresh and walks every row of tiles.
std::vector<uint8_t> RenderStripByStrip(int width, int height, uint8_t rotation, uint8_t zoom, uint16_t flags) {
    std::vector<uint8_t> pixels(size_t(width) * height, 0);
    const DrawTarget screen = {pixels.data(), 0, 0, int16_t(width), int16_t(height), 0, 0};
    CurrentRotation = rotation;
    ViewportRecord viewport = ViewportMake(0, 0, int16_t(width), int16_t(height), 0, 0, zoom, flags);
    const ViewPoint origin = ViewportCentreOnMap(viewport, CentreTile * 32 + 16, CentreTile * 32 + 16,
                                                 Surface(CentreTile, CentreTile).baseHeight * 4);
    viewport.viewX = int16_t(origin.x);
    viewport.viewY = int16_t(origin.y);
    const int32_t right = origin.x + (width << zoom), bottom = origin.y + (height << zoom);
    for (int32_t top = origin.y; top < bottom; top += PaintRegionMaxHeight)
        ViewportRenderRegion(viewport, screen, origin.x, top, right, std::min(top + PaintRegionMaxHeight, bottom));
    CurrentRotation = 0;
    return pixels;
}

// A render works each land tile out once and makes it from that record in every strip it reaches;
// the strips painted one by one outside a render work every tile out afresh. Both draw the same
// pixels, with every overlay, fence, cliff, pond and sign the land can show.
TEST(LandView, ARenderDrawsTheLandAsStripsPaintedOneByOneDo) {
    LoadGameDataForTest();
    FixtureLandPark();
    for (int y = 20; y < 24; y++)
        Surface(22, y).SetSurfaceOwnership(OwnershipConstructionRightsForSale);
    MapSelectionFlags = MapSelectionFlagRectangle;
    MapSelectionType = MapSelectionTypeWater;
    MapSelectionRect = {19 * TileSize, 19 * TileSize, 27 * TileSize, 23 * TileSize};
    constexpr int Width = 200, Height = 150;
    constexpr uint16_t FlagSets[] = {ViewFlagGridlines | ViewFlagLandOwnership,
                                     ViewFlagConstructionRights | ViewFlagLandHeights,
                                     ViewFlagUnderground | ViewFlagSeeThroughWater};
    for (uint16_t flags : FlagSets)
        for (uint8_t rotation = 0; rotation < 4; rotation++)
            for (uint8_t zoom = 0; zoom < 3; zoom++) {
                EXPECT_EQ(RenderView(Width, Height, rotation, zoom, flags),
                          RenderStripByStrip(Width, Height, rotation, zoom, flags))
                    << "flags " << flags << " rotation " << int(rotation) << " zoom " << int(zoom);
            }
    MapSelectionFlags = 0;
}

// A zoomed-out render works out one tile of each kind (the same slope, styles, ownership and water,
// with neighbours standing the same relative to it) and moves that tile's images to every other
// tile of the kind. Stairs of the same tiles at many heights, some a half step between, under
// water at many depths and beside it, with signs on slopes and fences, draw as strips working each
// tile out afresh draw them.
TEST(LandView, TilesOfOneKindDrawAsEachTileWorkedOutAfreshDoes) {
    LoadGameDataForTest();
    FixtureLandPark();
    // Two flights of stairs, a step a row, the second half a step above the first.
    for (int y = 14; y <= 22; y++)
        for (int x = 28; x <= 36; x++) {
            const int height = (x < 32 ? 14 : 16) + 4 * (y - 14);
            Command(GameCommand::SetLandHeightCommand, TileArgs(x, y, uint32_t(height)), Free);
            Surface(x, y).SetSurfaceOwnership((x + y) % 3 == 0 ? OwnershipConstructionRightsForSale
                                                               : OwnershipLandForSale);
        }
    for (int i = 0; i < 3; i++)
        Command(GameCommand::WaterRaise, AreaArgs(32, 18, 36, 22), Free);
    // Water over flat land, with faces down to the dry land all round.
    Command(GameCommand::WaterRaise, AreaArgs(14, 28, 16, 30), Free);
    for (int i = 0; i < 2; i++)
        Command(GameCommand::LandSmoothRaiseLower, AreaArgs(30, 34, 31, 35, 1), Free);
    for (int y = 1; y < MapSize - 1; y++)
        for (int x = 1; x < MapSize - 1; x++)
            ParkFenceUpdate(x * TileSize, y * TileSize);
    constexpr int Width = 320, Height = 240;
    constexpr uint16_t FlagSets[] = {ViewFlagGridlines | ViewFlagLandOwnership,
                                     ViewFlagConstructionRights | ViewFlagSeeThroughWater,
                                     ViewFlagUnderground};
    for (uint16_t flags : FlagSets)
        for (uint8_t rotation = 0; rotation < 4; rotation++)
            for (uint8_t zoom = 1; zoom < 3; zoom++) {
                EXPECT_EQ(RenderView(Width, Height, rotation, zoom, flags),
                          RenderStripByStrip(Width, Height, rotation, zoom, flags))
                    << "flags " << flags << " rotation " << int(rotation) << " zoom " << int(zoom);
            }
}

// A large render at the farthest zoom stops each strip's walk at the first row that nothing from
// there on can reach up from: towers of land far in front of a strip's bottom still show in it.
TEST(LandView, ALargeFarViewStopsItsWalksWhereNothingBelowCanReachTheStrip) {
    LoadGameDataForTest();
    FixtureLandPark();
    for (int i = 0; i < 6; i++) {
        const int x = CentreTile - 9 + 3 * i, y = CentreTile + 9 - 2 * i;
        MapElement& tower = Surface(x, y);
        tower.baseHeight = tower.clearanceHeight = uint8_t(60 + 20 * i);
    }
    // Wide enough that a render walks more strips than the walks' ends are worked out after.
    constexpr int Width = 800, Height = 600;
    for (uint8_t rotation = 0; rotation < 4; rotation++)
        EXPECT_EQ(RenderView(Width, Height, rotation, 2, ViewFlagGridlines),
                  RenderStripByStrip(Width, Height, rotation, 2, ViewFlagGridlines))
            << "rotation " << int(rotation);
}

} // namespace
