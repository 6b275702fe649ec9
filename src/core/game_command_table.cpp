/*
 * Binds each command number to its handler, the expenditure type its cost is booked under and
 * whether the dispatcher itself refuses it during a pause. GameCommandExecute uses the command's
 * number directly as the row index, so the position of a row decides which handler runs, and the
 * command column is there to let the compiler prove that position. A new command therefore needs
 * its enum entry and its row at the same place in both lists. The table is constexpr so that the
 * check at the end can read it, while the header's extern declaration keeps it visible to the
 * dispatcher.
 */
#include "core/entrance.h"
#include "core/footpath.h"
#include "core/game_command.h"
#include "core/land.h"
#include "core/land_rights.h"
#include "core/large_scenery.h"
#include "core/small_scenery.h"
#include "core/walls.h"
#include "core/water.h"
#include "park/finance.h"
#include "park/leave_game.h"
#include "park/park.h"
#include "park/pause.h"
#include "park/research.h"
#include "people/guest.h"
#include "people/staff.h"
#include "rides/maze.h"
#include "rides/ride_commands.h"
#include "rides/track.h"

// Commands whose handlers are not part of the game yet stay empty; the dispatcher refuses them.
constexpr GameCommandDefinition GameCommandTable[GameCommandCount] = {
    {GameCommand::RideSetAppearance, RideSetAppearance, ExpenditureRideRunningCosts, false},
    {GameCommand::SetLandHeightCommand, SetLandHeightCommand, ExpenditureLandscaping, true},
    {GameCommand::PauseToggle, PauseToggle, GameCommandBooksNothing, false},
    {GameCommand::TrackPiecePlace, TrackPiecePlace, ExpenditureRideConstruction, false},
    {GameCommand::TrackPieceRemove, TrackPieceRemove, ExpenditureRideConstruction, false},
    {GameCommand::LeaveGameCommand, LeaveGame, GameCommandBooksNothing, false},
    {GameCommand::RideCreate, RideCreate, GameCommandBooksNothing, false},
    {GameCommand::RideDemolish, RideDemolish, ExpenditureRideConstruction, false},
    {GameCommand::RideSetStatus, RideSetStatus, ExpenditureRideRunningCosts, false},
    {GameCommand::RideSetVehicles, RideSetVehicles, ExpenditureRideRunningCosts, false},
    {GameCommand::RideRename, RideRename, ExpenditureRideRunningCosts, false},
    {GameCommand::RideSetOperatingSetting, RideSetOperatingSetting, ExpenditureRideRunningCosts, false},
    {GameCommand::RideEntranceExitPlaceCommand, RideEntranceExitPlaceCommand, ExpenditureRideConstruction,
     true},
    {GameCommand::RideEntranceExitRemoveCommand, RideEntranceExitRemoveCommand, ExpenditureRideConstruction,
     true},
    {GameCommand::SmallSceneryRemove, SmallSceneryRemove, ExpenditureLandscaping, true},
    {GameCommand::SmallSceneryPlace, SmallSceneryPlace, ExpenditureLandscaping, true},
    {GameCommand::WaterHeightSet, WaterHeightSet, ExpenditureLandscaping, true},
    {GameCommand::FootpathPlace, FootpathPlace, ExpenditureLandscaping, false},
    {GameCommand::FootpathRemove, FootpathRemove, ExpenditureLandscaping, false},
    {GameCommand::SetSurfaceStyleCommand, SetSurfaceStyleCommand, ExpenditureLandscaping, false},
    {GameCommand::RideSetPrice, RideSetPrice, ExpenditureRideTickets, false},
    // Renaming spends nothing; like the park's rename its category byte is 12: Landscaping x 4, not
    // type 12 (Research).
    {GameCommand::GuestRenameCommand, GuestRenameCommand, ExpenditureLandscaping, false},
    {GameCommand::LandRaise, LandRaise, ExpenditureLandscaping, false},
    {GameCommand::LandLower, LandLower, ExpenditureLandscaping, false},
    {GameCommand::LandSmoothRaiseLower, LandSmoothRaiseLower, ExpenditureLandscaping, false},
    {GameCommand::WaterRaise, WaterRaise, ExpenditureLandscaping, false},
    {GameCommand::WaterLower, WaterLower, ExpenditureLandscaping, false},
    {GameCommand::TrackBrakeSpeedSet, TrackBrakeSpeedSet, ExpenditureRideConstruction, false},
    {GameCommand::StaffHireCommand, StaffHireCommand, ExpenditureStaffWages, false},
    {GameCommand::StaffPatrolAreaCommand, StaffPatrolAreaCommand, ExpenditureStaffWages, false},
    {GameCommand::StaffFireCommand, StaffFireCommand, ExpenditureStaffWages, false},
    {GameCommand::StaffSetOrdersCommand, StaffSetOrdersCommand, ExpenditureStaffWages, false},
    {GameCommand::ParkRename, ParkRename, ExpenditureLandscaping, false},
    {GameCommand::ParkOpenSet, ParkOpenSet, ExpenditureParkEntranceTickets, false},
    {GameCommand::LandRightsBuy, LandRightsBuy, ExpenditureLandPurchase, false},
    {GameCommand::ParkEntrancePlace, ParkEntrancePlace, ExpenditureLandPurchase, false},
    {GameCommand::ParkEntranceRemove, ParkEntranceRemove, ExpenditureLandPurchase, false},
    {GameCommand::MazeTrackSet, MazeTrackSet, ExpenditureRideConstruction, false},
    {GameCommand::ParkEntranceFeeSet, ParkEntranceFeeSet, ExpenditureParkEntranceTickets, false},
    {GameCommand::StaffColourSet, StaffColourSet, ExpenditureStaffWages, false},
    {GameCommand::WallPlace, WallPlace, ExpenditureLandscaping, true},
    {GameCommand::WallRemove, WallRemove, ExpenditureLandscaping, true},
    {GameCommand::LargeSceneryPlace, LargeSceneryPlace, ExpenditureLandscaping, true},
    {GameCommand::LargeSceneryRemove, LargeSceneryRemove, ExpenditureLandscaping, true},
    {GameCommand::LoanSet, LoanSet, ExpenditureLoanInterest, false},
    {GameCommand::ResearchFundingSet, ResearchFundingSet, ExpenditureResearch, false},
    {GameCommand::TrackDesignPlace, nullptr, ExpenditureRideConstruction, false},
    {GameCommand::MarketingCampaignStart, MarketingCampaignStart, ExpenditureMarketing, false},
    {GameCommand::MazeTrackFill, MazeTrackFill, ExpenditureRideConstruction, false},
};

namespace {
// Compares only the command column with the row index. The handler, expenditure type and pause
// flag beside it are not compared with anything, so when a row is added or moved, its columns have
// to be kept together by hand. The function must stay below the table, because a constant
// expression can only read an array that is already initialised.
constexpr bool TableInCommandOrder() {
    // The bound is the enum's count, not the number of rows written, so a forgotten row is found
    // too. If one is left out in the middle, the rows after it move up and their numbers no longer
    // match; if the last is left out, its place is zero-filled and holds command 0, which differs
    // from its index. With TrackPiecePlace (3) and TrackPieceRemove (4) swapped, the loop stops at
    // i = 3, where it finds 4.
    for (int i = 0; i < GameCommandCount; i++)
        if (int(GameCommandTable[i].command) != i) return false;
    return true;
}
} // namespace
// Evaluated during compilation, so a misplaced row stops the build and costs nothing at run time.
static_assert(TableInCommandOrder(), "GameCommandTable must list the commands in the order of GameCommand");
