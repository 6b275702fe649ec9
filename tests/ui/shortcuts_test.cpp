/*
 * Drives a running park with keys, clicks and pointer moves, and checks how keys close windows,
 * are given to actions, cancel a tool and scroll the view. The shortcut tests open the real
 * windows, run a frame, and then compare the shortcut words in memory with the settings read back
 * from disk. Several key presses are checked right after the call, while clicks and scrolling need
 * frames to run first.
 */
#include <gtest/gtest.h>

#include "gfx/graphics.h"
#include "park/input_playback.h"
#include "park/pause.h"
#include "park/saved_game_fixture.h"
#include "support/program_run.h"
#include "support/window_readers.h"
#include "ui/error_window.h"
#include "ui/input.h"
#include "ui/options_window.h"
#include "ui/park_game_fixture.h"
#include "ui/shortcuts.h"
#include "ui/toolbars.h"
#include "ui/window_system.h"

namespace {

constexpr uint32_t VkBackspace = 0x08, VkEscape = 0x1B, VkF1 = 0x70, VkRight = 0x27, VkShiftKey = 0x10;
constexpr int ActionPause = 3, ActionAdjustLand = 18;

bool Open(WindowClass windowClass) {
    return WindowFind(windowClass) != nullptr;
}

// The keyboard shortcuts window's row of an action, pressed as a player would.
void RowPress(GameHarness& game, int action) {
    const WindowRecord* w = WindowFind(WindowClassKeyboardShortcuts);
    ASSERT_NE(w, nullptr);
    // Widget 3 holds the rows, 10 pixels each, starting 1 pixel down. The click lands in the
    // middle of a row: action 3 gives 1 + 30 + 5 = 36 pixels below the widget's top.
    const WidgetRecord& rows = w->widgets[3];
    game.Click(w->x + rows.left + 20, w->y + rows.top + 1 + action * 10 + 5);
    game.RunFrames(1);
}

} // namespace

TEST_F(ParkGame, BackspaceClosesTheTopWindowAndWithShiftEveryFloatingOne) {
    struct Case {
        uint8_t modifiers;
        bool optionsLeft;
    };
    // The shortcuts window opens last and so lies on top. Plain backspace must take that one
    // alone, and with shift both go; the toolbar stays in either case.
    for (const Case c : {Case{0, true}, Case{KeyShift, false}}) {
        OptionsWindowOpen();
        ShortcutKeysWindow();
        game.RunFrames(1);
        ASSERT_TRUE(Open(WindowClassOptions));
        game.Key(VkBackspace, c.modifiers);
        game.RunFrames(1);
        EXPECT_FALSE(Open(WindowClassKeyboardShortcuts));
        EXPECT_EQ(Open(WindowClassOptions), c.optionsLeft);
        EXPECT_TRUE(Open(WindowClassTopToolbar));
        // Clears the options window that the first case leaves, so that the second starts from the
        // same windows.
        WindowsCloseFloating();
    }
}

TEST_F(ParkGame, F1GivenToPauseLeavesAdjustLandWithoutAKeyAndIsSaved) {
    ShortcutKeysWindow();
    game.RunFrames(1);
    RowPress(game, ActionPause);
    ASSERT_TRUE(Open(WindowClassChangeShortcut));
    game.Key(VkF1);
    EXPECT_FALSE(Open(WindowClassChangeShortcut));
    EXPECT_EQ(ShortcutKeyWord(ActionPause), VkF1);
    // F1 is the default key of this action, so giving it to another must leave this one empty.
    EXPECT_EQ(ShortcutKeyWord(ActionAdjustLand), ShortcutUnassigned);
    const SettingsBlock saved = ConfigRead();
    EXPECT_EQ(saved.shortcutKeys[ActionPause].key, VkF1);
    EXPECT_EQ(saved.shortcutKeys[ActionAdjustLand].key, ShortcutKeyNone);
    // The key now pauses.
    game.Key(VkF1);
    EXPECT_TRUE(GamePausedNow());
}

TEST_F(ParkGame, ModifiersAloneAssignNothingAndAreKeptWithTheKey) {
    ShortcutKeysWindow();
    game.RunFrames(1);
    struct Case {
        uint8_t modifiers;
        uint16_t word;
    };
    // A word has the key in its low byte and the modifiers in its high byte, which is why the
    // saved modifier is compared with the word shifted right by 8.
    for (const Case c : {Case{KeyShift, 'A' | ShortcutModifierShift << 8},
                         Case{KeyShift | KeyControl, 'A' | ShortcutModifierBoth << 8}}) {
        RowPress(game, ActionPause);
        game.Key(VkShiftKey);
        EXPECT_TRUE(Open(WindowClassChangeShortcut)) << "shift alone";
        game.Key('A', c.modifiers);
        game.RunFrames(1);
        EXPECT_FALSE(Open(WindowClassChangeShortcut));
        EXPECT_EQ(ShortcutKeyWord(ActionPause), c.word);
        EXPECT_EQ(ConfigRead().shortcutKeys[ActionPause].modifier, c.word >> 8);
    }
    // Both modifiers come back from the file as they were written.
    Settings.shortcutKeys[ActionPause] = {};
    // The entry was emptied in memory just above, so the word checked next can come only from the
    // file.
    LoadSettings();
    EXPECT_EQ(ShortcutKeyWord(ActionPause), 'A' | ShortcutModifierBoth << 8);
    // Reset Keys brings the defaults back and saves them.
    ASSERT_TRUE(game.ClickWidget(WindowClassKeyboardShortcuts, 0, 4));
    game.RunFrames(1);
    EXPECT_EQ(ShortcutKeyWord(ActionPause), 0x13);
    EXPECT_EQ(ConfigRead().shortcutKeys[ActionAdjustLand].key, VkF1);
}

TEST_F(ParkGame, EscapeClosesTheErrorFirstAndThenCancelsTheTool) {
    WindowRecord* toolbar = WindowFind(WindowClassTopToolbar);
    ASSERT_NE(toolbar, nullptr);
    ToolSet(*toolbar, TopToolbarLand, 17);
    ErrorWindowOpen(945, ErrorWindowNoMessage);
    game.Key(VkEscape);
    EXPECT_FALSE(ErrorWindowShown().open);
    // The first Escape is used up by the error window and must leave the tool on.
    EXPECT_TRUE(InputRead().toolActive);
    game.Key(VkEscape);
    EXPECT_FALSE(InputRead().toolActive);
}

TEST_F(ParkGame, AHeldArrowScrollsEightPixelsAFrame) {
    WindowRecord& main = Main();
    game.KeyHold(VkRight);
    game.RunFrames(1);
    // Measured with the key already held for a frame, so that the start of the hold does not
    // count. The step doubles with each zoom level: five frames give 40 at zoom 0 and 80 at zoom
    // 1.
    const int16_t start = main.viewTargetX;
    game.RunFrames(5);
    EXPECT_EQ(main.viewTargetX - start, 5 * (8 << main.viewport->zoom));
    game.KeyRelease(VkRight);
    game.RunFrames(1);
    const int16_t stopped = main.viewTargetX;
    game.RunFrames(3);
    EXPECT_EQ(main.viewTargetX, stopped);
}

TEST_F(ParkGame, EdgeScrollingWorksOnlyInFullScreen) {
    Settings.edgeScrolling = 1;
    struct Case {
        uint8_t displayMode;
        bool scrolls;
    };
    for (const Case c : {Case{1, true}, Case{0, false}}) {
        Settings.displayMode = c.displayMode;
        // Each case begins with the pointer away from the edges, so that the three frames at x 0
        // are what moves the view; scrolling left lowers viewTargetX.
        game.Hover(300, 200, 1);
        const int16_t before = Main().viewTargetX;
        game.Hover(0, 200, 3);
        EXPECT_EQ(Main().viewTargetX < before, c.scrolls) << int(c.displayMode);
    }
    // Nor while a recording plays back with its pointer at the screen's edge (into the park of the
    // build's own scenarios).
    ASSERT_EQ(symlink(BesideTests("Scenarios").c_str(), folder.File("Scenarios").c_str()), 0);
    const std::string recording = folder.File("edge.dat");
    saved_game_fixture::Bytes words;
    // Ten frames of three 16-bit words, low byte first: 0, 200, 0. That makes 60 bytes, with 200
    // stored as C8 00.
    for (int frame = 0; frame < 10; frame++)
        for (uint16_t word : {uint16_t(0), uint16_t(200), uint16_t(0)})
            words.insert(words.end(), {uint8_t(word), uint8_t(word >> 8)});
    saved_game_fixture::FileBytesWrite(recording, words);
    InputRecordRequest(recording.c_str(), InputRecordPlayback);
    game.RunFrames(2);
    ASSERT_EQ(InputRecordMode, InputRecordPlayback);
    Settings.edgeScrolling = 1;
    const int16_t before = Main().viewTargetX;
    game.RunFrames(3);
    EXPECT_EQ(InputRecordMode, InputRecordPlayback);
    EXPECT_EQ(Main().viewTargetX, before);
    InputPlaybackStop();
}
