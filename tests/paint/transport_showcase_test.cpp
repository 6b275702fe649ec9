// Lantern Junction's transport rides as the player sees them: the miniature railroad and the monorail
// as loops with their diagonals, the boats on their lake, each open with its doors and trains; drawn
// from their own images in every rotation, a click on the line of any of their track tiles finding
// that tile's element. The pictures are kept for a look when GYROVALE_RENDER_DIR names a folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/entity.h"
#include "core/game_state_image.h"
#include "core/map.h"
#include "gfx/graphics.h"
#include "gfx/image_table.h"
#include "gfx/screenshot.h"
#include "paint/screen_pick.h"
#include "paint/viewport_record.h"
#include "paint/viewport_render.h"
#include "paint_fixture.h"
#include "park/saved_game.h"
#include "park/scenario_index.h"
#include "platform/display.h"
#include "ride_paint_fixture.h"
#include "rides/ride.h"
#include "rides/ride_type.h"
#include "support/game_data.h"

namespace {

namespace fs = std::filesystem;

constexpr char Scenario[] = "SC19.SC4";
constexpr int ViewWidth = 1024, ViewHeight = 768;
// The plot above the cross walk, either side of the main walk.
constexpr int PlotX1 = 42, PlotY1 = 86, PlotX2 = 85, PlotY2 = 106;
constexpr uint8_t TransportTypes[] = {RideTypeMiniatureRailroad, RideTypeMonorail, RideTypeBoatHire};

bool IsTransport(uint8_t type) {
    return type == RideTypeMiniatureRailroad || type == RideTypeMonorail || type == RideTypeBoatHire;
}

class TransportShowcase : public ride_paint::ShowcaseParkTest {
  protected:
    void SetUp() override { ShowcaseLoad(Scenario); }
};

struct TrackTile {
    const MapElement* element;
    int x, y;
};

TEST_F(TransportShowcase, EachRideStandsOpenWithItsDoorsAndTrains) {
    ExpectOpenWithDoorsAndTrains(TransportTypes);
}

// At zoom 1 the plot fills the screen: in each rotation the three rides draw their own numbers, never
// a stand-in's, and a click on the line over each of their track tiles finds its piece, unless
// something else of the park stands in front of it there.
TEST_F(TransportShowcase, EveryPieceIsDrawnFromItsOwnImagesAndFoundByAClickInEveryRotation) {
    std::vector<TrackTile> track;
    for (int y = PlotY1; y <= PlotY2; y++)
        for (int x = PlotX1; x <= PlotX2; x++)
            for (const MapElement* element = MapTileFirst(x, y);; element++) {
                if (element->Type() == MapElementTypeTrack &&
                    IsTransport(GameState.rideArray[element->TrackRide()].type))
                    track.push_back({element, x, y});
                if (element->IsLastForTile()) break;
            }
    ASSERT_GT(track.size(), 100u);
    const char* keep = std::getenv("GYROVALE_RENDER_DIR");
    std::vector<uint8_t> screen(size_t(ViewWidth) * ViewHeight);
    for (uint8_t rotation = 0; rotation < 4; rotation++) {
        SCOPED_TRACE(testing::Message() << "rotation " << int(rotation));
        CurrentRotation = rotation;
        EntitiesScreenBoundsRefresh();
        ViewportRecord& viewport = ViewportArray[0];
        viewport = ViewportOnTile(ViewWidth, ViewHeight, (PlotX1 + PlotX2) / 2, (PlotY1 + PlotY2) / 2, 1);
        std::set<uint8_t> ownDrawn;
        {
            DrawRecorder recorder;
            ViewportRender(viewport, {screen.data(), 0, 0, ViewWidth, ViewHeight, 0, 0});
            for (uint32_t image : recorder.Images()) {
                const ImageRange* range = ImageRangeOf(image & ImageNumberMask);
                if (range == nullptr) continue;
                EXPECT_NE(range->kind, ImageKind::RideModule) << range->what;
                if ((range->kind == ImageKind::PathTrack || range->kind == ImageKind::CoasterTrack) &&
                    IsTransport(range->param))
                    ownDrawn.insert(range->param);
            }
        }
        EXPECT_EQ(ownDrawn.size(), std::size(TransportTypes));
        if (keep != nullptr) {
            std::fill(screen.begin(), screen.end(), uint8_t{0});
            ViewportRender(viewport, {screen.data(), 0, 0, ViewWidth, ViewHeight, 0, 0});
            const std::string name = "transport_r" + std::to_string(rotation) + ".pcx";
            EXPECT_TRUE(PcxWrite((fs::path(keep) / name).string().c_str(),
                                 {screen.data(), ViewWidth, ViewHeight, ViewWidth, PaletteBuffer}));
        }
        int found = 0, hidden = 0;
        std::set<uint8_t> ridesFound;
        for (const TrackTile& tile : track) {
            bool tileFound = false, tileHidden = false;
            // Along the line, then over the tile (a boat landing shows its halves either side of it).
            std::vector<ViewPoint> points =
                TrackClickPoints(*tile.element, tile.x * TileSize, tile.y * TileSize, rotation, true);
            if (points.empty()) continue; // the line only grazes the tile, which draws nothing
            for (int across = 4; across < 32; across += 8)
                for (int along = 4; along < 32; along += 8)
                    points.push_back(MapPointToView(tile.x * TileSize + along, tile.y * TileSize + across,
                                                    tile.element->baseHeight * HeightUnitWorldZ + 1, rotation));
            for (const ViewPoint& point : points) {
                const int32_t sx = (point.x - viewport.viewX) >> 1, sy = (point.y - viewport.viewY) >> 1;
                if (sx < 0 || sy < 0 || sx >= ViewWidth || sy >= ViewHeight) continue;
                const PickResult pick = ScreenPick(sx, sy, PickOnly(PickIgnoreKind(PaintKindRide)));
                const MapElement* picked = pick.object.element;
                if (pick.kind == PaintKindRide && picked != nullptr && picked->Type() == MapElementTypeTrack &&
                    picked->TrackRide() == tile.element->TrackRide() &&
                    picked->TrackType() == tile.element->TrackType() &&
                    picked->Direction() == tile.element->Direction()) {
                    tileFound = true;
                    break;
                }
                tileHidden = tileHidden || pick.kind != 0;
            }
            if (tileFound) {
                found++;
                ridesFound.insert(tile.element->TrackRide());
            } else if (tileHidden) {
                hidden++;
            } else {
                ADD_FAILURE() << "no click finds the piece " << int(tile.element->TrackType()) << " tile "
                              << int(tile.element->TrackSequence()) << " at " << tile.x << ", " << tile.y;
            }
        }
        EXPECT_EQ(ridesFound.size(), std::size(TransportTypes));
        EXPECT_GT(found, int(track.size()) * 3 / 4) << hidden << " hidden";
    }
}

} // namespace
