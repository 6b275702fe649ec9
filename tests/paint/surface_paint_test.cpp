// Land surfaces as the player sees them: images, overlays, faces, water and fences.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "gfx/screenshot.h"
#include "land_paint_fixture.h"
#include "platform/display.h"

using namespace land_paint_fixture;

namespace {

TEST(SurfacePaint, Scratch) {
    LoadGameDataForTest();
    LoadPalette();
    FixtureLandPark();
    const char* out = std::getenv("GYROVALE_PICTURES");
    if (out == nullptr) GTEST_SKIP();
    for (uint8_t rotation = 0; rotation < 4; rotation++)
        for (uint8_t zoom = 0; zoom < 3; zoom++) {
            const std::vector<uint8_t> pixels = RenderView(640, 480, rotation, zoom, 0);
            const std::string path = std::string(out) + "/r" + std::to_string(rotation) + "z" + std::to_string(zoom) + ".pcx";
            PcxWrite(path.c_str(), {pixels.data(), 640, 480, 640, PaletteBuffer});
        }
}

} // namespace
TEST(SurfacePaint, Sheet) {
    LoadGameDataForTest();
    LoadPalette();
    const char* out = std::getenv("GYROVALE_PICTURES");
    if (out == nullptr) GTEST_SKIP();
    std::vector<uint8_t> pixels(80 * 20 * 80, 0);
    const DrawTarget target = {pixels.data(), 0, 0, 80 * 20, 80, 0, 0};
    for (int i = 0; i < 19; i++) DrawSprite(0x5194 + i, 80 * i + 40, 40, target);
    const std::string path = std::string(out) + "/sheet.pcx";
    PcxWrite(path.c_str(), {pixels.data(), 1600, 80, 1600, PaletteBuffer});
}
