/*
 * Checks the run-length coder and the checksum trailer by writing small coded files to a scratch
 * folder and reading them back. Writing goes through FileCodecInit, RleWriteBlock,
 * FileEncodeFinish and FileChecksumWrite in that order; reading goes through FileDecodeInit,
 * RleReadBlock and FileDecodeAtTrailer. The file handle is given at the start and the block calls
 * work on shared codec state, so one stream must be finished before the next begins. Decoder cases
 * build their bytes by hand with a trailer of zeros, since decoding does not check the sum; the
 * trailer cases test the sum by itself.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "park/file_codec.h"
#include "platform/files.h"
#include "saved_game_fixture.h"

using namespace saved_game_fixture;

namespace {

// The encoded bytes of a stream, without the trailer.
Bytes Encoded(const Bytes& input) {
    ScratchFolder folder;
    const std::string path = folder.File("stream");
    CodedFileWrite(path, input.data(), input.size(), ChecksumModeScenario);
    Bytes file = FileBytes(path);
    // Cutting the trailer off leaves the run bytes alone, so the mode passed above has no effect
    // on the result and an empty input gives an empty stream.
    file.resize(file.size() - ChecksumTrailerSize);
    return file;
}

Bytes Repeated(size_t count, uint8_t value) {
    return Bytes(count, value);
}

// The values wrap after 255, so even a count of 3000 has no two equal neighbours and codes as
// literal runs alone.
Bytes Counting(size_t count) {
    Bytes bytes(count);
    for (size_t i = 0; i < count; i++)
        bytes[i] = uint8_t(i);
    return bytes;
}

// Decodes a file's stream into `size` bytes; false when the decoder fails or does not end at the
// trailer.
bool Decode(const std::string& path, uint8_t* out, uint32_t size) {
    const int32_t handle = FileOpenRead(path.c_str());
    // The order matters: the decoder must be set up before it reads, and the trailer check means
    // something only once the whole block is out. A failure at one step skips the rest, but the
    // handle is still closed.
    const bool good = FileDecodeInit(handle) && RleReadBlock(out, size) && FileDecodeAtTrailer();
    FileClose(handle);
    return good;
}

} // namespace

TEST(FileCodec, EncodesRunsAsTheFormatGivesThem) {
    // A literal run holds at most 125 bytes and its header is the count less one. 126 different
    // bytes therefore give 0x7c (124) with the bytes 0 to 124, then 0x00 with the one byte left,
    // 125.
    Bytes literal126 = {0x7c};
    for (int i = 0; i < 125; i++)
        literal126.push_back(uint8_t(i));
    literal126.push_back(0x00);
    literal126.push_back(125);
    struct Case {
        const char* name;
        Bytes input;
        Bytes output;
    };
    // A header from 0x80 up stands for 257 less its value in copies: 0x84 is 132, so 125 copies,
    // and 0xcf is 207, so 50. 300 equal bytes are thus 125 + 125 + 50. A pair is 0xff, and it ends
    // a literal run that stands before it.
    const Case cases[] = {
        {"300 equal bytes", Repeated(300, 9), {0x84, 9, 0x84, 9, 0xcf, 9}},
        {"a literal run that ends in a pair", {1, 2, 3, 3}, {0x01, 1, 2, 0xff, 3}},
        {"a single byte", {7}, {0x00, 7}},
        {"126 different bytes", Counting(126), literal126},
        {"a pair after a single byte", {5, 6, 6}, {0x00, 5, 0xff, 6}},
        {"nothing", {}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Encoded(c.input), c.output) << c.name;
}

TEST(FileCodec, ChecksumAddsToTheLowByteThenTurnsLeftByThree) {
    // By hand: 0x61 turned left by three is 0x308; adding 0x62 to the low byte gives 0x36a, turned
    // 0x1b50; adding 0x63 gives 0x1bb3, turned 0xdd98.
    uint32_t sum = 0;
    for (char c : std::string("abc"))
        sum = ChecksumAdd(sum, uint8_t(c));
    EXPECT_EQ(sum, 0x0000dd98u);
    // The carry out of the low byte is lost.
    EXPECT_EQ(ChecksumAdd(0x000000ffu, 1), 0u);
}

// The block form is written apart from the one-byte form for speed; both must give every sum alike,
// carries out of the low byte and bits turned round the top included.
TEST(FileCodec, ChecksumOfABlockIsTheSumOfItsBytesOneByOne) {
    std::mt19937 random(99);
    std::vector<uint8_t> bytes(4099);
    for (uint8_t& byte : bytes)
        byte = uint8_t(random());
    // The start 0x800000ff has a full low byte and its top bit set, so a lost carry and a bit
    // turned round can both come with the first byte. A count of 0 must give the start back as it
    // was.
    for (const uint32_t start : {0u, 0xffffffffu, 0x800000ffu, 0x1a67cu, 0x12345678u, 0xdeadbeefu})
        for (const uint32_t count : {0u, 1u, 7u, 9u, 10u, 18u, 4099u}) {
            uint32_t expected = start;
            for (uint32_t i = 0; i < count; i++)
                expected = ChecksumAdd(expected, bytes[i]);
            EXPECT_EQ(ChecksumAddBytes(start, bytes.data(), count), expected) << start << " " << count;
        }
}

TEST(FileCodec, RandomStreamsSurviveARoundTripInBlocksOfAnySize) {
    ScratchFolder folder;
    // The fixed seed gives the same streams on each run, so the round number in a failure message
    // is enough to find the stream again.
    std::mt19937 random(12345);
    for (int round = 0; round < 40; round++) {
        // Mixed data: runs of all lengths around the limits, and noise.
        Bytes input;
        const size_t target = 1 + random() % 20000;
        while (input.size() < target) {
            const uint32_t length = 1 + random() % 260;
            const uint8_t value = uint8_t(random() % 4);
            if (random() % 2) {
                input.insert(input.end(), length, value);
            } else {
                for (uint32_t i = 0; i < length; i++)
                    input.push_back(uint8_t(random() % 3));
            }
        }
        const std::string path = folder.File("round");
        const int32_t handle = FileCreateWrite(path.c_str());
        FileCodecInit(handle, ChecksumModeSavedGame);
        for (size_t at = 0; at < input.size();) {
            // The block size may be 0, so empty writes are tested too. Blocks end at random
            // places, so a run often goes on from one call into the next and must be coded as if
            // it came whole.
            const size_t block = std::min<size_t>(input.size() - at, random() % 700);
            RleWriteBlock(input.data() + at, uint32_t(block));
            at += block;
        }
        // The last run may still be open after the last block. It has to be written out before the
        // checksum, which belongs behind the complete stream.
        FileEncodeFinish();
        FileChecksumWrite();
        ASSERT_EQ(FileCodec.error, 0);
        FileClose(handle);

        const int32_t reader = FileOpenRead(path.c_str());
        // The same handle is verified and then decoded, so FileDecodeInit must start from the
        // first byte wherever the verification left the file position.
        ASSERT_TRUE(ChecksumVerify(reader, ChecksumModeSavedGame)) << round;
        ASSERT_TRUE(FileDecodeInit(reader));
        Bytes output(input.size());
        for (size_t at = 0; at < output.size();) {
            const size_t block = std::min<size_t>(output.size() - at, 1 + random() % 300);
            ASSERT_TRUE(RleReadBlock(output.data() + at, uint32_t(block))) << round;
            at += block;
        }
        EXPECT_TRUE(FileDecodeAtTrailer()) << round;
        FileClose(reader);
        ASSERT_EQ(output, input) << round;
    }
}

TEST(FileCodec, DecoderNeverWritesPastItsDestinationWhateverTheRuns) {
    ScratchFolder folder;
    const std::string path = folder.File("hostile");
    // Runs longer than anything the encoder writes: 128 literal bytes, then 129 copies.
    Bytes file = {0x7f};
    for (int i = 0; i < 128; i++)
        file.push_back(uint8_t(i));
    // 0x80 is 128, and 257 - 128 gives 129 copies of the byte that follows.
    file.push_back(0x80);
    file.push_back(0xaa);
    file.insert(file.end(), ChecksumTrailerSize, 0);
    FileBytesWrite(path, file);

    // Asked for less than a run holds, the decoder stops at the count, and the rest is left over.
    uint8_t guarded[16 + 8];
    std::memset(guarded, 0xee, sizeof guarded);
    const int32_t handle = FileOpenRead(path.c_str());
    ASSERT_TRUE(FileDecodeInit(handle));
    // The first run offers 128 bytes where 16 are wanted. The eight bytes of 0xee behind them show
    // a write that goes too far, and the 112 literals left over keep the decoder from being at the
    // trailer.
    ASSERT_TRUE(RleReadBlock(guarded, 16));
    for (int i = 16; i < int(sizeof guarded); i++)
        EXPECT_EQ(guarded[i], 0xee) << i;
    EXPECT_FALSE(FileDecodeAtTrailer());
    FileClose(handle);

    // Exactly the stream: 128 + 129 bytes, ending at the trailer.
    Bytes all(128 + 129);
    EXPECT_TRUE(Decode(path, all.data(), uint32_t(all.size())));
    EXPECT_EQ(all[127], 127);
    EXPECT_EQ(all[128], 0xaa);
    EXPECT_EQ(all[256], 0xaa);
}

TEST(FileCodec, DecoderFailsOnAStreamThatEndsEarly) {
    ScratchFolder folder;
    const std::string path = folder.File("short");
    struct Case {
        const char* name;
        Bytes stream;
    };
    // Six bytes are asked for in each case. 0x05 promises six literals but two follow; taking the
    // four trailer bytes as data would fill the buffer exactly, so the decoder must know where the
    // stream ends. The pair {0xff, 3} is a sound run but gives two bytes of the six.
    const Case cases[] = {
        {"a literal run cut short", {0x05, 1, 2}},
        {"a repeat run without its byte", {0x00, 1, 0xff}},
        {"too few bytes decoded", {0xff, 3}},
        {"nothing before the trailer", {}},
    };
    for (const Case& c : cases) {
        Bytes file = c.stream;
        file.insert(file.end(), ChecksumTrailerSize, 0);
        FileBytesWrite(path, file);
        uint8_t out[6] = {};
        EXPECT_FALSE(Decode(path, out, sizeof out)) << c.name;
    }
}

TEST(FileCodec, TrailersAreCheckedByKind) {
    ScratchFolder folder;
    const std::string path = folder.File("trailer");
    const Bytes body = {0x00, 7, 0xff, 3, 0x01, 4, 5};
    struct Case {
        const char* name;
        uint32_t adjustment;
        bool savedGame;
        bool scenario;
        bool trackDesign;
    };
    // A saved game's trailer is the sum plus an adjustment, a scenario's the sum less it, hence
    // the wrapping 0u - value. The current scenario trailer also passes for a track design, while
    // the older ones of the two kinds differ.
    const Case cases[] = {
        {"saved game", ChecksumAdjustment, true, false, false},
        {"older saved game", ChecksumAdjustmentOlder, true, false, false},
        {"scenario", 0u - ChecksumAdjustment, false, true, true},
        {"older scenario", 0u - ChecksumAdjustmentOlder, false, true, false},
        {"older track design", 0u - TrackDesignChecksumAdjustmentOlder, false, false, true},
        {"no adjustment", 0, false, false, false},
    };
    for (const Case& c : cases) {
        Bytes file = body;
        file.insert(file.end(), ChecksumTrailerSize, 0);
        file.resize(14 + ChecksumTrailerSize, 0x00); // long enough for a track design
        // The trailer is set last because the sum also covers the zeros that pad the stream to 14
        // bytes.
        TrailerSet(file, c.adjustment);
        FileBytesWrite(path, file);
        const int32_t handle = FileOpenRead(path.c_str());
        EXPECT_EQ(ChecksumVerify(handle, ChecksumModeSavedGame), c.savedGame) << c.name;
        EXPECT_EQ(ChecksumVerify(handle, ChecksumModeScenario), c.scenario) << c.name;
        EXPECT_EQ(TrackDesignChecksumVerify(handle), c.trackDesign) << c.name;
        FileClose(handle);
    }
}

TEST(FileCodec, FilesTooShortForTheirKindFail) {
    ScratchFolder folder;
    const std::string path = folder.File("tiny");
    // Size 0 has no room for a trailer, 4 is a trailer alone and 7 leaves three bytes of stream.
    // The trailer is set where it fits, so that the length is what fails the file.
    for (size_t size : {size_t(0), size_t(4), size_t(7)}) {
        Bytes file(size, 0);
        if (size >= ChecksumTrailerSize) TrailerSet(file, ChecksumAdjustment);
        FileBytesWrite(path, file);
        const int32_t handle = FileOpenRead(path.c_str());
        EXPECT_FALSE(ChecksumVerify(handle, ChecksumModeSavedGame)) << size;
        FileClose(handle);
    }
    // Thirteen bytes with a right trailer are enough for a scenario but too short for a track
    // design.
    Bytes design(13, 0);
    TrailerSet(design, 0u - ChecksumAdjustment);
    FileBytesWrite(path, design);
    const int32_t handle = FileOpenRead(path.c_str());
    EXPECT_TRUE(ChecksumVerify(handle, ChecksumModeScenario));
    EXPECT_FALSE(TrackDesignChecksumVerify(handle));
    FileClose(handle);
}

TEST(FileCodec, AFailedWriteSetsTheErrorFlag) {
    ScratchFolder folder;
    const std::string path = folder.File("readonly");
    FileBytesWrite(path, {});
    const int32_t handle = FileOpenRead(path.c_str()); // writes to it fail
    FileCodecInit(handle, ChecksumModeSavedGame);
    const Bytes data = Counting(3000);
    RleWriteBlock(data.data(), uint32_t(data.size()));
    FileEncodeFinish();
    // The flag is read after FileEncodeFinish, so a failure counts whether it came while the
    // blocks were coded or when the last bytes were written out.
    EXPECT_NE(FileCodec.error, 0);
    FileClose(handle);
}
