// The tutorial in a real window on an X server of its own: started with a click on the title menu
// that xdotool sends, it builds what it builds headless.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "core/game_tick.h"
#include "core/intro.h"
#include "gfx/graphics.h"
#include "park/input_playback.h"
#include "park/saved_game_fixture.h"
#include "park/startup_paths.h"
#include "park/tutorial_result.h"
#include "platform/display.h"
#include "platform/host/sdl/sdl_host.h"
#include "platform/input_events.h"
#include "platform/main_loop.h"
#include "support/real_window_game.h"
#include "ui/toolbars.h"
#include "ui/window_manager.h"

namespace {

// Full screen at 640 x 480, the size the tutorial plays in, on a desktop of that size.
class RealWindowTutorial : public RealWindowGameTest {
  protected:
    RealWindowTutorial() : RealWindowGameTest(640, 480, 1) {}
    // The game's own install, but any settings it writes go to the test's folder.
    void InstallOfOwn() {
        const std::string built = InstallDirectory();
        mkdir(folder_.File("Data").c_str(), 0755);
        ASSERT_EQ(symlink((built + "Data/TUTL.DAT").c_str(), folder_.File("Data/TUTL.DAT").c_str()), 0);
        ASSERT_EQ(symlink((built + "Scenarios").c_str(), folder_.File("Scenarios").c_str()), 0);
        InstallDirectorySet(folder_.File(""));
    }
};

TEST_F(RealWindowTutorial, StartedFromTheTitleMenuItBuildsWhatItBuildsHeadless) {
    IntroSkipByKeys();
    ASSERT_EQ(IntroState, IntroGameRuns);
    InstallOfOwn();
    if (HasFatalFailure()) return;
    const WindowRecord* menu = WindowFind(WindowClassTitleMenu);
    ASSERT_NE(menu, nullptr);
    const WidgetRecord& button = menu->widgets[TitleMenuShowTutorial];
    const int x = menu->x + (button.left + button.right) / 2;
    const int y = menu->y + (button.top + button.bottom) / 2;
    ASSERT_TRUE(server_.Xdotool("mousemove " + std::to_string(x) + " " + std::to_string(y) + " click 1"));
    for (int wait = 0; wait < 100 && InputRecordMode != InputRecordPlayback; wait++) {
        Frames(1);
        usleep(20000);
    }
    ASSERT_EQ(InputRecordMode, InputRecordPlayback);
    const TutorialPark before = TutorialParkRead();
    for (int frame = 0; frame < 3000 && InputRecordMode == InputRecordPlayback; frame++)
        Frames(1);
    EXPECT_EQ(InputRecordMode, InputRecordOff);
    const TutorialPark after = TutorialParkRead();
    EXPECT_GE(TilesRaised(before, after), 1);
    EXPECT_GE(after.pathElements - before.pathElements, 3);
    EXPECT_TRUE(after.drinkStallOpen);
}

} // namespace
