#pragma once
// The height marks that the view can show on land, paths and entrances: one image per 16 world z.
#include <cstdint>

#include "gfx/sprite.h"

inline constexpr uint32_t HeightMarkImageFirst = 0x6353;
inline constexpr uint32_t HeightMarkImageCount = 64;

// The mark for world z in a remap colour; marks above the last one show the last one.
constexpr ImageId HeightMarkImage(int32_t z, uint8_t remap) {
    const int32_t mark = z < -3 ? 0 : (z + 3) / 16;
    const uint32_t index = mark >= int32_t(HeightMarkImageCount) ? HeightMarkImageCount - 1 : uint32_t(mark);
    return ImageIdWithRemap(HeightMarkImageFirst + index, remap);
}
