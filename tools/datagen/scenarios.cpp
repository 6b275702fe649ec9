// The stand-in scenarios: small parks built tile by tile through the game's own commands, as a
// player with the scenario's money and land would build them, then saved with the game's writer.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "core/date.h"
#include "core/entity.h"
#include "core/entrance.h"
#include "core/footpath.h"
#include "core/game_command.h"
#include "core/game_state_image.h"
#include "core/land.h"
#include "core/land_rights.h"
#include "core/map.h"
#include "core/random.h"
#include "core/small_scenery.h"
#include "core/water.h"
#include "core/weather.h"
#include "datagen.h"
#include "gfx/user_strings.h"
#include "paint/paint_run.h"
#include "paint/park_view.h"
#include "park/news.h"
#include "park/park.h"
#include "park/research.h"
#include "park/saved_game.h"
#include "people/staff.h"
#include "rides/maze.h"
#include "rides/ride.h"
#include "rides/ride_commands.h"
#include "rides/ride_type.h"
#include "rides/track.h"
#include "rides/track_piece_shapes.h"
#include "rides/track_pieces.h"

namespace {

// Building a scenario costs the park nothing: its money is the player's to spend.
constexpr uint16_t BuildFlags = GameCommandFlagApply | GameCommandFlagFree;

// Every park stands in the same frame: its own land by the map's +y edge, land for sale around it
// (with the road in), and construction rights for sale around that.
struct TileBox {
    int x1, y1, x2, y2;
    bool Holds(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};
constexpr TileBox OwnedLand{48, 92, 79, 121};
constexpr TileBox LandForSale{42, 86, 85, 126};
constexpr TileBox RightsForSale{36, 80, 91, 126};
// The park entrance's middle tile; the road runs from it along +y to the map's edge.
constexpr int EntranceTileX = 63;
constexpr int EntranceTileY = OwnedLand.y2;
constexpr int RoadEndTileY = LandForSale.y2;
// The park's main walk runs from the entrance towards -y, crossed by one row.
constexpr int WalkEndTileY = 96;
constexpr int CrossRowY = 108;
constexpr uint8_t PathTarmac = 1;
constexpr uint8_t PathAdditionLamps = 1;
constexpr uint8_t PathAdditionBin = 3;
constexpr uint8_t PathAdditionBench = 4;
constexpr uint8_t StallPiece = 118;
constexpr uint8_t InspectionEvery10Minutes = 0; // the first inspection interval setting
constexpr uint8_t ParkEntranceFacingOut = 1;    // towards +y
constexpr uint32_t ParkEntranceFee = 100;
constexpr uint8_t ClimateDry = 2; // the climate with the fewest rainy days
constexpr uint8_t GuestStartingHunger = 95;
constexpr uint8_t GuestStartingThirst = 80;
constexpr uint8_t GladGuestHappiness = 200;
constexpr uint8_t GladGuestHunger = 85;
// Record directions: towards -x, +y, +x, -y.
constexpr uint8_t TowardsMinusX = 0, TowardsPlusY = 1, TowardsPlusX = 2, TowardsMinusY = 3;

[[noreturn]] void Fail(const char* scenario, const char* what) {
    std::fprintf(stderr, "datagen: %s: %s failed (game text %u)\n", scenario, what,
                 unsigned{GameCommandErrorText});
    std::exit(1);
}

struct Builder {
    const char* scenario;

    int32_t Run(GameCommand command, GameCommandArgs args, const char* what) const {
        GameCommandErrorText = GameCommandNoText;
        const int32_t result = GameCommandExecute(command, BuildFlags, args);
        if (result == GameCommandFailure) Fail(scenario, what);
        return result;
    }
    // Whether the command would succeed; nothing changes.
    bool Fits(GameCommand command, GameCommandArgs args) const {
        return GameCommandExecute(command, GameCommandFlagFree, args) != GameCommandFailure;
    }
    uint32_t RunForOutput(GameCommand command, GameCommandArgs args, const char* what) const {
        GameCommandErrorText = GameCommandNoText;
        if (GameCommandExecute(command, BuildFlags, args) == GameCommandFailure) Fail(scenario, what);
        return args.output;
    }
};

GameCommandArgs TileArgs(int tileX, int tileY, uint32_t value0 = 0, uint32_t value1 = 0) {
    GameCommandArgs args;
    args.x = tileX * TileSize;
    args.y = tileY * TileSize;
    args.values[0] = value0;
    args.values[1] = value1;
    return args;
}

GameCommandArgs AreaArgs(int tileX1, int tileY1, int tileX2, int tileY2, uint32_t value2 = 0) {
    GameCommandArgs args;
    args.x = tileX1 * TileSize;
    args.y = tileY1 * TileSize;
    MapAreaPack(args, tileX1 * TileSize, tileY1 * TileSize, tileX2 * TileSize, tileY2 * TileSize);
    args.values[2] = value2;
    return args;
}

// A new, empty world, its terrain drawn from `seed`.
void WorldStart(uint32_t seed) {
    GameState.randomState = RandomStateRecord{seed, seed * 2654435761u + 1};
    ParkNameClear();
    UserStringsReset();
    EntityStoreReset();
    RideStoreReset();
    MapReset();
    ParkReset();
    DateReset();
    ClimateReset(0);
    NewsReset();
    TilePointersRebuild();
    EntitySpatialRebuild();
}

// The park takes every tile it will build or landscape on; the ones beyond its own land are
// given back once the park stands (LandFrameFinish).
void LandFrameTake(const Builder& build) {
    for (int y = LandForSale.y1; y <= LandForSale.y2; y++)
        for (int x = LandForSale.x1; x <= LandForSale.x2; x++) {
            build.Run(GameCommand::LandRightsBuy, TileArgs(x, y, LandRightsOfferLandForSale),
                      "offering land");
            build.Run(GameCommand::LandRightsBuy, TileArgs(x, y, LandRightsBuyLand), "buying land");
        }
}

void LandFrameFinish(const Builder& build, const TileBox& owned = OwnedLand) {
    for (int y = RightsForSale.y1; y <= RightsForSale.y2; y++)
        for (int x = RightsForSale.x1; x <= RightsForSale.x2; x++) {
            if (owned.Holds(x, y)) continue;
            if (LandForSale.Holds(x, y)) {
                build.Run(GameCommand::LandRightsBuy, TileArgs(x, y, LandRightsGiveUpLand), "giving up land");
            } else {
                build.Run(GameCommand::LandRightsBuy,
                          TileArgs(x, y, LandRightsOfferConstructionRightsForSale), "offering rights");
            }
        }
}

// The land of the frame made level at `height`, a multiple of a land step.
void LandLevel(const Builder& build, uint8_t height) {
    for (int y = LandForSale.y1; y <= LandForSale.y2; y++)
        for (int x = LandForSale.x1; x <= LandForSale.x2; x++)
            build.Run(GameCommand::SetLandHeightCommand, TileArgs(x, y, height, 0), "levelling land");
}

void Path(const Builder& build, int tileX, int tileY, uint8_t height, uint8_t type = PathTarmac,
          uint8_t addition = 0) {
    build.Run(GameCommand::FootpathPlace, FootpathPlaceArgs(tileX, tileY, height, type, 0, addition),
              "building a path");
}

// The path on the tile at `height`; none when there is none.
MapElement* PathFind(int tileX, int tileY, uint8_t height) {
    return TileFind(tileX, tileY, [height](const MapElement& element) {
        return element.Type() == MapElementTypePath && element.baseHeight == height;
    });
}

// The road's last tile leads on over the map's edge, as a scenario's data holds it: arriving guests
// walk in from there and leaving guests walk off and are gone. No command joins a path to the edge.
void RoadEndOpen(const Builder& build, uint8_t land) {
    MapElement* road = PathFind(EntranceTileX, RoadEndTileY, land);
    if (road == nullptr) Fail(build.scenario, "finding the road's end");
    road->SetPathEdgesAndCorners(uint8_t(road->PathEdgesAndCorners() | 1 << TowardsPlusY));
}

// The entrance, the road to the map's edge where guests arrive, and the park's walks.
void EntranceAndWalks(const Builder& build, uint8_t land) {
    build.Run(GameCommand::ParkEntrancePlace,
              ParkEntrancePlaceArgs(EntranceTileX * TileSize, EntranceTileY * TileSize, land / 4,
                                    ParkEntranceFacingOut),
              "placing the park entrance");
    for (int y = EntranceTileY + 1; y <= RoadEndTileY; y++)
        Path(build, EntranceTileX, y, land);
    RoadEndOpen(build, land);
    for (int y = EntranceTileY - 1; y >= WalkEndTileY; y--)
        Path(build, EntranceTileX, y, land, PathTarmac, y % 4 == 0 ? PathAdditionLamps : 0);
    for (int x = OwnedLand.x1 + 3; x <= OwnedLand.x2 - 3; x++) {
        if (x == EntranceTileX) continue;
        const uint8_t addition = x % 6 == 0 ? PathAdditionBench : x % 6 == 3 ? PathAdditionBin : 0;
        Path(build, x, CrossRowY, land, PathTarmac, addition);
    }
    GuestArrivalPoint& arrival = GameState.parkRecord.arrivalPoints[0];
    arrival.x = uint16_t(EntranceTileX * TileSize + TileSize / 2);
    arrival.y = uint16_t(RoadEndTileY * TileSize + TileSize / 2);
    arrival.height = uint8_t(land / 4); // world z 16 x height
    arrival.direction = ParkEntranceFacingOut;
}

// A queue line from behind a ride entrance at (tileX, tileY) facing `direction`, `length` tiles
// long, its far end joined to a walk.
void QueueLine(const Builder& build, int tileX, int tileY, uint8_t direction, int length, uint8_t land) {
    const uint8_t back = EntranceQueueSide(direction);
    const int stepX = back == TowardsMinusX ? -1 : back == TowardsPlusX ? 1 : 0;
    const int stepY = back == TowardsMinusY ? -1 : back == TowardsPlusY ? 1 : 0;
    for (int i = 1; i <= length; i++)
        Path(build, tileX + stepX * i, tileY + stepY * i, land, FootpathTypeQueue);
}

// A flat ride on its 3 x 3 base around (tileX, tileY), entrance and exit on the side towards the
// cross walk facing it, the queue and the exit path running to the walk. Opened.
uint8_t FlatRide(const Builder& build, uint8_t type, int tileX, int tileY, uint8_t land) {
    const bool belowWalk = tileY > CrossRowY;
    const uint8_t ride =
        uint8_t(build.RunForOutput(GameCommand::RideCreate, RideCommandArgs(type), "creating a flat ride"));
    build.Run(GameCommand::TrackPiecePlace,
              TrackPiecePlaceArgs(tileX * TileSize, tileY * TileSize, land * HeightUnitWorldZ, ride, 123, 0),
              "placing the flat ride");
    const int sideY = belowWalk ? tileY - 2 : tileY + 2;
    const uint8_t facing = belowWalk ? TowardsPlusY : TowardsMinusY;
    build.Run(GameCommand::RideEntranceExitPlaceCommand,
              RideEntranceExitPlaceArgs((tileX - 1) * TileSize, sideY * TileSize, ride, 0, 0, facing),
              "placing the flat ride's entrance");
    build.Run(GameCommand::RideEntranceExitPlaceCommand,
              RideEntranceExitPlaceArgs((tileX + 1) * TileSize, sideY * TileSize, ride, 1, 0, facing),
              "placing the flat ride's exit");
    const int queueLength = std::abs(CrossRowY - sideY) - 1;
    QueueLine(build, tileX - 1, sideY, facing, queueLength, land);
    for (int y = sideY + (belowWalk ? -1 : 1); y != CrossRowY; y += belowWalk ? -1 : 1)
        Path(build, tileX + 1, y, land);
    return ride;
}

void RideName(const Builder& build, uint8_t ride, const char* name) {
    GameCommandArgs parts[3];
    GameCommandNameSplit(name, parts);
    for (GameCommandArgs& part : parts) {
        part.x = ride;
        build.Run(GameCommand::RideRename, part, "naming a ride");
    }
}

void ParkName(const Builder& build, const char* name) {
    GameCommandArgs parts[3];
    GameCommandNameSplit(name, parts);
    for (GameCommandArgs& part : parts)
        build.Run(GameCommand::ParkRename, part, "naming the park");
}

// Building for free leaves a ride's overview tile alone, where a player's first piece would set it;
// the scenario holds it as a player's park would, so the ride window has an overall view.
void OverviewTileKeep(uint8_t ride) {
    RideRecord* record = RideGet(ride);
    if (record != nullptr && record->overviewTile == TilePositionNone)
        record->overviewTile = record->stationStart[0];
}

void RideOpen(const Builder& build, uint8_t ride) {
    OverviewTileKeep(ride);
    build.Run(GameCommand::RideSetStatus, RideCommandArgs(ride, RideStatusOpen), "opening a ride");
}

// Trees on the park's free land, away from the walks and the ground kept clear: a tile takes one when
// it is free.
void Trees(const Builder& build, const TileBox& area, int spacing, uint32_t seed,
           const TileBox& keepClear = TileBox{-1, -1, -1, -1}) {
    for (int y = area.y1; y <= area.y2; y++)
        for (int x = area.x1; x <= area.x2; x++) {
            if (keepClear.Holds(x, y)) continue;
            const uint32_t hash = (uint32_t(x) * 73856093u) ^ (uint32_t(y) * 19349663u) ^ seed;
            if (hash % uint32_t(spacing) != 0) continue;
            const GameCommandArgs args = TileArgs(x, y, hash / 7 % 0x1e);
            if (build.Fits(GameCommand::SmallSceneryPlace, args))
                build.Run(GameCommand::SmallSceneryPlace, args, "planting a tree");
        }
}

// Low shrubs, which leave the view from a ride over them open.
void Shrubs(const Builder& build, const TileBox& area) {
    constexpr uint8_t ShrubTypes[] = {47, 48};
    for (int y = area.y1; y <= area.y2; y++)
        for (int x = area.x1; x <= area.x2; x++) {
            const GameCommandArgs args = TileArgs(x, y, ShrubTypes[(x + y) % 2]);
            if (build.Fits(GameCommand::SmallSceneryPlace, args))
                build.Run(GameCommand::SmallSceneryPlace, args, "planting a shrub");
        }
}

struct Objective {
    uint8_t type;
    uint8_t year;
    uint16_t guests;
    int32_t parkValue;
};

void ParkSettings(const Builder& build, const char* parkName, const Objective& objective,
                  uint16_t landPrice) {
    ParkName(build, parkName);
    ParkRecord& park = GameState.parkRecord;
    park.objectiveType = objective.type;
    park.objectiveYear = objective.year;
    park.objectiveGuests = objective.guests;
    park.objectiveParkValue = objective.parkValue;
    park.landPrice = landPrice;
    park.constructionRightsPrice = uint16_t(landPrice / 3);
    // Guests come in fed: they ride first and grow hungry and thirsty within the day.
    park.guestStartingHunger = GuestStartingHunger;
    park.guestStartingThirst = GuestStartingThirst;
    park.guestStartingHappiness = 0; // the usual; a park before may have left its own
    build.Run(GameCommand::ParkEntranceFeeSet, TileArgs(0, 0, ParkEntranceFee), "setting the entrance fee");
}

// Guests of a park open from the start come in glad to be there, which lets those who like milder
// rides try the gentle ones, and grow hungry within the hour, so that those who eat have a need of
// the bathroom within the month.
void GuestsComeGlad() {
    ParkRecord& park = GameState.parkRecord;
    park.guestStartingHappiness = GladGuestHappiness;
    park.guestStartingHunger = GladGuestHunger;
}

// The frame, levelled land, the entrance and walks. Returns the land height.
uint8_t ParkBase(const Builder& build, uint32_t seed, uint8_t land) {
    WorldStart(seed);
    LandFrameTake(build);
    LandLevel(build, land);
    EntranceAndWalks(build, land);
    return land;
}

// Where a scenario's player starts looking: a tile at a zoom; none for the park entrance at zoom 0.
struct SavedView {
    int tileX = -1, tileY = -1;
    uint8_t zoom = 0;
};

bool ScenarioWrite(const std::string& path, uint16_t number, const char* name, const SavedView& view = {}) {
    GameState.scenarioNumber = number;
    std::memset(GameState.scenarioName, 0, sizeof GameState.scenarioName);
    std::snprintf(GameState.scenarioName, sizeof GameState.scenarioName, "%s", name);
    SaveInfoFill();
    // The player starts looking at the park entrance, at zoom 0 in rotation 0, unless told otherwise.
    CurrentRotation = 0;
    GameState.savedViewCentre = SavedViewCentreRecord{0, 0, 0, 0};
    ViewportRecord viewport = ParkViewViewport({nullptr, 0, 0, 640, 480, 0, 0});
    if (view.tileX >= 0) {
        viewport = ViewportMake(0, 0, 640, 480, 0, 0, view.zoom);
        const int32_t x = view.tileX * TileSize + TileSize / 2, y = view.tileY * TileSize + TileSize / 2;
        const ViewPoint origin =
            ViewportCentreOnMap(viewport, x, y, MapSurfaceAt(x, y)->baseHeight * HeightUnitWorldZ);
        viewport.viewX = int16_t(origin.x);
        viewport.viewY = int16_t(origin.y);
    }
    GameState.savedViewCentre = ViewportSavedCentre(viewport);
    return FileNameBufferSet(path.c_str()) && ScenarioSave() == FileResult::Done;
}

// What a park has from the start, what it researches in order, and pairs of the latter that may
// swap places when the scenario starts.
struct ResearchPlan {
    std::vector<ResearchEntry> invented;
    std::vector<ResearchEntry> toResearch;
    std::vector<ResearchEntry> swapPairs; // two entries a pair
};

// Every park starts with the common scenery sets and the rides it has built.
const std::vector<ResearchEntry> CommonSceneryInvented = {
    {ResearchItemScenerySet(0), ResearchCategoryScenery},
    {ResearchItemScenerySet(1), ResearchCategoryScenery},
    {ResearchItemScenerySet(2), ResearchCategoryScenery},
    {ResearchItemScenerySet(3), ResearchCategoryScenery},
    {ResearchItemScenerySet(4), ResearchCategoryScenery},
    {ResearchItemScenerySet(5), ResearchCategoryScenery},
    {ResearchItemScenerySet(7), ResearchCategoryScenery},
    {ResearchItemScenerySet(8), ResearchCategoryScenery},
    {ResearchItemScenerySet(9), ResearchCategoryScenery},
    {ResearchItemScenerySet(10), ResearchCategoryScenery},
    {ResearchItemScenerySet(11), ResearchCategoryScenery},
};

void ResearchListWrite(const char* scenario, const ResearchPlan& plan) {
    ParkRecord& park = GameState.parkRecord;
    std::memset(park.researchItemList, 0, sizeof park.researchItemList);
    int index = 0;
    const auto put = [&](ResearchEntry entry) {
        if (index >= ResearchItemCapacity) Fail(scenario, "writing the research list");
        ResearchEntrySet(park, index++, entry);
    };
    for (const ResearchEntry& entry : CommonSceneryInvented)
        put(entry);
    for (const ResearchEntry& entry : plan.invented)
        put(entry);
    put({ResearchEndOfInvented, 0});
    for (const ResearchEntry& entry : plan.toResearch)
        put(entry);
    put({ResearchEndOfToResearch, 0});
    for (const ResearchEntry& entry : plan.swapPairs)
        put(entry);
    put({ResearchEndOfList, 0});
    if (!ResearchListValid(park)) Fail(scenario, "checking the research list");
    park.researchFundingLevel = 2;
    park.researchPriorities = ResearchCategoriesAll;
}

constexpr ResearchEntry Ride(uint8_t rideType, uint8_t category) {
    return {ResearchItemRideType(rideType), category};
}

// Park 1: a flat meadow with a merry-go-round by the cross walk.
void MeadowBuild() {
    const Builder build{"Willow Meadow"};
    const uint8_t land = ParkBase(build, 0x6d656164, 28);
    const uint8_t ride = FlatRide(build, RideTypeMerryGoRound, 58, 102, land);
    RideName(build, ride, "Meadow Carousel");
    RideOpen(build, ride);
    Trees(build, OwnedLand, 5, 1);
    LandFrameFinish(build);
    ParkSettings(build, "Willow Meadow", {ObjectiveGuestsAndRating, 2, 300, 0}, 200);
    ResearchListWrite(build.scenario,
                      {{Ride(RideTypeMerryGoRound, ResearchCategoryGentleRide),
                        Ride(RideTypeDrinkStall, ResearchCategoryShop)},
                       {Ride(RideTypeIceCreamStall, ResearchCategoryShop),
                        Ride(RideTypeFerrisWheel, ResearchCategoryGentleRide),
                        {ResearchItemScenerySet(6), ResearchCategoryScenery},
                        Ride(RideTypeSwingingShip, ResearchCategoryThrillRide),
                        Ride(RideTypeWoodenRollerCoaster, ResearchCategoryRollerCoaster),
                        {ResearchItemVehicle(RideTypeWoodenRollerCoaster, 1), ResearchCategoryRollerCoaster},
                        {ResearchItemTrackFeature(RideTypeWoodenRollerCoaster, TrackFeatureBrakes),
                         ResearchCategoryRideImprovements}},
                       {Ride(RideTypeIceCreamStall, ResearchCategoryShop),
                        Ride(RideTypeFerrisWheel, ResearchCategoryGentleRide),
                        Ride(RideTypeSwingingShip, ResearchCategoryThrillRide),
                        Ride(RideTypeWoodenRollerCoaster, ResearchCategoryRollerCoaster)}});
}

// Park 2: hills to the west, a lake to the east, a twisting flat ride between them.
void HillsAndLakeBuild() {
    const Builder build{"Heron Lake Hills"};
    const uint8_t land = ParkBase(build, 0x6c616b65, 28);
    // Hills: areas raised step by step, each smaller than the one below, then smoothed.
    for (int step = 0; step < 4; step++)
        build.Run(GameCommand::LandSmoothRaiseLower, AreaArgs(50 + step, 94 + step, 54 - step, 104 - step, 1),
                  "raising a hill");
    for (int step = 0; step < 3; step++)
        build.Run(GameCommand::LandSmoothRaiseLower,
                  AreaArgs(45 + step, 111 + step, 48 - step, 117 - step, 1), "raising a hill");
    // The lake: land lowered twice, then water raised to the old land's level.
    for (int step = 0; step < 2; step++)
        build.Run(GameCommand::LandLower,
                  AreaArgs(69 + step, 97 + step, 78 - step, 105 - step, LandModeWholeTile),
                  "digging the lake");
    build.Run(GameCommand::WaterRaise, AreaArgs(69, 97, 78, 105), "filling the lake");
    build.Run(GameCommand::WaterRaise, AreaArgs(69, 97, 78, 105), "filling the lake");
    const uint8_t ride = FlatRide(build, RideTypeScrambledEggs, 59, 101, land);
    RideName(build, ride, "Lakeside Twist");
    RideOpen(build, ride);
    Trees(build, TileBox{OwnedLand.x1, OwnedLand.y1, 60, OwnedLand.y2}, 3, 2);
    Trees(build, TileBox{66, 110, OwnedLand.x2, OwnedLand.y2}, 6, 3);
    LandFrameFinish(build);
    ParkSettings(build, "Heron Lake Hills", {ObjectiveParkValue, 3, 0, 150000}, 250);
    ResearchListWrite(
        build.scenario,
        {{Ride(RideTypeScrambledEggs, ResearchCategoryThrillRide),
          Ride(RideTypeBurgerBar, ResearchCategoryShop)},
         {Ride(RideTypeBoatHire, ResearchCategoryGentleRide),
          Ride(RideTypeDrinkStall, ResearchCategoryShop),
          {ResearchItemScenerySet(6), ResearchCategoryScenery},
          Ride(RideTypeLogFlume, ResearchCategoryThrillRide),
          Ride(RideTypeSteelMiniRollerCoaster, ResearchCategoryRollerCoaster),
          {ResearchItemTrackFeature(RideTypeLogFlume, TrackFeatureOnRidePhoto),
           ResearchCategoryRideImprovements}},
         {Ride(RideTypeBoatHire, ResearchCategoryGentleRide), Ride(RideTypeDrinkStall, ResearchCategoryShop),
          Ride(RideTypeLogFlume, ResearchCategoryThrillRide),
          Ride(RideTypeSteelMiniRollerCoaster, ResearchCategoryRollerCoaster)}});
}

// Track piece types the coaster is laid out from.
enum CoasterPiece : uint8_t {
    Level = 0,
    Station = 1,
    Up = 4, // 25 degrees
    LevelToUp = 6,
    UpToLevel = 9,
    Down = 10,
    LevelToDown = 12,
    DownToLevel = 15,
    LevelToLeftBank = 18,
    LevelToRightBank = 19,
    LeftBankToLevel = 20,
    RightBankToLevel = 21,
    LeftBankedTurn = 22, // a quarter turn over 3 x 3 tiles
    RightBankedTurn = 23,
    LeftTurnDown = 36,  // a quarter turn over 3 x 3 tiles, falling 16 height units
    SmallLeftTurn = 42, // a quarter turn over 2 x 2 tiles
    SmallRightTurn = 43,
    TowerBasePiece = 66,
    TowerSectionPiece = 67,
};
// The towers' bases stand at the head of the main walk.
constexpr int ShowcaseTowerY = 93;
// The showcase keeps the land its rides stand on, wider than the other parks'; the rows beyond the
// towers go up for sale.
constexpr TileBox ShowcaseOwnedLand{LandForSale.x1, OwnedLand.y1, LandForSale.x2, OwnedLand.y2};

// The track run from (x, y, z) heading `direction`, each piece placed where the walk from the last one
// leads, as a player lays one piece after another; a diagonal heading places the next piece turned
// by its quarter, as diagonal pieces start diagonally.
struct RunPiece {
    uint8_t type;
    bool lift = false;
};
void TrackRun(const Builder& build, uint8_t ride, int tileX, int tileY, uint8_t land, uint8_t direction,
              std::span<const RunPiece> pieces) {
    int32_t x = tileX * TileSize, y = tileY * TileSize, z = land * HeightUnitWorldZ;
    for (const RunPiece& piece : pieces) {
        z -= TrackPieceCoordinatesTable[piece.type].startZ;
        char what[64];
        std::snprintf(what, sizeof what, "placing track piece %u at %d, %d", unsigned{piece.type},
                      x / TileSize, y / TileSize);
        // After a diagonal end the walk's direction holds the diagonal; the piece's record keeps its
        // quarter turn.
        const uint8_t turn = direction & 3;
        build.Run(GameCommand::TrackPiecePlace, TrackPiecePlaceArgs(x, y, z, ride, piece.type, turn, piece.lift),
                  what);
        const int blocks = TrackPieceBlockCount(piece.type);
        const TrackBlockRecord& last = RideTrackBlockTables[piece.type][blocks - 1];
        const TrackOffset offset = TrackOffsetRotate(last.x, last.y, turn);
        const MapElement* element =
            TrackBlockFind(x + offset.x, y + offset.y, uint8_t((z + last.z) / HeightUnitWorldZ), piece.type, turn,
                           uint8_t(blocks - 1), ride);
        if (element == nullptr) Fail(build.scenario, "finding the track just placed");
        const TrackWalkResult next = TrackNextPiece(x + offset.x, y + offset.y, *element);
        x = next.x;
        y = next.y;
        z = next.z;
        direction = next.direction;
    }
}

// Park 3: a wooden coaster through a rocky gulch. Heading -x from the station, the lift hill climbs
// 28 height units and runs out over the main walk; the first drop turns at its top, while the
// train is still slow, and falls to the ground beside the carousel. A banked turn leads into a
// hill whose crest lifts the riders from their seats, then banked turns wind the train through
// three rock tunnels, under the lift hill and back round to the station. Trees and shrubs stand
// close to the track: the ratings reward what riders see around them.
uint8_t CoasterBuild(const Builder& build, uint8_t land) {
    const uint8_t ride = uint8_t(build.RunForOutput(
        GameCommand::RideCreate, RideCommandArgs(RideTypeWoodenRollerCoaster), "creating the coaster"));
    constexpr RunPiece Pieces[] = {
        // Station, lift hill and the level run out over the main walk.
        {Station},
        {Station},
        {Station},
        {LevelToUp, true},
        {Up, true},
        {Up, true},
        {Up, true},
        {Up, true},
        {Up, true},
        {Up, true},
        {UpToLevel, true},
        {Level},
        {Level},
        {Level},
        // The first drop turns towards -y at its top and falls beside the carousel; a banked turn
        // leads towards +x.
        {LevelToDown},
        {LeftTurnDown},
        {Down},
        {Down},
        {DownToLevel},
        {Level},
        {Level},
        {Level},
        {LevelToLeftBank},
        {LeftBankedTurn},
        {LeftBankToLevel},
        // The hill along the park's far edge, 16 height units high.
        {LevelToUp},
        {Up},
        {Up},
        {Up},
        {UpToLevel},
        {LevelToDown},
        {Down},
        {Down},
        {Down},
        {DownToLevel},
        {Level},
        {Level},
        {Level},
        {Level},
        // Round the far corner and back through the long tunnel.
        {LevelToLeftBank},
        {LeftBankedTurn},
        {LeftBankedTurn},
        {LeftBankToLevel},
        {Level},
        {Level},
        {Level},
        {Level},
        {Level},
        {Level},
        {Level},
        {Level},
        // Along the main walk and round under the lift hill.
        {LevelToRightBank},
        {RightBankedTurn},
        {RightBankToLevel},
        {Level},
        {Level},
        {Level},
        {LevelToRightBank},
        {RightBankedTurn},
        {RightBankedTurn},
        {RightBankToLevel},
        {Level},
        // Home: the last turns lead into the station from +x.
        {LevelToLeftBank},
        {LeftBankedTurn},
        {LeftBankToLevel},
        {Level},
        {Level},
        {Level},
        {LevelToLeftBank},
        {LeftBankedTurn},
        {LeftBankedTurn},
        {LeftBankToLevel}};
    constexpr int StationTileX = 75, StationTileY = 104;
    constexpr int CoasterQueueRowY = 116;
    constexpr uint8_t CoasterTrains = 2;
    constexpr uint8_t CoasterFullLoad = 3;     // the load setting "full load"
    constexpr uint8_t CoasterLongestWait = 20; // seconds
    // Rock outcrops, raised before the track so that it tunnels through them.
    constexpr TileBox Rocks[] = {{70, 96, 74, 98}, {64, 101, 65, 102}, {64, 105, 66, 107},
                                 {70, 92, 71, 92}, {73, 99, 74, 99},   {57, 97, 58, 97}};
    constexpr int RockSteps = 6;
    for (const TileBox& rock : Rocks)
        for (int step = 0; step < RockSteps; step++)
            build.Run(GameCommand::LandRaise, AreaArgs(rock.x1, rock.y1, rock.x2, rock.y2, LandModeWholeTile),
                      "raising a rock");
    TrackRun(build, ride, StationTileX, StationTileY, land, TowardsMinusX, Pieces);
    // Entrance and exit beside the station's ends on its +y side, facing it; the queue and the exit
    // path run to the cross walk.
    const int sideY = StationTileY + 1;
    build.Run(GameCommand::RideEntranceExitPlaceCommand,
              RideEntranceExitPlaceArgs(StationTileX * TileSize, sideY * TileSize, ride, 0, 0, TowardsMinusY),
              "placing the coaster's entrance");
    build.Run(
        GameCommand::RideEntranceExitPlaceCommand,
        RideEntranceExitPlaceArgs((StationTileX - 2) * TileSize, sideY * TileSize, ride, 1, 0, TowardsMinusY),
        "placing the coaster's exit");
    for (int py = sideY + 1; py < CrossRowY; py++)
        Path(build, StationTileX - 2, py, land);
    // The queue meets arriving guests: it runs from the entrance across where the cross walk ended,
    // down towards the park entrance and along to the main walk, so that most guests who come in
    // pass its end before anything else.
    for (int px = StationTileX - 1; px <= OwnedLand.x2 - 3; px++)
        build.Run(GameCommand::FootpathRemove, FootpathRemoveArgs(px, CrossRowY, land),
                  "shortening the cross walk");
    for (int py = sideY + 1; py <= CoasterQueueRowY; py++)
        Path(build, StationTileX, py, land, FootpathTypeQueue);
    for (int px = StationTileX - 1; px > EntranceTileX; px--)
        Path(build, px, CoasterQueueRowY, land, FootpathTypeQueue);
    // Two trains, the one at the station leaving when the other comes in: riders board while the
    // other train is out, and no train waits long for a full load.
    build.Run(GameCommand::RideSetVehicles, RideCommandArgs(ride, RideVehicleSettingTrains, CoasterTrains),
              "setting the trains");
    constexpr uint8_t Departure = RideDepartMaximumWait | RideDepartMinimumWait | RideDepartLeaveIfAnother |
                                  RideDepartWaitForLoad | CoasterFullLoad;
    if (RideSetOperatingSettingSend(ride, RideOperatingDepartFlags, Departure, TextCantMakeChanges,
                                    BuildFlags) == GameCommandFailure ||
        RideSetOperatingSettingSend(ride, RideOperatingMaximumWait, CoasterLongestWait, TextCantMakeChanges,
                                    BuildFlags) == GameCommandFailure)
        Fail(build.scenario, "setting the coaster's departures");
    // Shrubs beside the lift hill and the run over the walk, trees inside the circuit and by the station.
    Shrubs(build, TileBox{59, 103, 70, 103});
    Shrubs(build, TileBox{59, 105, 70, 105});
    Trees(build, TileBox{64, 92, 79, 103}, 1, 9);
    Trees(build, TileBox{69, 105, 81, 107}, 1, 9);
    RideName(build, ride, "Gyro Twister");
    RideOpen(build, ride);
    return ride;
}

// A stall at (tileX, tileY) beside the walk that lies towards `towardsWalk`, turned until it opens
// to the walk. Opened.
uint8_t StallBeside(const Builder& build, uint8_t type, int tileX, int tileY, uint8_t towardsWalk,
                    uint8_t land, uint16_t price) {
    const uint8_t ride =
        uint8_t(build.RunForOutput(GameCommand::RideCreate, RideCommandArgs(type), "creating a stall"));
    const int32_t x = tileX * TileSize, y = tileY * TileSize, z = land * HeightUnitWorldZ;
    const int walkX = tileX + DirectionDeltaTable[towardsWalk].x / TileSize;
    const int walkY = tileY + DirectionDeltaTable[towardsWalk].y / TileSize;
    for (uint8_t direction = 0;; direction++) {
        if (direction == 4) Fail(build.scenario, "turning a stall to the walk");
        build.Run(GameCommand::TrackPiecePlace, TrackPiecePlaceArgs(x, y, z, ride, StallPiece, direction),
                  "placing a stall");
        // Placing moves the tile's elements: the walk is looked up afresh.
        const MapElement* walk = PathFind(walkX, walkY, land);
        if (walk == nullptr) Fail(build.scenario, "finding the walk beside a stall");
        if (walk->PathEdges() & (1 << (towardsWalk ^ 2))) break;
        build.Run(GameCommand::TrackPieceRemove, TrackPieceRemoveArgs(x, y, z, StallPiece, direction, 0),
                  "turning a stall");
    }
    if (price != 0) build.Run(GameCommand::RideSetPrice, RideCommandArgs(ride, 0, price), "pricing a stall");
    RideOpen(build, ride);
    return ride;
}

// A stall on the tile just below the cross walk, opening to it.
uint8_t Stall(const Builder& build, uint8_t type, int tileX, uint8_t land, uint16_t price) {
    return StallBeside(build, type, tileX, CrossRowY + 1, TowardsMinusY, land, price);
}

// Park 3, the first park the title screen shows, looked at from its lake shore at tile (47, 99): a
// Ferris wheel by the water, a carousel beyond, a drinks stall on the walk and trees all round.
void MapleShoreBuild() {
    const Builder build{"Maple Shore"};
    const uint8_t land = ParkBase(build, 0x6d61706c, 28);
    constexpr TileBox Lake{42, 92, 49, 99};
    for (int step = 0; step < 2; step++)
        build.Run(GameCommand::LandLower,
                  AreaArgs(Lake.x1 + step, Lake.y1 + step, Lake.x2 - step, Lake.y2 - step, LandModeWholeTile),
                  "digging the lake");
    for (int step = 0; step < 2; step++)
        build.Run(GameCommand::WaterRaise, AreaArgs(Lake.x1, Lake.y1, Lake.x2, Lake.y2), "filling the lake");
    const uint8_t wheel = FlatRide(build, RideTypeFerrisWheel, 52, 102, land);
    RideName(build, wheel, "Shore Wheel");
    RideOpen(build, wheel);
    const uint8_t carousel = FlatRide(build, RideTypeMerryGoRound, 70, 102, land);
    RideName(build, carousel, "Maple Carousel");
    RideOpen(build, carousel);
    Stall(build, RideTypeDrinkStall, 60, land, 0);
    Trees(build, TileBox{LandForSale.x1, LandForSale.y1, OwnedLand.x2, OwnedLand.y2}, 4, 4,
          TileBox{Lake.x1 - 1, Lake.y1 - 1, Lake.x2 + 1, Lake.y2 + 1});
    LandFrameFinish(build);
    ParkSettings(build, "Maple Shore", {ObjectiveGuestsAndRating, 3, 500, 0}, 250);
    ResearchListWrite(build.scenario, {{Ride(RideTypeFerrisWheel, ResearchCategoryGentleRide),
                                        Ride(RideTypeMerryGoRound, ResearchCategoryGentleRide),
                                        Ride(RideTypeDrinkStall, ResearchCategoryShop)},
                                       {Ride(RideTypeIceCreamStall, ResearchCategoryShop),
                                        Ride(RideTypeBoatHire, ResearchCategoryGentleRide),
                                        {ResearchItemScenerySet(6), ResearchCategoryScenery},
                                        Ride(RideTypeSwingingShip, ResearchCategoryThrillRide),
                                        Ride(RideTypeWoodenRollerCoaster, ResearchCategoryRollerCoaster),
                                        {ResearchItemTrackFeature(RideTypeWoodenRollerCoaster, TrackFeatureBrakes),
                                         ResearchCategoryRideImprovements}},
                                       {Ride(RideTypeIceCreamStall, ResearchCategoryShop),
                                        Ride(RideTypeBoatHire, ResearchCategoryGentleRide)}});
}

// Staff hired as the player hires them, each set down on a walk: a handyman who keeps to the blocks
// the walks cross and a mechanic, and with `everyKind` a security guard and an entertainer too.
void StaffHire(const Builder& build, uint8_t land, bool everyKind) {
    auto hire = [&](uint8_t kind, int tileX, int tileY) {
        uint16_t member = EntityNone;
        if (StaffHireSend(tileX * TileSize + TileSize / 2, tileY * TileSize + TileSize / 2,
                          land * HeightUnitWorldZ, kind, &member, BuildFlags) == GameCommandFailure)
            Fail(build.scenario, "hiring staff");
        return member;
    };
    const uint16_t handyman = hire(StaffKindHandyman, 60, CrossRowY);
    // The command turns a block over: each block is sent once.
    constexpr int Blocks = MapSize / PatrolBlockTiles;
    bool covered[Blocks][Blocks] = {};
    auto cover = [&](int tileX, int tileY) {
        bool& block = covered[tileY / PatrolBlockTiles][tileX / PatrolBlockTiles];
        if (block) return;
        block = true;
        if (StaffPatrolAreaSend(tileX * TileSize, tileY * TileSize, handyman, BuildFlags) ==
            GameCommandFailure)
            Fail(build.scenario, "drawing the handyman's patrol area");
    };
    for (int y = WalkEndTileY; y < EntranceTileY; y++)
        cover(EntranceTileX, y);
    for (int x = OwnedLand.x1 + 3; x <= OwnedLand.x2 - 3; x++)
        cover(x, CrossRowY);
    hire(StaffKindMechanic, EntranceTileX, 112);
    if (!everyKind) return;
    hire(StaffKindSecurityGuard, EntranceTileX, 116);
    hire(StaffKindEntertainer, 70, CrossRowY);
}

// Flat, owned and empty: room for the player's own coaster.
constexpr TileBox GulchBuildingGround{49, 111, 60, 118};
// Beyond the park's east side, as flat, owned and empty, and square: the park's own coaster, saved
// as a design, fits here again whichever way it is turned.
constexpr TileBox GulchDesignGround{94, 96, 119, 121};

void DesignGroundTake(const Builder& build, uint8_t land) {
    const TileBox& box = GulchDesignGround;
    for (int y = box.y1; y <= box.y2; y++)
        for (int x = box.x1; x <= box.x2; x++) {
            build.Run(GameCommand::LandRightsBuy, TileArgs(x, y, LandRightsOfferLandForSale), "offering land");
            build.Run(GameCommand::LandRightsBuy, TileArgs(x, y, LandRightsBuyLand), "buying land");
            build.Run(GameCommand::SetLandHeightCommand, TileArgs(x, y, land, 0), "levelling land");
        }
}

void CoasterParkBuild() {
    const Builder build{"Gyro Gulch"};
    const uint8_t land = ParkBase(build, 0x67756c63, 28);
    ClimateReset(ClimateDry);
    CoasterBuild(build, land);
    const uint8_t ride = FlatRide(build, RideTypeMerryGoRound, 56, 99, land);
    RideName(build, ride, "Gulch Carousel");
    RideOpen(build, ride);
    Stall(build, RideTypeFriesStall, 53, land, 15);
    Stall(build, RideTypeDrinkStall, 55, land, 12);
    Stall(build, RideTypeBathroom, 57, land, 1);
    Trees(build, TileBox{OwnedLand.x1, OwnedLand.y1, 60, OwnedLand.y2}, 4, 4, GulchBuildingGround);
    LandFrameFinish(build);
    DesignGroundTake(build, land);
    StaffHire(build, land, false);
    ParkSettings(build, "Gyro Gulch", {ObjectiveGuestsAndRating, 3, 600, 0}, 300);
    GuestsComeGlad();
    ResearchListWrite(build.scenario,
                      {{Ride(RideTypeWoodenRollerCoaster, ResearchCategoryRollerCoaster),
                        {ResearchItemVehicle(RideTypeWoodenRollerCoaster, 0), ResearchCategoryRollerCoaster},
                        Ride(RideTypeMerryGoRound, ResearchCategoryGentleRide),
                        Ride(RideTypeHedgeMaze, ResearchCategoryGentleRide),
                        Ride(RideTypeFriesStall, ResearchCategoryShop),
                        Ride(RideTypeDrinkStall, ResearchCategoryShop),
                        Ride(RideTypeBathroom, ResearchCategoryShop)},
                       {{ResearchItemVehicle(RideTypeWoodenRollerCoaster, 1), ResearchCategoryRollerCoaster},
                        Ride(RideTypeIceCreamStall, ResearchCategoryShop),
                        {ResearchItemTrackFeature(RideTypeWoodenRollerCoaster, TrackFeatureBrakes),
                         ResearchCategoryRideImprovements},
                        {ResearchItemScenerySet(6), ResearchCategoryScenery},
                        Ride(RideTypeSteelRollerCoaster, ResearchCategoryRollerCoaster),
                        Ride(RideTypeSpiralSlide, ResearchCategoryGentleRide),
                        Ride(RideTypeSwingingInverterShip, ResearchCategoryThrillRide)},
                       {Ride(RideTypeIceCreamStall, ResearchCategoryShop),
                        Ride(RideTypeSpiralSlide, ResearchCategoryGentleRide),
                        Ride(RideTypeSteelRollerCoaster, ResearchCategoryRollerCoaster),
                        {ResearchItemScenerySet(6), ResearchCategoryScenery}}});
    build.Run(GameCommand::ParkOpenSet, TileArgs(0, 0, 1), "opening the park");
}

// The fair: free to enter, every ride and stall charging; a coaster, three flat rides, food,
// drink, balloons, information and a bathroom on its walks, and guests hungry and thirsty early.
void FairgroundBuild() {
    const Builder build{"Cinder Fair"};
    const uint8_t land = ParkBase(build, 0x66616972, 28);
    ClimateReset(ClimateDry);
    const uint8_t coaster = CoasterBuild(build, land);
    build.Run(GameCommand::RideSetPrice, RideCommandArgs(coaster, 0, 40), "pricing the coaster");
    if (RideSetOperatingSettingSend(coaster, RideOperatingInspectionInterval, InspectionEvery10Minutes,
                                    TextCantMakeChanges, BuildFlags) == GameCommandFailure)
        Fail(build.scenario, "setting the coaster's inspections");
    struct FlatRidePlan {
        uint8_t type;
        int tileX, tileY;
        uint16_t price;
    };
    const FlatRidePlan flatRides[] = {{RideTypeMerryGoRound, 56, 99, 20},
                                      {RideTypeMerryGoRound, 52, 102, 15},
                                      {RideTypeMerryGoRound, 72, 113, 25}};
    // The merry-go-round by the coaster's exit, the busiest, is old and worn: it breaks down in the
    // first month, so mechanics are seen at work early, while the others keep the gentler guests riding.
    constexpr uint16_t WornReliability = 10 << 8;
    for (const FlatRidePlan& plan : flatRides) {
        const uint8_t ride = FlatRide(build, plan.type, plan.tileX, plan.tileY, land);
        build.Run(GameCommand::RideSetPrice, RideCommandArgs(ride, 0, plan.price), "pricing a flat ride");
        if (&plan == &flatRides[2]) GameState.rideArray[ride].reliability = WornReliability;
        RideOpen(build, ride);
    }
    // More benches and bins along the cross walk.
    for (int x = OwnedLand.x1 + 4; x <= OwnedLand.x2 - 3; x += 3) {
        const GameCommandArgs args =
            FootpathPlaceArgs(x, CrossRowY, land, PathTarmac, 0, x % 2 ? PathAdditionBench : PathAdditionBin);
        // A walk joined on all four sides has no room for a bench or a bin; where the walk was taken
        // up for the coaster's queue, none is built.
        if (x == EntranceTileX || PathFind(x, CrossRowY, land) == nullptr ||
            !build.Fits(GameCommand::FootpathPlace, args))
            continue;
        build.Run(GameCommand::FootpathPlace, args, "building a path");
    }
    Stall(build, RideTypeFriesStall, 53, land, 15);
    Stall(build, RideTypeDrinkStall, 55, land, 12);
    Stall(build, RideTypeInformationKiosk, 59, land, 5);
    Stall(build, RideTypeBathroom, 61, land, 1);
    // Balloons, which only guests who have had a few rides buy, by the coaster's exit path: a tree
    // there makes way.
    constexpr int BalloonTileX = 74, BalloonTileY = 107;
    if (const MapElement* tree =
            TileFind(BalloonTileX, BalloonTileY,
                     [](const MapElement& element) { return element.Type() == MapElementTypeSmallScenery; });
        tree != nullptr && SmallSceneryRemoveSend(BalloonTileX * TileSize, BalloonTileY * TileSize, *tree,
                                                  BuildFlags) == GameCommandFailure)
        Fail(build.scenario, "clearing a tree");
    StallBeside(build, RideTypeBalloonStall, BalloonTileX, BalloonTileY, TowardsMinusX, land, 10);
    Trees(build, TileBox{OwnedLand.x1, 112, 66, OwnedLand.y2}, 4, 6);
    LandFrameFinish(build);
    StaffHire(build, land, true);
    ParkSettings(build, "Cinder Fair", {ObjectiveGuestsAndRating, 3, 800, 0}, 300);
    GuestsComeGlad();
    ResearchListWrite(build.scenario,
                      {{Ride(RideTypeWoodenRollerCoaster, ResearchCategoryRollerCoaster),
                        {ResearchItemVehicle(RideTypeWoodenRollerCoaster, 0), ResearchCategoryRollerCoaster},
                        Ride(RideTypeMerryGoRound, ResearchCategoryGentleRide),
                        Ride(RideTypeFriesStall, ResearchCategoryShop),
                        Ride(RideTypeDrinkStall, ResearchCategoryShop),
                        Ride(RideTypeBalloonStall, ResearchCategoryShop),
                        Ride(RideTypeInformationKiosk, ResearchCategoryShop),
                        Ride(RideTypeBathroom, ResearchCategoryShop)},
                       {{ResearchItemVehicle(RideTypeWoodenRollerCoaster, 1), ResearchCategoryRollerCoaster},
                        Ride(RideTypeIceCreamStall, ResearchCategoryShop),
                        {ResearchItemTrackFeature(RideTypeWoodenRollerCoaster, TrackFeatureBrakes),
                         ResearchCategoryRideImprovements},
                        {ResearchItemScenerySet(6), ResearchCategoryScenery},
                        Ride(RideTypeSwingingShip, ResearchCategoryThrillRide),
                        Ride(RideTypeFerrisWheel, ResearchCategoryGentleRide)},
                       {Ride(RideTypeIceCreamStall, ResearchCategoryShop),
                        Ride(RideTypeFerrisWheel, ResearchCategoryGentleRide),
                        Ride(RideTypeSwingingShip, ResearchCategoryThrillRide),
                        {ResearchItemScenerySet(6), ResearchCategoryScenery}}});
    build.Run(GameCommand::ParkEntranceFeeSet, TileArgs(0, 0, 0), "making entry free");
    build.Run(GameCommand::ParkOpenSet, TileArgs(0, 0, 1), "opening the park");
}

// A new ride of one piece at (tileX, tileY) in direction 0.
uint8_t OnePieceRide(const Builder& build, uint8_t type, uint8_t piece, int tileX, int tileY, uint8_t land) {
    const uint8_t ride =
        uint8_t(build.RunForOutput(GameCommand::RideCreate, RideCommandArgs(type), "creating a flat ride"));
    build.Run(
        GameCommand::TrackPiecePlace,
        TrackPiecePlaceArgs(tileX * TileSize, tileY * TileSize, land * HeightUnitWorldZ, ride, piece, 0),
        "placing a flat ride");
    return ride;
}

// Entrance and exit beside tiles x1 and x2 of a ride's row nearest the cross walk, facing the ride;
// the queue and exit path run to the walk. A ride too narrow to keep its queue and exit path apart
// has its exit beside tile x2 on the +x side instead.
void DoorsToWalk(const Builder& build, uint8_t ride, int x1, int x2, int rideRowY, uint8_t land,
                 bool exitAtSide = false) {
    const bool belowWalk = rideRowY > CrossRowY;
    const int sideY = belowWalk ? rideRowY - 1 : rideRowY + 1;
    const uint8_t facing = belowWalk ? TowardsPlusY : TowardsMinusY;
    build.Run(GameCommand::RideEntranceExitPlaceCommand,
              RideEntranceExitPlaceArgs(x1 * TileSize, sideY * TileSize, ride, 0, 0, facing),
              "placing a ride's entrance");
    const int exitX = exitAtSide ? x2 + 1 : x2, exitY = exitAtSide ? rideRowY : sideY;
    build.Run(GameCommand::RideEntranceExitPlaceCommand,
              RideEntranceExitPlaceArgs(exitX * TileSize, exitY * TileSize, ride, 1, 0,
                                        exitAtSide ? TowardsMinusX : facing),
              "placing a ride's exit");
    const int queueLength = std::abs(CrossRowY - sideY) - 1;
    QueueLine(build, x1, sideY, facing, queueLength, land);
    for (int y = exitY + (belowWalk ? -1 : 1); y != CrossRowY; y += belowWalk ? -1 : 1)
        Path(build, exitX, y, land);
}

// Bumper cars set off only once every car has a driver: two fill within the hour where the twelve
// of a new floor wait all month for theirs. A longer run is a more thrilling one.
void BumperCarsForFewDrivers(const Builder& build, uint8_t ride) {
    constexpr uint8_t Cars = 2, RunTime = 120;
    build.Run(GameCommand::RideSetVehicles, RideCommandArgs(ride, RideVehicleSettingTrains, Cars),
              "setting the bumper cars");
    if (RideSetOperatingSettingSend(ride, RideOperatingOption, RunTime, TextCantMakeChanges, BuildFlags) ==
        GameCommandFailure)
        Fail(build.scenario, "setting the bumper cars' run");
}

// The flat rides' fair: one ride of each flat ride and stall type along the cross walk, and a hedge
// maze whose hedges leave paths.
void FlatRideFairBuild() {
    const Builder build{"Whirligig Green"};
    const uint8_t land = ParkBase(build, 0x77686972, 28);
    ClimateReset(ClimateDry);
    struct Plan {
        uint8_t type;
        uint8_t piece;
        int tileX, tileY; // the piece's origin
        int doorX1, doorX2, rowY;
        bool exitAtSide = false;
    };
    // The cross walk runs the park's whole width here.
    for (int x :
         {OwnedLand.x1, OwnedLand.x1 + 1, OwnedLand.x1 + 2, OwnedLand.x2 - 2, OwnedLand.x2 - 1, OwnedLand.x2})
        Path(build, x, CrossRowY, land);
    // Above the walk the rides' near rows stand at y 106, below it at y 111.
    constexpr Plan Plans[] = {
        {RideTypeMerryGoRound, 123, 52, 105, 51, 53, 106},
        {RideType3DCinema, 123, 56, 105, 55, 57, 106},
        {RideTypeGravitron, 123, 60, 105, 59, 61, 106},
        {RideTypeSpaceRings, 123, 66, 105, 65, 67, 106},
        {RideTypeFerrisWheel, 122, 71, 106, 69, 72, 106},
        {RideTypeSwingingInverterShip, 119, 76, 106, 74, 77, 106},
        {RideTypeBumperCars, 111, 48, 111, 48, 51, 111},
        {RideTypeMotionSimulator, 110, 53, 111, 53, 54, 111, true},
        {RideTypeSpiralSlide, 110, 57, 111, 57, 58, 111, true},
        {RideTypeSwingingShip, 116, 66, 111, 64, 68, 111},
    };
    for (const Plan& plan : Plans) {
        const uint8_t ride = OnePieceRide(build, plan.type, plan.piece, plan.tileX, plan.tileY, land);
        DoorsToWalk(build, ride, plan.doorX1, plan.doorX2, plan.rowY, land, plan.exitAtSide);
        if (plan.type == RideTypeBumperCars) BumperCarsForFewDrivers(build, ride);
        RideOpen(build, ride);
    }
    // The maze: three tiles across, two deep, its hedges open along winding paths.
    const uint8_t maze = uint8_t(
        build.RunForOutput(GameCommand::RideCreate, RideCommandArgs(RideTypeHedgeMaze), "creating the maze"));
    constexpr uint16_t Hedges[2][3] = {{0x2301, 0x0f0f, 0x1600}, {0xf0f0, 0x4444, 0x0110}};
    for (int row = 0; row < 2; row++)
        for (int column = 0; column < 3; column++)
            if (MazeTrackFillSend((70 + column) * TileSize, (111 + row) * TileSize, land * HeightUnitWorldZ,
                                  maze, Hedges[row][column], BuildFlags) == GameCommandFailure)
                Fail(build.scenario, "filling a maze tile");
    DoorsToWalk(build, maze, 70, 72, 111, land);
    RideOpen(build, maze);
    // The stalls face the walk from below it, clear of the rides' queues.
    struct StallPlan {
        uint8_t type;
        int tileX;
    };
    constexpr StallPlan Stalls[] = {
        {RideTypeIceCreamStall, 50},    {RideTypeFriesStall, 52}, {RideTypeDrinkStall, 56},
        {RideTypeCottonCandyStall, 60}, {RideTypeBurgerBar, 62},  {RideTypeBalloonStall, 66},
        {RideTypeInformationKiosk, 74}, {RideTypeBathroom, 76},   {RideTypeSouvenirStall, 78},
    };
    for (const StallPlan& stall : Stalls)
        Stall(build, stall.type, stall.tileX, land, 0);
    Trees(build, TileBox{OwnedLand.x1, 115, 62, OwnedLand.y2}, 3, 14);
    Trees(build, TileBox{OwnedLand.x1, OwnedLand.y1, OwnedLand.x2, 101}, 3, 15);
    LandFrameFinish(build);
    ParkSettings(build, "Whirligig Green", {ObjectiveGuestsAndRating, 3, 800, 0}, 300);
    GuestsComeGlad();
    std::vector<ResearchEntry> invented;
    for (const Plan& plan : Plans)
        invented.push_back(Ride(plan.type, ResearchCategoryGentleRide));
    invented.push_back(Ride(RideTypeHedgeMaze, ResearchCategoryGentleRide));
    for (const StallPlan& stall : Stalls)
        invented.push_back(Ride(stall.type, ResearchCategoryShop));
    ResearchListWrite(build.scenario,
                      {invented,
                       {Ride(RideTypeWoodenRollerCoaster, ResearchCategoryRollerCoaster),
                        {ResearchItemVehicle(RideTypeWoodenRollerCoaster, 0), ResearchCategoryRollerCoaster},
                        {ResearchItemTrackFeature(RideTypeWoodenRollerCoaster, TrackFeatureBrakes),
                         ResearchCategoryRideImprovements},
                        {ResearchItemScenerySet(6), ResearchCategoryScenery},
                        Ride(RideTypeGoKarts, ResearchCategoryThrillRide),
                        Ride(RideTypeObservationTower, ResearchCategoryGentleRide),
                        Ride(RideTypePizzaStall, ResearchCategoryShop)},
                       {}});
    build.Run(GameCommand::ParkOpenSet, TileArgs(0, 0, 1), "opening the park");
}

// The bonus park: a meadow with a lake, held in the data folder until every scenario is done.
void BonusParkBuild() {
    const Builder build{"Crystal Cove"};
    const uint8_t land = ParkBase(build, 0x636f7665, 32);
    for (int step = 0; step < 3; step++)
        build.Run(GameCommand::LandLower,
                  AreaArgs(49 + step, 93 + step, 59 - step, 104 - step, LandModeWholeTile),
                  "digging the cove");
    for (int step = 0; step < 3; step++)
        build.Run(GameCommand::WaterRaise, AreaArgs(49, 93, 59, 104), "filling the cove");
    const uint8_t ride = FlatRide(build, RideTypeMerryGoRound, 70, 102, land);
    RideName(build, ride, "Cove Carousel");
    RideOpen(build, ride);
    Trees(build, TileBox{66, 110, OwnedLand.x2, OwnedLand.y2}, 3, 5);
    LandFrameFinish(build);
    ParkSettings(build, "Crystal Cove", {ObjectiveGuestsAndRating, 4, 1200, 0}, 400);
}

// A ride's entrance beside (entranceX, doorY) and exit beside (exitX, doorY), facing `facing`; a queue
// tile and a path tile lead from them to the walk on the row beyond.
void DoorsBeside(const Builder& build, uint8_t ride, int entranceX, int exitX, int doorY, uint8_t facing,
                 uint8_t land) {
    build.Run(GameCommand::RideEntranceExitPlaceCommand,
              RideEntranceExitPlaceArgs(entranceX * TileSize, doorY * TileSize, ride, 0, 0, facing),
              "placing a ride's entrance");
    build.Run(GameCommand::RideEntranceExitPlaceCommand,
              RideEntranceExitPlaceArgs(exitX * TileSize, doorY * TileSize, ride, 1, 0, facing),
              "placing a ride's exit");
    const int outY = facing == TowardsPlusY ? doorY - 1 : doorY + 1;
    QueueLine(build, entranceX, doorY, facing, 1, land);
    Path(build, exitX, outY, land);
}

// The coaster showcase's circuit: station, a lift hill up three slopes, a turn on the crest, the drop
// down three more, a jog the other way and home along a level run. With `walkBelow` its station faces
// the walk on its +y side and its circuit lies towards -y, else the other way round.
void ShowcaseCoasterBuild(const Builder& build, uint8_t type, int stationX, int stationY, bool walkBelow,
                          uint8_t land, const char* name) {
    const uint8_t ride =
        uint8_t(build.RunForOutput(GameCommand::RideCreate, RideCommandArgs(type), "creating a coaster"));
    // A circuit turning left lies on the station's -y side.
    const uint8_t turn = walkBelow ? SmallLeftTurn : SmallRightTurn;
    const uint8_t back = walkBelow ? SmallRightTurn : SmallLeftTurn;
    const RunPiece pieces[] = {{Station}, {Station}, {Station}, {LevelToUp, true}, {Up, true}, {UpToLevel, true},
                               {turn}, {turn}, {LevelToDown}, {Down}, {DownToLevel}, {back}, {turn}, {turn},
                               {Level}, {Level}, {Level}, {turn}};
    TrackRun(build, ride, stationX, stationY, land, TowardsMinusX, pieces);
    DoorsBeside(build, ride, stationX, stationX - 2, walkBelow ? stationY + 1 : stationY - 1,
                walkBelow ? TowardsMinusY : TowardsPlusY, land);
    build.Run(GameCommand::RideSetVehicles, RideCommandArgs(ride, RideVehicleSettingTrains, 1),
              "setting one train");
    RideName(build, ride, name);
    RideOpen(build, ride);
}

// A tower: its base around (centreX, centreY), `sections` stacked on its middle tile, its doors on
// the base's +x side (or -x side when `doorsWest`) facing it.
void ShowcaseTowerBuild(const Builder& build, uint8_t type, int centreX, int centreY, bool doorsWest,
                        int sections, uint8_t land, const char* name) {
    const uint8_t ride =
        uint8_t(build.RunForOutput(GameCommand::RideCreate, RideCommandArgs(type), "creating a tower"));
    // The base's origin is the corner beyond its middle tile in its direction.
    const uint8_t direction = doorsWest ? TowardsPlusX : TowardsMinusX;
    const int originX = doorsWest ? centreX - 1 : centreX + 1;
    constexpr RunPiece Base[] = {{TowerBasePiece}};
    TrackRun(build, ride, originX, centreY, land, direction, Base);
    // Each section stands on the one below, the first on the base's middle tile. A lookout cabin has
    // no launch: the sections' chain winds it up, and it rests at the top where the chain ends.
    const TrackPieceShape& base = TrackPieceShapeTable.shapes[TowerBasePiece];
    const TrackPieceShape& section = TrackPieceShapeTable.shapes[TowerSectionPiece];
    const bool chain = type == RideTypeObservationTower;
    for (int i = 0; i < sections; i++)
        build.Run(GameCommand::TrackPiecePlace,
                  TrackPiecePlaceArgs(centreX * TileSize, centreY * TileSize,
                                      land * HeightUnitWorldZ + base.endZ + i * section.endZ, ride,
                                      TowerSectionPiece, direction, chain),
                  "placing a tower section");
    const int doorX = doorsWest ? centreX - 2 : centreX + 2;
    const uint8_t facing = doorsWest ? TowardsPlusX : TowardsMinusX;
    build.Run(GameCommand::RideEntranceExitPlaceCommand,
              RideEntranceExitPlaceArgs(doorX * TileSize, (centreY - 1) * TileSize, ride, 0, 0, facing),
              "placing a tower's entrance");
    build.Run(GameCommand::RideEntranceExitPlaceCommand,
              RideEntranceExitPlaceArgs(doorX * TileSize, (centreY + 1) * TileSize, ride, 1, 0, facing),
              "placing a tower's exit");
    const int walkSide = doorsWest ? -1 : 1;
    QueueLine(build, doorX, centreY - 1, facing, 1, land);
    Path(build, doorX + walkSide, centreY + 1, land);
    RideName(build, ride, name);
    RideOpen(build, ride);
}

// The special pieces a circuit has no room for, each type's on a second ride of it: runs of track
// laid in the free rows above the upper coasters and below the lower ones, shown but never run.
struct DisplayRun {
    int tileX, tileY;
    uint8_t direction;
    std::span<const RunPiece> pieces;
};
void ShowcaseDisplayBuild(const Builder& build, uint8_t type, std::span<const DisplayRun> runs, uint8_t land,
                          const char* name) {
    const uint8_t ride = uint8_t(
        build.RunForOutput(GameCommand::RideCreate, RideCommandArgs(type), "creating a display ride"));
    for (const DisplayRun& run : runs)
        TrackRun(build, ride, run.tileX, run.tileY, land, run.direction, run.pieces);
    // No station: the ride window's overall view looks at the first run's first piece.
    RideGet(ride)->overviewTile = uint16_t(runs[0].tileX | (runs[0].tileY << 8));
    RideName(build, ride, name);
}

void ShowcaseDisplaysBuild(const Builder& build, uint8_t land) {
    constexpr uint8_t Brakes = 99, Booster = 100, Photo = 114, WaterSplash = 117, BankedLevelLeft = 32;
    constexpr uint8_t RightLoop = 41, HalfLoopUp = 56, LeftCorkscrewIn = 58, RightCorkscrewIn = 59,
                      LeftCorkscrewOut = 60, RightCorkscrewOut = 61;
    constexpr uint8_t SmallLeftHelixUp = 87;
    constexpr uint8_t RightToDiagonal = 134, DiagonalLevel = 141, RightFromDiagonal = 136;
    constexpr uint8_t CoveredLevel = 68, CoveredRightSBend = 84, CoveredRightTurn = 86;
    // Steel: the booster, brakes and photo section, a banked run and the loop, which climbs in and
    // falls out at 25 degrees; both corkscrews and a half loop; the diagonal and a helix on runs of
    // their own.
    constexpr RunPiece SteelStraight[] = {{Level},
                                          {Booster},
                                          {Brakes},
                                          {Photo},
                                          {LevelToLeftBank},
                                          {BankedLevelLeft},
                                          {LeftBankToLevel},
                                          {LevelToUp},
                                          {RightLoop},
                                          {DownToLevel},
                                          {Level}};
    constexpr RunPiece SteelRolls[] = {{Level},
                                       {LeftCorkscrewIn},
                                       {RightCorkscrewOut},
                                       {Level},
                                       {RightCorkscrewIn},
                                       {LeftCorkscrewOut},
                                       {Level},
                                       {LevelToUp},
                                       {HalfLoopUp},
                                       {RightCorkscrewOut}};
    constexpr RunPiece SteelTurns[] = {
        {Level}, {RightToDiagonal}, {DiagonalLevel}, {RightFromDiagonal}, {Level}};
    constexpr RunPiece SteelHelix[] = {{LevelToLeftBank}, {SmallLeftHelixUp}, {LeftBankToLevel}};
    const DisplayRun steel[] = {{43, 97, TowardsPlusX, SteelStraight},
                                {43, 93, TowardsPlusX, SteelRolls},
                                {71, 97, TowardsPlusX, SteelTurns},
                                {78, 93, TowardsPlusX, SteelHelix}};
    ShowcaseDisplayBuild(build, RideTypeSteelRollerCoaster, steel, land, "Steel Stunts");
    // Wooden: brakes, the photo section and the water splash.
    constexpr RunPiece WoodenSpecials[] = {{Level}, {Brakes}, {Photo}, {WaterSplash}, {Level}};
    const DisplayRun wooden[] = {{43, 119, TowardsPlusX, WoodenSpecials}};
    ShowcaseDisplayBuild(build, RideTypeWoodenRollerCoaster, wooden, land, "Timber Splash");
    // Mine Train: brakes, the photo section and a bank.
    constexpr RunPiece MineSpecials[] = {{Level},           {Brakes},          {Photo},
                                         {LevelToLeftBank}, {LeftBankToLevel}, {Level}};
    const DisplayRun mine[] = {{66, 119, TowardsPlusX, MineSpecials}};
    ShowcaseDisplayBuild(build, RideTypeMineTrainRollerCoaster, mine, land, "Gold Rush Sidings");
    // Water Slide: the covered twins.
    constexpr RunPiece SlideCovered[] = {
        {CoveredLevel}, {CoveredRightSBend}, {CoveredLevel}, {CoveredRightTurn}};
    const DisplayRun slide[] = {{74, 121, TowardsPlusX, SlideCovered}};
    ShowcaseDisplayBuild(build, RideTypeWaterSlide, slide, land, "Covered Chute");
}

// The coaster showcase: one ride of each tracked type, their stations facing the cross walk from
// above and below it, and the two towers at the head of the main walk.
void CoasterShowcaseBuild() {
    const Builder build{"Rattlebrook Rails"};
    const uint8_t land = ParkBase(build, 0x72617474, 28);
    ClimateReset(ClimateDry);
    for (int x = LandForSale.x1; x <= LandForSale.x2; x++)
        if (x < 51 || x > 76) Path(build, x, CrossRowY, land);
    for (int y = WalkEndTileY - 1; y >= ShowcaseTowerY - 1; y--)
        Path(build, EntranceTileX, y, land);
    struct Plan {
        uint8_t type;
        int stationX;
        bool walkBelow;
        const char* name;
    };
    // Above the walk the stations stand on row 105, below it on row 111; each circuit runs ten tiles
    // from its station's end two tiles past it.
    constexpr Plan Plans[] = {
        {RideTypeWoodenRollerCoaster, 49, true, "Timber Twister"},
        {RideTypeSteelRollerCoaster, 60, true, "Steel Streak"},
        {RideTypeMineTrainRollerCoaster, 71, true, "Gold Rush Rails"},
        {RideTypeBobsledRollerCoaster, 82, true, "Ice Runner"},
        {RideTypeWoodenCrazyRodentRollerCoaster, 49, false, "Rattle Rodent"},
        {RideTypeSingleRailRollerCoaster, 60, false, "Monorail Zip"},
        {RideTypeCarRide, 71, false, "Veteran Cars"},
        {RideTypeWaterSlide, 82, false, "Splash Chute"},
    };
    for (const Plan& plan : Plans)
        ShowcaseCoasterBuild(build, plan.type, plan.stationX, plan.walkBelow ? CrossRowY - 3 : CrossRowY + 3,
                             plan.walkBelow, land, plan.name);
    ShowcaseTowerBuild(build, RideTypeWhoaBelly, EntranceTileX - 4, ShowcaseTowerY, false, 4, land,
                       "Whoa Belly");
    ShowcaseTowerBuild(build, RideTypeObservationTower, EntranceTileX + 4, ShowcaseTowerY, true, 6, land,
                       "Lookout Tower");
    ShowcaseDisplaysBuild(build, land);
    // Trees stand below the lower row of coasters and either side of the towers, clear of the track
    // and of the view of the second rides' special pieces.
    Trees(build, TileBox{53, 119, 65, OwnedLand.y2}, 1, 10);
    Trees(build, TileBox{80, 119, LandForSale.x2, OwnedLand.y2}, 1, 10);
    Trees(build, TileBox{57, OwnedLand.y1, 70, ShowcaseTowerY + 3}, 2, 11);
    LandFrameFinish(build, ShowcaseOwnedLand);
    ParkSettings(build, "Rattlebrook Rails", {ObjectiveGuestsAndRating, 3, 800, 0}, 300);
    std::vector<ResearchEntry> invented;
    for (const Plan& plan : Plans)
        invented.push_back(Ride(plan.type, ResearchCategoryRollerCoaster));
    invented.push_back(Ride(RideTypeWhoaBelly, ResearchCategoryThrillRide));
    invented.push_back(Ride(RideTypeObservationTower, ResearchCategoryGentleRide));
    ResearchListWrite(build.scenario,
                      {invented,
                       {{ResearchItemVehicle(RideTypeWoodenRollerCoaster, 1), ResearchCategoryRollerCoaster},
                        {ResearchItemTrackFeature(RideTypeWoodenRollerCoaster, TrackFeatureSBend),
                         ResearchCategoryRideImprovements},
                        {ResearchItemScenerySet(6), ResearchCategoryScenery},
                        Ride(RideTypeGoKarts, ResearchCategoryThrillRide),
                        Ride(RideTypeMerryGoRound, ResearchCategoryGentleRide),
                        Ride(RideTypeDrinkStall, ResearchCategoryShop)},
                       {}});
    // The park stays closed: its rides run empty to be watched, and it lacks the drinks and
    // bathroom a day of guests would need.
}

// Two showcases share the coaster showcase's walks: the cross walk on row 108 across the land for
// sale and the main walk from the entrance up to row 88. Each group of rides keeps to its own plot.
void ShowcaseWalks(const Builder& build, uint8_t land) {
    for (int x = LandForSale.x1; x <= LandForSale.x2; x++)
        if (x < OwnedLand.x1 + 3 || x > OwnedLand.x2 - 3) Path(build, x, CrossRowY, land);
    for (int y = WalkEndTileY - 1; y >= 88; y--)
        Path(build, EntranceTileX, y, land);
}

// The one-tile turns the chairlift and the karts go round corners with.
constexpr uint8_t OneTileLeftTurn = 50;

// A door of a ride's station at (tileX, tileY) facing `facing`, towards the station.
void Door(const Builder& build, uint8_t ride, uint8_t station, int tileX, int tileY, bool exit, uint8_t facing) {
    build.Run(GameCommand::RideEntranceExitPlaceCommand,
              RideEntranceExitPlaceArgs(tileX * TileSize, tileY * TileSize, ride, exit ? 1 : 0, station, facing),
              exit ? "placing a ride's exit" : "placing a ride's entrance");
}

// The chairlift: from its station by the cross walk (row 105, x 61..59) west, over a hill and round
// a turn north at x = 53, down to its far station (x = 53, rows 99..97). The far station's entrance
// and exit on its west side lead back to the walk by a queue on x = 51 and a path round to x = 49.
void CableCreekChairliftBuild(const Builder& build, uint8_t land) {
    const uint8_t ride = uint8_t(
        build.RunForOutput(GameCommand::RideCreate, RideCommandArgs(RideTypeChairlift), "creating the chairlift"));
    constexpr RunPiece Pieces[] = {{Station},    {Station},     {Station},          {Level}, {LevelToUp},
                                   {Up},         {UpToLevel},   {Level},            {OneTileLeftTurn},
                                   {Level},      {LevelToDown}, {Down},             {DownToLevel},
                                   {Level},      {Station},     {Station},          {Station}};
    TrackRun(build, ride, 61, 105, land, TowardsMinusX, Pieces);
    DoorsBeside(build, ride, 61, 59, 106, TowardsMinusY, land);
    Door(build, ride, 1, 52, 99, false, TowardsPlusX);
    Door(build, ride, 1, 52, 97, true, TowardsPlusX);
    for (int y = 99; y < CrossRowY; y++)
        Path(build, 51, y, land, FootpathTypeQueue);
    for (int x = 51; x >= 49; x--)
        Path(build, x, 97, land);
    for (int y = 98; y < CrossRowY; y++)
        Path(build, 49, y, land);
    RideName(build, ride, "Cable Creek Lift");
    RideOpen(build, ride);
}

// The go-kart circuit west of the chairlift: its grid on row 105 heading -x with its doors facing the
// cross walk, a hill on the back straight up x = 44, four left-hand corners.
void CableCreekGoKartsBuild(const Builder& build, uint8_t land) {
    const uint8_t ride =
        uint8_t(build.RunForOutput(GameCommand::RideCreate, RideCommandArgs(RideTypeGoKarts), "creating the karts"));
    constexpr RunPiece Pieces[] = {
        {Station}, {Station},     {Level},       {OneTileLeftTurn}, {Level}, {LevelToUp}, {UpToLevel}, {LevelToDown},
        {DownToLevel}, {Level},   {OneTileLeftTurn}, {Level},       {Level}, {Level},     {OneTileLeftTurn},
        {Level},   {Level},       {Level},       {Level},           {Level}, {Level},     {OneTileLeftTurn},
    };
    TrackRun(build, ride, 47, 105, land, TowardsMinusX, Pieces);
    DoorsBeside(build, ride, 47, 46, 106, TowardsMinusY, land);
    build.Run(GameCommand::RideSetVehicles, RideCommandArgs(ride, RideVehicleSettingTrains, 4), "setting the karts");
    RideName(build, ride, "Creekside Karts");
    RideOpen(build, ride);
}

// Cable Creek: the chairlift and the karts on the plot above the cross walk west of the main walk
// (tiles 42..62 x 86..106).
void CableCreekLiftAndKartsBuild(const Builder& build, uint8_t land) {
    CableCreekChairliftBuild(build, land);
    CableCreekGoKartsBuild(build, land);
}

// The rapids' course: from its station by the main walk it heads away from the cross walk, turns
// along the rapids, the waterfall and the whirlpool, climbs a short lift, drops back and comes home
// along the row below the station.
constexpr uint8_t TileLeftTurn = 50, Waterfall = 112, Rapids = 113, Whirlpool = 120;
constexpr int RapidsStationX = 66, RapidsStationY = 104;

uint8_t RapidsBuild(const Builder& build, uint8_t land) {
    const uint8_t ride = uint8_t(
        build.RunForOutput(GameCommand::RideCreate, RideCommandArgs(RideTypeRiverRapids), "creating the rapids"));
    constexpr RunPiece Pieces[] = {
        {Station},   {Station},          {Station},        {Level},       {TileLeftTurn}, {Rapids},
        {Waterfall}, {Rapids},           {Whirlpool},      {Level},       {Level},        {TileLeftTurn},
        {LevelToUp, true}, {UpToLevel, true}, {LevelToDown}, {DownToLevel}, {TileLeftTurn}, {Level},
        {Level},     {Level},            {Level},          {Level},       {Level},        {TileLeftTurn},
    };
    TrackRun(build, ride, RapidsStationX, RapidsStationY, land, TowardsMinusY, Pieces);
    // The entrance and exit stand between the station and the main walk, facing the station.
    for (const auto& [kind, y] : {std::pair{0u, RapidsStationY - 1}, std::pair{1u, RapidsStationY - 2}})
        build.Run(GameCommand::RideEntranceExitPlaceCommand,
                  RideEntranceExitPlaceArgs((RapidsStationX - 1) * TileSize, y * TileSize, ride, kind, 0, TowardsPlusX),
                  "placing the rapids' entrance or exit");
    QueueLine(build, RapidsStationX - 1, RapidsStationY - 1, TowardsPlusX, 1, land);
    Path(build, RapidsStationX - 2, RapidsStationY - 2, land);
    return ride;
}

// Cable Creek: the log flume and the rapids on the plot above the cross walk east of the main walk
// (tiles 64..85 x 86..106). The flume runs the showcase's circuit, its lift hill and drop the flume's
// own; the rapids lie between it and the main walk.
void CableCreekWaterRidesBuild(const Builder& build, uint8_t land) {
    ShowcaseCoasterBuild(build, RideTypeLogFlume, 82, CrossRowY - 3, true, land, "Timber Falls");
    const uint8_t rapids = RapidsBuild(build, land);
    build.Run(GameCommand::RideSetVehicles, RideCommandArgs(rapids, RideVehicleSettingTrains, 2),
              "setting the rapids' boats");
    RideName(build, rapids, "Whitewater Run");
    RideOpen(build, rapids);
}

// Cable Creek's shuttle: station, a level run, the run-up and a piece of vertical track, heading
// -x from its station on row 120; its doors on row 119 and a path along row 118 to the main walk.
// It is launched forward out of its station: no incline stands behind the platform for the type's
// first mode, which backs a train out of the station up one, and there the train would only back
// into the end of its track.
constexpr int ShuttleStationX = 60, ShuttleStationY = 120;
void CableCreekShuttleBuild(const Builder& build, uint8_t land) {
    const uint8_t ride = uint8_t(build.RunForOutput(
        GameCommand::RideCreate, RideCommandArgs(RideTypeReverseWhoaBellyRollerCoaster), "creating the shuttle"));
    constexpr uint8_t RunUp = 124, Vertical = 125;
    constexpr RunPiece Pieces[] = {{Station}, {Station}, {Station}, {Level}, {Level}, {RunUp}, {Vertical}};
    TrackRun(build, ride, ShuttleStationX, ShuttleStationY, land, TowardsMinusX, Pieces);
    build.Run(GameCommand::RideEntranceExitPlaceCommand,
              RideEntranceExitPlaceArgs(ShuttleStationX * TileSize, (ShuttleStationY - 1) * TileSize, ride, 0, 0,
                                        TowardsPlusY),
              "placing the shuttle's entrance");
    build.Run(GameCommand::RideEntranceExitPlaceCommand,
              RideEntranceExitPlaceArgs((ShuttleStationX - 2) * TileSize, (ShuttleStationY - 1) * TileSize, ride, 1,
                                        0, TowardsPlusY),
              "placing the shuttle's exit");
    QueueLine(build, ShuttleStationX, ShuttleStationY - 1, TowardsPlusY, 1, land);
    for (int x = ShuttleStationX - 2; x < EntranceTileX; x++)
        if (x != ShuttleStationX) Path(build, x, ShuttleStationY - 2, land);
    build.Run(GameCommand::RideSetVehicles, RideCommandArgs(ride, RideVehicleSettingTrains, 1), "setting one train");
    if (RideSetOperatingSettingSend(ride, RideOperatingMode, RideModeLimPoweredLaunch, TextCantMakeChanges,
                                    BuildFlags) == GameCommandFailure)
        Fail(build.scenario, "launching the shuttle forward");
    RideName(build, ride, "Sky Shot");
    RideOpen(build, ride);
}

// Cable Creek: the stand-up, corkscrew, suspended, inverted and reverse whoa belly coasters below the
// cross walk (tiles 42..85 x 109..126, either side of the main walk on column 63). The four circuits
// face the cross walk from row 111, each over ten columns from seven behind its station to two past
// it; the shuttle runs along row 120 west of the main walk.
void CableCreekCoastersBuild(const Builder& build, uint8_t land) {
    struct Plan {
        uint8_t type;
        int stationX;
        const char* name;
    };
    constexpr Plan Plans[] = {
        {RideTypeStandUpRollerCoaster, 49, "Upright Rush"},
        {RideTypeSteelCorkscrewRollerCoaster, 60, "Cork Twister"},
        {RideTypeSuspendedRollerCoaster, 71, "Swing Glider"},
        {RideTypeInvertedRollerCoaster, 82, "Dangle Drop"},
    };
    for (const Plan& plan : Plans)
        ShowcaseCoasterBuild(build, plan.type, plan.stationX, CrossRowY + 3, false, land, plan.name);
    CableCreekShuttleBuild(build, land);
    // The inverted coaster's photo section, brakes and loop on a second ride of it, east of the main
    // walk below the circuits.
    constexpr uint8_t Photo = 114, Brakes = 99, RightLoop = 41;
    constexpr RunPiece InvertedSpecials[] = {{Level},     {Photo},     {Brakes},      {Level},
                                             {LevelToUp}, {RightLoop}, {DownToLevel}, {Level}};
    const DisplayRun inverted[] = {{65, 120, TowardsPlusX, InvertedSpecials}};
    ShowcaseDisplayBuild(build, RideTypeInvertedRollerCoaster, inverted, land, "Dangle Drop Stunts");
}

// A showcase park on the coaster showcase's walks: each plot's rides built by its own routine, the
// rides invented, a drinks stall and a scenery set still to research.
void ShowcaseParkBuild(const char* name, uint32_t seed, std::initializer_list<void (*)(const Builder&, uint8_t)> plots,
                       const std::vector<ResearchEntry>& invented) {
    const Builder build{name};
    const uint8_t land = ParkBase(build, seed, 28);
    ClimateReset(ClimateDry);
    ShowcaseWalks(build, land);
    for (const auto plot : plots)
        plot(build, land);
    LandFrameFinish(build, ShowcaseOwnedLand);
    ParkSettings(build, name, {ObjectiveGuestsAndRating, 3, 800, 0}, 300);
    ResearchListWrite(build.scenario,
                      {invented,
                       {Ride(RideTypeDrinkStall, ResearchCategoryShop),
                        {ResearchItemScenerySet(6), ResearchCategoryScenery}},
                       {}});
    // The park stays closed: its rides run empty to be watched, and it lacks the drinks and
    // bathroom a day of guests would need.
}

void CableCreekBuild() {
    ShowcaseParkBuild("Cable Creek", 0x6361626c,
                      {CableCreekLiftAndKartsBuild, CableCreekWaterRidesBuild, CableCreekCoastersBuild},
                      {Ride(RideTypeChairlift, ResearchCategoryGentleRide),
                       Ride(RideTypeGoKarts, ResearchCategoryThrillRide),
                       Ride(RideTypeLogFlume, ResearchCategoryThrillRide),
                       Ride(RideTypeRiverRapids, ResearchCategoryThrillRide),
                       Ride(RideTypeStandUpRollerCoaster, ResearchCategoryRollerCoaster),
                       Ride(RideTypeSteelCorkscrewRollerCoaster, ResearchCategoryRollerCoaster),
                       Ride(RideTypeSuspendedRollerCoaster, ResearchCategoryRollerCoaster),
                       Ride(RideTypeInvertedRollerCoaster, ResearchCategoryRollerCoaster),
                       Ride(RideTypeReverseWhoaBellyRollerCoaster, ResearchCategoryRollerCoaster)});
}

// The Vertical Roller Coaster's circuit: from the station a steep lift, a level crest, the holding
// brake over the lip, straight down and out at the foot, back along the row below.
void LanternVerticalBuild(const Builder& build, int stationX, int stationY, uint8_t land) {
    const uint8_t ride = uint8_t(build.RunForOutput(
        GameCommand::RideCreate, RideCommandArgs(RideTypeVerticalRollerCoaster), "creating the vertical coaster"));
    enum : uint8_t {
        Up25To60 = 7,
        Up60 = 5,
        Up60To25 = 8,
        Down60To25 = 14,
        VerticalDown = 127,
        VerticalTo60Down = 129,
        Down60ToVertical = 131,
        HoldingBrake = 132,
    };
    const RunPiece pieces[] = {{Station}, {Station}, {Station}, {LevelToUp, true}, {Up, true}, {Up, true},
                               {Up25To60, true}, {Up60, true}, {Up60To25, true}, {UpToLevel, true}, {Level},
                               {HoldingBrake}, {Down60ToVertical}, {VerticalTo60Down}, {Down60To25},
                               {DownToLevel}, {SmallRightTurn}, {SmallRightTurn}, {Level}, {Level}, {Level},
                               {Level}, {Level}, {Level}, {Level}, {Level}, {Level}, {Level}, {Level}, {Level},
                               {Level}, {Level}, {Level}, {Level}, {SmallRightTurn}, {SmallRightTurn}};
    TrackRun(build, ride, stationX, stationY, land, TowardsMinusX, pieces);
    DoorsBeside(build, ride, stationX, stationX - 2, stationY - 1, TowardsPlusY, land);
    build.Run(GameCommand::RideSetVehicles, RideCommandArgs(ride, RideVehicleSettingTrains, 1), "setting one train");
    RideName(build, ride, "Plummet");
    RideOpen(build, ride);
}

// Lantern Junction: the vertical, steel mini and suspended single-rail coasters below the cross walk
// (tiles 42..85 x 109..117, either side of the main walk on column 63).
void LanternJunctionCoastersBuild(const Builder& build, uint8_t land) {
    ShowcaseCoasterBuild(build, RideTypeSteelMiniRollerCoaster, 49, CrossRowY + 3, false, land, "Little Zipper");
    ShowcaseCoasterBuild(build, RideTypeSuspendedSingleRailRollerCoaster, 60, CrossRowY + 3, false, land,
                         "Swinging Rail");
    LanternVerticalBuild(build, 83, CrossRowY + 3, land);
}

// The transport rides' diagonal pieces: the eighth turns between straight and diagonal track, and
// diagonal track level, climbing and falling.
enum DiagonalPiece : uint8_t {
    LeftToDiagonal = 133,
    DiagonalToLeft = 135,
    DiagonalLevel = 141,
    DiagonalLevelToUp = 144,
    DiagonalUpToLevel = 147,
    DiagonalLevelToDown = 150,
    DiagonalDownToLevel = 153,
};

// A transport loop turning left from its station in four corners, each an eighth turn onto the
// diagonal, a diagonal run and an eighth turn off it. The first corner rises a step and the third
// falls one on diagonal slopes; opposite corners and sides match, so the loop closes. Its one train of
// `cars` pulls itself up the rise with every seat taken: the rise is only the two easings, with no
// slope between them, as a full train of more cars stalls on it and a longer climb stalls any full
// train. Its station heads -x at (stationX, stationY), the circuit on its -y side, its doors on its +y
// side towards the cross walk.
uint8_t TransportLoopBuild(const Builder& build, uint8_t type, uint8_t cars, int stationX, int stationY,
                           uint8_t land, const char* name) {
    const uint8_t ride =
        uint8_t(build.RunForOutput(GameCommand::RideCreate, RideCommandArgs(type), "creating a transport ride"));
    const RunPiece pieces[] = {
        {Station}, {Station}, {Station}, {Level},
        {LeftToDiagonal}, {DiagonalLevelToUp}, {DiagonalUpToLevel}, {DiagonalLevel}, {DiagonalToLeft},
        {LeftToDiagonal}, {DiagonalLevel}, {DiagonalToLeft},
        {Level}, {Level}, {Level}, {Level},
        {LeftToDiagonal}, {DiagonalLevelToDown}, {DiagonalDownToLevel}, {DiagonalLevel}, {DiagonalToLeft},
        {LeftToDiagonal}, {DiagonalLevel}, {DiagonalToLeft},
    };
    TrackRun(build, ride, stationX, stationY, land, TowardsMinusX, pieces);
    DoorsBeside(build, ride, stationX, stationX - 2, stationY + 1, TowardsMinusY, land);
    build.Run(GameCommand::RideSetVehicles, RideCommandArgs(ride, RideVehicleSettingTrains, 1), "setting one train");
    build.Run(GameCommand::RideSetVehicles, RideCommandArgs(ride, RideVehicleSettingCarsPerTrain, cars),
              "setting the train's cars");
    RideName(build, ride, name);
    RideOpen(build, ride);
    return ride;
}

// The boats' lake: a pond dug two steps into the land and filled to the land's old level, the boat
// lanes a ring round it from a landing on its -x shore; the doors stand on the shore and lead to the
// main walk.
constexpr uint8_t BoatTurn = 50;
constexpr TileBox BoatLake{66, 88, 71, 92};

uint8_t BoatHireBuild(const Builder& build, uint8_t land) {
    for (int step = 0; step < 2; step++)
        build.Run(GameCommand::LandLower, AreaArgs(BoatLake.x1, BoatLake.y1, BoatLake.x2, BoatLake.y2, LandModeWholeTile),
                  "digging the boats' lake");
    for (int step = 0; step < 2; step++)
        build.Run(GameCommand::WaterRaise, AreaArgs(BoatLake.x1, BoatLake.y1, BoatLake.x2, BoatLake.y2),
                  "filling the boats' lake");
    const uint8_t ride = uint8_t(
        build.RunForOutput(GameCommand::RideCreate, RideCommandArgs(RideTypeBoatHire), "creating the boat hire"));
    // The landing runs -y along the lake's -x edge; the lanes turn four times round the lake.
    const int landingX = BoatLake.x1, landingY = BoatLake.y2 - 1;
    const RunPiece pieces[] = {
        {Station}, {Station}, {Station}, {BoatTurn}, {Level}, {Level}, {Level}, {Level}, {BoatTurn},
        {Level}, {Level}, {Level}, {BoatTurn}, {Level}, {Level}, {Level}, {Level}, {BoatTurn},
    };
    TrackRun(build, ride, landingX, landingY, land, TowardsMinusY, pieces);
    // Entrance and exit on the shore, facing the landing; the queue and the way out meet the main walk.
    build.Run(GameCommand::RideEntranceExitPlaceCommand,
              RideEntranceExitPlaceArgs((landingX - 1) * TileSize, landingY * TileSize, ride, 0, 0, TowardsPlusX),
              "placing the boat hire's entrance");
    build.Run(GameCommand::RideEntranceExitPlaceCommand,
              RideEntranceExitPlaceArgs((landingX - 1) * TileSize, (landingY - 2) * TileSize, ride, 1, 0,
                                        TowardsPlusX),
              "placing the boat hire's exit");
    QueueLine(build, landingX - 1, landingY, TowardsPlusX, 1, land);
    Path(build, landingX - 2, landingY - 2, land);
    build.Run(GameCommand::RideSetVehicles, RideCommandArgs(ride, RideVehicleSettingTrains, 4), "setting four boats");
    RideName(build, ride, "Lantern Lake Boats");
    RideOpen(build, ride);
    return ride;
}

// Lantern Junction: the miniature railroad, the monorail and the boat hire on the plot above the
// cross walk (tiles 42..85 x 86..106, either side of the main walk on column 63).
void LanternJunctionTransportBuild(const Builder& build, uint8_t land) {
    // The engine, its tender and three carriages; the monorail's two cabs and two cars between them.
    TransportLoopBuild(build, RideTypeMiniatureRailroad, 5, 57, CrossRowY - 3, land, "Lantern Line Railway");
    TransportLoopBuild(build, RideTypeMonorail, 4, 78, CrossRowY - 3, land, "Junction Monorail");
    BoatHireBuild(build, land);
}

// A 3 x 3 ride centred on (centreX, LanternFlatRideY) beside the main walk: entrance and exit at the
// corners of its side towards the walk, facing the ride, the queue and the exit path running to the
// walk along the rows either side of the stall between them. Opened.
constexpr int LanternFlatRideY = 119;
void FlatRideBesideMainWalk(const Builder& build, uint8_t type, int centreX, uint8_t land, const char* name) {
    const uint8_t ride = OnePieceRide(build, type, 123, centreX, LanternFlatRideY, land);
    const bool west = centreX < EntranceTileX;
    const int doorX = west ? centreX + 2 : centreX - 2;
    const uint8_t facing = west ? TowardsMinusX : TowardsPlusX;
    build.Run(
        GameCommand::RideEntranceExitPlaceCommand,
        RideEntranceExitPlaceArgs(doorX * TileSize, (LanternFlatRideY - 1) * TileSize, ride, 0, 0, facing),
        "placing a ride's entrance");
    build.Run(
        GameCommand::RideEntranceExitPlaceCommand,
        RideEntranceExitPlaceArgs(doorX * TileSize, (LanternFlatRideY + 1) * TileSize, ride, 1, 0, facing),
        "placing a ride's exit");
    const int length = std::abs(EntranceTileX - doorX) - 1;
    QueueLine(build, doorX, LanternFlatRideY - 1, facing, length, land);
    for (int x = doorX + (west ? 1 : -1); x != EntranceTileX; x += west ? 1 : -1)
        Path(build, x, LanternFlatRideY + 1, land);
    RideName(build, ride, name);
    RideOpen(build, ride);
}

// Lantern Junction: the scrambled eggs, the haunted house and the pizza and popcorn stalls near the
// entrance (tiles 42..85 x 118..121, either side of the main walk on column 63).
void LanternJunctionFlatRidesBuild(const Builder& build, uint8_t land) {
    FlatRideBesideMainWalk(build, RideTypeScrambledEggs, EntranceTileX - 5, land, "Egg Whisk");
    FlatRideBesideMainWalk(build, RideTypeHauntedHouse, EntranceTileX + 5, land, "Lantern Manor");
    // The stalls open to the main walk from either side, between the rides' queues and exit paths.
    StallBeside(build, RideTypePizzaStall, EntranceTileX - 1, LanternFlatRideY, TowardsPlusX, land, 0);
    StallBeside(build, RideTypePopcornStall, EntranceTileX + 1, LanternFlatRideY, TowardsMinusX, land, 0);
}

void LanternJunctionBuild() {
    ShowcaseParkBuild("Lantern Junction", 0x6c616e74,
                      {LanternJunctionCoastersBuild, LanternJunctionTransportBuild, LanternJunctionFlatRidesBuild},
                      {Ride(RideTypeVerticalRollerCoaster, ResearchCategoryRollerCoaster),
                       Ride(RideTypeSteelMiniRollerCoaster, ResearchCategoryRollerCoaster),
                       Ride(RideTypeSuspendedSingleRailRollerCoaster, ResearchCategoryRollerCoaster),
                       Ride(RideTypeMiniatureRailroad, ResearchCategoryGentleRide),
                       Ride(RideTypeMonorail, ResearchCategoryGentleRide),
                       Ride(RideTypeBoatHire, ResearchCategoryThrillRide),
                       Ride(RideTypeScrambledEggs, ResearchCategoryGentleRide),
                       Ride(RideTypeHauntedHouse, ResearchCategoryGentleRide),
                       Ride(RideTypePizzaStall, ResearchCategoryShop),
                       Ride(RideTypePopcornStall, ResearchCategoryShop)});
}

struct ScenarioPlan {
    const char* fileName;
    uint16_t number;
    const char* name;
    void (*build)();
    SavedView view = {};
};

// Slots 0..2 are free of the fixed names that certain shipped scenarios are given on loading.
constexpr ScenarioPlan ScenarioPlans[] = {
    {"SC0.SC4", 0, "Willow Meadow", MeadowBuild},
    {"SC1.SC4", 1, "Heron Lake Hills", HillsAndLakeBuild},
    {"SC2.SC4", 2, "Gyro Gulch", CoasterParkBuild},
    // The title sequence's first park: slot 3, description number 5.
    {"SC3.SC4", 3, "Maple Shore", MapleShoreBuild},
    // Numbered clear of the scenarios renamed on loading.
    {"SC6.SC4", 6, "Cinder Fair", FairgroundBuild},
    {"SC14.SC4", 14, "Whirligig Green", FlatRideFairBuild},
    {"SC10.SC4", 10, "Rattlebrook Rails", CoasterShowcaseBuild, {EntranceTileX, CrossRowY, 1}},
    {"SC12.SC4", 12, "Cable Creek", CableCreekBuild, {EntranceTileX, CrossRowY, 1}},
    {"SC19.SC4", 19, "Lantern Junction", LanternJunctionBuild, {EntranceTileX, CrossRowY, 1}},
};
constexpr uint16_t BonusScenarioNumber = 21;

std::vector<uint8_t> FileRead(const std::string& path) {
    std::vector<uint8_t> bytes;
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return bytes;
    uint8_t buffer[4096];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes.insert(bytes.end(), buffer, buffer + got);
    std::fclose(file);
    return bytes;
}

} // namespace

bool WriteScenarios(const std::string& scenarioDirectory, const std::string& dataDirectory) {
    for (const ScenarioPlan& plan : ScenarioPlans) {
        plan.build();
        if (!ScenarioWrite(scenarioDirectory + "/" + plan.fileName, plan.number, plan.name, plan.view)) {
            std::fprintf(stderr, "datagen: cannot write the scenario %s\n", plan.fileName);
            return false;
        }
    }
    // The bonus scenario is a scenario file with the two halves of every byte exchanged.
    BonusParkBuild();
    const std::string staging = dataDirectory + "/MP.SC4";
    if (!ScenarioWrite(staging, BonusScenarioNumber, "Crystal Cove")) {
        std::fprintf(stderr, "datagen: cannot write the bonus scenario\n");
        return false;
    }
    std::vector<uint8_t> bytes = FileRead(staging);
    std::remove(staging.c_str());
    for (uint8_t& byte : bytes)
        byte = uint8_t(byte << 4 | byte >> 4);
    const std::string path = dataDirectory + "/MP.DAT";
    FILE* file = std::fopen(path.c_str(), "wb");
    const bool written =
        file != nullptr && !bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    if (file == nullptr || std::fclose(file) != 0 || !written) {
        std::fprintf(stderr, "datagen: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}
