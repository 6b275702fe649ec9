#pragma once
// The whole saved game: one contiguous record, byte for byte as it stands in a saved game or scenario.
// Records are packed; no pointer is ever stored here. Tables still owned by later work are sized
// byte blocks under their final names.
#include <cstddef>
#include <cstdint>

#include "core/weather.h"

inline constexpr int MapElementCount = 49152;
inline constexpr int MapElementSize = 8;
inline constexpr int EntityCount = 5000;
inline constexpr int EntitySize = 256;
inline constexpr int EntityListCount = 6;
inline constexpr int ParkRecordSize = 5112;
inline constexpr int UserStringCount = 1024;
inline constexpr int UserStringSize = 32;
inline constexpr int RideCount = 255;
inline constexpr int RideRecordSize = 608;
inline constexpr int MapAnimationCapacity = 1000;
inline constexpr int MapAnimationSize = 6;
inline constexpr int RideRatingCalcStateSize = 136;
inline constexpr int RideMeasurementSlotCount = 8;
inline constexpr int RideMeasurementSlotSize = 19212;
inline constexpr int PatrolMapCount = 120;
inline constexpr int PatrolMapSize = 128;
inline constexpr int StaffSlotCount = 120;
inline constexpr int NewsItemSize = 268;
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
    uint8_t mapElementStore[MapElementCount * MapElementSize];
    uint32_t mapCompactCursor;
    uint8_t entityArray[EntityCount * EntitySize];
    uint16_t entityListHeads[EntityListCount];
    uint16_t entityListCounts[EntityListCount];
    uint8_t parkRecord[ParkRecordSize];
    uint8_t unusedBlock0[7288];
    uint8_t userStringTable[UserStringCount * UserStringSize];
    uint32_t stepCounter;
    uint8_t rideArray[RideCount * RideRecordSize];
    uint16_t frameCounter;
    SavedViewCentreRecord savedViewCentre;
    uint8_t mapAnimationList[MapAnimationCapacity * MapAnimationSize];
    uint16_t mapAnimationCount;
    uint8_t mapAnimationCountSpare[2];
    uint8_t rideRatingCalcState[RideRatingCalcStateSize];
    uint8_t rideMeasurementSlots[RideMeasurementSlotCount * RideMeasurementSlotSize];
    uint32_t nextGuestNumber;
    uint16_t mapTileStepCursor;
    uint8_t patrolMaps[PatrolMapCount * PatrolMapSize];
    uint8_t staffSlotFlags[StaffSlotCount];
    uint8_t staffSlotFlagsSpare[2];
    uint8_t localPlayer;
    uint8_t localPlayerSpare[5];
    WeatherState weatherState;
    uint8_t newsItemQueue[NewsItemQueueLength * NewsItemSize];
    uint8_t newsArchive[NewsArchiveLength * NewsItemSize];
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
