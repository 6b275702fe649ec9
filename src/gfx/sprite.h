#pragma once
// Images of the graphics data: the index, the pixel data, and drawing them into a target.
#include <cstddef>
#include <cstdint>
#include <span>

#include "gfx/draw_target.h"

inline constexpr int SpriteCount = 38365;
inline constexpr size_t SpriteIndexFileSize = SpriteCount * 16;
inline constexpr int SpriteDecodeBufferSize = 32768;
// Bytes of compressed images kept decoded from load on; images past it are decoded as drawn.
inline constexpr uint32_t SpriteDecodedStoreLimit = 32u << 20;
// Bytes of images kept sampled for zoomed views; images past it are sampled as drawn.
inline constexpr uint32_t SpriteZoomedStoreLimit = 8u << 20;
// Bytes of row-run images kept as plain pictures for drawing without a remap; past it, drawn by runs.
inline constexpr uint32_t SpriteRunsBlendedStoreLimit = 16u << 20;
inline constexpr int RemapIndexCount = 54;
inline constexpr uint8_t RemapSingleIndex = 39; // with the two-remap bit: one remap only

enum SpriteFlag : uint16_t {
    SpriteFlagTransparent = 0x01,
    SpriteFlagCompressed = 0x02,
    SpriteFlagRowRuns = 0x04,
    SpriteFlagHalfSizeWhenZoomed = 0x10,
    SpriteFlagHiddenWhenZoomed = 0x20,
};

// ImageId bits: image number 0-16, primary remap 17-23, secondary remap 24-28, flags 29-31.
inline constexpr uint32_t ImageNumberMask = 0x1ffff;
inline constexpr uint32_t ImageIdRemap = 0x20000000;
inline constexpr uint32_t ImageIdGlass = 0x40000000;
inline constexpr uint32_t ImageIdTwoRemaps = 0x80000000;
using ImageId = uint32_t;

constexpr ImageId ImageIdWithRemap(uint32_t image, uint8_t remap) {
    return image | (uint32_t{remap} << 17) | ImageIdRemap;
}
constexpr ImageId ImageIdWithTwoRemaps(uint32_t image, uint8_t primary, uint8_t secondary) {
    return image | (uint32_t{primary} << 17) | (uint32_t{secondary & 0x1fu} << 24) | ImageIdRemap |
           ImageIdTwoRemaps;
}
constexpr ImageId ImageIdGlassIn(uint32_t image, uint8_t remap) {
    return image | (uint32_t{remap} << 17) | ImageIdGlass;
}

#pragma pack(push, 1)
struct SpriteElement {
    uint32_t data; // offset of the pixel data in the image data file
    uint16_t width;
    uint16_t height;
    int16_t xOffset;
    int16_t yOffset;
    uint16_t flags;
    uint16_t halfSizeImage;
};
#pragma pack(pop)
static_assert(sizeof(SpriteElement) == 16);
static_assert(offsetof(SpriteElement, flags) == 12);

extern SpriteElement SpriteTable[SpriteCount];
// The image data file as loaded; SpriteTable's data fields are offsets into it.
extern const uint8_t* GraphicsDataBase;
extern size_t GraphicsDataSize;

extern uint32_t DrawFlags;          // bits 29-30 of the last ImageId drawn
extern const uint8_t* CurrentRemap; // the 256-byte table in use
extern uint8_t SpriteHitFlag;

// The image number of each remap index (table at 0..53).
extern const uint32_t RemapIndexTable[RemapIndexCount];

// Reads both graphics files through DataFilePath; ends the program with the fatal error when either
// is missing or does not hold a sound set of images.
void LoadGraphicsData();
// Installs an index file and a data file held in memory, after checking every record and every
// image's pixel data. False, and nothing changed, when anything is out of bounds.
bool GraphicsDataInstall(std::span<const uint8_t> index, std::span<const uint8_t> data);
// The same checks without installing: the reader that the fuzzer drives.
bool GraphicsDataValid(std::span<const uint8_t> index, std::span<const uint8_t> data);

// The bytes of an image's data from its start to the end of the data file (empty when unloaded).
std::span<const uint8_t> SpriteData(uint32_t imageNumber);
// The 256-byte table of a remap index, or an identity table for an index outside the table.
const uint8_t* RemapTable(uint32_t remapIndex);
// Points an image at a buffer the game owns (the scrolling sign images).
void SpriteSetRuntimeImage(uint32_t imageNumber, const uint8_t* pixels, uint16_t width, uint16_t height);

void DrawSprite(ImageId image, int32_t x, int32_t y, const DrawTarget& target);
// Draws with DrawFlags and CurrentRemap as an earlier call left them.
void DrawSpriteNoRemap(ImageId image, int32_t x, int32_t y, const DrawTarget& target);
// Sets SpriteHitFlag when the image drawn at (x, y) would cover the point (target.x, target.y).
void SpriteHitTest(ImageId image, int32_t x, int32_t y, const DrawTarget& target);
