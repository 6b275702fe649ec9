#pragma once
// Gives fuzzed bytes the checksum trailer the file codec expects, so that a target reaches the
// decoder and the checks behind it and not only the checksum.
#include <cstdint>
#include <vector>

#include "park/file_codec.h"

inline void FuzzTrailerAppend(std::vector<uint8_t>& file, uint32_t adjustment) {
    uint32_t sum = 0;
    for (uint8_t byte : file)
        sum = ChecksumAdd(sum, byte);
    const uint32_t value = sum + adjustment;
    for (int i = 0; i < 4; i++)
        file.push_back(uint8_t(value >> (8 * i)));
}
