// The image index and data reader: the first records of the index and the data come from the
// input; whatever the reader accepts is then drawn at every zoom and hit-tested.
#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <cstring>
#include <span>
#include <vector>

#include "gfx/sprite.h"

namespace {

constexpr int FuzzedImages = 8;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    static std::vector<SpriteElement> index(SpriteCount);
    const size_t recordBytes = std::min<size_t>(size, FuzzedImages * sizeof(SpriteElement));
    std::memset(index.data(), 0, index.size() * sizeof(SpriteElement));
    std::memcpy(index.data(), bytes, recordBytes);

    // The data: the input's tail, then one identity table that every remap uses.
    std::vector<uint8_t> data(bytes + recordBytes, bytes + size);
    const uint32_t tableOffset = static_cast<uint32_t>(data.size());
    for (int i = 0; i < 256; i++) data.push_back(static_cast<uint8_t>(i));
    for (uint32_t image : RemapIndexTable) index[image] = {tableOffset, 256, 1, 0, 0, 0, 0};

    const std::span<const uint8_t> indexBytes(reinterpret_cast<const uint8_t*>(index.data()),
                                              index.size() * sizeof(SpriteElement));
    if (!GraphicsDataInstall(indexBytes, data)) return 0;

    static uint8_t pixels[64 * 64];
    for (uint16_t zoom = 0; zoom <= 2; zoom++) {
        const DrawTarget target = {pixels, -16, -16, 64, 64, 0, zoom};
        for (uint32_t image = 0; image < FuzzedImages; image++) {
            for (uint32_t flags : {0u, ImageIdRemap, ImageIdGlass, ImageIdRemap | ImageIdGlass, ImageIdTwoRemaps | ImageIdRemap}) {
                DrawSprite(image | flags | (5u << 17), static_cast<int32_t>(image * 7) - 20, 3, target);
            }
            SpriteHitTest(image | ImageIdRemap, 0, 0, DrawTarget{pixels, 1, 1, 1, 1, 0, zoom});
        }
    }
    return 0;
}
