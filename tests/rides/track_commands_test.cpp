/*
 * Drives the track commands for placing, removing and setting brake speed against a small park
 * built afresh by TrackPark or FlatPark, then reads back the map elements and the ride record. A
 * command returns its cost, negative for a refund, or GameCommandFailure with the reason in
 * GameCommandErrorText. That text, the map and the rides are global state, so a test reads the
 * text right after the refused command and before the next one. Station tests mostly place the end
 * piece and let the command work out which tiles become beginning, middle and end. Several tests
 * also check what a refused command left behind.
 */
#include <gtest/gtest.h>

#include "core/footpath.h"
#include "core/map_animation.h"
#include "core/map_clearance.h"
#include "core/walls.h"
#include "support/state_snapshot.h"
#include "track_fixture.h"

using namespace track_fixture;

namespace {

// Serves as both the x and the y tile. Tests reach up to 12 tiles to either side of it, so moving
// it close to a map edge would make placements fail for the wrong reason.
constexpr int Row = 30;
constexpr int32_t TrackZ = 32; // 4 steps above the land

// Passes on what Place returns, so a caller can tell cost from failure. Successive calls with
// falling tileX lay pieces in travel order for direction 0.
int32_t PlaceFlat(int tileX, uint8_t piece = TrackPieceFlat, uint8_t direction = 0, int tileY = Row) {
    return Place(World(tileX), World(tileY), TrackZ, piece, direction);
}

// Gives the first track element on the tile only, so it suits tiles with a single piece. 0xff
// means no track, which lets an expected list show a gap.
uint8_t TypeAt(int tileX, int tileY = Row) {
    for (const MapElement* element = MapTileFirst(tileX, tileY);; element++) {
        if (element->Type() == MapElementTypeTrack) return element->TrackType();
        // Tested after the type, so that the last element on the tile is looked at too before the
        // walk ends.
        if (element->IsLastForTile()) return 0xff;
    }
}

// Platform pieces from tile `first` down x: the travel direction 0 heads towards -x, so the
// platform's beginning is its highest x.
std::vector<uint8_t> PlatformTypes(int first, int count) {
    std::vector<uint8_t> types;
    for (int index = 0; index < count; index++)
        types.push_back(TypeAt(first - index));
    return types;
}

} // namespace

TEST(TrackPiecePlace, BuildsEveryBlockWithItsRidePieceAndDirection) {
    RideRecord& ride = TrackPark();
    const int32_t x = World(Row);
    const int32_t y = World(Row);
    // Direction 1 instead of 0 makes the test notice a block whose offset or quarters were not
    // rotated.
    ASSERT_NE(Place(x, y, TrackZ, 16, 1), GameCommandFailure);
    ASSERT_EQ(TrackRecords().size(), 7u);
    for (uint8_t block = 0; block < 7; block++) {
        const MapElement* element = BlockAt(x, y, TrackZ, 16, 1, block);
        ASSERT_NE(element, nullptr) << int(block);
        EXPECT_EQ(element->Direction(), 1);
        EXPECT_FALSE(element->TrackHasChainLift());
        // The two clearances are added before the division, so their remainders count together: 27
        // + 5 gives 32 / 4 = 8, while dividing each first would give 6 + 1 = 7. The base adds 32 /
        // 4 = 8.
        const uint8_t expectedTop = uint8_t(
            TrackZ / 4 +
            (RideTrackBlockTables[16][block].clearance + RideTypeLimits[ride.type].clearanceAdded) / 4);
        EXPECT_EQ(element->clearanceHeight, expectedTop);
        // The table holds quarters for direction 0. They are turned once for direction 1, and the
        // mask keeps just the four quarter bits that the element is compared by.
        EXPECT_EQ(element->Quarters(),
                  track_shape::RotateQuarters(RideTrackBlockTables[16][block].quarters, 1) & 0x0f);
    }
    // The first piece of a ride gives it its overview tile.
    EXPECT_EQ(uint16_t{ride.overviewTile}, Row | (Row << 8));
}

TEST(TrackPiecePlace, TheTestPassChangesNothing) {
    TrackPark();
    const GameStateSnapshot before;
    // The final 0 leaves out GameCommandFlagApply, so the command only checks and prices the
    // piece. It must succeed here, because a refusal would leave the state unchanged as well and
    // prove nothing.
    EXPECT_NE(Place(World(Row), World(Row), TrackZ + 8, 40, 2, 0), GameCommandFailure);
    EXPECT_TRUE(before.Unchanged());
}

TEST(TrackPiecePlace, RefusesWithTheFirstFailingChecksMessage) {
    struct Case {
        const char* name;
        uint8_t piece;
        int32_t z;
        uint16_t text;
    };
    // Heights are z / 4: 984 gives a base of 246 and 1008 gives 252, which still fits a byte
    // although the top no longer does. Level pieces sit on multiples of 16, so 40 is refused for
    // them, while piece 4 sits 8 off that grid and is refused at 32.
    const Case cases[] = {
        {"below 16", TrackPieceFlat, 0, 902},
        {"top above 252", 4, 984, 903},
        {"top beyond 255", TrackPieceFlat, 1008, 903},
        {"off the half-height grid", 4, 32, GameCommandNoText},
        {"off the level grid", TrackPieceFlat, 40, GameCommandNoText},
    };
    for (const Case& test : cases) {
        TrackPark();
        // Cleared for each case, so that a text left by the case before cannot satisfy this one.
        GameCommandErrorText = 0;
        EXPECT_EQ(Place(World(Row), World(Row), test.z, test.piece, 0), GameCommandFailure) << test.name;
        EXPECT_EQ(GameCommandErrorText, test.text) << test.name;
        EXPECT_TRUE(TrackRecords().empty()) << test.name;
    }
}

TEST(TrackPiecePlace, ArgumentsFromADesignFileAreRangeChecked) {
    struct Case {
        const char* name;
        uint32_t ride;
        uint32_t piece;
        uint32_t direction;
        int32_t x = World(Row);
    };
    // Each row breaks one argument and keeps the others valid, so the refusal can be put down to
    // that argument. The extreme x values would also overflow if an offset were added before the
    // range check.
    const Case cases[] = {
        {"far off the map", TestRide, TrackPieceFlat, 0, INT32_MAX},
        {"off the map below", TestRide, TrackPieceFlat, 0, INT32_MIN},
        {"piece past the tables", TestRide, TrackPieceCount, 0},
        {"piece far past the tables", TestRide, 0x100, 0},
        {"direction past 3", TestRide, TrackPieceFlat, 4},
        {"diagonal direction", TestRide, TrackPieceFlat, 5},
        {"ride past the store", RideCount, TrackPieceFlat, 0},
        {"a free ride record", 7, TrackPieceFlat, 0},
    };
    TrackPark();
    // Makes the last case true: index 7 is within the store, yet no ride lives there.
    GameState.rideArray[7].type = RideTypeNone;
    for (const Case& test : cases) {
        GameCommandArgs args = TrackPiecePlaceArgs(test.x, World(Row), TrackZ, 0, 0, 0);
        // The values are written as full 32-bit numbers. Passed through a uint8_t parameter such
        // as PlaceFlat has, 0x100 would become 0, the valid flat piece, and the case would test
        // nothing.
        args.values[0] = test.ride;
        args.values[1] = test.piece;
        args.values[2] = test.direction;
        EXPECT_EQ(GameCommandExecute(GameCommand::TrackPiecePlace, GameCommandFlagApply, args),
                  GameCommandFailure)
            << test.name;
    }
    EXPECT_TRUE(TrackRecords().empty());
}

TEST(TrackPiecePlace, GroundAndWaterRules) {
    // A piece across a tile whose land rises over it stands partly below ground.
    constexpr uint8_t Hill = 60; // above any piece at TrackZ
    TrackPark();
    // Direction 0 heads towards -x, so the hill lies under a later block of piece 38 while its
    // first block stands clear above the land.
    SetLand(Row - 1, Row, Hill);
    EXPECT_EQ(Place(World(Row), World(Row), TrackZ, 38, 0), GameCommandFailure);
    EXPECT_EQ(GameCommandErrorText, 916);

    // The on-ride photo section stands above ground only.
    TrackPark();
    SetLand(Row, Row, Hill);
    EXPECT_EQ(Place(World(Row), World(Row), TrackZ, TrackPieceOnRidePhoto, 0), GameCommandFailure);
    EXPECT_EQ(GameCommandErrorText, 1117);
    // Ordinary track may run underground.
    EXPECT_NE(Place(World(Row), World(Row), TrackZ, TrackPieceFlat, 0), GameCommandFailure);

    // Under water only pieces made for it.
    TrackPark();
    // Water level 4 puts the surface at height 16, which is z 64. The piece at z 16 rests on the
    // land and is therefore submerged.
    SetLand(Row, Row, Land, 0, 4);
    EXPECT_EQ(Place(World(Row), World(Row), 16, TrackPieceFlat, 0), GameCommandFailure);
    EXPECT_EQ(GameCommandErrorText, 1115);
    EXPECT_TRUE(TrackRecords().empty());
}

TEST(TrackPiecePlace, OneOnRidePhotoPerRide) {
    RideRecord& ride = TrackPark();
    ASSERT_NE(PlaceFlat(Row, TrackPieceOnRidePhoto), GameCommandFailure);
    EXPECT_TRUE(ride.lifecycleFlags & RideLifecycleOnRidePhoto);
    // Another tile is used on purpose: on the same one the refusal could come from the piece
    // already standing there and not from the ride's photo flag.
    EXPECT_EQ(PlaceFlat(Row - 1, TrackPieceOnRidePhoto), GameCommandFailure);
    EXPECT_EQ(GameCommandErrorText, 1745);
    // Taking it away allows another.
    ASSERT_NE(Remove(World(Row), World(Row), TrackZ, TrackPieceOnRidePhoto, 0), GameCommandFailure);
    EXPECT_FALSE(ride.lifecycleFlags & RideLifecycleOnRidePhoto);
    EXPECT_NE(PlaceFlat(Row - 1, TrackPieceOnRidePhoto), GameCommandFailure);
}

TEST(TrackPiecePlace, ChainLiftOnASteepPieceNeedsTheTypesAllowance) {
    FlatPark(Land);
    int strict = -1;
    int allowing = -1;
    // Finds the lowest type without the steep chain lift allowance and the lowest with it, passing
    // over water types, which could not be placed on this dry park.
    for (int type = 0; type < RideTypeCount; type++) {
        if (RideTypeInfo[type].flags & RideTypeFlagOnWater) continue;
        // The first conditional asks whether the slot for this kind of type is still empty, and
        // the second picks that same slot to assign to. Both must test the same flag, or a type
        // would land in the wrong slot.
        if ((RideTypeTrackFlags[type] & RideTypeTrackFlagSteepChainLift) ? allowing < 0 : strict < 0)
            ((RideTypeTrackFlags[type] & RideTypeTrackFlagSteepChainLift) ? allowing : strict) = type;
    }
    ASSERT_GE(strict, 0);
    MakeRide(uint8_t(strict));
    // Piece 5 is steep and piece 4 gentle. Both sit 8 above the level grid, hence TrackZ + 8, so
    // that the height check does not refuse them first.
    EXPECT_EQ(Place(World(Row), World(Row), TrackZ + 8, 5, 0, GameCommandFlagApply, true),
              GameCommandFailure);
    EXPECT_EQ(GameCommandErrorText, 1493);
    // A gentle slope takes a chain lift, which the record keeps.
    ASSERT_NE(Place(World(Row), World(Row), TrackZ + 8, 4, 0, GameCommandFlagApply, true),
              GameCommandFailure);
    EXPECT_TRUE(BlockAt(World(Row), World(Row), TrackZ + 8, 4, 0)->TrackHasChainLift());
    // The type table may hold no such type, and then this half is left out. Ride 1 builds two rows
    // away, clear of the piece the first ride has just placed.
    if (allowing >= 0) {
        MakeRide(uint8_t(allowing), 1);
        EXPECT_NE(Place(World(Row), World(Row + 2), TrackZ + 8, 5, 0, GameCommandFlagApply, true, 0, 1),
                  GameCommandFailure);
    }
}

TEST(TrackPiecePlace, RefusedWhilePausedUnlessAllowed) {
    TrackPark();
    PauseToggle();
    EXPECT_EQ(PlaceFlat(Row), GameCommandFailure);
    EXPECT_EQ(GameCommandErrorText, 2029);
    // The same piece on the same tile now succeeds, so the pause alone caused the refusal, and
    // GameCommandFlagNoErrorWindow is what lets a command through it.
    EXPECT_NE(Place(World(Row), World(Row), TrackZ, TrackPieceFlat, 0,
                    GameCommandFlagApply | GameCommandFlagNoErrorWindow),
              GameCommandFailure);
}

TEST(TrackPiecePlace, GhostsAndWaterAnimations) {
    TrackPark();
    ASSERT_NE(
        Place(World(Row), World(Row), TrackZ, TrackPieceFlat, 0, GameCommandFlagApply | GameCommandFlagGhost),
        GameCommandFailure);
    EXPECT_TRUE(BlockAt(World(Row), World(Row), TrackZ, TrackPieceFlat, 0)->IsGhost());
    // A ghost is no obstacle: the real piece goes where the ghost stands.
    EXPECT_NE(PlaceFlat(Row), GameCommandFailure);

    // Read just before the placement because a new animation is appended: the old count is then
    // the index of the new entry.
    const uint16_t before = GameState.mapAnimationCount;
    ASSERT_NE(PlaceFlat(Row - 1, TrackPieceWaterfalls), GameCommandFailure);
    ASSERT_EQ(GameState.mapAnimationCount, before + 1);
    EXPECT_EQ(GameState.mapAnimationList[before].type, MapAnimationWaterfalls);
}

TEST(TrackPiecePlace, BrakesAndBoostersKeepTheirSpeed) {
    TrackPark();
    ASSERT_NE(Place(World(Row), World(Row), TrackZ, TrackPieceBrakes, 0, GameCommandFlagApply, false, 20),
              GameCommandFailure);
    MapElement* brakes = BlockAt(World(Row), World(Row), TrackZ, TrackPieceBrakes, 0);
    // The speed is stored halved, so 20 is kept as 10.
    EXPECT_EQ(brakes->TrackPieceData(), 10);

    GameCommandArgs args;
    args.x = World(Row);
    args.y = World(Row);
    args.z = TrackZ;
    args.values[0] = TrackPieceBrakes;
    args.values[1] = 0xffff; // only the field's bits are kept
    EXPECT_EQ(GameCommandExecute(GameCommand::TrackBrakeSpeedSet, GameCommandFlagApply, args), 0);
    // 15 is the largest value four bits can hold. The type and ride are read next to show that the
    // surplus bits of 0xffff did not spill into neighbouring fields.
    EXPECT_EQ(brakes->TrackPieceData(), 15);
    EXPECT_EQ(brakes->TrackType(), TrackPieceBrakes);
    EXPECT_EQ(brakes->TrackRide(), TestRide);

    // A station piece keeps its station number there: it has no speed to set.
    ASSERT_NE(PlaceFlat(Row - 3, TrackPieceStationEnd), GameCommandFailure);
    // Only x and the piece values change from here on; y and z keep the values set for the brakes.
    args.x = World(Row - 3);
    args.values[0] = TrackPieceStationEnd;
    args.values[1] = 8;
    EXPECT_EQ(GameCommandExecute(GameCommand::TrackBrakeSpeedSet, GameCommandFlagApply, args),
              GameCommandFailure);
    EXPECT_EQ(BlockAt(World(Row - 3), World(Row), TrackZ, TrackPieceStationEnd, 0)->TrackPieceData(), 0);
    // Nothing there.
    args.values[0] = TrackPieceBooster;
    EXPECT_EQ(GameCommandExecute(GameCommand::TrackBrakeSpeedSet, GameCommandFlagApply, args),
              GameCommandFailure);
}

TEST(TrackPiecePlace, BrakeSpeedCostShowsAtThePiece) {
    TrackPark();
    ASSERT_NE(Place(World(Row), World(Row), TrackZ, TrackPieceBrakes, 0), GameCommandFailure);
    // The previous command leaves its position elsewhere; each speed change shows at its own tile,
    // also when it is refused.
    const int tiles[] = {Row, Row + 2};
    for (int tileX : tiles) {
        SCOPED_TRACE(tileX);
        // Moves GameCommandPosition to another tile, so that the checks below cannot pass on the
        // value left by the previous round. The piece is removed at the end of the round to free
        // the tile for the next one.
        ASSERT_NE(PlaceFlat(Row - 3), GameCommandFailure);
        // Any category other than ride construction would do; it shows that the send function sets
        // the category itself.
        ExpenditureCategory = ExpenditureLandscaping * 4;
        // The offsets 5 and 9 are points inside the tile. The expected position is the tile's
        // centre, 16 from its corner on both axes, whatever the point given.
        TrackBrakeSpeedSetSend(World(tileX) + 5, World(Row) + 9, TrackZ, TrackPieceBrakes, 6);
        EXPECT_EQ(GameCommandPosition.x, World(tileX) + 16);
        EXPECT_EQ(GameCommandPosition.y, World(Row) + 16);
        EXPECT_EQ(GameCommandPosition.z, TrackZ);
        EXPECT_EQ(ExpenditureCategory, ExpenditureRideConstruction * 4);
        ASSERT_NE(Remove(World(Row - 3), World(Row), TrackZ, TrackPieceFlat, 0), GameCommandFailure);
    }
}

TEST(TrackPieceRemove, AnyBlockRemovesTheWholePiece) {
    TrackPark();
    ASSERT_NE(Place(World(Row), World(Row), TrackZ, 16, 3), GameCommandFailure);
    // Block offsets are stored for direction 0, so the offset is rotated by the piece's direction
    // to find the tile where block 4 really stands.
    const TrackBlockRecord& block = RideTrackBlockTables[16][4];
    const TrackOffset offset = TrackOffsetRotate(block.x, block.y, 3);
    // The wrong direction or block finds nothing and removes nothing.
    EXPECT_EQ(Remove(World(Row) + offset.x, World(Row) + offset.y, TrackZ, 16, 2, 4), GameCommandFailure);
    EXPECT_EQ(Remove(World(Row) + offset.x, World(Row) + offset.y, TrackZ, 16, 3, 3), GameCommandFailure);
    // Piece 16 has blocks 0 to 6, so 7 is the first index past its table.
    EXPECT_EQ(Remove(World(Row) + offset.x, World(Row) + offset.y, TrackZ, 16, 3, 7), GameCommandFailure);
    EXPECT_EQ(TrackRecords().size(), 7u);
    EXPECT_NE(Remove(World(Row) + offset.x, World(Row) + offset.y, TrackZ, 16, 3, 4), GameCommandFailure);
    EXPECT_TRUE(TrackRecords().empty());
}

TEST(TrackPieceRemove, RefundsInFullBeforeOpeningAnd70PercentAfter) {
    RideRecord& ride = TrackPark();
    // On a hill, so that the supports are paid for too.
    for (int x = Row - 3; x <= Row; x++)
        SetLand(x, Row, 2);
    const int32_t cost = Place(World(Row), World(Row), 64, 38, 0);
    ASSERT_NE(cost, GameCommandFailure);
    // Supports are counted from the land at height 2 up to the base at 64 / 4 = 16, in whole
    // groups of four: 14 / 4 is 3, giving 12.
    const int32_t value = PieceValue(ride.type, 38, 4 * ((64 / 4 - 2) / 4));
    EXPECT_EQ(cost, value * 10);
    // The last 0 is the flags argument. The refund is quoted without removing the piece, which
    // must still stand for the second removal after opening.
    EXPECT_EQ(Remove(World(Row), World(Row), 64, 38, 0, 0, 0), -value * 10);
    // Only this flag differs between the two refunds, so it alone turns the factor of 10 into 7.
    ride.lifecycleFlags |= RideLifecycleOpenedOnce;
    EXPECT_EQ(Remove(World(Row), World(Row), 64, 38, 0), -value * 7);
    EXPECT_TRUE(TrackRecords().empty());
}

TEST(TrackStations, PlatformsOfOneToThirteenTiles) {
    for (int length = 1; length <= 13; length++) {
        SCOPED_TRACE(length);
        RideRecord& ride = TrackPark();
        for (int index = 0; index < length - 1; index++)
            ASSERT_NE(PlaceFlat(Row - index, TrackPieceStationEnd), GameCommandFailure);
        const int32_t last = PlaceFlat(Row - (length - 1), TrackPieceStationEnd);
        // The first twelve tiles have already been accepted at this point; only the thirteenth is
        // refused.
        if (length == 13) {
            EXPECT_EQ(last, GameCommandFailure);
            EXPECT_EQ(GameCommandErrorText, 1110);
            continue;
        }
        ASSERT_NE(last, GameCommandFailure);
        std::vector<uint8_t> expected(length, TrackPieceStationMiddle);
        // The order of these two lines matters at length 1, where front and back are the same tile
        // and the end piece must win.
        expected.front() = TrackPieceStationBegin;
        expected.back() = TrackPieceStationEnd;
        EXPECT_EQ(PlatformTypes(Row, length), expected);
        EXPECT_EQ(ride.stationCount, 1);
        // The start is the tile at the end piece, the lowest x. For length 3 that is 30 - 2 = 28,
        // packed with y = 30.
        EXPECT_EQ(uint16_t{ride.stationStart[0]}, (Row - (length - 1)) | (Row << 8));
        EXPECT_EQ(ride.stationLength[0], length);
        EXPECT_EQ(ride.stationHeight[0], TrackZ / 4);
        EXPECT_EQ(ride.stationDeparture[0], 1);
    }
}

TEST(TrackStations, PlatformsGrowAtEitherEndAndJoin) {
    RideRecord& ride = TrackPark();
    ASSERT_NE(PlaceFlat(Row, TrackPieceStationEnd), GameCommandFailure);
    ASSERT_NE(PlaceFlat(Row - 2, TrackPieceStationEnd), GameCommandFailure);
    EXPECT_EQ(ride.stationCount, 2);
    // The gap between two platforms joins them into one.
    ASSERT_NE(PlaceFlat(Row - 1, TrackPieceStationMiddle), GameCommandFailure);
    EXPECT_EQ(ride.stationCount, 1);
    // 2, 3, 1 are beginning, middle and end in travel order. The tiles at Row and Row - 2 were
    // both end pieces before, so joining rewrites the first of them.
    EXPECT_EQ(PlatformTypes(Row, 3), (std::vector<uint8_t>{2, 3, 1}));
    EXPECT_EQ(uint16_t{ride.stationStart[0]}, (Row - 2) | (Row << 8));
    EXPECT_EQ(ride.stationLength[0], 3);
    // A station piece facing another way is a platform of its own.
    ASSERT_NE(PlaceFlat(Row - 3, TrackPieceStationEnd, 2), GameCommandFailure);
    EXPECT_EQ(ride.stationCount, 2);
    EXPECT_EQ(TypeAt(Row - 2), TrackPieceStationEnd);
}

TEST(TrackStations, FourStationsAtMost) {
    RideRecord& ride = TrackPark();
    // Stations go at Row, Row - 3, Row - 6 and Row - 9. The two free tiles between them keep the
    // platforms from joining.
    for (int station = 0; station < 4; station++)
        ASSERT_NE(PlaceFlat(Row - 3 * station, TrackPieceStationEnd), GameCommandFailure);
    EXPECT_EQ(ride.stationCount, 4);
    // A fifth platform is refused; a tile added to one of the four is not.
    EXPECT_EQ(PlaceFlat(Row - 12, TrackPieceStationEnd), GameCommandFailure);
    EXPECT_EQ(GameCommandErrorText, 980);
    // Extends the fourth platform to three tiles, which gives it a middle that can be taken out
    // below.
    ASSERT_NE(PlaceFlat(Row - 10, TrackPieceStationEnd), GameCommandFailure);
    ASSERT_NE(PlaceFlat(Row - 11, TrackPieceStationEnd), GameCommandFailure);
    EXPECT_EQ(ride.stationCount, 4);

    // Splitting the platform at Row - 9 .. Row - 11 would make a fifth station.
    EXPECT_EQ(Remove(World(Row - 10), World(Row), TrackZ, TrackPieceStationMiddle, 0), GameCommandFailure);
    EXPECT_EQ(GameCommandErrorText, 980);
    // The refused removal must leave the types alone too, not just the station count.
    EXPECT_EQ(PlatformTypes(Row - 9, 3), (std::vector<uint8_t>{2, 3, 1}));
    // Its end may go.
    ASSERT_NE(Remove(World(Row - 11), World(Row), TrackZ, TrackPieceStationEnd, 0), GameCommandFailure);
    EXPECT_EQ(ride.stationCount, 4);
    EXPECT_EQ(PlatformTypes(Row - 9, 2), (std::vector<uint8_t>{2, 1}));
}

TEST(TrackStations, RemovingAPlatformTileSplitsIt) {
    RideRecord& ride = TrackPark();
    // Level track right behind the platform, which the split must leave alone.
    ASSERT_NE(PlaceFlat(Row + 1), GameCommandFailure);
    for (int index = 0; index < 5; index++)
        ASSERT_NE(PlaceFlat(Row - index, TrackPieceStationEnd), GameCommandFailure);
    ASSERT_NE(Remove(World(Row - 2), World(Row), TrackZ, TrackPieceStationMiddle, 0), GameCommandFailure);
    EXPECT_EQ(ride.stationCount, 2);
    // From Row + 1 down: level track, a platform of two, the gap shown as 0xff, and another
    // platform of two.
    EXPECT_EQ(PlatformTypes(Row + 1, 6), (std::vector<uint8_t>{0, 2, 1, 0xff, 2, 1}));
    // The lengths are added because the test does not depend on which half keeps station 0.
    EXPECT_EQ(ride.stationLength[0] + ride.stationLength[1], 4);

    // The beginning goes: the tile behind it is level track and stays so.
    ASSERT_NE(Remove(World(Row), World(Row), TrackZ, TrackPieceStationBegin, 0), GameCommandFailure);
    EXPECT_EQ(TypeAt(Row + 1), TrackPieceFlat);
    EXPECT_EQ(TypeAt(Row - 1), TrackPieceStationEnd);
    // The platform at Row and Row - 1 has shrunk to one tile, which is an end piece and still a
    // station.
    EXPECT_EQ(ride.stationCount, 2);
    // The last tile of a platform takes its station with it.
    ASSERT_NE(Remove(World(Row - 1), World(Row), TrackZ, TrackPieceStationEnd, 0), GameCommandFailure);
    EXPECT_EQ(ride.stationCount, 1);
    EXPECT_EQ(TypeAt(Row + 1), TrackPieceFlat);
}

TEST(TrackStations, ABaseIsAStationOfItsOwn) {
    RideRecord& ride = TrackPark();
    ASSERT_NE(PlaceFlat(Row, 110, 1), GameCommandFailure);
    EXPECT_EQ(ride.stationCount, 1);
    EXPECT_EQ(uint16_t{ride.stationStart[0]}, Row | (Row << 8));
    ASSERT_NE(Remove(World(Row), World(Row), TrackZ, 110, 1), GameCommandFailure);
    EXPECT_EQ(ride.stationCount, 0);
    EXPECT_EQ(uint16_t{ride.stationStart[0]}, RideStationNone);
}

TEST(TrackPieceEdges, WallsStandBesideTrackButNotAcrossIt) {
    TrackPark();
    ASSERT_NE(PlaceFlat(Row, TrackPieceFlat, 1), GameCommandFailure);
    auto wall = [](uint8_t edge) {
        GameCommandArgs args = TileArgs(Row, Row, edge, 0);
        args.values[2] = WallNoColour;
        return GameCommandExecute(GameCommand::WallPlace, GameCommandFlagApply, args);
    };
    // Direction 1 runs along +y: walls on the -x and +x edges, none on the -y and +y ones.
    const bool allowedOnSide =
        GameState.rideArray[TestRide].type < RideTypeCount &&
        !(RideTypeInfo[GameState.rideArray[TestRide].type].flags & RideTypeFlagNoWallsBeside);
    EXPECT_EQ(wall(0) != GameCommandFailure, allowedOnSide);
    EXPECT_EQ(wall(1), GameCommandFailure);
    EXPECT_EQ(wall(3), GameCommandFailure);
}

TEST(TrackPieceEdges, APathJoinsAStallAtItsFrontOnly) {
    TrackPark();
    // z 16 is the height of the land, so the stall and both paths stand at the same level. The two
    // path tiles touch only at a corner and cannot join each other, which leaves the stall as
    // their only possible neighbour.
    ASSERT_NE(Place(World(Row), World(Row), 16, 118, 1), GameCommandFailure);
    // Direction 1: the front faces +y.
    GameCommandArgs front = FootpathPlaceArgs(Row, Row + 1, Land, 1, 0, 0);
    ASSERT_NE(GameCommandExecute(GameCommand::FootpathPlace, GameCommandFlagApply, front),
              GameCommandFailure);
    GameCommandArgs side = FootpathPlaceArgs(Row + 1, Row, Land, 1, 0, 0);
    ASSERT_NE(GameCommandExecute(GameCommand::FootpathPlace, GameCommandFlagApply, side), GameCommandFailure);
    // The tile's first element is its surface, so the path is the one after it.
    const MapElement* frontPath = MapTileFirst(Row, Row + 1) + 1;
    const MapElement* sidePath = MapTileFirst(Row + 1, Row) + 1;
    ASSERT_EQ(frontPath->Type(), MapElementTypePath);
    EXPECT_EQ(frontPath->PathEdges(), 1 << 3); // towards -y, the stall
    EXPECT_EQ(sidePath->PathEdges(), 0);
}

// Arguments as a damaged design file might give them: every command answers, and what stands
// afterwards is always whole pieces.
TEST(TrackPiecePlace, ArbitraryArgumentsLeaveOnlyWholePieces) {
    TrackPark();
    uint32_t seed = 12345;
    auto next = [&seed] {
        // Unsigned arithmetic wraps by definition, so the fixed seed gives the same sequence on
        // each run of a build. The shift drops the low bits, which repeat after short cycles in a
        // generator of this kind.
        seed = seed * 1103515245u + 12345u;
        return seed >> 8;
    };
    for (int round = 0; round < 3000; round++) {
        // A third of the rounds remove, and of the others those divisible by 7 set a brake speed.
        // Placing gets the largest share, so that pieces pile up for the rest to act on.
        const GameCommand command = round % 3 == 0   ? GameCommand::TrackPieceRemove
                                    : round % 7 == 0 ? GameCommand::TrackBrakeSpeedSet
                                                     : GameCommand::TrackPiecePlace;
        GameCommandArgs args;
        // Every fiftieth round throws x far off the map; otherwise it falls within about 13 tiles
        // from Row - 6. z gets stray bits above the low 16 about half of the time.
        args.x = int32_t(World(Row - 6) + next() % 400) - (round % 50 == 0 ? 0x40000000 : 0);
        args.y = int32_t(World(Row - 6) + next() % 400);
        args.z = int32_t(next() % 1200) | int32_t(next() % 2 ? (next() & 0xff) << 16 : 0);
        // Placing takes the ride first and the piece second, while the other two commands take the
        // piece first. The ranges run past the valid pieces and directions, so both good and bad
        // values occur.
        args.values[0] = command == GameCommand::TrackPiecePlace ? next() % 2 : next() % 180;
        args.values[1] = command == GameCommand::TrackPiecePlace ? next() % 180 : next() % 6;
        args.values[2] = next() % 20;
        args.values[3] = next() % 2;
        GameCommandExecute(command, GameCommandFlagApply, args);
    }
    // Without any track the checks below would pass without testing anything.
    ASSERT_FALSE(TrackRecords().empty());
    for (const MapElement* element : TrackRecords()) {
        ASSERT_LT(element->TrackType(), TrackPieceCount);
        ASSERT_LT(element->TrackSequence(), TrackPieceBlockCount(element->TrackType()));
    }
    // Each piece found from any of its blocks has all of them.
    for (int tileY = Row - 12; tileY < Row + 12; tileY++)
        for (int tileX = Row - 12; tileX < Row + 12; tileX++)
            for (const MapElement* element = MapTileFirst(tileX, tileY);; element++) {
                TrackPieceOrigin origin;
                // Works back from this block to the piece's origin, and false means there is no
                // piece to check here. Starting from each block in turn means that a piece missing
                // any block is caught from whichever blocks survive.
                if (TrackPieceOriginOf(World(tileX), World(tileY), *element, origin)) {
                    for (int block = 0; block < TrackPieceBlockCount(origin.piece); block++)
                        EXPECT_NE(BlockAt(origin.x, origin.y, origin.z, origin.piece, origin.direction,
                                          uint8_t(block), element->TrackRide()),
                                  nullptr);
                }
                if (element->IsLastForTile()) break;
            }
}

namespace {

// The first ride type for which `wanted` holds, or RideTypeNone.
template <typename Wanted> uint8_t TypeWhere(Wanted wanted) {
    for (int type = 0; type < RideTypeCount; type++)
        if (wanted(uint8_t(type))) return uint8_t(type);
    return RideTypeNone;
}

} // namespace

TEST(TrackPiecePlace, SupportsReachAsHighAsTheTypeAllows) {
    // With a limit below 40 the formula further down gives at most z 640, far from the general
    // height ceiling, so the support limit is what refuses the piece.
    const uint8_t type = TypeWhere([](uint8_t t) {
        return !(RideTypeInfo[t].flags & (RideTypeFlagOnWater | RideTypeFlagStationPerPiece)) &&
               RideTypeSupportHeightLimit(t) < 40;
    });
    if (type == RideTypeNone) GTEST_SKIP() << "no ride type with a support height limit";
    FlatPark(Land);
    MakeRide(type);
    const int32_t limit = RideTypeSupportHeightLimit(type);
    const int32_t clearance =
        (RideTrackBlockTables[0][0].clearance + RideTypeLimits[type].clearanceAdded) / 4;
    // The highest level piece whose top stays within the limit, and one step higher.
    const int32_t highest = ((Land + limit * 4 + 3 - clearance) / 4) * 16;
    EXPECT_NE(Place(World(Row), World(Row), highest, TrackPieceFlat, 0), GameCommandFailure) << highest;
    EXPECT_EQ(Place(World(Row - 1), World(Row), highest + 16, TrackPieceFlat, 0), GameCommandFailure);
    EXPECT_EQ(GameCommandErrorText, 1410);
}

TEST(TrackPiecePlace, WaterRidesFloatAtTheWaterLevel) {
    const uint8_t type =
        TypeWhere([](uint8_t t) { return (RideTypeInfo[t].flags & RideTypeFlagOnWater) != 0; });
    if (type == RideTypeNone) GTEST_SKIP() << "no ride type on water";
    FlatPark(Land);
    MakeRide(type);
    SetLand(Row, Row, Land, 0, 3);     // water surface at height 12
    SetLand(Row - 1, Row, Land, 0, 3); // and beside it
    // z 48 is the water's own height, so only the lack of water at Row - 3 can be the cause. The
    // next attempt has water but stands one level step, 16, above it.
    EXPECT_EQ(Place(World(Row - 3), World(Row), 48, TrackPieceFlat, 0), GameCommandFailure);
    EXPECT_EQ(GameCommandErrorText, 1116); // dry land
    EXPECT_EQ(Place(World(Row), World(Row), 64, TrackPieceFlat, 0), GameCommandFailure);
    EXPECT_EQ(GameCommandErrorText, 1116); // above the water
    ASSERT_NE(Place(World(Row), World(Row), 48, TrackPieceFlat, 0), GameCommandFailure);
    // The surface element records that a water ride covers it, and removing the piece has to clear
    // that mark again.
    EXPECT_TRUE(Surface(Row, Row).SurfaceHasWaterRideTrack());
    ASSERT_NE(Remove(World(Row), World(Row), 48, TrackPieceFlat, 0), GameCommandFailure);
    EXPECT_FALSE(Surface(Row, Row).SurfaceHasWaterRideTrack());
}

TEST(TrackStations, EachPieceAStationOnTypesThatSaySo) {
    const uint8_t type = TypeWhere([](uint8_t t) {
        return (RideTypeInfo[t].flags & RideTypeFlagStationPerPiece) &&
               !(RideTypeInfo[t].flags & RideTypeFlagOnWater);
    });
    if (type == RideTypeNone) GTEST_SKIP() << "no ride type whose station pieces are stations each";
    FlatPark(Land);
    RideRecord& ride = MakeRide(type);
    for (int index = 0; index < 4; index++)
        ASSERT_NE(PlaceFlat(Row - index, TrackPieceStationEnd), GameCommandFailure);
    // These four tiles touch, and on other types they would form a single platform. Here each
    // counts alone, so the fifth meets the limit of four stations.
    EXPECT_EQ(ride.stationCount, 4);
    EXPECT_EQ(ride.stationLength[0], 0);
    EXPECT_EQ(PlaceFlat(Row - 4, TrackPieceStationEnd), GameCommandFailure);
    EXPECT_EQ(GameCommandErrorText, 980);
    ASSERT_NE(Remove(World(Row - 1), World(Row), TrackZ, TrackPieceStationEnd, 0), GameCommandFailure);
    // Taking out an inner tile removes just its own station, since there is no platform to split.
    EXPECT_EQ(ride.stationCount, 3);
}
