// A hedge maze built through the executable, as a player builds one in the coaster park: the
// toolbar's new ride button, the gentle rides' tab, the maze's picture and "Build this...", the
// first tile placed on the clear plot beside the entrance, and the direction buttons carving a path
// through three tiles; the saved game holds the maze with its hedges carved.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/game_state_image.h"
#include "core/map.h"
#include "park/saved_game.h"
#include "park/saved_game_fixture.h"
#include "rides/ride.h"
#include "rides/ride_type.h"
#include "rides/track_pieces.h"
#include "support/input_script_writer.h"
#include "support/program_run.h"

namespace {

struct MazeTile {
    int x, y;
    uint16_t hedges;
};

struct SavedMaze {
    const RideRecord* ride = nullptr;
    uint8_t rideIndex = 0;
    std::vector<MazeTile> tiles;
    int entrances = 0, exits = 0; // the maze's entrance and exit records on the map
};

SavedMaze Load(const std::string& path) {
    EXPECT_TRUE(FileNameBufferSet(path.c_str()));
    try {
        EXPECT_NE(LoadSavedGame(), FileResult::Done) << "a load that fails returns";
        ADD_FAILURE() << path << " did not load";
    } catch (...) {
        // A load that succeeds ends the frame it ran in.
    }
    SavedMaze saved;
    for (int ride = 0; ride < RideCount; ride++)
        if (const RideRecord* record = RideGet(uint8_t(ride));
            record != nullptr && record->type == RideTypeHedgeMaze) {
            saved.ride = record;
            saved.rideIndex = uint8_t(ride);
        }
    for (int y = 0; y < MapSize; y++)
        for (int x = 0; x < MapSize; x++)
            for (const MapElement* e = MapTileFirst(x, y);; e++) {
                if (e->Type() == MapElementTypeTrack && e->TrackType() == TrackPieceMaze)
                    saved.tiles.push_back({x, y, e->MazeHedgeMask()});
                if (e->Type() == MapElementTypeEntrance && saved.ride != nullptr &&
                    e->EntranceRide() == saved.rideIndex)
                    (e->EntranceKindOf() == EntranceKindRideExit ? saved.exits : saved.entrances)++;
                if (e->IsLastForTile()) break;
            }
    return saved;
}

} // namespace

TEST(MazeConstructionExecutable, ThreeTilesFromTheToolbarWithAPathCarvedReachTheSavedGame) {
    saved_game_fixture::ScratchFolder scratch;
    InputScriptWriter script;
    script.Click({222, 39});  // the park window's close box: the scenario opened it on its objective
    script.Click({402, 15});  // the new ride button
    script.Click({49, 62});   // the gentle rides' tab
    script.Click({64, 139});  // the maze's picture, the first there
    script.Click({375, 368}); // "Build this...": the maze window opens with the first-tile tool
    script.Click({353, 85});  // the clear plot's tile (57, 116): the first tile
    for (int press = 0; press < 4; press++)
        script.Click({107, 171}); // build towards the lower right, +y in this view: half a tile a press
    std::ofstream(scratch.File("maze.txt")) << script.text.str();
    const ProgramOutput run =
        ProgramRunCaptured({BesideTests("gyrovale"), "--headless", "--scenario",
                            BesideTests("Scenarios/SC2.SC4"), "--frames", std::to_string(script.frame + 4),
                            "--input", scratch.File("maze.txt"), "--save", scratch.File("maze.SV4")});
    ASSERT_EQ(run.exitCode, 0) << run.errors;

    const SavedMaze saved = Load(scratch.File("maze.SV4"));
    ASSERT_NE(saved.ride, nullptr) << "the maze was built, so saving kept it";
    EXPECT_EQ(saved.ride->slidePersonOrMazeTiles, 3);
    EXPECT_EQ(saved.ride->overviewTile, uint16_t(57 | (116 << 8)));
    // The path runs down the tiles' -x halves: each tile's two quarters there and the hedges
    // between them carved, and the hedge across each tile edge open on both sides.
    const std::vector<MazeTile> expected = {{57, 116, 0xff53}, {57, 117, 0xff52}, {57, 118, 0xfff6}};
    ASSERT_EQ(saved.tiles.size(), expected.size());
    for (size_t k = 0; k < expected.size(); k++) {
        EXPECT_EQ(saved.tiles[k].x, expected[k].x);
        EXPECT_EQ(saved.tiles[k].y, expected[k].y);
        EXPECT_EQ(saved.tiles[k].hedges, expected[k].hedges) << "tile " << k;
    }
}

// The same maze finished as a player finishes it: the maze window's "Entrance" button and a click
// beside the first tile, the exit tool that follows and a click beside the last, then the ride list
// from the toolbar and its "Open All". The saved game holds the maze open with both.
TEST(MazeConstructionExecutable, ItsEntranceAndExitFromTheToolAndOpenAllFromTheRideListOpenIt) {
    saved_game_fixture::ScratchFolder scratch;
    InputScriptWriter script;
    script.Click({222, 39});
    script.Click({402, 15});
    script.Click({49, 62});
    script.Click({64, 139});
    script.Click({375, 368});
    script.Click({353, 85});
    for (int press = 0; press < 4; press++)
        script.Click({107, 171});
    script.Click({45, 215});  // the maze window's "Entrance"
    script.Click({321, 101}); // beside the first tile, towards -x
    script.Click({385, 133}); // beside the last tile, towards +x: the exit
    script.Click({503, 15});  // the ride list
    script.Click({626, 129}); // "Open All Rides/Attractions"
    std::ofstream(scratch.File("maze.txt")) << script.text.str();
    const ProgramOutput run =
        ProgramRunCaptured({BesideTests("gyrovale"), "--headless", "--scenario",
                            BesideTests("Scenarios/SC2.SC4"), "--frames", std::to_string(script.frame + 4),
                            "--input", scratch.File("maze.txt"), "--save", scratch.File("maze.SV4"),
                            "--screenshot", scratch.File("maze.pcx")});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const SavedMaze saved = Load(scratch.File("maze.SV4"));
    ASSERT_NE(saved.ride, nullptr);
    EXPECT_EQ(saved.tiles.size(), 3u);
    EXPECT_EQ(saved.entrances, 1);
    EXPECT_EQ(saved.exits, 1);
    EXPECT_EQ(saved.ride->status, RideStatusOpen);
}
