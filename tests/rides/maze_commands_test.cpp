// The maze commands: carving, moving over and filling in quarters (37) with the hedges they share
// across tile edges, and writing whole tiles as track designs do (48); the ride's tile count,
// station and overview tile, the costs, the checks a new tile must pass, and taking a maze down.
#include <gtest/gtest.h>

#include "core/entrance.h"
#include "park/pause.h"
#include "rides/maze.h"
#include "rides/ride_commands.h"
#include "rides/ride_status.h"
#include "track_fixture.h"

using namespace track_fixture;

namespace {

constexpr int Row = 30;
constexpr int32_t MazeZ = Land * HeightUnitWorldZ;

int32_t Fill(int tileX, int tileY, uint16_t hedges, uint16_t flags = GameCommandFlagApply, int32_t z = MazeZ,
             uint8_t ride = TestRide) {
    return MazeTrackFillSend(World(tileX), World(tileY), z, ride, hedges, flags);
}

RideRecord& MazePark(const park_builder::ParkLand& land = {.height = Land}) {
    park_builder::FlatParkLay(land);
    return MakeRide(RideTypeHedgeMaze);
}

// Command 37 at the quarter of the tile given by its offsets (0 or 16) within the tile.
int32_t Set(int tileX, int tileY, int32_t dx, int32_t dy, uint8_t operation, uint8_t direction,
            uint16_t flags = GameCommandFlagApply) {
    return MazeTrackSetSend(World(tileX) + dx, World(tileY) + dy, MazeZ, TestRide, operation, direction,
                            flags);
}

const MapElement* MazeTileAt(int tileX, int tileY) {
    return TileFind(tileX, tileY, [](const MapElement& e) {
        return e.Type() == MapElementTypeTrack && e.TrackType() == TrackPieceMaze &&
               e.TrackRide() == TestRide;
    });
}
uint16_t Hedges(int tileX, int tileY) {
    const MapElement* tile = MazeTileAt(tileX, tileY);
    return tile == nullptr ? 0 : tile->MazeHedgeMask();
}
constexpr uint16_t Without(std::initializer_list<int> bits) {
    uint16_t mask = MazeAllHedges;
    for (int bit : bits)
        mask = uint16_t(mask & ~(1u << bit));
    return mask;
}

} // namespace

TEST(MazeTrackFill, WritesTheTileWithItsHedgesAndCountsItForTheRide) {
    RideRecord& ride = MazePark();
    const int32_t cost = Fill(Row, Row, 0x2301, 0);
    ASSERT_NE(cost, GameCommandFailure);
    EXPECT_TRUE(TrackRecords().empty()) << "a test pass changes nothing";
    const int64_t price = int64_t(RideTypePriceTable[RideTypeHedgeMaze].trackPriceFactor) *
                              TrackPiecePriceTable[TrackPieceMaze] >>
                          16;
    EXPECT_EQ(cost, int32_t(price / 2) * 10);

    ASSERT_EQ(Fill(Row, Row, 0x2301), cost);
    ASSERT_EQ(Fill(Row + 1, Row, 0xf0f0), cost);
    const std::vector<const MapElement*> tiles = TrackRecords();
    ASSERT_EQ(tiles.size(), 2u);
    EXPECT_EQ(tiles[0]->TrackType(), TrackPieceMaze);
    EXPECT_EQ(tiles[0]->Direction(), 0);
    EXPECT_EQ(tiles[0]->baseHeight, Land);
    EXPECT_EQ(tiles[0]->clearanceHeight, Land + 8);
    EXPECT_EQ(tiles[0]->MazeHedgeMask(), 0x2301) << "the hedges given, not a tile of hedge";
    EXPECT_EQ(tiles[1]->MazeHedgeMask(), 0xf0f0);
    EXPECT_EQ(ride.slidePersonOrMazeTiles, 2) << "the maze's tile count";
    EXPECT_EQ(ride.stationHeight[0], Land);
    EXPECT_EQ(ride.stationStart[0], 0);
    EXPECT_EQ(ride.overviewTile, uint16_t(Row | (Row << 8))) << "the first tile, not the second";
}

TEST(MazeTrackFill, ANewTileMustPassTheChecksOfBuildingOne) {
    struct Case {
        const char* what;
        uint8_t land, water;
        int32_t z;
        uint8_t rideType;
        uint16_t error;
    };
    constexpr uint8_t Hill = 40;
    const Case cases[] = {
        {"too high for the maze's supports", Land, 0, MazeZ + 8 * 16, RideTypeHedgeMaze, 1410},
        {"under water", Land, Land + 4, MazeZ, RideTypeHedgeMaze, 1115},
        {"below the land", Hill, 0, MazeZ, RideTypeHedgeMaze, 1117},
        {"a ride that is no maze", Land, 0, MazeZ, 0, 945},
    };
    for (const Case& c : cases) {
        park_builder::FlatParkLay({.height = Land});
        RideRecord& ride =
            MakeRide(c.rideType == RideTypeHedgeMaze ? uint8_t(RideTypeHedgeMaze) : TrackRideType());
        SetLand(Row, Row, c.land, 0, c.water);
        EXPECT_EQ(Fill(Row, Row, 0x1111, GameCommandFlagApply, c.z), GameCommandFailure) << c.what;
        EXPECT_EQ(GameCommandErrorText, c.error) << c.what;
        EXPECT_TRUE(TrackRecords().empty()) << c.what;
        EXPECT_EQ(ride.slidePersonOrMazeTiles, 0) << c.what;
    }
    // A ride index past the store and a tile already taken are refused too.
    MazePark();
    EXPECT_EQ(Fill(Row, Row, 0x1111, GameCommandFlagApply, MazeZ, RideCount), GameCommandFailure);
    ASSERT_NE(Fill(Row, Row, 0x1111), GameCommandFailure);
    EXPECT_EQ(Fill(Row, Row, 0x2222), GameCommandFailure) << "the tile is taken";
    EXPECT_EQ(TrackRecords().size(), 1u);
}

TEST(MazeTrackFill, RefusedWhilePausedUnlessSentWithoutTheErrorWindow) {
    MazePark();
    GamePaused |= GamePausedFlag;
    EXPECT_EQ(Fill(Row, Row, 0x1111), GameCommandFailure);
    EXPECT_EQ(GameCommandErrorText, TextNotAllowedWhilePaused);
    EXPECT_NE(Fill(Row, Row, 0x1111, GameCommandFlagApply | GameCommandFlagNoErrorWindow),
              GameCommandFailure);
    GamePaused = 0;
}

TEST(MazeTrackSet, TheFirstTileIsAllHedgeButItsQuarterAndBecomesTheOverviewTile) {
    RideRecord& ride = MazePark();
    const int32_t cost = Set(Row, Row, 0, 0, MazeOperationBuild, MazeDirectionNone, 0);
    ASSERT_NE(cost, GameCommandFailure);
    EXPECT_GT(cost, 0);
    EXPECT_TRUE(TrackRecords().empty()) << "a test pass changes nothing";
    EXPECT_EQ(Set(Row, Row, 0, 0, MazeOperationBuild, MazeDirectionNone), cost);
    EXPECT_EQ(Hedges(Row, Row), 0xfff7);
    EXPECT_EQ(ride.slidePersonOrMazeTiles, 1);
    EXPECT_EQ(ride.overviewTile, uint16_t(Row | (Row << 8)));
    EXPECT_EQ(ride.stationHeight[0], Land);
    EXPECT_EQ(ride.stationStart[0], 0);
    EXPECT_EQ(GameCommandPosition.x, World(Row) + 8) << "the cost floats over the quarter's centre";

    // Carving on in the tile costs nothing; a new tile built with a direction leaves the overview.
    EXPECT_EQ(Set(Row, Row, 0, 16, MazeOperationBuild, 1), 0);
    EXPECT_EQ(Set(Row, Row + 1, 0, 0, MazeOperationBuild, 1), cost);
    EXPECT_EQ(ride.slidePersonOrMazeTiles, 2);
    EXPECT_EQ(ride.overviewTile, uint16_t(Row | (Row << 8)));
}

TEST(MazeTrackSet, CarvingAcrossATileEdgeOpensTheHedgeInBothTiles) {
    struct Case {
        const char* what;
        uint8_t direction;
        int32_t fromX, fromY; // the quarter carved from in tile A, at (Row, Row)
        int otherX, otherY;   // tile B, which the carving makes
        uint8_t quarterB, hedgeB, hedgeA;
    };
    const Case cases[] = {
        {"towards -x", 0, 0, 0, Row - 1, Row, 15, 12, 1},
        {"towards +y", 1, 0, 16, Row, Row + 1, 3, 0, 5},
        {"towards +x", 2, 16, 0, Row + 1, Row, 3, 1, 12},
        {"towards -y", 3, 0, 0, Row, Row - 1, 7, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RideRecord& ride = MazePark();
        ASSERT_NE(Fill(Row, Row, MazeAllHedges), GameCommandFailure);
        const WorldDelta step = DirectionDeltaTable[c.direction];
        ASSERT_NE(MazeTrackSetSend(World(Row) + c.fromX + step.x / 2, World(Row) + c.fromY + step.y / 2,
                                   MazeZ, TestRide, MazeOperationBuild, c.direction, GameCommandFlagApply),
                  GameCommandFailure);
        EXPECT_EQ(Hedges(c.otherX, c.otherY), Without({c.quarterB, c.hedgeB}));
        EXPECT_EQ(Hedges(Row, Row), Without({c.hedgeA})) << "the same hedge, seen from the tile carved from";
        EXPECT_EQ(ride.slidePersonOrMazeTiles, 2);
    }
}

TEST(MazeTrackSet, FillingInTheLastOpenQuarterTakesTheTileAway) {
    RideRecord& ride = MazePark();
    ASSERT_NE(Fill(Row, Row, Without({3, 0})), GameCommandFailure); // quarter (0, 0) open to -y
    ASSERT_NE(Fill(Row, Row - 1, Without({7, 5})), GameCommandFailure);
    // From the quarter at (0, 16), heading +y, the quarter behind is filled.
    EXPECT_EQ(Set(Row, Row, 0, 16, MazeOperationFill, 1, GameCommandFlagApply | GameCommandFlagNoErrorWindow),
              0);
    EXPECT_EQ(MazeTileAt(Row, Row), nullptr);
    EXPECT_EQ(ride.slidePersonOrMazeTiles, 1);
    EXPECT_EQ(Hedges(Row, Row - 1), Without({7})) << "the neighbour's side of the edge hedge grows back";

    // Filling a quarter that leaves others open keeps the tile.
    ASSERT_NE(Fill(Row, Row, Without({3, 7, 2})), GameCommandFailure);
    EXPECT_EQ(Set(Row, Row, 0, 16, MazeOperationFill, 1), 0);
    EXPECT_EQ(Hedges(Row, Row), Without({7}));
    EXPECT_EQ(ride.slidePersonOrMazeTiles, 2);
}

TEST(MazeTrackSet, MovingChangesNothingAndNeedsATile) {
    RideRecord& ride = MazePark();
    ASSERT_NE(Fill(Row, Row, Without({3})), GameCommandFailure);
    EXPECT_EQ(Set(Row, Row, 0, 16, MazeOperationMove, 1), 0);
    EXPECT_EQ(Hedges(Row, Row), Without({3}));
    // Moving or filling where no tile stands fails, without a message of its own.
    for (uint8_t operation : {MazeOperationMove, MazeOperationFill}) {
        GameCommandErrorText = 0;
        EXPECT_EQ(Set(Row, Row + 1, 0, 0, operation, 1), GameCommandFailure);
        EXPECT_EQ(GameCommandErrorText, GameCommandNoText);
    }
    EXPECT_EQ(TrackRecords().size(), 1u);
    EXPECT_EQ(ride.slidePersonOrMazeTiles, 1);
}

TEST(MazeTrackSet, BuildingIsRefusedWhilePausedMovingAndFillingInWithoutTheErrorWindowRun) {
    MazePark();
    ASSERT_NE(Fill(Row, Row, Without({3, 2, 7})), GameCommandFailure);
    GamePaused |= GamePausedFlag;
    constexpr uint16_t Quiet = GameCommandFlagApply | GameCommandFlagNoErrorWindow;
    EXPECT_EQ(Set(Row, Row + 1, 0, 0, MazeOperationBuild, 1), GameCommandFailure);
    EXPECT_EQ(GameCommandErrorText, TextNotAllowedWhilePaused);
    EXPECT_EQ(Set(Row, Row, 0, 16, MazeOperationMove, 1, Quiet), 0);
    EXPECT_EQ(Set(Row, Row, 0, 16, MazeOperationFill, 1, Quiet), 0);
    EXPECT_EQ(Hedges(Row, Row), Without({7}));
    GamePaused = 0;
}

TEST(MazeCommands, APositionOffTheMapIsRefusedAndAnEdgeTowardsItIsNeverRead) {
    RideRecord& ride = MazePark({.height = Land, .ownedFirst = 0, .ownedLast = MapSize - 1});
    const int32_t last = World(MapSize);
    for (const auto& [x, y] : {std::pair{-16, 0}, {0, -16}, {last, 0}, {0, last + 16}}) {
        EXPECT_EQ(MazeTrackSetSend(x, y, MazeZ, TestRide, MazeOperationBuild, MazeDirectionNone,
                                   GameCommandFlagApply),
                  GameCommandFailure);
        EXPECT_EQ(MazeTrackFillSend(x, y, MazeZ, TestRide, MazeAllHedges, GameCommandFlagApply),
                  GameCommandFailure);
    }
    EXPECT_TRUE(TrackRecords().empty());

    // Nothing is built on the map's edge, but a saved game may hold a maze tile in its corner:
    // carving and filling there towards -x and -y reach past the map.
    MapElement* corner = MapElementInsert(0, 0, Land, 0x0f);
    ASSERT_NE(corner, nullptr);
    corner->TrackInit({.clearanceHeight = Land + 8, .piece = TrackPieceMaze, .ride = TestRide});
    corner->SetMazeHedgeMask(MazeAllHedges);
    ride.slidePersonOrMazeTiles = 1;
    EXPECT_NE(Set(0, 0, 0, 0, MazeOperationBuild, 2), GameCommandFailure); // from -x: hedge 1 on the edge
    EXPECT_NE(Set(0, 0, 0, 0, MazeOperationBuild, 1), GameCommandFailure); // from -y: hedge 0
    EXPECT_EQ(Hedges(0, 0), Without({3, 1, 0}));
    EXPECT_NE(Set(0, 0, 0, 0, MazeOperationFill, 2),
              GameCommandFailure); // the quarter behind lies off the map
    EXPECT_EQ(Hedges(0, 0), Without({3, 1, 0}));
    EXPECT_NE(Set(0, 0, 0, 16, MazeOperationFill, 1), GameCommandFailure); // fills (0, 0), edges past the map
    EXPECT_EQ(MazeTileAt(0, 0), nullptr);
    EXPECT_EQ(ride.slidePersonOrMazeTiles, 0);
}

TEST(MazeCommands, DemolishingAMazeFillsEveryTileAwayForNothing) {
    RideRecord& ride = MazePark();
    const int32_t cash = GameState.parkRecord.cash;
    for (int k = 0; k < 3; k++)
        ASSERT_NE(Set(Row, Row + k, 0, 0, MazeOperationBuild, k == 0 ? MazeDirectionNone : 1),
                  GameCommandFailure);
    ASSERT_EQ(TrackRecords().size(), 3u);
    ASSERT_EQ(ride.slidePersonOrMazeTiles, 3);
    const int32_t spent = cash - GameState.parkRecord.cash;
    EXPECT_EQ(RideDemolishSend(TestRide), 0)
        << "filling an existing tile in costs nothing and refunds nothing";
    EXPECT_TRUE(TrackRecords().empty());
    EXPECT_EQ(GameState.parkRecord.cash, cash - spent);
    EXPECT_EQ(RideGet(TestRide), nullptr);
}

TEST(MazeCommands, AMazeWithItsEntranceAndExitOpens) {
    RideRecord& ride = MazePark();
    for (int k = 0; k < 2; k++)
        ASSERT_NE(Set(Row, Row + k, 0, 0, MazeOperationBuild, k == 0 ? MazeDirectionNone : 1),
                  GameCommandFailure);
    EXPECT_EQ(RideSetStatusSend(TestRide, RideStatusOpen), GameCommandFailure) << "no entrance yet";
    // The entrance faces the first tile from -y, the exit the second from +y.
    ASSERT_NE(RideEntranceExitPlaceSend(World(Row), World(Row - 1), TestRide, 0, 0, 1), GameCommandFailure);
    ASSERT_NE(RideEntranceExitPlaceSend(World(Row), World(Row + 2), TestRide, 1, 0, 3), GameCommandFailure);
    ASSERT_NE(RideSetStatusSend(TestRide, RideStatusOpen), GameCommandFailure) << GameCommandErrorText;
    EXPECT_EQ(ride.status, RideStatusOpen);
    EXPECT_EQ(Hedges(Row, Row) & 0x2001, 0) << "the hedges in front of the entrance open";
    // The stations are counted again whenever a tile goes; the tiles' hedges are no block number
    // that could make the entrance and exit look as if they faced nothing.
    ASSERT_NE(Hedges(Row, Row) & 0x0f, 0);
    RideStationsReassign(TestRide);
    EXPECT_EQ(ride.stationEntrance[0], uint16_t(Row | (Row - 1) << 8));
    EXPECT_EQ(ride.stationExit[0], uint16_t(Row | (Row + 2) << 8));
}
