/*
 * Checks the text ids and arguments found in MapTooltipArgs when the pointer rests on a part of a
 * small built park. At scrolls a tile to the centre of the view, hovers there and copies the
 * arguments out, so a test that changes the ride or the tool has to call At again to see the
 * effect. Tests that pick or click directly do so at the centre of the view, where At has left the
 * tile.
 */
#include <gtest/gtest.h>

#include <array>

#include "core/footpath.h"
#include "core/game_state_image.h"
#include "core/map.h"
#include "park/pause.h"
#include "people/guest.h"
#include "people/person.h"
#include "rides/ride.h"
#include "support/park_builder.h"
#include "support/window_readers.h"
#include "ui/input.h"
#include "ui/park_game_fixture.h"
#include "ui/status_text.h"
#include "ui/toolbars.h"
#include "ui/viewport_manager.h"

using namespace park_builder;

namespace {

// TwoLines is a form that takes other texts as arguments: the part's text in place 1 with the
// ride's name after it, and the second line from place 5 on.
constexpr uint16_t TwoLines = 2030, EntranceText = 1387, ExitText = 1389;
constexpr uint16_t QueueEmpty = 1267;
constexpr uint16_t RightClickModify = 1217, RightClickRemove = 1218, TarmacFootpath = 1234;

class StatusLine : public ParkGame {
  protected:
    void SetUp() override {
        // The base sets up the game that the park is built in, so it has to go first.
        ParkGame::SetUp();
        ASSERT_TRUE(ParkWithRideBuild(park));
        game.RunFrames(1);
    }
    // The status the line shows with the pointer resting on the middle of the tile.
    std::array<uint16_t, 8> At(Tile tile) {
        // The 16 added to each coordinate is the middle of a 32-unit tile.
        WindowScrollToLocation(Main(), World(tile.x) + 16, World(tile.y) + 16, 16);
        const ViewportRecord& v = *Main().viewport;
        // The view glides to its target, so frames run until viewX gets there, 200 at most;
        // hovering earlier would meet another tile.
        for (int frame = 0; frame < 200 && v.viewX != Main().viewTargetX; frame++)
            game.RunFrames(1);
        game.Hover(v.screenX + v.width / 2, v.screenY + v.height / 2, 2);
        std::array<uint16_t, 8> seen{};
        // Copied, because later frames and picks write to the same array.
        std::copy(MapTooltipArgs, MapTooltipArgs + seen.size(), seen.begin());
        return seen;
    }
    RideRecord& Ride() { return *RideGet(park.ride); }
    RidePark park;
};

} // namespace

TEST_F(StatusLine, RidePartsNameTheRideAndItsState) {
    const RideRecord& ride = Ride();
    struct Case {
        const char* what;
        Tile tile;
        uint16_t text, first, second;
    };
    const Case cases[] = {
        {"entrance", park.rideEntrance, TwoLines, EntranceText, QueueEmpty},
        {"exit", park.rideExit, ExitText, ride.name, ride.nameArgument1},
    };
    for (const Case& c : cases) {
        const auto seen = At(c.tile);
        EXPECT_EQ(seen[0], c.text) << c.what;
        EXPECT_EQ(seen[1], c.first) << c.what;
        // The exit's text stands alone, so its ride name is in place 1 and was checked above. The
        // entrance's text is nested in the two-line form, which moves the name to place 2.
        if (c.text == TwoLines && c.first != ride.name) {
            EXPECT_EQ(seen[2], ride.name) << c.what;
        }
        if (c.second == QueueEmpty) {
            EXPECT_EQ(seen[5], QueueEmpty) << c.what << ": one station, no number";
        }
    }
}

TEST_F(StatusLine, TheParkEntranceShowsTheParksName) {
    const auto seen = At(park.parkEntrance);
    EXPECT_EQ(seen[0], GameState.parkRecord.nameTextId);
}

TEST_F(StatusLine, AnEntranceIsNumberedOnlyWhenTheRideHasMoreThanOneStation) {
    RideRecord& ride = Ride();
    const uint16_t first = ride.stationStart[0];
    // A second station (at index 2, index 1 unused): the entrance of station 0 is still the first.
    ride.stationStart[2] = first;
    auto seen = At(park.rideEntrance);
    // EntranceText + 1 is the numbered form. Its number takes place 5 and pushes the queue text on
    // to 6.
    EXPECT_EQ(seen[1], EntranceText + 1);
    EXPECT_EQ(seen[5], 1);
    EXPECT_EQ(seen[6], QueueEmpty);
    ride.stationStart[2] = RideStationNone;
    seen = At(park.rideEntrance);
    EXPECT_EQ(seen[1], EntranceText);
    EXPECT_EQ(seen[5], QueueEmpty);
}

TEST_F(StatusLine, AClosedRideOffersModifyingAndAnOpenOneItsState) {
    EXPECT_EQ(At(park.rideExit)[0], ExitText) << "open: the exit names itself";
    ASSERT_TRUE(RideStatusSet(park.ride, RideStatusClosed));
    game.RunFrames(1);
    auto seen = At(park.rideEntrance);
    EXPECT_EQ(seen[0], RightClickModify);
    EXPECT_EQ(seen[1], EntranceText);
    // What a left click would open says, on its second line, that it is closed.
    const ViewportRecord& v = *Main().viewport;
    // The pick fills MapTooltipArgs as hovering does, but with the left click's text in place of
    // the offer to modify.
    ViewportClickPick(v.screenX + v.width / 2, v.screenY + v.height / 2);
    EXPECT_EQ(MapTooltipArgs[0], TwoLines);
    EXPECT_EQ(MapTooltipArgs[5], QueueEmpty);
}

TEST_F(StatusLine, AnElementOfARideNotInUseSaysNothingAndOpensNothing) {
    Ride().type = RideTypeNone;
    EXPECT_EQ(At(park.rideEntrance)[0], MapTooltipNone);
    const ViewportRecord& v = *Main().viewport;
    const int32_t cx = v.screenX + v.width / 2, cy = v.screenY + v.height / 2;
    EXPECT_EQ(ViewportClickPick(cx, cy).kind, 0);
    EXPECT_EQ(MapTooltipText(cx, cy).kind, 0);
    // Counting the windows catches one of any class that the click might open.
    const size_t windows = WindowsInZOrder().size();
    game.Click(cx, cy);
    game.RunFrames(1);
    EXPECT_EQ(WindowsInZOrder().size(), windows);
}

TEST_F(StatusLine, PathsOfferRemovingOnlyWhileABuildingToolIsOn) {
    const Tile path = park.path.front();
    EXPECT_EQ(At(path)[0], MapTooltipNone);
    WindowRecord* toolbar = WindowFind(WindowClassTopToolbar);
    ASSERT_NE(toolbar, nullptr);
    // The tool and its flag are set directly, without opening the scenery window.
    ToolSet(*toolbar, TopToolbarScenery, 0);
    InputFlags |= InputFlagBuildingTool;
    const auto seen = At(path);
    EXPECT_EQ(seen[0], RightClickRemove);
    EXPECT_EQ(seen[1], TarmacFootpath);
    ToolCancel();
}

TEST_F(StatusLine, AGuestNearThePointerShowsItsFaceNameAndWhatItIsDoing) {
    PauseToggleSend(); // the guest stays where it is put
    const Tile tile = park.path[2];
    Entity* guest = GuestCreate(World(tile.x) + 16, World(tile.y) + 16, RideParkLayout{}.land.height * 8);
    ASSERT_NE(guest, nullptr);
    const std::array<uint16_t, 8> seen = At(tile);
    // With no building tool on, the path itself says nothing, so this text has to come from the
    // guest.
    EXPECT_EQ(seen[0], 1480) << "face, name and status";
    EXPECT_EQ(seen[3], guest->nameTextId);
    PersonOf(*guest).guestFlags |= GuestFlagTracked;
    EXPECT_EQ(At(tile)[0], 1481) << "the tracked guest's form";
}
