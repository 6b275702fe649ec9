#include "park/startup_paths.h"

#include "core/fatal_error.h"
#include "platform/files.h"
#include "platform/path_resolve.h"
#include "platform/registry.h"

const char* const DataFileTable[DataFileCount] = {
    "Data\\KVG1.DAT",  "Data\\KVG1I.DAT", "Data\\KVS1.DAT",  "Data\\KVS2.DAT",  "Data\\KVS4.DAT",
    "Data\\KVS5.DAT",  "Data\\KVS6.DAT",  "Data\\KVS7.DAT",  "Data\\KVS8.DAT",  "Data\\KVS9.DAT",
    "Data\\KVS10.DAT", "Data\\KVS11.DAT", "Data\\KVS12.DAT", "Data\\KVS13.DAT", "Data\\KVS14.DAT",
    "Data\\KVS15.DAT", "Data\\KVS16.DAT", "Data\\KVS3.DAT",  "Data\\GAME.CFG",  "Data\\TUTL.DAT",
    "Data\\KANJI.DAT", "Data\\KVS17.DAT", "Data\\MP.DAT",
};

namespace {

constexpr char SetupKeyName[] = "Gyrovale Setup";
constexpr char GameName[] = "Gyrovale";
constexpr uint16_t TextAlreadyRunning = 2876;

std::string Install;

} // namespace

void StartupPaths() {
    Install.clear();
    SetupInfo setup{};
    if (ReadSetupSettings(&setup, SetupKeyName) != 0 && setup.path[0] != 0) {
        InstallDirectorySet(PathResolve(setup.path));
        return;
    }
    const char* indexName = DataFileTable[DataFileImageIndex];
    std::string directory = ExecutableFolder();
    if (directory.empty()) return;
    if (FileExists((directory + indexName).c_str())) {
        Install = directory;
        return;
    }
    const size_t slash = directory.rfind('/', directory.size() - 2);
    if (slash == std::string::npos) return;
    const std::string parent = directory.substr(0, slash + 1);
    if (FileExists((parent + indexName).c_str())) Install = parent;
}

void SingleInstanceCheck() {
    if (IsAlreadyRunning(GameName) != 0) FatalErrorAbort(FatalErrorTitle, TextAlreadyRunning);
}

std::string DataFilePath(uint8_t id) {
    if (id >= DataFileCount) return {};
    return PathResolve((Install + DataFileTable[id]).c_str());
}

void InstallDirectorySet(const std::string& directory) {
    Install = directory;
    if (!Install.empty() && Install.back() != '/') Install += '/';
}

const std::string& InstallDirectory() {
    return Install;
}
