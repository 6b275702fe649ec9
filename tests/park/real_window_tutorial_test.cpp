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
#include "support/xvfb.h"
#include "ui/toolbars.h"
#include "ui/window_manager.h"

namespace {

class RealWindowTutorial : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(server_.running()) << "Xvfb could not be started";
        const std::string runtime = folder_.File("runtime");
        mkdir(runtime.c_str(), 0700);
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        std::string error;
        ASSERT_TRUE(SdlHostStart(&error)) << error;
        Host = SdlHost();
        PlatformStartup("");
        // Full screen at 640 x 480, the size the tutorial plays in, on a desktop of that size.
        DisplaySettingRequested = 1;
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
    // The game's own install, but any settings it writes go to the test's folder.
    void InstallOfOwn() {
        const std::string built = InstallDirectory();
        mkdir(folder_.File("Data").c_str(), 0755);
        ASSERT_EQ(symlink((built + "Data/TUTL.DAT").c_str(), folder_.File("Data/TUTL.DAT").c_str()), 0);
        ASSERT_EQ(symlink((built + "Scenarios").c_str(), folder_.File("Scenarios").c_str()), 0);
        InstallDirectorySet(folder_.File(""));
    }
    XvfbServer server_{640, 480};
    saved_game_fixture::ScratchFolder folder_;
};

TEST_F(RealWindowTutorial, StartedFromTheTitleMenuItBuildsWhatItBuildsHeadless) {
    Frames(1);
    for (int frame = 0; frame < 2000 && IntroState != IntroGameRuns; frame++) {
        Frames(1);
        if (frame % 25 == 24 && IntroRunning()) server_.Xdotool("key space");
    }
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
