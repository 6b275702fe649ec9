/*
 * Keeps one byte for each screen block that says whether it needs repainting, and turns marked
 * blocks into window paints. ScreenRectInvalidate sets bytes; DirtyBlocksRedraw joins vertical
 * runs of them into rectangles and passes each to ScreenRectRedraw. There the opaque windows are
 * tried in array order, and WindowsDrawRect cuts away what later opaque windows cover before
 * painting the rest. WindowArray is thus the stacking order, later entries on top. Until
 * DirtyBlocksGeometryUpdate has run, the grid's size is zero and invalidation marks nothing.
 */
#include "ui/dirty_blocks.h"

#include <algorithm>
#include <cstring>

#include "gfx/graphics.h"
#include "ui/widget_draw.h"
#include "ui/window_manager.h"

// Zero columns mean the geometry was never set, which keeps the first update from returning early.
// 64 and 6 must agree as width and shift.
DirtyBlockGrid DirtyGrid = {0, 0, 64, 6, 0, 0, {}};
PresentedRectLog PresentedRects;

namespace {

struct Rect {
    int32_t left;
    int32_t top;
    int32_t right; // excluded
    int32_t bottom;
};

bool RectsOverlap(const Rect& r, const WindowRecord& w) {
    return r.left < w.x + w.width && r.right > w.x && r.top < w.y + w.height && r.bottom > w.y;
}

// The log wants inclusive corners, so 0 to 64 is stored as 0 to 63. Once it is full, further
// rectangles are painted but not logged.
void PresentedLog(const Rect& r) {
    if (PresentedRects.count < PresentedLogSize)
        PresentedRects.rects[PresentedRects.count++] = {r.left, r.top, r.right - 1, r.bottom - 1};
}

// Paints one window and every transparent window above it into the rectangle.
void WindowPaintRect(const Rect& r, int index) {
    const std::optional<DrawTarget> target =
        DrawingClipSet(ScreenDrawTarget, r.left, r.top, r.right - r.left, r.bottom - r.top);
    if (!target) return;
    // Back to screen coordinates: the windows draw at their own positions.
    DrawTarget screen = *target;
    screen.x = int16_t(r.left);
    screen.y = int16_t(r.top);
    auto paint = [&](WindowRecord& w) {
        WindowPrepare(w);
        WindowPaint(w, screen);
    };
    // The opaque window first, then the transparent ones upwards, so each lies over finished
    // pixels. Opaque windows above need no paint here: WindowsDrawRect has already cut their areas
    // out.
    paint(WindowArray[index]);
    for (int above = index + 1; WindowArray + above < WindowEnd; above++)
        if (WindowArray[above].flags & WindowFlagTransparent) paint(WindowArray[above]);
}

// Splits the rectangle at one edge of a covering window per round: one piece goes to a recursive
// call, the loop keeps the other. With r spanning 0 to 100 and a cover from 40 to 60, 0 to 40
// recurses, then 40 to 60, and 60 to 100 stays in the loop.
void WindowsDrawRect(Rect r, int index) {
    for (;;) {
        const WindowRecord* cover = nullptr;
        for (int above = index + 1; WindowArray + above < WindowEnd; above++) {
            const WindowRecord& v = WindowArray[above];
            if (!(v.flags & WindowFlagTransparent) && RectsOverlap(r, v)) {
                cover = &v;
                break;
            }
        }
        if (cover == nullptr) break;
        const int32_t vl = cover->x, vt = cover->y, vr = cover->x + cover->width,
                      vb = cover->y + cover->height;
        if (r.left < vl) {
            WindowsDrawRect({r.left, r.top, vl, r.bottom}, index);
            r.left = vl;
        } else if (r.right > vr) {
            WindowsDrawRect({r.left, r.top, vr, r.bottom}, index);
            r.left = vr;
        } else if (r.top < vt) {
            WindowsDrawRect({r.left, r.top, r.right, vt}, index);
            r.top = vt;
        } else if (r.bottom > vb) {
            WindowsDrawRect({r.left, r.top, r.right, vb}, index);
            r.top = vb;
        } else {
            // The cover holds all that is left, so nothing of this window shows here.
            return;
        }
    }
    const WindowRecord& w = WindowArray[index];
    // The rectangle may reach past the window, so it is cut to the window's own area last.
    r.left = std::max<int32_t>(r.left, w.x);
    r.top = std::max<int32_t>(r.top, w.y);
    r.right = std::min<int32_t>(r.right, w.x + w.width);
    r.bottom = std::min<int32_t>(r.bottom, w.y + w.height);
    if (r.left >= r.right || r.top >= r.bottom) return;
    WindowPaintRect(r, index);
}

} // namespace

void ScreenInvalidateAll() {
    ScreenRectInvalidate(0, 0, ScreenWidth, ScreenHeight);
}

void ScreenRectInvalidate(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    left = std::max(left, 0);
    top = std::max(top, 0);
    // The grid can be shorter than the screen, so both limits apply and no write leaves the blocks
    // in use.
    right = std::min({right, ScreenWidth, DirtyGrid.screenWidth});
    bottom = std::min({bottom, ScreenHeight, DirtyGrid.screenHeight});
    if (left >= right || top >= bottom) return;
    // Right is excluded: with 64 pixel blocks, a right edge of 128 ends in column 1, not 2.
    const int32_t lastColumn = (right - 1) >> DirtyGrid.columnShift;
    const int32_t lastRow = (bottom - 1) >> 3;
    for (int32_t row = top >> 3; row <= lastRow; row++)
        std::memset(&DirtyGrid.blocks[row * DirtyGrid.columns + (left >> DirtyGrid.columnShift)], 0xFF,
                    lastColumn - (left >> DirtyGrid.columnShift) + 1);
}

void DirtyBlocksGeometryUpdate(int32_t screenWidth, int32_t screenHeight, int32_t blockWidth) {
    blockWidth = blockWidth == 32 ? 32 : 64;
    if (screenWidth == DirtyGrid.screenWidth && screenHeight == DirtyGrid.screenHeight &&
        blockWidth == DirtyGrid.blockWidth && DirtyGrid.columns != 0)
        return;
    DirtyGrid.blockWidth = blockWidth;
    DirtyGrid.columnShift = blockWidth == 32 ? 5 : 6;
    // A width of 800 with 64 pixel blocks gives 863 / 64 = 13 columns, the last one half used.
    DirtyGrid.columns = (screenWidth + blockWidth - 1) / blockWidth;
    DirtyGrid.rows = (screenHeight + DirtyBlockHeight - 1) / DirtyBlockHeight;
    // A screen too large for the grid keeps the part that fits.
    while (DirtyGrid.columns * DirtyGrid.rows > DirtyGridCapacity)
        DirtyGrid.rows--;
    DirtyGrid.screenWidth = screenWidth;
    DirtyGrid.screenHeight = std::min(screenHeight, DirtyGrid.rows * DirtyBlockHeight);
    // Old marks were laid out for the old column count, so they can't be kept.
    std::memset(DirtyGrid.blocks, 0xFF, sizeof DirtyGrid.blocks);
    WindowsKeepOnScreen();
}

void DirtyBlocksRedraw() {
    const int32_t columns = DirtyGrid.columns, rows = DirtyGrid.rows, width = DirtyGrid.blockWidth;
    for (int32_t column = 0; column < columns; column++) {
        for (int32_t row = 0; row < rows; row++) {
            if (DirtyGrid.blocks[row * columns + column] == 0) continue;
            int32_t last = row;
            while (last + 1 < rows && DirtyGrid.blocks[(last + 1) * columns + column] != 0)
                last++;
            // Cleared before painting, so a block that is marked again during the paint keeps its
            // mark.
            for (int32_t r = row; r <= last; r++)
                DirtyGrid.blocks[r * columns + column] = 0;
            const int32_t left = column * width, top = row * DirtyBlockHeight;
            if (left < ScreenWidth && top < ScreenHeight)
                ScreenRectRedraw(left, top, std::min((column + 1) * width, ScreenWidth),
                                 std::min((last + 1) * DirtyBlockHeight, ScreenHeight));
            // The loop's own step then goes on below the run.
            row = last;
        }
    }
}

void ScreenRectRedraw(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    const Rect r{left, top, right, bottom};
    PresentedLog(r);
    for (int index = 0; WindowArray + index < WindowEnd; index++) {
        const WindowRecord& w = WindowArray[index];
        if (!(w.flags & WindowFlagTransparent) && RectsOverlap(r, w)) WindowsDrawRect(r, index);
    }
}
