// The back ends behind DisplayBackendOps. The visible screen is an 8-bit record of what is shown;
// blits copy into it and hand the rectangle, through the back end's palette, to the host's window.
#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/display.h"
#include "platform/display_backend.h"
#include "platform/host/host.h"
#include "platform/main_window.h"

// Keeps one 8-bit record of the visible screen and one palette, both in Backend, which the
// operation tables share. Blits write the record first and then hand the changed rectangle to the
// host, which gets the palette with it; a separate present makes it visible. DisplayWindowCreate
// must succeed before the record has pixels, and it picks the palette by DisplayBackend, so that
// pointer has to be set first. Palette changes only alter the stored colours until PaletteHandler
// sends the shown part again. Shutdown frees the screen and the buffers together, which ends the
// pointers handed out for them.
const DisplayBackendOps* DisplayBackend;

namespace {

// The 20 colours that stay put at both ends of the palette when the display keeps static colours.
constexpr uint32_t StaticColours[20] = {
    0x000000, 0x7F1F1F, 0x1F7F1F, 0x7F7F1F, 0x1F1F7F, 0x7F1F7F, 0x1F7F7F, 0xBFBFBF, 0xB0D0A8, 0x98B8E0,
    0xF8F4E8, 0x9C9CA0, 0x7F7F7F, 0xFF3F3F, 0x3FFF3F, 0xFFFF3F, 0x3F3FFF, 0xFF3FFF, 0x3FFFFF, 0xFFFFFF,
};
// StaticColours holds the low ten first and the high ten after them, so entry 246 takes index 10
// and entry 255 index 19.
constexpr int StaticLow = 10;   // entries 0..9
constexpr int StaticHigh = 246; // entries 246..255

// record.bits points into pixels, so the vector must not be resized without setting the record
// again, as SurfaceAllocate does.
struct OwnedSurface {
    SurfaceRecord record{};
    std::vector<uint8_t> pixels;
};

// The state behind whichever table is current. There is one copy, so only one display can exist at
// a time.
struct BackendState {
    bool fullScreen = false;
    OwnedSurface screen; // what is shown
    uint32_t palette[256] = {};
    // Entries from changeFirst up to but not including changeEnd accept new colours; the others
    // keep what the palette was made with.
    int changeFirst = 0, changeEnd = 256;
    // Set when an entry was written, cleared by PaletteHandler.
    bool paletteChanged = false;
    // The part of the screen, from its corner, that the host shows in the palette as it is now.
    int32_t colouredWidth = 0, colouredHeight = 0;
    // Each buffer has its own allocation, so the record pointers given out by CreateObject stay
    // valid while this list grows or shrinks around them.
    std::vector<std::unique_ptr<OwnedSurface>> objects;
    // Borrowed from the caller of BatchBegin; it has to outlive the batch.
    SurfaceRecord* batchSource = nullptr;
    bool batchOpen = false;
    bool dialogMode = false;
    // While set, ScreenShow and the copies to the screen leave the host alone; PaletteHandler does
    // not look at it.
    bool screenHeld = false;
};

BackendState Backend;

// Fills with zeros and rounds each row up to four bytes: a width of 1366 gives a pitch of 1368.
// Width and height are stored in 16 bits, so callers keep them at 65535 or less.
void SurfaceAllocate(OwnedSurface& surface, int32_t width, int32_t height, bool isWindow) {
    const int32_t pitch = (width + 3) & ~3;
    surface.pixels.assign(size_t(pitch) * size_t(height), 0);
    surface.record = {surface.pixels.data(), uint16_t(width), uint16_t(height), 0, pitch, isWindow ? 1 : 0};
}

void StaticColoursSet() {
    for (int i = 0; i < StaticLow; i++)
        Backend.palette[i] = StaticColours[i];
    for (int i = StaticHigh; i < 256; i++)
        Backend.palette[i] = StaticColours[i - StaticHigh + StaticLow];
}

// The window back end's logical palette: a grey ramp, with the static colours kept only where the
// desktop works through a palette.
void WindowPaletteMake() {
    for (int i = 0; i < 256; i++)
        Backend.palette[i] = uint32_t(i) * 0x010101u;
    if (PaletteDeviceFlag) {
        StaticColoursSet();
        Backend.changeFirst = StaticLow, Backend.changeEnd = StaticHigh;
    } else {
        Backend.changeFirst = 0, Backend.changeEnd = 256;
    }
}

// The full-screen palette: the static colours, and between them a grey ramp the game replaces.
void FullScreenPaletteMake() {
    // Entry 10 becomes 0x010101 and entry 245 becomes 0xECECEC.
    for (int i = StaticLow; i < StaticHigh; i++)
        Backend.palette[i] = uint32_t(i - 9) * 0x010101u;
    StaticColoursSet();
    Backend.changeFirst = StaticLow, Backend.changeEnd = StaticHigh;
}

// Shows the visible screen on the host's window, unless the palette handler is about to.
void ScreenShow() {
    if (!Backend.screenHeld) Host->present();
}

// Copies the rectangle of a source record into the visible screen at (x, y), clipped to both.
int ScreenCopy(const SurfaceRecord* source, const ScreenRect& rect, int32_t x, int32_t y) {
    // A failed copy gives 0; a copy clipped away entirely still counts as done and gives 1.
    if (source == nullptr || source->bits == nullptr) return 0;
    SurfaceRecord& screen = Backend.screen.record;
    // Cutting the source on the left or top moves the target by the same amount, so the remaining
    // pixels land where they would have. With rect.left -4 and x 10, left becomes 0 and x 14.
    int32_t left = std::max(rect.left, 0), top = std::max(rect.top, 0);
    x += left - rect.left, y += top - rect.top;
    // The reverse case: a target of x -5 skips five source columns and starts at 0. This must come
    // before the widths are worked out, since they are measured from the final left and top.
    if (x < 0) left -= x, x = 0;
    if (y < 0) top -= y, y = 0;
    const int32_t width = std::min({rect.right, int32_t(source->width)}) - left;
    const int32_t height = std::min({rect.bottom, int32_t(source->height)}) - top;
    const int32_t w = std::min(width, int32_t(screen.width) - x);
    const int32_t h = std::min(height, int32_t(screen.height) - y);
    if (w <= 0 || h <= 0) return 1;
    for (int32_t row = 0; row < h; row++)
        std::memcpy(screen.bits + size_t(y + row) * size_t(screen.pitch) + size_t(x),
                    source->bits + size_t(top + row) * size_t(source->pitch) + size_t(left), size_t(w));
    // The record is already up to date here, so the whole-screen copy that follows a hold includes
    // these pixels.
    if (Backend.screenHeld) return 1;
    // The host reads from the screen record, not from the source, so source and target positions
    // are the same. The right and bottom edges are excluded.
    return Host->blit({screen.bits, screen.pitch, Backend.palette, x, y, x + w, y + h, x, y}) ? 1 : 0;
}

// Compares addresses, since the screen's record is the one inside Backend.
bool IsScreen(const SurfaceRecord* record) {
    return record == &Backend.screen.record;
}

// --- Operations shared by the back ends --------------------------------------------------------

void Shutdown() {
    // Frees every buffer still alive, so records from CreateObject must not be used afterwards.
    // The emptied screen record has null bits, which is what the copies and the palette handler
    // test for.
    Backend.objects.clear();
    Backend.screen = {};
    Backend.batchOpen = false;
    Backend.batchSource = nullptr;
    Host->windowDestroy();
}

int NoBackBuffer(SurfaceRecord*, int) {
    return 0;
}

// The address is that of a static object and stays the same from one window to the next; its bits
// and size do not.
int GetScreen(SurfaceRecord** record) {
    *record = &Backend.screen.record;
    return 1;
}

// A window's screen cannot be locked; buffers are always mapped.
int WindowLock(SurfaceRecord* record) {
    if (record == nullptr || record->isWindow) return 0;
    record->locked = 1;
    return 1;
}

// The visible screen can be locked here, but only once until Unlock. Buffers may be locked
// repeatedly, as their lock is a flag and not a count.
int FullScreenLock(SurfaceRecord* record) {
    if (record == nullptr || record->bits == nullptr) return 0;
    if (IsScreen(record) && record->locked) return 0;
    record->locked = 1;
    return 1;
}

// For the screen this presents what the host already has. Pixels written directly through the lock
// reach the host by DisplayScreenTouched, which has to come before the unlock to be part of this
// present.
void Unlock(SurfaceRecord* record) {
    if (record == nullptr) return;
    record->locked = 0;
    if (IsScreen(record)) ScreenShow();
}

void Nothing() {}

// Indexes entries by the absolute palette entry, so the pointer must be to entry 0 of the table
// even when first is larger. Entries outside the changeable range are skipped without an error:
// first 0 and count 256 on the full-screen palette writes only 10 to 245.
void SetPaletteEntriesOp(const uint8_t* entries, int first, int count) {
    const int from = std::max(first, Backend.changeFirst);
    const int to = std::min(first + count, Backend.changeEnd);
    for (int i = from; i < to; i++)
        Backend.palette[i] =
            uint32_t(entries[i * 4 + 2]) << 16 | uint32_t(entries[i * 4 + 1]) << 8 | entries[i * 4];
    if (from < to) Backend.paletteChanged = true;
}

void SetPaletteOp(const uint8_t* entries, int count) {
    SetPaletteEntriesOp(entries, 0, count);
}

intptr_t NoDC(SurfaceRecord*) {
    return 0;
}
void ReleaseDC(SurfaceRecord*, intptr_t) {}
void NoCursorImage(SurfaceRecord*, const ScreenRect&) {}

void BeginDialogMode() {
    if (Backend.fullScreen) Backend.dialogMode = true;
}
void EndDialogMode() {
    Backend.dialogMode = false;
}

// The size limit is that of the record's 16-bit fields. The buffer starts as colour 0 and belongs
// to Backend.objects until DestroyObject or Shutdown.
SurfaceRecord* CreateObject(int32_t width, int32_t height) {
    if (width <= 0 || height <= 0 || width > 0xffff || height > 0xffff) return nullptr;
    auto surface = std::make_unique<OwnedSurface>();
    SurfaceAllocate(*surface, width, height, false);
    Backend.objects.push_back(std::move(surface));
    return &Backend.objects.back()->record;
}

// A null record or one that is not in the list removes nothing.
void DestroyObject(SurfaceRecord* record) {
    std::erase_if(Backend.objects, [record](const auto& object) { return &object->record == record; });
}

// Between two buffers, or from a buffer to the visible screen.
int CopyRect(SurfaceRecord* source, const ScreenRect& rect, SurfaceRecord* target, int32_t x, int32_t y) {
    if (target == nullptr) return 0;
    if (IsScreen(target)) return ScreenCopy(source, rect, x, y);
    if (source == nullptr || source->bits == nullptr || target->bits == nullptr) return 0;
    const int32_t w =
        std::min({rect.right - rect.left, int32_t(source->width) - rect.left, int32_t(target->width) - x});
    const int32_t h =
        std::min({rect.bottom - rect.top, int32_t(source->height) - rect.top, int32_t(target->height) - y});
    if (rect.left < 0 || rect.top < 0 || x < 0 || y < 0) return 0;
    // A crop can leave w negative; the max keeps it from turning into a huge size_t. Nothing is
    // copied then and the result is still 1.
    for (int32_t row = 0; row < h; row++)
        std::memmove(target->bits + size_t(y + row) * size_t(target->pitch) + size_t(x),
                     source->bits + size_t(rect.top + row) * size_t(source->pitch) + size_t(rect.left),
                     size_t(std::max(w, 0)));
    return 1;
}

// There is no scaling: the smaller of the two extents is copied from the top left corner. A source
// 100 wide into a target 64 wide copies the first 64 columns.
int Blit(SurfaceRecord* source, const ScreenRect& sourceRect, SurfaceRecord* target,
         const ScreenRect& targetRect) {
    const ScreenRect rect{
        sourceRect.left, sourceRect.top,
        sourceRect.left + std::min(sourceRect.right - sourceRect.left, targetRect.right - targetRect.left),
        sourceRect.top + std::min(sourceRect.bottom - sourceRect.top, targetRect.bottom - targetRect.top)};
    const int done = CopyRect(source, rect, target, targetRect.left, targetRect.top);
    if (done && IsScreen(target)) ScreenShow();
    return done;
}

int BlitAt(SurfaceRecord* source, const ScreenRect& sourceRect, SurfaceRecord* target, int32_t x, int32_t y) {
    const int done = CopyRect(source, sourceRect, target, x, y);
    if (done && IsScreen(target)) ScreenShow();
    return done;
}

int NoKeyedBlit(SurfaceRecord*, const ScreenRect&, SurfaceRecord*, const ScreenRect&) {
    return 0;
}
int NoKeyedBlitAt(SurfaceRecord*, const ScreenRect&, SurfaceRecord*, int32_t, int32_t) {
    return 0;
}

// Colour 0 is the source key: those pixels leave the target as it was.
int KeyedBlitAt(SurfaceRecord* source, const ScreenRect& rect, SurfaceRecord* target, int32_t x, int32_t y) {
    if (source == nullptr || target == nullptr || source->bits == nullptr || target->bits == nullptr)
        return 0;
    if (rect.left < 0 || rect.top < 0 || x < 0 || y < 0) return 0;
    const int32_t w =
        std::min({rect.right - rect.left, int32_t(source->width) - rect.left, int32_t(target->width) - x});
    const int32_t h =
        std::min({rect.bottom - rect.top, int32_t(source->height) - rect.top, int32_t(target->height) - y});
    for (int32_t row = 0; row < h; row++)
        for (int32_t i = 0; i < w; i++) {
            const uint8_t pixel =
                source->bits[size_t(rect.top + row) * size_t(source->pitch) + size_t(rect.left + i)];
            if (pixel != 0) target->bits[size_t(y + row) * size_t(target->pitch) + size_t(x + i)] = pixel;
        }
    // Works on the record first, so the host gets the finished mix of old and new pixels for the
    // whole rectangle. Empty rectangles are not sent.
    if (IsScreen(target) && w > 0 && h > 0 && !Backend.screenHeld) {
        const SurfaceRecord& screen = Backend.screen.record;
        if (!Host->blit({screen.bits, screen.pitch, Backend.palette, x, y, x + w, y + h, x, y})) return 0;
        Host->present();
    }
    return 1;
}

int KeyedBlit(SurfaceRecord* source, const ScreenRect& sourceRect, SurfaceRecord* target,
              const ScreenRect& targetRect) {
    return KeyedBlitAt(source, sourceRect, target, targetRect.left, targetRect.top);
}

// Batches do not nest: a second begin gives 0 and leaves the first one open. The target is only
// tested for null, as the batch blits go to the visible screen.
int BatchBegin(SurfaceRecord* source, SurfaceRecord* target) {
    if (Backend.batchOpen || source == nullptr || target == nullptr) return 0;
    Backend.batchOpen = true;
    Backend.batchSource = source;
    return 1;
}

// Shows the copies of BatchBlit and BatchBlitAt with a single present. Without an open batch it
// does nothing.
void BatchEnd() {
    if (!Backend.batchOpen) return;
    Backend.batchOpen = false;
    Backend.batchSource = nullptr;
    ScreenShow();
}

int BatchBlit(const ScreenRect& sourceRect, const ScreenRect& targetRect) {
    if (!Backend.batchOpen) return 0;
    return CopyRect(Backend.batchSource, sourceRect, &Backend.screen.record, targetRect.left, targetRect.top);
}

void NoBatchBlitKeyed(const ScreenRect&, const ScreenRect&) {}
void NoBatchBlitKeyedAt(const ScreenRect&, int32_t, int32_t) {}

void BatchBlitKeyed(const ScreenRect& sourceRect, const ScreenRect& targetRect) {
    if (Backend.batchOpen) KeyedBlit(Backend.batchSource, sourceRect, &Backend.screen.record, targetRect);
}
void BatchBlitKeyedAt(const ScreenRect& sourceRect, int32_t x, int32_t y) {
    if (Backend.batchOpen) KeyedBlitAt(Backend.batchSource, sourceRect, &Backend.screen.record, x, y);
}

int BatchBlitAt(const ScreenRect& sourceRect, int32_t x, int32_t y) {
    if (!Backend.batchOpen) return 0;
    return CopyRect(Backend.batchSource, sourceRect, &Backend.screen.record, x, y);
}

// The part of the screen the client area shows.
ScreenRect ClientPart(const SurfaceRecord& screen) {
    return {0, 0, std::clamp<int32_t>(ClientWidth, 0, screen.width),
            std::clamp<int32_t>(ClientHeight, 0, screen.height)};
}

// The palette takes effect on everything shown, as a palette display would show it. A window's
// screen is as large as the desktop; the part beyond its client area follows when it grows.
void PaletteHandler() {
    Backend.paletteChanged = false;
    const SurfaceRecord& screen = Backend.screen.record;
    if (screen.bits == nullptr) return;
    const ScreenRect shown = ClientPart(screen);
    // Remembered so that DisplayPaletteChanged can notice a window that has since grown beyond
    // this part.
    Backend.colouredWidth = shown.right, Backend.colouredHeight = shown.bottom;
    Host->blit({screen.bits, screen.pitch, Backend.palette, 0, 0, shown.right, shown.bottom, 0, 0});
    Host->present();
}

int FullScreenBackBuffer(SurfaceRecord*, int) {
    return 0; // the game's modes ask for no back buffers
}

} // namespace

// The entries are matched by position, so their order must follow DisplayBackendOps. Keyed blits
// do nothing in this table and the visible screen cannot be locked.
const DisplayBackendOps DibGfxBackend = {
    Shutdown,
    NoBackBuffer,
    GetScreen,
    WindowLock,
    Unlock,
    Nothing,
    SetPaletteOp,
    SetPaletteEntriesOp,
    Nothing,
    Nothing,
    NoDC,
    ReleaseDC,
    NoCursorImage,
    Nothing,
    Nothing,
    CreateObject,
    DestroyObject,
    Blit,
    NoKeyedBlit,
    BlitAt,
    NoKeyedBlitAt,
    BatchBegin,
    BatchEnd,
    BatchBlit,
    NoBatchBlitKeyed,
    BatchBlitAt,
    NoBatchBlitKeyedAt,
    PaletteHandler,
};

// The same window through a second path that no display mode selects.
const DisplayBackendOps DibSectBackend = DibGfxBackend;

// Differs from the window table in its screen lock, keyed blits and dialog mode; the order of
// entries again follows DisplayBackendOps.
const DisplayBackendOps FullScreenBackend = {
    Shutdown,
    FullScreenBackBuffer,
    GetScreen,
    FullScreenLock,
    Unlock,
    Nothing,
    SetPaletteOp,
    SetPaletteEntriesOp,
    Nothing,
    Nothing,
    NoDC,
    ReleaseDC,
    NoCursorImage,
    BeginDialogMode,
    EndDialogMode,
    CreateObject,
    DestroyObject,
    Blit,
    KeyedBlit,
    BlitAt,
    KeyedBlitAt,
    BatchBegin,
    BatchEnd,
    BatchBlit,
    BatchBlitKeyed,
    BatchBlitAt,
    BatchBlitKeyedAt,
    PaletteHandler,
};

// Full screen fixes the smallest and largest size to the mode. A window can grow, so its picture
// is made for the largest size at once: 640 x 480 on a 1366 x 768 desktop gets a 1366 x 768
// record, and resizing needs no new one.
int DisplayWindowCreate(bool fullScreen, int32_t width, int32_t height) {
    HostWindowLayout layout{};
    layout.fullScreen = fullScreen;
    layout.x = WindowDefaultX;
    layout.y = WindowDefaultY;
    layout.clientWidth = width;
    layout.clientHeight = height;
    layout.minWidth = fullScreen ? width : WindowSmallestWidth;
    layout.minHeight = fullScreen ? height : WindowSmallestHeight;
    layout.maxWidth = fullScreen ? width : std::min(DesktopWidth, WindowLargestWidth);
    layout.maxHeight = fullScreen ? height : std::min(DesktopHeight, WindowLargestHeight);
    layout.pictureWidth = std::max(layout.maxWidth, width);
    layout.pictureHeight = std::max(layout.maxHeight, height);
    layout.title = WindowTitle;
    // Nothing in Backend has been changed yet, so a failure leaves the earlier state.
    if (!Host->windowCreate(layout)) return 0;

    Backend.fullScreen = fullScreen;
    Backend.dialogMode = false;
    Backend.paletteChanged = false;
    SurfaceAllocate(Backend.screen, layout.pictureWidth, layout.pictureHeight, true);
    // Black in every palette, as the host's new picture is.
    Backend.colouredWidth = layout.pictureWidth, Backend.colouredHeight = layout.pictureHeight;
    // Tests the table rather than fullScreen, because mode 2 is a window served by the full-screen
    // back end.
    if (DisplayBackend == &FullScreenBackend)
        FullScreenPaletteMake();
    else
        WindowPaletteMake();
    // As a new window is told its place, size and activation before anything else.
    MainWindowProc(WM_MOVE, 0, PointParam(fullScreen ? 0 : layout.x, fullScreen ? 0 : layout.y));
    MainWindowProc(WM_SIZE, 0, PointParam(width, height));
    MainWindowProc(WM_ACTIVATEAPP, 1, 0);
    return 1;
}

// The rectangle goes to the host unclipped, so it must lie within the screen. Nothing is presented
// here.
void DisplayScreenTouched(const ScreenRect& rect) {
    const SurfaceRecord& screen = Backend.screen.record;
    if (screen.bits == nullptr || Backend.screenHeld) return;
    Host->blit({screen.bits, screen.pitch, Backend.palette, rect.left, rect.top, rect.right, rect.bottom,
                rect.left, rect.top});
}

// With 640 x 480 coloured, a client area grown to 800 x 600 gives true even if no entry changed.
bool DisplayPaletteChanged() {
    const ScreenRect shown = ClientPart(Backend.screen.record);
    return Backend.paletteChanged || shown.right > Backend.colouredWidth ||
           shown.bottom > Backend.colouredHeight;
}

// Releasing the hold sends nothing by itself; what was copied meanwhile reaches the host with the
// next PaletteHandler.
void DisplayScreenHold(bool on) {
    Backend.screenHeld = on;
}

uint32_t DisplayPaletteColour(int entry) {
    if (DisplayBackend == nullptr || entry < 0 || entry > 255) return 0;
    return Backend.palette[entry];
}
