/*
 * Opens, stacks, updates, covers and closes windows, and checks the window array, the recorded
 * events and paints, and the rectangles presented. Time passes only through PeriodicFrame and
 * painting happens through the screen's Redraw, so each test decides when either occurs.
 * TestWindows and PresentedRects are shared and also take in what opening a window causes, so
 * tests that count exactly clear them or redraw once before the step they measure. Where a call
 * may reorder the windows, the record is looked up again by class and number.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/game_tick.h"
#include "gfx/text_format.h"
#include "support/game_data.h"
#include "support/window_fixture.h"
#include "support/window_readers.h"
#include "ui/dirty_blocks.h"
#include "ui/error_window.h"
#include "ui/input.h"
#include "ui/window_manager.h"

namespace {

// Returns null when no slot could be had. The number is set only after creation, so the window is
// not yet known by it while WindowCreate runs.
WindowRecord* Open(const WindowDefinition& definition = TestWindowDefinition, uint16_t number = 0) {
    WindowRecord* w = WindowCreate(definition);
    if (w != nullptr) {
        w->number = number;
        WindowScrollsInit(*w);
    }
    return w;
}

// One frame of the given length. The length has to be stored first, as the update reads the time
// passed from FrameDeltaMs.
void PeriodicFrame(uint16_t ms) {
    FrameDeltaMs = ms;
    WindowsUpdate();
}

// A window that opens another as it closes.
constexpr WindowEvents Reopens{.close = [](WindowRecord&) { WindowCreate(TestWindowDefinition); }};
// Closing one of these uses up the slot it frees, so code that closes windows until there is room,
// or until none are left, may not count on the number going down.
const WindowDefinition Stubborn{.windowClass = TestWindowClassB,
                                .width = 50,
                                .height = 50,
                                .widgets = TestWindowDefinition.widgets,
                                .events = &Reopens};

// Counts since TestWindows was last cleared, whichever window the event came from.
int Count(WindowEvent event) {
    return int(std::count(TestWindows.events.begin(), TestWindows.events.end(), event));
}

} // namespace

TEST(WindowManager, WindowsArePlacedInTheCornersThenBesideEachOther) {
    WindowScreen screen;
    // The corners come first, left side before right. A window is 200 wide, so the right-hand ones
    // start at 640 - 200 = 440, and the fifth stands 2 pixels beside the first, at 202.
    const ScreenPoint expected[] = {{0, 32}, {0, 294}, {440, 32}, {440, 294}, {202, 32}};
    for (int i = 0; i < 5; i++) {
        WindowRecord* w = Open(TestWindowDefinition, uint16_t(i));
        ASSERT_NE(w, nullptr);
        w = WindowFind(TestWindowClassA, i);
        EXPECT_EQ(w->x, expected[i].x) << i;
        EXPECT_EQ(w->y, expected[i].y) << i;
    }
}

TEST(WindowManager, ATwelfthWindowClosesTheLowestOrdinaryOne) {
    WindowScreen screen;
    OpenBackdrop();
    for (int i = 0; i < 10; i++)
        ASSERT_NE(Open(TestWindowDefinition, uint16_t(i)), nullptr);
    // The backdrop and the ten windows fill every slot, so the next one has to push a window out.
    EXPECT_EQ(WindowEnd - WindowArray, WindowSlotCount);
    TestWindows = {};
    ASSERT_NE(Open(TestWindowDefinition, 99), nullptr);
    EXPECT_EQ(Count(WindowEvent::OnClose), 1);
    EXPECT_EQ(WindowFind(TestWindowClassA, 0), nullptr);
    // The backdrop lies lower than window 0 but is passed over when a window is chosen to close.
    EXPECT_NE(WindowFind(TestWindowClassC), nullptr);
    EXPECT_EQ(WindowsInZOrder().back().number, 99);
}

TEST(WindowManager, WithNothingToCloseForRoomNoWindowOpens) {
    WindowScreen screen;
    // Windows that stick to the front are not closed to make room, so filling every slot with them
    // leaves nothing to evict.
    for (int i = 0; i < WindowSlotCount; i++)
        ASSERT_NE(WindowCreateAt(TestWindowDefinition, 0, 32, 200, 150, WindowCreateStickToFront), nullptr);
    EXPECT_EQ(WindowCreate(TestWindowDefinition), nullptr);
    EXPECT_EQ(WindowEnd - WindowArray, WindowSlotCount);
}

// Each evicted window opens another as it closes: the eviction still ends.
TEST(WindowManager, AnEvictedWindowOpeningAnotherCannotLoop) {
    WindowScreen screen;
    for (int i = 0; i < WindowSlotCount; i++)
        ASSERT_NE(WindowCreate(Stubborn), nullptr);
    WindowCreate(TestWindowDefinition);
    // An eviction without end would show as a hang before this line, so reaching it is part of the
    // test.
    EXPECT_LE(WindowEnd - WindowArray, WindowSlotCount);
}

TEST(WindowManager, TheWholeRecordIsClearedAtCreation) {
    WindowScreen screen;
    WindowRecord* w = Open();
    // Filled with a value other than zero, so that anything left over from the closed window would
    // be seen in the next one.
    std::fill(std::begin(w->classArea), std::end(w->classArea), uint8_t{0xAB});
    WindowClose(w);
    w = Open();
    EXPECT_TRUE(
        std::all_of(std::begin(w->classArea), std::end(w->classArea), [](uint8_t b) { return b == 0; }));
}

TEST(WindowManager, BringingToFrontPullsAWindowBackOnScreen) {
    WindowScreen screen;
    WindowRecord* w = Open();
    // At x -190 a window 200 wide shows only its last 10 columns; bringing it to the front must
    // widen that to 20.
    WindowMove(*w, -190 - w->x, 0);
    EXPECT_EQ(w->x + w->width, 10);
    WindowBringToFront(w);
    w = WindowFind(TestWindowClassA);
    EXPECT_EQ(w->x + w->width, 20);
}

TEST(WindowManager, WidgetsAtPointSkipDisabledOnesAndDropdownBoxesReportTheirButton) {
    WindowScreen screen;
    WindowRecord* w = Open();
    EXPECT_EQ(WidgetAtPoint(*w, w->x + 20, w->y + 25), TestButton);
    // One bit for each widget, by its index. With the button out of the way the same point falls
    // to the frame behind it.
    w->disabledWidgets = 1u << TestButton;
    EXPECT_EQ(WidgetAtPoint(*w, w->x + 20, w->y + 25), TestFrame);
}

TEST(WindowManager, ScrollThumbsWithNoContentDoNotDivide) {
    WindowScreen screen;
    WindowRecord* w = Open();
    w->scrolls[0].contentWidth = 0;
    w->scrolls[0].contentHeight = 0;
    WindowScrollThumbsUpdate(*w, 0, TestScroll);
    EXPECT_EQ(w->scrolls[0].horizontalThumbStart, 11);
    // 32-bit sizes: content far past 16 bits keeps the thumb inside its track.
    w->scrolls[0].contentWidth = 200000;
    // An offset of 199000 in 200000 is 99.5 percent of the way, which puts the thumb at the far
    // end, where it would first leave the track.
    w->scrolls[0].horizontalOffset = 199000;
    WindowScrollThumbsUpdate(*w, 0, TestScroll);
    const int32_t track = ScrollTrackLength(w->widgets[TestScroll], w->scrolls[0], true);
    EXPECT_GE(w->scrolls[0].horizontalThumbStart, 11);
    // Both ends are inclusive: from 11 to track + 10 is exactly the length of the track.
    EXPECT_LE(w->scrolls[0].horizontalThumbEnd, track + 10);
}

TEST(DirtyBlocks, AnInvalidationOffTheCornerRepaintsOnlyTheFirstBlock) {
    WindowScreen screen;
    OpenBackdrop();
    // Uses up the invalidation caused by opening the backdrop, so the next redraw presents only
    // what is marked below.
    screen.Redraw();
    // Cut to the screen this is 0 to 4 both ways, which touches one block of 64 x 8; the whole
    // block is presented, as 0 to 63 by 0 to 7.
    ScreenRectInvalidate(-10, -10, 5, 5);
    ScreenRectInvalidate(100, 100, 100, 200); // empty: nothing
    screen.Redraw();
    ASSERT_EQ(PresentedRects.count, 1);
    const PresentedRect r = PresentedRects.rects[0];
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.top, 0);
    EXPECT_EQ(r.right, 63);
    EXPECT_EQ(r.bottom, 7);
}

TEST(DirtyBlocks, BlocksSideBySideAreTwoRectanglesAndBlocksAboveEachOtherOne) {
    WindowScreen screen;
    OpenBackdrop();
    screen.Redraw();
    // Two columns by two rows of blocks. Rows join within a column, giving one rectangle 16 high
    // for each column.
    ScreenRectInvalidate(0, 0, 128, 16);
    screen.Redraw();
    ASSERT_EQ(PresentedRects.count, 2);
    EXPECT_EQ(PresentedRects.rects[0].bottom, 15);
    EXPECT_EQ(PresentedRects.rects[1].left, 64);
}

TEST(DirtyBlocks, TheGridCoversAScreenThatIsNoMultipleOfTheBlocks) {
    // Part blocks at the edges count as whole ones: 1000 / 64 is 15.6, so 16 columns, and 750 / 8
    // is 93.75, so 94 rows.
    DirtyBlocksGeometryUpdate(1000, 750, 64);
    EXPECT_EQ(DirtyGrid.columns, 16);
    EXPECT_EQ(DirtyGrid.rows, 94);
    DirtyBlocksGeometryUpdate(3840, 2160, 32);
    EXPECT_LE(DirtyGrid.columns * DirtyGrid.rows, DirtyGridCapacity);
    WindowScreen screen; // back to 640 x 480
}

TEST(DirtyBlocks, ACoveredWindowIsNeverPaintedAndATransparentOneAlways) {
    WindowScreen screen;
    Open(TestWindowDefinition, 1);
    // Lies exactly over the first window, which was placed at 0, 32 with the same size, and has no
    // transparent flag.
    WindowRecord* cover = WindowCreateAt(TestWindowDefinition, 0, 32, 200, 150, 0);
    cover->number = 2;
    screen.Redraw();
    TestWindows.paints = 0;
    ScreenInvalidateAll();
    screen.Redraw();
    // Only the cover paints, once per column of blocks it reaches.
    const int coverPaints = TestWindows.paints;
    // Had the covered window painted too, this number would already hold both windows and could
    // not double in the second half.
    EXPECT_GT(coverPaints, 0);
    WindowClose(cover);
    WindowCreateAt(TestTransparentDefinition, 0, 32, 200, 150, WindowCreateTransparent);
    screen.Redraw();
    TestWindows.paints = 0;
    ScreenInvalidateAll();
    screen.Redraw();
    // Now the window below and the transparent one over it both paint.
    EXPECT_EQ(TestWindows.paints, 2 * coverPaints);
}

TEST(WindowUpdates, ThePeriodicEventComesEachSecondAndDropsTheRest) {
    WindowScreen screen;
    Open();
    TestWindows = {};
    PeriodicFrame(500);
    EXPECT_EQ(Count(WindowEvent::OnPeriodicUpdate), 0);
    PeriodicFrame(500);
    EXPECT_EQ(Count(WindowEvent::OnPeriodicUpdate), 1);
    PeriodicFrame(400);
    PeriodicFrame(400);
    EXPECT_EQ(Count(WindowEvent::OnPeriodicUpdate), 1);
    // The sum is now 1200 ms. The event comes once and the 200 ms left over are dropped, so the
    // timer is 0 and the next second starts afresh.
    PeriodicFrame(400);
    EXPECT_EQ(Count(WindowEvent::OnPeriodicUpdate), 2);
    EXPECT_EQ(WindowSecondTimer, 0);
}

TEST(WindowUpdates, TheHighlightRunsDownOverThreeFramesThenRepaints) {
    WindowScreen screen;
    WindowRecord* w = Open();
    EXPECT_EQ(WindowHighlightCountdown(*w), 3);
    // Frames of 10 ms show that the countdown goes by updates and not by time.
    for (int frame = 0; frame < 3; frame++)
        PeriodicFrame(10);
    EXPECT_EQ(WindowHighlightCountdown(*WindowFind(TestWindowClassA)), 0);
    screen.Redraw();
    EXPECT_GT(PresentedRects.count, 0);
}

TEST(ErrorWindow, CentredWithItsTextsAndGoneAtTheSeventhSecond) {
    WindowScreen screen;
    ErrorWindowOpen(100, 200);
    const std::vector<WindowSeen> windows = WindowsInZOrder();
    ASSERT_EQ(windows.size(), 1u);
    // Centred on 640 x 480, this position means a window 240 wide and 42 high: (640 - 240) / 2 =
    // 200 and (480 - 42) / 2 = 219.
    EXPECT_EQ(windows[0].x, 200);
    EXPECT_EQ(windows[0].y, 219);
    EXPECT_EQ(ErrorWindowShown().title, 100);
    EXPECT_EQ(ErrorWindowShown().message, 200);
    for (int second = 1; second <= 6; second++)
        PeriodicFrame(1000);
    EXPECT_TRUE(ErrorWindowShown().open);
    PeriodicFrame(1000);
    EXPECT_FALSE(ErrorWindowShown().open);
}

TEST(ErrorWindow, WithoutAMessageTheTitleIsTenPixelsLower) {
    LoadGameDataForTest();
    // The first row the window's texts are drawn on, against the same window with empty texts.
    auto firstTextRow = [](uint16_t title, uint16_t message) {
        // Each call has its own screen, so the two pictures start alike and differ only by the
        // texts; the pixels are returned as a copy because that screen ends with the call.
        auto drawn = [](uint16_t title, uint16_t message) {
            WindowScreen screen;
            OpenBackdrop(); // the error window is see-through: drawn over what lies below
            // Cleared so that arguments left by earlier text cannot make the two pictures differ.
            std::fill(std::begin(FormatArgs), std::end(FormatArgs), 0);
            ErrorWindowOpen(title, message);
            screen.Redraw();
            return screen.pixels;
        };
        constexpr uint16_t TextOnlyAString = 2293; // with no string given, an empty text
        const std::vector<uint8_t> texts = drawn(title, message),
                                   none = drawn(TextOnlyAString, ErrorWindowNoMessage);
        // Rows are searched from the top, so the first difference belongs to the highest text,
        // which is the title when there is a message below it.
        for (int y = 0; y < 480; y++)
            for (int x = 0; x < 640; x++)
                if (texts[size_t(y) * 640 + size_t(x)] != none[size_t(y) * 640 + size_t(x)]) return y;
        // No difference at all. The check that withMessage is above 0 catches this for the first
        // call, and the difference of 10 fails for the second.
        return -1;
    };
    constexpr uint16_t Title = 836, Message = 838; // "Game Initialization Failed", "Unable to ..."
    const int withMessage = firstTextRow(Title, Message);
    const int alone = firstTextRow(Title, ErrorWindowNoMessage);
    ASSERT_GT(withMessage, 0);
    EXPECT_EQ(alone - withMessage, 10);
}

TEST(ErrorWindow, ASecondErrorReplacesTheFirstAndRestartsItsCount) {
    WindowScreen screen;
    ErrorWindowOpen(100, 200);
    for (int second = 1; second <= 5; second++)
        PeriodicFrame(1000);
    ErrorWindowOpen(101, ErrorWindowNoMessage);
    EXPECT_EQ(WindowsInZOrder().size(), 1u);
    // Six more seconds make eleven since the first error. Without a restart the window would have
    // gone at the second of these, the seventh in all.
    for (int second = 1; second <= 6; second++)
        PeriodicFrame(1000);
    EXPECT_EQ(ErrorWindowShown().title, 101);
    EXPECT_EQ(ErrorWindowShown().message, ErrorWindowNoMessage);
}

TEST(WindowManager, ClosingTheFloatingWindowsEndsEvenWhenOneOpensAnother) {
    WindowScreen screen;
    OpenBackdrop();
    WindowCreate(Stubborn);
    Open(TestWindowDefinition, 5);
    WindowsCloseFloating();
    // Class A is not checked, since the closing Stubborn window opens one of that class itself.
    EXPECT_EQ(WindowFind(TestWindowClassB), nullptr);
    EXPECT_NE(WindowFind(TestWindowClassC), nullptr);
}

TEST(WindowManager, DisablingWidgetsRedrawsOnlyThoseThatChanged) {
    WindowScreen screen;
    WindowRecord* w = Open();
    screen.Redraw();
    WidgetsDisabledSet(*w, 1u << TestButton);
    screen.Redraw();
    ASSERT_GT(PresentedRects.count, 0);
    for (int i = 0; i < PresentedRects.count; i++) {
        // Whole blocks are presented, so a rectangle may reach past the button; it only has to
        // touch the button's rows, 20 to 33 below the top of the window.
        EXPECT_LE(PresentedRects.rects[i].top, w->y + 33);
        EXPECT_GE(PresentedRects.rects[i].bottom, w->y + 20);
    }
    PresentedRects.count = 0;
    // The same mask again changes no widget, so nothing may be marked for repainting.
    WidgetsDisabledSet(*w, 1u << TestButton);
    screen.Redraw();
    EXPECT_EQ(PresentedRects.count, 0);
}
