// Cable Creek's chairlift and go karts as the player finds them: open with their doors and cars,
// drawn from their own images in every rotation, and a click on any of their pieces finding it. The
// pictures are kept for a look when GYROVALE_RENDER_DIR names a folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/entity.h"
#include "core/game_state_image.h"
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
#include "rides/ride_type.h"
#include "support/game_data.h"

namespace {

namespace fs = std::filesystem;

constexpr int ViewWidth = 640, ViewHeight = 480;
// Between the karts' circuit and the chairlift's turn.
constexpr int CentreTileX = 51, CentreTileY = 101;

class CableCreekLiftAndKarts : public ::testing::Test {
  protected:
    void SetUp() override {
        LoadGameDataForTest();
        LoadPalette();
        ASSERT_TRUE(FileNameBufferSet(ScenarioFolderPath("SC12.SC4").c_str()));
        ASSERT_EQ(ScenarioLoad(), FileResult::Done);
        TilePointersRebuild();
        EntitySpatialRebuild();
    }
    void TearDown() override {
        ViewportArray[0] = {};
        CurrentRotation = 0;
    }
};

const RideRecord* RideOfType(uint8_t type) {
    for (const RideRecord& ride : GameState.rideArray)
        if (ride.type == type) return &ride;
    return nullptr;
}

// World points on what a piece's tile shows: the chairlift's two cables 28 above its line (its
// stations' floor beside the line), the karts' lane on it.
std::vector<std::array<int32_t, 3>> PiecePoints(const MapElement& element, int tileX, int tileY, bool chairlift) {
    static std::vector<PathTrackPoint> line(PathTrackPointsMax);
    const uint8_t piece = element.TrackType();
    const int count = PathTrackPoints(piece, element.Direction(), 0, false, line.data());
    const bool station = piece >= 1 && piece <= 3;
    std::vector<std::array<int32_t, 3>> points;
    for (int i = 2; i < count; i += 4) {
        const PathTrackPoint& p = line[size_t(i)];
        const float nx = -p.alongY, ny = p.alongX;
        for (float side : {-8.0f, 8.0f}) {
            const float across = chairlift ? side : side / 2;
            const float up = chairlift && !station ? 28 : 1;
            points.push_back({int32_t(tileX * TileSize + p.x + nx * across), int32_t(tileY * TileSize + p.y + ny * across),
                              int32_t(element.baseHeight * HeightUnitWorldZ + p.z + up)});
        }
    }
    return points;
}

} // namespace

TEST_F(CableCreekLiftAndKarts, BothRidesStandOpenWithDoorsAtEachStationAndTheirCars) {
    for (uint8_t type : {RideTypeChairlift, RideTypeGoKarts}) {
        SCOPED_TRACE(testing::Message() << "type " << int(type));
        const RideRecord* ride = RideOfType(type);
        ASSERT_NE(ride, nullptr);
        EXPECT_EQ(ride->status, RideStatusOpen);
        EXPECT_EQ(ride->stationCount, type == RideTypeChairlift ? 2 : 1);
        for (int station = 0; station < RideStationCount; station++) {
            if (ride->stationStart[station] == RideStationNone) continue;
            EXPECT_NE(ride->stationEntrance[station], RideStationNone) << station;
            EXPECT_NE(ride->stationExit[station], RideStationNone) << station;
        }
        EXPECT_GT(ride->trainCount, 0);
    }
}

// In each rotation at zoom 0 the view over the plot draws the chairlift's cable, towers and wheels
// and the karts' lanes from their own images, never a stand-in's; a click on what any piece of the
// two rides shows finds that piece, unless something of a ride stands in front of it there.
TEST_F(CableCreekLiftAndKarts, EachRotationDrawsTheirOwnImagesAndAClickFindsEveryPiece) {
    const char* keep = std::getenv("GYROVALE_RENDER_DIR");
    const uint8_t lift = uint8_t(RideOfType(RideTypeChairlift) - GameState.rideArray);
    const uint8_t karts = uint8_t(RideOfType(RideTypeGoKarts) - GameState.rideArray);
    struct Track {
        const MapElement* element;
        int x, y;
    };
    std::vector<Track> track;
    for (int y = 0; y < MapSize; y++)
        for (int x = 0; x < MapSize; x++)
            for (const MapElement* element = MapTileFirst(x, y);; element++) {
                if (element->Type() == MapElementTypeTrack &&
                    (element->TrackRide() == lift || element->TrackRide() == karts))
                    track.push_back({element, x, y});
                if (element->IsLastForTile()) break;
            }
    ASSERT_EQ(track.size(), 17u + 22u);
    std::vector<uint8_t> screen(size_t(ViewWidth) * ViewHeight);
    std::set<const MapElement*> foundOnce;
    for (uint8_t rotation = 0; rotation < 4; rotation++) {
        SCOPED_TRACE(testing::Message() << "rotation " << int(rotation));
        CurrentRotation = rotation;
        EntitiesScreenBoundsRefresh();
        ViewportRecord& viewport = ViewportArray[0];
        viewport = ViewportOnTile(ViewWidth, ViewHeight, CentreTileX, CentreTileY, 0);
        std::set<uint32_t> drawn;
        {
            DrawRecorder recorder;
            ViewportRender(viewport, {screen.data(), 0, 0, ViewWidth, ViewHeight, 0, 0});
            for (uint32_t image : recorder.Images())
                drawn.insert(image & ImageNumberMask);
        }
        std::map<uint8_t, int> ownDrawn;
        for (uint32_t image : drawn) {
            const ImageRange* range = ImageRangeOf(image);
            if (range == nullptr) continue;
            EXPECT_NE(range->kind, ImageKind::RideModule) << image << " is " << range->what;
            if (range->kind == ImageKind::CoasterTrack) ownDrawn[range->param]++;
        }
        EXPECT_GE(ownDrawn[RideTypeChairlift], 6);
        EXPECT_GE(ownDrawn[RideTypeGoKarts], 6);
        EXPECT_TRUE(drawn.count(ChairliftWheelImage + (GameState.rideArray[lift].chairliftBullwheelRotation >> 14)));
        if (keep != nullptr) {
            std::fill(screen.begin(), screen.end(), uint8_t{0});
            ViewportRender(viewport, {screen.data(), 0, 0, ViewWidth, ViewHeight, 0, 0});
            const std::string name = "cable_creek_lift_and_karts_r" + std::to_string(rotation) + ".pcx";
            EXPECT_TRUE(PcxWrite((fs::path(keep) / name).string().c_str(),
                                 {screen.data(), ViewWidth, ViewHeight, ViewWidth, PaletteBuffer}));
        }
        for (const Track& piece : track) {
            bool seen = false, found = false, hidden = false;
            for (const auto& point : PiecePoints(*piece.element, piece.x, piece.y, piece.element->TrackRide() == lift)) {
                const ViewPoint at = MapPointToView(point[0], point[1], point[2], rotation);
                // A cable is a pixel or two thick: the pixels round the point's are on it too.
                for (int dy = -1; dy <= 1 && !found; dy++)
                    for (int dx = -1; dx <= 1 && !found; dx++) {
                        const int32_t sx = at.x - viewport.viewX + dx, sy = at.y - viewport.viewY + dy;
                        if (sx < 0 || sy < 0 || sx >= ViewWidth || sy >= ViewHeight) continue;
                        seen = true;
                        const PickResult pick = ScreenPick(sx, sy, PickOnly(PickIgnoreKind(PaintKindRide)));
                        if (pick.kind != PaintKindRide) continue;
                        found = pick.object.element == piece.element;
                        hidden = hidden || !found;
                    }
                if (found) break;
            }
            if (found) foundOnce.insert(piece.element);
            if (seen && !found && !hidden)
                ADD_FAILURE() << "no click finds piece " << int(piece.element->TrackType()) << " at " << piece.x
                              << ", " << piece.y;
        }
    }
    EXPECT_EQ(foundOnce.size(), track.size()) << "every piece was found in some rotation";
}
