/*
 * Runs the host's operations in memory, with one global State holding the clock, the message
 * queue, the window's picture and the audio device. Time moves by sleeping, ending a frame,
 * pumping a modal dialog or being set, and each of these then calls AudioAdvance, which mixes
 * sound and runs periodic ticks up to the new time on the caller's thread. Script events, timers
 * and pushed messages meet in one queue, and Take updates the mouse and keyboard devices as it
 * removes them. Blits store colour numbers, made into colours on demand.
 */
#include "platform/host/headless/headless_host.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <deque>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "platform/dialog_overlay.h"
#include "platform/host/headless/input_script.h"
#include "platform/host/host_picture.h"
#include "platform/host/key_table.h"
#include "platform/input_events.h"
#include "platform/registry.h"
#include "platform/wave_file.h"

namespace {

constexpr size_t MessageQueueCapacity = 1024;

struct Timer {
    uint32_t period;
    uint32_t due;
};

struct HeadlessState {
    uint32_t clock = 0;
    uint32_t lastFrameEnd = 0;
    std::deque<HostMessage> messages;
    std::vector<ScriptEvent> script;
    size_t scriptNext = 0;
    int64_t scriptFrame = 1;
    HostDesktop desktop = HeadlessDefaultDesktop;
    bool refuseWindow = false;
    bool refuseMouseDevice = false;
    bool windowOpen = false;
    HostWindowLayout window{};
    // The picture is kept as the colour numbers it was blitted with and the palette it was shown
    // in, and made into colours only when asked for.
    std::vector<uint8_t> numbers;
    // Borrowed from the last blit and read again at each present, so the caller's palette must
    // stay alive, and changes to it show without a new blit.
    const uint32_t* blitPalette = nullptr;
    uint32_t shownPalette[256] = {};
    HostPicture picture;
    bool pictureStale = false;
    std::vector<uint32_t> overlaid; // the picture with a dialog over it, at the last present
    bool overlayShown = false;
    uint32_t presents = 0;
    HostCursor nextCursor = 1;
    HostCursor cursorShown = 0;
    int32_t cursorX = 0, cursorY = 0; // on the desktop
    bool relativeMouse = false;
    HostMouseState mouse{};
    uint8_t keyboard[256] = {};
    std::map<uint32_t, Timer> timers;
    bool titleFlashed = false;
    HeadlessStacking stacking{};
    bool watched = false;
    std::string lastMessageBox;
    bool guardOn = false;
    bool (*modalFeed)() = nullptr;
    // The virtual audio device: mixed up to the clock, in pieces that end at each periodic tick.
    bool audioOpen = false;
    HostAudioFormat audioFormat{};
    HostAudioMix audioMix = nullptr;
    uint32_t audioOpenedAt = 0;
    uint64_t audioFramesMixed = 0;
    void (*periodicTick)() = nullptr;
    uint32_t periodicPeriod = 0;
    uint32_t periodicDue = 0;
    bool captureOn = false;
    std::vector<uint8_t> captured;
    std::string wavPath;
    WaveWriter wav{};
    bool wavOpen = false;
    HostAudioFormat wavFormat{};
    uint64_t wavFrames = 0;
};

HeadlessState State;

constexpr HostAudioFormat HeadlessWavDefaultFormat = {22050, 2, 16};
constexpr uint32_t AudioPieceFrames = 4096;

// Bytes of one frame, a sample for each channel: 2 channels of 16 bits give 4.
uint32_t BlockAlignOf(const HostAudioFormat& format) {
    return uint32_t(format.channels) * format.bits / 8;
}

// True when a file is open, whether begun now or earlier; false without a path or when the file
// cannot be created. The format given first stays the file's format until HeadlessWavFinish.
bool WavBegin(const HostAudioFormat& format) {
    if (State.wavOpen || State.wavPath.empty()) return State.wavOpen;
    const uint32_t align = BlockAlignOf(format);
    const WaveFormatRecord record{WaveFormatPcm,
                                  format.channels,
                                  uint32_t(format.rate),
                                  uint32_t(format.rate) * align,
                                  uint16_t(align),
                                  format.bits,
                                  0};
    const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
    if (WaveCreate(State.wavPath.c_str(), {bytes, sizeof record}, &State.wav) != WaveOk) return false;
    State.wavOpen = true;
    State.wavFormat = format;
    State.wavFrames = 0;
    return true;
}

void AudioMixUntil(uint32_t time) {
    // A tick that opens the device can leave later ticks due before the opening time; without this
    // test the unsigned subtraction below would wrap.
    if (!State.audioOpen || time < State.audioOpenedAt) return;
    const HostAudioFormat& format = State.audioFormat;
    // The target is counted from the opening, not added up call by call, so rounding does not
    // build up: at 22050 Hz, 31 ms is 683 frames and 62 ms is 1367, which makes the second stretch
    // 684.
    const uint64_t target = uint64_t(time - State.audioOpenedAt) * uint64_t(format.rate) / 1000;
    const uint32_t align = BlockAlignOf(format);
    uint8_t piece[AudioPieceFrames * 4];
    // A WAV file has one format, so sound from a device reopened in another format is left out of
    // it.
    const bool toWav = State.wavOpen && std::memcmp(&State.wavFormat, &format, sizeof format) == 0;
    while (State.audioFramesMixed < target) {
        const uint32_t frames =
            uint32_t(std::min<uint64_t>(AudioPieceFrames, target - State.audioFramesMixed));
        State.audioMix(piece, frames * align);
        State.audioFramesMixed += frames;
        if (State.captureOn) State.captured.insert(State.captured.end(), piece, piece + frames * align);
        if (toWav) {
            WaveWrite(&State.wav, piece, frames * align);
            State.wavFrames += frames;
        }
    }
}

// Sound is mixed up to each tick of the periodic timer, the tick runs, and mixing goes on: the same
// run gives the same sound and the same stream positions.
void AudioAdvance() {
    for (;;) {
        // With a period of 10 started at 0 and the clock moved to 31, the ticks due at 10, 20 and
        // 30 run in turn, then mixing ends at 31. The clock already stands at 31 for all three, so
        // a tick that reads the time sees the end of the step.
        const bool tick = State.periodicTick != nullptr && State.periodicDue <= State.clock;
        AudioMixUntil(tick ? State.periodicDue : State.clock);
        if (!tick) return;
        // Moved on before the call, so a tick that stops and restarts the timer keeps the due time
        // the restart gave it.
        State.periodicDue += State.periodicPeriod;
        State.periodicTick();
    }
}

uint32_t TimeMs() {
    return State.clock;
}

void SleepMs(uint32_t milliseconds) {
    State.clock += milliseconds;
    AudioAdvance();
}

HostSystemDate SystemDate() {
    // A fixed date, so that runs do not depend on when they happen.
    return {2026, 6, 15, 1};
}

void FrameEnd() {
    // A short frame is filled up to HeadlessFrameMs, but one that slept longer keeps its time:
    // after a frame ending at 100, a clock at 110 becomes 131 and one at 140 stays.
    if (State.clock < State.lastFrameEnd + HeadlessFrameMs)
        State.clock = State.lastFrameEnd + HeadlessFrameMs;
    State.lastFrameEnd = State.clock;
    State.scriptFrame++;
    AudioAdvance();
}

// What the devices see of a message as it is taken: keys and buttons, the pointer's place.
void DeviceSees(const HostMessage& message) {
    const bool down = message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN;
    const bool up = message.message == WM_KEYUP || message.message == WM_SYSKEYUP;
    if (down || up) {
        if (const KeyTableRow* key = KeyByVirtualKey(uint32_t(message.wParam)))
            State.keyboard[key->deviceCode] = down ? 0x80 : 0;
    }
    const int32_t x = State.window.x + ParamX(message.lParam), y = State.window.y + ParamY(message.lParam);
    switch (message.message) {
    case WM_MOUSEMOVE:
        // The movement adds up until MouseRead takes it. With the window at x 100 and the pointer
        // at 110, a move to client x 20 lands on 120 and adds 10.
        State.mouse.dx += x - State.cursorX;
        State.mouse.dy += y - State.cursorY;
        State.cursorX = x, State.cursorY = y;
        break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
        State.mouse.buttons[0] = message.message == WM_LBUTTONDOWN ? 0x80 : 0;
        break;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
        State.mouse.buttons[1] = message.message == WM_RBUTTONDOWN ? 0x80 : 0;
        break;
    default:
        break;
    }
}

// Takes a message for the window; while the mouse is captured its moves go to the device only.
bool Take(HostMessage* message) {
    while (!State.messages.empty()) {
        *message = State.messages.front();
        State.messages.pop_front();
        DeviceSees(*message);
        // DeviceSees has counted the move already, so MouseRead still reports it; the loop goes on
        // to the next message.
        if (State.relativeMouse && message->message == WM_MOUSEMOVE) continue;
        return true;
    }
    return false;
}

// Script events take the queue's way in, so they reach the window as any message would.
void ScriptRelease(bool next) {
    while (State.scriptNext < State.script.size() &&
           (next || State.script[State.scriptNext].frame <= State.scriptFrame)) {
        // An answer's text stays in the script, which lives as long as its messages.
        const ScriptEvent& event = State.script[State.scriptNext++];
        HostMessage message = event.message;
        if (message.message == HostDialogAnswer)
            message.lParam = reinterpret_cast<intptr_t>(event.text.c_str());
        State.messages.push_back(message);
        if (next) return;
    }
}

void TimersDue() {
    for (auto& [id, timer] : State.timers) {
        if (State.clock < timer.due) continue;
        // The next due time counts from now, so missed periods are not made up: a 50 ms timer due
        // at 50 and seen at 120 queues one message and is next due at 170.
        timer.due = State.clock + timer.period;
        State.messages.push_back({WM_TIMER, id, 0});
    }
}

bool PollEvent(HostMessage* message) {
    ScriptRelease(false);
    TimersDue();
    return Take(message);
}

// A modal form waits: the script's next event comes at once, whatever its frame.
bool WaitEvent(HostMessage* message) {
    // Messages already queued go first; the script gives up an event only when the queue is empty.
    // The clock does not move here.
    if (State.messages.empty()) ScriptRelease(true);
    TimersDue();
    return Take(message);
}

HostDesktop Desktop() {
    return State.desktop;
}

bool WindowCreate(const HostWindowLayout& layout) {
    if (State.refuseWindow) return false;
    State.window = layout;
    if (layout.fullScreen) State.window.x = State.window.y = 0;
    State.windowOpen = true;
    HostPictureResize(State.picture, layout.pictureWidth, layout.pictureHeight);
    State.numbers.assign(State.picture.pixels.size(), 0);
    std::fill(std::begin(State.shownPalette), std::end(State.shownPalette), 0);
    State.pictureStale = true;
    State.overlayShown = false;
    return true;
}

void WindowDestroy() {
    State.windowOpen = false;
    State.relativeMouse = false;
    HostPictureResize(State.picture, 0, 0);
    State.numbers.clear();
    State.overlayShown = false;
}

void WindowTitleSet(const char* title) {
    State.window.title = title;
}

bool Watched() {
    return State.watched;
}

bool Blit(const HostBlit& blit) {
    if (!State.windowOpen || blit.bits == nullptr || blit.palette == nullptr) return false;
    HostBlitArea area;
    // When HostBlitClip returns false nothing is copied and the palette stays as it was, yet the
    // blit counts as done.
    if (!HostBlitClip(blit, State.picture.width, State.picture.height, &area)) return true;
    for (int32_t row = 0; row < area.height; row++)
        std::memcpy(&State.numbers[size_t(area.y + row) * size_t(State.picture.width) + size_t(area.x)],
                    blit.bits + size_t(area.top + row) * size_t(blit.pitch) + size_t(area.left),
                    size_t(area.width));
    State.blitPalette = blit.palette;
    return true;
}

// Converts the stored numbers through shownPalette, at most once after each present or window
// creation, so a run that does not look at the picture skips the cost.
void PictureMake() {
    if (!State.pictureStale) return;
    State.pictureStale = false;
    const HostPicture& picture = State.picture;
    const HostBlit whole{
        State.numbers.data(), picture.width, State.shownPalette, 0, 0, picture.width, picture.height, 0, 0};
    HostPictureBlit(State.picture, whole);
}

void Present() {
    State.presents++;
    if (State.blitPalette != nullptr)
        std::copy(State.blitPalette, State.blitPalette + 256, std::begin(State.shownPalette));
    State.pictureStale = true;
    State.overlayShown = DialogOverlayActive();
    if (!State.overlayShown) return;
    PictureMake();
    State.overlaid = State.picture.pixels;
    // Centred in the client area the window was made with, as the real window shows it.
    const HostPicture& picture = State.picture;
    const int32_t width =
        State.window.fullScreen ? picture.width : std::min(State.window.clientWidth, picture.width);
    const int32_t height =
        State.window.fullScreen ? picture.height : std::min(State.window.clientHeight, picture.height);
    // The row length stays that of the whole picture even when the client area is narrower: a
    // picture 1024 wide has rows of 4096 bytes, though the dialog is given a width of 800.
    DialogOverlayDraw(State.overlaid.data(), width, height, picture.width * 4);
}

HostCursor CursorCreate(const CursorImage&) {
    return State.nextCursor++;
}

void CursorDestroy(HostCursor cursor) {
    if (State.cursorShown == cursor) State.cursorShown = 0;
}

void CursorSet(HostCursor cursor) {
    State.cursorShown = cursor;
}

bool CursorPositionGet(int32_t* x, int32_t* y) {
    *x = State.cursorX, *y = State.cursorY;
    return true;
}

void CursorPositionSet(int32_t x, int32_t y) {
    // Queues no message and adds no movement; the next WM_MOUSEMOVE is measured from this place.
    State.cursorX = x, State.cursorY = y;
}

void RelativeMouseSet(bool on) {
    // Capture needs an open window and a mouse that is not refused. Movement is cleared either
    // way, so the first read after capture does not report older moves.
    State.relativeMouse = on && State.windowOpen && !State.refuseMouseDevice;
    State.mouse.dx = State.mouse.dy = 0;
}

bool MouseRead(HostMouseState* mouse) {
    if (!State.relativeMouse) return false;
    *mouse = State.mouse;
    State.mouse.dx = State.mouse.dy = 0;
    return true;
}

bool KeyboardRead(uint8_t state[256]) {
    if (!State.windowOpen) return false;
    std::memcpy(state, State.keyboard, sizeof State.keyboard);
    return true;
}

void TimerSet(uint32_t id, uint32_t periodMs) {
    // Setting a running id again replaces its period and starts a whole new one from now.
    State.timers[id] = {periodMs, State.clock + periodMs};
}

void TimerKill(uint32_t id) {
    // A WM_TIMER already in the queue is still delivered.
    State.timers.erase(id);
}

void TitleFlash(bool on) {
    State.titleFlashed = on;
}

bool WindowOrderSet(HostWindowOrder order) {
    if (!State.windowOpen) return false;
    HeadlessStacking& stacking = State.stacking;
    switch (order) {
    case HostWindowOrder::Bottom: // below everything, so no longer kept above
        stacking = {false, false};
        break;
    case HostWindowOrder::NotTopmost:
        stacking.topmost = false;
        break;
    case HostWindowOrder::Top:
        stacking.aboveOthers = true;
        break;
    case HostWindowOrder::Topmost:
        stacking = {true, true};
        break;
    }
    return true;
}

void MessageBox(const char* caption, const char* text) {
    State.lastMessageBox = std::string(caption) + ": " + text;
    std::fprintf(stderr, "%s\n", State.lastMessageBox.c_str());
}

// Runs alone, unless a test wants to see the guard.
int32_t InstanceGuard(const char* name) {
    return State.guardOn ? InstanceGuardLock(name) : 0;
}

// Each turn of a modal dialog is a frame's worth of time, so timers and the clock move on.
bool ModalDialogPump() {
    // A pump passes time but does not count as a script frame; FrameEnd does that counting.
    State.clock += HeadlessFrameMs;
    AudioAdvance();
    if (State.modalFeed != nullptr) return State.modalFeed();
    return PumpModalDialogMessage();
}

int32_t AudioDeviceCount() {
    return 1;
}

bool AudioDeviceName(int32_t device, char* name, uint32_t size) {
    if (device != 0 || size == 0) return false;
    std::snprintf(name, size, "%s", "Headless capture");
    return true;
}

bool AudioOpen(int32_t device, const HostAudioFormat& format, HostAudioMix mix) {
    if (device < -1 || device > 0 || mix == nullptr || State.audioOpen) return false;
    if ((format.channels != 1 && format.channels != 2) || (format.bits != 8 && format.bits != 16))
        return false;
    State.audioOpen = true;
    State.audioFormat = format;
    State.audioMix = mix;
    State.audioOpenedAt = State.clock;
    State.audioFramesMixed = 0;
    WavBegin(format);
    return true;
}

void AudioClose() {
    State.audioOpen = false;
    State.audioMix = nullptr;
}

// Mixing runs inside the calls that move the clock, not on a thread of its own, so there is
// nothing to hold back.
void AudioLock() {}
void AudioUnlock() {}

bool PeriodicTimerStart(uint32_t periodMs, void (*tick)()) {
    // A period of 0 would never move periodicDue on, and AudioAdvance would loop for ever.
    if (State.periodicTick != nullptr || tick == nullptr || periodMs == 0) return false;
    State.periodicTick = tick;
    State.periodicPeriod = periodMs;
    State.periodicDue = State.clock + periodMs;
    return true;
}

void PeriodicTimerStop() {
    // AudioAdvance looks at this pointer before each tick, so a tick may stop its own timer.
    State.periodicTick = nullptr;
}

// Entries are matched to HostOps by position, so both must keep the same order; neighbours of one
// type, such as AudioLock and AudioUnlock, could be swapped without a compile error.
constexpr HostOps HeadlessOps = {
    "headless",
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
    InstanceGuard,
    ModalDialogPump,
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

const HostOps* HeadlessHost() {
    return &HeadlessOps;
}

void HeadlessReset() {
    // The WAV file is finished first, because the assignment below would lose its path, writer and
    // frame count.
    HeadlessWavFinish();
    State = HeadlessState{};
}

void HeadlessClockSet(uint32_t milliseconds) {
    // A jump forward mixes the sound and runs the periodic ticks in between; window timers are
    // looked at on the next poll or wait.
    State.clock = milliseconds;
    AudioAdvance();
}

uint32_t HeadlessClockNow() {
    return State.clock;
}

bool HeadlessPushMessage(const HostMessage& message) {
    if (State.messages.size() >= MessageQueueCapacity) return false;
    State.messages.push_back(message);
    return true;
}

void HeadlessGuardEnable(bool on) {
    State.guardOn = on;
}

void HeadlessModalFeedSet(bool (*feed)()) {
    State.modalFeed = feed;
}

void HeadlessDesktopSet(const HostDesktop& desktop) {
    State.desktop = desktop;
}

void HeadlessWindowRefuse(bool refuse) {
    State.refuseWindow = refuse;
}

void HeadlessMouseDeviceRefuse(bool refuse) {
    State.refuseMouseDevice = refuse;
}

bool HeadlessScriptLoad(const char* path, std::string* error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        *error = std::string("cannot read ") + path;
        return false;
    }
    std::stringstream text;
    text << file.rdbuf();
    std::vector<ScriptEvent> events;
    // Parsing goes into a local list, so a bad script leaves the loaded one and its position as
    // they were.
    if (!InputScriptParse(text.str(), &events, error)) return false;
    // ScriptRelease needs the order by frame; the stable sort keeps events of one frame in file
    // order, such as the press and release of a key.
    std::stable_sort(events.begin(), events.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
    State.script = std::move(events);
    State.scriptNext = 0;
    State.scriptFrame = 1;
    return true;
}

void HeadlessWatchedSet(bool watched) {
    State.watched = watched;
}

void HeadlessScriptFramesFromHere() {
    State.scriptFrame = 1;
}

bool HeadlessScriptDone() {
    // The queue has to be empty as well, so messages from timers or HeadlessPushMessage must also
    // be taken.
    return State.scriptNext >= State.script.size() && State.messages.empty();
}

HeadlessPictureView HeadlessPicture() {
    if (!State.windowOpen) return {nullptr, 0, 0};
    PictureMake();
    const uint32_t* pixels = State.overlayShown ? State.overlaid.data() : State.picture.pixels.data();
    return {pixels, State.picture.width, State.picture.height};
}

bool HeadlessWindowOpen() {
    return State.windowOpen;
}

HostWindowLayout HeadlessWindow() {
    return State.window;
}

uint32_t HeadlessPresentCount() {
    return State.presents;
}

HostCursor HeadlessCursorShown() {
    return State.cursorShown;
}

bool HeadlessRelativeMouse() {
    return State.relativeMouse;
}

HeadlessStacking HeadlessWindowStacking() {
    return State.stacking;
}

bool HeadlessTitleFlashed() {
    return State.titleFlashed;
}

const std::string& HeadlessLastMessageBox() {
    return State.lastMessageBox;
}

void HeadlessAudioCapture(bool on) {
    State.captureOn = on;
    // Cleared on stopping too, so the sound has to be read before capture is turned off.
    State.captured.clear();
}

const std::vector<uint8_t>& HeadlessAudioCaptured() {
    return State.captured;
}

void HeadlessWavSet(const char* path) {
    // Has to come before the device opens, as AudioOpen begins the file; set later, the path waits
    // for the next opening or for HeadlessWavFinish.
    State.wavPath = path;
}

bool HeadlessWavFinish() {
    if (State.wavPath.empty()) return true;
    // A run that never opened the device still leaves a file, silent, in the format the game asks for.
    if (!State.wavOpen && !WavBegin(HeadlessWavDefaultFormat)) return false;
    const bool written = WaveCloseWrite(&State.wav, uint32_t(State.wavFrames)) == WaveOk;
    State.wavOpen = false;
    // With the path gone, a second call, such as the one in HeadlessReset, returns true and does
    // nothing.
    State.wavPath.clear();
    return written;
}
