#include "core/game_command.h"
#include "core/large_scenery.h"
#include "core/small_scenery.h"
#include "core/walls.h"
#include "park/finance.h"
#include "park/pause.h"

// Commands whose handlers are not part of the game yet stay empty; the dispatcher refuses them.
const GameCommandHandler GameCommandTable[GameCommandCount] = {
    nullptr,                // 0 RideSetAppearance
    nullptr,                // 1 SetLandHeightCommand
    PauseToggle,            // 2
    nullptr,                // 3 TrackPiecePlace
    nullptr,                // 4 TrackPieceRemove
    nullptr,                // 5 LeaveGameCommand
    nullptr,                // 6 RideCreate
    nullptr,                // 7 RideDemolish
    nullptr,                // 8 RideSetStatus
    nullptr,                // 9 RideSetVehicles
    nullptr,                // 10 RideRename
    nullptr,                // 11 RideSetOperatingSetting
    nullptr,                // 12 RideEntranceExitPlaceCommand
    nullptr,                // 13 RideEntranceExitRemoveCommand
    SmallSceneryRemove,     // 14
    SmallSceneryPlace,      // 15
    nullptr,                // 16 WaterHeightSet
    nullptr,                // 17 FootpathPlace
    nullptr,                // 18 FootpathRemove
    nullptr,                // 19 SetSurfaceStyleCommand
    nullptr,                // 20 RideSetPrice
    nullptr,                // 21 GuestRenameCommand
    nullptr,                // 22 LandRaise
    nullptr,                // 23 LandLower
    nullptr,                // 24 LandSmoothRaiseLower
    nullptr,                // 25 WaterRaise
    nullptr,                // 26 WaterLower
    nullptr,                // 27 TrackBrakeSpeedSet
    nullptr,                // 28 StaffHireCommand
    nullptr,                // 29 StaffPatrolAreaCommand
    nullptr,                // 30 StaffFireCommand
    nullptr,                // 31 StaffSetOrdersCommand
    nullptr,                // 32 ParkRename
    nullptr,                // 33 ParkOpenSet
    nullptr,                // 34 LandRightsBuy
    nullptr,                // 35 ParkEntrancePlace
    nullptr,                // 36 ParkEntranceRemove
    nullptr,                // 37 MazeTrackSet
    nullptr,                // 38 ParkEntranceFeeSet
    nullptr,                // 39 StaffColourSet
    WallPlace,              // 40
    WallRemove,             // 41
    LargeSceneryPlace,      // 42
    LargeSceneryRemove,     // 43
    LoanSet,                // 44
    nullptr,                // 45 ResearchFundingSet
    nullptr,                // 46 TrackDesignPlace
    MarketingCampaignStart, // 47
    nullptr,                // 48 MazeTrackFill
};
