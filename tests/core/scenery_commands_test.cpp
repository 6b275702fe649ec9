/*
 * Checks scenery building and removal through the command layer, the click handlers above it and
 * the lists the scenery tool offers. The price and range tests rebuild a small furnished park for
 * each case, turn a table row into command arguments and compare a snapshot with the live state
 * after the call. A call without the apply flag may only quote a price, a refused call must leave
 * the state as it was, and an applied one must move cash by the quoted sum. The game state is
 * global, so the park has to exist before a snapshot or a tile's record is taken.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/large_scenery.h"
#include "core/scenery_command.h"
#include "core/scenery_tool.h"
#include "core/small_scenery.h"
#include "core/walls.h"
#include "scenery_fixture.h"
#include "support/state_snapshot.h"
#include "support/window_readers.h"

using namespace scenery_fixture;

namespace {

struct CommandCase {
    const char* name;
    GameCommand command;
    int32_t x;
    int32_t y;
    int32_t z;
    // The meaning depends on the command: small scenery takes type and quarter, its removal byte 0
    // and type, a wall edge, type and colour, large scenery direction, object and two colours.
    // Values left out of a row are zero.
    uint32_t values[4];
};

GameCommandArgs ArgsOf(const CommandCase& c) {
    GameCommandArgs args;
    args.x = c.x;
    args.y = c.y;
    args.z = c.z;
    for (int i = 0; i < 4; i++)
        args.values[i] = c.values[i];
    return args;
}

// A park with something of each kind to remove: a shrub in quarter 0 of tile (5, 5), a colonnade
// from (8, 8) along +y, and a fence on edge 1 of tile (12, 12).
void ParkWithScenery() {
    FlatOwnedPark();
    // Positions are world units, 32 to a tile: 160 is tile 5, 256 is tile 8 and 384 is tile 12.
    const CommandCase builds[] = {
        {"shrub", GameCommand::SmallSceneryPlace, 160, 160, 0, {0x28, 0}},
        {"colonnade", GameCommand::LargeSceneryPlace, 256, 256, 0, {0, 3, 1, 2}},
        {"fence", GameCommand::WallPlace, 384, 384, 0, {1, 0, WallNoColour}},
    };
    for (const CommandCase& c : builds) {
        GameCommandArgs args = ArgsOf(c);
        // Building with the free flag leaves cash at the fixture's amount, which the price checks
        // rely on. A failed ASSERT returns from this helper alone, which is why it has to return
        // void.
        ASSERT_NE(GameCommandExecute(c.command, GameCommandFlagApply | GameCommandFlagFree, args),
                  GameCommandFailure)
            << c.name;
    }
}

// The shrub's byte 0 and bytes 4-7 as the view's remove click sends them.
uint32_t ShrubByte0() {
    // TileRecords leaves out the surface, so index 0 is the shrub, the one other record on this
    // tile.
    return TileRecords(5, 5).at(0).SmallSceneryTypeAndDirection();
}

} // namespace

TEST(SceneryCommands, EveryTestPassChangesNothingAndTheApplyPassCostsTheSame) {
    struct Case {
        CommandCase command;
        int32_t cost;
    };
    // A negative cost is a refund. The colonnade covers tiles (8, 8) to (8, 10), so its removal at
    // y = 320 names the far end and still has to take the whole object.
    const Case cases[] = {
        {{"place a tree", GameCommand::SmallSceneryPlace, 320, 320, 0, {0x00, 0}}, 70},
        {{"place a shrub beside the first", GameCommand::SmallSceneryPlace, 160, 160, 0, {0x28, 2}}, 20},
        {{"remove the shrub", GameCommand::SmallSceneryRemove, 160, 160, LandBase, {0, 0x28}}, 0},
        {{"place a temple", GameCommand::LargeSceneryPlace, 448, 160, 0, {2, 2, 0, 0}}, 1200},
        {{"remove the colonnade by its last tile", GameCommand::LargeSceneryRemove, 256, 320, LandBase, {}},
         -180},
        {{"place a fence", GameCommand::WallPlace, 384, 384, 0, {3, 12, WallNoColour}}, 40},
        {{"replace a fence", GameCommand::WallPlace, 384, 384, 0, {1, 5, 4}}, 50},
        {{"remove a fence", GameCommand::WallRemove, 384, 384, 0, {1}}, 0},
    };
    for (const Case& c : cases) {
        ParkWithScenery();
        GameCommandArgs args = ArgsOf(c.command);
        // The table is filled before any park exists, so the row holds 0 and the real byte is read
        // from the shrub just built.
        if (c.command.command == GameCommand::SmallSceneryRemove) args.values[0] = ShrubByte0();
        GameStateSnapshot before;
        // Flags of 0 make this the test pass: it must return the price and touch nothing.
        EXPECT_EQ(GameCommandExecute(c.command.command, 0, args), c.cost) << c.command.name;
        EXPECT_TRUE(before.Unchanged()) << c.command.name;
        EXPECT_EQ(GameCommandExecute(c.command.command, GameCommandFlagApply, args), c.cost)
            << c.command.name;
        // Guards against an apply pass that quotes the right price without acting; two of the
        // removals cost 0, so cash alone would not show it.
        EXPECT_FALSE(before.Unchanged()) << c.command.name;
        EXPECT_EQ(Cash(), FixtureCash - c.cost) << c.command.name;
        // Spending is booked as a negative amount: the temple gives -1200, while the colonnade's
        // refund gives +180.
        EXPECT_EQ(GameState.parkRecord.expenditureTable[0][ExpenditureLandscaping], -c.cost)
            << c.command.name;
    }
}

TEST(SceneryCommands, ArgumentsOutOfRangeFailCleanly) {
    // Several rows would hit a real object if a value were cut to a byte: 256 + LandBase becomes
    // LandBase, and 0x10c becomes 0x0c. They fail only if the range is checked before narrowing.
    const CommandCase cases[] = {
        {"small scenery: x below the map", GameCommand::SmallSceneryPlace, -32, 160, 0, {0x00, 0}},
        {"small scenery: x past the map", GameCommand::SmallSceneryPlace, 4096, 160, 0, {0x00, 0}},
        {"small scenery: y far past the map", GameCommand::SmallSceneryPlace, 160, 0x7fffffff, 0, {0x00, 0}},
        {"small scenery: unknown type", GameCommand::SmallSceneryPlace, 320, 320, 0, {138, 0}},
        {"small scenery: huge type", GameCommand::SmallSceneryPlace, 320, 320, 0, {0xffffffff, 0}},
        {"small scenery: quarter 4", GameCommand::SmallSceneryPlace, 320, 320, 0, {0x28, 4}},
        {"remove small scenery: unknown type",
         GameCommand::SmallSceneryRemove,
         160,
         160,
         LandBase,
         {0x0c, 200}},
        {"remove small scenery: base past 255",
         GameCommand::SmallSceneryRemove,
         160,
         160,
         256 + LandBase,
         {0x0c, 0x28}},
        {"remove small scenery: negative base", GameCommand::SmallSceneryRemove, 160, 160, -1, {0x0c, 0x28}},
        {"remove small scenery: byte 0 past 255",
         GameCommand::SmallSceneryRemove,
         160,
         160,
         LandBase,
         {0x10c, 0x28}},
        {"remove small scenery: off the map",
         GameCommand::SmallSceneryRemove,
         4096,
         160,
         LandBase,
         {0x0c, 0x28}},
        {"wall: edge 4", GameCommand::WallPlace, 384, 384, 0, {4, 0, WallNoColour}},
        {"wall: type 37", GameCommand::WallPlace, 384, 384, 0, {0, 37, WallNoColour}},
        {"wall: colour 32", GameCommand::WallPlace, 384, 384, 0, {0, 5, 32}},
        {"wall: off the map", GameCommand::WallPlace, -1, 384, 0, {0, 0, WallNoColour}},
        {"remove wall: edge 4", GameCommand::WallRemove, 384, 384, 0, {4}},
        {"remove wall: huge edge", GameCommand::WallRemove, 384, 384, 0, {0xffffffff}},
        {"remove wall: off the map", GameCommand::WallRemove, 384, 4096, 0, {1}},
        {"large scenery: direction 4", GameCommand::LargeSceneryPlace, 320, 320, 0, {4, 0, 0, 0}},
        {"large scenery: object 11", GameCommand::LargeSceneryPlace, 320, 320, 0, {0, 11, 0, 0}},
        {"large scenery: primary colour 32", GameCommand::LargeSceneryPlace, 320, 320, 0, {0, 0, 32, 0}},
        {"large scenery: secondary colour 99", GameCommand::LargeSceneryPlace, 320, 320, 0, {0, 0, 0, 99}},
        {"large scenery: off the map", GameCommand::LargeSceneryPlace, 4096, 320, 0, {0, 0, 0, 0}},
        {"remove large scenery: base 256", GameCommand::LargeSceneryRemove, 256, 256, 256 + LandBase, {}},
        {"remove large scenery: negative base", GameCommand::LargeSceneryRemove, 256, 256, -4, {}},
        {"remove large scenery: off the map", GameCommand::LargeSceneryRemove, -32, 256, LandBase, {}},
        {"remove large scenery: nothing there", GameCommand::LargeSceneryRemove, 320, 320, LandBase, {}},
    };
    for (const CommandCase& c : cases) {
        ParkWithScenery();
        GameCommandArgs args = ArgsOf(c);
        GameStateSnapshot before;
        // The apply flag is set so that a missed range check would show up as a changed state, not
        // just as a wrong return value.
        EXPECT_EQ(GameCommandExecute(c.command, GameCommandFlagApply, args), GameCommandFailure) << c.name;
        // A position off the map is refused without a message of its own.
        if (WorldInMap(c.x, c.y))
            EXPECT_NE(GameCommandErrorText, GameCommandNoText) << c.name;
        else
            EXPECT_EQ(GameCommandErrorText, GameCommandNoText) << c.name;
        EXPECT_TRUE(before.Unchanged()) << c.name;
    }
}

TEST(SceneryTool, ListsOfferOnlyResearchedItems) {
    // With no item researched, each tab must come out empty, hidden and without a selection.
    std::memset(GameState.parkRecord.sceneryItemsInvented, 0,
                sizeof GameState.parkRecord.sceneryItemsInvented);
    SceneryToolInit();
    EXPECT_EQ(SceneryTab, 0);
    EXPECT_EQ(SceneryRotation, 2);
    EXPECT_EQ(SceneryPrimaryColour, 0x18);
    EXPECT_EQ(ScenerySecondaryColour, 6);
    for (int tab = 0; tab < SceneryTabCount; tab++) {
        EXPECT_EQ(SceneryTabLists[tab][0], SceneryItemNone) << tab;
        EXPECT_EQ(SceneryTabButtonX[tab], SceneryTabHidden) << tab;
        EXPECT_EQ(SceneryTabSelection[tab], SceneryItemNone) << tab;
    }

    // Two trees, a fence type and a large object of the "Walls and Roofs" tab.
    const uint16_t invented[] = {0x005, 0x001, 0x20c, 0x301};
    for (uint16_t item : invented) {
        // Each item owns one bit: 0x20c is 524, so word 16, bit 12. The old word is kept in the OR
        // because items 0x005 and 0x001 share word 0.
        uint32_t word = GameState.parkRecord.sceneryItemsInvented[item / 32];
        GameState.parkRecord.sceneryItemsInvented[item / 32] = word | 1u << (item % 32);
    }
    SceneryToolInit();
    // Tree 5 is researched first in the array above, yet tree 1 is expected first: the order of
    // research does not decide the order of the list.
    const uint16_t trees[] = {0x001, 0x005, SceneryItemNone};
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(SceneryTabLists[0][i], trees[i]);
    EXPECT_EQ(SceneryTabLists[3][0], 0x20c);
    EXPECT_EQ(SceneryTabLists[4][0], 0x301);
    EXPECT_EQ(SceneryTabLists[4][1], SceneryItemNone);
    // The selection falls on the first item of the tab's new list.
    EXPECT_EQ(SceneryTabSelection[0], 0x001);
    EXPECT_EQ(SceneryTabSelection[4], 0x301);
    // Visible tabs are packed from x = 4 in steps of 35, and hidden ones take no room: tabs 0, 3
    // and 4 land at 4, 39 and 74.
    const int16_t buttons[SceneryTabCount] = {4, -1, -1, 39, 74, -1, -1, -1, -1, -1, -1, -1};
    for (int tab = 0; tab < SceneryTabCount; tab++)
        EXPECT_EQ(SceneryTabButtonX[tab], buttons[tab]) << tab;
}

TEST(SceneryTool, MasterListsHoldEveryObjectOnce) {
    // Sizes include the closing SceneryItemNone, so 41 means 40 items.
    const int sizes[SceneryTabCount] = {41, 22, 7, 16, 7, 24, 9, 8, 10, 11, 9, 26};
    int seen[0x400] = {};
    for (int tab = 0; tab < SceneryTabCount; tab++) {
        int count = 0;
        while (SceneryTabMasterLists[tab][count] != SceneryItemNone) {
            // The mask keeps the index inside the 0x400 counters; the terminator has already ended
            // the loop.
            seen[SceneryTabMasterLists[tab][count] & 0x3ff]++;
            count++;
        }
        EXPECT_EQ(count + 1, sizes[tab]) << tab;
    }
    for (int type = 0; type < SmallSceneryTypeCount; type++)
        EXPECT_EQ(seen[type], 1) << type;
    for (int object = 0; object < LargeSceneryObjectCount; object++)
        EXPECT_EQ(seen[SceneryItemLargeFirst + object], 1) << object;
    // A wall type with no price is expected in none of the lists, every other one exactly once.
    for (int type = 0; type < WallTypeCount; type++)
        EXPECT_EQ(seen[SceneryItemWallFirst + type], WallTypeCost[type] != 0 ? 1 : 0) << type;
}

TEST(SceneryCommands, AFullStoreRefusesNewRecords) {
    // Every tile carries its surface and two high ghost shrubs: not one slot is free.
    FlatOwnedPark();
    std::vector<MapElement> store(MapElementCount);
    for (int tile = 0; tile < MapTileCount; tile++) {
        // Reading slot number tile as that tile's surface relies on the flat park holding one
        // record per tile, in tile order.
        MapElement surface = GameState.mapElementStore[tile];
        surface.SetLastForTile(false);
        // A base of 200 keeps the ghosts far above the ground, so a refusal below comes from the
        // full store and not from something in the way.
        MapElement ghost{uint8_t(MapElementTypeSmallScenery << 2), MapElementGhost | 0x01, 200, 204, {0x28}};
        store[tile * 3] = surface;
        store[tile * 3 + 1] = ghost;
        // The flag is set after the first copy is stored, since only the third record may end the
        // run.
        ghost.SetLastForTile(true);
        store[tile * 3 + 2] = ghost;
    }
    std::memcpy(GameState.mapElementStore, store.data(), sizeof GameState.mapElementStore);
    // The pointers still describe one record per tile; tile 1, for example, has moved from slot 1
    // to slot 3.
    TilePointersRebuild();
    ASSERT_EQ(MapElementsEnd, uint32_t(MapElementCount));

    // One wall record holds the types of all four edges, so it is a tile's first wall that needs a
    // new slot.
    const CommandCase cases[] = {
        {"small scenery", GameCommand::SmallSceneryPlace, 320, 320, 0, {0x00, 0}},
        {"large scenery", GameCommand::LargeSceneryPlace, 320, 320, 0, {0, 3, 0, 0}},
        {"a tile's first wall", GameCommand::WallPlace, 320, 320, 0, {0, 0, WallNoColour}},
    };
    // Making room runs the store's compaction, which moves its cursor on; the records stay.
    for (const CommandCase& c : cases) {
        GameCommandArgs args = ArgsOf(c);
        EXPECT_EQ(GameCommandExecute(c.command, GameCommandFlagApply, args), GameCommandFailure) << c.name;
        EXPECT_EQ(GameCommandErrorText, TextLandscapeDataAreaFull) << c.name;
        // The runs are already gapless and in tile order, so making room has nothing to shift and
        // the bytes must match exactly.
        EXPECT_EQ(std::memcmp(GameState.mapElementStore, store.data(), sizeof GameState.mapElementStore), 0)
            << c.name;
    }
}

TEST(SceneryCommands, RemoveClicksTakeAwayWhatWasPicked) {
    ParkWithScenery();
    // Taken after the free builds, so the final difference is the sum of the three removals: 0 +
    // 180 + 0.
    const int32_t cash = Cash();
    SmallSceneryRemoveClicked(160, 160, TileRecords(5, 5).at(0));
    EXPECT_TRUE(TileRecords(5, 5).empty());
    // This clicks the middle tile, (8, 9), and the loop below expects the tiles on both sides to
    // be cleared as well.
    LargeSceneryRemoveClicked(256, 288, TileRecords(8, 9).at(0));
    for (int y = 8; y < 11; y++)
        EXPECT_TRUE(TileRecords(8, y).empty()) << y;
    // In a view turned once, the fence on world edge 1 is drawn in slot 2.
    CurrentRotation = 1;
    // Slot 1 is not where the fence is drawn in this view, so the click must leave it standing. A
    // handler that ignored the rotation would remove it here.
    WallRemoveClicked(384, 384, 1);
    EXPECT_EQ(TileRecords(12, 12).size(), 1u);
    WallRemoveClicked(384, 384, 2);
    EXPECT_TRUE(TileRecords(12, 12).empty());
    EXPECT_EQ(Cash(), cash + 180);

    // A refused click says so under its own title.
    ParkWithScenery();
    GamePaused = 1;
    // Closes any error window an earlier click left open, so that the one found below belongs to
    // this click.
    ErrorWindowDismiss();
    SmallSceneryRemoveClicked(160, 160, TileRecords(5, 5).at(0));
    EXPECT_TRUE(ErrorWindowShown().open);
    // The title names the action that was refused, and the message gives the reason, here the
    // pause.
    EXPECT_EQ(ErrorWindowShown().title, TextCannotRemoveThis);
    EXPECT_EQ(ErrorWindowShown().message, TextNotAllowedWhilePaused);
    EXPECT_EQ(TileRecords(5, 5).size(), 1u);
}
