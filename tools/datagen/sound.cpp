// Synthesised sounds: the effects file and the streamed RIFF WAVE files.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "datagen.h"
#include "park/startup_paths.h"

namespace {

constexpr int SampleRate = 22050;
constexpr int EffectCount = 64;

void PutU16(std::vector<uint8_t>& out, uint32_t value) {
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}
void PutU32(std::vector<uint8_t>& out, uint32_t value) {
    PutU16(out, value & 0xffff);
    PutU16(out, value >> 16);
}

// Mono 16-bit PCM: a tone sweeping from one pitch to another, mixed with some noise, faded at both ends.
std::vector<uint8_t> Synthesise(int seed, double seconds, bool looped) {
    const int count = static_cast<int>(seconds * SampleRate);
    const double from = 180.0 + (seed * 97) % 700;
    const double to = looped ? from : from * (seed % 2 ? 1.6 : 0.6);
    const double noise = (seed % 5) / 8.0;
    uint32_t random = 0x12345u + seed * 7919u;
    std::vector<uint8_t> pcm;
    double phase = 0;
    for (int i = 0; i < count; i++) {
        const double t = double(i) / count;
        phase += 2 * M_PI * (from + (to - from) * t) / SampleRate;
        random = random * 1664525u + 1013904223u;
        const double white = (random >> 8) / double(1 << 24) * 2 - 1;
        double value = (1 - noise) * std::sin(phase) + noise * white;
        const double fade = looped ? 1.0 : std::min({1.0, t * 40, (1 - t) * 8});
        const int sample = static_cast<int>(value * fade * 9000);
        PutU16(pcm, static_cast<uint16_t>(static_cast<int16_t>(sample)));
    }
    return pcm;
}

// The 18-byte wave format record: PCM, mono, 16 bits.
void PutWaveFormat(std::vector<uint8_t>& out, bool withExtraSize) {
    PutU16(out, 1);
    PutU16(out, 1);
    PutU32(out, SampleRate);
    PutU32(out, SampleRate * 2);
    PutU16(out, 2);
    PutU16(out, 16);
    if (withExtraSize) PutU16(out, 0);
}

bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && ok;
}

std::string NameOf(uint8_t dataFile) {
    std::string name = DataFileTable[dataFile];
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
    effects.resize(4 + 4 * EffectCount);
    for (int i = 0; i < EffectCount; i++) {
        const bool looped = i <= 2 || i == 12 || i == 21 || i == 28 || i == 31 || i == 32 || i == 49;
        const std::vector<uint8_t> pcm = Synthesise(i, looped ? 1.0 : 0.25 + (i % 4) * 0.1, looped);
        const uint32_t offset = static_cast<uint32_t>(effects.size());
        for (int b = 0; b < 4; b++) effects[4 + i * 4 + b] = static_cast<uint8_t>(offset >> (8 * b));
        PutU32(effects, static_cast<uint32_t>(pcm.size()));
        PutWaveFormat(effects, true);
        effects.insert(effects.end(), pcm.begin(), pcm.end());
    }
    WriteOrDie(directory + "/" + NameOf(DataFileSoundEffects), effects);

    // The streamed sounds and music: data files 3..17 and 21.
    std::vector<uint8_t> streamed;
    for (uint8_t id = 3; id <= 21; id++) {
        if (id > 17 && id != 21) continue;
        const std::vector<uint8_t> pcm = Synthesise(100 + id, 2.0, true);
        std::vector<uint8_t> wave;
        wave.insert(wave.end(), {'R', 'I', 'F', 'F'});
        PutU32(wave, static_cast<uint32_t>(4 + 8 + 16 + 8 + pcm.size()));
        wave.insert(wave.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
        PutU32(wave, 16);
        PutWaveFormat(wave, false);
        wave.insert(wave.end(), {'d', 'a', 't', 'a'});
        PutU32(wave, static_cast<uint32_t>(pcm.size()));
        wave.insert(wave.end(), pcm.begin(), pcm.end());
        WriteOrDie(directory + "/" + NameOf(id), wave);
    }
}
