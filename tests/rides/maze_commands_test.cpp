// Writing whole maze tiles, as track designs build mazes: the tile's hedges, the ride's tile count,
// station and overview tile, the cost, and the checks a new tile must pass.
#include <gtest/gtest.h>

#include "park/pause.h"
#include "rides/maze.h"
#include "track_fixture.h"

using namespace track_fixture;

namespace {

constexpr int Row = 30;
constexpr int32_t MazeZ = Land * HeightUnitWorldZ;

int32_t Fill(int tileX, int tileY, uint16_t hedges, uint16_t flags = GameCommandFlagApply, int32_t z = MazeZ,
             uint8_t ride = TestRide) {
    return MazeTrackFillSend(World(tileX), World(tileY), z, ride, hedges, flags);
}

RideRecord& MazePark() {
    park_builder::FlatParkLay({.height = Land});
    return MakeRide(RideTypeHedgeMaze);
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
