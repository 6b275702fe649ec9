#pragma once
// The running game for the fuzz targets that play what they load: booted once on the headless host
// with the stand-in data of the build tree (the fuzz build writes it beside the targets' folder).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "core/entity.h"
#include "core/game_state_image.h"
#include "core/intro.h"
#include "core/map.h"
#include "park/saved_game.h"
#include "park/saved_game_validate.h"
#include "platform/error_report.h"
#include "platform/host/headless/headless_host.h"
#include "platform/main_loop.h"

// Frames played after a load: enough for every part of the game step to see the loaded image.
inline constexpr int FuzzFramesAfterLoad = 4;

// Boots to the title world once; the title world as it then stood.
inline const GameStateImage& FuzzGameBoot() {
    static std::unique_ptr<GameStateImage> titleWorld;
    if (titleWorld == nullptr) {
        constexpr int BootFrameLimit = 5000;
        Host = HeadlessHost();
        HeadlessReset();
        PlatformStartup("");
        int frames = 0;
        do {
            RunMainLoop(1);
            frames++;
        } while (IntroState != IntroGameRuns && frames < BootFrameLimit);
        if (ErrorReportPending || IntroState != IntroGameRuns) {
            std::fprintf(stderr, "the game did not boot; is the stand-in data beside the build?\n");
            std::abort();
        }
        titleWorld = std::make_unique<GameStateImage>(GameState);
    }
    return *titleWorld;
}

// Gives the title world back for every input to start from.
inline void FuzzTitleWorldRestore() {
    std::memcpy(&GameState, &FuzzGameBoot(), sizeof GameState);
    TilePointersRebuild();
    EntitySpatialRebuild();
}

// Patches of an image, 4 bytes each: a 24-bit offset into the image, taken modulo its size, then the
// byte to put there.
inline constexpr size_t FuzzPatchSize = 4;

inline void FuzzPatchesApply(GameStateImage& image, const uint8_t* data, size_t size) {
    auto* bytes = reinterpret_cast<uint8_t*>(&image);
    for (size_t at = 0; at + FuzzPatchSize <= size; at += FuzzPatchSize) {
        const uint32_t offset =
            uint32_t(data[at]) | uint32_t(data[at + 1]) << 8 | uint32_t(data[at + 2]) << 16;
        bytes[offset % sizeof image] = data[at + 3];
    }
}

// Lays `image` with the input's patches over whatever game ran before, as the player's loads
// replace the whole image; patched in place, so an input costs one copy of the image.
inline void FuzzPatchedImageLay(const GameStateImage& image, const uint8_t* data, size_t size) {
    FuzzGameBoot();
    std::memcpy(&GameState, &image, sizeof GameState);
    FuzzPatchesApply(GameState, data, size);
}

// Loads the laid image, as a load does after decoding it once the loader's checks accept it, plays
// it for a few frames, and aborts unless it is still an image the checks accept once readied for a
// save, as a save and a load of it would need.
inline void FuzzLaidImagePlay() {
    LoadedGameRebuild();
    RunMainLoop(FuzzFramesAfterLoad);
    MapElementsDefragment();
    EntitySpatialRebuild();
    EntityFreeListClear();
    if (!SavedGameImageValid(GameState)) std::abort();
}
