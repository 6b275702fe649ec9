// Track design files as a player may drop them in the tracks folder: read through the game's reader,
// and a design it accepts tested with command 46's test pass in every direction on a flat park,
// which must leave every byte of the game state as it was. The build copies the stand-in designs
// into fuzz/track_design_corpus; run it as
//   build/fuzz/fuzz/track_design_fuzz build/fuzz/fuzz/track_design_corpus -max_total_time=60
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "core/entity.h"
#include "core/game_state_image.h"
#include "core/map.h"
#include "park/finance.h"
#include "park/saved_game.h"
#include "platform/files.h"
#include "rides/ride.h"
#include "rides/track_design.h"
#include "rides/vehicle_paths.h"

namespace {

constexpr uint8_t Land = 16;
constexpr int OriginTile = 64;

// A park of flat owned grass, made once.
void FlatParkMake() {
    MapFlatOwnedLay(Land);
    FinanceReset();
    RideStoreReset();
    EntityStoreReset();
    VehiclePathsGenerate();
}

const std::string& InputPath() {
    static const std::string path = "/tmp/gyrovale_fuzz_design_" + std::to_string(getpid()) + ".TD4";
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static std::unique_ptr<GameStateImage> park;
    if (park == nullptr) {
        FlatParkMake();
        park = std::make_unique<GameStateImage>(GameState);
    }
    FILE* file = std::fopen(InputPath().c_str(), "wb");
    if (file == nullptr) std::abort();
    if (size > 0) std::fwrite(data, 1, size, file);
    std::fclose(file);
    if (!FileNameBufferSet(InputPath().c_str()) || TrackDesignFileRead() != FileResult::Done) return 0;
    for (uint8_t direction = 0; direction < 4; direction++) {
        const int32_t x = OriginTile * TileSize, y = OriginTile * TileSize;
        uint8_t ride = RideNone;
        TrackDesignPlaceSend(x, y, TrackDesignPlaceHeight(x, y, direction), direction, ride,
                             GameCommandFlagSkipCashCheck | GameCommandFlagNoErrorWindow);
        if (std::memcmp(park.get(), &GameState, sizeof GameState) != 0) {
            std::fprintf(stderr, "track_design_fuzz: the test pass changed the game state\n");
            std::abort();
        }
    }
    return 0;
}
