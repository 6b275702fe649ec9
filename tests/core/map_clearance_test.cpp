/*
 * Checks the two clearance tests: MapClearanceCheck for a box over chosen quarters of a tile, and
 * WallClearanceCheck for a single edge. MapWithTile lays out a flat map and gives the test tile
 * its slope, water and records, then each table row makes one call. Refusals are read from
 * GameCommandErrorText and the format arguments, and the kind of place from ClearanceResult. These
 * are globals, so the error text gets a marker value before each call. Ghost records are ignored
 * by the box check but still count against walls.
 */
#include <gtest/gtest.h>

#include "gfx/text_format.h"

#include <cstring>
#include <vector>

#include "core/game_command.h"
#include "core/game_state_image.h"
#include "core/map.h"
#include "core/map_clearance.h"
#include "rides/ride_type.h"
#include "rides/track_pieces.h"

namespace {

constexpr int TestTile = 10;
constexpr int32_t TileWorld = TestTile * TileSize;
// Higher than the 4 of the surrounding land, which leaves room for boxes that start below the
// surface.
constexpr uint8_t SurfaceBase = 16;

// A record on the test tile, given as it is stored: byte 0, byte 1, base, clearance, bytes 4-7.
using Record = MapElement;

// The type sits above the two lowest bits of byte 0, which hold the rotation, so LargeScenery | 1
// in the rows below is a piece turned once.
constexpr uint8_t Path = MapElementTypePath << 2;
constexpr uint8_t Track = MapElementTypeTrack << 2;
constexpr uint8_t SmallScenery = MapElementTypeSmallScenery << 2;
constexpr uint8_t Entrance = MapElementTypeEntrance << 2;
constexpr uint8_t Wall = MapElementTypeWall << 2;
constexpr uint8_t LargeScenery = MapElementTypeLargeScenery << 2;
constexpr uint8_t AllQuarters = 0x0f;
constexpr uint8_t BoxShrub = 0x28;
constexpr uint16_t BoxShrubName = 2067;
// A colonnade's first tile takes walls on its own edges 0 and 2 only.
constexpr uint8_t Colonnade = 3;
constexpr uint16_t ColonnadeName = TextLargeSceneryNameFirst + Colonnade;
// Byte 5 holds the tile's number within its object from bit 2 up, so tile 2 is stored as 0x08.
constexpr uint8_t ColonnadeTile(uint8_t tile) {
    return uint8_t(tile << 2);
}
// A flat straight's block takes walls on its own sides 1 and 3; the quarter turn's third block on
// sides 2 and 3. Ride 3 (type 5) allows walls beside its track, ride 4 (type 0) none.
constexpr uint8_t QuarterTurn = 16;
constexpr uint16_t RideType5Name = TextRideTypeNameFirst + 5;
constexpr uint16_t RideType0Name = TextRideTypeNameFirst + 0;

// A flat map at height 4, then the test tile's surface at SurfaceBase with the given slope and water,
// and the given records above it. Ride 3 is a ride of type 5.
void MapWithTile(uint8_t slope, uint8_t waterLevel, const std::vector<Record>& records) {
    // All slots are marked free first, then the start of the store gets one surface for each tile,
    // marked as the last of its tile. The tile pointers have to be rebuilt from that before
    // MapTileFirst can find the test tile.
    std::memset(GameState.mapElementStore, MapElementFreeSlot, sizeof(GameState.mapElementStore));
    for (int i = 0; i < MapTileCount; i++)
        GameState.mapElementStore[i] = MapElement{0, MapElementLastForTile, 4, 4, {0, 0, 1, 0}};
    TilePointersRebuild();
    MapElement& surface = *MapTileFirst(TestTile, TestTile);
    surface.baseHeight = SurfaceBase;
    surface.clearanceHeight = SurfaceBase;
    surface.SetSurfaceSlope(slope);
    surface.SetSurfaceWaterLevel(waterLevel);
    for (const Record& record : records) {
        MapElement* element = MapElementInsert(TileWorld, TileWorld, record.baseHeight, record.flags);
        // On failure this returns only from MapWithTile, not from the test that called it.
        ASSERT_NE(element, nullptr);
        // The insertion decides whether the element ends its tile's run. Copying the row over it
        // would wipe that mark, so it is read before and set again after; otherwise a walk over
        // the tile could miss its end.
        const bool last = element->IsLastForTile();
        *element = record;
        element->SetLastForTile(last);
    }
    GameState.rideArray[3].type = 5;
}

struct ClearanceCase {
    const char* name;
    uint8_t slope;
    uint8_t waterLevel;
    std::vector<Record> records;
    int tileX, tileY;
    // The box includes base but not top. In quarterByte the low four bits pick the quarters and
    // the high four relax the ground test for the same quarters, so 0x11 is quarter 0, relaxed,
    // while 0x21 relaxes quarter 1 and leaves quarter 0 strict.
    uint8_t base, top, quarterByte;
    bool blocked;
    uint16_t text;          // when blocked
    uint8_t result;         // ClearanceResult when not blocked
    uint16_t errorName = 0; // first format argument of text 1444
};

// Water level counts steps of 4: level 6 is height 24, so a box from 20 to 40 crosses the surface
// and one from 20 to 24 is under it. A relaxed quarter may reach 8 below the land at 16, so base 8
// passes and 7 fails; with all four relaxed, base 2 passes too. Slope 0x01 raises only corner 0,
// which stops a box in quarter 0 but not in quarter 2. A record is in the way only when both
// heights and quarters overlap: 0x03 and 0x0c share no bit.
TEST(MapClearance, BoxesAgainstLandWaterAndRecords) {
    // clang-format off
    const ClearanceCase cases[] = {
        {"tile 0 in x", 0, 0, {}, 0, TestTile, 16, 24, AllQuarters, true, TextOffEdgeOfMap, 0},
        {"tile 127 in x", 0, 0, {}, 127, TestTile, 16, 24, AllQuarters, true, TextOffEdgeOfMap, 0},
        {"tile 0 in y", 0, 0, {}, TestTile, 0, 16, 24, AllQuarters, true, TextOffEdgeOfMap, 0},
        {"tile 127 in y", 0, 0, {}, TestTile, 127, 16, 24, AllQuarters, true, TextOffEdgeOfMap, 0},
        {"flat land, box on it", 0, 0, {}, TestTile, TestTile, 16, 24, AllQuarters, false, 0, ClearanceAboveGround},
        {"one unit into the land", 0, 0, {}, TestTile, TestTile, 15, 24, AllQuarters, true, TextRaiseOrLowerLandFirst, 0},
        {"relaxed quarter, 8 below", 0, 0, {}, TestTile, TestTile, 8, 24, 0x11, false, 0, ClearanceAboveGround},
        {"relaxed quarter, 9 below", 0, 0, {}, TestTile, TestTile, 7, 24, 0x11, true, TextRaiseOrLowerLandFirst, 0},
        {"relaxing another quarter", 0, 0, {}, TestTile, TestTile, 8, 24, 0x21, true, TextRaiseOrLowerLandFirst, 0},
        {"no ground test", 0, 0, {}, TestTile, TestTile, 2, 24, 0xff, false, 0, ClearanceAboveGround},
        {"top at the land: underground", 0, 0, {}, TestTile, TestTile, 8, 16, AllQuarters, false, 0, ClearanceUnderground},
        {"raised corner 0 in quarter 0", 0x01, 0, {}, TestTile, TestTile, 16, 24, 0x01, true, TextRaiseOrLowerLandFirst, 0},
        {"raised corner 0, box in quarter 2", 0x01, 0, {}, TestTile, TestTile, 16, 24, 0x04, false, 0, ClearanceAboveGround},
        {"steep corner 0 needs 24", 0x1b, 0, {}, TestTile, TestTile, 23, 30, 0x01, true, TextRaiseOrLowerLandFirst, 0},
        {"steep corner 0 at 24", 0x1b, 0, {}, TestTile, TestTile, 24, 30, 0x01, false, 0, ClearanceAboveGround},
        {"steep corner 2 at 20", 0x1b, 0, {}, TestTile, TestTile, 20, 30, 0x04, false, 0, ClearanceAboveGround},
        {"partly above water", 0, 6, {}, TestTile, TestTile, 20, 40, AllQuarters, true, TextPartlyAboveBelowWater, 0},
        {"under water", 0, 6, {}, TestTile, TestTile, 20, 24, AllQuarters, false, 0, ClearanceAboveGround | ClearancePartlyInWater},
        {"above the water", 0, 6, {}, TestTile, TestTile, 24, 30, AllQuarters, false, 0, ClearanceAboveGround},
        {"ghost path", 0, 0, {{Path, AllQuarters | MapElementGhost, 20, 24, {}}}, TestTile, TestTile, 16, 24, AllQuarters, false, 0, ClearanceAboveGround},
        {"real path", 0, 0, {{Path, AllQuarters, 20, 24, {}}}, TestTile, TestTile, 16, 24, AllQuarters, true, TextFootpathInTheWay, 0},
        {"record's top at the box's base", 0, 0, {{Path, AllQuarters, 16, 20, {}}}, TestTile, TestTile, 20, 24, AllQuarters, false, 0, ClearanceAboveGround},
        {"record's base at the box's top", 0, 0, {{Path, AllQuarters, 24, 28, {}}}, TestTile, TestTile, 16, 24, AllQuarters, false, 0, ClearanceAboveGround},
        {"other quarters", 0, 0, {{SmallScenery, 0x03, 16, 30, {}}}, TestTile, TestTile, 16, 24, 0x0c, false, 0, ClearanceAboveGround},
        {"marked record", 0, 0, {{MapElementMarked, AllQuarters, 16, 30, {}}}, TestTile, TestTile, 16, 24, AllQuarters, false, 0, ClearanceAboveGround},
        {"ride entrance", 0, 0, {{Entrance, AllQuarters, 16, 30, {0}}}, TestTile, TestTile, 16, 24, AllQuarters, true, TextRideEntranceInTheWay, 0},
        {"ride exit", 0, 0, {{Entrance, AllQuarters, 16, 30, {1}}}, TestTile, TestTile, 16, 24, AllQuarters, true, TextRideExitInTheWay, 0},
        {"park entrance", 0, 0, {{Entrance, AllQuarters, 16, 30, {2}}}, TestTile, TestTile, 16, 24, AllQuarters, true, TextParkEntranceInTheWay, 0},
        {"unknown entrance kind", 0, 0, {{Entrance, AllQuarters, 16, 30, {7}}}, TestTile, TestTile, 16, 24, AllQuarters, true, TextObjectInTheWay, 0},
        {"wall with quarters", 0, 0, {{Wall, 0x01, 16, 30, {}}}, TestTile, TestTile, 16, 24, AllQuarters, true, TextObjectInTheWay, 0},
        {"track of ride 3", 0, 0, {{Track, AllQuarters, 16, 30, {0, 0, 0, 3}}}, TestTile, TestTile, 16, 24, AllQuarters, true, TextNamedThingInTheWay, 0, 257 + 5},
        {"track of an unused ride", 0, 0, {{Track, AllQuarters, 16, 30, {0, 0, 0, 255}}}, TestTile, TestTile, 16, 24, AllQuarters, true, TextObjectInTheWay, 0},
        {"large scenery object 7", 0, 0, {{LargeScenery, AllQuarters, 16, 30, {7, 0x04, 0, 0}}}, TestTile, TestTile, 16, 24, AllQuarters, true, TextNamedThingInTheWay, 0, 2014 + 7},
        {"small scenery named", 0, 0, {{SmallScenery, 0x03, 16, 30, {BoxShrub, 0, 0, 0}}}, TestTile, TestTile, 16, 24, 0x02, true, TextNamedThingInTheWay, 0, BoxShrubName},
        {"small scenery of an unknown type", 0, 0, {{SmallScenery, AllQuarters, 16, 30, {200, 0, 0, 0}}}, TestTile, TestTile, 16, 24, AllQuarters, true, TextObjectInTheWay, 0},
        {"first collision's message", 0, 0, {{Path, AllQuarters, 16, 20, {}}, {Entrance, AllQuarters, 18, 30, {1}}}, TestTile, TestTile, 16, 24, AllQuarters, true, TextFootpathInTheWay, 0},
    };
    // clang-format on
    for (const ClearanceCase& c : cases) {
        SCOPED_TRACE(c.name);
        MapWithTile(c.slope, c.waterLevel, c.records);
        // A copy of the whole store, made after the setup, to show that the check itself writes
        // nothing to the map.
        std::vector<MapElement> before(GameState.mapElementStore,
                                       GameState.mapElementStore + MapElementCount);
        // 0xffff marks that no message was set, so a call that passes must leave it in place. The
        // zeroed argument likewise shows that a message without a name leaves it alone.
        GameCommandErrorText = 0xffff;
        FormatArgsSet16(0, 0);
        // 5 and 20 are offsets inside the tile, so the check has to find the tile from a point
        // that is not its corner.
        bool blocked =
            MapClearanceCheck(c.tileX * TileSize + 5, c.tileY * TileSize + 20, c.base, c.top, c.quarterByte);
        EXPECT_EQ(blocked, c.blocked);
        if (c.blocked) {
            EXPECT_EQ(GameCommandErrorText, c.text);
            // The argument is stored low byte first: 2067 is 0x0813, kept as 0x13 and then 0x08.
            EXPECT_EQ(FormatArgs[0] | FormatArgs[1] << 8, c.errorName);
        } else {
            EXPECT_EQ(GameCommandErrorText, 0xffff);
            EXPECT_EQ(ClearanceResult, c.result);
        }
        EXPECT_EQ(std::memcmp(before.data(), GameState.mapElementStore, sizeof(GameState.mapElementStore)), 0)
            << "a check changed the map";
    }
}

// The wall is tried on flat, dry land along one edge, numbered 0 to 3. Only the tile's x varies; y
// stays on the test tile.
struct WallCase {
    const char* name;
    std::vector<Record> records;
    int tileX;
    uint8_t base, top, edge;
    bool blocked;
    uint16_t text;
    uint16_t errorName = 0; // first format argument of text 1444
};

// Edges are given as the map sees them, and the record's own edge is (edge - rotation) & 3. A
// colonnade turned once therefore has its edge 0 at edge 1, and turned three times at edge 3. A
// path blocks only where its bit for the edge is set in byte 6: 0x04 has bit 2 and stops edge 2,
// while 0x0b lacks it. A tile or block number past the end of its object or piece counts as closed
// on the edge tried.
TEST(MapClearance, WallEdgesAgainstRecords) {
    // clang-format off
    const WallCase cases[] = {
        {"off the edge", {}, 127, 16, 20, 0, true, TextOffEdgeOfMap},
        {"empty tile", {}, TestTile, 16, 20, 0, false, 0},
        {"path joined on the edge", {{Path, AllQuarters, 16, 20, {0, 0, 0x04, 0}}}, TestTile, 16, 20, 2, true, TextFootpathInTheWay},
        {"path joined elsewhere", {{Path, AllQuarters, 16, 20, {0, 0, 0x0b, 0}}}, TestTile, 16, 20, 2, false, 0},
        {"entrance", {{Entrance, AllQuarters, 16, 30, {2}}}, TestTile, 16, 20, 1, true, TextParkEntranceInTheWay},
        {"entrance below the wall", {{Entrance, AllQuarters, 8, 16, {2}}}, TestTile, 16, 20, 1, false, 0},
        {"ghosts still count", {{Entrance, AllQuarters | MapElementGhost, 16, 30, {0}}}, TestTile, 16, 20, 1, true, TextRideEntranceInTheWay},
        {"small scenery", {{SmallScenery, AllQuarters, 16, 30, {}}}, TestTile, 16, 20, 0, false, 0},
        {"other walls", {{Wall, 0, 16, 20, {}}}, TestTile, 16, 20, 0, false, 0},
        {"record without quarters", {{Entrance, 0, 16, 30, {0}}}, TestTile, 16, 20, 0, false, 0},
        {"marked surface", {{MapElementMarked, AllQuarters, 16, 30, {}}}, TestTile, 16, 20, 0, false, 0},
        {"colonnade's open edge", {{LargeScenery, AllQuarters, 16, 30, {Colonnade, ColonnadeTile(0), 0, 0}}}, TestTile, 16, 20, 2, false, 0},
        {"colonnade's closed edge", {{LargeScenery, AllQuarters, 16, 30, {Colonnade, ColonnadeTile(0), 0, 0}}}, TestTile, 16, 20, 1, true, TextNamedThingInTheWay, ColonnadeName},
        {"turned colonnade, edge 1 is its edge 0", {{LargeScenery | 1, AllQuarters, 16, 30, {Colonnade, ColonnadeTile(0), 0, 0}}}, TestTile, 16, 20, 1, false, 0},
        {"turned colonnade, edge 0 is its edge 3", {{LargeScenery | 1, AllQuarters, 16, 30, {Colonnade, ColonnadeTile(0), 0, 0}}}, TestTile, 16, 20, 0, true, TextNamedThingInTheWay, ColonnadeName},
        {"colonnade turned back, edge 3 is its edge 0", {{LargeScenery | 3, AllQuarters, 16, 30, {Colonnade, ColonnadeTile(0), 0, 0}}}, TestTile, 16, 20, 3, false, 0},
        {"colonnade's third tile", {{LargeScenery | 2, AllQuarters, 16, 30, {Colonnade, ColonnadeTile(2), 0, 0}}}, TestTile, 16, 20, 0, false, 0},
        {"colonnade tile past its object", {{LargeScenery, AllQuarters, 16, 30, {Colonnade, ColonnadeTile(3), 0, 0}}}, TestTile, 16, 20, 0, true, TextNamedThingInTheWay, ColonnadeName},
        {"colonnade below the wall", {{LargeScenery, AllQuarters, 8, 16, {Colonnade, ColonnadeTile(0), 0, 0}}}, TestTile, 16, 20, 1, false, 0},
        {"straight's side", {{Track, AllQuarters, 16, 20, {TrackPieceFlat, 0, 0, 3}}}, TestTile, 16, 20, 1, false, 0},
        {"straight's end", {{Track, AllQuarters, 16, 20, {TrackPieceFlat, 0, 0, 3}}}, TestTile, 16, 20, 0, true, TextNamedThingInTheWay, RideType5Name},
        {"turned straight, edge 0 is its side 3", {{Track | 1, AllQuarters, 16, 20, {TrackPieceFlat, 0, 0, 3}}}, TestTile, 16, 20, 0, false, 0},
        {"turned straight, edge 1 is its end", {{Track | 1, AllQuarters, 16, 20, {TrackPieceFlat, 0, 0, 3}}}, TestTile, 16, 20, 1, true, TextNamedThingInTheWay, RideType5Name},
        {"quarter turn's third block, open side", {{Track, AllQuarters, 16, 20, {QuarterTurn, 2, 0, 3}}}, TestTile, 16, 20, 2, false, 0},
        {"quarter turn's third block, closed side", {{Track, AllQuarters, 16, 20, {QuarterTurn, 2, 0, 3}}}, TestTile, 16, 20, 1, true, TextNamedThingInTheWay, RideType5Name},
        {"straight's side on a ride without walls beside", {{Track, AllQuarters, 16, 20, {TrackPieceFlat, 0, 0, 4}}}, TestTile, 16, 20, 1, true, TextNamedThingInTheWay, RideType0Name},
        {"track block past its piece", {{Track, AllQuarters, 16, 20, {TrackPieceFlat, 1, 0, 3}}}, TestTile, 16, 20, 1, true, TextNamedThingInTheWay, RideType5Name},
        {"track above the wall", {{Track, AllQuarters, 20, 24, {TrackPieceFlat, 0, 0, 3}}}, TestTile, 16, 20, 0, false, 0},
    };
    // clang-format on
    // The rows above rest on these table entries.
    ASSERT_EQ(TrackPieceWallEdges[TrackPieceFlat][0], 0x0a);
    // These masks hold one bit for each side: 0x0a above is sides 1 and 3, and 0x0c is sides 2 and
    // 3. If the tables change, the test stops here instead of failing row by row.
    ASSERT_EQ(TrackPieceWallEdges[QuarterTurn][2], 0x0c);
    ASSERT_FALSE(RideTypeInfo[5].flags & RideTypeFlagNoWallsBeside);
    ASSERT_TRUE(RideTypeInfo[0].flags & RideTypeFlagNoWallsBeside);
    // Once before the loop is enough, because MapWithTile sets only the type of ride 3.
    GameState.rideArray[4].type = 0;
    for (const WallCase& c : cases) {
        SCOPED_TRACE(c.name);
        MapWithTile(0, 0, c.records);
        GameCommandErrorText = 0xffff;
        EXPECT_EQ(WallClearanceCheck(c.tileX * TileSize, TileWorld, c.base, c.top, c.edge), c.blocked);
        EXPECT_EQ(GameCommandErrorText, c.blocked ? c.text : 0xffff);
        // The argument is not cleared between rows here, so a row without a name could still see
        // an earlier one.
        if (c.text == TextNamedThingInTheWay) {
            EXPECT_EQ(FormatArgs[0] | FormatArgs[1] << 8, c.errorName);
        }
        // Holds for refused walls too, not just for those that pass.
        EXPECT_EQ(ClearanceResult, ClearanceAboveGround);
    }
}

// Each of the low four slope bits raises its corner by 4, and bit 0x10 lifts the corner opposite
// the low one by 4 more. For 0x1b, bits 0, 1 and 3 are set: corner 2 stays at 16, corners 1 and 3
// stand at 20, and corner 0, opposite corner 2, at 24.
TEST(MapClearance, SurfaceCornerHeights) {
    struct Case {
        uint8_t slope;
        uint8_t corners[4];
    } cases[] = {
        {0x00, {16, 16, 16, 16}}, {0x01, {20, 16, 16, 16}}, {0x0f, {20, 20, 20, 20}},
        {0x1b, {24, 20, 16, 20}}, {0x17, {20, 24, 20, 16}}, {0x1e, {16, 20, 24, 20}},
        {0x1d, {20, 16, 20, 24}},
    };
    // A lone record outside the map store is enough, since the slope and base height are taken
    // from the record passed in.
    MapElement surface{0, MapElementLastForTile, 16, 16, {0, 0, 0, 0}};
    for (const Case& c : cases) {
        surface.SetSurfaceSlope(c.slope);
        for (uint8_t corner = 0; corner < 4; corner++)
            EXPECT_EQ(SurfaceCornerHeight(surface, corner), c.corners[corner])
                << int(c.slope) << " corner " << int(corner);
    }
}

} // namespace
