/*
 * Keeps one index in memory that says which file fills each scenario slot, with its name, best
 * result and lock, and mirrors it in a scrambled, checksummed file. Loading decodes that file and
 * compares its stored total size with the folder's; a failed decode or a different total leads to
 * a rebuild, which scans the folder, reads each file's number and name, and saves. Entering a
 * chart name and installing the bonus scenario change the block in memory and save it too. Decoded
 * bytes reach the shared block only after they have been unscrambled and checked.
 */
#include "park/scenario_index.h"

#include <cstring>
#include <string>

#include "core/game_state_image.h"
#include "core/scratch_buffer.h"
#include "park/file_codec.h"
#include "park/park.h"
#include "park/saved_game.h"
#include "park/startup_paths.h"
#include "platform/files.h"
#include "platform/path_resolve.h"

// A best value of 0 would count as completed, so a fresh index needs the marker in every slot.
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
        // A read of 0 bytes is the normal end and leaves `good` set; a failed read clears it, so
        // the partial file is deleted below.
        const int32_t got = FileRead(source, ScratchBuffer, ScratchBufferSize);
        if (got == FileFailed) good = false;
        if (got <= 0) break;
        // The shifts work on an int and the cast drops what lies above eight bits: 0x3A gives
        // 0x3A0 | 0x03 = 0x3A3, stored as 0xA3.
        for (int32_t i = 0; i < got; i++)
            ScratchBuffer[i] = uint8_t(ScratchBuffer[i] << 4 | ScratchBuffer[i] >> 4);
        if (FileWrite(target, ScratchBuffer, uint32_t(got)) != got) {
            good = false;
            break;
        }
    }
    FileClose(source);
    // The close stands first in the condition so that it also runs after a failed copy; a close
    // that fails spoils the copy too.
    good = FileClose(target) != 0 && good;
    if (good && FileRename(partial.c_str(), path.c_str()) == 0) return true;
    FileDelete(partial.c_str());
    return false;
}

constexpr uint32_t ScrambleAddend = 0x5e2a7c13;
constexpr int ScrambleRotation = 5;
constexpr int IndexDwordCount = sizeof(ScenarioIndexRecord) / 4;
static_assert(sizeof(ScenarioIndexRecord) % 4 == 0);

// Works in place on the block's 3716 dwords as little-endian values, whatever fields they belong
// to; the assert above ensures that no odd bytes are left over at the end.
template <class Transform> void EachDword(ScenarioIndexRecord& index, Transform transform) {
    auto* bytes = reinterpret_cast<uint8_t*>(&index);
    for (int i = 0; i < IndexDwordCount; i++)
        StoreLittle32(bytes + 4 * i, transform(LoadLittle32(bytes + 4 * i)));
}

bool Terminated(const char* text, size_t size) {
    return std::memchr(text, 0, size) != nullptr;
}

// A file name that stays inside the scenarios folder.
bool FileNameSound(const char* name) {
    // The terminator has to be found first, since the searches below run until they meet one.
    if (!Terminated(name, ScenarioFileNameSize)) return false;
    // An empty name marks a slot without a scenario.
    if (name[0] == 0) return true;
    if (std::strchr(name, '/') != nullptr || std::strchr(name, '\\') != nullptr) return false;
    return NameMatchesPattern(name, ScenarioPattern);
}

// Other code reads these fields as C strings and builds paths from the file names, so one bad text
// refuses the whole index.
bool IndexSound(const ScenarioIndexRecord& index) {
    int named = 0;
    for (int slot = 0; slot < ScenarioSlotCount; slot++) {
        if (!FileNameSound(index.fileNames[slot])) return false;
        if (!Terminated(index.scenarioNames[slot], sizeof index.scenarioNames[slot])) return false;
        if (!Terminated(index.chartNames[slot], sizeof index.chartNames[slot])) return false;
        named += index.fileNames[slot][0] != 0;
    }
    // Files sharing a slot count each; every named slot came from a counted file.
    return named <= index.fileCount;
}

bool IndexRead(ScenarioIndexRecord* index) {
    const int32_t handle = FileOpenRead(ScenarioFolderPath(ScenarioIndexFileName).c_str());
    if (handle == FileFailed) return false;
    const bool read = ScenarioIndexDecode(handle, index);
    FileClose(handle);
    return read;
}

template <class Visit> void EachScenarioFile(Visit visit) {
    FindRecord found;
    const int32_t search = FindFirst(ScenarioFolderPath(ScenarioPattern).c_str(), &found);
    if (search == FileFailed) return;
    do {
        // In a do-while loop `continue` goes to the condition, so a folder is passed over and the
        // search still moves on.
        if (found.attributes & FindAttributeFolder) continue;
        visit(found);
    } while (FindNext(search, &found) != 0);
    FindClose(search);
}

uint64_t FoundSize(const FindRecord& found) {
    return uint64_t(found.sizeHigh) << 32 | found.sizeLow;
}

} // namespace

std::string ScenarioFolderPath(const char* fileName) {
    return InstallDirectory() + "Scenarios/" + fileName;
}

// The inverse must undo the steps in reverse order: rotate left, then subtract. A dword of 0
// becomes 0x5e2a7c13 by the addition and 0x9af153e0 by the rotation; unsigned wraparound keeps
// larger sums reversible.
void ScenarioIndexScramble(ScenarioIndexRecord& index) {
    EachDword(index, [](uint32_t w) {
        const uint32_t sum = w + ScrambleAddend;
        return sum >> ScrambleRotation | sum << (32 - ScrambleRotation);
    });
}

void ScenarioIndexUnscramble(ScenarioIndexRecord& index) {
    EachDword(index, [](uint32_t w) {
        return (w << ScrambleRotation | w >> (32 - ScrambleRotation)) - ScrambleAddend;
    });
}

bool ScenarioIndexDecode(int32_t handle, ScenarioIndexRecord* index) {
    if (!ChecksumVerify(handle, ChecksumModeSavedGame)) return false;
    FileCodec.checksumMode = ChecksumModeSavedGame;
    // Decoded into a local block, because the checks can run only once all of it has been read and
    // unscrambled.
    ScenarioIndexRecord read;
    if (!FileDecodeInit(handle) || !RleReadBlock(&read, sizeof read) || !FileDecodeAtTrailer()) return false;
    ScenarioIndexUnscramble(read);
    if (!IndexSound(read)) return false;
    *index = read;
    return true;
}

uint64_t ScenarioFilesTotalSize() {
    uint64_t total = 0;
    EachScenarioFile([&](const FindRecord& found) { total += FoundSize(found); });
    return total;
}

void ScenarioIndexLoad() {
    if (!IndexRead(&ScenarioIndex)) {
        // A failed read leaves the block as it was before, so the records are cleared here; names,
        // count and total size are cleared by the rebuild.
        for (int slot = 0; slot < ScenarioSlotCount; slot++) {
            ScenarioIndex.bestCompanyValues[slot] = ScenarioNotCompleted;
            std::memset(ScenarioIndex.chartNames[slot], 0, sizeof ScenarioIndex.chartNames[slot]);
        }
    } else if (ScenarioFilesTotalSize() == ScenarioIndex.totalFileSize) {
        return;
    }
    ScenarioIndexRebuild();
}

void ScenarioIndexRebuild() {
    ScenarioIndexRecord& index = ScenarioIndex;
    // The lock mask is not touched, so locks survive a rebuild as well.
    std::memset(index.fileNames, 0, sizeof index.fileNames);
    index.fileCount = 0;
    index.totalFileSize = 0;
    // The file the player last saved or loaded stays the next one.
    char remembered[FileNameBufferSize];
    std::memcpy(remembered, FileNameBuffer, sizeof remembered);
    EachScenarioFile([&](const FindRecord& found) {
        // Every file's size counts, so that a file left out does not rebuild the index at each start.
        index.totalFileSize += FoundSize(found);
        // A name cut to fit would open another file.
        if (std::strlen(found.name) >= size_t(ScenarioFileNameSize)) return;
        uint16_t number = 0;
        char name[ScenarioNameSize];
        if (ScenarioIdentityRead(ScenarioFolderPath(found.name).c_str(), &number, name) != FileResult::Done)
            return;
        if (number >= ScenarioSlotCount) return; // the index has no place for it
        // When two files carry the same number, the one found later takes the slot. Clearing first
        // removes the tail of a longer earlier name.
        std::memset(index.scenarioNames[number], 0, sizeof index.scenarioNames[number]);
        std::memcpy(index.scenarioNames[number], name, std::strlen(name));
        std::memset(index.fileNames[number], 0, sizeof index.fileNames[number]);
        std::memcpy(index.fileNames[number], found.name, std::strlen(found.name));
        // The one-byte count stops at 255 instead of wrapping to 0. At most 128 slots can be
        // named, so the comparison with it in IndexSound still holds when the index is read back.
        if (index.fileCount != 0xff) index.fileCount++;
    });
    std::memcpy(FileNameBuffer, remembered, sizeof remembered);
    ScenarioIndexSave();
}

void ScenarioIndexSave() {
    // The block in memory is never the scrambled one, whatever becomes of the file.
    ScenarioIndexRecord scrambled = ScenarioIndex;
    ScenarioIndexScramble(scrambled);
    CodedFileWrite(ScenarioFolderPath(ScenarioIndexFileName).c_str(), &scrambled, sizeof scrambled,
                   ChecksumModeSavedGame);
}

void ScenarioChartNameEnter(const char* name) {
    const uint16_t slot = GameState.scenarioNumber;
    if (slot >= ScenarioSlotCount || name == nullptr || name[0] == 0) return;
    char* chart = ScenarioIndex.chartNames[slot];
    // With all 32 bytes cleared and at most 31 copied, the text stays terminated, as IndexSound
    // demands on the next load.
    std::memset(chart, 0, ScenarioChartNameSize);
    std::memcpy(chart, name, strnlen(name, ScenarioChartNameSize - 1));
    ScenarioIndexSave();
    GameState.parkRecord.flags &= ~ParkFlagObjectiveAchieved;
}

void BonusScenarioInstall() {
    const std::string path = ScenarioFolderPath(BonusScenarioFileName);
    if (!FilePresent(path) && !BonusScenarioCopy(path)) return;
    // Clears bit 21 (0x200000) and leaves the other locks alone.
    ScenarioIndex.lockMask &= ~(uint32_t{1} << BonusScenarioSlot);
    // After a fresh copy the saved total size does not yet include the new file, so the next load
    // finds a different total and rebuilds the list.
    ScenarioIndexSave();
    ScenarioIndexRescanPending = true;
}
