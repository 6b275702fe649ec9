/*
 * Draws clears, filled rectangles and lines straight into an 8-bit pixel buffer. FillRect and
 * DrawLine take coordinates in the target's own space, clip them to its bounds and subtract its x
 * and y to reach a byte in bits. Rows lie one drawn width plus rowSkip apart. DrawLine cuts a line
 * into horizontal runs and leaves the clipping of each one to LineRun. No function here keeps
 * state between calls.
 */
#include "gfx/draw_target.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "gfx/sprite.h"

void ClearDrawTarget(const DrawTarget& target, uint8_t colour) {
    // Width is in unzoomed units: a target 64 wide at zoom 2 has 16 pixels to a row.
    const int columns = target.width >> target.zoom;
    const int rows = target.height >> target.zoom;
    uint8_t* row = target.bits;
    for (int y = 0; y < rows; y++) {
        std::memset(row, colour, columns);
        row += columns + target.rowSkip;
    }
}

void FillRect(int16_t left, int16_t right, int16_t top, int16_t bottom, uint32_t colour, const DrawTarget& target) {
    if (left > right || top > bottom) return;
    if (right < target.x || left >= target.x + target.width || bottom < target.y || top >= target.y + target.height)
        return;
    // With target.x 100 and width 50, a fill from 90 to 109 starts at column 0 and covers min(10,
    // 50) - 0 = 10 columns.
    const int columnStart = std::max(0, left - target.x);
    const int columns = std::min(right - target.x + 1, int{target.width}) - columnStart;
    const int rowStart = std::max(0, top - target.y);
    const int rows = std::min(bottom - target.y + 1, int{target.height}) - rowStart;
    const uint8_t value = colour & 0xff;

    // Tested before the checkerboard, so this mode wins if both bits are set.
    if (colour & FillTranslucent) {
        const uint8_t* remap = RemapTable(colour & 0x7f);
        const int zoom = target.zoom;
        const int stride = (target.width >> zoom) + target.rowSkip;
        uint8_t* row = target.bits + (rowStart >> zoom) * stride + (columnStart >> zoom);
        for (int y = 0; y < rows >> zoom; y++, row += stride)
            for (int x = 0; x < columns >> zoom; x++) row[x] = remap[row[x]];
        return;
    }
    const int stride = target.width + target.rowSkip;
    uint8_t* row = target.bits + rowStart * stride + columnStart;
    if (colour & FillCheckerboard) {
        // The phase stays fixed to the requested corner, however the rectangle is clipped.
        const int phaseX = columnStart - (left - target.x);
        const int phaseY = rowStart - (top - target.y);
        // A left edge 3 pixels outside gives phaseX 3, so the top row starts at x = 1, which is
        // offset 4 from the requested corner.
        for (int y = 0; y < rows; y++, row += stride)
            for (int x = (phaseX + phaseY + y) & 1; x < columns; x += 2) row[x] = value;
        return;
    }
    for (int y = 0; y < rows; y++, row += stride) std::memset(row, value, columns);
}

namespace {

// One horizontal run of a line, clipped to the target.
void LineRun(int x, int y, int length, uint8_t colour, const DrawTarget& target) {
    if (y < target.y || y >= target.y + target.height) return;
    int start = std::max(x, int{target.x});
    int end = std::min(x + length, target.x + target.width);
    if (start >= end) return;
    std::memset(target.bits + (y - target.y) * (target.width + target.rowSkip) + (start - target.x), colour, end - start);
}

} // namespace

void DrawLine(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint8_t colour, const DrawTarget& target) {
    const int right = target.x + target.width;
    const int bottom = target.y + target.height;
    if ((x1 < target.x && x2 < target.x) || (y1 < target.y && y2 < target.y) || (x1 >= right && x2 >= right) ||
        (y1 >= bottom && y2 >= bottom))
        return;
    int ax = x1, ay = y1, bx = x2, by = y2;
    // Going left to right leaves only the sign of the y step to vary.
    if (bx < ax) {
        std::swap(ax, bx);
        std::swap(ay, by);
    }
    const int dx = bx - ax;
    const int dy = std::abs(by - ay);
    const int yStep = by > ay ? 1 : -1;
    if (dx >= dy) {
        // From (0, 0) to (4, 2) error starts at -2 and passes 0 at x = 1 and x = 3, giving runs
        // 0-1 on row 0 and 2-3 on row 1.
        int error = -(dx >> 1);
        int runStart = ax;
        int y = ay;
        for (int x = ax; x < bx; x++) {
            error += dy;
            if (error > 0) {
                error -= dx;
                LineRun(runStart, y, x - runStart + 1, colour, target);
                runStart = x + 1;
                y += yStep;
            }
        }
        if (runStart < bx) LineRun(runStart, y, bx - runStart, colour, target);
        return;
    }
    // A steep line has one pixel on each row, so y drives the loop.
    int error = -(dy >> 1);
    int x = ax;
    for (int step = 0, y = ay; step < dy; step++, y += yStep) {
        LineRun(x, y, 1, colour, target);
        error += dx;
        if (error > 0) {
            error -= dy;
            x++;
        }
    }
}
