#pragma once
// The park record, park step and park rating.
#include <cstdint>

#include "core/game_command.h"
#include "park/park_record.h"
#include "people/guest.h"

inline constexpr uint32_t ParkFlagOpen = 0x01;
inline constexpr uint32_t ParkFlagObjectiveAchieved = 0x02; // shown and cleared by the park window
inline constexpr uint32_t ParkFlagLandscapeChangesForbidden = 0x04;

enum ObjectiveType : uint8_t {
    ObjectiveNone = 0,
    ObjectiveGuestsAndRating = 1,
    ObjectiveParkValue = 2,
    ObjectiveHaveFun = 3,
    ObjectiveBuildTheBest = 4,
};
inline constexpr int32_t ObjectiveUndecided = HistoryNoValue;
inline constexpr int32_t ObjectiveFailed = INT32_MIN + 1;
// A type 1 objective fails below this rating however many guests there are.
inline constexpr uint16_t ObjectiveRatingNeeded = 600;

inline constexpr uint16_t ParkRatingHighest = 999;
inline constexpr uint16_t EntranceFeeDefault = 100;
// The most the park window asks for, and the most the fee command takes.
inline constexpr uint16_t EntranceFeeHighest = 1000;
inline constexpr int StaffUniformTypeCount = 3; // handymen, mechanics, security guards
inline constexpr uint8_t UniformColourCount = 27;
inline constexpr uint16_t EntranceNone = 0x8000;
inline constexpr uint16_t ArrivalPointNone = 0xffff;
// The guest trend of the weekly update.
enum GuestTrend : uint8_t { GuestTrendSteady = 0, GuestTrendFalling = 1, GuestTrendRising = 2 };

inline constexpr uint16_t TextUnnamedPark = 777;
inline constexpr uint16_t TextInvalidParkName = 1692;
inline constexpr uint16_t TextParkClosed = 1697;
inline constexpr uint16_t TextParkOpen = 1698;
inline constexpr uint16_t TextEntranceFeeCheap = 2849;
inline constexpr uint16_t TextEntranceFeeTooHigh = 2850;

void ParkReset();
void ParkStep();
void ParkNameClear();
void ObjectiveCheck();
void EntranceFeeAdvice();
// The news text the monthly advice gives about the fee, or 0 when there is nothing to say.
uint16_t EntranceFeeAdviceText();
void ParkMonthlyHistory();
void ParkSizeCount();
// Clears the three byte and three word histories and the award slots' months.
void ParkHistoriesReset();

// What brings guests: a chance per step out of 65,536. Also stores the total ride value surplus.
uint16_t GuestGenerationRate();
// The same for a given capacity of the open rides, with the surplus already stored.
uint16_t GuestGenerationRateFor(uint16_t capacity);
// 0..999 from the guests, the rides and the litter of the park as it stands.
uint16_t ParkRatingCalc();
// The same for given counts of happy and lost guests.
uint16_t ParkRatingCalc(GuestMoodCounts guestMoods);
// Both saturate at the ends of the 32-bit range, never reaching the no-value marker.
int32_t ParkValueCalc();
int32_t CompanyValueCalc();

// The ParkRename, ParkOpenSet, ParkEntranceFeeSet and StaffColourSet commands.
int32_t ParkRename(uint16_t flags, GameCommandArgs& args);         // three name parts
int32_t ParkOpenSet(uint16_t flags, GameCommandArgs& args);        // values[0]: 1 open, 0 close
int32_t ParkEntranceFeeSet(uint16_t flags, GameCommandArgs& args); // values[0]: the fee
int32_t StaffColourSet(uint16_t flags, GameCommandArgs& args);     // values: staff type, colour
// The park and staff windows' senders.
int32_t ParkRenameSend(const char* name, uint16_t errorTitle);
int32_t ParkOpenSetSend(bool open, uint16_t errorTitle, uint16_t flags = GameCommandFlagApply);
int32_t ParkEntranceFeeSetSend(uint16_t fee, uint16_t errorTitle, uint16_t flags = GameCommandFlagApply);
int32_t StaffColourSetSend(uint8_t staffType, uint8_t colour, uint16_t errorTitle,
                           uint16_t flags = GameCommandFlagApply);
