#pragma once
// The display back ends and dirty-block presentation: the platform owns the game's 8-bit screen
// buffer and copies the blocks the game marks to the window at the end of each frame.
#include <cstdint>

struct SurfaceRecord {
    uint8_t* bits; // first pixel while locked (buffers keep theirs for their life)
    uint16_t width;
    uint16_t height;
    uint16_t locked;
    int32_t pitch;
    int32_t isWindow; // the record that stands for the visible screen
};

struct ScreenRect {
    int32_t left, top, right, bottom; // right and bottom excluded
};

// The display modes: 1 a window, 2 a window on an 8-bit desktop, 3 to 8 full screen.
inline constexpr int DisplayModeCount = 9;
struct DisplayModeRecord {
    uint8_t backend; // 1 window (DibGfx), 2 the full-screen back end (also mode 2's window)
    bool fullScreen;
    int32_t width, height;
    uint32_t bitsPerPixel;
};
inline constexpr DisplayModeRecord DisplayModeTable[DisplayModeCount] = {
    {0, false, 0, 0, 0},     {1, false, 640, 480, 8},  {2, false, 640, 480, 8},
    {2, true, 640, 480, 8},  {2, true, 800, 600, 8},   {2, true, 1024, 768, 8},
    {2, true, 1152, 864, 8}, {2, true, 1280, 1024, 8}, {2, true, 640, 480, 16},
};
inline constexpr int32_t WindowDefaultX = 32;
inline constexpr int32_t WindowDefaultY = 32;
// The largest buffer a window has; the dirty-block grid covers it and every full-screen mode.
inline constexpr int32_t WindowLargestWidth = 1920;
inline constexpr int32_t WindowLargestHeight = 1080;
inline constexpr int32_t WindowSmallestWidth = 320;
inline constexpr int32_t WindowSmallestHeight = 240;

inline constexpr int PlatformDirtyBlockWidth = 64;
inline constexpr int PlatformDirtyBlockHeight = 8;
inline constexpr int PlatformDirtyColumns = WindowLargestWidth / PlatformDirtyBlockWidth;      // 30
inline constexpr int PlatformDirtyRows = (WindowLargestHeight + 7) / PlatformDirtyBlockHeight; // 135
static_assert(PlatformDirtyRows * PlatformDirtyBlockHeight >= 1024);

extern uint8_t PlatformDirtyGrid[PlatformDirtyRows][PlatformDirtyColumns]; // [row][column], 1 dirty
extern uint32_t DirtyMarkCount;
extern uint8_t FullRedrawFlag; // the whole screen must be presented
extern uint8_t RowOrderSwitch;
extern uint8_t DirectCopySwitch;
extern uint8_t DialogPresentFlag;
// 256 entries of blue, green, red, 0; the game owns entries 10..245.
extern uint8_t PaletteBuffer[256 * 4];

extern uint8_t* ScreenBufferBits;
extern uint16_t ScreenBufferWidth;
extern uint16_t ScreenBufferHeight;
extern int32_t ScreenBufferStride;
extern uint8_t ScreenAccessed;
extern int DisplayModeIndex; // 0: no display
extern SurfaceRecord* DisplayObject;
extern int32_t MinimumWindowWidth, MinimumWindowHeight;
extern int32_t MaximumWindowWidth, MaximumWindowHeight;

// Non-zero when the mode (1 to 8) is shown.
int SetDisplayMode(int mode);
// Tries the mode, then one lower and one higher, widening each round; the mode that worked or 0.
int TryDisplayModeNear(int mode);
// Marks the 64 x 8 blocks of a client rectangle dirty, both edges included.
void InvalidateScreenRect(int32_t left, int32_t top, int32_t right, int32_t bottom);
// With a rectangle marks it, without one asks for a full redraw; then presents when it can.
void InvalidateWindowArea(const ScreenRect* rect);
// Hands entries first..first + count - 1 of PaletteBuffer to the display.
void SetPaletteEntries(int first, int count);
// Direct access to what is shown (full screen only); 1 on success.
int LockScreenSurface(void** bits, int32_t* pitch);
void UnlockScreenSurface();

void PresentDirtyBlocks();
int BeginScreenAccess();
void EndScreenAccess();
// kind 1: the window back end; 2: the full-screen back end. 1 on success.
int CreateDisplayBackend(int kind, int32_t width, int32_t height, uint32_t bitsPerPixel, int backBuffers,
                         bool waitVerticalBlank, bool fullScreen, int32_t windowX, int32_t windowY);
void ReleaseDisplay();
// Reads the desktop into the window state.
void ReadScreenMetrics();
void UnloadDirectDraw();
// Whether Flip draws the cursor into the screen; our hosts always show a cursor of their own.
void SetSoftwareCursor(bool on);
bool IsSoftwareCursorOn();
// The back buffer Flip made current; the game's modes have none.
int GetCurrentBufferIndex();
// A colour of the back end's palette as it is shown (0x00RRGGBB); 0 without a display.
uint32_t DisplayPaletteColour(int entry);
// Whether the full-screen back end lists a mode of that size and depth on this desktop.
bool DisplayModeListed(int32_t width, int32_t height, uint32_t bitsPerPixel);

// The back-end operation table; the wrappers of the same names call the current back end.
struct DisplayBackendOps {
    void (*shutdown)();
    int (*getBackBuffer)(SurfaceRecord* record, int index);
    int (*getScreen)(SurfaceRecord** record);
    int (*lock)(SurfaceRecord* record);
    void (*unlock)(SurfaceRecord* record);
    void (*emptyEntry)();
    void (*setPalette)(const uint8_t* entries, int count);
    void (*setPaletteEntries)(const uint8_t* entries, int first, int count);
    void (*flip)();
    void (*waitVerticalBlank)();
    intptr_t (*getDC)(SurfaceRecord* record);
    void (*releaseDC)(SurfaceRecord* record, intptr_t dc);
    void (*setCursorImage)(SurfaceRecord* record, const ScreenRect& rect);
    void (*beginDialogMode)();
    void (*endDialogMode)();
    SurfaceRecord* (*createObject)(int32_t width, int32_t height);
    void (*destroyObject)(SurfaceRecord* record);
    int (*blit)(SurfaceRecord* source, const ScreenRect& sourceRect, SurfaceRecord* target,
                const ScreenRect& targetRect);
    int (*blitKeyed)(SurfaceRecord* source, const ScreenRect& sourceRect, SurfaceRecord* target,
                     const ScreenRect& targetRect);
    int (*blitAt)(SurfaceRecord* source, const ScreenRect& sourceRect, SurfaceRecord* target, int32_t x,
                  int32_t y);
    int (*blitKeyedAt)(SurfaceRecord* source, const ScreenRect& sourceRect, SurfaceRecord* target, int32_t x,
                       int32_t y);
    int (*batchBegin)(SurfaceRecord* source, SurfaceRecord* target);
    void (*batchEnd)();
    int (*batchBlit)(const ScreenRect& sourceRect, const ScreenRect& targetRect);
    void (*batchBlitKeyed)(const ScreenRect& sourceRect, const ScreenRect& targetRect);
    int (*batchBlitAt)(const ScreenRect& sourceRect, int32_t x, int32_t y);
    void (*batchBlitKeyedAt)(const ScreenRect& sourceRect, int32_t x, int32_t y);
    // Puts the palette on the window again (after a palette change, or when the window regains it).
    void (*paletteHandler)();
};

// The back ends behind the table: the window (DibGfx), the second DIB back end no mode selects
// (DibSect), and the full-screen back end that also serves mode 2's window.
extern const DisplayBackendOps DibGfxBackend;
extern const DisplayBackendOps DibSectBackend;
extern const DisplayBackendOps FullScreenBackend;
// The current back end, or null.
extern const DisplayBackendOps* DisplayBackend;
