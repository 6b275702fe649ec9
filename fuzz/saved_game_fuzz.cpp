// Saved games and scenarios as a file may bring them. The first byte chooses the kind (bit 0: a
// scenario) and whether the input gets a matching trailer (bit 1), so that the decoder and the
// checks of the image are reached and not only the checksum. A file the loader accepts must leave
// a game whose checks pass and that plays on for a few steps; one it refuses must leave the game
// exactly as it was.
//
// The game boots once on the headless host with the stand-in data of the build tree (the fuzz
// build writes it beside the targets' folder). The build also writes a seed corpus from real
// files into fuzz/saved_game_corpus; run it as
//   build/fuzz/fuzz/saved_game_fuzz build/fuzz/fuzz/saved_game_corpus -max_total_time=60
// and see fuzz/saved_game_seeds.sh for how the seeds are made.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/entity.h"
#include "core/game_state_image.h"
#include "core/game_tick.h"
#include "core/intro.h"
#include "core/map.h"
#include "park/file_codec.h"
#include "park/saved_game.h"
#include "park/saved_game_validate.h"
#include "platform/error_report.h"
#include "platform/files.h"
#include "platform/host/headless/headless_host.h"
#include "platform/main_loop.h"

namespace {

constexpr int BootFrameLimit = 5000;
// Frames played after a load: enough for every part of the game step to see the loaded image.
constexpr int FramesAfterLoad = 4;

GameStateImage TitleWorld;
GameStateImage Before;

const std::string& InputPath() {
    static const std::string path = "/tmp/gyrovale_fuzz_" + std::to_string(getpid()) + ".SV4";
    return path;
}

void Sign(std::vector<uint8_t>& file, uint32_t adjustment) {
    uint32_t sum = 0;
    for (uint8_t byte : file)
        sum = ChecksumAdd(sum, byte);
    const uint32_t value = sum + adjustment;
    for (int i = 0; i < 4; i++)
        file.push_back(uint8_t(value >> (8 * i)));
}

// Boots to the title world once; every input then starts from that world.
void Boot() {
    static bool booted = false;
    if (booted) return;
    booted = true;
    Host = HeadlessHost();
    HeadlessReset();
    PlatformStartup("");
    int frames = 0;
    do {
        RunMainLoop(1);
        frames++;
    } while (IntroState != IntroGameRuns && frames < BootFrameLimit);
    if (ErrorReportPending || IntroState != IntroGameRuns) {
        std::fprintf(stderr, "saved_game_fuzz: the game did not boot; is the stand-in data beside the build?\n");
        std::abort();
    }
    std::memcpy(&TitleWorld, &GameState, sizeof TitleWorld);
}

void TitleWorldRestore() {
    std::memcpy(&GameState, &TitleWorld, sizeof GameState);
    TilePointersRebuild();
    EntitySpatialRebuild();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    Boot();
    const bool scenario = data[0] & 1;
    std::vector<uint8_t> file(data + 1, data + size);
    if (data[0] & 2) Sign(file, scenario ? 0u - ChecksumAdjustment : ChecksumAdjustment);
    const int32_t handle = FileCreateWrite(InputPath().c_str());
    FileWrite(handle, file.data(), uint32_t(file.size()));
    FileClose(handle);

    TitleWorldRestore();
    std::memcpy(&Before, &GameState, sizeof Before);
    FileNameBufferSet(InputPath().c_str());
    bool loaded = false;
    try {
        loaded = scenario ? ScenarioLoad() : LoadSavedGame();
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
    RunMainLoop(FramesAfterLoad);
    return 0;
}
