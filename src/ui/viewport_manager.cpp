/*
 * Creates viewports for windows, keeps the list of active ones and moves their views over the map.
 * Each update takes the origin from a followed entity or from the window's scroll target, then
 * hands it to ViewportMove. That shifts the pixels already on screen and repaints only the
 * uncovered strips, cutting the area around the windows in front. A viewport slot is in use while
 * its width is not 0, and the active list must be rebuilt whenever that changes.
 */
#include "ui/viewport_manager.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "core/entity.h"
#include "core/game_tick.h"
#include "gfx/graphics.h"
#include "paint/land_height.h"
#include "paint/paint_run.h"
#include "paint/screen_pick.h"
#include "paint/viewport_render.h"
#include "park/settings.h"
#include "platform/host/host.h"
#include "ui/dirty_blocks.h"
#include "ui/window_manager.h"

// One element more than there are slots, so the closing null fits even when all are in use.
ViewportRecord* ActiveViewports[ViewportSlotCount + 1];

namespace {

// Limits for the map point under a view's centre; they let the centre go somewhat past the map's
// low edge at 0.
constexpr int32_t MapClampLow = -256;
constexpr int32_t MapClampHigh = 4350;

// A part of a viewport's area in screen pixels.
struct Piece {
    int32_t left;
    int32_t top;
    int32_t right; // excluded
    int32_t bottom;
};

ViewportRecord* FreeSlot() {
    for (ViewportRecord& v : ViewportArray)
        if (v.width == 0) return &v;
    return nullptr;
}

ViewportRecord* Create(WindowRecord& w, int32_t x, int32_t y, int32_t width, int32_t height, uint8_t zoom) {
    // A window that already has a view keeps its slot.
    ViewportRecord* v = w.viewport != nullptr ? w.viewport : FreeSlot();
    if (v == nullptr) return nullptr;
    // A new view starts with the saved grid lines choice. The width below is raised to at least 1,
    // because a width of 0 would mark the slot as free.
    const uint16_t flags = Settings.landGridLines == 1 ? ViewFlagGridlines : 0;
    *v =
        ViewportMake(int16_t(x), int16_t(y), int16_t(std::max(width, 1)), int16_t(height), 0, 0, zoom, flags);
    w.viewport = v;
    return v;
}

// Sets target and position to the same point, so the new view does not start by scrolling. The
// list is rebuilt because the slot may just have come into use.
void ViewSet(WindowRecord& w, ViewportRecord& v, ViewPoint origin) {
    w.viewTargetX = int16_t(origin.x);
    w.viewTargetY = int16_t(origin.y);
    v.viewX = int16_t(origin.x);
    v.viewY = int16_t(origin.y);
    ActiveViewportListBuild();
}

int WindowIndex(const WindowRecord& w) {
    return int(&w - WindowArray);
}

bool PieceOverlaps(const Piece& p, const WindowRecord& o) {
    return p.left < o.x + o.width && p.right > o.x && p.top < o.y + o.height && p.bottom > o.y;
}

// Shifts the picture by dx, dy: positive values move it right and down. For a piece from 100 to
// 200 with dx 10, the 90 columns from 100 move to 110 and the strip 100 to 110 is repainted.
void PieceScroll(const Piece& p, int32_t dx, int32_t dy) {
    const int32_t width = p.right - p.left, height = p.bottom - p.top;
    // With a shift as large as the piece, no old pixel stays visible, so all of it is repainted.
    if (std::abs(dx) >= width || std::abs(dy) >= height) {
        ScreenRectRedraw(p.left, p.top, p.right, p.bottom);
        return;
    }
    // Move the pixels that stay visible.
    const int32_t stride = ScreenDrawTarget.width + ScreenDrawTarget.rowSkip;
    uint8_t* base = ScreenDrawTarget.bits;
    const int32_t keepWidth = width - std::abs(dx), keepHeight = height - std::abs(dy);
    const int32_t srcX = dx >= 0 ? p.left : p.left - dx, dstX = dx >= 0 ? p.left + dx : p.left;
    const int32_t srcY = dy >= 0 ? p.top : p.top - dy, dstY = dy >= 0 ? p.top + dy : p.top;
    // When the picture moves down, the rows are copied from the bottom up; otherwise a row would
    // be overwritten before it was read. Overlap within one row is handled by memmove.
    if (dy > 0) {
        for (int32_t row = keepHeight - 1; row >= 0; row--)
            std::memmove(base + (dstY + row) * stride + dstX, base + (srcY + row) * stride + srcX, keepWidth);
    } else {
        for (int32_t row = 0; row < keepHeight; row++)
            std::memmove(base + (dstY + row) * stride + dstX, base + (srcY + row) * stride + srcX, keepWidth);
    }
    // The side strip takes the full height, so the top or bottom strip is narrowed to avoid
    // painting the shared corner twice.
    int32_t left = p.left, right = p.right;
    if (dx > 0) {
        ScreenRectRedraw(p.left, p.top, p.left + dx, p.bottom);
        left = p.left + dx;
    } else if (dx < 0) {
        ScreenRectRedraw(p.right + dx, p.top, p.right, p.bottom);
        right = p.right + dx;
    }
    if (dy > 0)
        ScreenRectRedraw(left, p.top, right, p.top + dy);
    else if (dy < 0)
        ScreenRectRedraw(left, p.bottom + dy, right, p.bottom);
}

// Scrolls only what no window in front covers, since shifting pixels there would drag the covering
// window along. At the first overlap the piece is cut along an edge of that window and both parts
// start again. A piece from 0 to 100 under a window from 40 to 60 is cut at 40, then the rest at
// 60; the middle part ends up wholly covered and is dropped.
void PieceSplit(Piece p, int index, int32_t dx, int32_t dy) {
    for (int above = index + 1; WindowArray + above < WindowEnd; above++) {
        const WindowRecord& o = WindowArray[above];
        if (!PieceOverlaps(p, o)) continue;
        const int32_t ol = o.x, ot = o.y, orr = o.x + o.width, ob = o.y + o.height;
        if (p.left < ol) {
            PieceSplit({p.left, p.top, ol, p.bottom}, index, dx, dy);
            PieceSplit({ol, p.top, p.right, p.bottom}, index, dx, dy);
        } else if (p.right > orr) {
            PieceSplit({p.left, p.top, orr, p.bottom}, index, dx, dy);
            PieceSplit({orr, p.top, p.right, p.bottom}, index, dx, dy);
        } else if (p.top < ot) {
            PieceSplit({p.left, p.top, p.right, ot}, index, dx, dy);
            PieceSplit({p.left, ot, p.right, p.bottom}, index, dx, dy);
        } else if (p.bottom > ob) {
            PieceSplit({p.left, p.top, p.right, ob}, index, dx, dy);
            PieceSplit({p.left, ob, p.right, p.bottom}, index, dx, dy);
        }
        return; // wholly under o, or handed on in parts
    }
    PieceScroll(p, dx, dy);
}

// Clamps the view target so the map point under its centre stays within reach of the map.
void TargetClamp(WindowRecord& w, const ViewportRecord& v) {
    const MapPoint centre =
        ViewToMap(CurrentRotation, w.viewTargetX + v.viewWidth / 2, w.viewTargetY + v.viewHeight / 2);
    if (centre.x == PickNone) return; // no point found: the target stays
    const int32_t x = std::clamp(centre.x, MapClampLow, MapClampHigh);
    const int32_t y = std::clamp(centre.y, MapClampLow, MapClampHigh);
    if (x == centre.x && y == centre.y) return;
    // The clamped point is projected at its land height, so that the ground there comes to the
    // centre.
    const ViewPoint origin = ViewportCentreOnMap(v, x, y, LandHeightAt(x, y).z);
    w.viewTargetX = int16_t(origin.x);
    w.viewTargetY = int16_t(origin.y);
}

// An eighth of the way, rounded away from zero: 20 gives 3, -20 gives -3 and 1 gives 1. The view
// slows down as it nears the target, but still reaches it.
int32_t SmoothStep(int32_t distance) {
    const int32_t step = (std::abs(distance) + 7) / 8;
    return distance < 0 ? -step : step;
}

} // namespace

void ViewportsReset() {
    std::memset(ViewportArray, 0, sizeof ViewportArray);
    ActiveViewportListBuild();
}

void ActiveViewportListBuild() {
    int count = 0;
    for (ViewportRecord& v : ViewportArray)
        if (v.width != 0) ActiveViewports[count++] = &v;
    ActiveViewports[count] = nullptr;
}

ViewportRecord* ViewportCreate(WindowRecord& w, int32_t x, int32_t y, int32_t width, int32_t height,
                               uint8_t zoom, int32_t mapX, int32_t mapY, int32_t mapZ) {
    ViewportRecord* v = Create(w, x, y, width, height, zoom);
    if (v == nullptr) return nullptr;
    w.followedEntity = FollowedEntityNone;
    ViewSet(w, *v, ViewportCentreOnMap(*v, mapX, mapY, mapZ));
    return v;
}

ViewportRecord* ViewportCreateFollowing(WindowRecord& w, int32_t x, int32_t y, int32_t width, int32_t height,
                                        uint8_t zoom, uint16_t entity) {
    ViewportRecord* v = Create(w, x, y, width, height, zoom);
    if (v == nullptr) return nullptr;
    w.followedEntity = entity;
    const Entity* e = EntityGet(entity);
    // If the entity does not exist, the view keeps the origin it has.
    ViewSet(w, *v, e != nullptr ? ViewportCentreOnMap(*v, e->x, e->y, e->z) : ViewPoint{v->viewX, v->viewY});
    return v;
}

void ViewportUpdate(WindowRecord& w) {
    // The refresh handler may close windows or shift them in the array, so class and number are
    // copied first and the window is looked up again afterwards. The reference w must not be used
    // after the call.
    const WindowClass windowClass = w.windowClass;
    const uint16_t number = w.number;
    WindowSendRefresh(w);
    WindowRecord* found = WindowFind(windowClass, number);
    if (found == nullptr || found->viewport == nullptr) return;
    WindowRecord& window = *found;
    ViewportRecord& v = *window.viewport;
    ViewPoint origin;
    if (window.followedEntity != FollowedEntityNone) {
        const Entity* e = EntityGet(window.followedEntity);
        origin = e != nullptr ? ViewportCentreOnMap(v, e->x, e->y, e->z) : ViewPoint{v.viewX, v.viewY};
    } else {
        TargetClamp(window, v);
        origin = {window.viewTargetX, window.viewTargetY};
        if (window.flags & WindowFlagSmoothScroll) {
            const int32_t stepX = SmoothStep(origin.x - v.viewX), stepY = SmoothStep(origin.y - v.viewY);
            // Both steps are 0 only when the view has arrived, which ends the smooth scroll.
            if (stepX == 0 && stepY == 0) window.flags &= ~WindowFlagSmoothScroll;
            origin = {v.viewX + stepX, v.viewY + stepY};
        }
    }
    ViewportMove(window, v, origin.x, origin.y);
}

void ViewportMove(WindowRecord& w, ViewportRecord& v, int32_t viewX, int32_t viewY) {
    // Each position is shifted before subtracting, which gives the distance in whole screen
    // pixels. At zoom 1, going from 101 to 103 gives 50 - 51 = -1, while 100 to 101 gives 0 and
    // repaints nothing.
    const int32_t dx = (v.viewX >> v.zoom) - (viewX >> v.zoom);
    const int32_t dy = (v.viewY >> v.zoom) - (viewY >> v.zoom);
    // Stored before any painting, because the uncovered strips must be drawn from the new
    // position.
    v.viewX = int16_t(viewX);
    v.viewY = int16_t(viewY);
    if (dx == 0 && dy == 0) return;
    const Piece part{std::max<int32_t>(v.screenX, 0), std::max<int32_t>(v.screenY, 0),
                     std::min<int32_t>(v.screenX + v.width, ScreenWidth),
                     std::min<int32_t>(v.screenY + v.height, ScreenHeight)};
    if (part.left >= part.right || part.top >= part.bottom) return;
    // Unwatched, nothing is painted (WindowsUpdate): the view waits, marked, for the first frame seen.
    if (!Host->watched()) {
        ScreenRectInvalidate(part.left, part.top, part.right, part.bottom);
        return;
    }
    const int index = WindowIndex(w);
    // PieceSplit leaves out the area under every window in front, but the moved view shows through
    // transparent ones. Their overlap is therefore repainted in full.
    for (int above = index + 1; WindowArray + above < WindowEnd; above++) {
        const WindowRecord& o = WindowArray[above];
        if (!(o.flags & WindowFlagTransparent) || !PieceOverlaps(part, o)) continue;
        ScreenRectRedraw(std::max<int32_t>(part.left, o.x), std::max<int32_t>(part.top, o.y),
                         std::min<int32_t>(part.right, o.x + o.width),
                         std::min<int32_t>(part.bottom, o.y + o.height));
    }
    PieceSplit(part, index, dx, dy);
}

void WindowScrollToLocation(WindowRecord& w, int32_t x, int32_t y, int32_t z) {
    if (w.viewport == nullptr || w.followedEntity != FollowedEntityNone || (w.flags & WindowFlagViewLocked))
        return;
    ViewportRecord& v = *w.viewport;
    const ViewPoint view = MapPointToView(x, y, z, CurrentRotation);
    // Places in the view where the point may appear, as parts of 65536: 0x8000 is the middle and
    // 0xC000 three quarters across. The order is the preference, with the centre first.
    static constexpr uint16_t Fractions[][2] = {
        {0x8000, 0x8000}, {0xC000, 0x8000}, {0x4000, 0x8000}, {0x8000, 0xC000}, {0x8000, 0x4000},
        {0xC000, 0xC000}, {0xC000, 0x4000}, {0x4000, 0xC000}, {0x4000, 0x4000}, {0x2000, 0x8000},
        {0xE000, 0x8000}, {0x8000, 0x2000}, {0x8000, 0xE000}, {0xE000, 0xE000}, {0x2000, 0xE000},
        {0xE000, 0x2000}, {0x2000, 0x2000}};
    // The centre is used in title mode and also when every place is covered.
    int chosen = 0;
    if (!TitleModeActive()) {
        for (int i = 0; i < int(std::size(Fractions)); i++) {
            const int32_t sx = v.screenX + int32_t((uint32_t(Fractions[i][0]) * uint32_t(v.width)) >> 16);
            const int32_t sy = v.screenY + int32_t((uint32_t(Fractions[i][1]) * uint32_t(v.height)) >> 16);
            bool covered = false;
            // Only windows in front of w can cover the point; each is widened by 10 pixels on all
            // sides.
            for (WindowRecord* o = &w + 1; o < WindowEnd && !covered; o++)
                covered = sx >= o->x - 10 && sx < o->x + o->width + 10 && sy >= o->y - 10 &&
                          sy < o->y + o->height + 10;
            if (!covered) {
                chosen = i;
                break;
            }
        }
    }
    // Puts the point at the chosen fraction of the view: with viewWidth 800 and 0xC000, the left
    // edge lies 600 before it.
    w.viewTargetX = int16_t(view.x - int32_t((uint32_t(Fractions[chosen][0]) * uint32_t(v.viewWidth)) >> 16));
    w.viewTargetY =
        int16_t(view.y - int32_t((uint32_t(Fractions[chosen][1]) * uint32_t(v.viewHeight)) >> 16));
    // ViewportUpdate then covers the distance in steps instead of one jump.
    w.flags |= WindowFlagSmoothScroll;
}
