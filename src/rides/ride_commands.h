#pragma once
// The game commands that create, configure, open, close, rename and demolish rides.
#include <cstdint>

#include "core/game_command.h"
#include "core/map_element.h"
#include "rides/ride_construction.h"

struct RideRecord;

inline constexpr uint16_t TextTooManyRides = 969;              // "Too many rides/attractions"
inline constexpr uint16_t TextNotCompleteCircuit = 982;        // "Track is not a complete circuit"
inline constexpr uint16_t TextMoreThanOneStation = 1100;       // "Unable to operate with more than one ..."
inline constexpr uint16_t TextInvalidRideName = 1133;          // "Invalid ride/attraction name"
inline constexpr uint16_t TextEntranceNotBuilt = 1199;         // "Entrance not yet built"
inline constexpr uint16_t TextExitNotBuilt = 1200;             // "Exit not yet built"
inline constexpr uint16_t TextMustStartAndEndAtStation = 1505; // "Ride must start and end with stations"
inline constexpr uint16_t TextStationNotLongEnough = 1506;     // "Station not long enough"
inline constexpr uint16_t TextNotYetConstructed = 1717;        // "Not yet constructed !"
inline constexpr uint16_t TextBrokenDown = 1756;               // "Has broken down and requires fixing"

// Colours a ride's track and trains may take.
inline constexpr uint32_t RideColourCount = 32;
inline constexpr uint32_t RideColourSchemeCount = 4;
// Cars per train are kept in a nibble of the ride's limits byte.
inline constexpr uint32_t RideCarsPerTrainMost = 15;
// The numbers a default ride name starts at.
inline constexpr uint16_t RideNameDefaultText = 1;

// What RideSetAppearance changes (values[1]).
enum RideAppearance : uint8_t {
    RideAppearanceTrackMain = 0,
    RideAppearanceTrackAdditional = 1,
    RideAppearanceBody = 2,
    RideAppearanceTrim = 3,
    RideAppearanceSupports = 4,
    RideAppearanceColourScheme = 5,
};
// What RideSetVehicles changes (values[1]).
enum RideVehicleSetting : uint8_t {
    RideVehicleSettingTrains = 0,
    RideVehicleSettingCarsPerTrain = 1,
    RideVehicleSettingTrainType = 2,
};
// What RideSetOperatingSetting changes (values[1]).
enum RideOperatingSetting : uint8_t {
    RideOperatingMode = 0,
    RideOperatingDepartFlags = 1,
    RideOperatingMinimumWait = 2,
    RideOperatingMaximumWait = 3,
    RideOperatingOption = 4,
    RideOperatingInspectionInterval = 5,
};

// The RideSetAppearance command. values: ride, which (RideAppearance), value, vehicle index.
int32_t RideSetAppearance(uint16_t flags, GameCommandArgs& args);
// The RideCreate command. values[0]: ride type; the new ride's number comes back in `output`.
int32_t RideCreate(uint16_t flags, GameCommandArgs& args);
// The RideDemolish command. values[0]: ride. The apply pass returns the refund of its track (negative).
int32_t RideDemolish(uint16_t flags, GameCommandArgs& args);
// The RideSetStatus command. values: ride, new status (RideStatus).
int32_t RideSetStatus(uint16_t flags, GameCommandArgs& args);
// The RideSetVehicles command. values: ride, which (RideVehicleSetting), value.
int32_t RideSetVehicles(uint16_t flags, GameCommandArgs& args);
// The RideRename command. x: ride; values: the name part (see GameCommandNamePart).
int32_t RideRename(uint16_t flags, GameCommandArgs& args);
// The RideSetOperatingSetting command. values: ride, which (RideOperatingSetting), value.
int32_t RideSetOperatingSetting(uint16_t flags, GameCommandArgs& args);
// The RideSetPrice command. values: ride, 0 first price / 1 second price, value.
int32_t RideSetPrice(uint16_t flags, GameCommandArgs& args);

GameCommandArgs RideCommandArgs(uint32_t ride, uint32_t which = 0, uint32_t value = 0, uint32_t extra = 0);

inline constexpr uint16_t TextCantCreateRide = 970;    // "Can't create new ride/attraction..."
inline constexpr uint16_t TextCantDemolishRide = 2061; // "Can't demolish ride/attraction..."
inline constexpr uint16_t TextCantChangeOperatingMode = 1101;
inline constexpr uint16_t TextCantMakeChanges = 1102;
inline constexpr uint16_t TextCantRenameRide = 1132;
// The ride windows' senders. Status titles 983-985 and vehicle titles 1102-1104 follow the argument;
// the caller puts the ride's name in the format arguments first.
int32_t RideSetAppearanceSend(uint8_t ride, uint8_t which, uint8_t value, uint8_t vehicle,
                              uint16_t flags = GameCommandFlagApply);
// The new ride's number goes to `ride` on success.
int32_t RideCreateSend(uint8_t rideType, uint8_t& ride, uint16_t flags = GameCommandFlagApply);
int32_t RideDemolishSend(uint8_t ride, uint16_t flags = GameCommandFlagApply);
int32_t RideSetStatusSend(uint8_t ride, uint8_t status, uint16_t flags = GameCommandFlagApply);
int32_t RideSetVehiclesSend(uint8_t ride, uint8_t which, uint8_t value,
                            uint16_t flags = GameCommandFlagApply);
int32_t RideRenameSend(uint8_t ride, const char* name);
int32_t RideSetOperatingSettingSend(uint8_t ride, uint8_t which, uint8_t value, uint16_t errorTitle,
                                    uint16_t flags = GameCommandFlagApply);
// which: 0 the first price, 1 the second.
int32_t RideSetPriceSend(uint8_t ride, uint8_t which, uint16_t price, uint16_t errorTitle,
                         uint16_t flags = GameCommandFlagApply);

// The ride's name as the player sees it.
void RideNameFormat(uint8_t ride, char* output, size_t outputSize);
// The text of the first station that lacks its entrance or exit, or 0.
uint16_t RideEntranceExitCheck(const RideRecord& ride);
// Where an opening refused with `text` sends the player: the view's point, the piece construction
// starts on (element nullptr: none) and, for a missing entrance or exit, the button pressed then.
// False when the refusal points at no place.
inline constexpr int8_t RideOpenFailureNoButton = -1;
inline constexpr int8_t RideOpenFailureEntranceButton = 0;
inline constexpr int8_t RideOpenFailureExitButton = 1;
struct RideOpenFailureSite {
    int32_t x; // world
    int32_t y;
    int32_t z;
    TrackPieceOnMap piece;
    int8_t button;
};
bool RideOpenFailureSiteFind(uint8_t ride, uint16_t text, RideOpenFailureSite& site);
// Removes every track piece of the ride; returns the sum of the refunds.
int32_t RideTrackRemoveAll(uint8_t ride);
// How many track records of the ride stand on the map: no walk along its track takes more steps.
int RideTrackRecordCount(uint8_t ride);
// A track record and the world position of its tile.
struct TrackRecordAt {
    const MapElement* element;
    int32_t x;
    int32_t y;
};
// Where the circuit check, walking on from the piece of the record at `from`, stops: at the open
// end, at a joint that does not match, or at the piece it came round to.
TrackRecordAt TrackCircuitCheckStop(const RideRecord& ride, TrackRecordAt from);
