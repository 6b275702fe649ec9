/*
 * Each test pushes window messages into a headless host, runs PumpMessages and checks what came of
 * them: records in the key and mouse rings, global flags, cursor and device state, captured text.
 * HeadlessPlatform must be built first, since it installs and resets the host and starts the
 * platform. The pump returns 1 while the loop should go on and 0 once the session ends. Results
 * lie in globals, so a flag is cleared before the same test provokes it again.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <string>

#include "platform/error_report.h"
#include "platform/fault_trapper.h"
#include "platform/host/headless/headless_host.h"
#include "platform/input_events.h"
#include "platform/main_loop.h"
#include "platform/main_window.h"

namespace {

// A headless platform without the game: messages go straight through the pump.
struct HeadlessPlatform {
    HeadlessPlatform() {
        Host = HeadlessHost();
        HeadlessReset();
        PlatformStartup("");
    }
    void Push(uint32_t message, uintptr_t wParam = 0, intptr_t lParam = 0) {
        // A failed ASSERT returns from Push only; the calling test carries on without the message.
        ASSERT_TRUE(HeadlessPushMessage({message, wParam, lParam}));
    }
};

// Counts by popping, so the ring is empty afterwards.
int KeysInRing() {
    int count = 0;
    while (PopKeyEvent() != nullptr)
        count++;
    return count;
}

} // namespace

TEST(MainWindow, SixtyFourKeyDownsLeaveSixtyThreeInTheRing) {
    HeadlessPlatform platform;
    for (int i = 0; i < 64; i++)
        platform.Push(WM_KEYDOWN, 'A' + i % 26);
    ASSERT_EQ(PumpMessages(), 1);
    EXPECT_EQ(KeysInRing(), 63);
    EXPECT_TRUE(IsKeyDown('A'));
    // The dropped key had i = 63, and 63 % 26 = 11, so it was 'L'. Key state is kept apart from
    // the ring.
    EXPECT_EQ(LastKeyDown, uint32_t('A' + 63 % 26)) << "a dropped key still counts as down";
}

TEST(MainWindow, ACharacterJoinsTheLastKeyRecordOnlyWhenThatKeyWasPushed) {
    HeadlessPlatform platform;
    // Popped before its character: the character is still written into that record.
    platform.Push(WM_KEYDOWN, 'Q');
    PumpMessages();
    // The pointer leads to the record itself, not to a copy, which is why the later character
    // shows up through it.
    KeyEvent* early = PopKeyEvent();
    ASSERT_NE(early, nullptr);
    EXPECT_EQ(early->character, 0u);
    platform.Push(WM_CHAR, 'q');
    PumpMessages();
    EXPECT_EQ(early->character, uint32_t('q'));

    // A full ring drops the key; its character must not land on the record before it.
    for (int i = 0; i < 63; i++)
        platform.Push(WM_KEYDOWN, 'B');
    // The 63 B keys have filled the ring, so C gets no record. Its character still reaches
    // LastCharacter, but if the link to the last record were kept, the final B would receive the
    // 'c'.
    platform.Push(WM_KEYDOWN, 'C');
    platform.Push(WM_CHAR, 'c');
    PumpMessages();
    EXPECT_EQ(LastCharacter, uint32_t('c'));
    int count = 0;
    while (KeyEvent* key = PopKeyEvent()) {
        EXPECT_EQ(key->virtualKey, uint32_t('B'));
        EXPECT_EQ(key->character, 0u) << "record " << count;
        count++;
    }
    EXPECT_EQ(count, 63);
    // With no key pushed since start, a character has no record to join.
    HeadlessPlatform fresh;
    // A new start has to forget the earlier keys' records. The z comes before any key, and the Z
    // pumped after it must not inherit it.
    fresh.Push(WM_CHAR, 'z');
    PumpMessages();
    fresh.Push(WM_KEYDOWN, 'Z');
    PumpMessages();
    EXPECT_EQ(PopKeyEvent()->character, 0u);
}

TEST(MainWindow, AltF4AndTheCloseBoxOnlyAskAndF10IsAnOrdinaryKey) {
    HeadlessPlatform platform;
    platform.Push(WM_SYSKEYDOWN, VK_F4, KeyAltHeld);
    EXPECT_EQ(PumpMessages(), 1);
    EXPECT_EQ(CloseRequestFlag, 1);
    // Cleared by hand, so that the next 1 can come only from WM_CLOSE.
    CloseRequestFlag = 0;
    platform.Push(WM_CLOSE);
    EXPECT_EQ(PumpMessages(), 1) << "closing the window is the game's decision";
    EXPECT_EQ(CloseRequestFlag, 1);

    // Other system keys are swallowed; F10 reaches the ring.
    platform.Push(WM_SYSKEYDOWN, 'X', KeyAltHeld);
    // F10 arrives as a system key even without Alt, so KeyAltHeld is not set. Its press alone is
    // in the ring; the release shows only in the key state and LastKeyUp.
    platform.Push(WM_SYSKEYDOWN, VK_F10);
    platform.Push(WM_SYSKEYUP, VK_F10);
    PumpMessages();
    KeyEvent* key = PopKeyEvent();
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->virtualKey, VK_F10);
    EXPECT_EQ(PopKeyEvent(), nullptr);
    EXPECT_FALSE(IsKeyDown(VK_F10));
    EXPECT_EQ(LastKeyUp, VK_F10);
}

TEST(MainWindow, MouseMessagesCarrySignedHalvesAndFillTheRing) {
    HeadlessPlatform platform;
    platform.Push(WM_MOUSEMOVE, 0, PointParam(300, 200));
    // A coordinate travels as a 16-bit half; read unsigned, -5 would come out as 65531.
    platform.Push(WM_MOUSEMOVE, 0, PointParam(-5, 210));
    // A double click is two presses: the window asks for no double-click messages.
    for (int i = 0; i < 2; i++) {
        platform.Push(WM_LBUTTONDOWN, 0, PointParam(-5, 210));
        platform.Push(WM_LBUTTONUP, 0, PointParam(-5, 210));
    }
    platform.Push(WM_RBUTTONDOWN, 0, PointParam(7, -1));
    PumpMessages();
    // Only moves set the position: the right press at (7, -1) does not. The delta runs from the
    // move before: -5 - 300 = -305 and 210 - 200 = 10.
    EXPECT_EQ(CursorPosition.x, -5);
    EXPECT_EQ(CursorPosition.y, 210);
    EXPECT_EQ(MouseDelta.x, -305);
    EXPECT_EQ(MouseDelta.y, 10);
    EXPECT_EQ(MouseButtonFlag, 1);
    const uint32_t types[] = {MouseLeftDown, MouseLeftUp, MouseLeftDown, MouseLeftUp, MouseRightDown};
    for (uint32_t type : types) {
        MouseEvent* event = PopMouseEvent();
        ASSERT_NE(event, nullptr);
        EXPECT_EQ(event->type, type);
    }
    // The two moves left no records, so the five button messages are all there is.
    EXPECT_EQ(PopMouseEvent(), nullptr);
}

TEST(MainWindow, TheMessageTraceNamesEachMessage) {
    HeadlessPlatform platform;
    // The ends of the table, both sides of its gaps, and numbers past its last message.
    const struct {
        uint32_t message;
        const char* name;
    } cases[] = {
        {0x0000, "WM_NULL"},           {0x0004, "Unknown"},       {0x0005, "WM_SIZE"},
        {0x0037, "WM_QUERYDRAGICON"},  {0x0038, "Unknown"},       {0x007E, "WM_DISPLAYCHANGE"},
        {0x0112, "WM_SYSCOMMAND"},     {0x020A, "WM_MOUSEWHEEL"}, {0x0233, "WM_DROPFILES"},
        {0x0311, "WM_PALETTECHANGED"}, {0x0400, "WM_USER"},       {0x0401, "Unknown"},
        {0xFFFF, "Unknown"},           {0x7777, "Unknown"},       {HostDialogAnswer, "Unknown"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(WindowMessageName(c.message), c.name) << std::hex << c.message;
    // Every message the window procedure acts on is traced by its name.
    for (uint32_t handled :
         {WM_CREATE,        WM_MOVE,          WM_SIZE,       WM_ACTIVATE,        WM_PAINT,
          WM_CLOSE,         WM_ERASEBKGND,    WM_ENDSESSION, WM_ACTIVATEAPP,     WM_SETCURSOR,
          WM_GETMINMAXINFO, WM_DISPLAYCHANGE, WM_KEYDOWN,    WM_KEYUP,           WM_CHAR,
          WM_SYSKEYDOWN,    WM_SYSKEYUP,      WM_TIMER,      WM_MOUSEMOVE,       WM_LBUTTONDOWN,
          WM_LBUTTONUP,     WM_RBUTTONDOWN,   WM_RBUTTONUP,  WM_QUERYNEWPALETTE, WM_PALETTECHANGED,
          WM_DROPFILES,     WM_USER})
        EXPECT_STRNE(WindowMessageName(handled), "Unknown") << std::hex << handled;
    MessageTraceSwitch = 1;
    testing::internal::CaptureStderr();
    platform.Push(WM_KEYDOWN, 0x41);
    platform.Push(0x7777, 1, 2);
    PumpMessages();
    const std::string trace = testing::internal::GetCapturedStderr();
    EXPECT_NE(trace.find("Message id = WM_KEYDOWN (256), wParam = 0x41, lParam = 0x0\n"), std::string::npos)
        << trace;
    // 0x7777 is 30583: the id is printed in decimal, the parameters in hexadecimal.
    EXPECT_NE(trace.find("Message id = Unknown (30583), wParam = 0x1, lParam = 0x2\n"), std::string::npos);
    MessageTraceSwitch = 0;
}

TEST(MainWindow, DroppedNamesAreCutToTheBufferAndTerminated) {
    HeadlessPlatform platform;
    const std::string longName(400, 'n');
    // lParam carries just the address, so longName must live until the pump has handled the
    // message.
    platform.Push(WM_DROPFILES, 0, reinterpret_cast<intptr_t>(longName.c_str()));
    PumpMessages();
    EXPECT_EQ(DroppedFileFlag, 0) << "dropping is off until the game turns it on";
    AcceptDroppedFiles(true);
    platform.Push(WM_DROPFILES, 0, reinterpret_cast<intptr_t>(longName.c_str()));
    PumpMessages();
    EXPECT_EQ(DroppedFileFlag, 1);
    // One byte goes to the terminator. The 400 must stay at or above DroppedFileNameSize, or
    // nothing would be cut and the test would prove nothing.
    EXPECT_EQ(std::string(DroppedFileName), longName.substr(0, DroppedFileNameSize - 1));
}

TEST(MainWindow, TheTitleFlashesOnItsTimerUntilStopped) {
    HeadlessPlatform platform;
    StartTitleFlash();
    PumpMessages();
    EXPECT_FALSE(HeadlessTitleFlashed());
    // Every 500 ms flips the title once: flashed at 500, normal at 1000, flashed at 1500. The pump
    // has to run after each wait for the timer to act.
    SleepMs(500);
    PumpMessages();
    EXPECT_TRUE(HeadlessTitleFlashed());
    SleepMs(500);
    PumpMessages();
    EXPECT_FALSE(HeadlessTitleFlashed());
    SleepMs(500);
    PumpMessages();
    StopTitleFlash();
    // No pump runs in between, so stopping itself must restore the title. The longer wait then
    // shows that no timer is left.
    EXPECT_FALSE(HeadlessTitleFlashed());
    SleepMs(2000);
    PumpMessages();
    EXPECT_FALSE(HeadlessTitleFlashed());
}

TEST(MainWindow, TheMouseCaptureGivesMovesToTheDeviceOnly) {
    HeadlessPlatform platform;
    ASSERT_TRUE(Host->windowCreate({false, 32, 32, 640, 480, 320, 240, 1024, 768, 1024, 768, "t"}));
    platform.Push(WM_MOUSEMOVE, 0, PointParam(100, 100));
    PumpMessages();
    int32_t x = 0, y = 0;
    // The client area starts at (32, 32) on the desktop, so client point 100 reads as 132.
    ASSERT_EQ(GetCursorPosition(&x, &y), 1);
    EXPECT_EQ(x, 132) << "the cursor's position is on the desktop";
    EXPECT_EQ(y, 132);

    BeginMouseCapture();
    EXPECT_TRUE(HeadlessRelativeMouse());
    platform.Push(WM_MOUSEMOVE, 0, PointParam(110, 95));
    PumpMessages();
    EXPECT_EQ(MouseStateValid, 1);
    EXPECT_EQ(MouseState.dx, 10);
    EXPECT_EQ(MouseState.dy, -5);
    EXPECT_EQ(CursorPosition.x, 100) << "no window message while captured";
    // Each pump renews the device state, so one without movement reads 0 instead of repeating the
    // 10.
    PumpMessages();
    EXPECT_EQ(MouseState.dx, 0);
    EndMouseCapture();
    EXPECT_FALSE(HeadlessRelativeMouse());
    ASSERT_EQ(GetCursorPosition(&x, &y), 1);
    EXPECT_EQ(x, 132) << "the cursor goes back where the capture began";
    PumpMessages();
    EXPECT_EQ(MouseStateValid, 0);
}

TEST(MainWindow, TheKeyboardDeviceSeesKeysByTheirScanCodes) {
    HeadlessPlatform platform;
    PumpMessages();
    EXPECT_EQ(KeyboardStateValid, 0) << "no window, no keyboard device";
    ASSERT_TRUE(Host->windowCreate({false, 32, 32, 640, 480, 320, 240, 1024, 768, 1024, 768, "t"}));
    // The device is indexed by scan code, not virtual key, and plain VK_SHIFT counts as the left
    // one. A held key reads 0x80, a released one 0.
    platform.Push(WM_KEYDOWN, VK_SHIFT);
    platform.Push(WM_KEYDOWN, VK_LEFT);
    PumpMessages();
    EXPECT_EQ(KeyboardStateValid, 1);
    EXPECT_EQ(KeyboardState[0x2A], 0x80); // left shift
    EXPECT_EQ(KeyboardState[0xCB], 0x80); // cursor left
    platform.Push(WM_KEYUP, VK_LEFT);
    PumpMessages();
    EXPECT_EQ(KeyboardState[0xCB], 0);
}

TEST(MainWindow, AnInterruptEndsTheSessionAndTheLoop) {
    HeadlessPlatform platform;
    // Must come before the raise, as SIGTERM's default action would end the test program.
    FaultTrapperInstall();
    testing::internal::CaptureStderr();
    std::raise(SIGTERM);
    // raise returns only after the handler has run, so the pump finds the signal waiting, sets the
    // flag and returns 0.
    EXPECT_EQ(PumpMessages(), 0);
    EXPECT_EQ(SessionEndingFlag, 1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Shut Down occurring..."), std::string::npos);
    EXPECT_FALSE(ShutdownSignalTake()) << "taken once";
}

TEST(MainWindow, WithoutAMouseDeviceTheCaptureRecentresThePointer) {
    HeadlessPlatform platform;
    ASSERT_TRUE(Host->windowCreate({false, 32, 32, 640, 480, 320, 240, 1024, 768, 1024, 768, "t"}));
    // Place and size arrive as messages too. The centre expected below is 32 + 640 / 2 = 352 and
    // 32 + 480 / 2 = 272.
    platform.Push(WM_MOVE, 0, PointParam(32, 32));
    platform.Push(WM_SIZE, 0, PointParam(640, 480));
    platform.Push(WM_MOUSEMOVE, 0, PointParam(100, 100));
    PumpMessages();
    int32_t x = 0, y = 0;

    // With the device the pointer is held by it; recentring leaves it alone.
    BeginMouseCapture();
    platform.Push(WM_MOUSEMOVE, 0, PointParam(110, 90));
    PumpMessages();
    RecentreCursor();
    GetCursorPosition(&x, &y);
    EXPECT_EQ(x, 142);
    EXPECT_EQ(y, 122);
    EndMouseCapture();
    RecentreCursor();
    GetCursorPosition(&x, &y);
    EXPECT_EQ(x, 132) << "not captured: nothing to recentre";

    // Without it the moves stay window messages, and the pointer goes back to the centre.
    HeadlessMouseDeviceRefuse(true);
    BeginMouseCapture();
    platform.Push(WM_MOUSEMOVE, 0, PointParam(150, 120));
    PumpMessages();
    EXPECT_EQ(MouseStateValid, 0);
    // Counted from (100, 100), the last move the window saw: 150 - 100 = 50 and 120 - 100 = 20.
    // The captured move to (110, 90) went to the device and does not enter here.
    EXPECT_EQ(MouseDelta.x, 50);
    EXPECT_EQ(MouseDelta.y, 20);
    RecentreCursor();
    GetCursorPosition(&x, &y);
    EXPECT_EQ(x, 32 + 320);
    EXPECT_EQ(y, 32 + 240);
    // The delta is cleared with the jump, so returning to the centre does not count as movement.
    EXPECT_EQ(MouseDelta.x, 0);
    EXPECT_EQ(MouseDelta.y, 0);
    EndMouseCapture();
}

TEST(MainWindow, TheWindowChangesItsPlaceInTheStackingOrderOnlyWhenItExists) {
    HeadlessPlatform platform;
    EXPECT_EQ(WindowToTop(), 0) << "no window yet";
    EXPECT_EQ(WindowTopmost(), 0);
    ASSERT_TRUE(Host->windowCreate({false, 32, 32, 640, 480, 320, 240, 1024, 768, 1024, 768, "t"}));
    // Each step starts from the state the one before left. WindowTopmost comes twice so that
    // WindowToBottom has both marks to take away.
    const struct {
        int (*call)();
        HeadlessStacking after;
    } steps[] = {
        {WindowToTop, {false, true}},  {WindowTopmost, {true, true}},    {WindowNotTopmost, {false, true}},
        {WindowTopmost, {true, true}}, {WindowToBottom, {false, false}}, {WindowToTop, {false, true}},
    };
    for (size_t i = 0; i < std::size(steps); i++) {
        EXPECT_EQ(steps[i].call(), 1) << i;
        EXPECT_EQ(HeadlessWindowStacking().topmost, steps[i].after.topmost) << i;
        EXPECT_EQ(HeadlessWindowStacking().aboveOthers, steps[i].after.aboveOthers) << i;
    }
    const HostWindowLayout layout = HeadlessWindow();
    EXPECT_EQ(layout.x, 32) << "never moved";
    EXPECT_EQ(layout.clientWidth, 640) << "never sized";
}

TEST(MainWindow, TheLastErrorIsShownInTheSystemsWords) {
    HeadlessPlatform platform;
    testing::internal::CaptureStderr();
    // Set right before the call, as library calls in between may change errno.
    errno = ENOENT;
    ReportLastError("Files");
    EXPECT_EQ(HeadlessLastMessageBox(), "Files: No such file or directory");
    errno = EACCES;
    ReportLastError("");
    EXPECT_EQ(HeadlessLastMessageBox(), ": Permission denied");
    // Ends the capture; the test library allows one at a time, so a later test could not begin its
    // own.
    testing::internal::GetCapturedStderr();
}
