#include "gfx/graphics.h"

#include "platform/host/host.h"

DrawTarget ScreenDrawTarget;
uint8_t ScreenValid;
int32_t ScreenWidth;
int32_t ScreenHeight;

void InitGraphics() {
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

void LoadPalette() {}

void LoadPaletteScaled(uint32_t, uint8_t) {}

void CyclePalette() {}
