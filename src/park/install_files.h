#pragma once
// Installing files given on the command line or dropped on the window.
#include "park/saved_game.h"

inline constexpr int PendingFilePathSize = 260;

extern char PendingFilePath[PendingFilePathSize];
// What came of the last pending file: Done until one fails (a load that works ends its frame).
extern FileResult PendingFileResult;

// Remembers a path, whole, for InstallNewFiles to act on. A path too long for the buffer is
// refused, never cut: nothing is pending and PendingFileResult says why.
void PendingFileRemember(const char* path);
void InstallNewFiles();
