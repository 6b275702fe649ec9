/*
 * Records the player's input as a stream of 16-bit words and plays such a stream back from a
 * mapped file. InputRecordMode allows one of the two at a time, and the word reader and writer do
 * nothing outside their own mode. The stream has no index, so cursor and event reads must follow
 * the order in which they were written. A recording grows in a temporary file and takes its final
 * name only when InputRecordStop finds every write good.
 */
#include "park/input_playback.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/game_state_image.h"
#include "core/game_tick.h"
#include "core/intro.h"
#include "gfx/graphics.h"
#include "park/scenario_select_window.h"
#include "park/scenario_start.h"
#include "park/settings.h"
#include "platform/files.h"
#include "rides/ride_construction_window.h"
#include "ui/dirty_blocks.h"

uint8_t InputRecordMode;

namespace {

constexpr int RecordScenarioSlot = ScenarioSlotOfDescription(InputRecordScenarioDescription);
static_assert(RecordScenarioSlot == 0);
constexpr uint8_t PlaybackDisplaySetting = 1; // 640 x 480, the size recordings are made in
// Kind 0 is left out of the range because it stands for "no event" when writing.
constexpr uint16_t EventKindFirst = 1, EventKindLast = 4;

// All three are null while nothing is mapped; otherwise base <= read <= end, and base is kept to
// unmap the file.
struct PlaybackFile {
    const uint8_t* base = nullptr;
    const uint8_t* read = nullptr;
    const uint8_t* end = nullptr; // the last whole word's end: a trailing half word is never read
};
PlaybackFile Playback;

// One failed write sets failed for the rest of the recording, and InputRecordStop then discards
// the file.
struct RecordFile {
    int32_t handle = FileFailed;
    std::string path;
    std::string temporary;
    uint8_t buffer[InputRecordBufferSize];
    uint32_t used = 0;
    bool failed = false;
};
RecordFile Record;
// Once a recording has failed this stays false, even if a later one succeeds.
bool RecordWrittenWhole = true;

// A request waits here until InputRecordRequested takes it up; a newer one replaces it.
std::string RequestedPath;
InputRecordModeValue RequestedMode = InputRecordOff;

// Recording and playback run in the display size the recordings are made in, and begin with the
// game running, so that every frame of the stream steps the game alike.
void RecordingGameSelect() {
    IntroFinish();
    if (Settings.displayMode != PlaybackDisplaySetting) DisplayModeChange(PlaybackDisplaySetting);
}

// The inner max keeps the upper bound from falling below 0, which std::clamp does not allow. At a
// width of 640, 700 becomes 639.
int32_t ClampX(int32_t x) {
    return std::clamp(x, 0, std::max(0, ScreenWidth - 1));
}

int32_t ClampY(int32_t y) {
    return std::clamp(y, 0, std::max(0, ScreenHeight - 1));
}

// The buffer is emptied even after a failure, so the words that follow still have room. A short
// write counts as a failure.
void RecordBufferWrite() {
    if (Record.used == 0) return;
    if (!Record.failed && FileWrite(Record.handle, Record.buffer, Record.used) != int32_t(Record.used))
        Record.failed = true;
    Record.used = 0;
}

// Closes the file and drops what was written, so that nothing half-made reaches the recording's path.
void RecordAbandon() {
    FileClose(Record.handle);
    FileDelete(Record.temporary.c_str());
    Record.handle = FileFailed;
    Record.used = 0;
}

// The view of a file's size, or false.
bool FileSizeRead(const char* path, uint32_t* size) {
    const int32_t handle = FileOpenRead(path);
    if (handle == FileFailed) return false;
    const int32_t end = FileSeekEnd(handle, 0);
    FileClose(handle);
    if (end < 0) return false;
    *size = uint32_t(end);
    return true;
}

// Maps the recording for reading; false, with nothing mapped, when it cannot be read or is empty.
bool PlaybackFileOpen(const char* path) {
    uint32_t size = 0;
    if (InputRecordMode != InputRecordOff || !FileSizeRead(path, &size) || size == 0) return false;
    const void* base = MapFile(path, MapFileRead, 0);
    if (base == nullptr) return false;
    Playback.base = static_cast<const uint8_t*>(base);
    Playback.read = Playback.base;
    // Rounds down to whole words: 7 bytes give 6 readable ones. A single byte gives none, and the
    // first read ends the playback.
    Playback.end = Playback.base + (size & ~1u);
    RecordingGameSelect();
    InputRecordMode = InputRecordPlayback;
    return true;
}

} // namespace

void InputPlaybackStart(const char* path) {
    if (!PlaybackFileOpen(path)) return;
    ScenarioStart(uint16_t(RecordScenarioSlot));
    // Reached only when ScenarioStart returns; the mapping is then released if it is still open.
    InputPlaybackStop();
}

bool InputPlaybackStartLoaded(const char* path, const GameStateImage& loaded) {
    if (!PlaybackFileOpen(path)) return false;
    ConstructionWindowsClose(); // as the loader does before it lays a park
    // The copy must precede ScenarioLoadedBegin, which is given the random state that came with
    // the loaded park.
    std::memcpy(&GameState, &loaded, sizeof GameState);
    ScenarioLoadedBegin(GameState.randomState);
    return true;
}

void InputPlaybackStop() {
    if (InputRecordMode != InputRecordPlayback) return;
    // Unmapped before Playback is cleared, as the only copy of the address is in there.
    UnmapFile(const_cast<uint8_t*>(Playback.base));
    Playback = {};
    InputRecordMode = InputRecordOff;
    ScreenInvalidateAll();
}

bool InputPlaybackReadWord(uint16_t* word) {
    if (InputRecordMode != InputRecordPlayback) return false;
    // The end of the stream closes the playback here, so callers need no separate test for it.
    if (Playback.end - Playback.read < 2) {
        InputPlaybackStop();
        StepsSinceReset = 0;
        return false;
    }
    *word = LoadLittle16(Playback.read);
    Playback.read += 2;
    return true;
}

void InputRecordStart(const char* path) {
    if (InputRecordMode != InputRecordOff) return;
    Record.path = path;
    Record.temporary = Record.path + ".tmp";
    // Written beside the final path, so an earlier recording there survives until the new one is
    // complete.
    Record.handle = FileCreateWrite(Record.temporary.c_str());
    if (Record.handle == FileFailed) {
        RecordWrittenWhole = false;
        return;
    }
    Record.used = 0;
    Record.failed = false;
    RecordingGameSelect();
    InputRecordMode = InputRecordRecording;
    ScenarioStart(uint16_t(RecordScenarioSlot));
    // Reached only when ScenarioStart returns; what has been recorded is then thrown away and
    // counted as a failure.
    InputRecordMode = InputRecordOff;
    RecordAbandon();
    RecordWrittenWhole = false;
}

// Low byte first, as LoadLittle16 reads it: 0x1234 is stored as 34 12. Bytes go in by pairs and
// fullness is tested once per word, so InputRecordBufferSize must be even.
void InputRecordWriteWord(uint16_t word) {
    if (InputRecordMode != InputRecordRecording) return;
    if (Record.used == InputRecordBufferSize) RecordBufferWrite();
    Record.buffer[Record.used++] = uint8_t(word);
    Record.buffer[Record.used++] = uint8_t(word >> 8);
}

// Returns true when nothing was being recorded. The last part of the buffer is written before
// closing, and the rename is tried only if the close and all writes succeeded.
bool InputRecordStop() {
    if (InputRecordMode != InputRecordRecording) return true;
    InputRecordMode = InputRecordOff;
    RecordBufferWrite();
    const bool closed = FileClose(Record.handle) != 0;
    Record.handle = FileFailed;
    const bool whole =
        closed && !Record.failed && FileRename(Record.temporary.c_str(), Record.path.c_str()) == 0;
    if (!whole) FileDelete(Record.temporary.c_str());
    RecordWrittenWhole = RecordWrittenWhole && whole;
    return whole;
}

// A null path cancels a waiting request.
void InputRecordRequest(const char* path, InputRecordModeValue mode) {
    RequestedPath = path != nullptr ? path : "";
    RequestedMode = path != nullptr ? mode : InputRecordOff;
}

void InputRecordRequested() {
    if (RequestedMode == InputRecordOff) return;
    // The request is taken out and cleared before it starts, because starting runs a scenario and
    // the same request must not still be waiting then.
    const std::string path = std::move(RequestedPath);
    const InputRecordModeValue mode = RequestedMode;
    RequestedPath.clear();
    RequestedMode = InputRecordOff;
    if (mode == InputRecordRecording)
        InputRecordStart(path.c_str());
    else
        InputPlaybackStart(path.c_str());
}

bool InputRecordWrittenWhole() {
    return RecordWrittenWhole;
}

// The words are read as signed, so 0xFFFF is -1 and becomes 0. On false, at is left as it was.
bool InputPlaybackCursorRead(RecordedPointer* at) {
    uint16_t x = 0, y = 0;
    if (!InputPlaybackReadWord(&x) || !InputPlaybackReadWord(&y)) return false;
    *at = {ClampX(int16_t(x)), ClampY(int16_t(y))};
    return true;
}

void InputRecordCursorWrite(RecordedPointer at) {
    InputRecordWriteWord(uint16_t(ClampX(at.x)));
    InputRecordWriteWord(uint16_t(ClampY(at.y)));
}

// False means no event, the end of the stream or a bad kind; the outputs are set only on true.
bool InputPlaybackEventRead(uint8_t* kind, RecordedPointer* at) {
    uint16_t follows = 0, recordedKind = 0, x = 0, y = 0;
    if (!InputPlaybackReadWord(&follows) || follows == 0) return false;
    if (!InputPlaybackReadWord(&recordedKind) || !InputPlaybackReadWord(&x) || !InputPlaybackReadWord(&y))
        return false;
    if (recordedKind < EventKindFirst || recordedKind > EventKindLast) {
        // Not a recording the input routines wrote: the player takes over.
        InputPlaybackStop();
        return false;
    }
    *kind = uint8_t(recordedKind);
    *at = {ClampX(int16_t(x)), ClampY(int16_t(y))};
    return true;
}

// No event takes one word, 0. Kind 2 at (100, 50) takes four: 1, 2, 100, 50.
void InputRecordEventWrite(uint8_t kind, RecordedPointer at) {
    if (kind == 0) {
        InputRecordWriteWord(0);
        return;
    }
    InputRecordWriteWord(1);
    InputRecordWriteWord(kind);
    InputRecordCursorWrite(at);
}
