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

inline constexpr char ScenarioIndexFileName[] = "SC.IDX";
inline constexpr char ScenarioPattern[] = "*.SC4";
inline constexpr int ScenarioFileNameSize = sizeof ScenarioIndexRecord::fileNames[0];
inline constexpr int ScenarioChartNameSize = sizeof ScenarioIndexRecord::chartNames[0];

// Reads SC.IDX; a missing or damaged one is rebuilt from the scenario files with no records, and
// one whose scenario files changed in size is rebuilt keeping its records.
void ScenarioIndexLoad();
// Lists the scenario files again: names and count anew, best values and chart names kept. The
// files are read for their number and name only; the running game is not touched.
void ScenarioIndexRebuild();
// Writes SC.IDX; a file that cannot be written is left as it was.
void ScenarioIndexSave();
// The dword transforms SC.IDX is written with and read back through.
void ScenarioIndexScramble(ScenarioIndexRecord& index);
void ScenarioIndexUnscramble(ScenarioIndexRecord& index);
// Decodes and checks the bytes of an SC.IDX file into `index` (unscrambled); false when they are
// not a whole, sound index, which then leaves `index` as it was.
bool ScenarioIndexDecode(int32_t handle, ScenarioIndexRecord* index);
// The total size of the scenario files now in the scenarios folder.
uint64_t ScenarioFilesTotalSize();
// The name the player typed for the scenario chart after achieving the objective: stored (cut to
// 31 characters) for the running scenario's slot, the index saved and the achievement taken as
// seen. An empty name, or a scenario without a slot, stores nothing.
void ScenarioChartNameEnter(const char* name);
// Installs the bonus scenario once every regular scenario is completed: Data/MP.DAT becomes
// SC21.SC4 in the scenarios folder (unless it is there already) and slot 21 is unlocked. A copy
// that fails leaves no file and the slot locked, so a later completion tries again.
void BonusScenarioInstall();
