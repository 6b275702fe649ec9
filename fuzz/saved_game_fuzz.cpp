// Saved games and scenarios as a file may bring them. The first byte chooses the kind (bit 0: a
// scenario) and whether the input gets a matching trailer (bit 1), so that the decoder and the
// checks of the image are reached and not only the checksum. A file the loader accepts must leave
// a game whose checks pass and that plays on for a few steps; one it refuses must leave the game
// exactly as it was.
//
// The game boots once (fuzz_game.h). The build writes a seed corpus from real files into
// fuzz/saved_game_corpus; run it as
//   build/fuzz/fuzz/saved_game_fuzz build/fuzz/fuzz/saved_game_corpus -max_total_time=60
// and see fuzz/saved_game_seeds.sh for how the seeds are made.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/entity.h"
#include "core/game_state_image.h"
#include "core/map.h"
#include "fuzz_game.h"
#include "fuzz_trailer.h"
#include "park/file_codec.h"
#include "park/saved_game.h"
#include "park/saved_game_validate.h"
#include "platform/files.h"
#include "platform/main_loop.h"

namespace {

GameStateImage Before;

const std::string& InputPath() {
    static const std::string path = "/tmp/gyrovale_fuzz_" + std::to_string(getpid()) + ".SV4";
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const bool scenario = data[0] & 1;
    std::vector<uint8_t> file(data + 1, data + size);
    if (data[0] & 2) FuzzTrailerAppend(file, scenario ? 0u - ChecksumAdjustment : ChecksumAdjustment);
    const int32_t handle = FileCreateWrite(InputPath().c_str());
    FileWrite(handle, file.data(), uint32_t(file.size()));
    FileClose(handle);

    FuzzTitleWorldRestore();
    std::memcpy(&Before, &GameState, sizeof Before);
    FileNameBufferSet(InputPath().c_str());
    bool loaded = false;
    try {
        loaded = (scenario ? ScenarioLoad() : LoadSavedGame()) == FileResult::Done;
    } catch (...) {
        loaded = true; // a saved game that loads ends the frame
    }
    if (!loaded) {
        if (std::memcmp(&Before, &GameState, sizeof Before) != 0) std::abort();
        return 0;
    }
    if (scenario) LoadedGameRebuild();
    MapElementsDefragment();
    EntityFreeListClear();
    if (!SavedGameImageValid(GameState)) std::abort();
    RunMainLoop(FuzzFramesAfterLoad);
    return 0;
}
