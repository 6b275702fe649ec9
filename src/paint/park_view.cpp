#include "paint/park_view.h"

#include "core/game_state_image.h"
#include "core/map.h"
#include "paint/land_height.h"
#include "paint/viewport_render.h"

namespace {

struct ViewCentre {
    int32_t x;
    int32_t y;
    uint8_t zoom;
};

// A point on the map's edge ring is no place a view was saved at or a park entrance stands on;
// records that were never set hold 0 there.
bool InsideMapEdge(int32_t x, int32_t y) {
    constexpr int32_t Low = TileSize, High = MapWorldLimit - TileSize;
    return x >= Low && x <= High && y >= Low && y <= High;
}

ViewCentre ParkViewCentre() {
    const SavedViewCentreRecord saved = GameState.savedViewCentre;
    if (InsideMapEdge(saved.centreX, saved.centreY))
        return {saved.centreX, saved.centreY, uint8_t(saved.zoom <= ViewportZoomMax ? saved.zoom : 0)};
    const ParkRecord& park = GameState.parkRecord;
    const int32_t entranceX = park.entranceX, entranceY = park.entranceY;
    if (InsideMapEdge(entranceX, entranceY)) return {entranceX, entranceY, 0};
    return {MapSize * TileSize / 2, MapSize * TileSize / 2, 0};
}

} // namespace

ViewportRecord ParkViewViewport(const DrawTarget& target) {
    const ViewCentre centre = ParkViewCentre();
    ViewportRecord viewport =
        ViewportMake(target.x, target.y, target.width, target.height, 0, 0, centre.zoom);
    const ViewPoint origin =
        ViewportCentreOnMap(viewport, centre.x, centre.y, LandHeightAt(centre.x, centre.y).z);
    viewport.viewX = int16_t(origin.x);
    viewport.viewY = int16_t(origin.y);
    return viewport;
}

void ParkViewRender(const DrawTarget& target) {
    ViewportRender(ParkViewViewport(target), target);
}
