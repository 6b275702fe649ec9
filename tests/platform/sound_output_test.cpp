/*
 * Plays samples from a small effects file on the virtual headless device and judges them by the
 * captured output: loudness as RMS, pitch as rising zero crossings, length as the stretch that is
 * not silent. The fixture opens the device, writes the file and maps it, in that order, and the
 * tests then create sample buffers in slots, play them and let virtual time pass. Reading the
 * capture also empties it, so a test hears just what was mixed since its last read. The later
 * tests turn to refusals: values out of range, malformed effects files and a second mapping.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/sound_fixture.h"
#include "platform/sound_output.h"

using namespace sound_fixture;

namespace {

// A device with an effects file of: 0 a looping tone, 1 a short tone, 2 an 8-bit stereo tone.
class SoundOutput : public testing::Test {
  protected:
    // Sample 2 is unsigned 8-bit, so its silence is 128 and the sine swings 60 either side of it.
    // The same byte goes to both channels, which lets the pan test demand identical left and right
    // output.
    void SetUp() override {
        ASSERT_TRUE(HeadlessSoundStart());
        Bytes stereo8;
        for (uint32_t i = 0; i < Rate; i++) {
            const uint8_t s = uint8_t(128 + std::lround(60 * std::sin(2 * M_PI * 300.0 * i / Rate)));
            stereo8.push_back(s);
            stereo8.push_back(s);
        }
        FileBytesWrite(path, EffectsFile({{Pcm(1, 16), Sine(Rate, 441)},
                                          {Pcm(1, 16), Sine(Rate / 4, 441)},
                                          {Pcm(2, 8), stereo8}}));
        ASSERT_EQ(MapSoundFile(path.c_str()), 1);
    }
    void TearDown() override { ShutdownSound(); }

    // Plays sample 0 looping with the values for half a second and returns what was heard.
    Frames Heard(int32_t sample, int32_t volume, int32_t pan, int32_t frequency = 0) {
        // The slot is released before the capture is read, so a looping sample cannot sound into
        // the next call. Reading the capture also clears it, which makes successive calls
        // independent.
        OwnedSlot slot;
        EXPECT_EQ(CreateSampleBuffer(sample, &slot, SampleControlsVolumePanFrequency, 0), 1);
        EXPECT_EQ(PlaySample(&slot, 1, volume, pan, frequency), 1);
        PlayFor(500);
        ReleaseSampleBuffer(&slot);
        return CapturedFrames();
    }

    ScratchFolder folder;
    std::string path = folder.File("KVS1.DAT");
};

TEST_F(SoundOutput, VolumeIsInHundredthsOfADecibel) {
    // -600 is -6 dB, and 10^(-6/20) is about 0.501. The full tone has an amplitude of 10000, so
    // its RMS is near 7071; the check against 6000 makes sure the ratio is not taken between two
    // near-silent captures.
    const double full = Rms(Heard(0, 0, 0).left);
    const double lowered = Rms(Heard(0, -600, 0).left);
    ASSERT_GT(full, 6000);
    EXPECT_NEAR(lowered / full, 0.50, 0.01);
}

TEST_F(SoundOutput, PanLowersTheFarSide) {
    struct Case {
        int32_t sample, pan;
        double rightOverLeft;
    };
    // The ratio follows from the pan as attenuation of the far side: -2000 is 20 dB off the right,
    // so 0.1. A ratio of -1 is a marker for a silent left side, where right over left would divide
    // by zero. The last case plays the 8-bit stereo sample centred.
    const Case cases[] = {{0, -10000, 0.0}, {0, 0, 1.0}, {0, 10000, -1}, {0, -2000, 0.1}, {2, 0, 1.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "sample " << c.sample << " pan " << c.pan);
        const Frames heard = Heard(c.sample, 0, c.pan);
        const double left = Rms(heard.left), right = Rms(heard.right);
        if (c.rightOverLeft < 0) {
            EXPECT_EQ(left, 0);
            EXPECT_GT(right, 1000);
        } else if (c.rightOverLeft == 0) {
            EXPECT_EQ(right, 0);
            EXPECT_GT(left, 1000);
        } else if (c.rightOverLeft == 1.0) {
            EXPECT_EQ(heard.left, heard.right);
            EXPECT_GT(left, 1000);
        } else {
            EXPECT_NEAR(right / left, c.rightOverLeft, 0.002);
        }
    }
}

TEST_F(SoundOutput, HalfTheFrequencyLastsTwiceAsLongAtHalfThePitch) {
    OwnedSlot slot;
    // Sample 1 has 22050 / 4 = 5512 frames. At half the frequency it needs about 11025 output
    // frames, so the 1000 ms given to each play lets it end by itself.
    ASSERT_EQ(CreateSampleBuffer(1, &slot, SampleControlsVolumePanFrequency, 0), 1);
    ASSERT_EQ(PlaySample(&slot, 0, 0, 0, 0), 1);
    PlayFor(1000);
    const Frames own = CapturedFrames();
    ASSERT_EQ(IsSamplePlaying(&slot), 0);
    ASSERT_EQ(PlaySample(&slot, 0, 0, 0, int32_t(Rate / 2)), 1);
    PlayFor(1000);
    const Frames half = CapturedFrames();
    EXPECT_NEAR(double(SoundingLength(own.left)), Rate / 4.0, 2);
    EXPECT_NEAR(double(SoundingLength(half.left)), Rate / 2.0, 4);
    // Both counts cover the same 5512 output frames: 441 Hz rises through zero about 110 times
    // there, and half the pitch about 55 times.
    const size_t ownCrossings = RisingCrossings(own.left, 0, Rate / 4);
    const size_t halfCrossings = RisingCrossings(half.left, 0, Rate / 4);
    EXPECT_NEAR(double(halfCrossings), ownCrossings / 2.0, 1.5);
}

TEST_F(SoundOutput, ReleasingOneOfTwoSlotsOfASampleLeavesTheOtherPlaying) {
    OwnedSlot first, second;
    ASSERT_EQ(CreateSampleBuffer(0, &first, SampleControlsVolumePanFrequency, 0), 1);
    ASSERT_EQ(CreateSampleBuffer(0, &second, SampleControlsVolumePanFrequency, 0), 1);
    EXPECT_NE(first.buffer, second.buffer);
    EXPECT_EQ(second.size, first.size);
    // Panning the two slots to opposite sides makes each one audible alone: the left channel
    // carries just the first, the right just the second.
    ASSERT_EQ(PlaySample(&first, 1, 0, -10000, 0), 1);
    ASSERT_EQ(PlaySample(&second, 1, 0, 10000, 0), 1);
    PlayFor(200);
    ReleaseSampleBuffer(&first);
    EXPECT_EQ(first.buffer, nullptr);
    // Throws away the 200 ms in which the first slot still sounded, so that the next capture holds
    // only what came after the release.
    CapturedFrames();
    PlayFor(300);
    const Frames after = CapturedFrames();
    EXPECT_EQ(IsSamplePlaying(&second), 1);
    EXPECT_EQ(Rms(after.left), 0);
    EXPECT_GT(Rms(after.right), 6000);
}

TEST_F(SoundOutput, ValuesOutOfRangeFailAndChangeNothing) {
    OwnedSlot slot;
    ASSERT_EQ(CreateSampleBuffer(0, &slot, SampleControlsVolumePanFrequency, 0), 1);
    struct Case {
        int32_t volume, pan, frequency;
    };
    // Each case lies just outside one limit: volume runs from -10000 to 0, pan from -10000 to
    // 10000, frequency from 100 to 100000. A frequency of 0 is allowed too and means the sample's
    // own rate.
    for (const Case& c : {Case{1, 0, 0}, Case{-10001, 0, 0}, Case{0, 10001, 0}, Case{0, -10001, 0},
                          Case{0, 0, 99}, Case{0, 0, 100001}, Case{0, 0, -1}}) {
        SCOPED_TRACE(testing::Message() << c.volume << " " << c.pan << " " << c.frequency);
        EXPECT_EQ(PlaySample(&slot, 1, c.volume, c.pan, c.frequency), 0);
        EXPECT_EQ(IsSamplePlaying(&slot), 0);
    }
    ASSERT_EQ(PlaySample(&slot, 1, -600, 0, 0), 1);
    PlayFor(200);
    const double before = Rms(CapturedFrames().left);
    // The setters are tried on a sounding slot. The three refused values must leave the -600
    // volume, the centred pan and the pitch as they were, and 0 is accepted as a frequency. Level
    // and left-right equality are compared afterwards.
    EXPECT_EQ(SetSampleVolume(&slot, 100), 0);
    EXPECT_EQ(SetSamplePan(&slot, 20000), 0);
    EXPECT_EQ(SetSampleFrequency(&slot, 50), 0);
    EXPECT_EQ(SetSampleFrequency(&slot, 0), 1);
    PlayFor(200);
    const Frames after = CapturedFrames();
    EXPECT_NEAR(Rms(after.left), before, before * 0.01);
    EXPECT_EQ(after.left, after.right);
    EXPECT_EQ(PlaySample(&slot, 1, -10000, 0, 100), 1);
    EXPECT_EQ(PlaySample(&slot, 1, 0, 0, 100000), 1);
}

TEST_F(SoundOutput, ABadSampleInTheEffectsFileMakesNoBuffer) {
    const Sample good{Pcm(1, 16), Sine(100, 441)};
    struct Case {
        const char* name;
        Bytes file;
        int32_t index;
    };
    // Spoils one thing in an otherwise good sample. Cases that change the channels or bits adjust
    // the block alignment to match, for example 3 channels * 2 bytes = 6, so that the refusal
    // comes from the intended field and not from a mismatch.
    auto with = [&](auto change) {
        Sample sample = good;
        change(sample.format);
        return EffectsFile({sample});
    };
    // With one sample the file has its count at byte 0, its single offset at byte 4 and, as that
    // offset is 8, the data length at byte 8. The three edits below hit these fields in turn. A
    // count of 1000 needs a table of 4004 bytes, far more than the file has, while index 5 still
    // passes a check against the count.
    Bytes lengthPastEnd = EffectsFile({good});
    StoreLittle32(&lengthPastEnd[8], 100000);
    Bytes offsetPastEnd = EffectsFile({good});
    StoreLittle32(&offsetPastEnd[4], uint32_t(offsetPastEnd.size()));
    Bytes countPastTable = EffectsFile({good});
    StoreLittle32(&countPastTable[0], 1000);
    const Case cases[] = {
        {"index at the count", EffectsFile({good}), 1},
        {"negative index", EffectsFile({good}), -1},
        {"table past the end", countPastTable, 5},
        {"offset past the end", offsetPastEnd, 0},
        {"data past the end", lengthPastEnd, 0},
        {"not PCM", with([](WaveFormatRecord& f) { f.formatTag = 2; }), 0},
        {"three channels", with([](WaveFormatRecord& f) { f.channels = 3, f.blockAlign = 6; }), 0},
        {"24 bits", with([](WaveFormatRecord& f) { f.bitsPerSample = 24, f.blockAlign = 3; }), 0},
        {"block alignment", with([](WaveFormatRecord& f) { f.blockAlign = 4; }), 0},
        {"no block alignment", with([](WaveFormatRecord& f) { f.blockAlign = 0; }), 0},
        {"99 Hz", with([](WaveFormatRecord& f) { f.samplesPerSecond = 99; }), 0},
        {"100,001 Hz", with([](WaveFormatRecord& f) { f.samplesPerSecond = 100001; }), 0},
        {"three bytes", Bytes{1, 0, 0}, 0},
    };
    ShutdownSound();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(HeadlessSoundStart());
        FileBytesWrite(path, c.file);
        // The result is not checked, because a bad file may be refused here or later when the
        // buffer is made. What must hold is that no buffer comes out of it.
        MapSoundFile(path.c_str());
        OwnedSlot slot;
        EXPECT_EQ(CreateSampleBuffer(c.index, &slot, SampleControlsVolumePanFrequency, 0), 0);
        EXPECT_EQ(slot.buffer, nullptr);
        ShutdownSound();
    }
    // Counterpart to the 100,001 Hz case: the same route with exactly 100000 Hz must give a
    // buffer, so the limit itself is included.
    ASSERT_TRUE(HeadlessSoundStart());
    FileBytesWrite(path, with([](WaveFormatRecord& f) { f.samplesPerSecond = 100000; }));
    ASSERT_EQ(MapSoundFile(path.c_str()), 1);
    OwnedSlot slot;
    EXPECT_EQ(CreateSampleBuffer(0, &slot, SampleControlsVolumePanFrequency, 0), 1);
}

TEST_F(SoundOutput, TheDeviceListAndTheMappingRefuseWhatTheyCannotTake) {
    ASSERT_EQ(SoundDeviceCount, 2);
    EXPECT_TRUE(
        std::all_of(SoundDeviceList[0].id, SoundDeviceList[0].id + 16, [](uint8_t b) { return b == 0; }));
    // Taken as a copy, because InitSound runs again below and the list entry could be rewritten by
    // it.
    SoundDeviceRecord headless = SoundDeviceList[1];
    EXPECT_FALSE(std::all_of(headless.id, headless.id + 16, [](uint8_t b) { return b == 0; }));
    InitSound();
    EXPECT_EQ(std::memcmp(SoundDeviceList[1].id, headless.id, 16), 0) << "a device's id stays the same";
    EXPECT_EQ(InitSoundDevice(0, SoundDeviceCount, 2, int32_t(Rate), 16), 0);
    EXPECT_EQ(InitSoundDevice(0, 1, 2, int32_t(Rate), 16), 1);
    // This succeeds although SetUp has already mapped the file, so starting the sound again must
    // have dropped that mapping. Without that it would be refused like the second mapping below.
    ASSERT_EQ(MapSoundFile(path.c_str()), 1);

    const std::string other = folder.File("OTHER.DAT");
    FileBytesWrite(other, EffectsFile({}));
    EXPECT_EQ(MapSoundFile(other.c_str()), 0) << "a second mapping";
    // The other file holds no samples, so making a buffer for sample 1 can only work if the first
    // file is still the mapped one.
    OwnedSlot slot;
    EXPECT_EQ(CreateSampleBuffer(1, &slot, SampleControlsVolumePanFrequency, 0), 1)
        << "the first stays mapped";
    // Unmapping also takes the buffers made from the file away from their slots. A second call has
    // nothing to unmap and returns 0, after which another file can be mapped, even one with no
    // samples.
    EXPECT_EQ(UnmapSoundFile(), 1);
    EXPECT_EQ(slot.buffer, nullptr);
    EXPECT_EQ(UnmapSoundFile(), 0);
    EXPECT_EQ(MapSoundFile(other.c_str()), 1);
}

} // namespace
