/*
 * Marks the screen areas to be repainted when an entity, a map tile or the main view's flags
 * change. Entities bring their bounds in view space, while tiles are first projected with the
 * current rotation. Both then go through one function that clips the rectangle to each active
 * viewport and converts it to screen pixels. It relies on ActiveViewports being up to date and
 * ending in null.
 */
#include "ui/viewport.h"

#include <algorithm>

#include "core/entity.h"
#include "paint/paint_run.h"
#include "ui/dirty_blocks.h"
#include "ui/viewport_manager.h"
#include "ui/window_manager.h"

namespace {

// Bit n of a mask stands for zoom level n, so 0x03 selects levels 0 and 1.
constexpr uint8_t ZoomAll = 0x07;
constexpr uint8_t Zoom0 = 0x01;
constexpr uint8_t Zoom01 = 0x03;

// A view-space rectangle (right and bottom excluded) marked in every active viewport whose zoom
// is in the mask.
void ViewRectInvalidate(int32_t left, int32_t top, int32_t right, int32_t bottom, uint8_t zooms) {
    for (ViewportRecord** slot = ActiveViewports; *slot != nullptr; slot++) {
        const ViewportRecord& v = **slot;
        if (!((zooms >> v.zoom) & 1)) continue;
        const int32_t l = std::max<int32_t>(left, v.viewX), t = std::max<int32_t>(top, v.viewY);
        const int32_t r = std::min<int32_t>(right, v.viewX + v.viewWidth);
        const int32_t b = std::min<int32_t>(bottom, v.viewY + v.viewHeight);
        if (l >= r || t >= b) continue;
        // View distances shrink by the zoom shift before the screen position is added. With viewX
        // 100, zoom 1 and screenX 10, a left edge of 140 lands at (40 >> 1) + 10 = 30.
        ScreenRectInvalidate(((l - v.viewX) >> v.zoom) + v.screenX, ((t - v.viewY) >> v.zoom) + v.screenY,
                             ((r - v.viewX) >> v.zoom) + v.screenX, ((b - v.viewY) >> v.zoom) + v.screenY);
    }
}

void EntityBoundsInvalidate(const Entity& entity, uint8_t zooms) {
    if (entity.screenLeft == EntityOffMap) return;
    ViewRectInvalidate(entity.screenLeft, entity.screenTop, entity.screenRight, entity.screenBottom, zooms);
}

// Adding 16 gives the middle of the 32-unit tile. Height moves things up the screen, so it is
// subtracted: top 64 and bottom 0 cover centre.y - 96 to centre.y + 32.
void RangeInvalidate(int32_t x, int32_t y, int32_t top, int32_t bottom, uint8_t zooms) {
    const ViewPoint centre = MapPointToView(x + 16, y + 16, 0, CurrentRotation);
    ViewRectInvalidate(centre.x - 32, centre.y - 32 - top, centre.x + 32, centre.y + 32 - bottom, zooms);
}

} // namespace

void EntityInvalidate(const Entity& entity) {
    EntityBoundsInvalidate(entity, Zoom01);
}

void EntityInvalidateZoom0(const Entity& entity) {
    EntityBoundsInvalidate(entity, Zoom0);
}

void MapPositionInvalidate(int32_t x, int32_t y) {
    const ViewPoint centre = MapPointToView(x + 16, y + 16, 0, CurrentRotation);
    // Equals a height range of 0 to 1024, since 1056 = 32 + 1024.
    ViewRectInvalidate(centre.x - 32, centre.y - 1056, centre.x + 32, centre.y + 32, ZoomAll);
}

void MapPositionRangeInvalidate(int32_t x, int32_t y, int32_t top, int32_t bottom) {
    RangeInvalidate(x, y, top, bottom, ZoomAll);
}

void MapPositionRangeInvalidateZoom0(int32_t x, int32_t y, int32_t top, int32_t bottom) {
    RangeInvalidate(x, y, top, bottom, Zoom0);
}

void MapPositionRangeInvalidateZoom01(int32_t x, int32_t y, int32_t top, int32_t bottom) {
    RangeInvalidate(x, y, top, bottom, Zoom01);
}

void MainViewFlagsChange(uint16_t flags, bool on) {
    WindowRecord* main = MainWindowGet();
    if (main == nullptr || main->viewport == nullptr) return;
    const uint16_t before = main->viewport->viewFlags;
    main->viewport->viewFlags = on ? uint16_t(before | flags) : uint16_t(before & ~flags);
    if (main->viewport->viewFlags != before) WindowInvalidate(main);
}

// Only the clear operation removes flags; the other two add theirs to what is already set. An
// unknown operation changes nothing.
void ViewportConstructionFlags(uint8_t operation) {
    constexpr uint16_t Cleared = ViewFlagUnderground | ViewFlagSeeThroughRides | ViewFlagSeeThroughScenery |
                                 ViewFlagNoSupports | ViewFlagLandHeights | ViewFlagTrackHeights |
                                 ViewFlagPathHeights | ViewFlagNoPeople;
    if (operation == ViewportConstructionClear) MainViewFlagsChange(Cleared, false);
    if (operation == ViewportConstructionUnderground) MainViewFlagsChange(ViewFlagUnderground, true);
    if (operation == ViewportConstructionTrackHeights) MainViewFlagsChange(ViewFlagTrackHeights, true);
}
