// Painting a full 1024 x 768 view of the park, in frames per second: at zoom 0 once with the
// game's own painters, once with every tile drawn as a land image so the paint run has work in
// full whatever the painters draw so far, once over a busy park of paths, queue lines, path
// furniture, trees, flower beds, fences, large scenery and litter, and once over a busy landscape:
// hills, a lake with its faces, the park's fence, gridlines and ownership marks, rows of supports;
// the busy park and the busy landscape at every zoom; the busy park with a coaster's track,
// without and with five trains of riders, and with them and 1,000 guests about the view; and the
// pointer's picks over the busy park.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "coaster_build.h"
#include "core/effects.h"
#include "core/entity.h"
#include "core/game_command.h"
#include "core/game_state_image.h"
#include "core/land.h"
#include "core/land_rights.h"
#include "core/large_scenery.h"
#include "core/map.h"
#include "core/walls.h"
#include "gfx/sprite.h"
#include "paint/paint_run.h"
#include "paint/supports.h"
#include "paint/tile_paint.h"
#include "paint/viewport_render.h"
#include "park/startup_paths.h"
#include "people/guest.h"
#include "people/person.h"
#include "rides/ride.h"
#include "rides/vehicle.h"
#include "ui/input.h"
#include "ui/status_text.h"

namespace {

constexpr int ScreenWidth = 1024;
constexpr int ScreenHeight = 768;
constexpr uint32_t GrassImage = 0x5194;

bool LoadData() {
    static const bool loaded = [] {
        StartupPaths();
        LoadGraphicsData();
        MapReset();
        EntityStoreReset();
        RandomTerrain();
        return GraphicsDataBase != nullptr;
    }();
    return loaded;
}

void GrassPaint(MapElement&, uint8_t, int32_t z) {
    PaintInteractionKind = PaintKindSurface;
    PaintAddImage(GrassImage, 0, 0, int16_t(z), 32, 32, -1);
}

constexpr uint8_t BusyLand = 8;
constexpr int BusyFirst = 36, BusyLast = 92;
constexpr int EdgeDeltas[4][2] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};

MapElement* Add(int tileX, int tileY, uint8_t type, uint8_t base, uint8_t clearance, uint8_t quarters) {
    MapElement* element = MapElementInsert(tileX * TileSize, tileY * TileSize, base, quarters);
    if (element == nullptr) return nullptr;
    element->SetType(type);
    element->baseHeight = base;
    element->clearanceHeight = clearance;
    return element;
}

bool PathTile(int tileX, int tileY) {
    return tileX >= BusyFirst && tileX <= BusyLast && tileY >= BusyFirst && tileY <= BusyLast &&
           (tileX % 4 == 0 || tileY % 4 == 0);
}

// Rows of paths every four tiles (every eighth a queue line with banners), lamps, bins and benches
// along them, trees and flower beds between, fences, a temple now and then, and litter.
void BusyParkBuild() {
    MapReset();
    EntityStoreReset();
    for (int tileY = 0; tileY < MapSize; tileY++)
        for (int tileX = 0; tileX < MapSize; tileX++) {
            MapElement& surface = *MapTileFirst(tileX, tileY);
            surface.baseHeight = BusyLand;
            surface.clearanceHeight = BusyLand;
            surface.SetSurfaceSlope(0);
            surface.SetSurfaceWaterLevel(0);
        }
    for (int tileY = BusyFirst; tileY <= BusyLast; tileY++)
        for (int tileX = BusyFirst; tileX <= BusyLast; tileX++) {
            if (PathTile(tileX, tileY)) {
                MapElement* path = Add(tileX, tileY, MapElementTypePath, BusyLand, BusyLand + 8, 0x0f);
                if (path == nullptr) continue;
                const bool queue = tileY % 8 == 4 && tileX % 4 != 0;
                path->SetPathType(queue ? 0 : 1 + (tileX / 8) % 3);
                path->SetPathAddition(queue ? 0 : uint8_t(1 + (tileX + tileY) % 4));
                path->SetPathQueueRide(0xff);
                path->SetPathHasQueueBanner(queue && tileX % 4 == 1);
                uint8_t connections = 0;
                for (int edge = 0; edge < 4; edge++) {
                    const int* d = EdgeDeltas[edge];
                    const int* e = EdgeDeltas[(edge + 1) & 3];
                    if (PathTile(tileX + d[0], tileY + d[1])) connections |= uint8_t(1 << edge);
                    if (PathTile(tileX + d[0], tileY + d[1]) && PathTile(tileX + e[0], tileY + e[1]) &&
                        PathTile(tileX + d[0] + e[0], tileY + d[1] + e[1]))
                        connections |= uint8_t(0x10 << edge);
                }
                path->SetPathEdgesAndCorners(connections);
                continue;
            }
            const int pick = (tileX * 7 + tileY * 13) % 11;
            if (pick < 5) {
                MapElement* tree =
                    Add(tileX, tileY, MapElementTypeSmallScenery, BusyLand, BusyLand + 32, 0x0f);
                if (tree != nullptr) tree->SetSmallSceneryType(uint8_t(pick * 7));
            } else if (pick < 8) {
                MapElement* bed = Add(tileX, tileY, MapElementTypeSmallScenery, BusyLand, BusyLand + 2, 0x0f);
                if (bed != nullptr) bed->SetSmallSceneryType(uint8_t(0x3d + pick - 5));
            } else if (pick == 8 && tileX % 4 == 1 && tileY % 4 == 1) {
                for (int tile = 0; tile < 4; tile++) {
                    MapElement* temple = Add(tileX + tile % 2, tileY + tile / 2, MapElementTypeLargeScenery,
                                             BusyLand, BusyLand + 24, 0x0f);
                    if (temple != nullptr) temple->SetLargeScenery(2, uint8_t(tile));
                }
            }
            if (tileX % 4 == 2) {
                MapElement* wall = Add(tileX, tileY, MapElementTypeWall, BusyLand, BusyLand + 4, 0);
                if (wall == nullptr) continue;
                wall->SetWallTypeOnEdge(0, 0xff);
                wall->SetWallTypeOnEdge(1, 0xff);
                wall->SetWallTypeOnEdge(2, 0xff);
                wall->SetWallTypeOnEdge(3, 0xff);
                wall->SetWallTypeOnEdge(1, uint8_t(tileY % 3));
            }
        }
    for (int i = 0; i < 400; i++) {
        Entity* litter = EntityAllocate(0);
        if (litter == nullptr) break;
        litter->type = EntityTypeLitter;
        litter->kind = uint8_t(i % LitterKindCount);
        litter->halfWidth = 6;
        litter->heightAbove = 6;
        litter->heightBelow = 3;
        const int tile = BusyFirst + 4 * (i % 14);
        EntityMove(*litter, int16_t(tile * TileSize + 8 + i % 16),
                   int16_t((BusyFirst + i / 14) * TileSize + 10), int16_t(BusyLand * HeightUnitWorldZ));
    }
}

// Renders a full view centred on a map point with a land painter in place, as often as asked.
void PaintView(benchmark::State& state, MapElementPainter land, int32_t x, int32_t y, int32_t z,
               uint16_t viewFlags = 0, uint8_t zoom = 0) {
    const MapElementPainter saved = MapElementPaintTable[MapElementTypeSurface];
    if (land != nullptr) MapElementPaintTable[MapElementTypeSurface] = land;
    std::vector<uint8_t> pixels(ScreenWidth * ScreenHeight);
    const DrawTarget screen = {pixels.data(), 0, 0, ScreenWidth, ScreenHeight, 0, 0};
    ViewportRecord viewport = ViewportMake(0, 0, ScreenWidth, ScreenHeight, 0, 0, zoom, viewFlags);
    const ViewPoint origin = ViewportCentreOnMap(viewport, x, y, z);
    viewport.viewX = int16_t(origin.x);
    viewport.viewY = int16_t(origin.y);
    for (auto _ : state) {
        ViewportRender(viewport, screen);
        benchmark::DoNotOptimize(pixels.data());
        benchmark::ClobberMemory();
    }
    MapElementPaintTable[MapElementTypeSurface] = saved;
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_PaintView(benchmark::State& state) {
    if (!LoadData()) return state.SkipWithError("no data set beside the benchmark");
    PaintView(state, nullptr, 2048, 2048, 64);
}
void BM_PaintViewAllGrass(benchmark::State& state) {
    if (!LoadData()) return state.SkipWithError("no data set beside the benchmark");
    PaintView(state, GrassPaint, 2048, 2048, 64);
}

// Ride pieces above the land stand on supports: wooden in even rows, metal in odd ones.
void SupportedPiecePaint(MapElement&, uint8_t, int32_t z) {
    if ((PaintTileY >> 5) & 1) {
        MetalSupportsPaint(4, 0, z, 0, 0);
        MetalSupportsPaint(1, 3, z, 0, 0);
    } else {
        WoodenSupportsPaint(uint8_t((PaintTileX >> 5) & 1), z, 0, 0);
    }
    PaintInteractionKind = PaintKindRide;
    PaintAddImage(0x5886, 0, 0, int16_t(z), 32, 32, 2);
}

// On the random terrain around the map's middle: an owned square behind the park's fence with land
// for sale around it, a lake raised over the hills, and rows of ride pieces above the ground.
void BusyLandscapeBuild() {
    constexpr GameCommand WaterRaise = GameCommand::WaterRaise;
    constexpr uint16_t Free = GameCommandFlagApply | GameCommandFlagFree;
    for (int y = 0; y < MapSize; y++)
        for (int x = 0; x < MapSize; x++) {
            const bool owned = x >= 48 && x <= 80 && y >= 48 && y <= 80;
            MapTileFirst(x, y)->SetSurfaceOwnership(owned ? OwnershipLandOwned : OwnershipLandForSale);
        }
    for (int y = 1; y < MapSize - 1; y++)
        for (int x = 1; x < MapSize - 1; x++)
            ParkFenceUpdate(x * TileSize, y * TileSize);
    for (int i = 0; i < 6; i++) {
        GameCommandArgs args;
        MapAreaPack(args, 56 * TileSize, 56 * TileSize, 66 * TileSize, 64 * TileSize);
        GameCommandExecute(WaterRaise, Free, args);
    }
    for (int y = 58; y <= 74; y += 2)
        for (int x = 50; x <= 78; x++) {
            const MapElement& surface = *MapTileFirst(x, y);
            const int ground = std::max<int>(surface.baseHeight, surface.SurfaceWaterLevel() * 4);
            Add(x, y, MapElementTypeTrack, uint8_t(ground + 24), uint8_t(ground + 28), 0x0f);
        }
}

void BM_PaintBusyLandscape(benchmark::State& state) {
    if (!LoadData()) return state.SkipWithError("no data set beside the benchmark");
    BusyLandscapeBuild();
    const MapElementPainter saved = MapElementPaintTable[MapElementTypeTrack];
    MapElementPaintTable[MapElementTypeTrack] = SupportedPiecePaint;
    PaintView(state, nullptr, 2048, 2048, 64, ViewFlagGridlines | ViewFlagLandOwnership,
              uint8_t(state.range(0)));
    MapElementPaintTable[MapElementTypeTrack] = saved;
    MapReset();
    EntityStoreReset();
    RandomTerrain();
}

void BM_PaintBusyPark(benchmark::State& state) {
    if (!LoadData()) return state.SkipWithError("no data set beside the benchmark");
    BusyParkBuild();
    const int32_t centre = (BusyFirst + BusyLast) / 2 * TileSize;
    PaintView(state, nullptr, centre, centre, BusyLand * HeightUnitWorldZ, 0, uint8_t(state.range(0)));
    // The other benchmarks paint the random terrain.
    MapReset();
    EntityStoreReset();
    RandomTerrain();
}

// Five rows of a coaster's track above the busy park's paths, each with a train of six cars, every
// seat taken: the cars and their riders are what the view adds.
constexpr int TrainRows = 5, TrainCars = 6, TrainSeats = 4;
constexpr uint8_t TrackLand = BusyLand + 8;

void CoasterRowsBuild(bool withTrains) {
    for (RideRecord& record : GameState.rideArray)
        record.type = RideTypeNone;
    RideRecord& ride = GameState.rideArray[0];
    ride = {};
    ride.type = RideTypeSteelRollerCoaster;
    ride.trackMainColour = 4;
    ride.trackAdditionalColour = 7;
    ride.supportColour = 11;
    for (int row = 0; row < TrainRows; row++) {
        const int tileY = BusyFirst + 6 + row * 10;
        for (int tileX = BusyFirst + 4; tileX <= BusyLast - 4; tileX++) {
            MapElement* track = Add(tileX, tileY, MapElementTypeTrack, TrackLand, TrackLand + 4, 0x0f);
            if (track != nullptr) track->TrackInit({.clearanceHeight = TrackLand + 4, .piece = 0, .ride = 0});
        }
        if (!withTrains) continue;
        for (int car = 0; car < TrainCars; car++) {
            Entity* entity = EntityAllocate(0);
            if (entity == nullptr) return;
            entity->type = EntityTypeVehicle;
            entity->kind = car == 0 ? VehicleKindHead : VehicleKindTail;
            entity->halfWidth = 14;
            entity->heightAbove = 24;
            entity->heightBelow = 7;
            VehicleFields& fields = VehicleOf(*entity);
            fields.vehicleType = 22;
            fields.colours[0] = 18;
            fields.colours[1] = 2;
            fields.carAhead = EntityNone;
            for (int seat = 0; seat < TrainSeats; seat++) {
                Entity* rider = EntityAllocate(0);
                if (rider == nullptr) return;
                rider->type = EntityTypePerson;
                PersonOf(*rider).tshirtColour = uint8_t(seat * 5 + car);
                fields.riders[seat] = rider->index;
            }
            fields.ridersSeated = TrainSeats;
            EntityMove(*entity, int16_t((BusyFirst + 20 + row * 3) * TileSize + car * 7),
                       int16_t(tileY * TileSize + 16), int16_t(TrackLand * HeightUnitWorldZ + 4));
        }
    }
}

// Guests spread over the tiles around the view's centre, two or so to a tile, each in its own
// colours, carrying something or not, facing every way at every step of the walk.
constexpr int CrowdGuests = 1000;

void CrowdBuild() {
    constexpr int Across = 24;
    const int first = (BusyFirst + BusyLast) / 2 - Across / 2;
    for (int i = 0; i < CrowdGuests; i++) {
        Entity* entity = EntityAllocate(0);
        if (entity == nullptr) return;
        entity->type = EntityTypePerson;
        entity->direction = uint8_t((i * 8) & 31);
        entity->halfWidth = 8;
        entity->heightAbove = 28;
        entity->heightBelow = 16;
        PersonRecord& fields = PersonOf(*entity);
        fields.spriteType = uint8_t(i % 3 == 0 ? 12 + i % 15 : 0);
        fields.tshirtColour = uint8_t(i % 32);
        fields.trousersColour = uint8_t((i / 32) % 32);
        fields.action = PersonActionNone;
        fields.animationFrame = uint8_t(i % 8);
        const int tile = i / 2;
        EntityMove(*entity, int16_t((first + tile % Across) * TileSize + 8 + (i & 1) * 16),
                   int16_t((first + tile / Across % Across) * TileSize + 16),
                   int16_t(BusyLand * HeightUnitWorldZ));
    }
}

// The busy park with the coaster's track: without trains (0), with its five trains and their
// riders (1), and with them and the crowd of guests (2).
void BM_PaintBusyParkTrains(benchmark::State& state) {
    if (!LoadData()) return state.SkipWithError("no data set beside the benchmark");
    BusyParkBuild();
    CoasterRowsBuild(state.range(0) != 0);
    if (state.range(0) == 2) CrowdBuild();
    const int32_t centre = (BusyFirst + BusyLast) / 2 * TileSize;
    PaintView(state, nullptr, centre, centre, BusyLand * HeightUnitWorldZ);
    MapReset();
    EntityStoreReset();
    RandomTerrain();
}

// The coasters whose track is drawn along its cars' line, one of each type on the hill circuit in
// rows side by side, filling a 1024 x 768 view at zoom 0: the track, its supports and platforms.
// Target: 2 ms a view.
void BM_PaintCoasterTypes(benchmark::State& state) {
    if (!LoadData()) return state.SkipWithError("no data set beside the benchmark");
    using namespace coaster_build;
    FlatOwnedLand();
    constexpr uint8_t Types[] = {RideTypeWoodenRollerCoaster, RideTypeWoodenCrazyRodentRollerCoaster,
                                 RideTypeSingleRailRollerCoaster, RideTypeCarRide, RideTypeBobsledRollerCoaster,
                                 RideTypeSteelRollerCoaster, RideTypeWaterSlide, RideTypeMineTrainRollerCoaster};
    int row = 0;
    for (uint8_t type : Types)
        if (CoasterBuild(type, 20 + RowsApart * row++, HillCircuit()) == NoRide)
            return state.SkipWithError("a coaster could not be built");
    PaintView(state, nullptr, (StartTileX - 6) * TileSize, (20 + RowsApart * 4) * TileSize, TrackZ);
    MapReset();
    EntityStoreReset();
    RideStoreReset();
    RandomTerrain();
}

// The pointer's work of one frame over the busy park at zoom 0: the left-click pick, the right-click
// pick and the status text they write. Target: under 0.5 ms a frame.
void BM_PointerWorkBusyPark(benchmark::State& state) {
    if (!LoadData()) return state.SkipWithError("no data set beside the benchmark");
    BusyParkBuild();
    const int32_t centre = (BusyFirst + BusyLast) / 2 * TileSize;
    ViewportRecord& viewport = ViewportArray[0];
    viewport = ViewportMake(0, 0, ScreenWidth, ScreenHeight, 0, 0, 0);
    const ViewPoint origin = ViewportCentreOnMap(viewport, centre, centre, BusyLand * HeightUnitWorldZ);
    viewport.viewX = int16_t(origin.x);
    viewport.viewY = int16_t(origin.y);
    // With a building tool on, paths and scenery get their right-click hints: the most text to write.
    InputFlags |= InputFlagToolActive | InputFlagBuildingTool;
    // The pointer wanders over the view, a new place each frame.
    int point = 0, found = 0;
    for (auto _ : state) {
        const int32_t x = 37 + (point * 97) % (ScreenWidth - 74), y = 29 + (point * 61) % (ScreenHeight - 58);
        point++;
        found += ViewportClickPick(x, y).kind != 0;
        found += MapTooltipText(x, y).kind != 0;
        benchmark::DoNotOptimize(MapTooltipArgs[0]);
    }
    // How often a pick found something: the picks did real work.
    state.counters["found"] = double(found) / double(std::max<int64_t>(1, 2 * state.iterations()));
    InputFlags = 0;
    viewport = {};
    MapReset();
    EntityStoreReset();
    RandomTerrain();
}

} // namespace

BENCHMARK(BM_PaintView)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintViewAllGrass)->Unit(benchmark::kMillisecond);
// By zoom: 0, 1 and 2.
BENCHMARK(BM_PaintBusyPark)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PointerWorkBusyPark)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintBusyLandscape)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
// Without trains, with them, and with them and 1,000 guests: the trains, riders and guests together
// may add at most a quarter.
BENCHMARK(BM_PaintCoasterTypes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintBusyParkTrains)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
