#include "park/scenario_index.h"

#include <string>

#include "core/scratch_buffer.h"
#include "park/startup_paths.h"
#include "platform/files.h"

ScenarioIndexRecord ScenarioIndex = [] {
    ScenarioIndexRecord index{};
    for (int slot = 0; slot < ScenarioSlotCount; slot++)
        index.bestCompanyValues[slot] = ScenarioNotCompleted;
    return index;
}();

bool ScenarioIndexRescanPending = false;

namespace {

constexpr int BonusScenarioSlot = 21;
constexpr uint8_t DataFileBonusScenario = 22;
constexpr const char* BonusScenarioFileName = "SC21.SC4";

bool FilePresent(const std::string& path) {
    const int32_t handle = FileOpenRead(path.c_str());
    if (handle == FileFailed) return false;
    FileClose(handle);
    return true;
}

// Copies the bonus scenario's data file to `path`, the two halves of every byte exchanged. The copy
// is written beside its place and put there only when whole, so that a failed copy leaves no
// broken scenario that would stop every later attempt.
bool BonusScenarioCopy(const std::string& path) {
    const int32_t source = FileOpenRead(DataFilePath(DataFileBonusScenario).c_str());
    if (source == FileFailed) return false;
    const std::string partial = path + ".part";
    const int32_t target = FileCreateWrite(partial.c_str());
    if (target == FileFailed) {
        FileClose(source);
        return false;
    }
    bool good = true;
    for (;;) {
        const int32_t got = FileRead(source, ScratchBuffer, ScratchBufferSize);
        if (got == FileFailed) good = false;
        if (got <= 0) break;
        for (int32_t i = 0; i < got; i++)
            ScratchBuffer[i] = uint8_t(ScratchBuffer[i] << 4 | ScratchBuffer[i] >> 4);
        if (FileWrite(target, ScratchBuffer, uint32_t(got)) != got) {
            good = false;
            break;
        }
    }
    FileClose(source);
    good = FileClose(target) != 0 && good;
    if (good && FileRename(partial.c_str(), path.c_str()) == 0) return true;
    FileDelete(partial.c_str());
    return false;
}

} // namespace

std::string ScenarioFolderPath(const char* fileName) {
    return InstallDirectory() + "Scenarios/" + fileName;
}

void ScenarioIndexLoad() {}
void ScenarioIndexSave() {}

void BonusScenarioInstall() {
    const std::string path = ScenarioFolderPath(BonusScenarioFileName);
    if (!FilePresent(path) && !BonusScenarioCopy(path)) return;
    ScenarioIndex.lockMask &= ~(uint32_t{1} << BonusScenarioSlot);
    ScenarioIndexSave();
    ScenarioIndexRescanPending = true;
}
