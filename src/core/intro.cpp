#include "core/intro.h"

#include <span>

#include "core/game_tick.h"
#include "platform/display.h"
#include "gfx/graphics.h"
#include "gfx/sprite.h"
#include "gfx/text_draw.h"
#include "ui/dirty_blocks.h"
#include "ui/sound.h"

uint8_t IntroState;
int32_t IntroCounter;

namespace {

constexpr uint8_t IntroBackground = 10;
constexpr uint32_t IntroPalette = 0x95ce;

struct IntroSpriteRecord {
    uint32_t image;
    int16_t x; // offset from the left of a centred 640-pixel column
    int16_t y; // added to the counter
};

constexpr IntroSpriteRecord IntroPage2[] = {
    {0x95c9, 236, 38}, {0x95ca, 181, 172}, {0x95cb, 319, 172}, {0x95cc, 178, 297}, {0x95cd, 318, 297},
};
constexpr IntroSpriteRecord IntroPage3[] = {{0x95cf, 0, 0}, {0x95d0, 220, 0}, {0x95d1, 440, 0}};
constexpr IntroSpriteRecord IntroPage4[] = {{0x95d3, 70, 0}, {0x95d4, 320, 0}};
constexpr IntroSpriteRecord IntroClosing[] = {
    {0x95d6, 0, 0}, {0x95d7, 220, 0}, {0x95d8, 440, 0}, {0x95d9, 0, 240}, {0x95da, 220, 240}, {0x95db, 440, 240},
};

void Clear(uint8_t colour) {
    ClearDrawTarget(ScreenDrawTarget, colour);
}

void DrawPage(std::span<const IntroSpriteRecord> page, int32_t y) {
    const int32_t left = ScreenWidth / 2 - 320;
    for (const IntroSpriteRecord& sprite : page) DrawSprite(sprite.image, left + sprite.x, y + sprite.y, ScreenDrawTarget);
}

// One scrolling page: returns true once it has scrolled past its end.
bool ScrollPage(std::span<const IntroSpriteRecord> page, int32_t end) {
    IntroCounter += 5;
    Clear(IntroBackground);
    DrawPage(page, IntroCounter);
    return IntroCounter >= end;
}

void NextPage(uint8_t state, uint32_t palette) {
    Clear(IntroBackground);
    LoadPaletteScaled(palette, 255);
    IntroCounter = -116;
    IntroState = state;
}

void GameRunsAfterIntro() {
    IntroState = IntroGameRuns;
    LoadPalette();
    FullRedrawFlag = 0;
    ScreenInvalidateAll();
}

} // namespace

bool IntroRunning() {
    return TitleModeActive() && IntroState != IntroGameRuns;
}

void IntroSkip() {
    IntroState = IntroState == IntroNoticeWait ? 1 : IntroEnding;
}

void IntroSequence() {
    switch (IntroState) {
    case IntroNoticeShown:
        Clear(IntroBackground);
        DrawTextIdCentred(2951, nullptr, 13, ScreenWidth / 2, 180, ScreenDrawTarget);
        DrawTextIdCentred(2952, nullptr, 13, ScreenWidth / 2, 195, ScreenDrawTarget);
        LoadPaletteScaled(PaletteImage, 255);
        IntroCounter = 0;
        IntroState = IntroNoticeWait;
        break;
    case IntroNoticeWait:
        if (++IntroCounter >= 320) {
            LoadPaletteScaled(IntroPalette, 0);
            IntroState = 1;
        }
        break;
    case 1:
        Clear(IntroBackground);
        LoadPaletteScaled(IntroPalette, 255);
        IntroCounter = -580;
        IntroSampleStart(0, true, 0, 0);
        IntroState = 2;
        break;
    case 2:
        if (ScrollPage(IntroPage2, 480)) NextPage(3, 0x95d2);
        break;
    case 3:
        if (ScrollPage(IntroPage3, 480)) NextPage(4, 0x95d5);
        break;
    case 4:
        if (ScrollPage(IntroPage4, 680)) {
            Clear(0x63);
            DrawPage(IntroClosing, 0);
            LoadPaletteScaled(0x95dc, 0);
            IntroSampleStart(10, false, 0, 0);
            IntroCounter = 0;
            IntroState = 5;
        } else if (IntroCounter == 259) {
            IntroSampleStart(1, true, -800, 15000);
        }
        break;
    case 5:
        IntroCounter += 0x400;
        if (IntroCounter > 0xff00) {
            LoadPaletteScaled(0x95dc, 255);
            IntroCounter = 0;
            IntroState = 6;
        } else {
            LoadPaletteScaled(0x95dc, static_cast<uint8_t>(IntroCounter >> 8));
        }
        break;
    case 6:
        if (++IntroCounter >= 80) {
            IntroCounter = 0xff00;
            IntroState = 7;
        }
        break;
    case 7:
        if (IntroCounter - 0x400 < 0) {
            LoadPaletteScaled(0x95dc, 0);
            IntroState = IntroEnding;
        } else {
            IntroCounter -= 0x400;
            LoadPaletteScaled(0x95dc, static_cast<uint8_t>(IntroCounter >> 8));
        }
        break;
    case IntroEnding:
        Clear(IntroBackground);
        LoadPaletteScaled(IntroPalette, 0);
        IntroSampleRelease();
        IntroCounter = 0;
        IntroState = IntroDone;
        break;
    default: // IntroDone, and any unknown state, end the intro
        GameRunsAfterIntro();
        break;
    }
}

void IntroFinish() {
    if (IntroState == IntroGameRuns) return;
    IntroSampleRelease();
    IntroCounter = 0;
    GameRunsAfterIntro();
}
