#include "paint/park_view.h"

#include "core/game_state_image.h"
#include "core/map.h"
#include "paint/land_height.h"
#include "paint/viewport_render.h"

namespace {

// A point on the map's edge ring is no place a park entrance stands on; records that were never
// set hold 0 there.
bool InsideMapEdge(int32_t x, int32_t y) {
    constexpr int32_t Low = TileSize, High = MapWorldLimit - TileSize;
    return x >= Low && x <= High && y >= Low && y <= High;
}

} // namespace

ViewportRecord ParkViewViewport(const DrawTarget& target) {
    ViewportRecord viewport = ViewportMake(target.x, target.y, target.width, target.height, 0, 0, 0);
    const SavedViewCentreRecord saved = GameState.savedViewCentre;
    if (SavedViewCentreHeld(saved)) {
        ViewportSavedCentreRestore(viewport, saved);
        return viewport;
    }
    const ParkRecord& park = GameState.parkRecord;
    int32_t x = park.entranceX, y = park.entranceY;
    if (!InsideMapEdge(x, y)) x = y = MapSize * TileSize / 2;
    const ViewPoint origin = ViewportCentreOnMap(viewport, x, y, LandHeightAt(x, y).z);
    viewport.viewX = int16_t(origin.x);
    viewport.viewY = int16_t(origin.y);
    return viewport;
}

void ParkViewRender(const DrawTarget& target) {
    ViewportRender(ParkViewViewport(target), target);
}
