#pragma once
// Painting track and cars on the generated images: a recording back end that keeps every image
// added to the paint run, the checks every image a painter names must pass, and where to click on
// a track tile.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/game_state_image.h"
#include "core/map_element.h"
#include "core/entity.h"
#include "core/map.h"
#include "core/map_element.h"
#include "gfx/graphics.h"
#include "gfx/image_table.h"
#include "gfx/sprite.h"
#include "paint/paint_run.h"
#include "paint/viewport_record.h"
#include "paint_fixture.h"
#include "ridepaint/path_track.h"
#include "rides/ride.h"
#include "park/saved_game.h"
#include "park/scenario_index.h"
#include "ridepaint/path_track.h"
#include "rides/ride.h"
#include "support/game_data.h"

namespace ride_paint {

struct AddedImage {
    ImageId image;
    uint8_t interactionKind;
    PaintObject object;
};

// Every image of the run so far, in the order the sort puts them, with what a pick would find.
inline std::vector<AddedImage> RunImages() {
    PaintSort();
    std::vector<AddedImage> images;
    PaintSortedForEach([&](const PaintEntry& entry, ImageId image, int32_t, int32_t, bool) {
        images.push_back({image, entry.interactionKind, entry.object});
    });
    return images;
}

// How many pixels an image shows: drawn into a target just the size of the image.
inline int ImagePixels(uint32_t image) {
    const SpriteElement& sprite = SpriteTable[image & ImageNumberMask];
    const int16_t width = int16_t(std::max<int>(sprite.width, 1)), height = int16_t(std::max<int>(sprite.height, 1));
    std::vector<uint8_t> pixels(size_t(width) * size_t(height), 0);
    const DrawTarget target = {pixels.data(), sprite.xOffset, sprite.yOffset, width, height, 0, 0};
    DrawSprite(image, 0, 0, target);
    int count = 0;
    for (uint8_t pixel : pixels)
        count += pixel != 0;
    return count;
}

// The images named by a sweep: each must exist, show something and lie in a range of the image
// table of a kind that painter may name. Checked once per image.
struct NamedImages {
    std::set<uint32_t> seen;

    void Add(ImageId image) { seen.insert(image & ImageNumberMask); }
    void Check(const std::vector<ImageKind>& kinds, const std::string& what) const {
        for (uint32_t image : seen) {
            ASSERT_LT(image, uint32_t(SpriteCount)) << what;
            const ImageRange* range = ImageRangeOf(image);
            ASSERT_NE(range, nullptr) << what << ": image " << image << " lies in no range";
            EXPECT_NE(std::find(kinds.begin(), kinds.end(), range->kind), kinds.end())
                << what << ": image " << image << " is " << range->what;
            EXPECT_GT(ImagePixels(image), 0)
                << what << ": image " << image << " (" << range->what << ") is empty";
        }
    }
};

// View points on a track tile to click at: along its cars' line for a coaster (and along the rail
// above the cars for a hanging one; none for a tile the line does not cross); up the middle for a
// ride drawn otherwise.
inline std::vector<ViewPoint> PiecePoints(const MapElement& element, int32_t tileX, int32_t tileY,
                                          uint8_t rotation) {
    static constexpr int8_t Turns[4][4] = {{1, 0, 0, 1}, {0, -1, 1, 0}, {-1, 0, 0, -1}, {0, 1, -1, 0}};
    static constexpr int8_t Corners[4][2] = {{0, 0}, {32, 0}, {32, 32}, {0, 32}};
    const int32_t z = element.baseHeight * HeightUnitWorldZ;
    std::vector<ViewPoint> points;
    const PathTrackModule* module = PathTrackModuleOf(GameState.rideArray[element.TrackRide()].type);
    if (module == nullptr) {
        for (int32_t rise = 4; rise < 64; rise += 8)
            points.push_back(MapPointToView(tileX + 16, tileY + 16, z + rise, rotation));
        return points;
    }
    static std::vector<PathTrackPoint> line(PathTrackPointsMax);
    const uint8_t direction = uint8_t((element.Direction() + rotation) & 3);
    const int count = PathTrackPoints(element.TrackType(), direction, element.TrackSequence(),
                                      PathDrawnWhole(element.TrackType()), line.data());
    const int8_t* turn = Turns[rotation & 3];
    const int32_t originX = tileX + Corners[rotation & 3][0], originY = tileY + Corners[rotation & 3][1];
    // Hanging track is drawn above its cars' line: the rail over the cars, or the track over a beam.
    const int32_t rise = module->style == PathTrackStyle::HangingRail ? 15
                         : PathTrackHangs(*module)                  ? PathHangingRise + 1
                                                                    : 1;
    for (int i = 0; i < count; i += 3) {
        const PathTrackPoint& p = line[size_t(i)];
        points.push_back(MapPointToView(int32_t(originX + turn[0] * p.x + turn[1] * p.y),
                                        int32_t(originY + turn[2] * p.x + turn[3] * p.y),
                                        int32_t(z + p.z + rise), rotation));
    }
    return points;
}
// A generated park loaded as a player opens it; the view is put back after each test.
class ShowcaseParkTest : public ::testing::Test {
  protected:
    static void ShowcaseLoad(const char* scenario) {
        LoadGameDataForTest();
        LoadPalette();
        ASSERT_TRUE(FileNameBufferSet(ScenarioFolderPath(scenario).c_str()));
        ASSERT_EQ(ScenarioLoad(), FileResult::Done);
        TilePointersRebuild();
        EntitySpatialRebuild();
    }
    void TearDown() override {
        ViewportArray[0] = {};
        CurrentRotation = 0;
    }
    // Each type's first ride stands open with its entrance, exit and trains.
    template <typename Types> static void ExpectOpenWithDoorsAndTrains(const Types& types) {
        for (uint8_t type : types) {
            SCOPED_TRACE(testing::Message() << "type " << int(type));
            const RideRecord* ride = nullptr;
            for (const RideRecord& record : GameState.rideArray)
                if (record.type == type && ride == nullptr) ride = &record;
            ASSERT_NE(ride, nullptr);
            EXPECT_EQ(ride->status, RideStatusOpen);
            EXPECT_NE(ride->stationEntrance[0], TilePositionNone);
            EXPECT_NE(ride->stationExit[0], TilePositionNone);
            EXPECT_GT(ride->trainCount, 0);
        }
    }
};

} // namespace ride_paint

// View points on a track tile (world x, y of its corner) to click at: along its cars' line, or up the
// middle of the tile for a piece drawn without one (a tower).
inline std::vector<ViewPoint> TrackClickPoints(const MapElement& element, int32_t tileX, int32_t tileY,
                                               uint8_t rotation, bool alongLine) {
    std::vector<ViewPoint> points;
    if (alongLine) return ride_paint::PiecePoints(element, tileX, tileY, rotation);
    const int32_t z = element.baseHeight * HeightUnitWorldZ;
    for (int32_t rise = 4; rise < 64; rise += 8)
        points.push_back(MapPointToView(tileX + 16, tileY + 16, z + rise, rotation));
    return points;
}
