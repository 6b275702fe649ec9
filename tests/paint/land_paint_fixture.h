#pragma once
// A small park of land for the painting tests, built with the game's own land and water commands:
// a smooth hill, a plateau with cliffs on every side, a pond, a strip of checkerboard and sand,
// the park's fence and land for sale. Rendered into a screen buffer as a player would see it.
#include <gtest/gtest.h>

#include <vector>

#include "core/land_fixture.h"
#include "core/land_rights.h"
#include "gfx/graphics.h"
#include "paint/paint_run.h"
#include "paint/viewport_record.h"
#include "paint/viewport_render.h"
#include "support/game_data.h"

namespace land_paint_fixture {

inline constexpr int SetLandHeight = 1;
inline constexpr int SurfaceStyleSet = 19;
inline constexpr int SmoothRaiseLower = 24;
inline constexpr int WaterRaise = 25;
inline constexpr int LandLower = 23;
inline constexpr uint16_t Free = GameCommandFlagApply | GameCommandFlagFree;

// The middle of the fixture, where the views look.
inline constexpr int CentreTile = 24;

inline void FixtureLandPark() {
    FlatPark();
    // A hill: raised smoothly three times around two tiles.
    for (int i = 0; i < 3; i++)
        Command(SmoothRaiseLower, AreaArgs(20, 20, 21, 21, 1), Free);
    // A plateau with cliffs on all four sides.
    for (int y = 26; y <= 28; y++)
        for (int x = 18; x <= 20; x++)
            Command(SetLandHeight, TileArgs(x, y, 28), Free);
    // A pond: land lowered twice, then filled up to the old ground.
    for (int i = 0; i < 2; i++)
        Command(LandLower, AreaArgs(26, 20, 28, 22, 4), Free);
    for (int i = 0; i < 2; i++)
        Command(WaterRaise, AreaArgs(26, 20, 28, 22), Free);
    Command(SurfaceStyleSet, AreaArgs(26, 26, 28, 28, 5, 1), Free);
    Command(SurfaceStyleSet, AreaArgs(22, 26, 24, 28, 1, 2), Free);
    // The park ends at y = 30: land for sale beyond, behind the park's fence.
    for (int y = 31; y < MapSize; y++)
        for (int x = 0; x < MapSize; x++)
            Surface(x, y).SetSurfaceOwnership(OwnershipLandForSale);
    for (int y = 1; y < MapSize - 1; y++)
        for (int x = 1; x < MapSize - 1; x++)
            ParkFenceUpdate(x * TileSize, y * TileSize);
}

// Renders the view of a screen-sized viewport centred on a tile and returns its pixels.
inline std::vector<uint8_t> RenderView(int width, int height, uint8_t rotation, uint8_t zoom, uint16_t viewFlags,
                                       int tileX = CentreTile, int tileY = CentreTile) {
    std::vector<uint8_t> pixels(size_t(width) * height, 0);
    const DrawTarget screen = {pixels.data(), 0, 0, int16_t(width), int16_t(height), 0, 0};
    CurrentRotation = rotation;
    ViewportRecord viewport = ViewportMake(0, 0, int16_t(width), int16_t(height), 0, 0, zoom, viewFlags);
    const int32_t x = tileX * 32 + 16, y = tileY * 32 + 16;
    const ViewPoint origin = ViewportCentreOnMap(viewport, x, y, Surface(tileX, tileY).baseHeight * 4);
    viewport.viewX = int16_t(origin.x);
    viewport.viewY = int16_t(origin.y);
    ViewportRender(viewport, screen);
    CurrentRotation = 0;
    return pixels;
}

} // namespace land_paint_fixture
