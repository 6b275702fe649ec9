#pragma once
// The tables of footpath painting that the image generator shares: which image shows a path by its
// connections, and the box each path piece fills.
#include <array>
#include <cstdint>

inline constexpr int PathTypeImageCount = 6;
// Image bases per path type: the normal set, and the set for the underground view.
inline constexpr uint32_t PathTypeImageTable[PathTypeImageCount][2] = {
    {0x54D8, 0x54EC}, {0x5500, 0x5533}, {0x5632, 0x5665},
    {0x5698, 0x56CB}, {0x55CC, 0x55FF}, {0x5566, 0x5599},
};
// Images per set: 16 by connected edges, 4 slopes, then the filled corners; a queue line has no
// corner images.
inline constexpr uint8_t PathImagesPerSet = 51;
inline constexpr uint8_t QueueImagesPerSet = 20;
inline constexpr uint8_t PathSlopeImageFirst = 16;
inline constexpr uint8_t PathCornerImageFirst = 20;

constexpr uint8_t NibbleRotateLeft(uint8_t nibble, uint8_t turns) {
    turns &= 3;
    return uint8_t(((nibble << turns) | (nibble >> (4 - turns))) & 0x0f);
}

// Corner bit c lies between edges c and c + 1: it counts only when both of them are connected.
constexpr uint8_t PathCornersUsable(uint8_t edges) {
    uint8_t corners = 0;
    for (int corner = 0; corner < 4; corner++)
        if ((edges & (1 << corner)) && (edges & (1 << ((corner + 1) & 3)))) corners |= uint8_t(1 << corner);
    return corners;
}

// The image index of a flat path by (corners << 4 | edges): the edge nibble when no usable corner is
// filled, else the corner images from 20 on, numbered by edge nibble and then by the filled
// corners, counting only the combinations a path can have.
inline constexpr std::array<uint8_t, 256> PathImageIndex = [] {
    std::array<uint8_t, 256> table{};
    std::array<uint8_t, 256> numbered{};
    uint8_t next = PathCornerImageFirst;
    for (int edges = 0; edges < 16; edges++)
        for (int corners = 1; corners < 16; corners++)
            if ((corners & ~PathCornersUsable(uint8_t(edges))) == 0) numbered[corners << 4 | edges] = next++;
    for (int value = 0; value < 256; value++) {
        const uint8_t edges = value & 0x0f;
        const uint8_t corners = uint8_t((value >> 4) & PathCornersUsable(edges));
        table[value] = corners == 0 ? edges : numbered[corners << 4 | edges];
    }
    return table;
}();
static_assert(PathImageIndex[0x13] == 20 && PathImageIndex[0x17] == 22 && PathImageIndex[0x1f] == 36);
static_assert(PathImageIndex[0xff] == PathImagesPerSet - 1);

struct PathBox {
    uint8_t x, y, lengthX, lengthY;
};
// The path's box reaches the tile border on its connected sides.
inline constexpr PathBox PathBoxTable[16] = {
    {3, 3, 26, 26}, {0, 3, 29, 26}, {3, 3, 26, 29}, {0, 3, 29, 29}, {3, 3, 29, 26}, {0, 3, 32, 26},
    {3, 3, 29, 29}, {0, 3, 32, 29}, {3, 0, 26, 29}, {0, 0, 29, 29}, {3, 0, 26, 32}, {0, 0, 29, 32},
    {3, 0, 29, 29}, {0, 0, 32, 29}, {3, 0, 29, 32}, {0, 0, 32, 32},
};
inline constexpr PathBox PathBoxUnpainted = {3, 3, 26, 26};
