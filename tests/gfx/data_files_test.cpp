// The generated data set: the files the game opens hold the layouts it reads.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <vector>

#include "park/startup_paths.h"
#include "support/game_data.h"

namespace {

// A file that cannot be opened gives an empty vector and no error, so callers check the size
// before reading. The stream buffer iterators keep every byte, whitespace included.
std::vector<uint8_t> ReadDataFile(uint8_t id) {
    std::ifstream in(DataFilePath(id), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reads little-endian without a bounds check. The top byte is widened to unsigned first, because
// shifting a promoted int by 24 could reach its sign bit.
uint32_t U32(const std::vector<uint8_t>& bytes, size_t at) {
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | uint32_t(bytes[at + 3]) << 24;
}
uint16_t U16(const std::vector<uint8_t>& bytes, size_t at) {
    return static_cast<uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

} // namespace

TEST(DataFiles, SoundEffectsHoldPcmSamplesAtTheirOffsets) {
    StartupPaths();
    const auto file = ReadDataFile(DataFileSoundEffects);
    ASSERT_GE(file.size(), 4u);
    const uint32_t count = U32(file, 0);
    EXPECT_GE(count, 50u);
    // The offset table, four bytes per sample after the count, has to fit in the file before the
    // loop reads from it.
    ASSERT_GE(file.size(), 4 + 4 * size_t(count));
    for (uint32_t i = 0; i < count; i++) {
        const uint32_t offset = U32(file, 4 + 4 * i);
        // At each offset stand a 4-byte length, an 18-byte format header and then the samples,
        // which is why the data begins at offset + 22.
        ASSERT_LE(size_t(offset) + 4 + 18, file.size()) << i;
        const uint32_t length = U32(file, offset);
        EXPECT_EQ(U16(file, offset + 4), 1) << "PCM, sample " << i;
        const uint16_t channels = U16(file, offset + 6);
        const uint16_t bits = U16(file, offset + 18);
        // The block size is the bytes of one sample across all channels: 16-bit stereo gives 2 *
        // 16 / 8 = 4.
        EXPECT_EQ(U16(file, offset + 16), channels * bits / 8) << i;
        EXPECT_GT(length, 0u) << i;
        EXPECT_LE(size_t(offset) + 22 + length, file.size()) << i;
    }
}

TEST(DataFiles, StreamedSoundsAreRiffWavePcm) {
    StartupPaths();
    for (uint8_t id : {3, 4, 5, 10, 16, 17, 21}) {
        const auto file = ReadDataFile(id);
        // 44 bytes are the 12-byte RIFF start, a 24-byte format chunk and the 8-byte data chunk
        // header. The fixed positions below hold only for this plain layout.
        ASSERT_GE(file.size(), 44u) << int(id);
        EXPECT_EQ(0, std::memcmp(file.data(), "RIFF", 4)) << int(id);
        // The RIFF size leaves out its own 8-byte chunk header.
        EXPECT_EQ(U32(file, 4), file.size() - 8) << int(id);
        EXPECT_EQ(0, std::memcmp(file.data() + 8, "WAVEfmt ", 8)) << int(id);
        EXPECT_EQ(U16(file, 20), 1) << int(id);
        EXPECT_EQ(0, std::memcmp(file.data() + 36, "data", 4)) << int(id);
        EXPECT_EQ(U32(file, 40), file.size() - 44) << int(id);
    }
}

TEST(DataFiles, TheOtherFilesTheGameChecksForArePresent) {
    StartupPaths();
    const auto tutorial = ReadDataFile(DataFileTutorial);
    EXPECT_FALSE(tutorial.empty());
    EXPECT_EQ(tutorial.size() % 2, 0u); // a stream of 16-bit words
    EXPECT_FALSE(ReadDataFile(20).empty()); // KANJI.DAT
}

TEST(DataFiles, EveryImageThePaintersIndexHasPixels) {
    LoadGameDataForTest();
    // The second number of each pair is one past the last image, so the water range covers ten
    // images, 0x5E67 to 0x5E70.
    const std::pair<uint32_t, uint32_t> ranges[] = {
        {0x5044, 0x5323}, // faces, tunnels and the surfaces of every style and slope
        {0x535C, 0x56FE}, // grass and paths
        {0x5E67, 0x5E71}, // water
        {0x95B8, 0x95BF}, // weather symbols
        {0x95C9, 0x95CE}, // intro pictures
    };
    for (auto [first, end] : ranges)
        for (uint32_t image = first; image < end; image++) {
            EXPECT_GT(SpriteTable[image].width, 0) << std::hex << image;
            EXPECT_GT(SpriteTable[image].height, 0) << std::hex << image;
        }
    // All three pixel forms occur in the file.
    int forms[3] = {};
    for (int image = 0; image < SpriteCount; image++) {
        const uint16_t flags = SpriteTable[image].flags;
        // Compression is tested first, so a sprite with both flags counts as compressed.
        forms[(flags & SpriteFlagCompressed) ? 1 : (flags & SpriteFlagRowRuns) ? 2 : 0]++;
    }
    for (int count : forms) EXPECT_GT(count, 1000);
}
