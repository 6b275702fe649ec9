#pragma once
// A small image set held in memory: every image empty except those a test puts there, every remap
// an identity table unless a test gives it another.
#include <cstdint>
#include <vector>

#include "gfx/sprite.h"

struct SpriteFixture {
    std::vector<SpriteElement> index = std::vector<SpriteElement>(SpriteCount);
    std::vector<uint8_t> data;

    SpriteFixture();
    uint32_t Store(const std::vector<uint8_t>& bytes);
    void Put(uint32_t image, const std::vector<uint8_t>& bytes, uint16_t width, uint16_t height, uint16_t flags,
             int16_t xOffset = 0, int16_t yOffset = 0, uint16_t halfSizeImage = 0);
    // Gives a remap index a table: entries not listed stay identity.
    void SetRemap(uint8_t remapIndex, const std::vector<std::pair<uint8_t, uint8_t>>& changes);
    std::vector<uint8_t> IndexBytes() const;
    // Installs the set as the game's graphics data; false when the game refuses it.
    bool Install() const;
};

// The pixels of a picture in the other two forms.
std::vector<uint8_t> CompressLiterally(const std::vector<uint8_t>& pixels);
std::vector<uint8_t> EncodeRowRuns(const std::vector<uint8_t>& pixels, int width, int height);
