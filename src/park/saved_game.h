#pragma once
// Saved games (*.SV4) and scenarios (*.SC4): the whole game state image, run-length coded, with a
// checksum trailer. The two kinds differ only in the trailer and in what follows a load.
#include <cstdint>

inline constexpr int FileNameBufferSize = 260;
inline constexpr uint16_t ScenarioNumberNone = 0xffff;
inline constexpr uint32_t SaveFormatVersion = 0x0001a68c;
inline constexpr uint16_t TextGameSaveFailed = 1121;
inline constexpr uint16_t TextLoadFailed = 1122;
inline constexpr uint16_t TextFileInvalidData = 1123;

// What came of loading or saving a file: Done, or why not.
enum class FileResult : uint8_t {
    Done,
    PathTooLong, // longer than FileNameBuffer holds
    Missing,
    Unreadable,
    NotSavedGame, // not coded as one, or a scenario
    NotScenario,  // not coded as one, or a saved game
    Checksum,     // decodes, but its trailer does not match: the file is damaged
    RefusedData,  // decodes and matches, but the checks of the image refuse it
    NothingToSave,
    Unwritable,
    WrongScenario, // a scenario, but not the one its place in the scenario index says
    Count,
};
// The reason in a few words for the player, e.g. "there is no such file".
const char* FileResultText(FileResult result);

// The file that the next save or load works on.
extern char FileNameBuffer[FileNameBufferSize];

// Whether a path fits FileNameBuffer whole.
bool FileNameFits(const char* path);
// Puts a path in FileNameBuffer; false (and an empty buffer) when it does not fit, so that a cut
// name never reaches another file.
bool FileNameBufferSet(const char* path);

// The title world has no scenario: number none, empty name.
void ScenarioIdentityReset();
// The save info of the park record: format version and the player's name.
void SaveInfoFill();

// Saves the live game to FileNameBuffer. Refused when no scenario is loaded. The file is written
// beside its target and then put in its place, so a failed save keeps the old file.
FileResult SaveGame();
// The same as a scenario, whether or not one is loaded.
FileResult ScenarioSave();
// Reads FileNameBuffer as a saved game. On success the game is replaced and the frame ends (no
// return); on failure the running game is left exactly as it was and the reason comes back.
FileResult LoadSavedGame();
// Reads FileNameBuffer as a scenario; on success the game is replaced and the scenario's fixed
// names applied. On failure, or when `requiredNumber` is given and the file's ScenarioNumber is
// another, the running game is left exactly as it was.
FileResult ScenarioLoad(uint16_t requiredNumber = ScenarioNumberNone);
// Reads the scenario at `path` for its number and name (the fixed park name where the scenario has
// one), leaving the running game as it is. `name` takes up to ScenarioNameSize bytes, terminated.
FileResult ScenarioIdentityRead(const char* path, uint16_t* number, char* name);
// The park name that certain shipped scenarios always have, by scenario number; nullptr for others.
const char* ScenarioFixedParkName(uint16_t scenario);
// Fixed ride and park names of certain shipped scenarios, by scenario number.
void ScenarioFixups();
// What a loaded game needs that the image does not hold: tile pointers, entity index, title mode
// off, windows, view and screen.
void LoadedGameRebuild();
