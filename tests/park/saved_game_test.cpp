#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

#include "core/effects.h"
#include "core/game_command.h"
#include "core/game_tick.h"
#include "core/land.h"
#include "core/large_scenery.h"
#include "core/random.h"
#include "core/small_scenery.h"
#include "core/walls.h"
#include "gfx/game_text.h"
#include "gfx/text_format.h"
#include "gfx/user_strings.h"
#include "paint/land_height.h"
#include "paint/park_view.h"
#include "park/install_files.h"
#include "park/news.h"
#include "park/pause.h"
#include "park/saved_game.h"
#include "park/saved_game_validate.h"
#include "park/scenario_index.h"
#include "park/scenario_start.h"
#include "park/title_sequence.h"
#include "people/guest_fixture.h"
#include "people/staff.h"
#include "rides/breakdowns.h"
#include "rides/ride.h"
#include "rides/ride_commands.h"
#include "rides/ride_type.h"
#include "rides/track.h"
#include "rides/track_pieces.h"
#include "rides/vehicle.h"
#include "rides/vehicle_paths.h"
#include "rides/vehicle_types.h"
#include "saved_game_fixture.h"
#include "support/harness.h"
#include "support/program_run.h"
#include "support/state_snapshot.h"
#include "support/window_readers.h"

using namespace saved_game_fixture;

namespace {

constexpr char FreshProcessJob[] = "GYROVALE_FRESH_PROCESS_JOB";
constexpr int RunOnSteps = 10000;

Bytes ImageBytes(const GameStateImage& image) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(&image);
    return Bytes(bytes, bytes + sizeof image);
}

// The offset of the first byte at or after `from` that a run carries rather than one that starts a
// run: flipping it changes the image but no run's length. The four trailer bytes are not searched.
size_t RunDataOffsetFrom(const Bytes& file, size_t from) {
    size_t control = 0;
    while (control + 4 < file.size()) {
        const size_t carried = file[control] < 0x80 ? size_t(file[control]) + 1 : 1;
        const size_t next = control + 1 + carried;
        if (next > from) return std::max(from, control + 1);
        control = next;
    }
    return file.size() - 5;
}

bool SaveTo(const std::string& path) {
    return FileNameBufferSet(path.c_str()) && SaveGame() == FileResult::Done;
}

// A dropped file, taken by the next frame.
void Drop(GameHarness& game, const std::string& path) {
    PendingFileRemember(path.c_str());
    game.RunFrames(1);
}

// Loading the file fails for the reason expected and leaves the running game exactly as it was.
void ExpectRefused(const std::string& path, const char* name, FileResult expected) {
    const GameStateSnapshot before;
    ASSERT_TRUE(FileNameBufferSet(path.c_str()));
    FileResult result = FileResult::Done;
    try {
        result = LoadSavedGame();
    } catch (...) {
        // A load that succeeds ends the frame.
    }
    EXPECT_EQ(FileResultText(result), std::string(FileResultText(expected))) << name;
    EXPECT_TRUE(before.Unchanged()) << name;
}

// The title screen, then the test park.
// The stand-in scenario with an open coaster and its train, as the build wrote it.
constexpr char CoasterScenario[] = "SC2.SC4";

// Whether some ride runs a train.
bool TrainsRunning() {
    for (const RideRecord& ride : GameState.rideArray)
        if (ride.type != RideTypeNone && (ride.lifecycleFlags & RideLifecycleTrainsExist)) return true;
    return false;
}

void BootIntoSmallPark(GameHarness& game) {
    game.RunUntilTitle();
    SmallParkBuild();
}

} // namespace

TEST(SavedGames, ASavedGameLoadsBackByteForByte) {
    ScratchFolder folder;
    GameHarness game;
    BootIntoSmallPark(game);
    game.RunFrames(40);
    const std::string first = folder.File("first.SV4");
    ASSERT_TRUE(SaveTo(first));
    EXPECT_EQ(StepsSinceReset, 0);
    const GameStateSnapshot saved;

    game.RunFrames(60);
    ASSERT_FALSE(saved.Unchanged());
    Drop(game, first);
    EXPECT_TRUE(saved.Unchanged());
    EXPECT_FALSE(TitleModeActive());
    EXPECT_EQ(MapTileFirst(OwnedFirst, PathRow)->Type(), MapElementTypeSurface);
    EXPECT_EQ(MapTileFirst(OwnedFirst, PathRow)[1].Type(), MapElementTypePath);

    // Saved again at once, the file is the same.
    const std::string second = folder.File("second.SV4");
    ASSERT_TRUE(SaveTo(second));
    EXPECT_EQ(FileBytes(second), FileBytes(first));
}

// A load finds every tile's records where the file's store holds them, not where the game it
// replaces kept them: here a tile whose run the live game had moved to the store's end.
TEST(SavedGames, ALoadedGameFindsEachTileInTheFilesStore) {
    ScratchFolder folder;
    GameHarness game;
    BootIntoSmallPark(game);
    const std::string path = folder.File("tiles.SV4");
    ASSERT_TRUE(SaveTo(path));
    const uint32_t savedEnd = MapElementsEnd;
    MapElement* moved = MapElementInsert(OwnedFirst * TileSize, PathRow * TileSize, 40, 0x0f);
    ASSERT_NE(moved, nullptr);
    moved->SetType(MapElementTypeSmallScenery);
    ASSERT_NE(MapElementsEnd, savedEnd);

    Drop(game, path);
    ASSERT_FALSE(TitleModeActive());
    const std::vector<uint32_t> loaded(std::begin(TilePointerTable), std::end(TilePointerTable));
    const uint32_t loadedEnd = MapElementsEnd;
    TilePointersRebuild();
    EXPECT_EQ(loadedEnd, MapElementsEnd);
    EXPECT_EQ(loadedEnd, savedEnd);
    EXPECT_TRUE(std::equal(loaded.begin(), loaded.end(), std::begin(TilePointerTable)));
    EXPECT_EQ(MapTileFirst(OwnedFirst, PathRow)[1].Type(), MapElementTypePath);
}

// The news queue and its archive travel in the saved game: a file saved with items in both gives
// them back, text and all, over a game whose news has moved on.
TEST(SavedGames, TheNewsQueueAndArchiveComeBack) {
    ScratchFolder folder;
    GameHarness game;
    BootIntoSmallPark(game);
    NewsReset();
    FormatArgsSet16(0, 2);
    NewsAdd(NewsTypeRide, 1992, 4);
    NewsArchiveHead();
    NewsAdd(NewsTypeLocation, 1992, 0x00050006);
    NewsAdd(NewsTypeFinances, 1992, 4);
    const NewsItem ticker = GameState.newsItemQueue[0];
    const NewsItem archived = GameState.newsArchive[0];
    const std::string path = folder.File("news.SV4");
    ASSERT_TRUE(SaveTo(path));

    NewsReset();
    NewsAdd(NewsTypeAwards, 1992, 0);
    Drop(game, path);
    EXPECT_EQ(std::memcmp(&GameState.newsArchive[0], &archived, sizeof archived), 0);
    EXPECT_EQ(GameState.newsArchive[1].type, NewsTypeNone);
    const NewsItem loaded = GameState.newsItemQueue[0];
    EXPECT_EQ(loaded.type, NewsTypeLocation);
    EXPECT_EQ(uint32_t{loaded.subject}, uint32_t{ticker.subject});
    EXPECT_STREQ(loaded.text, ticker.text);
    EXPECT_EQ(GameState.newsItemQueue[1].type, NewsTypeFinances);
    EXPECT_EQ(GameState.newsItemQueue[2].type, NewsTypeNone);
}

// Neither the title screen's park nor a world of no scenario is the player's game.
TEST(SavedGames, SavingWithoutAScenarioFailsAndMakesNoFile) {
    ScratchFolder folder;
    GameHarness game;
    game.RunUntilTitle();
    ASSERT_TRUE(TitleSequenceShowing());
    const std::string path = folder.File("title.SV4");
    EXPECT_FALSE(SaveTo(path));
    EXPECT_EQ(FileOpenRead(path.c_str()), FileFailed);
    GameState.scenarioNumber = ScenarioNumberNone;
    EXPECT_FALSE(SaveTo(path));
    EXPECT_EQ(FileOpenRead(path.c_str()), FileFailed);
    EXPECT_FALSE(FileNameBufferSet(std::string(FileNameBufferSize, 'a').c_str()));
}

TEST(SavedGames, AFailedSaveKeepsTheOldFile) {
    ScratchFolder folder;
    GameHarness game;
    BootIntoSmallPark(game);
    const std::string path = folder.File("park.SV4");
    ASSERT_TRUE(SaveTo(path));
    const Bytes before = FileBytes(path);

    GameState.parkRecord.cash = 1234;
    ASSERT_EQ(mkdir((path + ".tmp").c_str(), 0755), 0); // the temporary file cannot be made
    EXPECT_FALSE(SaveTo(path));
    EXPECT_EQ(FileBytes(path), before);
    EXPECT_FALSE(SaveTo(folder.File("no/such/folder.SV4")));
}

TEST(SavedGames, SavedGamesAndScenariosAreNotTakenForEachOther) {
    ScratchFolder folder;
    GameHarness game;
    BootIntoSmallPark(game);
    const std::string savedGame = folder.File("park.SV4");
    const std::string scenario = folder.File("park.SC4");
    ASSERT_TRUE(SaveTo(savedGame));
    ASSERT_TRUE(FileNameBufferSet(scenario.c_str()) && ScenarioSave() == FileResult::Done);
    const GameStateSnapshot before;

    ASSERT_TRUE(FileNameBufferSet(scenario.c_str()));
    EXPECT_EQ(LoadSavedGame(), FileResult::NotSavedGame);
    ASSERT_TRUE(FileNameBufferSet(savedGame.c_str()));
    EXPECT_EQ(ScenarioLoad(), FileResult::NotScenario);
    EXPECT_TRUE(before.Unchanged());
}

TEST(SavedGames, CorruptedFilesFailWithTheGameUnchanged) {
    ScratchFolder folder;
    GameHarness game;
    BootIntoSmallPark(game);
    const std::string good = folder.File("good.SV4");
    ASSERT_TRUE(SaveTo(good));
    const Bytes original = FileBytes(good);
    const size_t size = original.size();
    ASSERT_GT(size, 100u);

    // Each case edits the file; "signed" cases then give it a matching trailer, so that only the
    // decoder or the checks of the image can refuse it. A file that still decodes to a whole image
    // is a damaged saved game; one that does not is no saved game.
    struct Case {
        const char* name;
        std::function<void(Bytes&)> edit;
        bool sign;
        FileResult result;
    };
    constexpr FileResult Damaged = FileResult::Checksum;
    constexpr FileResult NotOne = FileResult::NotSavedGame;
    const Case cases[] = {
        {"first byte flipped", [](Bytes& f) { f[0] ^= 0x01; }, false, NotOne},
        {"a run's byte flipped", [](Bytes& f) { f[1] ^= 0x20; }, false, Damaged},
        {"middle byte flipped", [](Bytes& f) { f[RunDataOffsetFrom(f, f.size() / 2)] ^= 0x80; }, false,
         Damaged},
        {"last coded byte flipped", [](Bytes& f) { f[f.size() - 5] ^= 0x10; }, false, Damaged},
        {"trailer byte flipped", [](Bytes& f) { f[f.size() - 1] ^= 0x01; }, false, Damaged},
        {"one byte cut", [](Bytes& f) { f.pop_back(); }, false, NotOne},
        {"half cut", [](Bytes& f) { f.resize(f.size() / 2); }, false, NotOne},
        {"seven bytes left", [](Bytes& f) { f.resize(7); }, false, NotOne},
        {"empty", [](Bytes& f) { f.clear(); }, false, NotOne},
        {"one byte added", [](Bytes& f) { f.push_back(0); }, false, NotOne},
        {"coded stream cut short", [](Bytes& f) { f.erase(f.end() - 6, f.end() - 4); }, true, NotOne},
        {"coded stream cut to its first half",
         [](Bytes& f) { f.erase(f.begin() + std::ptrdiff_t(f.size() / 2), f.end() - 4); }, true, NotOne},
        {"a run after the image",
         [](Bytes& f) {
             f.insert(f.end() - 4, {0x00, 0x07});
         },
         true, NotOne},
        {"a long run after the image",
         [](Bytes& f) {
             f.insert(f.end() - 4, {0x80, 0x00, 0x80, 0x00});
         },
         true, NotOne},
        {"only the trailer",
         [](Bytes& f) {
             f.erase(f.begin(), f.end() - 4);
             f.resize(8, 0);
         },
         true, NotOne},
    };
    const std::string bad = folder.File("bad.SV4");
    for (const Case& c : cases) {
        Bytes file = original;
        c.edit(file);
        if (c.sign && file.size() >= ChecksumTrailerSize) TrailerSet(file, ChecksumAdjustment);
        FileBytesWrite(bad, file);
        GameState.parkRecord.cash = 4242; // the running game differs from the file
        ExpectRefused(bad, c.name, c.result);
    }
}

TEST(SavedGames, ImagesThatWouldSelectOutsideTheirTablesAreRefused) {
    ScratchFolder folder;
    GameHarness game;
    BootIntoSmallPark(game);
    ASSERT_TRUE(SaveTo(folder.File("prepared.SV4"))); // leaves the live image as files hold it
    ASSERT_TRUE(SavedGameImageValid(GameState));

    using Edit = std::function<void(GameStateImage&)>;
    auto news = [](GameStateImage& image, int slot, uint8_t type, uint32_t subject) {
        NewsItem& item = image.newsItemQueue[slot];
        item.type = type;
        item.subject = subject;
    };
    struct Case {
        const char* name;
        Edit edit;
    };
    const Case cases[] = {
        {"ride type past the table", [](GameStateImage& g) { g.rideArray[2].type = RideTypeCount; }},
        {"ride measurement slot",
         [](GameStateImage& g) {
             g.rideArray[0].type = 1;
             g.rideArray[0].measurementSlot = RideMeasurementSlotCount;
         }},
        {"ride station count",
         [](GameStateImage& g) {
             g.rideArray[0].type = 1;
             g.rideArray[0].stationCount = 5;
         }},
        {"ride train entity",
         [](GameStateImage& g) {
             g.rideArray[0].type = 1;
             g.rideArray[0].vehicles[3] = EntityCount;
         }},
        {"ride name text",
         [](GameStateImage& g) {
             g.rideArray[0].type = 1;
             g.rideArray[0].name = GameTextCount;
         }},
        {"park name text", [](GameStateImage& g) { g.parkRecord.nameTextId = 0x9000; }},
        {"research funding level", [](GameStateImage& g) { g.parkRecord.researchFundingLevel = 4; }},
        {"negative loan", [](GameStateImage& g) { g.parkRecord.loan = -1; }},
        {"award type",
         [](GameStateImage& g) {
             g.parkRecord.awardSlots[1] = AwardSlot{5, AwardTypeCount};
         }},
        {"advertised ride",
         [](GameStateImage& g) {
             g.parkRecord.marketingCampaignWeeks[CampaignRideAdvertising] = 3;
             g.parkRecord.marketingCampaignSubject[CampaignRideAdvertising] = RideCount;
         }},
        {"objective type", [](GameStateImage& g) { g.parkRecord.objectiveType = ObjectiveTypeCount; }},
        {"player name unterminated",
         [](GameStateImage& g) {
             std::memset(g.parkRecord.playerName, 'x', sizeof g.parkRecord.playerName);
         }},
        {"user string unterminated",
         [](GameStateImage& g) { std::memset(g.userStringTable[7].text, 'y', UserStringSize); }},
        {"scenario name unterminated",
         [](GameStateImage& g) { std::memset(g.scenarioName, 'z', sizeof g.scenarioName); }},
        {"news type", [&](GameStateImage& g) { news(g, 0, NewsTypeCount, 0); }},
        {"news about a ride past the table", [&](GameStateImage& g) { news(g, 0, 1, RideCount); }},
        {"news about an entity past the table", [&](GameStateImage& g) { news(g, 0, 2, EntityCount); }},
        {"news queue without its end",
         [&](GameStateImage& g) {
             for (int slot = 0; slot < NewsItemQueueLength; slot++)
                 news(g, slot, 8, 0);
         }},
        {"news text unterminated", [](GameStateImage& g) { g.newsArchive[3].text[NewsTextSize - 1] = 'n'; }},
        {"map animation count", [](GameStateImage& g) { g.mapAnimationCount = MapAnimationCapacity + 1; }},
        {"map animation type",
         [](GameStateImage& g) {
             g.mapAnimationCount = 1;
             g.mapAnimationList[0].type = MapAnimationTypeCount;
         }},
        {"entity list count", [](GameStateImage& g) { g.entityListCounts[3]++; }},
        {"view zoom", [](GameStateImage& g) { g.savedViewCentre.zoom = ViewZoomLevelCount; }},
        {"view rotation", [](GameStateImage& g) { g.savedViewCentre.rotation = ViewRotationCount; }},
        {"weather climate", [](GameStateImage& g) { g.weatherState.climate = ClimateCount; }},
        {"map store without a surface", [](GameStateImage& g) { g.mapElementStore[0].SetFree(); }},
        {"tile run headed by a path",
         [](GameStateImage& g) {
             // A path record, sound where it stands, copied over the surface heading its run.
             const MapElement* const store = g.mapElementStore;
             const auto path = std::find_if(store, store + MapElementCount, [](const MapElement& e) {
                 return e.Type() == MapElementTypePath;
             });
             ASSERT_NE(path, store + MapElementCount);
             const MapElement* head = path;
             while (head > store && !head[-1].IsLastForTile())
                 head--;
             g.mapElementStore[head - store] = *path;
             g.mapElementStore[head - store].SetLastForTile(false);
         }},
        {"free record among the tile runs", [](GameStateImage& g) { g.mapElementStore[1].SetFree(); }},
        {"tile runs that never end",
         [](GameStateImage& g) {
             for (MapElement& element : g.mapElementStore)
                 element.SetLastForTile(false);
         }},
    };
    const std::string path = folder.File("edited.SV4");
    auto image = std::make_unique<GameStateImage>();
    for (const Case& c : cases) {
        *image = GameState;
        c.edit(*image);
        CodedFileWrite(path, image.get(), sizeof *image, ChecksumModeSavedGame);
        ExpectRefused(path, c.name, FileResult::RefusedData);
    }
}

namespace {

constexpr uint16_t BuildFlags = GameCommandFlagApply | GameCommandFlagFree;
// One past the last ride number: no ride.
constexpr uint8_t NoRide = RideCount;

// Runs a command on the first tile of the map, row by row, where the park may build what
// `argsAt` asks for; false when no tile takes it.
bool BuildOnFirstTileThatTakesIt(GameCommand command,
                                 const std::function<GameCommandArgs(int, int)>& argsAt) {
    for (int y = 0; y < MapSize; y++)
        for (int x = 0; x < MapSize; x++) {
            GameCommandArgs args = argsAt(x, y);
            if (GameCommandExecute(command, BuildFlags, args) != GameCommandFailure) return true;
        }
    return false;
}

int32_t LandZ(int tileX, int tileY) {
    return MapTileFirst(tileX, tileY)->baseHeight * HeightUnitWorldZ;
}

// The coaster park with its train out on the circuit, and through the player's commands a wall,
// a large scenery object and a hedge maze tile: a record of every kind a file can hold.
void CoasterParkWithEveryKindOfRecord(GameHarness& game) {
    game.RunUntilTitle();
    ScenarioStartRequest(ScenarioFolderPath(CoasterScenario).c_str());
    game.RunFrames(1);
    ASSERT_FALSE(TitleModeActive()) << "the coaster park did not start";
    game.RunFrames(200);
    ASSERT_TRUE(TrainsRunning());
    constexpr uint8_t ColourableWall = 5, WallColour = 12;
    ASSERT_TRUE(BuildOnFirstTileThatTakesIt(GameCommand::WallPlace, [](int x, int y) {
        GameCommandArgs args = TileArgs(x, y, 2, ColourableWall);
        args.values[2] = WallColour;
        return args;
    }));
    ASSERT_TRUE(BuildOnFirstTileThatTakesIt(GameCommand::LargeSceneryPlace, [](int x, int y) {
        GameCommandArgs args = TileArgs(x, y, 1, LargeSceneryObjectCount - 1);
        args.values[2] = 3;
        args.values[3] = 7;
        return args;
    }));
    GameCommandArgs newRide = RideCommandArgs(RideTypeHedgeMaze);
    ASSERT_NE(GameCommandExecute(GameCommand::RideCreate, BuildFlags, newRide), GameCommandFailure);
    const uint8_t maze = uint8_t(newRide.output);
    ASSERT_TRUE(BuildOnFirstTileThatTakesIt(GameCommand::TrackPiecePlace, [maze](int x, int y) {
        return TrackPiecePlaceArgs(x * TileSize, y * TileSize, LandZ(x, y), maze, TrackPieceMaze, 0);
    }));
}

using RecordMatch = std::function<bool(const MapElement&)>;

// The first record of a type in the runs of an image's store that matches; nullptr when none does.
MapElement* FirstRecord(GameStateImage& image, uint8_t type, const RecordMatch& match) {
    int tilesEnded = 0;
    for (MapElement& element : image.mapElementStore) {
        if (element.Type() == type && match(element)) return &element;
        if (element.IsLastForTile() && ++tilesEnded == MapTileCount) break;
    }
    return nullptr;
}

uint8_t RideOfType(const GameStateImage& image, uint8_t type) {
    for (int ride = 0; ride < RideCount; ride++)
        if (image.rideArray[ride].type == type) return uint8_t(ride);
    return NoRide;
}

Entity& FirstCar(GameStateImage& image) {
    for (Entity& entity : image.entityArray)
        if (entity.type == EntityTypeVehicle) return entity;
    return image.entityArray[0];
}

} // namespace

// Every field of a map record that picks an entry of a table, and those of a car, corrupted one per
// file: each file is refused and the running game stays as it was; a sound file still loads.
TEST(SavedGames, RecordsThatWouldSelectOutsideTheirTablesAreRefused) {
    ScratchFolder folder;
    GameHarness game;
    CoasterParkWithEveryKindOfRecord(game);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(SaveTo(folder.File("prepared.SV4"))); // leaves the live image as files hold it
    const auto saved = std::make_unique<GameStateImage>(GameState);
    GameStateImage& park = *saved;

    auto any = [](const MapElement&) { return true; };
    auto ofKind = [](uint8_t kind) {
        return [kind](const MapElement& e) { return e.EntranceKindOf() == kind; };
    };
    auto ofPiece = [](uint8_t piece) {
        return [piece](const MapElement& e) { return e.TrackType() == piece; };
    };
    const uint8_t coaster = RideOfType(park, RideTypeWoodenRollerCoaster);
    constexpr uint8_t QuarterTurn = 22, Platform = 1; // the coaster's banked quarter turn over 3 x 3 tiles
    auto coasterTrack = [coaster](const MapElement& e) { return e.TrackRide() == coaster; };
    auto pathWithAddition = [](const MapElement& e) {
        return e.PathType() != FootpathTypeQueue && e.PathAddition() != FootpathAdditionNone;
    };
    // What the rows below corrupt, so that a row never edits nothing.
    struct Needed {
        const char* what;
        uint8_t type;
        RecordMatch match;
    };
    const Needed needed[] = {
        {"a path with an addition", MapElementTypePath, pathWithAddition},
        {"the coaster's track", MapElementTypeTrack, coasterTrack},
        {"a banked quarter turn", MapElementTypeTrack, ofPiece(QuarterTurn)},
        {"a platform end", MapElementTypeTrack, ofPiece(Platform)},
        {"a maze tile", MapElementTypeTrack, ofPiece(TrackPieceMaze)},
        {"a tree", MapElementTypeSmallScenery, any},
        {"large scenery", MapElementTypeLargeScenery, any},
        {"a wall", MapElementTypeWall, any},
        {"a ride entrance", MapElementTypeEntrance, ofKind(EntranceKindRideEntrance)},
        {"a ride exit", MapElementTypeEntrance, ofKind(EntranceKindRideExit)},
        {"the park entrance", MapElementTypeEntrance, ofKind(EntranceKindParkEntrance)},
    };
    for (const Needed& n : needed)
        ASSERT_NE(FirstRecord(park, n.type, n.match), nullptr) << n.what;
    ASSERT_NE(coaster, NoRide);
    ASSERT_EQ(FirstCar(park).type, EntityTypeVehicle);
    const uint8_t unusedRide = RideOfType(park, RideTypeNone);

    auto first = [](GameStateImage& g, uint8_t type, const RecordMatch& match) -> MapElement& {
        return *FirstRecord(g, type, match);
    };
    using Edit = std::function<void(GameStateImage&)>;
    struct Case {
        const char* name;
        Edit edit;
        bool loads;
    };
    const Case cases[] = {
        {"as saved", [](GameStateImage&) {}, true},
        {"surface style",
         [&](GameStateImage& g) { first(g, MapElementTypeSurface, any).SetSurfaceStyle(SurfaceStyleCount); },
         false},
        {"edge style",
         [&](GameStateImage& g) { first(g, MapElementTypeSurface, any).SetSurfaceEdgeStyle(EdgeStyleCount); },
         false},
        {"path type",
         [&](GameStateImage& g) { first(g, MapElementTypePath, any).SetPathType(FootpathTypeCount); }, false},
        {"path addition",
         [&](GameStateImage& g) {
             first(g, MapElementTypePath, pathWithAddition).SetPathAddition(FootpathAdditionKindCount);
         },
         false},
        {"track piece",
         [&](GameStateImage& g) {
             first(g, MapElementTypeTrack, coasterTrack).SetTrackType(TrackPieceCount);
         },
         false},
        {"track of a ride not in use",
         [&](GameStateImage& g) { first(g, MapElementTypeTrack, coasterTrack).SetTrackRide(unusedRide); },
         false},
        {"track of ride 255",
         [&](GameStateImage& g) { first(g, MapElementTypeTrack, coasterTrack).SetTrackRide(NoRide); }, false},
        {"block past the piece's last",
         [&](GameStateImage& g) {
             first(g, MapElementTypeTrack, ofPiece(QuarterTurn))
                 .SetTrackSequence(uint8_t(TrackPieceBlockCount(QuarterTurn)));
         },
         false},
        {"platform of a fifth station",
         [&](GameStateImage& g) {
             first(g, MapElementTypeTrack, ofPiece(Platform)).SetTrackPieceData(RideStationCount);
         },
         false},
        {"small scenery type",
         [&](GameStateImage& g) {
             first(g, MapElementTypeSmallScenery, any).SetSmallSceneryType(SmallSceneryTypeCount);
         },
         false},
        {"large scenery object",
         [&](GameStateImage& g) {
             MapElement& e = first(g, MapElementTypeLargeScenery, any);
             e.SetLargeScenery(LargeSceneryObjectCount, 0);
         },
         false},
        {"large scenery tile past the object's last",
         [&](GameStateImage& g) {
             MapElement& e = first(g, MapElementTypeLargeScenery, any);
             e.SetLargeScenery(e.LargeSceneryObject(),
                               uint8_t(LargeSceneryTileCount(e.LargeSceneryObject())));
         },
         false},
        {"wall type",
         [&](GameStateImage& g) { first(g, MapElementTypeWall, any).SetWallTypeOnEdge(0, WallTypeCount); },
         false},
        {"highest wall type a record can hold",
         [&](GameStateImage& g) { first(g, MapElementTypeWall, any).SetWallTypeOnEdge(3, 59); }, false},
        {"entrance kind",
         [&](GameStateImage& g) {
             first(g, MapElementTypeEntrance, ofKind(EntranceKindRideExit))
                 .SetEntranceKind(EntranceKindCount);
         },
         false},
        {"park entrance part",
         [&](GameStateImage& g) {
             first(g, MapElementTypeEntrance, ofKind(EntranceKindParkEntrance))
                 .SetParkEntrancePart(ParkEntrancePartCount);
         },
         false},
        {"ride entrance of a ride not in use",
         [&](GameStateImage& g) {
             first(g, MapElementTypeEntrance, ofKind(EntranceKindRideEntrance)).SetEntranceRide(unusedRide);
         },
         false},
        {"ride exit of a fifth station",
         [&](GameStateImage& g) {
             first(g, MapElementTypeEntrance, ofKind(EntranceKindRideExit))
                 .SetEntranceStation(RideStationCount);
         },
         false},
        {"record of no known type",
         [&](GameStateImage& g) { first(g, MapElementTypeWall, any).SetType(MapElementTypeCount); }, false},
        {"car type", [](GameStateImage& g) { VehicleOf(FirstCar(g)).vehicleType = VehicleTypeCount; }, false},
        {"car status", [](GameStateImage& g) { VehicleOf(FirstCar(g)).status = VehicleStatusCount; }, false},
        {"car path kind",
         [](GameStateImage& g) { VehicleOf(FirstCar(g)).trackPathKind = VehiclePathKindCount; }, false},
        {"car station", [](GameStateImage& g) { VehicleOf(FirstCar(g)).station = RideStationCount; }, false},
        {"car's track piece",
         [](GameStateImage& g) {
             VehicleFields& car = VehicleOf(FirstCar(g));
             car.trackTypeAndDirection = uint16_t(TrackPieceCount << 2 | (car.trackTypeAndDirection & 3));
         },
         false},
        // Sound files whose fields only look out of range.
        {"maze hedges over the block and station bits",
         [&](GameStateImage& g) {
             first(g, MapElementTypeTrack, ofPiece(TrackPieceMaze)).SetMazeHedgeMask(0xffff);
         },
         true},
        {"a hired boat sailing free keeps its target tile for a piece",
         [](GameStateImage& g) {
             VehicleFields& car = VehicleOf(FirstCar(g));
             car.status = VehicleStatusTravellingBoat;
             car.trackTypeAndDirection = uint16_t(100 | 120 << 8); // tile x | tile y << 8
         },
         true},
    };
    const std::string path = folder.File("edited.SV4");
    auto image = std::make_unique<GameStateImage>();
    for (const Case& c : cases) {
        *image = park;
        c.edit(*image);
        EXPECT_EQ(SavedGameImageValid(*image), c.loads) << c.name;
        CodedFileWrite(path, image.get(), sizeof *image, ChecksumModeSavedGame);
        GameState.parkRecord.cash = 4242; // the running game differs from every file
        if (!c.loads) {
            ExpectRefused(path, c.name, FileResult::RefusedData);
            continue;
        }
        ASSERT_TRUE(FileNameBufferSet(path.c_str()));
        bool loaded = false;
        try {
            LoadSavedGame();
        } catch (...) {
            loaded = true; // a load that succeeds ends the frame
        }
        EXPECT_TRUE(loaded) << c.name;
        EXPECT_EQ(
            std::memcmp(GameState.mapElementStore, image->mapElementStore, sizeof image->mapElementStore), 0)
            << c.name;
        EXPECT_EQ(std::memcmp(GameState.entityArray, image->entityArray, sizeof image->entityArray), 0)
            << c.name;
    }
}

// A saved view comes back where it was, at its zoom and in its rotation; a file without one shows
// the park unrotated.
TEST(SavedGames, ALoadedGameShowsItsSavedViewInItsRotation) {
    ScratchFolder folder;
    GameHarness game;
    BootIntoSmallPark(game);
    ASSERT_TRUE(SaveTo(folder.File("prepared.SV4"))); // leaves the live image as files hold it
    const int32_t x = 30 * TileSize, y = 25 * TileSize;
    const ViewPoint centre = MapPointToView(x, y, LandHeightAt(x, y).z, 2);
    auto image = std::make_unique<GameStateImage>(GameState);
    const std::string viewed = folder.File("viewed.SV4");
    image->savedViewCentre = {uint16_t(centre.x), uint16_t(centre.y), 1, 2};
    CodedFileWrite(viewed, image.get(), sizeof *image, ChecksumModeSavedGame);
    const std::string plain = folder.File("plain.SV4");
    image->savedViewCentre = {0, 0, 0, 0};
    CodedFileWrite(plain, image.get(), sizeof *image, ChecksumModeSavedGame);

    std::vector<uint8_t> pixels(320 * 200);
    const DrawTarget screen = {pixels.data(), 0, 0, 320, 200, 0, 0};
    Drop(game, viewed);
    ASSERT_EQ(GameState.savedViewCentre.rotation, 2);
    EXPECT_EQ(CurrentRotation, 2);
    const ViewportRecord view = ParkViewViewport(screen);
    EXPECT_EQ(view.zoom, 1);
    EXPECT_EQ(view.viewX + view.viewWidth / 2, centre.x);
    EXPECT_EQ(view.viewY + view.viewHeight / 2, centre.y);

    Drop(game, plain);
    EXPECT_EQ(CurrentRotation, 0);
}

TEST(SavedGames, ADroppedFileThatFailsShowsTheErrorAndKeepsTheGame) {
    ScratchFolder folder;
    GameHarness game;
    BootIntoSmallPark(game);
    const std::string path = folder.File("broken.sv4");
    FileBytesWrite(path, Bytes(50, 0x33));
    const uint16_t scenario = GameState.scenarioNumber;
    ErrorWindowDismiss();
    Drop(game, path);
    EXPECT_EQ(PendingFileResult, FileResult::NotSavedGame);
    EXPECT_TRUE(ErrorWindowShown().open);
    EXPECT_EQ(ErrorWindowShown().title, TextLoadFailed);
    EXPECT_EQ(ErrorWindowShown().message, TextFileInvalidData);
    EXPECT_EQ(GameState.scenarioNumber, scenario);
    EXPECT_EQ(MapTileFirst(OwnedFirst, PathRow)[1].Type(), MapElementTypePath);

    // A path is taken whole: with blanks before it, it names another file, here none.
    ErrorWindowDismiss();
    Drop(game, "  " + path);
    EXPECT_EQ(PendingFileResult, FileResult::Missing);
    EXPECT_TRUE(ErrorWindowShown().open);
    // One too long for the buffer is refused, never cut to a name that may be another file.
    Drop(game, path + std::string(FileNameBufferSize, 'x'));
    EXPECT_EQ(PendingFileResult, FileResult::PathTooLong);
    EXPECT_EQ(PendingFilePath[0], 0);
    EXPECT_EQ(GameState.scenarioNumber, scenario);
}

TEST(Scenarios, AScenarioStartsAsChoosingItWould) {
    ScratchFolder folder;
    GameHarness game;
    BootIntoSmallPark(game);
    const std::string path = folder.File("Meadows.SC4");
    ASSERT_TRUE(FileNameBufferSet(path.c_str()) && ScenarioSave() == FileResult::Done);
    auto map = std::make_unique<GameStateImage>(GameState);

    WorldReset();
    ASSERT_TRUE(TitleModeActive());
    const RandomStateRecord title = GameState.randomState;
    ScenarioStartRequest(path.c_str());
    game.RunFrames(1);
    EXPECT_FALSE(TitleModeActive());
    EXPECT_EQ(GameState.scenarioNumber, ScenarioNumberOfTestPark);
    EXPECT_STREQ(GameState.scenarioName, "Test Meadows");
    EXPECT_EQ(std::memcmp(GameState.mapElementStore, map->mapElementStore, sizeof map->mapElementStore), 0);
    // Reseeded from the clock, so no two starts play alike; research then draws its swaps once.
    const RandomStateRecord started = GameState.randomState;
    GameState.randomState = {LastFrameTime ^ title.s0, title.s1};
    RandomNext();
    EXPECT_EQ(started.s0, GameState.randomState.s0);
    EXPECT_EQ(started.s1, GameState.randomState.s1);
    EXPECT_EQ(StepsSinceReset, 0);

    // The request is used once.
    const uint32_t steps = GameState.stepCounter;
    game.RunFrames(5);
    EXPECT_GT(GameState.stepCounter, steps);
}

TEST(Scenarios, CertainShippedScenariosGetTheirFixedNames) {
    ScratchFolder folder;
    GameHarness game;
    BootIntoSmallPark(game);
    const std::string path = folder.File("Fixed.SC4");
    struct Case {
        uint16_t scenario;
        const char* parkName; // nullptr: the park keeps its own name
    };
    const Case cases[] = {
        {7, "Lorvel's World"}, {13, "Mothball Mountain"}, {4, nullptr}, {ScenarioNumberNone, nullptr}};
    for (const Case& c : cases) {
        GameState.scenarioNumber = c.scenario;
        const uint16_t ownName = GameState.parkRecord.nameTextId;
        ASSERT_TRUE(FileNameBufferSet(path.c_str()) && ScenarioSave() == FileResult::Done);
        ASSERT_EQ(ScenarioLoad(), FileResult::Done) << c.scenario;
        if (c.parkName != nullptr) {
            EXPECT_STREQ(UserStringText(GameState.parkRecord.nameTextId), c.parkName) << c.scenario;
        } else {
            EXPECT_EQ(GameState.parkRecord.nameTextId, ownName) << c.scenario;
        }
        GameState.parkRecord.nameTextId = ownName;
        UserStringsReset();
    }
}

TEST(Scenarios, AScenarioThatFailsToLoadLeavesTheTitleWorld) {
    ScratchFolder folder;
    GameHarness game;
    game.RunUntilTitle();
    const std::string path = folder.File("Broken.SC4");
    FileBytesWrite(path, Bytes(9, 0x01));
    GamePaused = 1; // no step runs, so the frame must leave the image as it is
    const GameStateSnapshot before;
    ScenarioStartRequest(path.c_str());
    game.RunFrames(1);
    EXPECT_TRUE(TitleModeActive());
    EXPECT_EQ(std::memcmp(GameState.mapElementStore, before.image->mapElementStore,
                          sizeof GameState.mapElementStore),
              0);
}

// Run in a process of its own by the test below: loads a saved game into a fresh game, runs it
// on, and writes its image out.
TEST(SavedGameFreshProcess, LoadsAndRunsOn) {
    const char* job = std::getenv(FreshProcessJob);
    if (job == nullptr) GTEST_SKIP() << "started by ALoadedGameRunsOnAsTheSavedOneDoes";
    const std::string paths = job;
    const size_t split = paths.find('|');
    GameHarness game;
    game.RunUntilTitle();
    Drop(game, paths.substr(0, split));
    ASSERT_FALSE(TitleModeActive());
    game.RunFrames(RunOnSteps);
    FileBytesWrite(paths.substr(split + 1), ImageBytes(GameState));
}

namespace {

// Saves the running game, runs it on, and has a fresh process load the file and run on as far:
// the two images must agree byte for byte.
void ExpectALoadedGameRunsOnAsTheSavedOne(GameHarness& game) {
    ScratchFolder folder;
    const std::string saved = folder.File("run.SV4");
    const std::string image = folder.File("image.bin");
    ASSERT_TRUE(SaveTo(saved));
    const uint32_t steps = GameState.stepCounter;
    game.RunFrames(RunOnSteps);
    ASSERT_EQ(GameState.stepCounter, steps + RunOnSteps);

    const std::string job = std::string(FreshProcessJob) + "=" + saved + "|" + image;
    std::vector<char*> environment;
    for (char** entry = environ; *entry != nullptr; entry++)
        environment.push_back(*entry);
    environment.push_back(const_cast<char*>(job.c_str()));
    environment.push_back(nullptr);
    char self[4096];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    ASSERT_GT(length, 0);
    ASSERT_EQ(
        ProgramRun({std::string(self, size_t(length)), "--gtest_filter=SavedGameFreshProcess.LoadsAndRunsOn"},
                   environment.data()),
        0);
    const Bytes other = FileBytes(image);
    ASSERT_EQ(other.size(), sizeof(GameStateImage));
    const Bytes ours = ImageBytes(GameState);
    size_t first = 0;
    while (first < ours.size() && ours[first] == other[first])
        first++;
    EXPECT_EQ(first, ours.size()) << "the images differ first at offset 0x" << std::hex << first;
}

} // namespace

TEST(SavedGames, ALoadedGameRunsOnAsTheSavedOneDoes) {
    GameHarness game;
    BootIntoSmallPark(game);
    game.RunFrames(100);
    ExpectALoadedGameRunsOnAsTheSavedOne(game);
}

// The coaster park of the stand-in set: rides open, a train on its circuit.
TEST(SavedGames, ALoadedCoasterParkRunsOnAsTheSavedOneDoes) {
    GameHarness game;
    game.RunUntilTitle();
    ScenarioStartRequest(ScenarioFolderPath(CoasterScenario).c_str());
    game.RunFrames(1);
    ASSERT_FALSE(TitleModeActive()) << "the coaster park did not start";
    ASSERT_TRUE(TrainsRunning());
    game.RunFrames(300);
    ExpectALoadedGameRunsOnAsTheSavedOne(game);
    EXPECT_TRUE(TrainsRunning());
}

namespace {
// The game started, then the ride park of the tests built in it as a park of its own.
bool TestRideParkStart(GameHarness& game, park_builder::RidePark& park) {
    game.RunUntilTitle();
    if (!park_builder::ParkWithRideBuild(park)) return false;
    GameState.scenarioNumber = ScenarioNumberOfTestPark;
    std::snprintf(GameState.scenarioName, sizeof GameState.scenarioName, "%s", "Test Meadows");
    return true;
}

// The ride park started as above, with guests on its path heading for the ride.
bool RideParkWithGuestsStart(GameHarness& game, park_builder::RidePark& park, int guests) {
    if (!TestRideParkStart(game, park)) return false;
    for (int i = 0; i < guests; i++) {
        Entity& guest = guest_fixture::GuestInside(park.path[size_t(2 + i % 6)], 4);
        PersonOf(guest).targetRide = park.ride;
        PersonOf(guest).lostCountdown = 200;
    }
    return true;
}
} // namespace

// Guests on a ride and in its queue when the game is saved go on as they would have.
TEST(SavedGames, AParkSavedMidRideAndMidQueueRunsOnAsTheSavedOneDoes) {
    GameHarness game;
    park_builder::RidePark park;
    ASSERT_TRUE(RideParkWithGuestsStart(game, park, 24));
    auto count = [](uint8_t state) {
        int people = 0;
        EntityListForEach(EntityListPeople,
                          [&](Entity& person) { people += PersonOf(person).state == state; });
        return people;
    };
    for (int frame = 0; frame < 4000 && !(count(PersonStateOnRide) > 0 && count(PersonStateQueuing) > 0);
         frame++)
        game.RunFrames(1);
    ASSERT_GT(count(PersonStateOnRide), 0);
    ASSERT_GT(count(PersonStateQueuing), 0);
    ExpectALoadedGameRunsOnAsTheSavedOne(game);
}

// Guests climbing, waiting at the top of and sliding down the spiral slide, and walking the maze,
// when the game is saved go on as they would have.
TEST(SavedGames, AParkSavedMidSlideAndMidMazeRunsOnAsTheSavedOneDoes) {
    GameHarness game;
    game.RunUntilTitle();
    for (const bool maze : {false, true}) {
        SCOPED_TRACE(maze ? "maze" : "slide");
        park_builder::FlatRidePark park;
        park_builder::FlatRideParkLayout layout{
            .type = RideTypeSpiralSlide, .piece = 110, .pieceTiles = {{30, 16}}};
        if (maze)
            layout = {.type = RideTypeHedgeMaze,
                      .piece = TrackPieceMaze,
                      .pieceTiles = {{30, 16}, {31, 16}, {30, 17}, {31, 17}}};
        ASSERT_TRUE(park_builder::FlatRideParkBuild(park, layout));
        GameState.scenarioNumber = ScenarioNumberOfTestPark;
        std::snprintf(GameState.scenarioName, sizeof GameState.scenarioName, "%s", "Test Meadows");
        for (int i = 0; i < 12; i++) {
            Entity& guest = guest_fixture::GuestInside({park.entrance.x - 3 + i % 6, 24}, 4);
            PersonOf(guest).targetRide = park.ride;
            PersonOf(guest).lostCountdown = 200;
            PersonOf(guest).cash = 5000;
            // Once rated, these gentle rides suit only guests who like gentle rides.
            PersonOf(guest).intensityPreference = 0xf0;
        }
        auto onRide = [](uint8_t subState) {
            int people = 0;
            EntityListForEach(EntityListPeople,
                              [&](Entity& person) { people += PersonOf(person).subState == subState; });
            return people;
        };
        const RideRecord& ride = GameState.rideArray[park.ride];
        // A guest in the maze, or one coming down the slide.
        auto busy = [&] {
            return maze ? onRide(17) >= 1 : ride.slidePersonCount == 1 && ride.slideStepCounter > 0;
        };
        for (int frame = 0; frame < 6000 && !busy(); frame++)
            game.RunFrames(1);
        ASSERT_TRUE(busy());
        ExpectALoadedGameRunsOnAsTheSavedOne(game);
    }
}

// Staff of every kind at work when the game is saved go on as they would have: a handyman in the
// middle of sweeping, a guard and an entertainer among the guests.
TEST(SavedGames, AParkSavedWithStaffAtWorkRunsOnAsTheSavedOneDoes) {
    GameHarness game;
    park_builder::RidePark park;
    ASSERT_TRUE(RideParkWithGuestsStart(game, park, 12));
    for (size_t i = 0; i < park.path.size(); i += 2) {
        const park_builder::Tile tile = park.path[i];
        LitterCreate(park_builder::World(tile.x) + 16, park_builder::World(tile.y) + 16, 16, 0, 2);
    }
    uint16_t handyman = EntityNone;
    for (uint8_t kind = 0; kind < StaffKindCount; kind++) {
        const uint16_t hired = guest_fixture::StaffHireOnTile(kind, park.path[size_t(3 + kind)], 4);
        if (kind == StaffKindHandyman) handyman = hired;
    }
    ASSERT_NE(handyman, EntityNone);
    for (int frame = 0; frame < 6000 && PersonOf(*PersonGet(handyman)).state != PersonStateSweeping; frame++)
        game.RunFrames(1);
    ASSERT_EQ(PersonOf(*PersonGet(handyman)).state, PersonStateSweeping);
    ExpectALoadedGameRunsOnAsTheSavedOne(game);
}

// A mechanic at work on a broken ride when the game is saved goes on as it would have.
TEST(SavedGames, AParkSavedMidRepairRunsOnAsTheSavedOneDoes) {
    GameHarness game;
    park_builder::RidePark park;
    ASSERT_TRUE(TestRideParkStart(game, park));
    uint16_t hired = EntityNone;
    ASSERT_NE(StaffHireSend(park_builder::World(park.rideExit.x + 1) + 16,
                            park_builder::World(park.path.front().y) + 16, 4 * HeightUnitWorldZ,
                            StaffKindMechanic, &hired),
              GameCommandFailure);
    RideBreakdownStart(park.ride, BreakdownSafetyCutOut);
    const PersonRecord& mechanic = PersonOf(*PersonGet(hired));
    for (int frame = 0; frame < 4000 && !(mechanic.state == PersonStateFixing && mechanic.subState >= 8);
         frame++)
        game.RunFrames(1);
    ASSERT_EQ(mechanic.state, PersonStateFixing);
    ExpectALoadedGameRunsOnAsTheSavedOne(game);
}

namespace {

// Through the executable: a scenario run and saved (A), loaded and saved again at once (B = A),
// and loaded and run on twice (C1 = C2).
void ExpectScenarioRunSaveLoadAndRepeat(const std::string& gyrovale, const std::string& scenario,
                                        const ScratchFolder& folder) {
    const std::string a = folder.File("A.SV4");
    const std::string b = folder.File("B.SV4");
    const std::string c1 = folder.File("C1.SV4");
    const std::string c2 = folder.File("C2.SV4");
    // A game loaded at start-up ends the intro, so every frame of these runs plays the game.
    ASSERT_EQ(ProgramRun({gyrovale, "--headless", "--scenario", scenario, "--frames", "300", "--save", a}),
              0);
    ASSERT_EQ(ProgramRun({gyrovale, "--headless", "--frames", "0", "--save", b, a}), 0);
    EXPECT_EQ(FileBytes(b), FileBytes(a));
    ASSERT_EQ(ProgramRun({gyrovale, "--headless", "--frames", "500", "--save", c1, a}), 0);
    ASSERT_EQ(ProgramRun({gyrovale, "--headless", "--frames", "500", "--save", c2, a}), 0);
    EXPECT_EQ(FileBytes(c1), FileBytes(c2));
    EXPECT_NE(FileBytes(c1), FileBytes(a)); // the game ran on
}

} // namespace

TEST(SavedGameExecutable, ScenarioRunSaveLoadAndRepeat) {
    ScratchFolder folder;
    const std::string gyrovale = BesideTests("gyrovale");
    const std::string scenario = folder.File("S.SC4");
    {
        GameHarness game;
        BootIntoSmallPark(game);
        ASSERT_TRUE(FileNameBufferSet(scenario.c_str()) && ScenarioSave() == FileResult::Done);
    }
    ExpectScenarioRunSaveLoadAndRepeat(gyrovale, scenario, folder);

    // A file that does not load fails the run and saves nothing.
    const std::string broken = folder.File("broken.SV4");
    FileBytesWrite(broken, Bytes(64, 0x11));
    EXPECT_EQ(ProgramRun({gyrovale, "--headless", "--frames", "0", "--save", folder.File("D.SV4"), broken}),
              1);
    EXPECT_EQ(FileOpenRead(folder.File("D.SV4").c_str()), FileFailed);
    EXPECT_EQ(ProgramRun({gyrovale, "--headless", "--scenario", scenario, "--save"}), 2);
    // So does a scenario that does not load.
    const std::string brokenScenario = folder.File("broken.SC4");
    FileBytesWrite(brokenScenario, Bytes(64, 0x11));
    EXPECT_EQ(ProgramRun({gyrovale, "--headless", "--frames", "0", "--scenario", brokenScenario, "--save",
                          folder.File("E.SV4")}),
              1);
    EXPECT_EQ(FileOpenRead(folder.File("E.SV4").c_str()), FileFailed);
}

TEST(SavedGameExecutable, CoasterParkRunSaveLoadAndRepeat) {
    ScratchFolder folder;
    ExpectScenarioRunSaveLoadAndRepeat(BesideTests("gyrovale"), BesideTests("Scenarios/") + CoasterScenario,
                                       folder);
}
