/*
 * Runs the commands that place and remove ride entrances, ride exits and the park entrance, and
 * compares the map records, ride slots and park record they leave with worked values. The ride
 * placement tests start from a closed oval without entrances and find the results by walking the
 * records of a tile. All of this is global state, so a test lays a fresh park before it acts.
 * Command flags of 0 ask for a trial run that must leave a state snapshot unchanged, while the
 * apply flag makes the change.
 */
#include <gtest/gtest.h>

#include "core/entity.h"
#include "core/footpath.h"
#include "core/map_animation.h"
#include "core/map_clearance.h"
#include "people/person.h"
#include "rides/ride_commands_fixture.h"
#include "support/state_snapshot.h"

using namespace ride_commands_fixture;

namespace {

// Gives a fresh park with one ride whose circuit is built but which has no entrance or exit yet. A
// failed build is reported with EXPECT because ASSERT cannot be used in a function that returns a
// value, so the caller goes on with the ride number either way.
uint8_t ClosedOvalWithoutEntrances() {
    EmptyPark();
    const uint8_t ride = NewRide();
    EXPECT_NE(BuildOval(ride), GameCommandFailure);
    return ride;
}

// Walks the tile's records in memory order up to the one flagged as last. The type is tested
// before the flag, so an entrance in last place is counted too. Nothing else stops the walk: the
// tile must hold at least one record, and its last one must carry the flag.
int EntranceRecordsOn(int tileX, int tileY) {
    int count = 0;
    for (const MapElement* element = MapTileFirst(tileX, tileY);; element++) {
        if (element->Type() == MapElementTypeEntrance) count++;
        if (element->IsLastForTile()) return count;
    }
}

// Returns the first entrance record of the tile, or nullptr once the flagged last record has been
// looked at without a match. The pointer leads into the live map, so look the record up again
// after a command that may add or remove records.
const MapElement* EntranceRecordOn(int tileX, int tileY) {
    for (const MapElement* element = MapTileFirst(tileX, tileY);; element++) {
        if (element->Type() == MapElementTypeEntrance) return element;
        if (element->IsLastForTile()) return nullptr;
    }
}

// Ties a person to the ride through currentRide and stands them at the centre of tile (OvalX,
// OvalY), in the state the caller picks. Happiness 20 and target 9 both differ from 4, the value
// expected in both after the ride closes, so the test can tell that they were written.
Entity& PersonOnRide(uint8_t ride, uint8_t state) {
    Entity* person = EntityAllocate(0);
    person->type = EntityTypePerson;
    EntityListMove(*person, EntityListPeople);
    PersonOf(*person).state = state;
    PersonOf(*person).currentRide = ride;
    PersonOf(*person).happiness = 20;
    PersonOf(*person).happinessTarget = 9;
    EntityMove(*person, int16_t(World(OvalX) + 16), int16_t(World(OvalY) + 16), TrackZ);
    return *person;
}

} // namespace

TEST(RideEntranceExitPlace, BuildsTheRecordBesideTheStation) {
    const uint8_t ride = ClosedOvalWithoutEntrances();
    const GameStateSnapshot before;
    // The last argument is the command flags. With 0 the call must report the same cost as the
    // real one below and leave the park as it was.
    EXPECT_EQ(PlaceEntrance(ride, OvalX - 1, OvalY + 1, EntranceKindRideEntrance, 3, 0, 0), 0);
    EXPECT_TRUE(before.Unchanged());
    ASSERT_EQ(PlaceEntrance(ride, OvalX - 1, OvalY + 1, EntranceKindRideEntrance, 3), 0);
    const MapElement* entrance = EntranceRecordOn(OvalX - 1, OvalY + 1);
    ASSERT_NE(entrance, nullptr);
    EXPECT_EQ(entrance->Type(), MapElementTypeEntrance);
    EXPECT_EQ(entrance->Direction(), 3);
    EXPECT_EQ(entrance->TypeFlags(), 0);
    EXPECT_EQ(entrance->Quarters(), 0x0f);
    EXPECT_EQ(entrance->baseHeight, StationHeight);
    EXPECT_EQ(entrance->clearanceHeight, StationHeight + RideEntranceClearance);
    EXPECT_EQ(entrance->EntranceKindOf(), EntranceKindRideEntrance);
    EXPECT_EQ(entrance->EntranceRide(), ride);
    const RideRecord& record = GameState.rideArray[ride];
    // The slot packs a tile into 16 bits, x in the low byte and y in the high byte: tile (9, 21)
    // would be 9 + 21 * 256 = 5385, or 0x1509.
    EXPECT_EQ(uint16_t{record.stationEntrance[0]}, (OvalX - 1) | (OvalY + 1) << 8);
    EXPECT_EQ(uint16_t{record.queueLast[0]}, EntityNone);
    bool animated = false;
    for (int index = 0; index < GameState.mapAnimationCount; index++)
        animated = animated || GameState.mapAnimationList[index].type == MapAnimationRideEntrance;
    EXPECT_TRUE(animated);

    // An exit goes through the same command but gets its own clearance, and its tile is recorded
    // in stationExit instead of stationEntrance.
    ASSERT_EQ(PlaceEntrance(ride, OvalX - 2, OvalY + 1, EntranceKindRideExit, 3), 0);
    EXPECT_EQ(EntranceRecordOn(OvalX - 2, OvalY + 1)->clearanceHeight, StationHeight + RideExitClearance);
    EXPECT_EQ(uint16_t{record.stationExit[0]}, (OvalX - 2) | (OvalY + 1) << 8);
}

TEST(RideEntranceExitPlace, AQueueLineBehindTheEntranceJoinsItAndTakesItsRide) {
    // The entrance faces its station (towards -y); its queue line leaves from the back.
    const uint8_t ride = ClosedOvalWithoutEntrances();
    // The entrance goes in first and the paths then lead away from it along +y, so its ride number
    // has to reach the first path and pass from there to the second.
    ASSERT_EQ(PlaceEntrance(ride, OvalX - 1, OvalY + 1, EntranceKindRideEntrance, 3), 0);
    for (int tileY : {OvalY + 2, OvalY + 3})
        ASSERT_NE(RunCommand(GameCommand::FootpathPlace,
                             FootpathPlaceArgs(OvalX - 1, tileY, StationHeight, 0, 0, 0)),
                  GameCommandFailure);
    for (int tileY : {OvalY + 2, OvalY + 3}) {
        // Takes the record straight after the tile's first one, which works while these tiles hold
        // nothing between the ground and the path. The type check below catches it if that
        // changes.
        const MapElement* queue = MapTileFirst(OvalX - 1, tileY) + 1;
        ASSERT_EQ(queue->Type(), MapElementTypePath);
        EXPECT_EQ(queue->PathQueueRide(), ride) << tileY;
    }
    // Edge bit n stands for direction n, so 0x08 is bit 3, the -y side, where the entrance stands
    // one tile away.
    EXPECT_EQ(MapTileFirst(OvalX - 1, OvalY + 2)[1].PathEdges() & 0x08, 0x08)
        << "joined towards the entrance";
}

TEST(RideEntranceExitPlace, ASecondEntranceMovesTheFirst) {
    const uint8_t ride = ClosedOvalWithoutEntrances();
    // Counted before there is any entrance, so the total at the end can show that two placements
    // added one record, not two.
    const int trackRecords = RecordsOfRide(ride);
    ASSERT_EQ(PlaceEntrance(ride, OvalX - 1, OvalY + 1, EntranceKindRideEntrance, 3), 0);
    ASSERT_EQ(PlaceEntrance(ride, OvalX, OvalY + 1, EntranceKindRideEntrance, 3), 0) << GameCommandErrorText;
    EXPECT_EQ(EntranceRecordsOn(OvalX - 1, OvalY + 1), 0);
    EXPECT_EQ(EntranceRecordsOn(OvalX, OvalY + 1), 1);
    EXPECT_EQ(RecordsOfRide(ride), trackRecords + 1);
    EXPECT_EQ(uint16_t{GameState.rideArray[ride].stationEntrance[0]}, OvalX | (OvalY + 1) << 8);
}

TEST(RideEntranceExitPlace, RefusalsNameTheirCheckAndChangeNothing) {
    // One way to spoil a placement that would otherwise succeed, with the error text it must give.
    // The prepare lambdas capture nothing, which is what lets them convert to plain function
    // pointers.
    struct Case {
        const char* name;
        void (*prepare)(uint8_t ride);
        uint16_t text;
    };
    const Case cases[] = {
        {"open ride", [](uint8_t ride) { GameState.rideArray[ride].status = RideStatusOpen; },
         TextMustBeClosedFirst},
        {"under water", [](uint8_t) { SetLand(OvalX - 1, OvalY + 1, Land, 0, 8); }, TextNotUnderwater},
        {"partly in water", [](uint8_t) { SetLand(OvalX - 1, OvalY + 1, Land, 0, 3); },
         TextPartlyAboveBelowWater},
        {"not owned", [](uint8_t) { Surface(OvalX - 1, OvalY + 1).SetSurfaceOwnership(0); },
         TextLandNotOwned},
        {"a path in the way",
         [](uint8_t) {
             // The first byte is the type shifted up two bits, with the direction, here 0, in the
             // low two. The path reaches from height 10 to 14.
             AddRecord(OvalX - 1, OvalY + 1, {MapElementTypePath << 2, 0x0f, 10, 14, {0x10, 0, 0, 0xff}});
         },
         TextFootpathInTheWay},
        {"paused", [](uint8_t) { PauseToggle(); }, TextNotAllowedWhilePaused},
    };
    for (const Case& test : cases) {
        const uint8_t ride = ClosedOvalWithoutEntrances();
        test.prepare(ride);
        // Taken after prepare, so the change that sets up the case is not mistaken for one made by
        // the command.
        const GameStateSnapshot before;
        // The trial run and the real run must refuse alike and give the same text.
        for (const uint16_t flags : {uint16_t(0), uint16_t(GameCommandFlagApply)}) {
            EXPECT_EQ(PlaceEntrance(ride, OvalX - 1, OvalY + 1, EntranceKindRideEntrance, 3, 0, flags),
                      GameCommandFailure)
                << test.name;
            EXPECT_EQ(GameCommandErrorText, test.text) << test.name;
        }
        EXPECT_TRUE(before.Unchanged()) << test.name;
        // Ends the pause case's own pause, so it does not outlast its round.
        if (GamePausedNow()) PauseToggle();
    }
}

TEST(RideEntranceExitPlace, TheHeightProbeOnlyTests) {
    EmptyPark();
    GameCommandArgs args = RideEntranceExitPlaceArgs(World(20), World(20), 2, 0, EntranceHeightProbe, 0);
    const GameStateSnapshot before;
    EXPECT_EQ(GameCommandExecute(GameCommand::RideEntranceExitPlaceCommand, 0, args), 0);
    // The same arguments that pass as a trial are refused with the apply flag, because the probe
    // kind has nothing to build.
    EXPECT_EQ(GameCommandExecute(GameCommand::RideEntranceExitPlaceCommand, GameCommandFlagApply, args),
              GameCommandFailure);
    EXPECT_TRUE(before.Unchanged());
    // The value counts steps of 16 world units, so 60 means 60 * 16 = 960.
    args.values[0] = 60; // z 960
    EXPECT_EQ(GameCommandExecute(GameCommand::RideEntranceExitPlaceCommand, 0, args), GameCommandFailure);
    EXPECT_EQ(GameCommandErrorText, TextTooHigh);
}

TEST(RideEntranceExitPlace, GuestsOnTheRideEndUpOutsideTheExitFacingAway) {
    const uint8_t ride = ClosedOvalWithoutEntrances();
    OvalEntranceAndExit(ride);
    ASSERT_EQ(SetStatus(ride, RideStatusOpen), 0);
    // State 3 counts as being on the ride, so closing it moves this person out. The walker below
    // has the same currentRide but state 1, which shows that the ride number alone is not enough
    // to be moved.
    Entity& rider = PersonOnRide(ride, 3);
    Entity& walker = PersonOnRide(ride, 1); // walking near, not on the ride
    const int16_t walkerX = walker.x;
    ASSERT_EQ(SetStatus(ride, RideStatusClosed), 0);
    // The exit faces the station (-y): guests stand 20 units towards +y from its centre, facing +y.
    EXPECT_EQ(rider.x, World(OvalX - 2) + 16);
    // A tile is 32 units wide and its centre is at 16, so 16 + 20 = 36 puts the guest 4 units past
    // the edge of the exit's tile.
    EXPECT_EQ(rider.y, World(OvalY + 1) + 16 + 20);
    // One height step is 4 world units, and the guest is set 2 units above the base of the exit.
    EXPECT_EQ(rider.z, StationHeight * 4 + 2);
    // An entity's direction has 8 steps for each map direction, so facing +y, direction 1, gives
    // 8.
    EXPECT_EQ(rider.direction, 1 * 8);
    EXPECT_EQ(PersonOf(rider).state, PersonStateFalling);
    EXPECT_EQ(PersonOf(rider).happiness, 4);
    EXPECT_EQ(PersonOf(rider).happinessTarget, 4);
    EXPECT_EQ(walker.x, walkerX);
}

TEST(RideEntranceExitRemove, TakesTheRecordAndTheSlot) {
    const uint8_t ride = ClosedOvalWithoutEntrances();
    OvalEntranceAndExit(ride);
    // The same arguments serve four calls in turn: the trial, the real removal, a repeat on the
    // emptied tile, and one with the ride open.
    GameCommandArgs args = RideEntranceExitRemoveArgs(World(OvalX - 2), World(OvalY + 1), ride, 0);
    const GameStateSnapshot before;
    EXPECT_EQ(GameCommandExecute(GameCommand::RideEntranceExitRemoveCommand, 0, args), 0);
    EXPECT_TRUE(before.Unchanged());
    EXPECT_EQ(GameCommandExecute(GameCommand::RideEntranceExitRemoveCommand, GameCommandFlagApply, args), 0);
    EXPECT_EQ(EntranceRecordsOn(OvalX - 2, OvalY + 1), 0);
    EXPECT_EQ(uint16_t{GameState.rideArray[ride].stationExit[0]}, RideStationNone);
    EXPECT_EQ(uint16_t{GameState.rideArray[ride].stationEntrance[0]}, (OvalX - 1) | (OvalY + 1) << 8);

    // Nothing there any more: nothing happens.
    const int records = RecordsOfRide(ride);
    EXPECT_EQ(GameCommandExecute(GameCommand::RideEntranceExitRemoveCommand, GameCommandFlagApply, args), 0);
    EXPECT_EQ(RecordsOfRide(ride), records);
    EXPECT_EQ(uint16_t{GameState.rideArray[ride].stationEntrance[0]}, (OvalX - 1) | (OvalY + 1) << 8);

    // The repeat above returned 0 on the empty tile, yet now the call fails. The status check
    // therefore applies even where there is no record to remove.
    GameState.rideArray[ride].status = RideStatusOpen;
    EXPECT_EQ(GameCommandExecute(GameCommand::RideEntranceExitRemoveCommand, GameCommandFlagApply, args),
              GameCommandFailure);
    EXPECT_EQ(GameCommandErrorText, TextMustBeClosedFirst);
}

TEST(EntranceFrontPath, AMazeInFrontOpensFiveHedgesAndClosesTwoAgain) {
    EmptyPark();
    const uint8_t ride = NewRide(RideTypeHedgeMaze);
    MapElement* maze =
        AddRecord(20, 20, {MapElementTypeTrack << 2, 0x0f, 8, 12, {TrackPieceMaze, 0, 0, ride}});
    // Starts with all 16 hedges closed, so a bit that reads 0 afterwards was opened by the connect
    // call.
    maze->SetMazeHedgeMask(0xffff);
    // This record is handed over directly and never put into the map. Connect and disconnect get
    // its tile, (19, 20), as arguments and work on the maze one tile further along +x.
    const MapElement entrance{uint8_t(0x10 | 2), 0x0f, 8, 28, {EntranceKindRideEntrance, 0, 0, ride}};
    // Direction 2 faces +x: bits 1, 4, 2, 3 and 7 open.
    EntranceFrontPathConnect(World(19), World(20), entrance);
    // Bits 1, 2, 3, 4 and 7 add up to 0x9e, which leaves 0xff61. The cast drops the upper bits
    // that ~ sets after widening to int; without it the two sides could not be equal.
    EXPECT_EQ(maze->MazeHedgeMask(), uint16_t(~((1 << 1) | (1 << 4) | (1 << 2) | (1 << 3) | (1 << 7))));
    EntranceFrontPathDisconnect(World(19), World(20), entrance);
    // Disconnecting closes just bits 1 and 4 again and so gives 0xff73, not the full mask from the
    // start.
    EXPECT_EQ(maze->MazeHedgeMask(), uint16_t(~((1 << 2) | (1 << 3) | (1 << 7))));
}

TEST(ParkEntrancePlace, BuildsThreePartsAndMovesAnOldEntrance) {
    EmptyPark();
    GameCommandArgs args = ParkEntrancePlaceArgs(World(20), World(20), 1, 1);
    const GameStateSnapshot before;
    EXPECT_EQ(GameCommandExecute(GameCommand::ParkEntrancePlace, 0, args), 0);
    EXPECT_TRUE(before.Unchanged());
    ASSERT_EQ(GameCommandExecute(GameCommand::ParkEntrancePlace, GameCommandFlagApply, args), 0);
    // Direction 1: the parts stand at -x and +x of the middle.
    for (int tileX : {19, 20, 21}) {
        const MapElement* part = EntranceRecordOn(tileX, 20);
        ASSERT_NE(part, nullptr) << tileX;
        EXPECT_EQ(part->EntranceKindOf(), EntranceKindParkEntrance);
        // Height 1 in the arguments is one step of 16 world units. Records count in steps of 4, so
        // the base is 16 / 4 = 4.
        EXPECT_EQ(part->baseHeight, 4);
        EXPECT_EQ(part->clearanceHeight, 4 + ParkEntranceClearance);
        EXPECT_EQ(part->Direction(), 1);
    }
    // Part 0 is the middle. With direction 1, part 1 stands on the -x side and part 2 on the +x
    // side.
    EXPECT_EQ(EntranceRecordOn(19, 20)->EntranceStationOrPart(), 1);
    EXPECT_EQ(EntranceRecordOn(20, 20)->EntranceStationOrPart(), 0);
    EXPECT_EQ(EntranceRecordOn(21, 20)->EntranceStationOrPart(), 2);
    // A reference into the live state, so the checks after the second placement and the removal
    // read the new values.
    const ParkRecord& park = GameState.parkRecord;
    EXPECT_EQ(park.entranceX, World(20));
    EXPECT_EQ(park.entranceY, World(20));
    EXPECT_EQ(park.entranceZ, 16);
    EXPECT_EQ(park.entranceDirection, 1);

    // Placed again one tile along, over part of the old one: the old one goes first.
    GameCommandArgs moved = ParkEntrancePlaceArgs(World(21), World(20), 1, 1);
    ASSERT_EQ(GameCommandExecute(GameCommand::ParkEntrancePlace, GameCommandFlagApply, moved), 0)
        << GameCommandErrorText;
    EXPECT_EQ(EntranceRecordsOn(19, 20), 0);
    // Tiles 20 and 21 belong to both positions. A count of 1 there shows that the old parts were
    // taken away and not built over.
    for (int tileX : {20, 21, 22})
        EXPECT_EQ(EntranceRecordsOn(tileX, 20), 1) << tileX;
    EXPECT_EQ(park.entranceX, World(21));

    GameCommandArgs remove;
    remove.x = World(21);
    remove.y = World(20);
    EXPECT_EQ(GameCommandExecute(GameCommand::ParkEntranceRemove, GameCommandFlagApply, remove), 0);
    for (int tileX : {20, 21, 22})
        EXPECT_EQ(EntranceRecordsOn(tileX, 20), 0) << tileX;
    EXPECT_EQ(park.entranceX, EntranceNone);
    // With no entrance there is nothing to remove.
    const GameStateSnapshot empty;
    EXPECT_EQ(GameCommandExecute(GameCommand::ParkEntranceRemove, GameCommandFlagApply, remove), 0);
    EXPECT_TRUE(empty.Unchanged());
}

TEST(ParkEntrancePlace, EveryPartIsCheckedBeforeAnythingIsBuilt) {
    // One placement that must fail, given by its middle tile. With direction 1 the side parts lie
    // at tileX - 1 and tileX + 1, so a fault at either side has to stop all three parts.
    struct Case {
        const char* name;
        int tileX;
        int tileY;
        int32_t height;
        uint32_t direction;
        uint16_t text;
    };
    // For example, middle 24 puts a side part on the path at tile 25, and OwnedLast puts one just
    // past the owned land. Height 0x40000000 times 16 is 2^34, which would wrap to 0 in 32 bits
    // and look like a low height, so the range must be checked before multiplying. Direction 4 is
    // the first value past the four valid ones.
    const Case cases[] = {
        {"a side part off the map", 0, 20, 1, 1, TextOffEdgeOfMap},
        {"middle on the map's edge", 20, 0, 1, 1, TextOffEdgeOfMap},
        {"a side part on land the park may not build on", OwnedLast, 20, 1, 1, TextLandNotOwned},
        {"a path in a side part's way", 24, 20, 1, 1, TextFootpathInTheWay},
        {"far too high", 20, 20, 0x40000000, 1, TextTooHigh},
        {"below the ground", 20, 20, -1, 1, TextTooHigh},
        {"direction 4", 20, 20, 1, 4, TextCannotChangeThis},
    };
    for (const Case& test : cases) {
        EmptyPark();
        AddRecord(25, 20, {MapElementTypePath << 2, 0x0f, 4, 8, {0x10, 0, 0, 0xff}});
        const GameStateSnapshot before;
        GameCommandArgs args =
            ParkEntrancePlaceArgs(World(test.tileX), World(test.tileY), test.height, test.direction);
        // Cleared because some neighbouring cases expect the same text, and one left over from the
        // round before could otherwise pass for a new refusal.
        GameCommandErrorText = GameCommandNoText;
        EXPECT_EQ(GameCommandExecute(GameCommand::ParkEntrancePlace, GameCommandFlagApply, args),
                  GameCommandFailure)
            << test.name;
        EXPECT_EQ(GameCommandErrorText, test.text) << test.name;
        EXPECT_TRUE(before.Unchanged()) << test.name;
    }
}

TEST(ParkEntranceRemove, OnlyTheMiddleTileRemovesIt) {
    EmptyPark();
    GameCommandArgs place = ParkEntrancePlaceArgs(World(20), World(20), 1, 1);
    ASSERT_EQ(GameCommandExecute(GameCommand::ParkEntrancePlace, GameCommandFlagApply, place), 0);
    const GameStateSnapshot before;
    // Tiles 19 and 21 hold the side parts and 25 holds no entrance at all. In these cases the
    // command returns 0 and changes nothing, so the result alone does not tell a caller that an
    // entrance was removed.
    for (const int tileX : {19, 21, 25}) {
        GameCommandArgs remove;
        remove.x = World(tileX);
        remove.y = World(20);
        EXPECT_EQ(GameCommandExecute(GameCommand::ParkEntranceRemove, GameCommandFlagApply, remove), 0)
            << tileX;
        EXPECT_TRUE(before.Unchanged()) << tileX;
    }
}
