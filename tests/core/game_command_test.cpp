/*
 * Checks the path a game command takes: a test pass that prices it, a cash check, an apply pass,
 * then one booking or one error window from the outermost call. The first tests push small
 * handlers of their own through GameCommandRun, so that cost and failure can be chosen; later ones
 * send the commands of GameCommandTable to a small park built with the game's own send functions.
 * State is global, so ParkWithCash, the assignments to Fixture and SmallBuiltPark put it into a
 * known condition before a command runs. Snapshots then tell whether a pass touched the saved
 * game.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

#include "core/footpath.h"
#include "core/game_command.h"
#include "core/game_state_image.h"
#include "core/large_scenery.h"
#include "core/scenery_command.h"
#include "core/small_scenery.h"
#include "core/walls.h"
#include "core/water.h"
#include "park/finance.h"
#include "park/leave_game.h"
#include "park/pause.h"
#include "people/guest.h"
#include "people/staff.h"
#include "rides/maze.h"
#include "rides/ride_commands_fixture.h"
#include "rides/ride_fixture.h"
#include "support/game_command_print.h"
#include "support/park_builder.h"
#include "support/state_snapshot.h"
#include "support/window_readers.h"

namespace {

// The first test expects this title back from the error window, which shows that the runner takes
// it from GameCommandErrorTitle.
constexpr uint16_t AnyTitle = 1240; // "Can't build footpath here..."

// A command of our own, priced and checked as a test asks; its apply pass leaves a mark in the park.
struct FixtureCommand {
    // What the pass without the apply flag returns; a negative amount is income.
    int32_t testCost = 0;
    int32_t applyCost = 0;
    // Lets the apply pass fail although the test pass went through.
    bool applyFails = false;
    int testPasses = 0;
    // Tells whether the park was really touched, which the result cannot: flags 0x04 and 0x05 both
    // return 500, but only the second applies.
    int applyPasses = 0;
};
// A handler receives nothing but flags and arguments, so a test hands its wishes over through this
// global. Assigning a whole new value also sets the counters back to zero.
FixtureCommand Fixture;

// A command of the tests' own, booked under landscaping as most construction is.
GameCommandDefinition TestDefinition(GameCommandHandler handler) {
    // The definition goes straight to GameCommandRun, so it needs no entry in GameCommandTable and
    // Count can stand as its number.
    return {GameCommand::Count, handler, ExpenditureLandscaping, false};
}

// Plays both passes: without the apply flag it only counts and prices, with it it fails or changes
// the park as Fixture says.
int32_t FixtureHandler(uint16_t flags, GameCommandArgs&) {
    GameCommandPosition = {64, 64, 8};
    if (!(flags & GameCommandFlagApply)) {
        Fixture.testPasses++;
        return Fixture.testCost;
    }
    Fixture.applyPasses++;
    if (Fixture.applyFails) {
        // A failing handler leaves its reason in this global before it returns; the failure value
        // itself carries no text.
        GameCommandErrorText = TextNotEnoughCashAvailable;
        return GameCommandFailure;
    }
    // The mark on the park comes after the failure branch, so a failed apply pass leaves none.
    GameState.parkRecord.entranceFee = 1234;
    return Fixture.applyCost;
}

// The reset comes first so that the cash and loan limit given here are what remains. The tests
// also rely on it to empty the expenditure table, since they compare bookings with exact sums.
void ParkWithCash(int32_t cash) {
    FinanceReset();
    GameState.parkRecord.cash = cash;
    GameState.parkRecord.maximumLoan = 2000000;
}

// Expenses are booked as negative amounts, so a cost of 500 reads -500 and an income of 250 reads
// 250.
int32_t BookedLandscaping() {
    return GameState.parkRecord.expenditureTable[0][ExpenditureLandscaping];
}

} // namespace

// The rows separate the flags. Bit 0x01 applies, and only with it does a refusal open a window;
// 0x08 keeps that window shut. Bit 0x04 skips the cash check but still books, so 400 in cash
// becomes -100. Bit 0x20 skips both the check and the booking, so the command applies and the cash
// stays at 400.
TEST(GameCommand, CashCheckAndBookingFollowTheFlags) {
    struct Case {
        uint16_t flags;
        int32_t result;
        int32_t cashAfter;
        // Read as a yes or no: only zero against nonzero is compared.
        uint32_t windows;
        uint16_t text;
    };
    // A command costing 500 with 400 in cash.
    const Case cases[] = {
        {0x00, GameCommandFailure, 400, 0, TextNotEnoughCashRequires},
        {0x01, GameCommandFailure, 400, 1, TextNotEnoughCashRequires},
        {0x09, GameCommandFailure, 400, 0, TextNotEnoughCashRequires},
        {0x04, 500, 400, 0, GameCommandNoText},
        {0x05, 500, -100, 0, GameCommandNoText},
        {0x20, 500, 400, 0, GameCommandNoText},
        {0x21, 500, 400, 0, GameCommandNoText},
    };
    for (const Case& c : cases) {
        ParkWithCash(400);
        Fixture = {.testCost = 500, .applyCost = 500};
        // A window left open by the previous row would otherwise count for this one.
        ErrorWindowDismiss();
        GameCommandErrorTitle = AnyTitle;
        GameCommandArgs args;
        EXPECT_EQ(GameCommandRun(TestDefinition(FixtureHandler), c.flags, args), c.result) << c.flags;
        EXPECT_EQ(int32_t{GameState.parkRecord.cash}, c.cashAfter) << c.flags;
        EXPECT_EQ(GameCommandErrorText, c.text) << c.flags;
        EXPECT_EQ(ErrorWindowShown().open, c.windows != 0) << c.flags;
        if (c.windows) {
            EXPECT_EQ(ErrorWindowShown().title, AnyTitle);
            EXPECT_EQ(ErrorWindowShown().message, TextNotEnoughCashRequires);
        }
        // A refusal by the cash check must come before the apply pass, so flags 0x01 expect no
        // apply pass at all and 0x05 expects exactly one.
        const bool applied = c.result != GameCommandFailure && (c.flags & GameCommandFlagApply);
        EXPECT_EQ(Fixture.applyPasses, applied ? 1 : 0) << c.flags;
        // Flags 0x21 apply without booking, so applied and booked have to be worked out
        // separately.
        const bool booked = applied && !(c.flags & GameCommandFlagFree);
        EXPECT_EQ(BookedLandscaping(), booked ? -500 : 0) << c.flags;
        // The nesting count must come back to 0 on failure as well. If it stayed up, the next
        // command would count as nested and would neither check the cash, book its cost nor open a
        // window.
        EXPECT_EQ(GameCommandNesting, 0);
    }
}

// The charge is the smaller of the two passes' costs: 300 tested and 900 applied charges 300, 300
// tested and 100 applied charges 100. The player is therefore never charged more than the cash
// check approved. A failure in the apply pass still opens the window, but the cash stays at 1000.
TEST(GameCommand, ApplyPassCostIsBoundedByTheTestAndAFailedApplyBooksNothing) {
    struct Case {
        int32_t testCost;
        int32_t applyCost;
        bool applyFails;
        int32_t result;
        int32_t booked;
    };
    const Case cases[] = {
        {300, 300, false, 300, -300},
        {300, 900, false, 300, -300}, // a dearer apply pass is charged what the test said
        {300, 100, false, 100, -100},
        {-250, -250, false, -250, 250}, // income
        {0, 0, false, 0, 0},
        {300, 300, true, GameCommandFailure, 0},
    };
    for (const Case& c : cases) {
        // 1000 covers every test cost in the table, so the cash check decides none of these
        // results.
        ParkWithCash(1000);
        Fixture = {.testCost = c.testCost, .applyCost = c.applyCost, .applyFails = c.applyFails};
        ErrorWindowDismiss();
        GameCommandArgs args;
        EXPECT_EQ(GameCommandRun(TestDefinition(FixtureHandler), GameCommandFlagApply, args), c.result)
            << c.applyCost;
        EXPECT_EQ(BookedLandscaping(), c.booked) << c.applyCost;
        // The booked amount carries its sign, so a cost of 300 leaves 700 and an income of 250
        // leaves 1250.
        EXPECT_EQ(int32_t{GameState.parkRecord.cash}, 1000 + c.booked) << c.applyCost;
        EXPECT_EQ(ErrorWindowShown().open, c.applyFails);
        EXPECT_EQ(GameCommandNesting, 0);
    }
}

// Simply comparing cost with cash would refuse here, since 0 is more than -5000. A command that
// costs nothing has to go through even so, or a park in debt could not even do what is free.
TEST(GameCommand, ZeroCostSkipsTheCashCheckEvenWhenInDebt) {
    ParkWithCash(-5000);
    Fixture = {.testCost = 0, .applyCost = 0};
    GameCommandArgs args;
    EXPECT_EQ(GameCommandRun(TestDefinition(FixtureHandler), GameCommandFlagApply, args), 0);
    EXPECT_EQ(int32_t{GameState.parkRecord.cash}, -5000);
    EXPECT_EQ(uint16_t{GameState.parkRecord.entranceFee}, 1234);
}

namespace {

// Landscaping for 100 that starts a one-week park advertising campaign on the way.
int32_t OuterHandler(uint16_t flags, GameCommandArgs&) {
    GameCommandArgs campaign;
    campaign.values[0] = CampaignParkAdvertising;
    campaign.values[1] = 1;
    if (GameCommandExecute(GameCommand::MarketingCampaignStart, flags, campaign) == GameCommandFailure)
        return GameCommandFailure;
    // The campaign's own cost is dropped here, so this 100 is all that the outermost call can
    // charge.
    return 100;
}

// Asks for an impossible loan from inside, with every flag that would open a window.
int32_t FailingOuterHandler(uint16_t flags, GameCommandArgs&) {
    // The loan asked for is far above the 2000000 that ParkWithCash allows. The apply flag is
    // added even during the outer test pass, so the inner call would open a window of its own if
    // nesting did not hold it back.
    GameCommandArgs loan;
    loan.values[0] = 0x7fffffff;
    return GameCommandExecute(GameCommand::LoanSet, flags | GameCommandFlagApply, loan);
}

} // namespace

TEST(GameCommand, OnlyTheOutermostCommandBooksAndReports) {
    ParkWithCash(1000);
    GameCommandArgs args;
    // The inner campaign costs 3,500, more than the cash: nested calls make no cash check.
    EXPECT_EQ(GameCommandRun(TestDefinition(OuterHandler), GameCommandFlagApply, args), 100);
    // Only the outer 100 leaves the 1000. The marketing row stays at 0 although the campaign has
    // started.
    EXPECT_EQ(int32_t{GameState.parkRecord.cash}, 900);
    EXPECT_EQ(int32_t{GameState.parkRecord.expenditureTable[0][ExpenditureMarketing]}, 0);
    EXPECT_EQ(BookedLandscaping(), -100);
    // The one week asked for, with bit 0x80 set on top, shows that the inner apply pass did take
    // effect.
    EXPECT_EQ(GameState.parkRecord.marketingCampaignWeeks[CampaignParkAdvertising], 0x81);
    EXPECT_EQ(GameCommandNesting, 0);

    ErrorWindowDismiss();
    GameCommandErrorTitle = AnyTitle;
    EXPECT_EQ(GameCommandRun(TestDefinition(FailingOuterHandler), GameCommandFlagApply, args),
              GameCommandFailure);
    // One window, from the outer call, carrying the inner check's message.
    EXPECT_TRUE(ErrorWindowShown().open);
    // The inner command's text has to survive the return through the outer handler and runner, or
    // the window would not name the real reason.
    EXPECT_EQ(ErrorWindowShown().message, TextBankRefusesLoan);
    EXPECT_EQ(GameCommandNesting, 0);
}

// A table entry may have a null handler. Sending it must behave like an ordinary refusal, with a
// text, a window and the nesting count back at 0, and must not call through the null pointer.
TEST(GameCommand, CommandsWithoutAHandlerFailCleanly) {
    ParkWithCash(1000);
    for (const GameCommandDefinition& definition : GameCommandTable) {
        if (definition.handler != nullptr) continue;
        const int command = int(definition.command);
        ErrorWindowDismiss();
        GameCommandErrorTitle = AnyTitle;
        GameCommandArgs args;
        EXPECT_EQ(GameCommandExecute(definition.command, GameCommandFlagApply, args), GameCommandFailure)
            << command;
        EXPECT_NE(GameCommandErrorText, GameCommandNoText) << command;
        EXPECT_TRUE(ErrorWindowShown().open) << command;
        EXPECT_EQ(GameCommandNesting, 0) << command;
    }
    EXPECT_EQ(int32_t{GameState.parkRecord.cash}, 1000);
}

namespace {

using namespace ride_commands_fixture;

// Where the small park keeps its things, clear of the oval and the row of its entrance and exit.
constexpr int PathRow = 30;
// The brake speed case sends this same tile, so the piece and the case have to move together.
constexpr int BrakesX = 15;
constexpr int BrakesY = 25;
constexpr int OakX = 20;
constexpr int WallX = 18;
constexpr int ColonnadeX = 24;
constexpr int HillX = 36;
constexpr int HillY = 26;
constexpr int PondX = 12;
constexpr int PondY = 36;
constexpr int ParkEntranceX = 35;
constexpr int ParkEntranceY = 35;
// One column past OwnedLast, so the tile is not yet the park's own when it is put up for sale and
// later bought.
constexpr int ForSaleX = OwnedLast + 1;
constexpr uint8_t Oak = 0x00;
constexpr uint8_t BoxShrub = 0x28;
constexpr uint32_t Colonnade = 3;    // three tiles along +y
constexpr uint32_t JungleTemple = 5; // 2 x 2
// Ride numbers follow the order of creation in the empty park. SmallBuiltPark asserts both, since
// the cases name their rides by these numbers.
constexpr uint8_t OvalRide = 0;
constexpr uint8_t BrakesRide = 1;

// Filled while the oval is built. The removal case takes the position and direction of its fourth
// piece from here, so it must read the list after the park stands.
std::vector<PlacedPiece> OvalPlaced;

// A failed ASSERT returns only from this helper, so building carries on with the next step. The
// failure stays recorded, and the tests look for it with HasFatalFailure once SmallBuiltPark is
// back.
void MustBuild(int32_t result) {
    ASSERT_NE(result, GameCommandFailure) << "building: text " << GameCommandErrorText;
}

// A handyman hired into the built park, for the commands that work on a staff member.
uint16_t HiredHandyman() {
    // Starts as EntityNone so that a failed hire does not hand on a stray number. The check is an
    // EXPECT because ASSERT cannot be used in a function that returns a value.
    uint16_t hired = EntityNone;
    EXPECT_NE(StaffHireSend(World(20), World(20), 32, StaffKindHandyman, &hired), GameCommandFailure);
    return hired;
}

// Turns tile numbers into world coordinates but passes z on as it is. The values fill the argument
// slots from the first on, and the list must not be longer than the slots.
GameCommandArgs WorldArgs(int tileX, int tileY, int32_t z, std::initializer_list<uint32_t> values) {
    GameCommandArgs args;
    args.x = World(tileX);
    args.y = World(tileY);
    args.z = z;
    int i = 0;
    for (const uint32_t value : values)
        args.values[i++] = value;
    return args;
}

// A small park built by the game's own commands: a closed oval with its entrance and exit, a second
// ride with a brakes piece, a path, a tree, a wall, a colonnade, a hill, a pond, a park entrance and
// a tile offered for sale.
void SmallBuiltPark() {
    EmptyPark();
    ASSERT_EQ(NewRide(), OvalRide);
    // The vector lives on from one case to the next, so the previous park's pieces are dropped
    // first.
    OvalPlaced.clear();
    ASSERT_NE(BuildOval(OvalRide, OvalPieces, &OvalPlaced), GameCommandFailure);
    OvalEntranceAndExit(OvalRide);
    ASSERT_EQ(NewRide(), BrakesRide);
    MustBuild(TrackPiecePlaceSend(World(BrakesX), World(BrakesY), TrackZ, BrakesRide, TrackPieceBrakes, 0,
                                  false, 20));
    ASSERT_TRUE(park_builder::PathLineBuild({12, PathRow}, {16, PathRow}, Land, 1));
    MustBuild(SmallSceneryPlaceSend(World(OakX), World(PathRow), Oak, 0, TextCannotConstructThisHere));
    MustBuild(WallPlaceSend(World(WallX), World(PathRow), 0, 0, WallNoColour, TextCannotConstructThisHere));
    MustBuild(LargeSceneryPlaceSend(World(ColonnadeX), World(PathRow), 0, Colonnade, 7, 21,
                                    TextCannotConstructThisHere));
    // The hill lowered case covers these same tiles, so it has raised land to work on.
    const MapArea hill = {World(HillX), World(HillY), World(HillX + 1), World(HillY + 1)};
    MustBuild(LandRaiseSend(hill.x1, hill.y1, hill, LandModeWholeTile, TextCannotChangeThis));
    MustBuild(WaterRaiseSend({World(PondX), World(PondY), World(PondX + 1), World(PondY + 1)},
                             TextCannotChangeThis));
    ASSERT_TRUE(park_builder::ParkEntranceBuild({ParkEntranceX, ParkEntranceY}, Land, 1));
    // The tile has to be on offer before the land bought case can buy it.
    MustBuild(
        LandRightsBuySend(World(ForSaleX), World(PathRow), LandRightsOfferLandForSale, TextCannotChangeThis));
    // The building was paid for: start the books afresh.
    FinanceReset();
    // The limit of 2000000 leaves room for the borrow case, which asks for a loan of 1500000.
    GameState.parkRecord.cash = 900000;
    GameState.parkRecord.maximumLoan = 2000000;
}

// The last of a name's three parts, the first two stored by their own calls as the windows send them.
GameCommandArgs NameSentBefore(GameCommand command, const char* name, int32_t x = 0) {
    GameCommandArgs parts[3];
    GameCommandNameSplit(name, parts);
    // The ride or guest index travels with all three parts; the park name has no such target and
    // leaves it at 0.
    for (GameCommandArgs& part : parts)
        part.x = x;
    // The first two parts are really applied, because parts sent only as a test are not kept. That
    // leaves the third, which completes the name, to go through both passes in the table test.
    RunCommand(command, parts[0]);
    RunCommand(command, parts[1]);
    return parts[2];
}

GameCommandArgs SmallSceneryRemoveArgs(int tileX, int tileY) {
    // Elements of a tile lie one after another, so stepping the pointer walks up the tile. The
    // walk stops at the last element even if it found no small scenery, so callers must name a
    // tile that has some.
    const MapElement* record = MapTileFirst(tileX, tileY);
    while (record->Type() != MapElementTypeSmallScenery && !record->IsLastForTile())
        record++;
    // Height, type, direction and property word are copied from the element itself, so the request
    // matches what stands on the map.
    return WorldArgs(tileX, tileY, record->baseHeight,
                     {record->SmallSceneryTypeAndDirection(), record->SmallSceneryPropertyWord()});
}

} // namespace

// Every command of the table on a small built park with arguments it accepts: the test pass
// succeeds and changes nothing in the saved game, and the apply pass changes the park and costs
// what the test pass said.
TEST(GameCommand, TestPassChangesNothingAndApplyCostsWhatTheTestSaid) {
    struct Case {
        const char* name;
        GameCommand command;
        std::function<GameCommandArgs()> arguments; // made once the park stands
        bool refundsOnApply = false;                // priced 0 when tested, refunds what it removes
        // False where the effect lies outside the snapshot, as with pausing and closing the
        // prompt.
        bool changesSavedGame = true;
    };
    const uint8_t type = track_fixture::TrackRideType();
    const Case cases[] = {
        {"track colour", GameCommand::RideSetAppearance,
         [] { return RideCommandArgs(OvalRide, RideAppearanceTrackMain, 13); }},
        {"land height", GameCommand::SetLandHeightCommand,
         [] { return TileArgs(PondX, PathRow - 3, Land + LandStep, 0); }},
        {"pause", GameCommand::PauseToggle, [] { return GameCommandArgs{}; }, false, false},
        // Leaving opens dialogs or ends the frame; closing the unsaved-game prompt stays in the game.
        {"stay in the game", GameCommand::LeaveGameCommand,
         [] { return GameCommandArgsAt(0, 0, 0, LeaveGameLoad, LeaveGamePromptClose); }, false, false},
        {"track piece", GameCommand::TrackPiecePlace,
         [] {
             return TrackPiecePlaceArgs(World(BrakesX), World(BrakesY + 2), TrackZ, BrakesRide,
                                        TrackPieceFlat, 0, false, 0);
         }},
        {"oval piece removed", GameCommand::TrackPieceRemove,
         [] {
             // Index 3 is the fourth piece placed.
             const PlacedPiece& piece = OvalPlaced[3];
             return TrackPieceRemoveArgs(piece.x, piece.y, piece.z, piece.piece, piece.direction, 0);
         }},
        {"new ride", GameCommand::RideCreate, [type] { return RideCommandArgs(type); }},
        {"demolish", GameCommand::RideDemolish, [] { return RideCommandArgs(OvalRide); }, true},
        {"open", GameCommand::RideSetStatus, [] { return RideCommandArgs(OvalRide, RideStatusOpen); }},
        {"trains", GameCommand::RideSetVehicles,
         [] { return RideCommandArgs(OvalRide, RideVehicleSettingTrains, 2); }},
        {"ride name", GameCommand::RideRename,
         [] { return NameSentBefore(GameCommand::RideRename, "Ridge Runner", OvalRide); }},
        {"minimum wait", GameCommand::RideSetOperatingSetting,
         [] { return RideCommandArgs(OvalRide, RideOperatingMinimumWait, 20); }},
        {"exit moved", GameCommand::RideEntranceExitPlaceCommand,
         [] {
             return RideEntranceExitPlaceArgs(World(OvalX), World(OvalY + 1), OvalRide, EntranceKindRideExit,
                                              0, 3);
         }},
        {"entrance removed", GameCommand::RideEntranceExitRemoveCommand,
         [] { return RideEntranceExitRemoveArgs(World(OvalX - 1), World(OvalY + 1), OvalRide, 0); }},
        {"tree felled", GameCommand::SmallSceneryRemove,
         [] { return SmallSceneryRemoveArgs(OakX, PathRow); }},
        {"shrub", GameCommand::SmallSceneryPlace,
         [] {
             return WorldArgs(OakX + 1, PathRow, 0, {BoxShrub, 2});
         }},
        {"water level", GameCommand::WaterHeightSet,
         [] { return WorldArgs(PondX + 3, PondY, 0, {Land + 2 * WaterStep}); }},
        {"path", GameCommand::FootpathPlace, [] { return FootpathPlaceArgs(17, PathRow, Land, 1, 0, 0); }},
        {"path removed", GameCommand::FootpathRemove, [] { return FootpathRemoveArgs(12, PathRow, Land); }},
        {"surface style", GameCommand::SetSurfaceStyleCommand,
         [] { return AreaArgs(12, 26, 13, 27, 1, StyleKeep); }},
        {"price", GameCommand::RideSetPrice, [] { return RideCommandArgs(OvalRide, 0, 30); }},
        {"land raised", GameCommand::LandRaise, [] { return AreaArgs(30, 26, 31, 27, LandModeWholeTile); }},
        {"hill lowered", GameCommand::LandLower,
         [] { return AreaArgs(HillX, HillY, HillX + 1, HillY + 1, LandModeWholeTile); }},
        {"land smoothed", GameCommand::LandSmoothRaiseLower, [] { return AreaArgs(30, 26, 31, 27, 1); }},
        {"water raised", GameCommand::WaterRaise,
         [] { return AreaArgs(PondX, PondY, PondX + 1, PondY + 1); }},
        {"water lowered", GameCommand::WaterLower,
         [] { return AreaArgs(PondX, PondY, PondX + 1, PondY + 1); }},
        {"brake speed", GameCommand::TrackBrakeSpeedSet,
         [] {
             return WorldArgs(BrakesX, BrakesY, TrackZ, {TrackPieceBrakes, 12});
         }},
        {"guest name", GameCommand::GuestRenameCommand,
         [] {
             // The guest is created while the arguments are made, before the snapshot, so its
             // arrival does not count as a change by the command.
             const Entity* guest = GuestCreate(World(20), World(PathRow), 0);
             return NameSentBefore(GameCommand::GuestRenameCommand, "Juniper Hale", guest->index);
         }},
        {"park name", GameCommand::ParkRename,
         [] { return NameSentBefore(GameCommand::ParkRename, "Meadowbrook Gardens"); }},
        {"park opened", GameCommand::ParkOpenSet, [] { return WorldArgs(0, 0, 0, {1}); }},
        {"land bought", GameCommand::LandRightsBuy,
         [] { return TileArgs(ForSaleX, PathRow, LandRightsBuyLand); }},
        {"park entrance moved", GameCommand::ParkEntrancePlace,
         [] { return ParkEntrancePlaceArgs(World(ParkEntranceX), World(ParkEntranceY + 3), Land / 4, 1); }},
        {"park entrance removed", GameCommand::ParkEntranceRemove,
         [] { return WorldArgs(ParkEntranceX, ParkEntranceY, 0, {}); }},
        {"entrance fee", GameCommand::ParkEntranceFeeSet, [] { return WorldArgs(0, 0, 0, {150}); }},
        {"uniform colour", GameCommand::StaffColourSet,
         [] {
             return WorldArgs(0, 0, 0, {1, 5});
         }},
        {"wall", GameCommand::WallPlace,
         [] {
             return WorldArgs(WallX, PathRow + 1, 0, {2, 0, 9});
         }},
        {"wall removed", GameCommand::WallRemove, [] { return WorldArgs(WallX, PathRow, 0, {0}); }},
        {"temple", GameCommand::LargeSceneryPlace,
         [] {
             return WorldArgs(ColonnadeX + 3, PathRow, 0, {0, JungleTemple, 7, 21});
         }},
        {"colonnade removed", GameCommand::LargeSceneryRemove,
         [] { return WorldArgs(ColonnadeX, PathRow + 1, Land, {}); }},
        {"borrow", GameCommand::LoanSet, [] { return WorldArgs(0, 0, 0, {1500000}); }},
        {"pay back", GameCommand::LoanSet, [] { return WorldArgs(0, 0, 0, {400000}); }},
        {"free entry", GameCommand::MarketingCampaignStart,
         [] {
             return WorldArgs(0, 0, 0, {CampaignFreeEntry, 3});
         }},
        {"ride advertising", GameCommand::MarketingCampaignStart,
         [] {
             return WorldArgs(0, 0, 0, {CampaignRideAdvertising, 6, OvalRide});
         }},
        {"free drinks", GameCommand::MarketingCampaignStart,
         [] {
             return WorldArgs(0, 0, 0, {CampaignFreeFoodOrDrink, 1, 5});
         }},
        {"research funding", GameCommand::ResearchFundingSet,
         [] {
             return WorldArgs(0, 0, 0, {0, 3});
         }},
        {"research priorities", GameCommand::ResearchFundingSet,
         [] {
             return WorldArgs(0, 0, 0, {1, 0x15});
         }},
        {"hire", GameCommand::StaffHireCommand,
         [] { return WorldArgs(PathRow, PathRow, 0, {StaffKindMechanic}); }},
        {"patrol area", GameCommand::StaffPatrolAreaCommand,
         [] { return WorldArgs(PathRow, PathRow, 0, {HiredHandyman()}); }},
        {"fire", GameCommand::StaffFireCommand, [] { return WorldArgs(0, 0, 0, {HiredHandyman()}); }},
        {"maze tile", GameCommand::MazeTrackFill,
         [] {
             // The next number after the oval's 0 and the brakes ride's 1. The ride is added here,
             // ahead of the snapshot, so only the maze command itself is measured.
             constexpr uint8_t MazeRide = 2;
             ride_fixture::RideAdd(MazeRide, RideTypeHedgeMaze, false);
             return MazeTrackFillArgs(World(30), World(22), Land * HeightUnitWorldZ, MazeRide, 0x2301);
         }},
        {"maze quarter carved", GameCommand::MazeTrackSet,
         [] {
             constexpr uint8_t MazeRide = 2;
             ride_fixture::RideAdd(MazeRide, RideTypeHedgeMaze, false);
             return MazeTrackSetArgs(World(30) + 16, World(22), Land * HeightUnitWorldZ, MazeRide,
                                     MazeOperationBuild, MazeDirectionNone);
         }},
        {"orders", GameCommand::StaffSetOrdersCommand,
         [] {
             return WorldArgs(0, 0, 0, {HiredHandyman(), HandymanOrderSweep});
         }},
    };

    // Guards the table below against gaps: a command that gains a handler but no case fails here
    // with its number. Being an EXPECT, it reports all the missing ones in one run.
    for (const GameCommandDefinition& definition : GameCommandTable) {
        if (definition.handler == nullptr) continue;
        const bool listed = std::any_of(std::begin(cases), std::end(cases),
                                        [&](const Case& c) { return c.command == definition.command; });
        EXPECT_TRUE(listed) << "command " << int(definition.command) << " has no case";
    }

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Applied commands alter the park, so each case starts from a newly built one.
        SmallBuiltPark();
        if (HasFatalFailure()) return;
        const GameCommandArgs arguments = c.arguments();
        // Taken after the arguments are made, because making them can hire staff, create a guest,
        // add a ride or store name parts.
        const GameStateSnapshot before;
        // Handlers receive the arguments by reference and may write to them, so each pass gets its
        // own copy.
        GameCommandArgs args = arguments;
        const int32_t tested = GameCommandExecute(c.command, 0, args);
        ASSERT_NE(tested, GameCommandFailure) << "text " << GameCommandErrorText;
        EXPECT_TRUE(before.Unchanged());

        args = arguments;
        const int32_t applied = GameCommandExecute(c.command, GameCommandFlagApply, args);
        ASSERT_NE(applied, GameCommandFailure) << "text " << GameCommandErrorText;
        // Demolishing cannot name its refund until it removes the pieces: the test pass says 0 and
        // the apply pass returns a negative cost.
        if (c.refundsOnApply) {
            EXPECT_EQ(tested, 0);
            EXPECT_LT(applied, 0);
        } else {
            EXPECT_EQ(applied, tested);
        }
        EXPECT_NE(before.Unchanged(), c.changesSavedGame);
        // Borrowing moves cash and loan by the same amount, so taking the loan change away leaves
        // what the command really cost. A path for 100 gives -100 - 0 = -100, while a loan raised
        // by 500 gives 500 - 500 = 0.
        const int32_t cashChange = GameState.parkRecord.cash - before.image->parkRecord.cash;
        const int32_t loanChange = GameState.parkRecord.loan - before.image->parkRecord.loan;
        EXPECT_EQ(cashChange - loanChange, -applied);
        // The pause lies outside the saved game, so it is lifted here by hand before the next
        // case.
        if (GamePausedNow()) PauseToggle();
    }
}

// Arguments of all zeros reach every command, built or not: whether the command takes them or not,
// its test pass changes nothing.
TEST(GameCommand, TestPassWithZeroArgumentsChangesNothing) {
    for (const GameCommandDefinition& definition : GameCommandTable) {
        SmallBuiltPark();
        if (HasFatalFailure()) return;
        GameCommandArgs args;
        const GameStateSnapshot before;
        // The result is ignored on purpose: zeros may be valid or not, and commands without a
        // handler are sent too. Only the untouched state counts.
        GameCommandExecute(definition.command, 0, args);
        EXPECT_TRUE(before.Unchanged()) << "command " << int(definition.command);
    }
}

// Applying twice ends unpaused, so the tests that follow start with a running game.
TEST(GameCommand, PauseCommandTogglesOnlyOnApply) {
    GameCommandArgs args;
    EXPECT_EQ(GameCommandExecute(GameCommand::PauseToggle, 0, args), 0);
    EXPECT_EQ(GamePausedNow(), 0);
    EXPECT_EQ(GameCommandExecute(GameCommand::PauseToggle, GameCommandFlagApply, args), 0);
    EXPECT_EQ(GamePausedNow(), 1);
    EXPECT_EQ(GameCommandExecute(GameCommand::PauseToggle, GameCommandFlagApply, args), 0);
    EXPECT_EQ(GamePausedNow(), 0);
}

TEST(GameCommand, NamesArriveInThreePartsAndAreCutToThirtyOneCharacters) {
    struct Case {
        const char* sent;
        const char* received;
    };
    // The names have 7, 12, 24, 36 and 0 characters. Of the 36, the first 31 are kept, which drops
    // the final word and the space before it.
    const Case cases[] = {
        {"Twister", "Twister"},
        {"Exactly 12ch", "Exactly 12ch"},
        {"Twenty-four characters!!", "Twenty-four characters!!"},
        {"A name of thirty-six characters long", "A name of thirty-six characters"},
        {"", ""},
    };
    for (const Case& c : cases) {
        GameCommandArgs parts[3];
        GameCommandNameSplit(c.sent, parts);
        // One more than the name length, for the terminating zero.
        char name[GameCommandNameLength + 1];
        EXPECT_EQ(GameCommandNamePart(GameCommandFlagApply, parts[0], name), NamePartResult::Stored);
        EXPECT_EQ(GameCommandNamePart(GameCommandFlagApply, parts[1], name), NamePartResult::Stored);
        // Both passes of the last part see the whole name.
        for (uint16_t flags : {uint16_t{0}, uint16_t{GameCommandFlagApply}}) {
            // Filling the buffer first exposes a missing terminator, and keeps the first pass's
            // name from passing for the second's.
            std::memset(name, 'x', sizeof name);
            ASSERT_EQ(GameCommandNamePart(flags, parts[2], name), NamePartResult::Complete);
            EXPECT_STREQ(name, c.received);
        }
    }

    // Parts sent only as tests are not kept: the first parts of the name applied before remain.
    GameCommandArgs kept[3], tested[3];
    GameCommandNameSplit("Thirty-one characters long name", kept);
    GameCommandNameSplit("Completely different name", tested);
    char name[GameCommandNameLength + 1];
    GameCommandNamePart(GameCommandFlagApply, kept[0], name);
    GameCommandNamePart(GameCommandFlagApply, kept[1], name);
    // Had these been stored, the finished name would begin with the word Completely instead of
    // Thirty-one.
    GameCommandNamePart(0, tested[0], name);
    GameCommandNamePart(0, tested[1], name);
    GameCommandNamePart(GameCommandFlagApply, kept[2], name);
    EXPECT_STREQ(name, "Thirty-one characters long name");

    GameCommandArgs badPart;
    // A name has three parts, so 3 is no valid part number and must be refused even when applied.
    badPart.values[0] = 3;
    EXPECT_EQ(GameCommandNamePart(GameCommandFlagApply, badPart, name), NamePartResult::Invalid);
}
