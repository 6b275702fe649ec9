#pragma once
// A host with no window and no audio: a virtual millisecond clock that only moves when told to
// (by sleeping or by the end of a frame), a desktop of a size tests choose, the window's picture
// kept in memory, and input fed from a queue or a script.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/host/host.h"

// Every frame of the main loop lasts exactly this long on the virtual clock, so runs repeat exactly.
inline constexpr uint32_t HeadlessFrameMs = 31;
inline constexpr HostDesktop HeadlessDefaultDesktop = {1024, 768, 32};

const HostOps* HeadlessHost();
// Back to the state at program start: clock 0, empty queue, no window, the default desktop.
void HeadlessReset();
void HeadlessClockSet(uint32_t milliseconds);
uint32_t HeadlessClockNow();
// Queues a message; false when the queue is full.
bool HeadlessPushMessage(const HostMessage& message);
// The single-instance guard is off (nothing else runs) until a test turns it on.
void HeadlessGuardEnable(bool on);
// While a modal dialog waits, each pump calls `feed` instead of taking the script's next message;
// it gives the dialog what a frame would bring (DialogAnswer, DialogCancel, keys) and returns false
// once it has no more. Without a feed the messages of the queue and the script reach the dialog,
// and when they run dry the dialog is cancelled.
void HeadlessModalFeedSet(bool (*feed)());
void HeadlessDesktopSet(const HostDesktop& desktop);
// Makes window creation fail, as a machine without a display would.
void HeadlessWindowRefuse(bool refuse);
// Makes capturing the mouse fail, as a machine whose mouse cannot be held would: its moves stay
// window messages.
void HeadlessMouseDeviceRefuse(bool refuse);
// Whether the window counts as looked at (it does not unless a caller says so).
void HeadlessWatchedSet(bool watched);
// Loads an input script; false with the reason when it cannot be read or a line is bad.
bool HeadlessScriptLoad(const char* path, std::string* error);
// The frame about to run becomes the script's frame 1.
void HeadlessScriptFramesFromHere();
// Every event of the script has been taken.
bool HeadlessScriptDone();

struct HeadlessPictureView {
    const uint32_t* pixels; // 0xFFRRGGBB, row after row
    int32_t width;
    int32_t height;
};
// What the window shows, with a dialog of the host drawn over it; empty without a window.
HeadlessPictureView HeadlessPicture();
bool HeadlessWindowOpen();
HostWindowLayout HeadlessWindow();
uint32_t HeadlessPresentCount();
HostCursor HeadlessCursorShown();
bool HeadlessRelativeMouse();
bool HeadlessTitleFlashed();
// The window's place in the stacking order, as the last calls left it.
struct HeadlessStacking {
    bool topmost;     // kept above the other windows
    bool aboveOthers; // raised over them
};
HeadlessStacking HeadlessWindowStacking();
// The last message box, as "caption: text".
const std::string& HeadlessLastMessageBox();

// Keeps everything mixed from now on (and clears what was kept), or stops keeping it.
void HeadlessAudioCapture(bool on);
// The mixed output kept since capture began, in the device's format.
const std::vector<uint8_t>& HeadlessAudioCaptured();
// Writes everything mixed from the device's opening on as a WAV file in the device's format.
void HeadlessWavSet(const char* path);
// Ends that file; false when it could not be written.
bool HeadlessWavFinish();
