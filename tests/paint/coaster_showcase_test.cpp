// The coaster showcases, one ride of each of their coaster and tower types built as a player builds them, as
// the player sees it: drawn in every rotation at zoom 0 and 2 from the rides' own images only, never
// the stand-in track, and a click on any tile of a ride's track finding that tile's element. The
// pictures are kept for a look when GYROVALE_RENDER_DIR names a folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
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
#include "paint/land_height.h"
#include "paint/paint_run.h"
#include "paint/screen_pick.h"
#include "paint/viewport_record.h"
#include "paint/viewport_render.h"
#include "paint_fixture.h"
#include "ride_paint_fixture.h"
#include "park/saved_game.h"
#include "park/scenario_index.h"
#include "platform/display.h"
#include "ridepaint/path_track.h"
#include "rides/ride.h"
#include "rides/ride_type.h"
#include "rides/track_pieces.h"
#include "scenario_view_fixture.h"
#include "support/game_data.h"

namespace {

namespace fs = std::filesystem;

constexpr int ViewWidth = 1024, ViewHeight = 768;

// A showcase park: its file, the ride types it shows, and where the main walk meets the cross walk,
// the view's centre.
struct ShowcasePark {
    const char* scenario;
    std::vector<uint8_t> types;
    int centreX, centreY;
    const char* pictures; // the kept pictures' names begin so
};

void PrintTo(const ShowcasePark& park, std::ostream* out) {
    *out << park.scenario;
}

const ShowcasePark Parks[] = {
    {"SC10.SC4",
     {RideTypeWoodenRollerCoaster, RideTypeWoodenCrazyRodentRollerCoaster, RideTypeSingleRailRollerCoaster,
      RideTypeCarRide, RideTypeWhoaBelly, RideTypeBobsledRollerCoaster, RideTypeObservationTower,
      RideTypeSteelRollerCoaster, RideTypeWaterSlide, RideTypeMineTrainRollerCoaster},
     63, 105, "showcase"},
    // Lantern Junction's coasters below its cross walk; the rides on its other plots are drawn from
    // their own images too, never the stand-in's.
    {"SC19.SC4",
     {RideTypeVerticalRollerCoaster, RideTypeSteelMiniRollerCoaster, RideTypeSuspendedSingleRailRollerCoaster},
     63, 110, "lantern"},
    // Cable Creek's coasters round the main walk below its cross walk.
    {"SC12.SC4",
     {RideTypeStandUpRollerCoaster, RideTypeSteelCorkscrewRollerCoaster, RideTypeSuspendedRollerCoaster,
      RideTypeInvertedRollerCoaster, RideTypeReverseWhoaBellyRollerCoaster},
     63, 115, "CableCreek"},
};

class CoasterShowcase : public ::testing::TestWithParam<ShowcasePark> {
  protected:
    void SetUp() override { ScenarioOpenForView(GetParam().scenario); }
    void TearDown() override {
        ViewportArray[0] = {};
        CurrentRotation = 0;
    }

    // The main viewport over the whole screen, centred between the coasters.
    static ViewportRecord& View(uint8_t rotation, uint8_t zoom) {
        CurrentRotation = rotation;
        EntitiesScreenBoundsRefresh();
        ViewportRecord& viewport = ViewportArray[0];
        viewport = ViewportOnTile(ViewWidth, ViewHeight, GetParam().centreX, GetParam().centreY, zoom);
        return viewport;
    }
};

const RideRecord* RideOfType(uint8_t type) {
    for (const RideRecord& ride : GameState.rideArray)
        if (ride.type == type) return &ride;
    return nullptr;
}

TEST_P(CoasterShowcase, EveryTypeStandsOpenWithItsDoorsAndTrains) {
    for (uint8_t type : GetParam().types) {
        SCOPED_TRACE(testing::Message() << "type " << int(type));
        const RideRecord* ride = RideOfType(type);
        ASSERT_NE(ride, nullptr);
        EXPECT_EQ(ride->status, RideStatusOpen);
        EXPECT_NE(ride->stationEntrance[0], TilePositionNone);
        EXPECT_NE(ride->stationExit[0], TilePositionNone);
        EXPECT_GT(ride->trainCount, 0);
    }
}

class RattlebrookRails : public ride_paint::ShowcaseParkTest {
  protected:
    void SetUp() override { ShowcaseLoad("SC10.SC4"); }
};

// Each ride type's pieces standing in the park.
std::set<std::pair<uint8_t, uint8_t>> PiecesBuilt() {
    std::set<std::pair<uint8_t, uint8_t>> built;
    for (int y = 0; y < MapSize; y++)
        for (int x = 0; x < MapSize; x++)
            for (const MapElement* element = MapTileFirst(x, y);; element++) {
                if (element->Type() == MapElementTypeTrack)
                    built.insert({GameState.rideArray[element->TrackRide()].type, element->TrackType()});
                if (element->IsLastForTile()) break;
            }
    return built;
}

// The special pieces a circuit has no room for stand on second rides of their types.
TEST_F(RattlebrookRails, TheSpecialPiecesStandOnSecondRides) {
    const std::set<std::pair<uint8_t, uint8_t>> built = PiecesBuilt();
    const std::pair<uint8_t, uint8_t> special[] = {
        {RideTypeSteelRollerCoaster, 100},
        {RideTypeSteelRollerCoaster, 99},
        {RideTypeSteelRollerCoaster, 114},
        {RideTypeSteelRollerCoaster, 32},
        {RideTypeSteelRollerCoaster, 41},
        {RideTypeSteelRollerCoaster, 56},
        {RideTypeSteelRollerCoaster, 58},
        {RideTypeSteelRollerCoaster, 61},
        {RideTypeSteelRollerCoaster, 87},
        {RideTypeSteelRollerCoaster, 134},
        {RideTypeSteelRollerCoaster, 141},
        {RideTypeWoodenRollerCoaster, 99},
        {RideTypeWoodenRollerCoaster, 114},
        {RideTypeWoodenRollerCoaster, 117},
        {RideTypeMineTrainRollerCoaster, 99},
        {RideTypeMineTrainRollerCoaster, 114},
        {RideTypeWaterSlide, 68},
        {RideTypeWaterSlide, 84},
        {RideTypeWaterSlide, 86},
    };
    for (const auto& piece : special)
        EXPECT_TRUE(built.count(piece)) << "type " << int(piece.first) << " piece " << int(piece.second);
}

class CableCreekCoasters : public ride_paint::ShowcaseParkTest {
  protected:
    void SetUp() override { ShowcaseLoad("SC12.SC4"); }
};

// The inverted coaster's photo section, brakes and loop stand on a second ride of it, and the view over
// them shows the steel family's camera and its posts.
TEST_F(CableCreekCoasters, TheInvertedSpecialPiecesStandOnASecondRideWithTheCamera) {
    const std::set<std::pair<uint8_t, uint8_t>> built = PiecesBuilt();
    for (uint8_t piece : {114, 99, 41})
        EXPECT_TRUE(built.count({RideTypeInvertedRollerCoaster, piece})) << int(piece);
    for (uint8_t rotation = 0; rotation < 4; rotation++) {
        SCOPED_TRACE(testing::Message() << "rotation " << int(rotation));
        CurrentRotation = rotation;
        ViewportRecord& viewport = ViewportArray[0];
        viewport = ViewportOnTile(ViewWidth, ViewHeight, 68, 120, 0);
        std::vector<uint8_t> screen(size_t(ViewWidth) * ViewHeight);
        DrawRecorder recorder;
        ViewportRender(viewport, {screen.data(), 0, 0, ViewWidth, ViewHeight, 0, 0});
        std::set<uint32_t> drawn;
        for (uint32_t image : recorder.Images())
            drawn.insert(image & ImageNumberMask);
        EXPECT_TRUE(std::any_of(std::begin(SteelPhotoCameraImages), std::end(SteelPhotoCameraImages),
                                [&](uint32_t camera) { return drawn.count(camera) != 0; }));
        EXPECT_TRUE(drawn.count(SteelPhotoPostImage) || drawn.count(SteelPhotoPostImage + 1));
        EXPECT_TRUE(drawn.count(PhotoPlateImage));
    }
}

// Every view shows the rides' own track, never a stand-in's; a click on the line of any track tile on
// the screen finds that piece.
TEST_P(CoasterShowcase, EachRideIsDrawnFromItsOwnImagesAndEveryPieceIsFoundByAClickInEveryRotation) {
    const ShowcasePark& park = GetParam();
    const char* keep = std::getenv("GYROVALE_RENDER_DIR");
    std::vector<uint8_t> screen(size_t(ViewWidth) * ViewHeight);
    std::vector<MapElement*> track;
    for (int y = 0; y < MapSize; y++)
        for (int x = 0; x < MapSize; x++)
            for (MapElement* element = MapTileFirst(x, y);; element++) {
                if (element->Type() == MapElementTypeTrack) track.push_back(element);
                if (element->IsLastForTile()) break;
            }
    ASSERT_GT(track.size(), 100u);
    const auto tileOf = [](const MapElement* element) {
        for (int y = 0; y < MapSize; y++)
            for (int x = 0; x < MapSize; x++)
                for (const MapElement* at = MapTileFirst(x, y);; at++) {
                    if (at == element) return std::array<int, 2>{x, y};
                    if (at->IsLastForTile()) break;
                }
        return std::array<int, 2>{-1, -1};
    };
    std::vector<std::array<int, 2>> tiles;
    for (const MapElement* element : track)
        tiles.push_back(tileOf(element));

    for (uint8_t zoom : {uint8_t(0), uint8_t(2)})
        for (uint8_t rotation = 0; rotation < 4; rotation++) {
            SCOPED_TRACE(testing::Message() << "zoom " << int(zoom) << " rotation " << int(rotation));
            ViewportRecord& viewport = View(rotation, zoom);
            std::set<uint32_t> drawn;
            {
                DrawRecorder recorder;
                ViewportRender(viewport, {screen.data(), 0, 0, ViewWidth, ViewHeight, 0, 0});
                for (uint32_t image : recorder.Images())
                    drawn.insert(image & ImageNumberMask);
            }
            std::set<uint8_t> typesDrawn;
            for (uint32_t image : drawn) {
                const ImageRange* range = ImageRangeOf(image);
                if (range == nullptr) continue;
                EXPECT_NE(range->kind, ImageKind::RideModule) << image << " is " << range->what;
                if (range->kind == ImageKind::PathTrack) typesDrawn.insert(range->param);
            }
            if (zoom == 2) {
                for (uint8_t type : park.types)
                    if (PathTrackModuleOf(type) != nullptr) {
                        EXPECT_TRUE(typesDrawn.count(type)) << "type " << int(type) << " drew its own track";
                    }
            }
            if (keep != nullptr) {
                // The recorder drew nothing: draw again for the picture.
                std::fill(screen.begin(), screen.end(), uint8_t{0});
                ViewportRender(viewport, {screen.data(), 0, 0, ViewWidth, ViewHeight, 0, 0});
                const std::string name =
                    std::string(park.pictures) + "_z" + std::to_string(zoom) + "_r" + std::to_string(rotation) + ".pcx";
                EXPECT_TRUE(PcxWrite((fs::path(keep) / name).string().c_str(),
                                     {screen.data(), ViewWidth, ViewHeight, ViewWidth, PaletteBuffer}));
            }

            // A piece is found when a click on its line over one of its tiles finds it; a piece whose
            // clicks find something of a ride in front of it (another ride, a gate) is hidden.
            struct Clicks {
                bool onScreen = false, seen = false, found = false, hidden = false;
            };
            std::map<std::array<int, 6>, Clicks> pieces;
            int onScreen = 0;
            std::set<uint8_t> ridesFound;
            for (size_t i = 0; i < track.size(); i++) {
                const MapElement* element = track[i];
                // The park's other plots have tests of their own.
                const uint8_t type = GameState.rideArray[element->TrackRide()].type;
                if (std::find(park.types.begin(), park.types.end(), type) == park.types.end()) continue;
                const int32_t x = tiles[i][0] * TileSize, y = tiles[i][1] * TileSize;
                const TrackBlockRecord& block =
                    RideTrackBlockTables[element->TrackType()][element->TrackSequence()];
                const TrackOffset offset = TrackOffsetRotate(block.x, block.y, element->Direction());
                Clicks& clicks = pieces[{element->TrackRide(), element->TrackType(), element->Direction(),
                                         x - offset.x, y - offset.y, element->baseHeight * 4 - block.z}];
                // Zoomed out, a line one or two pixels wide may show only beside its own projection.
                const int reach = zoom == 0 ? 0 : 1;
                for (const ViewPoint& point : ride_paint::PiecePoints(*element, x, y, rotation))
                    for (int dy = -reach; dy <= reach && !clicks.found; dy++)
                        for (int dx = -reach; dx <= reach && !clicks.found; dx++) {
                            const int32_t sx = ((point.x - viewport.viewX) >> zoom) + dx;
                            const int32_t sy = ((point.y - viewport.viewY) >> zoom) + dy;
                            if (sx < 0 || sy < 0 || sx >= ViewWidth || sy >= ViewHeight) continue;
                            if (!clicks.onScreen) onScreen++;
                            clicks.onScreen = true;
                            // A piece cut by the screen's edge may be drawn from a tile beyond it.
                            constexpr int Edge = 16;
                            if (sx < Edge || sy < Edge || sx >= ViewWidth - Edge || sy >= ViewHeight - Edge) continue;
                            clicks.seen = true;
                            const PickResult pick =
                                ScreenPick(sx, sy, PickOnly(PickIgnoreKind(PaintKindRide)));
                            const MapElement* picked = pick.object.element;
                            const bool found = pick.kind == PaintKindRide && picked != nullptr &&
                                               picked->Type() == MapElementTypeTrack &&
                                               picked->TrackRide() == element->TrackRide() &&
                                               picked->TrackType() == element->TrackType() &&
                                               picked->Direction() == element->Direction();
                            clicks.hidden = clicks.hidden || (pick.kind != 0 && !found);
                            if (found) {
                                clicks.found = true;
                                ridesFound.insert(element->TrackRide());
                            }
                        }
            }
            for (const auto& [piece, clicks] : pieces)
                if (clicks.seen && !clicks.found && !clicks.hidden)
                    ADD_FAILURE() << "no click finds ride " << piece[0] << "'s piece " << piece[1] << " at "
                                  << piece[3] / TileSize << ", " << piece[4] / TileSize;
            EXPECT_GT(onScreen, 50) << "pieces on the screen";
            // At zoom 2 the whole park is on the screen: every ride, the second rides with their
            // special pieces too.
            if (zoom == 2) {
                for (uint8_t type : park.types) {
                    const RideRecord* ride = RideOfType(type);
                    ASSERT_NE(ride, nullptr);
                    EXPECT_TRUE(ridesFound.count(uint8_t(ride - GameState.rideArray))) << "type " << int(type);
                }
            }
        }
}

INSTANTIATE_TEST_SUITE_P(Parks, CoasterShowcase, ::testing::ValuesIn(Parks),
                         [](const ::testing::TestParamInfo<ShowcasePark>& info) {
                             return std::string(info.param.pictures);
                         });

} // namespace
