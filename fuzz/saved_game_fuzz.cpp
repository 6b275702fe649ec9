// Saved games as a file may bring them, from the decoded image on: the coaster park played a while
// and saved, read back once through the file codec (file_codec_fuzz fuzzes the codec on its own), with
// the input applied as patches in game_image_fuzz's form. A patched image the loader's checks
// accept is loaded, played for a few frames, and must then still be one they accept.
//
// Decoding each input whole took the most of a run; without it the target reaches the checks and
// the game behind them hundreds of times a second. The game boots once (fuzz_game.h). The build
// writes seeds into fuzz/saved_game_corpus; run it as
//   build/fuzz/fuzz/saved_game_fuzz build/fuzz/fuzz/saved_game_corpus -max_total_time=60
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "core/game_state_image.h"
#include "fuzz_game.h"
#include "park/file_codec.h"
#include "park/saved_game.h"
#include "park/saved_game_validate.h"
#include "park/scenario_index.h"
#include "platform/files.h"
#include "platform/main_loop.h"

namespace {

constexpr char ScenarioFile[] = "SC2.SC4"; // the coaster park: rides, a train, guests
constexpr int FramesBeforeSave = 200;      // guests in the park and a train out on its circuit

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "saved_game_fuzz: %s\n", what);
    std::abort();
}

// Saves the running game and decodes the file as the loader does; the image must come back byte
// for byte and pass the loader's checks.
void SavedImageRead(GameStateImage& image) {
    const std::string path = "/tmp/gyrovale_fuzz_" + std::to_string(getpid()) + ".SV4";
    if (!FileNameBufferSet(path.c_str()) || SaveGame() != FileResult::Done) Fail("the park did not save");
    const int32_t handle = FileOpenRead(path.c_str());
    if (handle == FileFailed || !ChecksumMatches(handle).savedGame) Fail("the saved file does not check");
    FileCodec.checksumMode = ChecksumModeSavedGame;
    const bool decoded =
        FileDecodeInit(handle) && RleReadBlock(&image, sizeof image) && FileDecodeAtTrailer();
    FileClose(handle);
    FileDelete(path.c_str());
    if (!decoded || std::memcmp(&image, &GameState, sizeof image) != 0)
        Fail("the saved file decodes otherwise");
    if (!SavedGameImageValid(image)) Fail("the loader refuses the saved park");
}

const GameStateImage& SavedPark() {
    static std::unique_ptr<GameStateImage> saved;
    if (saved == nullptr) {
        FuzzTitleWorldRestore();
        if (!FileNameBufferSet(ScenarioFolderPath(ScenarioFile).c_str()) ||
            ScenarioLoad() != FileResult::Done)
            Fail("the stand-in scenario did not load");
        LoadedGameRebuild();
        RunMainLoop(FramesBeforeSave);
        saved = std::make_unique<GameStateImage>();
        SavedImageRead(*saved);
    }
    return *saved;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzPatchedImageLay(SavedPark(), data, size);
    if (SavedGameImageValid(GameState)) FuzzLaidImagePlay();
    return 0;
}
