/*
 * Exercises the game's ride commands, from creating and renaming a ride through opening, setting
 * up and demolishing it, on track built for real in an otherwise empty park. Each test first lays
 * a fresh park through EmptyPark or ClosedOval, because the commands work on the global GameState
 * and leave their refusal text in the global GameCommandErrorText. A command is then run with
 * flags 0 for the test pass or with GameCommandFlagApply for the real change, and its result, the
 * text and the records are compared. Where nothing may change, a GameStateSnapshot taken just
 * before the call is checked with Unchanged, so it must be constructed after all the setup.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>

#include "core/footpath.h"
#include "core/map_clearance.h"
#include "gfx/text_format.h"
#include "park/news.h"
#include "park/pause.h"
#include "ride_commands_fixture.h"
#include "rides/trains.h"
#include "rides/vehicle.h"
#include "support/state_snapshot.h"

using namespace ride_commands_fixture;

namespace {

// A piece shaped like a flat straight that starts level and ends banked.
uint8_t FlatToBankedPiece() {
    // The piece is looked up in the track tables rather than named by number, so the tests that
    // need it follow the tables if these change. The first match wins.
    for (int piece = 0; piece < TrackPieceCount; piece++) {
        const TrackElementDefinition& definition = TrackElementDefinitionTable[piece];
        const TrackPieceCoordinates& coordinates = TrackPieceCoordinatesTable[piece];
        const TrackPieceCoordinates& flat = TrackPieceCoordinatesTable[TrackPieceFlat];
        // One block, level slopes and the same end offset, height and direction as the flat piece
        // mean that the match can take a flat piece's place in a layout without moving any later
        // piece. The bank at its end is then what fails to fit the piece that follows.
        if (TrackPieceBlockCount(uint8_t(piece)) == 1 && definition.startBank == TrackBankNone &&
            definition.endBank != TrackBankNone && definition.startSlope == TrackSlopeFlat &&
            definition.endSlope == TrackSlopeFlat && coordinates.endX == flat.endX &&
            coordinates.endY == flat.endY && coordinates.endDirection == flat.endDirection &&
            coordinates.endZ == flat.endZ)
            return uint8_t(piece);
    }
    // 0xff stands for no match. The caller asserts against it before building, since it must not
    // be handed on as a piece number.
    return 0xff;
}

// Returns a copy of the oval's piece list with one entry exchanged, so OvalPieces itself stays as
// it is for other tests. The index is not checked and must lie within the list. The circuit still
// meets its start only if the new piece ends where the old one did.
std::vector<uint8_t> OvalWith(size_t index, uint8_t piece) {
    std::vector<uint8_t> pieces = OvalPieces;
    pieces[index] = piece;
    return pieces;
}

// Command arguments as a track design file may give them, unchecked.
GameCommandArgs RawArgs(int32_t x, int32_t y, int32_t z, std::initializer_list<uint32_t> values) {
    // The values go into the argument slots in order from slot 0, and x, y and z are set apart
    // from them. There is no check against the number of slots, so a list must not be longer than
    // the values array; the longest lists in these tests have three entries. An empty list sets
    // the position alone.
    GameCommandArgs args;
    args.x = x;
    args.y = y;
    args.z = z;
    int index = 0;
    for (const uint32_t value : values)
        args.values[index++] = value;
    return args;
}

} // namespace

// Follows one ride from closed to open and back. The fixture's entrance and exit must first have
// been entered in station slot 0, as opening depends on them.
TEST(RideSetStatus, AnOvalBuiltThroughTheCommandsOpens) {
    const uint8_t ride = ClosedOval();
    const RideRecord& record = GameState.rideArray[ride];
    // A station tile is packed with x in the low byte and y in the high byte, and the shift binds
    // tighter than the bitwise or. The entrance at x 29, y 21 gives 29 + 21 * 256 = 5405, and the
    // exit at x 28 gives 5404.
    EXPECT_EQ(uint16_t{record.stationEntrance[0]}, (OvalX - 1) | (OvalY + 1) << 8);
    EXPECT_EQ(uint16_t{record.stationExit[0]}, (OvalX - 2) | (OvalY + 1) << 8);

    // With flags 0 the command has to report that opening would work without touching the state.
    // The same snapshot could not serve after the applied call below, which is meant to change the
    // ride.
    const GameStateSnapshot before;
    EXPECT_EQ(SetStatus(ride, RideStatusOpen, 0), 0);
    EXPECT_TRUE(before.Unchanged());
    EXPECT_EQ(SetStatus(ride, RideStatusOpen), 0) << GameCommandErrorText;
    EXPECT_EQ(record.status, RideStatusOpen);
    EXPECT_TRUE(record.lifecycleFlags & RideLifecycleOpenedOnce);

    // Opening again does nothing at all.
    const GameStateSnapshot open;
    EXPECT_EQ(SetStatus(ride, RideStatusOpen), 0);
    EXPECT_TRUE(open.Unchanged());
    // Closing follows the same rule as opening: the first call changes the status, and a second
    // call on the closed ride is a success, not a refusal.
    EXPECT_EQ(SetStatus(ride, RideStatusClosed), 0);
    EXPECT_EQ(record.status, RideStatusClosed);
    EXPECT_EQ(SetStatus(ride, RideStatusClosed), 0);
}

// A circuit of one-tile pieces has no more track records than pieces; the walk round it still comes
// back to the piece it first reached.
TEST(RideSetStatus, ACircuitOfOneTilePiecesOpens) {
    // The eight pieces cover a block four tiles long and two wide: two platform tiles, two turns,
    // two level tiles back and two more turns to the start.
    EmptyPark();
    const uint8_t ride = NewRide(RideTypeRiverRapids);
    constexpr uint8_t Station = 1, Level = 0, TileLeftTurn = 50;
    ASSERT_NE(BuildRun(ride, {Station, Station, TileLeftTurn, TileLeftTurn, Level, Level, TileLeftTurn, TileLeftTurn},
                       World(OvalX), World(OvalY), TrackZ, 0),
              GameCommandFailure);
    // This has to hold for the test to mean anything. If a piece took more than one record, the
    // count would exceed the eight pieces and the walk would have records to spare.
    ASSERT_EQ(RideTrackRecordCount(ride), 8);
    ASSERT_TRUE(park_builder::RideEntranceExitBuild(ride, {OvalX, OvalY + 1}, EntranceKindRideEntrance, 3));
    ASSERT_TRUE(park_builder::RideEntranceExitBuild(ride, {OvalX - 1, OvalY + 1}, EntranceKindRideExit, 3));
    EXPECT_EQ(SetStatus(ride, RideStatusOpen), 0) << GameCommandErrorText;
    EXPECT_EQ(GameState.rideArray[ride].status, RideStatusOpen);
}

// Testing sets the status but must leave the OpenedOnce flag clear, while the opening test expects
// RideStatusOpen to set it. Code that reads the flag can therefore tell a ride that was merely
// tested from one that has been open.
TEST(RideSetStatus, TestingDoesNotCountAsOpened) {
    const uint8_t ride = ClosedOval();
    EXPECT_EQ(SetStatus(ride, RideStatusTesting), 0);
    const RideRecord& record = GameState.rideArray[ride];
    EXPECT_EQ(record.status, RideStatusTesting);
    EXPECT_FALSE(record.lifecycleFlags & RideLifecycleOpenedOnce);
}

// Each case builds a ride that fails to qualify for opening and names the text the refusal must
// give. Checking the text as well as the failure shows that the intended check refused, not some
// other one that happened to fail too.
TEST(RideSetStatus, RefusalsNameTheFailedCheckAndChangeNothing) {
    const uint8_t bankedPiece = FlatToBankedPiece();
    ASSERT_NE(bankedPiece, 0xff);
    // Two platform tiles, two level tiles and two platform tiles again, which makes a track with
    // two separate stations and open ends.
    const std::vector<uint8_t> line = {1, 1, 0, 0, 1, 1};
    // build is run on a new ride without track in a fresh park and leaves it in the state to be
    // refused. An ASSERT inside such a function leaves that function alone, and the loop below
    // goes on with whatever was built so far.
    struct Case {
        const char* name;
        std::function<void(uint8_t)> build;
        uint16_t text;
    };
    // The functions that capture take the line and the banked piece by reference, so both must
    // outlive this table, as they do by standing above it in the same test.
    const Case cases[] = {
        {"no entrance", [](uint8_t ride) { BuildOval(ride); }, TextEntranceNotBuilt},
        {"no exit",
         [](uint8_t ride) {
             // With the entrance in place, the exit is the one thing this ride lacks, so the text
             // must change from the one for the case before.
             BuildOval(ride);
             PlaceEntrance(ride, OvalX - 1, OvalY + 1, EntranceKindRideEntrance, 3);
         },
         TextExitNotBuilt},
        {"no track at all", [](uint8_t) {}, TextRequiresStation},
        {"a missing piece",
         [](uint8_t ride) {
             // Leaving out the last piece opens a gap just before the start. The entrance and exit
             // are built all the same, so that their absence cannot be what refuses the ride.
             ASSERT_NE(BuildOval(ride, std::vector<uint8_t>(OvalPieces.begin(), OvalPieces.end() - 1)),
                       GameCommandFailure);
             OvalEntranceAndExit(ride);
         },
         TextNotCompleteCircuit},
        {"a level piece after a banked end",
         [&](uint8_t ride) {
             // Entry 3 of the oval is exchanged for the banked piece. The pieces still meet in
             // position and height, but the next one starts level where this one ends banked, and
             // such a joint does not count as joined.
             ASSERT_NE(BuildOval(ride, OvalWith(3, bankedPiece)), GameCommandFailure);
             OvalEntranceAndExit(ride);
         },
         TextNotCompleteCircuit},
        {"racing on a missing piece",
         [](uint8_t ride) {
             BuildOval(ride, std::vector<uint8_t>(OvalPieces.begin(), OvalPieces.end() - 1));
             OvalEntranceAndExit(ride);
             // The mode is written straight into the record, here and in the cases below, so the
             // case depends on the opening checks and not on what the mode command would accept.
             GameState.rideArray[ride].mode = RideModeRace;
         },
         TextNotCompleteCircuit},
        {"launched shuttle with two platforms",
         [&](uint8_t ride) {
             // The line gives the ride two platforms, and each gets its entrance and exit. That
             // leaves the number of stations as the reason for the refusal. The two launch cases
             // that follow are built alike and differ in the mode.
             BuildLine(ride, line);
             EntrancesForEveryStation(ride);
             GameState.rideArray[ride].mode = RideModeReverseInclineLaunchedShuttle;
         },
         TextMoreThanOneStation},
        {"powered launch with two platforms",
         [&](uint8_t ride) {
             BuildLine(ride, line);
             EntrancesForEveryStation(ride);
             GameState.rideArray[ride].mode = RideModePoweredLaunch;
         },
         TextMoreThanOneStation},
        {"LIM launch with two platforms",
         [&](uint8_t ride) {
             BuildLine(ride, line);
             EntrancesForEveryStation(ride);
             GameState.rideArray[ride].mode = RideModeLimPoweredLaunch;
         },
         TextMoreThanOneStation},
        {"station to station on a circuit",
         [](uint8_t ride) {
             // A closed circuit has no ends for a train to turn round at, so a complete oval that
             // would open in its default mode is refused in this one.
             BuildOval(ride);
             OvalEntranceAndExit(ride);
             GameState.rideArray[ride].mode = RideModeStationToStation;
         },
         TextMustStartAndEndAtStation},
        {"station to station on a loop closed by a banked joint",
         [&](uint8_t ride) {
             // The banked joint breaks the circuit for the ordinary check, as a case above shows,
             // yet the track still leads round to its own start. It must not be taken for an open
             // line with two ends.
             ASSERT_NE(BuildOval(ride, OvalWith(3, bankedPiece)), GameCommandFailure);
             OvalEntranceAndExit(ride);
             GameState.rideArray[ride].mode = RideModeStationToStation;
         },
         TextMustStartAndEndAtStation},
        {"station to station with a one-tile platform",
         [](uint8_t ride) {
             // The first platform has one tile and the second has two. Both ends of the track are
             // stations, so the length of the short one is what remains to be refused.
             BuildLine(ride, {1, 0, 0, 1, 1});
             EntrancesForEveryStation(ride);
             GameState.rideArray[ride].mode = RideModeStationToStation;
         },
         TextStationNotLongEnough},
        {"station to station ending on a straight",
         [](uint8_t ride) {
             // The level piece after the second platform makes the track's far end an ordinary
             // straight. The next case puts such a piece before the first platform, so both ends
             // are tested.
             BuildLine(ride, {1, 1, 0, 0, 1, 1, 0});
             EntrancesForEveryStation(ride);
             GameState.rideArray[ride].mode = RideModeStationToStation;
         },
         TextMustStartAndEndAtStation},
        {"station to station starting on a straight",
         [](uint8_t ride) {
             BuildLine(ride, {0, 1, 1, 0, 0, 1, 1});
             EntrancesForEveryStation(ride);
             GameState.rideArray[ride].mode = RideModeStationToStation;
         },
         TextMustStartAndEndAtStation},
    };
    for (const Case& test : cases) {
        // Both passes must refuse with the same text. The park and ride are built anew for each
        // pass, so the second does not depend on what the first left behind.
        for (const uint16_t flags : {uint16_t(0), uint16_t(GameCommandFlagApply)}) {
            EmptyPark();
            const uint8_t ride = NewRide();
            test.build(ride);
            const GameStateSnapshot before;
            // The text is a global that outlives a call. Without this reset, a text left by an
            // earlier case could satisfy the comparison below although this call had set none.
            GameCommandErrorText = 0;
            EXPECT_EQ(SetStatus(ride, RideStatusOpen, flags), GameCommandFailure) << test.name;
            EXPECT_EQ(GameCommandErrorText, test.text) << test.name;
            EXPECT_TRUE(before.Unchanged()) << test.name << " flags " << flags;
        }
    }
}

// A hedge maze has no track pieces to look for, so its refusal says that it is not yet
// constructed, where a tracked ride without track is told that it needs a station.
TEST(RideSetStatus, RidesWithoutTrackNeedTheirConstructionFirst) {
    EmptyPark();
    const uint8_t maze = NewRide(RideTypeHedgeMaze);
    EXPECT_EQ(SetStatus(maze, RideStatusOpen), GameCommandFailure);
    EXPECT_EQ(GameCommandErrorText, TextNotYetConstructed);
}

// Opening in this mode also stores where the track ends, in the chairliftBullwheel fields,
// although this ride is a coaster-like track built from ordinary pieces. The test checks the
// station numbers on the map first, then those stored ends.
TEST(RideSetStatus, StationToStationOpensAndKeepsItsEnds) {
    EmptyPark();
    const uint8_t ride = NewRide();
    ASSERT_NE(BuildLine(ride, {1, 1, 0, 0, 1, 1}), GameCommandFailure);
    EntrancesForEveryStation(ride);
    RideRecord& record = GameState.rideArray[ride];
    ASSERT_EQ(record.stationCount, 2);
    // Each platform's pieces carry the number of their station.
    for (int station = 0; station < 2; station++) {
        // The low byte of a station start is its x. The line runs from x 30 down to 25, so its
        // platforms cover 30 and 29, and 26 and 25. stationStart names the tile with the lower x,
        // which makes the other tile startX + 1.
        const int startX = record.stationStart[station] & 0xff;
        for (const int tileX : {startX, startX + 1}) {
            // The step by one passes over the tile's first record. The assert on the type below
            // guards the assumption that the track piece comes directly after it.
            const MapElement* piece = MapTileFirst(tileX, OvalY) + 1;
            ASSERT_EQ(piece->Type(), MapElementTypeTrack);
            EXPECT_EQ(piece->TrackStationIndex(), station) << tileX;
        }
    }
    record.mode = RideModeStationToStation;
    ASSERT_EQ(SetStatus(ride, RideStatusOpen), 0) << GameCommandErrorText;
    // The six one-tile pieces reach from x 30 to x 25, both at y 20. Packed as x plus y times 256,
    // the two ends are 5150 and 5145.
    EXPECT_EQ(uint16_t{record.chairliftBullwheelTile[0]}, OvalX | OvalY << 8);
    EXPECT_EQ(uint16_t{record.chairliftBullwheelTile[1]}, (OvalX - 5) | OvalY << 8);
    // The heights are kept in height units, not in world z, hence StationHeight and not TrackZ.
    // Both ends match because the whole line is level.
    EXPECT_EQ(record.chairliftBullwheelHeight[0], StationHeight);
    EXPECT_EQ(record.chairliftBullwheelHeight[1], StationHeight);
}

// Runs the same oval twice, once never opened and once opened and closed again. The second case
// shows that the lower refund follows from having been open at some time, since the ride is closed
// at demolition either way.
TEST(RideDemolish, RefundsInFullBeforeOpeningAndSeventyPercentAfter) {
    for (const bool opened : {false, true}) {
        EmptyPark();
        const uint8_t ride = NewRide();
        std::vector<PlacedPiece> placed;
        ASSERT_NE(BuildOval(ride, OvalPieces, &placed), GameCommandFailure);
        OvalEntranceAndExit(ride);
        if (opened) {
            ASSERT_EQ(SetStatus(ride, RideStatusOpen), 0);
            ASSERT_EQ(SetStatus(ride, RideStatusClosed), 0);
        }
        // A refund is a negative cost, so the expected sum is built downwards. After opening, each
        // piece is divided by ten before the multiplication, and the remainder is lost piece by
        // piece: a cost of 125 gives 12 * 7 = 84, not 87. Working out seventy percent of the total
        // could therefore give another figure. The entrance and exit add nothing.
        int32_t expected = 0;
        for (const PlacedPiece& piece : placed)
            expected -= opened ? piece.cost / 10 * 7 : piece.cost;
        const int32_t cash = GameState.parkRecord.cash;

        const GameStateSnapshot before;
        // The test pass returns 0 and not the refund, so a caller cannot learn the amount from it.
        // The amount comes back from the apply pass alone.
        EXPECT_EQ(RunCommand(GameCommand::RideDemolish, RideCommandArgs(ride), 0), 0);
        EXPECT_TRUE(before.Unchanged());
        EXPECT_EQ(RunCommand(GameCommand::RideDemolish, RideCommandArgs(ride)), expected)
            << "opened " << opened;
        // Cash moves against the returned cost: a result of -840 must raise it by 840. The
        // starting figure was read after building, so the price of the track does not enter into
        // it.
        EXPECT_EQ(GameState.parkRecord.cash - cash, -expected);
        EXPECT_EQ(GameState.rideArray[ride].type, RideTypeNone);
        EXPECT_EQ(RecordsOfRide(ride), 0);
    }
}

TEST(RideDemolish, RecordsTheTrackCommandRefusesGoToo) {
    EmptyPark();
    const uint8_t ride = NewRide();
    ASSERT_NE(BuildOval(ride), GameCommandFailure);
    OvalEntranceAndExit(ride);
    // A lone later block of a piece, an unknown piece, and an exit no station slot names, as a
    // damaged file may hold.
    AddRecord(12, 12, {MapElementTypeTrack << 2, 0x0f, 8, 12, {16, 3, 0, ride}});
    // TrackPieceCount is one past the last piece number, so the piece tables have no entry for
    // this record. The element type is stored above the two lowest bits of the first byte, hence
    // the shift.
    AddRecord(13, 12, {MapElementTypeTrack << 2, 0x0f, 8, 12, {TrackPieceCount, 0, 0, ride}});
    AddRecord(14, 12, {MapElementTypeEntrance << 2, 0x0f, 8, 20, {EntranceKindRideExit, 0, 0, ride}});
    // Demolition has to succeed in spite of the stray records, and the count after it scans the
    // whole map by ride number, so a record at any tile would be found. The amount is left open,
    // as it is not the point here.
    EXPECT_NE(RunCommand(GameCommand::RideDemolish, RideCommandArgs(ride)), GameCommandFailure);
    EXPECT_EQ(RecordsOfRide(ride), 0);
}

// The demolished ride's news keeps its text but loses its buttons; its graph slot is free again.
TEST(RideDemolish, ItsNewsLosesItsSubjectAndItsGraphSlotIsFreed) {
    const uint8_t ride = ClosedOval();
    const uint8_t other = NewRide();
    // The queue is emptied after both rides are built, so that the two items added below are
    // entries 0 and 1, whatever building may have reported.
    NewsReset();
    FormatArgsSet16(0, 0);
    NewsAdd(NewsTypeRide, 1992, ride);
    NewsAdd(NewsTypeRide, 1992, other);
    uint16_t text = 0;
    // Asking for the measurements is what gives the ride a graph slot. The text argument is
    // required by the call but is not looked at here.
    RideMeasurementSlotGet(ride, text);
    // The slot number is copied before demolition, because the record it stands in is given up
    // with the ride. The assert below keeps the later array access within bounds.
    const uint8_t slot = GameState.rideArray[ride].measurementSlot;
    ASSERT_LT(slot, RideMeasurementSlotCount);
    EXPECT_NE(RunCommand(GameCommand::RideDemolish, RideCommandArgs(ride)), GameCommandFailure);
    EXPECT_TRUE(GameState.newsItemQueue[0].flags & NewsItemSubjectGone);
    // The second item belongs to the ride that still stands, and must keep its subject. This would
    // catch a demolition that marked news without comparing ride numbers.
    EXPECT_FALSE(GameState.newsItemQueue[1].flags & NewsItemSubjectGone);
    EXPECT_EQ(GameState.rideMeasurementSlots[slot].ride, RideMeasurementNone);
}

TEST(RideDemolish, RefusedWhilePaused) {
    const uint8_t ride = ClosedOval();
    // The pause is set before the snapshot, so it is not counted as a change by the command. The
    // checks that follow are EXPECTs, which carry on after a failure, so the toggle at the end is
    // reached and later tests do not start paused.
    PauseToggle();
    const GameStateSnapshot before;
    EXPECT_EQ(RunCommand(GameCommand::RideDemolish, RideCommandArgs(ride)), GameCommandFailure);
    EXPECT_EQ(GameCommandErrorText, TextNotAllowedWhilePaused);
    EXPECT_TRUE(before.Unchanged());
    PauseToggle();
}

// Default names are the type's name and a number. The number depends on which names are in use,
// not on the ride's slot, which the last ride here makes visible.
TEST(RideCreate, NamesAreNumberedAndAFreedNumberIsReused) {
    EmptyPark();
    const uint8_t type = track_fixture::TrackRideType();
    char shortName[256];
    FormatArguments none = FormatArgumentsOver(nullptr, 0);
    // The texts of the ride type names lie in type order from TextRideTypeNameFirst, so the type
    // serves as the offset. The name needs no arguments, hence the empty argument list.
    FormatText(uint16_t(TextRideTypeNameFirst + type), none, shortName);

    const GameStateSnapshot before;
    GameCommandArgs args = RideCommandArgs(type);
    EXPECT_EQ(GameCommandExecute(GameCommand::RideCreate, 0, args), 0);
    EXPECT_TRUE(before.Unchanged());

    const uint8_t first = NewRide(type);
    const uint8_t second = NewRide(type);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(RideName(first), std::string(shortName) + " 1");
    EXPECT_EQ(RideName(second), std::string(shortName) + " 2");

    GameCommandArgs parts[3];
    // A name travels in three argument blocks, each sent as a command of its own with the ride
    // number in x. All three have to be sent in order for the new name to take effect.
    GameCommandNameSplit("Thunder", parts);
    for (GameCommandArgs& part : parts) {
        part.x = first;
        ASSERT_EQ(GameCommandExecute(GameCommand::RideRename, GameCommandFlagApply, part), 0);
    }
    EXPECT_EQ(RideName(first), "Thunder");
    // The third ride gets number 1 again, because renaming the first ride to Thunder freed that
    // name. The number 2 is still held by the second ride.
    const uint8_t third = NewRide(type);
    EXPECT_EQ(RideName(third), std::string(shortName) + " 1");
}

TEST(RideCreate, ANewRideStartsClosedWithTheTypesDefaults) {
    EmptyPark();
    const uint8_t type = track_fixture::TrackRideType();
    const RideRecord& ride = GameState.rideArray[NewRide(type)];
    EXPECT_EQ(ride.type, type);
    EXPECT_EQ(ride.status, RideStatusClosed);
    // The first entry in the type's list of allowed modes serves as its default, so the order of
    // that list matters.
    EXPECT_EQ(ride.mode, RideTypeAllowedModes(type)[0]);
    EXPECT_EQ(uint16_t{ride.stationStart[0]}, RideStationNone);
    // Train slots are numbered 0 to 11, so this is the last one. No train exists before the ride
    // is tested or opened.
    EXPECT_EQ(uint16_t{ride.vehicles[11]}, EntityNone);
    EXPECT_EQ(ride.requestedTrainCount, 12);
    EXPECT_EQ(ride.minimumWaitingTime, 5);
    EXPECT_EQ(ride.maximumWaitingTime, 60);
    EXPECT_EQ(uint16_t{ride.reliability}, 0x64ff);
    EXPECT_EQ(uint16_t{ride.price}, RideTypeShopItems[type].firstPrice);
    EXPECT_EQ(int32_t{ride.incomePerHour}, RideMoneyPerHourUnknown);
}

// A new ride has the type's first price unless the park charges for entry or has the
// build-the-best objective. Either condition is enough to make it 0.
TEST(RideCreate, ThePriceIsFreeWhereThePark) {
    struct Case {
        // The member free speaks of the ride's price, not of the park's entry, so the case with
        // free park entry has it false.
        const char* name;
        uint16_t fee;
        uint8_t objective;
        bool free;
    };
    const Case cases[] = {
        {"free park entry", 0, ObjectiveNone, false},
        {"park charges entry", 100, ObjectiveNone, true},
        {"build-the-best objective", 0, ObjectiveBuildTheBest, true},
    };
    const uint8_t type = track_fixture::TrackRideType();
    ASSERT_EQ(RideTypeShopItems[type].firstItem, 0xff);
    for (const Case& test : cases) {
        EmptyPark();
        // Fee and objective are set between EmptyPark, which zeroes both, and NewRide, which fixes
        // the price. In any other order the case would not reach the price.
        GameState.parkRecord.entranceFee = test.fee;
        GameState.parkRecord.objectiveType = test.objective;
        const RideRecord& ride = GameState.rideArray[NewRide(type)];
        EXPECT_EQ(uint16_t{ride.price}, test.free ? 0 : RideTypeShopItems[type].firstPrice) << test.name;
    }
}

TEST(RideCreate, TheStoreHoldsNoMoreThan255Rides) {
    EmptyPark();
    // A type other than RideTypeNone is what makes a slot count as taken, so writing 0 fills the
    // store without building anything.
    for (RideRecord& ride : GameState.rideArray)
        ride.type = 0;
    const GameStateSnapshot before;
    GameCommandArgs args = RideCommandArgs(1);
    EXPECT_EQ(GameCommandExecute(GameCommand::RideCreate, GameCommandFlagApply, args), GameCommandFailure);
    EXPECT_EQ(GameCommandErrorText, TextTooManyRides);
    EXPECT_TRUE(before.Unchanged());
}

TEST(RideRename, TheSameNameIsNoChangeAndAnEmptyNameIsRefused) {
    EmptyPark();
    const uint8_t ride = NewRide();
    // Sends the three parts with the same flags and returns the result of the last one, where the
    // name as a whole is accepted or refused. Results of the first two parts are not reported.
    auto rename = [&](const char* name, uint16_t flags) {
        GameCommandArgs parts[3];
        GameCommandNameSplit(name, parts);
        int32_t result = 0;
        for (GameCommandArgs& part : parts) {
            part.x = ride;
            result = GameCommandExecute(GameCommand::RideRename, flags, part);
        }
        return result;
    };
    const std::string current = RideName(ride);
    const GameStateSnapshot before;
    // One snapshot covers two different reasons for no change: the first call applies a name the
    // ride already has, and the second offers a new name in a test pass.
    EXPECT_EQ(rename(current.c_str(), GameCommandFlagApply), 0);
    EXPECT_EQ(rename("Lightning", 0), 0);
    EXPECT_TRUE(before.Unchanged());
    EXPECT_EQ(rename("", GameCommandFlagApply), GameCommandFailure);
    EXPECT_EQ(GameCommandErrorText, TextInvalidRideName);
    EXPECT_EQ(RideName(ride), current);
}

// The minimum may never exceed the maximum, and the value just set wins. A new ride has 5 and 60:
// a minimum of 90 pulls the maximum up to 90, and a maximum of 2 pulls the minimum down to 2. A
// minimum of 30 or a maximum of 120 fits and leaves the other value alone.
TEST(RideSetOperatingSetting, WaitingTimesKeepTheirOrder) {
    struct Case {
        uint8_t which;
        uint32_t value;
        uint8_t minimum;
        uint8_t maximum;
    };
    const Case cases[] = {
        {RideOperatingMinimumWait, 90, 90, 90},
        {RideOperatingMinimumWait, 30, 30, 60},
        {RideOperatingMaximumWait, 2, 2, 2},
        {RideOperatingMaximumWait, 120, 5, 120},
    };
    for (const Case& test : cases) {
        EmptyPark();
        // Every case needs a new ride, since the expected values are reckoned from the defaults
        // and a setting kept from the previous case would shift them.
        const uint8_t ride = NewRide();
        EXPECT_EQ(
            RunCommand(GameCommand::RideSetOperatingSetting, RideCommandArgs(ride, test.which, test.value)),
            0);
        EXPECT_EQ(GameState.rideArray[ride].minimumWaitingTime, test.minimum)
            << int(test.which) << " " << test.value;
        EXPECT_EQ(GameState.rideArray[ride].maximumWaitingTime, test.maximum)
            << int(test.which) << " " << test.value;
    }
}

// Status and lifecycle flags are written directly, so no track or trains are needed to reach these
// states. The third case is closed and still refused, which shows that a breakdown blocks the
// change by itself and has its own text.
TEST(RideSetOperatingSetting, TheModeAndTrainsChangeOnlyOnAStoppedRide) {
    struct Case {
        const char* name;
        uint8_t status;
        uint16_t lifecycle;
        uint16_t text;
    };
    const Case cases[] = {
        {"open", RideStatusOpen, 0, TextMustBeClosedFirst},
        {"testing", RideStatusTesting, 0, TextMustBeClosedFirst},
        {"broken down", RideStatusClosed, RideLifecycleBrokenDown, TextBrokenDown},
    };
    for (const Case& test : cases) {
        EmptyPark();
        const uint8_t ride = NewRide();
        RideRecord& record = GameState.rideArray[ride];
        record.status = test.status;
        record.lifecycleFlags = test.lifecycle;
        const GameStateSnapshot before;
        // The mode asked for is the one the ride already has. The refusal must come all the same,
        // so the state of the ride counts before the question whether anything would change.
        EXPECT_EQ(RunCommand(GameCommand::RideSetOperatingSetting,
                             RideCommandArgs(ride, RideOperatingMode, record.mode)),
                  GameCommandFailure)
            << test.name;
        EXPECT_EQ(GameCommandErrorText, test.text) << test.name;
        EXPECT_EQ(
            RunCommand(GameCommand::RideSetVehicles, RideCommandArgs(ride, RideVehicleSettingTrains, 3)),
            GameCommandFailure)
            << test.name;
        EXPECT_EQ(GameCommandErrorText, test.text) << test.name;
        EXPECT_TRUE(before.Unchanged()) << test.name;
        // Other settings change at any time.
        EXPECT_EQ(RunCommand(GameCommand::RideSetOperatingSetting,
                             RideCommandArgs(ride, RideOperatingInspectionInterval, 4)),
                  0)
            << test.name;
        EXPECT_EQ(record.inspectionInterval, 4) << test.name;
    }
}

// Each command on a built ride: the test pass changes nothing, the apply pass costs what was tested.
TEST(RideCommands, TestPassChangesNothingAndApplyCostsAsTested) {
    struct Case {
        const char* name;
        GameCommand command;
        GameCommandArgs args;
    };
    // The arguments below are put together before any ride exists, so the number is fixed here.
    // The first ride in a cleared park takes slot 0, and the assert in the loop confirms it for
    // each case.
    const uint8_t ride = 0;
    const uint8_t type = track_fixture::TrackRideType();
    const uint8_t trainType = RideTypeAllowedTrainTypes(type)[0];
    GameCommandArgs rename[3];
    GameCommandNameSplit("Corkscrew", rename);
    // The table copies rename[2] when it is built, so its ride number has to be filled in before
    // that. The other two parts are sent from the loop and get theirs there.
    rename[2].x = ride;
    const Case cases[] = {
        {"track colour", GameCommand::RideSetAppearance, RideCommandArgs(ride, RideAppearanceTrackMain, 7)},
        {"trim of train 11", GameCommand::RideSetAppearance,
         RideCommandArgs(ride, RideAppearanceTrim, 3, 11)},
        {"colour scheme", GameCommand::RideSetAppearance,
         RideCommandArgs(ride, RideAppearanceColourScheme, 2)},
        {"create", GameCommand::RideCreate, RideCommandArgs(type)},
        {"open", GameCommand::RideSetStatus, RideCommandArgs(ride, RideStatusOpen)},
        {"test", GameCommand::RideSetStatus, RideCommandArgs(ride, RideStatusTesting)},
        {"close", GameCommand::RideSetStatus, RideCommandArgs(ride, RideStatusClosed)},
        {"trains", GameCommand::RideSetVehicles, RideCommandArgs(ride, RideVehicleSettingTrains, 4)},
        {"cars", GameCommand::RideSetVehicles, RideCommandArgs(ride, RideVehicleSettingCarsPerTrain, 2)},
        {"train type", GameCommand::RideSetVehicles,
         RideCommandArgs(ride, RideVehicleSettingTrainType, trainType)},
        {"rename", GameCommand::RideRename, rename[2]},
        {"mode", GameCommand::RideSetOperatingSetting,
         RideCommandArgs(ride, RideOperatingMode, RideTypeAllowedModes(type)[0])},
        {"depart flags", GameCommand::RideSetOperatingSetting,
         RideCommandArgs(ride, RideOperatingDepartFlags, 0x40)},
        {"operation option", GameCommand::RideSetOperatingSetting,
         RideCommandArgs(ride, RideOperatingOption, 3)},
        {"move the entrance", GameCommand::RideEntranceExitPlaceCommand,
         RideEntranceExitPlaceArgs(World(OvalX), World(OvalY + 1), ride, EntranceKindRideEntrance, 0, 3)},
        {"height probe", GameCommand::RideEntranceExitPlaceCommand,
         RideEntranceExitPlaceArgs(World(20), World(30), 2, 0, EntranceHeightProbe, 0)},
        {"remove the exit", GameCommand::RideEntranceExitRemoveCommand,
         RideEntranceExitRemoveArgs(World(OvalX - 2), World(OvalY + 1), ride, 0)},
        {"price", GameCommand::RideSetPrice, RideCommandArgs(ride, 0, 50)},
        {"second price", GameCommand::RideSetPrice, RideCommandArgs(ride, 1, 20)},
    };
    for (const Case& test : cases) {
        ASSERT_EQ(ClosedOval(), ride);
        // The rename's first two parts are stored by their own calls.
        for (int part = 0; part < 2; part++) {
            rename[part].x = ride;
            RunCommand(GameCommand::RideRename, rename[part]);
        }
        const GameStateSnapshot before;
        // Each pass receives its own copy of the arguments. Whatever a command may write into them
        // in the test pass cannot reach the apply pass or the table.
        GameCommandArgs args = test.args;
        const int32_t tested = GameCommandExecute(test.command, 0, args);
        EXPECT_NE(tested, GameCommandFailure) << test.name << ": " << GameCommandErrorText;
        EXPECT_TRUE(before.Unchanged()) << test.name;
        // One side is made a std::string so that the characters are compared. Comparing two plain
        // char pointers would compare their addresses.
        if (test.name == std::string("height probe")) continue; // the probe has no apply pass
        args = test.args;
        EXPECT_EQ(GameCommandExecute(test.command, GameCommandFlagApply, args), tested) << test.name;
        // None of these commands costs anything, so cash must equal the amount held in the
        // snapshot. A command with a price could not be added to the table without changing this
        // line.
        EXPECT_EQ(int32_t{GameState.parkRecord.cash}, int32_t{before.image->parkRecord.cash}) << test.name;
    }
}

// Track designs drive these commands: every argument out of range fails with a text, changing nothing.
TEST(RideCommands, ArgumentsOutOfRangeFailWithATextAndChangeNothing) {
    struct Case {
        const char* name;
        GameCommand command;
        GameCommandArgs args;
    };
    const uint8_t ride = 0;
    GameCommandArgs renameFreeRide[3];
    GameCommandNameSplit("Corkscrew", renameFreeRide);
    // Ride 0 is the one ride built for each case, so slot 9 is free, and the rows that use 9
    // address a ride that does not exist. The number goes into the last part, which is the one the
    // table sends.
    renameFreeRide[2].x = 9;
    // Many values lie just past a limit, such as vehicle 12 when the last is 11. Others test that
    // the full width is checked before narrowing: 0x100 cut to eight bits and 0x10000 cut to
    // sixteen would both become 0, which is a valid number. The largest and smallest integers
    // would overflow if a position were reckoned with before its range is checked.
    const Case cases[] = {
        {"appearance of a free ride", GameCommand::RideSetAppearance,
         RideCommandArgs(9, RideAppearanceTrackMain, 1)},
        {"appearance of a ride past the store", GameCommand::RideSetAppearance,
         RideCommandArgs(RideCount, RideAppearanceTrackMain, 1)},
        {"appearance kind 6", GameCommand::RideSetAppearance, RideCommandArgs(ride, 6, 1)},
        {"body of vehicle 12", GameCommand::RideSetAppearance,
         RideCommandArgs(ride, RideAppearanceBody, 1, 12)},
        {"trim of a huge vehicle", GameCommand::RideSetAppearance,
         RideCommandArgs(ride, RideAppearanceTrim, 1, 0x80000000)},
        {"colour 32", GameCommand::RideSetAppearance, RideCommandArgs(ride, RideAppearanceSupports, 32)},
        {"colour scheme 4", GameCommand::RideSetAppearance,
         RideCommandArgs(ride, RideAppearanceColourScheme, 4)},
        {"ride type 49", GameCommand::RideCreate, RideCommandArgs(RideTypeCount)},
        {"ride type 0x100", GameCommand::RideCreate, RideCommandArgs(0x100)},
        {"demolish a free ride", GameCommand::RideDemolish, RideCommandArgs(9)},
        {"status 3", GameCommand::RideSetStatus, RideCommandArgs(ride, 3)},
        {"status of a free ride", GameCommand::RideSetStatus, RideCommandArgs(9, RideStatusOpen)},
        {"no trains", GameCommand::RideSetVehicles, RideCommandArgs(ride, RideVehicleSettingTrains, 0)},
        {"13 trains", GameCommand::RideSetVehicles, RideCommandArgs(ride, RideVehicleSettingTrains, 13)},
        {"no cars", GameCommand::RideSetVehicles, RideCommandArgs(ride, RideVehicleSettingCarsPerTrain, 0)},
        {"16 cars", GameCommand::RideSetVehicles, RideCommandArgs(ride, RideVehicleSettingCarsPerTrain, 16)},
        {"train type past the tables", GameCommand::RideSetVehicles,
         RideCommandArgs(ride, RideVehicleSettingTrainType, TrainTypeCount)},
        {"vehicle setting 3", GameCommand::RideSetVehicles, RideCommandArgs(ride, 3, 1)},
        {"rename a free ride", GameCommand::RideRename, renameFreeRide[2]},
        {"setting 6", GameCommand::RideSetOperatingSetting, RideCommandArgs(ride, 6, 1)},
        {"mode past the list", GameCommand::RideSetOperatingSetting,
         RideCommandArgs(ride, RideOperatingMode, RideModeCount)},
        {"waiting time 256", GameCommand::RideSetOperatingSetting,
         RideCommandArgs(ride, RideOperatingMaximumWait, 256)},
        {"inspection interval 7", GameCommand::RideSetOperatingSetting,
         RideCommandArgs(ride, RideOperatingInspectionInterval, 7)},
        {"entrance for a ride past the store", GameCommand::RideEntranceExitPlaceCommand,
         RideEntranceExitPlaceArgs(World(OvalX), World(OvalY + 1), RideCount, 0, 0, 3)},
        {"entrance for station 4", GameCommand::RideEntranceExitPlaceCommand,
         RideEntranceExitPlaceArgs(World(OvalX), World(OvalY + 1), ride, 0, 4, 3)},
        {"entrance kind 2", GameCommand::RideEntranceExitPlaceCommand,
         RideEntranceExitPlaceArgs(World(OvalX), World(OvalY + 1), ride, 2, 0, 3)},
        {"entrance direction 4", GameCommand::RideEntranceExitPlaceCommand,
         RideEntranceExitPlaceArgs(World(OvalX), World(OvalY + 1), ride, 0, 0, 4)},
        {"entrance off the map", GameCommand::RideEntranceExitPlaceCommand,
         RideEntranceExitPlaceArgs(-TileSize, World(OvalY + 1), ride, 0, 0, 3)},
        {"probe far too high", GameCommand::RideEntranceExitPlaceCommand,
         RideEntranceExitPlaceArgs(World(20), World(30), 0x40000000, 0, 0xffff, 0)},
        {"remove for a free ride", GameCommand::RideEntranceExitRemoveCommand,
         RideEntranceExitRemoveArgs(World(OvalX - 1), World(OvalY + 1), 9, 0)},
        {"remove for station 4", GameCommand::RideEntranceExitRemoveCommand,
         RideEntranceExitRemoveArgs(World(OvalX - 1), World(OvalY + 1), ride, 4)},
        {"price kind 2", GameCommand::RideSetPrice, RideCommandArgs(ride, 2, 10)},
        {"price past 16 bits", GameCommand::RideSetPrice, RideCommandArgs(ride, 0, 0x10000)},
        // Place: ride, piece, direction.
        {"piece for a ride past the store", GameCommand::TrackPiecePlace,
         RawArgs(World(20), World(30), TrackZ, {RideCount, 0, 0})},
        {"piece for a free ride", GameCommand::TrackPiecePlace,
         RawArgs(World(20), World(30), TrackZ, {9, 0, 0})},
        {"piece past the tables", GameCommand::TrackPiecePlace,
         RawArgs(World(20), World(30), TrackZ, {ride, TrackPieceCount, 0})},
        {"piece far past the tables", GameCommand::TrackPiecePlace,
         RawArgs(World(20), World(30), TrackZ, {ride, 0x100, 0})},
        {"piece direction 4", GameCommand::TrackPiecePlace,
         RawArgs(World(20), World(30), TrackZ, {ride, 0, 4})},
        {"piece far off the map", GameCommand::TrackPiecePlace,
         RawArgs(INT32_MAX, World(30), TrackZ, {ride, 0, 0})},
        {"piece off the map below", GameCommand::TrackPiecePlace,
         RawArgs(INT32_MIN, World(30), TrackZ, {ride, 0, 0})},
        // Remove: piece, direction, block of the oval's first station piece.
        {"remove a piece past the tables", GameCommand::TrackPieceRemove,
         RawArgs(World(OvalX), World(OvalY), TrackZ, {TrackPieceCount, 0, 0})},
        {"remove in direction 4", GameCommand::TrackPieceRemove,
         RawArgs(World(OvalX), World(OvalY), TrackZ, {1, 4, 0})},
        {"remove a block past the piece", GameCommand::TrackPieceRemove,
         RawArgs(World(OvalX), World(OvalY), TrackZ, {1, 0, 1})},
        {"remove below the map", GameCommand::TrackPieceRemove,
         RawArgs(World(OvalX), World(OvalY), -TrackZ, {1, 0, 0})},
        {"remove between heights", GameCommand::TrackPieceRemove,
         RawArgs(World(OvalX), World(OvalY), TrackZ + 3, {1, 0, 0})},
        {"remove far too high", GameCommand::TrackPieceRemove,
         RawArgs(World(OvalX), World(OvalY), 0x40000000, {1, 0, 0})},
        {"remove off the map", GameCommand::TrackPieceRemove,
         RawArgs(-TileSize, World(OvalY), TrackZ, {1, 0, 0})},
        // Brake speed: piece, speed.
        {"speed of a station piece", GameCommand::TrackBrakeSpeedSet,
         RawArgs(World(OvalX), World(OvalY), TrackZ, {1, 8})},
        {"speed of a piece past the tables", GameCommand::TrackBrakeSpeedSet,
         RawArgs(World(OvalX), World(OvalY), TrackZ, {TrackPieceCount, 8})},
        {"speed below the map", GameCommand::TrackBrakeSpeedSet,
         RawArgs(World(OvalX), World(OvalY), -TrackZ, {TrackPieceBrakes, 8})},
        {"speed far too high", GameCommand::TrackBrakeSpeedSet,
         RawArgs(World(OvalX), World(OvalY), 0x40000000, {TrackPieceBrakes, 8})},
        {"speed off the map", GameCommand::TrackBrakeSpeedSet,
         RawArgs(INT32_MIN, World(OvalY), TrackZ, {TrackPieceBrakes, 8})},
        // Park entrance removal: the middle tile.
        {"park entrance off the map", GameCommand::ParkEntranceRemove, RawArgs(-TileSize, World(30), 0, {})},
        {"park entrance far off the map", GameCommand::ParkEntranceRemove,
         RawArgs(World(21), INT32_MAX, 0, {})},
    };
    for (const Case& test : cases) {
        ASSERT_EQ(ClosedOval(), ride);
        // The park entrance is there so that the removal rows fail over their position and not
        // because the park has no entrance. It is placed before the snapshot, as it changes the
        // map and may cost money.
        ASSERT_EQ(
            RunCommand(GameCommand::ParkEntrancePlace, ParkEntrancePlaceArgs(World(20), World(30), 1, 1)), 0)
            << GameCommandErrorText;
        const GameStateSnapshot before;
        GameCommandArgs args = test.args;
        // GameCommandNoText is put in first, so any other value afterwards must have been set by
        // this call. The rows do not say which text, only that the player gets one.
        GameCommandErrorText = GameCommandNoText;
        EXPECT_EQ(GameCommandExecute(test.command, GameCommandFlagApply, args), GameCommandFailure)
            << test.name;
        EXPECT_NE(GameCommandErrorText, GameCommandNoText) << test.name;
        EXPECT_TRUE(before.Unchanged()) << test.name;
    }
}

TEST(RideStationsReassign, AnEntranceWhosePlatformGoesIsRemoved) {
    const uint8_t ride = ClosedOval();
    const RideRecord& record = GameState.rideArray[ride];
    // The oval's platform is numbered station 0 on every tile.
    for (int tileX = OvalX - 2; tileX <= OvalX; tileX++) {
        const MapElement* piece = MapTileFirst(tileX, OvalY) + 1;
        ASSERT_EQ(piece->Type(), MapElementTypeTrack);
        EXPECT_EQ(piece->TrackStationIndex(), 0);
    }
    // Taking away the platform's middle leaves the entrance facing nothing; the exit still faces
    // the platform's end.
    const MapElement* middle =
        track_fixture::BlockAt(World(OvalX - 1), World(OvalY), TrackZ, TrackPieceStationMiddle, 0, 0, ride);
    // Makes sure that the middle piece stands at x 29 before it is removed. The entrance is beside
    // this tile at y 21, and the exit is beside x 28.
    ASSERT_NE(middle, nullptr);
    ASSERT_NE(track_fixture::Remove(World(OvalX - 1), World(OvalY), TrackZ, TrackPieceStationMiddle, 0),
              GameCommandFailure);
    // One record more than the track has is the exit. The entrance must be gone from the map as
    // well as from the station slots, which the loop below checks.
    EXPECT_EQ(RecordsOfRide(ride), RideTrackRecordCount(ride) + 1);
    // Removing the middle splits the platform into single tiles at x 30 and x 28, and the exit may
    // end up under either station number. All the slots are searched for that reason, and the
    // station that has the exit must start at x 28.
    int entrances = 0;
    for (int station = 0; station < RideStationCount; station++) {
        entrances += record.stationEntrance[station] != RideStationNone;
        if (record.stationExit[station] == RideStationNone) continue;
        EXPECT_EQ(uint16_t{record.stationExit[station]}, (OvalX - 2) | (OvalY + 1) << 8);
        EXPECT_EQ(uint16_t{record.stationStart[station]}, (OvalX - 2) | OvalY << 8);
    }
    EXPECT_EQ(entrances, 0);
}

TEST(RideSetVehicles, RequestsTheTrainsAndCarsWithinWhatTheTrackTakes) {
    struct Case {
        uint8_t which;
        uint32_t value;
    };
    // Two is a small enough request for the oval's platform and circuit, so the stored value must
    // equal the one asked for, without being cut down.
    const Case cases[] = {{RideVehicleSettingTrains, 2}, {RideVehicleSettingCarsPerTrain, 2}};
    for (const Case& test : cases) {
        const uint8_t ride = ClosedOval();
        ASSERT_EQ(RunCommand(GameCommand::RideSetVehicles, RideCommandArgs(ride, test.which, test.value)), 0);
        const RideRecord& record = GameState.rideArray[ride];
        const uint8_t requested = test.which == RideVehicleSettingTrains ? record.requestedTrainCount
                                                                         : record.requestedCarsPerTrain;
        EXPECT_EQ(requested, test.value) << int(test.which);
    }
}

// Closing normally removes the trains. They stay during a breakdown, and also when a train has
// crashed but the ride is not yet marked as crashed. Once that mark is set, closing again clears
// the wreck, which is how the last two cases differ although the train's status is the same.
TEST(RideSetStatus, ClosingTakesTheTrainsAwayUnlessBrokenDownOrJustCrashing) {
    struct Case {
        const char* name;
        uint16_t lifecycle;
        uint8_t trainStatus;
        bool trainsStay;
    };
    const Case cases[] = {
        {"running", 0, 0, false},
        {"broken down", RideLifecycleBrokenDown, 0, true},
        {"a train crashing", 0, VehicleStatusCrashed, true},
        {"closed again after the crash", RideLifecycleCrashed, VehicleStatusCrashed, false},
    };
    for (const Case& test : cases) {
        const uint8_t ride = ClosedOval();
        ASSERT_EQ(SetStatus(ride, RideStatusOpen), 0) << test.name;
        RideRecord& record = GameState.rideArray[ride];
        ASSERT_TRUE(record.lifecycleFlags & RideLifecycleTrainsExist) << test.name;
        // The flags and the train's status are written after opening, because the trains do not
        // exist until then. The assert above makes sure that there is a first train to write to.
        record.lifecycleFlags |= test.lifecycle;
        VehicleOf(*VehicleGet(record.vehicles[0])).status = test.trainStatus;
        ASSERT_EQ(SetStatus(ride, RideStatusClosed), 0) << test.name;
        EXPECT_EQ(record.status, RideStatusClosed) << test.name;
        EXPECT_EQ((record.lifecycleFlags & RideLifecycleTrainsExist) != 0, test.trainsStay) << test.name;
        // The flag alone could be cleared while the vehicles stayed behind, so the entity itself
        // is looked up too.
        EXPECT_EQ(VehicleGet(record.vehicles[0]) != nullptr, test.trainsStay) << test.name;
    }
}

TEST(RideSetAppearance, AColourSchemeCopiesTheFirstTrainsColours) {
    EmptyPark();
    const uint8_t ride = NewRide();
    ASSERT_EQ(RunCommand(GameCommand::RideSetAppearance, RideCommandArgs(ride, RideAppearanceBody, 9, 0)), 0);
    ASSERT_EQ(RunCommand(GameCommand::RideSetAppearance, RideCommandArgs(ride, RideAppearanceTrim, 4, 0)), 0);
    // The last train gets a trim of its own, 17, so that copying has something to overwrite. The
    // scheme must then give all entries the first train's body 9 and trim 4.
    ASSERT_EQ(RunCommand(GameCommand::RideSetAppearance, RideCommandArgs(ride, RideAppearanceTrim, 17, 11)),
              0);
    const RideRecord& record = GameState.rideArray[ride];
    EXPECT_EQ(record.vehicleColours[11].trim, 17);
    ASSERT_EQ(
        RunCommand(GameCommand::RideSetAppearance, RideCommandArgs(ride, RideAppearanceColourScheme, 1)), 0);
    // The scheme is kept in the two lowest bits, and the mask leaves the other bits of the field
    // out of the comparison.
    EXPECT_EQ(record.vehicleColourScheme & 3, 1);
    for (const RideVehicleColour& colours : record.vehicleColours) {
        EXPECT_EQ(colours.body, 9);
        EXPECT_EQ(colours.trim, 4);
    }
}

TEST(RideDemolish, EndsItsCampaignsAndFreesItsName) {
    EmptyPark();
    const uint8_t ride = NewRide();
    const uint8_t other = NewRide();
    GameCommandArgs parts[3];
    GameCommandNameSplit("Thunder", parts);
    for (GameCommandArgs& part : parts) {
        part.x = ride;
        ASSERT_EQ(GameCommandExecute(GameCommand::RideRename, GameCommandFlagApply, part), 0);
    }
    ParkRecord& park = GameState.parkRecord;
    // The campaigns are written straight into the park record, one for each ride. Demolition must
    // compare the subject: the campaign for the other ride keeps its 3 weeks, and the one for the
    // demolished ride drops from 4 to 0.
    park.marketingCampaignWeeks[1] = 3;
    park.marketingCampaignSubject[1] = other;
    park.marketingCampaignWeeks[5] = 4;
    park.marketingCampaignSubject[5] = ride;
    ASSERT_NE(RunCommand(GameCommand::RideDemolish, RideCommandArgs(ride)), GameCommandFailure);
    EXPECT_EQ(park.marketingCampaignWeeks[1], 3);
    EXPECT_EQ(park.marketingCampaignWeeks[5], 0);
    // The name is free for another ride.
    for (GameCommandArgs& part : parts) {
        part.x = other;
        ASSERT_EQ(GameCommandExecute(GameCommand::RideRename, GameCommandFlagApply, part), 0)
            << GameCommandErrorText;
    }
    EXPECT_EQ(RideName(other), "Thunder");
}

// A ride record and map records as a damaged file may hold them: every command runs to its end
// and demolition leaves nothing of the ride.
TEST(RideCommands, DamagedRecordsNeitherCrashNorOutliveDemolition) {
    // A small generator with a fixed seed makes a failing round come up again on the next run of
    // the same build. The arithmetic is unsigned, so its overflow wraps by definition, and the
    // shift drops the low bits, which vary least in such a generator.
    uint32_t seed = 12345;
    auto next = [&seed]() {
        seed = seed * 1103515245u + 12345u;
        return seed >> 8;
    };
    for (int round = 0; round < 40; round++) {
        EmptyPark();
        const uint8_t ride = NewRide();
        BuildOval(ride);
        RideRecord& record = GameState.rideArray[ride];
        auto* bytes = reinterpret_cast<uint8_t*>(&record);
        // About one byte in four is overwritten from offset 1 to 0x16b, which leaves enough of the
        // record intact for the commands to get past their first checks in some rounds.
        for (size_t offset = 1; offset < 0x16c; offset++)
            if (next() % 4 == 0) bytes[offset] = uint8_t(next());
        // Type and name are set after the random bytes, so that they are valid whatever was
        // written over them. The type stays below RideTypeCount and still names a ride that can be
        // demolished.
        record.type = uint8_t(next() % RideTypeCount);
        record.name = RideNameDefaultText;
        for (int extra = 0; extra < 6; extra++) {
            const uint8_t type = next() % 2 ? MapElementTypeTrack : MapElementTypeEntrance;
            // The six extra records fall on tiles 10 to 39 in both directions, which can put them
            // on the oval itself. Type and ride number are real, so the commands take them for
            // parts of this ride, while the direction, the base height and the first three data
            // bytes are random.
            AddRecord(int(10 + next() % 30), int(10 + next() % 30),
                      {uint8_t(type << 2 | (next() & 3)),
                       0x0f,
                       uint8_t(4 + next() % 40),
                       60,
                       {uint8_t(next()), uint8_t(next()), uint8_t(next()), ride}});
        }
        // The results are ignored, since a damaged ride may be accepted or refused. What counts is
        // that each call returns.
        for (const uint8_t status : {RideStatusOpen, RideStatusTesting, RideStatusClosed})
            SetStatus(ride, status);
        // These arguments stay within range: tiles 0 to 39, kinds 0 and 1, stations and directions
        // 0 to 3. The trouble has to come from the records, as bad arguments have a test of their
        // own.
        RunCommand(GameCommand::RideEntranceExitPlaceCommand,
                   RideEntranceExitPlaceArgs(World(int(next() % 40)), World(int(next() % 40)), ride,
                                             next() % 2, next() % 4, next() % 4));
        RunCommand(
            GameCommand::RideEntranceExitRemoveCommand,
            RideEntranceExitRemoveArgs(World(int(next() % 40)), World(int(next() % 40)), ride, next() % 4));
        // The attempt to close the ride may have been refused, so the status is written directly.
        // From here on demolition has no excuse to fail.
        record.status = RideStatusClosed;
        ASSERT_NE(RunCommand(GameCommand::RideDemolish, RideCommandArgs(ride)), GameCommandFailure) << round;
        EXPECT_EQ(RecordsOfRide(ride), 0) << round;
    }
}

TEST(RideSetStatus, TooFewFreeEntitiesForTheTrainsRefusesOpening) {
    const uint8_t ride = ClosedOval();
    // Uses up every entity slot that is not reserved. The oval itself is fit to open, so the lack
    // of room for its trains is the remaining reason to refuse, and the snapshot is taken with the
    // slots already filled.
    while (EntityFreeSlotsUnreserved() > 0)
        EntityAllocate(0);
    const GameStateSnapshot before;
    EXPECT_EQ(SetStatus(ride, RideStatusOpen), GameCommandFailure);
    EXPECT_EQ(GameCommandErrorText, TextUnableToCreateVehicles);
    EXPECT_TRUE(before.Unchanged());
}

// Station to station writes the track's turning ends when it opens. Each pass checks everything
// before it writes, so a refusal by the last check, the free entities for the trains, leaves
// nothing half done even in an apply pass run on its own.
TEST(RideSetStatus, StationToStationWithTooFewFreeEntitiesChangesNothing) {
    for (const uint16_t flags : {uint16_t(0), uint16_t(GameCommandFlagApply)}) {
        EmptyPark();
        const uint8_t ride = NewRide();
        ASSERT_NE(BuildLine(ride, {1, 1, 0, 0, 1, 1}), GameCommandFailure);
        EntrancesForEveryStation(ride);
        GameState.rideArray[ride].mode = RideModeStationToStation;
        while (EntityFreeSlotsUnreserved() > 0)
            EntityAllocate(0);
        const GameStateSnapshot before;
        GameCommandErrorText = 0;
        GameCommandArgs args = RideCommandArgs(ride, RideStatusOpen);
        // RideSetStatus is called directly and not through GameCommandExecute, so nothing else
        // runs before the apply pass. The snapshot would show any end of the line written before
        // the refusal.
        EXPECT_EQ(RideSetStatus(flags, args), GameCommandFailure) << flags;
        EXPECT_EQ(GameCommandErrorText, TextUnableToCreateVehicles) << flags;
        EXPECT_TRUE(before.Unchanged()) << flags;
    }
}

// Entrances and exits move only on a closed ride, and the trains go only when one really moves.
TEST(RideEntranceExitCommands, TrainsStayUnlessAnEntranceOrExitReallyChanges) {
    const uint8_t ride = ClosedOval();
    RideRecord& record = GameState.rideArray[ride];
    ASSERT_EQ(SetStatus(ride, RideStatusOpen), 0) << GameCommandErrorText;
    ASSERT_TRUE(record.lifecycleFlags & RideLifecycleTrainsExist);
    // The entrance stands at x 29, y 21, and this moves it one tile along the platform to x 30.
    // The exit to be removed is at x 28, while x 33 in the third set of arguments lies beyond the
    // platform and has no exit.
    const GameCommandArgs moveEntrance =
        RideEntranceExitPlaceArgs(World(OvalX), World(OvalY + 1), ride, EntranceKindRideEntrance, 0, 3);
    const GameCommandArgs removeExit = RideEntranceExitRemoveArgs(World(OvalX - 2), World(OvalY + 1), ride, 0);
    const GameCommandArgs removeNothing = RideEntranceExitRemoveArgs(World(OvalX + 3), World(OvalY + 1), ride, 0);

    // Open: refused on either pass.
    const std::pair<GameCommand, GameCommandArgs> commands[] = {
        {GameCommand::RideEntranceExitPlaceCommand, moveEntrance},
        {GameCommand::RideEntranceExitRemoveCommand, removeExit}};
    // Both commands are refused in the test pass too, so a caller learns of the open ride before
    // anything is applied.
    for (const auto& [number, command] : commands) {
        for (const uint16_t flags : {uint16_t(0), uint16_t(GameCommandFlagApply)}) {
            const GameStateSnapshot before;
            EXPECT_EQ(RunCommand(number, command, flags), GameCommandFailure) << int(number);
            EXPECT_EQ(GameCommandErrorText, TextMustBeClosedFirst) << int(number);
            EXPECT_TRUE(before.Unchanged()) << int(number) << " flags " << flags;
        }
    }

    // Closed while broken down, so the trains stay on the track.
    record.lifecycleFlags |= RideLifecycleBrokenDown;
    // An ordinary closing would take the trains away and leave nothing to observe. The breakdown
    // flag keeps them, and it is cleared straight afterwards so that the commands below meet a
    // ride that is merely closed.
    ASSERT_EQ(SetStatus(ride, RideStatusClosed), 0);
    record.lifecycleFlags &= uint16_t(~RideLifecycleBrokenDown);
    ASSERT_TRUE(record.lifecycleFlags & RideLifecycleTrainsExist);
    // The entity number is kept here because the ride's own list can no longer be relied on once
    // its trains have been removed.
    const uint16_t train = record.vehicles[0];
    ASSERT_NE(VehicleGet(train), nullptr);
    {
        // One snapshot spans three calls: two test passes that would change something and one
        // applied removal that finds nothing. The last must succeed and keep the trains, so
        // applying a command is not by itself a reason to remove them.
        const GameStateSnapshot before;
        EXPECT_EQ(RunCommand(GameCommand::RideEntranceExitPlaceCommand, moveEntrance, 0), 0)
            << GameCommandErrorText;
        EXPECT_EQ(RunCommand(GameCommand::RideEntranceExitRemoveCommand, removeExit, 0), 0)
            << GameCommandErrorText;
        EXPECT_TRUE(before.Unchanged()) << "test passes";
        EXPECT_EQ(RunCommand(GameCommand::RideEntranceExitRemoveCommand, removeNothing), 0);
        EXPECT_TRUE(before.Unchanged()) << "removing where there is no exit";
    }
    // This removal really takes the exit away, so the station slot is emptied and the trains go
    // with it, both in the ride's flag and as entities.
    ASSERT_EQ(RunCommand(GameCommand::RideEntranceExitRemoveCommand, removeExit), 0);
    EXPECT_EQ(uint16_t{record.stationExit[0]}, RideStationNone);
    EXPECT_FALSE(record.lifecycleFlags & RideLifecycleTrainsExist);
    EXPECT_EQ(VehicleGet(train), nullptr);
}
