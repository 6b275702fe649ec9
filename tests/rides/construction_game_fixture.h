#pragma once
// A flat park started as a player starts one, for building rides through the construction windows
// (the tracked rides' and the maze's, both of class 0x0d) and the clicks on the land they take.
#include <gtest/gtest.h>

#include "support/park_builder.h"
#include "ui/park_game_fixture.h"
#include "ui/viewport_manager.h"
#include "ui/window_manager.h"

class ConstructionGame : public ParkGame {
  protected:
    static constexpr int32_t LandZ = 64; // the flat park's land, world z

    void SetUp() override {
        ParkGame::SetUp();
        park_builder::FlatParkLay({});
        park_builder::RidesAndNamesClear();
        park_builder::CashSet(1000000);
        game.RunFrames(1);
    }
    WindowRecord* Window() { return WindowFind(WindowClassRideConstruction); }
    // Clicks a widget of the construction window and runs the frame that answers.
    void Press(int16_t widget) {
        ASSERT_TRUE(game.ClickWidget(WindowClassRideConstruction, ride, widget)) << "widget " << widget;
        game.RunFrames(1);
    }
    // Scrolls the main view onto the tile and clicks the middle of its land.
    void ClickOnTile(park_builder::Tile tile) {
        WindowScrollToLocation(Main(), park_builder::World(tile.x) + 16, park_builder::World(tile.y) + 16,
                               LandZ);
        const ViewportRecord& v = *Main().viewport;
        for (int frame = 0; frame < 200 && v.viewX != Main().viewTargetX; frame++)
            game.RunFrames(1);
        game.Hover(v.screenX + v.width / 2, v.screenY + v.height / 2, 1);
        game.Click(v.screenX + v.width / 2, v.screenY + v.height / 2);
        game.RunFrames(1);
    }

    uint8_t ride = 0;
};
