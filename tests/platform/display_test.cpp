/*
 * Checks how the platform layer opens display modes, tracks changed screen blocks and brings the
 * 8-bit screen buffer to a headless host, whose picture is read back pixel by pixel. The platform
 * tests start with PlatformOn and SetDisplayMode, then write buffer bytes, mark rectangles or set
 * FullRedrawFlag, and call PresentDirtyBlocks before looking at the result. Later tests run whole
 * frames through GameHarness, so that window messages and settings take the game's own path. Host,
 * the dirty grid, the palette and the settings are globals shared by the tests, so each test sets
 * up the state it relies on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/game_tick.h"
#include "gfx/graphics.h"
#include "park/settings.h"
#include "platform/display.h"
#include "platform/error_report.h"
#include "platform/host/headless/headless_host.h"
#include "platform/host/host_picture.h"
#include "platform/input_events.h"
#include "platform/main_loop.h"
#include "platform/main_window.h"
#include "support/harness.h"

namespace {

// A headless platform on a desktop of the given size, without the game.
void PlatformOn(const HostDesktop& desktop) {
    // Host must point at the headless table before PlatformStartup runs, and the desktop is set
    // after the reset and before the startup, so that the startup already finds the wanted size
    // and depth.
    Host = HeadlessHost();
    HeadlessReset();
    HeadlessDesktopSet(desktop);
    PlatformStartup("");
}

// Counts the blocks set in the grid itself. Tests compare it with DirtyMarkCount, a separate
// counter, so a block marked without being counted shows up as a difference.
int MarkedBlocks() {
    int marked = 0;
    for (const auto& row : PlatformDirtyGrid)
        for (uint8_t block : row)
            marked += block != 0;
    return marked;
}

// Goes row by row because the stride may be larger than the width. It marks nothing: a caller must
// invalidate a rectangle or set FullRedrawFlag before the new bytes can be presented.
void FillBuffer(uint8_t colour) {
    for (int y = 0; y < ScreenBufferHeight; y++)
        std::memset(ScreenBufferBits + y * ScreenBufferStride, colour, ScreenBufferWidth);
}

// Reads the host's picture, not the screen buffer, so it sees a change only after a present. The
// mask drops the top byte and leaves 0xRRGGBB; x and y must lie inside the picture.
uint32_t Shown(int32_t x, int32_t y) {
    const HeadlessPictureView picture = HeadlessPicture();
    return picture.pixels[size_t(y) * size_t(picture.width) + size_t(x)] & 0xFFFFFF;
}

// Gives colour entry 'entry' a colour of its own and puts it on the display.
void PaletteSet(int entry, uint32_t rgb) {
    // An entry takes four bytes in the order blue, green, red and one more that stays untouched.
    // 0x102030 is stored as 30, 20, 10 in hexadecimal.
    PaletteBuffer[entry * 4] = uint8_t(rgb), PaletteBuffer[entry * 4 + 1] = uint8_t(rgb >> 8);
    PaletteBuffer[entry * 4 + 2] = uint8_t(rgb >> 16);
    SetPaletteEntries(entry, 1);
}

} // namespace

TEST(DirtyBlocks, ARectangleMarksItsBlocksWithBothEdgesIncluded) {
    PlatformOn(HeadlessDefaultDesktop);
    ASSERT_TRUE(SetDisplayMode(1));
    // Blocks are 64 pixels wide and 8 high here. The edges 64 and 8 fall in column 1 and row 1, so
    // columns 0-1 by rows 0-1 give four blocks. The grid is indexed by row first.
    InvalidateScreenRect(0, 0, 64, 8);
    EXPECT_EQ(DirtyMarkCount, 4u);
    EXPECT_EQ(MarkedBlocks(), 4);
    EXPECT_TRUE(PlatformDirtyGrid[1][1]);
    // Wholly off the client area, or empty after clipping: nothing.
    const uint32_t before = DirtyMarkCount;
    // The three calls cover a rectangle right of the 640 pixel client, one above and left of it,
    // and one whose left and right edges are equal.
    InvalidateScreenRect(700, 0, 800, 50);
    InvalidateScreenRect(-100, -100, -1, -1);
    InvalidateScreenRect(10, 10, 10, 20);
    EXPECT_EQ(DirtyMarkCount, before);
    // Given the wrong way round, it is turned round.
    InvalidateScreenRect(200, 100, 130, 90);
    // Turned round, the rectangle runs from (130, 90) to (200, 100): columns 130/64 = 2 to 200/64
    // = 3 and rows 90/8 = 11 to 100/8 = 12. The block checked is its lower right corner.
    EXPECT_TRUE(PlatformDirtyGrid[12][3]);
}

// The whole screen, edges included: a right or bottom edge on a block boundary marks the next
// column or row too, as long as it lies in the grid.
TEST(DirtyBlocks, TheWholeScreenMarksOneBlockPastEachEdgeWithinTheGrid) {
    struct Case {
        HostDesktop desktop;
        int mode;
        int32_t width, height;
        int columns, rows;
    };
    // For 640 x 480 the edges give 640/64 = 10 and 480/8 = 60, and counting from 0 makes that 11
    // columns and 61 rows. In the last case the expected counts are the grid's own dimensions.
    const Case cases[] = {
        {{1024, 768, 32}, 1, 640, 480, 11, 61},
        {{1280, 1024, 32}, 7, 1280, 1024, 21, 129},
        {{1920, 1080, 32}, 1, 1920, 1080, PlatformDirtyColumns, PlatformDirtyRows},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        PlatformOn(c.desktop);
        ASSERT_TRUE(SetDisplayMode(c.mode));
        // The size message goes straight to the window procedure, because no frame loop runs here.
        // Mode 1 opens with a smaller client area than the last case needs.
        MainWindowProc(WM_SIZE, 0, PointParam(c.width, c.height));
        ASSERT_EQ(ClientWidth, c.width);
        ASSERT_EQ(ClientHeight, c.height);
        // Only the counter is reset. The grid is not, so the exact MarkedBlocks count below also
        // requires that no block outside the expected range was left marked.
        DirtyMarkCount = 0;
        InvalidateScreenRect(0, 0, c.width, c.height);
        EXPECT_EQ(DirtyMarkCount, uint32_t(c.columns * c.rows));
        EXPECT_EQ(MarkedBlocks(), c.columns * c.rows);
        // The counts alone would accept the right number of blocks in the wrong places; together
        // with this loop they pin down the exact range.
        for (int row = 0; row < c.rows; row++)
            for (int column = 0; column < c.columns; column++)
                ASSERT_TRUE(PlatformDirtyGrid[row][column]) << column << ", " << row;
    }
}

TEST(DirtyBlocks, TheGridCoversTheLargestWindow) {
    PlatformOn({1920, 1080, 32});
    ASSERT_TRUE(SetDisplayMode(1));
    EXPECT_EQ(ScreenBufferWidth, 1920);
    EXPECT_EQ(ScreenBufferHeight, 1080);
    MainWindowProc(WM_SIZE, 0, PointParam(1920, 1080));
    FillBuffer(0);
    PaletteSet(10, 0x102030);
    PaletteSet(11, 0x405060);
    // This present uses up the two palette changes. Were they still pending, the next present
    // could recolour the whole client area and show the new pixel without help from its marked
    // block.
    FullRedrawFlag = 1;
    PresentDirtyBlocks();
    ScreenBufferBits[1075 * ScreenBufferStride + 1910] = 11;
    // Columns 1900/64 and 1919/64 are both 29, and rows 1070/8 = 133 to 1079/8 = 134, so the pixel
    // at (1910, 1075) lies in block row 134, column 29.
    InvalidateScreenRect(1900, 1070, 1919, 1079);
    PresentDirtyBlocks();
    EXPECT_EQ(Shown(1910, 1075), 0x405060u) << "a block past 1280 x 1024 reaches the window";
}

TEST(Presentation, OnlyMarkedBlocksChangeAndAFullPresentClearsTheGrid) {
    PlatformOn(HeadlessDefaultDesktop);
    ASSERT_TRUE(SetDisplayMode(1));
    PaletteSet(20, 0x112233);
    PaletteSet(21, 0x445566);
    FillBuffer(20);
    InvalidateScreenRect(0, 0, 10, 10); // a full redraw ignores the marks and clears them
    FullRedrawFlag = 1;
    PresentDirtyBlocks();
    EXPECT_EQ(MarkedBlocks(), 0);
    EXPECT_EQ(DirtyMarkCount, 0u);
    EXPECT_EQ(FullRedrawFlag, 0);
    EXPECT_EQ(Shown(639, 479), 0x112233u);
    EXPECT_EQ(Shown(640, 0), 0u) << "the full redraw copies only what the client area shows";

    // The whole buffer changes but only one rectangle is marked, so pixels that keep the old
    // colour prove that unmarked blocks were not copied.
    FillBuffer(21);
    InvalidateScreenRect(100, 50, 128, 60); // columns 1-2, rows 6-7
    PresentDirtyBlocks();
    // Column 1 starts at x = 64 and column 2 ends at 191; row 6 starts at y = 48 and row 7 ends at
    // 63. Two opposite corners are new, and the four pixels just beyond the sides are still old.
    EXPECT_EQ(Shown(64, 48), 0x445566u);
    EXPECT_EQ(Shown(191, 63), 0x445566u);
    EXPECT_EQ(Shown(63, 48), 0x112233u);
    EXPECT_EQ(Shown(192, 48), 0x112233u);
    EXPECT_EQ(Shown(100, 47), 0x112233u);
    EXPECT_EQ(Shown(100, 64), 0x112233u);
    EXPECT_EQ(MarkedBlocks(), 0);
}

TEST(Presentation, RunsAlongRowsShowTheSameBlocks) {
    PlatformOn(HeadlessDefaultDesktop);
    ASSERT_TRUE(SetDisplayMode(1));
    PaletteSet(20, 0x112233);
    PaletteSet(21, 0x445566);
    FillBuffer(20);
    FullRedrawFlag = 1;
    PresentDirtyBlocks();
    // With the switch on, marked blocks are joined along rows. The rectangle covers columns 100/64
    // = 1 to 300/64 = 4 in row 50/8 = 6, which is x 64-319 and y 48-55.
    RowOrderSwitch = 1;
    FillBuffer(21);
    InvalidateScreenRect(100, 50, 300, 52);
    PresentDirtyBlocks();
    // The switch is a global, so it goes back to 0 before the checks and cannot carry over into a
    // later test.
    RowOrderSwitch = 0;
    EXPECT_EQ(Shown(64, 48), 0x445566u);
    EXPECT_EQ(Shown(319, 55), 0x445566u);
    EXPECT_EQ(Shown(320, 55), 0x112233u);
    EXPECT_EQ(Shown(100, 56), 0x112233u);
}

namespace {

bool FailingBlit(const HostBlit&) {
    return false;
}

} // namespace

TEST(Presentation, AFailedBlitPresentsTheWholeScreenNextFrame) {
    PlatformOn(HeadlessDefaultDesktop);
    ASSERT_TRUE(SetDisplayMode(1));
    // Cleared first, so that a 1 found after the present can only come from the failed blit.
    FullRedrawFlag = 0;
    // A copy of the host table with one entry replaced leaves the other operations working. Host
    // points at this local copy, so it has to be set back before the test returns.
    HostOps failing = *HeadlessHost();
    failing.blit = FailingBlit;
    Host = &failing;
    InvalidateScreenRect(0, 0, 10, 10);
    PresentDirtyBlocks();
    Host = HeadlessHost();
    EXPECT_EQ(FullRedrawFlag, 1);
    // The marks are dropped although nothing reached the window. FullRedrawFlag now stands in for
    // them, and the next present, with the working host, clears it.
    EXPECT_EQ(MarkedBlocks(), 0);
    PresentDirtyBlocks();
    EXPECT_EQ(FullRedrawFlag, 0);
}

TEST(Presentation, APaletteChangeShowsAtOnceInEveryMode) {
    // Mode 1 is a window on a 32-bit desktop, where indexed pixels must be converted again for a
    // new palette to show; mode 3 is full screen. Both must behave alike to the caller.
    for (int mode : {1, 3}) {
        PlatformOn(HeadlessDefaultDesktop);
        ASSERT_TRUE(SetDisplayMode(mode));
        PaletteSet(30, 0x010203);
        FillBuffer(30);
        FullRedrawFlag = 1;
        PresentDirtyBlocks();
        EXPECT_EQ(Shown(5, 5), 0x010203u) << mode;
        PaletteSet(30, 0xA0B0C0);
        PresentDirtyBlocks(); // nothing marked
        EXPECT_EQ(Shown(5, 5), 0xA0B0C0u) << mode;
        // A changed block and a changed palette in one frame: both shown, by one present.
        PaletteSet(31, 0x0A0B0C);
        ScreenBufferBits[100 * ScreenBufferStride + 200] = 31;
        InvalidateScreenRect(200, 100, 201, 101);
        PaletteSet(30, 0x102030);
        // Taken after both changes are pending, so the count covers only the next present. One
        // more, not two, means that the block and the palette went out together.
        const uint32_t presents = HeadlessPresentCount();
        PresentDirtyBlocks();
        EXPECT_EQ(HeadlessPresentCount(), presents + 1) << mode;
        EXPECT_EQ(Shown(200, 100), 0x0A0B0Cu) << mode;
        EXPECT_EQ(Shown(5, 5), 0x102030u) << mode;
        // This pixel is just below the changed one and inside the marked area, but its byte is
        // still 30, so it must take the new colour of entry 30.
        EXPECT_EQ(Shown(200, 101), 0x102030u) << mode;
    }
}

namespace {

// The extent of what the host was given to convert since the last reset.
HostRect BlittedArea;

// Widens BlittedArea to the union of the destination rectangles: x = 64 with a source from 0 to 64
// reaches right edge 128. The call is passed on through HeadlessHost(), since going through Host
// would lead back here.
bool RecordingBlit(const HostBlit& blit) {
    BlittedArea = {std::min(BlittedArea.left, blit.x), std::min(BlittedArea.top, blit.y),
                   std::max(BlittedArea.right, blit.x + blit.right - blit.left),
                   std::max(BlittedArea.bottom, blit.y + blit.bottom - blit.top)};
    return HeadlessHost()->blit(blit);
}

void BlittedAreaReset() {
    // The left and top start above any coordinate and the right and bottom below, so the first
    // blit replaces all four. A right edge still at -1 means that no blit came.
    BlittedArea = {1 << 30, 1 << 30, -1, -1};
}

} // namespace

// A window's screen is as large as the desktop, but a new palette need only colour what the
// client area shows; the rest follows, in the palette of the day, when the window grows.
TEST(Presentation, APaletteChangeColoursTheClientAreaAndTheRestWhenTheWindowGrows) {
    PlatformOn(HeadlessDefaultDesktop);
    ASSERT_TRUE(SetDisplayMode(1));
    ASSERT_EQ(ScreenBufferWidth, 1024);
    HostOps recording = *HeadlessHost();
    recording.blit = RecordingBlit;
    Host = &recording;
    // Brings the display up to date first, so that the area recorded after the reset comes from
    // the palette change alone.
    FullRedrawFlag = 1;
    PresentDirtyBlocks();
    BlittedAreaReset();
    PaletteSet(30, 0x010203);
    PresentDirtyBlocks();
    EXPECT_EQ(BlittedArea.right, 640);
    EXPECT_EQ(BlittedArea.bottom, 480);
    BlittedAreaReset();
    PresentDirtyBlocks();
    EXPECT_EQ(BlittedArea.right, -1) << "nothing changed";
    MainWindowProc(WM_SIZE, 0, PointParam(800, 600));
    PresentDirtyBlocks();
    EXPECT_EQ(BlittedArea.right, 800);
    EXPECT_EQ(BlittedArea.bottom, 600);
    Host = HeadlessHost();
}

TEST(DisplayModes, TheWindowWorksOnAnyDesktopAndModeTwoNeedsEightBits) {
    PlatformOn(HeadlessDefaultDesktop);
    EXPECT_TRUE(SetDisplayMode(1));
    EXPECT_EQ(DisplayModeIndex, 1);
    EXPECT_EQ(ClientWidth, 640);
    EXPECT_EQ(HeadlessWindow().x, 32);
    EXPECT_EQ(MaximumWindowWidth, 1024);
    EXPECT_EQ(MinimumWindowHeight, 240);
    // A refused mode also closes the window that was open: the index falls to 0 and no window is
    // left until another mode is set.
    EXPECT_FALSE(SetDisplayMode(2));
    EXPECT_EQ(DisplayModeIndex, 0);
    EXPECT_FALSE(HeadlessWindowOpen());
    for (uint32_t bits : {16u, 24u}) {
        PlatformOn({1024, 768, bits});
        EXPECT_FALSE(SetDisplayMode(2)) << bits;
    }
    PlatformOn({1024, 768, 8});
    EXPECT_TRUE(SetDisplayMode(2));
    EXPECT_FALSE(SetDisplayMode(6)) << "1152 x 864 is not listed on a 1024 x 768 desktop";
    EXPECT_FALSE(SetDisplayMode(8)) << "full screen shows only 8-bit pictures";
    // Returns the mode it settled on. Mode 6 is not listed on this desktop, so the search steps
    // down to 5.
    EXPECT_EQ(TryDisplayModeNear(6), 5);
    // Not even on a desktop of its own size and depth: the game's 8-bit picture needs a palette.
    PlatformOn({640, 480, 16});
    EXPECT_FALSE(SetDisplayMode(8));
    EXPECT_EQ(DisplayModeIndex, 0);
    EXPECT_EQ(TryDisplayModeNear(8), 3) << "the nearest listed mode below it";
}

TEST(DisplayModes, SettingThreeOnAnEightHundredDesktopEndsAtTwo) {
    PlatformOn({800, 600, 32});
    // The setting and the mode index are different numbers. Setting 3 cannot be met on an 800 x
    // 600 desktop, so the setting is lowered to 2 and written back, which gives mode 4.
    EXPECT_TRUE(SelectDisplayMode(3));
    EXPECT_EQ(Settings.displayMode, 2);
    EXPECT_EQ(DisplayModeIndex, 4);
    EXPECT_EQ(ScreenBufferWidth, 800);
    HeadlessWindowRefuse(true);
    EXPECT_FALSE(SelectDisplayMode(3));
    EXPECT_EQ(Settings.displayMode, 1) << "with no window at all the setting stays 1";
}

TEST(DisplayModes, NoWindowAtAllEndsTheGameWithAReport) {
    GameHarness game;
    HeadlessWindowRefuse(true);
    // The report also goes to stderr, and capturing it keeps the test's output readable. The text
    // is then checked through ErrorReportText.
    testing::internal::CaptureStderr();
    game.RunFrames(2);
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(game.running());
    EXPECT_EQ(ErrorReportPending, 1);
    EXPECT_STREQ(ErrorReportText, "Unable to initialize graphics system");
}

TEST(DisplayModes, TheVisibleViewIsThePartOfTheClientOnTheDesktop) {
    PlatformOn(HeadlessDefaultDesktop);
    ASSERT_TRUE(SetDisplayMode(1));
    // The client's corner moves to (-40, 500) on a 1024 x 768 desktop. The result is in client
    // coordinates: 40 columns hang off the left, and 768 - 500 = 268 rows remain above the bottom.
    MainWindowProc(WM_MOVE, 0, PointParam(-40, 500));
    const ScreenRect visible = ComputeVisibleView();
    EXPECT_EQ(visible.left, 40);
    EXPECT_EQ(visible.top, 0);
    EXPECT_EQ(visible.right, 640);
    EXPECT_EQ(visible.bottom, 268);
}

TEST(DisplayModes, FullScreenKeepsItsTwentyStaticColours) {
    PlatformOn(HeadlessDefaultDesktop);
    ASSERT_TRUE(SetDisplayMode(3));
    // Holds entries 0-9 in its first half and 246-255 in its second, read before the palette is
    // overwritten so that they can be compared afterwards.
    uint32_t statics[20];
    for (int i = 0; i < 10; i++)
        statics[i] = DisplayPaletteColour(i), statics[10 + i] = DisplayPaletteColour(246 + i);
    EXPECT_EQ(DisplayPaletteColour(0), 0u);
    EXPECT_EQ(DisplayPaletteColour(255), 0xFFFFFFu);
    // Every byte gets the same value, so each entry becomes 0x7F7F7F whatever the order of its
    // colour bytes.
    std::memset(PaletteBuffer, 0x7F, sizeof PaletteBuffer);
    SetPaletteEntries(0, 256);
    for (int i = 0; i < 10; i++) {
        EXPECT_EQ(DisplayPaletteColour(i), statics[i]) << i;
        EXPECT_EQ(DisplayPaletteColour(246 + i), statics[10 + i]) << 246 + i;
    }
    for (int i = 10; i < 246; i++)
        EXPECT_EQ(DisplayPaletteColour(i), 0x7F7F7Fu) << i;
    // The window on a true-colour desktop lets every entry change.
    PlatformOn(HeadlessDefaultDesktop);
    ASSERT_TRUE(SetDisplayMode(1));
    SetPaletteEntries(0, 256);
    EXPECT_EQ(DisplayPaletteColour(0), 0x7F7F7Fu);
}

TEST(DisplayModes, TheScreenSurfaceLocksOnceAndOnlyInFullScreen) {
    PlatformOn(HeadlessDefaultDesktop);
    ASSERT_TRUE(SetDisplayMode(1));
    // LockScreenSurface returns 1 when it hands out the surface and 0 when it refuses, which it
    // does in a window and while an earlier lock is still held.
    void* bits = nullptr;
    int32_t pitch = 0;
    EXPECT_EQ(LockScreenSurface(&bits, &pitch), 0);
    ASSERT_TRUE(SetDisplayMode(3));
    PaletteSet(40, 0x123456);
    ASSERT_EQ(LockScreenSurface(&bits, &pitch), 1);
    EXPECT_EQ(pitch, 640);
    void* again = nullptr;
    EXPECT_EQ(LockScreenSurface(&again, &pitch), 0);
    // Row 3, column 4 at a pitch of 640 is byte 1924. No block is marked and nothing is presented:
    // the write lands in the surface on display.
    static_cast<uint8_t*>(bits)[3 * 640 + 4] = 40;
    UnlockScreenSurface();
    EXPECT_EQ(Shown(4, 3), 0x123456u) << "what is written into the shown surface is shown";
    EXPECT_EQ(LockScreenSurface(&again, &pitch), 1);
    UnlockScreenSurface();
}

TEST(Graphics, TheScreenIsTheSmallerOfBufferAndClientAndBlocksFollowTheSetting) {
    GameHarness game;
    // With 0 requested the first frame opens mode 1, the window. Without this line the first frame
    // would open full screen mode 3, as the next test shows.
    DisplaySettingRequested = 0;
    game.RunFrames(1);
    EXPECT_EQ(DisplayModeIndex, 1);
    EXPECT_EQ(ScreenDrawTarget.width, 1024);
    EXPECT_EQ(ScreenWidth, 640);
    EXPECT_EQ(ScreenHeight, 480);
    EXPECT_EQ(DirtyBlockWidthShift, 6);
    // The width follows the client, at 800, but the height stops at the buffer's 768 because 2000
    // is larger. Pushed messages are handled when the next frame runs.
    game.Push(WM_SIZE, 0, PointParam(800, 2000));
    game.RunFrames(1);
    EXPECT_EQ(ScreenWidth, 800);
    EXPECT_EQ(ScreenHeight, 768);

    // Choosing setting 2 in the options takes effect at the next frame.
    Settings.displayMode = 2;
    DisplayReselectPending = 1;
    game.RunFrames(1);
    EXPECT_EQ(DisplayModeIndex, 4);
    EXPECT_EQ(ScreenWidth, 800);
    EXPECT_EQ(ScreenHeight, 600);
    // The block width follows the setting: a shift of 5 is 32 pixels, and 800/32 gives the 25
    // columns, against 64 pixel blocks in the window before.
    EXPECT_EQ(DirtyBlockWidthShift, 5);
    EXPECT_EQ(DirtyBlockColumns, 25);
}

TEST(Graphics, AMinimisedWindowIsNoScreenAndTheDefaultIsSmallFullScreen) {
    GameHarness game;
    game.RunFrames(1);
    EXPECT_EQ(DisplayModeIndex, 3) << "a setting not chosen yet counts as 1";
    EXPECT_EQ(ScreenValid, 1);
    game.Push(WM_SIZE, SizeMinimized, 0);
    game.RunFrames(1);
    EXPECT_EQ(ScreenValid, 0);
    // The restored size comes in the same frame as the deactivation, so the minimised state is
    // gone and the screen is invalid only because the program is in the background.
    game.Push(WM_SIZE, 0, PointParam(640, 480));
    game.Push(WM_ACTIVATEAPP, 0);
    game.RunFrames(1);
    EXPECT_EQ(ScreenValid, 0) << "full screen in the background draws nothing";
    game.Push(WM_ACTIVATEAPP, 1);
    game.RunFrames(1);
    EXPECT_EQ(ScreenValid, 1);
}

TEST(Graphics, ScrollingMovesOnlyWhatIsOnTheScreen) {
    GameHarness game;
    game.RunFrames(1);
    const int32_t pitch = ScreenBufferStride;
    // The value grows by 1 per column and 3 per row, so a pixel copied from a wrong neighbour
    // gives a different value.
    for (int y = 0; y < ScreenHeight; y++)
        for (int x = 0; x < ScreenWidth; x++)
            ScreenBufferBits[y * pitch + x] = uint8_t((x + 3 * y) & 0xFF);
    // Partly off every edge, down and to the right.
    ScrollScreenArea(-50, -40, ScreenWidth + 100, ScreenHeight + 80, 5, 7);
    // The last two arguments are rows, then columns: 5 down and 7 right. Pixel (100, 100) comes
    // from (93, 95), which holds 378 & 0xFF = 122, where 144 stood before.
    EXPECT_EQ(ScreenBufferBits[100 * pitch + 100], uint8_t((93 + 3 * 95) & 0xFF));
    EXPECT_EQ(ScreenBufferBits[(ScreenHeight - 1) * pitch + ScreenWidth - 1],
              uint8_t((ScreenWidth - 8 + 3 * (ScreenHeight - 6)) & 0xFF));
    // Up and to the left inside a small rectangle; outside it nothing moves.
    std::vector<uint8_t> before(ScreenBufferBits, ScreenBufferBits + ScreenHeight * pitch);
    // The rectangle covers 10-29 both ways and moves 3 up and 2 left. The last pixel that receives
    // a copy is therefore x = 27, y = 26, taken from (29, 29).
    ScrollScreenArea(10, 10, 20, 20, -3, -2);
    EXPECT_EQ(ScreenBufferBits[10 * pitch + 10], before[13 * pitch + 12]);
    EXPECT_EQ(ScreenBufferBits[26 * pitch + 27], before[29 * pitch + 29]);
    EXPECT_EQ(ScreenBufferBits[29 * pitch + 29], before[29 * pitch + 29]) << "the uncovered strip is left";
    EXPECT_EQ(ScreenBufferBits[10 * pitch + 9], before[10 * pitch + 9]);
    EXPECT_EQ(ScreenBufferBits[30 * pitch + 10], before[30 * pitch + 10]);
}

TEST(Graphics, TheShownPaletteCyclesAndFlashesForOneFrame) {
    GameHarness game;
    game.RunUntilTitle();
    // Two neighbouring pixels use entry 230, compared with the palette after the cycling step, and
    // entry 20, which is watched through the flash.
    ScreenBufferBits[0] = 230;
    ScreenBufferBits[1] = 20;
    PlayTimeMs = 0;
    CyclePalette();
    InvalidateScreenRect(0, 0, 2, 1);
    PresentDirtyBlocks();
    const uint32_t cycled = Shown(0, 0);
    EXPECT_EQ(cycled, uint32_t(PaletteBuffer[230 * 4 + 2]) << 16 | uint32_t(PaletteBuffer[230 * 4 + 1]) << 8 |
                          PaletteBuffer[230 * 4]);
    const uint32_t plain = Shown(1, 0);
    PaletteFlashState = 1;
    CyclePalette();
    PresentDirtyBlocks();
    const uint32_t flashed = Shown(1, 0);
    EXPECT_NE(flashed, plain);
    // The flash halves the distance to 255: a blue of 55 becomes 255 - 200/2 = 155. No block is
    // marked for it, since the palette change alone makes the present recolour the screen.
    EXPECT_EQ(flashed & 0xFF, 255 - (255 - (plain & 0xFF)) / 2);
    // The test does not reset the flash state. The second call must end the flash by itself and
    // bring the plain colours back.
    CyclePalette();
    PresentDirtyBlocks();
    EXPECT_EQ(Shown(1, 0), plain) << "the flash lasts one frame";
}
