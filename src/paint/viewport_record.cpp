/*
 * Keeps each viewport's screen rectangle and view rectangle in step, converts views to and from
 * saved centres, and looks up slots by screen point.
 */
#include "paint/viewport_record.h"

ViewportRecord ViewportArray[ViewportSlotCount];

ViewportRecord ViewportMake(int16_t screenX, int16_t screenY, int16_t width, int16_t height, int16_t viewX,
                            int16_t viewY, uint8_t zoom, uint16_t viewFlags) {
    // The limit comes before the shifts because both view extents depend on it: width 640 at zoom
    // 2 gives 2560.
    if (zoom > ViewportZoomMax) zoom = ViewportZoomMax;
    return {width, height,   screenX, screenY, viewX, viewY, int16_t(width << zoom), int16_t(height << zoom),
            zoom,  viewFlags};
}

ViewPoint ViewportCentreOnMap(const ViewportRecord& viewport, int32_t x, int32_t y, int32_t z) {
    const ViewPoint view = MapPointToView(x, y, z, CurrentRotation);
    return {view.x - viewport.viewWidth / 2, view.y - viewport.viewHeight / 2};
}

SavedViewCentreRecord ViewportSavedCentre(const ViewportRecord& viewport) {
    return {uint16_t(viewport.viewX + viewport.viewWidth / 2), uint16_t(viewport.viewY + viewport.viewHeight / 2),
            viewport.zoom, CurrentRotation};
}

bool SavedViewCentreHeld(const SavedViewCentreRecord& saved) {
    return saved.centreX != 0 || saved.centreY != 0;
}

void ViewportSavedCentreRestore(ViewportRecord& viewport, const SavedViewCentreRecord& saved) {
    // An out-of-range zoom falls back to 0, not to the highest as in ViewportMake. CurrentRotation
    // is left unchanged.
    const uint8_t zoom = saved.zoom <= ViewportZoomMax ? saved.zoom : 0;
    viewport.zoom = zoom;
    viewport.viewWidth = int16_t(viewport.width << zoom);
    viewport.viewHeight = int16_t(viewport.height << zoom);
    // View positions may lie left of or above the view's origin; the record keeps them as 16 bits.
    viewport.viewX = int16_t(int16_t(saved.centreX) - viewport.viewWidth / 2);
    // The inner cast brings back the sign: 65516 reads as -20, and a view height of 400 then gives
    // -220.
    viewport.viewY = int16_t(int16_t(saved.centreY) - viewport.viewHeight / 2);
}

bool ViewportHoldsPoint(const ViewportRecord& viewport, int32_t x, int32_t y) {
    // A free slot's zero width fails here, so lookups pass over it.
    return viewport.width > 0 && x >= viewport.screenX && x < viewport.screenX + viewport.width &&
           y >= viewport.screenY && y < viewport.screenY + viewport.height;
}

ViewportRecord* ViewportFindAt(int32_t x, int32_t y) {
    // Counting down lets the higher slot win where viewports overlap.
    for (int slot = ViewportSlotCount - 1; slot >= 0; slot--)
        if (ViewportHoldsPoint(ViewportArray[slot], x, y)) return &ViewportArray[slot];
    return nullptr;
}
