/*
 * Tests how an answer, a cancel or a forced close of the text prompt reaches the window that
 * opened it. A test opens the prompt for an owner window, settles it through the dialog, and calls
 * TextPromptPoll, which passes the result on as text input events. TestWindows logs these events
 * across windows, so it is cleared wherever earlier ones would spoil a count.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "platform/dialog.h"
#include "platform/host/window_messages.h"
#include "platform/prompt.h"
#include "support/harness.h"
#include "support/window_fixture.h"
#include "ui/prompt_window.h"
#include "ui/window_manager.h"

namespace {

// The events and widgets logs run in parallel, one entry per event. For text input the logged
// value is 0 for a cancel or close and 1 for an answer.
int TextInputs(int flag) {
    int count = 0;
    for (size_t i = 0; i < TestWindows.events.size(); i++)
        if (TestWindows.events[i] == WindowEvent::OnTextInput && TestWindows.widgets[i] == flag) count++;
    return count;
}

} // namespace

TEST(TextPrompt, ACancelIsReportedTwiceAndAnAnswerThenAClose) {
    WindowScreen screen;
    WindowRecord* w = WindowCreate(TestWindowDefinition);
    TextPromptOpen(0, 0, 0, TestButton, *w);
    ASSERT_TRUE(PromptIsOpen());
    ASSERT_TRUE(DialogCancel());
    TextPromptPoll();
    EXPECT_EQ(TextInputs(0), 2);
    EXPECT_EQ(TextPrompt.ownerClass, 0xFF);

    TestWindows = {};
    TextPromptOpen(0, 0, 0, TestButton, *WindowFind(TestWindowClassA));
    // The answer passes through the filter: the braces, bar and tilde drop out, leaving "Big
    // Wheel".
    ASSERT_TRUE(DialogAnswer("Big {Wheel}|~"));
    TextPromptPoll();
    EXPECT_EQ(TextInputs(1), 1);
    EXPECT_EQ(TextInputs(0), 1);
    EXPECT_STREQ(TextPrompt.text, "Big Wheel");
}

TEST(TextPrompt, AnOwnerClosedMeanwhileIsToldNothing) {
    WindowScreen screen;
    WindowRecord* w = WindowCreate(TestWindowDefinition);
    TextPromptOpen(0, 0, 0, TestButton, *w);
    WindowClose(WindowFind(TestWindowClassA));
    // Cleared after the close, so that only events sent by the poll could show up.
    TestWindows = {};
    TextPromptPoll();
    EXPECT_TRUE(TestWindows.events.empty());
    EXPECT_FALSE(PromptIsOpen());
}

TEST(TextPrompt, TheFilterKeepsOnlyWhatGameTextsMayHold) {
    // A writable array, because the filter edits the text in place.
    char text[] = "A{b}|c~\x7f\x01\xa3\xbf\xff";
    TextPromptFilter(text);
    EXPECT_STREQ(text, "Abc\xa3\xbf\xff");
}

TEST(TextPrompt, APromptOpenedOnTheAnswerStaysOpen) {
    WindowScreen screen;
    static int answers = 0;
    answers = 0;
    static constexpr WindowEvents AsksAgain{
        .textInput = [](WindowRecord& w, WidgetIndex widget, const char* text) {
            // Null text is a cancel or close and leaves the counter alone. Only the first answer
            // opens another prompt, which the poll still delivering that answer must not close.
            if (text != nullptr && answers++ == 0) TextPromptOpen(0, 0, 0, widget, w);
        }};
    static const WindowDefinition Asking{.windowClass = TestWindowClassB,
                                         .width = 100,
                                         .height = 100,
                                         .widgets = TestWindowDefinition.widgets,
                                         .events = &AsksAgain};
    WindowRecord* w = WindowCreate(Asking);
    TextPromptOpen(0, 0, 0, 3, *w);
    ASSERT_TRUE(DialogAnswer("first"));
    TextPromptPoll();
    EXPECT_TRUE(PromptIsOpen());
    EXPECT_EQ(TextPrompt.ownerClass, TestWindowClassB);
    // The prompt is shared state, so it is closed before the next test.
    TextPromptClose();
}

// The display changing under the game makes it select its display mode again, and a prompt open
// at that moment is closed as if it had been cancelled.
TEST(TextPrompt, ADisplayReselectClosesThePromptAndTellsTheOwner) {
    GameHarness game;
    game.RunUntilTitle();
    WindowRecord* w = WindowCreate(TestWindowDefinition);
    ASSERT_NE(w, nullptr);
    TextPromptOpen(0, 0, 0, TestButton, *w);
    ASSERT_TRUE(PromptIsOpen());
    TestWindows = {};
    game.Push(WM_DISPLAYCHANGE, 32, PointParam(1024, 768));
    game.RunFrames(1);
    EXPECT_FALSE(PromptIsOpen());
    EXPECT_EQ(TextPrompt.ownerClass, 0xFF);
    // One report here, where a cancel in the dialog gives two.
    EXPECT_EQ(TextInputs(0), 1);
    EXPECT_NE(WindowFind(TestWindowClassA), nullptr);
}
