// Input recordings as a file may bring them: read through the player's playback (the file's size
// checks and the word reader) into the tutorial's park, laid each time from the image its scenario
// file loads to, and played for as many frames as the words could fill (each frame reads at least
// three), at most 64, after which playback must have ended, whatever the words said.
//
// Loading the scenario file for every input and playing a fixed 300 frames, with sound mixed and the
// screen presented, held the target to a dozen runs a second. The game boots once (fuzz_game.h). The build
// writes seeds into fuzz/recording_corpus (the tutorial that comes with the game, and its first frames); run
// it as
//   build/fuzz/fuzz/recording_fuzz build/fuzz/fuzz/recording_corpus -max_total_time=60
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "fuzz_game.h"
#include "park/input_playback.h"
#include "park/scenario_index.h"
#include "park/scenario_select_window.h"
#include "platform/files.h"
#include "ui/sound.h"

namespace {

constexpr size_t SmallestFrameBytes = 6; // the pointer's x and y, and no event
// A frame of the game costs some tens of microseconds here, so this many keep a run within a few
// milliseconds; the fuzzer moves the events it finds into them.
constexpr size_t FrameLimit = 64;

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "recording_fuzz: %s\n", what);
    std::abort();
}

// The tutorial's park as its scenario file loads, read once. The game runs without a sound device:
// playback reads nothing of the sound, and mixing it took a third of every frame.
const GameStateImage& TutorialParkLoaded() {
    static std::unique_ptr<GameStateImage> loaded;
    if (loaded == nullptr) {
        FuzzTitleWorldRestore();
        constexpr uint16_t slot = ScenarioSlotOfDescription(InputRecordScenarioDescription);
        if (!FileNameBufferSet(ScenarioFolderPath(ScenarioIndex.fileNames[slot]).c_str()) ||
            ScenarioLoad(slot) != FileResult::Done)
            Fail("the tutorial's scenario did not load");
        loaded = std::make_unique<GameStateImage>(GameState);
    }
    return *loaded;
}

void RecordingWrite(const std::string& path, const uint8_t* data, size_t size) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0)
        Fail("the recording could not be written");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const GameStateImage& loaded = TutorialParkLoaded();
    // A click in the options window may have opened the device again.
    SoundShutdown();
    // In memory where the system has it: a file made, mapped and deleted each run costs less there.
    static const std::string path =
        std::string(std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp") + "/gyrovale_fuzz_" +
        std::to_string(getpid()) + ".DAT";
    RecordingWrite(path, data, size);
    if (!InputPlaybackStartLoaded(path.c_str(), loaded)) {
        if (size != 0) Fail("a recording with words did not start");
        FileDelete(path.c_str());
        return 0;
    }
    // Playback reads at least one frame's words a frame, so a recording this short must have ended.
    const size_t frames = size / SmallestFrameBytes + 1;
    size_t played = 0;
    while (InputRecordMode == InputRecordPlayback && played < std::min(frames, FrameLimit) && MainLoopFrame())
        played++;
    if (frames <= FrameLimit && InputRecordMode != InputRecordOff) Fail("playback outlived its words");
    InputPlaybackStop();
    FileDelete(path.c_str());
    return 0;
}
