// Mixing: one second of the most the game plays at once, 6 effects, 12 vehicle sounds and 4
// streams, each at its own volume, pan and rate.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/host/headless/headless_host.h"
#include "platform/main_loop.h"
#include "platform/sound_output.h"
#include "platform/sound_streams.h"

namespace {

constexpr uint32_t Rate = 22050;

// Appends the low byte first, whatever the machine's own order: 16 becomes 10 00 00 00 in hex.
void Put32(std::vector<uint8_t>& out, uint32_t value) {
    for (int i = 0; i < 4; i++)
        out.push_back(uint8_t(value >> (8 * i)));
}

// Signed 16-bit mono samples, low byte first, so the result holds two bytes per frame: one second
// at 22050 Hz is 44100 bytes. The peak of 8000 stays well inside the 16-bit range.
std::vector<uint8_t> Tone(uint32_t frames, double hertz) {
    std::vector<uint8_t> pcm;
    for (uint32_t i = 0; i < frames; i++) {
        const auto s = int16_t(std::lround(8000 * std::sin(2 * M_PI * hertz * i / Rate)));
        pcm.push_back(uint8_t(s));
        pcm.push_back(uint8_t(uint16_t(s) >> 8));
    }
    return pcm;
}

// Shared by both kinds of file: the effects file stores the whole record, the music files only its
// first 16 bytes.
const WaveFormatRecord MonoFormat{WaveFormatPcm, 1, Rate, Rate * 2, 2, 16, 0};

void Write(const std::string& path, const std::vector<uint8_t>& bytes) {
    const int32_t handle = FileCreateWrite(path.c_str());
    FileWrite(handle, bytes.data(), uint32_t(bytes.size()));
    FileClose(handle);
}

void MixOneSecond(benchmark::State& state) {
    // An array rather than a pointer to a literal, because mkdtemp writes the chosen name over the
    // X's.
    char folder[] = "/tmp/gyrovale_sound_bench_XXXXXX";
    const std::string base = mkdtemp(folder);
    Host = HeadlessHost();
    HeadlessReset();
    InitSound();
    InitSoundDevice(0, 0, 2, Rate, 16);

    // The effects file holds a count of 1, then the offset of that one entry, 8, just past these
    // two words. The entry is its sample size, its format and its samples.
    std::vector<uint8_t> effects;
    Put32(effects, 1);
    Put32(effects, 8);
    const std::vector<uint8_t> pcm = Tone(Rate, 300);
    Put32(effects, uint32_t(pcm.size()));
    const auto* format = reinterpret_cast<const uint8_t*>(&MonoFormat);
    effects.insert(effects.end(), format, format + sizeof MonoFormat);
    effects.insert(effects.end(), pcm.begin(), pcm.end());
    Write(base + "/effects.dat", effects);
    MapSoundFile((base + "/effects.dat").c_str());
    static SampleSlot slots[18];
    // All slots play the same effect, but with different settings: the rates run from 11025 to
    // 36525 in steps of 1500, and none equals the output's 22050.
    for (int i = 0; i < 18; i++) {
        CreateSampleBuffer(0, &slots[i], SampleControlsVolumePanFrequency, 0);
        PlaySample(&slots[i], 1, -100 * i, -2000 + 250 * i, 11025 + 1500 * i);
    }

    StartStreaming();
    for (int channel = 0; channel < StreamChannelCount; channel++) {
        std::vector<uint8_t> wave{'R', 'I', 'F', 'F'};
        const std::vector<uint8_t> music = Tone(2 * Rate, 200 + 50 * channel);
        // The RIFF size leaves out its own 8-byte header: 4 for WAVE, 24 for the format chunk and
        // 8 for the data header make 36, plus the samples.
        Put32(wave, uint32_t(36 + music.size()));
        wave.insert(wave.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
        Put32(wave, 16);
        wave.insert(wave.end(), format, format + 16);
        wave.insert(wave.end(), {'d', 'a', 't', 'a'});
        Put32(wave, uint32_t(music.size()));
        wave.insert(wave.end(), music.begin(), music.end());
        const std::string path = base + "/music" + std::to_string(channel) + ".wav";
        Write(path, wave);
        StreamOpen(channel, path.c_str(), 0);
        StreamPlay(channel, 1, -300 * channel, 1000 * channel, 0);
    }

    // One second of output at 4 bytes a frame, two channels of 16 bits: 88200 bytes.
    std::vector<uint8_t> out(Rate * 4);
    for (auto _ : state) {
        SoundMix(out.data(), uint32_t(out.size()));
        benchmark::DoNotOptimize(out.data());
    }
    // Streams stop before the sound system shuts down, and the folder with their files goes last.
    StopStreaming();
    ShutdownSound();
    std::system(("rm -rf '" + base + "'").c_str());
}

} // namespace

BENCHMARK(MixOneSecond)->Unit(benchmark::kMillisecond);
