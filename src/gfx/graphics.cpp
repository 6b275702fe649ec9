/*
 * Brings up the display, keeps the drawing target matched to the platform's screen buffer and
 * maintains the palette. InitGraphics comes first: it loads the data, settles on a display mode,
 * then makes the target and the palette. After that ResetScreenTarget repoints ScreenDrawTarget
 * and, when the sizes have changed, rebuilds the dirty-block geometry and invalidates the screen.
 * Palette changes are written to PaletteBuffer and then passed on as a range through
 * SetPaletteEntries. Mode changes go through SelectDisplayMode, which leaves the setting it ended
 * on in Settings.
 */
#include "gfx/graphics.h"

#include <algorithm>
#include <cstring>

#include "core/fatal_error.h"
#include "core/game_state_image.h"
#include "core/game_tick.h"
#include "gfx/overlay.h"
#include "gfx/sprite.h"
#include "gfx/text_draw.h"
#include "park/settings.h"
#include "platform/cursors.h"
#include "platform/display.h"
#include "platform/host/host.h"
#include "platform/main_window.h"
#include "ui/dirty_blocks.h"
#include "ui/sound.h"
#include "ui/window_system.h"

DrawTarget ScreenDrawTarget;
uint8_t ScreenValid;
int32_t ScreenWidth;
int32_t ScreenHeight;
uint8_t PaletteFlashState;
uint8_t DisplaySettingRequested = DisplayModeNotChosen;
HostCursor GameCursorTable[GameCursorCount];
uint8_t DirtyBlockWidthShift = 6;
uint8_t DirtyBlockHeightShift = 3;
int32_t DirtyBlockColumns;
int32_t DirtyBlockRows;

namespace {

// Entries 10 to 245 are the game's; the cycling colours, 230 to 242, lie inside that range.
constexpr int GameColourFirst = 10;
constexpr int GameColourCount = 236;
constexpr int CycleFirst = 230;
constexpr int CycleCount = 13;

// Copies a palette image's colours into PaletteBuffer, each component through the given shaping.
// The image's x offset is its first index and its width the colour count; colours that would lie
// outside the palette or past the image's data are left alone.
template <typename Shape> void PaletteImageApply(uint32_t paletteImage, Shape shape) {
    const auto data = SpriteData(paletteImage);
    if (data.empty()) return;
    const SpriteElement& element = SpriteTable[paletteImage];
    for (int i = 0; i < element.width; i++) {
        const int entry = element.xOffset + i;
        // Skips rather than stops, since with a negative offset later colours can still land
        // inside the palette.
        if (entry < 0 || entry > 255 || size_t(i) * 3 + 3 > data.size()) continue;
        for (int c = 0; c < 3; c++)
            PaletteBuffer[entry * 4 + c] = shape(data[i * 3 + c]);
        PaletteBuffer[entry * 4 + 3] = 0;
    }
}

// Only the colour index is checked, against the ring's data; entry must already be a valid palette
// index.
void RingColour(uint32_t ring, int colour, int entry) {
    const auto data = SpriteData(ring);
    if (size_t(colour) * 3 + 3 > data.size()) return;
    for (int c = 0; c < 3; c++)
        PaletteBuffer[entry * 4 + c] = data[colour * 3 + c];
}

// The resource ids of the game's cursors, in the order the game numbers them.
constexpr uint16_t GameCursorIds[GameCursorCount] = {0x74, 0x6D, 0x6E, 0x70, 0x78, 0x77, 0x7C, 0x83,
                                                     0x7F, 0x80, 0x81, 0x82, 0x84, 0x85, 0x8A, 0x89,
                                                     0x8B, 0x8D, 0x8E, 0x8F, 0x90, 0x91};

// The platform's display mode for each display setting.
constexpr int SettingDisplayMode[4] = {1, 3, 4, 5};
constexpr int32_t MinimumClientWidth = 64;

// Sizes seen when the screen target was last made, to notice a change.
struct ScreenSizes {
    int32_t clientWidth, clientHeight, bufferWidth, bufferHeight;
    bool operator==(const ScreenSizes&) const = default;
};
ScreenSizes LastSizes;

// Must run after ScreenDrawTarget is set, as it divides that target's size: 1024 wide gives 16
// columns of 64, or 32 columns of 32 with setting 2.
void DirtyBlockGeometry() {
    DirtyBlockWidthShift = Settings.displayMode == 2 ? 5 : 6;
    DirtyBlockHeightShift = 3;
    DirtyBlockColumns = ScreenDrawTarget.width >> DirtyBlockWidthShift;
    DirtyBlockRows = ScreenDrawTarget.height >> DirtyBlockHeightShift;
}

// ResetScreenTarget calls this before it reads the screen buffer, so the target is built from the
// buffer of the newly selected mode. Sound is shut down before the switch and selected again after
// it.
void DisplayReselect() {
    TextPromptClose();
    SoundShutdown();
    SelectDisplayMode(Settings.displayMode);
    LoadPalette();
    SoundDeviceSelect();
    ScreenInvalidateAll();
    DisplayReselectPending = 0;
    SaveUnderCount = 0;
}

// Each ring has three variants at consecutive image numbers, so any gloom above 1 has to share
// variant 2 or it would run into the next ring's images.
int GloomVariant() {
    const uint8_t gloom = GameState.weatherState.currentGloom;
    return gloom == 0 ? 0 : gloom == 1 ? 1 : 2;
}

} // namespace

void InitGraphics() {
    LoadGraphicsData();
    FontMetricsInit();
    LoadGameCursors();
    if (DisplaySettingRequested != DisplayModeNotChosen) Settings.displayMode = DisplaySettingRequested;
    // A setting not chosen yet becomes 1 here, before SelectDisplayMode would cap it to 3.
    const uint8_t setting = Settings.displayMode == DisplayModeNotChosen ? 1 : Settings.displayMode;
    if (!SelectDisplayMode(setting)) FatalErrorAbort(FatalErrorTitle, 838);
    DisplayReselectPending = 0;
    if (WindowMinimized || ClientWidth < MinimumClientWidth) FatalErrorAbort(FatalErrorTitle, 837);
    // Forgetting the old sizes and validity makes the call below do its full set-up instead of
    // returning early.
    LastSizes = {};
    ScreenValid = 0;
    ResetScreenTarget();
    LoadPalette();
}

bool SelectDisplayMode(uint8_t setting) {
    // Setting 3 tries platform modes 5, 4, 3 and 1 in turn. Settings.displayMode is set before
    // each try, so it already holds the right value when SaveSettings runs.
    for (int tried = std::min<int>(setting, 3); tried >= 0; tried--) {
        Settings.displayMode = uint8_t(tried);
        if (SetDisplayMode(SettingDisplayMode[tried])) {
            SaveSettings();
            return true;
        }
    }
    // Not even a window: one more try of the smallest full screen, not saved.
    Settings.displayMode = 1;
    return SetDisplayMode(SettingDisplayMode[1]) != 0;
}

// The target is remade only after the mode has been selected, and the palette is loaded again
// after that.
void DisplayModeChange(uint8_t setting) {
    TextPromptClose();
    SoundShutdown();
    SelectDisplayMode(setting);
    ResetScreenTarget();
    LoadPalette();
    SoundDeviceSelect();
    ScreenInvalidateAll();
}

void LoadGameCursors() {
    for (int i = 0; i < GameCursorCount; i++)
        GameCursorTable[i] = LoadCursorResource(GameCursorIds[i]);
    // Entry 0 of the table is the cursor shown at the start.
    SetGameCursor(GameCursorTable[0]);
}

void ResetScreenTarget() {
    // Setting 0 goes on drawing while the application is inactive; the other settings give up the
    // target until it is active again.
    if (WindowMinimized || (!AppActiveFlag && Settings.displayMode != 0)) {
        ScreenValid = 0;
        return;
    }
    if (DisplayReselectPending) DisplayReselect();
    if (ScreenBufferBits == nullptr || ClientWidth <= 0) {
        ScreenValid = 0;
        return;
    }
    // Refilled on each call that gets this far, even when the sizes are unchanged, so a buffer
    // that has moved is picked up. A stride of 1024 with a width of 1000 gives a rowSkip of 24.
    ScreenDrawTarget = {ScreenBufferBits,
                        0,
                        0,
                        static_cast<int16_t>(ScreenBufferWidth),
                        static_cast<int16_t>(ScreenBufferHeight),
                        static_cast<uint16_t>(ScreenBufferStride - ScreenBufferWidth),
                        0};
    const ScreenSizes sizes{ClientWidth, ClientHeight, ScreenBufferWidth, ScreenBufferHeight};
    if (ScreenValid && sizes == LastSizes) return;
    ScreenValid = 1;
    LastSizes = sizes;
    // The buffer and the client area can differ in size; the smaller of the two counts.
    ScreenWidth = std::min<int32_t>(ScreenBufferWidth, ClientWidth);
    ScreenHeight = std::min<int32_t>(ScreenBufferHeight, ClientHeight);
    DirtyBlockGeometry();
    // The window manager's blocks follow at once, so that a frame drawn before any window update
    // (the first after a load) is drawn whole.
    DirtyBlocksGeometryUpdate(ScreenDrawTarget.width, ScreenDrawTarget.height, 1 << DirtyBlockWidthShift);
    ScreenInvalidateAll();
    MainWindowResize();
}

void InvalidateScreenArea(int16_t left, int16_t top, int16_t right, int16_t bottom) {
    InvalidateScreenRect(left, top, right, bottom);
}

void ScrollScreenArea(int32_t left, int32_t top, int32_t width, int32_t height, int32_t rowsDown,
                      int32_t columnsRight) {
    if (rowsDown == 0 && columnsRight == 0) return;
    InvalidateScreenRect(left, top, left + width, top + height);
    // Only the part of the rectangle on the screen target moves.
    const DrawTarget& screen = ScreenDrawTarget;
    const int32_t x0 = std::max(left, 0), y0 = std::max(top, 0);
    const int32_t x1 = std::min(left + width, int32_t(screen.width));
    const int32_t y1 = std::min(top + height, int32_t(screen.height));
    if (screen.bits == nullptr || x1 <= x0 || y1 <= y0) return;
    const int32_t pitch = screen.width + screen.rowSkip;
    // Each row copies from its source row inside the rectangle; rows go from the far end when
    // moving down, and memmove keeps a row right when moving along it.
    const int32_t copyLeft = std::max(x0, x0 + columnsRight), copyRight = std::min(x1, x1 + columnsRight);
    // For a rectangle from 0 to 100, a shift of 10 right writes columns 10 to 99 from 0 to 89. A
    // shift as wide as the rectangle leaves nothing to copy.
    if (copyRight <= copyLeft) return;
    auto moveRow = [&](int32_t y) {
        const int32_t from = y - rowsDown;
        // A row whose source lies outside the rectangle keeps its old pixels: moving 10 rows down
        // by 2 leaves rows 0 and 1 as they were.
        if (from < y0 || from >= y1) return;
        std::memmove(screen.bits + size_t(y) * size_t(pitch) + size_t(copyLeft),
                     screen.bits + size_t(from) * size_t(pitch) + size_t(copyLeft - columnsRight),
                     size_t(copyRight - copyLeft));
    };
    if (rowsDown > 0)
        for (int32_t y = y1 - 1; y >= y0; y--)
            moveRow(y);
    else
        for (int32_t y = y0; y < y1; y++)
            moveRow(y);
}

void LoadPalette() {
    PaletteImageApply(PaletteImage, [](uint8_t c) { return c; });
    SetPaletteEntries(GameColourFirst, GameColourCount);
}

void LoadPaletteScaled(uint32_t paletteImage, uint8_t factor) {
    // The product is worked out as int before the division, so it can't overflow a byte: 200 at
    // factor 128 gives 100.
    PaletteImageApply(paletteImage, [factor](uint8_t c) { return static_cast<uint8_t>(c * factor / 256); });
    SetPaletteEntries(GameColourFirst, GameColourCount);
}

void CyclePalette() {
    // The flash halves each component's distance to white, so 100 becomes 178. This call returns
    // without cycling; the next one puts the colours back.
    if (PaletteFlashState == 1) {
        PaletteImageApply(PaletteImage, [](uint8_t c) { return static_cast<uint8_t>(255 - (255 - c) / 2); });
        SetPaletteEntries(GameColourFirst, GameColourCount);
        PaletteFlashState = 2;
        return;
    }
    const bool restore = PaletteFlashState == 2;
    // Has to come before the rings are written, because the palette image may cover the cycling
    // entries too.
    if (restore) PaletteImageApply(PaletteImage, [](uint8_t c) { return c; });

    const uint32_t t = PlayTimeMs;
    const int variant = GloomVariant();
    // Negating the time makes the phase run downwards through 14 to 0 once every 1024 ms; unsigned
    // wrap keeps this well defined. At t = 256 the remainder is 384 and the phase 11.
    const int phase = static_cast<int>((((0u - t) >> 1) % 512) * 15 / 512);
    for (int i = 0; i < 5; i++) {
        // Five entries three steps apart spread evenly round a ring of 15 colours.
        const int colour = (phase + 3 * i) % 15;
        RingColour(PaletteRingImage + variant, colour, CycleFirst + i);
        RingColour(PaletteRingImage + 3 + variant, colour, CycleFirst + 5 + i);
    }
    // Only the low 16 bits of the product count, so this phase runs through its three steps about
    // every 68 ms, also downwards. At t = 20 they are 46336, giving phase 2.
    const int phase3 = static_cast<int>(((t * static_cast<uint32_t>(-960)) & 0xffff) * 3 / 65536);
    for (int i = 0; i < 3; i++)
        RingColour(PaletteRingImage + 6 + variant, (phase3 + i) % 3, CycleFirst + 10 + i);
    // On an ordinary frame only these 13 entries are sent.
    SetPaletteEntries(CycleFirst, CycleCount);

    if (restore) {
        // The whole range was brightened by the flash, so the whole range has to be sent again.
        SetPaletteEntries(GameColourFirst, GameColourCount);
        PaletteFlashState = 0;
    }
    // A window on a desktop without a palette converts colours as it presents.
    if ((DisplayModeIndex == 1 || DisplayModeIndex == 2) && DesktopBitsPerPixel != 8) FullRedrawFlag = 1;
}
