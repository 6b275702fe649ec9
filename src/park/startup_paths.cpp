/*
 * Chooses the install and data directories, checks that the data files open and builds paths from
 * the result. StartupPaths has to run first, then DataFilesScan, which records for each file which
 * directory holds it; DataFilePath reads those records. Install is expected to be empty or to end
 * in a slash, so folder names are appended to it directly, while Data may lack one and is joined
 * through InDirectory. The default save name and the sound settings that suit the machine's memory
 * are worked out here too.
 */
#include "park/startup_paths.h"

#include <cstring>

#include "core/fatal_error.h"
#include "core/game_state_image.h"
#include "gfx/game_text.h"
#include "park/saved_game.h"
#include "park/settings.h"
#include "platform/dialog.h"
#include "platform/files.h"
#include "platform/path_resolve.h"
#include "platform/prompt.h"
#include "platform/registry.h"

const char* const DataFileTable[DataFileCount] = {
    "Data\\KVG1.DAT",  "Data\\KVG1I.DAT", "Data\\KVS1.DAT",  "Data\\KVS2.DAT",  "Data\\KVS4.DAT",
    "Data\\KVS5.DAT",  "Data\\KVS6.DAT",  "Data\\KVS7.DAT",  "Data\\KVS8.DAT",  "Data\\KVS9.DAT",
    "Data\\KVS10.DAT", "Data\\KVS11.DAT", "Data\\KVS12.DAT", "Data\\KVS13.DAT", "Data\\KVS14.DAT",
    "Data\\KVS15.DAT", "Data\\KVS16.DAT", "Data\\KVS3.DAT",  "Data\\GAME.CFG",  "Data\\TUTL.DAT",
    "Data\\KANJI.DAT", "Data\\KVS17.DAT", "Data\\MP.DAT",
};

uint8_t DataFileInDataDirectory[DataFileCount];
std::string CurrentSaveName;

namespace {

constexpr char SetupKeyName[] = "Gyrovale Setup";
constexpr char GameName[] = "Gyrovale";
constexpr char SavedGamesFolderName[] = "Saved Games/";
constexpr char TracksFolderName[] = "Tracks/";
constexpr uint64_t LowMemoryLimit = 0x1000000;    // 16 MB
constexpr uint64_t MediumMemoryLimit = 0x2000000; // 32 MB

struct SoundQualityRecord {
    uint8_t vehicleSoundChannels;
    uint8_t effectSoundChannels;
};
// Indexed by the value SoundQualityForMemory returns, so the rows run from low to high quality.
constexpr SoundQualityRecord SoundQualityTable[] = {{2, 3}, {4, 5}, {6, 6}};

std::string Install;
std::string Data;

bool EndsWithSeparator(const std::string& directory) {
    return !directory.empty() && (directory.back() == '/' || directory.back() == '\\');
}

// An empty directory stands for the current one.
std::string InDirectory(const std::string& directory, const char* name) {
    if (directory.empty() || EndsWithSeparator(directory)) return directory + name;
    return directory + "\\" + name;
}

bool Opens(const std::string& path) {
    const int32_t handle = FileOpenRead(PathResolve(path.c_str()).c_str());
    if (handle == FileFailed) return false;
    FileClose(handle);
    return true;
}

// Finds each data file and records where; the first that is in neither directory, or -1.
int FirstMissingDataFile() {
    for (int id = 0; id < DataFileCount; id++) {
        DataFileInDataDirectory[id] = 0;
        if (Opens(InDirectory(Install, DataFileTable[id]))) continue;
        // The flag stays 0 here, so the settings file is always read and written in the install
        // directory, even when the other files come from the data directory.
        if (id == DataFileSettings) continue; // the first start writes it
        if (!Opens(InDirectory(Data, DataFileTable[id]))) return id;
        DataFileInDataDirectory[id] = 1;
    }
    return -1;
}

} // namespace

void StartupPaths() {
    Install.clear();
    Data.clear();
    SetupInfo setup{};
    if (ReadSetupSettings(&setup, SetupKeyName) != 0) {
        // The data directory is kept even when the setup values have no install path and the
        // search below goes on.
        if (setup.setupPath[0] != 0) Data = PathResolve(setup.setupPath);
        if (setup.path[0] != 0) {
            InstallDirectorySet(PathResolve(setup.path));
            return;
        }
    }
    const char* indexName = DataFileTable[DataFileImageIndex];
    std::string directory = ExecutableFolder();
    if (directory.empty()) return;
    if (FileExists(PathResolve((directory + indexName).c_str()).c_str())) {
        Install = directory;
        return;
    }
    // The search starts before the trailing slash, or it would find that one again: for
    // "C:/Games/Park/" it starts at index 12, finds the slash at 8 and the parent is "C:/Games/".
    const size_t slash = directory.rfind('/', directory.size() - 2);
    if (slash == std::string::npos) return;
    const std::string parent = directory.substr(0, slash + 1);
    if (FileExists(PathResolve((parent + indexName).c_str()).c_str())) Install = parent;
}

void SingleInstanceCheck() {
    if (IsAlreadyRunning(GameName) != 0) FatalErrorAbort(FatalErrorTitle, TextAlreadyRunning);
}

void DataFilesScan() {
    if (FirstMissingDataFile() < 0) return;
    char answer[DialogEditSize] = {};
    // The buffer starts zeroed and at most its size less one is copied, so the text stays
    // terminated; a longer directory is cut short.
    std::memcpy(answer, Data.c_str(), std::min(Data.size(), sizeof answer - 1));
    if (PromptModal(GameTextGet(TextDataPromptCaption), GameTextGet(TextDataPromptMessage), answer) ==
        DialogButtonOk)
        Data = answer;
    // The scan has to run again even after a cancelled prompt, both to record the new locations
    // and to decide whether to stop.
    if (FirstMissingDataFile() >= 0) FatalErrorAbort(FatalErrorTitle, TextMissingDataFile);
}

std::string DataFilePath(uint8_t id) {
    if (id >= DataFileCount) return {};
    const std::string& directory = DataFileInDataDirectory[id] ? Data : Install;
    return PathResolve(InDirectory(directory, DataFileTable[id]).c_str());
}

void InstallDirectorySet(const std::string& directory) {
    Install = directory;
    if (!Install.empty() && Install.back() != '/') Install += '/';
}

void DataDirectorySet(const std::string& directory) {
    Data = directory;
}

const std::string& InstallDirectory() {
    return Install;
}

const std::string& DataDirectory() {
    return Data;
}

std::string SavedGamesFolder() {
    return Install + SavedGamesFolderName;
}

std::string TracksFolder() {
    return Install + TracksFolderName;
}

std::string FileNameOfText(std::string name) {
    for (char& c : name)
        if (c == '/' || c == '\\') c = '_';
    return name;
}

void DefaultSaveName() {
    const char* fixed = ScenarioFixedParkName(GameState.scenarioNumber);
    // The name is measured with strnlen because it may fill its array without a terminator.
    std::string name = fixed != nullptr
                           ? fixed
                           : std::string(GameState.scenarioName,
                                         strnlen(GameState.scenarioName, sizeof GameState.scenarioName));
    // Without a name the previous CurrentSaveName stays as it was.
    if (name.empty()) return;
    CurrentSaveName = SavedGamesFolder() + FileNameOfText(name) + SavedGameExtension;
}

uint8_t SoundQualityForMemory(uint64_t physicalMemory) {
    if (physicalMemory <= LowMemoryLimit) return 0;
    if (physicalMemory <= MediumMemoryLimit) return 1;
    return 2;
}

// With 24 MB the quality is 1, which gives 4 vehicle and 5 effect channels. Only the block in
// memory changes; writing it to disk is left to the caller.
void SoundQualitySet(uint64_t physicalMemory) {
    const uint8_t quality = SoundQualityForMemory(physicalMemory);
    Settings.memoryTier = quality;
    Settings.vehicleSoundChannels = SoundQualityTable[quality].vehicleSoundChannels;
    Settings.effectSoundChannels = SoundQualityTable[quality].effectSoundChannels;
}
