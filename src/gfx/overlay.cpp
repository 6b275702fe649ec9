/*
 * Puts the drag image and the rain straight into the screen's pixels and takes them off again.
 * DrawOverlay draws the sprite, then finds the uncovered parts of the windows that have a viewport
 * and has the drawer for the current rain level put drops there. Each drop pixel is stored only
 * after the one it replaces has gone into SaveUnderList. RemoveOverlay invalidates the sprite's
 * rectangle and plays the list back. DragImage must stay unchanged between the two calls, or the
 * wrong rectangle is invalidated.
 */
#include "gfx/overlay.h"

#include <algorithm>

#include "core/game_state_image.h"
#include "gfx/graphics.h"
#include "platform/display.h"
#include "ui/dirty_blocks.h"
#include "ui/window_system.h"

DragImageRecord DragImage = {DragImageNone, 0, 0};
uint32_t SaveUnderList[SaveUnderCapacity];
uint16_t SaveUnderCount;

namespace {

// One drop, three pixels tall, for each tile of 32 by 32; the other 29 rows keep 0xff.
constexpr RainPattern RainPatternMake() {
    RainPattern pattern{RainPatternSize, RainPatternSize, {}};
    for (auto& row : pattern.rows)
        row = {0xff, 0};
    pattern.rows[0] = {0, 0x0C};
    pattern.rows[1] = {0, 0x0E};
    pattern.rows[2] = {0, 0x10};
    return pattern;
}

struct RainPhase {
    int32_t x;
    int32_t y;
};

void RainPhasesDraw(const RainPhase* phases, int count, const ScreenRect& rect) {
    for (int i = 0; i < count; i++)
        RainPatternDraw(RainPatternTable, phases[i].x, phases[i].y, rect);
}

bool Overlaps(const ScreenRect& a, const ScreenRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool IsEmpty(const ScreenRect& rect) {
    return rect.left >= rect.right || rect.top >= rect.bottom;
}

// Rains on the parts of a piece that no window above `above` covers, with or without a viewport of
// its own, clipped to `view`.
void RainOnUncovered(RainDrawer draw, ScreenRect piece, int above, const ScreenRect& view,
                     const WindowStackAreas& stack) {
    if (IsEmpty(piece)) return;
    for (int index = above; index < stack.count; index++) {
        const ScreenRect& cover = stack.windows[index].window;
        if (!Overlaps(piece, cover)) continue;
        // The cover leaves up to four pieces that do not overlap: left and right at full height,
        // then above and below between those. A piece from (0, 0) to (100, 50) under a cover from
        // (20, 10) to (60, 30) leaves columns 0 to 20 and 60 to 100, and between them rows 0 to 10
        // and 30 to 50. Windows up to `index` are done with, so the pieces go on from `next`.
        const int next = index + 1;
        RainOnUncovered(draw, {piece.left, piece.top, cover.left, piece.bottom}, next, view, stack);
        RainOnUncovered(draw, {cover.right, piece.top, piece.right, piece.bottom}, next, view, stack);
        // Clamped, as a cover wider than the piece would stretch the last two pieces past its
        // sides.
        const int32_t left = std::max(piece.left, cover.left), right = std::min(piece.right, cover.right);
        RainOnUncovered(draw, {left, piece.top, right, cover.top}, next, view, stack);
        RainOnUncovered(draw, {left, cover.bottom, right, piece.bottom}, next, view, stack);
        return;
    }
    const ScreenRect clipped = {std::max(piece.left, view.left), std::max(piece.top, view.top),
                                std::min(piece.right, view.right), std::min(piece.bottom, view.bottom)};
    if (!IsEmpty(clipped)) draw(clipped);
}

} // namespace

const RainPattern RainPatternTable = RainPatternMake();
const RainDrawer RainDrawTable[4] = {nullptr, RainDrawLight, RainDrawHeavy, nullptr};

void RainPatternDraw(const RainPattern& pattern, int32_t xPhase, int32_t yPhase, const ScreenRect& rect) {
    const DrawTarget& screen = ScreenDrawTarget;
    const ScreenRect bounds = {std::max(rect.left, int32_t{screen.x}), std::max(rect.top, int32_t{screen.y}),
                               std::min(rect.right, screen.x + screen.width),
                               std::min(rect.bottom, screen.y + screen.height)};
    // The phase counts from the rectangle's own corner, so the rain stays fixed to the screen.
    xPhase += rect.left;
    yPhase += rect.top;
    const int32_t rowLength = screen.width + screen.rowSkip;
    for (int32_t y = bounds.top; y < bounds.bottom; y++) {
        // Tested once a row, so a row under way may pass the limit; the capacity test below bounds
        // it.
        if (SaveUnderCount > SaveUnderRowLimit) return;
        const auto& row = pattern.rows[(yPhase + (y - rect.top)) & (RainPatternSize - 1)];
        if (row.column == 0xff) continue;
        // The mask wraps negative values too. With a phase of 8 and column 0, a rectangle starting
        // at 100 gives 100 + (-108 & 31) = 120, and one starting at 110 gives 120 as well.
        const int32_t first = rect.left + ((row.column - xPhase) & (RainPatternSize - 1));
        for (int32_t x = first; x < bounds.right; x += RainPatternSize) {
            // With the list full a pixel is left undrawn, since it could not be put back.
            if (x < bounds.left || SaveUnderCount >= SaveUnderCapacity) continue;
            const uint32_t offset = uint32_t((y - screen.y) * rowLength + (x - screen.x));
            uint8_t& pixel = screen.bits[offset];
            SaveUnderList[SaveUnderCount++] = offset << 8 | pixel;
            pixel = row.colour;
        }
    }
}

void RainDrawLight(const ScreenRect& rect) {
    const int32_t t = int32_t(GameState.worldTicks);
    // The phases fall as ticks pass, which moves both layers right by one pixel a tick, and down
    // by three and four.
    const RainPhase phases[] = {{8 - t, -(3 * t + 7)}, {24 - t, -(4 * t + 13)}};
    RainPhasesDraw(phases, 2, rect);
}

void RainDrawHeavy(const ScreenRect& rect) {
    const int32_t t = int32_t(GameState.worldTicks);
    const RainPhase phases[] = {
        {-t, -5 * t}, {16 - t, -(6 * t + 5)}, {8 - t, -(3 * t + 7)}, {24 - t, -(4 * t + 13)}};
    RainPhasesDraw(phases, 4, rect);
}

void DrawOverlay() {
    if (!ScreenValid) return;
    if (DragImage.image != DragImageNone)
        DrawSprite(DragImage.image, DragImage.x, DragImage.y, ScreenDrawTarget);
    const uint8_t level = GameState.weatherState.currentRainLevel;
    const RainDrawer draw = level < std::size(RainDrawTable) ? RainDrawTable[level] : nullptr;
    if (draw == nullptr) return;
    const WindowStackAreas stack = WindowStackAreasRead();
    for (int index = 0; index < stack.count; index++) {
        const WindowScreenArea& area = stack.windows[index];
        // Windows without a viewport get no rain but still cover those below them.
        if (!IsEmpty(area.viewport)) RainOnUncovered(draw, area.window, index + 1, area.viewport, stack);
    }
}

void RemoveOverlay() {
    if (!ScreenValid) return;
    if (DragImage.image != DragImageNone) {
        const uint32_t number = DragImage.image & ImageNumberMask;
        if (number < SpriteCount) {
            const SpriteElement& sprite = SpriteTable[number];
            const int32_t left = DragImage.x + sprite.xOffset, top = DragImage.y + sprite.yOffset;
            ScreenRectInvalidate(left, top, left + sprite.width, top + sprite.height);
        }
    }
    // Newest first, so a pixel saved twice ends with what was there before the first save.
    const size_t screenBytes =
        size_t(ScreenDrawTarget.width + ScreenDrawTarget.rowSkip) * size_t(ScreenHeight);
    // A signed index, so an empty list starts at -1 and the loop is skipped.
    for (int i = SaveUnderCount - 1; i >= 0; i--) {
        const uint32_t offset = SaveUnderList[i] >> 8;
        if (offset < screenBytes) ScreenDrawTarget.bits[offset] = uint8_t(SaveUnderList[i]);
    }
    if (SaveUnderCount > 0) FullRedrawFlag = 1;
    SaveUnderCount = 0;
}
