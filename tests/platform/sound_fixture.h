#pragma once
// Sound on the headless host: the virtual device opened as the game opens it, PCM built in memory,
// effects files and RIFF WAVE files written into a scratch folder, and the captured output read
// back as 16-bit stereo frames.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "park/saved_game_fixture.h"
#include "platform/host/headless/headless_host.h"
#include "platform/main_loop.h"
#include "platform/sound_output.h"
#include "platform/wave_file.h"

namespace sound_fixture {

using saved_game_fixture::Bytes;
using saved_game_fixture::FileBytesWrite;
using saved_game_fixture::ScratchFolder;

inline constexpr uint32_t Rate = 22050;

inline WaveFormatRecord Pcm(uint16_t channels, uint16_t bits, uint32_t rate = Rate) {
    const uint16_t align = uint16_t(channels * bits / 8);
    return {WaveFormatPcm, channels, rate, rate * align, align, bits, 0};
}

struct Sample {
    WaveFormatRecord format;
    Bytes pcm;
};

// Mono 16-bit: a sine of `hertz` for `frames` frames.
inline Bytes Sine(uint32_t frames, double hertz, double amplitude = 10000) {
    Bytes pcm(frames * 2);
    for (uint32_t i = 0; i < frames; i++) {
        const int16_t s = int16_t(std::lround(amplitude * std::sin(2 * M_PI * hertz * i / Rate)));
        std::memcpy(&pcm[i * 2], &s, 2);
    }
    return pcm;
}

// Mono 16-bit samples that count: first, first + 1, ... wrapping within 1..30000, never 0.
inline Bytes Count16(uint32_t frames, int first) {
    Bytes pcm(frames * 2);
    for (uint32_t i = 0; i < frames; i++) {
        const int16_t s = int16_t(1 + (first + int(i)) % 30000);
        std::memcpy(&pcm[i * 2], &s, 2);
    }
    return pcm;
}

inline void Put32(Bytes& out, uint32_t value) {
    for (int i = 0; i < 4; i++)
        out.push_back(uint8_t(value >> (8 * i)));
}

// The effects file: a count, the offsets, then per sample its length, format record and data.
inline Bytes EffectsFile(const std::vector<Sample>& samples) {
    Bytes file;
    Put32(file, uint32_t(samples.size()));
    file.resize(4 + 4 * samples.size());
    for (size_t i = 0; i < samples.size(); i++) {
        StoreLittle32(&file[4 + 4 * i], uint32_t(file.size()));
        Put32(file, uint32_t(samples[i].pcm.size()));
        const auto* format = reinterpret_cast<const uint8_t*>(&samples[i].format);
        file.insert(file.end(), format, format + sizeof(WaveFormatRecord));
        file.insert(file.end(), samples[i].pcm.begin(), samples[i].pcm.end());
    }
    return file;
}

// A RIFF WAVE file of the format (its 16-byte PCM form) and the data.
inline Bytes WaveFile(const WaveFormatRecord& format, const Bytes& pcm) {
    Bytes file{'R', 'I', 'F', 'F'};
    Put32(file, uint32_t(4 + 8 + 16 + 8 + pcm.size()));
    file.insert(file.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Put32(file, 16);
    const auto* bytes = reinterpret_cast<const uint8_t*>(&format);
    file.insert(file.end(), bytes, bytes + 16);
    file.insert(file.end(), {'d', 'a', 't', 'a'});
    Put32(file, uint32_t(pcm.size()));
    file.insert(file.end(), pcm.begin(), pcm.end());
    return file;
}

// The headless host with the sound device open at the game's format, capturing from now on.
inline bool HeadlessSoundStart() {
    Host = HeadlessHost();
    HeadlessReset();
    InitSound();
    if (InitSoundDevice(0, 0, 2, int32_t(Rate), 16) == 0) return false;
    HeadlessAudioCapture(true);
    return true;
}

// A slot that lets its buffer go when it goes out of scope, as the platform keeps it linked till then.
struct OwnedSlot : SampleSlot {
    OwnedSlot() : SampleSlot{} {}
    OwnedSlot(const OwnedSlot&) = delete;
    ~OwnedSlot() { ReleaseSampleBuffer(this); }
};

// Lets the virtual clock run on, mixing as it goes.
inline void PlayFor(uint32_t milliseconds) {
    Host->sleepMs(milliseconds);
}

struct Frames {
    std::vector<int16_t> left, right;
};

// The captured 16-bit stereo output from `fromFrame` on, and forgets it.
inline Frames CapturedFrames() {
    const std::vector<uint8_t>& bytes = HeadlessAudioCaptured();
    Frames frames;
    for (size_t at = 0; at + 4 <= bytes.size(); at += 4) {
        int16_t s[2];
        std::memcpy(s, &bytes[at], 4);
        frames.left.push_back(s[0]);
        frames.right.push_back(s[1]);
    }
    HeadlessAudioCapture(true);
    return frames;
}

inline double Rms(const std::vector<int16_t>& samples, size_t from = 0, size_t count = SIZE_MAX) {
    double sum = 0;
    size_t n = 0;
    for (size_t i = from; i < samples.size() && n < count; i++, n++)
        sum += double(samples[i]) * samples[i];
    return n == 0 ? 0 : std::sqrt(sum / double(n));
}

// Frames from the first to the last that is not silent, both included.
inline size_t SoundingLength(const std::vector<int16_t>& samples) {
    size_t first = SIZE_MAX, last = 0;
    for (size_t i = 0; i < samples.size(); i++) {
        if (samples[i] == 0) continue;
        first = std::min(first, i);
        last = i;
    }
    return first == SIZE_MAX ? 0 : last - first + 1;
}

// Rising zero crossings: a measure of pitch over a stretch of the same length.
inline size_t RisingCrossings(const std::vector<int16_t>& samples, size_t from, size_t count) {
    size_t crossings = 0;
    for (size_t i = from + 1; i < samples.size() && i < from + count; i++)
        crossings += samples[i - 1] < 0 && samples[i] >= 0;
    return crossings;
}

} // namespace sound_fixture
