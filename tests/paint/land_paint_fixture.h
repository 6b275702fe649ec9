#pragma once
// A small park of land for the painting tests, built with the game's own land and water commands:
// a smooth hill, a plateau with cliffs on every side, a pond, patches of checkerboard and sand,
// and the park's fence with land for sale beyond it. Also what one tile paints, image by image,
// and the view of a screen-sized viewport as a player would see it.
#include <gtest/gtest.h>

#include <vector>

#include "core/land_fixture.h"
#include "core/land_rights.h"
#include "gfx/graphics.h"
#include "paint/paint_run.h"
#include "paint/supports.h"
#include "paint/tile_paint.h"
#include "paint/viewport_record.h"
#include "paint/viewport_render.h"
#include "paint_fixture.h"
#include "support/game_data.h"
#include "ui/map_selection.h"

namespace land_paint_fixture {
inline constexpr uint16_t Free = GameCommandFlagApply | GameCommandFlagFree;

// The middle of the fixture, where the views look.
inline constexpr int CentreTile = 24;

inline void FixtureLandPark() {
    FlatPark();
    // A hill: raised smoothly three times around two tiles.
    for (int i = 0; i < 3; i++)
        Command(GameCommand::LandSmoothRaiseLower, AreaArgs(20, 20, 21, 21, 1), Free);
    // A plateau with cliffs on all four sides.
    for (int y = 26; y <= 28; y++)
        for (int x = 18; x <= 20; x++)
            Command(GameCommand::SetLandHeightCommand, TileArgs(x, y, 28), Free);
    // A pond: land lowered twice, then filled up to the old ground.
    for (int i = 0; i < 2; i++)
        Command(GameCommand::LandLower, AreaArgs(26, 20, 28, 22, 4), Free);
    for (int i = 0; i < 2; i++)
        Command(GameCommand::WaterRaise, AreaArgs(26, 20, 28, 22), Free);
    Command(GameCommand::SetSurfaceStyleCommand, AreaArgs(26, 26, 28, 28, 5, 1), Free);
    Command(GameCommand::SetSurfaceStyleCommand, AreaArgs(22, 26, 24, 28, 1, 2), Free);
    // The park ends at y = 30: land for sale beyond, behind the park's fence.
    for (int y = 31; y < MapSize; y++)
        for (int x = 0; x < MapSize; x++)
            Surface(x, y).SetSurfaceOwnership(OwnershipLandForSale);
    for (int y = 1; y < MapSize - 1; y++)
        for (int x = 1; x < MapSize - 1; x++)
            ParkFenceUpdate(x * TileSize, y * TileSize);
}

// One image of a painted tile: the image, its box's bottom, and whether it was attached to another.
struct PaintedImage {
    ImageId image;
    int32_t z;
    bool attached;
};

// Paints one tile into a target that holds all of it and returns its images in drawing order.
// The per-tile state the painters leave stays readable afterwards.
inline std::vector<PaintedImage> PaintOneTile(int tileX, int tileY, uint16_t viewFlags = 0,
                                              uint8_t rotation = 0, uint8_t zoom = 0) {
    static const DrawTarget everything = {nullptr, -16000, -16000, 32000, 32000, 0, 0};
    DrawTarget target = everything;
    target.zoom = zoom;
    CurrentRotation = rotation;
    PaintViewFlags = viewFlags;
    PaintDrawTarget = &target;
    PaintPoolEnd = PaintPoolSize;
    PaintSessionReset();
    PaintTile(tileX * TileSize, tileY * TileSize);
    PaintSort();
    std::vector<PaintedImage> images;
    PaintSortedForEach([&](const PaintEntry& entry, ImageId image, int32_t, int32_t, bool attached) {
        images.push_back({image, entry.box.zBottom, attached});
    });
    PaintDrawTarget = nullptr;
    CurrentRotation = 0;
    return images;
}

// Renders the view of a screen-sized viewport centred on a tile and returns its pixels.
inline std::vector<uint8_t> RenderView(int width, int height, uint8_t rotation, uint8_t zoom,
                                       uint16_t viewFlags, int tileX = CentreTile, int tileY = CentreTile) {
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
