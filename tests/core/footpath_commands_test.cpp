/*
 * Lays a flat, owned park, builds footpaths and queue lines through the game commands, and checks
 * prices, refusals, joined edges, queue labels and slope heights. Small helpers wrap the place and
 * remove commands and look up the path record at a given height. Tables of cases rebuild the park
 * for each row that touches it, because map, cash, pause state and error text are global.
 * Directions run 0 for -x, 1 for +y, 2 for +x and 3 for -y, and a path's low four edge bits follow
 * the same order.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/footpath.h"
#include "core/game_command.h"
#include "core/game_state_image.h"
#include "core/land_rights.h"
#include "core/map.h"
#include "core/map_clearance.h"
#include "park/finance.h"
#include "park/pause.h"
#include "support/park_builder.h"
#include "support/state_snapshot.h"

namespace {

constexpr GameCommand CommandFootpathPlace = GameCommand::FootpathPlace;
constexpr GameCommand CommandFootpathRemove = GameCommand::FootpathRemove;
// Counted in height steps of 4 world units, so the ground lies at z 56.
constexpr uint8_t Land = 14;
constexpr uint8_t Tarmac = 1;
constexpr uint8_t Dirt = 2;
constexpr uint8_t Queue = FootpathTypeQueue;
constexpr uint8_t Lamp = 1;
constexpr uint8_t Bin = 3;
constexpr uint8_t Bench = 4;
constexpr uint8_t Fountain = 5;
constexpr uint8_t Level = 0;
constexpr uint8_t Sloped = FootpathSloped;
constexpr uint8_t TestRide = 3;
// Applies the change without moving any money, so a park can be set up while its cash stays at the
// starting amount. A placement still returns its price under these flags, but a removal returns 0.
constexpr uint16_t Free = GameCommandFlagApply | GameCommandFlagFree;

// A flat owned park at height Land, every tile dry; no rides but ride 3; money to spare.
void FlatPark() {
    // The owned area covers the whole map, so a refusal near the border comes from the map limits
    // and not from missing ownership.
    park_builder::FlatParkLay({.height = Land, .ownedFirst = 0, .ownedLast = MapSize - 1});
    park_builder::RidesAndNamesClear();
    park_builder::CashSet(1000000);
    // A stand-in ride without track or stations, for queues to belong to.
    for (RideRecord& ride : GameState.rideArray)
        for (uint16_t& tile : ride.stationEntrance)
            tile = TilePositionNone;
    GameState.rideArray[TestRide].type = 5;
}

// Returns the price or GameCommandFailure and leaves the error text in GameCommandErrorText.
// Set-up code relies on the default flags, while tests that watch cash or refusals pass their own.
// Height, type, slope and addition are bytes here, so out-of-range values cannot be tested through
// this helper.
int32_t Place(int32_t tileX, int32_t tileY, uint8_t height, uint8_t type, uint8_t slope = Level,
              uint8_t addition = 0, uint16_t flags = Free) {
    GameCommandArgs args = FootpathPlaceArgs(tileX, tileY, height, type, slope, addition);
    return GameCommandExecute(CommandFootpathPlace, flags, args);
}

// Returns what the command reports: a negative cost for a refund, 0 when the removal is free, or
// GameCommandFailure.
int32_t Remove(int32_t tileX, int32_t tileY, uint8_t height, uint16_t flags = Free) {
    GameCommandArgs args = FootpathRemoveArgs(tileX, tileY, height);
    return GameCommandExecute(CommandFootpathRemove, flags, args);
}

// Matches the base height exactly, so a path one step higher or lower on the same tile is not
// found. Returns nullptr when the last record has been passed. Several callers dereference the
// result directly and depend on the path being there.
MapElement* PathAt(int32_t tileX, int32_t tileY, uint8_t height) {
    MapElement* element = MapTileFirst(tileX, tileY);
    for (;; element++) {
        if (element->Type() == MapElementTypePath && element->baseHeight == height) return element;
        if (element->IsLastForTile()) return nullptr;
    }
}

// The low four bits are the joined edges. The high four are filled corners, where bit 4 + n lies
// between edges n and n + 1, counting round from 3 to 0. A missing path gives 0xee, which none of
// the tests expects, so it shows up as a mismatch and not as a crash.
uint8_t EdgesAndCorners(int32_t tileX, int32_t tileY, uint8_t height = Land) {
    const MapElement* path = PathAt(tileX, tileY, height);
    return path == nullptr ? 0xee : path->PathEdgesAndCorners();
}

// A ride entrance of the test ride whose queue leaves towards `queueSide` (it faces its station,
// on the other side), recorded for `station`.
void RideEntranceAt(int32_t tileX, int32_t tileY, uint8_t queueSide, uint8_t station) {
    // Writes the record and the ride's slot directly, without joining any path. A path placed in
    // front of it later makes the connection itself, otherwise the test has to call the connecting
    // functions.
    MapElement* entrance = MapElementInsert(tileX * TileSize, tileY * TileSize, Land, MapElementQuartersMask);
    ASSERT_NE(entrance, nullptr);
    // Turns the queue side by half a circle to get the facing: 2 becomes (2 + 2) & 3 = 0, and 3
    // becomes 5 & 3 = 1.
    entrance->EntranceInit({.direction = uint8_t((queueSide + 2) & 3),
                            .clearanceHeight = Land + 20,
                            .kind = EntranceKindRideEntrance,
                            .station = station,
                            .ride = TestRide});
    // x goes in the low byte and y in the high byte, so tile (10, 12) is stored as 0x0c0a.
    GameState.rideArray[TestRide].stationEntrance[station] = uint16_t(tileX | (tileY << 8));
}

// One footpath placement in the argument order of Place, without flags, so a table can list a
// whole layout.
struct PlannedPath {
    int32_t tileX;
    int32_t tileY;
    uint8_t height;
    uint8_t type;
    uint8_t slope;
    uint8_t addition;
};

// Places the paths in list order, and the order matters: a path joins the neighbours that already
// stand when it is built, and a queue line takes a limited number of them. A failed ASSERT leaves
// this helper only, so the calling test still goes on.
void PathsPlace(const std::vector<PlannedPath>& paths) {
    for (const PlannedPath& path : paths)
        ASSERT_NE(Place(path.tileX, path.tileY, path.height, path.type, path.slope, path.addition),
                  GameCommandFailure);
}

} // namespace

TEST(FootpathCommands, PlacementCostsAndRefusals) {
    struct Case {
        const char* name;
        // Built free of charge before the placement under test.
        std::vector<PlannedPath> before;
        PlannedPath placed;
        uint16_t flags;
        // The price when the placement succeeds, else GameCommandFailure.
        int32_t result;
        // Compared after success too, where it must be GameCommandNoText. One refusal, the lamp on
        // a path joined all round, also expects no text.
        uint16_t text;
    };
    const uint16_t Apply = GameCommandFlagApply;
    // Refuses whenever a path already stands there, even where the same call without this flag
    // would cost nothing or just change its type.
    const uint16_t OnlyNew = GameCommandFlagApply | GameCommandFlagPathFailIfSame;
    const PlannedPath flatHere{10, 10, Land, Tarmac, Level, 0};
    // A path costs 120 and each support step of 4 height units adds 50, so 8 units up is 120 + 2 *
    // 50 = 220 and 56 units up is 120 + 14 * 50 = 820. Going 8 units below the land costs four
    // steps, 320. A lamp adds 40, a bench 50 and a fountain 200. Changing the type is 60 flat,
    // even when a lamp comes with it. A lamp needs a side that is not joined, but a fountain does
    // not.
    const Case cases[] = {
        {"flat on the land", {}, flatHere, Apply, 120, GameCommandNoText},
        {"8 units above the land pays two support steps",
         {},
         {10, 10, Land + 8, Tarmac, Level, 0},
         Apply,
         220,
         GameCommandNoText},
        {"sloped on flat land", {}, {10, 10, Land, Tarmac, Sloped | 2, 0}, Apply, 120, GameCommandNoText},
        {"below the land pays four support steps",
         {},
         {10, 10, Land - 8, Tarmac, Level, 0},
         Apply,
         320,
         GameCommandNoText},
        {"top 64 units above the land",
         {},
         {10, 10, Land + 56, Tarmac, Level, 0},
         Apply,
         820,
         GameCommandNoText},
        {"top past 64 units above the land",
         {},
         {10, 10, Land + 60, Tarmac, Level, 0},
         Apply,
         GameCommandFailure,
         TextTooHighForSupports},
        {"a new path's bench is paid for",
         {},
         {10, 10, Land, Tarmac, Level, Bench},
         Apply,
         170,
         GameCommandNoText},
        {"a new sloped path refuses a bench",
         {},
         {10, 10, Land, Tarmac, Sloped, Bench},
         Apply,
         GameCommandFailure,
         TextCantBuildOnSlopedFootpath},
        {"a new queue line refuses a bin",
         {},
         {10, 10, Land, Queue, Level, Bin},
         Apply,
         GameCommandFailure,
         TextCannotPlaceOnQueueLine},
        {"land the slope cannot take",
         {},
         {10, 10, Land, Tarmac, FootpathSlopeUnsuitable, 0},
         Apply,
         GameCommandFailure,
         TextLandSlopeUnsuitable},
        {"too low", {}, {10, 10, 2, Tarmac, Level, 0}, Apply, GameCommandFailure, TextTooLow},
        {"too high", {}, {10, 10, 244, Tarmac, Level, 0}, Apply, GameCommandFailure, TextTooHigh},
        {"same path, same addition", {flatHere}, flatHere, Apply, 0, GameCommandNoText},
        {"same path, only new paths",
         {flatHere},
         flatHere,
         OnlyNew,
         GameCommandFailure,
         TextFootpathInTheWay},
        {"a bench added", {flatHere}, {10, 10, Land, Tarmac, Level, Bench}, Apply, 50, GameCommandNoText},
        {"a bench added, only new paths",
         {flatHere},
         {10, 10, Land, Tarmac, Level, Bench},
         OnlyNew,
         GameCommandFailure,
         TextFootpathInTheWay},
        {"a bench on a sloped path",
         {{10, 10, Land, Tarmac, Sloped | 1, 0}},
         {10, 10, Land, Tarmac, Sloped | 1, Bench},
         Apply,
         GameCommandFailure,
         TextCantBuildOnSlopedFootpath},
        {"a lamp on a sloped path",
         {{10, 10, Land, Tarmac, Sloped | 1, 0}},
         {10, 10, Land, Tarmac, Sloped | 1, Lamp},
         Apply,
         40,
         GameCommandNoText},
        {"a fountain on a queue line",
         {{10, 10, Land, Queue, Level, 0}},
         {10, 10, Land, Queue, Level, Fountain},
         Apply,
         GameCommandFailure,
         TextCannotPlaceOnQueueLine},
        {"a lamp on a path joined all round",
         {{9, 10, Land, Tarmac, Level, 0},
          {11, 10, Land, Tarmac, Level, 0},
          {10, 9, Land, Tarmac, Level, 0},
          {10, 11, Land, Tarmac, Level, 0},
          flatHere},
         {10, 10, Land, Tarmac, Level, Lamp},
         Apply,
         GameCommandFailure,
         GameCommandNoText},
        {"a fountain on a path joined all round",
         {{9, 10, Land, Tarmac, Level, 0},
          {11, 10, Land, Tarmac, Level, 0},
          {10, 9, Land, Tarmac, Level, 0},
          {10, 11, Land, Tarmac, Level, 0},
          flatHere},
         {10, 10, Land, Tarmac, Level, Fountain},
         Apply,
         200,
         GameCommandNoText},
        {"another path type", {flatHere}, {10, 10, Land, Dirt, Level, 0}, Apply, 60, GameCommandNoText},
        {"another path type, only new paths",
         {flatHere},
         {10, 10, Land, Dirt, Level, 0},
         OnlyNew,
         GameCommandFailure,
         TextFootpathInTheWay},
        {"to a queue line keeping a bench",
         {{10, 10, Land, Tarmac, Level, Bench}},
         {10, 10, Land, Queue, Level, Bench},
         Apply,
         GameCommandFailure,
         TextCannotPlaceOnQueueLine},
        {"another type with a new lamp",
         {flatHere},
         {10, 10, Land, Dirt, Level, Lamp},
         Apply,
         60,
         GameCommandNoText},
        {"another type keeping its bench",
         {{10, 10, Land, Tarmac, Level, Bench}},
         {10, 10, Land, Dirt, Level, Bench},
         Apply,
         60,
         GameCommandNoText},
        {"another slope at the same height",
         {flatHere},
         {10, 10, Land, Tarmac, Sloped, 0},
         Apply,
         GameCommandFailure,
         TextFootpathInTheWay},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FlatPark();
        PathsPlace(c.before);
        // Read after the set-up, so the difference below comes from the tested placement alone.
        const int32_t cashBefore = GameState.parkRecord.cash;
        GameCommandErrorTitle = TextCantBuildFootpathHere;
        EXPECT_EQ(Place(c.placed.tileX, c.placed.tileY, c.placed.height, c.placed.type, c.placed.slope,
                        c.placed.addition, c.flags),
                  c.result);
        EXPECT_EQ(GameCommandErrorText, c.text);
        // GameCommandFailure is a marker and not a price, so a refused placement must leave the
        // cash untouched.
        const int32_t paid = c.result == GameCommandFailure ? 0 : c.result;
        EXPECT_EQ(int32_t{GameState.parkRecord.cash}, cashBefore - paid);
        // Success is also checked on the record, because a price of 0, as for placing the same
        // path again, says nothing about what stands there.
        if (c.result != GameCommandFailure) {
            const MapElement* path = PathAt(c.placed.tileX, c.placed.tileY, c.placed.height);
            ASSERT_NE(path, nullptr);
            EXPECT_EQ(path->PathType(), c.placed.type);
            EXPECT_EQ(path->PathAddition(), c.placed.addition);
        }
    }
}

// These cases change the site and keep the path the same, a plain flat one at ground level on tile
// (10, 10).
TEST(FootpathCommands, SiteRefusals) {
    struct Case {
        const char* name;
        uint8_t ownership;
        uint8_t waterLevel;
        uint8_t paused;
        uint16_t flags;
        int32_t result;
        uint16_t text;
    };
    // Construction rights without ownership do not allow a path at the height of the land. Water
    // level 6 covers the path and level 5 reaches just part of it, which gives a different text.
    // The last row shows that the flag without an error window lets the command run while the game
    // is paused, at the normal price of 120.
    const Case cases[] = {
        {"land not owned", 0, 0, 0, GameCommandFlagApply, GameCommandFailure, TextLandNotOwned},
        {"construction rights only, at the land", OwnershipConstructionRightsOwned, 0, 0,
         GameCommandFlagApply, GameCommandFailure, TextLandNotOwned},
        {"under water", OwnershipLandOwned, 6, 0, GameCommandFlagApply, GameCommandFailure,
         TextCannotBuildUnderwater},
        {"half in water", OwnershipLandOwned, 5, 0, GameCommandFlagApply, GameCommandFailure,
         TextPartlyAboveBelowWater},
        {"paused", OwnershipLandOwned, 0, 1, GameCommandFlagApply, GameCommandFailure,
         TextNotAllowedWhilePaused},
        {"paused, without an error window", OwnershipLandOwned, 0, 1,
         GameCommandFlagApply | GameCommandFlagNoErrorWindow, 120, GameCommandNoText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FlatPark();
        MapElement& surface = *MapTileFirst(10, 10);
        surface.SetSurfaceOwnership(c.ownership);
        surface.SetSurfaceWaterLevel(c.waterLevel);
        // Written in every round, also with 0, so a pause does not carry over from one row to the
        // next.
        GamePaused = c.paused;
        EXPECT_EQ(Place(10, 10, Land, Tarmac, Level, 0, c.flags), c.result);
        EXPECT_EQ(GameCommandErrorText, c.text);
        // Ties the map to the result: a path must stand there exactly when the command did not
        // fail.
        EXPECT_EQ(PathAt(10, 10, Land) != nullptr, c.result != GameCommandFailure);
    }
}

TEST(FootpathCommands, NewPathRecordFields) {
    FlatPark();
    // Price 120 for the path and 40 for the lamp. The ghost flag does not lower the returned cost.
    ASSERT_EQ(Place(10, 10, Land, Tarmac, Sloped | 3, Lamp, GameCommandFlagApply | GameCommandFlagGhost),
              160);
    const MapElement& path = *PathAt(10, 10, Land);
    EXPECT_EQ(path.Type(), MapElementTypePath);
    EXPECT_EQ(path.Direction(), 0);
    EXPECT_EQ(path.PathQueueBannerDirection(), 0);
    // The low four bits are the quarters the path fills and 0x10 marks a ghost, so both together
    // give 0x1f.
    EXPECT_EQ(path.flags & 0x1f, 0x1f); // all quarters, ghost
    EXPECT_EQ(path.clearanceHeight, Land + 12);
    EXPECT_EQ(path.PathType(), Tarmac);
    EXPECT_FALSE(path.PathHasQueueBanner());
    EXPECT_EQ(path.PathSlope(), Sloped | 3);
    EXPECT_EQ(path.PathAddition(), Lamp);
    EXPECT_EQ(path.PathQueueStation(), 0);
    EXPECT_EQ(path.PathEdgesAndCorners(), 0);
    // A path that is not a queue line carries the marker for no ride; 0 would not do, because it
    // is a valid ride number.
    EXPECT_EQ(path.PathQueueRide(), FootpathQueueRideNone);
    // A litter bin starts with every side empty.
    ASSERT_EQ(Place(12, 10, Land, Tarmac, Level, Bin), 30 + 120);
    EXPECT_EQ(PathAt(12, 10, Land)->PathAdditionState(), 0xff);
    // Removing an addition through the view's click.
    FootpathAdditionRemoveClicked(12 * TileSize, 10 * TileSize, *PathAt(12, 10, Land));
    EXPECT_EQ(PathAt(12, 10, Land)->PathAddition(), FootpathAdditionNone);
    FootpathRemoveClicked(12 * TileSize, 10 * TileSize, *PathAt(12, 10, Land));
    EXPECT_EQ(PathAt(12, 10, Land), nullptr);
}

TEST(FootpathCommands, ConnectionsToNeighbours) {
    // The joined edges and filled corners expected on one path after the placement, neighbours
    // included, since a connection must be written on both sides.
    struct Expect {
        int32_t tileX;
        int32_t tileY;
        uint8_t height;
        uint8_t edgesAndCorners;
    };
    struct Case {
        const char* name;
        std::vector<PlannedPath> before;
        int entranceDirection; // -1: none; else a ride entrance on (11, 10) whose queue leaves this way
        PlannedPath placed;
        std::vector<Expect> expected;
    };
    // Two paths in a row give 0x04 on the left one, its +x side, and 0x01 on the right one, its -x
    // side. A new queue line takes at most two connections: first an entrance, then a queue with a
    // free end, then the rest in direction order. Between paths at -x, +y and +x it takes bits 0
    // and 1, which is 0x03. A slope with direction 0 is raised at -x, so it meets Land + 4 there
    // and Land at +x, and joins nothing at its sides.
    const Case cases[] = {
        {"two in a row",
         {{9, 10, Land, Tarmac, Level, 0}},
         -1,
         {10, 10, Land, Tarmac, Level, 0},
         {{9, 10, Land, 0x04}, {10, 10, Land, 0x01}}},
        {"a queue line between three paths takes the first two",
         {{9, 10, Land, Tarmac, Level, 0},
          {10, 11, Land, Tarmac, Level, 0},
          {11, 10, Land, Tarmac, Level, 0}},
         -1,
         {10, 10, Land, Queue, Level, 0},
         {{10, 10, Land, 0x03}, {9, 10, Land, 0x04}, {10, 11, Land, 0x08}, {11, 10, Land, 0x00}}},
        {"a ride entrance wins a queue line's connection",
         {{9, 10, Land, Tarmac, Level, 0}, {10, 11, Land, Tarmac, Level, 0}},
         0,
         {10, 10, Land, Queue, Level, 0},
         {{10, 10, Land, 0x05}, {9, 10, Land, 0x04}, {10, 11, Land, 0x00}}},
        {"an entrance facing away is not joined",
         {},
         2,
         {10, 10, Land, Tarmac, Level, 0},
         {{10, 10, Land, 0x00}}},
        {"a queue line with both ends joined still takes a path",
         {{8, 10, Land, Queue, Level, 0}, {9, 10, Land, Queue, Level, 0}, {9, 11, Land, Queue, Level, 0}},
         -1,
         {10, 10, Land, Tarmac, Level, 0},
         {{10, 10, Land, 0x01}, {9, 10, Land, 0x07}}},
        {"a new queue line prefers a queue with a free end, then joined queues and paths alike",
         {{8, 10, Land, Queue, Level, 0},
          {9, 10, Land, Queue, Level, 0},
          {9, 9, Land, Queue, Level, 0},
          {10, 11, Land, Tarmac, Level, 0},
          {12, 10, Land, Queue, Level, 0},
          {11, 10, Land, Queue, Level, 0}},
         -1,
         {10, 10, Land, Queue, Level, 0},
         {{10, 10, Land, 0x05}, {9, 10, Land, 0x0d}, {11, 10, Land, 0x05}, {10, 11, Land, 0x00}}},
        {"a queue line joins a queue line with a free end",
         {{8, 10, Land, Queue, Level, 0}, {9, 10, Land, Queue, Level, 0}},
         -1,
         {10, 10, Land, Queue, Level, 0},
         {{10, 10, Land, 0x01}, {9, 10, Land, 0x05}}},
        {"a sloped path joins along its slope, 4 higher at its raised end",
         {{9, 10, Land + 4, Tarmac, Level, 0},
          {11, 10, Land, Tarmac, Level, 0},
          {10, 11, Land, Tarmac, Level, 0}},
         -1,
         {10, 10, Land, Tarmac, Sloped | 0, 0},
         {{10, 10, Land, 0x05}, {9, 10, Land + 4, 0x04}, {11, 10, Land, 0x01}, {10, 11, Land, 0x00}}},
        {"a path meets the raised end of a slope rising towards it",
         {{9, 10, Land, Tarmac, Sloped | 2, 0}},
         -1,
         {10, 10, Land + 4, Tarmac, Level, 0},
         {{10, 10, Land + 4, 0x01}, {9, 10, Land, 0x04}}},
        {"paths at other heights are not joined",
         {{9, 10, Land + 2, Tarmac, Level, 0}},
         -1,
         {10, 10, Land, Tarmac, Level, 0},
         {{10, 10, Land, 0x00}, {9, 10, Land + 2, 0x00}}},
        {"four flat paths fill their shared corner",
         {{10, 10, Land, Tarmac, Level, 0},
          {11, 10, Land, Tarmac, Level, 0},
          {10, 11, Land, Tarmac, Level, 0}},
         -1,
         {11, 11, Land, Dirt, Level, 0},
         {{10, 10, Land, 0x20 | 0x06},
          {11, 10, Land, 0x10 | 0x03},
          {10, 11, Land, 0x40 | 0x0c},
          {11, 11, Land, 0x80 | 0x09}}},
        {"a queue line fills no corner",
         {{10, 10, Land, Tarmac, Level, 0},
          {11, 10, Land, Tarmac, Level, 0},
          {10, 11, Land, Tarmac, Level, 0}},
         -1,
         {11, 11, Land, Queue, Level, 0},
         {{10, 10, Land, 0x06}, {11, 10, Land, 0x03}, {10, 11, Land, 0x0c}, {11, 11, Land, 0x09}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FlatPark();
        // The entrance must stand before the paths go in, because placing a path is what joins it
        // to an entrance.
        if (c.entranceDirection >= 0) RideEntranceAt(11, 10, uint8_t(c.entranceDirection), 0);
        PathsPlace(c.before);
        ASSERT_NE(Place(c.placed.tileX, c.placed.tileY, c.placed.height, c.placed.type, c.placed.slope),
                  GameCommandFailure);
        for (const Expect& e : c.expected)
            EXPECT_EQ(EdgesAndCorners(e.tileX, e.tileY, e.height), e.edgesAndCorners)
                << e.tileX << "," << e.tileY;
    }
}

TEST(FootpathCommands, RemovalDisconnectsAndRefunds) {
    FlatPark();
    PathsPlace({{10, 10, Land, Tarmac, Level, 0},
                {11, 10, Land, Tarmac, Level, 0},
                {10, 11, Land, Tarmac, Level, 0},
                {11, 11, Land, Tarmac, Level, 0}});
    // 0x26 is 0x06 for the joined +y and +x sides plus 0x20 for the corner the four paths share.
    ASSERT_EQ(EdgesAndCorners(10, 10), 0x26);

    EXPECT_EQ(Remove(11, 11, Land, GameCommandFlagApply), FootpathRemoveRefund);
    EXPECT_EQ(PathAt(11, 11, Land), nullptr);
    // The four paths were placed free of charge, so the cash is the starting amount plus the
    // refund of 100.
    EXPECT_EQ(int32_t{GameState.parkRecord.cash}, 1000000 + 100);
    // With the fourth path gone the shared corner is open again and bit 0x20 disappears, while the
    // two edges towards the remaining paths stay.
    EXPECT_EQ(EdgesAndCorners(10, 10), 0x06);
    EXPECT_EQ(EdgesAndCorners(11, 10), 0x01);
    EXPECT_EQ(EdgesAndCorners(10, 11), 0x08);

    // Free removal refunds nothing; where no path stands there is nothing to refund.
    EXPECT_EQ(Remove(11, 10, Land, Free), 0);
    const int32_t cash = GameState.parkRecord.cash;
    GameStateSnapshot snapshot;
    // The path was already removed by the free call above. The command must now fail, give a text
    // and leave cash and map alone.
    EXPECT_EQ(Remove(11, 10, Land, GameCommandFlagApply), GameCommandFailure);
    EXPECT_NE(GameCommandErrorText, GameCommandNoText);
    EXPECT_TRUE(snapshot.Unchanged());
    EXPECT_EQ(int32_t{GameState.parkRecord.cash}, cash);
}

TEST(FootpathCommands, QueueLabelsFollowTheLineFromTheEntrance) {
    FlatPark();
    // Not 0, so a label that was never written cannot pass for the right station.
    constexpr uint8_t Station = 1;
    RideEntranceAt(10, 10, 2, Station); // queue towards +x
    // Five queue tiles: three along +x, then two along +y.
    PathsPlace({{11, 10, Land, Queue, Level, 0},
                {12, 10, Land, Queue, Level, 0},
                {13, 10, Land, Queue, Level, 0},
                {13, 11, Land, Queue, Level, 0},
                {13, 12, Land, Queue, Level, 0}});
    // The queue label one tile should carry. markerDirection is compared only where endMarker is
    // set, so the 0 in the other rows is just a filler.
    struct Expect {
        int32_t tileX;
        int32_t tileY;
        uint8_t ride;
        bool endMarker;
        uint8_t markerDirection;
    };
    auto check = [](const std::vector<Expect>& expected) {
        for (const Expect& e : expected) {
            const MapElement& path = *PathAt(e.tileX, e.tileY, Land);
            SCOPED_TRACE(testing::Message() << e.tileX << "," << e.tileY);
            EXPECT_EQ(path.PathQueueRide(), e.ride);
            // Without a ride the station number has no meaning, so it is not compared.
            if (e.ride != FootpathQueueRideNone) {
                EXPECT_EQ(path.PathQueueStation(), 1);
            }
            EXPECT_EQ(path.PathHasQueueBanner(), e.endMarker);
            if (e.endMarker) {
                EXPECT_EQ(path.PathQueueBannerDirection(), e.markerDirection);
            }
        }
    };
    // The label travels round the bend to the last tile. Only that one carries the end marker, and
    // its direction 1 is the +y way the line was running when it stopped.
    check({{11, 10, TestRide, false, 0},
           {12, 10, TestRide, false, 0},
           {13, 10, TestRide, false, 0},
           {13, 11, TestRide, false, 0},
           {13, 12, TestRide, true, 1}});

    // Cutting the line: the part still joined to the entrance keeps the ride and ends at the cut.
    ASSERT_EQ(Remove(12, 10, Land), 0);
    // The marker moves to (11, 10) and points along +x to the gap. The three tiles beyond the cut
    // lose their ride, because no entrance leads to them any more.
    check({{11, 10, TestRide, true, 2},
           {13, 10, FootpathQueueRideNone, false, 0},
           {13, 11, FootpathQueueRideNone, false, 0},
           {13, 12, FootpathQueueRideNone, false, 0}});

    // Mending it with a plain path: a queue stops at a path that is not a queue line.
    ASSERT_NE(Place(12, 10, Land, Tarmac), GameCommandFailure);
    check({{11, 10, TestRide, true, 2}, {13, 10, FootpathQueueRideNone, false, 0}});
    // Retyping it to a queue line joins the whole line again.
    ASSERT_EQ(Place(12, 10, Land, Queue), FootpathRetypePrice);
    check({{11, 10, TestRide, false, 0}, {12, 10, TestRide, false, 0}, {13, 12, TestRide, true, 1}});
}

TEST(FootpathCommands, AnEntranceBuiltBesideAQueueLineJoinsAndLabelsIt) {
    // The entrance commands join a new entrance with these calls, and part with them on removal.
    FlatPark();
    PathsPlace(
        {{11, 10, Land, Queue, Level, 0}, {12, 10, Land, Queue, Level, 0}, {10, 11, Land, Tarmac, Level, 0}});
    ASSERT_EQ(PathAt(11, 10, Land)->PathQueueRide(), FootpathQueueRideNone);
    RideEntranceAt(10, 10, 2, 0);
    // The record after the tile's first one, since nothing but the ground and the entrance stands
    // on this tile.
    MapElement* entrance = MapTileFirst(10, 10) + 1;
    ASSERT_EQ(entrance->Type(), MapElementTypeEntrance);
    // The order is fixed: empty the list of rides, let the connection update run, then process the
    // list to write the labels. Edges come first because the labels follow the joined edges.
    QueueRideListReset();
    QueueConnectionsUpdate(10 * TileSize, 10 * TileSize, *entrance);
    QueueRideListProcess();
    // Bit 0 towards the entrance is new, and bit 2 towards the second queue tile was there before.
    EXPECT_EQ(EdgesAndCorners(11, 10), 0x05);
    EXPECT_EQ(EdgesAndCorners(10, 11), 0x00); // beside the entrance, not in front of it
    EXPECT_EQ(PathAt(11, 10, Land)->PathQueueRide(), TestRide);
    EXPECT_TRUE(PathAt(12, 10, Land)->PathHasQueueBanner());

    QueueRideListReset();
    // Runs while the entrance still stands, because it takes the record as its argument. The
    // record and the ride's slot go next, and the list is processed last, so the labels are worked
    // out for a ride that no longer has this entrance. The pointer must not be used after
    // MapElementRemove.
    FootpathNeighboursUpdate(10 * TileSize, 10 * TileSize, *entrance);
    MapElementRemove(entrance);
    GameState.rideArray[TestRide].stationEntrance[0] = TilePositionNone;
    QueueRideListProcess();
    EXPECT_EQ(EdgesAndCorners(11, 10), 0x04);
    for (int32_t tileX : {11, 12}) {
        EXPECT_EQ(PathAt(tileX, 10, Land)->PathQueueRide(), FootpathQueueRideNone);
        EXPECT_FALSE(PathAt(tileX, 10, Land)->PathHasQueueBanner());
    }
}

TEST(FootpathCommands, QueueWalkEndsOnLoops) {
    // Queue lines written straight into the map, as a saved game may hold them: a path in front of
    // the entrance leading into a ring of four that never comes back to it.
    FlatPark();
    RideEntranceAt(10, 10, 2, 0);
    // A path's tile and its edge bits, written without the place command, which would choose the
    // edges itself.
    struct Raw {
        int32_t tileX;
        int32_t tileY;
        uint8_t edges;
    };
    // The line enters at (11, 10) and runs along +x to (13, 10), whose 0x0d joins -x, +x and -y.
    // From there the ring goes over (14, 10), (14, 9) and (13, 9) and back to (13, 10). Comparing
    // with the first tile alone would never end this walk, since the ring does not pass (11, 10)
    // again.
    const Raw raws[] = {{11, 10, 0x05}, {12, 10, 0x05}, {13, 10, 0x0d},
                        {14, 10, 0x09}, {14, 9, 0x03},  {13, 9, 0x06}};
    for (const Raw& raw : raws) {
        MapElement* path =
            MapElementInsert(raw.tileX * TileSize, raw.tileY * TileSize, Land, MapElementQuartersMask);
        ASSERT_NE(path, nullptr);
        path->SetType(MapElementTypePath);
        path->clearanceHeight = Land + FootpathClearance;
        path->SetPathEdgesAndCorners(raw.edges);
        // Cleared first, so the ride number found afterwards must have been written by the walk.
        path->SetPathQueueRide(FootpathQueueRideNone);
    }
    // Starts on the first path heading along +x, direction 2, as if coming from the entrance at
    // (10, 10).
    QueueChainFollow(11 * TileSize, 10 * TileSize, Land, 2, TestRide, 0);
    int markers = 0;
    for (const Raw& raw : raws) {
        EXPECT_EQ(PathAt(raw.tileX, raw.tileY, Land)->PathQueueRide(), TestRide);
        // Adds 1 for each path with a marker. Exactly one may carry it, even though the ring has
        // no real end.
        markers += PathAt(raw.tileX, raw.tileY, Land)->PathHasQueueBanner();
    }
    EXPECT_EQ(markers, 1);

    // A plain ring returns to its first path and stops there.
    FlatPark();
    // Four corner pieces joined in a circle: 0x06 opens to +y and +x, 0x03 to -x and +y, 0x09 to
    // -x and -y, and 0x0c to +x and -y.
    const Raw ring[] = {{11, 10, 0x06}, {12, 10, 0x03}, {12, 11, 0x09}, {11, 11, 0x0c}};
    for (const Raw& raw : ring) {
        MapElement* path =
            MapElementInsert(raw.tileX * TileSize, raw.tileY * TileSize, Land, MapElementQuartersMask);
        path->SetType(MapElementTypePath);
        path->clearanceHeight = Land + FootpathClearance;
        path->SetPathEdgesAndCorners(raw.edges);
    }
    // Starts at (12, 10) and not at the first entry of the list. The edges lead over (12, 11),
    // (11, 11) and (11, 10) back to the start.
    QueueChainFollow(12 * TileSize, 10 * TileSize, Land, 2, TestRide, 0);
    markers = 0;
    for (const Raw& raw : ring)
        markers += PathAt(raw.tileX, raw.tileY, Land)->PathHasQueueBanner();
    EXPECT_EQ(markers, 1);
}

TEST(FootpathCommands, TestPassChangesNothingAndApplyCostsTheSame) {
    struct Case {
        const char* name;
        GameCommand command;
        std::vector<PlannedPath> before;
        PlannedPath target;
        // What both the trial and the real run must return. It is negative for the removal, where
        // money comes back.
        int32_t cost;
    };
    // The first row adds 120 for the path, 50 for one support step of 4 height units and 50 for
    // the bench, 220 in all. The second places a queue line that joins a neighbour, so a trial
    // that touched the neighbour's edges would show in the snapshot.
    const Case cases[] = {
        {"new path", CommandFootpathPlace, {}, {10, 10, Land + 4, Tarmac, Level, Bench}, 120 + 50 + 50},
        {"new queue beside a queue",
         CommandFootpathPlace,
         {{9, 10, Land, Queue, Level, 0}},
         {10, 10, Land, Queue, Level, 0},
         120},
        {"addition",
         CommandFootpathPlace,
         {{10, 10, Land, Tarmac, Level, 0}},
         {10, 10, Land, Tarmac, Level, Fountain},
         200},
        {"retype",
         CommandFootpathPlace,
         {{10, 10, Land, Tarmac, Level, 0}, {11, 10, Land, Tarmac, Level, 0}},
         {10, 10, Land, Queue, Level, 0},
         60},
        {"same again",
         CommandFootpathPlace,
         {{10, 10, Land, Tarmac, Level, 0}},
         {10, 10, Land, Tarmac, Level, 0},
         0},
        {"remove",
         CommandFootpathRemove,
         {{10, 10, Land, Tarmac, Level, 0}, {11, 10, Land, Tarmac, Level, 0}},
         {10, 10, Land, 0, 0, 0},
         FootpathRemoveRefund},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FlatPark();
        // Its queue side faces tile (10, 11), which stays empty in these cases, so the ride has an
        // entrance but none of the paths join it.
        RideEntranceAt(10, 12, 3, 0);
        PathsPlace(c.before);
        GameCommandArgs args = c.command == CommandFootpathPlace
                                   ? FootpathPlaceArgs(c.target.tileX, c.target.tileY, c.target.height,
                                                       c.target.type, c.target.slope, c.target.addition)
                                   : FootpathRemoveArgs(c.target.tileX, c.target.tileY, c.target.height);
        GameStateSnapshot snapshot;
        // Flags 0 make this a trial: the price must be right although map, cash and labels stay as
        // they were.
        EXPECT_EQ(GameCommandExecute(c.command, 0, args), c.cost);
        EXPECT_TRUE(snapshot.Unchanged());
        const int32_t cash = GameState.parkRecord.cash;
        EXPECT_EQ(GameCommandExecute(c.command, GameCommandFlagApply, args), c.cost);
        // Subtracting the cost covers both ways: a negative cost from a removal raises the cash by
        // the refund.
        EXPECT_EQ(int32_t{GameState.parkRecord.cash}, cash - c.cost);
        EXPECT_EQ(ExpenditureCategory, ExpenditureLandscaping * 4);
        // The position reported for the command is the centre of the tile, so tile 10 gives 10 *
        // 32 + 16 = 336, and z is the height times 4.
        EXPECT_EQ(GameCommandPosition.x, c.target.tileX * TileSize + 16);
        EXPECT_EQ(GameCommandPosition.z, c.target.height * 4);
    }
}

TEST(FootpathCommands, OutOfRangeArgumentsFailAndChangeNothing) {
    struct Case {
        const char* name;
        GameCommand command;
        int32_t x;
        int32_t y;
        int32_t z;
        uint32_t type;
        uint32_t slope;
        uint32_t addition;
    };
    // The first coordinate past the map; the last valid one is one less.
    const int32_t MapEnd = MapSize * TileSize;
    const int32_t Here = 10 * TileSize;
    // 256 + Land has the same low byte as Land, so a height cut down to a byte too early would hit
    // the path that stands at (10, 10). The values 0xffffffff and INT32_MAX look for checks that
    // overflow or treat large numbers as negative. Tile 0 lies within the map but on its edge
    // ring, where building is refused as well.
    const Case cases[] = {
        {"place west of the map", CommandFootpathPlace, -TileSize, Here, Land, Tarmac, 0, 0},
        {"place south of the map", CommandFootpathPlace, Here, MapEnd, Land, Tarmac, 0, 0},
        {"place far off", CommandFootpathPlace, INT32_MAX, INT32_MIN, Land, Tarmac, 0, 0},
        {"place on the map's edge ring", CommandFootpathPlace, 0, Here, Land, Tarmac, 0, 0},
        {"path type past the last", CommandFootpathPlace, Here, Here, Land, FootpathTypeCount, 0, 0},
        {"path type huge", CommandFootpathPlace, Here, Here, Land, 0xffffffff, 0, 0},
        {"addition past the last", CommandFootpathPlace, Here, Here, Land, Tarmac, 0, FootpathAdditionCount},
        {"slope past its bits", CommandFootpathPlace, Here, Here, Land, Tarmac, 0x10, 0},
        {"slope huge", CommandFootpathPlace, Here, Here, Land, Tarmac, 0xffffffff, 0},
        {"height negative", CommandFootpathPlace, Here, Here, -4, Tarmac, 0, 0},
        {"height past a byte", CommandFootpathPlace, Here, Here, 256 + Land, Tarmac, 0, 0},
        {"remove west of the map", CommandFootpathRemove, -1, Here, Land, 0, 0, 0},
        {"remove north of the map", CommandFootpathRemove, Here, -TileSize, Land, 0, 0, 0},
        {"remove at a negative height", CommandFootpathRemove, Here, Here, -Land, 0, 0, 0},
        {"remove past a byte of height", CommandFootpathRemove, Here, Here, 256 + Land, 0, 0, 0},
        {"remove where no path stands", CommandFootpathRemove, Here, Here, Land + 2, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FlatPark();
        // Gives a wrongly shortened height or position something to find: placing the same path
        // again would return 0 and removing it would succeed, so either slip would show.
        PathsPlace({{10, 10, Land, Tarmac, Level, 0}});
        GameStateSnapshot snapshot;
        GameCommandArgs args;
        // Filled in by hand, because Place and Remove take the height as a byte and would turn 256
        // + 14 into a valid 14 before the command saw it.
        args.x = c.x;
        args.y = c.y;
        args.z = c.z;
        // Type, slope and addition go in this order. The removal rows leave all three at 0.
        args.values[0] = c.type;
        args.values[1] = c.slope;
        args.values[2] = c.addition;
        EXPECT_EQ(GameCommandExecute(c.command, GameCommandFlagApply, args), GameCommandFailure);
        EXPECT_NE(GameCommandErrorText, GameCommandNoText);
        EXPECT_TRUE(snapshot.Unchanged());
    }
}

TEST(FootpathCommands, SlopeHeightRisesTowardsTheSlopeDirection) {
    struct Case {
        uint8_t slope;
        int32_t x;
        int32_t y;
        int32_t height;
    };
    // A slope climbs 16 units over a tile 32 wide, towards the side its direction names. Direction
    // 2 rises along +x: 0 at x 0, 8 at x 16 and 16 at x 31. Direction 0 is the mirror image, and
    // directions 1 and 3 do the same along y. In the last row x is 7 * 32 + 16 = 240, so only the
    // place within the tile, 16, counts and gives 8 again.
    const Case cases[] = {
        {Level, 0, 0, 0},        {Sloped | 0, 0, 16, 16},  {Sloped | 0, 31, 16, 0},
        {Sloped | 2, 0, 16, 0},  {Sloped | 2, 31, 16, 16}, {Sloped | 1, 16, 31, 16},
        {Sloped | 3, 16, 31, 0}, {Sloped | 2, 16, 0, 8},   {Sloped | 2, 32 * 7 + 16, 5, 8},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FootpathSlopeHeightAt(c.slope, c.x, c.y), c.height)
            << int(c.slope) << " " << c.x << "," << c.y;
}
