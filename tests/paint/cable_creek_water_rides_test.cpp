// Cable Creek's log flume and rapids as the player finds them: open with their doors and boats, a click
// on any of their pieces in any rotation finds that piece, and the rapids' water moves as the game
// steps. The pictures are kept for a look when GYROVALE_RENDER_DIR names a folder.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/entity.h"
#include "core/game_state_image.h"
#include "core/game_tick.h"
#include "core/map.h"
#include "gfx/graphics.h"
#include "gfx/image_table.h"
#include "gfx/screenshot.h"
#include "paint/paint_run.h"
#include "paint/screen_pick.h"
#include "paint/viewport_record.h"
#include "paint/viewport_render.h"
#include "paint_fixture.h"
#include "park/saved_game.h"
#include "park/scenario_index.h"
#include "platform/display.h"
#include "ridepaint/path_track.h"
#include "rides/ride.h"
#include "rides/ride_commands.h"
#include "rides/ride_type.h"
#include "rides/track_pieces.h"
#include "support/game_data.h"

namespace {

constexpr int ViewWidth = 640, ViewHeight = 480;
// The middle of the water rides' plot.
constexpr int CentreTileX = 74, CentreTileY = 101;

// Loads the scenario afresh for each test, so a test may step the game or change a ride without
// affecting the next.
class CableCreekWaterRides : public ::testing::Test {
  protected:
    // The order matters: the tile pointers and the entities' spatial index describe the map and
    // entities just loaded, so they are rebuilt last. A failed assertion here makes the test body
    // be skipped.
    void SetUp() override {
        LoadGameDataForTest();
        LoadPalette();
        ASSERT_TRUE(FileNameBufferSet(ScenarioFolderPath("SC12.SC4").c_str()));
        ASSERT_EQ(ScenarioLoad(), FileResult::Done);
        TilePointersRebuild();
        EntitySpatialRebuild();
    }
    // The viewport and the rotation are globals that would otherwise carry over into other tests.
    void TearDown() override {
        ViewportArray[0] = {};
        CurrentRotation = 0;
    }
    // The rotation is set first because the entities' screen bounds and the viewport's position
    // both depend on it. The result refers to the shared first viewport, so a second call changes
    // what an earlier reference sees.
    static ViewportRecord& View(uint8_t rotation) {
        CurrentRotation = rotation;
        EntitiesScreenBoundsRefresh();
        ViewportRecord& viewport = ViewportArray[0];
        viewport = ViewportOnTile(ViewWidth, ViewHeight, CentreTileX, CentreTileY, 0);
        return viewport;
    }
    // The images a render of the view draws.
    std::set<uint32_t> Render(ViewportRecord& viewport) {
        // The recorder has to exist before the render starts, and its images are read while it is
        // still alive.
        DrawRecorder recorder;
        ViewportRender(viewport, {screen.data(), 0, 0, ViewWidth, ViewHeight, 0, 0});
        std::set<uint32_t> drawn;
        // The mask leaves the plain image number, so one image drawn with different extra bits
        // counts once and can be compared with the image ranges.
        for (uint32_t image : recorder.Images())
            drawn.insert(image & ImageNumberMask);
        return drawn;
    }
    std::vector<uint8_t> screen = std::vector<uint8_t>(size_t(ViewWidth) * ViewHeight);
};

// The pointer leads into the map itself, so a list of these is good as long as the map's elements
// stay where they are.
struct TrackTile {
    const MapElement* element;
    int x, y;
};
// Collects by ride type, so if two rides shared a type their tiles would be mixed. Pieces that
// cover several tiles give one entry per tile.
std::vector<TrackTile> TrackOf(uint8_t type) {
    std::vector<TrackTile> track;
    for (int y = 0; y < MapSize; y++)
        for (int x = 0; x < MapSize; x++)
            for (const MapElement* element = MapTileFirst(x, y);; element++) {
                // The element's type is tested first, because its ride number has meaning only for
                // a track element.
                if (element->Type() == MapElementTypeTrack &&
                    GameState.rideArray[element->TrackRide()].type == type)
                    track.push_back({element, x, y});
                // This mark is what ends the walk over a tile's elements; the loop has no other
                // bound.
                if (element->IsLastForTile()) break;
            }
    return track;
}

} // namespace

TEST_F(CableCreekWaterRides, BothStandOpenWithDoorsBoatsAndTheRapidsSpecialPieces) {
    for (uint8_t type : {RideTypeLogFlume, RideTypeRiverRapids}) {
        SCOPED_TRACE(testing::Message() << "type " << int(type));
        const std::vector<TrackTile> track = TrackOf(type);
        // Fatal, since the ride is looked up from the first tile.
        ASSERT_FALSE(track.empty());
        const RideRecord& ride = GameState.rideArray[track[0].element->TrackRide()];
        EXPECT_EQ(ride.status, RideStatusOpen);
        EXPECT_NE(ride.stationEntrance[0], TilePositionNone);
        EXPECT_NE(ride.stationExit[0], TilePositionNone);
        EXPECT_GT(ride.trainCount, 0);
        // The bounds are inclusive and span 22 by 21 tiles, which include the tile the view is
        // centred on.
        for (const TrackTile& tile : track) {
            EXPECT_GE(tile.x, 64);
            EXPECT_LE(tile.x, 85);
            EXPECT_GE(tile.y, 86);
            EXPECT_LE(tile.y, 106);
        }
        if (type == RideTypeRiverRapids) {
            std::set<uint8_t> pieces;
            for (const TrackTile& tile : track)
                pieces.insert(tile.element->TrackType());
            // These piece numbers are checked here so that the later test of the boats' course
            // cannot pass merely because none of them was built.
            for (uint8_t special : {112, 113, 120})
                EXPECT_TRUE(pieces.count(special)) << int(special);
        }
    }
}

// In each rotation at zoom 0 a click on the boats' line over a tile of any piece of the two rides finds
// that piece, unless another ride stands in front of it; no stand-in image is drawn.
TEST_F(CableCreekWaterRides, AClickOnEachPieceFindsItInEveryRotation) {
    const char* keep = std::getenv("GYROVALE_RENDER_DIR");
    std::vector<TrackTile> track = TrackOf(RideTypeLogFlume);
    for (const TrackTile& tile : TrackOf(RideTypeRiverRapids))
        track.push_back(tile);
    std::vector<PathTrackPoint> line(PathTrackPointsMax);
    // Each row is a 2 by 2 matrix that turns a point from the rotated view's frame back to the
    // map's. The corner added afterwards brings the result back inside the tile: in rotation 1 the
    // point (4, 10) becomes (-10, 4), and with corner (32, 0) it is (22, 4).
    static constexpr int8_t Turns[4][4] = {{1, 0, 0, 1}, {0, -1, 1, 0}, {-1, 0, 0, -1}, {0, 1, -1, 0}};
    static constexpr int8_t Corners[4][2] = {{0, 0}, {32, 0}, {32, 32}, {0, 32}};
    for (uint8_t rotation = 0; rotation < 4; rotation++) {
        SCOPED_TRACE(testing::Message() << "rotation " << int(rotation));
        ViewportRecord& viewport = View(rotation);
        for (uint32_t image : Render(viewport)) {
            const ImageRange* range = ImageRangeOf(image);
            // Images that belong to no known range are passed over.
            if (range != nullptr) {
                EXPECT_NE(range->kind, ImageKind::RideModule) << image;
            }
        }
        if (keep != nullptr) {
            ViewportRender(viewport, {screen.data(), 0, 0, ViewWidth, ViewHeight, 0, 0});
            // The rotation is in the name so that the four pictures do not overwrite each other.
            const std::string name = "cable_creek_water_r" + std::to_string(rotation) + ".pcx";
            EXPECT_TRUE(PcxWrite((std::filesystem::path(keep) / name).string().c_str(),
                                 {screen.data(), ViewWidth, ViewHeight, ViewWidth, PaletteBuffer}));
        }
        // A piece is found when a click on its line over one of its tiles finds one of its tiles; a piece
        // whose clicks find another ride's element in front of it is hidden.
        struct Clicks {
            // Seen means that at least one point of the piece lay inside the view, so a piece
            // wholly outside it is not reported as a failure.
            bool seen = false, found = false, hidden = false;
        };
        std::map<std::array<int, 5>, Clicks> pieces;
        for (const TrackTile& tile : track) {
            const MapElement& element = *tile.element;
            const TrackBlockRecord& block =
                RideTrackBlockTables[element.TrackType()][element.TrackSequence()];
            const TrackOffset offset = TrackOffsetRotate(block.x, block.y, element.Direction());
            // The key is the ride, the piece type and the position of the piece's origin, so tiles
            // of one piece share a record. Taking off the block's turned offset does this: with
            // tiles of 32, a block at tile 70 with offset 32 gives 2240 - 32 = 2208, the same as a
            // block at tile 69 with offset 0.
            Clicks& clicks = pieces[{element.TrackRide(), element.TrackType(), tile.x * TileSize - offset.x,
                                     tile.y * TileSize - offset.y, element.baseHeight * 4 - block.z}];
            // Turned along with the view and wrapped to four directions: direction 3 in rotation 2
            // gives 5 & 3 = 1. The points then come in the view's frame, which is why they are
            // turned back below.
            const uint8_t direction = uint8_t((element.Direction() + rotation) & 3);
            const int count =
                PathTrackPoints(element.TrackType(), direction, element.TrackSequence(), false, line.data());
            const int8_t* turn = Turns[rotation];
            const int32_t originX = tile.x * TileSize + Corners[rotation][0];
            const int32_t originY = tile.y * TileSize + Corners[rotation][1];
            // Every fourth point is close enough for a click. The record is shared, so once one
            // tile of a piece is found its remaining tiles are skipped.
            for (int i = 0; i < count && !clicks.found; i += 4) {
                const PathTrackPoint& p = line[size_t(i)];
                const ViewPoint point =
                    MapPointToView(int32_t(originX + turn[0] * p.x + turn[1] * p.y),
                                   int32_t(originY + turn[2] * p.x + turn[3] * p.y),
                                   int32_t(element.baseHeight * HeightUnitWorldZ + p.z + 1), rotation);
                // At zoom 0 one view unit is one pixel, so taking off the view's corner is enough
                // to get the screen position.
                const int32_t sx = point.x - viewport.viewX, sy = point.y - viewport.viewY;
                if (sx < 0 || sy < 0 || sx >= ViewWidth || sy >= ViewHeight) continue;
                clicks.seen = true;
                // Limited to rides, so that scenery or guests in front of the track do not take
                // the click.
                const PickResult pick = ScreenPick(sx, sy, PickOnly(PickIgnoreKind(PaintKindRide)));
                const MapElement* picked = pick.object.element;
                // Compares ride and piece type, not the element itself, because another tile of
                // the same piece is as good an answer.
                const bool found = pick.kind == PaintKindRide && picked != nullptr &&
                                   picked->Type() == MapElementTypeTrack &&
                                   picked->TrackRide() == element.TrackRide() &&
                                   picked->TrackType() == element.TrackType();
                clicks.found = found;
                // A click that hits no ride does not count as hidden, so a piece that merely
                // cannot be clicked is still reported. Another type of piece of the same ride in
                // front does count.
                clicks.hidden = clicks.hidden || (pick.kind == PaintKindRide && !found);
            }
        }
        int found = 0;
        for (const auto& [piece, clicks] : pieces) {
            found += clicks.found;
            if (clicks.seen && !clicks.found && !clicks.hidden)
                ADD_FAILURE() << "no click finds ride " << piece[0] << "'s piece " << piece[1] << " at "
                              << piece[2] / TileSize << ", " << piece[3] / TileSize;
        }
        // Guards against most pieces being excused as hidden or off the view. The division rounds
        // down: with 41 pieces the bound is 30, so at least 31 must be found. It also fails if
        // there are no pieces.
        EXPECT_GT(found, int(pieces.size()) * 3 / 4);
    }
}

// As the game steps, the rapids, the waterfall and the whirlpool show a new frame every second step
// and the same ones again 16 steps on.
TEST_F(CableCreekWaterRides, TheRapidsWaterMovesAsTheGameSteps) {
    ViewportRecord& viewport = View(0);
    // Renders again on each call and keeps the image numbers of the rapids' moving water; the end
    // of the range is not included.
    const auto water = [&] {
        std::set<uint32_t> frames;
        for (uint32_t image : Render(viewport))
            if (image >= RiverRapidsWaterfallWaterImage && image < RiverRapidsImagesEnd) frames.insert(image);
        return frames;
    };
    // A frame lasts two steps from an even tick. Starting on an odd one would put the pairs
    // compared below across a change of frame.
    if (GameState.worldTicks % 2 == 1) GameStep();
    std::vector<std::set<uint32_t>> seen;
    // Sampled before stepping, so seen[n] is the picture n steps on. Entry 16 is needed both for
    // the last comparison of neighbours and for the full cycle.
    for (int step = 0; step <= 16; step++) {
        seen.push_back(water());
        GameStep();
    }
    // With no water images drawn, the checks for equal frames would pass on empty sets.
    ASSERT_FALSE(seen[0].empty());
    for (int step = 0; step < 16; step += 2) {
        // Steps 0 and 1 share a frame and step 2 shows another, and so on up to 14, 15 and 16.
        EXPECT_EQ(seen[size_t(step)], seen[size_t(step + 1)]) << step;
        EXPECT_NE(seen[size_t(step)], seen[size_t(step + 2)]) << step;
    }
    EXPECT_EQ(seen[0], seen[16]);
}

// The boats leave their stations and run on round the courses, over the rapids, the waterfall and the
// whirlpool too, once the player lets them go without waiting for a load.
TEST_F(CableCreekWaterRides, TheBoatsRunRoundBothCourses) {
    const uint8_t types[] = {RideTypeLogFlume, RideTypeRiverRapids};
    const Entity* boats[2] = {};
    std::set<std::pair<int, int>> tiles[2];
    for (int i = 0; i < 2; i++) {
        const uint8_t number = TrackOf(types[i])[0].element->TrackRide();
        const RideRecord& ride = GameState.rideArray[number];
        // Clears the one bit and sends the other departure flags back unchanged. It goes through
        // the game's command, so a refusal stops the test here and is not mistaken for boats that
        // fail to move.
        ASSERT_NE(RideSetOperatingSettingSend(number, RideOperatingDepartFlags,
                                              uint8_t(ride.departFlags & ~RideDepartWaitForLoad), 0),
                  GameCommandFailure);
        // The first vehicle stands for the ride. Its pointer is kept over the steps below, where
        // its position is read again after each one.
        boats[i] = EntityGet(ride.vehicles[0]);
        ASSERT_NE(boats[i], nullptr);
    }
    for (int step = 0; step < 1000; step++) {
        // One step moves both rides, so a single run of 1000 steps serves both. The sets keep each
        // tile once, however long a boat stays there.
        GameStep();
        for (int i = 0; i < 2; i++)
            tiles[i].insert({boats[i]->x / TileSize, boats[i]->y / TileSize});
    }
    for (int i = 0; i < 2; i++) {
        SCOPED_TRACE(testing::Message() << "type " << int(types[i]));
        // At least seven different tiles, more than a boat would cover by shifting about in its
        // place.
        EXPECT_GT(tiles[i].size(), 6u);
        for (const TrackTile& tile : TrackOf(types[i])) {
            const uint8_t piece = tile.element->TrackType();
            if (piece == 112 || piece == 113 || piece == 120) {
                // Each tile these pieces cover must have been visited, so a boat that turned back
                // or stuck partway over one would fail.
                EXPECT_TRUE(tiles[i].count({tile.x, tile.y})) << "piece " << int(piece) << " at " << tile.x;
            }
        }
    }
}
