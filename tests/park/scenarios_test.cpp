// The scenarios that come with the game, as the build wrote them: each starts as the player's
// choice would start it and runs on; the coaster park's coaster is open with its train.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>

#include "core/entity.h"
#include "core/footpath.h"
#include "core/game_state_image.h"
#include "core/game_tick.h"
#include "core/land_rights.h"
#include "core/map.h"
#include "gfx/user_strings.h"
#include "park/install_files.h"
#include "park/park.h"
#include "park/research.h"
#include "park/saved_game.h"
#include "park/saved_game_validate.h"
#include "park/scenario_index.h"
#include "park/scenario_start.h"
#include "park/startup_paths.h"
#include "people/person.h"
#include "people/staff.h"
#include "platform/host/headless/headless_host.h"
#include "rides/ride.h"
#include "rides/ride_commands.h"
#include "rides/ride_type.h"
#include "rides/vehicle.h"
#include "saved_game_fixture.h"
#include "support/harness.h"

namespace {

using saved_game_fixture::Bytes;
using saved_game_fixture::FileBytes;
using saved_game_fixture::FileBytesWrite;
using saved_game_fixture::ScratchFolder;

struct StandInScenario {
    const char* fileName;
    uint16_t number;
    const char* name;
    uint16_t entranceFee = 100;
};
const StandInScenario StandInScenarios[] = {
    {"SC0.SC4", 0, "Willow Meadow"},
    {"SC1.SC4", 1, "Heron Lake Hills"},
    {"SC2.SC4", 2, "Gyro Gulch"},
    {"SC3.SC4", 3, "Maple Shore"},
    {"SC6.SC4", 6, "Cinder Fair", 0}, // the fair is free to enter
    {"SC10.SC4", 10, "Rattlebrook Rails"},
    {"SC14.SC4", 14, "Whirligig Green"},
};
constexpr uint16_t BonusScenarioNumber = 21;

void PrintTo(const StandInScenario& scenario, std::ostream* out) {
    *out << scenario.fileName;
}

std::string ScenarioPath(const char* fileName) {
    return ScenarioFolderPath(fileName);
}

// Boots to the title and starts the scenario as the host's --scenario does.
void StartScenario(GameHarness& game, const char* fileName) {
    game.RunUntilTitle();
    ScenarioStartRequest(ScenarioPath(fileName).c_str());
    game.RunFrames(1);
}

// What a park of the set holds on its map: land it owns, land and construction rights for sale,
// queue lines joined to a ride, paths with benches and bins, and trees.
struct MapCounts {
    int owned = 0, landForSale = 0, rightsForSale = 0, queues = 0, queuesOfARide = 0, paths = 0, scenery = 0;
    int water = 0, benches = 0, bins = 0;
};

MapCounts CountMap() {
    MapCounts counts;
    for (int y = 0; y < MapSize; y++)
        for (int x = 0; x < MapSize; x++)
            for (const MapElement* element = MapTileFirst(x, y);; element++) {
                if (element->Type() == MapElementTypeSurface) {
                    const uint8_t ownership = element->SurfaceOwnership();
                    counts.owned += (ownership & OwnershipLandOwned) != 0;
                    counts.landForSale +=
                        (ownership & (OwnershipLandOwned | OwnershipLandForSale)) == OwnershipLandForSale;
                    counts.rightsForSale += (ownership & OwnershipConstructionRightsForSale) != 0;
                    counts.water += element->SurfaceWaterLevel() != 0;
                }
                if (element->Type() == MapElementTypePath) {
                    counts.paths++;
                    const uint8_t addition = FootpathAdditionFlags[element->PathAddition()];
                    counts.benches += (addition & FootpathAdditionBench) != 0;
                    counts.bins += (addition & FootpathAdditionHasState) != 0;
                    if (element->PathType() == FootpathTypeQueue) {
                        counts.queues++;
                        counts.queuesOfARide += element->PathQueueRide() != FootpathQueueRideNone;
                    }
                }
                counts.scenery += element->Type() == MapElementTypeSmallScenery;
                if (element->IsLastForTile()) break;
            }
    return counts;
}

class StandInScenarioRun : public testing::TestWithParam<StandInScenario> {};

TEST_P(StandInScenarioRun, StartsAsAParkWithAnObjectiveAndRunsOnValid) {
    const StandInScenario& scenario = GetParam();
    GameHarness game;
    StartScenario(game, scenario.fileName);
    ASSERT_FALSE(TitleModeActive()) << "the scenario did not start";
    EXPECT_EQ(GameState.scenarioNumber, scenario.number);
    EXPECT_STREQ(GameState.scenarioName, scenario.name);
    ASSERT_TRUE(SavedGameImageValid(GameState));

    const ParkRecord& park = GameState.parkRecord;
    EXPECT_NE(uint16_t{park.entranceX}, 0x8000);
    EXPECT_NE(uint16_t{park.arrivalPoints[0].x}, 0xffff);
    EXPECT_TRUE(park.objectiveType == ObjectiveGuestsAndRating || park.objectiveType == ObjectiveParkValue)
        << int(park.objectiveType);
    EXPECT_GT(park.objectiveYear, 0);
    EXPECT_EQ(int32_t{park.objectiveOutcome}, ObjectiveUndecided);
    EXPECT_EQ(uint16_t{park.entranceFee}, scenario.entranceFee);
    EXPECT_STREQ(UserStringText(park.nameTextId), scenario.name);
    const MapCounts map = CountMap();
    EXPECT_GT(map.owned, 500);
    EXPECT_GT(map.landForSale, 100);
    EXPECT_GT(map.rightsForSale, 100);
    EXPECT_GT(map.paths, 40);
    EXPECT_GT(map.queues, 0);
    EXPECT_EQ(map.queuesOfARide, map.queues) << "every queue line leads to a ride";
    EXPECT_GT(map.scenery, 20);
    EXPECT_GE(map.benches, 3) << "guests have somewhere to sit";
    EXPECT_GE(map.bins, 3) << "and somewhere to put their litter";
    int openRides = 0;
    for (const RideRecord& ride : GameState.rideArray) {
        openRides += ride.type != RideTypeNone && ride.status == RideStatusOpen;
        if (ride.type != RideTypeNone) {
            EXPECT_TRUE((park.rideTypesInvented[ride.type / 32] >> (ride.type % 32)) & 1)
                << "the park has researched what it has built: ride type " << int(ride.type);
        }
    }
    EXPECT_GT(openRides, 0);
    // Something of every kind is left to research.
    EXPECT_EQ(ResearchCategoriesLeft(), ResearchCategoriesAll);

    // A few months of play: the game keeps to a state that would load again.
    const uint32_t steps = GameState.stepCounter;
    game.RunFrames(3000);
    ASSERT_TRUE(game.running());
    EXPECT_GT(GameState.stepCounter, steps + 2000);
    EXPECT_TRUE(SavedGameImageValid(GameState));
    EXPECT_EQ(GameState.scenarioNumber, scenario.number);
}

INSTANTIATE_TEST_SUITE_P(EveryScenario, StandInScenarioRun, testing::ValuesIn(StandInScenarios),
                         [](const testing::TestParamInfo<StandInScenario>& info) {
                             return "Slot" + std::to_string(info.param.number);
                         });

TEST(StandInScenarios, TheLakeParkHasWaterAndTheMeadowNone) {
    StartupPaths();
    for (const StandInScenario& scenario : {StandInScenarios[0], StandInScenarios[1]}) {
        ASSERT_TRUE(FileNameBufferSet(ScenarioPath(scenario.fileName).c_str()));
        ASSERT_EQ(ScenarioLoad(), FileResult::Done) << scenario.fileName;
        TilePointersRebuild();
        const MapCounts map = CountMap();
        if (scenario.number == 1) {
            EXPECT_GT(map.water, 40);
        }
        // Land that the park owns is never under water in the meadow.
        if (scenario.number == 0) {
            for (int y = 1; y < MapSize - 1; y++)
                for (int x = 1; x < MapSize - 1; x++) {
                    const MapElement& surface = *MapTileFirst(x, y);
                    if (surface.SurfaceOwnership() & OwnershipLandOwned) {
                        EXPECT_EQ(surface.SurfaceWaterLevel(), 0) << x << "," << y;
                        EXPECT_EQ(surface.SurfaceSlope(), 0) << x << "," << y;
                    }
                }
        }
    }
}

// Nothing of one park outlives it outside the game state: a park started after another plays on
// exactly as when it is started first, given the same seed. A start mixes the clock into the
// random state the last game left; both starts here are given the same mix.
TEST(StandInScenarios, AParkStartedAfterAnotherPlaysAsWhenStartedFirst) {
    constexpr int Frames = 1000;
    GameHarness game;
    game.RunUntilTitle();
    const auto play = [&](const char* fileName) {
        GameState.randomState = {HeadlessClockNow() ^ 0x5eed5eedu, 0x0badcafeu};
        ScenarioStartRequest(ScenarioPath(fileName).c_str());
        game.RunFrames(1 + Frames);
        return GameStateHash(GameState);
    };
    const uint64_t first = play("SC6.SC4");
    play("SC2.SC4");
    EXPECT_EQ(play("SC6.SC4"), first);
}

// The fair opens with one member of each kind of staff, the handyman kept to the blocks its walks
// cross; its coaster is to be inspected every 10 minutes.
TEST(StandInScenarios, TheFairOpensWithItsStaffAndItsCoasterInspectedOften) {
    GameHarness game;
    StartScenario(game, "SC6.SC4");
    ASSERT_EQ(GameState.scenarioNumber, 6);
    int kinds[StaffKindCount] = {};
    const Entity* handyman = nullptr;
    EntityListForEach(EntityListPeople, [&](Entity& person) {
        if (PersonIsGuest(person)) return;
        ASSERT_LT(PersonOf(person).staffKind, StaffKindCount);
        kinds[PersonOf(person).staffKind]++;
        if (PersonOf(person).staffKind == StaffKindHandyman) handyman = &person;
    });
    for (int kind = 0; kind < StaffKindCount; kind++)
        EXPECT_EQ(kinds[kind], 1) << "staff kind " << kind;
    ASSERT_NE(handyman, nullptr);
    const uint8_t slot = PersonOf(*handyman).staffSlot;
    EXPECT_TRUE(GameState.staffSlotFlags[slot] & StaffSlotHasPatrolArea);
    // Every walk tile of the park lies in the area: the main walk and the cross walk.
    int walks = 0;
    for (int y = 0; y < MapSize; y++)
        for (int x = 0; x < MapSize; x++)
            for (const MapElement* element = MapTileFirst(x, y);; element++) {
                const bool walk = element->Type() == MapElementTypePath &&
                                  element->PathType() != FootpathTypeQueue &&
                                  (MapTileFirst(x, y)->SurfaceOwnership() & OwnershipLandOwned);
                if (walk && (x == 63 || y == 108)) {
                    walks++;
                    EXPECT_TRUE(PatrolMapBlockSet(slot, x * TileSize, y * TileSize)) << x << "," << y;
                }
                if (element->IsLastForTile()) break;
            }
    EXPECT_GT(walks, 40);
    // ...and the park's far corner does not.
    EXPECT_FALSE(PatrolMapBlockSet(slot, 48 * TileSize, 92 * TileSize));

    for (const RideRecord& ride : GameState.rideArray)
        if (ride.type == RideTypeWoodenRollerCoaster) {
            EXPECT_EQ(ride.inspectionInterval, 0) << "every 10 minutes";
        }
}

// The coaster park's coaster: open, two trains of cars standing on its track, entrance and exit
// joined by its queue line; and its flat ride open beside it.
TEST(StandInScenarios, TheCoasterParkOpensWithTwoTrainsOnItsCircuit) {
    GameHarness game;
    StartScenario(game, "SC2.SC4");
    ASSERT_EQ(GameState.scenarioNumber, 2);
    const RideRecord* coaster = nullptr;
    const RideRecord* flatRide = nullptr;
    int coasterIndex = -1;
    for (int index = 0; index < RideCount; index++) {
        const RideRecord& ride = GameState.rideArray[index];
        if (ride.type == RideTypeWoodenRollerCoaster) {
            coaster = &ride;
            coasterIndex = index;
        }
        if (ride.type == RideTypeMerryGoRound) flatRide = &ride;
    }
    ASSERT_NE(coaster, nullptr);
    ASSERT_NE(flatRide, nullptr);
    EXPECT_EQ(coaster->status, RideStatusOpen);
    EXPECT_EQ(flatRide->status, RideStatusOpen);
    EXPECT_EQ(coaster->trainCount, 2);
    EXPECT_EQ(coaster->stationCount, 1);
    EXPECT_NE(uint16_t{coaster->stationEntrance[0]}, RideStationNone);
    EXPECT_NE(uint16_t{coaster->stationExit[0]}, RideStationNone);
    EXPECT_NE(uint16_t{flatRide->stationEntrance[0]}, RideStationNone);

    // Exactly two trains: chains of cars that belong to the coaster.
    for (int train = 2; train < RideTrainCount; train++)
        EXPECT_EQ(uint16_t{coaster->vehicles[train]}, 0xffff) << train;
    for (int train = 0; train < 2; train++) {
        const uint16_t firstCar = coaster->vehicles[train];
        ASSERT_NE(firstCar, 0xffff);
        ASSERT_LT(firstCar, EntityCount);
        int cars = 0;
        for (Entity* car = VehicleGet(firstCar); car != nullptr && cars <= TrainCarsMost;
             car = VehicleGet(VehicleOf(*car).nextCar)) {
            EXPECT_EQ(VehicleOf(*car).ride, coasterIndex);
            cars++;
        }
        EXPECT_GT(cars, 0);
        EXPECT_LE(cars, TrainCarsMost);
    }

    // The track climbs on a chain lift, drops again and turns, mostly banked.
    int liftPieces = 0, climbs = 0, drops = 0, turns = 0, bankedTurns = 0;
    for (int y = 0; y < MapSize; y++)
        for (int x = 0; x < MapSize; x++)
            for (const MapElement* element = MapTileFirst(x, y);; element++) {
                if (element->Type() == MapElementTypeTrack && element->TrackRide() == coasterIndex &&
                    element->TrackSequence() == 0) {
                    const uint8_t piece = element->TrackType();
                    liftPieces += element->TrackHasChainLift();
                    climbs += piece == 4;
                    drops += piece == 10;
                    turns += piece == 16 || piece == 17 || piece == 36 || piece == 37; // level, descending
                    bankedTurns += piece == 22 || piece == 23;
                }
                if (element->IsLastForTile()) break;
            }
    EXPECT_GE(liftPieces, 3);
    EXPECT_GE(climbs, 2);
    EXPECT_GE(drops, 2);
    EXPECT_GE(turns, 1);
    EXPECT_GE(bankedTurns, 4);

    // Left to run, the first train goes round its circuit again and again: its first lap is
    // measured, neither train crashes nor stalls, and the ride stays open.
    const VehicleFields& train = VehicleOf(*VehicleGet(coaster->vehicles[0]));
    int departures = 0;
    for (int frame = 0; frame < 12000; frame++) {
        const uint8_t before = train.status;
        game.RunFrames(1);
        if (train.status == VehicleStatusDeparting && before != VehicleStatusDeparting) departures++;
    }
    EXPECT_GE(departures, 3);
    EXPECT_TRUE(coaster->lifecycleFlags & RideLifecycleTestResults);
    EXPECT_FALSE(coaster->lifecycleFlags & (RideLifecycleCrashed | RideLifecycleStallReported));
    EXPECT_GT(coaster->highestSpeed, 0x40000);
    EXPECT_EQ(coaster->status, RideStatusOpen) << "nothing broke or crashed";
    EXPECT_TRUE(SavedGameImageValid(GameState));
}

// The bonus scenario arrives from Data/MP.DAT once every regular scenario is done: installed into
// an install folder of its own, it loads as the scenario of slot 21.
class BonusScenarioInstallTest : public testing::Test {
  protected:
    void SetUp() override {
        StartupPaths();
        dataFile_ = FileBytes(DataFilePath(22));
        ASSERT_GT(dataFile_.size(), 8u);
        std::system(("mkdir -p '" + folder_.File("Data") + "' '" + folder_.File("Scenarios") + "'").c_str());
        InstallDirectorySet(folder_.File(""));
        ScenarioIndex.lockMask = 0xffffffff;
        ScenarioIndexRescanPending = false;
    }
    ScratchFolder folder_;
    Bytes dataFile_;
};

TEST_F(BonusScenarioInstallTest, TheDataFileBecomesTheBonusScenario) {
    FileBytesWrite(folder_.File("Data/MP.DAT"), dataFile_);
    BonusScenarioInstall();
    EXPECT_EQ(ScenarioIndex.lockMask, ~(uint32_t{1} << BonusScenarioNumber));
    EXPECT_TRUE(ScenarioIndexRescanPending);
    const std::string path = folder_.File("Scenarios/SC21.SC4");
    ASSERT_EQ(FileBytes(path).size(), dataFile_.size());
    ASSERT_TRUE(FileNameBufferSet(path.c_str()));
    ASSERT_EQ(ScenarioLoad(), FileResult::Done);
    EXPECT_EQ(GameState.scenarioNumber, BonusScenarioNumber);
    EXPECT_STREQ(GameState.scenarioName, "Crystal Cove");
    EXPECT_TRUE(SavedGameImageValid(GameState));

    // The data file as it stands is no scenario.
    FileBytesWrite(path, dataFile_);
    EXPECT_EQ(ScenarioLoad(), FileResult::NotScenario);
}

TEST_F(BonusScenarioInstallTest, AnInstalledFileIsKeptAndAMissingDataFileInstallsNothing) {
    // Already there: kept as it is, the slot unlocked.
    const std::string path = folder_.File("Scenarios/SC21.SC4");
    FileBytesWrite(path, Bytes(20, 0x5a));
    FileBytesWrite(folder_.File("Data/MP.DAT"), dataFile_);
    BonusScenarioInstall();
    EXPECT_EQ(FileBytes(path), Bytes(20, 0x5a));
    EXPECT_FALSE(ScenarioIndex.lockMask & (uint32_t{1} << BonusScenarioNumber));

    // No data file: no scenario file, not even a part of one, and the slot stays locked.
    std::remove(path.c_str());
    std::remove(folder_.File("Data/MP.DAT").c_str());
    ScenarioIndex.lockMask = 0xffffffff;
    ScenarioIndexRescanPending = false;
    BonusScenarioInstall();
    EXPECT_FALSE(FileBytes(path).size() > 0 || FileBytes(path + ".part").size() > 0);
    EXPECT_EQ(ScenarioIndex.lockMask, 0xffffffff);
    EXPECT_FALSE(ScenarioIndexRescanPending);
}

} // namespace

// The index of the scenario's coaster, -1 when it has none.
static int CoasterIndex() {
    int coasterIndex = -1;
    for (int index = 0; index < RideCount; index++)
        if (GameState.rideArray[index].type == RideTypeWoodenRollerCoaster) coasterIndex = index;
    return coasterIndex;
}

// Starts the scenario and plays on until its coaster has been rated after its first test run (or
// for as long as a test run takes); returns the coaster's ride index, -1 when there is none.
static int CoasterRunUntilRated(GameHarness& game, const char* fileName) {
    StartScenario(game, fileName);
    const int coasterIndex = CoasterIndex();
    if (coasterIndex < 0) return -1;
    const RideRecord& coaster = GameState.rideArray[coasterIndex];
    for (int frame = 0; frame < 12000 && coaster.excitement == -1; frame++)
        game.RunFrames(1);
    return coasterIndex;
}

// The stand-in coaster, as both parks that open with it hold it: its first test run meets every
// requirement of its ratings (none is halved), and it rates where most guests take to it, more
// exciting than intense.
TEST(StandInScenarios, TheCoasterRatesMoreExcitingThanIntenseWithNothingHalved) {
    for (const char* fileName : {"SC2.SC4", "SC6.SC4"}) {
        SCOPED_TRACE(fileName);
        GameHarness game;
        const int coasterIndex = CoasterRunUntilRated(game, fileName);
        ASSERT_GE(coasterIndex, 0);
        const RideRecord& coaster = GameState.rideArray[coasterIndex];
        ASSERT_NE(coaster.excitement, -1);
        // The wooden coaster's requirements: first section 370 long, a drop of 24 height units, a top
        // speed of 10, a moment near weightless (vertical G 0.10 or less) and two drops.
        EXPECT_GE(coaster.stationSectionLength[0] >> 16, 370);
        EXPECT_GE(coaster.highestDropHeight, 24);
        EXPECT_GE(coaster.highestSpeed >> 16, 10);
        EXPECT_LE(coaster.lowestVerticalG, 10);
        EXPECT_GE(coaster.dropsAndChainLifts & 0x3f, 2);
        EXPECT_GT(coaster.excitement, coaster.intensity);
        EXPECT_GE(coaster.intensity, 400);
        EXPECT_LE(coaster.intensity, 650);
    }
}

// On the wooden coaster the departure flag that plays music on other types synchronises with the
// station beside it. The coaster has none, so ticking it holds the train at the station for good
// and its test run never ends; unticked, the train leaves again.
TEST(StandInScenarios, TheCoasterSynchronisedWithNoStationBesideItHoldsItsTrain) {
    GameHarness game;
    StartScenario(game, "SC2.SC4");
    const int coasterIndex = CoasterIndex();
    ASSERT_GE(coasterIndex, 0);
    const RideRecord& coaster = GameState.rideArray[coasterIndex];
    const auto departFlagsSet = [&](uint8_t flags) {
        ASSERT_NE(RideSetOperatingSettingSend(uint8_t(coasterIndex), RideOperatingDepartFlags, flags,
                                              TextCantMakeChanges, GameCommandFlagApply),
                  GameCommandFailure);
    };
    departFlagsSet(uint8_t(coaster.departFlags | RideDepartSynchroniseOrMusic));
    const VehicleFields& train = VehicleOf(*VehicleGet(coaster.vehicles[0]));
    int departures = 0;
    for (int frame = 0; frame < 3000; frame++) {
        const uint8_t before = train.status;
        game.RunFrames(1);
        departures += train.status == VehicleStatusDeparting && before != VehicleStatusDeparting;
    }
    EXPECT_EQ(departures, 0);
    EXPECT_EQ(train.status, VehicleStatusWaitingToDepart);
    EXPECT_EQ(coaster.excitement, -1) << "no test run, no ratings";

    departFlagsSet(uint8_t(coaster.departFlags & ~RideDepartSynchroniseOrMusic));
    for (int frame = 0; frame < 600 && train.status == VehicleStatusWaitingToDepart; frame++)
        game.RunFrames(1);
    EXPECT_NE(train.status, VehicleStatusWaitingToDepart);
}

// The coaster park's coaster, left to run until its first test run has ended and its ratings have
// been worked out, then saved: the file holds its excitement, intensity, nausea and value.
TEST(StandInScenarios, TheCoasterIsRatedAfterItsFirstTestRunAndTheSavedGameKeepsIt) {
    ScratchFolder folder;
    GameHarness game;
    const int coasterIndex = CoasterRunUntilRated(game, "SC2.SC4");
    ASSERT_GE(coasterIndex, 0);
    const RideRecord& coaster = GameState.rideArray[coasterIndex];
    const RideRecord rated = coaster;
    ASSERT_TRUE(rated.lifecycleFlags & RideLifecycleTestResults);
    ASSERT_NE(rated.excitement, -1) << "rated after its test run";
    EXPECT_GT(rated.excitement, 0);
    EXPECT_GT(rated.intensity, 0);
    EXPECT_GT(rated.nausea, 0);
    EXPECT_NE(rated.value, 0xffff);
    EXPECT_NE(rated.runningCost, RideRunningCostUnknown);

    const std::string path = folder.File("rated.SV4");
    ASSERT_TRUE(FileNameBufferSet(path.c_str()));
    ASSERT_EQ(SaveGame(), FileResult::Done);
    GameState.rideArray[coasterIndex].excitement = -1;
    GameState.rideArray[coasterIndex].value = 0xffff;
    PendingFileRemember(path.c_str());
    game.RunFrames(1);
    const RideRecord loaded = coaster;
    EXPECT_EQ(loaded.excitement, rated.excitement);
    EXPECT_EQ(loaded.intensity, rated.intensity);
    EXPECT_EQ(loaded.nausea, rated.nausea);
    EXPECT_EQ(loaded.value, rated.value);
}
