#pragma once
// The game in a real window on an X server of its own, with a folder of its own: clicked with
// xdotool and read back with ImageMagick's import.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "core/game_tick.h"
#include "core/intro.h"
#include "gfx/graphics.h"
#include "park/saved_game_fixture.h"
#include "platform/display.h"
#include "platform/host/sdl/sdl_host.h"
#include "platform/input_events.h"
#include "platform/main_loop.h"
#include "support/xvfb.h"

class RealWindowGameTest : public testing::Test {
  protected:
    // An X screen of the size given; the game shows display setting `displaySetting` on it.
    RealWindowGameTest(int width, int height, uint8_t displaySetting)
        : server_(width, height), displaySetting_(displaySetting) {}
    void SetUp() override {
        ASSERT_TRUE(server_.running()) << "Xvfb could not be started";
        // The single-instance lock of a game of its own: the tests run side by side.
        const std::string runtime = folder_.File("runtime");
        mkdir(runtime.c_str(), 0700);
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        std::string error;
        ASSERT_TRUE(SdlHostStart(&error)) << error;
        Host = SdlHost();
        PlatformStartup("");
        DisplaySettingRequested = displaySetting_;
    }
    void TearDown() override {
        ReleaseDisplay();
        SdlHostStop();
    }
    void Frames(int count) {
        for (int i = 0; i < count && PumpMessages() != 0; i++) {
            GameTick();
            if (ScreenAccessed) PresentDirtyBlocks();
        }
    }
    // As a player: a key now and then until the intro is over and the title world runs.
    void IntroSkipByKeys() {
        Frames(1);
        for (int frame = 0; frame < 2000 && IntroState != IntroGameRuns; frame++) {
            Frames(1);
            if (frame % 25 == 24 && IntroRunning()) server_.Xdotool("key space");
        }
    }

    XvfbServer server_;
    saved_game_fixture::ScratchFolder folder_;

  private:
    uint8_t displaySetting_;
};
