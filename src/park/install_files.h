#pragma once
// Installing files given on the command line or dropped on the window: a saved game is loaded, a
// scenario or a track design is copied into the game's folders.
#include "park/saved_game.h"

inline constexpr int PendingFilePathSize = 260;
inline constexpr uint16_t TextScenarioInstalled = 2866;
inline constexpr uint16_t TextTrackDesignInstalled = 2867;
inline constexpr uint16_t TextScenarioAlreadyInstalled = 2868;
inline constexpr uint16_t TextTrackDesignAlreadyInstalled = 2869;

extern char PendingFilePath[PendingFilePathSize];
// What came of the last pending file: Done until one fails (a load that works ends its frame); a
// scenario or design installed, or found installed already, is Done.
extern FileResult PendingFileResult;

// Remembers a path, whole, for InstallNewFiles to act on. A path too long for the buffer is
// refused, never cut: nothing is pending and PendingFileResult says why.
void PendingFileRemember(const char* path);
// Once a frame: acts on the pending path; without one, rereads the scenario index on the title
// screen when the scenario files changed, and starts a requested scenario.
void InstallNewFiles();
// Loads a dropped saved game, which does not return when it works; a failure shows why and the game
// goes on.
void DroppedSavedGameLoad(const char* path);

// Copies `source` to `target` unless the target is there already or the source cannot be read. A
// copy that fails part-way leaves no target.
bool FileCopyIfAbsent(const char* source, const char* target);
