#include "park/startup_paths.h"

#include <unistd.h>

#include <cstdio>

const char* const DataFileTable[DataFileCount] = {
    "Data\\KVG1.DAT",  "Data\\KVG1I.DAT", "Data\\KVS1.DAT",  "Data\\KVS2.DAT",  "Data\\KVS4.DAT",  "Data\\KVS5.DAT",
    "Data\\KVS6.DAT",  "Data\\KVS7.DAT",  "Data\\KVS8.DAT",  "Data\\KVS9.DAT",  "Data\\KVS10.DAT", "Data\\KVS11.DAT",
    "Data\\KVS12.DAT", "Data\\KVS13.DAT", "Data\\KVS14.DAT", "Data\\KVS15.DAT", "Data\\KVS16.DAT", "Data\\KVS3.DAT",
    "Data\\GAME.CFG",  "Data\\TUTL.DAT",  "Data\\KANJI.DAT", "Data\\KVS17.DAT", "Data\\MP.DAT",
};

namespace {

std::string Install;

std::string LocalName(const char* name) {
    std::string path = name;
    for (char& c : path)
        if (c == '\\') c = '/';
    return path;
}

bool FileExists(const std::string& path) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return false;
    std::fclose(file);
    return true;
}

std::string ExecutableDirectory() {
    char buffer[4096];
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0) return {};
    std::string path(buffer, static_cast<size_t>(length));
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string{} : path.substr(0, slash + 1);
}

} // namespace

void StartupPaths() {
    Install.clear();
    const std::string indexName = LocalName(DataFileTable[DataFileImageIndex]);
    std::string directory = ExecutableDirectory();
    if (directory.empty()) return;
    if (FileExists(directory + indexName)) {
        Install = directory;
        return;
    }
    const size_t slash = directory.rfind('/', directory.size() - 2);
    if (slash == std::string::npos) return;
    const std::string parent = directory.substr(0, slash + 1);
    if (FileExists(parent + indexName)) Install = parent;
}

std::string DataFilePath(uint8_t id) {
    if (id >= DataFileCount) return {};
    return Install + LocalName(DataFileTable[id]);
}

void InstallDirectorySet(const std::string& directory) {
    Install = directory;
    if (!Install.empty() && Install.back() != '/') Install += '/';
}

const std::string& InstallDirectory() {
    return Install;
}
