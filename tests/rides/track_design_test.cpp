/*
 * Each test builds rides on a wide flat park, turns one into a TrackDesign and sends the design
 * through placement, a file or the list of designs. They all share the global TrackDesignBuffer:
 * building from a ride and reading a file fill it, while placing and writing take the design from
 * it. Tests therefore keep their own copy of a design and load the buffer again before each use.
 * GameState is global too, so a loop that places a design repeatedly lays the park afresh or
 * reloads it before each round. Comparing the design taken from a placed ride with the first one
 * closes the circle.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <functional>

#include "park/park_record.h"
#include "park/pause.h"
#include "park/research.h"
#include "park/saved_game_fixture.h"
#include "park/scenario_index.h"
#include "support/state_snapshot.h"
#include "track_design_fixture.h"

using namespace track_design_fixture;
using saved_game_fixture::Bytes;
using saved_game_fixture::FileBytes;
using saved_game_fixture::FileBytesWrite;
using saved_game_fixture::ScratchFolder;

namespace {

// Placements start from this tile. The slope and pond of RisingGround are laid around it, so
// moving it changes what ground the turned designs meet.
constexpr int OriginTile = 60;

// The settings, colours and layout that a design carries from one ride to the next.
void ExpectSameDesign(const TrackDesign& expected, const TrackDesign& actual) {
    // Compares field by field, so a difference outside these fields does not fail the test.
    EXPECT_EQ(actual.rideType, expected.rideType);
    EXPECT_EQ(actual.trainType, expected.trainType);
    // The braces make a temporary uint32_t, so EXPECT_EQ, which takes its arguments by reference,
    // is not bound to the field itself.
    EXPECT_EQ(uint32_t{actual.featureFlags}, uint32_t{expected.featureFlags});
    EXPECT_EQ(actual.mode, expected.mode);
    EXPECT_EQ(actual.colourScheme, expected.colourScheme);
    EXPECT_EQ(0, std::memcmp(actual.vehicleColours, expected.vehicleColours, sizeof actual.vehicleColours));
    EXPECT_EQ(actual.trackMainColour, expected.trackMainColour);
    EXPECT_EQ(actual.trackAdditionalColour, expected.trackAdditionalColour);
    EXPECT_EQ(actual.supportColour, expected.supportColour);
    EXPECT_EQ(actual.departFlags, expected.departFlags);
    EXPECT_EQ(actual.trainCount, expected.trainCount);
    EXPECT_EQ(actual.carsPerTrain, expected.carsPerTrain);
    EXPECT_EQ(actual.minimumWaitingTime, expected.minimumWaitingTime);
    EXPECT_EQ(actual.maximumWaitingTime, expected.maximumWaitingTime);
    EXPECT_EQ(actual.operationOption, expected.operationOption);
    // The whole array is compared, not just the pieces up to the end mark, so bytes left over
    // behind the end count as a difference.
    EXPECT_EQ(0, std::memcmp(actual.layout, expected.layout, sizeof actual.layout));
}

// Land rising towards +x in steps, with a pond on the rise: whichever way the design turns, some
// of it stands over higher ground or water than its origin.
void RisingGround() {
    // Reshapes the surface elements that are already there, so WideFlatPark has to run first;
    // running it afterwards would flatten the slope again.
    for (int y = ParkFirstTile; y <= ParkLastTile; y++)
        for (int x = ParkFirstTile; x <= ParkLastTile; x++) {
            MapElement& surface = *MapSurfaceAt(World(x), World(y));
            // The integer division makes steps three tiles wide and four units high: x = 52 gives
            // 0, x = 53 gives 4, and the origin at x = 60 gives 10 / 3 * 4 = 12, so land at 28.
            // The cap of 24 is reached at x = 68.
            const int rise = x < 50 ? 0 : (x - 50) / 3 * 4;
            surface.baseHeight = surface.clearanceHeight = uint8_t(Land + std::min(rise, 24));
            // The water level is passed in steps of four height units: (16 + 40) / 4 = 14, which
            // is height 56. That is above the highest land, 16 + 24 = 40, so the whole pond area
            // is under water.
            if (x >= 64 && x <= 68 && y >= 52 && y <= 68) surface.SetSurfaceWaterLevel(uint8_t((Land + 40) / 4));
        }
}

// Every record of the ride's track stands on or above its tile's land and water.
void ExpectClearOfGround(uint8_t ride) {
    // Walks the element list of each map tile. The loop has no condition of its own and leaves
    // through the last-for-tile flag, tested after the element is looked at so that the last one
    // is checked too.
    for (int y = 0; y < MapSize; y++)
        for (int x = 0; x < MapSize; x++)
            for (const MapElement* element = MapTileFirst(x, y);; element++) {
                if (element->Type() == MapElementTypeTrack && element->TrackRide() == ride) {
                    // The element's height is in height units and the surface height in world z,
                    // so the first is scaled before they are compared.
                    EXPECT_GE(element->baseHeight * HeightUnitWorldZ, TrackDesignSurfaceHeight(World(x), World(y)))
                        << "tile " << x << ", " << y;
                }
                if (element->IsLastForTile()) break;
            }
}

// Counts map elements of the track type over the whole map, whichever ride they belong to, so zero
// means that no ride left track behind.
int TrackRecordCount() {
    int count = 0;
    for (int y = 0; y < MapSize; y++)
        for (int x = 0; x < MapSize; x++)
            for (const MapElement* element = MapTileFirst(x, y);; element++) {
                count += element->Type() == MapElementTypeTrack;
                if (element->IsLastForTile()) break;
            }
    return count;
}

// Places whatever design is in TrackDesignBuffer, so the caller fills that first. The height is
// worked out for the same direction as the placement, because a turned design covers other tiles
// and may need another height. On failure the result is RideNone whatever the command left in
// `ride`, and GameCommandErrorText can be used for the message.
uint8_t PlaceAtOrigin(uint8_t direction, uint16_t flags = Free) {
    const int32_t x = World(OriginTile), y = World(OriginTile);
    uint8_t ride = RideNone;
    if (TrackDesignPlaceSend(x, y, TrackDesignPlaceHeight(x, y, direction), direction, ride, flags) ==
        GameCommandFailure)
        return RideNone;
    return ride;
}

} // namespace

TEST(TrackDesigns, ACoasterPlacedFromItsDesignInEveryDirectionOnFlatAndRisingGroundIsTheSameRide) {
    WideFlatPark();
    const TrackDesign original = DesignOf(LoopCoasterBuild(OriginTile, OriginTile));
    // The vertical loop is the one piece in the coaster that sets a feature bit.
    EXPECT_EQ(uint32_t{original.featureFlags}, TrackDesignFeatureVerticalLoop);
    EXPECT_EQ(original.trainCount, 2);
    EXPECT_EQ(original.supportColour, 21);
    // Entries keep the building order: three station pieces are 0 to 2, the first chain lift is 3
    // and the brakes are 12. The brake speed is stored halved, 6 as 3, and the end mark follows
    // the 20 pieces at index 20.
    const TrackDesignPieceEntry* pieces = TrackDesignPieces(original);
    EXPECT_EQ(pieces[3].flags, TrackDesignPieceChainLift);
    EXPECT_EQ(pieces[12].piece, TrackPieceBrakes);
    EXPECT_EQ(pieces[12].flags, BrakeSpeed / 2);
    EXPECT_EQ(pieces[LoopCoasterPieces().size()].piece, TrackDesignPieceEnd);
    for (bool rising : {false, true})
        for (uint8_t direction = 0; direction < 4; direction++) {
            SCOPED_TRACE(testing::Message() << (rising ? "rising" : "flat") << " ground, direction "
                                            << int(direction));
            // Clears the ride of the round before, which would otherwise stand in the way. The
            // slope comes after it, and the buffer is filled again because DesignOf overwrote it
            // in the last round.
            WideFlatPark();
            if (rising) RisingGround();
            TrackDesignBuffer = original;
            const uint8_t ride = PlaceAtOrigin(direction);
            ASSERT_NE(ride, RideNone) << GameCommandErrorText;
            ExpectClearOfGround(ride);
            // A design can be taken only from a rated ride, so the new ride gets its ratings by
            // hand before DesignOf.
            Rate(ride);
            ExpectSameDesign(original, DesignOf(ride));
        }
}

TEST(TrackDesigns, TestingAPlacementChangesNoByteAndACollidingOneChangesNothing) {
    WideFlatPark();
    TrackDesignBuffer = DesignOf(LoopCoasterBuild(30, 30));
    const int32_t x = World(OriginTile), y = World(OriginTile);
    // The height is for direction 1, the direction used in the test placement below.
    const int32_t z = TrackDesignPlaceHeight(x, y, 1);
    {
        const GameStateSnapshot before;
        uint8_t ride = RideNone;
        // Without GameCommandFlagApply the command only tests and returns the cost.
        // GameCommandFlagFree is left out as well, so a design that fits must give a price above
        // zero.
        EXPECT_GT(TrackDesignPlaceSend(x, y, z, 1, ride, GameCommandFlagSkipCashCheck), 0);
        EXPECT_TRUE(before.Unchanged());
    }
    ASSERT_NE(PlaceAtOrigin(1), RideNone);
    // Taken after the first placement succeeded, so it covers a park with the ride standing. The
    // second placement meets that ride on the same tiles and has to leave the state as it is here.
    const GameStateSnapshot before;
    EXPECT_EQ(PlaceAtOrigin(1), RideNone);
    EXPECT_TRUE(before.Unchanged());
}

// Each piece passes the test pass alone, but the last one runs into the first turn: the apply
// pass fails part-way and must take everything back.
TEST(TrackDesigns, ADesignThatCannotBeBuiltWholeLeavesNoRidePausedOrNot) {
    WideFlatPark();
    TrackDesign crossing = DesignOf(LoopCoasterBuild(30, 30));
    // Wipes the coaster's own pieces and flags, so that just the short layout below is left. The
    // settings stay those of a valid coaster.
    std::memset(crossing.layout, 0, sizeof crossing.layout);
    const uint8_t layout[] = {TrackPieceFlat, 42, 42, 42, 42, TrackPieceFlat, TrackDesignPieceEnd};
    // An entry is two bytes, piece then flags. Writing the even bytes leaves the flags at zero;
    // the seven entries end with the end mark at byte 12.
    for (size_t index = 0; index < std::size(layout); index++)
        crossing.layout[index * 2] = layout[index];
    for (bool paused : {false, true}) {
        SCOPED_TRACE(paused ? "paused" : "running");
        WideFlatPark();
        // Set after the park is laid and before the placement, so that both kinds of refusal are
        // met in the paused round.
        GamePaused = paused ? GamePausedFlag : 0;
        const int rides = RideCountNow();
        TrackDesignBuffer = crossing;
        EXPECT_EQ(PlaceAtOrigin(0, Free | GameCommandFlagNoErrorWindow), RideNone);
        EXPECT_EQ(RideCountNow(), rides);
        EXPECT_EQ(TrackRecordCount(), 0);
        if (paused) {
            // With the plain flags it is the pause that refuses the placement, as the error text
            // shows.
            EXPECT_EQ(PlaceAtOrigin(0), RideNone);
            EXPECT_EQ(GameCommandErrorText, TextNotAllowedWhilePaused);
        }
    }
    // The pause flag is global and would outlast this test. The loop uses EXPECT and no ASSERT, so
    // this line is reached even after a failure; an ASSERT would return before it.
    GamePaused = 0;
}

TEST(TrackDesigns, MazeHedgesTurnFourBitsAStepWithTheDesign) {
    WideFlatPark();
    // Two rows of three tiles. Masks such as 0x2301 differ after each turn, while 0x4444 looks the
    // same in all four directions.
    const std::vector<std::vector<uint16_t>> hedges = {{0x2301, 0x0f0f, 0x1600}, {0xf0f0, 0x4444, 0x0110}};
    const TrackDesign original = DesignOf(MazeBuild(30, 30, hedges));
    ASSERT_EQ(TrackDesignMazeTileCount(original), 6);
    const TrackDesignMazeEntry* entries = TrackDesignMazeEntries(original);
    // The doors follow the tiles in the list: six tiles at 0 to 5, then the entrance and the exit.
    EXPECT_EQ(entries[6].byte3, TrackDesignMazeEntrance);
    EXPECT_EQ(entries[7].byte3, TrackDesignMazeExit);
    for (uint8_t direction = 0; direction < 4; direction++) {
        SCOPED_TRACE(testing::Message() << "direction " << int(direction));
        WideFlatPark();
        TrackDesignBuffer = original;
        const uint8_t ride = PlaceAtOrigin(direction);
        ASSERT_NE(ride, RideNone) << GameCommandErrorText;
        const RideRecord& record = GameState.rideArray[ride];
        EXPECT_NE(record.stationEntrance[0], TilePositionNone);
        EXPECT_NE(record.stationExit[0], TilePositionNone);
        // Just the tiles carry a hedge mask; the door entries at 6 and 7 use the same bytes for
        // facing and kind.
        for (int index = 0; index < 6; index++) {
            // Entries hold offsets in tiles from the first tile. They are scaled to world units
            // for the rotation, added to the origin and divided back into tiles; adding first
            // keeps the sum positive when a turned offset is negative.
            const TrackOffset offset =
                TrackOffsetRotate(entries[index].x * TileSize, entries[index].y * TileSize, direction);
            const MapElement* tile = TileFind((World(OriginTile) + offset.x) / TileSize,
                                              (World(OriginTile) + offset.y) / TileSize, [](const MapElement& e) {
                                                  return e.Type() == MapElementTypeTrack;
                                              });
            ASSERT_NE(tile, nullptr);
            // The mask is stored low byte first.
            const uint32_t mask = entries[index].byte2 | entries[index].byte3 << 8;
            // A rotation to the left within 16 bits, four bits for each quarter turn. For 0x2301
            // and direction 1, 0x23010 | 0x2 is 0x23012, cut to 0x3012. Direction 0 shifts right
            // by 16, which is defined because the mask is 32 bits wide, and leaves the mask as it
            // was.
            const uint32_t turned = (mask << (4 * direction) | mask >> (16 - 4 * direction)) & 0xffff;
            EXPECT_EQ(tile->MazeHedgeMask(), turned) << "tile " << index;
        }
    }
}

TEST(TrackDesigns, OnlyARatedRideOfATypeThatKeepsDesignsIsSaved) {
    WideFlatPark();
    const uint8_t ride = LoopCoasterBuild(30, 30);
    // A marker value: if the refused build wrote to the buffer, it would be gone.
    TrackDesignBuffer.rideType = 0x55;
    // An excitement of -1 stands for a ride without ratings. TrackDesignBuildFromRide returns true
    // when it refuses.
    GameState.rideArray[ride].excitement = -1;
    EXPECT_TRUE(TrackDesignBuildFromRide(ride));
    EXPECT_EQ(TrackDesignBuffer.rideType, 0x55);
    uint8_t stall = RideNone;
    // Takes the first ride type without the design flag instead of naming one, so the test follows
    // changes to the type table.
    for (uint8_t type = 0; type < RideTypeCount; type++)
        if (!(RideTypeInfo[type].flags & RideTypeFlagTrackDesign)) {
            ASSERT_NE(RideCreateSend(type, stall, Free), GameCommandFailure);
            break;
        }
    // Rated, so that the type is the one reason left to refuse it.
    Rate(stall);
    EXPECT_TRUE(TrackDesignBuildFromRide(stall));
    EXPECT_TRUE(TrackDesignBuildFromRide(RideNone));
}

// A layout has room for 4,000 pieces and its end; one full of pieces without the end is refused.
TEST(TrackDesigns, ALayoutHoldsAtMost4000Pieces) {
    WideFlatPark();
    TrackDesign full = DesignOf(LoopCoasterBuild(30, 40));
    // The bound is inclusive: entries 0 to 4,000 are filled, which covers the slot meant for the
    // end mark. Putting the end into that last slot then gives the longest layout that passes.
    for (int index = 0; index <= TrackDesignPiecesMost; index++)
        full.layout[index * 2] = TrackPieceFlat;
    EXPECT_FALSE(TrackDesignCheck(full));
    full.layout[TrackDesignPiecesMost * 2] = TrackDesignPieceEnd;
    EXPECT_TRUE(TrackDesignCheck(full));
}

// Gives the file tests a coaster and a maze design and a tracks folder of their own, by pointing
// the install directory at a scratch folder for the length of a test. The maze has four tiles, so
// its entries are tiles 0 to 3, entrance 4, exit 5 and end 6, which the byte offsets in the damage
// cases rely on.
class TrackDesignFiles : public testing::Test {
  protected:
    void SetUp() override {
        WideFlatPark();
        coaster = DesignOf(LoopCoasterBuild(30, 30));
        maze = DesignOf(MazeBuild(30, 50, {{0x2301, 0x0f0f}, {0xf0f0, 0x4444}}));
        // Saved before it is replaced, so that TearDown can put it back. TracksFolder follows the
        // install directory, so the folder is made after the switch.
        previousInstall = InstallDirectory();
        InstallDirectorySet(folder.File(""));
        mkdir(TracksFolder().c_str(), 0755);
    }
    void TearDown() override { InstallDirectorySet(previousInstall); }
    std::string TracksFile(const std::string& name) const { return TracksFolder() + name; }
    // Loads TrackDesignBuffer from the file; the path travels through the shared file name buffer.
    FileResult ReadBack(const std::string& path) {
        FileNameBufferSet(path.c_str());
        return TrackDesignFileRead();
    }

    ScratchFolder folder;
    std::string previousInstall;
    TrackDesign coaster{};
    TrackDesign maze{};
};

TEST_F(TrackDesignFiles, AWrittenDesignReadsBackWithItsFeatureBitsFromItsPieces) {
    TrackDesign written = coaster;
    // Written without its feature bits, yet expected to equal the coaster with them: the reader
    // has to work them out from the loop in the layout.
    written.featureFlags = 0;
    ASSERT_TRUE(DesignFileWrite(TracksFile("Loop.TD4"), written));
    // DesignFileWrite leaves the written design in the buffer, so it is emptied before reading.
    TrackDesignBuffer = {};
    ASSERT_EQ(ReadBack(TracksFile("Loop.TD4")), FileResult::Done);
    EXPECT_EQ(0, std::memcmp(&TrackDesignBuffer, &coaster, sizeof coaster));
    ASSERT_TRUE(DesignFileWrite(TracksFile("Maze.TD4"), maze));
    ASSERT_EQ(ReadBack(TracksFile("Maze.TD4")), FileResult::Done);
    EXPECT_EQ(0, std::memcmp(&TrackDesignBuffer, &maze, sizeof maze));
}

TEST_F(TrackDesignFiles, DamagedFilesAndDesignsThatFailAnyCheckAreRefusedAndLeaveTheBufferAlone) {
    const std::string path = TracksFile("Damaged.TD4");
    ASSERT_TRUE(DesignFileWrite(path, coaster));
    const Bytes whole = FileBytes(path);
    // A damage function gets its own copy of the whole file, so the cases do not build on one
    // another.
    struct FileCase {
        const char* name;
        std::function<Bytes(Bytes)> damage;
    };
    const FileCase fileCases[] = {
        {"a flipped byte", [](Bytes b) { b[b.size() / 2] ^= 0x40; return b; }},
        {"a flipped trailer", [](Bytes b) { b.back() ^= 1; return b; }},
        {"cut by one byte", [](Bytes b) { b.pop_back(); return b; }},
        {"cut in half", [](Bytes b) { b.resize(b.size() / 2); return b; }},
        {"cut to ten bytes", [](Bytes b) { b.resize(10); return b; }},
        {"empty", [](Bytes) { return Bytes{}; }},
        {"one byte more", [](Bytes b) { b.push_back(0); return b; }},
    };
    for (const FileCase& c : fileCases) {
        SCOPED_TRACE(c.name);
        FileBytesWrite(path, c.damage(whole));
        // The maze differs from the coaster in the file, so a refused read that still wrote part
        // of the record would show up in the comparison.
        TrackDesignBuffer = maze;
        EXPECT_NE(ReadBack(path), FileResult::Done);
        EXPECT_EQ(0, std::memcmp(&TrackDesignBuffer, &maze, sizeof maze));
    }
    // A stream that runs on past the record, under a trailer that matches it.
    {
        // The record is intact with one extra byte behind it, and the trailer is made for the
        // longer stream, so the length alone is wrong.
        Bytes longer(sizeof coaster + 1, 0x33);
        std::memcpy(longer.data(), &coaster, sizeof coaster);
        saved_game_fixture::CodedFileWrite(path, longer.data(), longer.size(), ChecksumModeScenario);
        EXPECT_EQ(ReadBack(path), FileResult::Unreadable);
    }
    uint8_t otherType = 0;
    while (RideTypeInfo[otherType].flags & RideTypeFlagTrackDesign)
        otherType++;
    // These changes go into the record before it is written, so the file and its trailer agree and
    // the refusal has to come from the check of the design, hence RefusedData.
    struct RecordCase {
        const char* name;
        bool mazeDesign;
        std::function<void(TrackDesign&)> change;
    };
    // Coaster entries are two bytes, so layout[6] is the piece of entry 3. Maze entries are four
    // bytes: 4 * 4 starts the entrance, 4 * 5 the exit, and bytes 2 and 3 of a door are its facing
    // and its kind. Vehicle colours are checked past the two trains in use, here at index 11.
    const RecordCase recordCases[] = {
        {"ride type past the last", false, [](TrackDesign& d) { d.rideType = RideTypeCount; }},
        {"ride type without designs", false, [&](TrackDesign& d) { d.rideType = otherType; }},
        {"train type of another ride type", false, [](TrackDesign& d) { d.trainType = 0; }},
        {"train type past the last", false, [](TrackDesign& d) { d.trainType = 0xfe; }},
        {"mode the type lacks", false, [](TrackDesign& d) { d.mode = RideModeBoatHire; }},
        {"colour scheme 4", false, [](TrackDesign& d) { d.colourScheme = 4; }},
        {"track colour 32", false, [](TrackDesign& d) { d.trackMainColour = RideColourCount; }},
        {"support colour 255", false, [](TrackDesign& d) { d.supportColour = 0xff; }},
        {"vehicle trim 40", false, [](TrackDesign& d) { d.vehicleColours[11].trim = 40; }},
        {"no trains", false, [](TrackDesign& d) { d.trainCount = 0; }},
        {"13 trains", false, [](TrackDesign& d) { d.trainCount = RideTrainCount + 1; }},
        {"no cars", false, [](TrackDesign& d) { d.carsPerTrain = 0; }},
        {"16 cars", false, [](TrackDesign& d) { d.carsPerTrain = RideCarsPerTrainMost + 1; }},
        {"option past the highest", false,
         [](TrackDesign& d) { d.operationOption = uint8_t(RideTypeInfo[d.rideType].optionHighest + 1); }},
        {"piece 172", false, [](TrackDesign& d) { d.layout[6] = TrackPieceCount; }},
        {"no pieces", false, [](TrackDesign& d) { d.layout[0] = TrackDesignPieceEnd; }},
        {"no end inside the record", false,
         [](TrackDesign& d) {
             // Steps over the flag bytes and overwrites each piece byte up to the record's end, so
             // no end mark is left.
             for (uint32_t index = 0; index < TrackDesignLayoutSize; index += 2)
                 d.layout[index] = TrackPieceFlat;
         }},
        {"maze without its exit", true,
         [](TrackDesign& d) { std::memset(d.layout + 4 * 5, 0, 4); }},
        {"maze exit marked as an entrance", true,
         [](TrackDesign& d) { d.layout[4 * 5 + 3] = TrackDesignMazeEntrance; }},
        {"maze door facing past 3", true, [](TrackDesign& d) { d.layout[4 * 4 + 2] = 4; }},
        {"maze without its end", true,
         [](TrackDesign& d) {
             // Starts at entry 6, where the end was, and leaves the tiles and both doors intact.
             for (uint32_t index = 4 * 6; index < TrackDesignLayoutSize; index++)
                 d.layout[index] = 1;
         }},
        {"maze entries past their region", true,
         [](TrackDesign& d) {
             // TrackDesignMazeTilesEnd counts from the start of the record, so the layout's offset
             // is taken off; the 4 moves one entry further.
             const uint32_t doors = TrackDesignMazeTilesEnd - TrackDesignLayoutOffset + 4;
             std::memcpy(d.layout + doors, d.layout + 4 * 4, 8);
             for (uint32_t index = 4 * 4; index < doors; index += 4)
                 d.layout[index] = 1;
         }},
    };
    for (const RecordCase& c : recordCases) {
        SCOPED_TRACE(c.name);
        TrackDesign changed = c.mazeDesign ? maze : coaster;
        c.change(changed);
        // The writer does not refuse a bad design, which is what lets the reader's check be
        // tested. It also leaves the changed design in the buffer, so the maze is put back before
        // reading.
        ASSERT_TRUE(DesignFileWrite(path, changed));
        TrackDesignBuffer = maze;
        EXPECT_EQ(ReadBack(path), FileResult::RefusedData);
        EXPECT_EQ(0, std::memcmp(&TrackDesignBuffer, &maze, sizeof maze));
    }
}

TEST_F(TrackDesignFiles, TheListHoldsAtMost500DesignsOfTheTypeWithNamesThatFit) {
    ASSERT_TRUE(DesignFileWrite(TracksFile("Maze.TD4"), maze));
    // One file is written with the game's writer and its bytes are copied under the other names.
    const Bytes bytes = FileBytes(TracksFile("Maze.TD4"));
    for (int index = 0; index < 500; index++) {
        char name[32];
        std::snprintf(name, sizeof name, "Maze %03d.TD4", index);
        FileBytesWrite(TracksFile(name), bytes);
    }
    // 39 characters are kept; 40 would be cut, and a cut name opens nothing.
    FileBytesWrite(TracksFile(std::string(35, 'L') + ".TD4"), bytes);
    // 36 letters and the extension make 40 characters, one too many, while the name of 35 letters
    // just fits.
    FileBytesWrite(TracksFile(std::string(36, 'M') + ".TD4"), bytes);
    ASSERT_TRUE(DesignFileWrite(TracksFile("Coaster.TD4"), coaster));
    // Twenty bytes cannot be read as a design, so this name must stay out of both lists.
    FileBytesWrite(TracksFile("Broken.TD4"), Bytes(bytes.begin(), bytes.begin() + 20));
    // Research also decides what is listed, so all of it is granted here to leave type, name and
    // contents as the reasons for a missing entry.
    ResearchItemInvent(ResearchItemVehicle(RideTypeHedgeMaze, maze.trainType));
    ResearchItemInvent(ResearchItemVehicle(RideTypeSteelRollerCoaster, coaster.trainType));
    ResearchItemInvent(ResearchItemTrackFeature(RideTypeSteelRollerCoaster, TrackFeatureVerticalLoop));

    TrackDesignBuffer = coaster;
    // Building the list must not disturb the design in the buffer, compared just below.
    EXPECT_EQ(TrackDesignListBuild(RideTypeHedgeMaze), TrackDesignListMost);
    EXPECT_EQ(0, std::memcmp(&TrackDesignBuffer, &coaster, sizeof coaster));
    EXPECT_STREQ(TrackDesignList[0], (std::string(35, 'L') + ".TD4").c_str());
    EXPECT_STREQ(TrackDesignList[1], "Maze 000.TD4");
    // 502 maze files could be listed. In name order the L name comes first and the numbered ones
    // follow, so slot 499 holds number 498. A space sorts before a dot, which puts Maze.TD4 behind
    // them all; it and number 499 fall off.
    EXPECT_STREQ(TrackDesignList[TrackDesignListMost - 1], "Maze 498.TD4");
    // The array has a slot beyond the most it can list, and the empty name in it marks the end.
    EXPECT_STREQ(TrackDesignList[TrackDesignListMost], "");
    EXPECT_EQ(TrackDesignListBuild(RideTypeSteelRollerCoaster), 1);
    EXPECT_STREQ(TrackDesignList[0], "Coaster.TD4");
    // The shorter list ends with an empty name as well, so the mazes of the earlier call do not
    // show through.
    EXPECT_STREQ(TrackDesignList[1], "");
}

TEST_F(TrackDesignFiles, TheLoopDesignIsListedOnceItsTrainAndTheLoopAreResearched) {
    ASSERT_TRUE(DesignFileWrite(TracksFile("Loop.TD4"), coaster));
    ParkRecord& park = GameState.parkRecord;
    // Invented trains are kept as bits in 32-bit words: type 40, say, is bit 8 of word 1. The
    // train and the loop are both taken away first, so the result does not depend on what the park
    // starts with.
    park.vehicleTypesInvented[coaster.trainType / 32] &= ~(1u << (coaster.trainType % 32));
    park.trackFeatureAvailability[RideTypeSteelRollerCoaster] &= ~TrackDesignFeatureVerticalLoop;
    EXPECT_EQ(TrackDesignListBuild(RideTypeSteelRollerCoaster), 0);
    ResearchItemInvent(ResearchItemVehicle(RideTypeSteelRollerCoaster, coaster.trainType));
    // The train alone is not enough while the loop is missing.
    EXPECT_EQ(TrackDesignListBuild(RideTypeSteelRollerCoaster), 0);
    ResearchItemInvent(ResearchItemTrackFeature(RideTypeSteelRollerCoaster, TrackFeatureVerticalLoop));
    EXPECT_EQ(TrackDesignListBuild(RideTypeSteelRollerCoaster), 1);
    // The type stored in the file decides the list, so another coaster type gets nothing.
    EXPECT_EQ(TrackDesignListBuild(RideTypeWoodenRollerCoaster), 0);
}

TEST(TrackDesignNames, ARideNameNeverLeadsOutOfTheTracksFolder) {
    WideFlatPark();
    const uint8_t ride = LoopCoasterBuild(30, 30);
    const std::string folder = TracksFolder();
    struct Case {
        const char* rideName;
        const char* fileName; // empty: refused
    };
    // Slashes, backslashes, colons and dots each become one underscore, so "../../" turns into six
    // of them. The long name has 30 characters, 34 with the extension, and is kept whole.
    const Case cases[] = {
        {"Twister", "Twister.TD4"},
        {"../../etc/passwd", "______etc_passwd.TD4"},
        {"C:\\Windows", "C__Windows.TD4"},
        {"Mr. Loop", "Mr_ Loop.TD4"},
        {"A name far too long for a file", "A name far too long for a file.TD4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rideName);
        ASSERT_NE(RideRenameSend(ride, c.rideName), GameCommandFailure);
        const std::string file = TrackDesignFileNameForRide(ride);
        EXPECT_EQ(file, folder + c.fileName);
        // The search starts behind the folder's own path, so it looks for a separator in the file
        // name part alone.
        EXPECT_EQ(file.find('/', folder.size()), std::string::npos);
    }
}

// The coaster park keeps flat, owned ground beyond its east side where its own coaster, saved as
// the stand-in design, is built again in every direction.
TEST(TrackDesigns, TheStandInCoasterFitsAgainInTheCoasterParkInEveryDirection) {
    StartupPaths();
    ASSERT_TRUE(FileNameBufferSet((TracksFolder() + "Gyro Twister.TD4").c_str()));
    ASSERT_EQ(TrackDesignFileRead(), FileResult::Done);
    const TrackDesign design = TrackDesignBuffer;
    ASSERT_GT(design.layout[2 * 60], 0) << "the whole circuit";
    for (uint8_t direction = 0; direction < 4; direction++) {
        SCOPED_TRACE(testing::Message() << "direction " << int(direction));
        // Loaded again for each direction, so the coaster placed in the round before is gone.
        ASSERT_TRUE(FileNameBufferSet(ScenarioFolderPath("SC2.SC4").c_str()));
        ASSERT_EQ(ScenarioLoad(), FileResult::Done);
        // The tile pointers and the spatial index are derived from the loaded state, so both are
        // rebuilt before the map is used.
        TilePointersRebuild();
        EntitySpatialRebuild();
        // DesignOf at the end of the last round overwrote the buffer.
        TrackDesignBuffer = design;
        uint8_t ride = RideNone;
        bool placed = false;
        // Tries up to 26 by 26 origins and stops at the first that fits; both loops test `placed`,
        // so the inner success ends the outer one too. The height is worked out anew for each
        // origin, and a refused placement leaves the park as it was for the next try.
        for (int y = 96; y <= 121 && !placed; y++)
            for (int x = 94; x <= 119 && !placed; x++) {
                const int32_t z = TrackDesignPlaceHeight(World(x), World(y), direction);
                placed = TrackDesignPlaceSend(World(x), World(y), z, direction, ride, Free) != GameCommandFailure;
            }
        ASSERT_TRUE(placed);
        Rate(ride);
        ExpectSameDesign(design, DesignOf(ride));
    }
}
