#pragma once
// A stand-in park started from the title screen as a player would, with an install folder of its
// own where the settings it changes are written.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <fstream>

#include "core/game_tick.h"
#include "park/saved_game_fixture.h"
#include "park/scenario_index.h"
#include "park/scenario_start.h"
#include "park/settings.h"
#include "park/startup_paths.h"
#include "support/harness.h"
#include "ui/shortcuts.h"
#include "ui/window_manager.h"

class ParkGame : public ::testing::Test {
  protected:
    void SetUp() override {
        game.RunUntilTitle();
        ScenarioStartRequest(ScenarioFolderPath("SC0.SC4").c_str());
        game.RunFrames(2);
        ASSERT_FALSE(TitleModeActive());
        // The scenario shows its objective in the park window; a player closes it to start playing.
        WindowCloseByClass(WindowClassPark);
        // The build's settings file may hold no keys at all; the defaults are what a new player has.
        ShortcutKeysReset();
        // The pointer rests mid-screen, away from the edges that scroll the view.
        game.Hover(320, 240, 1);
        mkdir(folder.File("Data").c_str(), 0755);
        InstallDirectorySet(folder.File(""));
    }
    // The settings file as the game wrote it; all 0xFF when there is none.
    SettingsBlock ConfigRead() const {
        SettingsBlock block;
        std::memset(&block, 0xFF, sizeof block);
        std::ifstream in(folder.File("Data/GAME.CFG"), std::ios::binary);
        in.read(reinterpret_cast<char*>(&block), sizeof block);
        return block;
    }
    WindowRecord& Main() const { return *MainWindowGet(); }
    // Clicks a toolbar button and runs the frame that takes it.
    void Button(int widget) {
        game.ClickWidget(WindowClassTopToolbar, 0, int16_t(widget));
        game.RunFrames(1);
    }

    GameHarness game;
    saved_game_fixture::ScratchFolder folder;
};
