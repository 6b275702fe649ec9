#pragma once
// The running game for the fuzz targets that play what they load: booted once on the headless host
// with the stand-in data of the build tree (the fuzz build writes it beside the targets' folder).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "core/entity.h"
#include "core/game_state_image.h"
#include "core/intro.h"
#include "core/map.h"
#include "platform/error_report.h"
#include "platform/host/headless/headless_host.h"
#include "platform/main_loop.h"

// Frames played after a load: enough for every part of the game step to see the loaded image.
inline constexpr int FuzzFramesAfterLoad = 4;

// Boots to the title world once, and gives that world back for every input to start from.
inline void FuzzTitleWorldRestore() {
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
    std::memcpy(&GameState, titleWorld.get(), sizeof GameState);
    TilePointersRebuild();
    EntitySpatialRebuild();
}
