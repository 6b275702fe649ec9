// Construction through the executable, as a player does it: in the coaster park the coaster is
// closed, a right click on its track starts construction on that piece, the piece is removed and
// built again with the window's buttons, and the saved game holds the track whole, paid for, with
// no ghost and nothing highlighted.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/game_state_image.h"
#include "park/finance.h"
#include "park/saved_game.h"
#include "park/saved_game_fixture.h"
#include "rides/ride.h"
#include "rides/ride_status.h"
#include "support/input_script_writer.h"
#include "support/program_run.h"

namespace {

constexpr uint8_t Coaster = 0;
constexpr uint8_t Up25 = 4; // the piece under the pointer: a straight of the lift hill

using Point = ScriptPoint;

using Script = InputScriptWriter;

struct Saved {
    RideRecord coaster;
    int pieces = 0;
    int ghosts = 0;
    int highlighted = 0;
    int chainedUp25s = 0;
    int32_t constructionSpending = 0; // this month's, negative

};

Saved Load(const std::string& path) {
    EXPECT_TRUE(FileNameBufferSet(path.c_str()));
    try {
        EXPECT_NE(LoadSavedGame(), FileResult::Done) << "a load that fails returns";
        ADD_FAILURE() << path << " did not load";
    } catch (...) {
        // A load that succeeds ends the frame it ran in.
    }
    Saved saved{*RideGet(Coaster)};
    for (const MapElement& e : GameState.mapElementStore) {
        if (e.IsFree() || e.Type() != MapElementTypeTrack) continue;
        saved.ghosts += e.IsGhost();
        saved.highlighted += e.TrackIsHighlighted();
        const bool first = e.TrackRide() == Coaster && e.TrackSequence() == 0 && !e.IsGhost();
        saved.pieces += first;
        saved.chainedUp25s += first && e.TrackType() == Up25 && e.TrackHasChainLift();
    }
    saved.constructionSpending = GameState.parkRecord.expenditureTable[0][ExpenditureRideConstruction];
    return saved;
}

void Play(const saved_game_fixture::ScratchFolder& scratch, const std::string& name, const Script& script) {
    std::ofstream(scratch.File(name + ".txt")) << script.text.str();
    const ProgramOutput run = ProgramRunCaptured(
        {BesideTests("gyrovale"), "--headless", "--scenario", BesideTests("Scenarios/SC2.SC4"), "--frames",
         std::to_string(script.frame + 4), "--input", scratch.File(name + ".txt"), "--save",
         scratch.File(name + ".SV4")});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
}

} // namespace

TEST(RideConstructionExecutable, ARightClickOnTrackStartsConstructionAndTheBuildReachesTheSavedGame) {
    saved_game_fixture::ScratchFolder scratch;
    Script closed;
    closed.Click({222, 39}); // the park window's close box: the scenario opened it on its objective
    closed.Click({119, 15}); // zoom out twice
    closed.Click({119, 15});
    closed.Click({150, 175}); // the coaster's lift hill: its window
    closed.Click({242, 111}); // its close light
    closed.Click({248, 39});  // and the window closes, to leave the view free
    Play(scratch, "closed", closed);
    const Saved before = Load(scratch.File("closed.SV4"));
    ASSERT_EQ(before.coaster.status, RideStatusClosed);

    Script rebuilt;
    rebuilt.text.str(""); // the closed script already moves the pointer first
    rebuilt.text << closed.text.str();
    rebuilt.frame = closed.frame;
    rebuilt.RightClick({150, 175}); // construction on the piece under the pointer
    rebuilt.Click({82, 381});       // remove it
    rebuilt.Click({133, 381});      // the arrow into the gap, after straight track
    rebuilt.Click({82, 72});        // the removed piece ran straight
    rebuilt.Click({92, 131});       // and climbed gently; the chain stays on from the piece before
    rebuilt.Wait(8);                // the ghost shows
    rebuilt.Click({82, 280});       // build
    rebuilt.Wait(8);                // and a ghost stands again when the game is saved
    Play(scratch, "rebuilt", rebuilt);
    const Saved after = Load(scratch.File("rebuilt.SV4"));
    EXPECT_EQ(after.pieces, before.pieces);
    EXPECT_EQ(after.chainedUp25s, before.chainedUp25s) << "the lift hill's straight the right click found, again";
    EXPECT_EQ(after.ghosts, 0);
    EXPECT_EQ(after.highlighted, 0);
    EXPECT_EQ(after.coaster.stationCount, before.coaster.stationCount);
    EXPECT_LT(after.constructionSpending, before.constructionSpending)
        << "the rebuilt piece costs more than the removed one refunds";
}
