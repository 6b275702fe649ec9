// The scenario list as the player meets it on the title screen: a row for each installed scenario
// in slot order, locked rows that refuse, and a click that starts the scenario.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <vector>

#include "core/game_state_image.h"
#include "core/game_tick.h"
#include "gfx/graphics.h"
#include "gfx/text_format.h"
#include "park/research.h"
#include "park/scenario_index.h"
#include "park/scenario_select_window.h"
#include "park/scenario_start.h"
#include "park/startup_paths.h"
#include "support/harness.h"
#include "support/state_snapshot.h"
#include "support/window_readers.h"
#include "ui/window_manager.h"

namespace {

// Index of the list among the window's widgets, used both to place clicks and to ask for its
// tooltip.
constexpr int ListWidget = 3;

class ScenarioList : public testing::Test {
  protected:
    // Row numbers in the tests lean on slots 0 and 2 being installed, so setup stops if either
    // file name differs. The locks are cleared before the window opens, and a test that needs a
    // locked row sets its bit afterwards.
    void SetUp() override {
        game_.RunUntilTitle();
        ASSERT_STREQ(ScenarioIndex.fileNames[0], "SC0.SC4");
        ASSERT_STREQ(ScenarioIndex.fileNames[2], "SC2.SC4");
        ScenarioIndex.lockMask = 0;
        ScenarioSelectWindowOpen();
        game_.RunFrames(1);
    }
    // Null once the window has closed, so RowPoint and ClickRow may be used only while it is open.
    static WindowRecord* List() { return WindowFind(WindowClassScenarioSelection); }
    // The screen point inside a row of the list, `x` pixels from the list's left.
    static ScreenPoint RowPoint(int row, int x = 100) {
        const WindowRecord& w = *List();
        const WidgetRecord& list = w.widgets[ListWidget];
        // Widget edges are relative to the window, hence the added w.x and w.y. The point lies 10
        // pixels below the row's top, and no scroll offset is counted, so it holds only for a list
        // scrolled to its top.
        return {w.x + list.left + 1 + x, w.y + list.top + 1 + row * ScenarioSelectRowHeight + 10};
    }
    void ClickRow(int row, int frames) {
        const ScreenPoint at = RowPoint(row);
        game_.Click(at.x, at.y);
        game_.RunFrames(frames);
    }
    GameHarness game_;
};

TEST_F(ScenarioList, OpensCentredWithARowPerScenarioInSlotOrder) {
    const WindowRecord* w = List();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->x, (ScreenWidth - 400) / 2);
    // Half the window's height is 100, so a screen 480 high would give 140, while one under 260
    // high is held at 30.
    EXPECT_EQ(w->y, std::max(30, ScreenHeight / 2 - 100));
    EXPECT_EQ(w->width, 400);
    EXPECT_EQ(w->height, 200);
    EXPECT_EQ(w->scrolls[0].contentHeight, 9 * ScenarioSelectRowHeight);
    EXPECT_EQ(ScenarioSelectSlotOfRow(0), 0);
    EXPECT_EQ(ScenarioSelectSlotOfRow(2), 2);
    EXPECT_EQ(ScenarioSelectSlotOfRow(3), 3);
    // Rows skip slots with no scenario: 4 and 5 are empty, so row 4 is slot 6. Row 9 is past the
    // nine rows and gives -1.
    EXPECT_EQ(ScenarioSelectSlotOfRow(4), 6);
    EXPECT_EQ(ScenarioSelectSlotOfRow(5), 10);
    EXPECT_EQ(ScenarioSelectSlotOfRow(6), 12);
    EXPECT_EQ(ScenarioSelectSlotOfRow(7), 14);
    EXPECT_EQ(ScenarioSelectSlotOfRow(8), 19);
    EXPECT_EQ(ScenarioSelectSlotOfRow(9), -1);
    // Opening it again opens no second list.
    ScenarioSelectWindowOpen();
    int lists = 0;
    for (const WindowSeen& seen : WindowsInZOrder())
        lists += seen.windowClass == WindowClassScenarioSelection;
    EXPECT_EQ(lists, 1);
}

TEST_F(ScenarioList, ARowUnderThePointerTellsItsDescriptionOrWhyItIsLocked) {
    // The mask has one bit per slot, not per row; bit 1 locks row 1 because the first four rows
    // and slots coincide.
    ScenarioIndex.lockMask = 1u << 1;
    struct Case {
        int row;
        uint16_t tooltip;
    };
    for (const Case c :
         {Case{0, ScenarioDescriptionFirstText + ScenarioOrderTable[0]}, Case{1, TextScenarioLocked},
          Case{2, ScenarioDescriptionFirstText + ScenarioOrderTable[2]}}) {
        SCOPED_TRACE(c.row);
        const ScreenPoint at = RowPoint(c.row);
        game_.Hover(at.x, at.y, 40);
        EXPECT_NE(WindowFind(WindowClassTooltip), nullptr);
        ASSERT_TRUE(WindowSendTooltip(*List(), ListWidget));
        // The text id lies in the argument block low byte first: bytes 0x34, 0x12 read back as
        // 0x1234.
        EXPECT_EQ(FormatArgsCursor().block[0] | FormatArgsCursor().block[1] << 8, c.tooltip);
    }
}

TEST_F(ScenarioList, ALockedRowRefusesAClick) {
    ScenarioIndex.lockMask = 1u << 1;
    // Twenty frames outlast the eleven in which an open row's click starts its scenario, so a late
    // start would be caught too.
    ClickRow(1, 20);
    EXPECT_TRUE(TitleModeActive());
    EXPECT_NE(List(), nullptr);
}

TEST_F(ScenarioList, AClickOnARowStartsItsScenario) {
    ClickRow(2, 1);
    EXPECT_TRUE(TitleModeActive()) << "the row shows as clicked for a few frames first";
    game_.RunFrames(10);
    EXPECT_FALSE(TitleModeActive());
    EXPECT_EQ(GameState.scenarioNumber, 2);
    EXPECT_STREQ(GameState.scenarioName, "Gyro Gulch");
    EXPECT_EQ(List(), nullptr);
    EXPECT_EQ(CurrentSaveName, InstallDirectory() + "Saved Games/Gyro Gulch.SV4");
    EXPECT_GT(ResearchInventedCount(), 0) << "its research has begun";
}

TEST_F(ScenarioList, AFileOfAnotherNumberDoesNotStartAndTheGameStaysAsItWas) {
    // Slot 1 now names the file of scenario 2, so the file loads but its number disagrees with the
    // slot asked for.
    std::strcpy(ScenarioIndex.fileNames[1], "SC2.SC4");
    const GameStateSnapshot before;
    EXPECT_EQ(ScenarioStart(1), FileResult::WrongScenario);
    EXPECT_TRUE(before.Unchanged());
    EXPECT_TRUE(ErrorWindowShown().open);
    // Slots run from 0 to ScenarioSlotCount - 1, so this is the first number out of range; slot 5
    // below is in range but has no file.
    EXPECT_EQ(ScenarioStart(ScenarioSlotCount), FileResult::Missing);
    EXPECT_EQ(ScenarioStart(5), FileResult::Missing);
}

TEST_F(ScenarioList, TheCloseBoxClosesIt) {
    ASSERT_TRUE(game_.ClickWidget(WindowClassScenarioSelection, 0, 2));
    game_.RunFrames(2);
    EXPECT_EQ(List(), nullptr);
}

} // namespace

// An open row's name reads in the window's text colour; a locked one is greyed, so the two differ.
TEST_F(ScenarioList, AnOpenRowReadsDifferentlyFromALockedOne) {
    ScenarioIndex.lockMask = 1u << 2;
    game_.PixelAt(0, 0);
    // The list was first drawn with every row open, so it has to be redrawn for the new lock to
    // show.
    WindowInvalidate(List());
    const std::vector<uint8_t> screen = game_.Screen();
    const auto textColours = [&](int row) {
        const ScreenPoint at = RowPoint(row, 0);
        std::map<uint8_t, int> counts;
        // RowPoint lies 10 pixels down, so this covers the row's top 12 lines, 360 pixels wide:
        // 4320 pixels counted by colour.
        for (int y = at.y - 10; y < at.y + 2; y++)
            for (int x = at.x; x < at.x + 360; x++)
                counts[screen[size_t(y) * ScreenWidth + x]]++;
        std::set<uint8_t> colours;
        // The commonest colour is taken as the background and every other one as text, which holds
        // while the letters cover less of the row than the background does.
        const uint8_t fill = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                                 return a.second < b.second;
                             })->first;
        for (const auto& [colour, count] : counts)
            if (colour != fill) colours.insert(colour);
        return colours;
    };
    // Both sets must also hold something, since a row drawn blank would differ from the other and
    // pass the last check.
    const std::set<uint8_t> open = textColours(0), locked = textColours(2);
    EXPECT_FALSE(open.empty());
    EXPECT_FALSE(locked.empty());
    EXPECT_NE(open, locked);
}
