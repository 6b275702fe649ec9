// Synthesised sounds: the effects file and the streamed RIFF WAVE files.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "datagen.h"
#include "park/startup_paths.h"
#include "ui/sound_tables.h"

namespace {

// Builds sounds from sine waves and pseudo-random noise, then writes one packed effects file and
// separate RIFF WAVE files for the crowd and the music. Most generators return samples as doubles,
// which Pcm16 or Pcm8 scale, clamp and quantise; Synthesise goes straight to 16-bit bytes. Random
// state is local to each generator and starts from a fixed seed, so the noise and melodies repeat
// from run to run. Files are assembled whole in memory, low byte first, and the first failed write
// ends the process.
constexpr int SampleRate = 22050;
constexpr int EffectCount = 64;

void PutU16(std::vector<uint8_t>& out, uint32_t value) {
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}
// Low half first, so 0x11223344 becomes the bytes 44 33 22 11.
void PutU32(std::vector<uint8_t>& out, uint32_t value) {
    PutU16(out, value & 0xffff);
    PutU16(out, value >> 16);
}

// Mono 16-bit PCM: a tone sweeping from one pitch to another, mixed with some noise, faded at both ends.
std::vector<uint8_t> Synthesise(int seed, double seconds, bool looped) {
    const int count = static_cast<int>(seconds * SampleRate);
    const double from = 180.0 + (seed * 97) % 700;
    // Odd seeds rise to 1.6 times the starting pitch and even ones fall to 0.6; a looped sound
    // holds its pitch so that its end matches its start.
    const double to = looped ? from : from * (seed % 2 ? 1.6 : 0.6);
    const double noise = (seed % 5) / 8.0;
    uint32_t random = 0x12345u + seed * 7919u;
    std::vector<uint8_t> pcm;
    double phase = 0;
    for (int i = 0; i < count; i++) {
        const double t = double(i) / count;
        // Phase is accumulated because the pitch changes from sample to sample; computing it from
        // i and the current pitch alone would bend the sweep. At one second, a looped tone's
        // whole-number pitch completes whole cycles, so the sine meets itself at the seam.
        phase += 2 * M_PI * (from + (to - from) * t) / SampleRate;
        random = random * 1664525u + 1013904223u;
        const double white = (random >> 8) / double(1 << 24) * 2 - 1;
        double value = (1 - noise) * std::sin(phase) + noise * white;
        // Full level is reached after 1/40 of the length and released over the last eighth. Looped
        // sounds skip both fades, which would be heard as a dip at every repeat.
        const double fade = looped ? 1.0 : std::min({1.0, t * 40, (1 - t) * 8});
        const int sample = static_cast<int>(value * fade * 9000);
        PutU16(pcm, static_cast<uint16_t>(static_cast<int16_t>(sample)));
    }
    return pcm;
}

uint32_t NextRandom(uint32_t& random) {
    random = random * 1664525u + 1013904223u;
    return random;
}

// Uses the upper 24 bits, giving a value from -1 up to but not including 1; the low bits of such a
// generator repeat with short periods.
double White(uint32_t& random) {
    return (NextRandom(random) >> 8) / double(1 << 24) * 2 - 1;
}

// Low-passed noise whose loudness swells and falls: rain when steady, thunder when it rolls away.
std::vector<double> Noise(int seed, double seconds, double smoothing, bool rolling) {
    const int count = static_cast<int>(seconds * SampleRate);
    uint32_t random = 0xbeefu + uint32_t(seed) * 104729u;
    std::vector<double> out(size_t(count), 0.0);
    double low = 0;
    for (int i = 0; i < count; i++) {
        const double t = double(i) / count;
        // One-pole low-pass: each sample moves the output by the fraction `smoothing` towards the
        // new noise value, so 0.02 leaves a deep rumble while 0.6 keeps much of the hiss.
        low += (White(random) - low) * smoothing;
        const double envelope =
            rolling ? std::min(1.0, t * 30) * std::pow(1 - t, 2.0) * (0.7 + 0.3 * std::sin(t * 40)) : 1.0;
        out[size_t(i)] = low * envelope * (rolling ? 3.0 : 1.5);
    }
    return out;
}

// A tune: a short phrase of notes from a pentatonic scale, a root and a tempo of its own per style,
// each note a tone with one overtone and a plucked decay, repeated to fill the length.
std::vector<double> Tune(int style, uint32_t frames) {
    static constexpr double Scale[] = {0, 2, 4, 7, 9, 12, 14, 16};
    // Each style step raises the root by two semitones, from 196 Hz for style 0 to an octave
    // higher, 392 Hz, for style 6; style 7 starts over.
    const double root = 196.0 * std::pow(2.0, (style % 7) / 12.0 * 2);
    const double noteSeconds = 0.16 + 0.03 * (style % 5);
    const int noteFrames = static_cast<int>(noteSeconds * SampleRate);
    uint32_t random = 0x51edu + uint32_t(style) * 7919u;
    int phrase[16];
    for (int& note : phrase)
        note = int(NextRandom(random) >> 16) % 8;
    std::vector<double> out(frames, 0.0);
    for (uint32_t i = 0; i < frames; i++) {
        const int noteIndex = int(i / uint32_t(noteFrames));
        // Time restarts with each note, so its sine begins at zero and its decay at full level.
        // The bass below uses the running time instead and sounds on unbroken across notes.
        const double inNote = double(i % uint32_t(noteFrames)) / SampleRate;
        const double hertz = root * std::pow(2.0, Scale[phrase[noteIndex % 16]] / 12.0);
        const double phase = 2 * M_PI * hertz * inNote;
        const double decay = std::exp(-inNote * (4.0 + style % 3));
        const double bass = 0.3 * std::sin(2 * M_PI * root / 2 * double(i) / SampleRate);
        out[i] = (0.6 * std::sin(phase) + 0.2 * std::sin(2 * phase)) * decay + bass;
    }
    return out;
}

// Many voices far off: several slow, wandering tones in band-passed noise.
std::vector<double> Murmur(double seconds) {
    const int count = static_cast<int>(seconds * SampleRate);
    uint32_t random = 0xc0ffeeu;
    std::vector<double> out(size_t(count), 0.0);
    double low = 0, lower = 0;
    for (int i = 0; i < count; i++) {
        const double t = double(i) / SampleRate;
        low += (White(random) - low) * 0.25;
        // The second filter follows the first more slowly; subtracting it removes the lowest
        // frequencies and leaves a band.
        lower += (low - lower) * 0.1;
        double voices = 0;
        for (int v = 0; v < 5; v++)
            voices += std::sin(2 * M_PI * (150 + 40 * v + 20 * std::sin(t * (0.7 + v * 0.3))) * t) *
                      (0.5 + 0.5 * std::sin(t * (1.3 + v)));
        out[size_t(i)] = (low - lower) * 1.2 + voices * 0.08;
    }
    return out;
}

std::vector<uint8_t> Pcm16(const std::vector<double>& samples, double gain) {
    std::vector<uint8_t> pcm;
    pcm.reserve(samples.size() * 2);
    for (double value : samples) {
        // Clamping must come before the conversion: a louder value would otherwise wrap to the
        // opposite sign.
        const int sample = static_cast<int>(std::clamp(value * gain, -1.0, 1.0) * 32767);
        PutU16(pcm, static_cast<uint16_t>(static_cast<int16_t>(sample)));
    }
    return pcm;
}

// 8-bit WAVE samples are unsigned with silence at 128, so the results run from 1 to 255.
std::vector<uint8_t> Pcm8(const std::vector<double>& samples, double gain) {
    std::vector<uint8_t> pcm;
    pcm.reserve(samples.size());
    for (double value : samples)
        pcm.push_back(
            static_cast<uint8_t>(128 + static_cast<int>(std::clamp(value * gain, -1.0, 1.0) * 127)));
    return pcm;
}

// The 18-byte wave format record: PCM, mono, 8 or 16 bits.
void PutWaveFormat(std::vector<uint8_t>& out, bool withExtraSize, int bits = 16) {
    PutU16(out, 1);
    PutU16(out, 1);
    PutU32(out, SampleRate);
    PutU32(out, SampleRate * bits / 8);
    PutU16(out, uint16_t(bits / 8));
    PutU16(out, uint16_t(bits));
    // The extra-size field makes the record 18 bytes; without it the record is 16, which must
    // agree with the chunk size WaveFile writes.
    if (withExtraSize) PutU16(out, 0);
}

std::vector<uint8_t> WaveFile(const std::vector<uint8_t>& pcm, int bits) {
    std::vector<uint8_t> wave = {'R', 'I', 'F', 'F'};
    // The RIFF size leaves out its own 8-byte header but counts the pad byte: 5 data bytes give 4
    // + 8 + 16 + 8 + 5 + 1 = 42, in a file of 50.
    PutU32(wave, static_cast<uint32_t>(4 + 8 + 16 + 8 + pcm.size() + (pcm.size() & 1)));
    wave.insert(wave.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    PutU32(wave, 16);
    PutWaveFormat(wave, false, bits);
    wave.insert(wave.end(), {'d', 'a', 't', 'a'});
    PutU32(wave, static_cast<uint32_t>(pcm.size()));
    wave.insert(wave.end(), pcm.begin(), pcm.end());
    // Chunks are padded to an even length, while the data size above stays unpadded.
    if (pcm.size() & 1) wave.push_back(0);
    return wave;
}

bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Closing comes first in the test so that it happens even after a short write; it also reports
    // errors from flushing buffered data.
    return std::fclose(file) == 0 && ok;
}

std::string NameOf(uint8_t dataFile) {
    std::string name = DataFileTable[dataFile];
    // Drops everything up to the first backslash. With none, npos + 1 wraps to 0 and the whole
    // name is kept.
    return name.substr(name.find('\\') + 1);
}

void WriteOrDie(const std::string& path, const std::vector<uint8_t>& bytes) {
    if (!WriteFile(path, bytes)) {
        std::fprintf(stderr, "datagen: cannot write %s\n", path.c_str());
        std::exit(1);
    }
}

} // namespace

void WriteSoundFiles(const std::string& directory) {
    // The effects: a count, the offsets, then per sample its length, format record and data.
    std::vector<uint8_t> effects;
    PutU32(effects, EffectCount);
    // Reserves the offset table, filled in as each sample's position becomes known. Offsets count
    // from the start of the file, so the first is 4 + 4 * 64 = 260.
    effects.resize(4 + 4 * EffectCount);
    for (int i = 0; i < EffectCount; i++) {
        // The range test must come first, as there may be more effect slots than entries in
        // SoundLoops.
        const bool looped = i < SoundIdCount && SoundLoops[size_t(i)] != 0;
        std::vector<uint8_t> pcm;
        if (i == SoundRain)
            pcm = Pcm16(Noise(i, 2.0, 0.6, false), 0.3);
        else if (i == SoundThunderFirst || i == SoundThunderSecond)
            pcm = Pcm16(Noise(i, i == SoundThunderFirst ? 2.5 : 1.8, 0.02, true), 0.9);
        else
            pcm = Synthesise(i, looped ? 1.0 : 0.25 + (i % 4) * 0.1, looped);
        const uint32_t offset = static_cast<uint32_t>(effects.size());
        for (int b = 0; b < 4; b++)
            effects[4 + i * 4 + b] = static_cast<uint8_t>(offset >> (8 * b));
        PutU32(effects, static_cast<uint32_t>(pcm.size()));
        PutWaveFormat(effects, true);
        effects.insert(effects.end(), pcm.begin(), pcm.end());
    }
    WriteOrDie(directory + "/" + NameOf(DataFileSoundEffects), effects);

    // The crowd's murmur, looped while guests are in view.
    WriteOrDie(directory + "/" + NameOf(DataFileCrowd), WaveFile(Pcm16(Murmur(4.0), 0.5), 16));
    // The music: each record's file holds exactly its length of data; the title tune loops.
    for (int record = 0; record < MusicRecordCount; record++) {
        const MusicRecord& music = MusicRecords[size_t(record)];
        // A record whose step is half that of record 0 gets 8-bit samples.
        const int bits = music.stepAdvance * 2 == MusicRecords[0].stepAdvance ? 8 : 16;
        // Lengths are in bytes: the unlimited case gives 352800, which is 8 seconds at 16 bits.
        // Dividing by the bytes per sample below turns this into frames.
        const uint32_t length = music.length == MusicLengthUnlimited ? 8 * SampleRate * 2 : music.length;
        const std::vector<double> tune = Tune(record, length / uint32_t(bits / 8));
        WriteOrDie(directory + "/" + NameOf(music.dataFile),
                   WaveFile(bits == 8 ? Pcm8(tune, 0.6) : Pcm16(tune, 0.6), bits));
    }
}
