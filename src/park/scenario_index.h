#pragma once
// The scenario index: the installed scenarios, their best company values and which are locked.
#include <cstddef>
#include <cstdint>
#include <string>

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

// Set when the set of scenario files changed: the file installer reloads the index and resets the
// world the next time the title screen shows.
extern bool ScenarioIndexRescanPending;

// The path of a file in the scenarios folder.
std::string ScenarioFolderPath(const char* fileName);

void ScenarioIndexLoad();
void ScenarioIndexSave();
// Installs the bonus scenario once every regular scenario is completed: Data/MP.DAT becomes
// SC21.SC4 in the scenarios folder (unless it is there already) and slot 21 is unlocked. A copy
// that fails leaves no file and the slot locked, so a later completion tries again.
void BonusScenarioInstall();
