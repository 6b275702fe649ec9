#pragma once
// A host with no window and no audio: a virtual millisecond clock that only moves when told to
// (by sleeping or by the end of a frame), a screen kept in memory, and input fed from a queue.
#include <cstdint>

#include "platform/host/host.h"

// Every frame of the main loop lasts exactly this long on the virtual clock, so runs repeat exactly.
inline constexpr uint32_t HeadlessFrameMs = 31;
inline constexpr int32_t HeadlessScreenWidth = 640;
inline constexpr int32_t HeadlessScreenHeight = 480;

const HostOps* HeadlessHost();
// Back to the state at program start: clock 0, empty queue, black screen.
void HeadlessReset();
void HeadlessClockSet(uint32_t milliseconds);
uint32_t HeadlessClockNow();
// Queues an event; false when the queue is full.
bool HeadlessPushEvent(const HostEvent& event);
const uint8_t* HeadlessScreenPixels();
// The single-instance guard is off (nothing else runs) until a test turns it on.
void HeadlessGuardEnable(bool on);
// While a modal dialog waits, each pump calls `feed`, which gives the dialog the input that a
// frame would bring (DialogAnswer, DialogCancel, keys) and returns false once it has no more;
// without one a modal dialog is cancelled at once.
void HeadlessModalFeedSet(bool (*feed)());
