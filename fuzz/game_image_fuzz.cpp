// The decoded game image itself, as a file that passes its checksum and the decoder may bring it:
// a stand-in scenario's image with the input applied as patches, 4 bytes each (a 24-bit offset into
// the image, taken modulo its size, then the byte to put there). Every patched image goes to the
// loader's checks; one they accept is loaded, played for a few frames, and must then still be an
// image the checks accept, as a save and a load of it would need.
//
// The game boots once (fuzz_game.h). The build writes seeds into fuzz/game_image_corpus; run it as
//   build/fuzz/fuzz/game_image_fuzz build/fuzz/fuzz/game_image_corpus -max_total_time=60
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "core/entity.h"
#include "core/game_state_image.h"
#include "core/map.h"
#include "fuzz_game.h"
#include "park/saved_game.h"
#include "park/saved_game_validate.h"
#include "park/scenario_index.h"
#include "platform/main_loop.h"

namespace {

constexpr char ScenarioFile[] = "SC2.SC4"; // the coaster park: rides, a train, guests to come

// The scenario's image as the loader leaves it, read once.
const GameStateImage& Scenario() {
    static std::unique_ptr<GameStateImage> scenario;
    if (scenario == nullptr) {
        FuzzTitleWorldRestore();
        if (!FileNameBufferSet(ScenarioFolderPath(ScenarioFile).c_str()) ||
            ScenarioLoad() != FileResult::Done) {
            std::fprintf(stderr, "game_image_fuzz: the stand-in scenario %s did not load\n", ScenarioFile);
            std::abort();
        }
        scenario = std::make_unique<GameStateImage>(GameState);
    }
    return *scenario;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzPatchedImageLay(Scenario(), data, size);
    if (SavedGameImageValid(GameState)) FuzzLaidImagePlay();
    return 0;
}
