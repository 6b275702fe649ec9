// Construction through the executable, as a player does it: in the coaster park a right drag brings
// the clear ground into view, the toolbar's new ride button, the roller coaster tab, the wooden
// coaster's picture and "Build this..." start a new coaster, a click on the land lays its station
// and the construction window's buttons build the platform, a lift hill with its crest, a turn and
// straights. The saved game holds each piece on its tile with the chain on the lift hill, one
// station, the spending, and no ghost.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/game_state_image.h"
#include "core/map.h"
#include "park/finance.h"
#include "park/saved_game.h"
#include "park/saved_game_fixture.h"
#include "rides/ride.h"
#include "rides/ride_type.h"
#include "rides/track_pieces.h"
#include "support/input_script_writer.h"
#include "support/program_run.h"

namespace {

using Point = ScriptPoint;
using Script = InputScriptWriter;

// Screen places after the drag, in the construction window (at 0, 32) and in the new ride window
// (at 0, 32).
constexpr Point DragFrom{300, 420}, DragTo{280, 166}; // the clear ground x 49-60, y 111-118 in view
constexpr Point NewRideButton{402, 15}, CoasterTab{80, 62}, FirstPicture{64, 139}, BuildThis{375, 368};
constexpr Point StationTile{212, 316}; // the tile 59, 113
constexpr Point BuildArea{82, 280}, StraightButton{82, 72}, RightCurveButton{126, 72};
// The slope row, laid out from x 9 beside the chain lift button.
constexpr Point LevelButton{68, 131}, UpButton{92, 131}, ChainLiftButton{145, 131};

struct Piece {
    int tileX, tileY;
    uint8_t type;
    uint8_t direction;
    bool chain;
};

// Heading -x from the station on row 113, the turn brings the track round to +y at x 51.
constexpr Piece Expected[] = {
    {59, 113, TrackPieceStationBegin, 0, false},
    {58, 113, TrackPieceStationMiddle, 0, false},
    {57, 113, TrackPieceStationEnd, 0, false},
    {56, 113, 6, 0, true},   // level to gentle up
    {55, 113, 4, 0, true},   // gentle up
    {54, 113, 9, 0, true},   // the crest: gentle up to level
    {53, 113, 17, 0, false}, // right quarter turn
    {51, 116, 0, 1, false},
    {51, 117, 0, 1, false},
    {51, 118, 0, 1, false},
};

struct Saved {
    int newRide = -1; // the ride on the station's tile
    RideRecord ride{};
    std::vector<Piece> pieces; // the new ride's, by their first block
    int ghosts = 0;
    int highlighted = 0;
    int32_t cash = 0;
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
    Saved saved;
    const MapElement* station = TileFind(Expected[0].tileX, Expected[0].tileY,
                                         [](const MapElement& e) { return e.Type() == MapElementTypeTrack; });
    if (station != nullptr) {
        saved.newRide = station->TrackRide();
        saved.ride = *RideGet(station->TrackRide());
    }
    for (int tileY = 1; tileY < MapSize - 1; tileY++)
        for (int tileX = 1; tileX < MapSize - 1; tileX++)
            TileFind(tileX, tileY, [&](const MapElement& e) {
                if (e.Type() != MapElementTypeTrack) return false;
                saved.ghosts += e.IsGhost();
                saved.highlighted += e.TrackIsHighlighted();
                if (int(e.TrackRide()) == saved.newRide && e.TrackSequence() == 0 && !e.IsGhost())
                    saved.pieces.push_back(
                        {tileX, tileY, e.TrackType(), e.Direction(), e.TrackHasChainLift()});
                return false;
            });
    saved.cash = GameState.parkRecord.cash;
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

TEST(RideConstructionExecutable, ANewCoasterBuiltFromTheToolbarReachesTheSavedGame) {
    saved_game_fixture::ScratchFolder scratch;
    Script viewed;
    viewed.Click({222, 39}); // the park window's close box: the scenario opened it on its objective
    viewed.RightDrag(DragFrom, DragTo, 10);
    Play(scratch, "viewed", viewed);
    const Saved before = Load(scratch.File("viewed.SV4"));
    ASSERT_EQ(before.newRide, -1) << "the ground is clear";

    Script built;
    built.text.str("");
    built.text << viewed.text.str();
    built.frame = viewed.frame;
    built.Click(NewRideButton);
    built.Click(CoasterTab);
    built.Click(FirstPicture);
    built.Click(BuildThis);
    built.Move(StationTile); // the first-piece tool follows the pointer
    built.Click(StationTile);
    built.Click(BuildArea); // the platform grows while the station piece is offered
    built.Click(BuildArea);
    built.Click(StraightButton);
    built.Click(UpButton);
    built.Click(ChainLiftButton);
    built.Click(BuildArea); // the lift hill
    built.Click(BuildArea);
    built.Click(LevelButton);
    built.Click(BuildArea); // its crest; the chain stays on over the top
    built.Click(RightCurveButton);
    built.Click(BuildArea);
    built.Click(StraightButton);
    built.Click(BuildArea);
    built.Click(BuildArea);
    built.Click(BuildArea);
    built.Wait(8); // a ghost stands again when the game is saved
    Play(scratch, "built", built);
    const Saved after = Load(scratch.File("built.SV4"));

    ASSERT_NE(after.newRide, -1) << "the station was laid";
    EXPECT_EQ(after.ride.type, RideTypeWoodenRollerCoaster);
    ASSERT_EQ(after.pieces.size(), std::size(Expected));
    for (const Piece& expected : Expected) {
        bool found = false;
        for (const Piece& piece : after.pieces)
            found |= piece.tileX == expected.tileX && piece.tileY == expected.tileY &&
                     piece.type == expected.type && piece.direction == expected.direction &&
                     piece.chain == expected.chain;
        EXPECT_TRUE(found) << "piece " << int(expected.type) << " on " << expected.tileX << ", "
                           << expected.tileY;
    }
    EXPECT_EQ(after.ride.stationCount, 1);
    EXPECT_EQ(after.ghosts, 0);
    EXPECT_EQ(after.highlighted, 0);
    const int32_t spent = after.constructionSpending - before.constructionSpending;
    EXPECT_LT(spent, 0);
    EXPECT_EQ(after.cash - before.cash, spent) << "the track is all the park paid for";
}
