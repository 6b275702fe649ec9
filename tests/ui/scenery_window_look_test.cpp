// The scenery window as a player sees it: every item's picture inside its own cell of the list, and
// the colour buttons showing their colours.
#include <gtest/gtest.h>

#include <vector>

#include "core/scenery_tool.h"
#include "ui/park_game_fixture.h"
#include "ui/toolbars.h"
#include "ui/widget_draw.h"

namespace {

constexpr int ItemCell = 40;
constexpr int ItemColumns = 9;
constexpr uint8_t Untouched = 0xEE;

} // namespace

// Drawn on an empty list, the edges of every cell stay untouched: no tall tree reaches into the row
// below or a wide wall into its neighbour. Only the chosen item's frame lies on its cell's edge.
TEST_F(ParkGame, EverySceneryPictureStaysInsideItsCell) {
    Button(TopToolbarScenery);
    for (int tab = 0; tab < SceneryTabCount; tab++) {
        game.ClickWidget(WindowClassScenery, 0, int16_t(4 + tab));
        game.RunFrames(1);
        WindowRecord* w = WindowFind(WindowClassScenery);
        ASSERT_NE(w, nullptr);
        if (SceneryTab != tab) continue; // a tab the park has nothing for
        constexpr int Width = ItemCell * ItemColumns, Height = ItemCell * 4;
        std::vector<uint8_t> pixels(Width * Height, Untouched);
        const DrawTarget target{pixels.data(), 0, 0, Width, Height, 0, 0};
        SceneryTabSelection[tab] = 0xFFFF; // no frame
        w->definition->scrollDraw(*w, 0, target);
        int drawn = 0, onEdges = 0;
        for (int y = 0; y < Height; y++)
            for (int x = 0; x < Width; x++) {
                if (pixels[y * Width + x] == Untouched) continue;
                drawn++;
                const bool edge = x % ItemCell == 0 || x % ItemCell == ItemCell - 1 || y % ItemCell == 0 ||
                                  y % ItemCell == ItemCell - 1;
                onEdges += edge;
            }
        EXPECT_GT(drawn, 0) << "tab " << tab;
        EXPECT_EQ(onEdges, 0) << "tab " << tab;
    }
}

// The colour buttons show a chip of their colour, even when it is the window's own colour.
TEST_F(ParkGame, TheSceneryColourButtonsShowTheirColours) {
    game.PixelAt(0, 0); // the screen is watched, and drawn, from here on
    Button(TopToolbarScenery);
    const WindowRecord* w = WindowFind(WindowClassScenery);
    ASSERT_NE(w, nullptr);
    for (const auto& [widget, colour] : {std::pair{19, SceneryPrimaryColour}, std::pair{21, ScenerySecondaryColour}}) {
        const WidgetRecord& button = w->widgets[widget];
        const int x = w->x + (button.left + button.right) / 2, y = w->y + (button.top + button.bottom) / 2;
        EXPECT_EQ(game.PixelAt(x, y), ColourShade(colour, 5)) << widget;
        EXPECT_EQ(game.PixelAt(x, w->y + button.top + 4), ColourShade(colour, 0)) << widget;
        EXPECT_NE(game.PixelAt(w->x + button.left + 2, y), game.PixelAt(w->x + button.left + 4, y)) << widget;
    }
}
