#pragma once
// Installing files given on the command line or dropped on the window.

inline constexpr int PendingFilePathSize = 260;

extern char PendingFilePath[PendingFilePathSize];

// Remembers the command line's file path (cut to fit) for InstallNewFiles to act on.
void PendingFileRemember(const char* path);
void InstallNewFiles();
