// The new ride window through the executable, as a player uses it in the coaster park: the toolbar
// button opens it, the window list names where its tabs and pictures are, and the roller coaster tab,
// the wooden coaster's picture and "Build this..." offer its designs, and "Build Custom Design"
// creates a second wooden coaster and opens its construction.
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
#include "rides/ride_type.h"
#include "support/input_script_writer.h"
#include "support/program_run.h"
#include "ui/window_invalidate.h"

namespace {

constexpr int CoasterTab = 4 + NewRideCategoryRollerCoaster, List = 10, BuildThis = 11, DesignList = 3;

struct Box {
    int left, top, right, bottom;
};

struct Script : InputScriptWriter {
    Script() {
        Click({402, 15}); // the new ride button
    }
};

// A window's widgets as --windows lists them, in screen coordinates; empty when it is not open.
std::map<int, Box> WindowWidgets(const std::string& path, int listedClass) {
    std::ifstream in(path);
    std::map<int, Box> widgets;
    std::string line;
    bool inside = false;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        if (kind == "window") {
            int windowClass = 0;
            words >> windowClass;
            inside = windowClass == listedClass;
        } else if (kind == "widget" && inside) {
            int index = 0, type = 0;
            Box box{};
            words >> index >> type >> box.left >> box.top >> box.right >> box.bottom;
            widgets[index] = box;
        } else {
            inside = false;
        }
    }
    return widgets;
}

// Plays the script in the coaster park and lists the windows left open; `save` also saves the game,
// which first closes any construction.
void Play(const saved_game_fixture::ScratchFolder& scratch, const std::string& name, const Script& script,
          bool save = true) {
    std::ofstream(scratch.File(name + ".txt")) << script.text.str();
    std::vector<std::string> arguments{BesideTests("gyrovale"),       "--headless",
                                       "--scenario",                  BesideTests("Scenarios/SC2.SC4"),
                                       "--frames",                    std::to_string(script.frame + 4),
                                       "--input",                     scratch.File(name + ".txt"),
                                       "--windows",                   scratch.File(name + ".windows")};
    if (save) arguments.insert(arguments.end(), {"--save", scratch.File(name + ".SV4")});
    const ProgramOutput run = ProgramRunCaptured(arguments);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
}

int SavedWoodenCoasters(const std::string& path) {
    EXPECT_TRUE(FileNameBufferSet(path.c_str()));
    try {
        EXPECT_NE(LoadSavedGame(), FileResult::Done) << "a load that fails returns";
        ADD_FAILURE() << path << " did not load";
    } catch (...) {
        // A load that succeeds ends the frame it ran in.
    }
    int count = 0;
    for (int ride = 0; ride < RideCount; ride++) {
        const RideRecord* record = RideGet(uint8_t(ride));
        count += record != nullptr && record->type == RideTypeWoodenRollerCoaster;
    }
    return count;
}

} // namespace

TEST(NewRideWindowExecutable, TheToolbarTabPictureAndBuildThisCreateTheChosenRide) {
    saved_game_fixture::ScratchFolder scratch;
    Script opened;
    Play(scratch, "opened", opened);
    const std::map<int, Box> widgets = WindowWidgets(scratch.File("opened.windows"), WindowClassNewRide);
    ASSERT_TRUE(widgets.count(CoasterTab) && widgets.count(List) && widgets.count(BuildThis))
        << "the new ride button opens the window";
    EXPECT_EQ(SavedWoodenCoasters(scratch.File("opened.SV4")), 1);

    Script built;
    const Box tab = widgets.at(CoasterTab), list = widgets.at(List), build = widgets.at(BuildThis);
    built.Click({(tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2});
    built.Click({list.left + 1 + 60, list.top + 1 + 60}); // the first picture
    built.Click({(build.left + build.right) / 2, (build.top + build.bottom) / 2});
    Play(scratch, "choosing", built, false);
    EXPECT_TRUE(WindowWidgets(scratch.File("choosing.windows"), WindowClassNewRide).empty())
        << "building closes the window";
    const std::map<int, Box> designs = WindowWidgets(scratch.File("choosing.windows"), WindowClassTrackDesignChoice);
    ASSERT_TRUE(designs.count(DesignList)) << "the stand-in coaster's design is offered";
    // "Build Custom Design", the list's first row, makes the ride a few frames later.
    built.Click({designs.at(DesignList).left + 20, designs.at(DesignList).top + 8});
    built.Wait(10);
    Play(scratch, "building", built, false);
    EXPECT_TRUE(WindowWidgets(scratch.File("building.windows"), WindowClassTrackDesignChoice).empty());
    EXPECT_FALSE(WindowWidgets(scratch.File("building.windows"), WindowClassRideConstruction).empty())
        << "the new ride waits for its first piece in the construction window";
    EXPECT_FALSE(WindowWidgets(scratch.File("building.windows"), WindowClassRide).empty());
    // A save closes construction first, and a ride with no piece laid goes with it.
    Play(scratch, "built", built);
    EXPECT_EQ(SavedWoodenCoasters(scratch.File("built.SV4")), 1);
}
