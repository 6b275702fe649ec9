#pragma once
// The scenario index: the installed scenarios, their best company values and which are locked.
#include <cstddef>
#include <cstdint>

inline constexpr int ScenarioSlotCount = 128;
// Slots 0..20 are the scenarios that come with the game; completing them all brings slot 21.
inline constexpr int ScenarioRegularCount = 21;
inline constexpr int32_t ScenarioNotCompleted = INT32_MIN;

#pragma pack(push, 1)
// The block that SC.IDX holds, one entry per scenario slot (the slot is the ScenarioNumber).
struct ScenarioIndexRecord {
    char fileNames[ScenarioSlotCount][16];
    char scenarioNames[ScenarioSlotCount][64];
    int32_t bestCompanyValues[ScenarioSlotCount]; // ScenarioNotCompleted: not completed
    char chartNames[ScenarioSlotCount][32];
    uint8_t fileCount;
    uint8_t spare3A01;
    uint16_t reserved;
    uint64_t totalFileSize;
    uint32_t lockMask; // bit n: slot n is locked
};
#pragma pack(pop)
static_assert(sizeof(ScenarioIndexRecord) == 14864);
static_assert(offsetof(ScenarioIndexRecord, bestCompanyValues) == 0x2800);
static_assert(offsetof(ScenarioIndexRecord, fileCount) == 0x3A00);
static_assert(offsetof(ScenarioIndexRecord, lockMask) == 0x3A0C);

// Not part of the saved game: it is the index file's, shared by every game.
extern ScenarioIndexRecord ScenarioIndex;

void ScenarioIndexLoad();
void ScenarioIndexSave();
// Installs the bonus scenario once every regular scenario is completed.
void BonusScenarioInstall();
