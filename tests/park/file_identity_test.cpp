// The coder writes the bytes the format's four-state machine writes, byte for byte, however it
// goes about it: checked against that machine kept here as the reference, and against the stand-in
// scenarios as the build wrote them.
#include <gtest/gtest.h>

#include <iterator>
#include <random>

#include "core/game_state_image.h"
#include "park/file_codec.h"
#include "park/saved_game.h"
#include "park/scenario_index.h"
#include "saved_game_fixture.h"
#include "support/game_data.h"

using namespace saved_game_fixture;

namespace {

// The reference encoder: one byte at a time through the states nothing, one byte, repeat run and
// literal run, with the run limit of 125.
Bytes ReferenceEncode(const uint8_t* input, size_t size) {
    Bytes out;
    Bytes run;
    int state = 0;
    const auto literal = [&](size_t count) {
        out.push_back(uint8_t(count - 1));
        out.insert(out.end(), run.begin(), run.begin() + std::ptrdiff_t(count));
    };
    const auto repeat = [&] {
        out.push_back(uint8_t(1 - int(run.size())));
        out.push_back(run[0]);
    };
    for (size_t i = 0; i < size; i++) {
        const uint8_t byte = input[i];
        if (state == 0) {
            run = {byte};
            state = 1;
        } else if (state == 1) {
            state = byte == run[0] ? 2 : 3;
            run.push_back(byte);
        } else if (state == 2) {
            if (byte == run[0] && run.size() < RunLengthLimit) {
                run.push_back(byte);
            } else {
                repeat();
                run = {byte};
                state = 1;
            }
        } else if (run.size() >= RunLengthLimit) {
            literal(run.size());
            run = {byte};
            state = 1;
        } else if (byte == run.back()) {
            literal(run.size() - 1);
            run = {byte, byte};
            state = 2;
        } else {
            run.push_back(byte);
        }
    }
    if (state == 2)
        repeat();
    else if (state != 0)
        literal(run.size());
    return out;
}

// The game's coded file of the bytes, fed in blocks of the sizes `blocks` gives, trailer included.
template <typename Blocks> Bytes GameEncode(const uint8_t* input, size_t size, uint8_t mode, Blocks blocks) {
    ScratchFolder folder;
    const std::string path = folder.File("coded");
    const int32_t handle = FileCreateWrite(path.c_str());
    FileCodecInit(handle, mode);
    for (size_t at = 0; at < size;) {
        const size_t block = std::min<size_t>(size - at, blocks());
        RleWriteBlock(input + at, uint32_t(block));
        at += block;
    }
    FileEncodeFinish();
    FileChecksumWrite();
    FileClose(handle);
    return FileBytes(path);
}

Bytes WithTrailer(Bytes stream, uint8_t mode) {
    uint32_t sum = 0;
    for (uint8_t byte : stream)
        sum = ChecksumAdd(sum, byte);
    const uint32_t trailer =
        mode == ChecksumModeSavedGame ? sum + ChecksumAdjustment : sum - ChecksumAdjustment;
    for (int i = 0; i < 4; i++)
        stream.push_back(uint8_t(trailer >> (8 * i)));
    return stream;
}

Bytes ImageBytes() {
    const auto* image = reinterpret_cast<const uint8_t*>(&GameState);
    return Bytes(image, image + sizeof GameState);
}

} // namespace

TEST(FileIdentity, StreamsOfEveryShapeCodeAsTheReferenceMachineInAnyBlocks) {
    std::mt19937 random(2026);
    for (int round = 0; round < 60; round++) {
        // Runs of every length around 1, 2, 125 and 250, literal stretches of the same lengths, noise.
        Bytes input;
        const size_t size = 1 + random() % 30000;
        while (input.size() < size) {
            const size_t lengths[] = {1, 2, 3, 124, 125, 126, 127, 249, 250, 251, 1 + random() % 400};
            const size_t length = lengths[random() % std::size(lengths)];
            const uint8_t value = uint8_t(random() % 3);
            const uint32_t shape = random() % 3;
            if (shape == 0) {
                input.insert(input.end(), length, value);
            } else if (shape == 1) {
                for (size_t i = 0; i < length; i++)
                    input.push_back(uint8_t(input.empty() ? i : input.back() + 1 + random() % 2));
            } else {
                // Short runs of both kinds packed close, as a map's records give them.
                for (size_t i = 0; i < length; i++)
                    input.push_back(uint8_t(random() % 2));
            }
        }
        const uint8_t mode = uint8_t(round % 2);
        const Bytes expected = WithTrailer(ReferenceEncode(input.data(), input.size()), mode);
        EXPECT_EQ(GameEncode(input.data(), input.size(), mode, [] { return size_t(1) << 30; }), expected)
            << round;
        EXPECT_EQ(GameEncode(input.data(), input.size(), mode, [&] { return size_t(random() % 300); }),
                  expected)
            << round;
    }
}

TEST(FileIdentity, TheStandInScenariosCodeBackToTheirOwnFiles) {
    LoadGameDataForTest();
    for (const char* name : {"SC0.SC4", "SC1.SC4", "SC2.SC4"}) {
        const std::string path = ScenarioFolderPath(name);
        ASSERT_TRUE(FileNameBufferSet(path.c_str()));
        ASSERT_EQ(ScenarioLoad(), FileResult::Done) << name;
        const Bytes image = ImageBytes();
        const Bytes file = FileBytes(path);
        EXPECT_EQ(
            GameEncode(image.data(), image.size(), ChecksumModeScenario, [] { return sizeof GameState; }),
            file)
            << name;
        EXPECT_EQ(WithTrailer(ReferenceEncode(image.data(), image.size()), ChecksumModeScenario), file)
            << name;
    }
}

TEST(FileIdentity, ABusyParkSavesAsTheReferenceCodesIt) {
    SmallParkBuild();
    // Noise where the image holds raw data, so that long literal stretches meet long runs.
    std::mt19937 random(7);
    for (RideMeasurementSlot& slot : GameState.rideMeasurementSlots)
        for (size_t i = 0; i < std::size(slot.speed); i += 3) {
            slot.speed[i] = uint8_t(random());
            slot.height[i] = uint8_t(random());
        }
    ScratchFolder folder;
    const std::string path = folder.File("BUSY.SV4");
    ASSERT_TRUE(FileNameBufferSet(path.c_str()));
    ASSERT_EQ(SaveGame(), FileResult::Done);
    const Bytes image = ImageBytes(); // as the save left it, compacted and filled in
    EXPECT_EQ(FileBytes(path),
              WithTrailer(ReferenceEncode(image.data(), image.size()), ChecksumModeSavedGame));
}
