#pragma once
// The whole saved game: one contiguous record, byte for byte as it stands in a saved game or scenario.
// No pointer is ever stored here. Each table's record type lives with the subsystem that owns it;
// a record not built yet is a sized block of bytes under its final name.
//
// Records are packed, so a multi-byte field may be unaligned: read and write it by value, never
// bind a reference or pointer to it (that includes std::min, std::swap and test macros: copy first).
#include <cstddef>
#include <cstdint>

#include "core/entity.h"
#include "core/map_animation.h"
#include "core/map_element.h"
#include "core/weather.h"
#include "gfx/user_strings.h"
#include "park/news.h"
#include "park/park_record.h"
#include "people/staff.h"
#include "rides/ride.h"
#include "rides/ride_measurements.h"
#include "rides/ride_ratings.h"

inline constexpr int StaffSlotCount = 120;
inline constexpr int NewsItemQueueLength = 11;
inline constexpr int NewsArchiveLength = 50;
inline constexpr int ScenarioNameSize = 62;

#pragma pack(push, 1)

struct RandomStateRecord {
    uint32_t s0;
    uint32_t s1;
};

struct SavedViewCentreRecord {
    uint16_t centreX;
    uint16_t centreY;
    uint8_t zoom;
    uint8_t rotation;
};

struct GameStateImage {
    uint16_t dateMonth;
    uint16_t dateMonthProgress;
    uint32_t worldTicks;
    RandomStateRecord randomState;
    MapElement mapElementStore[MapElementCount];
    uint32_t mapCompactCursor;
    Entity entityArray[EntityCount];
    uint16_t entityListHeads[EntityListCount];
    uint16_t entityListCounts[EntityListCount];
    ParkRecord parkRecord;
    uint8_t unusedBlock0[7288];
    UserString userStringTable[UserStringCount];
    uint32_t stepCounter;
    RideRecord rideArray[RideCount];
    uint16_t frameCounter;
    SavedViewCentreRecord savedViewCentre;
    MapAnimation mapAnimationList[MapAnimationCapacity];
    uint16_t mapAnimationCount;
    uint8_t mapAnimationCountSpare[2];
    RideRatingCalcState rideRatingCalcState;
    RideMeasurementSlot rideMeasurementSlots[RideMeasurementSlotCount];
    uint32_t nextGuestNumber;
    uint16_t mapTileStepCursor;
    PatrolMap patrolMaps[PatrolMapCount];
    uint8_t staffSlotFlags[StaffSlotCount];
    uint8_t staffSlotFlagsSpare[2];
    uint8_t localPlayer;
    uint8_t localPlayerSpare[5];
    WeatherState weatherState;
    NewsItem newsItemQueue[NewsItemQueueLength];
    NewsItem newsArchive[NewsArchiveLength];
    char scenarioName[ScenarioNameSize];
    uint16_t scenarioNumber;
    uint8_t unusedBlock1[440];
};

#pragma pack(pop)

inline constexpr size_t GameStateImageSize = 2065676;

// The one live game state.
extern GameStateImage GameState;

// 64-bit FNV-1a over the image: equal images give equal hashes, for determinism checks.
uint64_t GameStateHash(const GameStateImage& image);
