#pragma once
// A small image set and stand-in painters for the paint run tests: flat tiles drawn as diamonds
// that can be picked as land, and a recording drawing back end.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "core/map.h"
#include "paint/land_height.h"
#include "paint/paint_run.h"
#include "paint/tile_paint.h"
#include "paint/viewport_record.h"
#include "paint/viewport_render.h"
#include "support/sprite_fixture.h"

inline constexpr uint32_t DiamondImage = 3000;
inline constexpr uint32_t DotImage = 3001;   // one pixel at the image point
inline constexpr uint32_t HoledImage = 3002; // a 9 x 9 block with a transparent centre pixel
inline constexpr uint8_t DiamondColour = 77;
inline constexpr uint8_t HoledColour = 99;

// A tile seen from above: 64 x 32 pixels with its top vertex at the image point.
inline std::vector<uint8_t> DiamondPixels() {
    std::vector<uint8_t> pixels(64 * 32, 0);
    for (int y = 0; y < 32; y++)
        for (int x = 0; x < 64; x++)
            pixels[y * 64 + x] =
                std::abs(2 * x + 1 - 64) + 2 * std::abs(2 * y + 1 - 32) <= 64 ? DiamondColour : 0;
    return pixels;
}

inline void InstallPaintImages() {
    SpriteFixture fixture;
    fixture.Put(DiamondImage, DiamondPixels(), 64, 32, SpriteFlagTransparent, -32, 0);
    fixture.Put(MapEdgeImage, DiamondPixels(), 64, 32, SpriteFlagTransparent, -32, 0);
    fixture.Put(DotImage, {1}, 1, 1, SpriteFlagTransparent);
    std::vector<uint8_t> holed(81, HoledColour);
    holed[40] = 0;
    fixture.Put(HoledImage, holed, 9, 9, SpriteFlagTransparent, -4, -4);
    ASSERT_TRUE(fixture.Install());
}

// Land as a flat diamond at the surface's height, picked as land.
inline void DiamondSurfacePaint(MapElement&, uint8_t, int32_t z) {
    PaintInteractionKind = PaintKindSurface;
    PaintAddImage(DiamondImage, 0, 0, int16_t(z), 32, 32, -1);
}

struct RecordedDraw {
    ImageId image;
    int32_t x;
    int32_t y;
    DrawTarget target;
};

inline std::vector<RecordedDraw>& RecordedDraws() {
    static std::vector<RecordedDraw> draws;
    return draws;
}

inline void RecordDraw(ImageId image, int32_t x, int32_t y, const DrawTarget& target) {
    RecordedDraws().push_back({image, x, y, target});
}

// Draws go to the recorder for the life of the object.
struct DrawRecorder {
    DrawRecorder() {
        RecordedDraws().clear();
        PaintSpriteDraw = RecordDraw;
    }
    ~DrawRecorder() { PaintSpriteDraw = DrawSprite; }
    std::vector<uint32_t> Images() const {
        std::vector<uint32_t> images;
        for (const RecordedDraw& draw : RecordedDraws())
            images.push_back(draw.image);
        return images;
    }
};

// The image numbers, without their colour bits, of painted records that carry an image.
template <typename Painted> std::vector<uint32_t> ImageNumbers(const std::vector<Painted>& images) {
    std::vector<uint32_t> numbers;
    for (const Painted& painted : images)
        numbers.push_back(painted.image & ImageNumberMask);
    return numbers;
}

// A viewport over a whole screen, centred on the middle of a tile at its land's height, in the
// current rotation.
inline ViewportRecord ViewportOnTile(int16_t width, int16_t height, int tileX, int tileY, uint8_t zoom) {
    ViewportRecord viewport = ViewportMake(0, 0, width, height, 0, 0, zoom);
    const int32_t x = tileX * TileSize + TileSize / 2, y = tileY * TileSize + TileSize / 2;
    const ViewPoint origin = ViewportCentreOnMap(viewport, x, y, LandHeightAt(x, y).z);
    viewport.viewX = int16_t(origin.x);
    viewport.viewY = int16_t(origin.y);
    return viewport;
}
