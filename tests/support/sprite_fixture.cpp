/*
 * Builds an image set as two buffers: an index with one record per image, and a byte pool that the
 * records point into by offset. The constructor gives each remap an identity table, so a fresh
 * fixture is usable before a test adds anything. Images go in through Put, and Install then hands
 * both buffers over together. The two free functions turn plain pixels into encoded bytes that a
 * test can store the same way.
 */
#include "support/sprite_fixture.h"

#include <algorithm>
#include <cstring>

SpriteFixture::SpriteFixture() {
    for (int remap = 0; remap < RemapIndexCount; remap++) SetRemap(static_cast<uint8_t>(remap), {});
}

// Only appends, so offsets handed out earlier stay valid; replacing an image leaves its old bytes
// in the pool.
uint32_t SpriteFixture::Store(const std::vector<uint8_t>& bytes) {
    const uint32_t offset = static_cast<uint32_t>(data.size());
    data.insert(data.end(), bytes.begin(), bytes.end());
    return offset;
}

void SpriteFixture::Put(uint32_t image, const std::vector<uint8_t>& bytes, uint16_t width, uint16_t height,
                        uint16_t flags, int16_t xOffset, int16_t yOffset, uint16_t halfSizeImage) {
    index[image] = {Store(bytes), width, height, xOffset, yOffset, flags, halfSizeImage};
}

// Starts from identity each time, so changes from an earlier call are dropped; when a source
// colour is listed twice, the last entry wins.
void SpriteFixture::SetRemap(uint8_t remapIndex, const std::vector<std::pair<uint8_t, uint8_t>>& changes) {
    std::vector<uint8_t> table(256);
    for (int i = 0; i < 256; i++) table[i] = static_cast<uint8_t>(i);
    for (auto [from, to] : changes) table[from] = to;
    Put(RemapIndexTable[remapIndex], table, 256, 1, 0);
}

std::vector<uint8_t> SpriteFixture::IndexBytes() const {
    std::vector<uint8_t> bytes(index.size() * sizeof(SpriteElement));
    std::memcpy(bytes.data(), index.data(), bytes.size());
    return bytes;
}

bool SpriteFixture::Install() const {
    return GraphicsDataInstall(IndexBytes(), data);
}

// Splits the pixels into chunks of a count byte and that many literals. The count stays at 0x7f or
// below, keeping its top bit clear: 300 pixels become chunks of 127, 127 and 46.
std::vector<uint8_t> CompressLiterally(const std::vector<uint8_t>& pixels) {
    std::vector<uint8_t> out;
    for (size_t at = 0; at < pixels.size(); at += 0x7f) {
        const size_t count = std::min<size_t>(0x7f, pixels.size() - at);
        out.push_back(static_cast<uint8_t>(count));
        out.insert(out.end(), pixels.begin() + at, pixels.begin() + at + count);
    }
    return out;
}

// Writes a table of 16-bit row offsets, low byte first, then each row's runs as length, x and
// pixels; colour 0 is a gap. A single row 0 7 7 0 9 gives offset 2, then 02 01 07 07 81 04 09.
// Runs must fit seven bits, x eight and offsets sixteen.
std::vector<uint8_t> EncodeRowRuns(const std::vector<uint8_t>& pixels, int width, int height) {
    std::vector<uint8_t> out(size_t(height) * 2);
    for (int y = 0; y < height; y++) {
        out[y * 2] = static_cast<uint8_t>(out.size());
        out[y * 2 + 1] = static_cast<uint8_t>(out.size() >> 8);
        size_t lastHead = SIZE_MAX;
        for (int x = 0; x < width;) {
            if (pixels[y * width + x] == 0) {
                x++;
                continue;
            }
            int length = 0;
            while (x + length < width && pixels[y * width + x + length] != 0) length++;
            lastHead = out.size();
            out.push_back(static_cast<uint8_t>(length));
            out.push_back(static_cast<uint8_t>(x));
            for (int i = 0; i < length; i++) out.push_back(pixels[y * width + x + i]);
            x += length;
        }
        // A row without pixels still gets a head, of length zero and marked last, so that its
        // offset points at a terminated row.
        if (lastHead == SIZE_MAX) {
            out.push_back(0x80);
            out.push_back(0);
        } else {
            // Which run is the last is known only once the row is scanned, so its mark is added
            // afterwards.
            out[lastHead] |= 0x80;
        }
    }
    return out;
}
