/*
 * Drives the whole game through a GameHarness: each test runs to the title, feeds in mouse input
 * or a window message, and runs frames so that the game handles it before state or pixels are
 * checked. The first two tests also start a scenario, which takes effect during the frames run
 * after the request.
 */
#include <gtest/gtest.h>

#include "core/game_state_image.h"
#include "core/game_tick.h"
#include "park/scenario_index.h"
#include "park/scenario_start.h"
#include "platform/host/window_messages.h"
#include "support/harness.h"
#include "support/window_readers.h"
#include "ui/error_window.h"
#include "ui/window_manager.h"

TEST(MainView, ARightDragMovesTheViewByTheDragAndTheSaveKeepsIt) {
    GameHarness game;
    game.RunUntilTitle();
    ScenarioStartRequest(ScenarioFolderPath("SC0.SC4").c_str());
    game.RunFrames(2);
    ASSERT_FALSE(TitleModeActive());
    const WindowRecord* main = MainWindowGet();
    ASSERT_NE(main, nullptr);
    ASSERT_NE(main->viewport, nullptr);
    const SavedViewCentreRecord before = MainViewSavedCentre();
    // The scenario's saved view is where the game opens.
    EXPECT_EQ(before.centreX, GameState.savedViewCentre.centreX);
    EXPECT_EQ(before.centreY, GameState.savedViewCentre.centreY);

    game.Drag(WM_RBUTTONDOWN, 300, 200, 348, 224, 4);
    game.RunFrames(1);
    const SavedViewCentreRecord after = MainViewSavedCentre();
    const int zoom = main->viewport->zoom;
    // A screen pixel counts for 1 << zoom view units. The drag covers 348 - 300 = 48 pixels across
    // and 224 - 200 = 24 down, so at zoom 1 the centre must move by 96 and 48.
    EXPECT_EQ(int16_t(after.centreX - before.centreX), 48 << zoom);
    EXPECT_EQ(int16_t(after.centreY - before.centreY), 24 << zoom);
}

TEST(MainView, TheErrorWindowIsDrawnOverTheViewAndAClickClosesIt) {
    GameHarness game;
    game.RunUntilTitle();
    ScenarioStartRequest(ScenarioFolderPath("SC0.SC4").c_str());
    game.RunFrames(2);
    // Read before the window opens, as the reference for both the shading and its removal.
    const uint8_t before = game.PixelAt(320, 240);
    ErrorWindowOpen(100, ErrorWindowNoMessage);
    EXPECT_TRUE(ErrorWindowShown().open);
    // Drawn shaded over the view.
    EXPECT_NE(game.PixelAt(320, 240), before);
    EXPECT_EQ(WindowsInZOrder().back().windowClass, WindowClassError);
    game.Click(10, 100);
    game.RunFrames(1);
    EXPECT_FALSE(ErrorWindowShown().open);
    EXPECT_EQ(game.PixelAt(320, 240), before);
}

TEST(MainView, AClosedWindowQuitsTheGame) {
    GameHarness game;
    game.RunUntilTitle();
    game.Push(WM_CLOSE);
    game.RunFrames(2);
    EXPECT_FALSE(game.running());
}
