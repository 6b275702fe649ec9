#include "platform/display.h"

#include <algorithm>
#include <cstring>

#include "platform/dialog_overlay.h"
#include "platform/display_backend.h"
#include "platform/host/host.h"
#include "platform/main_loop.h"
#include "platform/main_window.h"

uint8_t PlatformDirtyGrid[PlatformDirtyRows][PlatformDirtyColumns];
uint32_t DirtyMarkCount;
uint8_t FullRedrawFlag;
uint8_t RowOrderSwitch;
uint8_t DirectCopySwitch = 1;
uint8_t DialogPresentFlag;
uint8_t PaletteBuffer[256 * 4];

uint8_t* ScreenBufferBits;
uint16_t ScreenBufferWidth;
uint16_t ScreenBufferHeight;
int32_t ScreenBufferStride;
uint8_t ScreenAccessed;
int DisplayModeIndex;
SurfaceRecord* DisplayObject;
int32_t MinimumWindowWidth = WindowSmallestWidth, MinimumWindowHeight = WindowSmallestHeight;
int32_t MaximumWindowWidth, MaximumWindowHeight;

namespace {

uint8_t DisplayObjectLocked;
bool ScreenSurfaceLocked;
bool SoftwareCursor;

void DirtyGridClear() {
    std::memset(PlatformDirtyGrid, 0, sizeof PlatformDirtyGrid);
}

// The part of the buffer the client area shows.
ScreenRect ShownArea() {
    if (DisplayObject == nullptr) return {0, 0, 0, 0};
    return {0, 0, std::min<int32_t>(ClientWidth, DisplayObject->width),
            std::min<int32_t>(ClientHeight, DisplayObject->height)};
}

ScreenRect Clipped(ScreenRect rect, const ScreenRect& area) {
    return {rect.left, rect.top, std::min(rect.right, area.right), std::min(rect.bottom, area.bottom)};
}

// Walks the dirty blocks as runs (down each column, or along each row), clearing them; calls
// `send` with each run clipped to the shown area until it fails. False when one failed.
// Blocks that lie wholly outside the shown area are left for the grid's clearing afterwards.
template <typename Send> bool DirtyRuns(Send send) {
    const ScreenRect area = ShownArea();
    const int columns =
        std::min(PlatformDirtyColumns, (area.right + PlatformDirtyBlockWidth - 1) / PlatformDirtyBlockWidth);
    const int rows =
        std::min(PlatformDirtyRows, (area.bottom + PlatformDirtyBlockHeight - 1) / PlatformDirtyBlockHeight);
    bool ok = true;
    if (!RowOrderSwitch) {
        for (int column = 0; column < columns; column++) {
            for (int row = 0; row < rows; row++) {
                if (!PlatformDirtyGrid[row][column]) continue;
                const int first = row;
                while (row < rows && PlatformDirtyGrid[row][column])
                    PlatformDirtyGrid[row++][column] = 0;
                const ScreenRect run{column * PlatformDirtyBlockWidth, first * PlatformDirtyBlockHeight,
                                     (column + 1) * PlatformDirtyBlockWidth, row * PlatformDirtyBlockHeight};
                const ScreenRect shown = Clipped(run, area);
                if (ok && shown.right > shown.left && shown.bottom > shown.top) ok = send(shown);
            }
        }
    } else {
        for (int row = 0; row < rows; row++) {
            for (int column = 0; column < columns; column++) {
                if (!PlatformDirtyGrid[row][column]) continue;
                const int first = column;
                while (column < columns && PlatformDirtyGrid[row][column])
                    PlatformDirtyGrid[row][column++] = 0;
                const ScreenRect run{first * PlatformDirtyBlockWidth, row * PlatformDirtyBlockHeight,
                                     column * PlatformDirtyBlockWidth, (row + 1) * PlatformDirtyBlockHeight};
                const ScreenRect shown = Clipped(run, area);
                if (ok && shown.right > shown.left && shown.bottom > shown.top) ok = send(shown);
            }
        }
    }
    return ok;
}

bool FullScreenMode() {
    return DisplayModeIndex >= 3 && DisplayModeIndex <= 7;
}

// Full screen: the processor copies the buffer into the visible screen's record.
bool DirectCopy() {
    SurfaceRecord* screen = nullptr;
    if (!DisplayBackend->getScreen(&screen) || !DisplayBackend->lock(screen)) return false;
    if (!BeginScreenAccess()) {
        DisplayBackend->unlock(screen);
        return false;
    }
    auto copy = [screen](const ScreenRect& rect) {
        const int32_t width = std::min<int32_t>(rect.right, screen->width) - rect.left;
        for (int32_t y = rect.top; y < std::min<int32_t>(rect.bottom, screen->height) && width > 0; y++) {
            uint8_t* to = screen->bits + size_t(y) * size_t(screen->pitch) + size_t(rect.left);
            const uint8_t* from =
                ScreenBufferBits + size_t(y) * size_t(ScreenBufferStride) + size_t(rect.left);
            // A row of one block is a copy of known size, a few moves instead of a string copy
            // whose start-up costs more than the row.
            if (width == PlatformDirtyBlockWidth)
                std::memcpy(to, from, PlatformDirtyBlockWidth);
            else
                std::memcpy(to, from, size_t(width));
        }
        DisplayScreenTouched(rect);
        return true;
    };
    if (FullRedrawFlag)
        copy(ShownArea());
    else if (DirtyMarkCount != 0)
        DirtyRuns(copy);
    EndScreenAccess();
    DisplayBackend->unlock(screen);
    return true;
}

// The general path: one blit of the shown area, or a batch of the dirty runs. False when a blit
// failed, so that the next frame presents the whole screen again.
bool BlitPresent() {
    SurfaceRecord* screen = nullptr;
    DisplayBackend->getScreen(&screen);
    if (FullRedrawFlag) return DisplayBackend->blitAt(DisplayObject, ShownArea(), screen, 0, 0) != 0;
    if (DirtyMarkCount == 0) return true;
    if (!DisplayBackend->batchBegin(DisplayObject, screen)) return false;
    const bool ok = DirtyRuns(
        [](const ScreenRect& run) { return DisplayBackend->batchBlitAt(run, run.left, run.top) != 0; });
    DisplayBackend->batchEnd();
    return ok;
}

// While a dialog of the platform is shown over a full screen, each part goes by its own blit.
bool DialogPresent() {
    SurfaceRecord* screen = nullptr;
    DisplayBackend->getScreen(&screen);
    if (FullRedrawFlag) return DisplayBackend->blit(DisplayObject, ShownArea(), screen, ShownArea()) != 0;
    if (DirtyMarkCount == 0) return true;
    return DirtyRuns([screen](const ScreenRect& run) {
        return DisplayBackend->blit(DisplayObject, run, screen, run) != 0;
    });
}

} // namespace

int CreateDisplayBackend(int kind, int32_t width, int32_t height, uint32_t bitsPerPixel, int backBuffers,
                         bool, bool fullScreen, int32_t, int32_t) {
    if (kind == 1) {
        DisplayBackend = &DibGfxBackend;
    } else if (kind == 2) {
        if (!DisplayModeListed(width, height, bitsPerPixel) || backBuffers > 1) return 0;
        DisplayBackend = &FullScreenBackend;
    } else {
        return 0;
    }
    if (!DisplayWindowCreate(fullScreen, width, height)) {
        DisplayBackend = nullptr;
        return 0;
    }
    return 1;
}

void ReleaseDisplay() {
    if (DisplayBackend != nullptr) DisplayBackend->shutdown();
    DisplayBackend = nullptr;
    DisplayObject = nullptr;
    ScreenAccessed = 0;
    ScreenBufferBits = nullptr;
    ScreenSurfaceLocked = false;
    DisplayObjectLocked = 0;
}

bool DisplayModeListed(int32_t width, int32_t height, uint32_t bitsPerPixel) {
    // Our full screen shows 8-bit pictures scaled on the unchanged desktop, so it lists what fits.
    // The 16-bit mode 8 is not listed: its screen has no palette, so the game's 8-bit buffer could
    // be shown there only in colours nobody chose, and no setting of the game asks for it. Asking
    // for it fails as an unlisted mode does, leaving the screen as it was.
    return bitsPerPixel == 8 && width <= DesktopWidth && height <= DesktopHeight;
}

int SetDisplayMode(int mode) {
    ReleaseDisplay();
    if (mode < 1 || mode >= DisplayModeCount) {
        DisplayModeIndex = 0;
        return 0;
    }
    const DisplayModeRecord& record = DisplayModeTable[mode];
    const bool ok = !(mode == 2 && DesktopBitsPerPixel != 8) &&
                    CreateDisplayBackend(record.backend, record.width, record.height, record.bitsPerPixel, 0,
                                         false, record.fullScreen, WindowDefaultX, WindowDefaultY);
    if (!ok) {
        DisplayModeIndex = 0;
        return 0;
    }
    // A window grows up to the desktop; its buffer is that largest size, so it never moves.
    const int32_t width = record.fullScreen ? record.width : DesktopWidth;
    const int32_t height = record.fullScreen ? record.height : DesktopHeight;
    MaximumWindowWidth = std::min(width, WindowLargestWidth);
    MaximumWindowHeight = std::min(height, WindowLargestHeight);
    MinimumWindowWidth = WindowSmallestWidth;
    MinimumWindowHeight = WindowSmallestHeight;
    DisplayObject = DisplayBackend->createObject(
        record.fullScreen ? record.width : std::max(MaximumWindowWidth, record.width),
        record.fullScreen ? record.height : std::max(MaximumWindowHeight, record.height));
    if (DisplayObject == nullptr || !BeginScreenAccess()) {
        DisplayModeIndex = 0;
        return 0;
    }
    EndScreenAccess();
    FullRedrawFlag = 1;
    DisplayModeIndex = mode;
    return 1;
}

int TryDisplayModeNear(int mode) {
    if (SetDisplayMode(mode)) return mode;
    for (int step = 1; step < DisplayModeCount; step++) {
        if (mode - step >= 1 && SetDisplayMode(mode - step)) return mode - step;
        if (mode + step < 8 && SetDisplayMode(mode + step)) return mode + step;
    }
    return 0;
}

int BeginScreenAccess() {
    if (DisplayBackend == nullptr || !DisplayBackend->lock(DisplayObject)) {
        ScreenAccessed = 0;
        DisplayObjectLocked = 0;
        return 0;
    }
    ScreenBufferBits = DisplayObject->bits;
    ScreenBufferStride = DisplayObject->pitch;
    ScreenBufferWidth = DisplayObject->width;
    ScreenBufferHeight = DisplayObject->height;
    ScreenAccessed = 1;
    DisplayObjectLocked = 1;
    return 1;
}

void EndScreenAccess() {
    if (DisplayBackend != nullptr) DisplayBackend->unlock(DisplayObject);
    DisplayObjectLocked = 0;
}

void InvalidateScreenRect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    if (left > ClientWidth || right < 0 || top > ClientHeight || bottom < 0) return;
    left = std::max(left, 0), top = std::max(top, 0);
    right = std::min(right, ClientWidth), bottom = std::min(bottom, ClientHeight);
    if (right - left <= 0 || bottom - top <= 0) return;
    // Both edges count, so an edge on a block boundary marks the next block too, within the grid.
    const int lastColumn = std::min(right / PlatformDirtyBlockWidth, PlatformDirtyColumns - 1);
    const int lastRow = std::min(bottom / PlatformDirtyBlockHeight, PlatformDirtyRows - 1);
    for (int row = top / PlatformDirtyBlockHeight; row <= lastRow; row++)
        for (int column = left / PlatformDirtyBlockWidth; column <= lastColumn; column++) {
            PlatformDirtyGrid[row][column] = 1;
            DirtyMarkCount++;
        }
}

void InvalidateWindowArea(const ScreenRect* rect) {
    if (rect != nullptr)
        InvalidateScreenRect(rect->left, rect->top, rect->right, rect->bottom);
    else
        FullRedrawFlag = 1;
    if (ScreenAccessed && DisplayObject != nullptr) PresentDirtyBlocks();
}

void PresentDirtyBlocks() {
    if (DisplayBackend == nullptr || DisplayObject == nullptr) return;
    RaiseProcessPriority();
    // A palette change reaches what is already shown, as it does on a palette display: the whole
    // screen goes to the host once, after the blocks, which need then only reach the screen.
    const bool paletteChanged = DisplayPaletteChanged();
    DisplayScreenHold(paletteChanged);
    bool presented = false;
    bool failed = false;
    if ((DialogOverlayActive() || DialogPresentFlag) && FullScreenMode()) {
        presented = DialogPresent();
    } else if (DirectCopySwitch && FullScreenMode() && AppActiveFlag && !WindowMinimized) {
        presented = DirectCopy();
    }
    if (!presented) failed = !BlitPresent();
    DisplayScreenHold(false);
    if (paletteChanged) DisplayBackend->paletteHandler();
    FullRedrawFlag = failed ? 1 : 0;
    DirtyMarkCount = 0;
    DirtyGridClear();
    RestoreProcessPriority();
}

void SetPaletteEntries(int first, int count) {
    if (DisplayBackend != nullptr) DisplayBackend->setPaletteEntries(PaletteBuffer, first, count);
}

int LockScreenSurface(void** bits, int32_t* pitch) {
    if (DisplayBackend != &FullScreenBackend || ScreenSurfaceLocked) return 0;
    SurfaceRecord* screen = nullptr;
    if (!DisplayBackend->getScreen(&screen) || !DisplayBackend->lock(screen)) return 0;
    ScreenSurfaceLocked = true;
    *bits = screen->bits;
    *pitch = screen->pitch;
    return 1;
}

void UnlockScreenSurface() {
    if (!ScreenSurfaceLocked || DisplayBackend == nullptr) return;
    SurfaceRecord* screen = nullptr;
    DisplayBackend->getScreen(&screen);
    DisplayScreenTouched({0, 0, screen->width, screen->height});
    DisplayBackend->unlock(screen);
    ScreenSurfaceLocked = false;
}

void ReadScreenMetrics() {
    const HostDesktop desktop = Host->desktop();
    MainWindowProc(WM_DISPLAYCHANGE, desktop.bitsPerPixel, PointParam(desktop.width, desktop.height));
    DisplayReselectPending = 0; // the start-up reading asks for nothing
}

void UnloadDirectDraw() {}

void SetSoftwareCursor(bool on) {
    SoftwareCursor = on;
}

bool IsSoftwareCursorOn() {
    return SoftwareCursor;
}

int GetCurrentBufferIndex() {
    return 0;
}
