#include "core/footpath.h"
#include "core/game_command.h"
#include "core/land.h"
#include "core/land_rights.h"
#include "core/large_scenery.h"
#include "core/small_scenery.h"
#include "core/walls.h"
#include "core/water.h"
#include "park/finance.h"
#include "park/park.h"
#include "park/pause.h"
#include "rides/track.h"

// Commands whose handlers are not part of the game yet stay empty; the dispatcher refuses them.
const GameCommandHandler GameCommandTable[GameCommandCount] = {
    nullptr,                // 0 RideSetAppearance
    SetLandHeightCommand,   // 1
    PauseToggle,            // 2
    TrackPiecePlace,        // 3
    TrackPieceRemove,       // 4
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
    WaterHeightSet,         // 16
    FootpathPlace,          // 17
    FootpathRemove,         // 18
    SetSurfaceStyleCommand, // 19
    nullptr,                // 20 RideSetPrice
    nullptr,                // 21 GuestRenameCommand
    LandRaise,              // 22
    LandLower,              // 23
    LandSmoothRaiseLower,   // 24
    WaterRaise,             // 25
    WaterLower,             // 26
    TrackBrakeSpeedSet,     // 27
    nullptr,                // 28 StaffHireCommand
    nullptr,                // 29 StaffPatrolAreaCommand
    nullptr,                // 30 StaffFireCommand
    nullptr,                // 31 StaffSetOrdersCommand
    ParkRename,             // 32
    ParkOpenSet,            // 33
    LandRightsBuy,          // 34
    nullptr,                // 35 ParkEntrancePlace
    nullptr,                // 36 ParkEntranceRemove
    nullptr,                // 37 MazeTrackSet
    ParkEntranceFeeSet,     // 38
    StaffColourSet,         // 39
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
