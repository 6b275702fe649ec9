/*
 * Moves, scrolls and allots views through the viewport code, then reads back viewX, the rectangles
 * presented and the pixels of the screen. Tests over ViewWindow measure only positions, slots and
 * presented areas, while those over LandViewWindow have a real picture and compare it with a fresh
 * painting. PresentedRects is shared state, so a test that reads it sets its count to zero just
 * before the moves it measures. The WindowScreen has to exist before a window is created on it.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/map.h"
#include "paint/land_paint_fixture.h"
#include "paint/viewport_render.h"
#include "platform/host/headless/headless_host.h"
#include "support/window_fixture.h"
#include "ui/dirty_blocks.h"
#include "ui/viewport_manager.h"
#include "ui/window_manager.h"

namespace {

// View and window both fill the 640 x 480 screen, so presented areas can be compared with 640 *
// 480 directly.
WindowRecord* ViewWindow() {
    WindowRecord* w = WindowCreateAt(TestWindowDefinition, 0, 0, 640, 480, WindowCreateStickToBack);
    ViewportCreate(*w, 0, 0, 640, 480, 0, 2048, 2048, 0);
    return w;
}

// Right and bottom are inclusive, hence the + 1: a rectangle from 1 to 639 is 639 wide.
// Overlapping rectangles would be counted twice.
int32_t PresentedArea() {
    int32_t area = 0;
    for (int i = 0; i < PresentedRects.count; i++) {
        const PresentedRect& r = PresentedRects.rects[i];
        area += (r.right - r.left + 1) * (r.bottom - r.top + 1);
    }
    return area;
}

} // namespace

TEST(Viewports, SmoothScrollingTakesAnEighthOfTheRestAndEndsOnTheTarget) {
    MapReset();
    WindowScreen screen;
    WindowRecord* w = ViewWindow();
    const int16_t start = w->viewport->viewX;
    w->viewTargetX = int16_t(start + 80);
    w->flags |= WindowFlagSmoothScroll;
    std::vector<int> steps;
    // The loop ends when the flag goes off. The limit of 40 frames keeps a scroll that never
    // arrives from hanging the test.
    for (int frame = 0; frame < 40 && (w->flags & WindowFlagSmoothScroll); frame++) {
        const int16_t before = w->viewport->viewX;
        ViewportUpdate(*w);
        if (w->viewport->viewX != before) steps.push_back(w->viewport->viewX - before);
    }
    // This must stop the test when it fails, because begin() + 8 below would run past the end of a
    // shorter vector.
    ASSERT_GE(steps.size(), 8u);
    // Each step is an eighth of the rest, rounded up: 80 gives 10, 70 gives 9, 61 gives 8, down to
    // 30, which gives 4. Rounded down, a rest below 8 would give no step and the view would stop
    // short.
    EXPECT_EQ(std::vector<int>(steps.begin(), steps.begin() + 8),
              (std::vector<int>{10, 9, 8, 7, 6, 5, 5, 4}));
    EXPECT_EQ(w->viewport->viewX, start + 80);
}

TEST(Viewports, AShiftOfTheWholeWidthRepaintsItAndOneLessMovesThePicture) {
    MapReset();
    WindowScreen screen;
    WindowRecord* w = ViewWindow();
    ViewportRecord& v = *w->viewport;
    PresentedRects.count = 0;
    ViewportMove(*w, v, v.viewX + 640, v.viewY);
    EXPECT_EQ(PresentedArea(), 640 * 480);
    PresentedRects.count = 0;
    // One column of the old picture stays in view and lands at x 0, so columns 1 to 639 are new.
    ViewportMove(*w, v, v.viewX + 639, v.viewY);
    EXPECT_EQ(PresentedArea(), 639 * 480);
    ASSERT_EQ(PresentedRects.count, 1);
    EXPECT_EQ(PresentedRects.rects[0].left, 1);
}

namespace {

// A window that is all view, as the main view is, over the fixture's land, drawn once.
WindowRecord* LandViewWindow(WindowScreen& screen) {
    LoadGameDataForTest();
    land_paint_fixture::FixtureLandPark();
    // Static, because the window goes on using its definition and widgets after this function
    // returns.
    static constexpr WidgetRecord Widgets[] = {MakeWidget(WidgetType::Viewport, 0, 0, 0, 639, 0, 479),
                                               WidgetEnd()};
    static constexpr WindowDefinition AllView{
        .windowClass = TestWindowClassB,
        .width = 640,
        .height = 480,
        .widgets = Widgets,
        .draw = [](WindowRecord& w, const DrawTarget& target) { ViewportRender(*w.viewport, target); }};
    WindowRecord* w = WindowCreateAt(AllView, 0, 0, 640, 480, WindowCreateStickToBack);
    // Half of a 32-unit tile is added to aim at its middle instead of its corner.
    constexpr int32_t Centre = land_paint_fixture::CentreTile * 32 + 16;
    ViewportCreate(*w, 0, 0, 640, 480, 0, Centre, Centre, Surface(24, 24).baseHeight * 4);
    // The picture must be on the screen before a test moves the view, since a move reuses the
    // pixels already there.
    screen.Redraw();
    return w;
}

// The pixels of the screen that differ from the view painted afresh, counted where that painting
// covers the view (painted over two backgrounds, it leaves the same pixel); fewer covered than half
// the view counts as a difference too.
int DifferentFromAFreshView(const ViewportRecord& v, const std::vector<uint8_t>& screen) {
    std::vector<uint8_t> fresh(640 * 480, 0), freshOverWhite(640 * 480, 255);
    ViewportRender(v, {fresh.data(), 0, 0, 640, 480, 0, 0});
    ViewportRender(v, {freshOverWhite.data(), 0, 0, 640, 480, 0, 0});
    int different = 0, painted = 0;
    for (size_t i = 0; i < fresh.size(); i++) {
        if (fresh[i] != freshOverWhite[i]) continue;
        painted++;
        different += fresh[i] != screen[i];
    }
    // With 153600 painted pixels or fewer the result is 307200, so a view that paints almost
    // nothing cannot pass as equal.
    return painted > 640 * 480 / 2 ? different : int(fresh.size());
}

} // namespace

TEST(Viewports, AMovedPictureIsTheViewPaintedAfresh) {
    WindowScreen screen;
    WindowRecord* w = LandViewWindow(screen);
    ViewportRecord& v = *w->viewport;
    // Shifts that are and are not whole strips, both ways, up to one pixel less than the view.
    const struct {
        int32_t dx, dy;
    } shifts[] = {{32, 0}, {-48, 24}, {7, -3}, {639, 0}, {0, -479}, {-200, 100}};
    for (const auto& shift : shifts) {
        // Each shift starts where the last one left the view, so a wrong pixel can also show up in
        // a later comparison.
        ViewportMove(*w, v, v.viewX + shift.dx, v.viewY + shift.dy);
        screen.Redraw();
        EXPECT_EQ(DifferentFromAFreshView(v, screen.pixels), 0) << shift.dx << ", " << shift.dy;
    }
}

TEST(Viewports, AViewMovedWhileNobodyWatchesIsPaintedOnlyOnceSeen) {
    WindowScreen screen;
    WindowRecord* w = LandViewWindow(screen);
    ViewportRecord& v = *w->viewport;
    HeadlessWatchedSet(false);
    PresentedRects.count = 0;
    ViewportMove(*w, v, v.viewX + 40, v.viewY - 24);
    ViewportMove(*w, v, v.viewX - 7, v.viewY + 3);
    EXPECT_EQ(PresentedRects.count, 0);
    // Switched back before the redraw, which then has to show both moves at once; the setting
    // would otherwise also outlast this test.
    HeadlessWatchedSet(true);
    screen.Redraw();
    EXPECT_EQ(DifferentFromAFreshView(v, screen.pixels), 0);
}

TEST(Viewports, ADragFarOffTheMapStopsWithinReach) {
    MapReset();
    WindowScreen screen;
    WindowRecord* w = ViewWindow();
    w->viewTargetX = int16_t(w->viewTargetX - 20000);
    ViewportUpdate(*w);
    const int16_t clamped = w->viewport->viewX;
    // The target goes another 500 to the left, so an unchanged viewX shows that the first update
    // had already reached the limit.
    w->viewTargetX = int16_t(w->viewTargetX - 500);
    ViewportUpdate(*w);
    EXPECT_EQ(w->viewport->viewX, clamped);
}

TEST(Viewports, AWindowReusesItsViewAndWithNoneFreeHasNone) {
    WindowScreen screen;
    WindowRecord* w = ViewWindow();
    ViewportRecord* first = w->viewport;
    EXPECT_EQ(ViewportCreate(*w, 0, 0, 100, 100, 0, 0, 0, 0), first);
    // Counting starts at 1 because the first window still holds one slot; the loop takes all the
    // others.
    for (int i = 1; i < ViewportSlotCount; i++) {
        WindowRecord* other = WindowCreateAt(TestWindowDefinition, 0, 32, 100, 100, WindowCreateStickToFront);
        other->number = uint16_t(i);
        ASSERT_NE(ViewportCreate(*other, 0, 32, 100, 100, 0, 0, 0, 0), nullptr);
    }
    WindowRecord* last = WindowCreateAt(TestWindowDefinition, 0, 32, 100, 100, WindowCreateStickToFront);
    last->number = 99;
    EXPECT_EQ(ViewportCreate(*last, 0, 32, 100, 100, 0, 0, 0, 0), nullptr);
    EXPECT_EQ(last->viewport, nullptr);
}
