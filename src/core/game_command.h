#pragma once
// The game command dispatcher: every change to the world goes through GameCommandExecute.
// A command's handler runs twice: a test pass that checks and prices without changing anything,
// then, when the caller asks for it, an apply pass that makes the change.
#include <cstdint>

// The game's commands, in the order of their numbers. Code names a command only through this enum.
enum class GameCommand : uint8_t {
    RideSetAppearance,
    SetLandHeightCommand,
    PauseToggle,
    TrackPiecePlace,
    TrackPieceRemove,
    LeaveGameCommand,
    RideCreate,
    RideDemolish,
    RideSetStatus,
    RideSetVehicles,
    RideRename,
    RideSetOperatingSetting,
    RideEntranceExitPlaceCommand,
    RideEntranceExitRemoveCommand,
    SmallSceneryRemove,
    SmallSceneryPlace,
    WaterHeightSet,
    FootpathPlace,
    FootpathRemove,
    SetSurfaceStyleCommand,
    RideSetPrice,
    GuestRenameCommand,
    LandRaise,
    LandLower,
    LandSmoothRaiseLower,
    WaterRaise,
    WaterLower,
    TrackBrakeSpeedSet,
    StaffHireCommand,
    StaffPatrolAreaCommand,
    StaffFireCommand,
    StaffSetOrdersCommand,
    ParkRename,
    ParkOpenSet,
    LandRightsBuy,
    ParkEntrancePlace,
    ParkEntranceRemove,
    MazeTrackSet,
    ParkEntranceFeeSet,
    StaffColourSet,
    WallPlace,
    WallRemove,
    LargeSceneryPlace,
    LargeSceneryRemove,
    LoanSet,
    ResearchFundingSet,
    TrackDesignPlace,
    MarketingCampaignStart,
    MazeTrackFill,
    Count,
};
inline constexpr int GameCommandCount = int(GameCommand::Count);
// The result of a command that failed; any other result is its cost (negative: income).
inline constexpr int32_t GameCommandFailure = INT32_MIN;
inline constexpr uint16_t GameCommandNoText = 0xffff;
// GameCommandPosition.x meaning "at the centre of the main view".
inline constexpr int16_t GameCommandPositionViewCentre = INT16_MIN;

// GameCommandFlags bits.
enum GameCommandFlag : uint16_t {
    GameCommandFlagApply = 0x01,
    GameCommandFlagSkipCashCheck = 0x04,
    GameCommandFlagNoErrorWindow = 0x08, // path placement also keeps litter and walls
    GameCommandFlagPathFailIfSame = 0x10,
    GameCommandFlagFree = 0x20, // no cash check and no booking
    GameCommandFlagGhost = 0x40,
};

// What a command works on. Each command gives the fields its own meaning; the same values reach
// both passes. A handler may report something back in `output` (a new ride, a hired staff member).
struct GameCommandArgs {
    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;
    uint32_t values[4] = {};
    uint32_t output = 0;
};

using GameCommandHandler = int32_t (*)(uint16_t flags, GameCommandArgs& args);

struct GameCommandPositionRecord {
    int16_t x;
    int16_t y;
    int16_t z;
};

// What the dispatcher does around a command's handler.
inline constexpr uint8_t GameCommandBooksNothing = 0xff;
struct GameCommandDefinition {
    GameCommand command;
    GameCommandHandler handler; // nullptr: not in the game yet; the dispatcher refuses it
    // The expenditure type the dispatcher puts in ExpenditureCategory before each pass, or
    // GameCommandBooksNothing to leave it as it is.
    uint8_t expenditureType;
    // Refused with text 2029 before the handler runs while the game is paused. Commands whose
    // refusal depends on their arguments or flags check for themselves.
    bool refusedWhilePaused;
};
extern const GameCommandDefinition GameCommandTable[GameCommandCount];

extern uint16_t GameCommandFlags;
extern uint8_t GameCommandNesting; // depth of running commands; reset to 0 every frame
extern int32_t GameCommandLastCost;
extern uint16_t GameCommandErrorTitle; // set by the caller before a command
// Messages that many commands share.
inline constexpr uint16_t TextTooLow = 902;                 // "Too low !"
inline constexpr uint16_t TextTooHigh = 903;                // "Too high !"
inline constexpr uint16_t TextRequiresStation = 981;        // "Requires a station platform"
inline constexpr uint16_t TextCannotRemoveThis = 1211;      // "Can't remove this..."
inline constexpr uint16_t TextCannotBuildUnderwater = 1244; // "Can't build this underwater!"
inline constexpr uint16_t TextCannotChangeThis = 1722;      // "Can't change this..."
inline constexpr uint16_t TextNotAllowedWhilePaused =
    2029; // "Construction not allowed while game is paused!"
inline constexpr uint16_t TextForbiddenByLocalAuthority = 2870; // "Forbidden by the local authority!"

// The message of the first failing check of a command or construction check (a game text id).
extern uint16_t GameCommandErrorText;
extern GameCommandPositionRecord GameCommandPosition;
// The running command's expenditure type x 4, set by every handler that books money.
extern uint8_t ExpenditureCategory;
// The player a command acts for; anything but 0 is another player, whose money the park never
// touches. Copied from the saved local player before input is handled each frame.
extern uint8_t ActingPlayer;

// A handler's failing check: stores its message and gives the failure result.
inline int32_t GameCommandFail(uint16_t text) {
    GameCommandErrorText = text;
    return GameCommandFailure;
}
// For commands without a place on the map: their cost floats at the centre of the view.
inline void GameCommandPositionAtViewCentre() {
    GameCommandPosition = {GameCommandPositionViewCentre, 0, 0};
}

// Runs `command`. Returns its cost or GameCommandFailure.
int32_t GameCommandExecute(GameCommand command, uint16_t flags, GameCommandArgs& args);
// The dispatcher's work for one definition; GameCommandExecute runs it on the table's entry.
int32_t GameCommandRun(const GameCommandDefinition& definition, uint16_t flags, GameCommandArgs& args);
// The arguments of a command at world x, y, z with its values in order.
inline GameCommandArgs GameCommandArgsAt(int32_t x, int32_t y, int32_t z, uint32_t value0 = 0,
                                         uint32_t value1 = 0, uint32_t value2 = 0, uint32_t value3 = 0) {
    GameCommandArgs args;
    args.x = x;
    args.y = y;
    args.z = z;
    args.values[0] = value0;
    args.values[1] = value1;
    args.values[2] = value2;
    args.values[3] = value3;
    return args;
}
// Sets the error window's title, then runs `command`: what every typed sender does. The typed
// senders beside each command's handler are the only callers outside the dispatcher.
inline int32_t GameCommandSend(GameCommand command, uint16_t errorTitle, uint16_t flags,
                               GameCommandArgs& args) {
    GameCommandErrorTitle = errorTitle;
    return GameCommandExecute(command, flags, args);
}

// Names reach the rename commands in three parts of 12 bytes: values[0] is the part number
// (1: bytes 0-11, 2: bytes 12-23, 0: bytes 24-35 and the name is complete), values[1..3] the bytes.
inline constexpr int NamePartBytes = 12;
inline constexpr int GameCommandNameLength = 31;
enum class NamePartResult { Stored, Complete, Invalid };
// Stores a name part on the apply pass. On part 0 (both passes) `name` receives the whole name,
// cut to GameCommandNameLength characters and terminated.
NamePartResult GameCommandNamePart(uint16_t flags, const GameCommandArgs& args,
                                   char (&name)[GameCommandNameLength + 1]);
// Packs a name into the three parts' values, part 1 first, as the rename windows send it.
void GameCommandNameSplit(const char* name, GameCommandArgs (&parts)[3]);
// Sends a name in its three parts with x = `subject`; the result of the last part.
int32_t GameCommandNameSend(GameCommand command, uint16_t errorTitle, int32_t subject, const char* name);
