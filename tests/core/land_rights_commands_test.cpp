/*
 * Checks how buying, giving up and offering land or construction rights changes a tile's ownership
 * byte, the park's money and the fence around the park. Most tests lay the park with FlatPark,
 * mark tiles outside the owned range by writing their ownership directly, and then send one
 * operation at a time through Command. The fence is kept in the same byte as the ownership, so a
 * purchase can change the neighbouring tiles as well. The last test works on global counters
 * instead and brings them back to zero.
 */
#include <gtest/gtest.h>

#include "core/land_rights.h"
#include "core/water.h"
#include "land_fixture.h"
#include "support/state_snapshot.h"
#include "support/window_readers.h"

namespace {

// One command serves all the operations, giving up and offering for sale included. The first value
// passed to TileArgs picks the operation.
constexpr GameCommand LandRightsCommand = GameCommand::LandRightsBuy;
constexpr uint8_t EntranceRecord = MapElementTypeEntrance << 2;

// Returns the whole byte, ownership and fence bits together. Callers interested in the fence alone
// mask it with OwnershipFenceMask.
uint8_t Ownership(int x, int y) {
    return Surface(x, y).SurfaceOwnership();
}

} // namespace

TEST(LandRights, EachOperationChangesOnlyTheOwnershipItNames) {
    constexpr uint8_t Owned = OwnershipLandOwned;
    constexpr uint8_t Rights = OwnershipConstructionRightsOwned;
    constexpr uint8_t LandForSale = OwnershipLandForSale;
    constexpr uint8_t RightsForSale = OwnershipConstructionRightsForSale;
    struct Case {
        const char* name;
        uint8_t before;
        uint8_t operation;
        int32_t cost;
        uint16_t text;
        uint8_t after;
    };
    // Land costs 300 and rights cost 120. Buying adds the owned bit and keeps the for-sale bit, so
    // a tile that is given up later can be bought again. What the player already holds costs
    // nothing, and owned land counts as including the rights. Giving up land clears the rights bit
    // along with the owned bit.
    const Case cases[] = {
        {"buy land for sale", LandForSale, LandRightsBuyLand, 300, 0, LandForSale | Owned},
        {"buy owned land", Owned, LandRightsBuyLand, 0, 0, Owned},
        {"buy land not for sale", RightsForSale, LandRightsBuyLand, GameCommandFailure, TextLandNotForSale,
         RightsForSale},
        {"give up land and rights", Owned | Rights | LandForSale, LandRightsGiveUpLand, 0, 0, LandForSale},
        {"buy rights for sale", RightsForSale, LandRightsBuyConstructionRights, 120, 0,
         RightsForSale | Rights},
        {"buy rights already held", Rights, LandRightsBuyConstructionRights, 0, 0, Rights},
        {"buy rights on owned land", Owned, LandRightsBuyConstructionRights, 0, 0, Owned},
        {"buy rights not for sale", LandForSale, LandRightsBuyConstructionRights, GameCommandFailure,
         TextRightsNotForSale, LandForSale},
        {"give up rights", Rights | RightsForSale, LandRightsGiveUpConstructionRights, 0, 0, RightsForSale},
        {"offer land", 0, LandRightsOfferLandForSale, 0, 0, LandForSale},
        {"offer rights", 0, LandRightsOfferConstructionRightsForSale, 0, 0, RightsForSale},
    };
    for (const Case& c : cases) {
        FlatPark();
        Surface(60, 60).SetSurfaceOwnership(c.before);
        EXPECT_EQ(Command(LandRightsCommand, TileArgs(60, 60, c.operation)), c.cost) << c.name;
        if (c.cost == GameCommandFailure) {
            EXPECT_EQ(GameCommandErrorText, c.text) << c.name;
        }
        // A lone tile has no owned neighbour, so it never has a fence of its own.
        EXPECT_EQ(Ownership(60, 60), c.after) << c.name;
        EXPECT_EQ(int32_t{GameState.parkRecord.cash}, StartingCash - (c.cost > 0 ? c.cost : 0)) << c.name;
        // Purchases are booked as negative amounts. Free and refused operations must leave the
        // entry at 0.
        EXPECT_EQ(int32_t{GameState.parkRecord.expenditureTable[0][ExpenditureLandPurchase]},
                  c.cost > 0 ? -c.cost : 0)
            << c.name;
    }
}

TEST(LandRights, BuyingLandMovesTheParkFenceOutward) {
    FlatPark();
    // The block of 5 x 5 tiles puts land for sale around both tiles bought below, since a purchase
    // fails on land that is not offered.
    for (int x = 58; x <= 62; x++) {
        for (int y = 58; y <= 62; y++)
            Surface(x, y).SetSurfaceOwnership(OwnershipLandForSale);
    }
    EXPECT_EQ(Command(LandRightsCommand, TileArgs(60, 60, LandRightsBuyLand)), 300);
    struct Fence {
        int x, y;
        uint8_t bits;
    };
    // A fence is stored on the tile outside the park, on the side facing the owned land: (59, 60)
    // has the bought tile on its +x side. The diagonal tile (59, 59) shares no edge with it and
    // gets none.
    const Fence afterFirst[] = {
        {60, 60, 0},
        {59, 60, OwnershipFencePlusX},
        {61, 60, OwnershipFenceMinusX},
        {60, 59, OwnershipFencePlusY},
        {60, 61, OwnershipFenceMinusY},
        {59, 59, 0},
    };
    for (const Fence& f : afterFirst)
        EXPECT_EQ(Ownership(f.x, f.y) & OwnershipFenceMask, f.bits) << f.x << "," << f.y;

    // The next tile along +x: the fence between them goes, the new tile's neighbours get theirs.
    EXPECT_EQ(Command(LandRightsCommand, TileArgs(61, 60, LandRightsBuyLand)), 300);
    // The entry for (60, 59) is left from the first purchase and must survive the second.
    const Fence afterSecond[] = {
        {61, 60, 0},
        {62, 60, OwnershipFenceMinusX},
        {61, 59, OwnershipFencePlusY},
        {61, 61, OwnershipFenceMinusY},
        {60, 59, OwnershipFencePlusY},
    };
    for (const Fence& f : afterSecond)
        EXPECT_EQ(Ownership(f.x, f.y) & OwnershipFenceMask, f.bits) << f.x << "," << f.y;

    // Giving the first tile up puts a fence on it, facing the land still owned.
    EXPECT_EQ(Command(LandRightsCommand, TileArgs(60, 60, LandRightsGiveUpLand)), 0);
    // The tile is for sale again, and its +x side now borders (61, 60), which is still owned. The
    // outer neighbours lose their fences because they no longer touch the park.
    EXPECT_EQ(Ownership(60, 60), OwnershipLandForSale | OwnershipFencePlusX);
    EXPECT_EQ(Ownership(59, 60) & OwnershipFenceMask, 0);
    EXPECT_EQ(Ownership(60, 59) & OwnershipFenceMask, 0);
}

TEST(LandRights, TheParkEntranceAndTheMapEdgeKeepTheFenceOpen) {
    FlatPark();
    AddRecord(OwnedLast + 1, 20, {EntranceRecord, 0x0f, 16, 28, {EntranceKindParkEntrance, 0, 0, 0}});
    // Called by hand, as no purchase takes place here. Both tiles lie just outside the owned
    // columns, but the one at row 20 holds the entrance and must stay open, while row 21 gets a
    // fence towards column 40.
    ParkFenceUpdate((OwnedLast + 1) * TileSize, 20 * TileSize);
    ParkFenceUpdate((OwnedLast + 1) * TileSize, 21 * TileSize);
    EXPECT_EQ(Ownership(OwnedLast + 1, 20) & OwnershipFenceMask, 0);
    EXPECT_EQ(Ownership(OwnedLast + 1, 21) & OwnershipFenceMask, OwnershipFenceMinusX);

    // A tile on the map's edge, bought: its neighbours off the map are not looked at.
    Surface(0, 0).SetSurfaceOwnership(OwnershipLandForSale);
    EXPECT_EQ(Command(LandRightsCommand, TileArgs(0, 0, LandRightsBuyLand)), 300);
    // The bought corner tile has two neighbours on the map, and each of them gets the fence on the
    // side facing it.
    EXPECT_EQ(Ownership(1, 0) & OwnershipFenceMask, OwnershipFenceMinusX);
    EXPECT_EQ(Ownership(0, 1) & OwnershipFenceMask, OwnershipFenceMinusY);
    ParkFenceUpdate(-TileSize, 0); // off the map: nothing to do
}

TEST(LandRights, RightsAloneLetThePlayerBuildOnlyBelowOrWellAboveTheLand) {
    FlatPark();
    Surface(60, 60).SetSurfaceOwnership(OwnershipConstructionRightsForSale);
    ASSERT_EQ(Command(LandRightsCommand, TileArgs(60, 60, LandRightsBuyConstructionRights)), 120);
    const int32_t x = 60 * TileSize, y = 60 * TileSize;
    // A true result means that building is refused. The height is in world units, 4 to a height
    // unit: with the land at 16, the calls pass 32, 64, 80 and 96, and the middle two are refused.
    EXPECT_FALSE(LandBuildRightsCheck(x, y, (FlatLand - 8) * 4)); // a tunnel
    EXPECT_TRUE(LandBuildRightsCheck(x, y, FlatLand * 4));        // on the land
    EXPECT_TRUE(LandBuildRightsCheck(x, y, (FlatLand + 4) * 4));
    EXPECT_FALSE(LandBuildRightsCheck(x, y, (FlatLand + 8) * 4)); // a track overhead
    // Also true for a refusal: holding the rights does not make the tile owned.
    EXPECT_TRUE(LandOwnedCheck(x, y));
}

TEST(LandRights, APurchaseThePlayerCannotAffordChangesNothing) {
    FlatPark();
    // One short of the price of 300.
    GameState.parkRecord.cash = 299;
    Surface(60, 60).SetSurfaceOwnership(OwnershipLandForSale);
    ErrorWindowDismiss();
    // Set before the command runs, because the error window takes its title from here.
    GameCommandErrorTitle = TextCannotBuyLand;
    GameStateSnapshot before;
    EXPECT_EQ(Command(LandRightsCommand, TileArgs(60, 60, LandRightsBuyLand)), GameCommandFailure);
    EXPECT_EQ(GameCommandErrorText, TextNotEnoughCashRequires);
    EXPECT_EQ(ErrorWindowShown().title, TextCannotBuyLand);
    EXPECT_TRUE(before.Unchanged());
}

// Each marker has its own counter, raised by an acquire and lowered by a release, and a release at
// zero leaves it at zero. The counters are global, so the test ends with each of them back at
// none.
TEST(LandRights, MainViewMarkersCountTheirUsers) {
    ViewFlagBit7Acquire();
    ViewFlagBit7Release();
    ViewFlagBit7Release();
    EXPECT_EQ(ViewFlagBit7Count, 0);
    LandOwnershipShowAcquire();
    LandOwnershipShowAcquire();
    ConstructionRightsShowAcquire();
    EXPECT_EQ(LandOwnershipShowCount, 2);
    LandOwnershipShowRelease();
    LandOwnershipShowRelease();
    LandOwnershipShowRelease(); // one release too many leaves the count at none
    ConstructionRightsShowRelease();
    EXPECT_EQ(LandOwnershipShowCount, 0);
    EXPECT_EQ(ConstructionRightsShowCount, 0);
}
