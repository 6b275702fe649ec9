#include "paint/viewport_record.h"

ViewportRecord ViewportArray[ViewportSlotCount];

ViewportRecord ViewportMake(int16_t screenX, int16_t screenY, int16_t width, int16_t height, int16_t viewX,
                            int16_t viewY, uint8_t zoom, uint16_t viewFlags) {
    if (zoom > ViewportZoomMax) zoom = ViewportZoomMax;
    return {width, height,   screenX, screenY, viewX, viewY, int16_t(width << zoom), int16_t(height << zoom),
            zoom,  viewFlags};
}

ViewPoint ViewportCentreOnMap(const ViewportRecord& viewport, int32_t x, int32_t y, int32_t z) {
    const ViewPoint view = MapPointToView(x, y, z, CurrentRotation);
    return {view.x - viewport.viewWidth / 2, view.y - viewport.viewHeight / 2};
}

bool ViewportHoldsPoint(const ViewportRecord& viewport, int32_t x, int32_t y) {
    return viewport.width > 0 && x >= viewport.screenX && x < viewport.screenX + viewport.width &&
           y >= viewport.screenY && y < viewport.screenY + viewport.height;
}

ViewportRecord* ViewportFindAt(int32_t x, int32_t y) {
    for (int slot = ViewportSlotCount - 1; slot >= 0; slot--)
        if (ViewportHoldsPoint(ViewportArray[slot], x, y)) return &ViewportArray[slot];
    return nullptr;
}
