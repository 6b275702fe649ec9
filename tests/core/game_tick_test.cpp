/*
 * Checks how frame time turns into game steps, how the intro leads to the title world, and how a
 * fatal error abandons a frame and ends the main loop. Apart from the first test, each runs the
 * real loop through a GameHarness and compares global counters before and after chosen frames.
 * Globals such as InputState are written between frames to force a branch. The tests that point
 * Host at a local copy must point it back before they return.
 */
#include <gtest/gtest.h>

#include "core/fatal_error.h"
#include "core/game_state_image.h"
#include "core/game_tick.h"
#include "core/intro.h"
#include "gfx/graphics.h"
#include "park/input_playback.h"
#include "park/pause.h"
#include "platform/display.h"
#include "platform/error_report.h"
#include "platform/host/headless/headless_host.h"
#include "support/harness.h"
#include "ui/input.h"

// One step per full 31 ms, at least one and at most four, and none while paused: 20 gives 0 and is
// raised to 1, 62 gives 2, 130 gives 4, and 2000 gives 64 and is cut to 4.
TEST(GameTick, StepsPerFrameFollowTheFrameTime) {
    struct Case {
        uint32_t deltaMs;
        bool paused;
        int steps;
    };
    const Case cases[] = {
        {0, false, 1},  {20, false, 1},   {31, false, 1},  {62, false, 2},    {93, false, 3},
        {130, false, 4}, {2000, false, 4}, {20, true, 0},   {2000, true, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(GameStepsForFrame(c.deltaMs, c.paused), c.steps) << c.deltaMs;
}

TEST(GameTick, FrameTimesRunTheirStepsInTheRunningGame) {
    GameHarness game;
    game.RunUntilTitle();
    struct Case {
        uint32_t deltaMs;
        uint32_t steps;
    };
    // The same rule seen through the whole loop; 40 ms holds only one full 31. Both counters must
    // advance together.
    for (Case c : {Case{62, 2}, Case{130, 4}, Case{2000, 4}, Case{40, 1}}) {
        uint32_t before = GameState.stepCounter;
        uint32_t ticksBefore = GameState.worldTicks;
        game.RunFrameAfter(c.deltaMs);
        EXPECT_EQ(GameState.stepCounter - before, c.steps) << c.deltaMs;
        EXPECT_EQ(GameState.worldTicks - ticksBefore, c.steps) << c.deltaMs;
    }
}

TEST(GameTick, ALongStallIsCutToFiveHundredMilliseconds) {
    GameHarness game;
    game.RunUntilTitle();
    game.RunFrameAfter(2000);
    EXPECT_EQ(FrameDeltaMs, 500);
}

TEST(GameTick, PausedGameRunsNoStepsButFramesGoOn) {
    GameHarness game;
    game.RunUntilTitle();
    PauseToggle();
    uint32_t steps = GameState.stepCounter;
    uint32_t ticks = GameState.worldTicks;
    // The counter has 16 bits, but the sum below is an int, so the comparison would break at a
    // wrap. Shortly after the intro it is far from that.
    uint16_t frames = GameState.frameCounter;
    uint32_t playTime = PlayTimeMs;
    game.RunFrames(10);
    EXPECT_EQ(GameState.stepCounter, steps);
    EXPECT_EQ(GameState.worldTicks, ticks);
    EXPECT_EQ(GameState.frameCounter, frames + 10);
    EXPECT_EQ(PlayTimeMs, playTime) << "play time stands still while paused";
}

// 130 ms would normally run four steps; the waiting click breaks off the loop after one.
TEST(GameTick, AClickEndsTheStepLoopAfterTheFirstStep) {
    GameHarness game;
    game.RunUntilTitle();
    uint32_t before = GameState.stepCounter;
    game.Click(100, 100);
    game.RunFrameAfter(130);
    EXPECT_EQ(GameState.stepCounter - before, 1u);
}

TEST(GameTick, ADragInProgressOrAMovedViewEndsTheStepLoopEarly) {
    GameHarness game;
    game.RunUntilTitle();
    uint32_t before = GameState.stepCounter;
    InputState = 3;
    game.RunFrameAfter(130);
    EXPECT_EQ(GameState.stepCounter - before, 1u);
    // Back to normal first, or the second half would pass because of the drag and not the moved
    // view.
    InputState = InputStateNormal;

    before = GameState.stepCounter;
    InputFlags |= InputFlagViewMoved;
    game.RunFrameAfter(130);
    EXPECT_EQ(GameState.stepCounter - before, 1u);
    // The frame uses up the flag; left set, it would hold later frames to one step as well.
    EXPECT_FALSE(InputFlags & InputFlagViewMoved);
}

TEST(GameTick, InputPlaybackRunsExactlyOneStepPerFrame) {
    GameHarness game;
    game.RunUntilTitle();
    InputRecordMode = 2;
    // Without playback these times would give 1, 2 and 4 steps.
    for (uint32_t delta : {10u, 62u, 500u}) {
        uint32_t before = GameState.stepCounter;
        game.RunFrameAfter(delta);
        EXPECT_EQ(GameState.stepCounter - before, 1u) << delta;
    }
}

TEST(GameTick, StepsSinceResetStopsAt65535) {
    GameHarness game;
    game.RunUntilTitle();
    // Four steps from 0xfffe would wrap a 16-bit count round to 2; it has to stay at 0xffff
    // instead.
    StepsSinceReset = 0xfffe;
    game.RunFrameAfter(130);
    EXPECT_EQ(StepsSinceReset, 0xffff);
    WorldReset();
    EXPECT_EQ(StepsSinceReset, 0);
}

TEST(GameTick, FramesAreNeverShorterThanTheFloor) {
    GameHarness game;
    game.RunUntilTitle();
    uint32_t start = LastFrameTime;
    // With no time passing from outside, the frame itself has to wait until the floor is reached.
    game.RunFrameAfter(0);
    EXPECT_GE(HeadlessClockNow() - start, FrameFloorMs);
}

TEST(GameTick, BlinkFlagsMoveTheFramesBitsAlong) {
    GameHarness game;
    game.RunUntilTitle();
    uint16_t before = BlinkFlags;
    // The low bits move up one place, so binary 0101 becomes 1010. The top bit is kept as it was,
    // because the frame is expected to flip it.
    BlinkFlags = (before & 0x8000) | 0x5; // bits 0 and 2 set during this frame
    game.RunFrames(1);
    EXPECT_EQ(BlinkFlags & 0xf, 0xa);
    EXPECT_EQ(BlinkFlags & 0x8000, (~before) & 0x8000);
}

TEST(Intro, PlaysThroughToTheTitleWorld) {
    GameHarness game;
    game.RunFrames(1);
    EXPECT_EQ(InitDone, 1);
    EXPECT_EQ(IntroState, IntroNoticeWait);
    EXPECT_TRUE(TitleModeActive());
    // Counts the frame already run above as well as those the harness still needs.
    int frames = 1 + game.RunUntilTitle();
    // Notice 1 + 320, then the pages and fades: no game step runs until the intro has ended.
    EXPECT_GT(frames, 900);
    EXPECT_LT(frames, 1200);
    EXPECT_EQ(GameState.stepCounter, 0u);
    EXPECT_TRUE(TitleModeActive());
    game.RunFrames(5);
    EXPECT_EQ(GameState.stepCounter, 5u);
}

TEST(Intro, AKeySkipsTheNoticeAndASecondEndsTheIntro) {
    GameHarness game;
    game.RunFrames(2);
    ASSERT_EQ(IntroState, IntroNoticeWait);
    game.KeyPress('A');
    game.RunFrames(1);
    EXPECT_EQ(IntroState, 2) << "state 1 ran this frame and moved on to the first page";
    // A click skips just as a key does.
    game.Click(10, 10);
    game.RunFrames(1);
    EXPECT_EQ(IntroState, IntroEnding);
    game.RunFrames(2);
    EXPECT_EQ(IntroState, IntroGameRuns);
}

TEST(Intro, TheScreenIsClearedToTheIntroBackground) {
    GameHarness game;
    game.RunFrames(1);
    const uint8_t* pixels = ScreenBufferBits;
    EXPECT_EQ(pixels[0], 10);
    // The last visible pixel. Rows lie ScreenBufferStride apart, which need not equal the screen
    // width.
    EXPECT_EQ(pixels[(ScreenHeight - 1) * ScreenBufferStride + ScreenWidth - 1], 10);
}

// The pages show pictures of parks, not stripes: the closing page covers the whole 640-pixel
// column with one painted park, the game's name across it, and no pixel of the colour it was
// cleared to is left between its six images.
TEST(Intro, TheClosingPageCoversTheScreenWithAPaintedPark) {
    constexpr uint8_t ClosingClearColour = 0x63;
    GameHarness game;
    // The limit keeps an intro that never reaches state 6 from looping forever.
    int frames = 0;
    while (IntroState != 6 && frames++ < 1200) game.RunFrames(1);
    ASSERT_EQ(IntroState, 6);
    bool used[256] = {};
    const int left = ScreenWidth / 2 - 320;
    for (int y = 0; y < 480; y++)
        for (int x = left; x < left + 640; x++) used[ScreenBufferBits[y * ScreenBufferStride + x]] = true;
    // The clear colour is also one shade of the park, so a gap shows as a block of it, not a pixel.
    int uncovered = 0;
    // The 640 columns hold 106 whole blocks, so the last 4 columns are not examined; the 480 rows
    // divide evenly into 80.
    constexpr int Block = 6;
    for (int y = 0; y + Block <= 480; y += Block)
        for (int x = left; x + Block <= left + 640; x += Block) {
            bool clear = true;
            for (int dy = 0; dy < Block && clear; dy++)
                for (int dx = 0; dx < Block && clear; dx++)
                    clear = ScreenBufferBits[(y + dy) * ScreenBufferStride + x + dx] == ClosingClearColour;
            uncovered += clear;
        }
    int colours = 0;
    for (bool u : used) colours += u;
    EXPECT_EQ(uncovered, 0);
    EXPECT_GT(colours, 40) << "a painted park has many shades";
    // The name stands in the middle: a row across it changes colour many times.
    int changes = 0;
    // Row 240 is halfway down the page. Counting starts one pixel in, since each is compared with
    // its left neighbour.
    const uint8_t* middle = ScreenBufferBits + 240 * ScreenBufferStride;
    for (int x = left + 1; x < left + 640; x++) changes += middle[x] != middle[x - 1];
    EXPECT_GT(changes, 30);
}

namespace {

// The clock fails on the chosen call, the way a lost display would fail the game, inside the frame.
int ClockCallsLeft;
// Set to 1, the counter fails the very next call. After that it drops below zero, and later calls
// read the headless clock again.
uint32_t FailingClock() {
    if (--ClockCallsLeft == 0) FatalErrorAbort(FatalErrorTitle, 838);
    return HeadlessHost()->timeMs();
}

} // namespace

TEST(FatalError, AbandonsTheFrameReportsAndEndsTheMainLoop) {
    GameHarness game;
    game.RunUntilTitle();
    // A copy of the host's table, so that only the clock is replaced and the rest keeps working.
    HostOps failing = *HeadlessHost();
    failing.timeMs = FailingClock;
    Host = &failing;
    ClockCallsLeft = 1;
    uint16_t frames = GameState.frameCounter;
    uint32_t steps = GameState.stepCounter;

    game.RunFrames(1);
    EXPECT_EQ(GameState.frameCounter, frames) << "nothing after the error ran in that frame";
    EXPECT_EQ(GameState.stepCounter, steps);
    EXPECT_EQ(ErrorReportPending, 1);
    EXPECT_EQ(ErrorReportKind, 0);
    EXPECT_STREQ(ErrorReportCaption, "Game Initialization Failed");
    EXPECT_STREQ(ErrorReportText, "Unable to initialize graphics system");
    // The failing frame only leaves the report pending; the loop is seen to have ended after one
    // more.
    game.RunFrames(1);
    EXPECT_FALSE(game.running()) << "the main loop stops after a fatal error";
    Host = HeadlessHost();
}

TEST(FatalError, WithCodeAddsTheDumpOfEightValues) {
    GameHarness game;
    game.RunFrames(1);
    HostOps failing = *HeadlessHost();
    // There is no return statement because the call never comes back.
    failing.timeMs = []() -> uint32_t { FatalErrorWithCode(0x1112, 0xffff); };
    Host = &failing;
    game.RunFrames(1);
    Host = HeadlessHost();
    EXPECT_EQ(ErrorReportKind, 1);
    char text[1024];
    ErrorReportCompose(text, sizeof text);
    // The code fills the first of the eight places as eight hex digits. The second argument,
    // 0xffff, does not appear in the text.
    EXPECT_STREQ(text, "\n00001112, 00000000, 00000000, 00000000\n00000000, 00000000, 00000000, 00000000");
}
