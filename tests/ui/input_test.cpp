/*
 * Feeds scripted pointer events to InputStateMachine and checks which events the windows get, how
 * the input state changes, and where tooltips, dropdowns and the error window open and draw. Each
 * test builds a WindowScreen before it opens windows, and the event log in TestWindows shows what
 * a window was sent. Input, tooltip and dropdown state is global, so tests that depend on a
 * starting value set or reset it themselves. A Move stands for one frame: it advances the hold
 * count and adds FrameDeltaMs to the timers, so time in these tests is a number of moves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/game_tick.h"
#include "gfx/text_draw.h"
#include "gfx/text_format.h"
#include "paint/viewport_record.h"
#include "platform/files.h"
#include "support/game_data.h"
#include "support/window_fixture.h"
#include "ui/input.h"
#include "ui/dirty_blocks.h"
#include "ui/error_window.h"
#include "ui/tooltip.h"
#include "ui/window_manager.h"

namespace {

WindowRecord* OpenAt(int32_t x, int32_t y) {
    WindowRecord* w = WindowCreateAt(TestWindowDefinition, x, y, 200, 150, 0);
    WindowScrollsInit(*w);
    return w;
}

// Widget edges are relative to the window, so its origin is added to get the screen point that
// InputStateMachine takes. Halves round down: edges 10 and 89 in a window at x 100 give 149.
ScreenPoint Centre(const WindowRecord& w, WidgetIndex widget) {
    const WidgetRecord& r = w.widgets[widget];
    return {w.x + (r.left + r.right) / 2, w.y + (r.top + r.bottom) / 2};
}

// Counts over the whole log, so a test with two presses sees the sum of both.
int Count(WindowEvent event) {
    return int(std::count(TestWindows.events.begin(), TestWindows.events.end(), event));
}

} // namespace

TEST(MouseInput, HoldingARepeatButtonRepeatsAtSixteenThenEveryFourth) {
    WindowScreen screen;
    WindowRecord* w = OpenAt(100, 100);
    const ScreenPoint at = Centre(*w, TestButton);
    InputStateMachine(at.x, at.y, PointerEvent::LeftPress);
    EXPECT_EQ(InputState, InputStateWidgetPressed);
    std::vector<uint16_t> countsAtRepeat;
    // With one count per move, 27 moves reach 28 only because the press itself has already counted
    // one. A shorter loop would miss the last repeat.
    for (int move = 0; move < 27; move++) {
        const size_t before = TestWindows.events.size();
        InputStateMachine(at.x, at.y, PointerEvent::Move);
        // The log grows only on a move that sent something, so this keeps the hold count of each
        // repeat and skips the silent moves between.
        if (TestWindows.events.size() > before) countsAtRepeat.push_back(PressedWidget.holdCount);
    }
    EXPECT_EQ(countsAtRepeat, (std::vector<uint16_t>{16, 20, 24, 28}));
    // One event from the press and four from the repeats at 16, 20, 24 and 28.
    EXPECT_EQ(Count(WindowEvent::OnMouseDown), 5);
}

TEST(MouseInput, AReleaseOffTheButtonSendsNothingAndBackOnItClicks) {
    WindowScreen screen;
    WindowRecord* w = OpenAt(100, 100);
    const ScreenPoint at = Centre(*w, TestButton);
    InputStateMachine(at.x, at.y, PointerEvent::LeftPress);
    // 150 pixels to the right is off the button, but the press is still held, so only its pressed
    // look goes away.
    InputStateMachine(at.x + 150, at.y, PointerEvent::Move);
    EXPECT_FALSE(InputFlags & InputFlagWidgetShownPressed);
    InputStateMachine(at.x + 150, at.y, PointerEvent::LeftRelease);
    EXPECT_EQ(Count(WindowEvent::OnMouseUp), 0);

    // The second round leaves the button and comes back before the release. As the first round
    // logged no OnMouseUp, the count of 1 below belongs to this one alone.
    InputStateMachine(at.x, at.y, PointerEvent::LeftPress);
    InputStateMachine(at.x + 150, at.y, PointerEvent::Move);
    InputStateMachine(at.x, at.y, PointerEvent::Move);
    EXPECT_TRUE(InputFlags & InputFlagWidgetShownPressed);
    InputStateMachine(at.x, at.y, PointerEvent::LeftRelease);
    EXPECT_EQ(Count(WindowEvent::OnMouseUp), 1);
    EXPECT_EQ(TestWindows.widgets.back(), TestButton);
}

TEST(MouseInput, ACaptionDragKeepsThePointerBetweenTheToolbars) {
    WindowScreen screen;
    WindowRecord* w = OpenAt(100, 100);
    const ScreenPoint at = Centre(*w, TestCaption);
    InputStateMachine(at.x, at.y, PointerEvent::LeftPress);
    EXPECT_EQ(InputState, InputStateWindowMove);
    // The pointer goes to row 0 but is taken as row 31, so the window moves up by at.y - 31 only.
    // Sideways the full 20 pixels count, from 100 to 120.
    InputStateMachine(at.x + 20, 0, PointerEvent::Move);
    w = WindowFind(TestWindowClassA);
    EXPECT_EQ(w->y, 100 + 31 - at.y);
    EXPECT_EQ(w->x, 120);
    // At the bottom the pointer is held at 480 - 36 = 444, though it is really at 479. The offset
    // is still measured from the row of the press, at.y.
    InputStateMachine(at.x + 20, 479, PointerEvent::Move);
    InputStateMachine(at.x + 20, 479, PointerEvent::LeftRelease);
    EXPECT_EQ(WindowFind(TestWindowClassA)->y, 100 + 480 - 36 - at.y);
    EXPECT_EQ(InputState, InputStateNormal);
}

TEST(MouseInput, AHeldScrollArrowScrollsTwoPixelsAMove) {
    WindowScreen screen;
    WindowRecord* w = OpenAt(100, 100);
    const WidgetRecord& s = w->widgets[TestScroll];
    const int32_t x = w->x + s.right - 5, y = w->y + s.bottom - 11 - 5; // the down arrow
    InputStateMachine(x, y, PointerEvent::LeftPress);
    EXPECT_EQ(InputState, InputStateScrollBar);
    // The press scrolls by 2 at once, before any move; the three moves below add 2 each, which
    // gives 8.
    EXPECT_EQ(w->scrolls[0].verticalOffset, 2);
    for (int move = 0; move < 3; move++)
        InputStateMachine(x, y, PointerEvent::Move);
    EXPECT_EQ(w->scrolls[0].verticalOffset, 8);
    InputStateMachine(x, y, PointerEvent::LeftRelease);
    EXPECT_EQ(w->scrolls[0].flags & ScrollFlagsHeld, 0);
}

TEST(MouseInput, AThumbDragOverNoTrackMovesNothing) {
    WindowScreen screen;
    // A view of 20 x 20 pixels leaves no track for a thumb, while the content is 1000 high.
    // Scaling a drag by the track's length has nothing to divide by here, so the offset has to
    // stay 0.
    static constexpr WidgetRecord Tiny[] = {MakeWidget(WidgetType::Frame, 1, 0, 199, 0, 149),
                                            MakeWidget(WidgetType::ScrollView, 1, 10, 29, 10, 29, 2),
                                            WidgetEnd()};
    static const WindowDefinition Cramped{
        .windowClass = TestWindowClassB, .width = 200, .height = 150, .widgets = Tiny, .enabledWidgets = 2};
    WindowRecord* w = WindowCreateAt(Cramped, 100, 100, 200, 150, 0);
    WindowScrollsInit(*w);
    w->scrolls[0].contentHeight = 1000;
    // The drag is set up by hand, as if the vertical thumb of widget 1 had been pressed at row
    // 115. The move to row 120 is then a drag of 5 pixels.
    PressedWidget = {TestWindowClassB, 0, 1, 0};
    InputState = InputStateScrollBar;
    ScrollPress = {ScrollPart::VerticalThumb, 0};
    DragWindow.lastY = 115;
    InputStateMachine(125, 120, PointerEvent::Move);
    EXPECT_EQ(w->scrolls[0].verticalOffset, 0);
}

TEST(MouseInput, ThePressThatClosesTheErrorWindowFindsTheWindowBelow) {
    WindowScreen screen;
    WindowRecord* w = OpenAt(220, 160);
    const ScreenPoint at = Centre(*w, TestButton);
    extern void ErrorWindowOpen(uint16_t, uint16_t);
    ErrorWindowOpen(1, 2);
    ASSERT_NE(WindowFind(WindowClassError), nullptr);
    // A single press does two things: it closes the error window, then reaches the button beneath
    // it, which gets its OnMouseDown without a second click.
    InputStateMachine(at.x, at.y, PointerEvent::LeftPress);
    EXPECT_EQ(WindowFind(WindowClassError), nullptr);
    EXPECT_EQ(Count(WindowEvent::OnMouseDown), 1);
}

TEST(Tooltips, ATooltipOpensBelowThePointer) {
    WindowScreen screen;
    WindowRecord* w = OpenAt(100, 100);
    TooltipReset();
    // A value other than zero, so that the check at the end proves that opening the tooltip sets
    // the time back to 0.
    TooltipState.sinceVisible = 2000;
    TooltipOpen(w, TestButton, 150, 125);
    WindowRecord* tip = WindowFind(WindowClassTooltip);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->y, 125 + 26);
    EXPECT_EQ(TooltipState.sinceVisible, 0);
}

TEST(Tooltips, ATooltipNearTheBottomOpensAboveThePointer) {
    WindowScreen screen;
    WindowRecord* w = OpenAt(100, 320);
    TooltipOpen(w, TestButton, 150, 470);
    WindowRecord* tip = WindowFind(WindowClassTooltip);
    ASSERT_NE(tip, nullptr);
    // Below the pointer the tooltip would start at 470 + 26 = 496, off the 480 rows. Above it
    // starts at 436, which is less than the limit of 448, so 436 is expected.
    EXPECT_EQ(tip->y, 470 - 34 > 480 - 32 ? 480 - 32 : 470 - 34);
}

TEST(Tooltips, ShownAfterASecondGoneAfterSixUntilThePointerLeaves) {
    WindowScreen screen;
    WindowRecord* w = OpenAt(100, 100);
    const ScreenPoint at = Centre(*w, TestButton);
    FrameDeltaMs = 100;
    InputReset();
    TooltipReset();
    TooltipTimeAdvance(2000);
    int frame = 0;
    // On leaving the loop, frame is the number of moves made. The bound of 20 ends the loop if no
    // tooltip comes, and the check below then fails.
    for (; frame < 20 && WindowFind(WindowClassTooltip) == nullptr; frame++)
        InputStateMachine(at.x, at.y, PointerEvent::Move);
    EXPECT_EQ(frame, 10); // ten moves of 100 ms
    for (frame = 0; frame < 70 && WindowFind(WindowClassTooltip) != nullptr; frame++)
        InputStateMachine(at.x, at.y, PointerEvent::Move);
    // 60 moves of 100 ms are the six seconds the tooltip stays.
    EXPECT_EQ(frame, 60);
    // The pointer rests on the same button for three more seconds, well over the one second that
    // opened the tooltip, and it must not come back.
    for (frame = 0; frame < 30; frame++)
        InputStateMachine(at.x, at.y, PointerEvent::Move);
    EXPECT_EQ(WindowFind(WindowClassTooltip), nullptr);
}

namespace {

// A text of the small font exactly `width` pixels wide, from two letters; empty when none gives it.
std::string SmallTextOfWidth(int32_t width) {
    // MeasureTextWidth is given no font, so the small one is made current first. It stays current
    // after the return.
    FontBase = FontBaseSmall;
    for (char wide : std::string("mwdo"))
        for (char narrow : std::string("il.j1")) {
            // A text measures its letters' advances less the last letter's spacing pixel.
            const int32_t a = MeasureTextWidth(std::string(2, wide).c_str()) -
                              MeasureTextWidth(std::string(1, wide).c_str());
            const int32_t b = MeasureTextWidth(std::string(2, narrow).c_str()) -
                              MeasureTextWidth(std::string(1, narrow).c_str());
            // The trailing spacing pixel is put back, so that whole advances can be added up to
            // this number.
            const int32_t advances = width + 1;
            // Takes as many wide letters as fit, then fewer, until narrow ones fill the rest
            // exactly. With advances of 11 and 3 and a width of 100, 101 is to be filled: 9 and 8
            // wide letters leave 2 and 13, but 7 leave 24, which is 8 narrow ones.
            for (int32_t n = advances / a; n >= 0; n--) {
                if ((advances - n * a) % b != 0) continue;
                std::string text =
                    std::string(size_t(n), wide) + std::string(size_t((advances - n * a) / b), narrow);
                // The finished text is measured as a whole, since the sum is right only if
                // advances simply add up. Otherwise the search goes on.
                if (MeasureTextWidth(text.c_str()) == width) return text;
            }
        }
    return {};
}

// A window whose button's tooltip is the string it is given.
std::string TooltipString;
constexpr uint16_t TextOnlyAString = 2293;
constexpr WidgetRecord TipWidgets[] = {
    MakeWidget(WidgetType::Frame, 1, 0, 199, 0, 149),
    MakeWidget(WidgetType::TextButton, 1, 10, 89, 20, 33, 0, TextOnlyAString), WidgetEnd()};
constexpr WindowEvents TipEvents{.tooltip = [](WindowRecord&, WidgetIndex) {
    // Reads TooltipString when the tooltip is asked for, so a test can change the string without
    // another window definition. The registered string becomes argument 0 of TextOnlyAString.
    FormatArgsSet32(0, FormatStringRegister(TooltipString.c_str()));
    return true;
}};
const WindowDefinition TipWindow{.windowClass = TestWindowClassC,
                                 .width = 200,
                                 .height = 150,
                                 .widgets = TipWidgets,
                                 .enabledWidgets = 1u << 1,
                                 .events = &TipEvents};

} // namespace

TEST(Tooltips, TextWiderThanTwoHundredPixelsWrapsIntoTenPixelLines) {
    LoadGameDataForTest();
    WindowScreen screen;
    // Up to the limit the box is the text plus 4 pixels wide, and its height is 10 for each line
    // plus 4. The third line comes at 342, long before two lines of 196 pixels would be full at
    // 392, so the height does not follow from dividing by 196.
    const struct {
        int32_t textWidth, width, height;
    } cases[] = {
        {100, 104, 14}, // one line, 2 pixels each side
        {196, 200, 14}, // just fits
        {197, 200, 24}, // one pixel more takes a second line
        {300, 200, 24}, {341, 200, 24}, {342, 200, 34},
    };
    for (const auto& c : cases) {
        TooltipString = SmallTextOfWidth(c.textWidth);
        ASSERT_FALSE(TooltipString.empty()) << c.textWidth;
        // Removes the window of the case before; the first time round there is none.
        WindowCloseByClass(TestWindowClassC);
        WindowRecord* w = WindowCreateAt(TipWindow, 100, 100, 200, 150, 0);
        ASSERT_NE(w, nullptr);
        // The pointer rests on the button until the tooltip comes.
        FrameDeltaMs = 100;
        // Both resets are needed in each case, or the hover time of the case before would count
        // towards this one.
        InputReset();
        TooltipReset();
        TooltipTimeAdvance(2000);
        // The button covers x 110 to 189 and y 120 to 133 on the screen, so 150, 127 is its
        // middle.
        for (int move = 0; move < 20 && WindowFind(WindowClassTooltip) == nullptr; move++)
            InputStateMachine(150, 127, PointerEvent::Move);
        const WindowRecord* tip = WindowFind(WindowClassTooltip);
        ASSERT_NE(tip, nullptr) << c.textWidth;
        EXPECT_EQ(tip->width, c.width) << c.textWidth;
        EXPECT_EQ(tip->height, c.height) << c.textWidth;
        EXPECT_EQ(tip->x, 150 - c.width / 2) << c.textWidth;
        // A tooltip left open would end the next case's waiting loop at once, and the old box
        // would be measured.
        TooltipClose();
    }
}

namespace {

// Words just over half a tooltip line each: every word takes a line of its own, more lines than the
// box is sized for.
std::string LongWordsText(int words) {
    std::string text;
    for (int i = 0; i < words; i++) text += (i ? " " : "") + std::string(24, 'W');
    return text;
}

// How many pixels outside the window differ from the screen without it.
int InkOutside(const std::vector<uint8_t>& pixels, const std::vector<uint8_t>& before, const WindowRecord& w) {
    int ink = 0;
    for (int32_t y = 0; y < 480; y++)
        for (int32_t x = 0; x < 640; x++) {
            // The right and bottom edges are exclusive: a window at x 100 and 200 wide covers
            // columns 100 to 299.
            const bool inside = x >= w.x && x < w.x + w.width && y >= w.y && y < w.y + w.height;
            ink += !inside && pixels[size_t(y * 640 + x)] != before[size_t(y * 640 + x)];
        }
    return ink;
}

} // namespace

TEST(Tooltips, ATooltipDropdownOrErrorTextNeverLeavesItsWindowHoweverLong) {
    LoadGameDataForTest();
    const std::string text = LongWordsText(12);
    const std::string second = LongWordsText(3);
    // Each case opens one kind of window with text far too long for it. The functions capture
    // nothing, which lets them be stored as plain function pointers.
    const struct {
        const char* name;
        WindowClass windowClass;
        void (*open)(const std::string& text, const std::string& second);
    } cases[] = {
        {"tooltip", WindowClassTooltip,
         [](const std::string& t, const std::string&) {
             TooltipString = t;
             TooltipReset();
             TooltipState.sinceVisible = 2000;
             // The button's window is below the screen's last row, so that only the tooltip shows.
             TooltipOpen(WindowCreateAt(TipWindow, 100, 480, 200, 150, 0), 1, 150, 127);
         }},
        {"dropdown", WindowClassDropdown,
         [](const std::string& t, const std::string&) {
             DropdownOpen(3, 1, 100, 100, 12, 60, false);
             // The rows are filled after the list is opened but before the next redraw, so the
             // long text is what gets painted.
             for (int k = 0; k < 3; k++) {
                 DropdownItems.texts[k] = TextOnlyAString;
                 StoreLittle32(DropdownItems.arguments[k], FormatStringRegister(t.c_str()));
             }
         }},
        {"error", WindowClassError,
         [](const std::string& t, const std::string& m) {
             // Both messages are TextOnlyAString, and each takes one 32-bit argument: the first at
             // offset 0, the second right after it at offset 4.
             FormatArgsSet32(0, FormatStringRegister(t.c_str()));
             FormatArgsSet32(4, FormatStringRegister(m.c_str()));
             ErrorWindowOpen(TextOnlyAString, TextOnlyAString);
         }},
    };
    for (const auto& c : cases) {
        WindowScreen screen;
        OpenBackdrop();
        ScreenRectInvalidate(0, 0, 640, 480);
        screen.Redraw();
        // A copy, because the next redraw paints over screen.pixels.
        const std::vector<uint8_t> before = screen.pixels;
        c.open(text, second);
        const WindowRecord* w = WindowFind(c.windowClass);
        ASSERT_NE(w, nullptr) << c.name;
        // The whole screen is redrawn, as after a display change.
        ScreenRectInvalidate(0, 0, 640, 480);
        screen.Redraw();
        EXPECT_EQ(InkOutside(screen.pixels, before, *w), 0) << c.name;
    }
}

TEST(Dropdowns, AFiveRowListNearTheBottomOpensAboveItsOwner) {
    WindowScreen screen;
    DropdownOpen(5, 1, 100, 450, 12, 100, false);
    WindowRecord* list = WindowFind(WindowClassDropdown);
    ASSERT_NE(list, nullptr);
    // Five rows of 10 pixels and 12 for the margins make 62. Below the owner the list would run
    // past row 480, so its bottom edge sits on the owner's top, 450.
    EXPECT_EQ(list->height, 62);
    EXPECT_EQ(list->y, 450 - 62);
    EXPECT_EQ(list->width, 104);
    // A request for 60 rows is cut down to the capacity.
    DropdownOpen(60, 1, 100, 10, 12, 100, false);
    EXPECT_EQ(DropdownItems.count, DropdownItemCapacity);
}

TEST(Dropdowns, SeparatorsAndDisabledRowsCannotBeChosen) {
    WindowScreen screen;
    WindowRecord* owner = OpenAt(100, 40);
    const ScreenPoint at = Centre(*owner, TestButton);
    // The owner's button is pressed first, so that the release at the end finishes a press that
    // began on it.
    InputStateMachine(at.x, at.y, PointerEvent::LeftPress);
    DropdownOpen(36, 1, owner->x + 10, owner->y + 20, 14, 100, false);
    for (int i = 0; i < 36; i++)
        DropdownItems.texts[i] = 100;
    // A text of 0 makes row 1 a separator.
    DropdownItems.texts[1] = 0;
    DropdownItems.disabled = uint64_t{1} << 35; // past the 32 bits of a word
    WindowRecord* list = WindowFind(WindowClassDropdown);
    // The middle of a row: 6 pixels of margin, 10 for each row above, then half a row. Row 35 is
    // at 6 + 350 + 5 = 361 below the list's top.
    auto rowY = [&](int row) { return list->y + 6 + 10 * row + 5; };
    EXPECT_EQ(DropdownRowAt(*list, list->x + 5, rowY(1), true), -1);
    EXPECT_EQ(DropdownRowAt(*list, list->x + 5, rowY(35), true), -1);
    // The enabled neighbour of the disabled row is found, so the -1 for row 35 does not come from
    // missing the list.
    EXPECT_EQ(DropdownRowAt(*list, list->x + 5, rowY(34), true), 34);
    InputStateMachine(list->x + 5, rowY(1), PointerEvent::LeftRelease);
    EXPECT_EQ(Count(WindowEvent::OnDropdown), 0);
}

TEST(MouseInput, ARightDragMovesTheViewTargetAndOnlyAStillPressIsAClick) {
    WindowScreen screen;
    static constexpr WidgetRecord ViewWidgets[] = {
        MakeWidget(WidgetType::Viewport, 1, 0, 199, 0, 149, WidgetContentBorder), WidgetEnd()};
    static const WindowDefinition View{
        .windowClass = TestWindowClassB, .width = 200, .height = 150, .widgets = ViewWidgets};
    // This flag word is global, so its value is kept and put back at the end.
    const uint16_t titleFlags = TitleModeFlags;
    TitleModeFlags = 0;
    WindowRecord* w = WindowCreateAt(View, 100, 100, 200, 150, 0);
    ViewportRecord viewport = ViewportMake(100, 100, 200, 150, 0, 0, 1);
    w->viewport = &viewport;
    FrameDeltaMs = 100;

    InputStateMachine(150, 150, PointerEvent::RightPress);
    EXPECT_EQ(InputState, InputStateViewportRight);
    // During a right drag the coordinates are the movement since the last event, not a position.
    // 0, 0 means held still, which adds only the frame's 100 ms to the timer.
    InputStateMachine(0, 0, PointerEvent::Move);
    EXPECT_EQ(DragWindow.rightDragTimer, 100);
    InputStateMachine(0, 0, PointerEvent::RightRelease);
    EXPECT_EQ(InputState, InputStateReset);

    InputStateMachine(150, 150, PointerEvent::RightPress);
    InputStateMachine(48, 24, PointerEvent::Move);
    // Any movement puts the timer at 1000 in one step, where a still frame gave 100, so this press
    // is too long to be a click.
    EXPECT_EQ(DragWindow.rightDragTimer, 1000);
    EXPECT_EQ(w->viewTargetX, 96); // the movement << zoom
    EXPECT_EQ(w->viewTargetY, 48);
    InputStateMachine(0, 0, PointerEvent::RightRelease);
    // The viewport is a local that is destroyed before screen, so the window must let go of it
    // first. The checks here are all EXPECT, which lets a failed one still reach these lines.
    w->viewport = nullptr;
    TitleModeFlags = titleFlags;
}
