/*
 * Runs a window, its input, timers and sound on SDL2 and hands them out as one table of functions.
 * SDL events become numbered window messages in a queue, from which polling takes one at a time. A
 * blit stores colour numbers and writes their colours into a texture, which a present then copies
 * to the renderer. The window side shares one State, reset by SdlHostStart, which has to succeed
 * before a window is made; sound and the periodic tick share a second object. Stopping ends the
 * tick and the sound before SDL itself goes down.
 */
#include "platform/host/sdl/sdl_host.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <deque>
#include <map>
#include <vector>

#include "platform/dialog_overlay.h"
#include "platform/fault_trapper.h"
#include "platform/host/host_picture.h"
#include "platform/host/key_table.h"
#include "platform/input_events.h"
#include "platform/registry.h"

namespace {

// Both fields are milliseconds on SDL's tick clock, which wraps round, so due times are compared
// by their difference.
struct Timer {
    uint32_t period;
    uint32_t due;
};

// Window, renderer and texture are made and destroyed together; a null window means that none is
// open, and most functions test for that.
struct SdlState {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    HostWindowLayout layout{};
    int32_t clientWidth = 0, clientHeight = 0;
    // The window's picture lives in the texture, converted there as it is blitted. Its colour
    // numbers and palette are kept as well, to draw a dialog over it and to take the dialog away.
    int32_t pictureWidth = 0, pictureHeight = 0;
    // One byte per picture pixel, rows packed without padding, so its size has to stay
    // pictureWidth times pictureHeight.
    std::vector<uint8_t> numbers;
    // Borrowed from the last blit and read again at each present, so its 256 colours have to stay
    // alive until another blit replaces it or the window is destroyed.
    const uint32_t* blitPalette = nullptr;
    // The colours as they stood at the last present that had a palette; the kept numbers are
    // converted through these.
    uint32_t shownPalette[256] = {};
    HostChangedRects changed;
    std::vector<uint32_t> overlaid;
    bool textureShowsDialog = false;
    // What the renderer shows must be drawn whole: after the window was made, sized or uncovered,
    // or when its renderer keeps nothing from one present to the next.
    bool renderWhole = true;
    std::deque<HostMessage> pending; // one event can make more than one message
    // WM_DROPFILES points into this string. PollEvent translates no further event while a message
    // is queued, so the path stays in place until its message has been taken.
    std::string dropped;
    bool relativeMouse = false;
    HostMouseState mouse{};
    // Keyed by the timer's id, so setting an id again replaces its timer instead of adding a
    // second.
    std::map<uint32_t, Timer> timers;
};

SdlState State;

uint32_t TimeMs() {
    return SDL_GetTicks();
}

void SleepMs(uint32_t milliseconds) {
    SDL_Delay(milliseconds);
}

// The date is in UTC. The C library counts years from 1900 and months from 0, hence the two
// additions; weekdays count from 0 for Sunday and pass unchanged.
HostSystemDate SystemDate() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    return {uint16_t(utc.tm_year + 1900), uint16_t(utc.tm_mon + 1), uint16_t(utc.tm_mday),
            uint16_t(utc.tm_wday)};
}

// The table needs an entry here, but this host has no work at the end of a frame.
void FrameEnd() {}

void Push(uint32_t message, uintptr_t wParam, intptr_t lParam) {
    State.pending.push_back({message, wParam, lParam});
}

// The control characters the system types for these keys; text input gives only printable ones.
uint32_t ControlCharacter(uint32_t virtualKey) {
    switch (virtualKey) {
    case 0x08:
    case 0x09:
    case 0x0D:
    case 0x1B:
        return virtualKey;
    default:
        return 0;
    }
}

// Looks the key up by its physical position, not by the letter on it, and drops keys that the
// table does not have.
void KeyEvent(const SDL_KeyboardEvent& key) {
    const KeyTableRow* row = KeyByUsage(uint32_t(key.keysym.scancode));
    if (row == nullptr) return;
    // The Alt key's own events count as Alt held whatever the modifier state says, so its release
    // is a system key as well.
    const bool alt = (key.keysym.mod & KMOD_ALT) != 0 || row->virtualKey == VK_MENU;
    // Alt with a key, and F10 alone, are system keys.
    const bool system = alt || row->virtualKey == VK_F10;
    const bool down = key.type == SDL_KEYDOWN;
    // Bit 30 says the key was down before, bit 31 that it is going up. A repeated press sets only
    // bit 30 and a release sets both.
    intptr_t lParam =
        (alt ? KeyAltHeld : 0) | (key.repeat ? intptr_t(1) << 30 : 0) | (down ? 0 : intptr_t(3) << 30);
    // The device code sits from bit 16 up and the low bits hold a repeat count of 1. Code 0x1C
    // gives 0x001C0001 when first pressed and 0xC01C0001 when released without Alt.
    lParam |= intptr_t(row->deviceCode) << 16 | 1;
    Push(down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP), row->virtualKey,
         lParam);
    // The character follows its key message in the queue and repeats with the key; with Alt held
    // there is none.
    if (down && !alt)
        if (const uint32_t character = ControlCharacter(row->virtualKey)) Push(WM_CHAR, character, lParam);
}

// Typed text arrives as UTF-8; the window takes the characters that Latin-1 has.
void TextEvent(const char* text) {
    // Plain char may be signed, which would make lead bytes negative and spoil the comparisons
    // below.
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    for (size_t i = 0; bytes[i] != 0;) {
        uint32_t code = bytes[i];
        // The lead byte tells the length of the sequence, and the next line keeps only its payload
        // bits. For C3 A9, C3 gives length 2 and the value 3, and A9 then makes it 3 << 6 | 0x29 =
        // 0xE9.
        int length = code < 0x80 ? 1 : (code & 0xE0) == 0xC0 ? 2 : (code & 0xF0) == 0xE0 ? 3 : 4;
        code = length == 1 ? code : length == 2 ? code & 0x1F : length == 3 ? code & 0x0F : code & 0x07;
        int taken = 1;
        // Stops at the first byte that does not continue the sequence, the closing zero included,
        // so a cut-off sequence never reads past the text.
        for (; taken < length && (bytes[i + taken] & 0xC0) == 0x80; taken++)
            code = code << 6 | (bytes[i + taken] & 0x3F);
        i += size_t(taken);
        // Incomplete sequences and characters above 0xFF are dropped. So are control codes, since
        // KeyEvent sends those for Backspace, Tab, Enter and Escape.
        if (taken == length && code >= 0x20 && code <= 0xFF && code != 0x7F) Push(WM_CHAR, code, 0);
    }
}

void WindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE:
        // Only a message is queued; the window stays open until WindowDestroy is called.
        Push(WM_CLOSE, 0, 0);
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        State.renderWhole = true;
        if (State.layout.fullScreen) break; // the picture is scaled; the client stays the mode's size
        // The new client size is kept because Present limits what it shows by it and a later
        // restore reports it again.
        State.clientWidth = event.data1, State.clientHeight = event.data2;
        Push(WM_SIZE, 0, PointParam(event.data1, event.data2));
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        // The kept client size is left alone, so that the restore can send the size from before.
        Push(WM_SIZE, SizeMinimized, 0);
        break;
    case SDL_WINDOWEVENT_RESTORED:
        State.renderWhole = true;
        Push(WM_SIZE, 0, PointParam(State.clientWidth, State.clientHeight));
        break;
    case SDL_WINDOWEVENT_MOVED:
        if (!State.layout.fullScreen) Push(WM_MOVE, 0, PointParam(event.data1, event.data2));
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        State.renderWhole = true;
        Push(WM_PAINT, 0, 0);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        Push(WM_ACTIVATEAPP, 1, 0);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        Push(WM_ACTIVATEAPP, 0, 0);
        break;
    case SDL_WINDOWEVENT_ENTER:
        Push(WM_SETCURSOR, 0, 0);
        break;
    default:
        break;
    }
}

void ButtonEvent(const SDL_MouseButtonEvent& button) {
    const bool down = button.type == SDL_MOUSEBUTTONDOWN;
    // Left, right and middle take slots 0, 1 and 2; every further button shares slot 3.
    const int index = button.button == SDL_BUTTON_LEFT     ? 0
                      : button.button == SDL_BUTTON_RIGHT  ? 1
                      : button.button == SDL_BUTTON_MIDDLE ? 2
                                                           : 3;
    // Recorded even while the mouse is not captured, so a button already held is known when
    // capture begins.
    State.mouse.buttons[index] = down ? 0x80 : 0;
    // A captured mouse talks only to the device.
    if (State.relativeMouse || index > 1) return;
    const uint32_t message =
        index == 0 ? (down ? WM_LBUTTONDOWN : WM_LBUTTONUP) : (down ? WM_RBUTTONDOWN : WM_RBUTTONUP);
    Push(message, 0, PointParam(button.x, button.y));
}

// Asks about the first display only; on failure all three values are zero.
HostDesktop Desktop() {
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return {0, 0, 0};
    uint32_t bits = SDL_BITSPERPIXEL(mode.format);
    // SDL counts only the colour bits, so a format with 8 bits each of red, green and blue reports
    // 24 even when its pixels fill four bytes.
    if (bits == 24) bits = 32; // what a true-colour desktop calls itself
    return {mode.w, mode.h, bits};
}

// A display came, went or turned: the desktop may be another now, and the window is told so.
void DisplayEvent() {
    const HostDesktop desktop = Desktop();
    Push(WM_DISPLAYCHANGE, desktop.bitsPerPixel, PointParam(desktop.width, desktop.height));
}

void Translate(const SDL_Event& event) {
    switch (event.type) {
    case SDL_WINDOWEVENT:
        WindowEvent(event.window);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        KeyEvent(event.key);
        break;
    case SDL_TEXTINPUT:
        TextEvent(event.text.text);
        break;
    case SDL_MOUSEMOTION:
        if (State.relativeMouse) {
            // Several motions can arrive between two reads, so they are summed until MouseRead
            // takes them. No message is queued for them.
            State.mouse.dx += event.motion.xrel;
            State.mouse.dy += event.motion.yrel;
        } else {
            Push(WM_MOUSEMOVE, 0, PointParam(event.motion.x, event.motion.y));
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        ButtonEvent(event.button);
        break;
    case SDL_DISPLAYEVENT:
        DisplayEvent();
        break;
    case SDL_DROPFILE:
        State.dropped = event.drop.file != nullptr ? event.drop.file : "";
        // SDL passes ownership of the path with the event, so it is freed here, after the copy was
        // made.
        SDL_free(event.drop.file);
        Push(WM_DROPFILES, 0, reinterpret_cast<intptr_t>(State.dropped.c_str()));
        break;
    default:
        break;
    }
}

void TimersDue() {
    const uint32_t now = SDL_GetTicks();
    for (auto& [id, timer] : State.timers) {
        // The signed difference stays right when the clock wraps: due at 0xFFFFFFF0 and now at
        // 0x10 gives 32, so the timer is due.
        if (int32_t(now - timer.due) < 0) continue;
        // Counted from now and not from the old due time, so missed periods give one message, not
        // a burst. A period of 50 due at 100 but looked at only at 230 fires once and is next due
        // at 280.
        timer.due = now + timer.period;
        Push(WM_TIMER, id, 0);
    }
}

bool PollEvent(HostMessage* message) {
    // Timers are looked at only when the queue is empty, so a slow reader never finds more than
    // one waiting message per timer.
    if (State.pending.empty()) TimersDue();
    SDL_Event event;
    // Events that make no message, such as captured mouse motion, are used up here and the loop
    // goes on to the next one.
    while (State.pending.empty() && SDL_PollEvent(&event))
        Translate(event);
    if (State.pending.empty()) return false;
    *message = State.pending.front();
    // One message leaves per call; whatever else the same event made waits for the following
    // calls.
    State.pending.pop_front();
    return true;
}

// An interrupt ends the wait, so that the modal form gives way to the shut-down.
bool WaitEvent(HostMessage* message) {
    while (State.window != nullptr && !ShutdownSignalPending()) {
        if (PollEvent(message)) return true;
        // With a null event SDL leaves what arrived in its own queue for PollEvent. The wait is
        // cut into 50 ms pieces so that due timers and a shut-down signal are noticed without any
        // input.
        SDL_WaitEventTimeout(nullptr, 50);
    }
    return false;
}

// Also clears up a half-made window, which is how WindowCreate uses it on failure. Timers are not
// touched and run on into the next window.
void WindowDestroy() {
    // The texture belongs to the renderer and the renderer to the window, so they go in that
    // order.
    if (State.texture != nullptr) SDL_DestroyTexture(State.texture);
    if (State.renderer != nullptr) SDL_DestroyRenderer(State.renderer);
    if (State.window != nullptr) SDL_DestroyWindow(State.window);
    State.texture = nullptr, State.renderer = nullptr, State.window = nullptr;
    State.relativeMouse = false;
    // Messages still queued were meant for the window that is gone.
    State.pending.clear();
    State.pictureWidth = State.pictureHeight = 0;
    State.numbers.clear();
    State.blitPalette = nullptr;
    HostChangedClear(State.changed);
    State.textureShowsDialog = false;
}

// The whole of the kept colour numbers through the shown palette into `to`.
void PictureFromNumbers(uint32_t* to, int32_t pitchBytes) {
    // The source and the target are both the whole picture, so no clipping is needed; `to` must
    // have room for pictureHeight rows of pitchBytes.
    const int32_t width = State.pictureWidth, height = State.pictureHeight;
    const HostBlit whole{State.numbers.data(), width, State.shownPalette, 0, 0, width, height, 0, 0};
    HostBlitConvert(whole, {0, 0, 0, 0, width, height}, to, pitchBytes);
}

bool TextureFromNumbers() {
    void* pixels = nullptr;
    int pitch = 0;
    // A locked texture does not promise to hold its old pixels, so all of them are written. SDL
    // chooses the pitch, which may be more than four bytes times the width.
    if (SDL_LockTexture(State.texture, nullptr, &pixels, &pitch) != 0) return false;
    PictureFromNumbers(static_cast<uint32_t*>(pixels), pitch);
    SDL_UnlockTexture(State.texture);
    return true;
}

// Builds window, renderer and texture in turn. A failure at any step takes down what was made
// before and returns false, so no partly made window is left in State.
bool WindowCreate(const HostWindowLayout& layout) {
    // There is one window at a time: an earlier one is destroyed before its state is overwritten.
    WindowDestroy();
    State.layout = layout;
    State.clientWidth = layout.clientWidth, State.clientHeight = layout.clientHeight;
    if (layout.fullScreen) {
        const HostDesktop desktop = Desktop();
        // Full screen takes the desktop's own size and leaves the display mode unchanged; the
        // scaling is left to the renderer.
        State.window = SDL_CreateWindow(layout.title, 0, 0, desktop.width, desktop.height,
                                        SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_SHOWN);
    } else {
        State.window = SDL_CreateWindow(layout.title, layout.x, layout.y, layout.clientWidth,
                                        layout.clientHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
    }
    if (State.window == nullptr) return false;
    if (!layout.fullScreen) {
        SDL_SetWindowMinimumSize(State.window, layout.minWidth, layout.minHeight);
        SDL_SetWindowMaximumSize(State.window, layout.maxWidth, layout.maxHeight);
    }
    // The first try lets SDL pick a driver; the software renderer is the fallback when that fails.
    State.renderer = SDL_CreateRenderer(State.window, -1, 0);
    if (State.renderer == nullptr)
        State.renderer = SDL_CreateRenderer(State.window, -1, SDL_RENDERER_SOFTWARE);
    // Without a renderer the texture stays null, so the one check below covers both failures. The
    // format has red, green and blue in the same places as the converted pixels and ignores their
    // top byte.
    if (State.renderer != nullptr)
        State.texture = SDL_CreateTexture(State.renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                          layout.pictureWidth, layout.pictureHeight);
    if (State.texture == nullptr) {
        WindowDestroy();
        return false;
    }
    // Every pixel is opaque: the texture has no alpha to blend, and is copied as it stands to a
    // window of the same format.
    SDL_SetTextureBlendMode(State.texture, SDL_BLENDMODE_NONE);
    State.renderWhole = true;
    // Full screen shows the mode's picture scaled to the desktop with its aspect kept; the mouse
    // then reports in the picture's pixels.
    if (layout.fullScreen) SDL_RenderSetLogicalSize(State.renderer, layout.clientWidth, layout.clientHeight);
    State.pictureWidth = layout.pictureWidth, State.pictureHeight = layout.pictureHeight;
    State.numbers.assign(size_t(layout.pictureWidth) * size_t(layout.pictureHeight), 0);
    // With a palette of zeros each number converts to 0xFF000000, opaque black. Size, numbers and
    // palette all have to be set before TextureFromNumbers reads them.
    std::fill(std::begin(State.shownPalette), std::end(State.shownPalette), 0);
    // A new window shows black until the game blits.
    if (!TextureFromNumbers()) {
        WindowDestroy();
        return false;
    }
    // SDL sends the text events that TextEvent needs only while text input is on.
    SDL_StartTextInput();
    return true;
}

void WindowTitleSet(const char* title) {
    if (State.window != nullptr) SDL_SetWindowTitle(State.window, title);
}

bool Watched() {
    return State.window != nullptr;
}

// Fails without a window, pixels or palette. A blit that falls wholly outside the picture is a
// success with nothing to do.
bool Blit(const HostBlit& blit) {
    if (State.window == nullptr || blit.bits == nullptr || blit.palette == nullptr) return false;
    HostBlitArea area;
    if (!HostBlitClip(blit, State.pictureWidth, State.pictureHeight, &area)) return true;
    // The kept numbers follow each blit, since a dialog is drawn over them and the texture is
    // rebuilt from them afterwards.
    for (int32_t row = 0; row < area.height; row++)
        std::memcpy(&State.numbers[size_t(area.y + row) * size_t(State.pictureWidth) + size_t(area.x)],
                    blit.bits + size_t(area.top + row) * size_t(blit.pitch) + size_t(area.left),
                    size_t(area.width));
    State.blitPalette = blit.palette;
    // Straight into the texture: the colours are made once and copied nowhere else before the
    // renderer takes them.
    const SDL_Rect rect{area.x, area.y, area.width, area.height};
    void* pixels = nullptr;
    int pitch = 0;
    // Only the blit's rectangle is locked, and `pixels` then points at its first pixel, so the
    // conversion gets no offset for the target.
    if (SDL_LockTexture(State.texture, &rect, &pixels, &pitch) != 0) return false;
    HostBlitConvert(blit, area, static_cast<uint32_t*>(pixels), pitch);
    SDL_UnlockTexture(State.texture);
    // Right and bottom lie one past the last pixel, as SdlRect expects when it takes the
    // differences as sizes.
    HostChangedAdd(State.changed, {area.x, area.y, area.x + area.width, area.y + area.height});
    return true;
}

// Only the software renderer draws into a picture that stays from one present to the next, and
// only unscaled may its changed parts be copied alone without seams.
bool RenderKeepsPicture(int32_t width, int32_t height) {
    SDL_RendererInfo info{};
    // If the renderer cannot be asked, the answer is no, which costs a whole redraw but leaves
    // nothing stale on the screen.
    if (SDL_GetRendererInfo(State.renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) == 0)
        return false;
    if (!State.layout.fullScreen) return true;
    int outputWidth = 0, outputHeight = 0;
    // Full screen is unscaled only when the output has exactly the size of the shown picture.
    return SDL_GetRendererOutputSize(State.renderer, &outputWidth, &outputHeight) == 0 &&
           outputWidth == width && outputHeight == height;
}

SDL_Rect SdlRect(const HostRect& rect) {
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

// Brings the texture up to date if a dialog came or went, then copies either all of it or only the
// changed parts to the renderer.
void Present() {
    if (State.renderer == nullptr) return;
    const int32_t pictureWidth = State.pictureWidth, pictureHeight = State.pictureHeight;
    // A window shows the picture's top left corner as far as it reaches: a client of 800 by 600 on
    // a picture of 1024 by 768 shows 800 by 600, and a larger client still shows only the picture.
    const int32_t width = State.layout.fullScreen ? pictureWidth : std::min(State.clientWidth, pictureWidth);
    const int32_t height =
        State.layout.fullScreen ? pictureHeight : std::min(State.clientHeight, pictureHeight);
    // The blits' palette stays with the display; what it holds now is what the numbers show.
    if (State.blitPalette != nullptr)
        std::copy(State.blitPalette, State.blitPalette + 256, std::begin(State.shownPalette));
    bool whole = State.renderWhole || DialogOverlayActive() || !RenderKeepsPicture(width, height);
    if (DialogOverlayActive()) {
        // The dialog is drawn into a separate copy made anew at each present, so the kept numbers
        // never contain it.
        State.overlaid.resize(State.numbers.size());
        PictureFromNumbers(State.overlaid.data(), pictureWidth * 4);
        // Centred in what the window shows, which may be less than the picture.
        DialogOverlayDraw(State.overlaid.data(), width, height, pictureWidth * 4);
        SDL_UpdateTexture(State.texture, nullptr, State.overlaid.data(), pictureWidth * 4);
        State.textureShowsDialog = true;
    } else if (State.textureShowsDialog) {
        // What lies under the dialog goes up again once it is gone.
        State.textureShowsDialog = !TextureFromNumbers();
        whole = true;
    }
    // While the texture holds a dialog the next present has to be whole too, because a change list
    // would not cover the dialog's pixels.
    State.renderWhole = State.textureShowsDialog;
    const SDL_Rect shown{0, 0, width, height};
    if (whole) {
        SDL_SetRenderDrawColor(State.renderer, 0, 0, 0, 255);
        // Clearing blackens what the picture does not cover, such as the bars beside a scaled
        // picture or the rest of a larger window.
        SDL_RenderClear(State.renderer);
        SDL_RenderCopy(State.renderer, State.texture, &shown, &shown);
    } else {
        // The rest of the picture is still there from the presents before.
        for (int32_t i = 0; i < State.changed.count; i++) {
            SDL_Rect changed;
            const SDL_Rect rect = SdlRect(State.changed.rects[i]);
            // Changes outside the visible part are skipped, which happens when the window is
            // smaller than the picture.
            if (SDL_IntersectRect(&rect, &shown, &changed))
                SDL_RenderCopy(State.renderer, State.texture, &changed, &changed);
        }
    }
    // A whole present has shown these changes as well, so the list is emptied either way.
    HostChangedClear(State.changed);
    SDL_RenderPresent(State.renderer);
}

HostCursor CursorCreate(const CursorImage& image) {
    // SDL takes cursors as one bit per pixel in rows of whole bytes, so the width is rounded up to
    // a multiple of 8: 11 becomes 16.
    const int width = (image.width + 7) & ~7;
    std::vector<uint8_t> data(size_t(width / 8) * size_t(image.height)), mask(data.size());
    for (int y = 0; y < image.height; y++)
        for (int x = 0; x < image.width && image.rows[y][x] != 0; x++) {
            const char c = image.rows[y][x];
            // The leftmost pixel is a byte's highest bit. With a width of 16, column 10 of row 2
            // is pixel 42, in byte 5 under bit 0x20.
            const size_t at = size_t(y * width + x) / 8;
            const uint8_t bit = uint8_t(0x80 >> (x & 7));
            // Mask and data together give black, mask alone gives white, and neither is
            // transparent. A row may end early; the rest of it stays transparent.
            if (c == 'X' || c == '.') mask[at] |= bit;
            if (c == 'X') data[at] |= bit;
        }
    return reinterpret_cast<HostCursor>(
        SDL_CreateCursor(data.data(), mask.data(), width, image.height, image.hotX, image.hotY));
}

void CursorDestroy(HostCursor cursor) {
    if (cursor != 0) SDL_FreeCursor(reinterpret_cast<SDL_Cursor*>(cursor));
}

void CursorSet(HostCursor cursor) {
    // Handle 0 leaves the present cursor as it is.
    if (cursor != 0) SDL_SetCursor(reinterpret_cast<SDL_Cursor*>(cursor));
}

// These are desktop coordinates, unlike those in the mouse messages, which are relative to the
// window. SDL reports no failure here, so the answer is always true.
bool CursorPositionGet(int32_t* x, int32_t* y) {
    int gx = 0, gy = 0;
    SDL_GetGlobalMouseState(&gx, &gy);
    *x = gx, *y = gy;
    return true;
}

void CursorPositionSet(int32_t x, int32_t y) {
    SDL_WarpMouseGlobal(x, y);
}

void RelativeMouseSet(bool on) {
    // Capture counts as on only if there is a window and SDL agreed; otherwise the mouse goes on
    // sending messages.
    State.relativeMouse =
        on && State.window != nullptr && SDL_SetRelativeMouseMode(on ? SDL_TRUE : SDL_FALSE) == 0;
    if (!on) SDL_SetRelativeMouseMode(SDL_FALSE);
    // Motion gathered before the switch would otherwise show up as a jump in the first read.
    State.mouse.dx = State.mouse.dy = 0;
}

bool MouseRead(HostMouseState* mouse) {
    if (!State.relativeMouse) return false;
    *mouse = State.mouse;
    // Reading uses up the motion but not the buttons, which stay as their last events left them.
    State.mouse.dx = State.mouse.dy = 0;
    return true;
}

// The keyboard device answers only while our window has the keyboard.
bool KeyboardRead(uint8_t state[256]) {
    // On failure the caller's array is left untouched.
    if (State.window == nullptr || SDL_GetKeyboardFocus() != State.window) return false;
    int count = 0;
    const Uint8* keys = SDL_GetKeyboardState(&count);
    std::fill(state, state + 256, 0);
    // SDL's array is indexed by usage and the caller's by device code, and the table translates
    // between them. Usages beyond the end of SDL's array are passed over.
    for (const KeyTableRow& row : KeyTable)
        if (row.usage < count && keys[row.usage]) state[row.deviceCode] = 0x80;
    return true;
}

void TimerSet(uint32_t id, uint32_t periodMs) {
    // The first message comes one full period from now, and setting a running timer starts its
    // wait again.
    State.timers[id] = {periodMs, SDL_GetTicks() + periodMs};
}

void TimerKill(uint32_t id) {
    State.timers.erase(id);
}

void TitleFlash(bool on) {
    if (State.window != nullptr) SDL_FlashWindow(State.window, on ? SDL_FLASH_BRIEFLY : SDL_FLASH_CANCEL);
}

bool WindowOrderSet(HostWindowOrder order) {
    if (State.window == nullptr) return false;
    switch (order) {
    case HostWindowOrder::Bottom:
        return false; // SDL can raise a window but has no way to lower one
    case HostWindowOrder::NotTopmost:
        SDL_SetWindowAlwaysOnTop(State.window, SDL_FALSE);
        return true;
    case HostWindowOrder::Topmost:
        SDL_SetWindowAlwaysOnTop(State.window, SDL_TRUE);
        // Raising is wanted here too, so the window comes to the front at once; plain Top raises
        // it without changing whether it stays on top.
        [[fallthrough]];
    case HostWindowOrder::Top:
        SDL_RaiseWindow(State.window);
        return true;
    }
    return false;
}

void MessageBox(const char* caption, const char* text) {
    // The text goes to the error stream as well, so it can be read even when no box can be shown.
    std::fprintf(stderr, "%s: %s\n", caption, text);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption, text, State.window);
}

// Audio and the periodic timer live apart from the window: they come up on first use.
struct SdlAudio {
    // Zero means that no device is open, which AudioOpen, AudioClose and the locks rely on.
    SDL_AudioDeviceID device = 0;
    HostAudioMix mix = nullptr;
    SDL_TimerID timer = 0;
    // Made at the first start of the timer and kept for later starts.
    SDL_mutex* tickLock = nullptr; // held while a tick runs, so stopping can wait for it
    void (*tick)() = nullptr;
};

SdlAudio Audio;

bool AudioSubsystem() {
    return SDL_WasInit(SDL_INIT_AUDIO) != 0 || SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

int32_t AudioDeviceCount() {
    // SDL answers -1 when it cannot list the devices, which becomes 0 here.
    return AudioSubsystem() ? std::max(0, SDL_GetNumAudioDevices(0)) : 0;
}

bool AudioDeviceName(int32_t device, char* name, uint32_t size) {
    if (size == 0 || !AudioSubsystem()) return false;
    const char* text = SDL_GetAudioDeviceName(device, 0);
    if (text == nullptr) return false;
    // A name that is too long is cut, and the result ends with a zero in any case.
    std::snprintf(name, size, "%s", text);
    return true;
}

// SDL calls this on its own audio thread. AudioLock holds it off while data shared with the mixer
// is changed.
void AudioCallback(void*, Uint8* stream, int length) {
    Audio.mix(stream, uint32_t(length));
}

bool AudioOpen(int32_t device, const HostAudioFormat& format, HostAudioMix mix) {
    // One device at a time: an open one has to be closed before another is opened.
    if (Audio.device != 0 || mix == nullptr || !AudioSubsystem()) return false;
    const char* name = nullptr;
    // A negative number leaves the name null, which asks SDL for the default device.
    if (device >= 0) {
        name = SDL_GetAudioDeviceName(device, 0);
        if (name == nullptr) return false;
    }
    SDL_AudioSpec want{};
    want.freq = format.rate;
    want.format = format.bits == 8 ? AUDIO_U8 : AUDIO_S16LSB;
    want.channels = format.channels;
    want.samples = 1024;
    want.callback = AudioCallback;
    // Set before the device opens, so that the callback never finds it null.
    Audio.mix = mix;
    SDL_AudioSpec have{};
    // The last 0 allows no deviation from the wanted format: SDL converts if the device differs,
    // so the mixer can count on what was asked for.
    Audio.device = SDL_OpenAudioDevice(name, 0, &want, &have, 0);
    if (Audio.device == 0) return false;
    // SDL opens devices paused, so playback has to be started.
    SDL_PauseAudioDevice(Audio.device, 0);
    return true;
}

void AudioClose() {
    if (Audio.device == 0) return;
    // SDL lets a running callback finish before this returns, so the mixer is not called
    // afterwards.
    SDL_CloseAudioDevice(Audio.device);
    Audio.device = 0;
}

void AudioLock() {
    if (Audio.device != 0) SDL_LockAudioDevice(Audio.device);
}

void AudioUnlock() {
    if (Audio.device != 0) SDL_UnlockAudioDevice(Audio.device);
}

// Runs on SDL's timer thread. Returning the interval keeps the timer going, and the null check
// covers a call that gets the lock only after PeriodicTimerStop cleared the tick.
Uint32 PeriodicCallback(Uint32 interval, void*) {
    SDL_LockMutex(Audio.tickLock);
    if (Audio.tick != nullptr) Audio.tick();
    SDL_UnlockMutex(Audio.tickLock);
    return interval;
}

bool PeriodicTimerStart(uint32_t periodMs, void (*tick)()) {
    if (Audio.timer != 0 || tick == nullptr) return false;
    if (SDL_WasInit(SDL_INIT_TIMER) == 0 && SDL_InitSubSystem(SDL_INIT_TIMER) != 0) return false;
    if (Audio.tickLock == nullptr) Audio.tickLock = SDL_CreateMutex();
    if (Audio.tickLock == nullptr) return false;
    SDL_LockMutex(Audio.tickLock);
    // Set under the lock and before the timer is added, so that its first call already finds the
    // function.
    Audio.tick = tick;
    SDL_UnlockMutex(Audio.tickLock);
    Audio.timer = SDL_AddTimer(periodMs, PeriodicCallback, nullptr);
    return Audio.timer != 0;
}

void PeriodicTimerStop() {
    if (Audio.timer == 0) return;
    // Removing the timer does not wait for a callback that is already running; the lock below
    // does.
    SDL_RemoveTimer(Audio.timer);
    Audio.timer = 0;
    // A tick already under way finishes before this returns; none starts after.
    SDL_LockMutex(Audio.tickLock);
    Audio.tick = nullptr;
    SDL_UnlockMutex(Audio.tickLock);
}

// Filled by position, so the order has to match HostOps. Neighbours of the same signature, such as
// AudioClose and AudioLock, could change places without an error from the compiler.
constexpr HostOps SdlOps = {
    "sdl",
    TimeMs,
    SleepMs,
    SystemDate,
    FrameEnd,
    PollEvent,
    WaitEvent,
    Desktop,
    WindowCreate,
    WindowDestroy,
    WindowTitleSet,
    Watched,
    Blit,
    Present,
    CursorCreate,
    CursorDestroy,
    CursorSet,
    CursorPositionGet,
    CursorPositionSet,
    RelativeMouseSet,
    MouseRead,
    KeyboardRead,
    TimerSet,
    TimerKill,
    TitleFlash,
    WindowOrderSet,
    MessageBox,
    InstanceGuardLock,
    PumpModalDialogMessage,
    AudioDeviceCount,
    AudioDeviceName,
    AudioOpen,
    AudioClose,
    AudioLock,
    AudioUnlock,
    PeriodicTimerStart,
    PeriodicTimerStop,
};

} // namespace

// The hints are set first because SDL reads some of them while it starts up.
bool SdlHostStart(std::string* error) {
    // Interrupts are the game's to answer; a close box asks, it does not quit.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        *error = SDL_GetError();
        return false;
    }
    // Starts from an empty state, so timers and mouse motion from an earlier run do not carry
    // over.
    State = SdlState{};
    return true;
}

// The tick and the mixer run on SDL's threads, so they are stopped before the window and the
// library go.
void SdlHostStop() {
    PeriodicTimerStop();
    AudioClose();
    WindowDestroy();
    SDL_Quit();
}

const HostOps* SdlHost() {
    return &SdlOps;
}
