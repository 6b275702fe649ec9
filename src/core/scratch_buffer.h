#pragma once
// One 64 KB work area, used in turn by the terrain generator, the screenshot writer and the file
// copier; no two of them are active at once.
#include <cstddef>
#include <cstdint>

inline constexpr size_t ScratchBufferSize = 65536;
extern uint8_t ScratchBuffer[ScratchBufferSize];
