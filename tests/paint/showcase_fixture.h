#pragma once
// A showcase park as the player sees it: drawn in every rotation at zoom 0 and 2 from the rides' own
// images only, never the stand-in track, and a click on any tile of a ride's track finding that
// tile's element. The pictures are kept for a look when GYROVALE_RENDER_DIR names a folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <span>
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
#include "park/saved_game.h"
#include "park/scenario_index.h"
#include "platform/display.h"
#include "ridepaint/path_track.h"
#include "rides/ride.h"
#include "rides/ride_type.h"
#include "rides/track_pieces.h"
#include "support/game_data.h"

namespace showcase {

namespace fs = std::filesystem;

constexpr int ViewWidth = 1024, ViewHeight = 768;

class ShowcasePark : public ::testing::Test {
  protected:
    void Load(const char* scenario) {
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

    // The main viewport over the whole screen, centred on a tile.
    static ViewportRecord& View(uint8_t rotation, uint8_t zoom, int centreTileX, int centreTileY) {
        CurrentRotation = rotation;
        EntitiesScreenBoundsRefresh();
        ViewportRecord& viewport = ViewportArray[0];
        viewport = ViewportOnTile(ViewWidth, ViewHeight, centreTileX, centreTileY, zoom);
        return viewport;
    }

    // Each ride of the types listed stands open with its entrance, exit and trains.
    static void OpenWithDoorsAndTrainsCheck(std::span<const uint8_t> types);

    // Draws the park in every rotation at zoom 0 and 2 round the tile given, and clicks along every
    // piece of the rides of the types listed; at zoom 2 each of them is on the screen and drew its own
    // track.
    static void ViewsCheck(const char* pictureName, int centreTileX, int centreTileY,
                           std::span<const uint8_t> types, size_t minimumTrack);
};

inline const RideRecord* RideOfType(uint8_t type) {
    for (const RideRecord& ride : GameState.rideArray)
        if (ride.type == type) return &ride;
    return nullptr;
}

// View points on a track tile to click at: along its cars' line for a coaster; up the middle for a
// tower.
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
    const int32_t rise = PathTrackHangs(*module) ? PathHangingRise : 0;
    const uint8_t direction = uint8_t((element.Direction() + rotation) & 3);
    const int count = PathTrackPoints(element.TrackType(), direction, element.TrackSequence(),
                                      PathDrawnWhole(element.TrackType()), line.data());
    const int8_t* turn = Turns[rotation & 3];
    const int32_t originX = tileX + Corners[rotation & 3][0], originY = tileY + Corners[rotation & 3][1];
    for (int i = 0; i < count; i += 3) {
        const PathTrackPoint& p = line[size_t(i)];
        points.push_back(MapPointToView(int32_t(originX + turn[0] * p.x + turn[1] * p.y),
                                        int32_t(originY + turn[2] * p.x + turn[3] * p.y),
                                        int32_t(z + p.z + 1 + rise), rotation));
    }
    return points;
}

inline bool TypeListed(std::span<const uint8_t> types, uint8_t type) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

inline void ShowcasePark::OpenWithDoorsAndTrainsCheck(std::span<const uint8_t> types) {
    for (uint8_t type : types) {
        SCOPED_TRACE(testing::Message() << "type " << int(type));
        const RideRecord* ride = RideOfType(type);
        ASSERT_NE(ride, nullptr);
        EXPECT_EQ(ride->status, RideStatusOpen);
        EXPECT_NE(ride->stationEntrance[0], TilePositionNone);
        EXPECT_NE(ride->stationExit[0], TilePositionNone);
        EXPECT_GT(ride->trainCount, 0);
    }
}

inline void ShowcasePark::ViewsCheck(const char* pictureName, int centreTileX, int centreTileY,
                                     std::span<const uint8_t> types, size_t minimumTrack) {
    const char* keep = std::getenv("GYROVALE_RENDER_DIR");
    std::vector<uint8_t> screen(size_t(ViewWidth) * ViewHeight);
    std::vector<MapElement*> track;
    for (int y = 0; y < MapSize; y++)
        for (int x = 0; x < MapSize; x++)
            for (MapElement* element = MapTileFirst(x, y);; element++) {
                if (element->Type() == MapElementTypeTrack &&
                    TypeListed(types, GameState.rideArray[element->TrackRide()].type))
                    track.push_back(element);
                if (element->IsLastForTile()) break;
            }
    ASSERT_GT(track.size(), minimumTrack);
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
            ViewportRecord& viewport = View(rotation, zoom, centreTileX, centreTileY);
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
                EXPECT_NE(range->kind, ImageKind::StandInTrack) << image << " is " << range->what;
                for (const PathTrackModule* module : PathTrackModules()) {
                    PathTrackImage shown{};
                    if (TypeListed(types, module->rideType) && PathTrackImageOf(*module, image, shown))
                        typesDrawn.insert(module->rideType);
                }
            }
            if (zoom == 2) {
                size_t drawnAlong = 0;
                for (uint8_t type : types)
                    drawnAlong += PathTrackModuleOf(type) != nullptr;
                EXPECT_EQ(typesDrawn.size(), drawnAlong) << "each coaster type drew its own track";
            }
            if (keep != nullptr) {
                // The recorder drew nothing: draw again for the picture.
                std::fill(screen.begin(), screen.end(), uint8_t{0});
                ViewportRender(viewport, {screen.data(), 0, 0, ViewWidth, ViewHeight, 0, 0});
                const std::string name =
                    std::string(pictureName) + "_z" + std::to_string(zoom) + "_r" + std::to_string(rotation) + ".pcx";
                EXPECT_TRUE(PcxWrite((fs::path(keep) / name).string().c_str(),
                                     {screen.data(), ViewWidth, ViewHeight, ViewWidth, PaletteBuffer}));
            }

            // A piece is found when a click on its line over one of its tiles finds it; a piece whose
            // clicks find something of a ride in front of it (another ride, a gate) is hidden.
            struct Clicks {
                bool seen = false, found = false, hidden = false;
            };
            std::map<std::array<int, 6>, Clicks> pieces;
            int onScreen = 0;
            std::set<uint8_t> ridesFound;
            for (size_t i = 0; i < track.size(); i++) {
                const MapElement* element = track[i];
                const int32_t x = tiles[i][0] * TileSize, y = tiles[i][1] * TileSize;
                const TrackBlockRecord& block =
                    RideTrackBlockTables[element->TrackType()][element->TrackSequence()];
                const TrackOffset offset = TrackOffsetRotate(block.x, block.y, element->Direction());
                Clicks& clicks = pieces[{element->TrackRide(), element->TrackType(), element->Direction(),
                                         x - offset.x, y - offset.y, element->baseHeight * 4 - block.z}];
                // Zoomed out, a line one or two pixels wide may show only beside its own projection.
                const int reach = zoom == 0 ? 0 : 1;
                for (const ViewPoint& point : PiecePoints(*element, x, y, rotation))
                    for (int dy = -reach; dy <= reach && !clicks.found; dy++)
                        for (int dx = -reach; dx <= reach && !clicks.found; dx++) {
                            const int32_t sx = ((point.x - viewport.viewX) >> zoom) + dx;
                            const int32_t sy = ((point.y - viewport.viewY) >> zoom) + dy;
                            // A piece cut by the screen's edge may be drawn from a tile beyond it.
                            constexpr int Edge = 16;
                            if (sx < Edge || sy < Edge || sx >= ViewWidth - Edge || sy >= ViewHeight - Edge) continue;
                            if (!clicks.seen) onScreen++;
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
            // At zoom 2 the whole park is on the screen.
            if (zoom == 2) {
                EXPECT_EQ(ridesFound.size(), types.size());
            }
        }
}

} // namespace showcase
