// Input recordings as a file may bring them: played back into the tutorial's park for as many
// frames as the words could fill (each frame reads at least three), at most a few hundred, after
// which playback must have ended, whatever the words said.
//
// The game boots once (fuzz_game.h). The build writes seeds into fuzz/recording_corpus (the
// tutorial that comes with the game, and its first frames); run it as
//   build/fuzz/fuzz/recording_fuzz build/fuzz/fuzz/recording_corpus -max_total_time=60
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz_game.h"
#include "park/input_playback.h"
#include "platform/files.h"

namespace {

constexpr size_t SmallestFrameBytes = 6; // the pointer's x and y, and no event
constexpr size_t FrameLimit = 300;

void RecordingWrite(const std::string& path, const uint8_t* data, size_t size) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzGameBoot();
    const std::string path = "/tmp/gyrovale_fuzz_" + std::to_string(getpid()) + ".DAT";
    RecordingWrite(path, data, size);
    InputRecordRequest(path.c_str(), InputRecordPlayback);
    RunMainLoop(1);
    const size_t frames = size / SmallestFrameBytes + 1;
    RunMainLoop(int64_t(std::min(frames, FrameLimit)));
    // Playback reads at least one frame's words a frame, so a recording this short must have ended.
    if (frames <= FrameLimit && InputRecordMode != InputRecordOff) std::abort();
    InputPlaybackStop();
    FileDelete(path.c_str());
    return 0;
}
