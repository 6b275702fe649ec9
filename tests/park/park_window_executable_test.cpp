// The park windows through the executable, as a player uses them: the toolbar's buttons open the
// finances, research, park and messages windows (as --windows lists them), and the fee raised on
// the park window's fee page reaches the saved game.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "core/game_state_image.h"
#include "park/saved_game.h"
#include "park/saved_game_fixture.h"
#include "support/input_script_writer.h"
#include "support/program_run.h"
#include "ui/window_invalidate.h"

namespace {

// Plays scripted clicks through the built game in separate headless runs and judges each by the
// files it leaves behind, the window listing and the saved game. Widget centres read from one
// run's listing become click positions in a later run. The runs start from the same scenario, so a
// later script repeats the clicks that reach a page before adding its own.
constexpr int FeeTab = 4 + 3, FeeIncrease = 12;

using Point = ScriptPoint;

using Script = InputScriptWriter;

struct WindowListed {
    int page = -2;
    // Keyed by widget index. The test clicks these points unchanged, with no window origin added.
    std::map<int, Point> widgetCentres;
};

// Every open window by class as --windows lists it.
std::map<int, WindowListed> WindowsListed(const std::string& path) {
    std::ifstream in(path);
    std::map<int, WindowListed> found;
    std::string line;
    // Points into the map; a std::map does not move its elements when others are added.
    WindowListed* inside = nullptr;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        if (kind == "window") {
            int windowClass = 0, number = 0, x = 0, y = 0, width = 0, height = 0, page = 0;
            words >> windowClass >> number >> x >> y >> width >> height >> page;
            // A second window of the same class shares this entry: its page replaces the first
            // one's and its widgets are merged in.
            inside = &found[windowClass];
            inside->page = page;
        } else if (kind == "widget" && inside != nullptr) {
            int index = 0, type = 0, left = 0, top = 0, right = 0, bottom = 0;
            words >> index >> type >> left >> top >> right >> bottom;
            inside->widgetCentres[index] = {(left + right) / 2, (top + bottom) / 2};
        } else {
            // A line of another kind ends the window, so widget lines after it are not credited to
            // it.
            inside = nullptr;
        }
    }
    return found;
}

void Play(const saved_game_fixture::ScratchFolder& scratch, const std::string& name, Script& script) {
    // The stream is a temporary closed at the end of this statement, so the script is completely
    // written before the program reads it.
    std::ofstream(scratch.File(name + ".txt")) << script.text.str();
    const ProgramOutput run = ProgramRunCaptured(
        {BesideTests("gyrovale"), "--headless", "--scenario", BesideTests("Scenarios/SC0.SC4"), "--frames",
         std::to_string(script.frame + 4), "--input", scratch.File(name + ".txt"), "--windows",
         scratch.File(name + ".windows"), "--save", scratch.File(name + ".SV4")});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
}

// Loads into this process's own GameState, replacing what was there, and reads the fee from it; a
// successful load arrives through the catch.
uint16_t SavedFee(const std::string& path) {
    EXPECT_TRUE(FileNameBufferSet(path.c_str()));
    try {
        EXPECT_NE(LoadSavedGame(), FileResult::Done) << "a load that fails returns";
        ADD_FAILURE() << path << " did not load";
    } catch (...) {
        // A load that succeeds ends the frame it ran in.
    }
    return GameState.parkRecord.entranceFee;
}

} // namespace

TEST(ParkWindowExecutable, ToolbarButtonsOpenTheirWindowsAndTheRaisedFeeIsSaved) {
    saved_game_fixture::ScratchFolder scratch;
    // The toolbar's finances, research, park and messages buttons (30 pixels wide from their left).
    Script opened;
    // The first click lands at 430 + 15 = 445, the middle of a 30 pixel button.
    for (int left : {430, 460, 520, 610})
        opened.Click({left + 15, 15});
    Play(scratch, "opened", opened);
    const std::map<int, WindowListed> windows = WindowsListed(scratch.File("opened.windows"));
    ASSERT_TRUE(windows.count(WindowClassFinances));
    EXPECT_EQ(windows.at(WindowClassFinances).page, 0);
    ASSERT_TRUE(windows.count(WindowClassResearch));
    EXPECT_EQ(windows.at(WindowClassResearch).page, 1);
    ASSERT_TRUE(windows.count(WindowClassPark));
    EXPECT_EQ(windows.at(WindowClassPark).page, 0);
    EXPECT_TRUE(windows.count(WindowClassRecentMessages));
    // The baseline comes from a run that never touched the fee.
    const uint16_t before = SavedFee(scratch.File("opened.SV4"));

    Script park;
    park.Click({535, 15});
    Play(scratch, "park", park);
    const WindowListed entrance = WindowsListed(scratch.File("park.windows")).at(WindowClassPark);
    Script fee;
    fee.Click({535, 15});
    fee.Click(entrance.widgetCentres.at(FeeTab));
    Play(scratch, "fee", fee);
    const WindowListed feePage = WindowsListed(scratch.File("fee.windows")).at(WindowClassPark);
    ASSERT_EQ(feePage.page, 3);

    Script raised;
    raised.Click({535, 15});
    raised.Click(entrance.widgetCentres.at(FeeTab));
    for (int k = 0; k < 3; k++)
        raised.Click(feePage.widgetCentres.at(FeeIncrease));
    Play(scratch, "raised", raised);
    // Three clicks of 10 each.
    EXPECT_EQ(SavedFee(scratch.File("raised.SV4")), before + 30);
}
