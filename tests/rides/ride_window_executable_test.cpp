// The ride window through the executable, as a player uses it: in the coaster park, a click on the
// coaster opens its window; the window list names where its buttons are, clicks on them raise the
// first price and close the ride, and the saved game keeps both.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/game_state_image.h"
#include "park/saved_game.h"
#include "park/saved_game_fixture.h"
#include "rides/ride.h"
#include "rides/ride_status.h"
#include "support/input_script_writer.h"
#include "support/program_run.h"
#include "ui/window_invalidate.h"

namespace {

constexpr int CoasterPark = 2;
constexpr uint8_t Coaster = 0;
constexpr int IncomeTab = 4 + 6, MainTab = 4, FirstPriceIncrease = 13, CloseLight = 17;

using Point = ScriptPoint;

// A script of left clicks, one every three frames, after the view is zoomed out twice and the
// coaster clicked.
struct Script : InputScriptWriter {
    Script() {
        Click({222, 39}); // the park window's close box: the scenario opened it on its objective
        Click({119, 15}); // zoom out
        Click({119, 15});
        Click({160, 160}); // the coaster's track
    }
};

struct WindowListed {
    int page = -2;
    std::map<int, Point> widgetCentres;
};

// The ride window of the coaster as --windows lists it; page -2 when it is not open.
WindowListed CoasterWindowListed(const std::string& path) {
    std::ifstream in(path);
    WindowListed found;
    std::string line;
    bool inside = false;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        if (kind == "window") {
            int windowClass = 0, number = 0, x = 0, y = 0, width = 0, height = 0, page = 0;
            words >> windowClass >> number >> x >> y >> width >> height >> page;
            inside = windowClass == WindowClassRide && number == Coaster;
            if (inside) found.page = page;
        } else if (kind == "widget" && inside) {
            int index = 0, type = 0, left = 0, top = 0, right = 0, bottom = 0;
            words >> index >> type >> left >> top >> right >> bottom;
            found.widgetCentres[index] = {(left + right) / 2, (top + bottom) / 2};
        } else {
            inside = false;
        }
    }
    return found;
}

// Plays the coaster park with the script; the window list and the saved game are written.
void Play(const saved_game_fixture::ScratchFolder& scratch, const std::string& name, Script& script) {
    std::ofstream(scratch.File(name + ".txt")) << script.text.str();
    const ProgramOutput run = ProgramRunCaptured(
        {BesideTests("gyrovale"), "--headless", "--scenario",
         BesideTests(("Scenarios/SC" + std::to_string(CoasterPark) + ".SC4").c_str()), "--frames",
         std::to_string(script.frame + 4), "--input", scratch.File(name + ".txt"), "--windows",
         scratch.File(name + ".windows"), "--save", scratch.File(name + ".SV4")});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
}

RideRecord SavedCoaster(const std::string& path) {
    EXPECT_TRUE(FileNameBufferSet(path.c_str()));
    try {
        EXPECT_NE(LoadSavedGame(), FileResult::Done) << "a load that fails returns";
        ADD_FAILURE() << path << " did not load";
    } catch (...) {
        // A load that succeeds ends the frame it ran in.
    }
    return *RideGet(Coaster);
}

} // namespace

TEST(RideWindowExecutable, AClickOpensTheWindowWhosePriceAndCloseLightReachTheSavedGame) {
    saved_game_fixture::ScratchFolder scratch;
    Script opened;
    Play(scratch, "opened", opened);
    const WindowListed main = CoasterWindowListed(scratch.File("opened.windows"));
    ASSERT_EQ(main.page, 0) << "a click on the coaster opens its window on the main page";
    const RideRecord before = SavedCoaster(scratch.File("opened.SV4"));
    ASSERT_NE(before.status, RideStatusClosed);

    Script income;
    income.Click(main.widgetCentres.at(IncomeTab));
    Play(scratch, "income", income);
    const WindowListed page = CoasterWindowListed(scratch.File("income.windows"));
    ASSERT_EQ(page.page, 6);

    Script played;
    played.Click(main.widgetCentres.at(IncomeTab));
    for (int k = 0; k < 5; k++)
        played.Click(page.widgetCentres.at(FirstPriceIncrease));
    played.Click(page.widgetCentres.at(MainTab));
    played.Click(main.widgetCentres.at(CloseLight));
    Play(scratch, "played", played);
    EXPECT_EQ(CoasterWindowListed(scratch.File("played.windows")).page, 0);
    const RideRecord after = SavedCoaster(scratch.File("played.SV4"));
    EXPECT_EQ(after.price, before.price + 5);
    EXPECT_EQ(after.status, RideStatusClosed);
}
