// The RIFF WAVE reader: any bytes give a format and a data range inside the file, or an error.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/wave_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    WaveLayout layout;
    if (WaveParse({data, size}, &layout) != WaveOk) return 0;
    if (layout.format.size() < WaveFormatRecordSize) std::abort();
    if (uint64_t(layout.dataOffset) + layout.dataSize > size) std::abort();
    return 0;
}
