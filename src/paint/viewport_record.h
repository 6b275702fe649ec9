#pragma once
// A viewport: a screen rectangle showing a region of view space at one of three zooms. The window
// work owns the slots' creation and placement; painting and picking read them.
#include <cstdint>

#include "core/game_state_image.h"
#include "paint/paint_run.h"

#pragma pack(push, 1)
struct ViewportRecord {
    int16_t width; // on screen, in pixels; 0 = free slot
    int16_t height;
    int16_t screenX;
    int16_t screenY;
    int16_t viewX; // top-left corner in view space
    int16_t viewY;
    int16_t viewWidth; // screen size << zoom
    int16_t viewHeight;
    uint8_t zoom; // one screen pixel shows 2^zoom view pixels
    uint16_t viewFlags;
};
#pragma pack(pop)

inline constexpr int ViewportSlotCount = 9;
inline constexpr uint8_t ViewportZoomMax = 2;

// Run-time slots, not saved.
extern ViewportRecord ViewportArray[ViewportSlotCount];

// View flags.
enum ViewFlag : uint16_t {
    ViewFlagUnderground = 0x0001,
    ViewFlagSeeThroughRides = 0x0002,
    ViewFlagSeeThroughScenery = 0x0004,
    ViewFlagNoSupports = 0x0008,
    ViewFlagLandHeights = 0x0010,
    ViewFlagTrackHeights = 0x0020,
    ViewFlagPathHeights = 0x0040,
    ViewFlagSeeThroughWater = 0x0080,
    ViewFlagGridlines = 0x0100,
    ViewFlagLandOwnership = 0x0200,
    ViewFlagConstructionRights = 0x0400,
    ViewFlagSoundViewport = 0x0800, // sounds are placed by where they lie in this view
    ViewFlagNoPeople = 0x1000,
};

// A viewport of a screen rectangle looking at view position (viewX, viewY) at a zoom.
ViewportRecord ViewportMake(int16_t screenX, int16_t screenY, int16_t width, int16_t height, int16_t viewX,
                            int16_t viewY, uint8_t zoom, uint16_t viewFlags = 0);
// The view origin that puts map point (x, y, z) at the viewport's centre in the current rotation.
ViewPoint ViewportCentreOnMap(const ViewportRecord& viewport, int32_t x, int32_t y, int32_t z);
// What a saved game keeps of a view: the centre of its view rectangle in view units, its zoom and
// the current rotation.
SavedViewCentreRecord ViewportSavedCentre(const ViewportRecord& viewport);
// Whether a saved game holds a view: one saved without a main view holds all 0.
bool SavedViewCentreHeld(const SavedViewCentreRecord& saved);
// Points the viewport at a saved view centre, at the saved zoom (kept within the zoom levels).
void ViewportSavedCentreRestore(ViewportRecord& viewport, const SavedViewCentreRecord& saved);
// Whether the screen point lies inside the viewport's screen rectangle.
bool ViewportHoldsPoint(const ViewportRecord& viewport, int32_t x, int32_t y);
// The topmost viewport holding the screen point (the highest slot in use), or null. Stands in for
// finding the window under the point until windows own their viewports.
ViewportRecord* ViewportFindAt(int32_t x, int32_t y);
