// Entrances and exits through the executable, as a player places them: in the coaster park a new
// merry-go-round is set down on the empty ground, the construction window's "Exit" button takes
// the tool from the entrance it started on, and a click on each side of the ride builds them; the
// saved game holds both, facing the ride.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/game_state_image.h"
#include "core/map.h"
#include "core/scenery_command.h"
#include "park/saved_game.h"
#include "park/saved_game_fixture.h"
#include "rides/ride.h"
#include "rides/ride_type.h"
#include "support/input_script_writer.h"
#include "support/program_run.h"

namespace {

struct Placed {
    uint8_t ride = RideCount;
    uint16_t entrance = 0xffff;
    uint16_t exit = 0xffff;
    int entranceRecords = 0; // of that ride, entrances and exits both
};

Placed Load(const std::string& path) {
    EXPECT_TRUE(FileNameBufferSet(path.c_str()));
    try {
        EXPECT_NE(LoadSavedGame(), FileResult::Done) << "a load that fails returns";
        ADD_FAILURE() << path << " did not load";
    } catch (...) {
        // A load that succeeds ends the frame it ran in.
    }
    Placed placed;
    // The park's own carousel comes first; the new one is the last merry-go-round.
    for (int ride = 0; ride < RideCount; ride++) {
        const RideRecord* record = RideGet(uint8_t(ride));
        if (record != nullptr && record->type == RideTypeMerryGoRound) placed.ride = uint8_t(ride);
    }
    if (placed.ride == RideCount) return placed;
    const RideRecord& record = *RideGet(placed.ride);
    placed.entrance = record.stationEntrance[0];
    placed.exit = record.stationExit[0];
    for (const MapElement& e : GameState.mapElementStore)
        placed.entranceRecords +=
            !e.IsFree() && e.Type() == MapElementTypeEntrance && e.EntranceRide() == placed.ride;
    return placed;
}

} // namespace

TEST(RideEntranceExitToolExecutable, TheButtonsAndTwoClicksGiveANewRideItsEntranceAndExit) {
    saved_game_fixture::ScratchFolder scratch;
    InputScriptWriter script;
    script.Click({222, 39});  // the park window's close box: the scenario opened it on its objective
    script.Click({402, 15});  // the new ride button
    script.Click({49, 62});   // gentle rides
    script.Click({186, 139}); // the merry-go-round, after the hedge maze
    script.Click({375, 368}); // "Build this..."
    script.Click({301, 120}); // set down on the empty ground; the entrance tool is pressed for the player
    script.Click({121, 409}); // "Exit" instead
    script.Click({365, 88});  // beside the ride's -x side
    script.Click({365, 152}); // and the entrance, which the tool turned to, beside its +y side
    std::ofstream(scratch.File("placed.txt")) << script.text.str();
    const ProgramOutput run =
        ProgramRunCaptured({BesideTests("gyrovale"), "--headless", "--scenario",
                            BesideTests("Scenarios/SC2.SC4"), "--frames", std::to_string(script.frame + 4),
                            "--input", scratch.File("placed.txt"), "--save", scratch.File("placed.SV4")});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const Placed placed = Load(scratch.File("placed.SV4"));
    ASSERT_NE(placed.ride, RideCount);
    EXPECT_NE(placed.exit, 0xffff);
    EXPECT_NE(placed.entrance, 0xffff);
    EXPECT_EQ(placed.entranceRecords, 2);
    // The first click, after "Exit", built the exit: on the -x side, the entrance on the +y side.
    const int exitX = placed.exit & 0xff, exitY = placed.exit >> 8;
    const int entranceX = placed.entrance & 0xff, entranceY = placed.entrance >> 8;
    EXPECT_EQ(entranceX - exitX, 2) << exitX << "," << exitY << " " << entranceX << "," << entranceY;
    EXPECT_EQ(entranceY - exitY, 2);
}
