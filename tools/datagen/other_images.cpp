// Everything that is not land, path, water, glyph, table or intro picture: plain shapes that fill
// their boxes, and the weather symbols.
#include <cmath>

#include "datagen.h"
#include "gfx/image_table.h"
#include "gfx/interface_images.h"
#include "gfx/text_draw.h"

namespace {

// A small isometric block: readable as "something stands here" wherever a painter puts it.
Canvas Block(uint8_t ramp) {
    Canvas canvas(24, 24);
    for (int y = 0; y < 24; y++) {
        for (int x = 0; x < 24; x++) {
            const int dx = x < 12 ? 11 - x : x - 12;
            const int topEdge = dx / 2;        // the top diamond's upper edge
            const int topBottom = 12 - dx / 2; // the top diamond's lower edge
            const int bottom = 24 - dx / 2;
            if (y < topEdge || y >= bottom) continue;
            const int shade = y < topBottom ? 9 : x < 12 ? 6 : 4;
            canvas.Set(x, y, Ramp(ramp, shade));
        }
    }
    return canvas;
}

Canvas WeatherSymbol(int type) {
    Canvas canvas(24, 20);
    const auto disc = [&](float cx, float cy, float r, uint8_t colour) {
        for (int y = 0; y < 20; y++)
            for (int x = 0; x < 24; x++)
                if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r) canvas.Set(x, y, colour);
    };
    if (type <= 1) disc(type == 0 ? 12 : 8, 8, 6, Ramp(RampYellow, 8));
    if (type >= 1) {
        const uint8_t cloud = type >= 4 ? Ramp(RampGrey, 4) : Ramp(RampGrey, 9);
        disc(10, 11, 5, cloud);
        disc(15, 10, 6, cloud);
        disc(6, 13, 4, cloud);
    }
    if (type >= 3) {
        const uint8_t drop = type == 5 ? Ramp(RampCream, 11) : Ramp(RampLightBlue, 7);
        for (int i = 0; i < (type == 3 ? 3 : 5); i++)
            canvas.Set(5 + i * 3, 18, drop);
    }
    if (type == 6) canvas.FillTriangle(13, 12, 17, 12, 12, 20, Ramp(RampYellow, 10));
    return canvas;
}

} // namespace

void WriteOtherImages(ImageWriter& writer) {
    for (uint32_t image = 0; image < SpriteCount; image++) {
        if (InterfaceImageOf(image) != nullptr) continue; // interface_images.cpp draws it
        const ImageRange* range = ImageRangeOf(image);
        const ImageKind kind = range != nullptr ? range->kind : ImageKind::Box;
        switch (kind) {
        case ImageKind::SignImage: {
            Canvas blank(ScrollingTextWidth, ScrollingTextHeight);
            writer.Put(image, blank, PixelForm::Plain, 0, 0);
            break;
        }
        case ImageKind::WeatherSymbol: {
            const Canvas symbol = WeatherSymbol(static_cast<int>(image - range->first));
            writer.Put(image, symbol, FormFor(image, symbol), 0, 0);
            break;
        }
        case ImageKind::Box:
        case ImageKind::RideModule:
        case ImageKind::TunnelFrame: {
            const uint8_t ramp = range != nullptr && range->kind != ImageKind::RideModule
                                     ? range->param
                                     : static_cast<uint8_t>((image >> 9) % RampCount);
            const Canvas block = Block(ramp);
            writer.Put(image, block, FormFor(image, block), -12, -20);
            break;
        }
        default:
            break; // written by the table, glyph, terrain and intro picture writers
        }
    }
}
