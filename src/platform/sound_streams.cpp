#include "platform/sound_streams.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#include "platform/host/host.h"
#include "platform/sound_mixer.h"
#include "platform/sound_output.h"
#include "platform/wave_file.h"

namespace {

// The largest ring: 1.2 seconds of the fastest format a channel takes.
constexpr uint32_t StreamRingCapacity = uint32_t(SoundFrequencyMax) * 4 * 120 / 100;

// Shared with the timer thread: the flags, the cursor and the tuning are atomic; the rest is
// written by the main thread only while the timer cannot be at the channel (inactive, or under the
// busy flag), and the ring and its voice only under the device's lock.
struct StreamChannel {
    std::atomic<int32_t> active;
    std::atomic<int32_t> queued;
    char queuedPath[StreamPathSize];
    int32_t reserved;
    int32_t queuedOffset;
    int32_t queuedLoop;
    uint32_t loopOffset;
    WaveReader file;
    bool fileOpen;
    std::atomic<bool> bufferMade;
    bool prefilled;
    uint32_t bufferSize;
    uint32_t writePosition;
    std::atomic<uint32_t> bytesStreamed;
    uint32_t endCountdown;
    std::atomic<int32_t> stopPending;
    std::atomic<int32_t> loop;
    std::atomic<int32_t> endReached;
    std::atomic<uint32_t> playCursor;
    std::atomic<int32_t> volume;
    std::atomic<int32_t> pan;
    std::atomic<int32_t> frequency;
    StreamOpenResult openResult;
    MixVoice voice;
    uint8_t ring[StreamRingCapacity];
};

StreamChannel Channels[StreamChannelCount];
std::atomic<int32_t> Busy{0};
std::atomic<bool> TimerRunning{false};

bool ChannelValid(int32_t channel) {
    return channel >= 0 && channel < StreamChannelCount;
}

const WaveFormatRecord& FormatOf(const StreamChannel& c) {
    return *reinterpret_cast<const WaveFormatRecord*>(c.file.layout.format.data());
}

uint8_t SilenceOf(const StreamChannel& c) {
    return c.fileOpen && FormatOf(c).bitsPerSample == 8 ? 0x80 : 0;
}

// Waits for the busy flag the way the main thread does: the timer holds it only for a tick.
void BusyTake(uint32_t retryMs) {
    while (Busy.exchange(1) != 0)
        Host->sleepMs(retryMs);
}

void FileClose(StreamChannel& c) {
    if (c.fileOpen) WaveCloseRead(&c.file);
    c.fileOpen = false;
}

uint32_t AlignDown(uint32_t value, uint32_t alignment) {
    return alignment == 0 ? value : value - value % alignment;
}

// Opens `path` at `offset` bytes into its data. The channel's ring keeps the size it was made with
// while a file flows into the next, so a queued file must have the same format.
StreamOpenResult FileOpen(StreamChannel& c, const char* path, uint32_t offset, bool makeBuffer) {
    FileClose(c);
    const uint32_t result = WaveOpenRead(path, &c.file);
    if (result != WaveOk) {
        WaveCloseRead(&c.file);
        return result == WaveErrorShortRead ? StreamErrorNoData
               : result == WaveErrorNotWave ? StreamErrorNotPcm
                                            : StreamErrorOpen;
    }
    c.fileOpen = true;
    const WaveFormatRecord& f = FormatOf(c);
    StreamOpenResult failure = StreamOpened;
    if (f.formatTag != WaveFormatPcm) failure = StreamErrorNotPcm;
    const bool playable = (f.channels == 1 || f.channels == 2) &&
                          (f.bitsPerSample == 8 || f.bitsPerSample == 16) &&
                          f.blockAlign == f.channels * f.bitsPerSample / 8 &&
                          f.samplesPerSecond >= uint32_t(SoundFrequencyMin) &&
                          f.samplesPerSecond <= uint32_t(SoundFrequencyMax) && f.averageBytesPerSecond != 0;
    const uint32_t size = AlignDown(uint32_t(uint64_t(f.averageBytesPerSecond) * 120 / 100), f.blockAlign);
    if (failure == StreamOpened &&
        (!playable || size < f.blockAlign || size > StreamRingCapacity || !SoundDeviceIsOpen()))
        failure = StreamErrorBuffer;
    if (failure == StreamOpened && !makeBuffer &&
        (size != c.bufferSize || f.channels != c.voice.channels || f.bitsPerSample != c.voice.bits))
        failure = StreamErrorBuffer;
    if (failure != StreamOpened) {
        FileClose(c);
        return failure;
    }
    WaveSeek(&c.file, AlignDown(offset, f.blockAlign));
    if (makeBuffer) {
        SoundLock();
        c.bufferSize = size;
        c.voice = {};
        c.voice.data = c.ring;
        c.voice.frames = size / f.blockAlign;
        c.voice.channels = uint8_t(f.channels);
        c.voice.bits = uint8_t(f.bitsPerSample);
        c.voice.rate = f.samplesPerSecond;
        c.voice.looping = true;
        c.bufferMade.store(true);
        SoundUnlock();
    }
    return StreamOpened;
}

void BufferRelease(StreamChannel& c) {
    SoundLock();
    c.voice.playing = false;
    c.bufferMade.store(false);
    SoundUnlock();
}

// At the end of a file while looping: back to the loop offset, or on into the queued file.
void NextOrRewind(StreamChannel& c) {
    if (c.queued.load() == 0) {
        if (c.fileOpen) WaveSeek(&c.file, c.loopOffset);
        c.bytesStreamed.store(c.loopOffset);
        return;
    }
    const uint32_t offset = uint32_t(std::max(0, c.queuedOffset));
    if (FileOpen(c, c.queuedPath, offset, false) == StreamOpened) {
        c.loopOffset = AlignDown(offset, FormatOf(c).blockAlign);
        c.bytesStreamed.store(c.loopOffset);
    }
    c.loop.store(c.queuedLoop);
    c.queued.store(0);
}

uint32_t DataRead(StreamChannel& c, uint8_t* out, uint32_t count) {
    if (!c.fileOpen) return 0;
    const uint32_t left = c.file.layout.dataSize - c.file.dataRead;
    const uint32_t take = AlignDown(std::min(count, left), FormatOf(c).blockAlign);
    if (take == 0 || WaveRead(&c.file, out, take) != WaveOk) return 0;
    return take;
}

struct Fill {
    uint32_t data; // bytes of sound, before any silence
    bool ended;    // the sound ran out: the rest is silence
};

// Fills `count` bytes from the file, looping or flowing on as the channel says. A file that gives
// nothing even right after a rewind (or a queued file that would not open) ends the sound instead
// of keeping the timer at it.
Fill PartFill(StreamChannel& c, uint8_t* out, uint32_t count) {
    uint32_t filled = 0;
    bool rewound = false;
    while (filled < count) {
        const uint32_t got = DataRead(c, out + filled, count - filled);
        filled += got;
        if (filled == count) break;
        if (got > 0) rewound = false;
        if (c.loop.load() == 0 || rewound || !c.fileOpen) {
            std::memset(out + filled, SilenceOf(c), count - filled);
            c.loop.store(0);
            return {filled, true};
        }
        NextOrRewind(c);
        rewound = true;
    }
    return {filled, false};
}

void Prefill(StreamChannel& c) {
    SoundLock();
    const Fill fill = PartFill(c, c.ring, c.bufferSize);
    c.endReached.store(fill.ended ? 1 : 0);
    c.endCountdown = fill.ended ? fill.data : 0;
    c.voice.position = 0;
    SoundUnlock();
    c.playCursor.store(0);
    c.writePosition = 0;
}

// Writes `count` bytes at the write position, in two parts where the ring wraps; silence when asked.
Fill RingWrite(StreamChannel& c, uint32_t count, bool silence) {
    Fill total{0, false};
    uint32_t at = c.writePosition;
    while (count > 0) {
        const uint32_t part = std::min(count, c.bufferSize - at);
        if (silence || total.ended || c.stopPending.load() != 0) {
            std::memset(c.ring + at, SilenceOf(c), part);
        } else {
            const Fill fill = PartFill(c, c.ring + at, part);
            total.data += fill.data;
            total.ended = fill.ended;
        }
        count -= part;
        at = (at + part) % c.bufferSize;
    }
    c.writePosition = at;
    return total;
}

void PlayedOut(StreamChannel& c) {
    if (c.stopPending.load() != 0) return;
    c.stopPending.store(1);
    if (c.queued.load() != 0) return;
    BufferRelease(c);
    FileClose(c);
    // Last, so the main thread finds the records settled once it sees the channel inactive.
    c.active.store(0);
}

// A file queued once the current one has run out: the silence after the end is written over with
// the queued file, from where the sound ends (or from the play cursor, when the end has passed), so
// the channel flows on instead of waiting for an end that is already behind it.
void FlowIntoQueued(StreamChannel& c) {
    SoundLock();
    const uint32_t p = c.playCursor.load();
    const uint32_t w = c.writePosition;
    const uint32_t played = p >= w ? p - w : c.bufferSize + p - w;
    const uint32_t start = c.endCountdown > played ? (w + c.endCountdown) % c.bufferSize : p;
    const uint32_t remaining = c.endCountdown > played ? c.endCountdown - played : 0;
    NextOrRewind(c);
    c.endReached.store(0);
    c.endCountdown = 0;
    c.writePosition = start;
    const Fill fill =
        RingWrite(c, start == p ? c.bufferSize : (p + c.bufferSize - start) % c.bufferSize, false);
    if (fill.ended) {
        c.endReached.store(1);
        c.endCountdown = remaining + fill.data;
    }
    SoundUnlock();
}

void TimeFunc(StreamChannel& c) {
    if (!c.bufferMade.load()) return;
    const uint32_t p = c.playCursor.load();
    const uint32_t w = c.writePosition;
    if (p == w) return;
    const uint32_t advance = p > w ? p - w : c.bufferSize + p - w;
    c.bytesStreamed.fetch_add(advance);
    if (c.endReached.load() == 0) {
        SoundLock();
        const Fill fill = RingWrite(c, advance, false);
        SoundUnlock();
        if (fill.ended) {
            c.endReached.store(1);
            c.endCountdown = (w >= p ? w - p : c.bufferSize + w - p) + fill.data;
        }
    } else if (c.endCountdown != 0) {
        c.endCountdown -= std::min(advance, c.endCountdown);
        SoundLock();
        RingWrite(c, advance, true);
        SoundUnlock();
    } else {
        PlayedOut(c);
    }
}

} // namespace

void StreamChannelsMix(float* sum, uint32_t frames, uint32_t deviceRate) {
    for (StreamChannel& c : Channels) {
        if (!c.bufferMade.load(std::memory_order_relaxed) || !c.voice.playing) continue;
        c.voice.volume = c.volume.load(std::memory_order_relaxed);
        c.voice.pan = c.pan.load(std::memory_order_relaxed);
        c.voice.frequency = c.frequency.load(std::memory_order_relaxed);
        MixVoiceAdd(c.voice, sum, frames, deviceRate);
        c.playCursor.store(uint32_t(c.voice.position >> 32) * c.voice.channels * (c.voice.bits / 8));
    }
}

void StreamTimerProc() {
    if (Busy.exchange(1) != 0) return;
    for (StreamChannel& c : Channels) {
        if (c.active.load() != 0) TimeFunc(c);
    }
    Busy.store(0);
}

int32_t StartStreaming() {
    if (TimerRunning.load()) return 0;
    for (StreamChannel& c : Channels)
        c.active.store(0);
    if (!Host->periodicTimerStart(StreamTimerPeriodMs, StreamTimerProc)) return 0;
    TimerRunning.store(true);
    return 1;
}

void StopStreaming() {
    for (int32_t channel = 0; channel < StreamChannelCount; channel++)
        StreamStop(channel);
    if (!TimerRunning.load()) return;
    Host->periodicTimerStop();
    BusyTake(100);
    Busy.store(0);
    TimerRunning.store(false);
}

int32_t StreamOpen(int32_t channel, const char* path, int32_t offset) {
    if (!ChannelValid(channel) || path == nullptr || !TimerRunning.load()) return 0;
    StreamChannel& c = Channels[channel];
    if (c.active.load() != 0 || c.bufferMade.load() || c.fileOpen) StreamStop(channel);
    c.openResult = FileOpen(c, path, uint32_t(std::max(0, offset)), true);
    if (c.openResult != StreamOpened) {
        BufferRelease(c);
        return 0;
    }
    c.loopOffset = c.file.dataRead;
    c.endReached.store(0);
    c.endCountdown = 0;
    c.loop.store(1);
    c.prefilled = false;
    c.bytesStreamed.store(c.loopOffset);
    c.stopPending.store(0);
    c.queued.store(0);
    return 1;
}

StreamOpenResult StreamOpenError(int32_t channel) {
    return ChannelValid(channel) ? Channels[channel].openResult : StreamErrorOpen;
}

int32_t StreamPlay(int32_t channel, int32_t loop, int32_t volume, int32_t pan, int32_t frequency) {
    if (!ChannelValid(channel)) return 0;
    StreamChannel& c = Channels[channel];
    if (!c.bufferMade.load() || !SoundVolumeValid(volume) || !SoundPanValid(pan) ||
        !SoundFrequencyValid(frequency))
        return 0;
    c.loop.store(loop != 0 ? 1 : 0);
    c.pan.store(pan);
    c.volume.store(volume);
    c.frequency.store(frequency);
    BusyTake(10);
    // The ring is filled once the loop flag is known, so a short file played once is heard once.
    if (!c.prefilled) {
        Prefill(c);
        c.prefilled = true;
    }
    SoundLock();
    c.voice.position = 0;
    c.voice.playing = true;
    SoundUnlock();
    c.playCursor.store(0);
    c.writePosition = 0;
    c.active.store(1);
    Busy.store(0);
    return 1;
}

int32_t StreamStop(int32_t channel) {
    if (!ChannelValid(channel)) return 0;
    StreamChannel& c = Channels[channel];
    c.active.store(0);
    c.stopPending.store(1);
    BusyTake(10);
    FileClose(c);
    BufferRelease(c);
    c.queued.store(0);
    Busy.store(0);
    return 1;
}

int32_t StreamQueue(int32_t channel, const char* path, int32_t loop, int32_t offset) {
    if (!ChannelValid(channel) || path == nullptr) return 0;
    StreamChannel& c = Channels[channel];
    // Under the busy flag, so a file queued again while the timer takes the last one is not read
    // half-written.
    BusyTake(10);
    std::strncpy(c.queuedPath, path, StreamPathSize - 1);
    c.queuedPath[StreamPathSize - 1] = 0;
    c.reserved = 0;
    c.queuedOffset = offset;
    c.queuedLoop = loop != 0 ? 1 : 0;
    c.loop.store(1);
    c.queued.store(1);
    if (c.active.load() != 0 && c.endReached.load() != 0 && c.stopPending.load() == 0) FlowIntoQueued(c);
    Busy.store(0);
    return 1;
}

int32_t StreamIsPlaying(int32_t channel) {
    if (!ChannelValid(channel)) return 0;
    const StreamChannel& c = Channels[channel];
    return c.active.load() != 0 && c.stopPending.load() == 0 ? 1 : 0;
}

uint32_t StreamGetPosition(int32_t channel) {
    if (!ChannelValid(channel)) return 0;
    const StreamChannel& c = Channels[channel];
    return c.stopPending.load() != 0 ? 0 : c.bytesStreamed.load();
}

namespace {
int32_t TuneStream(int32_t channel, bool valid, std::atomic<int32_t> StreamChannel::*field, int32_t value) {
    if (!ChannelValid(channel) || !valid || !Channels[channel].bufferMade.load()) return 0;
    (Channels[channel].*field).store(value);
    return 1;
}
} // namespace

int32_t StreamSetVolume(int32_t channel, int32_t volume) {
    return TuneStream(channel, SoundVolumeValid(volume), &StreamChannel::volume, volume);
}

int32_t StreamSetPan(int32_t channel, int32_t pan) {
    return TuneStream(channel, SoundPanValid(pan), &StreamChannel::pan, pan);
}

int32_t StreamSetFrequency(int32_t channel, int32_t hertz) {
    return TuneStream(channel, SoundFrequencyValid(hertz), &StreamChannel::frequency, hertz);
}

int32_t StreamIsQueued(int32_t channel) {
    if (!ChannelValid(channel)) return 0;
    const StreamChannel& c = Channels[channel];
    return c.stopPending.load() != 0 ? 0 : c.queued.load();
}

int32_t StreamRestart(int32_t channel, const char* path) {
    if (StreamOpen(channel, path, 0) == 0) return 0;
    return StreamPlay(channel, 1, Channels[channel].volume.load(), Channels[channel].pan.load(),
                      Channels[channel].frequency.load());
}
