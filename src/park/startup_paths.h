#pragma once
// Installation paths and data files.
#include <cstdint>
#include <string>

enum DataFileId : uint8_t {
    DataFileImages = 0,
    DataFileImageIndex = 1,
    DataFileSoundEffects = 2,
    DataFileSettings = 18,
    DataFileTutorial = 19,
    DataFileCount = 23,
};

// The relative name of each data file, with the game's "\" separators.
extern const char* const DataFileTable[DataFileCount];

// Finds the install directory: the setup values' "Path" when they have one, else the directory that
// holds Data/KVG1I.DAT, beside the running program or in its parent directory; else the current one.
void StartupPaths();
// Ends the game with the fatal error when another copy of it runs.
void SingleInstanceCheck();
// The path of a data file, in the install directory. An id outside the table gives an empty path.
std::string DataFilePath(uint8_t id);
// Points the data files at another install directory (a trailing "/" is added when missing).
void InstallDirectorySet(const std::string& directory);
// The directory that StartupPaths chose, with a trailing "/" (empty: the current directory).
const std::string& InstallDirectory();
