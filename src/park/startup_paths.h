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

inline constexpr uint16_t TextMissingDataFile = 822; // "Missing or inaccessible data file"
inline constexpr uint16_t TextDataPromptCaption = 1955;
inline constexpr uint16_t TextDataPromptMessage = 1956;
inline constexpr uint16_t TextAlreadyRunning = 2876;

// The relative name of each data file, with the game's "\" separators.
extern const char* const DataFileTable[DataFileCount];
// Per data file: found in the data directory rather than the install directory.
extern uint8_t DataFileInDataDirectory[DataFileCount];
// The path the save dialog offers; empty until a scenario with a name starts.
extern std::string CurrentSaveName;

// Finds the install directory: the setup values' "Path" when they have one, else the directory that
// holds Data/KVG1I.DAT, beside the running program or in its parent directory; else the current one.
// The data directory is the setup values' "SetupPath" (none: the current one).
void StartupPaths();
// Ends the game with the fatal error when another copy of it runs.
void SingleInstanceCheck();
// Makes sure every data file opens, from the install directory or the data directory; when one does
// not, asks the player once for the data directory and looks again. Still missing: the fatal error.
void DataFilesScan();
// The path of a data file, in the install or the data directory. An id outside the table gives an
// empty path.
std::string DataFilePath(uint8_t id);
// Points the data files at another install directory (a trailing "/" is added when missing).
void InstallDirectorySet(const std::string& directory);
void DataDirectorySet(const std::string& directory);
// The directory that StartupPaths chose, with a trailing "/" (empty: the current directory).
const std::string& InstallDirectory();
const std::string& DataDirectory();
inline constexpr char SavedGameExtension[] = ".SV4";
inline constexpr char ScenarioExtension[] = ".SC4";
inline constexpr char TrackDesignExtension[] = ".TD4";
inline constexpr char TrackPreviewExtension[] = ".TP4";

// The saved-games folder, with a trailing "/".
std::string SavedGamesFolder();
// The track designs folder, with a trailing "/".
std::string TracksFolder();
// A name shown in the game as a file name in a folder: separators become "_", so that it never leads
// out of the folder.
std::string FileNameOfText(std::string name);
// CurrentSaveName from the running scenario's name (or its fixed park name); a name is kept inside
// the saved-games folder whatever separators it holds.
void DefaultSaveName();

// The sound quality a machine of that much memory gets: 0 up to 16 MB, 1 up to 32 MB, 2 above.
uint8_t SoundQualityForMemory(uint64_t physicalMemory);
// Sets the settings' sound quality and its two channel counts from the machine's memory.
void SoundQualitySet(uint64_t physicalMemory);
