// SC.IDX as a folder may hold it. The first byte chooses what the rest is: bit 0 clear, the file's
// own bytes (bit 1: given a matching trailer, so the decoder is reached and not only the
// checksum); bit 0 set, the index block itself, written with the game's own writer, so that the
// checks of its names and counts are reached. An index the reader takes has every name
// terminated, every file name inside the scenarios folder and no more rows than files; one it
// refuses leaves the index in memory as it was.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz_trailer.h"
#include "park/file_codec.h"
#include "park/scenario_index.h"
#include "park/startup_paths.h"
#include "platform/files.h"
#include "platform/path_resolve.h"

namespace {

const std::string& Folder() {
    static const std::string folder = [] {
        const std::string path = "/tmp/gyrovale_fuzz_index_" + std::to_string(getpid()) + "/";
        mkdir(path.c_str(), 0755);
        mkdir((path + "Scenarios").c_str(), 0755);
        return path;
    }();
    return folder;
}

bool Terminated(const char* text, size_t size) {
    return std::memchr(text, 0, size) != nullptr;
}

void CheckTaken(const ScenarioIndexRecord& index) {
    int rows = 0;
    for (int slot = 0; slot < ScenarioSlotCount; slot++) {
        const char* name = index.fileNames[slot];
        if (!Terminated(name, sizeof index.fileNames[slot])) std::abort();
        if (!Terminated(index.scenarioNames[slot], sizeof index.scenarioNames[slot])) std::abort();
        if (!Terminated(index.chartNames[slot], sizeof index.chartNames[slot])) std::abort();
        if (name[0] == 0) continue;
        rows++;
        if (std::strchr(name, '/') != nullptr || std::strchr(name, '\\') != nullptr) std::abort();
        if (!NameMatchesPattern(name, ScenarioPattern)) std::abort();
    }
    if (rows > index.fileCount) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    InstallDirectorySet(Folder());
    const std::string path = ScenarioFolderPath(ScenarioIndexFileName);
    if (data[0] & 1) {
        std::memset(&ScenarioIndex, 0, sizeof ScenarioIndex);
        std::memcpy(&ScenarioIndex, data + 1, std::min(size - 1, sizeof ScenarioIndex));
        ScenarioIndexSave();
    } else {
        std::vector<uint8_t> file(data + 1, data + size);
        if (data[0] & 2) FuzzTrailerAppend(file, ChecksumAdjustment);
        const int32_t handle = FileCreateWrite(path.c_str());
        FileWrite(handle, file.data(), uint32_t(file.size()));
        FileClose(handle);
    }
    static ScenarioIndexRecord read;
    static ScenarioIndexRecord before;
    std::memset(&read, 0x5a, sizeof read);
    before = read;
    const int32_t handle = FileOpenRead(path.c_str());
    if (handle == FileFailed) return 0;
    const bool taken = ScenarioIndexDecode(handle, &read);
    FileClose(handle);
    if (taken) {
        CheckTaken(read);
    } else if (std::memcmp(&read, &before, sizeof read) != 0) {
        std::abort();
    }
    return 0;
}
