#include "gfx/graphics.h"

#include "core/game_state_image.h"
#include "core/game_tick.h"
#include "gfx/sprite.h"
#include "gfx/text_draw.h"
#include "platform/display.h"
#include "platform/host/host.h"

DrawTarget ScreenDrawTarget;
uint8_t ScreenValid;
int32_t ScreenWidth;
int32_t ScreenHeight;
uint8_t PaletteFlashState;

namespace {

constexpr int GameColourFirst = 10;
constexpr int GameColourCount = 236;
constexpr int CycleFirst = 230;
constexpr int CycleCount = 13;

// Copies a palette image's colours into PaletteBuffer, each component through the given shaping.
// The image's x offset is its first index and its width the colour count; colours that would lie
// outside the palette or past the image's data are left alone.
template <typename Shape>
void PaletteImageApply(uint32_t paletteImage, Shape shape) {
    const auto data = SpriteData(paletteImage);
    if (data.empty()) return;
    const SpriteElement& element = SpriteTable[paletteImage];
    for (int i = 0; i < element.width; i++) {
        const int entry = element.xOffset + i;
        if (entry < 0 || entry > 255 || size_t(i) * 3 + 3 > data.size()) continue;
        for (int c = 0; c < 3; c++) PaletteBuffer[entry * 4 + c] = shape(data[i * 3 + c]);
        PaletteBuffer[entry * 4 + 3] = 0;
    }
}

void RingColour(uint32_t ring, int colour, int entry) {
    const auto data = SpriteData(ring);
    if (size_t(colour) * 3 + 3 > data.size()) return;
    for (int c = 0; c < 3; c++) PaletteBuffer[entry * 4 + c] = data[colour * 3 + c];
}

int GloomVariant() {
    const uint8_t gloom = GameState.weatherState.currentGloom;
    return gloom == 0 ? 0 : gloom == 1 ? 1 : 2;
}

} // namespace

void InitGraphics() {
    LoadGraphicsData();
    FontMetricsInit();
    ResetScreenTarget();
    LoadPalette();
}

void ResetScreenTarget() {
    HostScreen screen = Host->screen();
    if (screen.pixels == nullptr || screen.width <= 0) {
        ScreenValid = 0;
        return;
    }
    ScreenDrawTarget = {screen.pixels,
                        0,
                        0,
                        static_cast<int16_t>(screen.width),
                        static_cast<int16_t>(screen.height),
                        static_cast<uint16_t>(screen.pitch - screen.width),
                        0};
    ScreenWidth = screen.width;
    ScreenHeight = screen.height;
    ScreenValid = 1;
}

void LoadPalette() {
    PaletteImageApply(PaletteImage, [](uint8_t c) { return c; });
    SetPaletteEntries(GameColourFirst, GameColourCount);
}

void LoadPaletteScaled(uint32_t paletteImage, uint8_t factor) {
    PaletteImageApply(paletteImage, [factor](uint8_t c) { return static_cast<uint8_t>(c * factor / 256); });
    SetPaletteEntries(GameColourFirst, GameColourCount);
}

void CyclePalette() {
    if (PaletteFlashState == 1) {
        PaletteImageApply(PaletteImage, [](uint8_t c) { return static_cast<uint8_t>(255 - (255 - c) / 2); });
        SetPaletteEntries(GameColourFirst, GameColourCount);
        PaletteFlashState = 2;
        return;
    }
    const bool restore = PaletteFlashState == 2;
    if (restore) PaletteImageApply(PaletteImage, [](uint8_t c) { return c; });

    const uint32_t t = PlayTimeMs;
    const int variant = GloomVariant();
    const int phase = static_cast<int>((((0u - t) >> 1) % 512) * 15 / 512);
    for (int i = 0; i < 5; i++) {
        const int colour = (phase + 3 * i) % 15;
        RingColour(PaletteRingImage + variant, colour, CycleFirst + i);
        RingColour(PaletteRingImage + 3 + variant, colour, CycleFirst + 5 + i);
    }
    const int phase3 = static_cast<int>(((t * static_cast<uint32_t>(-960)) & 0xffff) * 3 / 65536);
    for (int i = 0; i < 3; i++) RingColour(PaletteRingImage + 6 + variant, (phase3 + i) % 3, CycleFirst + 10 + i);
    SetPaletteEntries(CycleFirst, CycleCount);

    if (restore) {
        SetPaletteEntries(GameColourFirst, GameColourCount);
        PaletteFlashState = 0;
    }
}
