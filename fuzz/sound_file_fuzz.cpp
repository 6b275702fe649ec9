// The sound effects file: any bytes give, for each index, a playable PCM sample inside the file or
// none.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/sound_output.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (int32_t index = -1; index < 70; index++) {
        SoundSample sample;
        if (!SoundFileSample(data, size, index, &sample)) continue;
        if (sample.data < data || sample.data + sample.size > data + size) std::abort();
        const WaveFormatRecord& f = sample.format;
        if (f.blockAlign == 0 || f.blockAlign != f.channels * f.bitsPerSample / 8) std::abort();
    }
    return 0;
}
