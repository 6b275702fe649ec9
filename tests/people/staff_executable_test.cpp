// Hiring through the executable, as a player does it: the staff button opens the staff list, its
// hire button makes a handyman held by the pointer, a click on the path sets him down, and the
// saved game keeps him there.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "core/entity.h"
#include "core/game_state_image.h"
#include "park/saved_game.h"
#include "park/saved_game_fixture.h"
#include "people/person.h"
#include "people/staff.h"
#include "support/input_script_writer.h"
#include "support/program_run.h"
#include "ui/window_invalidate.h"

namespace {

constexpr int CoasterPark = 2;
constexpr int HireButton = 11, StaffPickUpButton = 13;

using Point = ScriptPoint;

struct Script : InputScriptWriter {
    Script() {
        Click({222, 39}); // the park window's close box: the scenario opened it on its objective
        Click({595, 15}); // the staff button
    }
};

// What --windows lists: per window class its page and widget centres, and the tool line.
struct Listed {
    std::map<int, int> pages;
    std::map<int, std::map<int, Point>> widgetCentres;
    int toolClass = -1, toolWidget = -1;
};

Listed ListRead(const std::string& path) {
    std::ifstream in(path);
    Listed found;
    std::string line;
    int current = -1;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        if (kind == "window") {
            int number = 0, x = 0, y = 0, width = 0, height = 0, page = 0;
            words >> current >> number >> x >> y >> width >> height >> page;
            found.pages[current] = page;
        } else if (kind == "widget") {
            int index = 0, type = 0, left = 0, top = 0, right = 0, bottom = 0;
            words >> index >> type >> left >> top >> right >> bottom;
            found.widgetCentres[current][index] = {(left + right) / 2, (top + bottom) / 2};
        } else if (kind == "tool") {
            int number = 0;
            words >> found.toolClass >> number >> found.toolWidget;
        }
    }
    return found;
}

void Play(const saved_game_fixture::ScratchFolder& scratch, const std::string& name, Script& script) {
    std::ofstream(scratch.File(name + ".txt")) << script.text.str();
    const ProgramOutput run = ProgramRunCaptured(
        {BesideTests("gyrovale"), "--headless", "--scenario",
         BesideTests(("Scenarios/SC" + std::to_string(CoasterPark) + ".SC4").c_str()), "--frames",
         std::to_string(script.frame + 4), "--input", scratch.File(name + ".txt"), "--windows",
         scratch.File(name + ".windows"), "--save", scratch.File(name + ".SV4")});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
}

// The handymen of the saved game, but for those already in `before`.
std::vector<Entity> SavedHandymen(const std::string& path, const std::vector<Entity>& before = {}) {
    EXPECT_TRUE(FileNameBufferSet(path.c_str()));
    try {
        EXPECT_NE(LoadSavedGame(), FileResult::Done) << "a load that fails returns";
        ADD_FAILURE() << path << " did not load";
    } catch (...) {
        // A load that succeeds ends the frame it ran in.
    }
    std::vector<Entity> handymen;
    EntityListForEach(EntityListPeople, [&](Entity& person) {
        if (PersonIsGuest(person) || PersonOf(person).staffKind != StaffKindHandyman) return;
        for (const Entity& earlier : before)
            if (earlier.index == person.index) return;
        handymen.push_back(person);
    });
    return handymen;
}

} // namespace

TEST(StaffExecutable, AHandymanHiredInTheStaffListIsSetDownOnThePathAndSaved) {
    saved_game_fixture::ScratchFolder scratch;
    Script opened;
    Play(scratch, "opened", opened);
    const Listed list = ListRead(scratch.File("opened.windows"));
    ASSERT_EQ(list.pages.count(WindowClassStaffList), 1u) << "the staff button opens the staff list";
    const Point hire = list.widgetCentres.at(WindowClassStaffList).at(HireButton);
    // The park has staff of its own.
    const std::vector<Entity> own = SavedHandymen(scratch.File("opened.SV4"));

    Script hired;
    hired.Click(hire);
    Play(scratch, "hired", hired);
    const Listed held = ListRead(scratch.File("hired.windows"));
    EXPECT_EQ(held.pages.at(WindowClassPerson), 0) << "the new member's window opens on its view";
    EXPECT_EQ(held.toolClass, WindowClassPerson);
    EXPECT_EQ(held.toolWidget, StaffPickUpButton) << "with its placement tool active";
    const std::vector<Entity> waiting = SavedHandymen(scratch.File("hired.SV4"), own);
    ASSERT_EQ(waiting.size(), 1u);
    EXPECT_EQ(PersonOf(waiting[0]).state, PersonStatePicked);
    EXPECT_EQ(waiting[0].x, EntityOffMap);

    // Set down in the middle of the park; the pointer holds him 16 pixels above his feet.
    Script placed;
    placed.Click(hire);
    placed.Click({320, 200});
    Play(scratch, "placed", placed);
    EXPECT_EQ(ListRead(scratch.File("placed.windows")).toolClass, -1) << "the tool has ended";
    const std::vector<Entity> handymen = SavedHandymen(scratch.File("placed.SV4"), own);
    ASSERT_EQ(handymen.size(), 1u);
    EXPECT_NE(handymen[0].x, EntityOffMap);
    EXPECT_NE(PersonOf(handymen[0]).state, PersonStatePicked);
}
