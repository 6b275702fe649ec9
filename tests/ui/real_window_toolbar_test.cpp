// The game in a real window on an X server of its own, clicked with xdotool and read back with
// ImageMagick's import.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <thread>

#include "core/game_tick.h"
#include "core/intro.h"
#include "core/land_tool.h"
#include "core/map.h"
#include "gfx/graphics.h"
#include "park/file_menu.h"
#include "park/install_files.h"
#include "park/saved_game.h"
#include "park/saved_game_fixture.h"
#include "park/scenario_index.h"
#include "park/scenario_start.h"
#include "park/startup_paths.h"
#include "platform/dialog.h"
#include "platform/display.h"
#include "platform/host/sdl/sdl_host.h"
#include "platform/input_events.h"
#include "platform/main_loop.h"
#include "support/bare_land.h"
#include "support/real_window_game.h"
#include "ui/toolbars.h"
#include "ui/window_manager.h"

namespace {

class RealWindowGame : public RealWindowGameTest {
  protected:
    // A window of 640 x 480 at its default place.
    RealWindowGame() : RealWindowGameTest(1024, 768, 0) {}
    // As a player: a key skips the intro, then the scenario starts.
    void ParkStart() {
        IntroSkipByKeys();
        ASSERT_EQ(IntroState, IntroGameRuns);
        ScenarioStartRequest(ScenarioFolderPath("SC0.SC4").c_str());
        Frames(3);
        ASSERT_FALSE(TitleModeActive());
        ASSERT_NE(MainWindowGet(), nullptr);
        // The objective's park window would stand over the land the tests work on.
        WindowCloseByClass(WindowClassPark);
        // Settings the game writes go to a folder of the test's own.
        mkdir(folder_.File("Data").c_str(), 0755);
        InstallDirectorySet(folder_.File(""));
    }
    // The toolbar button's middle on the X screen.
    std::string ButtonAt(int widget) const {
        const WindowRecord* toolbar = WindowFind(WindowClassTopToolbar);
        const WidgetRecord& r = toolbar->widgets[widget];
        return std::to_string(WindowDefaultX + toolbar->x + (r.left + r.right) / 2) + " " +
               std::to_string(WindowDefaultY + toolbar->y + (r.top + r.bottom) / 2);
    }
    // Pixels of the top toolbar on the X screen that differ from the game's screen buffer.
    int ToolbarMismatches() const {
        const std::vector<uint8_t> rgb = server_.ScreenRgb();
        if (rgb.empty()) return -1;
        int wrong = 0;
        for (int y = 0; y < 30; y++)
            for (int x = 0; x < 640; x++) {
                const uint32_t colour = DisplayPaletteColour(ScreenBufferBits[y * ScreenBufferStride + x]);
                const uint8_t* pixel =
                    &rgb[(size_t(WindowDefaultY + y) * 1024 + size_t(WindowDefaultX + x)) * 3];
                wrong += pixel[0] != uint8_t(colour >> 16) || pixel[1] != uint8_t(colour >> 8) ||
                         pixel[2] != uint8_t(colour);
            }
        return wrong;
    }
};

} // namespace

TEST_F(RealWindowGame, AClickOnTheZoomOutButtonZoomsTheViewAndTheToolbarIsOnScreen) {
    ParkStart();
    if (HasFatalFailure()) return;
    const WindowRecord* main = MainWindowGet();
    ASSERT_NE(main->viewport, nullptr);
    const uint8_t zoom = main->viewport->zoom;
    ASSERT_TRUE(server_.Xdotool("mousemove " + ButtonAt(TopToolbarZoomOut) + " click 1"));
    for (int wait = 0; wait < 100 && main->viewport->zoom == zoom; wait++) {
        Frames(1);
        usleep(20000);
    }
    EXPECT_EQ(main->viewport->zoom, zoom + 1);
    int wrong = -1;
    for (int attempt = 0; attempt < 30 && wrong != 0; attempt++) {
        Frames(1);
        usleep(100000);
        wrong = ToolbarMismatches();
    }
    EXPECT_EQ(wrong, 0) << "the toolbar the game drew is what the screen shows";
}

TEST_F(RealWindowGame, TheLandButtonAndADragRaiseTheLandAndTheSavedGameKeepsIt) {
    ParkStart();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(server_.Xdotool("mousemove " + ButtonAt(TopToolbarLand) + " click 1"));
    for (int wait = 0; wait < 50 && !LandToolIsActive(); wait++) {
        Frames(1);
        usleep(20000);
    }
    ASSERT_TRUE(LandToolIsActive()) << "the land button started no tool";
    // A pointer over bare land the park owns (the view opens on the entrance and its walks), then
    // a drag 40 pixels up.
    const ScreenPoint bare = BareOwnedLandOnScreen();
    ASSERT_GE(bare.x, 0) << "no bare land of the park in view";
    const int x = WindowDefaultX + bare.x, y = WindowDefaultY + bare.y;
    ASSERT_TRUE(server_.Xdotool("mousemove " + std::to_string(x) + " " + std::to_string(y)));
    Frames(5);
    std::vector<uint8_t> heights;
    for (int i = 0; i < MapTileCount; i++)
        heights.push_back(MapSurfaceAt((i % MapSize) * 32, (i / MapSize) * 32)->baseHeight);
    ASSERT_TRUE(server_.Xdotool("mousedown 1"));
    for (int step = 1; step <= 10; step++) {
        server_.Xdotool("mousemove " + std::to_string(x) + " " + std::to_string(y - 4 * step));
        Frames(2);
    }
    ASSERT_TRUE(server_.Xdotool("mouseup 1"));
    Frames(5);
    int raised = 0;
    for (int i = 0; i < MapTileCount; i++)
        raised += MapSurfaceAt((i % MapSize) * 32, (i / MapSize) * 32)->baseHeight > heights[i];
    EXPECT_GT(raised, 0);
    // The game saved now keeps the raised land.
    ASSERT_TRUE(FileNameBufferSet(folder_.File("raised.SV4").c_str()));
    ASSERT_EQ(SaveGame(), FileResult::Done);
    for (int i = 0; i < MapTileCount; i++)
        MapSurfaceAt((i % MapSize) * 32, (i / MapSize) * 32)->baseHeight = heights[i];
    // Given to the game as a dropped file, it is loaded in the next frame.
    PendingFileRemember(folder_.File("raised.SV4").c_str());
    Frames(3);
    ASSERT_EQ(PendingFileResult, FileResult::Done);
    int kept = 0;
    for (int i = 0; i < MapTileCount; i++)
        kept += MapSurfaceAt((i % MapSize) * 32, (i / MapSize) * 32)->baseHeight > heights[i];
    EXPECT_EQ(kept, raised);
}

TEST_F(RealWindowGame, SaveGameFromTheFileMenuWritesTheNameTypedInTheDialog) {
    ParkStart();
    if (HasFatalFailure()) return;
    mkdir(folder_.File("Saved Games").c_str(), 0755);
    CurrentSaveName = folder_.File("Saved Games/Willow Meadow.SV4");
    // The file menu opens on the press; the release over "Save Game" chooses it.
    ASSERT_TRUE(server_.Xdotool("mousemove " + ButtonAt(TopToolbarFileMenu) + " mousedown 1"));
    const WindowRecord* list = nullptr;
    for (int wait = 0; wait < 50 && list == nullptr; wait++) {
        Frames(1);
        usleep(20000);
        list = WindowFind(WindowClassDropdown);
    }
    ASSERT_NE(list, nullptr) << "the file menu did not open";
    const std::string row = std::to_string(WindowDefaultX + list->x + 20) + " " +
                            std::to_string(WindowDefaultY + list->y + 6 + 10 * FileMenuSaveGame + 4);
    ASSERT_TRUE(server_.Xdotool("mousemove " + row));
    Frames(3);
    // The dialog waits for its answer inside the frame that opened it: the player types once it shows.
    // The dialog offers the park's own name: the player erases it first.
    std::thread player([this] {
        for (int wait = 0; wait < 500 && DialogOpenKind() != DialogKind::FileSave; wait++)
            usleep(20000);
        server_.Xdotool("sleep 0.3 key --repeat 20 --delay 20 BackSpace type --delay 30 picnic");
        server_.Xdotool("key Return");
    });
    ASSERT_TRUE(server_.Xdotool("mouseup 1"));
    const std::string saved = folder_.File("Saved Games/picnic.SV4");
    for (int wait = 0; wait < 150 && access(saved.c_str(), F_OK) != 0; wait++) {
        Frames(1);
        usleep(20000);
    }
    player.join();
    EXPECT_EQ(access(saved.c_str(), F_OK), 0) << "no picnic.SV4";
    EXPECT_EQ(CurrentSaveName, saved);
    EXPECT_LT(StepsSinceReset, 200) << "the save counts as the last one";
}
