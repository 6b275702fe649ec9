#pragma once
// Streamed sound channels: four channels that play RIFF WAVE files through a ring of 1.2 seconds
// which a 50 ms timer refills on its own thread. A channel loops its file, plays it once and stops,
// or flows on into a queued file. Results are 1 for success and 0 for failure.
#include <cstdint>

inline constexpr int StreamChannelCount = 4;
inline constexpr uint32_t StreamTimerPeriodMs = 50;
inline constexpr int StreamPathSize = 260;

// Why a file could not be opened on a channel.
enum StreamOpenResult : int32_t {
    StreamOpened = 0,
    StreamErrorOpen = -100,
    StreamErrorNotPcm = -101,
    StreamErrorBuffer = -102,
    StreamErrorNoData = -103,
};

int32_t StartStreaming();
void StopStreaming();
int32_t StreamOpen(int32_t channel, const char* path, int32_t offset);
// The last StreamOpen's StreamOpenResult on the channel.
StreamOpenResult StreamOpenError(int32_t channel);
int32_t StreamPlay(int32_t channel, int32_t loop, int32_t volume, int32_t pan, int32_t frequency);
int32_t StreamStop(int32_t channel);
int32_t StreamQueue(int32_t channel, const char* path, int32_t loop, int32_t offset);
int32_t StreamIsPlaying(int32_t channel);
uint32_t StreamGetPosition(int32_t channel);
int32_t StreamSetVolume(int32_t channel, int32_t volume);
int32_t StreamSetPan(int32_t channel, int32_t pan);
int32_t StreamSetFrequency(int32_t channel, int32_t hertz);
int32_t StreamIsQueued(int32_t channel);
int32_t StreamRestart(int32_t channel, const char* path);
// One tick of the timer: refills every active channel, unless a tick still runs.
void StreamTimerProc();
